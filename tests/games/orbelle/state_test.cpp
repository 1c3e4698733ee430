// Orbelle's state: level parameters, constellations, the pile and the rack, the stored record and
// the player's block with its statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/orbelle/model/orbellerules.h"
#include "gexlib/platform/littleendian.h"
#include "tests/games/orbelle/orbelle_fixture.h"

namespace {

using namespace orbelletest;

// One row of expected parameters: visible is both the number of stars to collect and the usual
// entry 6 of the visible stars, and visible + hidden is what the two star arrays must add up to
// there.
struct LevelCase {
  int32_t level;
  int32_t colors, shapes, dupes, visible, hidden;
};

class LevelParamsTest : public OrbelleTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(LevelParamsTest, FollowTheLevelUpToForty) {
  const LevelCase& c = GetParam();
  OrbelleLevelParams p;
  // Each call fills its own part of the same p, so the checks below need both. ASSERT ends the
  // test here rather than let it judge parameters that a refused call did not set.
  ASSERT_TRUE(state.GetLevelTileParams(c.level, &p));
  ASSERT_TRUE(state.GetLevelStarParams(c.level, &p));
  EXPECT_EQ(p.iColors, c.colors);
  EXPECT_EQ(p.iShapes, c.shapes);
  EXPECT_EQ(p.iDupes, c.dupes);
  // From level 20 on a level may hide every star it asks for.
  EXPECT_EQ(p.aiVisibleStars[6] + p.aiHiddenStars[6], c.visible + c.hidden);
  // For level 20 the row gives 9 visible and 4 hidden, so both 9 + 4 and 0 + 13 pass, while the
  // stars to collect stay at 9 either way.
  EXPECT_TRUE(p.aiVisibleStars[6] == c.visible || p.aiVisibleStars[6] == 0);
  EXPECT_EQ(p.iStarsToCollect, c.visible);
  // The order of the sets is not part of the expectation, so sorted copies are compared. Sorted,
  // they must read 0 to 7 and 0 to 11: each colour and shape occurs exactly once, even on a level
  // that plays with fewer of them.
  std::vector<int32_t> colors(p.aiColorSet, p.aiColorSet + 8),
      shapes(p.aiShapeSet, p.aiShapeSet + 12);
  std::sort(colors.begin(), colors.end());
  std::sort(shapes.begin(), shapes.end());
  for (int32_t i = 0; i < 12; ++i) {
    // One loop serves both sets; the guard keeps the index inside the eight colours while the
    // shapes go on to twelve.
    if (i < 8) {
      EXPECT_EQ(colors[size_t(i)], i);
    }
    EXPECT_EQ(shapes[size_t(i)], i);
  }
}

// Level 75 repeats the figures of level 40, which shows that the parameters stop growing there.
INSTANTIATE_TEST_SUITE_P(Levels, LevelParamsTest,
                         testing::Values(LevelCase{1, 4, 6, 5, 1, 0}, LevelCase{8, 4, 7, 5, 4, 1},
                                         LevelCase{10, 5, 7, 4, 5, 1}, LevelCase{20, 6, 9, 3, 9, 4},
                                         LevelCase{40, 8, 12, 2, 17, 9},
                                         LevelCase{75, 8, 12, 2, 17, 9}));

TEST_F(OrbelleTest, LevelsBelowOneAreRefused) {
  OrbelleLevelParams p;
  EXPECT_FALSE(state.GetLevelTileParams(0, &p));
  EXPECT_FALSE(state.GetLevelStarParams(-3, &p));
}

// The skill adds ten levels to the one played and sets the lasers and many-coloured tiles; the
// pile holds every colour and shape combination that many times.
TEST_F(OrbelleTest, PileOfALevelFollowsTheSkill) {
  struct Case {
    int32_t skill, lasers, multi, plain;
  };
  // The plain tiles are colours times shapes times dupes. Skill 0 plays the parameters of level 1,
  // so 4 * 6 * 5 = 120; the other two products, 140 and 162, use the same figures as the rows for
  // levels 10 and 20 above.
  for (const Case& c :
       {Case{0, 6, 6, 4 * 6 * 5}, Case{1, 6, 4, 5 * 7 * 4}, Case{2, 4, 2, 6 * 9 * 3}}) {
    SCOPED_TRACE(c.skill);
    SetSkill(c.skill);
    game.NewGame();
    const OrbelleStateRecord& r = state.Record();
    int32_t lasers = 0, multi = 0, plain = 0;
    auto count = [&](const OrbelleTile& t) {
      lasers += t.IsLaser();
      multi += t.IsMulti();
      plain += t.IsPlain();
    };
    // A new game has already moved tiles out of the pile, so the totals come out only when pile,
    // rack and board are added up. In the pile only the entries below iDrawPileIndex count;
    // whatever lies above it is no longer part of it.
    for (int32_t i = 0; i < r.iDrawPileIndex; ++i) count(r.aDrawPile[i]);
    for (const OrbelleTile& t : r.aRack) count(t);
    for (int32_t row = 0; row < OB_ROWS; ++row)
      for (int32_t column = 0; column < OB_COLUMNS; ++column)
        if (state.HoldsTile(row, column)) count(state.Square(row, column));
    EXPECT_EQ(lasers, c.lasers);
    EXPECT_EQ(multi, c.multi);
    EXPECT_EQ(plain, c.plain);
    // The levels added for the skill change the parameters but not the stored level, which starts
    // at 1 for each skill.
    EXPECT_EQ(r.iLevel, 1);
    EXPECT_EQ(r.iRerackCredits, 3);
    // A multicoloured tile's quarters are the level's colours.
    for (int32_t i = 0; i < r.iDrawPileIndex; ++i) {
      if (!r.aDrawPile[i].IsMulti()) continue;
      // The set lists all eight colours, but the level plays only with the first iColors of them.
      // Searching the whole set would accept any colour, so the range ends at iColors, which is 4
      // for skill 0.
      const int32_t* set = r.rLevelParams.aiColorSet;
      const int32_t* end = set + r.rLevelParams.iColors;
      EXPECT_NE(std::find(set, end, r.aDrawPile[i].iTop), end);
    }
  }
}

TEST_F(OrbelleTest, ConstellationsAreSortedByStarsAndNamedOnce) {
  // Indexed by the sorted position, giving the name number found there; position 6, for example,
  // holds name 8. Saved records store the position (iConstellation), so a changed order would give
  // them another constellation.
  const int32_t kNames[25] = {12, 10, 3, 14, 11, 13, 8,  15, 17, 1, 7,  16, 4,
                              19, 24, 5, 6,  2,  9,  18, 20, 23, 0, 21, 22};
  int32_t previous = 0;
  for (int32_t i = 0; i < OrbelleState::GetNumConstellations(); ++i) {
    EXPECT_EQ(GetOrbelleConstellation(i).iNameNumber, kNames[i]) << i;
    // Neighbours may have equally many stars, so the count must not fall but need not rise.
    EXPECT_GE(state.GetNumStarsInConstellation(i), previous);
    previous = state.GetNumStarsInConstellation(i);
  }
  // Index -1 stands for no constellation chosen yet and has 0 stars, while a truly bad index such
  // as 25, one past the table, answers -1. Callers can tell the two apart.
  EXPECT_EQ(state.GetNumStarsInConstellation(-1), 0) << "no level yet";
  EXPECT_EQ(state.GetNumStarsInConstellation(25), -1);
  EXPECT_EQ(state.GetNumStarsInConstellation(-2), -1);
  EXPECT_EQ(state.GetConstellationNameNumber(), -1);
}

TEST_F(OrbelleTest, StarLinksRunOneWay) {
  // The Harp (8 stars, sorted index 6): star 0 links to 3, and an extra line joins 4 to 5.
  state.Params().iConstellation = 6;
  // The star numbers below hold for this constellation only, so the test stops if sorted index 6
  // is another one.
  ASSERT_EQ(state.GetConstellationNameNumber(), 8);
  EXPECT_TRUE(state.AreStarsLinked(0, 3));
  EXPECT_FALSE(state.AreStarsLinked(3, 0));
  EXPECT_TRUE(state.AreStarsLinked(4, 5));
  EXPECT_FALSE(state.AreStarsLinked(5, 4));
  // With 8 stars the last is number 7, so 8 is one past the end and must simply count as not
  // linked.
  EXPECT_FALSE(state.AreStarsLinked(0, 8));
  int32_t x = 0, y = 0;
  state.GetStarPosition(2, &x, &y);
  EXPECT_EQ(x, 283);
  EXPECT_EQ(y, 482);
}

TEST_F(OrbelleTest, ChosenConstellationHoldsTheStarsNeededAndDiffersFromTheLastOne) {
  SetSkill(2);
  // No chosen constellation can equal -1 at the first level, as that index has no stars and would
  // fail the check on the star count. From then on the calls run on the same state, which has to
  // avoid its own previous choice.
  int32_t last = -1;
  for (int32_t level = 1; level <= 30; ++level) {
    const OrbelleLevelParams p = state.ChooseConstellation(level);
    EXPECT_GE(state.GetNumStarsInConstellation(p.iConstellation), p.iStarsToCollect);
    EXPECT_NE(p.iConstellation, last);
    last = p.iConstellation;
  }
}

TEST_F(OrbelleTest, EmptyPileDrawsEmptyTiles) {
  const OrbelleTile tile = state.DrawFromPile();
  EXPECT_EQ(tile.iColor, OB_EMPTY);
  // The index must stay at 0: a decrement on an empty pile would leave -1, which the stored record
  // refuses.
  EXPECT_EQ(state.Record().iDrawPileIndex, 0);
}

TEST_F(OrbelleTest, FullPileDropsATileAndSaysSo) {
  // Setting the index alone makes the pile count as full, without adding the tiles one by one.
  state.Record().iDrawPileIndex = OB_MAXTILES;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(state.AddToDrawPile(1, 1));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("iDrawPileIndex < OB_MAXTILES"),
            std::string::npos);
  // The index may not move past OB_MAXTILES, since a record with one more is refused on reading.
  EXPECT_EQ(state.Record().iDrawPileIndex, OB_MAXTILES);
}

TEST_F(OrbelleTest, ExhaustedPileLeavesTheRackEmptyAfterEveryAttempt) {
  HandBuiltLevel();
  // The pile stays empty while the board has a tile to match, so no draw can ever yield a rack
  // that fits, and the refill has to stop at its limit of attempts.
  state.Square(4, 6) = Plain(0, 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(state.RefillRack(true), OB_RACK_SLOTS);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("iKickOut < 10000"), std::string::npos);
  // The first and the last occurrence being the same means the message appears exactly once, given
  // that the line above found it.
  EXPECT_EQ(log.find("iKickOut"), log.rfind("iKickOut")) << "reported once";
  EXPECT_TRUE(state.IsRackEmpty());
}

// A draw that is refused (a laser too early, or nothing to play) goes back whole into the pile.
TEST_F(OrbelleTest, RefillKeepsEveryTile) {
  HandBuiltLevel();
  state.Square(4, 6) = Plain(0, 0);
  // Only one tile in the pile fits; lasers are refused.
  for (int32_t i = 0; i < 30; ++i) state.AddToDrawPile(5, 7);
  for (int32_t i = 0; i < 4; ++i) state.AddToDrawPile(OB_NO_COLOR, OB_KIND_LASER);
  // This tile shares colour 0 with the one on the board, whereas the thirty of colour 5 and shape
  // 7 share neither. The refill therefore has to turn down many draws, and each of them must find
  // its way back.
  state.AddToDrawPile(0, 3);
  const int32_t before = CountTiles();
  state.RefillRack(false);
  EXPECT_EQ(CountTiles(), before);
  EXPECT_TRUE(state.AnyRackTileFits());
  for (const OrbelleTile& tile : state.Record().aRack) EXPECT_FALSE(tile.IsLaser());
  // Slots beyond the rack size stay empty.
  EXPECT_EQ(state.Record().aRack[8].iColor, OB_EMPTY);
  EXPECT_EQ(state.Record().aRack[9].iColor, OB_EMPTY);
  // Shrinking the rack to five slots makes the next refill give back what the old, larger rack
  // held; otherwise the count would drop. Slots 0 to 4 are then filled and slot 5 is empty.
  SetRackSize(5);
  state.RefillRack(true);
  EXPECT_EQ(CountTiles(), before);
  EXPECT_EQ(state.Record().aRack[5].iColor, OB_EMPTY);
  EXPECT_NE(state.Record().aRack[4].iColor, OB_EMPTY);
}

TEST_F(OrbelleTest, LinesNeedATileOnEverySquare) {
  HandBuiltLevel();
  for (int32_t column = 0; column < OB_COLUMNS; ++column) state.Square(2, column) = Plain(1, 2);
  EXPECT_TRUE(state.IsRowFull(2));
  // Square 5 is replaced step by step while the rest of the row stays full, so each answer depends
  // on that square alone.
  state.Square(2, 5) = Star(3);
  EXPECT_FALSE(state.IsRowFull(2)) << "a star square is no tile";
  state.Square(2, 5) = kClearedTile;
  EXPECT_FALSE(state.IsRowFull(2));
  state.Square(2, 5) = Multi(0, 1, 2, 3);
  EXPECT_TRUE(state.IsRowFull(2));
  const int32_t pile = state.Record().iDrawPileIndex;
  state.ClearRow(2);
  // Every tile of the row returns to the pile, the many-coloured one included. The squares are
  // left as OB_CLEARED, which counts as empty for the board check below.
  EXPECT_EQ(state.Record().iDrawPileIndex, pile + OB_COLUMNS);
  EXPECT_EQ(state.Square(2, 0).iColor, OB_CLEARED);
  EXPECT_TRUE(state.IsBoardEmpty());
}

TEST_F(OrbelleTest, DistanceToTheNearestHiddenStar) {
  HandBuiltLevel();
  // Without any hidden star the answer is 14.
  EXPECT_EQ(state.DistanceToHiddenStar(4, 4), 14);
  state.Square(1, 1) = HiddenStar();
  state.Square(6, 9) = HiddenStar();
  // The distance is the larger of the row and column differences: (1, 1) is 3 and 3 away, giving
  // 3, while (6, 9) is 2 and 5 away, giving 5. The nearer one counts.
  EXPECT_EQ(state.DistanceToHiddenStar(4, 4), 3);
  EXPECT_EQ(state.DistanceToHiddenStar(5, 8), 1);
}

TEST_F(OrbelleTest, CollectedStarsCountTowardsTheLevel) {
  HandBuiltLevel();
  state.Params().iStarsToCollect = 2;
  // An empty square is no star: it is refused and takes up no place, so the next star lands in
  // place 0.
  EXPECT_FALSE(state.AddCollectedStar(OB_EMPTY));
  EXPECT_TRUE(state.AddCollectedStar(4));
  EXPECT_FALSE(state.IsLevelComplete());
  EXPECT_TRUE(state.AddCollectedStar(OB_HIDDEN_STAR));
  EXPECT_TRUE(state.IsLevelComplete());
  EXPECT_EQ(state.CountColoredStars(), 1);
  EXPECT_EQ(state.CountHiddenStars(), 1);
  EXPECT_EQ(state.GetCollectedStar(1), OB_HIDDEN_STAR);
  // Place 2 has not been filled yet, and 14 is the answer for such a place.
  EXPECT_EQ(state.GetCollectedStar(2), 14);
  // Two places are taken already, so the loop starts at 2 and fills the list exactly. It also
  // shows that collecting goes on after the level's goal of 2 is met.
  for (int32_t i = 2; i < OB_MAX_STARS; ++i) state.AddCollectedStar(0);
  EXPECT_FALSE(state.AddCollectedStar(0)) << "nineteen at most";
}

TEST_F(OrbelleTest, RotatingTurnsOnlyManyColouredTiles) {
  state.Record().aRack[0] = Multi(0, 1, 2, 3);
  state.Record().aRack[1] = Plain(2, 2);
  EXPECT_TRUE(state.RotateRackTile(0));
  const OrbelleTile& turned = state.Record().aRack[0];
  // The quarters 0 1 2 3 become 3 0 1 2, read as top, right, bottom, left.
  EXPECT_EQ(turned.iTop, 3);
  EXPECT_EQ(turned.iRight, 0);
  EXPECT_EQ(turned.iBottom, 1);
  EXPECT_EQ(turned.iLeft, 2);
  EXPECT_FALSE(state.RotateRackTile(1));
  EXPECT_EQ(state.Record().aRack[1].iColor, 2);
  // The rack has slots 0 to 9, so 10 is just past the end and is refused.
  EXPECT_FALSE(state.RotateRackTile(10));
  EXPECT_TRUE(state.IsRackSlotIdle(0));
  EXPECT_FALSE(state.IsRackSlotIdle(1));
  EXPECT_TRUE(state.IsRackSlotIdle(2));
}

// The stored record: what is written reads back, and a record that no game could reach is refused
// whole, leaving the game as it was.
TEST_F(OrbelleTest, RecordRoundTripsAndRefusesWhatNoGameHolds) {
  SetSkill(0);
  game.NewGame();
  std::vector<uint8_t> bytes(OB_STATE_RECORD_BYTES);
  state.WriteRecord(bytes.data());
  // 117 squares and 10 rack slots take 24 bytes each, and three 4-byte counts precede the level:
  // 2808 + 240 + 12 = byte 3060. The position is fixed by hand so that a changed layout fails even
  // if writing and reading agree with each other.
  EXPECT_EQ(LoadLEInt32(bytes.data() + 117 * 24 + 10 * 24 + 12), 1) << "iLevel after the rack";
  OrbelleStateRecord read;
  ASSERT_TRUE(ReadStateRecord(bytes.data(), bytes.size(), read));
  EXPECT_EQ(std::memcmp(&read, &state.Record(), sizeof read), 0);

  struct Corruption {
    const char* what;
    std::size_t offset;
    int32_t value;
  };
  // Byte offsets into the stored form: the rack starts at 2808, the counts at 3048, the parameters
  // at 3064 and the stars at 3232. Nineteen stars of 4 bytes put their count at kStars + 76. The
  // pile index is the last value.
  const std::size_t kRack = 117 * 24;
  const std::size_t kCounts = kRack + 240;
  const std::size_t kParams = kCounts + 16;
  const std::size_t kStars = kParams + 164 + 4;
  const std::size_t kPileIndex = OB_STATE_RECORD_BYTES - 4;
  const Corruption cases[] = {
      {"a colour no square has", 0, 11},
      {"a board kind beyond the shapes", 20, 12},
      {"a quarter outside the colours", kRack + 4, 9},
      {"re-racks above eight", kCounts, 9},
      {"a negative score", kCounts + 8, -5},
      {"colours beyond eight", kParams + 60, 9},
      {"a colour set entry", kParams + 64, 8},
      {"a constellation past the table", kParams + 160, 25},
      {"stars collected beyond nineteen", kStars + 76, 20},
      {"a pile beyond its tiles", kPileIndex, OB_MAXTILES + 1},
      {"a negative pile", kPileIndex, -1},
  };
  for (const Corruption& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the good bytes again, so that a refusal can only come from its own
    // change.
    std::vector<uint8_t> hostile = bytes;
    // Quarters matter only on a many-coloured tile, so the first rack slot is made one before its
    // quarter is spoilt.
    if (c.offset == kRack + 4) {
      StoreLEInt32(&hostile[kRack], OB_NO_COLOR);
      StoreLEInt32(&hostile[kRack + 20], OB_KIND_MULTI);
    }
    StoreLEInt32(&hostile[c.offset], c.value);
    OrbelleStateRecord untouched = state.Record();
    EXPECT_FALSE(state.RestoreRecord(hostile.data(), hostile.size()));
    EXPECT_EQ(std::memcmp(&untouched, &state.Record(), sizeof untouched), 0);
  }
  EXPECT_FALSE(state.RestoreRecord(bytes.data(), bytes.size() - 1)) << "cut short";
  EXPECT_FALSE(state.RestoreRecord(nullptr, bytes.size()));
  // The copy is taken first so that the check after the restore shows it being dropped.
  state.TakeUndoCopy();
  EXPECT_TRUE(state.RestoreRecord(bytes.data(), bytes.size()));
  EXPECT_FALSE(state.IsUndoAvailable()) << "a restored game has nothing to undo";
}

TEST_F(OrbelleTest, UndoBringsBackTheCopyOnce) {
  EXPECT_FALSE(state.Undo());
  state.Record().iScore = 40;
  state.TakeUndoCopy();
  state.Record().iScore = 90;
  EXPECT_TRUE(state.Undo());
  EXPECT_EQ(state.Record().iScore, 40);
  EXPECT_FALSE(state.Undo());
}

// The block comes from a player file or a saved game: its settings are brought into range.
TEST(OrbelleSettingsTest, BlockReadsBackAndIsBroughtIntoRange) {
  struct Case {
    int32_t rackSize, playable, skill;
    int32_t wantRack, wantPlayable, wantSkill;
  };
  // Rack sizes are held to 4 to 10 and skills to 0 to 2. Only the lowest byte of the switch
  // counts, so 0x100 reads as 0 and 0x201 as 1. Three zeros together give the defaults 8, 0 and 1,
  // but once the switch is set, a rack size of 0 is merely raised to 4 and skill 0 stays.
  const Case cases[] = {
      {8, 1, 2, 8, 1, 2},      {3, 0, 1, 4, 0, 1}, {11, 0, 1, 10, 0, 1}, {6, 0x100, 5, 6, 0, 2},
      {6, 0x201, -1, 6, 1, 0}, {0, 0, 0, 8, 0, 1}, {0, 1, 0, 4, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rackSize);
    uint8_t block[OB_SETTINGS_BYTES] = {};
    StoreLEInt32(block, c.rackSize);
    StoreLEInt32(block + 4, c.playable);
    StoreLEInt32(block + 8, c.skill);
    StoreLEInt32(block + 12, -7);
    const OrbelleSettings s = ReadOrbelleSettings(block);
    EXPECT_EQ(s.iRackSize, c.wantRack);
    EXPECT_EQ(s.bPlayableSquares, c.wantPlayable);
    EXPECT_EQ(s.iSkill, c.wantSkill);
    EXPECT_EQ(s.aiGamesPlayed[0], 0) << "a count below zero";
    // Left unset on purpose of the check below: all four bytes of the switch must be written for
    // the value read back to match.
    uint8_t written[OB_SETTINGS_BYTES];
    WriteOrbelleSettings(s, written);
    EXPECT_EQ(LoadLEInt32(written + 4), c.wantPlayable) << "the switch's other bytes stay zero";
  }
}

// Scores enter best first; a score equal to one kept goes below it; the worst drops out.
TEST_F(OrbelleTest, TopScoresStayInOrder) {
  for (int32_t score : {500, 900, 700, 900}) state.InsertTopScore(score, 1);
  EXPECT_EQ(state.GetTopScore(0, 1), 900);
  EXPECT_EQ(state.GetTopScore(1, 1), 900);
  EXPECT_EQ(state.GetTopScore(2, 1), 700);
  EXPECT_EQ(state.GetTopScore(3, 1), 500);
  EXPECT_EQ(state.GetTopScore(4, 1), 0);
  EXPECT_EQ(state.GetTopScore(10, 1), 0);
  // The scores 1000 to 1009 push out all four earlier ones, leaving 1000 in the last place.
  for (int32_t i = 0; i < 10; ++i) state.InsertTopScore(1000 + i, 1);
  EXPECT_EQ(state.GetTopScore(9, 1), 1000);
  // A refused score must not cause a save, so the count is noted first.
  const int saves = store.saves;
  EXPECT_FALSE(state.InsertTopScore(3, 1)) << "below all ten";
  EXPECT_EQ(store.saves, saves);
  EXPECT_EQ(state.GetTopScore(0, 0), 0) << "another skill's list";
}

TEST_F(OrbelleTest, RecordingAGameUpdatesItsSkillsFigures) {
  // The answer is the place in the list, counted from 1, whereas GetTopScore counts from 0.
  EXPECT_EQ(state.RecordGame(1200, 2), 1);
  EXPECT_EQ(state.RecordGame(300, 2), 2);
  EXPECT_EQ(state.GetAverageScore(2), 750);
  EXPECT_EQ(state.GetTopScore(0, 2), 1200);
  EXPECT_EQ(state.GetGamesPlayed(1), 0);
  EXPECT_EQ(store.highScoreEntries, 2);
  EXPECT_TRUE(state.UpdateHighLevel(4, 2));
  EXPECT_FALSE(state.UpdateHighLevel(3, 2));
  EXPECT_EQ(state.GetHighLevel(2), 4);
  // Counts near the top of the range: the average does not overflow.
  OrbelleSettings s = state.GetSettings();
  // One more game brings the count to INT32_MAX, and a sum of all scores would be far beyond 32
  // bits. As old average and new score are equal, the average must not move.
  s.aiGamesPlayed[0] = INT32_MAX - 1;
  s.aiAverageScore[0] = INT32_MAX;
  state.SetSettings(s);
  state.RecordGame(INT32_MAX, 0);
  EXPECT_EQ(state.GetAverageScore(0), INT32_MAX);
  testing::internal::CaptureStderr();
  // Only skills 0 to 2 exist; any other is reported and answered with 1.
  EXPECT_EQ(state.GetSkill(7), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert"), std::string::npos);
}

}  // namespace
