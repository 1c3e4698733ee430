/*
 * Runs three timed sequences as sub-scripts of the room's script, each a small state machine
 * driven by ChangeState and the wait it sets for its next call. The countdown shows its pictures
 * and then starts play, the solution script paints the path step by step, and the reorient script
 * swaps the maze and reveals it band by band. They share progress with nothing but the global
 * game, state, display and room pointers, which are tested before use. Each ends through
 * EndSubScript, and the destructors undo what must not outlast the script, even when it is cut
 * short.
 */
#include "games/maze/gorlanscripts.h"

#include "games/maze/gorlanroom.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/random.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kCountdownGorlan = 3602108;
constexpr int32_t kCountdownVessik = 3602208;
constexpr int32_t kCountdownSound = 3602030;
constexpr int32_t kSongGreek = 3602240;
constexpr int32_t kSolutionSound = 3602001;
constexpr int32_t kSolutionStepTicks = 4;
constexpr int32_t kRevealTicks = 10;

gexScript* RoomScript() {
  return gorlanRoom ? gorlanRoom->GetScript() : nullptr;
}

// Ends the running sub-script (this script is gone afterwards) and wakes the room script after
// the ticks given.
void EndSubScript(int32_t ticks) {
  gexScript* room = RoomScript();
  if (!room) return;
  room->SetScript(nullptr);
  room->SetNextStateAndWait(1, ticks);
}

// Without a shell or a signed-in player the answer is no, so the countdown then ends without a
// song.
bool MusicOn() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player && IsMusicOn(*player->GetGameSettings());
}

}  // namespace

// --- The countdown ---

GorlanCountdownScript::GorlanCountdownScript()
    : picture_(gorlanState && gorlanState->GetGameType() == MAZE_GT_REGULAR
                   ? kCountdownVessik + 100 * gorlanState->GetMazeTheme()
                   : kCountdownGorlan) {}

GorlanCountdownScript::~GorlanCountdownScript() {
  if (gorlanDisplay) gorlanDisplay->HideCountdown();
}

void GorlanCountdownScript::ChangeState() {
  // count_ runs 3, 2, 1, 0, so 3 - count_ picks pictures and sounds 0 to 3. At -1 the script moves
  // to state 1 without a further wait.
  if (state == 0) {
    if (count_ < 0) {
      SetNextStateAndWait(1, 0);
      return;
    }
    if (gorlanDisplay) gorlanDisplay->ShowCountdown(picture_, 3 - count_);
    if (gorlanState) gorlanState->Host().PlayWav(kCountdownSound + 3 - count_);
    --count_;
    SetNextStateAndWait(0, 60);
    return;
  }
  if (gorlanGame) gorlanGame->StartPlay();
  const bool vessik = gorlanState && gorlanState->GetGameType() == MAZE_GT_REGULAR;
  if (vessik && MusicOn() && GEXshell) {
    // Songs lie 100 apart by theme: theme 1 gives 3602240 + 100 = 3602340.
    GEXshell->PlaySong(kSongGreek + 100 * gorlanState->GetMazeTheme(), 1.0f);
  }
  EndSubScript(1);
}

// --- The solution ---

GorlanDrawSolutionScript::GorlanDrawSolutionScript()
    : length_(gorlanState ? gorlanState->GetSolutionPathLength() : 0) {
  if (gorlanState) gorlanState->Host().PlayWav(kSolutionSound);
}

GorlanDrawSolutionScript::~GorlanDrawSolutionScript() {
  if (gorlanState) gorlanState->Host().StopWav(kSolutionSound);
}

void GorlanDrawSolutionScript::ChangeState() {
  if (state == 0) {
    // While the solution is being skipped, the loop paints all remaining steps in one call. An
    // empty path still passes through once, paints nothing and goes on to state 1.
    do {
      if (count_ < length_ && gorlanDisplay) gorlanDisplay->ShowSolutionStep(count_, length_);
      ++count_;
    } while (count_ < length_ && gorlanRoom && gorlanRoom->IsSkippingSolution());
    SetNextStateAndWait(count_ >= length_ ? 1 : 0, kSolutionStepTicks);
    return;
  }
  if (gorlanGame) gorlanGame->FinishSolution();
  EndSubScript(1);
}

// --- The maze reorientation ---

GorlanReorientMazeScript::GorlanReorientMazeScript(int32_t x, int32_t y)
    : byRows_(RandomInt(2) == 0), cell_{x, y} {
  // Play is held for the script's whole life; the destructor releases it, so an early end cannot
  // leave the game held.
  if (gorlanGame) gorlanGame->SetHoldingPlay(true);
  if (gorlanDisplay) gorlanDisplay->Refresh();
}

GorlanReorientMazeScript::~GorlanReorientMazeScript() {
  if (gorlanGame) gorlanGame->SetHoldingPlay(false);
}

void GorlanReorientMazeScript::ChangeState() {
  if (!gorlanState || !gorlanGame) {
    EndSubScript(0);
    return;
  }
  if (gorlanDisplay) gorlanDisplay->MoveFloatingScores();
  GorlanState& s = *gorlanState;
  switch (state) {
    case 0:
      // The script's first wait: the effect interval before anything moves.
      SetNextStateAndWait(1, s.GetObjectTiming(8));
      break;
    case 1:
      if (gorlanDisplay) gorlanDisplay->DrawMaze();
      gorlanGame->TurnMaze(cell_);
      SetNextStateAndWait(2, 0);
      break;
    case 2: {
      if (gorlanDisplay) gorlanDisplay->DrawMazeBand(count_, byRows_);
      ++count_;
      const int32_t bands = byRows_ ? s.GetMazeGridHeight() : s.GetMazeGridWidth();
      // Every band costs one wait, the last included: 8 rows take 8 passes and 80 ticks before the
      // final state.
      SetNextStateAndWait(count_ < bands ? 2 : 3, kRevealTicks);
      break;
    }
    default: {
      if (gorlanDisplay) gorlanDisplay->ShowHintPaths();
      gorlanGame->FinishMazeTurn();
      if (gorlanDisplay) gorlanDisplay->Refresh();
      // This must stay the last use of the script, since the call destroys it.
      EndSubScript(0);
      break;
    }
  }
}
