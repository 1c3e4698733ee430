// Rezorav Ezozedu's pictures as the display and the sequences use them, and its sounds.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/mahjong/mjgravitydisplay.h"
#include "games/mahjong/mjgravityscripts.h"
#include "games/mahjong/model/mjgravitygame.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"
#include "tests/games/mahjong/effect_check.h"

namespace {

// The fall and the close move a tile by its picture's height less 12 and its width less 8: one
// cell of 53 by 35.
constexpr int kTileWidth = MJG_CELL_WIDTH + 8, kTileHeight = MJG_CELL_HEIGHT + 12;
// The symbols are drawn in ivory: a pixel this light in all three channels is part of one.
constexpr int kSymbolLevel = 215;
// Two symbols differ clearly when this many pixels are in one and not the other.
constexpr int kClearPixels = 40;

class GravityContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddArchiveFolder(VARARU_GAME_DIR);
    AddArchiveName("vararu.pod");
    manager = std::make_unique<ResourceManager>();
  }
  void TearDown() override {
    manager.reset();
    ClearArchiveNames();
    ClearArchiveFolders();
  }

  // The picture's cel count, each cel checked against the size.
  int32_t CelsOf(int32_t number, int width, int height) {
    auto* sprite = static_cast<TSprite*>(manager->Acquire(RESOURCE_TYPE_TEX, number));
    EXPECT_NE(sprite, nullptr) << number;
    if (!sprite || sprite->GetNumLoops() != 1) {
      ADD_FAILURE() << number << ": run the data build (make build) first";
      return 0;
    }
    const int32_t cels = sprite->GetNumCels(0);
    for (int32_t cel = 0; cel < cels; ++cel) {
      EXPECT_EQ(sprite->GetWidth(0, cel), width) << number << " cel " << cel;
      EXPECT_EQ(sprite->GetHeight(0, cel), height) << number << " cel " << cel;
    }
    manager->Release(sprite);
    return cels;
  }

  // Which pixels of the tile belong to its symbol.
  std::vector<bool> SymbolMask(int32_t number) {
    auto* sprite = static_cast<TSprite*>(manager->Acquire(RESOURCE_TYPE_TEX, number));
    std::vector<bool> mask;
    if (!sprite) return mask;
    FrameBuffer screen(kTileWidth, kTileHeight, 4, false);
    screen.FillRect(0, 0, kTileWidth - 1, kTileHeight - 1, 0xFF000000, kDrawOpaque);
    SpriteDrawParams params;
    params.frameBuffer = &screen;
    params.dest = {0, 0, kTileWidth, kTileHeight};
    params.source = {0, 0, kTileWidth, kTileHeight};
    sprite->Draw(params);
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x) {
        const uint32_t pixel = screen.GetPixelRow(y)[x];
        mask.push_back(int(pixel & 0xFF) > kSymbolLevel &&
                       int((pixel >> 8) & 0xFF) > kSymbolLevel &&
                       int((pixel >> 16) & 0xFF) > kSymbolLevel);
      }
    manager->Release(sprite);
    return mask;
  }

  std::unique_ptr<ResourceManager> manager;
};

TEST_F(GravityContentTest, TilesFillTheirCellsAndEachColourHasASymbolOfItsOwn) {
  for (int32_t set = 0; set < 2; ++set) {
    std::array<std::vector<bool>, 5> masks;
    for (int16_t color = 1; color <= MJG_COLOR_RED; ++color) {
      const int32_t number = MJG_VIEW_TILES + 10 * set + color;
      EXPECT_EQ(CelsOf(number, kTileWidth, kTileHeight), 1) << number;
      masks[std::size_t(color - 1)] = SymbolMask(number);
    }
    for (std::size_t a = 0; a < masks.size(); ++a)
      for (std::size_t b = a + 1; b < masks.size(); ++b) {
        ASSERT_EQ(masks[a].size(), masks[b].size());
        int differing = 0;
        for (std::size_t i = 0; i < masks[a].size(); ++i) differing += masks[a][i] != masks[b][i];
        EXPECT_GT(differing, kClearPixels)
            << "set " << set << ": colours " << a + 1 << " and " << b + 1 << " share a symbol";
      }
  }
}

TEST_F(GravityContentTest, EffectsHaveTheCelsTheSequencesStepThrough) {
  constexpr int kEffectWidth = 2 * -MJG_EFFECT_DX + kTileWidth;
  constexpr int kEffectHeight = 2 * -MJG_EFFECT_DY + kTileHeight;
  for (int32_t set = 0; set < 2; ++set) {
    // An orb takes over the special tile's cel and glows on from it.
    const int32_t glow = CelsOf(MJG_VIEW_SPECIAL + 10 * set, kTileWidth, kTileHeight);
    EXPECT_GT(glow, 1);
    EXPECT_EQ(CelsOf(MJG_VIEW_ORB[set], kTileWidth, kTileHeight), glow);
    // The sparkles show cels 0 to 5 before they play out.
    EXPECT_GT(CelsOf(MJG_VIEW_HIGHLIGHT[set], kEffectWidth, kEffectHeight), 6);
    EXPECT_GT(CelsOf(MJG_VIEW_LARGE_ORB[set], kEffectWidth, kEffectHeight), 1);
    for (int32_t burst : MJG_VIEW_BURSTS[set])
      EXPECT_GT(CelsOf(burst, kEffectWidth, kEffectHeight), 1);
  }
  for (int32_t view : {MJG_VIEW_LARGE_HIGHLIGHT, MJG_VIEW_HUGE_HIGHLIGHT})
    EXPECT_GT(CelsOf(view, kEffectWidth, kEffectHeight), 1);
  for (int32_t set = 0; set < 2; ++set) EXPECT_EQ(CelsOf(MJG_VIEW_ROOM + set, 800, 600), 1);
}

TEST(GravitySoundsTest, EverySoundIsThereShortAndClean) {
  mahjongtest::ExpectCleanEffects(
      {MJG_SOUND_DEAL, MJG_SOUND_TOO_SMALL, MJG_SOUND_SLIDE, GravityGroupSound(2),
       GravityGroupSound(5), GravityGroupSound(10), GravityGroupSound(15), GravityGroupSound(20),
       GravitySpecialSound(1), GravitySpecialSound(6), GravitySpecialSound(11),
       GravitySpecialSound(16), MJG_SOUND_FALL_FEW, MJG_SOUND_FALL_SOME, MJG_SOUND_FALL_MANY,
       MJG_SOUND_CLOSE, MJG_SOUND_TILES_LEFT, MJG_SOUND_CLEARED});
}

}  // namespace
