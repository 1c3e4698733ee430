#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "games/flindle/flindleboardview.h"
#include "games/flindle/model/flindlebot.h"
#include "games/flindle/model/flindlelevel.h"

namespace {

// The landing is worked out when a shot is fired; the bot works it out for every aim.
constexpr double kPrecalcBudgetUs = 50.0;
constexpr double kMatchBudgetUs = 20.0;
constexpr double kEveryAimBudgetMs = 5.0;
// Both boards of a two-player game tick together sixty times a second with the rest of the frame.
constexpr double kTwoBoardsTickBudgetMs = 1.0;
// The library first runs a benchmark once or a few times to size its run; so short a run also
// counts the cold caches, so only the sized run is held to the budget.
constexpr benchmark::IterationCount kJudgedIterations = 10;

FlindleBoard BoardOf(std::initializer_list<const char*> rows) {
  FlindleBoard board;
  board.SetBoardCount(14);
  int32_t row = 0;
  for (const char* text : rows) PlaceFlindleRow(board, row++, text);
  return board;
}

// The longest search there is: a flight that settles nowhere, followed to the step cap.
void BM_FlindlePrecalcLanding(benchmark::State& bench) {
  const FlindleBoard board = BoardOf({"01234567", "1234567-"});
  const FlindleFlight flight{300, 195, 3, 0, board.PlayRect()};
  double totalUs = 0;
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    const FlindleTarget target = PrecalcLanding(board, flight);
    benchmark::DoNotOptimize(target);
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    bench.SetIterationTime(spent.count() / 1e6);
    totalUs += spent.count();
  }
  const double meanUs = totalUs / double(bench.iterations());
  if (bench.iterations() > kJudgedIterations && meanUs > kPrecalcBudgetUs)
    bench.SkipWithError(("the landing search takes " + std::to_string(meanUs) + " us").c_str());
}
BENCHMARK(BM_FlindlePrecalcLanding)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A full board whose top row is matched, so that the other ten rows fall as one group.
void BM_FlindleMatchAndFall(benchmark::State& bench) {
  const FlindleBoard full =
      BoardOf({"1111111-", "23456702", "34567023", "45670234", "56702345", "67023456", "70234567",
               "02345670", "23456702", "34567023", "45670234"});
  double totalUs = 0;
  for (auto _ : bench) {
    FlindleBoard board = full;
    const auto start = std::chrono::steady_clock::now();
    const FlindleLanding landing = LandFlindlePiece(board, FlindleCellAt(0, 7), 1, 6);
    benchmark::DoNotOptimize(landing);
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    bench.SetIterationTime(spent.count() / 1e6);
    totalUs += spent.count();
    if (landing.falling.size() != 80) bench.SkipWithError("the pile did not fall");
  }
  const double meanUs = totalUs / double(bench.iterations());
  if (bench.iterations() > kJudgedIterations && meanUs > kMatchBudgetUs)
    bench.SkipWithError(("a match with its fall takes " + std::to_string(meanUs) + " us").c_str());
}
BENCHMARK(BM_FlindleMatchAndFall)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The greedy player's look at every aim of a board filled down to row 9, each landing matching
// and dropping part of the pile.
void BM_FlindleBotEveryAim(benchmark::State& bench) {
  FlindleBoard board = BoardOf({"33112233", "4435667-", "01234567", "7654321-", "03214563",
                                "31347576", "12345670", "3456701-", "23033703", "-3-3-3-3"});
  board.SetSlots({3, 4, 5});
  const FlindleAimTable aims = BuildFlindleAimTable(board.PlayRect());
  double totalMs = 0;
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ChooseFlindleAim(board, aims, FLINDLE_AIM_CENTER));
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    bench.SetIterationTime(spent.count() / 1e3);
    totalMs += spent.count();
  }
  const double meanMs = totalMs / double(bench.iterations());
  if (bench.iterations() > kJudgedIterations && meanMs > kEveryAimBudgetMs)
    bench.SkipWithError(("the look at every aim takes " + std::to_string(meanMs) + " ms").c_str());
}
BENCHMARK(BM_FlindleBotEveryAim)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A two-player game without the room: the boards pass their penalties to each other and a lost
// round starts a new one.
class BenchGame : public FlindleBoardEvents {
 public:
  BenchGame() : host(53) {
    for (int32_t seat = 0; seat < 2; ++seat)
      boards[seat] = std::make_unique<FlindleBoardView>(seat == 0 ? 68 : 411, 27, seat, false, host,
                                                        *this, settings);
    NewRound();
  }
  void NewRound() {
    roundOver = false;
    for (auto& board : boards) board->Reset();
    boards[0]->LoadNextBoard(chain, false);
    boards[1]->CopyBoardFrom(*boards[0]);
    for (auto& board : boards) board->StartPlay();
  }
  void OnDeadZone(int32_t) override { roundOver = true; }
  void OnDraw() override { roundOver = true; }
  void PassPenalty(int32_t seat, int32_t count) override {
    boards[seat == 0 ? 1 : 0]->Board().AddPieces(count);
  }
  void OnBoardCleared(int32_t) override { roundOver = true; }
  void PlaySound(int32_t) override {}
  FlindleBoardView* OtherView(int32_t seat) override { return boards[seat == 0 ? 1 : 0].get(); }

  FlindleSeededHost host;
  FlindleSettings settings;
  FlindleLevelChain chain;
  std::unique_ptr<FlindleBoardView> boards[2];
  bool roundOver = false;
};

// One tick of both boards of a two-player game: each fires where the greedy player would as soon
// as it may, so that flights, removals, falls, explosions and penalty pieces keep running, and the
// ceilings come down every five seconds.
void BM_FlindleTwoBoardsTick(benchmark::State& bench) {
  BenchGame game;
  int32_t now = 0;
  double totalMs = 0;
  for (auto _ : bench) {
    ++now;
    // The player's choice of aim is not the game's work: it stays out of the time.
    for (auto& board : game.boards) {
      if (!board->IsQuiet() || board->Board().Slots().current == FLINDLE_EMPTY) continue;
      const FlindleAimTable aims = BuildFlindleAimTable(board->Board().PlayRect());
      const int32_t aim = ChooseFlindleAim(board->Board(), aims, board->Shooter().Aim());
      while (board->Shooter().Aim() < aim) board->Shooter().TurnRight(now);
      while (board->Shooter().Aim() > aim) board->Shooter().TurnLeft(now);
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto& board : game.boards) {
      if (board->IsQuiet()) board->Fire(now);
      if (now % 300 == 0) board->SetPushPending();
      board->Tick(now);
    }
    if (game.roundOver) game.NewRound();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    bench.SetIterationTime(spent.count() / 1e3);
    totalMs += spent.count();
  }
  const double meanMs = totalMs / double(bench.iterations());
  if (bench.iterations() > kJudgedIterations && meanMs > kTwoBoardsTickBudgetMs)
    bench.SkipWithError(("a tick of two boards takes " + std::to_string(meanMs) + " ms").c_str());
}
BENCHMARK(BM_FlindleTwoBoardsTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
