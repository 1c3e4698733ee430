/*
 * Keeps loaded resources in a reference-counted cache and decides which archives they come from.
 * Process-wide tables of folders and archive names are filled first; a manager then turns them
 * into an ordered list of open archives, which Resource walks through GetArchive while loading.
 * Acquire, AcquireByName and AddResource append nodes to the cache, Release only lowers a count,
 * and memory comes back through Purge, Discard or the destructor. Archive folders and names
 * registered after a manager was built reach it only when OpenArchives is called again.
 */
#include "gexlib/platform/resman.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/list.h"
#include "gexlib/platform/memory.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/prf.h"
#include "gexlib/platform/storedfile.h"

namespace {

struct Table {
  std::vector<std::string> entries;
};

// The table is a function-local static, built at the first call, so a registration made while
// other globals are still being initialised finds it ready.
Table& ArchiveFolders() {
  static Table table;
  return table;
}

Table& LooseFileFolders() {
  static Table table;
  return table;
}

Table& ArchiveNames() {
  static Table table;
  return table;
}

ResourceLoadHook gLoadHook = nullptr;
SpriteFactory gSpriteFactory = nullptr;
BytesInUseSource gBytesInUseSource = nullptr;

// The text is copied, so the caller's buffer may be reused afterwards.
void AddToTable(Table& table, const char* text) {
  if (!text || !*text) return;
  if (!VASSERT(table.entries.size() < RESOURCE_TABLE_SIZE)) return;
  table.entries.emplace_back(text);
}

// The pointer belongs to the table's own string: adding to or clearing that table can invalidate
// it, so it should not be kept.
const char* TableEntry(const Table& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.entries.size())) return nullptr;
  return table.entries[index].c_str();
}

// Doubled backslashes become one (a leading pair is kept), trailing blanks go, and the folder ends
// in exactly one backslash ("" becomes "\").
std::string EnsureFolderBackslash(const std::string& folder) {
  std::string out;
  for (std::size_t i = 0; i < folder.size(); ++i) {
    bool doubled = folder[i] == '\\' && !out.empty() && out.back() == '\\';
    // Index 1 is the exception that keeps a leading pair. "C:\\data  " loses its second backslash
    // here and ends as "C:\data\".
    if (doubled && i != 1) continue;
    out.push_back(folder[i]);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.empty() || out.back() != '\\') out.push_back('\\');
  return out;
}

bool FileOpensForReading(const std::string& path) {
  int fd = OpenStoredFile(ResolvePath(path));
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Drive 'd' and "a.prf" give "d:\a.prf". Callers test gDataDiscDrive first, since a drive of 0
// would put a null character at the front of the path.
std::string DataDiscPath(const char* name) {
  return std::string(1, gDataDiscDrive) + ":\\" + name;
}

}  // namespace

void CallResourceLoadHook() {
  if (gLoadHook) gLoadHook();
}

ResourceManager* GetApplicationResourceManager() {
  return pApp ? pApp->poResourceManager : nullptr;
}

void AddArchiveFolder(const char* folder) {
  AddToTable(ArchiveFolders(), folder);
}

void AddLooseFileFolder(const char* folder) {
  AddToTable(LooseFileFolders(), folder);
}

void AddArchiveName(const char* fileName) {
  if (!fileName || !*fileName) return;
  for (const std::string& name : ArchiveNames().entries)
    if (name == fileName) return;
  AddToTable(ArchiveNames(), fileName);
}

// Managers keep the archives they have already opened; only later searches see the emptied table.
void ClearArchiveFolders() {
  ArchiveFolders().entries.clear();
}
// Loose-file folders are read afresh at each look-up, so this takes effect from the next load.
void ClearLooseFileFolders() {
  LooseFileFolders().entries.clear();
}
void ClearArchiveNames() {
  ArchiveNames().entries.clear();
}
const char* GetArchiveFolder(int index) {
  return TableEntry(ArchiveFolders(), index);
}
const char* GetLooseFileFolder(int index) {
  return TableEntry(LooseFileFolders(), index);
}
const char* GetArchiveName(int index) {
  return TableEntry(ArchiveNames(), index);
}

void SetResourceLoadHook(ResourceLoadHook hook) {
  gLoadHook = hook;
}
void SetSpriteFactory(SpriteFactory factory) {
  gSpriteFactory = factory;
}
void SetBytesInUseSource(BytesInUseSource source) {
  gBytesInUseSource = source;
}

bool LookInPrfsOnly() {
  return pApp && pApp->lookInPrfsOnly;
}
bool ListPrfsFound() {
  return !pApp || pApp->listPrfsFound;
}
bool ListResources() {
  return pApp && pApp->listResources;
}

namespace {

int64_t BytesInUse() {
  return gBytesInUseSource ? gBytesInUseSource() : GetBytesInUse();
}

}  // namespace

ResourceManager::ResourceManager(const char* name) {
  if (pApp && pApp->poResourceManagers) pApp->poResourceManagers->Add(this);
  if (name) {
    name_ = name;
    hasName_ = true;
    OpenNamedArchive(name);
  } else {
    // OpenArchives is virtual, but during construction this class's own version runs, even when a
    // derived manager is being built.
    OpenArchives();
  }
}

ResourceManager::~ResourceManager() {
  if (pApp && pApp->poResourceManagers) pApp->poResourceManagers->Remove(this);
  // Resources go whatever their count, so pointers from Acquire end with the manager. They go
  // before the archives because a resource streamed from an archive holds a FILE that it does not
  // own.
  for (Node& node : cache_) delete node.resource;
  cache_.clear();
  archives_.clear();
}

PRF* ResourceManager::GetArchive(int index) const {
  if (index < 0 || index >= static_cast<int>(archives_.size())) return nullptr;
  return archives_[index].get();
}

// Paths are compared as exact text, letter case included.
bool ResourceManager::HasArchivePath(const std::string& path) const {
  for (const auto& archive : archives_)
    if (archive->GetPath() == path) return true;
  return false;
}

void ResourceManager::OpenArchiveAt(const std::string& path, bool atFront) {
  auto archive = std::make_unique<PRF>();
  // An archive that cannot be read is kept: it then answers nothing, and is not retried.
  archive->Open(path.c_str(), "rb");
  if (atFront) {
    archives_.insert(archives_.begin(), std::move(archive));
  } else {
    archives_.push_back(std::move(archive));
  }
  if (ListPrfsFound()) DebugPrint("Found %s\r\n", path.c_str());
}

// Each folder archive goes to the front, so the last one opened is searched first: folders A, B
// with names x, y are searched as B\y, B\x, A\y, A\x. Calling again adds only paths not yet in the
// list.
void ResourceManager::OpenArchives() {
  for (int f = 0; f < RESOURCE_TABLE_SIZE && GetArchiveFolder(f); ++f) {
    std::string folder = EnsureFolderBackslash(GetArchiveFolder(f));
    for (int n = 0; n < RESOURCE_TABLE_SIZE && GetArchiveName(n); ++n) {
      std::string path = folder + GetArchiveName(n);
      if (HasArchivePath(path) || !FileOpensForReading(path)) continue;
      OpenArchiveAt(path, true);
    }
  }
  // Disc archives go to the back, so a folder archive holding the same entry wins, even one opened
  // by a later call.
  if (!gDataDiscDrive) return;
  for (int n = 0; n < RESOURCE_TABLE_SIZE && GetArchiveName(n); ++n) {
    std::string path = DataDiscPath(GetArchiveName(n));
    if (HasArchivePath(path) || !FileOpensForReading(path)) continue;
    OpenArchiveAt(path, false);
  }
}

void ResourceManager::OpenNamedArchive(const char* name) {
  for (int f = 0; f < RESOURCE_TABLE_SIZE && GetArchiveFolder(f); ++f) {
    std::string path = EnsureFolderBackslash(GetArchiveFolder(f)) + name;
    if (FileOpensForReading(path)) OpenArchiveAt(path, true);
  }
  if (gDataDiscDrive) {
    std::string path = DataDiscPath(name);
    if (FileOpensForReading(path)) OpenArchiveAt(path, false);
  }
}

// The caller's mode is passed on for 'MP3 ' alone. A song becomes a 'WAV ' stream, and other types
// are loaded whole. The result can be null when the sprite factory returns null.
Resource* ResourceManager::CreateResource(uint32_t type, int32_t number, int mode) {
  if (type == RESOURCE_TYPE_MP3) return new Resource(type, number, this, mode);
  if (type == RESOURCE_TYPE_TEX) {
    if (gSpriteFactory) return gSpriteFactory(number, nullptr, this);
    return new Resource(type, number, this, RESOURCE_MODE_WHOLE);
  }
  if (type == RESOURCE_TYPE_SONG)
    return new Resource(RESOURCE_TYPE_WAV, number, this, RESOURCE_MODE_STREAM);
  return new Resource(type, number, this, RESOURCE_MODE_WHOLE);
}

Resource* ResourceManager::Acquire(uint32_t type, int32_t number, int mode) {
  // A song is cached as the 'WAV ' stream it opens, so it is also found as one.
  uint32_t cachedType = type == RESOURCE_TYPE_SONG ? RESOURCE_TYPE_WAV : type;
  for (Node& node : cache_) {
    // Number 0 never matches, so unnumbered resources do not share a node. The mode is not
    // compared: a cached resource is returned in the mode it was first loaded with.
    if (node.type == cachedType && node.number == number && node.number != 0) {
      ++node.count;
      return node.resource;
    }
  }
  Resource* resource = CreateResource(type, number, mode);
  if (!resource) return nullptr;
  // Type and number come from the resource itself, which is how a song gets its 'WAV ' key. A
  // resource that was found nowhere is cached too, so asking again does not search the disk again.
  cache_.push_back(Node{resource->GetType(), resource->GetNumber(), 1, resource});
  return resource;
}

Resource* ResourceManager::AcquireByTypeString(const char* typeText, int32_t number, int mode) {
  uint32_t type = 0;
  if (!PackResourceType(typeText, &type)) return nullptr;
  return Acquire(type, number, mode);
}

Resource* ResourceManager::AcquireByName(uint32_t type, const char* name) {
  if (!name) name = "";
  for (Node& node : cache_) {
    // Named resources are stored under number 0, so the name, compared exactly, is what tells them
    // apart.
    if (node.type == type && node.number == 0 && node.resource->GetName() == name) {
      ++node.count;
      return node.resource;
    }
  }
  Resource* resource = nullptr;
  if (type == RESOURCE_TYPE_TEX && gSpriteFactory) {
    resource = gSpriteFactory(0, name, this);
  } else {
    resource = new Resource(type, name, this, RESOURCE_MODE_WHOLE);
  }
  if (!resource) return nullptr;
  cache_.push_back(Node{resource->GetType(), 0, 1, resource});
  return resource;
}

// The result points into the cache vector and is valid only until a node is added or erased.
ResourceManager::Node* ResourceManager::FindNode(const Resource* resource) {
  for (Node& node : cache_)
    if (node.resource == resource) return &node;
  return nullptr;
}

// The pointer is only compared, not followed, so an unknown one is reported without being read.
// The count stops at 0.
int32_t ResourceManager::Release(Resource* resource) {
  Node* node = FindNode(resource);
  if (!node) {
    DebugPrint("Freeing an invalid resource!\n");
    return 0;
  }
  if (node->count <= 0) return node->count;
  return --node->count;
}

// A resource already held keeps its holders: a count of 2 rises to 3 and returns to 2.
int32_t ResourceManager::Preload(uint32_t type, int32_t number, int mode) {
  Resource* resource = Acquire(type, number, mode);
  return resource ? Release(resource) : 0;
}

// The manager deletes the resource later, so it must come from new and be added only once.
void ResourceManager::AddResource(Resource* resource) {
  if (!resource) return;
  cache_.push_back(Node{resource->GetType(), resource->GetNumber(), 1, resource});
}

void ResourceManager::Discard(Resource* resource) {
  for (auto it = cache_.begin(); it != cache_.end(); ++it) {
    if (it->resource != resource) continue;
    // Erasing invalidates the iterator, so the method returns without continuing the loop.
    cache_.erase(it);
    delete resource;
    return;
  }
}

void ResourceManager::Purge(int64_t limit) {
  // Oldest unreferenced first: the cache is in order of creation.
  std::size_t i = 0;
  while (i < cache_.size()) {
    // Measured again before each deletion, so purging stops as soon as enough is free: with limit
    // 100, 150 in use and unreferenced resources of 30 each, two go (120, then 90).
    if (limit > 0 && BytesInUse() <= limit) return;
    if (cache_[i].count != 0) {
      ++i;
      continue;
    }
    if (limit > 0) DebugPrint("Purging a resource.\n");
    Resource* resource = cache_[i].resource;
    // The next node slides into place i, so the index stays put after an erase.
    cache_.erase(cache_.begin() + static_cast<std::ptrdiff_t>(i));
    delete resource;
  }
}

int32_t ResourceManager::GetCount(const Resource* resource) const {
  for (const Node& node : cache_)
    if (node.resource == resource) return node.count;
  return -1;
}

int64_t ResourceManager::GetCachedBytes() const {
  int64_t total = 0;
  // A loose file opened as a stream counts with its full length although its bytes are not in
  // memory; an archive stream counts 0.
  for (const Node& node : cache_) total += node.resource->GetSize();
  return total;
}

bool ResourceManager::IsAvailable(uint32_t type, int32_t number) const {
  if (number == 0) return false;
  const uint32_t cachedType = type == RESOURCE_TYPE_SONG ? RESOURCE_TYPE_WAV : type;
  for (const Node& node : cache_) {
    // A cached node settles the question, because Acquire would return that same resource; one
    // cached without data or a stream answers false.
    if (node.type == cachedType && node.number == number)
      return node.resource->GetSize() > 0 || node.resource->GetStream() != nullptr;
  }
  if (!LookInPrfsOnly()) {
    std::string path;
    // No Resource exists yet, so the file name is built here, as in "12.TEX "; the search trims
    // the trailing blank.
    FILE* file = Resource::OpenLooseFile(std::to_string(number) + "." + ResourceTypeText(type),
                                         GetName(), &path);
    if (file) {
      std::fclose(file);
      return true;
    }
  }
  for (const std::unique_ptr<PRF>& archive : archives_)
    if (archive->HasEntry(type, number)) return true;
  return false;
}
