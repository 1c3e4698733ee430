// The platform layer's owning list of objects, whose cursors survive removals during a walk.
#pragma once

#include <cstdint>
#include <memory>

#include "gexlib/platform/object.h"

// The platform's growable array of object pointers. It owns its items: deleting the list (or
// `DeleteAll`) deletes every item still in it, last to first. `Remove` and `RemoveAt` only take an
// item out; deleting it is then the caller's business.
//
// One forward and one backward cursor walk the list (`First`/`Next`, `Last`/`Prev`). Insertions and
// removals keep both on the item they stand on, so a walk may remove the item it has just been
// given.
class List : public Object {
 public:
  static constexpr int32_t LIST_INITIAL_CAPACITY = 10;
  static constexpr int32_t LIST_GROWTH = 10;

  List();
  ~List() override;

  List* Add(Object* item);
  int32_t AddFirst(Object* item);
  // Stores the item at index (0 to the count) and answers the index; -1 and nothing inserted for an
  // index outside that range.
  int32_t InsertAt(Object* item, int32_t index);
  // Inserts the item right after the first occurrence of reference and answers its index; 0 and
  // nothing inserted when the reference is not in the list.
  int32_t InsertAfter(Object* reference, Object* item);
  void Remove(Object* item);
  void RemoveAt(int32_t index);
  // Moves the item to the front; an item that was not in the list is added there.
  void MoveToFront(Object* item);

  Object* GetAt(int32_t index) const;
  int32_t GetCount() const { return count; }
  int32_t GetCapacity() const { return capacity; }

  Object* First();
  Object* Next();
  Object* Last();
  Object* Prev();

  void DeleteAll();

 private:
  int32_t IndexOf(const Object* item) const;
  void Grow();

  int32_t count = 0;
  std::unique_ptr<Object*[]> items;
  int32_t capacity = 0;
  // Index of the item after the forward cursor's current one (one more than the current index).
  int32_t forwardIndex = 0;
  // Index of the backward cursor's current item; -1 before a walk and past the first item.
  int32_t backwardIndex = -1;
};
