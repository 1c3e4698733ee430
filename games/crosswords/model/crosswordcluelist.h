// The crossword catalogue, its category table and one puzzle's scrambled clue list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The resource numbers of the catalogue ('KIF ') and category ('KCF ') records.
constexpr int32_t CROSSWORD_FIRST_RESOURCE = 3302000;
constexpr int32_t CROSSWORD_LAST_RESOURCE = 3302009;
// The type of the clue-list resources the data build makes, and the number of the first.
constexpr const char* CROSSWORD_CLUE_LIST_TYPE = "KCL";
constexpr int32_t CROSSWORD_FIRST_CLUE_LIST = 3302100;
// The largest grid the tiles and the saved state hold.
constexpr int CROSSWORD_MAX_SIZE = 18;
// A record body holds at most 127 bytes (its length is stored as a negative signed byte).
constexpr int CROSSWORD_MAX_RECORD_BODY = 127;
// The start of the scrambling chain; the data build scrambles with the same byte.
constexpr uint8_t CROSSWORD_SCRAMBLE_START = 0xA7;
// How many puzzles a random choice by level loads before it gives up.
constexpr int CROSSWORD_MAX_RANDOM_LOADS = 300;

enum CrossWordDifficulty : int32_t { CROSSWORD_EASY = 0, CROSSWORD_MEDIUM = 1, CROSSWORD_HARD = 2 };

// Selectors of a random choice: -1 any level, -2 easy, -3 easy and medium, -4 medium, -5 medium
// and hard, -6 hard. True when a puzzle of that difficulty fits.
bool CrossWordSelectorAccepts(int32_t selector, int32_t difficulty);

// The puzzle index, shared by every object of the class: the first construction loads it, the
// destruction of the last frees it.
class CrossWordAvailableClueLists {
 public:
  CrossWordAvailableClueLists();
  ~CrossWordAvailableClueLists();
  CrossWordAvailableClueLists(const CrossWordAvailableClueLists&) = delete;
  CrossWordAvailableClueLists& operator=(const CrossWordAvailableClueLists&) = delete;

  static void Load(bool reload);
  int32_t GetCount() const;
  // Empty texts, -1 or 0 for an index outside the table.
  std::string GetTitle(int32_t index) const;
  std::string GetFileName(int32_t index) const;
  int32_t GetCategoryId(int32_t index) const;
  int32_t GetDifficulty(int32_t index) const;
  // Exact and case-sensitive, the first match in index order; -1 when none.
  int32_t FindTitle(const std::string& title) const;
  int32_t FindFileName(const std::string& name) const;
  // The titles of every puzzle of the category (an index into the category table) in index order;
  // false when the category index is outside the table.
  bool GetTitlesOfCategory(int32_t categoryIndex, std::vector<std::string>* titles) const;
};

// The category table, shared as the index is; the first record of an id wins.
class CrossWordCategories {
 public:
  CrossWordCategories();
  ~CrossWordCategories();
  CrossWordCategories(const CrossWordCategories&) = delete;
  CrossWordCategories& operator=(const CrossWordCategories&) = delete;

  static void Load(bool reload);
  int32_t GetCount() const;
  std::string GetName(int32_t index) const;
  int32_t GetId(int32_t index) const;
  int32_t FindName(const std::string& name) const;
  int32_t FindId(int32_t id) const;
  bool HasId(int32_t id) const { return FindId(id) >= 0; }
  // The number of index records of the category (0 for an index outside the table).
  int32_t GetPuzzleCount(int32_t categoryIndex) const;
};

// One clue record as the data build writes it and the reader gives it back.
struct CrossWordClueRecord {
  int32_t number = 0;
  int32_t direction = 0;  // 0 across, 1 down
  int32_t row = 0;
  int32_t column = 0;
  std::string text;
  std::string answer;  // capital letters, one per square
};

// The bytes of a clue-list resource: the header line, then each record scrambled. False when a
// record does not fit its length byte.
bool WriteClueList(int32_t rows, int32_t columns, int32_t fifth,
                   const std::vector<CrossWordClueRecord>& records, std::vector<uint8_t>* out);
// The records of a filled grid given as rows of capital letters ('.' black), numbered as printed
// crosswords number their squares, across before down, texts empty.
std::vector<CrossWordClueRecord> NumberClueRecords(const std::vector<std::string>& rows);
// The plain body of one record, as scrambled by WriteClueList.
std::string ClueRecordBody(const CrossWordClueRecord& record);

// One puzzle's clues. The texts stay scrambled in memory; a text is unscrambled on demand.
class CrossWordClueList {
 public:
  // Loads the clue list the index names; false (nothing changed) when it is missing, empty or
  // malformed: a record past the end, a header that is not five numbers, a grid larger than the
  // tiles, or records whose directions disagree with the header's counts.
  bool Load(const std::string& name);
  bool LoadIndex(int32_t index);
  // -1 .. -6 a random puzzle of the level, 0 or more the puzzle of that index.
  bool Choose(int32_t selector);
  bool ChooseRandom(int32_t selector);
  void Clear();

  int32_t GetRows() const { return rows_; }
  int32_t GetColumns() const { return columns_; }
  int32_t GetAcrossCount() const { return acrossCount_; }
  int32_t GetDownCount() const { return downCount_; }
  int32_t GetFifth() const { return fifth_; }
  int32_t GetIndex() const { return index_; }
  int32_t GetDifficulty() const { return difficulty_; }

  // Record n (from 1) of a direction; false when there is none.
  bool GetRecord(int32_t direction, int32_t n, CrossWordClueRecord* record) const;

 private:
  struct Record {
    std::size_t body = 0;  // offset of the body in the buffer
    std::size_t length = 0;
    std::size_t text = 0;  // offset of the filler byte
    int32_t number = 0;
    int32_t direction = 0;
    int32_t row = 0;
    int32_t column = 0;
  };
  const Record* FindRecord(int32_t direction, int32_t n) const;
  // The field after position (the stored byte before it is the chain), up to its "|"; the
  // position of that "|" in end. False when the body ends first.
  bool Unscramble(const Record& record, std::size_t from, std::string* out, std::size_t* end) const;

  int32_t rows_ = 0;
  int32_t columns_ = 0;
  int32_t acrossCount_ = 0;
  int32_t downCount_ = 0;
  int32_t fifth_ = 0;
  int32_t index_ = -1;
  int32_t difficulty_ = -1;
  std::vector<uint8_t> buffer_;
  std::vector<Record> records_;
  CrossWordAvailableClueLists catalogue_;
};
