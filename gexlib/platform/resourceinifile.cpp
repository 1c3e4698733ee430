/*
 * Answers typed ini reads from a text kept in memory. GetString is the read path: FindSection
 * moves the read position just past the section's header, then FindKey walks on from there line by
 * line, both through ReadLine. They share readPosition, so FindKey gives a meaningful answer only
 * straight after FindSection has succeeded. The header's position is remembered in
 * sectionPosition, which spares later reads the search from the top.
 */
#include "gexlib/platform/resourceinifile.h"

#include <cstring>

#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

std::string_view DropLeadingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view DropTrailingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view UpToNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

ResourceIniFile::ResourceIniFile(std::string_view bytes) : text(UpToNul(bytes)) {}

ResourceIniFile::ResourceIniFile(const uint8_t* bytes, std::size_t size)
    : ResourceIniFile(bytes ? std::string_view(reinterpret_cast<const char*>(bytes), size)
                            : std::string_view()) {}

ResourceIniFile::~ResourceIniFile() = default;

bool ResourceIniFile::SetSection(const char* name) {
  std::string wanted = name ? name : "";
  // Compared before Open, while sectionName still holds the earlier selection; a stale position
  // would make FindSection jump into the wrong section.
  if (!AsciiEqualsNoCase(wanted, sectionName)) sectionPosition = NO_POSITION;
  Open("", wanted.c_str());
  return true;
}

std::string_view ResourceIniFile::ReadLine() {
  std::size_t start = readPosition;
  std::size_t end = start;
  while (end < text.size() && !IsLineEnd(text[end])) ++end;
  // The whole run of line ends is skipped, so blank lines between entries never come back as the
  // empty line that callers take for the end.
  readPosition = end;
  while (readPosition < text.size() && IsLineEnd(text[readPosition])) ++readPosition;
  std::string_view line(text.data() + start, end - start);
  if (line.size() > INI_RESOURCE_MAX_LINE) {
    DebugPrint("ResourceIniFile: a line of %zu characters is cut to %zu\n", line.size(),
               INI_RESOURCE_MAX_LINE);
    line = line.substr(0, INI_RESOURCE_MAX_LINE);
  }
  return line;
}

bool ResourceIniFile::FindSection() {
  if (sectionPosition != NO_POSITION) {
    readPosition = sectionPosition;
    return true;
  }
  readPosition = 0;
  for (;;) {
    std::string_view line = ReadLine();
    if (line.empty()) return false;
    line = DropLeadingBlanks(line);
    std::size_t close = line.find(']');
    // The test for '[' comes first, so close is at least 1 when close - 1 is worked out. For
    // "[Faces] x" close is 6 and the name is the 5 characters from index 1.
    if (!line.empty() && line.front() == '[' && close != std::string_view::npos &&
        AsciiEqualsNoCase(line.substr(1, close - 1), sectionName)) {
      sectionPosition = readPosition;
      return true;
    }
    if (readPosition >= text.size()) return false;
  }
}

bool ResourceIniFile::FindKey(std::string_view key, std::string_view& value) {
  for (;;) {
    std::string_view line = ReadLine();
    if (line.empty()) return false;
    line = DropLeadingBlanks(line);
    // The next section's header ends the search, so a key of the same name further down is not
    // picked up.
    if (!line.empty() && line.front() == '[') return false;
    std::size_t equals = line.find('=');
    if ((line.empty() || line.front() != ';') && equals != std::string_view::npos &&
        AsciiEqualsNoCase(DropTrailingBlanks(line.substr(0, equals)), key)) {
      // "Size = 12 " gives the key "Size" and the value "12 ", its last blank kept.
      value = DropLeadingBlanks(line.substr(equals + 1));
      return true;
    }
    if (readPosition >= text.size()) return false;
  }
}

int ResourceIniFile::GetString(const char* key, const char* defaultValue, char* buffer,
                               int capacity) {
  // A refused call returns 0 and leaves the buffer untouched, without even a terminator.
  if (sectionName.empty() || !key || !*key || !buffer || capacity <= 0) return 0;
  std::string_view value;
  bool found = IsLoaded() && FindSection() && FindKey(key, value);
  if (!found) value = defaultValue ? std::string_view(defaultValue) : std::string_view();
  std::size_t length = value.size();
  // One place is kept for the terminator: with a capacity of 4, "12345" is stored as "123" and 3
  // is returned.
  if (length > static_cast<std::size_t>(capacity - 1))
    length = static_cast<std::size_t>(capacity - 1);
  if (length > 0) std::memcpy(buffer, value.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

bool ResourceIniFile::SetString(const char*, const char*) {
  static_cast<void>(VASSERT(!"an ini resource cannot be written"));
  return false;
}
