// The hot path of every frame: painting pictures from their runs, side by side with a plain copy
// and SDL's own blits of the same picture.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/tsprite.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

// An opaque 800 x 600 picture of 200 colours whose neighbours all differ, so that every row is
// literal indexed runs: the most work a full-screen picture can ask of the painter.
struct BenchPicture {
  std::vector<uint8_t> indices;  // kWidth x kHeight
  std::vector<uint8_t> palette;  // 256 x {red, green, blue}
  std::vector<uint8_t> tex;

  BenchPicture() : indices(kWidth * kHeight), palette(768, 0) {
    for (int i = 0; i < 200; ++i) {
      palette[3 * i] = uint8_t(i + 30);
      palette[3 * i + 1] = uint8_t(255 - i);
      palette[3 * i + 2] = uint8_t((i * 37) % 256);
    }
    std::vector<uint8_t> rgba(kWidth * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        uint8_t index = uint8_t((x * 7 + y * 13 + (x * y) % 5) % 200);
        indices[y * kWidth + x] = index;
        uint8_t* p = &rgba[(y * kWidth + x) * 4];
        std::memcpy(p, &palette[3 * index], 3);
        p[3] = 255;
      }
    TEX builder;
    builder.AddCel(rgba.data(), kWidth, kHeight, 4, false, false);
    builder.EncodeCels(4);
    tex = builder.WriteToVector();
  }
};

const BenchPicture& Picture() {
  static BenchPicture picture;
  return picture;
}

void DrawFull(benchmark::State& state, int alpha) {
  const BenchPicture& picture = Picture();
  TSprite sprite(RESOURCE_TYPE_TEX, 1, picture.tex.data(), int32_t(picture.tex.size()), nullptr);
  FrameBuffer frameBuffer(kWidth, kHeight, 4, false);
  SpriteDrawParams params;
  params.frameBuffer = &frameBuffer;
  params.dest = {0, 0, kWidth, kHeight};
  params.source = {0, 0, kWidth, kHeight};
  params.alpha = alpha;
  for (auto _ : state) {
    sprite.Draw(params);
    benchmark::DoNotOptimize(frameBuffer.GetMemory());
    benchmark::ClobberMemory();
  }
}

void BM_Memcpy800x600(benchmark::State& state) {
  std::vector<uint8_t> source(kWidth * kHeight * 4, 7), dest(kWidth * kHeight * 4);
  for (auto _ : state) {
    std::memcpy(dest.data(), source.data(), dest.size());
    benchmark::DoNotOptimize(dest.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy800x600);

void BM_TexDrawOpaqueFull(benchmark::State& state) {
  DrawFull(state, 255);
}
BENCHMARK(BM_TexDrawOpaqueFull);

void BM_TexDrawBlend128Full(benchmark::State& state) {
  DrawFull(state, 128);
}
BENCHMARK(BM_TexDrawBlend128Full);

// The same picture as an 8-bit indexed SDL surface with the same palette, onto ARGB8888.
void BM_SdlBlitIndex8Full(benchmark::State& state) {
  const BenchPicture& picture = Picture();
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Surface* dest =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Color colors[256];
  for (int i = 0; i < 256; ++i)
    colors[i] = {picture.palette[3 * i], picture.palette[3 * i + 1], picture.palette[3 * i + 2],
                 255};
  SDL_SetPaletteColors(source->format->palette, colors, 0, 256);
  for (int y = 0; y < kHeight; ++y)
    std::memcpy(static_cast<uint8_t*>(source->pixels) + y * source->pitch,
                &picture.indices[y * kWidth], kWidth);
  for (auto _ : state) {
    SDL_BlitSurface(source, nullptr, dest, nullptr);
    benchmark::DoNotOptimize(dest->pixels);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(source);
  SDL_FreeSurface(dest);
}
BENCHMARK(BM_SdlBlitIndex8Full);

// A font's glyph sheet, coded on its first use at run time: 256 anti-aliased glyphs of 18 x 24.
void BM_EncodeFontSheet(benchmark::State& state) {
  constexpr int kGlyphWidth = 18, kGlyphHeight = 24;
  std::vector<std::vector<uint8_t>> glyphs(256);
  for (int g = 0; g < 256; ++g) {
    glyphs[g].assign(kGlyphWidth * kGlyphHeight * 4, 0);
    for (int y = 0; y < kGlyphHeight; ++y)
      for (int x = 0; x < kGlyphWidth; ++x) {
        int stroke = (x * (g % 7 + 1) + y * (g % 5 + 2)) % 23;
        uint8_t alpha =
            x < 2 || x >= kGlyphWidth - 2 || y < 3 ? 0 : uint8_t(stroke < 8 ? 255 : stroke * 11);
        uint8_t* p = &glyphs[g][(y * kGlyphWidth + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = alpha;
      }
  }
  for (auto _ : state) {
    TEX builder;
    for (const std::vector<uint8_t>& glyph : glyphs)
      builder.AddCel(glyph.data(), kGlyphWidth, kGlyphHeight, 4, true, true);
    builder.EncodeCels(4);
    std::vector<uint8_t> bytes = builder.WriteToVector();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetLabel("256 glyphs");
}
BENCHMARK(BM_EncodeFontSheet)->Unit(benchmark::kMillisecond);

}  // namespace
