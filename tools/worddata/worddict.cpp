/*
 * Grades each source word by its list size and by what WordNet says of its form, then files the
 * same bits in a map by word and in the list for its length.
 */
#include "tools/worddata/worddict.h"

namespace {

uint8_t FlagsOf(const std::string& word, int size, bool restricted, const WordNet& wordnet) {
  const bool classB = wordnet.IsLowerCaseLemma(word);
  const bool classA = !wordnet.BaseForms(word).empty();
  uint8_t flags = (classA ? DICT_TIER2_A : 0) | (classB ? DICT_TIER2_B : 0);
  // Leaving here keeps tier 0 and tier 1 off a restricted word, even one of size 10.
  if (restricted) return flags | DICT_RESTRICTED;
  // A word of size 10 passes both tests and so carries tiers 0 and 1.
  if (size <= WORDDATA_COMMON_SIZE)
    flags |= DICT_TIER1 | (classA ? DICT_TIER1_A : 0) | (classB ? DICT_TIER1_B : 0);
  if (size <= WORDDATA_COMMONEST_SIZE) flags |= DICT_TIER0 | (classB ? DICT_TIER0_B : 0);
  return flags;
}

}  // namespace

DictionaryWords BuildDictionaryWords(const WordSources& sources, const WordNet& wordnet,
                                     const BlockedWords& blocked) {
  DictionaryWords built;
  for (const std::string& word : sources.words) {
    const bool restricted = blocked.Blocks(word);
    const uint8_t flags = FlagsOf(word, sources.SizeOf(word), restricted, wordnet);
    built.flags[word] = flags;
    // The set is in byte order, so each length's list is too.
    built.byLength[word.size() - DICT_MIN_LENGTH].push_back({word, flags});
  }
  return built;
}
