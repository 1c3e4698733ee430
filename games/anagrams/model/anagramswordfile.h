// Anagrams' word files, "ana.dat" (common words) and "obs.dat" (obscure words): their byte layout,
// the reader that checks them and the writer the data build uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Words of three to six letters; a puzzle is a six-letter word.
constexpr int32_t ANAGRAMS_MIN_LENGTH = 3;
constexpr int32_t ANAGRAMS_MAX_LENGTH = 6;
constexpr int32_t ANAGRAMS_NUM_LENGTHS = ANAGRAMS_MAX_LENGTH - ANAGRAMS_MIN_LENGTH + 1;
// The header: for the lengths 3 to 6 in turn, the int32 offset of the first record (from the
// start of the file) and the int32 count of records. A record of L letters is L + 1 bytes: the
// letters 'a' to 'z' and one byte no reader looks at.
constexpr std::size_t ANAGRAMS_HEADER_BYTES = std::size_t(ANAGRAMS_NUM_LENGTHS) * 2 * 4;
static_assert(ANAGRAMS_HEADER_BYTES == 32);
// No real word file comes near this; a larger one is refused before it is read.
constexpr std::size_t ANAGRAMS_MAX_FILE_BYTES = 4u << 20;

constexpr const char* ANAGRAMS_COMMON_FILE = ".\\data\\ana.dat";
constexpr const char* ANAGRAMS_OBSCURE_FILE = ".\\data\\obs.dat";

// One word file in memory: the file from its header's end on, with the header's counts and
// offsets. Empty (no records at all) until read.
class AnagramsWordFile {
 public:
  // Checks and takes a whole file: false, with a message and the file left empty, unless the
  // header's counts are not negative, every length's records lie whole after the header and
  // within the file, and every record's letters are 'a' to 'z'. The lengths may stand in any order
  // in the record area.
  bool Parse(const uint8_t* data, std::size_t size, std::string* error);
  // Reads the file at a program path (".\data\ana.dat"); false with a message when it is
  // missing, unreadable, too large or refused by Parse.
  bool Load(const std::string& path, std::string* error);
  void Clear();

  bool IsLoaded() const { return loaded_; }
  int32_t Count(int32_t length) const;
  // The letters of record i of a length (length letters, not terminated).
  const char* Record(int32_t length, int32_t i) const;

 private:
  static int32_t Index(int32_t length) { return length - ANAGRAMS_MIN_LENGTH; }

  bool loaded_ = false;
  int32_t counts_[ANAGRAMS_NUM_LENGTHS] = {};
  int32_t offsets_[ANAGRAMS_NUM_LENGTHS] = {};
  std::vector<char> block_;
};

// A word file of the given words, one list per length 3 to 6 (index length - 3), each in its
// order; the records follow the header length by length. False when a word is not of its list's
// length or holds anything but 'a' to 'z'.
bool BuildAnagramsWordFile(const std::vector<std::string> (&words)[ANAGRAMS_NUM_LENGTHS],
                           std::vector<uint8_t>* file);

// A good puzzle: a six-letter word of the common file with this many common sub-words (itself
// among them) at least, and no more than the bar holds. The game deals only these while it finds
// them; the data build makes thousands.
constexpr int32_t ANAGRAMS_MIN_PUZZLE_WORDS = 6;
constexpr int32_t ANAGRAMS_MAX_PUZZLE_WORDS = 20;
