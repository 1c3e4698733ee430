#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>

#include "games/wordsearch/model/wsheadless.h"
#include "games/wordsearch/wsdisplay.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "shell/shell.h"

namespace {

// The application clock's ticks of 1/60 s, so that a scramble that cannot succeed gives up.
int64_t Ticks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() * 60 / 1000;
}

// A hundred words of four to nine letters, as a long built-in list gives them.
WordSearchListWords HundredWords() {
  WordSearchListWords list{"Hundred", {}};
  std::mt19937 random(5);
  for (int i = 0; i < 100; ++i) {
    std::string word;
    const int length = 4 + static_cast<int>(random() % 6);
    for (int j = 0; j < length; ++j) word.push_back(static_cast<char>('a' + random() % 26));
    list.words.push_back(word);
  }
  return list;
}

// The densest generation: 21 x 21, no word limit, all eight directions (budget 2 ms).
void BM_WordSearchGenerate21(benchmark::State& state) {
  std::mt19937 random(1);
  WordSearchPuzzle puzzle(WordSearchRandomRange(random), Ticks);
  const WordSearchListWords list = HundredWords();
  for (auto _ : state) {
    puzzle.Generate(21, 21, 100, list);
    benchmark::DoNotOptimize(puzzle.GetNumPlaced());
  }
}
BENCHMARK(BM_WordSearchGenerate21)->Unit(benchmark::kMicrosecond);

// A scramble of a 21 x 21 puzzle of 40 words (budget 50 ms).
void BM_WordSearchScramble(benchmark::State& state) {
  std::mt19937 random(2);
  WordSearchPuzzle puzzle(WordSearchRandomRange(random), Ticks);
  WordSearchListWords list = HundredWords();
  list.words.resize(40);
  puzzle.Generate(21, 21, 100, list);
  for (auto _ : state) benchmark::DoNotOptimize(puzzle.Scramble());
}
BENCHMARK(BM_WordSearchScramble)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The shell with no game table: Word Search's display on its main plane.
class BenchShell : public Shell {
 public:
  BenchShell() : Shell(800, 600) {}
};

// A full rebuild of the 21 x 21 grid's 441 tiles, the word list and the found words' lines, and
// the repaint of the room with the data build's pictures (budget 3 ms).
void BM_WordSearchRefresh(benchmark::State& state) {
  NullApplication app;
  Random random(3);
  app.poRandom = &random;
  app.poStringManager = new StringManager();
  pApp = &app;
  AddArchiveFolder(VARARU_GAME_DIR);
  AddArchiveName("vararu.pod");
  AddArchiveName("fonts.prf");
  app.poResourceManager = new ResourceManager(nullptr);
  app.poResourceManager->OpenArchives();
  {
    auto product = std::make_unique<BenchShell>();
    product->gexShell::Init();
    gexPlane* main = product->pMainPlane;
    main->Show();
    auto* canvas = static_cast<NullWindow*>(main->GetCanvas());
    HeadlessWordSearch ws(4);
    ws.lists.lists.push_back(HundredWords());
    ws.shell.data[0].gridWidth = ws.shell.data[0].gridHeight = 21;
    ws.shell.data[0].wordAmount = 100;
    {
      WordSearchDisplay display(ws.game, main, nullptr);
      ws.game.SetView(&display);
      display.Build();
      ws.game.StartPuzzle(0);
      // A third of the words found, so that their lines are drawn again too.
      int found = 0;
      for (const WordSearchPuzzleWord* word : ws.game.GetPuzzle().GetPlacedWords())
        if (found++ % 3 == 0) ws.SelectWord(*word, false);
      main->SetBackground(WS_PIC_ROOM_BRIGHT, 0);
      canvas->InvalidateAll();
      canvas->FlushDirtyRects();
      for (auto _ : state) {
        display.Refresh(true, true);
        canvas->FlushDirtyRects();
      }
      ws.game.SetView(&ws.view);
    }
  }
  delete app.poResourceManager;
  app.poResourceManager = nullptr;
  delete app.poStringManager;
  app.poStringManager = nullptr;
  ClearArchiveFolders();
  ClearArchiveNames();
  pApp = nullptr;
}
BENCHMARK(BM_WordSearchRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
