// The crossword catalogue, its category table and one puzzle's scrambled clue list.
#include "games/crosswords/model/crosswordcluelist.h"

#include <charconv>

#include "games/words/model/wordlistfiles.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"

namespace {

// Reads the crossword catalogue and the category table from numbered resources into two shared
// tables, and loads one puzzle's clue list by file name. Both tables count the objects holding
// them: construction fills a table that is not loaded yet, and the last destruction empties it. A
// clue list picks its puzzle by index or by level, parses the resource into local variables and
// replaces its own fields only once everything has passed. Clue texts and answers stay scrambled
// in its buffer until GetRecord asks for them. WriteClueList produces the same format that
// CrossWordClueList::Load reads, so the two must change together.
struct SharedIndex {
  int users = 0;
  bool loaded = false;
  std::vector<WordListIndexRecord> records;  // wordCount holds the difficulty
};

struct SharedCategories {
  int users = 0;
  // Kept apart from the record count, because a table that was read and came out empty still
  // counts as loaded and is not read again.
  bool loaded = false;
  std::vector<WordListCategoryRecord> records;
};

// The table is built on the first call, so an object constructed during static initialisation
// still finds it ready.
SharedIndex& TheIndex() {
  static SharedIndex index;
  return index;
}

SharedCategories& TheCategories() {
  static SharedCategories categories;
  return categories;
}

// Null for an index outside the table, -1 included, so the result of a failed search can go
// straight into the getters. The pointer holds only until the table is next loaded or emptied.
const WordListIndexRecord* IndexRecord(int32_t index) {
  const auto& records = TheIndex().records;
  if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return nullptr;
  return &records[static_cast<std::size_t>(index)];
}

const WordListCategoryRecord* CategoryRecord(int32_t index) {
  const auto& records = TheCategories().records;
  if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return nullptr;
  return &records[static_cast<std::size_t>(index)];
}

// Reads a decimal number (an optional '-' first) at position; false when there is none.
bool ReadNumber(const std::string& text, std::size_t* position, int32_t* value) {
  const char* begin = text.data() + *position;
  const char* end = text.data() + text.size();
  // from_chars skips no blanks, takes no leading '+' and reports a number too large for 32 bits as
  // an error. On failure position stays where it was.
  auto [next, error] = std::from_chars(begin, end, *value);
  if (error != std::errc() || next == begin) return false;
  *position = static_cast<std::size_t>(next - text.data());
  return true;
}

// Tells whether at least one blank was passed, since two numbers must be separated. A tab is not a
// blank here.
bool SkipBlanks(const std::string& text, std::size_t* position) {
  std::size_t start = *position;
  while (*position < text.size() && text[*position] == ' ') ++*position;
  return *position > start;
}

}  // namespace

// A difficulty of -1, which GetDifficulty gives for a puzzle outside the index, passes selector -1
// alone. Selectors of 0 or more match nothing here, as Choose takes them for puzzle indexes.
bool CrossWordSelectorAccepts(int32_t selector, int32_t difficulty) {
  switch (selector) {
    case -1:
      return true;
    case -2:
      return difficulty == CROSSWORD_EASY;
    case -3:
      return difficulty == CROSSWORD_EASY || difficulty == CROSSWORD_MEDIUM;
    case -4:
      return difficulty == CROSSWORD_MEDIUM;
    case -5:
      return difficulty == CROSSWORD_MEDIUM || difficulty == CROSSWORD_HARD;
    case -6:
      return difficulty == CROSSWORD_HARD;
    default:
      return false;
  }
}

CrossWordAvailableClueLists::CrossWordAvailableClueLists() {
  // The count goes up first: Load leaves the table empty while it has no users.
  ++TheIndex().users;
  Load(false);
}

CrossWordAvailableClueLists::~CrossWordAvailableClueLists() {
  SharedIndex& index = TheIndex();
  if (--index.users > 0) return;
  index.records.clear();
  index.loaded = false;
}

void CrossWordAvailableClueLists::Load(bool reload) {
  SharedIndex& index = TheIndex();
  if (index.loaded && !reload) return;
  index.records.clear();
  // A table nobody holds is left unloaded: the next object to use it loads it afresh, from the
  // archives open then.
  index.loaded = false;
  if (index.users == 0) return;
  // Records of all the resources go into one table, and a record's position there is its puzzle
  // index, so the order in which they arrive fixes the indexes.
  ForEachNumberedResource(RESOURCE_TYPE_KIF, CROSSWORD_FIRST_RESOURCE, CROSSWORD_LAST_RESOURCE,
                          [&](const uint8_t* bytes, std::size_t size) {
                            for (auto& record : ParseIndexRecords(bytes, size))
                              index.records.push_back(std::move(record));
                          });
  index.loaded = true;
}

int32_t CrossWordAvailableClueLists::GetCount() const {
  return static_cast<int32_t>(TheIndex().records.size());
}

std::string CrossWordAvailableClueLists::GetTitle(int32_t index) const {
  const WordListIndexRecord* record = IndexRecord(index);
  return record ? record->title : std::string();
}

std::string CrossWordAvailableClueLists::GetFileName(int32_t index) const {
  const WordListIndexRecord* record = IndexRecord(index);
  return record ? record->fileName : std::string();
}

int32_t CrossWordAvailableClueLists::GetCategoryId(int32_t index) const {
  const WordListIndexRecord* record = IndexRecord(index);
  return record ? record->category : -1;
}

int32_t CrossWordAvailableClueLists::GetDifficulty(int32_t index) const {
  const WordListIndexRecord* record = IndexRecord(index);
  return record ? record->wordCount : -1;
}

int32_t CrossWordAvailableClueLists::FindTitle(const std::string& title) const {
  const auto& records = TheIndex().records;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].title == title) return static_cast<int32_t>(i);
  return -1;
}

int32_t CrossWordAvailableClueLists::FindFileName(const std::string& name) const {
  const auto& records = TheIndex().records;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].fileName == name) return static_cast<int32_t>(i);
  return -1;
}

bool CrossWordAvailableClueLists::GetTitlesOfCategory(int32_t categoryIndex,
                                                      std::vector<std::string>* titles) const {
  // Cleared before the check, so a false return also leaves the list empty.
  titles->clear();
  // This object keeps the category table loaded for the length of the call, even when nobody else
  // holds it.
  CrossWordCategories categories;
  if (categoryIndex < 0 || categoryIndex >= categories.GetCount()) return false;
  const int32_t id = categories.GetId(categoryIndex);
  for (const auto& record : TheIndex().records)
    if (record.category == id) titles->push_back(record.title);
  return true;
}

CrossWordCategories::CrossWordCategories() {
  ++TheCategories().users;
  Load(false);
}

CrossWordCategories::~CrossWordCategories() {
  SharedCategories& categories = TheCategories();
  if (--categories.users > 0) return;
  categories.records.clear();
  categories.loaded = false;
}

void CrossWordCategories::Load(bool reload) {
  SharedCategories& categories = TheCategories();
  if (categories.loaded && !reload) return;
  categories.records.clear();
  categories.loaded = false;
  if (categories.users == 0) return;
  ForEachNumberedResource(RESOURCE_TYPE_KCF, CROSSWORD_FIRST_RESOURCE, CROSSWORD_LAST_RESOURCE,
                          [&](const uint8_t* bytes, std::size_t size) {
                            for (auto& record : ParseCategoryRecords(bytes, size)) {
                              // Ids are compared with those kept from earlier resources as well as
                              // from this one. Ids 5, 7, 5 leave two records, and the name of the
                              // first 5 stands.
                              bool known = false;
                              for (const auto& kept : categories.records)
                                known = known || kept.id == record.id;
                              if (!known) categories.records.push_back(std::move(record));
                            }
                          });
  categories.loaded = true;
}

int32_t CrossWordCategories::GetCount() const {
  return static_cast<int32_t>(TheCategories().records.size());
}

std::string CrossWordCategories::GetName(int32_t index) const {
  const WordListCategoryRecord* record = CategoryRecord(index);
  return record ? record->name : std::string();
}

int32_t CrossWordCategories::GetId(int32_t index) const {
  const WordListCategoryRecord* record = CategoryRecord(index);
  return record ? record->id : -1;
}

int32_t CrossWordCategories::FindName(const std::string& name) const {
  const auto& records = TheCategories().records;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].name == name) return static_cast<int32_t>(i);
  return -1;
}

int32_t CrossWordCategories::FindId(int32_t id) const {
  const auto& records = TheCategories().records;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].id == id) return static_cast<int32_t>(i);
  return -1;
}

// Counts in the puzzle index, which this class does not keep loaded: some
// CrossWordAvailableClueLists must be alive, or the count is 0.
int32_t CrossWordCategories::GetPuzzleCount(int32_t categoryIndex) const {
  const WordListCategoryRecord* category = CategoryRecord(categoryIndex);
  if (!category) return 0;
  int32_t count = 0;
  for (const auto& record : TheIndex().records) count += record.category == category->id;
  return count;
}

// Scans the squares row by row and gives a number to each one that starts a word. The rows CAT,
// A.O and R.E give 1 across CAT, 1 down CAR and 2 down TOE.
std::vector<CrossWordClueRecord> NumberClueRecords(const std::vector<std::string>& rows) {
  std::vector<CrossWordClueRecord> across, down;
  const int height = static_cast<int>(rows.size());
  // Squares beyond the edge count as black, which lets the tests and loops below step outside the
  // grid. Each row is measured by its own length.
  auto open = [&](int r, int c) {
    return r >= 0 && c >= 0 && r < height && c < static_cast<int>(rows[r].size()) &&
           rows[r][c] != '.';
  };
  int number = 0;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      if (!open(r, c)) continue;
      // A word starts where the square before it is closed and the one after it is open, so a
      // single open square between black ones gets no clue in that direction.
      const bool startsAcross = !open(r, c - 1) && open(r, c + 1);
      const bool startsDown = !open(r - 1, c) && open(r + 1, c);
      if (!startsAcross && !startsDown) continue;
      // Raised once per square, so an across and a down word starting on the same square share
      // their number.
      ++number;
      if (startsAcross) {
        CrossWordClueRecord record{number, 0, r, c, "", ""};
        for (int k = c; open(r, k); ++k) record.answer += rows[r][k];
        across.push_back(record);
      }
      if (startsDown) {
        CrossWordClueRecord record{number, 1, r, c, "", ""};
        for (int k = r; open(k, c); ++k) record.answer += rows[k][c];
        down.push_back(record);
      }
    }
  across.insert(across.end(), down.begin(), down.end());
  return across;
}

// Across clue 1 at row 0, column 0 with text Pet and answer CAT becomes "1 0 0 0| Pet|CAT|", 17
// bytes. The "|" ends each field, so it cannot be part of a text.
std::string ClueRecordBody(const CrossWordClueRecord& record) {
  // The filler byte after the header carries nothing; a blank keeps the plain form readable.
  return std::to_string(record.number) + " " + std::to_string(record.direction) + " " +
         std::to_string(record.row) + " " + std::to_string(record.column) + "| " + record.text +
         "|" + record.answer + "|";
}

bool WriteClueList(int32_t rows, int32_t columns, int32_t fifth,
                   const std::vector<CrossWordClueRecord>& records, std::vector<uint8_t>* out) {
  int32_t across = 0;
  int32_t down = 0;
  // Direction 0 counts as across and any other value as down; Load later compares these totals
  // with the records it finds.
  for (const auto& record : records) (record.direction == 0 ? across : down) += 1;
  const std::string header = std::to_string(rows) + " " + std::to_string(columns) + " " +
                             std::to_string(across) + " " + std::to_string(down) + " " +
                             std::to_string(fifth) + "\n";
  out->assign(header.begin(), header.end());
  for (const auto& record : records) {
    const std::string body = ClueRecordBody(record);
    // On a false return out already holds the header and the records before this one, so the
    // caller must not use it.
    if (body.size() > static_cast<std::size_t>(CROSSWORD_MAX_RECORD_BODY)) return false;
    // The length is stored negated: 17 becomes the byte 0xEF, which reads back as the signed value
    // -17.
    out->push_back(static_cast<uint8_t>(-static_cast<int>(body.size())));
    uint8_t chain = CROSSWORD_SCRAMBLE_START;
    for (char plain : body) {
      // Each byte is combined with the scrambled byte before it. A body starting "1 " has the
      // bytes 0x31 and 0x20: 0x31 ^ 0xA7 gives 0x96, then 0x20 ^ 0x96 gives 0xB6.
      chain = static_cast<uint8_t>(static_cast<uint8_t>(plain) ^ chain);
      out->push_back(chain);
    }
  }
  return true;
}

void CrossWordClueList::Clear() {
  if (buffer_.empty() && records_.empty() && index_ < 0) return;
  buffer_.clear();
  records_.clear();
  rows_ = columns_ = acrossCount_ = downCount_ = 0;
  index_ = difficulty_ = -1;
}

bool CrossWordClueList::Load(const std::string& name) {
  int32_t number = 0;
  std::string typeText;
  uint32_t type = 0;
  if (!ParseResourceWordFileName(name, &number, &typeText) ||
      !PackResourceType(typeText.c_str(), &type))
    return false;
  ResourceManager* resources = pApp ? pApp->poResourceManager : nullptr;
  if (!resources || !resources->IsAvailable(type, number)) return false;
  Resource* resource = resources->Acquire(type, number);
  if (!resource) return false;
  // The bytes are copied out so that the resource can be released here, before any of the early
  // returns below.
  std::string data;
  if (resource->GetData() && resource->GetSize() > 0)
    data.assign(reinterpret_cast<const char*>(resource->GetData()),
                static_cast<std::size_t>(resource->GetSize()));
  resources->Release(resource);

  // The header line: five numbers separated by blanks.
  const std::size_t newline = data.find('\n');
  if (newline == std::string::npos) return false;
  const std::string header = data.substr(0, newline);
  int32_t values[5] = {};
  std::size_t position = 0;
  // Anything left on the line after the fifth number is ignored, unlike in the record headers,
  // which must end with their fourth.
  for (int i = 0; i < 5; ++i) {
    if (i > 0 && !SkipBlanks(header, &position)) return false;
    if (!ReadNumber(header, &position, &values[i])) return false;
  }
  const int32_t rows = values[0];
  const int32_t columns = values[1];
  // The counts are summed in a wide type: two large counts must not wrap round to a small sum.
  if (rows < 1 || columns < 1 || rows > CROSSWORD_MAX_SIZE || columns > CROSSWORD_MAX_SIZE ||
      values[2] < 0 || values[3] < 0 ||
      int64_t{values[2]} + int64_t{values[3]} > int64_t{rows} * int64_t{columns})
    return false;

  std::vector<uint8_t> buffer(data.begin() + static_cast<std::ptrdiff_t>(newline) + 1, data.end());
  std::vector<Record> records;
  int32_t counts[2] = {0, 0};
  std::size_t at = 0;
  while (at < buffer.size()) {
    // Undoes the negation of WriteClueList. Bytes from 0x00 to 0x7F give zero or a negative length
    // and are refused by the next test.
    const int length = -static_cast<int8_t>(buffer[at]);
    if (length < 1 || at + 1 + static_cast<std::size_t>(length) > buffer.size()) return false;
    Record record;
    record.body = at + 1;
    record.length = static_cast<std::size_t>(length);
    buffer[at] = static_cast<uint8_t>(length);
    // Unscramble the header text in place up to its "|"; the filler after it keeps its stored
    // value, which chains the clue text.
    std::string plainHeader;
    uint8_t chain = CROSSWORD_SCRAMBLE_START;
    std::size_t i = record.body;
    const std::size_t end = record.body + record.length;
    for (; i < end; ++i) {
      const uint8_t stored = buffer[i];
      buffer[i] = static_cast<uint8_t>(stored ^ chain);
      chain = stored;
      if (buffer[i] == '|') break;
      plainHeader.push_back(static_cast<char>(buffer[i]));
    }
    // Fails both when no "|" was found and when nothing follows it: the filler byte must exist,
    // because its stored value starts the chain for the text.
    if (i + 1 >= end) return false;
    record.text = i + 1;
    std::size_t field = 0;
    int32_t numbers[4] = {};
    for (int k = 0; k < 4; ++k) {
      if (k > 0 && !SkipBlanks(plainHeader, &field)) return false;
      if (!ReadNumber(plainHeader, &field, &numbers[k])) return false;
    }
    // The direction must be 0 or 1, as it indexes counts below.
    if (field != plainHeader.size() || (numbers[1] != 0 && numbers[1] != 1)) return false;
    record.number = numbers[0];
    record.direction = numbers[1];
    record.row = numbers[2];
    record.column = numbers[3];
    ++counts[record.direction];
    records.push_back(record);
    at = end;
  }
  if (counts[0] != values[2] || counts[1] != values[3]) return false;

  // Nothing in the object has changed up to here, so a failed load keeps the previous puzzle
  // usable.
  buffer_ = std::move(buffer);
  records_ = std::move(records);
  rows_ = rows;
  columns_ = columns;
  acrossCount_ = values[2];
  downCount_ = values[3];
  fifth_ = values[4];
  // A file listed twice in the index resolves to its first entry, even if LoadIndex was asked for
  // a later one. A name that is not listed gives -1 for index and difficulty.
  index_ = catalogue_.FindFileName(name);
  difficulty_ = catalogue_.GetDifficulty(index_);
  return true;
}

bool CrossWordClueList::LoadIndex(int32_t index) {
  if (index < 0 || index >= catalogue_.GetCount()) return false;
  return Load(catalogue_.GetFileName(index));
}

bool CrossWordClueList::Choose(int32_t selector) {
  if (selector >= 0) return LoadIndex(selector);
  // Refused before anything is loaded, so the current puzzle stays.
  if (selector < -6) return false;
  return ChooseRandom(selector);
}

// Loads puzzles drawn at random until one has a fitting difficulty, which is known only after the
// load. A draw can repeat an earlier puzzle. After a false return the last puzzle that loaded
// remains in the object, whatever its level.
bool CrossWordClueList::ChooseRandom(int32_t selector) {
  const int32_t count = catalogue_.GetCount();
  if (count == 0) return false;
  // The draw runs from 1 to count, so taking 1 off gives an index from 0.
  int32_t candidate = RandomRange(1, count) - 1;
  for (int attempt = 0; attempt < CROSSWORD_MAX_RANDOM_LOADS; ++attempt) {
    if (!LoadIndex(candidate)) return false;
    candidate = RandomRange(1, count) - 1;
    if (CrossWordSelectorAccepts(selector, difficulty_)) return true;
  }
  return false;
}

// Here n is the position among the records of one direction, not the printed number. If the across
// clues are numbered 1, 4 and 6, n = 2 finds clue 4.
const CrossWordClueList::Record* CrossWordClueList::FindRecord(int32_t direction, int32_t n) const {
  if (direction != 0 && direction != 1) return nullptr;
  const int32_t count = direction == 0 ? acrossCount_ : downCount_;
  if (n < 1 || n > count) return nullptr;
  int32_t seen = 0;
  for (const Record& record : records_)
    if (record.direction == direction && ++seen == n) return &record;
  return nullptr;
}

bool CrossWordClueList::Unscramble(const Record& record, std::size_t from, std::string* out,
                                   std::size_t* end) const {
  const std::size_t last = record.body + record.length;
  // The stored byte at from is not part of the field; it only starts the chain. For the text it is
  // the filler, for the answer the "|" that ends the text.
  uint8_t chain = buffer_[from];
  for (std::size_t i = from + 1; i < last; ++i) {
    const uint8_t plain = static_cast<uint8_t>(buffer_[i] ^ chain);
    chain = buffer_[i];
    if (plain == '|') {
      *end = i;
      return true;
    }
    // A zero would end the text early in any copy made of it.
    if (out && plain != 0) out->push_back(static_cast<char>(plain));
  }
  return false;
}

// The number and position are filled in before the texts are unscrambled, so a false return can
// leave the record partly written.
bool CrossWordClueList::GetRecord(int32_t direction, int32_t n, CrossWordClueRecord* record) const {
  const Record* found = FindRecord(direction, n);
  if (!found) return false;
  record->number = found->number;
  record->direction = found->direction;
  record->row = found->row;
  record->column = found->column;
  record->text.clear();
  record->answer.clear();
  std::size_t textEnd = 0;
  std::size_t answerEnd = 0;
  // The text must come first, since the position where it ends is where the answer's chain starts.
  return Unscramble(*found, found->text, &record->text, &textEnd) &&
         Unscramble(*found, textEnd, &record->answer, &answerEnd);
}
