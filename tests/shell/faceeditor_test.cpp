// The face editor over part lists of the test's own: categories, pages, sides, moves, colour sets,
// and its files: the save question, free names, the version question and a failed save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gexlib/gexbutton.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/window.h"
#include "shell/face.h"
#include "shell/facechoicedialog.h"
#include "shell/mienwrightdialog.h"
#include "shell/mienwrightresource.h"
#include "shell/util.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using roomtest::RoomTest;

// Lists of consecutive piece numbers: part type t holds numbers 100000 t + 100 i; the clothing of
// a torso is listed under that torso's number.
class TableParts : public FacePartLists {
 public:
  // Takes one count for each part type, indexed by the type's own constant, so the vector needs at
  // least FACE_NUM_PARTS entries. The clothing loop comes second because it reads the torso
  // numbers that the first loop creates.
  explicit TableParts(std::vector<int32_t> counts) {
    for (int32_t t = 0; t < FACE_NUM_PARTS; ++t) {
      // Clothing depends on the torso, so its entry in the plain lists stays empty and the map is
      // filled instead.
      if (t == FACE_CLOTHING) continue;
      for (int32_t i = 0; i < counts[size_t(t)]; ++i) lists[t].push_back(Number(t, i));
    }
    for (int32_t torso : lists[FACE_TORSO]) {
      // The second piece for torso 2000000 would be 2000000 + 50000 + 100 = 2050100.
      for (int32_t i = 0; i < counts[FACE_CLOTHING]; ++i)
        clothing[torso].push_back(torso + 50000 + 100 * i);
    }
  }
  // Type 3, position 2 gives 2300200. The base keeps the numbers away from 0, which the tests read
  // as a part that is not there, and types do not overlap while a list has at most 1000 pieces.
  static int32_t Number(int32_t type, int32_t i) { return 2000000 + 100000 * type + 100 * i; }
  // The torso matters for clothing alone. An unknown torso or a part type out of range gives null,
  // which the callers below turn into -1 or a count of 0.
  const std::vector<int32_t>* List(int32_t part, int32_t torso) const {
    if (part == FACE_CLOTHING) {
      auto found = clothing.find(torso);
      return found == clothing.end() ? nullptr : &found->second;
    }
    return part >= 0 && part < FACE_NUM_PARTS ? &lists[part] : nullptr;
  }
  // A position before the start or past the end gives -1 rather than reading outside the list.
  int32_t GetPart(int32_t part, int32_t position, int32_t torso) const override {
    const std::vector<int32_t>* list = List(part, torso);
    if (!list || position < 0 || position >= int32_t(list->size())) return -1;
    return (*list)[size_t(position)];
  }
  int32_t GetCount(int32_t part, int32_t torso) const override {
    const std::vector<int32_t>* list = List(part, torso);
    return list ? int32_t(list->size()) : 0;
  }
  // Counts instead of drawing by chance, so runs repeat: a fresh object asked about lists of three
  // gives 1, 2, 0. An empty list gives 0 and leaves the counter alone, which also avoids a
  // division by zero.
  int32_t GetRandomPosition(int32_t part, int32_t torso) const override {
    const int32_t count = GetCount(part, torso);
    return count == 0 ? 0 : (next++ % count);
  }

  std::vector<int32_t> lists[FACE_NUM_PARTS];
  // Keyed by the torso's piece number, not by its position in the torso list.
  std::map<int32_t, std::vector<int32_t>> clothing;
  // Mutable because the const GetRandomPosition advances it; starting at 1 makes the first pick
  // differ from the default piece 0 wherever a list has more than one.
  mutable int32_t next = 1;
};

// Torsos, clothing, heads, eyes (both sides), hair, nose, mouth, brows, facial hair, glasses.
const std::vector<int32_t> kCounts = {3, 2, 2, 5, 5, 13, 4, 4, 5, 5, 3, 3};

class FaceEditorTest : public RoomTest {
 protected:
  // The folder is emptied and set before the room is entered, so no face file from an earlier test
  // can take one of the names the save tests expect to be free.
  FaceEditorTest() {
    std::error_code error;
    std::filesystem::remove_all(ResolvePath("Faces"), error);
    std::filesystem::create_directory(ResolvePath("Faces"), error);
    SetFaceFolder("Faces");
    Enter(shellUnderTest.GetMainScreenRoom());
  }
  ~FaceEditorTest() override { Close(); }

  // Closes any editor still open, so tests can call it in a loop. The lists are made anew each
  // time and their counter starts over; parts then points to the lists of the editor just opened.
  // Without a face name the editor starts on a new face, otherwise on that file.
  MienwrightDialog* OpenEditor(std::vector<int32_t> counts = kCounts, const char* face = nullptr) {
    Close();
    parts = new TableParts(counts);
    editor = new MienwrightDialog(parts, face);
    editor->CreateControls();
    editor->Open();
    return editor;
  }
  // Clears the pointer after disposing, so a second call, such as the one from the destructor,
  // does nothing.
  void Close() {
    if (editor) editor->Dispose();
    editor = nullptr;
  }
  // Presses a radio button the way a user would. If there is no such button, the assertion leaves
  // this helper before the null pointer is used, but the calling test carries on.
  void Check(int32_t id, int32_t group) {
    gexRadioButton* button = editor->GetRadioButton(id, group);
    ASSERT_NE(button, nullptr);
    button->Check();
  }
  // The category buttons are numbered in the order of the part types, so the type serves as the
  // offset from the first one.
  void ShowCategory(int32_t type) {
    Check(int32_t(MienwrightDialog::CATEGORY_FIRST) + type, MienwrightDialog::CATEGORY_GROUP);
  }
  // The left eye's category stands for the pair; which eye is meant is then chosen in the side
  // group.
  void ShowEyes() { ShowCategory(FACE_LEYE); }
  bool Enabled(int32_t id) { return editor->GetButton(id)->IsEnabled(); }
  int32_t Part(int32_t type) { return editor->GetFace()->GetPart(type); }
  // Adds up the shown flags over one page, so the result lies between 0 and PIECES_PER_PAGE.
  int32_t ShownSlots() {
    int32_t shown = 0;
    for (int32_t n = 0; n < MienwrightDialog::PIECES_PER_PAGE; ++n)
      shown += editor->GetSlot(n).shown;
    return shown;
  }
  static std::string FaceName(int32_t n) {
    char name[16];
    std::snprintf(name, sizeof(name), "%07d.fac", n);
    return name;
  }
  // Looks for a logged message box by its caption, not its text. Searching backwards from position
  // 0 can match at the very start of a line alone, which makes this a prefix test. Lines from
  // earlier steps count too, so clear the log first where that matters.
  bool Asked(const char* captionId) {
    const std::string prefix = "box " + GetShellString(captionId) + ":";
    for (const std::string& line : log)
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }

  TableParts* parts = nullptr;
  MienwrightDialog* editor = nullptr;
};

TEST_F(FaceEditorTest, ANewEditorShowsTheDefaultFaceOnTheTorsoPage) {
  OpenEditor();
  const int32_t torso = TableParts::Number(FACE_TORSO, 0);
  EXPECT_EQ(Part(FACE_TORSO), torso);
  // The clothing comes from the list of the chosen torso; there is none shared between torsos.
  EXPECT_EQ(Part(FACE_CLOTHING), parts->clothing[torso][0]);
  EXPECT_EQ(Part(FACE_HEAD), TableParts::Number(FACE_HEAD, 0));
  // Hair is optional and starts out absent, while torso, clothing and head start with the first
  // piece of their lists.
  EXPECT_EQ(Part(FACE_HAIR), 0);
  // Set 1 is the default that other tests count on when they check for changes or for a fresh
  // face.
  EXPECT_EQ(editor->GetFace()->GetColourSet(), 1);
  EXPECT_EQ(editor->GetCategory(), FACE_TORSO);
  EXPECT_EQ(editor->GetPage(), 0);
  EXPECT_EQ(editor->GetPageText(), "Page 1 of 1");
  // The torso can be neither taken away nor moved.
  EXPECT_FALSE(Enabled(MienwrightDialog::BUTTON_REMOVE));
  EXPECT_FALSE(Enabled(MienwrightDialog::BUTTON_CENTRE));
  EXPECT_FALSE(Enabled(MienwrightDialog::BUTTON_UP));
  EXPECT_TRUE(editor->GetSlot(0).selected);
}

TEST_F(FaceEditorTest, ThirteenPiecesFillTwoPagesWithOnePieceOnTheSecond) {
  OpenEditor();
  ShowCategory(FACE_HAIR);
  // Thirteen pieces at twelve a page need a second page for the last one.
  EXPECT_EQ(editor->GetPageCount(), 2);
  EXPECT_EQ(ShownSlots(), 12);
  EXPECT_FALSE(Enabled(MienwrightDialog::BUTTON_PAGE_BACK));
  editor->OnButton(MienwrightDialog::BUTTON_PAGE_NEXT);
  EXPECT_EQ(editor->GetPage(), 1);
  EXPECT_EQ(ShownSlots(), 1);
  // Slots count from 0 on each page but positions run through the whole list: page 1, slot 0 is 1
  // * 12 + 0 = 12.
  EXPECT_EQ(editor->GetSlot(0).position, 12);
  EXPECT_FALSE(Enabled(MienwrightDialog::BUTTON_PAGE_NEXT));
  EXPECT_TRUE(Enabled(MienwrightDialog::BUTTON_PAGE_BACK));
  EXPECT_EQ(editor->GetPageText(), "Page 2 of 2");
  // Choosing that piece and coming back to the category opens on its page.
  editor->OnButton(0);
  // The button id is the slot on the page, so button 0 has chosen position 12 and not the first
  // piece of the list.
  EXPECT_EQ(Part(FACE_HAIR), TableParts::Number(FACE_HAIR, 12));
  ShowCategory(FACE_NOSE);
  ShowCategory(FACE_HAIR);
  EXPECT_EQ(editor->GetPage(), 1);
  EXPECT_TRUE(editor->GetSlot(0).selected);
}

TEST_F(FaceEditorTest, EyePicksAndMovesFollowTheSide) {
  struct Case {
    int32_t side;
    // Which eyes the pick is expected to set, and therefore which ones the move shifts.
    bool leftSet, rightSet;
  };
  for (const Case& c : {Case{MienwrightDialog::SIDE_BOTH, true, true},
                        Case{MienwrightDialog::SIDE_LEFT, true, false},
                        Case{MienwrightDialog::SIDE_RIGHT, false, true}}) {
    SCOPED_TRACE(c.side);
    // Each case needs a fresh editor, because the eyes set by the previous side would still be
    // there and hide a wrong pick.
    OpenEditor();
    ShowEyes();
    ASSERT_TRUE(editor->IsPairCategory());
    Check(c.side, MienwrightDialog::SIDE_GROUP);
    editor->OnButton(4);
    EXPECT_EQ(Part(FACE_LEYE), c.leftSet ? TableParts::Number(FACE_LEYE, 4) : 0);
    EXPECT_EQ(Part(FACE_REYE), c.rightSet ? TableParts::Number(FACE_REYE, 4) : 0);
    EXPECT_TRUE(Enabled(MienwrightDialog::BUTTON_LEFT));
    editor->OnButton(MienwrightDialog::BUTTON_LEFT);
    // One press shifts by one pixel, and to the left is negative. An eye that was not picked keeps
    // offset 0.
    EXPECT_EQ(editor->GetFace()->GetOffsetX(FACE_LEYE), c.leftSet ? -1 : 0);
    EXPECT_EQ(editor->GetFace()->GetOffsetX(FACE_REYE), c.rightSet ? -1 : 0);
  }
}

TEST_F(FaceEditorTest, TheRightSideMovesOnlyAPresentRightEye) {
  OpenEditor();
  ShowEyes();
  // Gives the face a left eye alone, so that the right side selected next has nothing to move.
  Check(MienwrightDialog::SIDE_LEFT, MienwrightDialog::SIDE_GROUP);
  editor->OnButton(2);
  Check(MienwrightDialog::SIDE_RIGHT, MienwrightDialog::SIDE_GROUP);
  EXPECT_FALSE(Enabled(MienwrightDialog::BUTTON_DOWN));
  // Calls the handler directly although the button is disabled: the handler has to refuse as well,
  // and must not move the left eye instead.
  editor->OnButton(MienwrightDialog::BUTTON_DOWN);
  EXPECT_EQ(editor->GetFace()->GetOffsetY(FACE_LEYE), 0);
  // The right side is still selected, so this pick adds the right eye and leaves the left one as
  // it was.
  editor->OnButton(1);
  EXPECT_TRUE(Enabled(MienwrightDialog::BUTTON_DOWN));
  editor->OnButton(MienwrightDialog::BUTTON_DOWN);
  EXPECT_EQ(editor->GetFace()->GetOffsetY(FACE_REYE), 1);
  EXPECT_EQ(editor->GetFace()->GetOffsetY(FACE_LEYE), 0);
  // Centring and taking away act on the right eye only.
  editor->OnButton(MienwrightDialog::BUTTON_CENTRE);
  EXPECT_EQ(editor->GetFace()->GetOffsetY(FACE_REYE), 0);
  editor->OnButton(MienwrightDialog::BUTTON_REMOVE);
  EXPECT_EQ(Part(FACE_REYE), 0);
  // The left eye still has the piece picked at the start, so none of the steps on the right side
  // reached it.
  EXPECT_EQ(Part(FACE_LEYE), TableParts::Number(FACE_LEYE, 2));
}

// With both sides selected a move is tested on the left eye, unless the eyes were picked by a
// frame alone: then on the eye further in the direction of the move, so neither leaves its box.
TEST_F(FaceEditorTest, AFramePickWithBothSidesTestsTheEyeFurtherInTheDirection) {
  struct Case {
    // True when the piece buttons are deselected before the move, so that the frame is all that is
    // left of the pick.
    bool frameOnly;
    int32_t button;
    // Whether the move goes through. To the left, the left eye at -127 still has a pixel of room
    // but the right eye at -128 has none, so the answer depends on which eye is tested. To the
    // right the left eye is the further one, and it has plenty of room.
    bool moves;
  };
  // The right eye already sits at the lowest x these pictureless parts allow, the left one pixel
  // to its right; both sit in the middle vertically.
  for (const Case& c : {Case{false, MienwrightDialog::BUTTON_LEFT, true},
                        Case{true, MienwrightDialog::BUTTON_LEFT, false},
                        Case{true, MienwrightDialog::BUTTON_RIGHT, true},
                        Case{true, MienwrightDialog::BUTTON_UP, true}}) {
    SCOPED_TRACE(testing::Message() << c.frameOnly << " " << c.button);
    OpenEditor();
    ShowEyes();
    Check(MienwrightDialog::SIDE_BOTH, MienwrightDialog::SIDE_GROUP);
    // The frame ids run parallel to the slots, so this picks the frame of slot 4.
    editor->OnButton(MienwrightDialog::FRAME_FIRST + 4);
    // A copy, because it serves twice: to set the offsets and, after the move, as the state to
    // compare with.
    FaceRecord record = editor->GetFace()->GetRecord();
    // The offsets are written straight into the record; reaching the limit by button would take
    // over a hundred presses.
    record.offsetX[FACE_LEYE] = INT8_MIN + 1;
    record.offsetX[FACE_REYE] = INT8_MIN;
    editor->GetFace()->SetRecord(record);
    EXPECT_TRUE(editor->GetSlot(4).frameSelected);
    if (c.frameOnly) editor->DeselectPieceButtons();
    editor->OnButton(c.button);
    const FaceRecord& after = editor->GetFace()->GetRecord();
    // Both axes are compared so that the upward case counts as a move too. The left eye alone
    // decides.
    const bool moved = after.offsetX[FACE_LEYE] != record.offsetX[FACE_LEYE] ||
                       after.offsetY[FACE_LEYE] != record.offsetY[FACE_LEYE];
    EXPECT_EQ(moved, c.moves);
  }
  // A click on the thumbnail itself leaves no frame selected.
  editor->OnButton(3);
  // Choosing slot 3 by its thumbnail drops the frame on slot 4 and puts none on slot 3.
  EXPECT_FALSE(editor->GetSlot(4).frameSelected);
  EXPECT_FALSE(editor->GetSlot(3).frameSelected);
}

TEST_F(FaceEditorTest, ATorsoChangeResetsTheClothingAndTakingClothingAwayGivesTheFirst) {
  OpenEditor();
  // The torso page is the one a new editor opens on, so button 2 picks the third torso.
  editor->OnButton(2);
  const int32_t torso = TableParts::Number(FACE_TORSO, 2);
  EXPECT_EQ(Part(FACE_TORSO), torso);
  // The new torso has its own clothing list, and the piece from the old torso's list would not be
  // in it.
  EXPECT_EQ(Part(FACE_CLOTHING), parts->clothing[torso][0]);
  ShowCategory(FACE_CLOTHING);
  editor->OnButton(1);
  EXPECT_EQ(Part(FACE_CLOTHING), parts->clothing[torso][1]);
  EXPECT_FALSE(Enabled(MienwrightDialog::BUTTON_UP));
  // A face keeps some clothing: taking it away gives the first piece of the current torso's list,
  // not 0 as for an eye.
  editor->OnButton(MienwrightDialog::BUTTON_REMOVE);
  EXPECT_EQ(Part(FACE_CLOTHING), parts->clothing[torso][0]);
  EXPECT_EQ(editor->GetPiecePosition(), 0);
}

TEST_F(FaceEditorTest, AColourSetReachesTheFaceAndCountsAsAChange) {
  OpenEditor();
  // The order ends on the default set 1. The three sets before it count as a change and going back
  // does not, so a change is judged against the starting face and not by whether a button was
  // pressed.
  for (int32_t set : {0, 2, 3, 1}) {
    SCOPED_TRACE(set);
    editor->OnButton(MienwrightDialog::BUTTON_COLOUR + set);
    EXPECT_EQ(editor->GetFace()->GetColourSet(), set);
    EXPECT_EQ(editor->IsChanged(), set != 1);
  }
}

TEST_F(FaceEditorTest, ManyPagesRenumberThePageButtonsAroundTheCurrentPage) {
  std::vector<int32_t> counts = kCounts;
  // 360 pieces at twelve a page make 30 pages, more than the 21 page buttons looked at here can
  // show at once.
  counts[FACE_HAIR] = 360;
  OpenEditor(counts);
  ShowCategory(FACE_HAIR);
  EXPECT_EQ(editor->GetPageCount(), 30);
  EXPECT_EQ(editor->GetFirstPageNumber(), 1);
  // Pages count from 0 while the labels count from 1: button 9 is labelled 10 and opens page 9.
  Check(MienwrightDialog::PAGE_FIRST + 9, MienwrightDialog::PAGE_GROUP);
  EXPECT_EQ(editor->GetPage(), 9);
  editor->OnButton(MienwrightDialog::BUTTON_PAGE_NEXT);
  EXPECT_EQ(editor->GetPage(), 10);
  // Page 10 carries the number 11. The labels now start at 7, so the 21 buttons run from 7 to 27.
  EXPECT_EQ(editor->GetFirstPageNumber(), 7);
  gexRadioButton* first =
      editor->GetRadioButton(MienwrightDialog::PAGE_FIRST, MienwrightDialog::PAGE_GROUP);
  gexRadioButton* last =
      editor->GetRadioButton(MienwrightDialog::PAGE_FIRST + 20, MienwrightDialog::PAGE_GROUP);
  EXPECT_STREQ(first->GetLabelText(), "7");
  EXPECT_STREQ(last->GetLabelText(), "27");
  // After the renumbering a different button stands for the current page, so the selection has to
  // move with the labels. It is read through the group and checked by label.
  gexRadioButtonGroup* group = editor->GetRadioButtonGroup(MienwrightDialog::PAGE_GROUP);
  EXPECT_STREQ(
      editor->GetRadioButton(group->GetSelectedId(), MienwrightDialog::PAGE_GROUP)->GetLabelText(),
      "11");
}

// Where the face stands before a button asks whether to save it.
enum class Start { New, RandomUntouched, RandomChanged, LoadedUnchanged, LoadedChanged };

TEST_F(FaceEditorTest, TheSaveQuestionDependsOnTheFaceAndTheButton) {
  // "go": the action goes on at once; "ask+file": the question, then a new face file;
  // "ask+version": the question, then the version dialog; "file": a new face file without a
  // question.
  struct Case {
    Start start;
    int32_t button;
    // Compared with a string put together below from what was seen: "ask+" if the question came
    // up, then "version", "file" or "go".
    const char* outcome;
  };
  using D = MienwrightDialog;
  // The save button goes without the question in all five states. An untouched random face may be
  // replaced by another random one, but the other leaving buttons ask. A loaded face matters once
  // it is changed, and then leads to the version dialog instead of a new file.
  const Case cases[] = {
      {Start::New, D::BUTTON_RANDOM, "go"},
      {Start::New, D::BUTTON_NEW, "go"},
      {Start::New, D::BUTTON_LOAD, "go"},
      {Start::New, D::BUTTON_SAVE, "file"},
      {Start::New, D::BUTTON_DONE, "go"},
      {Start::RandomUntouched, D::BUTTON_RANDOM, "go"},
      {Start::RandomUntouched, D::BUTTON_NEW, "ask+file"},
      {Start::RandomUntouched, D::BUTTON_LOAD, "ask+file"},
      {Start::RandomUntouched, D::BUTTON_SAVE, "file"},
      {Start::RandomUntouched, D::BUTTON_DONE, "ask+file"},
      {Start::RandomChanged, D::BUTTON_RANDOM, "ask+file"},
      {Start::RandomChanged, D::BUTTON_NEW, "ask+file"},
      {Start::RandomChanged, D::BUTTON_LOAD, "ask+file"},
      {Start::RandomChanged, D::BUTTON_SAVE, "file"},
      {Start::RandomChanged, D::BUTTON_DONE, "ask+file"},
      {Start::LoadedUnchanged, D::BUTTON_RANDOM, "go"},
      {Start::LoadedUnchanged, D::BUTTON_NEW, "go"},
      {Start::LoadedUnchanged, D::BUTTON_LOAD, "go"},
      {Start::LoadedUnchanged, D::BUTTON_SAVE, "go"},
      {Start::LoadedUnchanged, D::BUTTON_DONE, "go"},
      {Start::LoadedChanged, D::BUTTON_RANDOM, "ask+version"},
      {Start::LoadedChanged, D::BUTTON_NEW, "ask+version"},
      {Start::LoadedChanged, D::BUTTON_LOAD, "ask+version"},
      {Start::LoadedChanged, D::BUTTON_SAVE, "version"},
      {Start::LoadedChanged, D::BUTTON_DONE, "ask+version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.start)) + " " + std::to_string(c.button));
    std::error_code error;
    // Empties the folder for each case, because a file named 0 is taken below as proof that this
    // case saved one.
    std::filesystem::remove_all(ResolvePath("Faces"), error);
    std::filesystem::create_directory(ResolvePath("Faces"), error);
    const bool loaded = c.start == Start::LoadedUnchanged || c.start == Start::LoadedChanged;
    if (loaded) {
      // Stored under number 5, so name 0 stays free and a wrongly made new file would be noticed.
      FaceRecord record = {};
      record.partNumbers[FACE_TORSO] = TableParts::Number(FACE_TORSO, 1);
      ASSERT_TRUE(WriteFaceRecordFile(FaceName(5).c_str(), record));
    }
    OpenEditor(kCounts, loaded ? FaceName(5).c_str() : nullptr);
    // Calls RandomFace directly; the button would first go through the save question that is being
    // tested.
    if (c.start == Start::RandomUntouched || c.start == Start::RandomChanged) editor->RandomFace();
    // Moves to the next of the four colour sets, which differs from the present one whatever that
    // is: 1 gives 2 and 3 wraps to 0.
    if (c.start == Start::RandomChanged || c.start == Start::LoadedChanged)
      editor->OnButton(D::BUTTON_COLOUR + (editor->GetFace()->GetColourSet() + 1) % 4);
    log.clear();
    boxes.answers = {kIdYes};
    // The first argument says whether to ask, which is false for the save button. The second is
    // the button whose action is to follow, or -1 when nothing follows.
    const bool goOn =
        editor->MaybeSave(c.button != D::BUTTON_SAVE, c.button == D::BUTTON_SAVE ? -1 : c.button);
    std::string outcome = Asked("SID_SHELL_SAVEFACE_TITLE") ? "ask+" : "";
    // An open version dialog still waits for a choice, so MaybeSave has to hold the action back.
    // That is why goOn is false here and true in the other two outcomes.
    if (editor->GetVersionDialog()) {
      outcome += "version";
      EXPECT_FALSE(goOn);
    } else if (FaceExists(FaceName(0).c_str())) {
      outcome += "file";
      EXPECT_TRUE(goOn);
      // Once saved, the new face goes by the name of its file.
      EXPECT_EQ(editor->GetFaceName(), FaceName(0));
    } else {
      outcome += "go";
      EXPECT_TRUE(goOn);
    }
    EXPECT_EQ(outcome, c.outcome);
    editor->CloseVersionDialog();
  }
}

// Random asks only when something would be lost: another random face replaces an untouched one
// without a question, a changed one is asked about. The line above the face shows which it is
// before any button is pressed, and the question says what would be lost.
TEST_F(FaceEditorTest, TheEditorShowsAndSaysWhyItAsksBeforeAFaceIsLost) {
  // Four different texts, so the checks can tell which state and which question came up.
  app.strings.Add({{"SID_SHELL_FACE_STATE_CHANGED", "Changed"},
                   {"SID_SHELL_FACE_STATE_RANDOM", "Random"},
                   {"SID_SHELL_SAVEFACE_QUESTION", "Save the changes?"},
                   {"SID_SHELL_SAVEFACE_RANDOM_QUESTION", "Save the random face?"}});
  using D = MienwrightDialog;
  OpenEditor();
  // Doit runs before the line is read, so the text belongs to the present state of the face.
  auto shown = [&] {
    editor->Doit();
    return std::string(editor->GetText(-3)->GetText());
  };
  // Presses a button and returns the text of the save question, or "none" if it did not come up.
  // Cancel is the prepared answer, so a question leaves face and editor in place for the next
  // step. The text is what follows the first ": " of the logged line, so the caption itself must
  // not contain one.
  auto question = [&](int32_t button) {
    log.clear();
    boxes.answers = {kIdCancel};
    editor->OnButton(button);
    for (const std::string& line : log)
      if (line.rfind("box " + GetShellString("SID_SHELL_SAVEFACE_TITLE") + ": ", 0) == 0)
        return line.substr(line.find(": ") + 2);
    return std::string("none");
  };
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(question(D::BUTTON_RANDOM), "none");
  EXPECT_EQ(shown(), "Random");
  // The face is random by now but untouched, so a second random face replaces it without a
  // question.
  EXPECT_EQ(question(D::BUTTON_RANDOM), "none");
  EXPECT_EQ(question(D::BUTTON_DONE), "Save the random face?");
  editor->OnButton(D::BUTTON_COLOUR + (editor->GetFace()->GetColourSet() + 1) % 4);
  EXPECT_EQ(shown(), "Changed");
  EXPECT_EQ(question(D::BUTTON_RANDOM), "Save the changes?");
  EXPECT_EQ(shown(), "Changed") << "Cancel keeps the face";
}

TEST_F(FaceEditorTest, AddingAVersionFillsTheFirstGapAndUpdateOverwritesThenGoesOn) {
  FaceRecord record = {};
  record.partNumbers[FACE_TORSO] = TableParts::Number(FACE_TORSO, 1);
  // Names 0 and 2 are taken, which leaves 1 as the first gap.
  ASSERT_TRUE(WriteFaceRecordFile(FaceName(0).c_str(), record));
  ASSERT_TRUE(WriteFaceRecordFile(FaceName(2).c_str(), record));
  std::string free;
  ASSERT_TRUE(FindFreeFaceName(&free));
  EXPECT_EQ(free, FaceName(1));

  OpenEditor(kCounts, FaceName(2).c_str());
  editor->OnButton(MienwrightDialog::BUTTON_COLOUR + 3);
  editor->OnButton(MienwrightDialog::BUTTON_SAVE);
  ASSERT_NE(editor->GetVersionDialog(), nullptr);
  // Button 0 of the version dialog adds a version: the face goes to the free name 1, and the
  // editor works on that file from then on.
  editor->GetVersionDialog()->OnButton(0);
  EXPECT_EQ(editor->GetFaceName(), FaceName(1));
  FaceRecord stored = {};
  ASSERT_TRUE(ReadFaceRecordFile(FaceName(2).c_str(), &stored));
  // The file that was loaded keeps its colour set 0; the chosen set 3 is found in the new version
  // alone.
  EXPECT_EQ(stored.colourSet, record.colourSet);
  ASSERT_TRUE(ReadFaceRecordFile(FaceName(1).c_str(), &stored));
  EXPECT_EQ(stored.colourSet, 3);

  // Update over the loaded file, then the new-face button's action goes on.
  editor->OnButton(MienwrightDialog::BUTTON_COLOUR + 2);
  boxes.answers = {kIdYes};
  // New asks first, and the prepared yes leads to the version dialog, which holds the action back
  // until a choice is made there.
  editor->OnButton(MienwrightDialog::BUTTON_NEW);
  ASSERT_NE(editor->GetVersionDialog(), nullptr);
  // Button 1 updates the file the editor now works on, number 1. New then goes on by itself, which
  // shows in the empty name and the default colour set 1.
  editor->GetVersionDialog()->OnButton(1);
  ASSERT_TRUE(ReadFaceRecordFile(FaceName(1).c_str(), &stored));
  EXPECT_EQ(stored.colourSet, 2);
  EXPECT_EQ(editor->GetFaceName(), "");
  EXPECT_EQ(editor->GetFace()->GetColourSet(), 1);
}

TEST_F(FaceEditorTest, SavingANewFaceGivesItToTheSignedInPlayer) {
  // Saving gives the face to whoever is signed in, so a player has to be seated before the editor
  // opens.
  shellUnderTest.SeatHuman(0, "Ann");
  OpenEditor();
  editor->OnButton(MienwrightDialog::BUTTON_SAVE);
  EXPECT_TRUE(FaceExists(FaceName(0).c_str()));
  EXPECT_TRUE(Asked("SID_SHELL_MIENWRIGHT"));
  EXPECT_STREQ(shellUnderTest.GetSignedInPlayer()->GetGameSettings()->faceFile,
               FaceName(0).c_str());
  // The file name alone is not enough: the seat type has to say that the face comes from a file.
  EXPECT_EQ(shellUnderTest.GetSignedInPlayer()->GetGameSettings()->seatType, SEAT_HUMAN_FACE_FILE);
}

// A face file that is there but cannot be read (the file layer's fault stands in for a mode of
// 000, which root still reads) is someone's face: a new face takes the next free name, and so
// does one whose name holds something that is no file.
TEST_F(FaceEditorTest, ANewFaceNeverOverwritesAFaceFileThatCannotBeRead) {
  // As long as a real face record, so the length is no reason for a failed read.
  const std::string shut(FACE_RECORD_BYTES, '\7');
  std::string shutPath = testsupport::WriteProgramFile("Faces/" + FaceName(0), shut);
  std::filesystem::create_directories(ResolvePath(("Faces\\" + FaceName(1)).c_str()));
  // The fault applies to reading this one path. Writing to it would succeed, so a name search that
  // took an unreadable file for a free name would overwrite it, and the last check would see that.
  SetStoredFileFault([&](const std::string& path, StoredAccess access) {
    return access == StoredAccess::kRead && path == shutPath ? EACCES : 0;
  });
  OpenEditor();
  editor->OnButton(MienwrightDialog::BUTTON_SAVE);
  // The fault function refers to local variables of this test, so it has to be removed before they
  // go out of scope.
  SetStoredFileFault(nullptr);
  // Name 0 is held by the unreadable file and name 1 by a folder, so 2 is the first free one.
  EXPECT_EQ(editor->GetFaceName(), FaceName(2));
  EXPECT_TRUE(FaceExists(FaceName(2).c_str()));
  EXPECT_EQ(testsupport::ReadFile(shutPath), shut);
}

// The face page of a human player's settings, as far as the editor sees it.
class HumanSettingsStandIn : public FaceChoiceDialog {
 public:
  int32_t GetFaceBoxLeft() override { return 251; }
  int32_t GetFaceBoxTop() override { return 54; }
};

TEST_F(FaceEditorTest, SavingWithTheHumanSettingsOpenListsTheFaceThereInstead) {
  shellUnderTest.SeatHuman(0, "Ann");
  auto* settings = new HumanSettingsStandIn();
  settings->CreateControls();
  // This pointer is how the editor finds the settings dialog, so it has to be set before saving.
  dialogs.humanSettings = settings;
  OpenEditor();
  editor->OnButton(MienwrightDialog::BUTTON_SAVE);
  EXPECT_TRUE(FaceExists(FaceName(0).c_str()));
  EXPECT_TRUE(settings->IsMadeFaceMode());
  EXPECT_STREQ(settings->GetFaceBox()->GetSelectedName(), FaceName(0).c_str());
  // The player's own settings stay as they were; the new face is selected in the open dialog
  // instead.
  EXPECT_STREQ(shellUnderTest.GetSignedInPlayer()->GetGameSettings()->faceFile, "");
  // Cleared before the dialog is disposed of, so nothing can reach it through the pointer
  // afterwards.
  dialogs.humanSettings = nullptr;
  settings->Dispose();
}

TEST_F(FaceEditorTest, AFailedSaveSaysSoAndKeepsTheEditorAsItWas) {
  testsupport::WriteProgramFile("Blocked", "a file where the face folder should be");
  // The face folder is now a plain file, so no face file can be created inside it.
  SetFaceFolder("Blocked");
  OpenEditor();
  editor->OnButton(MienwrightDialog::BUTTON_COLOUR + 2);
  const FaceRecord before = editor->GetFace()->GetRecord();
  boxes.answers = {kIdYes};
  // Done asks, gets a yes and tries to save. The failure brings up a second box and stops the
  // action, so the editor stays open.
  editor->OnButton(MienwrightDialog::BUTTON_DONE);
  EXPECT_TRUE(Asked("SID_SHELL_SAVEFACE_TITLE"));
  EXPECT_TRUE(Asked("SID_SHELL_MIENWRIGHT"));
  // The name stays empty and the change stays marked, so the face still counts as unsaved and can
  // be saved again.
  EXPECT_EQ(editor->GetFaceName(), "");
  EXPECT_TRUE(editor->IsChanged());
  EXPECT_EQ(editor->GetFace()->GetRecord().colourSet, before.colourSet);
  EXPECT_FALSE(editor->IsHidden());
}

}  // namespace

namespace {

// The editor drawn from the data build's archives with the shipped part lists; with
// VARARU_SHOT_DIR set, the frame is written there as faceeditor.ppm to look at.
class FaceEditorLookTest : public FaceEditorTest {
 protected:
  // Runs after the fixture's constructor and before the test body, so the archives are in place
  // when the part lists and the editor are made.
  void SetUp() override { UseProductArchives(); }
  // The editor is closed while the archives it draws from are still there. The base destructor
  // then finds no editor and does nothing.
  void TearDown() override {
    Close();
    DropProductArchives();
  }
};

TEST_F(FaceEditorLookTest, TheShippedPartsFillTheFirstPageAndTheFaceIsDrawn) {
  // OpenEditor would put the table lists in, so the editor is built by hand here. It is still kept
  // in the fixture's pointer for TearDown to close.
  auto* lists = new ResourcePartLists(new MWResourceManager());
  // Stops here if the shipped lists came up empty, since the later checks would mean little
  // without parts.
  ASSERT_GT(lists->GetCount(FACE_TORSO, 0), 0);
  editor = new MienwrightDialog(lists, nullptr);
  editor->CreateControls();
  editor->Open();
  ShowCategory(FACE_HAIR);
  // A list shorter than a page shows all its pieces, a longer one fills the twelve slots.
  EXPECT_EQ(ShownSlots(), std::min(12, lists->GetCount(FACE_HAIR, 0)));
  EXPECT_TRUE(editor->GetFace()->AnyShown());
  VWindow* canvas = editor->GetCanvas();
  ASSERT_NE(canvas, nullptr);
  // Marks the whole canvas as dirty, so the flush draws a complete frame and not just the areas
  // changed last.
  canvas->InvalidateAll();
  canvas->FlushDirtyRects();
  FrameBuffer* frame = canvas->GetFrameBuffer();
  WriteShotIfAsked(frame, "faceeditor");
}

}  // namespace
