// The face editor: its dialog, the part lists it draws from, and its load and version dialogs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gexlib/gexdialogbox.h"
#include "shell/face.h"
#include "shell/facechoicedialog.h"

class MWResourceManager;
class MienwrightDialog;
class gexButton;
class gexView;

// What the editor asks of the part lists: a piece by list position (clothing by the torso it
// fits), a list's length and a random position in it. The shipped lists are a MWResourceManager.
class FacePartLists {
 public:
  virtual ~FacePartLists() = default;
  // The piece number, -1 when the list has no such position.
  virtual int32_t GetPart(int32_t part, int32_t position, int32_t torso) const = 0;
  virtual int32_t GetCount(int32_t part, int32_t torso) const = 0;
  virtual int32_t GetRandomPosition(int32_t part, int32_t torso) const = 0;
  // The position of a piece number in its list, -1 when it is not there.
  int32_t FindPart(int32_t part, int32_t number, int32_t torso) const;
};

// The shipped part lists, owned.
class ResourcePartLists : public FacePartLists {
 public:
  explicit ResourcePartLists(MWResourceManager* manager);
  ~ResourcePartLists() override;
  int32_t GetPart(int32_t part, int32_t position, int32_t torso) const override;
  int32_t GetCount(int32_t part, int32_t torso) const override;
  int32_t GetRandomPosition(int32_t part, int32_t torso) const override;

 private:
  MWResourceManager* manager;
};

// One piece thumbnail: the piece's layers, and for the eyes and brows the matching right piece.
struct PieceSlot {
  int32_t partType = -1;
  int32_t position = -1;
  bool shown = false;
  bool selected = false;       // the thumbnail
  bool frameSelected = false;  // its frame, picked by a click on the frame itself
  gexButton* button = nullptr;
  gexButton* frame = nullptr;
  gexView* layers[3] = {};
  gexView* rightLayers[3] = {};
  gexView* torsoViews[3] = {};
};

// The face editor's load dialog: the made faces only, with a delete button.
class LoadFaceDialog : public FaceChoiceDialog {
 public:
  explicit LoadFaceDialog(MienwrightDialog* editor);
  ~LoadFaceDialog() override;
  int32_t GetDeleteButtonLeft() override { return 122; }
  int32_t GetDeleteButtonTop() override { return 185; }
  int32_t GetFaceBoxLeft() override { return 85; }
  int32_t GetFaceBoxTop() override { return 43; }
  void CreateControls() override;
  void OnButton(int32_t id) override;
  void OnFaceDeleted(const char* faceFile) override;
  void OnNoFaces() override;

 private:
  MienwrightDialog* editor;
};

// The question which version of a changed face file to keep.
class WhichFaceVersionDialog : public gexDialogBox {
 public:
  WhichFaceVersionDialog(MienwrightDialog* editor, int32_t button);
  ~WhichFaceVersionDialog() override;
  void CreateControls() override;
  void OnButton(int32_t id) override;

 private:
  MienwrightDialog* editor;
  int32_t button;
  MienwrightFace oldFace;
  MienwrightFace newFace;
};

// The face editor: the parts of a face by category, twelve pieces to a page, moving and centring
// a part, taking it away, four colour sets, and the face's files.
class MienwrightDialog : public gexDialogBox {
 public:
  enum ControlId : int32_t {
    BUTTON_RANDOM = 1000,
    BUTTON_REMOVE = 1001,
    BUTTON_CENTRE = 1002,
    BUTTON_NEW = 1003,
    BUTTON_HELP = 1004,
    BUTTON_LOAD = 1005,
    BUTTON_SAVE = 1006,
    BUTTON_DONE = 1007,
    BUTTON_PAGE_BACK = 1008,
    BUTTON_PAGE_NEXT = 1009,
    BUTTON_UP = 1010,
    BUTTON_DOWN = 1011,
    BUTTON_LEFT = 1012,
    BUTTON_RIGHT = 1013,
    BUTTON_COLOUR = 1014,
    CATEGORY_GROUP = 1018,
    PAGE_GROUP = 1020,
    SIDE_LEFT = 1021,
    SIDE_RIGHT = 1022,
    SIDE_BOTH = 1023,
    SIDE_GROUP = 1026,
    CATEGORY_FIRST = 1027,
    PAGE_FIRST = 1139,
    FRAME_FIRST = 1239,
  };
  static constexpr int32_t PIECES_PER_PAGE = 12;
  static constexpr int32_t PAGE_BUTTONS = 21;

  // Takes the part lists; faceFile null or empty for a new face.
  MienwrightDialog(FacePartLists* lists, const char* faceFile);
  ~MienwrightDialog() override;

  void CreateControls() override;
  void Doit() override;
  void HandleEvent(gexEvent* event) override;
  void OnButton(int32_t id) override;
  void OnCheckBox(int32_t id) override;
  void Open();

  void SetDefaultFace();
  void ShowCategory(int32_t type);
  void BuildPiecePage(int32_t first, bool keepPage);
  void SetColourSet(int32_t set);
  bool IsPairCategory() const;
  bool CanMoveCurrent() const;
  void UpdateMoveButtons();
  int32_t GetPageCount() const;
  int32_t FindCurrentPiece(int32_t type = -1) const;
  // A click on a thumbnail, or on its frame (which also keeps the frame selected).
  void SelectSlot(int32_t slot, bool byFrame = false);
  void DeselectPieceButtons();
  void Move(int32_t button);
  void Centre();
  void RemovePart();
  void StepPage(int32_t delta);
  void ChoosePageButton(int32_t index);

  // Files and versions.
  void NewFace();
  void RandomFace();
  bool LoadFace(const char* faceFile);
  void OpenLoadDialog();
  void CloseLoadDialog(const char* faceFile);
  bool MaybeSave(bool ask, int32_t button);
  bool SaveToFile(const char* faceFile);
  bool SaveVersion(bool asNew);
  void OpenVersionDialog(int32_t button);
  void CloseVersionDialog();
  bool IsChanged() const;
  // A random face as it came: Random replaces it without a question, the other buttons ask.
  bool IsUntouchedRandom() const;
  // The line above the face that says what a Random, New, Load or Done would lose.
  std::string GetSaveStateText() const;

  // State.
  MienwrightFace* GetFace() { return &face; }
  int32_t GetCategory() const { return category; }
  int32_t GetPiecePosition() const { return piecePosition; }
  int32_t GetPage() const { return page; }
  int32_t GetSide() const;
  int32_t GetFirstPageNumber() const { return firstPageNumber; }
  const PieceSlot& GetSlot(int32_t n) const { return slots[n]; }
  const std::string& GetFaceName() const { return faceName; }
  const FaceRecord& GetSavedRecord() const { return savedRecord; }
  std::string GetPageText() const;
  LoadFaceDialog* GetLoadDialog() const { return loadDialog; }
  WhichFaceVersionDialog* GetVersionDialog() const { return versionDialog; }

 private:
  void SetSide(int32_t side);
  int32_t PartFurtherInDirection(int32_t button) const;
  void SetPiece(int32_t slot, int32_t type, int32_t position);
  void ApplySlot(int32_t slot);
  void RelabelPageButtons();
  int32_t Torso() const { return face.GetPart(FACE_TORSO); }
  // Over the pieces for the clothing, so that the frame edges the cut body cleanly; under them
  // otherwise (among the layers for the hair).
  int32_t FramePriority() const;
  int32_t LeftType() const { return category == FACE_LBROW || category == FACE_RBROW ? 8 : 3; }
  int32_t RightType() const { return LeftType() + 1; }

  std::unique_ptr<FacePartLists> lists;
  std::string faceName;
  std::string shownSaveState;
  FaceRecord savedRecord = {};
  FaceRecord randomRecord = {};
  int32_t category = FACE_TORSO;
  int32_t piecePosition = -1;
  int32_t page = 0;
  int32_t firstPageNumber = 1;
  int32_t colourSet = 1;
  MienwrightFace face;
  PieceSlot slots[PIECES_PER_PAGE];
  gexView* categoryTitle = nullptr;
  gexView* sideBackdrop = nullptr;
  LoadFaceDialog* loadDialog = nullptr;
  WhichFaceVersionDialog* versionDialog = nullptr;
  bool built = false;
};

// The open editor, null when none.
extern MienwrightDialog* gFaceEditor;
// "%07d.fac" for the lowest number 0 to 999 whose file does not open; false (after telling the
// player) when all are taken.
bool FindFreeFaceName(std::string* name);
