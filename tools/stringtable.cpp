// The string-table compiler of the data build.
//
//   stringtable compile <source.txt> <out.TXT>
//       Turns a UTF-8 table source into the Windows-1252 text the string manager reads, with CR LF
//       line ends. Fails on a character Windows-1252 cannot hold, on invalid UTF-8, on a key or
//       value longer than the reader keeps, and on a key that occurs twice in the table.
//   stringtable check <stamp> <table sources...> -- <code files...>
//       Fails when a code file uses a "SID_..." literal that no table defines; writes the stamp.
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gexlib/platform/StringManagerBase.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/util.h"

namespace {

// Code points of bytes 0x80 to 0x9F in Windows-1252; 0 marks the five unassigned bytes.
const uint16_t CP1252_HIGH[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool ToCp1252(uint32_t codePoint, uint8_t* byte) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    *byte = static_cast<uint8_t>(codePoint);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    if (CP1252_HIGH[i] != 0 && CP1252_HIGH[i] == codePoint) {
      *byte = static_cast<uint8_t>(0x80 + i);
      return true;
    }
  }
  return false;
}

// Decodes one UTF-8 sequence at text[i]; false for a malformed one.
bool DecodeUtf8(const std::string& text, std::size_t* i, uint32_t* codePoint) {
  unsigned char lead = static_cast<unsigned char>(text[*i]);
  int extra = lead < 0x80         ? 0
              : (lead >> 5) == 6  ? 1
              : (lead >> 4) == 14 ? 2
              : (lead >> 3) == 30 ? 3
                                  : -1;
  if (extra < 0 || *i + extra >= text.size() + (extra == 0 ? 1 : 0)) return false;
  uint32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char next = static_cast<unsigned char>(text[*i + k]);
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  static const uint32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
  if (value < minimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return false;
  *i += extra + 1;
  *codePoint = value;
  return true;
}

// Reads a table exactly as the program will, so the keys checked are the keys it will see.
class TableReader : public StringManagerBase {
 public:
  TableReader() { keySeparator_ = ' '; }
  Resource* OpenResource(int32_t) override { return nullptr; }
  Resource* OpenResourceByName(const char*) override { return nullptr; }
  void CloseResource(Resource* resource) override { delete resource; }
  const uint8_t* GetResourceData(Resource* resource) override { return resource->GetData(); }
  int32_t GetResourceSize(Resource* resource) override { return resource->GetSize(); }
};

bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  *text = bytes.str();
  return true;
}

bool IsCommentOrBlank(const std::string& line) {
  std::size_t first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#' || line.compare(first, 2, "//") == 0;
}

int Compile(const std::string& sourcePath, const std::string& outPath) {
  std::string source;
  if (!ReadFile(sourcePath, &source)) {
    std::fprintf(stderr, "stringtable: cannot read %s\n", sourcePath.c_str());
    return 1;
  }
  std::string out;
  std::istringstream lines(source);
  std::string line;
  int lineNumber = 0;
  bool failed = false;
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string converted;
    for (std::size_t i = 0; i < line.size();) {
      uint32_t codePoint = 0;
      uint8_t byte = 0;
      if (!DecodeUtf8(line, &i, &codePoint)) {
        std::fprintf(stderr, "%s:%d: invalid UTF-8\n", sourcePath.c_str(), lineNumber);
        failed = true;
        break;
      }
      if (!ToCp1252(codePoint, &byte)) {
        std::fprintf(stderr, "%s:%d: U+%04X has no Windows-1252 form\n", sourcePath.c_str(),
                     lineNumber, codePoint);
        failed = true;
        break;
      }
      converted.push_back(static_cast<char>(byte));
    }
    if (!IsCommentOrBlank(converted)) {
      std::size_t start = converted.find_first_not_of(" \t");
      std::size_t keyEnd = converted.find_first_of(" \t", start);
      std::size_t keyLength = (keyEnd == std::string::npos ? converted.size() : keyEnd) - start;
      std::size_t valueLength = keyEnd == std::string::npos ? 0 : converted.size() - keyEnd - 1;
      if (keyLength >= StringManagerBase::MAX_KEY_BYTES ||
          valueLength >= StringManagerBase::MAX_VALUE_BYTES) {
        std::fprintf(stderr, "%s:%d: key or text too long for the string manager\n",
                     sourcePath.c_str(), lineNumber);
        failed = true;
      }
    }
    out += converted;
    out += "\r\n";
  }
  if (failed) return 1;

  TableReader reader;
  reader.LoadStringsFromResource(
      new Resource(RESOURCE_TYPE_TXT, 1, out.data(), static_cast<int32_t>(out.size()), nullptr));
  for (std::size_t i = 1; i < reader.GetNumPairs(); ++i) {
    const std::string& key = reader.GetSortedPair(i).key;
    if (key == reader.GetSortedPair(i - 1).key) {
      std::fprintf(stderr, "%s: the key %s occurs twice\n", sourcePath.c_str(), key.c_str());
      failed = true;
    }
  }
  if (failed) return 1;

  if (!ReplaceFileContents(outPath, out.data(), out.size())) {
    std::fprintf(stderr, "stringtable: cannot write %s\n", outPath.c_str());
    return 1;
  }
  return 0;
}

int Check(const std::string& stampPath, const std::vector<std::string>& tables,
          const std::vector<std::string>& codeFiles) {
  std::set<std::string> defined;
  for (const std::string& table : tables) {
    std::string text;
    if (!ReadFile(table, &text)) {
      std::fprintf(stderr, "stringtable: cannot read %s\n", table.c_str());
      return 1;
    }
    TableReader reader;
    reader.LoadStringsFromResource(new Resource(RESOURCE_TYPE_TXT, 1, text.data(),
                                                static_cast<int32_t>(text.size()), nullptr));
    for (const auto& pair : reader.GetPairs()) defined.insert(pair.key);
  }
  const std::regex literal("\"(SID_[A-Z0-9_]+)\"");
  std::map<std::string, std::string> missing;
  for (const std::string& code : codeFiles) {
    std::string text;
    if (!ReadFile(code, &text)) continue;
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
      std::string id = (*it)[1];
      if (!defined.count(id) && !missing.count(id)) missing[id] = code;
    }
  }
  for (const auto& [id, code] : missing)
    std::fprintf(stderr, "%s: %s has no text in any string table\n", code.c_str(), id.c_str());
  if (!missing.empty()) return 1;
  std::ofstream(stampPath) << defined.size() << " ids\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "compile") return Compile(args[1], args[2]);
  if (args.size() >= 2 && args[0] == "check") {
    std::vector<std::string> tables, code;
    bool inCode = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
      if (args[i] == "--") {
        inCode = true;
        continue;
      }
      (inCode ? code : tables).push_back(args[i]);
    }
    return Check(args[1], tables, code);
  }
  std::fprintf(stderr,
               "usage: stringtable compile <source.txt> <out.TXT> | "
               "check <stamp> <tables...> -- <code files...>\n");
  return 2;
}
