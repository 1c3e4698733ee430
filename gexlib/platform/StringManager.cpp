/*
 * Connects the table parser of the base class to the application's resource manager and adds a
 * look-up that never returns null. Tables are acquired as 'TXT ' resources and released through
 * the manager that owns them; without an application or manager, opening gives null and the load
 * fails.
 */
#include "gexlib/platform/StringManager.h"

#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/resman.h"

namespace {

ResourceManager* TableManager() {
  return pApp ? pApp->poResourceManager : nullptr;
}

}  // namespace

StringManager::StringManager() {
  // In ReadToken a blank separator stands for any blank, so a tab also ends a key.
  keySeparator_ = ' ';
  valueTerminator_ = '\n';
}

Resource* StringManager::OpenResource(int32_t tableNumber) {
  ResourceManager* manager = TableManager();
  return manager ? manager->Acquire(RESOURCE_TYPE_TXT, tableNumber) : nullptr;
}

Resource* StringManager::OpenResourceByName(const char* name) {
  ResourceManager* manager = TableManager();
  return manager ? manager->AcquireByName(RESOURCE_TYPE_TXT, name) : nullptr;
}

void StringManager::CloseResource(Resource* resource) {
  if (resource && resource->GetManager()) resource->GetManager()->Release(resource);
}

const uint8_t* StringManager::GetResourceData(Resource* resource) {
  return resource->GetData();
}

int32_t StringManager::GetResourceSize(Resource* resource) {
  return resource->GetSize();
}

const char* StringManager::GetString(const char* key) {
  if (!key || !*key) {
    VASSERT(false);
    return "(uninitialized string)";
  }
  const char* value = FindString(key);
  // This pointer belongs to the table, whereas a missing key hands back the caller's own pointer.
  if (value) return value;
  DebugPrint("String Resource: \"%s\" Not Found!\r\n", key);
  VASSERT(false);
  return key;
}

StringManager* GetStringManager() {
  static StringManager manager;
  return &manager;
}
