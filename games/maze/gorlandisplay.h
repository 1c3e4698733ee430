// The screen of Gorlan and Vessik: the maze's walls and floors per grid point, the exit door and
// markers, darkness and waves, the pieces, monsters and items, the head-up texts and clocks, the
// countdown, the cover and the pause picture, all placed from the state when the rules ask.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/maze/gorlanobjectdisplay.h"
#include "games/maze/gorlanplayerdisplay.h"
#include "games/maze/gorlanscoredialog.h"
#include "games/maze/model/gorlandisplayevents.h"
#include "games/maze/model/gorlanstate.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

// The fixed view arrays: grid points of the largest maze with room to spare, and cells of Vessik's.
constexpr int32_t GORLAN_GRID_VIEWS = 720;
constexpr int32_t GORLAN_DARK_CELLS = 135;
constexpr int32_t GORLAN_WAVE_VIEWS = 31;
constexpr int32_t GORLAN_OBJECT_VIEWS = 36;
constexpr int32_t GORLAN_FLOATING_SCORES = 50;
constexpr int32_t GORLAN_KO_DISPLAYS = 4;
constexpr int32_t GORLAN_AMBIENT_VIEWS = 3;
// Base priorities: floor and walls of grid point i at base + 2i, markers, and the cover over
// the maze.
constexpr int32_t GORLAN_FLOOR_PRIORITY = 15;
constexpr int32_t GORLAN_WALL_PRIORITY = 415;
constexpr int32_t GORLAN_MARKER_PRIORITY = 1000;
constexpr int32_t GORLAN_COVER_PRIORITY = 1999;

class GorlanDisplay : public GorlanDisplayEvents {
 public:
  explicit GorlanDisplay(GorlanState& state);
  ~GorlanDisplay() override;

  // Makes every view, hidden; called once.
  void CreateViews();

  void Refresh() override;
  void Rebuild() override { Refresh(); }
  void Reset() override;
  void ResetFloatingScores() override;
  void DrawMaze() override;
  void DrawMazeBand(int32_t band, bool byRows) override;
  void RedrawColumns(int32_t first, int32_t last) override;
  void UpdateObjectView(int32_t x, int32_t y) override;
  void PrepareStart() override;
  void ShowCountdown(int32_t picture, int32_t cel) override;
  void HideCountdown() override;
  void StartMaze() override;
  void EndMaze() override;
  void ShowClocks() override;
  void HideClocks() override;
  void ShowExitOpen() override;
  void ShowSolutionStep(int32_t step, int32_t length) override;
  void ShowPaused(bool paused) override;
  void ShowPiece(int32_t seat) override;
  void StepPieces() override;
  void AnimateWater() override;
  void StartKODisplay(int32_t seat) override { StartKO(seat, false); }
  void EndKODisplay(int32_t seat) override { StopKO(seat, false); }
  void ShowMonsterKO(int32_t which) override { StartKO(which, true); }
  void StopMonsterKO(int32_t which) override { StopKO(which, true); }

  // --- Overlays, items, hint paths and piece animations ---
  void ShowHintPaths() override;
  void UpdateAfterMove() override;
  void UpdateDarkEyes() override { UpdateAmbientAnimations(); }
  void ShowFlight(int32_t player, bool landing) override;
  void ShowFall(int32_t player) override;
  void ShuntPiece(int32_t player, GorlanPoint to) override;
  void ShowFlung(bool monster, int32_t who, GorlanPoint landing) override;
  bool IsFlying() override;
  void ShowSparkles(GorlanPoint cell, int32_t direction) override;
  void HideSparkles();
  // Where a flung or pushed-back piece (monster false) or monster is drawn now, and whether it is
  // still on its way; the sparkles shown.
  bool IsInFlight(bool monster, int32_t who) const;
  GorlanPoint FlightPosition(bool monster, int32_t who) const;
  int32_t ShownSparkles() const;
  const gexView& Sparkle(int32_t i) const { return *sparkles_[i]; }
  void UpdateMonster(int32_t which) override;
  void HideMonster(int32_t which) override;
  void AnimatePieces() override;
  void UpdateKOStars() override { CleanUpKODisplays(); }
  // The overlays of the dark cells, shown once per maze in play; hidden with the ambient life.
  void ShowDarkness();
  void HideDarkOverlays();
  // Every 10 ticks: ambient life in the dark starts, steps and goes.
  void UpdateAmbientAnimations();
  // The draw priority of a piece (forPiece) or a monster among the walls around it.
  int32_t GetMonsterPriority(int32_t index, bool forPiece) const;
  void CleanUpKODisplays();
  void StopKODisplays();
  // The cells where water waves and ambient life show, in row order.
  std::vector<GorlanPoint> WaveCellsShown() const;
  std::vector<GorlanPoint> AmbientCellsShown() const;
  // Hint squares shown for the player: marked floors (Greek) or arrows (Haunted).
  int32_t ShownHintSquares(int32_t player) const;
  const GorlanObjectDisplay* ObjectDisplay(int32_t index) const;
  const GorlanKODisplay* KODisplay(int32_t index) const;

  // The result dialogs: Gorlan's race and Vessik's round, each made anew over the last one and
  // taken down before the next game or round.
  void ShowGorlanResult() override;
  void ShowRoundResult() override;
  GorlanScoreDialog* GetScoreDialog() const { return scoreDialog_; }
  GorlanSimpleScoreDialog* GetSimpleScoreDialog() const { return simpleScoreDialog_; }

  // Pause shows only in play (stages 2 and 3) while the state's paused flag is set.
  bool IsPaused() const;
  bool IsPauseShown() const { return pause_ && pause_->IsVisible(); }
  // The views of one grid point and of one cell's darkness, for the tests of the arrays' limits.
  const gexView* GridView(int32_t index) const;
  const gexView* FloorView(int32_t index) const;
  const gexView* DarkView(int32_t index) const;
  // The knock-out stars shown, of the four the screen keeps.
  int32_t ShownKODisplays() const;
  // --- The seats: faces, plates, head-up texts, status icons, exit markers, weapons, bites ---
  void ShowFloatingScore(int32_t player, int32_t points) override;
  void MoveFloatingScores() override;
  void UpdateScores() override;
  void UpdatePlaques() override;
  void ShowRoundBonus() override { UpdateCurrentBonusText(); }
  void FlyIndicator(int32_t player, int32_t slot, int32_t kind) override;
  void UpdateIndicators() override;
  void MoveProjectile(int32_t player) override;
  void HideProjectile(int32_t player) override;
  void ShowVampireVictim(int32_t victim, bool on) override;
  GorlanPoint GetSeatPosition(int32_t seat) override;
  void ShowMeeting() override { UpdateWhoseWinning(); }
  // Every 15 ticks of play: the exit markers take their next frame.
  void UpdateExitMarkers();
  void UpdateWhoseWinning();
  GorlanPlayerDisplay* PlayerDisplay(int32_t seat) const;
  const GorlanMonsterPlaque& MonsterPlaque() const { return *monsterPlaque_; }
  const GorlanFloatingScore& FloatingScore(int32_t i) const { return *floating_[i]; }
  const gexText& WhoseWinningText() const { return *whoseWinning_; }
  const gexText& RoundGoalText() const { return *roundGoal_; }
  const gexText& ScoreText(int32_t seat) const { return *scores_[seat]; }
  const gexText& RoundAskText() const { return *roundAsk_; }
  const gexText& BonusText(int32_t seat) const { return *bonusTexts_[seat]; }
  const gexText& GoalTimeText() const { return *goalTime_; }
  const gexText& NameText(int32_t seat) const { return *names_[seat]; }
  const gexView& ExitMarker(int32_t seat) const { return *exitMarkers_[seat]; }
  const gexView& PieceView(int32_t seat) const { return *pieces_[seat]; }
  const gexView& WallMark(int32_t seat) const { return *wallMarks_[seat]; }

  // The items drawn in the maze.
  int32_t ShownObjects() const;
  // Grid points and dark cells the present maze uses of the arrays.
  int32_t UsedGridPoints() const;
  int32_t UsedDarkCells() const;

 private:
  static std::unique_ptr<gexView> MakeMazeView(int32_t picture, int32_t priority);
  static void PlaceMazeView(gexView& view, int32_t picture, int32_t cel, int32_t x, int32_t y,
                            int32_t priority);
  void DrawGridPoint(int32_t x, int32_t y);
  void DrawDarkCell(int32_t x, int32_t y);
  void UpdateObjects();
  void UpdatePauseView();
  void UpdateCover();
  void UpdateButtons();
  void UpdateTimeTexts();
  void CreatePlayerViews();
  // A hidden head-up text of the frame's texts, in the screen's label font.
  static std::unique_ptr<gexText> MakeHeadUpText(int32_t width, int32_t height, int32_t x,
                                                 int32_t y, int32_t alignment);
  void CreatePlayerDisplays();
  void ShowPlayerDisplays();
  void UpdateCurrentBonusText();
  void UpdateRoundAsk();
  // The font of the head-up texts of the game and theme.
  int32_t HeadUpFont() const;
  // A maze of the game type for that many players is being played (stages 2 and 3).
  bool IsPlaying(int32_t gameType, int32_t players) const;
  void UpdateVampireBite(int32_t victim);
  void StartKO(int32_t who, bool monster);
  void StopKO(int32_t who, bool monster);
  void ShowWaves();
  void HideWaves();
  void CreateOverlayViews();
  bool IsInGrid(GorlanPoint cell) const;
  int32_t GridIndex(int32_t x, int32_t y) const;
  bool IsPlayerNear(GorlanPoint cell) const;
  // The cell a view of the maze stands in, by its position.
  GorlanPoint CellOf(const gexView& view) const;
  template <std::size_t N>
  std::vector<GorlanPoint> CellsShown(const std::array<std::unique_ptr<gexView>, N>& views) const;
  int32_t ShownAmbientViews() const;
  int32_t TileUnder(GorlanPoint cell) const;
  int32_t FlightCel(int32_t seat, int32_t cel);
  void UpdateHintPaths();
  void FollowPieces();
  void RelightAround(GorlanPoint cell);
  bool HasHintTime(int32_t p) const;
  bool IsHintFloor(int32_t x, int32_t y) const;
  void MarkHintFloor(int32_t x, int32_t y);
  void HideHintPath(int32_t player, int32_t from);
  int32_t PieceKOPicture(int32_t seat) const;
  void PaintSolutionCell(GorlanPoint cell);
  void PaintWaysToSolution();
  void CloseScoreDialogs();

  GorlanState& state_;
  std::unique_ptr<gexView> frame_, cover_, pause_, countdown_, exitDoor_;
  std::array<std::unique_ptr<gexView>, GORLAN_GRID_VIEWS> walls_, floors_;
  std::array<std::unique_ptr<gexView>, GORLAN_DARK_CELLS> dark_;
  std::array<std::unique_ptr<gexView>, GORLAN_WAVE_VIEWS> waves_;
  std::array<std::unique_ptr<GorlanObjectDisplay>, GORLAN_OBJECT_VIEWS> objects_;
  std::array<std::unique_ptr<gexView>, MAZE_MAX_PLAYERS> pieces_, exitMarkers_;
  std::array<std::unique_ptr<gexView>, MAZE_MAX_MONSTERS_IN_ROUND> monsters_;
  std::unique_ptr<gexButton> newGame_, solution_;
  std::unique_ptr<gexView> round_;
  std::unique_ptr<gexText> goalTime_, elapsedTime_, bonus_;
  std::array<std::unique_ptr<gexText>, MAZE_MAX_PLAYERS> names_, scores_;
  std::array<std::unique_ptr<GorlanKODisplay>, GORLAN_KO_DISPLAYS> ko_;
  std::array<std::unique_ptr<gexView>, GORLAN_DARK_CELLS> darkOverlays_;
  std::array<std::unique_ptr<gexView>, GORLAN_AMBIENT_VIEWS> ambient_;
  std::array<std::unique_ptr<gexView>, MAZE_MAX_MONSTERS_IN_ROUND> potions_;
  std::array<std::array<std::unique_ptr<gexView>, MAZE_MAX_HINTPATH_SQUARES>, MAZE_MAX_PLAYERS>
      hints_;
  // The cells whose hints are shown, per player; the cell each piece and monster was last
  // drawn in.
  std::array<std::vector<GorlanPoint>, MAZE_MAX_PLAYERS> hintMarks_;
  std::array<GorlanPoint, MAZE_MAX_MONSTERS_IN_ROUND> monsterCells_;
  std::array<GorlanPoint, MAZE_MAX_PLAYERS> pieceCells_;
  bool darknessShown_ = false;
  // A take-off or landing: its first tick and its cels from first to last.
  struct Flight {
    int32_t startTick = -1;
    int32_t firstCel = 0;
    int32_t lastCel = 0;
  };
  std::array<Flight, MAZE_MAX_PLAYERS> flights_;
  // A Gorlan piece between two steps: where the state last put it and the ticks since, so that
  // it glides on every frame instead of jumping its whole step.
  struct Glide {
    GorlanPoint at;
    int32_t ticks = 0;
  };
  std::array<Glide, MAZE_MAX_PLAYERS> glides_;
  // A piece or monster moved by a motion of its own: thrown by the Hydra (a whole step every
  // tick) or pushed back out of a trap (ten pixels every five ticks), toward the draw position
  // of the cell the state has already put it on.
  struct Flight2D {
    bool active = false;
    float x = 0, y = 0, stepX = 0, stepY = 0;
    int32_t stepsLeft = 0, interval = 1, ticks = 0;
    GorlanPoint target;
  };
  std::array<Flight2D, MAZE_MAX_PLAYERS> pieceMotions_;
  std::array<Flight2D, MAZE_MAX_MONSTERS_IN_ROUND> monsterMotions_;
  void StartMotion(Flight2D& motion, const gexView& view, GorlanPoint target, int32_t pixels,
                   int32_t interval);
  void AdvanceMotions();
  std::array<std::unique_ptr<gexView>, 3> sparkles_;
  // Each racer's own mark on a side of a cell, in the seat's marker picture.
  std::array<std::unique_ptr<gexView>, MAZE_MAX_PLAYERS> wallMarks_;
  void UpdateWallMarks();
  int32_t sparkleTicks_ = -1;
  GorlanPoint GlideOffset(int32_t seat) const;
  // The seats' views and the head-up texts beside them.
  std::array<std::unique_ptr<GorlanPlayerDisplay>, MAZE_MAX_PLAYERS> playerDisplays_;
  std::unique_ptr<GorlanMonsterPlaque> monsterPlaque_;
  std::array<std::unique_ptr<GorlanFloatingScore>, GORLAN_FLOATING_SCORES> floating_;
  std::array<std::unique_ptr<gexText>, MAZE_MAX_PLAYERS> bonusTexts_;
  std::unique_ptr<gexText> whoseWinning_, currentBonusLabel_, roundGoalLabel_, roundGoal_;
  // What the round asks of a lone player: the stars still to find, then where the exit is.
  std::unique_ptr<gexText> roundAsk_;
  std::array<int32_t, MAZE_MAX_PLAYERS> markerFrames_{};
  // Planes the shell owns: disposed, never deleted here.
  GorlanScoreDialog* scoreDialog_ = nullptr;
  GorlanSimpleScoreDialog* simpleScoreDialog_ = nullptr;
};
