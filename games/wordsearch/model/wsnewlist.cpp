/*
 * Decides what may be typed into a new word list and whether a word is taken, and computes the
 * columns, scale and positions for printing words. The functions keep no state; the column helpers
 * take the column count that LayOutPrintedWords chose.
 */
#include "games/wordsearch/model/wsnewlist.h"

#include <algorithm>

#include "gexlib/platform/asciicase.h"

bool IsWordEntryCharacter(uint32_t code) {
  // Code 127 is on neither side of this test and is no letter, so it is dropped.
  if (code < 32 || code > 127) return true;
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

bool IsTitleEntryCharacter(uint32_t code) {
  return code >= 32 && code != 127;
}

bool ListHoldsWord(const std::vector<std::string>& list, const std::string& word) {
  return std::any_of(list.begin(), list.end(),
                     [&](const std::string& held) { return AsciiEqualsNoCase(held, word); });
}

NewWordCheck CheckNewWord(const std::string& word, const std::vector<std::string>& list) {
  if (word.size() < WS_MIN_NEW_WORD_CHARS) return NewWordCheck::TooShort;
  if (ListHoldsWord(list, word)) return NewWordCheck::Duplicate;
  return NewWordCheck::Accepted;
}

WordSearchPrintLayout LayOutPrintedWords(int words, int availableHeight, int lineHeight) {
  WordSearchPrintLayout layout;
  // Nothing to print or no line height keeps the default layout and avoids dividing by zero.
  if (words <= 0 || lineHeight <= 0) return layout;
  for (int columns = 1; columns <= WS_PRINT_MAX_COLUMNS; ++columns) {
    const int rows = words / columns + (words % columns != 0 ? 1 : 0);
    // One line of the height is held back. With 40 words, height 1000 and line height 20 there are
    // 49 lines: one column gives 122 percent, two give about 245, which is capped at 200.
    const float lines = static_cast<float>(availableHeight - lineHeight) / lineHeight;
    layout.columns = columns;
    layout.scalePercent = static_cast<int>(lines / rows * 100);
    if (layout.scalePercent >= WS_PRINT_GOOD_SCALE) break;
  }
  layout.scalePercent = std::clamp(layout.scalePercent, WS_PRINT_MIN_SCALE, WS_PRINT_MAX_SCALE);
  return layout;
}

int PrintedColumnRows(int words, int columns, int column) {
  // The first words % columns columns take one word more: 14 words in 4 columns give 4, 4, 3 and
  // 3.
  return words / columns + (words % columns > column ? 1 : 0);
}

int PrintedColumnLeft(int pageWidth, int columns, int column) {
  // A page 700 wide with 4 columns has steps of 140, so the columns start at 105, 245, 385 and
  // 525.
  return static_cast<int>((pageWidth / (columns + 1)) * (column + 0.75));
}
