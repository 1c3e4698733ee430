// A Vessik or Gorlan round on a hand-carved maze driven through the rules object, with the sounds,
// the display's calls and the room's calls it made recorded.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/maze/model/gorlangame.h"
#include "tests/games/maze/maze_fixture.h"

// Sounds played, and the ones still sounding (a test may hold one on).
class SoundHost : public GorlanSeededHost {
 public:
  // The seed is fixed at 1, so a test that generates a maze starts from the same seed on each run.
  SoundHost(int32_t room, int32_t players) : GorlanSeededHost(1, room, players) {}
  // Playing a sound records it but does not make it count as sounding. A test that needs
  // IsWavPlaying to return true must insert the id into `sounding` itself.
  void PlayWav(int32_t sound, int32_t /*priority*/, int32_t /*repeats*/) override {
    played.push_back(sound);
  }
  void StopWav(int32_t sound) override { sounding.erase(sound); }
  bool IsWavPlaying(int32_t sound) override { return sounding.count(sound) != 0; }
  bool Played(int32_t sound) const {
    for (int32_t s : played) {
      if (s == sound) return true;
    }
    return false;
  }

  std::vector<int32_t> played;
  std::set<int32_t> sounding;
};

// Keeps the display calls in the order they came, so that a test can check what was shown, to whom
// and how often.
class RecordingDisplay : public GorlanDisplayEvents {
 public:
  void ShowFloatingScore(int32_t player, int32_t points) override {
    floating.push_back({player, points});
  }
  void FlyIndicator(int32_t player, int32_t slot, int32_t kind) override {
    // Slot and kind are packed into one number: slot 2 with kind 35 is stored as 20035. They can
    // be told apart as long as the kind stays below 10000.
    indicators.push_back({player, slot * 10000 + kind});
  }
  void RedrawColumns(int32_t first, int32_t /*last*/) override { redrawn.push_back(first); }
  void ShowExitOpen() override { ++exitShown; }
  void ShowFall(int32_t player) override { fell.push_back(player); }

  std::vector<std::pair<int32_t, int32_t>> floating;
  std::vector<std::pair<int32_t, int32_t>> indicators;
  std::vector<int32_t> redrawn;
  std::vector<int32_t> fell;
  int32_t exitShown = 0;
};

// The room's side: stages scheduled, scripts asked for, and each seat's block words.
class RecordingRoom : public GorlanRoomEvents {
 public:
  void ScheduleStage(int32_t ticks) override { scheduled.push_back(ticks); }
  void RunCountdown() override { scripts.push_back("countdown"); }
  void RunSolutionDrawing() override { scripts.push_back("solution"); }
  void RunMazeReorient(GorlanPoint /*cell*/) override { scripts.push_back("reorient"); }
  void StartHighScoreAttract() override { ++attract; }
  void UpdateHighScores() override { ++highScores; }
  int32_t GetSeatWord(int32_t seat, int32_t index) override { return Word(seat, index); }
  // A word that was never written reads as 0, and looking it up adds no entry to the map.
  int32_t Word(int32_t seat, int32_t index) const {
    const auto found = words.find({seat, index});
    return found == words.end() ? 0 : found->second;
  }
  void SetSeatWord(int32_t seat, int32_t index, int32_t value) override {
    words[{seat, index}] = value;
  }
  void SavePlayer(int32_t seat) override { saved.push_back(seat); }

  std::vector<int32_t> scheduled;
  std::vector<std::string> scripts;
  std::map<std::pair<int32_t, int32_t>, int32_t> words;
  std::vector<int32_t> saved;
  int32_t attract = 0;
  int32_t highScores = 0;
};

// Puts a state and a rules object on recording hosts and leaves them in the play-start stage with
// a reset grid, ready for a test to carve. A test places its pieces with the helpers, calls the
// rules and then reads the state and the recordings.
struct RulesMaze {
  explicit RulesMaze(int32_t room = MAZE_ROOM_VESSIK, int32_t players = 1, int32_t skill = 1,
                     int32_t theme = MAZE_MT_GREEK)
      : host(room, players), state(host), game(state, display, roomEvents) {
    host.SetSettingWord(MAZE_SETTING_SKILL, skill);
    host.SetSettingWord(MAZE_SETTING_THEME, theme);
    state.ResetGrid(false);
    state.SetStage(MAZE_GS_PLAY_START);
    state.SetBetweenGames(false);
  }

  // Opens the walls along a straight run of cells.
  void Corridor(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // The run must be horizontal or vertical, since the loop stops when both coordinates reach the
    // end together. From (0, 0) to (6, 0) it makes six links; equal ends make none.
    const int32_t dx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
    const int32_t dy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
    for (int32_t x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy)
      state.LinkCells(state.GetCell(x, y), state.GetCell(x + dx, y + dy));
  }
  void OpenAll() {
    // Each cell is linked to its left and upper neighbours, which joins every neighbouring pair
    // exactly once.
    for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y) {
      for (int32_t x = 0; x < state.GetMazeGridWidth(); ++x) {
        if (x > 0) state.LinkCells(state.GetCell(x, y), state.GetCell(x - 1, y));
        if (y > 0) state.LinkCells(state.GetCell(x, y), state.GetCell(x, y - 1));
      }
    }
  }
  void PutPlayer(int32_t p, int32_t x, int32_t y) {
    state.SetPlayerPosition(p, state.CellToScreen(x, y));
  }
  void PutItem(int32_t x, int32_t y, int32_t item, int32_t objectState = MAZE_OS_ACTIVE) {
    // A fresh object replaces whatever the cell held, so a test that changes the animation must do
    // so after this call.
    GorlanObject object;
    object.item = item;
    object.state = objectState;
    state.SetMazeGridCellObject(x, y, object);
  }
  void PutMonster(int32_t which, int32_t type, int32_t x, int32_t y) {
    // The reset comes first because it would undo the settings after it, and the type is passed on
    // since the screen point depends on it. Mode, direction or plant state must be set after this
    // call for the same reason.
    state.ResetMonster(which);
    state.SetMonsterType(which, type);
    state.SetMonsterPosition(which, state.GetMonsterScreenPoint(type, x, y));
  }
  int32_t Score(int32_t p = 0) const { return state.GetPlayerScore(p); }

  // The order of these members matters: the state is built on the host, and the game on the state,
  // the display and the room, so each must be declared after what it refers to.
  SoundHost host;
  GorlanState state;
  RecordingDisplay display;
  RecordingRoom roomEvents;
  GorlanGame game;
};
