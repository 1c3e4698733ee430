// solsearch: runs a seeded winnable-deal search of one variant for a number of tries and prints
// its wins, the tries it did not win and the time per try (also for each way a try ends). A try the
// greedy playout does not win proves nothing about its deal, which may well be winnable; only
// Clock, whose deal plays one way, is lost when not won. With --emit-fcs it writes every
// deal tried of a game that Debian's freecell-solver plays (FreeCell, Eight Off, Seahaven Towers)
// as a board in its text format, named by the try and its outcome.
//
//   solsearch --variant NAME [--seed N] [--tries N] [--emit-fcs DIR]
//   (solsearch --list prints the names)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "games/solitaire/model/games/baronesssearch.h"
#include "games/solitaire/model/games/bristolsearch.h"
#include "games/solitaire/model/games/canfieldsearch.h"
#include "games/solitaire/model/games/clocksearch.h"
#include "games/solitaire/model/games/eaglesearch.h"
#include "games/solitaire/model/games/eightsearch.h"
#include "games/solitaire/model/games/fourseasonssearch.h"
#include "games/solitaire/model/games/freecellsearch.h"
#include "games/solitaire/model/games/golfsearch.h"
#include "games/solitaire/model/games/klondikesearch.h"
#include "games/solitaire/model/games/nestorsearch.h"
#include "games/solitaire/model/games/penguinsearch.h"
#include "games/solitaire/model/games/pyramidsearch.h"

namespace {

// Where a game deals the recorded order, for the board: deal entry i lies in column i % columns
// for the first columnCards entries, the rest in the cells one each. No columns: no board.
struct BoardLayout {
  int32_t columns;
  int32_t columnCards;
  int32_t cells;
};

struct Variant {
  const char* name;
  std::function<std::unique_ptr<SolPlayoutSearch>(uint64_t seed)> make;
  BoardLayout board;
  // The playout is the only way the deal can go, so a try not won is a proven loss.
  bool notWonIsLost = false;
};

template <class Search, class Options>
std::function<std::unique_ptr<SolPlayoutSearch>(uint64_t)> With(Options options) {
  return [options](uint64_t seed) {
    return std::make_unique<Search>(seed, [options] { return options; });
  };
}

const Variant kVariants[] = {
    {"freecell",
     [](uint64_t seed) { return std::make_unique<FourFreeSearchState>(seed); },
     {8, 52, 4}},
    {"klondike-three", With<KlondikeSearchState>(0), {}},
    {"klondike-one", With<KlondikeSearchState>(1), {}},
    {"klondike-oneone", With<KlondikeSearchState>(2), {}},
    {"klondike-money", With<KlondikeSearchState>(3), {}},
    {"eight", With<EightSearchState>(EightSearchOptions{false, false}), {8, 52, 8}},
    {"eight-kings", With<EightSearchState>(EightSearchOptions{true, false}), {8, 52, 8}},
    {"eight-reserves", With<EightSearchState>(EightSearchOptions{false, true}), {8, 48, 8}},
    {"eight-kings-reserves", With<EightSearchState>(EightSearchOptions{true, true}), {8, 48, 8}},
    {"seahaven",
     [](uint64_t seed) { return std::make_unique<SeahavenSearchState>(seed); },
     {10, 50, 4}},
    {"penguin", With<PenguinSearchState>(PenguinSearchOptions{false, false}), {}},
    {"penguin-fourth", With<PenguinSearchState>(PenguinSearchOptions{false, true}), {}},
    {"penguin-filling", With<PenguinSearchState>(PenguinSearchOptions{true, false}), {}},
    {"penguin-filling-fourth", With<PenguinSearchState>(PenguinSearchOptions{true, true}), {}},
    {"canfield", With<CanfieldSearchState>(CanfieldSearchRules{10, false}), {}},
    {"canfield-thirteen", With<CanfieldSearchState>(CanfieldSearchRules{13, false}), {}},
    {"canfield-fullbuilds", With<CanfieldSearchState>(CanfieldSearchRules{10, true}), {}},
    {"bristol", With<BristolSearchState>(BristolSearchRules{false, false}), {}},
    {"bristol-insuit", With<BristolSearchState>(BristolSearchRules{true, false}), {}},
    {"bristol-kingsfill", With<BristolSearchState>(BristolSearchRules{false, true}), {}},
    {"eagle", With<EagleSearchState>(false), {}},
    {"eagle-seventeen", With<EagleSearchState>(true), {}},
    {"fourseasons",
     [](uint64_t seed) { return std::make_unique<FourSeasonsSearchState>(seed); },
     {}},
    {"clock", [](uint64_t seed) { return std::make_unique<ClockSearchState>(seed); }, {}, true},
    {"golf", With<GolfSearchState>(GolfSearchOptions{}), {}},
    {"golf-six", With<GolfSearchState>(GolfSearchOptions{true, false}), {}},
    {"pyramid", With<PyramidSearchState>(PyramidSearchOptions{}), {}},
    {"baroness", [](uint64_t seed) { return std::make_unique<BaronSearchState>(seed); }, {}},
    {"nestor", With<NestorSearchState>(false), {}},
};

int Usage() {
  std::fprintf(stderr,
               "usage: solsearch --variant NAME [--seed N] [--tries N] [--emit-fcs DIR]\n"
               "       solsearch --list\n");
  return 2;
}

int UnknownVariant(const char* name) {
  std::fprintf(stderr, "solsearch: no variant is named %s; the variants are:\n", name);
  for (const Variant& v : kVariants) std::fprintf(stderr, "  %s\n", v.name);
  return 2;
}

std::string CardText(SearchCard code) {
  static const char kRanks[] = "?A23456789TJQK";
  static const char kSuits[] = "?CDHS";
  return {kRanks[solsearch::GetRank(code)], kSuits[solsearch::GetSuit(code)]};
}

// The board as dealt: the cells' line (when the game starts with cards in them), then each
// column, bottom card first.
bool EmitBoard(const std::string& folder, int32_t tryNumber, bool won, const SearchCard* deal,
               const BoardLayout& board) {
  char name[64];
  std::snprintf(name, sizeof name, "/deal-%06d-%s.txt", tryNumber, won ? "won" : "notwon");
  FILE* file = std::fopen((folder + name).c_str(), "w");
  if (!file) return false;
  if (board.columnCards < SEARCH_DECK_SIZE) {
    std::string line = "Freecells:";
    for (int32_t c = 0; c < board.cells; ++c) {
      const int32_t i = board.columnCards + c;
      line += ' ' + (i < SEARCH_DECK_SIZE ? CardText(deal[i]) : std::string("-"));
    }
    std::fprintf(file, "%s\n", line.c_str());
  }
  for (int32_t column = 0; column < board.columns; ++column) {
    std::string line;
    for (int32_t i = column; i < board.columnCards; i += board.columns) {
      if (!line.empty()) line += ' ';
      line += CardText(deal[i]);
    }
    std::fprintf(file, "%s\n", line.c_str());
  }
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Variant* variant = nullptr;
  uint64_t seed = 1;
  long tries = 1000;
  std::string emitFolder;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--list")) {
      for (const Variant& v : kVariants) std::printf("%s\n", v.name);
      return 0;
    } else if (!std::strcmp(argv[i], "--variant") && hasValue) {
      const char* name = argv[++i];
      for (const Variant& v : kVariants)
        if (!std::strcmp(v.name, name)) variant = &v;
      if (!variant) return UnknownVariant(name);
    } else if (!std::strcmp(argv[i], "--seed") && hasValue) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (!std::strcmp(argv[i], "--tries") && hasValue) {
      tries = std::strtol(argv[++i], nullptr, 10);
    } else if (!std::strcmp(argv[i], "--emit-fcs") && hasValue) {
      emitFolder = argv[++i];
    } else {
      return Usage();
    }
  }
  if (!variant || tries < 1) return Usage();
  if (!emitFolder.empty() && variant->board.columns == 0) {
    std::fprintf(stderr, "solsearch: freecell-solver does not play %s\n", variant->name);
    return 2;
  }

  const std::unique_ptr<SolPlayoutSearch> search = variant->make(seed);
  // A try not won ends stuck (the chooser found no move) or at the move cap (given up).
  long wins = 0, stuck = 0, gaveUp = 0, firstWin = 0;
  // Seconds spent in the tries that ended each way.
  double wonSeconds = 0, stuckSeconds = 0, gaveUpSeconds = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long t = 1; t <= tries; ++t) {
    const auto tryStart = std::chrono::steady_clock::now();
    const bool won = search->TryDeal();
    const double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - tryStart).count();
    if (won) {
      ++wins;
      wonSeconds += spent;
      if (!firstWin) firstWin = t;
    } else if (search->LastOutcome() == SEARCH_GAVE_UP) {
      ++gaveUp;
      gaveUpSeconds += spent;
    } else {
      ++stuck;
      stuckSeconds += spent;
    }
    if (!emitFolder.empty() &&
        !EmitBoard(emitFolder, int32_t(t), won, search->Deal(), variant->board)) {
      std::fprintf(stderr, "solsearch: cannot write into %s\n", emitFolder.c_str());
      return 1;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto average = [](double total, long count) {
    return count ? total * 1e6 / double(count) : 0.0;
  };
  std::printf("variant %s seed %llu tries %ld\n", variant->name, (unsigned long long)seed, tries);
  const char* notWon = variant->notWonIsLost ? "lost" : "not won by the search";
  std::printf(
      "wins %ld (%.2f%%) %s %ld (stuck %ld, gave up at the move cap %ld) "
      "first-win-at %ld\n",
      wins, 100.0 * double(wins) / double(tries), notWon, stuck + gaveUp, stuck, gaveUp, firstWin);
  std::printf("time per try %.2f us; time to a winnable deal %.1f us\n",
              seconds * 1e6 / double(tries), wins ? seconds * 1e6 / double(wins) : 0.0);
  std::printf("time per won try %.2f us, stuck try %.2f us, given-up try %.2f us\n",
              average(wonSeconds, wins), average(stuckSeconds, stuck),
              average(gaveUpSeconds, gaveUp));
  return 0;
}
