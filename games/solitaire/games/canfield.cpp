/*
 * Plays a patience with four columns, a flip pile, a reserve and four foundations that all start
 * from the rank of the first card dealt to them. That base rank is set at the end of a deal and
 * again on restore, since empty foundations depend on it. Cards leaving a pile trigger the refill
 * from the reserve, and OnUndoCard ties that refill to the undo of the move. The reset button and
 * redealCount follow the stock through OnStockEmpty, OnStockReset and Undo, which have to agree
 * with each other.
 */
#include "games/solitaire/games/canfield.h"

#include <algorithm>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/canfieldsearch.h"
#include "games/solitaire/model/games/solcanfield.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kCanfieldRows[] = {
    {0, 3, TABLEAU, {268, 362, 459, 556}, 120, DOWN, true, 15, BUILD_DOWN_OTHER_COLOR, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_RUNS, true, 0, 1, O},
    {4, 4, FLIP, 86, 269, DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true,
     0, 0, BO},
    {5, 5, RESERVE, 87, 129, DOWN, false, 13, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 9, 1, B},
    {6, 9, FOUNDATION, {268, 362, 459, 556}, 4, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_RANK,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, {1, 0, 0, 0}, BO},
};
constexpr SolPileTable kCanfield = {kCanfieldRows, 17, 20, 2};
// clang-format on

}  // namespace

const SolPileClass kCanfieldPiles = {&MakeSolPile<CanfieldHand>, 10, &kCanfield};

CanfieldHand::CanfieldHand() : SolTableHand(kCanfield) {}

bool CanfieldHand::CanAccept(SolCard* card) {
  return ReserveGameAccepts(this, card);
}

// The cards must be gone before the refill is tried, because only then does an emptied column show
// as empty.
void CanfieldHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  RefillFromReserve(this, RESERVE);
}

namespace {

// The reset button lies left of and below the stock.
constexpr int32_t kResetButtonDx = -20;
constexpr int32_t kResetButtonDy = 40;
// The new-game and undo buttons stand above the reserve.
constexpr int32_t kButtonsX = 80;
constexpr int32_t kButtonsY = 105;
// A column seen from another never holds more than its capacity and a run moved onto it; the
// search for a run to move stops before that.
constexpr int32_t kMostColumnCards = 25;

}  // namespace

Canfield::Canfield() : SolVariantGame(SOL_CANFIELD) {}

Canfield::~Canfield() {
  delete resetButton;
}

bool Canfield::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(GetCanfieldLayout(), GetCanfieldLimits(), state, size, read) ==
         SolBlockFault::kNone;
}

SolitaireSearchState* Canfield::CreateSearchState() {
  // The search's own shuffles start from the program's generator, so deals differ run to run.
  const uint64_t seed = uint64_t(RandomInt(0x7FFFFFFF)) << 31 | uint64_t(RandomInt(0x7FFFFFFF));
  // The reserve size and the build option are read from the game at each call, so the game must
  // outlive the search's use of this lambda.
  return new CanfieldSearchState(seed, [this] {
    return CanfieldSearchRules{GetCanfieldReserveSize(thirteen), fullBuilds};
  });
}

int32_t Canfield::GetSearchDifficulty() {
  return thirteen ? 1 : 0;
}

void Canfield::ReadOptions() {
  thirteen = GetOption(CANF_OPTION_THIRTEEN);
  fullBuilds = GetOption(CANF_OPTION_FULL_BUILDS);
  winningHand = GetOption(CANF_OPTION_WINNING_HAND);
  drawCount = 3;
  // The reserve and the stock share one deck, so this size and the reserve size used in EndDeal
  // must both come from the same flag.
  stockSize = GetCanfieldStockSize(thirteen);
}

void Canfield::ApplyMoveRule() {
  for (int32_t i = 0; i < CANF_COLUMNS; ++i)
    if (SolHand* column = Pile(i)) column->moveRule = fullBuilds ? MOVE_WHOLE_RUNS : MOVE_RUNS;
}

void Canfield::CreateHands() {
  SolVariantGame::CreateHands();
  ApplyMoveRule();
  // The button is made once and kept when the piles are created again; a second one would leak the
  // first, as the destructor deletes only the current pointer.
  if (!resetButton) {
    resetButton = new StockResetButton();
    resetButton->SetView(CANF_RESET_BUTTON_PICTURE);
    const int32_t x = stock ? stock->GetPositionX() : 0;
    const int32_t y = stock ? stock->GetPositionY() : 0;
    resetButton->InitAt(x + kResetButtonDx, y + kResetButtonDy, 1, -1);
  }
  // A new table starts without the button, even if the previous one left it showing.
  resetButton->Hide();
}

void Canfield::PlaceButtons() {
  if (newGameButton) newGameButton->MoveTo(kButtonsX, kButtonsY);
  if (undoButton) undoButton->MoveTo(kButtonsX, kButtonsY);
}

SolHand* Canfield::GetStockTargetHand() {
  return Pile(CANF_FLIP);
}

// The order is 0, 1, 2, 3 and then the first foundation, passing over the flip pile and the
// reserve.
int32_t Canfield::GetNextDealHand(int32_t hand) {
  return hand == CANF_COLUMNS - 1 ? CANF_FIRST_FOUNDATION : hand + 1;
}

// The first card to reach a foundation ends the deal, which is the fifth card; the reserve is
// filled afterwards in EndDeal.
bool Canfield::IsDealComplete(SolHand* hand) {
  return hand && hand->kind == PILE_FOUNDATION;
}

void Canfield::EndDeal() {
  DealReserve(Pile(CANF_RESERVE), GetCanfieldReserveSize(thirteen));
  // The card dealt to the first foundation already counts as home.
  score = 1;
  // This card's rank becomes the starting rank of all four foundations, so it has to be read after
  // the deal has placed it.
  if (SolCard* first = Pile(CANF_FIRST_FOUNDATION)->GetTopCard())
    SetFoundationBaseRank(first->GetRank(), CANF_FIRST_FOUNDATION, CANF_FOUNDATIONS);
  if (stock) stock->Refresh();
  redealCount = 0;
  StampTime(true);
}

int32_t Canfield::GetBaseRank() {
  return GetFoundationBaseRank(CANF_FIRST_FOUNDATION, CANF_FOUNDATIONS);
}

// With no cards on the flip pile there is nothing to turn back into a stock, so the button stays
// hidden.
void Canfield::OnStockEmpty() {
  if (resetButton && Pile(CANF_FLIP)->Size() > 0) resetButton->Show();
}

void Canfield::OnStockReset() {
  if (resetButton) resetButton->Hide();
  // A reset that happens during an undo is not a new redeal; Undo corrects the count itself.
  if (!undoing) redealCount++;
}

void Canfield::Undo() {
  // This has to be asked before the base call, which takes back the very move the question is
  // about.
  const bool undoesReset = UndoTurnsWasteBack(CANF_FLIP);
  Solitaire_Game::Undo();
  if (undoesReset && redealCount > 0) {
    redealCount--;
    // Taking back a reset leaves the stock empty again with its cards on the flip pile, so the
    // button must return.
    if (stock && stock->GetCount() == 0) OnStockEmpty();
  }
}

void Canfield::OnUndoCard(SolCard* card) {
  ChainUndoOfRefill(card, CANF_RESERVE);
}

void Canfield::SaveGame(uint8_t* buffer) {
  // The order matters: RestoreGame reads the base rank from counter 0 and the redeals from counter
  // 1. A redeal count above the maximum is saved as the maximum, and a restored game carries on
  // from that lower number.
  SaveVariantBlock(GetCanfieldLayout(),
                   {GetBaseRank(), std::clamp(redealCount, 0, CANF_MOST_SAVED_REDEALS)}, buffer);
}

void Canfield::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(GetCanfieldLayout(), GetCanfieldLimits(), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  RestoreVariantTable(buffer, state);
  SetFoundationBaseRank(state.counters[0], CANF_FIRST_FOUNDATION, CANF_FOUNDATIONS);
  redealCount = state.counters[1];
  if (resetButton) {
    // The button's state is not saved but derived from the piles, by the same condition that makes
    // OnStockEmpty show it.
    if (stock && stock->GetCount() == 0 && Pile(CANF_FLIP)->Size() > 0) {
      resetButton->Show();
    } else {
      resetButton->Hide();
    }
  }
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Canfield::OptionsChanged() {
  const bool hadThirteen = thirteen, hadFullBuilds = fullBuilds, hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (!untouchedGame) return;
  // These two options change which cards lie where, so they need a new deal. fullBuilds only
  // changes how runs may be lifted and can be applied to the cards as they lie.
  if (thirteen != hadThirteen || winningHand != hadWinningHand) {
    StartNewDeal();
  } else if (fullBuilds != hadFullBuilds) {
    ApplyMoveRule();
  }
}

bool Canfield::IsWon() {
  return AllCardsHome(CANF_FIRST_FOUNDATION, CANF_FOUNDATIONS);
}

bool Canfield::FitsFoundation(SolCard* card) {
  return FitsAFoundationPile(card, CANF_FIRST_FOUNDATION, CANF_FOUNDATIONS);
}

bool Canfield::IsUsefulMove(SolCard* card, int32_t from, int32_t index) {
  if (!card) return false;
  // Taking the bottom card empties the column. Answering this first also keeps a column of one
  // card away from the assertion below.
  if (index == 0) return true;
  SolHand* column = Pile(from);
  if (column->Size() <= 1 || index < 0) {
    ReportAssertion(index < 0 ? "index > 0" : "solGame->GetHand(handFrom)->Size() > 1", __FILE__,
                    __LINE__);
    return false;
  }
  SolCard* below = column->GetCard(index - 1);
  return below && (!below->IsFaceUp() || FitsFoundation(below));
}

// Column i is the target and column j the source. Only moves that IsUsefulMove approves count, so
// shifting a run back and forth between two columns does not keep a lost game alive.
bool Canfield::HasColumnMove() {
  for (int32_t i = 0; i < CANF_COLUMNS; ++i) {
    SolHand* column = Pile(i);
    SolCard* top = column->GetTopCard();
    if (!top) continue;
    for (int32_t j = 0; j < CANF_COLUMNS; ++j) {
      SolHand* other = Pile(j);
      // Column i holds a card at this point, so an empty column always has something that could
      // move into it.
      if (other->Size() == 0) return true;
      if (j == i) continue;
      const int32_t otherSize = other->Size();
      // Here k is the number of cards lying on the candidate, so k + 1 cards would move. A target
      // of 20 cards allows k up to 4, which makes 25.
      for (int32_t k = 0; k < otherSize && column->Size() + k < kMostColumnCards; ++k) {
        SolCard* card = other->GetCard(otherSize - 1 - k);
        // A top card needs no run check; a deeper one must be able to lift together with
        // everything on it.
        if (column->FitsBuildRule(top, card) && (k == 0 || other->CanLiftRun(card)) &&
            IsUsefulMove(card, j, otherSize - 1 - k))
          return true;
      }
    }
  }
  return false;
}

bool Canfield::HasMovesLeft() {
  SolHand* flip = Pile(CANF_FLIP);
  // Stock cards count only if one of them is playable, whereas two or more flip cards count
  // without being looked at.
  if ((stock && stock->GetCount() > 0 && StockHasPlayableCard()) || flip->Size() > 1) return true;
  for (int32_t i = 0; i < CANF_COLUMNS; ++i)
    if (FitsFoundation(Pile(i)->GetTopCard())) return true;
  if (HasColumnMove()) return true;
  if (FitsFoundation(Pile(CANF_RESERVE)->GetTopCard())) return true;
  SolCard* flipTop = flip->GetTopCard();
  if (FitsFoundation(flipTop)) return true;
  // An empty flip pile ends this loop at once. Otherwise an empty column, or one whose top card
  // the flip card builds on, is enough.
  for (int32_t i = 0; flipTop && i < CANF_COLUMNS; ++i) {
    SolHand* column = Pile(i);
    SolCard* top = column->GetTopCard();
    if (!top || column->FitsBuildRule(top, flipTop)) return true;
  }
  return false;
}
