// The words the word games never show, for the data build's tools.
#pragma once

#include <string>

#include "games/words/model/blocklist.h"
#include "tools/worddata/wordnet.h"

// Reads the blocklist; false, with a message, when it is missing.
bool ReadBlocklist(const std::string& path, Blocklist* blocklist);

class BlockedWords {
 public:
  BlockedWords(const WordNet& wordnet, const Blocklist& blocklist)
      : wordnet_(wordnet), blocklist_(blocklist) {}
  // The word in lower case.
  bool Blocks(const std::string& word) const;
  // The first word of a text that is blocked, else empty.
  std::string FirstIn(const std::string& text) const;

 private:
  const WordNet& wordnet_;
  const Blocklist& blocklist_;
};
