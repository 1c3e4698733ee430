// The settings dialog: a game's options page, its players page and the option controls of rooms.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gexlib/gexdialogbox.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "shell/room.h"
#include "shell/shell.h"

class AIBiographyDialog;
class HumanSettingsDialog;
class Player;
class SeatFace;
class SettingsDialog;
class gexCheckBox;
class gexDropListButton;
class gexGroupBox;

// The seat controls' id ranges (5-12, 13-20, ...) hold eight seats; a game has at most this many.
constexpr int32_t SETTINGS_MAX_SEATS = 8;
constexpr int32_t SETTINGS_SEATS_PER_PAGE = 4;
// A game option's controls take the ids option x 100 + this base (see OptionControlId).
constexpr int32_t SETTINGS_OPTION_BASE_ID = 50;
// A radio group's buttons take option x 100 + 52 + i, so that every id still reads back as its own
// option: 98 buttons, the last one 149 above option x 100.
constexpr int32_t SETTINGS_MAX_RADIO_BUTTONS = 98;

// The id of option `option`'s control (index -1) or of button `index` of its radio group.
constexpr int32_t OptionControlId(int32_t option, int32_t index) {
  return index == -1 ? option * 100 + 50 : option * 100 + 52 + index;
}
constexpr int32_t OptionRadioGroupId(int32_t option) {
  return option * 100 + 51;
}
constexpr int32_t OptionOfRadioId(int32_t id) {
  return (id - 52) / 100;
}
constexpr int32_t OptionOfControlId(int32_t id) {
  return (id - 50) / 100;
}
constexpr int32_t RadioIndexOfId(int32_t id) {
  return id - 52 - 100 * OptionOfRadioId(id);
}

// One row of a room's roll-over table: the option, the radio button's index (for 'R'), the kind
// of control ('C' check box, 'R' radio button, 'S' spin box, 'B' button, 'V' view, 'D' drop list)
// and the help: a text, or a string id in a table of string ids.
struct SettingsRolloverRow {
  int32_t option;
  int32_t radioIndex;
  char kind;
  const char* help;
};

// A tab of the dialog. The label sits on the tab's own picture (the tabs' pictures carry their
// place as offsets), 3 pixels higher while the tab is selected; the players tab shows and hides
// the seats' faces with its page.
class SettingsDialogTab : public gexTab {
 public:
  explicit SettingsDialogTab(SettingsDialog* owner) : dialog(owner) {}
  void PlaceLabel() override;
  void Check() override;
  void Uncheck() override;

 private:
  SettingsDialog* dialog;
};

// The help line at the foot of the dialog: it follows the pointer over the frame's and the players
// page's controls, and lets the room fill it over the game page.
class SettingsHelpText : public gexText {
 public:
  explicit SettingsHelpText(SettingsDialog* owner) : dialog(owner) {}
  void HandleEvent(gexEvent* event) override;

 private:
  SettingsDialog* dialog;
};

// The modal dialog in which the current game's options and its seats are changed. It works on
// copies of the seats' players: nothing reaches the shell's seats, the signed-in player's file or
// the game until OK, which may restart the game. The game page is the room's, built through the
// option controls below; the players page shows every seat of the game, four at a time, with the
// face of the player that would sit there.
class SettingsDialog : public gexDialogBox, public SettingsSeats {
 public:
  enum ControlId : int32_t {
    BUTTON_OK = 0,
    BUTTON_CANCEL = 1,
    TAB_GAME = 3,
    TAB_PLAYERS = 4,
    TAB_GROUP = 0,
    // Per seat i: the Add / Replace control i + 5, Clear i + 13, Face i + 21, biography i + 29,
    // the preferred-opponent box i + 37; the seat's name text and frame view take id i.
    FIRST_SEAT_CONTROL = 5,
    FIRST_CLEAR = 13,
    FIRST_FACE = 21,
    FIRST_BIOGRAPHY = 29,
    FIRST_PREFERRED = 37,
    BUTTON_PAGE_BACK = 45,
    BUTTON_PAGE_ON = 46,
  };
  static constexpr int32_t BACKGROUND = 3600221;

  SettingsDialog();
  ~SettingsDialog() override;

  void CreateControls() override;
  void OnButton(int32_t id) override;
  void OnCheckBox(int32_t id) override;
  void OnSliderChanged(int32_t id) override;
  void OnSliderValueSet(int32_t id) override;
  void OnDropListSelect(int32_t item, int32_t id) override;
  // Hooks of the players page; they answer true and do nothing here.
  virtual bool OnSeatRefreshed(int32_t /*seat*/) { return true; }
  virtual bool OnSeatPagedOut(int32_t /*seat*/) { return true; }
  virtual bool OnSeatFilled(int32_t /*seat*/) { return true; }

  // Shows the dialog on the game page (3) or the players page (4); a page the room does without
  // gives way to the other one.
  void ShowPage(int32_t page);
  // Disposes the dialog together with its face and biography dialogs.
  void Close();

  // The seats the sign-in dialog fills and asks about.
  void SetSeatFromSignIn(const char* playerFile, int32_t seatType, int32_t stockFace,
                         const char* faceFile) override;
  bool UsesName(const char* name) override { return IsPlayerNameSeated(name); }
  bool IsPlayerNameSeated(const char* name) const;
  bool IsCharacterSeated(int32_t characterId) const;
  bool CanSeatCharacter(int32_t characterId);

  // The option controls, all on the game page.
  gexGroupBox* AddOptionGroupBox(int32_t option, const char* caption, int32_t x, int32_t y,
                                 int32_t width, int32_t height);
  // One column of buttons, or two with column2X not -1 (the first column takes the odd one).
  gexRadioButtonGroup* AddOptionRadioGroup(int32_t option, const char* caption, int32_t x,
                                           int32_t y, int32_t width, int32_t count,
                                           const char* const* labels, int32_t column2X);
  gexRadioButtonGroup* AddOptionRadioGroupFromIds(int32_t option, const char* caption, int32_t x,
                                                  int32_t y, int32_t width, int32_t count,
                                                  const char* const* labelIds, int32_t column2X);
  gexCheckBox* AddOptionCheckBox(int32_t option, const char* label, int32_t x, int32_t y);
  gexDropListButton* AddOptionDropList(int32_t option, int32_t menuId, int32_t x, int32_t y);
  // A help box whose text (made when null) the room's roll-over fills; answers the text.
  gexText* AddOptionHelpBox(int32_t option, int32_t x, int32_t y, int32_t width, int32_t lines,
                            gexText* helpText);
  // Drop-list items are their command ids. Missing controls assert, change nothing and read 0.
  void SelectOptionDropListItem(int32_t option, int32_t item);
  int32_t GetOptionDropListItem(int32_t option);
  void SetOptionRadio(int32_t option, int32_t index);
  int32_t GetOptionRadio(int32_t option);
  void CheckOption(int32_t option);
  bool IsOptionChecked(int32_t option);
  void EnableOptionRadio(int32_t option, int32_t index) {
    SetOptionRadioEnabled(option, index, true);
  }
  void DisableOptionRadio(int32_t option, int32_t index) {
    SetOptionRadioEnabled(option, index, false);
  }
  // Every button of the group, 0, 1, ... up to the first missing one.
  void EnableOptionRadios(int32_t option) { SetOptionRadiosEnabled(option, true); }
  void DisableOptionRadios(int32_t option) { SetOptionRadiosEnabled(option, false); }
  void EnableOptionCheckBox(int32_t option) { SetOptionCheckBoxEnabled(option, true); }
  void DisableOptionCheckBox(int32_t option) { SetOptionCheckBoxEnabled(option, false); }
  // Shows the help of the first row whose (shown) control holds the event's point; a pointer move
  // over none of them empties the text. Answers the row, or -1.
  int32_t UpdateOptionRollover(gexText* helpText, gexEvent* event, const SettingsRolloverRow* rows,
                               int32_t count, bool helpIsStringId);
  // The text of the help key; with warnRestart (a game in progress that the option restarts) the
  // warning that it will follows, in the warning's font.
  void SetOptionHelp(gexText* helpText, const char* helpKey, bool warnRestart);

  // The players page.
  void BuildPlayersPage();
  void RefreshPlayersPage();
  void ClearSeat(int32_t seat);
  int32_t CountOccupiedSeats() const;
  int32_t GetSeatMenuId() const;
  void OpenFaceChoice(int32_t seat);
  // The face dialog's answer; a seat type of -1 is its Cancel.
  void ApplyFaceChoice(int32_t seatType, int32_t stockFace, const char* faceFile);
  void OpenBiography(int32_t seat);
  void CloseBiography();
  void ApplyPlayers();
  void NotifySeatsClosed();

  // The frame's roll-over help (the help line's events).
  void UpdateFrameRollover(gexEvent* event, gexText* helpText);
  // The players tab was checked or unchecked.
  void OnPlayersPageShown(bool shown);

  int32_t GetNumCopies() const { return int32_t(copies.size()); }
  Player* GetCopy(int32_t seat) const;
  int32_t GetNumPageSeats() const { return pageSeats; }
  SeatPoint GetSeatPosition(int32_t seat) const;
  const SeatFace* GetSeatFace(int32_t seat) const;
  int32_t GetSelectedSeat() const { return selectedSeat; }
  int32_t GetSeatPage() const { return seatPage; }
  const PlayerCounts& GetCounts() const { return counts; }
  SettingsDialogTab* GetGameTab() const { return gameTab; }
  SettingsDialogTab* GetPlayersTab() const { return playersTab; }
  SettingsHelpText* GetHelpLine() const { return helpLine; }
  HumanSettingsDialog* GetFaceDialog() const { return faceDialog; }
  AIBiographyDialog* GetBiography() const { return biography; }

 private:
  bool HasCharacters() const;
  bool ShowsPlayersPage() const;
  void AddToPage(gexTab* page, gexFeature* feature);
  void AddToPlayersPage(gexFeature* feature);
  void HidePage(gexTab* page);
  void DeleteSeatButton(int32_t id);
  void DeleteSeatControls(int32_t seat, bool withFrame);
  void DeleteSeatFace(int32_t seat);
  void RefreshSeat(int32_t seat, int32_t occupied);
  void RefreshPaging(int32_t occupied);
  gexButton* EnsureSeatButton(int32_t id, const char* labelId, int32_t x, int32_t y);
  gexFeature* GetSeatControl(int32_t seat) const;
  void GiveSameNameTheFace(int32_t seat);
  bool DecideRestart(bool* restart);
  void CloseWith(int32_t result, bool restart);
  gexRadioButtonGroup* FindOptionRadios(int32_t option);
  void SetOptionRadioEnabled(int32_t option, int32_t index, bool enabled);
  void SetOptionRadiosEnabled(int32_t option, bool enabled);
  void SetOptionCheckBoxEnabled(int32_t option, bool enabled);
  gexCheckBox* FindOptionCheckBox(int32_t option);

  std::vector<Player*> copies;
  SeatPoint seatPositions[SETTINGS_MAX_SEATS] = {};
  std::unique_ptr<SeatFace> seatFaces[SETTINGS_MAX_SEATS];
  int32_t pageSeats = 0;
  int32_t selectedSeat = -1;
  int32_t seatPage = 0;
  PlayerCounts counts = {};
  SettingsDialogTab* gameTab = nullptr;
  SettingsDialogTab* playersTab = nullptr;
  SettingsHelpText* helpLine = nullptr;
  HumanSettingsDialog* faceDialog = nullptr;
  AIBiographyDialog* biography = nullptr;
};
