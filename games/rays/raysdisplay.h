// Rays' screen: the boards with their squares and edge spots, the players' panels and ray
// counters, the status panel and the buttons, laid out afresh from the state at every refresh.
#pragma once

#include <cstdint>
#include <memory>

#include "games/rays/model/raysstate.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

class RaysBoardDisplay;
class RaysDisplay;
class RaysPlayerDisplay;
class RaysScoreDialog;
class gexScript;

// The pictures of the screen.
enum RaysView : int32_t {
  RAYS_VIEW_ROOM = 3607000,
  RAYS_VIEW_BOARD = 3607001,
  RAYS_VIEW_GRID = 3607002,
  RAYS_VIEW_UNDERBOARD = 3607003,
  RAYS_VIEW_COVER = 3607004,
  RAYS_VIEW_SHADE = 3607005,
  RAYS_VIEW_CORNER = 3607006,
  RAYS_VIEW_SPOT = 3607010,
  RAYS_VIEW_SPOT_LEFT = 3607011,
  RAYS_VIEW_SPOT_STOPPED = 3607012,
  RAYS_VIEW_TAG = 3607013,  // + player
  RAYS_VIEW_SQUARE = 3607020,
  RAYS_VIEW_MARKER = 3607021,
  RAYS_VIEW_MARKER_NOTE = 3607022,
  RAYS_VIEW_SECOND_NOTE = 3607023,
  RAYS_VIEW_MISS = 3607024,
  RAYS_VIEW_FIRST_NOTE = 3607025,
  RAYS_VIEW_LIT = 3607026,
  RAYS_VIEW_INDICATOR = 3607030,
  RAYS_VIEW_INDICATOR_SETUP = 3607031,
  RAYS_VIEW_NODE_GUESSED = 3607033,
  RAYS_VIEW_NODE_REVEALED = 3607034,
  RAYS_VIEW_OVERLAY_GUESSED = 3607035,
  RAYS_VIEW_OVERLAY_REVEALED = 3607036,
  RAYS_VIEW_NEW_GAME = 3607040,
  RAYS_VIEW_SHOW_SOLUTION = 3607041,
  RAYS_VIEW_GUESS = 3607042,
  RAYS_VIEW_SKIP_GUESS = 3607043,
  RAYS_VIEW_DONE = 3607044,
  RAYS_VIEW_RANDOM_BOARD = 3607045,
  RAYS_VIEW_SEGMENT = 3607050,  // to 3607055
  RAYS_VIEW_SPRITE = 3607056,
  RAYS_VIEW_ENTRY_FLASH = 3607057,
  RAYS_VIEW_SPOT_FLASH = 3607060,  // to 3607069
  RAYS_VIEW_LAUNCHER = 3607070,    // + 1 on the left and right edges
  RAYS_VIEW_BOARD_FLASH = 3607072,
  RAYS_VIEW_RESULT = 3607073,  // + edge
  RAYS_VIEW_SPOT_MARKER = 3607077,
  RAYS_VIEW_ORNAMENT = 3607090,
  RAYS_VIEW_LAUNCHER_GLOW = 3607091,
  RAYS_VIEW_CELL = 3607100,
  RAYS_VIEW_CELL_UNLIMITED = 3607101,
  RAYS_VIEW_COUNTER = 3607102,
  RAYS_VIEW_DIGITS = 3607103,
  RAYS_VIEW_STATUS = 3607104,
  RAYS_VIEW_PLAY_OVERLAY = 3607105,
  RAYS_VIEW_FACE_FRAME_0 = 3600011,
  RAYS_VIEW_FACE_FRAME_1 = 3600015,
};

// The room's buttons.
enum RaysButton : int32_t {
  RAYS_BUTTON_SHOW_SOLUTION = 10000,
  RAYS_BUTTON_NEW_GAME = 10001,
  RAYS_BUTTON_GUESS = 10002,
  RAYS_BUTTON_RANDOM_BOARD = 10003,
};

// The menu commands the display enables.
constexpr int32_t RAYS_COMMAND_GUESS = 3607005;
constexpr int32_t RAYS_COMMAND_SKIP_GUESS = 3607006;
constexpr int32_t RAYS_COMMAND_SHOW_SOLUTION = 3607007;

// Priorities of a board's parts: its squares lie under the under-board view, whose window over the
// grid lets them through, the replay's path and the nodes between it and the board picture.
constexpr int32_t RAYS_PRIORITY_BOARD = 10;
constexpr int32_t RAYS_PRIORITY_UNDERBOARD = RAYS_PRIORITY_BOARD - 5;

// Plays a prop's cels once at that speed and cues the script at the end; a picture of a single
// cel (nothing to play) cues it at once.
void PlayRaysCelsOnce(gexProp* prop, int32_t ticksPerCel, gexScript* cue);

// One of the 100 squares of a board.
class RaysBoardSquareDisplay : public gexActor {
 public:
  void Attach(RaysBoardDisplay* board, int32_t square);
  bool FilterEvent(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void OnRightUp(gexEvent* event) override;
  int32_t GetSquare() const { return square_; }

 private:
  RaysBoardDisplay* board_ = nullptr;
  int32_t square_ = 0;
};

// One of the 40 spots round a board: a button that shoots (left) or marks its line (right), with
// the tag that numbers its ray.
class RaysEdgeDisplay : public gexButton {
 public:
  ~RaysEdgeDisplay() override;
  void Build(RaysBoardDisplay* board, int32_t edge, int32_t index);
  void Update(bool showTag);
  RaysPoint GetSpotPosition() const;
  RaysPoint GetTagPosition() const;
  // The flash over the spot: kind 0 its own state, 1 a ray left here, 2 a ray was stopped.
  void PlaySpotFlash(int32_t kind, gexScript* cue);
  void Click() override;
  void RightClick() override;
  void Hide() override;
  gexActor* GetTagArrow() const { return tagArrow_.get(); }
  gexText* GetTagText() const { return tagText_.get(); }
  int32_t GetEdge() const { return edge_; }
  int32_t GetIndex() const { return index_; }

 private:
  RaysBoardDisplay* board_ = nullptr;
  int32_t edge_ = 0;
  int32_t index_ = 0;
  std::unique_ptr<gexText> tagText_;
  std::unique_ptr<gexActor> tagArrow_;
};

// A player's ray counter: one cell per ray allowed (or a single cell without a limit) and the
// number of rays fired.
class RaysBatteryDisplay : public gexView {
 public:
  ~RaysBatteryDisplay() override;
  void Build(int32_t player);
  RaysPoint GetCellPosition(int32_t i) const;
  gexActor* GetCell(int32_t i) const { return cells_[i].get(); }
  void Show() override;
  void Hide() override;

 private:
  int32_t player_ = 0;
  std::unique_ptr<gexActor> cells_[2 * RAYS_MAXNODES];
  std::unique_ptr<gexView> digits_[2];
};

// A player's board: the board picture itself, with everything laid on and round it.
class RaysBoardDisplay : public gexView {
 public:
  ~RaysBoardDisplay() override;
  void Build(int32_t player);
  void Update();
  void UpdateEdges(bool showTags);
  RaysPoint GetBoardOrigin() const;
  RaysPoint GetSquarePosition(int32_t sq) const;
  void Hide() override;

  int32_t GetPlayer() const { return player_; }
  RaysEdgeDisplay* GetEdge(int32_t edge, int32_t index) const {
    return edges_[RAYS_GRID_X * edge + index].get();
  }
  RaysBoardSquareDisplay* GetSquare(int32_t sq) const { return squares_[sq].get(); }
  gexView* GetUnderBoard() const { return underBoard_.get(); }
  gexActor* GetCorner(int32_t i) const { return corners_[i].get(); }
  gexActor* GetNodeActor(int32_t i) const { return nodeActors_[i].get(); }
  gexActor* GetNodeOverlay(int32_t i) const { return nodeOverlays_[i].get(); }
  gexView* GetCover() const { return cover_.get(); }
  gexView* GetShade() const { return shade_.get(); }
  gexView* GetIndicator(int32_t i) const { return indicators_[i].get(); }

 private:
  void UpdateSquares();
  void UpdateIndicators();

  int32_t player_ = 0;
  std::unique_ptr<RaysBoardSquareDisplay> squares_[RAYS_GRIDSIZE];
  std::unique_ptr<RaysEdgeDisplay> edges_[RAYS_NUMSPOTS];
  std::unique_ptr<gexView> underBoard_;
  std::unique_ptr<gexView> grid_;
  std::unique_ptr<gexActor> corners_[4];
  std::unique_ptr<gexView> cover_;
  std::unique_ptr<gexView> shade_;
  std::unique_ptr<gexView> indicators_[RAYS_MAXNODES];
  std::unique_ptr<gexActor> nodeActors_[RAYS_MAXNODES];
  std::unique_ptr<gexActor> nodeOverlays_[RAYS_MAXNODES];
};

// A player's panel: the face in its frame, the name and the found-nodes line, the ray counter and
// the board.
class RaysPlayerDisplay : public gexObject {
 public:
  ~RaysPlayerDisplay() override;
  void Build(int32_t player);
  void Update(bool panelOnly);
  void HideAll();
  RaysPoint GetPanelPosition() const;
  RaysPoint GetNamePosition() const;

  RaysBoardDisplay* GetBoard() const { return board_.get(); }
  RaysBatteryDisplay* GetBattery() const { return battery_.get(); }
  gexView* GetFaceFrame() const { return faceFrame_.get(); }
  gexText* GetNameText() const { return nameText_.get(); }
  gexText* GetFoundText() const { return foundText_.get(); }

 private:
  int32_t player_ = 0;
  std::unique_ptr<RaysBoardDisplay> board_;
  std::unique_ptr<RaysBatteryDisplay> battery_;
  std::unique_ptr<gexView> faceFrame_;
  std::unique_ptr<gexText> nameText_;
  std::unique_ptr<gexText> foundText_;
};

class RaysDisplay : public gexObject {
 public:
  ~RaysDisplay() override;
  void Build();
  void Refresh();
  // Every panel of the game, each with its board and counter unless panelsOnly.
  void UpdatePlayers(bool panelsOnly);
  void StopAnimations();
  void ShowScoreDialog();
  // Deletes the score dialog once the player has closed it.
  void CheckScoreDialog();
  RaysPoint GetOrnamentPosition(int32_t i) const;

  RaysPlayerDisplay* GetPlayer(int32_t p) const { return players_[p].get(); }
  RaysBoardDisplay* GetBoard(int32_t p) const { return players_[p]->GetBoard(); }
  gexButton* GetButton(int32_t id) const;
  gexActor* GetOrnament(int32_t i) const { return ornaments_[i].get(); }
  gexText* GetStatusText() const { return statusText_.get(); }
  RaysScoreDialog* GetScoreDialog() const { return scoreDialog_; }

 private:
  void UpdateButtons();
  void UpdateGuessButton();
  void UpdateStatus();

  std::unique_ptr<RaysPlayerDisplay> players_[RAYS_MAX_PLAYERS];
  std::unique_ptr<gexButton> showSolution_;
  std::unique_ptr<gexButton> newGame_;
  std::unique_ptr<gexButton> guess_;
  std::unique_ptr<gexButton> randomBoard_;
  std::unique_ptr<gexView> statusPanel_;
  std::unique_ptr<gexText> statusText_;
  std::unique_ptr<gexActor> ornaments_[2];
  std::unique_ptr<gexView> playOverlay_;
  // A plane of the shell's list, which deletes it once it is disposed.
  RaysScoreDialog* scoreDialog_ = nullptr;
};
