// The fixture of the TakeTwo and ElevenUp tests: the solitaire room playing one of the two types,
// a stacked deal given by ranks in deal order, and clicks aimed at the cards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/solitaire/arcade/elevenup.h"
#include "games/solitaire/arcade/solslotgame.h"
#include "games/solitaire/arcade/taketwo.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/arcade/solslots.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace soltest {

class SlotGameTest : public SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    // The arcade tables show their own card back, which the stock is drawn with.
    AddPicture(SOL_ARCADE_CARD_BACK, cardtest::SolidCels(3, kCardWidth, kCardHeight));
    RegisterSolitaireGameClass(SOL_TAKETWO, GetTakeTwoClass());
    RegisterSolitaireGameClass(SOL_ELEVENUP, GetElevenUpClass());
  }
  void TearDown() override {
    SolitaireTest::TearDown();
    RegisterSolitaireGameClass(SOL_TAKETWO, {});
    RegisterSolitaireGameClass(SOL_ELEVENUP, {});
  }

  // Opens the room on the type and deals round 1 again with the given ranks in deal order (the
  // picture's slots, then the flip card, then the stock's cards from its top); the other cards of
  // the deck follow in the order the deck is built.
  void Open(int32_t type, const std::vector<int32_t>& ranks) {
    SelectType(type);
    ASSERT_NE(OpenRoom(), nullptr);
    Redeal(ranks);
  }
  void Redeal(const std::vector<int32_t>& ranks) {
    uint8_t cards[SOL_MAX_DECK_CARDS];
    const int32_t size = GetTypeDeckCards(GetSolitaireGameType(), cards);
    std::vector<bool> used(size_t(size), false);
    int32_t place = size - 1;
    for (int32_t rank : ranks) {
      int32_t i = 0;
      while (i < size && (used[size_t(i)] || (cards[i] & 15) != rank)) ++i;
      ASSERT_LT(i, size) << "no card of rank " << rank << " left";
      used[size_t(i)] = true;
      solGame->dealOrder[place--] = cards[i];
    }
    for (int32_t i = size - 1; i >= 0; --i)
      if (!used[size_t(i)]) solGame->dealOrder[place--] = cards[i];
    solGame->sameDealRequested = true;
    solGame->round = 0;
    solGame->StartNewDeal();
    Settle();
  }

  SolSlotGame* Slots() { return dynamic_cast<SolSlotGame*>(solGame); }
  SolCard* OnSlot(int32_t slot) {
    SolSlotHand* picture = Slots()->GetPicture();
    for (int32_t i = 0; i < picture->Size(); ++i)
      if (picture->SlotOf(picture->GetCard(i)) == slot) return picture->GetCard(i);
    return nullptr;
  }
  SolCard* FlipCard() { return Slots()->GetFlipPile()->GetTopCard(); }
  // A click on the card's top strip, which no other card of either picture lies over.
  void ClickCard(SolCard* card) {
    ASSERT_NE(card, nullptr);
    Click(card->GetOriginX() + 33, card->GetOriginY() + 10);
    Cycles(1);
  }
  void ClickSlot(int32_t slot) { ClickCard(OnSlot(slot)); }
  void ClickFlip() { ClickCard(FlipCard()); }
  void ClickStock() {
    Click(solGame->stock->GetPositionX() + 10, solGame->stock->GetPositionY() + 10);
    Cycles(1);
  }
  // The card the stock turns next.
  SolCard* NextStockCard() {
    Solitaire_Deck* deck = solGame->deck;
    for (int32_t i = deck->GetTopIndex(); i >= 0; --i)
      if (!deck->GetCard(i)->IsInPlay()) return deck->GetCard(i);
    return nullptr;
  }
  std::vector<uint8_t> SaveRoom() {
    std::vector<uint8_t> state(size_t(roomSol->GetSaveStateSize()));
    roomSol->SaveState(state.data());
    return state;
  }
  bool Accepts(const std::vector<uint8_t>& state) {
    return roomSol->AcceptsSavedState(Block(), size_t(SOL_PLAYER_DATA_BYTES), state.data(),
                                      state.size());
  }
};

}  // namespace soltest
