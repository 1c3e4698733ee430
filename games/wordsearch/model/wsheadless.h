// Word Search without a screen: a view that only records, a shell of its own and lists in memory,
// for the tests, the benchmarks and wstool.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "games/wordsearch/model/wsgame.h"

// A view that draws nothing. It keeps the grid's hidden flag by the display's rule, the menu's
// Pause or Resume item, the word list's selection and the dialogs asked for.
class WordSearchQuietView : public WordSearchView, public WordSearchClockListener {
 public:
  explicit WordSearchQuietView(WordSearchGame& game);

  void Refresh(bool rebuild, bool redrawFoundLines) override;
  void HideGrid() override;
  void ShowGrid() override { gridHidden = false; }
  WordSearchClock& GetClock(int which) override { return clocks_[which]; }
  void ShowPauseItem() override { resumeShown = false; }
  void ShowResumeItem() override { resumeShown = true; }
  void SelectNextUnfoundWord() override;
  std::string GetSelectedWordText() override;
  void DrawLine(int player, int startRow, int startColumn, int endRow, int endColumn) override;
  void SetStartMark(int row, int column, bool show) override;
  void DrawSelection(int startRow, int startColumn, int endRow, int endColumn, bool show) override;
  void ShowEndDialog(int32_t score0, int32_t score1) override;
  void ShowChooseDialog(int32_t currentList) override { chooseDialogList = currentList; }
  void ShowCreateListDialog(int32_t) override {}
  void ShowDeleteListDialog(int32_t) override {}
  void Print() override {}

  void OnShownClockStarted(WordSearchClock&) override;
  void OnShownClockStopped(WordSearchClock&) override;

  // The word list as shown: the placed words' texts sorted ignoring case.
  std::vector<std::string> rows;
  int selectedRow = -1;
  bool gridHidden = false;
  bool resumeShown = false;
  int refreshes = 0;
  // Each found line: player, start and end cells.
  std::vector<std::array<int, 5>> lines;
  // The cell showing the start mark ({-1, -1}: none) and the selection line shown ({} : none).
  std::pair<int, int> startMark{-1, -1};
  std::vector<int> selectionLine;
  // The last end dialog's scores; -1 while none was shown.
  std::pair<int32_t, int32_t> endScores{-1, -1};
  int32_t chooseDialogList = -2;

 private:
  WordSearchGame& game_;
  WordSearchClock clocks_[3];
};

// The shell of a game without a room: two seats with their own Word Search blocks, and records of
// the messages, questions, sounds and celebrations the rules asked for.
class WordSearchHeadlessShell : public WordSearchShellServices {
 public:
  bool IsPlayerHuman(int seat) override { return seat >= 0 && seat < 2 && humans[seat]; }
  std::string GetPlayerName(int seat) override { return names[seat]; }
  WordSearchPlayerData GetPlayerData(int seat) override { return data[seat]; }
  void StorePlayerData(int seat, const WordSearchPlayerData& block) override;
  void PlaySound(int32_t sound) override { sounds.push_back(sound); }
  std::string GetText(const char* key) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  bool ShowGettingStarted() override { return gettingStarted; }
  void PlayWinAnimation() override { ++winAnimations; }

  bool humans[2] = {true, false};
  std::string names[2] = {"Ada", "Ben"};
  WordSearchPlayerData data[2];
  int saves[2] = {0, 0};
  std::vector<std::pair<std::string, std::string>> messages;
  std::vector<std::string> questions;
  // The answers to the next questions; No once they run out.
  std::deque<bool> answers;
  std::vector<int32_t> sounds;
  bool gettingStarted = false;
  int winAnimations = 0;
};

// Lists in memory, the catalogue index being the place in the vector.
class WordSearchMemoryLists : public WordSearchListSource {
 public:
  explicit WordSearchMemoryLists(std::mt19937& random) : random_(random) {}

  bool LoadRandom(WordSearchListWords* list, int32_t* index) override;
  bool LoadByIndex(int32_t index, WordSearchListWords* list) override;
  std::string GetTitle(int32_t index) override;
  int32_t FindByTitle(const std::string& title) override;

  std::vector<WordSearchListWords> lists;

 private:
  std::mt19937& random_;
};

// A whole headless game on a seeded random sequence and a clock of its own: each read of the ticks
// adds ticksPerRead first, so that a scramble that keeps failing runs out of time.
struct HeadlessWordSearch {
  explicit HeadlessWordSearch(uint32_t seed = 1);

  std::mt19937 random;
  int64_t ticks = 0;
  int64_t ticksPerRead = 1;
  WordSearchHeadlessShell shell;
  WordSearchMemoryLists lists{random};
  WordSearchGame game;
  WordSearchQuietView view{game};

  // Selects the word from one end to the other on the grid, as the current player.
  bool SelectWord(const WordSearchPuzzleWord& word, bool fromEnd);
};

// A random function over a std::mt19937, as the puzzle takes it.
WordSearchPuzzle::RandomRangeFunction WordSearchRandomRange(std::mt19937& random);
