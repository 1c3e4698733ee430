// The fixture of the one-deck builder games' tests: the product's further games with one type
// chosen, and the table read back as deck places, card codes and card positions, so that a deal, a
// move or a restore can be compared pile by pile.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solvariants.h"
#include "tests/games/solitaire/sol_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace soltest {

using Layout = std::vector<std::pair<int32_t, const char*>>;

// A layout with some piles laid out otherwise ("" empties one).
inline Layout LayoutBut(const Layout& base, const Layout& changes) {
  Layout layout;
  for (const auto& pile : base) {
    bool changed = false;
    for (const auto& change : changes) changed = changed || change.first == pile.first;
    if (!changed) layout.push_back(pile);
  }
  for (const auto& change : changes)
    if (change.second[0]) layout.push_back(change);
  return layout;
}

// A card dragged onto a pile, or right-clicked, on a table laid out afresh, and the pile it and the
// cards above it land on.
constexpr int32_t kRightClick = -1;
struct MoveCase {
  const char* what;
  Layout layout;
  const char* card;
  int32_t to;
  int32_t landsOn;
};
// A table laid out with the stock dealt out, and whether a move is left.
struct MovesLeftCase {
  const char* what;
  Layout layout;
  bool movesLeft;
};

template <int32_t Type>
class BuilderGameTest : public VariantGameTest {
 protected:
  void SetUp() override {
    VariantGameTest::SetUp();
    SelectType(Type);
  }

  static int32_t PileCount() { return GetTypePileCount(Type); }
  static SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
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
  // The cards themselves with their faces: a deal gives the deck's places new cards.
  static std::vector<int32_t> Codes() {
    std::vector<int32_t> codes;
    for (int32_t p = 0; p < PileCount(); ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k) {
        SolCard* card = Pile(p)->GetCard(k);
        codes.push_back(card->GetPackedCode() | (card->IsFaceUp() ? 0x100 : 0));
      }
    return codes;
  }
  static std::vector<std::pair<int32_t, int32_t>> Places() {
    std::vector<std::pair<int32_t, int32_t>> places;
    for (int32_t p = 0; p < PileCount(); ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        places.emplace_back(Pile(p)->GetCard(k)->GetX(), Pile(p)->GetCard(k)->GetY());
    return places;
  }
  // How many cards of each pile lie face down.
  static std::vector<int32_t> FaceDownCounts() {
    std::vector<int32_t> counts;
    for (int32_t p = 0; p < PileCount(); ++p) {
      int32_t down = 0;
      for (int32_t k = 0; k < Pile(p)->Size(); ++k) down += !Pile(p)->GetCard(k)->IsFaceUp();
      counts.push_back(down);
    }
    return counts;
  }
  static std::vector<int32_t> Sizes() {
    std::vector<int32_t> sizes;
    for (int32_t p = 0; p < PileCount(); ++p) sizes.push_back(Pile(p)->Size());
    return sizes;
  }
  static int32_t PileOf(SolCard* card) {
    for (int32_t p = 0; p < PileCount(); ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        if (Pile(p)->GetCard(k) == card) return p;
    return -1;
  }
  // A fresh deal laid out anew: a move that left the last table stuck ended that game.
  void LayFresh(const Layout& layout) {
    StackedDeal();
    Lay(layout);
  }
  void ExpectMoves(const std::vector<MoveCase>& cases) {
    for (const MoveCase& c : cases) {
      LayFresh(c.layout);
      SolHand* from = Pile(PileOf(FindCard(c.card)));
      SolCard* top = from->GetTopCard();
      const bool runs = from->moveRule != MOVE_TOP_CARD;
      if (c.to == kRightClick) {
        RightClickCard(c.card);
      } else {
        DragCardTo(c.card, c.to);
      }
      EXPECT_EQ(PileOf(FindCard(c.card)), c.landsOn) << c.what;
      // Where runs move, the cards above go with it.
      if (runs) {
        EXPECT_EQ(PileOf(top), c.landsOn) << c.what << ": the cards above";
      }
    }
  }
  void ExpectMovesLeft(const std::vector<MovesLeftCase>& cases) {
    for (const MovesLeftCase& c : cases) {
      Lay(c.layout);
      if (solGame->stock) solGame->stock->SetCount(0);
      EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
    }
  }
  // A point on the strip of the card that the card above it leaves uncovered.
  static int32_t GrabX(SolCard* card) { return card->GetX() + (FansRight(card) ? 8 : 30); }
  static int32_t GrabY(SolCard* card) { return card->GetY() + (FansRight(card) ? 40 : 8); }
  static bool FansRight(SolCard* card) {
    return card->pile && card->pile->GetFanDirection() == HAND_FAN_RIGHT;
  }
  void RightClickCard(const char* text) {
    SolCard* card = FindCard(text);
    RightClick(GrabX(card), GrabY(card));
    Settle();
  }
  // Drags the card by its visible strip onto the pile's next place.
  void DragCardTo(const char* text, int32_t pile) {
    SolCard* card = FindCard(text);
    SolHand* to = Pile(pile);
    Drag(GrabX(card), GrabY(card), to->nextX + 30, to->nextY + 40);
    Settle();
  }
};

template <int32_t Type>
class BuilderSaveTest : public SolSavingTest<BuilderGameTest<Type>> {
 protected:
  using Base = SolSavingTest<BuilderGameTest<Type>>;
  // Saves the table, restores the block into the room and expects every card back where it lay,
  // with no move left to take back.
  void ExpectRoundTrip() {
    const auto table = Base::Table();
    const auto codes = Base::Codes();
    const auto places = Base::Places();
    const std::vector<uint8_t> saved = Base::SaveRoom();
    ASSERT_EQ(saved.size(), size_t(GetVariantSaveBytes(Type)));
    roomSol->RestoreState(saved.data());
    this->Settle();
    EXPECT_EQ(Base::Table(), table);
    EXPECT_EQ(Base::Codes(), codes);
    EXPECT_EQ(Base::Places(), places);
    EXPECT_EQ(solGame->deck->moveCounter, 0);
    for (int32_t i = 0; i < solGame->deck->Size(); ++i)
      EXPECT_LT(solGame->deck->GetCard(i)->GetUndoRecord(0).moveNumber, 0) << i;
  }
};

}  // namespace soltest
