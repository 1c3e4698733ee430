// The state of a Gorlan or Vessik game: its stored record with every field, the limits and codes
// of the maze games, and every operation the rules, the monster behaviour and the display call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/maze/model/gorlanhost.h"
#include "gexlib/platform/rect.h"

// --- Limits ---
constexpr int32_t MAZE_MAX_PLAYERS = 2;
constexpr int32_t MAZE_MAX_MONSTERS_IN_ROUND = 2;
constexpr int32_t MAZE_MAX_GRID_WIDTH = 24;
constexpr int32_t MAZE_MAX_GRID_HEIGHT = 15;
constexpr int32_t MAZE_MAX_CELLS = MAZE_MAX_GRID_WIDTH * MAZE_MAX_GRID_HEIGHT;  // 360
constexpr int32_t MAZE_MAX_HINTPATH_SQUARES = 49;
constexpr int32_t MAZE_MAX_INDICATORS = 6;
constexpr int32_t MAZE_NUM_ROUNDS = 3;
constexpr int32_t MAZE_MAX_OBJECTS_IN_ROUND = 34;
constexpr int32_t MAZE_NUM_TELEPORTERS = 2;

// --- Game types, themes, pieces ---
constexpr int32_t MAZE_GT_SIMPLE = 0;   // Gorlan, room 6
constexpr int32_t MAZE_GT_REGULAR = 1;  // Vessik, room 7
constexpr int32_t MAZE_MT_GREEK = 0;
constexpr int32_t MAZE_MT_HAUNTED = 1;
constexpr int32_t MAZE_RED = 0;
constexpr int32_t MAZE_BLUE = 1;
constexpr int32_t MAZE_YELLOW = 4;
constexpr int32_t MAZE_GIRL = 0;
constexpr int32_t MAZE_BOY = 1;
constexpr int32_t SKILL_POOR = 1;
constexpr int32_t SKILL_EXPERT = 3;

// --- Directions (step table dx = {0, 0, -1, 0, 1}, dy = {0, -1, 0, 1, 0}) ---
constexpr int32_t MAZE_DIR_UNMOVING = 0;
constexpr int32_t MAZE_DIR_UP = 1;
constexpr int32_t MAZE_DIR_LEFT = 2;
constexpr int32_t MAZE_DIR_DOWN = 3;
constexpr int32_t MAZE_DIR_RIGHT = 4;
constexpr int32_t MAZE_DIR_LASTDIR = MAZE_DIR_RIGHT;

// --- Wall sides and wall types ---
constexpr int32_t MAZE_WALL_TOP = 0;
constexpr int32_t MAZE_WALL_LEFT = 1;
constexpr int32_t MAZE_WALL_BOTTOM = 2;
constexpr int32_t MAZE_WALL_RIGHT = 3;
constexpr uint8_t MAZE_WT_OPEN = 0;
constexpr uint8_t MAZE_WT_INNER = 1;
constexpr uint8_t MAZE_WT_BORDER = 2;
constexpr uint8_t MAZE_WT_EXIT_DOOR = 3;
constexpr uint8_t MAZE_WT_OPENED = 4;  // an inner wall removed after the carving
constexpr uint8_t MAZE_WT_SPECIAL_FIRST = 5;
constexpr uint8_t MAZE_WT_SPECIAL_LAST = 7;

// --- Stages ---
constexpr int32_t MAZE_GS_PREGAME = 0;
constexpr int32_t MAZE_GS_COUNTDOWN = 1;
constexpr int32_t MAZE_GS_PLAY_START = 2;
constexpr int32_t MAZE_GS_PLAY = 3;
constexpr int32_t MAZE_GS_MAZE_DONE = 4;  // 4 to 6: the end of a maze or round
constexpr int32_t MAZE_GS_GAME_OVER = 7;

// --- Powers and speeds ---
constexpr int32_t MAZE_POWER_NONE = 0;
constexpr int32_t MAZE_POWER_STRONG = 1;
constexpr int32_t MAZE_POWER_FLY = 2;
constexpr int32_t MAZE_POWER_GHOST = 3;
constexpr int32_t MAZE_POWER_VAMPIRE = 4;
constexpr int32_t MAZE_SPEED_NORMAL = 4;
constexpr int32_t MAZE_SPEED_FAST = 2;
constexpr int32_t MAZE_SPEED_SLOW = 8;
constexpr int32_t MAZE_SPEED_STOPPED = -1;

// --- Item codes ---
constexpr int32_t MAZE_I_NONE = 0;
constexpr int32_t MAZE_I_ITEM = 1;
constexpr int32_t MAZE_I_SMALL_BONUS = 2;
constexpr int32_t MAZE_I_MEDIUM_BONUS = 3;
constexpr int32_t MAZE_I_LARGE_BONUS = 4;
constexpr int32_t MAZE_I_SPEEDUP_ME = 5;
constexpr int32_t MAZE_I_SLOWDOWN_ME = 6;
constexpr int32_t MAZE_I_STOP_ME = 7;
constexpr int32_t MAZE_I_SPEEDUP_YOU = 8;
constexpr int32_t MAZE_I_SLOWDOWN_YOU = 9;
constexpr int32_t MAZE_I_STOP_YOU = 10;
constexpr int32_t MAZE_I_MAZE_REORIENT = 11;
constexpr int32_t MAZE_I_STRONG = 12;
constexpr int32_t MAZE_I_FLY = 13;
constexpr int32_t MAZE_I_WEAPON = 14;
constexpr int32_t MAZE_I_SHIELD = 15;
constexpr int32_t MAZE_I_ORACLE = 16;
constexpr int32_t MAZE_I_KEY = 17;
constexpr int32_t MAZE_I_FIRE_CORRIDOR = 18;
constexpr int32_t MAZE_I_TELEPORT = 19;
constexpr int32_t MAZE_I_MINOTAUR = 100;
constexpr int32_t MAZE_I_CYCLOPS = 101;
constexpr int32_t MAZE_I_HYDRA = 102;
constexpr int32_t MAZE_I_APHRODITE_ME = 103;
constexpr int32_t MAZE_I_APHRODITE_YOU = 104;
constexpr int32_t MAZE_I_NEPTUNE = 105;
constexpr int32_t MAZE_I_TRAP_DOOR = 106;
constexpr int32_t MAZE_I_FLEECE = 107;
constexpr int32_t MAZE_I_CREATURE = 200;
constexpr int32_t MAZE_I_DOCTOR = 201;
constexpr int32_t MAZE_I_SPIDER = 202;
constexpr int32_t MAZE_I_KILLERPLANT = 203;
constexpr int32_t MAZE_I_GHOST = 204;
constexpr int32_t MAZE_I_VAMPIRE = 205;
constexpr int32_t MAZE_I_SCYTHE = 206;
constexpr int32_t MAZE_I_BLACK_CAT_ME = 207;
constexpr int32_t MAZE_I_BLACK_CAT_YOU = 208;
constexpr int32_t MAZE_I_PLANT_FOOD = 209;
constexpr int32_t MAZE_I_CRUSHING_WALL = 210;
constexpr int32_t MAZE_I_AXE_CORRIDOR = 211;
constexpr int32_t MAZE_I_LASTITEM = 211;

// Scoring events with no item: a player knocking the other out, the round bonus paid, a teleport or
// fall penalty; and the indicator kind of the Creature's anger.
constexpr int32_t MAZE_EVENT_KNOCKOUT = 2000;
constexpr int32_t MAZE_EVENT_ROUND_BONUS = 2001;
constexpr int32_t MAZE_EVENT_PENALTY = 2002;
constexpr int32_t MAZE_EVENT_CREATURE_MAD = 2003;

// --- Object states ---
constexpr int32_t MAZE_OS_ACTIVE = 0;
constexpr int32_t MAZE_OS_RESTING = 1;
constexpr int32_t MAZE_OS_SPENT = 2;
constexpr int32_t MAZE_OS_GLOWING = 3;
constexpr int32_t MAZE_OS_LANDING = 4;  // 4 to 6: a landing trap door's own run
constexpr int32_t MAZE_OS_CLOSING = 5;
constexpr int32_t MAZE_OS_GONE = 6;

// Corridor orientations of the object record.
constexpr int32_t MAZE_CORRIDOR_NONE = 1;
constexpr int32_t MAZE_CORRIDOR_VERTICAL = 3;
constexpr int32_t MAZE_CORRIDOR_HORIZONTAL = 4;

// --- Killer Plant states ---
constexpr int32_t MAZE_KPS_REST = 0;
constexpr int32_t MAZE_KPS_EATING = 4;
constexpr int32_t MAZE_KPS_CHOPPED = 7;

// --- Path-finding points: below 1000 a cell index x + y * width ---
constexpr int32_t MAZE_FP_PLAYER1 = 1000;  // + player
constexpr int32_t MAZE_FP_ANY_PLAYER = 1002;
constexpr int32_t MAZE_FP_LEFT_GATE = 1003;
constexpr int32_t MAZE_FP_RIGHT_GATE = 1004;
constexpr int32_t MAZE_FP_SOLUTION_PATH = 1005;

// --- The stored record: 43,656 bytes, little-endian, field by field ---
constexpr std::size_t GORLAN_OBJECT_BYTES = 76;
constexpr std::size_t GORLAN_CELL_BYTES = 92;
constexpr std::size_t GORLAN_MONSTER_BYTES = 184;
constexpr std::size_t GORLAN_PLAYER_BYTES = 3600;
constexpr std::size_t GORLAN_PLAYER_UNUSED_BYTES = 2880;
constexpr std::size_t GORLAN_RECORD_BYTES = 43656;

struct GorlanPoint {
  int32_t x = -1;
  int32_t y = -1;
  bool operator==(const GorlanPoint&) const = default;
};

// An object's animation block (object bytes 44 to 75).
struct GorlanAnimation {
  int32_t firstCel = 0;
  int32_t lastCel = 0;
  int32_t bounce = 0;  // forward to the last cel, then back to the first
  int32_t reserved = 0;
  int32_t currentCel = -1;  // -1 = not animating
  int32_t updatesToNextCel = 0;
  int32_t step = 1;
  int32_t targetPlayer = -1;
};

// The object slot of a cell (76 bytes at cell offset 16); a fresh slot is a cleared one.
struct GorlanObject {
  int32_t item = 0;
  int32_t cycleCounter = 0;  // half-cycles left; corridors count down from 50000 or 100000
  int32_t updatesLeft = 0;   // in the current phase, in object updates (one every 5 ticks)
  int32_t phaseLength = 0;
  int32_t state = 0;  // MAZE_OS_*; corridors 0 dangerous, 1 safe
  uint8_t displayFlag = 0;
  uint8_t padding21[3] = {};
  int32_t corridorLength = 0;
  int32_t orientation = MAZE_CORRIDOR_NONE;
  int32_t pattern = 0;
  int32_t corridorIndex = 0;
  uint8_t water = 0;
  uint8_t dark = 0;
  uint8_t web = 0;
  uint8_t padding43 = 0;
  GorlanAnimation animation;
};

struct GorlanCell {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t topWall = MAZE_WT_INNER;
  uint8_t leftWall = MAZE_WT_INNER;
  uint8_t floorStyle = 0;    // Haunted Vessik 0 to 2
  uint8_t floorPattern = 0;  // Haunted Vessik 1 to 3, 0 none
  uint8_t rotatingWall = 0;
  uint8_t isGate = 0;
  uint8_t padding14[2] = {};
  GorlanObject object;
};

// A monster's animation segment; currentCel -1 means none runs.
struct GorlanHabit {
  int32_t firstCel = -1;
  int32_t lastCel = -1;
  int32_t currentCel = -1;
  uint8_t repeatFlag = 0;
  uint8_t attackFlag = 0;
  uint8_t padding[2] = {};
};

// The bytes and words the monster behaviour alone gives a meaning to.
constexpr int32_t MAZE_MONSTER_BEHAVIOUR_FLAGS = 3;   // bytes 48, 84 and 156
constexpr int32_t MAZE_MONSTER_BEHAVIOUR_POINTS = 2;  // at 88 and 96

struct GorlanMonster {
  int32_t type = 0;  // a monster item code, 0 none
  int32_t waitTicks = 0;
  int32_t moveTicks = 0;
  int32_t direction = 0;
  int32_t walkCycle = 0;  // 0 to 11
  int32_t stepCount = 0;
  int32_t stepsWithoutChase = 0;
  GorlanPoint trackPoint;
  int32_t chasePlayer = -1;
  GorlanPoint lurePoint;
  uint8_t behaviourFlag48 = 0;
  uint8_t reoriented = 0;
  uint8_t pausedAtJunction = 0;
  uint8_t padding51 = 0;
  int32_t followStepsLeft = 0;
  int32_t cooldownTicks = 0;
  int32_t charmTicks = 0;
  int32_t charmedBy = -1;
  GorlanPoint position;  // pixels
  GorlanPoint treasureCell;
  uint8_t behaviourFlag84 = 0;
  uint8_t padding85[3] = {};
  GorlanPoint behaviourPoints[MAZE_MONSTER_BEHAVIOUR_POINTS];
  int32_t facing = 0;  // picture facing 1 to 4
  int32_t lastWebTick = 0;
  int32_t webCount = 0;
  int32_t sightExtent[4] = {};  // up, left, down, right
  int32_t plantState = 0;
  int32_t plantStateTicks = 0;
  int32_t attackPlayer = -1;
  int32_t attacksOn[MAZE_MAX_PLAYERS] = {};
  int32_t mode = 0;
  uint8_t behaviourFlag156 = 0;
  uint8_t padding157[3] = {};
  int32_t behaviourWord160 = 0;
  int32_t hydraCel = 0;
  GorlanHabit habit;
};

struct GorlanHintSquare {
  int32_t x = -1;
  int32_t y = -1;
  int32_t value = 0;
  bool operator==(const GorlanHintSquare&) const = default;
};

struct GorlanPlayer {
  int32_t score = 0;
  int32_t roundStartScore = 0;
  int32_t exitBonus = 0;
  int32_t motion = 0;  // the direction of the move in progress, 0 standing
  int32_t direction = 0;
  int32_t walkCel = 0;
  uint8_t moving = 0;
  uint8_t finished = 0;
  uint8_t padding26[2] = {};
  int32_t displayWord = 0;
  int32_t speed = MAZE_SPEED_NORMAL;
  int32_t speedTicks = 0;
  int32_t power = MAZE_POWER_NONE;
  int32_t powerTicks = 0;
  int32_t koTicks = 0;
  uint8_t koShown = 0;
  uint8_t padding53[3] = {};
  int32_t safeTicks = 0;
  uint8_t walkOnWater = 0;
  uint8_t fellThroughTrapDoor = 0;
  uint8_t creatureMadAtYou = 0;
  uint8_t padding63 = 0;
  int32_t shields = 0;
  int32_t weapons = 0;
  GorlanPoint projectile;  // pixels
  int32_t projectileDirection = 0;
  int32_t projectileSteps = 0;
  GorlanPoint position;  // pixels
  GorlanPoint lastCell;
  uint8_t unused[GORLAN_PLAYER_UNUSED_BYTES] = {};  // kept as read
  int32_t oracleTicks = 0;
  GorlanHintSquare hintPath[MAZE_MAX_HINTPATH_SQUARES];
  int32_t indicators[MAZE_MAX_INDICATORS] = {};
};

struct GorlanRecord {
  uint8_t betweenGames = 1;
  uint8_t padding1[3] = {};
  int32_t mazeCount = 0;
  int32_t round = 0;
  uint8_t paused = 0;
  uint8_t solutionShown = 0;
  uint8_t playersMet = 0;
  uint8_t padding15 = 0;
  GorlanCell cells[MAZE_MAX_GRID_HEIGHT][MAZE_MAX_GRID_WIDTH];
  GorlanPoint solutionPath[MAZE_MAX_CELLS];
  int32_t pathDepth = 0;
  int32_t tickCount = 0;
  int32_t roundTime = 0;
  int32_t roundBonus = 0;
  int32_t roundGoals[MAZE_NUM_ROUNDS] = {};   // rounds 1 to 3
  int32_t roundLevels[MAZE_NUM_ROUNDS] = {};  // rounds 1 to 3
  int32_t animatingObjectCount = 0;
  int32_t darkMazesLeft = 0;
  int32_t teleportUser = -1;
  int32_t doctorDropsLeft = 0;
  int32_t lastPickupTick = 0;
  int32_t stage = MAZE_GS_PREGAME;
  int32_t firstFinisher = -1;
  int32_t wallsSmashed = 0;
  GorlanMonster monsters[MAZE_MAX_MONSTERS_IN_ROUND];
  GorlanPlayer players[MAZE_MAX_PLAYERS];
};

// --- Constant tables (their rows as stored) ---
struct GorlanItemRecord {
  int32_t code = 0;
  char name[48] = {};
  int32_t count = 0;
  int32_t points = 0;
  int32_t sound = 0;
  int32_t minLevel = 0;
  int32_t indicator =
      0;             // 0 none, 1 speed, 2 power, 3 shield, 4 weapon, 5 Neptune, 6 Aphrodite, 7 harm
  uint8_t self = 0;  // acts on the taker; placed in one-player games
  uint8_t display = 0;
  uint8_t placeable = 0;
  uint8_t rearms = 0;
};

struct GorlanMonsterAttributes {
  int32_t type = 0;
  int32_t theme = 0;
  int32_t movePeriod = 0;
  int32_t step = 0;
  int32_t followSteps = 0;
  int32_t sightRange = 0;
  int32_t hearingRange = 0;
  uint8_t hearsThroughWalls = 0;
  uint8_t smashesWalls = 0;
  uint8_t teleports = 0;
  uint8_t padding31 = 0;
  int32_t teleportWait = 0;
  uint8_t hunts = 0;
  uint8_t padding37[3] = {};
  int32_t treasureRange = 0;
  int32_t lookAroundTime = 0;
  int32_t junctionPause = 0;
  int32_t koTime = 0;
  int32_t playerKOTime = 0;
  int32_t points = 0;
};

struct GorlanCelRange {
  int32_t firstCel = 0;
  int32_t lastCel = 0;
  int32_t bounce = 0;
};

// One object view's animations: code, two words the display reads, idle A, idle B, resting and
// trigger (the glow when the object is taken or set off).
struct GorlanObjectAnimation {
  int32_t code = 0;
  int32_t displayWords[2] = {};
  GorlanCelRange idleA;
  GorlanCelRange idleB;
  GorlanCelRange resting;
  GorlanCelRange trigger;
};

// The walls and cells around one grid corner: all that its wall and floor cels depend on, so
// that every configuration can be listed. Corner (x, y) is the top-left corner of cell (x, y); the
// corners at x = width and y = height close the right and bottom borders.
struct GorlanCorner {
  int32_t gameType = MAZE_GT_SIMPLE;
  int32_t theme = MAZE_MT_GREEK;  // Greek for Gorlan, whose pictures have no theme
  bool twoPlayers = false;
  bool rightBorder = false;   // x = width
  bool bottomBorder = false;  // y = height
  bool firstColumn = false;   // x = 0
  bool firstRow = false;      // y = 0
  // Whether the exits of the left (column 0) and the right gate are open.
  bool leftExitOpen = false;
  bool rightExitOpen = false;
  // The cell of a corner inside the grid: the stored types of its four walls (those below and to
  // the right are its neighbours' bytes; the grid's edge reads as a border wall) and its gate flag.
  int32_t top = 0, left = 0, bottom = 0, right = 0;
  bool isGate = false;
  // The top wall of the cell to the left and the left wall of the cell above; -1 without that
  // cell.
  int32_t leftCellTop = -1;
  int32_t aboveCellLeft = -1;
  // A border corner's cell inside the grid (left of a right-border corner, above a bottom-border
  // one, up-left of the last corner): its gate flag, its top wall and its floor style.
  bool borderCellGate = false;
  int32_t borderCellTop = 0;
  int32_t borderFloorStyle = 0;
};

class GorlanState {
 public:
  explicit GorlanState(GorlanHost& host);
  virtual ~GorlanState() = default;
  GorlanState(const GorlanState&) = delete;
  GorlanState& operator=(const GorlanState&) = delete;

  GorlanHost& Host() { return host_; }
  const GorlanRecord& Record() const { return record_; }
  GorlanRecord& Record() { return record_; }

  // --- The stored record ---
  // The 43,656 bytes of a saved game, field by field, padding and unused bytes as they are.
  std::vector<uint8_t> SaveRecord() const;
  // Refuses (false, state unchanged) a record of another size or with a field out of its range.
  bool RestoreRecord(const uint8_t* data, std::size_t size);

  // --- Plain accessors: the game, the settings words, the round ---
  int32_t GetNumPlayersInGame() const;
  int32_t GetGameRoom() const;
  int32_t GetGameType() const;
  int32_t GetSkillLevel() const;
  void SetSkillLevel(int32_t skillLevel);
  int32_t GetMazeTheme() const;
  void SetMazeTheme(int32_t mazeTheme);
  int32_t GetPieceColor(int32_t p) const;
  void SetPieceColor(int32_t p, int32_t color);
  int32_t GetPieceGender(int32_t p) const;
  void SetPieceGender(int32_t p, int32_t gender);
  bool IsBetweenGames() const { return record_.betweenGames != 0; }
  void SetBetweenGames(bool on) { record_.betweenGames = on ? 1 : 0; }
  int32_t GetMazeCount() const { return record_.mazeCount; }
  void SetMazeCount(int32_t count) { record_.mazeCount = count; }
  int32_t GetRound() const { return record_.round; }
  void SetRound(int32_t round) { record_.round = round; }
  bool IsPaused() const { return record_.paused != 0; }
  void SetPaused(bool on) { record_.paused = on ? 1 : 0; }
  bool IsSolutionShown() const { return record_.solutionShown != 0; }
  void SetSolutionShown(bool on) { record_.solutionShown = on ? 1 : 0; }
  bool HavePlayersMet() const { return record_.playersMet != 0; }
  void SetPlayersMet(bool on) { record_.playersMet = on ? 1 : 0; }
  int32_t GetFirstFinisher() const { return record_.firstFinisher; }
  void SetFirstFinisher(int32_t p);
  int32_t GetWallsSmashed() const { return record_.wallsSmashed; }
  void SetWallsSmashed(int32_t count) { record_.wallsSmashed = count; }
  int32_t GetStage() const { return record_.stage; }
  void SetStage(int32_t stage);
  int32_t GetTickCount() const { return record_.tickCount; }
  void SetTickCount(int32_t ticks) { record_.tickCount = ticks; }
  int32_t GetRoundTime() const { return record_.roundTime; }
  void SetRoundTime(int32_t ticks) { record_.roundTime = ticks; }
  int32_t GetPathDepth() const { return record_.pathDepth; }
  void SetPathDepth(int32_t depth) { record_.pathDepth = depth; }
  GorlanPoint GetSolutionPathCell(int32_t step) const;
  int32_t GetRoundBonus() const { return record_.roundBonus; }
  void SetRoundBonus(int32_t bonus) { record_.roundBonus = bonus; }
  // Round 0 reads 0 and writes the round bonus.
  int32_t GetRoundGoal(int32_t round) const;
  void SetRoundGoal(int32_t round, int32_t goal);
  int32_t GetDarkMazesLeft() const { return record_.darkMazesLeft; }
  void SetDarkMazesLeft(int32_t count) { record_.darkMazesLeft = count; }

  // --- Plain accessors: players (p in 0..1) ---
  int32_t GetPlayerScore(int32_t p) const;
  void SetPlayerScore(int32_t p, int32_t score);  // a negative score stores 0
  int32_t GetPlayerRoundStartScore(int32_t p) const;
  void SetPlayerRoundStartScore(int32_t p, int32_t score);  // likewise
  int32_t GetPlayerExitBonus(int32_t p) const;
  void SetPlayerExitBonus(int32_t p, int32_t bonus);
  GorlanPoint GetPlayerPosition(int32_t p) const;
  void SetPlayerPosition(int32_t p, GorlanPoint position);
  GorlanPoint GetPlayerLastCell(int32_t p) const;
  void SetPlayerLastCell(int32_t p, GorlanPoint cell);  // nothing on a fire corridor
  int32_t GetPlayerMotion(int32_t p) const;
  int32_t GetPlayerDirection(int32_t p) const;
  void SetPlayerDirection(int32_t p, int32_t direction);
  // The walking picture (2 below 3, else 1); the setter wraps by theme.
  int32_t GetPlayerWalkCel(int32_t p) const;
  void SetPlayerWalkCel(int32_t p, int32_t cel);
  bool IsPlayerMoving(int32_t p) const;
  void SetPlayerMoving(int32_t p, bool on);
  bool HasPlayerFinished(int32_t p) const;
  void SetPlayerFinished(int32_t p, bool on);
  int32_t GetPlayerDisplayWord(int32_t p) const;
  void SetPlayerDisplayWord(int32_t p, int32_t word);
  int32_t GetPlayerSpeed(int32_t p) const;
  void SetPlayerSpeed(int32_t p, int32_t speed);
  int32_t GetPlayerSpeedTicks(int32_t p) const;
  void SetPlayerSpeedTicks(int32_t p, int32_t ticks);
  int32_t GetPlayerPower(int32_t p) const;
  void SetPlayerPower(int32_t p, int32_t power);
  int32_t GetPlayerPowerTicks(int32_t p) const;
  void SetPlayerPowerTicks(int32_t p, int32_t ticks);
  int32_t GetPlayerKOTicks(int32_t p) const;
  void SetPlayerKOTicks(int32_t p, int32_t ticks, bool show);  // shown = show and ticks > 0
  bool IsPlayerKOShown(int32_t p) const;
  void SetPlayerKOShown(int32_t p, bool on);
  int32_t GetPlayerSafeTicks(int32_t p) const;
  void SetPlayerSafeTicks(int32_t p, int32_t ticks);
  // A knock-out: the player lies stunned for the ticks and, once up again, no monster or player
  // can hurt her for kRecoveredSafeTicks more, so that she can walk away from whoever felled her.
  void KnockOutPlayerFor(int32_t p, int32_t ticks);
  static constexpr int32_t kRecoveredSafeTicks = 180;
  bool GetPlayerWalkOnWater(int32_t p) const;
  void SetPlayerWalkOnWater(int32_t p, bool on);
  bool GetPlayerFellThroughTrapDoor(int32_t p) const;
  void SetPlayerFellThroughTrapDoor(int32_t p, bool on);
  bool GetPlayerIsCreatureMadAtYou(int32_t p) const;
  void SetPlayerIsCreatureMadAtYou(int32_t p, bool on);
  int32_t GetPlayerShields(int32_t p) const;
  void SetPlayerShields(int32_t p, int32_t shields);
  int32_t GetPlayerWeapons(int32_t p) const;
  void SetPlayerWeapons(int32_t p, int32_t weapons);
  GorlanPoint GetPlayerProjectile(int32_t p) const;
  void SetPlayerProjectile(int32_t p, GorlanPoint position);
  int32_t GetPlayerProjectileDirection(int32_t p) const;
  void SetPlayerProjectileDirection(int32_t p, int32_t direction);
  int32_t GetPlayerProjectileSteps(int32_t p) const;
  void SetPlayerProjectileSteps(int32_t p, int32_t steps);
  int32_t GetPlayerOracleTicks(int32_t p) const;
  void SetPlayerOracleTicks(int32_t p, int32_t ticks);
  int32_t GetPlayerIndicator(int32_t p, int32_t ind) const;
  void SetPlayerIndicator(int32_t p, int32_t ind, int32_t kind);

  // --- Plain accessors: monsters (which in 0..1) ---
  int32_t GetMonsterType(int32_t which) const;
  void SetMonsterType(int32_t which, int32_t type);
  int32_t GetMonsterDirection(int32_t which) const;
  void SetMonsterDirection(int32_t which, int32_t direction);
  // The walking picture: the counter itself for the Creature, else 1 below 6 and 2 from 6.
  int32_t GetMonsterWalkCel(int32_t which) const;
  void SetMonsterWalkCycle(int32_t which, int32_t cycle);  // 12 and above store 0
  GorlanPoint GetMonsterPosition(int32_t which) const;
  GorlanPoint GetMonsterTrackPoint(int32_t which) const;
  void SetMonsterTrackPoint(int32_t which, GorlanPoint cell);
  int32_t GetMonsterChasePlayer(int32_t which) const;
  void SetMonsterChasePlayer(int32_t which, int32_t p);
  GorlanPoint GetMonsterLurePoint(int32_t which) const;
  void SetMonsterLurePoint(int32_t which, GorlanPoint cell);
  bool HasMonsterLurePoint(int32_t which) const;
  int32_t GetMonsterCharmTicks(int32_t which) const;
  void SetMonsterCharmTicks(int32_t which, int32_t ticks);
  int32_t GetMonsterCharmedBy(int32_t which) const;
  void SetMonsterCharmedBy(int32_t which, int32_t p);
  GorlanPoint GetMonsterTreasureCell(int32_t which) const;
  void SetMonsterTreasureCell(int32_t which, GorlanPoint cell);
  int32_t GetMonsterFacing(int32_t which) const;
  void SetMonsterFacing(int32_t which, int32_t facing);
  int32_t GetMonsterLastWebTick(int32_t which) const;
  void SetMonsterLastWebTick(int32_t which, int32_t tick);
  int32_t GetMonsterWebCount(int32_t which) const;
  void SetMonsterWebCount(int32_t which, int32_t count);  // a negative count stores 0
  int32_t GetMonsterAttackPlayer(int32_t which) const;
  void SetMonsterAttackPlayer(int32_t which, int32_t p);
  int32_t GetMonsterAttacksOn(int32_t which, int32_t p) const;
  void SetMonsterAttacksOn(int32_t which, int32_t p, int32_t count);
  int32_t GetMonsterMode(int32_t which) const;
  void SetMonsterMode(int32_t which, int32_t mode);
  int32_t GetMonsterSightExtent(int32_t which, int32_t dir) const;
  int32_t GetMonsterPlantState(int32_t which) const;
  void SetMonsterPlantState(int32_t which, int32_t state);
  int32_t GetMonsterPlantStateTicks(int32_t which) const;
  void SetMonsterPlantStateTicks(int32_t which, int32_t ticks);
  int32_t GetMonsterHydraCel(int32_t which) const;
  void SetMonsterHydraCel(int32_t which, int32_t cel);
  int32_t GetMonsterWaitTicks(int32_t which) const;
  void SetMonsterWaitTicks(int32_t which, int32_t ticks);
  int32_t GetMonsterMoveTicks(int32_t which) const;
  void SetMonsterMoveTicks(int32_t which, int32_t ticks);
  int32_t GetMonsterCooldownTicks(int32_t which) const;
  void SetMonsterCooldownTicks(int32_t which, int32_t ticks);
  bool IsMonsterReoriented(int32_t which) const;
  void SetMonsterReoriented(int32_t which, bool on);
  // Copies the habit out; whether one runs (its current cel >= 0).
  bool GetMonsterCurrentHabit(int32_t which, GorlanHabit& habit) const;
  void SetMonsterCurrentHabit(int32_t which, const GorlanHabit& habit);
  int32_t GetMonsterStepCount(int32_t which) const;
  void SetMonsterStepCount(int32_t which, int32_t steps);
  int32_t GetMonsterStepsWithoutChase(int32_t which) const;
  void SetMonsterStepsWithoutChase(int32_t which, int32_t steps);
  bool IsMonsterPausedAtJunction(int32_t which) const;
  void SetMonsterPausedAtJunction(int32_t which, bool on);
  int32_t GetMonsterFollowStepsLeft(int32_t which) const;
  void SetMonsterFollowStepsLeft(int32_t which, int32_t steps);
  // The monster behaviour's own flags (0..2: bytes 48, 84, 156), points (0..1) and word.
  bool GetMonsterBehaviourFlag(int32_t which, int32_t slot) const;
  void SetMonsterBehaviourFlag(int32_t which, int32_t slot, bool on);
  GorlanPoint GetMonsterBehaviourPoint(int32_t which, int32_t slot) const;
  void SetMonsterBehaviourPoint(int32_t which, int32_t slot, GorlanPoint point);
  int32_t GetMonsterBehaviourWord(int32_t which) const;
  void SetMonsterBehaviourWord(int32_t which, int32_t word);

  // --- New games, rounds and the goal time ---
  void NewGame();       // the room's creation and a change of the game settings
  void NewMaze();       // a restarted game
  void StartRound();    // each round's (or Gorlan's one maze's) start
  void NewRoundMaze();  // the countdown of a round starts: its maze and goal
  bool IsGameOver() const;
  bool IsRoundRunning() const;
  bool IsSoloGorlanRunning(bool anyStage) const;
  int32_t GetRoundBaseBonus() const;
  int32_t GetWinner() const;
  std::string GetLeaderName();
  void PlayerFinished(int32_t p);
  // The end of a monster's charm and chase, for a player who finished.
  void ReleaseMonster(int32_t which);
  int32_t CheckRoundTime();     // 1 past the respite, 2 with the exit open, else 0
  int32_t GetGoalTime() const;  // ticks, a whole number of seconds
  int32_t GetGoalTimeSeconds() const;

  // --- Maze grid and maze generation ---
  int32_t GetMazeGridWidth() const;
  int32_t GetMazeGridHeight() const;
  void ResetGrid(bool keepGates);
  void LinkCells(GorlanCell* a, GorlanCell* b);
  void SetWallOpen(GorlanCell* cell, int32_t dir, bool opened);
  void SetWallClosed(GorlanCell* cell, int32_t dir);
  bool IsInnerWall(const GorlanCell* cell, int32_t side) const;
  void MazeGenerate(bool keepGates);

  // --- Placement of gates, players, floor, items, objects, monsters, darkness, rotating walls ---
  // Dead ends (three walls, no item) as cell indexes, up to `max`; those two cells from every edge
  // also go to the inner list.
  int32_t CollectDeadEnds(int32_t* list, int32_t max, int32_t* inner, int32_t* innerCount) const;
  bool IsCellCrowded(int32_t x, int32_t y, int32_t depth, int32_t from) const;
  void PlaceGates();
  void PlacePlayersAtStart();
  void LayHauntedFloor();
  void ScatterItems();
  void PlaceObjects();
  int32_t ChooseMonsters(int32_t* monsters);  // the round's monster codes; their count
  bool PlaceHydra(int32_t x, int32_t y);
  void PlaceKillerPlant(int32_t which, int32_t x, int32_t y);
  bool ShouldDarkenMaze(int32_t darknessType) const;
  void DarkenMaze(int32_t darknessType);
  bool IsCellDark(int32_t x, int32_t y) const;
  bool IsCellLit(int32_t x, int32_t y) const;
  int32_t GetDarkOverlayView(int32_t x, int32_t y) const;
  void AddRotatingWalls(bool checkOracle);

  // --- Board coordinates and the pictures of cells, walls, pieces and items ---
  int32_t GetCellSize() const;
  int32_t GetGridLeft() const;
  int32_t GetGridTop() const;
  GorlanPoint ScreenToCell(int32_t px, int32_t py) const;
  int32_t GetBackgroundView() const;
  int32_t GetBoardView() const;
  int32_t GetBoardUnderlayView() const;
  int32_t GetObjectDefaultView() const;
  int32_t GetItemViewBase() const;
  // The configuration of grid corner (x, y), 0 <= x <= width, 0 <= y <= height.
  GorlanCorner GetCorner(int32_t x, int32_t y) const;
  // The cels of a corner configuration: pure, so every configuration can be listed.
  static int32_t ChooseWallCel(const GorlanCorner& corner);
  static int32_t ChooseFloorCel(const GorlanCorner& corner);
  int32_t GetWallView(int32_t x, int32_t y) const;
  int32_t GetWallCel(int32_t x, int32_t y) const;
  int32_t GetFloorView(int32_t x, int32_t y) const;
  int32_t GetFloorCel(int32_t x, int32_t y) const;
  int32_t GetExitDoorView() const;
  int32_t GetExitDoorCel(int32_t x, int32_t y) const;
  int32_t GetPieceViewBase(int32_t p) const;
  int32_t GetPieceView(int32_t p) const;
  // The player's colour mark beside an exit (and, in Gorlan, by the name).
  int32_t GetExitMarkerView(int32_t p) const;
  int32_t GetPieceCel(int32_t p);  // a walking piece's step advances
  int32_t GetItemView(int32_t code) const;
  int32_t GetMonsterView(int32_t which) const;
  int32_t GetIndicatorView(int32_t kind) const;
  int32_t GetRoundSoundNumber() const;

  // --- Player queries, the Oracle's hint path and timing values ---
  static int32_t GetOppositeDirection(int32_t dir);
  static int32_t GetDirectionTowards(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static const char* GetDirectionName(int32_t dir);
  static const char* GetNoticeName(int32_t how);
  static void MakeFeatureRect(Rect& rect, int32_t featureWidth, int32_t featureHeight, int32_t x,
                              int32_t y);
  GorlanCell* GetPlayerCell(int32_t p);
  const GorlanCell* GetPlayerCell(int32_t p) const;
  GorlanPoint GetPlayerCellCoords(int32_t p) const;
  GorlanPoint GetPlayerDrawPosition(int32_t p) const;
  bool IsPlayerAtAnchor(int32_t p) const;
  bool IsPlayerFlying(int32_t p) const;
  bool IsPlayerGhost(int32_t p) const;
  bool IsPlayerVampire(int32_t p) const;
  void SetPlayerMotion(int32_t p, int32_t motion, bool quiet);
  bool CanPlayerBeHurt(int32_t p, int32_t which) const;  // which -1: no monster
  int32_t GetPlayerEffectiveSpeed(int32_t p) const;
  void StartOracle(int32_t p, bool stop);
  void ClearHintPath(int32_t p);
  int32_t GetHintPathLength(int32_t p) const;
  GorlanHintSquare GetHintPathSquare(int32_t p, int32_t i) const;
  bool SetHintPathSquare(int32_t p, int32_t i, int32_t x, int32_t y, int32_t value, bool unique);
  int32_t GetObjectTiming(int32_t kind) const;  // in object updates

  // --- Monster records, attributes, habits and the Killer Plant ---
  static bool GetMonsterAttributes(int32_t type, GorlanMonsterAttributes& attributes);
  static bool IsMonster(int32_t type);
  int32_t GetMonsterMovePeriod(int32_t type) const;
  static int32_t GetMonsterStep(int32_t type);
  static int32_t GetMonsterFollowSteps(int32_t type);
  static int32_t GetMonsterSightRange(int32_t type);
  static int32_t GetMonsterHearingRange(int32_t type);
  static bool CanMonsterHearThroughWalls(int32_t type);
  static bool CanMonsterSmashWalls(int32_t type);
  static bool CanMonsterTeleport(int32_t type);
  static int32_t GetMonsterTeleportWait(int32_t type);
  static bool DoesMonsterHunt(int32_t type);
  static int32_t GetMonsterTreasureRange(int32_t type);
  static int32_t GetMonsterLookAroundTime(int32_t type);
  static int32_t GetMonsterJunctionPause(int32_t type);
  static int32_t GetMonsterKOTime(int32_t type);
  static int32_t GetPlayerKOTimeForMonster(int32_t type);
  static int32_t GetMonsterPoints(int32_t type);
  void ResetMonster(int32_t which);
  void RemoveLastMonster(int32_t type);
  void RemoveFleece();
  int32_t GetNumMonstersInRound() const;
  int32_t GetMonsterIndexOfType(int32_t type) const;
  bool HasGreekHydra() const;
  void SetMonsterPosition(int32_t which, GorlanPoint position);  // aligned first
  // The point kept to the monster's lines through the grid; false when it had to be moved onto
  // them.
  bool AlignMonsterPosition(int32_t which, GorlanPoint& position);
  GorlanPoint GetMonsterCell(int32_t which) const;
  GorlanPoint GetMonsterFacingPoint(int32_t which) const;
  GorlanPoint GetMonsterDrawPosition(int32_t which) const;
  int32_t GetMonsterOffsetInCell(int32_t which, int32_t dir) const;
  GorlanPoint GetHydraHeadCell(int32_t which) const;
  void TurnMonsterRandomly(int32_t which);
  int32_t ChooseTrackTarget(int32_t which);
  bool IsMonsterTracking(int32_t which) const;
  GorlanPoint PickSpotNearTrackPoint(int32_t which);
  bool GetPlayersNearMonster(int32_t which, int32_t players[MAZE_MAX_PLAYERS]) const;
  bool IsCellNearPlayers(int32_t x, int32_t y) const;
  int32_t ChooseDirectionTowardPlayer(int32_t which, const int32_t players[MAZE_MAX_PLAYERS]);
  void ResetMonsterSight(int32_t which);
  void SetMonsterSightExtent(int32_t which, int32_t dir, int32_t extent);
  GorlanPoint GetMonsterSightEnd(int32_t which, int32_t dir) const;
  void ChooseMonsterHabit(int32_t which, GorlanHabit& habit);
  bool AdvanceHabit(int32_t which);
  int32_t GetMonsterCel(int32_t which);  // a walking monster's counter advances
  static int32_t GetPlantStateDuration(int32_t state);
  bool IsKillerPlantEating(int32_t which) const;
  int32_t GetKillerPlantCel(int32_t which) const;
  int32_t GetPlantFacingForFood(int32_t which) const;
  GorlanPoint FindPlantFood() const;
  void PutPlantFood(int32_t x, int32_t y);
  int32_t GetPlantFoodDirection(int32_t which) const;
  void PlacePlantFood(int32_t which);
  int32_t GetPlantFoodCel(const GorlanObject& object) const;

  // --- Items and objects ---
  bool GetItemRecord(int32_t code, GorlanItemRecord& record) const;
  int32_t GetItemPlacementCount(int32_t code, int32_t level) const;
  bool IsItemForOpponent(int32_t code) const;
  bool GetItemDisplayFlag(int32_t code) const;
  bool IsItemPlaceable(int32_t code) const;
  bool DoesItemRearm(int32_t code) const;
  int32_t GetItemIndicator(int32_t code) const;
  std::string GetItemName(int32_t code) const;
  int32_t GetItemTypeByName(const char* text) const;  // -1 for no item of that name
  static bool IsBonusObject(int32_t code);
  int32_t GetItemsToPlace(int32_t* codes, int32_t level);
  bool GetObjectAnimation(int32_t code, GorlanObjectAnimation& animation) const;
  int32_t GetMazeGridCellItem(int32_t x, int32_t y) const;
  void SetMazeGridCellItem(int32_t x, int32_t y, int32_t code);
  bool GetMazeGridCellObject(int32_t x, int32_t y, GorlanObject& object) const;
  void SetMazeGridCellObject(int32_t x, int32_t y, const GorlanObject& object);
  static void ClearObject(GorlanObject& object);
  void ClearCellObject(int32_t x, int32_t y);
  int32_t GetObjectState(int32_t x, int32_t y) const;
  void SetObjectState(int32_t x, int32_t y, int32_t state);
  bool GetCellDisplayFlag(int32_t x, int32_t y) const;
  void SetCellDisplayFlag(int32_t x, int32_t y, bool on);
  int32_t CountItemsOfType(int32_t code) const;
  GorlanPoint FindItemOfType(int32_t code) const;
  bool HasOracle() const;
  bool IsRearmingObject(int32_t x, int32_t y) const;
  static int32_t GetPowerForItem(int32_t code);
  int32_t GetPowerDuration(int32_t code) const;
  static int32_t GetSpeedEffectForItem(int32_t code);
  static int32_t GetSpeedEffectDuration(int32_t code, bool afterStop);
  void UpdatePlayerTimers();
  bool StartObjectAnimation(GorlanObject& object, bool taken, int32_t targetPlayer);
  void ResetObjectAnimation(GorlanAnimation& animation, bool wasAnimating);
  int32_t GetAnimatingObjectCount() const { return record_.animatingObjectCount; }
  void SetAnimatingObjectCount(int32_t count);  // a negative count stores 0

  // --- Maze queries and path finding ---
  // The cell at (x, y) moved one step in dir (0 the cell itself); null outside the grid.
  GorlanCell* GetCell(int32_t x, int32_t y, int32_t dir = MAZE_DIR_UNMOVING);
  const GorlanCell* GetCell(int32_t x, int32_t y, int32_t dir = MAZE_DIR_UNMOVING) const;
  GorlanPoint GetNeighbourPoint(int32_t x, int32_t y, int32_t dir) const;
  int32_t GetNeighbourX(int32_t x, int32_t y, int32_t dir) const;
  int32_t GetNeighbourY(int32_t x, int32_t y, int32_t dir) const;
  bool IsWallTypePassable(int32_t type, bool solidOnly, bool second) const;
  bool IsThereWallInDirection(const GorlanCell* cell, int32_t dir, bool solidOnly,
                              bool second) const;
  int32_t CountBlockingWalls(const GorlanCell* cell) const;
  int32_t GetWallType(const GorlanCell* cell, int32_t side) const;
  bool IsWallOpened(const GorlanCell* cell, int32_t dir) const;
  bool HasCornerPost(const GorlanCell* cell) const;
  bool CanPlayerCrossWall(int32_t p, const GorlanCell* cell, int32_t dir) const;
  bool IsCellWater(const GorlanCell* cell) const;
  void SetCellWater(GorlanCell* cell, bool on);
  void SetCellWater(int32_t x, int32_t y, bool on);
  bool GetCellWeb(int32_t x, int32_t y) const;
  void SetCellWeb(int32_t x, int32_t y, bool on);
  int32_t GetFloorStyle(int32_t x, int32_t y) const;
  void SetFloorStyle(int32_t x, int32_t y, int32_t style);
  int32_t GetFloorPattern(int32_t x, int32_t y) const;
  void SetFloorPattern(int32_t x, int32_t y, int32_t pattern);
  bool IsRotatingWall(int32_t x, int32_t y) const;
  void SetRotatingWall(int32_t x, int32_t y, bool on);
  bool IsGate(const GorlanCell* cell) const;
  bool IsGateAt(int32_t x, int32_t y) const;
  const GorlanCell* FindGateInColumn(int32_t column) const;
  const GorlanCell* GetPlayerStartGate(int32_t p) const;
  const GorlanCell* GetPlayerExitGate(int32_t p) const;
  bool IsExitOpen() const;
  bool AreItemsLeft() const;
  // The Items (the stars a Vessik round asks for) still to be taken while the round runs.
  int32_t CountItemsLeft() const;
  bool IsExitOpenForSide(int32_t side) const;
  GorlanPoint CellToScreenCorner(int32_t x, int32_t y) const;
  GorlanPoint CellToScreen(int32_t x, int32_t y) const;  // a piece's anchor point in the cell
  GorlanPoint GetMonsterScreenPoint(int32_t type, int32_t x, int32_t y) const;
  int32_t GetDarkCellLight(int32_t x, int32_t y) const;
  // The cells from start to end, both included, at most maxLength; 0 when none is needed or the
  // end cannot be reached, -1 for any player when no player can be a target.
  int32_t FindPathInMaze(GorlanPoint* path, int32_t maxLength, int32_t startPoint, int32_t endPoint,
                         int32_t* junctions);
  int32_t FindSolutionPath(int32_t* junctions);
  int32_t GetSolutionPathLength() const;
  bool IsOnSolutionPath(const GorlanCell* cell) const;
  bool IsGoalCell(const GorlanCell* cell, int32_t endPoint) const;

  // --- Maze hazards ---
  int32_t FindCorridorStarts(const GorlanObject& corridor, GorlanPoint* cells, int32_t max) const;
  void MakeFireCorridor(int32_t orientation, int32_t length, int32_t pattern);
  void MakeCrushingWallCorridor(int32_t orientation, int32_t length);
  void RebuildCorridors();
  static int32_t GetPatternStepCount(int32_t pattern);
  static int32_t CountPatternsOfLength(int32_t length);
  static int32_t GetFlameState(int32_t pattern, int32_t flame, int32_t step);
  void InitFlame(int32_t pattern, int32_t index, GorlanObject& object) const;
  void InitCrushingWall(int32_t x, int32_t y, int32_t index, GorlanObject& object);
  int32_t GetCrushingPhaseLength(int32_t index, int32_t phase) const;
  int32_t GetFireCel(const GorlanObject& object) const;
  int32_t GetAxeCel(const GorlanObject& object) const;
  int32_t GetCrushingWallCel(const GorlanObject& object) const;
  void PlayCorridorSoundIfNear(int32_t x, int32_t y, const GorlanObject& object);
  bool IsTrapDoorOpen(int32_t x, int32_t y, bool ignoreState) const;
  bool IsPlayerNearTrapDoor(int32_t x, int32_t y, bool ignoreState) const;
  void SpringTrapDoor(int32_t x, int32_t y);
  void StartTrapDoorOpening(GorlanObject& object) const;
  void StartTrapDoorClosing(GorlanObject& object) const;
  void ClearObjectRecord(GorlanObject& object);
  void MakeLandingTrapDoor(int32_t x, int32_t y);
  // Where a player who fell through the trap door at (x, y) lands: a cell holding no item, across
  // the maze.
  GorlanPoint ChooseTrapDoorLanding(int32_t x, int32_t y);
  int32_t FindTeleporters(GorlanPoint& first, GorlanPoint& second) const;
  void StartTeleport(int32_t p);
  void PlacePlayerOnCell(int32_t p, int32_t x, int32_t y, bool penalise);
  int32_t GetTeleportUser() const { return record_.teleportUser; }
  void SetTeleportUser(int32_t p);
  bool CanDoctorDrop(int32_t which, int32_t x, int32_t y) const;
  void DoctorDrop(int32_t which, int32_t x, int32_t y);
  int32_t GetDoctorDropsLeft() const { return record_.doctorDropsLeft; }
  void SetDoctorDropsLeft(int32_t count) { record_.doctorDropsLeft = count; }
  int32_t GetLastPickupTick() const { return record_.lastPickupTick; }
  void SetLastPickupTick(int32_t tick) { record_.lastPickupTick = tick; }
  void PlayerSmashWall(int32_t p, int32_t x, int32_t y, int32_t side);
  void StartMonsterWallSmash(int32_t which, int32_t direction);
  void FinishMonsterWallSmash(int32_t which);
  bool ShouldAddRotatingWalls(bool checkOracle);
  int32_t ListRotatingWalls(GorlanPoint* cells, int32_t max) const;
  void RotateWall(int32_t x, int32_t y);

  // --- Round goals and bonus ---
  int32_t GetRoundLevel(int32_t round) const;  // round 0 reads round 1
  void SetRoundLevel(int32_t round, int32_t level);
  void ChooseRoundLevels();
  int32_t GetTotalGoal() const;
  int32_t CalculateRoundGoal();
  int32_t GetGoalBreak(int32_t x, int32_t y, int32_t item) const;
  void CountDownRoundBonus();
  bool HasBeatenGoal(bool opponentSide) const;
  int32_t GetEventPoints(int32_t p, int32_t item, bool hurt, int32_t event) const;
  int32_t GetEventSound(int32_t p, int32_t item, bool hurt, int32_t event);
  bool IsStartStage() const;
  bool IsPlayerWaitingToStart(int32_t p) const;

 private:
  // The records of a player or a monster; an index out of range is reported and reads record 0.
  GorlanPlayer& PlayerRecord(int32_t p);
  const GorlanPlayer& PlayerRecord(int32_t p) const;
  GorlanMonster& MonsterRecord(int32_t which);
  const GorlanMonster& MonsterRecord(int32_t which) const;
  // The stored byte of the wall on side dir (1 to 4) of the cell; null at the grid's edge.
  const uint8_t* WallByte(const GorlanCell* cell, int32_t dir) const;
  uint8_t* EditableWall(GorlanCell* cell, int32_t dir);
  // The steps of the maze generation.
  bool IsCellEnclosed(int32_t x, int32_t y, int32_t width, int32_t height) const;
  void CarveMaze(bool keepGates, int32_t& stepsSinceBranch);
  void RemoveExtraWalls();
  void FurnishVessikMaze(bool keepGates);
  // The cell a path-finding point names (a player's, a gate, a cell index), or null.
  const GorlanCell* PathPointCell(int32_t point) const;
  // The player in the game standing on the cell, or -1.
  int32_t PlayerOnCell(const GorlanCell* cell) const;

  GorlanHost& host_;
  GorlanRecord record_;
};
