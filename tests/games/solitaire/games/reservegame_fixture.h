// A fixture for the solitaire games whose stock, reserve or trunk feeds the table: the piles by
// number, the stock clicked card by card, cards dragged by their text, and a table seen as the
// search's card codes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solsearchframe.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace soltest {

class ReserveGameTest : public VariantGameTest {
 protected:
  static SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  // Each click's cards land at the next cycle.
  static void ClickStock() {
    solGame->stock->DealCards();
    static_cast<SolShell*>(shell)->Cycle();
  }
  static void DealOutStock() {
    for (int32_t clicks = 0; clicks < 60 && solGame->stock->GetCount() > 0; ++clicks) ClickStock();
  }
  static std::vector<int32_t> DeckIndices(SolHand* pile) {
    std::vector<int32_t> cards;
    for (int32_t k = 0; k < pile->Size(); ++k)
      cards.push_back(solGame->deck->IndexOf(pile->GetCard(k)));
    return cards;
  }
  static std::vector<std::vector<int32_t>> Table(int32_t piles) {
    std::vector<std::vector<int32_t>> table;
    for (int32_t p = 0; p < piles; ++p) table.push_back(DeckIndices(Pile(p)));
    return table;
  }
  // The cards themselves: a deal gives the deck's places new cards.
  static std::vector<int32_t> Codes(int32_t piles) {
    std::vector<int32_t> codes;
    for (int32_t p = 0; p < piles; ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        codes.push_back(Pile(p)->GetCard(k)->GetPackedCode());
    return codes;
  }
  static std::vector<bool> Faces(int32_t piles) {
    std::vector<bool> faces;
    for (int32_t p = 0; p < piles; ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        faces.push_back(Pile(p)->GetCard(k)->IsFaceUp());
    return faces;
  }
  // The search's code of a card of the table.
  static SearchCard CodeOf(const SolCard* card) {
    const uint8_t packed = card->GetPackedCode();
    const int32_t suit = packed >> 4;
    return solsearch::MakeCardCode(packed & 0x0F, suit == 0 ? solsearch::kSpades : suit);
  }
  void DragCardTo(const char* text, int32_t pile) {
    SolCard* card = FindCard(text);
    SolHand* to = Pile(pile);
    SolCard* top = to->GetTopCard();
    const int32_t x = top ? top->GetX() : to->homeX, y = top ? top->GetY() : to->homeY;
    Drag(card->GetX() + 30, card->GetY() + 5, x + 30, y + 5);
    Settle();
  }
  static int32_t PileOf(const SolCard* card) {
    return card && card->pile ? card->GetHandIndex() : -1;
  }
  int32_t PileOf(const char* text) { return PileOf(FindCard(text)); }
  // Every foundation from the first starts from the rank.
  static void StartFoundationsAt(int32_t rank, int32_t first, int32_t count) {
    for (int32_t f = 0; f < count; ++f) Pile(first + f)->emptyRank = rank;
  }
};

}  // namespace soltest
