// The screen of Gorlan and Vessik: the maze's walls and floors per grid point, the exit door and
// markers, darkness and waves, the pieces, monsters and items, the head-up texts and clocks, the
// countdown, the cover and the pause picture, all placed from the state when the rules ask.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "games/maze/gorlanplayerdisplay.h"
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
  void UpdateMonster(int32_t which) override;
  void HideMonster(int32_t which) override;
  void StepPieces() override;
  void AnimateWater() override;
  void StartKODisplay(int32_t seat) override { StartKO(seat, false); }
  void EndKODisplay(int32_t seat) override { StopKO(seat, false); }
  void ShowMonsterKO(int32_t which) override { StartKO(which, true); }
  void StopMonsterKO(int32_t which) override { StopKO(which, true); }
  void AnimatePieces() override;
  void UpdateKOStars() override;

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
  const gexText& BonusText(int32_t seat) const { return *bonusTexts_[seat]; }
  const gexText& GoalTimeText() const { return *goalTime_; }
  const gexView& ExitMarker(int32_t seat) const { return *exitMarkers_[seat]; }

  // The items drawn in the maze.
  int32_t ShownObjects() const;
  // Grid points and dark cells the present maze uses of the arrays.
  int32_t UsedGridPoints() const;
  int32_t UsedDarkCells() const;

 private:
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
  void UpdateVampireBite(int32_t victim);
  void StartKO(int32_t who, bool monster);
  void StopKO(int32_t who, bool monster);
  void ShowWaves();
  void HideWaves();

  GorlanState& state_;
  std::unique_ptr<gexView> frame_, cover_, pause_, countdown_, exitDoor_;
  std::array<std::unique_ptr<gexView>, GORLAN_GRID_VIEWS> walls_, floors_;
  std::array<std::unique_ptr<gexView>, GORLAN_DARK_CELLS> dark_;
  std::array<std::unique_ptr<gexView>, GORLAN_WAVE_VIEWS> waves_;
  std::array<std::unique_ptr<gexView>, GORLAN_OBJECT_VIEWS> objects_;
  std::array<std::unique_ptr<gexView>, MAZE_MAX_PLAYERS> pieces_, exitMarkers_;
  std::array<std::unique_ptr<gexView>, MAZE_MAX_MONSTERS_IN_ROUND> monsters_;
  std::unique_ptr<gexButton> newGame_, solution_;
  std::unique_ptr<gexView> round_;
  std::unique_ptr<gexText> goalTime_, elapsedTime_, bonus_;
  std::array<std::unique_ptr<gexText>, MAZE_MAX_PLAYERS> names_, scores_;
  // Stars over a knocked-out piece or monster: whom they belong to (-1 free).
  struct KODisplay {
    std::unique_ptr<gexView> view;
    int32_t who = -1;
    bool monster = false;
  };
  std::array<KODisplay, GORLAN_KO_DISPLAYS> ko_;
  // The seats' views and the head-up texts beside them.
  std::array<std::unique_ptr<GorlanPlayerDisplay>, MAZE_MAX_PLAYERS> playerDisplays_;
  std::unique_ptr<GorlanMonsterPlaque> monsterPlaque_;
  std::array<std::unique_ptr<GorlanFloatingScore>, GORLAN_FLOATING_SCORES> floating_;
  std::array<std::unique_ptr<gexText>, MAZE_MAX_PLAYERS> bonusTexts_;
  std::unique_ptr<gexText> whoseWinning_, currentBonusLabel_, roundGoalLabel_, roundGoal_;
  std::array<int32_t, MAZE_MAX_PLAYERS> markerFrames_{};
};
