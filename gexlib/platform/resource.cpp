/*
 * Loads one resource by number or name, from a loose file if one exists and otherwise from the
 * manager's archives. The constructors fill in type, number and name and pass control to Load,
 * which resets the object, calls the load hook and tries LoadLooseFile, then LoadFromArchives for
 * numbered resources. Either source leaves the object with bytes in memory or with a stream
 * positioned by start and length. A failed search is not an error to the caller: the object stays
 * empty and a message is printed.
 */
#include "gexlib/platform/resource.h"

#include <cstdlib>
#include <cstring>

#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/prf.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/storedfile.h"

// Set by resman.cpp; the load path calls it before each disk access.
void CallResourceLoadHook();
// Supplies the manager when a constructor is given null; it can itself be null when there is no
// application.
ResourceManager* GetApplicationResourceManager();

bool PackResourceType(const char* text, uint32_t* type) {
  // The length test also keeps the loop below inside its four characters. On failure the caller's
  // type is left untouched.
  if (!text || std::strlen(text) > 4) return false;
  char chars[4] = {' ', ' ', ' ', ' '};
  // Characters not supplied stay blank, so "tex" packs to the same value as "TEX ".
  for (std::size_t i = 0; text[i]; ++i) chars[i] = AsciiToUpper(text[i]);
  *type = MakeResourceType(chars[0], chars[1], chars[2], chars[3]);
  return true;
}

std::string ResourceTypeText(uint32_t type) {
  std::string text(4, ' ');
  for (int i = 0; i < 4; ++i) text[i] = static_cast<char>((type >> (8 * i)) & 0xFF);
  return text;
}

namespace {

// Doubled backslashes become one (a leading pair, a network path, is kept) and trailing blanks go,
// so a three-letter type's blank never reaches a file name.
std::string NormalizeResourcePath(const std::string& path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    bool doubled = path[i] == '\\' && !out.empty() && out.back() == '\\';
    // Folders are joined with an added backslash, so "C:\loose\" and "12.TEX " arrive as
    // "C:\loose\\12.TEX " and leave as "C:\loose\12.TEX".
    if (doubled && i != 1) continue;
    out.push_back(path[i]);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Gives -1 when the length cannot be found. The file is set back to its start, since the caller
// reads from there.
int64_t FileLength(FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  long length = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  return length;
}

}  // namespace

Resource::Resource(uint32_t type, int32_t number, ResourceManager* manager, int mode)
    : type_(type), number_(number) {
  Load(manager, mode);
}

Resource::Resource(const char* typeText, int32_t number, ResourceManager* manager, int mode)
    : number_(number) {
  // On a bad type text type_ stays 0 and no search is made, but the manager is still set.
  if (!PackResourceType(typeText, &type_)) {
    manager_ = manager ? manager : GetApplicationResourceManager();
    return;
  }
  Load(manager, mode);
}

Resource::Resource(uint32_t type, const char* name, ResourceManager* manager, int mode)
    : type_(type), number_(0), name_(name ? name : "") {
  if (name_.size() > RESOURCE_MAX_NAME) name_.resize(RESOURCE_MAX_NAME);
  Load(manager, mode);
}

Resource::Resource(uint32_t type, int32_t number, const void* block, int32_t byteCount,
                   ResourceManager* manager)
    : type_(type), number_(number) {
  // This mode makes Load set the manager and return before the hook and any file access.
  Load(manager, RESOURCE_MODE_NONE);
  if (number == 0) return;
  if (block && byteCount > 0) {
    data_ = new uint8_t[byteCount];
    std::memcpy(data_, block, byteCount);
  }
  size_ = byteCount > 0 ? byteCount : 0;
  if (ListResources()) DebugPrint("Resource %i created.  ", number);
}

Resource::~Resource() {
  delete[] data_;
  // Only a loose-file stream is closed here; the FILE of an archive entry is left to the archive.
  if (stream_ && ownsStream_) std::fclose(stream_);
  for (Attachment& slot : attachments_) {
    if (slot.pointer && slot.freeFlag) std::free(slot.pointer);
    slot = Attachment();
  }
}

uint8_t* Resource::GetData() {
  return data_;
}

void Resource::AdoptData(uint8_t* data, int32_t size) {
  // Passing the current block again keeps it and changes only the size, which suits a conversion
  // done in place. Null data forces the size to 0.
  if (data != data_) delete[] data_;
  data_ = data;
  size_ = data ? size : 0;
}

// Unlike GetData, this asserts when there is no data. The count does not pin the block: AdoptData
// and the destructor do not consult it.
uint8_t* Resource::LockData() {
  if (!VASSERT(data_)) return nullptr;
  ++lockCount_;
  return data_;
}

void Resource::UnlockData() {
  if (lockCount_ > 0) --lockCount_;
}

bool Resource::AttachData(int slot, void* pointer, bool copy, int32_t byteCount, bool freeFlag,
                          bool spareFlag) {
  if (slot < 0 || slot >= RESOURCE_ATTACHMENT_SLOTS) return false;
  bool copied = spareFlag;
  if (copy) {
    // The byte count matters only for a copy, which needs at least 1. With a null pointer the new
    // block is attached with its contents unset.
    if (byteCount < 1) return false;
    void* block = std::malloc(byteCount);
    if (!block) return false;
    if (pointer) std::memcpy(block, pointer, byteCount);
    pointer = block;
    copied = true;
  }
  Attachment& target = attachments_[slot];
  // The old block is freed only after the copy has succeeded, so a failed copy leaves the slot as
  // it was, and the source may be the slot's own old block.
  if (target.pointer && target.freeFlag) std::free(target.pointer);
  target.pointer = pointer;
  target.freeFlag = freeFlag;
  target.copied = copied;
  return true;
}

void* Resource::GetAttachment(int slot) const {
  if (slot < 0 || slot >= RESOURCE_ATTACHMENT_SLOTS) return nullptr;
  return attachments_[slot].pointer;
}

// Forgets the pointer without freeing it, whatever its freeFlag; the caller must still hold the
// block if it needs releasing.
bool Resource::ClearAttachment(int slot) {
  if (slot < 0 || slot >= RESOURCE_ATTACHMENT_SLOTS || !attachments_[slot].pointer) return false;
  attachments_[slot] = Attachment();
  return true;
}

// Frees the block even when its freeFlag is not set, so the block must come from std::malloc.
bool Resource::FreeAttachment(int slot) {
  if (slot < 0 || slot >= RESOURCE_ATTACHMENT_SLOTS || !attachments_[slot].pointer) return false;
  std::free(attachments_[slot].pointer);
  attachments_[slot] = Attachment();
  return true;
}

// Serves both as log text and as file name: number 12 of type 'TEX ' gives "12.TEX ", a name
// without a number gives "name.TEX ".
std::string Resource::Describe() const {
  std::string type = ResourceTypeText(type_);
  return (number_ != 0 ? std::to_string(number_) : name_) + "." + type;
}

void Resource::Load(ResourceManager* manager, int mode) {
  for (Attachment& slot : attachments_) slot = Attachment();
  if (mode != RESOURCE_MODE_NONE) {
    // Earlier data and streams are dropped here, not released, so Load expects a fresh object, as
    // the constructors give it.
    stream_ = nullptr;
    streamStart_ = streamLength_ = streamPosition_ = 0;
    size_ = 0;
    data_ = nullptr;
    ownsStream_ = false;
  }
  lockCount_ = 0;
  manager_ = manager ? manager : GetApplicationResourceManager();
  if (mode == RESOURCE_MODE_NONE) return;
  if (number_ == 0 && name_.empty()) return;
  CallResourceLoadHook();

  bool found = false;
  // Loose files come first, so a loose file replaces an archive entry of the same type and number.
  if (!LookInPrfsOnly()) found = LoadLooseFile(mode);
  if (!found) {
    // Archive entries are looked up by type and number, so a named resource has no archive search.
    if (number_ != 0) {
      found = LoadFromArchives(mode);
    } else if (LookInPrfsOnly()) {
      std::string type = ResourceTypeText(type_);
      DebugPrint("Cannot Find Resource %s.%c%c%c%c while looking in Prfs only!", name_.c_str(),
                 type[0], type[1], type[2], type[3]);
    }
  }
  // With listing on, the steps above have printed their parts without a line end; this finishes
  // the line and replaces the failure message below.
  if (ListResources()) {
    DebugPrint("\r\n");
    return;
  }
  if (!found) DebugPrint("Resource %s failed to load!\r\n", Describe().c_str());
}

FILE* Resource::OpenLooseFile(std::string* pathOut) {
  return OpenLooseFile(Describe(), manager_ ? manager_->GetName() : nullptr, pathOut);
}

// The first registered folder with the file wins, and within a folder the plain place comes before
// "optional". Folder "C:\d", manager name "m" and file "7.TXT " try C:\d\m\7.TXT, then
// C:\d\m\optional\7.TXT. The path is written only on success, and the caller must close the
// stream.
FILE* Resource::OpenLooseFile(const std::string& file, const char* managerName,
                              std::string* pathOut) {
  for (int i = 0; i < RESOURCE_TABLE_SIZE; ++i) {
    const char* folder = GetLooseFileFolder(i);
    if (!folder) break;
    std::string base = std::string(folder) + "\\";
    if (managerName) base += std::string(managerName) + "\\";
    for (const char* optional : {"", "optional\\"}) {
      std::string path = NormalizeResourcePath(base + optional + file);
      FILE* opened = OpenStoredFileStream(ResolvePath(path));
      if (opened) {
        *pathOut = path;
        return opened;
      }
    }
  }
  return nullptr;
}

bool Resource::LoadLooseFile(int mode) {
  std::string path;
  FILE* file = OpenLooseFile(&path);
  if (!file) {
    // A numbered resource goes on to the archives, whose line says whether it was found at all:
    // the log's "not found" lines are then only resources that are missing.
    if (ListResources() && number_ == 0) DebugPrint("Resource %s not found!  ", Describe().c_str());
    return false;
  }
  int64_t length = FileLength(file);
  // Sizes are held in 32 bits, so a longer file is refused and the search goes on as if it were
  // not found.
  if (length < 0 || length > INT32_MAX) {
    DebugPrint("Resource %s: %s has no usable length.\r\n", Describe().c_str(), path.c_str());
    std::fclose(file);
    return false;
  }
  if (mode == RESOURCE_MODE_STREAM) {
    stream_ = file;
    ownsStream_ = true;
    streamStart_ = 0;
    streamLength_ = size_ = static_cast<int32_t>(length);
    streamPosition_ = 0;
    if (ListResources()) DebugPrint("Resource %s found.  ", path.c_str());
    return true;
  }
  // An empty file still gets a one-byte block, so GetData is not null and it differs from a
  // resource that was not found.
  data_ = new uint8_t[length > 0 ? length : 1];
  std::size_t read = std::fread(data_, 1, static_cast<std::size_t>(length), file);
  std::fclose(file);
  // A file that shrank while it was read keeps what arrived, with its true size.
  VASSERT(static_cast<int64_t>(read) == length);
  size_ = static_cast<int32_t>(read);
  if (ListResources()) DebugPrint("Resource %s loaded.  ", path.c_str());
  return true;
}

bool Resource::LoadFromArchives(int mode) {
  std::string type = ResourceTypeText(type_);
  int count = manager_ ? manager_->GetNumArchives() : 0;
  for (int i = 0; i < count; ++i) {
    // Load has already called the hook once, so the first archive needs no further call.
    if (i > 0) CallResourceLoadHook();
    PRF* archive = manager_->GetArchive(i);
    if (mode == RESOURCE_MODE_STREAM) {
      int32_t offset = 0, length = 0;
      FILE* file = archive->OpenEntry(type_, number_, &offset, &length);
      if (!file) continue;
      stream_ = file;
      // The FILE belongs to the archive, so this resource must not outlive it. Start and length
      // mark the entry's part of the file.
      ownsStream_ = false;
      streamStart_ = offset;
      streamLength_ = length;
      streamPosition_ = 0;
      if (ListResources())
        DebugPrint("Resource %d.%c%c%c%c found in %s", number_, type[0], type[1], type[2], type[3],
                   archive->GetPath().c_str());
      return true;
    }
    std::unique_ptr<uint8_t[]> bytes;
    int32_t size = 0;
    // An archive that lacks the entry or cannot deliver it is passed over, and the next in search
    // order is tried.
    if (!archive->ReadEntry(type_, number_, &bytes, &size)) continue;
    // Ownership moves from the array unique_ptr to data_, which the destructor frees with the
    // matching delete[].
    data_ = bytes.release();
    size_ = size;
    if (ListResources())
      DebugPrint("Resource %d.%c%c%c%c loaded from %s", number_, type[0], type[1], type[2], type[3],
                 archive->GetPath().c_str());
    return true;
  }
  if (ListResources())
    DebugPrint("Resource %d.%c%c%c%c not found in .prf!", number_, type[0], type[1], type[2],
               type[3]);
  return false;
}
