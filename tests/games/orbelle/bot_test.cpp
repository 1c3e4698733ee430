// A seeded player plays Orbelle in the headless room from its first deal to the end of the game:
// through several levels, re-racking when nothing fits, until the game is over and its score
// stands in the high-score file.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "games/orbelle/model/orbellerules.h"
#include "shell/highscores.h"
#include "tests/games/orbelle/orbelle_room_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using namespace orbelletest;

struct BotMove {
  int32_t slot = -1, row = -1, column = -1, turns = 0;
  int32_t worth = INT32_MIN;
};

// The colour a tile shows towards a neighbour (dr, dc) away.
int32_t FaceTowards(const OrbelleTile& tile, int32_t dr, int32_t dc) {
  if (!tile.IsMulti()) return tile.iColor;
  return dr < 0 ? tile.iTop : dr > 0 ? tile.iBottom : dc < 0 ? tile.iLeft : tile.iRight;
}

// How much the bot likes a square: a star it can take beats everything; beside a star it lays a
// tile that shows the star's colour (anything else may wall the star in) and fires a laser at a
// tile that does not; else it fills lines, to clear them, near the stars still to be found. A
// laser is kept for when nothing else goes.
int32_t Worth(const OrbelleState& state, const OrbelleTile& tile, int32_t row, int32_t column,
              int32_t agreeing) {
  if (state.IsVisibleStar(row, column)) return 5000;
  int32_t nearest = 20;
  bool walls = false, opens = false;
  for (int32_t r = 0; r < OB_ROWS; ++r)
    for (int32_t c = 0; c < OB_COLUMNS; ++c) {
      if (!state.IsVisibleStar(r, c)) continue;
      const int32_t distance = std::abs(r - row) + std::abs(c - column);
      nearest = std::min(nearest, distance);
      if (distance != 1) continue;
      // A laser is judged by the tile it would take.
      const OrbelleTile& judged = tile.IsLaser() ? state.Square(row, column) : tile;
      const bool shows = FaceTowards(judged, r - row, c - column) == state.Square(r, c).iColor;
      walls = walls || !shows;
      opens = opens || shows;
    }
  if (tile.IsLaser()) return walls ? 3000 : -1000;
  if (walls) return -800;
  int32_t inRow = 0, inColumn = 0;
  for (int32_t c = 0; c < OB_COLUMNS; ++c) inRow += state.HoldsTile(row, c);
  for (int32_t r = 0; r < OB_ROWS; ++r) inColumn += state.HoldsTile(r, column);
  const bool clears = inRow == OB_COLUMNS - 1 || inColumn == OB_ROWS - 1;
  return (opens ? 1500 : 0) + (clears ? 600 : 0) + 8 * (inRow + inColumn) - 6 * nearest +
         3 * agreeing;
}

BotMove ChooseMove(OrbelleState& state) {
  BotMove best;
  for (int32_t slot = 0; slot < OB_RACK_SLOTS; ++slot) {
    const OrbelleTile original = state.Record().aRack[slot];
    if (original.iColor == OB_EMPTY) continue;
    for (int32_t turns = 0; turns < (original.IsMulti() ? 4 : 1); ++turns) {
      for (int32_t row = 0; row < OB_ROWS; ++row)
        for (int32_t column = 0; column < OB_COLUMNS; ++column) {
          int32_t agreeing = 0;
          if (!OrbelleCanPlace(state, state.Record().aRack[slot], row, column, &agreeing)) continue;
          // A seeded draw breaks ties, so that the games differ with the seed.
          const int32_t worth =
              Worth(state, state.Record().aRack[slot], row, column, agreeing) * 8 + RandomInt(8);
          if (worth > best.worth) best = {slot, row, column, turns, worth};
        }
      state.RotateRackTile(slot);
    }
    state.Record().aRack[slot] = original;
  }
  return best;
}

TEST_F(OrbelleRoomTest, SeededBotPlaysThroughLevelsToTheEnd) {
  std::filesystem::remove_all(testsupport::ProgramFolder() + "data");
  std::filesystem::create_directories(testsupport::ProgramFolder() + "data");
  OrbelleSettings s = Block();
  s.iSkill = 0;
  SetBlock(s);
  app.poRandom->Seed(54);
  Enter();
  Play();
  int32_t moves = 0, reracks = 0, lasers = 0;
  while (moves < 6000 && !gOrbelleState->IsGameOver()) {
    const BotMove move = ChooseMove(*gOrbelleState);
    if (move.slot < 0) {
      ASSERT_GT(gOrbelleState->Record().iRerackCredits, 0) << "nothing fits and the game goes on";
      gOrbelleRoom->OnMenuCommand(OB_COMMAND_RERACK, OB_MENU);
      ++reracks;
    } else {
      for (int32_t t = 0; t < move.turns; ++t) gOrbelleState->RotateRackTile(move.slot);
      lasers += gOrbelleState->Record().aRack[move.slot].IsLaser();
      ASSERT_TRUE(gOrbelleGame->PlaceTile(move.slot, move.row, move.column, moves % 2 == 0));
    }
    ++moves;
    Settle();
  }
  Settle();
  const int32_t level = gOrbelleState->Record().iLevel;
  const int32_t score = gOrbelleState->Record().iScore;
  EXPECT_TRUE(gOrbelleState->IsGameOver()) << moves << " moves";
  EXPECT_GE(level, 4) << "three levels finished: " << moves << " moves, " << reracks
                      << " re-racks, " << lasers << " lasers, score " << score;
  EXPECT_EQ(Boxes("Orbelle: You lit up") + Boxes("Orbelle: The Lone Beacon"), level - 1);
  EXPECT_EQ(Boxes("Orbelle: The game is over"), 1);
  EXPECT_GT(reracks, 0);
  EXPECT_EQ(gOrbelleDisplay->GetButton()->GetView(), OB_BUTTON_NEW_GAME);
  EXPECT_TRUE(gOrbelleRoom->IsHighScoreAttractMode());
  // A second later the board comes up by itself.
  log.clear();
  Cycles(70);
  EXPECT_NE(std::find(log.begin(), log.end(), "high scores 1 1"), log.end());
  // The statistics of the beginner's table took the game.
  EXPECT_EQ(Block().aiGamesPlayed[0], 1);
  EXPECT_EQ(Block().aiTopScores[0][0], score);
  EXPECT_EQ(Block().aiHighLevel[0], level - 1);
  // The high-score file holds the beginner's table first; a good score took its row.
  HighScoreRow rows[HIGH_SCORE_ROWS];
  ASSERT_TRUE(shellUnderTest.ReadHighScores(rows, HIGH_SCORE_ROWS));
  bool entered = score < rows[HIGH_SCORE_ROWS - 1].score;
  for (const HighScoreRow& row : rows) entered = entered || row.score == score;
  EXPECT_TRUE(entered) << score;
  std::filesystem::remove_all(testsupport::ProgramFolder() + "data");
}

}  // namespace
