/*
 * Loads the input as a text resource into a string table, then looks up each key the table lists,
 * so loading and searching both run on arbitrary bytes. The resource is handed over directly, so
 * the overrides that open one return null.
 */
#include <cstdint>

#include "gexlib/platform/StringManagerBase.h"
#include "gexlib/platform/resource.h"

namespace {

class FuzzTables : public StringManagerBase {
 public:
  FuzzTables() { keySeparator_ = ' '; }
  Resource* OpenResource(int32_t) override { return nullptr; }
  Resource* OpenResourceByName(const char*) override { return nullptr; }
  void CloseResource(Resource* resource) override { delete resource; }
  const uint8_t* GetResourceData(Resource* resource) override { return resource->GetData(); }
  int32_t GetResourceSize(Resource* resource) override { return resource->GetSize(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The cap also keeps size within the int32_t cast below.
  if (size > (1u << 20)) return 0;
  FuzzTables tables;
  tables.LoadStringsFromResource(
      new Resource(RESOURCE_TYPE_TXT, 1, data, static_cast<int32_t>(size), nullptr));
  for (const auto& pair : tables.GetPairs()) tables.FindString(pair.key.c_str());
  return 0;
}
