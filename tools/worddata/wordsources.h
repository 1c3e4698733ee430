// Debian's word lists as the word data reads them: every word a player may type, graded by use.
#pragma once

#include <map>
#include <set>
#include <string>

// SCOWL's sizes: the smaller the size, the commoner the word.
constexpr int WORDDATA_COMMONEST_SIZE = 10;
constexpr int WORDDATA_COMMON_SIZE = 35;
constexpr int WORDDATA_LARGEST_SIZE = 70;
// The size of a word that no graded list holds.
constexpr int WORDDATA_UNGRADED = 100;

struct WordSources {
  // Every word of lower-case letters a to z of 2 to 15 letters, American and British.
  std::set<std::string> words;
  // The smallest size of the graded lists that hold a word (English, American or British).
  std::map<std::string, int> sizes;
  // The words of the English and American graded lists: the American spellings, without the
  // British ones ("colour") and the variants ("ageing") the other lists add.
  std::set<std::string> americanSpellings;
  // Names and other capitalised words of the graded lists ("France"), as written, with their size.
  std::map<std::string, int> names;

  int SizeOf(const std::string& word) const {
    auto found = sizes.find(word);
    return found == sizes.end() ? WORDDATA_UNGRADED : found->second;
  }
};

// Reads the graded lists of <dict>/scowl and the word lists of <dict>; false (with a message) when
// one of them is missing.
bool ReadWordSources(const std::string& dictFolder, WordSources* sources);
