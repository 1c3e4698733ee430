/*
 * Shows a player's statistics for one game at a time and lets them be cleared. The player list and
 * the game list choose what is shown: the chosen file is loaded into the scratch player, and the
 * game's RoomInterface fills the page from it. Clear only marks a player and game in the list
 * item; the files are changed when OK applies the marks, so Cancel drops them. The page's check
 * boxes and spin boxes go through the Shell methods at the end to the game that owns the page.
 */
#include "shell/statisticsdialog.h"

#include <cstdio>
#include <cstring>

#include "gexlib/gexbutton.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"

// Set by the dialog's constructor and emptied by its destructor, so it is null while no dialog
// exists.
StatisticsDialog* gStatisticsDialog = nullptr;

namespace {

constexpr int32_t kLeftTop = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;
// A scroll box's thumb runs along x for orientation 1 and along y for any other.
constexpr int32_t kVertical = 0;
constexpr int32_t kRowFont = 31;
constexpr int32_t kRowHeight = 15;
// Where the game's page sits: the rows' labels and values, and the page's own controls.
constexpr int32_t kLineLabelX = 270;
constexpr int32_t kLineLabelWidth = 145;
constexpr int32_t kLineValueX = 400;
constexpr int32_t kLineValueWidth = 120;
constexpr int32_t kRowLabelX = 260;
// Added to the label's width to place the value: the label starts at 260, so the value begins 25
// pixels after the label ends.
constexpr int32_t kRowValueGap = 285;
// Highest text id that RemovePage deletes. Row r uses ids 2r + 1 and 2r + 2, so rows 0 to 48 are
// fully covered: row 48 has 97 and 98.
constexpr int32_t kLastPageText = 99;
// The counts below mean ids from 0 up to one less than the count; the other constants are single
// control ids.
constexpr int32_t kPageGroupBoxes = 5;
constexpr int32_t kPageListBox = 1;
constexpr int32_t kPageDropList = 4;
constexpr int32_t kPageRadioGroup = 0;
constexpr int32_t kPageSpinBoxes = 2;
// OK, Cancel and Clear stand in a row at the bottom, the last one against the frame's right side;
// 100 pixels apart leave a gap between buttons 92 pixels wide.
constexpr int32_t kButtonsLeft = 224;
constexpr int32_t kButtonsStep = 100;
constexpr int32_t kButtonsTop = 392;

RoomInterface* Registration(int32_t game) {
  return shell ? shell->GetRoomInterface(game) : nullptr;
}

// False also for a number without a registration, so callers may pass -1 for no game as long as
// the shell answers it with null.
bool KeepsStatistics(int32_t game) {
  RoomInterface* registration = Registration(game);
  return registration && registration->HasStatistics();
}

int32_t NumGameRooms() {
  return shell ? shell->GetNumGameRooms() : 0;
}

// A game number that the dialog may show: false, with an assertion for a number outside the game
// rooms, when it is none.
bool IsShowableGame(int32_t game) {
  if (!shell || !shell->IsGameRoomNumber(game)) return false;
  return VASSERT(game >= 0 && game < NumGameRooms());
}

std::string Text(const char* key) {
  return GetShellString(key);
}

}  // namespace

// Rows of the players list.

void StatisticsPlayersListBoxItem::SetFileName(const char* name) {
  // A null name is stored as an empty one, and a name longer than the buffer is cut but still
  // terminated.
  std::snprintf(fileName, sizeof fileName, "%s", name ? name : "");
}

// A game outside the marks, such as -1 for no game, counts as unmarked.
bool StatisticsPlayersListBoxItem::IsMarked(int32_t game) const {
  return game >= 0 && static_cast<std::size_t>(game) < marks.size() && marks[game] != 0;
}

// Only notes the wish in the item; ApplyMarks does the clearing.
void StatisticsPlayersListBoxItem::Mark(int32_t game) {
  if (game >= 0 && static_cast<std::size_t>(game) < marks.size()) marks[game] = 1;
}

bool StatisticsPlayersListBoxItem::HasMarks() const {
  for (uint8_t mark : marks)
    if (mark) return true;
  return false;
}

void StatisticsPlayersListBox::NotifySelectionChanged() {
  // The base class handles the change first, and then the dialog reads the new selection.
  gexListBox::NotifySelectionChanged();
  dialog->OnPlayerSelected();
}

// The dialog.

StatisticsDialog::StatisticsDialog() : gexDialogBox(true, nullptr) {
  SetBackground(BACKGROUND, 0);
  gStatisticsDialog = this;
}

StatisticsDialog::~StatisticsDialog() {
  // The room may delete the dialog with its planes; the slot must not point at it afterwards.
  if (gStatisticsDialog == this) gStatisticsDialog = nullptr;
}

// The order matters: the lists must exist before they are filled, and the game must be chosen
// before the player, because selecting a player shows the page of currentGame.
void StatisticsDialog::CreateControls() {
  AddTitleText(TEXT_TITLE, Text("SID_SHELL_STATISTICS").c_str(), 73, 1);
  const char* labels[3] = {"SID_GENERIC_OK", "SID_GENERIC_CANCEL", "SID_SHELL_CLEAR"};
  const char hotKeys[3] = {13, 27, 0};
  for (int32_t i = 0; i < 3; ++i) {
    AddButton(nullptr, i, i == BUTTON_OK ? 3300229 : 3300222, kButtonsLeft + kButtonsStep * i,
              kButtonsTop, 1, Text(labels[i]).c_str(), 72, 75, 74, -1, hotKeys[i]);
  }
  AddRect(nullptr, -1, 514, 1, 3, 384, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 514, 1, 4, 385, 1, 255, 255, 255, 0, 0, 0);
  AddText(nullptr, -1, Text("SID_SHELL_PLAYER_COLON").c_str(), 72, 200, 25, 21, 34, 2, kLeftTop);
  // The list's arrows, thumb and track stand where the well of its picture has them.
  players = new StatisticsPlayersListBox(this);
  AddListBox(players, PLAYERS_LIST, 3300216, 15, 32, 1, kVertical, 3300203, 206, 120, 3300204, 206,
             20, 3300207, 206, 36, 102, 206, 36, 16, 84, 7, 24, 200, 16, 6, 31, 69, 66, 0, 0, 0,
             3300217);
  gexText* gameLabel =
      AddText(nullptr, -1, Text("SID_SHELL_GAME_COLON").c_str(), 72, 136, 22, 318, 33, 1, kLeftTop);
  AddGamesList();

  FillPlayerList();
  // Filling the list leaves the last file that was read in the scratch player. Emptying the seat
  // makes IsPlayerShown false until a row is really selected.
  scratch.GetGameSettings()->seatType = SEAT_EMPTY;
  ChooseFirstGame();
  if (NumGameRooms() == 1) {
    // One game needs no choice: its name stands in the list's place.
    char name[PRODUCT_TEXT_BYTES] = {};
    shell->GetGameName(0, name, sizeof name);
    gameLabel->SetText(name);
    gameLabel->MoveTo(274, 63);
    // The list is hidden, not deleted, and currentGame keeps the game chosen above.
    if (gexDropListButton* games = GetDropListButton(GAMES_LIST)) games->Hide();
  }
  SelectSignedInPlayer();
  // Settles the button also when there was no signed-in player to select.
  UpdateClearButton();
}

// The shell decides the picture and the x position of the list; the numbers here serve only when
// there is no shell.
void StatisticsDialog::AddGamesList() {
  const int32_t view = shell ? shell->GetStatisticsGameListView() : 3300209;
  const int32_t x = shell ? shell->GetStatisticsGameListX() : 316;
  AddDropListButton(nullptr, GAMES_LIST, view, x, 57, 1, MENU_STATISTICS_GAMES, true, "", 31, 69,
                    66, -1);
}

// Prefers the game room the player is in, and otherwise takes the lowest game that keeps
// statistics. If only games 1 and 2 keep them and the current room is game 0, game 1 is chosen.
// currentGame stays -1 when there is none.
void StatisticsDialog::ChooseFirstGame() {
  gexDropListButton* games = GetDropListButton(GAMES_LIST);
  const int32_t current = shell ? shell->GetCurrentRoomNum() : -1;
  currentGame = -1;
  if (shell && shell->IsGameRoom(current) && KeepsStatistics(current)) {
    currentGame = current;
  } else {
    for (int32_t game = 0; game < NumGameRooms() && currentGame < 0; ++game)
      if (KeepsStatistics(game)) currentGame = game;
  }
  if (currentGame < 0) {
    // No game keeps statistics: there is nothing to choose and nothing to clear.
    if (games) games->Disable();
    return;
  }
  // The list holds the games' own Games-menu items; the current game's is chosen by its id.
  int32_t index = 0;
  // The registration cannot be null here, because KeepsStatistics has already found it for this
  // game.
  const MenuItemDefinition* entry = Registration(currentGame)->GetGamesMenuEntry();
  gexMenu* menu = games ? games->GetMenu() : nullptr;
  for (int32_t i = 0; entry && menu && i < menu->GetNumItems(); ++i)
    if (games->GetItemId(i) == entry->command) index = i;
  if (games) games->SelectIndex(index, true);
}

// The row is found by the player's name; without a match the list is left with no new selection.
void StatisticsDialog::SelectSignedInPlayer() {
  Player* signedIn = shell ? shell->GetSignedInPlayer() : nullptr;
  if (!signedIn || signedIn->IsEmpty()) return;
  const int32_t index = players->FindItem(signedIn->GetGameSettings()->name);
  if (index >= 0) players->SetSelectedIndex(index, true);
}

// Tries every possible file number, so gaps between the files do no harm: a file that does not
// load simply gets no row. Sorting waits until all rows are in.
void StatisticsDialog::FillPlayerList() {
  for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n) {
    const std::string file = PlayerFileName(n);
    if (scratch.Load(file.c_str())) AddPlayerItem(scratch.GetGameSettings()->name, file.c_str());
  }
  players->SortItems();
}

void StatisticsDialog::AddPlayerItem(const char* name, const char* fileName) {
  // The item gets one mark for each game room, so a game number is also its index in the marks.
  auto* item = new StatisticsPlayersListBoxItem(NumGameRooms());
  item->SetFileName(fileName);
  players->AddItem(item, name);
}

StatisticsPlayersListBoxItem* StatisticsDialog::GetSelectedItem() const {
  if (!players) return nullptr;
  // The cast relies on the rows of this list being made by AddPlayerItem, which creates this item
  // type.
  return static_cast<StatisticsPlayersListBoxItem*>(players->GetItem(players->GetSelectedIndex()));
}

// Needs both a selected row and a scratch player with a seat type other than empty;
// OnPlayerSelected empties it when the load fails.
bool StatisticsDialog::IsPlayerShown() const {
  return GetSelectedItem() && scratch.GetGameSettings()->seatType != SEAT_EMPTY;
}

void StatisticsDialog::OnPlayerSelected() {
  StatisticsPlayersListBoxItem* item = GetSelectedItem();
  // A file that no longer reads would leave the player read before in the scratch player: nobody
  // is shown rather than that player's figures under another name.
  if (!item || !scratch.Load(item->GetFileName())) scratch.GetGameSettings()->seatType = SEAT_EMPTY;
  // With a game chosen, ShowGameStatistics replaces the page; without one, the old page must still
  // be removed here.
  if (currentGame >= 0) {
    ShowGameStatistics(currentGame);
  } else {
    RemovePage();
    UpdateClearButton();
  }
}

// The dialog does not record which controls a game made, so it asks for every id a page may use to
// be deleted. A page must keep to these ids, or its controls stay behind when the next page is
// shown.
void StatisticsDialog::RemovePage() {
  for (int32_t id = 1; id <= kLastPageText; ++id) DeleteText(nullptr, id);
  DeleteRadioButtonGroup(nullptr, kPageRadioGroup);
  DeleteListBox(nullptr, kPageListBox);
  DeleteDropListButton(nullptr, kPageDropList);
  for (int32_t id = 0; id < kPageSpinBoxes; ++id) DeleteSpinBox(nullptr, id);
  for (int32_t id = 0; id < kPageGroupBoxes; ++id) DeleteGroupBox(nullptr, id);
}

void StatisticsDialog::ShowGameStatistics(int32_t game) {
  if (!IsShowableGame(game)) return;
  // Set before anything is drawn, because IsMarkedForClearing and UpdateClearButton below look at
  // currentGame.
  currentGame = game;
  RemovePage();
  RoomInterface* registration = Registration(game);
  if (registration && IsPlayerShown()) {
    // Zero while the game fills its page, so that OnCheckBox and OnSpinBoxChange do not pass on
    // the controls' first values as the player's changes.
    filling = 0;
    registration->FillStatisticsPage(this, &scratch);
    filling = 1;
    // The mark has not reached the file yet, so the page was filled with the old figures and must
    // be shown as cleared afterwards.
    if (IsMarkedForClearing()) ShowClearedStatistics(game);
  }
  UpdateClearButton();
}

void StatisticsDialog::ShowClearedStatistics(int32_t game) {
  if (!IsShowableGame(game)) return;
  if (RoomInterface* registration = Registration(game)) registration->ClearStatisticsPage(this);
}

bool StatisticsDialog::IsMarkedForClearing() const {
  StatisticsPlayersListBoxItem* item = GetSelectedItem();
  return item && item->IsMarked(currentGame);
}

// Clear is enabled only with a player shown, a game that keeps statistics and no mark on that pair
// yet. It must be called after a change to any of the three.
void StatisticsDialog::UpdateClearButton() {
  gexButton* clear = GetButton(BUTTON_CLEAR);
  if (!clear) return;
  const bool clearable = IsPlayerShown() && KeepsStatistics(currentGame) && !IsMarkedForClearing();
  clear->SetEnabled(clearable);
}

// Rows of a page.

void StatisticsDialog::AddTextLine(int32_t row, const char* label, const char* value) {
  if (!label || !value) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  const int32_t y = PAGE_TOP + PAGE_ROW_STEP * row;
  // The label takes the odd id and the value the even one after it: row 3 has 7 and 8. Two rows
  // with the same number would share ids.
  AddText(nullptr, 2 * row + 1, label, kRowFont, kLineLabelWidth, kRowHeight, kLineLabelX, y, 1,
          kLeftTop, -1);
  AddText(nullptr, 2 * row + 2, value, kRowFont, kLineValueWidth, kRowHeight, kLineValueX, y, 1,
          kLeftTop, -1);
}

void StatisticsDialog::AddNumberLine(int32_t row, const char* label, int32_t number) {
  // Room for the longest 32-bit number, "-2147483648", with its terminator: 12 bytes.
  char value[16];
  std::snprintf(value, sizeof value, "%d", number);
  AddTextLine(row, label, value);
}

void StatisticsDialog::AddTextRow(int32_t row, const char* label, const char* value,
                                  int32_t width) {
  if (!label || !value) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  // The width sets both columns: at 150 the label covers 260 to 410, and the value starts at 435
  // and is 100 wide. Ids follow the same pattern as in AddTextLine.
  const int32_t y = PAGE_TOP + PAGE_ROW_STEP * row;
  AddText(nullptr, 2 * row + 1, label, kRowFont, width, kRowHeight, kRowLabelX, y, 1, kLeftTop, -1);
  AddText(nullptr, 2 * row + 2, value, kRowFont, width - 50, kRowHeight, width + kRowValueGap, y, 1,
          kLeftTop, -1);
}

void StatisticsDialog::AddNumberRow(int32_t row, const char* label, int32_t number, int32_t width) {
  char value[16];
  std::snprintf(value, sizeof value, "%d", number);
  AddTextRow(row, label, value, width);
}

void StatisticsDialog::AddAverageRow(int32_t row, const char* label, double value, int32_t width) {
  char text[32];
  // Two decimals are always written, so 2.5 shows as "2.50"; a text too long for the buffer is
  // cut.
  std::snprintf(text, sizeof text, "%.2f", value);
  AddTextRow(row, label, text, width);
}

// Controls.

void StatisticsDialog::OnDropListSelect(int32_t item, int32_t id) {
  // The dialog does not turn the menu item into a game number itself; the shell offers it to the
  // games until one accepts it.
  if (id == GAMES_LIST && shell) shell->OnStatisticsDropList(item);
}

void StatisticsDialog::OnCheckBox(int32_t id) {
  if (filling && shell) shell->OnStatisticsCheckBox(id, currentGame);
}

void StatisticsDialog::OnSpinBoxChange(int32_t id) {
  if (filling && shell) shell->OnStatisticsSpinBox(id, currentGame);
}

void StatisticsDialog::OnButton(int32_t id) {
  switch (id) {
    case BUTTON_OK: {
      // The marks are applied and any failures named before the dialog closes. It closes even when
      // some players could not be cleared.
      const std::vector<std::string> failed = ApplyMarks();
      if (!failed.empty()) {
        std::string names;
        for (const std::string& name : failed) names += (names.empty() ? "" : ", ") + name;
        const std::string text =
            FormatWithText(Text("SID_SHELL_STATISTICSNOTCLEARED_FORMAT"), names);
        ShellMessageBox(text.c_str(), Text("SID_SHELL_CLEARSTATS").c_str(), kMbOk);
      }
      if (room) room->CloseStatistics();
      break;
    }
    case BUTTON_CANCEL:
      if (room) room->CloseStatistics();
      break;
    case BUTTON_CLEAR:
      MarkForClearing();
      break;
    default:
      break;
  }
}

void StatisticsDialog::MarkForClearing() {
  StatisticsPlayersListBoxItem* item = GetSelectedItem();
  if (!item || !IsPlayerShown()) return;
  if (ShellMessageBox(Text("SID_SHELL_CONFIRMCLEARSTATISTICS").c_str(),
                      Text("SID_SHELL_CLEARSTATS").c_str(), kMbYesNo) == kIdNo)
    return;
  // From here the page shows the cleared state and the button goes off, while the player's file
  // stays unchanged until OK.
  item->Mark(currentGame);
  ShowClearedStatistics(currentGame);
  UpdateClearButton();
}

// Finds the seated human player who uses this file, or null. Seats of other types are passed over
// even if their file name matches.
Player* StatisticsDialog::FindSeatOf(const char* fileName) {
  if (!shell || !shell->players) return nullptr;
  for (int32_t seat = 0; seat < shell->numSeats; ++seat) {
    Player* player = shell->players[seat];
    if (!player) continue;
    const int32_t kind = player->GetGameSettings()->seatType;
    if ((kind == SEAT_HUMAN_STOCK_FACE || kind == SEAT_HUMAN_FACE_FILE) &&
        std::strcmp(player->GetFileName(), fileName) == 0)
      return player;
  }
  return nullptr;
}

// Clears the marked games of each marked player and saves the player once. Returns the names of
// those whose file could not be read or saved; one failure does not stop the rest.
std::vector<std::string> StatisticsDialog::ApplyMarks() {
  std::vector<std::string> failed;
  for (int32_t i = 0; i < players->GetNumItems(); ++i) {
    auto* item = static_cast<StatisticsPlayersListBoxItem*>(players->GetItem(i));
    if (!item->HasMarks()) continue;
    // The file must still read: a failed read would leave the player read before in the scratch
    // player, whose statistics would then be cleared and written under this player's name.
    if (!scratch.Load(item->GetFileName())) {
      failed.push_back(item->GetText());
      continue;
    }
    Player* seated = FindSeatOf(item->GetFileName());
    // A seated player is cleared and saved through the object in the seat, so that the figures in
    // play and those in the file agree. Anyone else goes through the scratch player just loaded.
    Player* target = seated ? seated : &scratch;
    for (int32_t game = 0; game < NumGameRooms(); ++game)
      if (item->IsMarked(game)) target->ClearGameStatistics(game);
    if (!target->Save()) failed.push_back(item->GetText());
  }
  return failed;
}

// The shell's side: the dialog's game list and page controls go on to the games.

bool Shell::OnStatisticsDropList(int32_t itemId) {
  // The first game that accepts the item ends the search; false means that none knew it.
  for (int32_t game = 0; game < GetNumberOfGames(); ++game) {
    RoomInterface* registration = GetRoomInterface(game);
    if (registration && registration->OnStatisticsGameSelect(itemId)) return true;
  }
  return false;
}

bool Shell::OnStatisticsCheckBox(int32_t id, int32_t game) {
  // Refused while the dialog is open with no player shown, since there are no figures for the
  // control to act on. Without a dialog the call still goes to the game.
  if (gStatisticsDialog && !gStatisticsDialog->IsPlayerShown()) return false;
  RoomInterface* registration = GetRoomInterface(game);
  return registration && registration->OnStatisticsCheckBox(id);
}

bool Shell::OnStatisticsSpinBox(int32_t id, int32_t game) {
  if (gStatisticsDialog && !gStatisticsDialog->IsPlayerShown()) return false;
  RoomInterface* registration = GetRoomInterface(game);
  return registration && registration->OnStatisticsSpinBox(id);
}
