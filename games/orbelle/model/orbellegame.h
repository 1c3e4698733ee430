// Orbelle's rules controller: games and levels, laying tiles and lasers with their points, line
// clears, re-racks, undo, and the ends of levels and games. It shows and sounds through a view.
#pragma once

#include <cstdint>

#include "games/orbelle/model/orbellestate.h"

// The identifiers the rules share with the room and the display.
enum OrbelleId : int32_t {
  OB_BUTTON = 3603000,        // the start, re-rack and new-game button
  OB_COMMAND_GAME = 3603000,  // the game's own Games-menu entry
  OB_MENU = 3603001,          // the game's menu
  OB_COMMAND_RERACK = 3603002,
  OB_COMMAND_UNDO = 100047,      // the shell's undo
  OB_BUTTON_NEW_GAME = 3603020,  // the button's pictures tell what it does
  OB_BUTTON_RERACK = 3603021,
  OB_BUTTON_START = 3603022,
};

// The sounds of play.
enum OrbelleSound : int32_t {
  OB_SOUND_VISIBLE_STAR = 3603000,
  OB_SOUND_REFUSED = 3603002,
  OB_SOUND_LASER = 3603003,
  OB_SOUND_LAID = 3603006,
  OB_SOUND_LAID_ON_CLEARED = 3603007,
  OB_SOUND_RERACK = 3603008,
  OB_SOUND_REFILL = 3603009,
  OB_SOUND_LEVEL_COMPLETE = 3603010,
  OB_SOUND_LINE_FULL = 3603011,
  OB_SOUND_HIDDEN_STAR = 3603100,
  // 3603101 to 3603103: a hidden star lies 3, 2 or 1 squares away (3603104 less the distance).
  OB_SOUND_DETECTOR_BASE = 3603104,
};

// Points.
constexpr int32_t OB_POINTS_TILE = 10;
constexpr int32_t OB_POINTS_TILE_ON_CLEARED = 5;
constexpr int32_t OB_POINTS_LASER = 10;
constexpr int32_t OB_POINTS_VISIBLE_STAR = 250;
constexpr int32_t OB_POINTS_HIDDEN_STAR = 500;
constexpr int32_t OB_POINTS_NEIGHBOURS[5] = {0, 0, 10, 40, 90};
constexpr int32_t OB_POINTS_ROW_AND_COLUMN = 100;
constexpr int32_t OB_POINTS_LINE_CLEARED = 200;
constexpr int32_t OB_POINTS_LEVEL_BASE = 450;
constexpr int32_t OB_POINTS_LEVEL_STEP = 50;
// Lasers come in a level's first racks from this level on.
constexpr int32_t OB_FIRST_LASER_LEVEL = 11;
// The detector sounds for a hidden star this many squares away or nearer.
constexpr int32_t OB_DETECTOR_RANGE = 3;

// What the rules ask of the screen, the speakers and the room.
class OrbelleGameView {
 public:
  virtual ~OrbelleGameView() = default;
  virtual void PlaySound(int32_t sound) = 0;
  // The effects on a square, started before the square changes.
  virtual void StartStarFlare(int32_t row, int32_t column) = 0;
  virtual void StartExplosion(int32_t row, int32_t column) = 0;
  virtual void FlashStarDetector(int32_t count) = 0;
  virtual void Refresh(bool full, bool reshuffle) = 0;
  // An effect, a glide or the opening slide is still running.
  virtual bool IsBusy() = 0;
  // The score shown has caught up with the score.
  virtual bool IsScoreShown() = 0;
  virtual void ShowScoreAtOnce() = 0;
  // The board view of the square starts from the rack slot and glides home; the rack slot's view
  // goes back to its place at once.
  virtual void GlideFromRack(int32_t slot, int32_t row, int32_t column) = 0;
  virtual void SnapRackTile(int32_t slot) = 0;
  virtual int32_t GetButtonPicture() = 0;
  virtual void SetButtonPicture(int32_t picture) = 0;
  virtual void EnableButton(bool enable) = 0;
  // Asks for CheckLevelOver again at the next tick.
  virtual void RequestRecheck() = 0;
  // Answers whether the getting-started dialog opened.
  virtual bool ShowGettingStarted() = 0;
  virtual void ShowLevelOver() = 0;
  virtual void ShowGameOver() = 0;
  virtual void ShowCannotUndo() = 0;
  virtual void StartHighScoreAttract() = 0;
};

class OrbelleGame {
 public:
  OrbelleGame(OrbelleState* state, OrbelleGameView* view) : state_(state), view_(view) {}

  void Init() {}
  void NewGame();
  void NewLevel();
  // Puts (color, kind) on a random free square of a placement region without a star.
  bool PlaceStar(int32_t region, int32_t color, int32_t kind);
  int32_t MatchNeighbour(int32_t neighbourRow, int32_t neighbourColumn, const OrbelleTile& tile,
                         int32_t row, int32_t column) const;
  bool CanPlaceTile(int32_t rackIndex, int32_t row, int32_t column, int32_t* count) const;
  // Lays the rack tile (or fires the laser) on the square; animate when the tile was chosen first
  // and then the square clicked, so it glides there.
  bool PlaceTile(int32_t rackIndex, int32_t row, int32_t column, bool animate);
  void CheckLevelOver();
  void OnGettingStartedClosed();
  // A saved game was read into the state.
  void OnRestored();
  bool OnButton(int32_t id);
  void OnCommand(int32_t command);

  // Whether a tile may be taken from the rack now.
  bool AcceptsMoves() const;
  bool IsGettingStartedOpen() const { return bGettingStartedOpen != 0; }
  bool HasStarted() const { return bStarted != 0; }

 private:
  void Rerack();
  void Undo();
  void PlaceFirstTile();
  void ScoreLines(int32_t row, int32_t column);

  OrbelleState* state_;
  OrbelleGameView* view_;
  uint8_t bStarted = 0;
  uint8_t bGettingStartedOpen = 0;
  uint8_t bReserved1 = 0;
  uint8_t bReserved2 = 0;
  bool gameOverRecorded_ = false;
};
