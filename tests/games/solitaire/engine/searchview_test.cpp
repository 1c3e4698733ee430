/*
 * Checks the playout states behind the solitaire search, the table of screen layouts for them, the
 * store of undo snapshots and the display that joins all three. A layout row is found by name and
 * makes a state from a seed; the state then advances by choosing a move and applying it, and its
 * piles are read out by number from 1. The earlier tests drive a state directly, while the
 * SearchInspectTest cases go through the display's Next, Undo and All and read back card views,
 * status text and logged message boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/cards/carddisplay.h"
#include "games/solitaire/engine/solsearchview.h"
#include "games/solitaire/model/games/klondikesearch.h"
#include "games/solitaire/model/games/pyramidsearch.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace {

// Every card of every pile, with its face, so that two positions compare whole.
std::vector<int32_t> Position(const SolPlayoutSearch& state) {
  std::vector<int32_t> cards;
  SolStack pile;
  for (int32_t number = 1; number <= state.NumPiles(); ++number) {
    state.ReadPile(number, &pile);
    // The negated size heads each pile, so a card that crosses from one pile to the next changes
    // the list even if the card order stays. A pile with card 5 face up over card 9 face down
    // gives -2, 18, 11.
    cards.push_back(-pile.Size());
    for (int32_t i = 0; i < pile.Size(); ++i)
      cards.push_back(pile.At(i) * 2 + (pile.IsFaceUp(i) ? 1 : 0));
  }
  return cards;
}

// Plays the chooser's moves; false when it found none before `count`.
bool Play(SolPlayoutSearch* state, int32_t count) {
  SearchMove move;
  for (int32_t i = 0; i < count; ++i) {
    // The end is tested first, so no move is asked of a finished game. Moves made before a failure
    // stay applied.
    if (state->IsOver() || !state->ChooseMove(&move)) return false;
    state->ApplyMove(move);
  }
  return true;
}

TEST(SearchLayoutTable, EveryRowNamesItsStatesPilesOnceWithItsOwnText) {
  std::set<int32_t> textIds;
  ASSERT_EQ(SolSearchLayouts().size(), 14u);
  for (const SolSearchLayout& row : SolSearchLayouts()) {
    SCOPED_TRACE(row.name);
    // Insertion fails on a repeated id, so two games cannot share a status text.
    EXPECT_TRUE(textIds.insert(row.statusTextId).second);
    // The lookup has to return the table's own row, not a copy, as the addresses are compared.
    EXPECT_EQ(FindSolSearchLayout(row.name), &row);
    const std::unique_ptr<SolPlayoutSearch> state = row.make(7);
    std::set<int32_t> piles;
    // A row may leave piles out; what it does name must exist in the state and appear once.
    for (const SolSearchPlace& place : row.places) {
      EXPECT_GE(place.pile, 1);
      EXPECT_LE(place.pile, state->NumPiles());
      EXPECT_TRUE(piles.insert(place.pile).second) << "pile " << place.pile << " twice";
    }
  }
  EXPECT_EQ(FindSolSearchLayout("Spider"), nullptr);
}

// No pile lies behind another: piles stacked in one column lie over each other's lower part, and
// side by side they may touch by a few pixels where a layout packs its columns tight, but a pile
// never stands half behind one beside it.
TEST(SearchLayoutTable, NoPileLiesBehindAnother) {
  constexpr int32_t kSlack = 10;
  for (const SolSearchLayout& row : SolSearchLayouts()) {
    for (std::size_t a = 0; a < row.places.size(); ++a)
      for (std::size_t b = a + 1; b < row.places.size(); ++b) {
        const SolSearchPlace &p = row.places[a], &q = row.places[b];
        // The overlap of two equal boxes is the card's width less the distance between them: at 5
        // pixels less than a card's width apart, they overlap by 5, within the slack. A negative
        // result means a gap.
        const int32_t across = std::min(p.x, q.x) + soltest::kCardWidth - std::max(p.x, q.x);
        const int32_t down = std::min(p.y, q.y) + soltest::kCardHeight - std::max(p.y, q.y);
        // Both overlaps must exceed the slack to fail, and piles with the same x are exempt
        // because a column may stack them.
        EXPECT_FALSE(p.x != q.x && across > kSlack && down > kSlack)
            << row.name << ": piles " << p.pile << " and " << q.pile;
      }
  }
}

TEST(SearchSnapshots, RestoreGivesBackTheSavedPositionNewestFirst) {
  const std::unique_ptr<SolPlayoutSearch> state = FindSolSearchLayout("Klondike")->make(3);
  state->StartPlayout();
  SolSnapshotStore store;
  // Restoring from an empty store reports false.
  EXPECT_FALSE(store.Restore(state.get()));
  std::vector<std::vector<int32_t>> seen;
  for (int32_t i = 0; i < 3; ++i) {
    // The position is noted and saved before the move, so entry i is the table after i moves.
    seen.push_back(Position(*state));
    store.Save(*state);
    ASSERT_TRUE(Play(state.get(), 1));
  }
  // Restoring takes the newest entry out of the store, which is why the walk runs backwards and a
  // fourth restore finds nothing.
  for (int32_t i = 2; i >= 0; --i) {
    ASSERT_TRUE(store.Restore(state.get()));
    EXPECT_EQ(Position(*state), seen[i]) << i;
    EXPECT_EQ(state->NumMoves(), i);
  }
  EXPECT_FALSE(store.Restore(state.get()));
}

TEST(SearchSnapshots, AFullStoreDropsItsOldest) {
  const std::unique_ptr<SolPlayoutSearch> state = FindSolSearchLayout("Klondike")->make(5);
  state->StartPlayout();
  SolSnapshotStore store;
  std::vector<int32_t> second;
  // The bound is inclusive: one save more than the store holds. The position after 0 moves is
  // pushed out, and the one after 1 move becomes the oldest left.
  for (int32_t i = 0; i <= SolSnapshotStore::kCapacity; ++i) {
    if (i == 1) second = Position(*state);
    store.Save(*state);
    // A deal too short to fill the store proves nothing either way, so the test is skipped instead
    // of failed.
    if (!Play(state.get(), 1)) GTEST_SKIP() << "the deal ran out of moves";
  }
  EXPECT_EQ(store.Count(), SolSnapshotStore::kCapacity);
  // Emptying the store ends on its oldest entry, which must be the position kept at i == 1.
  for (int32_t i = 0; i < SolSnapshotStore::kCapacity; ++i) ASSERT_TRUE(store.Restore(state.get()));
  EXPECT_EQ(Position(*state), second);
  EXPECT_EQ(state->NumMoves(), 1);
  EXPECT_FALSE(store.Restore(state.get()));
}

TEST(SearchPiles, PyramidKeepsAGapWhereACardWent) {
  const std::unique_ptr<SolPlayoutSearch> state = FindSolSearchLayout("Pyramid")->make(11);
  state->StartPlayout();
  SolStack pyramid;
  state->ReadPile(PyramidSearchState::PS_PYRAMID, &pyramid);
  EXPECT_EQ(pyramid.kind, 6);
  ASSERT_EQ(pyramid.Size(), PyramidSearchState::PYRAMID_SLOTS);
  // Plays on until a slot reads 0, the mark of a card that has gone; the 200 turns are only a
  // bound.
  for (int32_t i = 0; i < 200 && !state->IsOver(); ++i) {
    state->ReadPile(PyramidSearchState::PS_PYRAMID, &pyramid);
    bool gap = false;
    for (int32_t slot = 0; slot < pyramid.Size(); ++slot) gap = gap || pyramid.At(slot) == 0;
    if (gap) break;
    if (!Play(state.get(), 1)) break;
  }
  // The size still counts the empty slots, so a slot number keeps meaning the same place in the
  // pyramid.
  EXPECT_EQ(pyramid.Size(), PyramidSearchState::PYRAMID_SLOTS);
  SolStack reserve;
  state->ReadPile(PyramidSearchState::PS_RESERVE, &reserve);
  EXPECT_EQ(reserve.kind, 7);
  SolStack outside;
  // A number past the last pile reads as an empty pile.
  state->ReadPile(state->NumPiles() + 1, &outside);
  EXPECT_EQ(outside.Size(), 0);
}

class SearchInspectTest : public soltest::SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    // The outline is 10 pixels larger than a card each way, enough for 5 on every side when it is
    // centred.
    AddPicture(SolStackDisplay::OUTLINE_PICTURE,
               cardtest::SolidCels(1, soltest::kCardWidth + 10, soltest::kCardHeight + 10));
    AddPicture(SolSearchButton::PICTURE, cardtest::SolidCels(4, 92, 26));
  }
  // The name must be in the table, since the row is used without a check. The display takes over
  // the state made from the seed.
  std::unique_ptr<SolSearchDisplay> Open(const char* name, uint64_t seed = 1) {
    const SolSearchLayout* row = FindSolSearchLayout(name);
    auto display = std::make_unique<SolSearchDisplay>(*row, row->make(seed));
    display->Start();
    return display;
  }
  int32_t Boxes(const std::string& line) {
    return int32_t(std::count(log.begin(), log.end(), line));
  }
};

TEST_F(SearchInspectTest, EveryStateDrawsStepsAndUndoes) {
  for (const SolSearchLayout& row : SolSearchLayouts()) {
    SCOPED_TRACE(row.name);
    auto display = Open(row.name);
    display->AddButtons();
    Cycles(2);
    for (int32_t i = 0; i < 3; ++i) display->Next();
    Cycles(2);
    const int32_t moves = display->State().NumMoves();
    display->Undo();
    Cycles(2);
    // A game that ended or ran out of moves within the three steps has another count, so the undo
    // result is checked only after three full moves.
    if (moves == 3) {
      EXPECT_EQ(display->State().NumMoves(), 2);
    }
    EXPECT_NE(std::string(display->StatusText()->GetText()).find("Moves: "), std::string::npos);
  }
}

TEST_F(SearchInspectTest, FaceDownCardsShowTheBackAndEmptyEntriesHide) {
  auto display = Open("Klondike");
  // The seventh hand (third place on) has six cards face down under one face up.
  const SolStackDisplay& hand = display->StackDisplay(8);
  // A face-down card gives no code away, yet its view stays visible to show the back.
  EXPECT_EQ(hand.CardView(0)->GetCardCode(), CARD_NONE);
  EXPECT_TRUE(hand.CardView(0)->IsShown());
  EXPECT_NE(hand.CardView(6)->GetCardCode(), CARD_NONE);
  // Cards in a hand step down by 20, so the seventh lies 120 below the first; view 7 has no card
  // and is hidden.
  EXPECT_EQ(hand.CardView(6)->GetY(), hand.CardView(0)->GetY() + 6 * 20);
  EXPECT_TRUE(hand.CardView(7)->IsHidden());
  // The outline stands out from the bottom card evenly on every side, so none peeks out beside it.
  EXPECT_EQ(hand.OutlineView()->GetX(), hand.CardView(0)->GetX() - SolStackDisplay::OUTLINE_MARGIN);
  EXPECT_EQ(hand.OutlineView()->GetY(), hand.CardView(0)->GetY() - SolStackDisplay::OUTLINE_MARGIN);
  // The stock shows its count under it.
  EXPECT_TRUE(display->StackDisplay(0).CountText()->IsShown());
  // 52 cards less the 28 in the seven hands.
  EXPECT_STREQ(display->StackDisplay(0).CountText()->GetText(), "24");
}

TEST_F(SearchInspectTest, ThePyramidLiesAtItsOwnPlaces) {
  auto display = Open("Pyramid");
  const SolStackDisplay& pyramid = display->StackDisplay(2);
  EXPECT_EQ(pyramid.CardView(0)->GetX(), 311);
  EXPECT_EQ(pyramid.CardView(0)->GetY(), 31);
  // Slot 27 ends the seventh row. Each row moves 30 down, and its last card 30 to the right: 311 +
  // 6 x 30 = 491 and 31 + 6 x 30 = 211.
  EXPECT_EQ(pyramid.CardView(27)->GetX(), 491);
  EXPECT_EQ(pyramid.CardView(27)->GetY(), 211);
}

TEST_F(SearchInspectTest, EndedGamesAreCountedReportedAndDealtAgain) {
  auto display = Open("Klondike", 2);
  display->All();
  // Whether the playout wins is left open; the message box only has to agree with the counter.
  const bool won = display->Wins() == 1;
  EXPECT_EQ(display->Wins() + display->Losses(), 1);
  EXPECT_EQ(Boxes(won ? "box Game Over: Winner!" : "box Game Over: Sorry, the game is over."), 1);
  EXPECT_EQ(display->State().NumMoves(), 0) << "a new game is dealt";
  display->All();
  EXPECT_EQ(display->Wins() + display->Losses(), 2);
  // The percentage is checked only when the two games split, one win out of two.
  if (display->Wins() == 1) {
    EXPECT_STREQ(display->StatusText()->GetText(), "Moves: 0     Wins: 1 (50.0%)     Not won 1");
  }
}

TEST_F(SearchInspectTest, UndoWithNothingSavedSaysSoAndKeepsThePosition) {
  auto display = Open("FourSeasons");
  const std::vector<int32_t> before = Position(display->State());
  // Starting the display saves no position, so the first undo already finds the store empty.
  display->Undo();
  EXPECT_EQ(Boxes("box SolSearch: No more undos avaialable."), 1);
  EXPECT_EQ(Position(display->State()), before);
}

}  // namespace
