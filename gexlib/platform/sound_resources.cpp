/*
 * Passes the sound manager's requests on to a resource manager and describes a resource as a plain
 * view of its bytes, size, type and number. With a null manager, acquiring yields null and
 * releasing does nothing.
 */
#include "gexlib/platform/sound_resources.h"

#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"

Resource* ResourceManagerSounds::Acquire(uint32_t type, int32_t number) {
  return manager_ ? manager_->Acquire(type, number, RESOURCE_MODE_WHOLE) : nullptr;
}

void ResourceManagerSounds::Release(Resource* resource) {
  if (manager_) manager_->Release(resource);
}

SoundResourceSource::View ResourceManagerSounds::Describe(const Resource* resource) const {
  if (!resource) return View{};
  // Reading the data changes nothing; the resource's accessor is simply not const.
  Resource* r = const_cast<Resource*>(resource);
  const uint8_t* data = r->GetData();
  int32_t size = r->GetSize();
  // A size of zero or less becomes a null pointer with length 0, so a negative number is never
  // cast to a huge size_t.
  return View{size > 0 ? data : nullptr, size > 0 ? static_cast<size_t>(size) : 0, r->GetType(),
              r->GetNumber()};
}
