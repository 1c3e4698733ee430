#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "games/mahjong/model/mahjongtiles.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"

namespace {

constexpr int32_t kChineseFaces = 2061;
constexpr int32_t kEgyptianFaces = 1043;
constexpr int kTileWidth = 38, kTileHeight = 48;
// Two faces differ clearly when this many of their pixels differ by more than a quarter of the
// scale: a stroke of a character or a dot more or less, and the corner index, are well above it.
constexpr int kClearPixels = 60;
constexpr int kClearStep = 64;

struct Face {
  std::string name;
  int group;  // faces of one group may look alike: they match by rule
  std::vector<uint32_t> pixels;
};

// Draws every cel of a face sheet through the program's own sprite code, over the table's wood.
void RenderSheet(ResourceManager& manager, int32_t number, const char* set,
                 std::vector<Face>& faces) {
  auto* sprite = static_cast<TSprite*>(manager.Acquire(RESOURCE_TYPE_TEX, number));
  ASSERT_NE(sprite, nullptr);
  ASSERT_EQ(sprite->GetNumLoops(), 1) << "run the data build (make build) first";
  ASSERT_EQ(sprite->GetNumCels(0), MAHJONG_NUM_FACES);
  for (int cel = 0; cel < MAHJONG_NUM_FACES; ++cel) {
    ASSERT_EQ(sprite->GetWidth(0, cel), kTileWidth);
    ASSERT_EQ(sprite->GetHeight(0, cel), kTileHeight);
    FrameBuffer screen(kTileWidth, kTileHeight, 4, false);
    screen.FillRect(0, 0, kTileWidth - 1, kTileHeight - 1, 0xFF365A8A, kDrawOpaque);
    SpriteDrawParams params;
    params.cel = cel;
    params.frameBuffer = &screen;
    params.dest = {0, 0, kTileWidth, kTileHeight};
    params.source = {0, 0, kTileWidth, kTileHeight};
    sprite->Draw(params);
    Face face{std::string(set) + " face " + std::to_string(cel + 1),
              MatchGroupOfFace(cel + 1) + (number == kChineseFaces ? 0 : 100),
              {}};
    for (int y = 0; y < kTileHeight; ++y)
      face.pixels.insert(face.pixels.end(), screen.GetPixelRow(y),
                         screen.GetPixelRow(y) + kTileWidth);
    faces.push_back(std::move(face));
  }
  manager.Release(sprite);
}

int Channel(uint32_t pixel, int shift) {
  return int((pixel >> shift) & 0xFF);
}

// The pixels of two faces that differ by more than a step, in colour (any channel) or in grey.
int DifferingPixels(const Face& a, const Face& b, bool grey) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const uint32_t p = a.pixels[i], q = b.pixels[i];
    int difference = 0;
    if (grey) {
      const auto luma = [](uint32_t c) {
        return (299 * Channel(c, 16) + 587 * Channel(c, 8) + 114 * Channel(c, 0)) / 1000;
      };
      difference = std::abs(luma(p) - luma(q));
    } else {
      for (int shift : {0, 8, 16})
        difference = std::max(difference, std::abs(Channel(p, shift) - Channel(q, shift)));
    }
    count += difference > kClearStep ? 1 : 0;
  }
  return count;
}

// All 84 faces of both sets tell apart at a glance, also to a player who sees no colour; only
// the flowers among themselves and the seasons among themselves may look alike, since they match.
TEST(TileFacesTest, EveryTwoFacesDifferClearlyAlsoInGrey) {
  AddArchiveFolder(VARARU_GAME_DIR);
  AddArchiveName("vararu.pod");
  std::vector<Face> faces;
  {
    ResourceManager manager;
    RenderSheet(manager, kChineseFaces, "Chinese", faces);
    RenderSheet(manager, kEgyptianFaces, "Egyptian", faces);
  }
  ClearArchiveNames();
  ClearArchiveFolders();
  ASSERT_EQ(faces.size(), 2u * MAHJONG_NUM_FACES);
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (std::size_t j = i + 1; j < faces.size(); ++j) {
      if (faces[i].group == faces[j].group) continue;
      for (bool grey : {false, true})
        EXPECT_GT(DifferingPixels(faces[i], faces[j], grey), kClearPixels)
            << faces[i].name << " and " << faces[j].name << (grey ? " in grey" : "");
    }
}

}  // namespace
