// The game types the solitaire tests drive the engine with: a Klondike-like table built from the
// pile vocabulary, and a bare arcade table for the countdown and the standings.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "games/solitaire/arcade/solarcade.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "gexlib/platform/littleendian.h"

namespace soltest {

// Pile numbers of the Klondike-like table.
constexpr int32_t kColumns = 7;
constexpr int32_t kFirstFoundation = 7;
constexpr int32_t kWaste = 11;
constexpr int32_t kPiles = 12;
constexpr int32_t kColumnStep = 82;

// Seven columns building down in alternating colours that only a king may start, four
// foundations up in suit from the ace, and a waste the stock turns cards onto.
class TestHand : public SolHand {
 public:
  void Setup(int32_t pileIndex) override {
    SetIndex(pileIndex);
    if (pileIndex < kColumns) {
      SetKind(PILE_TABLEAU);
      baseX = 150 + kColumnStep * pileIndex;
      baseY = 10;
      fanDirection = HAND_FAN_DOWN;
      spread = true;
      capacity = 13 + pileIndex;
      buildRule = BUILD_DOWN_OTHER_COLOR;
      emptyRule = EMPTY_KING;
      moveRule = MOVE_RUNS;
      takeRule = TAKE_ANYWHERE;
      faceDownQuota = pileIndex;
      CreateOutline(false, true);
    } else if (pileIndex < kWaste) {
      SetKind(PILE_FOUNDATION);
      baseX = 33;
      baseY = 18 + 125 * (pileIndex - kFirstFoundation);
      fanDirection = HAND_FAN_NONE;
      spread = false;
      capacity = 13;
      buildRule = BUILD_UP_IN_SUIT;
      emptyRule = EMPTY_ACE;
      takeRule = TAKE_NEVER;
      CreateOutline(true, true);
    } else {
      SetKind(PILE_WASTE);
      baseX = 395;
      baseY = 457;
      fanDirection = HAND_FAN_NONE;
      spread = false;
      capacity = 24;
      buildRule = BUILD_ANY;
      emptyRule = EMPTY_ANY;
      takeRule = TAKE_ANYWHERE;
      CreateOutline(true, true);
    }
  }
};

// Its saved part: the pile and place of every card (0xFF for none), each pile's next position and
// the redeal count, then the common block.
constexpr int32_t kOwnPartBytes = 2 * 52 + 8 * kPiles + 4;
constexpr int32_t kSaveBytes = kOwnPartBytes + SOL_COMMON_BLOCK_BYTES;

// The Klondike-like game: 28 cards dealt to the columns, 24 in the stock. Option bit 0 turns three
// cards a click, else one.
class TestKlondike : public Solitaire_Game {
 public:
  ~TestKlondike() override {
    for (SolHand* hand : piles) delete hand;
  }

  void ReadOptions() override {
    drawCount = GetOption(0) ? 3 : 1;
    stockSize = 24;
    redealCount = 0;
  }
  void CreateHands() override {
    static const SolPileClass kTestPiles = {&MakeSolPile<TestHand>, kPiles};
    CreateOrResetPiles(kTestPiles, piles);
  }
  SolHand* GetStockTargetHand() override { return piles[kWaste]; }
  int32_t GetNextDealHand(int32_t hand) override {
    return piles[hand]->Size() <= hand ? hand : hand + 1;
  }
  bool IsDealComplete(SolHand* hand) override {
    return hand == piles[kColumns - 1] && hand->Size() == kColumns;
  }
  void EndDeal() override {
    if (stock) stock->Refresh();
    StampTime(true);
  }
  SolHand* GetHand(int32_t index) override {
    return index >= 0 && index < kPiles ? piles[index] : nullptr;
  }
  bool IsWon() override {
    for (int32_t i = kFirstFoundation; i < kWaste; ++i)
      if (piles[i]->Size() < 13) return false;
    return true;
  }
  bool HasMovesLeft() override {
    if (movesLeftAnswer >= 0) return movesLeftAnswer != 0;
    for (SolHand* hand : piles)
      for (int32_t k = 0; k < hand->Size(); ++k)
        if (CanAutoMove(hand->GetCard(k))) return true;
    return false;
  }
  int32_t GetSaveSize() override { return kSaveBytes; }
  void SaveGame(uint8_t* buffer) override {
    std::memset(buffer, 0xFF, 2 * 52);
    for (int32_t p = 0; p < kPiles; ++p) {
      for (int32_t k = 0; k < piles[p]->Size(); ++k) {
        const int32_t i = deck->IndexOf(piles[p]->GetCard(k));
        buffer[2 * i] = uint8_t(p);
        buffer[2 * i + 1] = uint8_t(k);
      }
      StoreLEInt32(buffer + 104 + 8 * p, piles[p]->nextX);
      StoreLEInt32(buffer + 108 + 8 * p, piles[p]->nextY);
    }
    StoreLEInt32(buffer + 104 + 8 * kPiles, redealCount);
    SaveCommonState(buffer + kOwnPartBytes);
  }
  void RestoreGame(const uint8_t* buffer) override {
    Solitaire_Game::RestoreGame(buffer);
    RestoreCommonState(buffer + kOwnPartBytes);
    dealing = true;
    for (int32_t p = 0; p < kPiles; ++p) {
      for (int32_t k = 0; k < 52; ++k) {
        for (int32_t i = 0; i < 52; ++i)
          if (buffer[2 * i] == p && buffer[2 * i + 1] == k) piles[p]->AddCards(deck->GetCard(i));
      }
      piles[p]->nextX = LoadLEInt32(buffer + 104 + 8 * p);
      piles[p]->nextY = LoadLEInt32(buffer + 108 + 8 * p);
    }
    redealCount = LoadLEInt32(buffer + 104 + 8 * kPiles);
    dealing = false;
    StampTime(true);
    SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
  }

  SolHand* piles[kPiles] = {};
  // -1 answers by the cards; 0 or 1 answers so.
  int32_t movesLeftAnswer = -1;
};

inline Solitaire_Game* MakeTestKlondike() {
  return new TestKlondike();
}

// An arcade table without piles: it keeps rounds and counts how often a round ended.
class TestArcade : public Solitaire_Game {
 public:
  void ReadOptions() override {
    round = round + 1 > 4 ? 1 : round + 1;
    ResetArcadeClock();
  }
  // As the arcade games that lay their table out themselves: nothing is dealt card by card.
  void BeginDeal() override {
    gexScript* deal = roomSol && roomSol->GetScript() ? roomSol->GetScript()->GetScript() : nullptr;
    if (deal) deal->SetNextState(3);
  }
  void EndDeal() override { dealing = false; }
  void EndArcadeRound(bool endNow) override {
    ++roundsEnded;
    total += GetArcadeRoundScore() + ArcadeTimeBonus();
    if (endNow) gameOver = true;
    SendRoomScript(IsWon() ? SOL_STATE_WON : SOL_STATE_GAME_OVER, 0);
  }
  int32_t GetArcadeRoundScore() override { return roundScore; }
  bool IsArcadeDealCleared() const override { return cleared; }
  bool IsWon() override { return won; }
  int32_t GetSaveSize() override { return SOL_COMMON_BLOCK_BYTES; }

  int32_t roundsEnded = 0;
  int32_t roundScore = 0;
  bool cleared = false;
  bool won = false;
};

inline Solitaire_Game* MakeTestArcade() {
  return new TestArcade();
}

}  // namespace soltest
