/*
 * Hosts the game as a room of the shell: it builds and destroys the state, the game controller and
 * the display, and connects them to menus, settings, saved games and music. Time comes from a
 * script with a single working state, which calls the controller's Step, and Step arms the script
 * again. Music runs on a second script that the room drives itself, so it keeps its own time
 * beside the game's ticks. Events go to the paddle input first and then to the ordinary room
 * handling. Pausing, restoring and restarting share the same loop-sound helpers, which work out
 * from the obstacles on the field what should be heard.
 */
#include "games/zanbolt/zanboltroom.h"

#include <cstring>
#include <string>

#include "games/zanbolt/zanboltdisplay.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "shell/gettingstarted.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kRoomPicture = 3601161;

// The second number of a row is the choice within its group, in the same order as the labels in
// CreateSettingsControls. UpdateSettingsRollover uses the row's index to find the help text, so
// rows can move but their pairs must stay right.
constexpr SettingsRolloverRow kRolloverRows[] = {
    {ZANBOLT_OPTION_CONTROLLER, 0, 'R', "SID_ZANBOLT_ROLLOVER_MOUSE_SMOOTH"},
    {ZANBOLT_OPTION_CONTROLLER, 1, 'R', "SID_ZANBOLT_ROLLOVER_MOUSE_QUICK"},
    {ZANBOLT_OPTION_CONTROLLER, 2, 'R', "SID_ZANBOLT_ROLLOVER_KEYBOARD"},
    {ZANBOLT_OPTION_SENSITIVITY, 0, 'R', "SID_ZANBOLT_ROLLOVER_NORMAL"},
    {ZANBOLT_OPTION_SENSITIVITY, 1, 'R', "SID_ZANBOLT_ROLLOVER_HIGH"},
    {ZANBOLT_OPTION_SENSITIVITY, 2, 'R', "SID_ZANBOLT_ROLLOVER_VERYHIGH"},
    {ZANBOLT_OPTION_SKILL, 0, 'R', "SID_ZANBOLT_ROLLOVER_BEGINNER"},
    {ZANBOLT_OPTION_SKILL, 1, 'R', "SID_ZANBOLT_ROLLOVER_INTERMEDIATE"},
    {ZANBOLT_OPTION_SKILL, 2, 'R', "SID_ZANBOLT_ROLLOVER_EXPERT"},
};
constexpr int32_t kRolloverCount = int32_t(sizeof kRolloverRows / sizeof kRolloverRows[0]);

// The looping obstacle sounds: the drifters' hum and the two space effects.
constexpr int32_t kLoopSounds[] = {ZANBOLT_SOUND_HUM, ZANBOLT_SOUND_SPACE_EIGHT,
                                   ZANBOLT_SOUND_SPACE_SEVEN};

}  // namespace

namespace {

// These ranges are repeated in the common list of GetPreloadList; a change here needs the same
// change there.
constexpr int32_t kMelodyFirst = 3601050;  // to 3601059
constexpr int32_t kChordFirst = 3601060;   // to 3601070
constexpr int32_t kStingFirst = 3601080;   // to 3601094
// RandomInt(15) gives 0 to 14, which reaches from 3601080 to 3601094.
constexpr int32_t kStings = 15;
constexpr int32_t kMusicPriority = 11;
constexpr int32_t kStingPriority = 5;
constexpr int32_t kBarTicks = 240;
// The timer waits a little longer than a bar, so that the end of the bar's own segment, not the
// timer, moves the music on while it plays.
constexpr int32_t kBarGraceTicks = 10;
// The music sits below the effects, which the sound tool makes at the same peak level.
constexpr float kMusicVolume = 0.45f;

// The cue is the script told when the sound ends. Stop can end only sounds whose resource was
// kept, so one played with a null last argument is out of its reach.
int32_t PlayMusic(int32_t sound, gexScript* cue, int32_t priority, Resource** kept) {
  if (!shell) return 0;
  return shell->PlayWav(sound, cue, false, priority, 1, kMusicVolume, 0.5f, kept);
}

void PlaySting() {
  PlayMusic(kStingFirst + RandomInt(kStings), nullptr, kStingPriority, nullptr);
}

bool MusicWanted() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  // With nobody signed in there is no music, unlike animations, which are then on.
  return player && IsMusicOn(*player->GetGameSettings());
}

}  // namespace

ZanboltMusicScript::~ZanboltMusicScript() {
  // A bar plays with this script as its cue, so it must be stopped before the script is gone.
  Stop();
}

void ZanboltMusicScript::Stop() {
  for (Resource** layer : {&melody_, &chord_}) {
    if (*layer && GEXshell) GEXshell->StopSoundResource(*layer, false);
    *layer = nullptr;
  }
}

// State 1 plays the opening, state 2 plays a bar and leads back to itself, state 3 stops the
// music, and 0 is rest.
void ZanboltMusicScript::ChangeState() {
  switch (state) {
    case 1:
      PlayMusic(kMelodyFirst, this, kMusicPriority, &melody_);
      PlayMusic(kChordFirst, nullptr, kMusicPriority, nullptr);
      // No time limit is set here, unlike in state 2; the opening melody carries the cue.
      SetNextState(2);
      break;
    case 2: {
      // Ten of the thirteen equally likely values are melody bars. Bar 1 plays 3601050 and bar 10
      // plays 3601059; -2, -1 and 0 give the sting and chord.
      const int32_t bar = RandomInt(13) - 2;  // -2..10: a melody bar, or a sting over a chord
      if (bar > 0) {
        PlayMusic(kMelodyFirst - 1 + bar, this, kMusicPriority, &melody_);
        // Zero leaves the melody without a chord, one time in twelve; 1 to 11 play 3601060 to
        // 3601070.
        const int32_t chord = RandomInt(12);
        if (chord > 0) PlayMusic(kChordFirst - 1 + chord, nullptr, kMusicPriority, &chord_);
      } else {
        PlaySting();
        // With no melody in this bar, the chord carries the cue instead, so that its end still
        // moves the music on.
        PlayMusic(kChordFirst + RandomInt(11), this, kMusicPriority, &chord_);
      }
      // After first reaching zero, this countdown adds a sting every second bar and the next one
      // every fourth. Both can fall in the same bar, on top of the sting that replaces a melody.
      if (--stingCountdownA_ == 0) {
        PlaySting();
        stingCountdownA_ = 2;
      }
      if (--stingCountdownB_ == 0) {
        PlaySting();
        stingCountdownB_ = 4;
      }
      SetNextStateAndWait(2, kBarTicks + kBarGraceTicks);
      break;
    }
    case 3:
      Stop();
      // Resting in state 0 is what lets UpdateMusic see that the music is off and start it again.
      SetNextStateAndWait(0, 0);
      break;
    default:
      break;
  }
}

// Step arms state 1 again through RearmScript, so this state and Step call each other in turn, one
// tick at a time.
void ZanboltRoomScript::ChangeState() {
  if (state == 1) {
    if (zanboltGame) zanboltGame->Step();
  } else {
    VASSERT(false);
  }
}

ZanboltRoom::ZanboltRoom() {
  // Set before the game objects exist, because the host and the controller find the room through
  // this pointer.
  zanboltRoom = this;
  zanboltState = nullptr;
  zanboltGame = nullptr;
  zanboltDisplay = nullptr;
  picture = kRoomPicture;
}

ZanboltRoom::~ZanboltRoom() {
  // The script goes first, so that no tick can reach objects that are being deleted.
  if (script) script->SetScript(nullptr);
  StopLoopSounds();
  // The state was given host_, a member of this room, so it is deleted here while that member
  // still exists.
  delete zanboltState;
  zanboltState = nullptr;
  delete zanboltGame;
  zanboltGame = nullptr;
  delete zanboltDisplay;
  zanboltDisplay = nullptr;
  if (zanboltRoom == this) zanboltRoom = nullptr;
}

// The order follows what each step uses: the state exists before the controller and display that
// work on it, and the display is built before StartNewGame draws the first frame.
void ZanboltRoom::Init() {
  PuzzleRoom::Init();
  zanboltState = new ZanboltState(host_);
  zanboltState->Init();
  zanboltGame = new ZanboltGame();
  PreloadResources(ZANBOLT_PRELOAD_COMMON);
  zanboltDisplay = new ZanboltDisplay();
  zanboltDisplay->Build();
  UpdateMusic();
  SetScript(new ZanboltRoomScript());
  // The new script is held back here; the step inside StartNewGame arms the first tick.
  if (script) script->CancelWait();
  UpdateMenuItems();
  ShowGettingStarted(false, true);
  zanboltGame->StartNewGame();
  UpdateMusic();
}

// Groups 0 to 3 are the sectors, and any unknown group gives an empty list. Both ends of a range
// are included, so 3601254 to 3601255 means two sounds. The last field marks music, which is
// skipped when the player has it off.
std::vector<ZanboltRoom::PreloadRange> ZanboltRoom::GetPreloadList(int32_t group) {
  constexpr uint32_t W = RESOURCE_TYPE_WAV, T = RESOURCE_TYPE_TEX;
  switch (group) {
    case 0:
      return {{W, 3601261, 3601264, false}, {W, 3601007, 3601007, false},
              {T, 3601701, 3601702, false}, {T, 3601711, 3601712, false},
              {T, 3601382, 3601382, false}, {T, 3601307, 3601318, false},
              {T, 3601327, 3601338, false}, {T, 3601347, 3601358, false}};
    case 1:
      return {{W, 3601265, 3601265, false},
              {T, 3601751, 3601753, false},
              {T, 3601761, 3601763, false},
              {T, 3601407, 3601418, false}};
    case 2:
      return {{W, 3601254, 3601255, false}, {W, 3601257, 3601260, false},
              {T, 3601801, 3601806, false}, {T, 3601811, 3601814, false},
              {T, 3601508, 3601509, false}, {T, 3601511, 3601512, false},
              {T, 3601514, 3601516, false}, {T, 3601519, 3601519, false}};
    case 3:
      return {
          {W, 3601251, 3601253, false}, {T, 3601851, 3601851, false}, {T, 3601861, 3601861, false}};
    case ZANBOLT_PRELOAD_COMMON:
      return {
          {W, 3601001, 3601006, false}, {W, 3601008, 3601009, false}, {W, 3601011, 3601014, false},
          {W, 3601021, 3601024, false}, {W, 3601031, 3601033, false}, {W, 3601041, 3601043, false},
          {W, 3601266, 3601268, false}, {W, 3601050, 3601070, true},  {W, 3601080, 3601094, true},
          {T, 3601201, 3601201, false}, {T, 3601203, 3601206, false}, {T, 3601231, 3601240, false},
          {T, 3601251, 3601253, false}, {T, 3601255, 3601263, false}, {T, 3601281, 3601296, false},
          {T, 3601299, 3601299, false}};
    default:
      return {};
  }
}

void ZanboltRoom::PreloadResources(int32_t group) {
  const bool sector = group >= 0 && group < ZANBOLT_SECTORS;
  if (!VASSERT(sector || group == ZANBOLT_PRELOAD_COMMON)) return;
  // The flags have one slot for each sector and a last one for the common group.
  bool& done = preloaded_[sector ? group : ZANBOLT_SECTORS];
  if (done) return;
  ResourceManager* resources = pApp ? pApp->poResourceManager : nullptr;
  // Returning before the flag is set lets a later call try again once there is a resource manager.
  if (!resources) return;
  const bool soundOn = !GEXshell || GEXshell->IsSoundOn(), musicOn = MusicWanted();
  // A sector loads the common group first and then its own. When the common group itself is asked
  // for, the break below ends the loop after one pass, so it is not loaded twice.
  for (const int32_t list : {ZANBOLT_PRELOAD_COMMON, group}) {
    for (const PreloadRange& range : GetPreloadList(list)) {
      if (range.type == RESOURCE_TYPE_WAV && (!soundOn || (range.music && !musicOn))) continue;
      for (int32_t number = range.first; number <= range.last; ++number)
        resources->Preload(range.type, number);
    }
    if (list == group) break;
  }
  // Only the latest sector counts as loaded. After sector 2 and then sector 3, asking for 2 again
  // preloads it anew, while asking twice in a row for 3 does the work once.
  if (sector)
    for (int32_t other = 0; other < ZANBOLT_SECTORS; ++other) preloaded_[other] = false;
  done = true;
}

void ZanboltRoom::Doit() {
  // The music script is a member, not the room's own script, so the room has to run it by hand.
  music_.Doit();
  Room::Doit();
}

void ZanboltRoom::UpdateMusic() {
  if (shell) shell->StopAllSongs();
  const bool wanted = MusicWanted();
  // Testing the state makes repeated calls harmless: running music is not started over, and
  // resting music is not stopped again. Turning it off goes through state 3, which ends the
  // sounds.
  if (wanted && music_.GetState() <= 0)
    music_.SetNextStateAndWait(1, 0);
  else if (!wanted && music_.GetState() > 0)
    music_.SetNextStateAndWait(3, 0);
}

// While a dialog is modal the paddle gets no events, so a click or a P typed there neither fires
// nor pauses. The room handles the event in either case and can tell from its claimed mark that
// the paddle used it.
void ZanboltRoom::HandleEvent(gexEvent* event) {
  // The paddle sees the events first, as the game's input.
  if (event && zanboltGame && !(GEXshell && GEXshell->GetModalPlane()))
    zanboltGame->Paddle().HandleEvent(event);
  Room::HandleEvent(event);
}

void ZanboltRoom::OnButton(int32_t id) {
  // The test relies on the ids being consecutive: the sector buttons start at 3601001, and new
  // game and continue close the range at 3601005 and 3601006.
  if (zanboltDisplay && id >= ZANBOLT_BUTTON_SECTOR && id <= ZANBOLT_BUTTON_CONTINUE) {
    zanboltDisplay->OnButton(id);
    return;
  }
  Room::OnButton(id);
}

bool ZanboltRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  return GetMenuBarWithGameMenu(ZANBOLT_MENU, x, y, entries);
}

void ZanboltRoom::OnMenuCommand(int32_t command, int32_t menu) {
  if (command == ZANBOLT_COMMAND_PAUSE) {
    TogglePause();
    return;
  }
  Room::OnMenuCommand(command, menu);
}

void ZanboltRoom::UpdateMenuItems() {
  DisableCommand(ZANBOLT_GAME_NUMBER);
}

bool ZanboltRoom::GetMenuItemDefinition(int32_t itemId, MenuItemDefinition* def) {
  if (!Room::GetMenuItemDefinition(itemId, def)) return false;
  // Menus built after a pause or resume get the current wording here. The text pointer refers to a
  // string literal, so it stays valid after this call.
  if (itemId == ZANBOLT_COMMAND_PAUSE) def->key = pauseText_;
  return true;
}

void ZanboltRoom::SetPauseCommand(bool enabled, bool resume) {
  pauseText_ = resume ? "SID_FLINDO_RESUME" : "SID_FLINDO_PAUSE";
  // Menus already built change their item; the others take the text when they are built.
  for (int32_t n = 0; gexMenuItem* item = FindMenuItem(ZANBOLT_COMMAND_PAUSE, n); ++n)
    item->SetLabelText(GetShellString(pauseText_).c_str());
  EnableCommand(ZANBOLT_COMMAND_PAUSE, enabled);
}

void ZanboltRoom::RefreshDisplay() {
  if (zanboltDisplay) zanboltDisplay->Refresh();
}

bool ZanboltRoom::IsGameOver() {
  // A room without a state counts as over, so nothing asks the player to confirm losing a game.
  return !zanboltState || zanboltState->CanChangeSkill();
}

void ZanboltRoom::StartNewGame(bool confirmed) {
  // A finished game holds nothing to lose, so only a game in progress asks first.
  if (!confirmed && !IsGameOver() &&
      ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMRESTART").c_str(),
                      GetShellString("SID_ZANBOLT_ZANBOLT").c_str(), kMbYesNo) != kIdYes)
    return;
  PuzzleRoom::StartNewGame(confirmed);
  // The hum and the views belong to the old game's obstacles and balls, so they go before the new
  // game is set up.
  StopLoopSounds();
  if (zanboltDisplay) zanboltDisplay->ClearDynamicViews();
  if (zanboltGame) zanboltGame->StartNewGame();
}

int32_t ZanboltRoom::GetSaveStateSize() {
  return int32_t(ZANBOLT_RECORD_BYTES);
}

// The buffer must hold the number of bytes GetSaveStateSize reports; the copy does not check its
// length.
void ZanboltRoom::SaveState(uint8_t* buffer) {
  if (!buffer || !zanboltState) return;
  const std::vector<uint8_t> record = zanboltState->SaveState();
  std::memcpy(buffer, record.data(), record.size());
}

void ZanboltRoom::RestoreState(const uint8_t* buffer) {
  if (!zanboltState || !buffer) return;
  StopLoopSounds();
  if (zanboltDisplay) zanboltDisplay->ClearDynamicViews();
  // A damaged or hostile record leaves the game as it was.
  if (!zanboltState->RestoreState(buffer, ZANBOLT_RECORD_BYTES)) return;
  // Sounds queued by the replaced game must not play over the restored one.
  if (zanboltGame) zanboltGame->Sounds().Clear();
  // A loop is started for the obstacles now in the state, so this must follow the restore.
  ResumeLoopSounds();
  if (zanboltDisplay) zanboltDisplay->PlaceFace();
  RearmScript(0);
}

// The result tells whether this phase can be paused or resumed. HandleEvent claims the key only on
// true, so elsewhere Escape stays free for the room.
bool ZanboltRoom::TogglePause() {
  if (!zanboltGame || !zanboltState) return false;
  ZanboltState& state = *zanboltState;
  const int32_t phase = state.gameState.worldState.phase;
  switch (phase) {
    case ZANBOLT_PHASE_PAUSED_INTRO:
      state.EnterLevelIntro(-1);
      return true;
    case ZANBOLT_PHASE_PAUSED_PLAY:
      state.EnterPlay(-1);
      ResumeLoopSounds();
      return true;
    case ZANBOLT_PHASE_PAUSED_WIND_DOWN:
      state.EnterWindDown(-1);
      return true;
    case ZANBOLT_PHASE_LEVEL_INTRO:
      // Loops are stopped before the phase changes, since they would otherwise go on sounding
      // through the pause.
      StopLoopSounds();
      state.PauseIntro();
      return true;
    case ZANBOLT_PHASE_PLAY:
      StopLoopSounds();
      state.PausePlay();
      return true;
    case ZANBOLT_PHASE_WIND_DOWN:
      StopLoopSounds();
      state.PauseWindDown();
      return true;
    default:
      return false;
  }
}

void ZanboltRoom::StopLoopSounds() {
  for (int32_t sound : kLoopSounds) host_.StopLoopSound(sound);
}

// What to play is read from the field instead of being remembered at the pause. Three obstacles of
// kind 8 start their loop once, and none leaves it silent.
void ZanboltRoom::ResumeLoopSounds() {
  if (!zanboltState) return;
  if (zanboltState->CountObstacles(1) > 0) host_.StartLoopSound(ZANBOLT_SOUND_HUM);
  if (zanboltState->CountObstaclesOfKind(8) > 0) host_.StartLoopSound(ZANBOLT_SOUND_SPACE_EIGHT);
  if (zanboltState->CountObstaclesOfKind(7) > 0) host_.StartLoopSound(ZANBOLT_SOUND_SPACE_SEVEN);
}

void ZanboltRoom::RearmScript(int32_t ticks) {
  if (script) script->SetNextStateAndWait(1, ticks);
}

void ZanboltRoom::CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                         SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  // Kept for the rollover help while the dialog is open; CloseSettingsDialog clears it.
  settings_ = dialog;
  const ZanboltOptions options = ReadZanboltPlayerData(GetSignedInZanboltBlock()).options;
  // The position in each list is the stored value: the third controller label is choice 2, which
  // the paddle input takes as the keyboard.
  static const char* const kControllers[] = {"SID_ZANBOLT_MOUSE_SMOOTH", "SID_ZANBOLT_MOUSE_QUICK",
                                             "SID_ZANBOLT_KEYBOARD"};
  static const char* const kSensitivities[] = {"SID_ZANBOLT_NORMAL", "SID_ZANBOLT_HIGH",
                                               "SID_ZANBOLT_VERYHIGH"};
  static const char* const kSkills[] = {"SID_GENERIC_SKILLBEGINNER",
                                        "SID_GENERIC_SKILLINTERMEDIATE", "SID_GENERIC_SKILLEXPERT"};
  dialog->AddOptionRadioGroupFromIds(ZANBOLT_OPTION_CONTROLLER,
                                     GetShellString("SID_ZANBOLT_CONTROLLER").c_str(), 12, 78, 243,
                                     3, kControllers, -1);
  dialog->AddOptionRadioGroupFromIds(ZANBOLT_OPTION_SENSITIVITY,
                                     GetShellString("SID_ZANBOLT_SENSITIVITY").c_str(), 12, 181,
                                     243, 3, kSensitivities, -1);
  dialog->AddOptionRadioGroupFromIds(ZANBOLT_OPTION_SKILL,
                                     GetShellString("SID_ZANBOLT_SKILL_LEVEL").c_str(), 267, 78,
                                     243, 3, kSkills, -1);
  settingsHelp_ = dialog->AddOptionHelpBox(ZANBOLT_OPTION_HELP, 12, 294, 497, 3, nullptr);
  dialog->SetOptionRadio(ZANBOLT_OPTION_CONTROLLER, options.controller);
  dialog->SetOptionRadio(ZANBOLT_OPTION_SENSITIVITY, options.sensitivity);
  dialog->SetOptionRadio(ZANBOLT_OPTION_SKILL, options.skill);
}

void ZanboltRoom::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  uint8_t* block = GetSignedInZanboltBlock();
  if (!dialog || !block) return;
  // The whole block is read first so that the statistics are written back unchanged beside the new
  // options.
  ZanboltPlayerData data = ReadZanboltPlayerData(block);
  ZanboltOptions chosen;
  chosen.controller = dialog->GetOptionRadio(ZANBOLT_OPTION_CONTROLLER);
  chosen.sensitivity = dialog->GetOptionRadio(ZANBOLT_OPTION_SENSITIVITY);
  chosen.skill = dialog->GetOptionRadio(ZANBOLT_OPTION_SKILL);
  // An option outside its choices would make the next read refuse the whole block, and the
  // statistics with it.
  chosen = ClampZanboltOptions(chosen);
  // Both comparisons must come before data.options is overwritten below.
  const bool skillChanged = chosen.skill != data.options.skill;
  const bool controllerChanged = chosen.controller != data.options.controller;
  data.options = chosen;
  // Written before the running game is told, because the host's GetOptions takes the options from
  // this block.
  WriteZanboltPlayerData(data, block);
  if (shell && shell->GetSignedInPlayer()) shell->SavePlayer(shell->GetSignedInPlayer());
  if (zanboltState) {
    ZanboltGameState& game = zanboltState->gameState;
    // A new skill takes effect at once only before the game has scored.
    if (skillChanged && zanboltState->CanChangeSkill() && game.score == 0)
      zanboltState->ReadSkill();
    game.controller = chosen.controller;
    game.sensitivity = chosen.sensitivity;
    // Mode -1 means the paddle is not under control at the moment. The choice is still kept in
    // game.controller, but the paddle is not handed over here.
    if (controllerChanged && zanboltGame && zanboltGame->Paddle().GetControlMode() != -1)
      zanboltGame->Paddle().SetController(chosen.controller);
  }
  RefreshDisplay();
  if (zanboltDisplay) zanboltDisplay->PlaceFace();
}

// Compares the dialog with the stored skill, so it has to be asked before ApplySettings writes the
// new one. Controller and sensitivity never call for a new game.
bool ZanboltRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || IsGameOver()) return false;
  return dialog->GetOptionRadio(ZANBOLT_OPTION_SKILL) !=
         ReadZanboltPlayerData(GetSignedInZanboltBlock()).options.skill;
}

void ZanboltRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!settings_ || !settingsHelp_) return;
  const int32_t row =
      settings_->UpdateOptionRollover(settingsHelp_, event, kRolloverRows, kRolloverCount, true);
  // A negative row means there is no new help to show, and the box keeps its text.
  if (row < 0) return;
  std::string text = GetShellString(kRolloverRows[row].help);
  // The restart notice appears under the same condition that SettingsNeedNewGame uses, a game in
  // progress. The font is set on both paths because the box would otherwise keep the one from the
  // previous row.
  if (kRolloverRows[row].option == ZANBOLT_OPTION_SKILL && !IsGameOver()) {
    text += " " + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
    settingsHelp_->SetFont(65);
  } else {
    settingsHelp_->SetFont(35);
  }
  settingsHelp_->SetText(text.c_str());
}

void ZanboltRoom::CloseSettingsDialog(int32_t result) {
  // The dialog is closing, so both pointers are dropped here; UpdateSettingsRollover returns at
  // once when either is null.
  settings_ = nullptr;
  settingsHelp_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}

void ZanboltRoom::OnPlayersChanged(bool newGame, int32_t /*characterId*/) {
  // Passing true skips the question about losing the game in progress. The face is placed again
  // even without a new game, since the player may have changed.
  if (newGame) StartNewGame(true);
  if (zanboltDisplay) zanboltDisplay->PlaceFace();
}

void ZanboltRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  dialog->AddBulletItem(GetShellString("SID_ZANBOLT_GETTINGSTARTED1").c_str(), 0, 5);
  dialog->AddBulletItem(GetShellString("SID_ZANBOLT_GETTINGSTARTED2").c_str(), 1, 5);
  dialog->AddBulletItem(GetShellString("SID_ZANBOLT_GETTINGSTARTED3").c_str(), 2, 4);
  PuzzleRoom::FillGettingStarted(dialog);
}
