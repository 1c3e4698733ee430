// The Orbelle tests' fixture: a state over a player block in memory, a view that records what the
// rules ask of the screen, and small boards laid out by hand.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/orbelle/model/orbellegame.h"
#include "games/orbelle/model/orbellestate.h"
#include "gexlib/platform/random.h"
#include "tests/shell/shell_fixture.h"

namespace orbelletest {

// The signed-in player's block, kept here; saves and high-score entries are counted.
class MemoryStore : public OrbellePlayerStore {
 public:
  MemoryStore() {
    OrbelleSettings defaults;
    WriteOrbelleSettings(defaults, block.data());
  }
  uint8_t* GetBlock() override { return block.data(); }
  void Save() override { ++saves; }
  void EnterHighScore() override { ++highScoreEntries; }

  std::array<uint8_t, OB_SETTINGS_BYTES> block{};
  int saves = 0;
  int highScoreEntries = 0;
};

// The screen as the rules see it: never busy, the score always shown, and every call written down.
class RecordingView : public OrbelleGameView {
 public:
  void PlaySound(int32_t sound) override { sounds.push_back(sound); }
  void StartStarFlare(int32_t row, int32_t column) override {
    calls.push_back("flare " + Square(row, column));
  }
  void StartExplosion(int32_t row, int32_t column) override {
    calls.push_back("explosion " + Square(row, column));
  }
  void FlashStarDetector(int32_t count) override {
    calls.push_back("detector " + std::to_string(count));
  }
  void Refresh(bool, bool) override {}
  bool IsBusy() override { return busy; }
  bool IsScoreShown() override { return true; }
  void ShowScoreAtOnce() override {}
  void GlideFromRack(int32_t slot, int32_t row, int32_t column) override {
    calls.push_back("glide " + std::to_string(slot) + " " + Square(row, column));
  }
  void SnapRackTile(int32_t slot) override { calls.push_back("snap " + std::to_string(slot)); }
  int32_t GetButtonPicture() override { return button; }
  void SetButtonPicture(int32_t picture) override { button = picture; }
  void EnableButton(bool) override {}
  void RequestRecheck() override { ++rechecks; }
  bool ShowGettingStarted() override { return false; }
  void ShowLevelOver() override { calls.push_back("level over"); }
  void ShowGameOver() override { calls.push_back("game over"); }
  void ShowCannotUndo() override { calls.push_back("cannot undo"); }
  void StartHighScoreAttract() override { calls.push_back("attract"); }

  static std::string Square(int32_t row, int32_t column) {
    return std::to_string(row) + "," + std::to_string(column);
  }
  bool Played(int32_t sound) const {
    for (int32_t s : sounds)
      if (s == sound) return true;
    return false;
  }

  std::vector<int32_t> sounds;
  std::vector<std::string> calls;
  bool busy = false;
  int rechecks = 0;
  int32_t button = OB_BUTTON_START;
};

inline OrbelleTile Plain(int32_t color, int32_t shape) {
  return {color, 0, 0, 0, 0, shape};
}
inline OrbelleTile Multi(int32_t top, int32_t right, int32_t bottom, int32_t left) {
  return {OB_NO_COLOR, top, right, bottom, left, OB_KIND_MULTI};
}
inline OrbelleTile Star(int32_t color) {
  return {color, 0, 0, 0, 0, OB_KIND_STAR};
}
inline OrbelleTile HiddenStar() {
  return {OB_HIDDEN_STAR, 0, 0, 0, 0, OB_KIND_STAR};
}

// A state and rules with an application for the random draws; the board starts empty, the player
// plays a rack of eight at intermediate skill, and the rules have had their first check.
class OrbelleTest : public ::testing::Test {
 protected:
  OrbelleTest() : state(&store), game(&state, &view) {
    state.Init();
    game.CheckLevelOver();
  }

  // A level ready to be laid on by hand: level 1's parameters, an empty board, rack and pile.
  void HandBuiltLevel(int32_t level = 1) {
    OrbelleStateRecord& r = state.Record();
    r.iLevel = level;
    r.iScore = 0;
    r.iRerackCredits = OB_START_RERACKS;
    state.ChooseConstellation(level);
    state.ClearBoard();
    state.ClearRack();
    state.ResetStars();
    r.iDrawPileIndex = 0;
  }
  void SetSkill(int32_t skill) {
    OrbelleSettings s = state.GetSettings();
    s.iSkill = skill;
    state.SetSettings(s);
  }
  void SetRackSize(int32_t size) {
    OrbelleSettings s = state.GetSettings();
    s.iRackSize = size;
    state.SetSettings(s);
  }
  // Tiles of pile, rack and board together (stars are no tiles).
  int32_t CountTiles() const {
    const OrbelleStateRecord& r = state.Record();
    int32_t tiles = r.iDrawPileIndex;
    for (const OrbelleTile& tile : r.aRack) tiles += tile.iColor != OB_EMPTY ? 1 : 0;
    for (int32_t row = 0; row < OB_ROWS; ++row)
      for (int32_t column = 0; column < OB_COLUMNS; ++column)
        tiles += state.HoldsTile(row, column) ? 1 : 0;
    return tiles;
  }

  shelltest::TestApplication app;
  MemoryStore store;
  RecordingView view;
  OrbelleState state;
  OrbelleGame game;
};

}  // namespace orbelletest
