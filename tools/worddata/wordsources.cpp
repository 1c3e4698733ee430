/*
 * Gathers the playable words, their sizes and the capitalised names from plain text lists.
 * ReadWordSources goes through the graded lists first and then the whole lists, and each line
 * passes a filter before it is stored. Results are added to the caller's object, so a failed read
 * leaves in it what was gathered before.
 */
#include "tools/worddata/wordsources.h"

#include <cstdio>
#include <fstream>
#include <functional>

#include "games/words/model/dictfile.h"

namespace {

// Must stay in ascending order: emplace keeps the first size stored, so a word in lists 10 and 35
// stays at 10.
const int kSizes[] = {10, 20, 35, 40, 50, 55, 60, 70};
const char* const kVariants[] = {"english", "american", "british"};
// The whole lists of the word-list packages: American (and its large form) and British.
const char* const kAmericanLists[] = {"american-english", "american-english-large"};
const char* const kBritishList = "british-english";

bool IsPlainWord(const std::string& word) {
  if (word.size() < static_cast<std::size_t>(DICT_MIN_LENGTH) ||
      word.size() > static_cast<std::size_t>(DICT_MAX_LENGTH))
    return false;
  for (char c : word) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

// Accepts capitals anywhere ("NATO") but no apostrophe, blank or accented letter.
bool IsName(const std::string& word) {
  if (word.empty() || word[0] < 'A' || word[0] > 'Z') return false;
  for (char c : word) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

bool ForEachLine(const std::string& path, bool required,
                 const std::function<void(const std::string&)>& visit) {
  std::ifstream in(path);
  if (!in) {
    if (required) std::fprintf(stderr, "worddata: %s is missing\n", path.c_str());
    // A missing optional list counts as success and visits nothing.
    return !required;
  }
  std::string line;
  while (std::getline(in, line)) {
    // A carriage return left on the line would make both filters reject the word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    visit(line);
  }
  return true;
}

}  // namespace

bool ReadWordSources(const std::string& dictFolder, WordSources* sources) {
  for (int size : kSizes) {
    for (const char* variant : kVariants) {
      const std::string stem = dictFolder + "/scowl/" + variant;
      const std::string suffix = "." + std::to_string(size);
      const bool british = std::string(variant) == "british";
      bool read = ForEachLine(stem + "-words" + suffix, true, [&](const std::string& word) {
        if (!IsPlainWord(word)) return;
        sources->words.insert(word);
        sources->sizes.emplace(word, size);
        if (!british) sources->americanSpellings.insert(word);
      });
      if (!read) return false;
      // Not every size has names of every variant.
      for (const char* kind : {"-upper", "-proper-names"}) {
        ForEachLine(stem + kind + suffix, false, [&](const std::string& word) {
          if (IsName(word)) sources->names.emplace(word, size);
        });
      }
    }
  }
  for (const char* list : kAmericanLists) {
    bool read = ForEachLine(dictFolder + "/" + list, true, [&](const std::string& word) {
      if (!IsPlainWord(word)) return;
      // No size is stored here, so a word found only in the whole lists is graded
      // WORDDATA_UNGRADED by SizeOf.
      sources->words.insert(word);
    });
    if (!read) return false;
  }
  bool read = ForEachLine(dictFolder + "/" + kBritishList, true, [&](const std::string& word) {
    if (IsPlainWord(word)) sources->words.insert(word);
  });
  if (!read) return false;
  return true;
}
