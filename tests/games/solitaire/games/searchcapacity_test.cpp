// The searches played again move by move from each won deal: after every move no pile of the search
// holds more cards than the game's own pile it stands for takes, and a card put on a column builds
// there by the game's rules, so a won try never shows the player a deal whose win needs a move the
// table refuses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/model/engine/solpiletable.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/baronesssearch.h"
#include "games/solitaire/model/games/bristolsearch.h"
#include "games/solitaire/model/games/canfieldsearch.h"
#include "games/solitaire/model/games/clocksearch.h"
#include "games/solitaire/model/games/eaglesearch.h"
#include "games/solitaire/model/games/eightsearch.h"
#include "games/solitaire/model/games/fourseasonssearch.h"
#include "games/solitaire/model/games/freecellsearch.h"
#include "games/solitaire/model/games/golfsearch.h"
#include "games/solitaire/model/games/klondikesearch.h"
#include "games/solitaire/model/games/nestorsearch.h"
#include "games/solitaire/model/games/penguinsearch.h"
#include "games/solitaire/model/games/pyramidsearch.h"
#include "games/solitaire/model/games/solbaroness.h"
#include "games/solitaire/model/games/solbristol.h"
#include "games/solitaire/model/games/solcanfield.h"
#include "games/solitaire/model/games/solclock.h"
#include "games/solitaire/model/games/soleagle.h"
#include "games/solitaire/model/games/solfourseasons.h"
#include "games/solitaire/model/games/solgolf.h"
#include "games/solitaire/model/games/solklondike.h"
#include "games/solitaire/model/games/solnestor.h"
#include "games/solitaire/model/games/solpyramid.h"

namespace {

// The capacity of the game's pile `pile` by its type's pile table.
int32_t GameCapacity(int32_t type, int32_t pile) {
  const SolPileClass* pileClass = FindSolPileClass(type);
  const SolPileRow* row =
      pileClass && pileClass->table ? FindPileRow(*pileClass->table, pile) : nullptr;
  return row ? row->capacity.At(pile - row->first, pile) : 0;
}

// A cell search numbers cells, columns and foundations from 1; the games number their columns
// first, then the cells, then the foundations.
template <class Search>
int32_t GamePile(int32_t pile, int32_t firstCell, int32_t firstFoundation) {
  if (pile <= Search::CELL_LAST) return firstCell + pile - Search::CELL0;
  if (pile >= Search::FOUNDATION0) return firstFoundation + pile - Search::FOUNDATION0;
  return pile - Search::COLUMN0;
}

// The game's pile that a search pile stands for; -1 for one the game has no pile of its own for.
using PileMap = std::function<int32_t(int32_t)>;

// The game's own rules for its pile `pile` by its type's pile table.
SolPileRules GameRules(int32_t type, int32_t pile) {
  SolPileRules rules;
  const SolPileClass* pileClass = FindSolPileClass(type);
  const SolPileRow* row =
      pileClass && pileClass->table ? FindPileRow(*pileClass->table, pile) : nullptr;
  if (!row) return rules;
  rules.kind = row->kind;
  rules.capacity = row->capacity.At(pile - row->first, pile);
  rules.buildRule = row->build;
  rules.rankStep = row->rankStep;
  rules.wrap = row->wrap;
  rules.emptyRule = row->empty;
  rules.emptyRank = row->emptyRank;
  rules.moveRule = row->move;
  rules.takeRule = row->take;
  return rules;
}

// A search card as the rules see it: the search counts suits from clubs, 4 being spades.
SolRuleCard RuleCard(SearchCard code) {
  return SolRuleCard{solsearch::GetRank(code), solsearch::GetSuit(code) % 4};
}

// Plays `wins` won tries again from their deals and checks every pile after every move: no pile
// holds more than the game's pile takes, and a card moved onto a column builds on the card below it
// (or may start an empty one) by the game's own rules.
void ExpectWinsKeepTheGamesPiles(SolPlayoutSearch* search, const char* what, int32_t type,
                                 const PileMap& gamePile, int32_t wins) {
  int32_t won = 0;
  for (int32_t tries = 0; won < wins && tries < 200 * wins; ++tries) {
    if (!search->TryDeal()) continue;
    ++won;
    auto log = std::make_unique<SolPlayoutSearch::Snapshot>();
    search->TakeSnapshot(log.get());
    auto start = std::make_unique<SolPlayoutSearch::Snapshot>(*log);
    start->numMoves = 0;
    search->RestoreSnapshot(*start);
    for (int32_t m = 0; m < log->numMoves; ++m) {
      const SearchMove& move = log->moves[m];
      SolStack before;
      search->ReadPile(move.to, &before);
      search->ApplyMove(move);
      for (int32_t p = 1; p <= search->NumPiles(); ++p) {
        const int32_t game = gamePile(p);
        if (game < 0) continue;
        SolStack pile;
        search->ReadPile(p, &pile);
        ASSERT_LE(pile.Size(), GameCapacity(type, game))
            << what << " win " << won << " move " << m << " pile " << game;
      }
      // A deal from the stock lays cards on the columns without building.
      const int32_t to = gamePile(move.to);
      if (to < 0 || gamePile(move.from) < 0) continue;
      const SolPileRules rules = GameRules(type, to);
      if (rules.kind != PILE_TABLEAU) continue;
      SolStack after;
      search->ReadPile(move.to, &after);
      if (after.Size() <= before.Size()) continue;
      const SolRuleCard card = RuleCard(after.At(before.Size()));
      const SolRuleCard under = RuleCard(before.Top());
      const bool fits =
          before.Size() == 0 ? FitsEmptyRule(rules, 0, card) : FitsBuildRule(rules, &under, card);
      ASSERT_TRUE(fits) << what << " win " << won << " move " << m << " onto pile " << to << ": "
                        << card.rank << "/" << card.suit << " on " << under.rank << "/"
                        << under.suit;
    }
    ASSERT_TRUE(search->IsWon()) << what << " win " << won;
  }
  EXPECT_EQ(won, wins) << what;
}

template <class Search>
void ExpectWinsKeepTheGamesCapacities(Search* search, const char* what, int32_t type,
                                      int32_t firstCell, int32_t firstFoundation, int32_t wins) {
  ExpectWinsKeepTheGamesPiles(
      search, what, type,
      [=](int32_t pile) { return GamePile<Search>(pile, firstCell, firstFoundation); }, wins);
}

TEST(SearchCapacityTest, EveryCellSearchsWinKeepsToTheGamesPileCapacities) {
  for (const bool onlyKings : {false, true})
    for (const bool toReserves : {false, true}) {
      EightSearchState eight(7 + 2 * onlyKings + toReserves, [onlyKings, toReserves] {
        return EightSearchOptions{onlyKings, toReserves};
      });
      ExpectWinsKeepTheGamesCapacities(&eight, "Eight Off", SOL_EIGHT, EIGHT_FIRST_CELL,
                                       EIGHT_FIRST_FOUNDATION, 60);
    }
  SeahavenSearchState seahaven(11);
  ExpectWinsKeepTheGamesCapacities(&seahaven, "Seahaven Towers", SOL_SEAHAVEN, SEA_FIRST_CELL,
                                   SEA_FIRST_FOUNDATION, 60);
  FourFreeSearchState freecell(13);
  ExpectWinsKeepTheGamesCapacities(&freecell, "FreeCell", SOL_FREECELL, FC_FIRST_CELL,
                                   FC_FIRST_FOUNDATION, 60);
  for (const bool restricted : {false, true}) {
    PenguinSearchState penguin(17 + restricted, [restricted] {
      PenguinSearchOptions options;
      options.fillingRestricted = restricted;
      options.fourthFirst = true;
      return options;
    });
    ExpectWinsKeepTheGamesCapacities(&penguin, "Penguin", SOL_PENGUIN, PENGUIN_FIRST_CELL,
                                     PENGUIN_FIRST_FOUNDATION, 60);
  }
}

// The common numbering of a search: the named piles first (-1 for one the game has no pile for),
// then the columns from HAND0 as the game's first piles.
template <class S>
PileMap NamedThenColumns(std::vector<std::pair<int32_t, int32_t>> named) {
  return [=](int32_t pile) {
    for (const auto& [search, game] : named)
      if (pile == search) return game;
    return pile - S::HAND0;
  };
}

// The same with the foundations from FOUNDATION0 as the game's from `firstFoundation`.
template <class S>
PileMap ColumnsAndFoundations(int32_t firstFoundation,
                              std::vector<std::pair<int32_t, int32_t>> named) {
  for (int32_t f = S::FOUNDATION0; f <= S::FOUNDATION_LAST; ++f)
    named.emplace_back(f, firstFoundation + f - S::FOUNDATION0);
  return NamedThenColumns<S>(std::move(named));
}

// Pile numbers as each search numbers them, mapped to the games' own piles.
TEST(SearchCapacityTest, EveryOtherSearchsWinKeepsToTheGamesPilesAndBuilds) {
  using Make = std::function<std::unique_ptr<SolPlayoutSearch>()>;
  const PileMap klondikePiles = ColumnsAndFoundations<KlondikeSearchState>(
      KLON_FIRST_FOUNDATION,
      {{KlondikeSearchState::STOCK, -1}, {KlondikeSearchState::WASTE, KLON_WASTE}});
  const PileMap eaglePiles = ColumnsAndFoundations<EagleSearchState>(
      EAGLE_FIRST_FOUNDATION, {{EagleSearchState::STOCK, -1},
                               {EagleSearchState::RESERVE, EAGLE_TRUNK},
                               {EagleSearchState::FLIP, EAGLE_WASTE}});
  const struct {
    const char* name;
    int32_t type;
    Make make;
    PileMap gamePile;
  } cases[] = {
      {"Klondike, flip three", SOL_KLONDIKE,
       [] { return std::make_unique<KlondikeSearchState>(20, [] { return KLON_FLIP_THREE; }); },
       klondikePiles},
      {"Klondike, one pass", SOL_KLONDIKE,
       [] {
         return std::make_unique<KlondikeSearchState>(21, [] { return KLON_FLIP_ONE_ONE_PASS; });
       },
       klondikePiles},
      {"Golf", SOL_GOLF,
       [] {
         return std::make_unique<GolfSearchState>(22, [] {
           return GolfSearchOptions{false, false};
         });
       },
       [](int32_t pile) {
         using S = GolfSearchState;
         if (pile == S::STOCK) return -1;
         return pile == S::FOUNDATION ? GOLF_FOUNDATION : pile - S::COLUMN0;
       }},
      // The pyramid and the reserve keep their emptied places; the flip pile and the waste are
      // piles.
      {"Pyramid", SOL_PYRAMID,
       [] {
         return std::make_unique<PyramidSearchState>(23, [] {
           return PyramidSearchOptions{false, false, false};
         });
       },
       [](int32_t pile) {
         using S = PyramidSearchState;
         if (pile == S::PS_FLIP) return PYR_FLIP;
         if (pile == S::PS_WASTE) return PYR_WASTE;
         return pile == S::PS_FOUNDATION ? PYR_FOUNDATION : -1;
       }},
      {"Clock", SOL_CLOCK, [] { return std::make_unique<ClockSearchState>(24); },
       NamedThenColumns<ClockSearchState>({{ClockSearchState::STOCK, -1},
                                           {ClockSearchState::WASTE, CLOCK_KINGS},
                                           {ClockSearchState::FLIP, CLOCK_CENTRE}})},
      {"Canfield", SOL_CANFIELD,
       [] {
         return std::make_unique<CanfieldSearchState>(25, [] {
           return CanfieldSearchRules{GetCanfieldReserveSize(false), false};
         });
       },
       ColumnsAndFoundations<CanfieldSearchState>(CANF_FIRST_FOUNDATION,
                                                  {{CanfieldSearchState::STOCK, -1},
                                                   {CanfieldSearchState::RESERVE, CANF_RESERVE},
                                                   {CanfieldSearchState::FLIP, CANF_FLIP}})},
      {"Baroness", SOL_BARONESS, [] { return std::make_unique<BaronSearchState>(26); },
       NamedThenColumns<BaronSearchState>(
           {{BaronSearchState::STOCK, -1},
            {BaronSearchState::FOUNDATION, BAR_FOUNDATION},
            {BaronSearchState::LAST_DEALT + 1, BAR_FIRST_LAST_CARD},
            {BaronSearchState::HAND_LAST, BAR_FIRST_LAST_CARD + 1}})},
      {"Bristol", SOL_BRISTOL,
       [] {
         return std::make_unique<BristolSearchState>(27, [] {
           return BristolSearchRules{false, false};
         });
       },
       ColumnsAndFoundations<BristolSearchState>(
           BRIS_FIRST_FOUNDATION, {{BristolSearchState::STOCK, -1},
                                   {BristolSearchState::FLIP0, BRIS_FIRST_FLIP},
                                   {BristolSearchState::FLIP0 + 1, BRIS_FIRST_FLIP + 1},
                                   {BristolSearchState::FLIP0 + 2, BRIS_FIRST_FLIP + 2}})},
      {"Eagle", SOL_EAGLE,
       [] { return std::make_unique<EagleSearchState>(28, [] { return false; }); }, eaglePiles},
      {"Eagle, seventeen", SOL_EAGLE,
       [] { return std::make_unique<EagleSearchState>(29, [] { return true; }); }, eaglePiles},
      // The search numbers the columns, then the cells, from 1, as the game does from 0.
      {"Nestor", SOL_NESTOR,
       [] { return std::make_unique<NestorSearchState>(30, [] { return false; }); },
       NamedThenColumns<NestorSearchState>({{NestorSearchState::NS_FOUNDATION, NES_DISCARD}})},
      {"Four Seasons", SOL_FOURSEASONS, [] { return std::make_unique<FourSeasonsSearchState>(31); },
       ColumnsAndFoundations<FourSeasonsSearchState>(
           SEAS_FIRST_FOUNDATION,
           {{FourSeasonsSearchState::STOCK, -1}, {FourSeasonsSearchState::FLIP, SEAS_WASTE}})},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<SolPlayoutSearch> search = c.make();
    ExpectWinsKeepTheGamesPiles(search.get(), c.name, c.type, c.gamePile, 30);
  }
}

}  // namespace
