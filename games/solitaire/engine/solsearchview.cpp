/*
 * Shows a solitaire playout on screen and lets the user step through it. The buttons call Next,
 * All or Undo on the display, which changes the playout state and then redraws every pile from it.
 * Each place in the layout has its own stack display, holding card views that are reused from one
 * drawing to the next. A finished playout is counted, announced and followed at once by a new one,
 * so the totals run on across deals.
 */
#include "games/solitaire/engine/solsearchview.h"

#include <cstdio>

#include "games/cards/card.h"
#include "games/cards/carddisplay.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/messagebox.h"
#include "shell/util.h"

namespace {

// The table's plain text font, and the seat buttons' label fonts (normal, lit, disabled) that go
// with their picture.
constexpr int32_t kTextFont = 73;
constexpr int32_t kTextPriority = 1000;
constexpr int32_t kGrey = 128;
constexpr int32_t kCountOffsetY = 30;
// A hand runs downwards in steps of 20 and a row runs to the right in steps of 62.
constexpr int32_t kHandStep = 20;
constexpr int32_t kRowStep = 62;
constexpr int32_t kButtonY = 440;
constexpr int32_t kLabelFont = 72, kLabelLitFont = 75, kLabelDisabledFont = 74;
// Pile kinds the layout tells apart.
constexpr int32_t kStock = 0, kWaste = 2, kHand = 3, kPyramid = 6, kRow = 7;

// The text starts empty and belongs to the caller, which deletes it in its destructor.
gexText* MakeText(int32_t width, int32_t alignment, int32_t id) {
  auto* text = new gexText();
  text->Setup("", kTextFont, width, 16, 0, 0, kTextPriority, alignment, id);
  text->SetBackColor(kGrey, kGrey, kGrey);
  return text;
}

// Where entry i of the pyramid lies: row r starts at entry r(r + 1)/2; entries past the last row's
// end go on along it.
void PyramidPlace(int32_t entry, int32_t* x, int32_t* y) {
  // Entry 4 passes rows 0 and 1, because 1 and 3 are not above 4, and stops at row 2. Its column
  // is 4 - 3 = 1, so x is PYRAMID_X - 2 steps + 2 steps, the middle. The row stops at 6, which
  // starts at entry 21, so entry 28 becomes column 7 there.
  int32_t row = 0;
  while (row < 6 && (row + 1) * (row + 2) / 2 <= entry) ++row;
  const int32_t column = entry - row * (row + 1) / 2;
  *x = SolStackDisplay::PYRAMID_X - SolStackDisplay::PYRAMID_STEP * row +
       2 * SolStackDisplay::PYRAMID_STEP * column;
  *y = SolStackDisplay::PYRAMID_Y + SolStackDisplay::PYRAMID_STEP * row;
}

CardCode ToCardCode(SearchCard card) {
  return MakeCardCode(solsearch::GetRank(card), solsearch::GetSuit(card));
}

}  // namespace

// The views are made once and hidden, so Draw only has to move, fill and show them.
SolStackDisplay::SolStackDisplay() {
  for (CardDisplay*& view : cardViews_) {
    view = new CardDisplay(0, nullptr);
    view->SetCardCode(CARD_EMPTY);
    view->Hide();
  }
  outlineView_ = new gexView();
  outlineView_->InitWithView(OUTLINE_PICTURE, 0, 0, 0, OUTLINE_ID);
  outlineView_->Hide();
  countText_ = MakeText(30, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE, COUNT_TEXT_ID);
  countText_->Hide();
}

SolStackDisplay::~SolStackDisplay() {
  for (CardDisplay* view : cardViews_) delete view;
  delete outlineView_;
  delete countText_;
}

void SolStackDisplay::Draw(const SolStack& stack, int32_t x, int32_t y) {
  // The outline stands OUTLINE_MARGIN out from the card on every side, as under the tables' piles.
  outlineView_->MoveTo(x - OUTLINE_MARGIN, y - OUTLINE_MARGIN);
  outlineView_->Show();
  // Hidden first because only the stock and waste show a count, and this display may be given
  // another kind of pile next time.
  countText_->Hide();
  int32_t dx = 0, dy = 0;
  if (stack.kind == kStock || stack.kind == kWaste) {
    countText_->MoveTo(x, y + kCountOffsetY);
    countText_->SetNumber(stack.Size());
    countText_->Show();
  } else if (stack.kind == kHand) {
    dy = kHandStep;
  } else if (stack.kind == kRow) {
    dx = kRowStep;
  }
  // Goes through the full capacity rather than the pile's size, so that views used by a larger
  // pile last time are hidden again.
  for (int32_t i = 0; i < SOL_STACK_CAPACITY; ++i) {
    CardDisplay* view = cardViews_[i];
    const SearchCard card = stack.At(i);
    // Code 0 marks an empty entry. Skipping it also skips the step below, so in a hand or row the
    // next card takes the place it would have had.
    if (card == 0) {
      view->SetCardCode(CARD_EMPTY);
      view->Hide();
      continue;
    }
    view->SetCardCode(stack.IsFaceUp(i) ? ToCardCode(card) : CARD_NONE);
    // In a pyramid the entry's index alone decides the place, replacing x and y each time; dx and
    // dy are 0 for this kind.
    if (stack.kind == kPyramid) PyramidPlace(i, &x, &y);
    view->MoveTo(x, y);
    // Priorities rise with the index, so each card ranks above the one before it in the pile.
    view->SetPriority(i + 1);
    view->Show();
    x += dx;
    y += dy;
  }
}

void SolSearchButton::Click() {
  switch (command_) {
    case NEXT:
      display_->Next();
      break;
    case ALL:
      display_->All();
      break;
    case UNDO:
      display_->Undo();
      break;
  }
}

SolSearchDisplay::SolSearchDisplay(const SolSearchLayout& layout,
                                   std::unique_ptr<SolPlayoutSearch> state)
    : layout_(layout), state_(std::move(state)) {
  // Draw pairs stacks_[i] with layout_.places[i], so the two must stay equal in length and order.
  for (std::size_t i = 0; i < layout_.places.size(); ++i)
    stacks_.push_back(std::make_unique<SolStackDisplay>());
  statusText_ = MakeText(300, TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE, layout_.statusTextId);
}

SolSearchDisplay::~SolSearchDisplay() {
  delete statusText_;
  while (!stacks_.empty()) stacks_.pop_back();
}

// The playout has to be set up before the first drawing, which reads its piles.
void SolSearchDisplay::Start() {
  state_->StartPlayout();
  Draw();
}

void SolSearchDisplay::Draw() {
  SolStack pile;
  for (std::size_t i = 0; i < layout_.places.size(); ++i) {
    const SolSearchPlace& place = layout_.places[i];
    state_->ReadPile(place.pile, &pile);
    stacks_[i]->Draw(pile, place.x, place.y);
  }
  const int32_t ended = wins_ + losses_;
  // Before any playout has ended the share is 0.0, which avoids dividing by zero. With 3 wins and
  // 1 other, it is 75.0.
  const double percent = ended > 0 ? 100.0 * wins_ / ended : 0.0;
  char line[160];
  // A try the greedy playout did not win is no proven loss: its deal may well be winnable.
  std::snprintf(line, sizeof line, "Moves: %d     Wins: %d (%.1f%%)     Not won %d",
                state_->NumMoves(), wins_, percent, losses_);
  statusText_->SetText(line);
  statusText_->Show();
}

void SolSearchDisplay::OnGameOver() {
  const bool won = state_->IsWon();
  if (won) {
    ++wins_;
  } else {
    ++losses_;
  }
  // Drawn before the message so that the final position and the new totals are on screen while it
  // is open. The next playout starts only after the message box returns.
  Draw();
  ShellMessageBox(won ? "Winner!" : "Sorry, the game is over.", "Game Over", kMbOk);
  state_->StartPlayout();
  Draw();
}

void SolSearchDisplay::Next() {
  // Reaching SEARCH_MOVE_CAP ends a playout just as a finished game does, and it counts as a win
  // only if IsWon says so.
  if (state_->IsOver() || state_->NumMoves() >= SEARCH_MOVE_CAP) {
    OnGameOver();
    return;
  }
  SearchMove move;
  // Saved before the move is applied, so that Undo comes back to the position the user saw before
  // pressing Next.
  snapshots_.Save(*state_);
  if (!state_->ChooseMove(&move)) {
    OnGameOver();
    return;
  }
  state_->ApplyMove(move);
  Draw();
}

// Plays every remaining move without drawing in between. It saves no snapshots, so Undo cannot
// step back through these moves one by one. The tests run in this order so that a move is chosen
// only while the game is open and under the cap.
void SolSearchDisplay::All() {
  SearchMove move;
  while (!state_->IsOver() && state_->NumMoves() < SEARCH_MOVE_CAP && state_->ChooseMove(&move))
    state_->ApplyMove(move);
  Draw();
  OnGameOver();
}

// With nothing left to restore the user is told so; the redraw follows in either case. The win and
// loss totals are not part of the playout state, so an undo leaves them as they are.
void SolSearchDisplay::Undo() {
  if (!snapshots_.Restore(state_.get()))
    ShellMessageBox("No more undos avaialable.", "SolSearch", kMbOk);
  Draw();
}

// Each button keeps a pointer to this display and calls it when clicked, so the display must exist
// for as long as the buttons can be used.
void SolSearchDisplay::AddButtons() {
  struct Row {
    const char* label;
    int32_t x, id;
    SolSearchButton::Command command;
  };
  constexpr Row kButtons[] = {{"Undo", 300, 3, SolSearchButton::UNDO},
                              {"Next", 400, 1, SolSearchButton::NEXT},
                              {"All", 500, 1, SolSearchButton::ALL}};
  for (const Row& row : kButtons)
    GEXshell->pMainPlane->AddButton(new SolSearchButton(this, row.command), row.id,
                                    SolSearchButton::PICTURE, row.x, kButtonY, 1, row.label,
                                    kLabelFont, kLabelLitFont, kLabelDisabledFont);
}
