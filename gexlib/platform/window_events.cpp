#include "gexlib/platform/window_events.h"

namespace {

// Code points of Windows-1252's bytes 0x80 .. 0x9F (0 for the five unused bytes).
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int ToWindows1252(uint32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return int(codePoint);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] != 0 && kHighControls[i] == codePoint) return 0x80 + i;
  return -1;
}

}  // namespace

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
    int byte = ToWindows1252(codePoint);
    if (byte > 0) out.push_back(static_cast<char>(byte));
  }
  return out;
}
