/*
 * Sorts the source words of three to six letters into a common and an obscure set, writes them as
 * ana.dat and obs.dat, then loads both files back and tests them as the game's rules would use
 * them. The selection keeps the two sets disjoint, which the check then demands of the files. A
 * failing step prints its reason and returns false, which stops the steps after it.
 */
#include "tools/worddata/anagramfiles.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <vector>

#include "games/anagrams/model/anagramsrules.h"
#include "games/anagrams/model/anagramswordfile.h"
#include "gexlib/platform/util.h"

namespace {

struct WordSet {
  std::set<std::string> words;
  void Add(const std::string& word) { words.insert(word); }
};

// Returns false so that a caller can report and give up in one expression, as in "return
// Fail(...)" or "written || Fail(...)".
bool Fail(const std::string& message) {
  std::fprintf(stderr, "worddata: %s\n", message.c_str());
  return false;
}

// A line is taken whole, without trimming, so a stray blank becomes part of the word.
bool ReadEveryday(const std::string& path, std::set<std::string>* words) {
  std::ifstream in(path);
  if (!in) return Fail(path + " is missing");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    words->insert(line);
  }
  return true;
}

// Each word must have a length from ANAGRAMS_MIN_LENGTH to ANAGRAMS_MAX_LENGTH, since the length
// picks the list without a range check: with a minimum of 3, a five-letter word goes to list 2.
// The set iterates in order, so each list comes out sorted.
bool WriteFile(const std::string& path, const WordSet& set) {
  std::vector<std::string> byLength[ANAGRAMS_NUM_LENGTHS];
  for (const std::string& word : set.words)
    byLength[word.size() - ANAGRAMS_MIN_LENGTH].push_back(word);
  std::vector<uint8_t> file;
  if (!BuildAnagramsWordFile(byLength, &file))
    return Fail("the words of " + path + " are not words");
  return ReplaceFileContents(path, file.data(), file.size()) || Fail("cannot write " + path);
}

// The check searches without obscure words, which draws no random number.
class NoObscureHost : public AnagramsHost {
 public:
  int32_t RandomInt(int32_t /*n*/) override { return 0; }
};

// Works on the files as written, not on the sets in memory. They stay on disk when a test fails.
bool CheckFiles(const std::string& commonPath, const std::string& obscurePath,
                const BlockedWords& blocked) {
  AnagramsWordFile common;
  AnagramsWordFile obscure;
  std::string error;
  if (!common.Load(commonPath, &error) || !obscure.Load(obscurePath, &error)) return Fail(error);
  // Shared by both files, so a word that is in the common and the obscure one fails too.
  std::set<std::string> seen;
  int32_t counts[2][ANAGRAMS_NUM_LENGTHS] = {};
  const AnagramsWordFile* files[2] = {&common, &obscure};
  for (int32_t f = 0; f < 2; ++f) {
    for (int32_t length = ANAGRAMS_MIN_LENGTH; length <= ANAGRAMS_MAX_LENGTH; ++length) {
      counts[f][length - ANAGRAMS_MIN_LENGTH] = files[f]->Count(length);
      for (int32_t r = 0; r < files[f]->Count(length); ++r) {
        const std::string word(files[f]->Record(length, r), std::size_t(length));
        if (!seen.insert(word).second) return Fail("\"" + word + "\" is in the word files twice");
        if (blocked.Blocks(word))
          return Fail("the blocked word \"" + word + "\" is a word to find");
      }
    }
  }
  // Every six-letter common word the game deals is a puzzle of 6 to 20 common words on the bar;
  // the others it draws again.
  NoObscureHost host;
  int32_t puzzles = 0;
  for (int32_t r = 0; r < common.Count(ANAGRAMS_MAX_LENGTH); ++r) {
    const char* six = common.Record(ANAGRAMS_MAX_LENGTH, r);
    const int32_t words = CountCommonSubWords(six, common);
    if (words < ANAGRAMS_MIN_PUZZLE_WORDS || words > ANAGRAMS_MAX_PUZZLE_WORDS) continue;
    AnagramsBar bar;
    const int32_t letters = FindSubWords(six, common, obscure, false, host, &bar);
    // Two separate routines must agree here: the count of common sub-words and the number of words
    // put on the bar.
    if (bar.numWords != words || letters <= 0)
      return Fail("\"" + std::string(six, 6) + "\" does not fill the bar with its words");
    ++puzzles;
  }
  if (puzzles < WORDDATA_ANAGRAMS_MIN_PUZZLES)
    return Fail("ana.dat holds only " + std::to_string(puzzles) + " puzzles of 6 to 20 words");
  std::printf("Anagrams: %d puzzles of 6 to 20 words\n", puzzles);
  for (int32_t f = 0; f < 2; ++f)
    std::printf("Anagrams %s: %d, %d, %d and %d words of 3, 4, 5 and 6 letters\n",
                f == 0 ? "ana.dat" : "obs.dat", counts[f][0], counts[f][1], counts[f][2],
                counts[f][3]);
  return true;
}

}  // namespace

bool MakeAnagramFiles(const std::string& folder, const std::string& everydayPath,
                      const WordSources& sources, const DictionaryWords& dictionary,
                      const BlockedWords& blocked) {
  std::set<std::string> everyday;
  if (!ReadEveryday(everydayPath, &everyday)) return false;
  WordSet common;
  WordSet obscure;
  for (const auto& [word, size] : sources.sizes) {
    if (word.size() < std::size_t(ANAGRAMS_MIN_LENGTH) ||
        word.size() > std::size_t(ANAGRAMS_MAX_LENGTH) || size > WORDDATA_ANAGRAMS_OBSCURE_SIZE)
      continue;
    // These exclusions come before the everyday list is consulted, so listing a word there cannot
    // bring back a restricted or blocked one.
    auto flags = dictionary.flags.find(word);
    if (flags == dictionary.flags.end() || (flags->second & DICT_RESTRICTED) ||
        blocked.Blocks(word))
      continue;
    // An everyday word counts as common even when its size is above WORDDATA_COMMON_SIZE, but not
    // above the obscure limit tested earlier.
    if (size <= WORDDATA_COMMON_SIZE || everyday.count(word)) {
      common.Add(word);
    } else if (flags->second & (DICT_TIER2_A | DICT_TIER2_B)) {
      // A rarer word is offered only when WordNet knows it or the word it is a form of: the rare
      // sizes also hold dialect spellings ("fer") that no dictionary has.
      obscure.Add(word);
    }
  }
  // An everyday word that the filters dropped, such as one of seven letters, stops the build
  // before either file is written.
  for (const std::string& word : everyday) {
    if (!common.words.count(word))
      return Fail("the everyday word \"" + word + "\" is not a word Anagrams can offer");
  }
  const std::string commonPath = folder + "/ana.dat";
  const std::string obscurePath = folder + "/obs.dat";
  // Both files must be in place before CheckFiles loads them.
  return WriteFile(commonPath, common) && WriteFile(obscurePath, obscure) &&
         CheckFiles(commonPath, obscurePath, blocked);
}
