/*
 * Builds and runs the word search dialogs: choosing a list, deleting one, playing again after a
 * two-player game, and creating a list together with the small dialog that asks for its title.
 * Each dialog gets its controls from CreateControls, then reacts through OnButton, OnListBoxSelect
 * and HandleEvent. Word lists and categories are looked up through short-lived catalogue objects,
 * so the list boxes are the working state between two clicks. Selecting a row sets off the filling
 * of the boxes that depend on it, so dependent boxes must exist before the first selection is
 * made. The chosen list or replay option finally goes to the game's StartPuzzle, while a new list
 * goes from the title dialog back to SetTitleAndSave of the create dialog.
 */
#include "games/wordsearch/wsdialogs.h"

#include <algorithm>

#include "games/words/wordlist.h"
#include "games/wordsearch/model/wsgame.h"
#include "games/wordsearch/model/wsnewlist.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexgroupbox.h"
#include "gexlib/gexlistbox.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/startup.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kChooseBackground = 3600245;
constexpr int32_t kDeleteBackground = 3600253;
constexpr int32_t kSmallBackground = 3600242;
constexpr int32_t kCreateBackground = 3600257;
constexpr int32_t kButton = 3300222;
constexpr int32_t kDefaultButton = 3300229;
constexpr int32_t kSmallButton = 3300228;
constexpr int32_t kArrowButton = 3300223;
constexpr int32_t kRadio = 3300202;
constexpr int32_t kNameField = 3300233;
constexpr int32_t kTitleFont = 73, kLabelFont = 72, kTextFont = 31, kHelpFont = 35;
constexpr int32_t kLeftTop = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;

std::string Text(const char* key) {
  return GetShellString(key);
}

// The hot key is a character code: calls below pass 13 for Enter and 27 for Escape, and the
// default 0 for buttons that take none.
gexButton* AddLabelled(gexPlane* plane, int32_t id, int32_t picture, int32_t x, int32_t y,
                       const char* key, char hotKey = 0) {
  return plane->AddButton(nullptr, id, picture, x, y, 2, Text(key).c_str(), kLabelFont, 75, 74, -1,
                          hotKey);
}

// A list of twelve rows of 200 pixels in its well, the arrows and thumb at its right.
gexListBox* AddTwelveRowList(gexPlane* plane, int32_t id, int32_t x, int32_t y) {
  return plane->AddListBox(nullptr, id, 3300235, x, y, 1, 0, 3300203, 211, 206, 3300204, 211, 22,
                           3300207, 210, 37, 187, 210, 37, 16, 165, 7, 24, 200, 16, 12, kTextFont,
                           69, 66, 0, 0, 0, 3300217);
}

// Six rows in the well of the player list.
gexListBox* AddSixRowList(gexPlane* plane, int32_t id, int32_t x, int32_t y) {
  return plane->AddListBox(nullptr, id, 3300216, x, y, 1, 0, 3300203, 206, 120, 3300204, 206, 20,
                           3300207, 206, 36, 102, 206, 36, 16, 84, 7, 24, 200, 16, 6, kTextFont, 69,
                           66, 0, 0, 0, 3300217);
}

// Four rows in a short well.
gexListBox* AddFourRowList(gexPlane* plane, int32_t id, int32_t x, int32_t y) {
  return plane->AddListBox(nullptr, id, 3300256, x, y, 1, 0, 3300203, 206, 72, 3300204, 206, 20,
                           3300207, 206, 36, 54, 206, 36, 16, 52, 7, 24, 200, 16, 4, kTextFont, 69,
                           66, 0, 0, 0, 3300217);
}

// Returns copies of the texts, so a caller can change list boxes while walking the result. A null
// box counts as an empty one.
std::vector<std::string> ItemsOf(const gexListBox* box) {
  std::vector<std::string> items;
  if (!box) return items;
  for (int32_t i = 0; i < box->GetNumItems(); ++i) items.emplace_back(box->GetItemText(i));
  return items;
}

// Gives an empty string for a null box, for no selection and for an index past the last row;
// callers take the empty string as "nothing chosen".
std::string SelectedText(const gexListBox* box) {
  if (!box) return "";
  const int32_t selected = box->GetSelectedIndex();
  return selected >= 0 && selected < box->GetNumItems() ? box->GetItemText(selected) : "";
}

// Selects the first row that matches and leaves the present selection alone when none does.
void SelectText(gexListBox* box, const std::string& text, bool ignoreCase) {
  if (!box) return;
  for (int32_t i = 0; i < box->GetNumItems(); ++i) {
    const std::string item = box->GetItemText(i);
    if (ignoreCase ? AsciiEqualsNoCase(item, text) : item == text) {
      box->SetSelectedIndex(i, true);
      return;
    }
  }
}

// An id without a button is ignored, so callers need not check that the button exists.
void Enable(gexPlane* plane, int32_t id, bool enabled) {
  if (gexButton* button = plane->GetButton(id)) button->SetEnabled(enabled);
}

// True for a key event that nobody has claimed and that does not carry the engine key flag. The
// entry fields filter just these and pass everything else to their base class.
bool IsTypedCharacter(const gexEvent* event) {
  return event && event->type == GEX_EVENT_KEY && !event->claimed &&
         (event->flags & GEX_FLAG_ENGINE_KEY) == 0;
}

}  // namespace

// Shows the line of the first entry whose control is shown and lies under the event, so the order
// of the entries decides between overlapping controls. Outside them only a move clears the text; a
// key event there leaves the present line standing.
void WordSearchHelpText::HandleEvent(gexEvent* event) {
  if (!event || !plane) return;
  for (const Entry& entry : entries_) {
    if (entry.control && entry.control->IsShown() && entry.control->ContainsEvent(event)) {
      SetText(entry.line.c_str());
      return;
    }
  }
  if (event->type == GEX_EVENT_MOVE) SetText("");
}

// ---- Choose a list

WordSearchChooseWLDlg::WordSearchChooseWLDlg(WordSearchGame& game)
    : gexDialogBox(true, nullptr), game_(game) {
  SetBackground(kChooseBackground, 0);
}

void WordSearchChooseWLDlg::CreateControls() {
  AddTitleText(-1, Text("SID_WORDSEARCHES_CHOOSE_TITLE").c_str(), kTitleFont, 3);
  AddLabelled(this, BUTTON_CANCEL, kButton, 464, 352, "SID_GENERIC_CANCEL", 27);
  AddLabelled(this, BUTTON_OK, kDefaultButton, 374, 352, "SID_GENERIC_OK", 13);
  gexListBox* categories = AddTwelveRowList(this, LIST_CATEGORIES, 8, 60);
  AddText(nullptr, -1, Text("SID_WORDSEARCHES_CHOOSE_CATEGORY").c_str(), kLabelFont, 200, 20, 32,
          62, 2, kLeftTop);
  AddTwelveRowList(this, LIST_TITLES, 245, 60);
  AddText(nullptr, -1, Text("SID_WORDSEARCHES_CHOOSE_LIST").c_str(), kLabelFont, 200, 20, 306, 62,
          2, kLeftTop);
  AddHLine(3, 344, 554);
  WordListCategories table;
  for (const std::string& name : table.GetNames(false)) categories->AddItem(nullptr, name.c_str());
  categories->SortItems();
  // This selection also fills the titles box through OnListBoxSelect, which is why LIST_TITLES has
  // to be created further up.
  if (categories->GetNumItems() > 0) categories->SetSelectedIndex(0, true);
}

// Rebuilds the titles box for the category selected at this moment; the catalogue's order is kept
// in inCategory because the box itself gets sorted.
void WordSearchChooseWLDlg::FillTitles() {
  gexListBox* titles = GetListBox(LIST_TITLES);
  if (!titles) return;
  titles->RemoveAllItems();
  WordListCategories table;
  table.Load(false);
  // A category has two numbers: its index in the table, which FindByName and FindById answer and
  // GetTitlesInCategory takes, and its id, which GetId answers and FindList takes. They must not
  // be mixed up.
  const int32_t category = table.FindByName(SelectedText(GetListBox(LIST_CATEGORIES)).c_str());
  AvailableWordLists lists;
  const std::vector<std::string> inCategory = lists.GetTitlesInCategory(category);
  for (const std::string& title : inCategory) titles->AddItem(nullptr, title.c_str());
  titles->SortItems();
  // The first list of the catalogue's order stays the choice in the sorted box.
  if (!inCategory.empty()) SelectText(titles, inCategory.front(), false);
  titles->Refresh();
}

void WordSearchChooseWLDlg::OnListBoxSelect(int32_t id) {
  if (id == LIST_CATEGORIES) FillTitles();
}

// Preselects a list by its catalogue index. A negative index or a category missing from the table
// changes nothing.
void WordSearchChooseWLDlg::SelectList(int32_t index) {
  AvailableWordLists lists;
  WordListCategories table;
  table.Load(false);
  const int32_t category = table.FindById(lists.GetCategory(index));
  if (index < 0 || category < 0) return;
  // The category goes first: selecting it refills the titles box, and a title selected earlier
  // would be lost in that refill.
  SelectText(GetListBox(LIST_CATEGORIES), table.GetName(category), false);
  SelectText(GetListBox(LIST_TITLES), lists.GetTitle(index) ? lists.GetTitle(index) : "", false);
}

// Both buttons close the dialog; only OK with a title selected goes on to start a puzzle.
void WordSearchChooseWLDlg::OnButton(int32_t id) {
  if (id != BUTTON_OK && id != BUTTON_CANCEL) return;
  const std::string title = SelectedText(GetListBox(LIST_TITLES));
  WordListCategories table;
  table.Load(false);
  const int32_t category =
      table.GetId(table.FindByName(SelectedText(GetListBox(LIST_CATEGORIES)).c_str()));
  // The title, the category id and the game are held in locals before Dispose, so nothing after it
  // reads a control or member of this dialog.
  WordSearchGame& game = game_;
  Dispose();
  if (id != BUTTON_OK || title.empty()) return;
  AvailableWordLists lists;
  // The category id goes along with the title, so the lookup is narrowed to the category the
  // player picked.
  game.StartPuzzle(lists.FindList(title.c_str(), category));
}

// ---- Delete a list

WordSearchDeleteWLDlg::WordSearchDeleteWLDlg() : gexDialogBox(true, nullptr) {
  SetBackground(kDeleteBackground, 0);
}

void WordSearchDeleteWLDlg::CreateControls() {
  AddTitleText(-1, Text("SID_WORDSEARCHES_DELETE_TITLE").c_str(), kTitleFont, 3);
  gexButton* close =
      AddLabelled(this, BUTTON_CLOSE, kDefaultButton, 125, 392, "SID_WORDSEARCHES_CLOSE", 13);
  gexButton* remove = AddLabelled(this, BUTTON_DELETE, kButton, 125, 272, "SID_GENERIC_DELETE");
  gexListBox* titles = AddTwelveRowList(this, LIST_TITLES, 15, 35);
  AddText(nullptr, -1, Text("SID_WORDSEARCHES_CHOOSE_LIST").c_str(), kLabelFont, 200, 20, 20, 37, 2,
          kLeftTop);
  AddGroupBox(nullptr, -1, Text("SID_GENERIC_HELP").c_str(), kLabelFont, 320, 63, 7, 317, 1, 191,
              157, 139, 255, 255, 255, false);
  auto* help = new WordSearchHelpText();
  AddText(help, -1, "", kHelpFont, 302, 46, 17, 327, 2, kLeftTop);
  // The entries hold pointers to the controls, so they can be set only once the list and both
  // buttons have been created.
  help->SetEntries({{titles, Text("SID_WORDSEARCHES_DELETE_HELP_LIST")},
                    {remove, Text("SID_WORDSEARCHES_DELETE_HELP_DELETE")},
                    {close, Text("SID_WORDSEARCHES_DELETE_HELP_CLOSE")}});
  AddHLine(3, 384, 329);
  WordListCategories table;
  table.Load(false);
  AvailableWordLists lists;
  // Only the category with id 0 is listed. It is where the player's own lists belong:
  // SetTitleAndSave tests for the same id before it shows a newly created list.
  for (const std::string& title : lists.GetTitlesInCategory(table.FindById(0)))
    titles->AddItem(nullptr, title.c_str());
  if (titles->GetNumItems() > 0)
    titles->SetSelectedIndex(0, true);
  else
    remove->Disable();
}

// Remembers the list in play, which OnButton then refuses to delete. It needs the filled box, so
// it comes after CreateControls; a title that is empty or not in the box is not remembered.
void WordSearchDeleteWLDlg::SetCurrentTitle(const std::string& title) {
  gexListBox* titles = GetListBox(LIST_TITLES);
  if (!titles || title.empty() || !titles->ContainsItem(title.c_str(), true)) return;
  currentTitle_ = title;
  // Starts the selection on a row other than the list in play where there is one. With rows
  // "Birds" and "Trees", the title "birds" moves the selection to row 1, while "Trees" leaves it
  // on row 0. A single row stays selected.
  titles->SetSelectedIndex(0, true);
  if (AsciiEqualsNoCase(titles->GetItemText(0), title) && titles->GetNumItems() > 1)
    titles->SetSelectedIndex(1, true);
}

void WordSearchDeleteWLDlg::OnButton(int32_t id) {
  if (id == BUTTON_CLOSE) {
    Dispose();
    return;
  }
  if (id != BUTTON_DELETE) return;
  gexListBox* titles = GetListBox(LIST_TITLES);
  const std::string title = SelectedText(titles);
  if (title.empty()) return;
  // The comparison ignores case, as in SetCurrentTitle, and comes before the question, so the
  // player is not asked about a list that cannot be deleted now.
  if (!currentTitle_.empty() && AsciiEqualsNoCase(title, currentTitle_)) {
    ShellMessageBox(Text("SID_WORDSEARCHES_DELETE_INPLAY").c_str(),
                    Text("SID_WORDSEARCHES_CAPTION").c_str(), kMbOk);
    return;
  }
  const std::string question = FormatWithText(Text("SID_WORDSEARCHES_DELETE_ASK_FORMAT"), title);
  // Any answer but Yes, including a closed box, keeps the list.
  if (ShellMessageBox(question.c_str(), Text("SID_GENERIC_WARNING").c_str(), kMbYesNo) != kIdYes)
    return;
  AvailableWordLists lists;
  // The row is removed only after the catalogue reports success; after a failure the box still
  // shows the list.
  if (!lists.DeleteUserList(title.c_str())) return;
  titles->RemoveItem(titles->GetSelectedIndex(), title.c_str());
  // Removing the row takes the selection with it, so the first remaining row is selected to keep
  // Delete usable without another click.
  if (titles->GetNumItems() > 0) titles->SetSelectedIndex(0, true);
  titles->Refresh();
  if (titles->GetNumItems() == 0) Enable(this, BUTTON_DELETE, false);
}

// ---- The end of a two-player game

WordSearchEnd2PlayerDlg::WordSearchEnd2PlayerDlg(WordSearchGame& game)
    : gexDialogBox(true, nullptr), game_(game) {
  SetBackground(kSmallBackground, 0);
}

void WordSearchEnd2PlayerDlg::CreateControls() {
  AddTitleText(-1, Text("SID_WORDSEARCHES_PLAYAGAIN_TITLE").c_str(), kTitleFont, 3);
  AddLabelled(this, BUTTON_CANCEL, kButton, 170, 225, "SID_GENERIC_CANCEL", 27);
  AddLabelled(this, BUTTON_OK, kSmallButton, 80, 225, "SID_GENERIC_OK", 13);
  AddText(nullptr, -1, Text("SID_WORDSEARCHES_PLAYERS").c_str(), kTextFont, 150, 16, 15, 31, 2,
          kLeftTop);
  AddText(nullptr, -1, Text("SID_WORDSEARCHES_SCORE").c_str(), kTextFont, 80, 16, 230, 31, 2,
          kLeftTop);
  AddGroupBox(nullptr, -1, Text("SID_WORDSEARCHES_PLAYAGAIN").c_str(), kLabelFont, 261, 109, 36,
              106, 1, 191, 157, 139, 255, 255, 255, false);
  const char* const keys[] = {"SID_WORDSEARCHES_AGAIN_SAMEPUZZLE",
                              "SID_WORDSEARCHES_AGAIN_SAMELIST", "SID_WORDSEARCHES_AGAIN_RANDOM",
                              "SID_WORDSEARCHES_AGAIN_SELECT"};
  // The first call gets a null group and answers the one it made; passing that on puts all four
  // buttons into the same group, so that only one can be chosen.
  gexRadioButtonGroup* group = nullptr;
  // The ids are counted up from CHOICE_SAME_PUZZLE, so the choice constants must be consecutive
  // and in the order of keys. The rows lie 24 pixels apart: y is 118, 142, 166 and 190.
  for (int i = 0; i < 4; ++i)
    group = AddRadioButton(nullptr, group, CHOICE_SAME_PUZZLE + i, CHOICE_GROUP, kRadio, 51,
                           118 + 24 * i, 2, Text(keys[i]).c_str(), kTextFont, 69, 66, -1, 20, 0);
  if (group) group->SelectId(CHOICE_RANDOM);
}

// Adds one line of name and score for each of the two seats. The texts are new controls at fixed
// places, so a second call would lay them over the first ones.
void WordSearchEnd2PlayerDlg::ShowScores(int32_t score0, int32_t score1) {
  const int32_t scores[2] = {score0, score1};
  for (int seat : {0, 1}) {
    // Without a shell, for a seat beyond numSeats or for an empty seat the name stays empty and
    // falls through to the replacement below.
    std::string name = shell && seat < shell->numSeats && !shell->IsPlayerEmpty(seat)
                           ? shell->GetPlayerName(seat)
                           : "";
    // The plain name "Player" counts as no name, since two such lines could not be told apart; the
    // numbered texts for seat 0 and seat 1 take its place.
    if (name.empty() || name == "Player")
      name = Text(seat == 0 ? "SID_WORDSEARCHES_PLAYER1" : "SID_WORDSEARCHES_PLAYER2");
    const int32_t y = seat == 0 ? 52 : 70;
    AddText(nullptr, -1, name.c_str(), kTextFont, 178, 16, 25, y, 2, kLeftTop);
    AddText(nullptr, -1, std::to_string(scores[seat]).c_str(), kTextFont, 68, 16, 240, y, 2,
            kLeftTop);
  }
}

void WordSearchEnd2PlayerDlg::OnButton(int32_t id) {
  if (id != BUTTON_OK && id != BUTTON_CANCEL) return;
  gexRadioButtonGroup* group = GetRadioButtonGroup(CHOICE_GROUP);
  // The choice is read before Dispose, while the radio buttons are still there. Without a group it
  // falls back to a random list, the same as the preselected choice.
  const int32_t choice = group ? group->GetSelectedId() : CHOICE_RANDOM;
  WordSearchGame& game = game_;
  Dispose();
  if (id != BUTTON_OK) return;
  switch (choice) {
    case CHOICE_SAME_PUZZLE:
      // StartPuzzle takes either a list index or one of the WS_LIST_ constants, which ask for a
      // way of choosing instead of a particular list.
      game.StartPuzzle(WS_LIST_SAME_PUZZLE);
      break;
    case CHOICE_SAME_LIST:
      // The index comes from the game's state, which outlives the dialog, and not from any control
      // here.
      game.StartPuzzle(game.GetState().listIndex);
      break;
    case CHOICE_SELECT:
      game.StartPuzzle(WS_LIST_CHOOSE);
      break;
    default:
      game.StartPuzzle(WS_LIST_RANDOM);
      break;
  }
}

// ---- Entries

void WordSearchEditBox::OnKey(gexEvent* event) {
  // A refused character is claimed and never reaches the base class, so it does not enter the
  // text. Codes below 32 have no exemption here, unlike in the title field: IsWordEntryCharacter
  // decides about them too.
  if (IsTypedCharacter(event) && !IsWordEntryCharacter(event->key)) {
    event->claimed = 1;
    return;
  }
  gexEditBox::OnKey(event);
}

void WordSearchTitleEditBox::OnKey(gexEvent* event) {
  // Codes below 32, such as 8 for Backspace and 13 for Enter, skip the filter, so editing and the
  // hot keys keep working.
  if (IsTypedCharacter(event) && event->key >= 32 && !IsTitleEntryCharacter(event->key)) {
    event->claimed = 1;
    return;
  }
  gexEditBox::OnKey(event);
}

// ---- The title of a new list

WordSearchCreateGetTitleDlg::WordSearchCreateGetTitleDlg(WordSearchCreateWLDlg& owner)
    : gexDialogBox(true, nullptr), owner_(owner) {
  // The owner is held by reference only, so the create dialog must stay alive for as long as this
  // one can call it.
  SetBackground(kSmallBackground, 0);
}

void WordSearchCreateGetTitleDlg::CreateControls() {
  AddTitleText(-1, Text("SID_WORDSEARCHES_NEWTITLE_TITLE").c_str(), kTitleFont, 3);
  AddLabelled(this, BUTTON_CANCEL, kButton, 170, 225, "SID_GENERIC_CANCEL", 27);
  // OK starts disabled because the field starts empty; HandleEvent enables it once something has
  // been typed.
  AddLabelled(this, BUTTON_OK, kSmallButton, 80, 225, "SID_GENERIC_OK", 13)->Disable();
  AddText(nullptr, -1, Text("SID_WORDSEARCHES_NEWTITLE_PROMPT").c_str(), kLabelFont, 264, 45, 31,
          46, 2, kLeftTop);
  auto* edit = new WordSearchTitleEditBox();
  AddEditBox(edit, EDIT_TITLE, kNameField, 31, 96, kTextFont, "", 250, 16, 9, 24, 2,
             static_cast<int32_t>(WS_MAX_NEW_TITLE_CHARS), kLeftTop);
  SetEditFocus(edit);
  AddHLine(3, 218, 329);
  Center(0, 0);
}

void WordSearchCreateGetTitleDlg::HandleEvent(gexEvent* event) {
  // The base class goes first so that the field has already taken the key; the text read
  // afterwards includes the character just typed or lacks the one just erased.
  gexDialogBox::HandleEvent(event);
  if (event && event->type == GEX_EVENT_KEY) {
    const char* typed = GetEditBoxText(EDIT_TITLE);
    Enable(this, BUTTON_OK, typed && *typed);
  }
}

void WordSearchCreateGetTitleDlg::OnButton(int32_t id) {
  if (id == BUTTON_OK) {
    const char* typed = GetEditBoxText(EDIT_TITLE);
    const std::string title = typed ? typed : "";
    // An empty title keeps the dialog open. Otherwise OK hands the title to the owner and, like
    // Cancel, ends in the Dispose below.
    if (title.empty()) return;
    owner_.SetTitleAndSave(title);
  } else if (id != BUTTON_CANCEL) {
    return;
  }
  Dispose();
}

// ---- Create a list

WordSearchCreateWLDlg::WordSearchCreateWLDlg() : gexDialogBox(true, nullptr) {
  SetBackground(kCreateBackground, 0);
}

void WordSearchCreateWLDlg::CreateControls() {
  AddTitleText(-1, Text("SID_WORDSEARCHES_CREATE_TITLE").c_str(), kTitleFont, 3);
  struct ButtonRow {
    int32_t id, picture, x, y;
    const char* key;
    char hotKey;
  };
  // Enter belongs to the button that adds the typed word and Escape to Close, so words can be
  // entered one after another from the keyboard.
  const ButtonRow buttons[] = {
      {BUTTON_ADD_TYPED, kButton, 96, 231, "SID_WORDSEARCHES_CREATE_ADD", 13},
      {BUTTON_SAVE, kButton, 414, 392, "SID_WORDSEARCHES_CREATE_SAVE", 0},
      {BUTTON_CLOSE, kButton, 504, 392, "SID_WORDSEARCHES_CLOSE", 27},
      {BUTTON_ADD_ONE, kArrowButton, 242, 51, "SID_WORDSEARCHES_CREATE_ADDONE", 0},
      {BUTTON_ADD_ALL, kArrowButton, 242, 81, "SID_WORDSEARCHES_CREATE_ADDALL", 0},
      {BUTTON_DELETE, kButton, 257, 130, "SID_GENERIC_DELETE", 0},
  };
  for (const ButtonRow& row : buttons)
    AddLabelled(this, row.id, row.picture, row.x, row.y, row.key, row.hotKey);
  // Nothing has been changed or typed yet. An enabled Save button also serves as the mark for
  // unsaved changes, which Close looks at.
  Enable(this, BUTTON_SAVE, false);
  Enable(this, BUTTON_ADD_TYPED, false);
  AddSixRowList(this, LIST_WORDS, 363, 31);
  AddText(nullptr, -1, Text("SID_WORDSEARCHES_CREATE_WORDS").c_str(), kLabelFont, 150, 20, 368, 33,
          2, kLeftTop);
  gexListBox* groups = AddFourRowList(this, LIST_GROUPS, 363, 277);
  AddText(nullptr, -1, Text("SID_WORDSEARCHES_CREATE_GROUPS").c_str(), kLabelFont, 150, 20, 368,
          279, 2, kLeftTop);
  AddFourRowList(this, LIST_LISTS, 363, 170);
  AddText(nullptr, -1, Text("SID_WORDSEARCHES_CREATE_LISTS").c_str(), kLabelFont, 150, 20, 368, 175,
          2, kLeftTop);
  AddSixRowList(this, LIST_NEW, 5, 31);
  AddText(nullptr, -1, Text("SID_WORDSEARCHES_CREATE_CURRENT").c_str(), kLabelFont, 200, 20, 10, 33,
          2, kLeftTop);
  AddText(nullptr, -1, Text("SID_WORDSEARCHES_CREATE_NEWWORD").c_str(), kLabelFont, 200, 20, 5, 173,
          2, kLeftTop);
  auto* edit = new WordSearchEditBox();
  AddEditBox(edit, EDIT_WORD, kNameField, 5, 173, kTextFont, "", 250, 16, 9, 24, 2,
             static_cast<int32_t>(WS_MAX_NEW_WORD_CHARS), kLeftTop);
  SetEditFocus(edit);
  AddGroupBox(nullptr, -1, Text("SID_GENERIC_HELP").c_str(), kLabelFont, 283, 92, 5, 285, 1, 191,
              157, 139, 255, 255, 255, false);
  auto* help = new WordSearchHelpText();
  AddText(help, 0, "", kHelpFont, 270, 71, 15, 295, 2, kLeftTop);
  // Without a shell the product name is empty and the help line for the groups simply goes without
  // it.
  const std::string product = shell ? shell->GetApplicationName() : "";
  help->SetEntries({
      {groups, Text("SID_WORDSEARCHES_CREATE_HELP_GROUPS") + " " + product + "."},
      {GetListBox(LIST_LISTS), Text("SID_WORDSEARCHES_CREATE_HELP_LISTS")},
      {GetListBox(LIST_WORDS), Text("SID_WORDSEARCHES_CREATE_HELP_WORDS")},
      {GetListBox(LIST_NEW), Text("SID_WORDSEARCHES_CREATE_HELP_NEW")},
      {GetButton(BUTTON_ADD_ONE), Text("SID_WORDSEARCHES_CREATE_HELP_ADDONE")},
      {GetButton(BUTTON_ADD_ALL), Text("SID_WORDSEARCHES_CREATE_HELP_ADDALL")},
      {GetButton(BUTTON_DELETE), Text("SID_WORDSEARCHES_CREATE_HELP_DELETE")},
      {GetButton(BUTTON_ADD_TYPED), Text("SID_WORDSEARCHES_CREATE_HELP_ADD")},
      {GetButton(BUTTON_SAVE), Text("SID_WORDSEARCHES_CREATE_HELP_SAVE")},
      {GetButton(BUTTON_CLOSE), Text("SID_WORDSEARCHES_CREATE_HELP_CLOSE")},
      {edit, Text("SID_WORDSEARCHES_CREATE_HELP_ENTRY")},
  });
  AddHLine(3, 384, 594);
  WordListCategories table;
  for (const std::string& name : table.GetNames(false)) groups->AddItem(nullptr, name.c_str());
  groups->SortItems();
  // Starts a chain: the group selection fills the lists, selecting the first list fills the words.
  // All three boxes therefore have to exist by now.
  if (groups->GetNumItems() > 0) groups->SetSelectedIndex(0, true);
  UpdateButtons();
}

bool WordSearchCreateWLDlg::IsEnabled(int32_t id) const {
  const gexButton* button = GetButton(id);
  return button && button->IsEnabled();
}

std::vector<std::string> WordSearchCreateWLDlg::GetNewWords() const {
  return ItemsOf(GetListBox(LIST_NEW));
}

// Refills the lists of the selected group, and with them the words, since a new group makes both
// boxes stale.
void WordSearchCreateWLDlg::FillLists() {
  gexListBox* lists = GetListBox(LIST_LISTS);
  if (!lists) return;
  lists->RemoveAllItems();
  WordListCategories table;
  table.Load(false);
  AvailableWordLists catalogue;
  const int32_t group = table.FindByName(SelectedText(GetListBox(LIST_GROUPS)).c_str());
  for (const std::string& title : catalogue.GetTitlesInCategory(group))
    lists->AddItem(nullptr, title.c_str());
  lists->SortItems();
  // Selecting a row leads to FillWords through OnListBoxSelect. An empty group has no row to
  // select, so FillWords is called directly; otherwise the words of the previous group would stay
  // on show.
  if (lists->GetNumItems() > 0)
    lists->SetSelectedIndex(0, true);
  else
    FillWords();
  lists->Refresh();
}

void WordSearchCreateWLDlg::FillWords() {
  gexListBox* words = GetListBox(LIST_WORDS);
  if (!words) return;
  words->RemoveAllItems();
  WordListCategories table;
  table.Load(false);
  // LoadByTitle takes the category id, so the index from FindByName goes through GetId, whereas
  // FillLists passes the index itself.
  const int32_t group =
      table.GetId(table.FindByName(SelectedText(GetListBox(LIST_GROUPS)).c_str()));
  const std::string title = SelectedText(GetListBox(LIST_LISTS));
  WordList list;
  // Without a selected list, or when loading fails, the box just stays empty.
  if (!title.empty() && list.LoadByTitle(title.c_str(), group)) {
    for (int32_t i = 0; i < list.GetWordCount(); ++i)
      if (const char* word = list.GetWord(i)) words->AddItem(nullptr, word);
  }
  words->SortItems();
  if (words->GetNumItems() > 0) words->SetSelectedIndex(0, true);
  words->Refresh();
  const std::vector<std::string> held = GetNewWords();
  const std::vector<std::string> offered = ItemsOf(words);
  // Add all makes sense only while some offered word is not yet held. With CAT held, an offer of
  // CAT and DOG enables it and an offer of CAT alone does not; an empty offer disables it as well.
  const bool anyNew = std::any_of(offered.begin(), offered.end(),
                                  [&](const std::string& w) { return !ListHoldsWord(held, w); });
  Enable(this, BUTTON_ADD_ALL, anyNew);
  // An empty box makes no selection that would refresh the buttons, so the button for a single
  // word is brought up to date here.
  if (!anyNew) UpdateButtons();
}

// The boxes depend on each other from groups to lists to words; a change refills only what lies
// below it.
void WordSearchCreateWLDlg::OnListBoxSelect(int32_t id) {
  if (id == LIST_GROUPS) FillLists();
  if (id == LIST_LISTS) FillWords();
  if (id == LIST_WORDS || id == LIST_NEW) UpdateButtons();
}

void WordSearchCreateWLDlg::SelectList(int32_t index) {
  if (index < 0) return;
  AvailableWordLists catalogue;
  WordListCategories table;
  table.Load(false);
  const int32_t group = table.FindById(catalogue.GetCategory(index));
  if (group < 0) return;
  // Group before title, because selecting the group replaces the contents of the lists box.
  SelectText(GetListBox(LIST_GROUPS), table.GetName(group), false);
  if (const char* title = catalogue.GetTitle(index))
    SelectText(GetListBox(LIST_LISTS), title, false);
}

// Adds one word to the new list; an empty word or one already in it changes nothing. Pass false
// for sort when adding many and sort once afterwards.
void WordSearchCreateWLDlg::AddWord(const std::string& word, bool sort) {
  gexListBox* list = GetListBox(LIST_NEW);
  if (!list || word.empty() || list->ContainsItem(word.c_str(), true)) return;
  list->AddItem(nullptr, word.c_str());
  Enable(this, BUTTON_SAVE, true);
  if (sort) list->SortItems();
  // Selected by text and after the sort, since sorting may move the new word to another row.
  SelectText(list, word, false);
}

// Brings the buttons in line with the boxes. Save is only ever switched off here, never on:
// switching it on would report a change that did not happen. Add all is left to FillWords and
// OnButton, which know when the set of new words changes.
void WordSearchCreateWLDlg::UpdateButtons() {
  const std::vector<std::string> held = GetNewWords();
  const std::string offered = SelectedText(GetListBox(LIST_WORDS));
  Enable(this, BUTTON_ADD_ONE, !offered.empty() && !ListHoldsWord(held, offered));
  Enable(this, BUTTON_DELETE, !held.empty());
  if (held.empty()) Enable(this, BUTTON_SAVE, false);
}

void WordSearchCreateWLDlg::OnEditBoxChange(int32_t id) {
  if (id != EDIT_WORD) return;
  const char* typed = GetEditBoxText(EDIT_WORD);
  const std::string word = typed ? typed : "";
  // The typed word needs the minimum length and must not be in the new list. OnButton adds it
  // without a length test, so this condition is what holds short words back.
  Enable(this, BUTTON_ADD_TYPED,
         word.size() >= WS_MIN_NEW_WORD_CHARS && !ListHoldsWord(GetNewWords(), word));
  UpdateButtons();
}

void WordSearchCreateWLDlg::HandleEvent(gexEvent* event) {
  // Stored before the base class handles the event, because OnButton runs inside that call and
  // asks whether a key or the mouse led to Save.
  if (event) lastEventType_ = event->type;
  gexDialogBox::HandleEvent(event);
  // The event may have closed the dialog, so the buttons are touched only if it is still open.
  if (!IsDisposed() && event && (event->type == GEX_EVENT_PRESS || event->type == GEX_EVENT_KEY))
    UpdateButtons();
}

void WordSearchCreateWLDlg::OpenTitleDialog() {
  auto* dialog = new WordSearchCreateGetTitleDlg(*this);
  dialog->CreateControls();
  dialog->Show();
}

void WordSearchCreateWLDlg::OnButton(int32_t id) {
  gexListBox* fresh = GetListBox(LIST_NEW);
  gexListBox* words = GetListBox(LIST_WORDS);
  switch (id) {
    case BUTTON_ADD_ONE:
      AddWord(SelectedText(words), true);
      fresh->Refresh();
      break;
    case BUTTON_ADD_ALL:
      // Each word is added unsorted and the list sorted once at the end; words already held are
      // skipped by AddWord.
      for (const std::string& word : ItemsOf(words)) AddWord(word, false);
      fresh->SortItems();
      fresh->Refresh();
      // Every offered word is now in the new list, so there is nothing left to add.
      Enable(this, BUTTON_ADD_ALL, false);
      break;
    case BUTTON_ADD_TYPED: {
      const char* typed = GetEditBoxText(EDIT_WORD);
      const std::string word = typed ? typed : "";
      if (word.empty()) return;
      AddWord(word, true);
      fresh->Refresh();
      if (gexEditBox* edit = GetEditBox(EDIT_WORD)) edit->SetText("");
      Enable(this, BUTTON_ADD_TYPED, false);
      break;
    }
    case BUTTON_DELETE: {
      const std::string word = SelectedText(fresh);
      if (word.empty()) return;
      // If the deleted word is among those offered, it can be added again, so Add all becomes
      // useful once more.
      if (words->ContainsItem(word.c_str(), true)) Enable(this, BUTTON_ADD_ALL, true);
      fresh->RemoveItem(fresh->GetSelectedIndex(), word.c_str());
      if (fresh->GetNumItems() > 0) fresh->SetSelectedIndex(0, true);
      fresh->Refresh();
      // A removal is an unsaved change too. When it took the last word, the UpdateButtons after
      // the switch turns Save off again, as an empty list cannot be saved.
      Enable(this, BUTTON_SAVE, true);
      break;
    }
    case BUTTON_CLOSE:
      // A disabled Save means there is nothing to lose, so the dialog closes without asking.
      if (!IsEnabled(BUTTON_SAVE)) {
        Dispose();
        return;
      }
      if (ShellMessageBox(Text("SID_WORDSEARCHES_CREATE_CHANGED").c_str(),
                          Text("SID_WORDSEARCHES_CAPTION").c_str(), kMbYesNo) == kIdYes) {
        // This dialog stays open here, since the title dialog calls back into it to save.
        OpenTitleDialog();
      } else {
        Dispose();
      }
      return;
    case BUTTON_SAVE: {
      // Enter in the word field reaches Save: the typed word is checked first.
      const bool byKey = lastEventType_ == GEX_EVENT_KEY || lastEventType_ == GEX_EVENT_KEY_DOWN ||
                         lastEventType_ == GEX_EVENT_KEY_UP;
      const char* typed = GetEditBoxText(EDIT_WORD);
      const std::string word = typed ? typed : "";
      // Only a key press brings in the check of the typed word; a click on Save ignores what is in
      // the field.
      if (byKey && !word.empty()) {
        const NewWordCheck check = CheckNewWord(word, GetNewWords());
        if (check != NewWordCheck::Accepted) {
          ShellMessageBox(Text(check == NewWordCheck::TooShort ? "SID_WORDSEARCHES_SHORTWORD"
                                                               : "SID_WORDSEARCHES_DUPEWORD")
                              .c_str(),
                          Text("SID_GENERIC_ERROR").c_str(), kMbOk);
          return;
        }
      }
      OpenTitleDialog();
      break;
    }
    default:
      return;
  }
  // Reached by the cases that break; those that return, Close among them, leave the buttons alone.
  UpdateButtons();
}

// Called by the title dialog. Answers false for an empty title, an empty list or a failed
// creation; Save then stays as it was, so the words still count as unsaved.
bool WordSearchCreateWLDlg::SetTitleAndSave(const std::string& title) {
  title_ = title;
  if (title_.empty()) return false;
  const std::vector<std::string> words = GetNewWords();
  if (words.empty()) return false;
  AvailableWordLists catalogue;
  if (!catalogue.CreateUserList(title_.c_str(), words)) return false;
  WordListCategories table;
  table.Load(false);
  gexListBox* lists = GetListBox(LIST_LISTS);
  const int32_t group =
      table.GetId(table.FindByName(SelectedText(GetListBox(LIST_GROUPS)).c_str()));
  // The new list is shown at once only if the player's own category, id 0, is the selected group.
  // The ContainsItem test prevents a second row for a title already there.
  if (group == 0 && lists && !lists->ContainsItem(title_.c_str(), true)) {
    lists->AddItem(nullptr, title_.c_str());
    lists->SortItems();
    SelectText(lists, title_, false);
  }
  // Clears the mark for unsaved changes, so Close no longer asks.
  Enable(this, BUTTON_SAVE, false);
  return true;
}
