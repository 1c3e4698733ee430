/*
 * Runs a room of the shell: it seats and swaps players, opens and closes dialogs, places plaques,
 * and steers the tutorial, the win celebration and the high score attract mode. A seat change has
 * two steps: a click notes the player in m_seatBeingChanged, and ChooseCharacterForSeat or
 * ClearSeatBeingChanged later takes that pointer, clears it and does the work. Dialogs are reached
 * through sharedDialogs, through two globals for the getting started box and the legend, or
 * through the room's own about box. The destructor releases whatever stands on the room's planes
 * before the engine takes those planes away.
 */
#include "shell/room.h"

#include <cstring>
#include <ctime>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexscript.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/timer.h"
#include "shell/aboutdialog.h"
#include "shell/character.h"
#include "shell/gettingstarted.h"
#include "shell/highscoresattract.h"
#include "shell/highscoresdialog.h"
#include "shell/legenddialog.h"
#include "shell/messagebox.h"
#include "shell/plaque.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/rewardtag.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "shell/winanimation.h"

// May be null, so the code here tests it before each use; without it the dialogs of this group do
// not open and the ones that return a result give 0.
SharedDialogs* sharedDialogs = nullptr;
// Global, yet tied to the current room: the room's destructor disposes of both boxes and clears
// the pointers, so the next room builds its own instead of using a dead one.
GettingStartedDialog* gGettingStartedDialog = nullptr;
LegendDialog* gLegendDialog = nullptr;

namespace {

// Clockwise from the upper left. Seats 4 to 7 repeat the places of seats 0 to 3.
constexpr SeatPoint kSeatPositions[8] = {{12, 70}, {265, 70}, {265, 229}, {12, 229},
                                         {12, 70}, {265, 70}, {265, 229}, {12, 229}};

// A missing player counts as an empty seat, so callers can pass a null entry of the seat table.
int32_t SeatKind(Player* player) {
  return player ? player->GetGameSettings()->seatType : SEAT_EMPTY;
}

}  // namespace

Room::Room() : m_idleSince(SystemMilliseconds()) {}

// The base class destructor runs after this body and takes the planes with it, so everything that
// stands on them or points to them is let go here. New members of that kind belong in here as
// well.
Room::~Room() {
  if (shell) shell->SetWindowTitle(nullptr);
  // The seats' figures stand on the room's planes, which go with the room; the next room seats
  // its players again.
  for (int32_t seat = 0; shell && shell->players && seat < shell->numSeats; ++seat) {
    if (shell->players[seat]) shell->players[seat]->DeleteCharacter();
  }
  delete m_further1;
  delete m_further2;
  delete m_winAnimation;
  m_winAnimation = nullptr;
  // The tutorial's pointers are planes: they go before the engine room deletes the planes.
  delete m_tutorial;
  m_tutorial = nullptr;
  if (shell) {
    for (int32_t& rank : shell->highScoreRanks) rank = -1;
  }
  // The board stands on the main plane, which the room's end clears.
  if (sharedDialogs) sharedDialogs->CloseHighScores();
  delete m_highScoreTag;
  delete m_rewardTag;
  // The about box is a plane of the shell's list; the engine deletes it with the room's planes.
  if (m_aboutDialog) m_aboutDialog->Dispose();
  if (gGettingStartedDialog) {
    gGettingStartedDialog->Dispose();
    gGettingStartedDialog = nullptr;
  }
  if (gLegendDialog) {
    gLegendDialog->Dispose();
    gLegendDialog = nullptr;
  }
  // The engine deletes the settings dialog with the room's planes: its slot must not outlive it.
  if (sharedDialogs && sharedDialogs->IsSettingsOpen()) sharedDialogs->CloseSettings();
}

// The menu bar is built before its items are updated. The reward tag is made for game rooms of a
// shell with rewards, and the test of m_rewardTag keeps a repeated call from making a second one.
void Room::Init() {
  gexRoom::Init();
  if (shell && pApp && pApp->poSoundManager) shell->PlayBackgroundMusic();
  gexRoom::BuildMenuBar();
  UpdateFullScreenItem();
  UpdateMenuItems();
  if (shell && IsGameRoom()) shell->FillSeats();
  if (shell && IsGameRoom() && shell->HasRewards() && !m_rewardTag) {
    auto* tag = new RewardTagDisplay();
    tag->Setup();
    tag->Show();
    m_rewardTag = tag;
  }
}

void Room::Doit() {
  gexRoom::Doit();
  OnGameStepDone(false);
  // Quiet mode always turns saving off. Otherwise the command follows the script only in rooms
  // that ask for it, on while the script has no sub-script; in the remaining rooms this step
  // leaves the command as it is.
  if (IsQuietMode()) {
    EnableSaveCommand(false);
  } else if (SaveNeedsIdleScript()) {
    EnableSaveCommand(script && !IsScriptBusy());
  }
  // Idle talk needs computer characters, which this product does not seat.
}

void Room::ModalDoit() {
  // Lips keep moving under a message box: only the modal plane steps its props meanwhile.
  for (int32_t seat = 0; shell && shell->players && seat < shell->numSeats; ++seat) {
    Player* player = shell->players[seat];
    // An empty seat or a player without a figure is ordinary here and is passed over.
    if (!player || player->IsEmpty() || !player->GetCharacter()) continue;
    CharacterPart* figure = player->GetCharacter()->GetFigure();
    if (figure && figure->GetScript()) figure->GetScript()->Doit();
  }
}

void Room::HandleEvent(gexEvent* event) {
  if (!event) return;
  // Mouse moves do not count as activity; every other event restarts the idle time.
  if (event->type != GEX_EVENT_MOVE) m_idleSince = SystemMilliseconds();
  // A press ends a running celebration and the attract mode, and goes to an open high score board.
  // It is not used up by that: the engine's room still gets it below.
  if (event->type == GEX_EVENT_PRESS) {
    if (m_winAnimation && m_winAnimation->IsActive()) StopWinAnimation(true);
    if (sharedDialogs && sharedDialogs->IsHighScoresOpen()) sharedDialogs->OnHighScoresClick(event);
    if (m_highScoreAttract) SetHighScoreAttractMode(false, 0);
  }
  gexRoom::HandleEvent(event);
}

gexMessageBox* Room::CreateMessageBox() {
  return new gexMessageBox(nullptr);
}

bool Room::DestroyMessageBox(gexMessageBox* box) {
  // The plane leaves the shell's list as it goes.
  delete box;
  return true;
}

void Room::StartNewGame(bool /*confirmed*/) {
  m_restoredGame = 0;
}

int32_t Room::GetSaveStateSize() {
  // Reaching this version is reported; the 1 gives the caller a size to go on with.
  VASSERT(false);
  return 1;
}

// Pass null to learn the count alone. Otherwise the array needs space for that many points, never
// more than 8.
int32_t Room::GetSeatPositions(SeatPoint* points) {
  int32_t count = shell ? shell->GetMaxPlayersInAnyGame() : 0;
  if (count > 8) count = 8;
  if (count < 0) count = 0;
  for (int32_t i = 0; points && i < count; ++i) points[i] = kSeatPositions[i];
  return count;
}

void Room::UpdateBackground() {
  // The signed-in player's background belongs to the background tables of the preferences.
}

// Seats.

void Room::OnCharacterLeftUp(gexEvent* event, Character* character) {
  if (!character || !shell || !event) return;
  // With the settings or the login open, a click on a figure does nothing, so no second seat
  // change can start beneath them.
  if (sharedDialogs && (sharedDialogs->IsSettingsOpen() || sharedDialogs->IsLoginOpen())) return;
  if (!character->ContainsEvent(event) || !CanChangeCharacter(character)) return;
  Player* player = character->GetPlayer();
  // The signed-in player's own seat is not changed this way, and no seat is while a tutorial runs.
  if (!player || player == shell->GetSignedInPlayer() || IsTutorialRunning()) return;
  if (shell->GetNumCharacters() > 0) {
    OpenCharacterMenu(player, event->x, event->y);
    return;
  }
  // With no characters to offer there is nothing to put in a menu, so the login opens at once. It
  // is told that it works for a seat but not for which one, so the player is noted first.
  m_seatBeingChanged = player;
  ShowLoginDialog(false, false, -1, -1, true);
}

// Clearing a seat is offered only while more players are seated than the game needs: with a
// minimum of 2, two seated players get a menu without it and three get one with it. Characters are
// left out when the game takes no computer players, and real players are left out when it takes
// exactly one human and does allow computers.
int32_t Room::GetCharacterMenu(const PlayerCounts& counts, int32_t seated) {
  bool noComputers = counts.fillWithComputers == 0;
  bool oneHuman = counts.minHumans == 1 && counts.maxHumans == 1;
  if (seated <= counts.minPlayers) {
    if (noComputers) return MENU_SEAT_REAL;
    return oneHuman ? MENU_SEAT_CHARACTERS : MENU_SEAT_REAL_CHARACTERS;
  }
  if (noComputers) return MENU_SEAT_CLEAR_REAL;
  return oneHuman ? MENU_SEAT_CLEAR_CHARACTERS : MENU_SEAT_CLEAR_REAL_CHARACTERS;
}

void Room::OpenCharacterMenu(Player* player, int32_t x, int32_t y) {
  m_changingSeat = 1;
  PlayerCounts counts = {};
  shell->GetPlayerCounts(shell->GetCurrentRoomNum(), &counts, -1);
  // The choice comes back later without saying whose seat it was for, so the player is noted
  // before the menu opens.
  m_seatBeingChanged = player;
  OpenMenu(GetCharacterMenu(counts, shell->NumPlayersInGame()), x, y, 2, nullptr, 0);
}

// Joins the menu's path by noting the player first; a seat without a player is then turned away in
// ChooseCharacterForSeat.
void Room::ChangeSeatCharacter(int32_t seat, int32_t characterId) {
  if (!shell || seat < 0 || seat >= shell->numSeats) return;
  m_seatBeingChanged = shell->players[seat];
  ChooseCharacterForSeat(characterId);
}

void Room::ChooseCharacterForSeat(int32_t characterId) {
  Player* player = m_seatBeingChanged;
  // Taken and cleared at once, so that no early return below leaves a seat waiting for a change.
  m_seatBeingChanged = nullptr;
  if (!player || !shell) return;
  player->SetFileName("");
  // The same computer character is already in the seat, so rebuilding it would change nothing.
  if (SeatKind(player) == SEAT_COMPUTER && player->m_characterId == characterId) return;
  if (!AllowDuplicateCharacters() && shell->IsCharacterSeated(characterId)) {
    ShowAlreadyInGame(shell->GetCharacterName(characterId).c_str());
    return;
  }
  // Asked before anything is taken down: a refusal leaves the old figure in its seat.
  if (!CanChangeSeat(player->m_seat, nullptr, true)) return;
  player->DeleteCharacter();
  player->Reset(player->m_seat, SEAT_EMPTY);
  player->SetUp(characterId, nullptr, true, true, true);
  OnPlayersChanged(false, characterId);
}

// Copies `from` into the seat, or empties the seat when `from` is null. The Player object in the
// table stays the same one and only its content changes, so pointers to it remain good.
void Room::SetSeatPlayer(int32_t seat, Player* from) {
  if (!shell || seat < 0 || seat >= shell->numSeats || !shell->players[seat]) return;
  if (!CanChangeSeat(seat, from, false)) return;
  Player* player = shell->players[seat];
  player->DeleteCharacter();
  if (from) {
    CopyPlayerToSeat(seat, from);
    // The copy may have brought along the seat number of its source, so the player's own is put
    // back.
    player->m_seat = seat;
  } else {
    player->Reset(seat, SEAT_EMPTY);
  }
  player->SetUp(player->m_characterId, nullptr, true, true, true);
}

void Room::CopyPlayer(Player* to, Player* from) {
  if (to && from) to->CopyFrom(*from);
}

void Room::CopyPlayerToSeat(int32_t seat, Player* from) {
  if (shell && seat >= 0 && seat < shell->numSeats) CopyPlayer(shell->players[seat], from);
}

void Room::CompactSeats() {
  if (shell) CompactPlayerSeats(shell->players, shell->numSeats);
}

// Closes gaps and keeps the players in order: A, empty, B, C becomes A, B, C, empty. Each empty
// seat swaps with the next taken one, so the gap moves towards the end.
void CompactPlayerSeats(Player** seats, int32_t count) {
  for (int32_t i = 0; seats && i < count; ++i) {
    if (SeatKind(seats[i]) != SEAT_EMPTY) continue;
    for (int32_t j = i + 1; j < count; ++j) {
      if (SeatKind(seats[j]) == SEAT_EMPTY) continue;
      // The pointers are swapped, not overwritten, so the empty Player object stays in the table
      // and none is lost or listed twice. Both seat numbers then follow their new places; a null
      // entry has none to set.
      Player* moved = seats[j];
      seats[j] = seats[i];
      seats[i] = moved;
      if (seats[i]) seats[i]->m_seat = i;
      if (seats[j]) seats[j]->m_seat = j;
      break;
    }
  }
}

// During a game the player is asked first, and any answer but yes leaves the seat as it was. The
// change is already off the books by then, since the pointer is cleared before the question.
void Room::ClearSeatBeingChanged() {
  Player* player = m_seatBeingChanged;
  m_seatBeingChanged = nullptr;
  if (!player || !shell) return;
  if (IsGameInProgress() &&
      ShellMessageBox(GetShellString("SID_SHELL_CLEARPLAYERWARNING").c_str(),
                      GetShellString("SID_GENERIC_WARNING").c_str(), kMbYesNo) != kIdYes)
    return;
  SetSeatPlayer(player->m_seat, nullptr);
  if (CompactsSeats()) CompactSeats();
  // The count is taken after the seat was cleared and the gaps closed, so it is the new number of
  // players that gets stored. Rooms outside the table's range have no slot, and the player is
  // saved all the same.
  if (Player* signedIn = shell->GetSignedInPlayer()) {
    int32_t game = shell->GetCurrentRoomNum();
    if (game >= 0 && game < MAX_PLAYER_GAMES)
      signedIn->GetGameSettings()->playersPerGame[game] = int8_t(shell->NumPlayersInGame());
    shell->SavePlayer(signedIn);
  }
  OnPlayersChanged(true, -1);
}

// Confirmations.

std::string NameOfPlayedGame(int32_t game) {
  // The name that the current room gives goes first; the shell's name for the game number is used
  // when that is empty. With neither, the zeroed buffer yields an empty string.
  std::string played = room ? room->GetPlayedGameName() : "";
  if (!played.empty()) return played;
  char name[260] = {};
  if (shell) shell->GetGameName(game, name, sizeof name);
  return name;
}

// True lets the caller leave. The question comes up only in a game room whose game is not over,
// and only yes agrees.
bool Room::ConfirmLeave() {
  // A screen of the shell holds no game to lose.
  if (IsGameOver() || !IsGameRoom()) return true;
  const std::string name = NameOfPlayedGame(shell ? shell->GetCurrentRoomNum() : -1);
  std::string question = FormatWithText(GetShellString("SID_SHELL_GAMEINPROGRESS_FORMAT"), name);
  return ShellMessageBox(question.c_str(), GetShellString("SID_SHELL_LEAVING").c_str(), kMbYesNo) ==
         kIdYes;
}

bool Room::StartTutorial() {
  // Starting a tutorial gives up the running game, so the player is asked, unless the game is over
  // or the room handles that question itself.
  if (!IsGameOver() && !HandlesRestartConfirmation() &&
      ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMTUTORIALSTART").c_str(),
                      GetShellString("SID_SHELL_GAMEINPROGRESS").c_str(), kMbYesNo) != kIdYes)
    return false;
  if (m_tutorial) {
    ReportAssertion("false", __FILE__, __LINE__);
    delete m_tutorial;
    m_tutorial = nullptr;
  }
  // A table the player refuses starts nothing (the player reported why).
  Tutorial* tutorial = Tutorial::Create(this);
  if (!tutorial) return false;
  // The flag and the pointer are both in place before the first step, since the tutorial methods
  // below assert that the pointer is set.
  SetTutorialRunning(true);
  m_tutorial = tutorial;
  m_tutorial->Doit();
  return true;
}

// The running flag falls before the new game starts, so that game is not taken for part of the
// tutorial. The getting started box is then forced open, whatever the player's setting says.
void Room::StopTutorial() {
  SetTutorialRunning(false);
  VASSERT(m_tutorial);
  delete m_tutorial;
  m_tutorial = nullptr;
  StartNewGame(false);
  ShowGettingStarted(true, true);
}

void Room::StepTutorial() {
  if (VASSERT(m_tutorial)) m_tutorial->Doit();
}

void Room::AdvanceTutorial() {
  if (VASSERT(m_tutorial)) m_tutorial->NextRow();
}

// Without restartScript the room's script is left alone. Otherwise it goes to state 1 with no wait
// and loses its sub-script, so it no longer counts as busy.
void Room::ContinueTutorial(bool restartScript) {
  if (!VASSERT(m_tutorial) || !restartScript || !script) return;
  script->SetNextStateAndWait(1, 0);
  script->SetScript(nullptr);
}

int32_t Room::FindTutorialChapter(int32_t stepId) {
  return VASSERT(m_tutorial) ? m_tutorial->ChapterOfStep(stepId) : 0;
}

// Dialogs.

int32_t Room::ShowLoginDialog(bool atStart, bool signIn, int32_t game, int32_t variation,
                              bool forSeat) {
  return sharedDialogs ? sharedDialogs->RunLogin(atStart, signIn, game, variation, forSeat) : 0;
}

void Room::ShowEnvironmentDialog() {
  if (sharedDialogs) sharedDialogs->ShowEnvironment();
}

void Room::ShowSettingsDialog(int32_t page) {
  if (sharedDialogs) sharedDialogs->ShowSettings(page);
}

void Room::CloseSettingsDialog(int32_t /*result*/) {
  if (sharedDialogs) sharedDialogs->CloseSettings();
  // A getting started box that still exists comes back to view once the settings are gone.
  if (gGettingStartedDialog) gGettingStartedDialog->Show();
}

// Unless forced, the box depends on the signed-in player's setting for this game; the range test
// comes before the setting is read, as the array has MAX_PLAYER_GAMES slots.
bool Room::ShowGettingStarted(bool force, bool fromGameStart) {
  if (!shell) return false;
  Player* signedIn = shell->GetSignedInPlayer();
  int32_t game = shell->GetCurrentRoomNum();
  if (!force) {
    if (!signedIn || game < 0 || game >= MAX_PLAYER_GAMES ||
        signedIn->GetGameSettings()->showGettingStarted[game] == 0)
      return false;
  }
  // A box that already exists is reused, so fromGameStart matters only on the call that creates
  // it.
  if (!gGettingStartedDialog) {
    gGettingStartedDialog = new GettingStartedDialog(fromGameStart);
    gGettingStartedDialog->CreateControls();
    gGettingStartedDialog->Center(0, 0);
  }
  gGettingStartedDialog->Show();
  return true;
}

void Room::CloseGettingStarted() {
  if (!gGettingStartedDialog) return;
  gGettingStartedDialog->Dispose();
  gGettingStartedDialog = nullptr;
}

void Room::ShowLegend() {
  if (!shell) return;
  // The legend is filled once, for the room that is current when the box is made; later calls just
  // show it again until CloseLegend drops it.
  if (!gLegendDialog) {
    gLegendDialog = new LegendDialog();
    gLegendDialog->ShowLegend(shell->GetCurrentRoomNum());
  }
  if (gLegendDialog) gLegendDialog->Show();
}

void Room::CloseLegend() {
  if (!gLegendDialog) return;
  gLegendDialog->Dispose();
  gLegendDialog = nullptr;
}

void Room::ShowStatistics() {
  if (sharedDialogs) sharedDialogs->ShowStatistics();
}

int32_t Room::ShowSaveRestoreDialog(bool save) {
  return sharedDialogs ? sharedDialogs->RunSaveRestore(save) : 0;
}

void Room::ShowAbout() {
  // Made on first use and kept until CloseAbout or the room's end disposes of it.
  if (!m_aboutDialog) {
    m_aboutDialog = new AboutDialog();
    m_aboutDialog->CreateControls();
    m_aboutDialog->Center(0, 0);
  }
  m_aboutDialog->Show();
}

void Room::CloseAbout() {
  if (!m_aboutDialog) return;
  m_aboutDialog->Dispose();
  m_aboutDialog = nullptr;
}

void Room::ShowFaceEditor(const char* faceFile) {
  if (!sharedDialogs) return;
  // Without the face parts the editor has nothing to work with, so the player gets a message
  // instead.
  if (!sharedDialogs->HasFaceParts()) {
    std::string name = gProductTexts.applicationName;
    std::string text = FormatWithText(GetShellString("SID_SHELL_MISSINGMIENWRIGHT_FORMAT"), name);
    ShellMessageBox(text.c_str(), name.c_str(), kMbOk);
    return;
  }
  sharedDialogs->RunFaceEditor(faceFile);
}

int32_t Room::ShowSetupWizard(Player* player) {
  return sharedDialogs ? sharedDialogs->RunSetupWizard(player) : 0;
}

void Room::ShowBackgroundsDialog() {
  if (sharedDialogs) sharedDialogs->ShowBackgrounds();
}

void Room::ShowCardsDialog() {
  if (sharedDialogs) sharedDialogs->ShowCards();
}

void Room::ShowHighScores(bool entered, int32_t mode) {
  if (sharedDialogs) sharedDialogs->ShowHighScores(entered, mode);
}

void Room::CloseLoginDialog() {
  if (sharedDialogs) sharedDialogs->CloseLogin();
}

void Room::CloseEnvironmentDialog() {
  if (sharedDialogs) sharedDialogs->CloseEnvironment();
}

void Room::CloseSaveRestoreDialog() {
  if (sharedDialogs) sharedDialogs->CloseSaveRestore();
}

void Room::CloseStatistics() {
  if (sharedDialogs) sharedDialogs->CloseStatistics();
}

void Room::CloseFaceEditor() {
  if (sharedDialogs) sharedDialogs->CloseFaceEditor();
}

void Room::CloseSetupWizard() {
  if (sharedDialogs) sharedDialogs->CloseSetupWizard();
}

void Room::CloseBackgroundsDialog() {
  if (sharedDialogs) sharedDialogs->CloseBackgrounds();
}

void Room::CloseCardsDialog() {
  if (sharedDialogs) sharedDialogs->CloseCards();
}

void Room::CloseHighScores() {
  if (sharedDialogs) sharedDialogs->CloseHighScores();
}

GettingStartedDialog* Room::GetGettingStartedDialog() const {
  return gGettingStartedDialog;
}

LegendDialog* Room::GetLegendDialog() const {
  return gLegendDialog;
}

// Plaques and buttons.

int32_t Room::GetPlaqueView(bool /*lit*/) {
  return shell && shell->GetCurrentRoomNum() == SHELL_LINE_VIEWER_ROOM ? 3300222 : 0;
}

namespace {

// A seat beyond the largest game is a caller's mistake and is reported; one that this game does
// not use, or that has no figure, gives null quietly. With a largest game of 8 and four seats in
// use, seat 5 is quiet and seat 8 is reported.
Plaque* SeatPlaque(int32_t seat) {
  if (!VASSERT(shell && seat >= 0 && seat < shell->GetMaxPlayersInAnyGame())) return nullptr;
  if (seat >= shell->numSeats || !shell->players[seat]) return nullptr;
  Character* character = shell->players[seat]->GetCharacter();
  return character ? character->GetPlaque() : nullptr;
}

// The shell's second plaque switch is off in this product, so the comment buttons alone choose the
// tall layout.
bool UsesTallPlaque() {
  return shell && shell->HasCommentButtons();
}

}  // namespace

// The plaque hangs directly below the figure, two pixels further left.
void Room::PositionPlaque(Plaque* plaque, Character* character) {
  if (plaque && character)
    plaque->MoveTo(character->GetX() - 2, character->GetY() + character->GetHeight());
}

void Room::PositionPlaqueName(Plaque* plaque, Character* /*character*/) {
  gexText* name = plaque ? plaque->GetNameText() : nullptr;
  if (!name) return;
  if (!UsesTallPlaque()) {
    name->MoveTo(plaque->GetX() + 8, plaque->GetY() + 3);
    return;
  }
  bool flag = GetPlaqueLayoutFlag();
  bool modeOne = GetPlaqueLayoutMode() == 1;
  // Mode 1 sets the name 8 pixels lower in both cases: from 6 to 14 with the flag, from 12 to 20
  // without it.
  int32_t dy = flag ? (modeOne ? 14 : 6) : (modeOne ? 20 : 12);
  name->SetWidth(108);
  name->SetHeight(16);
  name->MoveTo(plaque->GetX() + 5, plaque->GetY() + dy);
}

void Room::PositionPlaqueScore(Plaque* plaque, Character* /*character*/) {
  gexText* score = plaque ? plaque->GetScoreText() : nullptr;
  if (!score) return;
  if (!UsesTallPlaque()) {
    score->MoveTo(plaque->GetX() + 8, plaque->GetY() + 22);
    return;
  }
  score->SetWidth(108);
  score->SetHeight(12);
  // The flag raises the score by 12 pixels. Without it, and outside mode 1, the name covers 12 to
  // 28 below the plaque's top, which leaves a gap before the score at 32.
  score->MoveTo(plaque->GetX() + 5, plaque->GetY() + (GetPlaqueLayoutFlag() ? 20 : 32));
}

// The left button stands 4 pixels into the plaque and the right one 101; -1 says that the seat has
// no plaque to put a button on.
int32_t Room::GetCommentButtonX(int32_t seat, bool left) {
  Plaque* plaque = SeatPlaque(seat);
  return plaque ? plaque->GetX() + (left ? 4 : 101) : -1;
}

int32_t Room::GetCommentButtonY(int32_t seat) {
  Plaque* plaque = SeatPlaque(seat);
  return plaque ? plaque->GetY() + 33 : -1;
}

// Win celebration and high scores.

void Room::PlayWinAnimation(gexScript* cue, int32_t seat, int32_t animation) {
  CloseAllMenus();
  Player* signedIn = shell ? shell->GetSignedInPlayer() : nullptr;
  const GameSettings* settings = signedIn ? signedIn->GetGameSettings() : nullptr;
  // With nobody signed in there are no settings to forbid it, so the celebration plays.
  if (settings && !AreAnimationsOn(*settings, gLowMemory)) {
    // As if the celebration had ended.
    if (cue) cue->Wait(0);
    return;
  }
  // A celebration still running ends first, so that its caller is cued and its song plays on.
  if (m_winAnimation && m_winAnimation->IsActive()) StopWinAnimation(false);
  // Stays -1 when nothing was paused, so the celebration can tell that case from a song it has to
  // take care of. The test comes after the older celebration has stopped, so a song which that one
  // let go on is found here.
  int32_t paused = -1;
  if (settings && IsMusicOn(*settings) && GEXshell && GEXshell->IsAnySongPlaying()) {
    paused = GEXshell->GetPlayingSong();
    GEXshell->PauseSong(paused);
  }
  if (!m_winAnimation) m_winAnimation = new WinAnimation();
  m_winAnimation->SetPausedSong(paused);
  m_winAnimation->Start(cue, seat, animation);
}

void Room::StopWinAnimation(bool destroy) {
  if (!m_winAnimation) return;
  // A stopped celebration is kept, and the next PlayWinAnimation starts the same object again.
  if (!destroy) {
    m_winAnimation->Stop();
    return;
  }
  // Deleting a running celebration stops it and silences its sounds.
  WinAnimation* animation = m_winAnimation;
  // Cleared before the delete, so that anything which calls back into the room meanwhile finds no
  // celebration and does not delete it twice.
  m_winAnimation = nullptr;
  delete animation;
}

// The mode flag changes even when there is no script to work on. Switching on in a game without
// high scores starts nothing, and it falls through to the branch that removes an attract script
// still running.
void Room::SetHighScoreAttractMode(bool on, int32_t delay) {
  m_highScoreAttract = on ? 1 : 0;
  if (!VASSERT(script)) return;
  RoomInterface* game = shell ? shell->GetCurrentRoomInterface() : nullptr;
  const bool attractRunning =
      dynamic_cast<HighScoresAttractModeScript*>(script->GetScript()) != nullptr;
  if (on && game && game->HasHighScores()) {
    // Emptied first: the script refuses to replace one sub-script by another.
    script->SetScript(nullptr);
    script->SetScript(new HighScoresAttractModeScript(delay));
  } else if (attractRunning) {
    // Only the attract script goes; a sub-script of the game's own stays.
    script->SetScript(nullptr);
  }
}

void Room::UpdateHighScoreTag(bool refresh) {
  RoomInterface* game = shell ? shell->GetCurrentRoomInterface() : nullptr;
  if (!game || !game->HasHighScores()) return;
  // Made on the first call in a game that keeps high scores; the destructor deletes it.
  if (!m_highScoreTag) {
    m_highScoreTag = new HighScoresTag();
    m_highScoreTag->SetPlane(shell->pMainPlane);
    m_highScoreTag->Create();
  }
  // While the attract mode is on, each call asks for a refresh, whatever the caller passed.
  m_highScoreTag->Refresh(refresh || m_highScoreAttract);
}

void Room::EnableSaveCommand(bool on) {
  EnableCommand(CMD_SAVE, on);
}

// Busy means that the room's script has handed over to a sub-script; a room without a script is
// not busy.
bool Room::IsScriptBusy() const {
  return script && script->GetScript() != nullptr;
}

// A late, early or noon hour wins unless draw is 0; in all other cases the weekday decides. Hour
// 22 with draw 1 gives 1094, with draw 0 on a Monday 1002. Hour 4 belongs to neither night nor
// morning and so always gives the day's number.
int32_t IdleSituation(int32_t hour, int32_t weekday, int32_t draw) {
  int32_t timely = -1;
  if (hour > 21 || hour <= 3) {
    timely = 1094;  // GENERIC_IT_IS_LATE
  } else if (hour >= 5 && hour <= 9) {
    timely = 1093;  // GENERIC_IT_IS_EARLY
  } else if (hour == 12) {
    timely = 1095;  // GENERIC_IT_IS_LUNCHTIME
  }
  if (timely != -1 && draw != 0) return timely;
  // Sunday first, as the C library counts the days.
  static const int32_t kDays[7] = {1004, 1002, 1006, 1007, 1005, 1001, 1003};
  // A weekday outside 0 to 6 is treated as Sunday.
  return weekday >= 0 && weekday < 7 ? kDays[weekday] : kDays[0];
}

PuzzleRoom::PuzzleRoom() {
  SetPicture(2300099);
}

void PuzzleRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (dialog) dialog->AddHeading(GetShellString("SID_GENERIC_PLAYINGTHEGAME").c_str());
}

