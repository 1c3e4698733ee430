/*
 * Converts word-list records and word files between their stored bytes and strings, and checks the
 * file names that lead to them. The Parse functions copy what they keep, so their results outlive
 * the source bytes; the Append and Format functions write the same layouts back.
 * ForEachNumberedResource hands resource bytes to a visitor one resource at a time, and
 * IsUserWordFileName decides which names count as the player's own.
 */
#include "games/words/model/wordlistfiles.h"

#include <algorithm>
#include <cstring>

#include "gexlib/platform/application.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"

namespace {

// A text field of a record: up to its first zero, never past the field (the last byte counts as
// the terminator whatever it holds).
std::string FieldText(const uint8_t* field, std::size_t bytes) {
  const char* text = reinterpret_cast<const char*>(field);
  return std::string(text, strnlen(text, bytes - 1));
}

void WriteField(ByteWriter& writer, const std::string& text, std::size_t bytes) {
  // At least one byte is left for the zeros, so a stored field is terminated even when the text is
  // cut: a 50-character title keeps 40 in its 41 bytes. A zero inside the text ends it early, as
  // it would for FieldText.
  std::size_t used = std::min(strnlen(text.c_str(), text.size()), bytes - 1);
  writer.WriteBytes(text.data(), used);
  writer.WriteZeros(bytes - used);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::vector<WordListIndexRecord> ParseIndexRecords(const uint8_t* bytes, std::size_t size) {
  std::vector<WordListIndexRecord> records;
  ByteReader reader(bytes, size);
  // Take moves on by a whole record and gives null when fewer bytes are left, which ends the loop.
  // The second reader is confined to this record, so its field reads cannot drift into the next.
  while (const uint8_t* record = reader.Take(WORDLIST_INDEX_RECORD_SIZE)) {
    ByteReader fields(record, WORDLIST_INDEX_RECORD_SIZE);
    WordListIndexRecord parsed;
    parsed.title = FieldText(fields.Take(WORDLIST_TITLE_BYTES), WORDLIST_TITLE_BYTES);
    parsed.fileName = FieldText(fields.Take(WORDLIST_FILE_NAME_BYTES), WORDLIST_FILE_NAME_BYTES);
    fields.ReadInt32(parsed.category);
    fields.ReadInt32(parsed.wordCount);
    records.push_back(std::move(parsed));
  }
  return records;
}

std::vector<WordListCategoryRecord> ParseCategoryRecords(const uint8_t* bytes, std::size_t size) {
  std::vector<WordListCategoryRecord> records;
  ByteReader reader(bytes, size);
  while (const uint8_t* record = reader.Take(WORDLIST_CATEGORY_RECORD_SIZE)) {
    ByteReader fields(record, WORDLIST_CATEGORY_RECORD_SIZE);
    WordListCategoryRecord parsed;
    fields.ReadInt32(parsed.id);
    parsed.name =
        FieldText(fields.Take(WORDLIST_CATEGORY_NAME_BYTES), WORDLIST_CATEGORY_NAME_BYTES);
    records.push_back(std::move(parsed));
  }
  return records;
}

void AppendIndexRecord(const WordListIndexRecord& record, std::vector<uint8_t>* out) {
  ByteWriter writer(*out);
  WriteField(writer, record.title, WORDLIST_TITLE_BYTES);
  WriteField(writer, record.fileName, WORDLIST_FILE_NAME_BYTES);
  writer.WriteInt32(record.category);
  writer.WriteInt32(record.wordCount);
}

void AppendCategoryRecord(const WordListCategoryRecord& record, std::vector<uint8_t>* out) {
  ByteWriter writer(*out);
  writer.WriteInt32(record.id);
  WriteField(writer, record.name, WORDLIST_CATEGORY_NAME_BYTES);
}

std::vector<std::string> ParseResourceWords(const uint8_t* bytes, std::size_t size, int32_t count) {
  std::vector<std::string> words;
  if (!bytes) return words;
  const char* text = reinterpret_cast<const char*>(bytes);
  std::size_t at = 0;
  while (static_cast<int32_t>(words.size()) < count && at < size) {
    const void* found = std::memchr(text + at, '\r', size - at);
    // For "cat" and "dog", each with its two line-end bytes, the words start at 0 and 5. Without a
    // last carriage return, end is size and the step of two beyond it ends the loop. An empty line
    // becomes an empty word and uses up one of count.
    std::size_t end =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - text) : size;
    words.emplace_back(text + at, strnlen(text + at, end - at));
    // The carriage return and the line feed behind it.
    at = end + 2;
  }
  return words;
}

std::vector<std::string> ParseUserWords(const std::string& text, int32_t count) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (static_cast<int32_t>(words.size()) < count && at < text.size()) {
    std::size_t end = at;
    // A longer line is split rather than cut: of 300 letters the first 255 become one word and the
    // other 45 the next, each counting towards count.
    while (end < text.size() && end - at < WORDLIST_MAX_LINE_CHARS && text[end] != '\n' &&
           text[end] != '\r')
      ++end;
    words.emplace_back(text.c_str() + at, strnlen(text.c_str() + at, end - at));
    at = end;
    while (at < text.size() && IsBlank(text[at])) ++at;
  }
  return words;
}

std::string FormatResourceWords(const std::vector<std::string>& words) {
  std::string data;
  for (const std::string& word : words) data += word + "\r\n";
  return data;
}

bool ParseResourceWordFileName(const std::string& fileName, int32_t* number, std::string* type) {
  const std::size_t dot = fileName.find('.');
  // At most nine digits may precede the dot, so the largest value, 999,999,999, fits an int32 and
  // stol cannot overflow. A dot at the start leaves no digits and is refused below.
  if (dot == std::string::npos || dot > 9) return false;
  const std::string digits = fileName.substr(0, dot);
  const std::string typeText = fileName.substr(dot + 1);
  if (!AllDigits(digits) || typeText.empty() || typeText.size() > 4) return false;
  const long value = std::stol(digits);
  if (value <= 0) return false;
  *number = static_cast<int32_t>(value);
  *type = typeText;
  return true;
}

bool IsUserWordFileName(const std::string& fileName) {
  constexpr std::size_t kPrefix = 4;  // "user"
  constexpr std::size_t kSuffix = 4;  // ".kwl"
  // The size must exceed both parts together, so at least one character remains between them and
  // the substr length below cannot wrap around.
  if (fileName.size() <= kPrefix + kSuffix || fileName.compare(0, kPrefix, "user") != 0 ||
      fileName.compare(fileName.size() - kSuffix, kSuffix, ".kwl") != 0)
    return false;
  const std::string digits = fileName.substr(kPrefix, fileName.size() - kPrefix - kSuffix);
  if (!AllDigits(digits) || digits.size() > 4) return false;
  // The names are made with "%i": no leading zeros.
  return digits.size() == 1 || digits[0] != '0';
}

void ForEachNumberedResource(uint32_t type, int32_t first, int32_t last,
                             const std::function<void(const uint8_t*, std::size_t)>& visit) {
  ResourceManager* resources = pApp ? pApp->poResourceManager : nullptr;
  if (!resources) return;
  for (int32_t number = first; number <= last; ++number) {
    if (!resources->IsAvailable(type, number)) continue;
    // The data is lent only between Acquire and Release, so a visitor must copy what it wants to
    // keep.
    Resource* resource = resources->Acquire(type, number);
    if (!resource) continue;
    if (resource->GetData() && resource->GetSize() > 0)
      visit(resource->GetData(), static_cast<std::size_t>(resource->GetSize()));
    resources->Release(resource);
  }
}
