// Choosing a face: the base dialog of stock and made faces, with its one-face scroll box.
#pragma once

#include <cstdint>
#include <string>

#include "gexlib/gexdialogbox.h"
#include "gexlib/gexscrollbox.h"
#include "shell/face.h"

class FaceChoiceDialog;
class Player;

// The face kinds, numbered like the seat types.
constexpr int32_t FACE_KIND_PREMADE = 2;
constexpr int32_t FACE_KIND_MADE = 3;

// The face box: one face at a time, the scroll position being the chosen face. It owns the list
// of made faces and a preview player, whose seat figure shows the chosen face as a seat shows it
// (it blinks while the dialog is up).
class FacePictureScroll : public gexScrollBox {
 public:
  explicit FacePictureScroll(FaceChoiceDialog* owner);
  ~FacePictureScroll() override;

  int32_t GetNumItems() const override;
  int32_t GetNumVisibleRows() const override { return 1; }
  void DrawItem(int32_t item, int32_t row) override;
  void ClearRow(int32_t /*row*/) override {}
  void NotifySelectionChanged() override;
  void Show() override;
  void Hide() override;

  // Makes the preview player, its figure on the dialog plane at the box position + (28, 24).
  void CreatePreview();
  FaceSettings* GetFaces() { return &faces; }
  const char* GetSelectedName() const;
  int32_t GetSelectedVoice() const;
  void SetSelectedVoice(int32_t voice);
  void DeleteFace(int32_t position);
  void PruneMissing();
  // What the preview shows: the seat type and the stock index or the face record.
  int32_t GetPreviewKind() const;
  int32_t GetPreviewStock() const;
  MienwrightFace* GetPreviewFace() const;
  Player* GetPreviewPlayer() const { return previewPlayer; }

 private:
  void ShowPreview();

  FaceChoiceDialog* dialog;
  FaceSettings faces;
  Player* previewPlayer = nullptr;
  bool shown = false;
};

// A dialog where a player picks a face: pre-made (stock) faces or the made faces of the face
// folder, one shown at a time, with buttons to open the face editor and to delete a made face.
// Derived dialogs place its controls through the layout operations; an x of 0 leaves a control
// out.
class FaceChoiceDialog : public gexDialogBox {
 public:
  enum ControlId : int32_t {
    TEXT_FACE_NAME = 2,
    BUTTON_EDITOR = 90,
    BUTTON_VOICE_SAMPLE = 91,
    DROPLIST_VOICE = 92,
    RADIO_PREMADE = 95,
    RADIO_MADE = 96,
    FACE_BOX = 98,
    BUTTON_DELETE_FACE = 99,
    KIND_GROUP = 0,
  };
  // The program-wide switch that adds the second stock-face table to the pre-made faces.
  static bool extraStockFaces;

  FaceChoiceDialog();
  ~FaceChoiceDialog() override;

  void OnButton(int32_t id) override;
  void OnCheckBox(int32_t id) override;
  void OnDropListSelect(int32_t command, int32_t id) override;
  void CreateControls() override;

  virtual int32_t GetEditorButtonView() { return 3300239; }
  virtual int32_t GetEditorButtonLeft() { return 0; }
  virtual int32_t GetEditorButtonTop() { return 0; }
  virtual int32_t GetEditorButtonLetterSpacing() { return 0; }
  virtual int32_t GetHintBoxWidth() { return 0; }
  virtual int32_t GetHintBoxHeight() { return 0; }
  virtual int32_t GetHintBoxLeft() { return 0; }
  virtual int32_t GetHintBoxTop() { return 0; }
  virtual int32_t GetDeleteButtonLeft() { return 0; }
  virtual int32_t GetDeleteButtonTop() { return 0; }
  virtual int32_t GetKindButtonsLeft() { return 0; }
  virtual int32_t GetKindButtonsTop() { return 0; }
  virtual int32_t GetKindButtonsSpacing() { return 0; }
  virtual int32_t GetFaceBoxLeft() { return 0; }
  virtual int32_t GetFaceBoxTop() { return 0; }
  virtual int32_t GetVoiceControlsLeft() { return 0; }
  virtual int32_t GetVoiceControlsTop() { return 0; }
  virtual bool IsFaceInUse(const char* faceFile);
  virtual void OnFaceSelected(int32_t /*position*/, const char* /*faceFile*/) {}
  virtual void SetFaceChoice(int32_t /*kind*/, int32_t /*stockIndex*/, const char* /*faceFile*/) {}
  virtual bool AfterFaceSelected() { return true; }
  virtual void OnFaceDeleted(const char* /*faceFile*/) {}
  virtual void OnNoFaces() {}

  void Open();
  void SelectFace(int32_t kind, int32_t stockIndex, const char* faceFile, bool setKindButton);
  void UpdateButtons();
  void AddFace(const char* faceFile);
  void RemoveFace(const char* faceFile);
  void RefreshMadeFaces();
  bool IsMadeFaceMode() const;
  void SelectVoice(int32_t voice);
  void DeleteSelectedFace();

  FacePictureScroll* GetFaceBox() const { return faceBox; }
  bool IsPremadeMode() const { return premadeMode; }
  int32_t GetMadeIndex() const { return madeIndex; }
  int32_t GetStockIndex() const { return stockIndex; }

 protected:
  friend class FacePictureScroll;
  FacePictureScroll* faceBox = nullptr;
  bool inhibitKindChange = false;
  bool premadeMode = true;
  int32_t madeIndex = 0;
  int32_t stockIndex = 0;
  bool noFacesNoticed = false;

 private:
  void SelectKindButton(int32_t id);
};

// Whether faces talk in this product: voice controls and the talking texts.
bool FacesTalk();
