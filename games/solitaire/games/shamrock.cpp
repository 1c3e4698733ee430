/*
 * Runs a game of small face-up fans and four foundations that share one starting rank. That rank
 * lives in the foundation piles themselves, with 0 meaning not yet fixed; it is cleared for a new
 * table, saved as the block's one counter and cleared again when an undo empties the foundations.
 * The deal goes round the fans, passing over the short one after its first card.
 */
#include "games/solitaire/games/shamrock.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solshamrock.h"
#include "gexlib/platform/debug.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolRowValue kShamrockFour = {30, 155, 280, 405};
constexpr SolRowValue kShamrockFive = {30, 155, 280, 405, 530};
// Piles 0 to 17 are the fans. All are dealt three cards but pile 13, the last of the third row,
// which gets one: 17 x 3 + 1 = 52.
constexpr SolPileRow kShamrockRows[] = {
    {0, 3, PILE_TABLEAU, kShamrockFour, 29, SOL_FAN_RIGHT, true, 3, BUILD_UP_OR_DOWN, EMPTY_NOTHING,
     TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 3, SOL_VIEWS_NONE},
    {4, 8, PILE_TABLEAU, kShamrockFive, 141, SOL_FAN_RIGHT, true, 3, BUILD_UP_OR_DOWN,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 3, SOL_VIEWS_NONE},
    {9, 13, PILE_TABLEAU, kShamrockFive, 253, SOL_FAN_RIGHT, true, 3, BUILD_UP_OR_DOWN,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, {3, 3, 3, 3, 1}, SOL_VIEWS_NONE},
    {14, 17, PILE_TABLEAU, kShamrockFour, 365, SOL_FAN_RIGHT, true, 3, BUILD_UP_OR_DOWN,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 3, SOL_VIEWS_NONE},
    {18, 21, PILE_FOUNDATION, 719, SOL_RIGHT_FOUNDATION_YS, SOL_FAN_DOWN, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_RANK, TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kShamrock = {kShamrockRows};
// clang-format on

}  // namespace

const SolPileClass kShamrockPiles = {&MakeSolPile<ShamrockHand>, 22, &kShamrock};

ShamrockHand::ShamrockHand() : SolTableHand(kShamrock) {}

// The foundation helper runs before the card joins the pile, so it still sees the pile as it was.
// A null card skips the helper but is passed on to the base.
void ShamrockHand::AddCards(SolCard* card) {
  if (card) StartFoundationsAt(this, card);
  SolHand::AddCards(card);
}

void ShamrockHand::AdvancePosition() {
  nextX += HAND_STEP_RIGHT;
}

// Must take back exactly the step AdvancePosition adds, or later cards in the fan would be laid
// out of place.
void ShamrockHand::RetreatPosition() {
  nextX -= HAND_STEP_RIGHT;
}

Shamrock::Shamrock() : SolVariantGame(SOL_SHAMROCK) {}

bool Shamrock::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetShamrockLayout(), GetShamrockLimits(), state, size);
}

void Shamrock::ReadOptions() {
  onlyAces = GetOption(SHAMROCK_OPTION_ONLY_ACES);
}

// The piles have to exist before their rank and rule are set, hence the base call first.
void Shamrock::CreateHands() {
  SolVariantGame::CreateHands();
  SetFoundationRank(0);
  SetFoundationRules();
}

void Shamrock::SetFoundationRules() {
  for (int32_t f = 0; f < SHAMROCK_FOUNDATIONS; ++f)
    GetHand(SHAMROCK_FIRST_FOUNDATION + f)->emptyRule = onlyAces ? EMPTY_ACE : EMPTY_RANK;
}

// All four foundations get the same rank, which lets GetBaseRank take the first positive one it
// meets.
void Shamrock::SetFoundationRank(int32_t rank) {
  for (int32_t f = 0; f < SHAMROCK_FOUNDATIONS; ++f)
    GetHand(SHAMROCK_FIRST_FOUNDATION + f)->SetEmptyRank(rank);
}

int32_t Shamrock::GetBaseRank() {
  for (int32_t f = 0; f < SHAMROCK_FOUNDATIONS; ++f)
    if (const int32_t rank = GetHand(SHAMROCK_FIRST_FOUNDATION + f)->emptyRank; rank > 0)
      return rank;
  return 0;
}

// In the first pass fan 12 is followed by 13; in later passes 13 already holds its card, so 12 is
// followed by 14. Fan 17 leads back to 0.
int32_t Shamrock::GetNextDealHand(int32_t hand) {
  if (hand >= SHAMROCK_FANS - 1) return 0;
  // The short fan takes its one card in the first pass only.
  if (hand == SHAMROCK_SHORT_FAN - 1 && GetHand(SHAMROCK_SHORT_FAN)->Size() > 0)
    return SHAMROCK_SHORT_FAN + 1;
  return hand + 1;
}

// The third card on the last fan ends the third pass, so by then every other fan has its share.
bool Shamrock::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(SHAMROCK_FANS - 1) && hand->Size() == SHAMROCK_FAN_CARDS;
}

void Shamrock::EndDeal() {
  StampTime(true);
}

// The base takes the move back first, so the sizes tested are those after the undo. If one
// foundation card remains, say a 7 from a start at 7, the shared rank stays 7.
void Shamrock::Undo() {
  Solitaire_Game::Undo();
  // Taking back the only foundation card lets any rank start them again.
  for (int32_t f = 0; f < SHAMROCK_FOUNDATIONS; ++f)
    if (GetHand(SHAMROCK_FIRST_FOUNDATION + f)->Size() > 0) return;
  SetFoundationRank(0);
}

void Shamrock::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetShamrockLayout(), {GetBaseRank()}, buffer);
}

// The rank is put back once the table has been restored, from the same counter SaveGame filled; 0
// there leaves the start open.
void Shamrock::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetShamrockLayout(), GetShamrockLimits(), buffer, state)) return;
  SetFoundationRank(state.counters[0]);
  ResumeRestoredGame();
}

// The option changes what an empty foundation takes, not the layout, so an untouched game gets the
// new rule without a new deal.
void Shamrock::OptionsChanged() {
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame) SetFoundationRules();
}

bool Shamrock::IsWon() {
  return AllCardsHome(SHAMROCK_FIRST_FOUNDATION, SHAMROCK_FOUNDATIONS);
}

// Top cards alone are tried, as cards move singly: each against the foundations, then against
// every other fan. The search stops at the first pile that accepts, so a move that merely shifts a
// card between fans also keeps the game going.
bool Shamrock::HasMovesLeft() {
  for (int32_t i = 0; i < SHAMROCK_FANS; ++i) {
    SolCard* top = GetHand(i)->GetTopCard();
    if (!top) continue;
    for (int32_t f = 0; f < SHAMROCK_FOUNDATIONS; ++f)
      if (GetHand(SHAMROCK_FIRST_FOUNDATION + f)->CanAccept(top)) return true;
    for (int32_t j = 0; j < SHAMROCK_FANS; ++j)
      if (j != i && GetHand(j)->CanAccept(top)) return true;
  }
  return false;
}
