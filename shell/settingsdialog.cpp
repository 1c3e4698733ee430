// The settings dialog's frame and flow: tabs, OK and Cancel with the restart question, the help
// line, and the option controls that rooms build their game page with.
#include "shell/settingsdialog.h"

#include <algorithm>

#include "gexlib/gexbutton.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexgroupbox.h"
#include "gexlib/gexmenu.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/startup.h"
#include "shell/player.h"
#include "shell/seatdialogs.h"
#include "shell/seatface.h"
#include "shell/util.h"

namespace {

constexpr int32_t kLeftTop = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;
constexpr int32_t kLeftMiddle = TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE;
constexpr int32_t kRightMiddle = TEXT_ALIGN_RIGHT | TEXT_ALIGN_MIDDLE;
// The help line's font, and the one of help that warns.
constexpr int32_t kHelpFont = 35;
constexpr int32_t kWarningHelpFont = 65;
// A selected tab's label stands this much higher, centred on the part of the tab above the page.
constexpr int32_t kSelectedTabLift = 3;
constexpr int32_t kRadioRowHeight = 25;
constexpr int32_t kHelpLineHeight = 16;
// Bounds the label lookups in AddOptionRadioGroupFromIds; AddOptionRadioGroup then applies its own
// limit on buttons.
constexpr int32_t kMaxRadioLabels = 255;

// The kinds of the frame's roll-over help, and the help each shows.
enum RolloverKind : int32_t {
  // The values index kHelp in UpdateFrameRollover, so a kind added or moved here needs its entry
  // there at the same position. The kinds 11 to 13 are the ones a game may choose for a disabled
  // seat; 12 is valid although it has no name.
  KIND_OK = 0,
  KIND_CANCEL = 1,
  KIND_ADD = 2,
  KIND_REPLACE = 3,
  KIND_FACE = 4,
  KIND_CLEAR = 5,
  KIND_BIOGRAPHY = 6,
  KIND_PREFERRED = 7,
  KIND_SIGNED_IN_SEAT = 8,
  KIND_PAGE_BACK = 9,
  KIND_PAGE_ON = 10,
  KIND_FIRST_GAME_SEAT = 11,
  KIND_LAST_GAME_SEAT = 13,
};

// Accepts null, so the result of a control lookup that found nothing can be passed straight in.
bool Showing(gexFeature* control) {
  return control && !control->IsHidden();
}

}  // namespace

// Tabs.

void SettingsDialogTab::PlaceLabel() {
  if (!label) return;
  label->SetAlignment(TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  label->SetWidth(GetWidth());
  label->SetHeight(GetHeight());
  // The place is worked out from the tab each time, not from the label's last position, so
  // repeated calls don't add up the lift. For a tab at height 40 the label goes to 37 when
  // selected and to 40 when not.
  label->MoveTo(GetX(), GetY() - (IsChecked() ? kSelectedTabLift : 0));
}

void SettingsDialogTab::Check() {
  // The base class must act first, because PlaceLabel reads IsChecked to decide on the lift.
  gexTab::Check();
  PlaceLabel();
  if (dialog && GetId() == SettingsDialog::TAB_PLAYERS) dialog->OnPlayersPageShown(true);
}

void SettingsDialogTab::Uncheck() {
  // The order is the reverse of Check: the dialog hears that the players page is leaving before
  // the base class acts, and the label is placed last, once the tab is no longer checked.
  if (dialog && GetId() == SettingsDialog::TAB_PLAYERS) dialog->OnPlayersPageShown(false);
  gexTab::Uncheck();
  PlaceLabel();
}

void SettingsHelpText::HandleEvent(gexEvent* event) {
  // The help text doubles as the hook for roll-over help: the events it receives are tested
  // against the frame's controls, and the answer is written back into this same text.
  if (dialog && event) dialog->UpdateFrameRollover(event, this);
}

// The dialog.

SettingsDialog::SettingsDialog() : gexDialogBox(true, nullptr) {
  SetBackground(BACKGROUND, 0);
  SetClaimsAllEvents(true);
  if (!shell) return;
  shell->GetPlayerCounts(shell->GetCurrentRoomNum(), &counts, -1);
  // The copies' faces are the seat players' own; nothing the dialog does reaches the seats.
  for (int32_t seat = 0; seat < shell->numSeats; ++seat) {
    // Empty seats get a copy too, so copies[seat] always lines up with shell->players[seat]. The
    // dialog owns the copies and deletes them in its destructor.
    Player* copy = shell->CreatePlayer();
    // Emptying the copy first gives it a defined state when nobody sits there or no room is open
    // to copy the player.
    copy->Reset(seat, SEAT_EMPTY);
    if (Player* seated = shell->players[seat]) {
      if (room) room->CopyPlayer(copy, seated);
      copy->m_faceOverride = seated->m_faceOverride;
    }
    copy->m_seat = seat;
    copies.push_back(copy);
  }
}

SettingsDialog::~SettingsDialog() {
  // The faces' views live on this plane and must leave it before it goes.
  for (std::unique_ptr<SeatFace>& face : seatFaces) face.reset();
  delete faceDialog;
  delete biography;
  for (Player* copy : copies) delete copy;
}

void SettingsDialog::Close() {
  // The child dialogs are disposed of here and their pointers cleared, because the destructor
  // deletes whatever the pointers still hold.
  if (faceDialog) faceDialog->Dispose();
  faceDialog = nullptr;
  if (biography) biography->Dispose();
  biography = nullptr;
  Dispose();
}

void SettingsDialog::CreateControls() {
  // Cleared first, so that positions the room does not fill in, or all of them when there is no
  // room, read as 0, 0.
  for (SeatPoint& point : seatPositions) point = {0, 0};
  const int32_t positions = room ? room->GetSeatPositions(seatPositions) : 0;
  const std::string name = NameOfPlayedGame(shell ? shell->GetCurrentRoomNum() : -1);
  const bool noGameSettings = room && room->HasNoGameSettings();
  const std::string title =
      FormatWithText(GetShellString(noGameSettings ? "SID_SHELL_GAMEPLAYERS_FORMAT"
                                                   : "SID_SHELL_GAMESETTINGS_FORMAT"),
                     name);
  // The tabs take the band's left end, so the title keeps to its right one.
  AddText(nullptr, -1, title.c_str(), 73, 505, 25, 5, 3, 1, kRightMiddle);

  // A room may put its own words on either button; null means the standard text.
  const char* okText = room ? room->GetSettingsOkText() : nullptr;
  const char* cancelText = room ? room->GetSettingsCancelText() : nullptr;
  // OK and Cancel keep a gap between them, the pair ending at the panel's right margin.
  AddButton(nullptr, BUTTON_OK, 3300229, 324, 392, 1,
            okText ? okText : GetShellString("SID_GENERIC_OK").c_str(), 72, 75, 74, -1, 13);
  AddButton(nullptr, BUTTON_CANCEL, 3300222, 424, 392, 1,
            cancelText ? cancelText : GetShellString("SID_GENERIC_CANCEL").c_str(), 72, 75, 74, -1,
            27);

  gameTab = new SettingsDialogTab(this);
  AddTab(gameTab, nullptr, TAB_GAME, TAB_GROUP, 3600219, 0, 0, 1,
         GetShellString("SID_GENERIC_SETTINGS").c_str(), 72, 75, 74, -1);
  playersTab = new SettingsDialogTab(this);
  AddTab(playersTab, nullptr, TAB_PLAYERS, TAB_GROUP, 3600220, 0, 0, 1,
         GetShellString("SID_GENERIC_PLAYERS").c_str(), 72, 75, 74, -1);

  // The help line ends short of OK.
  helpLine = new SettingsHelpText(this);
  AddText(helpLine, -1, "", kHelpFont, 310, 37, 7, 384, 1, kLeftMiddle);

  // The page is built for the seats the game takes and the id ranges hold.
  VASSERT(counts.maxPlayers <= SETTINGS_MAX_SEATS);
  // Taking the smallest of the four keeps each seat below pageSeats a valid index into copies,
  // which UpdateFrameRollover relies on. A game for 4 players whose room gives only 3 positions
  // gets at most 3 seats, and without a room there are none.
  pageSeats = std::min({counts.maxPlayers, SETTINGS_MAX_SEATS, positions, GetNumCopies()});
  if (pageSeats < 0) pageSeats = 0;

  // The room numbers its controls from SETTINGS_OPTION_BASE_ID upwards. OnButton and OnCheckBox
  // use that border to tell them from the frame's own ids.
  if (room) room->CreateSettingsControls(gameTab, playersTab, this, SETTINGS_OPTION_BASE_ID);
  BuildPlayersPage();
  if (noGameSettings) gameTab->Disable();
  if (room && room->HasNoPlayerSettings()) playersTab->Disable();
  // Neither page shows until ShowPage selects its tab.
  HidePage(gameTab);
  HidePage(playersTab);
}

void SettingsDialog::HidePage(gexTab* page) {
  const gexList* features = page ? page->GetPage() : nullptr;
  for (int32_t i = 0; features && i < features->Size(); ++i)
    static_cast<gexFeature*>(features->At(i))->Hide();
  // Hiding the features directly bypasses the tab's Uncheck, so the dialog must be told here that
  // the players page is out of sight.
  if (page == playersTab) OnPlayersPageShown(false);
}

void SettingsDialog::ShowPage(int32_t page) {
  Show();
  // A page the room doesn't use is swapped for the other. The order matters when it uses neither:
  // a request for the players page turns into the game page and then back, so both requests end on
  // the players page.
  if (page == TAB_PLAYERS && room && room->HasNoPlayerSettings()) page = TAB_GAME;
  if (page == TAB_GAME && room && room->HasNoGameSettings()) page = TAB_PLAYERS;
  if (gexTabGroup* tabs = GetTabGroup(TAB_GROUP)) tabs->SelectId(page);
}

void SettingsDialog::AddToPage(gexTab* page, gexFeature* feature) {
  if (page && feature) page->AddPageFeature(feature);
}

// OK and Cancel.

bool SettingsDialog::DecideRestart(bool* restart) {
  *restart = false;
  // The return value says whether OK may go ahead, while restart says whether a new game must
  // follow. With no room or shell there is nothing to restart.
  if (!room || !shell) return true;
  // Only the number of occupied seats is compared, so exchanging one player for another does not
  // count as a change here.
  const bool seatsChanged = CountOccupiedSeats() != shell->NumPlayersInGame();
  const bool over = room->IsGameOver();
  // A finished game has nothing to lose, so changed seats restart it without a question.
  if (over && seatsChanged) {
    *restart = true;
    return true;
  }
  // The room is asked only if the seats haven't already settled the matter. For a finished game
  // with unchanged seats, its answer alone decides whether the question appears.
  if ((seatsChanged && !over) || room->SettingsNeedNewGame(this, SETTINGS_OPTION_BASE_ID)) {
    // On No the caller returns at once, so the dialog stays open with its edits and nothing has
    // been applied.
    if (ShellMessageBox(GetShellString("SID_SHELL_CHANGESWILLRESTART").c_str(),
                        GetShellString("SID_SHELL_GAMEWILLRESTART").c_str(), kMbYesNo) == kIdNo)
      return false;
    *restart = true;
  }
  return true;
}

void SettingsDialog::CloseWith(int32_t result, bool restart) {
  // Closing empties the room's slot; the dialog itself goes at the end of the tick.
  Room* current = room;
  // Runs before the test for a room, so it happens on every close.
  NotifySeatsClosed();
  if (!current) return;
  current->CloseSettingsDialog(result);
  // The restart comes last, after OnButton has applied the players and the room has closed the
  // dialog.
  if (restart) current->StartNewGame(true);
}

void SettingsDialog::OnButton(int32_t id) {
  if (id == BUTTON_OK) {
    bool restart = false;
    // Nothing reaches the seats until the restart question is settled. Cancel skips ApplyPlayers
    // altogether, which is enough to drop the edits because they were made on the copies.
    if (!DecideRestart(&restart)) return;
    ApplyPlayers();
    CloseWith(id, restart);
    return;
  }
  if (id == BUTTON_CANCEL) {
    CloseWith(id, false);
    return;
  }
  // Tabs report here like buttons, but the change of page happens in their Check and Uncheck.
  if (id == TAB_GAME || id == TAB_PLAYERS) return;
  if (id >= FIRST_SEAT_CONTROL && id < FIRST_SEAT_CONTROL + SETTINGS_MAX_SEATS) {
    // The seat is recorded in either case, but the login dialog opens only when there are no
    // characters to offer.
    selectedSeat = id - FIRST_SEAT_CONTROL;
    if (!HasCharacters() && room) room->ShowLoginDialog(false, false, -1, -1, false);
    return;
  }
  if (id >= FIRST_CLEAR && id < FIRST_CLEAR + SETTINGS_MAX_SEATS) {
    ClearSeat(id - FIRST_CLEAR);
    RefreshPlayersPage();
    return;
  }
  if (id >= FIRST_FACE && id < FIRST_FACE + SETTINGS_MAX_SEATS) {
    OpenFaceChoice(id - FIRST_FACE);
    return;
  }
  if (id >= FIRST_BIOGRAPHY && id < FIRST_BIOGRAPHY + SETTINGS_MAX_SEATS) {
    OpenBiography(id - FIRST_BIOGRAPHY);
    return;
  }
  if (id >= FIRST_PREFERRED && id < FIRST_PREFERRED + SETTINGS_MAX_SEATS) {
    Player* seat = GetCopy(id - FIRST_PREFERRED);
    // The choice is stored with the signed-in player, whose copy is the first, under the
    // character's id. It therefore belongs to the character and not to the seat it happens to
    // occupy.
    gexCheckBox* box = GetCheckBox(id);
    if (seat && box && !copies.empty())
      copies[0]->SetOpponentChoice(seat->m_characterId, box->IsChecked() ? 1 : 0);
    return;
  }
  if (id == BUTTON_PAGE_BACK || id == BUTTON_PAGE_ON) {
    const int32_t page = id == BUTTON_PAGE_BACK ? 0 : 1;
    // An arrow for the page already showing changes nothing, so the refresh is skipped.
    if (page == seatPage) return;
    seatPage = page;
    RefreshPlayersPage();
    return;
  }
  if (id < SETTINGS_OPTION_BASE_ID) return;
  if (room) room->OnSettingsButton(this, SETTINGS_OPTION_BASE_ID, id);
}

void SettingsDialog::OnCheckBox(int32_t id) {
  // Tabs and seat boxes are check boxes too; only the options' ids read as options.
  if (id >= SETTINGS_OPTION_BASE_ID && room)
    room->OnSettingsCheckBox(this, SETTINGS_OPTION_BASE_ID, id);
}

void SettingsDialog::OnSliderChanged(int32_t id) {
  // The room hears the two slider events separately: this one as a track, the one from
  // OnSliderValueSet as a change. Neither filters by id, so the room receives every slider's
  // events.
  if (room) room->OnSettingsSliderTrack(this, SETTINGS_OPTION_BASE_ID, id);
}

void SettingsDialog::OnSliderValueSet(int32_t id) {
  if (room) room->OnSettingsSliderChange(this, SETTINGS_OPTION_BASE_ID, id);
}

// The help line.

void SettingsDialog::UpdateFrameRollover(gexEvent* event, gexText* help) {
  struct Pair {
    gexFeature* control;
    int32_t kind;
  };
  // The list is built afresh for each event and may contain null controls, which Showing filters
  // out below. The first match wins, so where controls overlap the one listed earlier gives the
  // help.
  std::vector<Pair> pairs = {{GetButton(BUTTON_OK), KIND_OK},
                             {GetButton(BUTTON_CANCEL), KIND_CANCEL}};
  RoomInterface* game = shell ? shell->GetCurrentRoomInterface() : nullptr;
  for (int32_t seat = 0; seat < pageSeats; ++seat) {
    gexFeature* control = GetSeatControl(seat);
    if (!control) continue;
    int32_t kind = KIND_SIGNED_IN_SEAT;
    if (seat > 0) {
      auto* button = dynamic_cast<gexButton*>(control);
      // A game can explain why a seat is disabled by returning a kind from 11 to 13. Anything else
      // falls back to the seat's state: 12 is kept, while -1 or 5 becomes KIND_ADD for an empty
      // seat and KIND_REPLACE for an occupied one.
      kind = -1;
      if (button && !button->IsEnabled() && game) kind = game->GetDisabledSeatRollover(seat);
      if (kind < KIND_FIRST_GAME_SEAT || kind > KIND_LAST_GAME_SEAT) {
        const bool add = copies[size_t(seat)]->IsEmpty();
        kind = add ? KIND_ADD : KIND_REPLACE;
      }
    }
    pairs.push_back({control, kind});
  }
  const std::pair<int32_t, int32_t> seatButtons[] = {
      {FIRST_FACE, KIND_FACE}, {FIRST_CLEAR, KIND_CLEAR}, {FIRST_BIOGRAPHY, KIND_BIOGRAPHY}};
  for (const auto& [first, kind] : seatButtons)
    for (int32_t seat = 0; seat < pageSeats; ++seat)
      pairs.push_back({GetButton(first + seat), kind});
  for (int32_t seat = 0; seat < pageSeats; ++seat)
    pairs.push_back({GetCheckBox(FIRST_PREFERRED + seat), KIND_PREFERRED});
  for (auto [id, kind] :
       {std::pair{BUTTON_PAGE_BACK, KIND_PAGE_BACK}, std::pair{BUTTON_PAGE_ON, KIND_PAGE_ON}}) {
    gexButton* arrow = GetButton(id);
    // A disabled arrow is left out, so pointing at it counts as pointing at no frame control.
    if (arrow && arrow->IsEnabled()) pairs.push_back({arrow, kind});
  }

  const Pair* found = nullptr;
  for (const Pair& pair : pairs) {
    if (Showing(pair.control) && pair.control->ContainsEvent(event)) {
      found = &pair;
      break;
    }
  }
  if (!found) {
    // Only a move clears the line; other events that hit no frame control leave the text standing.
    // The room is asked after the clearing, so that any help it sets for its own controls
    // survives.
    if (event->type != GEX_EVENT_MOVE) return;
    help->SetText("");
    if (room) room->UpdateSettingsRollover(event, help);
    return;
  }
  // The help of each kind that does not depend on the room or the game.
  static const char* const kHelp[KIND_LAST_GAME_SEAT + 1] = {
      "SID_SHELL_SETTINGS_ROLLOVER1",
      "SID_SHELL_SETTINGS_ROLLOVER2",
      "SID_SHELL_SETTINGS_ROLLOVER3",
      nullptr,
      "SID_SHELL_SETTINGS_ROLLOVER7",
      "SID_SHELL_SETTINGS_ROLLOVER8",
      "SID_SHELL_SETTINGS_ROLLOVER9",
      "SID_SHELL_SETTINGS_ROLLOVER10",
      nullptr,
      "SID_SHELL_SETTINGS_ROLLOVER12",
      "SID_SHELL_SETTINGS_ROLLOVER12",
      "SID_SHELL_SETTINGS_ROLLOVER13",
      "SID_SHELL_SETTINGS_ROLLOVER14",
      "SID_SHELL_SETTINGS_ROLLOVER15",
  };
  // Only OK and Cancel can carry the room's own help; null falls through to the standard texts.
  const char* own = found->kind == KIND_OK ? (room ? room->GetSettingsOkRollover() : nullptr)
                    : found->kind == KIND_CANCEL
                        ? (room ? room->GetSettingsCancelRollover() : nullptr)
                        : nullptr;
  int32_t font = kHelpFont;
  std::string text;
  if (own) {
    text = own;
  } else if (found->kind == KIND_REPLACE) {
    const char* key =
        HasCharacters() ? "SID_SHELL_SETTINGS_ROLLOVER5" : "SID_SHELL_SETTINGS_ROLLOVER16";
    // With one human allowed the key is ROLLOVER4. With two or more and no filling by computers,
    // HasCharacters decides between ROLLOVER5 and ROLLOVER16. A game that fills with computers, or
    // allows no humans, uses ROLLOVER6.
    if (counts.maxHumans == 1) {
      key = "SID_SHELL_SETTINGS_ROLLOVER4";
    } else if (counts.maxHumans < 2 || counts.fillWithComputers) {
      key = "SID_SHELL_SETTINGS_ROLLOVER6";
    }
    text = GetShellString(key);
  } else if (found->kind == KIND_SIGNED_IN_SEAT) {
    // Without a main screen the text stays empty, so pointing at the signed-in player's seat
    // clears the line.
    if (shell && shell->HasMainScreen()) {
      font = kWarningHelpFont;
      text = GetShellString("SID_SHELL_SETTINGS_ROLLOVER11");
    }
  } else {
    // KIND_REPLACE and KIND_SIGNED_IN_SEAT have null entries in kHelp and must be dealt with
    // before this point.
    text = GetShellString(kHelp[found->kind]);
  }
  // The font is set along with every text, so the warning font doesn't linger on the next ordinary
  // help.
  help->SetFont(font);
  help->SetText(text.c_str());
}

// The option controls.

gexGroupBox* SettingsDialog::AddOptionGroupBox(int32_t option, const char* caption, int32_t x,
                                               int32_t y, int32_t width, int32_t height) {
  // Index -1 asks for the id of the option as a whole, which the group box, check box and drop
  // list use. Radio buttons pass their own index from 0 up.
  gexGroupBox* box = AddGroupBox(nullptr, OptionControlId(option, -1), caption ? caption : "", 72,
                                 width, height, x, y, 2, 191, 157, 139, 255, 255, 255, false);
  AddToPage(gameTab, box);
  return box;
}

gexRadioButtonGroup* SettingsDialog::AddOptionRadioGroup(int32_t option, const char* caption,
                                                         int32_t x, int32_t y, int32_t width,
                                                         int32_t count, const char* const* labels,
                                                         int32_t column2X) {
  if (!VASSERT(count <= SETTINGS_MAX_RADIO_BUTTONS)) count = SETTINGS_MAX_RADIO_BUTTONS;
  if (count < 0 || !labels) count = 0;
  const bool oneColumn = column2X == -1;
  // Two columns fill downwards, the left one first. Five labels make 3 rows: buttons 0 to 2 stand
  // on the left, 3 and 4 on the right in rows 0 and 1, and the box is 3 * 25 + 18 = 93 high. With
  // no labels rows is 0, but the loop that divides by it doesn't run.
  const int32_t rows = oneColumn ? count : (count + 1) / 2;
  AddOptionGroupBox(option, caption, x, y, width, rows * kRadioRowHeight + 18);
  gexRadioButtonGroup* group = nullptr;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t row = oneColumn ? i : i % rows;
    const int32_t buttonX = oneColumn || i < rows ? x + 12 : column2X;
    // The first call passes a null group and each later one passes the group returned before,
    // which ties the buttons together.
    group = AddRadioButton(nullptr, group, OptionControlId(option, i), OptionRadioGroupId(option),
                           3300202, buttonX, y + 15 + row * kRadioRowHeight, 1,
                           labels[i] ? labels[i] : "", 31, 69, 66, -1, 20, 0);
  }
  // Without labels the group is still null; AddToPage ignores it and the caller gets null back.
  AddToPage(gameTab, group);
  return group;
}

gexRadioButtonGroup* SettingsDialog::AddOptionRadioGroupFromIds(int32_t option, const char* caption,
                                                                int32_t x, int32_t y, int32_t width,
                                                                int32_t count,
                                                                const char* const* labelIds,
                                                                int32_t column2X) {
  if (!VASSERT(count <= kMaxRadioLabels)) count = kMaxRadioLabels;
  std::vector<std::string> texts;
  // A null id still adds an entry, so each button keeps the index of its label.
  for (int32_t i = 0; labelIds && i < count; ++i)
    texts.push_back(GetShellString(labelIds[i] ? labelIds[i] : ""));
  // The pointers are collected only once texts is complete, because a growing vector can move its
  // strings and leave earlier pointers dangling.
  std::vector<const char*> labels;
  for (const std::string& text : texts) labels.push_back(text.c_str());
  return AddOptionRadioGroup(option, caption, x, y, width, int32_t(labels.size()), labels.data(),
                             column2X);
}

gexCheckBox* SettingsDialog::AddOptionCheckBox(int32_t option, const char* label, int32_t x,
                                               int32_t y) {
  gexCheckBox* box = AddCheckBox(nullptr, OptionControlId(option, -1), 3300201, x, y, 2,
                                 label ? label : "", 31, 69, 66, -1, 20, 0);
  AddToPage(gameTab, box);
  return box;
}

gexDropListButton* SettingsDialog::AddOptionDropList(int32_t option, int32_t menuId, int32_t x,
                                                     int32_t y) {
  gexDropListButton* list = AddDropListButton(nullptr, OptionControlId(option, -1), 3300209, x, y,
                                              2, menuId, true, "", 31, 31, 66, -1);
  AddToPage(gameTab, list);
  return list;
}

gexText* SettingsDialog::AddOptionHelpBox(int32_t option, int32_t x, int32_t y, int32_t width,
                                          int32_t lines, gexText* helpText) {
  AddOptionGroupBox(option, GetShellString("SID_GENERIC_HELP").c_str(), x, y, width,
                    lines * kHelpLineHeight + 24);
  // The text takes the option's group id because the box around it already uses the control id.
  // For 3 lines the box is 72 high and the text 48, starting 15 below the top, which leaves 9 at
  // the bottom.
  gexText* text = AddText(helpText, OptionRadioGroupId(option), "", kHelpFont, width - 30,
                          lines * kHelpLineHeight, x + 15, y + 15, 3, kLeftTop);
  AddToPage(gameTab, text);
  return text;
}

void SettingsDialog::SelectOptionDropListItem(int32_t option, int32_t item) {
  gexDropListButton* list = GetDropListButton(OptionControlId(option, -1));
  if (VASSERT(list)) list->SelectItem(item, false);
}

int32_t SettingsDialog::GetOptionDropListItem(int32_t option) {
  gexDropListButton* list = GetDropListButton(OptionControlId(option, -1));
  // A missing list gives 0, which the caller can't tell from an item whose id is 0.
  return VASSERT(list) ? list->GetSelectedId() : 0;
}

// Like FindOptionCheckBox, this asserts on a missing control and still returns the null, so the
// callers test the result before using it.
gexRadioButtonGroup* SettingsDialog::FindOptionRadios(int32_t option) {
  gexRadioButtonGroup* group = GetRadioButtonGroup(OptionRadioGroupId(option));
  VASSERT(group);
  return group;
}

gexCheckBox* SettingsDialog::FindOptionCheckBox(int32_t option) {
  gexCheckBox* box = GetCheckBox(OptionControlId(option, -1));
  VASSERT(box);
  return box;
}

void SettingsDialog::SetOptionRadio(int32_t option, int32_t index) {
  if (gexRadioButtonGroup* group = FindOptionRadios(option)) group->SelectIndex(index);
}

int32_t SettingsDialog::GetOptionRadio(int32_t option) {
  gexRadioButtonGroup* group = FindOptionRadios(option);
  return group ? group->GetSelectedIndex() : 0;
}

void SettingsDialog::CheckOption(int32_t option) {
  if (gexCheckBox* box = FindOptionCheckBox(option)) box->Check();
}

bool SettingsDialog::IsOptionChecked(int32_t option) {
  gexCheckBox* box = FindOptionCheckBox(option);
  return box && box->IsChecked();
}

void SettingsDialog::SetOptionRadioEnabled(int32_t option, int32_t index, bool enabled) {
  gexRadioButton* button =
      GetRadioButton(OptionControlId(option, index), OptionRadioGroupId(option));
  if (VASSERT(button)) button->SetEnabled(enabled);
}

void SettingsDialog::SetOptionRadiosEnabled(int32_t option, bool enabled) {
  // The first missing index ends the loop, which relies on the buttons being numbered from 0
  // without gaps, as AddOptionRadioGroup does.
  for (int32_t i = 0; i < SETTINGS_MAX_RADIO_BUTTONS; ++i) {
    gexRadioButton* button = GetRadioButton(OptionControlId(option, i), OptionRadioGroupId(option));
    if (!button) break;
    button->SetEnabled(enabled);
  }
}

void SettingsDialog::SetOptionCheckBoxEnabled(int32_t option, bool enabled) {
  if (gexCheckBox* box = FindOptionCheckBox(option)) box->SetEnabled(enabled);
}

// Returns the index of the first row whose visible control contains the event, or -1. Where
// controls overlap, the order of the rows therefore decides which help appears.
int32_t SettingsDialog::UpdateOptionRollover(gexText* help, gexEvent* event,
                                             const SettingsRolloverRow* rows, int32_t count,
                                             bool helpIsStringId) {
  if (!help || !event) return -1;
  for (int32_t i = 0; rows && i < count; ++i) {
    const SettingsRolloverRow& row = rows[i];
    const int32_t id = OptionControlId(row.option, -1);
    gexFeature* control = nullptr;
    // The letter selects the type of control to look up. Any other letter leaves control null, and
    // the row is skipped.
    switch (row.kind) {
      case 'C':
        control = GetCheckBox(id);
        break;
      case 'R':
        control = GetRadioButton(OptionControlId(row.option, row.radioIndex),
                                 OptionRadioGroupId(row.option));
        break;
      case 'S':
        control = GetSpinBox(id);
        break;
      case 'B':
        control = GetButton(id);
        break;
      case 'V':
        control = GetView(id);
        break;
      case 'D':
        control = GetDropListButton(id);
        break;
      default:
        break;
    }
    if (!Showing(control) || !control->ContainsEvent(event)) continue;
    const char* text = row.help ? row.help : "";
    // The same table format serves both cases: help is either a key to look up or the finished
    // text itself.
    help->SetText(helpIsStringId ? GetShellString(text).c_str() : text);
    return i;
  }
  // As in UpdateFrameRollover, only a move away from the controls clears the text, so a click
  // beside them leaves it standing.
  if (event->type == GEX_EVENT_MOVE) help->SetText("");
  return -1;
}

void SettingsDialog::SetOptionHelp(gexText* help, const char* helpKey, bool warnRestart) {
  if (!help) return;
  std::string text = GetShellString(helpKey ? helpKey : "");
  if (warnRestart) text += " " + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
  // These are the values of kWarningHelpFont and kHelpFont. Setting one of them on each call
  // returns the text to the normal font after a warning.
  help->SetFont(warnRestart ? 65 : 35);
  help->SetText(text.c_str());
}
