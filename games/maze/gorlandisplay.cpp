/*
 * Draws the maze screen from GorlanState with fixed pools of views that are placed, shown and
 * hidden but not made anew while drawing. CreateViews must run before the drawing methods, because
 * most of them use the views without a test; MakeGorlanDisplay sees to that. DrawGridPoint is the
 * unit that the full, band and column redraws share, and Refresh rebuilds the whole screen in an
 * order where later calls paint over earlier ones. StepPieces moves the pieces on with each call.
 * What covers what follows from priorities computed from the grid index, so a lower row stands in
 * front of a higher one.
 */
#include "games/maze/gorlandisplay.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "games/maze/gorlanroom.h"
#include "games/maze/gorlanroominterface.h"
#include "games/maze/model/gorlantables.h"
#include "gexlib/platform/debug.h"
#include "shell/gameregistry.h"

namespace {

// Priorities on the maze, lowest first: floor 15 + 2i and walls 415 + 2i for grid point i, the
// darkness over the walls, markers, then the cover, the frame with its texts, the countdown and
// floating scores, and the pause picture over everything.
constexpr int32_t kFloorPriority = GORLAN_FLOOR_PRIORITY;
constexpr int32_t kWallPriority = GORLAN_WALL_PRIORITY;
// Priorities climb by 2 per grid point, so 100 lifts a cell's darkness over its own wall and those
// of the next 49 points.
constexpr int32_t kDarkAboveWall = 100;
constexpr int32_t kMarkerPriority = GORLAN_MARKER_PRIORITY;
constexpr int32_t kCoverPriority = GORLAN_COVER_PRIORITY;
constexpr int32_t kFramePriority = 2000;
constexpr int32_t kTextPriority = kFramePriority + 1;
constexpr int32_t kCountdownPriority = 5000;
constexpr int32_t kPausePriority = 20000;
constexpr int32_t kDarkPicture = 3602050;
constexpr int32_t kWavePicture = 3602257;
constexpr int32_t kSolutionPicture = 3602106;
constexpr int32_t kFont = 72;
constexpr int32_t kSafeFlickerTicks = 8;
constexpr int32_t kPieceStep = 10;
constexpr int32_t kWallMarkHalf = 12;  // half the marker picture
// New Game stands on the cover under the game's name; the solution button in the banner beside the
// second seat's name and marker, clear of its face; Vessik's round number on the middle plate.
constexpr int32_t kButtonX = 335, kButtonY = 400;
constexpr int32_t kSolutionX = 160, kSolutionY = 44;
constexpr int32_t kRoundX = 335, kRoundY = 50;
constexpr int32_t kLoneRoundX = 152, kLoneRoundY = 12;
constexpr int32_t kButtonPriority = kCoverPriority + 1000;
constexpr int32_t kNewGamePicture = 3602040;
constexpr int32_t kSolutionButtonPicture = 3602041;
constexpr int32_t kNextRoundPicture = 3602042;
constexpr int32_t kRoundPicture = 3602043;
constexpr int32_t kEnterKey = 13;

class NoEventView : public gexView {
 public:
  bool FilterEvent(gexEvent* /*event*/) override { return false; }
};

// Views start hidden, and a picture of 0 is only a placeholder until Place or SetView gives the
// real one.
std::unique_ptr<gexView> MakeView(int32_t picture, int32_t priority) {
  auto view = std::make_unique<NoEventView>();
  view->InitWithView(picture, 0, 0, priority, -1);
  view->Hide();
  return view;
}

std::unique_ptr<gexButton> MakeButton(int32_t picture, int32_t id) {
  auto button = std::make_unique<gexButton>();
  button->InitWithView(picture, kButtonX, kButtonY, kButtonPriority, id);
  button->SetDefaultCels();
  button->SetState(GEX_BUTTON_NORMAL);
  button->Hide();
  return button;
}

std::unique_ptr<gexText> MakeText(int32_t width, int32_t height, int32_t x, int32_t y,
                                  int32_t alignment) {
  auto text = std::make_unique<gexText>();
  text->Setup("", kFont, width, height, x, y, kTextPriority, alignment, -1);
  text->Hide();
  return text;
}

// A picture of 0 or less keeps the present one, and an unchanged picture is not set again. The cel
// comes after the picture because it counts within that picture.
void Place(gexView& view, int32_t picture, int32_t cel, int32_t x, int32_t y, int32_t priority) {
  if (picture > 0 && view.GetView() != picture) view.SetView(picture);
  view.SetCel(cel);
  view.MoveTo(x, y);
  view.SetPriority(priority);
  view.Show();
}

void SetShown(gexFeature& feature, bool shown) {
  if (shown)
    feature.Show();
  else
    feature.Hide();
}

// A seat's exit gate: in the first column for seat 0, in the last for seat 1.
GorlanPoint ExitCell(const GorlanState& state, int32_t seat) {
  const int32_t x = seat == 0 ? 0 : state.GetMazeGridWidth() - 1;
  for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y)
    if (state.IsGateAt(x, y)) return {x, y};
  // A y of -1 says that the column has no gate; ShowExitOpen skips such a seat.
  return {x, -1};
}

}  // namespace

// The helpers in the unnamed namespace can be called only from this source file. This member and
// the next two offer the same construction and placing to the rest of the class.
std::unique_ptr<gexText> GorlanDisplay::MakeHeadUpText(int32_t width, int32_t height, int32_t x,
                                                       int32_t y, int32_t alignment) {
  return MakeText(width, height, x, y, alignment);
}

std::unique_ptr<gexView> GorlanDisplay::MakeMazeView(int32_t picture, int32_t priority) {
  return MakeView(picture, priority);
}

void GorlanDisplay::PlaceMazeView(gexView& view, int32_t picture, int32_t cel, int32_t x, int32_t y,
                                  int32_t priority) {
  Place(view, picture, cel, x, y, priority);
}

GorlanDisplay::GorlanDisplay(GorlanState& state) : state_(state) {
  state_.SetPaused(false);
  // The room pointer may be null, here and in Refresh; then only the background picture is left
  // alone.
  if (gorlanRoom) gorlanRoom->SetPicture(state_.GetBackgroundView());
}

GorlanDisplay::~GorlanDisplay() {
  CloseScoreDialogs();
}

void GorlanDisplay::CreateViews() {
  pause_ = MakeView(0, kPausePriority);
  for (auto& view : floors_) view = MakeView(0, kFloorPriority);
  for (auto& view : walls_) view = MakeView(0, kWallPriority);
  for (auto& view : waves_) view = MakeView(kWavePicture, kFloorPriority);
  // The 900 is only a starting value: DrawDarkCell gives each tile a priority that follows from
  // its cell.
  for (auto& view : dark_) view = MakeView(kDarkPicture, 900);
  frame_ = MakeView(state_.GetBoardView(), kFramePriority);
  cover_ = MakeView(state_.GetBoardUnderlayView(), kCoverPriority);
  exitDoor_ = MakeView(0, kFloorPriority);
  for (auto& view : exitMarkers_) view = MakeView(0, kMarkerPriority);
  for (auto& view : wallMarks_) view = MakeView(0, kMarkerPriority);
  for (auto& view : pieces_) view = MakeView(0, kWallPriority);
  for (auto& view : monsters_) view = MakeView(0, kWallPriority);
  goalTime_ = MakeText(200, 20, 0, 13, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  elapsedTime_ = MakeText(200, 20, 300, 13, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  CreatePlayerViews();
  newGame_ = MakeButton(kNewGamePicture, MAZE_BUTTON_NEXT);
  newGame_->SetHotKey(char(kEnterKey));
  solution_ = MakeButton(kSolutionButtonPicture, MAZE_BUTTON_SOLUTION);
  // MakeButton puts every button at New Game's place, so this one has to be moved.
  solution_->MoveTo(kSolutionX, kSolutionY);
  round_ = MakeView(kRoundPicture, kButtonPriority);
  CreateOverlayViews();
  countdown_ = MakeView(0, kCountdownPriority);
}

// New Game (or Next Round between Vessik's rounds) before and after play; Gorlan's solution
// button while the race runs and the solution is not shown; Vessik's round number in play.
void GorlanDisplay::UpdateButtons() {
  const int32_t stage = state_.GetStage();
  const bool vessik = state_.GetGameType() == MAZE_GT_REGULAR;
  const bool between = stage == MAZE_GS_PREGAME || stage == 6 || stage == MAZE_GS_GAME_OVER;
  // In stage 6 after Vessik's round 2 the button reads Next Round; after round 3 the same stage
  // offers New Game.
  const bool over = stage == MAZE_GS_GAME_OVER || stage == MAZE_GS_PREGAME ||
                    (vessik && stage >= MAZE_GS_MAZE_DONE && state_.GetRound() >= 3);
  newGame_->SetView(over ? kNewGamePicture : kNextRoundPicture);
  // The cels and the state are set again because the button may just have got another picture.
  newGame_->SetDefaultCels();
  newGame_->SetState(GEX_BUTTON_NORMAL);
  SetShown(*newGame_, between);
  const bool racing = stage == MAZE_GS_PLAY_START || stage == MAZE_GS_PLAY;
  SetShown(*solution_, !vessik && racing && !state_.IsSolutionShown());
  if (vessik && !between) {
    // Alone, the round goal fills the middle plate and the second seat's plate stands empty.
    const bool alone = state_.GetNumPlayersInGame() == 1;
    // Round 1 shows cel 0 and round 3 cel 2; the clamp keeps any other number on these three cels.
    Place(*round_, kRoundPicture, std::clamp(state_.GetRound() - 1, 0, 2),
          alone ? kLoneRoundX : kRoundX, alone ? kLoneRoundY : kRoundY, kButtonPriority);
  } else {
    round_->Hide();
  }
}

// --- Limits of the view arrays ---

int32_t GorlanDisplay::UsedGridPoints() const {
  // One more point than cells each way, because the right and bottom edges have walls too. A maze
  // of 10 by 8 cells has 11 * 9 = 99 points.
  const int32_t points = (state_.GetMazeGridWidth() + 1) * (state_.GetMazeGridHeight() + 1);
  return std::clamp(points, 0, GORLAN_GRID_VIEWS);
}

int32_t GorlanDisplay::UsedDarkCells() const {
  if (state_.GetGameType() != MAZE_GT_REGULAR) return 0;
  // Darkness lies on cells, not on grid points, so the same 10 by 8 maze uses 80 tiles.
  const int32_t cells = state_.GetMazeGridWidth() * state_.GetMazeGridHeight();
  return std::clamp(cells, 0, GORLAN_DARK_CELLS);
}

const gexView* GorlanDisplay::GridView(int32_t index) const {
  return index >= 0 && index < GORLAN_GRID_VIEWS ? walls_[index].get() : nullptr;
}

const gexView* GorlanDisplay::FloorView(int32_t index) const {
  return index >= 0 && index < GORLAN_GRID_VIEWS ? floors_[index].get() : nullptr;
}

int32_t GorlanDisplay::ShownObjects() const {
  // Slots without a view are skipped, so the count also works before the object views exist.
  return int32_t(std::count_if(objects_.begin(), objects_.end(),
                               [](const auto& view) { return view && view->IsVisible(); }));
}

const gexView* GorlanDisplay::DarkView(int32_t index) const {
  return index >= 0 && index < GORLAN_DARK_CELLS ? dark_[index].get() : nullptr;
}

// --- The maze ---

void GorlanDisplay::DrawGridPoint(int32_t x, int32_t y) {
  const int32_t width = state_.GetMazeGridWidth();
  const int32_t height = state_.GetMazeGridHeight();
  // A row has width + 1 points. In a maze 10 cells wide, point (3, 2) is 3 + 2 * 11 = 25, with
  // floor priority 65 and wall priority 465.
  const int32_t index = x + y * (width + 1);
  // The arrays hold more views than any maze uses; a point beyond the used part is never drawn.
  if (!VASSERT(index >= 0 && index < UsedGridPoints()) || !walls_[index] || !floors_[index]) return;
  gexView& wall = *walls_[index];
  gexView& floor = *floors_[index];
  // Both are hidden first, since the point may have lost its floor or wall since the last drawing.
  wall.Hide();
  floor.Hide();
  const int32_t size = state_.GetCellSize();
  const int32_t cx = state_.GetGridLeft() + x * size;
  const int32_t cy = state_.GetGridTop() + y * size;
  const int32_t floorCel = state_.GetFloorCel(x, y);
  if (floorCel >= 0) {
    const int32_t picture = state_.GetFloorView(x, y);
    if (picture > 0) Place(floor, picture, floorCel, cx, cy, kFloorPriority + 2 * index);
    MarkHintFloor(x, y);
  }
  if (x == 0 && y < height) {
    const GorlanCell* cell = state_.GetCell(x, y);
    if (cell && cell->isGate) {
      if (state_.IsExitOpenForSide(0)) {
        // Floors are 2 apart, so one above this floor puts the door under the next point's floor.
        Place(*exitDoor_, state_.GetExitDoorView(), state_.GetExitDoorCel(x, y), cx, cy,
              floor.GetPriority() + 1);
      } else {
        exitDoor_->Hide();
      }
    }
  }
  const int32_t wallCel = state_.GetWallCel(x, y);
  if (wallCel >= 0)
    Place(wall, state_.GetWallView(x, y), wallCel, cx, cy, kWallPriority + 2 * index);
  // The last column and row of points carry only edge walls and have no cell to darken.
  if (x < width && y < height) DrawDarkCell(x, y);
}

void GorlanDisplay::DrawDarkCell(int32_t x, int32_t y) {
  if (state_.GetGameType() != MAZE_GT_REGULAR) return;
  // This index counts cells, width to a row, while the priority below counts grid points, width +
  // 1 to a row. In a maze 10 wide, cell (3, 2) uses tile 23 but takes the priority of point 25:
  // 415 + 50 + 100 = 565.
  const int32_t index = x + y * state_.GetMazeGridWidth();
  if (!VASSERT(index >= 0 && index < UsedDarkCells())) return;
  gexView& tile = *dark_[index];
  const int32_t picture = state_.GetDarkOverlayView(x, y);
  if (picture <= 0 || state_.GetStage() != MAZE_GS_PLAY_START) {
    tile.Hide();
    return;
  }
  const int32_t size = state_.GetCellSize();
  const int32_t wallPriority = kWallPriority + 2 * (x + y * (state_.GetMazeGridWidth() + 1));
  // A light below 0 is drawn with cel 0.
  Place(tile, picture, std::max(state_.GetDarkCellLight(x, y), 0), state_.GetGridLeft() + x * size,
        state_.GetGridTop() + y * size, wallPriority + kDarkAboveWall);
}

void GorlanDisplay::DrawMaze() {
  // The whole pool is hidden, not just the used part, because a larger maze drawn before may have
  // left views beyond it.
  for (int32_t i = 0; i < GORLAN_GRID_VIEWS; ++i) {
    walls_[i]->Hide();
    floors_[i]->Hide();
  }
  exitDoor_->Hide();
  for (int32_t y = 0; y <= state_.GetMazeGridHeight(); ++y)
    for (int32_t x = 0; x <= state_.GetMazeGridWidth(); ++x) DrawGridPoint(x, y);
  // Darkness belongs to MAZE_GS_PLAY_START alone. Within that stage a redraw calls ShowDarkness
  // only while darknessShown_ is not set.
  if (state_.GetStage() != MAZE_GS_PLAY_START)
    HideDarkOverlays();
  else if (!darknessShown_)
    ShowDarkness();
  UpdateObjects();
  UpdateWallMarks();
}

// Redraws one line of grid points. The last band is included: with 10 by 8 cells the rows run from
// 0 to 8, each with 11 points. Objects are left to the caller, so that RedrawColumns updates them
// once for all its columns.
void GorlanDisplay::DrawMazeBand(int32_t band, bool byRows) {
  const int32_t last = byRows ? state_.GetMazeGridHeight() : state_.GetMazeGridWidth();
  if (band < 0 || band > last) return;
  for (int32_t i = 0; i <= (byRows ? state_.GetMazeGridWidth() : state_.GetMazeGridHeight()); ++i)
    DrawGridPoint(byRows ? i : band, byRows ? band : i);
  UpdateWallMarks();
}

// A racer's mark stands on the middle of the wall line it was laid on, over the floor.
void GorlanDisplay::UpdateWallMarks() {
  // Marks are hidden first, because a mark that has gone from the maze would not be met by the
  // scan below.
  for (auto& mark : wallMarks_)
    if (mark) mark->Hide();
  const int32_t stage = state_.GetStage();
  if (state_.GetNumPlayersInGame() != 2 || stage < MAZE_GS_PLAY_START || stage > 5) return;
  const int32_t size = state_.GetCellSize();
  for (int32_t y = 0; y < state_.GetMazeGridHeight(); ++y)
    for (int32_t x = 0; x < state_.GetMazeGridWidth(); ++x) {
      const GorlanCell* cell = state_.GetCell(x, y);
      const int32_t cx = state_.GetGridLeft() + x * size, cy = state_.GetGridTop() + y * size;
      for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
        // Each seat has its own wall value and a single view. If a value stood on two walls, the
        // later one in row order would keep the view.
        const uint8_t mark = uint8_t(MAZE_WT_SPECIAL_FIRST + 1 + seat);
        // On a top wall the mark is centred across the cell, on a left wall down the cell. Taking
        // off kWallMarkHalf turns the middle into the view's corner: with 40-pixel cells a top
        // mark lands at cx + 14, cy + 1.
        if (cell->topWall == mark)
          Place(*wallMarks_[seat], state_.GetExitMarkerView(seat), 0,
                cx + size / 2 + 6 - kWallMarkHalf, cy + 13 - kWallMarkHalf, kMarkerPriority + 2);
        else if (cell->leftWall == mark)
          Place(*wallMarks_[seat], state_.GetExitMarkerView(seat), 0, cx + 11 - kWallMarkHalf,
                cy + size / 2 + 7 - kWallMarkHalf, kMarkerPriority + 2);
      }
    }
}

void GorlanDisplay::RedrawColumns(int32_t first, int32_t last) {
  first = std::max(first, 0);
  // The grid width itself is a valid column, the one with the right edge's walls.
  last = std::min(last, state_.GetMazeGridWidth());
  for (int32_t x = first; x <= last; ++x) DrawMazeBand(x, false);
  UpdateObjects();
}

// --- Items ---

void GorlanDisplay::UpdateObjectView(int32_t /*x*/, int32_t /*y*/) {
  // The cell is not used: the objects are updated as a whole.
  UpdateObjects();
}

// --- Whole screen ---

bool GorlanDisplay::IsPaused() const {
  const int32_t stage = state_.GetStage();
  // A pause flag still set outside the two play stages does not count, so the pause picture cannot
  // cover the screens between mazes.
  return (stage == MAZE_GS_PLAY_START || stage == MAZE_GS_PLAY) && state_.IsPaused();
}

void GorlanDisplay::UpdatePauseView() {
  // Outside the simple game each theme has its own picture, 100 apart: theme 1 uses 3602302.
  pause_->SetView(state_.GetGameType() == MAZE_GT_SIMPLE ? 3602102
                                                         : 3602202 + 100 * state_.GetMazeTheme());
  SetShown(*pause_, IsPaused());
}

void GorlanDisplay::UpdateCover() {
  const int32_t stage = state_.GetStage();
  // The maze is open to view from MAZE_GS_PLAY_START through stage 5 and covered in all others.
  SetShown(*cover_, stage < MAZE_GS_PLAY_START || stage > 5);
}

void GorlanDisplay::Refresh() {
  if (gorlanRoom) gorlanRoom->SetPicture(state_.GetBackgroundView());
  frame_->SetView(state_.GetBoardView());
  frame_->Show();
  cover_->SetView(state_.GetBoardUnderlayView());
  UpdatePauseView();
  UpdateTimeTexts();
  ShowPlayerDisplays();
  UpdateScores();
  UpdateWhoseWinning();
  UpdateCover();
  UpdateButtons();
  // Must come before the hint paths and the solution: it sets the plain floor pictures again and
  // would wipe out their paint.
  DrawMaze();
  ShowHintPaths();
  ShowExitOpen();
  if (state_.IsSolutionShown()) {
    for (int32_t step = 0; step < state_.GetSolutionPathLength(); ++step)
      ShowSolutionStep(step, state_.GetSolutionPathLength());
    PaintWaysToSolution();
  }
  for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which) UpdateMonster(which);
  // This call also counts a tick for the glides, so every refresh moves the pieces on as a normal
  // step does.
  StepPieces();
}

void GorlanDisplay::Reset() {
  // ShowPiece draws a piece from its flight as long as one is active, so flights of an earlier
  // maze must not live on.
  for (auto& motion : pieceMotions_) motion = Flight2D();
  for (auto& motion : monsterMotions_) motion = Flight2D();
  HideSparkles();
  CloseScoreDialogs();
  ResetFloatingScores();
  StopKODisplays();
  HideWaves();
  HideCountdown();
}

void GorlanDisplay::PrepareStart() {
  Reset();
  Refresh();
}

void GorlanDisplay::ShowCountdown(int32_t picture, int32_t cel) {
  HideWaves();
  Place(*countdown_, picture, cel, 0, 0, kCountdownPriority);
}

void GorlanDisplay::HideCountdown() {
  // Tested because the view is the last one CreateViews makes and may not exist yet.
  if (countdown_) countdown_->Hide();
}

void GorlanDisplay::StartMaze() {
  HideCountdown();
  Refresh();
  // Refresh does not bring the waves back, so they are shown here once the countdown has gone.
  ShowWaves();
}

void GorlanDisplay::EndMaze() {
  HideWaves();
  HideSparkles();
  ResetFloatingScores();
  for (auto& view : dark_) view->Hide();
  Refresh();
}

void GorlanDisplay::ShowPaused(bool /*paused*/) {
  // The argument is not used. The state's own pause flag decides, so it must be set before this
  // call.
  UpdatePauseView();
}

// --- Texts ---

void GorlanDisplay::UpdateTimeTexts() {
  if (!state_.IsSoloGorlanRunning(false)) {
    HideClocks();
    return;
  }
  char line[64];
  const int32_t goal = state_.GetGoalTimeSeconds();
  // A goal of 125 seconds reads 2:05; the two-digit field keeps the zero.
  std::snprintf(line, sizeof line, "Goal Time: %d:%02d", goal / 60, goal % 60);
  goalTime_->SetFont(HeadUpFont());
  elapsedTime_->SetFont(HeadUpFont());
  goalTime_->SetText(line);
  const int32_t ticks = state_.GetRoundTime();
  // The round time is in ticks, 60 to a second and 3600 to a minute: 7500 ticks give 7500 / 3600 =
  // 2 minutes and 125 % 60 = 5 seconds, shown as 2:05.
  std::snprintf(line, sizeof line, "Elapsed Time: %d:%02d", ticks / 3600, ticks / 60 % 60);
  elapsedTime_->SetText(line);
  goalTime_->Show();
  elapsedTime_->Show();
}

void GorlanDisplay::ShowClocks() {
  UpdateTimeTexts();
}

void GorlanDisplay::HideClocks() {
  goalTime_->Hide();
  elapsedTime_->Hide();
}

// --- Exits and solution ---

void GorlanDisplay::ShowExitOpen() {
  UpdateRoundAsk();
  // All markers go first, so an exit that is closed or a seat not in the game leaves none behind.
  for (auto& marker : exitMarkers_) marker->Hide();
  if (!state_.IsExitOpen() || state_.GetStage() < MAZE_GS_PLAY_START) return;
  const bool vessik = state_.GetGameType() == MAZE_GT_REGULAR;
  const int32_t size = state_.GetCellSize();
  for (int32_t p = 0; p < state_.GetNumPlayersInGame(); ++p) {
    const GorlanPoint exit = ExitCell(state_, p);
    if (exit.y < 0) continue;
    const int32_t picture = state_.GetExitMarkerView(p);
    int32_t x, y;
    if (vessik) {
      x = state_.GetGridLeft() + exit.x * size + (state_.GetMazeTheme() == MAZE_MT_GREEK ? 4 : -8);
      y = state_.GetGridTop() + exit.y * size + (state_.GetMazeTheme() == MAZE_MT_GREEK ? 17 : 12);
    } else {
      // Gorlan's marker stands one cell outside the maze, left for seat 0 and right for seat 1.
      // With 12 columns of 40 pixels, seat 1 gets 12 * 40 and then the 12 added below: 492 from
      // the grid's left edge.
      x = state_.GetGridLeft() + (exit.x + (p == 0 ? -1 : 1)) * size;
      y = state_.GetGridTop() + exit.y * size + 9;
    }
    if (exit.x != 0) x += vessik ? 20 : 12;
    // The marker keeps its current animation frame, so a refresh does not set it back to the
    // first.
    Place(*exitMarkers_[p], picture, markerFrames_[p], x, y, kMarkerPriority + p);
  }
}

void GorlanDisplay::ShowSolutionStep(int32_t step, int32_t /*length*/) {
  PaintSolutionCell(state_.GetSolutionPathCell(step));
}

void GorlanDisplay::PaintSolutionCell(GorlanPoint cell) {
  if (cell.x < 0 || cell.y < 0 || cell.x >= state_.GetMazeGridWidth() ||
      cell.y >= state_.GetMazeGridHeight())
    return;
  const int32_t index = cell.x + cell.y * (state_.GetMazeGridWidth() + 1);
  gexView& floor = *floors_[index];
  const int32_t cel = state_.GetFloorCel(cell.x, cell.y);
  if (cel < 0) return;
  // Only the picture changes; place and priority stay as DrawGridPoint left them, so the floor
  // must have been drawn before. The next DrawGridPoint of this point takes the paint off again.
  floor.SetView(kSolutionPicture);
  floor.SetCel(cel);
  floor.Show();
}

// --- Pieces and monsters ---

void GorlanDisplay::ShowPiece(int32_t seat) {
  if (seat < 0 || seat >= MAZE_MAX_PLAYERS || !pieces_[seat]) return;
  gexView& piece = *pieces_[seat];
  const int32_t stage = state_.GetStage();
  // A piece is hidden for a seat that is not playing, outside the running stages, and once its
  // player has finished or fallen through a trap door.
  if (seat >= state_.GetNumPlayersInGame() || stage < MAZE_GS_PLAY_START || stage > 5 ||
      state_.HasPlayerFinished(seat) || state_.GetPlayerFellThroughTrapDoor(seat)) {
    piece.Hide();
    return;
  }
  GorlanPoint at = state_.GetPlayerDrawPosition(seat);
  const GorlanPoint glide = GlideOffset(seat);
  at.x += glide.x;
  at.y += glide.y;
  const bool thrown = pieceMotions_[seat].active && pieceMotions_[seat].interval == 1;
  // A flight replaces the position altogether, glide included.
  if (pieceMotions_[seat].active) at = FlightPosition(false, seat);
  // The priority is one less than that of the wall a row further down. In a maze 10 wide, a piece
  // in cell (3, 2) looks at point 3 + 3 * 11 = 36 and gets 415 + 72 - 1 = 486: over its own wall
  // at 465, under the next row's at 487.
  const GorlanPoint cell = state_.GetPlayerCellCoords(seat);
  // Over the walls of its own row, under those of the row below.
  const int32_t below =
      std::clamp(cell.x, 0, state_.GetMazeGridWidth()) +
      std::clamp(cell.y + 1, 0, state_.GetMazeGridHeight()) * (state_.GetMazeGridWidth() + 1);
  // A flying piece passes over every wall.
  const int32_t priority =
      state_.IsPlayerFlying(seat) || thrown ? kCoverPriority - 1 : kWallPriority + 2 * below - 1;
  Place(piece, state_.GetPieceView(seat), FlightCel(seat, state_.GetPieceCel(seat)), at.x, at.y,
        priority);
  // Up again after a knock-out, or covered by a protection: the piece flickers while no monster
  // can hurt it, so the player sees how long she is safe.
  const int32_t safe = state_.GetPlayerSafeTicks(seat);
  // The time left is cut into spans of 8 ticks and the odd ones are hidden: 23 to 16 shown, 15 to
  // 8 hidden, 7 to 1 shown. The piece is thus in view when the protection ends.
  if (state_.GetPlayerKOTicks(seat) == 0 && safe > 0 && (safe / kSafeFlickerTicks) % 2 == 1)
    piece.Hide();
}

// The rules move a piece a whole step once per move interval; between two steps of a walk that
// goes on, a Gorlan piece is drawn the part of the step its ticks have covered.
GorlanPoint GorlanDisplay::GlideOffset(int32_t seat) const {
  if (state_.GetGameType() != MAZE_GT_SIMPLE || !state_.IsPlayerMoving(seat) ||
      state_.GetPlayerKOTicks(seat) > 0)
    return {0, 0};
  const int32_t direction = state_.GetPlayerMotion(seat);
  const int32_t interval = state_.GetPlayerEffectiveSpeed(seat);
  // The direction is checked before it indexes the step tables, and an interval of 1 or less
  // leaves no ticks to glide through.
  if (direction <= MAZE_DIR_UNMOVING || direction > MAZE_DIR_LASTDIR || interval <= 1)
    return {0, 0};
  // With an interval of 5, two ticks cover 10 * 2 / 5 = 4 pixels. The cap at interval - 1 stops
  // the glide at 8, short of the full step, which the rules make themselves.
  const int32_t covered = kPieceStep * std::min(glides_[seat].ticks, interval - 1) / interval;
  return {covered * kGorlanStepX[direction], covered * kGorlanStepY[direction]};
}

void GorlanDisplay::StepPieces() {
  // Flights advance before the pieces are drawn, so that ShowPiece uses this step's position.
  AdvanceMotions();
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
    if (seat >= state_.GetNumPlayersInGame()) continue;
    Glide& glide = glides_[seat];
    const GorlanPoint at = state_.GetPlayerPosition(seat);
    // The ticks count how long the piece has stood at one position of the rules. A new position
    // starts them at 0, which begins the next glide.
    if (at == glide.at) {
      ++glide.ticks;
    } else {
      glide = {at, 0};
    }
  }
  // This pass takes every seat, also those not in the game, because ShowPiece is what hides their
  // pieces.
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) ShowPiece(seat);
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) UpdateVampireBite(seat);
  // Comes last, after all pieces have been placed for this step.
  FollowPieces();
}

// --- Water ---

void GorlanDisplay::ShowWaves() {
  HideWaves();
  if (state_.GetGameType() != MAZE_GT_REGULAR || state_.GetMazeTheme() != MAZE_MT_GREEK) return;
  int32_t count = 0;
  const int32_t size = state_.GetCellSize();
  for (int32_t y = 0; y < state_.GetMazeGridHeight(); ++y)
    for (int32_t x = 0; x < state_.GetMazeGridWidth(); ++x) {
      if (!state_.IsCellWater(state_.GetCell(x, y))) continue;
      // More water than wave views: the first ones in row order wave.
      if (count >= GORLAN_WAVE_VIEWS) return;
      // One above the cell's floor and one below the next point's floor, as floors are 2 apart.
      const int32_t floorPriority = kFloorPriority + 2 * (x + y * (state_.GetMazeGridWidth() + 1));
      // The starting cel depends on the cell, so neighbours in a row or column are out of step:
      // (0, 0) starts at 0, (1, 0) and (0, 1) at 1.
      Place(*waves_[count++], kWavePicture, (x % 3 + y % 3) % 3, state_.GetGridLeft() + x * size,
            state_.GetGridTop() + y * size, floorPriority + 1);
    }
}

void GorlanDisplay::HideWaves() {
  for (auto& wave : waves_)
    if (wave) wave->Hide();
}

void GorlanDisplay::AnimateWater() {
  for (auto& wave : waves_) {
    // ShowWaves fills the views from the front, so the first hidden one means that the rest are
    // hidden too.
    if (!wave->IsVisible()) return;
    // All shown waves move on by one cel together, which keeps the offsets ShowWaves gave them.
    wave->SetCel((wave->GetCel() + 1) % 3);
  }
}

namespace {

// The room makes its screen through this maker, after it made the state.
std::unique_ptr<GorlanDisplayEvents> MakeGorlanDisplay() {
  // Without a state there is nothing to draw from, and the caller gets null.
  if (!gorlanState) return nullptr;
  auto display = std::make_unique<GorlanDisplay>(*gorlanState);
  // Done before the display is handed out, so nobody can call a drawing method on empty view
  // pools.
  display->CreateViews();
  return display;
}

}  // namespace

// One registration serves both maze games; the screen joins their room in the same step.
VARARU_GAME_FAMILY(mazescreen) {
  registry.Add<GorlanRoomInterface>("GorlanRoomInterface");
  // Only the function is stored here. gorlanState is read when the maker runs, so it need not
  // exist at registration.
  SetGorlanDisplayMaker(&MakeGorlanDisplay);
}
