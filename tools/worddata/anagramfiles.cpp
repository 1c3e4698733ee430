#include "tools/worddata/anagramfiles.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "games/anagrams/model/anagramsrules.h"
#include "games/anagrams/model/anagramswordfile.h"
#include "gexlib/platform/util.h"

namespace {

struct WordSet {
  std::set<std::string> words;
  // The words by their letters in order ("act" for "cat" and "act").
  std::map<std::string, std::vector<std::string>> byLetters;

  void Add(const std::string& word) {
    words.insert(word);
    std::string key = word;
    std::sort(key.begin(), key.end());
    byLetters[key].push_back(word);
  }
  void Remove(const std::string& word) {
    words.erase(word);
    std::string key = word;
    std::sort(key.begin(), key.end());
    std::vector<std::string>& same = byLetters[key];
    same.erase(std::remove(same.begin(), same.end(), word), same.end());
  }
  // The words that the six letters spell: every choice of three or more of them, once each.
  std::vector<std::string> SubWords(const std::string& six) const {
    std::set<std::string> keys;
    for (uint32_t mask = 0; mask < (1u << six.size()); ++mask) {
      std::string key;
      for (std::size_t i = 0; i < six.size(); ++i)
        if (mask & (1u << i)) key += six[i];
      if (key.size() < std::size_t(ANAGRAMS_MIN_LENGTH)) continue;
      std::sort(key.begin(), key.end());
      keys.insert(key);
    }
    std::vector<std::string> found;
    for (const std::string& key : keys) {
      auto same = byLetters.find(key);
      if (same != byLetters.end())
        found.insert(found.end(), same->second.begin(), same->second.end());
    }
    return found;
  }
};

bool Fail(const std::string& message) {
  std::fprintf(stderr, "worddata: %s\n", message.c_str());
  return false;
}

// The word to move first of two: the rarer (the larger size), then the longer, which spoils fewer
// other puzzles than a short word would, then the later in byte order.
bool MovesFirst(const WordSources& sources, const std::string& a, const std::string& b) {
  const int sizeA = sources.SizeOf(a);
  const int sizeB = sources.SizeOf(b);
  if (sizeA != sizeB) return sizeA > sizeB;
  if (a.size() != b.size()) return a.size() > b.size();
  return a > b;
}

// Moves words from common to obscure until every six-letter common word has 6 to 20 common
// sub-words. Each move only shrinks the common words, so the loop ends.
void EnforcePuzzleLimits(const WordSources& sources, WordSet* common, WordSet* obscure) {
  bool moved = true;
  while (moved) {
    moved = false;
    std::vector<std::string> puzzles;
    for (const std::string& word : common->words)
      if (word.size() == std::size_t(ANAGRAMS_MAX_LENGTH)) puzzles.push_back(word);
    for (const std::string& puzzle : puzzles) {
      if (!common->words.count(puzzle)) continue;
      std::vector<std::string> subs = common->SubWords(puzzle);
      std::string victim;
      if (int32_t(subs.size()) < ANAGRAMS_MIN_PUZZLE_WORDS) {
        victim = puzzle;
      } else if (int32_t(subs.size()) > ANAGRAMS_MAX_PUZZLE_WORDS) {
        victim = *std::max_element(
            subs.begin(), subs.end(),
            [&](const std::string& a, const std::string& b) { return MovesFirst(sources, b, a); });
      }
      if (victim.empty()) continue;
      common->Remove(victim);
      obscure->Add(victim);
      moved = true;
    }
  }
}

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

bool CheckFiles(const std::string& commonPath, const std::string& obscurePath) {
  AnagramsWordFile common;
  AnagramsWordFile obscure;
  std::string error;
  if (!common.Load(commonPath, &error) || !obscure.Load(obscurePath, &error)) return Fail(error);
  std::set<std::string> seen;
  int32_t counts[2][ANAGRAMS_NUM_LENGTHS] = {};
  const AnagramsWordFile* files[2] = {&common, &obscure};
  for (int32_t f = 0; f < 2; ++f) {
    for (int32_t length = ANAGRAMS_MIN_LENGTH; length <= ANAGRAMS_MAX_LENGTH; ++length) {
      counts[f][length - ANAGRAMS_MIN_LENGTH] = files[f]->Count(length);
      for (int32_t r = 0; r < files[f]->Count(length); ++r) {
        const std::string word(files[f]->Record(length, r), std::size_t(length));
        if (!seen.insert(word).second) return Fail("\"" + word + "\" is in the word files twice");
      }
    }
  }
  const int32_t puzzles = common.Count(ANAGRAMS_MAX_LENGTH);
  if (puzzles == 0) return Fail("ana.dat holds no puzzle");
  NoObscureHost host;
  int32_t fewest = ANAGRAMS_MAX_WORDS;
  int32_t most = 0;
  for (int32_t r = 0; r < puzzles; ++r) {
    AnagramsBar bar;
    const int32_t letters =
        FindSubWords(common.Record(ANAGRAMS_MAX_LENGTH, r), common, obscure, false, host, &bar);
    // The search stops at the bar's 20, so a puzzle of more would show as exactly 20 letters
    // short of its words; count them without the bar to be sure.
    int32_t available[26] = {};
    for (int32_t i = 0; i < ANAGRAMS_MAX_LENGTH; ++i)
      ++available[common.Record(ANAGRAMS_MAX_LENGTH, r)[i] - 'a'];
    int32_t words = 0;
    for (int32_t length = ANAGRAMS_MIN_LENGTH; length <= ANAGRAMS_MAX_LENGTH; ++length)
      for (int32_t i = 0; i < common.Count(length); ++i)
        words += AnagramsFits(common.Record(length, i), length, available) ? 1 : 0;
    const std::string word(common.Record(ANAGRAMS_MAX_LENGTH, r), ANAGRAMS_MAX_LENGTH);
    if (words < ANAGRAMS_MIN_PUZZLE_WORDS || words > ANAGRAMS_MAX_PUZZLE_WORDS ||
        bar.numWords != words || letters <= 0)
      return Fail("\"" + word + "\" is a puzzle of " + std::to_string(words) + " words");
    fewest = std::min(fewest, words);
    most = std::max(most, words);
  }
  std::printf("Anagrams: %d puzzles of %d to %d words\n", puzzles, fewest, most);
  for (int32_t f = 0; f < 2; ++f)
    std::printf("Anagrams %s: %d, %d, %d and %d words of 3, 4, 5 and 6 letters\n",
                f == 0 ? "ana.dat" : "obs.dat", counts[f][0], counts[f][1], counts[f][2],
                counts[f][3]);
  return true;
}

}  // namespace

bool MakeAnagramFiles(const std::string& folder, const WordSources& sources,
                      const DictionaryWords& dictionary) {
  WordSet common;
  WordSet obscure;
  for (const auto& [word, size] : sources.sizes) {
    if (word.size() < std::size_t(ANAGRAMS_MIN_LENGTH) ||
        word.size() > std::size_t(ANAGRAMS_MAX_LENGTH) || size > WORDDATA_ANAGRAMS_OBSCURE_SIZE)
      continue;
    auto flags = dictionary.flags.find(word);
    if (flags == dictionary.flags.end() || (flags->second & DICT_RESTRICTED)) continue;
    (size <= WORDDATA_COMMON_SIZE ? common : obscure).Add(word);
  }
  EnforcePuzzleLimits(sources, &common, &obscure);
  const std::string commonPath = folder + "/ana.dat";
  const std::string obscurePath = folder + "/obs.dat";
  return WriteFile(commonPath, common) && WriteFile(obscurePath, obscure) &&
         CheckFiles(commonPath, obscurePath);
}
