/*
 * Runs the block allocator on a substitute heap and checks slot choice, block headers, statistics,
 * report text, heap failures and use by several threads. The substitute functions are plain
 * functions and reach the tests through the global gFixture, which SetUp resets before each
 * MemoryTest. Since gtest builds a new test object for each test, allocator_ starts with no
 * blocks, zero counts and allocation number 0, and the exact numbers below depend on that. The
 * last test uses the program's own allocator instead and can compare only differences.
 */
#include "gexlib/platform/memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/stub_application.h"

namespace {

// The heap and the debug output of the allocator under test: the heap can be told to fail its
// next requests, and the output is kept for reading.
struct Fixture {
  // Counts failed requests too, so a test can tell one attempt from a retry.
  int heapCalls = 0;
  // Number of coming requests that answer null; each failure takes one off.
  int failNext = 0;
  std::size_t lastHeapRequest = 0;
  std::string output;
  std::vector<std::string> messageBoxes;
};
Fixture gFixture;

void* TestHeapAlloc(std::size_t n) {
  ++gFixture.heapCalls;
  // Noted before the failure check, so the size of a refused request can be read as well.
  gFixture.lastHeapRequest = n;
  if (gFixture.failNext > 0) {
    --gFixture.failNext;
    return nullptr;
  }
  return std::malloc(n);
}

void TestHeapFree(void* p) {
  std::free(p);
}
// The allocator writes its lines without holding its lock, so threads may print at once.
std::mutex gOutputMutex;
void TestOutput(const char* text) {
  // Only appending takes the lock. Tests read the output directly, at points where no other thread
  // is running.
  std::lock_guard<std::mutex> hold(gOutputMutex);
  gFixture.output += text;
}
void TestMessageBox(const char* textId, const char* captionId) {
  gFixture.messageBoxes.push_back(std::string(captionId) + "|" + textId);
}

int CountOf(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

uint32_t Word(const void* at) {
  // Copying the bytes avoids a misaligned read: a block's first mark need not lie on a four-byte
  // boundary.
  uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

class MemoryTest : public testing::Test {
 protected:
  void SetUp() override {
    gFixture = Fixture{};
    // The hook and the debug flag belong to the whole process, so TearDown puts them back for the
    // tests that follow.
    previousHook_ = gMessageBoxHook;
    gMessageBoxHook = TestMessageBox;
  }
  void TearDown() override {
    gMessageBoxHook = previousHook_;
    gShellMemoryDebugOn = false;
  }
  const MemoryStatistics& Stats() const { return allocator_.GetStatistics(); }

  BlockAllocator allocator_{TestHeapAlloc, TestHeapFree, TestOutput};
  MessageBoxHook previousHook_ = nullptr;
};

TEST_F(MemoryTest, RequestsFindTheirSlotSizeAndBucket) {
  // A request needs 32 bytes more than its size, and the smallest slot of 64, 128 or 256 that
  // holds the sum is used: 32 + 32 fills a 64 slot, 33 + 32 needs 128, and 225 + 32 = 257 goes to
  // the heap. The buckets agree with (n + 32) / 10, capped at 299: 224 gives 25, and 10000 would
  // give 1003 and ends in 299.
  struct Case {
    std::size_t n;
    std::size_t slotSize;  // 0: the heap
    int bucket;
  } cases[] = {
      {0, 64, 3},    {32, 64, 6},    {33, 128, 6}, {96, 128, 12},
      {97, 256, 12}, {224, 256, 25}, {225, 0, 25}, {10000, 0, 299},
  };
  for (const Case& c : cases) {
    // A new allocator for each case makes block entry 0 and the single bucket request belong to
    // that case alone.
    BlockAllocator allocator(TestHeapAlloc, TestHeapFree, TestOutput);
    gFixture.lastHeapRequest = 0;
    void* p = allocator.BlockAlloc(c.n);
    ASSERT_NE(p, nullptr) << c.n;
    if (c.slotSize) {
      ASSERT_EQ(allocator.GetBlockEntryCount(), 1) << c.n;
      EXPECT_EQ(allocator.GetBlockEntry(0).slotSize, c.slotSize) << c.n;
      EXPECT_EQ(allocator.GetStatistics().livePoolAllocations, 1) << c.n;
    } else {
      EXPECT_EQ(allocator.GetBlockEntryCount(), 0) << c.n;
      EXPECT_EQ(gFixture.lastHeapRequest, c.n + 32) << c.n;
      EXPECT_EQ(allocator.GetStatistics().livePoolAllocations, 0) << c.n;
    }
    EXPECT_EQ(allocator.GetStatistics().buckets[c.bucket].requests, 1) << c.n;
    allocator.BlockFree(p);
  }
}

TEST_F(MemoryTest, AddressesAreAlignedAndHeadersReadBack) {
  std::vector<void*> blocks;
  for (std::size_t n : {1, 17, 32, 100, 224, 225, 5000}) {
    unsigned char* p = static_cast<unsigned char*>(allocator_.BlockAlloc(n));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << n;
    EXPECT_EQ(Word(p - 16), MEMORY_ALLOCATED_MARK) << n;
    uint16_t distance;
    std::memcpy(&distance, p - 10, sizeof distance);
    // The header field at p - 10 holds the distance back to the start of the raw block. Sixteen
    // header bytes plus at most 15 bytes of alignment give 16 to 31, which fits in the 32 extra
    // bytes of each request.
    EXPECT_GE(distance, 16) << n;
    EXPECT_LE(distance, 31) << n;
    EXPECT_EQ(Word(p - distance), MEMORY_ALLOCATED_MARK) << n;
    uint64_t size;
    std::memcpy(&size, p - 8, sizeof size);
    EXPECT_EQ(size, n);
    std::memset(p, 0x5A, n);  // the whole request is usable
    blocks.push_back(p);
  }
  for (void* p : blocks) allocator_.BlockFree(p);
}

TEST_F(MemoryTest, ReleasedSlotsAreReusedLastFirst) {
  void* a = allocator_.BlockAlloc(32);
  void* b = allocator_.BlockAlloc(20);
  void* big = allocator_.BlockAlloc(200);
  allocator_.BlockFree(a);
  allocator_.BlockFree(b);
  // Requests of 32, 20 and 10 bytes share the 64-byte slots. The slot of b was released last and
  // so is handed out first.
  EXPECT_EQ(allocator_.BlockAlloc(10), b);
  EXPECT_EQ(allocator_.BlockAlloc(32), a);
  // Another slot size does not take them.
  void* medium = allocator_.BlockAlloc(64);
  EXPECT_NE(medium, a);
  EXPECT_NE(medium, b);
  allocator_.BlockFree(big);
  // 150 + 32 = 182 needs a 256-byte slot, the same size that the 200-byte request had taken.
  EXPECT_EQ(allocator_.BlockAlloc(150), big);
  for (void* p : {a, b, big, medium}) allocator_.BlockFree(p);
}

TEST_F(MemoryTest, A1025thSmallObjectTakesASecondBlock) {
  std::vector<void*> blocks;
  for (int i = 0; i < 1024; ++i) blocks.push_back(allocator_.BlockAlloc(32));
  EXPECT_EQ(allocator_.GetBlockEntryCount(), 1);
  // The total already includes the request that caused the new block: 1 here, and 1025 when the
  // second block is made.
  EXPECT_EQ(gFixture.output,
            "Allocating new Block of 1024 Objects of size 64 (65536). Total Objects = 1\r\n");
  blocks.push_back(allocator_.BlockAlloc(32));
  EXPECT_EQ(allocator_.GetBlockEntryCount(), 2);
  EXPECT_EQ(CountOf(gFixture.output, "Total Objects = 1025\r\n"), 1);
  // A set drops duplicates, so equal sizes prove that no address was handed out twice.
  EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
  EXPECT_EQ(Stats().maxPoolAllocations, 1025);
  EXPECT_EQ(Stats().buckets[6].maxLivePool, 1025);
  for (void* p : blocks) allocator_.BlockFree(p);
  EXPECT_EQ(Stats().livePoolAllocations, 0);
  EXPECT_EQ(Stats().maxPoolAllocations, 1025);
}

TEST_F(MemoryTest, BytesInUseCountPoolAndHeapRequests) {
  void* small = allocator_.BlockAlloc(10);
  void* large = allocator_.BlockAlloc(3000);
  // Only the requested bytes count, without the 32 extra ones: 10 + 3000.
  EXPECT_EQ(Stats().bytesInUse, 3010);
  EXPECT_EQ(Stats().liveAllocations, 2);
  allocator_.BlockFree(large);
  EXPECT_EQ(Stats().bytesInUse, 10);
  EXPECT_EQ(Stats().peakBytesInUse, 3010);
  EXPECT_EQ(Stats().liveAllocations, 1);
  allocator_.BlockFree(small);
  EXPECT_EQ(Stats().bytesInUse, 0);
  EXPECT_EQ(Stats().buckets[4].requests, 1);
  EXPECT_EQ(Stats().buckets[299].requests, 1);
}

TEST_F(MemoryTest, ResetStatisticsKeepsReleasesOfEarlierBlocksWorking) {
  void* early = allocator_.BlockAlloc(50);
  allocator_.ResetStatistics();
  EXPECT_EQ(Stats().bytesInUse, 0);
  allocator_.BlockFree(early);
  // The counters restart at zero but the block keeps its size in its header, so its release takes
  // them below zero. They have to be signed.
  EXPECT_EQ(Stats().bytesInUse, -50);
  EXPECT_EQ(Stats().livePoolAllocations, -1);
  // 40 and 50 bytes both use a 128-byte slot, so getting the same address back shows that the slot
  // was returned properly after the reset.
  EXPECT_EQ(allocator_.BlockAlloc(40), early);
  allocator_.BlockFree(early);
}

TEST_F(MemoryTest, ReleasingATwiceFreedOrForeignAddressIsRefused) {
  void* p = allocator_.BlockAlloc(24);
  void* q = allocator_.BlockAlloc(24);
  allocator_.BlockFree(p);
  allocator_.BlockFree(p);
  EXPECT_EQ(Stats().bytesInUse, 24);
  EXPECT_EQ(Stats().livePoolAllocations, 1);
  // Freed once only, the slot comes back once only.
  void* again = allocator_.BlockAlloc(24);
  void* other = allocator_.BlockAlloc(24);
  EXPECT_EQ(again, p);
  EXPECT_NE(other, p);

  alignas(16) unsigned char foreign[64] = {};
  // The address lies 32 bytes into the array, so the header in front of it can be read without
  // leaving the array. All zeros means that the mark is absent.
  allocator_.BlockFree(foreign + 32);
  // Now the mark matches, but the distance field reads 0xAAAA, or 43690, far outside 16 to 31.
  std::memset(foreign, 0xAA, sizeof foreign);  // the mark, but no believable header
  allocator_.BlockFree(foreign + 32);
  EXPECT_EQ(Stats().bytesInUse, 3 * 24);
  EXPECT_EQ(Stats().liveAllocations, 3);
  allocator_.BlockFree(nullptr);
  EXPECT_EQ(Stats().liveAllocations, 3);
  // p is not in this loop because again is the same address.
  for (void* r : {q, again, other}) allocator_.BlockFree(r);
  EXPECT_EQ(Stats().liveAllocations, 0);
}

TEST_F(MemoryTest, ReportListsLivePoolAllocationsAsLeaks) {
  void* kept = allocator_.BlockAlloc(40);     // allocation 0
  void* freed = allocator_.BlockAlloc(40);    // 1
  void* large = allocator_.BlockAlloc(1000);  // 2, from the heap: never listed
  void* medium = allocator_.BlockAlloc(100);  // 3
  allocator_.BlockFree(freed);
  // Drops the lines about new blocks, so that the report starts at position 0.
  gFixture.output.clear();
  allocator_.WriteReport();
  const std::string& report = gFixture.output;
  // The two 40-byte requests and the 100-byte one; the 1000-byte request came from the heap and
  // does not count.
  EXPECT_EQ(report.find("Maximum Objects Allocated from Blocks  -- 3\r\n"), 0u);
  EXPECT_NE(report.find("\r\n  7\t--\tRequests     2\tMaxObjs     2\r\n"), std::string::npos);
  // The largest pool request falls into bucket 25, so from 26 on the lines carry no MaxObjs
  // column.
  EXPECT_NE(report.find("\r\n 26\t--\tRequests     0\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n103\t--\tRequests     1\r\n"), std::string::npos);
  EXPECT_EQ(CountOf(report, "\t--\tRequests"), 300);
  std::size_t leaks = report.find("***MEMORY LEAKS***\r\n");
  ASSERT_NE(leaks, std::string::npos);
  char line[200];
  std::string expected;
  for (auto [p, number, size] : {std::tuple{kept, 0, 40}, std::tuple{medium, 3, 100}}) {
    auto* base = static_cast<unsigned char*>(p) - 16;
    std::snprintf(line, sizeof line,
                  "Memory Leak:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n", number,
                  size, static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)),
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(base)));
    expected += line;
  }
  // The heading is 20 characters long with its line end. Comparing everything after it also proves
  // that the released block and the heap block are not listed.
  EXPECT_EQ(report.substr(leaks + 20), expected);
  for (void* p : {kept, large, medium}) allocator_.BlockFree(p);
}

TEST_F(MemoryTest, BlocksBeyondTheTableAreUsedButNotRecorded) {
  std::vector<void*> blocks;
  // A 200-byte request takes a 256-byte slot and a block holds 256 of them, so this loop fills
  // exactly 100 blocks, as many as the table can record. The next request needs block 101.
  for (int i = 0; i < 100 * 256; ++i) blocks.push_back(allocator_.BlockAlloc(200));
  EXPECT_EQ(allocator_.GetBlockEntryCount(), 100);
  EXPECT_EQ(CountOf(gFixture.output, "*****Out of Room in the Block Entries Array!!!\r\n"), 0);
  blocks.push_back(allocator_.BlockAlloc(200));
  EXPECT_EQ(CountOf(gFixture.output, "*****Out of Room in the Block Entries Array!!!\r\n"), 1);
  EXPECT_EQ(Stats().livePoolAllocations, 100 * 256 + 1);
  for (void* p : blocks) allocator_.BlockFree(p);
}

TEST_F(MemoryTest, HeapFailureWithoutApplicationAnswersNullAtOnce) {
  gFixture.failNext = 1;
  EXPECT_EQ(allocator_.BlockAlloc(1000), nullptr);
  EXPECT_EQ(gFixture.heapCalls, 1);
  EXPECT_TRUE(gFixture.messageBoxes.empty());
  EXPECT_EQ(Stats().liveAllocations, 0);
  // The request is counted in its bucket although it failed: (1000 + 32) / 10 = 103.
  EXPECT_EQ(Stats().buckets[103].requests, 1);
}

TEST_F(MemoryTest, HeapFailurePurgesRetriesAndThenTellsTheUser) {
  // With an application object alive, a failed heap request is tried a second time. One failure
  // therefore stays unnoticed by the user, and only two in a row bring up the message box.
  StubApplication app(1);
  gFixture.failNext = 1;
  void* p = allocator_.BlockAlloc(1000);
  EXPECT_NE(p, nullptr);
  EXPECT_EQ(gFixture.heapCalls, 2);
  EXPECT_TRUE(gFixture.messageBoxes.empty());
  allocator_.BlockFree(p);

  gFixture.heapCalls = 0;
  gFixture.failNext = 2;
  EXPECT_EQ(allocator_.MallocWithRetry(5000), nullptr);
  EXPECT_EQ(gFixture.heapCalls, 2);
  EXPECT_EQ(gFixture.messageBoxes,
            std::vector<std::string>{"SID_SHELL_OUTOFMEMORY_TITLE|SID_SHELL_OUTOFMEMORY"});
}

TEST_F(MemoryTest, FailedPoolRefillLeavesNothingCountedAndTriesAgainLater) {
  gFixture.failNext = 1;
  // No application exists here, so a single failure is enough to make the refill fail.
  EXPECT_EQ(allocator_.BlockAlloc(16), nullptr);
  EXPECT_EQ(allocator_.GetBlockEntryCount(), 0);
  EXPECT_EQ(Stats().livePoolAllocations, 0);
  EXPECT_EQ(Stats().liveAllocations, 0);
  EXPECT_EQ(Stats().bytesInUse, 0);
  void* p = allocator_.BlockAlloc(16);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(allocator_.GetBlockEntryCount(), 1);
  EXPECT_EQ(Stats().livePoolAllocations, 1);
  allocator_.BlockFree(p);
}

TEST_F(MemoryTest, AbsurdSizesGoToTheHeapInsteadOfWrappingIntoASlot) {
  // Adding 32 to these sizes wraps around to 31 and 11, which would look like requests for the
  // smallest slot. The heap is asked for SIZE_MAX instead.
  for (std::size_t n : {SIZE_MAX, SIZE_MAX - 20}) {
    gFixture.failNext = 1;  // the heap has no such block
    EXPECT_EQ(allocator_.BlockAlloc(n), nullptr);
    EXPECT_EQ(gFixture.lastHeapRequest, SIZE_MAX);
  }
  EXPECT_EQ(allocator_.GetBlockEntryCount(), 0);
  EXPECT_EQ(Stats().buckets[299].requests, 2);
}

TEST_F(MemoryTest, MemoryDebuggingLogsEachBlockWithOneNumber) {
  void* quiet = allocator_.BlockAlloc(40);
  allocator_.BlockFree(quiet);
  // The first request has already made the block of 128-byte slots, so no line about a new block
  // mixes with the lines compared below.
  gFixture.output.clear();
  EXPECT_FALSE(allocator_.IsAllocationDebugOn());

  gShellMemoryDebugOn = true;
  void* p = allocator_.BlockAlloc(48);  // allocation 1
  allocator_.BlockFree(p);
  gShellMemoryDebugOn = false;  // once on, it stays on
  void* q = allocator_.BlockAlloc(48);
  allocator_.BlockFree(q);
  EXPECT_TRUE(allocator_.IsAllocationDebugOn());
  EXPECT_TRUE(allocator_.IsReleaseDebugOn());
  char expected[600];
  auto ptr = static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p));
  // 40 and 48 bytes share a slot size, so p and q are the same address and all four lines show it.
  // Only the allocation number moves on, from 1 to 2.
  std::snprintf(expected, sizeof expected,
                "Block   Allocated:\tAllocNumber     1\tSize    48\tPtr 0x%lx\tBase 0x%lx\r\n"
                "Block DeAllocated:\tAllocNumber     1\tSize    48\tPtr 0x%lx\tBase 0x%lx\r\n"
                "Block   Allocated:\tAllocNumber     2\tSize    48\tPtr 0x%lx\tBase 0x%lx\r\n"
                "Block DeAllocated:\tAllocNumber     2\tSize    48\tPtr 0x%lx\tBase 0x%lx\r\n",
                ptr, ptr - 16, ptr, ptr - 16, ptr, ptr - 16, ptr, ptr - 16);
  EXPECT_EQ(gFixture.output, expected);
}

TEST_F(MemoryTest, ThreadsShareOneAllocatorWithoutLosingCounts) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([this, t] {
      std::vector<void*> held;
      for (int i = 0; i < 20000; ++i) {
        // Sizes run from 0 to 299, so the threads use both the pool slots, up to 224 bytes, and
        // the heap.
        held.push_back(allocator_.BlockAlloc((i * 7 + t) % 300));
        if (held.size() > 50) {
          for (void* p : held) allocator_.BlockFree(p);
          held.clear();
        }
      }
      for (void* p : held) allocator_.BlockFree(p);
    });
  // Stats() is a reference to live counters, so they are read only after all threads have
  // finished.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(Stats().bytesInUse, 0);
  EXPECT_EQ(Stats().liveAllocations, 0);
  EXPECT_EQ(Stats().livePoolAllocations, 0);
  int64_t requests = 0;
  for (const MemoryBucket& bucket : Stats().buckets) requests += bucket.requests;
  EXPECT_EQ(requests, 4 * 20000);
}

TEST(ProgramAllocatorTest, BytesInUseFollowTheProgramsAllocator) {
  // Other code in the process may hold memory already, so the test compares with this starting
  // value. 77 bytes come from the pool and 700 from the heap, and both count.
  int64_t before = GetBytesInUse();
  void* p = BlockAlloc(77);
  void* q = BlockAlloc(700);
  EXPECT_EQ(GetBytesInUse(), before + 777);
  BlockFree(q);
  BlockFree(p);
  EXPECT_EQ(GetBytesInUse(), before);
}

}  // namespace
