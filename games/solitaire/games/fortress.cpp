/*
 * Plays ten rows and four foundations that share one starting rank. That rank lives in the
 * emptyRank of the foundations, with 0 for not yet chosen: it is set as the first card arrives,
 * BaseRank reads it back for the saved block, and Undo can clear it. The two options leave the
 * deal alone and change only which card an empty row or foundation takes.
 */
#include "games/solitaire/games/fortress.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solfortress.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kFortressRows[] = {
    {0, 4, TABLEAU, {42, 54, 54, 54, 54}, {4, 117, 230, 343, 456}, RIGHT, true, 13,
     BUILD_UP_OR_DOWN, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, {6, 5, 5, 5, 5}, O},
    {5, 9, TABLEAU, 428, {4, 117, 230, 343, 456}, RIGHT, true, 13, BUILD_UP_OR_DOWN, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, {6, 5, 5, 5, 5}, O},
    {10, 13, FOUNDATION, 340, {18, 146, 276, 404}, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_RANK,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, BO},
};
constexpr SolPileTable kFortress = {kFortressRows, 25};
// clang-format on

}  // namespace

const SolPileClass kFortressPiles = {&MakeSolPile<FortressHand>, 14, &kFortress};

FortressHand::FortressHand() : SolTableHand(kFortress) {}

// The starting rank is settled before the card joins, so StartFoundationsAt still finds the pile
// without it. A null card skips that step and goes straight to the base class.
void FortressHand::AddCards(SolCard* card) {
  if (card) StartFoundationsAt(this, card);
  SolHand::AddCards(card);
}

Fortress::Fortress() : SolVariantGame(SOL_FORTRESS) {}

void Fortress::ReadOptions() {
  onlyAces = GetOption(FT_OPTION_ONLY_ACES);
  onlyKings = GetOption(FT_OPTION_ONLY_KINGS);
}

void Fortress::CreateHands() {
  SolVariantGame::CreateHands();
  SetBaseRank(0);
  ApplyOptions();
}

// Both outcomes of each flag are written, so turning an option off brings back the rule given in
// the table.
void Fortress::ApplyOptions() {
  for (int32_t i = 0; i < FT_ROWS; ++i) Pile(i)->emptyRule = onlyKings ? EMPTY_KING : EMPTY_ANY;
  for (int32_t f = 0; f < FT_FOUNDATIONS; ++f)
    Pile(FT_FIRST_FOUNDATION + f)->emptyRule = onlyAces ? EMPTY_ACE : EMPTY_RANK;
}

int32_t Fortress::BaseRank() {
  for (int32_t f = 0; f < FT_FOUNDATIONS; ++f)
    if (Pile(FT_FIRST_FOUNDATION + f)->emptyRank > 0)
      return Pile(FT_FIRST_FOUNDATION + f)->emptyRank;
  return 0;
}

void Fortress::SetBaseRank(int32_t rank) {
  for (int32_t f = 0; f < FT_FOUNDATIONS; ++f) Pile(FT_FIRST_FOUNDATION + f)->SetEmptyRank(rank);
}

// Five rounds over ten rows lay 50 cards. Card 51 makes row 0 six long, which sends card 52 to row
// 5 instead of row 1, and that card ends the deal.
int32_t Fortress::GetNextDealHand(int32_t hand) {
  if (hand == 0 && Pile(0)->Size() == FT_LONG_ROW_CARDS) return FT_ROWS / 2;
  return hand >= FT_ROWS - 1 ? 0 : hand + 1;
}

bool Fortress::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(FT_ROWS / 2) && hand->Size() == FT_LONG_ROW_CARDS;
}

void Fortress::EndDeal() {
  StampTime(true);
}

void Fortress::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetFortressLayout(), {BaseRank()}, buffer);
}

void Fortress::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetFortressLayout(), GetFortressLimits(), buffer, state)) return;
  // This is the one counter SaveGame wrote. Setting it after the cards are back makes the saved
  // rank the final one, whatever adding the cards did to it.
  SetBaseRank(state.counters[0]);
  ApplyOptions();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Fortress::OptionsChanged() {
  Solitaire_Game::OptionsChanged();
  // The options change no dealt card, so the rules of the piles can be swapped in place without a
  // new deal.
  if (NothingToUndo()) ApplyOptions();
}

void Fortress::Undo() {
  Solitaire_Game::Undo();
  bool allEmpty = true;
  for (int32_t f = 0; f < FT_FOUNDATIONS; ++f)
    allEmpty = allEmpty && Pile(FT_FIRST_FOUNDATION + f)->Size() == 0;
  // With the first foundation card taken back, the next one chooses the starting rank again.
  if (allEmpty) SetBaseRank(0);
}

bool Fortress::IsWon() {
  return AllCardsHome(FT_FIRST_FOUNDATION, FT_FOUNDATIONS);
}

// A foundation begun on a 9 runs up to the king, then from the ace to the 8. While no rank is
// chosen and onlyAces is off, an empty foundation takes any card.
bool Fortress::FitsFoundation(SolCard* card) {
  for (int32_t f = 0; f < FT_FOUNDATIONS; ++f) {
    SolHand* foundation = Pile(FT_FIRST_FOUNDATION + f);
    SolCard* top = foundation->GetTopCard();
    if (top) {
      const int32_t next = top->GetRank() == SOL_RANK_KING ? SOL_RANK_ACE : top->GetRank() + 1;
      if (SolHand::IsSameSuit(top, card) && card->GetRank() == next) return true;
    } else if (onlyAces ? card->GetRank() == SOL_RANK_ACE
                        : foundation->emptyRank == 0 || card->GetRank() == foundation->emptyRank) {
      return true;
    }
  }
  return false;
}

bool Fortress::HasMovesLeft() {
  bool kingOnTop = false;
  for (int32_t i = 0; i < FT_ROWS; ++i) {
    SolCard* top = Pile(i)->GetTopCard();
    kingOnTop = kingOnTop || (top && top->GetRank() == SOL_RANK_KING);
    if (top && FitsFoundation(top)) return true;
  }
  // The first pass has to finish before an empty row can be judged: with onlyKings set, it offers
  // a move only if some row, perhaps a later one, shows a king.
  for (int32_t i = 0; i < FT_ROWS; ++i) {
    SolCard* top = Pile(i)->GetTopCard();
    if (!top) {
      if (!onlyKings || kingOnTop) return true;
      continue;
    }
    for (int32_t j = 0; j < FT_ROWS; ++j) {
      SolCard* other = Pile(j)->GetTopCard();
      if (j != i && other && AreRankNeighbours(top, other)) return true;
    }
  }
  return false;
}
