// The engine's ordered list of object pointers, which deletes its items only when told to.
#pragma once

#include "gexlib/gexlib.h"

// The growable array of object pointers used throughout the engine, the shell and the games. It
// keeps an order, accepts the same pointer more than once, and owns its items only when it is told
// to delete them all.
class gexList : public gexObject {
 public:
  static constexpr int32_t GEXLIST_INITIAL_CAPACITY = 32;

  // Answers < 0, 0 or > 0 like strcmp; a positive answer puts the first item after the second.
  using CompareFunction = int (*)(gexObject* first, gexObject* second);

  gexList();
  ~gexList() override;

  void Grow();
  void Add(gexObject* item);
  void AddToFront(gexObject* item);
  int32_t AddAfter(gexObject* existing, gexObject* item);
  int32_t Remove(gexObject* item);
  bool DeleteAll();
  void Clear();

  int32_t Size() const { return count; }
  bool IsEmpty() const { return count == 0; }
  bool Contains(const gexObject* item) const { return IndexOf(item) != -1; }
  int32_t IndexOf(const gexObject* item) const;
  gexObject* At(int32_t index) const;
  void SetAt(int32_t index, gexObject* item);
  void Sort(CompareFunction compare);

  int32_t GetCapacity() const { return capacity; }

 private:
  void InsertAt(int32_t index, gexObject* item);

  int32_t count = 0;
  int32_t capacity = GEXLIST_INITIAL_CAPACITY;
  gexObject** items = nullptr;
};
