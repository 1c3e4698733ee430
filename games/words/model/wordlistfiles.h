// The word lists' stored forms: index and category records, word files and the player's file names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Index record: title (41), word-file name (23), category id (int32), word count (int32).
constexpr std::size_t WORDLIST_TITLE_BYTES = 41;
constexpr std::size_t WORDLIST_FILE_NAME_BYTES = 23;
constexpr std::size_t WORDLIST_INDEX_RECORD_SIZE = 72;
static_assert(WORDLIST_TITLE_BYTES + WORDLIST_FILE_NAME_BYTES + 4 + 4 ==
              WORDLIST_INDEX_RECORD_SIZE);
constexpr std::size_t WORDLIST_MAX_TITLE_CHARS = WORDLIST_TITLE_BYTES - 1;

// Category record: id (int32), name (44).
constexpr std::size_t WORDLIST_CATEGORY_NAME_BYTES = 44;
constexpr std::size_t WORDLIST_CATEGORY_RECORD_SIZE = 48;
static_assert(4 + WORDLIST_CATEGORY_NAME_BYTES == WORDLIST_CATEGORY_RECORD_SIZE);

// The category of the player's own lists, and the one whose lists only Word Search can use.
constexpr int32_t WORDLIST_USER_CATEGORY = 0;
constexpr int32_t WORDLIST_WORD_SEARCH_CATEGORY = 19;

// The resource numbers that hold the built-in index and category records.
constexpr int32_t WORDLIST_FIRST_RESOURCE = 3307000;
constexpr int32_t WORDLIST_LAST_RESOURCE = 3307009;

// The player's word-list folder, its index and the pattern of its word files.
constexpr const char* WORDLIST_FOLDER = ".\\data\\WordLists\\";
constexpr const char* WORDLIST_USER_INDEX = "user.kif";
constexpr const char* WORDLIST_USER_PATTERN = "user%i.kwl";
constexpr int WORDLIST_MAX_USER_FILES = 10000;
// A line of a player's word file holds at most this many characters.
constexpr std::size_t WORDLIST_MAX_LINE_CHARS = 255;

struct WordListIndexRecord {
  std::string title;     // at most 40 characters
  std::string fileName;  // at most 22 characters
  int32_t category = 0;
  int32_t wordCount = 0;
};

struct WordListCategoryRecord {
  int32_t id = 0;
  std::string name;  // at most 43 characters
};

// The whole records of the bytes (a trailing partial record is ignored); texts end at their first
// zero and never run past their fields.
std::vector<WordListIndexRecord> ParseIndexRecords(const uint8_t* bytes, std::size_t size);
std::vector<WordListCategoryRecord> ParseCategoryRecords(const uint8_t* bytes, std::size_t size);

// A record zero-filled behind its texts; texts too long for their fields are cut.
void AppendIndexRecord(const WordListIndexRecord& record, std::vector<uint8_t>* out);
void AppendCategoryRecord(const WordListCategoryRecord& record, std::vector<uint8_t>* out);

// A built-in list's words: up to count lines, each ended by a carriage return and a line feed; a
// word ends at a zero byte too. Fewer words when the data ends first.
std::vector<std::string> ParseResourceWords(const uint8_t* bytes, std::size_t size, int32_t count);
// A player's word file: up to count lines of at most 255 characters; the line end and any white
// space after it are skipped.
std::vector<std::string> ParseUserWords(const std::string& text, int32_t count);
// The data of a built-in list's word resource.
std::string FormatResourceWords(const std::vector<std::string>& words);

// Each resource of the type numbered first to last that exists and holds data, in number order,
// through the program's resource manager (nothing without one).
void ForEachNumberedResource(uint32_t type, int32_t first, int32_t last,
                             const std::function<void(const uint8_t*, std::size_t)>& visit);

// A built-in list's word-file name, "<number>.<type>": its resource number and type text. False for
// any other form.
bool ParseResourceWordFileName(const std::string& fileName, int32_t* number, std::string* type);
// True for the names the player's word files have, "user<0-9999>.kwl": nothing else (no folder,
// no path) is ever opened, written or deleted as a player's word file.
bool IsUserWordFileName(const std::string& fileName);
