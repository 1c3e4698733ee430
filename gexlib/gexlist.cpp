#include "gexlib/gexlist.h"

#include <cstring>

#include "gexlib/platform/debug.h"

gexList::gexList() : items(new gexObject*[GEXLIST_INITIAL_CAPACITY]()) {}

gexList::~gexList() {
  Clear();
  delete[] items;
}

void gexList::Grow() {
  int32_t newCapacity = capacity * 2;
  gexObject** newItems = new gexObject*[newCapacity]();
  std::memcpy(newItems, items, sizeof(gexObject*) * count);
  delete[] items;
  items = newItems;
  capacity = newCapacity;
}

void gexList::Add(gexObject* item) {
  if (count == capacity) Grow();
  items[count++] = item;
}

void gexList::InsertAt(int32_t index, gexObject* item) {
  if (count == capacity) Grow();
  std::memmove(items + index + 1, items + index, sizeof(gexObject*) * (count - index));
  items[index] = item;
  count++;
}

void gexList::AddToFront(gexObject* item) {
  InsertAt(0, item);
}

int32_t gexList::AddAfter(gexObject* existing, gexObject* item) {
  int32_t index = IndexOf(existing);
  if (index == -1) return -1;
  InsertAt(index + 1, item);
  return index + 1;
}

int32_t gexList::Remove(gexObject* item) {
  int32_t index = IndexOf(item);
  if (index == -1) return -1;
  std::memmove(items + index, items + index + 1, sizeof(gexObject*) * (count - index - 1));
  items[--count] = nullptr;
  return index;
}

bool gexList::DeleteAll() {
  // Each item leaves the list before it is deleted, first to last, so that a destructor that
  // removes itself or a sibling from this list (a feature leaving its plane's cast) finds the
  // list consistent and no item is deleted twice.
  while (count > 0) {
    gexObject* item = items[0];
    std::memmove(items, items + 1, sizeof(gexObject*) * (count - 1));
    items[--count] = nullptr;
    delete item;
  }
  return true;
}

void gexList::Clear() {
  for (int32_t i = 0; i < count; i++) items[i] = nullptr;
  count = 0;
}

int32_t gexList::IndexOf(const gexObject* item) const {
  for (int32_t i = 0; i < count; i++) {
    if (items[i] == item) return i;
  }
  return -1;
}

gexObject* gexList::At(int32_t index) const {
  if (index < 0 || index >= count) return nullptr;
  return items[index];
}

void gexList::SetAt(int32_t index, gexObject* item) {
  if (!VASSERT(index >= 0)) return;
  while (index >= capacity) Grow();
  items[index] = item;
  if (index >= count) count = index + 1;
}

void gexList::Sort(CompareFunction compare) {
  // A bubble sort: it swaps only on a positive answer, so equal items keep their order.
  for (int32_t i = 0; i < count; i++) {
    for (int32_t j = 0; j < count - i - 1; j++) {
      if (compare(items[j], items[j + 1]) > 0) {
        gexObject* swap = items[j];
        items[j] = items[j + 1];
        items[j + 1] = swap;
      }
    }
  }
}
