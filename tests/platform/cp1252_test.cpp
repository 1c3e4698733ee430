#include "gexlib/platform/cp1252.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>

#include "gexlib/platform/window_events.h"

namespace {

// What glibc's converter makes of one byte: its code point, or -1 when it refuses the byte.
int64_t IconvCodePoint(uint8_t byte) {
  iconv_t converter = iconv_open("UTF-32LE", "CP1252");
  if (converter == iconv_t(-1)) return -2;
  char in[1] = {char(byte)};
  char out[8] = {};
  char* inPointer = in;
  char* outPointer = out;
  size_t inLeft = 1, outLeft = sizeof(out);
  size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
  iconv_close(converter);
  if (result == size_t(-1) || outLeft != sizeof(out) - 4) return -1;
  return int64_t(uint8_t(out[0]) | uint8_t(out[1]) << 8 | uint8_t(out[2]) << 16 |
                 uint32_t(uint8_t(out[3])) << 24);
}

TEST(Cp1252Test, EveryByteMapsAsGlibcsConverterDoes) {
  ASSERT_NE(IconvCodePoint('A'), -2) << "glibc has no CP1252 converter";
  for (int byte = 0; byte < 256; byte++) {
    int64_t expected = IconvCodePoint(uint8_t(byte));
    uint32_t ours = Cp1252ToUnicode(uint8_t(byte));
    if (expected < 0) {
      EXPECT_EQ(ours, CP1252_NO_CHARACTER) << "byte " << byte;
    } else {
      EXPECT_EQ(int64_t(ours), expected) << "byte " << byte;
    }
  }
}

TEST(Cp1252Test, BothDirectionsUseTheSameTable) {
  for (int byte = 0; byte < 256; byte++) {
    uint32_t codePoint = Cp1252ToUnicode(uint8_t(byte));
    if (codePoint == CP1252_NO_CHARACTER) continue;
    EXPECT_EQ(UnicodeToCp1252(codePoint), byte);
  }
  EXPECT_EQ(UnicodeToCp1252(CP1252_NO_CHARACTER), -1);
  EXPECT_EQ(UnicodeToCp1252(0x0100), -1);
  // Typed text: the euro sign, a curly quote and an accented letter.
  EXPECT_EQ(Utf8ToWindows1252("\xE2\x82\xAC \xE2\x80\x9C\xC3\xA9"), "\x80 \x93\xE9");
}

// What the desktop is handed: every character of the code page comes back from UTF-8 as it went,
// and an unused byte shows as the replacement character rather than vanishing.
TEST(Cp1252Test, Utf8OfEveryCharacterTurnsBackIntoItsByte) {
  std::string everyCharacter;
  for (int byte = 1; byte < 256; byte++)
    if (Cp1252ToUnicode(uint8_t(byte)) != CP1252_NO_CHARACTER) everyCharacter.push_back(char(byte));
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(everyCharacter).c_str()), everyCharacter);
  struct Case {
    const char* bytes;
    const char* utf8;
  } cases[] = {{"Vararu \x96 Hangman", "Vararu \xE2\x80\x93 Hangman"},
               {"Ren\xE9"
                "e",
                "Ren\xC3\xA9"
                "e"},
               {"a\x81z", "a\xEF\xBF\xBDz"},
               {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.utf8;
}

}  // namespace
