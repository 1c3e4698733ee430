/*
 * Times three levels of text work without a real window: rendering a font's glyph sheet, drawing a
 * wrapped paragraph and repainting a dialog full of labelled buttons. Each benchmark builds its
 * own TextEngine, which sets the global pApp, loads the font and button picture and shows a main
 * plane. Since pApp is shared, only one engine can be in use at a time, and its destructor must
 * run before the next is made.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/gexbutton.h"
#include "gexlib/gexdialogbox.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/tsprite.h"
#include "gexlib/platform/window.h"

namespace {

constexpr int32_t kButtonPicture = 9990400;
constexpr int32_t kTextFont = 80;  // TrueType: the interface face without a style
constexpr int32_t kTrueType = 2100080;

using HeadlessApplication = NullApplication;

// Four cels of a 120 x 32 rounded button face in two colours.
std::vector<uint8_t> ButtonPicture() {
  TEX builder;
  for (int c = 0; c < 4; c++) {
    std::vector<uint8_t> rgba(120 * 32 * 4, 0);
    for (int y = 0; y < 32; y++)
      for (int x = 0; x < 120; x++) {
        // The corners are squares of 3 x 3 pixels: x 0 to 2 or 117 to 119 with y 0 to 2 or 29 to
        // 31. They get alpha 0, which makes the face look rounded.
        bool corner = (x < 3 || x > 116) && (y < 3 || y > 28);
        uint8_t* p = &rgba[(size_t(y) * 120 + x) * 4];
        // Green rises by 10 a cel, from 111 to 141, so the four cels differ.
        p[0] = 31, p[1] = uint8_t(111 + 10 * c), p[2] = 120, p[3] = corner ? 0 : 255;
      }
    builder.AddCel(rgba.data(), 120, 32, 4, false, false);
  }
  builder.EncodeCels(4);
  return builder.WriteToVector();
}

// An engine with a shown 800 x 600 main plane on a null window, the interface TrueType face in
// its cache and a button picture.
struct TextEngine {
  TextEngine() {
    pApp = &app;
    app.poResourceManager = new ResourceManager("text-bench");
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::vector<uint8_t> face((std::istreambuf_iterator<char>(in)), {});
    app.poResourceManager->AddResource(new Resource(RESOURCE_TYPE_TTF, kTrueType, face.data(),
                                                    int32_t(face.size()), app.poResourceManager));
    std::vector<uint8_t> button = ButtonPicture();
    app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, kButtonPicture, button.data(),
                                                   int32_t(button.size()), app.poResourceManager));
    shell = std::make_unique<gexShell>(800, 600);
    shell->pMainPlane = new gexPlane(false, nullptr, 800, 600);
    main = shell->pMainPlane;
    main->SetBackgroundColor(20, 33, 61);
    main->Show();
  }
  ~TextEngine() {
    // Runs from the end so that the remaining indices stay valid if deleting a plane takes it out
    // of the list. The main plane is left for the steps below.
    for (int32_t i = shell->planes.Size() - 1; i >= 0; i--) {
      gexObject* plane = shell->planes.At(i);
      if (plane != main) delete plane;
    }
    main->Clear();
    // The shell goes while the resource manager and pApp still exist, so its teardown can still
    // reach them.
    shell.reset();
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    pApp = nullptr;
  }
  HeadlessApplication app;
  std::unique_ptr<gexShell> shell;
  gexPlane* main = nullptr;
};

// The first use of a TrueType font at a size and colour renders its 256-glyph sheet.
void BM_FontSheetFirstUse(benchmark::State& state) {
  TextEngine engine;
  uint8_t shade = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto text = std::make_unique<gexText>();
    // Steps of 4 wrap in eight bits, so the shade repeats after 64 passes. That still counts as a
    // first use, because each pass discards its sheet at the end.
    shade = uint8_t(shade + 4);  // a colour not cached yet
    state.ResumeTiming();
    text->SetFont(kTextFont, 12, uint32_t(shade) | 0x00204000u);
    // Asked for inside the timed part, so the rendering is counted whether SetFont or this call
    // does it.
    benchmark::DoNotOptimize(text->GetGlyphSheet());
    state.PauseTiming();
    // The pointer is fetched before the text is destroyed, and the text goes before the sheet it
    // uses is discarded.
    TSprite* sheet = text->GetGlyphSheet();
    text.reset();
    engine.app.poResourceManager->Discard(sheet);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FontSheetFirstUse)->Unit(benchmark::kMillisecond);

void BM_DrawWrappedText20Lines(benchmark::State& state) {
  TextEngine engine;
  // The sentence has 45 characters with its blank, so the loop stops at 22 copies, 990 characters.
  std::string words;
  while (words.size() < 20 * 48) words += "The quick brown fox jumps over the lazy dog. ";
  gexText* text =
      engine.main->AddText(nullptr, 1, words.c_str(), kTextFont, 320, 20 * 13, 40, 40, 1, 5);
  text->SetFont(kTextFont, 11, 0x00FFFFFFu);
  // The height given to AddText assumed 13 pixels a line; this replaces it with room for 20 lines
  // of the font just set.
  text->SetHeight(20 * text->GetLineHeight());
  // Wrapping at the width of 320 decides the real number of lines, so it is reported with the time
  // instead of being taken as 20.
  int32_t lines = text->GetNumLines();
  Rect all{0, 0, 800, 600};
  for (auto _ : state) text->Draw(all);
  state.counters["lines"] = lines;
}
BENCHMARK(BM_DrawWrappedText20Lines)->Unit(benchmark::kMicrosecond);

void BM_RepaintDialog40Buttons(benchmark::State& state) {
  TextEngine engine;
  auto* dialog = new gexDialogBox(true, nullptr);
  dialog->SetBackgroundColor(246, 235, 221);
  dialog->SetSize(640, 480);
  for (int32_t i = 0; i < 40; i++) {
    // Five columns and eight rows: button 39 lands at 510, 416, and its 120 x 32 face ends at 630,
    // 448, inside the 640 x 480 dialog.
    gexButton* button = dialog->AddButton(nullptr, i, kButtonPicture, 10 + (i % 5) * 125,
                                          10 + (i / 5) * 58, 2, "Button", kTextFont);
    button->GetLabel()->SetFont(kTextFont, 12, 0x00FFFFFFu);
  }
  dialog->Center(0, 0);
  dialog->Show();
  VWindow* canvas = engine.main->GetCanvas();
  // Paints what building and showing the dialog left dirty, so the first timed pass does not pay
  // for it.
  canvas->FlushDirtyRects();
  for (auto _ : state) {
    // Marks the whole dialog dirty again on each pass; the flush before it left nothing to
    // repaint.
    dialog->InvalidateAll();
    canvas->FlushDirtyRects();
  }
}
BENCHMARK(BM_RepaintDialog40Buttons)->Unit(benchmark::kMillisecond);

}  // namespace
