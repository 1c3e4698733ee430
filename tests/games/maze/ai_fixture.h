// A Vessik round on a hand-drawn maze for the monster tests: walls from a text map, monsters and
// players put on cells, and the monsters' traces kept.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/maze/model/gorlanai.h"
#include "tests/games/maze/maze_fixture.h"

// Keeps every trace line and the knock-outs reported.
class RecordingEvents : public GorlanMonsterEvents {
 public:
  void Trace(const std::string& line) override { lines.push_back(line); }
  void PlayerKnockedOut(int32_t player, int32_t /*which*/) override {
    knockedOut.push_back(player);
  }
  bool Traced(const std::string& text) const {
    for (const std::string& line : lines) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::string All() const {
    std::string all;
    for (const std::string& line : lines) all += line;
    return all;
  }

  bool IsFlingRunning() override { return flying; }
  void ShowSparkles(GorlanPoint cell, int32_t direction) override {
    sparkles.push_back({cell, direction});
  }

  std::vector<std::string> lines;
  std::vector<int32_t> knockedOut;
  // The flung stay in the air while this is set.
  bool flying = false;
  std::vector<std::pair<GorlanPoint, int32_t>> sparkles;
};

// The map draws the top-left corner of the grid, the rest stays walled: a cell at every odd
// column and row, a space between two cells opens the wall between them.
//   "+-+-+"
//   "|a b|"
//   "+-+ +"
struct MonsterMaze {
  MonsterMaze(const std::vector<std::string>& map, int32_t skill = 1, int32_t players = 1)
      : maze(MAZE_ROOM_VESSIK, players, skill), ai(maze.state, events) {
    maze.state.SetStage(MAZE_GS_PLAY);
    for (size_t row = 1; row < map.size(); row += 2) {
      for (size_t col = 1; col < map[row].size(); col += 2) {
        const int32_t x = static_cast<int32_t>(col / 2);
        const int32_t y = static_cast<int32_t>(row / 2);
        if (col + 2 < map[row].size() && map[row][col + 1] == ' ') maze.Corridor(x, y, x + 1, y);
        if (row + 2 < map.size() && col < map[row + 1].size() && map[row + 1][col] == ' ') {
          maze.Corridor(x, y, x, y + 1);
        }
      }
    }
  }

  // Every inner wall of the grid open.
  void OpenAll() {
    GorlanState& s = maze.state;
    for (int32_t y = 0; y < s.GetMazeGridHeight(); ++y) {
      for (int32_t x = 0; x < s.GetMazeGridWidth(); ++x) {
        if (x > 0) s.LinkCells(s.GetCell(x, y), s.GetCell(x - 1, y));
        if (y > 0) s.LinkCells(s.GetCell(x, y), s.GetCell(x, y - 1));
      }
    }
  }

  void PutMonster(int32_t which, int32_t type, int32_t x, int32_t y, int32_t direction) {
    GorlanState& s = maze.state;
    // The monsters' names come with their theme.
    s.SetMazeTheme(type >= MAZE_I_CREATURE ? MAZE_MT_HAUNTED : MAZE_MT_GREEK);
    s.ResetMonster(which);
    s.SetMonsterType(which, type);
    s.SetMonsterPosition(which, s.GetMonsterScreenPoint(type, x, y));
    s.SetMonsterDirection(which, direction);
  }

  void PutPlayer(int32_t p, int32_t x, int32_t y, int32_t moving = MAZE_DIR_UNMOVING) {
    maze.PutPlayer(p, x, y);
    maze.state.SetPlayerMotion(p, moving, true);
    maze.state.SetPlayerMoving(p, moving != MAZE_DIR_UNMOVING);
  }

  // Ticks until the monster has taken its next step (the Hydra and shots count every tick).
  void Step(int32_t which = 0) {
    GorlanState& s = maze.state;
    s.SetMonsterMoveTicks(which, std::max(ai.StepInterval(which) - 1, 0));
    ai.MoveMonsters();
  }

  GorlanMonster& Monster(int32_t which = 0) { return maze.state.Record().monsters[which]; }
  GorlanPoint Cell(int32_t which = 0) const { return maze.state.GetMonsterCell(which); }

  WalledMaze maze;
  RecordingEvents events;
  GorlanAI ai;
};
