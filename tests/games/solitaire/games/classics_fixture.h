// A fixture for the one-deck games of the variant frame: the open game's piles as deck indices,
// card codes and places, a deal of chosen cards, moves by drag and right-click, and where a card
// lies.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/cards/card.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "tests/games/solitaire/sol_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace soltest {

using Layout = std::vector<std::pair<int32_t, const char*>>;

class ClassicGameTest : public VariantGameTest {
 protected:
  static SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  static int32_t PileCount() { return solGame->GetHandCount(); }
  static std::vector<int32_t> DeckIndices(SolHand* pile) {
    std::vector<int32_t> cards;
    for (int32_t k = 0; k < pile->Size(); ++k)
      cards.push_back(solGame->deck->IndexOf(pile->GetCard(k)));
    return cards;
  }
  static std::vector<std::vector<int32_t>> Table() {
    std::vector<std::vector<int32_t>> table;
    for (int32_t p = 0; p < PileCount(); ++p) table.push_back(DeckIndices(Pile(p)));
    return table;
  }
  // The cards themselves, with their faces: a deal gives the deck's places new cards.
  static std::vector<int32_t> Codes() {
    std::vector<int32_t> codes;
    for (int32_t p = 0; p < PileCount(); ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        codes.push_back(Pile(p)->GetCard(k)->GetPackedCode() |
                        (Pile(p)->GetCard(k)->IsFaceUp() ? 0x100 : 0));
    return codes;
  }
  static std::vector<std::pair<int32_t, int32_t>> Places() {
    std::vector<std::pair<int32_t, int32_t>> places;
    for (int32_t p = 0; p < PileCount(); ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        places.emplace_back(Pile(p)->GetCard(k)->GetX(), Pile(p)->GetCard(k)->GetY());
    return places;
  }
  // A pile's cards as card texts, bottom first, a '-' before a face-down one.
  static std::string Text(int32_t pile) {
    static const char* const kRanks[] = {"",  "A", "2",  "3", "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K", "A"};
    static const char kSuits[] = "SCDH";
    std::string text;
    for (int32_t k = 0; k < Pile(pile)->Size(); ++k) {
      SolCard* card = Pile(pile)->GetCard(k);
      if (!text.empty()) text += ' ';
      if (!card->IsFaceUp()) text += '-';
      text += kRanks[card->GetRank()];
      text += kSuits[card->GetSuit()];
    }
    return text;
  }
  static int32_t PileOf(SolCard* card) {
    for (int32_t p = 0; p < PileCount(); ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        if (Pile(p)->GetCard(k) == card) return p;
    return -1;
  }
  // The rank the open game's deck gives its aces: 14 where they rank highest.
  static int32_t AceRank() {
    for (int32_t i = 0; i < solGame->deck->Size(); ++i)
      if (solGame->deck->GetCard(i)->GetRank() == SOL_RANK_ACE_HIGH) return SOL_RANK_ACE_HIGH;
    return SOL_RANK_ACE;
  }
  static uint8_t Packed(const char* text) {
    int32_t rank = 0, suit = 0;
    ParseCardText(text, 0, &rank, &suit);
    if (rank == SOL_RANK_ACE || rank == SOL_RANK_ACE_HIGH) rank = AceRank();
    return uint8_t(rank | FromCardCodeSuit(suit) << 4);
  }
  // Deck place i's card of a stacked deal: rank i % 13 + 1 of suit i / 13.
  static uint8_t StackedPacked(int32_t i) {
    const int32_t rank = i % 13 == 0 ? AceRank() : i % 13 + 1;
    return uint8_t(rank | (i / 13) << 4);
  }
  // Deals the listed cards first, in that order, and the rest of the deck after them.
  void DealFirst(const std::vector<const char*>& first) {
    std::vector<std::pair<int32_t, const char*>> placed;
    for (const char* text : first) placed.emplace_back(int32_t(placed.size()), text);
    DealPlaced(placed);
  }
  // Deals each listed card as the n-th card dealt, the rest of the deck in its places between.
  void DealPlaced(const std::vector<std::pair<int32_t, const char*>>& placed) {
    std::vector<uint8_t> order(52, 0);
    std::vector<bool> used(52, false);
    for (const auto& [n, text] : placed) {
      order[std::size_t(n)] = Packed(text);
      used[std::size_t(n)] = true;
    }
    std::size_t next = 0;
    for (int32_t i = 0; i < 52; ++i) {
      const uint8_t packed = StackedPacked(i);
      bool listed = false;
      for (const auto& entry : placed) listed = listed || Packed(entry.second) == packed;
      if (listed) continue;
      while (used[next]) ++next;
      order[next] = packed;
      used[next] = true;
    }
    DealOrder(order);
  }
  // Deals `order`, entry n the n-th card dealt.
  void DealOrder(const std::vector<uint8_t>& order) {
    for (std::size_t n = 0; n < order.size(); ++n) solGame->dealOrder[51 - n] = order[n];
    solGame->sameDealRequested = true;
    solGame->StartNewDeal();
    Settle();
  }
  // Lays the table with the stock used up.
  void LayStockEmpty(const Layout& layout) {
    Lay(layout);
    if (solGame->stock) solGame->stock->SetCount(0);
    solGame->deck->SetTopIndex(-1);
  }
  void RightClickCard(const char* text) {
    SolCard* card = FindCard(text);
    RightClick(card->GetX() + 30, card->GetY() + 10);
    Settle();
  }
  // Drags the card by its visible edge onto the pile's top card, or its place when empty.
  void DragOnto(SolCard* card, SolHand* to) {
    const SolCard* top = to->GetTopCard();
    const int32_t x = top ? top->GetX() : to->homeX, y = top ? top->GetY() : to->homeY;
    Send(GEX_EVENT_PRESS, card->GetX() + 30, card->GetY() + 5, GEX_FLAG_LEFT);
    Send(GEX_EVENT_MOVE, x + 30, y + 5, GEX_FLAG_LEFT);
    Send(GEX_EVENT_RELEASE, x + 30, y + 5, GEX_FLAG_LEFT);
    Settle();
  }
  void DragCardTo(const char* text, int32_t pile) { DragOnto(FindCard(text), Pile(pile)); }
  // Each case lays its table (a stuck table of an earlier case has ended that game), drags its
  // card to its pile and checks where the card lies.
  struct DropCase {
    const char* what;
    Layout layout;
    const char* card;
    int32_t to;
    int32_t landsOn;
  };
  void ExpectDrops(const std::vector<DropCase>& cases) {
    for (const DropCase& c : cases) {
      if (solGame->gameOver) StackedDeal();
      Lay(c.layout);
      DragCardTo(c.card, c.to);
      EXPECT_EQ(PileOf(FindCard(c.card)), c.landsOn) << c.what;
    }
  }
  struct MovesLeftCase {
    const char* what;
    Layout layout;
    bool movesLeft;
  };
  void ExpectMovesLeft(const std::vector<MovesLeftCase>& cases) {
    for (const MovesLeftCase& c : cases) {
      Lay(c.layout);
      EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
    }
  }
};

// The same with the player's file, for saving and restoring.
class ClassicSaveTest : public SolSavingTest<ClassicGameTest> {
 protected:
  // Saves the table, restores the block into the game and expects every card back on its pile,
  // slot, face and place, nothing to undo, the table waiting for the player, and the same block
  // saved again but for the elapsed time.
  void ExpectRestoredAsSaved(int32_t saveBytes, int32_t commonOffset) {
    const auto table = Table();
    const auto codes = Codes();
    const auto places = Places();
    const int32_t foundationCount = solGame->score;
    const std::vector<uint8_t> saved = SaveRoom();
    ASSERT_EQ(saved.size(), std::size_t(saveBytes));
    roomSol->RestoreState(saved.data());
    Settle();
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(Codes(), codes);
    EXPECT_EQ(Places(), places);
    EXPECT_EQ(solGame->score, foundationCount);
    EXPECT_EQ(solGame->deck->moveCounter, 0);
    for (int32_t i = 0; i < solGame->deck->Size(); ++i)
      EXPECT_LT(solGame->deck->GetCard(i)->GetUndoRecord(0).moveNumber, 0) << i;
    EXPECT_TRUE(IsIdle());
    const std::vector<uint8_t> again = SaveRoom();
    const auto elapsed = long(commonOffset + SOL_BLOCK_ELAPSED);
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + elapsed, again.begin()));
  }
};

}  // namespace soltest
