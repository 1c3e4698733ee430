/*
 * Builds one table of search layouts and answers lookups into it. Each row joins a name, a text
 * id, the pile places in drawing order and a function that makes the state. The makers fix the
 * rule options, so states made from one row differ only by their seed. BuildLayouts fills the
 * table on the first call of SolSearchLayouts, and FindSolSearchLayout scans that same table by
 * name.
 */
#include "games/solitaire/model/engine/solsearchlayouts.h"

#include <cstring>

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

namespace {

// Piles first to last, the k-th at (x + dx * k, y + dy * k).
void AddRow(std::vector<SolSearchPlace>* places, int32_t first, int32_t last, int32_t x, int32_t y,
            int32_t dx, int32_t dy) {
  // Both ends are included. With first 3, last 9, x 130 and dx 70, pile 3 lands at x 130 and pile
  // 9 at 130 + 70 * 6 = 550.
  for (int32_t pile = first; pile <= last; ++pile) {
    const int32_t k = pile - first;
    places->push_back({pile, x + dx * k, y + dy * k});
  }
}

// For states whose constructor needs nothing but the seed. Each instance has the plain function
// signature that a row's make pointer takes.
template <typename State>
std::unique_ptr<SolPlayoutSearch> Make(uint64_t seed) {
  return std::make_unique<State>(seed);
}
// A state that reads an options record; the record's defaults are the game's.
template <typename State, typename Options>
std::unique_ptr<SolPlayoutSearch> MakeWith(uint64_t seed) {
  // The state is given a function that returns the options, not the options themselves. This one
  // captures nothing and builds a default record on each call, so every answer is the same.
  return std::make_unique<State>(seed, [] { return Options{}; });
}

std::unique_ptr<SolPlayoutSearch> MakeKlondike(uint64_t seed) {
  // Flip one: the quickest of the types to watch.
  return std::make_unique<KlondikeSearchState>(seed, [] { return int32_t(1); });
}
std::unique_ptr<SolPlayoutSearch> MakeCanfield(uint64_t seed) {
  return std::make_unique<CanfieldSearchState>(seed, [] { return CanfieldSearchRules{13, false}; });
}
std::unique_ptr<SolPlayoutSearch> MakeEagle(uint64_t seed) {
  return std::make_unique<EagleSearchState>(seed, [] { return false; });
}
std::unique_ptr<SolPlayoutSearch> MakeNestor(uint64_t seed) {
  return std::make_unique<NestorSearchState>(seed, [] { return false; });
}
std::unique_ptr<SolPlayoutSearch> MakeBristol(uint64_t seed) {
  return std::make_unique<BristolSearchState>(seed, [] {
    return BristolSearchRules{false, false};
  });
}

std::vector<SolSearchLayout> BuildLayouts() {
  std::vector<SolSearchLayout> rows;
  // Appends a row and hands back its list of places. The reference points into rows, and the next
  // push_back may move the rows elsewhere, so a row's places must be complete before add is called
  // again.
  auto add = [&rows](const char* name, int32_t textId,
                     std::unique_ptr<SolPlayoutSearch> (*make)(uint64_t)) -> auto& {
    rows.push_back({name, textId, {}, make});
    return rows.back().places;
  };

  auto& klondike = add("Klondike", 1001004, &MakeKlondike);
  // Assigning a braced list replaces the whole list while AddRow appends to it, so the assignment
  // has to come first.
  klondike = {{1, 50, 400}, {2, 130, 400}};
  AddRow(&klondike, 3, 9, 130, 20, 70, 0);
  AddRow(&klondike, 10, 13, 20, 20, 0, 90);

  auto& canfield = add("Canfield", 1001005, &MakeCanfield);
  // List order is drawing order, not pile order: pile 3 is drawn before pile 2 here.
  canfield = {{1, 50, 400}, {3, 130, 400}, {2, 70, 200}};
  AddRow(&canfield, 4, 7, 130, 100, 70, 0);
  AddRow(&canfield, 8, 11, 130, 20, 70, 0);

  auto& fourFree = add("FourFree", 1001006, &Make<FourFreeSearchState>);
  AddRow(&fourFree, 5, 12, 60, 150, 70, 0);
  AddRow(&fourFree, 1, 4, 20, 20, 70, 0);
  AddRow(&fourFree, 13, 16, 310, 20, 70, 0);

  auto& golf = add("Golf", 1001007, &MakeWith<GolfSearchState, GolfSearchOptions>);
  AddRow(&golf, 2, 8, 60, 50, 70, 0);
  golf.push_back({1, 50, 400});
  golf.push_back({9, 200, 400});

  auto& bristol = add("Bristol", 1001008, &MakeBristol);
  bristol.push_back({1, 50, 400});
  AddRow(&bristol, 14, 16, 110, 400, 60, 0);
  AddRow(&bristol, 2, 9, 25, 120, 65, 0);
  AddRow(&bristol, 10, 13, 550, 100, 0, 90);

  add("Pyramid", 1001009, &MakeWith<PyramidSearchState, PyramidSearchOptions>) = {
      {PyramidSearchState::PS_STOCK, 460, 34},   {PyramidSearchState::PS_WASTE, 527, 34},
      {PyramidSearchState::PS_PYRAMID, 251, 41}, {PyramidSearchState::PS_FLIP, 58, 69},
      {PyramidSearchState::PS_RESERVE, 65, 325}, {PyramidSearchState::PS_FOUNDATION, 527, 124}};

  auto& nestor = add("Nestor", 1001010, &MakeNestor);
  AddRow(&nestor, 1, 6, 134, 20, 73, 0);
  nestor.push_back({7, 85, 246});
  AddRow(&nestor, 8, 12, 175, 222, 72, 0);
  AddRow(&nestor, 13, 17, 175, 306, 72, 0);

  auto& baron = add("Baron", 1001011, &Make<BaronSearchState>);
  AddRow(&baron, 2, 8, 42, 117, 73, 0);
  baron.push_back({9, 497, 25});
  baron.push_back({1, 497, 315});

  auto& penguin = add("Penguin", 1001012, &MakeWith<PenguinSearchState, PenguinSearchOptions>);
  AddRow(&penguin, 8, 14, 197, 74, 63, 0);
  AddRow(&penguin, 1, 7, 207, 370, 63, 0);
  AddRow(&penguin, 15, 18, 75, 35, 0, 83);

  // Piles 2 to 13 form a clock face centred near (373, 227), pile n standing at hour n - 1: pile 4
  // at three o'clock, pile 7 at six, pile 13 at twelve. Piles 14, 1 and 15 are added after the
  // ring.
  add("Clock", 1001013, &Make<ClockSearchState>) = {
      {2, 461, 51},  {3, 542, 119}, {4, 588, 227},  {5, 542, 335},  {6, 461, 403},
      {7, 373, 435}, {8, 285, 403}, {9, 204, 335},  {10, 158, 227}, {11, 204, 119},
      {12, 285, 51}, {13, 373, 19}, {14, 333, 172}, {1, 37, 155},   {15, 275, 172}};

  auto& eagle = add("Eagle", 1001014, &MakeEagle);
  eagle = {{1, 100, 320}, {3, 161, 320}, {2, 286, 320}};
  // The wing is an arc with uneven steps, which AddRow cannot express. Pile 4 + k takes the k-th
  // entry of both arrays, so pile 4 is at (74, 146) and pile 11 at (508, 146); the arrays and the
  // loop bound must keep the same length.
  constexpr int32_t kWingX[] = {74, 136, 197, 258, 323, 384, 446, 508};
  constexpr int32_t kWingY[] = {146, 155, 166, 178, 178, 166, 155, 146};
  for (int32_t k = 0; k < 8; ++k) eagle.push_back({4 + k, kWingX[k], kWingY[k]});
  AddRow(&eagle, 12, 15, 167, 20, 83, 0);

  auto& eight = add("Eight", 1001015, &MakeWith<EightSearchState, EightSearchOptions>);
  AddRow(&eight, 9, 16, 88, 79, 58, 0);
  AddRow(&eight, 1, 8, 88, 325, 58, 0);
  // The foundations stand right of the last column (x 494 to 560), not behind it.
  AddRow(&eight, 17, 20, 580, 39, 0, 82);

  auto& seahaven = add("Seahaven", 1001016, &Make<SeahavenSearchState>);
  AddRow(&seahaven, 5, 14, 40, 180, 60, 0);
  AddRow(&seahaven, 1, 4, 20, 40, 70, 0);
  AddRow(&seahaven, 15, 18, 310, 35, 70, 0);

  // Piles 3 to 11 fill a grid of three by three, 100 apart: 3 to 7 make the cross with 5 in the
  // middle, and 8 to 11 take the corners.
  add("FourSeasons", 1001017, &Make<FourSeasonsSearchState>) = {
      {1, 20, 185},  {2, 80, 185}, {3, 285, 85}, {4, 185, 185},  {5, 285, 185}, {6, 385, 185},
      {7, 285, 285}, {8, 185, 85}, {9, 385, 85}, {10, 185, 285}, {11, 385, 285}};
  return rows;
}

}  // namespace

const std::vector<SolSearchLayout>& SolSearchLayouts() {
  // Built once, on the first call, and constant from then on, so references and row pointers
  // handed out stay valid while the program runs.
  static const std::vector<SolSearchLayout> rows = BuildLayouts();
  return rows;
}

// The match is exact and case-sensitive: "Klondike" is found, "klondike" gives null. The name
// itself must not be null, since strcmp reads it.
const SolSearchLayout* FindSolSearchLayout(const char* name) {
  for (const SolSearchLayout& row : SolSearchLayouts())
    if (std::strcmp(row.name, name) == 0) return &row;
  return nullptr;
}
