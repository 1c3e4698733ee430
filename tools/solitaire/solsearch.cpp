// solsearch: runs a seeded winnable-deal search of one variant for a number of tries and prints
// its wins, losses and time per try; with --emit-fcs it writes every FreeCell deal tried as a
// board in the text format of Debian's freecell-solver, named by the try and its outcome.
//
//   solsearch --variant freecell|klondike-three|klondike-one|klondike-oneone|klondike-money|
//                       clock|golf|golf-six|pyramid|baroness|nestor
//             [--seed N] [--tries N] [--emit-fcs DIR]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "games/solitaire/model/baronesssearch.h"
#include "games/solitaire/model/clocksearch.h"
#include "games/solitaire/model/freecellsearch.h"
#include "games/solitaire/model/golfsearch.h"
#include "games/solitaire/model/klondikesearch.h"
#include "games/solitaire/model/nestorsearch.h"
#include "games/solitaire/model/pyramidsearch.h"

namespace {

struct Variant {
  const char* name;
  int32_t klondikeType;  // -1 for the others
  // The search of a game other than Klondike, under its default options.
  std::unique_ptr<SolPlayoutSearch> (*make)(uint64_t seed);
};

template <class Search>
std::unique_ptr<SolPlayoutSearch> Make(uint64_t seed) {
  return std::make_unique<Search>(seed);
}
std::unique_ptr<SolPlayoutSearch> MakeGolf(uint64_t seed) {
  return std::make_unique<GolfSearchState>(seed, [] { return GolfSearchOptions{}; });
}
std::unique_ptr<SolPlayoutSearch> MakeSixColumnGolf(uint64_t seed) {
  return std::make_unique<GolfSearchState>(seed, [] { return GolfSearchOptions{true, false}; });
}
std::unique_ptr<SolPlayoutSearch> MakePyramid(uint64_t seed) {
  return std::make_unique<PyramidSearchState>(seed, [] { return PyramidSearchOptions{}; });
}
std::unique_ptr<SolPlayoutSearch> MakeNestor(uint64_t seed) {
  return std::make_unique<NestorSearchState>(seed, [] { return false; });
}
const Variant kVariants[] = {{"freecell", -1, &Make<FourFreeSearchState>},
                             {"klondike-three", 0, nullptr},
                             {"klondike-one", 1, nullptr},
                             {"klondike-oneone", 2, nullptr},
                             {"klondike-money", 3, nullptr},
                             {"clock", -1, &Make<ClockSearchState>},
                             {"golf", -1, &MakeGolf},
                             {"golf-six", -1, &MakeSixColumnGolf},
                             {"pyramid", -1, &MakePyramid},
                             {"baroness", -1, &Make<BaronSearchState>},
                             {"nestor", -1, &MakeNestor}};

int Usage() {
  std::fprintf(stderr,
               "usage: solsearch --variant freecell|klondike-three|klondike-one|klondike-oneone|"
               "klondike-money|clock|golf|golf-six|pyramid|baroness|nestor [--seed N] [--tries N] "
               "[--emit-fcs DIR]\n");
  return 2;
}

std::string CardText(SearchCard code) {
  static const char kRanks[] = "?A23456789TJQK";
  static const char kSuits[] = "?CDHS";
  return {kRanks[solsearch::GetRank(code)], kSuits[solsearch::GetSuit(code)]};
}

// The board as dealt: FreeCell deals one card to each column in turn, so deal entry i lies in
// column i % 8, bottom card first on each line.
bool EmitBoard(const std::string& folder, int32_t tryNumber, bool won, const SearchCard* deal) {
  char name[64];
  std::snprintf(name, sizeof name, "/deal-%06d-%s.txt", tryNumber, won ? "won" : "lost");
  FILE* file = std::fopen((folder + name).c_str(), "w");
  if (!file) return false;
  for (int32_t column = 0; column < 8; ++column) {
    std::string line;
    for (int32_t i = column; i < SEARCH_DECK_SIZE; i += 8) {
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
    if (!std::strcmp(argv[i], "--variant") && hasValue) {
      const char* name = argv[++i];
      for (const Variant& v : kVariants)
        if (!std::strcmp(v.name, name)) variant = &v;
      if (!variant) return Usage();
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
  if (!emitFolder.empty() && variant->make != &Make<FourFreeSearchState>) {
    std::fprintf(stderr, "solsearch: --emit-fcs writes FreeCell boards only\n");
    return 2;
  }

  std::unique_ptr<SolPlayoutSearch> search;
  if (variant->make) {
    search = variant->make(seed);
  } else {
    const int32_t type = variant->klondikeType;
    search = std::make_unique<KlondikeSearchState>(seed, [type] { return type; });
  }
  long wins = 0, losses = 0, gaveUp = 0, firstWin = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long t = 1; t <= tries; ++t) {
    const bool won = search->TryDeal();
    if (won) {
      ++wins;
      if (!firstWin) firstWin = t;
    } else if (search->LastOutcome() == SEARCH_GAVE_UP) {
      ++gaveUp;
    } else {
      ++losses;
    }
    if (!emitFolder.empty() && !EmitBoard(emitFolder, int32_t(t), won, search->Deal())) {
      std::fprintf(stderr, "solsearch: cannot write into %s\n", emitFolder.c_str());
      return 1;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("variant %s seed %llu tries %ld\n", variant->name, (unsigned long long)seed, tries);
  std::printf("wins %ld (%.2f%%) losses %ld gave-up %ld first-win-at %ld\n", wins,
              100.0 * double(wins) / double(tries), losses, gaveUp, firstWin);
  std::printf("time per try %.2f us; time to a winnable deal %.1f us\n",
              seconds * 1e6 / double(tries), wins ? seconds * 1e6 / double(wins) : 0.0);
  return 0;
}
