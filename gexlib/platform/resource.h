// Resources: the four-character types, and one loaded resource with its data and attachments.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "gexlib/platform/object.h"

class ResourceManager;

// A resource type is four characters packed first character lowest, so that the bytes in memory
// spell the type; three-letter types end in a blank ('TEX ').
constexpr uint32_t MakeResourceType(char a, char b, char c, char d) {
  return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
         (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24);
}

// The same for a type spelled as a text of four characters ("WAV ").
constexpr uint32_t MakeResourceType(const char* text) {
  return MakeResourceType(text[0], text[1], text[2], text[3]);
}

constexpr uint32_t RESOURCE_TYPE_TEX = MakeResourceType('T', 'E', 'X', ' ');
constexpr uint32_t RESOURCE_TYPE_WAV = MakeResourceType('W', 'A', 'V', ' ');
constexpr uint32_t RESOURCE_TYPE_WAZ = MakeResourceType('W', 'A', 'Z', ' ');
constexpr uint32_t RESOURCE_TYPE_MP3 = MakeResourceType('M', 'P', '3', ' ');
constexpr uint32_t RESOURCE_TYPE_SONG = MakeResourceType('S', 'O', 'N', 'G');
constexpr uint32_t RESOURCE_TYPE_TTF = MakeResourceType('T', 'T', 'F', ' ');
constexpr uint32_t RESOURCE_TYPE_FONT = MakeResourceType('F', 'O', 'N', 'T');
constexpr uint32_t RESOURCE_TYPE_FNTS = MakeResourceType('F', 'N', 'T', 'S');
constexpr uint32_t RESOURCE_TYPE_PAL = MakeResourceType('P', 'A', 'L', ' ');
constexpr uint32_t RESOURCE_TYPE_TXT = MakeResourceType('T', 'X', 'T', ' ');
constexpr uint32_t RESOURCE_TYPE_INI = MakeResourceType('I', 'N', 'I', ' ');
constexpr uint32_t RESOURCE_TYPE_CDS = MakeResourceType('C', 'D', 'S', ' ');
constexpr uint32_t RESOURCE_TYPE_CLC = MakeResourceType('C', 'L', 'C', ' ');
constexpr uint32_t RESOURCE_TYPE_KIF = MakeResourceType('K', 'I', 'F', ' ');
constexpr uint32_t RESOURCE_TYPE_KCF = MakeResourceType('K', 'C', 'F', ' ');

// Packs a type given as text: upper-cased (ASCII only), padded with blanks to four characters.
// False for null text or text longer than four characters.
bool PackResourceType(const char* text, uint32_t* type);

// The four characters of a type, lowest byte first ("TEX ").
std::string ResourceTypeText(uint32_t type);

// How a resource is read: a stream left open on its file, the whole file in memory, or (for a block
// made in memory) nothing at all.
constexpr int RESOURCE_MODE_STREAM = 0;
constexpr int RESOURCE_MODE_WHOLE = 1;
constexpr int RESOURCE_MODE_NONE = -1;

constexpr int RESOURCE_ATTACHMENT_SLOTS = 5;
constexpr std::size_t RESOURCE_MAX_NAME = 259;

// One loaded (or opened) resource. A resource that was found nowhere still exists, with no data and
// size 0: callers test GetData before use.
class Resource : public Object {
 public:
  Resource(uint32_t type, int32_t number, ResourceManager* manager, int mode);
  // A type text of five or more characters gives a resource that is never loaded.
  Resource(const char* typeText, int32_t number, ResourceManager* manager, int mode);
  Resource(uint32_t type, const char* name, ResourceManager* manager, int mode);
  // Reads no file: the data is a copy of the block. Number 0 gives an empty resource.
  Resource(uint32_t type, int32_t number, const void* block, int32_t byteCount,
           ResourceManager* manager);
  ~Resource() override;

  // The loaded bytes, or null (also for a stream).
  virtual uint8_t* GetData();

  // Bytes loaded; for a loose file opened as a stream its length; for an archive entry opened as a
  // stream 0 (GetStreamLength holds the entry's length).
  int32_t GetSize() const { return size_; }
  uint32_t GetType() const { return type_; }
  int32_t GetNumber() const { return number_; }
  const std::string& GetName() const { return name_; }
  ResourceManager* GetManager() const { return manager_; }

  FILE* GetStream() const { return stream_; }
  int32_t GetStreamStart() const { return streamStart_; }
  int32_t GetStreamLength() const { return streamLength_; }
  int32_t GetStreamPosition() const { return streamPosition_; }
  void SetStreamPosition(int32_t position) { streamPosition_ = position; }

  uint8_t* LockData();
  void UnlockData();

  // Attachment slots 0 to 4. A block attached with `freeFlag` set, and every copy the resource
  // makes (`copy`), is released with std::free, so such blocks must come from std::malloc.
  bool AttachData(int slot, void* pointer, bool copy, int32_t byteCount, bool freeFlag,
                  bool spareFlag);
  void* GetAttachment(int slot) const;
  bool ClearAttachment(int slot);
  bool FreeAttachment(int slot);

 protected:
  // Replaces the data (taking ownership of a block made with new[]) and the size; for a class
  // such as the picture that turns the loaded bytes into something else.
  void AdoptData(uint8_t* data, int32_t size);

 private:
  struct Attachment {
    bool freeFlag = false;
    bool copied = false;
    void* pointer = nullptr;
  };

  friend class ResourceManager;
  void Load(ResourceManager* manager, int mode);
  bool LoadLooseFile(int mode);
  FILE* OpenLooseFile(std::string* pathOut);
  // The loose file of a numbered or named resource, searched as Load searches for it.
  static FILE* OpenLooseFile(const std::string& file, const char* managerName,
                             std::string* pathOut);
  bool LoadFromArchives(int mode);
  std::string Describe() const;

  Attachment attachments_[RESOURCE_ATTACHMENT_SLOTS];
  uint32_t type_ = 0;
  int32_t number_ = 0;
  std::string name_;
  FILE* stream_ = nullptr;
  int32_t streamStart_ = 0;
  int32_t streamLength_ = 0;
  int32_t streamPosition_ = 0;
  int32_t size_ = 0;
  ResourceManager* manager_ = nullptr;
  bool ownsStream_ = false;
  uint8_t* data_ = nullptr;
  int32_t lockCount_ = 0;
};
