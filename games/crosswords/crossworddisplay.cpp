// The Crosswords screen: the grid's tiles, the across and down clue lists, the clue line and the
// title, the seven buttons, the clocks and the seats' characters, redrawn from the state.
#include "games/crosswords/crossworddisplay.h"

#include <cstdio>
#include <cstring>

#include "games/crosswords/crosswordroom.h"
#include "games/crosswords/model/crosswordlistlayout.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/gextext.h"
#include "shell/plaque.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"

namespace {

// The environment option indexes this table, so the order of the rows must follow that option's
// values, and row 0 also serves any value out of range. The first and third rows differ only in
// their name and first picture id.
constexpr CrossWordLook kLooks[CROSSWORD_LOOKS] = {
    {"SID_CROSSWORDS_NEWSPAPER", 3302024, 3302016, 3302017, 3, 3302103, 3302101, 3302018, 3302015,
     3302004, 3302005, 3302023, 2, 3},
    {"SID_CROSSWORDS_GRAPESATIN", 3302011, 3302012, 3302010, 9, 3302103, 3302101, 3302008, 3302007,
     3302004, 3302005, 3302023, 0, 1},
    {"SID_CROSSWORDS_LIMESATIN", 3302013, 3302016, 3302017, 3, 3302103, 3302101, 3302018, 3302015,
     3302004, 3302005, 3302023, 2, 3},
};

constexpr int32_t kTilePicture = 3302001;
constexpr int32_t kBlackLetters = 3302002;
constexpr int32_t kRedLetters = 3302022;
constexpr int32_t kNumbers = 3302003;
// A tile's number and letter are drawn one and two priorities above it, at 31 and 32. The grid
// frame normally lies below them at 3, and its covering priority of 200 puts it above all three.
constexpr int32_t kTilePriority = 30;
constexpr int32_t kFramePriority = 3;
constexpr int32_t kCoveringPriority = 200;
constexpr uint8_t kFrameInk[3] = {0x2B, 0x2A, 0x33};
constexpr int32_t kClueFont = 72;
constexpr int32_t kLongClueFont = 31;
// The clue lists' rows: the default text font, without the letter spacing of the roll-over help
// font, so that a typical clue takes one or two rows.
constexpr int32_t kListFont = 31;
// The columns before a clue's text: "  3. " on its first row, seven blanks on the rows after.
constexpr int32_t kNumberColumns = 5;
// Both column counts are measured in the row text without its three-digit key and must match the
// formats in CrossWordListBoxItem::SetText: "%3i. " takes 3 + 2 = 5 columns up to number 999, and
// a continuation row starts with exactly seven blanks.
constexpr int32_t kContinuationColumns = 7;
constexpr int32_t kPlaqueFont = 31;
constexpr int32_t kSoundSolve = 3302002;
constexpr int32_t kSoundButton = 3302000;
// The measure of the wrapping a little narrower than the clue lists' rows.
constexpr int32_t kMeasureWidth = CROSSWORD_LIST_ROW_WIDTH - 5;
constexpr int32_t kRowHeight = CROSSWORD_LIST_ROW_HEIGHT;
constexpr std::size_t kMaxRowChars = 74;
constexpr uint8_t kFilledAlpha = 128;

// The id is also the first of four consecutive cels in the look's button picture, so changing an
// id changes the drawing too: a button with id n uses cels n to n + 3.
struct ButtonPlace {
  int32_t id;
  int32_t x;
  int32_t y;
};
constexpr ButtonPlace kButtons[] = {
    {CROSSWORD_BUTTON_CLEAR_WORD, 23, 427},    {CROSSWORD_BUTTON_CLEAR_PUZZLE, 93, 427},
    {CROSSWORD_BUTTON_NEW, 169, 432},          {CROSSWORD_BUTTON_CHOOSE, 225, 432},
    {CROSSWORD_BUTTON_SOLVE_LETTER, 490, 432}, {CROSSWORD_BUTTON_SOLVE_WORD, 543, 432},
    {CROSSWORD_BUTTON_SOLVE_PUZZLE, 596, 432},
};
// The help commands with their buttons: off when solved, in a two-player game, while paused.
struct HelpCommand {
  int32_t button;
  int32_t command;
};
// SetButtons and IsCommandEnabled both read this table, so a command listed here gets the same
// enabling rule for its button and its menu item.
constexpr HelpCommand kHelpCommands[] = {
    {CROSSWORD_BUTTON_CLEAR_WORD, CROSSWORD_CMD_CLEAR_WORD},
    {CROSSWORD_BUTTON_SOLVE_LETTER, CROSSWORD_CMD_SOLVE_LETTER},
    {CROSSWORD_BUTTON_SOLVE_WORD, CROSSWORD_CMD_SOLVE_WORD},
    {CROSSWORD_BUTTON_CLEAR_PUZZLE, CROSSWORD_CMD_CLEAR_PUZZLE},
    {CROSSWORD_BUTTON_SOLVE_PUZZLE, CROSSWORD_CMD_SOLVE_PUZZLE},
};

// Every seat keeps the same spacing: the clock stands 2 pixels left of the character and 126 below
// it, as in 170 to 296 for the single player.
struct Seat {
  int32_t characterX, characterY, clockX, clockY;
};
constexpr Seat kOnePlayerSeat = {669, 170, 667, 296};
constexpr Seat kTwoPlayerSeats[2] = {{669, 80, 667, 206}, {669, 290, 667, 416}};
// An index into timers_: entries 0 and 1 are the two seats' clocks, and this third one is used in
// a one-player game.
constexpr int32_t kOnePlayerClock = 2;

void PlayButtonSound(int32_t sound) {
  if (shell) shell->PlayWav(sound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
}

// Stored rows start with this key, and readers skip exactly three characters to reach the visible
// text. Clue 7 gives "007", and the remainder keeps a larger positive number at three digits. It
// also keeps rows with the same words but different clue numbers distinct when an item is looked
// up by its text.
std::string ClueKey(int32_t number) {
  char key[8];
  std::snprintf(key, sizeof key, "%03d", number % 1000);
  return key;
}

}  // namespace

const CrossWordLook& CrossWordLookOf(int32_t environment) {
  // An unknown environment, such as -1, falls back to the first look instead of reading outside
  // the table.
  return kLooks[environment >= 0 && environment < CROSSWORD_LOOKS ? environment : 0];
}

// ---- The tiles

void CrossWordGridTile::Attach(gexPlane* plane) {
  // The number and the letter are views of their own on the plane, hidden until a state is set.
  // Attach must run before Setup or SetState, since both end in Update, which uses the two
  // pointers without a check.
  number_ = plane->AddView(nullptr, -1, kNumbers, 0, 0, kTilePriority + 1);
  letter_ = plane->AddView(nullptr, -1, kBlackLetters, 0, 0, kTilePriority + 2);
  number_->Hide();
  letter_->Hide();
  Hide();
}

// Moves the tile together with its two overlays, which do not follow it on their own. Setting the
// state last draws the square at its new place.
void CrossWordGridTile::Setup(int32_t x, int32_t y, int32_t newPriority, int32_t state) {
  MoveTo(x, y);
  SetPriority(newPriority);
  number_->MoveTo(x + 1, y);
  number_->SetPriority(newPriority + 1);
  letter_->MoveTo(x + 2, y + 2);
  letter_->SetPriority(newPriority + 2);
  SetState(state);
}

// A negative state hides the square, 0 is a plain white square, 1 belongs to the current word and
// 2 is the cursor. The tile is redrawn even if the state is the same, because the letter or mark
// in the square may have changed.
void CrossWordGridTile::SetState(int32_t state) {
  state_ = state;
  Update();
}

void CrossWordGridTile::Update() {
  if (state_ < 0) {
    Hide();
    number_->Hide();
    letter_->Hide();
    return;
  }
  const CrossWordState& state = *display_->GetState();
  const CrossWordSquare& square = state.Square(row_, column_);
  const CrossWordPlayerData options = display_->Options();
  const bool twoPlayers = state.IsTwoPlayerGame();
  // The highlight offset is added to the cel of the square's mark, so a marked square keeps its
  // mark while it is highlighted.
  const int32_t offset = state_ == 1   ? display_->WordCelOffset()
                         : state_ == 2 ? display_->CursorCelOffset()
                                       : 0;
  SetCel(CrossWordMarkCel(square, twoPlayers, options.showHelpGiven != 0) + offset);
  Show();
  if (square.letter == CROSSWORD_EMPTY) {
    letter_->Hide();
  } else {
    // Only a one-player game with the option on shows a wrong letter in red. In a two-player game
    // the letter stays black, so the colour tells nobody whether it is right.
    const bool wrong =
        !twoPlayers && options.showCorrectLetters && square.letter != state.LetterAt(row_, column_);
    const int32_t picture = wrong ? kRedLetters : kBlackLetters;
    if (letter_->GetView() != picture) letter_->SetView(picture);
    letter_->SetCel(square.letter);
    letter_->Show();
  }
  // Cels count from 0 and clue numbers from 1, so clue 1 uses cel 0. A square that starts no word
  // has no positive number and shows none.
  const int32_t number = state.ClueNumberAt(row_, column_);
  if (number <= 0) {
    number_->Hide();
  } else {
    number_->SetCel(number - 1);
    number_->Show();
  }
}

void CrossWordGridTile::OnLeftDown(gexEvent* event) {
  event->claimed = 1;
  display_->OnTileClicked(row_, column_);
}

void CrossWordGridTile::OnRightDown(gexEvent* event) {
  event->claimed = 1;
  display_->OnTileRightClicked(row_, column_);
}

// ---- The clue lists

void CrossWordListBoxItem::SetText(const char* newText) {
  // Empty text is stored as it is, without key or number, and starts no further rows.
  if (!newText || !*newText) {
    gexListBoxItem::SetText(newText);
    return;
  }
  char row[512];
  // A clue's first row carries its number and later rows carry blanks instead. Clue 12 with the
  // text "Large cat" becomes "012 12. Large cat", of which " 12. Large cat" is visible.
  if (first_) {
    std::snprintf(row, sizeof row, "%s       %s", ClueKey(number_).c_str(), newText);
  } else {
    std::snprintf(row, sizeof row, "%s%3i. %s", ClueKey(number_).c_str(), number_, newText);
  }
  gexListBoxItem::SetText(row);
  // Only the part after the key is measured, since the key is never drawn. The offset is the index
  // of the first character that belongs to the next row.
  std::string visible = row + 3;
  int32_t offset = box_->WrapOffset(visible);
  // Rows break at blanks (or after a word's own hyphen), never inside a word. A first word that
  // does not fit behind the number starts the next row, the number standing alone; a word longer
  // than a whole row is shown as far as the row goes.
  const bool continuation = first_ != nullptr;
  // Anything before this column is number or padding. A break there would carry no clue text on
  // this row, so it needs the special cases below.
  const int32_t textStart = continuation ? kContinuationColumns : kNumberColumns;
  const auto at = [&](int32_t i) { return visible[static_cast<std::size_t>(i)]; };
  // A break needs moving only if it falls in the leading columns or has a non-blank on both sides,
  // which means it splits a word.
  if (offset > 0 && offset < static_cast<int32_t>(visible.size()) &&
      (offset <= textStart || (at(offset - 1) != ' ' && at(offset) != ' '))) {
    // Looks back from the proposed break for the last blank. In "  3. Large cat" an offset of 12
    // would split "cat"; the blank at 10 moves the break to 11, giving "  3. Large" and "cat".
    const std::size_t blank = visible.rfind(' ', static_cast<std::size_t>(offset - 1));
    // A word's own hyphen is a place to break it ("three-" and "dimensional"), when the part up
    // to it fits the row.
    const std::size_t wordEnd = visible.find(' ', static_cast<std::size_t>(textStart));
    // Only the first word is searched for a hyphen, because the hyphen matters only when no blank
    // after the number offers a break. The part through the hyphen is measured again to make sure
    // it fits on one line.
    const std::size_t hyphen = visible.substr(0, wordEnd).rfind('-', std::string::npos);
    const bool hyphenFits =
        hyphen != std::string::npos && static_cast<int32_t>(hyphen) > textStart &&
        box_->WrapOffset(visible.substr(0, hyphen + 1)) >= static_cast<int32_t>(hyphen) + 1;
    // Blanks before the text start are padding and do not count, or the row would break without
    // taking any of the clue.
    if (blank != std::string::npos && static_cast<int32_t>(blank) >= textStart) {
      offset = static_cast<int32_t>(blank) + 1;
    } else if (hyphenFits) {
      offset = static_cast<int32_t>(hyphen) + 1;
    } else {
      // A first row keeps only its number and passes the whole word on. A continuation row must
      // not do the same: the next row would get the same word in the same width and rows would be
      // created without end. It keeps everything instead, and no further row follows.
      offset = continuation ? static_cast<int32_t>(visible.size()) : textStart;
    }
  }
  // With no break inside the text the clue is complete here, so no next row is made. This is also
  // where a continuation row with an overlong word ends.
  if (offset <= 0 || offset >= static_cast<int32_t>(visible.size())) {
    gexListBoxItem::SetText((ClueKey(number_) + visible).c_str());
    return;
  }
  std::string head = visible.substr(0, offset);
  while (!head.empty() && head.back() == ' ') head.pop_back();
  // Leading blanks are dropped because the next row adds its own seven; keeping them would push
  // its text further right.
  std::string rest = visible.substr(offset);
  while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  // Replaces the unwrapped text stored above with the part that belongs to this row, and puts the
  // key back in front.
  gexListBoxItem::SetText((ClueKey(number_) + head).c_str());
  if (rest.empty()) return;
  // The remaining text goes to a new row of the same clue, which wraps itself in turn. first_ must
  // be set before SetText, which chooses its format by it, and it points to the clue's first row
  // rather than the previous one. The row is added to the list before it gets its text, so any
  // rows it makes are added after it.
  auto* next = new CrossWordListBoxItem(box_, number_, direction_);
  next->first_ = first_ ? first_ : this;
  next_ = next;
  box_->AddItemObject(next);
  next->SetText(rest.c_str());
}

// Selecting any row highlights its whole clue: a continuation row hands the call to the first row,
// which walks the chain. Clearing affects this row alone, so a caller that wants the whole clue
// cleared must visit each row.
void CrossWordListBoxItem::SetSelected(bool flag) {
  if (!flag) {
    gexListBoxItem::SetSelected(false);
    return;
  }
  if (first_) {
    first_->SetSelected(true);
    return;
  }
  // The base class version is named explicitly. The override would send each continuation row back
  // to the first one, and the calls would never end.
  for (CrossWordListBoxItem* item = this; item; item = item->next_)
    item->gexListBoxItem::SetSelected(true);
}

void CrossWordListBoxText::SetRow(const char* rowText, int32_t rowFont, uint32_t backColour,
                                  int32_t rowPriority, bool selected) {
  const std::size_t length = std::strlen(rowText);
  // Drops the key before drawing. Text of three characters or fewer cannot hold a key and words,
  // so it is shown unchanged.
  std::string shown = length > 3 ? std::string(rowText + 3) : std::string(rowText);
  if (shown.size() > kMaxRowChars) shown.resize(kMaxRowChars);
  gexListBoxText::SetRow(shown.c_str(), rowFont, backColour, rowPriority, selected);
  // A row wider than the box is cut at its first wrapped line, so it never runs over the next.
  if (GetNumLines() > 1) {
    shown.resize(static_cast<std::size_t>(GetLine(0).next));
    SetText(shown.c_str());
  }
  // Reset ahead of the early returns, so that a row object which showed a filled clue before does
  // not keep that number or its faded look when it now shows something else.
  number_ = -1;
  SetAlpha(255);
  auto* list = static_cast<CrossWordListBox*>(box);
  // The lookup takes the text as passed in, with its key, because the items store it that way; the
  // shortened text on screen might match none of them.
  const int32_t index = list->FindItem(rowText);
  CrossWordListBoxItem* item = list->GetClueItem(index);
  if (!item) return;
  const CrossWordState& state = *list->GetDisplay()->GetState();
  const CrossWordPuzzleClue* clue =
      state.Puzzle().FindClue(item->GetNumber(), item->GetDirection());
  if (!clue) return;
  number_ = item->GetNumber();
  // With the option on, each row of a filled clue is drawn at half strength, alpha 128 of 255.
  // Continuation rows carry the same number and direction as the first row, so they fade with it.
  const bool filled =
      list->GetDisplay()->Options().markFilledClues &&
      CrossWordIsWordFilled(state, clue->row, clue->column, clue->direction, clue->length);
  SetAlpha(filled ? kFilledAlpha : 255);
}

gexListBoxText* CrossWordListBox::CreateRowText() {
  return new CrossWordListBoxText(this);
}

void CrossWordListBox::SelectRowText(gexListBoxText* row) {
  // The base class runs first so that the selected index already names the clicked row's item when
  // it is read below. The display then moves the cursor to that clue.
  gexListBox::SelectRowText(row);
  CrossWordListBoxItem* item = GetClueItem(GetSelectedIndex());
  if (item) display_->SelectClue(item->GetNumber(), direction_);
}

// Keeps the selected index on the first row of a clue, whichever of its rows was asked for, and
// highlights the rows together. An index without a clue item, as in an empty list, is left to the
// base class.
void CrossWordListBox::SetSelectedIndex(int32_t index, bool scrollIntoView) {
  CrossWordListBoxItem* item = GetClueItem(index);
  if (!item) {
    gexListBox::SetSelectedIndex(index, scrollIntoView);
    return;
  }
  CrossWordListBoxItem* first = item->GetFirstRow() ? item->GetFirstRow() : item;
  const int32_t firstIndex = items.IndexOf(first);
  CrossWordListBoxItem* last = first;
  while (last->GetNextRow()) last = last->GetNextRow();
  // Clearing works row by row, so every item is visited before the new clue is highlighted.
  for (int32_t i = 0; i < items.Size(); i++) GetItem(i)->SetSelected(false);
  first->SetSelected(true);
  // Selecting the last row first scrolls the end of a long clue into view. Selecting the first row
  // afterwards brings its start into view and leaves the index there, so this order matters.
  if (scrollIntoView) gexScrollBox::SetSelectedIndex(items.IndexOf(last), true);
  gexScrollBox::SetSelectedIndex(firstIndex, scrollIntoView);
}

void CrossWordListBox::AddClue(int32_t number, const std::string& text) {
  // The item joins the list before its text is set, because SetText may add continuation rows to
  // the same list. One clue can therefore take several items, and item indices are not clue
  // indices.
  auto* item = new CrossWordListBoxItem(this, number, direction_);
  AddItemObject(item);
  item->SetText(text.c_str());
}

// Matches only first rows, since continuation rows share the clue's number. Returns -1 if this
// direction has no clue with that number.
int32_t CrossWordListBox::FindClue(int32_t number) const {
  for (int32_t i = 0; i < items.Size(); i++) {
    CrossWordListBoxItem* item = GetClueItem(i);
    if (item && !item->GetFirstRow() && item->GetNumber() == number) return i;
  }
  return -1;
}

// Returns null for an index out of range and for an item that is not a clue row, so callers can
// pass a selected index without checking it first.
CrossWordListBoxItem* CrossWordListBox::GetClueItem(int32_t index) const {
  return index >= 0 && index < items.Size() ? dynamic_cast<CrossWordListBoxItem*>(GetItem(index))
                                            : nullptr;
}

int32_t CrossWordListBox::WrapOffset(const std::string& visible) const {
  // Without a measuring text the whole string counts as fitting, and no clue is wrapped.
  if (!measure_) return static_cast<int32_t>(visible.size());
  // Each call overwrites the text of the measuring control, which both lists share, so the result
  // must be used as a number and not read back from the control later.
  measure_->SetText(visible.c_str());
  return measure_->GetFirstLineEnd();
}

// ---- The clocks

void CrossWordCasualTimerButton::Click() {
  gexButton::Click();
  // The kind is 0 for pause and 4 for resume, the same as the first cel of each button.
  timer_->OnButton(kind_);
}

// Both buttons lie on the same spot as the background, and UpdateDisplay shows one of them at a
// time. The clock starts hidden until ShowClocks decides which clocks the game needs.
void CrossWordCasualTimer::Place(gexPlane* plane, int32_t x, int32_t y) {
  background_ = plane->AddView(nullptr, -1, PICTURE, x, y, 3, 8);
  pause_ = new CrossWordCasualTimerButton(this, 0);
  plane->AddButton(pause_, -1, PICTURE, x, y, 4);
  pause_->SetCels(0, 1, 2, 3);
  resume_ = new CrossWordCasualTimerButton(this, 4);
  plane->AddButton(resume_, -1, PICTURE, x, y, 4);
  resume_->SetCels(4, 5, 6, 7);
  // The six digits stand in three pairs starting at 7, 42 and 78, with 14 pixels from one digit to
  // the next inside a pair.
  constexpr int32_t kDigitX[6] = {7, 21, 42, 56, 78, 92};
  for (int i = 0; i < 6; ++i)
    digits_[i] = plane->AddView(nullptr, -1, DIGITS, x + kDigitX[i], y + 5, 4);
  Hide();
}

void CrossWordCasualTimer::Hide() {
  // The flag is set even before Place has made the views. It also stops UpdateDisplay, which would
  // otherwise make one of the buttons visible again on a hidden clock.
  hidden_ = true;
  if (!background_) return;
  background_->Hide();
  pause_->Hide();
  resume_->Hide();
  for (gexView* digit : digits_) digit->Hide();
}

void CrossWordCasualTimer::Show() {
  hidden_ = false;
  if (!background_) return;
  background_->Show();
  for (gexView* digit : digits_) digit->Show();
  // No real time equals -1, so the next UpdateDisplay sets all the digits afresh. That call also
  // chooses which button to show, which is why neither is shown here.
  shownSeconds_ = -1;
}

void CrossWordCasualTimer::UpdateDisplay(const CrossWordClock& clock) {
  if (hidden_ || !background_) return;
  const int32_t seconds = clock.GetSeconds();
  // The digits are touched only when the second has changed, while the buttons below are updated
  // on each call, because a clock can stop or start within the same second.
  if (seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    int32_t digits[6];
    CrossWordClockDigits(seconds, digits);
    for (int i = 0; i < 6; ++i) digits_[i]->SetCel(digits[i]);
  }
  // A frozen clock waits for the game: its resume button shows, disabled.
  const bool running = clock.IsRunning();
  pause_->SetVisible(running);
  resume_->SetVisible(!running);
  resume_->SetEnabled(!clock.IsFrozen());
}

void CrossWordCasualTimer::OnButton(int32_t kind) {
  display_->OnClockButton(which_, kind);
}

int32_t CrossWordCasualTimer::GetDigit(int i) const {
  // Gives -1 while the digits have not been placed. The index must be 0 to 5, counted from the
  // left.
  return digits_[i] ? digits_[i]->GetCel() : -1;
}

// ---- The display

CrossWordDisplay::CrossWordDisplay(CrossWordState* state, gexPlane* plane)
    : state_(state), plane_(plane) {
  // One tile is made for every square of the largest grid, row by row. A smaller puzzle uses part
  // of them and the rest stay hidden, so no tile is created or deleted when the puzzle changes.
  for (int32_t i = 0; i < CROSSWORD_MAX_SIZE * CROSSWORD_MAX_SIZE; ++i)
    tiles_[i] = new CrossWordGridTile(this, i / CROSSWORD_MAX_SIZE, i % CROSSWORD_MAX_SIZE);
  for (int32_t i = 0; i < 3; ++i) timers_[i] = new CrossWordCasualTimer(this, i);
}

CrossWordDisplay::~CrossWordDisplay() {
  // The tiles and every other control belong to the plane once created.
  if (!created_)
    for (CrossWordGridTile* tile : tiles_) delete tile;
  // The timers are never added to the plane, only the views and buttons they create, so they are
  // deleted here in either case.
  for (CrossWordCasualTimer* timer : timers_) delete timer;
}

const CrossWordLook& CrossWordDisplay::Look() const {
  // The look is read from the options each time instead of being kept, so a change in the settings
  // takes effect at the next Refresh.
  return CrossWordLookOf(Options().environment);
}

CrossWordPlayerData CrossWordDisplay::Options() const {
  // The first seat's options apply to the whole screen, in a two-player game as well. Without a
  // shell the defaults are used.
  return state_->Shell() ? state_->Shell()->GetPlayerData(0) : CrossWordPlayerData();
}

void CrossWordDisplay::CreateControls() {
  // Later calls do nothing, since a second run would add every control to the plane again.
  if (!plane_ || created_) return;
  created_ = true;
  const CrossWordLook& look = Look();
  PlaceCharacters();
  plane_->SetBackground(look.room, 0);
  plane_->AddText(nullptr, CROSSWORD_CLUE_LINE, "", kClueFont, 356, 20, 265, 28, 4,
                  TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE);
  plane_->AddText(nullptr, CROSSWORD_TITLE, "", 25, 197, 21, 284, 436, 4,
                  TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  // The engine takes a black fill for none: the frame is filled in the grid page's ink.
  frame_ =
      plane_->AddRect(nullptr, CROSSWORD_GRID_FRAME, 20, 20, 262, 55, kFramePriority, kFrameInk[0],
                      kFrameInk[1], kFrameInk[2], kFrameInk[0], kFrameInk[1], kFrameInk[2]);
  frame_->Hide();
  plane_->AddView(nullptr, CROSSWORD_GRID_PICTURE, look.grid, 260, 53, 2);
  plane_->AddView(nullptr, CROSSWORD_LIST_FRAME, look.listFrame, -476, 21, 2);
  // One hidden text measures the clues for both lists. It must use the same font as the rows,
  // because its line breaks decide where SetText splits a clue.
  gexText* measure = plane_->AddText(nullptr, -1, "", kListFont, kMeasureWidth, kRowHeight, 0, 0, 0,
                                     TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
  measure->Hide();
  constexpr int32_t kTrack = CROSSWORD_LIST_TRACK_X;
  for (int32_t direction = 0; direction < 2; ++direction) {
    lists_[direction] = new CrossWordListBox(this, direction);
    lists_[direction]->SetMeasure(measure);
    plane_->AddListBox(lists_[direction], direction ? CROSSWORD_DOWN_LIST : CROSSWORD_ACROSS_LIST,
                       direction ? look.downBackground : look.acrossBackground, CROSSWORD_LIST_X,
                       direction ? CROSSWORD_DOWN_LIST_Y : CROSSWORD_ACROSS_LIST_Y, 2, 0,
                       look.downArrow, kTrack, 140, look.upArrow, kTrack, 2, look.thumb, kTrack, 19,
                       120, kTrack, 20, CROSSWORD_LIST_TRACK_WIDTH, 119, CROSSWORD_LIST_ROW_X, 4,
                       CROSSWORD_LIST_ROW_WIDTH, kRowHeight, 10, kListFont, kListFont, -1, 0, 0, 0,
                       look.listHighlight);
    lists_[direction]->SetTextMargin(0);
    // The across list starts as the active one; Refresh sets both highlights again from the
    // state's direction.
    lists_[direction]->SetHighlightView(look.listHighlight,
                                        direction == 0 ? look.activeListCel : look.otherListCel);
  }
  for (const ButtonPlace& place : kButtons) {
    gexButton* button = plane_->AddButton(nullptr, place.id, look.buttons, place.x, place.y, 6);
    button->SetCels(place.id, place.id + 1, place.id + 2, place.id + 3);
  }
  for (CrossWordGridTile* tile : tiles_) {
    // The tile goes onto the plane before its number and letter. All of them sit at 0, 0 until the
    // first full refresh gives them their places, so that refresh must be a full one.
    plane_->AddView(tile, -1, kTilePicture, 0, 0, kTilePriority);
    tile->Attach(plane_);
  }
  timers_[0]->Place(plane_, kTwoPlayerSeats[0].clockX, kTwoPlayerSeats[0].clockY);
  timers_[1]->Place(plane_, kTwoPlayerSeats[1].clockX, kTwoPlayerSeats[1].clockY);
  timers_[kOnePlayerClock]->Place(plane_, kOnePlayerSeat.clockX, kOnePlayerSeat.clockY);
}

void CrossWordDisplay::PlaceCharacters() {
  if (!shell) return;
  const bool twoPlayers = state_->IsTwoPlayerGame();
  for (int32_t seat = 0; seat < (twoPlayers ? 2 : 1) && seat < shell->numSeats; ++seat) {
    if (!shell->IsPlayerHuman(seat)) continue;
    Character* character = shell->GetCharacter(seat);
    if (!character) continue;
    const Seat& place = twoPlayers ? kTwoPlayerSeats[seat] : kOnePlayerSeat;
    character->MoveTo(place.characterX, place.characterY);
    character->Show(false, CROSSWORD_PLAQUE);
    character->SetPriority(5);
    Plaque* plaque = character->GetPlaque();
    if (!plaque) continue;
    // Centres the plaque on a point 50 pixels right of the character's left edge: at 669, a plaque
    // 130 pixels wide would start at 669 + 50 - 65 = 654. It overlaps the bottom of the character
    // by 14 pixels.
    plaque->MoveTo(place.characterX + 50 - plaque->GetWidth() / 2,
                   place.characterY + CHARACTER_HEIGHT - 14);
    if (gexText* name = plaque->GetNameText()) {
      name->SetFont(kPlaqueFont);
      name->SetWidth(105);
      // With two players the name takes 18 pixels and ends at 14 + 18 = 32, where the score
      // begins. A single player has no visible score, so the name gets both rows, 36 pixels.
      name->SetHeight(twoPlayers ? 18 : 36);
      name->SetAlignment(TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
      name->MoveTo(plaque->GetX() + 15, plaque->GetY() + 14);
      name->SetTextToFit(shell->GetPlayerName(seat).c_str());
      name->Show();
    }
    if (gexText* score = plaque->GetScoreText()) {
      score->SetFont(kPlaqueFont);
      score->SetWidth(105);
      score->SetHeight(18);
      score->SetAlignment(TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
      score->MoveTo(plaque->GetX() + 15, plaque->GetY() + 32);
      score->SetVisible(twoPlayers);
    }
  }
}

void CrossWordDisplay::PlaceGrid() {
  // The main plane's own picture: the room's would go to the topmost plane, which is the settings
  // dialog while its choice of look is applied.
  plane_->SetBackground(Look().room, 0);
  const CrossWordGridFrame frame = CrossWordGridFrameFor(state_->GetRows(), state_->GetColumns());
  if (frame_) {
    frame_->SetSize(frame.width, frame.height);
    frame_->MoveTo(frame.x, frame.y);
    // While paused the frame is raised above the tiles and hides the letters; otherwise it lies
    // behind them. Without a puzzle there are no rows and the frame is hidden.
    frame_->SetPriority(paused_ ? kCoveringPriority : kFramePriority);
    frame_->SetVisible(state_->GetRows() > 0);
  }
  if (gexView* grid = plane_->GetView(CROSSWORD_GRID_PICTURE)) {
    if (grid->GetView() != Look().grid) grid->SetView(Look().grid);
    grid->SetCel(frame.cel);
  }
}

void CrossWordDisplay::ShowPlaques() {
  if (!shell) return;
  const bool twoPlayers = state_->IsTwoPlayerGame();
  for (int32_t seat = 0; seat < (twoPlayers ? 2 : 1) && seat < shell->numSeats; ++seat) {
    Character* character = shell->GetCharacter(seat);
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    if (!plaque) continue;
    // With two players only the plaque of the seat whose turn it is lights up; a single player's
    // plaque stays lit.
    const bool lit = !twoPlayers || seat == state_->GetCurrentPlayer();
    plaque->SetCel(lit ? 1 : 0);
    if (twoPlayers && plaque->GetScoreText())
      plaque->GetScoreText()->SetText(std::to_string(state_->Player(seat).score).c_str());
  }
}

// Pause and resume share one place in the menu, so the item is replaced only when the command
// really changes. The command and its enabled flag are stored for IsCommandEnabled even when there
// is no room to show them.
void CrossWordDisplay::SetClockMenu(int32_t command, bool enabled) {
  auto* crosswordRoom = dynamic_cast<CrossWordRoom*>(room);
  const int32_t other =
      command == CROSSWORD_CMD_PAUSE_TIMER ? CROSSWORD_CMD_RESUME_TIMER : CROSSWORD_CMD_PAUSE_TIMER;
  if (room && clockCommand_ != command) room->ReplaceMenuItem(command, other);
  clockCommand_ = command;
  clockCommandEnabled_ = enabled;
  if (crosswordRoom) crosswordRoom->SetCommandEnabled(command, enabled);
}

void CrossWordDisplay::ShowClocks() {
  if (state_->IsTwoPlayerGame()) {
    timers_[0]->Show();
    timers_[1]->Show();
    timers_[kOnePlayerClock]->Hide();
    const CrossWordClock* clock = game_->ActiveClock();
    const bool running = clock && clock->IsRunning();
    // A running clock offers pause and a stopped one offers resume. With no active clock, or a
    // frozen one, the menu shows pause but disabled.
    SetClockMenu(running || !clock || clock->IsFrozen() ? CROSSWORD_CMD_PAUSE_TIMER
                                                        : CROSSWORD_CMD_RESUME_TIMER,
                 clock && !clock->IsFrozen());
  } else {
    timers_[0]->Hide();
    timers_[1]->Hide();
    if (Options().useTimer) {
      timers_[kOnePlayerClock]->Show();
      const CrossWordClock& clock = game_->OnePlayerClock();
      // Frozen is tested before stopped, so a clock that is both gets the disabled item and the
      // player cannot restart it from the menu.
      if (clock.IsFrozen()) {
        SetClockMenu(CROSSWORD_CMD_RESUME_TIMER, false);
      } else if (clock.IsStopped()) {
        SetClockMenu(CROSSWORD_CMD_RESUME_TIMER, true);
      } else {
        SetClockMenu(CROSSWORD_CMD_PAUSE_TIMER, true);
      }
    } else {
      timers_[kOnePlayerClock]->Hide();
      SetClockMenu(CROSSWORD_CMD_PAUSE_TIMER, false);
    }
  }
  // This must come after the Show calls, which reset the digits and leave the choice of button to
  // the update.
  UpdateClocks();
}

void CrossWordDisplay::UpdateClocks() {
  timers_[0]->UpdateDisplay(game_->TurnClock(0));
  timers_[1]->UpdateDisplay(game_->TurnClock(1));
  timers_[kOnePlayerClock]->UpdateDisplay(game_->OnePlayerClock());
}

bool CrossWordDisplay::AreHelpCommandsEnabled() const {
  if (state_->GetRows() == 0 || state_->IsSolved() || state_->IsTwoPlayerGame()) return false;
  const CrossWordClock& clock = game_->OnePlayerClock();
  // A stopped clock counts as a pause only when the timer is in use; with the option off its state
  // must not block the commands.
  return !(Options().useTimer && clock.IsStopped());
}

bool CrossWordDisplay::IsCommandEnabled(int32_t command) const {
  for (const HelpCommand& help : kHelpCommands)
    if (help.command == command) return AreHelpCommandsEnabled();
  // Only the clock command now in the menu can be enabled, so asking about its counterpart gives
  // false.
  if (command == CROSSWORD_CMD_PAUSE_TIMER || command == CROSSWORD_CMD_RESUME_TIMER)
    return command == clockCommand_ && clockCommandEnabled_;
  return true;
}

void CrossWordDisplay::SetButtons() {
  const CrossWordLook& look = Look();
  const bool enabled = AreHelpCommandsEnabled();
  auto* crosswordRoom = dynamic_cast<CrossWordRoom*>(room);
  for (const ButtonPlace& place : kButtons) {
    gexButton* button = plane_->GetButton(place.id);
    if (!button) continue;
    button->SetView(look.buttons);
    button->SetCels(place.id, place.id + 1, place.id + 2, place.id + 3);
  }
  for (const HelpCommand& help : kHelpCommands) {
    if (gexButton* button = plane_->GetButton(help.button)) button->SetEnabled(enabled);
    if (crosswordRoom) crosswordRoom->SetCommandEnabled(help.command, enabled);
  }
}

// A full pass places every tile and hides black squares and those outside a smaller grid. A
// partial pass only sets the white tiles back to plain, which removes the previous word and cursor
// marks, and relies on positions from the last full pass. IsWhite must therefore answer false
// beyond the puzzle's edge.
void CrossWordDisplay::SetupTiles(bool full) {
  const CrossWordGridFrame frame = CrossWordGridFrameFor(state_->GetRows(), state_->GetColumns());
  for (int32_t row = 0; row < CROSSWORD_MAX_SIZE; ++row)
    for (int32_t column = 0; column < CROSSWORD_MAX_SIZE; ++column) {
      CrossWordGridTile* tile = GetTile(row, column);
      const bool white = state_->IsWhite(row, column);
      if (full) {
        tile->Setup(frame.x + column * CROSSWORD_SQUARE_PIXELS,
                    frame.y + row * CROSSWORD_SQUARE_PIXELS, kTilePriority, white ? 0 : -1);
      } else if (white) {
        tile->SetState(0);
      }
    }
}

void CrossWordDisplay::MarkCurrentWord() {
  // The word is marked first and the cursor second, so that the cursor's square ends with state 2
  // rather than 1. SetupTiles must run before this, as it wipes both marks.
  for (const auto& [row, column] : state_->CurrentWord()) GetTile(row, column)->SetState(1);
  const int32_t row = state_->GetCursorRow();
  const int32_t column = state_->GetCursorColumn();
  if (state_->IsWhite(row, column)) GetTile(row, column)->SetState(2);
}

void CrossWordDisplay::FillLists() {
  for (CrossWordListBox* list : lists_) list->RemoveAllItems();
  for (const CrossWordPuzzleClue& clue : state_->Puzzle().GetAllClues())
    GetList(clue.direction)->AddClue(clue.number, clue.text);
  // Only the across list gets a starting selection here; SelectCurrentClues then sets both lists
  // from the cursor.
  lists_[0]->SetSelectedIndex(0, true);
  for (CrossWordListBox* list : lists_) list->Show();
}

void CrossWordDisplay::SelectCurrentClues() {
  const int32_t row = state_->GetCursorRow();
  const int32_t column = state_->GetCursorColumn();
  if (!state_->IsWhite(row, column)) return;
  // From the cursor's square, walks back to the start of the across word and of the down word. If
  // an across word covers columns 3 to 7 and the cursor is at 5, the walk stops at 3 because
  // column 2 is not white.
  int32_t starts[2][2] = {{row, column}, {row, column}};
  for (int32_t direction = 0; direction < 2; ++direction) {
    const int32_t dr = direction, dc = 1 - direction;
    while (state_->IsWhite(starts[direction][0] - dr, starts[direction][1] - dc)) {
      starts[direction][0] -= dr;
      starts[direction][1] -= dc;
    }
  }
  if (state_->ClueNumberAt(starts[0][0], starts[0][1]) <= 0) return;
  for (int32_t direction = 0; direction < 2; ++direction) {
    const int32_t number = state_->ClueNumberAt(starts[direction][0], starts[direction][1]);
    const int32_t index = lists_[direction]->FindClue(number);
    // A direction without a clue at that start gives -1 and keeps its old selection. A clue that
    // is already selected is left alone, so its list is not scrolled again on each refresh.
    if (index >= 0 && index != lists_[direction]->GetSelectedIndex())
      lists_[direction]->SetSelectedIndex(index, true);
  }
}

void CrossWordDisplay::ShowClueLine() {
  gexText* line = plane_->GetText(CROSSWORD_CLUE_LINE);
  if (!line) return;
  // The clue is taken from the selected row of the active list, so SelectCurrentClues must have
  // run first. Clue 3 across is written as "(3A) " followed by its text.
  CrossWordListBox* list = GetList(state_->GetDirection());
  CrossWordListBoxItem* item = list->GetClueItem(list->GetSelectedIndex());
  const CrossWordPuzzleClue* clue =
      item ? state_->Puzzle().FindClue(item->GetNumber(), item->GetDirection()) : nullptr;
  std::string text;
  if (clue) {
    char buffer[600];
    std::snprintf(buffer, sizeof buffer, "(%i%c) %s", clue->number,
                  clue->direction == 0 ? 'A' : 'D', clue->text.c_str());
    text = buffer;
  }
  // Without a puzzle the line shows the notice instead of a clue.
  if (state_->GetRows() == 0) text = notice_;
  // The normal font is set again before the lines are counted, as the previous clue may have left
  // the long-clue font in place. Only a text that then wraps gets the other font.
  line->SetFont(kClueFont);
  line->SetText(text.c_str());
  if (line->GetNumLines() > 1) line->SetFont(kLongClueFont);
  line->SetVisible(!paused_);
  for (CrossWordListBox* box : lists_) paused_ ? box->Hide() : box->Show();
}

// Redraws the whole screen from the state. Pass true when the puzzle or its layout may have
// changed, since that places the tiles and refills the lists; false is enough after a cursor move
// or a new letter. Before the controls exist or a game is set it does nothing.
void CrossWordDisplay::Refresh(bool full) {
  if (!plane_ || !created_ || !game_) return;
  PlaceGrid();
  ShowPlaques();
  ShowClocks();
  const CrossWordLook& look = Look();
  if (gexView* frame = plane_->GetView(CROSSWORD_LIST_FRAME);
      frame && frame->GetView() != look.listFrame)
    frame->SetView(look.listFrame);
  // The thumbs are the look's own, so a look chosen in the settings changes them too.
  for (CrossWordListBox* list : lists_)
    if (gexScrollThumb* thumb = list->GetThumb(); thumb && thumb->GetView() != look.thumb)
      thumb->SetView(look.thumb);
  for (int32_t direction = 0; direction < 2; ++direction)
    lists_[direction]->SetHighlightView(look.listHighlight, direction == state_->GetDirection()
                                                                ? look.activeListCel
                                                                : look.otherListCel);
  SetButtons();
  // Both offsets must be set before SetupTiles and MarkCurrentWord, because the tiles read them as
  // they redraw. The cels for the current word come three after those for the cursor.
  cursorOffset_ = look.highlightOffset;
  wordOffset_ = cursorOffset_ + 3;
  SetupTiles(full);
  // The lists are filled before SelectCurrentClues looks for clues in them, and that in turn must
  // come before ShowClueLine reads the selection.
  if (full) FillLists();
  MarkCurrentWord();
  SelectCurrentClues();
  ShowClueLine();
  for (CrossWordListBox* list : lists_) list->Refresh();
  plane_->SetTextById(CROSSWORD_TITLE, state_->GetTitle().c_str());
}

void CrossWordDisplay::Pause() {
  const bool bothPassed = state_->Player(0).passed && state_->Player(1).passed;
  // A solved puzzle, or a game in which both players have passed, cannot be paused. Otherwise only
  // the drawing changes here: the frame covers the grid and the clues are hidden, but no clock is
  // stopped.
  if ((state_->GetRows() > 0 && state_->IsSolved()) || bothPassed) return;
  paused_ = true;
  Refresh(false);
}

void CrossWordDisplay::Resume() {
  paused_ = false;
  // Uses the full refresh, so the tiles are placed and the lists filled again, not just uncovered.
  Refresh(true);
}

void CrossWordDisplay::OnButton(int32_t id) {
  switch (id) {
    case CROSSWORD_BUTTON_SOLVE_LETTER:
      PlayButtonSound(kSoundSolve);
      // The command runs before the cursor moves, because it acts on the cursor's present square;
      // moving first would solve the next one. The same order holds for the word commands below.
      game_->DoCommand(CROSSWORD_CMD_SOLVE_LETTER);
      MoveCursor(CrossWordMove::NextSquare);
      return;
    case CROSSWORD_BUTTON_SOLVE_WORD:
      PlayButtonSound(kSoundSolve);
      game_->DoCommand(CROSSWORD_CMD_SOLVE_WORD);
      MoveCursor(CrossWordMove::WordEnd);
      return;
    case CROSSWORD_BUTTON_SOLVE_PUZZLE:
      game_->DoCommand(CROSSWORD_CMD_SOLVE_PUZZLE);
      return;
    case CROSSWORD_BUTTON_CLEAR_WORD:
      PlayButtonSound(kSoundButton);
      game_->DoCommand(CROSSWORD_CMD_CLEAR_WORD);
      MoveCursor(CrossWordMove::WordStart);
      return;
    case CROSSWORD_BUTTON_CLEAR_PUZZLE:
      PlayButtonSound(kSoundButton);
      game_->DoCommand(CROSSWORD_CMD_CLEAR_PUZZLE);
      return;
    case CROSSWORD_BUTTON_CHOOSE:
      PlayButtonSound(kSoundButton);
      game_->DoCommand(CROSSWORD_CMD_CHOOSE);
      return;
    case CROSSWORD_BUTTON_NEW:
      PlayButtonSound(kSoundButton);
      if (room) room->OnMenuCommand(CROSSWORD_MENU_NEW_GAME, -1);
      return;
    default:
      return;
  }
}

bool CrossWordDisplay::OnKey(gexEvent* event) {
  const int32_t key = event->key;
  // The flag separates engine key codes from typed characters, and the two sets are handled apart
  // so that a code cannot be taken for a letter. A return of true means the key was used here.
  if (event->flags & GEX_FLAG_ENGINE_KEY) {
    switch (key) {
      case GEX_KEY_UP:
        MoveCursor(CrossWordMove::Up);
        return true;
      case GEX_KEY_DOWN:
        MoveCursor(CrossWordMove::Down);
        return true;
      case GEX_KEY_LEFT:
        MoveCursor(CrossWordMove::Left);
        return true;
      case GEX_KEY_RIGHT:
        MoveCursor(CrossWordMove::Right);
        return true;
      case GEX_KEY_HOME:
        MoveCursor(CrossWordMove::WordStart);
        return true;
      case GEX_KEY_END:
        MoveCursor(CrossWordMove::WordEnd);
        return true;
      case GEX_KEY_PAGE_UP:
      case GEX_KEY_PAGE_DOWN:
        // The page keys do nothing but count as used, so they are not passed on.
        return true;
      case GEX_KEY_BACKSPACE:
        game_->OnKey(CrossWordGame::Key::Backspace, 0);
        return true;
      case GEX_KEY_DELETE:
        game_->OnKey(CrossWordGame::Key::Delete, 0);
        return true;
      default:
        return false;
    }
  }
  if (event->flags & GEX_FLAG_ALT) return false;
  switch (key) {
    case '\t':
      MoveCursor(event->flags & GEX_FLAG_SHIFT ? CrossWordMove::PreviousClue
                                               : CrossWordMove::NextClue);
      return true;
    case ' ':
      state_->ToggleDirection();
      Refresh(false);
      return true;
    case 8:
      game_->OnKey(CrossWordGame::Key::Backspace, 0);
      return true;
    case 27:
      // The game is told about Escape, yet the key is reported as unused so that others can still
      // act on it.
      game_->OnKey(CrossWordGame::Key::Escape, 0);
      return false;
    default:
      break;
  }
  if ((event->flags & GEX_FLAG_CTRL) || !((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z')))
    return false;
  if (paused_ || state_->GetRows() == 0 || state_->IsSolved()) return false;
  // With both turn clocks frozen neither player is on the move, so letters are refused.
  if (state_->IsTwoPlayerGame() && game_->TurnClock(0).IsFrozen() && game_->TurnClock(1).IsFrozen())
    return false;
  game_->OnKey(CrossWordGame::Key::Letter, static_cast<char>(key));
  return true;
}

void CrossWordDisplay::OnTileClicked(int32_t row, int32_t column) {
  if (paused_) return;
  // A click on a black square leaves the cursor where it was.
  if (state_->IsWhite(row, column)) state_->SetCursor(row, column);
  Refresh(false);
}

void CrossWordDisplay::OnTileRightClicked(int32_t row, int32_t column) {
  state_->ToggleDirection();
  OnTileClicked(row, column);
  // While paused, OnTileClicked returns before drawing, so the changed direction is drawn here
  // instead.
  if (paused_) Refresh(false);
}

void CrossWordDisplay::MoveCursor(CrossWordMove move) {
  CrossWordMoveCursor(state_, move);
  Refresh(false);
}

void CrossWordDisplay::SelectClue(int32_t number, int32_t direction) {
  // Redraws only if the clue was found and selected. The refresh then updates the lists through
  // SetSelectedIndex, not SelectRowText, which is the route that leads here from a click.
  if (CrossWordSelectClue(state_, number, direction)) Refresh(false);
}

void CrossWordDisplay::OnClockButton(int32_t /*which*/, int32_t kind) {
  // Kind 0 pauses and any other kind resumes. Which clock was clicked does not matter, as the game
  // gets only the command.
  game_->DoCommand(kind == 0 ? CROSSWORD_CMD_PAUSE_TIMER : CROSSWORD_CMD_RESUME_TIMER);
}
