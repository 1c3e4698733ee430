/*
 * Traces one ray through a board's nodes and turns the result into outcomes and spot records.
 * TraceRay walks square by square: ProbeNodes looks ahead, DeflectRay turns or stops the ray, and
 * NodeRecorder notes the nodes that acted. ComputeRaysSignature gathers the outcomes of a board's
 * spots and HasRaysLookAlike compares them with those of altered boards. ShootRay writes a real
 * shot to the spot records, which the turn queries below it read back.
 */
#include "games/rays/model/raystrace.h"

#include "games/rays/model/raysstate.h"

namespace {

// Counter-clockwise from up, with y growing downwards: 0 is up, 2 left, 4 down, 6 right, and the
// odd entries are diagonals. DeflectRay, IsVertical and GetDirBetween use these numbers as
// literals, so the order can't change alone.
constexpr RaysPoint kDirSteps[RAYS_DIR_NUMDIRS] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1},
                                                   {0, 1},  {1, 1},   {1, 0},  {1, -1}};

bool IsVertical(int32_t dir) {
  return dir == 0 || dir == 4;
}

// The three squares a probe looks at: the low side, ahead and the high side (-1 off the grid).
struct Probe {
  int32_t squares[3] = {-1, -1, -1};
  bool flags[3] = {false, false, false};
  bool Any() const { return flags[0] || flags[1] || flags[2]; }
};

// Squares off the grid count as empty. The bounds test comes first because it guards the array
// index.
bool HasNode(const RaysBoard& board, int32_t x, int32_t y) {
  return RaysState::IsOnBoard(x, y) && (board.squares[x + RAYS_GRID_X * y] & RAYS_SQ_NODE);
}

// Looks at (x, y) and its two neighbours across the direction of travel: for a ray moving up or
// down the squares left and right of it, for one moving left or right those above and below.
// False, and nothing probed, when (x, y) is off the grid.
bool ProbeNodes(const RaysBoard& board, int32_t x, int32_t y, int32_t dir, Probe& probe) {
  if (!RaysState::IsOnBoard(x, y)) return false;
  const bool vertical = IsVertical(dir);
  const int32_t sideX[3] = {vertical ? x - 1 : x, x, vertical ? x + 1 : x};
  const int32_t sideY[3] = {vertical ? y : y - 1, y, vertical ? y : y + 1};
  for (int32_t i = 0; i < 3; ++i) {
    probe.flags[i] = HasNode(board, sideX[i], sideY[i]);
    probe.squares[i] = probe.flags[i] ? sideX[i] + RAYS_GRID_X * sideY[i] : -1;
  }
  return probe.Any();
}

// The deflection rules: a node ahead, or nodes on both sides, stop the ray; a node on one side
// turns it away from that side. Keeps in the probe only the squares that acted.
int32_t DeflectRay(int32_t dir, Probe& probe, int32_t& events, int32_t& result) {
  ++events;
  if (probe.flags[1]) {
    result = -1;
    // The side flags are cleared so that the recorder lists just the node that stopped the ray.
    probe.flags[0] = probe.flags[2] = false;
    return dir;
  }
  if (probe.flags[0] && probe.flags[2]) {
    result = -1;
    return dir;
  }
  const bool vertical = IsVertical(dir);
  // The low side is left or above: a ray going up with a node on its left turns right (6), one
  // going right with a node above turns down (4). What remains is taken as a node on the high side
  // without a test, so the probe must have found something.
  if (probe.flags[0]) {
    probe.flags[2] = false;
    return vertical ? 6 : 4;
  }
  probe.flags[0] = false;
  return vertical ? 2 : 0;
}

class NodeRecorder {
 public:
  // Without a node list the capacity is 0, so Record counts but writes nothing. The count is added
  // to and not reset here, so the caller must start it at 0.
  NodeRecorder(RaysRayNode* nodes, int32_t capacity, int32_t* count)
      : nodes_(nodes), capacity_(nodes ? capacity : 0), count_(count) {}
  void Record(const Probe& probe, int32_t step) {
    for (int32_t i = 0; i < 3; ++i) {
      if (!probe.flags[i]) continue;
      // With room for 2 entries and 3 nodes met, two are written and the count still ends at 3.
      if (count_ && *count_ >= 0 && *count_ < capacity_) nodes_[*count_] = {step, probe.squares[i]};
      if (count_) ++*count_;
    }
  }

 private:
  RaysRayNode* nodes_;
  int32_t capacity_;
  int32_t* count_;
};

}  // namespace

RaysTrace TraceRay(const RaysBoard& board, int32_t edge, int32_t index, RaysPoint* path,
                   int32_t pathCapacity, RaysRayNode* nodes, int32_t nodeCapacity,
                   int32_t* nodeCount) {
  RaysTrace trace;
  NodeRecorder recorder(nodes, nodeCapacity, nodeCount);
  if (edge < 0 || edge >= RAYS_NUMEDGES || index < 0 || index >= RAYS_GRID_X) {
    trace.result = -1;
    trace.events = 1;
    trace.entered = false;
    return trace;
  }
  int32_t dir = RaysState::GetEntryDirection(edge);
  const RaysPoint entry = RaysState::IndexToSpot(RaysState::GetEdgeSquare(edge, index));
  int32_t x = entry.x;
  int32_t y = entry.y;

  // A node on the entry square or beside it along the edge stops the ray before it enters.
  Probe probe;
  if (ProbeNodes(board, x, y, dir, probe)) {
    trace.result = -1;
    trace.events = 1;
    trace.entered = false;
    recorder.Record(probe, -1);
    return trace;
  }

  int32_t s = 0;
  while (s < RAYS_MAX_PATH) {
    if (path && s < pathCapacity) path[s] = {x, y};
    const RaysPoint& step = kDirSteps[dir];
    Probe ahead;
    // The ray turns on its present square, then takes one step in the new direction without
    // another probe. That square is off the grid or was already found empty on the way here, so
    // the ray can't land on a node.
    if (ProbeNodes(board, x + step.x, y + step.y, dir, ahead)) {
      dir = DeflectRay(dir, ahead, trace.events, trace.result);
      recorder.Record(ahead, s);
      if (trace.result == -1) {
        // Counts the square the ray stopped on, so steps is the number of squares visited here as
        // well as for a ray that leaves.
        ++s;
        break;
      }
    }
    x += kDirSteps[dir].x;
    y += kDirSteps[dir].y;
    ++s;
    if (!RaysState::IsOnBoard(x, y)) {
      trace.exit = {RaysState::GetExitEdge(x, y), RaysState::GetExitIndex(x, y)};
      break;
    }
  }
  trace.steps = s;
  return trace;
}

// Leaving by edge 2, index 3 after two events gives 20 + 3 + 40 = 63, which GetRaysOutcomeExit
// takes back to 23. A stop at the first event gives 80.
uint8_t GetRaysOutcome(const RaysTrace& trace) {
  const uint8_t bent = trace.events > 1 ? 1 : 0;
  if (trace.result != 1) return uint8_t(RAYS_OUTCOME_STOPPED + bent);
  return uint8_t(RAYS_GRID_X * trace.exit.edge + trace.exit.index + RAYS_NUMSPOTS * bent);
}

int32_t GetRaysOutcomeExit(uint8_t outcome) {
  return outcome >= RAYS_OUTCOME_STOPPED ? -1 : outcome % RAYS_NUMSPOTS;
}

// longestPath is only raised, so it needs a starting value and can gather the maximum over several
// boards. Spots filled in from a ray's other end aren't traced, but their path has the same
// length.
RaysSignature ComputeRaysSignature(const RaysBoard& board, int32_t* longestPath) {
  RaysSignature signature{};
  bool known[RAYS_NUMSPOTS] = {};
  for (int32_t s = 0; s < RAYS_NUMSPOTS; ++s) {
    if (known[s]) continue;
    const RaysTrace trace =
        TraceRay(board, s / RAYS_GRID_X, s % RAYS_GRID_X, nullptr, 0, nullptr, 0, nullptr);
    if (longestPath && trace.steps > *longestPath) *longestPath = trace.steps;
    signature[std::size_t(s)] = GetRaysOutcome(trace);
    known[s] = true;
    // The ray from the exit is this ray read backwards.
    const int32_t exit = GetRaysOutcomeExit(signature[std::size_t(s)]);
    if (exit >= 0) {
      signature[std::size_t(exit)] = uint8_t(s + RAYS_NUMSPOTS * (trace.events > 1 ? 1 : 0));
      known[exit] = true;
    }
  }
  return signature;
}

bool HasRaysLookAlike(const RaysBoard& board) {
  const RaysSignature own = ComputeRaysSignature(board);
  RaysBoard moved;
  for (int32_t i = 0; i < RAYS_GRIDSIZE; ++i) moved.squares[i] = board.squares[i] & RAYS_SQ_NODE;
  for (int32_t from = 0; from < RAYS_GRIDSIZE; ++from) {
    if (!(moved.squares[from] & RAYS_SQ_NODE)) continue;
    moved.squares[from] = 0;
    for (int32_t to = 0; to < RAYS_GRIDSIZE; ++to) {
      // Putting the node back on its old square would rebuild the same board and match at once.
      if (moved.squares[to] & RAYS_SQ_NODE || to == from) continue;
      moved.squares[to] = RAYS_SQ_NODE;
      const bool same = ComputeRaysSignature(moved) == own;
      moved.squares[to] = 0;
      if (same) return true;
    }
    moved.squares[from] = RAYS_SQ_NODE;
  }
  return false;
}

const RaysPoint& RaysState::GetDirStep(int32_t dir) {
  if (dir < 0 || dir >= RAYS_DIR_NUMDIRS) dir = 0;
  return kDirSteps[dir];
}

int32_t RaysState::GetDirBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (y2 == y1 && x2 == x1 + 1) return 6;
  if (y2 == y1 && x2 == x1 - 1) return 2;
  if (x2 == x1 && y2 == y1 + 1) return 4;
  if (x2 == x1 && y2 == y1 - 1) return 0;
  return 2;
}

// Expects the first square off the grid: a point still on it would also get 2, the bottom edge.
// Leaving at (10, 4) gives edge 3 and, from GetExitIndex, index 4.
int32_t RaysState::GetExitEdge(int32_t x, int32_t y) {
  if (y < 0) return 0;
  if (x < 0) return 1;
  if (x >= RAYS_GRID_X) return 3;
  return 2;
}

int32_t RaysState::GetExitIndex(int32_t x, int32_t y) {
  return y < 0 || y >= RAYS_GRID_Y ? x : y;
}

// A non-null path makes this a trial: no record is written, the stage stays as it is and a used
// spot may be tried again. A real shot marks both ends of the ray with the same turn, kind 1 at
// the entry and kind 0 at the exit.
RaysTrace RaysState::ShootRay(int32_t p, int32_t edge, int32_t index, RaysPoint* path,
                              int32_t pathCapacity, RaysRayNode* nodes, int32_t nodeCapacity,
                              int32_t* nodeCount) {
  RaysTrace trace;
  trace.result = -1;
  trace.entered = false;
  if (!CheckSpot(p, edge, index, __LINE__)) return trace;
  const bool trial = path != nullptr;
  if (!trial) {
    if (!Check(!GetHasRayBeenFiredFromSpot(p, edge, index), "false", __LINE__)) return trace;
    SetGameStage(RAYS_GS_RAYFIRED);
  }
  trace =
      TraceRay(record_.boards[p], edge, index, path, pathCapacity, nodes, nodeCapacity, nodeCount);
  if (trial) return trace;

  RaysSpotRecord entry;
  entry.kind = 1;
  entry.events = trace.events;
  entry.result = trace.result;
  entry.turn = GetTurn();
  SetSpotRecord(p, edge, index, entry);
  if (trace.result != 1) return trace;
  if (!Check(!GetHasRayBeenFiredFromSpot(p, trace.exit.edge, trace.exit.index),
             "!GetHasRayBeenFiredFromSpot(p, newEdge, newIndex)", __LINE__))
    return trace;
  RaysSpotRecord exit = entry;
  exit.kind = 0;
  SetSpotRecord(p, trace.exit.edge, trace.exit.index, exit);
  return trace;
}

// For a stopped ray the exit is given as the entry spot itself. The inner call asks for kind 0 and
// passes no exit, so it can't recurse further.
bool RaysState::FindSpotByTurn(int32_t p, int32_t turn, RaysSpot* spot, RaysSpot* exit,
                               bool wantExit) {
  if (!Check(p >= 0 && p < GetNumPlayersInGame(), "p >= 0 && p < GetNumPlayersInGame()", __LINE__))
    return false;
  if (turn > GetTurn() || turn <= 0) return false;
  const uint8_t kind = wantExit ? 0 : 1;
  for (int32_t edge = 0; edge < RAYS_NUMEDGES; ++edge) {
    for (int32_t index = 0; index < RAYS_GRID_X; ++index) {
      const RaysSpotRecord& record = record_.boards[p].spots[edge][index];
      if (record.turn != turn || record.kind != kind) continue;
      if (spot) *spot = {edge, index};
      if (exit) {
        *exit = {edge, index};
        RaysSpot found;
        if (!wantExit && record.result == 1 && FindSpotByTurn(p, turn, &found, nullptr, true))
          *exit = found;
      }
      return true;
    }
  }
  return false;
}

// The present turn may have no ray yet, in which case the one before it is taken. Once the spots
// are all used, turns can pass without a ray, so the search goes back as far as needed.
int32_t RaysState::GetLastRayTurn(int32_t p) {
  int32_t t = GetTurn();
  if (p < 0 || p >= GetNumPlayersInGame()) return 0;
  if (AreAllSpotsUsed(p)) {
    while (t > 0 && !FindSpotByTurn(p, t, nullptr, nullptr, false)) --t;
  } else if (t > 0 && !FindSpotByTurn(p, t, nullptr, nullptr, false)) {
    --t;
  }
  return t;
}

// A spot is used when a ray entered or left by it, as both ends carry a turn above 0. Passing -1
// asks about all players.
bool RaysState::AreAllSpotsUsed(int32_t p) {
  if (p == -1) {
    for (int32_t player = 0; player < GetNumPlayersInGame(); ++player)
      if (!AreAllSpotsUsed(player)) return false;
    return true;
  }
  if (!CheckPlayer(p, __LINE__)) return false;
  for (int32_t edge = 0; edge < RAYS_NUMEDGES; ++edge)
    for (int32_t index = 0; index < RAYS_GRID_X; ++index)
      if (record_.boards[p].spots[edge][index].turn <= 0) return false;
  return true;
}
