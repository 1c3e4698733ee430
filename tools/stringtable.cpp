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
#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/util.h"

namespace {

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
      if (!DecodeUtf8(line.data(), line.size(), &i, &codePoint)) {
        std::fprintf(stderr, "%s:%d: invalid UTF-8\n", sourcePath.c_str(), lineNumber);
        failed = true;
        break;
      }
      const int byte = UnicodeToCp1252(codePoint);
      if (byte < 0) {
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

// Whether an id is the stem of numbered ids ("SID_NAME" of "SID_NAME0", "SID_NAME1", ...), which
// the code looks up with a number appended.
bool IsNumberedPrefix(const std::set<std::string>& defined, const std::string& id) {
  for (auto it = defined.lower_bound(id); it != defined.end() && it->rfind(id, 0) == 0; ++it) {
    const std::string rest = it->substr(id.size());
    if (!rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos) return true;
  }
  return false;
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
      if (!defined.count(id) && !IsNumberedPrefix(defined, id) && !missing.count(id))
        missing[id] = code;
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
