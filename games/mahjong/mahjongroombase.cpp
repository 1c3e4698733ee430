/*
 * Links a mahjong game to the shell by way of a small script. The script greets once, pauses, and
 * then runs the game's step; it does not schedule another step itself, so the game goes on when
 * CueStep or the end of the win animation cues state 1 again.
 */
#include "games/mahjong/mahjongroombase.h"

#include "gexlib/gexshell.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kGreetingTicks = 10;
constexpr int32_t kMainScreenRoom = 1000;

}  // namespace

int32_t PlayMahjongSound(int32_t sound) {
  // Callers may pass 0 or less for no sound; the result is then 0.
  if (!shell || sound <= 0) return 0;
  return shell->PlayWav(sound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
}

void MahjongStepScript::ChangeState() {
  switch (state) {
    case 0:
      if (room_) room_->OnGreeting();
      SetNextStateAndWait(1, kGreetingTicks);
      break;
    case 1:
      if (room_) room_->OnGameStep();
      break;
    default:
      VASSERT(false);
      break;
  }
}

bool MahjongRoomBase::AutoPlayAsked() {
  return pApp && pApp->poIniFile && pApp->poIniFile->GetInt("TileAutoPlay", 0) != 0;
}

void MahjongRoomBase::StartStepScript() {
  SetScript(new MahjongStepScript(this));
}

void MahjongRoomBase::CueStep(int32_t ticks) {
  if (script) script->SetNextStateAndWait(1, ticks);
}

void MahjongRoomBase::StopScript() {
  if (script) script->SetScript(nullptr);
}

int32_t MahjongRoomBase::RandomInt(int32_t n) {
  // The leading :: picks the global function; without it this method would call itself.
  return ::RandomInt(n);
}

void MahjongRoomBase::EnableCommand(int32_t command, bool enabled) {
  Room::EnableCommand(command, enabled);
}

void MahjongRoomBase::PlayWav(int32_t sound) {
  PlayMahjongSound(sound);
}

void MahjongRoomBase::ShowMessage(const char* textId) {
  ShellMessageBox(GetShellString(textId).c_str(), GetShellString(titleKey_).c_str(), kMbOk);
}

void MahjongRoomBase::PlayWinAnimation() {
  if (!script) return;
  // The next state is set before the animation gets the script, so that the cue at its end lands
  // in the game's step.
  script->SetNextState(1);
  Room::PlayWinAnimation(script, 0, -1);
}

void MahjongRoomBase::LeaveGame() {
  if (GEXshell) GEXshell->NewRoom(kMainScreenRoom);
}
