// A fixture for the games whose columns lie face up beside single-card cells (Eight Off, Seahaven
// Towers, Penguin): the table read back pile by pile, and the player's right-clicks and drags.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solhand.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace soltest {

using Layout = std::vector<std::pair<int32_t, const char*>>;

// The layout with the listed piles laid otherwise ("" empties a pile).
inline Layout Changed(const Layout& layout, const Layout& changes) {
  Layout changed;
  for (const auto& pile : layout) {
    bool replaced = false;
    for (const auto& change : changes) replaced = replaced || change.first == pile.first;
    if (!replaced) changed.push_back(pile);
  }
  for (const auto& change : changes)
    if (change.second[0]) changed.push_back(change);
  return changed;
}

class CellGameTest : public SolitaireTest {
 protected:
  CellGameTest(int32_t type, int32_t piles) : type_(type), piles_(piles) {}

  void SetUp() override {
    SolitaireTest::SetUp();
    RegisterSolitaireVariants();
    SelectType(type_);
  }

  static SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  static std::vector<int32_t> DeckIndices(SolHand* pile) {
    std::vector<int32_t> cards;
    for (int32_t k = 0; k < pile->Size(); ++k)
      cards.push_back(solGame->deck->IndexOf(pile->GetCard(k)));
    return cards;
  }
  // Every pile's deck indices, bottom first.
  std::vector<std::vector<int32_t>> Table() const {
    std::vector<std::vector<int32_t>> table;
    for (int32_t p = 0; p < piles_; ++p) table.push_back(DeckIndices(Pile(p)));
    return table;
  }
  // The cards themselves: a deal gives the deck's places new cards.
  std::vector<int32_t> Codes() const {
    std::vector<int32_t> codes;
    for (int32_t p = 0; p < piles_; ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        codes.push_back(Pile(p)->GetCard(k)->GetPackedCode());
    return codes;
  }
  std::vector<std::pair<int32_t, int32_t>> Places() const {
    std::vector<std::pair<int32_t, int32_t>> places;
    for (int32_t p = 0; p < piles_; ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        places.emplace_back(Pile(p)->GetCard(k)->GetX(), Pile(p)->GetCard(k)->GetY());
    return places;
  }
  std::vector<int32_t> Sizes() const {
    std::vector<int32_t> sizes;
    for (int32_t p = 0; p < piles_; ++p) sizes.push_back(Pile(p)->Size());
    return sizes;
  }
  void RightClickCard(const char* text) {
    SolCard* card = FindCard(text);
    RightClick(card->GetX() + 30, card->GetY() + 40);
    Settle();
  }
  // Drags the card by its visible edge onto the pile's next place.
  void DragCardTo(const char* text, int32_t pile) {
    SolCard* card = FindCard(text);
    SolHand* to = Pile(pile);
    Drag(card->GetX() + 30, card->GetY() + 10, to->nextX + 30, to->nextY + 40);
    Settle();
  }
  // A right-click on the card for a pile of -1, else a drag onto the pile; answers where it lies.
  int32_t Play(const char* card, int32_t pile) {
    if (pile < 0) {
      RightClickCard(card);
    } else {
      DragCardTo(card, pile);
    }
    return PileOf(FindCard(card));
  }
  // Changes an option as the options page does.
  void ChangeOption(int32_t bit, bool on) {
    SetOption(bit, on);
    solGame->OptionsChanged();
    Settle();
  }
  int32_t PileOf(SolCard* card) const {
    for (int32_t p = 0; p < piles_; ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        if (Pile(p)->GetCard(k) == card) return p;
    return -1;
  }
  // The search's code of a table card.
  static SearchCard SearchCode(SolCard* card) {
    const uint8_t packed = card->GetPackedCode();
    const int32_t suit = packed >> 4;
    return solsearch::MakeCardCode(packed & 0x0F, suit == 0 ? solsearch::kSpades : suit);
  }

 private:
  int32_t type_;
  int32_t piles_;
};

}  // namespace soltest
