// The TEX picture format and its run codec: checking, row coding and painting straight from runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

// A picture is a 256-colour palette and loops of cels, each cel a run-length coded image whose rows
// mix transparent, indexed, translucent, blend-mode and direct-colour runs. Painters draw one coded
// row straight into a row of 32-bit frame-buffer pixels (0xAARRGGBB), with no decoded copy.

// Run types (the type byte of a run).
constexpr uint8_t TEX_RUN_TRANSPARENT = 1;
constexpr uint8_t TEX_RUN_INDEXED = 2;
constexpr uint8_t TEX_RUN_TRANSLUCENT = 4;
constexpr uint8_t TEX_RUN_REPEAT = 8;
constexpr uint8_t TEX_RUN_OVERLAY = 14;
constexpr uint8_t TEX_RUN_SCREEN = 15;
constexpr uint8_t TEX_RUN_ADD = 16;
constexpr uint8_t TEX_RUN_MULTIPLY = 32;
constexpr uint8_t TEX_RUN_ADD_PRODUCT = 64;
constexpr uint8_t TEX_RUN_DIRECT = 130;
constexpr uint8_t TEX_RUN_DIRECT_TRANSLUCENT = 132;
constexpr uint8_t TEX_RUN_DIRECT_REPEAT = 136;

// Encoder modes: indexed with alpha, the five blend types, direct colour.
constexpr int TEX_MODE_INDEXED = 4;
constexpr int TEX_MODE_DIRECT = 128;

// File layout.
constexpr size_t TEX_PALETTE_OFFSET = 8;
constexpr size_t TEX_PALETTE_BYTES = 768;
constexpr size_t TEX_HEADER_BYTES = 778;  // magic, version, palette, loop count
constexpr size_t TEX_CEL_HEADER_BYTES = 12;
// A coded row's length field is 16 bits wide.
constexpr size_t TEX_MAX_ROW_BYTES = 65535;

// Bytes of payload that follow a run's 3-byte head; 0 for a type no painter knows (the reader
// refuses rows holding one).
size_t TexRunPayloadBytes(uint8_t type, uint16_t count);
bool IsKnownTexRunType(uint8_t type);

// One coded row of a decoded picture: where its runs start inside the picture's bytes, and how
// many pixels from the left its runs cover without running past the row's bytes or the cel's
// width. Painting and pixel queries never go beyond that count.
struct TexRow {
  const uint8_t* runs = nullptr;
  int coveredPixels = 0;
};

struct TexCel {
  int16_t width = 0;
  int16_t height = 0;
  int16_t reserved1 = 0;
  int16_t reserved2 = 0;
  int16_t xOffset = 0;
  int16_t yOffset = 0;
  std::vector<TexRow> rows;  // height many
};

struct TexLoop {
  std::vector<TexCel> cels;
};

// The decoded index of a TEX picture. Row pointers point into the bytes given to ParseTexPicture,
// which must outlive it.
struct TexPicture {
  const uint8_t* palette = nullptr;  // 256 entries {red, green, blue}
  std::vector<TexLoop> loops;
  // Rows whose runs stopped short of, or ran past, the cel's width or the row's bytes.
  int clippedRows = 0;
};

// Checks and indexes a TEX picture. Refuses (false, with a debug line naming the fault) a wrong
// magic or version, a count or length that runs past the bytes, a negative size or a run of an
// unknown type; a row whose runs do not cover exactly its width is kept but clipped to what its
// runs cover. On refusal the picture is left empty.
bool ParseTexPicture(const uint8_t* data, size_t size, TexPicture& picture);

// Colour operations. A palette entry {red, green, blue} becomes 0xFF000000 | r << 16 | g << 8 | b.
uint32_t MakePixel(uint8_t red, uint8_t green, uint8_t blue);
uint32_t PaletteEntryToPixel(uint32_t entryBGR);  // 0x00BBGGRR -> 0xFFRRGGBB
uint32_t SwapRedBlue(uint32_t color);             // exchanges the lowest and the third byte
inline uint32_t ColorToPixel(uint32_t color) {
  return SwapRedBlue(color);
}
void UnpackRGB(uint32_t rgb, uint8_t out[3]);  // 0xRRGGBB -> {red, green, blue}

// Codes one row. Modes: 4 (one index byte per pixel), 14, 15, 16, 32, 64 (indexed, coded with
// that blend type), 128 (four bytes per pixel, blue, green, red and a spare byte; the first three
// are stored). `alphas`, when given, holds one byte per pixel. False (and an empty buffer) for an
// unknown mode, a negative count, or a row that would code to more than 65,535 bytes.
bool EncodeTexRow(const uint8_t* pixels, int pixelCount, const uint8_t* alphas, int mode,
                  std::vector<uint8_t>& runs);

// The painters: one call per destination row. They start at `startColumn` of the coded row and
// paint `pixelCount` source pixels (each into `scale` destination pixels), or stop at a run of
// count 0. The caller keeps startColumn + pixelCount within the row's covered pixels.
// PaintRowOpaque serves alpha 255 at scale 1; PaintRowBlended every other alpha and scale, and
// PaintRowColoredAlpha replaces both while gShowColoredAlpha is on; the last two read the alpha
// table chosen by SelectAlphaTable.
void PaintRowOpaque(uint32_t* dest, const uint8_t* runs, int startColumn, int pixelCount,
                    const uint32_t* colorTable, int alpha, int scale);
void PaintRowBlended(uint32_t* dest, const uint8_t* runs, int startColumn, int pixelCount,
                     const uint32_t* colorTable, int alpha, int scale);
void PaintRowColoredAlpha(uint32_t* dest, const uint8_t* runs, int startColumn, int pixelCount,
                          const uint32_t* colorTable, int alpha, int scale);

// The ShowColoredAlpha debug setting: translucent and blend runs show in marker colours.
extern bool gShowColoredAlpha;

// Makes T[x] = x * alpha / 255 the current alpha table; the last two alphas asked for are kept.
const uint8_t* SelectAlphaTable(int alpha);

// One pixel of a cel: outside the cel (or past its covered pixels) index 0, alpha 0, type 1.
struct TexPixelInfo {
  uint8_t index = 0;
  uint8_t alpha = 0;
  uint8_t type = TEX_RUN_TRANSPARENT;
};
TexPixelInfo GetTexPixelInfo(const std::vector<TexLoop>& loops, int loop, int cel, int x, int y);
bool IsTexPixelSolid(const std::vector<TexLoop>& loops, int loop, int cel, int x, int y,
                     int threshold);

// Maps 5-bit-per-channel colours to the nearest palette entry (entries with a channel more than
// 100 away never win); 0 where no entry is near.
class InverseColorMap {
 public:
  void Build(const uint8_t* palette);  // 256 entries {red, green, blue}
  uint8_t Lookup(uint8_t red, uint8_t green, uint8_t blue) const {
    return map_[(red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3)];
  }

 private:
  uint8_t map_[32768] = {};
};

// Reads or writes `count` values of 1, 2 or 4 bytes in file order (little-endian on disk, as in
// memory on this platform); false when the file is null or fewer values went through.
bool ReadBytes(FILE* file, uint8_t* values, size_t count);
bool ReadInt16Array(FILE* file, int16_t* values, size_t count);
bool ReadInt32Array(FILE* file, int32_t* values, size_t count);
bool WriteBytes(FILE* file, const uint8_t* values, size_t count);
bool WriteInt16Array(FILE* file, const int16_t* values, size_t count);
bool WriteInt32Array(FILE* file, const int32_t* values, size_t count);
