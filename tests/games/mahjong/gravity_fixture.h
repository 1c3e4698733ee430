// Rezorav Ezozedu boards drawn as text, options the test changes, a seeded draw and a host that
// records what the game asked of it, for the gravity tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "games/mahjong/model/mjgravitygame.h"
#include "games/mahjong/model/mjgravitystate.h"

namespace gravitytest {

// A board from its bottom rows: each text is one row of up to 18 cells, '.' empty, '1' to '5'
// a colour; the last text is the bottom row, the rows above are empty.
inline MJGravityState::Board BoardOf(const std::vector<std::string>& rows) {
  MJGravityState::Board board{};
  const int32_t top = MJ_GRAVITY_TILEROWS - int32_t(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t x = 0; x < rows[r].size(); ++x)
      if (rows[r][x] != '.')
        board[std::size_t((top + int32_t(r)) * MJ_GRAVITY_TILECOLS + int32_t(x))] =
            int16_t(rows[r][x] - '0');
  return board;
}

inline void SetBoardOf(MJGravityState& state, const MJGravityState::Board& board) {
  for (int32_t y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
    for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
      state.SetTileColor(x, y, board[std::size_t(y * MJ_GRAVITY_TILECOLS + x)]);
}

class GravityTest : public ::testing::Test {
 protected:
  GravityTest()
      : state([this] { return options; },
              [this](int32_t n) {
                seed = seed * 1103515245u + 12345u;
                return int32_t((seed >> 16) % uint32_t(n));
              }) {}

  void SetBoard(const MJGravityState::Board& board) { SetBoardOf(state, board); }

  std::array<int32_t, MJG_COLOR_RED + 1> CountColors() const {
    std::array<int32_t, MJG_COLOR_RED + 1> counts{};
    for (int16_t color : state.GetBoard()) ++counts[std::size_t(color)];
    return counts;
  }

  MJGravityOptions options;
  uint32_t seed = 7;
  MJGravityState state;
};

// Records the game's requests; the removal and drop sequences run at once, as without animations.
class RecordingHost : public MJGravityHost {
 public:
  void CueGameStep() override { ++cues; }
  void RunRemoveTilesScript() override { game->RunRemovalWithoutAnimation(); }
  void RunDropDraggedTileScript() override { game->RunDropWithoutAnimation(); }
  void EnableCommand(int32_t command, bool enabled) override { commands[command] = enabled; }
  void PlayWav(int32_t sound) override { sounds.push_back(sound); }
  void Refresh() override { ++refreshes; }
  void StopAnimations() override { ++stops; }
  void PlayWinAnimation() override {
    ++celebrations;
    ++cues;
  }
  void ShowFinalScore() override { ++finalScores; }
  void ShowReplayDialog() override { ++replays; }
  bool HasHighScores() override { return true; }
  void ShowHighScores() override { ++highScores; }
  MJGravityStatistics* GetStatistics(bool royaleGame) override {
    return royaleGame ? &royale : &regular;
  }
  void SaveStatistics() override { ++saves; }

  MJGravityGame* game = nullptr;
  int32_t cues = 0, refreshes = 0, stops = 0, celebrations = 0, finalScores = 0, replays = 0,
          highScores = 0, saves = 0;
  std::map<int32_t, bool> commands;
  std::vector<int32_t> sounds;
  MJGravityStatistics regular, royale;
};

class GravityGameTest : public GravityTest {
 protected:
  GravityGameTest() : game(state, host) {
    host.game = &game;
    game.Init();
  }

  // Runs the game's steps while it cues them, as the room script does, until it waits.
  void RunSteps() {
    for (int32_t i = 0; i < 100 && host.cues > 0; ++i) {
      host.cues = 0;
      game.Advance();
    }
  }

  // A game on this board, waiting for the player.
  void StartOn(const MJGravityState::Board& board) {
    game.StartGame();
    SetBoard(board);
    state.StoreInitialBoard();
    state.SetColorsRemaining(state.CountColorsOnBoard());
    RunSteps();
    ASSERT_EQ(state.GetGameStep(), MJG_STEP_WAIT_PLAYER);
  }

  RecordingHost host;
  MJGravityGame game;
};

}  // namespace gravitytest
