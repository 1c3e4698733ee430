/*
 * Lets a player compose a face from numbered part pictures, move the parts, and save, load or
 * compare versions of the result. The face object holds what is being edited; the category, page,
 * slots and colour set are a view on it that ShowCategory and BuildPiecePage rebuild. Input
 * arrives at OnButton and OnCheckBox, which lead to SelectSlot, Move, the page methods or the file
 * methods. Unsaved work is found by comparing the face's record with savedRecord, and MaybeSave
 * stands before the actions that would lose it. CreateControls must run before any editing, since
 * it makes the controls and the face's views.
 */
#include "shell/mienwrightdialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/random.h"
#include "shell/logindialog.h"
#include "shell/mienwrightresource.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "shell/util.h"

// Set by the editor's constructor; the destructor clears it only while it still points at that
// same editor, so a later editor's entry survives.
MienwrightDialog* gFaceEditor = nullptr;

namespace {

// The category buttons' part types, in their order; the eyes and brows stand for both sides.
constexpr int32_t kCategoryTypes[10] = {FACE_TORSO,      FACE_CLOTHING, FACE_HEAD,  FACE_LEYE,
                                        FACE_HAIR,       FACE_NOSE,     FACE_MOUTH, FACE_LBROW,
                                        FACE_FACIALHAIR, FACE_GLASSES};
// The category title's cel by part type.
constexpr int32_t kTitleCels[FACE_NUM_PARTS] = {1, 7, 0, 2, 2, 6, 4, 5, 3, 3, 9, 8};
// File names run from 0000000.fac to 0000999.fac.
constexpr int32_t kMaxFaceFiles = 1000;
// The line above the face that tells what the face holds unsaved.
constexpr int32_t TEXT_SAVE_STATE = -3;
// The piece buttons' priority, and how much higher a body's thumbnail sits than the face box has
// it: the box holds the figure at its foot, cut by the box's edge; lifted into the middle of its
// thumbnail, the body shows whole down to that cut instead of running into the frame.
constexpr int32_t kPieceButtonPriority = 2;
constexpr int32_t kBustLift = 20;

bool IsBodyPart(int32_t type) {
  return type == FACE_TORSO || type == FACE_CLOTHING;
}

std::string Text(const char* id) {
  return GetShellString(id);
}

// Slots stand in rows of six, 103 pixels apart. Slot 8 has column 8 % 6 = 2, so x = 92 + 206 =
// 298, and lies in the second row at y = 116.
int32_t SlotX(int32_t n) {
  return 92 + 103 * (n % 6);
}
int32_t SlotY(int32_t n) {
  return n < 6 ? 29 : 116;
}

// Compares the serialized bytes rather than the structs, so that any padding between the fields
// cannot make equal faces look different.
bool SameRecord(const FaceRecord& a, const FaceRecord& b) {
  uint8_t left[FACE_RECORD_BYTES], right[FACE_RECORD_BYTES];
  FaceRecordToBytes(a, left);
  FaceRecordToBytes(b, right);
  return std::memcmp(left, right, FACE_RECORD_BYTES) == 0;
}

// Null when there are no shared dialogs or they are of another class, since dynamic_cast passes
// null through; callers must test the result.
LoginDialog* OpenLogin() {
  auto* dialogs = dynamic_cast<ShellDialogs*>(sharedDialogs);
  return dialogs ? dialogs->GetLogin() : nullptr;
}

// A page button: its number centred in a box 21 pixels wide, 3 pixels right of its corner, centred
// on the picture's 13-pixel face; the box is a line of the font high, so the number is not cut.
class MienwrightDialogPageRadioButton : public gexRadioButton {
 public:
  void PlaceLabel() override {
    if (!label) return;
    const int32_t height = label->GetLineHeight();
    label->SetWidth(21);
    label->SetHeight(height);
    label->SetAlignment(0x20 | 0x10);
    label->MoveTo(originX + GetCelOffsetX() + 3, originY + GetCelOffsetY() + 2 + (13 - height) / 2);
  }
};

}  // namespace

// The part lists.

int32_t FacePartLists::FindPart(int32_t part, int32_t number, int32_t torso) const {
  // Zero marks a part that the face does not have, so it must not be looked up as a piece; the
  // answer is -1, as for a number that is not in the list.
  if (number == 0) return -1;
  const int32_t count = GetCount(part, torso);
  for (int32_t i = 0; i < count; ++i)
    if (GetPart(part, i, torso) == number) return i;
  return -1;
}

// Takes ownership of the manager: the destructor deletes it, so the caller must neither delete it
// nor hand it to a second list.
ResourcePartLists::ResourcePartLists(MWResourceManager* owned) : manager(owned) {}
ResourcePartLists::~ResourcePartLists() {
  delete manager;
}
int32_t ResourcePartLists::GetPart(int32_t part, int32_t position, int32_t torso) const {
  return manager->GetPart(part, position, torso);
}
int32_t ResourcePartLists::GetCount(int32_t part, int32_t torso) const {
  return manager->GetCount(part, torso);
}
int32_t ResourcePartLists::GetRandomPosition(int32_t part, int32_t torso) const {
  return manager->GetRandomPosition(part, torso);
}

// Finds the lowest unused number. The name is not reserved, so it stays free until the caller
// writes the file. When all names are taken the player is told, the answer is false and *name is
// left as it was.
bool FindFreeFaceName(std::string* name) {
  for (int32_t n = 0; n < kMaxFaceFiles; ++n) {
    char candidate[16];
    std::snprintf(candidate, sizeof(candidate), "%07d.fac", n);
    // A face file that is there but cannot be read is someone's face all the same.
    if (!FaceNameTaken(candidate)) {
      *name = candidate;
      return true;
    }
    if (!FaceExists(candidate)) DebugPrint("Face file %s cannot be read; left alone\n", candidate);
  }
  ShellMessageBox(Text("SID_SHELL_TOOMANYFACES_MESSAGE").c_str(),
                  Text("SID_SHELL_MIENWRIGT_TM").c_str(), kMbOk);
  return false;
}

// The editor.

MienwrightDialog::MienwrightDialog(FacePartLists* partLists, const char* faceFile)
    : gexDialogBox(true, nullptr), lists(partLists), faceName(faceFile ? faceFile : "") {
  SetBackground(2000017, 0);
  SetClaimsAllEvents(true);
  SetTitleBarHeight(0);
  gFaceEditor = this;
}

// The dialogs opened from here keep a pointer to this editor, so they must not outlive it.
MienwrightDialog::~MienwrightDialog() {
  if (gFaceEditor == this) gFaceEditor = nullptr;
  if (loadDialog) loadDialog->Dispose();
  if (versionDialog) versionDialog->Dispose();
}

void MienwrightDialog::CreateControls() {
  const struct {
    int32_t id, picture, priority;
  } kButtons[] = {{BUTTON_RANDOM, 2000035, 2},    {BUTTON_REMOVE, 2000036, 2},
                  {BUTTON_CENTRE, 2000021, 2},    {BUTTON_NEW, 2000010, 2},
                  {BUTTON_HELP, 2000059, 2},      {BUTTON_SAVE, 2000013, 4},
                  {BUTTON_LOAD, 2000016, 3},      {BUTTON_DONE, 2000005, 5},
                  {BUTTON_PAGE_BACK, 2000042, 3}, {BUTTON_PAGE_NEXT, 2000043, 3}};
  for (const auto& b : kButtons) {
    gexButton* button = AddButton(nullptr, b.id, b.picture, 0, 0, b.priority);
    // Holding a page button down keeps turning pages; StepPage stops at either end.
    if (button && (b.id == BUTTON_PAGE_BACK || b.id == BUTTON_PAGE_NEXT)) button->SetRepeat(10, 10);
  }
  const char kMoveKeys[4] = {char(GEX_KEY_UP), char(GEX_KEY_DOWN), char(GEX_KEY_LEFT),
                             char(GEX_KEY_RIGHT)};
  for (int32_t i = 0; i < 4; ++i) {
    // The index i ties together the key, the button id and the picture, so the order of kMoveKeys
    // must stay that of the ids from BUTTON_UP on.
    gexButton* button = AddButton(nullptr, BUTTON_UP + i, 2000090 + i, 0, 0, 2 + i);
    if (!button) continue;
    button->SetHotKey(kMoveKeys[i]);
    button->SetRepeat(10, 10);
    // The editor starts on the torso, which cannot be moved; UpdateMoveButtons enables these for
    // the categories that can.
    button->Disable();
  }
  for (int32_t t = 0; t < 4; ++t) AddButton(nullptr, BUTTON_COLOUR + t, 2000025 + t, 0, 0, 2);
  for (int32_t n = 0; n < 10; ++n) {
    // The id carries the part type, from which OnCheckBox gets the category back by subtracting
    // CATEGORY_FIRST, while the picture follows the button's place n. Reordering kCategoryTypes
    // therefore moves types to other pictures without breaking the selection.
    AddRadioButton(nullptr, nullptr, CATEGORY_FIRST + kCategoryTypes[n], CATEGORY_GROUP,
                   2000300 + n, 0, 0, 6, nullptr, -1, -1, -1, -1, 0, 0);
  }
  categoryTitle = AddView(nullptr, -1, 2000094, 0, 0, 5, kTitleCels[FACE_TORSO]);
  for (int32_t n = 0; n < PAGE_BUTTONS; ++n) {
    AddRadioButton(new MienwrightDialogPageRadioButton(), nullptr, PAGE_FIRST + n, PAGE_GROUP,
                   2000077, 106 + 28 * n, 218, 2, std::to_string(n + 1).c_str(), 80, 80, 80, -1, 0,
                   0);
  }
  // The page text, which BuildPiecePage fills in through the id -2.
  AddText(nullptr, -2, "", 80, 98, 18, 351, 241, 3, 0x20 | 0x10);
  AddText(nullptr, TEXT_SAVE_STATE, "", 31, 200, 18, 300, 316, 3, 0x20 | 0x10);
  sideBackdrop = AddView(nullptr, -1, 2000095, 0, 0, 1);
  AddRadioButton(nullptr, nullptr, SIDE_LEFT, SIDE_GROUP, 2000096, 0, 0, 2, nullptr, -1, -1, -1, -1,
                 0, 0);
  AddRadioButton(nullptr, nullptr, SIDE_RIGHT, SIDE_GROUP, 2000097, 0, 0, 2, nullptr, -1, -1, -1,
                 -1, 0, 0);
  AddRadioButton(nullptr, nullptr, SIDE_BOTH, SIDE_GROUP, 2000098, 0, 0, 2, nullptr, -1, -1, -1, -1,
                 0, 0);
  // With both sides chosen, a pick of eyes or brows changes the left and the right part together.
  SetSide(SIDE_BOTH);
  for (int32_t n = 0; n < PIECES_PER_PAGE; ++n) {
    PieceSlot& slot = slots[n];
    slot.frame = AddButton(nullptr, FRAME_FIRST + n, 2000080, SlotX(n), SlotY(n), 3);
    slot.button = AddButton(nullptr, n, 2000037, SlotX(n), SlotY(n), kPieceButtonPriority);
    for (int32_t i = 0; i < 3; ++i) {
      // A higher priority lies in front: layer 0 at 7 covers layer 1 at 6, and that covers layer 2
      // at 5. FramePriority and the torso views choose their values around these three.
      slot.layers[i] = AddView(nullptr, -1, 0, SlotX(n) + 1, SlotY(n) + 1, 7 - i);
      slot.rightLayers[i] = AddView(nullptr, -1, 0, SlotX(n) + 1, SlotY(n) + 1, 7 - i);
      slot.torsoViews[i] = AddView(nullptr, -1, 0, SlotX(n) + 1, SlotY(n), 2);
    }
  }
  // The face's views are made once, even if the controls are created again.
  if (!built) {
    face.CreateViews(this, nullptr);
    face.SetPosition(350, 368);
    face.SetPriority(1);
    built = true;
  }
  SetDefaultFace();
  if (!faceName.empty()) {
    // LoadFace assigns its argument to faceName, so it is given a copy instead of faceName's own
    // buffer. If the file cannot be read the name is dropped and the default face stays, as a new
    // face without a file.
    const std::string name = faceName;
    if (!LoadFace(name.c_str())) faceName.clear();
  }
  // Taken after the default or the loaded face is in place, so the editor opens with nothing to
  // save. The blank randomRecord says that this face did not come from RandomFace.
  savedRecord = face.GetRecord();
  randomRecord = {};
}

// Compares the state on each cycle, so the editing methods need not report their changes; the text
// control is touched only when the wording differs.
void MienwrightDialog::Doit() {
  gexDialogBox::Doit();
  const std::string state = GetSaveStateText();
  if (state == shownSaveState) return;
  shownSaveState = state;
  SetTextById(TEXT_SAVE_STATE, state.c_str());
}

void MienwrightDialog::Open() {
  Show();
  face.Refresh();
}

// No selection counts as both sides, so callers can treat the result as one of the three side ids.
int32_t MienwrightDialog::GetSide() const {
  gexRadioButtonGroup* group = GetRadioButtonGroup(SIDE_GROUP);
  const int32_t id = group ? group->GetSelectedId() : -1;
  return id == -1 ? SIDE_BOTH : id;
}

void MienwrightDialog::SetSide(int32_t side) {
  if (gexRadioButtonGroup* group = GetRadioButtonGroup(SIDE_GROUP)) group->SelectId(side);
}

// Sets the torso before the clothing, because the clothing list is asked for the current torso. A
// list without an entry answers -1, hence the tests for a number above 0. It leaves faceName and
// the stored records alone; callers update those afterwards.
void MienwrightDialog::SetDefaultFace() {
  face.Reset();
  const int32_t torso = lists->GetPart(FACE_TORSO, 0, 0);
  if (torso > 0) face.SetPart(FACE_TORSO, torso);
  const int32_t clothing = lists->GetPart(FACE_CLOTHING, 0, Torso());
  if (clothing > 0) face.SetPart(FACE_CLOTHING, clothing);
  const int32_t head = lists->GetPart(FACE_HEAD, 0, 0);
  if (head > 0) face.SetPart(FACE_HEAD, head);
  if (gexRadioButtonGroup* group = GetRadioButtonGroup(CATEGORY_GROUP))
    group->SelectId(int32_t(CATEGORY_FIRST) + int32_t(FACE_TORSO));
  ShowCategory(FACE_TORSO);
  SetColourSet(1);
}

// Right-hand types count too, because category holds one when the right side is chosen or when the
// face has only the right part.
bool MienwrightDialog::IsPairCategory() const {
  return category == FACE_LEYE || category == FACE_REYE || category == FACE_LBROW ||
         category == FACE_RBROW;
}

// Makes a part type current and rebuilds everything that depends on it: title, side buttons, move
// buttons and the page holding the face's present piece. A right-hand eye or brow type leaves
// category unchanged, so a caller that wants it must set category afterwards, as OnCheckBox does.
void MienwrightDialog::ShowCategory(int32_t type) {
  for (PieceSlot& slot : slots) slot.frameSelected = false;
  if (categoryTitle && type >= 0 && type < FACE_NUM_PARTS) categoryTitle->SetCel(kTitleCels[type]);
  if (type == FACE_LEYE || type == FACE_LBROW) {
    // The right-hand type directly follows its left one in the enumeration, and other methods here
    // rely on that as well. If the face has only the right part, that one becomes current so that
    // its piece and page are found; if it has neither, the left one does.
    const int32_t left = type, right = type + 1;
    category = face.GetPart(left) != 0 ? left : (face.GetPart(right) != 0 ? right : left);
  } else if (type != FACE_REYE && type != FACE_RBROW) {
    category = type;
  }
  const bool pair = IsPairCategory();
  for (int32_t id = SIDE_LEFT; id <= SIDE_BOTH; ++id) {
    gexRadioButton* side = GetRadioButton(id, SIDE_GROUP);
    if (!side) continue;
    side->SetEnabled(pair);
    if (pair)
      side->Show();
    else
      side->Hide();
  }
  if (sideBackdrop) {
    if (pair)
      sideBackdrop->Show();
    else
      sideBackdrop->Hide();
  }
  piecePosition = FindCurrentPiece();
  UpdateMoveButtons();
  // A face keeps its torso and head; RemovePart refuses them too.
  if (gexButton* remove = GetButton(BUTTON_REMOVE))
    remove->SetEnabled(category != FACE_TORSO && category != FACE_HEAD);
  // Torso and clothing have no movable position, the same rule that Move and CanMoveCurrent apply.
  if (gexButton* centre = GetButton(BUTTON_CENTRE))
    centre->SetEnabled(category != FACE_TORSO && category != FACE_CLOTHING);
  // Rounds down to the start of a page: with 12 pieces to a page, position 17 gives 17 / 12 * 12 =
  // 12. A piece that is not found opens the first page.
  const int32_t first = piecePosition < 0 ? 0 : piecePosition / PIECES_PER_PAGE * PIECES_PER_PAGE;
  BuildPiecePage(first, false);
}

// Rounds up, so a partly filled last page counts: with 12 pieces to a page, 25 pieces give 36 / 12
// = 3 pages. An empty list gives 0.
int32_t MienwrightDialog::GetPageCount() const {
  const int32_t count = lists->GetCount(category, Torso());
  return (count + PIECES_PER_PAGE - 1) / PIECES_PER_PAGE;
}

// The position of the face's part in its list, or -1 if the face has none; type -1 means the
// current category.
int32_t MienwrightDialog::FindCurrentPiece(int32_t type) const {
  if (type == -1) type = category;
  return lists->FindPart(type, face.GetPart(type), Torso());
}

// Slides the numbers on the row of page buttons so that the current page is among them, and leaves
// them alone while it already is. With 15 pages and the row at 1, going to page 11 gives min(15,
// 16) - 9 = 6, so the row starts at 6; going back to page 5 gives max(1, 1) = 1. The 9 is the
// distance from the first to the last of ten buttons.
void MienwrightDialog::RelabelPageButtons() {
  const int32_t pages = GetPageCount();
  const int32_t current = page + 1;
  if (pages <= PAGE_BUTTONS) {
    firstPageNumber = 1;
  } else if (current < firstPageNumber) {
    firstPageNumber = std::max(1, current - 4);
  } else if (current > firstPageNumber + 9) {
    firstPageNumber = std::min(pages, current + 5) - 9;
  }
  for (int32_t n = 0; n < PAGE_BUTTONS; ++n) {
    if (gexRadioButton* button = GetRadioButton(PAGE_FIRST + n, PAGE_GROUP))
      button->SetLabelText(std::to_string(firstPageNumber + n).c_str());
  }
}

// Places the frame among a slot's views: 8 for clothing lies in front of all three layers, 6 for
// hair lies behind layer 0 only, and 3 lies behind the layers but still in front of the piece
// button at 2.
int32_t MienwrightDialog::FramePriority() const {
  if (category == FACE_CLOTHING) return kPieceButtonPriority + 6;
  return category == FACE_HAIR ? 6 : 3;
}

// Fills the slots from list position first on; -1 means the page that holds the face's current
// piece. With keepPage the page number and the row of page buttons are left as they are, so the
// caller must have set page to match first.
void MienwrightDialog::BuildPiecePage(int32_t first, bool keepPage) {
  for (PieceSlot& slot : slots) {
    slot.selected = slot.frameSelected = false;
    if (slot.frame) slot.frame->SetPriority(FramePriority());
  }
  if (first == -1) {
    const int32_t current = FindCurrentPiece();
    first = current < 0 ? 0 : current / PIECES_PER_PAGE * PIECES_PER_PAGE;
  }
  const int32_t pages = GetPageCount();
  if (!keepPage) {
    page = first / PIECES_PER_PAGE;
    RelabelPageButtons();
    if (gexRadioButtonGroup* group = GetRadioButtonGroup(PAGE_GROUP)) {
      group->UncheckAll();
      // Turns the zero-based page into a button index: page 7 with the row starting at 6 is button
      // 7 + 1 - 6 = 2, labelled 8.
      const int32_t index = page + 1 - firstPageNumber;
      if (gexRadioButton* button = GetRadioButton(PAGE_FIRST + index, PAGE_GROUP)) button->Check();
    }
  }
  for (int32_t n = 0; n < PAGE_BUTTONS; ++n) {
    gexRadioButton* button = GetRadioButton(PAGE_FIRST + n, PAGE_GROUP);
    if (!button) continue;
    // Hides buttons beyond the last page: with 3 pages and the row at 1, n = 3 gives 3 < 3 and is
    // hidden.
    if (firstPageNumber - 1 + n < pages)
      button->Show();
    else
      button->Hide();
  }
  if (gexButton* back = GetButton(BUTTON_PAGE_BACK)) back->SetEnabled(page > 0);
  if (gexButton* next = GetButton(BUTTON_PAGE_NEXT)) next->SetEnabled(page + 1 < pages);

  const bool pair = IsPairCategory();
  const int32_t side = GetSide();
  for (int32_t n = 0; n < PIECES_PER_PAGE; ++n) {
    PieceSlot& slot = slots[n];
    const int32_t position = first + n;
    // A pair is listed by its left type; the right part is looked up at the same position in its
    // own list.
    const int32_t type = pair ? LeftType() : category;
    // The list answers -1 past its end, so the rest of the last page is emptied. Clearing shown
    // also keeps SelectSlot and HandleEvent away from these slots.
    if (lists->GetPart(type, position, Torso()) == -1) {
      slot.shown = false;
      slot.position = -1;
      for (gexFeature* f :
           {static_cast<gexFeature*>(slot.button), static_cast<gexFeature*>(slot.frame)})
        if (f) f->Hide();
      for (int32_t i = 0; i < 3; ++i) {
        if (slot.layers[i]) slot.layers[i]->Hide();
        if (slot.rightLayers[i]) slot.rightLayers[i]->Hide();
        if (slot.torsoViews[i]) slot.torsoViews[i]->Hide();
      }
      continue;
    }
    SetPiece(n, type, position);
    if (pair) {
      // With both sides chosen, two slots can be lit at once, for instance when the left eye is
      // piece 3 and the right eye piece 5; with one side chosen only that side's piece is.
      slot.selected = (position == FindCurrentPiece(LeftType()) && side != SIDE_RIGHT) ||
                      (position == FindCurrentPiece(RightType()) && side != SIDE_LEFT);
    } else {
      slot.selected = position == FindCurrentPiece();
    }
    if (slot.button) slot.button->Show();
    if (slot.frame) {
      if (category == FACE_TORSO || category == FACE_HEAD)
        slot.frame->Hide();
      else
        slot.frame->Show();
    }
    if (category != FACE_TORSO)
      for (gexView* view : slot.torsoViews)
        if (view) view->Hide();
  }
  // Must follow the loop: this is what turns the selected and shown flags into cels on the
  // buttons, frames and thumbnails.
  SetColourSet(colourSet);
  SetTextById(-2, GetPageText().c_str());
}

std::string MienwrightDialog::GetPageText() const {
  char text[48];
  std::snprintf(text, sizeof(text), "Page %i of %i", page + 1, GetPageCount());
  return text;
}

// Draws one piece into slot n. It expects a position that exists in the list, which BuildPiecePage
// checks before the call. Views are reused from page to page, so each is hidden first and shown
// again only if this piece needs it.
void MienwrightDialog::SetPiece(int32_t n, int32_t type, int32_t position) {
  PieceSlot& slot = slots[n];
  slot.partType = type;
  slot.position = position;
  slot.shown = true;
  const int32_t number = lists->GetPart(type, position, Torso());
  // A slot has three views per side, so no more layers than that can be drawn.
  const int32_t layers = std::min(3, GetFaceViewCount(type));
  for (int32_t i = 0; i < 3; ++i) {
    gexView* view = slot.layers[i];
    gexView* right = slot.rightLayers[i];
    if (!view || !right) continue;
    view->Hide();
    right->Hide();
    if (i >= layers) continue;
    gexView* shownView = view;
    // Layers normally have consecutive picture numbers: a part numbered 700 with two layers uses
    // 700 and 701. A torso or head keeps both in one picture instead, with the colour set's cel in
    // front and cel 4 behind it.
    int32_t picture = number + i, cel = 0;
    if (type == FACE_HAIR && i == 1) {
      shownView = slot.layers[2];
      picture = number, cel = 1;
    } else if ((type == FACE_TORSO || type == FACE_HEAD) && i == 1) {
      picture = number, cel = 4;
    } else if (type == FACE_HAIR && i == 0) {
      picture = number;
    } else if (type == FACE_TORSO || type == FACE_HEAD) {
      cel = colourSet;
    }
    shownView->SetView(picture);
    shownView->SetCel(cel);
    // The lift applies to torso and clothing: in slot 0 they stand at y = 29 + 1 - 20 = 10, other
    // parts at y = 30.
    shownView->MoveTo(SlotX(n) + 1, SlotY(n) + 1 - (IsBodyPart(type) ? kBustLift : 0));
    shownView->Show();
    // Eyes and brows show both sides in one thumbnail; a right list without an entry at this
    // position leaves only the left part showing.
    if (type == FACE_LEYE || type == FACE_LBROW) {
      const int32_t rightNumber = lists->GetPart(type + 1, position, Torso());
      if (rightNumber > 0) {
        right->SetView(rightNumber + i);
        right->MoveTo(SlotX(n) + 1, SlotY(n) + 1);
        right->Show();
      }
    }
  }
  if (type == FACE_TORSO) {
    // The frame over everything, a glow under the body, and the torso's first clothing over it,
    // so that a torso's thumbnail shows the figure it makes.
    const int32_t clothing = lists->GetPart(FACE_CLOTHING, 0, number);
    const int32_t pictures[3] = {2000076, 2000076, clothing};
    const int32_t cels[3] = {0, 1, 0};
    const int32_t above[3] = {10, 4, 9};
    for (int32_t i = 0; i < 3; ++i) {
      gexView* view = slot.torsoViews[i];
      if (!view) continue;
      // A torso without clothing gets -1 from the list; the view then takes picture 0, the one it
      // was created with.
      view->SetView(pictures[i] > 0 ? pictures[i] : 0);
      view->SetCel(cels[i]);
      // The results are 12 for the frame, 6 for the glow and 11 for the clothing, around the front
      // body layer at 7.
      view->SetPriority(kPieceButtonPriority + above[i]);
      // The clothing is lifted by the same amount as the body layers in the loop above, or the two
      // would not line up.
      view->MoveTo(SlotX(n) + 1, SlotY(n) + (i == 2 ? 1 - kBustLift : 0));
      view->Show();
    }
  } else {
    for (gexView* view : slot.torsoViews)
      if (view) view->Hide();
  }
}

// Makes slot n the only selected one and puts its piece on the face. Ids of empty slots are
// ignored, since their position is -1. byFrame also marks the frame, which then shows its selected
// cel.
void MienwrightDialog::SelectSlot(int32_t n, bool byFrame) {
  if (n < 0 || n >= PIECES_PER_PAGE || !slots[n].shown) return;
  for (PieceSlot& slot : slots) slot.selected = false;
  slots[n].selected = true;
  for (int32_t i = 0; i < PIECES_PER_PAGE; ++i) slots[size_t(i)].frameSelected = byFrame && i == n;
  ApplySlot(n);
  // Repaints the slots from the flags set above; the colour set itself does not change.
  SetColourSet(colourSet);
}

// Clears only the highlight of the piece buttons: the face keeps its parts, and a frame selection
// stays.
void MienwrightDialog::DeselectPieceButtons() {
  for (PieceSlot& slot : slots) slot.selected = false;
  SetColourSet(colourSet);
}

// Puts the slot's piece on the face, for the chosen sides in a pair category. Where a list has no
// entry at that position, the part already on the face stays.
void MienwrightDialog::ApplySlot(int32_t n) {
  const PieceSlot& slot = slots[n];
  if (IsPairCategory()) {
    const int32_t side = GetSide();
    if (side != SIDE_RIGHT) {
      const int32_t left = lists->GetPart(LeftType(), slot.position, Torso());
      if (left > 0) face.SetPart(LeftType(), left);
    }
    if (side != SIDE_LEFT) {
      const int32_t right = lists->GetPart(RightType(), slot.position, Torso());
      if (right > 0) face.SetPart(RightType(), right);
    }
    // Follows the side that was changed, left standing for both, so that later lookups of the
    // current piece start from a part just set.
    category = side == SIDE_RIGHT ? RightType() : LeftType();
  } else {
    const int32_t number = lists->GetPart(slot.partType, slot.position, Torso());
    if (number > 0) face.SetPart(slot.partType, number);
    if (slot.partType == FACE_TORSO) {
      // Clothing is made for a torso, so a new torso brings the first clothing of its own list, or
      // none if that list is empty.
      const int32_t clothing = lists->GetPart(FACE_CLOTHING, 0, number);
      if (clothing > 0)
        face.SetPart(FACE_CLOTHING, clothing);
      else
        face.ClearPart(FACE_CLOTHING);
    }
    category = slot.partType;
  }
  piecePosition = slot.position;
  face.Refresh();
  UpdateMoveButtons();
}

// Sets the colour of the face and also repaints all slots from their flags, which is why the
// selection methods call it with the unchanged set. Values outside 0 to 3 become 0.
void MienwrightDialog::SetColourSet(int32_t set) {
  if (set < 0 || set > 3) set = 0;
  colourSet = set;
  face.SetColourSet(int8_t(set));
  for (int32_t t = 0; t < 4; ++t) {
    if (gexButton* button = GetButton(BUTTON_COLOUR + t)) {
      // The chosen colour's button uses cels 4 to 7, the other three buttons cels 0 to 3.
      const int32_t base = t == set ? 4 : 0;
      button->SetCels(base, base + 1, base + 2, base + 3);
    }
  }
  for (PieceSlot& slot : slots) {
    if (slot.frame) {
      // For set 2 a selected frame shows cel 6 throughout, while the others use cel 2 and, as
      // their fourth cel, 10.
      if (slot.frameSelected)
        slot.frame->SetCels(set + 4, set + 4, set + 4, set + 4);
      else
        slot.frame->SetCels(set, set, set, set + 8);
    }
    if (slot.button) {
      if (slot.selected)
        slot.button->SetCels(1, 1, 1, 1);
      else
        slot.button->SetCels(0, 1, 2, 3);
    }
    // Torso and head have a cel for each colour set in their front layer; thumbnails of other
    // categories stay as they are.
    if (slot.shown && (category == FACE_TORSO || category == FACE_HEAD) && slot.layers[0])
      slot.layers[0]->SetCel(set);
  }
  face.Refresh();
}

// For a pair, the chosen side must be on the face, or either one when both are chosen. Other
// movable categories answer true even if the face lacks the part; Move then finds nothing to
// shift.
bool MienwrightDialog::CanMoveCurrent() const {
  if (category == FACE_TORSO || category == FACE_CLOTHING) return false;
  if (!IsPairCategory()) return true;
  const bool left = face.GetPart(LeftType()) != 0, right = face.GetPart(RightType()) != 0;
  switch (GetSide()) {
    case SIDE_LEFT:
      return left;
    case SIDE_RIGHT:
      return right;
    default:
      return left || right;
  }
}

void MienwrightDialog::UpdateMoveButtons() {
  const bool can = CanMoveCurrent();
  for (int32_t id = BUTTON_UP; id <= BUTTON_RIGHT; ++id)
    if (gexButton* button = GetButton(id)) button->SetEnabled(can);
}

// Moves the current part one step, or both parts of a pair together. Only the tested part is held
// against its limits, and if it cannot move, neither does, which keeps the distance between the
// two.
void MienwrightDialog::Move(int32_t id) {
  if (category == FACE_TORSO || category == FACE_CLOTHING) return;
  int32_t parts[2] = {category, -1};
  int32_t tested = category;
  if (IsPairCategory()) {
    const int32_t side = GetSide();
    if (side == SIDE_LEFT) {
      parts[0] = tested = LeftType();
    } else if (side == SIDE_RIGHT) {
      parts[0] = tested = RightType();
    } else {
      parts[0] = LeftType(), parts[1] = RightType();
      tested = PartFurtherInDirection(id);
    }
  }
  const bool horizontal = id == BUTTON_LEFT || id == BUTTON_RIGHT;
  const int32_t delta = id == BUTTON_UP || id == BUTTON_LEFT ? -1 : 1;
  const int32_t now = horizontal ? face.GetOffsetX(tested) : face.GetOffsetY(tested);
  const int32_t low = horizontal ? face.GetMinOffsetX(tested) : face.GetMinOffsetY(tested);
  const int32_t high = horizontal ? face.GetMaxOffsetX(tested) : face.GetMaxOffsetY(tested);
  // A part at offset 5 with a maximum of 5 would reach 6, so the step is refused as a whole.
  if (now + delta < low || now + delta > high) return;
  for (int32_t part : parts)
    if (part >= 0 && face.GetPart(part) != 0) face.MoveOffset(part, horizontal, delta);
}

// Which part of a pair a move with both sides selected must test. Normally the left one (the right
// one when only it is present); after a pick by frame alone, the part that would leave the box
// first: the upper one for up, the lower for down, and so on.
int32_t MienwrightDialog::PartFurtherInDirection(int32_t button) const {
  const int32_t left = LeftType(), right = RightType();
  if (face.GetPart(left) == 0) return right;
  if (face.GetPart(right) == 0) return left;
  bool anyButton = false, frame = false;
  for (const PieceSlot& slot : slots) {
    anyButton = anyButton || slot.selected;
    frame = frame ||
            (slot.frameSelected && slot.frame && slot.frame->IsShown() && slot.frame->IsEnabled());
  }
  if (anyButton || !frame) return left;
  // Where each part lies: its first drawn layer, or its offset when nothing is drawn.
  struct Extent {
    int32_t left, top, right, bottom;
  };
  auto extent = [this](int32_t part) {
    // Compares what is drawn rather than the offsets, since two parts with equal offsets can have
    // pictures of different size and place.
    const FacialFeature* view = face.GetFirstView(part);
    if (view && view->GetSprite())
      return Extent{view->GetX(), view->GetY(), view->GetX() + view->GetWidth(),
                    view->GetY() + view->GetHeight()};
    const int32_t x = face.GetOffsetX(part), y = face.GetOffsetY(part);
    return Extent{x, y, x, y};
  };
  const Extent a = extent(left), b = extent(right);
  // Ties go to the left part, because the comparisons are strict. For up, with the left part's top
  // at 40 and the right one's at 36, the right part is higher and is tested.
  switch (button) {
    case BUTTON_UP:
      return b.top < a.top ? right : left;
    case BUTTON_DOWN:
      return b.bottom > a.bottom ? right : left;
    case BUTTON_LEFT:
      return b.left < a.left ? right : left;
    default:
      return b.right > a.right ? right : left;
  }
}

// Puts the chosen part, or the chosen sides of a pair, back to its default offset; the piece
// itself stays.
void MienwrightDialog::Centre() {
  if (!IsPairCategory()) {
    face.ResetOffsets(category);
  } else {
    const int32_t side = GetSide();
    if (side != SIDE_RIGHT) face.ResetOffsets(LeftType());
    if (side != SIDE_LEFT) face.ResetOffsets(RightType());
  }
  face.Refresh();
}

// Takes the current part off the face, for a pair on the chosen sides only. Clothing is never
// taken off but goes back to the first one for the torso; torso and head stay untouched.
void MienwrightDialog::RemovePart() {
  if (category == FACE_CLOTHING) {
    const int32_t clothing = lists->GetPart(FACE_CLOTHING, 0, Torso());
    if (clothing > 0) face.SetPart(FACE_CLOTHING, clothing);
    piecePosition = 0;
  } else if (category != FACE_TORSO && category != FACE_HEAD) {
    if (!IsPairCategory()) {
      face.ClearPart(category);
    } else {
      const int32_t side = GetSide();
      if (side != SIDE_RIGHT) face.ClearPart(LeftType());
      if (side != SIDE_LEFT) face.ClearPart(RightType());
    }
    for (PieceSlot& slot : slots) slot.selected = slot.frameSelected = false;
    piecePosition = -1;
  }
  face.Refresh();
  // Rebuilds the same page, which works out the selection anew: after removing only the left eye
  // with that side chosen, no slot is lit for it.
  BuildPiecePage(page * PIECES_PER_PAGE, false);
  UpdateMoveButtons();
}

void MienwrightDialog::StepPage(int32_t delta) {
  const int32_t target = page + delta;
  if (target < 0 || target >= GetPageCount()) return;
  BuildPiecePage(target * PIECES_PER_PAGE, false);
}

// The index is the button's place in the row, not a page: with the row starting at 6, button 2
// gives 6 - 1 + 2 = 7, the zero-based page labelled 8. page is set first because BuildPiecePage is
// told to keep it.
void MienwrightDialog::ChoosePageButton(int32_t index) {
  const int32_t target = firstPageNumber - 1 + index;
  if (target < 0 || target >= GetPageCount()) return;
  page = target;
  BuildPiecePage(target * PIECES_PER_PAGE, true);
}

// After the normal handling, a pointer move lights the piece under it, whether the pointer is on
// the piece button or on its frame. Selected slots are skipped, or they would lose the cel that
// marks them as selected.
void MienwrightDialog::HandleEvent(gexEvent* event) {
  gexDialogBox::HandleEvent(event);
  if (!event || event->type != GEX_EVENT_MOVE) return;
  for (PieceSlot& slot : slots) {
    if (!slot.button || slot.selected || !slot.shown) continue;
    const bool over =
        slot.button->ContainsEvent(event) || (slot.frame && slot.frame->ContainsEvent(event));
    slot.button->SetCels(over ? 3 : 0, 1, 2, 3);
  }
}

void MienwrightDialog::OnCheckBox(int32_t id) {
  if (id >= CATEGORY_FIRST && id < CATEGORY_FIRST + FACE_NUM_PARTS) {
    gexRadioButtonGroup* group = GetRadioButtonGroup(CATEGORY_GROUP);
    // Only the button that is now the selected one of its group counts; a call for any other
    // button must not switch the category.
    if (group && group->GetSelectedId() == id) ShowCategory(id - CATEGORY_FIRST);
    return;
  }
  if (id == SIDE_LEFT || id == SIDE_BOTH || id == SIDE_RIGHT) {
    gexRadioButtonGroup* group = GetRadioButtonGroup(SIDE_GROUP);
    if (!group || group->GetSelectedId() != id || !IsPairCategory()) return;
    const int32_t left = LeftType();
    // ShowCategory may settle on the right part when the left one is missing, so an explicit
    // choice of side overrides its result below. With both sides chosen its pick stands. The move
    // buttons are updated again because they depend on the final category.
    ShowCategory(id == SIDE_RIGHT ? left + 1 : left);
    if (id == SIDE_RIGHT) category = left + 1;
    if (id == SIDE_LEFT) category = left;
    UpdateMoveButtons();
    return;
  }
  if (id >= PAGE_FIRST && id < PAGE_FIRST + PAGE_BUTTONS) {
    gexRadioButtonGroup* group = GetRadioButtonGroup(PAGE_GROUP);
    if (group && group->GetSelectedId() == id) ChoosePageButton(id - PAGE_FIRST);
  }
}

// Ids from 0 on are piece slots, and frames and colours have ranges of their own; these are
// handled first and the single buttons by the switch. Actions that would discard the face go ahead
// only if MaybeSave answers true, and pass it their id so that they can be repeated after a
// version question.
void MienwrightDialog::OnButton(int32_t id) {
  if (id >= 0 && id < PIECES_PER_PAGE) {
    SelectSlot(id);
    return;
  }
  if (id >= FRAME_FIRST && id < FRAME_FIRST + PIECES_PER_PAGE) {
    SelectSlot(id - FRAME_FIRST, true);
    return;
  }
  if (id >= BUTTON_COLOUR && id < BUTTON_COLOUR + 4) {
    SetColourSet(id - BUTTON_COLOUR);
    return;
  }
  switch (id) {
    case BUTTON_RANDOM:
      if (MaybeSave(true, id)) RandomFace();
      break;
    case BUTTON_REMOVE:
      RemovePart();
      break;
    case BUTTON_CENTRE:
      Centre();
      break;
    case BUTTON_NEW:
      if (MaybeSave(true, id)) NewFace();
      break;
    case BUTTON_HELP:
      if (shell) shell->ShowHelpTopic(8);
      break;
    case BUTTON_LOAD:
      if (MaybeSave(true, id)) OpenLoadDialog();
      break;
    case BUTTON_SAVE:
      // An explicit save asks nothing first, and -1 says that no button is to be repeated after
      // it.
      MaybeSave(false, -1);
      break;
    case BUTTON_DONE:
      if (MaybeSave(true, id) && room) room->CloseFaceEditor();
      break;
    case BUTTON_PAGE_BACK:
      StepPage(-1);
      break;
    case BUTTON_PAGE_NEXT:
      StepPage(1);
      break;
    case BUTTON_UP:
    case BUTTON_DOWN:
    case BUTTON_LEFT:
    case BUTTON_RIGHT:
      Move(id);
      break;
    default:
      break;
  }
}

// Files and versions.

bool MienwrightDialog::IsChanged() const {
  return !SameRecord(face.GetRecord(), savedRecord);
}

// A face that came from RandomFace, has no file and has not been edited since. IsChanged does not
// report it, because RandomFace stores it as the saved record too.
bool MienwrightDialog::IsUntouchedRandom() const {
  return faceName.empty() && SameRecord(face.GetRecord(), randomRecord);
}

std::string MienwrightDialog::GetSaveStateText() const {
  if (IsChanged()) return Text("SID_SHELL_FACE_STATE_CHANGED");
  return IsUntouchedRandom() ? Text("SID_SHELL_FACE_STATE_RANDOM") : "";
}

void MienwrightDialog::NewFace() {
  SetDefaultFace();
  faceName.clear();
  savedRecord = face.GetRecord();
  randomRecord = {};
}

// Starts from the default face and draws a piece for each part. A type without any piece is
// cleared, except that torso and head keep their default.
void MienwrightDialog::RandomFace() {
  SetDefaultFace();
  colourSet = RandomInt(4);
  for (int32_t t = 0; t < FACE_NUM_PARTS; ++t) {
    // The draw is made for every type but matters only for facial hair and glasses, which are left
    // off about half the time.
    const bool skip = RandomInt(2) != 0;
    if (skip && (t == FACE_FACIALHAIR || t == FACE_GLASSES)) continue;
    const int32_t position = lists->GetRandomPosition(t, Torso());
    const int32_t number = lists->GetPart(t, position, Torso());
    if (number > 0)
      face.SetPart(t, number);
    else if (t != FACE_TORSO && t != FACE_HEAD)
      face.ClearPart(t);
    if (t == FACE_LEYE || t == FACE_LBROW) {
      // Both sides take the same position so that eyes and brows match; the extra step of t then
      // passes over the right-hand type, which would otherwise be drawn again on its own.
      const int32_t right = lists->GetPart(t + 1, position, Torso());
      if (right > 0)
        face.SetPart(t + 1, right);
      else
        face.ClearPart(t + 1);
      ++t;
    }
  }
  BuildPiecePage(-1, false);
  SetColourSet(colourSet);
  faceName.clear();
  // Setting both records makes the face count as unchanged yet still as an unsaved random one,
  // which MaybeSave asks about in its own words.
  savedRecord = randomRecord = face.GetRecord();
}

// Answers false and changes nothing if the file cannot be read.
bool MienwrightDialog::LoadFace(const char* name) {
  FaceRecord record = {};
  if (!name || !ReadFaceRecordFile(name, &record)) return false;
  face.SetRecord(record);
  ShowCategory(category);
  face.Refresh();
  // Must come after ShowCategory, whose page rebuild applies the editor's previous colour set to
  // the face and would otherwise override the loaded one.
  SetColourSet(record.colourSet);
  faceName = name;
  // Read back from the face rather than copied from the file's record, so that anything the face
  // adjusts while loading does not count as a change.
  savedRecord = face.GetRecord();
  randomRecord = {};
  return true;
}

void MienwrightDialog::OpenLoadDialog() {
  if (!loadDialog) {
    // The member is set before CreateControls runs, because with no faces to offer the dialog
    // calls CloseLoadDialog from inside it, and that works on this member.
    loadDialog = new LoadFaceDialog(this);
    loadDialog->CreateControls();
    // With no made faces the dialog told the player and closed itself.
    if (!loadDialog) return;
    loadDialog->Center(0, 0);
  }
  loadDialog->Open();
}

// A null or empty name closes the dialog without loading. The dialog is disposed rather than kept,
// so the next opening lists the faces afresh.
void MienwrightDialog::CloseLoadDialog(const char* name) {
  if (name && name[0]) LoadFace(name);
  if (!loadDialog) return;
  loadDialog->Hide();
  loadDialog->Dispose();
  loadDialog = nullptr;
}

// Answers true when the caller may go on: nothing would be lost, the player declined to save, or
// the face was saved under a new name. False means cancelled, not saved, or waiting for the
// version dialog, which presses the given button again after saving.
bool MienwrightDialog::MaybeSave(bool ask, int32_t button) {
  const bool untouchedRandom = ask && IsUntouchedRandom();
  // Without a question, a face that has no file is saved even if unchanged, so the save button can
  // keep a default or random face.
  if ((ask || !faceName.empty()) && !IsChanged()) {
    // An untouched random face is still worth a question before loading, starting anew or leaving,
    // but not when the player only asks for another random one.
    if (!(untouchedRandom && button != BUTTON_RANDOM)) return true;
  }
  if (ask) {
    // The question names what would be lost: changes, or a random face never saved.
    const char* question =
        IsChanged() ? "SID_SHELL_SAVEFACE_QUESTION" : "SID_SHELL_SAVEFACE_RANDOM_QUESTION";
    const int answer = ShellMessageBox(Text(question).c_str(),
                                       Text("SID_SHELL_SAVEFACE_TITLE").c_str(), kMbYesNoCancel);
    if (answer == kIdCancel) return false;
    if (answer == kIdNo) return true;
  }
  if (!faceName.empty()) {
    // The version dialog does not block, so the action stops here and is taken up again by the
    // dialog's OnButton.
    OpenVersionDialog(button);
    return false;
  }
  std::string name;
  if (!FindFreeFaceName(&name)) return false;
  if (!SaveToFile(name.c_str())) return false;
  ShellMessageBox(Text("SID_SHELL_FACESAVED").c_str(), Text("SID_SHELL_MIENWRIGHT").c_str(), kMbOk);
  return true;
}

// Writes the face and then makes it known. The name and the saved record change only after the
// write succeeded, so after a failure the face still counts as unsaved.
bool MienwrightDialog::SaveToFile(const char* name) {
  if (!WriteFaceRecordFile(name, face.GetRecord())) {
    // The player would otherwise believe the face was kept: say so, and keep the editor as it is.
    DebugPrint("face editor: the face file %s could not be written\n", name);
    ShellMessageBox(Text("SID_SHELL_FACENOTSAVED").c_str(), Text("SID_SHELL_MIENWRIGHT").c_str(),
                    kMbOk);
    return false;
  }
  faceName = name;
  savedRecord = face.GetRecord();
  LoginDialog* login = OpenLogin();
  FaceChoiceDialog* settings = sharedDialogs ? sharedDialogs->GetHumanSettings() : nullptr;
  // If the login or the settings dialog is open, it receives the face and the player's stored
  // settings are not touched. Otherwise the signed-in player, if any, gets it as the face of their
  // seat, and that is saved at once.
  if (!login && !settings) {
    if (shell) {
      if (Player* player = shell->GetSignedInPlayer()) {
        std::snprintf(player->GetGameSettings()->faceFile, FACE_FILE_NAME_SIZE, "%s", name);
        player->GetGameSettings()->seatType = SEAT_HUMAN_FACE_FILE;
        shell->SavePlayer(player);
      }
    }
    return true;
  }
  if (login) login->AddFace(name);
  if (settings) settings->AddFace(name);
  return true;
}

// A new version takes a free file name and leaves the old file alone; otherwise the current file
// is overwritten.
bool MienwrightDialog::SaveVersion(bool asNew) {
  std::string name = faceName;
  if (asNew && !FindFreeFaceName(&name)) return false;
  return SaveToFile(name.c_str());
}

void MienwrightDialog::OpenVersionDialog(int32_t button) {
  if (!versionDialog) {
    versionDialog = new WhichFaceVersionDialog(this, button);
    versionDialog->CreateControls();
    versionDialog->Center(0, 0);
  }
  versionDialog->Show();
}

void MienwrightDialog::CloseVersionDialog() {
  if (!versionDialog) return;
  versionDialog->Hide();
  versionDialog->Dispose();
  versionDialog = nullptr;
}

// The version question.

WhichFaceVersionDialog::WhichFaceVersionDialog(MienwrightDialog* owner, int32_t fromButton)
    : gexDialogBox(true, nullptr), editor(owner), button(fromButton) {
  SetBackground(3600242, 0);
}

WhichFaceVersionDialog::~WhichFaceVersionDialog() = default;

void WhichFaceVersionDialog::CreateControls() {
  AddTitleText(-1, Text("SID_SHELL_FACE_CHANGED").c_str(), 73, 1);
  AddText(nullptr, -1, Text("SID_SHELL_FACE_CHANGED_INSTRUCTIONS").c_str(), 31, 322, 75, 10, 155, 1,
          1 | 4);
  AddRect(nullptr, -1, 329, 1, 3, 218, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 329, 1, 4, 219, 1, 255, 255, 255, 0, 0, 0);
  AddButton(nullptr, 0, 3300222, 10, 225, 2, Text("SID_SHELL_ADD").c_str(), 72, 75, 74);
  AddButton(nullptr, 1, 3300222, 112, 225, 2, Text("SID_SHELL_UPDATE").c_str(), 72, 75, 74);
  AddButton(nullptr, 2, 3300222, 233, 225, 2, Text("SID_GENERIC_CANCEL").c_str(), 72, 75, 74, -1,
            27);
  AddView(nullptr, -1, 3300232, 40, 38, 1);
  AddView(nullptr, -1, 3300232, 195, 38, 1);
  // The previews are two faces of this dialog's own, the left one from the last saved record and
  // the right one from the face as it stands, so showing them does not disturb the editor.
  oldFace.SetRecord(editor->GetSavedRecord());
  oldFace.CreateViews(this, nullptr);
  oldFace.SetPosition(40, 38);
  oldFace.Refresh();
  newFace.SetRecord(editor->GetFace()->GetRecord());
  newFace.CreateViews(this, nullptr);
  newFace.SetPosition(195, 38);
  newFace.Refresh();
  AddText(nullptr, -1, Text("SID_SHELL_OLD_VERSION").c_str(), 31, 200, 20, -10, 123, 2,
          0x20 | 0x10);
  AddText(nullptr, -1, Text("SID_SHELL_NEW_VERSION").c_str(), 31, 200, 20, 145, 123, 2,
          0x20 | 0x10);
}

void WhichFaceVersionDialog::OnButton(int32_t id) {
  // Both members are copied first because CloseVersionDialog disposes this dialog; nothing after
  // that call may use its members.
  MienwrightDialog* owner = editor;
  const int32_t repeat = button;
  owner->CloseVersionDialog();
  if (id != 0 && id != 1) return;
  if (!owner->SaveVersion(id == 0)) return;
  // Repeats the button that raised the question. The face now equals its saved record and has a
  // name, so MaybeSave lets the action through without asking again.
  if (repeat != -1) owner->OnButton(repeat);
}

// The load dialog.

LoadFaceDialog::LoadFaceDialog(MienwrightDialog* owner) : editor(owner) {
  SetBackground(3600242, 0);
}

LoadFaceDialog::~LoadFaceDialog() = default;

void LoadFaceDialog::CreateControls() {
  FaceChoiceDialog::CreateControls();
  AddTitleText(-1, Text("SID_SHELL_LOADFACE").c_str(), 73, 1);
  AddRect(nullptr, -1, 329, 1, 3, 218, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 329, 1, 4, 219, 1, 255, 255, 255, 0, 0, 0);
  AddButton(nullptr, 0, 3300229, 70, 225, 2, Text("SID_SHELL_LOAD").c_str(), 72, 75, 74, -1, 13);
  AddButton(nullptr, 1, 3300222, 172, 225, 2, Text("SID_GENERIC_CANCEL").c_str(), 72, 75, 74, -1,
            27);
  // Starts on the face being edited, if it has a file.
  SelectFace(FACE_KIND_MADE, 0, editor->GetFaceName().c_str(), true);
}

void LoadFaceDialog::OnButton(int32_t id) {
  FaceChoiceDialog::OnButton(id);
  // Without a selected face there is nothing to load, so the load button is switched off.
  if (faceBox && faceBox->GetSelectedIndex() < 0)
    if (gexButton* load = GetButton(0)) load->Disable();
  if (id == 0) {
    // With no list box, or while premade faces are shown, the name is empty and the dialog closes
    // without loading. The name is a local copy, so it stays valid while the dialog is being
    // closed.
    const std::string name = faceBox && !premadeMode ? faceBox->GetSelectedName() : "";
    editor->CloseLoadDialog(name.c_str());
  } else if (id == 1) {
    editor->CloseLoadDialog(nullptr);
  }
}

// Brings the other open lists of faces up to date. If the deleted file is the one being edited,
// the editor starts a new face, since its name would otherwise point to a file that is gone; case
// is ignored in the comparison.
void LoadFaceDialog::OnFaceDeleted(const char* name) {
  if (LoginDialog* login = OpenLogin()) login->RefreshMadeFaces();
  if (FaceChoiceDialog* settings = sharedDialogs ? sharedDialogs->GetHumanSettings() : nullptr)
    settings->RefreshMadeFaces();
  if (name && AsciiEqualsNoCase(editor->GetFaceName().c_str(), name)) editor->NewFace();
}

void LoadFaceDialog::OnNoFaces() {
  ShellMessageBox(Text("SID_SHELL_NOFACES").c_str(), Text("SID_SHELL_LOADFACE").c_str(), kMbOk);
  editor->CloseLoadDialog(nullptr);
}
