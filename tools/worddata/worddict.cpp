#include "tools/worddata/worddict.h"

#include <cstdio>
#include <fstream>

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

uint8_t FlagsOf(const std::string& word, int size, bool restricted, const WordNet& wordnet) {
  const bool classB = wordnet.IsLowerCaseLemma(word);
  const bool classA = !wordnet.BaseForms(word).empty();
  uint8_t flags = (classA ? DICT_TIER2_A : 0) | (classB ? DICT_TIER2_B : 0);
  if (restricted) return flags | DICT_RESTRICTED;
  if (size <= WORDDATA_COMMON_SIZE)
    flags |= DICT_TIER1 | (classA ? DICT_TIER1_A : 0) | (classB ? DICT_TIER1_B : 0);
  if (size <= WORDDATA_COMMONEST_SIZE) flags |= DICT_TIER0 | (classB ? DICT_TIER0_B : 0);
  return flags;
}

}  // namespace

bool Blocklist::Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "worddata: the blocklist %s is missing\n", path.c_str());
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const bool open = line.front() == '*';
    const bool closed = line.back() == '*';
    std::string word = line.substr(open ? 1 : 0);
    if (closed && !word.empty()) word.pop_back();
    if (word.empty()) continue;
    if (open && closed) {
      parts_.push_back(word);
    } else if (open) {
      suffixes_.push_back(word);
    } else if (closed) {
      prefixes_.push_back(word);
    } else {
      words_.insert(word);
    }
  }
  return true;
}

bool Blocklist::Blocks(const std::string& word) const {
  if (words_.count(word)) return true;
  for (const std::string& prefix : prefixes_) {
    if (word.compare(0, prefix.size(), prefix) == 0) return true;
  }
  for (const std::string& suffix : suffixes_) {
    if (EndsWith(word, suffix)) return true;
  }
  for (const std::string& part : parts_) {
    if (word.find(part) != std::string::npos) return true;
  }
  return false;
}

DictionaryWords BuildDictionaryWords(const WordSources& sources, const WordNet& wordnet,
                                     const Blocklist& blocklist) {
  auto offensive = [&](const std::string& word) {
    return blocklist.Blocks(word) || wordnet.OffensiveWords().count(word) > 0;
  };
  DictionaryWords built;
  for (const std::string& word : sources.words) {
    bool restricted = offensive(word);
    for (const std::string& base : wordnet.BaseForms(word))
      restricted = restricted || offensive(base);
    const uint8_t flags = FlagsOf(word, sources.SizeOf(word), restricted, wordnet);
    built.flags[word] = flags;
    // The set is in byte order, so each length's list is too.
    built.byLength[word.size() - DICT_MIN_LENGTH].push_back({word, flags});
  }
  return built;
}
