/*
 * Decides whether a word, or a base form WordNet finds for it, is on the blocklist or among
 * WordNet's offensive words, and finds the first such word in a text.
 */
#include "tools/worddata/blockedwords.h"

#include <cstdio>

bool ReadBlocklist(const std::string& path, Blocklist* blocklist) {
  if (blocklist->Read(path)) return true;
  std::fprintf(stderr, "the blocklist %s is missing\n", path.c_str());
  return false;
}

bool BlockedWords::Blocks(const std::string& word) const {
  auto offensive = [&](const std::string& form) {
    return blocklist_.Blocks(form) || wordnet_.OffensiveWords().count(form) > 0;
  };
  if (offensive(word)) return true;
  // An inflected form is blocked through its base, so a listed singular also stops a plural that
  // BaseForms leads back to it.
  for (const std::string& base : wordnet_.BaseForms(word)) {
    if (offensive(base)) return true;
  }
  return false;
}

std::string BlockedWords::FirstIn(const std::string& text) const {
  for (const std::string& word : LetterRuns(text)) {
    if (Blocks(word)) return word;
  }
  return std::string();
}
