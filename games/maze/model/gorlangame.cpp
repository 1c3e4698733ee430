/*
 * Runs a maze game through its stages and its ticks, keeping the state, the display, the room, the
 * monsters and the pieces in step. AdvanceStage does the work of the current stage and often asks
 * the room to schedule the next, while Tick drives pieces, clocks, monsters and projectiles during
 * play. Saves hold the state's record alone, and statistics go to the room. The hooks at the end
 * carry calls on to the display, the room and the rules.
 */
#include "games/maze/model/gorlangame.h"

#include <algorithm>

#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kFlightSound = 3602018;
constexpr int32_t kRoundEndSound = 3602003;
constexpr int32_t kRaceEndSound = 3602002;
constexpr int32_t kGoalPassedSound = 3602101;
// Vessik waits this long for the round-end sound before it shows the round's result.
constexpr int32_t kRoundEndWait = 60;

}  // namespace

// Two seats that begin with different colours keep different ones, because a colour the other seat
// holds is swapped. With colours 0 and 3, seat 0 choosing 3 leaves 3 and 0.
void ChoosePieceColor(int32_t colors[MAZE_MAX_PLAYERS], int32_t seat, int32_t chosen) {
  if (!VASSERT(seat >= 0 && seat < MAZE_MAX_PLAYERS)) return;
  int32_t& other = colors[1 - seat];
  // This must come before the seat's own colour is overwritten, since the other seat takes over
  // the old one.
  if (other == chosen) other = colors[seat];
  colors[seat] = chosen;
}

Rect GorlanDisplayEvents::GetPieceRect(const GorlanState& state, int32_t seat, GorlanPoint at) {
  return GorlanPieceEvents::DefaultPieceRect(state, seat, at);
}

GorlanGame::GorlanGame(GorlanState& state, GorlanDisplayEvents& display, GorlanRoomEvents& room)
    : state_(state), display_(display), room_(room), ai_(state, *this), pieces_(state, *this) {
  // The host is given this object here and null in the destructor, so the state and its host must
  // outlive the game.
  state_.Host().AttachRules(this);
}

GorlanGame::~GorlanGame() {
  state_.Host().AttachRules(nullptr);
}

// --- Games and stages ---

void GorlanGame::StartNewGame() {
  holdingPlay_ = false;
  display_.Reset();
  display_.ResetFloatingScores();
  display_.ShowHintPaths();
  if (IsVessik()) room_.StopSongs();
  state_.NewMaze();
  room_.ScheduleStage(0);
}

void GorlanGame::StartNextRound() {
  holdingPlay_ = false;
  display_.Reset();
  display_.ResetFloatingScores();
  display_.ShowHintPaths();
  state_.StartRound();
  room_.ScheduleStage(0);
}

// Gorlan goes from the finished maze to MAZE_GS_MAZE_DONE + 1, the solution drawing, and Vessik to
// MAZE_GS_MAZE_DONE + 2, the round result; both end in game over. A case that schedules nothing
// waits for a call from elsewhere, such as StartPlay, FinishSolution or StartNextRound.
void GorlanGame::AdvanceStage() {
  display_.Refresh();
  GorlanHost& host = state_.Host();
  switch (state_.GetStage()) {
    case MAZE_GS_COUNTDOWN:
      display_.PrepareStart();
      room_.RunCountdown();
      break;
    case MAZE_GS_PLAY_START:
      display_.StartMaze();
      break;
    case MAZE_GS_PLAY:
      state_.SetStage(MAZE_GS_MAZE_DONE);
      host.PlayWav(kRoundEndSound);
      host.StopWav(kFlightSound);
      room_.ScheduleStage(0);
      break;
    case MAZE_GS_MAZE_DONE:
      if (!IsVessik()) {
        host.PlayWav(kRaceEndSound);
        display_.ShowGorlanResult();
        RecordGameResult(false);
        state_.SetStage(MAZE_GS_MAZE_DONE + 1);
      } else {
        // The stage is left unchanged, so the next call comes back to this test until the sound
        // has ended.
        if (host.IsWavPlaying(kRoundEndSound)) {
          room_.ScheduleStage(kRoundEndWait);
          return;
        }
        room_.StopSongs();
        display_.ShowRoundResult();
        state_.SetStage(MAZE_GS_MAZE_DONE + 2);
      }
      room_.ScheduleStage(1);
      break;
    case MAZE_GS_MAZE_DONE + 1:
      room_.RunSolutionDrawing();
      break;
    case MAZE_GS_MAZE_DONE + 2:
      if (state_.GetRound() == MAZE_NUM_ROUNDS) {
        state_.SetStage(MAZE_GS_GAME_OVER);
        RecordGameResult(false);
        room_.ScheduleStage(1);
      } else {
        display_.Refresh();
      }
      break;
    case MAZE_GS_GAME_OVER:
      display_.Refresh();
      display_.EndMaze();
      state_.SetBetweenGames(true);
      room_.StartHighScoreAttract();
      break;
    default:
      break;
  }
}

void GorlanGame::StartPlay() {
  state_.SetStage(MAZE_GS_PLAY_START);
  state_.NewRoundMaze();
  state_.SetRoundTime(0);
}

void GorlanGame::FinishSolution() {
  state_.SetStage(MAZE_GS_GAME_OVER);
  state_.SetSolutionShown(true);
}

void GorlanGame::GiveUpMaze() {
  if (!VASSERT(state_.GetGameType() == MAZE_GT_SIMPLE)) return;
  // MAZE_GS_MAZE_DONE is skipped because that stage records a finished maze, and passing through
  // it would count the game twice.
  state_.SetStage(MAZE_GS_MAZE_DONE + 1);
  RecordGameResult(true);
  AdvanceStage();
}

void GorlanGame::TurnMaze(GorlanPoint itemCell) {
  if (state_.GetMazeGridCellItem(itemCell.x, itemCell.y) == MAZE_I_MAZE_REORIENT) {
    state_.ClearCellObject(itemCell.x, itemCell.y);
  }
  state_.MazeGenerate(true);
  for (int32_t p = 0; p < state_.GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    const GorlanPoint at = state_.GetPlayerCellCoords(p);
    // A piece caught between two cells could end up across a new wall, so each is set on its own
    // cell's point and stopped.
    state_.SetPlayerPosition(p, state_.CellToScreen(at.x, at.y));
    state_.SetPlayerMotion(p, MAZE_DIR_UNMOVING, true);
    state_.SetPlayerMoving(p, false);
  }
}

void GorlanGame::FinishMazeTurn() {
  state_.RebuildCorridors();
  state_.SetWallsSmashed(0);
  if (state_.GetMonsterIndexOfType(MAZE_I_HYDRA) >= 0 && !state_.PlaceHydra(-1, -1)) {
    state_.RemoveLastMonster(MAZE_I_HYDRA);
  }
  const int32_t plant = state_.GetMonsterIndexOfType(MAZE_I_KILLERPLANT);
  if (plant >= 0) state_.PlaceKillerPlant(plant, -1, -1);
  for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which) {
    const int32_t type = state_.GetMonsterType(which);
    if (type != 0 && type != MAZE_I_HYDRA) state_.SetMonsterTreasureCell(which, GorlanPoint());
  }
}

bool GorlanGame::TogglePause() {
  const bool paused = state_.IsPaused();
  // Play can be paused only in MAZE_GS_PLAY_START, but a paused game can be resumed in any stage.
  if (!paused && state_.GetStage() != MAZE_GS_PLAY_START) return false;
  state_.SetPaused(!paused);
  if (!paused) state_.Host().StopWav(kFlightSound);
  display_.ShowPaused(!paused);
  return true;
}

bool GorlanGame::OnActionKey(int32_t seat) {
  // False means the key was not used: an exit is marked only for a player of a running two-player
  // maze who is neither finished nor knocked out.
  if (state_.GetNumPlayersInGame() != 2 || seat < 0 || seat >= MAZE_MAX_PLAYERS ||
      state_.IsPaused() || holdingPlay_ || state_.GetStage() != MAZE_GS_PLAY_START ||
      state_.GetPlayerKOTicks(seat) > 0 || state_.HasPlayerFinished(seat)) {
    return false;
  }
  pieces_.MarkPlayerExit(seat);
  return true;
}

void GorlanGame::Tick() {
  const int32_t players = std::min(state_.GetNumPlayersInGame(), MAZE_MAX_PLAYERS);
  // MovePiece is still called while play is held, but the clock and the monsters below stand
  // still.
  if (state_.GetStage() == MAZE_GS_PLAY_START && !state_.IsPaused()) {
    for (int32_t seat = 0; seat < players; ++seat) pieces_.MovePiece(seat);
    display_.StepPieces();
  }
  if (!state_.IsRoundRunning() || state_.IsPaused() || holdingPlay_) return;
  GorlanHost& host = state_.Host();
  state_.SetRoundTime(state_.GetRoundTime() + 1);
  if (state_.IsSoloGorlanRunning(false)) {
    display_.ShowClocks();
    // The equality lets the sound play once, on the first tick past the goal: a goal of 600 sounds
    // at 601.
    if (state_.GetRoundTime() == state_.GetGoalTime() + 1) host.PlayWav(kGoalPassedSound);
  } else {
    display_.HideClocks();
    const int32_t mode = state_.CheckRoundTime();
    if (mode != 0) {
      state_.CountDownRoundBonus();
      display_.ShowRoundBonus();
      // A nonzero mode drains the bonus on every tick, but only mode 2 ends the round once nothing
      // is left.
      if (state_.GetRoundBonus() < 1 && mode == 2) {
        state_.SetStage(MAZE_GS_PLAY);
        room_.ScheduleStage(0);
      }
    }
  }
  state_.SetTickCount(state_.GetTickCount() + 1);
  const int32_t t = state_.GetTickCount();
  state_.UpdatePlayerTimers();
  if (IsVessik()) UpdateOracles();
  display_.MoveFloatingScores();
  display_.UpdateIndicators();
  if (t % 15 == 0) display_.AnimatePieces();
  if (IsVessik() && t % 5 == 0) UpdateObjects();
  if (IsVessik() && t % 10 == 0) DrainVampireScores();
  if (state_.GetNumMonstersInRound() > 0) ai_.MoveMonsters();
  // The interval shrinks by 15 ticks a skill: 60, 45 and 30 for skills 1 to 3. Skill 5 would make
  // it zero, which cannot be divided by.
  if (t % (60 - 15 * (state_.GetSkillLevel() - 1)) == 0) RotateRandomWall();
  UpdateProjectiles();
  if (IsVessik() && state_.GetMazeTheme() == MAZE_MT_GREEK && t % 20 == 0) display_.AnimateWater();
  if (IsVessik() && t % 10 == 0) display_.UpdateDarkEyes();
  if (t % 30 == 0) display_.UpdateKOStars();
}

// --- Save and restore ---

std::vector<uint8_t> GorlanGame::SaveState() const {
  return state_.SaveRecord();
}

bool GorlanGame::RestoreState(const uint8_t* data, std::size_t size) {
  if (!state_.RestoreRecord(data, size)) return false;
  holdingPlay_ = false;
  // The saved record is the state's alone, so what this class and the pieces keep beside it is
  // reset.
  pieces_.ResetStepTimers();
  display_.Rebuild();
  room_.GameRestored();
  room_.ScheduleStage(0);
  return true;
}

// --- Statistics ---

void GorlanGame::AddStatistic(int32_t seat, int32_t word, int32_t amount) {
  room_.SetSeatWord(seat, word, room_.GetSeatWord(seat, word) + amount);
}

void GorlanGame::KeepBest(int32_t seat, int32_t word, int32_t value) {
  room_.SetSeatWord(seat, word, std::max(room_.GetSeatWord(seat, word), value));
}

// Each path calls SavePlayer after the seat's words are complete, so a save does not hold half a
// game's figures. High scores are left alone after a two-player Gorlan race.
void GorlanGame::RecordGameResult(bool abandoned) {
  const int32_t winner = state_.GetWinner();
  const bool solo = state_.GetNumPlayersInGame() == 1;
  if (!IsVessik()) {
    if (solo) {
      room_.UpdateHighScores();
      AddStatistic(0, MAZE_STAT_GORLAN_SOLO_PLAYED, 1);
      if (winner == 0) AddStatistic(0, MAZE_STAT_GORLAN_SOLO_WON, 1);
      if (!abandoned) {
        const int32_t underGoal = state_.GetGoalTime() - state_.GetRoundTime();
        // A goal of 600 beaten in 480 gives 120 for both figures; a time of 650 gives -50, which
        // is offered as a best but not added to the total.
        KeepBest(0, MAZE_STAT_GORLAN_BEST_UNDER_GOAL, underGoal);
        if (underGoal > 0) AddStatistic(0, MAZE_STAT_GORLAN_TOTAL_UNDER_GOAL, underGoal);
      }
      room_.SavePlayer(0);
      return;
    }
    for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
      AddStatistic(seat, MAZE_STAT_GORLAN_DUO_PLAYED, 1);
      if (winner == seat) AddStatistic(seat, MAZE_STAT_GORLAN_DUO_WON, 1);
      room_.SavePlayer(seat);
    }
    return;
  }
  room_.UpdateHighScores();
  if (solo) {
    const int32_t score = state_.GetPlayerScore(0);
    AddStatistic(0, MAZE_STAT_VESSIK_SOLO_PLAYED, 1);
    if (state_.HasBeatenGoal(false)) AddStatistic(0, MAZE_STAT_VESSIK_SOLO_WON, 1);
    KeepBest(0, MAZE_STAT_VESSIK_SOLO_BEST, score);
    AddStatistic(0, MAZE_STAT_VESSIK_SOLO_TOTAL, score);
    room_.SavePlayer(0);
    return;
  }
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
    const int32_t score = state_.GetPlayerScore(seat);
    AddStatistic(seat, MAZE_STAT_VESSIK_DUO_PLAYED, 1);
    if (winner == seat) AddStatistic(seat, MAZE_STAT_VESSIK_DUO_WON, 1);
    KeepBest(seat, MAZE_STAT_VESSIK_DUO_BEST, score);
    AddStatistic(seat, MAZE_STAT_VESSIK_DUO_TOTAL, score);
    room_.SavePlayer(seat);
  }
}

// --- Hooks of the state, the monsters and the pieces ---

void GorlanGame::EndKnockOutDisplay(int32_t player) {
  display_.EndKODisplay(player);
}

void GorlanGame::UpdateAfterMove() {
  display_.UpdateAfterMove();
}

void GorlanGame::UpdateMonster(int32_t which) {
  display_.UpdateMonster(which);
}

void GorlanGame::HideMonster(int32_t which) {
  display_.HideMonster(which);
}

void GorlanGame::DrawMaze() {
  display_.DrawMaze();
}

void GorlanGame::StopKODisplay(int32_t which) {
  display_.StopMonsterKO(which);
}

void GorlanGame::Trace(const std::string& line) {
  DebugPrintText(line.c_str());
}

bool GorlanGame::IsKeyDown(int32_t virtualKey) {
  return room_.IsKeyDown(virtualKey);
}

Rect GorlanGame::GetPieceRect(const GorlanState& state, int32_t seat, GorlanPoint at) {
  // The display answers, so the bounds of the picture it draws become the piece's hit rectangle; a
  // display without pictures falls back on DefaultPieceRect.
  return display_.GetPieceRect(state, seat, at);
}

bool GorlanGame::EnterCell(int32_t seat, GorlanPoint cell) {
  EnterCell(seat, cell.x, cell.y);
  return movedByItem_;
}

void GorlanGame::FireWeapon(int32_t seat, GorlanPoint /*cell*/, int32_t direction) {
  ThrowWeapon(seat, direction);
}

void GorlanGame::PlayerLeftMaze(int32_t seat) {
  if (IsVessik()) {
    // The bonus can go on draining in Tick while the other player is inside, so its value at the
    // exit is stored before it is scored.
    state_.SetPlayerExitBonus(seat, state_.GetRoundBonus());
    ScoreEvent(seat, MAZE_I_NONE, false, MAZE_EVENT_ROUND_BONUS);
  }
  const bool allOut = state_.HasPlayerFinished(0) &&
                      (state_.GetNumPlayersInGame() == 1 || state_.HasPlayerFinished(1));
  // A Gorlan race is over when the first player leaves, a two-player Vessik round only when both
  // have.
  if (state_.GetNumPlayersInGame() == 1 || !IsVessik() || allOut) room_.ScheduleStage(0);
}

void GorlanGame::ShowPiece(int32_t seat) {
  display_.ShowPiece(seat);
}

void GorlanGame::StartKODisplay(int32_t seat) {
  display_.StartKODisplay(seat);
}
