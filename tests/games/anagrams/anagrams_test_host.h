// The Anagrams rules' hosts for tests: the program's own random sequence from a seed or a fixed
// list of answers, the sounds and lines asked for recorded; and small word files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "games/anagrams/model/anagramsscene.h"
#include "games/anagrams/model/anagramsskulls.h"
#include "games/anagrams/model/anagramswordfile.h"
#include "gexlib/platform/random.h"

namespace anagramstest {

class TestHost : public AnagramsSceneHost, public AnagramsSkullsHost {
 public:
  explicit TestHost(uint32_t seed = 1) : random(seed) {}
  // The answers queued first, then the seeded sequence; each answer is taken modulo n.
  int32_t RandomInt(int32_t n) override {
    if (n <= 0) return 0;
    if (!answers.empty()) {
      const int32_t value = answers.front();
      answers.pop_front();
      return value % n;
    }
    return int32_t(random.NextBelow(uint32_t(n)));
  }
  void PlaySceneSound(int32_t sound) override { sounds.push_back(sound); }
  void PlayLine(int32_t sound) override { lines.push_back(sound); }
  void StopLines() override { ++stops; }

  Random random;
  std::deque<int32_t> answers;
  std::vector<int32_t> sounds;
  std::vector<int32_t> lines;
  int32_t stops = 0;
};

// A word file of these words, in this order, each in the list of its length.
inline std::vector<uint8_t> WordFileBytes(const std::vector<std::string>& words) {
  std::vector<std::string> byLength[ANAGRAMS_NUM_LENGTHS];
  for (const std::string& word : words) byLength[word.size() - ANAGRAMS_MIN_LENGTH].push_back(word);
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(BuildAnagramsWordFile(byLength, &bytes));
  return bytes;
}

inline AnagramsWordFile WordFile(const std::vector<std::string>& words) {
  const std::vector<uint8_t> bytes = WordFileBytes(words);
  AnagramsWordFile file;
  std::string error;
  EXPECT_TRUE(file.Parse(bytes.data(), bytes.size(), &error)) << error;
  return file;
}

}  // namespace anagramstest
