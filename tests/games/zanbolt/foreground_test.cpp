// The sectors' foregrounds, as the data build draws them: they lie over the paddle, so nothing of
// theirs may cover the band the paddle and a ball resting on it sweep.
#include <gtest/gtest.h>

#include "games/zanbolt/model/zanboltpictures.h"
#include "games/zanbolt/model/zanboltrecord.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/product_archives.h"

namespace {

// Walks the overlay picture of each sector pixel by pixel and counts the visible ones that fall
// where the paddle moves. A pixel's place on the screen is its place in the picture plus the
// picture's offset, and a default world state supplies the walls that bound the band. The
// application member is declared before the archives because they are built from it.
class ZanboltForegroundTest : public testing::Test {
 protected:
  shelltest::TestApplication app;
  testsupport::ProductArchives archives{app};
};

TEST_F(ZanboltForegroundTest, NoSectorsForegroundCoversThePaddlesBand) {
  const ZanboltWorldState field;  // its walls
  for (int32_t sector = 0; sector < ZANBOLT_SECTORS; ++sector) {
    SCOPED_TRACE(sector);
    const int32_t number = GetZanboltOverlayPicture(sector);
    auto* overlay =
        static_cast<TSprite*>(app.poResourceManager->Acquire(RESOURCE_TYPE_TEX, number));
    ASSERT_NE(overlay, nullptr) << number << " (run the data build, make build)";
    ASSERT_EQ(overlay->GetNumLoops(), 1) << number;
    const int x0 = overlay->GetXOffset(0, 0), y0 = overlay->GetYOffset(0, 0);
    const int width = overlay->GetWidth(0, 0), height = overlay->GetHeight(0, 0);
    int covered = 0, firstX = -1, firstY = -1, shown = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        uint8_t rgba[4];
        uint8_t type = 0;
        overlay->GetPixel(0, 0, x, y, rgba, &type);
        if (rgba[3] == 0) continue;
        ++shown;
        const int sx = x + x0, sy = y + y0;
        if (sy < ZANBOLT_PADDLE_BAND_TOP || sy >= field.bottom || sx < field.left ||
            sx > field.right)
          continue;
        // Only the first hit in row order is kept, so a failure names one place to look while the
        // count tells how much is covered.
        if (covered++ == 0) firstX = sx, firstY = sy;
      }
    }
    // A wholly transparent picture would pass the band check without proving anything, so some
    // visible pixel is required as well.
    EXPECT_GT(shown, 0) << "the sector has a foreground";
    EXPECT_EQ(covered, 0) << "first at (" << firstX << ", " << firstY << ")";
    app.poResourceManager->Release(overlay);
  }
}

}  // namespace
