// The root of every engine object, so lists can delete what they hold, and the swap of owned parts.
#pragma once

#include <cstdint>

// The root of every engine and game object. It carries nothing but the virtual destructor, so that
// lists of objects can delete their members without knowing their classes.
class gexObject {
 public:
  gexObject() = default;
  virtual ~gexObject() = default;
  gexObject(const gexObject&) = delete;
  gexObject& operator=(const gexObject&) = delete;
};

// Gives an owner a new script, cycle or motion held in `slot`: the old one is deleted, then
// `start` (when given one) installs the new one. The slot is cleared before the deletion, because
// the old one may be the one running (it removed itself).
template <typename Part, typename Start>
inline void ReplaceOwned(Part*& slot, Part* next, Start start) {
  if (next == slot) return;
  Part* old = slot;
  slot = nullptr;
  delete old;
  slot = next;
  if (slot) start(slot);
}
