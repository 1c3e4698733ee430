/*
 * Deals the whole deck into seven columns of uneven length and sets how they build from one
 * option. The table gives each column its quotas, which the deal methods read back to find the
 * next column and the end of the deal. alternatingColors must be read before SetBuildRules runs,
 * and the columns must exist by then to receive the rule.
 */
#include "games/solitaire/games/yukon.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solyukon.h"
#include "gexlib/platform/debug.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The foundations lie down the right edge below the player's portrait (from y 118, not 38), which
// would cover the first of them.
constexpr SolPileRow kYukonRows[] = {
    {0, 6, PILE_TABLEAU, {71, 153, 235, 317, 399, 481, 563}, 6, SOL_FAN_DOWN, true, 27,
     BUILD_DOWN_OTHER_SUIT, EMPTY_KING, TAKE_ANYWHERE, MOVE_ANY, false, Value::PlusPile(0),
     {1, 5, 5, 5, 5, 5, 5}, SOL_VIEW_OUTLINE},
    {7, 10, PILE_FOUNDATION, 711, SOL_RIGHT_FOUNDATION_YS, SOL_FAN_NONE, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
// Column n gets n face-down cards, and five face-up ones except for column 0, which gets one. The
// sizes 1, 6, 7, 8, 9, 10 and 11 add up to 52.
constexpr SolPileTable kYukon = {kYukonRows, 17, 20, 2};
// clang-format on

}  // namespace

const SolPileClass kYukonPiles = {&MakeSolPile<YukonHand>, 11, &kYukon};

YukonHand::YukonHand() : SolTableHand(kYukon) {}

Yukon::Yukon() : SolVariantGame(SOL_YUKON) {}

bool Yukon::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetYukonLayout(), GetYukonLimits(), state, size);
}

void Yukon::ReadOptions() {
  alternatingColors = GetOption(YUKON_OPTION_ALTERNATING_COLORS);
}

void Yukon::CreateHands() {
  SolVariantGame::CreateHands();
  SetBuildRules();
}

// Overwrites the rule from the table in both cases, so switching the option off brings back
// building by another suit.
void Yukon::SetBuildRules() {
  for (int32_t i = 0; i < YUKON_COLUMNS; ++i)
    if (SolHand* column = GetHand(i))
      column->buildRule = alternatingColors ? BUILD_DOWN_OTHER_COLOR : BUILD_DOWN_OTHER_SUIT;
}

// Going on to hand + 1 without a size check works because quotas never shrink to the right: if one
// column is short, so are those after it. The first round deals seven cards, the next five start
// at column 1, and the later ones start one column further each time, down to a single card.
int32_t Yukon::GetNextDealHand(int32_t hand) {
  if (hand < YUKON_COLUMNS - 1) return hand + 1;
  // The next round starts at the first column still short of its cards.
  for (int32_t i = 0; i < YUKON_COLUMNS; ++i) {
    SolHand* column = GetHand(i);
    if (column->Size() < column->faceDownQuota + column->faceUpQuota) return i;
  }
  return YUKON_COLUMNS - 1;
}

// The last column is visited in every round, so reaching it is not enough; it must also hold its 6
// + 5 = 11 cards.
bool Yukon::IsDealComplete(SolHand* hand) {
  SolHand* last = GetHand(YUKON_COLUMNS - 1);
  return hand && hand == last && hand->Size() == last->faceDownQuota + last->faceUpQuota;
}

void Yukon::EndDeal() {
  StampTime(true);
}

int32_t Yukon::FindTableauFor(SolCard* card) {
  return FindOtherColumnFor(card, YUKON_COLUMNS);
}

void Yukon::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetYukonLayout(), {}, buffer);
}

void Yukon::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetYukonLayout(), GetYukonLimits(), buffer, state)) return;
  ResumeRestoredGame();
}

void Yukon::OptionsChanged() {
  // Taken before the base handler runs, so it tells the state of the game as the change arrived.
  // Once there is a move to undo, this method leaves the columns' rule alone.
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  // The build rule changes the dealt columns at once; the deal itself does not depend on it.
  if (untouchedGame) SetBuildRules();
}

bool Yukon::IsWon() {
  return AllCardsHome(YUKON_FIRST_FOUNDATION, YUKON_FOUNDATIONS);
}

bool Yukon::HasMovesLeft() {
  for (int32_t i = 0; i < YUKON_COLUMNS; ++i)
    if (FitsAFoundation(GetHand(i)->GetTopCard(), YUKON_FIRST_FOUNDATION, YUKON_FOUNDATIONS))
      return true;
  return HasColumnRunMove(YUKON_COLUMNS);
}
