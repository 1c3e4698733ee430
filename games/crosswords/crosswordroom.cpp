// The Crosswords room: it owns the state, the rules and the screen, answers the shell's questions,
// saves and restores a puzzle in progress and builds the game's page of the settings dialog.
#include "games/crosswords/crosswordroom.h"

#include <cstring>
#include <vector>

#include "games/crosswords/crossworddialogs.h"
#include "games/crosswords/crossworddisplay.h"
#include "games/crosswords/crosswordroominterface.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/messagebox.h"
#include "shell/gettingstarted.h"
#include "shell/plaque.h"
#include "shell/player.h"
#include "shell/seatcharacter.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/util.h"

// Joins the shell to the crossword's state, rules and screen through one global room pointer,
// which the room's constructor sets and its destructor clears. Menu commands, keys, ticks and
// restores arrive at the room, which passes them to the game or the display; the rules ask for
// players, messages, sounds and dialogs through CrossWordRoomShell, which reaches back through the
// same pointer. Options live in a byte block belonging to the seated player and are decoded afresh
// whenever they are needed, so no second copy has to be kept in step. Init has to build the state,
// the display and the game before most handlers do anything, hence their null tests.
CrossWordRoom* gCrossWordRoom = nullptr;

namespace {

// Seat places of the characters: one player, then two.
constexpr int32_t kOnePlayerX = 669, kOnePlayerY = 170;
// The second array is indexed by seat: seat 0 stands at y 80 and seat 1 below it at y 290.
constexpr int32_t kTwoPlayerX = 669, kTwoPlayerY[2] = {80, 290};
constexpr int32_t kPlaqueNameFont = 31;

// Gives null without a shell or for a seat outside 0 .. numSeats - 1. DataOf and StoreData both
// accept that null, so callers pass the result straight on.
Player* SeatPlayer(int seat) {
  if (!shell || seat < 0 || seat >= shell->numSeats) return nullptr;
  return shell->players[seat];
}

// A missing player or a missing block yields the record just as it is constructed, so a caller
// can't tell "nothing stored" from stored values that happen to match.
CrossWordPlayerData DataOf(Player* player) {
  CrossWordPlayerData data;
  const uint8_t* block = player ? player->GetGameData(CROSSWORD_GAME_INDEX) : nullptr;
  if (block) ReadCrossWordPlayerData(block, CROSSWORD_PLAYER_DATA_SIZE, &data);
  return data;
}

// Encodes into the player's own block in place, then has the shell save that player. The encoder
// is given no size, so the block must hold at least CROSSWORD_PLAYER_DATA_SIZE bytes.
void StoreData(Player* player, const CrossWordPlayerData& data) {
  uint8_t* block = player ? player->GetGameData(CROSSWORD_GAME_INDEX) : nullptr;
  if (!block) return;
  WriteCrossWordPlayerData(data, block);
  if (shell) shell->SavePlayer(player);
}

// The cast gives null when the interface registered at the crossword's index is of another type,
// so every caller tests the result as it would for a missing shell.
CrossWordRoomInterface* Registration() {
  return shell
             ? dynamic_cast<CrossWordRoomInterface*>(shell->GetRoomInterface(CROSSWORD_GAME_INDEX))
             : nullptr;
}

// Answers false until Init has made the state, so anything laid out before then gets the
// one-player places.
bool TwoPlayerRoom() {
  return gCrossWordRoom && gCrossWordRoom->GetState() &&
         gCrossWordRoom->GetState()->IsTwoPlayerGame();
}

// The settings page's roll-over rows; the rows from kFirstRestartRow on warn of a restart and
// show in the warning font.
constexpr SettingsRolloverRow kRolloverRows[] = {
    {CROSSWORD_OPTION_SHOW_CORRECT, 0, 'C', "SID_CROSSWORDS_HELP_SHOWCORRECT"},
    {CROSSWORD_OPTION_LOCK_CORRECT, 0, 'C', "SID_CROSSWORDS_HELP_LOCKCORRECT"},
    {CROSSWORD_OPTION_SHOW_HELP, 0, 'C', "SID_CROSSWORDS_HELP_SHOWHELP"},
    {CROSSWORD_OPTION_MARK_FILLED, 0, 'C', "SID_CROSSWORDS_HELP_MARKFILLED"},
    {CROSSWORD_OPTION_ENVIRONMENT, 0, 'R', "SID_CROSSWORDS_HELP_NEWSPAPER"},
    {CROSSWORD_OPTION_ENVIRONMENT, 1, 'R', "SID_CROSSWORDS_HELP_GRAPESATIN"},
    {CROSSWORD_OPTION_ENVIRONMENT, 2, 'R', "SID_CROSSWORDS_HELP_LIMESATIN"},
    {CROSSWORD_OPTION_USE_TIMER, 0, 'C', "SID_CROSSWORDS_HELP_USETIMER"},
    {CROSSWORD_OPTION_LEVEL, 0, 'R', "SID_CROSSWORDS_HELP_ANYLEVEL"},
    {CROSSWORD_OPTION_LEVEL, 1, 'R', "SID_CROSSWORDS_HELP_EASY"},
    {CROSSWORD_OPTION_LEVEL, 2, 'R', "SID_CROSSWORDS_HELP_EASYMEDIUM"},
    {CROSSWORD_OPTION_LEVEL, 3, 'R', "SID_CROSSWORDS_HELP_MEDIUM"},
    {CROSSWORD_OPTION_LEVEL, 4, 'R', "SID_CROSSWORDS_HELP_MEDIUMHARD"},
    {CROSSWORD_OPTION_LEVEL, 5, 'R', "SID_CROSSWORDS_HELP_HARD"},
    {CROSSWORD_OPTION_TIME_LIMIT, 0, 'R', "SID_CROSSWORDS_HELP_TIMELIMIT"},
    {CROSSWORD_OPTION_TIME_LIMIT, 1, 'R', "SID_CROSSWORDS_HELP_TIMELIMIT"},
    {CROSSWORD_OPTION_TIME_LIMIT, 2, 'R', "SID_CROSSWORDS_HELP_TIMELIMIT"},
};
// An index into kRolloverRows counted from 0: rows 0 to 3 are check boxes, 4 to 6 the looks, 7 the
// timer, 8 to 13 the levels and 14 to 16 the time limits. A row added or removed before the
// timer's row must move this number too.
constexpr int32_t kFirstRestartRow = 7;
constexpr int32_t kHelpFont = 35;
constexpr int32_t kRestartHelpFont = 65;
// The order must match the labels of the time limit radio group, because the chosen radio's index
// is used directly as the index here.
constexpr int32_t kTimeLimits[] = {30, 45, 60};

// Turns stored seconds into the radio to select: 45 gives 1, while a value that is not in the
// table, such as 50, falls back to 0, the 30 second choice.
int32_t TimeLimitIndex(int32_t seconds) {
  for (int32_t i = 0; i < 3; ++i)
    if (kTimeLimits[i] == seconds) return i;
  return 0;
}

}  // namespace

CrossWordPlayerData CrossWordSignedInData() {
  return DataOf(SeatPlayer(0));
}

void CrossWordStoreSignedInData(const CrossWordPlayerData& data) {
  StoreData(SeatPlayer(0), data);
}

// ---- The rules' view of the shell

bool CrossWordRoomShell::IsPlayerHuman(int seat) {
  if (!shell || seat < 0 || seat >= shell->numSeats || !shell->IsPlayerHuman(seat)) return false;
  // A second player still seated from an earlier game sits out a one-player game.
  CrossWordRoomInterface* registration = Registration();
  // Seat 0 passes whatever the player count is. Another human seat is refused only when the
  // registration exists and its count is exactly 1; with no registration the shell's answer
  // stands.
  return seat == 0 || !registration || registration->GetPlayerCount() != 1;
}

std::string CrossWordRoomShell::GetPlayerName(int seat) {
  if (!shell || seat < 0 || seat >= shell->numSeats || shell->IsPlayerEmpty(seat)) return "";
  return shell->GetPlayerName(seat);
}

CrossWordPlayerData CrossWordRoomShell::GetPlayerData(int seat) {
  return DataOf(SeatPlayer(seat));
}

void CrossWordRoomShell::StorePlayerData(int seat, const CrossWordPlayerData& data) {
  // This is the class's own test, not the shell's, so a second player sitting out a one-player
  // game gets nothing written either.
  if (!IsPlayerHuman(seat)) return;
  StoreData(SeatPlayer(seat), data);
}

std::string CrossWordRoomShell::GetText(const char* key) {
  return GetShellString(key);
}

void CrossWordRoomShell::PlaySound(int32_t sound) {
  if (shell) shell->PlayWav(sound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
}

void CrossWordRoomShell::ShowMessage(const std::string& text, const std::string& caption) {
  // A program folder without any puzzle says so on the screen, not in a box at every new puzzle.
  CrossWordDisplay* display = gCrossWordRoom ? gCrossWordRoom->GetDisplay() : nullptr;
  if (display && CrossWordAvailableClueLists().GetCount() == 0) {
    display->SetNotice(text);
    display->Refresh(false);
    return;
  }
  ShellMessageBox(text.c_str(), caption.c_str(), kMbOk);
}

bool CrossWordRoomShell::AskYesNo(const std::string& text, const std::string& caption) {
  // Any result other than No counts as consent.
  return ShellMessageBox(text.c_str(), caption.c_str(), kMbYesNo) != kIdNo;
}

void CrossWordRoomShell::AnnounceTurn(const std::string& text, const std::string& caption) {
  ShellMessageBox(text.c_str(), caption.c_str(), kMbOk);
  // The game is told only after the box has returned. The room is looked up at that point and not
  // before, so a room that went away while the box was up is simply skipped.
  if (gCrossWordRoom && gCrossWordRoom->GetGame()) gCrossWordRoom->GetGame()->OnTurnAnnounced();
}

bool CrossWordRoomShell::ShowGettingStarted() {
  return gCrossWordRoom && gCrossWordRoom->ShowGettingStarted(false, true);
}

void CrossWordRoomShell::PlayWinAnimation() {
  if (!gCrossWordRoom) return;
  CrossWordRoomScript* script = gCrossWordRoom->GetRoomScript();
  // The script is pointed at state 1 before it is handed to the animation, because state 1 is
  // where ChangeState calls the game's Step.
  if (script) script->SetNextStateAndWait(1, -1);
  gCrossWordRoom->PlayWinAnimation(script, 0, -1);
}

void CrossWordRoomShell::ShowFinalScore(int32_t score0, int32_t score1) {
  auto* dialog = new CrossWordEnd2PlayerDlg();
  dialog->CreateControls();
  dialog->ShowScores(GetPlayerName(0), score0, GetPlayerName(1), score1);
  dialog->Show();
}

void CrossWordRoomShell::OpenChooseDialog(int32_t index) {
  auto* dialog = new CrossWordChooseCWDlg();
  dialog->CreateControls();
  dialog->SelectPuzzle(index);
  dialog->Show();
}

void CrossWordRoomShell::Print() {
  if (gCrossWordRoom && gCrossWordRoom->GetDisplay()) gCrossWordRoom->GetDisplay()->PrintPuzzle();
}

// ---- The room script

void CrossWordRoomScript::ChangeState() {
  CrossWordGame* game = gCrossWordRoom ? gCrossWordRoom->GetGame() : nullptr;
  if (!game) return;
  // State 0 is the script's first cycle and brings the first puzzle; state 1 is the one
  // PlayWinAnimation asks for and lets the rules move on.
  if (GetState() == 0) game->NewPuzzle(-1);
  if (GetState() == 1) game->Step();
}

// ---- The room

CrossWordRoom::CrossWordRoom() {
  gCrossWordRoom = this;
  // The look comes from the signed-in player's stored options, since neither the state nor the
  // display exists yet.
  SetPicture(CrossWordLookOf(CrossWordSignedInData().environment).room);
  if (shell) shell->SetWindowTitle(GetShellString("SID_CROSSWORDS_CROSSWORDS").c_str());
}

CrossWordRoom::~CrossWordRoom() {
  // The state goes last because the display and the game were both built on a bare pointer to it.
  // The game outlives the display here, so its destructor must not use its view.
  display_.reset();
  game_.reset();
  state_.reset();
  // Cleared only if it still names this room: when another room was constructed before this one is
  // destroyed, the pointer already belongs to the newer one.
  if (gCrossWordRoom == this) gCrossWordRoom = nullptr;
}

std::string CrossWordRoom::GetGameName() {
  return GetShellString("SID_CROSSWORDS_CROSSWORDS");
}

void CrossWordRoom::Init() {
  PuzzleRoom::Init();
  // The order is fixed by the pointers: the display needs the state, and the game needs both. The
  // display and the game refer to each other, so the display gets its game through SetGame
  // afterwards, before any control that could call it is created.
  state_ = std::make_unique<CrossWordState>(&services_);
  gexPlane* plane = shell ? shell->pMainPlane : nullptr;
  display_ = std::make_unique<CrossWordDisplay>(state_.get(), plane);
  game_ = std::make_unique<CrossWordGame>(state_.get(), display_.get());
  display_->SetGame(game_.get());
  display_->CreateControls();
  // script_ is a bare pointer to the script given to SetScript; the destructor above does not
  // delete it.
  script_ = new CrossWordRoomScript();
  SetScript(script_);
  UpdateMenuItems();
  if (plane) {
    plane->Show();
    plane->InvalidateAll();
  }
  // The first puzzle comes with the script's first cycle, once the room is the shell's room: a
  // message about it then has a room to show over.
}

void CrossWordRoom::Doit() {
  PuzzleRoom::Doit();
  if (!game_ || !display_) return;
  // The clocks stand still under a dialog, but show what the game last set.
  const bool held = sharedDialogs && sharedDialogs->HoldsTheGame();
  if (!held && !(shell && shell->GetModalPlane())) game_->Tick();
  display_->UpdateClocks();
}

void CrossWordRoom::HandleEvent(gexEvent* event) {
  // The display is offered a key only if nobody has claimed it, no modal plane is up and Alt is
  // not held. A key it takes is marked claimed and stops here; everything else, Alt combinations
  // included, goes on to the base class.
  if (event && event->type == GEX_EVENT_KEY && !event->claimed && display_ && shell &&
      !shell->GetModalPlane() && (event->flags & GEX_FLAG_ALT) == 0) {
    if (display_->OnKey(event)) {
      event->claimed = 1;
      return;
    }
  }
  PuzzleRoom::HandleEvent(event);
}

void CrossWordRoom::OnButton(int32_t id) {
  if (display_) display_->OnButton(id);
}

bool CrossWordRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  return GetMenuBarWithGameMenu(CROSSWORD_MENU_BAR, x, y, entries);
}

bool CrossWordRoom::FillMenu(gexMenu* menu, int32_t menuId) {
  if (menu && menuId == MENU_FILE_GAME) {
    menu->AddCommand(CROSSWORD_CMD_CHOOSE, -1, CMD_NEW, false);
    menu->AddCommand(CMD_PRINT, -1, CMD_RESTORE, false);
  }
  return PuzzleRoom::FillMenu(menu, menuId);
}

void CrossWordRoom::OnMenuCommand(int32_t command, int32_t menu) {
  switch (command) {
    case CROSSWORD_CMD_CHOOSE:
    case CROSSWORD_CMD_CLEAR_WORD:
    case CROSSWORD_CMD_CLEAR_PUZZLE:
    case CROSSWORD_CMD_SOLVE_LETTER:
    case CROSSWORD_CMD_SOLVE_WORD:
    case CROSSWORD_CMD_SOLVE_PUZZLE:
    case CROSSWORD_CMD_PAUSE_TIMER:
    case CROSSWORD_CMD_RESUME_TIMER:
    case CROSSWORD_CMD_PRINT:
      // The commands listed above end here even when there is no game yet; the base class never
      // sees them.
      if (game_) game_->DoCommand(command);
      return;
    default:
      PuzzleRoom::OnMenuCommand(command, menu);
  }
}

// The state is remembered as well as applied, so that a later IsCommandEnabled answers with the
// value set here and not with the caller's default.
void CrossWordRoom::SetCommandEnabled(int32_t command, bool enabled) {
  commandStates_[command] = enabled;
  EnableCommand(command, enabled);
}

// A remembered state replaces the value passed in, and the two player-count commands then replace
// both: the one for the current mode is off and the other on. In a two-player game "two players"
// is disabled and "one player" enabled. The base class has the last word.
bool CrossWordRoom::IsCommandEnabled(int32_t command, bool enabled) {
  auto found = commandStates_.find(command);
  if (found != commandStates_.end()) enabled = found->second;
  if (command == CROSSWORD_CMD_ONE_PLAYER || command == CROSSWORD_CMD_TWO_PLAYERS)
    enabled = command != (TwoPlayerRoom() ? CROSSWORD_CMD_TWO_PLAYERS : CROSSWORD_CMD_ONE_PLAYER);
  return PuzzleRoom::IsCommandEnabled(command, enabled);
}

// Applies the same rule as IsCommandEnabled for the two player-count commands. It bypasses
// commandStates_, since that method works them out from the current mode each time.
void CrossWordRoom::UpdateMenuItems() {
  const bool two = TwoPlayerRoom();
  EnableCommand(CROSSWORD_CMD_ONE_PLAYER, two);
  EnableCommand(CROSSWORD_CMD_TWO_PLAYERS, !two);
}

void CrossWordRoom::RefreshDisplay() {
  if (display_) display_->Refresh(false);
}

// Tells whether there is no progress to lose, which is what the callers here want to know: an
// untouched puzzle, or no state at all, may be replaced without asking.
bool CrossWordRoom::IsGameOver() {
  return !state_ || state_->IsUntouched();
}

void CrossWordRoom::StartNewGame(bool confirmed) {
  PuzzleRoom::StartNewGame(confirmed);
  if (!game_) return;
  // The question is put only if the caller has not already confirmed and the puzzle has been
  // touched; No leaves the puzzle in play.
  if (!confirmed && !IsGameOver() &&
      ShellMessageBox(GetShellString("SID_CROSSWORDS_SURENEWPUZZLE").c_str(),
                      GetShellString("SID_CROSSWORDS_CROSSWORDS").c_str(), kMbYesNo) == kIdNo)
    return;
  game_->StartNewGame();
}

// A save is the state's fixed-size block followed directly by the puzzle's block, whose length
// depends on the puzzle. SaveState writes without knowing the buffer's size, so this figure must
// cover exactly what it copies.
int32_t CrossWordRoom::GetSaveStateSize() {
  const std::size_t puzzle =
      state_ ? state_->Puzzle().SaveBlock().size() : CROSSWORD_PUZZLE_GRID_OFFSET;
  return static_cast<int32_t>(CROSSWORD_STATE_SIZE + puzzle);
}

void CrossWordRoom::SaveState(uint8_t* buffer) {
  if (!buffer || !state_ || !game_) return;
  // Runs before the blocks are taken, so that whatever it settles in the state is part of the
  // save.
  game_->PrepareSave();
  const std::vector<uint8_t> block = state_->SaveBlock();
  const std::vector<uint8_t> puzzle = state_->Puzzle().SaveBlock();
  std::memcpy(buffer, block.data(), block.size());
  // The puzzle is placed at block.size(), but the restoring side looks for it at
  // CROSSWORD_STATE_SIZE, so the state's block must have exactly that length.
  std::memcpy(buffer + block.size(), puzzle.data(), puzzle.size());
}

bool CrossWordRoom::AcceptsSavedState(const uint8_t* /*block*/, std::size_t /*blockSize*/,
                                      const uint8_t* state, std::size_t size) {
  // Besides refusing short data, this keeps the unsigned subtraction below from wrapping round to
  // a huge size.
  if (!state || size < CROSSWORD_STATE_SIZE) return false;
  // The puzzle is rebuilt and the state checked against it on a scratch copy, so that a damaged
  // save leaves the puzzle in play as it is.
  CrossWordState scratch(&services_);
  // The puzzle has to come first, because the state is checked against it.
  if (!scratch.Puzzle().RestoreBlock(state + CROSSWORD_STATE_SIZE, size - CROSSWORD_STATE_SIZE) ||
      !scratch.RestoreBlock(state, CROSSWORD_STATE_SIZE))
    return false;
  // RestoreState is given only a pointer, so the size it may read is left for it here.
  acceptedSize_ = size;
  return true;
}

void CrossWordRoom::RestoreState(const uint8_t* buffer) {
  if (!buffer || !state_ || !game_ || !display_) return;
  // The shell hands the state only after AcceptsSavedState took it, which keeps its size.
  const std::size_t size = acceptedSize_;
  acceptedSize_ = 0;
  // The size is tested first, so a size of 0 leads to the message without the buffer being read.
  // The second acceptance test checks the very bytes about to be restored, still on a scratch
  // state, and on success sets acceptedSize_ again.
  if (size < CROSSWORD_STATE_SIZE || !AcceptsSavedState(nullptr, 0, buffer, size)) {
    ShellMessageBox(GetShellString("SID_SHELL_RESTORECHANGESIZE").c_str(),
                    GetShellString("SID_GENERIC_RESTORE").c_str(), kMbOk);
    return;
  }
  // Same order as in AcceptsSavedState. The results are not looked at because the same bytes have
  // just passed there.
  state_->Puzzle().RestoreBlock(buffer + CROSSWORD_STATE_SIZE, size - CROSSWORD_STATE_SIZE);
  state_->RestoreBlock(buffer, CROSSWORD_STATE_SIZE);
  // The shell is asked directly, not CrossWordRoomShell::IsPlayerHuman, which consults the very
  // count being set: with an old count of 1 it would deny seat 1. The count is set before the
  // characters are placed and the game carries on, so both work with the new number.
  if (CrossWordRoomInterface* registration = Registration())
    registration->SetPlayerCount(shell && shell->numSeats > 1 && shell->IsPlayerHuman(1) ? 2 : 1);
  display_->PlaceCharacters();
  display_->Refresh(true);
  // The full redraw has already shown the restored puzzle; the lighter refresh after this call
  // picks up what the game changes in it.
  game_->AfterRestore();
  display_->Refresh(false);
}

void CrossWordRoom::OnGettingStartedPlay() {
  if (game_) game_->OnGettingStartedClosed();
}

void CrossWordRoom::OnPlayersChanged(bool /*flag*/, int32_t /*characterId*/) {
  if (display_) display_->PlaceCharacters();
}

void CrossWordRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  const char* const keys[] = {"SID_CROSSWORDS_TIP1", "SID_CROSSWORDS_TIP2", "SID_CROSSWORDS_TIP3"};
  for (int32_t i = 0; i < 3; ++i) dialog->AddBulletItem(GetShellString(keys[i]).c_str(), i, 0);
  PuzzleRoom::FillGettingStarted(dialog);
}

int32_t CrossWordRoom::GetCharacterX(int32_t /*seat*/) {
  return TwoPlayerRoom() ? kTwoPlayerX : kOnePlayerX;
}

// Only seat 1 gets the lower place; any other seat number uses the upper one, so the index stays
// within the array.
int32_t CrossWordRoom::GetCharacterY(int32_t seat) {
  return TwoPlayerRoom() ? kTwoPlayerY[seat == 1 ? 1 : 0] : kOnePlayerY;
}

void CrossWordRoom::PositionPlaque(Plaque* plaque, Character* character) {
  if (!plaque || !character) return;
  // Centres the plaque on a point 50 pixels right of the character's left edge: a character at x
  // 669 with a plaque 120 wide gives 669 + 50 - 60 = 659. The plaque's top overlaps the last 14
  // pixels of the character's height.
  plaque->MoveTo(character->GetX() + 50 - plaque->GetWidth() / 2,
                 character->GetY() + CHARACTER_HEIGHT - 14);
}

void CrossWordRoom::PositionPlaqueName(Plaque* plaque, Character* /*character*/) {
  gexText* name = plaque ? plaque->GetNameText() : nullptr;
  if (!name) return;
  name->SetFont(kPlaqueNameFont);
  name->SetWidth(105);
  // With two players the name is 18 high from offset 14 and so ends at 32, exactly where the score
  // starts. With one player it is 36 high and takes the room of both lines, 14 to 50.
  name->SetHeight(TwoPlayerRoom() ? 18 : 36);
  name->SetAlignment(TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  name->MoveTo(plaque->GetX() + 15, plaque->GetY() + 14);
}

void CrossWordRoom::PositionPlaqueScore(Plaque* plaque, Character* /*character*/) {
  gexText* score = plaque ? plaque->GetScoreText() : nullptr;
  if (!score) return;
  score->SetFont(kPlaqueNameFont);
  score->SetWidth(105);
  score->SetHeight(18);
  score->SetAlignment(TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  score->MoveTo(plaque->GetX() + 15, plaque->GetY() + 32);
}

Character* CrossWordRoom::GetActiveCharacter() {
  // Nobody is active while the room's script is running a script of its own, nor when the current
  // player is negative.
  if (!state_ || !shell || (script_ && script_->GetScript())) return nullptr;
  const int32_t player = state_->GetCurrentPlayer();
  return player < 0 ? nullptr : shell->GetCharacter(player);
}

// ---- The options page

void CrossWordRoom::CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                           SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  // Kept for UpdateSettingsRollover, which is not handed the dialog; CloseSettingsDialog clears
  // it.
  settings_ = dialog;
  const CrossWordPlayerData data = CrossWordSignedInData();
  const bool two = TwoPlayerRoom();
  static const char* const kLevels[] = {"SID_CROSSWORDS_ANYLEVEL",   "SID_CROSSWORDS_EASY",
                                        "SID_CROSSWORDS_EASYMEDIUM", "SID_CROSSWORDS_MEDIUM",
                                        "SID_CROSSWORDS_MEDIUMHARD", "SID_CROSSWORDS_HARD"};
  dialog->AddOptionRadioGroupFromIds(CROSSWORD_OPTION_LEVEL,
                                     GetShellString("SID_CROSSWORDS_LEVELS").c_str(), 266, 78, 244,
                                     6, kLevels, -1);
  dialog->SetOptionRadio(CROSSWORD_OPTION_LEVEL, data.level);
  // The time limit group and the game options box share the same corner of the page, and only one
  // of them is made. Code that reads the page must therefore check the mode before asking for
  // either's controls.
  if (two) {
    static const char* const kLimits[] = {"SID_CROSSWORDS_30SECONDS", "SID_CROSSWORDS_45SECONDS",
                                          "SID_CROSSWORDS_60SECONDS"};
    dialog->AddOptionRadioGroupFromIds(CROSSWORD_OPTION_TIME_LIMIT,
                                       GetShellString("SID_CROSSWORDS_TIMELIMIT").c_str(), 12, 78,
                                       244, 3, kLimits, -1);
    dialog->SetOptionRadio(CROSSWORD_OPTION_TIME_LIMIT, TimeLimitIndex(data.timeLimitSeconds));
  }
  static const char* const kLooks[] = {"SID_CROSSWORDS_NEWSPAPER", "SID_CROSSWORDS_GRAPESATIN",
                                       "SID_CROSSWORDS_LIMESATIN"};
  dialog->AddOptionRadioGroupFromIds(CROSSWORD_OPTION_ENVIRONMENT,
                                     GetShellString("SID_CROSSWORDS_ENVIRONMENTS").c_str(), 266,
                                     268, 244, 3, kLooks, -1);
  dialog->SetOptionRadio(CROSSWORD_OPTION_ENVIRONMENT, data.environment);
  if (!two) {
    dialog->AddOptionGroupBox(CROSSWORD_OPTION_GAME_OPTIONS,
                              GetShellString("SID_CROSSWORDS_GAMEOPTIONS").c_str(), 12, 78, 244,
                              147);
    // One check box to create: its label's key, its place and whether it starts ticked. The lock's
    // box is ticked only if correct letters are shown too, whatever the stored value says.
    struct Box {
      int32_t option;
      const char* key;
      int32_t x, y;
      uint8_t on;
    };
    const Box boxes[] = {
        {CROSSWORD_OPTION_SHOW_CORRECT, "SID_CROSSWORDS_SHOWCORRECT", 18, 98,
         data.showCorrectLetters},
        {CROSSWORD_OPTION_LOCK_CORRECT, "SID_CROSSWORDS_LOCKCORRECT", 41, 123,
         static_cast<uint8_t>(data.showCorrectLetters && data.lockCorrectLetters)},
        {CROSSWORD_OPTION_SHOW_HELP, "SID_CROSSWORDS_SHOWHELP", 18, 148, data.showHelpGiven},
        {CROSSWORD_OPTION_MARK_FILLED, "SID_CROSSWORDS_MARKFILLED", 18, 173, data.markFilledClues},
        {CROSSWORD_OPTION_USE_TIMER, "SID_CROSSWORDS_USETIMER", 18, 198, data.useTimer},
    };
    for (const Box& box : boxes) {
      dialog->AddOptionCheckBox(box.option, GetShellString(box.key).c_str(), box.x, box.y);
      if (box.on) dialog->CheckOption(box.option);
    }
    // Done after the loop, when the lock's box exists. Locking has no meaning without showing, so
    // it starts greyed out.
    if (!data.showCorrectLetters) dialog->DisableOptionCheckBox(CROSSWORD_OPTION_LOCK_CORRECT);
  }
  settingsHelp_ = dialog->AddOptionHelpBox(CROSSWORD_OPTION_HELP, 12, 254, 244, 6, nullptr);
}

void CrossWordRoom::OnSettingsButton(SettingsDialog* dialog, int32_t /*baseId*/, int32_t id) {
  if (!dialog || id != OptionControlId(CROSSWORD_OPTION_SHOW_CORRECT, -1)) return;
  // Checking the box as the page is built comes before the lock's box exists.
  gexCheckBox* lock = dialog->GetCheckBox(OptionControlId(CROSSWORD_OPTION_LOCK_CORRECT, -1));
  gexCheckBox* show = dialog->GetCheckBox(id);
  if (!lock || !show) return;
  if (show->IsChecked()) {
    lock->Enable();
    return;
  }
  // Unticking "show correct" also drops the lock. Ticking it again only enables the lock's box;
  // the earlier tick does not come back.
  lock->Uncheck();
  lock->Disable();
}

void CrossWordRoom::OnSettingsCheckBox(SettingsDialog* dialog, int32_t baseId, int32_t id) {
  OnSettingsButton(dialog, baseId, id);
}

bool CrossWordRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return false;
  const CrossWordPlayerData data = CrossWordSignedInData();
  // Comes before the untouched test, so a different time limit asks for a new game even if nothing
  // has been entered: a stored 30 with the third radio chosen compares 60 with 30.
  if (TwoPlayerRoom() &&
      kTimeLimits[dialog->GetOptionRadio(CROSSWORD_OPTION_TIME_LIMIT) % 3] != data.timeLimitSeconds)
    return true;
  if (IsGameOver()) return false;
  // Only switching the timer on counts here; switching it off lets the puzzle go on.
  if (!TwoPlayerRoom() && !data.useTimer && dialog->IsOptionChecked(CROSSWORD_OPTION_USE_TIMER))
    return true;
  return CrossWordLevelChangeRestarts(dialog->GetOptionRadio(CROSSWORD_OPTION_LEVEL), data.level);
}

void CrossWordRoom::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  // Starts from the stored options, so those without a control in this mode keep their values: the
  // time limit in a one-player game, the five check boxes in a two-player game.
  CrossWordPlayerData data = CrossWordSignedInData();
  const bool two = TwoPlayerRoom();
  if (!two) {
    data.showCorrectLetters = dialog->IsOptionChecked(CROSSWORD_OPTION_SHOW_CORRECT);
    data.lockCorrectLetters =
        data.showCorrectLetters && dialog->IsOptionChecked(CROSSWORD_OPTION_LOCK_CORRECT);
    data.showHelpGiven = dialog->IsOptionChecked(CROSSWORD_OPTION_SHOW_HELP);
    data.markFilledClues = dialog->IsOptionChecked(CROSSWORD_OPTION_MARK_FILLED);
    data.useTimer = dialog->IsOptionChecked(CROSSWORD_OPTION_USE_TIMER);
  }
  data.level = dialog->GetOptionRadio(CROSSWORD_OPTION_LEVEL);
  if (two)
    data.timeLimitSeconds = kTimeLimits[dialog->GetOptionRadio(CROSSWORD_OPTION_TIME_LIMIT) % 3];
  data.environment = dialog->GetOptionRadio(CROSSWORD_OPTION_ENVIRONMENT);
  // Values the controls cannot give read back as the defaults.
  uint8_t block[CROSSWORD_PLAYER_DATA_SIZE];
  // The round trip has to come before the store and before data.useTimer is tested below, so that
  // both see the corrected values.
  WriteCrossWordPlayerData(data, block);
  ReadCrossWordPlayerData(block, sizeof block, &data);
  CrossWordStoreSignedInData(data);
  if (!two && !data.useTimer && game_ && display_) {
    // The clock keeps counting hidden, and a puzzle paused by it is uncovered.
    game_->OnePlayerClock().Start();
    display_->Resume();
  }
  if (display_) {
    // A full refresh, since the look may have changed and with it every picture on the screen.
    display_->PlaceCharacters();
    display_->Refresh(true);
  }
}

void CrossWordRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!settings_ || !settingsHelp_ || !event) return;
  const int32_t row = settings_->UpdateOptionRollover(settingsHelp_, event, kRolloverRows,
                                                      std::size(kRolloverRows), true);
  // A negative row means there is no row to show, and the font is left alone. Row 5, a look, uses
  // font 35; row 7, the timer, uses 65.
  if (row >= 0) settingsHelp_->SetFont(row >= kFirstRestartRow ? kRestartHelpFont : kHelpFont);
}

void CrossWordRoom::CloseSettingsDialog(int32_t result) {
  // Both pointers are dropped before the base class closes the dialog, so a roll-over event
  // arriving during or after that finds null and returns at once.
  settings_ = nullptr;
  settingsHelp_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}
