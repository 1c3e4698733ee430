/*
 * Keeps the catalogue of word lists and their categories, creates and deletes the player's lists,
 * and loads the words of one list. The records lie in two shared tables, which AvailableWordLists
 * and WordListCategories objects fill on construction and clear when the last of their kind goes.
 * An index is a position in such a table and can change with a reload. WordList looks a list up in
 * the catalogue and reads its words from a resource or a player's file. Creating or deleting a
 * list rewrites the user index and then reloads the catalogue.
 */
#include "games/words/wordlist.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "gexlib/platform/application.h"
#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/util.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// No index, category or word file of the folder is read when it is larger than this.
constexpr std::size_t kMaxListFileBytes = 8 * 1024 * 1024;

// One table shared by all AvailableWordLists objects. instances counts the living ones, so that
// the destructor of the last can empty the records; loaded tells an empty catalogue from one not
// read yet.
struct Catalogue {
  bool loaded = false;
  int32_t instances = 0;
  std::vector<WordListIndexRecord> records;
};

struct CategoryTable {
  bool loaded = false;
  int32_t instances = 0;
  std::vector<WordListCategoryRecord> records;
};

Catalogue& TheCatalogue() {
  static Catalogue catalogue;
  return catalogue;
}

CategoryTable& TheCategories() {
  static CategoryTable table;
  return table;
}

std::string FolderPath(const std::string& name) {
  return ResolvePath(std::string(WORDLIST_FOLDER) + name);
}

// The player's lists are written into the user's folder: the program folder is only read.
std::string WritePath(const std::string& name) {
  return ResolveWritePath(std::string(WORDLIST_FOLDER) + name);
}

// The bytes of every regular file of the word-list folder with that extension, in name order (the
// order a folder lists its files in is no order at all).
template <typename Visit>
void ForEachListFile(const char* extension, Visit visit) {
  // The user's folder and the program folder together, a file of the user's in place of the
  // program's of the same name.
  std::vector<FolderEntry> entries;
  ListFolder(WORDLIST_FOLDER, &entries);
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  const std::size_t extensionLength = std::strlen(extension);
  for (const FolderEntry& entry : entries) {
    // A name must be longer than the extension: ".kif" alone is no list file, and the substr below
    // needs the room.
    if (entry.name.size() <= extensionLength ||
        !AsciiEqualsNoCase(entry.name.substr(entry.name.size() - extensionLength), extension))
      continue;
    std::string bytes;
    if (ReadStoredFile(entry.nativePath, kMaxListFileBytes, &bytes) != StoredRead::kRead) continue;
    visit(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
}

const WordListIndexRecord* RecordAt(int32_t index) {
  const auto& records = TheCatalogue().records;
  if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return nullptr;
  return &records[static_cast<std::size_t>(index)];
}

const WordListCategoryRecord* CategoryAt(int32_t index) {
  const auto& records = TheCategories().records;
  if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return nullptr;
  return &records[static_cast<std::size_t>(index)];
}

// AppendIndexRecord would cut a title over 40 characters, and a later search for the full title
// would then miss it; an empty one is refused too.
bool TitleFits(const char* title) {
  return title && title[0] && std::strlen(title) <= WORDLIST_MAX_TITLE_CHARS;
}

// The user index as stored, whole records only; false when it is there and cannot be read.
bool ReadUserIndex(std::vector<uint8_t>* bytes, bool* exists) {
  std::string text;
  StoredRead read = ReadStoredFile(FolderPath(WORDLIST_USER_INDEX), kMaxListFileBytes, &text);
  *exists = read != StoredRead::kMissing;
  // A missing index is no failure: the caller gets empty bytes and can start a new one. Any other
  // failure must stop it, or the next write would replace an index that was never read.
  if (read != StoredRead::kRead && read != StoredRead::kMissing) return false;
  // Of 150 bytes 144 are kept, two records of 72, so that a record appended behind them starts on
  // a record boundary.
  std::size_t whole = text.size() - text.size() % WORDLIST_INDEX_RECORD_SIZE;
  bytes->assign(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(whole));
  return true;
}

// A word as one line of the word file: cut at any line end and at the longest line the reader
// takes, without the blanks the reader would skip.
std::string AsLine(const std::string& word) {
  std::string line = word.substr(0, word.find_first_of("\r\n"));
  if (line.size() > WORDLIST_MAX_LINE_CHARS) line.resize(WORDLIST_MAX_LINE_CHARS);
  std::size_t first = line.find_first_not_of(" \t\v\f");
  if (first == std::string::npos) return "";
  std::size_t last = line.find_last_not_of(" \t\v\f");
  return line.substr(first, last - first + 1);
}

// MakeUserFileName passes the pattern to snprintf with a single int, so it must hold one %i and no
// other percent sign, not even a doubled one.
bool PatternFits(const char* pattern) {
  const char* mark = std::strchr(pattern, '%');
  return mark && mark[1] == 'i' && !std::strchr(mark + 2, '%');
}

}  // namespace

AvailableWordLists::AvailableWordLists() {
  ++TheCatalogue().instances;
  Load(false);
}

AvailableWordLists::~AvailableWordLists() {
  Catalogue& catalogue = TheCatalogue();
  if (--catalogue.instances == 0) {
    catalogue.records.clear();
    catalogue.loaded = false;
  }
}

bool AvailableWordLists::Load(bool reload) {
  Catalogue& catalogue = TheCatalogue();
  if (!reload && catalogue.loaded) return true;
  catalogue.records.clear();
  auto append = [&](const uint8_t* bytes, std::size_t size) {
    for (WordListIndexRecord& record : ParseIndexRecords(bytes, size))
      catalogue.records.push_back(std::move(record));
  };
  // The built-in records come first and the folder's files follow in name order, so the same data
  // gives the same indices at each load.
  ForEachNumberedResource(RESOURCE_TYPE_KIF, WORDLIST_FIRST_RESOURCE, WORDLIST_LAST_RESOURCE,
                          append);
  ForEachListFile(".kif", append);
  catalogue.loaded = true;
  return true;
}

std::vector<std::string> AvailableWordLists::GetTitles(bool reload) {
  Load(reload);
  std::vector<std::string> titles;
  for (const WordListIndexRecord& record : TheCatalogue().records) titles.push_back(record.title);
  return titles;
}

int32_t AvailableWordLists::GetCount() const {
  return static_cast<int32_t>(TheCatalogue().records.size());
}

int32_t AvailableWordLists::FindList(const char* title, int32_t category) const {
  // GetCategory gives -1 for an index out of range, so -1 is refused here as no category at all.
  // Of equal titles in one category the first is found.
  if (!title || category == -1) return -1;
  const auto& records = TheCatalogue().records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].category == category && records[i].title == title)
      return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t AvailableWordLists::FindListByFileName(const char* fileName) const {
  if (!fileName) return -1;
  const auto& records = TheCatalogue().records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].fileName == fileName) return static_cast<int32_t>(i);
  }
  return -1;
}

const char* AvailableWordLists::GetTitle(int32_t index) const {
  const WordListIndexRecord* record = RecordAt(index);
  // The text belongs to the catalogue: a reload, which creating or deleting a list brings about,
  // leaves the pointer invalid.
  return record ? record->title.c_str() : nullptr;
}

const char* AvailableWordLists::GetFileName(int32_t index) const {
  const WordListIndexRecord* record = RecordAt(index);
  return record ? record->fileName.c_str() : nullptr;
}

int32_t AvailableWordLists::GetCategory(int32_t index) const {
  const WordListIndexRecord* record = RecordAt(index);
  return record ? record->category : -1;
}

int32_t AvailableWordLists::GetWordCount(int32_t index) const {
  const WordListIndexRecord* record = RecordAt(index);
  return record ? record->wordCount : 0;
}

std::vector<std::string> AvailableWordLists::GetTitlesInCategory(int32_t categoryIndex) const {
  std::vector<std::string> titles;
  // The argument is a position in the category table, not a category id. That table is filled by
  // WordListCategories, so with none of those alive the result is empty.
  const WordListCategoryRecord* category = CategoryAt(categoryIndex);
  if (!category) return titles;
  for (const WordListIndexRecord& record : TheCatalogue().records) {
    if (record.category == category->id) titles.push_back(record.title);
  }
  return titles;
}

bool AvailableWordLists::IsUserList(int32_t index) const {
  const WordListIndexRecord* record = RecordAt(index);
  return record && record->category == WORDLIST_USER_CATEGORY;
}

bool AvailableWordLists::CreateUserList(const char* title, const std::vector<std::string>& words) {
  if (!TitleFits(title)) return false;
  int32_t existing = FindList(title, WORDLIST_USER_CATEGORY);
  if (existing >= 0) {
    // An existing list of that title is replaced, but only after the player says yes; any other
    // answer leaves everything as it was.
    std::string question = GetShellString("SID_PRODUCTSHELL_DELETEWORDLIST");
    if (ShellMessageBox(question.c_str(), gProductTexts.applicationName, kMbYesNo) != kIdYes)
      return false;
    if (!IsUserList(existing) || !DeleteUserList(title)) return false;
  }
  std::error_code error;
  std::filesystem::create_directories(FolderPath(""), error);
  std::vector<uint8_t> index;
  bool indexExists = false;
  // This read has to follow the deletion above: bytes read earlier would still hold the deleted
  // record and write it back.
  if (!ReadUserIndex(&index, &indexExists)) return false;
  std::string fileName;
  if (!MakeUserFileName(&fileName)) return false;

  std::string text;
  int32_t count = 0;
  for (const std::string& word : words) {
    std::string line = AsLine(word);
    // Blank words are left out of both text and count, since ParseUserWords would skip an empty
    // line and count must match the lines it finds.
    if (line.empty()) continue;
    text += line + "\n";
    ++count;
  }
  const std::string wordPath = WritePath(fileName);
  // The word file is written before the index, so the index never names a file that is not there
  // yet; if writing the index then fails, the new file is removed again.
  if (!ReplaceFileContents(wordPath, text.data(), text.size())) return false;
  AppendIndexRecord({title, fileName, WORDLIST_USER_CATEGORY, count}, &index);
  if (!ReplaceFileContents(WritePath(WORDLIST_USER_INDEX), index.data(), index.size())) {
    std::remove(wordPath.c_str());
    return false;
  }
  Load(true);
  return true;
}

bool AvailableWordLists::DeleteUserList(const char* title) {
  if (!TitleFits(title)) return false;
  std::vector<uint8_t> bytes;
  bool exists = false;
  // The stored index is searched, not the catalogue, because the catalogue also holds built-in
  // records, which must not be written into the user index.
  if (!ReadUserIndex(&bytes, &exists) || !exists) return false;
  std::vector<WordListIndexRecord> records = ParseIndexRecords(bytes.data(), bytes.size());
  auto found = std::find_if(records.begin(), records.end(),
                            [&](const WordListIndexRecord& r) { return r.title == title; });
  if (found == records.end()) return false;
  // Erasing the record invalidates found, so the name is copied out first.
  const std::string wordFile = found->fileName;
  records.erase(found);

  // The last record takes the index file with it; otherwise the remaining records are written
  // anew. Both happen before the word file goes, so a failure here leaves the list intact.
  if (records.empty()) {
    if (std::remove(WritePath(WORDLIST_USER_INDEX).c_str()) != 0) return false;
  } else {
    std::vector<uint8_t> rest;
    for (const WordListIndexRecord& record : records) AppendIndexRecord(record, &rest);
    if (!ReplaceFileContents(WritePath(WORDLIST_USER_INDEX), rest.data(), rest.size()))
      return false;
  }
  // Only a name the program gives its word files is deleted, whatever the index says.
  if (IsUserWordFileName(wordFile)) std::remove(WritePath(wordFile).c_str());
  Load(true);
  return true;
}

bool AvailableWordLists::MakeUserFileName(std::string* name, const char* pattern) {
  if (!name) return false;
  if (!pattern) pattern = WORDLIST_USER_PATTERN;
  if (!PatternFits(pattern)) return false;
  // The lowest free number wins, so gaps left by deleted lists are used again: with user0.kwl and
  // user2.kwl taken, the result is user1.kwl. After 10,000 taken names the search gives up.
  for (int i = 0; i < WORDLIST_MAX_USER_FILES; ++i) {
    char candidate[WORDLIST_FILE_NAME_BYTES + 16];
    std::snprintf(candidate, sizeof candidate, pattern, i);
    if (!StoredNameTaken(FolderPath(candidate))) {
      *name = candidate;
      return true;
    }
  }
  return false;
}

WordListCategories::WordListCategories() {
  ++TheCategories().instances;
  Load(false);
}

WordListCategories::~WordListCategories() {
  CategoryTable& table = TheCategories();
  if (--table.instances == 0) {
    table.records.clear();
    table.loaded = false;
  }
}

bool WordListCategories::Load(bool reload) {
  CategoryTable& table = TheCategories();
  if (!reload && table.loaded) return true;
  table.records.clear();
  auto append = [&](const uint8_t* bytes, std::size_t size) {
    for (WordListCategoryRecord& record : ParseCategoryRecords(bytes, size)) {
      // HasId searches the table being filled, so the first record with an id wins: a built-in
      // category cannot be replaced by one from the folder, and duplicates within one file are
      // dropped too.
      if (!HasId(record.id)) table.records.push_back(std::move(record));
    }
  };
  ForEachNumberedResource(RESOURCE_TYPE_KCF, WORDLIST_FIRST_RESOURCE, WORDLIST_LAST_RESOURCE,
                          append);
  ForEachListFile(".kcf", append);
  table.loaded = true;
  return true;
}

std::vector<std::string> WordListCategories::GetNames(bool reload) {
  Load(reload);
  std::vector<std::string> names;
  for (const WordListCategoryRecord& record : TheCategories().records) names.push_back(record.name);
  return names;
}

int32_t WordListCategories::GetCount() const {
  return static_cast<int32_t>(TheCategories().records.size());
}

const char* WordListCategories::GetName(int32_t index) const {
  const WordListCategoryRecord* record = CategoryAt(index);
  return record ? record->name.c_str() : nullptr;
}

int32_t WordListCategories::FindByName(const char* name) const {
  if (!name) return -1;
  const auto& records = TheCategories().records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].name == name) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t WordListCategories::CountLists(int32_t index) const {
  const WordListCategoryRecord* category = CategoryAt(index);
  if (!category) return 0;
  // The catalogue is filled by AvailableWordLists, so the count is 0 while none of those objects
  // exists.
  const auto& lists = TheCatalogue().records;
  return static_cast<int32_t>(std::count_if(lists.begin(), lists.end(), [&](const auto& record) {
    return record.category == category->id;
  }));
}

int32_t WordListCategories::FindById(int32_t id) const {
  const auto& records = TheCategories().records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].id == id) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t WordListCategories::GetId(int32_t index) const {
  const WordListCategoryRecord* record = CategoryAt(index);
  return record ? record->id : 0;
}

bool WordListCategories::HasId(int32_t id) const {
  return FindById(id) >= 0;
}

bool WordList::LoadByTitle(const char* title, int32_t category) {
  if (!title || !title[0]) return false;
  // Unloading first means that a title not found leaves no list loaded, whereas LoadByIndex and
  // LoadFile keep the old words when they fail.
  Unload();
  int32_t index = catalogue_.FindList(title, category);
  if (index < 0) return false;
  return LoadFile(catalogue_.GetFileName(index), catalogue_.GetWordCount(index));
}

bool WordList::LoadByIndex(int32_t index) {
  if (index < 0 || index >= catalogue_.GetCount()) return false;
  return LoadFile(catalogue_.GetFileName(index), catalogue_.GetWordCount(index));
}

bool WordList::LoadRandom() {
  const int32_t count = catalogue_.GetCount();
  if (count == 0) return false;
  return LoadByIndex(RandomRange(1, count) - 1);
}

bool WordList::LoadNext() {
  const int32_t count = catalogue_.GetCount();
  if (count == 0) return false;
  // The step wraps: with five lists, index 4 leads to 0. Unload sets index_ to -1, which leads to
  // 0 as well.
  return LoadByIndex((index_ + 1) % count);
}

bool WordList::LoadFile(const char* fileName, int32_t count) {
  if (!fileName) return false;
  const std::string name = fileName;
  std::vector<std::string> words;
  // The prefix alone chooses the source: names starting with "user" are read from the folder, and
  // the rest must have the form of a resource name.
  if (name.compare(0, 4, "user") != 0) {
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
    // The result is kept because the resource must not be touched after Release, which has to run
    // on both outcomes.
    const bool filled = resource->GetData() && resource->GetSize() > 0;
    if (filled)
      words = ParseResourceWords(resource->GetData(), static_cast<std::size_t>(resource->GetSize()),
                                 count);
    resources->Release(resource);
    if (!filled) return false;
  } else {
    std::string text;
    if (!IsUserWordFileName(name) ||
        ReadStoredFile(FolderPath(name), kMaxListFileBytes, &text) != StoredRead::kRead)
      return false;
    words = ParseUserWords(text, count);
  }
  // Members change only from here on, after each failure has returned, so a failed load leaves the
  // previous list in use.
  words_ = std::move(words);
  loaded_ = true;
  index_ = catalogue_.FindListByFileName(fileName);
  return true;
}

void WordList::Unload() {
  if (!loaded_) return;
  words_.clear();
  index_ = -1;
  loaded_ = false;
}

std::string* WordList::StoredWord(int32_t index) {
  if (!loaded_) return nullptr;
  if (index < 0 || index >= GetWordCount()) {
    ReportAssertion("false", __FILE__, __LINE__);
    return nullptr;
  }
  return &words_[static_cast<std::size_t>(index)];
}

const char* WordList::GetWord(int32_t index) {
  std::string* word = StoredWord(index);
  return word ? word->c_str() : nullptr;
}

const char* WordList::GetTitle() const {
  // The result is never null: without a list, or with one the catalogue does not know, it is an
  // empty text.
  const char* title = loaded_ ? catalogue_.GetTitle(index_) : nullptr;
  return title ? title : "";
}

int32_t WordList::GetCategory() const {
  return loaded_ && index_ >= 0 ? catalogue_.GetCategory(index_) : 0;
}

const char* WordSearchWordList::GetWord(int32_t index) {
  std::string* word = StoredWord(index);
  if (!word) return nullptr;
  // Everything but A to Z and a to z is removed from the stored word itself, so the change lasts
  // until the next load and a second call finds nothing left to remove. Case stays: "Ice Cream"
  // becomes "IceCream".
  std::erase_if(*word, [](char c) { return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')); });
  return word->c_str();
}
