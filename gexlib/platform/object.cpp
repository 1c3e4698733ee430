/*
 * Construction advances two file-local counters; destruction lowers only the live count, so
 * numbers aren't reused.
 */
#include "gexlib/platform/object.h"

namespace {
uint32_t gLastSerialNumber = 0;
int32_t gLiveObjects = 0;
}  // namespace

Object::Object() : serialNumber_(++gLastSerialNumber) {
  ++gLiveObjects;
}

Object::~Object() {
  serialNumber_ = 0;
  --gLiveObjects;
}

int32_t Object::GetLiveCount() {
  return gLiveObjects;
}
