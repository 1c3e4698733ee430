// Hangman's puzzles in the program: the word lists' catalogue, the proverbs file and the
// dictionary.
#pragma once

#include <memory>
#include <string>

#include "games/hangman/model/hangservices.h"
#include "games/words/model/proverbsfile.h"
#include "games/words/wordlist.h"

// The puzzle source of the room: one loaded word list of the catalogue, the proverbs the product
// reads once for the room's life, and the product's dictionary (through WordGameServices).
class WordListPuzzleSource : public HangmanPuzzleSource {
 public:
  WordListPuzzleSource();
  ~WordListPuzzleSource() override;

  bool LoadRandomList() override { return list_.LoadRandom(); }
  bool LoadListByIndex(int32_t index) override { return list_.LoadByIndex(index); }
  int32_t GetListIndex() override { return list_.GetIndex(); }
  int32_t GetListCategory() override { return list_.GetCategory(); }
  std::string GetListTitle() override { return list_.GetTitle(); }
  int32_t GetListWordCount() override { return list_.GetWordCount(); }
  std::string GetListWord(int32_t index) override;
  int32_t GetProverbCount() override;
  bool GetProverb(int32_t index, std::string* text) override;
  bool LoadDictionary() override;
  void UnloadDictionary() override;
  std::string PickRandomWord(int length) override;

 private:
  const ProverbsInfo* Proverbs();

  WordList list_;
  std::unique_ptr<ProverbsInfo> proverbs_;
};
