// Word Search's flow: the clocks, the one- and two-player rules, the statistics and the commands,
// over what the rules ask of the shell, the word lists and the screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/wordsearch/model/wsdata.h"
#include "games/wordsearch/model/wspuzzle.h"

// The menu and button commands of the game.
constexpr int32_t WS_CMD_NEW_GAME = 100009;
constexpr int32_t WS_CMD_PRINT = 100010;
constexpr int32_t WS_CMD_CHOOSE_PUZZLE = 3307001;
constexpr int32_t WS_CMD_CREATE_WORD_LIST = 3307002;
constexpr int32_t WS_CMD_DELETE_WORD_LIST = 3307003;
constexpr int32_t WS_CMD_ONE_PLAYER = 3307004;
constexpr int32_t WS_CMD_TWO_PLAYERS = 3307005;
constexpr int32_t WS_CMD_FIND_WORD = 3307007;
constexpr int32_t WS_CMD_SCRAMBLE = 3307008;
constexpr int32_t WS_CMD_CLEAR = 3307009;
constexpr int32_t WS_CMD_SOLVE = 3307010;
constexpr int32_t WS_CMD_PAUSE = 3307011;
constexpr int32_t WS_CMD_RESUME = 3307012;

// The sounds: a button click and a word found.
constexpr int32_t WS_SOUND_BUTTON = 3307000;
constexpr int32_t WS_SOUND_FOUND = 3307001;

// What StartPuzzle takes besides a catalogue index.
constexpr int32_t WS_LIST_RANDOM = -1;
constexpr int32_t WS_LIST_SAME_PUZZLE = -2;
constexpr int32_t WS_LIST_CHOOSE = -3;

// The clocks: each player's turn clock (counting down) and the one player's (counting up).
constexpr int WS_CLOCK_PLAYER0 = 0;
constexpr int WS_CLOCK_PLAYER1 = 1;
constexpr int WS_CLOCK_ONE_PLAYER = 2;

class WordSearchClock;

// Told when a shown clock starts or stops, which shows or hides the grid and swaps the menu's
// Pause and Resume items.
class WordSearchClockListener {
 public:
  virtual ~WordSearchClockListener() = default;
  virtual void OnShownClockStarted(WordSearchClock& clock) = 0;
  virtual void OnShownClockStopped(WordSearchClock& clock) = 0;
};

// One clock in milliseconds, shown as whole seconds. An inactive clock belongs to the player not
// on turn; a stopped one is paused (or ran out).
class WordSearchClock {
 public:
  void SetListener(WordSearchClockListener* listener) { listener_ = listener; }

  // Reset to 0, counting up, stopped at zero when counting down.
  void Begin();
  void SetSeconds(int32_t seconds) { milliseconds_ = int64_t(seconds) * 1000; }
  void CountUpFrom(int32_t seconds);
  void CountDownFrom(int32_t seconds);
  void Start();
  void Stop();
  void Activate();
  void Deactivate();
  void SetShown(bool shown) { shown_ = shown; }

  // Moves the clock on; true when a countdown reached zero now (the clock is then stopped).
  bool Advance(int64_t milliseconds);

  bool IsStopped() const { return !running_; }
  bool IsInactive() const { return inactive_; }
  bool IsShown() const { return shown_; }
  bool IsCountingDown() const { return countingDown_; }
  // Whole seconds; a countdown rounds up, so that a turn with 0.2 s left still reads 1.
  int32_t GetSeconds() const;

 private:
  WordSearchClockListener* listener_ = nullptr;
  int64_t milliseconds_ = 0;
  bool countingDown_ = false;
  bool running_ = false;
  bool inactive_ = false;
  bool shown_ = false;
};

// The six digits of a clock: tens of hours, hours, tens of minutes, minutes, tens of seconds and
// seconds; beyond 99:59:59 it shows 99:59:59.
std::array<int, 6> WordSearchClockDigits(int32_t seconds);

// The shell's services the rules use.
class WordSearchShellServices {
 public:
  virtual ~WordSearchShellServices() = default;

  virtual bool IsPlayerHuman(int seat) = 0;
  virtual std::string GetPlayerName(int seat) = 0;
  // The Word Search block of a seat's player; Store writes it back and saves that player's file.
  virtual WordSearchPlayerData GetPlayerData(int seat) = 0;
  virtual void StorePlayerData(int seat, const WordSearchPlayerData& data) = 0;
  virtual void PlaySound(int32_t sound) = 0;
  // The text of a string id of the game's table.
  virtual std::string GetText(const char* key) = 0;
  // A message the player answers with OK, and a question with Yes or No (true for Yes).
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
  // The Getting Started dialog when the player wants it; true when it is shown. The room calls
  // OnGettingStartedClosed once it closes.
  virtual bool ShowGettingStarted() = 0;
  // The win celebration; the room steps the game once it is over.
  virtual void PlayWinAnimation() = 0;
};

// The catalogue of word lists.
class WordSearchListSource {
 public:
  virtual ~WordSearchListSource() = default;

  // A list drawn at random, or the list at that catalogue index; false when none can be loaded.
  virtual bool LoadRandom(WordSearchListWords* list, int32_t* index) = 0;
  virtual bool LoadByIndex(int32_t index, WordSearchListWords* list) = 0;
  // Empty out of range.
  virtual std::string GetTitle(int32_t index) = 0;
  // -1 when no list has that title.
  virtual int32_t FindByTitle(const std::string& title) = 0;
};

// The screen: the grid, the word list, the clocks and the dialogs.
class WordSearchView {
 public:
  virtual ~WordSearchView() = default;

  virtual void Refresh(bool rebuild, bool redrawFoundLines) = 0;
  virtual void HideGrid() = 0;
  virtual void ShowGrid() = 0;
  virtual WordSearchClock& GetClock(int which) = 0;
  virtual void ShowPauseItem() = 0;
  virtual void ShowResumeItem() = 0;
  // The word list's selection moves to the next word not found.
  virtual void SelectNextUnfoundWord() = 0;
  // The text of the word selected in the word list; empty when none.
  virtual std::string GetSelectedWordText() = 0;
  virtual void DrawLine(int player, int startRow, int startColumn, int endRow, int endColumn) = 0;
  // The grid input's start mark on a cell, and the line of the selection being dragged.
  virtual void SetStartMark(int row, int column, bool show) = 0;
  virtual void DrawSelection(int startRow, int startColumn, int endRow, int endColumn,
                             bool show) = 0;
  // The dialogs; their choices come back through WordSearchGame::StartPuzzle.
  virtual void ShowEndDialog(int32_t score0, int32_t score1) = 0;
  virtual void ShowChooseDialog(int32_t currentList) = 0;
  virtual void ShowCreateListDialog(int32_t currentList) = 0;
  virtual void ShowDeleteListDialog(int32_t currentList) = 0;
  virtual void Print() = 0;
};

// The game: its state, its puzzle and the seven flags of its flow.
class WordSearchGame {
 public:
  WordSearchGame(WordSearchShellServices& shell, WordSearchListSource& lists,
                 WordSearchPuzzle::RandomRangeFunction random,
                 WordSearchPuzzle::TickFunction ticks);

  void SetView(WordSearchView* view) { view_ = view; }

  // A catalogue index, or WS_LIST_RANDOM, WS_LIST_SAME_PUZZLE, WS_LIST_CHOOSE.
  void StartPuzzle(int32_t listIndex);
  void Step();
  // A selection from one cell to another, made on the grid or by a command (by solve); true when
  // it found a word, from either end.
  bool OnSelection(int player, int startRow, int startColumn, int endRow, int endColumn,
                   bool bySolve);
  void OnTurnTimeUp();
  void OnGettingStartedClosed();
  // True when the game carried the command out; other commands are the room's.
  bool OnCommand(int32_t command);
  // Moves every running clock on; a turn's countdown reaching zero ends the turn.
  void AdvanceClocks(int64_t milliseconds);

  bool IsTwoPlayer();
  bool IsSolved() const { return puzzle_.IsSolved(); }
  // Commands that change the puzzle are offered only while it is not solved, to one player whose
  // clock is not paused.
  bool CanChangePuzzle();

  WordSearchView& GetView() { return *view_; }
  WordSearchPuzzle& GetPuzzle() { return puzzle_; }
  const WordSearchPuzzle& GetPuzzle() const { return puzzle_; }
  WordSearchStateRecord& GetState() { return state_; }
  const WordSearchStateRecord& GetState() const { return state_; }
  const WordSearchGameFlags& GetFlags() const { return flags_; }
  std::string GetListTitle();
  // The signed-in player's options.
  WordSearchPlayerData GetOptions() { return shell_.GetPlayerData(0); }

  // The saved form: the state's record, then the puzzle's block.
  std::vector<uint8_t> Save();
  // False, nothing changed, for a block the readers refuse. A list index that no longer names
  // the puzzle's list (lists were added or deleted since) is looked up again by title.
  bool Restore(const uint8_t* block, std::size_t size);

 private:
  void ResetTurnState();
  void SetFresh(bool fresh);
  void NewPuzzle(int32_t listIndex);
  void OnePlayerStep();
  void TwoPlayerStep();
  void EndTwoPlayerGame();
  void NextTurn();
  void SwitchTimers();
  void RevealRest();
  void ChoosePuzzle();
  void Scramble();
  void FindSelectedWord();
  void SaveTimers();
  void RestoreTimers();
  void UpdatePlayer(int seat, void (*change)(WordSearchPlayerData&));

  WordSearchShellServices& shell_;
  WordSearchListSource& lists_;
  WordSearchView* view_ = nullptr;
  WordSearchPuzzle puzzle_;
  WordSearchStateRecord state_;
  WordSearchGameFlags flags_;
};
