// The data build's read-back: every file written is read again through the program's own readers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/worddata/recipes.h"
#include "tools/worddata/worddict.h"
#include "tools/worddata/wordsources.h"

// Every length must offer the random picks this many tier-1 class-B words that are not restricted.
constexpr int WORDDATA_MIN_PICKABLE_WORDS = 20;
// A list that Hangman may draw needs this many words that fit its board.
constexpr int WORDDATA_MIN_FITTING_WORDS = 10;
constexpr std::size_t WORDDATA_MIN_SAYINGS = 300;
constexpr std::size_t WORDDATA_MAX_SAYINGS = 1000;

// A saying as Hangman shows it: cut at its last period, then laid out on the board. False when
// it cannot be placed or does not fit.
bool SayingFits(const std::string& saying);
// A list word Hangman can show: one that fits the board.
bool ListWordFits(const std::string& word);

// Loads the dictionary files of the folder with WordDictionary, walks every page of every length
// and holds them to what was built: the same words and bits, every source word found, no
// restricted word in tiers 0 and 1, enough words to pick at every length. Prints the counts.
bool CheckDictionary(const std::string& folder, const DictionaryWords& built,
                     const WordSources& sources);

// Reads a sayings file back and compares it with its sayings, none of which may hold a blocked
// word.
bool CheckSayings(const std::string& path, const std::vector<std::string>& sayings,
                  const BlockedWords& blocked);

struct BuiltList {
  ListRecipe recipe;
  std::vector<std::string> words;
};

// Reads the index, category and word resources back: every record as written, every word a
// dictionary word or a name and none blocked (hints included), enough fitting words for Hangman.
// Prints the counts per category.
bool CheckLists(const std::string& folder, const std::vector<ListCategory>& categories,
                const std::vector<BuiltList>& lists, const WordSources& sources,
                const BlockedWords& blocked);

// Hands every fiftieth tier-1 word of the American spellings to hunspell's American dictionary,
// which must accept them all.
bool CheckWithHunspell(const std::string& folder, const DictionaryWords& built,
                       const WordSources& sources);
