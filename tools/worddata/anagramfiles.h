// Anagrams' word files, common and obscure, made from the graded word lists.
#pragma once

#include <string>

#include "tools/worddata/worddict.h"
#include "tools/worddata/wordsources.h"

// The common file takes the words of the commoner sizes, the obscure file those of the rarer
// sizes up to this one.
constexpr int WORDDATA_ANAGRAMS_OBSCURE_SIZE = 60;
// The common file must make at least this many puzzles of 6 to 20 common words.
constexpr int WORDDATA_ANAGRAMS_MIN_PUZZLES = 2000;

// Writes ana.dat and obs.dat into the folder: three- to six-letter words, none restricted or
// blocked, each in one file only. The common file takes the words of the commoner sizes and those
// of the everyday list (words a child knows that SCOWL grades rarer, one a line), the obscure file
// the rarer words WordNet knows. Reads both files back through the game's reader, checks with the
// game's sub-word search that the puzzles of 6 to 20 common words fill the bar and that there are
// thousands of them, and prints the counts. False, with
// a message, when a file cannot be written or a check fails.
bool MakeAnagramFiles(const std::string& folder, const std::string& everydayPath,
                      const WordSources& sources, const DictionaryWords& dictionary,
                      const BlockedWords& blocked);
