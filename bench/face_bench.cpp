/*
 * Times the refresh and expression change of a complete face, using pictures drawn in memory
 * instead of the data build's. MadeFace sets up the engine, registers made-up pictures for twelve
 * parts, enters their numbers in a FaceRecord and gives that to the face. The benchmark then works
 * on this one face, which is taken down before the plane and the resource manager.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/tsprite.h"
#include "shell/face.h"

namespace {

using FaceBenchApplication = NullApplication;

// A picture of `cels` cels of a solid disc, the size of a face piece.
std::vector<uint8_t> PiecePicture(int cels, int width, int height) {
  std::vector<uint8_t> rgba(size_t(width) * height * 4);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
      int dx = x - width / 2, dy = y - height / 2;
      // The ellipse test multiplied out to stay in integers. At 10 x 12, dx = 4 on the middle row
      // gives 2304 < 3600 and is inside; dx = -5 gives 3600 and is outside. The product fits an
      // int only while width * height stays at or below 46340.
      bool inside =
          dx * dx * height * height + dy * dy * width * width < width * width * height * height / 4;
      p[0] = 200;
      p[1] = 150;
      p[2] = 120;
      p[3] = inside ? 255 : 0;
    }
  }
  TEX builder;
  // All cels hold the same pixels, so switching cels changes no shape.
  for (int i = 0; i < cels; i++) builder.AddCel(rgba.data(), width, height, 4, false, false);
  builder.EncodeCels(4);
  builder.SetCelOffset(10, 10);
  return builder.WriteToVector();
}

// A made face of every part, on a shown plane: what a talking seat redraws.
struct MadeFace {
  MadeFace() {
    pApp = &app;
    app.poResourceManager = new ResourceManager("face-bench");
    shell = std::make_unique<gexShell>(800, 600);
    shell->pMainPlane = new gexPlane(false, nullptr, 800, 600);
    shell->pMainPlane->Show();
    // Here pictures is how many consecutively numbered resources a part gets, and cels how many
    // cels each holds; the mouth has 3 pictures of 15 cels.
    struct Piece {
      int32_t part, pictures, cels, width, height;
    } pieces[] = {
        {FACE_TORSO, 1, 5, 90, 20}, {FACE_CLOTHING, 1, 1, 90, 18},    {FACE_HEAD, 4, 5, 50, 56},
        {FACE_LEYE, 3, 5, 10, 7},   {FACE_REYE, 3, 5, 10, 7},         {FACE_HAIR, 1, 2, 60, 50},
        {FACE_NOSE, 3, 1, 10, 12},  {FACE_MOUTH, 3, 15, 18, 12},      {FACE_LBROW, 3, 3, 12, 5},
        {FACE_RBROW, 3, 3, 12, 5},  {FACE_FACIALHAIR, 1, 15, 40, 26}, {FACE_GLASSES, 1, 4, 44, 14}};
    FaceRecord record = {};
    record.colourSet = 1;
    for (const Piece& piece : pieces) {
      // Parts are 1000 numbers apart, so their runs cannot collide: part 3 with three pictures
      // takes 1023000 to 1023002. The record holds only the first number.
      int32_t number = 1020000 + 1000 * piece.part;
      record.partNumbers[piece.part] = number;
      for (int32_t i = 0; i < piece.pictures; i++) {
        std::vector<uint8_t> bytes = PiecePicture(piece.cels, piece.width, piece.height);
        app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, number + i, bytes.data(),
                                                       int32_t(bytes.size()),
                                                       app.poResourceManager));
      }
    }
    face = std::make_unique<MienwrightFace>();
    face->CreateViews(shell->pMainPlane, nullptr);
    face->SetPriority(110);
    face->SetRecord(record);
    face->SetPosition(300, 200);
    // Refreshed once with everything set, so the timed loop starts from a finished face.
    face->Refresh();
  }
  ~MadeFace() {
    // The face goes first, while the plane its views were created on is still there.
    face.reset();
    shell->pMainPlane->Clear();
    shell.reset();
    delete app.poResourceManager;
    pApp = nullptr;
  }

  FaceBenchApplication app;
  std::unique_ptr<gexShell> shell;
  std::unique_ptr<MienwrightFace> face;
};

// Lip-sync changes a seat's expression several times a second for up to four seats, and every
// setter of the editor refreshes the whole face.
void BM_FaceRefreshExpression(benchmark::State& state) {
  MadeFace made;
  int32_t expression = 0;
  for (auto _ : state) {
    // Refreshes under the expression that the previous iteration set.
    made.face->Refresh();
    made.face->SetExpression(expression, expression % 3);
    // Runs through 0 to 20. As 21 is a multiple of 3, each expression keeps the same second
    // argument on every round: 5 goes with 2.
    expression = (expression + 1) % 21;
  }
}
BENCHMARK(BM_FaceRefreshExpression);

}  // namespace
