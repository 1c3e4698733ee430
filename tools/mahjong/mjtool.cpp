// mjtool: the mahjong layouts' data-build step and a headless Redived Izivi for developers.
//
//   mjtool build <map.txt> <out.mjl>        checks a layer map and writes its layout file
//   mjtool check <layout.mjl>...            reads layout files back and checks them
//   mjtool stats [--deals N] <layout.mjl>... share of deals won by playing hints, and of deals
//                                            without an opening match
//   mjtool play <program folder> [--layout NAME] [--seed N] [--players 1|2] [--timer SECONDS]
//               [--idle-seat S] [--hints] [--strings FILE]
//                                            plays a game by hints and prints its matches
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "games/mahjong/model/mahjong.h"
#include "games/mahjong/model/mjclassicdriver.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/util.h"
#include "tools/mahjong/layoutmap.h"

namespace {

// With 1000 deals, one deal is 0.1%, the last decimal that stats prints.
constexpr int32_t kDefaultDeals = 1000;
// An hour of play is more than any game takes.
constexpr int32_t kMaxPlayTicks = 60 * 60 * 60;

// Returns 2, so a script can tell a wrong command line from work that failed, which ends in 1.
int Usage() {
  std::fprintf(stderr,
               "usage: mjtool build <map.txt> <out.mjl>\n"
               "       mjtool check <layout.mjl>...\n"
               "       mjtool stats [--deals N] <layout.mjl>...\n"
               "       mjtool play <program folder> [--layout NAME] [--seed N] [--players 1|2]\n"
               "                   [--timer SECONDS] [--idle-seat S] [--hints] [--strings FILE]\n");
  return 2;
}

// Binary mode hands over the bytes unchanged, which layout records need; text files therefore keep
// their carriage returns. An empty file is read successfully as an empty text.
bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Prints its own message for either failure, so callers only have to choose their exit status.
bool ReadLayoutAt(const std::string& nativePath, MahjongLayout& layout) {
  std::string bytes;
  if (!ReadText(nativePath, bytes)) {
    std::fprintf(stderr, "mjtool: cannot read %s\n", nativePath.c_str());
    return false;
  }
  // The size is passed along with the pointer, so zero bytes inside the record do not cut it
  // short.
  const MahjongLayoutFault fault =
      ParseLayoutRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), layout);
  if (fault != MahjongLayoutFault::kNone) {
    std::fprintf(stderr, "mjtool: %s: %s\n", nativePath.c_str(), DescribeLayoutFault(fault));
    return false;
  }
  return true;
}

// True means no faults, which lets callers use it directly as a pass condition.
bool Report(const std::string& what, const std::vector<std::string>& faults) {
  for (const std::string& fault : faults)
    std::fprintf(stderr, "mjtool: %s: %s\n", what.c_str(), fault.c_str());
  return faults.empty();
}

// Takes copies because it sorts them; the caller's tile order stays as it was. Duplicates count: a
// place held twice in one list must be held twice in the other.
bool SamePlaces(std::vector<MahjongPlace> a, std::vector<MahjongPlace> b) {
  // Comparing z, then y, then x covers every field compared below, so equal sets end up in the
  // same sequence. A tile at z 0, y 6 sorts before one at z 1, y 0.
  const auto order = [](const MahjongPlace& p, const MahjongPlace& q) {
    return std::tie(p.z, p.y, p.x) < std::tie(q.z, q.y, q.x);
  };
  std::sort(a.begin(), a.end(), order);
  std::sort(b.begin(), b.end(), order);
  // Given both ends, std::equal returns false for lists of different lengths instead of reading
  // past the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](auto& p, auto& q) { return p.x == q.x && p.y == q.y && p.z == q.z; });
}

// The output is written last, after the map has parsed, passed the checks and survived a round
// trip in memory, so a map that fails any of these leaves an existing output file untouched.
int Build(const std::string& mapPath, const std::string& outPath) {
  std::string text, error;
  MahjongLayout layout;
  if (!ReadText(mapPath, text)) {
    std::fprintf(stderr, "mjtool: cannot read %s\n", mapPath.c_str());
    return 1;
  }
  if (!ParseLayoutMap(text, layout, error)) {
    std::fprintf(stderr, "mjtool: %s: %s\n", mapPath.c_str(), error.c_str());
    return 1;
  }
  if (!Report(mapPath, CheckLayout(layout))) return 1;
  // The same writer as the layout maker's, read back by the game's own reader.
  const std::vector<uint8_t> record = EncodeLayoutRecord(layout.name, false, TableOfLayout(layout));
  MahjongLayout reread;
  const MahjongLayoutFault fault = ParseLayoutRecord(record.data(), record.size(), reread);
  // Places are compared without regard to order, so a reordered record passes while a lost, added
  // or moved tile fails.
  if (fault != MahjongLayoutFault::kNone || reread.name != layout.name ||
      !SamePlaces(reread.places, layout.places)) {
    std::fprintf(stderr, "mjtool: %s does not read back as written (%s)\n", mapPath.c_str(),
                 DescribeLayoutFault(fault));
    return 1;
  }
  if (!ReplaceFileContents(outPath, record.data(), record.size())) {
    std::fprintf(stderr, "mjtool: cannot write %s\n", outPath.c_str());
    return 1;
  }
  return 0;
}

// Carries on after a bad file so that one run reports on every path; a single failure is enough to
// make the exit status 1.
int Check(const std::vector<std::string>& paths) {
  int status = 0;
  for (const std::string& path : paths) {
    MahjongLayout layout;
    if (!ReadLayoutAt(path, layout) || !Report(path, CheckLayout(layout)))
      status = 1;
    else
      std::printf("%s: \"%s\", %zu tiles\n", path.c_str(), layout.name.c_str(),
                  layout.places.size());
  }
  return status;
}

// Plays a deal the way repeated hints lead: always the first free matching pair in record order.
bool WonByHints(MahjongLayoutCommon& rules) {
  // A reference to the state the rules work on, so each removal below is seen by the next search.
  MJMahjongState& state = rules.State();
  for (;;) {
    // A successful search leaves its pair as selected tiles 0 and 1, so the previous pair has to
    // be cleared before searching again.
    state.ClearSelection();
    if (!rules.FindMatch()) break;
    // Both tiles of a pair get the same number, counted from 1: with no matches made the first
    // pair gets 1, the next 2.
    const uint8_t match = static_cast<uint8_t>(state.GetMatchesMade() + 1);
    state.SetMatchesMade(match);
    state.SetTileStatus(state.GetSelectedTile(0), match);
    state.SetTileStatus(state.GetSelectedTile(1), match);
  }
  // The loop ends both on a cleared table and on one with no pair left to take; only the count of
  // remaining tiles tells them apart.
  return state.CountTilesRemaining() == 0;
}

// Needs at least one deal, since the shares are divided by that number; main raises smaller values
// to 1. Unlike the check command, it stops at the first file it cannot read.
int Stats(int32_t deals, const std::vector<std::string>& paths) {
  std::printf("%-16s %5s %12s %12s\n", "layout", "tiles", "won by hints", "no opening");
  for (const std::string& path : paths) {
    MahjongLayout layout;
    if (!ReadLayoutAt(path, layout)) return 1;
    const int32_t count = static_cast<int32_t>(layout.places.size());
    int32_t won = 0, stuck = 0;
    Random random(1);
    for (int32_t deal = 0; deal < deals; ++deal) {
      // Seeding by the deal's number makes deal 5 draw the same random sequence whatever the
      // total, so repeated runs and longer runs stay comparable.
      random.Seed(uint32_t(deal + 1));
      MJMahjongState state;
      MahjongLayoutCommon rules(state);
      DealFaces(state.Tiles(), count,
                [&random](int32_t n) { return int32_t(random.NextBelow(uint32_t(n))); });
      rules.PlaceLayoutTiles(layout, false);
      // Which tiles are free depends on where they lie, so this has to follow the placing.
      const MahjongTileSet free = MahjongOccupancy(state.Tiles()).FreeTiles();
      // Deals without an opening still count in the total. Of 1000 deals with 30 stuck and 600
      // won, the table shows 60.0% and 3.0%; the other 37.0% ran out of pairs later.
      if (CountFreeMatchingPairs(state.Tiles(), free, count) == 0) {
        ++stuck;
        continue;
      }
      won += WonByHints(rules) ? 1 : 0;
    }
    std::printf("%-16s %5d %11.1f%% %11.1f%%\n", layout.name.c_str(), count, 100.0 * won / deals,
                100.0 * stuck / deals);
  }
  return 0;
}

// The texts the game takes from its string table: the path formats and the classic layout's name.
bool ReadStrings(const std::string& path, std::string& builtIn, std::string& user,
                 std::string& classic) {
  std::string text;
  if (!ReadText(path, text)) return false;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // The file is read in binary, so a CRLF line still ends in '\r' here, which would otherwise
    // become part of the value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the first blank separates key from value, so a value may contain blanks itself. Lines
    // without a blank are skipped.
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const std::string key = line.substr(0, blank), value = line.substr(blank + 1);
    if (key == "SID_MAHJONG_FILEPATH_FORMAT") builtIn = value;
    if (key == "SID_MAHJONG_FILEPATH_USER_FORMAT") user = value;
    if (key == "SID_MAHJONG_CLASSIC") classic = value;
  }
  // A missing or empty text fails just as an unreadable file does. If a key occurs twice, the
  // later line counts.
  return !builtIn.empty() && !user.empty() && !classic.empty();
}

// The names are indexed by phase number and the bound is MJ_LAST_GAME_PHASE, not the array's
// length, so a new phase needs its name added at the matching position.
const char* PhaseName(int32_t phase) {
  static const char* const kNames[] = {"choose layout", "deal",  "play",  "pair removed",
                                       "next turn",     "score", "replay"};
  return phase >= 0 && phase <= MJ_LAST_GAME_PHASE ? kNames[phase] : "?";
}

int Play(int argc, char** argv) {
  MJDriverSettings settings;
  std::string strings = VARARU_SOURCE_DIR "/games/mahjong/content/strings/3005000.txt";
  std::string layoutName;
  for (int i = 3; i < argc; ++i) {
    const std::string option = argv[i];
    // An option that needs a value but comes last matches no branch below and ends in the usage
    // text.
    const bool hasValue = i + 1 < argc;
    if (option == "--hints") {
      settings.useHintCommand = true;
    } else if (option == "--layout" && hasValue) {
      layoutName = argv[++i];
    } else if (option == "--seed" && hasValue) {
      settings.seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
    } else if (option == "--players" && hasValue) {
      // Out-of-range numbers are pulled in rather than refused: 3 becomes 2, and text, which atoi
      // reads as 0, becomes 1.
      settings.players = std::clamp(std::atoi(argv[++i]), 1, 2);
    } else if (option == "--timer" && hasValue) {
      settings.options.timer = true;
      // Giving the seconds also switches the timer on; 90 is cut to 60.
      settings.options.secondsPerTurn = std::clamp(std::atoi(argv[++i]), 1, 60);
    } else if (option == "--idle-seat" && hasValue) {
      settings.idleSeat = std::atoi(argv[++i]);
    } else if (option == "--strings" && hasValue) {
      strings = argv[++i];
    } else {
      return Usage();
    }
  }
  std::string builtIn, user, classic;
  if (!ReadStrings(strings, builtIn, user, classic)) {
    std::fprintf(stderr, "mjtool: %s lacks the layout texts\n", strings.c_str());
    return 1;
  }
  SetProgramFolder(argv[2]);
  settings.options.layoutName = layoutName.empty() ? classic : layoutName;
  MJHeadlessGame game(MahjongLayoutFiles(builtIn, user), classic, settings);
  // The limit is 216000 ticks, 3600 seconds at 60 ticks a second. The result only sets the exit
  // status; the report below is printed either way.
  const bool reached = game.PlayToReplay(kMaxPlayTicks);
  const MJMahjongState& state = game.State();
  std::printf("%s, seed %u, %d player%s, %s\n", settings.options.layoutName.c_str(), settings.seed,
              settings.players, settings.players == 1 ? "" : "s",
              game.Game().UseTimer() ? "timed" : "untimed");
  for (const MJDriverMatch& match : game.Matches())
    std::printf("%3d. player %d: records %3d and %3d, faces %2d and %2d\n", match.number,
                match.seat + 1, match.first, match.second, match.firstFace, match.secondFace);
  std::printf("phases:");
  // Starts at a value no phase has, so the first one is printed. Only neighbouring repeats are
  // merged: 0 0 1 2 2 3 2 prints as 0 1 2 3 2.
  int32_t last = -1;
  for (int32_t phase : game.PhasesStepped()) {
    if (phase != last) std::printf(" %d", phase);
    last = phase;
  }
  std::printf("\nended in phase %d (%s) after %.1f s: %d matches, %d tiles left%s\n",
              state.GetGamePhase(), PhaseName(state.GetGamePhase()), game.Ticks() / 60.0,
              state.GetMatchesMade(), state.CountTilesRemaining(),
              game.CelebrationPlayed() ? ", won" : "");
  for (int32_t seat = 0; seat < settings.players; ++seat) {
    const MJMahjongPlayerRecord& player = state.Player(seat);
    std::printf("player %d: %d matches, %d s used%s\n", seat + 1, player.matches, player.timeSpent,
                player.status == MJPLAYER_DONE ? ", out of time" : "");
  }
  if (settings.players == 2) {
    // A negative winner means a tie; seats count from 0 but are printed from 1.
    const int32_t winner = state.GetWinner(2);
    if (winner < 0)
      std::printf("a tie\n");
    else
      std::printf("player %d wins\n", winner + 1);
  }
  for (const std::string& message : game.MessagesShown())
    std::printf("message %s\n", message.c_str());
  return reached ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "build" && argc == 4) return Build(argv[2], argv[3]);
  if (command == "check" && argc >= 3) return Check({argv + 2, argv + argc});
  if (command == "stats" && argc >= 3) {
    int32_t deals = kDefaultDeals;
    int first = 2;
    // Recognised only right after the command, and only when at least one path follows: "stats
    // --deals 50 a.mjl" has argc 5, so the paths start at index 4.
    if (std::strcmp(argv[2], "--deals") == 0 && argc >= 5) {
      deals = std::max(1, std::atoi(argv[3]));
      first = 4;
    }
    return Stats(deals, {argv + first, argv + argc});
  }
  if (command == "play" && argc >= 3) return Play(argc, argv);
  return Usage();
}
