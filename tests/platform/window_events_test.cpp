#include "gexlib/platform/window_events.h"

#include <gtest/gtest.h>

TEST(Utf8ToWindows1252Test, KeepsWhatTheCodePageHoldsAndDropsTheRest) {
  struct Case {
    const char* what;
    const char* utf8;
    std::string bytes;
  } cases[] = {
      {"ascii", "Az 9", "Az 9"},
      {"latin-1 range", "\xC3\xA9\xC3\xBF\xC2\xA0", "\xE9\xFF\xA0"},
      {"the code page's own 0x80 .. 0x9F", "\xE2\x82\xAC\xC5\x93\xE2\x84\xA2", "\x80\x9C\x99"},
      {"C1 controls and other scripts are dropped", "\xC2\x81\xD0\x96\xF0\x9F\x98\x80x", "x"},
      {"a cut sequence is dropped", "\xE2\x82", ""},
      {"stray continuation bytes are dropped", "\x80\xBFok", "ok"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.what;
}

// Typed text marks a letter the code page lacks, so that a field can refuse it in words; malformed
// input is still dropped.
TEST(Utf8ToWindows1252Test, TypedTextMarksTheLettersTheCodePageLacks) {
  const std::string refused(1, char(TYPED_CHARACTER_REFUSED));
  EXPECT_EQ(TypedTextToWindows1252("\xC5\x81\xC3\xB3"
                                   "d\xC5\xBA"),
            refused + "\xF3" + "d" + refused);
  EXPECT_EQ(TypedTextToWindows1252("\xE2\x82\xAC\xE2\x82"), "\x80");
  EXPECT_EQ(TypedTextToWindows1252("\x80ok"), "ok");
}
