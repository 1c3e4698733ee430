// The cell games' searches played again move by move from each won deal: after every move no pile
// of the search holds more cards than the game's own pile it stands for takes, so a won try never
// shows the player a deal whose win needs a column the table refuses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "games/solitaire/games/soltablehand.h"
#include "games/solitaire/model/engine/solpiletable.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/eightsearch.h"
#include "games/solitaire/model/games/freecellsearch.h"
#include "games/solitaire/model/games/penguinsearch.h"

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

// Plays `wins` won tries again from their deals and checks every pile after every move.
template <class Search>
void ExpectWinsKeepTheGamesCapacities(Search* search, const char* what, int32_t type,
                                      int32_t firstCell, int32_t firstFoundation, int32_t wins) {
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
      search->ApplyMove(log->moves[m]);
      for (int32_t p = 1; p <= search->NumPiles(); ++p) {
        SolStack pile;
        search->ReadPile(p, &pile);
        const int32_t gamePile = GamePile<Search>(p, firstCell, firstFoundation);
        ASSERT_LE(pile.Size(), GameCapacity(type, gamePile))
            << what << " win " << won << " move " << m << " pile " << gamePile;
      }
    }
    ASSERT_TRUE(search->IsWon()) << what << " win " << won;
  }
  EXPECT_EQ(won, wins) << what;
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

}  // namespace
