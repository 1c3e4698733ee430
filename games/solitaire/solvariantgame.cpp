/*
 * Holds the piles of one solitaire game and carries them to and from its saved block. The pile
 * class found for the type decides which piles CreateHands makes, and the other methods reach them
 * through GetHand. Saving turns the piles into deck indices and next-card positions, writes these,
 * then adds the common block behind them. Restoring reads and judges the whole block first and
 * rebuilds the table only from one that passed, so a refused block leads to a new deal instead of
 * a half-filled table.
 */
#include "games/solitaire/solvariantgame.h"

#include <algorithm>

#include "games/solitaire/model/solvariants.h"
#include "games/solitaire/solhand.h"
#include "games/solitaire/soltablehand.h"
#include "gexlib/platform/debug.h"

SolVariantGame::SolVariantGame(int32_t gameType)
    : type(gameType), pileClass(FindSolPileClass(gameType)) {
  // Without a pile class the object still stands, but CreateHands makes no piles and GetHand
  // answers null for every index.
  if (!pileClass) ReportAssertion("pileClass", "solgames", __LINE__);
}

SolVariantGame::~SolVariantGame() {
  // Entries never filled are null, which delete ignores.
  for (SolHand* pile : piles) delete pile;
}

void SolVariantGame::CreateHands() {
  if (pileClass) CreateOrResetPiles(*pileClass, piles);
  // The list must not outlive its deal, or the same cards would stay locked in the next one.
  laidAside.clear();
}

void SolVariantGame::PickUp(SolCard* card, int32_t x, int32_t y) {
  if (std::find(laidAside.begin(), laidAside.end(), card) == laidAside.end())
    Solitaire_Game::PickUp(card, x, y);
}

void SolVariantGame::AutoMove(SolCard* card, int32_t x, int32_t y) {
  if (std::find(laidAside.begin(), laidAside.end(), card) == laidAside.end())
    Solitaire_Game::AutoMove(card, x, y);
}

void SolVariantGame::LayAside(int32_t rank, int32_t suit, int32_t x, int32_t y) {
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->GetCard(i);
    if (card->GetRank() != rank || card->GetSuit() != suit) continue;
    card->SetInPlay(true);
    card->MoveTo(x, y);
    card->SetPriority(1);
    card->ShowFace();
    // Being on this list is what makes PickUp and AutoMove ignore the card; the pointer is
    // borrowed from the deck.
    laidAside.push_back(card);
    return;
  }
}

SolHand* SolVariantGame::GetHand(int32_t index) {
  const int32_t count = pileClass ? pileClass->handCount : 0;
  // The bound is the game's own pile count, not the array's size, so callers must expect null
  // beyond it.
  return index >= 0 && index < count ? piles[index] : nullptr;
}

int32_t SolVariantGame::GetSaveSize() {
  return GetVariantSaveBytes(type);
}

bool SolVariantGame::AllCardsHome(int32_t firstFoundation, int32_t count) {
  int32_t home = 0;
  for (int32_t f = 0; f < count; ++f)
    if (SolHand* pile = GetHand(firstFoundation + f)) home += pile->Size();
  return home == 52;
}

bool SolVariantGame::FitsAFoundation(SolCard* card, int32_t firstFoundation, int32_t count) {
  if (!card) return false;
  for (int32_t f = 0; f < count; ++f) {
    SolHand* pile = GetHand(firstFoundation + f);
    SolCard* top = pile ? pile->GetTopCard() : nullptr;
    // An occupied foundation takes the next rank of its suit, an empty one just an ace.
    if (pile && (top ? SolHand::IsSameSuit(top, card) && top->GetRank() + 1 == card->GetRank()
                     : card->GetRank() == SOL_RANK_ACE))
      return true;
  }
  return false;
}

bool SolVariantGame::AreRankNeighbours(SolCard* a, SolCard* b) {
  const int32_t apart = a->GetRank() - b->GetRank();
  // King and ace lie 13 - 1 = 12 apart, in either order.
  return apart == 1 || apart == -1 || apart == SOL_RANK_KING - 1 || apart == 1 - SOL_RANK_KING;
}

void SolVariantGame::SaveVariantBlock(const SolVariantLayout& layout,
                                      const std::vector<int32_t>& counters, uint8_t* block) {
  if (!block) return;
  SolVariantState state;
  for (int32_t p = 0; p < layout.pileCount; ++p) {
    SolHand* pile = GetHand(p);
    std::vector<int32_t> cards;
    for (int32_t k = 0; pile && k < pile->Size(); ++k)
      cards.push_back(deck->IndexOf(pile->GetCard(k)));
    state.piles.push_back(cards);
    // A missing pile is saved as empty at position 0, 0, so the lists keep one entry for every
    // pile of the layout.
    state.nextX.push_back(pile ? pile->nextX : 0);
    state.nextY.push_back(pile ? pile->nextY : 0);
  }
  state.counters = counters;
  WriteVariantState(layout, state, block);
  SaveCommonState(block + GetVariantOwnBytes(type));
}

bool SolVariantGame::ReadVariantBlock(const SolVariantLayout& layout,
                                      const SolVariantLimits& limits, const uint8_t* block,
                                      SolVariantState& state) {
  const SolBlockFault fault =
      ::ReadVariantBlock(layout, limits, block, std::size_t(GetSaveSize()), state);
  if (fault == SolBlockFault::kNone) return true;
  // The room refuses such a block before the game is touched; this is the last guard.
  DebugPrint("Solitaire: saved game refused: %s\n", DescribeBlockFault(fault));
  ReportAssertion("false", "solgames", __LINE__);
  return false;
}

void SolVariantGame::RestoreVariantTable(const uint8_t* block, const SolVariantState& state) {
  // The base restore and the common block come before any card is laid on a pile.
  Solitaire_Game::RestoreGame(block);
  RestoreCommonState(block + GetVariantOwnBytes(type));
  dealing = true;
  for (std::size_t p = 0; p < state.piles.size(); ++p) {
    SolHand* pile = GetHand(int32_t(p));
    if (!pile) continue;
    // The indices go to the deck unchecked here, so the state must come from a read that passed.
    for (int32_t card : state.piles[p]) pile->AddCards(deck->GetCard(card));
    // Set after the cards are added, so that the saved position is the one that stays.
    pile->nextX = state.nextX[p];
    pile->nextY = state.nextY[p];
  }
  dealing = false;
}

bool SolVariantGame::RestoreVariantBlock(const SolVariantLayout& layout,
                                         const SolVariantLimits& limits, const uint8_t* block,
                                         SolVariantState& state) {
  if (!ReadVariantBlock(layout, limits, block, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    // The state was not filled, so a caller must not take its counters from it.
    return false;
  }
  RestoreVariantTable(block, state);
  return true;
}
