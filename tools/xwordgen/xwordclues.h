// Clues from WordNet's glosses: the senses of a word in order of use, cut and checked for the
// crossword records.
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "tools/worddata/blockedwords.h"
#include "tools/worddata/wordnet.h"

struct XwordSense {
  std::string gloss;                  // as WordNet writes it, examples and all
  std::vector<std::string> synonyms;  // the synset's other lemmas
};

class XwordGlosses {
 public:
  // Reads index.* and data.* of the four parts of speech; false when one is missing.
  bool Read(const std::string& folder);
  // The senses of a lower-case lemma: the part of speech most used in the tagged texts first,
  // each part's senses in WordNet's order (commonest first).
  std::vector<XwordSense> SensesOf(const std::string& lemma) const;

 private:
  struct Part {
    std::string data;
    std::map<std::string, std::pair<int, std::vector<long>>> index;  // tag count, offsets
  };
  std::vector<Part> parts_;
};

// Clues for the puzzles: hand-made ones first ("WORD|clue" lines of the override file), then the
// glosses.
class XwordClueMaker {
 public:
  XwordClueMaker(const XwordGlosses& glosses, const WordNet& wordnet)
      : glosses_(glosses), wordnet_(wordnet) {}
  bool ReadOverrides(const std::string& path);
  // The words no clue may hold; a sense whose clue would hold one gives none.
  void SetBlocked(const BlockedWords* blocked) { blocked_ = blocked; }
  // A clue of at most maxChars for an answer (capital letters) at a difficulty (0 easy .. 2 hard):
  // the commonest sense's gloss, cut before its examples and at its first semicolon; harder
  // puzzles sometimes clue by a synonym or a later sense. Empty when no sense gives a clue free of
  // the answer and its stem.
  std::string ClueFor(const std::string& answer, int difficulty, std::size_t maxChars,
                      std::mt19937& random) const;
  // Whether a text holds the answer or a word built on its stem.
  bool MentionsAnswer(const std::string& text, const std::string& answer) const;

 private:
  // Empty when the gloss gives no clue of at most maxChars; without word cuts only a cut at a
  // comma shortens it.
  std::string FromGloss(const std::string& gloss, const std::string& answer, std::size_t maxChars,
                        bool wordCuts) const;
  bool Blocked(const std::string& text) const;

  const XwordGlosses& glosses_;
  const WordNet& wordnet_;
  std::map<std::string, std::string> overrides_;
  const BlockedWords* blocked_ = nullptr;
};
