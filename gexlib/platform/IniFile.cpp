#include "gexlib/platform/IniFile.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/util.h"

namespace {

// A stray carriage return (one not before a line feed) counts as a blank, not as part of a value.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// One line of the file: its text without the line end, and the line end as it stood ("\r\n", "\n"
// or nothing on a last line without one), so that a rewrite reproduces every untouched line
// exactly.
struct IniLine {
  std::string_view text;
  std::string_view ending;
};

std::vector<IniLine> SplitLines(std::string_view content) {
  std::vector<IniLine> lines;
  while (!content.empty()) {
    std::size_t newline = content.find('\n');
    std::size_t length = newline == std::string_view::npos ? content.size() : newline;
    std::size_t textLength = length;
    if (newline != std::string_view::npos && textLength > 0 && content[textLength - 1] == '\r') {
      --textLength;
    }
    std::size_t endingLength = newline == std::string_view::npos ? 0 : newline + 1 - textLength;
    lines.push_back({content.substr(0, textLength), content.substr(textLength, endingLength)});
    content.remove_prefix(textLength + endingLength);
  }
  return lines;
}

// The section name of a header line "[name]" (text after ']' ignored), or false for any other line.
bool SectionHeaderName(std::string_view line, std::string_view& name) {
  std::string_view text = Trim(line);
  if (text.empty() || text.front() != '[') return false;
  std::size_t close = text.find(']');
  if (close == std::string_view::npos) return false;
  name = Trim(text.substr(1, close - 1));
  return true;
}

// The key and value of an entry line "key = value"; false for comments and lines without '='.
bool EntryKeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  std::string_view text = Trim(line);
  if (text.empty() || text.front() == ';') return false;
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return false;
  key = Trim(text.substr(0, equals));
  value = Trim(text.substr(equals + 1));
  return true;
}

// Where a section and a key stand among the lines; npos for what is missing.
struct IniPlace {
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::size_t header = npos;
  std::size_t lastContent = npos;  // last non-blank line of the section (the header when empty)
  std::size_t entry = npos;
  std::string_view value;
};

IniPlace FindEntry(const std::vector<IniLine>& lines, std::string_view section,
                   std::string_view key) {
  IniPlace place;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view name;
    if (SectionHeaderName(lines[i].text, name)) {
      if (place.header != IniPlace::npos) break;
      if (AsciiEqualsNoCase(name, section)) place.header = place.lastContent = i;
      continue;
    }
    if (place.header == IniPlace::npos) continue;
    if (!Trim(lines[i].text).empty()) place.lastContent = i;
    std::string_view entryKey, entryValue;
    if (place.entry == IniPlace::npos && EntryKeyValue(lines[i].text, entryKey, entryValue) &&
        AsciiEqualsNoCase(entryKey, key)) {
      place.entry = i;
      place.value = entryValue;
    }
  }
  return place;
}

int CopyCut(std::string_view value, char* buffer, int capacity) {
  std::size_t length = value.size();
  if (length > static_cast<std::size_t>(capacity - 1))
    length = static_cast<std::size_t>(capacity - 1);
  if (length > 0) std::memcpy(buffer, value.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(std::strlen(buffer));
}

bool FitsOnOneLine(std::string_view text) {
  return text.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

IniFile::IniFile() = default;

IniFile::IniFile(const char* path, const char* section) : VIniFile(path, section) {}

IniFile::~IniFile() = default;

bool IniFile::Open(const char* path, const char* section) {
  loaded = false;
  writable = true;
  content.clear();
  return VIniFile::Open(path, section);
}

void IniFile::Load() {
  if (loaded || filePath.empty()) return;
  loaded = true;
  const std::string path = ResolvePath(filePath);
  const StoredRead read = ReadStoredFile(path, MAX_SETTINGS_FILE_BYTES, &content);
  if (read == StoredRead::kRead || read == StoredRead::kMissing) return;
  writable = false;
  // Said before the string tables may be there, so in the program's own words.
  const std::string text = FormatWithText(
      read == StoredRead::kTooLarge
          ? "The settings file %s is too large to be a settings file. The game runs on its "
            "default settings and leaves the file as it is."
          : "The settings file %s cannot be read. The game runs on its default settings and "
            "leaves the file as it is.",
      path);
  DebugPrint("IniFile: %s\n", text.c_str());
  SystemMessageBox(text.c_str(), "Settings", kMbOk | kMbIconWarning);
}

int IniFile::GetString(const char* key, const char* defaultValue, char* buffer, int capacity) {
  if (!buffer || capacity <= 0) return 0;
  Load();
  if (key && !content.empty()) {
    IniPlace place = FindEntry(SplitLines(content), Trim(sectionName), Trim(key));
    if (place.entry != IniPlace::npos) return CopyCut(place.value, buffer, capacity);
  }
  return CopyCut(Trim(defaultValue ? defaultValue : ""), buffer, capacity);
}

bool IniFile::SetString(const char* key, const char* value) {
  if (!key || !value || filePath.empty()) return false;
  std::string_view wantedKey = Trim(key);
  if (wantedKey.empty() || wantedKey.front() == '[' || wantedKey.front() == ';' ||
      wantedKey.find('=') != std::string_view::npos || !FitsOnOneLine(wantedKey) ||
      !FitsOnOneLine(value) || !FitsOnOneLine(sectionName) ||
      sectionName.find(']') != std::string::npos) {
    DebugPrint("IniFile: not writing key '%s' of section '%s': it would not stay one line\n", key,
               sectionName.c_str());
    return false;
  }
  Load();
  std::vector<IniLine> lines = SplitLines(content);
  // New lines follow the file's own line ends; a new file gets the ones the settings file has
  // always had.
  bool lineFeedsOnly =
      content.find('\n') != std::string::npos && content.find("\r\n") == std::string::npos;
  std::string_view newline = lineFeedsOnly ? "\n" : "\r\n";
  std::string entry = std::string(wantedKey) + "=" + value;

  IniPlace place = FindEntry(lines, Trim(sectionName), wantedKey);
  std::string out;
  out.reserve(content.size() + entry.size() + sectionName.size() + 8);
  auto appendLine = [&out](const IniLine& line) {
    out += line.text;
    out += line.ending;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == place.entry) {
      out += entry;
      out += lines[i].ending;
      continue;
    }
    appendLine(lines[i]);
    if (place.entry == IniPlace::npos && i == place.lastContent) {
      if (lines[i].ending.empty()) out += newline;
      out += entry;
      out += newline;
    }
  }
  if (place.header == IniPlace::npos) {
    if (!out.empty() && out.back() != '\n') out += newline;
    out += "[" + sectionName + "]";
    out += newline;
    out += entry;
    out += newline;
  }
  // The run goes on with the change even where the file keeps its old bytes.
  content = std::move(out);
  if (!writable) return false;
  // Written to the user's copy, which the next read then finds before the program folder's.
  const std::string path = ResolveWritePath(filePath);
  if (!ReplaceFileContents(path, content.data(), content.size())) {
    DebugPrint("IniFile: could not write %s\n", path.c_str());
    return false;
  }
  return true;
}
