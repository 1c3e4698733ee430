// The players page's small dialogs: a human seat's face, and a computer character's biography.
#pragma once

#include <cstdint>

#include "gexlib/gexdialogbox.h"
#include "shell/facechoicedialog.h"
#include "shell/player.h"

class SettingsDialog;

// Where a character's two biography texts stand in the biography dialog (the second one's height
// is 0 for the characters that have one text).
struct BiographyLayout {
  int32_t firstX, firstY, firstWidth, firstHeight;
  int32_t secondX, secondY, secondWidth, secondHeight;
};
constexpr int32_t NUM_BIOGRAPHIES = 29;
constexpr int32_t BIOGRAPHY_LINE_HEIGHT = 13;
// The character's layout; false for an id outside the table.
bool GetBiographyLayout(int32_t characterId, BiographyLayout* layout);
// The string id of text 1 or 2 of a character's biography; null when it has no such text.
const char* GetBiographyKey(int32_t characterId, int32_t text);

// The face of one human seat of the settings dialog: a stock face or a made face, chosen as in the
// sign-in, and handed back to the settings dialog on OK (or nothing on Cancel).
class HumanSettingsDialog : public FaceChoiceDialog {
 public:
  static constexpr int32_t BACKGROUND = 3600242;
  static constexpr int32_t TEXT_TITLE = 0;

  HumanSettingsDialog(SettingsDialog* owner, int32_t seat, int32_t seatType, int32_t stockFace,
                      const char* faceFile);

  void CreateControls() override;
  void OnButton(int32_t id) override;

  int32_t GetEditorButtonView() override { return 3300223; }
  int32_t GetEditorButtonLeft() override { return 186; }
  int32_t GetEditorButtonTop() override { return 173; }
  int32_t GetEditorButtonLetterSpacing() override { return -1; }
  int32_t GetHintBoxWidth() override { return 143; }
  int32_t GetHintBoxHeight() override { return 70; }
  int32_t GetHintBoxLeft() override { return 182; }
  int32_t GetHintBoxTop() override { return 135; }
  int32_t GetDeleteButtonLeft() override { return 210; }
  int32_t GetDeleteButtonTop() override { return 44; }
  int32_t GetKindButtonsLeft() override { return 208; }
  int32_t GetKindButtonsTop() override { return 83; }
  int32_t GetKindButtonsSpacing() override { return 20; }
  int32_t GetFaceBoxLeft() override { return 15; }
  int32_t GetFaceBoxTop() override { return 43; }
  int32_t GetVoiceControlsLeft() override { return 16; }
  int32_t GetVoiceControlsTop() override { return 180; }
  void OnFaceSelected(int32_t position, const char* faceFile) override;
  void SetFaceChoice(int32_t kind, int32_t stockIndex, const char* faceFile) override;

  int32_t GetSeat() const { return seat; }
  int32_t GetSeatType() const { return seatType; }
  int32_t GetStockFace() const { return stockFace; }
  const char* GetChosenFaceFile() const { return faceFile; }

 private:
  SettingsDialog* dialog;
  int32_t seat;
  int8_t seatType;
  int8_t stockFace;
  char faceFile[FACE_FILE_NAME_SIZE] = {};
};

// A computer character's biography: its face in a frame and one or two texts about it. The
// character's figure and its greeting belong to the seat figures, which this product's seats do
// not have; the dialog shows the frame, the texts and OK.
class AIBiographyDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600242;

  AIBiographyDialog(SettingsDialog* owner, int32_t characterId);

  void CreateControls() override;
  void OnButton(int32_t id) override;

  int32_t GetCharacterId() const { return characterId; }
  const Player& GetPlayer() const { return player; }

 private:
  SettingsDialog* dialog;
  Player player;
  int32_t characterId;
};
