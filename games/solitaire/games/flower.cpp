/*
 * Runs a patience of six beds, a bouquet and four foundations, laid out by a table of pile rows.
 * The deal goes round the beds and sends the rest to the bouquet. Both counts depend on sixteen,
 * so ReadOptions has to set that flag before the piles are made or cards dealt. Saving, restoring
 * and the win test go through shared helpers, while the search for a remaining move is done here
 * card by card.
 */
#include "games/solitaire/games/flower.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solflower.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kFlowerRows[] = {
    {0, 5, TABLEAU, {111, 197, 283, 370, 456, 542}, 11, DOWN, true, 14, BUILD_DOWN, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 5, O},
    {6, 6, RESERVE, 110, 390, RIGHT, true, 22, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 22, NONE},
    {7, 10, FOUNDATION, 656, SOL_RIGHT_FOUNDATION_YS, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
};
constexpr SolPileTable kFlower = {kFlowerRows, 17, 20, 2};
// clang-format on

}  // namespace

// The rows cover indices 0 to 10, hence 11 piles; the count and the row ranges have to change
// together.
const SolPileClass kFlowerPiles = {&MakeSolPile<FlowerHand>, 11, &kFlower};

FlowerHand::FlowerHand() : SolTableHand(kFlower) {}

Flower::Flower() : SolVariantGame(SOL_FLOWER) {}

bool Flower::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetFlowerLayout(), GetFlowerLimits(), state, size);
}

void Flower::ReadOptions() {
  sixteen = GetOption(FLOWER_OPTION_SIXTEEN);
}

// The base class has to make the piles before their quotas can be replaced. Six beds of five leave
// 22 cards for the bouquet, six beds of six leave 16.
void Flower::CreateHands() {
  SolVariantGame::CreateHands();
  for (int32_t bed = 0; bed < FLOWER_BEDS; ++bed)
    GetHand(bed)->faceUpQuota = GetFlowerBedCards(sixteen);
  GetHand(FLOWER_BOUQUET)->faceUpQuota = GetFlowerBouquetCards(sixteen);
}

// Beds get one card each in turn. Fullness is tested only at the last bed, because by then every
// earlier bed holds as many cards.
int32_t Flower::GetNextDealHand(int32_t hand) {
  if (hand == FLOWER_BOUQUET) return FLOWER_BOUQUET;
  if (hand < FLOWER_BEDS - 1) return hand + 1;
  // The bouquet takes every card once the last bed is full.
  return GetHand(hand)->Size() >= GetFlowerBedCards(sixteen) ? FLOWER_BOUQUET : 0;
}

bool Flower::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(FLOWER_BOUQUET) && hand->Size() == GetFlowerBouquetCards(sixteen);
}

void Flower::EndDeal() {
  StampTime(true);
}

void Flower::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetFlowerLayout(), {}, buffer);
}

void Flower::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetFlowerLayout(), GetFlowerLimits(), buffer, state)) return;
  // Each bouquet card keeps the place it lay in, for an undo to bring it back to.
  SolHand* bouquet = GetHand(FLOWER_BOUQUET);
  for (int32_t k = 0; k < bouquet->Size(); ++k) {
    SolCard* card = bouquet->GetCard(k);
    card->homeX = card->GetX();
    card->homeY = card->GetY();
  }
  ResumeRestoredGame();
}

void Flower::OptionsChanged() {
  // Both values are taken before the base class handles the change, which may alter them. A game
  // with moves to undo is not dealt again.
  const bool hadSixteen = sixteen;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && sixteen != hadSixteen) StartNewDeal();
}

bool Flower::IsWon() {
  return AllCardsHome(FLOWER_FIRST_FOUNDATION, FLOWER_FOUNDATIONS);
}

bool Flower::HasTargetFor(SolCard* card) {
  for (int32_t p = 0; p < FLOWER_PILES; ++p) {
    SolHand* pile = GetHand(p);
    if (pile == card->pile || !pile->CanAccept(card)) continue;
    // A bed's only card moved to an empty bed changes nothing.
    if (pile->Size() == 0 && card->pile->GetKind() == PILE_TABLEAU && card->pile->Size() == 1)
      continue;
    return true;
  }
  return false;
}

// Beds offer only their top card, the bouquet every card. For a bouquet card an empty bed counts
// as a target, since its own pile is no tableau.
bool Flower::HasMovesLeft() {
  for (int32_t bed = 0; bed < FLOWER_BEDS; ++bed)
    if (SolCard* top = GetHand(bed)->GetTopCard(); top && HasTargetFor(top)) return true;
  SolHand* bouquet = GetHand(FLOWER_BOUQUET);
  for (int32_t k = 0; k < bouquet->Size(); ++k)
    if (HasTargetFor(bouquet->GetCard(k))) return true;
  return false;
}
