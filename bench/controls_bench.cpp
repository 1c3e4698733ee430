/*
 * Times the engine's menu and list box controls on a null window, from the call that changes them
 * to the finished repaint. Each benchmark builds its own Engine, which sets up the application,
 * archives, shell, main plane and room, then changes a control and calls Flush to paint what
 * became dirty. The shell and room overrides supply the menu's pictures, fonts, labels and items
 * when the engine asks for them. The application is reached through the global pApp, so only one
 * Engine may exist at a time.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "gexlib/gexevent.h"
#include "gexlib/gexlistbox.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "tools/enginepictures/control_pictures.h"
#include "tools/enginepictures/test_pictures.h"

namespace {

using namespace controlpictures;

using HeadlessApplication = NullApplication;

// The product's menu pictures and fonts, labels "Command <n>".
class BenchShell : public gexShell {
 public:
  BenchShell() : gexShell(800, 600) {}
  const char* GetStringById(int32_t stringId) override {
    // The text is kept in a member so that the returned pointer outlives the call. The next call
    // overwrites it, so a label has to be used or copied before another is asked for.
    label = "Command " + std::to_string(stringId);
    return label.c_str();
  }
  int32_t GetMenuView(int32_t index) override {
    // Indices 0 to 3 give pictures 3300005 to 3300008; an index outside that range gives 0.
    return index >= 0 && index < 4 ? 3300005 + index : 0;
  }
  int32_t GetMenuFont() override { return 31; }
  int32_t GetMenuHighlightFont() override { return 69; }
  int32_t GetMenuDisabledFont() override { return 66; }
  std::string label;
};

constexpr int32_t kMenu = 100;
constexpr int32_t kItems = 20;

class BenchRoom : public gexRoom {
 public:
  bool GetMenuDefinition(int32_t, gexMenuDefinition* definition) override {
    // The menu id is ignored, so whatever menu is opened gets commands 1000 to 1019. The id
    // doubles as the string id below, which labels the first item "Command 1000".
    for (int32_t i = 0; i < kItems; i++) definition->commands[i] = 1000 + i;
    return true;
  }
  bool GetMenuItemDefinition(int32_t commandId, gexMenuItemDefinition* item) override {
    item->commandId = commandId;
    item->stringId = commandId;
    // Every fourth command gets a letter: 1000 % 26 is 12, which gives 'M', while 1001 gets 0.
    item->key = commandId % 4 == 0 ? 'A' + commandId % 26 : 0;
    return true;
  }
};

// The engine over a null window with the data build's archives and test pictures.
struct Engine {
  Engine() {
    pApp = &app;
    AddLooseFileFolder((std::string(VARARU_TOOLS_DIR) + "/" + testpictures::kFolder).c_str());
    AddArchiveFolder(VARARU_GAME_DIR);
    AddArchiveName("fonts.prf");
    AddArchiveName("vararu.pod");
    app.poResourceManager = new ResourceManager(nullptr);
    shell = std::make_unique<BenchShell>();
    shell->pMainPlane = new gexPlane(false, nullptr, 800, 600);
    main = shell->pMainPlane;
    main->Show();
    room = new BenchRoom();
    canvas = static_cast<NullWindow*>(main->GetCanvas());
  }
  ~Engine() {
    // Room and plane go before the shell, and pMainPlane is nulled so that the shell is not
    // destroyed while holding a deleted plane. The resource manager outlives them all.
    delete room;
    delete main;
    shell->pMainPlane = nullptr;
    shell.reset();
    delete app.poResourceManager;
    ClearLooseFileFolders();
    ClearArchiveFolders();
    ClearArchiveNames();
    pApp = nullptr;
  }
  void Flush() {
    canvas->FlushDirtyRects();
    // Emptied so that what the null window recorded does not carry over from one iteration to the
    // next.
    canvas->presented.clear();
  }

  HeadlessApplication app;
  std::unique_ptr<BenchShell> shell;
  gexPlane* main = nullptr;
  BenchRoom* room = nullptr;
  NullWindow* canvas = nullptr;
};

// Building, placing, showing and painting a menu of 20 items, then closing it.
void BM_OpenMenu20(benchmark::State& state) {
  Engine engine;
  engine.Flush();
  for (auto _ : state) {
    // Deleting the previous iteration's menu first makes each pass time the building of a new one.
    // The first pass has none to delete.
    engine.room->DeleteMenu(kMenu);
    gexMenu* menu = engine.room->OpenMenu(kMenu, 300, 100, 0, nullptr, 0);
    engine.Flush();
    benchmark::DoNotOptimize(menu);
    engine.room->CloseAllMenus();
    // The second flush repaints what the closed menu had covered, so both paints are in the time.
    engine.Flush();
  }
}
BENCHMARK(BM_OpenMenu20)->Unit(benchmark::kMicrosecond);

// One wheel step over a list of 200 items in 5 rows, repainted.
void BM_ListWheelScroll(benchmark::State& state) {
  Engine engine;
  gexListBox* box =
      engine.main->AddListBox(nullptr, 1, kListBackground, 100, 100, 10, 2, kScrollArrow, 184, 84,
                              kScrollArrow, 184, 0, kScrollThumb, 184, 16, 68, 0, 0, 184, 100, 0, 0,
                              184, 20, 5, 31, 69, 66, 0, 0, 0, kHighlightBar);
  for (int32_t i = 0; i < 200; i++) box->AddItem(nullptr, ("Player " + std::to_string(i)).c_str());
  box->SetSelectedIndex(5, false);
  engine.Flush();
  gexEvent event;
  event.type = GEX_EVENT_WHEEL;
  event.plane = engine.main;
  event.x = 150;
  event.y = 150;
  // Counts across iterations: steps 0 to 99 send -120, 100 to 199 send 120, and 200 starts down
  // again.
  int32_t step = 0;
  int32_t moved = 0;
  for (auto _ : state) {
    // Down 100 rows, then back up, so every step moves the list.
    event.value = (step++ / 100) % 2 == 0 ? -120 : 120;
    // The one event object is reused, so the mark of an earlier delivery must not be carried into
    // the next.
    event.claimed = 0;
    const int32_t top = box->GetTopIndex();
    engine.main->HandleEvent(&event);
    engine.Flush();
    moved += box->GetTopIndex() != top ? 1 : 0;
  }
  // A single step that moved the list is enough to pass; this catches an event that never reaches
  // the box, whose timing would mean nothing.
  if (moved == 0) state.SkipWithError("the wheel did not scroll the list");
}
BENCHMARK(BM_ListWheelScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
