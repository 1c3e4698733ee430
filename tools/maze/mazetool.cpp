// mazetool: makes the maze of a new Gorlan game or of a Vessik game's first round and prints it in
// text: its walls, gates and players' starts, Gorlan's solution path and goal time, and what the
// round holds.
//
//   mazetool [--game gorlan|vessik] [--skill 1-3] [--theme greek|haunted] [--players 1|2]
//            [--seed N]
//
// Walls: "|" and "---" inner or border walls, "]" the exit door, ":" and "..." walls opened after
// the carving, "!" and "===" special walls. The middle of a cell: "G" a gate, "1" or "2" a
// player's start, "*" the solution path.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "games/maze/model/gorlanstate.h"
#include "tools/maze/mazecontents.h"

namespace {

struct Options {
  int32_t room = MAZE_ROOM_GORLAN;
  int32_t skill = SKILL_POOR;
  int32_t theme = MAZE_MT_GREEK;
  int32_t players = 1;
  uint32_t seed = 1;
};

int Usage() {
  std::fprintf(stderr,
               "usage: mazetool [--game gorlan|vessik] [--skill 1-3] [--theme greek|haunted] "
               "[--players 1|2] [--seed N]\n");
  return 2;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; i += 2) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[i + 1];
    if (arg == "--game" && (value == "gorlan" || value == "vessik")) {
      options.room = value == "gorlan" ? MAZE_ROOM_GORLAN : MAZE_ROOM_VESSIK;
    } else if (arg == "--skill") {
      options.skill = std::atoi(value.c_str());
    } else if (arg == "--theme" && (value == "greek" || value == "haunted")) {
      options.theme = value == "greek" ? MAZE_MT_GREEK : MAZE_MT_HAUNTED;
    } else if (arg == "--players") {
      options.players = std::atoi(value.c_str());
    } else if (arg == "--seed") {
      options.seed = uint32_t(std::strtoul(value.c_str(), nullptr, 10));
    } else {
      return false;
    }
  }
  return options.skill >= SKILL_POOR && options.skill <= SKILL_EXPERT && options.players >= 1 &&
         options.players <= MAZE_MAX_PLAYERS;
}

const char* HorizontalWall(int32_t type) {
  if (type == MAZE_WT_OPEN) return "   ";
  if (type == MAZE_WT_OPENED) return "...";
  if (type >= MAZE_WT_SPECIAL_FIRST) return "===";
  return "---";
}

char VerticalWall(int32_t type) {
  if (type == MAZE_WT_OPEN) return ' ';
  if (type == MAZE_WT_EXIT_DOOR) return ']';
  if (type == MAZE_WT_OPENED) return ':';
  if (type >= MAZE_WT_SPECIAL_FIRST) return '!';
  return '|';
}

char CellMiddle(const GorlanState& state, int32_t x, int32_t y) {
  for (int32_t p = 0; p < state.GetNumPlayersInGame(); ++p)
    if (state.GetPlayerCellCoords(p) == GorlanPoint{x, y}) return char('1' + p);
  if (state.IsGateAt(x, y)) return 'G';
  if (state.IsOnSolutionPath(state.GetCell(x, y))) return '*';
  return ' ';
}

void PrintGrid(const GorlanState& state) {
  const int32_t width = state.GetMazeGridWidth();
  const int32_t height = state.GetMazeGridHeight();
  for (int32_t y = 0; y <= height; ++y) {
    std::string tops = "+";
    for (int32_t x = 0; x < width; ++x) {
      const int32_t type = y < height ? state.GetCell(x, y)->topWall : MAZE_WT_BORDER;
      tops += HorizontalWall(type);
      tops += '+';
    }
    std::printf("%s\n", tops.c_str());
    if (y == height) break;
    std::string cells;
    for (int32_t x = 0; x < width; ++x) {
      char before = ' ';
      char after = ' ';
      MazeCellMarks(state, x, y, before, after);
      cells += VerticalWall(state.GetCell(x, y)->leftWall);
      cells += before;
      cells += CellMiddle(state, x, y);
      cells += after;
    }
    // The right border is not stored; the right gate's exit opens in it.
    cells += state.IsGateAt(width - 1, y) ? ']' : '|';
    std::printf("%s\n", cells.c_str());
  }
}

void PrintSolution(GorlanState& state) {
  std::printf("Solution path: %d cells, depth %d\n", state.GetSolutionPathLength(),
              state.GetPathDepth());
  if (state.IsSoloGorlanRunning(true)) {
    const int32_t seconds = state.GetGoalTimeSeconds();
    std::printf("Goal time: %d ticks (%d:%02d)\n", state.GetGoalTime(), seconds / 60, seconds % 60);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    Usage();
    return 0;
  }
  if (!ParseOptions(argc, argv, options)) return Usage();
  GorlanSeededHost host(options.seed, options.room, options.players);
  host.SetSettingWord(MAZE_SETTING_SKILL, options.skill);
  host.SetSettingWord(MAZE_SETTING_THEME, options.theme);
  GorlanState state(host);
  // A new game's maze; Vessik goes on to its first round, whose maze and goal are made as the
  // countdown starts.
  state.NewGame();
  const bool vessik = options.room == MAZE_ROOM_VESSIK;
  if (vessik) {
    state.NewMaze();
    state.NewRoundMaze();
  }
  std::printf("%s, skill %d%s, %d player%s, seed %u: %d x %d\n", vessik ? "Vessik" : "Gorlan",
              options.skill,
              vessik ? (options.theme == MAZE_MT_HAUNTED ? ", haunted" : ", greek") : "",
              options.players, options.players == 1 ? "" : "s", options.seed,
              state.GetMazeGridWidth(), state.GetMazeGridHeight());
  PrintGrid(state);
  if (!vessik) PrintSolution(state);
  PrintMazeContents(state, stdout);
  return 0;
}
