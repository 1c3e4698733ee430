/*
 * Runs a solitaire in which column cards go up or down onto eight foundations, with an optional
 * one-card reserve. The options are read into two flags, and a separate step copies them onto the
 * piles' rules, so it has to follow each building or restoring of the table. The move, win and
 * end-of-game tests then work from the piles. When the last card comes home, the bonus is put into
 * the score before the base class handles the move.
 */
#include "games/solitaire/games/eliminator.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soleliminator.h"
#include "gexlib/gexview.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The two foundation columns end left of the player's portrait in the top right corner.
constexpr SolPileRow kEliminatorRows[] = {
    {0, 3, TABLEAU, {66, 157, 248, 339}, 20, DOWN, true, 13, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 13, NONE},
    {4, 4, RESERVE, 191, 337, DOWN, false, 1, BUILD_ANY, EMPTY_NOTHING, TAKE_TO_FOUNDATION,
     MOVE_TOP_CARD, true, 0, 0, O},
    {5, 12, FOUNDATION, {539, 615, 539, 615, 539, 615, 539, 615},
     {20, 20, 135, 135, 250, 250, 365, 365}, DOWN, false, 52, BUILD_UP_OR_DOWN, EMPTY_ANY,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, BO},
};
constexpr SolPileTable kEliminator = {kEliminatorRows, 25};
// clang-format on

}  // namespace

const SolPileClass kEliminatorPiles = {&MakeSolPile<EliminatorHand>, 13, &kEliminator};

EliminatorHand::EliminatorHand() : SolTableHand(kEliminator) {}

// Only the reserve has a test of its own: it is closed unless rule flag 1 is set. An open, empty
// reserve takes the card without asking the base rules; an occupied one leaves the answer to them.
bool EliminatorHand::CanAccept(SolCard* card) {
  if (GetIndex() != RESERVE) return SolHand::CanAccept(card);
  if (!card || !RuleFlag(1)) return false;
  return Size() == 0 || SolHand::CanAccept(card);
}

Eliminator::Eliminator() : SolVariantGame(SOL_ELIMINATOR) {}

void Eliminator::ReadOptions() {
  alternatingFoundations = GetOption(EL_OPTION_ALTERNATING);
  oneCardReserve = GetOption(EL_OPTION_RESERVE);
}

void Eliminator::CreateHands() {
  SolVariantGame::CreateHands();
  ApplyOptions();
}

// Writes the flags onto the existing piles, so it can be run again at any time after the piles are
// made. The outline shows the reserve's place only while the option opens it.
void Eliminator::ApplyOptions() {
  for (int32_t f = 0; f < EL_FOUNDATIONS; ++f)
    Pile(EL_FIRST_FOUNDATION + f)->buildRule =
        alternatingFoundations ? BUILD_UP_OR_DOWN_OTHER_COLOR : BUILD_UP_OR_DOWN;
  SolHand* reserve = Pile(EL_RESERVE);
  reserve->emptyRule = oneCardReserve ? EMPTY_ANY : EMPTY_NOTHING;
  if (reserve->outline) reserve->outline->SetVisible(oneCardReserve);
}

bool Eliminator::GetRuleFlag(int32_t option) {
  // Any option number other than EL_OPTION_ALTERNATING gets the reserve's flag.
  return option == EL_OPTION_ALTERNATING ? alternatingFoundations : oneCardReserve;
}

int32_t Eliminator::GetNextDealHand(int32_t hand) {
  return hand >= EL_COLUMNS - 1 ? 0 : hand + 1;
}

bool Eliminator::IsDealComplete(SolHand* hand) {
  // The deal goes round the four columns, so the last column's 13th card is the 52nd of the deck.
  return hand && hand == Pile(EL_COLUMNS - 1) && hand->Size() == EL_COLUMN_CARDS;
}

void Eliminator::EndDeal() {
  StampTime(true);
}

int32_t Eliminator::CardsHome() {
  int32_t home = 0;
  for (int32_t f = 0; f < EL_FOUNDATIONS; ++f) home += Pile(EL_FIRST_FOUNDATION + f)->Size();
  return home;
}

void Eliminator::AfterMove() {
  // Once, on the move that brings the last card home: afterwards the score is above 52 or, with
  // every foundation used, stays at 52.
  if (!gameOver && CardsHome() == 52 && score == 52) {
    // If the cards went onto six foundations, two are empty and the score becomes
    // GetEliminatorWonScore(2).
    int32_t empty = 0;
    for (int32_t f = 0; f < EL_FOUNDATIONS; ++f)
      empty += Pile(EL_FIRST_FOUNDATION + f)->Size() == 0;
    score = GetEliminatorWonScore(empty);
  }
  Solitaire_Game::AfterMove();
}

void Eliminator::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetEliminatorLayout(), {}, buffer);
}

void Eliminator::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  // A refused block ends the restore here, before the rules, the time stamp and the room script.
  if (!RestoreSavedTable(GetEliminatorLayout(), GetEliminatorLimits(), buffer, state)) return;
  ApplyOptions();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Eliminator::OptionsChanged() {
  Solitaire_Game::OptionsChanged();
  // Neither option changes the deal, so an untouched table only needs its rules set again.
  if (NothingToUndo()) ApplyOptions();
}

bool Eliminator::IsWon() {
  return CardsHome() == 52;
}

bool Eliminator::HasMovesLeft() {
  if (oneCardReserve && Pile(EL_RESERVE)->Size() == 0) return true;
  // The reserve's index follows the columns', so the inclusive bound tests its card as well.
  for (int32_t p = 0; p <= EL_RESERVE; ++p) {
    SolCard* card = Pile(p)->GetTopCard();
    if (!card) continue;
    for (int32_t f = 0; f < EL_FOUNDATIONS; ++f) {
      SolHand* foundation = Pile(EL_FIRST_FOUNDATION + f);
      SolCard* top = foundation->GetTopCard();
      if (!top) return true;
      // The rule comes from the pile, not from the option's flag, which may not have been applied
      // in mid-game. On a red 8 a black 7 fits either way, a red 7 only without alternating
      // colours.
      const bool colourFits =
          foundation->buildRule != BUILD_UP_OR_DOWN_OTHER_COLOR || SolHand::IsOtherColor(top, card);
      if (AreRankNeighbours(top, card) && colourFits) return true;
    }
  }
  return false;
}
