/*
 * Runs a table of five hands of 21 on the shared arcade round. After a move it enables saving,
 * shows the running score and ends the round when a hand is over 21 or when stock and flip pile
 * are both empty. The hands come first in the pile list, then the flip pile and the waste, and
 * saving and restoring depend on that order.
 */
#include "games/solitaire/arcade/fungame.h"

#include <cstring>

#include "games/solitaire/arcade/funhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/arcade/solarcaderules.h"
#include "games/solitaire/model/arcade/solarcadesave.h"
#include "shell/shell.h"

FunGame::FunGame() : SolTwentyOneGame(FunHand::HANDS, FUN_BACKGROUND) {}

SolHand* FunGame::MakePile() {
  return new FunHand();
}

bool FunGame::HasBustedHand() const {
  // BlackjackTotal gives 0 for a hand over 21, and the size test keeps an empty hand from passing
  // for one.
  for (int32_t h = 0; h < hands; ++h)
    if (piles[h]->Size() > 0 && BlackjackTotal(piles[h]) == 0) return true;
  return false;
}

bool FunGame::HasMovesLeft() {
  if (HasBustedHand()) return false;
  if (stock && stock->GetCount() > 0) return true;
  return piles[GetFlipIndex()]->Size() > 0;
}

void FunGame::AfterMove() {
  // Saving is enabled first because EndArcadeRound, further down, disables it again for a finished
  // round.
  EnableSave(true);
  StartClockAndShowTotals();
  ShowArcadeScore(GetArcadeRoundScore() + total);
  if (!HasMovesLeft()) {
    if (HasBustedHand() && shell) shell->PlayWav(SOL_SOUND_BUST);
    EndArcadeRound(false);
  }
}

bool FunGame::IsArcadeDealCleared() const {
  if (HasBustedHand() || (stock && stock->GetCount() > 0)) return false;
  // The count of cards played keeps a table with nothing placed yet from passing as cleared.
  return piles[GetFlipIndex()]->Size() == 0 && CountCardsPlayed() > 0;
}

int32_t FunGame::GetArcadeRoundScore() {
  int32_t totals[FunHand::HANDS] = {};
  for (int32_t h = 0; h < hands; ++h) totals[h] = BlackjackTotal(piles[h]);
  return FunRoundScore(totals, hands);
}

int32_t FunGame::GetSaveSize() {
  return GetArcadeRules(SOL_FUN)->saveBytes;
}

void FunGame::SaveGame(uint8_t* buffer) {
  SolFunBlock block;
  // Filling every byte with -1 marks all slots as empty, the same value SavedIndex gives for no
  // card.
  std::memset(block.hands, -1, sizeof block.hands);
  for (int32_t h = 0; h < hands; ++h)
    for (int32_t j = 0; j < piles[h]->Size() && j < SOL_HAND_CARDS; ++j)
      block.hands[h][j] = SavedIndex(piles[h]->GetCard(j));
  block.flip = SavedIndex(piles[GetFlipIndex()]->GetTopCard());
  block.waste = SavedIndex(piles[GetWasteIndex()]->GetTopCard());
  for (int32_t p = 0; p < hands + 2; ++p) {
    block.nextX[p] = piles[p]->nextX;
    block.nextY[p] = piles[p]->nextY;
  }
  block.secondsLeft = secondsLeft > 0 ? secondsLeft : 0;
  block.round = round;
  block.total = total;
  WriteFunBlock(block, buffer);
  SaveCommonState(buffer + SOL_FUN_OWN_BYTES);
}

bool FunGame::AcceptsSavedState(const uint8_t* state, std::size_t /*size*/) {
  SolFunBlock block;
  ReadFunBlock(state, block);
  return IsFunBlockValid(block);
}

void FunGame::RestoreGame(const uint8_t* buffer) {
  SolFunBlock block;
  ReadFunBlock(buffer, block);
  Solitaire_Game::RestoreGame(buffer);
  RestoreCommonState(buffer + SOL_FUN_OWN_BYTES);
  // The dealing flag keeps FunHand::AddCards from playing the 21 sound for cards laid out here.
  dealing = true;
  for (int32_t h = 0; h < hands; ++h) RestorePile(h, block.hands[h], SOL_HAND_CARDS);
  RestorePile(GetFlipIndex(), &block.flip, 1);
  RestorePile(GetWasteIndex(), &block.waste, 1);
  dealing = false;
  // The saved positions go in after the cards, replacing whatever the layout left in nextX and
  // nextY.
  for (int32_t p = 0; p < hands + 2; ++p) {
    piles[p]->nextX = block.nextX[p];
    piles[p]->nextY = block.nextY[p];
  }
  RestoreArcadeRound(block.secondsLeft, block.round, block.total);
  KeepCardsPlayedAtRestore();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}
