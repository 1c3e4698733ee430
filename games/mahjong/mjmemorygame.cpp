/*
 * Each call of Advance runs one step of the game: it snapshots the state, redraws the grid and
 * either changes the step itself or hands the work to a step script. A script works through its
 * own numbered states, moves the game step on and gives control back to the room script, which
 * calls Advance for the new step. At MJM_STEP_WAIT_FLIP nothing is cued, so the game rests there
 * until the room is cued from elsewhere. Scripts and controller reach each other through the
 * mjMemory globals, which is why most uses test them for null.
 */
#include "games/mahjong/mjmemorygame.h"

#include <algorithm>
#include <string>

#include "games/mahjong/mjmemorydisplay.h"
#include "games/mahjong/mjmemoryroom.h"
#include "games/mahjong/model/mjclassicgame.h"
#include "gexlib/gexscript.h"
#include "gexlib/platform/debug.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kMessageTicks = 180;

// Needs a live state. The step scripts call it without a test because the room stops its script
// before it deletes the state.
MJMemoryState& State() {
  return *mjMemoryState;
}

void RefreshDisplay(bool panelsOnly) {
  if (mjMemoryDisplay) mjMemoryDisplay->Refresh(panelsOnly);
}

void SetBusy(bool busy) {
  if (mjMemoryGame) mjMemoryGame->SetBusy(busy);
}

// With nobody signed in the answer is 0, so the waits taken straight from it vanish. Form 0 times
// the comparison, 2 the deal and 3 the next game.
int32_t Speed(int32_t form) {
  GameSettings* settings = shell ? shell->GetSignedInSettings() : nullptr;
  return settings ? GetSpeed(*settings, form) : 0;
}

// A step script ends: the room script takes its place again and runs the next step at once. The
// script is gone afterwards.
void EndStepScript(gexScript* script) {
  // The client is the room script that holds this one. Callers do nothing after this call, since
  // SetScript(nullptr) drops the step script while its own ChangeState is still running.
  gexScript* room = dynamic_cast<gexScript*>(script->GetClient());
  if (!room) return;
  room->SetScript(nullptr);
  room->Wait(0);
}

// The deal: the grid stays empty a moment, then the tiles appear face down as the deal sounds.
class MJMemoryDealScript : public gexScript {
 public:
  void ChangeState() override {
    switch (state) {
      case 0:
        SetNextStateAndWait(1, Speed(2));
        break;
      case 1:
        // The next state is set before the sound starts, because the end of the sound cues this
        // script; without a shell Wait(0) does so instead.
        SetNextState(2);
        State().SetGameStep(MJM_STEP_WAIT_FLIP);
        RefreshDisplay(false);
        // The grid has just been drawn for MJM_STEP_WAIT_FLIP. Only a solo game without peek stays
        // at that step; with two players the peek step also tells who begins.
        if (State().GetPeek() || State().GetNumPlayersInGame() == 2)
          State().SetGameStep(MJM_STEP_PEEK);
        if (shell)
          shell->PlayWav(MJSOUND_DEAL[State().GetTileSet() == 1 ? 1 : 0], this, false, 5, 1, 1.0f,
                         0.5f, nullptr);
        else
          Wait(0);
        break;
      case 2:
        EndStepScript(this);
        break;
      default:
        VASSERT(false);
        break;
    }
  }
};

// The start of a grid: who begins, the round, and with peek on every tile face up for a while.
class MJMemoryPeekScript : public gexScript {
 public:
  MJMemoryPeekScript() { SetBusy(true); }

  void ChangeState() override {
    MJMemoryMessageDisplay* message =
        mjMemoryDisplay ? &mjMemoryDisplay->GetMessageDisplay() : nullptr;
    switch (state) {
      case 0: {
        const bool two = State().GetNumPlayersInGame() == 2;
        const std::string name =
            two && shell ? shell->GetPlayerName(std::max(0, State().GetCurrentPlayer())) : "";
        if (State().GetPeek()) {
          if (message) message->Show(two ? name.c_str() : nullptr, State().GetRoundNumber());
          // A blackout round skips state 1: its message is shown, but the tiles are never turned
          // up.
          SetNextStateAndWait(State().IsBlackoutRound() ? 2 : 1, kMessageTicks);
        } else {
          // Only two players get here without peek, as Advance sends a solo game past this script.
          // Round 0 leaves out the round's line.
          if (message) message->Show(name.c_str(), 0);
          SetNextStateAndWait(2, kMessageTicks);
        }
        break;
      }
      case 1:
        if (message) message->HideAll();
        State().SetGameStep(MJM_STEP_PEEKING);
        RefreshDisplay(false);
        SetNextStateAndWait(2, MemoryPeekTicks(State().GetRoundNumber()));
        break;
      case 2:
        if (message) message->HideAll();
        if (State().GetPeek() && !State().IsBlackoutRound() && mjMemoryRoom)
          mjMemoryRoom->PlayWav(MJMSOUND_PEEK_OVER);
        State().SetGameStep(MJM_STEP_WAIT_FLIP);
        RefreshDisplay(false);
        SetBusy(false);
        EndStepScript(this);
        break;
      default:
        VASSERT(false);
        break;
    }
  }
};

// Two tiles are up: they stay a moment, then a pair leaves and a miss turns them back.
class MJMemoryFlipTileScript : public gexScript {
 public:
  MJMemoryFlipTileScript() { SetBusy(true); }

  void ChangeState() override {
    switch (state) {
      case 0: {
        const int32_t delay = MemoryFlipTicks(Speed(0));
        // The outcome is decided now but carried out after the delay, so both faces can be seen.
        // The busy flag keeps clicks from changing the selection meanwhile.
        if (State().SelectedTilesMatch()) {
          SetNextStateAndWait(1, delay);
        } else {
          MJMemoryTile tile1, tile2;
          State().GetSelectedTiles(&tile1, &tile2);
          VASSERT(tile1.x >= 0 && tile2.x >= 0);
          SetNextStateAndWait(2, delay);
        }
        break;
      }
      case 1:
        State().SetGameStep(MJM_STEP_REMOVE_MATCH);
        SetNextStateAndWait(3, 0);
        break;
      case 2:
        // No redraw is needed here, since the Advance that follows the script refreshes the whole
        // grid.
        State().RecordMiss();
        State().SetGameStep(MJM_STEP_WAIT_FLIP);
        SetNextStateAndWait(3, 0);
        break;
      case 3:
        SetBusy(false);
        EndStepScript(this);
        break;
      default:
        VASSERT(false);
        break;
    }
  }
};

// The matched pair plays its removal and leaves the grid.
class MJMemoryRemoveMatchScript : public gexScript {
 public:
  MJMemoryRemoveMatchScript() {
    State().GetSelectedTiles(&tileOne_, &tileTwo_);
    VASSERT(tileOne_.x >= 0 && tileTwo_.x >= 0);
    SetBusy(true);
    if (mjMemoryDisplay) {
      first_ = mjMemoryDisplay->FindTileDisplay(tileOne_);
      second_ = mjMemoryDisplay->FindTileDisplay(tileTwo_);
    }
    if (tileOne_.x >= 0)
      DebugPrint("Removing pair of tiles whose values are %i.\n", State().GetTileValue(tileOne_));
    VASSERT(first_ && second_);
  }

  void ChangeState() override {
    switch (state) {
      case 0: {
        SetNextState(1);
        if (!first_ || !second_) {
          Wait(0);
          break;
        }
        VASSERT(!(first_->IsHidden() || second_->IsHidden()));
        // Read before RecordMatch, so the assertion below looks at the player who made the pair.
        const int32_t player = std::max(0, State().GetCurrentPlayer());
        // The match is counted before the animation, but the tiles leave the grid only in state 1.
        // The refresh can therefore show the new score while the actors are still there to
        // animate.
        State().RecordMatch();
        VASSERT(State().GetMatches(player) > 0);
        RefreshDisplay(false);
        // The refresh hands the cells' actors out anew: the pair's are found again.
        first_ = mjMemoryDisplay->FindTileDisplay(tileOne_);
        second_ = mjMemoryDisplay->FindTileDisplay(tileTwo_);
        DebugPrint("Removing tiles at %d, %d and %d, %d\n", tileOne_.x, tileOne_.y, tileTwo_.x,
                   tileTwo_.y);
        // Only the second tile carries the script; given to both, it would be cued twice for one
        // removal.
        if (first_) first_->AnimateRemoval(nullptr);
        if (second_)
          second_->AnimateRemoval(this);
        else
          Wait(0);
        break;
      }
      case 1:
        // The pair leaves the grid first, so that GetStepAfterMatch judges the grid without it.
        State().MatchTiles(tileOne_, tileTwo_);
        State().SetGameStep(State().GetStepAfterMatch());
        SetBusy(false);
        State().ClearSelection();
        EndStepScript(this);
        break;
      default:
        VASSERT(false);
        break;
    }
  }

 private:
  MJMemoryTile tileOne_, tileTwo_;
  MJMemoryTileDisplay* first_ = nullptr;
  MJMemoryTileDisplay* second_ = nullptr;
};

// Null for a seat out of range or empty; a player returned here also means that shell is set.
Player* SeatPlayer(int32_t seat) {
  if (!shell || !shell->players || seat < 0 || seat >= shell->numSeats) return nullptr;
  Player* player = shell->players[seat];
  return player && !player->IsEmpty() ? player : nullptr;
}

}  // namespace

void MJMemoryGame::NewGame() {
  if (mjMemoryDisplay) mjMemoryDisplay->StopAnimations();
  if (mjMemoryState) State().NewGame();
  RefreshDisplay(false);
  if (mjMemoryRoom) mjMemoryRoom->CueGameStep(0);
}

void MJMemoryGame::Advance() {
  if (!mjMemoryState || !mjMemoryRoom) return;
  MJMemoryState& state = State();
  state.TakeSnapshot();
  if (state.GetGameStep() != MJM_STEP_PEEKING) RefreshDisplay(false);
  switch (state.GetGameStep()) {
    case MJM_STEP_NEW_ROUND:
      state.NewRound();
      mjMemoryRoom->RunStepScript(new MJMemoryDealScript());
      break;
    case MJM_STEP_PEEK:
      if (!state.GetPeek() && state.GetNumPlayersInGame() == 1) {
        state.SetGameStep(MJM_STEP_WAIT_FLIP);
        break;
      }
      mjMemoryRoom->RunStepScript(new MJMemoryPeekScript());
      break;
    case MJM_STEP_PEEKING:
    case MJM_STEP_WAIT_FLIP:
      break;
    case MJM_STEP_COMPARE:
      if (state.CountSelectedTiles() < 2) {
        // With fewer than two tiles up there is nothing to compare. The new cue runs Advance
        // again, so the snapshot also holds the corrected step.
        state.SetGameStep(MJM_STEP_WAIT_FLIP);
        mjMemoryRoom->CueGameStep(0);
      } else {
        mjMemoryRoom->RunStepScript(new MJMemoryFlipTileScript());
      }
      break;
    case MJM_STEP_REMOVE_MATCH:
      mjMemoryRoom->RunStepScript(new MJMemoryRemoveMatchScript());
      break;
    case MJM_STEP_PERFECT_GAME:
      // Set before the animation, so the next call of Advance goes on to the game's end instead of
      // playing the win again.
      state.SetGameStep(MJM_STEP_GAME_OVER);
      mjMemoryRoom->PlayWinAnimation();
      break;
    case MJM_STEP_GAME_OVER:
      RecordStatistics();
      if (mjMemoryDisplay) mjMemoryDisplay->ShowShowdown();
      state.SetGameStep(MJM_STEP_NEXT_GAME);
      // A game saved while the showdown is up restores to the next game: it is counted once.
      state.TakeSnapshot();
      break;
    case MJM_STEP_NEXT_GAME:
      NewGame();
      mjMemoryRoom->CueGameStep(Speed(3));
      break;
    default:
      VASSERT(false);
      break;
  }
}

void MJMemoryGame::RecordStatistics() {
  if (!mjMemoryState || !VASSERT(State().IsGameOver())) return;
  if (State().GetNumPlayersInGame() == 1) {
    Player* player = SeatPlayer(0);
    if (!player) return;
    uint8_t* block = player->GetGameData(MJM_GAME_INDEX);
    // The block is read and written back whole, so the options stored beside the statistics are
    // kept.
    MJMemorySettings settings = ReadMemorySettings(block);
    MJMemoryStatistics& stats = settings.statistics;
    const int32_t score = State().GetScore();
    ++stats.soloGames;
    stats.soloTotalScore += score;
    stats.soloBestScore = std::max(stats.soloBestScore, score);
    stats.soloLongestRun = std::max(stats.soloLongestRun, State().GetLongestRun(0));
    WriteMemorySettings(settings, block);
    shell->SavePlayer(player);
    return;
  }
  const int32_t winner = State().GetWinner();
  for (int32_t seat = 0; seat < MAHJONG_MAXPLAYERS; ++seat) {
    Player* player = SeatPlayer(seat);
    if (!player) continue;
    uint8_t* block = player->GetGameData(MJM_GAME_INDEX);
    MJMemorySettings settings = ReadMemorySettings(block);
    ++settings.statistics.challengeGames;
    // Both seats count a game, but only the winner's seat counts a win; a winner value that names
    // no seat gives a win to neither.
    if (winner == seat) ++settings.statistics.challengeWon;
    WriteMemorySettings(settings, block);
    player->Save();
  }
}

void MJMemoryGame::SaveGame(uint8_t* buffer) const {
  if (!mjMemoryState || !buffer) return;
  // The snapshot is copied, not the live state. A game saved while a pair's removal plays still
  // holds MJM_STEP_REMOVE_MATCH with the match uncounted, so after a restore the removal runs
  // again and counts once.
  std::copy(State().Snapshot().begin(), State().Snapshot().end(), buffer);
}

bool MJMemoryGame::RestoreGame(const uint8_t* buffer) {
  if (!mjMemoryState || !mjMemoryRoom) return false;
  int32_t gridKind = State().GetGridKind();
  // A refused block returns before the display is touched, so a running animation and an open
  // showdown stay.
  if (!State().Restore(buffer, &gridKind)) return false;
  if (mjMemoryDisplay) {
    mjMemoryDisplay->StopAnimations();
    mjMemoryDisplay->CloseShowdown();
  }
  // The game goes on on the grid it was dealt on, whatever the options name now.
  if (gridKind != State().GetGridKind()) {
    MJMemorySettings settings = mjMemoryRoom->ReadSettings();
    // The kind indexes both tables, so columns and rows always change together. WriteSettings
    // stores them with the player, and the settings dialog then shows the restored game's grid.
    settings.options.columns = MJM_GRID_COLUMNS[gridKind];
    settings.options.rows = MJM_GRID_ROWS[gridKind];
    mjMemoryRoom->WriteSettings(settings);
  }
  RefreshDisplay(State().GetGameStep() == MJM_STEP_PEEKING);
  mjMemoryRoom->CueGameStep(0);
  return true;
}
