/*
 * Keeps object pointers in order in one array and lets callers walk it both ways while it changes.
 * Insertions all end in InsertAt and removals in RemoveAt, so only these two shift items and
 * correct the cursors. DeleteAll deletes slot by slot, so an item must not be in the list twice.
 */
#include "gexlib/platform/list.h"

#include "gexlib/platform/debug.h"

List::List() : items(new Object*[LIST_INITIAL_CAPACITY]()), capacity(LIST_INITIAL_CAPACITY) {}

List::~List() {
  DeleteAll();
}

void List::Grow() {
  std::unique_ptr<Object*[]> grown(new Object*[capacity + LIST_GROWTH]());
  for (int32_t i = 0; i < count; ++i) grown[i] = items[i];
  items = std::move(grown);
  capacity += LIST_GROWTH;
}

int32_t List::IndexOf(const Object* item) const {
  for (int32_t i = 0; i < count; ++i) {
    if (items[i] == item) return i;
  }
  return -1;
}

List* List::Add(Object* item) {
  InsertAt(item, count);
  return this;
}

int32_t List::AddFirst(Object* item) {
  return InsertAt(item, 0);
}

int32_t List::InsertAt(Object* item, int32_t index) {
  if (!VASSERT(index >= 0 && index <= count)) return -1;
  if (count == capacity) Grow();
  for (int32_t i = count; i > index; --i) items[i] = items[i - 1];
  items[index] = item;
  ++count;
  // Inserting right after the current item leaves the cursor alone, so Next returns the new item;
  // inserting at or before the current one shifts it.
  if (index < forwardIndex) ++forwardIndex;
  if (backwardIndex >= 0 && index <= backwardIndex) ++backwardIndex;
  return index;
}

int32_t List::InsertAfter(Object* reference, Object* item) {
  int32_t at = IndexOf(reference);
  if (at < 0) return 0;
  return InsertAt(item, at + 1);
}

void List::Remove(Object* item) {
  int32_t at = IndexOf(item);
  if (at >= 0) RemoveAt(at);
}

void List::RemoveAt(int32_t index) {
  if (count == 0 || index < 0 || index >= count) return;
  for (int32_t i = index; i + 1 < count; ++i) items[i] = items[i + 1];
  --count;
  items[count] = nullptr;
  // With A, B, C and A just returned, removing A takes the cursor from 1 to 0, and Next returns B.
  if (index < forwardIndex) --forwardIndex;
  // Removing the current item itself needs no change, because Prev steps down before it reads.
  if (index < backwardIndex) --backwardIndex;
}

void List::MoveToFront(Object* item) {
  Remove(item);
  InsertAt(item, 0);
}

Object* List::GetAt(int32_t index) const {
  if (index < 0 || index >= count) return nullptr;
  return items[index];
}

Object* List::First() {
  forwardIndex = 0;
  return Next();
}

Object* List::Next() {
  if (forwardIndex >= count) {
    // Parked at the count, so an item appended later is still returned by Next.
    forwardIndex = count;
    return nullptr;
  }
  return items[forwardIndex++];
}

Object* List::Last() {
  backwardIndex = count - 1;
  return GetAt(backwardIndex);
}

Object* List::Prev() {
  if (backwardIndex <= 0) {
    backwardIndex = -1;
    return nullptr;
  }
  return items[--backwardIndex];
}

void List::DeleteAll() {
  // Each item is taken out before it is deleted, so an item whose destructor removes itself from
  // this list (as resource managers do) finds itself already gone.
  while (count > 0) {
    Object* item = items[count - 1];
    RemoveAt(count - 1);
    delete item;
  }
}
