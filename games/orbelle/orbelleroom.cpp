/*
 * Runs the Orbelle room: it builds the state, the rules and the display, and carries requests
 * between them and the shell. The three live behind global pointers that are null until Init and
 * again after the destructor, so the methods test them before use. Keys and menu commands go down
 * to the rules through OnMenuCommand; the rules, which were handed this room when built, come back
 * through small methods that forward to the display or the shell. Two scripts run beside this: one
 * loops the background sounds, the other delays the check for a finished level.
 */
#include "games/orbelle/orbelleroom.h"

#include <cstring>
#include <string>

#include "games/orbelle/orbelledisplay.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/startup.h"
#include "shell/gettingstarted.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/util.h"

OrbelleRoom* gOrbelleRoom = nullptr;
OrbelleState* gOrbelleState = nullptr;
OrbelleGame* gOrbelleGame = nullptr;

namespace {

// Ctrl+Z is compared as one control character: Z is the 26th letter, so its code is 26.
constexpr uint8_t kCtrlZ = 26;
constexpr int32_t kSpinField = 3300231;
constexpr int32_t kSpinUp = 3300204;
constexpr int32_t kSpinDown = 3300203;

// The order matters: a name's position is its radio button's number, which ApplySettings stores as
// iSkill.
const char* const kSkillNames[OB_NUM_SKILLS] = {
    "SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE", "SID_GENERIC_SKILLEXPERT"};

// The option help of the settings page, as the pointer crosses its controls.
const SettingsRolloverRow kRollover[] = {
    {OrbelleRoom::OPTION_SKILL, 0, 'R', "SID_ORBELLE_SETTINGS_DIFFICULTY"},
    {OrbelleRoom::OPTION_SKILL, 1, 'R', "SID_ORBELLE_SETTINGS_DIFFICULTY"},
    {OrbelleRoom::OPTION_SKILL, 2, 'R', "SID_ORBELLE_SETTINGS_DIFFICULTY"},
    {OrbelleRoom::OPTION_PLAYABLE, 0, 'C', "SID_ORBELLE_SETTINGS_PLAYABLESQUARES"},
    {OrbelleRoom::OPTION_RACK, 0, 'S', "SID_ORBELLE_SETTINGS_RACKSIZE"},
};

// Null both without a shell and when nobody is signed in, so callers need just one test.
Player* SignedIn() {
  return shell ? shell->GetSignedInPlayer() : nullptr;
}

bool MusicOn() {
  Player* player = SignedIn();
  return player && IsMusicOn(*player->GetGameSettings());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The room's scripts.

void OrbelleBGMusicScript::ChangeState() {
  // START leads to BED, which waits and then picks TWINKLE or CALL; each of those plays one sound
  // and cues BED again. The loop goes on until STOP is cued.
  switch (state) {
    case IDLE:
      break;
    case START:
      bed_ = nullptr;
      if (shell) shell->PlaySong(SONG, 1.0f);
      Cue(BED);
      break;
    case TWINKLE:
      if (shell)
        shell->PlayWav(TWINKLES + RandomInt(4), nullptr, false, 10, 1, 1.0f,
                       float(RandomInt(100)) / 100.0f);
      Cue(BED);
      break;
    case CALL:
      if (shell) shell->PlayWav(CALLS + RandomInt(6), nullptr, false, 5, 1, 1.0f, 0.5f);
      Cue(BED);
      break;
    case BED:
      // BED is entered again after every twinkle or call, so the ambient sound is started only
      // when no handle is held or the held one has stopped playing. Without this test a new copy
      // would be laid over the old one on each round.
      if (shell && (!bed_ || !shell->IsSoundResourcePlaying(bed_))) {
        bed_ = nullptr;
        // The sound is given this script to cue, which is why the room's destructor has to make
        // the shell forget the script. The handle comes back in bed_ for the test above and for
        // STOP.
        shell->PlayWav(AMBIENT_BED, this, false, gexShell::GEX_ALWAYS_PLAYS_PRIORITY, 1, 1.0f, 0.5f,
                       &bed_);
      }
      // An even choice: 1 gives TWINKLE, 0 gives CALL, after a random wait of 120 to 600.
      SetNextStateAndWait(RandomRange(0, 1) != 0 ? TWINKLE : CALL, RandomRange(120, 600));
      break;
    case STOP:
      if (shell) {
        shell->StopAllSongs();
        if (bed_) shell->StopSoundResource(bed_, false);
      }
      bed_ = nullptr;
      // Replaces the TWINKLE or CALL that BED may have left pending; otherwise the loop would
      // start up again after the stop.
      SetNextState(IDLE);
      CancelWait();
      break;
    default:
      ReportAssertion("false", __FILE__, __LINE__);
      break;
  }
}

void OrbelleRoomScript::ChangeState() {
  // State 0 is rest and state 1, set by RequestRecheck, is one check; no further state is set
  // here, so each check has to be asked for.
  if (state == 1) {
    if (gOrbelleGame) gOrbelleGame->CheckLevelOver();
  } else if (state != 0) {
    ReportAssertion("false", __FILE__, __LINE__);
  }
}

// ---------------------------------------------------------------------------------------------
// The room.

OrbelleRoom::OrbelleRoom() {
  // Set here and not in Init, so the room can be found while its base class and the rules are
  // still being initialised.
  gOrbelleRoom = this;
  if (shell) shell->StopAllSongs();
}

OrbelleRoom::~OrbelleRoom() {
  // The music script is a member: its sounds must not cue it once it is gone.
  if (shell) {
    shell->ForgetSoundScript(&music_);
    if (music_.GetBed()) shell->StopSoundResource(music_.GetBed(), false);
  }
  // Taken down in the reverse of the order in Init: the rules hold a pointer to the state, so the
  // state goes last. Deleting null does nothing, so a room that never reached Init can be
  // destroyed too.
  delete gOrbelleDisplay;
  gOrbelleDisplay = nullptr;
  delete gOrbelleGame;
  gOrbelleGame = nullptr;
  delete gOrbelleState;
  gOrbelleState = nullptr;
  // Another room may have registered itself in the meantime; its pointer must then stay.
  if (gOrbelleRoom == this) gOrbelleRoom = nullptr;
}

void OrbelleRoom::Init() {
  if (shell) shell->SetWindowTitle(GetShellString("SID_ORBELLE_ORBELLE").c_str());
  PuzzleRoom::Init();
  // The state comes first because the rules are built on it. The display comes last, so whatever
  // the rules ask of it during their own Init is quietly dropped, and questions get the answers
  // for a missing display.
  gOrbelleState = new OrbelleState(this);
  gOrbelleState->Init();
  gOrbelleGame = new OrbelleGame(gOrbelleState, this);
  gOrbelleGame->Init();
  gOrbelleDisplay = new OrbelleDisplay();
  gOrbelleDisplay->Init();
  music_.Init(this);
  music_.CancelWait();
  // Must follow the creation of the display, which it also refreshes, and the Init of the music
  // script, which it cues.
  UpdateMusic();
  SetScript(new OrbelleRoomScript());
  // It idles until the rules ask for a check.
  script->CancelWait();
}

void OrbelleRoom::HandleEvent(gexEvent* event) {
  // The base class has first call on the event; a key it claims never reaches the shortcuts below.
  PuzzleRoom::HandleEvent(event);
  if (!event || event->claimed || event->type != GEX_EVENT_KEY) return;
  const uint8_t key = event->key;
  if (key == kCtrlZ || key == 'u' || key == 'U') {
    // The key is claimed even if the command is disabled at the moment, so that it does not go on
    // to mean something else.
    IssueIfEnabled(OB_COMMAND_UNDO);
    event->claimed = 1;
  } else if (key == 'r' || key == 'R') {
    IssueIfEnabled(OB_COMMAND_RERACK);
    event->claimed = 1;
  }
}

// Shortcuts take the same path as a menu choice, so a command greyed out in the menu cannot be
// issued from the keyboard either.
void OrbelleRoom::IssueIfEnabled(int32_t command) {
  if (IsMenuItemEnabled(command)) OnMenuCommand(command, OB_MENU);
}

void OrbelleRoom::Doit() {
  if (gOrbelleDisplay) gOrbelleDisplay->Doit();
  // This script is a member and not the one given to SetScript, so it gets its turn here.
  music_.Doit();
  PuzzleRoom::Doit();
}

void OrbelleRoom::OnButton(int32_t id) {
  if (gOrbelleGame) gOrbelleGame->OnButton(id);
}

bool OrbelleRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  const gexRoom::MenuBarEntry* shellBar = nullptr;
  if (!Room::GetMenuBar(x, y, &shellBar) || !shellBar) return false;
  ::MenuBarEntry own = {};
  const bool hasOwn = GetMenuBarEntry(OB_MENU, &own);
  // The game's menu comes behind the Options menu.
  int32_t n = 0;
  // The limit is tested before an entry is copied, and the game's menu may then add a second one.
  // At worst n is 5, becomes 6 with the Options entry and 7 with the game's own, so the end mark
  // lands in bar_[7] and bar_ needs room for 8.
  for (const gexRoom::MenuBarEntry* entry = shellBar; entry->menuId != -1 && n < 6; ++entry) {
    bar_[n++] = *entry;
    if (entry->menuId == MENU_OPTIONS_GAME && hasOwn)
      bar_[n++] = {own.menuId, own.titleView, own.titleWidth};
  }
  bar_[n] = {-1, 0, 0};
  // The caller receives a pointer to the member array, which the next call overwrites.
  if (entries) *entries = bar_;
  return true;
}

bool OrbelleRoom::OnMenuBarBuilt() {
  if (gexMenuItem* rerack = FindMenuItem(OB_COMMAND_RERACK, 0)) rerack->SetShortcutText("R");
  if (gexMenuItem* undo = FindMenuItem(OB_COMMAND_UNDO, 0)) undo->SetShortcutText("Ctrl+Z");
  return PuzzleRoom::OnMenuBarBuilt();
}

void OrbelleRoom::OnMenuCommand(int32_t command, int32_t menuId) {
  // Both the rules and the base class see each command, the rules first.
  if (gOrbelleGame) gOrbelleGame->OnCommand(command);
  PuzzleRoom::OnMenuCommand(command, menuId);
}

void OrbelleRoom::UpdateMenuItems() {
  DisableCommand(OB_COMMAND_GAME);
}

void OrbelleRoom::RefreshDisplay() {
  if (gOrbelleDisplay) gOrbelleDisplay->Refresh(false, false);
}

bool OrbelleRoom::IsGameOver() {
  // A game with no score yet counts as over, even if its board is still in play.
  return !gOrbelleState || gOrbelleState->Record().iScore == 0 || gOrbelleState->IsGameOver();
}

void OrbelleRoom::StartNewGame(bool confirmed) {
  PuzzleRoom::StartNewGame(confirmed);
  if (gOrbelleGame) gOrbelleGame->NewGame();
  // The skill may have changed, and with it the table whose best score the tag shows.
  UpdateHighScoreTag(true);
}

void OrbelleRoom::SaveState(uint8_t* buffer) {
  // No length comes with the buffer; the caller must provide space for a whole record.
  if (buffer && gOrbelleState) gOrbelleState->WriteRecord(buffer);
}

void OrbelleRoom::RestoreState(const uint8_t* buffer) {
  if (!gOrbelleState || !gOrbelleGame) return;
  // A refused record ends the restore here, before the rules or the display hear of it.
  if (!gOrbelleState->RestoreRecord(buffer, OB_STATE_RECORD_BYTES)) {
    // The game in progress stays as it was.
    ShellMessageBox(GetShellString("SID_SHELL_RESTORECHANGESIZE").c_str(),
                    GetShellString("SID_GENERIC_RESTORE").c_str(), kMbOk);
    return;
  }
  gOrbelleGame->OnRestored();
  if (gOrbelleDisplay) {
    gOrbelleDisplay->PlaceCharacter();
    // Full and reshuffled, unlike the refreshes after a settings change, because the whole game
    // may have been replaced.
    gOrbelleDisplay->Refresh(true, true);
  }
}

void OrbelleRoom::UpdateMusic() {
  if (MusicOn()) {
    // START is cued only in silence, so a call while music plays does not begin the song again.
    // STOP may be cued repeatedly without harm.
    if (shell && !shell->IsAnySongPlaying()) music_.Cue(OrbelleBGMusicScript::START);
  } else {
    music_.Cue(OrbelleBGMusicScript::STOP);
  }
  if (gOrbelleDisplay) gOrbelleDisplay->Refresh(false, false);
}

// The settings page.

void OrbelleRoom::CreateSettingsControls(gexTab* gamePage, gexTab* /*playersPage*/,
                                         SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || !gOrbelleState) return;
  // Kept for UpdateSettingsRollover, and dropped again in OnSettingsClosedForSeat.
  settings_ = dialog;
  const OrbelleSettings s = gOrbelleState->GetSettings();
  dialog->AddOptionRadioGroupFromIds(OPTION_SKILL, GetShellString("SID_GENERIC_SKILLLEVEL").c_str(),
                                     268, 70, 236, OB_NUM_SKILLS, kSkillNames, -1);
  dialog->SetOptionRadio(OPTION_SKILL, s.iSkill);
  dialog->AddOptionGroupBox(OPTION_GAME, GetShellString("SID_GENERIC_GAMEOPTIONS").c_str(), 6, 70,
                            252, 93);
  dialog->AddOptionCheckBox(OPTION_PLAYABLE, GetShellString("SID_ORBELLE_PLAYABLESQUARES").c_str(),
                            18, 93);
  if (s.bPlayableSquares) dialog->CheckOption(OPTION_PLAYABLE);
  gamePage->AddPageFeature(dialog->AddText(nullptr, OptionControlId(OPTION_RACK_LABEL, -1),
                                           GetShellString("SID_ORBELLE_RACKSIZE").c_str(), 31, 128,
                                           34, 18, 123, 2, TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE));
  char value[8];
  std::snprintf(value, sizeof value, "%d", s.iRackSize);
  gamePage->AddPageFeature(dialog->AddSpinBox(
      nullptr, OptionControlId(OPTION_RACK, -1), kSpinField, 150, 122, 2, kSpinDown, 44, 19,
      kSpinUp, 44, 1, value, 31, 66, 40, 36, 0, 0, OB_MIN_RACK_SIZE, OB_MAX_RACK_SIZE, 1,
      TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE));
  // The size is given twice, as text when the box is built and here as a number; ChosenRackSize
  // finds the box again by the same control id.
  if (gexSpinBox* spin = dialog->GetSpinBox(OptionControlId(OPTION_RACK, -1)))
    spin->SetValue(s.iRackSize);
  settingsHelp_ = dialog->AddOptionHelpBox(OPTION_HELP, 6, 190, 498, 5, nullptr);
}

int32_t OrbelleRoom::ChosenSkill(SettingsDialog* dialog) {
  const int32_t skill = dialog->GetOptionRadio(OPTION_SKILL);
  // A result outside the list, such as -1, becomes the default skill, so the value can be used as
  // an index.
  return skill >= 0 && skill < OB_NUM_SKILLS ? skill : OB_DEFAULT_SKILL;
}

int32_t OrbelleRoom::ChosenRackSize(SettingsDialog* dialog) {
  gexSpinBox* spin = dialog->GetSpinBox(OptionControlId(OPTION_RACK, -1));
  const int32_t size = spin ? spin->GetValue() : OB_DEFAULT_RACK_SIZE;
  // Keeps the size within the limits even if the box holds something else; a missing box gives the
  // default size.
  return std::max(OB_MIN_RACK_SIZE, std::min(size, OB_MAX_RACK_SIZE));
}

bool OrbelleRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || !gOrbelleState || !gOrbelleGame) return false;
  // While Getting Started is open, no change asks for a new game.
  if (gOrbelleGame->IsGettingStartedOpen()) return false;
  const OrbelleSettings s = gOrbelleState->GetSettings();
  // Showing playable squares is left out on purpose of this comparison: changing it alone lets the
  // game go on.
  return ChosenSkill(dialog) != s.iSkill || ChosenRackSize(dialog) != s.iRackSize;
}

void OrbelleRoom::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || !gOrbelleState) return;
  // Starts from the current settings, so that a field without a control on this page keeps its
  // value.
  OrbelleSettings s = gOrbelleState->GetSettings();
  s.iSkill = ChosenSkill(dialog);
  s.bPlayableSquares = dialog->IsOptionChecked(OPTION_PLAYABLE) ? 1 : 0;
  s.iRackSize = ChosenRackSize(dialog);
  gOrbelleState->SetSettings(s);
  // Has to come after SetSettings, or the player would be saved with the old choices.
  Save();
  if (gOrbelleDisplay) {
    gOrbelleDisplay->PlaceCharacter();
    gOrbelleDisplay->Refresh(false, false);
  }
}

void OrbelleRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!settings_ || !settingsHelp_ || !event) return;
  // The division gives the number of rows, 5 at present, and follows the table when rows are
  // added. A negative result leaves the font alone.
  if (settings_->UpdateOptionRollover(settingsHelp_, event, kRollover,
                                      int32_t(sizeof kRollover / sizeof kRollover[0]), true) >= 0)
    settingsHelp_->SetFont(35);
}

void OrbelleRoom::OnSettingsClosedForSeat(int32_t /*seat*/) {
  // Both belong to the closed dialog. With them null, UpdateSettingsRollover returns at once until
  // the page is built again.
  settings_ = nullptr;
  settingsHelp_ = nullptr;
}

void OrbelleRoom::OnGettingStartedPlay() {
  if (gOrbelleGame) gOrbelleGame->OnGettingStartedClosed();
}

void OrbelleRoom::OnPlayersChanged(bool /*flag*/, int32_t /*characterId*/) {
  if (gOrbelleDisplay) gOrbelleDisplay->PlaceCharacter();
}

void OrbelleRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  const char* const tips[] = {"SID_ORBELLE_TIP1", "SID_ORBELLE_TIP2", "SID_ORBELLE_TIP3"};
  for (int32_t i = 0; i < 3; ++i) dialog->AddBulletItem(GetShellString(tips[i]).c_str(), i, 0);
  PuzzleRoom::FillGettingStarted(dialog);
}

Character* OrbelleRoom::GetActiveCharacter() {
  // There is no active character while a script is busy.
  if (!gOrbelleState || IsScriptBusy() || !shell) return nullptr;
  return shell->GetCharacter(0);
}

// What the rules ask.

void OrbelleRoom::PlaySound(int32_t sound) {
  if (shell) shell->PlayWav(sound, nullptr, false, 5, 1, 1.0f, 0.5f);
}

void OrbelleRoom::StartStarFlare(int32_t row, int32_t column) {
  if (gOrbelleDisplay) gOrbelleDisplay->StartStarFlare(row, column);
}

void OrbelleRoom::StartExplosion(int32_t row, int32_t column) {
  if (gOrbelleDisplay) gOrbelleDisplay->StartExplosion(row, column);
}

void OrbelleRoom::FlashStarDetector(int32_t count) {
  if (gOrbelleDisplay) gOrbelleDisplay->FlashStarDetector(count);
}

void OrbelleRoom::Refresh(bool full, bool reshuffle) {
  if (gOrbelleDisplay) gOrbelleDisplay->Refresh(full, reshuffle);
}

bool OrbelleRoom::IsBusy() {
  // Without a display the room is not busy, and IsScoreShown likewise answers true, so nobody
  // waits for a view that does not exist.
  return gOrbelleDisplay && gOrbelleDisplay->IsBusy();
}

bool OrbelleRoom::IsScoreShown() {
  return !gOrbelleDisplay || gOrbelleDisplay->IsScoreShown();
}

void OrbelleRoom::ShowScoreAtOnce() {
  if (gOrbelleDisplay) gOrbelleDisplay->UpdateScore(false);
}

void OrbelleRoom::GlideFromRack(int32_t slot, int32_t row, int32_t column) {
  if (!gOrbelleDisplay) return;
  int32_t x = 0, y = 0;
  OrbelleDisplay::GetRackSlotPosition(slot, &x, &y);
  // The board square's own view makes the trip: it is first put over the rack slot and then glides
  // to its square, so the tile seems to leave the rack. In the other order the glide would start
  // from the wrong place. The rack's view is then snapped for its slot.
  gOrbelleDisplay->MoveBoardViewTo(row, column, x, y);
  gOrbelleDisplay->GlideBoardViewHome(row, column);
  gOrbelleDisplay->SnapRackTile(slot);
}

void OrbelleRoom::SnapRackTile(int32_t slot) {
  if (gOrbelleDisplay) gOrbelleDisplay->SnapRackTile(slot);
}

int32_t OrbelleRoom::GetButtonPicture() {
  gexButton* button = gOrbelleDisplay ? gOrbelleDisplay->GetButton() : nullptr;
  return button ? button->GetView() : OB_BUTTON_START;
}

void OrbelleRoom::SetButtonPicture(int32_t picture) {
  if (gexButton* button = gOrbelleDisplay ? gOrbelleDisplay->GetButton() : nullptr)
    button->SetView(picture);
}

void OrbelleRoom::EnableButton(bool enable) {
  if (gexButton* button = gOrbelleDisplay ? gOrbelleDisplay->GetButton() : nullptr)
    button->SetEnabled(enable);
}

void OrbelleRoom::RequestRecheck() {
  // The check runs on a later turn of the script and not inside the caller, which can finish its
  // own work first.
  if (script) script->SetNextStateAndWait(1, 1);
}

bool OrbelleRoom::ShowGettingStarted() {
  return ShowGettingStarted(false, true);
}

void OrbelleRoom::ShowLevelOver() {
  if (!gOrbelleState) return;
  // A constellation of one star, or none, gets the Polaris message.
  const bool oneStar = gOrbelleState->GetNumStarsInConstellation(-1) < 2;
  const int32_t nameNumber = gOrbelleState->GetConstellationNameNumber();
  // A negative number means there is no name; the message is then formatted with empty text.
  const std::string name =
      nameNumber < 0 ? "" : GetShellStringNumbered("SID_ORBELLE_CONSTELLATION_NAME", nameNumber);
  const std::string text = FormatWithText(
      GetShellString(oneStar ? "SID_ORBELLE_LEVELOVER_POLARIS" : "SID_ORBELLE_LEVELOVER"), name);
  ShellMessageBox(text.c_str(), GetShellString("SID_ORBELLE_ORBELLE").c_str(), kMbOk);
}

void OrbelleRoom::ShowGameOver() {
  ShellMessageBox(GetShellString("SID_GENERIC_GAMEOVER").c_str(),
                  GetShellString("SID_ORBELLE_ORBELLE").c_str(), kMbOk);
}

void OrbelleRoom::ShowCannotUndo() {
  ShellMessageBox(GetShellString("SID_ORBELLE_CANNOTUNDO").c_str(),
                  GetShellString("SID_ORBELLE_ORBELLE").c_str(), kMbOk);
}

void OrbelleRoom::StartHighScoreAttract() {
  SetHighScoreAttractMode(true, 0);
}

// The player's block.

uint8_t* OrbelleRoom::GetBlock() {
  // Null without a signed-in player or when the current room's block has another size, so callers
  // must test the result.
  Player* player = SignedIn();
  if (!player || !shell) return nullptr;
  const int32_t game = shell->GetCurrentRoomNum();
  // Only a block of Orbelle's size can be Orbelle's.
  if (shell->GetSizeOfGameSpecificSettings(game) != int32_t(OB_SETTINGS_BYTES)) return nullptr;
  return player->GetGameData(game);
}

void OrbelleRoom::Save() {
  if (shell && SignedIn()) shell->SavePlayer(SignedIn());
}

void OrbelleRoom::EnterHighScore() {
  if (shell) shell->UpdateHighScores();
}
