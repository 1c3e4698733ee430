// Rezorav Ezozedu's board on the screen: a tile actor per cell that reads the mouse itself (a
// click takes off the tile's group, a drag slides it sideways), the fixed-step motion of falling
// and closing tiles, the three status texts, the player's figure with its plaque, and the
// end-of-game dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "games/mahjong/model/mjgravitystate.h"
#include "gexlib/gexmotion.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

class MJGravityFinalScoreDialog;
class MJGravityReplayGameDialog;

// The pictures, by tile set: a tile of colour k is MJG_VIEW_TILES + 10 x set + k.
constexpr int32_t MJG_VIEW_TILES = 3005009;
constexpr int32_t MJG_VIEW_SPECIAL = 3005015;  // plus 10 x set; its cels glow in turn
constexpr int32_t MJG_VIEW_ROOM = 3005205;     // plus the tile set

// Where cells stand: 35 pixels apart across and 53 down.
constexpr int32_t MJG_BOARD_X = 16;
constexpr int32_t MJG_BOARD_Y = 60;
constexpr int32_t MJG_CELL_WIDTH = 35;
constexpr int32_t MJG_CELL_HEIGHT = 53;

struct MJGravityPoint {
  int32_t x, y;
};

// The screen point of a cell's picture origin.
MJGravityPoint GravityCellPosition(int32_t x, int32_t y);
// The cell under a screen point, or (-1, -1) outside the board's inner rectangle.
MJGravityCell GravityCellAtPoint(int32_t px, int32_t py);
// Tiles further right and further down are drawn over their neighbours.
constexpr int32_t GravityTilePriority(int32_t x, int32_t y) {
  return 5 + 9 * x + y;
}

// One tile view; views are given to cells anew at every refresh, so only the column and row it
// stores say which cell it shows.
class MJGravityTile : public gexActor {
 public:
  explicit MJGravityTile(int32_t index) : index_(index) {}
  void Init() override;
  void HandleEvent(gexEvent* event) override;

  int32_t GetIndex() const { return index_; }
  int16_t GetColor() const { return color_; }
  void SetColor(int16_t color) { color_ = color; }
  int32_t GetColumn() const { return column_; }
  void SetColumn(int32_t column) { column_ = column; }
  int32_t GetRow() const { return row_; }
  void SetRow(int32_t row) { row_ = row; }

 private:
  void OnPress(gexEvent* event);
  void OnDrag(gexEvent* event);
  void OnRelease(gexEvent* event);

  int16_t color_ = 1;
  int32_t index_;
  int32_t column_ = 0;
  int32_t row_ = 0;
  bool pressed_ = false;
};

// Moves a tile 8 pixels left a step while it is off the target column, else 10 pixels down, one
// step every move-speed ticks.
class MJGravityTileMotion : public gexMotionTo {
 public:
  MJGravityTileMotion(gexScript* caller, int32_t x, int32_t y, bool hideWhenDone = false);
  void SetTarget(int32_t x, int32_t y) override;
  void Doit() override;

 private:
  int32_t ticks_ = 0;
};

class MJGravityDisplay {
 public:
  MJGravityDisplay();
  ~MJGravityDisplay();

  void Setup();
  // Shows the state anew: the room's picture, a view on every tile, the texts, the figure.
  void Refresh();
  void UpdateScoreText();
  void StopAnimations();
  MJGravityTile* FindTileView(int32_t x, int32_t y);
  void StoreSpecialPhases();

  void ShowFinalScore();
  void CloseFinalScore();
  void ShowReplayDialog();
  void CloseReplayDialog();
  // The dialogs hidden since the last tick are disposed of.
  void DisposeHiddenDialogs();

  MJGravityFinalScoreDialog* GetFinalScoreDialog() const { return finalScore_; }
  MJGravityReplayGameDialog* GetReplayDialog() const { return replay_; }
  gexText* GetScoreText() { return &scoreText_; }
  gexText* GetMinimumText() { return &minimumText_; }
  gexText* GetTilesLeftText() { return &tilesLeftText_; }

  // The seat's face, plaque and name; the name is null until the seat was first shown.
  void ShowCharacter();
  const gexText* NameText() const { return name_.get(); }

 private:
  void HideCharacter();

  std::array<std::unique_ptr<MJGravityTile>, MJ_GRAVITY_CELLS> tiles_;
  gexText scoreText_;
  gexText minimumText_;
  gexText tilesLeftText_;
  std::unique_ptr<gexView> plaque_;
  std::unique_ptr<gexText> name_;
  std::array<int16_t, MJ_GRAVITY_CELLS> specialPhases_{};
  MJGravityFinalScoreDialog* finalScore_ = nullptr;
  MJGravityReplayGameDialog* replay_ = nullptr;
};

// Shell::AreAnimationsOn of the signed-in player, and the speed the animations step at.
bool GravityAnimationsOn();
int32_t GravitySpeed();
