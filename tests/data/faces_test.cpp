#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "gexlib/platform/random.h"
#include "shell/face.h"
#include "shell/mienwrightresource.h"
#include "tests/engine/engine_fixture.h"

namespace {

// The face archives the data build made, read as the game reads them.
class ShippedFaces : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    AddArchiveFolder(VARARU_GAME_DIR);
    AddArchiveName("1020000.prf");
    AddArchiveName("1000000.prf");
    EngineTest::SetUp();
    app.poRandom = new Random(11);
    parts = std::make_unique<MWResourceManager>();
  }
  void TearDown() override {
    parts.reset();
    delete app.poRandom;
    app.poRandom = nullptr;
    EngineTest::TearDown();
    ClearArchiveNames();
    ClearArchiveFolders();
  }

  // The picture's cel count, 0 when there is no such picture.
  int32_t CelCount(int32_t number) {
    auto* sprite =
        dynamic_cast<TSprite*>(app.poResourceManager->Acquire(RESOURCE_TYPE_TEX, number));
    int32_t cels = sprite && sprite->GetNumLoops() > 0 ? sprite->GetNumCels(0) : 0;
    for (int32_t cel = 0; cel < cels; cel++) {
      // Every cel lies inside the face box, so a piece drawn at offset 0 needs no clamping.
      int32_t x = sprite->GetXOffset(0, cel), y = sprite->GetYOffset(0, cel);
      EXPECT_GE(x, 0) << number << " cel " << cel;
      EXPECT_GE(y, 0) << number << " cel " << cel;
      EXPECT_LE(x + sprite->GetWidth(0, cel), FACE_BOX_WIDTH) << number << " cel " << cel;
      EXPECT_LE(y + sprite->GetHeight(0, cel), FACE_BOX_HEIGHT) << number << " cel " << cel;
    }
    if (sprite) app.poResourceManager->Release(sprite);
    return cels;
  }

  std::unique_ptr<MWResourceManager> parts;
};

// What the drawing code asks of each part type's pieces: how many consecutive pictures and how
// many cels in each.
struct PieceNeeds {
  int32_t part;
  int32_t pictures;
  int32_t cels;
};
constexpr PieceNeeds kNeeds[] = {
    {FACE_TORSO, 1, 5}, {FACE_HEAD, 4, 5},        {FACE_LEYE, 3, 5},    {FACE_REYE, 3, 5},
    {FACE_HAIR, 1, 2},  {FACE_NOSE, 3, 1},        {FACE_MOUTH, 3, 15},  {FACE_LBROW, 3, 3},
    {FACE_RBROW, 3, 3}, {FACE_FACIALHAIR, 1, 15}, {FACE_GLASSES, 1, 1},
};

TEST_F(ShippedFaces, EveryListedPieceHasThePicturesAndCelsTheDrawingUses) {
  ASSERT_TRUE(parts->HasParts()) << "run the data build (make build) first";
  for (const PieceNeeds& needs : kNeeds) {
    int32_t count = parts->GetCount(needs.part, 0);
    EXPECT_GT(count, 0) << "part " << needs.part;
    for (int32_t position = 0; position < count; position++) {
      int32_t number = parts->GetPart(needs.part, position, 0);
      EXPECT_GE(number, FACE_FIRST_PART_NUMBER);
      for (int32_t i = 0; i < needs.pictures; i++) {
        EXPECT_GE(CelCount(number + i), needs.cels)
            << "part " << needs.part << " picture " << number + i;
      }
    }
  }
  for (int32_t t = 0; t < parts->GetCount(FACE_TORSO, 0); t++) {
    int32_t torso = parts->GetPart(FACE_TORSO, t, 0);
    int32_t clothing = parts->GetCount(FACE_CLOTHING, torso);
    EXPECT_GT(clothing, 0) << "torso " << torso;
    for (int32_t c = 0; c < clothing; c++) {
      EXPECT_GE(CelCount(parts->GetPart(FACE_CLOTHING, c, torso)), 1) << "torso " << torso;
    }
  }
  // Left and right pieces come in pairs.
  EXPECT_EQ(parts->GetCount(FACE_LEYE, 0), parts->GetCount(FACE_REYE, 0));
  EXPECT_EQ(parts->GetCount(FACE_LBROW, 0), parts->GetCount(FACE_RBROW, 0));
}

// A random face of every part, as the editor's random choice makes one.
FaceRecord RandomFace(const MWResourceManager& parts) {
  FaceRecord record = {};
  record.colourSet = int8_t(RandomInt(4));
  for (int32_t part = 0; part < FACE_NUM_PARTS; part++) {
    int32_t torso = record.partNumbers[FACE_TORSO];
    int32_t number = parts.GetPart(part, parts.GetRandomPosition(part, torso), torso);
    record.partNumbers[part] = number > 0 ? number : 0;
  }
  return record;
}

TEST_F(ShippedFaces, RandomFacesDrawAsDifferentPeople) {
  ASSERT_TRUE(parts->HasParts()) << "run the data build (make build) first";
  constexpr int32_t kFaces = 12, kCellW = 120, kCellH = 100;
  main->SetBackgroundColor(0xF6, 0xEB, 0xDD);
  std::vector<std::unique_ptr<MienwrightFace>> faces;
  for (int32_t i = 0; i < kFaces; i++) {
    auto face = std::make_unique<MienwrightFace>();
    face->CreateViews(main, nullptr);
    face->SetRecord(RandomFace(*parts));
    face->SetPosition((i % 6) * kCellW + 10, (i / 6) * kCellH + 8);
    face->Refresh();
    EXPECT_TRUE(face->IsValid());
    EXPECT_TRUE(face->CanSpeak());
    faces.push_back(std::move(face));
  }
  RepaintAll();
  std::set<std::vector<uint32_t>> looks;
  for (int32_t i = 0; i < kFaces; i++) {
    int32_t left = (i % 6) * kCellW + 10, top = (i / 6) * kCellH + 8;
    std::vector<uint32_t> pixels;
    int32_t painted = 0;
    for (int32_t y = top; y < top + FACE_BOX_HEIGHT; y++) {
      for (int32_t x = left; x < left + FACE_BOX_WIDTH; x++) {
        pixels.push_back(PixelAt(x, y));
        if (PixelAt(x, y) != PixelAt(0, 599)) painted++;
      }
    }
    // A face covers a good part of its box: head, hair, shoulders.
    EXPECT_GT(painted, FACE_BOX_WIDTH * FACE_BOX_HEIGHT / 3) << "face " << i;
    looks.insert(pixels);
  }
  EXPECT_EQ(int32_t(looks.size()), kFaces);
  // Talking changes what is drawn: the open mouth of expression 6 is not the resting one.
  std::vector<uint32_t> rest, open;
  for (int32_t pass = 0; pass < 2; pass++) {
    faces[0]->SetExpression(pass == 0 ? 0 : 6, 0);
    Flush();
    for (int32_t y = 40; y < 70; y++) {
      for (int32_t x = 40; x < 80; x++) (pass == 0 ? rest : open).push_back(PixelAt(x, y));
    }
  }
  EXPECT_NE(rest, open);
  for (auto& face : faces) face.reset();
}

}  // namespace
