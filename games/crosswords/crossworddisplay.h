// The Crosswords screen: the grid's tiles, the across and down clue lists, the clue line and the
// title, the seven buttons, the clocks and the seats' characters, redrawn from the state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/crosswords/model/crosswordgame.h"
#include "games/crosswords/model/crosswordscreenrules.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexlistbox.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/rect.h"

class CrossWordDisplay;
class gexEvent;
class gexPlane;
class gexRect;
class gexText;
class VPrintJob;

// The main plane's control ids of the screen.
enum CrossWordControl : int32_t {
  CROSSWORD_CLUE_LINE = 1000,
  CROSSWORD_TITLE = 1001,
  CROSSWORD_GRID_PICTURE = 1002,
  CROSSWORD_GRID_FRAME = 1003,
  CROSSWORD_LIST_FRAME = 1004,
  CROSSWORD_ACROSS_LIST = 1005,
  CROSSWORD_DOWN_LIST = 1006,
};
// The buttons' ids; each shows the cels id .. id + 3 of the look's button sheet.
enum CrossWordButton : int32_t {
  CROSSWORD_BUTTON_SOLVE_LETTER = 4,
  CROSSWORD_BUTTON_SOLVE_WORD = 8,
  CROSSWORD_BUTTON_SOLVE_PUZZLE = 12,
  CROSSWORD_BUTTON_CLEAR_WORD = 16,
  CROSSWORD_BUTTON_CLEAR_PUZZLE = 20,
  CROSSWORD_BUTTON_CHOOSE = 28,
  CROSSWORD_BUTTON_NEW = 32,
};
constexpr int32_t CROSSWORD_MENU_NEW_GAME = 100009;

// The pictures of one room look.
struct CrossWordLook {
  const char* nameKey;
  int32_t room;
  int32_t grid;
  int32_t buttons;
  int32_t highlightOffset;  // the tiles' cursor cels; the word cels are three further on
  int32_t upArrow;
  int32_t downArrow;
  int32_t thumb;
  int32_t listFrame;
  int32_t acrossBackground;
  int32_t downBackground;
  int32_t listHighlight;
  int32_t activeListCel;
  int32_t otherListCel;
};
constexpr int CROSSWORD_LOOKS = 3;
const CrossWordLook& CrossWordLookOf(int32_t environment);
// The left edges of the printed page's clue columns.
std::vector<int32_t> CrossWordPrintColumnLefts(int32_t pageWidth, int32_t count);

// One square of the grid: its background (highlight and help marks), its clue number and its
// letter. A press moves the cursor there; a right press turns the direction first.
class CrossWordGridTile : public gexView {
 public:
  CrossWordGridTile(CrossWordDisplay* display, int32_t row, int32_t column)
      : display_(display), row_(row), column_(column) {}
  // Makes the number and letter views beside the tile's own (once, hidden).
  void Attach(gexPlane* plane);
  void Setup(int32_t x, int32_t y, int32_t newPriority, int32_t state);
  void SetState(int32_t state);
  int32_t GetState() const { return state_; }
  void Update();
  void OnLeftDown(gexEvent* event) override;
  void OnRightDown(gexEvent* event) override;
  gexView* GetLetterView() const { return letter_; }
  gexView* GetNumberView() const { return number_; }

 private:
  CrossWordDisplay* display_;
  int32_t row_;
  int32_t column_;
  int32_t state_ = -1;
  gexView* number_ = nullptr;
  gexView* letter_ = nullptr;
};

class CrossWordListBox;

// One row of a clue: its first row holds the number, further rows continue the text.
class CrossWordListBoxItem : public gexListBoxItem {
 public:
  CrossWordListBoxItem(CrossWordListBox* box, int32_t number, int32_t direction)
      : box_(box), number_(number), direction_(direction) {}
  // Formats the clue as rows, breaking the text over further items added to the box.
  void SetText(const char* newText) override;
  void SetSelected(bool flag) override;
  int32_t GetNumber() const { return number_; }
  int32_t GetDirection() const { return direction_; }
  CrossWordListBoxItem* GetFirstRow() const { return first_; }
  CrossWordListBoxItem* GetNextRow() const { return next_; }

 private:
  CrossWordListBox* box_;
  int32_t number_;
  int32_t direction_;
  CrossWordListBoxItem* first_ = nullptr;
  CrossWordListBoxItem* next_ = nullptr;
};

// A visible row: drawn without its key, cut to the row, dimmed when its clue is filled in.
class CrossWordListBoxText : public gexListBoxText {
 public:
  explicit CrossWordListBoxText(gexListBox* owner) : gexListBoxText(owner) {}
  void SetRow(const char* rowText, int32_t rowFont, uint32_t backColour, int32_t rowPriority,
              bool selected) override;
  int32_t GetNumber() const { return number_; }

 private:
  int32_t number_ = -1;
};

// The across or the down clue list.
class CrossWordListBox : public gexListBox {
 public:
  CrossWordListBox(CrossWordDisplay* display, int32_t direction)
      : display_(display), direction_(direction) {}
  gexListBoxText* CreateRowText() override;
  void SelectRowText(gexListBoxText* row) override;
  // Selects every row of the clue the item belongs to and scrolls them into view.
  void SetSelectedIndex(int32_t index, bool scrollIntoView) override;
  void AddClue(int32_t number, const std::string& text);
  // The first row of the clue of that number; -1 when none.
  int32_t FindClue(int32_t number) const;
  CrossWordListBoxItem* GetClueItem(int32_t index) const;
  CrossWordDisplay* GetDisplay() const { return display_; }
  int32_t GetDirection() const { return direction_; }
  // The offset at which the visible text's second wrapped row begins.
  int32_t WrapOffset(const std::string& visible) const;
  void SetMeasure(gexText* measure) { measure_ = measure; }

 private:
  CrossWordDisplay* display_;
  int32_t direction_;
  gexText* measure_ = nullptr;
};

class CrossWordCasualTimer;

// The pause or resume button of a clock.
class CrossWordCasualTimerButton : public gexButton {
 public:
  CrossWordCasualTimerButton(CrossWordCasualTimer* timer, int32_t kind)
      : timer_(timer), kind_(kind) {}
  void Click() override;

 private:
  CrossWordCasualTimer* timer_;
  int32_t kind_;  // 0 pause, 4 resume
};

// A clock on the screen: HH MM SS from the game's clock, with its pause and resume buttons.
class CrossWordCasualTimer {
 public:
  static constexpr int32_t PICTURE = 3302019;
  static constexpr int32_t DIGITS = 3302034;
  CrossWordCasualTimer(CrossWordDisplay* display, int32_t which)
      : display_(display), which_(which) {}
  void Place(gexPlane* plane, int32_t x, int32_t y);
  void Show();
  void Hide();
  bool IsHidden() const { return hidden_; }
  // Redraws the digits and the buttons from the game's clock.
  void UpdateDisplay(const CrossWordClock& clock);
  void OnButton(int32_t kind);
  gexButton* GetButton(int32_t kind) const { return kind == 0 ? pause_ : resume_; }
  int32_t GetDigit(int i) const;

 private:
  CrossWordDisplay* display_;
  int32_t which_;  // 0, 1 the turn clocks, 2 the one-player clock
  bool hidden_ = true;
  gexView* background_ = nullptr;
  CrossWordCasualTimerButton* pause_ = nullptr;
  CrossWordCasualTimerButton* resume_ = nullptr;
  gexView* digits_[6] = {};
  int32_t shownSeconds_ = -1;
};

class CrossWordDisplay : public CrossWordView {
 public:
  CrossWordDisplay(CrossWordState* state, gexPlane* plane);
  // The rules, made with the display as their view.
  void SetGame(CrossWordGame* game) { game_ = game; }
  ~CrossWordDisplay() override;

  void CreateControls();
  void PlaceCharacters();
  void Refresh(bool full) override;
  void Pause() override;
  void Resume() override;
  bool IsPaused() const override { return paused_; }
  void OnButton(int32_t id);
  // Claims the keys it takes; false for keys other handlers may have.
  bool OnKey(gexEvent* event);
  void OnTileClicked(int32_t row, int32_t column);
  void OnTileRightClicked(int32_t row, int32_t column);
  void MoveCursor(CrossWordMove move);
  void SelectClue(int32_t number, int32_t direction);
  // Every tick: the clocks' digits follow the game's clocks.
  void UpdateClocks();
  void OnClockButton(int32_t which, int32_t kind);

  CrossWordState* GetState() const { return state_; }
  CrossWordGame* GetGame() const { return game_; }
  gexPlane* GetPlane() const { return plane_; }
  const CrossWordLook& Look() const;
  CrossWordPlayerData Options() const;
  CrossWordGridTile* GetTile(int32_t row, int32_t column) const {
    return tiles_[row * CROSSWORD_MAX_SIZE + column];
  }
  CrossWordListBox* GetList(int32_t direction) const { return lists_[direction ? 1 : 0]; }
  CrossWordCasualTimer* GetTimer(int32_t which) const { return timers_[which]; }
  int32_t CursorCelOffset() const { return cursorOffset_; }
  int32_t WordCelOffset() const { return wordOffset_; }
  // The menu and screen commands the state allows now.
  bool AreHelpCommandsEnabled() const;
  bool IsCommandEnabled(int32_t command) const;
  // The command the clock menu item shows now (pause or resume) and whether it is enabled.
  int32_t ClockMenuCommand() const { return clockCommand_; }
  bool IsClockMenuEnabled() const { return clockCommandEnabled_; }
  // A line shown in place of the clue while no puzzle is loaded.
  void SetNotice(const std::string& text) { notice_ = text; }
  // Prints the puzzle on one page; false when the print job, its document or its page refused.
  bool PrintPuzzle();
  // Draws the page on a job whose page has begun, in the job's printer pixels (the screen-pixel
  // size given is the shell's page callback's and not needed).
  void PrintPage(VPrintJob* job, int32_t pageWidth, int32_t pageHeight);
  // Where the last page drew the grid, in printer pixels from the printable area's corner.
  const Rect& GetPrintedGrid() const { return printedGrid_; }

 private:
  void PlaceGrid();
  void ShowPlaques();
  void ShowClocks();
  void SetButtons();
  void SetupTiles(bool full);
  void MarkCurrentWord();
  void FillLists();
  void SelectCurrentClues();
  void ShowClueLine();
  void SetClockMenu(int32_t command, bool enabled);

  CrossWordState* state_;
  CrossWordGame* game_ = nullptr;
  gexPlane* plane_;
  CrossWordGridTile* tiles_[CROSSWORD_MAX_SIZE * CROSSWORD_MAX_SIZE] = {};
  CrossWordListBox* lists_[2] = {};
  CrossWordCasualTimer* timers_[3] = {};
  gexRect* frame_ = nullptr;
  bool paused_ = false;
  bool created_ = false;
  int32_t cursorOffset_ = 9;
  int32_t wordOffset_ = 3;
  int32_t clockCommand_ = CROSSWORD_CMD_PAUSE_TIMER;
  bool clockCommandEnabled_ = false;
  Rect printedGrid_;
  std::string notice_;
};
