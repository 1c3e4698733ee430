// The card table's drawing: one card from its sheet into the frame buffer beside SDL's blended
// blit of the same picture, and a full redraw of a two-deck table with its pile outlines.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/tsprite.h"

namespace {

// The product's card sheet and the cel drawn: the king of hearts.
constexpr int32_t kSheet = 3150140;
constexpr int kCel = 37;
constexpr int32_t kFelt = 9990030;

// The application with the program folder's main archive.
struct CardPictures {
  CardPictures() {
    pApp = &app;
    AddArchiveFolder(VARARU_GAME_DIR);
    AddArchiveName("vararu.pod");
    app.poResourceManager = new ResourceManager(nullptr);
  }
  ~CardPictures() {
    if (sheet) app.poResourceManager->Release(sheet);
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    ClearArchiveFolders();
    ClearArchiveNames();
    pApp = nullptr;
  }
  // The card sheet, or null (the benchmark skipped) when the data build has not made it.
  TSprite* Sheet(benchmark::State& state) {
    sheet = static_cast<TSprite*>(app.poResourceManager->Acquire(RESOURCE_TYPE_TEX, kSheet));
    if (sheet && sheet->GetNumLoops() > 0) return sheet;
    state.SkipWithError("run the data build first");
    return nullptr;
  }
  NullApplication app;
  TSprite* sheet = nullptr;
};

void BM_DrawCard(benchmark::State& state) {
  CardPictures pictures;
  TSprite* sheet = pictures.Sheet(state);
  if (!sheet) return;
  FrameBuffer frameBuffer(800, 600, 4, false);
  int width = sheet->GetWidth(0, kCel), height = sheet->GetHeight(0, kCel);
  SpriteDrawParams params;
  params.cel = kCel;
  params.frameBuffer = &frameBuffer;
  params.dest = {100, 100, 100 + width, 100 + height};
  params.source = {0, 0, width, height};
  for (auto _ : state) {
    sheet->Draw(params);
    benchmark::DoNotOptimize(frameBuffer.GetMemory());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawCard);

// The same card as a 32-bit surface with its alpha, blended onto an 800 x 600 surface.
void BM_SdlBlendBlitCard(benchmark::State& state) {
  CardPictures pictures;
  TSprite* sheet = pictures.Sheet(state);
  if (!sheet) return;
  int width = sheet->GetWidth(0, kCel), height = sheet->GetHeight(0, kCel);
  SDL_Surface* card =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t rgba[4], type = 0;
      sheet->GetPixel(0, kCel, x, y, rgba, &type);
      static_cast<uint32_t*>(card->pixels)[y * card->pitch / 4 + x] =
          uint32_t(rgba[3]) << 24 | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
    }
  SDL_SetSurfaceBlendMode(card, SDL_BLENDMODE_BLEND);
  SDL_Rect at{100, 100, width, height};
  for (auto _ : state) {
    SDL_Rect dest = at;
    SDL_BlitSurface(card, nullptr, screen, &dest);
    benchmark::DoNotOptimize(screen->pixels);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(card);
  SDL_FreeSurface(screen);
}
BENCHMARK(BM_SdlBlendBlitCard);

// A felt table of 800 x 600: a radial gradient coded with dithering, as a drawn table is.
std::vector<uint8_t> Felt() {
  std::vector<uint8_t> rgba(800 * 600 * 4);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      double d = std::hypot(x - 400.0, y - 300.0) / 500.0;
      uint8_t* p = &rgba[(size_t(y) * 800 + x) * 4];
      p[0] = uint8_t(0x1E - (0x1E - 0x14) * d);
      p[1] = uint8_t(0x6B - (0x6B - 0x53) * d);
      p[2] = uint8_t(0x45 - (0x45 - 0x2F) * d);
      p[3] = 255;
    }
  TEX builder;
  builder.AddCel(rgba.data(), 800, 600, TEX_MODE_INDEXED, false, false);
  builder.EncodeCels(TEX_MODE_INDEXED);
  return builder.WriteToVector();
}

// The densest table of the two-deck games: 20 squared tableau piles in two rows, a flip pile and
// eight foundations (29 outlines) holding all 104 cards, redrawn whole.
void BM_RedrawTwoDeckTable(benchmark::State& state) {
  CardPictures pictures;
  TSprite* sheet = pictures.Sheet(state);
  if (!sheet) return;
  gexShell engine(800, 600);
  engine.pMainPlane = new gexPlane(false, nullptr, 800, 600);
  gexPlane* main = engine.pMainPlane;
  main->Show();
  std::vector<uint8_t> felt = Felt();
  pictures.app.poResourceManager->AddResource(new TSprite(
      RESOURCE_TYPE_TEX, kFelt, felt.data(), int32_t(felt.size()), pictures.app.poResourceManager));
  main->SetBackground(kFelt, 0);
  struct Pile {
    int x, y, outline, cel, cards;
  };
  std::vector<Pile> piles;
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 10; ++column)
      piles.push_back({10 + 78 * column, 180 + 120 * row, 3100070, 0, 4});
  piles.push_back({407, 450, 3100064, 4, 0});
  for (int f = 0; f < 8; ++f)
    piles.push_back({f < 4 ? 10 + 78 * f : 166 + 78 * f, 50, 3100065, 2, 3});
  int32_t id = 0, card = 0;
  for (const Pile& pile : piles) {
    gexView* outline = main->AddView(nullptr, id++, pile.outline, pile.x - 5, pile.y - 5, 1);
    outline->SetCel(pile.cel);
    for (int i = 0; i < pile.cards; ++i, ++card) {
      gexView* view = main->AddView(nullptr, id++, kSheet, pile.x - i % 2, pile.y - i / 2, 5 + i);
      view->SetCel(card % 54);
    }
  }
  auto* canvas = static_cast<NullWindow*>(main->GetCanvas());
  canvas->FlushDirtyRects();
  for (auto _ : state) {
    canvas->InvalidateAll();
    canvas->FlushDirtyRects();
    canvas->presented.clear();
    benchmark::DoNotOptimize(canvas->GetFrameBuffer()->GetMemory());
  }
  state.SetLabel(std::to_string(card) + " cards, " + std::to_string(piles.size()) + " outlines");
  main->Clear();
}
BENCHMARK(BM_RedrawTwoDeckTable)->Unit(benchmark::kMicrosecond);

}  // namespace
