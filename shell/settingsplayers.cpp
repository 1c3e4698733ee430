// The settings dialog's players page: the seats with their faces, filling and clearing them, the
// face and biography dialogs, and taking the seats into the game on OK.
#include <cstdio>
#include <cstring>

#include "gexlib/gexbutton.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/startup.h"
#include "shell/character.h"
#include "shell/player.h"
#include "shell/seatdialogs.h"
#include "shell/seatface.h"
#include "shell/settingsdialog.h"
#include "shell/util.h"

namespace {

// A seat's block: the framed face at the seat's point, its name under it, and a column of buttons
// at the right of the seat's half of the page (Add or Replace, then Face, then Clear).
constexpr int32_t kButtonsDX = 150;
// The offsets are added to the seat's point: for a seat at y 100 the three buttons stand at 100,
// 130 and 160, and the name at 187.
constexpr int32_t kSecondRowDY = 30;
constexpr int32_t kThirdRowDY = 60;
constexpr int32_t kNameDX = 2;
constexpr int32_t kNameDY = 87;
constexpr int32_t kPreferredDY = 110;
constexpr int32_t kFacePriority = 5;
constexpr int32_t kSeatFrame = 3300232;
constexpr int32_t kLeftTop = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;
// The page arrows sit in reading order under the seats: back to the first four at the left, on to
// the next four beside it; the help line then starts to their right.
constexpr int32_t kArrowY = 376;
constexpr int32_t kHelpLineBesideArrowsX = 75;
constexpr int32_t kHelpLineBesideArrowsWidth = 242;
// The characters' commands of the seats' menus, and the menu's "real person".
constexpr int32_t kFirstCharacterCommand = 100076;
// Both ends belong to the range, so it covers 33 commands. The real-person command 100075 lies
// just below it and needs its own test.
constexpr int32_t kLastCharacterCommand = 100108;
constexpr int32_t kRealPersonCommand = 100075;

// A null player counts as an empty seat, so it is neither human nor computer.
bool IsHuman(const Player* player) {
  const int32_t type = player ? player->GetGameSettings()->seatType : SEAT_EMPTY;
  return type == SEAT_HUMAN_STOCK_FACE || type == SEAT_HUMAN_FACE_FILE;
}

bool IsComputer(const Player* player) {
  return player && player->GetGameSettings()->seatType == SEAT_COMPUTER;
}

// The face part of a seat's settings: its kind, the stock face and the face file (empty for a
// stock face).
void SetFace(Player* player, int32_t seatType, int32_t stockFace, const char* faceFile) {
  GameSettings* settings = player->GetGameSettings();
  settings->seatType = seatType;
  settings->stockFace = stockFace;
  // The copy is cut to the size of the field and always terminated. A stock face empties the
  // field, so no earlier file name stays behind.
  std::snprintf(settings->faceFile, sizeof settings->faceFile, "%s",
                seatType == SEAT_HUMAN_STOCK_FACE || !faceFile ? "" : faceFile);
}

}  // namespace

// This decides whether the seats get drop lists or plain buttons. GetSeatControl repeats the test
// to find them again, so the answer must not change once BuildPlayersPage has run.
bool SettingsDialog::HasCharacters() const {
  return shell && shell->GetNumCharacters() > 0;
}

// Both conditions matter: the tab can be checked while the dialog itself is still hidden, and
// controls or faces made then must not appear yet.
bool SettingsDialog::ShowsPlayersPage() const {
  return playersTab && playersTab->IsChecked() && IsShown();
}

Player* SettingsDialog::GetCopy(int32_t seat) const {
  return seat >= 0 && seat < GetNumCopies() ? copies[size_t(seat)] : nullptr;
}

SeatPoint SettingsDialog::GetSeatPosition(int32_t seat) const {
  return seat >= 0 && seat < SETTINGS_MAX_SEATS ? seatPositions[seat] : SeatPoint{0, 0};
}

const SeatFace* SettingsDialog::GetSeatFace(int32_t seat) const {
  return seat >= 0 && seat < SETTINGS_MAX_SEATS ? seatFaces[seat].get() : nullptr;
}

gexFeature* SettingsDialog::GetSeatControl(int32_t seat) const {
  const int32_t id = FIRST_SEAT_CONTROL + seat;
  if (HasCharacters()) return GetDropListButton(id);
  return GetButton(id);
}

int32_t SettingsDialog::CountOccupiedSeats() const {
  int32_t occupied = 0;
  // Each entry of copies is used without a null test. An empty seat is therefore a Player that
  // answers IsEmpty, never a null pointer.
  for (const Player* copy : copies) occupied += copy->IsEmpty() ? 0 : 1;
  return occupied;
}

int32_t SettingsDialog::GetSeatMenuId() const {
  if (!counts.fillWithComputers) return MENU_SEAT_REAL;
  if (counts.maxHumans == 1) return MENU_SEAT_CHARACTERS;
  return MENU_SEAT_REAL_CHARACTERS;
}

// Only human seats are compared, so a computer player with the same name does not block it. The
// comparison is case-sensitive.
bool SettingsDialog::IsPlayerNameSeated(const char* name) const {
  if (!name) return false;
  for (const Player* copy : copies)
    if (IsHuman(copy) && std::strcmp(copy->GetGameSettings()->name, name) == 0) return true;
  return false;
}

bool SettingsDialog::IsCharacterSeated(int32_t characterId) const {
  for (const Player* copy : copies)
    if (IsComputer(copy) && copy->m_characterId == characterId) return true;
  return false;
}

bool SettingsDialog::CanSeatCharacter(int32_t characterId) {
  const Player* selected = GetCopy(selectedSeat);
  // Choosing the character that already sits in the selected seat is refused without a message.
  // This test has to come first, because IsCharacterSeated also looks at the selected seat and
  // would lead to the "already in game" notice.
  if (IsComputer(selected) && selected->m_characterId == characterId) return false;
  if (!AllowDuplicateCharacters() && IsCharacterSeated(characterId)) {
    ShowAlreadyInGame(::GetCharacterName(characterId));
    return false;
  }
  return true;
}

// Building and refreshing.

void SettingsDialog::AddToPlayersPage(gexFeature* feature) {
  if (!feature || !playersTab) return;
  playersTab->AddPageFeature(feature);
  // Features can be added while the game page is in front or the dialog is hidden, so they are
  // hidden here until the tab shows its page.
  if (!ShowsPlayersPage()) feature->Hide();
}

void SettingsDialog::BuildPlayersPage() {
  // Only the controls that last as long as the page are made here. Whatever depends on who sits in
  // a seat (face, frame, Face, Clear and biography buttons, preferred box) comes from RefreshSeat
  // through the refresh at the end.
  for (int32_t seat = 0; seat < pageSeats; ++seat) {
    const SeatPoint at = seatPositions[seat];
    gexFeature* control = nullptr;
    if (HasCharacters()) {
      control = AddDropListButton(nullptr, FIRST_SEAT_CONTROL + seat, 3300209, at.x + kButtonsDX,
                                  at.y, 1, GetSeatMenuId(), false, "", 31, 31, 66, -1);
    } else {
      control = AddButton(nullptr, FIRST_SEAT_CONTROL + seat, 3300222, at.x + kButtonsDX, at.y, 1,
                          "", 72, 75, 74, -1);
    }
    AddToPlayersPage(control);
    // The name starts empty. RefreshSeat fills it and moves it under the face once the seat is
    // taken.
    AddToPlayersPage(AddText(nullptr, seat, "", 31, 105, 15, 0, 0, 2, kLeftTop));
  }
  // Seat 0 can be neither refilled nor emptied from this page: its control is disabled here, and
  // RefreshSeat never gives it a Clear button.
  if (auto* signedIn = dynamic_cast<gexButton*>(GetSeatControl(0))) signedIn->Disable();
  if (pageSeats > SETTINGS_SEATS_PER_PAGE) {
    gexButton* back = AddButton(nullptr, BUTTON_PAGE_BACK, 3300260, 5, kArrowY, 1);
    gexButton* on = AddButton(nullptr, BUTTON_PAGE_ON, 3300259, 40, kArrowY, 1);
    back->Disable();
    AddToPlayersPage(back);
    AddToPlayersPage(on);
    // The help line makes room for the arrows only if it exists by now, so it has to be created
    // before this page is built.
    if (helpLine) {
      helpLine->MoveTo(kHelpLineBesideArrowsX, helpLine->GetY());
      helpLine->SetWidth(kHelpLineBesideArrowsWidth);
    }
  }
  // Etched lines between the seats: the halves of the page, then its rows.
  if (pageSeats > 1) {
    AddToPlayersPage(AddRect(nullptr, -1, 1, 305, 260, 64, 3, 191, 157, 139, 0, 0, 0));
    AddToPlayersPage(AddRect(nullptr, -1, 1, 305, 261, 65, 1, 255, 255, 255, 0, 0, 0));
  }
  if (pageSeats > 2) {
    AddToPlayersPage(AddRect(nullptr, -1, 500, 1, 9, 209, 4, 191, 157, 139, 0, 0, 0));
    AddToPlayersPage(AddRect(nullptr, -1, 500, 1, 10, 210, 2, 255, 255, 255, 0, 0, 0));
  }
  RefreshPlayersPage();
}

gexButton* SettingsDialog::EnsureSeatButton(int32_t id, const char* labelId, int32_t x, int32_t y) {
  // An existing button is returned untouched, which lets each refresh call this again. A new label
  // or position passed for the same id has no effect until the button is deleted.
  if (gexButton* existing = GetButton(id)) return existing;
  gexButton* button =
      AddButton(nullptr, id, 3300200, x, y, 1, GetShellString(labelId).c_str(), 72, 75, 74, -1);
  AddToPlayersPage(button);
  return button;
}

void SettingsDialog::DeleteSeatButton(int32_t id) {
  gexButton* button = GetButton(id);
  if (!button) return;
  // The control leaves the tab's page before it is deleted, so that the tab does not go on to show
  // or hide a deleted feature.
  if (playersTab) playersTab->RemovePageFeature(button);
  DeleteButton(button, -1);
}

void SettingsDialog::DeleteSeatControls(int32_t seat, bool withFrame) {
  // The Add or Replace control and the name text are left alone, since the emptied seat can be
  // filled again.
  DeleteSeatButton(FIRST_CLEAR + seat);
  DeleteSeatButton(FIRST_FACE + seat);
  DeleteSeatButton(FIRST_BIOGRAPHY + seat);
  if (gexCheckBox* preferred = GetCheckBox(FIRST_PREFERRED + seat)) {
    if (playersTab) playersTab->RemovePageFeature(preferred);
    DeleteCheckBox(preferred, -1);
  }
  gexView* frame = withFrame ? GetView(seat) : nullptr;
  if (frame) {
    if (playersTab) playersTab->RemovePageFeature(frame);
    DeleteView(frame, -1);
  }
}

void SettingsDialog::DeleteSeatFace(int32_t seat) {
  if (seat >= 0 && seat < SETTINGS_MAX_SEATS) seatFaces[seat].reset();
}

void SettingsDialog::RefreshSeat(int32_t seat, int32_t occupied) {
  // Brings one seat's controls in line with its copy, whatever stood there before, so seat must be
  // a valid index into copies. The caller counts occupied once, so that all seats are judged by
  // the same number.
  Player* copy = copies[size_t(seat)];
  const SeatPoint at = seatPositions[seat];
  auto* control = dynamic_cast<gexButton*>(GetSeatControl(seat));
  gexText* name = GetText(seat);
  if (IsHuman(copy)) {
    EnsureSeatButton(FIRST_FACE + seat, "SID_SHELL_FACE", at.x + kButtonsDX, at.y + kSecondRowDY);
    DeleteSeatButton(FIRST_BIOGRAPHY + seat);
    // The box belongs to computer seats only. It would otherwise stay on the page when a person
    // takes over a computer's seat.
    if (gexCheckBox* preferred = GetCheckBox(FIRST_PREFERRED + seat)) {
      playersTab->RemovePageFeature(preferred);
      DeleteCheckBox(preferred, -1);
    }
  } else if (IsComputer(copy)) {
    // Without shell characters a computer seat is the room's own player: it has no biography and
    // cannot be a preferred opponent.
    if (HasCharacters() && copy->m_faceOverride == -1) {
      EnsureSeatButton(FIRST_BIOGRAPHY + seat, "SID_SHELL_BIO_ELLIPSIS", at.x + kButtonsDX,
                       at.y + kSecondRowDY);
    }
    DeleteSeatButton(FIRST_FACE + seat);
    if (HasCharacters() && !GetCheckBox(FIRST_PREFERRED + seat)) {
      AddToPlayersPage(
          AddCheckBox(nullptr, FIRST_PREFERRED + seat, 3300201, at.x, at.y + kPreferredDY, 1,
                      GetShellString("SID_SHELL_PREFERREDPLAYER").c_str(), 31, 69, 66, -1, 20, 0));
    }
  }
  if (copy->IsEmpty()) {
    if (name) name->SetText("");
    if (control) control->SetLabelText(GetShellString("SID_SHELL_ADD").c_str());
    // This also removes whatever the seat's last occupant left. No face has to be dropped here,
    // because RefreshPlayersPage deletes all of them before it refreshes the seats.
    DeleteSeatControls(seat, true);
    return;
  }
  if (!GetView(seat)) AddToPlayersPage(AddView(nullptr, seat, kSeatFrame, at.x - 1, at.y - 1, 1));
  // The face is built from the copy as it is now, so a change to the copy's face needs another
  // refresh to be seen.
  seatFaces[seat] = std::make_unique<SeatFace>(this, *copy);
  seatFaces[seat]->MoveTo(at.x, at.y);
  seatFaces[seat]->SetPriority(kFacePriority);
  if (ShowsPlayersPage()) seatFaces[seat]->Show();
  if (name) {
    name->SetText(copy->GetGameSettings()->name);
    name->MoveTo(at.x + kNameDX, at.y + kNameDY);
  }
  if (control) control->SetLabelText(GetShellString("SID_SHELL_REPLACE").c_str());
  if (gexCheckBox* preferred = GetCheckBox(FIRST_PREFERRED + seat)) {
    // The choice is read from seat 0's player, not from the computer player in this seat: the box
    // tells what seat 0 has chosen about this character.
    if (copies[0]->GetOpponentChoice(copy->m_characterId) != 0) {
      preferred->Check();
    } else {
      preferred->Uncheck();
    }
  }
  // Clear is offered only while the game can spare a player. With a minimum of 2 and 3 seats
  // taken, seats 1 and 2 have the button; once one is cleared, 2 > 2 fails and the other seat
  // loses its button.
  if (seat != 0 && occupied > counts.minPlayers) {
    EnsureSeatButton(FIRST_CLEAR + seat, "SID_SHELL_CLEAR", at.x + kButtonsDX, at.y + kThirdRowDY);
  } else {
    DeleteSeatButton(FIRST_CLEAR + seat);
  }
}

void SettingsDialog::RefreshPaging(int32_t occupied) {
  // The next free seat is on the second page once the first four are taken.
  const bool paging = occupied >= SETTINGS_SEATS_PER_PAGE;
  // If a clear on the second page leaves fewer than four seats taken, the arrows disappear, so the
  // page has to return to the first four or there would be no way back.
  if (!paging) seatPage = 0;
  for (int32_t id : {BUTTON_PAGE_BACK, BUTTON_PAGE_ON}) {
    gexButton* arrow = GetButton(id);
    if (!arrow) continue;
    if (paging && ShowsPlayersPage()) {
      arrow->Show();
    } else {
      arrow->Hide();
    }
    // Eight seats at four a page make two pages, so seatPage is 0 or 1 and exactly one arrow is
    // enabled at a time.
    arrow->SetEnabled(id == BUTTON_PAGE_BACK ? seatPage > 0 : seatPage < 1);
  }
  for (int32_t seat = 0; seat < pageSeats; ++seat) {
    gexFeature* control = GetSeatControl(seat);
    // Integer division gives the page: seats 0 to 3 are on page 0 and seats 4 to 7 on page 1.
    if (seat / SETTINGS_SEATS_PER_PAGE == seatPage) {
      if (control && ShowsPlayersPage()) control->Show();
      continue;
    }
    // The hook runs first, while the controls and face that RefreshSeat has just made for the seat
    // still exist.
    OnSeatPagedOut(seat);
    if (control) control->Hide();
    DeleteSeatFace(seat);
    if (gexText* name = GetText(seat)) name->SetText("");
    DeleteSeatControls(seat, true);
  }
}

void SettingsDialog::RefreshPlayersPage() {
  // Rebuilds the page from the copies; code that changes a copy calls this afterwards. The faces
  // go first because they were made from the copies' earlier state.
  for (int32_t seat = 0; seat < SETTINGS_MAX_SEATS; ++seat) DeleteSeatFace(seat);
  // This comes before the count and the refreshes, so that both work on the seats as it leaves
  // them.
  if (room && room->CompactsSeats()) CompactPlayerSeats(copies.data(), GetNumCopies());
  const int32_t occupied = CountOccupiedSeats();
  for (int32_t seat = 0; seat < pageSeats; ++seat) {
    RefreshSeat(seat, occupied);
    OnSeatRefreshed(seat);
  }
  if (pageSeats > SETTINGS_SEATS_PER_PAGE) RefreshPaging(occupied);
  const bool fixed = room && room->SeatsAreFixed();
  // Fixed seats imply that clearing is barred too. The disabling follows the refreshes because a
  // Clear button may have been made only in this pass.
  const bool keep = fixed || (room && room->SeatsCannotBeCleared());
  for (int32_t seat = 0; seat < pageSeats; ++seat) {
    if (gexButton* clear = GetButton(FIRST_CLEAR + seat); clear && keep) clear->Disable();
    if (auto* control = dynamic_cast<gexButton*>(GetSeatControl(seat)); control && fixed)
      control->Disable();
  }
  if (room) {
    // The room is called on each refresh, not just on the first build, so its implementation has
    // to expect controls that it added earlier.
    room->AddPlayersPageControls(playersTab, this, SETTINGS_OPTION_BASE_ID);
    room->OnPlayersPageBuilt();
  }
}

void SettingsDialog::OnPlayersPageShown(bool shown) {
  // The faces are held in seatFaces and are not features of the tab's page, so the tab does not
  // show or hide them by itself.
  for (std::unique_ptr<SeatFace>& face : seatFaces) {
    if (!face) continue;
    if (shown) {
      face->Show();
    } else {
      face->Hide();
    }
  }
  // Showing the page showed every control on it, the other page's seats and hidden arrows too.
  if (shown && pageSeats > SETTINGS_SEATS_PER_PAGE) RefreshPlayersPage();
}

// Changing seats.

void SettingsDialog::ClearSeat(int32_t seat) {
  Player* copy = GetCopy(seat);
  if (!copy) return;
  DeleteSeatFace(seat);
  // The Player object stays in copies and only becomes empty, which keeps the entry non-null. The
  // page is not redrawn here; that is left to the caller's RefreshPlayersPage.
  copy->Reset(seat, SEAT_EMPTY);
  if (room) room->OnSeatCleared(seat);
}

void SettingsDialog::GiveSameNameTheFace(int32_t seat) {
  const Player* source = copies[size_t(seat)];
  const GameSettings* face = source->GetGameSettings();
  // Human seats with the same name are treated as one person. If seats 1 and 3 carry the same name
  // and seat 1 gets a new face, seat 3 takes its type, stock face and file as well.
  for (Player* copy : copies) {
    if (copy == source || !IsHuman(copy) ||
        std::strcmp(copy->GetGameSettings()->name, face->name) != 0)
      continue;
    SetFace(copy, face->seatType, face->stockFace, face->faceFile);
  }
}

void SettingsDialog::SetSeatFromSignIn(const char* playerFile, int32_t seatType, int32_t stockFace,
                                       const char* faceFile) {
  // selectedSeat has to name the seat to fill before the sign-in dialog answers. It is kept in a
  // local because the member is set back to -1 on the way out.
  const int32_t seat = selectedSeat;
  if (!VASSERT(GetCopy(seat) && shell)) return;
  // The chosen player is read first: a file that does not load leaves the seat as it was, and
  // nothing is written over another player's file.
  Player* chosen = shell->CreatePlayer();
  chosen->Reset(seat, SEAT_HUMAN_STOCK_FACE);
  if (!chosen->Load(playerFile)) {
    delete chosen;
    selectedSeat = -1;
    ShellMessageBox(GetShellString("SID_SHELL_PLAYERNOTSEATED").c_str(),
                    GetShellString("SID_SHELL_PLAYERNOTSEATED_TITLE").c_str(), kMbOk);
    return;
  }
  // The old occupant is cleared through ClearSeat so that the room hears of it; a seat that was
  // empty has nothing to report.
  if (!copies[size_t(seat)]->IsEmpty()) ClearSeat(seat);
  // The face was built from the old copy, so it goes before that copy is deleted. The dialog owns
  // the copies, and the new player takes over the slot at once.
  DeleteSeatFace(seat);
  delete copies[size_t(seat)];
  copies[size_t(seat)] = chosen;
  chosen->m_seat = seat;
  SetFace(chosen, seatType, stockFace, faceFile);
  // The face chosen at sign-in goes into the player's file here, not on OK. A failed write is only
  // logged, and the player stays seated.
  if (!chosen->Save())
    DebugPrint("settings: the player file %s could not be written\n", playerFile);
  OnSeatFilled(seat);
  GiveSameNameTheFace(seat);
  selectedSeat = -1;
  RefreshPlayersPage();
}

void SettingsDialog::OnDropListSelect(int32_t item, int32_t id) {
  if (item >= kFirstCharacterCommand && item <= kLastCharacterCommand) {
    // The menu item tells only the character; the seat is the one in selectedSeat.
    const int32_t characterId = shell ? shell->GetCharacterForCommand(item) : -1;
    Player* copy = GetCopy(selectedSeat);
    if (!copy || !CanSeatCharacter(characterId)) return;
    DeleteSeatFace(selectedSeat);
    copy->Reset(selectedSeat, SEAT_COMPUTER);
    copy->SetCharacterId(characterId);
    RefreshPlayersPage();
    return;
  }
  if (item == kRealPersonCommand) {
    // No seat changes yet. selectedSeat stays set, because SetSeatFromSignIn needs it when the
    // sign-in is complete.
    if (room) room->ShowLoginDialog(false, false, -1, -1, false);
    return;
  }
  if (room) room->OnSettingsDropListSelect(this, SETTINGS_OPTION_BASE_ID, item, id);
}

// The face and biography dialogs.

void SettingsDialog::OpenFaceChoice(int32_t seat) {
  Player* copy = GetCopy(seat);
  if (!copy) return;
  // ApplyFaceChoice is not told a seat, so the choice is remembered here.
  selectedSeat = seat;
  // The dialog takes its starting face only when it is made. ApplyFaceChoice disposes of it after
  // each answer, so the next seat gets a new one with its own settings.
  if (!faceDialog) {
    VASSERT(!copy->IsEmpty());
    const GameSettings* settings = copy->GetGameSettings();
    faceDialog = new HumanSettingsDialog(this, seat, settings->seatType, settings->stockFace,
                                         settings->faceFile);
    faceDialog->CreateControls();
    faceDialog->Center(0, 0);
  }
  faceDialog->Open();
}

void SettingsDialog::ApplyFaceChoice(int32_t seatType, int32_t stockFace, const char* faceFile) {
  if (seatType != -1 && GetCopy(selectedSeat)) {
    SetFace(copies[size_t(selectedSeat)], seatType, stockFace, faceFile);
    // This has to follow SetFace, since it copies the face out of the selected seat's settings.
    GiveSameNameTheFace(selectedSeat);
    selectedSeat = -1;
  }
  if (faceDialog) {
    faceDialog->Dispose();
    faceDialog = nullptr;
  }
  RefreshPlayersPage();
}

void SettingsDialog::OpenBiography(int32_t seat) {
  Player* copy = GetCopy(seat);
  if (!copy) return;
  // The character is fixed when the dialog is made. CloseBiography has to set the pointer back to
  // null before another seat's biography can be opened.
  if (!biography) {
    biography = new AIBiographyDialog(this, copy->m_characterId);
    biography->CreateControls();
    biography->Center(0, 0);
  }
  biography->Show();
}

void SettingsDialog::CloseBiography() {
  if (!biography) return;
  biography->Dispose();
  biography = nullptr;
}

// OK.

void SettingsDialog::ApplyPlayers() {
  if (!shell || !room) return;
  // The room reads its own controls first, so that anything it stores in the copies is still in
  // time for the saving and seating below.
  room->ApplyPlayersPageControls(playersTab, this, SETTINGS_OPTION_BASE_ID);
  const int32_t game = shell->GetCurrentRoomNum();
  int32_t seats = shell->GetMaxPlayers(game);
  // The smaller number counts: with room for 6 players and 4 copies, seats 0 to 3 are filled and
  // the loop after this one empties the shell's seats from 4 on.
  if (seats > GetNumCopies()) seats = GetNumCopies();
  for (int32_t seat = 0; seat < seats; ++seat) {
    Player* copy = copies[size_t(seat)];
    // A person without a player file is seated but not saved. A failed write does not stop the
    // others from being seated.
    if (IsHuman(copy) && copy->GetFileName()[0] != '\0' && !copy->Save())
      DebugPrint("settings: the player file %s could not be written\n", copy->GetFileName());
    room->SetSeatPlayer(seat, copy);
  }
  for (int32_t seat = seats; seat < shell->numSeats; ++seat)
    if (shell->players[seat]) shell->players[seat]->Reset(seat, SEAT_EMPTY);
  Player* signedIn = shell->GetSignedInPlayer();
  // The number of players is taken after both loops, once the shell's seats are settled. The range
  // test keeps a room number outside the table from being used as an index.
  if (signedIn && game >= 0 && game < MAX_PLAYER_GAMES)
    signedIn->GetGameSettings()->playersPerGame[game] = int8_t(shell->NumPlayersInGame());
  room->ApplySettings(this, SETTINGS_OPTION_BASE_ID);
  // Saving comes last, so that the player count and whatever ApplySettings stored in the signed-in
  // player reach the file together.
  if (signedIn) shell->SavePlayer(signedIn);
}

void SettingsDialog::NotifySeatsClosed() {
  if (!room) return;
  // The room is told about each copy, empty seats included.
  for (int32_t seat = 0; seat < GetNumCopies(); ++seat) room->OnSettingsClosedForSeat(seat);
}
