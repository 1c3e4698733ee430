/*
 * Runs a game of Rays as a stage machine. Advance reads the state's stage, does that stage's work
 * and then waits for a click, requests another pass or lets the room script run a sub-script that
 * leads to one. Click handlers change the rules' state and then refresh the screen or request the
 * next pass. Between passes pendingSpot_ holds a click made during a ray, and statisticsPending_ a
 * finished game not yet counted. The room, display and state are reached through globals that may
 * be null.
 */
#include "games/rays/raysgame.h"

#include "games/rays/raysdisplay.h"
#include "games/rays/raysroom.h"
#include "games/rays/raysscripts.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexscript.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "shell/player.h"
#include "shell/shell.h"
#include "shell/util.h"

RaysRoom* raysRoom = nullptr;
RaysGame* raysGame = nullptr;
RaysDisplay* raysDisplay = nullptr;
RaysState* raysState = nullptr;

int32_t RaysShellHost::RandomInt(int32_t n) {
  // The leading :: picks the library function; without it this method would call itself without
  // end.
  return ::RandomInt(n);
}

int32_t RaysShellHost::NumPlayersInGame() {
  return shell ? shell->NumPlayersInGame() : 1;
}

RaysOptions RaysShellHost::GetOptions() {
  return ReadSignedInRaysData().options;
}

void RaysShellHost::ReportAssertion(const char* expression, const char* file, int line) {
  ::ReportAssertion(expression, file, line);
}

void RaysShellHost::Trace(const char* text) {
  DebugPrintText(text);
}

uint8_t* GetSignedInRaysBlock() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(RAYS_GAME_INDEX) : nullptr;
}

RaysPlayerData ReadSignedInRaysData() {
  return ReadRaysPlayerData(GetSignedInRaysBlock());
}

int32_t PlayRaysSound(int32_t sound, gexScript* cue) {
  // With nothing to play, the cue still gets a wait of zero, so a script that relies on the sound
  // to go on is not left hanging.
  if (!shell || sound <= 0) {
    if (cue) cue->Wait(0);
    return 0;
  }
  return shell->PlayWav(sound, cue, false, 5, 1, 1.0f, 0.5f, nullptr);
}

void RaysGame::RequestAdvance(int32_t ticks) {
  if (raysRoom && raysRoom->GetScript()) raysRoom->GetScript()->SetNextStateAndWait(1, ticks);
}

void RaysGame::StartSubScript(gexScript* script) {
  gexScript* roomScript = raysRoom ? raysRoom->GetScript() : nullptr;
  // The script belongs to this method from the call on, so it is deleted when no room script can
  // take it over.
  if (!roomScript) {
    delete script;
    return;
  }
  roomScript->SetNextState(1);
  roomScript->SetScript(script);
}

void RaysGame::Advance() {
  if (!raysState || !raysDisplay || !raysRoom) return;
  RaysState& state = *raysState;
  // Read once for the whole pass: a stage set in the switch takes effect only at the next pass.
  const int32_t stage = state.GetGameStage();
  if (stage != RAYS_GS_STARTING && stage != RAYS_GS_RAYFIRED && stage != RAYS_GS_CHECKGUESS)
    raysDisplay->Refresh();
  gexScript* roomScript = raysRoom->GetScript();
  switch (stage) {
    case RAYS_GS_NOGAME:
      StartNewGame();
      break;
    case RAYS_GS_STARTING:
      state.NewBoard();
      RequestAdvance(0);
      break;
    case RAYS_GS_SETUP:
      // Nothing is requested here: the game rests in the set-up until OnSetUpDone asks for the
      // next pass.
      VASSERT(raysState->GetNumPlayersInGame() == 2);
      break;
    case RAYS_GS_SHOOT:
    case RAYS_GS_GUESS:
      // A spot the player clicked while the ray ran is taken now, as if clicked now.
      if (pendingSpot_.player >= 0) {
        // Copied and cleared first, so that the spot is answered once, even if it is refused.
        // Clearing puts player back to -1, which means no spot is waiting. OnSpotClick still runs
        // CheckShot, so the rules apply as they stand after the ray.
        const PendingSpot spot = pendingSpot_;
        pendingSpot_ = {};
        OnSpotClick(spot.player, spot.edge, spot.index);
      }
      break;
    case RAYS_GS_RAYFIRED: {
      RaysSpot spot;
      if (state.FindSpotByTurn(state.GetCurrentPlayer(), state.GetTurn(), &spot, nullptr, false)) {
        StartSubScript(
            new RaysShootRayScript(roomScript, state.GetCurrentPlayer(), spot.edge, spot.index));
      } else {
        // No ray of this turn (a damaged save): on to the guess.
        state.SetGameStage(RAYS_GS_GUESS);
        RequestAdvance(0);
      }
      break;
    }
    case RAYS_GS_CHECKGUESS:
      StartSubScript(new RaysGuessScript(roomScript));
      break;
    case RAYS_GS_ENDTURN:
      EndOfTurn();
      break;
    case RAYS_GS_CELEBRATE:
      statisticsPending_ = true;
      // The next script state and the GAMEOVER stage are set before the animation starts, so the
      // pass after it opens the score dialog. Left at CELEBRATE, that pass would play the
      // animation again.
      if (roomScript) roomScript->SetNextState(1);
      state.SetGameStage(RAYS_GS_GAMEOVER);
      raysRoom->PlayWinAnimation(roomScript, 0, -1);
      break;
    case RAYS_GS_GAMEOVER:
      // Needed for a game restored at this stage: RestoreState clears the flag, but the count is
      // made only at SOLUTION, which that game has not reached.
      statisticsPending_ = true;
      raysDisplay->ShowScoreDialog();
      break;
    case RAYS_GS_SOLUTION:
      // The stage stays at SOLUTION, so a pass after the replay script comes here again and starts
      // another; the flag keeps the statistics from being counted twice.
      RecordStatistics();
      StartSubScript(new RaysAttractModeScript(roomScript));
      break;
    default:
      VASSERT(false);
      break;
  }
}

void RaysGame::EndOfTurn() {
  const RaysTurnEnd end = raysState->EndTurn();
  if (!end.decided) {
    RequestAdvance(0);
    return;
  }
  statisticsPending_ = true;
  if (end.sound) PlayRaysSound(end.sound);
  // Advance refreshed before EndTurn changed the state, so the outcome is drawn here, ahead of the
  // wait.
  raysDisplay->Refresh();
  RequestAdvance(end.waitTicks);
}

void RaysGame::StartNewGame() {
  if (!raysRoom || !raysState || !raysDisplay) return;
  raysRoom->DisableCommand(RAYS_COMMAND_GUESS);
  raysRoom->DisableCommand(RAYS_COMMAND_SHOW_SOLUTION);
  raysRoom->ResetSecondCounter();
  raysDisplay->StopAnimations();
  // An ended game that has not reached SOLUTION loses its count here; a flag left set would be
  // charged to the new game.
  statisticsPending_ = false;
  pendingSpot_ = {};
  // The start script runs first; the pass that follows it finds STARTING and makes the new board.
  raysState->SetGameStage(RAYS_GS_STARTING);
  StartSubScript(new RaysStartGameScript(raysRoom->GetScript()));
}

void RaysGame::Guess() {
  if (!raysState || raysState->GetGameStage() != RAYS_GS_GUESS) return;
  raysState->SetGameStage(RAYS_GS_CHECKGUESS);
  // Guessing and skipping both go through CHECKGUESS; here they differ only in this sound.
  if (!raysState->IsReadyToGuess()) PlayRaysSound(RAYS_SOUND_SKIP);
  RequestAdvance(0);
}

void RaysGame::ShowSolution() {
  if (!raysState || !raysDisplay || !raysRoom || !raysState->CanShowSolution()) return;
  // Before the first ray there is no game to give up, and afterwards it is already shown.
  const int32_t stage = raysState->GetGameStage();
  if (raysState->PreGame() || stage < RAYS_GS_SHOOT || stage == RAYS_GS_SOLUTION) return;
  statisticsPending_ = true;
  pendingSpot_ = {};
  if (raysRoom->GetScript()) raysRoom->GetScript()->SetNextState(1);
  raysState->SetGameStage(RAYS_GS_SOLUTION);
  raysState->SetGaveUp(true);
  // The sound cues the room script, whose next state is already set, so no RequestAdvance is
  // needed for the SOLUTION pass.
  PlayRaysSound(RAYS_SOUND_RIGHT, raysRoom->GetScript());
  raysDisplay->Refresh();
  raysDisplay->StopAnimations();
}

void RaysGame::RecordStatistics() {
  if (!statisticsPending_ || !raysState || !shell) return;
  // Cleared before the loop, so a seat that is passed over below is not tried again later.
  statisticsPending_ = false;
  RaysState& state = *raysState;
  const bool twoPlayers = state.GetNumPlayersInGame() == 2;
  for (int32_t seat = 0; seat < state.GetNumPlayersInGame(); ++seat) {
    Player* player = seat < shell->numSeats && shell->players ? shell->players[seat] : nullptr;
    if (!VASSERT(player && !player->IsEmpty())) continue;
    // The seat's own block is read, updated and written back in place before its player is saved.
    // With two players each seat gets its own win or loss but the same turn number.
    uint8_t* block = player->GetGameData(RAYS_GAME_INDEX);
    if (!block) continue;
    RaysPlayerData data = ReadRaysPlayerData(block);
    CountRaysGame(data, twoPlayers, state.IsWinner(seat), state.GetTurn());
    WriteRaysPlayerData(data, block);
    shell->SavePlayer(player);
  }
}

void RaysGame::SaveState(uint8_t* buffer) {
  if (raysState && buffer) WriteRaysStateRecord(raysState->GetRecord(), buffer);
}

void RaysGame::RestoreState(const uint8_t* buffer) {
  if (!raysState || !raysDisplay) return;
  raysDisplay->StopAnimations();
  pendingSpot_ = {};
  // Read into a local record, so the current state stays untouched until the record has been read
  // and found to fit the number of players.
  RaysStateRecord record;
  if (!ReadRaysStateRecord(buffer, RAYS_STATE_RECORD_BYTES, record) ||
      !RaysStateFitsPlayers(record, raysState->GetNumPlayersInGame())) {
    DebugPrint("Rays: the saved game cannot be played; a new game starts.\n");
    StartNewGame();
    return;
  }
  // A finished game counted its statistics when it ended.
  statisticsPending_ = false;
  raysState->SetRecord(record);
  raysDisplay->Refresh();
  RequestAdvance(0);
}

void RaysGame::Refuse(const char* message, const char* caption) {
  PlayRaysSound(RAYS_SOUND_REFUSED);
  ShellMessageBox(GetShellString(message).c_str(), GetShellString(caption).c_str(), kMbOk);
}

void RaysGame::Answer(const RaysClick& click) {
  // A refusal returns early: the click's own sound is not played and the screen is not refreshed.
  if (click.message) {
    Refuse(click.message, click.caption);
    return;
  }
  if (click.sound) PlayRaysSound(click.sound);
  if (raysDisplay) raysDisplay->Refresh();
}

void RaysGame::OnSpotClick(int32_t p, int32_t edge, int32_t index) {
  if (!raysState) return;
  RaysState& state = *raysState;
  // While a ray is shown the click waits for it to end rather than being turned away; a later
  // click takes its place.
  if (state.GetGameStage() == RAYS_GS_RAYFIRED) {
    // There is one slot: of spots A and then B clicked during the same ray, only B is kept.
    pendingSpot_ = {p, edge, index};
    return;
  }
  switch (state.CheckShot(p, edge, index)) {
    case RaysShot::kGameOver:
      Refuse("SID_RAYS_GAMEOVER", "SID_GENERIC_GAMEOVER");
      return;
    case RaysShot::kOutOfRays:
      Refuse("SID_RAYS_OUTOFRAYS", "SID_GENERIC_INVALIDPLAY");
      return;
    case RaysShot::kCannotShootNow:
      Refuse("SID_RAYS_CANTSHOOTRAYNOW", "SID_GENERIC_INVALIDPLAY");
      return;
    case RaysShot::kAlreadyShot:
      Refuse("SID_RAYS_RAYHASBEENSHOT", "SID_GENERIC_INVALIDPLAY");
      return;
    case RaysShot::kAllowed:
      break;
  }
  // Taken before Shoot changes the state, as it picks the command to disable: Guess if the player
  // was ready, otherwise Skip guess.
  const bool wasReady = state.IsReadyToGuess();
  if (state.Shoot(p, edge, index) && raysDisplay) {
    raysDisplay->GetButton(RAYS_BUTTON_GUESS)->Disable();
    if (raysRoom) raysRoom->DisableCommand(wasReady ? RAYS_COMMAND_GUESS : RAYS_COMMAND_SKIP_GUESS);
  }
  RequestAdvance(0);
}

void RaysGame::OnSpotRightClick(int32_t p, int32_t edge, int32_t index) {
  if (!raysState || !raysState->AcceptsEdgeMarking()) return;
  Answer(raysState->MarkLine(p, edge, index));
}

void RaysGame::OnSquareLeftClick(int32_t b, int32_t sq) {
  if (raysState) Answer(raysState->LeftClickSquare(b, sq));
}

void RaysGame::OnSquareRightClick(int32_t b, int32_t sq) {
  if (raysState) Answer(raysState->RightClickSquare(b, sq));
}

void RaysGame::OnRandomBoard() {
  if (raysState && raysState->GetGameStage() == RAYS_GS_SETUP) Answer(raysState->RandomBoard());
}

void RaysGame::OnSetUpDone() {
  if (!raysState || !raysState->IsSetUpComplete()) return;
  raysState->NextTurn();
  RequestAdvance(0);
}

void RaysGame::OnScoreDialogClosed() {
  if (!raysState) return;
  // The pass requested next records the statistics and starts the replay.
  raysState->SetGameStage(RAYS_GS_SOLUTION);
  RequestAdvance(0);
}

bool RaysGame::IsRayRunning() const {
  gexScript* roomScript = raysRoom ? raysRoom->GetScript() : nullptr;
  // The stage alone is not enough: it is already RAYFIRED between the shot and the pass that
  // starts the ray's script, when there is nothing to finish yet.
  return raysState && raysState->GetGameStage() == RAYS_GS_RAYFIRED && roomScript &&
         dynamic_cast<RaysShootRayScript*>(roomScript->GetScript());
}

void RaysGame::FinishRay() {
  if (!IsRayRunning()) return;
  // IsRayRunning has just checked the pointers and the script's type, which this unchecked cast
  // depends on.
  static_cast<RaysShootRayScript*>(raysRoom->GetScript()->GetScript())->Finish();
}
