#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "games/crosswords/model/crosswordcluelist.h"
#include "games/crosswords/model/crosswordpuzzle.h"
#include "games/words/model/wordlistfiles.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "tools/xwordgen/xwordgrid.h"

namespace {

// The commoner words of Debian's graded lists, as the generator's easier puzzles take them.
XwordLexicon CommonWords() {
  XwordLexicon lexicon;
  for (int size : {10, 20, 35, 40, 50}) {
    std::ifstream in("/usr/share/dict/scowl/english-words." + std::to_string(size));
    std::string word;
    while (std::getline(in, word)) {
      bool letters = word.size() >= 3;
      for (char& c : word) {
        letters = letters && c >= 'a' && c <= 'z';
        c = static_cast<char>(c - 'a' + 'A');
      }
      if (letters) lexicon.Add(word, size);
    }
  }
  lexicon.Finish();
  return lexicon;
}

void BM_FillGrid15(benchmark::State& state) {
  static const XwordLexicon lexicon = CommonWords();
  const XwordGrid pattern = FixedPatterns(15).front();
  std::mt19937 random(1);
  int64_t fills = 0;
  for (auto _ : state) {
    XwordGrid grid = pattern;
    XwordFiller filler(lexicon, random, 2500, 40);
    fills += filler.Fill(&grid);
    benchmark::DoNotOptimize(grid);
  }
  state.counters["fills/s"] =
      benchmark::Counter(static_cast<double>(fills), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FillGrid15)->Unit(benchmark::kMillisecond)->Iterations(10);

// Loading a 15 x 15 clue list and building its grid and both clue lists, as a new puzzle does.
void BM_LoadCrossword15(benchmark::State& state) {
  static const XwordLexicon lexicon = CommonWords();
  XwordGrid grid = FixedPatterns(15).front();
  std::mt19937 random(2);
  XwordFiller filler(lexicon, random, 2500, 40);
  if (!filler.Fill(&grid)) {
    state.SkipWithError("the pattern could not be filled");
    return;
  }
  std::vector<CrossWordClueRecord> records = NumberClueRecords(grid);
  for (auto& record : records)
    record.text = "A clue of about the length WordNet's glosses have here";
  std::vector<uint8_t> clueList;
  WriteClueList(15, 15, 0, records, &clueList);
  std::vector<uint8_t> index;
  AppendIndexRecord({"Easy 15x15 1", "3302100.KCL", 4, 0}, &index);

  NullApplication app;
  VApplication* previous = pApp;
  pApp = &app;
  app.poResourceManager = new ResourceManager("bench");
  app.poRandom = new Random(1);
  uint32_t type = 0;
  PackResourceType(CROSSWORD_CLUE_LIST_TYPE, &type);
  app.poResourceManager->AddResource(new Resource(type, 3302100, clueList.data(),
                                                  static_cast<int32_t>(clueList.size()),
                                                  app.poResourceManager));
  app.poResourceManager->AddResource(new Resource(RESOURCE_TYPE_KIF, CROSSWORD_FIRST_RESOURCE,
                                                  index.data(), static_cast<int32_t>(index.size()),
                                                  app.poResourceManager));
  {
    CrossWordPuzzle puzzle;
    for (auto _ : state) benchmark::DoNotOptimize(puzzle.Build(0));
  }
  delete app.poResourceManager;
  delete app.poRandom;
  app.poResourceManager = nullptr;
  app.poRandom = nullptr;
  pApp = previous;
}
BENCHMARK(BM_LoadCrossword15)->Unit(benchmark::kMicrosecond);

}  // namespace
