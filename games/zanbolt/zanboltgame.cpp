/*
 * Runs the game inside the shell: a room tick becomes one frame, one paddle target, one world step
 * and at most one queued sound. The rules call out through ZanboltShellHost, which forwards to
 * whichever of the four global objects exists and otherwise does nothing. Input arrives in two
 * stages: events update the paddle input's pointer, key and latch fields as they come, and Doit
 * turns those into a target once a tick. A finished game travels the other way, from the game
 * state through the signed-in player's block to the saved player.
 */
#include "games/zanbolt/zanboltgame.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "games/zanbolt/zanboltdisplay.h"
#include "games/zanbolt/zanboltroom.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/resman.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/shell.h"

ZanboltRoom* zanboltRoom = nullptr;
ZanboltState* zanboltState = nullptr;
ZanboltGame* zanboltGame = nullptr;
ZanboltDisplay* zanboltDisplay = nullptr;

namespace {

constexpr int32_t kSoundPriority = 5;
constexpr int32_t kLoopPriority = 10;
constexpr int32_t kFireKey = ' ';
constexpr int32_t kLeftKey = 37;
constexpr int32_t kRightKey = 39;

// A sound number of zero or less plays nothing, so Step can pass on what the queue returns without
// testing it.
void PlaySound(int32_t sound, int32_t priority, int32_t loops) {
  if (shell && sound > 0) shell->PlayWav(sound, nullptr, false, priority, loops, 1.0f, 0.5f);
}

}  // namespace

// Reads seven little-endian numbers in the order WriteZanboltPlayerData stores them, so the two
// lists must change together. A null block, as when nobody is signed in, gives the defaults.
ZanboltPlayerData ReadZanboltPlayerData(const uint8_t* block) {
  const ZanboltPlayerData defaults;
  if (!block) return defaults;
  ZanboltPlayerData data;
  ByteReader in(block, ZANBOLT_PLAYER_BLOCK_BYTES);
  for (int32_t* field : {&data.options.controller, &data.options.sensitivity, &data.options.skill,
                         &data.gamesPlayed, &data.totalScore, &data.bestScore, &data.averageScore})
    in.ReadInt32(*field);
  // A damaged block is refused whole: an option outside its choices, or a figure below zero or so
  // high that the next game's count would wrap round.
  const ZanboltOptions& o = data.options;
  // Clamping serves as the range test: an option that the clamp would change was outside its
  // choices.
  const ZanboltOptions clamped = ClampZanboltOptions(o);
  // The ceiling is 1073741824 and the type ends at 2147483647, so a figure that passes can still
  // grow by 1073741823.
  const auto figure = [](int32_t value) { return value >= 0 && value <= ZANBOLT_MAX_FIGURE; };
  if (clamped.controller != o.controller || clamped.sensitivity != o.sensitivity ||
      clamped.skill != o.skill || !figure(data.gamesPlayed) || !figure(data.totalScore) ||
      !figure(data.bestScore) || !figure(data.averageScore)) {
    DebugPrint("Zanbolt: the player's block is damaged; its defaults are used\n");
    return defaults;
  }
  return data;
}

void WriteZanboltPlayerData(const ZanboltPlayerData& data, uint8_t* block) {
  if (!block) return;
  const int32_t fields[] = {data.options.controller, data.options.sensitivity, data.options.skill,
                            data.gamesPlayed,        data.totalScore,          data.bestScore,
                            data.averageScore};
  // Seven numbers of four bytes make 28. A field added to the list without a matching block size
  // stops the build instead of writing past the block.
  static_assert(sizeof fields == ZANBOLT_PLAYER_BLOCK_BYTES);
  for (std::size_t i = 0; i < sizeof fields / sizeof fields[0]; ++i)
    StoreLE32(block + 4 * i, uint32_t(fields[i]));
}

// Callers write straight into this block, but the change reaches the player's file only when they
// also call SavePlayer.
uint8_t* GetSignedInZanboltBlock() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(ZANBOLT_GAME_INDEX) : nullptr;
}

// The count and total go up before the division, so the average includes this game. With 2 games
// and 100 points, a score of 51 gives 3 games, 151 points and an average of 50, the fraction
// dropped. An equal score leaves the best as it is.
void CountZanboltGame(ZanboltPlayerData& data, int32_t score) {
  ++data.gamesPlayed;
  data.totalScore += score;
  if (score > data.bestScore) data.bestScore = score;
  if (data.gamesPlayed > 0) data.averageScore = data.totalScore / data.gamesPlayed;
}

// The host.

void ZanboltShellHost::QueueSound(int32_t sound) {
  // Nothing sounds yet: Step asks the queue for one sound after the world has moved.
  if (zanboltGame) zanboltGame->Sounds().Queue(sound);
}

void ZanboltShellHost::SetMinorSound(int32_t sound) {
  if (zanboltGame) zanboltGame->Sounds().SetMinor(sound);
}

bool ZanboltShellHost::IsSoundPlaying(int32_t sound) {
  return GEXshell && GEXshell->IsSoundPlaying(sound);
}

void ZanboltShellHost::StartLoopSound(int32_t sound) {
  PlaySound(sound, kLoopPriority, 0);
}

void ZanboltShellHost::StopLoopSound(int32_t sound) {
  // The test makes stopping an idle loop harmless, so the room can stop its whole list of loops
  // without tracking which ones run.
  if (GEXshell && GEXshell->IsSoundPlaying(sound)) GEXshell->StopSound(sound, true);
}

void ZanboltShellHost::SetPaddleController(int32_t controller) {
  if (zanboltGame) zanboltGame->Paddle().SetController(controller);
}

void ZanboltShellHost::SetPauseCommand(bool enabled, PauseLabel label) {
  if (!zanboltRoom) return;
  // An unchanged label leaves the menu text alone and switches only whether the command can be
  // chosen.
  if (label == PauseLabel::kUnchanged)
    zanboltRoom->EnableCommand(ZANBOLT_COMMAND_PAUSE, enabled);
  else
    zanboltRoom->SetPauseCommand(enabled, label == PauseLabel::kResume);
}

void ZanboltShellHost::ClearDynamicViews() {
  if (zanboltDisplay) zanboltDisplay->ClearDynamicViews();
}

void ZanboltShellHost::PreloadSector(int32_t sector) {
  if (zanboltRoom) zanboltRoom->PreloadResources(sector);
}

void ZanboltShellHost::PreloadPicture(int32_t picture) {
  if (pApp && pApp->poResourceManager) pApp->poResourceManager->Preload(RESOURCE_TYPE_TEX, picture);
}

void ZanboltShellHost::RecordGameEnd() {
  if (zanboltGame) zanboltGame->RecordGameEnd();
}

// The board of the best games shows itself after a game ends, as in the shell's other games that
// keep high scores, until the player does something.
void ZanboltShellHost::SetHighScoreAttractMode(int32_t delayTicks) {
  if (zanboltRoom) zanboltRoom->SetHighScoreAttractMode(true, delayTicks);
}

void ZanboltShellHost::RefreshDisplay() {
  if (zanboltDisplay) zanboltDisplay->Refresh();
}

bool ZanboltShellHost::AreAnimationsOn() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  // With nobody signed in there is no setting to ask, and animations count as on.
  return !player || ::AreAnimationsOn(*player->GetGameSettings(), false);
}

bool ZanboltShellHost::ReadCheatsSetting() {
  return pApp && pApp->poIniFile && pApp->poIniFile->GetInt("BoltzanCheats", 0) != 0;
}

ZanboltOptions ZanboltShellHost::GetOptions() {
  // Read from the block at each call, so options just written by the settings dialog are seen at
  // once.
  return ReadZanboltPlayerData(GetSignedInZanboltBlock()).options;
}

// The paddle input.

namespace {

bool IsMouseMode(int32_t mode) {
  return mode == 0 || mode == 1;
}

}  // namespace

void ZanboltPaddleInput::SetController(int32_t mode) {
  // Choosing the mode already in force must not move the pointer or reset a held direction.
  if (mode == controlMode_) return;
  const int32_t old = controlMode_;
  controlMode_ = mode;
  keyDirection_ = IsMouseMode(mode) ? 3 : 0;
  if (!zanboltState || !GEXshell) return;
  // The pointer goes where the paddle is, so that the paddle does not jump when the mouse takes
  // over, and the pointer shows where it left the paddle when the mouse hands over.
  const ZanboltWorldState& w = zanboltState->gameState.worldState;
  const int32_t y = static_cast<int32_t>(std::lround(w.paddle.y));
  // In the mouse modes the pointer stands for the paddle through the sensitivity factor, measured
  // from the middle of the field, so the paddle's x is converted first. On leaving them the
  // pointer goes to the paddle's own x. A change between keyboard and no control leaves the
  // pointer alone.
  if (IsMouseMode(mode)) {
    const double centre = w.left + (w.right - w.left) / 2;
    MovePointer(ZanboltPaddleToPointer(w.paddle.x, centre, zanboltState->GetSensitivityFactor()),
                y);
  } else if (IsMouseMode(old)) {
    MovePointer(static_cast<int32_t>(std::lround(w.paddle.x)), y);
  }
}

void ZanboltPaddleInput::MovePointer(int32_t x, int32_t y) {
  // Callers have already checked GEXshell. If the move is refused, the last position seen stays,
  // so steering goes on from where the pointer really is.
  if (!GEXshell->MovePointer(x, y)) return;
  pointerX_ = x;
  pointerY_ = y;
}

bool ZanboltPaddleInput::IsKey(const gexEvent* event, int32_t binding) const {
  // The flag is tested first because 37 and 39 are also the character codes of the percent sign
  // and the apostrophe. A typed character can therefore match the fire key but not an arrow.
  const bool engineKey = (event->flags & GEX_FLAG_ENGINE_KEY) != 0;
  if (engineKey)
    return (binding == kLeftKey && event->key == GEX_KEY_LEFT) ||
           (binding == kRightKey && event->key == GEX_KEY_RIGHT);
  return binding == kFireKey && event->key == kFireKey;
}

void ZanboltPaddleInput::HandleEvent(gexEvent* event) {
  if (!event || event->claimed || !zanboltState) return;
  ZanboltState& state = *zanboltState;
  // The position is noted before the phase is looked at, so Doit has a current pointer when play
  // begins or resumes.
  if (event->type == GEX_EVENT_MOVE) {
    pointerX_ = event->x;
    pointerY_ = event->y;
  }
  // These keys come before the test for the play phase, because Escape and P must also work in the
  // paused phases, where they resume the game.
  if (event->type == GEX_EVENT_KEY && !(event->flags & GEX_FLAG_ENGINE_KEY)) {
    const int key = std::tolower(event->key);
    if (event->key == 27 || key == 'p') {
      if (zanboltRoom) event->claimed = zanboltRoom->TogglePause() ? 1 : 0;
      if (event->claimed) return;
    } else if ((key == 'c' || key == 'x') && state.gameState.cheatsEnabled &&
               state.gameState.worldState.phase == ZANBOLT_PHASE_PLAY &&
               state.gameState.worldState.timer <= 0) {
      (key == 'c' ? state.gameState.hitAllRequest : state.gameState.hitHalfRequest) = 1;
      // Only a request has been set in the game state; the blocks themselves are not touched here.
      event->claimed = 1;
      return;
    } else if (key == 's' && state.gameState.cheatsEnabled && zanboltDisplay) {
      // Left unclaimed: the readout is a look at the game, not a command to it.
      zanboltDisplay->ToggleBallSpeed();
    }
  }
  // In other phases clicks and moves stay unclaimed and go on to the room, which lets its buttons
  // work.
  if (state.gameState.worldState.phase != ZANBOLT_PHASE_PLAY || controlMode_ < 0) return;
  const bool keyboard = controlMode_ == 2;
  switch (event->type) {
    case GEX_EVENT_PRESS:
      state.Fire();
      event->claimed = 1;
      break;
    case GEX_EVENT_RELEASE:
    case GEX_EVENT_MOVE:
    case GEX_EVENT_WHEEL:
      event->claimed = 1;
      break;
    case GEX_EVENT_KEY:
      // The newest arrow wins. Holding left and then pressing right gives direction 2; letting go
      // of left changes nothing, and letting go of right gives 0. Repeated key-downs of the
      // current arrow fall through unclaimed.
      if (keyboard && IsKey(event, kLeftKey) && keyDirection_ != 1) {
        keyDirection_ = 1;
        event->claimed = 1;
      } else if (keyboard && IsKey(event, kRightKey) && keyDirection_ != 2) {
        keyDirection_ = 2;
        event->claimed = 1;
      } else if (IsKey(event, kFireKey) && fireKeyReleased_) {
        // A held key sends repeated key-downs, and this latch lets only the first one fire. It
        // applies in the mouse modes too.
        fireKeyReleased_ = false;
        state.Fire();
        event->claimed = 1;
      }
      break;
    case GEX_EVENT_KEY_UP:
      if (keyboard && keyDirection_ == 1 && IsKey(event, kLeftKey)) {
        keyDirection_ = 0;
        event->claimed = 1;
      } else if (keyboard && keyDirection_ == 2 && IsKey(event, kRightKey)) {
        keyDirection_ = 0;
        event->claimed = 1;
      } else if (IsKey(event, kFireKey)) {
        fireKeyReleased_ = true;
        event->claimed = 1;
      }
      break;
    default:
      break;
  }
}

void ZanboltPaddleInput::Doit() {
  if (!zanboltState) return;
  ZanboltState& state = *zanboltState;
  ZanboltWorldState& w = state.gameState.worldState;
  const double factor = state.GetSensitivityFactor();
  if (IsMouseMode(controlMode_)) {
    // The pointer hides while the mouse steers, and shows while another program has the keyboard.
    const bool foreground = !GEXshell || GEXshell->IsAppInForeground();
    if (GEXshell) GEXshell->SetPointerShown(!foreground);
    // In the background, or before the first pointer move, the target keeps its last value.
    if (!foreground || pointerX_ < 0) return;
    const double centre = w.left + (w.right - w.left) / 2;
    const double minX = state.GetPaddleMinX(), maxX = state.GetPaddleMaxX();
    w.paddle.targetX = ZanboltPointerToPaddle(pointerX_, centre, factor, minX, maxX);
    w.paddle.targetY = ZANBOLT_PADDLE_LINE;
    // The pointer returns to the place that stands for the target just computed, so it cannot
    // wander far beyond the end of the paddle's travel.
    if (GEXshell && ZanboltPointerStrayed(pointerX_, pointerY_, centre, factor, minX, maxX))
      MovePointer(ZanboltPaddleToPointer(w.paddle.targetX, centre, factor), ZANBOLT_PADDLE_LINE);
    return;
  }
  if (GEXshell) GEXshell->SetPointerShown(true);
  if (controlMode_ == 2) {
    // A direction held when play stops is forgotten, so the paddle does not set off by itself when
    // play resumes.
    if (w.phase != ZANBOLT_PHASE_PLAY) keyDirection_ = 0;
    const double step = ZANBOLT_KEY_STEP * factor;
    // The step starts from where the paddle is, not from the last target, so the target never runs
    // more than one step ahead. If the step came to 8, a paddle at 100 would aim for 92 or 108,
    // held within the limits.
    const double x = w.paddle.x + (keyDirection_ == 1 ? -step : keyDirection_ == 2 ? step : 0);
    w.paddle.targetX = std::clamp(x, state.GetPaddleMinX(), state.GetPaddleMaxX());
    w.paddle.targetY = w.paddle.y;
  }
}

// The game controller.

ZanboltGame::ZanboltGame() {
  // Quick repeated clicks reach the paddle as plain presses.
  if (GEXshell) GEXshell->SetDoubleClicks(false);
}

ZanboltGame::~ZanboltGame() {
  if (GEXshell) GEXshell->SetDoubleClicks(true);
}

void ZanboltGame::StartNewGame() {
  if (!zanboltState) return;
  // Sounds still queued from the previous game must not play in the new one.
  sounds_.Clear();
  zanboltState->NewGame();
  zanboltState->EnterSectorChoice(15);
  // Besides showing the new game, this first step arms the room's script, which sets the ticks
  // going.
  Step();
}

// The order matters. The frame shows the world as the last tick left it, the paddle's target is
// set before the world reads it, and the sound is chosen last so that one queued during this tick
// can play.
void ZanboltGame::Step() {
  if (!zanboltState) return;
  if (zanboltDisplay) zanboltDisplay->Refresh();
  paddle_.Doit();
  zanboltState->Tick();
  const int32_t sound =
      sounds_.NextSound(GEXshell && GEXshell->IsSoundPlaying(ZANBOLT_SOUND_FIRE_HIT));
  PlaySound(sound, kSoundPriority, 1);
  // The script runs its state once for each arming, so without this call the game would stop after
  // one tick.
  if (zanboltRoom) zanboltRoom->RearmScript(0);
}

void ZanboltGame::RecordGameEnd() {
  if (!zanboltState || !shell) return;
  // The high scores are updated even with nobody signed in; the statistics below need a player's
  // block.
  shell->UpdateHighScores();
  uint8_t* block = GetSignedInZanboltBlock();
  if (!block) return;
  // If the block is refused as damaged, counting starts from the defaults, and the write below
  // replaces it with those and this one game.
  ZanboltPlayerData data = ReadZanboltPlayerData(block);
  CountZanboltGame(data, zanboltState->gameState.score);
  WriteZanboltPlayerData(data, block);
  if (Player* player = shell->GetSignedInPlayer()) shell->SavePlayer(player);
}
