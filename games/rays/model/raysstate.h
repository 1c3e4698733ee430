// Rays' rules model: the hidden boards, the edge spots, turns and stages, tracing and scoring.
#pragma once

#include <cstdint>

// The state includes nothing of the engine or the shell: what it needs of them (random numbers,
// the seats, the signed-in player's options, assertion reports) comes through RaysHost, so that
// the rules can be tested and searched without a screen.

constexpr int32_t RAYS_GRID_X = 10;
constexpr int32_t RAYS_GRID_Y = 10;
constexpr int32_t RAYS_GRIDSIZE = RAYS_GRID_X * RAYS_GRID_Y;
constexpr int32_t RAYS_NUMEDGES = 4;
constexpr int32_t RAYS_NUMSPOTS = RAYS_NUMEDGES * RAYS_GRID_X;
constexpr int32_t RAYS_MAX_PLAYERS = 2;
constexpr int32_t RAYS_MINNODES = 4;
constexpr int32_t RAYS_MAXNODES = 5;
constexpr int32_t RAYS_DIR_NUMDIRS = 8;
// A ray never passes the same square in the same direction twice (its path read backwards is the
// ray from its exit), so it visits at most one square per square and direction.
constexpr int32_t RAYS_MAX_PATH = RAYS_GRIDSIZE * 4;
// At most two nodes act on a ray at one step, three at its entry.
constexpr int32_t RAYS_MAX_RAY_NODES = 2 * RAYS_MAX_PATH + 3;
// Each turn fires at most one ray a player and the game ends once every spot is used, so no turn
// counter of a real game comes near this; a saved game beyond it is refused.
constexpr int32_t RAYS_MAX_TURN = 2 * RAYS_NUMSPOTS;

enum RaysDifficulty : int32_t { RAYS_PD_EASY = 0, RAYS_PD_CHALLENGING = 1 };
enum RaysGuessType : int32_t { RAYS_GT_ALLATONCE = 0, RAYS_GT_ONEATATIME = 1 };

enum RaysGameStage : int32_t {
  RAYS_GS_NOGAME = 0,
  RAYS_GS_STARTING = 1,
  RAYS_GS_SETUP = 2,
  RAYS_GS_SHOOT = 3,
  RAYS_GS_RAYFIRED = 4,
  RAYS_GS_GUESS = 5,
  RAYS_GS_CHECKGUESS = 6,
  RAYS_GS_ENDTURN = 7,
  RAYS_GS_CELEBRATE = 8,
  RAYS_GS_GAMEOVER = 9,
  RAYS_GS_SOLUTION = 10,
};

// Square flag bits; bits 5 to 7 stay clear.
enum RaysSquareFlag : uint8_t {
  RAYS_SQ_NODE = 1,
  RAYS_SQ_MARKER = 2,
  RAYS_SQ_GUESSED = 4,
  RAYS_SQ_SECONDNOTE = 8,
  RAYS_SQ_FIRSTNOTE = 16,
};
constexpr uint8_t RAYS_SQ_ALL_FLAGS = 31;

// The record of one edge spot. A ray that leaves the grid marks its entry (kind 1) and its exit
// (kind 0) with the same events, result and turn; turn 0 is an unused spot.
struct RaysSpotRecord {
  uint8_t kind = 0;
  int32_t events = 0;  // deflections and stops the ray met
  int32_t result = 0;  // 1 the ray left, -1 it was stopped
  int32_t turn = 0;
};

// The board a player shoots at and solves; in a two-player game the opponent hides its nodes.
struct RaysBoard {
  uint8_t squares[RAYS_GRIDSIZE] = {};
  RaysSpotRecord spots[RAYS_NUMEDGES][RAYS_GRID_X] = {};
  uint8_t solved = 0;
};

// The whole state of a game, as a saved game stores it.
struct RaysStateRecord {
  uint8_t preGame = 1;
  int32_t gamesStarted = 0;
  int32_t turn = 0;
  int32_t currentPlayer = -1;
  uint8_t gaveUp = 0;
  uint8_t justSolved = 0;
  RaysBoard boards[RAYS_MAX_PLAYERS];
  int32_t stage = RAYS_GS_NOGAME;
};

// The options, always the signed-in player's, each within its range.
struct RaysOptions {
  int32_t difficulty = RAYS_PD_EASY;
  int32_t numNodes = RAYS_MINNODES;
  int32_t guessType = RAYS_GT_ONEATATIME;
  uint8_t rayLimit = 1;  // 1: a one-player game allows two rays a node
};

// What the rules need of the program around them.
class RaysHost {
 public:
  virtual ~RaysHost() = default;
  // Uniform in 0 .. n - 1; 0 for n = 0.
  virtual int32_t RandomInt(int32_t n) = 0;
  // The occupied seats, 1 or 2.
  virtual int32_t NumPlayersInGame() = 0;
  virtual RaysOptions GetOptions() = 0;
  // A broken invariant; play goes on.
  virtual void ReportAssertion(const char* expression, const char* file, int line) = 0;
  virtual void Trace(const char* text) = 0;
};

// A spot of the edge: edge 0 top, 1 left, 2 bottom, 3 right; index along the edge, left to right
// or top to bottom.
struct RaysSpot {
  int32_t edge = 0;
  int32_t index = 0;
};

struct RaysPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// A node that acted on a ray: the path step (-1 at the entry) and its square.
struct RaysRayNode {
  int32_t step = -1;
  int32_t square = -1;
};

// What a ray did, beside its spot records.
struct RaysTrace {
  int32_t result = 1;
  int32_t events = 0;
  int32_t steps = 0;  // squares of the path; 0 for a ray stopped before it entered
  RaysSpot exit;      // the spot it left by, when result is 1
  bool entered = true;
};

// A row of the board-pattern table: the challenging boards mix up to two of these.
struct RaysBoardPattern {
  int32_t minNodes;
  int32_t maxNodes;
  int32_t blockSize;
  int32_t number;
  char name[28];
  int32_t weight;
};
constexpr int32_t RAYS_NUM_PATTERNS = 11;
constexpr int32_t RAYS_PATTERN_RANDOM = 0;
inline constexpr RaysBoardPattern kRaysBoardPatterns[RAYS_NUM_PATTERNS] = {
    {0, 0, 0, 0, "Random", 40},
    {4, 4, 0, 1, "Quadrants", 30},
    {2, 5, 0, 2, "Edgy", 25},
    {4, 4, 0, 3, "Snake", 25},
    {4, 4, 0, 4, "Thin Grey Line", 15},
    {2, 4, 2, 5, "Two x Two", 4},
    {3, 5, 3, 6, "Three x Three", 3},
    {3, 5, 0, 7, "Skippy", 3},
    {3, 3, 3, 8, "Three in a row", 2},
    {3, 4, 3, 9, "Corners", 2},
    {4, 5, 3, 10, "Center Three x Three", 2},
};

// The two patterns a challenging board mixes, with their node counts; -1 for an empty pick. The
// nodes the picks leave are placed at random.
struct RaysPatternPicks {
  int32_t pattern[2] = {-1, -1};
  int32_t count[2] = {0, 0};
};

// Why a shot is refused, or that it may go.
enum class RaysShot { kAllowed, kGameOver, kOutOfRays, kCannotShootNow, kAlreadyShot };

// What a click on a square or a spot of the board did: the refusal's message (a string id, or
// null when the click was taken) and the sound to play (0 for none).
struct RaysClick {
  const char* message = nullptr;
  const char* caption = nullptr;
  int32_t sound = 0;
};

// How an end of turn goes on.
struct RaysTurnEnd {
  bool decided = false;
  int32_t sound = 0;  // played when decided; 0 for none
  int32_t waitTicks = 0;
};

constexpr int32_t RAYS_SOUND_NODEPLACED = 3607013;
constexpr int32_t RAYS_SOUND_MARKERPLACED = 3607014;
constexpr int32_t RAYS_SOUND_LOSE = 3607040;
constexpr int32_t RAYS_SOUND_REFUSED = 3607041;
constexpr int32_t RAYS_SOUND_RIGHT = 3607042;
constexpr int32_t RAYS_SOUND_WRONG = 3607043;
constexpr int32_t RAYS_SOUND_SOLVED = 3607044;
constexpr int32_t RAYS_SOUND_COMPLETE = 3607045;
constexpr int32_t RAYS_SOUND_SKIP = 3607046;

class RaysState {
 public:
  explicit RaysState(RaysHost& host) : host_(host) {}

  // The record as it stands, and a whole new one (a restored game).
  const RaysStateRecord& GetRecord() const { return record_; }
  void SetRecord(const RaysStateRecord& record) { record_ = record; }

  void InitState();
  // Starts a game: clears both boards and hides the nodes of a one-player game.
  void NewBoard();

  // Players and options.
  int32_t GetNumPlayersInGame();
  static int32_t GetOpponent(int32_t p) { return (p + 1) % RAYS_MAX_PLAYERS; }
  int32_t GetOpponentOfCurrentPlayer() const;
  int32_t GetDifficulty();
  int32_t GetNumNodes();
  int32_t GetGuessType();
  uint8_t GetRayLimitFlag();
  bool IsRayLimitOn();
  int32_t GetRayLimit() { return 2 * GetNumNodes(); }

  // The record's scalars.
  bool PreGame() const { return record_.preGame != 0; }
  void SetPreGame(bool on) { record_.preGame = on ? 1 : 0; }
  int32_t GetNumGamesStarted() const { return record_.gamesStarted; }
  int32_t GetTurn() const { return record_.turn; }
  void SetTurn(int32_t turn) { record_.turn = turn; }
  int32_t GetCurrentPlayer() const { return record_.currentPlayer; }
  void SetCurrentPlayer(int32_t p);
  bool GetGaveUp() const { return record_.gaveUp != 0; }
  void SetGaveUp(bool on) { record_.gaveUp = on ? 1 : 0; }
  bool GetJustSolved() const { return record_.justSolved != 0; }
  void SetJustSolved(bool on) { record_.justSolved = on ? 1 : 0; }
  int32_t GetGameStage() const { return record_.stage; }
  void SetGameStage(int32_t stage) { record_.stage = stage; }

  // Squares: index x + 10 y.
  static int32_t SpotToIndex(RaysPoint spot);
  static RaysPoint IndexToSpot(int32_t index);
  static bool IsOnBoard(int32_t x, int32_t y) {
    return x >= 0 && x < RAYS_GRID_X && y >= 0 && y < RAYS_GRID_Y;
  }
  static bool IsBorderSquare(int32_t sq);
  // The square of the grid next to an edge spot.
  static int32_t GetEdgeSquare(int32_t edge, int32_t index);
  bool IsNodeAt(int32_t p, int32_t sq);
  void SetNode(int32_t p, int32_t sq, bool on);
  int32_t GetNumNodesSetOnBoard(int32_t p);
  bool IsMarkerAt(int32_t p, int32_t sq);
  void SetMarker(int32_t p, int32_t sq, bool on);
  int32_t GetNumMarkers(int32_t p);
  void ClearMarkers(int32_t p);
  int32_t GetMarkedSquare(int32_t p);
  bool IsGuessed(int32_t p, int32_t sq);
  void SetGuessed(int32_t p, int32_t sq, bool on);
  bool HasSecondNote(int32_t p, int32_t sq);
  void SetSecondNote(int32_t p, int32_t sq, bool on);
  bool HasFirstNote(int32_t p, int32_t sq);
  void SetFirstNote(int32_t p, int32_t sq, bool on);
  void CycleNote(int32_t p, int32_t sq);
  uint8_t GetSquareFlags(int32_t p, int32_t sq);
  void ClearSquare(int32_t p, int32_t sq);
  // Board p, or both for -1.
  void ClearSquares(int32_t p);
  // 1-based rank of the square among the board's nodes; for a square without one, the node count.
  int32_t GetNodeNumber(int32_t p, int32_t sq);
  // A node of board 0 on the square or one of its neighbours.
  bool HasNodeNearby(int32_t sq);

  // Spots.
  bool GetHasRayBeenFiredFromSpot(int32_t p, int32_t edge, int32_t index);
  RaysSpotRecord GetSpotRecord(int32_t p, int32_t edge, int32_t index);
  int32_t GetSpotKind(int32_t p, int32_t edge, int32_t index) {
    return GetSpotRecord(p, edge, index).kind;
  }
  int32_t GetSpotEvents(int32_t p, int32_t edge, int32_t index) {
    return GetSpotRecord(p, edge, index).events;
  }
  int32_t GetSpotResult(int32_t p, int32_t edge, int32_t index) {
    return GetSpotRecord(p, edge, index).result;
  }
  int32_t GetSpotTurn(int32_t p, int32_t edge, int32_t index) {
    return GetSpotRecord(p, edge, index).turn;
  }
  // A used spot keeps its record.
  void SetSpotRecord(int32_t p, int32_t edge, int32_t index, const RaysSpotRecord& record);
  void ClearSpotRecords();
  bool IsSolved(int32_t p);
  void SetSolved(int32_t p, bool solved);

  bool CanShowSolution() const;
  bool AcceptsSquareClicks() const;
  bool AcceptsEdgeMarking() const;

  // Board generation (raysgenerate.cpp).
  void GenerateBoard(bool force);
  // The two weighted picks of a challenging board of n nodes.
  RaysPatternPicks DrawPatternPicks(int32_t n);

  // Tracing (raystrace.cpp). Shooting records the ray on the spots and sets stage 4; a trial run
  // (a path given) records nothing. The path holds up to pathCapacity squares and the node list
  // up to nodeCapacity entries; what does not fit is left out, the counts stay true.
  RaysTrace ShootRay(int32_t p, int32_t edge, int32_t index, RaysPoint* path = nullptr,
                     int32_t pathCapacity = 0, RaysRayNode* nodes = nullptr,
                     int32_t nodeCapacity = 0, int32_t* nodeCount = nullptr);
  static const RaysPoint& GetDirStep(int32_t dir);
  static int32_t GetDirBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static int32_t GetEntryDirection(int32_t edge) { return (2 * edge + 4) % RAYS_DIR_NUMDIRS; }
  static int32_t GetExitEdge(int32_t x, int32_t y);
  static int32_t GetExitIndex(int32_t x, int32_t y);
  // The spots of p's ray of a turn: its entry, and its exit (the entry for a stopped ray).
  bool FindSpotByTurn(int32_t p, int32_t turn, RaysSpot* spot, RaysSpot* exit, bool wantExit);
  int32_t GetLastRayTurn(int32_t p);
  // Every spot of p used, or of every player in the game for -1.
  bool AreAllSpotsUsed(int32_t p);

  // Turns, guesses and the end of a game (raysrules.cpp).
  void NextTurn();
  bool IsReadyToGuess();
  bool CheckGuess();
  int32_t GetNumCorrectGuesses(int32_t p);
  bool IsGameDecided();
  bool IsWinner(int32_t p);
  int32_t GetWinner();
  bool CanShootDuringGuess();
  void RevealGuesses();
  // The end of a turn (stage 7): solved boards, guessing again, the next turn or the game's end.
  RaysTurnEnd EndTurn();
  // The player's actions.
  RaysShot CheckShot(int32_t p, int32_t edge, int32_t index);
  // Shoots an allowed shot; true when it came from stage 5 (a further ray of the guessing stage).
  bool Shoot(int32_t p, int32_t edge, int32_t index);
  RaysClick MarkLine(int32_t b, int32_t edge, int32_t index);
  RaysClick LeftClickSquare(int32_t b, int32_t sq);
  RaysClick RightClickSquare(int32_t b, int32_t sq);
  // The set-up's random-board button: fills the board being set up.
  RaysClick RandomBoard();
  // The board the player on turn hides nodes on in the set-up.
  int32_t GetBoardBeingSetUp() const { return GetOpponentOfCurrentPlayer(); }
  bool IsSetUpComplete();

  RaysHost& GetHost() { return host_; }

 private:
  // Reports a broken invariant through the host; answers the condition.
  bool Check(bool condition, const char* expression, int line);
  bool CheckPlayer(int32_t p, int line);
  bool CheckSquare(int32_t sq, int line);
  bool CheckSpot(int32_t p, int32_t edge, int32_t index, int line);
  uint8_t* Square(int32_t p, int32_t sq);
  void SetFlag(int32_t p, int32_t sq, uint8_t flag, bool on);
  bool HasFlag(int32_t p, int32_t sq, uint8_t flag);

  // Generation steps.
  void GenerateEasyBoard();
  void GeneratePatternBoard(int32_t p);
  int32_t DrawPatternRow();
  // Each places `count` nodes of a pattern on board p.
  void PlaceRandom(int32_t p, int32_t count);
  void PlaceQuadrants(int32_t p, int32_t count);
  void PlaceEdgy(int32_t p, int32_t count);
  void PlaceSnake(int32_t p, int32_t count);
  void PlaceThinGreyLine(int32_t p, int32_t count);
  void PlaceSkippy(int32_t p, int32_t count);
  void PlaceBlock(int32_t p, int32_t pattern, int32_t count);
  void PlaceNode(int32_t p, int32_t x, int32_t y);
  bool IsFree(int32_t p, int32_t x, int32_t y);

  RaysHost& host_;
  RaysStateRecord record_;
};
