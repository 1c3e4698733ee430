// The resource cache and where it looks: archive and loose-file folders, the data disc, its hooks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/platform/object.h"
#include "gexlib/platform/resource.h"

class PRF;

// The registration tables of folders and archive names, one each for the whole process. Each holds
// at most RESOURCE_TABLE_SIZE texts; a full table reports an assertion and ignores the new entry.
constexpr int RESOURCE_TABLE_SIZE = 200;

// Null or empty text is ignored; duplicates are kept.
void AddArchiveFolder(const char* folder);
void AddLooseFileFolder(const char* folder);
// Entered once: the same text (compared exactly) is not added again.
void AddArchiveName(const char* fileName);
void ClearArchiveFolders();
void ClearLooseFileFolders();
void ClearArchiveNames();
// Entry i of a table, or null past its end.
const char* GetArchiveFolder(int index);
const char* GetLooseFileFolder(int index);
const char* GetArchiveName(int index);

// Lower-case drive letter of the data disc, 0 for none; set by the data-disc search. Its archives
// are looked for at "<letter>:\<name>", resolved like every other Windows-style path.
extern char gDataDiscDrive;

// The application's debug switches from the settings file (pApp->lookInPrfsOnly, listPrfsFound,
// listResources): loose files are skipped, every archive opened is reported, every look-up step is
// reported. Without an application they have their defaults (off, on, off).
bool LookInPrfsOnly();
bool ListPrfsFound();
bool ListResources();

// Called before every load and between archives, so that playing music keeps streaming while the
// disk is busy. The sound manager registers its per-frame update here; it must not acquire
// resources itself. Null (the default) calls nothing.
using ResourceLoadHook = void (*)();
void SetResourceLoadHook(ResourceLoadHook hook);

// Makes the decoded picture for a 'TEX ' resource (numbered, or named when `name` is not null).
// Without a factory a picture is a plain Resource loaded whole.
using SpriteFactory = Resource* (*)(int32_t number, const char* name, ResourceManager* manager);
void SetSpriteFactory(SpriteFactory factory);

// What a purge measures against its limit: the allocator's count of bytes in use, unless another
// source is set (null restores the allocator's).
using BytesInUseSource = int64_t (*)();
void SetBytesInUseSource(BytesInUseSource source);

// The reference-counted cache of resources and the archives they are looked up in.
class ResourceManager : public Object {
 public:
  // Without a name the registered archives are opened at once; with a name only that archive file
  // is opened (in every archive folder), and the name is also a subfolder of every loose-file
  // folder. The manager joins the application's list of managers (which deletes it at shut-down)
  // and leaves it when deleted.
  explicit ResourceManager(const char* name = nullptr);
  ~ResourceManager() override;

  // Opens every registered archive name in every registered archive folder (and on the data disc)
  // that this manager has not opened yet. Archives opened later are searched first.
  virtual void OpenArchives();

  // Finds the cached resource or loads it; its count is raised. A resource found nowhere is still
  // returned, with no data. Mode matters only for 'MP3 ' (RESOURCE_MODE_STREAM or _WHOLE).
  Resource* Acquire(uint32_t type, int32_t number, int mode = RESOURCE_MODE_WHOLE);
  // Null for a type text longer than four characters.
  Resource* AcquireByTypeString(const char* typeText, int32_t number,
                                int mode = RESOURCE_MODE_WHOLE);
  // Whether Acquire would find data for it (cached, a loose file or an archive entry), asked
  // without loading or logging: for look-ups whose misses are expected, such as the first of
  // several numbers tried in turn or a cache of pictures made when missing.
  bool IsAvailable(uint32_t type, int32_t number) const;
  // Named resources are looked for in loose files only.
  Resource* AcquireByName(uint32_t type, const char* name);
  // The new count; a resource at count 0 stays cached until a purge.
  int32_t Release(Resource* resource);
  // Acquire and release at once: the resource waits in the cache at count 0.
  int32_t Preload(uint32_t type, int32_t number, int mode = RESOURCE_MODE_WHOLE);
  // Adopts a resource made elsewhere with count 1; null is ignored.
  void AddResource(Resource* resource);
  // Deletes the resource whatever its count; one that is not cached is ignored.
  void Discard(Resource* resource);
  // Frees unreferenced resources, oldest first, while the bytes in use exceed the limit; a limit of
  // 0 (or less) frees every unreferenced resource without messages.
  void Purge(int64_t limit);
  const char* GetName() const { return hasName_ ? name_.c_str() : nullptr; }

  // The reference count of a cached resource, -1 when it is not cached.
  int32_t GetCount(const Resource* resource) const;
  int GetNumCached() const { return static_cast<int>(cache_.size()); }
  int64_t GetCachedBytes() const;

  // Archives in search order.
  int GetNumArchives() const { return static_cast<int>(archives_.size()); }
  PRF* GetArchive(int index) const;

 private:
  struct Node {
    uint32_t type;
    int32_t number;
    int32_t count;
    Resource* resource;
  };

  void OpenNamedArchive(const char* name);
  bool HasArchivePath(const std::string& path) const;
  void OpenArchiveAt(const std::string& path, bool atFront);
  Resource* CreateResource(uint32_t type, int32_t number, int mode);
  Node* FindNode(const Resource* resource);

  std::vector<std::unique_ptr<PRF>> archives_;
  std::vector<Node> cache_;
  std::string name_;
  bool hasName_ = false;
};
