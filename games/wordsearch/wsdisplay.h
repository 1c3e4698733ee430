// Word Search on the screen: the letter grid with its marks and lines, the word list, the title,
// the found count, the players' frames and clocks and the command buttons, brought up to date from
// the game; the grid's mouse and keys; and the puzzle printed on one page.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "games/wordsearch/model/wsgame.h"
#include "games/wordsearch/model/wsgridinput.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexlistbox.h"
#include "gexlib/gexrect.h"
#include "gexlib/gexview.h"

class VPrintJob;
class gexRoom;
class WordSearchDisplay;

// The ids of the display's controls on the main plane.
enum WordSearchControl : int32_t {
  WS_UI_LB_WORDLIST = 1000,
  WS_UI_TITLE = 1001,
  WS_UI_FRAME0 = 1002,
  WS_UI_FRAME1 = 1003,
  WS_UI_GRID_BACKGROUND = 1004,
  WS_UI_FOUND_COUNT = 1005,
  WS_UI_HEADING = 1006,
};

// The pictures of the room.
enum WordSearchPicture : int32_t {
  WS_PIC_ROOM_BRIGHT = 3307000,
  WS_PIC_ROOM_DARK = 3307001,
  WS_PIC_BUTTONS = 20002,
  WS_PIC_DIGITS = 20003,
  WS_PIC_MARKS = 20004,
  WS_PIC_LINE_ONE_PLAYER = 20005,
  WS_PIC_LETTERS = 20006,
  WS_PIC_CLOCK_BUTTONS = 20007,
  WS_PIC_LINE_SELECTION = 20008,
  WS_PIC_LINE_PLAYER1 = 20011,
  WS_PIC_LINE_PLAYER0 = 20012,
  WS_PIC_HEADING = 20017,
  WS_PIC_LIST_HIGHLIGHT = 20019,
  WS_PIC_LIST_DOWN = 20020,
  WS_PIC_LIST_THUMB = 20021,
  WS_PIC_LIST_UP = 20022,
  WS_PIC_FRAME0 = 20023,
  WS_PIC_FRAME1 = 20024,
  WS_PIC_PLAQUE = 7028,
};

// The grid: 16-pixel cells in an area of 340 x 340 pixels.
constexpr int32_t WS_CELL_SIZE = 16;
constexpr int32_t WS_GRID_AREA_X = 230;
constexpr int32_t WS_GRID_AREA_Y = 95;
constexpr int32_t WS_GRID_AREA_SIZE = 340;
constexpr int WS_TILE_OVERLAYS = 18;

// One cell of the grid: its letter and the small pictures over it (the marks and the pieces of
// the lines), each overlay kept once however many lines cross the cell.
class WordSearchGridTile {
 public:
  static constexpr int32_t PRIORITY = 30;

  ~WordSearchGridTile();
  void Place(gexPlane* plane, int32_t x, int32_t y);
  void SetLetter(int32_t cel);
  void Show();
  void HideAll();
  void DeleteOverlays();
  // Kind 1: the first-letter mark; kind 2: the start mark.
  void SetMark(int kind, bool show);
  bool HasMark(int kind) const;
  void SetLinePiece(int32_t view, int32_t cel, bool show);
  // The overlay of that view and cel; null when there is none.
  gexView* FindOverlay(int32_t view, int32_t cel) const;
  int CountOverlays() const;
  gexView* GetLetter() const { return letter_; }

 private:
  void SetOverlay(int32_t view, int32_t cel, bool show, int32_t dy, int32_t priority, bool stacked);

  gexView* letter_ = nullptr;
  gexPlane* plane_ = nullptr;
  int32_t x_ = 0, y_ = 0;
  std::array<gexView*, WS_TILE_OVERLAYS> overlays_{};
};

// The grid's background: it takes the grid's presses, moves, releases and keys.
class WordSearchBackGround : public gexRect {
 public:
  explicit WordSearchBackGround(WordSearchDisplay& display) : display_(display) {}
  void HandleEvent(gexEvent* event) override;

 private:
  WordSearchDisplay& display_;
};

// A row of the word list, struck through in the finder's colour once its word is found.
class WordSearchListBoxText : public gexListBoxText {
 public:
  WordSearchListBoxText(gexListBox* owner, WordSearchDisplay& display)
      : gexListBoxText(owner), display_(display) {}
  ~WordSearchListBoxText() override;
  void SetRow(const char* rowText, int32_t rowFont, uint32_t backColour, int32_t rowPriority,
              bool selected) override;
  void Hide() override;
  gexRect* GetStrike() const { return strike_; }

 private:
  WordSearchDisplay& display_;
  gexRect* strike_ = nullptr;
};

class WordSearchListBox : public gexListBox {
 public:
  explicit WordSearchListBox(WordSearchDisplay& display) : display_(display) {}
  gexListBoxText* CreateRowText() override;

 private:
  WordSearchDisplay& display_;
};

// The pause and resume buttons of a clock.
class WordSearchCasualTimerButton : public gexButton {
 public:
  WordSearchCasualTimerButton(WordSearchGame& game, int kind) : game_(game), kind_(kind) {}
  void Click() override;

 private:
  WordSearchGame& game_;
  int kind_;  // 0 pause, 4 resume
};

// A clock on the screen: the model's clock with its six digits and its pause and resume buttons.
class WordSearchClockFace {
 public:
  void Setup(gexPlane* plane, WordSearchGame& game, int32_t x, int32_t y);
  void Delete();
  // Shows the buttons by the clock's state and the digits by its seconds; hides it all when the
  // clock is not shown.
  void Update(const WordSearchClock& clock);
  WordSearchCasualTimerButton* GetPause() const { return pause_; }
  WordSearchCasualTimerButton* GetResume() const { return resume_; }
  gexView* GetDigit(int i) const { return digits_[i]; }

 private:
  WordSearchCasualTimerButton* pause_ = nullptr;
  WordSearchCasualTimerButton* resume_ = nullptr;
  std::array<gexView*, 6> digits_{};
};

class WordSearchDisplay : public WordSearchView, public WordSearchClockListener {
 public:
  // The finders' colours of struck words and printed lines.
  static constexpr uint8_t FINDER_COLOURS[2][3] = {{255, 143, 0}, {0, 164, 0}};

  // The room whose picture, menus and commands the display keeps up to date.
  WordSearchDisplay(WordSearchGame& game, gexPlane* plane, gexRoom* room);
  ~WordSearchDisplay() override;

  void Build();
  void PlaceSeats();
  void OnButton(int32_t id);
  // The clocks move on with the time that passed; the digits follow.
  void Tick(int64_t milliseconds);

  // The view.
  void Refresh(bool rebuild, bool redrawFoundLines) override;
  void HideGrid() override;
  void ShowGrid() override;
  WordSearchClock& GetClock(int which) override { return clocks_[which]; }
  void ShowPauseItem() override;
  void ShowResumeItem() override;
  void SelectNextUnfoundWord() override;
  std::string GetSelectedWordText() override;
  void DrawLine(int player, int startRow, int startColumn, int endRow, int endColumn) override;
  void SetStartMark(int row, int column, bool show) override;
  void DrawSelection(int startRow, int startColumn, int endRow, int endColumn, bool show) override;
  void ShowEndDialog(int32_t score0, int32_t score1) override;
  void ShowChooseDialog(int32_t currentList) override;
  void ShowCreateListDialog(int32_t currentList) override;
  void ShowDeleteListDialog(int32_t currentList) override;
  void Print() override;

  void OnShownClockStarted(WordSearchClock& clock) override;
  void OnShownClockStopped(WordSearchClock& clock) override;

  // The grid's input, from its background.
  bool CellFromPoint(int32_t x, int32_t y, int* row, int* column) const;
  void OnMouse(gexEvent* event);
  void OnKey(gexEvent* event);

  // Draws the page on a job whose page has begun, in its printer pixels (the screen-pixel size
  // the shell's page callback hands over is not needed).
  void PrintPage(VPrintJob* job, int32_t width, int32_t height);
  // Where the last page drew the grid, in printer pixels from the printable area's corner.
  const Rect& GetPrintedGrid() const { return printedGrid_; }

  bool IsGridHidden() const { return gridHidden_; }
  WordSearchGame& GetGame() { return game_; }
  WordSearchGridTile& Tile(int row, int column) {
    return tiles_[row * MAX_PLAYGRID_WIDTH + column];
  }
  WordSearchListBox* GetWordList() const { return wordList_; }
  WordSearchBackGround* GetGridBackground() const { return background_; }
  const WordSearchClockFace& GetClockFace(int which) const { return faces_[which]; }
  // The state the display gave a menu command (fallback when it gave none), for menus built later.
  bool IsCommandOn(int32_t command, bool fallback) const;
  // The word list's rows, in their order on the screen.
  std::vector<std::string> GetListRows() const;

 private:
  void RebuildGrid();
  void UpdateMarks(const std::string& selected);
  void UpdatePlayers();
  void UpdateClocks();
  void UpdateButtons(const std::string& selected);
  void DrawLinePieces(int32_t view, int startRow, int startColumn, int endRow, int endColumn,
                      bool show);
  int32_t LineView(int player);
  void EnableCommand(int32_t command, bool enabled);

  WordSearchGame& game_;
  gexPlane* plane_;
  gexRoom* room_;
  WordSearchGridInput input_;
  std::array<WordSearchGridTile, MAX_PLAYGRID_WIDTH * MAX_PLAYGRID_HEIGHT> tiles_;
  std::array<WordSearchClock, 3> clocks_;
  std::array<WordSearchClockFace, 3> faces_;
  bool gridHidden_ = false;
  WordSearchListBox* wordList_ = nullptr;
  WordSearchBackGround* background_ = nullptr;
  std::map<int32_t, bool> commands_;
  Rect printedGrid_;
};
