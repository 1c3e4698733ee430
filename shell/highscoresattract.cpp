/*
 * Runs the high-score board as a chain of timed states: ChangeState does the work of the current
 * state and sets the next one with its wait. It works through the global room and sharedDialogs,
 * and without either it does nothing and sets no further state.
 */
#include "shell/highscoresattract.h"

#include "shell/room.h"
#include "shell/shell.h"

HighScoresAttractModeScript::HighScoresAttractModeScript(int32_t ticks)
    : delay(ticks != 0 ? ticks : DEFAULT_DELAY) {
  RoomInterface* game = shell ? shell->GetCurrentRoomInterface() : nullptr;
  showsOnce = game && game->ShowsHighScoresOnce();
}

HighScoresAttractModeScript::~HighScoresAttractModeScript() {
  if (sharedDialogs) sharedDialogs->CloseHighScores();
}

void HighScoresAttractModeScript::ChangeState() {
  if (!room || !sharedDialogs) return;
  switch (GetState()) {
    case 0:
      SetNextStateAndWait(1, delay);
      break;
    case 1:
      room->ShowHighScores(true, 1);
      // A board that cannot be read would only repeat its message: attract mode ends instead.
      if (!sharedDialogs->IsHighScoresOpen()) {
        // This is the call that deletes the script in state 5, so here too the return must follow
        // at once.
        room->SetHighScoreAttractMode(false, 0);
        return;
      }
      SetNextStateAndWait(2, STEP_TICKS);
      break;
    case 2:
    case 3:
      // The state number is also the step shown. If the board was closed meanwhile, the steps pass
      // without reopening it.
      if (sharedDialogs->IsHighScoresOpen()) room->ShowHighScores(true, GetState());
      SetNextStateAndWait(GetState() + 1, STEP_TICKS);
      break;
    case 4:
      if (sharedDialogs->IsHighScoresOpen()) room->ShowHighScores(true, 4);
      SetNextStateAndWait(5, SHOWN_TICKS);
      break;
    case 5:
      room->CloseHighScores();
      if (showsOnce) {
        // Deletes this script: nothing of it may be touched after.
        room->SetHighScoreAttractMode(false, 0);
        return;
      }
      SetNextStateAndWait(1, PAUSE_TICKS);
      break;
    default:
      break;
  }
}
