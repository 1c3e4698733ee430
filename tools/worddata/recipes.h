// The word data's hand-made sources: sayings, the categories and the recipes of the word lists.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/worddata/worddict.h"
#include "tools/worddata/wordnet.h"
#include "tools/worddata/wordsources.h"

constexpr std::size_t WORDDATA_MIN_LIST_WORDS = 15;
constexpr std::size_t WORDDATA_MAX_LIST_WORDS = 100;

struct ListCategory {
  int32_t id = 0;
  std::string name;
};

// "<id> <name>" a line.
bool ReadCategories(const std::string& path, std::vector<ListCategory>* categories);
// One saying a line; with authors each line is "<saying> | <author>" and the author is dropped.
bool ReadSayings(const std::string& path, bool withAuthors, std::vector<std::string>* sayings);

// A word list's recipe, lists/<number>_<name>.txt: "title:", "category:", any number of
// "hyponyms: <lemma> <sense>" and "instances: <lemma> <sense>" (the WordNet nouns below that
// sense), "size:" (how common a WordNet word must be, 35 unless given), "except:" (WordNet words to
// leave out), then "words:" and the list's own words, one a line.
struct ListRecipe {
  int32_t number = 0;
  std::string title;
  int32_t category = -1;
  struct Source {
    std::string lemma;
    int sense = 1;
    bool instances = false;
  };
  std::vector<Source> sources;
  int size = WORDDATA_COMMON_SIZE;
  std::set<std::string> except;
  std::vector<std::string> words;
};

bool ReadListRecipe(const std::string& path, int32_t number, ListRecipe* recipe);

// The list's words: its own and the commonest fitting WordNet nouns, at most 100, each once
// (ignoring case), sorted ignoring case. Reports and answers false when a source is unknown.
bool BuildListWords(const ListRecipe& recipe, const WordNet& wordnet, const WordSources& sources,
                    const DictionaryWords& dictionary, std::vector<std::string>* words);

// The parts of a listed text that must be words (or names): its runs of letters outside any
// parenthesised hint.
std::vector<std::string> ListWordParts(const std::string& text);
