#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/hundred_players.h"
#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/resman.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

namespace {

// Filling the list must stay well under a frame's worth of waiting when the dialog opens.
constexpr double kBudgetMs = 30.0;

// The statistics dialog's player list filled from all hundred player files, as the dialog does when
// it opens; fails when a fill takes longer than the budget on average.
void BM_StatisticsPlayerList100(benchmark::State& state) {
  NullApplication app;
  VApplication* previousApp = pApp;
  pApp = &app;
  app.poResourceManager = new ResourceManager("statistics-bench");
  app.poStringManager = new StringManager();
  double totalMs = 0;
  {
    auto product = std::make_unique<Shell>(800, 600);
    product->gexShell::Init();
    // Made after the shell, so the player files have the product's sixteen game blocks.
    bench::HundredPlayers players;
    auto* dialog = new StatisticsDialog();
    dialog->CreateControls();
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      dialog->GetPlayersList()->RemoveAllItems();
      dialog->FillPlayerList();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      totalMs += took.count();
    }
    if (dialog->GetPlayersList()->GetNumItems() != MAX_PLAYER_FILES)
      state.SkipWithError("not every player was listed");
    delete dialog;
  }
  const double meanMs = state.iterations() > 0 ? totalMs / double(state.iterations()) : 0;
  if (meanMs > kBudgetMs) state.SkipWithError("a fill takes longer than 30 ms");
  delete app.poStringManager;
  app.poStringManager = nullptr;
  delete app.poResourceManager;
  app.poResourceManager = nullptr;
  pApp = previousApp;
}
BENCHMARK(BM_StatisticsPlayerList100)->Unit(benchmark::kMillisecond);

}  // namespace
