// Paints a scene of the engine's pieces into a PNG, for people to look at:
//
//   vararu_engine_sampler <out.png> [<test-picture folder>]
//
// The main plane shows the test background; on it sit the 4-cel strip as views at every cel, one
// of them at scale 3, the translucent disc, and rectangles of several priorities overlapping; a
// dialog plane placed by its picture's cel offset carries a framed rectangle and a line.

#include <cairo.h>

#include <cstdio>
#include <string>

#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/gexshell.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "tools/enginepictures/test_pictures.h"

namespace {

using HeadlessApplication = NullApplication;

void BuildScene(gexPlane* main) {
  using namespace testpictures;
  main->SetBackground(kBackground, 0);
  for (int cel = 0; cel < 4; cel++) main->AddView(nullptr, cel, kStrip, 40 + cel * 20, 40, 1, cel);
  gexView* large = main->AddView(nullptr, 10, kStrip, 40, 70, 1, 2);
  large->SetScale(3);
  for (int i = 0; i < 3; i++) {
    main->AddRect(nullptr, 20 + i, 120, 80, 420 + i * 40, 360 + i * 30, i, 255, 255, 255,
                  uint8_t(80 * i + 60), 40, uint8_t(200 - 60 * i));
  }
  main->AddView(nullptr, 11, kDisc, 480, 390, 5);

  auto* dialog = new gexPlane(false, main, 10, 10);
  dialog->SetBackground(kOffsetPicture, 0);
  dialog->AddRect(nullptr, 1, 180, 24, 10, 10, 1, 31, 111, 120, 63, 167, 163);
  gexRect* diagonal = dialog->AddRect(nullptr, 2, 180, 50, 10, 40, 1, 228, 87, 46, 0, 0, 0);
  diagonal->SetLineMode(true);
  dialog->Show();
}

bool WritePng(FrameBuffer* frame, const char* path) {
  int width = frame->GetWidth();
  int height = frame->GetHeight();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  cairo_surface_flush(surface);
  for (int y = 0; y < height; y++) {
    const uint32_t* row = frame->GetPixelRow(y);
    auto* out = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < width; x++) out[x] = row[x] | 0xFF000000u;
  }
  cairo_surface_mark_dirty(surface);
  bool ok = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: vararu_engine_sampler <out.png> [<test-picture folder>]\n");
    return 2;
  }
  std::string folder =
      argc == 3 ? argv[2] : std::string(VARARU_TOOLS_DIR) + "/" + testpictures::kFolder;
  AddLooseFileFolder(folder.c_str());

  HeadlessApplication app;
  pApp = &app;
  app.poResourceManager = new ResourceManager(nullptr);
  bool ok = false;
  {
    gexShell shell(800, 600);
    shell.pMainPlane = new gexPlane(false, nullptr, 800, 600);
    shell.pMainPlane->Show();
    BuildScene(shell.pMainPlane);
    VWindow* canvas = shell.pMainPlane->GetCanvas();
    canvas->FlushDirtyRects();
    ok = WritePng(canvas->GetFrameBuffer(), argv[1]);
    for (int32_t i = shell.planes.Size() - 1; i >= 0; i--) {
      if (shell.planes.At(i) != shell.pMainPlane) delete shell.planes.At(i);
    }
    shell.pMainPlane->Clear();
  }
  delete app.poResourceManager;
  pApp = nullptr;
  ClearLooseFileFolders();
  if (!ok) std::fprintf(stderr, "vararu_engine_sampler: cannot write %s\n", argv[1]);
  return ok ? 0 : 1;
}
