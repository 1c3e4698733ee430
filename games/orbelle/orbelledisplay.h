// What the player sees of Orbelle: the sliding playfield, the board and rack tiles (which also take
// the mouse), the constellation, the score, the face, the effects and the background animations.
#pragma once

#include <cstdint>

#include "gexlib/gexcycle.h"
#include "gexlib/gexscript.h"
#include "gexlib/gexview.h"

class OrbelleDisplay;
class OrbelleState;
class gexButton;
class gexRect;
class gexText;

// Pictures of the room (all 'TEX ').
enum OrbellePicture : int32_t {
  OB_PIC_ROOM = 3603000,
  OB_PIC_OVERLAY = 3603001,
  OB_PIC_BACKING = 3603002,      // cel = colour
  OB_PIC_PANEL_FRAME = 3603010,  // right-hand pieces that slide in
  OB_PIC_GREEN_LIGHT = 3603011,
  OB_PIC_LIGHT_LAUNCHER = 3603012,
  OB_PIC_PANEL_BACK = 3603013,
  OB_PIC_RERACK_COUNTER = 3603014,  // cel = re-racks left - 1
  OB_PIC_RACK_TRAY = 3603023,
  OB_PIC_LEFT_PIECE = 3603024,
  OB_PIC_STAR = 3603025,  // cel 0 lit, 1 dark, then its flare
  OB_PIC_LEGEND = 3603026,
  OB_PIC_GLOW_A = 3603030,
  OB_PIC_GLOW_B = 3603031,
  OB_PIC_TILES = 3603100,         // + 10 x shape + colour
  OB_PIC_VISIBLE_STAR = 3603240,  // + colour
  OB_PIC_HIDDEN_STAR = 3603249,
  OB_PIC_LASER = 3603250,
  OB_PIC_SELECTED = 200,            // added for a tile selected in the rack
  OB_PIC_QUARTERS = 3603231,        // top, right, bottom, left; cel = colour
  OB_PIC_EXPLOSION_LOW = 3603260,   // + colour
  OB_PIC_EXPLOSION_HIGH = 3603270,  // + colour
  OB_PIC_FLARE = 3603280,           // + colour, 9 a hidden star
  OB_PIC_DETECTOR = 3603500,        // the first background animation
  OB_PIC_SCORE_TAG = 3603520,
  OB_NUM_BACKGROUND_ANIMATIONS = 18,
};
// The idle tracks ('CDS ') of the plain tiles: + 10 x shape.
constexpr int32_t OB_TRACK_IDLE = 3603100;

// A square or rack slot's view: a 50 x 50 hit area with the tile's picture (or four quarters), the
// backing under a board tile and the highlight of a playable square. It reads its tile from the
// state, and takes the drags, clicks and right clicks of the player.
class OrbelleTileDisplay : public gexActor {
 public:
  enum Location : int32_t { LOCATION_BOARD = 0, LOCATION_RACK = 1, LOCATION_NONE = 3 };
  static constexpr int32_t SIZE = 50;
  static constexpr int32_t PRIORITY = 21;
  static constexpr int32_t DRAG_PRIORITY = 20000;

  OrbelleTileDisplay();
  ~OrbelleTileDisplay() override;

  void Setup(int32_t index, int32_t location);
  void OnLeftDown(gexEvent* event) override;
  void OnRightDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void OnRightUp(gexEvent* event) override;
  void OnMouseMove(gexEvent* event) override;
  void OnKey(gexEvent* /*event*/) override {}
  void HandleEvent(gexEvent* event) override;
  void MoveTo(int32_t x, int32_t y) override;
  void SetPriority(int32_t newPriority) override;
  void Hide() override;
  void Show() override;
  // Only points at least 8 pixels inside count, so that neighbours never both claim one.
  bool ContainsPoint(int32_t x, int32_t y) override;
  void Doit() override;

  // Shows the tile of its square or slot.
  void Update();
  // Stops (true) or restarts the idle animation of a plain tile.
  void PauseIdleAnimation(bool stop);
  void GlideTo(int32_t x, int32_t y);
  void ShowHighlight(bool on);
  void Deselect();

  int32_t GetIndex() const { return iIndex; }
  int32_t GetLocation() const { return iLocation; }
  bool IsSelected() const { return bSelected != 0; }
  bool IsDragging() const { return bDragging != 0; }
  bool IsMoving() const { return motion != nullptr; }
  bool IsHighlightShown() const;
  int32_t GetHighlightPriority() const;
  // The picture its first part shows, 0 for none.
  int32_t GetShownPicture() const;

 private:
  const struct OrbelleTile& Tile() const;
  void HomePoint(int32_t* x, int32_t* y) const;
  void ShowParts(bool shown);
  void StartDrag(gexEvent* event);
  void Drop(gexEvent* event);
  void UpdatePlayableHighlight(gexEvent* event);

  gexProp* quarters[4] = {};
  gexView* backing = nullptr;
  gexRect* highlight = nullptr;
  int32_t iIndex = -1;
  int32_t iLocation = LOCATION_NONE;
  uint8_t bSelected = 0;
  uint8_t bDragging = 0;
  uint8_t partsShown = 0;
  int32_t dragX = 0;
  int32_t dragY = 0;
  uint8_t rightHeldOnTile = 0;
};

// Steps forward like a forward cycle, but rests on the last cel for a random time before each new
// pass.
class OrbelleCycleForwardWithPause : public gexCycleForward {
 public:
  OrbelleCycleForwardWithPause(int32_t least, int32_t most) : least(least), most(most) {}
  void Doit() override;
  void CycleDone() override;

 private:
  int32_t least;
  int32_t most;
  int32_t restoredSpeed = 0;
  bool paused = false;
};

class OrbelleDisplay {
 public:
  static constexpr int32_t STAR_PRIORITY = 11;
  static constexpr int32_t EFFECT_PRIORITY = 1024;

  OrbelleDisplay();
  ~OrbelleDisplay();

  void Init();
  void Doit();
  bool Refresh(bool full, bool reshuffle);
  bool UpdateScore(bool animate);
  bool IsScoreShown() const;
  bool IsBusy() const;
  void PlaceCharacter();
  void FlashStarDetector(int32_t count);
  void StartStarFlare(int32_t row, int32_t column);
  void StartExplosion(int32_t row, int32_t column);
  void SnapRackTile(int32_t slot);
  void MoveBoardViewTo(int32_t row, int32_t column, int32_t x, int32_t y);
  void GlideBoardViewHome(int32_t row, int32_t column);
  static void GetSquarePosition(int32_t row, int32_t column, int32_t* x, int32_t* y);
  static void GetRackSlotPosition(int32_t slot, int32_t* x, int32_t* y);
  // The square under a point: (-1, -1) when none.
  void FindSquareAt(int32_t x, int32_t y, int32_t* column, int32_t* row);
  bool IsOverSquare(int32_t x, int32_t y);
  int32_t GetSelectedRackTile() const;
  int32_t GetDraggedRackTile() const;
  int32_t GetRackIndexOf(const OrbelleTileDisplay* view) const;
  gexProp* GetStarView(int32_t index) const;
  OrbelleTileDisplay* GetBoardView(int32_t row, int32_t column) const;
  OrbelleTileDisplay* GetRackView(int32_t slot) const;
  // Hides every playable-square highlight.
  void HideHighlights();
  gexButton* GetButton() const { return button; }
  gexText* GetScoreText() const { return scoreText; }
  gexText* GetConstellationText() const { return constellationText; }
  gexView* GetRerackCounter() const { return rerackCounter; }
  const int32_t* GetStarOrder() const { return aiStarOrder; }

  // The opening slide has arrived: the playfield comes alive.
  void ShowPlayfield();
  // The star view of the star just collected.
  gexProp* GetLastCollectedStarView() const;
  gexProp* GetEffectProp() const { return effect; }
  gexActor* GetGreenLight() const { return greenLight; }

 private:
  void SlideIn();
  void AddBackgroundAnimations();
  void UpdateStars(bool full, bool reshuffle);
  void UpdateLines(bool full);
  void CancelEffect();

  OrbelleTileDisplay* aBoardViews[117] = {};
  OrbelleTileDisplay* aRackViews[10] = {};
  gexProp* aStarViews[19] = {};
  int32_t aiStarOrder[19] = {};
  gexText* constellationText = nullptr;
  gexText* scoreText = nullptr;
  gexText* nameText = nullptr;
  gexProp* effect = nullptr;
  gexScript* greenLineScript = nullptr;
  gexButton* button = nullptr;
  gexView* rerackCounter = nullptr;
  gexActor* leftPiece = nullptr;
  gexActor* panelFrame = nullptr;
  gexActor* greenLight = nullptr;
  bool playfieldShown = false;
};

// The room's handles while it exists.
extern OrbelleDisplay* gOrbelleDisplay;
