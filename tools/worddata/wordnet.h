// WordNet as the word data needs it: base forms, inflections, offensive usage and hyponym sets.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// One synset of a part of speech: its lemmas as written (case kept, '_' for blanks), the synsets
// below it, and whether its usage is marked offensive.
struct WordNetSynset {
  std::vector<std::string> lemmas;
  std::vector<uint32_t> hyponyms;
  std::vector<uint32_t> instances;
  bool offensive = false;
};

class WordNet {
 public:
  // Reads index.*, data.* and *.exc of the folder; false (with a message) when a file is missing.
  bool Read(const std::string& folder);

  // A lemma written in lower case in some synset: a base form of its own, not only a name or a
  // symbol ("paris", "cs" are not).
  bool IsLowerCaseLemma(const std::string& word) const { return lowerLemmas_.count(word) > 0; }
  // The base forms WordNet's morphology gives for an inflected word (exceptions, then the suffix
  // rules), each a lower-case lemma of that part of speech; the word itself is left out.
  std::set<std::string> BaseForms(const std::string& word) const;
  // Words every sense of which is marked obscene, an ethnic slur or disparaging.
  const std::set<std::string>& OffensiveWords() const { return offensive_; }

  // The noun synset of a lemma's sense (from 1), 0 when there is none.
  uint32_t NounSense(const std::string& lemma, int sense) const;
  const WordNetSynset* Noun(uint32_t offset) const;
  // Every noun synset below the root, the root itself left out.
  std::set<uint32_t> NounsBelow(uint32_t root) const;
  // The instances (named things: "France") of the root and of every synset below it.
  std::set<uint32_t> InstancesBelow(uint32_t root) const;
  // How often the lemma's senses were met in the tagged texts (0 when never).
  int TagCount(const std::string& lemma) const;

 private:
  struct PartOfSpeech {
    std::map<std::string, std::vector<uint32_t>> senses;  // lower-case lemma to its synsets
    std::map<std::string, std::vector<std::string>> exceptions;
    std::set<std::string> lowerLemmas;
  };

  bool ReadPart(const std::string& folder, const std::string& name, PartOfSpeech& part);

  std::map<std::string, PartOfSpeech> parts_;
  std::map<uint32_t, WordNetSynset> nouns_;
  std::set<std::string> lowerLemmas_;
  std::set<std::string> offensive_;
  // Senses of each lower-cased lemma in every part of speech, and those of them marked offensive.
  std::map<std::string, int> senseCounts_;
  std::map<std::string, int> offensiveSenseCounts_;
  std::map<std::string, int> tagCounts_;
};
