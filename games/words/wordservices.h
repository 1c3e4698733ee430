// The narrow interface by which the word games reach the word data the product shell owns.
#pragma once

#include "games/words/model/proverbsfile.h"

class WordDictionary;

// The product owns one dictionary and the proverbs file for the whole run; a word game reaches
// them only through this door, never by including the product shell (which links the families,
// not the other way round). `wordGameServices` is set by the product shell while it exists, and
// by tests to services of their own; null while nobody offers them.
class WordGameServices {
 public:
  virtual ~WordGameServices() = default;

  // Null when the product could not make one.
  virtual WordDictionary* GetWordDictionary() = 0;
  // Fills the block from the proverbs file; zero beyond what was read (a missing file: count 0).
  virtual void LoadProverbs(ProverbsInfo* info) = 0;
};

extern WordGameServices* wordGameServices;
