/*
 * Lets a player choose a stock face or a made face through a scroll box that shows one face at a
 * time, its position being the choice. SelectFace is the central path: it settles the kind and
 * name, informs the derived dialog through SetFaceChoice, sets premadeMode and moves the box.
 * NotifySelectionChanged then records the position and updates the preview figure. The box reads
 * premadeMode to know which list a position belongs to, so the mode has to be set before the
 * position. Until CreateControls has made faceBox, the selection calls return without effect.
 */
#include "shell/facechoicedialog.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "gexlib/gexbutton.h"
#include "gexlib/gexgroupbox.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/stockfaces.h"
#include "shell/util.h"

bool FaceChoiceDialog::extraStockFaces = false;

bool FacesTalk() {
  // This product's faces do not talk (it has no comment buttons).
  return false;
}

namespace {

// The first voice of the voice menu's commands.
constexpr int32_t VOICE_COMMAND_BASE = 100031;
constexpr int32_t DEFAULT_VOICE = 33;

}  // namespace

// The face box.

FacePictureScroll::FacePictureScroll(FaceChoiceDialog* owner) : dialog(owner) {
  faces.Scan();
}

FacePictureScroll::~FacePictureScroll() {
  delete previewPlayer;
}

// The same position means a stock index in one mode and a place in the made list in the other, so
// the count follows the dialog's mode.
int32_t FacePictureScroll::GetNumItems() const {
  if (dialog->premadeMode) {
    return GetNumStockFacesA() + (FaceChoiceDialog::extraStockFaces ? GetNumStockFacesB() : 0);
  }
  return faces.GetCount();
}

// Only one row is visible, so the item being drawn is also the chosen one, and scrolling selects.
void FacePictureScroll::DrawItem(int32_t item, int32_t /*row*/) {
  SetSelectedIndex(item, true);
}

// Deleting the old player first lets this be called again. The figure takes its place from the
// box's coordinates, so the box must be positioned beforehand.
void FacePictureScroll::CreatePreview() {
  delete previewPlayer;
  previewPlayer = shell ? shell->CreatePlayer() : new Player();
  // The preview starts as a ready-made face: a made face reaches it as a record when one is
  // selected, and a seat of the made kind with no file behind it would be read (and refused).
  previewPlayer->Reset(-1, FACE_KIND_PREMADE);
  previewPlayer->SetUp(-1, dialog, false, false, false);
  if (Character* figure = previewPlayer->GetCharacter()) {
    figure->MoveTo(GetX() + 28, GetY() + 24);
    figure->SetPriority(20);
    // The figure stays hidden until the box itself is shown.
    figure->Hide(true);
  }
}

int32_t FacePictureScroll::GetPreviewKind() const {
  return previewPlayer ? previewPlayer->GetGameSettings()->seatType : FACE_KIND_MADE;
}

int32_t FacePictureScroll::GetPreviewStock() const {
  return previewPlayer ? previewPlayer->GetGameSettings()->stockFace : 0;
}

MienwrightFace* FacePictureScroll::GetPreviewFace() const {
  Character* figure = previewPlayer ? previewPlayer->GetCharacter() : nullptr;
  return figure ? figure->GetFace() : nullptr;
}

// The figure is separate from the box's own drawing and must be shown and hidden with it. Testing
// shown keeps a selection made while the box is hidden from bringing the figure up.
void FacePictureScroll::ShowPreview() {
  Character* figure = previewPlayer ? previewPlayer->GetCharacter() : nullptr;
  if (!figure) return;
  if (shown) {
    figure->Show(true, 0);
  } else {
    figure->Hide(true);
  }
}

void FacePictureScroll::NotifySelectionChanged() {
  const int32_t position = GetSelectedIndex();
  // A negative position leaves the remembered indices, the preview and the derived dialog as they
  // were.
  if (position < 0) return;
  const char* name = dialog->premadeMode ? "" : faces.GetName(position);
  // This runs before stockIndex or madeIndex changes, so an override must use the position it is
  // given. AfterFaceSelected, at the end, sees the new index.
  dialog->OnFaceSelected(position, name ? name : "");
  if (Character* figure = previewPlayer ? previewPlayer->GetCharacter() : nullptr)
    figure->StopLine(false);
  GameSettings* preview = previewPlayer ? previewPlayer->GetGameSettings() : nullptr;
  if (dialog->premadeMode) {
    dialog->stockIndex = position;
    if (preview) {
      preview->seatType = FACE_KIND_PREMADE;
      preview->stockFace = position;
    }
  } else {
    dialog->madeIndex = position;
    // Zeroed so that SetRecord gets defined contents even if CopyRecord fills nothing in.
    FaceRecord record = {};
    faces.CopyRecord(position, &record);
    if (preview) preview->seatType = FACE_KIND_MADE;
    if (MienwrightFace* face = GetPreviewFace()) face->SetRecord(record);
  }
  ShowPreview();
  dialog->UpdateButtons();
  dialog->AfterFaceSelected();
}

void FacePictureScroll::Show() {
  gexScrollBox::Show();
  shown = true;
  ShowPreview();
}

void FacePictureScroll::Hide() {
  gexScrollBox::Hide();
  shown = false;
  ShowPreview();
}

const char* FacePictureScroll::GetSelectedName() const {
  const char* name = faces.GetName(GetSelectedIndex());
  return name ? name : "";
}

// Stock faces have no face file to hold a voice, so they report the default, and SetSelectedVoice
// ignores them.
int32_t FacePictureScroll::GetSelectedVoice() const {
  if (dialog->premadeMode) return DEFAULT_VOICE;
  return ReadFaceVoice(GetSelectedName());
}

void FacePictureScroll::SetSelectedVoice(int32_t voice) {
  if (dialog->premadeMode) return;
  WriteFaceVoice(GetSelectedName(), voice);
}

// The face before the deleted one is selected next: deleting position 3 selects 2, while deleting
// 0 selects the face that has moved up to 0. An emptied list falls back to the first stock face.
void FacePictureScroll::DeleteFace(int32_t position) {
  faces.DeleteAt(position);
  if (faces.GetCount() > 0) {
    const char* name = faces.GetName(position > 0 ? position - 1 : 0);
    dialog->SelectFace(FACE_KIND_MADE, 0, name ? name : "", true);
  } else {
    dialog->SelectFace(FACE_KIND_PREMADE, 0, "", true);
  }
}

void FacePictureScroll::PruneMissing() {
  // Counting down keeps the positions still to be visited valid while RemoveFace shortens the
  // list.
  for (int32_t i = faces.GetCount() - 1; i >= 0; --i) {
    const char* name = faces.GetName(i);
    if (!name || FaceExists(name)) continue;
    // The copy keeps the name valid while RemoveFace deletes the list entry it came from.
    std::string gone = name;
    dialog->RemoveFace(gone.c_str());
  }
  // Also covers a list that was empty from the start, for which the loop never calls RemoveFace.
  if (faces.GetCount() == 0) dialog->SelectFace(FACE_KIND_PREMADE, 0, "", true);
}

// The dialog.

FaceChoiceDialog::FaceChoiceDialog() : gexDialogBox(true, nullptr) {}

FaceChoiceDialog::~FaceChoiceDialog() = default;

void FaceChoiceDialog::CreateControls() {
  const std::string directions = GetShellString("SID_SHELL_MIENWRIGHT_BUTTON_DIRECTIONS");
  if (GetEditorButtonLeft() != 0) {
    gexButton* editor = AddButton(nullptr, BUTTON_EDITOR, GetEditorButtonView(),
                                  GetEditorButtonLeft(), GetEditorButtonTop(), 1,
                                  GetShellString("SID_SHELL_GOTOMIENWRIGHT").c_str(), 72, 75, 74);
    if (editor->GetLabel() && GetEditorButtonLetterSpacing() != 0)
      editor->GetLabel()->SetExtraSpacing(GetEditorButtonLetterSpacing());
  }
  if (GetHintBoxLeft() != 0) {
    AddGroupBox(nullptr, -1, "", 31, GetHintBoxWidth(), GetHintBoxHeight(), GetHintBoxLeft(),
                GetHintBoxTop(), 1, 191, 157, 139, 255, 255, 255, false);
    AddText(nullptr, -1, directions.c_str(), 31, 120, 40, GetHintBoxLeft() + 10,
            GetHintBoxTop() + 6, 2, 1 | 4);
  }
  if (GetDeleteButtonLeft() != 0) {
    AddButton(nullptr, BUTTON_DELETE_FACE, 3300222, GetDeleteButtonLeft(), GetDeleteButtonTop(), 1,
              GetShellString("SID_GENERIC_DELETE").c_str(), 72, 75, 74);
  }
  if (GetKindButtonsLeft() != 0) {
    const bool talking = FacesTalk();
    // The stock button is added first but stands lower: with a top of 100 and a spacing of 20 it
    // is at 120 and the made button at 100.
    AddRadioButton(
        nullptr, nullptr, RADIO_PREMADE, KIND_GROUP, 3300202, GetKindButtonsLeft(),
        GetKindButtonsTop() + GetKindButtonsSpacing(), 1,
        GetShellString(talking ? "SID_SHELL_PREMADEFACE" : "SID_SHELL_PREMADEFACE_NONTALKING")
            .c_str(),
        31, 69, 66, -1, 20, 0);
    AddRadioButton(
        nullptr, nullptr, RADIO_MADE, KIND_GROUP, 3300202, GetKindButtonsLeft(),
        GetKindButtonsTop(), 1,
        GetShellString(talking ? "SID_SHELL_MIENWRIGHTFACE" : "SID_SHELL_MIENWRIGHTFACE_NONTALKING")
            .c_str(),
        31, 69, 66, -1, 20, 0);
  }
  const int32_t boxX = GetFaceBoxLeft(), boxY = GetFaceBoxTop();
  AddText(nullptr, TEXT_FACE_NAME, "", 31, 153, 17, boxX + 2, boxY + 5, 5, 0x20 | 0x10);
  faceBox = new FacePictureScroll(this);
  AddScrollBox(faceBox, FACE_BOX, 3300218, boxX, boxY, 1, 1, 3300206, 138, 113, 3300205, 4, 113,
               3300208, 112, 18, 118, 20, 112, 116, 16);
  faceBox->CreatePreview();
  // This product's faces do not talk, so the voice sample and voice list are never made.
}

// The radio button takes precedence over premadeMode because the two can differ for a moment:
// during a click the button has already changed, while premadeMode waits for SelectFace.
bool FaceChoiceDialog::IsMadeFaceMode() const {
  // A dialog without kind buttons offers made faces whenever it shows one.
  gexRadioButtonGroup* group = GetRadioButtonGroup(KIND_GROUP);
  return group ? group->GetSelectedId() == RADIO_MADE : !premadeMode;
}

// Moves the radio button without counting as a click. The flag makes OnCheckBox return at once;
// otherwise it could call SelectFace again from inside SelectFace.
void FaceChoiceDialog::SelectKindButton(int32_t id) {
  gexRadioButtonGroup* group = GetRadioButtonGroup(KIND_GROUP);
  if (!group) return;
  inhibitKindChange = true;
  group->SelectId(id);
  inhibitKindChange = false;
}

void FaceChoiceDialog::Open() {
  Show();
  if (faceBox) faceBox->Show();
  if (IsMadeFaceMode() && faceBox && faceBox->GetFaces()->GetCount() == 0) {
    gexRadioButtonGroup* group = GetRadioButtonGroup(KIND_GROUP);
    // Unlike SelectKindButton, this leaves inhibitKindChange alone, so OnCheckBox can act on the
    // change and select a stock face.
    if (group) group->SelectId(RADIO_PREMADE);
  }
  UpdateButtons();
}

void FaceChoiceDialog::SelectFace(int32_t kind, int32_t stock, const char* faceFile,
                                  bool setKindButton) {
  if (!faceBox) return;
  FaceSettings* faces = faceBox->GetFaces();
  std::string name = faceFile ? faceFile : "";
  // A made face cannot be chosen from an empty list, so the request becomes stock face 0. With
  // faces present, an unknown name becomes the first made face.
  if (kind == FACE_KIND_MADE && faces->GetCount() == 0) {
    kind = FACE_KIND_PREMADE;
    stock = 0;
  }
  if (kind == FACE_KIND_MADE && !faces->Contains(name.c_str())) name = faces->GetName(0);
  SetFaceChoice(kind, stock, name.c_str());
  if (kind == FACE_KIND_PREMADE) {
    premadeMode = true;
    if (setKindButton) {
      SelectKindButton(RADIO_PREMADE);
      // A position stands for different faces in the two kinds, so the old selection is dropped
      // before the new index is set.
      faceBox->ClearSelection();
    }
    // GetNumItems depends on premadeMode, set just above, and on extraStockFaces. With tables of
    // 20 and 8 faces, index 24 is kept when the switch is on and becomes 0 when it is off.
    if (stock < 0 || stock >= faceBox->GetNumItems()) stock = 0;
    faceBox->SetSelectedIndex(stock, true);
  } else {
    premadeMode = false;
    if (setKindButton) {
      SelectKindButton(RADIO_MADE);
      faceBox->ClearSelection();
    }
    faceBox->SetSelectedIndex(faces->IndexOf(name.c_str()), true);
  }
  // OnNoFaces is called at most once in the dialog's lifetime, however often SelectFace finds the
  // list empty.
  if (faces->GetCount() == 0 && !noFacesNoticed) {
    OnNoFaces();
    noFacesNoticed = true;
  }
}

void FaceChoiceDialog::UpdateButtons() {
  gexButton* remove = GetButton(BUTTON_DELETE_FACE);
  if (remove && faceBox)
    remove->SetEnabled(IsMadeFaceMode() && faceBox->GetFaces()->GetCount() > 0);
}

void FaceChoiceDialog::AddFace(const char* faceFile) {
  if (!faceBox || !faceFile) return;
  faceBox->GetFaces()->AddFace(faceFile);
  SelectFace(FACE_KIND_MADE, 0, faceFile, true);
}

void FaceChoiceDialog::RemoveFace(const char* faceFile) {
  if (!faceBox) return;
  FaceSettings* faces = faceBox->GetFaces();
  // The position must be looked up before the deletion, since the name is gone from the list
  // afterwards.
  const int32_t position = faces->IndexOf(faceFile);
  faces->DeleteByName(faceFile);
  if (faces->GetCount() == 0) {
    SelectFace(FACE_KIND_PREMADE, 0, "", true);
    return;
  }
  // Keeps madeIndex in step with the shortened list. With madeIndex 4, removing position 2 gives
  // 3, which is still the same face; removing position 4 also gives 3, now the face before it.
  // Removing a later position changes nothing.
  if (position >= 0 && madeIndex >= position) {
    if (madeIndex > 0) --madeIndex;
    const char* name = faces->GetName(madeIndex);
    SelectFace(FACE_KIND_MADE, 0, name ? name : "", true);
  }
}

// PruneMissing can call SelectFace, so running it in stock mode could replace the player's stock
// choice.
void FaceChoiceDialog::RefreshMadeFaces() {
  if (IsMadeFaceMode() && faceBox) faceBox->PruneMissing();
}

void FaceChoiceDialog::SelectVoice(int32_t voice) {
  if (faceBox) faceBox->SetSelectedVoice(voice);
}

// Loads each player file in turn into a scratch player, leaving the live players untouched. Files
// that fail to load are skipped, as are players whose name the shell reports in use. The file
// names must match exactly, including case.
bool FaceChoiceDialog::IsFaceInUse(const char* faceFile) {
  if (!shell || !faceFile) return false;
  std::unique_ptr<Player> scratch(shell->CreatePlayer());
  if (!scratch) scratch = std::make_unique<Player>();
  scratch->Reset(-1, SEAT_HUMAN_STOCK_FACE);
  for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n) {
    if (!scratch->Load(PlayerFileName(n).c_str())) continue;
    if (shell->IsPlayerNameInUse(scratch.get())) continue;
    if (std::strcmp(scratch->GetGameSettings()->faceFile, faceFile) == 0) return true;
  }
  return false;
}

void FaceChoiceDialog::DeleteSelectedFace() {
  if (!faceBox || premadeMode || faceBox->GetFaces()->GetCount() == 0) return;
  // Copied because OnFaceDeleted still needs the name after DeleteFace has dropped the entry.
  const std::string name = faceBox->GetSelectedName();
  // Being in use changes only the wording of the question; a yes deletes the face either way.
  const bool inUse = IsFaceInUse(name.c_str());
  const std::string text =
      GetShellString(inUse ? "SID_SHELL_FACEINUSEMESSAGE" : "SID_SHELL_CONFIRMDELETEFACE");
  const std::string caption =
      GetShellString(inUse ? "SID_SHELL_FACEINUSE" : "SID_SHELL_DELETEFACE");
  if (ShellMessageBox(text.c_str(), caption.c_str(), kMbYesNo) != kIdYes) return;
  faceBox->DeleteFace(faceBox->GetSelectedIndex());
  OnFaceDeleted(name.c_str());
  UpdateButtons();
}

void FaceChoiceDialog::OnButton(int32_t id) {
  switch (id) {
    case BUTTON_EDITOR: {
      const std::string name =
          IsMadeFaceMode() && faceBox ? std::string(faceBox->GetSelectedName()) : std::string();
      Hide();
      // An empty name is passed as null, the same argument used when the editor is opened without
      // a face.
      if (room) room->ShowFaceEditor(name.empty() ? nullptr : name.c_str());
      break;
    }
    case BUTTON_DELETE_FACE:
      DeleteSelectedFace();
      break;
    default:
      break;
  }
}

void FaceChoiceDialog::OnCheckBox(int32_t id) {
  if (inhibitKindChange || (id != RADIO_PREMADE && id != RADIO_MADE)) return;
  gexRadioButtonGroup* group = GetRadioButtonGroup(KIND_GROUP);
  // Only a call for the button that is now selected goes further.
  if (!group || group->GetSelectedId() != id || !faceBox) return;
  UpdateButtons();
  if (id == RADIO_PREMADE) {
    faceBox->ClearSelection();
    // stockIndex and madeIndex each survive a change of kind, so switching back returns to the
    // face last shown there. The button is already set, hence false.
    SelectFace(FACE_KIND_PREMADE, stockIndex, "", false);
    return;
  }
  FaceSettings* faces = faceBox->GetFaces();
  if (faces->GetCount() > 0) {
    faceBox->ClearSelection();
    const char* name = faces->GetName(madeIndex);
    SelectFace(FACE_KIND_MADE, 0, name ? name : faces->GetName(0), false);
    return;
  }
  // With no made faces to show, picking the made kind leads to the editor instead.
  Hide();
  if (room) room->ShowFaceEditor(nullptr);
}

// Menu commands count up from the base, so 100031 is voice 0 and 100064 is voice 33.
void FaceChoiceDialog::OnDropListSelect(int32_t command, int32_t /*id*/) {
  if (IsMadeFaceMode() && faceBox && faceBox->GetFaces()->GetCount() > 0)
    faceBox->SetSelectedVoice(command - VOICE_COMMAND_BASE);
}
