// wstool: makes a Word Search puzzle from one of the program's word lists and prints its grid and
// where each word lies; with --play it also plays the puzzle headless.
//
//   wstool [--game <program folder>] [--list <title>] [--size <width>x<height>] [--words 1-100]
//          [--directions all|straight|diagonal|backwards] [--seed N] [--play one|two]
//
// Directions: straight is right and down only, diagonal adds the two forward diagonals,
// backwards adds left and up, all allows the eight. One player finds every word, every other
// one selected from its last letter; two players let both their turns run out, which ends the
// game with the rest revealed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "games/words/model/archivelists.h"
#include "games/wordsearch/model/wsheadless.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/path.h"

namespace {

// The defaults apply to each option not given. An empty list title leaves the choice to
// WS_LIST_RANDOM, and an empty play mode only prints the puzzle.
struct Options {
  std::string gameFolder = "build/game";
  std::string list;
  int width = 15;
  int height = 15;
  int words = 50;
  bool diagonals = true;
  bool backwards = true;
  uint32_t seed = 1;
  std::string play;
};

// Returns the exit status for a bad command line, 2, which sets it apart from the 1 of a run that
// fails.
int Usage() {
  std::fprintf(stderr,
               "usage: wstool [--game <folder>] [--list <title>] [--size <w>x<h>] [--words 1-100] "
               "[--directions all|straight|diagonal|backwards] [--seed N] [--play one|two]\n");
  return 2;
}

// Takes the arguments in pairs of option and value, so an option without a value fails, as does an
// unknown one. A repeated option overwrites the earlier one. On failure the options may be partly
// changed, and main then stops without using them.
bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!value) return false;
    ++i;
    if (std::strcmp(arg, "--game") == 0) {
      options->gameFolder = value;
    } else if (std::strcmp(arg, "--list") == 0) {
      options->list = value;
    } else if (std::strcmp(arg, "--size") == 0) {
      // Both numbers must be read: "20x12" gives width 20 and height 12, while "20" alone is
      // refused.
      if (std::sscanf(value, "%dx%d", &options->width, &options->height) != 2) return false;
    } else if (std::strcmp(arg, "--words") == 0) {
      // Text that is no number becomes 0 and is refused by the range check at the end.
      options->words = std::atoi(value);
    } else if (std::strcmp(arg, "--directions") == 0) {
      const std::string d = value;
      if (d != "all" && d != "straight" && d != "diagonal" && d != "backwards") return false;
      // The two flags are independent: "straight" clears both, "all" sets both, and "backwards"
      // turns the diagonals off.
      options->diagonals = d == "all" || d == "diagonal";
      options->backwards = d == "all" || d == "backwards";
    } else if (std::strcmp(arg, "--seed") == 0) {
      options->seed = static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
    } else if (std::strcmp(arg, "--play") == 0) {
      options->play = value;
      if (options->play != "one" && options->play != "two") return false;
    } else {
      return false;
    }
  }
  // Checked after the loop, so the order of the options does not matter and the grid limits hold
  // for whatever main passes on.
  return options->width >= WS_MIN_GRID_SIZE && options->width <= MAX_PLAYGRID_WIDTH &&
         options->height >= WS_MIN_GRID_SIZE && options->height <= MAX_PLAYGRID_HEIGHT &&
         options->words >= 1 && options->words <= WS_MAX_WORD_AMOUNT;
}

// Indexed by a word's direction number, so the order has to match that numbering. It runs
// counterclockwise from up.
const char* const kDirectionNames[WS_NUM_DIRECTIONS] = {"up",   "up-left",    "left",  "down-left",
                                                        "down", "down-right", "right", "up-right"};

void PrintPuzzle(const WordSearchPuzzle& puzzle) {
  std::printf("%s: %d x %d, %d words placed, %d not placed\n", puzzle.GetTitle().c_str(),
              puzzle.GetWidth(), puzzle.GetHeight(), puzzle.GetNumPlaced(),
              puzzle.GetNumNotPlaced());
  for (int row = 0; row < puzzle.GetHeight(); ++row) {
    std::printf("  ");
    for (int column = 0; column < puzzle.GetWidth(); ++column)
      std::printf(" %c", static_cast<char>(puzzle.GetLetter(row, column)));
    std::printf("\n");
  }
  for (const WordSearchPuzzleWord* word : puzzle.GetPlacedWords()) {
    int endRow = 0, endColumn = 0;
    puzzle.GetEnd(*word, &endRow, &endColumn);
    // A negative direction has no name and must not index the table, so it prints as "-".
    const int direction = word->GetDirection();
    std::printf("  %-24s %-12s (%2d,%2d) %-10s to (%2d,%2d)\n", word->GetText().c_str(),
                word->GetLetters().c_str(), word->GetRow(), word->GetColumn(),
                direction >= 0 ? kDirectionNames[direction] : "-", endRow, endColumn);
  }
}

// The caller keeps the count between calls, so each call prints only the lines added to the view
// since the last one.
void PrintFinds(HeadlessWordSearch& ws, std::size_t* printed) {
  for (; *printed < ws.view.lines.size(); ++*printed) {
    const auto& line = ws.view.lines[*printed];
    std::printf("  player %d: (%d,%d) to (%d,%d)\n", line[0], line[1], line[2], line[3], line[4]);
  }
}

// Repeatedly takes the first placed word not yet found and selects it, alternating between its two
// ends, until the game reports itself solved. The word list is searched afresh each time because a
// selection changes which words are found.
int PlayOne(HeadlessWordSearch& ws) {
  std::size_t printed = ws.view.lines.size();
  bool fromEnd = false;
  while (!ws.game.IsSolved()) {
    const WordSearchPuzzleWord* next = nullptr;
    for (const WordSearchPuzzleWord* word : ws.game.GetPuzzle().GetPlacedWords()) {
      if (!word->IsFound()) {
        next = word;
        break;
      }
    }
    ws.game.AdvanceClocks(4000);
    // Gives up with status 1 when no word is left though the game is unsolved, or when a selection
    // fails. Without this the loop could go on forever.
    if (!next || !ws.SelectWord(*next, fromEnd)) return 1;
    fromEnd = !fromEnd;
    PrintFinds(ws, &printed);
  }
  const WordSearchPlayerData& data = ws.shell.data[0];
  std::printf("solved in %d s: played %d, solved %d, best %d s\n",
              ws.view.GetClock(WS_CLOCK_ONE_PLAYER).GetSeconds(), data.puzzlesPlayed,
              data.puzzlesSolved, data.bestTime);
  return 0;
}

// Selects no words and only moves the clocks on. A negative first end score means the game is not
// over yet, and the limit of 1000 steps ends the run if it never is. In that case the status is 1.
int PlayTwo(HeadlessWordSearch& ws) {
  std::size_t printed = ws.view.lines.size();
  for (int second = 0; second < 1000 && ws.view.endScores.first < 0; ++second)
    ws.game.AdvanceClocks(1000);
  for (const auto& message : ws.shell.messages)
    std::printf("  %s: %s\n", message.second.c_str(), message.first.c_str());
  PrintFinds(ws, &printed);
  std::printf("game over %d : %d, %d words revealed\n", ws.view.endScores.first,
              ws.view.endScores.second, ws.game.GetPuzzle().GetNumFound());
  return ws.view.endScores.first < 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) return Usage();
  // Made absolute before it is handed on, so the path no longer depends on the working directory.
  options.gameFolder = std::filesystem::absolute(options.gameFolder).string();
  SetProgramFolder(options.gameFolder);
  SetUserFolder(options.gameFolder);
  // The generator's trace of every word would bury the grid.
  SetDebugOutputToTerminal(false);
  HeadlessWordSearch ws(options.seed);
  // The lists are a temporary that lives until the loop ends, so their titles and words can be
  // moved out instead of copied.
  for (ArchiveWordList& list : ReadArchiveWordLists(options.gameFolder + "/WordLists.prf"))
    ws.lists.lists.push_back({std::move(list.title), std::move(list.words)});
  if (ws.lists.lists.empty()) {
    std::fprintf(stderr, "wstool: no word lists in %s/WordLists.prf\n", options.gameFolder.c_str());
    return 1;
  }
  int32_t index = WS_LIST_RANDOM;
  if (!options.list.empty()) {
    // A title that is not found gives a negative index, which ends the run here before it can
    // reach StartPuzzle.
    index = ws.lists.FindByTitle(options.list);
    if (index < 0) {
      std::fprintf(stderr, "wstool: no list \"%s\"\n", options.list.c_str());
      return 1;
    }
  }
  // StartPuzzle receives only the list index, so size, word count and directions are set
  // beforehand, with the same values for every player.
  for (WordSearchPlayerData& data : ws.shell.data) {
    data.gridWidth = options.width;
    data.gridHeight = options.height;
    data.wordAmount = options.words;
    data.allowDiagonals = options.diagonals;
    data.allowBackwards = options.backwards;
    data.useTimer = 1;
  }
  // The second player is human only for "two"; plain printing and "one" leave that seat without
  // one.
  ws.shell.humans[1] = options.play == "two";
  ws.game.StartPuzzle(index);
  PrintPuzzle(ws.game.GetPuzzle());
  // The result of the played game becomes the exit status, so a script can tell a finished game
  // (0) from a stuck one (1).
  if (options.play == "one") return PlayOne(ws);
  if (options.play == "two") return PlayTwo(ws);
  return 0;
}
