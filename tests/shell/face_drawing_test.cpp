/*
 * Checks how a face record becomes a stack of layered views, each showing one cel of a picture.
 * The fixture registers small pictures of known size and cel count, then builds a face on the main
 * plane; a test gives it a record, calls Refresh and reads the views by index. Part numbers choose
 * the pictures, the colour set chooses the cel of the skin layers, and expressions shift cels and
 * the head picture on top of that. Other cases cover the limits on offsets, the glasses'
 * animation, resetting, and mouse events passed to the face's owner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shell/face.h"
#include "tests/engine/engine_fixture.h"

namespace {

using enginetest::BuildPicture;
using enginetest::Image;
using enginetest::SolidImage;

// Fake pieces with known sizes; numbers as a part list would give them.
constexpr int32_t kTorso = 1100000;       // 5 cels, 80 x 20
constexpr int32_t kClothing = 1100100;    // 1 cel
constexpr int32_t kHead = 1100200;        // four pictures of 5 cels, one per jaw step
constexpr int32_t kEye = 1100300;         // three pictures of 5 cels, 10 x 6
constexpr int32_t kNose = 1100400;        // three pictures of one cel, 8 x 20
constexpr int32_t kMouth = 1100500;       // 15 cels, but its second picture only one
constexpr int32_t kBrow = 1100600;        // three pictures of 3 cels
constexpr int32_t kGlint = 1100700;       // glasses of 4 cels
constexpr int32_t kPlain = 1100800;       // glasses of one cel
constexpr int32_t kOffsetNose = 1100900;  // pictures with cel offsets 10 and 30, widths 10 and 20

// The image content plays no part in these tests; they rely on the number of cels and on their
// size.
std::vector<Image> Cels(int32_t count, int32_t width, int32_t height) {
  return std::vector<Image>(size_t(count), SolidImage(width, height, 120, 90, 60));
}

class FaceDrawing : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddPicture(kTorso, BuildPicture({Cels(5, 80, 20)}));
    AddPicture(kClothing, BuildPicture({Cels(1, 80, 18)}));
    // The four head pictures have consecutive numbers, so a jaw step is simply added to the head's
    // part number.
    for (int32_t step = 0; step < 4; step++)
      AddPicture(kHead + step, BuildPicture({Cels(5, 40, 50)}));
    // Eyes, noses and brows are each drawn from three consecutive pictures, the part number being
    // the first of them.
    for (int32_t i = 0; i < 3; i++) {
      AddPicture(kEye + i, BuildPicture({Cels(5, 10, 6)}));
      AddPicture(kNose + i, BuildPicture({Cels(1, 8, 20)}));
      AddPicture(kBrow + i, BuildPicture({Cels(3, 10, 3)}));
    }
    AddPicture(kMouth, BuildPicture({Cels(15, 16, 8)}));
    AddPicture(kMouth + 1, BuildPicture({Cels(1, 16, 8)}));
    AddPicture(kMouth + 2, BuildPicture({Cels(15, 16, 8)}));
    AddPicture(kGlint, BuildPicture({Cels(4, 30, 10)}));
    AddPicture(kPlain, BuildPicture({Cels(1, 30, 10)}));
    AddPicture(kOffsetNose, BuildPicture({Cels(1, 10, 5)}, 10, 2));
    // The middle picture has both the largest offsets and the largest width, so the limits
    // computed from the three cannot come from the first picture alone.
    AddPicture(kOffsetNose + 1, BuildPicture({Cels(1, 20, 5)}, 30, 6));
    AddPicture(kOffsetNose + 2, BuildPicture({Cels(1, 10, 5)}, 20, 4));
    face = std::make_unique<MienwrightFace>();
    face->CreateViews(main, nullptr);
    // Expected origins in the tests build on this position: an x offset of 90 gives 290.
    face->SetPosition(200, 100);
  }
  // The face owns its views, so it goes before the plane is cleared.
  void TearDown() override {
    face.reset();
    EngineTest::TearDown();
  }

  // Parts that are not listed keep number 0, which means an empty slot, and offsets start at 0.
  // Colour set 2 differs from the resting cel 0 and from the back layers' cel 4, so a mix-up would
  // show.
  FaceRecord Record(std::initializer_list<std::pair<int32_t, int32_t>> parts) {
    FaceRecord record = {};
    record.colourSet = 2;
    for (auto [part, number] : parts) record.partNumbers[part] = number;
    return record;
  }
  FacialFeature* View(int32_t index) { return face->GetViewAt(index); }

  std::unique_ptr<MienwrightFace> face;
};

// Torso and head each fill two views, skin and back, and the clothing fills one: 0 and 1 for the
// torso, 2 for the clothing, 3 and 4 for the head. Views of empty slots stay hidden.
TEST_F(FaceDrawing, TorsoClothingAndHeadShowTheirFiveViewsOnly) {
  face->SetRecord(Record({{FACE_TORSO, kTorso}, {FACE_CLOTHING, kClothing}, {FACE_HEAD, kHead}}));
  face->Refresh();
  for (int32_t i = 0; i < MienwrightFace::NUM_VIEWS; i++) {
    EXPECT_EQ(View(i)->IsVisible(), i < 5) << "view " << i;
  }
  // The skin layers take the colour set; the back layers cel 4.
  EXPECT_EQ(View(0)->GetView(), kTorso);
  EXPECT_EQ(View(0)->GetCel(), 2);
  EXPECT_EQ(View(1)->GetView(), kTorso);
  EXPECT_EQ(View(1)->GetCel(), 4);
  EXPECT_EQ(View(3)->GetCel(), 2);
  EXPECT_EQ(View(4)->GetCel(), 4);
  EXPECT_EQ(View(0)->GetOriginX(), 200);
  EXPECT_EQ(View(0)->GetOriginY(), 100);
  // Back layers lie behind the skin, the skin behind the clothing, the clothing behind the face->
  EXPECT_LT(View(1)->GetPriority(), View(0)->GetPriority());
  EXPECT_LT(View(0)->GetPriority(), View(2)->GetPriority());
  EXPECT_LT(View(2)->GetPriority(), View(3)->GetPriority());
  EXPECT_FALSE(face->AllHidden());
  // Moving the face to another plane takes every layer along, once.
  gexPlane other(false, main, 300, 200);
  // Calling CreateViews again moves the existing layers. The count below would be 2 if a view were
  // entered twice in the new plane's cast.
  face->CreateViews(&other, nullptr);
  EXPECT_EQ(View(0)->GetPlane(), &other);
  int32_t onOther = 0;
  for (int32_t i = 0; i < other.GetCast().Size(); i++) {
    if (other.GetCast().At(i) == View(0)) onOther++;
  }
  EXPECT_EQ(onOther, 1);
  // The second plane is a local that dies before the face does, so the views have to leave it
  // first.
  face->SetPlane(main);
  EXPECT_EQ(other.GetCast().Size(), 0);
  face->HideAll();
  EXPECT_TRUE(face->AllHidden());
}

// Views 5 to 10 belong to the eyes, 16 to 18 to the mouth, 19 to 24 to the brows and 25 to the
// facial hair. The first argument of SetExpression drives jaw, mouth and eyes, the second the
// brows.
TEST_F(FaceDrawing, ExpressionsMoveJawMouthEyesAndBrows) {
  face->SetRecord(Record({{FACE_HEAD, kHead},
                          {FACE_LEYE, kEye},
                          {FACE_REYE, kEye},
                          {FACE_MOUTH, kMouth},
                          {FACE_LBROW, kBrow},
                          {FACE_RBROW, kBrow},
                          {FACE_FACIALHAIR, kMouth}}));
  face->Refresh();
  face->SetExpression(5, 1);
  // Expression 5 opens the jaw by two steps, so the head's skin shows the third picture. Its cel
  // is still the colour set, and the back of the head keeps the first picture.
  EXPECT_EQ(View(3)->GetView(), kHead + 2);
  EXPECT_EQ(View(3)->GetCel(), 2);
  EXPECT_EQ(View(4)->GetView(), kHead);
  EXPECT_EQ(View(16)->GetCel(), 5);
  EXPECT_EQ(View(17)->GetCel(), 0);  // its picture has a single cel
  EXPECT_EQ(View(18)->GetCel(), 5);
  EXPECT_EQ(View(25)->GetCel(), 5);  // the facial hair follows the mouth
  for (int32_t eye : {5, 6, 7, 8, 9, 10}) EXPECT_EQ(View(eye)->GetCel(), 0);
  for (int32_t brow : {19, 20, 21, 22, 23, 24}) EXPECT_EQ(View(brow)->GetCel(), 1);

  // Expression 17 moves the eyes alone: jaw and mouth return to rest while the eye views go to cel
  // 3.
  face->SetExpression(17, 0);
  EXPECT_EQ(View(3)->GetView(), kHead);
  EXPECT_EQ(View(16)->GetCel(), 0);
  for (int32_t eye : {5, 6, 7, 8, 9, 10}) EXPECT_EQ(View(eye)->GetCel(), 3);
  for (int32_t brow : {19, 22}) EXPECT_EQ(View(brow)->GetCel(), 0);

  // A brow code out of range draws the resting brow.
  face->SetExpression(0, 2);
  face->SetExpression(0, 3);
  EXPECT_EQ(View(19)->GetCel(), 0);

  // A refresh goes back to rest.
  face->SetExpression(6, 2);
  face->Refresh();
  EXPECT_EQ(View(3)->GetView(), kHead);
  EXPECT_EQ(View(16)->GetCel(), 0);
  EXPECT_EQ(View(19)->GetCel(), 0);
}

// Jaw and mouth are separate values: code 2 changes the mouth with the jaw at rest, and code 6
// opens the jaw furthest, by three steps. Codes 15 to 20 touch the eyes only, with 17 and 18
// sharing a cel, as do 19 and 20. Codes outside the range, here 21 and -1, give the resting face.
TEST(FaceExpressionTable, JawMouthAndEyesOfEveryCode) {
  struct Case {
    int32_t expression, jaw, mouth, eye;
  } cases[] = {{0, 0, 0, 0},   {1, 1, 1, 0},   {2, 0, 2, 0},   {3, 1, 3, 0},  {4, 1, 4, 0},
               {5, 2, 5, 0},   {6, 3, 6, 0},   {7, 1, 7, 0},   {8, 2, 8, 0},  {9, 1, 9, 0},
               {12, 1, 12, 0}, {13, 2, 13, 0}, {14, 2, 14, 0}, {15, 0, 0, 1}, {16, 0, 0, 2},
               {17, 0, 0, 3},  {18, 0, 0, 3},  {19, 0, 0, 4},  {20, 0, 0, 4}, {21, 0, 0, 0},
               {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    FaceExpression shape = GetFaceExpression(c.expression);
    EXPECT_EQ(shape.jawStep, c.jaw) << c.expression;
    EXPECT_EQ(shape.mouthCel, c.mouth) << c.expression;
    EXPECT_EQ(shape.eyeCel, c.eye) << c.expression;
  }
}

// The box is 100 wide and 84 high. An offset may go no further than the box less the size of the
// picture, so the 8 x 20 nose stops at 92 and 64, and the eye's negative offsets rise to 0. The
// limited values are written back to the face's own record, which is what the test reads.
TEST_F(FaceDrawing, OffsetsAreKeptInsideTheFaceBox) {
  FaceRecord record = Record({{FACE_TORSO, kTorso}, {FACE_LEYE, kEye}, {FACE_NOSE, kNose}});
  record.offsetY[FACE_NOSE] = 100;
  record.offsetX[FACE_NOSE] = 127;
  record.offsetX[FACE_LEYE] = -50;
  record.offsetY[FACE_LEYE] = -9;
  record.offsetX[FACE_TORSO] = 90;
  record.offsetY[FACE_TORSO] = -90;
  face->SetRecord(record);
  face->Refresh();
  const FaceRecord& drawn = face->GetRecord();
  EXPECT_EQ(drawn.offsetY[FACE_NOSE], 84 - 20);
  EXPECT_EQ(drawn.offsetX[FACE_NOSE], 100 - 8);
  EXPECT_EQ(drawn.offsetX[FACE_LEYE], 0);
  EXPECT_EQ(drawn.offsetY[FACE_LEYE], 0);
  // The torso is placed where its offsets say, inside the box or not.
  EXPECT_EQ(drawn.offsetX[FACE_TORSO], 90);
  EXPECT_EQ(drawn.offsetY[FACE_TORSO], -90);
  EXPECT_EQ(View(0)->GetOriginX(), 290);
  EXPECT_EQ(View(13)->GetOriginY(), 100 + 64);
}

TEST_F(FaceDrawing, LimitsUseTheLargestOffsetBelowAndTheSmallestAbove) {
  // Cel offsets x 10, 30, 20 and y 2, 6, 4; widths up to 20 and heights 5.
  face->SetRecord(Record({{FACE_NOSE, kOffsetNose}}));
  face->Refresh();
  // The axes use the cel offsets differently. In x the lower limit comes from the largest offset,
  // 30, and the upper from the smallest, 10, giving -30 and 70. In y the lower limit comes from
  // the smallest, 2, and the upper from the largest, 6, giving -2 and 73.
  EXPECT_EQ(face->GetMinOffsetX(FACE_NOSE), -30);
  EXPECT_EQ(face->GetMaxOffsetX(FACE_NOSE), 100 - 10 - 20);
  EXPECT_EQ(face->GetMinOffsetY(FACE_NOSE), -2);
  EXPECT_EQ(face->GetMaxOffsetY(FACE_NOSE), 84 - 6 - 5);
  // The flag picks the axis, true for x and false for y. A move past a limit stops at it and is
  // not refused: -100 ends at -30, and 120 ends at 73.
  face->MoveOffset(FACE_NOSE, true, -100);
  EXPECT_EQ(face->GetOffsetX(FACE_NOSE), -30);
  face->MoveOffset(FACE_NOSE, false, 120);
  EXPECT_EQ(face->GetOffsetY(FACE_NOSE), 73);
  EXPECT_TRUE(face->ResetOffsets(FACE_NOSE));
  EXPECT_EQ(face->GetOffsetX(FACE_NOSE), 0);
}

TEST_F(FaceDrawing, GlassesWithSeveralCelsGlint) {
  face->SetRecord(Record({{FACE_GLASSES, kGlint}}));
  face->Refresh();
  FacialFeature* glasses = View(26);
  ASSERT_NE(glasses->GetCycle(), nullptr);
  EXPECT_EQ(glasses->GetCycleSpeed(), MienwrightFace::GLASSES_CYCLE_TICKS);
  // The pointer is kept for comparison: a new cycle object at each refresh would start the glint
  // over again.
  gexCycle* cycle = glasses->GetCycle();
  face->Refresh();
  EXPECT_EQ(glasses->GetCycle(), cycle);  // a refresh keeps the running cycle
  int32_t seen = 0, last = glasses->GetCel();
  // The tick is advanced by hand with one Doit for each, so the result does not depend on real
  // time. In 45 ticks four whole intervals of 10 pass; the last five ticks change nothing.
  for (int32_t tick = 0; tick < 45; tick++) {
    shell->gameTick++;
    glasses->Doit();
    if (glasses->GetCel() != last) {
      seen++;
      last = glasses->GetCel();
    }
  }
  EXPECT_EQ(seen, 4);  // one step every 10 ticks

  // Changing the part takes effect without a refresh. A picture with one cel has nothing to
  // animate, so the cycle is dropped and the speed goes back to the default.
  face->SetPart(FACE_GLASSES, kPlain);
  EXPECT_EQ(glasses->GetCycle(), nullptr);
  EXPECT_EQ(glasses->GetCycleSpeed(), gexProp::GEX_DEFAULT_CYCLE_SPEED);
  face->ClearPart(FACE_GLASSES);
  EXPECT_FALSE(glasses->IsVisible());
  EXPECT_EQ(glasses->GetView(), 0);
}

TEST_F(FaceDrawing, ResetKeepsTheReservedBytes) {
  FaceRecord record = Record({{FACE_HEAD, kHead}});
  record.reserved[1] = 77;
  record.offsetX[FACE_HEAD] = 3;
  face->SetRecord(record);
  face->Reset();
  EXPECT_EQ(face->GetRecord().partNumbers[FACE_HEAD], 0);
  EXPECT_EQ(face->GetRecord().offsetX[FACE_HEAD], 0);
  EXPECT_EQ(face->GetColourSet(), FACE_RESET_COLOUR_SET);
  EXPECT_EQ(face->GetRecord().reserved[1], 77);
  EXPECT_TRUE(face->AllHidden());
}

// No picture is registered under this number, so there is no size to derive limits from. The
// offset of -40 therefore survives, where a loaded picture without cel offsets would have it
// raised to 0.
TEST_F(FaceDrawing, AMissingPictureShowsNothingAndKeepsTheOffsets) {
  FaceRecord record = Record({{FACE_HAIR, 1999000}});
  record.offsetX[FACE_HAIR] = -40;
  face->SetRecord(record);
  face->Refresh();
  EXPECT_EQ(face->GetRecord().offsetX[FACE_HAIR], -40);
  EXPECT_EQ(View(11)->GetSprite(), nullptr);
}

TEST_F(FaceDrawing, PressesOnTheFaceReachItsOwnerHooks) {
  // Static, so that the lambdas can count without capturing anything.
  static int32_t leftDowns = 0, leftUps = 0;
  FaceOwnerHooks hooks;
  hooks.onLeftDown = [](gexEvent*, Character*) { leftDowns++; };
  hooks.onLeftUp = [](gexEvent*, Character*) { leftUps++; };
  SetFaceOwnerHooks(hooks);
  // There is no Character behind this pointer. The lambdas ignore their arguments, so the test
  // uses it only as a value to pass on.
  Character* owner = reinterpret_cast<Character*>(&leftDowns);
  MienwrightFace seat;
  seat.CreateViews(main, owner);
  FaceRecord record = Record({{FACE_HEAD, kHead}});
  seat.SetRecord(record);
  seat.SetPosition(400, 300);
  seat.Refresh();
  // The point lies 10 to the right of and below the seat's position, inside the 40 x 50 head,
  // whose skin is view 3.
  enginetest::TestEvent press(GEX_EVENT_PRESS, 410, 310, GEX_FLAG_LEFT, main);
  ASSERT_TRUE(seat.ContainsEvent(&press));
  seat.GetViewAt(3)->HandleEvent(&press);
  EXPECT_TRUE(press.claimed);
  enginetest::TestEvent release(GEX_EVENT_RELEASE, 410, 310, GEX_FLAG_LEFT, main);
  seat.GetViewAt(3)->HandleEvent(&release);
  EXPECT_EQ(leftDowns, 1);
  EXPECT_EQ(leftUps, 1);
  // The hooks are shared by all faces, so they are emptied again before later tests run.
  SetFaceOwnerHooks(FaceOwnerHooks());
  seat.HideAll();
}

}  // namespace
