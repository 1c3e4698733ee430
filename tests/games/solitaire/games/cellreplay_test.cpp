// The Eight Off, Seahaven Towers and Penguin searches' won games played again on the real tables,
// under every option set that shapes a deal.
#include <gtest/gtest.h>

#include <string>

#include "games/solitaire/games/eight.h"
#include "games/solitaire/games/penguin.h"
#include "games/solitaire/games/seahaven.h"
#include "games/solitaire/model/games/eightsearch.h"
#include "games/solitaire/model/games/penguinsearch.h"
#include "games/solitaire/model/games/soleight.h"
#include "games/solitaire/model/games/solpenguin.h"
#include "games/solitaire/model/games/solseahaven.h"
#include "tests/games/solitaire/games/searchreplay_fixture.h"

namespace {

// Fewer wins per option set than one game type gets: nine option sets share the run.
constexpr int32_t kWinsPerSet = 20;

// A search's pile numbers are cells, columns, foundations from 1; the games number their columns
// first.
template <class Search>
int32_t GamePile(int32_t pile, int32_t firstCell, int32_t firstFoundation) {
  if (pile <= Search::CELL_LAST) return firstCell + pile - Search::CELL0;
  if (pile >= Search::FOUNDATION0) return firstFoundation + pile - Search::FOUNDATION0;
  return pile - Search::COLUMN0;
}

class CellReplayTest : public soltest::SearchReplayTest {
 protected:
  // A logged move as the player makes it: the top card dragged onto the pile.
  bool DragTop(SolHand* from, SolHand* to) {
    SolCard* card = from->GetTopCard();
    if (!card) return false;
    DragOnto(card, to);
    return card->pile == to;
  }
  template <class Search>
  bool DragTop(const SearchMove& move, int32_t firstCell, int32_t firstFoundation) {
    return DragTop(solGame->GetHand(GamePile<Search>(move.from, firstCell, firstFoundation)),
                   solGame->GetHand(GamePile<Search>(move.to, firstCell, firstFoundation)));
  }
};

TEST_F(CellReplayTest, EightOffPlaysTheSearchsWinsUnderEachOptionSet) {
  for (int32_t set = 0; set < 4; ++set) {
    const bool onlyKings = set & 1, toReserves = set & 2;
    SelectType(SOL_EIGHT);
    SetOption(EIGHT_OPTION_ONLY_KINGS, onlyKings);
    SetOption(EIGHT_OPTION_FOUR_TO_RESERVES, toReserves);
    ASSERT_NE(OpenRoom(), nullptr);
    ASSERT_NE(dynamic_cast<Eight*>(solGame), nullptr);
    EightSearchState search(uint64_t(300 + set), [onlyKings, toReserves] {
      return EightSearchOptions{onlyKings, toReserves};
    });
    const std::string what = "Eight Off option set " + std::to_string(set);
    ReplayWins(
        &search, what.c_str(),
        [&](const SearchMove& move) {
          return DragTop<EightSearchState>(move, EIGHT_FIRST_CELL, EIGHT_FIRST_FOUNDATION);
        },
        kWinsPerSet);
    solShell->SwitchRoom(-1);
  }
}

TEST_F(CellReplayTest, SeahavenTowersPlaysTheSearchsWins) {
  SelectType(SOL_SEAHAVEN);
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<SeaHaven*>(solGame), nullptr);
  SeahavenSearchState search(400);
  ReplayWins(&search, "Seahaven Towers", [&](const SearchMove& move) {
    return DragTop<SeahavenSearchState>(move, SEA_FIRST_CELL, SEA_FIRST_FOUNDATION);
  });
}

// Penguin's tables keep the search's base rank and its three foundation cards; a run moves from
// its lowest card, which the drag tries first, else the top card alone.
TEST_F(CellReplayTest, PenguinPlaysTheSearchsWinsOnTheSearchsBaseRank) {
  for (int32_t set = 0; set < 4; ++set) {
    const bool restricted = set & 1, fourthFirst = set & 2;
    SelectType(SOL_PENGUIN);
    SetOption(PENGUIN_OPTION_FILLING_RESTRICTED, restricted);
    SetOption(PENGUIN_OPTION_FOURTH_FIRST, fourthFirst);
    ASSERT_NE(OpenRoom(), nullptr);
    auto* penguin = dynamic_cast<Penguin*>(solGame);
    ASSERT_NE(penguin, nullptr);
    PenguinSearchState search(uint64_t(500 + set), [restricted, fourthFirst] {
      return PenguinSearchOptions{restricted, fourthFirst};
    });
    const auto pile = [](int32_t number) {
      return solGame->GetHand(
          GamePile<PenguinSearchState>(number, PENGUIN_FIRST_CELL, PENGUIN_FIRST_FOUNDATION));
    };
    const std::string what = "Penguin option set " + std::to_string(set);
    const auto dealt = [&] {
      EXPECT_EQ(penguin->baseRank, search.FoundationBase()) << what;
      for (int32_t f = 0; f < 3; ++f) {
        SolCard* card = solGame->GetHand(PENGUIN_FIRST_FOUNDATION + f)->GetCard(0);
        ASSERT_NE(card, nullptr) << what;
        EXPECT_EQ(card->GetRank(), search.FoundationBase()) << what;
        const uint8_t packed = card->GetPackedCode();
        const int32_t suit = packed >> 4;
        EXPECT_EQ(solsearch::MakeCardCode(packed & 0x0F, suit == 0 ? solsearch::kSpades : suit),
                  search.Deal()[49 + f])
            << what << " foundation " << f;
      }
    };
    ReplayWins(
        &search, what.c_str(),
        [&](const SearchMove& move) {
          SolHand* from = pile(move.from);
          SolHand* to = pile(move.to);
          if (from->kind == PILE_TABLEAU && to->kind == PILE_TABLEAU) {
            int32_t k = from->Size() - 1;
            while (k > 0 && from->FitsBuildRule(from->GetCard(k - 1), from->GetCard(k))) --k;
            SolCard* base = from->GetCard(k);
            if (base && base != from->GetTopCard()) {
              DragOnto(base, to);
              if (base->pile == to) return true;
            }
          }
          return DragTop(from, to);
        },
        kWinsPerSet, dealt);
    solShell->SwitchRoom(-1);
  }
}

}  // namespace
