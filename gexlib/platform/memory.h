// The allocator behind new and delete in the game build, which counts every byte in use.
#pragma once

#include <sys/single_threaded.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

// The program's small-block allocator. Requests of up to 224 bytes come from pools of 64-, 128-
// and 256-byte slots cut out of 64 KB blocks; larger ones from the general heap. Every allocation
// carries a 16-byte header just before the returned address, so that the allocator can count the
// bytes in use (which drives the purging of the resource cache), keep request statistics by size
// and list the pool allocations still live at shut-down.
//
// Header (offsets from the returned address p, which is the first multiple of 16 at least 16
// bytes after the slot's or heap block's base b):
//   -16  32 bits  MEMORY_ALLOCATED_MARK
//   -12  16 bits  allocation number (a 16-bit counter that wraps)
//   -10  16 bits  p - b (16 .. 31); the base is kept as this distance so that 64-bit addresses fit
//    -8  64 bits  requested size
// The first word at b also holds MEMORY_ALLOCATED_MARK.

inline constexpr uint32_t MEMORY_ALLOCATED_MARK = 0xAAAAAAAAu;
inline constexpr uint32_t MEMORY_FREE_MARK = 0xDDDDDDDDu;
inline constexpr uint32_t MEMORY_FREE_SECOND_MARK = 0xABCDABCDu;
// A request of n bytes needs n + 32: the header, room to align the address to 16, and slack.
inline constexpr std::size_t MEMORY_REQUEST_OVERHEAD = 32;
inline constexpr std::size_t MEMORY_BLOCK_BYTES = 65536;
inline constexpr int MEMORY_POOL_COUNT = 3;
inline constexpr std::size_t MEMORY_SLOT_SIZES[MEMORY_POOL_COUNT] = {64, 128, 256};
inline constexpr int MEMORY_MAX_BLOCK_ENTRIES = 100;
// Request statistics are kept per (n + 32) / 10, the last bucket taking every larger request.
inline constexpr int MEMORY_BUCKET_COUNT = 300;

// One bucket's counts, kept together because a request touches all three.
struct MemoryBucket {
  int64_t requests = 0;  // ever made, pool and heap
  int64_t livePool = 0;
  int64_t maxLivePool = 0;
};

struct MemoryStatistics {
  int64_t bytesInUse = 0;  // below zero only for blocks made before the last reset
  int64_t peakBytesInUse = 0;
  int64_t liveAllocations = 0;
  int64_t livePoolAllocations = 0;
  int64_t maxPoolAllocations = 0;
  MemoryBucket buckets[MEMORY_BUCKET_COUNT] = {};
};

struct MemoryBlockEntry {
  std::size_t slotSize = 0;
  unsigned char* slots = nullptr;
};

// Whether the shell exists and has memory debugging on ("ShowMemoryStats"): the shell sets it
// when it has read its settings and clears it when it goes. Each allocator's two debug flags, one
// for allocations and one for releases, are set for good the first time they see it on.
extern std::atomic<bool> gShellMemoryDebugOn;

// Shows a message box whose text and caption are string ids still to be looked up; the shell
// installs one that looks them up and shows a real box. The default writes both ids with
// DebugPrint.
using MessageBoxHook = void (*)(const char* textId, const char* captionId);
extern MessageBoxHook gMessageBoxHook;

class BlockAllocator {
 public:
  using HeapAlloc = void* (*)(std::size_t);
  using HeapFree = void (*)(void*);
  using TextSink = void (*)(const char*);

  // The general heap (malloc and free) and the debug output by default; a test passes its own.
  constexpr BlockAllocator() = default;
  BlockAllocator(HeapAlloc heapAlloc, HeapFree heapFree, TextSink output);
  // Returns every block to the heap (heap allocations are their owners' to release). The
  // program's own allocator is never destroyed: its blocks stay for the whole run.
  ~BlockAllocator();
  BlockAllocator(const BlockAllocator&) = delete;
  BlockAllocator& operator=(const BlockAllocator&) = delete;

  // Null when memory is exhausted (after the purge and the message of MallocWithRetry).
  void* BlockAlloc(std::size_t n);
  // Null is ignored; an address that is not a live allocation of this kind (foreign, or released
  // already) is reported by an assertion and ignored.
  void BlockFree(void* p);
  // The heap request; on failure, when the application exists, purges every unreferenced cached
  // resource and asks again, then shows the out-of-memory message and answers null.
  void* MallocWithRetry(std::size_t n);
  void FreeHeapBlock(void* b);

  // Sets every statistic to zero and the memory-debug flags off; pools and blocks stay.
  void ResetStatistics();
  // The peak starts again from zero (each room reports its own).
  void ResetPeak();
  // The statistics and the list of pool allocations still live, through the output.
  void WriteReport();

  const MemoryStatistics& GetStatistics() const { return stats_; }
  int GetBlockEntryCount() const { return blockEntryCount_; }
  const MemoryBlockEntry& GetBlockEntry(int index) const { return blockEntries_[index]; }
  bool IsAllocationDebugOn() const { return allocDebug_; }
  bool IsReleaseDebugOn() const { return freeDebug_; }

 private:
  struct FreeSlot;

  void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // While the process has one thread no other can be inside the allocator: glibc clears its
  // single-thread flag in pthread_create, before the new thread runs, and the allocator creates
  // no thread while it holds the lock, so Lock and Unlock always agree.
  void Lock() {
    if (!__libc_single_threaded) WaitForLock();
  }
  void Unlock() {
    if (!__libc_single_threaded) lock_.clear(std::memory_order_release);
  }
  bool IsQuiet() const;
  void CountLive(std::size_t n);
  void CountLivePooled(std::size_t n, int bucket);
  void TakeSlot(FreeSlot* slot, int pool, std::size_t n, std::size_t total);
  unsigned char* WriteHeader(unsigned char* base, std::size_t n, uint16_t number);
  bool ReadLiveHeader(unsigned char* p, uint64_t& size, unsigned char*& base);
  void ReturnSlot(unsigned char* p, unsigned char* base, uint64_t size, std::size_t total);
  // The rare paths stay out of line, so that the common ones save no registers for them.
  [[gnu::noinline]] void* GeneralAlloc(std::size_t n);
  [[gnu::noinline]] void GeneralFree(void* address);
  [[gnu::noinline]] unsigned char* Finish(unsigned char* base, std::size_t n, uint16_t number);
  [[gnu::noinline]] void WaitForLock();
  [[gnu::noinline]] bool RefillPool(int pool);
  [[gnu::noinline]] void NoticeMemoryDebugging(std::atomic<bool>& flag);
  [[gnu::noinline]] void* AllocFromHeap(std::size_t n, std::size_t total);
  [[gnu::noinline]] void* AllocAfterRefill(std::size_t n, std::size_t total, int pool);
  [[gnu::noinline]] void LogBlock(const char* what, const unsigned char* p);
  [[gnu::noinline]] void RefuseRelease();
  [[gnu::noinline]] void FreeToHeap(unsigned char* p, unsigned char* base, uint64_t size);
  void WriteLeakList();

  HeapAlloc heapAlloc_ = nullptr;  // null: the general heap
  HeapFree heapFree_ = nullptr;
  TextSink output_ = nullptr;  // null: WriteDebugString
  // Sound and other library threads may allocate too; the lock is held only for the few steps
  // that touch the lists and counters, never around a call that might allocate.
  std::atomic_flag lock_;
  FreeSlot* freeLists_[MEMORY_POOL_COUNT] = {};
  // Every block obtained, newest first, linked through a word before its slots.
  unsigned char* blocks_ = nullptr;
  MemoryBlockEntry blockEntries_[MEMORY_MAX_BLOCK_ENTRIES] = {};
  int blockEntryCount_ = 0;
  uint16_t allocationNumber_ = 0;
  // Set for good the first time the shell answers that memory debugging is on.
  std::atomic<bool> allocDebug_ = false;
  std::atomic<bool> freeDebug_ = false;
  MemoryStatistics stats_;
};

// The program's allocator, which global new and delete use in the game build.
BlockAllocator& GetBlockAllocator();

void* BlockAlloc(std::size_t n);
void BlockFree(void* p);
void* MallocWithRetry(std::size_t n);
void FreeHeapBlock(void* b);
// The sum of the requested sizes of every live allocation of the program's allocator.
int64_t GetBytesInUse();
void ResetMemoryStatistics();
void ResetPeakMemory();
// The shut-down report (when memory debugging was on).
void WriteMemoryReport();
