/*
 * Runs the card and background pickers. CreateControls builds the buttons, list and previews, then
 * fills the list with rows that carry a picture number; selecting a row changes what the dialog
 * shows, and Apply hands the picture to the player's settings and saves them. The methods find
 * their controls again by id and test the result, so a control that was not made is passed over.
 * Both dialogs share the list layout and the way of closing. Rows are sorted by the list, so a
 * row's place says nothing of its place in the catalogue and the code matches on the picture.
 */
#include "shell/choicedialogs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/rolloverhelp.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "shell/util.h"

namespace {

constexpr int32_t kLabelFont = 72;
constexpr int32_t kTextFont = 31;

// The choice list of both dialogs: twelve rows of 200 pixels in the well of 3300235, the arrows
// pointing the way they scroll.
gexListBox* AddChoiceList(gexPlane* plane, int32_t x, int32_t y) {
  // The id passed here is 0, the value of LIST in both dialogs, so GetListBox(LIST) finds this
  // list. Changing either LIST means passing the id in.
  return plane->AddListBox(nullptr, 0, 3300235, x, y, 1, 0, 3300203, 211, 206, 3300204, 211, 22,
                           3300207, 210, 37, 187, 210, 37, 16, 165, 7, 24, 200, 16, 12, kTextFont,
                           69, 66, 0, 0, 0, 3300217);
}

// With a room open, the room's own close method does the work, passed as a member pointer so that
// both dialogs can share this. Without a room the dialog disposes of itself.
void CloseDialog(gexPlane* dialog, void (Room::*close)()) {
  if (room) {
    (room->*close)();
  } else {
    dialog->Dispose();
  }
}

}  // namespace

// Cards.

CardsDialog::CardsDialog() {
  SetBackground(BACKGROUND, 0);
}

CardsDialog::~CardsDialog() {
  ForgetShellDialog(this);
}

void CardsDialog::CreateControls() {
  AddText(nullptr, 0, "Cards", 73, 427, 25, 3, 5, 1, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  AddRect(nullptr, 0, 433, 1, 3, 337, 1, 191, 157, 139, 191, 157, 139);
  AddRect(nullptr, -1, 433, 1, 4, 338, 1, 255, 255, 255, 255, 255, 255);
  AddOkCancelApply(144, 349, 1);
  // Backs are offered when there is no room or when the room's forced back is 0. Otherwise list
  // stays null, the filling below is skipped, and Apply leaves the stored back as it is.
  const bool backs = !room || room->GetForcedCardBack() == 0;
  // True only with a shell, which is why the blocks under fronts use shell without testing it
  // again.
  const bool fronts = shell && shell->HasCardFrontChoice();
  gexListBox* list = nullptr;
  if (backs) {
    AddText(nullptr, -1, GetShellString("SID_SHELL_CARDBACKS_COLON").c_str(), kLabelFont, 200, 20,
            12, 105, 2, TEXT_ALIGN_DEFAULT);
    list = AddChoiceList(this, 6, 103);
    AddView(nullptr, VIEW_BACK, shell ? shell->GetCardBack() : 0, 276, 106, 1);
  }
  // The rows hold the control pointers themselves, so the buttons and the list have to be made
  // before this point.
  std::vector<RolloverHelpBox::Row> rows = {
      {GetButton(BUTTON_OK), "SID_SHELL_CARDBACKS_ROLLOVER1"},
      {GetButton(BUTTON_CANCEL), "SID_SHELL_CARDBACKS_ROLLOVER2"},
      {GetButton(BUTTON_APPLY), "SID_SHELL_CARDBACKS_ROLLOVER3"},
      {list, shell && !shell->IsCollection() ? "SID_SHELL_CARDBACKS_ROLLOVER4_STANDALONE"
                                             : "SID_SHELL_CARDBACKS_ROLLOVER4_COLLECTION"}};
  if (fronts) {
    // Made with picture 0 and filled at once by ShowFront, which looks the view up by its id and
    // so needs it to exist.
    AddView(nullptr, VIEW_FRONT, 0, 356, 106, 1);
    ShowFront(shell->GetCardFront());
    AddGroupBox(nullptr, 0, GetShellString("SID_SHELL_CARDFRONTS").c_str(), kLabelFont, 344, 60, 6,
                40, 1, 191, 157, 139, 255, 255, 255, false);
    static const char* const kFrontHelp[6] = {
        "SID_SHELL_CARDBACKS_ROLLOVER5", "SID_SHELL_CARDBACKS_ROLLOVER6",
        "SID_SHELL_CARDBACKS_ROLLOVER7", "SID_SHELL_CARDBACKS_ROLLOVER8",
        "SID_SHELL_CARDBACKS_ROLLOVER9", "SID_SHELL_CARDBACKS_ROLLOVER10"};
    for (int32_t i = 0; i < GetNumCardFronts(); ++i) {
      const int32_t picture = GetCardFrontAt(i);
      const char* name = GetCardFrontName(picture);
      // Sets fill the group column by column, two to a column: i = 3 lands at x = 18 + 115 = 133,
      // y = 73. The picture doubles as the button's id, and that id is what OnOtherButton and
      // Apply work with.
      AddRadioButton(nullptr, nullptr, picture, FRONTS_GROUP, 3300202, 18 + 115 * (i / 2),
                     i % 2 == 0 ? 53 : 73, 2, name ? name : "", kTextFont, 69, 66, -1, 20, 0);
      // There are six help texts; a seventh set would still get its button, but no help row.
      if (i < 6) rows.push_back({GetRadioButton(picture, FRONTS_GROUP), kFrontHelp[i]});
    }
  }
  helpBox = new RolloverHelpBox();
  helpBox->Create(this, 247, 197, 1, 184, 134, 191, 157, 139, 255, 255, 255,
                  GetShellString("SID_GENERIC_HELP").c_str(), kLabelFont, 10, 10, 170, 120, 35,
                  false, HELP_BOX);
  // Handed over after the loop above, so that the card-face rows are included.
  helpBox->SetRows(rows);

  if (list) {
    for (int32_t i = 0; i < GetNumCardBacks(); ++i) {
      auto* row = new CardBacksListText();
      row->picture = GetCardBackAt(i);
      const char* name = GetCardBackName(row->picture);
      row->SetText(name ? name : "");
      list->AddItemObject(row);
    }
    // Sorting moves the rows, so the current back is looked for by picture afterwards. If no row
    // has it, nothing is selected.
    list->SortItems();
    const int32_t current = shell ? shell->GetCardBack() : 0;
    for (int32_t i = 0; i < list->GetNumItems(); ++i)
      if (static_cast<CardBacksListText*>(list->GetItem(i))->picture == current)
        list->SetSelectedIndex(i, true);
  }
  if (fronts) {
    if (gexRadioButtonGroup* group = GetRadioButtonGroup(FRONTS_GROUP))
      group->SelectId(shell->GetCardFront());
  }
}

// Shows a set in the preview. For a card sheet the cel is the last one, capped at 51: a last cel
// of 54 gives 51, one of 40 gives 40. The view is set first because the last cel is read from it.
void CardsDialog::ShowFront(int32_t picture) {
  gexView* front = GetView(VIEW_FRONT);
  if (!front) return;
  front->SetView(picture);
  if (IsCardSheet(picture)) front->SetCel(std::min(front->GetLastCel(), MAX_PREVIEW_CEL));
}

// Only the preview changes here; the choice reaches the player in Apply.
void CardsDialog::OnListBoxSelect(int32_t id) {
  gexListBox* list = GetListBox(LIST);
  if (id != LIST || !list) return;
  auto* row = static_cast<CardBacksListText*>(list->GetItem(list->GetSelectedIndex()));
  if (gexView* back = GetView(VIEW_BACK); back && row) back->SetView(row->picture);
}

// Both choices are set before the single save, and the room redraws its cards last, when the new
// pictures are in place.
void CardsDialog::Apply() {
  if (!shell) return;
  if (gexListBox* list = GetListBox(LIST)) {
    // With no row chosen (a back the catalogue lacks) the player's back stays.
    if (auto* row = static_cast<CardBacksListText*>(list->GetItem(list->GetSelectedIndex())))
      shell->SetCardBack(row->picture);
  }
  if (gexRadioButtonGroup* group = GetRadioButtonGroup(FRONTS_GROUP)) {
    // An id of -1 means that no set is selected, and the stored card face stays.
    if (group->GetSelectedId() != -1) shell->SetCardFront(group->GetSelectedId());
  }
  shell->SavePlayer(shell->GetSignedInPlayer());
  if (room) room->UpdateCardPictures();
}

void CardsDialog::Close() {
  CloseDialog(this, &Room::CloseCardsDialog);
}

// The radio buttons' ids are pictures, so an id counts as a card face only if the catalogue lists
// it. Other ids are ignored. A new control in this dialog must not use an id equal to one of those
// pictures.
void CardsDialog::OnOtherButton(int32_t id) {
  if (!shell || !shell->HasCardFrontChoice()) return;
  for (int32_t i = 0; i < GetNumCardFronts(); ++i)
    if (GetCardFrontAt(i) == id) ShowFront(id);
}

// Backgrounds.

BackgroundsDialog::BackgroundsDialog() {
  SetBackground(BACKGROUND, 0);
}

BackgroundsDialog::~BackgroundsDialog() {
  ForgetShellDialog(this);
}

void BackgroundsDialog::CreateControls() {
  // Without a shell the count is 0, and the list ends up with the random row alone.
  const int32_t count = shell ? shell->GetNumBackgrounds() : 0;
  AddText(nullptr, 0, GetShellString("SID_SHELL_BACKGROUNDS").c_str(), 73, 546, 25, 3, 3, 1,
          TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  AddRect(nullptr, 0, 554, 1, 3, 344, 1, 191, 157, 139, 191, 157, 139);
  AddRect(nullptr, -1, 554, 1, 4, 345, 1, 255, 255, 255, 255, 255, 255);
  AddOkCancelApply(264, 352, 1);
  AddText(nullptr, -1, GetShellString("SID_SHELL_BACKGROUNDS_COLON").c_str(), kLabelFont, 200, 20,
          25, 58, 2, TEXT_ALIGN_DEFAULT);
  gexListBox* list = AddChoiceList(this, 19, 56);
  const int32_t first = GetBackgroundAt(0, count);
  AddView(nullptr, VIEW_PREVIEW, first > 0 ? first : 0, 307, 59, 2);
  AddView(nullptr, -1, 3300244, 300, 35, 1);
  // Starts empty; OnListBoxSelect writes the selected row's name into it.
  AddText(nullptr, TEXT_NAME, "", kTextFont, 215, 17, 307, 40, 3, TEXT_ALIGN_DEFAULT);
  helpBox = new RolloverHelpBox();
  helpBox->Create(this, 293, 251, 1, 244, 84, 191, 157, 139, 255, 255, 255,
                  GetShellString("SID_GENERIC_HELP").c_str(), kLabelFont, 10, 10, 230, 71, 35,
                  false, HELP_BOX);
  helpBox->SetRows(
      {{GetButton(BUTTON_OK), "SID_SHELL_BACKGROUNDS_ROLLOVER1"},
       {GetButton(BUTTON_CANCEL), "SID_SHELL_BACKGROUNDS_ROLLOVER2"},
       {GetButton(BUTTON_APPLY), "SID_SHELL_BACKGROUNDS_ROLLOVER3"},
       {list, shell && !shell->IsCollection() ? "SID_SHELL_BACKGROUNDS_ROLLOVER4_STANDALONE"
                                              : "SID_SHELL_BACKGROUNDS_ROLLOVER4_COLLECTION"}});

  for (int32_t i = 0; i < count; ++i) {
    auto* row = new BackgroundsListText();
    row->picture = GetBackgroundAt(i, count);
    const char* name = GetBackgroundName(row->picture);
    row->SetText(name ? name : "");
    list->AddItemObject(row);
  }
  // Sorted before the random row is added, which keeps that row at the end whatever its translated
  // text is.
  list->SortItems();
  // The row's picture keeps its default of -1, the value that stands for random in the settings
  // too.
  auto* random = new BackgroundsListText();
  random->SetText(GetShellString("SID_SHELL_RANDOM").c_str());
  list->AddItemObject(random);
  const GameSettings* settings = SignedInSettings();
  // With no settings to read, -1 is used, which selects the random row.
  const int32_t chosen = settings ? settings->background : -1;
  for (int32_t i = 0; i < list->GetNumItems(); ++i) {
    if (static_cast<BackgroundsListText*>(list->GetItem(i))->picture == chosen) {
      list->SetSelectedIndex(i, true);
      break;
    }
  }
}

void BackgroundsDialog::OnListBoxSelect(int32_t id) {
  gexListBox* list = GetListBox(LIST);
  if (id != LIST || !list) return;
  auto* row = static_cast<BackgroundsListText*>(list->GetItem(list->GetSelectedIndex()));
  if (!row) return;
  if (gexView* preview = GetView(VIEW_PREVIEW))
    preview->SetView(row->picture == -1 ? RANDOM_PREVIEW
                                        : (shell ? shell->GetBackgroundPreviewView() : 0));
  SetTextById(TEXT_NAME, row->GetText());
}

// Stores the selected row's picture, -1 included, and saves the player even if the choice is the
// same as before.
void BackgroundsDialog::Apply() {
  GameSettings* settings = SignedInSettings();
  gexListBox* list = GetListBox(LIST);
  auto* row =
      list ? static_cast<BackgroundsListText*>(list->GetItem(list->GetSelectedIndex())) : nullptr;
  // With no row chosen (a background the catalogue lacks) nothing is stored.
  if (!settings || !row || !shell) return;
  // Read before the setting is overwritten; the comparison below needs the old value to spare the
  // room a background change when nothing changed.
  const int32_t before = settings->background;
  settings->background = row->picture;
  shell->SavePlayer(shell->GetSignedInPlayer());
  if (row->picture != before && room) room->UpdateBackground();
}

void BackgroundsDialog::Close() {
  CloseDialog(this, &Room::CloseBackgroundsDialog);
}
