// Sign-in: the dialog of players with their faces, its player list and the new-player dialog.
#pragma once

#include <cstdint>
#include <string>

#include "gexlib/gexdialogbox.h"
#include "gexlib/gexlistbox.h"
#include "shell/facechoicedialog.h"

class LoginDialog;
class Player;
class gexGroupBox;
class gexText;

// One row of the player list.
class LoginListBoxItem : public gexListBoxItem {
 public:
  char playerFile[13] = {};
  char faceFile[25] = {};
  uint8_t seatType = 2;
  uint8_t stockFace = 0;
};

// The player list, sorted by name ignoring case; a selection shows the row's face.
class LoginListBox : public gexListBox {
 public:
  explicit LoginListBox(LoginDialog* owner) : dialog(owner) {}
  void NotifySelectionChanged() override;

 private:
  LoginDialog* dialog;
};

// The small dialog where a new player's name is typed.
class NewPlayerDialog : public gexDialogBox {
 public:
  static constexpr int32_t NAME_CHARS = 50;
  NewPlayerDialog(LoginDialog* owner, bool quitLabel);
  void CreateControls() override;
  void OnButton(int32_t id) override;
  void HandleEvent(gexEvent* event) override;
  // The typed name with leading blanks removed and trailing blanks cut; a name that fills all
  // 50 characters keeps its trailing blanks.
  std::string GetTrimmedName() const;

 private:
  LoginDialog* dialog;
  bool quitLabel;
};

// The sign-in dialog: the players the player files hold, each with its face, new players and
// deleting them, and putting the chosen player into a seat.
class LoginDialog : public FaceChoiceDialog {
 public:
  enum ButtonId : int32_t {
    BUTTON_OK = 0,
    BUTTON_CANCEL = 1,
    BUTTON_NEW = 2,
    BUTTON_DELETE = 3,
    BUTTON_CREDITS = 4,
    BUTTON_HELP = 5,
    BUTTON_SYNC_VIEWER = 1000,
  };
  static constexpr int32_t PLAYER_LIST = 0;
  static constexpr int32_t TEXT_TITLE = 0;
  static constexpr int32_t TEXT_LIST_LABEL = 1;
  static constexpr int32_t HELP_BOX = 200;
  static constexpr int32_t HELP_TEXT = 201;

  LoginDialog(bool mustSignIn, bool signInMain, int32_t targetRoom, int32_t targetVariation,
              bool fillsSeat);
  ~LoginDialog() override;

  void OnButton(int32_t id) override;
  void CreateControls() override;
  void HandleEvent(gexEvent* event) override;

  int32_t GetEditorButtonLeft() override { return 315; }
  int32_t GetEditorButtonTop() override { return 267; }
  int32_t GetHintBoxWidth() override { return 270; }
  int32_t GetHintBoxHeight() override { return 80; }
  int32_t GetHintBoxLeft() override { return 245; }
  int32_t GetHintBoxTop() override { return 225; }
  int32_t GetDeleteButtonLeft() override { return 418; }
  int32_t GetDeleteButtonTop() override { return 90; }
  int32_t GetKindButtonsLeft() override { return 412; }
  int32_t GetKindButtonsTop() override { return 145; }
  int32_t GetKindButtonsSpacing() override { return 20; }
  int32_t GetFaceBoxLeft() override { return 251; }
  int32_t GetFaceBoxTop() override { return FacesTalk() ? 44 : 54; }
  int32_t GetVoiceControlsLeft() override { return 251; }
  int32_t GetVoiceControlsTop() override { return 182; }
  bool IsFaceInUse(const char* faceFile) override;
  void OnFaceSelected(int32_t position, const char* faceFile) override;
  void SetFaceChoice(int32_t kind, int32_t stockIndex, const char* faceFile) override;

  virtual bool CreateNewPlayer(const std::string& name);
  virtual bool OpensNewPlayerWhenEmpty() { return true; }
  virtual bool OnPlayerDeleted(const char* /*name*/, const char* /*folder*/) { return true; }

  int32_t Run();
  void OpenNewPlayerDialog();
  // The new-player dialog's OK: answers whether the name was taken and the dialog closed.
  bool ValidateNewName();
  void CancelNewPlayer();
  void CloseNewPlayerDialog(bool accepted);
  bool IsNameTaken(const std::string& name);
  void DeleteSelectedPlayer();
  bool DeletePlayerFiles(const std::string& name);
  bool OnOk();
  void OnCancel();
  void OnRowSelected();

  // Lookups.
  int32_t FindRow(const char* name) const;
  int32_t GetNumRows() const;
  LoginListBoxItem* GetRow(int32_t index) const;
  LoginListBoxItem* GetSelectedRow() const;
  std::string GetSelectedFaceFile() const;
  LoginListBox* GetList() const { return list; }
  NewPlayerDialog* GetNewPlayerDialog() const { return newPlayerDialog; }
  bool IsMustSignIn() const { return mustSignIn; }
  // The help text the pointer last set.
  std::string GetHelpText() const;

  static std::string FindFreePlayerFile();
  // The first ready-made face that no listed row and no seated human wears (0 when all are).
  int32_t FreeStockFace() const;

 private:
  void FillPlayerList();
  void AddPlayerRow(const char* name, const char* file, const char* faceFile, int32_t seatType,
                    int32_t stockFace);
  void SignInRow(LoginListBoxItem* row);
  void ApplyRowFace(Player* player, const LoginListBoxItem* row);
  bool SignInAndClose();
  void SetHelp(const char* stringId);
  void UpdateRollover(gexEvent* event);

  bool mustSignIn;
  bool signInMain;
  bool fillsSeat;
  int32_t targetRoom;
  int32_t targetVariation;
  NewPlayerDialog* newPlayerDialog = nullptr;
  Player* createdPlayer = nullptr;
  char reservedFile[13] = {};
  LoginListBox* list = nullptr;
  // True while a row's face is being shown: the face box then answers what it shows, which is no
  // choice of the row's player (a missing face file shows a stock face).
  bool showingRow = false;
  gexText* helpText = nullptr;
  std::string helpId;
  // The native paths of the player files that are there but cannot be read, as one text.
  std::string unreadableFiles;
};

// Settings keys of the sign-in.
std::string ReadLastLogin();
void WriteLastLogin(const char* name);
