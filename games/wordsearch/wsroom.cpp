/*
 * Ties the word search game to the shell: one object answers the game's requests for players,
 * sounds and messages, another supplies word lists, and the room owns both the game and its
 * display. Init builds these in a fixed order and starts a random puzzle; after that each Doit
 * cycle moves the clocks on, while buttons, list selections and menu commands go to the display or
 * the game and end in a refresh. Options live in the data block of seat 0, which the settings page
 * is filled from, compared with and written back to. Saving and restoring pass the game's own byte
 * block through the shell, with the length noted when the block is accepted.
 */
#include "games/wordsearch/wsroom.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/words/wordlist.h"
#include "games/wordsearch/model/wsdata.h"
#include "games/wordsearch/wsroominterface.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexgroupbox.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gexslider.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/timer.h"
#include "shell/gettingstarted.h"
#include "shell/player.h"
#include "shell/roommenus.h"
#include "shell/seatcharacter.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/util.h"

// Set by the room's constructor and cleared by its destructor; the room script reaches the game
// through it and must cope with null.
WordSearchRoom* gWordSearchRoom = nullptr;

namespace {

constexpr int32_t kSizeRuler = 3300254, kWordsRuler = 3300211, kThumb = 3300212;
// Upper limit for the time one Doit cycle may add to the clocks: a gap of 5000 ms counts as 100,
// one of 16 ms as 16.
constexpr uint32_t kMaxCycleMs = 100;
// The seats' character places by the number of players.
constexpr int32_t kCharacterPlaces[2][2][2] = {{{34, 106}, {-1, -1}}, {{34, 66}, {34, 286}}};

// Without a shell, a valid seat, a player or a data block the caller gets a default-constructed
// record, so there is no failure to test for. The numSeats check has to come before players[seat]
// is read.
WordSearchPlayerData DataOfSeat(int seat) {
  WordSearchPlayerData data;
  if (!shell || seat < 0 || seat >= shell->numSeats || !shell->players[seat]) return data;
  const uint8_t* block = shell->players[seat]->GetGameData(WS_GAME_INDEX);
  if (block) ParseWordSearchPlayerData(block, WS_PLAYER_DATA_SIZE, &data);
  return data;
}

// Finds the slider under the same id, OptionControlId(option, -1), that CreateSettingsControls
// gave it. Null stands for no dialog or no such control, and callers test for it.
gexSlider* Slider(SettingsDialog* dialog, int32_t option) {
  return dialog ? dialog->GetSlider(OptionControlId(option, -1)) : nullptr;
}

gexCheckBox* Check(SettingsDialog* dialog, int32_t option) {
  return dialog ? dialog->GetCheckBox(OptionControlId(option, -1)) : nullptr;
}

// Tells whether the page was built with this radio group. The time limit group exists only in a
// two-player game, so its selection must not be read without asking here first.
bool HasRadios(SettingsDialog* dialog, int32_t option) {
  return dialog && dialog->GetRadioButtonGroup(OptionRadioGroupId(option)) != nullptr;
}

}  // namespace

// ---- Services

bool WordSearchRoomServices::IsPlayerHuman(int seat) {
  return shell && seat >= 0 && seat < shell->numSeats && shell->IsPlayerHuman(seat);
}

std::string WordSearchRoomServices::GetPlayerName(int seat) {
  if (!shell || seat < 0 || seat >= shell->numSeats || shell->IsPlayerEmpty(seat)) return "";
  return shell->GetPlayerName(seat);
}

WordSearchPlayerData WordSearchRoomServices::GetPlayerData(int seat) {
  return DataOfSeat(seat);
}

// Writes the record into the block the player hands out for this game, then saves the player only
// when a human holds the seat. A missing player or block drops the data silently.
void WordSearchRoomServices::StorePlayerData(int seat, const WordSearchPlayerData& data) {
  if (!shell || seat < 0 || seat >= shell->numSeats || !shell->players[seat]) return;
  Player* player = shell->players[seat];
  uint8_t* block = player->GetGameData(WS_GAME_INDEX);
  if (!block) return;
  StoreWordSearchPlayerData(data, block);
  if (shell->IsPlayerHuman(seat)) shell->SavePlayer(player);
}

void WordSearchRoomServices::PlaySound(int32_t sound) {
  if (shell) shell->PlayWav(sound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
}

std::string WordSearchRoomServices::GetText(const char* key) {
  return GetShellString(key);
}

void WordSearchRoomServices::ShowMessage(const std::string& text, const std::string& caption) {
  ShellMessageBox(text.c_str(), caption.c_str(), kMbOk);
}

// Only the Yes button counts as consent; any other way the box ends is a no.
bool WordSearchRoomServices::AskYesNo(const std::string& text, const std::string& caption) {
  return ShellMessageBox(text.c_str(), caption.c_str(), kMbYesNo) == kIdYes;
}

bool WordSearchRoomServices::ShowGettingStarted() {
  return room && room->ShowGettingStarted(false, true);
}

// Hands over the script that Init put in cueScript. When that script is cued, its ChangeState
// calls Step on the game, which is how play goes on after the animation.
void WordSearchRoomServices::PlayWinAnimation() {
  if (room) room->PlayWinAnimation(cueScript, 0, -1);
}

// ---- The catalogue

namespace {

// Replaces the old contents of words and passes over null entries. A list that yields no words
// counts as a failed load, so the game never receives a successful but empty list.
bool Read(WordList& list, WordSearchListWords* words) {
  words->title = list.GetTitle();
  words->words.clear();
  for (int32_t i = 0; i < list.GetWordCount(); ++i)
    if (const char* word = list.GetWord(i)) words->words.emplace_back(word);
  return !words->words.empty();
}

}  // namespace

// The index is written only on success. The list may already hold a new title and no words when
// the call fails, so callers must go by the result.
bool WordSearchCatalogue::LoadRandom(WordSearchListWords* list, int32_t* index) {
  WordList loaded;
  if (!loaded.LoadRandom() || !Read(loaded, list)) return false;
  *index = loaded.GetIndex();
  return true;
}

bool WordSearchCatalogue::LoadByIndex(int32_t index, WordSearchListWords* list) {
  WordList loaded;
  return loaded.LoadByIndex(index) && Read(loaded, list);
}

// The title is copied into the returned string while lists still exists, so the caller does not
// depend on that local object. An index without a title gives an empty string.
std::string WordSearchCatalogue::GetTitle(int32_t index) {
  AvailableWordLists lists;
  const char* title = lists.GetTitle(index);
  return title ? title : "";
}

// The comparison is exact, upper and lower case included. With duplicate titles the lowest index
// wins, and -1 means that no list has the title.
int32_t WordSearchCatalogue::FindByTitle(const std::string& title) {
  AvailableWordLists lists;
  for (int32_t i = 0; i < lists.GetCount(); ++i)
    if (const char* each = lists.GetTitle(i); each && title == each) return i;
  return -1;
}

// ---- The room script

void WordSearchRoomScript::ChangeState() {
  // Init sets state 1 and nothing here moves on from it, so a later cue finds the same state and
  // steps the game again. Any other state is reported and steps nothing.
  if (GetState() != 1) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  // The room is looked up at the time of the cue instead of being kept in the script, so a cue
  // that comes when no room is registered does nothing.
  if (gWordSearchRoom && gWordSearchRoom->GetGame()) gWordSearchRoom->GetGame()->Step();
}

// ---- The room

WordSearchRoom::WordSearchRoom() {
  gWordSearchRoom = this;
  if (shell) shell->SetWindowTitle(GetShellString("SID_WORDSEARCHES_CAPTION").c_str());
}

WordSearchRoom::~WordSearchRoom() {
  // The display holds a reference to the game, so it has to go first; the other way round its
  // destructor would run with a dangling reference.
  display_.reset();
  game_.reset();
  // The check keeps the registration of another room that was constructed before this one was
  // destroyed.
  if (gWordSearchRoom == this) gWordSearchRoom = nullptr;
}

std::string WordSearchRoom::GetGameName() {
  return GetShellString("SID_WORDSEARCHES_CAPTION");
}

void WordSearchRoom::Init() {
  PuzzleRoom::Init();
  // The random source takes both bounds as inclusive: for 3 to 7 it asks RandomInt for one of 5
  // values and adds 3.
  game_ = std::make_unique<WordSearchGame>(
      services_, catalogue_, [](int low, int high) { return low + RandomInt(high - low + 1); },
      []() -> int64_t {
        // Turns milliseconds into sixtieths of a second: 1500 ms become 90. The widening to 64
        // bits comes before the multiplication, because a 32-bit product would overflow after
        // about 19.9 hours.
        return pApp && pApp->poTimer ? int64_t(pApp->poTimer->GetMilliseconds()) * 60 / 1000 : 0;
      });
  gexPlane* plane = shell ? shell->pMainPlane : nullptr;
  display_ = std::make_unique<WordSearchDisplay>(*game_, plane, this);
  // The game must know its view before StartPuzzle below, as the view is what shows the new
  // puzzle.
  game_->SetView(display_.get());
  display_->Build();
  auto* script = new WordSearchRoomScript();
  SetScript(script);
  script->CancelWait();
  // Whatever cues the script (the win celebration ending) steps the game.
  script->SetNextState(1);
  services_.cueScript = script;
  if (plane) {
    plane->Show();
    plane->InvalidateAll();
  }
  if (shell) shell->SetWindowTitle(GetGameName().c_str());
  UpdateMenuItems();
  // Starting point for the first Doit, which would otherwise measure from a time before the room
  // was ready.
  lastTickMs_ = pApp && pApp->poTimer ? pApp->poTimer->GetMilliseconds() : 0;
  // Comes last, when the view, the cue script and the time base are all in place.
  game_->StartPuzzle(WS_LIST_RANDOM);
}

void WordSearchRoom::Doit() {
  PuzzleRoom::Doit();
  if (!display_ || !pApp || !pApp->poTimer) return;
  // The step below is an unsigned 32-bit difference, so it stays right when the millisecond
  // counter wraps: from 4294967290 to 10 it gives 16.
  const uint32_t now = pApp->poTimer->GetMilliseconds();
  // A message box runs a loop of its own without game cycles: the time it stood open is not
  // played time, so one cycle never moves the clocks on by more than a short step.
  const uint32_t passed = std::min<uint32_t>(now - lastTickMs_, kMaxCycleMs);
  // Noted before the modal check, so the time under a dialog is used up cycle by cycle and does
  // not land on the clocks when the dialog closes.
  lastTickMs_ = now;
  // A modal dialog holds the game: its clocks wait.
  if (shell && shell->GetModalPlane()) return;
  display_->Tick(passed);
}

void WordSearchRoom::OnButton(int32_t id) {
  if (display_) display_->OnButton(id);
}

void WordSearchRoom::OnListBoxSelect(int32_t /*id*/) {
  // The selected word feeds the display's marks and buttons, so a new selection needs a refresh,
  // but neither a grid rebuild nor redrawn lines.
  if (display_) display_->Refresh(false, false);
}

// Works on a copy of the base room's entries, a list that ends at menuId -1, and leaves that list
// unchanged. Without a shell the title's width is unknown and the game's menu is left out.
bool WordSearchRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  if (!PuzzleRoom::GetMenuBar(x, y, entries) || !entries || !*entries) return false;
  // The game's own menu stands after the Games menu.
  std::vector<gexRoom::MenuBarEntry> bar;
  for (const gexRoom::MenuBarEntry* entry = *entries; entry->menuId != -1; ++entry) {
    bar.push_back(*entry);
    if (entry->menuId == MENU_GAMES_GAME && shell)
      bar.push_back({WS_MENU_GAME, 3300003, shell->GetMenuTitleWidth(3300003)});
  }
  // The copy stopped before the old terminator, so the new list needs its own.
  bar.push_back({-1, 0, 0});
  // The vector dies on return while the caller keeps the pointer, hence the copy into a member.
  // menuBar_ has to hold the base's entries plus two: the added menu and the terminator.
  std::copy(bar.begin(), bar.end(), menuBar_);
  *entries = menuBar_;
  return true;
}

bool WordSearchRoom::FillMenu(gexMenu* menu, int32_t menuId) {
  if (menu && menuId == MENU_FILE_GAME) {
    // Pairs of a command and the command it stands after. The second and third pairs name the
    // command of the pair before them, so the order of the rows matters.
    const std::pair<int32_t, int32_t> additions[] = {
        {WS_CMD_CHOOSE_PUZZLE, CMD_NEW},
        {WS_CMD_CREATE_WORD_LIST, WS_CMD_CHOOSE_PUZZLE},
        {WS_CMD_DELETE_WORD_LIST, WS_CMD_CREATE_WORD_LIST},
        {CMD_PRINT, CMD_RESTORE}};
    for (const auto& [command, after] : additions) {
      MenuItemDefinition def = {};
      // A command without a definition is skipped and the remaining ones are still added.
      if (!GetMenuItemDefinition(command, &def)) continue;
      gexMenuItemDefinition item = ToEngineItem(def);
      menu->AddItem(&item, -1, after, true);
    }
  }
  return PuzzleRoom::FillMenu(menu, menuId);
}

void WordSearchRoom::OnMenuCommand(int32_t command, int32_t menuId) {
  // The game gets the first chance at a command. One it handles is followed by a refresh and never
  // reaches the base room; the others go there unchanged.
  if (game_ && game_->OnCommand(command)) {
    if (display_) display_->Refresh(false, false);
    return;
  }
  PuzzleRoom::OnMenuCommand(command, menuId);
}

// The command for the current mode is disabled and the other one enabled: with one player only the
// two-player command can be chosen. A missing registration counts as one player.
void WordSearchRoom::UpdateMenuItems() {
  WordSearchRoomInterface* registration = WordSearchRegistration();
  const bool one = !registration || registration->GetPlayerCount() == 1;
  EnableCommand(WS_CMD_ONE_PLAYER, !one);
  EnableCommand(WS_CMD_TWO_PLAYERS, one);
}

// Gives the state at the moment of asking. The two mode commands follow the same rule as
// UpdateMenuItems, other commands take what the display last recorded, with the given value as
// fallback, and the base room has the last word.
bool WordSearchRoom::IsCommandEnabled(int32_t command, bool enabled) {
  if (command == WS_CMD_ONE_PLAYER || command == WS_CMD_TWO_PLAYERS) {
    WordSearchRoomInterface* registration = WordSearchRegistration();
    const bool one = !registration || registration->GetPlayerCount() == 1;
    enabled = command == WS_CMD_ONE_PLAYER ? !one : one;
  } else if (display_) {
    enabled = display_->IsCommandOn(command, enabled);
  }
  return PuzzleRoom::IsCommandEnabled(command, enabled);
}

void WordSearchRoom::RefreshDisplay() {
  if (display_) display_->Refresh(false, false);
}

bool WordSearchRoom::IsGameOver() {
  // Goes by the fresh flag alone, not by scores or words left; a room without a game also counts
  // as over.
  return !game_ || game_->GetState().fresh;
}

void WordSearchRoom::StartNewGame(bool confirmed) {
  PuzzleRoom::StartNewGame(confirmed);
  if (game_) game_->StartPuzzle(WS_LIST_RANDOM);
}

// The size is found by making a full save and measuring it. SaveState makes another, so the game
// must not change between the two calls.
int32_t WordSearchRoom::GetSaveStateSize() {
  return game_ ? static_cast<int32_t>(game_->Save().size()) : 0;
}

// Writes the whole block without a length check: the buffer must hold at least the bytes
// GetSaveStateSize reported for the same state.
void WordSearchRoom::SaveState(uint8_t* buffer) {
  if (!buffer || !game_) return;
  const std::vector<uint8_t> block = game_->Save();
  std::memcpy(buffer, block.data(), block.size());
}

bool WordSearchRoom::AcceptsSavedState(const uint8_t* /*block*/, std::size_t /*blockSize*/,
                                       const uint8_t* state, std::size_t size) {
  // Parses into a throwaway record, so testing a block leaves the running game alone.
  WordSearchStateRecord record;
  const bool accepted = state && ParseWordSearchState(state, size, &record);
  // RestoreState receives no length, so it is kept here; a refused block sets it to 0 and wipes
  // out the length of an earlier one.
  acceptedStateSize_ = accepted ? size : 0;
  return accepted;
}

void WordSearchRoom::RestoreState(const uint8_t* buffer) {
  if (!game_ || !buffer) return;
  // The shell accepted this block just before, with its length.
  const std::size_t size = acceptedStateSize_;
  // The length serves one restore. A second call without a new acceptance would pass 0 instead of
  // an outdated length.
  acceptedStateSize_ = 0;
  // On failure the player is told and the method ends before seats, player count or menus are
  // touched.
  if (!game_->Restore(buffer, size)) {
    ShellMessageBox(GetShellString("SID_SHELL_RESTORECHANGESIZE").c_str(),
                    GetShellString("SID_GENERIC_RESTORE").c_str(), kMbOk);
    return;
  }
  if (display_) display_->PlaceSeats();
  // The saved game may be in the other mode. The player count has to be set before
  // UpdateMenuItems, which reads it to decide which mode command is enabled.
  if (WordSearchRoomInterface* registration = WordSearchRegistration())
    registration->SetPlayerCount(game_->IsTwoPlayer() ? 2 : 1);
  UpdateMenuItems();
  if (display_) display_->Refresh(false, false);
}

void WordSearchRoom::OnGettingStartedPlay() {
  if (game_) game_->OnGettingStartedClosed();
}

void WordSearchRoom::OnPlayersChanged(bool /*flag*/, int32_t /*characterId*/) {
  if (display_) display_->PlaceSeats();
}

void WordSearchRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  dialog->AddBulletItem(GetShellString("SID_WORDSEARCHES_TIP1").c_str(), 0, 0);
  dialog->AddBulletItem(GetShellString("SID_WORDSEARCHES_TIP2").c_str(), 1, 0);
  PuzzleRoom::FillGettingStarted(dialog);
}

int32_t WordSearchRoom::GetPlaqueView(bool /*lit*/) {
  return WS_PIC_PLAQUE;
}

Character* WordSearchRoom::GetActiveCharacter() {
  // A negative currentPlayer means that no seat is to move, so there is no active character.
  if (!game_ || !shell || game_->GetState().currentPlayer < 0) return nullptr;
  return shell->GetCharacter(game_->GetState().currentPlayer);
}

// Seats other than 1 use the place of seat 0. In a one-player game seat 0 stands at x 34, y 106
// and seat 1 gets -1, -1; with two players seat 1 stands at 34, 286.
int32_t WordSearchRoom::GetCharacterX(int32_t seat) {
  const int n = game_ && game_->IsTwoPlayer() ? 1 : 0;
  return kCharacterPlaces[n][seat == 1 ? 1 : 0][0];
}

int32_t WordSearchRoom::GetCharacterY(int32_t seat) {
  const int n = game_ && game_->IsTwoPlayer() ? 1 : 0;
  return kCharacterPlaces[n][seat == 1 ? 1 : 0][1];
}

// ---- The options page

void WordSearchRoom::CreateSettingsControls(gexTab* gamePage, gexTab* /*playersPage*/,
                                            SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  // Kept because UpdateSettingsRollover is not given the dialog; CloseSettingsDialog drops it
  // again.
  settings_ = dialog;
  const WordSearchPlayerData data = DataOfSeat(0);
  const bool twoPlayer = game_ && game_->IsTwoPlayer();
  // Controls made with plain AddSlider and AddText have to be put on the game page by hand. A null
  // feature or page is passed over, so the results can be handed in unchecked.
  auto onPage = [gamePage](gexFeature* feature) {
    if (feature && gamePage) gamePage->AddPageFeature(feature);
  };
  static const char* const kEnvironments[] = {"SID_WORDSEARCHES_OPT_BRIGHT",
                                              "SID_WORDSEARCHES_OPT_DARK"};
  dialog->AddOptionRadioGroupFromIds(kWsOptEnvironment,
                                     GetShellString("SID_WORDSEARCHES_OPT_ENVIRONMENTS").c_str(),
                                     266, 314, 244, 2, kEnvironments, 390);
  dialog->SetOptionRadio(kWsOptEnvironment, data.environment);
  if (twoPlayer) {
    static const char* const kLimits[] = {"SID_WORDSEARCHES_OPT_30SECONDS",
                                          "SID_WORDSEARCHES_OPT_45SECONDS",
                                          "SID_WORDSEARCHES_OPT_60SECONDS"};
    dialog->AddOptionRadioGroupFromIds(kWsOptTimeLimit,
                                       GetShellString("SID_WORDSEARCHES_OPT_TIMELIMIT").c_str(), 12,
                                       200, 244, 3, kLimits, 136);
    // Turns seconds into a button index: 30 gives 0, 45 gives 1 and 60 gives 2. ReadSettingsPage
    // makes the way back through WS_TIME_LIMITS.
    dialog->SetOptionRadio(kWsOptTimeLimit, (data.timeLimit - 30) / 15);
  }
  dialog->AddOptionGroupBox(
      kWsOptGridGroup, GetShellString("SID_WORDSEARCHES_OPT_GRIDSIZE").c_str(), 266, 158, 244, 135);
  // Width and height sliders are built alike, with the same limits, so CoupleSliders can copy a
  // value from one to the other without leaving the range.
  for (const auto& [option, x, value] : {std::tuple{kWsOptWidth, 284, data.gridWidth},
                                         std::tuple{kWsOptHeight, 394, data.gridHeight}}) {
    gexSlider* slider =
        dialog->AddSlider(nullptr, OptionControlId(option, -1), kSizeRuler, x, 205, 2, kThumb, 20,
                          -2, 80, 1, WS_MIN_GRID_SIZE, MAX_PLAYGRID_WIDTH);
    if (slider) slider->SetValue(value, true);
    onPage(slider);
  }
  onPage(dialog->AddText(nullptr, -1, GetShellString("SID_WORDSEARCHES_OPT_WIDTH").c_str(), 31, 56,
                         22, 290, 252, 2, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP));
  // Created empty, like the height's number further down; UpdateSizeTexts fills both in.
  onPage(dialog->AddText(nullptr, OptionControlId(kWsOptWidthText, -1), "", 31, 18, 22, 358, 252, 2,
                         TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP));
  onPage(dialog->AddText(nullptr, -1, GetShellString("SID_WORDSEARCHES_OPT_HEIGHT").c_str(), 31, 56,
                         22, 400, 252, 2, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP));
  onPage(dialog->AddText(nullptr, OptionControlId(kWsOptHeightText, -1), "", 31, 18, 22, 468, 252,
                         2, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP));
  dialog->AddOptionCheckBox(kWsOptSquare, GetShellString("SID_WORDSEARCHES_OPT_SQUARE").c_str(),
                            285, 177);
  if (data.useSquareGrid) dialog->CheckOption(kWsOptSquare);
  gexSlider* words = dialog->AddSlider(nullptr, OptionControlId(kWsOptWords, -1), kWordsRuler, 281,
                                       71, 2, kThumb, 20, -2, 198, 1, 1, WS_MAX_WORD_AMOUNT);
  if (words) words->SetValue(data.wordAmount, true);
  onPage(words);
  onPage(dialog->AddText(nullptr, -1, GetShellString("SID_WORDSEARCHES_OPT_NUMWORDS").c_str(), 72,
                         212, 20, 285, 73, 2, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP));
  onPage(dialog->AddText(nullptr, -1, GetShellString("SID_WORDSEARCHES_OPT_FEWER").c_str(), 31, 45,
                         15, 287, 115, 2, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP));
  onPage(dialog->AddText(nullptr, -1, GetShellString("SID_WORDSEARCHES_OPT_MORE").c_str(), 31, 45,
                         15, 457, 115, 2, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP));
  dialog->AddOptionGroupBox(kWsOptGameGroup,
                            GetShellString("SID_WORDSEARCHES_OPT_GAMEOPTIONS").c_str(), 12, 78, 244,
                            twoPlayer ? 108 : 152);
  // Each row has two heights on the page. With two players the rows stand 23 pixels apart in a box
  // of 108; with one player they stand 25 apart in a box of 152, which leaves room for the timer
  // at 198, 25 below the last row at 173.
  const struct {
    int32_t option;
    const char* key;
    int32_t twoY, oneY;
    bool on;
  } checks[] = {
      {kWsOptShowList, "SID_WORDSEARCHES_OPT_SHOWLIST", 92, 98, data.showWordList != 0},
      {kWsOptFirstLetter, "SID_WORDSEARCHES_OPT_FIRSTLETTER", 115, 123, data.showFirstLetter != 0},
      {kWsOptBackwards, "SID_WORDSEARCHES_OPT_BACKWARDS", 138, 148, data.allowBackwards != 0},
      {kWsOptDiagonals, "SID_WORDSEARCHES_OPT_DIAGONALS", 161, 173, data.allowDiagonals != 0},
  };
  for (const auto& check : checks) {
    dialog->AddOptionCheckBox(check.option, GetShellString(check.key).c_str(), 18,
                              twoPlayer ? check.twoY : check.oneY);
    if (check.on) dialog->CheckOption(check.option);
  }
  // The timer option belongs to the one-player game; with two players the time limit group takes
  // its place.
  if (!twoPlayer) {
    dialog->AddOptionCheckBox(kWsOptTimer, GetShellString("SID_WORDSEARCHES_OPT_TIMER").c_str(), 18,
                              198);
    if (data.useTimer) dialog->CheckOption(kWsOptTimer);
  }
  settingsHelp_ = dialog->AddOptionHelpBox(kWsOptHelp, 12, twoPlayer ? 274 : 254, 244,
                                           twoPlayer ? 5 : 6, nullptr);
  // Has to follow the sliders and the number texts, since it reads the former and writes the
  // latter.
  UpdateSizeTexts(dialog);
}

void WordSearchRoom::CloseSettingsDialog(int32_t result) {
  // Both pointers are cleared before the base room closes the dialog, so a later rollover event
  // returns early instead of using controls that are gone.
  settings_ = nullptr;
  settingsHelp_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}

void WordSearchRoom::UpdateSizeTexts(SettingsDialog* dialog) {
  for (const auto& [slider, text] :
       {std::pair{kWsOptWidth, kWsOptWidthText}, std::pair{kWsOptHeight, kWsOptHeightText}}) {
    if (gexSlider* control = Slider(dialog, slider))
      dialog->SetTextById(OptionControlId(text, -1), std::to_string(control->GetValue()).c_str());
  }
}

// The option named as moved leads and the other slider follows; any option but the width lets the
// height lead. With width 12 and height 18, ticking the square box makes both 18. With the box
// clear the sliders stay apart and only the numbers are rewritten.
void WordSearchRoom::CoupleSliders(SettingsDialog* dialog, int32_t movedOption) {
  gexCheckBox* square = Check(dialog, kWsOptSquare);
  gexSlider* width = Slider(dialog, kWsOptWidth);
  gexSlider* height = Slider(dialog, kWsOptHeight);
  if (square && square->IsChecked() && width && height) {
    if (movedOption == kWsOptWidth)
      height->SetValue(width->GetValue(), true);
    else
      width->SetValue(height->GetValue(), true);
  }
  UpdateSizeTexts(dialog);
}

void WordSearchRoom::OnSettingsCheckBox(SettingsDialog* dialog, int32_t /*baseId*/, int32_t id) {
  // Ticking the square grid makes the width the height.
  if (id == OptionControlId(kWsOptSquare, -1)) CoupleSliders(dialog, kWsOptHeight);
}

void WordSearchRoom::OnSettingsSliderTrack(SettingsDialog* dialog, int32_t /*baseId*/, int32_t id) {
  // Other sliders, such as the number of words, are ignored here: they have no partner and no
  // number text to update.
  const int32_t option = OptionOfControlId(id);
  if (option == kWsOptWidth || option == kWsOptHeight) CoupleSliders(dialog, option);
}

void WordSearchRoom::OnSettingsSliderChange(SettingsDialog* dialog, int32_t baseId, int32_t id) {
  // Runs the same coupling for the change event, so the final value is matched too, not only those
  // seen while dragging.
  OnSettingsSliderTrack(dialog, baseId, id);
}

// Starts from the stored data and overwrites only what has a control on the page. So a one-player
// page keeps the stored time limit and a two-player page keeps the stored timer choice. It only
// reads; ApplySettings does the storing.
WordSearchPlayerData WordSearchRoom::ReadSettingsPage(SettingsDialog* dialog) {
  WordSearchPlayerData data = DataOfSeat(0);
  if (!dialog) return data;
  // An absent check box keeps the stored value; without this it would read as switched off.
  auto checked = [dialog](int32_t option, uint8_t fallback) -> uint8_t {
    return Check(dialog, option) ? (dialog->IsOptionChecked(option) ? 1 : 0) : fallback;
  };
  data.showWordList = checked(kWsOptShowList, data.showWordList);
  data.showFirstLetter = checked(kWsOptFirstLetter, data.showFirstLetter);
  data.allowBackwards = checked(kWsOptBackwards, data.allowBackwards);
  data.allowDiagonals = checked(kWsOptDiagonals, data.allowDiagonals);
  data.useSquareGrid = checked(kWsOptSquare, data.useSquareGrid);
  data.useTimer = checked(kWsOptTimer, data.useTimer);
  if (gexSlider* s = Slider(dialog, kWsOptWords)) data.wordAmount = s->GetValue();
  if (gexSlider* s = Slider(dialog, kWsOptWidth)) data.gridWidth = s->GetValue();
  if (gexSlider* s = Slider(dialog, kWsOptHeight)) data.gridHeight = s->GetValue();
  // The selection is clamped before it indexes the table, so a result such as -1 takes the first
  // entry instead of reading outside it.
  if (HasRadios(dialog, kWsOptTimeLimit))
    data.timeLimit = WS_TIME_LIMITS[std::clamp(dialog->GetOptionRadio(kWsOptTimeLimit), 0, 2)];
  if (HasRadios(dialog, kWsOptEnvironment))
    data.environment = std::clamp(dialog->GetOptionRadio(kWsOptEnvironment), 0, 1);
  return data;
}

// Compares the page with the stored options, so it has to be asked before ApplySettings, which
// stores the page and leaves no difference to find.
bool WordSearchRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  return dialog && game_ &&
         OptionsNeedNewPuzzle(ReadSettingsPage(dialog), DataOfSeat(0), game_->IsTwoPlayer());
}

void WordSearchRoom::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return;
  const WordSearchPlayerData data = ReadSettingsPage(dialog);
  // Stored before the seats and the display are updated, and also when there is no game or display
  // to update.
  services_.StorePlayerData(0, data);
  if (!game_ || !display_) return;
  if (!game_->IsTwoPlayer() && !data.useTimer) {
    // Without its clock a paused puzzle goes on.
    display_->ShowGrid();
    display_->GetClock(WS_CLOCK_ONE_PLAYER).Start();
  }
  display_->PlaceSeats();
  display_->Refresh(false, false);
}

void WordSearchRoom::UpdateSettingsRollover(gexEvent* event, gexText* /*helpText*/) {
  if (!event || !settings_ || !settingsHelp_) return;
  struct Help {
    int32_t option;
    int32_t radio;  // -1: the option's own control
    const char* key;
    bool restarts;
  };
  // Lists the controls of both modes; those not on the present page are not found below and fall
  // out. A radio of 0 or more names a single button of the group.
  static constexpr Help kHelp[] = {
      {kWsOptEnvironment, 0, "SID_WORDSEARCHES_HELP_BRIGHT", false},
      {kWsOptEnvironment, 1, "SID_WORDSEARCHES_HELP_DARK", false},
      {kWsOptWidth, -1, "SID_WORDSEARCHES_HELP_WIDTH", true},
      {kWsOptHeight, -1, "SID_WORDSEARCHES_HELP_HEIGHT", true},
      {kWsOptSquare, -1, "SID_WORDSEARCHES_HELP_SQUARE", true},
      {kWsOptWords, -1, "SID_WORDSEARCHES_HELP_WORDS", true},
      {kWsOptShowList, -1, "SID_WORDSEARCHES_HELP_SHOWLIST", false},
      {kWsOptFirstLetter, -1, "SID_WORDSEARCHES_HELP_FIRSTLETTER", false},
      {kWsOptBackwards, -1, "SID_WORDSEARCHES_HELP_BACKWARDS", true},
      {kWsOptDiagonals, -1, "SID_WORDSEARCHES_HELP_DIAGONALS", true},
      {kWsOptTimer, -1, "SID_WORDSEARCHES_HELP_TIMER", true},
      {kWsOptTimeLimit, -1, "SID_WORDSEARCHES_HELP_TIMELIMIT", true},
  };
  for (const Help& help : kHelp) {
    gexFeature* control = nullptr;
    // Radio buttons, sliders, the whole time limit group and check boxes are each looked up by
    // their own call, so a new row of another kind needs its own branch here.
    if (help.radio >= 0) {
      control = settings_->GetRadioButton(OptionControlId(help.option, help.radio),
                                          OptionRadioGroupId(help.option));
    } else if (help.option == kWsOptWidth || help.option == kWsOptHeight ||
               help.option == kWsOptWords) {
      control = Slider(settings_, help.option);
    } else if (help.option == kWsOptTimeLimit) {
      control = settings_->GetRadioButtonGroup(OptionRadioGroupId(help.option));
    } else {
      control = Check(settings_, help.option);
    }
    // The first shown control under the event wins and ends the search, so the text is set once
    // and the clearing at the end is not reached.
    if (control && control->IsShown() && control->ContainsEvent(event)) {
      settingsHelp_->SetFont(help.restarts ? 65 : 35);
      settingsHelp_->SetText(GetShellString(help.key).c_str());
      return;
    }
  }
  // Only a mouse move that hits none of the controls clears the help; other events leave the last
  // text standing.
  if (event->type == GEX_EVENT_MOVE) settingsHelp_->SetText("");
}
