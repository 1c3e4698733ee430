// Anagrams' word files, common and obscure, made from the graded word lists.
#pragma once

#include <string>

#include "tools/worddata/worddict.h"
#include "tools/worddata/wordsources.h"

// The common file takes the words of the commoner sizes, the obscure file those of the rarer
// sizes up to this one.
constexpr int WORDDATA_ANAGRAMS_OBSCURE_SIZE = 60;

// Writes ana.dat and obs.dat into the folder: three- to six-letter words, none restricted, each
// in one file only; then moves the rarest words from the common file to the obscure one until
// every six-letter common word is a puzzle of 6 to 20 common sub-words. Reads both files back
// through the game's reader, checks those limits with the game's sub-word search and prints the
// counts. False, with a message, when a file cannot be written or a check fails.
bool MakeAnagramFiles(const std::string& folder, const WordSources& sources,
                      const DictionaryWords& dictionary);
