/*
 * Times the crossword code at three stages: filling a 15 x 15 pattern with words, building a
 * puzzle from a clue list, and repainting the screen after one key or a full refresh. The first
 * two draw on the system's word lists through CommonWords, and the loading benchmark turns its
 * filled grid into resources held in memory. The screen benchmarks share RunOnScreen, which opens
 * the data build's archives, connects state, display and game, and hands each iteration to a
 * lambda. Where an application is needed, pApp is replaced for the run and put back afterwards.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "games/crosswords/crossworddisplay.h"
#include "games/crosswords/model/crosswordcluelist.h"
#include "games/crosswords/model/crosswordpuzzle.h"
#include "games/words/model/wordlistfiles.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "tools/xwordgen/xwordgrid.h"

namespace {

// The commoner words of Debian's graded lists, as the generator's easier puzzles take them.
XwordLexicon CommonWords() {
  XwordLexicon lexicon;
  // Each list's size is passed on as the grade of its words, smaller meaning commoner. A list that
  // cannot be opened adds no words and raises no error.
  for (int size : {10, 20, 35, 40, 50}) {
    std::ifstream in("/usr/share/dict/scowl/english-words." + std::to_string(size));
    std::string word;
    while (std::getline(in, word)) {
      // Each character is tested before it is put in upper case; the other way round, every word
      // would fail. "cat" is added as "CAT", while "it's" fails on its apostrophe and "at" on its
      // length.
      bool letters = word.size() >= 3;
      for (char& c : word) {
        letters = letters && c >= 'a' && c <= 'z';
        c = static_cast<char>(c - 'a' + 'A');
      }
      if (letters) lexicon.Add(word, size);
    }
  }
  // Called once the last word is in and before any filler sees the lexicon.
  lexicon.Finish();
  return lexicon;
}

void BM_FillGrid15(benchmark::State& state) {
  // Static, so the lists are read once even though the library may call this function several
  // times, and the reading stays outside the timed loop.
  static const XwordLexicon lexicon = CommonWords();
  const XwordGrid pattern = FixedPatterns(15).front();
  // The fixed seed gives every run the same sequence of random numbers.
  std::mt19937 random(1);
  int64_t fills = 0;
  for (auto _ : state) {
    // Grid and filler are made anew each time, so no fill starts from the letters of the one
    // before.
    XwordGrid grid = pattern;
    XwordFiller filler(lexicon, random, 2500, 40);
    // A failed fill adds nothing here, yet its time still counts, so failures lower the reported
    // rate.
    fills += filler.Fill(&grid);
    benchmark::DoNotOptimize(grid);
  }
  // kIsRate divides the total by the run's time: 8 fills in 2 seconds show as 4.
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
  // This one fill is preparation and is not timed. The early return comes before pApp is changed,
  // so there is nothing to undo.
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
  // The file name's number has to agree with the 3302100 under which the clue list is registered
  // below. This is the only index record, hence Build(0).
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
    // The inner scope destroys the puzzle before the resource manager and the application go away.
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

// The screen's rules need a shell only for the signed-in player's options and the sounds.
class BenchShell : public CrossWordShell {
 public:
  bool IsPlayerHuman(int seat) override { return seat == 0; }
  std::string GetPlayerName(int) override { return "Ada"; }
  CrossWordPlayerData GetPlayerData(int) override { return CrossWordPlayerData(); }
  void StorePlayerData(int, const CrossWordPlayerData&) override {}
  // The key serves as its own text, so no string table has to be loaded.
  std::string GetText(const char* key) override { return key; }
  void PlaySound(int32_t) override {}
  void ShowMessage(const std::string&, const std::string&) override {}
  // Answers at once, so a question from the game cannot hold up a run.
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void AnnounceTurn(const std::string&, const std::string&) override {}
  bool ShowGettingStarted() override { return false; }
  void PlayWinAnimation() override {}
  void ShowFinalScore(int32_t, int32_t) override {}
  void OpenChooseDialog(int32_t) override {}
  void Print() override {}
};

// The Crosswords screen on the data build's pictures, fonts and first 15 x 15 puzzle, repainted
// after every step that `step` takes on it.
template <typename Step>
void RunOnScreen(benchmark::State& state, Step step) {
  NullApplication app;
  // Lives on the stack, so unlike the resource manager it is not deleted at the end.
  Random random(3);
  app.poRandom = &random;
  VApplication* previous = pApp;
  pApp = &app;
  AddArchiveFolder(VARARU_GAME_DIR);
  for (const char* archive : {"vararu.pod", "fonts.prf", "xwords.prf"}) AddArchiveName(archive);
  app.poResourceManager = new ResourceManager(nullptr);
  app.poResourceManager->OpenArchives();
  // Comes after OpenArchives because the clue lists are read from the archives.
  CrossWordAvailableClueLists::Load(true);
  {
    gexShell engine(800, 600);
    engine.pMainPlane = new gexPlane(false, nullptr, 800, 600);
    gexPlane* main = engine.pMainPlane;
    main->Show();
    main->SetBackground(3302024, 0);
    auto* canvas = static_cast<NullWindow*>(main->GetCanvas());
    BenchShell shell;
    {
      CrossWordState crossword(&shell);
      CrossWordDisplay display(&crossword, main);
      CrossWordGame game(&crossword, &display);
      // The display is built before the game that refers to it, so the link back is made
      // afterwards. All three objects are destroyed at the end of this scope, while the plane
      // still exists.
      display.SetGame(&game);
      display.CreateControls();
      CrossWordAvailableClueLists catalogue;
      game.NewPuzzle(catalogue.FindTitle("Easy 15x15 1"));
      // The first full paint is done here, so the loop pays only for what each step makes dirty.
      canvas->FlushDirtyRects();
      // No return is needed: after SkipWithError the loop below ends without running a step, and
      // the teardown still takes place.
      if (crossword.GetRows() != 15) state.SkipWithError("no 15 x 15 puzzle in the data build");
      for (auto _ : state) {
        step(state, crossword, display, game);
        canvas->FlushDirtyRects();
      }
    }
    main->DeleteAllControls();
    delete main;
    engine.pMainPlane = nullptr;
  }
  delete app.poResourceManager;
  app.poResourceManager = nullptr;
  // These lists are global; left alone, the next run would add the same archives again.
  ClearArchiveFolders();
  ClearArchiveNames();
  pApp = previous;
}

// A letter typed into a square, with the repaint of the tiles and the clue rows it changed
// (budget 1 ms).
void BM_CrosswordRefreshKey(benchmark::State& state) {
  RunOnScreen(state, [](benchmark::State& s, CrossWordState& crossword, CrossWordDisplay&,
                        CrossWordGame& game) {
    // Resetting the square is kept out of the time. Without it, later passes would type into
    // whatever square the last key left the cursor on, or over a 'Q' already there.
    s.PauseTiming();
    crossword.SetCursor(0, 0);
    // The square is looked up through the cursor, so the right one is emptied even if SetCursor
    // settled somewhere other than 0, 0.
    crossword.Square(crossword.GetCursorRow(), crossword.GetCursorColumn()).letter =
        CROSSWORD_EMPTY;
    s.ResumeTiming();
    game.OnKey(CrossWordGame::Key::Letter, 'Q');
  });
}
BENCHMARK(BM_CrosswordRefreshKey)->Unit(benchmark::kMicrosecond);

// Every tile set up again and both clue lists refilled, with the repaint (budget 5 ms).
void BM_CrosswordRefreshAll(benchmark::State& state) {
  // The puzzle does not change between iterations, so each one redoes the same work.
  RunOnScreen(state, [](benchmark::State&, CrossWordState&, CrossWordDisplay& display,
                        CrossWordGame&) { display.Refresh(true); });
}
BENCHMARK(BM_CrosswordRefreshAll)->Unit(benchmark::kMicrosecond);

}  // namespace
