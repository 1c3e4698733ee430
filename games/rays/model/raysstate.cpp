/*
 * Keeps the game's one record and gives the rules checked access to its squares, spots and
 * scalars. Square access goes through Square and spot access through CheckSpot; a bad index is
 * reported to the host, after which reads give an empty value and writes do nothing. Options and
 * seats are not stored here but asked of the host on each call, so an answer can change during a
 * game. The guessed flag also depends on the rules: in all-at-once games it is hidden until
 * IsGameDecided says the game is over.
 */
#include "games/rays/model/raysstate.h"

// Only reports and never stops the caller, so code that must not go on has to test the result.
bool RaysState::Check(bool condition, const char* expression, int line) {
  if (!condition) host_.ReportAssertion(expression, "Vararu/raysstate", line);
  return condition;
}

bool RaysState::CheckPlayer(int32_t p, int line) {
  return Check(p >= 0 && p < RAYS_MAX_PLAYERS, "p >= 0 && p < RAYS_MAX_PLAYERS", line);
}

bool RaysState::CheckSquare(int32_t sq, int line) {
  return Check(sq >= 0 && sq < RAYS_GRIDSIZE, "false", line);
}

bool RaysState::CheckSpot(int32_t p, int32_t edge, int32_t index, int line) {
  // The chain stops at the first failure, so a bad spot gives one report, not three.
  return Check(edge >= 0 && edge < RAYS_NUMEDGES, "edge >= 0 && edge < RAYS_NUMEDGES", line) &&
         Check(index >= 0 && index < RAYS_GRID_X, "index >= 0 && index < RAYS_GRID_X", line) &&
         CheckPlayer(p, line);
}

// Goes back to the record's defaults: pre-game, nobody on turn, no stage. Unlike NewBoard it also
// sets the count of games started to 0.
void RaysState::InitState() {
  record_ = RaysStateRecord();
}

int32_t RaysState::GetNumPlayersInGame() {
  const int32_t players = host_.NumPlayersInGame();
  // Whatever the host says becomes 1 or 2, so 0 seats read as a solo game and loops over the
  // players stay within the boards.
  return players >= RAYS_MAX_PLAYERS ? RAYS_MAX_PLAYERS : 1;
}

int32_t RaysState::GetOpponentOfCurrentPlayer() const {
  // Without this test, player -1 would get opponent 0 from the modulo.
  return record_.currentPlayer < 0 ? -1 : GetOpponent(record_.currentPlayer);
}

int32_t RaysState::GetDifficulty() {
  return host_.GetOptions().difficulty;
}

int32_t RaysState::GetNumNodes() {
  return host_.GetOptions().numNodes;
}

int32_t RaysState::GetGuessType() {
  return host_.GetOptions().guessType;
}

uint8_t RaysState::GetRayLimitFlag() {
  return host_.GetOptions().rayLimit;
}

bool RaysState::IsRayLimitOn() {
  // The option has no effect in a two-player game.
  return GetNumPlayersInGame() == 1 && GetRayLimitFlag() != 0;
}

void RaysState::SetCurrentPlayer(int32_t p) {
  // -1 is allowed and means that nobody is on turn. Other values out of range leave the player
  // unchanged.
  if (Check(p >= -1 && p < RAYS_MAX_PLAYERS, "p >= -1 && p < RAYS_MAX_PLAYERS", __LINE__))
    record_.currentPlayer = p;
}

int32_t RaysState::SpotToIndex(RaysPoint spot) {
  // A point off the board gives 0, which is also the top left corner; a caller that must tell them
  // apart tests IsOnBoard first. On the board, (3, 7) gives 73.
  if (!IsOnBoard(spot.x, spot.y)) return 0;
  return spot.x + RAYS_GRID_X * spot.y;
}

RaysPoint RaysState::IndexToSpot(int32_t index) {
  if (index < 0 || index >= RAYS_GRIDSIZE) return {0, 0};
  return {index % RAYS_GRID_X, index / RAYS_GRID_X};
}

bool RaysState::IsBorderSquare(int32_t sq) {
  // An index out of range becomes (0, 0) and so counts as a border square.
  const RaysPoint p = IndexToSpot(sq);
  return p.x == 0 || p.y == 0 || p.x == RAYS_GRID_X - 1 || p.y == RAYS_GRID_Y - 1;
}

// Index 3 gives square 3 at the top, 30 on the left, 93 at the bottom and 39 on the right. Any
// edge other than 0 to 2 is taken as the right one.
int32_t RaysState::GetEdgeSquare(int32_t edge, int32_t index) {
  switch (edge) {
    case 0:
      return index;
    case 1:
      return RAYS_GRID_X * index;
    case 2:
      return RAYS_GRID_X * (RAYS_GRID_Y - 1) + index;
    default:
      return RAYS_GRID_X * index + RAYS_GRID_X - 1;
  }
}

// Null after a failed check, so every caller tests the pointer before using it. The pointer leads
// into the record itself, and writing through it changes the game.
uint8_t* RaysState::Square(int32_t p, int32_t sq) {
  if (!CheckPlayer(p, __LINE__) || !CheckSquare(sq, __LINE__)) return nullptr;
  return &record_.boards[p].squares[sq];
}

bool RaysState::HasFlag(int32_t p, int32_t sq, uint8_t flag) {
  const uint8_t* square = Square(p, sq);
  return square && (*square & flag);
}

void RaysState::SetFlag(int32_t p, int32_t sq, uint8_t flag, bool on) {
  uint8_t* square = Square(p, sq);
  if (!square) return;
  *square = on ? uint8_t(*square | flag) : uint8_t(*square & ~flag);
}

bool RaysState::IsNodeAt(int32_t p, int32_t sq) {
  return HasFlag(p, sq, RAYS_SQ_NODE);
}

void RaysState::SetNode(int32_t p, int32_t sq, bool on) {
  SetFlag(p, sq, RAYS_SQ_NODE, on);
}

int32_t RaysState::GetNumNodesSetOnBoard(int32_t p) {
  int32_t count = 0;
  // A bad player is reported once for each of the 100 squares, and the count is 0.
  for (int32_t sq = 0; sq < RAYS_GRIDSIZE; ++sq) count += IsNodeAt(p, sq) ? 1 : 0;
  return count;
}

bool RaysState::IsMarkerAt(int32_t p, int32_t sq) {
  return HasFlag(p, sq, RAYS_SQ_MARKER);
}

void RaysState::SetMarker(int32_t p, int32_t sq, bool on) {
  SetFlag(p, sq, RAYS_SQ_MARKER, on);
}

int32_t RaysState::GetNumMarkers(int32_t p) {
  int32_t count = 0;
  for (int32_t sq = 0; sq < RAYS_GRIDSIZE; ++sq) count += IsMarkerAt(p, sq) ? 1 : 0;
  return count;
}

void RaysState::ClearMarkers(int32_t p) {
  for (int32_t sq = 0; sq < RAYS_GRIDSIZE; ++sq) SetMarker(p, sq, false);
}

// The lowest marked square, or -1 when there is none. The check only reports; the search runs
// whatever the guess type or stage.
int32_t RaysState::GetMarkedSquare(int32_t p) {
  Check(GetGuessType() == RAYS_GT_ONEATATIME && GetGameStage() > RAYS_GS_GUESS,
        "GetGuessType() == RAYS_GT_ONEATATIME && GetGameStage() > RAYS_GS_GUESS", __LINE__);
  for (int32_t sq = 0; sq < RAYS_GRIDSIZE; ++sq)
    if (IsMarkerAt(p, sq)) return sq;
  return -1;
}

bool RaysState::IsGuessed(int32_t p, int32_t sq) {
  // The guess type must be tested first. One at a time, IsGameDecided can call CheckGuess, which
  // calls SetGuessed; if that asked IsGameDecided again, the calls would never end.
  if (GetGuessType() != RAYS_GT_ONEATATIME && !IsGameDecided()) return false;
  return HasFlag(p, sq, RAYS_SQ_GUESSED);
}

void RaysState::SetGuessed(int32_t p, int32_t sq, bool on) {
  // In an all-at-once game that is still open the write is silently dropped.
  if (GetGuessType() != RAYS_GT_ONEATATIME && !IsGameDecided()) return;
  SetFlag(p, sq, RAYS_SQ_GUESSED, on);
}

bool RaysState::HasSecondNote(int32_t p, int32_t sq) {
  return HasFlag(p, sq, RAYS_SQ_SECONDNOTE);
}

void RaysState::SetSecondNote(int32_t p, int32_t sq, bool on) {
  SetFlag(p, sq, RAYS_SQ_SECONDNOTE, on);
}

bool RaysState::HasFirstNote(int32_t p, int32_t sq) {
  return HasFlag(p, sq, RAYS_SQ_FIRSTNOTE);
}

void RaysState::SetFirstNote(int32_t p, int32_t sq, bool on) {
  SetFlag(p, sq, RAYS_SQ_FIRSTNOTE, on);
}

// Steps a square from no note to the first, then the second, then none again. The marker is
// removed at every step, so a marked square without notes ends up with the first note alone.
void RaysState::CycleNote(int32_t p, int32_t sq) {
  SetMarker(p, sq, false);
  if (HasFirstNote(p, sq)) {
    SetFirstNote(p, sq, false);
    SetSecondNote(p, sq, true);
  } else if (HasSecondNote(p, sq)) {
    SetSecondNote(p, sq, false);
  } else {
    SetFirstNote(p, sq, true);
  }
}

uint8_t RaysState::GetSquareFlags(int32_t p, int32_t sq) {
  const uint8_t* square = Square(p, sq);
  return square ? *square : 0;
}

void RaysState::ClearSquare(int32_t p, int32_t sq) {
  if (uint8_t* square = Square(p, sq)) *square = 0;
}

void RaysState::ClearSquares(int32_t p) {
  for (int32_t board = 0; board < RAYS_MAX_PLAYERS; ++board) {
    // A number that is neither -1 nor a board clears nothing and reports nothing.
    if (p != -1 && p != board) continue;
    for (uint8_t& square : record_.boards[board].squares) square = 0;
  }
}

// With nodes on 12, 40 and 77, square 40 gives 2 and square 41 gives 3.
int32_t RaysState::GetNodeNumber(int32_t p, int32_t sq) {
  int32_t rank = 0;
  for (int32_t i = 0; i < RAYS_GRIDSIZE; ++i) {
    if (!IsNodeAt(p, i)) continue;
    ++rank;
    if (i == sq) return rank;
  }
  return rank;
}

bool RaysState::HasNodeNearby(int32_t sq) {
  const RaysPoint centre = IndexToSpot(sq);
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const int32_t x = centre.x + dx;
      const int32_t y = centre.y + dy;
      // The bounds test keeps the search from wrapping round a row: left of square 20 would
      // otherwise be 19, at the far end of the row above.
      if (IsOnBoard(x, y) && IsNodeAt(0, x + RAYS_GRID_X * y)) return true;
    }
  return false;
}

bool RaysState::GetHasRayBeenFiredFromSpot(int32_t p, int32_t edge, int32_t index) {
  // An exit spot counts as fired from as well, because it holds the turn of the ray that left
  // there. A bad spot reads as turn 0, so it is reported and counts as unused.
  return GetSpotTurn(p, edge, index) > 0;
}

RaysSpotRecord RaysState::GetSpotRecord(int32_t p, int32_t edge, int32_t index) {
  if (!CheckSpot(p, edge, index, __LINE__)) return {};
  return record_.boards[p].spots[edge][index];
}

void RaysState::SetSpotRecord(int32_t p, int32_t edge, int32_t index,
                              const RaysSpotRecord& record) {
  if (!CheckSpot(p, edge, index, __LINE__)) return;
  // A spot can be written once a game; a second write is reported and dropped. A record with turn
  // 0 would leave the spot open.
  if (!Check(!GetHasRayBeenFiredFromSpot(p, edge, index), "false", __LINE__)) return;
  record_.boards[p].spots[edge][index] = record;
}

// Writes to the spots directly, since SetSpotRecord would refuse the used ones.
void RaysState::ClearSpotRecords() {
  for (RaysBoard& board : record_.boards)
    for (auto& edge : board.spots)
      for (RaysSpotRecord& spot : edge) spot = RaysSpotRecord();
}

// Reads a stored flag and does not compare nodes with guesses; EndTurn sets it when the correct
// guesses reach the number of nodes.
bool RaysState::IsSolved(int32_t p) {
  return CheckPlayer(p, __LINE__) && record_.boards[p].solved != 0;
}

void RaysState::SetSolved(int32_t p, bool solved) {
  if (CheckPlayer(p, __LINE__)) record_.boards[p].solved = solved ? 1 : 0;
}

bool RaysState::CanShowSolution() const {
  // Refused only when both hold: the stage is past guessing and the board has just been solved.
  return !(GetGameStage() > RAYS_GS_GUESS && GetJustSolved());
}

bool RaysState::AcceptsSquareClicks() const {
  const int32_t stage = GetGameStage();
  return stage == RAYS_GS_SETUP || stage == RAYS_GS_SHOOT || stage == RAYS_GS_GUESS;
}

// The set-up is left out because edge marking writes notes, which belong to shooting and guessing.
bool RaysState::AcceptsEdgeMarking() const {
  const int32_t stage = GetGameStage();
  return stage == RAYS_GS_SHOOT || stage == RAYS_GS_GUESS;
}
