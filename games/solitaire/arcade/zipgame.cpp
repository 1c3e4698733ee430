/*
 * Runs a round of Zip from drop to final score. A drop either lands or is refused, and a refusal
 * for going over 21 adds a bust; after a move, finished hands are cleared and counted. The score
 * is rebuilt on demand from the piles and the three counters, so saving and restoring must carry
 * both.
 */
#include "games/solitaire/arcade/zipgame.h"

#include <cstring>

#include "games/solitaire/arcade/funhand.h"
#include "games/solitaire/arcade/ziphand.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/arcade/solarcaderules.h"
#include "games/solitaire/model/arcade/solarcadesave.h"
#include "shell/shell.h"

ZipGame::ZipGame() : SolTwentyOneGame(ZipHand::HANDS, ZIP_BACKGROUND) {}

SolHand* ZipGame::MakePile() {
  return new ZipHand();
}

void ZipGame::ClearRoundCounters() {
  handsOf21 = 0;
  fiveCardHands = 0;
  // The busts live in this inherited slot, which the score and the save also read.
  arcade[0] = 0;
}

void ZipGame::CreateExtras() {
  SolTwentyOneGame::CreateExtras();
  handsOf21Counter.Create(432, 418, 132);
  fiveCardCounter.Create(545, 531, 132);
}

bool ZipGame::DropOnBestHand(SolCard* card) {
  // Flags left by earlier acceptance tests must go first, or an old refusal would count as a bust
  // for this drop.
  for (int32_t h = 0; h < hands; ++h) static_cast<ZipHand*>(piles[h])->refusedBust = false;
  if (Solitaire_Game::DropOnBestHand(card)) return true;
  for (int32_t h = 0; h < hands; ++h) {
    if (!static_cast<ZipHand*>(piles[h])->refusedBust) continue;
    ++arcade[0];
    if (shell) shell->PlayWav(SOL_SOUND_BUST);
    // One drop costs one bust, however many hands refused the card.
    break;
  }
  return false;
}

void ZipGame::ClearHand(SolHand* hand) {
  while (SolCard* card = hand->GetTopCard()) {
    // Recorded while the card still lies in the hand, before its pile and index are wiped.
    card->PushUndoRecord();
    hand->RemoveCards(card);
    card->pile = nullptr;
    card->SetHandIndex(-1);
    card->Hide();
  }
  // The next card dealt to the emptied hand starts at its first place again.
  hand->nextX = hand->homeX;
  hand->nextY = hand->homeY;
}

void ZipGame::AfterMove() {
  EnableSave(true);
  for (int32_t h = 0; h < hands; ++h) {
    SolHand* hand = piles[h];
    if (hand->Size() == 0) continue;
    // Tested before the card count, so 2, 3, 4, 5 and 7 score as a hand of 21 and not also as five
    // cards.
    if (BlackjackTotal(hand) == 21) {
      if (shell) shell->PlayWav(SOL_SOUND_TWENTY_ONE);
      ClearHand(hand);
      ++handsOf21;
    } else if (hand->Size() == 5) {
      if (shell) shell->PlayWav(ZIP_SOUND_FIVE_CARDS);
      ClearHand(hand);
      ++fiveCardHands;
    }
  }
  StartClockAndShowTotals();
  ShowArcadeScore(GetArcadeRoundScore() + total);
  handsOf21Counter.Show(handsOf21);
  fiveCardCounter.Show(fiveCardHands);
  // Cards left in the waste don't keep the round open; an empty stock and flip pile end it.
  if (stock && stock->GetCount() == 0 && piles[GetFlipIndex()]->Size() == 0) EndArcadeRound(false);
}

bool ZipGame::IsArcadeDealCleared() const {
  return CountCardsPlayed() == SOL_ARCADE_DECK_CARDS;
}

int32_t ZipGame::GetArcadeRoundScore() {
  SolZipTally tally;
  // Cleared hands are empty by now and reach the score through their counters.
  for (int32_t h = 0; h < hands; ++h) tally.handTotals += BlackjackTotal(piles[h]);
  tally.cardsPlayed = CountCardsPlayed();
  tally.handsOf21 = handsOf21;
  tally.fiveCardHands = fiveCardHands;
  tally.busts = arcade[0];
  return ZipRoundScore(tally);
}

int32_t ZipGame::GetSaveSize() {
  return GetArcadeRules(SOL_ZIP)->saveBytes;
}

void ZipGame::SaveGame(uint8_t* buffer) {
  SolZipBlock block;
  // Filling with -1 sets every bit, which marks the slots no card fills.
  std::memset(block.hands, -1, sizeof block.hands);
  std::memset(block.waste, -1, sizeof block.waste);
  for (int32_t h = 0; h < hands; ++h)
    for (int32_t j = 0; j < piles[h]->Size() && j < SOL_HAND_CARDS; ++j)
      block.hands[h][j] = SavedIndex(piles[h]->GetCard(j));
  block.flip = SavedIndex(piles[GetFlipIndex()]->GetTopCard());
  for (int32_t j = 0; j < piles[GetWasteIndex()]->Size() && j < SOL_ZIP_WASTE_CARDS; ++j)
    block.waste[j] = SavedIndex(piles[GetWasteIndex()]->GetCard(j));
  // The flip pile and the waste follow the hands, so with four hands this covers piles 0 to 5.
  for (int32_t p = 0; p < hands + 2; ++p) {
    block.nextX[p] = piles[p]->nextX;
    block.nextY[p] = piles[p]->nextY;
  }
  block.handsOf21 = uint8_t(handsOf21);
  block.fiveCardHands = uint8_t(fiveCardHands);
  block.secondsLeft = secondsLeft > 0 ? secondsLeft : 0;
  block.round = round;
  block.busts = arcade[0];
  block.total = total;
  WriteZipBlock(block, buffer);
  SaveCommonState(buffer + SOL_ZIP_OWN_BYTES);
}

bool ZipGame::AcceptsSavedState(const uint8_t* state, std::size_t /*size*/) {
  SolZipBlock block;
  ReadZipBlock(state, block);
  return IsZipBlockValid(block);
}

void ZipGame::RestoreGame(const uint8_t* buffer) {
  SolZipBlock block;
  ReadZipBlock(buffer, block);
  Solitaire_Game::RestoreGame(buffer);
  RestoreCommonState(buffer + SOL_ZIP_OWN_BYTES);
  dealing = true;
  for (int32_t h = 0; h < hands; ++h) RestorePile(h, block.hands[h], SOL_HAND_CARDS);
  RestorePile(GetFlipIndex(), &block.flip, 1);
  RestorePile(GetWasteIndex(), block.waste, SOL_ZIP_WASTE_CARDS);
  dealing = false;
  // Set after the piles are refilled, so the saved places have the last word over any that
  // refilling moved.
  for (int32_t p = 0; p < hands + 2; ++p) {
    piles[p]->nextX = block.nextX[p];
    piles[p]->nextY = block.nextY[p];
  }
  handsOf21 = block.handsOf21;
  fiveCardHands = block.fiveCardHands;
  arcade[0] = block.busts;
  RestoreArcadeRound(block.secondsLeft, block.round, block.total);
  KeepCardsPlayedAtRestore();
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}
