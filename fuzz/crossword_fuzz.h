// The crossword fuzz targets' world: a headless application with a resource manager and a seeded
// generator of its own, gone with the object.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gexlib/platform/null_application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"

class CrosswordFuzzWorld {
 public:
  CrosswordFuzzWorld() {
    pApp = &app_;
    app_.poResourceManager = new ResourceManager("fuzz");
    app_.poRandom = new Random(1);
  }
  ~CrosswordFuzzWorld() {
    delete app_.poResourceManager;
    delete app_.poRandom;
    app_.poResourceManager = nullptr;
    app_.poRandom = nullptr;
    pApp = nullptr;
  }
  void Add(uint32_t type, int32_t number, const uint8_t* data, std::size_t size) {
    app_.poResourceManager->AddResource(
        new Resource(type, number, data, static_cast<int32_t>(size), app_.poResourceManager));
  }

 private:
  NullApplication app_;
};
