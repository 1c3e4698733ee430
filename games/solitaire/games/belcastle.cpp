/*
 * Plays eight rows down onto four foundations that start with the aces. BeginDeal stacks the aces
 * on the deck, and the deal order sends them to the foundations before going round the rows. The
 * option held in inSuit is used twice: ApplyFoundationRule turns it into the foundations' build
 * rule, and FitsFoundation reads it directly when HasMovesLeft looks for a move.
 */
#include "games/solitaire/games/belcastle.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solbelcastle.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kBelCastleRows[] = {
    {0, 3, TABLEAU, 12, {26, 143, 261, 379}, RIGHT, true, 13, BUILD_DOWN, EMPTY_KING, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 6, O},
    {4, 7, TABLEAU, 473, {26, 143, 261, 379}, RIGHT, true, 13, BUILD_DOWN, EMPTY_KING,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 6, O},
    {8, 11, FOUNDATION, 319, {26, 143, 261, 379}, DOWN, false, 13, BUILD_UP, EMPTY_ACE, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 1, BO},
};
constexpr SolPileTable kBelCastle = {kBelCastleRows, 25, 17};
// clang-format on

}  // namespace

const SolPileClass kBelCastlePiles = {&MakeSolPile<BelCastleHand>, 12, &kBelCastle};

BelCastleHand::BelCastleHand() : SolTableHand(kBelCastle) {}

BelCastle::BelCastle() : SolVariantGame(SOL_BELCASTLE) {}

void BelCastle::ReadOptions() {
  inSuit = GetOption(BC_OPTION_IN_SUIT);
}

void BelCastle::CreateHands() {
  SolVariantGame::CreateHands();
  ApplyFoundationRule();
}

// The pile table gives the foundations BUILD_UP, so this has to run again whenever the piles have
// been made anew.
void BelCastle::ApplyFoundationRule() {
  for (int32_t f = 0; f < BC_FOUNDATIONS; ++f)
    if (SolHand* foundation = Pile(BC_FIRST_FOUNDATION + f))
      foundation->buildRule = inSuit ? BUILD_UP_IN_SUIT : BUILD_UP;
}

void BelCastle::BeginDeal() {
  PutAcesOnTop();
  score = BC_FOUNDATIONS;
}

void BelCastle::PutAcesOnTop() {
  // The aces are gathered first and moved afterwards, since removing one during the search would
  // shift the cards still to be looked at.
  SolCard* aces[4] = {};
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    if (card->GetRank() == SOL_RANK_ACE && card->GetSuit() >= 0 && card->GetSuit() < 4)
      aces[card->GetSuit()] = card;
  }
  for (SolCard* ace : aces) {
    if (!ace) continue;
    deck->Remove(ace);
    deck->Add(ace);
  }
}

int32_t BelCastle::GetFirstDealHand() {
  return BC_FIRST_FOUNDATION + BC_FOUNDATIONS - 1;
}

// Piles 11, 10, 9 and 8 take one ace each, then rows 0 to 7 are dealt round and round: 8 leads to
// 0, and so does 7.
int32_t BelCastle::GetNextDealHand(int32_t hand) {
  if (hand >= BC_FIRST_FOUNDATION) return hand == BC_FIRST_FOUNDATION ? 0 : hand - 1;
  return hand >= BC_ROWS - 1 ? 0 : hand + 1;
}

// The last row is filled last in each round, so once it has its six cards the others have theirs:
// 4 aces and 8 x 6 cards make 52.
bool BelCastle::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(BC_ROWS - 1) && hand->Size() == BC_DEALT_PER_ROW;
}

void BelCastle::EndDeal() {
  StampTime(true);
}

void BelCastle::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetBelCastleLayout(), {}, buffer);
}

void BelCastle::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetBelCastleLayout(), GetBelCastleLimits(), buffer, state)) return;
  ApplyFoundationRule();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void BelCastle::OptionsChanged() {
  Solitaire_Game::OptionsChanged();
  // The deal does not depend on the option; before the first move it changes the rule at once.
  if (NothingToUndo()) ApplyFoundationRule();
}

bool BelCastle::IsWon() {
  return AllCardsHome(BC_FIRST_FOUNDATION, BC_FOUNDATIONS);
}

// An empty foundation fits nothing here, which is enough because the aces are dealt there and
// TAKE_NEVER keeps them there.
bool BelCastle::FitsFoundation(SolCard* card) {
  for (int32_t f = 0; f < BC_FOUNDATIONS; ++f) {
    SolCard* top = Pile(BC_FIRST_FOUNDATION + f)->GetTopCard();
    if (top && top->GetRank() + 1 == card->GetRank() && (!inSuit || SolHand::IsSameSuit(top, card)))
      return true;
  }
  return false;
}

bool BelCastle::HasMovesLeft() {
  for (int32_t i = 0; i < BC_ROWS; ++i) {
    SolCard* top = Pile(i)->GetTopCard();
    if (!top) continue;
    if (FitsFoundation(top)) return true;
    for (int32_t j = 0; j < BC_ROWS; ++j) {
      if (j == i) continue;
      SolHand* other = Pile(j);
      SolCard* onto = other->GetTopCard();
      // A nine goes onto a ten only while that row is below its capacity; an empty row takes just
      // a king.
      if (onto ? other->Size() < BC_ROW_CAPACITY && onto->GetRank() == top->GetRank() + 1
               : top->GetRank() == SOL_RANK_KING)
        return true;
    }
  }
  return false;
}
