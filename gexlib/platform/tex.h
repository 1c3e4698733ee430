// The TEX encoder: the data tools' pictures and the text renderer's glyph sheets are coded by it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gexlib/platform/object.h"

// Builds a TEX picture in memory from 32-bit images (bytes red, green, blue, alpha per pixel, rows
// top first): decides transparency, cuts images into cels, chooses the palette (exactly for at
// most 256 colours, by median cut and dithering otherwise) and codes the rows.
// Use: AddCel for each image, EncodeCels, GetSize, Write into a buffer of that size.
class TEX : public Object {
 public:
  TEX();
  ~TEX() override;

  // Appends an empty loop; later cels go to it.
  void AddLoop();

  // Prepares an image as a pending cel. Mode 4 for images with an alpha channel (an image whose
  // alpha bytes are all 0 but which has colour is taken as opaque); 14, 15, 16, 32, 64 for the
  // blend modes, whose neutral colour becomes transparent; 128 for direct colour. With `trim` the
  // fully transparent borders are cut off (and become the offsets with `keepOffsets`); without
  // it, even a wholly transparent image keeps its size. With `splitAtSeparators` (for artwork
  // sheets only: a thin near-white glyph would look like one), rows alternating near white and
  // near black on even and odd columns cut the image into bands, each a trimmed cel of its own.
  void AddCel(const uint8_t* pixels, int width, int height, int mode, bool trim, bool keepOffsets,
              bool splitAtSeparators = false);

  // Moves the last pending cel by (dx, dy) from where it would be drawn: a cel can then reach to
  // the left of or above its view's origin.
  void OffsetPendingCel(int dx, int dy);

  // Codes the pending cels into the current loop (replacing its cels) and chooses the palette.
  // False when a row would code to more than 65,535 bytes; the loop is then left empty.
  bool EncodeCels(int mode);

  // 778 + 2 per loop + 12 per cel + (2 + length) per row.
  size_t GetSize() const;
  // Writes the picture into `buffer` (GetSize bytes); returns the bytes written.
  size_t Write(uint8_t* buffer) const;
  std::vector<uint8_t> WriteToVector() const;

  // Copies `count` palette entries {red, green, blue} and makes that the colour count.
  void SetPalette(const uint8_t* colors, int count);
  // Sets the offsets of the last coded cel of the last loop.
  void SetCelOffset(int x, int y);

  const uint8_t* GetPalette() const { return palette_; }
  int GetColorCount() const { return colorCount_; }
  int GetNumLoops() const { return int(loops_.size()); }
  int GetNumPendingCels() const { return int(pending_.size()); }

 private:
  struct PendingCel {
    int16_t xOffset = 0, yOffset = 0, width = 0, height = 0;
    std::vector<uint8_t> pixels;  // red, green, blue, alpha
  };
  struct CodedCel {
    int16_t width = 0, height = 0, xOffset = 0, yOffset = 0;
    std::vector<std::vector<uint8_t>> rows;
  };
  struct Loop {
    std::vector<CodedCel> cels;
  };

  void AddBands(const uint8_t* pixels, int width, int height, int mode,
                const std::vector<int>& separators);
  void ChoosePalette(std::vector<uint32_t>& histogram, bool& exact);
  void MedianCut(const std::vector<uint32_t>& histogram);
  void MapExact(const PendingCel& cel, std::vector<uint8_t>& indices,
                std::vector<uint8_t>& alphas) const;
  void MapDithered(const PendingCel& cel, std::vector<uint32_t>& inverse,
                   std::vector<uint8_t>& indices, std::vector<uint8_t>& alphas) const;
  void FillInverseBlock(std::vector<uint32_t>& inverse, int red, int green, int blue) const;

  uint8_t palette_[768];
  int colorCount_ = 0;
  std::vector<uint32_t> exactColors_;  // 0xRRGGBB in order of first appearance
  std::vector<Loop> loops_;
  std::vector<PendingCel> pending_;
};
