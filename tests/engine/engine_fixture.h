// The engine tests' headless fixture: application, shell, main plane, pictures and events.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/tsprite.h"
#include "tools/enginepictures/test_pictures.h"

namespace enginetest {

// Planes paint into the null window's plain frame buffer.
using HeadlessApplication = NullApplication;

// Picture numbers reserved for the engine's tests; no archive of the product holds them. The first
// four are drawn by the data build's picture step; the others are made here with the TEX builder.
constexpr int32_t kTestBackground = testpictures::kBackground;
constexpr int32_t kTestOffsetPicture = testpictures::kOffsetPicture;
constexpr int32_t kTestDisc = testpictures::kDisc;
constexpr int32_t kTestStrip = testpictures::kStrip;
constexpr int32_t kTestTwoLoops = 9990006;      // loop 0 of 3 cels, loop 1 of 8
constexpr int32_t kTestFramedDialog = 9990007;  // 100 x 80, a transparent 10-pixel frame
constexpr int32_t kTestTile = 9990008;          // 64 x 64 opaque tile

// An image of bytes red, green, blue, alpha, rows top first.
struct Image {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgba;

  void Set(int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
  }
};

inline Image SolidImage(int32_t width, int32_t height, uint8_t r, uint8_t g, uint8_t b,
                        uint8_t a = 255) {
  Image image{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
  for (int32_t y = 0; y < height; y++) {
    for (int32_t x = 0; x < width; x++) image.Set(x, y, r, g, b, a);
  }
  return image;
}

// A TEX picture made with the TEX builder: one loop per entry, the cels of each, and the offset
// of the last cel.
inline std::vector<uint8_t> BuildPicture(const std::vector<std::vector<Image>>& loops,
                                         int32_t xOffset = 0, int32_t yOffset = 0) {
  TEX builder;
  for (size_t l = 0; l < loops.size(); l++) {
    if (l > 0) builder.AddLoop();
    for (const Image& image : loops[l]) {
      builder.AddCel(image.rgba.data(), image.width, image.height, 4, false, false);
    }
    builder.EncodeCels(4);
  }
  builder.SetCelOffset(xOffset, yOffset);
  return builder.WriteToVector();
}

// An event aimed at a plane, with its point relative to that plane.
struct TestEvent : gexEvent {
  TestEvent(int32_t eventType, int32_t eventX, int32_t eventY, int32_t eventFlags = 0,
            gexPlane* eventPlane = nullptr) {
    type = eventType;
    x = eventX;
    y = eventY;
    flags = eventFlags;
    plane = eventPlane;
  }
};

// The application, its resource manager, the engine shell and a shown main plane of the given
// size, torn down in the reverse order.
class EngineTest : public testing::Test {
 protected:
  static constexpr int32_t kMainWidth = 800;
  static constexpr int32_t kMainHeight = 600;

  void SetUp() override {
    previousApp = pApp;
    pApp = &app;
    app.poResourceManager = new ResourceManager(nullptr);
    shell = std::make_unique<gexShell>(kMainWidth, kMainHeight);
    shell->pMainPlane = new gexPlane(false, nullptr, kMainWidth, kMainHeight);
    main = shell->pMainPlane;
    main->Show();
  }

  void TearDown() override {
    // As the room switch does: the planes a test made and what it left on the main plane go.
    for (int32_t i = shell->planes.Size() - 1; i >= 0; i--) {
      gexObject* plane = shell->planes.At(i);
      if (plane != main) delete plane;
    }
    main->Clear();
    shell.reset();
    ClearLooseFileFolders();
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    pApp = previousApp;
  }

  // Puts a picture into the resource cache under its number.
  void AddPicture(int32_t number, const std::vector<uint8_t>& bytes) {
    app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, number, bytes.data(),
                                                   int32_t(bytes.size()), app.poResourceManager));
  }

  // The test pictures (see their numbers): the drawn ones as loose files of the tests' folder.
  void AddTestPictures() {
    AddLooseFileFolder((std::string(VARARU_TOOLS_DIR) + "/" + testpictures::kFolder).c_str());
    for (int32_t number :
         {kTestBackground, kTestOffsetPicture, kTestDisc, kTestStrip, testpictures::kButton}) {
      auto* sprite = dynamic_cast<TSprite*>(
          app.poResourceManager->Acquire(RESOURCE_TYPE_TEX, number, RESOURCE_MODE_WHOLE));
      if (!sprite || sprite->GetNumLoops() == 0) {
        ADD_FAILURE() << "test picture " << number << " is missing: run the data build";
      }
      if (sprite) app.poResourceManager->Release(sprite);
    }
    std::vector<Image> three(3, SolidImage(4, 4, 9, 9, 9));
    std::vector<Image> eight(8, SolidImage(4, 4, 9, 9, 9));
    AddPicture(kTestTwoLoops, BuildPicture({three, eight}));
    Image framed = SolidImage(100, 80, 0, 0, 0, 0);
    for (int32_t y = 10; y < 70; y++) {
      for (int32_t x = 10; x < 90; x++) framed.Set(x, y, 250, 240, 220, 255);
    }
    AddPicture(kTestFramedDialog, BuildPicture({{framed}}));
    AddPicture(kTestTile, BuildPicture({{SolidImage(64, 64, 10, 200, 30)}}));
  }

  VWindow* Canvas() const { return main->GetCanvas(); }
  FrameBuffer* Frame() const { return Canvas()->GetFrameBuffer(); }
  // The pixel as 0xAARRGGBB.
  uint32_t PixelAt(int32_t x, int32_t y) const { return Frame()->GetPixelRow(y)[x]; }
  // Paints what is dirty, as the run loop does once per cycle.
  void Flush() { Canvas()->FlushDirtyRects(); }
  // Repaints the whole canvas.
  void RepaintAll() {
    Canvas()->InvalidateAll();
    Flush();
  }

  HeadlessApplication app;
  VApplication* previousApp = nullptr;
  std::unique_ptr<gexShell> shell;
  gexPlane* main = nullptr;
};

// Opaque colours as the frame buffer stores them (0xAARRGGBB).
constexpr uint32_t Pixel(uint8_t red, uint8_t green, uint8_t blue) {
  return 0xFF000000u | uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
}

}  // namespace enginetest
