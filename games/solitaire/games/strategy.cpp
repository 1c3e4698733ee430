/*
 * Plays Strategy in two phases, kept apart by the rule in StrategyHand::CanAccept. The deal lifts
 * the aces to the top of the deck, lays them on the foundations and then turns the first stock
 * card. While the stock or the flip pile still holds a card, the columns only take cards from
 * elsewhere than another column; after that, cards can go home. Removing a card also triggers the
 * refill of the flip pile, which keeps the first phase going.
 */
#include "games/solitaire/games/strategy.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solstrategy.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The columns lie 20 px left of x 78 to 648, so that the last ends left of the player's portrait.
constexpr SolPileRow kStrategyRows[] = {
    {0, 7, PILE_TABLEAU, {58, 139, 221, 302, 384, 465, 547, 628}, 10, SOL_FAN_DOWN, true, 13,
     BUILD_ANY, EMPTY_ANY, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, true, 0, 0, SOL_VIEW_OUTLINE},
    {8, 8, PILE_FLIP, 365, 395, SOL_FAN_DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {9, 12, PILE_FOUNDATION, {92, 182, 474, 566}, 393, SOL_FAN_DOWN, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 1, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kStrategy = {kStrategyRows};
// clang-format on

}  // namespace

// The 13 covers piles 0 to 12 of kStrategyRows: eight columns, the flip pile and four foundations.
const SolPileClass kStrategyPiles = {&MakeSolPile<StrategyHand>, 13, &kStrategy};

StrategyHand::StrategyHand() : SolTableHand(kStrategy) {}

bool StrategyHand::CanAccept(SolCard* card) {
  // A card from the flip pile to a column is not held back, but a move to a foundation or from one
  // column to another is, until both the stock and the flip pile are empty.
  const bool waitsForAllCards =
      kind == PILE_FOUNDATION || (kind == PILE_TABLEAU && ComesFrom(card, PILE_TABLEAU));
  if (waitsForAllCards) {
    const SolHand* flip = GamePile(FLIP);
    if (StockHasCards() || (flip && flip->Size() > 0)) return false;
  }
  return SolHand::CanAccept(card);
}

void StrategyHand::RemoveCards(SolCard* card) {
  // The card has to leave first, so that the refill sees the pile as it is without it.
  SolHand::RemoveCards(card);
  RefillFlipPileFromStock(this);
}

namespace {

constexpr int32_t kButtonsX = 80;
constexpr int32_t kButtonsY = 130;

}  // namespace

Strategy::Strategy() : SolVariantGame(SOL_STRATEGY) {}

void Strategy::ReadOptions() {
  sixColumns = GetOption(ST_OPTION_SIX_COLUMNS);
  drawCount = 1;
  stockSize = ST_STOCK_SIZE;
}

void Strategy::PlaceButtons() {
  if (newGameButton) newGameButton->MoveTo(kButtonsX, kButtonsY);
  if (undoButton) undoButton->MoveTo(kButtonsX, kButtonsY);
}

void Strategy::CreateHands() {
  SolVariantGame::CreateHands();
  ApplyColumns();
}

void Strategy::ApplyColumns() {
  for (int32_t i = ST_SIX_COLUMNS; i < ST_COLUMNS; ++i) {
    SolHand* column = Pile(i);
    // With the option on, these columns refuse a card while empty, and since they start empty they
    // stay out of play.
    column->emptyRule = sixColumns ? EMPTY_NOTHING : EMPTY_ANY;
    if (column->outline) column->outline->SetVisible(!sixColumns);
  }
}

SolHand* Strategy::GetStockTargetHand() {
  return Pile(ST_FLIP);
}

void Strategy::BeginDeal() {
  PutAcesOnTop();
  // Each ace the deal lays on a foundation counts as one point from the start.
  score = ST_FOUNDATIONS;
}

void Strategy::PutAcesOnTop() {
  SolCard* aces[4] = {};
  // The scan only notes the aces. Moving them during it would shift the deck's indexes and could
  // make the loop pass over a card.
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    if (card->GetRank() == SOL_RANK_ACE && card->GetSuit() >= 0 && card->GetSuit() < 4)
      aces[card->GetSuit()] = card;
  }
  // The last card added lies on top, so counting down from suit 3 leaves the ace of suit 0
  // uppermost.
  for (int32_t suit = 3; suit >= 0; --suit) {
    if (!aces[suit]) continue;
    deck->Remove(aces[suit]);
    deck->Add(aces[suit]);
  }
}

int32_t Strategy::GetFirstDealHand() {
  return ST_FIRST_FOUNDATION;
}

bool Strategy::IsDealComplete(SolHand* hand) {
  // The deal is over when the last foundation, pile 12, gets its card.
  return hand && hand == Pile(ST_FIRST_FOUNDATION + ST_FOUNDATIONS - 1) && hand->Size() > 0;
}

void Strategy::EndDeal() {
  if (stock) {
    // The first card turned belongs to the deal: it counts no move.
    dealing = true;
    stock->DealCards();
    SolHand* flip = Pile(ST_FLIP);
    if (SolCard* card = flip->GetTopCard()) {
      card->MoveTo(flip->nextX, flip->nextY);
      card->ShowFace();
    }
    stock->Refresh();
    dealing = false;
  }
  StampTime(true);
}

void Strategy::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetStrategyLayout(), {}, buffer);
}

void Strategy::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  // On failure the columns, the clock and the room are left alone here.
  if (!RestoreSavedTable(GetStrategyLayout(), GetStrategyLimits(), buffer, state)) return;
  // The outlines and empty rules depend on sixColumns, which ReadOptions has just set.
  ApplyColumns();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Strategy::OptionsChanged() {
  // Remembered before the base call to tell a real change from none; only an untouched game is
  // dealt again, since the option alters which columns are open.
  const bool hadSixColumns = sixColumns;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && sixColumns != hadSixColumns) StartNewDeal();
}

bool Strategy::IsWon() {
  return AllCardsHome(ST_FIRST_FOUNDATION, ST_FOUNDATIONS);
}

bool Strategy::HasMovesLeft() {
  // Any card left in the stock counts as a move, so the foundations are searched only when it is
  // empty.
  if (stock && stock->GetCount() > 0) return true;
  for (int32_t f = 0; f < ST_FOUNDATIONS; ++f) {
    SolCard* home = Pile(ST_FIRST_FOUNDATION + f)->GetTopCard();
    if (!home) {
      // The deal puts an ace on every foundation and none ever leaves.
      ReportAssertion("false", "solgames", __LINE__);
      continue;
    }
    // The range takes in the flip pile as well as the columns. With a 5 on a foundation, only the
    // 6 of that suit on top of one of these piles counts.
    for (int32_t p = 0; p <= ST_FLIP; ++p) {
      SolCard* top = Pile(p)->GetTopCard();
      if (top && SolHand::IsSameSuit(home, top) && top->GetRank() == home->GetRank() + 1)
        return true;
    }
  }
  return false;
}
