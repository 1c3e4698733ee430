#include "gexlib/platform/window_events.h"

#include "gexlib/platform/cp1252.h"

std::string Utf8ToWindows1252(const char* utf8) {
  std::string out;
  if (!utf8) return out;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p) {
    uint32_t codePoint;
    int more;
    if (*p < 0x80) {
      codePoint = *p, more = 0;
    } else if ((*p & 0xE0) == 0xC0) {
      codePoint = *p & 0x1F, more = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      codePoint = *p & 0x0F, more = 2;
    } else if ((*p & 0xF8) == 0xF0) {
      codePoint = *p & 0x07, more = 3;
    } else {
      ++p;  // a stray continuation byte or an invalid lead byte
      continue;
    }
    ++p;
    bool complete = true;
    for (int i = 0; i < more; ++i, ++p) {
      if ((*p & 0xC0) != 0x80) {
        complete = false;
        break;
      }
      codePoint = (codePoint << 6) | (*p & 0x3F);
    }
    if (!complete) continue;
    int byte = UnicodeToCp1252(codePoint);
    if (byte > 0) out.push_back(static_cast<char>(byte));
  }
  return out;
}
