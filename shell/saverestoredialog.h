// The save and restore dialog: the signed-in player's saved games of the current game with their
// pictures and times, naming and writing a save, restoring and deleting one.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "gexlib/gexdialogbox.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexlistbox.h"
#include "shell/savegame.h"

class Bitmap;
class FrameBuffer;
class RolloverHelpBox;
class SaveRestoreDialog;

// The saved game's picture: the whole screen scaled down to 213 x 160 into a bitmap the size of
// the screen (its top-left part), drawn where the feature stands. The pixel copy is what a save
// keeps in its header.
class BitmapFeature : public gexFeature {
 public:
  BitmapFeature();
  ~BitmapFeature() override;

  void Draw(const Rect& dirty) override;
  void Hide() override;
  void Show() override;

  // Scales the frame by nearest pixel into the picture and keeps the pixel copy.
  void Capture(const FrameBuffer& frame);
  // Shows the picture of a saved game's header.
  void LoadFromSavedGame(const SaveHeader& header);
  const uint8_t* GetPixels() const { return pixels.data(); }
  Bitmap* GetBitmap() const { return bitmap; }

 private:
  void MakeBitmap(int32_t width, int32_t height);
  void Refresh();

  Bitmap* bitmap = nullptr;
  std::vector<uint8_t> pixels;
};

// One listed save: its name as its header holds it and its path in the player's folder.
class SavedGameListText : public gexListBoxItem {
 public:
  std::string path;
};

// The saved games, sorted by name ignoring case; a selection shows the save's time and name.
class SavedGamesListBox : public gexListBox {
 public:
  explicit SavedGamesListBox(SaveRestoreDialog* owner) : dialog(owner) {}
  void NotifySelectionChanged() override;

 private:
  SaveRestoreDialog* dialog;
};

// The name entry of save mode: every typed key looks the name up in the list.
class FileNameEditBox : public gexEditBox {
 public:
  explicit FileNameEditBox(SaveRestoreDialog* owner) : dialog(owner) {}
  void OnKey(gexEvent* event) override;

 private:
  SaveRestoreDialog* dialog;
};

// The dialog of the game menu's Save and Restore commands, over the shell's saved-game handler.
class SaveRestoreDialog : public gexDialogBox, public SaveRestoreControls {
 public:
  static constexpr int32_t BACKGROUND = 3600245;
  enum ButtonId : int32_t { BUTTON_OK = 0, BUTTON_CANCEL = 1, BUTTON_DELETE = 2 };
  enum TextId : int32_t {
    TEXT_TIME = 0,
    TEXT_TIME_LABEL = 1,
    TEXT_TITLE = 2,
    TEXT_NAME_LABEL = 3,
    TEXT_SHOWN_NAME = 4,
    TEXT_LIST_LABEL = 5,
    TEXT_SAVE_NOTE = 6,
  };
  static constexpr int32_t LIST = 0;
  static constexpr int32_t NAME_EDIT = 0;
  static constexpr int32_t HELP_BOX = 200;

  explicit SaveRestoreDialog(bool saveMode);
  ~SaveRestoreDialog() override;

  // Builds the controls of its mode and lists the saves; save mode captures the screen.
  void CreateControls() override;
  // Shows the dialog; restore mode names the saves that cannot be read, and without saves only
  // says so and closes it.
  int32_t Run();
  void OnButton(int32_t id) override;
  void HandleEvent(gexEvent* event) override;

  // What the saved-game handler asks of the dialog.
  std::string GetSaveName() override;
  int32_t GetNumListed() override;
  std::string FindListedPath(const std::string& name) override;
  std::string GetSelectedPath() override;
  const uint8_t* GetCapturedPicture() override;
  void Hide() override;

  // The list's and the name entry's notices.
  void OnRowSelected();
  void OnNameTyped();

  bool IsSaveMode() const { return saveMode; }
  SavedGamesListBox* GetList() const { return list; }
  BitmapFeature* GetThumbnail() const { return thumbnail; }
  RolloverHelpBox* GetHelpBox() const { return helpBox; }
  int32_t FindRow(const std::string& name) const;
  SavedGameListText* GetRow(int32_t index) const;

 private:
  void CreateCommonControls();
  void FillList();
  void SelectTypedName();
  void SetRolloverRows();
  void OnSave();
  void OnRestore();
  void OnDelete();
  void Close();

  bool saveMode = true;
  BitmapFeature* thumbnail = nullptr;
  RolloverHelpBox* helpBox = nullptr;
  SavedGamesListBox* list = nullptr;
  FileNameEditBox* nameEdit = nullptr;
  // The saves of the game that are there but cannot be read, by path.
  std::vector<std::string> unreadable;
};

// A save's time as the dialog shows it: "Sat May 03, 2003, 02:05PM" (English names, 12-hour clock).
std::string FormatSavedTime(const std::tm& local);
// The local time a saved file was last written, formatted; empty when the file has no time.
std::string SavedFileTime(const std::string& path);
