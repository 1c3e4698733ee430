/*
 * Supplies the game with puzzle text from three places: a loaded word list, the proverbs and the
 * shared dictionary. The proverbs are loaded on first use and then kept, while the dictionary is
 * loaded and unloaded on request and fetched anew from wordGameServices in each call. Missing
 * services, bad list indexes and absent words come back as an empty string, zero or false.
 */
#include "games/hangman/hangsources.h"

#include <new>

#include "games/words/model/kzdict.h"
#include "games/words/wordservices.h"

WordListPuzzleSource::WordListPuzzleSource() = default;

WordListPuzzleSource::~WordListPuzzleSource() = default;

std::string WordListPuzzleSource::GetListWord(int32_t index) {
  if (index < 0 || index >= list_.GetWordCount()) return std::string();
  const char* word = list_.GetWord(index);
  return word ? std::string(word) : std::string();
}

const ProverbsInfo* WordListPuzzleSource::Proverbs() {
  // The object exists before the load is tried and the outcome is not checked, so a load that
  // fails is not repeated on later calls.
  if (!proverbs_) {
    proverbs_.reset(new (std::nothrow) ProverbsInfo());
    if (proverbs_ && wordGameServices) wordGameServices->LoadProverbs(proverbs_.get());
  }
  return proverbs_.get();
}

int32_t WordListPuzzleSource::GetProverbCount() {
  const ProverbsInfo* proverbs = Proverbs();
  return proverbs ? UsableProverbCount(*proverbs) : 0;
}

bool WordListPuzzleSource::GetProverb(int32_t index, std::string* text) {
  const ProverbsInfo* proverbs = Proverbs();
  return proverbs && GetProverbText(*proverbs, index, text);
}

bool WordListPuzzleSource::LoadDictionary() {
  WordDictionary* dictionary = wordGameServices ? wordGameServices->GetWordDictionary() : nullptr;
  return dictionary && dictionary->Load(DICT_MAX_MEMORY_LIMIT);
}

void WordListPuzzleSource::UnloadDictionary() {
  WordDictionary* dictionary = wordGameServices ? wordGameServices->GetWordDictionary() : nullptr;
  if (dictionary) dictionary->Unload();
}

std::string WordListPuzzleSource::PickRandomWord(int length) {
  WordDictionary* dictionary = wordGameServices ? wordGameServices->GetWordDictionary() : nullptr;
  // Words come only from a loaded dictionary, so LoadDictionary has to succeed first.
  if (!dictionary || !dictionary->IsLoaded()) return std::string();
  const char* word = dictionary->PickRandomWord(static_cast<int16_t>(length), 0, PICK_TIER1);
  return word ? std::string(word) : std::string();
}
