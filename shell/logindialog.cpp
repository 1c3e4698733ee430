/*
 * Runs the sign-in dialog, where players are listed, created, deleted and given a face, and the
 * small dialog that asks for a new name. The list is filled from the numbered player files;
 * selecting a row shows its face, and face changes stay in the row until SignInRow applies them to
 * a player. A new name passes through ValidateNewName and CreateNewPlayer to CloseNewPlayerDialog,
 * which adds and selects its row. SignInAndClose then seats the selected row's player, closes the
 * dialog and goes on to the target room, if there is one.
 */
#include "shell/logindialog.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "gexlib/gexbutton.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexgroupbox.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/removedfiles.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/window_events.h"
#include "shell/face.h"
#include "shell/player.h"
#include "shell/rewardfiles.h"
#include "shell/room.h"
#include "shell/setupwizard.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "shell/stockfaces.h"
#include "shell/util.h"

namespace {

constexpr const char* LAST_LOGIN_KEY = "LastLogin";
constexpr int32_t CREDITS_ROOM = 1002;
constexpr int32_t SYNC_VIEWER_ROOM = 1003;
constexpr int32_t NEW_NAME_EDIT = 0;

std::string Text(const char* id) {
  return GetShellString(id);
}

void Tell(const char* textId, const char* captionId) {
  ShellMessageBox(Text(textId).c_str(), Text(captionId).c_str(), kMbOk);
}

// The shell makes the player when it can, and a plain Player stands in otherwise, so the result is
// not null. The caller owns it, and it occupies no seat.
std::unique_ptr<Player> MakeScratchPlayer() {
  std::unique_ptr<Player> player(shell ? shell->CreatePlayer() : nullptr);
  if (!player) player = std::make_unique<Player>();
  return player;
}

// Tells whether the file can be opened now, which differs from its name being taken: a file that
// exists but cannot be opened gives false here.
bool FileOpens(const std::string& name) {
  int fd = OpenStoredFile(ResolvePath(name));
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// A null source becomes an empty text, and a source that is too long is cut to size - 1
// characters, with the ending zero still written.
void CopyName(char* destination, std::size_t size, const char* source) {
  std::snprintf(destination, size, "%s", source ? source : "");
}

// This product never locks the player list.
bool PlayerListLocked() {
  return false;
}

// The name of the player in seat 0, or an empty text when nobody is signed in.
std::string SignedInName() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (!player || !shell->IsPlayerHuman(0)) return "";
  return player->GetGameSettings()->name;
}

}  // namespace

std::string ReadLastLogin() {
  // The buffer holds a name of up to 50 characters. Without an ini file it stays empty, which
  // callers read as no last login.
  char name[51] = "";
  if (pApp && pApp->poIniFile) pApp->poIniFile->GetString(LAST_LOGIN_KEY, "", name, sizeof(name));
  return name;
}

void WriteLastLogin(const char* name) {
  if (pApp && pApp->poIniFile) pApp->poIniFile->SetString(LAST_LOGIN_KEY, name ? name : "");
}

// The list.

void LoginListBox::NotifySelectionChanged() {
  gexListBox::NotifySelectionChanged();
  // The base class records the change first, so the dialog finds the new selection when it asks
  // for the selected row.
  dialog->OnRowSelected();
}

// The new-player dialog.

NewPlayerDialog::NewPlayerDialog(LoginDialog* owner, bool quit)
    : gexDialogBox(true, nullptr), dialog(owner), quitLabel(quit) {
  SetBackground(3600243, 0);
}

void NewPlayerDialog::CreateControls() {
  AddTitleText(0, Text("SID_SHELL_NEWPLAYER").c_str(), 73, 1);
  AddRect(nullptr, -1, 252, 1, 2, 124, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 252, 1, 3, 125, 1, 255, 255, 255, 0, 0, 0);
  // OK and Cancel as one centred row with a gap between them.
  AddButton(nullptr, 0, 3300229, 32, 131, 2, Text("SID_GENERIC_OK").c_str(), 72, 75, 74, -1, 13);
  AddButton(nullptr, 1, 3300222, 134, 131, 2,
            Text(quitLabel ? "SID_GENERIC_QUIT" : "SID_GENERIC_CANCEL").c_str(), 72, 75, 74, -1,
            27);
  gexEditBox* name =
      AddEditBox(nullptr, NEW_NAME_EDIT, 3300227, 21, 46, 31, "", 200, 16, 9, 24, 2, NAME_CHARS, 1);
  if (name) {
    name->SetMaxLength(NAME_CHARS);
    name->SetMaxWidth(shell ? shell->GetPlayerNameMaxWidth() : 100);
    SetEditFocus(name);
  }
  AddText(nullptr, 1, Text("SID_SHELL_NAME_COLON").c_str(), 72, 116, 20, 28, 48, 1, 1);
}

std::string NewPlayerDialog::GetTrimmedName() const {
  const char* typed = GetEditBoxText(NEW_NAME_EDIT);
  std::string name = typed ? typed : "";
  // For a name of spaces only the search finds nothing, and passing that result to substr would
  // throw, so the empty text is made directly. With two leading spaces start is 2 and the rest of
  // the text is kept.
  std::size_t start = name.find_first_not_of(' ');
  name = start == std::string::npos ? std::string() : name.substr(start);
  if (int32_t(name.size()) < NAME_CHARS) {
    std::size_t end = name.find_last_not_of(' ');
    name = end == std::string::npos ? std::string() : name.substr(0, end + 1);
  }
  return name;
}

void NewPlayerDialog::HandleEvent(gexEvent* event) {
  // Shift, Ctrl and Alt held on OK open the second table of stock faces.
  if (event && !event->claimed && event->type == GEX_EVENT_PRESS &&
      (event->flags & (GEX_FLAG_SHIFT | GEX_FLAG_CTRL | GEX_FLAG_ALT)) ==
          (GEX_FLAG_SHIFT | GEX_FLAG_CTRL | GEX_FLAG_ALT)) {
    gexButton* ok = GetButton(0);
    // The flag belongs to the class and not to one dialog. The press is left unclaimed, so it
    // still reaches the base class below and works as an ordinary OK.
    if (ok && ok->ContainsEvent(event) && dialog->GetFaceBox() && dialog->IsPremadeMode())
      FaceChoiceDialog::extraStockFaces = true;
  }
  // A name holds only what the player file can store and the games can draw; a letter beyond that
  // is refused in words, as an empty or taken name is.
  if (event && !event->claimed && event->type == GEX_EVENT_KEY &&
      (event->flags & GEX_FLAG_ENGINE_KEY) == 0 && event->key == TYPED_CHARACTER_REFUSED) {
    // Claiming the event and returning keeps the refused letter from reaching the edit box.
    event->claimed = 1;
    Tell("SID_SHELL_NAMELETTERREFUSED", "SID_SHELL_INVALIDNAME");
    return;
  }
  gexDialogBox::HandleEvent(event);
}

void NewPlayerDialog::OnButton(int32_t id) {
  if (id == 0) {
    // Accepting or cancelling may dispose of this dialog, so nothing here may use its members
    // afterwards.
    dialog->ValidateNewName();
  } else if (id == 1) {
    dialog->CancelNewPlayer();
  }
}

// The sign-in dialog.

LoginDialog::LoginDialog(bool must, bool main, int32_t room, int32_t variation, bool seat)
    : mustSignIn(must),
      signInMain(must || main),
      fillsSeat(seat),
      targetRoom(room),
      targetVariation(variation) {
  SetBackground(3600215, 0);
}

LoginDialog::~LoginDialog() {
  // The shell's record of this dialog goes first, so that nothing can look it up while it is being
  // taken apart.
  ForgetShellDialog(this);
  if (newPlayerDialog) newPlayerDialog->Dispose();
  delete createdPlayer;
}

void LoginDialog::CreateControls() {
  FaceChoiceDialog::CreateControls();
  // Only a main player who may also cancel is told to sign in as somebody different; a forced
  // sign-in and an extra seat share the plain title.
  const bool different = signInMain && !mustSignIn;
  AddTitleText(TEXT_TITLE,
               Text(different ? "SID_SHELL_SIGNINDIFFERENT" : "SID_SHELL_SIGNIN").c_str(), 73, 1);
  AddText(nullptr, TEXT_LIST_LABEL, Text("SID_SHELL_PLAYERS_COLON").c_str(), 72, 200, 20, 10, 40, 1,
          1);
  list = new LoginListBox(this);
  AddListBox(list, PLAYER_LIST, 3300216, 4, 38, 1, 1, 3300203, 206, 120, 3300204, 206, 20, 3300207,
             206, 36, 104, 7, 24, 200, 96, 7, 24, 200, 16, 6, 31, 69, 66, 0, 0, 0, 3300217);
  // OK and Cancel at the right, as far from the edge as Credits is from the left, apart by a gap.
  AddButton(nullptr, BUTTON_OK, 3300229, 316, 392, 2, Text("SID_GENERIC_OK").c_str(), 72, 75, 74,
            -1, 13);
  AddButton(nullptr, BUTTON_CANCEL, 3300222, 418, 392, 2,
            Text(mustSignIn ? "SID_GENERIC_QUIT" : "SID_GENERIC_CANCEL").c_str(), 72, 75, 74, -1,
            27);
  gexButton* add = AddButton(nullptr, BUTTON_NEW, 3300222, 24, 188, 2,
                             Text("SID_GENERIC_NEW").c_str(), 72, 75, 74);
  gexButton* remove = AddButton(nullptr, BUTTON_DELETE, 3300222, 124, 188, 2,
                                Text("SID_GENERIC_DELETE").c_str(), 72, 75, 74);
  if (PlayerListLocked()) {
    if (add) add->Disable();
    if (remove) remove->Disable();
  }
  // Credits and Help are offered here only when the product has no main screen.
  if (!shell || !shell->HasMainScreen()) {
    AddButton(nullptr, BUTTON_CREDITS, 3300222, 10, 392, 2, Text("SID_SHELL_CREDITS").c_str(), 72,
              75, 74);
    AddButton(nullptr, BUTTON_HELP, 3300222, 110, 392, 2, Text("SID_GENERIC_HELP").c_str(), 72, 75,
              74);
  }
  if (shell && shell->IsSyncViewerAvailable())
    AddButton(nullptr, BUTTON_SYNC_VIEWER, 3300239, 10, 5, 2, "Sync Viewer", 72, 75, 74);
  AddGroupBox(nullptr, -1, "", 31, 270, 172, 245, 40, 1, 191, 157, 139, 255, 255, 255, false);
  AddRect(nullptr, -1, 1, 342, 239, 35, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 1, 342, 240, 36, 1, 255, 255, 255, 0, 0, 0);
  AddRect(nullptr, -1, 514, 1, 3, 384, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 514, 1, 4, 385, 1, 255, 255, 255, 0, 0, 0);
  AddGroupBox(nullptr, HELP_BOX, Text("SID_GENERIC_HELP").c_str(), 72, 223, 83, 9, 284, 1, 191, 157,
              139, 255, 255, 255, false);
  helpText = AddText(nullptr, HELP_TEXT, "", 35, 200, 71, 19, 294, 3, 1 | 4);

  // The list box must exist by now, because the rows are added to it and sorted here, before the
  // first selection is looked up.
  FillPlayerList();
  const std::string last = ReadLastLogin();
  if (GetNumRows() > 0) {
    // The starting row depends on the purpose: a forced sign-in prefers the last login, a change
    // of main player the one signed in now, and an extra seat the first row. A name that is no
    // longer listed gives -1 and so falls back to row 0.
    int32_t row = mustSignIn && !last.empty() ? FindRow(last.c_str()) : -1;
    const std::string current = SignedInName();
    if (!mustSignIn && signInMain && !current.empty()) row = FindRow(current.c_str());
    list->SetSelectedIndex(row >= 0 ? row : 0, true);
  } else {
    // An empty list has no row to take a face from, so the first stock face is shown.
    SelectFace(FACE_KIND_PREMADE, 0, "", true);
  }
}

void LoginDialog::FillPlayerList() {
  std::unique_ptr<Player> scratch = MakeScratchPlayer();
  scratch->Reset(-1, SEAT_HUMAN_STOCK_FACE);
  // Signing in the main player again lists the one signed in, so that the list shows who plays now
  // (choosing them changes nothing); the other seated players stay out of it.
  const std::string current = signInMain ? SignedInName() : std::string();
  unreadableFiles.clear();
  // Each possible number is tried, since deleted players leave gaps: a missing file 3 must not
  // hide file 4.
  for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n) {
    const std::string file = PlayerFileName(n);
    if (!scratch->Load(file.c_str())) {
      // A player whose file is there but cannot be read is named when the dialog opens.
      if (StoredNameTaken(ResolvePath(file))) {
        unreadableFiles += unreadableFiles.empty() ? "" : ", ";
        unreadableFiles += ResolvePath(file);
      }
      continue;
    }
    const bool isCurrent = !current.empty() && current == scratch->GetGameSettings()->name;
    // Players already seated are left out, because one player cannot take two seats. A forced
    // sign-in lists everybody.
    if (!mustSignIn && !isCurrent && shell && shell->IsPlayerNameInUse(scratch.get())) continue;
    const GameSettings* settings = scratch->GetGameSettings();
    AddPlayerRow(settings->name, file.c_str(), settings->faceFile, settings->seatType,
                 settings->stockFace);
  }
  list->SortItems();
}

void LoginDialog::AddPlayerRow(const char* name, const char* file, const char* faceFile,
                               int32_t seatType, int32_t stockFace) {
  auto* row = new LoginListBoxItem();
  row->SetText(name);
  CopyName(row->playerFile, sizeof(row->playerFile), file);
  CopyName(row->faceFile, sizeof(row->faceFile), faceFile);
  row->seatType = uint8_t(seatType);
  // The row stores the face in one byte. An index of -1 or 300 does not fit and becomes 0, the
  // first stock face.
  row->stockFace = uint8_t(stockFace < 0 || stockFace > 255 ? 0 : stockFace);
  // A player who wears a face beyond the first table needs the second one opened, or that face
  // could not be shown.
  if (row->stockFace >= GetNumStockFacesA()) extraStockFaces = true;
  list->AddItemObject(row);
}

int32_t LoginDialog::Run() {
  Open();
  // Unreadable files are reported together in one message, before the new-player dialog can open
  // on top.
  if (!unreadableFiles.empty())
    ShellMessageBox(
        FormatWithText(Text("SID_SHELL_PLAYERFILEDAMAGED_FORMAT"), unreadableFiles).c_str(),
        Text("SID_SHELL_SIGNIN").c_str(), kMbOk);
  if (GetNumRows() == 0 && OpensNewPlayerWhenEmpty()) OpenNewPlayerDialog();
  return 0;
}

// The match is exact, including case, and gives the first such row or -1. IsNameTaken compares
// more loosely.
int32_t LoginDialog::FindRow(const char* name) const {
  for (int32_t i = 0; i < GetNumRows(); ++i)
    if (std::strcmp(GetRow(i)->GetText(), name) == 0) return i;
  return -1;
}

int32_t LoginDialog::GetNumRows() const {
  return list ? list->GetNumItems() : 0;
}

LoginListBoxItem* LoginDialog::GetRow(int32_t index) const {
  return list ? static_cast<LoginListBoxItem*>(list->GetItem(index)) : nullptr;
}

LoginListBoxItem* LoginDialog::GetSelectedRow() const {
  return list ? GetRow(list->GetSelectedIndex()) : nullptr;
}

std::string LoginDialog::GetSelectedFaceFile() const {
  LoginListBoxItem* row = GetSelectedRow();
  return row ? row->faceFile : "";
}

void LoginDialog::OnRowSelected() {
  LoginListBoxItem* row = GetSelectedRow();
  if (!row) return;
  // A face file that is missing or cannot be read shows the first stock face until it is back;
  // the row keeps the face its player chose.
  const bool faceThere = row->seatType == SEAT_HUMAN_STOCK_FACE || FaceExists(row->faceFile);
  // While this is set, OnFaceSelected and SetFaceChoice return early. Otherwise showing the
  // fallback for a missing home-made face could write stock face 0 into the row, and signing in
  // would save it as the player's choice.
  showingRow = true;
  if (faceThere)
    SelectFace(row->seatType, row->stockFace, row->faceFile, true);
  else
    SelectFace(FACE_KIND_PREMADE, 0, "", true);
  showingRow = false;
  // A missing face gets no voice file made for it.
  SelectVoice(faceThere ? ReadFaceVoice(row->faceFile) : FACE_DEFAULT_VOICE);
  SetTextById(TEXT_FACE_NAME, row->GetText());
}

// The selected row is left out of the search, so the answer tells whether some other listed player
// wears this face file.
bool LoginDialog::IsFaceInUse(const char* faceFile) {
  LoginListBoxItem* selected = GetSelectedRow();
  for (int32_t i = 0; i < GetNumRows(); ++i) {
    LoginListBoxItem* row = GetRow(i);
    if (row != selected && row->seatType == SEAT_HUMAN_FACE_FILE &&
        std::strcmp(row->faceFile, faceFile) == 0)
      return true;
  }
  return false;
}

// Stores a new face of the kind the row already has, either the index or the file name. A change
// of kind goes through SetFaceChoice.
void LoginDialog::OnFaceSelected(int32_t position, const char* faceFile) {
  LoginListBoxItem* row = GetSelectedRow();
  if (!row || showingRow) return;
  if (row->seatType == SEAT_HUMAN_STOCK_FACE)
    row->stockFace = uint8_t(position);
  else
    CopyName(row->faceFile, sizeof(row->faceFile), faceFile);
}

void LoginDialog::SetFaceChoice(int32_t kind, int32_t stockIndex, const char* faceFile) {
  LoginListBoxItem* row = GetSelectedRow();
  if (!row || showingRow) return;
  // The row alone changes here; a player's file gets the choice when SignInRow applies the row, so
  // cancelling the dialog drops it.
  row->seatType = uint8_t(kind);
  if (kind == SEAT_HUMAN_STOCK_FACE)
    row->stockFace = uint8_t(stockIndex);
  else
    CopyName(row->faceFile, sizeof(row->faceFile), faceFile);
}

// New players.

int32_t LoginDialog::FreeStockFace() const {
  std::vector<bool> worn(size_t(GetNumStockFacesA()), false);
  auto wear = [&worn](int32_t seatType, int32_t stockFace) {
    if (seatType == SEAT_HUMAN_STOCK_FACE && stockFace >= 0 && stockFace < int32_t(worn.size()))
      worn[size_t(stockFace)] = true;
  };
  for (int32_t i = 0; i < GetNumRows(); ++i) wear(GetRow(i)->seatType, GetRow(i)->stockFace);
  for (int32_t seat = 0; shell && seat < shell->numSeats; ++seat) {
    if (shell->players[seat] && shell->IsPlayerHuman(seat))
      wear(shell->players[seat]->GetGameSettings()->seatType,
           shell->players[seat]->GetGameSettings()->stockFace);
  }
  for (size_t face = 0; face < worn.size(); ++face)
    if (!worn[face]) return int32_t(face);
  return 0;
}

// Returns the first number that is neither taken on disk nor held in memory, or an empty text when
// every number is in use. Callers must test for the empty text.
std::string LoginDialog::FindFreePlayerFile() {
  for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n) {
    std::string name = PlayerFileName(n);
    // A player file that is there but cannot be read is still somebody's: it is never overwritten.
    if (!StoredNameTaken(ResolvePath(name)) && !IsPlayerFileHeld(name.c_str())) return name;
    if (!FileOpens(name)) DebugPrint("sign-in: %s cannot be read; left alone\n", name.c_str());
  }
  return "";
}

void LoginDialog::OpenNewPlayerDialog() {
  // The limit is checked before the dialog opens, so that nobody types a name that cannot be
  // stored.
  if (FindFreePlayerFile().empty()) {
    Tell("SID_SHELL_100PLAYERS", "SID_SHELL_PLAYERLIMITREACHED");
    return;
  }
  if (!newPlayerDialog) {
    // With no player to fall back on, a forced sign-in leaves quitting as the only way out, so the
    // second button says so. CancelNewPlayer acts on the same condition.
    newPlayerDialog = new NewPlayerDialog(this, mustSignIn && GetNumRows() == 0);
    newPlayerDialog->CreateControls();
    newPlayerDialog->Center(0, 0);
  }
  newPlayerDialog->Show();
}

// Upper and lower case count as the same, so "Ann" blocks "ANN". The rows alone are not enough:
// seated players may be left out of the list, and an open settings dialog may hold names of its
// own.
bool LoginDialog::IsNameTaken(const std::string& name) {
  for (int32_t i = 0; i < GetNumRows(); ++i)
    if (AsciiEqualsNoCase(GetRow(i)->GetText(), name.c_str())) return true;
  if (shell) {
    for (int32_t seat = 0; seat < shell->numSeats; ++seat) {
      Player* player = shell->players[seat];
      if (!player) continue;
      const int32_t type = player->GetGameSettings()->seatType;
      if ((type == SEAT_HUMAN_STOCK_FACE || type == SEAT_HUMAN_FACE_FILE) &&
          AsciiEqualsNoCase(player->GetGameSettings()->name, name.c_str()))
        return true;
    }
  }
  SettingsSeats* settings = sharedDialogs ? sharedDialogs->GetSettingsSeats() : nullptr;
  return settings && settings->UsesName(name.c_str());
}

// The new-player dialog stays open after each refusal, so the name can be corrected. It is closed
// only once the player has been created.
bool LoginDialog::ValidateNewName() {
  if (!newPlayerDialog) return false;
  const std::string name = newPlayerDialog->GetTrimmedName();
  if (IsNameTaken(name)) {
    Tell("SID_SHELL_PLAYEREXISTS", "SID_SHELL_DUPLICATEPLAYER");
    return false;
  }
  if (name.empty()) {
    Tell("SID_SHELL_MUSTCREATEPLAYER", "SID_SHELL_INVALIDNAME");
    return false;
  }
  if (!CreateNewPlayer(name)) return false;
  CloseNewPlayerDialog(true);
  return true;
}

bool LoginDialog::CreateNewPlayer(const std::string& name) {
  // A player left from an earlier attempt is freed first, as this member owns what it points to.
  delete createdPlayer;
  createdPlayer = MakeScratchPlayer().release();
  // A ready-made face that nobody listed or seated wears, so that the new player is told apart at
  // the table; the player may choose another before signing in.
  createdPlayer->Reset(0, SEAT_HUMAN_STOCK_FACE);
  createdPlayer->GetGameSettings()->faceFile[0] = '\0';
  createdPlayer->GetGameSettings()->stockFace = FreeStockFace();
  CopyName(createdPlayer->GetGameSettings()->name, PLAYER_NAME_SIZE, name.c_str());
  const std::string file = FindFreePlayerFile();
  // The file name is kept in the dialog because CloseNewPlayerDialog needs it again for the new
  // row.
  CopyName(reservedFile, sizeof(reservedFile), file.c_str());
  createdPlayer->SetFileName(reservedFile);
  // Reward files are made only when a player file was found, since they belong to that player.
  if (!file.empty() && shell && shell->HasRewards()) {
    Rewards rewards(createdPlayer);
    if (rewards.CreateFiles()) rewards.Load(createdPlayer);
  }
  if (file.empty()) {
    Tell("SID_SHELL_100PLAYERS", "SID_SHELL_PLAYERLIMITREACHED");
    delete createdPlayer;
    createdPlayer = nullptr;
    return false;
  }
  if (!createdPlayer->Save()) {
    DebugPrint("sign-in: the new player's file %s could not be written\n", reservedFile);
    // Refusing the player would leave a fresh account with nobody to sign in: the player plays
    // this run from memory, and the message names the user's folder, where every player is
    // written (never the program folder it may be read from).
    createdPlayer->HoldInMemory();
    std::string folder = ResolveWritePath(file);
    // Keeps everything up to and including the last slash: "a/b/p" has it at index 3 and is cut to
    // "a/b/". Without a slash the text becomes empty.
    folder.resize(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/') + 1);
    // The text names the folder, then the player: each half is filled on its own, so that a '%'
    // in the folder's path or the name is shown as it is.
    const std::string format = Text("SID_SHELL_PLAYERNOTSAVED_FORMAT");
    const std::size_t first = format.find("%s");
    // In a text such as "In %s: %s" the places are found at 3 and 7, so the halves are "In %s: "
    // and "%s". A text with a single place gets the folder alone.
    const std::size_t second = first == std::string::npos ? first : format.find("%s", first + 2);
    const std::string message = second == std::string::npos
                                    ? FormatWithText(format, folder)
                                    : FormatWithText(format.substr(0, second), folder) +
                                          FormatWithText(format.substr(second), name);
    ShellMessageBox(message.c_str(), Text("SID_SHELL_NEWPLAYER").c_str(), kMbOk);
  }
  return true;
}

void LoginDialog::CloseNewPlayerDialog(bool accepted) {
  if (accepted && createdPlayer) {
    // The row shows the face the new player's file holds: another player's home-made face would
    // be shown here but not worn at the table.
    const GameSettings* settings = createdPlayer->GetGameSettings();
    AddPlayerRow(settings->name, reservedFile, "", SEAT_HUMAN_STOCK_FACE, settings->stockFace);
    list->SortItems();
    list->ClearSelection();
    // The row is looked up by name after sorting, because sorting may have moved it from the end
    // of the list.
    list->SetSelectedIndex(FindRow(createdPlayer->GetGameSettings()->name), true);
  }
  if (newPlayerDialog) {
    newPlayerDialog->Dispose();
    newPlayerDialog = nullptr;
  }
  // The setup wizard follows only outside a game, when no room is waiting as target and the wizard
  // has pages. The player is then kept, and is freed by the next creation, a cancel or the
  // destructor.
  const bool toWizard = createdPlayer && targetRoom == -1 && room && !room->IsGameRoom() &&
                        GetNumSetupWizardPages() > 0;
  if (toWizard) {
    if (sharedDialogs) sharedDialogs->RunSetupWizard(createdPlayer);
  } else {
    delete createdPlayer;
    createdPlayer = nullptr;
  }
}

void LoginDialog::CancelNewPlayer() {
  delete createdPlayer;
  createdPlayer = nullptr;
  // What cancelling means depends on the list. With players present just the name dialog closes;
  // with none, a forced sign-in asks about quitting and leaves the dialog open, and an optional
  // one closes the sign-in as well.
  if (GetNumRows() > 0) {
    CloseNewPlayerDialog(false);
  } else if (mustSignIn) {
    if (GEXshell) GEXshell->ConfirmQuit(false);
  } else {
    CloseNewPlayerDialog(false);
    if (room) room->CloseLoginDialog();
  }
}

// Deleting players.

void LoginDialog::DeleteSelectedPlayer() {
  LoginListBoxItem* row = GetSelectedRow();
  if (!row) return;
  if (ShellMessageBox(Text("SID_SHELL_CONFIRMDELETEPLAYER").c_str(),
                      Text("SID_GENERIC_DELETE").c_str(), kMbYesNo) != kIdYes)
    return;
  // The name is turned into a string of its own for the call, so it stays valid when the row it
  // came from is removed.
  DeletePlayerFiles(row->GetText());
  if (GetNumRows() > 0)
    list->SetSelectedIndex(0, true);
  else
    OpenNewPlayerDialog();
}

bool LoginDialog::DeletePlayerFiles(const std::string& name) {
  char file[PLAYER_FILE_NAME_SIZE] = "";
  ::FindPlayerFile(name.c_str(), file);
  // A player held in memory may have no file that opens, so either sign is enough to go on. An
  // empty file name means no player was found, and nothing is touched.
  if (file[0] == '\0' || (!FileOpens(file) && !IsPlayerFileHeld(file))) return false;
  ForgetHeldPlayerFile(file);
  // The number is looked up before the player's file is removed, and is used at the end to name
  // the reward logs.
  const int32_t number = ::FindPlayerFileNumber(name.c_str());
  if (ReadLastLogin() == name) WriteLastLogin("");
  if (LoginListBoxItem* row = GetSelectedRow())
    list->RemoveItem(list->GetSelectedIndex(), row->GetText());
  // A player shipped in the program folder is removed for this user: the removal is recorded in
  // the user's folder, and the player does not come back.
  RemoveStoredFile(file);
  std::string folder = file;
  const std::size_t dot = folder.find('.');
  // The folder is named like the player file without its ending: a file "abc.xyz" has its dot at 3
  // and gives "abc".
  if (dot != std::string::npos && dot < 13) folder = folder.substr(0, dot);
  // Only the player's saved games are removed; a folder that holds anything else stays.
  std::vector<FolderEntry> entries;
  if (ListFolder(folder, &entries)) {
    for (const FolderEntry& entry : entries) {
      // A name must be longer than the ending itself, so "a.sav" is removed and a file called just
      // ".sav" stays.
      if (entry.name.size() > 4 &&
          AsciiEqualsNoCase(entry.name.c_str() + entry.name.size() - 4, ".sav"))
        RemoveStoredFile(folder + "\\" + entry.name);
    }
    std::error_code error;
    const std::filesystem::path path = ResolveWritePath(folder);
    // With the error argument a failed check gives false and does not throw, so a folder that
    // cannot be examined is left in place.
    if (std::filesystem::is_empty(path, error)) std::filesystem::remove(path, error);
  }
  // A seat still holding the deleted player would write its file again at the next save.
  if (shell) {
    for (int32_t seat = 0; seat < shell->numSeats; ++seat) {
      Player* seated = shell->players[seat];
      if (seated && shell->IsPlayerHuman(seat) &&
          std::strcmp(seated->GetGameSettings()->name, name.c_str()) == 0)
        seated->Reset(seat, SEAT_EMPTY);
    }
  }
  OnPlayerDeleted(name.c_str(), folder.c_str());
  if (shell && shell->HasRewards() && number >= 0) {
    // The logs carry the player's number, so number 7 removes rchk7.log and rled7.log.
    RemoveStoredFile("rchk" + std::to_string(number) + ".log");
    RemoveStoredFile("rled" + std::to_string(number) + ".log");
  }
  return true;
}

// Signing in.

void LoginDialog::ApplyRowFace(Player* player, const LoginListBoxItem* row) {
  GameSettings* settings = player->GetGameSettings();
  settings->seatType = row->seatType;
  if (row->seatType == SEAT_HUMAN_STOCK_FACE) {
    settings->faceFile[0] = '\0';
    settings->stockFace = row->stockFace;
  } else {
    CopyName(settings->faceFile, FACE_FILE_NAME_SIZE, row->faceFile);
  }
}

// Applies the row to one of four places, tried in this order: the open settings dialog, the main
// player, the seat being changed, and the first seat without a human. The settings dialog receives
// the choice itself, and no player is loaded here.
void LoginDialog::SignInRow(LoginListBoxItem* row) {
  if (SettingsSeats* settings = sharedDialogs ? sharedDialogs->GetSettingsSeats() : nullptr) {
    const bool stock = row->seatType == SEAT_HUMAN_STOCK_FACE;
    settings->SetSeatFromSignIn(row->playerFile, row->seatType, row->stockFace,
                                stock ? "" : row->faceFile);
    return;
  }
  if (!shell) return;
  if (signInMain) {
    Player* main = shell->GetSignedInPlayer();
    if (!main) return;
    // The player who is leaving is saved before Reset clears the object, or changes since the last
    // save would be lost.
    if (!main->IsEmpty() && main->GetFileName()[0] != '\0') shell->SavePlayer(main);
    const int32_t other = shell->FindHumanSeatByName(row->GetText());
    // When the chosen player already sits elsewhere the two change places, so nobody is seated
    // twice. With other at 3, seats 0 and 3 are swapped and both seat numbers put right. The local
    // pointer must then follow to seat 0, or Reset would clear the player who just moved to seat
    // 3.
    if (other > 0) {
      std::swap(shell->players[0], shell->players[other]);
      shell->players[0]->m_seat = 0;
      shell->players[other]->m_seat = other;
      main = shell->players[0];
    }
    main->Reset(0, SEAT_HUMAN_STOCK_FACE);
    if (!main->Load(row->playerFile)) return;
    ApplyRowFace(main, row);
    shell->SavePlayer(main);
    WriteLastLogin(main->GetGameSettings()->name);
    return;
  }
  if (room && room->GetSeatBeingChanged()) {
    std::unique_ptr<Player> scratch = MakeScratchPlayer();
    scratch->Reset(0, SEAT_HUMAN_STOCK_FACE);
    if (!scratch->Load(row->playerFile)) return;
    ApplyRowFace(scratch.get(), row);
    shell->SavePlayer(scratch.get());
    // The same player may also be seated elsewhere, so those seats get the new face as well. The
    // seat being changed is skipped, because it receives the whole player below.
    for (int32_t seat = 0; seat < shell->numSeats; ++seat) {
      Player* same = shell->players[seat];
      if (!same || same == room->GetSeatBeingChanged()) continue;
      if (std::strcmp(same->GetGameSettings()->name, row->GetText()) != 0) continue;
      ApplyRowFace(same, row);
    }
    room->SetSeatPlayer(room->GetSeatBeingChanged()->m_seat, scratch.get());
    // The mark is cleared once used; left in place, it would send the next sign-in to this seat
    // again.
    room->SetSeatBeingChanged(nullptr);
    return;
  }
  for (int32_t seat = 0; seat < shell->numSeats; ++seat) {
    Player* player = shell->players[seat];
    // Seats of human players are passed over, so a computer player or an empty seat gives way.
    // When all seats are human nothing happens.
    if (!player || shell->IsPlayerHuman(seat)) continue;
    player->Reset(seat, SEAT_HUMAN_STOCK_FACE);
    if (!player->Load(row->playerFile)) return;
    player->m_seat = seat;
    ApplyRowFace(player, row);
    shell->SavePlayer(player);
    return;
  }
}

bool LoginDialog::SignInAndClose() {
  // Only the player who signs in is written: the other rows' players did not sign in.
  if (LoginListBoxItem* row = GetSelectedRow()) SignInRow(row);
  // Closing may dispose of this dialog, so everything needed later is copied first and no member
  // is read after CloseLoginDialog.
  const int32_t target = targetRoom, variation = targetVariation;
  const bool seat = fillsSeat, main = signInMain;
  Room* current = room;
  if (current) current->CloseLoginDialog();
  if (target != -1 && shell) {
    if (shell->IsGameRoomNumber(target)) {
      // The game is started with its variation before the room is entered, so the new room finds
      // it set up.
      if (RoomInterface* game = shell->GetRoomInterface(target)) game->StartGame(target, variation);
    }
    shell->NewRoom(target);
  }
  if (seat && current) current->OnPlayersChanged(false, -1);
  if (main && shell) shell->PlayBackgroundMusic();
  return true;
}

bool LoginDialog::OnOk() {
  // The selected row is signed in as it stands; with no row selected the dialog simply closes.
  return SignInAndClose();
}

void LoginDialog::OnCancel() {
  if (mustSignIn) {
    // Refusing to quit returns to the dialog, since a forced sign-in cannot be left without a
    // player.
    if (!GEXshell || !GEXshell->ConfirmQuit(false)) return;
    if (shell && shell->HasMainScreen()) shell->PlayBackgroundMusic();
  }
  if (room) room->CloseLoginDialog();
}

void LoginDialog::OnButton(int32_t id) {
  // The face dialog handles its own buttons first; the cases below add those of sign-in.
  FaceChoiceDialog::OnButton(id);
  switch (id) {
    case BUTTON_OK:
      OnOk();
      break;
    case BUTTON_CANCEL:
      OnCancel();
      break;
    case BUTTON_NEW:
      OpenNewPlayerDialog();
      break;
    case BUTTON_DELETE:
      DeleteSelectedPlayer();
      break;
    case BUTTON_CREDITS:
      SignInAndClose();
      // The dialog may be gone after SignInAndClose, so this uses the global shell and no member.
      // The sync viewer case works the same way.
      if (shell) shell->NewRoom(CREDITS_ROOM);
      break;
    case BUTTON_HELP:
      if (shell) shell->ShowHelpTopic(1);
      break;
    case BUTTON_SYNC_VIEWER:
      SignInAndClose();
      if (shell) shell->NewRoom(SYNC_VIEWER_ROOM);
      break;
    default:
      break;
  }
}

// Roll-over help.

void LoginDialog::SetHelp(const char* stringId) {
  // What is remembered is the text's id and not the shown words, and GetHelpText returns that id.
  // UpdateRollover compares it to avoid setting the same text on every mouse move.
  helpId = stringId ? stringId : "";
  if (helpText) helpText->SetText(stringId ? Text(stringId).c_str() : "");
}

std::string LoginDialog::GetHelpText() const {
  return helpId;
}

void LoginDialog::UpdateRollover(gexEvent* event) {
  struct Entry {
    gexFeature* control;
    const char* help;
  };
  gexButton* cancel = GetButton(BUTTON_CANCEL);
  const char* cancelHelp =
      mustSignIn ? "SID_SHELL_LOGINROLLOVER_QUIT" : "SID_SHELL_LOGINROLLOVER_CANCEL";
  // The face box explains itself in one of three ways: that files were turned away while home-made
  // faces are shown, or else whether faces talk.
  const char* faceHelp = faceBox && faceBox->GetFaces()->HasRejectedFiles() && IsMadeFaceMode()
                             ? "SID_SHELL_MIENWRIGHT_FILTERED_NONTALKING"
                             : (FacesTalk() ? "SID_SHELL_LOGINROLLOVER_PICTURE_TALKING"
                                            : "SID_SHELL_LOGINROLLOVER_PICTURE_NONTALKING");
  const Entry entries[] = {
      {GetButton(BUTTON_OK), "SID_SHELL_LOGINROLLOVER_OK"},
      {cancel, cancelHelp},
      {GetButton(BUTTON_NEW), "SID_SHELL_LOGINROLLOVER_NEW"},
      {GetButton(BUTTON_DELETE), "SID_SHELL_LOGINROLLOVER_DELETE"},
      {GetButton(BUTTON_EDITOR), "SID_SHELL_LOGINROLLOVER_MIENWRIGHT"},
      {GetButton(BUTTON_CREDITS), "SID_SHELL_LOGINROLLOVER_CREDITS"},
      {GetButton(BUTTON_HELP), "SID_SHELL_LOGINROLLOVER_HELP"},
      {faceBox, faceHelp},
      {GetRadioButton(RADIO_PREMADE, KIND_GROUP), "SID_SHELL_LOGINROLLOVER_STANDARD_FACES"},
      {GetRadioButton(RADIO_MADE, KIND_GROUP), "SID_SHELL_LOGINROLLOVER_CUSTOM_FACES"},
      {list, "SID_SHELL_LOGINROLLOVER_LIST_BOX"},
      {GetButton(BUTTON_DELETE_FACE), "SID_SHELL_LOGINROLLOVER_DELETE_FACE"},
  };
  // The first visible control under the pointer decides. Products without some of these buttons
  // leave null entries, which are skipped.
  for (const Entry& entry : entries) {
    if (entry.control && !entry.control->IsHidden() && entry.control->ContainsEvent(event)) {
      if (helpId != entry.help) SetHelp(entry.help);
      return;
    }
  }
  // Help is cleared only by a move away from all controls; a press on an empty spot leaves it
  // standing.
  if (event->type == GEX_EVENT_MOVE && !helpId.empty()) SetHelp(nullptr);
}

void LoginDialog::HandleEvent(gexEvent* event) {
  // Typed keys are kept out, since roll-over help depends on the pointer. The null test belongs
  // here because UpdateRollover uses the event unchecked.
  if (event && event->type != GEX_EVENT_KEY) UpdateRollover(event);
  FaceChoiceDialog::HandleEvent(event);
}
