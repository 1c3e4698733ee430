/*
 * Deals a whole deck into thirteen columns, sinks the visible kings and then leaves play to the
 * rules in the pile table. BakersHand adds only that table to the shared hand class. During the
 * deal, BakersDozen counts face-down cards per column, circles the columns until the last one is
 * full, and in EndDeal reorders each column before play starts. The twoFaceDown option shapes the
 * deal itself, so changing it means dealing again.
 */
#include "games/solitaire/games/bakersdozen.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solbakersdozen.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The foundations stand down the right edge below the player's portrait, not from its top.
constexpr SolPileRow kBakersRows[] = {
    {0, 6, TABLEAU, {73, 153, 234, 313, 394, 473, 554}, 3, DOWN, true, 11, BUILD_DOWN,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 1, 3, NONE},
    {7, 12, TABLEAU, {97, 176, 257, 337, 417, 497}, 293, DOWN, true, 11, BUILD_DOWN, EMPTY_NOTHING,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 1, 3, NONE},
    {13, 16, FOUNDATION, 672, SOL_RIGHT_FOUNDATION_YS, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
};
constexpr SolPileTable kBakers = {kBakersRows};
// clang-format on

}  // namespace

// Piles 0 to 12 are the columns and 13 to 16 the foundations, hence 17.
const SolPileClass kBakersPiles = {&MakeSolPile<BakersHand>, 17, &kBakers};

BakersHand::BakersHand() : SolTableHand(kBakers) {}

namespace {

// The columns fan 17 pixels a card.
constexpr int32_t kColumnStep = 17;

}  // namespace

BakersDozen::BakersDozen() : SolVariantGame(SOL_BAKERSDOZEN) {}

void BakersDozen::ReadOptions() {
  twoFaceDown = GetOption(BD_OPTION_TWO_FACE_DOWN);
}

bool BakersDozen::DealFaceUp(SolHand* hand, SolCard* /*card*/) {
  if (!hand) return true;
  // The table's quota is 1, so a column gets one face-down card, or two with the option. They are
  // dealt first and lie at the bottom, and faceDownDealt counts them for each column.
  const int32_t faceDown = hand->faceDownQuota + (twoFaceDown ? 1 : 0);
  if (hand->faceDownDealt >= faceDown) return true;
  hand->faceDownDealt++;
  return false;
}

int32_t BakersDozen::GetNextDealHand(int32_t hand) {
  return hand >= BD_COLUMNS - 1 ? 0 : hand + 1;
}

bool BakersDozen::IsDealComplete(SolHand* hand) {
  // The last column is reached once per round, so its size has to be checked as well.
  return hand && hand == Pile(BD_COLUMNS - 1) && hand->Size() == BD_DEALT_PER_COLUMN;
}

void BakersDozen::EndDeal() {
  SendKingsDown();
  StampTime(true);
}

void BakersDozen::SendKingsDown() {
  for (int32_t i = 0; i < BD_COLUMNS; ++i) {
    SolHand* column = Pile(i);
    for (int32_t k = 0; k < column->Size(); ++k) {
      SolCard* card = column->GetCard(k);
      // A face-down king stays where it is; moving it would reveal where it lies.
      if (!card->IsFaceUp() || card->GetRank() != SOL_RANK_KING) continue;
      column->Remove(card);
      // Moving card k to the bottom shifts the cards below it up by one, so index k then holds a
      // card already examined and none is skipped. From five, king 1, nine, king 2, the column
      // becomes king 2, king 1, five, nine.
      column->AddToFront(card);
    }
    // Both the priority and the height follow the new index, so the cards overlap in their new
    // order; the card at index 3 lies 51 pixels below the base.
    for (int32_t k = 0; k < column->Size(); ++k) {
      SolCard* card = column->GetCard(k);
      card->SetPriority(k + 5);
      card->MoveTo(column->baseX, column->baseY + kColumnStep * k);
    }
    // Kings sent beneath the face-down cards can leave one of those on top, where nothing would
    // ever turn it up.
    if (SolCard* top = column->GetTopCard()) top->ShowFace();
  }
}

void BakersDozen::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetBakersDozenLayout(), {}, buffer);
}

void BakersDozen::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetBakersDozenLayout(), GetBakersDozenLimits(), buffer, state)) return;
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void BakersDozen::OptionsChanged() {
  // Both values are taken before the base call so that they describe the game as it was before the
  // change.
  const bool hadTwoFaceDown = twoFaceDown;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  // A game with moves made keeps its cards; the new setting then waits for a later deal.
  if (untouchedGame && twoFaceDown != hadTwoFaceDown) StartNewDeal();
}

bool BakersDozen::IsWon() {
  return AllCardsHome(BD_FIRST_FOUNDATION, BD_FOUNDATIONS);
}

bool BakersDozen::HasMovesLeft() {
  for (int32_t i = 0; i < BD_COLUMNS; ++i) {
    SolCard* top = Pile(i)->GetTopCard();
    // An emptied column has no card to give and accepts none, so it is no move in either
    // direction.
    if (!top) continue;
    if (FitsAFoundation(top, BD_FIRST_FOUNDATION, BD_FOUNDATIONS)) return true;
    for (int32_t j = 0; j < BD_COLUMNS; ++j) {
      SolHand* other = Pile(j);
      SolCard* onto = other->GetTopCard();
      // Suit and colour play no part: any seven fits any eight, provided the receiving column has
      // room. Checking tops is enough because only single cards move.
      if (j != i && onto && other->Size() < BD_COLUMN_CAPACITY &&
          onto->GetRank() == top->GetRank() + 1)
        return true;
    }
  }
  return false;
}
