// Draws a sheet of random faces through the engine, from the built face archives, into a PNG: a
// look at what players can build.
//
//   facesheet <program folder> <out.png> [seed] [expression]

#include <cairo.h>

#include <cstdio>
#include <cstdlib>

#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/window.h"
#include "shell/face.h"
#include "shell/mienwrightresource.h"

namespace {

using SheetApplication = NullApplication;

// Cells are in unscaled pixels: the sheet is 4 * 130 = 520 by 3 * 110 = 330, and the PNG twice
// that, 1040 by 660.
constexpr int kColumns = 4, kRows = 3, kCellW = 130, kCellH = 110, kScale = 2;

// A random face as the editor's random button makes one: every part that has pieces.
FaceRecord RandomFace(const MWResourceManager& parts) {
  // Zeroed first, so a part that is not chosen below, such as glasses, keeps the number 0.
  FaceRecord record = {};
  record.colourSet = int8_t(RandomInt(4));
  // The torso is drawn before the clothing because both clothing lookups take its number; the
  // other parts pass 0 there.
  int32_t torso = parts.GetPart(FACE_TORSO, parts.GetRandomPosition(FACE_TORSO, 0), 0);
  record.partNumbers[FACE_TORSO] = torso;
  record.partNumbers[FACE_CLOTHING] =
      parts.GetPart(FACE_CLOTHING, parts.GetRandomPosition(FACE_CLOTHING, torso), torso);
  for (int32_t part : {FACE_HEAD, FACE_LEYE, FACE_HAIR, FACE_NOSE, FACE_MOUTH, FACE_LBROW}) {
    record.partNumbers[part] = parts.GetPart(part, parts.GetRandomPosition(part, 0), 0);
  }
  // The pairs match, as a person's eyes and brows do.
  int32_t eye = parts.FindPart(FACE_LEYE, record.partNumbers[FACE_LEYE], 0);
  // The left eye's position is looked up from its part number and used again in the right eye's
  // list. This pairs the eyes only as long as both lists keep the same order; the brows work the
  // same way.
  record.partNumbers[FACE_REYE] = parts.GetPart(FACE_REYE, eye, 0);
  int32_t brow = parts.FindPart(FACE_LBROW, record.partNumbers[FACE_LBROW], 0);
  record.partNumbers[FACE_RBROW] = parts.GetPart(FACE_RBROW, brow, 0);
  if (RandomInt(3) == 0) {
    record.partNumbers[FACE_FACIALHAIR] =
        parts.GetPart(FACE_FACIALHAIR, parts.GetRandomPosition(FACE_FACIALHAIR, 0), 0);
  }
  if (RandomInt(3) == 0) {
    record.partNumbers[FACE_GLASSES] =
        parts.GetPart(FACE_GLASSES, parts.GetRandomPosition(FACE_GLASSES, 0), 0);
  }
  return record;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: facesheet <program folder> <out.png> [seed] [expression]\n");
    return 2;
  }
  uint32_t seed = argc > 3 ? uint32_t(std::atoi(argv[3])) : 7;
  int32_t expression = argc > 4 ? std::atoi(argv[4]) : 0;
  SheetApplication app;
  // The global application pointer, the random source and the archive names are set up before the
  // resource manager, and that before the shell and the face parts. Keep this order when adding a
  // step.
  pApp = &app;
  app.poRandom = new Random(seed);
  AddArchiveFolder(argv[1]);
  AddArchiveName("1020000.prf");
  AddArchiveName("1000000.prf");
  app.poResourceManager = new ResourceManager();
  int32_t width = kColumns * kCellW, height = kRows * kCellH;
  gexShell shell(width, height);
  shell.pMainPlane = new gexPlane(false, nullptr, width, height);
  shell.pMainPlane->SetBackgroundColor(0xF6, 0xEB, 0xDD);
  shell.pMainPlane->Show();
  MWResourceManager parts;
  if (!parts.HasParts()) {
    std::fprintf(stderr, "facesheet: no face parts in %s\n", argv[1]);
    return 1;
  }
  // Declared after the shell and parts, so the faces are destroyed before the plane's owner goes.
  MienwrightFace faces[kColumns * kRows];
  for (int i = 0; i < kColumns * kRows; i++) {
    faces[i].CreateViews(shell.pMainPlane, nullptr);
    faces[i].SetRecord(RandomFace(parts));
    // Centres the face box in its cell, filling row by row: face 5 is in column 1, row 1, so its
    // cell starts at (130, 110).
    faces[i].SetPosition((i % kColumns) * kCellW + (kCellW - FACE_BOX_WIDTH) / 2,
                         (i / kColumns) * kCellH + (kCellH - FACE_BOX_HEIGHT) / 2);
    faces[i].Refresh();
    // Expression 0, the default, leaves the face as Refresh drew it. For expression 5 the second
    // argument is 5 % 3 = 2.
    if (expression) faces[i].SetExpression(expression, expression % 3);
  }
  VWindow* canvas = shell.pMainPlane->GetCanvas();
  // Marks the whole canvas for repainting and flushes it, so that the frame buffer is up to date
  // before its pixels are read.
  canvas->InvalidateAll();
  canvas->FlushDirtyRects();
  FrameBuffer* frame = canvas->GetFrameBuffer();
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * kScale, height * kScale);
  uint8_t* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // Enlarges by repeating pixels: output rows 0 and 1 both read frame row 0, and output column
  // 1039 reads column 519. The stride is in bytes, so the row address is worked out before the
  // cast.
  for (int y = 0; y < height * kScale; y++) {
    const uint32_t* row = frame->GetPixelRow(y / kScale);
    uint32_t* out = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < width * kScale; x++) out[x] = row[x / kScale];
  }
  cairo_surface_mark_dirty(surface);
  // The result is kept in ok so that the surface is released on success and failure alike before
  // the exit code is chosen.
  bool ok = cairo_surface_write_to_png(surface, argv[2]) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok ? 0 : 1;
}
