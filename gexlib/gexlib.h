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
