// Orbelle's rules: where a tile may go, what it scores, undo and re-racks, the end of a level and
// of the game, and the deals a seed gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/orbelle/model/orbellerules.h"
#include "tests/games/orbelle/orbelle_fixture.h"

namespace {

using namespace orbelletest;

// One tile tried on one square of the fixture's board. The label in what is for the reader; the
// test itself does not use it.
struct LegalityCase {
  const char* what;
  OrbelleTile tile;
  int32_t row, column;
  bool legal;
  // The number of neighbouring tiles that agree, compared only when the move is legal. The 0 in
  // the refused cases is not checked.
  int32_t agreeing;
};

// The board: a red disc at (4, 6), a gold star below it, a hidden star above it, and a
// many-coloured tile (4 top, 5 right, 6 bottom, 7 left) at (1, 2) far from the rest.
class LegalityTest : public OrbelleTest, public testing::WithParamInterface<LegalityCase> {
 protected:
  // HandBuiltLevel comes first, so that the squares set after it are the ones the cases meet.
  void SetUp() override {
    HandBuiltLevel();
    state.Square(4, 6) = Plain(0, 0);
    state.Square(5, 6) = Star(2);
    state.Square(3, 6) = HiddenStar();
    state.Square(1, 2) = Multi(4, 5, 6, 7);
    state.Square(8, 12) = kClearedTile;
    // This tile lies directly above the cleared square and gives it a neighbour to agree with;
    // without one, the cleared square would be refused for touching no tile.
    state.Square(7, 12) = Plain(1, 1);
  }
};

TEST_P(LegalityTest, TileGoesWhereEveryNeighbourAgrees) {
  const LegalityCase& c = GetParam();
  state.Record().aRack[3] = c.tile;
  // The count starts at -1, which no legal case expects, so a legal answer that forgets to fill it
  // in fails.
  int32_t agreeing = -1;
  EXPECT_EQ(game.CanPlaceTile(3, c.row, c.column, &agreeing), c.legal);
  if (c.legal) {
    EXPECT_EQ(agreeing, c.agreeing);
  }
}

// Facing sides decide for many-coloured tiles. Multi(5, 5, 5, 0) on (4, 7) turns its left side, 0,
// to the red disc and fits. Multi(6, 0, 0, 0) on (2, 2) meets the bottom side, 6, of the tile
// above. A star adds a second condition: Plain(0, 0) on (5, 6) agrees with the disc but is not
// gold. A laser needs no agreement, so its count is 0.
INSTANTIATE_TEST_SUITE_P(
    Board, LegalityTest,
    testing::Values(
        LegalityCase{"same colour", Plain(0, 5), 4, 7, true, 1},
        LegalityCase{"same shape", Plain(3, 0), 4, 5, true, 1},
        LegalityCase{"neither colour nor shape", Plain(3, 5), 4, 7, false, 0},
        LegalityCase{"touching no tile", Plain(0, 0), 0, 10, false, 0},
        LegalityCase{"onto a tile", Plain(0, 0), 4, 6, false, 0},
        LegalityCase{"star of its colour", Plain(2, 0), 5, 6, true, 1},
        LegalityCase{"star of another colour", Plain(0, 0), 5, 6, false, 0},
        LegalityCase{"hidden star takes any colour", Plain(0, 4), 3, 6, true, 1},
        LegalityCase{"cleared square", Plain(1, 7), 8, 12, true, 1},
        LegalityCase{"many-coloured, facing side agrees", Multi(5, 5, 5, 0), 4, 7, true, 1},
        LegalityCase{"many-coloured, facing side differs", Multi(0, 5, 5, 5), 4, 7, false, 0},
        LegalityCase{"many-coloured on a star it holds", Multi(0, 1, 2, 3), 5, 6, true, 1},
        LegalityCase{"many-coloured on a star it lacks", Multi(0, 1, 1, 3), 5, 6, false, 0},
        LegalityCase{"beside a many-coloured tile, its side's colour", Plain(5, 9), 1, 3, true, 1},
        LegalityCase{"beside a many-coloured tile, the shape is no match", Plain(4, 9), 1, 3, false,
                     0},
        LegalityCase{"two many-coloured tiles meet by their sides", Multi(6, 0, 0, 0), 2, 2, true,
                     1},
        LegalityCase{"two many-coloured tiles, sides differ", Multi(4, 0, 0, 0), 2, 2, false, 0},
        LegalityCase{"laser onto a tile", kLaserTile, 4, 6, true, 0},
        LegalityCase{"laser onto a star", kLaserTile, 5, 6, false, 0},
        LegalityCase{"laser onto nothing", kLaserTile, 0, 0, false, 0},
        LegalityCase{"off the board", Plain(0, 5), 9, 6, false, 0},
        LegalityCase{"an empty slot", kEmptyTile, 4, 7, false, 0}),
    [](const testing::TestParamInfo<LegalityCase>& info) { return std::to_string(info.index); });

TEST_F(OrbelleTest, AnEmptyBoardTakesATileAnywhere) {
  HandBuiltLevel();
  // A star is not a tile, so the board still counts as empty and the rule that a tile must touch
  // another does not apply yet.
  state.Square(0, 0) = Star(4);
  state.Record().aRack[0] = Plain(1, 1);
  // The count of agreeing neighbours is optional; null is passed when only the yes or no matters.
  EXPECT_TRUE(game.CanPlaceTile(0, 6, 3, nullptr));
  EXPECT_FALSE(game.CanPlaceTile(0, 0, 0, nullptr)) << "a star still wants its colour";
  state.Record().aRack[0] = Plain(4, 1);
  EXPECT_TRUE(game.CanPlaceTile(0, 0, 0, nullptr));
  // Slot number 10 is refused on the very square that has just accepted the tile in slot 0.
  EXPECT_FALSE(game.CanPlaceTile(10, 0, 0, nullptr));
}

TEST_F(OrbelleTest, MatchingANeighbourThatIsNotBesideItAsserts) {
  HandBuiltLevel();
  state.Square(0, 0) = Plain(1, 1);
  // The assertion's text is captured so that it can be checked. The call is also expected to
  // return after reporting, with 0 for no agreement.
  testing::internal::CaptureStderr();
  EXPECT_EQ(game.MatchNeighbour(0, 0, Plain(1, 1), 2, 2), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert"), std::string::npos);
  // These two squares do lie side by side, but both are empty. The answer is -1, nothing to
  // compare, which is kept apart from 0, a tile that disagrees.
  EXPECT_EQ(game.MatchNeighbour(5, 5, Plain(1, 1), 5, 6), -1);
}

// A scored move: the board before it, the tile laid, the points it brings and its sound.
struct ScoringCase {
  const char* what;
  std::vector<std::pair<int32_t, int32_t>> redDiscs;  // squares holding a red disc
  OrbelleTile onTarget;                               // what lies on the target before
  OrbelleTile tile;
  int32_t row, column;
  // The whole score after the move, not a gain, so it relies on the hand-built level starting from
  // zero.
  int32_t points;
  int32_t sound;
  int32_t reracksAfter;  // from three
};

// A full row of red discs with one gap at the column in except. Passing -1 matches no column and
// leaves the row without a gap.
std::vector<std::pair<int32_t, int32_t>> RowOfRed(int32_t row, int32_t except) {
  std::vector<std::pair<int32_t, int32_t>> squares;
  for (int32_t column = 0; column < OB_COLUMNS; ++column)
    if (column != except) squares.push_back({row, column});
  return squares;
}

class ScoringTest : public OrbelleTest, public testing::WithParamInterface<ScoringCase> {};

TEST_P(ScoringTest, MovesScoreTheirPoints) {
  const ScoringCase& c = GetParam();
  HandBuiltLevel();
  // Five stars are asked for so that the star cases, which collect one, do not finish the level
  // and add its bonus to the points.
  state.Params().iStarsToCollect = 5;
  for (auto [row, column] : c.redDiscs) state.Square(row, column) = Plain(0, 0);
  // The target is set after the discs, so onTarget wins if a case lists the same square in both
  // places.
  state.Square(c.row, c.column) = c.onTarget;
  state.Record().aRack[2] = c.tile;
  ASSERT_TRUE(game.PlaceTile(2, c.row, c.column, false));
  EXPECT_EQ(state.Record().iScore, c.points);
  EXPECT_TRUE(view.Played(c.sound)) << c.sound;
  EXPECT_EQ(state.Record().iRerackCredits, c.reracksAfter);
}

std::vector<std::pair<int32_t, int32_t>> Cross() {
  // The four squares around (4, 6), which itself stays free for the tile.
  return {{3, 6}, {5, 6}, {4, 5}, {4, 7}};
}

std::vector<std::pair<int32_t, int32_t>> RowAndColumn() {
  std::vector<std::pair<int32_t, int32_t>> squares = RowOfRed(4, 6);
  for (int32_t row = 0; row < OB_ROWS; ++row)
    if (row != 4) squares.push_back({row, 6});
  return squares;
}

// A tile is worth 10, or 5 on a cleared square. A star adds 250 (260 in all) and a hidden one 500
// (510). Agreeing neighbours add 10 for two, 40 for three and 90 for four, giving 20, 50 and 100.
// A filled line also earns a re-rack, which takes three credits to four.
INSTANTIATE_TEST_SUITE_P(
    Moves, ScoringTest,
    testing::Values(
        ScoringCase{"a tile", {{4, 5}}, kEmptyTile, Plain(0, 3), 4, 6, 10, OB_SOUND_LAID, 3},
        ScoringCase{"on a cleared square",
                    {{4, 5}},
                    kClearedTile,
                    Plain(0, 3),
                    4,
                    6,
                    5,
                    OB_SOUND_LAID_ON_CLEARED,
                    3},
        ScoringCase{
            "on a star", {{4, 5}}, Star(0), Plain(0, 3), 4, 6, 260, OB_SOUND_VISIBLE_STAR, 3},
        ScoringCase{"on a hidden star",
                    {{4, 5}},
                    HiddenStar(),
                    Plain(0, 3),
                    4,
                    6,
                    510,
                    OB_SOUND_HIDDEN_STAR,
                    3},
        ScoringCase{"two neighbours",
                    {{4, 5}, {4, 7}},
                    kEmptyTile,
                    Plain(0, 3),
                    4,
                    6,
                    20,
                    OB_SOUND_LAID,
                    3},
        ScoringCase{"three neighbours",
                    {{4, 5}, {4, 7}, {3, 6}},
                    kEmptyTile,
                    Plain(0, 3),
                    4,
                    6,
                    50,
                    OB_SOUND_LAID,
                    3},
        ScoringCase{"four neighbours", Cross(), kEmptyTile, Plain(0, 3), 4, 6, 100, OB_SOUND_LAID,
                    3},
        // 10, 10 for two neighbours, 200 for the row.
        ScoringCase{"a row", RowOfRed(4, 6), kEmptyTile, Plain(0, 3), 4, 6, 220, OB_SOUND_LINE_FULL,
                    4},
        // 10, 90 for four neighbours, 100 for both lines, 200 for the row; the column is one
        // short once the row is gone.
        ScoringCase{"a row and a column", RowAndColumn(), kEmptyTile, Plain(0, 3), 4, 6, 400,
                    OB_SOUND_LINE_FULL, 4},
        ScoringCase{"a laser", {{4, 6}}, Plain(0, 0), kLaserTile, 4, 6, 10, OB_SOUND_LASER, 3}),
    [](const testing::TestParamInfo<ScoringCase>& info) { return std::to_string(info.index); });

TEST_F(OrbelleTest, OneTileFillingBothLinesClearsOnlyTheRow) {
  HandBuiltLevel();
  for (auto [row, column] : RowAndColumn()) state.Square(row, column) = Plain(0, 0);
  state.Record().aRack[0] = Plain(0, 3);
  ASSERT_TRUE(game.PlaceTile(0, 4, 6, false));
  // The row is cleared first, and that takes (4, 6) out of column 6. The column is then no longer
  // full, so its other tiles, such as the one at (0, 6), stay.
  EXPECT_EQ(state.Square(4, 0).iColor, OB_CLEARED);
  EXPECT_EQ(state.Square(4, 6).iColor, OB_CLEARED);
  EXPECT_TRUE(state.HoldsTile(0, 6));
  EXPECT_FALSE(state.IsColumnFull(6));
}

TEST_F(OrbelleTest, ALaserTakesOnlyTheTile) {
  HandBuiltLevel();
  state.Params().iStarsToCollect = 1;
  // Row 4 is full from the start, with no gap. The laser must not treat it as a line just
  // completed: no line sound, no extra re-rack and no points beyond its 10.
  for (auto [row, column] : RowOfRed(4, -1)) state.Square(row, column) = Plain(0, 0);
  // The star lies next to the target, where a normal tile would set off the detector at distance
  // 1. A laser must neither announce it nor collect it.
  state.Square(3, 6) = HiddenStar();
  const int32_t pile = state.Record().iDrawPileIndex;
  state.Record().aRack[0] = kLaserTile;
  // A second tile keeps the rack from running empty. An empty rack refills itself, and drawing
  // from the pile would spoil the count checked below.
  state.Record().aRack[1] = Plain(3, 3);
  ASSERT_TRUE(game.PlaceTile(0, 4, 6, true));
  EXPECT_EQ(state.Record().iScore, 10);
  EXPECT_EQ(state.Square(4, 6).iColor, OB_CLEARED);
  EXPECT_EQ(state.Record().iDrawPileIndex, pile + 1) << "the tile goes back to the pile";
  EXPECT_EQ(state.Record().iRerackCredits, 3);
  EXPECT_EQ(state.Record().iNumStars, 0);
  EXPECT_FALSE(view.Played(OB_SOUND_LINE_FULL));
  EXPECT_FALSE(view.Played(OB_SOUND_DETECTOR_BASE - 1));
  // The order matters: the explosion is reported first, and then the laser's view snaps back to
  // its slot, although the move asked for a glide.
  EXPECT_EQ(view.calls.front(), "explosion 4,6");
  EXPECT_EQ(view.calls[1], "snap 0") << "a laser does not glide";
}

TEST_F(OrbelleTest, ReturnedManyColouredTilesComeBackRecoloured) {
  HandBuiltLevel();
  state.Square(4, 6) = Multi(0, 0, 0, 0);
  int32_t recoloured = 0;
  // The new colours are random and may happen to be four zeros again, so eight tries are made and
  // one changed tile is enough.
  for (int32_t i = 0; i < 8; ++i) {
    // The index is the next free place in the pile. With it at 0, the returned tile lands in
    // aDrawPile[0], where it is read below.
    state.Record().iDrawPileIndex = 0;
    state.Square(4, 6) = Multi(0, 0, 0, 0);
    state.Record().aRack[0] = kLaserTile;
    ASSERT_TRUE(game.PlaceTile(0, 4, 6, false));
    const OrbelleTile& back = state.Record().aDrawPile[0];
    ASSERT_TRUE(back.IsMulti());
    recoloured += back.iTop != 0 || back.iRight != 0 || back.iBottom != 0 || back.iLeft != 0;
  }
  EXPECT_GT(recoloured, 0);
}

TEST_F(OrbelleTest, DetectorCallsOutAHiddenStarNearby) {
  HandBuiltLevel();
  state.Square(4, 5) = Plain(0, 0);
  state.Square(2, 8) = HiddenStar();
  state.Record().aRack[0] = Plain(0, 1);
  ASSERT_TRUE(game.PlaceTile(0, 4, 6, true));
  // The star is two rows up and two columns across from (4, 6). That counts as distance 2, the
  // larger of the two offsets and not their sum, and the distance picks the sound counted down
  // from the base.
  EXPECT_TRUE(view.Played(OB_SOUND_DETECTOR_BASE - 2));
  // The complete list is compared, so the detector has to come before the glide and no other call
  // may be recorded.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"detector 2", "glide 0 4,6"}));
}

TEST_F(OrbelleTest, RefusedTileChangesNothing) {
  HandBuiltLevel();
  state.Square(4, 5) = Plain(0, 0);
  state.Record().aRack[0] = Plain(3, 3);
  EXPECT_FALSE(game.PlaceTile(0, 4, 6, false));
  EXPECT_TRUE(view.Played(OB_SOUND_REFUSED));
  EXPECT_EQ(state.Record().aRack[0].iColor, 3);
  // A refused move must not leave an undo behind, or undoing would act on a move that never took
  // place.
  EXPECT_FALSE(state.IsUndoAvailable());
}

// A level one tile from its end: the rack's first tile, laid on (4, 6), takes its only star.
void OneTileFromTheEnd(OrbelleState& state) {
  state.Params().iStarsToCollect = 1;
  // The red disc is the neighbour the rack's red tile agrees with, and the tile's colour also
  // matches the star. The move therefore brings 10 + 250 = 260 before any bonus.
  state.Square(4, 5) = Plain(0, 0);
  state.Square(4, 6) = Star(0);
  state.Record().aRack[0] = Plain(0, 2);
}

// The level's bonus counts the level just finished; the next one is dealt after its message.
TEST_F(OrbelleTest, FinishedLevelScoresItsBonusAndDealsTheNext) {
  SetSkill(0);
  HandBuiltLevel(3);
  OneTileFromTheEnd(state);
  ASSERT_TRUE(game.PlaceTile(0, 4, 6, false));
  EXPECT_TRUE(view.Played(OB_SOUND_LEVEL_COMPLETE));
  // 10 for the tile, 250 for the star and 600 as the bonus for level 3, which makes 860.
  EXPECT_EQ(state.Record().iScore, 10 + 250 + 600);
  // The best level on record is the one finished, 3, and not level 4 that has just been dealt.
  EXPECT_EQ(state.GetHighLevel(0), 3);
  EXPECT_EQ(state.Record().iLevel, 4);
  EXPECT_EQ(state.Record().iNumStars, 0);
  EXPECT_EQ(state.Record().iRerackCredits, 3);
  EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "level over"), view.calls.end());
}

// A restored game near the largest score and level plays on: both stop there.
TEST_F(OrbelleTest, TheScoreAndTheLevelStopAtTheirLargestValues) {
  SetSkill(1);
  HandBuiltLevel(INT32_MAX);
  // Only 100 points are left below the limit, while the tile and star alone bring 260. Signed
  // overflow is undefined in C++, so the sum has to be limited before it is stored; the level has
  // the same problem at its next step.
  state.Record().iScore = INT32_MAX - 100;
  OneTileFromTheEnd(state);
  ASSERT_TRUE(game.PlaceTile(0, 4, 6, false));
  EXPECT_TRUE(view.Played(OB_SOUND_LEVEL_COMPLETE));
  EXPECT_EQ(state.Record().iScore, INT32_MAX);
  EXPECT_EQ(state.Record().iLevel, INT32_MAX);
}

TEST_F(OrbelleTest, ABusyScreenDelaysTheEndOfALevel) {
  HandBuiltLevel(2);
  OneTileFromTheEnd(state);
  // While the view is busy the end of the level is put off: the level stays at 2 and one later
  // check is asked for. The direct call to CheckLevelOver below plays the part of that check.
  view.busy = true;
  ASSERT_TRUE(game.PlaceTile(0, 4, 6, false));
  EXPECT_EQ(state.Record().iLevel, 2);
  EXPECT_EQ(view.rechecks, 1);
  EXPECT_FALSE(game.AcceptsMoves()) << "no tile is taken while the level ends";
  view.busy = false;
  game.CheckLevelOver();
  EXPECT_EQ(state.Record().iLevel, 3);
}

TEST_F(OrbelleTest, UndoTakesBackTheLastTileOnly) {
  HandBuiltLevel();
  state.Square(4, 5) = Plain(0, 0);
  state.Record().aRack[0] = Plain(0, 1);
  state.Record().aRack[1] = Plain(0, 2);
  // This tile stays on the rack throughout. Without it the rack would be empty after two moves and
  // refill, which withdraws the undo.
  state.Record().aRack[2] = Plain(3, 3);
  ASSERT_TRUE(game.PlaceTile(0, 4, 6, false));
  ASSERT_TRUE(game.PlaceTile(1, 4, 7, false));
  game.OnCommand(OB_COMMAND_UNDO);
  EXPECT_TRUE(state.IsSquareFree(4, 7));
  EXPECT_EQ(state.Record().aRack[1].iKind, 2);
  EXPECT_TRUE(state.HoldsTile(4, 6));
  // Each tile brought 10, so the score drops from 20 to 10: the first move keeps its points.
  EXPECT_EQ(state.Record().iScore, 10);
  game.OnCommand(OB_COMMAND_UNDO);
  // Only one step is kept, so a second undo has nothing to return to and the view is told so.
  EXPECT_EQ(view.calls.back(), "cannot undo");
  // A re-rack withdraws the undo of the tile before it.
  ASSERT_TRUE(game.PlaceTile(1, 4, 7, false));
  game.OnCommand(OB_COMMAND_RERACK);
  EXPECT_FALSE(state.IsUndoAvailable());
  EXPECT_EQ(state.Record().iRerackCredits, 2);
  EXPECT_TRUE(view.Played(OB_SOUND_RERACK));
}

TEST_F(OrbelleTest, ReracksStopAtNoneAndAreCappedAtEight) {
  HandBuiltLevel();
  state.Square(4, 5) = Plain(0, 0);
  // Forty tiles give the re-rack plenty to draw from, so only the credits decide the outcome.
  for (int32_t i = 0; i < 40; ++i) state.AddToDrawPile(0, i % 6);
  state.Record().iRerackCredits = 1;
  game.OnCommand(OB_COMMAND_RERACK);
  EXPECT_EQ(state.Record().iRerackCredits, 0);
  game.OnCommand(OB_COMMAND_RERACK);
  EXPECT_EQ(state.Record().iRerackCredits, 0) << "a stray command changes nothing";
  state.Record().iRerackCredits = OB_MAX_RERACKS;
  // A finished line would normally earn a credit. With the count already at its maximum, the same
  // move must leave it there.
  for (auto [row, column] : RowOfRed(2, 6)) state.Square(row, column) = Plain(0, 0);
  state.Record().aRack[0] = Plain(0, 4);
  ASSERT_TRUE(game.PlaceTile(0, 2, 6, false));
  EXPECT_EQ(state.Record().iRerackCredits, OB_MAX_RERACKS);
}

// The game ends only with no re-rack left and nothing on the rack to play in any turn: a
// many-coloured tile that fits once turned keeps it going, and one that fits nowhere ends it.
TEST_F(OrbelleTest, GameOverTriesEveryTurnOfAManyColouredTile) {
  HandBuiltLevel();
  state.Square(4, 6) = Plain(2, 0);
  state.Record().iRerackCredits = 0;
  state.Record().aRack[0] = Multi(2, 0, 0, 0);  // its gold side must face the gold disc
  // On (4, 7) the tile's left side faces the disc and on (4, 5) its right side does. Both are 0
  // and not gold, so it is refused on either square as it lies.
  EXPECT_FALSE(game.CanPlaceTile(0, 4, 7, nullptr));
  EXPECT_FALSE(game.CanPlaceTile(0, 4, 5, nullptr));
  EXPECT_FALSE(state.IsGameOver());
  EXPECT_TRUE(state.AnyRackTileFits());
  // With the same wrong colour on all four sides no turn can help, and with no credits left the
  // game is over.
  state.Record().aRack[0] = Multi(1, 1, 1, 1);
  EXPECT_TRUE(state.IsGameOver());
  // One playable tile is enough: this one shares the disc's gold colour.
  state.Record().aRack[1] = Plain(2, 5);
  EXPECT_FALSE(state.IsGameOver());
  // The slot is emptied again so that the credit set next is the only thing keeping the game
  // alive.
  state.Record().aRack[1] = kEmptyTile;
  state.Record().iRerackCredits = 1;
  EXPECT_FALSE(state.IsGameOver()) << "never over with a re-rack left";
  // The credit is taken away again, so the next answer can depend only on the rack being empty.
  state.Record().iRerackCredits = 0;
  state.ClearRack();
  EXPECT_FALSE(state.IsGameOver()) << "an empty rack is filled, not over";
}

TEST_F(OrbelleTest, GameOverEntersTheScoreOnce) {
  HandBuiltLevel();
  state.Square(4, 6) = Plain(2, 0);
  state.Record().iRerackCredits = 0;
  state.Record().iScore = 1234;
  // Neither colour nor shape agrees with the disc, and there is no credit left, so the next check
  // finds the game over.
  state.Record().aRack[0] = Plain(1, 1);
  game.CheckLevelOver();
  EXPECT_EQ(view.button, OB_BUTTON_NEW_GAME);
  EXPECT_EQ(store.highScoreEntries, 1);
  EXPECT_EQ(state.GetTopScore(0, -1), 1234);
  EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "attract"), view.calls.end());
  // A finished game may be checked again, and the score must not enter the table a second time.
  game.CheckLevelOver();
  EXPECT_EQ(store.highScoreEntries, 1);
  // The button does whatever it currently shows; the end of the game switched it to
  // OB_BUTTON_NEW_GAME.
  game.OnButton(OB_BUTTON);
  EXPECT_EQ(state.Record().iScore, 0) << "the button starts a new game";
  EXPECT_EQ(state.Record().iLevel, 1);
}

TEST_F(OrbelleTest, EmptyRackFillsByItself) {
  HandBuiltLevel();
  state.Square(4, 6) = Plain(2, 0);
  for (int32_t i = 0; i < 20; ++i) state.AddToDrawPile(2, i % 6);
  // An undo copy is taken on purpose. Otherwise the last check would hold from the start and prove
  // nothing about the refill withdrawing it.
  state.TakeUndoCopy();
  game.CheckLevelOver();
  EXPECT_TRUE(view.Played(OB_SOUND_REFILL));
  EXPECT_FALSE(state.IsRackEmpty());
  EXPECT_FALSE(state.IsUndoAvailable());
}

TEST_F(OrbelleTest, FirstRacksOfTheEarlyLevelsHoldNoLaser) {
  SetSkill(0);
  // The racks are random, so one clean deal would say little; twelve games of ten levels examine
  // 120 first racks.
  for (int32_t round = 0; round < 12; ++round) {
    game.NewGame();
    for (int32_t level = 1; level <= 10; ++level) {
      for (const OrbelleTile& tile : state.Record().aRack)
        ASSERT_FALSE(tile.IsLaser()) << "level " << level;
      // The level is advanced after its rack has been checked. The rack dealt by the last call,
      // for level 11, is not examined.
      game.NewLevel();
    }
  }
}

// A seed gives one deal: the level's first tile, its stars and its rack. A change here renumbers
// every deal a player has seen.
TEST_F(OrbelleTest, DealsAreAContract) {
  struct Deal {
    uint32_t seed;
    // Each square reads row,column:colour/kind, so "4,1:9/14" is colour 9 and kind 14 at row 4,
    // column 1. The rack follows the bar as colour/kind.
    const char* layout;  // the board's stars and tiles by square, then the rack
  };
  const Deal deals[] = {
      {1,
       "4,1:9/14 4,3:4/3 5,7:7/14 6,5:0/14 6,9:9/14 7,0:4/14 8,11:5/14 8,12:4/14 | 10/13 6/3 4/2 "
       "5/3 0/5 7/4 7/4 6/4"},
      {2,
       "1,2:7/14 1,4:4/14 1,9:2/14 4,6:5/1 4,11:2/14 5,0:9/14 5,4:5/14 7,8:9/14 | 7/3 6/1 7/0 7/4 "
       "5/0 2/0 7/5 2/4"},
      {99,
       "0,7:3/14 0,11:3/14 1,2:9/14 3,1:5/14 4,4:6/4 5,10:1/14 7,10:9/14 8,7:5/14 | 6/9 3/6 5/5 "
       "6/5 3/6 1/9 10/13 5/6"},
  };
  for (const Deal& deal : deals) {
    // The seed is set immediately before the deal. Any extra random draw in between, or a changed
    // order of draws within NewGame, would shift everything after it.
    app.poRandom->Seed(deal.seed);
    game.NewGame();
    std::string layout;
    for (int32_t row = 0; row < OB_ROWS; ++row)
      for (int32_t column = 0; column < OB_COLUMNS; ++column) {
        const OrbelleTile& t = state.Square(row, column);
        // Only empty squares are left out, so stars and tiles both appear, row by row and then by
        // column.
        if (t.iColor == OB_EMPTY) continue;
        layout += std::to_string(row) + "," + std::to_string(column) + ":" +
                  std::to_string(t.iColor) + "/" + std::to_string(t.iKind) + " ";
      }
    layout += "|";
    // Empty slots are skipped and slot numbers are not written, so the text records the order of
    // the tiles on the rack.
    for (const OrbelleTile& t : state.Record().aRack)
      if (t.iColor != OB_EMPTY)
        layout += " " + std::to_string(t.iColor) + "/" + std::to_string(t.iKind);
    EXPECT_EQ(layout, deal.layout) << deal.seed;
  }
}

}  // namespace
