/*
 * Draws Word Search's play screen and its printed page from the game's state, and passes the
 * player's buttons, keys and mouse back to the game. Build creates the controls once; after that
 * Refresh brings grid, marks, players, clocks, word list and buttons into line with the state, so
 * a change in the game reaches the screen through it. The clocks report to the display when they
 * start or stop, which shows or hides the grid through gridHidden_. Each grid tile keeps a letter
 * and a small set of overlay views, reused for marks and line pieces. PrintPage works from the
 * puzzle data and not from these views.
 */
#include "games/wordsearch/wsdisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "games/wordsearch/model/wsnewlist.h"
#include "games/wordsearch/wsdialogs.h"
#include "games/wordsearch/wsroominterface.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexroom.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/VPrintJob.h"
#include "gexlib/platform/debug.h"
#include "shell/plaque.h"
#include "shell/player.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/shellprint.h"
#include "shell/util.h"

namespace {

// The seats' and clocks' places by the number of players: seat 0, seat 1.
struct Place {
  int32_t x, y;
};
// The first index is the number of players less one, the second the seat. The -1 pair fills the
// place of seat 1 in a one-player game, which is not to be used for drawing.
constexpr Place kSeatPlaces[2][2] = {{{10, 84}, {-1, -1}}, {{10, 44}, {10, 264}}};

// Each id is also the button's first cel in WS_PIC_BUTTONS, so the steps of four leave room for
// its four states. The order must match kButtonCommands, as OnButton pairs the two arrays by
// index.
constexpr int32_t kButtonIds[] = {0, 4, 8, 12, 16, 20};
constexpr int32_t kButtonCommands[] = {WS_CMD_NEW_GAME,  WS_CMD_CHOOSE_PUZZLE, WS_CMD_SCRAMBLE,
                                       WS_CMD_FIND_WORD, WS_CMD_CLEAR,         WS_CMD_SOLVE};
constexpr int32_t kButtonX = -40, kButtonY = 78;

// The 24 rows of 15 pixels make a list 360 pixels high.
constexpr int32_t kListX = 652, kListY = 92, kListRows = 24, kListRowWidth = 121;
constexpr int32_t kListRowHeight = 15, kListFont = 103;
constexpr int32_t kListPriority = 2;

constexpr uint8_t kGridFill[3] = {240, 240, 230};

// Offsets from the clock's corner, in three pairs: digits stand 7 pixels apart and pairs 20. A
// clock at x 10 has its first digit at 57 and its third at 77.
constexpr int32_t kDigitX[6] = {47, 54, 67, 74, 87, 94};
constexpr int32_t kDigitY = 163;

// The printed page.
// Printer pixels, 300 to the inch.
constexpr double kPrintHeadingSize = 80.0;
// Space left below the heading and again below the grid.
constexpr double kPrintGap = 62.0;
constexpr double kPrintMaxCell = 110.0;
constexpr double kPrintGridBorder = 5.0;
constexpr double kPrintWordSize = 24.0;
constexpr double kPrintWordLine = 30.0;
constexpr double kPrintFooterSize = 30.0;
constexpr double kPrintFooterLeft = 62.0;

// Asks the shell's seats, not the game, so PlaceSeats can use it without a game state that already
// knows its players. Both seats must be human.
bool IsTwoPlayerSeats() {
  return shell && shell->numSeats >= 2 && shell->IsPlayerHuman(0) && shell->IsPlayerHuman(1);
}

}  // namespace

// ---- Tiles

WordSearchGridTile::~WordSearchGridTile() {
  DeleteOverlays();
}

// Adds the letter view the first time and moves it on later calls. The overlay slots are forgotten
// here without deleting their views, so DeleteOverlays has to run first, as it does in
// RebuildGrid; otherwise the old views would stay in the plane with nothing pointing to them.
void WordSearchGridTile::Place(gexPlane* plane, int32_t x, int32_t y) {
  plane_ = plane;
  x_ = x;
  y_ = y;
  if (!letter_ && plane) {
    letter_ = plane->AddView(nullptr, -1, WS_PIC_LETTERS, x, y, PRIORITY);
  } else if (letter_) {
    letter_->MoveTo(x, y);
  }
  overlays_.fill(nullptr);
}

void WordSearchGridTile::SetLetter(int32_t cel) {
  if (letter_) letter_->SetCel(cel);
}

void WordSearchGridTile::Show() {
  if (letter_) letter_->Show();
}

// Hides the views but keeps them in their slots. Show brings back the letter alone, so marks and
// lines have to be set again afterwards.
void WordSearchGridTile::HideAll() {
  if (letter_) letter_->Hide();
  for (gexView* overlay : overlays_)
    if (overlay) overlay->Hide();
}

// Empties every slot, which keeps the rule that used slots come before free ones. It needs the
// plane the views were added to, so it must run before Place is given another.
void WordSearchGridTile::DeleteOverlays() {
  for (gexView*& overlay : overlays_) {
    if (!overlay) continue;
    overlay->Hide();
    if (plane_) plane_->DeleteView(overlay, -1);
    overlay = nullptr;
  }
}

// Slots fill from the front without gaps, so the first empty one ends the search. A hidden overlay
// is found too, and the caller has to test for that, as HasMark does.
gexView* WordSearchGridTile::FindOverlay(int32_t view, int32_t cel) const {
  for (gexView* overlay : overlays_) {
    if (!overlay) break;
    if (overlay->GetView() == view && overlay->GetCel() == cel) return overlay;
  }
  return nullptr;
}

// Hidden overlays count as well, since they still hold their slot.
int WordSearchGridTile::CountOverlays() const {
  return static_cast<int>(std::count_if(overlays_.begin(), overlays_.end(),
                                        [](gexView* overlay) { return overlay != nullptr; }));
}

// Shows or hides the overlay with this view and cel, which together are its identity: a tile holds
// each pair once. The slots are searched in order for a match; failing that, a free slot gets a
// new view, and with no free slot a hidden one is turned into the wanted picture. Hiding an
// overlay that the tile does not have does nothing.
void WordSearchGridTile::SetOverlay(int32_t view, int32_t cel, bool show, int32_t dy,
                                    int32_t priority, bool stacked) {
  int hidden = -1;
  for (int slot = 0; slot < WS_TILE_OVERLAYS; ++slot) {
    gexView* overlay = overlays_[slot];
    // A stacked overlay's priority rises with its slot, so line pieces crossing on one tile differ
    // in depth. With a priority of 1, slot 0 gets PRIORITY + 1 and slot 2 gets PRIORITY + 3.
    const int32_t slotPriority = stacked ? PRIORITY + (slot + 1) * priority : priority;
    if (!overlay) {
      // An empty slot proves that there is no match further on, so a request to hide is finished
      // here.
      if (!show || !plane_) return;
      overlays_[slot] = plane_->AddView(nullptr, -1, view, x_, y_ + dy, slotPriority, cel);
      return;
    }
    if (overlay->GetView() == view && overlay->GetCel() == cel) {
      if (show)
        overlay->Show();
      else
        overlay->Hide();
      return;
    }
    // Remembers the first hidden slot but goes on looking, because a later slot may still hold the
    // exact match or be free.
    if (hidden < 0 && overlay->IsHidden()) hidden = slot;
  }
  if (!show) return;
  // All slots are taken by visible overlays, so the new one is not drawn.
  if (hidden < 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  // Every slot is taken: a hidden overlay is drawn again as the new one.
  gexView* reused = overlays_[hidden];
  reused->SetView(view);
  reused->SetCel(cel);
  reused->MoveTo(x_, y_ + dy);
  // The priority is worked out again from the reused slot, as the overlay it replaces may have
  // been of the other sort, stacked or not.
  reused->SetPriority(stacked ? PRIORITY + (hidden + 1) * priority : priority);
  reused->Show();
}

// Kind 2 is the start mark on cel 1; other kinds use cel 0, the first-letter mark. Both have
// priorities below the letter's and different from each other, so a tile can carry the two at
// once.
void WordSearchGridTile::SetMark(int kind, bool show) {
  SetOverlay(WS_PIC_MARKS, kind == 2 ? 1 : 0, show, 0, kind == 2 ? PRIORITY - 1 : PRIORITY - 2,
             false);
}

bool WordSearchGridTile::HasMark(int kind) const {
  const gexView* mark = FindOverlay(WS_PIC_MARKS, kind == 2 ? 1 : 0);
  return mark && !mark->IsHidden();
}

// The picture is placed one cell above the tile's own corner, and stacked, so several lines can
// pass through the same tile.
void WordSearchGridTile::SetLinePiece(int32_t view, int32_t cel, bool show) {
  SetOverlay(view, cel, show, -WS_CELL_SIZE, 1, true);
}

// ---- The grid's background

void WordSearchBackGround::HandleEvent(gexEvent* event) {
  if (!event || event->claimed) return;
  if (event->type == GEX_EVENT_KEY) {
    display_.OnKey(event);
    return;
  }
  // The range test relies on press, release and move having neighbouring event numbers with press
  // first and move last. Events with the right button's flag are left unclaimed.
  if (event->type >= GEX_EVENT_PRESS && event->type <= GEX_EVENT_MOVE &&
      (event->flags & GEX_FLAG_RIGHT) == 0)
    display_.OnMouse(event);
}

// ---- The word list

WordSearchListBoxText::~WordSearchListBoxText() {
  // The strike is a separate rectangle in the plane, not part of the text, so it has to be removed
  // along with the row.
  if (strike_ && plane) plane->DeleteRect(strike_, -1);
}

void WordSearchListBoxText::Hide() {
  gexListBoxText::Hide();
  if (strike_) strike_->Hide();
}

// Sets the row's text and then its strike. Rows are tied to puzzle words by their text, and a row
// object shows different words as the list scrolls, so the strike is worked out afresh on each
// call.
void WordSearchListBoxText::SetRow(const char* rowText, int32_t rowFont, uint32_t backColour,
                                   int32_t rowPriority, bool selected) {
  WordSearchGame& game = display_.GetGame();
  if (!game.GetOptions().showWordList) {
    Hide();
    return;
  }
  SetMargins(6, -1);
  gexListBoxText::SetRow(rowText, rowFont, backColour, rowPriority, selected);
  const std::string text = rowText ? rowText : "";
  const WordSearchPuzzleWord* word = text.empty() ? nullptr : game.GetPuzzle().FindWordByText(text);
  if (!word) return;
  if (!word->IsFound()) {
    if (strike_) strike_->Hide();
    return;
  }
  // The rectangle is made the first time this row shows a found word, then kept and moved or
  // hidden.
  if (!strike_ && plane) strike_ = plane->AddRect(nullptr, -1, 1, 2, 0, 0, 12, 0, 0, 0, 0, 0, 0);
  if (!strike_) return;
  // Finder 1 has the second colour; any other value falls back to the first, which also serves the
  // one-player game.
  const uint8_t* colour = WordSearchDisplay::FINDER_COLOURS[word->GetFoundBy() == 1 ? 1 : 0];
  strike_->SetSize(std::max<int32_t>(GetWrappedWidth(), 1), 2);
  // The 6 matches the left margin set above, so the strike starts with the text. Its 2 pixels are
  // centred in the height: in a row 15 high it starts 6 pixels down.
  strike_->MoveTo(GetX() + 6, GetY() + (GetHeight() - 2) / 2);
  strike_->SetPriority(12);
  strike_->SetFillColor(colour[0], colour[1], colour[2]);
  strike_->SetOutlineColor(colour[0], colour[1], colour[2]);
  strike_->Show();
}

gexListBoxText* WordSearchListBox::CreateRowText() {
  return new WordSearchListBoxText(this, display_);
}

// ---- Clocks

void WordSearchCasualTimerButton::Click() {
  // The kind is the button's first cel in WS_PIC_CLOCK_BUTTONS: 0 for Pause, 4 for Resume.
  if (kind_ == 0) {
    game_.OnCommand(WS_CMD_PAUSE);
  } else if (kind_ == 4) {
    game_.OnCommand(WS_CMD_RESUME);
  } else {
    ReportAssertion("false", __FILE__, __LINE__);
  }
}

// Pause and Resume are put on the same spot, and Update shows one of them at a time. A null plane
// leaves pause_ unset, which Update takes as a face that was never set up.
void WordSearchClockFace::Setup(gexPlane* plane, WordSearchGame& game, int32_t x, int32_t y) {
  if (!plane) return;
  pause_ = new WordSearchCasualTimerButton(game, 0);
  plane->AddButton(pause_, -1, WS_PIC_CLOCK_BUTTONS, x, y, 3);
  pause_->SetCels(0, 1, 2, 3);
  resume_ = new WordSearchCasualTimerButton(game, 4);
  plane->AddButton(resume_, -1, WS_PIC_CLOCK_BUTTONS, x, y, 200);
  resume_->SetCels(4, 5, 6, 7);
  for (int i = 0; i < 6; ++i)
    digits_[i] = plane->AddView(nullptr, -1, WS_PIC_DIGITS, x + kDigitX[i], y + kDigitY, 3);
}

void WordSearchClockFace::Update(const WordSearchClock& clock) {
  if (!pause_) return;
  if (!clock.IsShown()) {
    pause_->Hide();
    resume_->Hide();
    for (gexView* digit : digits_) digit->Hide();
    return;
  }
  // Only the clock of the player on turn offers its buttons; the other's shows a dimmed Resume.
  const bool stopped = clock.IsStopped();
  resume_->SetVisible(stopped);
  pause_->SetVisible(!stopped);
  resume_->SetEnabled(!clock.IsInactive());
  // The six values are used directly as cels of the digit picture, from left to right.
  const std::array<int, 6> shown = WordSearchClockDigits(clock.GetSeconds());
  for (int i = 0; i < 6; ++i) {
    digits_[i]->SetCel(shown[i]);
    digits_[i]->Show();
  }
}

// ---- The display

WordSearchDisplay::WordSearchDisplay(WordSearchGame& game, gexPlane* plane, gexRoom* room)
    : game_(game), plane_(plane), room_(room), input_(game) {
  // From here on a clock that starts or stops can call back into the display, before Build has
  // made any controls; Refresh returns early in that case.
  for (WordSearchClock& clock : clocks_) clock.SetListener(this);
}

WordSearchDisplay::~WordSearchDisplay() {
  // The overlays are deleted through the plane, so the plane has to outlive the display.
  for (WordSearchGridTile& tile : tiles_) tile.DeleteOverlays();
}

// Creates the controls that the other methods use, and is meant to run once. The grid's letters
// come later, from the first Refresh with rebuild set, which also gives the background its real
// size.
void WordSearchDisplay::Build() {
  if (!plane_) return;
  PlaceSeats();
  wordList_ = new WordSearchListBox(*this);
  plane_->AddListBox(wordList_, WS_UI_LB_WORDLIST, 0, kListX, kListY, kListPriority, 1,
                     WS_PIC_LIST_DOWN, -500, -32, WS_PIC_LIST_UP, -500, -32, WS_PIC_LIST_THUMB,
                     -500, 13, 316, 120, 15, 14, 336, -1, 0, kListRowWidth, kListRowHeight,
                     kListRows, kListFont, kListFont, kListFont, 0, 0, 0, WS_PIC_LIST_HIGHLIGHT);
  wordList_->SetWheelAnywhere(true);
  plane_->AddText(nullptr, WS_UI_FOUND_COUNT, "", 101, 137, 17, 650, 66, 2, 0x30);
  plane_->AddView(nullptr, WS_UI_HEADING, WS_PIC_HEADING, 80, 5, 2);
  plane_->AddText(nullptr, WS_UI_TITLE, "", 100, 190, 37, 303, 14, 4, 0x30);
  background_ = new WordSearchBackGround(*this);
  plane_->AddRect(background_, WS_UI_GRID_BACKGROUND, WS_GRID_AREA_SIZE, WS_GRID_AREA_SIZE,
                  WS_GRID_AREA_X, WS_GRID_AREA_Y, 1, 0, 0, 0, kGridFill[0], kGridFill[1],
                  kGridFill[2]);
  for (int32_t id : kButtonIds) {
    gexButton* button = plane_->AddButton(nullptr, id, WS_PIC_BUTTONS, kButtonX, kButtonY, 5);
    if (button) button->SetCels(id, id + 1, id + 2, id + 3);
  }
  faces_[WS_CLOCK_ONE_PLAYER].Setup(plane_, game_, kSeatPlaces[0][0].x, kSeatPlaces[0][0].y);
  faces_[WS_CLOCK_PLAYER0].Setup(plane_, game_, kSeatPlaces[1][0].x, kSeatPlaces[1][0].y);
  faces_[WS_CLOCK_PLAYER1].Setup(plane_, game_, kSeatPlaces[1][1].x, kSeatPlaces[1][1].y);
  // Brings the new faces into their clocks' state at once, as the buttons and digits were just
  // added without regard to it.
  for (int which = 0; which < 3; ++which) faces_[which].Update(clocks_[which]);
  plane_->AddView(nullptr, WS_UI_FRAME0, WS_PIC_FRAME0, kSeatPlaces[0][0].x, kSeatPlaces[0][0].y,
                  1);
  if (gexView* frame = plane_->AddView(nullptr, WS_UI_FRAME1, WS_PIC_FRAME1, kSeatPlaces[1][1].x,
                                       kSeatPlaces[1][1].y, 1))
    frame->Hide();
}

// Puts each human seat's figure, name and score into its frame. All offsets start from the frame's
// corner, so changing kSeatPlaces moves the whole group.
void WordSearchDisplay::PlaceSeats() {
  if (!shell) return;
  const bool twoPlayer = IsTwoPlayerSeats();
  const int n = twoPlayer ? 2 : 1;
  for (int seat = 0; seat < n; ++seat) {
    if (!shell->IsPlayerHuman(seat)) continue;
    Character* character = shell->GetCharacter(seat);
    if (!character) break;
    const Place place = kSeatPlaces[n - 1][seat];
    character->MoveTo(place.x + 24, place.y + 22);
    character->SetPriority(5);
    character->Show(false, 0);
    Plaque* plaque = character->GetPlaque();
    if (!plaque) continue;
    // Centred under the figure and raised into its lower edge.
    plaque->MoveTo(character->GetX() + character->GetWidth() / 2 - plaque->GetWidth() / 2,
                   character->GetY() + character->GetHeight() - 14);
    if (gexText* name = plaque->GetNameText()) {
      name->SetFont(100, -1, 0x010101);
      name->MoveTo(place.x + 24, place.y + 107);
      name->SetWidth(105);
      // The name takes two lines' height in a one-player game, where no score is shown. With two
      // players it keeps 18 pixels, from 107 to 125, where the score begins.
      name->SetHeight(twoPlayer ? 18 : 36);
      name->SetAlignment(0x24);
    }
    if (gexText* score = plaque->GetScoreText()) {
      if (twoPlayer) {
        score->SetFont(100, -1, 0x010101);
        score->MoveTo(place.x + 24, place.y + 125);
        score->SetWidth(105);
        score->SetHeight(18);
        score->SetAlignment(0x24);
        score->SetText(std::to_string(game_.GetState().players[seat].score).c_str());
        score->Show();
      } else {
        score->Hide();
      }
    }
  }
}

void WordSearchDisplay::OnButton(int32_t id) {
  const int32_t* found = std::find(std::begin(kButtonIds), std::end(kButtonIds), id);
  if (found == std::end(kButtonIds)) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  // An unknown id has already been turned away, so the sound belongs to a real button.
  if (shell) shell->PlayWav(WS_SOUND_BUTTON, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
  // The position in the id array picks the command: id 8 is at index 2, which gives
  // WS_CMD_SCRAMBLE.
  const int32_t command = kButtonCommands[found - std::begin(kButtonIds)];
  // A new game goes through the room's menu command; the other commands go straight to the game.
  if (command == WS_CMD_NEW_GAME) {
    if (room_) room_->OnMenuCommand(command, 0);
    return;
  }
  game_.OnCommand(command);
}

void WordSearchDisplay::Tick(int64_t milliseconds) {
  game_.AdvanceClocks(milliseconds);
  for (int which = 0; which < 3; ++which) faces_[which].Update(clocks_[which]);
}

// Returns the words in the order of the list box, which is sorted, so indexes into the result are
// also list rows. Keyboard selection and printing both rely on this order.
std::vector<std::string> WordSearchDisplay::GetListRows() const {
  std::vector<std::string> rows;
  if (!wordList_) return rows;
  for (int32_t i = 0; i < wordList_->GetNumItems(); ++i)
    rows.emplace_back(wordList_->GetItemText(i));
  return rows;
}

// Lays out the grid and word list for a new puzzle. It uses background_ and wordList_ without
// testing them, so it must be reached through Refresh, which returns when Build has not made them.
void WordSearchDisplay::RebuildGrid() {
  const WordSearchPuzzle& puzzle = game_.GetPuzzle();
  const int width = puzzle.GetWidth(), height = puzzle.GetHeight();
  // The extra 4 pixels give a border of 2 on each side, which is why the tiles start 2 pixels in
  // from the background's corner.
  const int32_t w = WS_CELL_SIZE * width + 4, h = WS_CELL_SIZE * height + 4;
  const int32_t left = (WS_GRID_AREA_SIZE - w) / 2 + WS_GRID_AREA_X;
  const int32_t top = (WS_GRID_AREA_SIZE - h) / 2 + WS_GRID_AREA_Y;
  background_->SetSize(w, h);
  background_->MoveTo(left, top);
  background_->SetPriority(1);
  background_->Show();
  // This covers all tiles, also those outside the new puzzle, and must come before Place clears
  // the slots.
  for (WordSearchGridTile& tile : tiles_) tile.DeleteOverlays();
  for (int row = 0; row < MAX_PLAYGRID_HEIGHT; ++row) {
    for (int column = 0; column < MAX_PLAYGRID_WIDTH; ++column) {
      WordSearchGridTile& tile = Tile(row, column);
      if (row < height && column < width) {
        tile.Place(plane_, left + 2 + WS_CELL_SIZE * column, top + 2 + WS_CELL_SIZE * row);
        const int letter = puzzle.GetLetter(row, column);
        // Cels run from 0 for A, in either case: both 'c' and 'C' give 2.
        tile.SetLetter(letter >= 'a' ? letter - 'a' : letter - 'A');
        tile.Show();
      } else {
        tile.HideAll();
      }
    }
  }
  wordList_->RemoveAllItems();
  for (const WordSearchPuzzleWord* word : puzzle.GetPlacedWords()) {
    wordList_->AddItem(nullptr, word->GetText().c_str());
    if (!word->IsFound()) continue;
    int endRow = 0, endColumn = 0;
    puzzle.GetEnd(*word, &endRow, &endColumn);
    // Words already found, as in a resumed puzzle, get their lines here. The tiles must have been
    // placed by now, since a new overlay takes its position from the tile.
    DrawLine(word->GetFoundBy(), word->GetRow(), word->GetColumn(), endRow, endColumn);
  }
  wordList_->SortItems();
  if (wordList_->GetNumItems() > 0) wordList_->SetSelectedIndex(0, true);
}

// Call with rebuild after the puzzle itself has changed. Otherwise the tiles are kept, and
// redrawFoundLines asks for the found words' lines to be shown again; a rebuild draws them anyway,
// so the flag has no effect then.
void WordSearchDisplay::Refresh(bool rebuild, bool redrawFoundLines) {
  if (!plane_ || !wordList_) return;
  const WordSearchPlayerData options = game_.GetOptions();
  if (room_) room_->SetPicture(options.environment == 1 ? WS_PIC_ROOM_DARK : WS_PIC_ROOM_BRIGHT);
  if (rebuild) {
    RebuildGrid();
  } else if (redrawFoundLines) {
    const WordSearchPuzzle& puzzle = game_.GetPuzzle();
    for (const WordSearchPuzzleWord* word : puzzle.GetPlacedWords()) {
      if (!word->IsFound()) continue;
      int endRow = 0, endColumn = 0;
      puzzle.GetEnd(*word, &endRow, &endColumn);
      DrawLine(word->GetFoundBy(), word->GetRow(), word->GetColumn(), endRow, endColumn);
    }
  }
  const std::string selected = GetSelectedWordText();
  UpdateMarks(selected);
  if (gridHidden_)
    background_->Hide();
  else
    background_->Show();
  const WordSearchPuzzle& puzzle = game_.GetPuzzle();
  char found[64];
  // The shell's string receives the number found first and the number placed second. Text beyond
  // 63 characters is cut off.
  std::snprintf(found, sizeof found, GetShellString("SID_WORDSEARCHES_FOUND_FORMAT").c_str(),
                puzzle.GetNumFound(), puzzle.GetNumPlaced());
  plane_->SetTextById(WS_UI_FOUND_COUNT, found);
  UpdatePlayers();
  UpdateClocks();
  wordList_->Show();
  // A row's strike and its hiding are decided in SetRow, so visible rows are refreshed after the
  // list is shown and not before.
  for (int32_t row = 0; row < wordList_->GetNumVisibleRows(); ++row) wordList_->RefreshRow(row);
  UpdateButtons(selected);
  // A list no longer in the catalogue still has the title the puzzle was made from.
  std::string title = game_.GetListTitle();
  if (title.empty()) title = puzzle.GetTitle();
  plane_->SetTextById(WS_UI_TITLE, title.c_str());
}

// Sets the first-letter mark on every cell, on or off, so marks of the previous selection go away.
// With "Apple" selected, all cells with A are marked, whether or not the word starts there.
void WordSearchDisplay::UpdateMarks(const std::string& selected) {
  const WordSearchPuzzle& puzzle = game_.GetPuzzle();
  const bool showFirst = game_.GetOptions().showFirstLetter != 0 && !selected.empty();
  const char first =
      showFirst ? static_cast<char>(std::toupper(static_cast<unsigned char>(selected[0]))) : 0;
  for (int row = 0; row < puzzle.GetHeight(); ++row) {
    for (int column = 0; column < puzzle.GetWidth(); ++column) {
      WordSearchGridTile& tile = Tile(row, column);
      if (gridHidden_) {
        // This hides the found lines as well, and the branch below brings back letters and marks
        // alone. That is why ShowGrid asks Refresh to redraw the lines.
        tile.HideAll();
        continue;
      }
      tile.Show();
      const int letter = std::toupper(puzzle.GetLetter(row, column));
      tile.SetMark(1, showFirst && letter == first);
    }
  }
  const WordSearchStateRecord& state = game_.GetState();
  // The start mark is taken from the game's state, so it returns when a hidden grid is shown
  // again.
  if (state.startMarked) Tile(state.markRow, state.markColumn).SetMark(2, !gridHidden_);
}

// Cel 1 is the lit frame. With two players it marks the one on turn; with one player frame 0 moves
// to the single seat's place and stays lit.
void WordSearchDisplay::UpdatePlayers() {
  const bool twoPlayer = game_.IsTwoPlayer();
  gexView* frame0 = plane_->GetView(WS_UI_FRAME0);
  gexView* frame1 = plane_->GetView(WS_UI_FRAME1);
  const WordSearchStateRecord& state = game_.GetState();
  if (twoPlayer) {
    for (int seat : {0, 1}) {
      Player* player = shell && shell->players ? shell->players[seat] : nullptr;
      if (player && player->GetCharacter()) player->SetPlaqueScore(state.players[seat].score);
    }
    if (frame0) {
      frame0->MoveTo(kSeatPlaces[1][0].x, kSeatPlaces[1][0].y);
      frame0->SetCel(state.currentPlayer == 0 ? 1 : 0);
      frame0->Show();
    }
    if (frame1) {
      frame1->SetCel(state.currentPlayer == 1 ? 1 : 0);
      frame1->Show();
    }
  } else {
    if (frame0) {
      frame0->MoveTo(kSeatPlaces[0][0].x, kSeatPlaces[0][0].y);
      frame0->SetCel(1);
      frame0->Show();
    }
    if (frame1) frame1->Hide();
  }
}

// Decides which clocks are seen: two with two players, otherwise the single one if the timer
// option is on. The menu part below applies to one player.
void WordSearchDisplay::UpdateClocks() {
  const bool twoPlayer = game_.IsTwoPlayer();
  const bool useTimer = game_.GetOptions().useTimer != 0;
  clocks_[WS_CLOCK_PLAYER0].SetShown(twoPlayer);
  clocks_[WS_CLOCK_PLAYER1].SetShown(twoPlayer);
  clocks_[WS_CLOCK_ONE_PLAYER].SetShown(!twoPlayer && useTimer);
  for (int which = 0; which < 3; ++which) faces_[which].Update(clocks_[which]);
  if (twoPlayer) return;
  const WordSearchClock& clock = clocks_[WS_CLOCK_ONE_PLAYER];
  // Without a timer the menu shows Pause greyed out, so no Resume item remains from an earlier
  // setting.
  if (!useTimer) {
    ShowPauseItem();
    EnableCommand(WS_CMD_PAUSE, false);
  } else if (clock.IsInactive() || clock.IsStopped()) {
    ShowResumeItem();
    EnableCommand(WS_CMD_RESUME, !clock.IsInactive());
  } else {
    ShowPauseItem();
    EnableCommand(WS_CMD_PAUSE, true);
  }
}

// With no word selected Find stays on, because the test is for a selected word that has been
// found. Clear needs at least one found word. When the puzzle may not be changed, all four go off
// together.
void WordSearchDisplay::UpdateButtons(const std::string& selected) {
  const WordSearchPuzzleWord* word =
      selected.empty() ? nullptr : game_.GetPuzzle().FindWordByText(selected);
  bool find = game_.GetOptions().showWordList != 0 && !(word && word->IsFound());
  bool scramble = true, solve = true;
  bool clear = game_.GetPuzzle().GetNumFound() > 0;
  if (!game_.CanChangePuzzle()) find = scramble = solve = clear = false;
  const std::pair<int32_t, bool> states[] = {{8, scramble}, {12, find}, {16, clear}, {20, solve}};
  for (const auto& [id, enabled] : states)
    if (gexButton* button = plane_->GetButton(id)) button->SetEnabled(enabled);
  EnableCommand(WS_CMD_FIND_WORD, find);
  EnableCommand(WS_CMD_SOLVE, solve);
  EnableCommand(WS_CMD_CLEAR, clear);
  EnableCommand(WS_CMD_SCRAMBLE, scramble);
}

// The state is also kept here, so IsCommandOn can answer without a room. A command that was never
// set gives the caller's fallback.
void WordSearchDisplay::EnableCommand(int32_t command, bool enabled) {
  commands_[command] = enabled;
  if (room_) room_->EnableCommand(command, enabled);
}

bool WordSearchDisplay::IsCommandOn(int32_t command, bool fallback) const {
  const auto found = commands_.find(command);
  return found != commands_.end() ? found->second : fallback;
}

// The grid stays visible once the puzzle is solved or both players have passed, so a clock that
// stops at the end does not cover the result.
void WordSearchDisplay::HideGrid() {
  const WordSearchStateRecord& state = game_.GetState();
  if (!game_.IsSolved() && !(state.players[0].turnPassed && state.players[1].turnPassed))
    gridHidden_ = true;
  // Also when the grid stays: a new turn's player is lit before the turn is announced.
  Refresh(false, false);
}

void WordSearchDisplay::ShowGrid() {
  gridHidden_ = false;
  Refresh(false, true);
}

void WordSearchDisplay::ShowPauseItem() {
  if (room_) room_->ReplaceMenuItem(WS_CMD_PAUSE, WS_CMD_RESUME);
}

void WordSearchDisplay::ShowResumeItem() {
  if (room_) room_->ReplaceMenuItem(WS_CMD_RESUME, WS_CMD_PAUSE);
}

// Together with OnShownClockStopped this ties the grid to the clock: the letters are shown while
// it runs and hidden while it stands, apart from the exceptions in HideGrid.
void WordSearchDisplay::OnShownClockStarted(WordSearchClock& /*clock*/) {
  ShowGrid();
  ShowPauseItem();
}

void WordSearchDisplay::OnShownClockStopped(WordSearchClock& /*clock*/) {
  HideGrid();
  ShowResumeItem();
}

// The search starts at the selected row itself, so an unfound word stays selected, and it wraps at
// the end: with 5 rows and row 3 selected it tries 3, 4, 0, 1, 2. If all words are found the
// selection does not change.
void WordSearchDisplay::SelectNextUnfoundWord() {
  if (!wordList_) return;
  const int32_t count = wordList_->GetNumItems();
  const int32_t selected = wordList_->GetSelectedIndex();
  if (selected < 0) return;
  for (int32_t step = 0; step < count; ++step) {
    const int32_t row = (selected + step) % count;
    const WordSearchPuzzleWord* word =
        game_.GetPuzzle().FindWordByText(wordList_->GetItemText(row));
    if (!word) return;
    if (!word->IsFound()) {
      wordList_->SetSelectedIndex(row, true);
      return;
    }
  }
}

std::string WordSearchDisplay::GetSelectedWordText() {
  if (!wordList_) return "";
  const int32_t selected = wordList_->GetSelectedIndex();
  return selected >= 0 && selected < wordList_->GetNumItems() ? wordList_->GetItemText(selected)
                                                              : "";
}

// Player -1 stands for the selection being drawn. In a one-player game any other number gives the
// same picture.
int32_t WordSearchDisplay::LineView(int player) {
  if (player == -1) return WS_PIC_LINE_SELECTION;
  if (!game_.IsTwoPlayer()) return WS_PIC_LINE_ONE_PLAYER;
  return player == 1 ? WS_PIC_LINE_PLAYER1 : WS_PIC_LINE_PLAYER0;
}

void WordSearchDisplay::DrawLinePieces(int32_t view, int startRow, int startColumn, int endRow,
                                       int endColumn, bool show) {
  // A negative coordinate means that there is no line to draw.
  if (startRow < 0 || startColumn < 0 || endRow < 0 || endColumn < 0) return;
  for (const WordSearchLinePiece& piece :
       WordSearchLinePieces(startRow, startColumn, endRow, endColumn)) {
    // A piece that falls past the last tile to the right or below is dropped, as there is no tile
    // to hold it.
    if (piece.row >= MAX_PLAYGRID_HEIGHT || piece.column >= MAX_PLAYGRID_WIDTH) continue;
    Tile(piece.row, piece.column).SetLinePiece(view, piece.cel, show);
  }
}

void WordSearchDisplay::DrawLine(int player, int startRow, int startColumn, int endRow,
                                 int endColumn) {
  if (player > 3) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  // While the grid is hidden the line is not shown, and ShowGrid draws it later from the found
  // words.
  DrawLinePieces(LineView(player), startRow, startColumn, endRow, endColumn, !gridHidden_);
}

void WordSearchDisplay::SetStartMark(int row, int column, bool show) {
  if (row < 0 || column < 0 || row >= MAX_PLAYGRID_HEIGHT || column >= MAX_PLAYGRID_WIDTH) return;
  Tile(row, column).SetMark(2, show);
}

// The selection has a view of its own, so removing it with show false leaves the found lines on
// the same tiles alone.
void WordSearchDisplay::DrawSelection(int startRow, int startColumn, int endRow, int endColumn,
                                      bool show) {
  DrawLinePieces(WS_PIC_LINE_SELECTION, startRow, startColumn, endRow, endColumn, show);
}

bool WordSearchDisplay::CellFromPoint(int32_t x, int32_t y, int* row, int* column) const {
  if (!background_) return false;
  const int32_t dx = x - background_->GetX(), dy = y - background_->GetY();
  // Tested before dividing, because division rounds toward zero and a point just left of or above
  // the grid would count as column or row 0. In that case row and column are left unset; past the
  // other edges they are set, but the result is false.
  if (dx < 0 || dy < 0) return false;
  *row = dy / WS_CELL_SIZE;
  *column = dx / WS_CELL_SIZE;
  return *row < game_.GetPuzzle().GetHeight() && *column < game_.GetPuzzle().GetWidth();
}

// A press inside the grid goes to input_ at any time, moves and releases just during a drag. A
// drag that leaves the grid is still followed, so that a release out there ends it.
void WordSearchDisplay::OnMouse(gexEvent* event) {
  if (game_.IsSolved() || gridHidden_) return;
  int row = 0, column = 0;
  if (CellFromPoint(event->x, event->y, &row, &column)) {
    const bool dragging = game_.GetState().dragging;
    switch (event->type) {
      case GEX_EVENT_PRESS:
        input_.Press(row, column);
        event->claimed = 1;
        break;
      case GEX_EVENT_MOVE:
        if (!dragging) return;
        input_.Move(row, column);
        event->claimed = 1;
        break;
      case GEX_EVENT_RELEASE:
        if (!dragging) return;
        input_.Release(row, column);
        event->claimed = 1;
        break;
      default:
        break;
    }
    return;
  }
  if (!game_.GetState().dragging) return;
  if (event->type == GEX_EVENT_RELEASE) input_.ReleaseOutside();
  if (event->type == GEX_EVENT_MOVE) input_.MoveOutside();
}

// Turns letters and the up and down arrows into a move of the list's selection. The engine flag
// separates arrow codes from typed characters, which could share the same numbers.
void WordSearchDisplay::OnKey(gexEvent* event) {
  if (game_.IsSolved() || gridHidden_ || !wordList_) return;
  const bool engineKey = (event->flags & GEX_FLAG_ENGINE_KEY) != 0;
  int key = event->key;
  if (!engineKey && key >= 'a' && key <= 'z') key = key - 'a' + 'A';
  if (engineKey && key == GEX_KEY_UP)
    key = WS_KEY_UP;
  else if (engineKey && key == GEX_KEY_DOWN)
    key = WS_KEY_DOWN;
  else if (engineKey)
    return;
  // With two players, letters are ignored while neither clock is active; the arrows still work.
  if (key >= 'A' && key <= 'Z' && game_.IsTwoPlayer() && clocks_[WS_CLOCK_PLAYER0].IsInactive() &&
      clocks_[WS_CLOCK_PLAYER1].IsInactive())
    return;
  const int row =
      NextWordListRow(GetListRows(), wordList_->GetSelectedIndex(), key, game_.GetPuzzle());
  // A key that leads to no row is left unclaimed, so others may use it.
  if (row < 0) return;
  wordList_->SetSelectedIndex(row, true);
  event->claimed = 1;
}

void WordSearchDisplay::ShowEndDialog(int32_t score0, int32_t score1) {
  // The words revealed last are struck and counted before the dialog covers the screen.
  Refresh(false, false);
  // The display keeps no pointer to the dialog and does not delete it. The same goes for the three
  // dialogs below.
  auto* dialog = new WordSearchEnd2PlayerDlg(game_);
  dialog->CreateControls();
  dialog->ShowScores(score0, score1);
  dialog->Center(0, 0);
  dialog->Show();
}

void WordSearchDisplay::ShowChooseDialog(int32_t currentList) {
  auto* dialog = new WordSearchChooseWLDlg(game_);
  dialog->CreateControls();
  dialog->SelectList(currentList);
  dialog->Center(0, 0);
  dialog->Show();
}

void WordSearchDisplay::ShowCreateListDialog(int32_t currentList) {
  auto* dialog = new WordSearchCreateWLDlg();
  dialog->CreateControls();
  dialog->SelectList(currentList);
  dialog->Center(0, 0);
  dialog->Show();
}

void WordSearchDisplay::ShowDeleteListDialog(int32_t /*currentList*/) {
  auto* dialog = new WordSearchDeleteWLDlg();
  dialog->CreateControls();
  // The list in play cannot be deleted under the game's feet.
  dialog->SetCurrentTitle(game_.GetListTitle());
  dialog->Center(0, 0);
  dialog->Show();
}

void WordSearchDisplay::Print() {
  PrintShellPage(
      shell ? shell->GetApplicationName().c_str() : "",
      [this](VPrintJob* job, int32_t width, int32_t height) { PrintPage(job, width, height); });
}

// Works down the page with top as the current height: heading, grid, then the word columns, with
// the footer at a fixed place. The size comes from the job's own page metrics, not from the
// arguments, and nothing is printed if they cannot be read.
void WordSearchDisplay::PrintPage(VPrintJob* job, int32_t, int32_t) {
  // Printer pixels throughout: the page is drawn as text and lines, not copied from the screen,
  // so it carries no screen furniture, whatever the screen shows (a paused grid, first-letter
  // marks), and prints sharp.
  int32_t width = 0, height = 0;
  if (!job->GetPageMetrics(&width, &height, nullptr, nullptr, nullptr, nullptr)) return;
  double top = 0;
  const std::string title = game_.GetListTitle();
  if (!title.empty()) {
    top = kPrintHeadingSize;
    job->DrawText((width - job->MeasureText(title, kPrintHeadingSize, true)) / 2, top, title,
                  kPrintHeadingSize, true);
    top += kPrintGap;
  }

  const WordSearchPuzzle& puzzle = game_.GetPuzzle();
  const int rows = puzzle.GetHeight(), columns = puzzle.GetWidth();
  if (rows > 0 && columns > 0) {
    // The smallest of three limits: the largest cell, 80% of the width and half of the height. On
    // a page of 2550 by 3300 with 20 by 20 cells these are 110, 102 and 82.5, so the grid is 1650
    // wide and starts at 450.
    const double cell = std::min({kPrintMaxCell, width * 0.8 / columns, height * 0.5 / rows});
    const double left = (width - columns * cell) / 2;
    // Takes top by reference, so the grid's letters and bands must be drawn before top is moved on
    // below it.
    auto centre = [&](int row, int column) {
      return std::pair<double, double>{left + (column + 0.5) * cell, top + (row + 0.5) * cell};
    };
    // The found words' bands first, the letters over them.
    for (const WordSearchPuzzleWord& word : puzzle.GetWords()) {
      if (!word.IsFound()) continue;
      int endRow = 0, endColumn = 0;
      puzzle.GetEnd(word, &endRow, &endColumn);
      auto [x0, y0] = centre(word.GetRow(), word.GetColumn());
      auto [x1, y1] = centre(endRow, endColumn);
      const double length = std::hypot(x1 - x0, y1 - y0);
      // A word of one letter has length 0; it gets a horizontal direction instead of a division by
      // zero.
      const double dx = length > 0 ? (x1 - x0) / length : 1,
                   dy = length > 0 ? (y1 - y0) / length : 0;
      // The band runs 0.4 of a cell past the centres of the first and last letters. With cells of
      // 100, a three-letter word across spans 200 between centres and gets 280.
      const double reach = cell * 0.4;
      const uint8_t* colour = FINDER_COLOURS[word.GetFoundBy() == 1 ? 1 : 0];
      // Half the finder's colour over white, so the letters stay legible on it.
      uint32_t pale = 0;
      // Packs red, green and blue from the high byte down; a component of 100 becomes (100 + 255)
      // / 2 = 177.
      for (int i = 0; i < 3; ++i) pale = (pale << 8) | static_cast<uint32_t>((colour[i] + 255) / 2);
      job->DrawLine(x0 - dx * reach, y0 - dy * reach, x1 + dx * reach, y1 + dy * reach, cell * 0.7,
                    pale);
    }
    const double letterSize = cell * 0.62;
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        const int letter = puzzle.GetLetter(row, column);
        if (letter <= ' ') continue;
        const std::string text(1, static_cast<char>(letter));
        auto [x, y] = centre(row, column);
        // The text is drawn from its baseline, so it goes a little below the cell's centre: with
        // cells of 100 the letter size is 62 and the baseline 22 lower.
        job->DrawText(x - job->MeasureText(text, letterSize, false) / 2, y + letterSize * 0.36,
                      text, letterSize, false);
      }
    job->DrawRect(left, top, columns * cell, rows * cell, kPrintGridBorder);
    // Keeps the grid's left, top, right and bottom in whole printer pixels, with fractions cut
    // off. A page without a grid leaves the previous values.
    printedGrid_ = {static_cast<int32_t>(left), static_cast<int32_t>(top),
                    static_cast<int32_t>(left + columns * cell),
                    static_cast<int32_t>(top + rows * cell)};
    top += rows * cell + kPrintGap;
  }

  // Keeps 45 pixels free at the bottom for the footer; the word list is laid out in what remains
  // between top and this line.
  const double footerTop = height - kPrintFooterSize * 1.5;
  const WordSearchPlayerData options = game_.GetOptions();
  if (options.showWordList) {
    const std::vector<std::string> words = GetListRows();
    const int count = static_cast<int>(words.size());
    const WordSearchPrintLayout layout = LayOutPrintedWords(
        count, static_cast<int>(footerTop - top), static_cast<int>(kPrintWordLine));
    // Text and line spacing shrink together: at 80 percent they are 19.2 and 24 instead of 24 and
    // 30.
    const double size = kPrintWordSize * layout.scalePercent / 100.0;
    const double line = kPrintWordLine * layout.scalePercent / 100.0;
    std::size_t next = 0;
    for (int column = 0; column < layout.columns; ++column) {
      const double columnLeft = PrintedColumnLeft(width, layout.columns, column);
      double baseline = top + size;
      // The index next runs on across columns, so words go down one column and then on to the
      // next; the second test stops at the last word.
      for (int i = 0; i < PrintedColumnRows(count, layout.columns, column) && next < words.size();
           ++i) {
        const std::string& text = words[next++];
        const double textWidth = job->MeasureText(text, size, false);
        // A single column has each word centred on the page; several columns are aligned at their
        // left edges.
        const double x = layout.columns == 1 ? (width - textWidth) / 2 : columnLeft;
        job->DrawText(x, baseline, text, size, false);
        const WordSearchPuzzleWord* word = puzzle.FindWordByText(text);
        if (word && word->IsFound()) {
          const uint8_t* c = FINDER_COLOURS[word->GetFoundBy() == 1 ? 1 : 0];
          // A third of the text size above the baseline runs through the middle of the letters. At
          // size 24 that is about 8 pixels up, and the thickness is held at the minimum of 2.
          const double y = baseline - size * 0.33;
          job->DrawLine(x, y, x + textWidth, y, std::max(2.0, size * 0.08),
                        (uint32_t(c[0]) << 16) | (uint32_t(c[1]) << 8) | c[2]);
        }
        baseline += line;
      }
    }
  }
  job->DrawText(kPrintFooterLeft, height - kPrintFooterSize * 0.3,
                shell ? shell->GetApplicationName() : std::string(), kPrintFooterSize, false);
}
