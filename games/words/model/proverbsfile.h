// The proverbs and quotes files: a count, 1,000 entries and the text area, in one fixed layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t PROVERBS_MAX_ENTRIES = 1000;
constexpr std::size_t PROVERBS_TEXT_BYTES = 80000;

// The block of a proverbs file: a count, then 1,000 entries of four int32 (the start and the end,
// end excluded, of the entry's text in the text area; two more that nothing uses), then the text
// area at byte 16,004.
struct ProverbsInfo {
  int32_t count;
  int32_t entries[PROVERBS_MAX_ENTRIES][4];
  uint8_t text[PROVERBS_TEXT_BYTES];
};
static_assert(sizeof(ProverbsInfo) == 96004);
static_assert(offsetof(ProverbsInfo, text) == 16004);

// Fills the block from the bytes of a proverbs file; zero beyond what the bytes hold.
void ParseProverbsBlock(const uint8_t* bytes, std::size_t size, ProverbsInfo* info);
// True when [start, end) is a span of the text area that does not end before it starts.
bool IsProverbSpanInArea(int32_t start, int32_t end);
// The entries a block can answer for: its count, within 0 to 1,000.
int32_t UsableProverbCount(const ProverbsInfo& info);
// The text of an entry, up to its end or its first zero byte; false for an entry out of the usable
// count or whose span lies outside the text area or ends before it starts.
bool GetProverbText(const ProverbsInfo& info, int32_t index, std::string* text);

// The whole file for the texts, in the fixed layout; false for more than 1,000 texts or more text
// than the area holds.
bool BuildProverbsFile(const std::vector<std::string>& texts, std::vector<uint8_t>* file);
