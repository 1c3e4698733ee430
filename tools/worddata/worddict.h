// The dictionary's words with their tiers and classes, from the word lists, WordNet and a
// blocklist.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/words/model/dictfile.h"
#include "tools/worddata/blockedwords.h"
#include "tools/worddata/wordnet.h"
#include "tools/worddata/wordsources.h"

// The words the games never show: the blocklist's words, WordNet's words offensive in every
// sense, and the inflections of both ("krauts", "sodomized").
struct DictionaryWords {
  // Sorted by byte order, one list per length (index length - 2).
  std::vector<DictWord> byLength[DICT_NUM_LENGTHS];
  std::map<std::string, uint8_t> flags;
};

// Every word of the sources with its bits: tier 0 the commonest words, tier 1 the common ones (both
// never restricted), tier 2 all; class B a base form of WordNet, class A an inflected form of one;
// restricted the words WordNet marks offensive in every sense, the blocklist's, and their
// inflections.
DictionaryWords BuildDictionaryWords(const WordSources& sources, const WordNet& wordnet,
                                     const BlockedWords& blocked);
