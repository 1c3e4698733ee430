// The common base of the platform classes, which numbers each object and counts those alive.
#pragma once

#include <cstdint>

// The root of every platform class: each object gets a serial number (1, 2, ... in order of
// construction, never reused) and the process keeps a count of live platform objects.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t GetSerialNumber() const { return serialNumber_; }
  static int32_t GetLiveCount();

 private:
  uint32_t serialNumber_;
};
