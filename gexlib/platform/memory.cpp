/*
 * Serves small requests from linked lists of free slots and large ones from the heap, writing a
 * header before each address from which the release finds the base and the size again. BlockAlloc
 * and BlockFree first try a short path without lock or logging; GeneralAlloc and GeneralFree cover
 * threads and debugging. When a list is empty, RefillPool cuts a new block into slots. One lock,
 * which is not reentrant, guards the lists and counters, so heap calls and debug lines, which may
 * allocate, happen outside it. The functions at the end forward to one static allocator.
 */
#include "gexlib/platform/memory.h"

#include <sys/single_threaded.h>

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kAlignment = 16;
// Must equal the last of MEMORY_SLOT_SIZES, because PoolFor answers 2 for anything above 128
// without checking that it fits.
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

// Total 132 counts in bucket 13, and totals from 2990 up share bucket 299. Pool totals run from 32
// to 256, buckets 3 to 25, so the pool code divides by 10 without this limit.
int BucketFor(std::size_t total) {
  return static_cast<int>(std::min<std::size_t>(total / 10, MEMORY_BUCKET_COUNT - 1));
}

// Allocation and release both call this with the total worked out from the requested size, so a
// slot goes back to the list it came from. A request of 96 bytes makes 128 and fits pool 1; 97
// makes 129 and takes a 256-byte slot.
int PoolFor(std::size_t total) {
  if (total <= MEMORY_SLOT_SIZES[0]) return 0;
  return total <= MEMORY_SLOT_SIZES[1] ? 1 : 2;
}

// The result lies 16 to 31 bytes past the base: 0x1000 gives 0x1010, and 0x1008 gives 0x1020. With
// 32 bytes of overhead, n bytes from there still end inside the slot.
unsigned char* AddressFor(unsigned char* base) {
  uintptr_t address = reinterpret_cast<uintptr_t>(base) + kHeaderBytes;
  address = (address + kAlignment - 1) & ~uintptr_t{kAlignment - 1};
  return reinterpret_cast<unsigned char*>(address);
}

// Nested allocations made while a debug line is written (the debug output may allocate) are not
// themselves logged, or logging would never end.
thread_local bool tWritingDebugLine = false;

// Little-endian, as its first eight bytes are also written as one 64-bit word.
struct Header {
  uint32_t mark;
  uint16_t allocationNumber;
  uint16_t baseDistance;  // p - b
  uint64_t size;
};
static_assert(sizeof(Header) == kHeaderBytes);
static_assert(std::endian::native == std::endian::little);

}  // namespace

std::atomic<bool> gShellMemoryDebugOn = false;
MessageBoxHook gMessageBoxHook = DefaultMessageBox;

// The 16 bytes a free slot starts with: the two free marks and the next free slot.
struct BlockAllocator::FreeSlot {
  uint32_t freeMark;
  uint32_t secondMark;
  FreeSlot* next;
};

BlockAllocator::BlockAllocator(HeapAlloc heapAlloc, HeapFree heapFree, TextSink output)
    : heapAlloc_(heapAlloc), heapFree_(heapFree), output_(output) {}

BlockAllocator::~BlockAllocator() {
  while (blocks_) {
    unsigned char* block = blocks_;
    std::memcpy(&blocks_, block, sizeof blocks_);
    FreeHeapBlock(block);
  }
}

void BlockAllocator::WaitForLock() {
  while (lock_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}

// Cuts the line at 255 characters. The flag's old value is put back rather than false, so a line
// written inside another does not switch logging on again for the outer one. Must be called
// without the lock.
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
  // The purge may release memory through this same allocator, so callers must not hold the lock
  // here.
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

// Counts the requested bytes, not the slot's: a 100-byte request adds 100 though it occupies 256.
// The caller holds the lock or is the only thread.
inline void BlockAllocator::CountLive(std::size_t n) {
  stats_.bytesInUse += static_cast<int64_t>(n);
  if (stats_.bytesInUse > stats_.peakBytesInUse) stats_.peakBytesInUse = stats_.bytesInUse;
  ++stats_.liveAllocations;
}

inline void BlockAllocator::CountLivePooled(std::size_t n, int bucket) {
  CountLive(n);
  if (++stats_.livePoolAllocations > stats_.maxPoolAllocations)
    stats_.maxPoolAllocations = stats_.livePoolAllocations;
  MemoryBucket& counts = stats_.buckets[bucket];
  if (++counts.livePool > counts.maxLivePool) counts.maxLivePool = counts.livePool;
}

// Adds one block, for example 1024 slots of 64 bytes, to the pool's list. Called without the lock:
// the slots are chained privately and join the list only when finished, so no other thread meets a
// half-made chain.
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
    // For the last slot this points just past the block; that link is replaced under the lock
    // below, before anyone can follow it.
    slot->next = reinterpret_cast<FreeSlot*>(slots + (i + 1) * slotSize);
  }
  Lock();
  std::memcpy(block, &blocks_, sizeof blocks_);
  blocks_ = block;
  // Once the entries are full, a block still serves requests and is still freed through blocks_,
  // but its slots are missing from the leak list.
  bool recorded = blockEntryCount_ < MEMORY_MAX_BLOCK_ENTRIES;
  if (recorded) blockEntries_[blockEntryCount_++] = {slotSize, slots};
  // Other threads may have released slots or added a block in the meantime, so the tail links to
  // the list as it is now and nothing is lost.
  reinterpret_cast<FreeSlot*>(slots + (slotCount - 1) * slotSize)->next = freeLists_[pool];
  freeLists_[pool] = reinterpret_cast<FreeSlot*>(slots);
  Unlock();
  if (!recorded) Print("*****Out of Room in the Block Entries Array!!!\r\n");
  return true;
}

inline bool BlockAllocator::IsQuiet() const {
  return !allocDebug_.load(std::memory_order_relaxed) &&
         !freeDebug_.load(std::memory_order_relaxed) &&
         !gShellMemoryDebugOn.load(std::memory_order_relaxed);
}

void BlockAllocator::NoticeMemoryDebugging(std::atomic<bool>& flag) {
  if (gShellMemoryDebugOn.load(std::memory_order_relaxed)) flag = true;
}

inline unsigned char* BlockAllocator::WriteHeader(unsigned char* base, std::size_t n,
                                                  uint16_t number) {
  unsigned char* p = AddressFor(base);
  // With a base on a multiple of 16, the header's mark is itself the first word at the base;
  // otherwise the base needs a mark of its own, which ReadLiveHeader and WriteLeakList look for.
  if (base != p - kHeaderBytes) Store32(base, MEMORY_ALLOCATED_MARK);
  // The mark, number and distance go in one store: the release reads them back with one load,
  // and a load that spans several smaller stores waits for all of them to reach the cache.
  const uint64_t first =
      MEMORY_ALLOCATED_MARK | uint64_t{number} << 32 | static_cast<uint64_t>(p - base) << 48;
  const uint64_t size = n;
  // For number 1 and distance 16 the word is 0x00100001AAAAAAAA, so its bytes fall on mark,
  // allocationNumber and baseDistance in turn.
  std::memcpy(p - kHeaderBytes, &first, sizeof first);
  std::memcpy(p - kHeaderBytes + 8, &size, sizeof size);
  return p;
}

unsigned char* BlockAllocator::Finish(unsigned char* base, std::size_t n, uint16_t number) {
  unsigned char* p = WriteHeader(base, n, number);
  if (allocDebug_.load(std::memory_order_relaxed) && !tWritingDebugLine) LogBlock("  ", p);
  return p;
}

void BlockAllocator::LogBlock(const char* what, const unsigned char* p) {
  Header header;
  std::memcpy(&header, p - kHeaderBytes, sizeof header);
  Print("Block %sAllocated:\tAllocNumber %5i\tSize %5lli\tPtr 0x%lx\tBase 0x%lx\r\n", what,
        header.allocationNumber, static_cast<long long>(header.size),
        static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)),
        static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p - header.baseDistance)));
}

inline void BlockAllocator::TakeSlot(FreeSlot* slot, int pool, std::size_t n, std::size_t total) {
  // The link must be read before WriteHeader runs: with an aligned base the stored size overwrites
  // it.
  freeLists_[pool] = slot->next;
  ++stats_.buckets[total / 10].requests;
  CountLivePooled(n, static_cast<int>(total / 10));
}

// The common case, a small request while the process has one thread and memory debugging is off,
// takes no lock and calls nothing; every other case goes the general way.
void* BlockAllocator::BlockAlloc(std::size_t n) {
  // A request of zero bytes totals 32 and gets a 64-byte slot and an address of its own.
  const std::size_t total = TotalFor(n);
  if (total > kLargestPoolTotal || !__libc_single_threaded || !IsQuiet()) [[unlikely]]
    return GeneralAlloc(n);
  const int pool = PoolFor(total);
  FreeSlot* slot = freeLists_[pool];
  if (!slot) [[unlikely]]
    return GeneralAlloc(n);
  TakeSlot(slot, pool, n, total);
  return WriteHeader(reinterpret_cast<unsigned char*>(slot), n, allocationNumber_++);
}

void* BlockAllocator::GeneralAlloc(std::size_t n) {
  if (!allocDebug_.load(std::memory_order_relaxed)) NoticeMemoryDebugging(allocDebug_);
  const std::size_t total = TotalFor(n);
  if (total > kLargestPoolTotal) return AllocFromHeap(n, total);
  const int pool = PoolFor(total);
  Lock();
  FreeSlot* slot = freeLists_[pool];
  if (!slot) {
    Unlock();
    return AllocAfterRefill(n, total, pool);
  }
  TakeSlot(slot, pool, n, total);
  const uint16_t number = allocationNumber_++;
  Unlock();
  return Finish(reinterpret_cast<unsigned char*>(slot), n, number);
}

void* BlockAllocator::AllocFromHeap(std::size_t n, std::size_t total) {
  Lock();
  // Counted even when the heap then refuses the request; the live counts wait for success.
  ++stats_.buckets[BucketFor(total)].requests;
  Unlock();
  unsigned char* base = static_cast<unsigned char*>(MallocWithRetry(total));
  if (!base) return nullptr;
  Lock();
  CountLive(n);
  const uint16_t number = allocationNumber_++;
  Unlock();
  return Finish(base, n, number);
}

void* BlockAllocator::AllocAfterRefill(std::size_t n, std::size_t total, int pool) {
  Lock();
  // Counted once, before a refill that may fail. The slot is therefore taken by hand below, as
  // TakeSlot would count the request again.
  ++stats_.buckets[total / 10].requests;
  // A loop, since other threads may use up the new slots between RefillPool's unlock and the lock
  // taken here.
  while (!freeLists_[pool]) {
    Unlock();
    // A failed refill leaves nothing counted as live; the next request tries again.
    if (!RefillPool(pool)) return nullptr;
    Lock();
  }
  FreeSlot* slot = freeLists_[pool];
  freeLists_[pool] = slot->next;
  CountLivePooled(n, static_cast<int>(total / 10));
  const uint16_t number = allocationNumber_++;
  Unlock();
  return Finish(reinterpret_cast<unsigned char*>(slot), n, number);
}

// Needs 16 readable bytes before p. A distance below 16 wraps round to a huge unsigned number and
// fails the same comparison as one above 31. The base is read last, so a distance out of range is
// never followed. Callers use size and base only when the answer is true.
inline bool BlockAllocator::ReadLiveHeader(unsigned char* p, uint64_t& size, unsigned char*& base) {
  Header header;
  std::memcpy(&header, p - kHeaderBytes, sizeof header);
  base = p - header.baseDistance;
  size = header.size;
  return header.mark == MEMORY_ALLOCATED_MARK &&
         header.baseDistance - kHeaderBytes < kAlignment &&  // 16 .. 31
         Load32(base) == MEMORY_ALLOCATED_MARK;
}

// The caller holds the lock or is the only thread. The marks and link written here may cover the
// header, so the size was read out before. The slot goes to the front: the one released last is
// reused first.
inline void BlockAllocator::ReturnSlot(unsigned char* p, unsigned char* base, uint64_t size,
                                       std::size_t total) {
  // The header's mark is overwritten, so that a second release of the same address is refused;
  // both free marks go in one store at the base, which is usually where the header's mark is.
  if (base != p - kHeaderBytes) Store32(p - kHeaderBytes, MEMORY_FREE_MARK);
  const uint64_t freeMarks = MEMORY_FREE_MARK | uint64_t{MEMORY_FREE_SECOND_MARK} << 32;
  std::memcpy(base, &freeMarks, sizeof freeMarks);
  const int pool = PoolFor(total);
  FreeSlot* slot = reinterpret_cast<FreeSlot*>(base);
  stats_.bytesInUse -= static_cast<int64_t>(size);
  --stats_.liveAllocations;
  --stats_.livePoolAllocations;
  --stats_.buckets[total / 10].livePool;
  slot->next = freeLists_[pool];
  freeLists_[pool] = slot;
}

void BlockAllocator::BlockFree(void* address) {
  if (!__libc_single_threaded || !IsQuiet() || !address) [[unlikely]]
    return GeneralFree(address);
  unsigned char* p = static_cast<unsigned char*>(address);
  uint64_t size;
  unsigned char* base;
  if (!ReadLiveHeader(p, size, base)) [[unlikely]]
    return RefuseRelease();
  const std::size_t total = TotalFor(size);
  if (total > kLargestPoolTotal) return FreeToHeap(p, base, size);
  ReturnSlot(p, base, size, total);
}

void BlockAllocator::GeneralFree(void* address) {
  if (!freeDebug_.load(std::memory_order_relaxed)) NoticeMemoryDebugging(freeDebug_);
  if (!address) return;
  unsigned char* p = static_cast<unsigned char*>(address);
  uint64_t size;
  unsigned char* base;
  if (!ReadLiveHeader(p, size, base)) return RefuseRelease();
  // Logged before the release, which overwrites the header that LogBlock reads.
  if (freeDebug_.load(std::memory_order_relaxed) && !tWritingDebugLine) LogBlock("De", p);
  const std::size_t total = TotalFor(size);
  if (total > kLargestPoolTotal) return FreeToHeap(p, base, size);
  Lock();
  ReturnSlot(p, base, size, total);
  Unlock();
}

void BlockAllocator::RefuseRelease() {
  ReportAssertion("IsLiveBlock(p)", "gexlib/platform/memory", __LINE__);
}

void BlockAllocator::FreeToHeap(unsigned char* p, unsigned char* base, uint64_t size) {
  Store32(p - kHeaderBytes, MEMORY_FREE_MARK);
  Store32(base, MEMORY_FREE_MARK);
  Lock();
  stats_.bytesInUse -= static_cast<int64_t>(size);
  --stats_.liveAllocations;
  Unlock();
  FreeHeapBlock(base);
}

// Allocations made before the reset are still subtracted when released, so live counts can fall
// below zero. The debug flags come on again at the next request or release if the shell still has
// debugging on.
void BlockAllocator::ResetStatistics() {
  Lock();
  stats_ = MemoryStatistics{};
  allocDebug_ = false;
  freeDebug_ = false;
  Unlock();
}

// The next allocation lifts the peak to everything in use: with 1000 bytes live, a request for 50
// makes it 1050.
void BlockAllocator::ResetPeak() {
  Lock();
  stats_.peakBytesInUse = 0;
  Unlock();
}

void BlockAllocator::WriteReport() {
  Print("Maximum Objects Allocated from Blocks  -- %lli\r\n",
        static_cast<long long>(stats_.maxPoolAllocations));
  // Pool totals end at 256, which is bucket 25; the buckets above hold heap requests alone, for
  // which no live count is kept per bucket.
  constexpr int kBucketsWithMaxima = 26;
  for (int bucket = 0; bucket < MEMORY_BUCKET_COUNT; ++bucket) {
    if (bucket < kBucketsWithMaxima)
      Print("%3i\t--\tRequests %5lli\tMaxObjs %5lli\r\n", bucket,
            static_cast<long long>(stats_.buckets[bucket].requests),
            static_cast<long long>(stats_.buckets[bucket].maxLivePool));
    else
      Print("%3i\t--\tRequests %5lli\r\n", bucket,
            static_cast<long long>(stats_.buckets[bucket].requests));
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
  // Leaves the member alone, so its blocks outlast every static destructor. The empty body is
  // needed because a union's implicit destructor is deleted when a member has a non-trivial one.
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

void ResetPeakMemory() {
  gProgramAllocator.allocator.ResetPeak();
}

void WriteMemoryReport() {
  gProgramAllocator.allocator.WriteReport();
}
