/*
 * Runs the rows game's state without a display: a board is drawn from a picture or dealt from a
 * seed, an operation is applied, and the result is read back as a count, a picture or a saved
 * block. A picture holds 8 rows of 16 characters, so a spot's number is 16 * row + column: spot 17
 * is the second place of the second row. Slides go through MJRowsSlide, which gathers matches
 * before Apply moves the tiles. The save tests share one prepared block.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "games/mahjong/model/mjrowsgame.h"
#include "games/mahjong/model/mjrowsstate.h"
#include "gexlib/platform/littleendian.h"
#include "tests/games/mahjong/rows_fixture.h"

namespace {

using rowstest::DrawGrid;
using rowstest::GridText;
using rowstest::Lines;

constexpr const char* kEmptyGrid =
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................";

// The comparisons stand inside EXPECT_TRUE so that this operator is found from the test body;
// EXPECT_EQ compares inside gtest's own namespace, where an operator from an unnamed namespace is
// out of reach.
bool operator==(const MJRowsSlideOption& a, const MJRowsSlideOption& b) {
  return a.tile == b.tile && a.partner == b.partner && a.dir == b.dir;
}

TEST(RowsDealTest, EachSkillLeavesItsSpacesInsideTheGridAndTakesOutWholeGroups) {
  const struct {
    int32_t skill, spaces;
  } cases[] = {{SKILL_CHILD, 12}, {SKILL_BEGINNER, 12}, {SKILL_INTERMEDIATE, 8}, {SKILL_EXPERT, 4}};
  for (const auto& c : cases)
    for (uint32_t seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(testing::Message() << "skill " << c.skill << " seed " << seed);
      MJRowsState state;
      state.SetSkill(c.skill);
      state.Restart(false);
      state.CreateDeal(rowstest::SeededRandom(seed));
      std::map<int32_t, int32_t> removedPerGroup;
      int32_t spaces = 0;
      for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
        const MahjongTileRecord& r = state.GetTile(i);
        if (i >= MJR_GRID_SPOTS) {
          EXPECT_EQ(r.status, MAHJONG_STATUS_UNUSED) << i;
          continue;
        }
        // A tile is two units wide and high, and the rows start at y 2: spot 17 stands at x = 2 *
        // 1 = 2 and y = 2 + 2 * 1 = 4.
        EXPECT_EQ(r.x, 2 * (i % 16)) << i;
        EXPECT_EQ(r.y, 2 + 2 * (i / 16)) << i;
        EXPECT_EQ(r.z, MAHJONG_GROUND_LAYER) << i;
        EXPECT_TRUE(IsFace(r.face)) << i;
        // Status 0 is a tile on the board. A space is a dealt tile already marked as taken, so it
        // keeps the face and place checked above.
        if (r.status != 0) {
          ++spaces;
          EXPECT_FALSE(MJRowsState::IsBorderSpot(i)) << i;
          ++removedPerGroup[MatchGroupOfFace(r.face)];
        }
      }
      EXPECT_EQ(spaces, c.spaces);
      for (const auto& [group, count] : removedPerGroup) EXPECT_EQ(count, 4) << "face " << group;
      // Spaces count as dealt but not as remaining: with 12 spaces, 128 tiles are dealt and 116
      // remain.
      EXPECT_EQ(state.CountDealtTiles(), MJR_GRID_SPOTS);
      EXPECT_EQ(state.CountRemainingTiles(), MJR_GRID_SPOTS - c.spaces);
    }
}

// The spots chosen are those where a walk by index alone goes wrong. From 31, the end of the
// second row, a step right by index reaches 32 in the next row, yet the answer is 0. The spots 128
// and -1 lie outside the grid and give 0, although a step from them would land on the empty spots
// 112 and 0.
TEST(RowsGridTest, EmptySpotsAreCountedToTheLineEndAndNeverPastTheGrid) {
  MJRowsState state;
  DrawGrid(state, kEmptyGrid);
  const struct {
    int32_t spot, dir, empties;
  } cases[] = {
      {0, MJR_DIR_LEFT, 0},    {0, MJR_DIR_UP, 0},       {0, MJR_DIR_RIGHT, 15},
      {0, MJR_DIR_DOWN, 7},    {16, MJR_DIR_LEFT, 0},    {15, MJR_DIR_RIGHT, 0},
      {31, MJR_DIR_RIGHT, 0},  {111, MJR_DIR_DOWN, 1},   {112, MJR_DIR_DOWN, 0},
      {112, MJR_DIR_UP, 7},    {112, MJR_DIR_RIGHT, 15}, {127, MJR_DIR_DOWN, 0},
      {127, MJR_DIR_LEFT, 15}, {128, MJR_DIR_UP, 0},     {-1, MJR_DIR_RIGHT, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(state.CountEmptyInDirection(c.spot, c.dir), c.empties)
        << "spot " << c.spot << " dir " << c.dir;
}

// Spot 112 starts the bottom row, and 112 + 16 = 128 is the first record past the grid. A step
// down bounded by the tile table instead of the grid would take that record for a neighbour.
TEST(RowsGridTest, ATileInTheBottomRowNeverSlidesDownIntoTheHiddenRecords) {
  MJRowsState state;
  DrawGrid(state,
           "................"
           "................"
           "................"
           "................"
           "................"
           "................"
           "................"
           "a...............");
  // The record after the grid holds the face of spot 112: a slide down would meet it.
  state.Tiles()[MJR_GRID_SPOTS] = state.Tiles()[112];
  std::vector<MJRowsSlideOption> options;
  state.CountSlideMatches(112, &options);
  for (const MJRowsSlideOption& option : options) {
    EXPECT_NE(option.dir, MJR_DIR_DOWN);
    EXPECT_LT(option.partner, MJR_GRID_SPOTS);
  }
}

TEST(RowsSlideMatchesTest, AClearPathMeetsTheTileAheadAndTheTilesBeside) {
  MJRowsState state;
  DrawGrid(state, rowstest::kSlidesGrid);
  std::vector<MJRowsSlideOption> options;
  EXPECT_EQ(state.CountAllSlideMatches(&options), 8);
  const std::vector<MJRowsSlideOption>& expected = rowstest::kSlidesGridOptions;
  // ASSERT and not EXPECT, because the loop uses one index for both lists and would read past the
  // end of the shorter. The order of the options is compared too.
  ASSERT_EQ(options.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(options[i] == expected[i]) << "option " << i << ": " << options[i].tile << " "
                                           << options[i].partner << " " << options[i].dir;
}

// The tile at 16 has two ways to meet the a at 1. Upwards it moves to 0 and stands beside it; to
// the right it pushes b from 17 to 18 and stops at 17, right below it. Both options name the same
// partner and differ in direction.
TEST(RowsSlideMatchesTest, APushOffersOnlyTheTilesBesideTheDestination) {
  MJRowsState state;
  DrawGrid(state,
           ".a.............."
           "ab.a............"
           "................"
           "................"
           "................"
           "................"
           "................"
           "................");
  std::vector<MJRowsSlideOption> options;
  EXPECT_EQ(state.CountSlideMatches(16, &options), 2);
  ASSERT_EQ(options.size(), 2u);
  EXPECT_TRUE((options[0] == MJRowsSlideOption{16, 1, MJR_DIR_UP}));
  // Pushed two places, b would stand beside the a at 19: not counted, it is pushed ahead.
  EXPECT_TRUE((options[1] == MJRowsSlideOption{16, 1, MJR_DIR_RIGHT}));
}

TEST(RowsSlideMatchesTest, ClickMatchesNeedAFreeTileAndAClickLeft) {
  MJRowsState state;
  state.SetSkill(SKILL_BEGINNER);
  DrawGrid(state,
           "aba............."
           "................"
           "................"
           "................"
           "................"
           "................"
           "................"
           "c..............c");
  state.SetClicksLeft(1);
  EXPECT_TRUE(state.IsFree(0));
  EXPECT_FALSE(state.IsFree(1));
  // The a tiles beside the b and the c tiles at the row's ends are free: two click pairs, while
  // the b between two tiles is not free.
  const int32_t slides = state.CountAllSlideMatches(nullptr);
  // The click pairs are 0 with 2 and 112 with 127. They drop out of the count once no click is
  // left, while the slide matches stay.
  EXPECT_EQ(state.CountMatches(), slides + 2);
  state.SetClicksLeft(0);
  EXPECT_FALSE(state.IsClickAllowed());
  EXPECT_EQ(state.CountMatches(), slides);
}

// The slide goes two places, so 16, 17 and 18 move to 18, 19 and 20. At 19 the b stands under the
// b at 3 and both are taken, which leaves a at 18, a gap at 19 and c at 20, next to the d at 21.
TEST(RowsSlideTest, AMoverThatMatchesLeavesAGapThatTheTilesBehindDoNotFill) {
  MJRowsState state;
  state.SetSkill(SKILL_BEGINNER);
  state.SetClicksLeft(0);
  DrawGrid(state,
           "...b............"
           "abc..d.........."
           "................"
           "................"
           "................"
           "................"
           "................"
           "................");
  state.SetPhase(MJRPHASE_PLAY);
  MJRowsSlide slide(state, 16, 18, MJR_DIR_RIGHT);
  EXPECT_EQ(slide.GetMovingTiles(), (std::vector<int32_t>{16, 17, 18}));
  EXPECT_EQ(slide.GetLastSpot(), 20);
  std::vector<int32_t> candidates;
  // The match is named by the mover's spot before the slide, 17, while its partner is looked for
  // around the place it will reach, 19.
  ASSERT_EQ(slide.FindNextMatch(&candidates), 17);
  EXPECT_EQ(candidates, std::vector<int32_t>{3});
  slide.AddMatch(3, 17);
  EXPECT_EQ(slide.FindNextMatch(&candidates), -1);
  // Undo is possible as soon as a match is added, before a tile has moved. A slide without a match
  // leaves nothing to undo, as the next test shows.
  EXPECT_TRUE(state.CanUndo());
  slide.Apply();
  EXPECT_EQ(GridText(state), Lines("................"
                                   "..a.cd.........."
                                   "................"
                                   "................"
                                   "................"
                                   "................"
                                   "................"
                                   "................"));
  EXPECT_EQ(state.GetClickUnits(), 1);
  EXPECT_EQ(state.GetClickFractionPercent(0), 50);
  EXPECT_EQ(state.GetPhase(), MJRPHASE_PAIR_REMOVED);
}

TEST(RowsSlideTest, ASlideWithoutAMatchChangesNothing) {
  MJRowsState state;
  DrawGrid(state,
           "................"
           "ab.............."
           "................"
           "................"
           "................"
           "................"
           "................"
           "................");
  const std::string before = GridText(state);
  MJRowsSlide slide(state, 16, 20, MJR_DIR_RIGHT);
  EXPECT_EQ(slide.FindNextMatch(nullptr), -1);
  slide.Apply();
  EXPECT_EQ(GridText(state), before);
  EXPECT_FALSE(state.CanUndo());
  EXPECT_EQ(state.GetClickUnits(), 0);
}

TEST(RowsSlideTest, ADestinationBetweenTwoMatchesOffersBoth) {
  MJRowsState state;
  DrawGrid(state,
           "..a............."
           "a..............."
           "..a............."
           "................"
           "................"
           "................"
           "................"
           "................");
  MJRowsSlide slide(state, 16, 18, MJR_DIR_RIGHT);
  std::vector<int32_t> candidates;
  // Spot 18 lies between the a at 2 above and the a at 34 below. The search does not choose: it
  // returns the mover, 16, and lists both partners, so the caller picks the one to hand to
  // AddMatch.
  EXPECT_EQ(slide.FindNextMatch(&candidates), 16);
  EXPECT_EQ(candidates, (std::vector<int32_t>{2, 34}));
  EXPECT_EQ(state.FindSlideStop(16, 34, MJR_DIR_RIGHT), 18);
}

TEST(RowsClicksTest, AClickCostsTwiceTheSkillInUnitsAndSlidesEarnThemBack) {
  const struct {
    int32_t skill, startClicks, afterOneClick;
  } cases[] = {{SKILL_CHILD, MJR_UNLIMITED_CLICKS, MJR_UNLIMITED_CLICKS},
               {SKILL_BEGINNER, 3, 2},
               {SKILL_INTERMEDIATE, 2, 1},
               {SKILL_EXPERT, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    MJRowsState state;
    state.SetSkill(c.skill);
    state.Restart(false);
    EXPECT_EQ(state.GetClicksLeft(), c.startClicks);
    state.OnClickMatch();
    EXPECT_EQ(state.GetClicksLeft(), c.afterOneClick);
    EXPECT_EQ(state.IsClickSoundPending(), c.skill != SKILL_CHILD);
    EXPECT_TRUE(state.IsClickAllowed() || c.afterOneClick == 0);
    // For the expert this click comes when none is left; the units have to stop at 0 instead of
    // going negative.
    state.OnClickMatch();
    EXPECT_GE(state.GetClickUnits(), 0);
  }
  MJRowsState state;
  state.SetSkill(SKILL_INTERMEDIATE);
  state.SetClicksLeft(0);
  // The matches of one slide earn 1, 2, 3 units and so on: two give 1 + 2 = 3, three give 1 + 2 +
  // 3 = 6.
  state.AddSlideUnits(2);  // two matches: 3 units of the 4 a click costs
  EXPECT_EQ(state.GetClickUnits(), 3);
  EXPECT_EQ(state.GetClicksLeft(), 0);
  EXPECT_EQ(state.GetClickFractionPercent(0), 75);
  // 3 + 6 = 9 units, at 4 to a click, make 2 clicks with 1 unit over, or 25 percent.
  state.AddSlideUnits(3);  // six more: two clicks and a quarter
  EXPECT_EQ(state.GetClicksLeft(), 2);
  EXPECT_EQ(state.GetClickFractionPercent(0), 25);
  EXPECT_EQ(MJRowsState::GetClicksSound(2, 2), 0);
  EXPECT_EQ(MJRowsState::GetClicksSound(2, 3), MJRSOUND_CLICK_GAINED);
  EXPECT_EQ(MJRowsState::GetClicksSound(2, 4), MJRSOUND_CLICKS_GAINED);
}

// The calls between snapshot and restore change the board, the match count and the clicks.
// Comparing complete saved blocks also catches a saved field that the snapshot would leave out.
TEST(RowsUndoTest, OneMoveCanBeTakenBackOnce) {
  MJRowsState state;
  state.SetSkill(SKILL_BEGINNER);
  state.Restart(false);
  state.CreateDeal(rowstest::SeededRandom(7));
  EXPECT_FALSE(state.CanUndo());
  std::array<uint8_t, MJR_STATE_BYTES> before{}, after{};
  state.Save(before.data());
  state.SaveUndoSnapshot();
  state.RemovePair(17, 18);
  state.AddMatchFound();
  state.OnClickMatch();
  ASSERT_TRUE(state.CanUndo());
  state.RestoreUndoSnapshot();
  state.Save(after.data());
  EXPECT_EQ(before, after);
  EXPECT_FALSE(state.CanUndo());
}

// In the first picture rows 2 and 7 are empty with tiles above them, and row 2 is reported. In the
// second, rows 0 and 1 have nothing above them and are passed over, so column 0 is found, with
// tiles to its right. In the third, columns 12 to 15 are empty but have nothing to their right, so
// no line is found.
TEST(RowsEmptyLineTest, TheLowestEmptyRowUnderTilesComesFirstThenTheColumns) {
  const struct {
    const char* picture;
    bool found;
    int32_t line;
    bool isRow;
  } cases[] = {
      {"aaaaaaaaaaaaaaaa"
       "aaaaaaaaaaaaaaaa"
       "................"
       "aaaaaaaaaaaaaaaa"
       "aaaaaaaaaaaaaaaa"
       "aaaaaaaaaaaaaaaa"
       "aaaaaaaaaaaaaaaa"
       "................",
       true, 2, true},
      {"................"
       "................"
       ".aaaaaaaaaaaaaaa"
       ".aaaaaaaaaaaaaaa"
       ".aaaaaaaaaaaaaaa"
       ".aaaaaaaaaaaaaaa"
       ".aaaaaaaaaaaaaaa"
       ".aaaaaaaaaaaaaaa",
       true, 0, false},
      {"................"
       "................"
       "aaaaaaaaaaaa...."
       "aaaaaaaaaaaa...."
       "aaaaaaaaaaaa...."
       "aaaaaaaaaaaa...."
       "aaaaaaaaaaaa...."
       "aaaaaaaaaaaa....",
       false, 0, false},
  };
  for (const auto& c : cases) {
    MJRowsState state;
    DrawGrid(state, c.picture);
    MJRowsEmptyLine line{-1, false};
    ASSERT_EQ(state.FindEmptyLine(&line), c.found) << c.picture;
    if (!c.found) continue;
    EXPECT_EQ(line.line, c.line);
    EXPECT_EQ(line.isRow, c.isRow);
  }
  MJRowsState state;
  DrawGrid(state, cases[0].picture);
  // Beyond row 2 means the rows above it, 2 * 16 = 32 tiles. Column 0 has six, one in each row but
  // 2 and 7.
  EXPECT_EQ(state.CountTilesBeyond(2, true), 32);
  EXPECT_EQ(state.CountTilesInLine(3, true), 16);
  EXPECT_EQ(state.CountTilesInLine(0, false), 6);
}

// SetUp moves many fields off their starting values, because a field still at its default could be
// lost in saving without a test noticing.
class RowsSaveTest : public testing::Test {
 protected:
  void SetUp() override {
    state_.SetSkill(SKILL_INTERMEDIATE);
    state_.Restart(false);
    state_.CreateDeal(rowstest::SeededRandom(3));
    state_.SetPhase(MJRPHASE_PLAY);
    state_.SetNoGameInPlay(false);
    state_.RemovePair(20, 21);
    state_.AddMatchFound();
    state_.SetSelected(40, 0);
    state_.SetSlideDir(MJR_DIR_LEFT);
    state_.SetElapsedTicks(3723 * 60);
    state_.AddSlideUnits(2);
    state_.Save(block_.data());
  }

  MJRowsState state_;
  std::array<uint8_t, MJR_STATE_BYTES> block_{};
};

TEST_F(RowsSaveTest, ARestoredGameSavesTheSameBytes) {
  MJRowsState restored;
  ASSERT_TRUE(restored.Restore(block_.data(), block_.size()));
  std::array<uint8_t, MJR_STATE_BYTES> again{};
  restored.Save(again.data());
  EXPECT_EQ(again, block_);
  // Reading the raw block fixes offset, width and byte order as well; a Save and a Restore that
  // were wrong in the same way would still agree with each other.
  EXPECT_EQ(LoadLEInt32(block_.data() + MJR_STATE_PHASE), MJRPHASE_PLAY);
  EXPECT_EQ(LoadLE16(block_.data() + MJR_STATE_CLICK_UNITS), 2 * 4 + 3);
}

// The good block has a match stamp of 1, which sets some of the limits: an undo floor of 2 lies
// above it, and match 9 has not happened yet. A stamp of 65 is past the 128 / 2 = 64 pairs of the
// grid.
TEST_F(RowsSaveTest, ABlockWithAFieldOutOfRangeIsRefusedAndChangesNothing) {
  const struct {
    const char* what;
    std::size_t offset;
    // Written over the field lowest byte first. A tile record has five bytes, face, x, y, z and
    // status, so 5 * 9 + 4 is the status of tile 9.
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"no-game flag", MJR_STATE_NO_GAME, {2}},
      {"selection past the grid", MJR_STATE_SELECTED, {128, 0, 0, 0}},
      {"negative match stamp", MJR_STATE_MATCH_STAMP, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"match stamp past the pairs", MJR_STATE_MATCH_STAMP, {65, 0, 0, 0}},
      {"undo floor above the stamp", MJR_STATE_UNDO_FLOOR, {2, 0}},
      {"negative reshuffles", MJR_STATE_RESHUFFLES, {0xFF, 0xFF}},
      {"negative time", MJR_STATE_ELAPSED + 3, {0x80}},
      {"slide direction", MJR_STATE_SLIDE_DIR, {4, 0, 0, 0}},
      {"phase", MJR_STATE_PHASE, {7, 0, 0, 0}},
      {"negative click units", MJR_STATE_CLICK_UNITS, {0xFF, 0xFF}},
      {"tile without a face", MJR_STATE_TILES + 5 * 9, {0}},
      {"tile off its place", MJR_STATE_TILES + 5 * 9 + 1, {4}},
      {"tile on another level", MJR_STATE_TILES + 5 * 9 + 3, {5}},
      {"tile removed by a later match", MJR_STATE_TILES + 5 * 9 + 4, {9}},
      {"hidden record on the board", MJR_STATE_TILES + 5 * 128 + 4, {0}},
      {"initial tile removed by a match", MJR_STATE_INITIAL_TILES + 5 * 9 + 4, {2}},
  };
  MJRowsState target;
  target.SetSkill(SKILL_INTERMEDIATE);
  std::array<uint8_t, MJR_STATE_BYTES> untouched{}, after{};
  target.Save(untouched.data());
  for (const auto& c : cases) {
    std::array<uint8_t, MJR_STATE_BYTES> bad = block_;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + long(c.offset));
    EXPECT_FALSE(target.Restore(bad.data(), bad.size())) << c.what;
    // Restore has to judge the block before it changes the state; a refusal halfway through would
    // show up here.
    target.Save(after.data());
    EXPECT_EQ(after, untouched) << c.what;
  }
  EXPECT_FALSE(target.Restore(block_.data(), MJR_STATE_BYTES - 1));
  EXPECT_FALSE(target.Restore(nullptr, MJR_STATE_BYTES));
}

TEST(RowsReshuffleTest, TheFacesLeftMixInTheirPlacesAndTheClicksStartAgain) {
  MJRowsState state;
  state.SetSkill(SKILL_BEGINNER);
  state.Restart(false);
  state.CreateDeal(rowstest::SeededRandom(11));
  state.RemovePair(20, 21);
  state.SetClicksLeft(0);
  state.SaveUndoSnapshot();
  std::map<int32_t, int32_t> facesBefore, facesAfter;
  for (int32_t i = 0; i < MJR_GRID_SPOTS; ++i)
    if (state.IsOnBoard(i)) ++facesBefore[state.GetTile(i).face];
  EXPECT_TRUE(state.ShuffleRemaining(rowstest::SeededRandom(5)));
  for (int32_t i = 0; i < MJR_GRID_SPOTS; ++i)
    if (state.IsOnBoard(i)) ++facesAfter[state.GetTile(i).face];
  EXPECT_EQ(facesAfter, facesBefore);
  EXPECT_EQ(state.GetClicksLeft(), 3);
  EXPECT_FALSE(state.CanUndo());
  // One pair was taken before the reshuffle, and the floor now stands at it: once the faces have
  // moved, that pair can't be put back.
  EXPECT_EQ(state.GetUndoFloor(), 1);

  DrawGrid(state,
           "ab.............."
           "................"
           "................"
           "................"
           "................"
           "................"
           "................"
           "................");
  // Two tiles of different faces give no match in either order, so the shuffle reports failure and
  // has to leave the faces where they stood.
  EXPECT_FALSE(state.ShuffleRemaining(rowstest::SeededRandom(5)));
  EXPECT_EQ(GridText(state).substr(0, 2), "ab");
}

}  // namespace
