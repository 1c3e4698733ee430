// Renders a line of text in every font of the program folder's fonts archive through the
// program's own text drawing, on paper (left) and on the night colour (right), into a PNG:
//
//   vararu_fontsample <program folder> <out.png>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/window.h"

namespace {

using SampleApplication = NullApplication;

// The picture is split at x 700, so the paper half covers x 0 to 699 and the night half x 700 to
// 1399.
constexpr int32_t kWidth = 1400;
constexpr int32_t kHalf = kWidth / 2;

// Windows-1252: the alphabet, digits and some of the code page's accented letters and signs.
const char kSample[] =
    "%d: Quick brown fox jumps over the lazy dog 0123456789 \xC0\xC9\xD5\xDC\xE7\xDF\xF1 \x80 "
    "\x93Yes\x94";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: vararu_fontsample <program folder> <out.png>\n");
    return 2;
  }
  SampleApplication app;
  pApp = &app;
  AddArchiveFolder((std::filesystem::absolute(argv[1]).string() + "/").c_str());
  AddArchiveName("fonts.prf");
  app.poResourceManager = new ResourceManager(nullptr);

  std::vector<int32_t> fonts;
  for (int32_t font = 1; font < GEX_NUM_FONTS; font++) {
    // A font of another kind is taken by its number alone. A bitmap font counts only if its
    // resource can be had and holds data, so unused numbers give no row in the picture.
    if (GetFontKind(font) != GEX_FONT_BITMAP) {
      fonts.push_back(font);
      continue;
    }
    Resource* resource = app.poResourceManager->Acquire(RESOURCE_TYPE_FONT, font);
    if (resource && resource->GetData()) fonts.push_back(font);
    if (resource) app.poResourceManager->Release(resource);
  }
  int32_t height = 0;
  std::vector<int32_t> tops;
  std::vector<gexText*> probes;
  {
    // A shell that serves only for measuring. The height of the real one is the sum of all line
    // heights, so the fonts have to be measured before it can be made.
    gexShell shell(kWidth, 100);
    for (int32_t font : fonts) {
      gexText probe;
      probe.SetFont(font);
      tops.push_back(height);
      // A row is at least 12 + 6 = 18 pixels high. Line heights of 10 and 20 give tops 0 and 18
      // and a total height of 44.
      height += std::max(probe.GetLineHeight(), 12) + 6;
    }
  }
  gexShell shell(kWidth, height);
  auto* main = new gexPlane(false, nullptr, kWidth, height);
  shell.pMainPlane = main;
  main->SetBackgroundColor(0xF6, 0xEB, 0xDD);
  main->Show();
  main->AddRect(nullptr, -1, kHalf, height, kHalf, 0, 0, 0x14, 0x21, 0x3D, 0x14, 0x21, 0x3D);
  for (size_t i = 0; i < fonts.size(); i++) {
    char line[256];
    // The sample is the format string itself; its %d labels each row with the font's number.
    std::snprintf(line, sizeof(line), kSample, fonts[i]);
    for (int32_t side = 0; side < 2; side++) {
      // Each text is 692 pixels wide and starts at x 4 or 704, which leaves 4 pixels free on both
      // sides of its half.
      gexText* sample = main->AddText(nullptr, -1, line, fonts[i], kHalf - 8, 10, 4 + side * kHalf,
                                      tops[i] + 3, 5, 5);
      sample->SetHeight(sample->GetLineHeight());
    }
  }
  // The pixels are read straight from the frame buffer below, so everything must be drawn by then.
  main->GetCanvas()->InvalidateAll();
  main->GetCanvas()->FlushDirtyRects();

  FrameBuffer* frame = main->GetCanvas()->GetFrameBuffer();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int32_t y = 0; y < height; y++) {
    const uint32_t* row = frame->GetPixelRow(y);
    // The stride counts bytes and may exceed four times the width, so each row's start is worked
    // out from it.
    auto* out = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int32_t x = 0; x < kWidth; x++) out[x] = row[x] | 0xFF000000u;
  }
  // Cairo has to be told that its pixels were changed from outside before it uses the surface
  // again.
  cairo_surface_mark_dirty(surface);
  bool written = cairo_surface_write_to_png(surface, argv[2]) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  // The plane goes before the resource manager, and the shell's pointer to it is cleared because
  // the shell lives until the end of main.
  main->Clear();
  delete main;
  shell.pMainPlane = nullptr;
  delete app.poResourceManager;
  app.poResourceManager = nullptr;
  pApp = nullptr;
  return written ? 0 : 1;
}
