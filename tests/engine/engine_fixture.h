#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"

namespace enginetest {

// An application whose window is the null window: planes paint into a plain frame buffer.
class HeadlessApplication : public VApplication {
 public:
  VWindow* CreateWindowObject() override { return new NullWindow(); }
  VPrintJob* CreatePrintJob() override { return nullptr; }
  VIniFile* CreateIniFile(const char*, const char*) override { return nullptr; }
  int GetNumJoysticks() override { return 0; }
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
    app.poResourceManager = new ResourceManager("engine-tests");
    shell = std::make_unique<gexShell>(kMainWidth, kMainHeight);
    shell->pMainPlane = new gexPlane(false, nullptr, kMainWidth, kMainHeight);
    main = shell->pMainPlane;
    main->Show();
  }

  void TearDown() override {
    shell.reset();
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    pApp = previousApp;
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

  static gexEvent MakeEvent(int32_t type, int32_t x, int32_t y, int32_t flags = 0,
                            gexPlane* plane = nullptr) {
    gexEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.flags = flags;
    event.plane = plane;
    return event;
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
