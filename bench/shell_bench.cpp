/*
 * Times ExpandString on a 200-character text beside a bare strlen and memcpy of the same text,
 * which gives the floor for a pass over it. BenchText feeds both loops, so their times can be
 * compared directly.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "shell/shell.h"

namespace {

// 200 characters with four placeholders: the product's two names, a blank and a line break.
std::string BenchText() {
  std::string text =
      "Welcome to %P! Every game of the collection keeps its own statistics^and "
      "high scores for each player.|Sign in to let %p remember your faces, your ";
  while (text.size() < 200) text.push_back('x');
  // The literals hold 146 characters, so 54 x's are added.
  return text;
}

class BenchShell : public Shell {
 public:
  BenchShell() : Shell(800, 600) {
    std::strcpy(gProductTexts.applicationName, "Vararu");
    std::strcpy(gProductTexts.shortAppName, "Vararu");
  }
};

void BM_ExpandString(benchmark::State& state) {
  BenchShell bench;
  std::string text = BenchText();
  for (auto _ : state) {
    ShellText expanded = bench.ExpandString(text.c_str());
    benchmark::DoNotOptimize(expanded.c_str());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ExpandString);

void BM_CopyString(benchmark::State& state) {
  std::string text = BenchText();
  char buffer[2048];
  for (auto _ : state) {
    const char* source = text.c_str();
    // Hides the pointer from the optimiser, so strlen runs on each pass instead of being moved out
    // of the loop.
    benchmark::DoNotOptimize(source);
    std::size_t length = std::strlen(source);
    std::memcpy(buffer, source, length + 1);
    benchmark::DoNotOptimize(buffer);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyString);

}  // namespace
