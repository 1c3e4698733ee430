// The board: the puzzle's cells, their covers and letters, the caption and Showdown's frame.
#include <algorithm>
#include <cstring>

#include "games/hangman/hangcontrol.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/random.h"
#include "shell/shell.h"

namespace {

// Beach, Western, Winter, Medieval and Showdown.
constexpr int32_t kCoverPictures[HM_NUM_COLUMNS] = {5083, 5072, 5153, 5221, 5157};
constexpr int32_t kLetterPictures[HM_NUM_COLUMNS] = {5082, 5071, 5036, 5180, 5158};
constexpr int32_t kCaptionFonts[HM_NUM_COLUMNS] = {132, 134, 117, 136, 128};
constexpr int32_t kLineY[HM_NUM_COLUMNS] = {430, 420, 392, 25, 229};
constexpr int32_t kLineStep[HM_NUM_COLUMNS] = {24, 24, 36, 25, 37};
// Showdown's caption box (26 high) ends 4 pixels above the board's first row of slots, where a
// four-line puzzle's top tiles stand.
constexpr int32_t kCaptionLift[HM_NUM_COLUMNS] = {4, 0, 0, 0, 30};
constexpr int32_t kCellSpacing[HM_NUM_COLUMNS] = {24, 24, 35, 24, 24};
constexpr int32_t kCaptionDrop[HM_NUM_COLUMNS] = {24, 24, 36, 24, 0};
constexpr int32_t kLetterDx[HM_NUM_COLUMNS] = {-8, -2, 0, 0, 0};
constexpr int32_t kLetterDy[HM_NUM_COLUMNS] = {-5, -5, 0, 0, 0};

constexpr int32_t kFramePicture = 5236;
constexpr int32_t kDoubleBonusPicture = 5235;
constexpr int32_t kCoverPriority = 702;
// The frame is at 699, letters at 700, the double bonus marker at 701 and covers at 702, so the
// marker lies between a letter and its cover.
constexpr int32_t kLetterPriority = 700;
// Ticks a Showdown cover takes per cel as it opens.
constexpr int32_t kCoverOpenSpeed = 8;

// The terminating zero counts as blank, so cells past the puzzle's end are treated just like
// spaces.
bool IsBlank(char c) {
  return c == ' ' || c == 0;
}

// With nobody signed in the speed is 5, which is above RevealLetter's threshold of 2, so covers
// then open at kCoverOpenSpeed.
int32_t ShellSpeed() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameSettings()->speed : 5;
}

}  // namespace

int HangmanCharCode(char c) {
  const int letter = HangmanLetterIndex(c);
  if (letter >= 0) return letter;
  switch (c) {
    case '.':
      return 26;
    case ':':
      return 27;
    case ',':
      return 28;
    case '!':
      return 29;
    case '-':
      return 30;
    case '\'':
      return 31;
    case ' ':
    case '"':
      return 32;
    case '?':
      return 34;
    case ';':
      return 35;
    default:
      return -1;
  }
}

// Column 0's pictures only serve to create the objects; SetText swaps in the right ones. Both
// start hidden, which makes the cell unused.
HangmanBoardPiece::HangmanBoardPiece(gexPlane* plane) {
  cover = plane->AddProp(nullptr, -1, kCoverPictures[0], 0, 0, kCoverPriority);
  letter = plane->AddView(nullptr, -1, kLetterPictures[0], 0, 0, kLetterPriority);
  cover->Hide();
  letter->Hide();
}

// Use is not stored but read from visibility, so hiding both parts takes a cell out of the layout
// and out of every reveal check.
bool HangmanBoardPiece::IsInUse() const {
  return cover->IsShown() || letter->IsShown();
}

// In Showdown a running cycle counts as revealed even while the cover is still at cel 0, so a
// second reveal call does not restart a cover that has just begun to open.
bool HangmanBoardPiece::IsRevealed(bool showdown) const {
  if (!IsInUse()) return false;
  return cover->IsHidden() || (showdown && (cover->GetCel() != 0 || cover->GetCycle()));
}

// In Showdown, passing false only shows both parts; it neither rewinds the cover nor stops its
// cycle. SetText does both itself before calling.
void HangmanBoardPiece::SetRevealed(bool on, bool showdown) {
  if (showdown) {
    cover->Show();
    letter->Show();
    if (on) cover->SetCycle(new gexCycleForwardToEnd());
    return;
  }
  if (on) {
    cover->Hide();
    letter->Show();
  } else {
    cover->Show();
    letter->Hide();
  }
}

void HangmanBoardPiece::MoveTo(int32_t x, int32_t y, int32_t letterDx, int32_t letterDy) {
  cover->MoveTo(x, y);
  letter->MoveTo(x + letterDx, y + letterDy);
}

HangmanBoard::HangmanBoard(HangmanGame& game, gexPlane* plane) : game_(game), plane_(plane) {
  caption_ = plane->AddText(nullptr, -1, "", kCaptionFonts[0], 800, 24, 0, 0, 700,
                            TEXT_ALIGN_MIDDLE | TEXT_ALIGN_CENTER);
  caption_->Hide();
  frame_ = plane->AddView(nullptr, -1, kFramePicture, 0, 0, 699);
  frame_->Hide();
  doubleBonusMarker_ = plane->AddView(nullptr, -1, kDoubleBonusPicture, 0, 0, 701);
  doubleBonusMarker_->Hide();
  for (auto& cell : cells_) cell = std::make_unique<HangmanBoardPiece>(plane);
}

HangmanBoard::~HangmanBoard() = default;

int HangmanBoard::Column() const {
  return InShowdown() ? HM_SHOWDOWN_COLUMN : game_.GetEnvironment();
}

void HangmanBoard::ShowCaption() {
  const uint8_t variation = game_.CurVariation();
  const bool shown = variation == HM_CHALLENGE || variation == HM_SHOW ||
                     (variation == HM_CLASSIC && game_.GetPuzzleType() == HM_CATEGORIES);
  // An empty puzzle hides the caption even in a variation that has one.
  if (!shown || game_.GetPuzzle()[0] == 0) {
    caption_->Hide();
    return;
  }
  const int column = Column();
  caption_->SetFont(kCaptionFonts[column]);
  caption_->SetHeight(InShowdown() ? 26 : 24);
  caption_->MoveTo(0, kLineY[column] - kCaptionLift[column]);
  caption_->SetText(game_.GetCaption().c_str());
  caption_->Show();
}

void HangmanBoard::SetText() {
  ShowCaption();
  const int column = Column();
  if (InShowdown()) {
    frame_->Show();
  } else {
    frame_->Hide();
  }
  doubleBonusMarker_->Hide();
  const char* puzzle = game_.GetPuzzle();
  // The scan stops at HM_NUM_CELLS, so a puzzle that fills the whole board needs no terminator
  // within that range.
  const std::size_t length = strnlen(puzzle, HM_NUM_CELLS);
  for (int i = 0; i < HM_NUM_CELLS; ++i) {
    HangmanBoardPiece& cell = *cells_[i];
    // A cycle left from the previous puzzle would make IsOpening, and in Showdown IsRevealed,
    // report true for the new one.
    cell.cover->SetCycle(nullptr);
    cell.cover->Hide();
    cell.letter->Hide();
    cell.character = i < static_cast<int>(length) ? puzzle[i] : 0;
    if (IsBlank(cell.character)) continue;
    if (cell.cover->GetView() != kCoverPictures[column])
      cell.cover->SetView(kCoverPictures[column]);
    if (cell.letter->GetView() != kLetterPictures[column])
      cell.letter->SetView(kLetterPictures[column]);
    // Showdown must start at cel 0, because IsRevealed takes any other cel as open. Elsewhere the
    // cel is only the cover's look, so it is picked at random.
    cell.cover->SetCel(InShowdown() ? 0 : RandomInt(cell.cover->GetLastCel()));
    cell.letter->SetCel(std::max(0, HangmanCharCode(cell.character)));
    const bool punctuation = HangmanLetterIndex(cell.character) < 0;
    // The punctuation test comes first so that a negative letter index never reaches
    // IsLetterGuessed.
    const bool guessed = !punctuation && game_.IsLetterGuessed(HangmanLetterIndex(cell.character));
    if (InShowdown()) {
      // Punctuation and guessed letters stand open at once.
      cell.SetRevealed(false, true);
      // Jumping straight to the last cel sets no cycle, so these cells count as revealed without
      // IsOpening turning true.
      if (punctuation || guessed) cell.cover->SetCel(cell.cover->GetLastCel());
    } else {
      cell.SetRevealed(punctuation || guessed, false);
    }
  }
  // This has to come last: Layout reads which cells are in use and how wide their covers are.
  Layout();
}

void HangmanBoard::Layout() {
  const int column = Column();
  const int32_t spacing = kCellSpacing[column];
  const uint8_t variation = game_.CurVariation();
  const bool captionUsed = variation == HM_CHALLENGE ||
                           (variation == HM_CLASSIC && game_.GetPuzzleType() == HM_CATEGORIES);
  // In column 0 the caption box runs from 426 to 450, and the drop of 24 puts the first row at
  // 454, just below it. Showdown needs no drop, as its caption is lifted above the rows.
  const int32_t drop = captionUsed ? kCaptionDrop[column] : 0;
  int linesUsed = 0;
  for (int line = 0; line < HM_NUM_LINES_IN_PUZZLE; ++line)
    for (int col = 0; col < HM_NUM_LETTERS_PER_LINE; ++col)
      if (cells_[line * HM_NUM_LETTERS_PER_LINE + col]->IsInUse()) {
        // This is the last used line plus one, so empty lines above it count too.
        linesUsed = line + 1;
        break;
      }
  for (int line = 0; line < HM_NUM_LINES_IN_PUZZLE; ++line) {
    int last = -1, first = -1;
    for (int col = 0; col < HM_NUM_LETTERS_PER_LINE; ++col) {
      if (!cells_[line * HM_NUM_LETTERS_PER_LINE + col]->IsInUse()) continue;
      if (first < 0) first = col;
      last = col;
    }
    if (last < 0) continue;
    // The width runs from column 0, not from the first used cell, so leading blanks keep their
    // indent. With last = 9, spacing 24 and a cover 24 wide it is 240, and column 0 lands at x
    // 280.
    const int32_t width =
        last * spacing + cells_[line * HM_NUM_LETTERS_PER_LINE + last]->cover->GetWidth();
    const int count = last - first + 1;
    for (int col = 0; col < HM_NUM_LETTERS_PER_LINE; ++col) {
      int32_t x = 400 - width / 2 + col * spacing;
      int32_t y = kLineY[column] + line * kLineStep[column] + drop;
      // The two shifts differ by 12, half the cell spacing, which cancels the half-cell move that
      // centring gives a row one cell longer. With 24-wide covers and no leading blanks, rows of
      // 10 and 11 cells both start at 269, and 12 cells at 245.
      if (InShowdown()) {
        // Showdown's cells sit on the frame's grid of squares.
        x += count % 2 == 0 ? -11 : 1;
        // A puzzle ending on the first or second line moves down by one full Showdown row.
        if (linesUsed < 3) y += 37;
      }
      cells_[line * HM_NUM_LETTERS_PER_LINE + col]->MoveTo(x, y, kLetterDx[column],
                                                           kLetterDy[column]);
    }
  }
}

void HangmanBoard::RevealLetter(bool withBonus) {
  const int32_t speed = ShellSpeed() > 2 ? kCoverOpenSpeed : 0;
  for (int i = 0; i < HM_NUM_CELLS; ++i) {
    HangmanBoardPiece& cell = *cells_[i];
    const int letter = HangmanLetterIndex(cell.character);
    if (letter < 0 || !cell.IsInUse() || cell.IsRevealed(InShowdown()) ||
        !game_.IsLetterGuessed(letter))
      continue;
    if (!InShowdown()) {
      cell.SetRevealed(true, false);
      continue;
    }
    // Cells already open were skipped above, so the marker appears only when its own cell opens in
    // this pass.
    if (withBonus && i == game_.GetState().doubleBonusCell && game_.GetDoubleBonusPoints() > 0) {
      doubleBonusMarker_->MoveTo(cell.letter->GetOriginX(), cell.letter->GetOriginY());
      doubleBonusMarker_->Show();
    }
    cell.cover->SetCycleSpeed(speed);
    cell.SetRevealed(true, true);
  }
}

// Guesses are ignored here, and no cycle speed is set, unlike in RevealLetter.
void HangmanBoard::RevealAll() {
  for (int i = 0; i < HM_NUM_CELLS; ++i) {
    HangmanBoardPiece& cell = *cells_[i];
    if (!cell.IsInUse() || cell.IsRevealed(InShowdown())) continue;
    cell.SetRevealed(true, InShowdown());
  }
}

// In Showdown this turns true as soon as the last cover starts to open; IsOpening tells whether
// the animation is still running. A board with no cells in use counts as fully revealed.
bool HangmanBoard::IsFullyRevealed() const {
  for (const auto& cell : cells_)
    if (cell->IsInUse() && !cell->IsRevealed(InShowdown())) return false;
  return true;
}

bool HangmanBoard::IsOpening() const {
  for (const auto& cell : cells_)
    if (cell->cover->GetCycle()) return true;
  return false;
}

// SetText hides the marker, so this puts it back when the bonus cell's letter has already been
// guessed.
void HangmanBoard::PlaceDoubleBonusMarker() {
  if (!InShowdown()) return;
  const int index = game_.GetState().doubleBonusCell;
  if (index >= HM_NUM_CELLS) return;
  HangmanBoardPiece& cell = *cells_[index];
  const int letter = HangmanLetterIndex(cell.character);
  if (!cell.IsInUse() || letter < 0 || !game_.IsLetterGuessed(letter)) return;
  doubleBonusMarker_->MoveTo(cell.letter->GetOriginX(), cell.letter->GetOriginY());
  doubleBonusMarker_->Show();
}
