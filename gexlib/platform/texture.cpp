/*
 * Reads, paints, queries and encodes TEX rows, which are chains of runs: a type byte, a 16-bit
 * count and a payload sized by TexRunPayloadBytes. ParseTexPicture checks the bytes once and
 * points each row into the caller's data, so that data must outlive the picture; it also records
 * how many pixels the runs cover. The painters get no row length, so their callers must stay
 * within that number. Blended painting also depends on the shared table that SelectAlphaTable
 * chose last. EncodeTexRow is the reverse of the painters, and the end of the code holds a colour
 * map and array input and output.
 */
#include "gexlib/platform/texture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/pixelblend.h"

bool gShowColoredAlpha = false;

namespace {

// Restores the sign, so 0xFFFF reads as -1; this is why ParseTexPicture tests its counts and sizes
// for negative values.
int16_t ReadI16(const uint8_t* p) {
  return static_cast<int16_t>(LoadLE16(p));
}

// The runs that hold one palette index per pixel and combine it with the destination. The default
// branches of the other switches count on this list.
bool IsBlendRunType(uint8_t type) {
  return type == TEX_RUN_OVERLAY || type == TEX_RUN_SCREEN || type == TEX_RUN_ADD ||
         type == TEX_RUN_MULTIPLY || type == TEX_RUN_ADD_PRODUCT;
}

// Reads three bytes, blue first, and makes the pixel opaque.
uint32_t DirectPixel(const uint8_t* bgr) {
  return 0xFF000000u | uint32_t(bgr[2]) << 16 | uint32_t(bgr[1]) << 8 | bgr[0];
}

}  // namespace

// Every walk over runs needs this test: the payload of an unknown type has no known size, so the
// next run could not be found.
bool IsKnownTexRunType(uint8_t type) {
  switch (type) {
    case TEX_RUN_TRANSPARENT:
    case TEX_RUN_INDEXED:
    case TEX_RUN_TRANSLUCENT:
    case TEX_RUN_REPEAT:
    case TEX_RUN_DIRECT:
    case TEX_RUN_DIRECT_TRANSLUCENT:
    case TEX_RUN_DIRECT_REPEAT:
      return true;
    default:
      return IsBlendRunType(type);
  }
}

// Excludes the 3-byte head. Five translucent pixels take 10 bytes and five direct ones 15, while a
// repeat takes 1 or 3 whatever its count.
size_t TexRunPayloadBytes(uint8_t type, uint16_t count) {
  switch (type) {
    case TEX_RUN_TRANSPARENT:
      return 0;
    case TEX_RUN_INDEXED:
      return count;
    case TEX_RUN_TRANSLUCENT:
      return size_t(2) * count;
    case TEX_RUN_REPEAT:
      return 1;
    case TEX_RUN_DIRECT:
      return size_t(3) * count;
    case TEX_RUN_DIRECT_TRANSLUCENT:
      return size_t(4) * count;
    case TEX_RUN_DIRECT_REPEAT:
      return 3;
    default:
      return IsBlendRunType(type) ? count : 0;
  }
}

// ---- Colour operations ----

uint32_t MakePixel(uint8_t red, uint8_t green, uint8_t blue) {
  return 0xFF000000u | uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
}

uint32_t PaletteEntryToPixel(uint32_t entryBGR) {
  // The mask drops the entry's top byte, which would otherwise mix into the alpha.
  return 0xFF000000u | SwapRedBlue(entryBGR & 0x00FFFFFF);
}

uint32_t SwapRedBlue(uint32_t color) {
  // Green and the top byte stay in place: 0x00112233 becomes 0x00332211, and a second call undoes
  // the first.
  return (color & 0xFF00FF00u) | (color & 0xFF) << 16 | ((color >> 16) & 0xFF);
}

void UnpackRGB(uint32_t rgb, uint8_t out[3]) {
  out[0] = (rgb >> 16) & 0xFF;
  out[1] = (rgb >> 8) & 0xFF;
  out[2] = rgb & 0xFF;
}

// ---- Reading ----

namespace {

// Walks a row's runs inside its bytes and the cel's width; returns the pixels they cover.
// `clean` is false when the runs stop short of the width (other than by a run of count 0) or run
// past the width or the bytes.
int MeasureRow(const uint8_t* runs, size_t length, int width, bool& clean) {
  size_t at = 0;
  int column = 0;
  clean = true;
  while (column < width) {
    // A run head needs 3 bytes; a shorter rest ends the row as clipped.
    if (at + 3 > length) break;
    uint8_t type = runs[at];
    uint16_t count = LoadLE16(runs + at + 1);
    // A count of 0 is a regular early end, so `clean` stays true and the rest of the row has no
    // pixels.
    if (count == 0) return column;
    // A run that crosses the width is dropped whole, not shortened: runs of 6 and 6 in a width of
    // 10 cover 6 pixels.
    if (!IsKnownTexRunType(type) || column + count > width) break;
    size_t next = at + 3 + TexRunPayloadBytes(type, count);
    if (next > length) break;
    column += count;
    at = next;
  }
  clean = column == width;
  return column;
}

// Empties the picture, so a refusal leaves nothing half filled, and returns false so that callers
// can return the call itself.
bool Refuse(TexPicture& picture, const char* fault) {
  DebugPrint("TEX picture refused: %s\n", fault);
  picture = TexPicture{};
  return false;
}

}  // namespace

// Throughout the walk `at` stays at or below `size`: each step is checked against `size - at`
// before it is taken, which also keeps that subtraction from wrapping round.
bool ParseTexPicture(const uint8_t* data, size_t size, TexPicture& picture) {
  picture = TexPicture{};
  if (!data || size < TEX_HEADER_BYTES) return Refuse(picture, "shorter than its header");
  if (std::memcmp(data, "tex ", 4) != 0) return Refuse(picture, "wrong magic");
  if (std::memcmp(data + 4, "1001", 4) != 0) return Refuse(picture, "wrong version");
  // Points into `data`, as the rows do; nothing is copied.
  picture.palette = data + TEX_PALETTE_OFFSET;
  int16_t loopCount = ReadI16(data + 776);
  if (loopCount < 0) return Refuse(picture, "negative loop count");
  size_t at = TEX_HEADER_BYTES;
  // Every loop takes at least 2 bytes: a count larger than the data is refused before any
  // memory is set aside for it.
  if (size_t(loopCount) * 2 > size - at) return Refuse(picture, "loop count larger than the data");
  picture.loops.resize(loopCount);
  for (TexLoop& loop : picture.loops) {
    // The check above covered the loop counts alone; the cels of earlier loops may have used up
    // the bytes since.
    if (size - at < 2) return Refuse(picture, "loop past the end");
    int16_t celCount = ReadI16(data + at);
    at += 2;
    if (celCount < 0) return Refuse(picture, "negative cel count");
    if (size_t(celCount) * TEX_CEL_HEADER_BYTES > size - at)
      return Refuse(picture, "cel count larger than the data");
    loop.cels.resize(celCount);
    for (TexCel& cel : loop.cels) {
      if (size - at < TEX_CEL_HEADER_BYTES) return Refuse(picture, "cel past the end");
      const uint8_t* header = data + at;
      cel.width = ReadI16(header);
      cel.height = ReadI16(header + 2);
      cel.reserved1 = ReadI16(header + 4);
      cel.reserved2 = ReadI16(header + 6);
      cel.xOffset = ReadI16(header + 8);
      cel.yOffset = ReadI16(header + 10);
      at += TEX_CEL_HEADER_BYTES;
      if (cel.width < 0 || cel.height < 0) return Refuse(picture, "negative cel size");
      // Every row has at least its 2-byte length, so this bounds the rows before memory is set
      // aside for them.
      if (size_t(cel.height) * 2 > size - at) return Refuse(picture, "rows past the end");
      cel.rows.resize(cel.height);
      for (TexRow& row : cel.rows) {
        if (size - at < 2) return Refuse(picture, "row past the end");
        uint16_t length = LoadLE16(data + at);
        at += 2;
        if (length > size - at) return Refuse(picture, "row longer than the data");
        bool clean = true;
        row.runs = data + at;
        // The painters and GetTexPixelInfo depend on this number: up to it, the runs are known to
        // lie inside the row's bytes.
        row.coveredPixels = MeasureRow(row.runs, length, cel.width, clean);
        // A damaged row is kept for the pixels it does cover instead of refusing the picture.
        if (!clean) ++picture.clippedRows;
        // Moves on by the stored length, not by what the runs used, so a clipped row does not
        // shift the rows after it.
        at += length;
      }
    }
  }
  if (picture.clippedRows > 0)
    DebugPrint("TEX picture: %d rows clipped to the pixels their runs cover\n",
               picture.clippedRows);
  return true;
}

// ---- Alpha tables ----

namespace {

// An alpha of -1 matches no request, since requests are clamped to 0..255.
struct AlphaSlot {
  int alpha = -1;
  uint8_t table[256];
};
// Shared by all painting without a lock. Two slots let a caller switch between two alphas without
// refilling a table each time.
AlphaSlot gAlphaSlots[2];
int gNextAlphaSlot = 0;
const uint8_t* gAlphaTable = nullptr;

}  // namespace

// The chosen table also becomes the one that PaintRun uses. Its contents hold until two other
// alphas have been asked for, because the older slot is refilled on a miss.
const uint8_t* SelectAlphaTable(int alpha) {
  alpha = std::clamp(alpha, 0, 255);
  for (int i = 0; i < 2; ++i) {
    if (gAlphaSlots[i].alpha != alpha) continue;
    // The slot just used is the newer one: the next miss replaces the other.
    gNextAlphaSlot = i ^ 1;
    return gAlphaTable = gAlphaSlots[i].table;
  }
  AlphaSlot& slot = gAlphaSlots[gNextAlphaSlot];
  gNextAlphaSlot ^= 1;
  slot.alpha = alpha;
  // Scales a pixel's own alpha by the drawing alpha: at 128, an entry of 100 becomes 50 and 255
  // becomes 128.
  for (int x = 0; x < 256; ++x) slot.table[x] = static_cast<uint8_t>(x * alpha / 255);
  return gAlphaTable = slot.table;
}

// ---- Painting ----

namespace {

int Clamp255(int value) {
  return value < 0 ? 0 : (value > 255 ? 255 : value);
}

// The blend-mode rules per channel, at drawing alpha 255 and otherwise.
int BlendModeChannel(uint8_t type, int d, int s, int alpha) {
  bool full = alpha == 255;
  switch (type) {
    case TEX_RUN_OVERLAY: {
      // The effect fades towards both ends of the range. For d = 200, k is 55: a source of 192
      // gives 227, one of 64 gives 172, and 128 changes nothing.
      int k = d <= 128 ? d : 255 - d;
      if (!full) k = (alpha * k) >> 8;
      return Clamp255(d + (((s - 128) * k) >> 7));
    }
    case TEX_RUN_SCREEN:
      // Scaling the source towards 0, the neutral value, weakens the effect. At full alpha, d =
      // 100 and s = 200 give 100 + 121 = 221.
      if (!full) s = (alpha * s) >> 8;
      return Clamp255(d + ((s * (255 - d)) >> 8));
    case TEX_RUN_ADD:
      if (!full) s = (alpha * s) >> 8;
      return int(AddChannel(uint32_t(d), uint32_t(s)));
    case TEX_RUN_MULTIPLY:
      if (full) return int(MultiplyChannel(uint32_t(d), uint32_t(s)));
      // Here the neutral value is 255, so it is the source's distance from 255 that is scaled.
      // With alpha 128, s = 55 and d = 200 the factor is 155 and the result 121.
      return (d * (255 - ((alpha * (255 - s)) >> 8))) >> 8;
    case TEX_RUN_ADD_PRODUCT: {
      if (full) return std::min(255, d + ((d * s) >> 8));
      // Alpha enters twice: it moves the destination factor towards 255 and then scales the sum
      // added. With alpha 128, d = 100 and s = 200, m is 139 and the result 169; alpha 0 adds
      // nothing.
      int m = (s * (255 - ((alpha * (255 - d)) >> 8))) >> 8;
      return std::min(255, d + ((alpha * m) >> 8));
    }
    default:
      return d;
  }
}

uint32_t BlendModePixel(uint8_t type, uint32_t dest, uint32_t source, int alpha) {
  return ApplyChannels(dest, source, [&](uint32_t d, uint32_t s) {
    return uint32_t(BlendModeChannel(type, int(d), int(s), alpha));
  });
}

// Marker colours of the ShowColoredAlpha display, as frame-buffer pixels.
uint32_t MarkerColor(uint8_t type) {
  switch (type) {
    case TEX_RUN_TRANSLUCENT:
    case TEX_RUN_DIRECT_TRANSLUCENT:
      return MakePixel(248, 39, 242);
    case TEX_RUN_OVERLAY:
      return MakePixel(138, 243, 44);
    case TEX_RUN_SCREEN:
      return MakePixel(45, 242, 242);
    case TEX_RUN_ADD:
      return MakePixel(247, 66, 40);
    case TEX_RUN_MULTIPLY:
      return MakePixel(238, 243, 44);
    default:
      return MakePixel(48, 43, 244);
  }
}

#if defined(__SSE2__)
// BlendChannel's formula on four pixels at once in 16-bit lanes; the source's alpha bytes are set
// to the destination's first, which makes the blend keep them.
inline __m128i BlendFourPixels(__m128i dest, __m128i source, __m128i inverse, __m128i weight) {
  const __m128i alphaMask = _mm_set1_epi32(int(0xFF000000u));
  // With both weights adding up to 256, the largest sum is 255 x 256 + 255 = 65,535, which just
  // fills an unsigned 16-bit lane. A larger rounding term would overflow it.
  const __m128i round = _mm_set1_epi16(255);
  const __m128i zero = _mm_setzero_si128();
  source = _mm_or_si128(_mm_andnot_si128(alphaMask, source), _mm_and_si128(alphaMask, dest));
  __m128i low =
      _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dest, zero), inverse),
                                  _mm_mullo_epi16(_mm_unpacklo_epi8(source, zero), weight)),
                    round);
  __m128i high =
      _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dest, zero), inverse),
                                  _mm_mullo_epi16(_mm_unpackhi_epi8(source, zero), weight)),
                    round);
  // After the shift no lane exceeds 255, so the saturating pack changes no value and just joins
  // the two halves in order.
  return _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8));
}
#endif

// Blends `count` pixels produced by `colorAt(i)` at one alpha into a destination at scale 1;
// SSE2, which every x86-64 has, takes four pixels at a time.
template <typename ColorAt>
void BlendSpan(uint32_t* dest, int count, uint32_t alpha, ColorAt colorAt) {
  // The counter runs on from the vector loop into the plain one, which paints what is left, or
  // everything where SSE2 is absent.
  int i = 0;
#if defined(__SSE2__)
  const __m128i inverse = _mm_set1_epi16(short(256 - alpha));
  const __m128i weight = _mm_set1_epi16(short(alpha));
  for (; i + 4 <= count; i += 4) {
    // The intrinsic takes the highest lane first, hence the falling indices.
    __m128i source = _mm_set_epi32(int(colorAt(i + 3)), int(colorAt(i + 2)), int(colorAt(i + 1)),
                                   int(colorAt(i)));
    __m128i* at = reinterpret_cast<__m128i*>(dest + i);
    _mm_storeu_si128(at, BlendFourPixels(_mm_loadu_si128(at), source, inverse, weight));
  }
#endif
  for (; i < count; ++i) dest[i] = BlendPixel(dest[i], colorAt(i), alpha);
}

#if defined(__x86_64__)
// Enables these instructions for single functions, so the rest can be built for a plain x86-64.
// Functions marked with it may run only after HasWideLookup has answered true.
#define VARARU_WIDE_LOOKUP __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// Processors with byte permutes over 64-byte registers (AVX-512 VBMI) look 64 indices up at once
// in a table split into its four bytes (blue, green, red, alpha: 256 bytes, four registers each),
// which makes the look-up cheaper than the copy of its result. The rest of the machines take the
// eight-at-a-time loop below.
bool HasWideLookup() {
  // The processor is asked on the first call and the answer kept.
  static const bool has =
      __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
  return has;
}

// The 16-byte lanes that `kPick` names, of `a` then of `b`. (The unmasked form of this and of the
// byte permute start from an undefined register that GCC 12 warns about.)
template <int kPick>
VARARU_WIDE_LOOKUP __m512i Lanes(__m512i a, __m512i b) {
  // Each two bits of kPick name a lane, the lower two pairs from `a` and the upper two from `b`:
  // 0x88 takes lanes 0 and 2 of each, 0xDD lanes 1 and 3, 0x44 lanes 0 and 1, 0xEE lanes 2 and 3.
  return _mm512_maskz_shuffle_i32x4(__mmask16(0xFFFF), a, b, kPick);
}

// Lane `kByte` of each of four registers whose 16-byte lanes each hold one byte of 16 entries.
template <int kByte>
VARARU_WIDE_LOOKUP __m512i LaneOfFour(__m512i a, __m512i b, __m512i c, __m512i d) {
  // Multiplying by 0x55 repeats the two bits four times: for byte 2 it gives 0xAA.
  constexpr int kPick = kByte * 0x55;  // lane kByte of both sources, twice
  __m512i ab = Lanes<kPick>(a, b), cd = Lanes<kPick>(c, d);
  return Lanes<0x88>(ab, cd);  // lanes 0 and 2 of each: a, b, c, d
}

// Paints the whole 64-pixel blocks of the run; answers how many pixels it painted.
VARARU_WIDE_LOOKUP int CopyIndexedWide(uint32_t* dest, const uint8_t* indices, int count,
                                       const uint32_t* table) {
  // Byte j of a group of 16 entries takes byte j / 16 of entry j % 16.
  static constexpr std::array<uint8_t, 64> kByByte = [] {
    std::array<uint8_t, 64> order{};
    // Place 17, for instance, takes byte 4 x 1 + 1 = 5, which is byte 1 of entry 1.
    for (int j = 0; j < 64; ++j) order[j] = uint8_t(4 * (j % 16) + j / 16);
    return order;
  }();
  const __m512i byByte = _mm512_loadu_si512(kByByte.data());
  __m512i groups[16];
  // Reads all 256 table entries whatever the indices are, so the table must be complete. This
  // fixed work is why the caller asks for at least 64 pixels.
  for (int g = 0; g < 16; ++g)
    groups[g] =
        _mm512_maskz_permutexvar_epi8(~__mmask64{0}, byByte, _mm512_loadu_si512(table + 16 * g));
  // planes[b][q]: byte b of entries 64q .. 64q + 63.
  __m512i planes[4][4];
  for (int q = 0; q < 4; ++q) {
    const __m512i* g = groups + 4 * q;
    planes[0][q] = LaneOfFour<0>(g[0], g[1], g[2], g[3]);
    planes[1][q] = LaneOfFour<1>(g[0], g[1], g[2], g[3]);
    planes[2][q] = LaneOfFour<2>(g[0], g[1], g[2], g[3]);
    planes[3][q] = LaneOfFour<3>(g[0], g[1], g[2], g[3]);
  }
  int done = 0;
  for (; done + 64 <= count; done += 64) {
    __m512i index = _mm512_loadu_si512(indices + done);
    __mmask64 upperHalf = _mm512_movepi8_mask(index);  // indices 128 and above
    __m512i bytes[4];
    for (int b = 0; b < 4; ++b) {
      // The permute uses the low 7 bits of an index to pick from 128 bytes. Both halves of the
      // table are therefore looked up, and the top bit chooses: index 200 finds place 72 in the
      // upper half, which is entry 200.
      __m512i lower = _mm512_permutex2var_epi8(planes[b][0], index, planes[b][1]);
      __m512i upper = _mm512_permutex2var_epi8(planes[b][2], index, planes[b][3]);
      bytes[b] = _mm512_mask_blend_epi8(upperHalf, lower, upper);
    }
    // Bytes back into pixels; the unpacks work within 16-byte lanes, so quarter k of the block
    // (pixels 16k .. 16k + 15) ends up spread over lane k of the four results.
    __m512i blueGreenLow = _mm512_unpacklo_epi8(bytes[0], bytes[1]);
    __m512i blueGreenHigh = _mm512_unpackhi_epi8(bytes[0], bytes[1]);
    __m512i redAlphaLow = _mm512_unpacklo_epi8(bytes[2], bytes[3]);
    __m512i redAlphaHigh = _mm512_unpackhi_epi8(bytes[2], bytes[3]);
    __m512i p0 = _mm512_unpacklo_epi16(blueGreenLow, redAlphaLow);
    __m512i p1 = _mm512_unpackhi_epi16(blueGreenLow, redAlphaLow);
    __m512i p2 = _mm512_unpacklo_epi16(blueGreenHigh, redAlphaHigh);
    __m512i p3 = _mm512_unpackhi_epi16(blueGreenHigh, redAlphaHigh);
    // Lane k of p0, p1, p2 and p3 holds pixels 16k + 0..3, 4..7, 8..11 and 12..15. Gathering lane
    // 0 of all four gives pixels 0..15 in order, lane 1 gives 16..31, and so on.
    __m512i first01 = Lanes<0x44>(p0, p1), first23 = Lanes<0x44>(p2, p3);
    __m512i last01 = Lanes<0xEE>(p0, p1), last23 = Lanes<0xEE>(p2, p3);
    _mm512_storeu_si512(dest + done, Lanes<0x88>(first01, first23));
    _mm512_storeu_si512(dest + done + 16, Lanes<0xDD>(first01, first23));
    _mm512_storeu_si512(dest + done + 32, Lanes<0x88>(last01, last23));
    _mm512_storeu_si512(dest + done + 48, Lanes<0xDD>(last01, last23));
  }
  return done;
}
#endif

// Long index runs: eight indices come in one load and leave as two 16-byte stores, so that the
// table lookups are nearly all the work left.
void CopyIndexed(uint32_t* dest, const uint8_t* indices, int count, const uint32_t* table) {
  // Each stage goes on where the one before stopped: blocks of 64 where the processor has them,
  // then eights, then single pixels.
  int i = 0;
#if defined(__x86_64__)
  if (count >= 64 && HasWideLookup()) i = CopyIndexedWide(dest, indices, count, table);
#endif
#if defined(__SSE2__)
  auto entry = [table](uint64_t eight, int k) {
    return _mm_cvtsi32_si128(int(table[(eight >> (8 * k)) & 0xFF]));
  };
  for (; i + 8 <= count; i += 8) {
    uint64_t eight;
    // Copied because the indices may lie at any address. The bytes load low end first here, so
    // byte k belongs to pixel i + k.
    std::memcpy(&eight, indices + i, 8);
    __m128i low = _mm_unpacklo_epi64(_mm_unpacklo_epi32(entry(eight, 0), entry(eight, 1)),
                                     _mm_unpacklo_epi32(entry(eight, 2), entry(eight, 3)));
    __m128i high = _mm_unpacklo_epi64(_mm_unpacklo_epi32(entry(eight, 4), entry(eight, 5)),
                                      _mm_unpacklo_epi32(entry(eight, 6), entry(eight, 7)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i + 4), high);
  }
#endif
  for (; i < count; ++i) dest[i] = table[indices[i]];
}

// The opaque painter ignores the drawing alpha. The other two apply it, and the coloured one also
// replaces the colours of translucent and blend-mode runs by markers. As a template argument, the
// kind costs no test per pixel.
enum class Painter { kOpaque, kBlended, kColored };

// Paints `take` pixels of one run, starting `offset` pixels into it.
template <Painter kind>
void PaintRun(uint8_t type, const uint8_t* payload, int offset, int take, uint32_t* dest,
              const uint32_t* table, int alpha, int scale) {
  const uint8_t* alphaTable = gAlphaTable;
  switch (type) {
    case TEX_RUN_TRANSPARENT:
      return;
    case TEX_RUN_INDEXED:
    case TEX_RUN_REPEAT:
    case TEX_RUN_DIRECT:
    case TEX_RUN_DIRECT_REPEAT: {
      // `offset` matters just for the types that store a colour per pixel; a repeat has a single
      // colour at the start of its payload.
      auto colorAt = [&](int i) -> uint32_t {
        switch (type) {
          case TEX_RUN_INDEXED:
            return table[payload[offset + i]];
          case TEX_RUN_REPEAT:
            return table[payload[0]];
          case TEX_RUN_DIRECT:
            return DirectPixel(payload + 3 * (offset + i));
          default:
            return DirectPixel(payload);
        }
      };
      if (kind == Painter::kOpaque) {
        if (type == TEX_RUN_INDEXED)
          CopyIndexed(dest, payload + offset, take, table);
        else if (type == TEX_RUN_REPEAT)
          std::fill(dest, dest + take, table[payload[0]]);
        else if (type == TEX_RUN_DIRECT_REPEAT)
          std::fill(dest, dest + take, DirectPixel(payload));
        else
          for (int i = 0; i < take; ++i) dest[i] = colorAt(i);
      } else if (scale == 1) {
        // At alpha 0 nothing would change, so the span is skipped.
        if (alpha == 0) return;
        const uint8_t* at = payload + offset;
        if (type == TEX_RUN_INDEXED)
          BlendSpan(dest, take, uint32_t(alpha), [&](int i) { return table[at[i]]; });
        else if (type == TEX_RUN_REPEAT)
          BlendSpan(dest, take, uint32_t(alpha), [&](int) { return table[payload[0]]; });
        else if (type == TEX_RUN_DIRECT)
          BlendSpan(dest, take, uint32_t(alpha),
                    [&](int i) { return DirectPixel(payload + 3 * (offset + i)); });
        else
          BlendSpan(dest, take, uint32_t(alpha), [&](int) { return DirectPixel(payload); });
      } else {
        // At a larger scale each source pixel covers `scale` neighbouring destination pixels, and
        // each of those is blended with what lies under it.
        for (int i = 0; i < take; ++i) {
          uint32_t color = colorAt(i);
          for (int k = 0; k < scale; ++k) {
            uint32_t& d = dest[i * scale + k];
            d = BlendPixel(d, color, uint32_t(alpha));
          }
        }
      }
      return;
    }
    case TEX_RUN_TRANSLUCENT:
    case TEX_RUN_DIRECT_TRANSLUCENT: {
      bool direct = type == TEX_RUN_DIRECT_TRANSLUCENT;
      for (int i = 0; i < take; ++i) {
        // Each pixel is stored as its colour followed by its alpha, making 2 bytes for an index
        // and 4 for direct colour.
        const uint8_t* p = payload + (direct ? 4 : 2) * (offset + i);
        uint32_t color = direct ? DirectPixel(p) : table[p[0]];
        uint32_t pixelAlpha = direct ? p[3] : p[1];
        if (kind == Painter::kColored) color = MarkerColor(type);
        // The opaque painter takes the pixel's own alpha as stored; the others scale it through
        // the selected table, not through the `alpha` argument.
        if (kind != Painter::kOpaque) pixelAlpha = alphaTable[pixelAlpha];
        for (int k = 0; k < scale; ++k) {
          uint32_t& d = dest[i * scale + k];
          d = BlendPixel(d, color, pixelAlpha);
        }
      }
      return;
    }
    default: {
      // The blend-mode runs take palette colours and combine them with the destination.
      for (int i = 0; i < take; ++i) {
        uint32_t color = kind == Painter::kColored ? MarkerColor(type) : table[payload[offset + i]];
        for (int k = 0; k < scale; ++k) {
          uint32_t& d = dest[i * scale + k];
          d = BlendModePixel(type, d, color, kind == Painter::kOpaque ? 255 : alpha);
        }
      }
      return;
    }
  }
}

template <Painter kind>
void PaintRow(uint32_t* dest, const uint8_t* runs, int startColumn, int pixelCount,
              const uint32_t* table, int alpha, int scale) {
  if (!dest || !runs || !table || pixelCount <= 0 || startColumn < 0) return;
  if (scale < 1) scale = 1;
  alpha = std::clamp(alpha, 0, 255);
  // Fills in just for a missing table. If one was selected for another alpha it stays in use for
  // translucent runs, so callers must select the table for the alpha they pass.
  if (kind != Painter::kOpaque && !gAlphaTable) SelectAlphaTable(alpha);
  const uint8_t* run = runs;
  int column = 0;
  // Whole runs left of the start are stepped over in one step each.
  for (;;) {
    // No length is known here, so nothing but the caller's limits, a count of 0 or an unknown type
    // stops the walk. The start and pixel count must lie within the row's covered pixels.
    uint16_t count = LoadLE16(run + 1);
    if (count == 0 || !IsKnownTexRunType(run[0])) return;
    // Strictly greater, so a start on a run's border begins with the next run. With runs of 5 and
    // 8 pixels and a start of 7, the walk stops at column 5 with an offset of 2.
    if (column + count > startColumn) break;
    column += count;
    run += 3 + TexRunPayloadBytes(run[0], count);
  }
  int offset = startColumn - column;
  int left = pixelCount;
  while (left > 0) {
    uint8_t type = run[0];
    uint16_t count = LoadLE16(run + 1);
    if (count == 0 || !IsKnownTexRunType(type)) return;
    int take = std::min(int(count) - offset, left);
    PaintRun<kind>(type, run + 3, offset, take, dest, table, alpha, scale);
    // Advances past transparent runs too, which leave the destination as it was.
    dest += take * scale;
    left -= take;
    // Just the first run can be entered in its middle.
    offset = 0;
    run += 3 + TexRunPayloadBytes(type, count);
  }
}

}  // namespace

// The alpha is taken so that the three painters share one signature; it has no effect here.
void PaintRowOpaque(uint32_t* dest, const uint8_t* runs, int startColumn, int pixelCount,
                    const uint32_t* colorTable, int alpha, int scale) {
  PaintRow<Painter::kOpaque>(dest, runs, startColumn, pixelCount, colorTable, alpha, scale);
}

void PaintRowBlended(uint32_t* dest, const uint8_t* runs, int startColumn, int pixelCount,
                     const uint32_t* colorTable, int alpha, int scale) {
  PaintRow<Painter::kBlended>(dest, runs, startColumn, pixelCount, colorTable, alpha, scale);
}

// Plain, repeat and direct runs keep their own colours and are blended at `alpha`; marker colours
// replace those of the translucent and blend-mode runs.
void PaintRowColoredAlpha(uint32_t* dest, const uint8_t* runs, int startColumn, int pixelCount,
                          const uint32_t* colorTable, int alpha, int scale) {
  PaintRow<Painter::kColored>(dest, runs, startColumn, pixelCount, colorTable, alpha, scale);
}

// ---- Pixel queries ----

TexPixelInfo GetTexPixelInfo(const std::vector<TexLoop>& loops, int loop, int cel, int x, int y) {
  TexPixelInfo info;
  if (loop < 0 || size_t(loop) >= loops.size()) return info;
  const std::vector<TexCel>& cels = loops[loop].cels;
  if (cel < 0 || size_t(cel) >= cels.size()) return info;
  const TexCel& c = cels[cel];
  if (x < 0 || y < 0 || x >= c.width || y >= c.height) return info;
  const TexRow& row = c.rows[y];
  // Keeps the walk below inside the runs that MeasureRow accepted, which is why it tests neither
  // type nor length.
  if (x >= row.coveredPixels) return info;
  const uint8_t* run = row.runs;
  int column = 0;
  for (;;) {
    uint16_t count = LoadLE16(run + 1);
    if (x < column + count) break;
    column += count;
    run += 3 + TexRunPayloadBytes(run[0], count);
  }
  const uint8_t* payload = run + 3;
  int offset = x - column;
  info.type = run[0];
  switch (info.type) {
    case TEX_RUN_INDEXED:
      info.index = payload[offset];
      info.alpha = 255;
      break;
    case TEX_RUN_REPEAT:
      info.index = payload[0];
      info.alpha = 255;
      break;
    case TEX_RUN_TRANSLUCENT:
      info.index = payload[2 * offset];
      info.alpha = payload[2 * offset + 1];
      break;
    // Blend-mode pixels report an index but leave the alpha at its default; transparent and direct
    // runs report their type alone.
    default:
      if (IsBlendRunType(info.type)) info.index = payload[offset];
      break;
  }
  return info;
}

// Indexed and repeat pixels are solid whatever the threshold, and a translucent one needs an alpha
// of at least `threshold`. Blend-mode and direct runs do not count as solid.
bool IsTexPixelSolid(const std::vector<TexLoop>& loops, int loop, int cel, int x, int y,
                     int threshold) {
  TexPixelInfo info = GetTexPixelInfo(loops, loop, cel, x, y);
  if (info.type == TEX_RUN_INDEXED || info.type == TEX_RUN_REPEAT) return true;
  return info.type == TEX_RUN_TRANSLUCENT && info.alpha >= threshold;
}

// ---- Encoding ----

namespace {

// A view of one row that owns nothing. It hides from the encoder whether a pixel is one index byte
// or four bytes of direct colour.
struct RowSource {
  const uint8_t* pixels;
  const uint8_t* alphas;
  int mode;

  int Stride() const { return mode == TEX_MODE_DIRECT ? 4 : 1; }
  const uint8_t* At(int i) const { return pixels + size_t(i) * Stride(); }
  bool IsTransparent(int i) const {
    // Without an alpha array the value decides: index 0, or black in direct mode, is transparent,
    // and no pixel is partial.
    if (alphas) return alphas[i] == 0;
    const uint8_t* p = At(i);
    return mode == TEX_MODE_DIRECT ? (p[0] | p[1] | p[2]) == 0 : p[0] == 0;
  }
  bool IsPartial(int i) const { return alphas && alphas[i] > 0 && alphas[i] < 255; }
  bool IsOpaque(int i) const { return !IsTransparent(i) && !IsPartial(i); }
  bool SameValue(int i, int j) const {
    // The fourth byte of a direct pixel is left out, as it is not coded either.
    return std::memcmp(At(i), At(j), Stride() == 4 ? 3 : 1) == 0;
  }
};

// Ten equal opaque pixels from `i` on start a repeat run.
constexpr int kRepeatMinimum = 10;
// The largest count its 16 bits can hold. Longer stretches continue in another run: 70,000
// transparent pixels become runs of 65,535 and 4,465.
constexpr int kMaxRunCount = 65535;

// Ten pixels in an index run cost 10 bytes. A repeat costs 4, plus 3 for the head of the run that
// resumes after it, so it still saves space. Fewer than ten pixels before the row's end cannot
// start one.
bool RepeatStartsAt(const RowSource& row, int i, int count) {
  if (i + kRepeatMinimum > count) return false;
  for (int k = 0; k < kRepeatMinimum; ++k)
    if (!row.IsOpaque(i + k) || !row.SameValue(i, i + k)) return false;
  return true;
}

void PutRunHead(std::vector<uint8_t>& out, uint8_t type, int count) {
  ByteWriter writer(out);
  writer.WriteUInt8(type);
  writer.WriteUInt16(static_cast<uint16_t>(count));
}

void PutColor(std::vector<uint8_t>& out, const RowSource& row, int i) {
  const uint8_t* p = row.At(i);
  out.insert(out.end(), p, p + (row.mode == TEX_MODE_DIRECT ? 3 : 1));
}

bool IsEncoderMode(int mode) {
  return mode == TEX_MODE_INDEXED || mode == TEX_MODE_DIRECT || mode == TEX_RUN_OVERLAY ||
         mode == TEX_RUN_SCREEN || mode == TEX_RUN_ADD || mode == TEX_RUN_MULTIPLY ||
         mode == TEX_RUN_ADD_PRODUCT;
}

}  // namespace

// Cuts the row into the longest stretches of one kind, testing transparent first, then partial,
// then opaque. The runs cover every pixel, so MeasureRow finds a coded row clean. On failure
// `runs` is left empty.
bool EncodeTexRow(const uint8_t* pixels, int pixelCount, const uint8_t* alphas, int mode,
                  std::vector<uint8_t>& runs) {
  runs.clear();
  if (!IsEncoderMode(mode) || pixelCount < 0 || (pixelCount > 0 && !pixels)) return false;
  RowSource row{pixels, alphas, mode};
  bool direct = mode == TEX_MODE_DIRECT;
  bool blendMode = !direct && mode != TEX_MODE_INDEXED;
  int i = 0;
  while (i < pixelCount) {
    int start = i;
    if (row.IsTransparent(i)) {
      while (i < pixelCount && i - start < kMaxRunCount && row.IsTransparent(i)) ++i;
      PutRunHead(runs, TEX_RUN_TRANSPARENT, i - start);
    } else if (row.IsPartial(i)) {
      while (i < pixelCount && i - start < kMaxRunCount && row.IsPartial(i)) ++i;
      // Partial pixels become translucent runs in the blend modes as well; just the opaque ones
      // there get the blend type.
      PutRunHead(runs, direct ? TEX_RUN_DIRECT_TRANSLUCENT : TEX_RUN_TRANSLUCENT, i - start);
      for (int k = start; k < i; ++k) {
        PutColor(runs, row, k);
        runs.push_back(alphas[k]);
      }
    } else if (blendMode) {
      while (i < pixelCount && i - start < kMaxRunCount && row.IsOpaque(i)) ++i;
      // The blend modes have the same values as their run types, so the mode is written as the
      // type.
      PutRunHead(runs, static_cast<uint8_t>(mode), i - start);
      for (int k = start; k < i; ++k) PutColor(runs, row, k);
    } else if (RepeatStartsAt(row, i, pixelCount)) {
      while (i < pixelCount && i - start < kMaxRunCount && row.IsOpaque(i) &&
             row.SameValue(start, i))
        ++i;
      PutRunHead(runs, direct ? TEX_RUN_DIRECT_REPEAT : TEX_RUN_REPEAT, i - start);
      PutColor(runs, row, start);
    } else {
      // The first pixel is taken untested, since it was just found not to start a repeat; this
      // also ensures progress. Three differing indices before twelve equal ones give a run of 6
      // bytes and a repeat of 4.
      ++i;
      while (i < pixelCount && i - start < kMaxRunCount && row.IsOpaque(i) &&
             !RepeatStartsAt(row, i, pixelCount))
        ++i;
      PutRunHead(runs, direct ? TEX_RUN_DIRECT : TEX_RUN_INDEXED, i - start);
      for (int k = start; k < i; ++k) PutColor(runs, row, k);
    }
    // The length goes to the file in 16 bits. Testing after each run also stops a hopeless row
    // early.
    if (runs.size() > TEX_MAX_ROW_BYTES) {
      DebugPrint("TEX row of %d pixels codes to more than %zu bytes\n", pixelCount,
                 TEX_MAX_ROW_BYTES);
      runs.clear();
      return false;
    }
  }
  return true;
}

// ---- Inverse colour map ----

void InverseColorMap::Build(const uint8_t* palette) {
  // Cells are indexed by 5 bits each of red, green and blue, with red on top. `palette` must hold
  // 256 entries of 3 bytes.
  for (int cell = 0; cell < 32768; ++cell) {
    // Each cell is judged by its lowest colour, so the last one stands for (248, 248, 248).
    int red = (cell >> 10) * 8, green = ((cell >> 5) & 31) * 8, blue = (cell & 31) * 8;
    int best = -1, bestDistance = 0;
    for (int entry = 0; entry < 256; ++entry) {
      const uint8_t* p = palette + 3 * entry;
      int dr = red - p[0], dg = green - p[1], db = blue - p[2];
      // Entries more than 100 away in any channel are passed over; a cell that none comes near
      // gets index 0.
      if (std::abs(dr) > 100 || std::abs(dg) > 100 || std::abs(db) > 100) continue;
      int distance = dr * dr + dg * dg + db * db;
      // A tie keeps the lower index, and an exact match ends the search.
      if (best < 0 || distance < bestDistance) {
        best = entry;
        bestDistance = distance;
        if (distance == 0) break;
      }
    }
    map_[cell] = static_cast<uint8_t>(best < 0 ? 0 : best);
  }
}

// ---- Files ----

// The value arrays go to disk as they lie in memory, which is the files' byte order only here.
static_assert(std::endian::native == std::endian::little);

namespace {

// A count of 0 succeeds without touching `values`, but a null file fails even then. After a short
// read the answer is false, though part of the array may have been filled.
bool ReadValues(FILE* file, void* values, size_t count, size_t size) {
  return file && (count == 0 || std::fread(values, size, count, file) == count);
}

// True means that stdio took the data. As the stream may buffer it, a full disk can show up only
// when it is flushed or closed.
bool WriteValues(FILE* file, const void* values, size_t count, size_t size) {
  return file && (count == 0 || std::fwrite(values, size, count, file) == count);
}

}  // namespace

bool ReadBytes(FILE* file, uint8_t* values, size_t count) {
  return ReadValues(file, values, count, 1);
}

// Here and in the functions below, `count` is in values, not bytes.
bool ReadInt16Array(FILE* file, int16_t* values, size_t count) {
  return ReadValues(file, values, count, 2);
}

bool ReadInt32Array(FILE* file, int32_t* values, size_t count) {
  return ReadValues(file, values, count, 4);
}

bool WriteBytes(FILE* file, const uint8_t* values, size_t count) {
  return WriteValues(file, values, count, 1);
}

bool WriteInt16Array(FILE* file, const int16_t* values, size_t count) {
  return WriteValues(file, values, count, 2);
}

bool WriteInt32Array(FILE* file, const int32_t* values, size_t count) {
  return WriteValues(file, values, count, 4);
}
