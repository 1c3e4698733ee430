/*
 * Turns a maze state into text: two marks for a cell of the grid, and the lines that go under it.
 * The marks come from two tables searched by code, one for objects and one for monsters, and the
 * key printed under the grid is plain text that has to be kept in step with both tables by hand.
 * The state is only read, so the two public functions can be called in either order.
 */
#include "tools/maze/mazecontents.h"

#include <iterator>

namespace {

// One letter per kind of object, so the grid reads at a glance; the key below spells them out.
struct ItemMark {
  int32_t code;
  char mark;
};
// Kinds that share a letter, such as the three bonuses under 'b', can't be told apart in the grid;
// the "Items:" line names each one.
constexpr ItemMark kItemMarks[] = {
    {MAZE_I_ITEM, 'i'},          {MAZE_I_SMALL_BONUS, 'b'},   {MAZE_I_MEDIUM_BONUS, 'b'},
    {MAZE_I_LARGE_BONUS, 'b'},   {MAZE_I_SPEEDUP_ME, 's'},    {MAZE_I_SLOWDOWN_ME, 's'},
    {MAZE_I_STOP_ME, 's'},       {MAZE_I_SPEEDUP_YOU, 's'},   {MAZE_I_SLOWDOWN_YOU, 's'},
    {MAZE_I_STOP_YOU, 's'},      {MAZE_I_MAZE_REORIENT, 'R'}, {MAZE_I_STRONG, 'P'},
    {MAZE_I_FLY, 'P'},           {MAZE_I_GHOST, 'P'},         {MAZE_I_VAMPIRE, 'P'},
    {MAZE_I_WEAPON, 'W'},        {MAZE_I_SHIELD, 'S'},        {MAZE_I_ORACLE, 'O'},
    {MAZE_I_FIRE_CORRIDOR, 'F'}, {MAZE_I_AXE_CORRIDOR, 'X'},  {MAZE_I_CRUSHING_WALL, 'C'},
    {MAZE_I_TELEPORT, 'T'},      {MAZE_I_APHRODITE_ME, 'A'},  {MAZE_I_APHRODITE_YOU, 'A'},
    {MAZE_I_BLACK_CAT_ME, 'K'},  {MAZE_I_BLACK_CAT_YOU, 'K'}, {MAZE_I_NEPTUNE, 'N'},
    {MAZE_I_SCYTHE, 'N'},        {MAZE_I_TRAP_DOOR, 'D'},     {MAZE_I_FLEECE, 'E'},
    {MAZE_I_PLANT_FOOD, 'f'},
};

// Some letters differ from an object's only by case: 'C' before the middle is a crushing wall, 'c'
// after it a cyclops.
constexpr ItemMark kMonsterMarks[] = {
    {MAZE_I_MINOTAUR, 'm'},    {MAZE_I_CYCLOPS, 'c'}, {MAZE_I_HYDRA, 'h'},
    {MAZE_I_CREATURE, 'k'},    {MAZE_I_DOCTOR, 'd'},  {MAZE_I_SPIDER, 'p'},
    {MAZE_I_KILLERPLANT, 'v'},
};

// The first match wins. A code missing from the table gives '?', so a new kind still shows in the
// grid.
char MarkOf(const ItemMark* marks, size_t count, int32_t code) {
  for (size_t i = 0; i < count; ++i) {
    if (marks[i].code == code) return marks[i].mark;
  }
  return '?';
}

// Gives the monster's index, not its type. Index 0 is a real monster, so callers test for >= 0; if
// two share the cell, the lower index is found.
int32_t MonsterOn(const GorlanState& state, int32_t x, int32_t y) {
  for (int32_t which = 0; which < state.GetNumMonstersInRound(); ++which) {
    if (state.GetMonsterCell(which) == GorlanPoint{x, y}) return which;
  }
  return -1;
}

}  // namespace

// Before the middle: the object of the cell. After it: a monster, else a turning wall pair, else
// water, else darkness.
void MazeCellMarks(const GorlanState& state, int32_t x, int32_t y, char& before, char& after) {
  const GorlanCell* cell = state.GetCell(x, y);
  before = ' ';
  after = ' ';
  // Both marks are already spaces here, so a null cell prints as an empty one.
  if (!cell) return;
  int32_t item = cell->object.item;
  if (item != MAZE_I_NONE) before = MarkOf(kItemMarks, std::size(kItemMarks), item);
  int32_t monster = MonsterOn(state, x, y);
  // There is one place for four things, so the order of these tests decides what shows: a monster
  // in a water cell hides the '~'.
  if (monster >= 0) {
    after = MarkOf(kMonsterMarks, std::size(kMonsterMarks), state.GetMonsterType(monster));
  } else if (cell->rotatingWall) {
    after = '@';
  } else if (cell->object.water) {
    after = '~';
  } else if (cell->object.dark) {
    after = ':';
  }
}

void PrintMazeContents(const GorlanState& state, FILE* out) {
  // Any other game type prints nothing at all, not even the key.
  if (state.GetGameType() != MAZE_GT_REGULAR) return;
  int32_t width = state.GetMazeGridWidth();
  int32_t height = state.GetMazeGridHeight();
  std::fprintf(out,
               "Key: i Item, b bonus, s speed, R reorient, P power, W weapon, S shield, O oracle,\n"
               "     F fire, X axe, C crushing wall, T teleport, A Aphrodite, K black cat,\n"
               "     N Neptune or Scythe, D trap door, E Fleece, f plant food;\n"
               "     after it m c h k d p v a monster, @ rotating wall, ~ water, : dark\n");
  std::fprintf(out, "Round %d, level %d\n", state.GetRound(),
               state.GetRoundLevel(state.GetRound()));
  std::fprintf(out, "Items:");
  int32_t water = 0;
  int32_t dark = 0;
  int32_t rotating = 0;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const GorlanCell* cell = state.GetCell(x, y);
      // The three tallies are independent: a dark water cell with a turning wall counts in all of
      // them, though the grid shows one mark for it.
      water += cell->object.water ? 1 : 0;
      dark += cell->object.dark ? 1 : 0;
      rotating += cell->rotatingWall ? 1 : 0;
      if (cell->object.item != MAZE_I_NONE) {
        std::fprintf(out, " %s (%d, %d);", state.GetItemName(cell->object.item).c_str(), x, y);
      }
    }
  }
  std::fprintf(out, "\nMonsters:");
  for (int32_t which = 0; which < state.GetNumMonstersInRound(); ++which) {
    GorlanPoint cell = state.GetMonsterCell(which);
    std::fprintf(out, " %s (%d, %d);", state.GetItemName(state.GetMonsterType(which)).c_str(),
                 cell.x, cell.y);
  }
  if (state.GetNumMonstersInRound() == 0) std::fprintf(out, " none");
  std::fprintf(out, "\nWater cells: %d, dark cells: %d, rotating walls: %d\n", water, dark,
               rotating);
  std::fprintf(out, "Round bonus: %d, round goal: %d\n", state.GetRoundBonus(),
               state.GetRoundGoal(state.GetRound()));
}
