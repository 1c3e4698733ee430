// Global new and delete go through the pooled allocator in the program build.

#include <cstdlib>
#include <new>

#include "gexlib/platform/application.h"
#include "gexlib/platform/memory.h"

namespace {

// A new-expression may not yield null, and the program throws no exceptions: when even the purge
// and retry found no memory, the user is told and the program ends.
void* AllocateOrEnd(std::size_t n) {
  if (void* p = BlockAlloc(n)) return p;
  // With an application, the allocator's retry has already shown the message.
  if (!pApp && gMessageBoxHook)
    gMessageBoxHook("SID_SHELL_OUTOFMEMORY", "SID_SHELL_OUTOFMEMORY_TITLE");
  std::_Exit(EXIT_FAILURE);
}

// Over-aligned objects are rare; they come straight from the heap and are not counted.
void* AllocateAligned(std::size_t n, std::align_val_t alignment) {
  void* p = nullptr;
  if (posix_memalign(&p, static_cast<std::size_t>(alignment), n ? n : 1) != 0) return nullptr;
  return p;
}

}  // namespace

void* operator new(std::size_t n) {
  return AllocateOrEnd(n);
}
void* operator new[](std::size_t n) {
  return AllocateOrEnd(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return BlockAlloc(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return BlockAlloc(n);
}

void operator delete(void* p) noexcept {
  BlockFree(p);
}
void operator delete[](void* p) noexcept {
  BlockFree(p);
}
void operator delete(void* p, std::size_t) noexcept {
  BlockFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  BlockFree(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  BlockFree(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  BlockFree(p);
}

void* operator new(std::size_t n, std::align_val_t alignment) {
  if (void* p = AllocateAligned(n, alignment)) return p;
  if (gMessageBoxHook) gMessageBoxHook("SID_SHELL_OUTOFMEMORY", "SID_SHELL_OUTOFMEMORY_TITLE");
  std::_Exit(EXIT_FAILURE);
}
void* operator new[](std::size_t n, std::align_val_t alignment) {
  return operator new(n, alignment);
}
void* operator new(std::size_t n, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(n, alignment);
}
void* operator new[](std::size_t n, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(n, alignment);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
