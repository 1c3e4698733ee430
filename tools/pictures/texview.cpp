// Looks inside a TEX picture the build made.
//
//   texview <file>                                  loops, cels and the runs of every row
//   texview <file> --png <out.png> [--loop L] [--cel C] [--scale S] [--alpha A]
//           [--background RRGGBB]                   renders one cel (over a checkerboard)

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/texture.h"
#include "gexlib/platform/tsprite.h"

namespace {

// Reads in chunks of 64 KiB until fread returns 0. A file that cannot be opened and a file without
// bytes both give an empty vector, so main reports the two cases with one message.
std::vector<uint8_t> ReadWholeFile(const char* path) {
  std::vector<uint8_t> bytes;
  FILE* file = std::fopen(path, "rb");
  if (!file) return bytes;
  uint8_t buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + got);
  std::fclose(file);
  return bytes;
}

// A type byte outside the listed ones gives "unknown", so PrintPicture can go on with the row.
const char* RunName(uint8_t type) {
  switch (type) {
    case TEX_RUN_TRANSPARENT:
      return "transparent";
    case TEX_RUN_INDEXED:
      return "indexed";
    case TEX_RUN_TRANSLUCENT:
      return "translucent";
    case TEX_RUN_REPEAT:
      return "repeat";
    case TEX_RUN_OVERLAY:
      return "overlay";
    case TEX_RUN_SCREEN:
      return "screen";
    case TEX_RUN_ADD:
      return "add";
    case TEX_RUN_MULTIPLY:
      return "multiply";
    case TEX_RUN_ADD_PRODUCT:
      return "add-product";
    case TEX_RUN_DIRECT:
      return "direct";
    case TEX_RUN_DIRECT_TRANSLUCENT:
      return "direct-translucent";
    case TEX_RUN_DIRECT_REPEAT:
      return "direct-repeat";
    default:
      return "unknown";
  }
}

// Decodes the runs of a row in place. A run is a type byte, a little-endian 16-bit pixel count and
// a payload whose length depends on both.
void PrintPicture(const TexPicture& picture) {
  std::printf("loops %zu, clipped rows %d\n", picture.loops.size(), picture.clippedRows);
  for (size_t l = 0; l < picture.loops.size(); ++l) {
    const TexLoop& loop = picture.loops[l];
    std::printf("loop %zu: %zu cels\n", l, loop.cels.size());
    for (size_t c = 0; c < loop.cels.size(); ++c) {
      const TexCel& cel = loop.cels[c];
      std::printf("  cel %zu: %d x %d, offset (%d, %d)\n", c, cel.width, cel.height, cel.xOffset,
                  cel.yOffset);
      for (int y = 0; y < cel.height; ++y) {
        const TexRow& row = cel.rows[y];
        std::printf("    row %d (%d px):", y, row.coveredPixels);
        const uint8_t* run = row.runs;
        // column counts pixels, not bytes: with 10 covered pixels, runs of 4 and 6 take it to 4
        // and then to 10, where the row ends.
        for (int column = 0; column < row.coveredPixels;) {
          uint16_t count = LoadLE16(run + 1);
          // A run of no pixels would not move column forward, so the rest of the row is given up
          // here.
          if (count == 0) break;
          std::printf(" %s %u", RunName(run[0]), count);
          if (run[0] == TEX_RUN_REPEAT) std::printf("[%u]", run[3]);
          column += count;
          // Steps over the 3 header bytes and the payload. A wrong payload size would make the
          // next run's type and count come from pixel data.
          run += 3 + TexRunPayloadBytes(run[0], count);
        }
        std::printf("\n");
      }
    }
  }
}

// Returns the exit code for main. The scale is a divisor below and must be at least 1, which main
// sees to when it reads the option.
int RenderPng(TSprite& sprite, const char* out, int loop, int cel, int scale, int alpha,
              long background) {
  int width = sprite.GetWidth(loop, cel) * scale, height = sprite.GetHeight(loop, cel) * scale;
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "texview: loop %d cel %d has nothing to show\n", loop, cel);
    return 1;
  }
  FrameBuffer frameBuffer(width, height, 4, true);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The squares are 8 output pixels wide whatever the scale: in the top row x = 7 gives 0 and
      // is light, x = 8 gives 1 and is dark.
      bool light = ((x / 8) + (y / 8)) % 2 == 0;
      uint32_t checker = light ? 0xFFCCCCCC : 0xFF999999;
      // Black is 0 and a valid background, so the unset value is -1 and the test is for >= 0. The
      // top byte makes the pixel opaque: FF8000 becomes 0xFFFF8000.
      frameBuffer.GetPixelRow(y)[x] =
          background >= 0 ? 0xFF000000u | uint32_t(background) : checker;
    }
  SpriteDrawParams params;
  params.loop = loop;
  params.cel = cel;
  params.frameBuffer = &frameBuffer;
  // Both rectangles are in unscaled cel pixels; the factor travels in params.scale. A cel 20
  // pixels wide at scale 3 has width 60 here and a rectangle of 20.
  params.dest = {0, 0, width / scale, height / scale};
  params.source = {0, 0, width / scale, height / scale};
  params.alpha = alpha;
  params.scale = scale;
  sprite.Draw(params);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  uint8_t* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // Copied row by row because cairo chooses the stride, which may be more than width * 4.
  for (int y = 0; y < height; ++y)
    std::memcpy(data + size_t(y) * stride, frameBuffer.GetRow(y), size_t(width) * 4);
  // cairo must be told that its pixels were changed directly before it uses the surface again.
  cairo_surface_mark_dirty(surface);
  cairo_status_t status = cairo_surface_write_to_png(surface, out);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "texview: cannot write %s\n", out);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: texview <file> [--png <out.png> [--loop L] [--cel C] [--scale S] "
                 "[--alpha A] [--background RRGGBB]]\n");
    return 2;
  }
  const char* png = nullptr;
  int loop = 0, cel = 0, scale = 1, alpha = 255;
  long background = -1;
  // Options are read in pairs, so a last option without a value is ignored, and so is an unknown
  // name together with its value.
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--png")
      png = argv[i + 1];
    else if (option == "--loop")
      loop = std::atoi(argv[i + 1]);
    else if (option == "--cel")
      cel = std::atoi(argv[i + 1]);
    else if (option == "--scale")
      scale = std::max(1, std::atoi(argv[i + 1]));
    else if (option == "--alpha")
      alpha = std::atoi(argv[i + 1]);
    else if (option == "--background")
      background = std::strtol(argv[i + 1], nullptr, 16);
  }
  std::vector<uint8_t> bytes = ReadWholeFile(argv[1]);
  if (bytes.empty()) {
    std::fprintf(stderr, "texview: cannot read %s\n", argv[1]);
    return 1;
  }
  // The sprite is given a bare pointer into bytes, which is declared first and therefore outlives
  // it.
  TSprite sprite(RESOURCE_TYPE_TEX, 1, bytes.data(), int32_t(bytes.size()), nullptr);
  if (sprite.GetNumLoops() == 0) {
    std::fprintf(stderr, "texview: %s is not a readable TEX picture\n", argv[1]);
    return 1;
  }
  if (png) return RenderPng(sprite, png, loop, cel, scale, alpha, background);
  PrintPicture(sprite.GetPicture());
  return 0;
}
