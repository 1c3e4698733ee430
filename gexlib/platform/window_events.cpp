/*
 * Both conversions share one loop and differ only in what stands for a character the code page
 * lacks: general text passes -1, which the loop skips, while typed text passes 0x81, which is
 * written out.
 */
#include "gexlib/platform/window_events.h"

#include <cstring>

#include "gexlib/platform/cp1252.h"

namespace {

std::string ToWindows1252(const char* utf8, int unmapped) {
  std::string out;
  // A null pointer gives an empty string.
  if (!utf8) return out;
  const std::size_t size = std::strlen(utf8);
  for (std::size_t at = 0; at < size;) {
    uint32_t codePoint = 0;
    if (!DecodeUtf8(utf8, size, &at, &codePoint)) {
      ++at;  // a stray continuation byte, an invalid lead byte or a cut-off sequence
      continue;
    }
    int byte = UnicodeToCp1252(codePoint);
    if (byte < 0 && codePoint != 0) byte = unmapped;
    if (byte > 0) out.push_back(static_cast<char>(byte));
  }
  return out;
}

}  // namespace

std::string Utf8ToWindows1252(const char* utf8) {
  return ToWindows1252(utf8, -1);
}

std::string TypedTextToWindows1252(const char* utf8) {
  return ToWindows1252(utf8, TYPED_CHARACTER_REFUSED);
}
