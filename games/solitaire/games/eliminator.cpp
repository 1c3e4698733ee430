#include "games/solitaire/games/eliminator.h"

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/soleliminator.h"
#include "gexlib/gexview.h"

Eliminator::Eliminator() : SolVariantGame(SOL_ELIMINATOR) {}

void Eliminator::ReadOptions() {
  alternatingFoundations = GetOption(EL_OPTION_ALTERNATING);
  oneCardReserve = GetOption(EL_OPTION_RESERVE);
}

void Eliminator::CreateHands() {
  SolVariantGame::CreateHands();
  ApplyOptions();
}

void Eliminator::ApplyOptions() {
  for (int32_t f = 0; f < EL_FOUNDATIONS; ++f)
    Pile(EL_FIRST_FOUNDATION + f)->buildRule =
        alternatingFoundations ? BUILD_UP_OR_DOWN_OTHER_COLOR : BUILD_UP_OR_DOWN;
  SolHand* reserve = Pile(EL_RESERVE);
  reserve->emptyRule = oneCardReserve ? EMPTY_ANY : EMPTY_NOTHING;
  if (reserve->outline) reserve->outline->SetVisible(oneCardReserve);
}

bool Eliminator::GetRuleFlag(int32_t option) {
  return option == EL_OPTION_ALTERNATING ? alternatingFoundations : oneCardReserve;
}

int32_t Eliminator::GetNextDealHand(int32_t hand) {
  return hand >= EL_COLUMNS - 1 ? 0 : hand + 1;
}

bool Eliminator::IsDealComplete(SolHand* hand) {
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
  if (!RestoreSavedTable(GetEliminatorLayout(), GetEliminatorLimits(), buffer, state)) return;
  ApplyOptions();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Eliminator::OptionsChanged() {
  Solitaire_Game::OptionsChanged();
  if (NothingToUndo()) ApplyOptions();
}

bool Eliminator::IsWon() {
  return CardsHome() == 52;
}

bool Eliminator::HasMovesLeft() {
  if (oneCardReserve && Pile(EL_RESERVE)->Size() == 0) return true;
  for (int32_t p = 0; p <= EL_RESERVE; ++p) {
    SolCard* card = Pile(p)->GetTopCard();
    if (!card) continue;
    for (int32_t f = 0; f < EL_FOUNDATIONS; ++f) {
      SolHand* foundation = Pile(EL_FIRST_FOUNDATION + f);
      SolCard* top = foundation->GetTopCard();
      if (!top) return true;
      const bool colourFits =
          foundation->buildRule != BUILD_UP_OR_DOWN_OTHER_COLOR || SolHand::IsOtherColor(top, card);
      if (AreRankNeighbours(top, card) && colourFits) return true;
    }
  }
  return false;
}
