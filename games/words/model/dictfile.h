// The dictionary files' byte layout: fixed-size B-tree pages of words with their flag bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One file per word length, "dict%d.dat", each a whole number of pages; page 0 is the root.
constexpr int DICT_MIN_LENGTH = 2;
constexpr int DICT_MAX_LENGTH = 15;
constexpr int DICT_NUM_LENGTHS = DICT_MAX_LENGTH - DICT_MIN_LENGTH + 1;
constexpr int DICT_ENTRIES_PER_PAGE = 50;
// Page numbers are 16-bit, so no file holds more pages than this.
constexpr int32_t DICT_MAX_PAGES = 65536;

// An entry: child page (2), flag bits (1), the word's letters and a terminating zero (length + 1).
constexpr int DictEntrySize(int length) {
  return length + 4;
}
// The entry slots, then the last child at its fixed place after the fiftieth slot.
constexpr int DictPageSize(int length) {
  return DICT_ENTRIES_PER_PAGE * DictEntrySize(length) + 4;
}
constexpr int DICT_MAX_PAGE_SIZE = DictPageSize(DICT_MAX_LENGTH);
static_assert(DictPageSize(2) == 304);
static_assert(DICT_MAX_PAGE_SIZE == 954);

// Flag bits of an entry. Every word is a member of tier 2; tiers 0 and 1 have a membership bit.
constexpr uint8_t DICT_TIER0 = 0x01;
constexpr uint8_t DICT_TIER1_A = 0x02;
constexpr uint8_t DICT_TIER0_B = 0x04;
constexpr uint8_t DICT_TIER1_B = 0x08;
constexpr uint8_t DICT_TIER2_A = 0x10;
constexpr uint8_t DICT_TIER2_B = 0x20;
constexpr uint8_t DICT_RESTRICTED = 0x40;
constexpr uint8_t DICT_TIER1 = 0x80;

// The file name of a length ("dict7.dat").
std::string DictFileName(int length);

// Reads one page of a length. The bytes must hold a whole page of that length; their words must
// end in zero (ForceDictPageTerminators), so that Word() is always a terminated text.
class DictPage {
 public:
  DictPage(const uint8_t* bytes, int length) : bytes_(bytes), length_(length) {}

  // The stored count; a page whose count exceeds the slots is corrupt (IsValid false).
  int StoredCount() const;
  bool IsValid() const { return StoredCount() <= DICT_ENTRIES_PER_PAGE; }
  // The entries in use: the stored count, or 0 for a corrupt page.
  int Count() const { return IsValid() ? StoredCount() : 0; }
  uint16_t Child(int entry) const;
  uint8_t Flags(int entry) const;
  const char* Word(int entry) const;
  uint16_t LastChild() const;
  // <0, 0 or >0 as the word (of the page's length) sorts before, with or after the entry's.
  int Compare(const char* word, int entry) const;

 private:
  const uint8_t* Entry(int entry) const;
  const uint8_t* bytes_;
  int length_;
};

// Writes a zero after the letters of every entry slot of the pages in the bytes (whole pages only),
// so that no word read from a file runs past its record.
void ForceDictPageTerminators(uint8_t* bytes, std::size_t size, int length);

// The outcome of a descent through one page.
struct DictStep {
  bool found = false;
  int entry = -1;      // the entry found
  uint16_t child = 0;  // else the page to go on with, 0 for none
};
// Binary search of a page for a word of the page's length.
DictStep SearchDictPage(const DictPage& page, const char* word);

// A word to store and its flag bits.
struct DictWord {
  std::string word;
  uint8_t flags = 0;
};

// The whole file of a length, bulk-loaded from words sorted by byte order: pages filled evenly
// level by level, the root at page 0. False (and nothing written) for an empty list, a word of
// another length, words out of order or repeated, or more words than 65,536 pages hold.
bool BuildDictFile(int length, const std::vector<DictWord>& sortedWords,
                   std::vector<uint8_t>* file);
