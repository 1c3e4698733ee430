// The searches of Eight Off, Seahaven Towers and Penguin: their deals and records, their own rules
// on top of the look-ahead they share with FreeCell, and Penguin's base rank and runs.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "games/solitaire/model/games/eightsearch.h"
#include "games/solitaire/model/games/penguinsearch.h"

namespace {

using solsearch::GetRank;
using solsearch::MakeCardCode;

// "5H", "TC", "KS", "AD": rank then suit letter.
SearchCard C(const char* text) {
  const std::string ranks = "A23456789TJQK", suits = "CDHS";
  return MakeCardCode(int32_t(ranks.find(text[0])) + 1, int32_t(suits.find(text[1])) + 1);
}

// Empties every pile of the search and lays the given piles, bottom card first.
template <class Search>
void LayOut(Search* search,
            const std::vector<std::pair<int32_t, std::vector<const char*>>>& piles) {
  for (int32_t p = 1; p <= Search::NUM_PILES; ++p) search->Pile(p).Clear(3);
  for (const auto& [pile, cards] : piles)
    for (const char* card : cards) search->Pile(pile).Deal(C(card), true);
}

// Where deal entry i of each search lies after its deal: the pile and the entry in it.
struct Place {
  int32_t pile, entry;
};

template <class Search>
void ExpectRecordIsDealingOrder(Search* search, const char* what, Place (*placeOf)(int32_t)) {
  search->StartPlayout();
  search->RecordDeal();
  std::set<SearchCard> seen;
  for (int32_t i = 0; i < SEARCH_DECK_SIZE; ++i) {
    const Place place = placeOf(i);
    EXPECT_EQ(search->Deal()[i], search->Pile(place.pile).At(place.entry)) << what << " " << i;
    seen.insert(search->Deal()[i]);
  }
  EXPECT_EQ(seen.size(), size_t(SEARCH_DECK_SIZE)) << what;
}

TEST(CellSearchDealTest, EachRecordListsTheCardsInTheOrderItsGameDealsThem) {
  for (const bool toReserves : {false, true}) {
    EightSearchState eight(3, [toReserves] { return EightSearchOptions{false, toReserves}; });
    if (toReserves) {
      ExpectRecordIsDealingOrder(&eight, "eight, four to the reserves", [](int32_t i) {
        return i < 48 ? Place{EightSearchState::COLUMN0 + i % 8, i / 8}
                      : Place{EightSearchState::CELL0 + i - 48, 0};
      });
      for (int32_t h = EightSearchState::COLUMN0; h <= EightSearchState::COLUMN_LAST; ++h)
        EXPECT_EQ(eight.Pile(h).Size(), 6);
    } else {
      ExpectRecordIsDealingOrder(&eight, "eight", [](int32_t i) {
        return Place{EightSearchState::COLUMN0 + i % 8, i / 8};
      });
      EXPECT_EQ(eight.CountEmptyReserves(), 8);
      EXPECT_EQ(eight.Pile(EightSearchState::COLUMN0 + 3).Size(), 7);
      EXPECT_EQ(eight.Pile(EightSearchState::COLUMN0 + 4).Size(), 6);
    }
  }
  SeahavenSearchState seahaven(3);
  ExpectRecordIsDealingOrder(&seahaven, "seahaven", [](int32_t i) {
    return i < 50 ? Place{SeahavenSearchState::COLUMN0 + i % 10, i / 10}
                  : Place{SeahavenSearchState::CELL0 + i - 50, 0};
  });
  EXPECT_EQ(seahaven.CountEmptyReserves(), 2);
  for (const bool fourthFirst : {false, true}) {
    PenguinSearchState penguin(3, [fourthFirst] {
      return PenguinSearchOptions{false, fourthFirst};
    });
    for (int32_t t = 0; t < 30; ++t) {
      ExpectRecordIsDealingOrder(&penguin, "penguin", [](int32_t i) {
        return i < 49 ? Place{PenguinSearchState::COLUMN0 + i % 7, i / 7}
                      : Place{PenguinSearchState::FOUNDATION0 + i - 49, 0};
      });
      // The first card dealt starts the first foundation; the next two of its rank the others.
      const int32_t base = penguin.FoundationBase();
      for (int32_t f = 0; f < 3; ++f)
        EXPECT_EQ(GetRank(penguin.Pile(PenguinSearchState::FOUNDATION0 + f).Top()), base);
      EXPECT_EQ(penguin.Pile(PenguinSearchState::FOUNDATION_LAST).Size(), 0);
      if (fourthFirst) {
        EXPECT_EQ(GetRank(penguin.Pile(PenguinSearchState::COLUMN0).At(0)), base);
      }
    }
  }
}

TEST(CellSearchTest, EmptyColumnsTakeWhatEachGameAllows) {
  struct Case {
    const char* what;
    bool onlyKings;
    const char* reserveCard;
    bool toEmptyColumn;
  } cases[] = {
      {"any card", false, "QH", true},
      {"kings only: a queen stays", true, "QH", false},
      {"kings only: a king goes", true, "KH", true},
  };
  for (const Case& c : cases) {
    const bool onlyKings = c.onlyKings;
    EightSearchState eight(3, [onlyKings] { return EightSearchOptions{onlyKings, false}; });
    eight.StartPlayout();
    // Seven columns whose tops take nothing from each other, one empty column.
    LayOut(&eight, {{9, {"2S"}},
                    {10, {"4S"}},
                    {11, {"6S"}},
                    {12, {"8S"}},
                    {13, {"2H"}},
                    {14, {"4H"}},
                    {15, {"6H"}},
                    {1, {c.reserveCard}}});
    SearchMove move = {0, 0};
    EXPECT_EQ(eight.ChooseMove(&move) && move.from == 1 && move.to == 16, c.toEmptyColumn)
        << c.what;
    EXPECT_EQ(eight.IsLost(), !c.toEmptyColumn) << c.what;
  }
  SeahavenSearchState seahaven(3);
  for (const char* card : {"QH", "KH"}) {
    LayOut(&seahaven, {{5, {"2S"}}, {6, {"4S"}}, {1, {card}}});
    SearchMove move = {0, 0};
    const bool moved = seahaven.ChooseMove(&move) && move.from == 1;
    EXPECT_EQ(moved, card[0] == 'K') << card;
  }
}

TEST(CellSearchTest, AColumnCardLeavesOnlyForAFoundationCardWithinFourBelow) {
  SeahavenSearchState seahaven(3);
  // Moving the 8 of diamonds onto the 9 frees the ace of clubs two cards down; one cell is free.
  LayOut(&seahaven, {{5, {"AC", "TS", "8D"}}, {6, {"9D"}}, {1, {"QC"}}, {2, {"QS"}}, {3, {"JC"}}});
  EXPECT_EQ(seahaven.UncoverDepthForColumnMove(5, 6), 2);
  SearchMove move = {0, 0};
  ASSERT_TRUE(seahaven.ChooseMove(&move));
  EXPECT_EQ(move.from, 5);
  EXPECT_EQ(move.to, 6);
  // Five cards down is out of reach: no move is left.
  LayOut(&seahaven, {{5, {"AC", "5H", "6H", "9S", "TS", "8D"}}, {6, {"9D"}}});
  EXPECT_EQ(seahaven.UncoverDepthForColumnMove(5, 6), SeahavenSearchState::NO_DEPTH);
  EXPECT_TRUE(seahaven.IsLost());
}

std::function<PenguinSearchOptions()> Filling(bool restricted) {
  return [restricted] { return PenguinSearchOptions{restricted, false}; };
}

TEST(PenguinSearchTest, RunsMoveWholeAndTurnTheCornerFromAceToKing) {
  struct Case {
    const char* what;
    bool fillingRestricted;
    std::vector<const char*> from, to;
    const char* moves;  // the card the move starts with, or "" for none
  } cases[] = {
      {"a run of three onto the next rank", false, {"9S", "8S", "7S"}, {"TS"}, "9S"},
      {"cards in rising order: the top alone", false, {"7S", "8S", "9S"}, {"TS"}, "9S"},
      {"another suit takes nothing", false, {"9S", "8S"}, {"TH"}, ""},
      {"a king on an ace", false, {"2S", "KS"}, {"AS"}, "KS"},
      {"a run turning the corner", false, {"AS", "KS", "QS"}, {"2S"}, "AS"},
      {"an empty column takes the whole run", false, {"5H", "9S", "8S"}, {}, "9S"},
      {"filling restricted to the four: the top alone", true, {"9S", "5S", "4S"}, {}, "4S"},
      {"filling restricted: nothing else", true, {"9S", "8S"}, {}, ""},
  };
  for (const Case& c : cases) {
    PenguinSearchState penguin(3, Filling(c.fillingRestricted));
    penguin.StartPlayout();
    LayOut(&penguin, {{8, c.from}, {9, c.to}, {15, {"5C"}}});
    penguin.SetFoundationBase(5);
    EXPECT_EQ(penguin.FindRunBase(8, 9), c.moves[0] ? C(c.moves) : 0) << c.what;
  }
}

}  // namespace

TEST(PenguinSearchTest, FoundationsStartAtTheBaseRankAndTurnFromKingToAce) {
  PenguinSearchState penguin(3, Filling(false));
  penguin.StartPlayout();
  LayOut(&penguin, {{15, {"JH", "QH", "KH"}}});
  penguin.SetFoundationBase(11);
  EXPECT_TRUE(penguin.GoesToFoundation(C("AH"), 15));
  EXPECT_FALSE(penguin.GoesToFoundation(C("AS"), 15));
  EXPECT_TRUE(penguin.GoesToFoundation(C("JS"), 16));
  EXPECT_FALSE(penguin.GoesToFoundation(C("AS"), 16));
}

// The same seed plays the same tries move for move; Eight and Seahaven draw no coin flip, so the
// same deal always plays the same way.
TEST(CellSearchTest, ASeedRepeatsTheWholeSearch) {
  const auto same = [](SolPlayoutSearch* first, SolPlayoutSearch* second, const char* what) {
    for (int32_t t = 0; t < 40; ++t) {
      ASSERT_EQ(first->TryDeal(), second->TryDeal()) << what;
      ASSERT_EQ(std::memcmp(first->Deal(), second->Deal(), sizeof(SearchCard) * 52), 0) << what;
      ASSERT_EQ(first->NumMoves(), second->NumMoves()) << what;
      ASSERT_EQ(
          std::memcmp(first->Moves(), second->Moves(), sizeof(SearchMove) * first->NumMoves()), 0)
          << what;
    }
  };
  const auto options = [] { return EightSearchOptions{true, true}; };
  EightSearchState eight1(8, options), eight2(8, options);
  same(&eight1, &eight2, "eight");
  SeahavenSearchState seahaven1(8), seahaven2(8);
  same(&seahaven1, &seahaven2, "seahaven");
  PenguinSearchState penguin1(8, Filling(true)), penguin2(8, Filling(true));
  same(&penguin1, &penguin2, "penguin");
}

TEST(CellSearchTest, ChangedOptionsApplyFromTheNextTry) {
  EightSearchOptions options;
  EightSearchState eight(5, [&options] { return options; });
  eight.StartPlayout();
  EXPECT_EQ(eight.CountEmptyReserves(), 8);
  options = {true, true};
  eight.StartPlayout();
  EXPECT_TRUE(eight.Options().onlyKings);
  EXPECT_EQ(eight.CountEmptyReserves(), 4);
}
