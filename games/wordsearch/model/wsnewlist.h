// The rules of a word list the player makes: what may be typed, which words are taken, and how the
// words to find are laid out in columns on a printed page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A typed word holds at most 21 characters and a list's title at most 18.
constexpr std::size_t WS_MAX_NEW_WORD_CHARS = 21;
constexpr std::size_t WS_MAX_NEW_TITLE_CHARS = 18;
// A word of fewer letters is refused.
constexpr std::size_t WS_MIN_NEW_WORD_CHARS = 3;

// Whether the word entry takes a typed character: letters, control keys (backspace, Enter) and
// codes above 127 pass; the other printable characters are dropped.
bool IsWordEntryCharacter(uint32_t code);
// Whether the title entry takes a typed character: anything printable.
bool IsTitleEntryCharacter(uint32_t code);

enum class NewWordCheck { Accepted, TooShort, Duplicate };
// A typed word against the new list (compared ignoring case).
NewWordCheck CheckNewWord(const std::string& word, const std::vector<std::string>& list);
// True when the list holds the word, ignoring case.
bool ListHoldsWord(const std::vector<std::string>& list, const std::string& word);

// How a printed page lays out the words to find: as few columns (at most six) as let them be
// printed at 133 percent or more, the scale then capped at 200 percent.
struct WordSearchPrintLayout {
  int columns = 1;
  int scalePercent = 100;
};
constexpr int WS_PRINT_MAX_COLUMNS = 6;
constexpr int WS_PRINT_GOOD_SCALE = 133;
constexpr int WS_PRINT_MAX_SCALE = 200;
// The scale never falls below the smallest percentage the print call takes.
constexpr int WS_PRINT_MIN_SCALE = 10;

// For words rows of lineHeight pixels in availableHeight pixels of the page.
WordSearchPrintLayout LayOutPrintedWords(int words, int availableHeight, int lineHeight);
// The rows of column j of the layout, and the left edge of the column on a page pageWidth wide.
int PrintedColumnRows(int words, int columns, int column);
int PrintedColumnLeft(int pageWidth, int columns, int column);
