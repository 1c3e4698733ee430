// Counts every allocation of this test program, so that a steady-state path can show it makes none.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine_fixture.h"
#include "gexlib/gexfeature.h"

namespace {
std::atomic<int64_t> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  gAllocations++;
  void* block = std::malloc(size ? size : 1);
  if (!block) std::abort();
  return block;
}
// The library's non-throwing allocations (stable_sort's buffer) come here too, so that every
// block the deletes below free came from malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations++;
  return std::malloc(size ? size : 1);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}

namespace {

using enginetest::EngineTest;
using enginetest::TestEvent;

TEST_F(EngineTest, DeliveringAnEventAllocatesNothingOnceTheCastHasSettled) {
  for (int i = 0; i < 200; i++) {
    auto* feature = new gexFeature();
    feature->InitAt(i, i, i % 7, i);
    feature->SetSize(30, 30);
    feature->Show();
  }
  TestEvent warmUp(GEX_EVENT_MOVE, 1, 1, 0, main);
  main->HandleEvent(&warmUp);
  int64_t before = gAllocations.load();
  for (int i = 0; i < 100; i++) {
    TestEvent event(i % 2 ? GEX_EVENT_MOVE : GEX_EVENT_PRESS, i, i, GEX_FLAG_LEFT, main);
    main->HandleEvent(&event);
  }
  EXPECT_EQ(gAllocations.load() - before, 0);

  // The count does see the engine's allocations.
  before = gAllocations.load();
  delete new gexFeature();
  EXPECT_EQ(gAllocations.load() - before, 1);
}

}  // namespace
