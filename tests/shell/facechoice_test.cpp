// The face choice dialog over a face folder of the test's own: kinds, deleting, pruning.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "gexlib/gexbutton.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "shell/face.h"
#include "shell/facechoicedialog.h"
#include "tests/shell/room_fixture.h"

// Runs the face choice dialog against a folder that is emptied for each test and checks which face
// ends up selected. A test writes numbered face files, opens the dialog over them, drives it
// through SelectFace, its buttons or RefreshMadeFaces, and then reads the face box back. When no
// made face is left, the dialog is expected to fall back to the stock faces, whose two tables are
// counted by the functions declared here. The fixture holds the open dialog in one shared pointer,
// so a test that opens several in a row has to dispose of each and clear the pointer before the
// next.
int32_t GetNumStockFacesA();
int32_t GetNumStockFacesB();

namespace {

using roomtest::RoomTest;

// The sign-in's layout, without its list.
class PlacedFaceDialog : public FaceChoiceDialog {
 public:
  int32_t GetEditorButtonLeft() override { return 315; }
  int32_t GetEditorButtonTop() override { return 267; }
  int32_t GetDeleteButtonLeft() override { return 418; }
  int32_t GetDeleteButtonTop() override { return 90; }
  int32_t GetKindButtonsLeft() override { return 412; }
  int32_t GetKindButtonsTop() override { return 145; }
  int32_t GetKindButtonsSpacing() override { return 20; }
  // The thumb test adds its offsets to this corner, so its expected positions change with these
  // two values.
  int32_t GetFaceBoxLeft() override { return 251; }
  int32_t GetFaceBoxTop() override { return 54; }
  // Leaves every face free to be deleted, so the deletion cases depend on the list alone.
  bool IsFaceInUse(const char*) override { return false; }
  // Counts the calls instead of acting on them, so a test can tell one report from none or
  // several.
  void OnNoFaces() override { ++noFaces; }
  int32_t noFaces = 0;
};

class FaceChoiceTest : public RoomTest {
 protected:
  FaceChoiceTest() {
    std::error_code error;
    std::filesystem::remove_all(ResolvePath("Faces"), error);
    std::filesystem::create_directory(ResolvePath("Faces"), error);
    SetFaceFolder("Faces");
    // The switch is static and would otherwise stay on for the tests that follow the one setting
    // it.
    FaceChoiceDialog::extraStockFaces = false;
    Enter(shellUnderTest.GetMainScreenRoom());
  }
  ~FaceChoiceTest() override {
    if (dialog) dialog->Dispose();
  }
  // Pads to seven digits: 3 gives "0000003.fac".
  static std::string FaceName(int32_t i) {
    char name[16];
    std::snprintf(name, sizeof(name), "%07d.fac", i);
    return name;
  }
  // Numbers run from 0 without gaps, and a count of 0 writes nothing. A failed write ends this
  // helper but not the calling test.
  void MakeFaces(int32_t count) {
    for (int32_t i = 0; i < count; ++i) ASSERT_TRUE(WriteFaceRecordFile(FaceName(i).c_str(), {}));
  }
  // Does not dispose of an earlier dialog; the caller does that first.
  PlacedFaceDialog* OpenDialog() {
    dialog = new PlacedFaceDialog();
    dialog->CreateControls();
    dialog->Open();
    return dialog;
  }
  PlacedFaceDialog* dialog = nullptr;
};

TEST_F(FaceChoiceTest, DeletingAMadeFaceSelectsTheOneInFrontOrFallsBackToStockFaces) {
  struct Case {
    int32_t faces;
    int32_t deleted;
    bool premadeAfter;
    int32_t selectedAfter;  // a face number, or the stock index
  };
  // With five faces, deleting 3 selects 2; deleting 0 has nothing in front, so 1 is selected;
  // deleting the only face leaves stock index 0.
  for (const Case& c : {Case{5, 3, false, 2}, Case{5, 0, false, 1}, Case{1, 0, true, 0}}) {
    SCOPED_TRACE(c.deleted);
    std::error_code error;
    // Faces left over from the previous case would shift the list positions.
    for (const auto& entry : std::filesystem::directory_iterator(ResolvePath("Faces"), error))
      std::filesystem::remove(entry.path(), error);
    MakeFaces(c.faces);
    OpenDialog();
    dialog->SelectFace(FACE_KIND_MADE, 0, FaceName(c.deleted).c_str(), true);
    // Numbers without gaps make the list index equal to the face number.
    ASSERT_EQ(dialog->GetFaceBox()->GetSelectedIndex(), c.deleted);
    EXPECT_TRUE(dialog->GetButton(FaceChoiceDialog::BUTTON_DELETE_FACE)->IsEnabled());
    boxes.answers = {kIdYes};
    dialog->OnButton(FaceChoiceDialog::BUTTON_DELETE_FACE);
    EXPECT_FALSE(FaceExists(FaceName(c.deleted).c_str()));
    EXPECT_EQ(dialog->IsPremadeMode(), c.premadeAfter);
    if (c.premadeAfter) {
      EXPECT_EQ(dialog->GetFaceBox()->GetSelectedIndex(), c.selectedAfter);
      EXPECT_FALSE(dialog->GetButton(FaceChoiceDialog::BUTTON_DELETE_FACE)->IsEnabled());
    } else {
      EXPECT_STREQ(dialog->GetFaceBox()->GetSelectedName(), FaceName(c.selectedAfter).c_str());
    }
    dialog->Dispose();
    // The fixture's destructor would otherwise dispose of the same dialog again.
    dialog = nullptr;
  }
}

TEST_F(FaceChoiceTest, AnUnlistedNameSelectsTheFirstMadeFace) {
  MakeFaces(3);
  OpenDialog();
  dialog->SelectFace(FACE_KIND_MADE, 0, "9999999.fac", true);
  EXPECT_FALSE(dialog->IsPremadeMode());
  EXPECT_TRUE(dialog->IsMadeFaceMode());
  EXPECT_STREQ(dialog->GetFaceBox()->GetSelectedName(), FaceName(0).c_str());
}

// The faces scroll sideways: the thumb runs along the strip under the stage.
TEST_F(FaceChoiceTest, TheFaceBoxThumbRunsAlongItsBottomStrip) {
  MakeFaces(3);
  OpenDialog();
  dialog->SelectFace(FACE_KIND_MADE, 0, FaceName(0).c_str(), true);
  gexScrollThumb* thumb = dialog->GetFaceBox()->GetThumb();
  EXPECT_TRUE(dialog->GetFaceBox()->IsHorizontal());
  // From the first of three faces to the last the thumb travels 100 pixels, from x 269 to 369, and
  // stays at y 166.
  EXPECT_EQ(thumb->GetX(), 251 + 18);
  EXPECT_EQ(thumb->GetY(), 54 + 112);
  dialog->SelectFace(FACE_KIND_MADE, 0, FaceName(2).c_str(), true);
  EXPECT_EQ(thumb->GetX(), 251 + 118);
  EXPECT_EQ(thumb->GetY(), 54 + 112);
}

// The face box's preview is given its faces as records: opening the dialog, with made faces or
// none, reads no face file (and so logs no unreadable one).
TEST_F(FaceChoiceTest, OpeningTheDialogReadsNoFaceFile) {
  for (int32_t faces : {0, 2}) {
    SCOPED_TRACE(faces);
    MakeFaces(faces);
    // Capturing starts before the dialog is made, so messages from opening it are included.
    testing::internal::CaptureStderr();
    OpenDialog();
    dialog->SelectFace(faces ? FACE_KIND_MADE : FACE_KIND_PREMADE, 0,
                       faces ? FaceName(1).c_str() : "", true);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(output.find("cannot be read"), std::string::npos) << output;
    EXPECT_EQ(dialog->GetFaceBox()->GetPreviewKind(), faces ? FACE_KIND_MADE : FACE_KIND_PREMADE);
    dialog->Dispose();
    dialog = nullptr;
  }
}

TEST_F(FaceChoiceTest, TheSecondStockTableJoinsOnlyWithItsSwitch) {
  OpenDialog();
  EXPECT_EQ(dialog->GetFaceBox()->GetNumItems(), GetNumStockFacesA());
  FaceChoiceDialog::extraStockFaces = true;
  // The count follows the switch on a dialog that is already open.
  EXPECT_EQ(dialog->GetFaceBox()->GetNumItems(), GetNumStockFacesA() + GetNumStockFacesB());
}

TEST_F(FaceChoiceTest, ChoosingMadeFacesWithNoneOpensTheEditorForANewFace) {
  OpenDialog();
  EXPECT_EQ(dialog->noFaces, 0);
  // Selecting by code falls back to the stock faces and reports it once; the radio button below
  // opens the editor instead.
  dialog->SelectFace(FACE_KIND_MADE, 0, "", true);
  EXPECT_TRUE(dialog->IsPremadeMode());
  EXPECT_EQ(dialog->noFaces, 1);
  log.clear();
  dialog->GetRadioButton(FaceChoiceDialog::RADIO_MADE, FaceChoiceDialog::KIND_GROUP)->Check();
  EXPECT_EQ(log, (roomtest::Log{"face editor (new)"}));
  EXPECT_TRUE(dialog->IsHidden());
}

TEST_F(FaceChoiceTest, FaceFilesRemovedBehindTheDialogArePruned) {
  MakeFaces(3);
  OpenDialog();
  dialog->SelectFace(FACE_KIND_MADE, 0, FaceName(2).c_str(), true);
  std::error_code error;
  // The selected face 2 and its neighbour 1 both go, so the selection has to move past the missing
  // neighbour to face 0.
  std::filesystem::remove(ResolvePath("Faces/" + FaceName(1)), error);
  std::filesystem::remove(ResolvePath("Faces/" + FaceName(2)), error);
  dialog->RefreshMadeFaces();
  EXPECT_EQ(dialog->GetFaceBox()->GetFaces()->GetCount(), 1);
  EXPECT_STREQ(dialog->GetFaceBox()->GetSelectedName(), FaceName(0).c_str());
  std::filesystem::remove(ResolvePath("Faces/" + FaceName(0)), error);
  dialog->RefreshMadeFaces();
  EXPECT_TRUE(dialog->IsPremadeMode());
}

}  // namespace
