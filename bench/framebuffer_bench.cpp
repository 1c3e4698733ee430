/*
 * Times whole-window fills and blends on 800 x 600 pixels of 32 bits, and the gathering of dirty
 * rects. The opaque fill can be read against std::fill_n, and the alpha blend against SDL's
 * blitter with the same two colours. Buffers are made before each loop, so their allocation is not
 * timed.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/null_window.h"

namespace {

void BM_FillRectOpaqueFull(benchmark::State& state) {
  FrameBuffer fb(800, 600, 4, false);
  uint32_t colour = 0xFF336699u;
  for (auto _ : state) {
    fb.FillRect(0, 0, 799, 599, colour, kDrawOpaque);
    benchmark::DoNotOptimize(fb.GetMemory());
    // Successive fills write different values; the unsigned counter may wrap without harm.
    ++colour;
  }
}
BENCHMARK(BM_FillRectOpaqueFull);

void BM_StdFillFull(benchmark::State& state) {
  std::vector<uint32_t> pixels(800 * 600);
  uint32_t colour = 0xFF336699u;
  for (auto _ : state) {
    std::fill_n(pixels.data(), pixels.size(), colour);
    benchmark::DoNotOptimize(pixels.data());
    ++colour;
  }
}
BENCHMARK(BM_StdFillFull);

void BM_FillRectBlendFull(benchmark::State& state) {
  FrameBuffer fb(800, 600, 4, false);
  fb.FillRect(0, 0, 799, 599, 0xFF204060u, kDrawOpaque);
  for (auto _ : state) {
    fb.FillRect(0, 0, 799, 599, 0x80F0A030u, kDrawAlphaBlend);
    benchmark::DoNotOptimize(fb.GetMemory());
  }
}
BENCHMARK(BM_FillRectBlendFull);

// The same work through SDL's own blender: an 800 x 600 ARGB surface at alpha 128.
void BM_SdlBlendBlitFull(benchmark::State& state) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* dest = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(source, nullptr, 0x80F0A030u);
  SDL_FillRect(dest, nullptr, 0xFF204060u);
  // The blit blends only because of the source's mode; SDL_BLENDMODE_NONE would copy. Red 32 under
  // 240 at alpha 128 becomes about 136 on the first pass, and later passes start from that result.
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_BlitSurface(source, nullptr, dest, nullptr);
    benchmark::DoNotOptimize(dest->pixels);
  }
  SDL_FreeSurface(source);
  SDL_FreeSurface(dest);
}
BENCHMARK(BM_SdlBlendBlitFull);

// Thirty scattered rects, some of which merge, as a busy frame adds them.
void BM_DirtyRects30(benchmark::State& state) {
  NullWindow window;
  window.Create(800, 600);
  window.Show();
  for (auto _ : state) {
    for (int i = 0; i < 30; ++i) {
      // Rects stay inside the window: x + width is at most 759 + 40. For i = 8, x is 16, y is 488
      // and the width is 40.
      int x = (i * 97) % 760, y = (i * 61) % 560;
      window.AddDirtyRect(Rect{x, y, x + 24 + i % 3 * 8, y + 16});
    }
    benchmark::DoNotOptimize(window.GetDirtyRects().data());
    window.ClearDirtyRects();
  }
}
BENCHMARK(BM_DirtyRects30);

}  // namespace
