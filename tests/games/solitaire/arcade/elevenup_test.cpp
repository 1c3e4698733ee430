#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/games/solitaire/arcade/slotgame_fixture.h"

namespace {

// The diamond's ranks by slot; the tests add the flip card and the stock's first cards. At the
// deal only slots 7, 20 and 21 and the flip card are free.
std::vector<int32_t> Diamond(std::vector<int32_t> changes) {
  // Covered cards are tens, eights and aces; the free slots 7, 20 and 21 hold a 4, a 5 and a 6,
  // and the covered slots 12 and 17 a 2 and a 3. Each pair of numbers in `changes` sets a slot's
  // rank.
  std::vector<int32_t> ranks = {10, 10, 10, 10, 8, 8, 8, 4, 8, 1, 1,
                                1,  2,  1,  1,  1, 1, 3, 1, 1, 5, 6};
  for (size_t i = 0; i + 1 < changes.size(); i += 2) ranks[size_t(changes[i])] = changes[i + 1];
  return ranks;
}

class ElevenUpTest : public soltest::SlotGameTest {
 protected:
  ElevenUp* Game() { return dynamic_cast<ElevenUp*>(solGame); }
  int32_t Score() { return Game()->GetArcadeRoundScore(); }
  std::vector<int32_t> Selected() {
    std::vector<int32_t> ranks;
    for (const SolCard* card : Game()->GetSelection()) ranks.push_back(card->GetRank());
    return ranks;
  }
};

TEST_F(ElevenUpTest, TheDealLaysTheDiamondFromADeckOfSixteenAces) {
  std::vector<int32_t> ranks = Diamond({});
  ranks.push_back(7);
  Open(SOL_ELEVENUP, ranks);
  const SolSlotLayout& diamond = GetElevenUpLayout();
  ASSERT_EQ(Slots()->GetPicture()->Size(), 22);
  for (int32_t slot = 0; slot < 22; ++slot) {
    SolCard* card = OnSlot(slot);
    ASSERT_NE(card, nullptr) << slot;
    EXPECT_EQ(card->GetRank(), ranks[size_t(slot)]) << slot;
    EXPECT_EQ(Slots()->IsFree(card), slot == 7 || slot == 20 || slot == 21) << slot;
    for (int32_t k = 0; k < 2; ++k) {
      const int32_t over = diamond.slots[slot].cover[k];
      EXPECT_EQ(card->cover[k], over < 0 ? nullptr : OnSlot(over)) << slot << " " << k;
    }
  }
  // Two rows up: slots 12 and 13 lie over slots 2 and 3.
  EXPECT_EQ(OnSlot(2)->cover[0], OnSlot(12));
  EXPECT_EQ(OnSlot(3)->cover[1], OnSlot(13));
  EXPECT_EQ(solGame->stock->GetCount(), 29);
  EXPECT_EQ(solGame->secondsLeft, 90);
  int32_t aces = 0, pictures = 0;
  for (int32_t i = 0; i < solGame->deck->Size(); ++i) {
    aces += solGame->deck->GetCard(i)->GetRank() == 1;
    pictures += solGame->deck->GetCard(i)->GetRank() > 10;
  }
  EXPECT_EQ(aces, 16);
  EXPECT_EQ(pictures, 0);
}

// An ace, an ace and a nine make eleven in any order; each card cleared scores by its row.
TEST_F(ElevenUpTest, AnAceAnAceAndANineMakeElevenInAnyOrder) {
  std::vector<int32_t> ranks = Diamond({7, 9, 20, 1, 21, 1});
  ranks.push_back(5);
  const std::vector<std::vector<int32_t>> orders = {{20, 21, 7}, {7, 20, 21}, {21, 7, 20}};
  for (const std::vector<int32_t>& order : orders) {
    if (solGame) {
      Redeal(ranks);
    } else {
      Open(SOL_ELEVENUP, ranks);
    }
    const int32_t elevenSounds = solShell->CountSound(SOL_SOUND_ELEVEN);
    std::vector<SolCard*> cards;
    for (int32_t slot : order) cards.push_back(OnSlot(slot));
    ClickCard(cards[0]);
    ClickCard(cards[1]);
    EXPECT_EQ(Game()->GetSelection().size(), 2u) << order[0];
    EXPECT_TRUE(cards[0]->highlight->IsVisible());
    ClickCard(cards[2]);
    EXPECT_TRUE(Game()->GetSelection().empty()) << order[0];
    for (SolCard* card : cards) {
      EXPECT_FALSE(card->IsVisible());
      EXPECT_FALSE(card->highlight->IsVisible());
    }
    EXPECT_EQ(solShell->CountSound(SOL_SOUND_ELEVEN), elevenSounds + 1);
    EXPECT_EQ(Game()->GetElevens(), 1);
    EXPECT_EQ(Game()->GetRowRemoved(2), 1);
    EXPECT_EQ(Game()->GetRowRemoved(5), 2);
    EXPECT_EQ(Score(), 1500 + 400 + 2 * 100) << order[0];
    // Clearing slot 20 freed slots 16 and 17; slot 21 freed slots 18 and 19.
    for (int32_t slot : {16, 17, 18, 19}) EXPECT_TRUE(Slots()->IsFree(OnSlot(slot))) << slot;
  }
}

TEST_F(ElevenUpTest, ASumOverElevenIsRefusedAndASelectedCardDeselects) {
  std::vector<int32_t> ranks = Diamond({20, 6});
  ranks.push_back(7);
  Open(SOL_ELEVENUP, ranks);
  ClickSlot(20);
  ClickFlip();
  EXPECT_EQ(Selected(), std::vector<int32_t>({6}));
  EXPECT_TRUE(solGame->clockStarted);
  ClickSlot(20);
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(OnSlot(20)->highlight->IsVisible());
  // A covered card takes no click.
  ClickSlot(0);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(Score(), 0);
}

// Three elevens open a path to slot 12; the flip card the stock then replaces goes to slot 12, the
// first free slot, and covers slots 2 and 6. Each draw costs 200.
TEST_F(ElevenUpTest, RefillsTakeTheFirstFreeSlotAndItsCoverLinks) {
  std::vector<int32_t> ranks = Diamond({20, 5, 21, 6, 17, 4, 18, 7, 12, 2});
  ranks.push_back(9);  // the flip card
  ranks.push_back(1);  // the stock's top card
  Open(SOL_ELEVENUP, ranks);
  ClickSlot(20);
  ClickSlot(21);
  ClickSlot(17);
  ClickSlot(18);
  ClickSlot(12);
  ClickFlip();
  EXPECT_EQ(Game()->GetElevens(), 3);
  // The flip pile was emptied and took the stock's top card at once, without a draw.
  ASSERT_NE(FlipCard(), nullptr);
  EXPECT_EQ(FlipCard()->GetRank(), 1);
  EXPECT_EQ(Score(), 3 * 1500 + 2 * 100 + 2 * 200 + 300);
  SolCard* older = FlipCard();
  ClickStock();
  EXPECT_EQ(OnSlot(12), older);
  EXPECT_EQ(older->GetPriority(), 12 + 6);
  EXPECT_EQ(OnSlot(2)->cover[0], older);
  EXPECT_EQ(OnSlot(6)->cover[1], older);
  EXPECT_FALSE(Slots()->IsFree(OnSlot(2)));
  EXPECT_EQ(Score(), 3 * 1500 + 2 * 100 + 2 * 200 + 300 - 200);
}

TEST_F(ElevenUpTest, TheOnlyEmptySlotSevenTakesTheRefill) {
  std::vector<int32_t> ranks = Diamond({7, 4});
  ranks.push_back(7);  // the flip card, which makes eleven with slot 7
  Open(SOL_ELEVENUP, ranks);
  ClickSlot(7);
  ClickFlip();
  ASSERT_EQ(OnSlot(7), nullptr);
  SolCard* refill = FlipCard();
  ASSERT_NE(refill, nullptr);
  ClickStock();
  EXPECT_EQ(OnSlot(7), refill);
  EXPECT_EQ(refill->GetPriority(), 13);
  EXPECT_EQ(OnSlot(2)->cover[1], refill);
  EXPECT_EQ(OnSlot(3)->cover[0], refill);
  EXPECT_EQ(Score(), 1500 + 400 - 200);
  // The diamond is full again: the next draw sends the flip card under the stock.
  SolCard* older = FlipCard();
  const int32_t count = solGame->stock->GetCount();
  ClickStock();
  EXPECT_EQ(older->pile, nullptr);
  EXPECT_EQ(solGame->stock->GetCount(), count);
}

// Unless cards are laid down at once, the refill lies in its slot at once (its covers, its score)
// while only its face flies there from the flip pile; the card shows when the flight lands. Every
// picture card still covered is shaded, the free ones not.
TEST_F(ElevenUpTest, TheRefillLandsInItsSlotAtOnceAndOnlyItsFaceFlies) {
  std::vector<int32_t> ranks = Diamond({7, 4});
  ranks.push_back(7);
  Open(SOL_ELEVENUP, ranks);
  for (int32_t slot = 0; slot < SOL_ELEVENUP_SLOTS; ++slot)
    EXPECT_EQ(Slots()->IsShaded(OnSlot(slot)), !Slots()->IsFree(OnSlot(slot))) << slot;
  solShell->player.GetGameSettings()->speed = 3;
  ClickSlot(7);
  ClickFlip();
  SolCard* refill = FlipCard();
  ASSERT_NE(refill, nullptr);
  const int32_t flipX = refill->GetOriginX(), flipY = refill->GetOriginY();
  ClickStock();
  EXPECT_EQ(OnSlot(7), refill);
  EXPECT_EQ(OnSlot(2)->cover[1], refill);
  EXPECT_TRUE(refill->IsHidden());
  const SolRefillFlight* flight = Slots()->GetRefillFlight();
  ASSERT_NE(flight, nullptr);
  ASSERT_NE(flight->GetMotion(), nullptr);
  EXPECT_TRUE(flight->IsVisible());
  // The face starts where the card lay on the flip pile.
  EXPECT_EQ(flight->GetX(), flipX);
  EXPECT_EQ(flight->GetY(), flipY);
  EXPECT_TRUE(Slots()->IsShaded(OnSlot(2)));
  Cycles(120);
  EXPECT_FALSE(refill->IsHidden());
  EXPECT_FALSE(flight->IsVisible());
  EXPECT_EQ(flight->GetMotion(), nullptr);
}

// A diamond that clears two cards at a time, row by row from the bottom, the middle card of the
// third row and the top card with the flip card: eleven elevens, every row's cards and the empty
// diamond's bonus, and the round ends at once.
TEST_F(ElevenUpTest, ClearingTheDiamondEndsTheRoundWithItsBonus) {
  std::vector<int32_t> ranks = {1, 1, 10, 1, 10, 2, 9, 4, 3, 8, 4,
                                7, 1, 10, 5, 6,  2, 9, 3, 8, 5, 6};
  ranks.push_back(7);   // the flip card, for slot 7
  ranks.push_back(10);  // the stock's top card, for slot 0
  Open(SOL_ELEVENUP, ranks);
  const std::vector<std::pair<int32_t, int32_t>> elevens = {{20, 21}, {16, 17}, {18, 19}, {10, 11},
                                                            {12, 13}, {14, 15}, {5, 6},   {8, 9},
                                                            {7, -1},  {1, 2},   {3, 4},   {0, -1}};
  for (const auto& [first, second] : elevens) {
    ClickSlot(first);
    if (second < 0) {
      ClickFlip();
    } else {
      ClickSlot(second);
    }
    ASSERT_TRUE(Game()->GetSelection().empty()) << first;
  }
  EXPECT_TRUE(Slots()->IsPictureEmpty());
  EXPECT_EQ(Game()->GetElevens(), 12);
  const int32_t rows[SOL_ELEVENUP_ROWS] = {1, 4, 5, 6, 4, 2};
  for (int32_t row = 0; row < SOL_ELEVENUP_ROWS; ++row)
    EXPECT_EQ(Game()->GetRowRemoved(row), rows[row]) << row;
  const int32_t score = 12 * 1500 + 600 + 2000 + 2000 + 1800 + 800 + 200 + 10000;
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_PICTURE_CLEARED), 1);
  EXPECT_EQ(solGame->total, score + solGame->ArcadeTimeBonus());
  EXPECT_EQ(solGame->round, 1);
}

// The hints: a free card that can make eleven with the flip card, with other free cards, or with
// both is playable; a covered card never is.
TEST_F(ElevenUpTest, ThePlayableTestSearchesTheFreeCards) {
  std::vector<int32_t> ranks = Diamond({7, 2, 20, 1, 21, 1});
  ranks.push_back(7);
  Open(SOL_ELEVENUP, ranks);
  // 2 + 1 + 1 + 7 with the flip card; the flip card 7 + 2 + 1 + 1.
  EXPECT_TRUE(Game()->CanAutoMove(OnSlot(7)));
  EXPECT_TRUE(Game()->CanAutoMove(FlipCard()));
  EXPECT_TRUE(Game()->CanAutoMove(OnSlot(20)));
  EXPECT_FALSE(Game()->CanAutoMove(OnSlot(0)));
  // With the playable cards shown, the hint refresh marks exactly these.
  SetOption(SOL_OPTION_SHOW_PLAYABLE, true);
  solGame->UpdateHints();
  auto marked = [](SolCard* card) {
    return solGame->GetHintMarker(solGame->deck->IndexOf(card))->IsVisible();
  };
  for (int32_t slot = 0; slot < 22; ++slot)
    EXPECT_EQ(marked(OnSlot(slot)), slot == 7 || slot == 20 || slot == 21) << slot;
  EXPECT_TRUE(marked(FlipCard()));
  Redeal([] {
    std::vector<int32_t> r = Diamond({7, 2, 20, 1, 21, 1});
    r.push_back(3);
    return r;
  }());
  // 2 + 1 + 1 + 3 is seven: nothing makes eleven.
  EXPECT_FALSE(Game()->CanAutoMove(OnSlot(7)));
  EXPECT_FALSE(Game()->CanAutoMove(FlipCard()));
}

}  // namespace
