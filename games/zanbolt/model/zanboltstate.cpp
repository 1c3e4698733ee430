/*
 * Drives a game through its phases and does the bookkeeping around the moving parts. Each tick
 * steps the lights, stops there when paused, and otherwise follows one of two paths: with no level
 * loaded it only counts the timer down to the next sector screen or level, with a level loaded it
 * decides phase changes first and then moves paddle, pills, shots, obstacles and balls. The Enter
 * and Pause methods switch phase and keep the host's paddle input, pause command and lights in
 * step with it, so a phase should be changed through them. Everything that lasts lives in
 * gameState.
 */
#include "games/zanbolt/model/zanboltstate.h"

#include <algorithm>
#include <climits>

#include "gexlib/platform/debug.h"

namespace {

using PauseLabel = ZanboltHost::PauseLabel;
constexpr int32_t kLightFull = 255;
constexpr int32_t kLightStep = 4;
// A timer that keeps counting down (on the sector screen, or through a long level) stops here
// rather than overflow.
constexpr int32_t kTimerFloor = -(1 << 30);

// The paused phases are numbered after these three, so a paused game does not count as playing.
bool IsPlaying(int32_t phase) {
  return phase >= ZANBOLT_PHASE_LEVEL_INTRO && phase <= ZANBOLT_PHASE_WIND_DOWN;
}

}  // namespace

ZanboltState::ZanboltState(ZanboltHost& host, const ZanboltLevelSet& levels)
    : host_(host), levels_(levels) {}

void ZanboltState::Init() {
  Reset();
  StartNewGame(false);
}

// Clears only the world; score, lives and finished sectors stay until StartNewGame sets them.
void ZanboltState::Reset() {
  World() = ZanboltWorldState();
  World().phase = ZANBOLT_PHASE_IDLE;
  host_.SetPauseCommand(false, PauseLabel::kUnchanged);
  ResetLights();
}

// Both ways read the options again and reset score and lives. A continued game keeps its finished
// sectors, its level and the blocks as they stand, and goes straight to a new serve, which works
// because a lost game leaves its level loaded.
void ZanboltState::StartNewGame(bool continued) {
  const ZanboltOptions options = ClampZanboltOptions(host_.GetOptions());
  gameState.skill = options.skill;
  gameState.sensitivity = options.sensitivity;
  gameState.controller = options.controller;
  gameState.lives = gameState.skill == 0 ? 5 : 3;
  gameState.score = 0;
  gameState.continued = continued ? 1 : 0;
  if (continued) {
    EnterPlay(ZANBOLT_SERVE_TICKS);
    return;
  }
  std::fill(std::begin(gameState.sectorDone), std::end(gameState.sectorDone), uint8_t(0));
  World().ballSpeed = 0.0001;
  SetupLevel(0, true);
  gameState.cheatsEnabled = host_.ReadCheatsSetting() ? 1 : 0;
  gameState.hitAllRequest = 0;
  gameState.hitHalfRequest = 0;
}

// Lives are set afresh along with the skill, whatever was left of them, so a call in the middle of
// a game would refill them.
void ZanboltState::ReadSkill() {
  gameState.skill = ClampZanboltOptions(host_.GetOptions()).skill;
  gameState.lives = gameState.skill == 0 ? 5 : 3;
}

bool ZanboltState::CanChangeSkill() const {
  const int32_t phase = World().phase;
  if (phase == ZANBOLT_PHASE_IDLE || phase == ZANBOLT_PHASE_GAME_OVER ||
      phase == ZANBOLT_PHASE_GAME_WON)
    return true;
  // Between levels the skill stays open only until the first points, since the skill decides what
  // points are worth.
  if (gameState.score != 0) return false;
  return phase >= ZANBOLT_PHASE_SECTOR_CHOICE && phase <= ZANBOLT_PHASE_SECTOR_DONE;
}

// The animations are advanced before Step, and so are also called on ticks where Step returns
// early for a pause.
void ZanboltState::Tick() {
  AdvanceObstacleAnimations();
  Step();
}

void ZanboltState::Step() {
  ZanboltWorldState& w = World();
  // Comes before the early returns below, because the sector screens have no level and would
  // otherwise never reach it.
  StepLights();
  if (w.phase >= ZANBOLT_PHASE_PAUSED_INTRO && w.phase <= ZANBOLT_PHASE_PAUSED_WIND_DOWN) return;
  // After an intro of 240 ticks is entered, the timer reads 229 on the twelfth tick, and the
  // request is repeated on every later tick of the intro. A 120-tick intro asks from its next tick
  // on.
  if (w.phase == ZANBOLT_PHASE_LEVEL_INTRO && w.timer < 230) host_.PreloadSector(w.sector);

  if (w.level == 0) {
    if (w.phase == ZANBOLT_PHASE_SECTOR_START && w.timer < 1) {
      // Each finished sector moves the start of the next one up by two levels. Sector 2 with one
      // sector done starts at 12 * 2 + 1 + 2 = 27 and, by IsSectorsLastLevel, ends at 32: six
      // levels.
      SetupLevel(ZANBOLT_LEVELS_PER_SECTOR * w.sector + 1 + 2 * CountSectorsDone(), false);
      EnterLevelIntro(240);
    } else if (w.phase == ZANBOLT_PHASE_SECTOR_DONE && w.timer < 1) {
      EnterSectorChoice(15);
    } else if (w.timer > kTimerFloor) {
      --w.timer;
    }
    return;
  }

  // The wind-down lasts until its timer has run out and the last obstacle and pill are gone.
  if (w.phase == ZANBOLT_PHASE_WIND_DOWN && w.timer < 1 && CountObstacles(0) == 0 &&
      CountPowerPills() == 0) {
    // The timer passes 0 while something is still on the field, so a negative value means the
    // field has only just emptied. That earns 15 more ticks, after which the timer stands at
    // exactly 0 and the branches below decide what comes next.
    if (w.timer < 0) {
      w.timer = 15;
    } else if (CountBalls() == 0) {
      // Balls are not stepped during the wind-down, so their number still tells the two causes
      // apart: none left means they were lost, any left means the level was cleared.
      if (gameState.lives != 0)
        EnterPlay(ZANBOLT_SERVE_TICKS);
      else
        EndGame(false);
    } else if (IsSectorsLastLevel()) {
      // Scored before the sector is marked as done, because AddScore multiplies by the finished
      // sectors plus one. At intermediate skill the first sector pays 750; in the other order it
      // would pay 1500.
      AddScore(ZANBOLT_SCORE_SECTOR_CLEARED);
      gameState.sectorDone[GetSector(w.level)] = 1;
      if (CountSectorsDone() == ZANBOLT_SECTORS) {
        EndGame(true);
      } else {
        EnterSectorDone(80);
        host_.PreloadPicture(3601151 + w.sector);
      }
    } else {
      AddScore(ZANBOLT_SCORE_LEVEL_CLEARED);
      SetupLevel(w.level + 1, false);
      EnterLevelIntro(120);
    }
  }
  // A lost game keeps its level and so gets past the check for level 0 above; without this return
  // its counters would go on running.
  if (w.phase == ZANBOLT_PHASE_GAME_OVER || w.phase == ZANBOLT_PHASE_GAME_WON) return;

  if (w.phase == ZANBOLT_PHASE_PLAY && !HasBlocksToClear()) {
    host_.QueueSound(IsSectorsLastLevel() ? ZANBOLT_SOUND_SECTOR_CLEARED
                                          : ZANBOLT_SOUND_LEVEL_CLEARED);
    EnterWindDown(ZANBOLT_WIND_DOWN_TICKS);
  }
  if (w.phase == ZANBOLT_PHASE_LEVEL_INTRO && w.timer < 1) EnterPlay(ZANBOLT_SERVE_TICKS);
  // With the wait for the serve over, an empty field gets a ball. Balls still in play keep this
  // from serving another.
  if (w.phase == ZANBOLT_PHASE_PLAY && w.timer < 1 && CountBalls() == 0) ServeBall();
  // After the balls are lost the paddle stands still; after a cleared level it can still be moved.
  if (IsPlaying(w.phase) && !(w.phase == ZANBOLT_PHASE_WIND_DOWN && CountBalls() == 0))
    MovePaddle();

  if (w.paddle.catchCooldown > 0) --w.paddle.catchCooldown;
  if (w.paddle.changeTicks > 0) --w.paddle.changeTicks;
  for (ZanboltBlock& block : w.blocks)
    if (block.IsInUse() && (block.type == 3107 || block.type == 3109 || block.type == 4123))
      ++block.animTicks;
  // Keeps counting below 0 during play, where the tests ask for less than 1 and not for 0.
  if (IsPlaying(w.phase) && w.timer > kTimerFloor) --w.timer;

  // Pills, shots and obstacles also move during the intro and the wind-down, while balls wait for
  // the play phase and the end of its countdown.
  if (IsPlaying(w.phase)) {
    StepPowerPills();
    StepLaserShots();
    StepDrifters();
    StepCreatures();
  }
  if (w.phase == ZANBOLT_PHASE_PLAY && w.timer < 1) {
    StepBalls();
    // The two requests wait until balls are moving. Each is cleared as it is served, so it hits
    // the blocks once.
    if (gameState.hitAllRequest) {
      gameState.hitAllRequest = 0;
      for (int32_t b = 0; b < ZANBOLT_MAX_BLOCKS; ++b)
        if (w.blocks[b].IsIntact()) HitBlock(b, 1, true);
    }
    if (gameState.hitHalfRequest) {
      gameState.hitHalfRequest = 0;
      // The draw is made only for intact blocks, so the number of random draws depends on how many
      // there are.
      for (int32_t b = 0; b < ZANBOLT_MAX_BLOCKS; ++b)
        if (w.blocks[b].IsIntact() && Draw(2) == 0) HitBlock(b, 1, true);
    }
  }
  StepPlayTimers();
}

// Runs on every unpaused tick that gets to the end of Step, not only during play.
void ZanboltState::StepPlayTimers() {
  ZanboltWorldState& w = World();
  if (w.paddle.laserCooldown > 0) --w.paddle.laserCooldown;
  for (ZanboltBall& ball : w.balls)
    if (ball.IsValid() && ball.flashTicks > 0) --ball.flashTicks;
  for (int32_t b = 0; b < ZANBOLT_MAX_BLOCKS; ++b) {
    ZanboltBlock& block = w.blocks[b];
    // Zero means no change is pending. The block advances once, on the tick its timer goes from 1
    // to 0.
    if (block.IsInUse() && block.stateTimer > 0 && --block.stateTimer == 0)
      AdvanceBlockState(b, false);
  }
  for (ZanboltObstacle& obstacle : w.obstacles)
    if (obstacle.IsValid() && obstacle.hitFlashTicks > 0) --obstacle.hitFlashTicks;
}

void ZanboltState::Fire() {
  ZanboltWorldState& w = World();
  if (w.phase != ZANBOLT_PHASE_PLAY) return;
  // During the wait for a serve, a press only cuts the wait to 15 ticks. With 15 or fewer left it
  // goes on to the paddle's power.
  if (w.timer >= 16) {
    w.timer = 15;
    return;
  }
  ZanboltPaddle& paddle = w.paddle;
  if (paddle.mode == ZANBOLT_PADDLE_CATCH) {
    // Keeps the catch power from holding the released balls again while they are still at the
    // paddle. It is set even when no ball was held.
    paddle.catchCooldown = 8;
    for (ZanboltBall& ball : w.balls) {
      if (ball.state != ZANBOLT_BALLSTATE_HELD) continue;
      ball.state = ZANBOLT_BALLSTATE_MOVING;
      host_.QueueSound(ZANBOLT_SOUND_RELEASE);
    }
  } else if (paddle.mode == ZANBOLT_PADDLE_LASER) {
    ZanboltLaserShot& shot = w.lasershots[0];
    // One slot means one shot at a time, and the cooldown also keeps shots at least 12 ticks apart
    // when the first one ends early.
    if (shot.state != 0 || paddle.laserCooldown != 0) return;
    shot.state = 1;
    shot.burstTicks = 0;
    shot.speed = 12;
    shot.radius = 5;
    shot.x = paddle.x;
    shot.y = paddle.y - 5;
    paddle.laserCooldown = 12;
    host_.QueueSound(ZANBOLT_SOUND_LASER);
  }
}

// --- Phases ---

void ZanboltState::SetPaddleInput(bool on) {
  // The host gets the chosen controller's number, or -1 to cut the paddle off from the input.
  host_.SetPaddleController(on ? gameState.controller : -1);
}

void ZanboltState::EnterSectorChoice(int32_t timer) {
  ZanboltWorldState& w = World();
  w.phase = ZANBOLT_PHASE_SECTOR_CHOICE;
  // Here and in the other Enter methods, -1 leaves the timer as it stands.
  if (timer != -1) w.timer = timer;
  SetupLevel(0, true);
  SetPaddleInput(false);
  host_.SetPauseCommand(false, PauseLabel::kUnchanged);
  // Lights already showing are kept, so a fade runs on from one sector screen to the next. After a
  // level they are dark and start afresh.
  if (!IsSomeLightShowing()) ResetLights();
}

// Loads no level yet; Step does that once the timer has run out. A sector out of range changes
// nothing.
void ZanboltState::EnterSectorStart(int32_t timer, int32_t sector) {
  ZanboltWorldState& w = World();
  if (!VASSERT(sector >= 0 && sector < ZANBOLT_SECTORS)) return;
  w.sector = sector;
  w.phase = ZANBOLT_PHASE_SECTOR_START;
  if (timer != -1) w.timer = timer;
  SetPaddleInput(false);
  host_.SetPauseCommand(false, PauseLabel::kUnchanged);
  if (!IsSomeLightShowing()) ResetLights();
}

void ZanboltState::EnterSectorDone(int32_t timer) {
  ZanboltWorldState& w = World();
  w.phase = ZANBOLT_PHASE_SECTOR_DONE;
  if (timer != -1) w.timer = timer;
  SetupLevel(0, true);
  SetPaddleInput(false);
  host_.SetPauseCommand(false, PauseLabel::kUnchanged);
  if (!IsSomeLightShowing()) ResetLights();
}

void ZanboltState::EnterLevelIntro(int32_t timer) {
  ZanboltWorldState& w = World();
  w.phase = ZANBOLT_PHASE_LEVEL_INTRO;
  if (timer != -1) w.timer = timer;
  SetPaddleInput(true);
  host_.SetPauseCommand(false, PauseLabel::kUnchanged);
  LightsOff();
}

void ZanboltState::EnterPlay(int32_t timer) {
  ZanboltWorldState& w = World();
  w.phase = ZANBOLT_PHASE_PLAY;
  if (timer != -1) w.timer = timer;
  SetPaddleInput(true);
  host_.SetPauseCommand(true, PauseLabel::kPause);
  LightsOff();
}

void ZanboltState::EnterWindDown(int32_t timer) {
  ZanboltWorldState& w = World();
  // Resuming a paused wind-down must not triple the drifters' speed and hurry the pills again.
  if (w.phase != ZANBOLT_PHASE_PAUSED_WIND_DOWN) ApplyWindDownEffects();
  w.phase = ZANBOLT_PHASE_WIND_DOWN;
  if (timer != -1) w.timer = timer;
  SetPaddleInput(true);
  host_.SetPauseCommand(false, PauseLabel::kUnchanged);
  LightsOff();
}

// Hurries everything off the field, because Step does not leave the wind-down while a pill or an
// obstacle remains. A pill falling at 2 goes on at 5.
void ZanboltState::ApplyWindDownEffects() {
  ZanboltWorldState& w = World();
  for (ZanboltPowerPill& pill : w.powerpills)
    if (pill.state != 0) pill.fallSpeed *= 2.5;
  for (ZanboltLaserShot& shot : w.lasershots) {
    if (shot.state != 1) continue;
    shot.state = 2;
    shot.burstTicks = 3;
  }
  for (ZanboltObstacle& o : w.obstacles) {
    // Obstacles already on their way out are passed over, so their ending is not started again and
    // their speed is not tripled.
    if (!o.IsValid() || o.state == ZANBOLT_OBSTACLESTATE_ENDING ||
        o.state == ZANBOLT_OBSTACLESTATE_LEAVING || o.state == ZANBOLT_OBSTACLESTATE_CLOSING ||
        o.state == ZANBOLT_OBSTACLESTATE_VANISHING)
      continue;
    switch (o.GetCategory()) {
      case ZANBOLT_OBSTACLECATEGORY_DRIFTER:
        // Drifters of kinds 1 and 2 get the leaving state; the others keep their state and are
        // only made faster.
        if (o.kind == 1 || o.kind == 2) {
          o.stateTicks = 0;
          o.state = ZANBOLT_OBSTACLESTATE_LEAVING;
        }
        o.speed *= 3;
        break;
      case ZANBOLT_OBSTACLECATEGORY_BOMB:
        o.state = ZANBOLT_OBSTACLESTATE_ENDING;
        o.explosionStyle = Draw(3) + 1;
        host_.QueueSound(ZANBOLT_SOUND_EXPLOSION);
        break;
      case ZANBOLT_OBSTACLECATEGORY_SPACE_EFFECT:
        o.stateTicks = 0;
        o.state = ZANBOLT_OBSTACLESTATE_CLOSING;
        break;
      case ZANBOLT_OBSTACLECATEGORY_CREATURE:
        o.state = ZANBOLT_OBSTACLESTATE_VANISHING;
        break;
      default:
        break;
    }
  }
}

// Each playing phase has a paused phase of its own, which records where to resume. The timer is
// left alone and stands still, because Step returns early.
void ZanboltState::PauseIntro() {
  World().phase = ZANBOLT_PHASE_PAUSED_INTRO;
  SetPaddleInput(false);
  host_.SetPauseCommand(true, PauseLabel::kResume);
  LightsOff();
}

void ZanboltState::PausePlay() {
  World().phase = ZANBOLT_PHASE_PAUSED_PLAY;
  SetPaddleInput(false);
  host_.SetPauseCommand(true, PauseLabel::kResume);
  LightsOff();
}

void ZanboltState::PauseWindDown() {
  World().phase = ZANBOLT_PHASE_PAUSED_WIND_DOWN;
  SetPaddleInput(false);
  host_.SetPauseCommand(true, PauseLabel::kResume);
  LightsOff();
}

// A won game drops its level and returns to the lights; a lost one keeps its field for
// StartNewGame to continue.
void ZanboltState::EndGame(bool won) {
  ZanboltWorldState& w = World();
  host_.RecordGameEnd();
  if (won) {
    host_.QueueSound(ZANBOLT_SOUND_GAME_WON);
    // The timer runs on below 0. StepLights holds the lights until it is under -99, 180 ticks down
    // from here.
    w.timer = 80;
    w.phase = ZANBOLT_PHASE_GAME_WON;
    SetupLevel(0, true);
    ResetLights();
    host_.PreloadPicture(3601198);
    // The fireworks are asked for only when the game was won without continuing.
    if (!gameState.continued) host_.PreloadPicture(3601197);
    host_.PreloadPicture(3601151 + w.sector);
  } else {
    w.phase = ZANBOLT_PHASE_GAME_OVER;
    LightsOff();
  }
  SetPaddleInput(false);
  host_.SetPauseCommand(false, PauseLabel::kUnchanged);
  host_.SetHighScoreAttractMode(360);
  host_.RefreshDisplay();
}

// --- The sector screens' lights ---

bool ZanboltState::IsSomeLightShowing() const {
  for (int32_t light : World().lights)
    if (light > 0) return true;
  return false;
}

// Leaves exactly one light showing, which StepLights requires before it picks the next.
void ZanboltState::ResetLights() {
  ZanboltWorldState& w = World();
  const int32_t lit = Draw(4);
  for (int32_t i = 0; i < 4; ++i) w.lights[i] = i == lit ? kLightFull : -1;
  w.fadingLight = -1;
  // A reset starts again from one lit light, which only a fade up can follow.
  w.fadeDown = 0;
  w.lightTicks = 0;
}

void ZanboltState::LightsOff() {
  ZanboltWorldState& w = World();
  // With no light above 0, StepLights returns at once until ResetLights is called.
  for (int32_t& light : w.lights) light = -1;
  w.fadeDown = 1;
}

void ZanboltState::StepLights() {
  ZanboltWorldState& w = World();
  const bool lightsPhase =
      w.phase <= ZANBOLT_PHASE_SECTOR_DONE || w.phase == ZANBOLT_PHASE_GAME_WON;
  if (!lightsPhase || !IsSomeLightShowing() || !host_.AreAnimationsOn()) return;
  if (w.phase == ZANBOLT_PHASE_GAME_WON && w.timer >= -99) return;
  if (w.lightTicks < INT_MAX) ++w.lightTicks;
  if (w.fadingLight < 0) {
    // A light rests for 60 ticks, then each further tick has a chance of one in 60 to start a
    // change.
    if (w.lightTicks <= 60 || Draw(60) != 0) return;
    int32_t countShowing = 0, showing = 0;
    for (int32_t i = 0; i < 4; ++i)
      if (w.lights[i] > 0) {
        ++countShowing;
        showing = i;
      }
    if (!VASSERT(countShowing == 1)) return;
    const int32_t next = Draw(3);
    // Picks one of the other three by skipping the one showing: with light 1 lit, draws of 0, 1
    // and 2 give lights 0, 2 and 3.
    w.fadingLight = next < showing ? next : next + 1;
    w.lights[w.fadingLight] = -1;
    return;
  }
  // One step every ten ticks. Fading up, the new light climbs from -1 to 255 in 64 steps of 4
  // while the old one falls from 255 to -1, so the change takes about 640 ticks and ends with one
  // light showing again.
  if (w.lightTicks % 10 == 5) {
    const int32_t change = w.fadeDown ? -kLightStep : kLightStep;
    // The lights stay within -1 (dark) and full.
    for (int32_t i = 0; i < 4; ++i)
      w.lights[i] =
          std::clamp(w.lights[i] + (i == w.fadingLight ? change : -change), -1, kLightFull);
  }
  const int32_t fading = w.lights[w.fadingLight];
  if (w.fadeDown ? fading < 1 : fading >= kLightFull) {
    w.fadingLight = -1;
    w.lightTicks = 0;
  }
}

// --- Queries ---

int32_t ZanboltState::CountBalls() const {
  int32_t count = 0;
  for (const ZanboltBall& ball : World().balls) count += ball.IsValid();
  return count;
}

int32_t ZanboltState::CountPowerPills() const {
  int32_t count = 0;
  for (const ZanboltPowerPill& pill : World().powerpills) count += pill.state != 0;
  return count;
}

// Category 0 counts obstacles of every category.
int32_t ZanboltState::CountObstacles(int32_t category) const {
  int32_t count = 0;
  for (const ZanboltObstacle& o : World().obstacles)
    count += o.IsValid() && (category == 0 || o.GetCategory() == category);
  return count;
}

int32_t ZanboltState::CountObstaclesOfKind(int32_t kind) const {
  int32_t count = 0;
  for (const ZanboltObstacle& o : World().obstacles) count += o.IsValid() && o.kind == kind;
  return count;
}

// This count sets the first and last level played in a sector and the factor on every score.
int32_t ZanboltState::CountSectorsDone() const {
  int32_t count = 0;
  for (uint8_t done : gameState.sectorDone) count += done != 0;
  return count;
}

// Indestructible blocks are included, so this can stay above 0 on a cleared level;
// HasBlocksToClear decides that.
int32_t ZanboltState::CountBlocksLeft() const {
  int32_t count = 0;
  for (const ZanboltBlock& block : World().blocks) count += block.IsPresent();
  return count;
}

// Level 13 gives sector 1. With no level the result is 5 and for a bad level -1, both outside the
// sector arrays, so check before using it as an index.
int32_t ZanboltState::GetSector(int32_t level) {
  if (level == 0) return 5;
  if (!VASSERT(level >= 1 && level <= ZANBOLT_LEVELS)) return -1;
  return (level - 1) / ZANBOLT_LEVELS_PER_SECTOR;
}

// Counts from 1, with 0 for no level, whereas LevelIndex counts from 0: level 20 is 8 here and 7
// there.
int32_t ZanboltState::GetLevelInSector(int32_t level) {
  if (level < 1 || level > ZANBOLT_LEVELS) return 0;
  return (level - 1) % ZANBOLT_LEVELS_PER_SECTOR + 1;
}

int32_t ZanboltState::LevelIndex() const {
  const int32_t level = World().level;
  return level >= 1 ? (level - 1) % ZANBOLT_LEVELS_PER_SECTOR : 0;
}

bool ZanboltState::IsSectorsLastLevel() const {
  // With no sector done the last level has index 5, the sixth; with three done it has index 11,
  // the twelfth. The result changes as soon as a sector is marked as done.
  return World().level >= 1 && LevelIndex() == 2 * CountSectorsDone() + 5;
}

double ZanboltState::GetLowestBlockBottom() const {
  // y grows downwards, so the lowest block has the largest bottom. An empty field gives the top
  // wall.
  double lowest = World().top;
  for (const ZanboltBlock& block : World().blocks)
    if (block.IsPresent()) lowest = std::max(lowest, block.boundBottom);
  return lowest;
}

double ZanboltState::GetLowestBlockBottomNearCentre() const {
  const ZanboltWorldState& w = World();
  const double middle = (w.left + w.right) / 2;
  double lowest = w.top;
  // Takes blocks that reach into the 40 pixels around the middle, from 299.5 to 339.5 with the
  // walls at 36 and 603.
  for (const ZanboltBlock& block : w.blocks)
    if (block.IsPresent() && block.boundLeft <= middle + 20 && block.boundRight >= middle - 20)
      lowest = std::max(lowest, block.boundBottom);
  return lowest;
}

double ZanboltState::GetPaddleMinX() const {
  const ZanboltWorldState& w = World();
  const ZanboltPolygon& arch = ZanboltPaddle::GetPolygon(w.paddle.mode);
  const double h = arch.points[0].DistanceTo(arch.points[size_t(arch.count - 1)]) / 2;
  double minimum = w.left + h / 2;
  for (const ZanboltBall& ball : w.balls)
    if (ball.state == ZANBOLT_BALLSTATE_HELD)
      minimum = std::max(minimum, w.left + (w.paddle.x - ball.x) + ball.radius);
  return minimum;
}

double ZanboltState::GetPaddleMaxX() const {
  const ZanboltWorldState& w = World();
  const ZanboltPolygon& arch = ZanboltPaddle::GetPolygon(w.paddle.mode);
  const double h = arch.points[0].DistanceTo(arch.points[size_t(arch.count - 1)]) / 2;
  double maximum = w.right - h / 2;
  for (const ZanboltBall& ball : w.balls)
    if (ball.state == ZANBOLT_BALLSTATE_HELD)
      maximum = std::min(maximum, w.right - (ball.x - w.paddle.x) - ball.radius);
  return maximum;
}

double ZanboltState::GetSensitivityFactor() const {
  switch (gameState.sensitivity) {
    case 2:
      return 2.5;
    case 1:
      return 1.75;
    default:
      return 1.0;
  }
}

int32_t ZanboltState::FindNearestBlock(double x, double y, int32_t exclude,
                                       bool presentOnly) const {
  int32_t nearest = -1;
  double best = 0;
  for (int32_t b = 0; b < ZANBOLT_MAX_BLOCKS; ++b) {
    const ZanboltBlock& block = World().blocks[b];
    if (b == exclude || !(presentOnly ? block.IsPresent() : block.IsInUse())) continue;
    const double dx = block.x - x, dy = block.y - y;
    const double distance = dx * dx + dy * dy;
    // Squared distances are enough to compare. On a tie the higher slot wins, and -1 comes back
    // when no block qualifies.
    if (nearest < 0 || distance <= best) {
      nearest = b;
      best = distance;
    }
  }
  return nearest;
}

// Indestructible blocks and those that hold an obstacle do not keep a level from being cleared.
bool ZanboltState::HasBlocksToClear() const {
  for (const ZanboltBlock& block : World().blocks)
    if (block.IsPresent() &&
        ZanboltBlock::GetBlockClass(block.type) != ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE &&
        ZanboltBlock::GetObstacleKind(block.type) == 0)
      return true;
  return false;
}

// Hands out a copy, so changing it does not touch the game. An index out of range gives a default
// ball, which counts as free.
ZanboltBall ZanboltState::GetBall(int32_t ball) const {
  if (!VASSERT(ball >= 0) || !VASSERT(ball < ZANBOLT_MAX_BALLS)) return {};
  return World().balls[ball];
}

ZanboltBlock ZanboltState::GetBlock(int32_t block) const {
  if (!VASSERT(block >= 0) || !VASSERT(block < ZANBOLT_MAX_BLOCKS)) return {};
  return World().blocks[block];
}

ZanboltPowerPill ZanboltState::GetPowerPill(int32_t powerpill) const {
  if (!VASSERT(powerpill >= 0) || !VASSERT(powerpill < ZANBOLT_MAX_POWERPILLS)) return {};
  return World().powerpills[powerpill];
}

ZanboltLaserShot ZanboltState::GetLaserShot(int32_t lasershot) const {
  if (!VASSERT(lasershot >= 0) || !VASSERT(lasershot < ZANBOLT_MAX_LASERSHOTS)) return {};
  return World().lasershots[lasershot];
}

ZanboltObstacle ZanboltState::GetObstacle(int32_t obstacle) const {
  if (!VASSERT(obstacle >= 0) || !VASSERT(obstacle < ZANBOLT_MAX_OBSTACLES)) return {};
  return World().obstacles[obstacle];
}

void ZanboltState::AddScore(int32_t event) {
  int32_t base = 0;
  switch (event) {
    case ZANBOLT_SCORE_BLOCK_HIT:
      base = 50;
      break;
    case ZANBOLT_SCORE_OBSTACLE_RELEASED:
      base = 250;
      break;
    case ZANBOLT_SCORE_DRIFTER_DESTROYED:
      base = 100;
      break;
    case ZANBOLT_SCORE_CREATURE_DESTROYED:
      base = 1000;
      break;
    case ZANBOLT_SCORE_LEVEL_CLEARED:
      base = 500;
      break;
    case ZANBOLT_SCORE_SECTOR_CLEARED:
      base = 750;
      break;
    default:
      return;
  }
  // Multiplies before dividing, so no fraction is lost early. An expert with two sectors done gets
  // 3 * 1000 * 5 = 15000 for a creature; a beginner's first block hit gives 50 / 5 = 10.
  const int64_t points = int64_t(CountSectorsDone() + 1) * base * (gameState.skill == 2 ? 5 : 1) /
                         (gameState.skill == 0 ? 5 : 1);
  // Added in 64 bits and capped: a score that wrapped to a negative number would make the saved
  // game unreadable.
  gameState.score = int32_t(std::min<int64_t>(INT_MAX, gameState.score + points));
}

int32_t ZanboltState::Jitter(int32_t j) {
  // Drawn in two statements because C++ does not fix which side of a subtraction is evaluated
  // first, and the order of the draws must not vary. For j = 3 the result lies between -2 and 2.
  const int32_t plus = Draw(j);
  return plus - Draw(j);
}

// A refused record leaves the running game as it was. Only gameState is replaced; the host's
// paddle input and pause command are not set here.
bool ZanboltState::RestoreState(const uint8_t* bytes, std::size_t size) {
  return DecodeZanboltRecord(bytes, size, gameState);
}
