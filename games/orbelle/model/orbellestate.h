// Orbelle's game data: the board, rack, draw pile, level and stars, one undo copy, and the
// signed-in player's Orbelle block with its statistics. No display and no sound: the rules drive
// it.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int32_t OB_ROWS = 9;
constexpr int32_t OB_COLUMNS = 13;
constexpr int32_t OB_SQUARES = OB_ROWS * OB_COLUMNS;
constexpr int32_t OB_RACK_SLOTS = 10;
constexpr int32_t OB_MAXTILES = 492;
constexpr int32_t OB_MAX_STARS = 19;
constexpr int32_t OB_NUM_CONSTELLATIONS = 25;
constexpr int32_t OB_NUM_COLORS = 8;
constexpr int32_t OB_NUM_SHAPES = 12;
constexpr int32_t OB_NUM_REGIONS = 7;
constexpr int32_t OB_START_RERACKS = 3;
constexpr int32_t OB_MAX_RERACKS = 8;
// Levels beyond this one play with its parameters.
constexpr int32_t OB_HARDEST_LEVEL = 40;
constexpr int32_t OB_NUM_SKILLS = 3;
constexpr int32_t OB_NUM_TOP_SCORES = 10;
constexpr int32_t OB_MIN_RACK_SIZE = 4;
constexpr int32_t OB_MAX_RACK_SIZE = 10;
constexpr int32_t OB_DEFAULT_RACK_SIZE = 8;
constexpr int32_t OB_DEFAULT_SKILL = 1;
// A refill gives up after this many draws that leave nothing to play.
constexpr int32_t OB_REFILL_ATTEMPTS = 10000;

// Special values of a tile's colour.
enum OrbelleColor : int32_t {
  OB_HIDDEN_STAR = 9,  // a hidden star lies on the square
  OB_NO_COLOR = 10,    // lasers, multicoloured tiles and the default record
  OB_CLEARED = 12,     // an empty square whose tile a laser or a line clear removed
  OB_EMPTY = 13,       // an empty square, an empty rack slot, an exhausted pile
};

// Special values of a tile's kind (0 to 11 are the shapes).
enum OrbelleKind : int32_t {
  OB_KIND_MULTI = 13,  // four coloured quarters
  OB_KIND_STAR = 14,   // the square holds a star and no tile
  OB_KIND_LASER = 15,
  OB_KIND_NONE = 19,
};

// A board square, a rack slot or a draw-pile entry. The quarters mean something only for a
// multicoloured tile.
struct OrbelleTile {
  int32_t iColor = OB_NO_COLOR;
  int32_t iTop = 0;
  int32_t iRight = 0;
  int32_t iBottom = 0;
  int32_t iLeft = 0;
  int32_t iKind = OB_KIND_NONE;

  bool IsMulti() const { return iKind == OB_KIND_MULTI; }
  bool IsLaser() const { return iKind == OB_KIND_LASER; }
  // A tile of one colour and one shape.
  bool IsPlain() const {
    return iColor >= 0 && iColor < OB_NUM_COLORS && iKind >= 0 && iKind < OB_NUM_SHAPES;
  }
  // Whether a quarter (or, for a plain tile, the tile) has the colour.
  bool HasColor(int32_t color) const;
  // A quarter turn clockwise: the left quarter comes to the top.
  void RotateClockwise();
};
static_assert(sizeof(OrbelleTile) == 24);

constexpr OrbelleTile kEmptyTile{OB_EMPTY, 0, 0, 0, 0, OB_KIND_NONE};
constexpr OrbelleTile kClearedTile{OB_CLEARED, 0, 0, 0, 0, OB_KIND_NONE};
constexpr OrbelleTile kDefaultTile{OB_NO_COLOR, 0, 0, 0, 0, OB_KIND_NONE};
constexpr OrbelleTile kLaserTile{OB_NO_COLOR, 0, 0, 0, 0, OB_KIND_LASER};

// What a level plays with.
struct OrbelleLevelParams {
  int32_t iStarsToCollect = 0;
  int32_t aiVisibleStars[OB_NUM_REGIONS] = {};
  int32_t aiHiddenStars[OB_NUM_REGIONS] = {};
  int32_t iColors = 0;                     // 4 to 8
  int32_t aiColorSet[OB_NUM_COLORS] = {};  // the first iColors are the level's colours
  int32_t iShapes = 0;                     // 6 to 12
  int32_t aiShapeSet[OB_NUM_SHAPES] = {};  // the first iShapes are the level's shapes
  int32_t iLasers = 0;
  int32_t iMulti = 0;
  int32_t iDupes = 0;
  int32_t iConstellation = -1;  // in the sorted constellation table; -1 for none
};
static_assert(sizeof(OrbelleLevelParams) == 164);

// The whole game as a saved game stores it.
struct OrbelleStateRecord {
  OrbelleTile aBoard[OB_ROWS][OB_COLUMNS];
  OrbelleTile aRack[OB_RACK_SLOTS];
  int32_t iRerackCredits = 0;
  int32_t iReserved = 0;
  int32_t iScore = 0;
  int32_t iLevel = 0;
  OrbelleLevelParams rLevelParams;
  int32_t iLastConstellation = -1;
  int32_t aiStars[OB_MAX_STARS] = {};  // a colour 0 to 7 or OB_HIDDEN_STAR; unused entries 10
  int32_t iNumStars = 0;
  OrbelleTile aDrawPile[OB_MAXTILES];  // drawn from the end
  int32_t iDrawPileIndex = 0;
};
constexpr std::size_t OB_STATE_RECORD_BYTES = 15124;
static_assert(sizeof(OrbelleStateRecord) == OB_STATE_RECORD_BYTES);

// The stored form, field by field, little-endian.
void WriteStateRecord(const OrbelleStateRecord& record, uint8_t out[OB_STATE_RECORD_BYTES]);
// False, with `out` unchanged, for anything but a whole record that a game could have reached:
// every tile a tile of its place, the counts within their arrays, the level's colours and shapes
// real ones.
bool ReadStateRecord(const uint8_t* data, std::size_t size, OrbelleStateRecord& out);

// The signed-in player's Orbelle block in the player file.
struct OrbelleSettings {
  int32_t iRackSize = OB_DEFAULT_RACK_SIZE;
  uint8_t bPlayableSquares = 0;  // stored in the first byte of four
  int32_t iSkill = OB_DEFAULT_SKILL;
  int32_t aiGamesPlayed[OB_NUM_SKILLS] = {};
  int32_t aiTopScores[OB_NUM_SKILLS][OB_NUM_TOP_SCORES] = {};  // best first
  int32_t aiAverageScore[OB_NUM_SKILLS] = {};
  int32_t aiHighLevel[OB_NUM_SKILLS] = {};
};
constexpr std::size_t OB_SETTINGS_BYTES = 168;
// The statistics start after the three settings.
constexpr std::size_t OB_SETTINGS_STATISTICS_OFFSET = 12;

// The block is read from a player file or a saved game: the rack size, the skill and the switch are
// brought into their ranges, counts below zero read as zero, and settings that are all zero (a
// block this game never wrote) read as the defaults.
OrbelleSettings ReadOrbelleSettings(const uint8_t block[OB_SETTINGS_BYTES]);
void WriteOrbelleSettings(const OrbelleSettings& settings, uint8_t block[OB_SETTINGS_BYTES]);

// Where the state finds the signed-in player's block, and what it asks of the shell for it.
class OrbellePlayerStore {
 public:
  virtual ~OrbellePlayerStore() = default;
  // The 168-byte block; null without a signed-in player.
  virtual uint8_t* GetBlock() = 0;
  // Writes the player file.
  virtual void Save() = 0;
  // Enters the final score into the high-score table of the skill played.
  virtual void EnterHighScore() = 0;
};

// One star of a constellation: its point on the screen and the star a line runs to (-1 none).
struct OrbelleStar {
  int32_t x;
  int32_t y;
  int32_t link;
};

// A constellation: its stars, then the extra lines between two of its stars.
struct OrbelleConstellation {
  int32_t iNumStars;
  int32_t iNameNumber;  // names it through "SID_ORBELLE_CONSTELLATION_NAME<n>"
  OrbelleStar stars[OB_MAX_STARS];
  int32_t extraLines[2][2];  // pairs of star indexes; -1 ends them
};

// The 25 constellations in ascending order of their star counts; a saved game stores a position in
// this order, so it never changes.
const OrbelleConstellation& GetOrbelleConstellation(int32_t index);

// The state of the one game of the Orbelle room.
class OrbelleState {
 public:
  explicit OrbelleState(OrbellePlayerStore* store) : store_(store) {}

  // The start-of-room reset: everything empty, no level, no undo.
  bool Init();

  OrbelleStateRecord& Record() { return record_; }
  const OrbelleStateRecord& Record() const { return record_; }
  OrbelleLevelParams& Params() { return record_.rLevelParams; }

  // One undo copy of the whole record.
  void TakeUndoCopy();
  bool Undo();
  bool IsUndoAvailable() const { return undoAvailable_; }
  void DropUndo() { undoAvailable_ = false; }

  // Squares. Off the board every square counts as free.
  static bool IsOnBoard(int32_t row, int32_t column);
  OrbelleTile& Square(int32_t row, int32_t column) { return record_.aBoard[row][column]; }
  const OrbelleTile& Square(int32_t row, int32_t column) const {
    return record_.aBoard[row][column];
  }
  bool IsSquareFree(int32_t row, int32_t column) const;
  bool IsStarSquare(int32_t row, int32_t column) const;
  bool IsVisibleStar(int32_t row, int32_t column) const;
  // On the board, not free and no star.
  bool HoldsTile(int32_t row, int32_t column) const;
  void ClearBoard();
  bool IsBoardEmpty() const;
  bool IsRowFull(int32_t row) const;
  bool IsColumnFull(int32_t column) const;
  // Each tile of the line goes back to the pile; the squares become cleared.
  void ClearRow(int32_t row);
  void ClearColumn(int32_t column);
  // The Chebyshev distance to the nearest hidden star; 14 when none is left.
  int32_t DistanceToHiddenStar(int32_t row, int32_t column) const;

  // Constellations.
  static int32_t GetNumConstellations() { return OB_NUM_CONSTELLATIONS; }
  // -1 asks for the current one (0 without one); -1 for an index outside the table.
  int32_t GetNumStarsInConstellation(int32_t index) const;
  // The current constellation's name number; -1 without one.
  int32_t GetConstellationNameNumber() const;
  // A star of the current constellation; (0, 0) outside it.
  void GetStarPosition(int32_t star, int32_t* x, int32_t* y) const;
  // Whether a's line runs to b, or an extra line joins a to b (one direction only).
  bool AreStarsLinked(int32_t a, int32_t b) const;

  // The rack.
  static bool IsRackIndexValid(int32_t index) { return index >= 0 && index < OB_RACK_SLOTS; }
  // An empty slot or a multicoloured tile (no plain tile, no laser); true off the rack.
  bool IsRackSlotIdle(int32_t index) const;
  bool RotateRackTile(int32_t index);
  bool RackTileFitsAnywhere(int32_t index) const;
  bool AnyRackTileFits() const;
  void ClearRack();
  bool IsRackEmpty() const;
  // Puts the rack back into the pile and draws a new one that holds a tile to play (lasers only
  // when allowed). Tiles of a refused draw go back into the pile. Answers the slot count.
  int32_t RefillRack(bool allowLasers);

  // Stars collected in this level.
  void ResetStars();
  int32_t CountColoredStars() const;
  int32_t CountHiddenStars() const;
  // 14 for an index at or beyond the count.
  int32_t GetCollectedStar(int32_t index) const;
  bool AddCollectedStar(int32_t value);
  bool IsLevelComplete() const;

  // The draw pile.
  OrbelleTile DrawFromPile();
  // A multicoloured tile takes four new colours of the level.
  bool AddToDrawPile(int32_t color, int32_t kind);
  void ShuffleDrawPile();

  // The level's parameters: the skill adds ten levels, levels above 40 count as 40.
  bool GetLevelTileParams(int32_t level, OrbelleLevelParams* params) const;
  bool GetLevelStarParams(int32_t level, OrbelleLevelParams* params) const;
  OrbelleLevelParams ChooseConstellation(int32_t level);

  // No re-rack left and nothing in the rack can be played, in any turn of a multicoloured tile.
  bool IsGameOver() const;

  // The statistics of the player's block (skill -1: the player's own).
  OrbelleSettings GetSettings() const;
  void SetSettings(const OrbelleSettings& settings);
  int32_t GetSkill(int32_t skill) const;
  int32_t GetRackSize() const { return GetSettings().iRackSize; }
  int32_t GetGamesPlayed(int32_t skill) const;
  int32_t GetTopScore(int32_t rank, int32_t skill) const;
  void SetTopScore(int32_t score, int32_t rank, int32_t skill);
  bool InsertTopScore(int32_t score, int32_t skill);
  int32_t GetAverageScore(int32_t skill) const;
  void SetAverageScore(int32_t value, int32_t skill);
  int32_t GetHighLevel(int32_t skill) const;
  bool UpdateHighLevel(int32_t level, int32_t skill);
  // Enters a finished game: high scores, average, top scores, games played. Answers the count.
  int32_t RecordGame(int32_t score, int32_t skill);

  // Saved games.
  void WriteRecord(uint8_t out[OB_STATE_RECORD_BYTES]) const { WriteStateRecord(record_, out); }
  // False, with the game unchanged, for a record that is not a game's.
  bool RestoreRecord(const uint8_t* data, std::size_t size);

 private:
  void PushToPile(const OrbelleTile& tile);
  // Draws the rack once; answers whether it may stand.
  bool DrawRack(int32_t rackSize, bool allowLasers, const class OrbelleFitFinder& fits);
  void ReturnRackToPile();

  OrbellePlayerStore* store_;
  OrbelleStateRecord record_;
  OrbelleStateRecord undo_;
  bool undoAvailable_ = false;
};
