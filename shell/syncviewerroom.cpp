/*
 * Plays one character's lines, habits and blinks from two linked lists. The left list is filled
 * for the current mode and character, a choice there refills the right list, and a choice on the
 * right plays that alternative. Rows are matched by position: a left row is an index into the
 * situation or habit table and a right row is the alternative's number, so the lists must keep
 * table order. A change of mode or character has to refill the left list, which then refills the
 * right one. The line buttons only move selections and leave the playing to the list's
 * notification.
 */
#include "shell/syncviewerroom.h"

#include <string>

#include "gexlib/gexplane.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "shell/character.h"
#include "shell/characterlines.h"
#include "shell/characterscript.h"
#include "shell/player.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"

namespace {

constexpr int32_t BUTTON_PICTURE = 3300222;
constexpr int32_t BUTTON_FONT = 4;
constexpr int32_t LIST_FONT = 31, LIST_SELECTED_FONT = 69, LIST_DISABLED_FONT = 66;
constexpr int32_t LABEL_FONT = 31, LABEL_HIGHLIGHT_FONT = 69, LABEL_DISABLED_FONT = 66;
constexpr int32_t RADIO_PICTURE = 3300202, CHECK_PICTURE = 3300201;
constexpr int32_t CHARACTER_X = 100, CHARACTER_Y = 77;
const char* const kBlinksEntry = "<blinks>";

// The list picture's geometry: 13 rows of 16 in a well, the scroll arrows and thumb at its right.
constexpr int32_t LIST_ROW_WIDTH = 266, LIST_ROW_HEIGHT = 16, LIST_ROWS = 13;
constexpr int32_t LIST_ROW_X = 6, LIST_ROW_Y = 10;
constexpr int32_t LIST_ARROW_X = 280, LIST_UP_Y = 6, LIST_DOWN_Y = 208;
constexpr int32_t LIST_TRACK_START = 26, LIST_TRACK_END = 200;

// Turns the -1 that CharacterId gives without characters into null, so that no art row is looked
// up for it. Callers test the result before reading habits or blink counts.
const CharacterArt* ArtOf(int32_t characterId) {
  return characterId < 0 ? nullptr : &GetCharacterArt(FindCharacterArtRow(characterId));
}

}  // namespace

// The plane hears of the choice before the room does. The list may be on no plane, hence the test,
// but the room is used unchecked and has to outlive the list's notifications.
void SituationListBox::NotifySelectionChanged() {
  gexListBox::NotifySelectionChanged();
  if (GetPlane()) GetPlane()->OnListBoxSelect(GetId());
  m_room->OnSituationSelected();
}

void SituationInstanceListBox::NotifySelectionChanged() {
  gexListBox::NotifySelectionChanged();
  if (GetPlane()) GetPlane()->OnListBoxSelect(GetId());
  m_room->OnLineSelected();
}

SyncViewerRoom::SyncViewerRoom() {
  SetPicture(ROOM_PICTURE);
}

// The room owns the player made in Init. The lists were handed to the main plane and are not
// deleted here.
SyncViewerRoom::~SyncViewerRoom() {
  delete m_player;
  m_player = nullptr;
}

// Gives the lists one shared geometry: 13 rows of 16 make a text area 208 high. When list is null,
// as for the report list, the returned pointer is the one to keep.
gexListBox* SyncViewerRoom::AddList(gexListBox* list, int32_t id, int32_t x, int32_t y) {
  return shell->pMainPlane->AddListBox(
      list, id, LIST_PICTURE, x, y, 1, 1, 3300203, LIST_ARROW_X, LIST_DOWN_Y, 3300204, LIST_ARROW_X,
      LIST_UP_Y, 3300207, LIST_ARROW_X + 1, LIST_TRACK_START, LIST_TRACK_END, LIST_ROW_X,
      LIST_ROW_Y, LIST_ROW_WIDTH, LIST_ROW_HEIGHT * LIST_ROWS, LIST_ROW_X, LIST_ROW_Y,
      LIST_ROW_WIDTH, LIST_ROW_HEIGHT, LIST_ROWS, LIST_FONT, LIST_SELECTED_FONT, LIST_DISABLED_FONT,
      0, 0, 0, 3300217);
}

void SyncViewerRoom::Init() {
  Room::Init();
  if (!shell || !shell->pMainPlane) return;
  gexPlane* plane = shell->pMainPlane;
  plane->Show();
  // Read before SetUp, because CharacterId finds the character by this index. Without an ini file
  // the viewer starts at index 0.
  m_characterIndex = pApp && pApp->poIniFile ? pApp->poIniFile->GetInt("RoomChar", 0) : 0;
  m_player = shell->CreatePlayer();
  m_player->Reset(-1, SEAT_EMPTY);
  m_player->SetUp(CharacterId(), nullptr, true, true, true);
  if (Character* character = m_player->GetCharacter()) {
    character->MoveTo(CHARACTER_X, CHARACTER_Y);
    character->SetPriority(1);
    character->Show(false, 0);
  }

  m_situationList = new SituationListBox(this);
  AddList(m_situationList, LIST_SITUATIONS, 10, 240);
  m_lineList = new SituationInstanceListBox(this);
  AddList(m_lineList, LIST_LINES, 325, 240);

  struct ButtonPlace {
    int32_t id;
    const char* label;
    int32_t x, y, priority;
  };
  static constexpr ButtonPlace kButtons[] = {
      {BUTTON_EXIT, "Exit", 5, 4, 1},
      {BUTTON_PREVIOUS_CHARACTER, "Prev", 18, 160, 1},
      {BUTTON_NEXT_CHARACTER, "Next", 183, 160, 1},
      {BUTTON_PREVIOUS_LINE, "Prev", 350, 235, 10},
      {BUTTON_PLAY, "Play", 437, 235, 10},
      {BUTTON_NEXT_LINE, "Next", 523, 235, 10},
  };
  for (const ButtonPlace& b : kButtons)
    plane->AddButton(nullptr, b.id, BUTTON_PICTURE, b.x, b.y, b.priority, b.label, BUTTON_FONT,
                     BUTTON_FONT, BUTTON_FONT);

  plane->AddRect(nullptr, -1, 70, 70, 20, 60, 1, 200, 200, 200, 200, 200, 200);
  static constexpr struct {
    int32_t id;
    const char* label;
    int32_t y;
  } kModes[] = {{SYNC_MODE_SPEECH, "speech", 64},
                {SYNC_MODE_HABITS, "habits", 84},
                {SYNC_MODE_BLINKS, "blinks", 104}};
  for (const auto& mode : kModes)
    plane->AddRadioButton(nullptr, nullptr, mode.id, MODE_GROUP, RADIO_PICTURE, 25, mode.y, 2,
                          mode.label, LABEL_FONT, LABEL_HIGHLIGHT_FONT, LABEL_DISABLED_FONT, -1, 20,
                          0);
  // Has to agree with m_mode's starting value, since the lists are filled by m_mode and not by the
  // radio group.
  if (gexRadioButtonGroup* group = plane->GetRadioButtonGroup(MODE_GROUP))
    group->SelectId(SYNC_MODE_SPEECH);

  plane->AddRect(nullptr, -1, 125, 84, 195, 40, 1, 200, 200, 200, 200, 200, 200);
  static constexpr struct {
    int32_t id;
    const char* label;
    int32_t y;
  } kChecks[] = {{CHECK_REVERSE, "reverse East/West", 49},
                 {CHECK_LOCK_SITUATION, "lock situation", 77},
                 {CHECK_LOCK_CHARACTER, "lock character", 105}};
  for (const auto& check : kChecks)
    plane->AddCheckBox(nullptr, check.id, CHECK_PICTURE, 200, check.y, 2, check.label, LABEL_FONT,
                       LABEL_HIGHLIGHT_FONT, LABEL_DISABLED_FONT, -1, 20, 0);
  // Starts ticked, so stepping past the last line stays with the same character until the user
  // unticks it.
  if (gexCheckBox* lock = plane->GetCheckBox(CHECK_LOCK_CHARACTER)) lock->Check();

  m_reportList = AddList(nullptr, LIST_REPORT, 325, 0);
  // Needs both lists in place, as filling the left one goes on to fill the right one.
  FillSituationList();
}

// Gives -1 without a shell or without characters; the callers take a negative id to mean that
// there is nothing to list or play.
int32_t SyncViewerRoom::CharacterId() const {
  return shell && shell->GetNumCharacters() > 0 ? shell->GetCharacterId(m_characterIndex) : -1;
}

// A box that does not exist counts as unticked, which for the two locks means unlocked.
bool SyncViewerRoom::IsChecked(int32_t id) const {
  gexCheckBox* box = shell ? shell->pMainPlane->GetCheckBox(id) : nullptr;
  return box && box->IsChecked();
}

// Adds no filter and no sorting: SelectedSituation, FillLineList and OnLineSelected use the list
// row directly as the table index. Blinks have a single entry, because their alternatives belong
// to the character itself.
void SyncViewerRoom::FillSituationList() {
  if (!m_situationList) return;
  m_situationList->RemoveAllItems();
  if (m_mode == SYNC_MODE_SPEECH) {
    for (int32_t row = 0; row < GetNumSituations(); ++row)
      m_situationList->AddItem(nullptr, GetSituationRow(row).name);
  } else if (m_mode == SYNC_MODE_HABITS) {
    if (const CharacterArt* art = ArtOf(CharacterId())) {
      for (int32_t i = 0; i < GetNumHabits(*art); ++i)
        m_situationList->AddItem(nullptr, art->habits[i].name);
    }
  } else {
    m_situationList->AddItem(nullptr, kBlinksEntry);
  }
  m_situationList->Refresh();
  FillLineList();
}

// Translates the row into the situation's id, which is what line ids are built from; the row
// number itself would name the wrong lines.
int32_t SyncViewerRoom::SelectedSituation() const {
  int32_t row = m_situationList ? m_situationList->GetSelectedIndex() : -1;
  if (m_mode != SYNC_MODE_SPEECH || row < 0 || row >= GetNumSituations()) return -1;
  return GetSituationRow(row).id;
}

// Leaves the right list empty while nothing is chosen on the left. Otherwise it gets one row per
// alternative, labelled with its number from 0.
void SyncViewerRoom::FillLineList() {
  if (!m_lineList) return;
  m_lineList->RemoveAllItems();
  int32_t selected = m_situationList ? m_situationList->GetSelectedIndex() : -1;
  int32_t id = CharacterId();
  if (selected >= 0) {
    if (m_mode == SYNC_MODE_SPEECH) {
      int32_t situation = SelectedSituation();
      int32_t count = id < 0 ? 0 : GetLineCount(id, situation);
      for (int32_t i = 0; i < count; ++i) {
        std::string text = std::to_string(i);
        // A gap keeps its row, so that row numbers stay equal to line numbers. With three lines of
        // which the second is missing, the list reads "0", "1 [missing line]", "2".
        if (!LineExists(MakeLineId(id, situation, i))) text += " [missing line]";
        m_lineList->AddItem(nullptr, text.c_str());
      }
    } else if (const CharacterArt* art = ArtOf(id)) {
      int32_t count = m_mode == SYNC_MODE_HABITS && selected < GetNumHabits(*art)
                          ? art->habits[selected].variants
                          : art->blinkVariants;
      for (int32_t i = 0; i < count; ++i) m_lineList->AddItem(nullptr, std::to_string(i).c_str());
    }
  }
  m_lineList->Refresh();
}

void SyncViewerRoom::OnSituationSelected() {
  FillLineList();
}

// Also called by the Play button, which thereby repeats the selected row. Nothing happens unless
// there is a character and a row is selected in both lists.
void SyncViewerRoom::OnLineSelected() {
  Character* character = m_player ? m_player->GetCharacter() : nullptr;
  int32_t selected = m_situationList ? m_situationList->GetSelectedIndex() : -1;
  int32_t line = m_lineList ? m_lineList->GetSelectedIndex() : -1;
  int32_t id = CharacterId();
  if (!character || selected < 0 || line < 0 || id < 0) return;
  if (m_mode == SYNC_MODE_SPEECH) {
    character->SpeakLine(MakeLineId(id, SelectedSituation(), line), -1, nullptr, 0, true);
  } else if (m_mode == SYNC_MODE_HABITS) {
    const CharacterArt* art = ArtOf(id);
    if (art && selected < GetNumHabits(*art))
      character->PlayHabit(art->habits[selected].first, line, nullptr, -1, 0);
  } else {
    character->Blink(line, nullptr);
  }
}

// The reverse box is read here and not when it is ticked, so a change shows at the next button
// press.
void SyncViewerRoom::ShowCharacter() {
  Character* character = m_player ? m_player->GetCharacter() : nullptr;
  if (!character) return;
  character->m_mirrored = IsChecked(CHECK_REVERSE) ? 1 : 0;
  character->Show(false, 0);
}

void SyncViewerRoom::StepCharacter(int32_t delta) {
  int32_t count = shell ? shell->GetNumCharacters() : 0;
  // Without characters there is nothing to step to (an index of -1 would name no character).
  if (count <= 0) return;
  // Adding count keeps the remainder from going negative: with 5 characters, stepping back from 0
  // gives (0 - 1 + 5) % 5 = 4.
  m_characterIndex = (m_characterIndex + delta + count) % count;
  if (m_player) m_player->SetCharacterId(CharacterId());
  ShowCharacter();
  // Habits and line counts differ between characters, so rows of the previous one must not stay
  // listed.
  FillSituationList();
}

void SyncViewerRoom::StepLine(int32_t delta) {
  if (!m_situationList || !m_lineList) return;
  int32_t lines = m_lineList->GetNumItems();
  int32_t line = m_lineList->GetSelectedIndex();
  // Having no selection counts as an edge in both directions. With 3 lines, row 1 can move either
  // way, while row 2 is at the edge only for a step forward.
  bool atEdge = delta < 0 ? line <= 0 : line < 0 || line >= lines - 1;
  if (!atEdge) {
    m_lineList->SetSelectedIndex(line + delta, true);
    return;
  }
  int32_t situation = m_situationList->GetSelectedIndex();
  int32_t next = situation + delta;
  // The locks work independently: with both open, one step past the edge changes the situation and
  // the character. At the first or last situation the selection stays where it is.
  if (!IsChecked(CHECK_LOCK_SITUATION) && next >= 0 && next < m_situationList->GetNumItems()) {
    situation = next;
    m_situationList->SetSelectedIndex(situation, true);
  }
  if (!IsChecked(CHECK_LOCK_CHARACTER) && situation >= 0) {
    // Copied before StepCharacter empties the list. The same entry is then searched by name, since
    // another character's habits may have it at another row or not at all.
    std::string name = m_situationList->GetItemText(situation);
    StepCharacter(delta);
    int32_t found = m_situationList->FindItem(name.c_str());
    if (found >= 0) m_situationList->SetSelectedIndex(found, true);
  }
  // Counted anew because the steps above may have refilled the list. Going back lands on the last
  // line, going forward on the first; with both locks ticked this wraps within one situation, from
  // row 3 of 4 to row 0.
  int32_t count = m_lineList->GetNumItems();
  if (count > 0) m_lineList->SetSelectedIndex(delta < 0 ? count - 1 : 0, true);
}

void SyncViewerRoom::OnButton(int32_t id) {
  switch (id) {
    case BUTTON_EXIT:
      if (shell) shell->NewRoom(shell->GetMainScreenRoom());
      break;
    case BUTTON_PREVIOUS_CHARACTER:
      StepCharacter(-1);
      break;
    case BUTTON_NEXT_CHARACTER:
      StepCharacter(1);
      break;
    case BUTTON_PREVIOUS_LINE:
      StepLine(-1);
      break;
    case BUTTON_PLAY:
      OnLineSelected();
      break;
    case BUTTON_NEXT_LINE:
      StepLine(1);
      break;
    case SYNC_MODE_SPEECH:
    case SYNC_MODE_HABITS:
    case SYNC_MODE_BLINKS:
      // The radio buttons' ids are the mode values themselves, so the id can be stored as it is.
      m_mode = id;
      FillSituationList();
      break;
    default:
      break;
  }
  ShowCharacter();
}

// Passes on only the mode ids, 6 to 8. The real check boxes, 10 to 12, need no action here because
// IsChecked reads them when they matter.
void SyncViewerRoom::OnCheckBox(int32_t id) {
  if (id >= SYNC_MODE_SPEECH && id <= SYNC_MODE_BLINKS) OnButton(id);
}
