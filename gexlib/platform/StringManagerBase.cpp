/*
 * Parses text tables into key and value pairs and finds values by binary search. A load points the
 * parse state at the resource's bytes, ParseText copies each pair into strings, and SortPairs
 * updates an index that FindString searches, so the resource can be released once parsing ends.
 * The parse state is shared by the reading methods and must be empty between loads, which means
 * one table is read at a time. The free functions at the end edit zero-terminated text in place.
 */
#include "gexlib/platform/StringManagerBase.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "gexlib/platform/debug.h"

StringManagerBase::StringManagerBase() : valueBuffer_(MAX_VALUE_BYTES) {}

StringManagerBase::~StringManagerBase() {
  VASSERT(!m_Start);
  VASSERT(!m_ptr);
}

bool StringManagerBase::IsBlank(int c) const {
  return c == ' ' || c == '\t' || IsLineEnd(c);
}

int StringManagerBase::ReadChar() {
  // Reads as unsigned, so byte 0xE9 is 233 and not negative. Past the end it gives 0 but still
  // advances, so that one PutBack undoes any read.
  int c = AtEnd() ? 0 : static_cast<unsigned char>(m_Start[m_ptr]);
  ++m_ptr;
  return c;
}

void StringManagerBase::PutBack() {
  if (m_ptr > 0) --m_ptr;
}

bool StringManagerBase::AtEnd() const {
  return !m_Start || m_ptr >= m_length;
}

int StringManagerBase::ReadEscape(int c) {
  if (c != '\\') return c;
  int next = ReadChar();
  switch (next) {
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return next;
  }
}

int StringManagerBase::MatchNext(int expected, int ifMatched, int ifNot) {
  int c = ReadChar();
  if (c == expected) return ifMatched;
  PutBack();
  return ifNot;
}

void StringManagerBase::SkipLine() {
  while (!AtEnd()) {
    if (ReadChar() == GetLineEnd()) {
      // The line feed stays for ParseText, which skips it as a blank.
      PutBack();
      return;
    }
  }
}

void StringManagerBase::AddPair(std::string key, std::string value) {
  pairs_.push_back(StringPair{std::move(key), std::move(value)});
  sorted_ = false;
}

char* StringManagerBase::ReadToken(int terminator, char* buffer, std::size_t capacity) {
  std::size_t stored = 0;
  overflowed_ = false;
  int c = ReadChar();
  if (quotesAllowed_ && c == '"') {
    // The opening quote is dropped and a quote becomes the terminator, so a quoted key may contain
    // blanks. A line end still ends the token, so a missing closing quote cannot swallow the
    // following lines.
    terminator = '"';
    c = ReadChar();
  }
  while (true) {
    // A blank terminator means any blank, and the blanks include the line ends.
    bool ends = terminator == ' ' ? IsBlank(c) : (c == terminator || IsLineEnd(c));
    if (ends || c == 0) break;
    // One byte is kept for the terminating zero: a capacity of 512 holds 511 characters.
    if (stored + 1 >= capacity) {
      DebugPrint("StringManagerBase: buffer length exceeded!\n");
      VASSERT(false);
      // The last three stored characters become dots, so the cut shows in the text.
      for (std::size_t i = stored >= 3 ? stored - 3 : 0; i < stored; ++i) buffer[i] = '.';
      // The rest of an over-long token is dropped with its line, not read as further pairs.
      SkipLine();
      overflowed_ = true;
      break;
    }
    buffer[stored++] = static_cast<char>(c);
    // Text may end without a line feed; stopping here keeps the position at the end instead of one
    // past it.
    if (AtEnd()) break;
    c = ReadChar();
  }
  buffer[stored] = '\0';
  tokenLength_ = stored;
  return buffer;
}

std::string StringManagerBase::ReadKey() {
  char buffer[MAX_KEY_BYTES];
  ReadToken(keySeparator_, buffer, sizeof buffer);
  return std::string(buffer, tokenLength_);
}

std::string StringManagerBase::ReadValue() {
  ReadToken(valueTerminator_, valueBuffer_.data(), valueBuffer_.size());
  return std::string(valueBuffer_.data(), tokenLength_);
}

void StringManagerBase::ReadPair() {
  std::string key = ReadKey();
  // A cut key could never be asked for; its line is already skipped.
  if (overflowed_) return;
  // An over-long value is still added, cut to 4095 characters including its dots; only an
  // over-long key drops the pair.
  std::string value = ReadValue();
  AddPair(std::move(key), std::move(value));
}

void StringManagerBase::ParseText() {
  while (!AtEnd()) {
    while (!AtEnd() && IsBlank(static_cast<unsigned char>(m_Start[m_ptr]))) ++m_ptr;
    if (AtEnd()) break;
    int c = ReadChar();
    if (c == '#') {
      SkipLine();
    } else if (c == '/' && MatchNext('/', 1, 0)) {
      SkipLine();
    } else {
      PutBack();
      ReadPair();
    }
  }
}

void StringManagerBase::SortPairs() {
  // The pairs stay in the order they were loaded; the order index is sorted, the earlier of equal
  // keys first, so that the first loaded is the one found. Sorting indices moves no strings.
  std::size_t known = order_.size();
  order_.resize(pairs_.size());
  for (std::size_t i = known; i < order_.size(); ++i) order_[i] = static_cast<uint32_t>(i);
  auto less = [this](uint32_t a, uint32_t b) {
    int compared = pairs_[a].key.compare(pairs_[b].key);
    return compared != 0 ? compared < 0 : a < b;
  };
  // Only the pairs of the latest load need sorting; they are then merged with the sorted rest.
  std::sort(order_.begin() + static_cast<std::ptrdiff_t>(known), order_.end(), less);
  std::inplace_merge(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(known),
                     order_.end(), less);
  sorted_ = true;
}

bool StringManagerBase::LoadStrings(int32_t tableNumber) {
  return LoadStringsFromResource(OpenResource(tableNumber));
}

bool StringManagerBase::LoadStringsByName(const char* name) {
  return LoadStringsFromResource(OpenResourceByName(name));
}

bool StringManagerBase::LoadStringsFromResource(Resource* resource) {
  // A null resource, missing data or a negative size fails without changing the table.
  if (!resource) return false;
  if (!VASSERT(!m_Start)) return false;
  const uint8_t* data = GetResourceData(resource);
  int32_t size = GetResourceSize(resource);
  if (!data || size < 0) {
    CloseResource(resource);
    return false;
  }
  m_Start = reinterpret_cast<const char*>(data);
  // The text ends at its length or at a zero byte.
  const void* zero = std::memchr(data, 0, static_cast<std::size_t>(size));
  m_length = zero ? static_cast<std::size_t>(static_cast<const uint8_t*>(zero) - data)
                  : static_cast<std::size_t>(size);
  m_ptr = 0;
  ParseText();
  CloseResource(resource);
  SortPairs();
  // The next load and the destructor both assert that this state is empty.
  m_Start = nullptr;
  m_ptr = 0;
  m_length = 0;
  return true;
}

const char* StringManagerBase::FindString(const char* key) {
  if (!key || !*key) return nullptr;
  if (!sorted_) {
    VASSERT(false);
    SortPairs();
  }
  std::string_view wanted(key);
  // Finds the first index whose key is not less than the wanted one, which for equal keys is the
  // earliest loaded. The result points into pairs_, so loading more strings may invalidate it.
  auto it = std::lower_bound(order_.begin(), order_.end(), wanted,
                             [this](uint32_t i, std::string_view k) { return pairs_[i].key < k; });
  if (it == order_.end() || pairs_[*it].key != wanted) return nullptr;
  return pairs_[*it].value.c_str();
}

bool StringManagerBase::CopyString(const char* key, char* buffer, std::size_t capacity) {
  if (!buffer || capacity == 0) return true;
  const char* text = FindString(key);
  if (!text) {
    text = key ? key : "";
    if (std::strlen(text) < capacity)
      ReportAssertion("maxLen <= strlen(keyName)", __FILE__, __LINE__);
  }
  // A capacity of 5 turns "Hello!" into "Hell" and a zero.
  std::size_t n = std::min(std::strlen(text), capacity - 1);
  std::memcpy(buffer, text, n);
  buffer[n] = '\0';
  return true;
}

bool CollapseBlanks(char* text) {
  if (!text) return false;
  std::size_t length = std::strlen(text);
  std::size_t out = 0;
  for (std::size_t i = 0; i < length; ++i) {
    // A blank is kept only after a character that is not one, which leaves at most one at the end
    // to drop: "  a  b " becomes "a b". Tabs are left alone.
    if (text[i] == ' ' && (out == 0 || text[out - 1] == ' ')) continue;
    text[out++] = text[i];
  }
  if (out > 0 && text[out - 1] == ' ') --out;
  text[out] = '\0';
  return out != length;
}

void TrimBlanks(char* text) {
  if (!text) return;
  std::size_t length = std::strlen(text);
  std::size_t start = 0;
  while (start < length && text[start] == ' ') ++start;
  while (length > start && text[length - 1] == ' ') --length;
  // The ranges may overlap, hence memmove. Text of blanks only moves nothing and becomes empty.
  std::memmove(text, text + start, length - start);
  text[length - start] = '\0';
}

void RemoveCharAt(char* text, int index) {
  if (!text || index < 0) return;
  std::size_t length = std::strlen(text);
  if (static_cast<std::size_t>(index) >= length) return;
  // The count includes the terminating zero: for "abc" and index 1, two bytes move and leave "ac".
  std::memmove(text + index, text + index + 1, length - index);
}
