#include "gexlib/platform/memory.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kAlignment = 16;
constexpr std::size_t kLargestPoolTotal = 256;
// A block starts with the link to the block obtained before it; its slots follow, aligned.
constexpr std::size_t kBlockLinkBytes = 16;

void* SystemHeapAlloc(std::size_t n) {
  return std::malloc(n);
}

void DefaultMessageBox(const char* textId, const char* captionId) {
  DebugPrint("%s: %s\n", captionId, textId);
}

uint32_t Load32(const unsigned char* at) {
  uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

void Store32(unsigned char* at, uint32_t value) {
  std::memcpy(at, &value, sizeof value);
}

std::size_t TotalFor(std::size_t n) {
  // Saturates, so that an absurd request goes to the heap and fails there.
  return n > SIZE_MAX - MEMORY_REQUEST_OVERHEAD ? SIZE_MAX : n + MEMORY_REQUEST_OVERHEAD;
}

int BucketFor(std::size_t total) {
  return static_cast<int>(std::min<std::size_t>(total / 10, MEMORY_BUCKET_COUNT - 1));
}

int PoolFor(std::size_t total) {
  if (total <= MEMORY_SLOT_SIZES[0]) return 0;
  return total <= MEMORY_SLOT_SIZES[1] ? 1 : 2;
}

unsigned char* AddressFor(unsigned char* base) {
  uintptr_t address = reinterpret_cast<uintptr_t>(base) + kHeaderBytes;
  address = (address + kAlignment - 1) & ~uintptr_t{kAlignment - 1};
  return reinterpret_cast<unsigned char*>(address);
}

// Nested allocations made while a debug line is written (the debug output may allocate) are not
// themselves logged, or logging would never end.
thread_local bool tWritingDebugLine = false;

struct Header {
  uint32_t mark;
  uint16_t allocationNumber;
  uint16_t baseDistance;  // p - b
  uint64_t size;
};
static_assert(sizeof(Header) == kHeaderBytes);

}  // namespace

MemoryDebugQuery gMemoryDebugQuery = nullptr;
MessageBoxHook gMessageBoxHook = DefaultMessageBox;

struct BlockAllocator::FreeSlot {
  uint32_t freeMark;
  uint32_t secondMark;
  FreeSlot* next;
};
static_assert(sizeof(void*) + 8 <= 16, "a free slot's marks and link fit before the header ends");

BlockAllocator::BlockAllocator(HeapAlloc heapAlloc, HeapFree heapFree, TextSink output)
    : heapAlloc_(heapAlloc), heapFree_(heapFree), output_(output) {}

BlockAllocator::~BlockAllocator() {
  while (blocks_) {
    unsigned char* block = blocks_;
    std::memcpy(&blocks_, block, sizeof blocks_);
    FreeHeapBlock(block);
  }
}

void BlockAllocator::Lock() {
  while (lock_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}

void BlockAllocator::Print(const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  bool nested = tWritingDebugLine;
  tWritingDebugLine = true;
  if (output_)
    output_(line);
  else
    WriteDebugString(line);
  tWritingDebugLine = nested;
}

void* BlockAllocator::MallocWithRetry(std::size_t n) {
  HeapAlloc heapAlloc = heapAlloc_ ? heapAlloc_ : SystemHeapAlloc;
  if (void* block = heapAlloc(n)) return block;
  if (!pApp) return nullptr;
  pApp->PurgeResources(0);
  if (void* block = heapAlloc(n)) return block;
  if (gMessageBoxHook) gMessageBoxHook("SID_SHELL_OUTOFMEMORY", "SID_SHELL_OUTOFMEMORY_TITLE");
  return nullptr;
}

void BlockAllocator::FreeHeapBlock(void* b) {
  if (!b) return;
  if (heapFree_)
    heapFree_(b);
  else
    std::free(b);
}

void BlockAllocator::CountRequest(std::size_t total) {
  ++stats_.requests[BucketFor(total)];
}

void BlockAllocator::CountLive(std::size_t n, int bucket, bool pooled) {
  stats_.bytesInUse += static_cast<int64_t>(n);
  stats_.peakBytesInUse = std::max(stats_.peakBytesInUse, stats_.bytesInUse);
  ++stats_.liveAllocations;
  if (!pooled) return;
  stats_.maxPoolAllocations = std::max(stats_.maxPoolAllocations, ++stats_.livePoolAllocations);
  stats_.maxPoolInBucket[bucket] =
      std::max(stats_.maxPoolInBucket[bucket], ++stats_.livePoolInBucket[bucket]);
}

bool BlockAllocator::RefillPool(int pool) {
  const std::size_t slotSize = MEMORY_SLOT_SIZES[pool];
  const int slotCount = static_cast<int>(MEMORY_BLOCK_BYTES / slotSize);
  Print("Allocating new Block of %i Objects of size %i (%i). Total Objects = %lli\r\n", slotCount,
        static_cast<int>(slotSize), static_cast<int>(MEMORY_BLOCK_BYTES),
        static_cast<long long>(stats_.livePoolAllocations + 1));
  unsigned char* block =
      static_cast<unsigned char*>(MallocWithRetry(kBlockLinkBytes + MEMORY_BLOCK_BYTES));
  if (!block) return false;
  unsigned char* slots = block + kBlockLinkBytes;
  // Chained in address order, the last slot pointing at what the list held before.
  for (int i = 0; i < slotCount; ++i) {
    FreeSlot* slot = reinterpret_cast<FreeSlot*>(slots + i * slotSize);
    slot->freeMark = MEMORY_FREE_MARK;
    slot->secondMark = MEMORY_FREE_SECOND_MARK;
    slot->next = reinterpret_cast<FreeSlot*>(slots + (i + 1) * slotSize);
  }
  Lock();
  std::memcpy(block, &blocks_, sizeof blocks_);
  blocks_ = block;
  bool recorded = blockEntryCount_ < MEMORY_MAX_BLOCK_ENTRIES;
  if (recorded) blockEntries_[blockEntryCount_++] = {slotSize, slots};
  reinterpret_cast<FreeSlot*>(slots + (slotCount - 1) * slotSize)->next = freeLists_[pool];
  freeLists_[pool] = reinterpret_cast<FreeSlot*>(slots);
  Unlock();
  if (!recorded) Print("*****Out of Room in the Block Entries Array!!!\r\n");
  return true;
}

void* BlockAllocator::BlockAlloc(std::size_t n) {
  if (!allocDebug_.load(std::memory_order_relaxed) && gMemoryDebugQuery && gMemoryDebugQuery())
    allocDebug_ = true;
  const std::size_t total = TotalFor(n);
  const int bucket = BucketFor(total);
  const bool pooled = total <= kLargestPoolTotal;
  unsigned char* base;
  Lock();
  CountRequest(total);
  if (pooled) {
    const int pool = PoolFor(total);
    while (!freeLists_[pool]) {
      Unlock();
      if (!RefillPool(pool)) return nullptr;
      Lock();
    }
    FreeSlot* slot = freeLists_[pool];
    freeLists_[pool] = slot->next;
    base = reinterpret_cast<unsigned char*>(slot);
  } else {
    Unlock();
    base = static_cast<unsigned char*>(MallocWithRetry(total));
    if (!base) return nullptr;
    Lock();
  }
  CountLive(n, bucket, pooled);
  const uint16_t number = allocationNumber_++;
  Unlock();

  unsigned char* p = AddressFor(base);
  Store32(base, MEMORY_ALLOCATED_MARK);
  Header header{MEMORY_ALLOCATED_MARK, number, static_cast<uint16_t>(p - base), n};
  std::memcpy(p - kHeaderBytes, &header, sizeof header);
  if (allocDebug_ && !tWritingDebugLine)
    Print("Block   Allocated:\tAllocNumber %5i\tSize %5lli\tPtr 0x%lx\tBase 0x%lx\r\n", number,
          static_cast<long long>(n), static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)),
          static_cast<unsigned long>(reinterpret_cast<uintptr_t>(base)));
  return p;
}

void BlockAllocator::BlockFree(void* address) {
  if (!freeDebug_.load(std::memory_order_relaxed) && gMemoryDebugQuery && gMemoryDebugQuery())
    freeDebug_ = true;
  if (!address) return;
  unsigned char* p = static_cast<unsigned char*>(address);
  Header header;
  std::memcpy(&header, p - kHeaderBytes, sizeof header);
  const bool distanceFits =
      header.baseDistance >= kHeaderBytes && header.baseDistance < kHeaderBytes + kAlignment;
  unsigned char* base = p - header.baseDistance;
  if (!VASSERT(header.mark == MEMORY_ALLOCATED_MARK && distanceFits &&
               Load32(base) == MEMORY_ALLOCATED_MARK))
    return;
  if (freeDebug_ && !tWritingDebugLine)
    Print("Block DeAllocated:\tAllocNumber %5i\tSize %5lli\tPtr 0x%lx\tBase 0x%lx\r\n",
          header.allocationNumber, static_cast<long long>(header.size),
          static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)),
          static_cast<unsigned long>(reinterpret_cast<uintptr_t>(base)));

  // The marks go first, so that a second release of the same address is refused.
  Store32(p - kHeaderBytes, MEMORY_FREE_MARK);
  Store32(base, MEMORY_FREE_MARK);
  const std::size_t total = TotalFor(header.size);
  Lock();
  stats_.bytesInUse -= static_cast<int64_t>(header.size);
  --stats_.liveAllocations;
  if (total > kLargestPoolTotal) {
    Unlock();
    FreeHeapBlock(base);
    return;
  }
  --stats_.livePoolAllocations;
  --stats_.livePoolInBucket[BucketFor(total)];
  const int pool = PoolFor(total);
  FreeSlot* slot = reinterpret_cast<FreeSlot*>(base);
  slot->freeMark = MEMORY_FREE_MARK;
  slot->secondMark = MEMORY_FREE_SECOND_MARK;
  slot->next = freeLists_[pool];
  freeLists_[pool] = slot;
  Unlock();
}

void BlockAllocator::ResetStatistics() {
  Lock();
  stats_ = MemoryStatistics{};
  allocDebug_ = false;
  freeDebug_ = false;
  Unlock();
}

void BlockAllocator::WriteReport() {
  Print("Maximum Objects Allocated from Blocks  -- %lli\r\n",
        static_cast<long long>(stats_.maxPoolAllocations));
  constexpr int kBucketsWithMaxima = 26;
  for (int bucket = 0; bucket < MEMORY_BUCKET_COUNT; ++bucket) {
    if (bucket < kBucketsWithMaxima)
      Print("%3i\t--\tRequests %5lli\tMaxObjs %5lli\r\n", bucket,
            static_cast<long long>(stats_.requests[bucket]),
            static_cast<long long>(stats_.maxPoolInBucket[bucket]));
    else
      Print("%3i\t--\tRequests %5lli\r\n", bucket, static_cast<long long>(stats_.requests[bucket]));
  }
  Print("***MEMORY LEAKS***\r\n");
  WriteLeakList();
}

void BlockAllocator::WriteLeakList() {
  for (int entry = 0; entry < blockEntryCount_; ++entry) {
    const MemoryBlockEntry& block = blockEntries_[entry];
    for (std::size_t offset = 0; offset < MEMORY_BLOCK_BYTES; offset += block.slotSize) {
      unsigned char* base = block.slots + offset;
      if (Load32(base) != MEMORY_ALLOCATED_MARK) continue;
      // The header's place follows from the base; no search through the slot is needed.
      unsigned char* p = AddressFor(base);
      Header header;
      std::memcpy(&header, p - kHeaderBytes, sizeof header);
      Print("Memory Leak:\tAllocNumber %5i\tSize %5lli\tPtr 0x%lx\tBase 0x%lx\r\n",
            header.allocationNumber, static_cast<long long>(header.size),
            static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)),
            static_cast<unsigned long>(reinterpret_cast<uintptr_t>(base)));
    }
  }
}

namespace {
// Constructed before any other static object (constant initialisation) and never destroyed, so
// that objects made or released by static constructors and destructors still find it.
union ProgramAllocator {
  constexpr ProgramAllocator() : allocator() {}
  ~ProgramAllocator() {}
  BlockAllocator allocator;
};
constinit ProgramAllocator gProgramAllocator;
}  // namespace

BlockAllocator& GetBlockAllocator() {
  return gProgramAllocator.allocator;
}

void* BlockAlloc(std::size_t n) {
  return gProgramAllocator.allocator.BlockAlloc(n);
}

void BlockFree(void* p) {
  gProgramAllocator.allocator.BlockFree(p);
}

void* MallocWithRetry(std::size_t n) {
  return gProgramAllocator.allocator.MallocWithRetry(n);
}

void FreeHeapBlock(void* b) {
  gProgramAllocator.allocator.FreeHeapBlock(b);
}

int64_t GetBytesInUse() {
  return gProgramAllocator.allocator.GetStatistics().bytesInUse;
}

void ResetMemoryStatistics() {
  gProgramAllocator.allocator.ResetStatistics();
}

void WriteMemoryReport() {
  gProgramAllocator.allocator.WriteReport();
}
