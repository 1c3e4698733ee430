/*
 * Runs the save and the restore dialog, one class whose saveMode picks the controls and the
 * meaning of OK. CreateControls builds the controls and fills the list from GameSaver; Run then
 * shows the dialog, or closes it when there is nothing to restore. List selection and name field
 * drive each other through OnRowSelected and SelectTypedName. The buttons hand the work to
 * GameSaver, which asks back through the getters at the end. BitmapFeature holds the picture
 * twice, as a bitmap to draw and as packed pixels for the file.
 */
#include "shell/saverestoredialog.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/bitmap.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/window.h"
#include "shell/gamefiles.h"
#include "shell/rolloverhelp.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "shell/util.h"

namespace {

// 213 pixels of 4 bytes make 852 bytes a row, without padding. This is the layout in the save file
// and in `pixels`; a bitmap's rows may lie further apart, by its stride.
constexpr int32_t kPictureRowBytes = SAVE_PICTURE_WIDTH * 4;
constexpr int32_t kLabelFonts[3] = {72, 75, 74};
constexpr int32_t kTextFont = 31;
constexpr int32_t kLabelFont = 72;

std::string Text(const char* id) {
  return GetShellString(id);
}

int Ask(const char* textId, const char* captionId, uint32_t style) {
  return ShellMessageBox(Text(textId).c_str(), Text(captionId).c_str(), style);
}

}  // namespace

// The picture.

BitmapFeature::BitmapFeature() : pixels(SAVE_PICTURE_BYTES, 0) {}

// The bitmap belongs to this object and may still be null when no picture was ever made.
BitmapFeature::~BitmapFeature() {
  delete bitmap;
}

void BitmapFeature::MakeBitmap(int32_t width, int32_t height) {
  // A bitmap of the right size is kept. Otherwise it is replaced, and the old picture is not
  // carried over.
  if (bitmap && bitmap->GetWidth() == width && bitmap->GetHeight() == height) return;
  delete bitmap;
  bitmap = new Bitmap(width, height);
}

// Fills both forms of the picture: the bitmap is scaled from the frame, then its top-left part is
// packed into `pixels`, which the save writes out.
void BitmapFeature::Capture(const FrameBuffer& frame) {
  // As large as the screen: the scaling fills the bitmap's top-left 213 x 160.
  MakeBitmap(frame.GetWidth(), frame.GetHeight());
  if (!bitmap->GetBits() || frame.GetWidth() <= 0 || frame.GetHeight() <= 0) return;
  // On a 640 x 480 screen the factors are 213 / 640 = 0.333 and 160 / 480 = 0.333. Each axis has
  // its own, so another screen shape is squeezed to fit.
  const double xScale = 1.0 / (double(frame.GetWidth()) / SAVE_PICTURE_WIDTH);
  const double yScale = 1.0 / (double(frame.GetHeight()) / SAVE_PICTURE_HEIGHT);
  frame.CopyToBitmap(bitmap, xScale, yScale);
  // A screen smaller than the picture has fewer rows or shorter ones; the limits keep the copy
  // inside the bitmap.
  const int32_t rows = std::min(SAVE_PICTURE_HEIGHT, bitmap->GetHeight());
  const int32_t rowBytes = std::min(kPictureRowBytes, bitmap->GetWidth() * 4);
  for (int32_t y = 0; y < rows; ++y)
    std::memcpy(&pixels[size_t(y) * kPictureRowBytes],
                bitmap->GetBits() + size_t(y) * bitmap->GetStride(), size_t(rowBytes));
  Refresh();
}

void BitmapFeature::LoadFromSavedGame(const SaveHeader& header) {
  // Hide followed by Show leaves the picture visible and its area marked for drawing, whether it
  // was hidden before or not.
  Hide();
  Show();
  // An existing bitmap is kept whatever its size, which is why the copy below is limited by its
  // width and height.
  if (!bitmap) MakeBitmap(SAVE_PICTURE_WIDTH, SAVE_PICTURE_HEIGHT);
  if (!bitmap->GetBits()) return;
  std::memcpy(pixels.data(), header.picture, SAVE_PICTURE_BYTES);
  const int32_t rows = std::min(SAVE_PICTURE_HEIGHT, bitmap->GetHeight());
  const int32_t rowBytes = std::min(kPictureRowBytes, bitmap->GetWidth() * 4);
  // Row by row, since the file's rows are 852 bytes apart and the bitmap's are GetStride apart.
  for (int32_t y = 0; y < rows; ++y)
    std::memcpy(bitmap->GetBits() + size_t(y) * bitmap->GetStride(),
                &header.picture[size_t(y) * kPictureRowBytes], size_t(rowBytes));
  Refresh();
}

void BitmapFeature::Refresh() {
  if (!IsHidden()) Invalidate();
}

// Draws just the part of the picture inside the dirty area. With rect {334, 62, 547, 222} and
// dirty {400, 100, 600, 300}, the area is {400, 100, 547, 222} and the source {66, 38, 213, 160}.
// For a plane at (100, 50) the destination is {500, 150, 647, 272}.
void BitmapFeature::Draw(const Rect& dirty) {
  if (!bitmap || !plane || IsHidden()) return;
  VWindow* canvas = plane->GetCanvas();
  Rect area;
  if (!canvas || !canvas->GetFrameBuffer() || !IntersectRects(rect, dirty, &area)) return;
  const Rect source{area.left - rect.left, area.top - rect.top, area.right - rect.left,
                    area.bottom - rect.top};
  const Rect destination{area.left + plane->GetX(), area.top + plane->GetY(),
                         area.right + plane->GetX(), area.bottom + plane->GetY()};
  bitmap->Draw(canvas->GetFrameBuffer(), destination, source);
}

void BitmapFeature::Hide() {
  if (IsHidden()) return;
  // The area is marked while the picture still counts as shown; Show does the reverse and marks it
  // once it is visible.
  Invalidate();
  gexFeature::Hide();
}

void BitmapFeature::Show() {
  if (!IsHidden()) return;
  gexFeature::Show();
  Invalidate();
}

// The list and the name entry.

void SavedGamesListBox::NotifySelectionChanged() {
  // The base class deals with the change first; the dialog then reads the selected row from the
  // list itself.
  gexListBox::NotifySelectionChanged();
  dialog->OnRowSelected();
}

void FileNameEditBox::OnKey(gexEvent* event) {
  gexEditBox::OnKey(event);
  // Keys the field did not claim cannot have changed the name, so the list's selection is left
  // alone for them.
  if (event && event->claimed) dialog->OnNameTyped();
}

// Times.

std::string FormatSavedTime(const std::tm& local) {
  static const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Hours 0 and 12 both become 12, and 15 becomes 3.
  const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  char text[64];
  // Gives, for example, "Sat Mar 07, 2009, 03:05PM". The double modulo keeps a weekday or month
  // outside its range within the tables: a weekday of -1 becomes 6, "Sat".
  std::snprintf(text, sizeof text, "%s %s %02d, %d, %02d:%02d%s",
                kDays[(local.tm_wday % 7 + 7) % 7], kMonths[(local.tm_mon % 12 + 12) % 12],
                local.tm_mday, local.tm_year + 1900, hour12, local.tm_min,
                local.tm_hour < 12 ? "AM" : "PM");
  return text;
}

std::string SavedFileTime(const std::string& path) {
  std::time_t modified = 0;
  std::tm local = {};
  // A file without a readable time gives an empty text, so the dialog shows a blank instead of a
  // wrong date.
  if (!GetGameFileTime(path, &modified) || !localtime_r(&modified, &local)) return "";
  return FormatSavedTime(local);
}

// The dialog.

SaveRestoreDialog::SaveRestoreDialog(bool save) : gexDialogBox(true, nullptr), saveMode(save) {
  SetBackground(BACKGROUND, 0);
}

SaveRestoreDialog::~SaveRestoreDialog() {
  // Comes first, so the shell no longer knows the dialog while it is being taken apart.
  ForgetShellDialog(this);
  // The picture is no control of the plane's registries: it leaves the cast before the plane goes.
  delete thumbnail;
}

void SaveRestoreDialog::CreateCommonControls() {
  // The buttons stand a button's width and a gap apart, the last at the dialog's right.
  const int32_t okX = saveMode ? 464 - BUTTON_STEP : 464 - 2 * BUTTON_STEP;
  AddButton(nullptr, BUTTON_OK, 3300229, okX, 352, 2, Text("SID_GENERIC_OK").c_str(),
            kLabelFonts[0], kLabelFonts[1], kLabelFonts[2], -1, 13);
  AddButton(nullptr, BUTTON_CANCEL, 3300222, okX + BUTTON_STEP, 352, 2,
            Text("SID_GENERIC_CANCEL").c_str(), kLabelFonts[0], kLabelFonts[1], kLabelFonts[2], -1,
            27);
  AddText(nullptr, TEXT_TIME, "", kTextFont, 210, 15, 339, 288, 2, TEXT_ALIGN_DEFAULT);
  AddText(nullptr, TEXT_TIME_LABEL, "", kLabelFont, 120, 25, 339, 260, 2, TEXT_ALIGN_DEFAULT);
  AddView(nullptr, 0, 3300244, 327, 38, 1);
  AddText(nullptr, TEXT_SHOWN_NAME, "", kTextFont, 215, 17, 332, 41, 2, TEXT_ALIGN_DEFAULT);
  AddText(nullptr, TEXT_LIST_LABEL, Text("SID_SHELL_SAVEDGAMES_COLON").c_str(), kLabelFont, 215, 25,
          14, saveMode ? 104 : 40, 2, TEXT_ALIGN_DEFAULT);
  // Two dividing lines, one upright and one level. Each is drawn twice, the white copy one pixel
  // right and down of the brown one, for an engraved look.
  AddRect(nullptr, -1, 1, 302, 320, 35, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 1, 302, 321, 36, 1, 255, 255, 255, 0, 0, 0);
  AddRect(nullptr, -1, 554, 1, 3, 344, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 554, 1, 4, 345, 1, 255, 255, 255, 0, 0, 0);
  // Created for both modes but filled differently: by Capture when saving, by LoadFromSavedGame
  // when restoring. The destructor deletes it.
  thumbnail = new BitmapFeature();
  thumbnail->SetPlane(this);
  thumbnail->InitAt(334, 62, 3, -1);
  thumbnail->SetSize(SAVE_PICTURE_WIDTH, SAVE_PICTURE_HEIGHT);
  helpBox = new RolloverHelpBox();
  helpBox->Create(this, 9, 254, 1, 303, 82, 191, 157, 139, 255, 255, 255,
                  Text("SID_GENERIC_HELP").c_str(), kLabelFont, 5, 10, 291, 70, 35, false,
                  HELP_BOX);
}

// The order matters: the list must exist before FillList, and SetRolloverRows comes last because
// it collects pointers to controls made here.
void SaveRestoreDialog::CreateControls() {
  CreateCommonControls();
  AddText(nullptr, TEXT_TITLE,
          Text(saveMode ? "SID_SHELL_SAVEGAME" : "SID_SHELL_RESTOREGAME").c_str(), 73, 546, 25, 3,
          3, 1, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  list = new SavedGamesListBox(this);
  // Vertical, its thumb on the track between the arrows.
  AddListBox(list, LIST, 3300236, 8, saveMode ? 102 : 38, 1, 0, 3300203, 285, 120, 3300204, 285, 20,
             3300207, 285, 36, 102, 285, 36, 16, 84, 7, 24, 275, 16, 6, kTextFont, 69, 66, 0, 0, 0,
             3300238);
  if (saveMode) {
    AddText(nullptr, TEXT_NAME_LABEL, Text("SID_SHELL_SAVEGAMEAS_COLON").c_str(), kLabelFont, 140,
            25, 14, 40, 2, TEXT_ALIGN_DEFAULT);
    nameEdit = new FileNameEditBox(this);
    AddEditBox(nameEdit, NAME_EDIT, 3300233, 8, 38, kTextFont, "", 250, 16, 9, 24, 2,
               SAVE_NAME_CHARS, TEXT_ALIGN_LEFT);
    // 20 characters plus the terminator fill the 21-byte name field of the file, so a typed name
    // is not cut when saved.
    nameEdit->SetMaxLength(SAVE_NAME_CHARS);
    SetEditFocus(nameEdit);
    // Under the time of the save: what the game's restore brings back.
    const std::string note = room ? room->GetSaveNote() : "";
    if (!note.empty())
      AddText(nullptr, TEXT_SAVE_NOTE, note.c_str(), kTextFont, 210, 34, 339, 306, 2,
              TEXT_ALIGN_DEFAULT);
    // Taken here, ahead of the Show in Run, so that the picture holds the game and not the dialog.
    VWindow* window = pApp ? pApp->poWindow : nullptr;
    if (window && window->GetFrameBuffer()) thumbnail->Capture(*window->GetFrameBuffer());
  } else {
    AddButton(nullptr, BUTTON_DELETE, 3300222, 464, 352, 2, Text("SID_GENERIC_DELETE").c_str(),
              kLabelFonts[0], kLabelFonts[1], kLabelFonts[2], -1, 127);
  }
  FillList();
  // Restoring starts with the first save chosen. When saving nothing is selected, because a
  // selection would put an old save's name into the name field.
  if (!saveMode && list->GetNumItems() > 0) list->SetSelectedIndex(0, true);
  SetRolloverRows();
}

// Pairs each control with the key of its help text. Name field and Delete button each exist in one
// mode only, hence the two tables.
void SaveRestoreDialog::SetRolloverRows() {
  if (saveMode) {
    helpBox->SetRows({{GetButton(BUTTON_OK), "SID_SHELL_SAVEGAME_ROLLOVER1"},
                      {GetButton(BUTTON_CANCEL), "SID_SHELL_SAVEGAME_ROLLOVER2"},
                      {list, "SID_SHELL_SAVEGAME_ROLLOVER3"},
                      {thumbnail, "SID_SHELL_SAVEGAME_ROLLOVER4"},
                      {nameEdit, "SID_SHELL_SAVEGAME_ROLLOVER5"}});
  } else {
    helpBox->SetRows({{GetButton(BUTTON_OK), "SID_SHELL_SAVEGAME_ROLLOVER6"},
                      {GetButton(BUTTON_CANCEL), "SID_SHELL_SAVEGAME_ROLLOVER7"},
                      {list, "SID_SHELL_SAVEGAME_ROLLOVER8"},
                      {thumbnail, "SID_SHELL_SAVEGAME_ROLLOVER9"},
                      {GetButton(BUTTON_DELETE), "SID_SHELL_SAVEGAME_ROLLOVER10"}});
  }
}

// Adds rows without emptying the list first, so it is meant to run once per dialog.
void SaveRestoreDialog::FillList() {
  if (!shell) return;
  GameSaver& saver = shell->gameSaver;
  unreadable.clear();
  // Goes through all 100 numbers instead of stopping at the first gap, because deleting a save
  // leaves its number free.
  for (int32_t n = 0; n < MAX_SAVES_PER_GAME; ++n) {
    const std::string file = saver.MakeSaveFileName(n);
    std::string name;
    bool damaged = false;
    if (!saver.ListSavedGame(file.c_str(), &name, &damaged)) {
      if (damaged) unreadable.push_back(saver.AddPlayerFolder(file));
      continue;
    }
    auto* row = new SavedGameListText();
    row->SetText(name.c_str());
    // Each row keeps its own path: after the sort below, its position says nothing about the
    // file's number.
    row->path = saver.AddPlayerFolder(file);
    list->AddItemObject(row);
  }
  list->SortItems();
}

int32_t SaveRestoreDialog::Run() {
  // Saves that cannot be read are named, so that none is missing from the list without a word;
  // their files stay as they are.
  if (!saveMode && shell) shell->gameSaver.ReportUnreadable(unreadable);
  if (!saveMode && list && list->GetNumItems() == 0) {
    // With unreadable saves the message above has already explained the empty list, so a second
    // one is left out.
    if (unreadable.empty()) Ask("SID_SHELL_NOSAVEDGAMES", "SID_GENERIC_RESTORE", kMbOk);
    Close();
    return 0;
  }
  Show();
  // When restoring, the picture is shown by LoadFromSavedGame instead, once a header has been
  // read.
  if (saveMode && thumbnail) thumbnail->Show();
  return 0;
}

// The room closes the dialog if there is one, otherwise the dialog disposes of itself. The methods
// here that call this do not touch the dialog afterwards, and new callers should keep to that.
void SaveRestoreDialog::Close() {
  if (room) {
    room->CloseSaveRestoreDialog();
  } else {
    Dispose();
  }
}

void SaveRestoreDialog::HandleEvent(gexEvent* event) {
  // The help box sees the event before the dialog's controls can handle it.
  if (helpBox) helpBox->Follow(event);
  gexDialogBox::HandleEvent(event);
}

SavedGameListText* SaveRestoreDialog::GetRow(int32_t index) const {
  // The cast holds because FillList puts nothing but SavedGameListText rows into this list.
  // Callers pass -1 for no row and test the result for null.
  return list ? static_cast<SavedGameListText*>(list->GetItem(index)) : nullptr;
}

// Upper and lower case count as equal, so "castle" finds "Castle" and saving under it asks about
// overwriting.
int32_t SaveRestoreDialog::FindRow(const std::string& name) const {
  for (int32_t i = 0; list && i < list->GetNumItems(); ++i)
    if (AsciiEqualsNoCase(GetRow(i)->GetText(), name.c_str())) return i;
  return -1;
}

void SaveRestoreDialog::OnRowSelected() {
  SavedGameListText* row = GetRow(list ? list->GetSelectedIndex() : -1);
  // Also called when the selection has been cleared; the texts are then left to SelectTypedName.
  if (!row) return;
  SetTextById(TEXT_TIME, SavedFileTime(row->path).c_str());
  SetTextById(TEXT_TIME_LABEL, Text("SID_SHELL_SAVEDON_COLON").c_str());
  SetTextById(TEXT_SHOWN_NAME, row->GetText());
  if (saveMode) {
    // Choosing a row makes its name the one to save under, which leads to the overwrite question
    // on OK.
    if (nameEdit) nameEdit->SetText(row->GetText());
    return;
  }
  // On the heap, as a header takes 136,342 bytes.
  auto header = std::make_unique<SaveHeader>();
  if (shell && shell->gameSaver.ReadSaveHeader(row->path, header.get()))
    thumbnail->LoadFromSavedGame(*header);
}

// Keeps the list in step with the name field: a name that is listed gets its row selected, any
// other clears the selection and the texts about the save.
void SaveRestoreDialog::SelectTypedName() {
  if (!nameEdit || !list) return;
  list->ClearSelection();
  const int32_t row = FindRow(nameEdit->GetText());
  if (row >= 0) {
    list->SetSelectedIndex(row, true);
  } else {
    SetTextById(TEXT_TIME, "");
    SetTextById(TEXT_TIME_LABEL, "");
    SetTextById(TEXT_SHOWN_NAME, "");
  }
  // Read again because selecting a row may have replaced the typed text with the row's spelling.
  // It is copied because the next call rewrites the field it comes from.
  const std::string typed = nameEdit->GetText();
  nameEdit->SetTextToFit(typed.c_str());
}

void SaveRestoreDialog::OnNameTyped() {
  SelectTypedName();
}

void SaveRestoreDialog::OnButton(int32_t id) {
  switch (id) {
    case BUTTON_OK:
      if (saveMode) {
        OnSave();
      } else {
        OnRestore();
      }
      break;
    case BUTTON_CANCEL:
      Close();
      break;
    case BUTTON_DELETE:
      if (!saveMode) OnDelete();
      break;
    default:
      break;
  }
}

void SaveRestoreDialog::OnSave() {
  if (!shell || !nameEdit) return;
  // Trimmed before the comparison, so a name with a blank at its end still finds its listed save.
  nameEdit->TrimBlanks();
  // The list is matched once more, since trimming may have changed the name after the last key.
  SelectTypedName();
  if (shell->gameSaver.OnSaveButton(*this)) {
    Close();
    return;
  }
  // Hidden means the handler got as far as writing and the write failed: the player is told,
  // and the dialog comes back with the name and the picture as they were.
  if (IsHidden()) {
    Ask("SID_SHELL_SAVEGAMEFAILED", "SID_GENERIC_ERROR", kMbOk);
    gexDialogBox::Show();
    thumbnail->Show();
  }
}

void SaveRestoreDialog::OnRestore() {
  if (!shell || !list || list->GetSelectedIndex() < 0) return;
  // The dialog closes whatever the handler returns; messages about a refused save come from the
  // handler.
  shell->gameSaver.OnRestoreButton(*this);
  Close();
}

void SaveRestoreDialog::OnDelete() {
  if (!shell || !list || list->GetSelectedIndex() < 0) return;
  if (Ask("SID_GENERIC_AREYOUSURE", "SID_GENERIC_DELETE", kMbYesNo) != kIdYes) return;
  // The handler takes the path from the selected row, so the file has to go before the row does.
  shell->gameSaver.OnDeleteButton(*this);
  list->RemoveItem(list->GetSelectedIndex(), nullptr);
  if (list->GetNumItems() == 0) {
    if (gexButton* remove = GetButton(BUTTON_DELETE)) remove->Disable();
    Close();
    return;
  }
  // Selects a remaining save, so that name, time and picture no longer show the deleted one.
  list->SetSelectedIndex(0, true);
}

// What the saved-game handler asks.

std::string SaveRestoreDialog::GetSaveName() {
  return nameEdit ? nameEdit->GetText() : "";
}

int32_t SaveRestoreDialog::GetNumListed() {
  return list ? list->GetNumItems() : 0;
}

std::string SaveRestoreDialog::FindListedPath(const std::string& name) {
  // For an unlisted name FindRow gives -1, GetRow then yields no row, and the path is empty.
  // GameSaver takes that as a new name.
  SavedGameListText* row = GetRow(FindRow(name));
  return row ? row->path : "";
}

std::string SaveRestoreDialog::GetSelectedPath() {
  SavedGameListText* row = GetRow(list ? list->GetSelectedIndex() : -1);
  return row ? row->path : "";
}

const uint8_t* SaveRestoreDialog::GetCapturedPicture() {
  // The pixels stay owned by the picture. SaveGame reads them after Hide, so hiding must not
  // release them.
  return thumbnail ? thumbnail->GetPixels() : nullptr;
}

void SaveRestoreDialog::Hide() {
  // Meets the Hide that SaveRestoreControls demands with the dialog box's own. The dialog stays
  // alive, so OnSave can show it again after a failed write.
  gexDialogBox::Hide();
}
