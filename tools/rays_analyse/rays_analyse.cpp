// How much a Rays board gives away: every board of four nodes and a sample of boards of five,
// each with what a player sees of the ray from each of the 40 spots. Prints the share of boards
// that no set of rays tells apart from another, how often a shooter that always takes the most
// informative ray pins the board down within the game's ray limit, and the information bound on
// the rays a board needs. Built from the game's own rule sources only.
//
//   rays_analyse [--sample N] [--seed S] [--twin-sample N]

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "games/rays/model/raysstate.h"
#include "games/rays/model/raystrace.h"

namespace {

constexpr int kOutcomes = RAYS_NUM_OUTCOMES;
using Signature = RaysSignature;

Signature SignatureOf(const RaysBoard& board, int32_t* longestPath = nullptr) {
  return ComputeRaysSignature(board, longestPath);
}

int ExitOf(uint8_t outcome) {
  return GetRaysOutcomeExit(outcome);
}

RaysBoard BoardOf(const int* squares, int count) {
  RaysBoard board;
  for (int i = 0; i < count; ++i) board.squares[squares[i]] = RAYS_SQ_NODE;
  return board;
}

bool IsEasy(const int* squares, int count) {
  int border = 0;
  for (int i = 0; i < count; ++i) {
    const int x = squares[i] % 10, y = squares[i] / 10;
    if (x == 0 || y == 0 || x == 9 || y == 9) ++border;
    for (int j = 0; j < i; ++j) {
      const int dx = std::abs(x - squares[j] % 10), dy = std::abs(y - squares[j] / 10);
      if (dx <= 1 && dy <= 1) return false;
    }
  }
  return border <= 1;
}

// The place of a board of four nodes (squares in increasing order) in the enumeration below.
uint64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  uint64_t c = 1;
  for (int i = 1; i <= k; ++i) c = c * uint64_t(n - k + i) / uint64_t(i);
  return c;
}

size_t RankOfFour(const int* squares) {
  uint64_t rank = 0;
  int previous = -1;
  for (int i = 0; i < 4; ++i) {
    for (int v = previous + 1; v < squares[i]; ++v) rank += Choose(RAYS_GRIDSIZE - 1 - v, 3 - i);
    previous = squares[i];
  }
  return size_t(rank);
}

double Percent(uint64_t part, uint64_t whole) {
  return whole ? 100.0 * double(part) / double(whole) : 0.0;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The greedy shooter over a set of boards it cannot tell apart yet: it takes the spot whose
// outcomes split the set most evenly (the highest entropy), sees the board's outcome, and goes on
// with the boards that agree. Every board is followed at once, level by level, as one tree.
struct GreedyResult {
  std::vector<uint8_t> raysToPin;  // per board; 0xFF when the limit did not pin it down
};

GreedyResult RunGreedy(const std::vector<Signature>& signatures, int limit) {
  const size_t n = signatures.size();
  GreedyResult result;
  result.raysToPin.assign(n, 0xFF);
  std::vector<uint32_t> order(n), scratch(n);
  for (size_t i = 0; i < n; ++i) order[i] = uint32_t(i);
  struct Segment {
    size_t begin, end;
    uint64_t used;  // spots fired or left by
  };
  std::vector<Segment> segments = {{0, n, 0}}, next;
  for (int ray = 1; ray <= limit && !segments.empty(); ++ray) {
    next.clear();
    for (const Segment& segment : segments) {
      const size_t size = segment.end - segment.begin;
      int best = -1;
      double bestScore = 0;
      uint32_t bestCounts[kOutcomes] = {};
      for (int s = 0; s < RAYS_NUMSPOTS; ++s) {
        if (segment.used & (uint64_t(1) << s)) continue;
        uint32_t counts[kOutcomes] = {};
        for (size_t i = segment.begin; i < segment.end; ++i) ++counts[signatures[order[i]][s]];
        // The smaller the sum of c log c, the more evenly the outcomes split the set.
        double score = 0;
        for (uint32_t c : counts)
          if (c > 1) score += double(c) * std::log(double(c));
        if (best < 0 || score < bestScore) {
          best = s;
          bestScore = score;
          std::memcpy(bestCounts, counts, sizeof counts);
        }
      }
      if (best < 0) continue;
      size_t starts[kOutcomes + 1] = {};
      for (int o = 0; o < kOutcomes; ++o) starts[o + 1] = starts[o] + bestCounts[o];
      size_t fill[kOutcomes];
      std::copy(starts, starts + kOutcomes, fill);
      for (size_t i = segment.begin; i < segment.end; ++i) {
        const uint32_t board = order[i];
        scratch[segment.begin + fill[signatures[board][best]]++] = board;
      }
      std::copy(scratch.begin() + long(segment.begin), scratch.begin() + long(segment.end),
                order.begin() + long(segment.begin));
      for (int o = 0; o < kOutcomes; ++o) {
        if (bestCounts[o] == 0) continue;
        const size_t begin = segment.begin + starts[o];
        if (bestCounts[o] == 1) {
          result.raysToPin[order[begin]] = uint8_t(ray);
          continue;
        }
        uint64_t used = segment.used | (uint64_t(1) << best);
        if (ExitOf(uint8_t(o)) >= 0) used |= uint64_t(1) << ExitOf(uint8_t(o));
        next.push_back({begin, begin + bestCounts[o], used});
      }
      (void)size;
    }
    segments.swap(next);
  }
  return result;
}

// The boards whose every outcome another board shares: no set of rays tells them apart.
std::vector<bool> FindTwins(const std::vector<Signature>& signatures) {
  std::vector<uint32_t> order(signatures.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = uint32_t(i);
  std::sort(order.begin(), order.end(),
            [&](uint32_t a, uint32_t b) { return signatures[a] < signatures[b]; });
  std::vector<bool> twin(signatures.size(), false);
  for (size_t i = 1; i < order.size(); ++i)
    if (signatures[order[i]] == signatures[order[i - 1]])
      twin[order[i]] = twin[order[i - 1]] = true;
  return twin;
}

bool HasNearTwin(const int* squares, int count) {
  return HasRaysLookAlike(BoardOf(squares, count));
}

void PrintPinning(const char* label, const std::vector<uint8_t>& raysToPin,
                  const std::vector<bool>& include, int limit) {
  std::vector<uint64_t> byRays(size_t(limit) + 1, 0);
  uint64_t total = 0, pinned = 0, raySum = 0;
  for (size_t i = 0; i < raysToPin.size(); ++i) {
    if (!include.empty() && !include[i]) continue;
    ++total;
    if (raysToPin[i] == 0xFF) continue;
    ++pinned;
    ++byRays[raysToPin[i]];
    raySum += raysToPin[i];
  }
  std::printf("  %s: pinned down within %d rays: %.2f%% of %llu boards", label, limit,
              Percent(pinned, total), (unsigned long long)total);
  if (pinned) std::printf(" (on average after %.2f rays)", double(raySum) / double(pinned));
  std::printf("\n    by rays:");
  uint64_t cumulative = 0;
  for (int r = 1; r <= limit; ++r) {
    cumulative += byRays[size_t(r)];
    if (cumulative) std::printf(" %d: %.2f%%", r, Percent(cumulative, total));
  }
  std::printf("\n");
}

// The rules' host for the generator: a fixed seed, one player, the options under study.
class ToolHost : public RaysHost {
 public:
  explicit ToolHost(uint32_t seed) : random_(seed) {}
  int32_t RandomInt(int32_t n) override {
    return n <= 0 ? 0 : int32_t(std::uniform_int_distribution<int32_t>(0, n - 1)(random_));
  }
  int32_t NumPlayersInGame() override { return 1; }
  RaysOptions GetOptions() override { return options; }
  void ReportAssertion(const char* expression, const char* file, int line) override {
    std::fprintf(stderr, "Assert: %s\t%s\t%i\n", expression, file, line);
  }
  void Trace(const char*) override {}
  RaysOptions options;

 private:
  std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
  long sample = 200000;
  long twinSample = 4000;
  uint32_t seed = 3607000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--sample") sample = std::atol(argv[i + 1]);
    if (flag == "--seed") seed = uint32_t(std::strtoul(argv[i + 1], nullptr, 10));
    if (flag == "--twin-sample") twinSample = std::atol(argv[i + 1]);
  }
  const auto start = std::chrono::steady_clock::now();

  // Every board of four nodes.
  std::vector<Signature> signatures;
  std::vector<std::array<uint8_t, 4>> boards;
  std::vector<bool> easy;
  signatures.reserve(3921225);
  boards.reserve(3921225);
  int32_t longest = 0;
  for (int a = 0; a < RAYS_GRIDSIZE; ++a)
    for (int b = a + 1; b < RAYS_GRIDSIZE; ++b)
      for (int c = b + 1; c < RAYS_GRIDSIZE; ++c)
        for (int d = c + 1; d < RAYS_GRIDSIZE; ++d) {
          const int squares[4] = {a, b, c, d};
          signatures.push_back(SignatureOf(BoardOf(squares, 4), &longest));
          boards.push_back({uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(d)});
          easy.push_back(IsEasy(squares, 4));
        }
  const double signatureSeconds = Seconds(start);
  const std::vector<bool> twins = FindTwins(signatures);
  uint64_t twinCount = 0, easyCount = 0, easyTwins = 0;
  for (size_t i = 0; i < twins.size(); ++i) {
    twinCount += twins[i] ? 1 : 0;
    easyCount += easy[i] ? 1 : 0;
    easyTwins += easy[i] && twins[i] ? 1 : 0;
  }
  const GreedyResult greedy = RunGreedy(signatures, 2 * RAYS_MINNODES);
  const double fourSeconds = Seconds(start);

  const double bits4 = std::log2(double(signatures.size()));
  const double bitsPerRay = std::log2(double(kOutcomes - 2));
  std::printf("Rays deduction analysis\n\n");
  std::printf(
      "A ray shows at most %d outcomes: it leaves by one of the other 39 spots, straight\n"
      "or after more than one node, or it is stopped, at once or after turning.\n\n",
      kOutcomes - 2);
  std::printf("Four nodes: %zu boards (signatures in %.1f s, all figures in %.1f s)\n",
              signatures.size(), signatureSeconds, fourSeconds);
  std::printf("  information bound: log %zu / log %d = %.2f, so at least %d rays\n",
              signatures.size(), kOutcomes - 2, bits4 / bitsPerRay,
              int(std::ceil(bits4 / bitsPerRay)));
  std::printf("  boards no set of rays tells apart from another: %.3f%% (%llu)\n",
              Percent(twinCount, signatures.size()), (unsigned long long)twinCount);
  std::printf(
      "  easy boards (no two nodes touching, at most one on the ring): %.2f%% of all,\n"
      "    of which %.3f%% cannot be told apart\n",
      Percent(easyCount, signatures.size()), Percent(easyTwins, easyCount));
  std::printf("  longest ray path: %d squares\n", longest);
  PrintPinning("all boards, greedy shooter", greedy.raysToPin, {}, 2 * RAYS_MINNODES);
  PrintPinning("easy boards, greedy shooter", greedy.raysToPin, easy, 2 * RAYS_MINNODES);
  // A player who knows the easy rule weighs only the easy boards.
  std::vector<Signature> easySignatures;
  for (size_t i = 0; i < signatures.size(); ++i)
    if (easy[i]) easySignatures.push_back(signatures[i]);
  PrintPinning("easy boards, greedy shooter who knows the easy rule",
               RunGreedy(easySignatures, 2 * RAYS_MINNODES).raysToPin, {}, 2 * RAYS_MINNODES);

  // How many of the boards with a twin have one a single node's move away.
  uint64_t nearChecked = 0, nearFound = 0;
  for (size_t i = 0; i < twins.size() && nearChecked < uint64_t(twinSample); i += 97) {
    if (!twins[i]) continue;
    const int squares[4] = {boards[i][0], boards[i][1], boards[i][2], boards[i][3]};
    ++nearChecked;
    nearFound += HasNearTwin(squares, 4) ? 1 : 0;
  }
  std::printf("  of %llu such boards looked at, %.1f%% have a twin one node's move away\n\n",
              (unsigned long long)nearChecked, Percent(nearFound, nearChecked));

  // A sample of boards of five nodes.
  std::mt19937 random(seed);
  uint64_t fiveNear = 0, fiveChecked = 0, fiveEasyNear = 0, fiveEasyChecked = 0;
  int32_t longestFive = 0;
  for (long k = 0; k < sample; ++k) {
    int squares[5];
    int placed = 0;
    while (placed < 5) {
      const int sq = int(random() % RAYS_GRIDSIZE);
      if (std::find(squares, squares + placed, sq) == squares + placed) squares[placed++] = sq;
    }
    SignatureOf(BoardOf(squares, 5), &longestFive);
    if (k >= twinSample) continue;
    ++fiveChecked;
    const bool near = HasNearTwin(squares, 5);
    fiveNear += near ? 1 : 0;
    if (IsEasy(squares, 5)) {
      ++fiveEasyChecked;
      fiveEasyNear += near ? 1 : 0;
    }
  }
  const double bits5 = std::log2(75287520.0);
  std::printf("Five nodes: 75287520 boards, a sample of %ld (seed %u)\n", sample, seed);
  std::printf("  information bound: %.2f, so at least %d rays\n", bits5 / bitsPerRay,
              int(std::ceil(bits5 / bitsPerRay)));
  std::printf(
      "  boards with a twin one node's move away (at least that many cannot be told\n"
      "    apart): %.2f%% of %llu sampled; easy ones %.2f%% of %llu\n",
      Percent(fiveNear, fiveChecked), (unsigned long long)fiveChecked,
      Percent(fiveEasyNear, fiveEasyChecked), (unsigned long long)fiveEasyChecked);
  std::printf("  longest ray path in the sample: %d squares\n\n", longestFive);

  // The game's own easy generator: its boards of four nodes are looked up among all boards.
  ToolHost host(seed);
  RaysState state(host);
  for (int nodes = RAYS_MINNODES; nodes <= RAYS_MAXNODES; ++nodes) {
    host.options.numNodes = nodes;
    host.options.difficulty = RAYS_PD_EASY;
    constexpr int kBoards = 2000;
    int near = 0, twin = 0, pinned = 0;
    for (int k = 0; k < kBoards; ++k) {
      state.InitState();
      state.NewBoard();
      int squares[RAYS_MAXNODES];
      int count = 0;
      for (int sq = 0; sq < RAYS_GRIDSIZE; ++sq)
        if (state.IsNodeAt(0, sq)) squares[count++] = sq;
      near += HasNearTwin(squares, count) ? 1 : 0;
      if (count == 4) {
        const size_t rank = RankOfFour(squares);
        twin += twins[rank] ? 1 : 0;
        pinned += greedy.raysToPin[rank] != 0xFF ? 1 : 0;
      }
    }
    std::printf("Easy generator, %d nodes, %d boards: %.2f%% with a look-alike one move away",
                nodes, kBoards, Percent(uint64_t(near), kBoards));
    if (nodes == 4)
      std::printf(",\n  %.2f%% that no set of rays tells apart, %.2f%% pinned down within 8 rays",
                  Percent(uint64_t(twin), kBoards), Percent(uint64_t(pinned), kBoards));
    std::printf("\n");
  }
  std::printf("\nTotal time %.1f s\n", Seconds(start));
  return 0;
}
