// hangtool: plays Hangman without a screen, on the program's own word data, and prints every
// letter.
//
//   hangtool [--game <program folder>] [--seed N] [--letters <letters>] [--computers 0|1|2]
//            [--skill beginner|intermediate|expert] [--type categories|proverbs|words]
//            [--misses N] [--puzzles N] [--rounds N] classic|challenge|headtohead|showdown
//
// Human seats play the scripted letters in turn (then the computer player's choice once they run
// out); computer seats (Showdown) choose for themselves. Head to Head puzzles are typed by the
// tool from the word lists. After every letter it prints the board, the misses and the scores.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/hangman/model/hangai.h"
#include "games/hangman/model/hangheadless.h"
#include "games/words/model/kzdict.h"
#include "games/words/model/proverbsfile.h"
#include "games/words/model/wordlistfiles.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/prf.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resource.h"

namespace {

// The variation stays -1 until its word is read; then it is the word's place in the list classic,
// challenge, headtohead, showdown. The player data is given to every seat alike.
struct Options {
  std::string gameFolder = "build/game";
  uint32_t seed = 1;
  std::string letters;
  int computers = 2;
  int variation = -1;
  HangmanPlayerData data;
};

// Returns the exit code for a wrong command line, 2, so that main can pass it on; a run that fails
// ends with 1.
int Usage() {
  std::fprintf(stderr,
               "usage: hangtool [--game <folder>] [--seed N] [--letters <letters>] "
               "[--computers 0|1|2] [--skill beginner|intermediate|expert] "
               "[--type categories|proverbs|words] [--misses N] [--puzzles N] [--rounds N] "
               "classic|challenge|headtohead|showdown\n");
  return 2;
}

// Gives the place of the value in the list, or -1 if it is not there. The callers store that place
// as the setting's number, so the order of the names in their lists matters.
int IndexOf(const char* value, std::initializer_list<const char*> names) {
  int index = 0;
  for (const char* name : names) {
    if (std::strcmp(value, name) == 0) return index;
    ++index;
  }
  return -1;
}

// An option that needs a value but stands last matches no branch and is refused: with "--seed" at
// the end, value is null and the leading dash keeps it from being taken as the variation.
bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    // Steps over the value so that the loop does not read it as the next argument. Only a branch
    // that has matched may call it, and only once.
    auto take = [&]() { return ++i, value; };
    if (std::strcmp(arg, "--game") == 0 && value) {
      options->gameFolder = take();
    } else if (std::strcmp(arg, "--seed") == 0 && value) {
      options->seed = static_cast<uint32_t>(std::strtoul(take(), nullptr, 10));
    } else if (std::strcmp(arg, "--letters") == 0 && value) {
      options->letters = take();
    } else if (std::strcmp(arg, "--computers") == 0 && value) {
      options->computers = std::atoi(take());
    } else if (std::strcmp(arg, "--skill") == 0 && value) {
      options->data.skill = IndexOf(take(), {"beginner", "intermediate", "expert"});
    } else if (std::strcmp(arg, "--type") == 0 && value) {
      options->data.puzzleType =
          static_cast<uint8_t>(IndexOf(take(), {"categories", "proverbs", "words"}));
    } else if (std::strcmp(arg, "--misses") == 0 && value) {
      options->data.numMisses = static_cast<uint8_t>(std::atoi(take()));
    } else if (std::strcmp(arg, "--puzzles") == 0 && value) {
      options->data.numPuzzles = static_cast<uint8_t>(std::atoi(take()));
    } else if (std::strcmp(arg, "--rounds") == 0 && value) {
      options->data.numRounds = static_cast<uint8_t>(std::atoi(take()));
    } else if (arg[0] != '-' && options->variation < 0) {
      // Only the first word without a dash is the variation. A second one falls through to the
      // refusal below, since the variation is no longer negative.
      options->variation = IndexOf(arg, {"classic", "challenge", "headtohead", "showdown"});
      if (options->variation < 0) return false;
    } else {
      return false;
    }
  }
  // The number of computers must be 0 to 2 for every variation, though main uses it for Showdown
  // only.
  return options->variation >= 0 && options->computers >= 0 && options->computers <= 2 &&
         AreHangmanOptionsValid(options->data);
}

// The word lists of WordLists.prf, the proverbs of data\kzprovs.quo.
bool LoadWordData(const std::string& folder, StoredPuzzleSource* source) {
  PRF archive;
  if (!archive.Open((folder + "/WordLists.prf").c_str())) {
    std::fprintf(stderr, "hangtool: no WordLists.prf in %s\n", folder.c_str());
    return false;
  }
  constexpr uint32_t kIndexType = MakeResourceType('K', 'I', 'F', ' ');
  std::unique_ptr<uint8_t[]> bytes;
  int32_t size = 0;
  if (!archive.ReadEntry(kIndexType, WORDLIST_FIRST_RESOURCE, &bytes, &size)) return false;
  // Each index record names a list's file; the resource number and type under which its words are
  // stored are read out of that name.
  for (const WordListIndexRecord& record : ParseIndexRecords(bytes.get(), size)) {
    int32_t number = 0;
    std::string type;
    if (!ParseResourceWordFileName(record.fileName, &number, &type) || type.size() > 4) continue;
    // A resource type is four characters, so a shorter one is filled up with blanks and put in
    // capitals: "abc" becomes "ABC ". Longer ones were skipped above.
    type.resize(4, ' ');
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::unique_ptr<uint8_t[]> words;
    int32_t wordsSize = 0;
    // A list that is in the index but cannot be read is left out, and the others are still loaded.
    if (!archive.ReadEntry(MakeResourceType(type[0], type[1], type[2], type[3]), number, &words,
                           &wordsSize))
      continue;
    source->lists.push_back(
        {record.title, record.category,
         ParseResourceWords(words.get(), static_cast<std::size_t>(wordsSize), record.wordCount)});
  }
  std::FILE* file = std::fopen((folder + "/data/kzprovs.quo").c_str(), "rb");
  if (file) {
    auto block = std::make_unique<ProverbsInfo>();
    std::vector<uint8_t> raw(sizeof(ProverbsInfo));
    std::size_t got = std::fread(raw.data(), 1, raw.size(), file);
    std::fclose(file);
    // The parser is given the number of bytes really read, which may be less than the size of the
    // block.
    ParseProverbsBlock(raw.data(), got, block.get());
    for (int32_t i = 0; i < UsableProverbCount(*block); ++i) {
      std::string text;
      if (GetProverbText(*block, i, &text)) source->proverbs.push_back(text);
    }
  }
  // A missing proverbs file is no failure, but the tool cannot go on without at least one word
  // list.
  return !source->lists.empty();
}

// Hangman's English texts: the string table TXT 3304000 of l8n-en.prf, "<key> <text>" a line.
void LoadTexts(const std::string& folder, std::map<std::string, std::string>* texts) {
  PRF archive;
  std::unique_ptr<uint8_t[]> bytes;
  int32_t size = 0;
  // If the table cannot be read, the map stays as it was and the run goes on without these texts.
  if (!archive.Open((folder + "/l8n-en.prf").c_str()) ||
      !archive.ReadEntry(MakeResourceType('T', 'X', 'T', ' '), 3304000, &bytes, &size))
    return;
  const std::string table(reinterpret_cast<const char*>(bytes.get()),
                          static_cast<std::size_t>(size));
  std::size_t start = 0;
  while (start < table.size()) {
    std::size_t end = table.find('\n', start);
    // The last line may lack its newline. It then ends with the table, and start moves past the
    // size, which ends the loop.
    if (end == std::string::npos) end = table.size();
    std::string line = table.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t blank = line.find(' ');
    // Only the first blank divides the line, so the text may hold blanks itself: "SID_A Well done"
    // gives the key SID_A and the text "Well done". If a key comes twice, the later line wins.
    if (line.rfind("SID_", 0) == 0 && blank != std::string::npos)
      (*texts)[line.substr(0, blank)] = line.substr(blank + 1);
  }
}

// Showdown shows rounds, totals and misses for each seat. The other variations show a single count
// of misses, and Classic leaves out the scores.
void PrintBoard(HeadlessHangman& hangman, const char* what) {
  HangmanGame& game = hangman.game;
  std::printf("%s\n", what);
  for (const std::string& line : HangmanBoardLines(game)) std::printf("  | %s\n", line.c_str());
  if (game.CurVariation() == HM_SHOW) {
    const HangmanSaveState& s = game.GetState();
    std::printf("  round %d of %d, seat %d on turn\n", s.round, s.options.numRounds,
                game.GetCurrentPlayer());
    for (int seat = 0; seat < HM_NUM_SEATS; ++seat)
      std::printf("  seat %d: round %d, total %d, misses %d%s\n", seat, s.score[seat],
                  s.totalScore[seat], s.showdownMisses[seat],
                  s.loseNextTurn[seat] ? ", loses next turn" : "");
  } else {
    std::printf("  misses %d of %d", game.GetNumLettersMissed(), game.GetNumMissesTillOver());
    if (game.CurVariation() != HM_CLASSIC)
      std::printf(", scores %d : %d", game.GetScore(0), game.GetScore(1));
    std::printf("\n");
  }
}

// The messages and bonus notices not printed yet.
void PrintNews(HeadlessHangman& hangman) {
  // The counts outlast the call, so each one continues where the last stopped. This relies on both
  // lists only growing, and on a single game in each run of the tool.
  static std::size_t messages = 0, notices = 0;
  for (; messages < hangman.shell.messages.size(); ++messages)
    std::printf("  message: %s (%s)\n", hangman.shell.messages[messages].first.c_str(),
                hangman.shell.messages[messages].second.c_str());
  for (; notices < hangman.display.notices.size(); ++notices)
    std::printf("  bonus: %s\n", hangman.display.notices[notices].second.c_str());
}

// Gives the script's next letter that can be played now. Characters that cannot be are used up and
// not kept for a later turn. Once the script is at its end the computer's choice is taken, an
// index from 'a': 4 gives 'e'.
char NextLetter(HeadlessHangman& hangman, const std::string& script, std::size_t* next) {
  HangmanGame& game = hangman.game;
  while (*next < script.size()) {
    const char c = script[(*next)++];
    if (game.IsLetterPlayable(HangmanLetterIndex(c))) return c;
  }
  return static_cast<char>('a' + game.ChooseComputerLetter());
}

// A puzzle the setter types in Head to Head: a fitting word of a random list.
std::string TypedPuzzle(HeadlessHangman& hangman) {
  // The number of draws is limited so that lists without a fitting word cannot hold up the run;
  // the fixed word at the end then serves as the puzzle.
  for (int draw = 0; draw < 1000; ++draw) {
    // LoadWordData fails when there are no lists, so there is at least one to draw from here. The
    // list itself may still be empty, which is checked before a word is drawn.
    const HangmanStoredList& list =
        hangman.source
            .lists[hangman.shell.RandomInt(static_cast<int>(hangman.source.lists.size()))];
    if (list.words.empty() || list.category == WORDLIST_WORD_SEARCH_CATEGORY) continue;
    std::string text = list.words[hangman.shell.RandomInt(static_cast<int>(list.words.size()))];
    if (CheckEnteredPuzzle(text) == EnteredPuzzle::Accepted) return text;
  }
  return "hangman";
}

// Runs the game's sequence until it waits for a player; a Showdown letter, the computers' too, is
// printed once it is scored.
void RunUntilWaiting(HeadlessHangman& hangman) {
  HangmanGame& game = hangman.game;
  // A negative pending state means that nothing is left to run, and an awaited cue that a player
  // has to act. The limit on ticks ends the loop if neither ever comes.
  for (int tick = 0; tick < 100000 && game.GetPendingState() >= 0 && !game.IsAwaitingCue();
       ++tick) {
    const int before = game.GetScriptState();
    game.Tick();
    PrintNews(hangman);
    // Prints only on the tick that enters the scoring state. The state is noted before the tick,
    // so further ticks spent in it do not print the same letter again.
    if (game.GetScriptState() != HM_STATE_SCORE_LETTER || before == HM_STATE_SCORE_LETTER) continue;
    char what[64];
    std::snprintf(what, sizeof what, "seat %d (%s) plays %c", game.GetCurrentPlayer(),
                  hangman.shell.IsPlayerHuman(game.GetCurrentPlayer()) ? "human" : "computer",
                  'a' + game.GetPlayedLetter());
    PrintBoard(hangman, what);
  }
}

// Plays until the final score or the end of the game and then returns 0. A refused letter, or
// 100000 steps without an end, returns 1. In each step the ends are looked for first, then the
// open dialogs, then the next puzzle button; a letter is played only when none of these applies.
int Play(HeadlessHangman& hangman, const std::string& script) {
  HangmanGame& game = hangman.game;
  std::size_t next = 0;
  if (game.IsNewGameShown()) hangman.PressNewPuzzleButton();
  for (int step = 0; step < 100000; ++step) {
    RunUntilWaiting(hangman);
    PrintNews(hangman);
    if (hangman.display.finalScoreOpen) {
      int order[HM_NUM_SEATS];
      game.GetFinalScoreOrder(order);
      // A negative leader means that no seat alone has the highest score, and there is no name to
      // look up.
      const int leader = game.FindUniqueLeader();
      std::printf("final score: %s\n",
                  leader < 0 ? "tie game" : (hangman.shell.names[leader] + " wins").c_str());
      for (int seat : order)
        std::printf("  %s %d\n", hangman.shell.names[seat].c_str(),
                    game.GetState().totalScore[seat]);
      return 0;
    }
    // The game can be over while steps are still pending; the result is printed once none are
    // left.
    if (game.IsGameOver() && game.GetPendingState() < 0) {
      std::printf("game over: %s\n", game.IsPuzzleSolved() ? "solved" : "not solved");
      return 0;
    }
    if (hangman.display.enterPuzzleOpen) {
      const std::string typed = TypedPuzzle(hangman);
      // The seat on turn is the one that will guess, so the other one types: with seat 0 on turn,
      // 1 - 0 = 1. This holds only for seats 0 and 1.
      std::printf("%s types a puzzle for %s\n",
                  hangman.shell.names[1 - game.GetCurrentPlayer()].c_str(),
                  hangman.shell.names[game.GetCurrentPlayer()].c_str());
      game.OnPuzzleEntered(typed);
      continue;
    }
    if (hangman.display.guessPuzzleOpen) {
      // A human seat solves when the computer player would.
      HangmanAI judge(game);
      // The judge is made afresh for each attempt and has to analyse the board before it is asked
      // whether it is ready.
      judge.Analyse();
      const bool ready = judge.UpdateReadyToSolve();
      std::printf("  seat %d %s\n", game.GetCurrentPlayer(), ready ? "solves" : "gives up");
      // A seat that is ready is given the puzzle's own text, so the tool never hands in a wrong
      // guess as a solution.
      game.CheckSolveAttempt(ready, ready ? game.GetPuzzle() : "");
      continue;
    }
    if (game.IsNextPuzzleShown()) {
      std::printf("next puzzle\n");
      hangman.PressNewPuzzleButton();
      continue;
    }
    const char letter = NextLetter(hangman, script, &next);
    // Noted before the letter is played, so that the report names the seat that played it even if
    // the turn passes on.
    const int seat = game.GetCurrentPlayer();
    if (!game.PlayLetter(letter)) {
      std::fprintf(stderr, "hangtool: seat %d's %c was refused\n", seat, letter);
      return 1;
    }
    // RunUntilWaiting prints the Showdown letters once they are scored; printing here as well
    // would show them twice.
    if (game.CurVariation() == HM_SHOW) continue;
    char what[64];
    std::snprintf(what, sizeof what, "seat %d plays %c", seat, letter);
    PrintBoard(hangman, what);
    PrintNews(hangman);
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) return Usage();
  // Made absolute before the folder is handed on, so that the paths built from it do not depend on
  // the working folder.
  options.gameFolder = std::filesystem::absolute(options.gameFolder).string();
  SetProgramFolder(options.gameFolder);
  SetUserFolder(options.gameFolder);
  // The dictionary draws its random words from the application's generator.
  NullApplication app;
  // The application only points to this generator, which therefore has to live as long as the run.
  Random random(options.seed);
  app.poRandom = &random;
  pApp = &app;

  HeadlessHangman hangman(options.seed);
  if (!LoadWordData(options.gameFolder, &hangman.source)) return 1;
  LoadTexts(options.gameFolder, &hangman.shell.texts);
  // The game was made before the dictionary was given to its source: load it here, for the run.
  WordDictionary dictionary;
  // An unreadable dictionary only gives a message. Missing word lists, in contrast, end the run
  // above.
  if (!dictionary.Load(DICT_MAX_MEMORY_LIMIT))
    std::fprintf(stderr, "hangtool: the dictionary of %s cannot be read\n",
                 options.gameFolder.c_str());
  hangman.source.dictionary = &dictionary;
  for (int seat = 0; seat < HM_NUM_SEATS; ++seat) hangman.shell.data[seat] = options.data;
  // Seat 0 is human in every case. With --computers 1 only seat 1 is the computer's; with 2, seats
  // 1 and 2 are. The seats are set up before the game is started.
  if (options.variation == HM_SHOW)
    for (int seat = 1; seat <= options.computers; ++seat) hangman.shell.human[seat] = false;
  hangman.Start(static_cast<uint8_t>(options.variation));
  const int result = Play(hangman, options.letters);
  // The application is a local of main, so the global pointer to it is cleared before it goes.
  pApp = nullptr;
  return result;
}
