// The arcade games' fixture: the room's factory makes Tritowers, Fun and Zip, with stand-in
// pictures of their tables, and a deal can be stacked card by card.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/cards/card.h"
#include "games/solitaire/arcade/solarcade.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solstock.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace soltest {

class ArcadeGameTest : public SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    RegisterSolitaireArcadeGames();
    for (int32_t table = 3606001; table <= 3606003; ++table)
      AddPicture(table, cardtest::SolidCels(1, 800, 600));
    AddPicture(1011, cardtest::SolidCels(3, 130, 22));
    AddPicture(SOL_ARCADE_CARD_BACK, cardtest::SolidCels(3, kCardWidth, kCardHeight));
  }
  void TearDown() override {
    for (int32_t type : {SOL_TRITOWERS, SOL_FUN}) RegisterSolitaireGameClass(type, {});
    SolitaireTest::TearDown();
  }

  // The packed byte of a card text ("QH", "10S").
  static uint8_t Packed(const char* text) {
    int32_t rank = 0, suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    if (rank == 14) rank = 1;
    return uint8_t(rank | FromCardCodeSuit(suit) << 4);
  }
  // Deals anew with the listed cards dealt (or turned from the stock) first, in their order, and
  // the rest of the deck after them; `previousRound` and `total` are what the game had before.
  void Stack(const char* cards, int32_t previousRound = 0, int32_t total = 0) {
    std::vector<uint8_t> order;
    for (int32_t n = 0;; ++n) {
      char word[8] = {};
      if (!NthWord(cards, n, word)) break;
      order.push_back(Packed(word));
    }
    for (int32_t i = 0; i < 52; ++i) {
      const uint8_t card = uint8_t((i % 13 + 1) | (i / 13) << 4);
      bool listed = false;
      for (uint8_t taken : order) listed = listed || taken == card;
      if (!listed) order.push_back(card);
    }
    // The deal takes the deck's top card, its last place, first.
    for (int32_t n = 0; n < 52; ++n) solGame->dealOrder[51 - n] = order[size_t(n)];
    solGame->sameDealRequested = true;
    solGame->round = previousRound;
    solGame->total = total;
    solGame->StartNewDeal();
    Settle();
  }
  void Open(int32_t type, const char* cards) {
    SelectType(type);
    ASSERT_NE(OpenRoom(), nullptr);
    Stack(cards);
  }
  // A click on the part of a card that lies open: its top strip.
  void ClickCard(SolCard* card) { Click(card->GetX() + 30, card->GetY() + 8); }
  void ClickStock() {
    Click(solGame->stock->GetPositionX() + 30, solGame->stock->GetPositionY() + 40);
  }
  // Drags the flip pile's card onto pile `to`.
  void DragFlipTo(int32_t flip, int32_t to) {
    SolCard* card = solGame->GetHand(flip)->GetTopCard();
    ASSERT_NE(card, nullptr);
    SolHand* target = solGame->GetHand(to);
    SolCard* top = target->GetTopCard();
    const int32_t x = top ? top->GetX() : target->homeX, y = top ? top->GetY() : target->homeY;
    Drag(card->GetX() + 30, card->GetY() + 40, x + 30, y + 40);
    Settle();
  }
  std::vector<uint8_t> SaveRoom() {
    std::vector<uint8_t> state(size_t(roomSol->GetSaveStateSize()));
    roomSol->SaveState(state.data());
    return state;
  }
  // Puts a saved state back as the shell would: checked first, then restored.
  bool RestoreRoom(const std::vector<uint8_t>& state) {
    const uint8_t* block = Block();
    if (!roomSol->AcceptsSavedState(block, SOL_PLAYER_DATA_BYTES, state.data(), state.size()))
      return false;
    roomSol->RestoreState(state.data());
    Settle();
    return true;
  }
  SolArcadeStandingsDialog* Standings() { return solGame->standingsDialog; }
  void CloseStandings() {
    ASSERT_NE(Standings(), nullptr);
    Standings()->GetButton(SolArcadeStandingsDialog::BUTTON_OK)->Click();
    Settle();
  }
};

}  // namespace soltest
