#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "games/words/model/kzdict.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/random.h"

namespace {

// The data build's dictionary, read from the program folder, with the application's generator.
class BuiltDictionary {
 public:
  BuiltDictionary() : previousFolder_(GetProgramFolder()), previousApp_(pApp) {
    app_.poRandom = &random_;
    pApp = &app_;
    SetProgramFolder(VARARU_GAME_DIR "/");
  }
  ~BuiltDictionary() {
    dictionary.Unload();
    SetProgramFolder(previousFolder_);
    pApp = previousApp_;
  }
  bool Load(benchmark::State& state) {
    if (dictionary.Load(7)) return true;
    state.SkipWithError("run the data build (make build) first");
    return false;
  }
  // Words of one length to look up: stored ones, picked from the whole of tier 2.
  std::vector<std::string> Words(int16_t length, int count) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
      const char* word = dictionary.PickRandomWord(length, 0, PICK_WHOLE_TIER);
      if (word) words.push_back(word);
    }
    return words;
  }

  WordDictionary dictionary;

 private:
  NullApplication app_;
  Random random_{33};
  std::string previousFolder_;
  VApplication* previousApp_;
};

void LookUp(benchmark::State& state, int16_t length) {
  BuiltDictionary built;
  if (!built.Load(state)) return;
  std::vector<std::string> words = built.Words(length, 1000);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(built.dictionary.IsWord(words[next].c_str(), 0, 2));
    next = (next + 1) % words.size();
  }
}

// A length held in memory: at most 2 us a word.
void BM_IsWordMemory(benchmark::State& state) {
  LookUp(state, 6);
}
BENCHMARK(BM_IsWordMemory);

// A length read page by page from its file (the page cache warm): at most 30 us a word.
void BM_IsWordFile(benchmark::State& state) {
  LookUp(state, 11);
}
BENCHMARK(BM_IsWordFile);

// Hangman's random word: a tier-1 word of a random length from 2 to 15, at most 50 us.
void BM_PickRandomWord(benchmark::State& state) {
  BuiltDictionary built;
  if (!built.Load(state)) return;
  for (auto _ : state) {
    const int16_t length = static_cast<int16_t>(RandomInt(14) + 2);
    benchmark::DoNotOptimize(built.dictionary.PickRandomWord(length, 0, PICK_TIER1));
  }
}
BENCHMARK(BM_PickRandomWord);

// Hangman's load: lengths 2 to 7 into memory, the others opened; at most 30 ms.
void BM_LoadDictionary7(benchmark::State& state) {
  BuiltDictionary built;
  for (auto _ : state) {
    if (!built.Load(state)) return;
    built.dictionary.Unload();
  }
}
BENCHMARK(BM_LoadDictionary7)->Unit(benchmark::kMillisecond);

}  // namespace
