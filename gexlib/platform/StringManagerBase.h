// String tables: the parser of key and value lines, their sorted look-up, and blank trimming.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Resource;

// The parser and the sorted table behind the string manager. A table is text of lines, each a key
// and a value: the key runs to the first blank, the value to the end of the line, taken literally;
// a key or value that begins with a double quote runs to the next one instead. Lines whose first
// non-blank characters are "#" or "//" are comments. The table is outside input: an over-long key
// or value is reported and the rest of its line skipped, so it never turns into further pairs.
class StringManagerBase {
 public:
  struct StringPair {
    std::string key;
    std::string value;
  };

  static constexpr std::size_t MAX_KEY_BYTES = 512;
  static constexpr std::size_t MAX_VALUE_BYTES = 4096;

  StringManagerBase();

  // The binding to where tables come from; the base has none.
  virtual Resource* OpenResource(int32_t tableNumber) = 0;
  virtual Resource* OpenResourceByName(const char* name) = 0;
  virtual void CloseResource(Resource* resource) = 0;
  virtual const uint8_t* GetResourceData(Resource* resource) = 0;
  virtual int32_t GetResourceSize(Resource* resource) = 0;

  virtual char GetLineEnd() const { return '\n'; }
  virtual bool IsBlank(int c) const;
  virtual bool IsLineEnd(int c) const { return c == '\n' || c == '\r'; }
  // A backslash and the next character give the control character of "b", "f", "n", "r" or "t",
  // else that next character; the parser does not call it.
  virtual int ReadEscape(int c);
  // Reads one character: the expected one stays consumed and gives `ifMatched`; any other is put
  // back and gives `ifNot`.
  virtual int MatchNext(int expected, int ifMatched, int ifNot);
  // Reads up to the line feed and puts the line feed back.
  virtual void SkipLine();
  virtual ~StringManagerBase();

  void AddPair(std::string key, std::string value);
  // Reads one token into the buffer (capacity bytes with its terminating zero) and returns it.
  char* ReadToken(int terminator, char* buffer, std::size_t capacity);
  std::string ReadKey();
  std::string ReadValue();
  void ReadPair();
  void ParseText();
  void SortPairs();

  bool LoadStrings(int32_t tableNumber);
  bool LoadStringsByName(const char* name);
  bool LoadStringsFromResource(Resource* resource);

  // Copies the value (or, for a missing key, the key) cut to capacity - 1 characters; true.
  bool CopyString(const char* key, char* buffer, std::size_t capacity);
  // The value, or null for a missing or empty key. Of duplicate keys the first loaded is found.
  const char* FindString(const char* key);

  std::size_t GetNumPairs() const { return pairs_.size(); }
  // The pairs in the order they were loaded.
  const std::vector<StringPair>& GetPairs() const { return pairs_; }
  // Pair i in key order (after a load): keys compare bytewise as unsigned values, a key before the
  // longer keys it starts; equal keys in the order they were loaded.
  const StringPair& GetSortedPair(std::size_t i) const { return pairs_[order_[i]]; }

 protected:
  char keySeparator_ = ',';
  char valueTerminator_ = '\n';
  bool quotesAllowed_ = true;

 private:
  int ReadChar();
  void PutBack();
  bool AtEnd() const;

  std::vector<StringPair> pairs_;
  std::vector<uint32_t> order_;
  bool sorted_ = true;
  // Parse state while a table is read; empty between loads.
  const char* m_Start = nullptr;
  std::size_t m_ptr = 0;
  std::size_t m_length = 0;
  bool overflowed_ = false;
  std::size_t tokenLength_ = 0;
  std::vector<char> valueBuffer_;
};

// Text utilities. Blanks are ' ' characters.
// Removes leading, trailing and repeated inner blanks in place; true when anything was removed.
bool CollapseBlanks(char* text);
// Removes leading and trailing blanks in place.
void TrimBlanks(char* text);
// Removes the character at the index; an index at or past the end changes nothing.
void RemoveCharAt(char* text, int index);
