/*
 * Builds a TEX picture in stages that share the member state. AddCel turns 32-bit images into
 * pending cels whose alpha already says what is transparent. EncodeCels chooses a palette from the
 * cels pending at that moment, replaces colours by indices (direct mode skips both) and has
 * EncodeTexRow code the rows into the last loop. Up to 256 colours are looked up exactly; more go
 * through a histogram, median cut and error diffusion. Write then lays out palette, loops and rows
 * as bytes. EncodeCels empties the pending list, so offsets are changed with OffsetPendingCel
 * before it and SetCelOffset after it.
 */
#include "gexlib/platform/tex.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/texture.h"

namespace {

// The colour census histogram: 64 x 64 x 32 cells (red >> 2, green >> 2, blue >> 3).
constexpr int kRedCells = 64, kGreenCells = 64, kBlueCells = 32;
// 131,072 cells. EncodeCels later reuses the same vector as the inverse colour map, so both uses
// must share this size and CellIndex.
constexpr int kHistogramCells = kRedCells * kGreenCells * kBlueCells;
constexpr int kMaxPaletteColors = 256;

// Blue varies fastest: cell (1, 0, 0) is 2048 and the last one, (63, 63, 31), is 131,071.
int CellIndex(int r, int g, int b) {
  return (r * kGreenCells + g) * kBlueCells + b;
}

int HistogramCell(uint8_t red, uint8_t green, uint8_t blue) {
  return CellIndex(red >> 2, green >> 2, blue >> 3);
}

// Leaves the top byte 0, so no packed colour can equal the 0xFFFFFFFF that MapExact uses for "no
// colour yet".
uint32_t PackRGB(const uint8_t* p) {
  return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

// Alpha is not looked at, and a row one pixel wide counts as a separator when that pixel is near
// white.
bool IsSeparatorRow(const uint8_t* row, int width) {
  for (int x = 0; x < width; ++x) {
    const uint8_t* p = row + 4 * x;
    bool nearWhite = p[0] >= 230 && p[1] >= 230 && p[2] >= 230;
    bool nearBlack = p[0] <= 25 && p[1] <= 25 && p[2] <= 25;
    if (x % 2 == 0 ? !nearWhite : !nearBlack) return false;
  }
  return true;
}

// The colour the blend mode leaves unchanged, or -1 for a mode without one.
int NeutralValue(int mode) {
  // These values follow from BlendModeChannel: overlay adds a multiple of (s - 128), and screen,
  // add and add-product add a multiple of s, so 128 and 0 add nothing.
  switch (mode) {
    case TEX_RUN_OVERLAY:
      return 128;
    case TEX_RUN_SCREEN:
    case TEX_RUN_ADD:
    case TEX_RUN_ADD_PRODUCT:
      return 0;
    case TEX_RUN_MULTIPLY:
      return 255;
    default:
      return -1;
  }
}

// Indexed mode keeps the image's own alpha; every other mode overwrites it with 0 or 255. Direct
// mode has no neutral value, so all its pixels become opaque.
void ApplyTransparency(std::vector<uint8_t>& pixels, int mode) {
  size_t count = pixels.size() / 4;
  if (mode == TEX_MODE_INDEXED) {
    bool anyAlpha = false, anyColor = false;
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* p = &pixels[4 * i];
      anyAlpha |= p[3] != 0;
      anyColor |= (p[0] | p[1] | p[2]) != 0;
    }
    // An image that is all zero bytes stays transparent; colour without any alpha is read as an
    // image whose alpha was left unset.
    if (!anyAlpha && anyColor)
      for (size_t i = 0; i < count; ++i) pixels[4 * i + 3] = 255;
    return;
  }
  int neutral = NeutralValue(mode);
  for (size_t i = 0; i < count; ++i) {
    uint8_t* p = &pixels[4 * i];
    bool isNeutral = neutral >= 0 && p[0] == neutral && p[1] == neutral && p[2] == neutral;
    p[3] = isNeutral ? 0 : 255;
  }
}

// Numbers of columns and rows to cut from each side, not coordinates.
struct Margins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

Margins MeasureTransparentBorders(const std::vector<uint8_t>& pixels, int width, int height) {
  auto opaqueAt = [&](int x, int y) { return pixels[(size_t(y) * width + x) * 4 + 3] != 0; };
  auto rowEmpty = [&](int y) {
    for (int x = 0; x < width; ++x)
      if (opaqueAt(x, y)) return false;
    return true;
  };
  auto columnEmpty = [&](int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      if (opaqueAt(x, y)) return false;
    return true;
  };
  Margins m;
  while (m.top < height && rowEmpty(m.top)) ++m.top;
  // Left and top take up the whole size, which AddCel recognises as nothing left. Past this line
  // some pixel is opaque, and that is what ends the three loops below without a bounds test.
  if (m.top == height) return Margins{width, height, 0, 0};
  while (rowEmpty(height - 1 - m.bottom)) ++m.bottom;
  // Columns are tested only between the remaining rows; the rows cut off are already known to be
  // empty.
  int top = m.top, bottom = height - m.bottom;
  while (columnEmpty(m.left, top, bottom)) ++m.left;
  while (columnEmpty(width - 1 - m.right, top, bottom)) ++m.right;
  return m;
}

// A block of histogram cells that ends up as one palette entry. The last two fields are derived
// from the ranges and the histogram, so ShrinkBox must run after any change of a range.
struct Box {
  int lo[3], hi[3];  // red, green, blue cell ranges, inclusive
  // Not a product but the sum of the squared weighted spans; it is 0 just when the box is a single
  // cell.
  int64_t volume = 0;
  // Occupied cells, not pixels.
  int colorCount = 0;
};

// 30 x 4, 59 x 4 and 11 x 8: a blue cell spans 8 values where the others span 4.
constexpr int kAxisWeight[3] = {120, 236, 88};  // luminance weights times the cell size

bool PlaneHasCount(const std::vector<uint32_t>& histogram, const Box& box, int axis, int at) {
  int lo[3] = {box.lo[0], box.lo[1], box.lo[2]}, hi[3] = {box.hi[0], box.hi[1], box.hi[2]};
  lo[axis] = hi[axis] = at;
  for (int r = lo[0]; r <= hi[0]; ++r)
    for (int g = lo[1]; g <= hi[1]; ++g)
      for (int b = lo[2]; b <= hi[2]; ++b)
        if (histogram[CellIndex(r, g, b)]) return true;
  return false;
}

// Moves each side inwards past empty planes, then recomputes the derived fields. The lo < hi tests
// keep at least one cell per axis, and afterwards both end planes of any axis longer than one cell
// hold colour.
void ShrinkBox(const std::vector<uint32_t>& histogram, Box& box) {
  for (int axis = 0; axis < 3; ++axis) {
    while (box.lo[axis] < box.hi[axis] && !PlaneHasCount(histogram, box, axis, box.lo[axis]))
      ++box.lo[axis];
    while (box.hi[axis] > box.lo[axis] && !PlaneHasCount(histogram, box, axis, box.hi[axis]))
      --box.hi[axis];
  }
  box.volume = 0;
  for (int axis = 0; axis < 3; ++axis) {
    int64_t span = int64_t(box.hi[axis] - box.lo[axis]) * kAxisWeight[axis];
    box.volume += span * span;
  }
  box.colorCount = 0;
  for (int r = box.lo[0]; r <= box.hi[0]; ++r)
    for (int g = box.lo[1]; g <= box.hi[1]; ++g)
      for (int b = box.lo[2]; b <= box.hi[2]; ++b)
        if (histogram[CellIndex(r, g, b)]) ++box.colorCount;
}

// While there are at most 128 boxes the one with the most occupied cells is split, which favours
// crowded regions; after that the largest one, which favours wide ranges. Ties go to the earlier
// box, and -1 means that every box is a single cell.
int PickBoxToSplit(const std::vector<Box>& boxes) {
  bool byColors = boxes.size() * 2 <= size_t(kMaxPaletteColors);
  int picked = -1;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& box = boxes[i];
    if (box.volume <= 0) continue;
    if (picked < 0 ||
        (byColors ? box.colorCount > boxes[picked].colorCount : box.volume > boxes[picked].volume))
      picked = int(i);
  }
  return picked;
}

// Compares weighted spans: 10 red, 5 green and 14 blue steps give 1200, 1180 and 1232, so blue is
// cut. Blue must be strictly longest, and green wins a tie with red.
int LongestAxis(const Box& box) {
  int span[3];
  for (int axis = 0; axis < 3; ++axis)
    span[axis] = (box.hi[axis] - box.lo[axis]) * kAxisWeight[axis];
  if (span[2] > span[0] && span[2] > span[1]) return 2;
  return span[1] >= span[0] ? 1 : 0;
}

// Centre of cell i in 8-bit units, per axis.
int CellCentre(int axis, int i) {
  // Cell 0 stands for 2 (blue 4) and the last cell for 254 (blue 252), so averages of centres stay
  // within those limits.
  return axis == 2 ? 8 * i + 4 : 4 * i + 2;
}

constexpr int kLumaWeight[3] = {30, 59, 11};

// Left squared, since the results are only compared with each other. FillInverseBlock's bounds use
// the same weights and must change together with this.
int64_t WeightedDistance(const int a[3], const uint8_t* b) {
  int64_t sum = 0;
  for (int axis = 0; axis < 3; ++axis) {
    int64_t d = a[axis] - b[axis];
    sum += kLumaWeight[axis] * d * d;
  }
  return sum;
}

// Errors below 16 pass whole, the part above counts half, and 32 is the most: 30 becomes 23, -30
// becomes -23, 100 becomes 32. This keeps a large error from smearing across its neighbours.
int LimitError(int error) {
  int magnitude = error < 0 ? -error : error;
  int limited = magnitude < 16 ? magnitude : (magnitude < 48 ? 16 + (magnitude - 16) / 2 : 32);
  return error < 0 ? -limited : limited;
}

}  // namespace

// Starts with a palette of 3 bits red, 3 bits green and 2 bits blue: entry 224 is (255, 0, 0) and
// entry 255 is white. Entries that no later palette choice overwrites keep these values.
TEX::TEX() {
  for (int i = 0; i < 256; ++i) {
    int r = i >> 5, g = (i >> 2) & 7, b = i & 3;
    palette_[3 * i] = static_cast<uint8_t>(255 * r / 7);
    palette_[3 * i + 1] = static_cast<uint8_t>(255 * g / 7);
    palette_[3 * i + 2] = static_cast<uint8_t>(85 * b);
  }
  // EncodeCels takes loops_.back() without a test, so one loop must exist from the start.
  AddLoop();
}

TEX::~TEX() = default;

// Pending cels belong to no loop yet: any that are not encoded before this call will go to the new
// loop.
void TEX::AddLoop() {
  loops_.emplace_back();
}

// Every path appends at least one pending cel, an empty one if need be, so that cel numbers stay
// in step with the calls. An image cut by n separator rows appends n + 1.
void TEX::AddCel(const uint8_t* pixels, int width, int height, int mode, bool trim,
                 bool keepOffsets, bool splitAtSeparators) {
  if (width <= 0 || height <= 0 || !pixels) {
    pending_.emplace_back();
    return;
  }
  // Sizes and offsets are stored as signed 16-bit values.
  if (width > INT16_MAX || height > INT16_MAX) {
    DebugPrint("TEX: an image of %d x %d is larger than a cel can be\n", width, height);
    pending_.emplace_back();
    return;
  }
  if (splitAtSeparators) {
    std::vector<int> separators;
    for (int y = 0; y < height; ++y)
      if (IsSeparatorRow(pixels + size_t(y) * width * 4, width)) separators.push_back(y);
    if (!separators.empty()) {
      // AddBands calls back here with splitting left off, so this goes only one level deep.
      AddBands(pixels, width, height, mode, separators);
      return;
    }
  }
  // Transparency is decided on a copy, because the caller's pixels are const, and before
  // measuring, because the borders are found by alpha.
  std::vector<uint8_t> copy(pixels, pixels + size_t(width) * height * 4);
  ApplyTransparency(copy, mode);
  Margins m;
  if (trim) m = MeasureTransparentBorders(copy, width, height);
  PendingCel cel;
  // Without trimming the margins are 0 and this cannot hold. A wholly transparent trimmed image
  // ends here as a cel of 0 x 0.
  if (m.left + m.right >= width || m.top + m.bottom >= height) {
    pending_.push_back(std::move(cel));
    return;
  }
  cel.width = static_cast<int16_t>(width - m.left - m.right);
  cel.height = static_cast<int16_t>(height - m.top - m.bottom);
  if (keepOffsets) {
    cel.xOffset = static_cast<int16_t>(m.left);
    cel.yOffset = static_cast<int16_t>(m.top);
  }
  cel.pixels.resize(size_t(cel.width) * cel.height * 4);
  for (int y = 0; y < cel.height; ++y)
    std::memcpy(&cel.pixels[size_t(y) * cel.width * 4],
                &copy[(size_t(y + m.top) * width + m.left) * 4], size_t(cel.width) * 4);
  pending_.push_back(std::move(cel));
}

// Every band is trimmed and keeps its offsets within the band, whatever the caller asked for.
void TEX::AddBands(const uint8_t* pixels, int width, int height, int mode,
                   const std::vector<int>& separators) {
  // Separator rows belong to no band: in 10 rows with separators at 3 and 7 the bands are rows
  // 0-2, 4-6 and 8-9. Neighbouring separators, or one on the first or last row, give a band of
  // height 0 and so an empty cel.
  int bandTop = 0;
  for (size_t i = 0; i <= separators.size(); ++i) {
    int bandEnd = i < separators.size() ? separators[i] : height;
    AddCel(pixels + size_t(bandTop) * width * 4, width, bandEnd - bandTop, mode, true, true);
    bandTop = bandEnd + 1;
  }
}

// One pass fills the histogram and collects distinct colours, so the pixels need not be read again
// when there turn out to be too many. The histogram must arrive zeroed with kHistogramCells
// entries.
void TEX::ChoosePalette(std::vector<uint32_t>& histogram, bool& exact) {
  exactColors_.clear();
  std::unordered_map<uint32_t, int> seen;
  bool collecting = true;
  for (const PendingCel& cel : pending_) {
    size_t count = cel.pixels.size() / 4;
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* p = &cel.pixels[4 * i];
      // Transparent pixels take up no palette entry.
      if (p[3] == 0) continue;
      ++histogram[HistogramCell(p[0], p[1], p[2])];
      if (!collecting) continue;
      uint32_t color = PackRGB(p);
      if (seen.emplace(color, int(exactColors_.size())).second) {
        if (exactColors_.size() == size_t(kMaxPaletteColors)) {
          collecting = false;  // a 257th colour: only the histogram counts from here
          exactColors_.clear();
        } else {
          exactColors_.push_back(color);
        }
      }
    }
  }
  exact = collecting;
  if (exact) {
    // A colour's place in exactColors_ is its palette index, which MapExact relies on.
    for (size_t i = 0; i < exactColors_.size(); ++i) UnpackRGB(exactColors_[i], &palette_[3 * i]);
    colorCount_ = int(exactColors_.size());
  } else {
    MedianCut(histogram);
    colorCount_ = kMaxPaletteColors;
  }
}

// Splits boxes until there are 256 or none can be split, then averages each into an entry. With
// fewer boxes the remaining entries keep their former colours, and FillInverseBlock still
// considers them.
void TEX::MedianCut(const std::vector<uint32_t>& histogram) {
  std::vector<Box> boxes;
  boxes.reserve(kMaxPaletteColors);
  Box whole{{0, 0, 0}, {kRedCells - 1, kGreenCells - 1, kBlueCells - 1}};
  ShrinkBox(histogram, whole);
  boxes.push_back(whole);
  while (boxes.size() < size_t(kMaxPaletteColors)) {
    int picked = PickBoxToSplit(boxes);
    if (picked < 0) break;
    Box& box = boxes[picked];
    int axis = LongestAxis(box);
    // Halves the range, not the pixel count. The chosen axis spans at least two cells, so neither
    // half is empty: 4..5 becomes 4..4 and 5..5.
    int middle = (box.lo[axis] + box.hi[axis]) / 2;
    Box added = box;
    added.lo[axis] = middle + 1;
    box.hi[axis] = middle;
    ShrinkBox(histogram, box);
    ShrinkBox(histogram, added);
    boxes.push_back(added);
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& box = boxes[i];
    // The average is weighted by pixels and rounded: one pixel at 10 and two at 14 give (38 + 1) /
    // 3 = 13.
    uint64_t total = 0, sum[3] = {0, 0, 0};
    for (int r = box.lo[0]; r <= box.hi[0]; ++r)
      for (int g = box.lo[1]; g <= box.hi[1]; ++g)
        for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
          uint64_t count = histogram[CellIndex(r, g, b)];
          total += count;
          sum[0] += count * CellCentre(0, r);
          sum[1] += count * CellCentre(1, g);
          sum[2] += count * CellCentre(2, b);
        }
    for (int axis = 0; axis < 3; ++axis)
      palette_[3 * i + axis] = total ? static_cast<uint8_t>((sum[axis] + total / 2) / total) : 0;
  }
}

void TEX::MapExact(const PendingCel& cel, std::vector<uint8_t>& indices,
                   std::vector<uint8_t>& alphas) const {
  std::unordered_map<uint32_t, uint8_t> lookup;
  for (size_t i = 0; i < exactColors_.size(); ++i)
    lookup.emplace(exactColors_[i], static_cast<uint8_t>(i));
  size_t count = cel.pixels.size() / 4;
  // Neighbouring pixels often share a colour, so the last result is kept to spare a hash lookup.
  uint32_t lastColor = 0xFFFFFFFF;
  uint8_t lastIndex = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = &cel.pixels[4 * i];
    alphas[i] = p[3];
    // The index is a filler; EncodeTexRow goes by the alpha and codes no colour for this pixel.
    if (p[3] == 0) {
      indices[i] = 0;
      continue;
    }
    uint32_t color = PackRGB(p);
    if (color != lastColor) {
      auto found = lookup.find(color);
      if (VASSERT(found != lookup.end())) lastIndex = found->second;
      lastColor = color;
    }
    indices[i] = lastIndex;
  }
}

// Fills the 8 x 8 x 4 block of cells around the given one, 32 values wide on each axis. Sharing
// one list of candidates among 256 cells saves comparing each of them with the whole palette.
void TEX::FillInverseBlock(std::vector<uint32_t>& inverse, int red, int green, int blue) const {
  // Red cell 13 lies in block 8..15, whose centres run from 34 to 62.
  int lo[3] = {red & ~7, green & ~7, blue & ~3};
  int hi[3] = {lo[0] + 7, lo[1] + 7, lo[2] + 3};
  int loValue[3], hiValue[3];
  for (int axis = 0; axis < 3; ++axis) {
    loValue[axis] = CellCentre(axis, lo[axis]);
    hiValue[axis] = CellCentre(axis, hi[axis]);
  }
  // Entries that can be nearest to some point of the block: none whose nearest possible point is
  // farther than the farthest point of the best entry.
  int64_t minDistance[256], smallestMax = INT64_MAX;
  for (int entry = 0; entry < 256; ++entry) {
    int64_t least = 0, most = 0;
    for (int axis = 0; axis < 3; ++axis) {
      int v = palette_[3 * entry + axis];
      int64_t near =
          v < loValue[axis] ? loValue[axis] - v : (v > hiValue[axis] ? v - hiValue[axis] : 0);
      int64_t far = std::max(std::abs(v - loValue[axis]), std::abs(v - hiValue[axis]));
      least += kLumaWeight[axis] * near * near;
      most += kLumaWeight[axis] * far * far;
    }
    minDistance[entry] = least;
    smallestMax = std::min(smallestMax, most);
  }
  uint8_t candidates[256];
  int candidateCount = 0;
  for (int entry = 0; entry < 256; ++entry)
    if (minDistance[entry] <= smallestMax) candidates[candidateCount++] = uint8_t(entry);
  for (int r = lo[0]; r <= hi[0]; ++r)
    for (int g = lo[1]; g <= hi[1]; ++g)
      for (int b = lo[2]; b <= hi[2]; ++b) {
        int centre[3] = {CellCentre(0, r), CellCentre(1, g), CellCentre(2, b)};
        // The list cannot be empty: the entry that set smallestMax has a least distance no greater
        // than it.
        int best = candidates[0];
        int64_t bestDistance = WeightedDistance(centre, &palette_[3 * best]);
        for (int k = 1; k < candidateCount; ++k) {
          int64_t d = WeightedDistance(centre, &palette_[3 * candidates[k]]);
          // Being strict, this gives a tie to the lower palette index.
          if (d < bestDistance) {
            bestDistance = d;
            best = candidates[k];
          }
        }
        // Stored plus one, because 0 marks a cell that is not filled yet.
        inverse[CellIndex(r, g, b)] = uint32_t(best) + 1;
      }
}

void TEX::MapDithered(const PendingCel& cel, std::vector<uint32_t>& inverse,
                      std::vector<uint8_t>& indices, std::vector<uint8_t>& alphas) const {
  // On the first cel the vector still holds pixel counts, which would pass for filled entries.
  std::fill(inverse.begin(), inverse.end(), 0);
  int width = cel.width, height = cel.height;
  // Errors carried to this row and the next, per channel, with one spare pixel on either side.
  std::vector<int> current(size_t(width + 2) * 3, 0), next(size_t(width + 2) * 3, 0);
  for (int y = 0; y < height; ++y) {
    // Rows alternate in direction so that errors do not drift to one side; `step` mirrors the
    // weights below.
    bool leftToRight = y % 2 == 0;
    int step = leftToRight ? 1 : -1;
    std::fill(next.begin(), next.end(), 0);
    for (int i = 0; i < width; ++i) {
      int x = leftToRight ? i : width - 1 - i;
      size_t at = size_t(y) * width + x;
      const uint8_t* p = &cel.pixels[4 * at];
      int wanted[3];
      for (int c = 0; c < 3; ++c)
        wanted[c] = std::clamp(p[c] + LimitError(current[(x + 1) * 3 + c]), 0, 255);
      int cell = HistogramCell(uint8_t(wanted[0]), uint8_t(wanted[1]), uint8_t(wanted[2]));
      if (inverse[cell] == 0)
        FillInverseBlock(inverse, wanted[0] >> 2, wanted[1] >> 2, wanted[2] >> 3);
      uint8_t chosen = uint8_t(inverse[cell] - 1);
      indices[at] = p[3] == 0 ? 0 : chosen;
      alphas[at] = p[3];
      for (int c = 0; c < 3; ++c) {
        int e = wanted[c] - palette_[3 * chosen + c];
        int ahead = e * 7 / 16, behindBelow = e * 3 / 16, below = e * 5 / 16;
        // The last share takes what the truncated divisions leave, so the four add up to e: an
        // error of 10 splits into 4, 1, 3 and 2.
        int aheadBelow = e - ahead - behindBelow - below;
        current[(x + 1 + step) * 3 + c] += ahead;
        next[(x + 1 - step) * 3 + c] += behindBelow;
        next[(x + 1) * 3 + c] += below;
        next[(x + 1 + step) * 3 + c] += aheadBelow;
      }
    }
    std::swap(current, next);
  }
}

// Pending cels are dropped on success and failure alike. On failure the palette has already been
// replaced, unless the mode is direct.
bool TEX::EncodeCels(int mode) {
  Loop& loop = loops_.back();
  loop.cels.clear();
  bool direct = mode == TEX_MODE_DIRECT;
  std::vector<uint32_t> histogram;
  bool exact = true;
  if (!direct) {
    histogram.assign(kHistogramCells, 0);
    ChoosePalette(histogram, exact);
  }
  bool ok = true;
  std::vector<uint8_t> indices, alphas, coded;
  for (const PendingCel& pending : pending_) {
    CodedCel cel;
    cel.width = pending.width;
    cel.height = pending.height;
    cel.xOffset = pending.xOffset;
    cel.yOffset = pending.yOffset;
    size_t count = size_t(pending.width) * pending.height;
    alphas.assign(count, 0);
    int stride = 1;
    if (direct) {
      // Direct colour keeps each pixel's own blue, green and red.
      stride = 4;
      indices.assign(count * 4, 0);
      for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = &pending.pixels[4 * i];
        // Four bytes per pixel go in, in the order DirectPixel reads them; the fourth stays 0 and
        // is not coded.
        indices[4 * i] = p[2];
        indices[4 * i + 1] = p[1];
        indices[4 * i + 2] = p[0];
        alphas[i] = p[3];
      }
    } else {
      indices.assign(count, 0);
      if (exact)
        MapExact(pending, indices, alphas);
      else
        MapDithered(pending, histogram, indices, alphas);
    }
    for (int y = 0; y < cel.height && ok; ++y) {
      size_t rowStart = size_t(y) * cel.width;
      ok = EncodeTexRow(&indices[rowStart * stride], cel.width, &alphas[rowStart], mode, coded);
      cel.rows.push_back(coded);
    }
    if (!ok) break;
    loop.cels.push_back(std::move(cel));
  }
  pending_.clear();
  if (!ok) loop.cels.clear();
  return ok;
}

// Must mirror Write field by field, since callers size the buffer from it.
size_t TEX::GetSize() const {
  size_t size = TEX_HEADER_BYTES;
  for (const Loop& loop : loops_) {
    size += 2;
    for (const CodedCel& cel : loop.cels) {
      size += TEX_CEL_HEADER_BYTES;
      for (const std::vector<uint8_t>& row : cel.rows) size += 2 + row.size();
    }
  }
  return size;
}

namespace {

// Keeps the low 16 bits: a row length of 40,000 is stored whole and read back unsigned, whereas
// counts and sizes are read back signed.
uint8_t* PutI16(uint8_t* at, int value) {
  StoreLE16(at, static_cast<uint16_t>(value));
  return at + 2;
}

}  // namespace

// The order and widths are what ParseTexPicture expects: 8 bytes of magic and version plus 768 of
// palette put the loop count at offset 776.
size_t TEX::Write(uint8_t* buffer) const {
  uint8_t* at = buffer;
  std::memcpy(at, "tex 1001", 8);
  at += 8;
  std::memcpy(at, palette_, sizeof palette_);
  at += sizeof palette_;
  at = PutI16(at, int(loops_.size()));
  for (const Loop& loop : loops_) {
    at = PutI16(at, int(loop.cels.size()));
    for (const CodedCel& cel : loop.cels) {
      at = PutI16(at, cel.width);
      at = PutI16(at, cel.height);
      at = PutI16(at, 0);
      at = PutI16(at, 0);
      at = PutI16(at, cel.xOffset);
      at = PutI16(at, cel.yOffset);
      for (const std::vector<uint8_t>& row : cel.rows) {
        at = PutI16(at, int(row.size()));
        if (!row.empty()) std::memcpy(at, row.data(), row.size());
        at += row.size();
      }
    }
  }
  return size_t(at - buffer);
}

std::vector<uint8_t> TEX::WriteToVector() const {
  std::vector<uint8_t> bytes(GetSize());
  Write(bytes.data());
  return bytes;
}

// Null colours change the count alone. Cels already coded keep their indices and so take on the
// new colours.
void TEX::SetPalette(const uint8_t* colors, int count) {
  count = std::clamp(count, 0, 256);
  if (colors && count > 0) std::memcpy(palette_, colors, size_t(count) * 3);
  colorCount_ = count;
}

// Adds to the offsets that trimming left, whereas SetCelOffset replaces them.
void TEX::OffsetPendingCel(int dx, int dy) {
  if (pending_.empty()) return;
  PendingCel& cel = pending_.back();
  cel.xOffset = static_cast<int16_t>(cel.xOffset + dx);
  cel.yOffset = static_cast<int16_t>(cel.yOffset + dy);
}

void TEX::SetCelOffset(int x, int y) {
  if (loops_.empty() || loops_.back().cels.empty()) return;
  CodedCel& cel = loops_.back().cels.back();
  cel.xOffset = static_cast<int16_t>(x);
  cel.yOffset = static_cast<int16_t>(y);
}
