// Crosswords' own dialogs: choosing a puzzle by difficulty, size and set, the two-player final
// score with the next puzzle's choice, and the player count before the game starts.
#include "games/crosswords/crossworddialogs.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "games/crosswords/crosswordroom.h"
#include "games/crosswords/model/crosswordscreenrules.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexgroupbox.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/messagebox.h"
#include "shell/shell.h"
#include "shell/util.h"

// Each dialog fills itself in CreateControls and acts in OnButton, which reads the controls it
// needs before Dispose and then passes the result on, through NewPuzzle to the game or through
// StartGame to the shell. In the choose dialog the checked difficulty and size labels name a
// category, the category gives the titles, and the checked set picks the slice of them that the
// list shows. A checked button comes back through OnCheckBox to RefreshList, and busy_ keeps that
// from nesting while controls are built or refilled. SelectPuzzle runs the other way, from a
// catalogue index to checked buttons and a selected row.
CrosswordsGameSelectDialog* gCrosswordsGameSelectDialog = nullptr;

namespace {

constexpr int32_t kChooseBackground = 3600246;
constexpr int32_t kEndBackground = 3600242;
constexpr int32_t kRadioPicture = 3300202;
constexpr int32_t kButtonPicture = 3300222;
constexpr int32_t kOkPicture = 3300228;
constexpr int32_t kCompletedFont = 76;
constexpr int32_t kLeftTop = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;

// The string is returned by value, so its c_str() may go straight into a call but must not be kept
// past that statement.
std::string Text(const char* key) {
  return GetShellString(key);
}

// The choose dialog's narrow boxes take the smaller bold caption, so that their words fit.
void AddGroup(gexPlane* plane, int32_t id, const std::string& caption, int32_t width,
              int32_t height, int32_t x, int32_t y, int32_t font = 72) {
  plane->AddGroupBox(nullptr, id, caption.c_str(), font, width, height, x, y, 2, 191, 157, 139, 255,
                     255, 255, false);
}
constexpr int32_t kSmallCaptionFont = 47;

void AddRadio(gexPlane* plane, int32_t id, int32_t group, const std::string& label, int32_t x,
              int32_t y) {
  plane->AddRadioButton(nullptr, nullptr, id, group, kRadioPicture, x, y, 3, label.c_str(), 31, 69,
                        66, -1, 20, 0);
}

// Null when there is no room; callers test for it, since a dialog can be closed without a game to
// act on.
CrossWordGame* Game() {
  return gCrossWordRoom ? gCrossWordRoom->GetGame() : nullptr;
}

// The n-th blank-separated word of a text (from 0); empty when there is none.
std::string Word(const std::string& text, int n) {
  std::istringstream words(text);
  std::string word;
  // Reads n + 1 words, each replacing the last: for "Easy Bonus" and n = 1 it reads "Easy", then
  // "Bonus", and returns "Bonus".
  for (int i = 0; i <= n; ++i)
    if (!(words >> word)) return "";
  return word;
}

}  // namespace

// ---- The title list

void CrossWordTitleListBoxText::SetRow(const char* rowText, int32_t rowFont, uint32_t backColour,
                                       int32_t rowPriority, bool selected) {
  // A filled row ignores the font passed in. A completed title takes its own font even when
  // selected; otherwise a selected row gets 69 and the others 31. An empty row keeps the caller's
  // font.
  if (rowText && *rowText) {
    CrossWordAvailableClueLists catalogue;
    const int32_t index = catalogue.FindTitle(rowText);
    if (CrossWordSignedInData().IsCompleted(index))
      rowFont = kCompletedFont;
    else
      rowFont = selected ? 69 : 31;
  }
  gexListBoxText::SetRow(rowText, rowFont, backColour, rowPriority, selected);
}

// Gives the list rows that choose their font by the completed marks; with plain rows the marks
// would not show.
gexListBoxText* CrossWordTitleListBox::CreateRowText() {
  return new CrossWordTitleListBoxText(this);
}

// ---- The help line

void CrossWordChooseHelpText::Register(gexFeature* control, const char* text) {
  // A null control is skipped, so a failed lookup in CreateControls costs only its help text. The
  // text is kept as a string of its own, because the caller passes a temporary's c_str(). The
  // control is kept as a bare pointer and must stay alive as long as events reach this line.
  if (control) controls_.emplace_back(control, text);
}

void CrossWordChooseHelpText::HandleEvent(gexEvent* event) {
  if (!event) return;
  // The first registered control that is shown and contains the event wins, so the order of
  // registration decides between overlapping ones.
  for (const auto& [control, text] : controls_)
    if (control->IsShown() && control->ContainsEvent(event)) {
      // Sets the text only when it changes, not again for each event over the same control.
      if (text != GetText()) SetText(text.c_str());
      return;
    }
  // Only a move outside the registered controls clears the line; other events there leave it
  // standing.
  if (event->type == GEX_EVENT_MOVE && *GetText()) SetText("");
}

// ---- The choose dialog

CrossWordChooseCWDlg::CrossWordChooseCWDlg() : gexDialogBox(true, nullptr) {
  SetBackground(kChooseBackground, 0);
  SetClaimsAllEvents(true);
}

// A missing group is passed over silently.
void CrossWordChooseCWDlg::Check(int32_t id, int32_t group) {
  if (gexRadioButtonGroup* buttons = GetRadioButtonGroup(group)) buttons->SelectId(id);
}

int32_t CrossWordChooseCWDlg::CheckedId(int32_t group) const {
  gexRadioButtonGroup* buttons = GetRadioButtonGroup(group);
  return buttons ? buttons->GetSelectedId() : -1;
}

void CrossWordChooseCWDlg::CreateControls() {
  // Held until the controls, the default checks and the help are in place, so that the checks
  // below do not refill a half-built dialog.
  busy_ = true;
  AddTitleText(0, Text("SID_CROSSWORDS_CHOOSETITLE").c_str(), 73, 1);
  AddGroup(this, CROSSWORD_DIFFICULTY_BOX, Text("SID_CROSSWORDS_DIFFICULTY"), 96, 77, 5, 39,
           kSmallCaptionFont);
  AddRadio(this, CROSSWORD_CHOOSE_EASY, CROSSWORD_DIFFICULTY_GROUP, Text("SID_CROSSWORDS_EASY"), 12,
           53);
  AddRadio(this, CROSSWORD_CHOOSE_MEDIUM, CROSSWORD_DIFFICULTY_GROUP, Text("SID_CROSSWORDS_MEDIUM"),
           12, 73);
  AddRadio(this, CROSSWORD_CHOOSE_HARD, CROSSWORD_DIFFICULTY_GROUP, Text("SID_CROSSWORDS_HARD"), 12,
           93);
  AddGroup(this, CROSSWORD_SIZE_BOX, Text("SID_CROSSWORDS_GRIDSIZE"), 86, 77, 110, 39,
           kSmallCaptionFont);
  AddRadio(this, CROSSWORD_SIZE_13, CROSSWORD_SIZE_GROUP, "13x13", 117, 53);
  AddRadio(this, CROSSWORD_SIZE_15, CROSSWORD_SIZE_GROUP, "15x15", 117, 73);
  AddRadio(this, CROSSWORD_SIZE_BONUS, CROSSWORD_SIZE_GROUP, "Bonus", 117, 93);
  AddGroup(this, CROSSWORD_SET_BOX, Text("SID_CROSSWORDS_SET"), 191, 81, 5, 133, kSmallCaptionFont);
  // The sets stand in two columns of three: set 4 goes to x = 112 and y = 147 + (4 % 3) * 20 =
  // 167.
  for (int32_t set = 0; set < CROSSWORD_SETS; ++set) {
    char label[32];
    std::snprintf(label, sizeof label, "%d - %d", set * CROSSWORD_TITLES_PER_SET + 1,
                  (set + 1) * CROSSWORD_TITLES_PER_SET);
    AddRadio(this, CROSSWORD_FIRST_SET + set, CROSSWORD_SET_GROUP, label, set < 3 ? 12 : 112,
             147 + (set % 3) * 20);
  }
  AddText(nullptr, -1, Text("SID_CROSSWORDS_SELECTAPUZZLE").c_str(), 72, 200, 20, 208, 41, 3,
          kLeftTop);
  AddListBox(new CrossWordTitleListBox(), CROSSWORD_TITLE_LIST, 3300235, 203, 39, 2, 0, 3300203,
             211, 206, 3300204, 211, 22, 3300207, 210, 37, 187, 210, 37, 16, 165, 7, 24, 200, 16,
             12, 31, 69, 66, 0, 0, 0, 3300217);
  AddGroup(this, -1, Text("SID_GENERIC_HELP"), 191, 109, 5, 231, kSmallCaptionFont);
  help_ = new CrossWordChooseHelpText();
  AddText(help_, -1, "", 35, 177, 94, 12, 242, 3, kLeftTop);
  AddButton(nullptr, CROSSWORD_CHOOSE_CLEAR, kButtonPicture, 280, 292, 2,
            Text("SID_SHELL_CLEAR").c_str(), 72, 75, 74);
  AddButton(nullptr, CROSSWORD_CHOOSE_OK, kButtonPicture, 255, 351, 2,
            Text("SID_GENERIC_OK").c_str(), 72, 75, 74, -1, 13);
  AddButton(nullptr, CROSSWORD_CHOOSE_CANCEL, kButtonPicture, 345, 351, 2,
            Text("SID_GENERIC_CANCEL").c_str(), 72, 75, 74, -1, 27);
  AddHLine(3, 344, 434);
  if (gexButton* clear = GetButton(CROSSWORD_CHOOSE_CLEAR);
      clear && !CrossWordSignedInData().HasCompletedMarks())
    clear->Disable();
  Check(CROSSWORD_CHOOSE_EASY, CROSSWORD_DIFFICULTY_GROUP);
  Check(CROSSWORD_SIZE_13, CROSSWORD_SIZE_GROUP);
  Check(CROSSWORD_FIRST_SET, CROSSWORD_SET_GROUP);
  // The button is hidden, not removed, so SelectPuzzle still finds it and has to ask whether it is
  // shown. The easy category alone decides this for the three difficulties.
  if (categories_.FindName("Easy Bonus") < 0)
    if (gexRadioButton* bonus = GetRadioButton(CROSSWORD_SIZE_BONUS, CROSSWORD_SIZE_GROUP))
      bonus->Hide();
  const std::pair<int32_t, const char*> helps[] = {
      {CROSSWORD_DIFFICULTY_BOX, "SID_CROSSWORDS_CHOOSEHELP_DIFFICULTY"},
      {CROSSWORD_SIZE_BOX, "SID_CROSSWORDS_CHOOSEHELP_SIZE"},
      {CROSSWORD_SET_BOX, "SID_CROSSWORDS_CHOOSEHELP_SET"},
      {CROSSWORD_CHOOSE_CLEAR, "SID_CROSSWORDS_CHOOSEHELP_CLEAR"},
      {CROSSWORD_CHOOSE_CANCEL, "SID_CROSSWORDS_CHOOSEHELP_CANCEL"},
      {CROSSWORD_CHOOSE_OK, "SID_CROSSWORDS_CHOOSEHELP_OK"},
      {CROSSWORD_TITLE_LIST, "SID_CROSSWORDS_CHOOSEHELP_LIST"},
  };
  for (const auto& [id, key] : helps) {
    // The table mixes group boxes, buttons and a list box, so each id is tried as one kind after
    // another. An id shared by two kinds would get the first one's control.
    gexFeature* control = GetGroupBox(id);
    if (!control) control = GetButton(id);
    if (!control) control = GetListBox(id);
    help_->Register(control, Text(key).c_str());
  }
  Center(0, 0);
  busy_ = false;
  // The single fill for the default checks, possible only now that busy_ is off.
  RefreshList();
}

void CrossWordChooseCWDlg::SelectPuzzle(int32_t index) {
  // A bad index, or below a bad difficulty, returns before any button has changed.
  if (index < 0 || index >= catalogue_.GetCount()) return;
  constexpr int32_t kDifficulties[] = {CROSSWORD_CHOOSE_EASY, CROSSWORD_CHOOSE_MEDIUM,
                                       CROSSWORD_CHOOSE_HARD};
  const int32_t difficulty = catalogue_.GetDifficulty(index);
  if (difficulty < 0 || difficulty > 2) return;
  const std::string title = catalogue_.GetTitle(index);
  const int32_t category = categories_.FindId(catalogue_.GetCategoryId(index));
  // The size is the second word of the category's name, as CheckedCategory puts it together.
  const std::string size = Word(categories_.GetName(category), 1);
  const bool bonusShown = GetRadioButton(CROSSWORD_SIZE_BONUS, CROSSWORD_SIZE_GROUP) &&
                          GetRadioButton(CROSSWORD_SIZE_BONUS, CROSSWORD_SIZE_GROUP)->IsShown();
  // Each check refreshes the list, so the set is checked after the difficulty and the size.
  Check(kDifficulties[difficulty], CROSSWORD_DIFFICULTY_GROUP);
  if (size == "Bonus" && bonusShown) {
    Check(CROSSWORD_SIZE_BONUS, CROSSWORD_SIZE_GROUP);
  } else {
    // atoi stops at the x, so "13x13" gives 13. Any other size checks the 15 button.
    Check(std::atoi(size.c_str()) == 13 ? CROSSWORD_SIZE_13 : CROSSWORD_SIZE_15,
          CROSSWORD_SIZE_GROUP);
  }
  // The third word of the title is its number, which decides the set; a title without one counts
  // as number 0.
  Check(CROSSWORD_FIRST_SET + CrossWordSetOf(std::atoi(Word(title, 2).c_str())),
        CROSSWORD_SET_GROUP);
  // The list must show the final set before the search below, since FindItem can only find a title
  // among the rows now in it.
  RefreshList();
  if (gexListBox* list = GetListBox(CROSSWORD_TITLE_LIST)) {
    const int32_t row = list->FindItem(title.c_str());
    if (row >= 0) list->SetSelectedIndex(row, true);
  }
}

// Joins the two checked labels with a blank, "Easy" and "Bonus" giving "Easy Bonus". The labels
// thus serve as lookup keys as well as captions: the difficulty strings have to match the words in
// the category names, or no titles are found.
std::string CrossWordChooseCWDlg::CheckedCategory() const {
  auto label = [this](int32_t group) {
    gexRadioButtonGroup* buttons = GetRadioButtonGroup(group);
    gexRadioButton* button = buttons ? buttons->GetSelectedButton() : nullptr;
    return std::string(button ? button->GetLabelText() : "");
  };
  return label(CROSSWORD_DIFFICULTY_GROUP) + " " + label(CROSSWORD_SIZE_GROUP);
}

void CrossWordChooseCWDlg::RefreshList() {
  // Selecting a set button below can report back through OnCheckBox; this guard ends that nested
  // call at once.
  if (busy_) return;
  busy_ = true;
  gexListBox* list = GetListBox(CROSSWORD_TITLE_LIST);
  std::vector<std::string> titles;
  catalogue_.GetTitlesOfCategory(categories_.FindName(CheckedCategory()), &titles);
  // Only the sets that the category's titles fill are enabled; the rest are disabled.
  const int32_t sets = CrossWordSetCount(static_cast<int32_t>(titles.size()));
  gexRadioButtonGroup* setButtons = GetRadioButtonGroup(CROSSWORD_SET_GROUP);
  for (int32_t set = 0; set < CROSSWORD_SETS && setButtons; ++set) {
    if (set < sets)
      setButtons->EnableId(CROSSWORD_FIRST_SET + set);
    else
      setButtons->DisableId(CROSSWORD_FIRST_SET + set);
  }
  int32_t checked = CheckedId(CROSSWORD_SET_GROUP);
  // A category with fewer sets can leave a disabled one checked, so the check moves to the last
  // enabled set. With 2 sets and the fourth checked, it moves to the second.
  if (setButtons && (checked < CROSSWORD_FIRST_SET || checked >= CROSSWORD_FIRST_SET + sets)) {
    checked = CROSSWORD_FIRST_SET + sets - 1;
    setButtons->UncheckAll();
    setButtons->SelectId(checked);
  }
  if (list) {
    list->RemoveAllItems();
    const std::size_t from =
        static_cast<std::size_t>(checked - CROSSWORD_FIRST_SET) * CROSSWORD_TITLES_PER_SET;
    // Stops at the end of the titles as well as at the end of the set, because the last set may be
    // shorter.
    for (std::size_t i = from; i < titles.size() && i < from + CROSSWORD_TITLES_PER_SET; ++i)
      list->AddItem(nullptr, titles[i].c_str());
    // A row is selected at once, so that OK has a puzzle to start without a click in the list.
    if (list->GetNumItems() > 0) list->SetSelectedIndex(0, true);
  }
  busy_ = false;
}

void CrossWordChooseCWDlg::OnCheckBox(int32_t id) {
  // The first range relies on the difficulty and size ids running without a gap from
  // CROSSWORD_CHOOSE_EASY to CROSSWORD_SIZE_BONUS.
  if ((id >= CROSSWORD_CHOOSE_EASY && id <= CROSSWORD_SIZE_BONUS) ||
      (id >= CROSSWORD_FIRST_SET && id < CROSSWORD_FIRST_SET + CROSSWORD_SETS)) {
    gexRadioButton* button = nullptr;
    // The id does not tell its group, so each group is asked until one has the button.
    for (int32_t group : {CROSSWORD_DIFFICULTY_GROUP, CROSSWORD_SIZE_GROUP, CROSSWORD_SET_GROUP})
      if (!button) button = GetRadioButton(id, group);
    // A report about a button that is now unchecked does nothing.
    if (button && button->IsChecked()) RefreshList();
  }
}

void CrossWordChooseCWDlg::OnButton(int32_t id) {
  switch (id) {
    case CROSSWORD_CHOOSE_OK: {
      gexListBox* list = GetListBox(CROSSWORD_TITLE_LIST);
      const int32_t row = list ? list->GetSelectedIndex() : -1;
      const std::string title = row >= 0 ? list->GetItemText(row) : "";
      // Title and index are taken before Dispose, while the list can still be read. With no row
      // selected the index is -1, the same value the final score dialog passes for a random
      // puzzle.
      const int32_t index = title.empty() ? -1 : catalogue_.FindTitle(title);
      Dispose();
      if (CrossWordGame* game = Game()) game->NewPuzzle(index);
      return;
    }
    case CROSSWORD_CHOOSE_CANCEL:
      Dispose();
      return;
    case CROSSWORD_CHOOSE_CLEAR:
      if (ShellMessageBox(Text("SID_CROSSWORDS_CLEARCOMPLETED").c_str(),
                          Text("SID_CROSSWORDS_CLEARCOMPLETEDCAPTION").c_str(), kMbYesNo) == kIdNo)
        return;
      {
        // The marks are cleared in a local copy, so they change for the player only once it is
        // stored back.
        CrossWordPlayerData data = CrossWordSignedInData();
        data.ClearCompletedMarks();
        CrossWordStoreSignedInData(data);
      }
      if (gexButton* clear = GetButton(CROSSWORD_CHOOSE_CLEAR)) clear->Disable();
      return;
    default:
      return;
  }
}

void CrossWordChooseCWDlg::HandleEvent(gexEvent* event) {
  gexDialogBox::HandleEvent(event);
  // The base class runs first and may close the dialog, for instance through a button, so the help
  // line is touched only if it is still open.
  if (help_ && event && !IsDisposed()) help_->HandleEvent(event);
}

// ---- The final score

CrossWordEnd2PlayerDlg::CrossWordEnd2PlayerDlg() : gexDialogBox(true, nullptr) {
  SetBackground(kEndBackground, 0);
  SetClaimsAllEvents(true);
}

void CrossWordEnd2PlayerDlg::CreateControls() {
  AddTitleText(0, Text("SID_CROSSWORDS_FINALSCORE").c_str(), 73, 1);
  AddText(nullptr, -1, Text("SID_CROSSWORDS_PLAYERS").c_str(), 31, 188, 20, 15, 31, 2, kLeftTop);
  AddText(nullptr, -1, Text("SID_CROSSWORDS_SCORE").c_str(), 31, 78, 20, 230, 31, 2, kLeftTop);
  AddGroup(this, -1, Text("SID_CROSSWORDS_PLAYAGAIN"), 261, 100, 36, 115);
  AddRadio(this, SAME, CHOICE_GROUP, Text("SID_CROSSWORDS_SAMEPUZZLE"), 51, 128);
  AddRadio(this, RANDOM, CHOICE_GROUP, Text("SID_CROSSWORDS_RANDOMPUZZLE"), 51, 158);
  AddRadio(this, CHOOSE, CHOICE_GROUP, Text("SID_CROSSWORDS_SELECTPUZZLE"), 51, 188);
  // Random is preselected, and OnButton falls back to it too if the group is missing.
  if (gexRadioButtonGroup* group = GetRadioButtonGroup(CHOICE_GROUP)) group->SelectId(RANDOM);
  AddButton(nullptr, OK, kOkPicture, 80, 225, 2, Text("SID_GENERIC_OK").c_str(), 72, 75, 74, -1,
            13);
  AddButton(nullptr, CANCEL, kButtonPicture, 170, 225, 2, Text("SID_GENERIC_CANCEL").c_str(), 72,
            75, 74, -1, 27);
  Center(0, 0);
}

// Adds new text controls instead of changing old ones: names under ids 10 and 11, scores under 20
// and 21, at y = 52 for seat 0 and y = 70 for seat 1.
void CrossWordEnd2PlayerDlg::ShowScores(const std::string& name0, int32_t score0,
                                        const std::string& name1, int32_t score1) {
  const std::string names[2] = {CrossWordSeatName(name0, 0), CrossWordSeatName(name1, 1)};
  const int32_t scores[2] = {score0, score1};
  for (int seat = 0; seat < 2; ++seat) {
    const int32_t y = seat == 0 ? 52 : 70;
    AddText(nullptr, 10 + seat, names[seat].c_str(), 31, 178, 17, 25, y, 2, kLeftTop);
    AddText(nullptr, 20 + seat, std::to_string(scores[seat]).c_str(), 31, 68, 17, 240, y, 2,
            kLeftTop);
  }
}

void CrossWordEnd2PlayerDlg::OnButton(int32_t id) {
  if (id != OK && id != CANCEL) return;
  gexRadioButtonGroup* group = GetRadioButtonGroup(CHOICE_GROUP);
  // Read before Dispose, while the radio group is still there.
  const int32_t choice = group ? group->GetSelectedId() : RANDOM;
  Dispose();
  // Cancel only closes the dialog and leaves the game as it is.
  if (id != OK) return;
  CrossWordGame* game = Game();
  if (!game) return;
  game->NewPuzzle(choice == SAME     ? CROSSWORD_SAME_PUZZLE
                  : choice == CHOOSE ? CROSSWORD_CHOOSE_PUZZLE
                                     : -1);
}

// ---- The player count

CrosswordsGameSelectDialog::CrosswordsGameSelectDialog() {
  // The newest dialog takes over the global pointer.
  gCrosswordsGameSelectDialog = this;
}

CrosswordsGameSelectDialog::~CrosswordsGameSelectDialog() {
  // Clears the pointer only if it is still this dialog's, so that a late destruction does not drop
  // a newer one.
  if (gCrosswordsGameSelectDialog == this) gCrosswordsGameSelectDialog = nullptr;
}

void CrosswordsGameSelectDialog::CreateControls() {
  CreateTwoChoices(Text("SID_CROSSWORDS_CROSSWORDS").c_str(),
                   Text("SID_CROSSWORDS_ONEPLAYER").c_str(),
                   Text("SID_CROSSWORDS_TWOPLAYERS").c_str());
}

void CrosswordsGameSelectDialog::OnButton(int32_t id) {
  // Ids below BUTTON_OK neither start a game nor close the dialog.
  if (id < BUTTON_OK) return;
  // The choice is read before Dispose. Other ids from BUTTON_OK up close the dialog without
  // starting a game.
  if (id == BUTTON_OK && shell) shell->StartGame(CROSSWORD_GAME_INDEX, GetChoice());
  Dispose();
  // Cleared here as well as in the destructor, so the global stops leading to this dialog as soon
  // as it is closed.
  if (gCrosswordsGameSelectDialog == this) gCrosswordsGameSelectDialog = nullptr;
}
