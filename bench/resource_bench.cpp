/*
 * Times archive lookups, cached resource acquisition, string table loading and string lookup. The
 * inputs are generated in code: an archive written to a temporary file, resources added by hand,
 * and a text of key and value lines. They are built before the timed loops, so only the named
 * operation is measured.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/prf.h"
#include "gexlib/platform/resman.h"

namespace {

// Appends the value lowest byte first, whatever the byte order of the machine: 24 becomes 18 00 00
// 00 in hex.
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A ".prf" archive of `count` one-byte 'TEX ' entries numbered 1000000 upward, in a temporary file.
std::string WriteLargeArchive(int count) {
  std::string body(static_cast<std::size_t>(count), 'x');
  std::string index;
  Put32(index, static_cast<uint32_t>(count));
  Put32(index, 0);
  for (int i = 0; i < count; ++i) {
    index += "TEX ";
    Put32(index, 1000000 + static_cast<uint32_t>(i));
    // The bodies start right after the 24-byte header and are one byte long, so entry i lies at 24
    // + i.
    Put32(index, 24 + static_cast<uint32_t>(i));
    Put32(index, 1);
  }
  std::string out;
  Put32(out, 1);
  // The explicit length keeps the zero byte, which a plain string append would leave out.
  out.append("PRF\0", 4);
  Put32(out, 2);
  Put32(out, 64);
  Put32(out, static_cast<uint32_t>(index.size()));
  // The index follows the bodies; with 20000 entries it starts at 20024 and takes 8 + 16 * 20000 =
  // 320008 bytes.
  Put32(out, 24 + static_cast<uint32_t>(body.size()));
  out += body + index;
  std::string path = "/tmp/vararu-bench-" + std::to_string(getpid()) + ".prf";
  FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(out.data(), 1, out.size(), file);
  std::fclose(file);
  return path;
}

std::string MakeTable(int pairs) {
  std::string text;
  for (int i = 0; i < pairs; ++i)
    text += "SID_BENCH_KEY_" + std::to_string((i * 7919) % pairs) + " The text of string number " +
            std::to_string(i) + ".\r\n";
  return text;
}

void BM_PrfFindEntry20k(benchmark::State& state) {
  std::string path = WriteLargeArchive(20000);
  PRF archive;
  archive.Open(path.c_str());
  std::remove(path.c_str());
  int32_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(archive.FindEntry(RESOURCE_TYPE_TEX, 1000000 + (i * 7919) % 20000));
    ++i;
  }
}
BENCHMARK(BM_PrfFindEntry20k);

void BM_AcquireCached1k(benchmark::State& state) {
  ResourceManager manager("no-such-archive.prf");
  for (int32_t n = 1; n <= 1000; ++n) {
    Resource* resource = new Resource(RESOURCE_TYPE_TEX, n, "x", 1, &manager);
    manager.AddResource(resource);
    manager.Release(resource);
  }
  int32_t i = 0;
  for (auto _ : state) {
    Resource* resource = manager.Acquire(RESOURCE_TYPE_TEX, 1 + (i * 7919) % 1000);
    manager.Release(resource);
    ++i;
  }
}
BENCHMARK(BM_AcquireCached1k);

void BM_StringTableLoad10k(benchmark::State& state) {
  std::string text = MakeTable(10000);
  for (auto _ : state) {
    // The manager and the resource are made anew in each pass, so their construction and
    // destruction count in the time.
    StringManager strings;
    Resource table(RESOURCE_TYPE_TXT, 1, text.data(), static_cast<int32_t>(text.size()), nullptr);
    strings.LoadStringsFromResource(&table);
    benchmark::DoNotOptimize(strings.GetNumPairs());
  }
}
BENCHMARK(BM_StringTableLoad10k)->Unit(benchmark::kMillisecond);

void BM_GetString(benchmark::State& state) {
  std::string text = MakeTable(10000);
  StringManager strings;
  Resource table(RESOURCE_TYPE_TXT, 1, text.data(), static_cast<int32_t>(text.size()), nullptr);
  strings.LoadStringsFromResource(&table);
  std::vector<std::string> keys;
  // Every tenth key from 0 to 9990, all present in the table, spelled out ahead so that building
  // strings is not timed.
  for (int i = 0; i < 1000; ++i) keys.push_back("SID_BENCH_KEY_" + std::to_string(i * 10));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(strings.GetString(keys[i % keys.size()].c_str()));
    ++i;
  }
}
BENCHMARK(BM_GetString);

}  // namespace
