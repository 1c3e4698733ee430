// Zozeviv Orudi's board: the layouts of each rule, the deal, the open sides on a full board under
// each rule, the match rules, the two-level cover, the hint search, the reshuffle and the saved
// block with its checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "gexlib/platform/littleendian.h"
#include "tests/games/mahjong/sides_fixture.h"

namespace {

using sidestest::BoardTile;
using sidestest::PlaceBoard;
using sidestest::RecordAt;
using sidestest::SameTable;
using sidestest::SeededDraw;
using sidestest::TestOptions;

// What one rule's layout must yield. The x range is that of the ground level; the rows are the
// same for all the cases and stand in the test itself.
struct LayoutCase {
  const char* name;
  MJSidesOptions options;
  int32_t tiles;
  int32_t minX, maxX;  // of the ground level
  int32_t upperTiles;
};

// Tiles are two units apart, so x 4 to 26 is 12 columns and y 2 to 16 is 8 rows: 96 tiles. From 2
// to 28 there are 14 columns, giving 112. Two levels add 8 columns by 6 rows on top, 96 + 48 =
// 144, which fills the table.
const LayoutCase kLayoutCases[] = {
    {"OppositeOnly", {false, MJS_MR_OPPONLY, false, 0}, 96, 4, 26, 0},
    {"SameSide", {false, MJS_MR_SAMESIDE, false, 0}, 112, 2, 28, 0},
    {"WhenFree", {false, MJS_MR_WHENFREE, false, 0}, 112, 2, 28, 0},
    {"TwoLevels", {false, MJS_MR_SAMESIDE, true, 0}, 144, 4, 26, 48},
};

class SidesLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(SidesLayoutTest, TheDealFillsTheRuleOfTheLayoutRowByRow) {
  const LayoutCase& c = GetParam();
  // The state keeps following this object after it is built, so the options are set before the
  // deal, which takes its layout from them.
  TestOptions options;
  options.options = c.options;
  MJSidesState state(options);
  SeededDraw draw(7);
  state.Deal(draw.Function());
  EXPECT_EQ(state.GetNumTiles(), c.tiles);
  // Three counts that part ways later in a game must agree right after the deal, when nothing has
  // been removed.
  EXPECT_EQ(state.CountDealtTiles(), c.tiles);
  EXPECT_EQ(state.CountRemainingTiles(), c.tiles);
  int32_t upper = 0;
  for (int32_t i = 0; i < c.tiles; ++i) {
    const MahjongTileRecord& tile = state.GetTile(i);
    SCOPED_TRACE(i);
    if (tile.z == MJS_UPPER_LEVEL) {
      ++upper;
      // The upper level stays two columns and one row inside the ground level's edge on each side:
      // x 8 to 22 within 4 to 26, y 4 to 14 within 2 to 16.
      EXPECT_TRUE(tile.x >= 8 && tile.x <= 22 && tile.y >= 4 && tile.y <= 14);
      // RecordAt gives a negative index for an empty place, so this proves that a tile lies
      // directly beneath.
      EXPECT_GE(RecordAt(state, tile.x, tile.y, MJS_GROUND_LEVEL), 0) << "stands on a lower tile";
      continue;
    }
    EXPECT_EQ(tile.z, MJS_GROUND_LEVEL);
    EXPECT_TRUE(tile.x >= c.minX && tile.x <= c.maxX && tile.y >= 2 && tile.y <= 16);
    // A tile is two units wide and high, so odd coordinates would put it halfway between two
    // places.
    EXPECT_EQ(tile.x % 2, 0);
    EXPECT_EQ(tile.y % 2, 0);
  }
  EXPECT_EQ(upper, c.upperTiles);
  // Row by row from the top left: the first record is the top-left tile, the second beside it.
  EXPECT_EQ(state.GetTile(0).x, c.minX);
  EXPECT_EQ(state.GetTile(0).y, 2);
  EXPECT_EQ(state.GetTile(1).x, c.minX + 2);
  // Dealt records fill the front of the table without gaps. With 96 tiles, records 96 to 143 must
  // be marked unused.
  for (int32_t i = c.tiles; i < MJSIDES_MAXTILES; ++i)
    EXPECT_EQ(state.GetTile(i).status, MAHJONG_STATUS_UNUSED);
  EXPECT_TRUE(SameTable(state.Fields().initialTiles, state.Fields().tiles)) << "the deal is kept";

  // Whole groups of four: each face of 1-34 four times or not at all, the bonus groups whole.
  std::map<int32_t, int32_t> perGroup;
  // Counted by match group and not by face, because bonus tiles such as 36 and 38 match each other
  // though their faces differ. Four to a group means that each tile has a partner.
  for (int32_t i = 0; i < c.tiles; ++i) ++perGroup[MatchGroupOfFace(state.GetTile(i).face)];
  for (const auto& [group, count] : perGroup) EXPECT_EQ(count, 4) << "group " << group;
}

INSTANTIATE_TEST_SUITE_P(Rules, SidesLayoutTest, testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SidesLayoutTable, TheGridOfTheRowsGameSpansTheBoard) {
  const MJSidesBoardLayout& grid = MJS_BOARD_LAYOUTS[4];
  EXPECT_EQ(grid.left, 0);
  // Columns are two units apart, so the last one is at left + 2 * (columns - 1). For 12 columns
  // from 4 that is 4 + 22 = 26.
  EXPECT_EQ(grid.left + 2 * (grid.columns - 1), MJS_LAST_TILE_X);
  EXPECT_EQ(grid.columns * grid.rows, 128);
}

// A full one-level board: only the outer ring has open sides, each towards its edge.
struct FullBoardSides {
  // The sides are a set of bits, one for each open direction; 0 means that the tile is closed in
  // all round.
  int32_t x, y;
  uint8_t sides;
};

class SidesFullBoardTest : public testing::TestWithParam<int32_t> {};

TEST_P(SidesFullBoardTest, OnlyTheOuterRingIsOpenTowardsItsEdges) {
  TestOptions options;
  options.options.matchRule = GetParam();
  MJSidesState state(options);
  SeededDraw draw(3);
  state.Deal(draw.Function());
  // The opposite-only rule deals 12 columns and the other two rules 14, so the corners move with
  // the rule.
  const int32_t left = GetParam() == MJS_MR_OPPONLY ? 4 : 2;
  const int32_t right = GetParam() == MJS_MR_OPPONLY ? 26 : 28;
  const FullBoardSides cases[] = {
      {left, 2, MJS_SIDE_UP | MJS_SIDE_LEFT},
      {right, 2, MJS_SIDE_UP | MJS_SIDE_RIGHT},
      {left, 16, MJS_SIDE_DOWN | MJS_SIDE_LEFT},
      {right, 16, MJS_SIDE_DOWN | MJS_SIDE_RIGHT},
      {left + 4, 2, MJS_SIDE_UP},
      {left + 4, 16, MJS_SIDE_DOWN},
      {left, 8, MJS_SIDE_LEFT},
      {right, 8, MJS_SIDE_RIGHT},
      {left + 2, 4, 0},
      {14, 10, 0},
  };
  // The sides of the whole table worked out in one go must equal those asked for tile by tile
  // below.
  const std::array<uint8_t, MJSIDES_MAXTILES> all = state.GetAllOpenSides();
  for (const FullBoardSides& c : cases) {
    const int32_t index = RecordAt(state, c.x, c.y, MJS_GROUND_LEVEL);
    // Stops here on a missing tile, since a negative index would be used as a subscript further
    // down.
    ASSERT_GE(index, 0);
    EXPECT_EQ(state.GetOpenSides(index), c.sides) << c.x << "," << c.y;
    EXPECT_EQ(all[size_t(index)], c.sides);
    // A tile counts as free as soon as one side is open, whichever it is.
    EXPECT_EQ(state.IsFree(index), c.sides != 0);
  }
  // The top and bottom rows count in full, corners included, so the two outer columns add 8 - 2 =
  // 6 each. That is 24 + 12 = 36 tiles, or 28 + 12 = 40 on the wider board.
  EXPECT_EQ(state.CountFreeTiles(), GetParam() == MJS_MR_OPPONLY ? 2 * 12 + 2 * 6 : 2 * 14 + 2 * 6);
}

INSTANTIATE_TEST_SUITE_P(Rules, SidesFullBoardTest,
                         testing::Values(MJS_MR_OPPONLY, MJS_MR_SAMESIDE, MJS_MR_WHENFREE));

// A row of three in the middle of an empty board, its middle tile gone: the left tile's right side
// looks at the empty place and then at the right tile.
TEST(SidesOpenSides, TheWhenFreeRuleLooksOnlyAtTheNeighbouringPlace) {
  for (const int32_t rule : {MJS_MR_OPPONLY, MJS_MR_WHENFREE}) {
    TestOptions options;
    options.options.matchRule = rule;
    MJSidesState state(options);
    // A tile is given as x, y, level, face and, if not on the board, its status. The second one
    // has status 1, removed by match 1, so its place at x 12 is empty while the tile at 14 still
    // stands.
    PlaceBoard(state, {{10, 8, 6, 1}, {12, 8, 6, 2, 1}, {14, 8, 6, 3}, {10, 6, 6, 4}});
    const uint8_t sides = state.GetOpenSides(0);
    // Under the opposite-only rule the look goes on along the row and meets the tile at 14, so the
    // side is closed. Under the when-free rule the empty place at 12 is enough to open it.
    EXPECT_EQ((sides & MJS_SIDE_RIGHT) != 0, rule == MJS_MR_WHENFREE) << rule;
    EXPECT_EQ(sides & MJS_SIDE_UP, 0) << "the tile above closes the top";
    EXPECT_NE(sides & MJS_SIDE_DOWN, 0);
    EXPECT_NE(sides & MJS_SIDE_LEFT, 0);
  }
}

// Tiles of one face at chosen places of a full 96-tile board under rule 0 or 1.
struct MatchCase {
  // The two places are given by coordinates and not by index, and match says whether their open
  // sides go together once the faces are equal.
  const char* name;
  int32_t rule;
  int32_t x1, y1, x2, y2;
  bool match;
};

// The two top corners match under the opposite-only rule because one is open to the left and the
// other to the right, though both are also open upwards. The tile at 8, 4 is closed in all round,
// so even the same-side rule cannot use it.
const MatchCase kMatchCases[] = {
    {"TopAndBottomRowsAreOpposite", MJS_MR_OPPONLY, 8, 2, 12, 16, true},
    {"TwoInTheTopRowAreNot", MJS_MR_OPPONLY, 8, 2, 12, 2, false},
    {"TwoInTheTopRowUnderTheSameSideRule", MJS_MR_SAMESIDE, 8, 2, 12, 2, true},
    {"TheTwoTopCornersMeetLeftToRight", MJS_MR_OPPONLY, 4, 2, 26, 2, true},
    {"LeftAndRightColumns", MJS_MR_OPPONLY, 4, 8, 26, 10, true},
    {"TwoInTheLeftColumnAreNot", MJS_MR_OPPONLY, 4, 8, 4, 10, false},
    {"AnInnerTileNever", MJS_MR_SAMESIDE, 8, 2, 8, 4, false},
};

class SidesMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(SidesMatchTest, TheOpenSidesDecide) {
  const MatchCase& c = GetParam();
  TestOptions options;
  MJSidesState state(options);
  SeededDraw draw(11);
  state.Deal(draw.Function());
  // The rule changes only after the deal, so the same-side cases also play on the 96-tile board,
  // where the corners are at x 4 and 26.
  options.options.matchRule = c.rule;
  const int32_t one = RecordAt(state, c.x1, c.y1, MJS_GROUND_LEVEL);
  const int32_t two = RecordAt(state, c.x2, c.y2, MJS_GROUND_LEVEL);
  ASSERT_GE(one, 0);
  ASSERT_GE(two, 0);
  // Both tiles get one face whatever the deal gave them, so the answer depends on the sides alone.
  state.Fields().tiles[size_t(one)].face = 12;
  state.Fields().tiles[size_t(two)].face = 12;
  EXPECT_EQ(state.CanMatch(one, two, -1, -1, false), c.match);
  // With the last argument true the sides are left out, which shows that a refusal above came from
  // them and not from the faces.
  EXPECT_TRUE(state.CanMatch(one, two, -1, -1, true)) << "the faces alone match";
}

INSTANTIATE_TEST_SUITE_P(Boards, SidesMatchTest, testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SidesMatch, FacesMatchWithinTheirBonusGroupOnly) {
  TestOptions options;
  MJSidesState state(options);
  const struct {
    int32_t a, b;
    bool match;
  } cases[] = {{36, 38, true}, {38, 39, false}, {39, 42, true}, {12, 12, true}, {12, 13, false}};
  for (const auto& c : cases) {
    // Two tiles alone on the board, with nothing above or below either, so one's top can meet the
    // other's bottom and just the faces decide. 38 and 39 are neighbours in number but belong to
    // different bonus groups.
    PlaceBoard(state, {{0, 2, 6, c.a}, {30, 2, 6, c.b}});
    EXPECT_EQ(state.CanMatch(0, 1, -1, -1, false), c.match) << c.a << " " << c.b;
  }
}

TEST(SidesMatch, TheSameSideRuleIsOnlyThatRulesChoice) {
  TestOptions options;
  MJSidesState state(options);
  for (const int32_t rule : {MJS_MR_OPPONLY, MJS_MR_SAMESIDE, MJS_MR_WHENFREE}) {
    // Changing the options is enough; the state needs no new deal to answer by another rule.
    options.options.matchRule = rule;
    EXPECT_EQ(state.SidesAllowMatch(MJS_SIDE_UP, MJS_SIDE_UP), rule == MJS_MR_SAMESIDE);
    EXPECT_EQ(state.SidesAllowMatch(MJS_SIDE_LEFT, MJS_SIDE_LEFT), rule == MJS_MR_SAMESIDE);
    EXPECT_TRUE(state.SidesAllowMatch(MJS_SIDE_UP, MJS_SIDE_DOWN));
    // One opposite pair among the open sides is enough: right meets left, and the extra top does
    // no harm.
    EXPECT_TRUE(state.SidesAllowMatch(MJS_SIDE_RIGHT | MJS_SIDE_UP, MJS_SIDE_LEFT));
    EXPECT_FALSE(state.SidesAllowMatch(MJS_SIDE_UP, MJS_SIDE_LEFT));
    // No open side at all means no match, whatever the other tile offers.
    EXPECT_FALSE(state.SidesAllowMatch(0, MJS_SIDE_DOWN));
  }
}

TEST(SidesTwoLevels, ACoveredTileHasNoSideUntilTheTileOnItIsGone) {
  TestOptions options;
  options.options.twoLevel = true;
  MJSidesState state(options);
  // A lower tile alone in its row, under an upper one; a partner at the far right.
  PlaceBoard(state, {{8, 4, 6, 5}, {8, 4, 5, 9}, {28, 4, 6, 5}});
  EXPECT_TRUE(state.IsCovered(0));
  EXPECT_EQ(state.GetOpenSides(0), 0);
  EXPECT_FALSE(state.IsFree(0));
  EXPECT_FALSE(state.CanMatch(0, 2, -1, -1, false));
  // Neighbours are looked for on the tile's own level, so the lower tiles close none of its sides.
  EXPECT_EQ(state.GetOpenSides(1), MJS_SIDE_UP | MJS_SIDE_RIGHT | MJS_SIDE_DOWN | MJS_SIDE_LEFT)
      << "the upper level is empty around it";
  EXPECT_EQ(state.CountMatches(), 0);
  // A status of 1 stands for removal in match 1. Setting it directly takes away the cover without
  // needing a partner for face 9.
  state.SetTileStatus(1, 1);
  EXPECT_FALSE(state.IsCovered(0));
  // The right side stays closed by the partner at x 28, with nothing but empty places between. The
  // match comes from the top of one and the bottom of the other.
  EXPECT_EQ(state.GetOpenSides(0), MJS_SIDE_UP | MJS_SIDE_DOWN | MJS_SIDE_LEFT);
  EXPECT_TRUE(state.CanMatch(0, 2, -1, -1, false));
  EXPECT_EQ(state.CountMatches(), 1);
}

TEST(SidesHints, RepeatedSearchesWalkThroughEveryPairAndStartOver) {
  TestOptions options;
  MJSidesState state(options);
  // Three free tiles of face 3 in the top row of a row of four: pairs (0,1), (0,2), (1,2).
  PlaceBoard(state, {{2, 2, 6, 3}, {6, 2, 6, 3}, {10, 2, 6, 3}, {2, 4, 6, 7}});
  // Pairs are counted and not tiles: three tiles of one face make three pairs, and face 7 adds
  // none.
  EXPECT_EQ(state.CountMatches(), 3);
  const std::pair<int32_t, int32_t> expected[] = {{0, 1}, {0, 2}, {1, 2}};
  for (int32_t round = 0; round < 2; ++round)
    for (const auto& [first, second] : expected) {
      // At the end of the walk the search may return false once. The call after that must start
      // over with (0, 1), which is why it is tried a second time and then required to succeed.
      if (!state.FindMatch()) {
        ASSERT_TRUE(state.FindMatch());
      }
      EXPECT_EQ(state.GetSelected(0), first);
      EXPECT_EQ(state.GetSelected(1), second);
    }
  // With one tile selected the search finds its partner.
  state.ClearSelection();
  // The arguments are the tile and then the slot: tile 2 goes into the first slot. The search then
  // starts from tile 0, so a partner with a lower index is found too.
  state.SetSelected(2, 0);
  EXPECT_TRUE(state.FindMatch());
  EXPECT_EQ(state.GetSelected(1), 0);
  // A tile without a partner loses its selection.
  state.ClearSelection();
  state.SetSelected(3, 0);
  // True here does not mean that a pair was found: tile 3 has no partner, and the search answers
  // by dropping the selection.
  EXPECT_TRUE(state.FindMatch());
  EXPECT_EQ(state.GetSelected(0), -1);
}

TEST(SidesReshuffle, TwoTilesLeftChangeNothing) {
  TestOptions options;
  MJSidesState state(options);
  // Two tiles are on the board and two were removed in match 1. The stamp set below has to agree
  // with that.
  PlaceBoard(state, {{2, 2, 6, 3}, {6, 2, 6, 5}, {10, 2, 6, 9, 1}, {14, 2, 6, 9, 1}});
  state.Fields().matchStamp = 1;
  const MahjongTileTable before = state.Fields().tiles;
  SeededDraw draw(5);
  EXPECT_FALSE(state.ShuffleRemaining(draw.Function()));
  EXPECT_TRUE(SameTable(state.Fields().tiles, before));
  // Nothing was reshuffled, so the floor stays at 0 and match 1 is not shut off from undo.
  EXPECT_EQ(state.Fields().undoFloor, 0);
}

TEST(SidesReshuffle, TheTilesLeftKeepTheirPlacesAndTakeTheirFacesAnew) {
  TestOptions options;
  MJSidesState state(options);
  SeededDraw draw(9);
  state.Deal(draw.Function());
  // Integer division gives tiles 0 and 1 the stamp 1 and tiles 2 and 3 the stamp 2, as after two
  // matches; matchStamp is set to fit.
  for (int32_t i : {0, 1, 2, 3}) state.SetTileStatus(i, uint8_t(1 + i / 2));
  state.Fields().matchStamp = 2;
  const MahjongTileTable before = state.Fields().tiles;
  EXPECT_TRUE(state.ShuffleRemaining(draw.Function()));
  std::vector<int32_t> facesBefore, facesAfter;
  int32_t moved = 0;
  for (int32_t i = 0; i < MJSIDES_MAXTILES; ++i) {
    const MahjongTileRecord& now = state.GetTile(i);
    const MahjongTileRecord& was = before[size_t(i)];
    // Place, level and status of a record must all stay, including those removed and those not
    // dealt; a reshuffle deals out faces alone.
    EXPECT_TRUE(now.x == was.x && now.y == was.y && now.z == was.z && now.status == was.status);
    if (now.status != MAHJONG_STATUS_ON_BOARD) {
      EXPECT_EQ(now.face, was.face) << "removed and undealt records keep their faces";
      continue;
    }
    facesBefore.push_back(was.face);
    facesAfter.push_back(now.face);
    // Counts changed faces and not moved tiles: a tile that receives another copy of its own face
    // looks unchanged, so the test asks for more than none and not for a fixed number.
    moved += now.face != was.face ? 1 : 0;
  }
  std::sort(facesBefore.begin(), facesBefore.end());
  std::sort(facesAfter.begin(), facesAfter.end());
  // Sorted, the two lists must be equal: the faces are handed round among the tiles left, with
  // none lost or added.
  EXPECT_EQ(facesAfter, facesBefore);
  EXPECT_GT(moved, 0);
  // The floor rises to the last match, 2. The matches before the reshuffle cannot be taken back,
  // because the faces around them have changed.
  EXPECT_EQ(state.Fields().undoFloor, 2);
  EXPECT_FALSE(state.CanUndo());
}

// The saved block.

MJSidesFields PlayedFields() {
  // Builds a game in progress that passes all the block's checks. The damage cases depend on this:
  // if it were faulty itself, they would be refused for the wrong reason. The fields are returned
  // as a copy, since the state they come from ends with the function.
  TestOptions options;
  options.options.twoLevel = true;
  MJSidesState state(options);
  SeededDraw draw(21);
  state.Deal(draw.Function());
  MJSidesFields& f = state.Fields();
  f.noGameInPlay = false;
  f.tiles[10].status = 1;
  f.tiles[11].status = 1;
  // The deal may have given records 10 and 11 different faces. Match 1 is valid only if they go
  // together, so the second takes the face of the first.
  f.tiles[11].face = f.tiles[10].face;
  f.matchStamp = 1;
  f.matchesFound = 1;
  // Both tiles are still on the board and differ from each other, as a selection must.
  f.selected = {0, 3};
  f.numCheats = 2;
  f.numUndos = 1;
  // 3723 * 60 = 223380 does not fit in 16 bits, so the offset check would notice if half of the
  // field were lost.
  f.elapsedTicks = 3723 * 60;
  f.phase = MJSPHASE_PLAY;
  return f;
}

TEST(SidesSavedBlock, AFieldLandsAtItsOffsetAndTheBlockComesBackByteForByte) {
  const MJSidesFields played = PlayedFields();
  std::array<uint8_t, MJSIDES_STATE_BYTES> block{};
  WriteSidesBlock(played, block.data());
  EXPECT_EQ(block[0], 0);
  EXPECT_EQ(LoadLEInt32(block.data() + 4), 0);
  EXPECT_EQ(LoadLEInt32(block.data() + 8), 3);
  EXPECT_EQ(LoadLEInt32(block.data() + 12), 1);
  EXPECT_EQ(LoadLE16(block.data() + 16), 2);
  EXPECT_EQ(LoadLEInt32(block.data() + 24), 3723 * 60);
  EXPECT_EQ(LoadLEInt32(block.data() + 32), -1);
  // The table starts at byte 37 with five bytes a record: face, x, y, level and status. Record
  // 10's status is at 37 + 50 + 4 = 91.
  EXPECT_EQ(block[37 + 10 * 5 + 4], 1) << "record 10's status";
  EXPECT_EQ(block[37 + 5 * 143 + 3], MJS_UPPER_LEVEL) << "the last record's level";
  // 144 records of five bytes are 720, so the table of the first deal starts at 37 + 720 = 757;
  // byte 1 of its first record is x.
  EXPECT_EQ(block[757 + 1], played.initialTiles[0].x);
  EXPECT_EQ(LoadLEInt32(block.data() + 1480), MJSPHASE_PLAY);
  EXPECT_EQ(LoadLEInt32(block.data() + 1484), 1);
  EXPECT_EQ(LoadLE16(block.data() + 1488), 1);

  TestOptions options;
  MJSidesState state(options);
  ASSERT_TRUE(state.Restore(block.data(), block.size()));
  std::array<uint8_t, MJSIDES_STATE_BYTES> again{};
  state.Save(again.data());
  // Comparing the bytes covers the whole block, so a field that is read and then not written back,
  // or the reverse, would show.
  EXPECT_EQ(again, block);
}

TEST(SidesSavedBlock, TheBoardBeforeItsFirstDealIsABlockToo) {
  TestOptions options;
  MJSidesState state(options);
  std::array<uint8_t, MJSIDES_STATE_BYTES> block{};
  // A state that has dealt nothing has no tiles and no matches, and the checks must not take that
  // for damage.
  state.Save(block.data());
  MJSidesFields read;
  EXPECT_TRUE(ReadSidesBlock(block.data(), block.size(), read));
}

// A damaged field of an otherwise good block: the block is refused and the state stays.
struct DamageCase {
  const char* name;
  // A plain function pointer is enough, since the changes capture nothing.
  void (*damage)(MJSidesFields&);
};

// Several cases lie one step past a limit. 144 tiles make at most 72 matches, so stamp 73 is
// refused. The played game has stamp 1, so an undo floor, a match count or a tile status of 2 goes
// beyond it. Records 0 and 1 share a row, so giving them one x puts them on one place. Taking the
// face modulo 34 plus 1 turns 12 into 13 and 34 into 1, so that the pair no longer matches.
const DamageCase kDamageCases[] = {
    {"MatchStampBeyondTheTiles", [](MJSidesFields& f) { f.matchStamp = 73; }},
    {"UndoFloorAboveTheStamp", [](MJSidesFields& f) { f.undoFloor = 2; }},
    {"NegativeHints", [](MJSidesFields& f) { f.numCheats = -1; }},
    {"NegativeTime", [](MJSidesFields& f) { f.elapsedTicks = -5; }},
    {"UnknownPhase", [](MJSidesFields& f) { f.phase = 7; }},
    {"UnknownSlide", [](MJSidesFields& f) { f.slideDir = 4; }},
    {"MoreMatchesThanStamps", [](MJSidesFields& f) { f.matchesFound = 2; }},
    {"ADealDueAfterAReshuffle",
     [](MJSidesFields& f) {
       // A deal that is due begins a new game, so a reshuffle already counted contradicts it. Both
       // fields are changed because either alone would not show this.
       f.phase = MJSPHASE_DEAL;
       f.numReshuffles = 1;
     }},
    {"TileOffTheBoard", [](MJSidesFields& f) { f.tiles[0].x = 31; }},
    {"TileBelowTheBoard", [](MJSidesFields& f) { f.tiles[0].y = 18; }},
    {"TileOnAThirdLevel", [](MJSidesFields& f) { f.tiles[0].z = 4; }},
    {"TwoTilesOnOnePlace", [](MJSidesFields& f) { f.tiles[1].x = f.tiles[0].x; }},
    {"DealtTileWithoutAFace", [](MJSidesFields& f) { f.tiles[5].face = 0; }},
    {"FaceBeyondTheSet", [](MJSidesFields& f) { f.tiles[5].face = 43; }},
    {"AMatchOfOneTile", [](MJSidesFields& f) { f.tiles[11].status = 0; }},
    {"AMatchOfTilesThatDoNotMatch",
     [](MJSidesFields& f) { f.tiles[11].face = uint8_t(f.tiles[10].face % 34 + 1); }},
    {"AStampAboveTheLastMatch", [](MJSidesFields& f) { f.tiles[20].status = 2; }},
    {"AGapInTheDealtRecords", [](MJSidesFields& f) { f.tiles[50].status = MAHJONG_STATUS_UNUSED; }},
    {"ADealWithARemovedTile", [](MJSidesFields& f) { f.initialTiles[0].status = 1; }},
    {"SelectionOfARemovedTile", [](MJSidesFields& f) { f.selected[0] = 10; }},
    {"SelectionBeyondTheTable", [](MJSidesFields& f) { f.selected[1] = 144; }},
    {"SecondSelectionAlone",
     [](MJSidesFields& f) {
       // The first slot must be filled before the second.
       f.selected = {-1, 3};
     }},
    {"OneTileSelectedTwice",
     [](MJSidesFields& f) {
       f.selected = {3, 3};
     }},
};

class SidesDamagedBlockTest : public testing::TestWithParam<DamageCase> {};

TEST_P(SidesDamagedBlockTest, IsRefusedAndTheStateStays) {
  MJSidesFields damaged = PlayedFields();
  GetParam().damage(damaged);
  std::array<uint8_t, MJSIDES_STATE_BYTES> block{};
  // Writing does not check the fields, so the damaged value reaches the block and the refusal has
  // to come from reading it.
  WriteSidesBlock(damaged, block.data());
  TestOptions options;
  MJSidesState state(options);
  // A copy and not a reference, or it would follow any change made by Restore and the comparison
  // would prove nothing.
  const MJSidesFields before = state.Fields();
  EXPECT_FALSE(state.Restore(block.data(), block.size()));
  std::array<uint8_t, MJSIDES_STATE_BYTES> kept{}, reset{};
  state.Save(kept.data());
  WriteSidesBlock(before, reset.data());
  // The fields are compared through their saved bytes, which shows that a refused block leaves
  // nothing half taken over.
  EXPECT_EQ(kept, reset);
}

INSTANTIATE_TEST_SUITE_P(Fields, SidesDamagedBlockTest, testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SidesSavedBlock, SwitchesOtherThanZeroOrOneAndShortBlocksAreRefused) {
  std::array<uint8_t, MJSIDES_STATE_BYTES> block{};
  WriteSidesBlock(PlayedFields(), block.data());
  MJSidesFields read;
  // One byte short is enough for a refusal, and a null block is refused even with the right size.
  EXPECT_FALSE(ReadSidesBlock(block.data(), block.size() - 1, read));
  EXPECT_FALSE(ReadSidesBlock(nullptr, block.size(), read));
  for (const std::size_t offset :
       {MJS_BLOCK_NO_GAME, MJS_BLOCK_CLICK_SOUND, MJS_BLOCK_MULTI_MATCH}) {
    // A fresh copy for each switch, so that one damaged byte at a time is put to the test.
    std::array<uint8_t, MJSIDES_STATE_BYTES> damaged = block;
    damaged[offset] = 2;
    EXPECT_FALSE(ReadSidesBlock(damaged.data(), damaged.size(), read)) << offset;
  }
  // The untouched block is still accepted, so the refusals above were due to the changes.
  EXPECT_TRUE(ReadSidesBlock(block.data(), block.size(), read));
}

// Deals are a contract: the seed that dealt a game deals it again, board by board.
TEST(SidesDeals, SeedsDealTheirBoards) {
  struct Deal {
    uint32_t seed;
    MJSidesOptions options;
    std::array<int, 8> firstFaces;
    int lastFace;
  };
  // The faces depend on how many numbers the deal draws and in which order. Any change to that
  // fails here, even if the boards are still valid.
  const Deal deals[] = {
      {1, {false, MJS_MR_OPPONLY, false, 0}, {23, 8, 15, 20, 27, 6, 38, 32}, 28},
      {2, {false, MJS_MR_WHENFREE, false, 0}, {17, 2, 16, 13, 18, 12, 17, 3}, 8},
      {3, {false, MJS_MR_OPPONLY, true, 0}, {28, 20, 2, 11, 16, 2, 40, 22}, 3},
  };
  for (const Deal& deal : deals) {
    TestOptions options;
    options.options = deal.options;
    MJSidesState state(options);
    SeededDraw draw(deal.seed);
    state.Deal(draw.Function());
    std::array<int, 8> first{};
    for (std::size_t i = 0; i < first.size(); ++i) first[i] = state.GetTile(int32_t(i)).face;
    EXPECT_EQ(first, deal.firstFaces) << "seed " << deal.seed;
    // The last dealt record depends on the layout: 95 for the 96-tile board, 111 for 112 and 143
    // with two levels. Together with the first eight it shows that the draws agree to the end of
    // the deal.
    EXPECT_EQ(state.GetTile(state.GetNumTiles() - 1).face, deal.lastFace) << "seed " << deal.seed;
  }
}

}  // namespace
