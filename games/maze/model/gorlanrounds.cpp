/*
 * Moves a game from one stage to the next: it clears the state for a new game, maze or round,
 * closes a round when a player gets out, and works out bonus, winner, leader and goal time.
 * NewMaze counts the maze and hands over to StartRound, which enters the countdown and, in a
 * regular game, advances the round number. NewRoundMaze files its goal under that number, so it
 * has to come after StartRound. The queries read the stage, round and player entries of the same
 * record_ that these steps write.
 */
#include <algorithm>

#include "games/maze/model/gorlanstate.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kRespiteEndSound = 3602034;

// What every new game and round clears of a player: the effects, powers, weapons and the move.
void ResetPlayerForRound(GorlanState& state, int32_t p) {
  // Score, round start score and position are left alone, because StartRound must carry the score
  // from one round into the next.
  GorlanPlayer& player = state.Record().players[p];
  player.exitBonus = 0;
  player.speed = MAZE_SPEED_NORMAL;
  player.speedTicks = 0;
  player.finished = 0;
  player.power = MAZE_POWER_NONE;
  player.powerTicks = 0;
  state.SetPlayerKOTicks(p, 0, false);
  player.safeTicks = 0;
  state.SetPlayerMotion(p, MAZE_DIR_UNMOVING, true);
  state.StartOracle(p, true);
  player.walkOnWater = 0;
  player.shields = 0;
  player.weapons = 0;
  player.projectile = GorlanPoint();
  player.projectileDirection = 0;
  player.projectileSteps = 0;
  player.moving = 0;
  player.direction = MAZE_DIR_UNMOVING;
  player.walkCel = 0;
  player.fellThroughTrapDoor = 0;
  player.creatureMadAtYou = 0;
  player.displayWord = 0;
  std::fill(std::begin(player.indicators), std::end(player.indicators), 0);
}

// What a new game and every round start clear of the game: who finished, the meeting, the
// animations, the teleporter and the Doctor's drops.
void ResetRoundFields(GorlanRecord& record) {
  // Player indexes start at 0, so -1 stands for nobody here and in teleportUser.
  record.firstFinisher = -1;
  record.solutionShown = 0;
  record.playersMet = 0;
  record.animatingObjectCount = 0;
  record.teleportUser = -1;
  record.lastPickupTick = 0;
  record.doctorDropsLeft = 0;
}

}  // namespace

void GorlanState::NewGame() {
  record_.mazeCount = 0;
  record_.round = 0;
  record_.tickCount = 0;
  record_.betweenGames = 1;
  SetStage(MAZE_GS_PREGAME);
  record_.darkMazesLeft = GetSkillLevel() - 1;
  int32_t players = std::min(GetNumPlayersInGame(), MAZE_MAX_PLAYERS);
  for (int32_t p = 0; p < players; ++p) record_.players[p].position = GorlanPoint();
  ChooseRoundLevels();
  ResetGrid(false);
  MazeGenerate(false);
  ResetRoundFields(record_);
  for (int32_t p = 0; p < players; ++p) {
    ResetPlayerForRound(*this, p);
    record_.players[p].score = 0;
    record_.players[p].roundStartScore = 0;
  }
  record_.roundBonus = 0;
  record_.roundGoals[0] = 0;
  record_.roundGoals[1] = 0;
}

void GorlanState::NewMaze() {
  ++record_.mazeCount;
  // StartRound adds one in a regular game, so the first round is number 1; a simple game stays at
  // 0.
  record_.round = 0;
  record_.betweenGames = 0;
  record_.darkMazesLeft = GetSkillLevel() - 1;
  for (GorlanPlayer& player : record_.players) {
    player.score = 0;
    player.roundStartScore = 0;
  }
  std::fill(std::begin(record_.roundGoals), std::end(record_.roundGoals), 0);
  ChooseRoundLevels();
  StartRound();
}

void GorlanState::StartRound() {
  SetStage(MAZE_GS_COUNTDOWN);
  ResetRoundFields(record_);
  record_.paused = 0;
  record_.tickCount = 0;
  int32_t players = std::min(GetNumPlayersInGame(), MAZE_MAX_PLAYERS);
  if (GetGameType() == MAZE_GT_SIMPLE && players == 1) record_.roundTime = 0;
  record_.wallsSmashed = 0;
  for (int32_t p = 0; p < players; ++p) {
    ResetPlayerForRound(*this, p);
    record_.players[p].roundStartScore = record_.players[p].score;
  }
  // The round number goes up before the bonus is read from it: entering round 2 gives 2 * 750 =
  // 1500.
  if (GetGameType() == MAZE_GT_REGULAR) {
    ++record_.round;
    record_.roundBonus = 2 * GetRoundBaseBonus();
  }
}

void GorlanState::NewRoundMaze() {
  MazeGenerate(false);
  record_.solutionShown = 0;
  SetRoundGoal(record_.round, CalculateRoundGoal());
  if (IsSoloGorlanRunning(false)) record_.roundTime = 0;
}

bool GorlanState::IsGameOver() const {
  if (record_.stage == MAZE_GS_GAME_OVER) return true;
  // This relies on the numeric order of the stages: in the last round of a regular game, a stage
  // after MAZE_GS_PLAY already counts as the end.
  return GetGameType() == MAZE_GT_REGULAR && record_.stage > MAZE_GS_PLAY &&
         record_.round == MAZE_NUM_ROUNDS;
}

bool GorlanState::IsRoundRunning() const {
  return record_.stage == MAZE_GS_PLAY_START || record_.stage == MAZE_GS_PLAY;
}

bool GorlanState::IsSoloGorlanRunning(bool anyStage) const {
  if (GetGameType() == MAZE_GT_REGULAR || GetNumPlayersInGame() != 1) return false;
  return anyStage || IsRoundRunning();
}

int32_t GorlanState::GetRoundBaseBonus() const {
  switch (record_.round) {
    case 2:
      return 750;
    case 3:
      return 1000;
    default:
      return 500;
  }
}

// Returns a player index, or -1 for a tie or no winner. A regular game compares scores and needs
// two players; a simple game for two goes to whoever finished first.
int32_t GorlanState::GetWinner() const {
  int32_t players = GetNumPlayersInGame();
  if (GetGameType() == MAZE_GT_REGULAR) {
    if (players != 2) return -1;
    int32_t first = record_.players[0].score;
    int32_t second = record_.players[1].score;
    return first == second ? -1 : first > second ? 0 : 1;
  }
  if (players == 2) return record_.firstFinisher;
  // Finishing on the goal time still beats it.
  return record_.players[0].finished && record_.roundTime <= GetGoalTime() ? 0 : -1;
}

// A finished player leads outright. Otherwise the shorter way to the player's own gate decides,
// and equal lengths, say 12 and 12, give the text for no leader.
std::string GorlanState::GetLeaderName() {
  if (!VASSERT(GetGameType() == MAZE_GT_SIMPLE && GetNumPlayersInGame() >= 2)) return {};
  int32_t leader = -1;
  int32_t best = -1;
  bool tie = false;
  for (int32_t p = 0; p < MAZE_MAX_PLAYERS; ++p) {
    if (record_.players[p].finished) {
      leader = p;
      tie = false;
      break;
    }
    // The whole length of the way: the largest maze's paths are longer than any fixed cut.
    GorlanPoint path[MAZE_MAX_CELLS];
    int32_t exit = p == 0 ? MAZE_FP_LEFT_GATE : MAZE_FP_RIGHT_GATE;
    int32_t distance = FindPathInMaze(path, MAZE_MAX_CELLS, MAZE_FP_PLAYER1 + p, exit, nullptr);
    if (best < 0 || distance < best) {
      leader = p;
      best = distance;
      tie = false;
    } else if (distance == best) {
      tie = true;
    }
  }
  if (tie || leader < 0) return host_.GetShellString("SID_MAZE_NOONELEADS");
  return host_.GetPlayerName(leader);
}

void GorlanState::PlayerFinished(int32_t p) {
  // Read before SetFirstFinisher changes it. In a two-player raid the first finisher leaves the
  // stage as it is, and the second finds this false and ends the maze.
  bool nobodyBefore = record_.firstFinisher < 0;
  if (nobodyBefore) SetFirstFinisher(p);
  if (p < 0 || p >= MAZE_MAX_PLAYERS) return;
  record_.players[p].finished = 1;
  // A two-player raid goes on until the second player is out.
  bool raidGoesOn = GetGameType() == MAZE_GT_REGULAR && GetNumPlayersInGame() == 2 && nobodyBefore;
  if (!raidGoesOn) SetStage(MAZE_GS_MAZE_DONE);
  for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which) {
    if (record_.monsters[which].charmedBy == p) ReleaseMonster(which);
  }
}

void GorlanState::ReleaseMonster(int32_t which) {
  SetMonsterMode(which, 0);
  SetMonsterChasePlayer(which, -1);
  SetMonsterCharmedBy(which, -1);
  SetMonsterTrackPoint(which, GorlanPoint());
  SetMonsterCharmTicks(which, 0);
}

int32_t GorlanState::CheckRoundTime() {
  if (GetGameType() == MAZE_GT_SIMPLE) return 0;
  // Skill level 1 allows 1080, level 2 allows 840 and level 3 allows 600. Running past the limit
  // is reported as 1 even if the exit is open, which would otherwise give 2.
  int32_t limit = 1320 - 240 * GetSkillLevel();
  if (record_.roundTime == limit && record_.roundBonus > GetRoundBaseBonus()) {
    host_.PlayWav(kRespiteEndSound);
  }
  if (record_.roundTime > limit) return 1;
  return IsExitOpen() ? 2 : 0;
}

// For a path length of 41, a depth of 5 and factor 0.5, the parts are 615 and 150. Their sum of
// 765 is cut down to a multiple of 60, 720, which GetGoalTimeSeconds turns into 12. Games other
// than a simple one for one player get 0.
int32_t GorlanState::GetGoalTime() const {
  if (GetGameType() != MAZE_GT_SIMPLE || GetNumPlayersInGame() != 1) return 0;
  static constexpr double kSkillFactor[3] = {0.85, 0.6, 0.5};
  double factor = kSkillFactor[GetSkillLevel() - SKILL_POOR];
  int32_t length = GetSolutionPathLength();
  int32_t ticks = static_cast<int32_t>(30 * length * factor) +
                  static_cast<int32_t>(60 * record_.pathDepth * factor);
  return ticks - ticks % 60;
}

int32_t GorlanState::GetGoalTimeSeconds() const {
  return GetGoalTime() / 60;
}
