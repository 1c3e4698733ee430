#include "gexlib/platform/window_events.h"

#include <cstring>

#include "gexlib/platform/cp1252.h"

std::string Utf8ToWindows1252(const char* utf8) {
  std::string out;
  if (!utf8) return out;
  const std::size_t size = std::strlen(utf8);
  for (std::size_t at = 0; at < size;) {
    uint32_t codePoint = 0;
    if (!DecodeUtf8(utf8, size, &at, &codePoint)) {
      ++at;  // a stray continuation byte, an invalid lead byte or a cut-off sequence
      continue;
    }
    int byte = UnicodeToCp1252(codePoint);
    if (byte > 0) out.push_back(static_cast<char>(byte));
  }
  return out;
}
