// The bridge by which the sound manager acquires its sounds from a resource manager.
#pragma once

#include "gexlib/platform/VSoundManager.h"

class ResourceManager;

// The sound manager's view of a resource manager: sounds are acquired whole.
class ResourceManagerSounds : public SoundResourceSource {
 public:
  explicit ResourceManagerSounds(ResourceManager* manager) : manager_(manager) {}
  Resource* Acquire(uint32_t type, int32_t number) override;
  void Release(Resource* resource) override;
  View Describe(const Resource* resource) const override;

 private:
  ResourceManager* manager_;
};
