// Hiding the nodes: the easy boards' spread-out nodes and the challenging boards' patterns.
#include <cstdio>

#include "games/rays/model/raysstate.h"
#include "games/rays/model/raystrace.h"

namespace {

enum PatternRow : int32_t {
  kRandom = 0,
  kQuadrants = 1,
  kEdgy = 2,
  kSnake = 3,
  kThinGreyLine = 4,
  kTwoByTwo = 5,
  kThreeByThree = 6,
  kSkippy = 7,
  kThreeInARow = 8,
  kCorners = 9,
  kCentreThreeByThree = 10,
};

constexpr int32_t TotalWeight() {
  int32_t total = 0;
  for (const RaysBoardPattern& pattern : kRaysBoardPatterns) total += pattern.weight;
  return total;
}
constexpr int32_t kTotalWeight = TotalWeight();
static_assert(kTotalWeight == 151);

// Far more draws than an easy board of five nodes ever needs; a board that has not come together
// by then starts again instead of drawing for ever.
constexpr int32_t kMaxEasyDraws = 100000;
// An easy board must be one the rays can tell from every other. Boards with a look-alike are few
// (about 2% of the spread-out boards of four nodes, 5% of five), so a new board almost always
// passes; after this many the next is kept whatever it is.
constexpr int32_t kMaxEasyBoards = 100;

int32_t Wrap(int32_t v) {
  return ((v % RAYS_GRID_X) + RAYS_GRID_X) % RAYS_GRID_X;
}

}  // namespace

bool RaysState::IsFree(int32_t p, int32_t x, int32_t y) {
  return IsOnBoard(x, y) && !IsNodeAt(p, x + RAYS_GRID_X * y);
}

void RaysState::PlaceNode(int32_t p, int32_t x, int32_t y) {
  SetNode(p, x + RAYS_GRID_X * y, true);
  char line[64];
  std::snprintf(line, sizeof line, "Generate Board: Added Node at %d, %d\n", x, y);
  host_.Trace(line);
}

void RaysState::GenerateBoard(bool force) {
  if (GetNumPlayersInGame() == 2 && !force) return;
  if (GetDifficulty() == RAYS_PD_EASY && !force) {
    GenerateEasyBoard();
    return;
  }
  const int32_t p = GetNumPlayersInGame() == 2 ? GetOpponentOfCurrentPlayer() : 0;
  if (!CheckPlayer(p, __LINE__)) return;
  GeneratePatternBoard(p);
}

// No two nodes touch, not even diagonally, at most one lies on the outer ring, and no other board
// looks the same from every spot.
void RaysState::GenerateEasyBoard() {
  const int32_t wanted = GetNumNodes();
  for (int32_t boards = 1;; ++boards) {
    ClearSquares(0);
    bool borderNode = false;
    int32_t placed = 0;
    for (int32_t draw = 0; draw < kMaxEasyDraws && placed < wanted; ++draw) {
      const int32_t x = host_.RandomInt(RAYS_GRID_X);
      const int32_t y = host_.RandomInt(RAYS_GRID_Y);
      const int32_t sq = x + RAYS_GRID_X * y;
      const bool border = IsBorderSquare(sq);
      if ((border && borderNode) || HasNodeNearby(sq)) continue;
      PlaceNode(0, x, y);
      borderNode = borderNode || border;
      ++placed;
    }
    if (placed == wanted && (boards >= kMaxEasyBoards || !HasRaysLookAlike(record_.boards[0])))
      return;
  }
}

int32_t RaysState::DrawPatternRow() {
  const int32_t r = host_.RandomInt(kTotalWeight);
  int32_t cumulative = 0;
  for (int32_t row = 0; row < RAYS_NUM_PATTERNS; ++row) {
    cumulative += kRaysBoardPatterns[row].weight;
    if (cumulative > r) return row;
  }
  Check(false, "tmp < sizeof(boardPatterns) / sizeof(boardPatterns[0])", __LINE__);
  return kRandom;
}

RaysPatternPicks RaysState::DrawPatternPicks(int32_t n) {
  RaysPatternPicks picks;
  int32_t remaining = n;
  for (int32_t pick = 0; pick < 2; ++pick) {
    const int32_t row = DrawPatternRow();
    if (row == kRandom) {
      // A second pick drawn as Random stays empty: the rest is placed at random anyway.
      if (pick == 0) picks.pattern[0] = kRandom;
      break;
    }
    const RaysBoardPattern& pattern = kRaysBoardPatterns[row];
    const int32_t count = pattern.minNodes + host_.RandomInt(pattern.maxNodes - pattern.minNodes);
    if (count > remaining) {
      picks.pattern[pick] = kRandom;
      break;
    }
    picks.pattern[pick] = row;
    picks.count[pick] = count;
    if (pick == 0) remaining -= count;
  }
  Check(picks.count[0] + picks.count[1] <= n,
        "numNodesInPattern[0] + numNodesInPattern[1] <= raysState->GetNumNodes()", __LINE__);
  return picks;
}

void RaysState::GeneratePatternBoard(int32_t p) {
  const int32_t n = GetNumNodes();
  const RaysPatternPicks picks = DrawPatternPicks(n);
  host_.Trace("Challenge level: Node patterns picked = \n");
  for (int32_t pick = 0; pick < 2; ++pick) {
    if (picks.pattern[pick] < 0) continue;
    char line[64];
    const int32_t count =
        picks.pattern[pick] == kRandom ? n - picks.count[0] - picks.count[1] : picks.count[pick];
    std::snprintf(line, sizeof line, "%s, %d nodes\n", kRaysBoardPatterns[picks.pattern[pick]].name,
                  count);
    host_.Trace(line);
  }
  int32_t remaining = n;
  for (int32_t pick = 0; pick < 2 && remaining > 0; ++pick) {
    const int32_t pattern = picks.pattern[pick];
    if (pattern < 0) break;
    const int32_t count = pattern == kRandom ? remaining : picks.count[pick];
    switch (pattern) {
      case kRandom:
        PlaceRandom(p, count);
        break;
      case kQuadrants:
        PlaceQuadrants(p, count);
        break;
      case kEdgy:
        PlaceEdgy(p, count);
        break;
      case kSnake:
        PlaceSnake(p, count);
        break;
      case kThinGreyLine:
        PlaceThinGreyLine(p, count);
        break;
      case kSkippy:
        PlaceSkippy(p, count);
        break;
      default:
        PlaceBlock(p, pattern, count);
        break;
    }
    remaining -= count;
  }
  if (remaining > 0) PlaceRandom(p, remaining);
  Check(GetNumNodesSetOnBoard(p) == GetNumNodes(), "GetNumNodesSetOnBoard(p) == GetNumNodes()",
        __LINE__);
}

void RaysState::PlaceRandom(int32_t p, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    int32_t sq = host_.RandomInt(RAYS_GRIDSIZE);
    while (IsNodeAt(p, sq)) sq = host_.RandomInt(RAYS_GRIDSIZE);
    PlaceNode(p, sq % RAYS_GRID_X, sq / RAYS_GRID_X);
  }
}

// One node in each quarter of the grid; only ever the first pick, so each quarter is empty.
void RaysState::PlaceQuadrants(int32_t p, int32_t count) {
  for (int32_t quarter = 0; quarter < count && quarter < 4; ++quarter) {
    const int32_t x = host_.RandomInt(5) + 5 * (quarter % 2);
    const int32_t y = host_.RandomInt(5) + 5 * (quarter / 2);
    PlaceNode(p, x, y);
  }
}

void RaysState::PlaceEdgy(int32_t p, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    int32_t x = 0;
    int32_t y = 0;
    do {
      switch (host_.RandomInt(4)) {
        case 0:
          x = 0, y = host_.RandomInt(RAYS_GRID_Y);
          break;
        case 2:
          x = RAYS_GRID_X - 1, y = host_.RandomInt(RAYS_GRID_Y);
          break;
        case 1:
          y = 0, x = host_.RandomInt(RAYS_GRID_X);
          break;
        default:
          y = RAYS_GRID_Y - 1, x = host_.RandomInt(RAYS_GRID_X);
          break;
      }
    } while (!IsFree(p, x, y));
    PlaceNode(p, x, y);
  }
}

// A wandering line: every try moves on by one or two squares on both axes, wrapping round.
void RaysState::PlaceSnake(int32_t p, int32_t count) {
  int32_t x = host_.RandomInt(RAYS_GRID_X);
  int32_t y = host_.RandomInt(RAYS_GRID_Y);
  auto move = [this](int32_t v) {
    if (host_.RandomInt(2) == 1) return Wrap(v + 1 + host_.RandomInt(2));
    return Wrap(v - (1 + host_.RandomInt(2)));
  };
  for (int32_t i = 0; i < count; ++i) {
    do {
      x = move(x);
      y = move(y);
    } while (!IsFree(p, x, y));
    PlaceNode(p, x, y);
  }
}

// The nodes lie in a band two squares wide across the grid.
void RaysState::PlaceThinGreyLine(int32_t p, int32_t count) {
  const bool vertical = host_.RandomInt(2) == 1;
  const int32_t base = host_.RandomInt(8);
  for (int32_t i = 0; i < count; ++i) {
    int32_t x = 0;
    int32_t y = 0;
    do {
      if (vertical) {
        x = base + host_.RandomInt(2);
        y = host_.RandomInt(RAYS_GRID_Y);
      } else {
        y = base + host_.RandomInt(2);
        x = host_.RandomInt(RAYS_GRID_X);
      }
    } while (!IsFree(p, x, y));
    PlaceNode(p, x, y);
  }
}

// A row of nodes with one square between each; a taken square sends its node elsewhere.
void RaysState::PlaceSkippy(int32_t p, int32_t count) {
  const bool vertical = host_.RandomInt(2) == 1;
  const int32_t span = 10 - (2 * count - 2);
  const int32_t x0 = vertical ? host_.RandomInt(RAYS_GRID_X) : host_.RandomInt(span);
  const int32_t y0 = vertical ? host_.RandomInt(span) : host_.RandomInt(RAYS_GRID_Y);
  for (int32_t i = 0; i < count; ++i) {
    int32_t x = vertical ? x0 : x0 + 2 * i;
    int32_t y = vertical ? y0 + 2 * i : y0;
    while (!IsFree(p, x, y)) {
      x = host_.RandomInt(RAYS_GRID_X);
      y = host_.RandomInt(RAYS_GRID_Y);
    }
    PlaceNode(p, x, y);
  }
}

// The block patterns fill a 3 x 3 mask and place it somewhere on the grid.
void RaysState::PlaceBlock(int32_t p, int32_t pattern, int32_t count) {
  const int32_t size = kRaysBoardPatterns[pattern].blockSize;
  if (!Check(size >= 2, "limit >= 2", __LINE__)) return;
  bool mask[3][3] = {};
  auto corner = [this, &mask]() {
    for (;;) {
      const int32_t column = host_.RandomInt(2) * 2;
      const int32_t row = host_.RandomInt(2) * 2;
      if (!mask[row][column]) return &mask[row][column];
    }
  };
  switch (pattern) {
    case kThreeInARow: {
      const int32_t r = host_.RandomInt(8);
      for (int32_t i = 0; i < 3; ++i) {
        if (r < 3)
          mask[i][r] = true;
        else if (r < 6)
          mask[r - 3][i] = true;
        else if (r == 6)
          mask[2 - i][i] = true;
        else
          mask[i][i] = true;
      }
      break;
    }
    case kCorners:
      for (int32_t i = 0; i < count; ++i) *corner() = true;
      break;
    case kCentreThreeByThree:
      mask[1][1] = true;
      for (int32_t i = 1; i < count; ++i) *corner() = true;
      break;
    default:
      // The draw spans 2 x size cells: "Three x Three" fills only the top two rows of its block.
      for (int32_t i = 0; i < count; ++i) {
        int32_t r = host_.RandomInt(2 * size);
        while (mask[r / size][r % size]) r = host_.RandomInt(2 * size);
        mask[r / size][r % size] = true;
      }
      break;
  }
  const int32_t ox = host_.RandomInt(11 - size);
  const int32_t oy = host_.RandomInt(11 - size);
  for (int32_t row = 0; row < 3; ++row)
    for (int32_t column = 0; column < 3; ++column) {
      if (!mask[row][column]) continue;
      int32_t sq = (ox + column) + RAYS_GRID_X * (oy + row);
      while (IsNodeAt(p, sq)) sq = host_.RandomInt(RAYS_GRIDSIZE);
      PlaceNode(p, sq % RAYS_GRID_X, sq / RAYS_GRID_X);
    }
}
