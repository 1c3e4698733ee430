// The word dictionary: the words of 2 to 15 letters the word games use, with tiers and classes.
#pragma once

#include <cstdint>
#include <memory>

#include "games/words/model/dictfile.h"

// Flags of WordDictionary::PickRandomWord. With neither tier bit the pick uses tier 2.
constexpr int16_t PICK_TIER0 = 0x04;
constexpr int16_t PICK_TIER1 = 0x08;
constexpr int16_t PICK_WHOLE_TIER = 0x20;
constexpr int16_t PICK_ALLOW_RESTRICTED = 0x40;

// The lengths that may be held in memory; longer lengths are read page by page from their files.
constexpr int16_t DICT_MIN_MEMORY_LIMIT = 5;
constexpr int16_t DICT_MAX_MEMORY_LIMIT = 7;
// A pick that finds no fitting word in this many draws answers none.
constexpr int32_t DICT_MAX_PICK_DRAWS = 100000;

// The product shell owns one for the whole run; it holds nothing until a game loads it. Words
// returned by PickRandomWord point into a memory page or into the one page buffer, which the next
// page read from a file overwrites: callers copy them at once.
class WordDictionary {
 public:
  WordDictionary();
  ~WordDictionary();
  WordDictionary(const WordDictionary&) = delete;
  WordDictionary& operator=(const WordDictionary&) = delete;

  // Lengths 2 to limit (5 to 7) are read into memory, the longer ones stay open. True at once while
  // loaded. A load that fails part-way leaves the dictionary unloaded.
  bool Load(int16_t limit);
  void Unload();
  bool IsLoaded() const { return loadedLimit != 0; }
  int16_t GetLoadedLimit() const { return loadedLimit; }

  // The bytes of a page of length lengthIndex + 2; a page past the file's end reads as empty.
  const uint8_t* ReadPage(uint16_t page, int16_t lengthIndex);
  // Whole pages in the file of a word length.
  int32_t PageCount(int16_t length) const;

  // B-tree search for a lower-case word of length lengthIndex + 2, then the test of its flags.
  bool Find(const char* word, int16_t lengthIndex, bool wantA, bool wantB, bool allowRestricted,
            uint8_t tier);
  // The first `length` characters (all when 0), lower-cased; any class, restricted or not.
  bool IsWord(const char* word, int16_t length, uint8_t tier);
  bool IsClassBWord(const char* word, int16_t minLength, bool allowRestricted, uint8_t tier);
  // Exactly `length` characters; never a restricted word.
  bool IsClassAWord(const char* word, int16_t length, uint8_t tier);

  // A random word of lenStart to lenEnd letters (lenEnd 0: exactly lenStart) that fits the flags,
  // drawn uniformly over the lengths, then the pages, then the entries of the page; null for a
  // length outside 2 to 15, while unloaded, or when DICT_MAX_PICK_DRAWS draws find nothing. An
  // entry whose word is shorter than its length is never picked.
  const char* PickRandomWord(int16_t lenStart, int16_t lenEnd, int16_t flags);

 private:
  static constexpr int kMemoryLengths = DICT_MAX_MEMORY_LIMIT - DICT_MIN_LENGTH + 1;
  static constexpr int kFileLengths = DICT_MAX_LENGTH - DICT_MIN_MEMORY_LIMIT;

  bool LoadLength(int length, int16_t limit);
  bool IsInMemory(int length) const { return length <= loadedLimit; }
  uint8_t* PageBuffer();
  const uint8_t* EmptyPage();

  // Whole files of lengths 2 to the limit (index L - 2).
  std::unique_ptr<uint8_t[]> memoryPages[kMemoryLengths];
  // Descriptors of the longer lengths (index L - (limit + 1)), -1 when closed.
  int openFiles[kFileLengths];
  std::unique_ptr<uint8_t[]> pageBuffer;
  int16_t loadedLimit = 0;
  int32_t fileSizes[DICT_NUM_LENGTHS];
};
