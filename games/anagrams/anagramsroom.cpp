/*
 * Passes keys, buttons, menu commands and ticks to the board, and times what must play out over
 * several ticks with a script. The script's state 0 makes the board, so the room's methods test
 * anagramsDisplay before they use it and treat a missing board as a finished game. The round's
 * flags, game over among them, live in the board's round, where room and script both read them.
 * The script holds one pending state at a time, so flash, countdown and scene hand over to one
 * another. The settings page works on the signed-in player's stored options and tells the board
 * afterwards.
 */
#include "games/anagrams/anagramsroom.h"

#include <string>

#include "games/anagrams/anagramsdisplay.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "shell/gettingstarted.h"
#include "shell/player.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kFlashTicks = 2;
constexpr int32_t kCountdownTicks = 2;
constexpr int32_t kCountdownStart = 7;
// Must agree with the board's flash steps, where 3 is fully shown and -1 means the slot is not
// flashing.
constexpr int32_t kShownStep = 3;

// The help of the game page's controls, in the order they are tested.
constexpr SettingsRolloverRow kRolloverRows[] = {
    {ANAGRAMS_OPTION_AUTO_SOLVE, 0, 'C', "SID_ANAGRAMS_ROLLOVER_AUTOSOLVE"},
    {ANAGRAMS_OPTION_OBSCURE, 0, 'C', "SID_ANAGRAMS_ROLLOVER_OBSCURE"},
    {ANAGRAMS_OPTION_SKULLS, 0, 'C', "SID_ANAGRAMS_ROLLOVER_SKULLS"},
    {ANAGRAMS_OPTION_DIFFICULTY, 0, 'R', "SID_ANAGRAMS_ROLLOVER_EASY"},
    {ANAGRAMS_OPTION_DIFFICULTY, 1, 'R', "SID_ANAGRAMS_ROLLOVER_MEDIUM"},
    {ANAGRAMS_OPTION_DIFFICULTY, 2, 'R', "SID_ANAGRAMS_ROLLOVER_DIFFICULT"},
};
constexpr int32_t kRolloverCount = int32_t(sizeof kRolloverRows / sizeof kRolloverRows[0]);

// With nobody signed in, animations count as on.
bool AnimationsOn() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return !player || player->GetGameSettings()->animationsOn;
}

}  // namespace

void AnagramsRoomScript::ChangeState() {
  AnagramsDisplay* board = anagramsDisplay;
  // While the round is paused every state that comes due waits.
  if (state != 0 && board && board->IsPaused()) {
    // The same state is set again for the next tick, so a pause delays a step but never skips it.
    // State 0 is exempt, as it makes the board.
    SetNextStateAndWait(state, 1);
    return;
  }
  switch (state) {
    case 0:
      // The result is not kept here: the next line relies on anagramsDisplay being set during
      // construction. The room's destructor deletes the board.
      if (!anagramsDisplay) new AnagramsDisplay();
      anagramsDisplay->SetUpBoard();
      break;
    case 1:
      CountdownStep();
      break;
    case 2:
      FlashStep();
      break;
    case 3:
      // The scene plays on after a time-out; the room's tick animates it when it runs anyway.
      if (board && !board->GetRound().clockRunning) {
        // Without this test the scene would advance twice in a tick. Once the clock runs again the
        // state is not renewed and the loop ends.
        if (!board->SceneRunsInTick()) board->AnimateScene();
        SetNextStateAndWait(3, 1);
      }
      break;
    case 4:
      // Set before the script is handed over as the animation's cue, so that 5 is next however
      // soon the cue comes.
      SetNextState(5);
      if (anagramsRoom) anagramsRoom->PlayWinAnimation(this, 0, -1);
      break;
    case 5:
      if (!AnimationsOn())
        ShellMessageBox(GetShellString("SID_ANAGRAMS_WAYTOGO_TEXT").c_str(),
                        GetShellString("SID_ANAGRAMS_WAYTOGO").c_str(), kMbOk);
      // The round is looked at only now, after the animation and the message box, so a round that
      // is not ended at this point is left running.
      if (board && board->GetRound().roundEnded && anagramsRoom) anagramsRoom->SetGameOver(true);
      break;
    default:
      VASSERT(false);
      break;
  }
}

// The script follows a single slot, so another word still flashing is shown fully at once. Setting
// state 2 replaces whatever was pending, be it a countdown step or the scene loop; FlashStep takes
// those up again at its end.
void AnagramsRoomScript::StartFlash(int32_t slot) {
  AnagramsDisplay* board = anagramsDisplay;
  if (board && flashSlot_ >= 0 && flashSlot_ != slot && board->GetFlashStep(flashSlot_) >= 0)
    board->SetFlashStep(flashSlot_, kShownStep);
  flashSlot_ = slot;
  SetNextStateAndWait(2, kFlashTicks);
}

// Only arms the countdown and sets no state: FlashStep starts it when a flash ends, so a flash
// must be under way or follow.
void AnagramsRoomScript::StartCountdown() {
  countdown_ = kCountdownStart;
  countdownOn_ = true;
}

void AnagramsRoomScript::StopCountdown() {
  // A countdown step that is already pending finds -1 and does nothing.
  countdown_ = -1;
  countdownOn_ = false;
}

void AnagramsRoomScript::StartAfterTimeOut() {
  SetNextStateAndWait(3, 1);
}

// Shows 7 down to 0, eight pictures two ticks apart. After 0 is shown the counter drops to -1,
// which ends the run. If a new flash breaks in after 5 was shown, countdown_ is 4 and the count
// resumes there.
void AnagramsRoomScript::CountdownStep() {
  AnagramsDisplay* board = anagramsDisplay;
  if (!board || countdown_ < 0) return;
  board->ShowCountdownStep(countdown_);
  if (--countdown_ >= 0) {
    SetNextStateAndWait(1, kCountdownTicks);
    return;
  }
  // Cleared before the puzzle is completed, so that a later flash does not go back to the
  // countdown.
  countdownOn_ = false;
  // The last word may have come while the bananas were counted: the puzzle is done now.
  if (board->GetRound().IsComplete() && !board->GetRound().solved) Complete();
}

// From step 0, three calls raise the step to 1, 2 and 3, and a fourth, two ticks later, decides
// what follows: the countdown first, then completion, then the scene loop. With the clock running
// and nothing due, no state is set.
void AnagramsRoomScript::FlashStep() {
  AnagramsDisplay* board = anagramsDisplay;
  if (!board) return;
  const int32_t step = board->GetFlashStep(flashSlot_);
  // The slot is no longer flashing, so the chain stops here and starts nothing further.
  if (step < 0) return;
  if (step < kShownStep) {
    board->SetFlashStep(flashSlot_, step + 1);
    SetNextStateAndWait(2, kFlashTicks);
    return;
  }
  // Comes before the test for completion, so a last word that also wins the bananas is celebrated
  // after the count; CountdownStep makes that test again.
  if (countdownOn_) {
    SetNextStateAndWait(1, 1);
    return;
  }
  const AnagramsRound& round = board->GetRound();
  if (round.IsComplete() && !round.solved) {
    Complete();
    return;
  }
  // The flash took the place of state 3, so the scene loop has to be started again.
  if (!round.clockRunning) SetNextStateAndWait(3, 1);
}

void AnagramsRoomScript::Complete() {
  if (anagramsDisplay) anagramsDisplay->CompletePuzzle();
  SetNextStateAndWait(4, 1);
}

AnagramsRoom::AnagramsRoom() {
  anagramsRoom = this;
}

AnagramsRoom::~AnagramsRoom() {
  if (script) script->SetScript(nullptr);
  delete anagramsDisplay;
  // Cleared together with the board, since the next room's state 0 makes a new one only when this
  // is null.
  anagramsDisplay = nullptr;
  if (shell) shell->SetWindowTitle("");
  // A newer room may have registered itself already; its pointer must stay.
  if (anagramsRoom == this) anagramsRoom = nullptr;
}

void AnagramsRoom::Init() {
  PuzzleRoom::Init();
  SetPicture(ANAGRAMS_PIC_ROOM);
  SetScript(new AnagramsRoomScript());
  if (shell) shell->SetWindowTitle(GetShellString("SID_ANAGRAMS_ANAGRAMS").c_str());
  // Comes before UpdateMusic, which reads the flag and keeps silent outside a round. If there is
  // no board yet, this only turns Save off.
  SetGameOver(true);
  UpdateMenuItems();
  UpdateMusic();
  // As every game room does: the dialog greets the player as the room opens, unless switched off.
  ShowGettingStarted(false, true);
}

AnagramsRoomScript* AnagramsRoom::GetRoomScript() const {
  // The cast holds as long as Init's script is the only kind given to this room.
  return static_cast<AnagramsRoomScript*>(script);
}

void AnagramsRoom::HandleEvent(gexEvent* event) {
  Room::HandleEvent(event);
  // The base room has first call on an event, and a modal plane keeps typed letters from the
  // board.
  if (!event || event->claimed || !anagramsDisplay) return;
  if (GEXshell && GEXshell->GetModalPlane()) return;
  if (anagramsDisplay->HandleKey(event)) event->claimed = 1;
}

void AnagramsRoom::Doit() {
  Room::Doit();
  const bool held = sharedDialogs && sharedDialogs->HoldsTheGame();
  // While a shared dialog holds the game the board gets no tick, so the round's clock stands
  // still.
  if (anagramsDisplay && !held) anagramsDisplay->Tick();
}

void AnagramsRoom::OnButton(int32_t id) {
  if (!anagramsDisplay) {
    Room::OnButton(id);
    return;
  }
  switch (id) {
    case ANAGRAMS_BUTTON_START:
      PlayAnagramsSound(ANAGRAMS_SOUND_BUTTON);
      anagramsDisplay->NewGame(false);
      break;
    case ANAGRAMS_BUTTON_STOP:
      PlayAnagramsSound(ANAGRAMS_SOUND_BUTTON);
      anagramsDisplay->SolvePuzzle();
      break;
    case ANAGRAMS_BUTTON_PAUSE:
      PlayAnagramsSound(ANAGRAMS_SOUND_BUTTON);
      anagramsDisplay->TogglePause();
      break;
    default:
      Room::OnButton(id);
      break;
  }
}

bool AnagramsRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  return GetMenuBarWithGameMenu(ANAGRAMS_MENU, x, y, entries);
}

void AnagramsRoom::OnMenuCommand(int32_t command, int32_t menu) {
  if (anagramsDisplay && !IsGameOver()) {
    if (command == ANAGRAMS_COMMAND_SOLVE) {
      anagramsDisplay->SolvePuzzle();
    } else if (command == ANAGRAMS_COMMAND_PAUSE || command == ANAGRAMS_COMMAND_RESUME) {
      // Pause and Resume both toggle: the round's present state decides the outcome, not which
      // command came.
      anagramsDisplay->TogglePause();
    }
  }
  Room::OnMenuCommand(command, menu);
}

void AnagramsRoom::UpdateMenuItems() {
  DisableCommand(ANAGRAMS_GAME_NUMBER);
}

bool AnagramsRoom::IsGameOver() {
  return !anagramsDisplay || anagramsDisplay->GetRound().gameOver;
}

void AnagramsRoom::SetGameOver(bool over) {
  if (!anagramsDisplay) {
    EnableSaveCommand(false);
    return;
  }
  anagramsDisplay->GetRound().gameOver = over;
  anagramsDisplay->OnGameOverChanged();
}

void AnagramsRoom::StartNewGame(bool confirmed) {
  PuzzleRoom::StartNewGame(confirmed);
  if (anagramsDisplay) anagramsDisplay->NewGame(confirmed);
}

int32_t AnagramsRoom::GetSaveStateSize() {
  return int32_t(ANAGRAMS_SAVE_BYTES);
}

void AnagramsRoom::SaveState(uint8_t* buffer) {
  // Without a board the buffer is left as it came.
  if (anagramsDisplay) anagramsDisplay->SaveBoardState(buffer);
}

void AnagramsRoom::RestoreState(const uint8_t* buffer) {
  if (anagramsDisplay) anagramsDisplay->RestoreBoardState(buffer);
}

void AnagramsRoom::UpdateMusic() {
  if (!shell) return;
  Player* player = shell->GetSignedInPlayer();
  if (IsGameOver() || !player || !player->GetGameSettings()->musicOn) {
    shell->StopAllSongs();
    return;
  }
  // Repeated calls during a round do not restart the song.
  if (!shell->IsAnySongPlaying()) shell->PlaySong(ANAGRAMS_SONG, 1.0f);
}

void AnagramsRoom::CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                          SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  // Kept for the rollover help until CloseSettingsDialog clears both pointers.
  settings_ = dialog;
  const AnagramsOptions options = ReadSignedInAnagramsData().options;
  dialog->AddOptionGroupBox(ANAGRAMS_OPTION_AUTO_SOLVE,
                            GetShellString("SID_ANAGRAMS_GAMEOPTIONS").c_str(), 14, 78, 303, 112);
  dialog->AddOptionCheckBox(ANAGRAMS_OPTION_AUTO_SOLVE,
                            GetShellString("SID_ANAGRAMS_AUTOSOLVE").c_str(), 20, 98);
  dialog->AddOptionCheckBox(ANAGRAMS_OPTION_OBSCURE, GetShellString("SID_ANAGRAMS_OBSCURE").c_str(),
                            20, 128);
  dialog->AddOptionCheckBox(ANAGRAMS_OPTION_SKULLS, GetShellString("SID_ANAGRAMS_SKULLS").c_str(),
                            20, 158);
  static const char* const kDifficulties[] = {"SID_ANAGRAMS_EASY", "SID_ANAGRAMS_MEDIUM",
                                              "SID_ANAGRAMS_DIFFICULT"};
  dialog->AddOptionRadioGroupFromIds(ANAGRAMS_OPTION_DIFFICULTY,
                                     GetShellString("SID_ANAGRAMS_DIFFICULTY").c_str(), 347, 78,
                                     152, 3, kDifficulties, -1);
  settingsHelp_ = dialog->AddOptionHelpBox(ANAGRAMS_OPTION_HELP, 14, 254, 486, 4, nullptr);
  if (options.autoSolve) dialog->CheckOption(ANAGRAMS_OPTION_AUTO_SOLVE);
  if (options.obscureWords) dialog->CheckOption(ANAGRAMS_OPTION_OBSCURE);
  if (options.talkingSkulls) dialog->CheckOption(ANAGRAMS_OPTION_SKULLS);
  // The stored value is a fraction, so it is turned into a row: 0 easy, 1 medium, 2 difficult.
  // ApplySettings converts it back.
  dialog->SetOptionRadio(ANAGRAMS_OPTION_DIFFICULTY, AnagramsDifficulty(options.winFraction));
}

void AnagramsRoom::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || !GetSignedInAnagramsBlock()) return;
  // The whole record is read and only its options are changed, so the rest of the player's data is
  // written back as it was.
  AnagramsPlayerData data = ReadSignedInAnagramsData();
  data.options.autoSolve = dialog->IsOptionChecked(ANAGRAMS_OPTION_AUTO_SOLVE) ? 1 : 0;
  data.options.obscureWords = dialog->IsOptionChecked(ANAGRAMS_OPTION_OBSCURE) ? 1 : 0;
  data.options.talkingSkulls = dialog->IsOptionChecked(ANAGRAMS_OPTION_SKULLS) ? 1 : 0;
  data.options.winFraction = AnagramsFractionOf(dialog->GetOptionRadio(ANAGRAMS_OPTION_DIFFICULTY));
  WriteSignedInAnagramsData(data);
  if (anagramsDisplay) {
    anagramsDisplay->SetTalkingSkulls(data.options.talkingSkulls);
    anagramsDisplay->ShowPlayerPanel();
  }
  if (shell && shell->GetSignedInPlayer()) shell->SavePlayer(shell->GetSignedInPlayer());
}

// Compares the dialog with the stored options, so it must be asked before ApplySettings makes them
// equal. Talking skulls is left out because the board takes that change during a round.
bool AnagramsRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || IsGameOver()) return false;
  const AnagramsOptions now = ReadSignedInAnagramsData().options;
  return (dialog->IsOptionChecked(ANAGRAMS_OPTION_AUTO_SOLVE) != (now.autoSolve != 0)) ||
         (dialog->IsOptionChecked(ANAGRAMS_OPTION_OBSCURE) != (now.obscureWords != 0)) ||
         dialog->GetOptionRadio(ANAGRAMS_OPTION_DIFFICULTY) != AnagramsDifficulty(now.winFraction);
}

void AnagramsRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!settings_ || !settingsHelp_) return;
  const int32_t row =
      settings_->UpdateOptionRollover(settingsHelp_, event, kRolloverRows, kRolloverCount, true);
  // No new row to explain: the help text stays as it is.
  if (row < 0) return;
  std::string text = GetShellString(kRolloverRows[row].help);
  // Only Talking skulls changes without a new game.
  if (!IsGameOver() && kRolloverRows[row].option != ANAGRAMS_OPTION_SKULLS) {
    text += " " + GetShellString("SID_ANAGRAMS_WILLRESTART");
    settingsHelp_->SetFont(65);
  } else {
    settingsHelp_->SetFont(35);
  }
  settingsHelp_->SetText(text.c_str());
}

void AnagramsRoom::CloseSettingsDialog(int32_t result) {
  // Dropped before the base class closes the dialog; from then on UpdateSettingsRollover returns
  // at once.
  settings_ = nullptr;
  settingsHelp_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}

void AnagramsRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  dialog->AddBulletItem(GetShellString("SID_ANAGRAMS_TIP1").c_str(), 0, 0);
  dialog->AddBulletItem(GetShellString("SID_ANAGRAMS_TIP2").c_str(), 1, 0);
  PuzzleRoom::FillGettingStarted(dialog);
}
