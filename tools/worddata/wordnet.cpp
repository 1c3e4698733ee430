/*
 * Loads WordNet's index, data and exception files into maps, then answers questions about word
 * forms, noun senses and noun hierarchies from memory. Read takes the four parts of speech in turn
 * through ReadPart, which also adds to sense counts shared by all parts. The offensive words can
 * be settled only after the last part, when those counts are complete. The hierarchy walks follow
 * synset offsets through the noun map, the one part whose synsets are kept.
 */
#include "tools/worddata/wordnet.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The usage-domain synsets (nouns) whose members the games never offer: disparagement, ethnic slur
// and obscenity.
const uint32_t kOffensiveDomains[] = {6717170, 6718862, 7124340};

// A word that ends in the first text may have it swapped for the second. The rules overreach:
// "flies" gives "flie" by "s" and "fly" by "ies", and BaseForms drops what is no lemma.
struct SuffixRule {
  const char* ending;
  const char* replacement;
};

// WordNet's detachment rules by part of speech (adverbs have none).
const std::map<std::string, std::vector<SuffixRule>> kRules = {
    {"noun",
     {{"s", ""},
      {"ses", "s"},
      {"xes", "x"},
      {"zes", "z"},
      {"ches", "ch"},
      {"shes", "sh"},
      {"men", "man"},
      {"ies", "y"}}},
    {"verb",
     {{"s", ""},
      {"ies", "y"},
      {"es", "e"},
      {"es", ""},
      {"ed", "e"},
      {"ed", ""},
      {"ing", "e"},
      {"ing", ""}}},
    {"adj", {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}}},
};

// Splits at runs of white space and yields no empty fields, so the fixed field positions used by
// ReadPart hold.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (in >> field) fields.push_back(field);
  return fields;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// An adjective's lemma may carry its syntactic marker: "galore(ip)".
std::string WithoutMarker(const std::string& lemma) {
  std::size_t open = lemma.find('(');
  return open == std::string::npos ? lemma : lemma.substr(0, open);
}

// Rejects '_', digits and hyphens as well as capitals, so lemmas of several words stay out of the
// lower-case sets.
bool IsLowerCase(const std::string& word) {
  for (char c : word) {
    if (c < 'a' || c > 'z') return false;
  }
  return !word.empty();
}

}  // namespace

bool WordNet::ReadPart(const std::string& folder, const std::string& name, PartOfSpeech& part) {
  std::ifstream index(folder + "/index." + name);
  std::ifstream data(folder + "/data." + name);
  std::ifstream exceptions(folder + "/" + (name == "adj" ? "adj" : name) + ".exc");
  if (!index || !data || !exceptions) {
    std::fprintf(stderr, "worddata: WordNet's %s files are missing from %s\n", name.c_str(),
                 folder.c_str());
    return false;
  }
  std::string line;
  while (std::getline(index, line)) {
    if (line.empty() || line[0] == ' ') continue;
    std::vector<std::string> f = Fields(line);
    if (f.size() < 6) continue;
    const std::size_t synsets = std::strtoul(f[2].c_str(), nullptr, 10);
    const std::size_t pointers = std::strtoul(f[3].c_str(), nullptr, 10);
    // The pointer symbols start at field 4, followed by the sense count, the tagged count and the
    // offsets. With 2 pointers the tagged count is field 7 and the first offset field 8.
    const std::size_t tagged = 5 + pointers;
    if (f.size() < tagged + 1 + synsets) continue;
    // The offsets keep the file's order, which NounSense relies on to number senses from 1.
    std::vector<uint32_t>& senses = part.senses[f[0]];
    for (std::size_t i = 0; i < synsets; ++i)
      senses.push_back(static_cast<uint32_t>(std::strtoul(f[tagged + 1 + i].c_str(), nullptr, 10)));
    // Filled from the noun index alone, so TagCount returns 0 for a lemma that is only a verb.
    if (name == "noun") tagCounts_[f[0]] = std::atoi(f[tagged].c_str());
  }
  while (std::getline(data, line)) {
    if (line.empty() || line[0] == ' ') continue;
    // Drops the gloss, whose words would otherwise be taken for fields. A line without the
    // separator is kept whole.
    std::vector<std::string> f = Fields(line.substr(0, line.find(" | ")));
    if (f.size() < 5) continue;
    const uint32_t offset = static_cast<uint32_t>(std::strtoul(f[0].c_str(), nullptr, 10));
    // The word count is hexadecimal, unlike the pointer count below: "0a" means ten.
    const std::size_t words = std::strtoul(f[3].c_str(), nullptr, 16);
    // Each word takes two fields from field 4 on, so with 3 words the pointer count is field 10.
    std::size_t at = 4 + 2 * words;
    if (f.size() <= at) continue;
    WordNetSynset synset;
    for (std::size_t i = 0; i < words; ++i) synset.lemmas.push_back(WithoutMarker(f[4 + 2 * i]));
    const std::size_t pointers = std::strtoul(f[at].c_str(), nullptr, 10);
    // A pointer takes four fields: symbol, offset, part of speech and a source/target number. The
    // second condition stops at a line too short to hold the whole pointer.
    for (std::size_t p = 0; p < pointers && at + 4 + 4 * p < f.size(); ++p) {
      const std::string& symbol = f[at + 1 + 4 * p];
      const uint32_t target =
          static_cast<uint32_t>(std::strtoul(f[at + 2 + 4 * p].c_str(), nullptr, 10));
      const std::string& targetPart = f[at + 3 + 4 * p];
      if (symbol == ";u" && targetPart == "n") {
        for (uint32_t domain : kOffensiveDomains) synset.offensive |= target == domain;
      }
      // Offsets identify a synset only within its own part's data file, so a verb's target must
      // not be looked up among the nouns.
      if (targetPart != "n") continue;
      if (symbol == "~") synset.hyponyms.push_back(target);
      if (symbol == "~i") synset.instances.push_back(target);
    }
    for (const std::string& lemma : synset.lemmas) {
      // The counts ignore case, so the senses of "Paris" and "paris" add up under one key.
      const std::string key = Lower(lemma);
      ++senseCounts_[key];
      if (synset.offensive) ++offensiveSenseCounts_[key];
      if (IsLowerCase(lemma)) {
        part.lowerLemmas.insert(lemma);
        lowerLemmas_.insert(lemma);
      }
    }
    // The move empties the local synset, so it has to follow the loop over its lemmas.
    if (name == "noun") nouns_[offset] = std::move(synset);
  }
  // The first field is the inflected form and the rest are its base forms, as in "geese goose".
  while (std::getline(exceptions, line)) {
    std::vector<std::string> f = Fields(line);
    for (std::size_t i = 1; i < f.size(); ++i) part.exceptions[f[0]].push_back(f[i]);
  }
  return true;
}

bool WordNet::Read(const std::string& folder) {
  for (const char* name : {"noun", "verb", "adj", "adv"}) {
    if (!ReadPart(folder, name, parts_[name])) return false;
  }
  // A word is offensive only when every sense of it, in every part of speech, is.
  for (const auto& [word, offensive] : offensiveSenseCounts_) {
    // Both counts grow under the same key, so a total exists for every word met here. One
    // inoffensive sense makes them differ and keeps the word out.
    if (offensive == senseCounts_[word]) offensive_.insert(word);
  }
  return true;
}

// Gathers candidates for each part of speech from both the exceptions and the suffix rules, then
// keeps those that are lemmas of that same part. For "making" the verb rules give "make" and
// "mak", and only "make" survives. A set removes bases reached by several ways.
std::set<std::string> WordNet::BaseForms(const std::string& word) const {
  std::set<std::string> bases;
  for (const auto& [name, part] : parts_) {
    std::vector<std::string> candidates;
    auto listed = part.exceptions.find(word);
    if (listed != part.exceptions.end()) candidates = listed->second;
    auto rules = kRules.find(name);
    if (rules != kRules.end()) {
      for (const SuffixRule& rule : rules->second) {
        const std::string ending = rule.ending;
        // The strict comparison keeps at least one letter before the ending.
        if (word.size() > ending.size() &&
            word.compare(word.size() - ending.size(), ending.size(), ending) == 0)
          candidates.push_back(word.substr(0, word.size() - ending.size()) + rule.replacement);
      }
    }
    for (const std::string& base : candidates) {
      if (base != word && part.lowerLemmas.count(base)) bases.insert(base);
    }
  }
  return bases;
}

// Needs the noun part to be present, since at() throws on a missing key.
uint32_t WordNet::NounSense(const std::string& lemma, int sense) const {
  const PartOfSpeech& nouns = parts_.at("noun");
  auto found = nouns.senses.find(Lower(lemma));
  if (found == nouns.senses.end() || sense < 1 ||
      static_cast<std::size_t>(sense) > found->second.size())
    return 0;
  return found->second[static_cast<std::size_t>(sense - 1)];
}

// The pointer refers into this object's map and is null for an unknown offset.
const WordNetSynset* WordNet::Noun(uint32_t offset) const {
  auto found = nouns_.find(offset);
  return found == nouns_.end() ? nullptr : &found->second;
}

std::set<uint32_t> WordNet::NounsBelow(uint32_t root) const {
  std::set<uint32_t> seen;
  std::vector<uint32_t> pending{root};
  while (!pending.empty()) {
    uint32_t next = pending.back();
    pending.pop_back();
    const WordNetSynset* synset = Noun(next);
    // A synset can be reached through several parents. The insertion test expands it once, which
    // also ends the walk if links form a loop.
    if (!synset || !seen.insert(next).second) continue;
    pending.insert(pending.end(), synset->hyponyms.begin(), synset->hyponyms.end());
  }
  seen.erase(root);
  return seen;
}

std::set<uint32_t> WordNet::InstancesBelow(uint32_t root) const {
  std::set<uint32_t> classes = NounsBelow(root);
  // NounsBelow leaves the root out, so it is put back to count its own instances.
  classes.insert(root);
  std::set<uint32_t> instances;
  for (uint32_t offset : classes) {
    const WordNetSynset* synset = Noun(offset);
    if (synset) instances.insert(synset->instances.begin(), synset->instances.end());
  }
  return instances;
}

int WordNet::TagCount(const std::string& lemma) const {
  auto found = tagCounts_.find(Lower(lemma));
  return found == tagCounts_.end() ? 0 : found->second;
}
