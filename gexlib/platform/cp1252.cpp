/*
 * Converts between Windows-1252 bytes, Unicode code points and UTF-8, and reduces accented
 * Windows-1252 letters to plain ones. A 32-entry table covers the irregular bytes 0x80 to 0x9F;
 * outside it a byte and its code point have the same number. Conversion to UTF-8 looks the byte up
 * first and then encodes the code point, and no state is kept between calls.
 */
#include "gexlib/platform/cp1252.h"

namespace {

// Code points of the bytes 0x80 .. 0x9F; the rest of the code page is Latin-1 itself.
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0xFFFE, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFE, 0x017D, 0xFFFE, 0xFFFE, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFE, 0x017E, 0x0178};

}  // namespace

uint32_t Cp1252ToUnicode(uint8_t byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

int UnicodeToCp1252(uint32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return int(codePoint);
  // The table holds this marker in its unused slots, so without this test the search would answer
  // 0x81, the first such slot.
  if (codePoint == CP1252_NO_CHARACTER) return -1;
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == codePoint) return 0x80 + i;
  return -1;
}

bool DecodeUtf8(const char* text, std::size_t size, std::size_t* at, uint32_t* codePoint) {
  if (*at >= size) return false;
  const unsigned char lead = static_cast<unsigned char>(text[*at]);
  // The lead byte's high bits give the number of continuation bytes: 0xC3 >> 5 is 6, so one
  // follows. A stray continuation byte such as 0x80 gives -1.
  const int extra = lead < 0x80         ? 0
                    : (lead >> 5) == 6  ? 1
                    : (lead >> 4) == 14 ? 2
                    : (lead >> 3) == 30 ? 3
                                        : -1;
  if (extra < 0 || size - *at <= std::size_t(extra)) return false;
  // The mask keeps the lead's payload bits, 0x0F for two continuation bytes: 0xE2 0x82 0xAC builds
  // up as 0x2, 0x82, 0x20AC.
  uint32_t value = extra == 0 ? lead : lead & (0x3Fu >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[*at + k]);
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  static constexpr uint32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
  if (value < kMinimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return false;
  *at += std::size_t(extra) + 1;
  *codePoint = value;
  return true;
}

int Windows1252ByteToUtf8(uint8_t byte, char out[3]) {
  uint32_t codePoint = Cp1252ToUnicode(byte);
  if (codePoint == CP1252_NO_CHARACTER) codePoint = 0xFFFD;
  // Every code point of the page lies below U+10000: three bytes at most.
  if (codePoint < 0x80) {
    out[0] = static_cast<char>(codePoint);
    return 1;
  }
  if (codePoint < 0x800) {
    out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
    out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
  out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
  return 3;
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char bytes[3];
  // The conversion fills bytes while the arguments are evaluated, before append reads them.
  for (char c : text) out.append(bytes, Windows1252ByteToUtf8(static_cast<uint8_t>(c), bytes));
  return out;
}

uint8_t FoldAccent(uint8_t c) {
  struct Range {
    uint8_t first, last;
    char plain;
  };
  static constexpr Range kRanges[] = {
      {192, 197, 'A'}, {224, 229, 'a'}, {200, 203, 'E'}, {232, 235, 'e'}, {204, 207, 'I'},
      {236, 239, 'i'}, {210, 214, 'O'}, {242, 246, 'o'}, {217, 220, 'U'}, {249, 252, 'u'},
      {138, 138, 'S'}, {154, 154, 's'}, {142, 142, 'Z'}, {158, 158, 'z'}, {159, 159, 'Y'},
      {221, 221, 'Y'}, {253, 253, 'y'}, {255, 255, 'y'}, {199, 199, 'C'}, {231, 231, 'c'},
      {209, 209, 'N'}, {241, 241, 'n'},
  };
  // The ranges do not overlap, so their order is free: 233 falls in 232 to 235 and gives 'e'.
  for (const Range& range : kRanges) {
    if (c >= range.first && c <= range.last) return uint8_t(range.plain);
  }
  return c;
}
