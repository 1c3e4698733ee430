/*
 * Connects the shell's room callbacks to the Rays game, held in the globals raysState, raysGame
 * and raysDisplay. Init builds them in that order and the destructor deletes them in reverse.
 * Input arrives through HandleEvent, OnButton and OnMenuCommand and ends as a call on raysGame,
 * while RaysRoomScript drives the stages through Advance. Doit runs beside this for the score
 * dialog and the blinking frame. The settings methods move options between the dialog's controls
 * and the signed-in player's data block, and IsGameOver decides whether a restart has to be
 * confirmed.
 */
#include "games/rays/raysroom.h"

#include <cctype>
#include <string>

#include "games/rays/raysdisplay.h"
#include "gexlib/gexbutton.h"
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

// Counted in calls of Doit, not in clock time: 60 calls make one blink.
constexpr int32_t kOneSecond = 60;
// These ids also stand in raysroominterface.cpp, whose tables define the menu items, so a change
// has to be made in both places.
constexpr int32_t kCommandOnePlayer = 3607002;
constexpr int32_t kCommandTwoPlayers = 3607003;
constexpr int32_t kRaysMenu = 3607004;

// Indexed by seat: the first place is for seat 0, the second for seat 1.
constexpr RaysPoint kPanelPlace[RAYS_MAX_PLAYERS] = {{21, 8}, {679, 8}};

// The help of the game page's controls, in the order they are tested.
constexpr SettingsRolloverRow kRolloverRows[] = {
    {RAYS_OPTION_DIFFICULTY, 0, 'R', "SID_RAYS_ROLLOVER1"},
    {RAYS_OPTION_DIFFICULTY, 1, 'R', "SID_RAYS_ROLLOVER2"},
    {RAYS_OPTION_NODES, 0, 'R', "SID_RAYS_ROLLOVER3"},
    {RAYS_OPTION_NODES, 1, 'R', "SID_RAYS_ROLLOVER4"},
    {RAYS_OPTION_GUESS_TYPE, 0, 'R', "SID_RAYS_ROLLOVER5"},
    {RAYS_OPTION_GUESS_TYPE, 1, 'R', "SID_RAYS_ROLLOVER6"},
    {RAYS_OPTION_RAY_LIMIT, 0, 'C', "SID_RAYS_ROLLOVER7"},
};
constexpr int32_t kRolloverCount = int32_t(sizeof kRolloverRows / sizeof kRolloverRows[0]);

}  // namespace

void RaysRoomScript::ChangeState() {
  switch (state) {
    case 0:
      if (raysDisplay) raysDisplay->Refresh();
      // The wait of 10 leaves the freshly drawn board on screen before the first stage runs.
      SetNextStateAndWait(1, 10);
      break;
    case 1:
      // No next state is set here, so the script rests in state 1 until something sets a state
      // again.
      if (raysGame) raysGame->Advance();
      break;
    default:
      VASSERT(false);
      break;
  }
}

RaysRoom::RaysRoom() {
  // The room registers itself at once, while the three game objects stay null until Init, which
  // builds just those it finds missing.
  raysRoom = this;
  raysGame = nullptr;
  raysDisplay = nullptr;
  raysState = nullptr;
}

RaysRoom::~RaysRoom() {
  // The sequences end before the objects they show go.
  if (script) script->SetScript(nullptr);
  // Reverse order of creation: the display goes before the game, and the game before the state.
  delete raysDisplay;
  raysDisplay = nullptr;
  delete raysGame;
  raysGame = nullptr;
  delete raysState;
  raysState = nullptr;
  // Another room may have put itself into the global since, and its pointer must not be wiped.
  if (raysRoom == this) raysRoom = nullptr;
}

void RaysRoom::Init() {
  PuzzleRoom::Init();
  // The script is installed before the objects exist, which works because its states test
  // raysDisplay and raysGame for null.
  SetScript(new RaysRoomScript());
  if (shell) shell->SetWindowTitle(GetShellString("SID_RAYS_RAYS").c_str());
  UpdateMenuItems();
  // The state comes first, since the game and the display are built around the rules it holds.
  if (!raysState) {
    raysState = new RaysState(host_);
    raysState->InitState();
  }
  if (!raysGame) raysGame = new RaysGame();
  if (!raysDisplay) {
    raysDisplay = new RaysDisplay();
    raysDisplay->Build();
  }
  // As every game room does: the dialog greets the player as the room opens, unless switched off.
  ShowGettingStarted(false, true);
}

// Room sees the event first. What it claimed, and whatever arrives while a modal plane is open,
// never reaches the game's own keys and clicks.
void RaysRoom::HandleEvent(gexEvent* event) {
  Room::HandleEvent(event);
  if (!event || event->claimed || !raysGame || !raysState) return;
  if (GEXshell && GEXshell->GetModalPlane()) return;
  // A click on a board while a ray is shown ends the show; a spot's click waits for its end.
  if (event->type == GEX_EVENT_PRESS && (event->flags & GEX_FLAG_LEFT) &&
      raysGame->IsRayRunning() && IsOnABoard(event->x, event->y)) {
    raysGame->FinishRay();
    event->claimed = 1;
    return;
  }
  if (event->type != GEX_EVENT_KEY) return;
  // 27 is Escape. It ends a running ray just as a click on a board does; with no ray running it
  // falls through and does nothing here.
  if (event->key == 27 && raysGame->IsRayRunning()) {
    raysGame->FinishRay();
    event->claimed = 1;
    return;
  }
  // Folding the case makes G and g the same. G counts only in the guessing stage, while S is
  // passed to the game in whatever stage it is.
  const int key = std::tolower(event->key);
  if (key == 'g') {
    if (raysState->GetGameStage() == RAYS_GS_GUESS) raysGame->Guess();
  } else if (key == 's') {
    raysGame->ShowSolution();
  }
}

// Tests the boards of the players in the game, so a second board counts only in a two-player game.
// The far edges are excluded: with an origin x of 100, 100 to 495 lie on the board and 496 does
// not.
bool RaysRoom::IsOnABoard(int32_t x, int32_t y) const {
  if (!raysDisplay || !raysState) return false;
  // The board's picture: the grid and its ring of spots.
  constexpr int32_t kBoardSide = 396;
  for (int32_t p = 0; p < raysState->GetNumPlayersInGame(); ++p) {
    const RaysPoint origin = raysDisplay->GetBoard(p)->GetBoardOrigin();
    if (x >= origin.x && x < origin.x + kBoardSide && y >= origin.y && y < origin.y + kBoardSide)
      return true;
  }
  return false;
}

void RaysRoom::Doit() {
  Room::Doit();
  if (raysDisplay) raysDisplay->CheckScoreDialog();
  // The count goes up before the other tests, so it keeps growing while they hold the blink back.
  // The first call after they clear blinks at once, unless ResetSecondCounter was called
  // meanwhile.
  if (++ticks_ < kOneSecond || IsGameOver() || !raysState || !raysDisplay) return;
  ticks_ = 0;
  BlinkFaceFrames();
}

// The frame of the player on turn blinks in a two-player game; after the game both rest.
void RaysRoom::BlinkFaceFrames() {
  RaysState& state = *raysState;
  const int32_t players = state.GetNumPlayersInGame();
  // This compares stage numbers, so it depends on the order in which the stages are declared.
  if (state.GetGameStage() > RAYS_GS_CELEBRATE) {
    for (int32_t p = 0; p < RAYS_MAX_PLAYERS; ++p)
      raysDisplay->GetPlayer(p)->GetFaceFrame()->SetCel(1);
    return;
  }
  // A negative current player means nobody is on turn; seat 0 stands in, to keep the index valid.
  const int32_t p = state.GetCurrentPlayer() < 0 ? 0 : state.GetCurrentPlayer();
  gexView* frame = raysDisplay->GetPlayer(p)->GetFaceFrame();
  // The modulus is the number of players. With two, the cel alternates between 0 and 1; with one,
  // anything modulo 1 is 0, so the frame stays at cel 0 and does not blink.
  frame->SetCel((frame->GetCel() + 1) % players);
  raysDisplay->UpdatePlayers(true);
  // The opponent's frame is put back to its resting cel, because the turn may have passed while it
  // was showing the other one.
  if (players == 2) raysDisplay->GetPlayer(RaysState::GetOpponent(p))->GetFaceFrame()->SetCel(1);
}

// Ids the game doesn't know go on to Room. The Guess button has two jobs: in the setup stage it
// declares the setup done, afterwards it makes the guess.
void RaysRoom::OnButton(int32_t id) {
  if (!raysGame || !raysState) return;
  switch (id) {
    case RAYS_BUTTON_SHOW_SOLUTION:
      VASSERT(!raysState->PreGame());
      raysGame->ShowSolution();
      break;
    case RAYS_BUTTON_NEW_GAME:
      raysGame->StartNewGame();
      break;
    case RAYS_BUTTON_GUESS:
      if (raysState->GetGameStage() == RAYS_GS_SETUP) {
        raysGame->OnSetUpDone();
      } else {
        raysGame->Guess();
      }
      break;
    case RAYS_BUTTON_RANDOM_BOARD:
      raysGame->OnRandomBoard();
      break;
    default:
      Room::OnButton(id);
      break;
  }
}

bool RaysRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  return GetMenuBarWithGameMenu(kRaysMenu, x, y, entries);
}

// Guess and Skip guess make the same call; RaysGuessScript finds out from the state whether there
// is a complete guess to check. Room receives the command too, whether or not the game used it.
void RaysRoom::OnMenuCommand(int32_t command, int32_t menu) {
  if (raysGame) {
    if (command == RAYS_COMMAND_GUESS || command == RAYS_COMMAND_SKIP_GUESS) {
      raysGame->Guess();
    } else if (command == RAYS_COMMAND_SHOW_SOLUTION) {
      raysGame->ShowSolution();
    }
  }
  Room::OnMenuCommand(command, menu);
}

// Enables the choice that is not in force: with two players stored, One player can be picked and
// Two players cannot. Without a usable signed-in player the items stay as they are.
void RaysRoom::UpdateMenuItems() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (!VASSERT(player && !player->IsEmpty())) return;
  const bool twoPlayers = player->GetGameSettings()->playersPerGame[RAYS_GAME_INDEX] == 2;
  EnableCommand(kCommandOnePlayer, twoPlayers);
  EnableCommand(kCommandTwoPlayers, !twoPlayers);
}

// A missing state counts as over, so callers neither ask for confirmation nor demand a restart
// when there is no game.
bool RaysRoom::IsGameOver() {
  return !raysState || raysState->PreGame() || raysState->GetGameStage() == RAYS_GS_SOLUTION;
}

void RaysRoom::StartNewGame(bool confirmed) {
  // A finished game holds nothing to lose, so only a game in progress asks first.
  if (!confirmed && !IsGameOver() &&
      ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMRESTART").c_str(),
                      GetShellString("SID_RAYS_RAYS").c_str(), kMbYesNo) != kIdYes)
    return;
  // The base class goes first, and the game restarts only after the question has been settled.
  PuzzleRoom::StartNewGame(confirmed);
  if (raysGame) raysGame->StartNewGame();
}

// SaveState and RestoreState get a bare pointer with no length, so this size has to match the
// record they exchange.
int32_t RaysRoom::GetSaveStateSize() {
  return int32_t(RAYS_STATE_RECORD_BYTES);
}

void RaysRoom::SaveState(uint8_t* buffer) {
  if (raysGame) raysGame->SaveState(buffer);
}

void RaysRoom::RestoreState(const uint8_t* buffer) {
  UpdateMenuItems();
  if (raysGame) raysGame->RestoreState(buffer);
}

void RaysRoom::CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                      SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  // Kept for UpdateSettingsRollover, which is not handed the dialog; CloseSettingsDialog clears it
  // again.
  settings_ = dialog;
  const RaysOptions options = ReadSignedInRaysData().options;
  static const char* const kDifficulty[] = {"SID_RAYS_EASY", "SID_RAYS_CHALLENGE"};
  static const char* const kNodes[] = {"4", "5"};
  static const char* const kGuessTypes[] = {"SID_RAYS_ALLATONCE", "SID_RAYS_ONEATATIME"};
  dialog->AddOptionRadioGroupFromIds(RAYS_OPTION_DIFFICULTY,
                                     GetShellString("SID_RAYS_PUZZLEDIFFICULTY").c_str(), 12, 78,
                                     243, 2, kDifficulty, 124);
  dialog->AddOptionRadioGroup(RAYS_OPTION_NODES, GetShellString("SID_RAYS_NUMNODES").c_str(), 12,
                              140, 243, 2, kNodes, 124);
  dialog->AddOptionRadioGroupFromIds(RAYS_OPTION_GUESS_TYPE,
                                     GetShellString("SID_RAYS_GUESSTYPE").c_str(), 12, 200, 243, 2,
                                     kGuessTypes, 124);
  dialog->AddOptionGroupBox(RAYS_OPTION_RAY_LIMIT, GetShellString("SID_RAYS_OPTIONS").c_str(), 257,
                            78, 243, 165);
  dialog->AddOptionCheckBox(RAYS_OPTION_RAY_LIMIT,
                            GetShellString("SID_RAYS_UNLIMITEDGUESSES").c_str(), 269, 93);
  settingsHelp_ = dialog->AddOptionHelpBox(RAYS_OPTION_HELP, 12, 255, 488, 3, nullptr);
  dialog->SetOptionRadio(RAYS_OPTION_DIFFICULTY, options.difficulty);
  // The radio index is the number of nodes above the minimum, so RAYS_MINNODES selects radio 0.
  dialog->SetOptionRadio(RAYS_OPTION_NODES, options.numNodes - RAYS_MINNODES);
  dialog->SetOptionRadio(RAYS_OPTION_GUESS_TYPE, options.guessType);
  // The box offers unlimited rays, the opposite of the stored flag: rayLimit 0 shows as checked,
  // and ReadSettingsControls turns it round again.
  if (!options.rayLimit) dialog->CheckOption(RAYS_OPTION_RAY_LIMIT);
  // The difficulty and the ray limit belong to games against the board alone.
  if (raysState && raysState->GetNumPlayersInGame() == 2) {
    dialog->DisableOptionRadios(RAYS_OPTION_DIFFICULTY);
    dialog->DisableOptionCheckBox(RAYS_OPTION_RAY_LIMIT);
  }
}

// Each radio group is tested against one value and falls to the other option otherwise, so an
// unexpected answer still gives valid options. Any difficulty answer but 1, for instance, reads as
// easy.
RaysOptions RaysRoom::ReadSettingsControls(SettingsDialog* dialog) const {
  RaysOptions options;
  options.difficulty =
      dialog->GetOptionRadio(RAYS_OPTION_DIFFICULTY) == 1 ? RAYS_PD_CHALLENGING : RAYS_PD_EASY;
  options.numNodes = dialog->GetOptionRadio(RAYS_OPTION_NODES) == 1 ? RAYS_MAXNODES : RAYS_MINNODES;
  options.guessType =
      dialog->GetOptionRadio(RAYS_OPTION_GUESS_TYPE) == 0 ? RAYS_GT_ALLATONCE : RAYS_GT_ONEATATIME;
  options.rayLimit = dialog->IsOptionChecked(RAYS_OPTION_RAY_LIMIT) ? 0 : 1;
  return options;
}

void RaysRoom::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  uint8_t* block = GetSignedInRaysBlock();
  if (!block) return;
  // The whole record is read and written back with just its options replaced, which keeps the
  // player's statistics.
  RaysPlayerData data = ReadRaysPlayerData(block);
  data.options = ReadSettingsControls(dialog);
  WriteRaysPlayerData(data, block);
  if (shell && shell->GetSignedInPlayer()) shell->SavePlayer(shell->GetSignedInPlayer());
  if (raysDisplay) raysDisplay->UpdatePlayers(false);
}

// Compares the controls with the stored options, so it has to run before ApplySettings; afterwards
// the two would be equal and no change would show. With no game in progress there is nothing to
// restart.
bool RaysRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog || IsGameOver()) return false;
  const RaysOptions now = ReadSignedInRaysData().options;
  const RaysOptions chosen = ReadSettingsControls(dialog);
  return now.difficulty != chosen.difficulty || now.numNodes != chosen.numNodes ||
         now.guessType != chosen.guessType || now.rayLimit != chosen.rayLimit;
}

void RaysRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!settings_ || !settingsHelp_) return;
  const int32_t row =
      settings_->UpdateOptionRollover(settingsHelp_, event, kRolloverRows, kRolloverCount, true);
  // A negative row means there is no new help to show, and it must not be used as an index.
  if (row < 0) return;
  settings_->SetOptionHelp(settingsHelp_, kRolloverRows[row].help, !IsGameOver());
}

void RaysRoom::CloseSettingsDialog(int32_t result) {
  // Both pointers are dropped before the base class closes the dialog, so a late rollover finds
  // null and returns.
  settings_ = nullptr;
  settingsHelp_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}

void RaysRoom::OnPlayersChanged(bool /*flag*/, int32_t /*characterId*/) {
  if (raysDisplay) raysDisplay->UpdatePlayers(true);
}

void RaysRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  dialog->AddBulletItem(GetShellString("SID_RAYS_GETTINGSTARTED1").c_str(), 0, 2);
  dialog->AddBulletItem(GetShellString("SID_RAYS_GETTINGSTARTED2").c_str(), 1, 6);
  dialog->AddBulletItem(GetShellString("SID_RAYS_GETTINGSTARTED3").c_str(), 2, 5);
  // The game's own three items come before whatever the base class adds.
  PuzzleRoom::FillGettingStarted(dialog);
}

// Seat 1 gets x 679; any other value, even one out of range, gets seat 0's 21.
int32_t RaysRoom::GetCharacterX(int32_t seat) {
  return kPanelPlace[seat == 1 ? 1 : 0].x;
}

int32_t RaysRoom::GetCharacterY(int32_t seat) {
  return kPanelPlace[seat == 1 ? 1 : 0].y;
}

// Returns null while nobody is on turn, as the negative player number can't be used as a seat.
Character* RaysRoom::GetActiveCharacter() {
  if (!raysState || !shell || raysState->GetCurrentPlayer() < 0) return nullptr;
  return shell->GetCharacter(raysState->GetCurrentPlayer());
}
