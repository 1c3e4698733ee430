#include "gexlib/platform/sharedlibrary.h"

#include <dlfcn.h>

#include "gexlib/platform/debug.h"

namespace {

// The leak checker finds blocks through the libraries' own data; a library unmapped by dlclose
// would make everything it still pointed to look leaked. Under the sanitizers they stay mapped.
#if defined(__SANITIZE_ADDRESS__)
#define VARARU_KEEP_LIBRARIES_MAPPED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARARU_KEEP_LIBRARIES_MAPPED 1
#endif
#endif
#if defined(VARARU_KEEP_LIBRARIES_MAPPED)
constexpr int kKeepMapped = RTLD_NODELETE;
#else
constexpr int kKeepMapped = 0;
#endif

}  // namespace

LibrarySet::~LibrarySet() {
  Close();
}

bool LibrarySet::Open(std::initializer_list<const char*> fileNames) {
  Close();
  for (const char* fileName : fileNames) {
    // Local: the libraries' symbols serve only the functions looked up here.
    void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL | kKeepMapped);
    if (!handle) {
      const char* error = dlerror();
      DebugPrint("Library %s cannot be loaded: %s\n", fileName, error ? error : "");
      Close();
      return false;
    }
    handles_.push_back(handle);
  }
  return true;
}

void LibrarySet::Close() {
  while (!handles_.empty()) {
    dlclose(handles_.back());
    handles_.pop_back();
  }
}

void* LibrarySet::FindSymbol(const char* name) const {
  for (void* handle : handles_)
    if (void* address = dlsym(handle, name)) return address;
  DebugPrint("Function %s is missing from its library\n", name);
  return nullptr;
}
