#include <gtest/gtest.h>

#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tsprite.h"

// The pictures the data build put into the program folder load through the resource manager and
// draw: the loading picture fills the whole 800 x 600 screen.
TEST(DataPictures, TheLoadingPictureFillsTheScreen) {
  AddArchiveFolder(VARARU_GAME_DIR);
  AddArchiveName("vararu.pod");
  {
    ResourceManager manager;
    auto* sprite = static_cast<TSprite*>(manager.Acquire(RESOURCE_TYPE_TEX, 3600000));
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite->GetNumLoops(), 1) << "run the data build (make build) first";
    ASSERT_EQ(sprite->GetWidth(0, 0), 800);
    ASSERT_EQ(sprite->GetHeight(0, 0), 600);
    EXPECT_EQ(sprite->GetPicture().clippedRows, 0);

    FrameBuffer screen(800, 600, 4, false);
    SpriteDrawParams params;
    params.frameBuffer = &screen;
    params.dest = {0, 0, 800, 600};
    params.source = {0, 0, 800, 600};
    sprite->Draw(params);
    // Every pixel is painted opaque, and the field is a dark teal: blue and green above red.
    long long red = 0, green = 0, blue = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        uint32_t pixel = screen.GetPixelRow(y)[x];
        ASSERT_EQ(pixel >> 24, 0xFFu) << x << "," << y;
        red += (pixel >> 16) & 0xFF;
        green += (pixel >> 8) & 0xFF;
        blue += pixel & 0xFF;
      }
    EXPECT_GT(green, red);
    EXPECT_GT(blue, red);
    // The name is drawn in light paper over the dark field near the centre.
    int light = 0;
    for (int x = 150; x < 650; ++x)
      if (((screen.GetPixelRow(270)[x] >> 16) & 0xFF) > 200) ++light;
    EXPECT_GT(light, 20);
  }
  ClearArchiveNames();
  ClearArchiveFolders();
}
