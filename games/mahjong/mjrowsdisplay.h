// Deruvaz Izad on the screen: the grid of tile actors, the drag input over it, the lotus whose
// petals count the clicks left, the slide indicator and arrow, the scripts that carry out a slide,
// close up the board and let the lotus bloom, and the score and play-again dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/mahjong/mahjongenddialogs.h"
#include "games/mahjong/mjrowsroom.h"
#include "games/mahjong/model/mjrowsgame.h"
#include "gexlib/gexdialogbox.h"
#include "gexlib/gexmotion.h"
#include "gexlib/gexrect.h"
#include "gexlib/gexscript.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

// The pictures of the game.
constexpr int32_t MJRVIEW_SLIDE_INDICATOR = 3605000;  // cels 0-18 a loop, cel 20 no slide
constexpr int32_t MJRVIEW_LOTUS = 3605010;            // cel = part of the next click / 20 %
constexpr int32_t MJRVIEW_PETALS = 3605011;           // cel 0 a flower's base, 1-5 its petals
constexpr int32_t MJRVIEW_BLOOM = 3605012;
constexpr int32_t MJRVIEW_ARROWS = 3605020;  // cel = direction
constexpr int32_t MJRVIEW_PLAQUE[2] = {3600012, 3600015};
constexpr int32_t MJR_INDICATOR_LOOP_CEL = 18;
constexpr int32_t MJR_INDICATOR_NONE_CEL = 20;
constexpr int32_t MJR_PETALS = 20;
constexpr int32_t MJR_FLOWERS = 4;

// Sounds beyond the state's.
constexpr int32_t MJRSOUND_BLOOM = 3605004;       // three, from here on
constexpr int32_t MJRSOUND_LOTUS = 3605007;       // plus the cels the lotus grows
constexpr int32_t MJRSOUND_NOT_CHOICE = 3005002;  // a tile that is not one of the choices

struct MJRowsPoint {
  int32_t x, y;
};

// The grid spot under a screen point, -1 off the grid; and where a spot's tile is drawn.
int32_t MJRowsScreenToGrid(int32_t x, int32_t y);
MJRowsPoint MJRowsGridToScreen(int32_t spot);

// The petals and flower bases shown for a number of clicks: petal i is shown for i < clicks (up to
// 20), a flower's base while any of its petals is, and the petals' priorities above their base.
struct MJRowsLotusLayout {
  std::array<bool, MJR_PETALS> petalShown{};
  std::array<int32_t, MJR_PETALS> petalCel{};
  std::array<int32_t, MJR_PETALS> petalLift{};
  std::array<bool, MJR_FLOWERS> baseShown{};
};
MJRowsLotusLayout MJRowsLotusFor(int32_t clicks);

class MJRowsTileDisplay : public gexActor {
 public:
  void InitTile(int32_t index);
  void SetTile(int32_t index, const MahjongTileRecord& record);
  // The tile drawn at a grid spot (its own level), as it is dragged or pushed.
  void PlaceAtSpot(int32_t spot);
  int32_t GetTileIndex() const { return index_; }
  // Plays the removal over the tile; the tile that carries the script plays the pair's sound and
  // cues the script when its animation ends.
  void AnimateRemoval(gexScript* script);

  bool FilterEvent(gexEvent* event) override;
  void OnRightDown(gexEvent* event) override;

 private:
  int32_t index_ = -1;
};

// The invisible rectangle over the grid that turns presses, drags and releases into clicks and
// slides.
class MJRowsClickRect : public gexRect {
 public:
  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void OnMouseMove(gexEvent* event) override;
  void ClearDrag(bool reschedule);

 private:
  int32_t dragTile_ = -1;  // the spot of the tile pressed
  int32_t dragDir_ = MJR_DIR_NONE;
  int32_t dragSpot_ = -1;
};

// Carries out a slide: the matches of the moving tiles one by one (the player chooses where a tile
// could pair with several), their removal, the move itself and the clicks earned.
class MJRowsAnimateDragScript : public gexScript {
 public:
  MJRowsAnimateDragScript(int32_t startSpot, int32_t endSpot, int32_t dir);
  ~MJRowsAnimateDragScript() override;
  void ChangeState() override;
  // The player clicked a tile while the choice is open.
  void Choose(int32_t spot);

 private:
  void ShowChoiceText();
  void EndChoice();

  MJRowsSlide slide_;
  int32_t mover_ = -1;
  int32_t partner_ = -1;
  std::vector<int32_t> candidates_;
  size_t blinkIndex_ = 0;
  std::unique_ptr<gexText> multiMatchText_;
};

// Shows a hinted slide being dragged a spot at a time, then hands it to the slide script.
class MJRowsComputerDragScript : public gexScript {
 public:
  MJRowsComputerDragScript();
  void ChangeState() override;

 private:
  bool animate_;
  int32_t stepSpot_;
  int32_t targetSpot_;
  int32_t delay_;
};

// Closes up the board: the tiles above an empty row fall one row, the tiles right of an empty
// column move one column left, until no such line is left.
class MJRowsScrunchTilesScript : public gexScript {
 public:
  MJRowsScrunchTilesScript();
  void ChangeState() override;
};

// Lets the lotus bloom and grow for the clicks a slide earned.
class MJRowsAnimateLotusScript : public gexScript {
 public:
  MJRowsAnimateLotusScript(int32_t clicksBefore, int32_t unitsBefore);
  void ChangeState() override;

 private:
  int32_t clicks_;
  int32_t units_;
  int32_t sound_;
  int32_t targetCel_ = 0;
  int32_t delay_;
};

// One tile of the closing up: left first, then down, a step every few ticks.
class MJRowsTileMotion : public gexMotion {
 public:
  MJRowsTileMotion(gexScript* caller, int32_t x, int32_t y, int32_t ticksPerStep);
  void Doit() override;

 private:
  int32_t ticksPerStep_;
  int32_t tickCount_ = 0;
};

class MJRowsScoreDialog : public MahjongScoreDialog {
 public:
  // With continueToPlayAgain, OK leads on to the play-again choices.
  explicit MJRowsScoreDialog(bool continueToPlayAgain);
  void CreateControls() override;
  void OnButton(int32_t id) override;

 private:
  bool continueToPlayAgain_;
};

class MJRowsReplayDialog
    : public MahjongGameReplayDialog<MJRowsPlayAgain, mjRowsGame, &MJRowsGame::IsPlayAgainEnabled,
                                     &MJRowsGame::ChoosePlayAgain, &MJRowsGame::LeaveAfterGame> {
 public:
  MJRowsReplayDialog();
};

class MJRowsDisplay {
 public:
  MJRowsDisplay();
  ~MJRowsDisplay();

  void Refresh();
  void LayoutTiles();
  void UpdatePlayerPanel();
  // The petals for the clicks (below 1: the clicks left) and the lotus for the units (0: the
  // current units).
  void UpdateLotus(int32_t clicks, int32_t units);
  void HideLotus();
  void UpdateSlideIndicator();
  void ShowSlideArrow(int32_t tile, int32_t dir);
  void HideSlideArrow();
  void ShowHighlight(int32_t tile, int32_t which);
  void HideHighlights();
  MJRowsTileDisplay* FindTileActor(int32_t index);
  // The tiles as if the tile at `from` had been dragged `dist` spots on: the tiles ahead of it are
  // pushed into the first empty spots.
  void DrawPushed(int32_t from, int32_t dir, int32_t dist, bool show);

  bool IsBusy() const { return busy_; }
  void SetBusy(bool busy) { busy_ = busy; }
  // The pair's removal: the partner's animation alone, the mover's cues the script.
  void AnimatePair(int32_t first, int32_t second, gexScript* script);
  void ClearMatchedPair();
  void StopAnimations();

  gexView* GetLotusFraction() { return lotusFraction_.get(); }
  gexProp* GetLotusBloom() { return lotusBloom_.get(); }
  MJRowsAnimateDragScript* GetDragScript() const { return dragScript_; }
  void SetDragScript(MJRowsAnimateDragScript* script) { dragScript_ = script; }

 private:
  std::array<std::unique_ptr<MJRowsTileDisplay>, MAHJONG_MAXTILES> tiles_;
  std::array<std::unique_ptr<gexView>, 2> highlights_;
  std::unique_ptr<gexProp> slideIndicator_;
  std::unique_ptr<MJRowsClickRect> clickRect_;
  std::array<std::unique_ptr<gexView>, MJR_PETALS> petals_;
  std::array<std::unique_ptr<gexView>, MJR_FLOWERS> flowerBases_;
  std::unique_ptr<gexView> lotusFraction_;
  std::unique_ptr<gexView> lotusBack_;
  std::unique_ptr<gexProp> lotusBloom_;
  std::unique_ptr<gexView> slideArrow_;
  std::unique_ptr<gexView> plaque_;
  std::unique_ptr<gexText> name_;
  std::array<MJRowsTileDisplay*, 2> matched_{nullptr, nullptr};
  MJRowsAnimateDragScript* dragScript_ = nullptr;
  bool busy_ = false;
};
