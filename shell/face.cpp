/*
 * Turns face records into files and back, and keeps a sorted list of the valid ones in memory. A
 * bare file name is checked by IsFaceFileName, joined to the shared folder by MakeFacePath and
 * then resolved to a native path, one way for reading and another for writing. SetFaceFolder has
 * to run before a path is built or a FaceSettings is made, since its constructor scans at once. A
 * face's voice number lives in a second file whose name is derived from the face's. Writing a
 * record changes the disk alone; the list learns of it through AddFace or Scan.
 */
#include "shell/face.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/util.h"

namespace {

constexpr std::size_t FACE_PATH_CHARS = 260;
constexpr const char* FACE_EXTENSION = ".fac";
constexpr const char* VOICE_EXTENSION = ".voc";

char gFaceFolder[FACE_PATH_CHARS + 1] = "";

// Byte offsets of the record's fields.
constexpr std::size_t OFFSET_PART_NUMBERS = 0;
// Twelve 4-byte part numbers fill bytes 0 to 47, so the colour set is byte 48; twelve x offsets
// follow from 49, twelve y offsets from 61, and three reserved bytes from 73 to 75.
constexpr std::size_t OFFSET_COLOUR_SET = 48;
constexpr std::size_t OFFSET_OFFSET_X = 49;
constexpr std::size_t OFFSET_OFFSET_Y = 61;
constexpr std::size_t OFFSET_RESERVED = 73;
static_assert(OFFSET_RESERVED + 3 == FACE_RECORD_BYTES, "the fields fill the record");

// The voice file's program path: the face path with the first ".fac" (any case) of its file name
// replaced; false when the name holds none. Only the name is searched, so that a face folder whose
// own name holds ".fac" keeps its voices beside the faces.
bool MakeVoicePath(const char* name, std::string& voicePath) {
  if (!IsFaceFileName(name)) return false;
  std::string voiceName = name;
  std::string lower = voiceName;
  // The lower-case copy serves the search alone. It has the same length, so a position found in it
  // also fits voiceName, whose other letters keep their case: "Bob.FAC" becomes "Bob.voc".
  for (char& c : lower) c = AsciiToLower(c);
  std::size_t at = lower.find(FACE_EXTENSION);
  if (at == std::string::npos) return false;
  voiceName.replace(at, std::strlen(FACE_EXTENSION), VOICE_EXTENSION);
  // Room for the longest result: 260 characters of folder, a backslash, 27 of name and the
  // terminating zero.
  char path[FACE_PATH_CHARS + FACE_NAME_CHARS + 2];
  if (!MakeFacePath(voiceName.c_str(), path, sizeof(path))) return false;
  voicePath = path;
  return true;
}

bool HasFaceExtension(const std::string& name) {
  std::size_t length = std::strlen(FACE_EXTENSION);
  // A name that is nothing but the extension is no face.
  if (name.size() <= length) return false;
  return AsciiEqualsNoCase(name.substr(name.size() - length), FACE_EXTENSION);
}

}  // namespace

void FaceRecordFromBytes(const uint8_t bytes[FACE_RECORD_BYTES], FaceRecord* record) {
  for (int32_t i = 0; i < FACE_NUM_PARTS; i++) {
    record->partNumbers[i] = LoadLEInt32(bytes + OFFSET_PART_NUMBERS + 4 * i);
    // The cast brings back the sign: byte 250 is an offset of -6.
    record->offsetX[i] = int8_t(bytes[OFFSET_OFFSET_X + i]);
    record->offsetY[i] = int8_t(bytes[OFFSET_OFFSET_Y + i]);
  }
  record->colourSet = int8_t(bytes[OFFSET_COLOUR_SET]);
  std::memcpy(record->reserved, bytes + OFFSET_RESERVED, sizeof(record->reserved));
}

void FaceRecordToBytes(const FaceRecord& record, uint8_t bytes[FACE_RECORD_BYTES]) {
  for (int32_t i = 0; i < FACE_NUM_PARTS; i++) {
    StoreLEInt32(bytes + OFFSET_PART_NUMBERS + 4 * i, record.partNumbers[i]);
    bytes[OFFSET_OFFSET_X + i] = uint8_t(record.offsetX[i]);
    bytes[OFFSET_OFFSET_Y + i] = uint8_t(record.offsetY[i]);
  }
  bytes[OFFSET_COLOUR_SET] = uint8_t(record.colourSet);
  std::memcpy(bytes + OFFSET_RESERVED, record.reserved, sizeof(record.reserved));
}

bool IsValidFaceRecord(const FaceRecord& record) {
  for (int32_t number : record.partNumbers) {
    if (number != 0 && number < FACE_FIRST_PART_NUMBER) return false;
  }
  return true;
}

void SetFaceFolder(const char* folder) {
  // A null folder clears the setting, and one longer than 260 characters is cut.
  std::snprintf(gFaceFolder, sizeof(gFaceFolder), "%s", folder ? folder : "");
}

const char* GetFaceFolder() {
  return gFaceFolder;
}

bool IsFaceFileName(const char* name) {
  if (!name || !*name) return false;
  std::size_t length = std::strlen(name);
  if (length > FACE_NAME_CHARS) return false;
  // Separators and the drive colon could lead out of the face folder. The two dot names hold none
  // of these, so they need the test that follows.
  if (std::strpbrk(name, "/\\:")) return false;
  return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

bool MakeFacePath(const char* name, char* path, std::size_t capacity) {
  if (capacity == 0) return false;
  path[0] = '\0';
  if (!IsFaceFileName(name)) return false;
  int written = std::snprintf(path, capacity, "%s\\%s", gFaceFolder, name);
  // snprintf returns the length it wanted to write, without the zero. A 10-character path in a
  // 10-byte buffer returns 10 and has lost its last character, so equality counts as failure too.
  if (written < 0 || std::size_t(written) >= capacity) {
    path[0] = '\0';
    return false;
  }
  return true;
}

// The native path of a face file for reading, or with `forWriting` where a write lands.
static std::string ResolvedFacePath(const char* name, bool forWriting = false) {
  char path[FACE_PATH_CHARS + FACE_NAME_CHARS + 2];
  // An empty result tells the callers that the name was refused.
  if (!MakeFacePath(name, path, sizeof(path))) return std::string();
  return forWriting ? ResolveWritePath(path) : ResolvePath(path);
}

bool FaceExists(const char* name) {
  std::string path = ResolvedFacePath(name);
  if (path.empty()) return false;
  int fd = OpenStoredFile(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool FaceNameTaken(const char* name) {
  std::string path = ResolvedFacePath(name);
  return path.empty() || StoredNameTaken(path);
}

bool ReadFaceRecordFile(const char* name, FaceRecord* record) {
  std::string path = ResolvedFacePath(name);
  if (path.empty()) return false;
  FILE* file = OpenStoredFileStream(path);
  if (!file) return false;
  // One byte more than a record, so that a longer file is told from a whole one.
  uint8_t bytes[FACE_RECORD_BYTES + 1];
  std::size_t got = std::fread(bytes, 1, sizeof(bytes), file);
  std::fclose(file);
  // A 75-byte file gives 75 here and an 80-byte one gives 77, the buffer's size; both are refused
  // before the caller's record is touched.
  if (got != FACE_RECORD_BYTES) {
    DebugPrint("Face file %s holds %s than one record; not read\n", name,
               got < FACE_RECORD_BYTES ? "less" : "more");
    return false;
  }
  FaceRecordFromBytes(bytes, record);
  return true;
}

bool WriteFaceRecordFile(const char* name, const FaceRecord& record) {
  std::string path = ResolvedFacePath(name, true);
  if (path.empty()) return false;
  uint8_t bytes[FACE_RECORD_BYTES];
  FaceRecordToBytes(record, bytes);
  return ReplaceFileContents(path, bytes, sizeof(bytes));
}

int32_t ReadFaceVoice(const char* name) {
  if (!name || !*name) return FACE_DEFAULT_VOICE;
  std::string voicePath;
  if (!MakeVoicePath(name, voicePath)) return FACE_DEFAULT_VOICE;
  FILE* file = OpenStoredFileStream(ResolvePath(voicePath));
  // Only a voice file that is not there at all is made; one that cannot be read is left alone.
  if (!file && StoredNameTaken(ResolvePath(voicePath))) return FACE_DEFAULT_VOICE;
  if (!file) {
    uint8_t bytes[4];
    StoreLEInt32(bytes, FACE_DEFAULT_VOICE);
    std::string written = ResolveWritePath(voicePath);
    if (!ReplaceFileContents(written, bytes, sizeof(bytes))) {
      ReportAssertion("voice file can be created", __FILE__, __LINE__);
      return FACE_DEFAULT_VOICE;
    }
    // Opened by the path just written, so that the default goes through the same checks below as a
    // voice file found at the start.
    file = OpenStoredFileStream(written);
    if (!file) {
      ReportAssertion("voice file opens", __FILE__, __LINE__);
      return FACE_DEFAULT_VOICE;
    }
  }
  uint8_t bytes[4];
  // Bytes after the first four are not looked at.
  std::size_t got = std::fread(bytes, 1, sizeof(bytes), file);
  std::fclose(file);
  if (got != sizeof(bytes)) {
    DebugPrint("Voice file of %s is shorter than a voice number; voice %d used\n", name,
               FACE_DEFAULT_VOICE);
    return FACE_DEFAULT_VOICE;
  }
  int32_t voice = LoadLEInt32(bytes);
  // A number that names no human voice would pick another character's lines, or none.
  if (voice < FACE_FIRST_VOICE || voice > FACE_LAST_VOICE) {
    DebugPrint("Voice file of %s names voice %d; voice %d used\n", name, voice, FACE_DEFAULT_VOICE);
    return FACE_DEFAULT_VOICE;
  }
  return voice;
}

void WriteFaceVoice(const char* name, int32_t voice) {
  if (!name || !*name) return;
  std::string voicePath;
  if (!MakeVoicePath(name, voicePath)) {
    ReportAssertion("face file name holds .fac", __FILE__, __LINE__);
    return;
  }
  uint8_t bytes[4];
  // The number is stored as given. ReadFaceVoice does the range check, so a 50 written here reads
  // back as 33.
  StoreLEInt32(bytes, voice);
  if (!ReplaceFileContents(ResolveWritePath(voicePath), bytes, sizeof(bytes))) {
    ReportAssertion("voice file can be written", __FILE__, __LINE__);
  }
}

// ---- The face list --------------------------------------------------------------------------

FaceSettings::FaceSettings() {
  Scan();
}

FaceSettings::~FaceSettings() {
  Clear();
}

FaceListItem* FaceSettings::ItemAt(int32_t index) const {
  // The downcast holds because AddFace is the one place that puts items in the list.
  return static_cast<FaceListItem*>(items.At(index));
}

// The result tells whether a name with the face extension was seen, not whether a face was listed.
// The old list goes first, so a folder that cannot be listed leaves it empty.
bool FaceSettings::Scan() {
  Clear();
  rejectedFiles = false;
  // The player's own faces and those that came with the program, as one list.
  std::vector<FolderEntry> entries;
  if (!ListFolder(gFaceFolder, &entries)) {
    DebugPrint("Face folder %s cannot be listed\n", gFaceFolder);
    return false;
  }
  bool foundAny = false;
  for (const FolderEntry& entry : entries) {
    const std::string& name = entry.name;
    if (!HasFaceExtension(name)) continue;
    foundAny = true;
    std::error_code sizeError;
    if (!std::filesystem::is_regular_file(entry.nativePath, sizeError) ||
        std::filesystem::file_size(entry.nativePath, sizeError) != FACE_RECORD_BYTES || sizeError) {
      continue;
    }
    // Longer names do not fit the 28-byte name fields that players and the editor keep.
    if (name.size() > FACE_NAME_CHARS) {
      DebugPrint("Face file name %s is longer than %zu characters; skipped\n", name.c_str(),
                 FACE_NAME_CHARS);
      continue;
    }
    // Files of the wrong size and names that are too long were passed over above without a mark.
    // The flag stands for files that looked right but could not be read whole or name a bad part.
    if (!AddFace(name.c_str())) rejectedFiles = true;
  }
  return foundAny;
}

bool FaceSettings::AddFace(const char* name) {
  if (!IsFaceFileName(name)) return false;
  FaceRecord record = {};
  // A file that cannot be read whole is not a face, whatever its first bytes hold.
  if (!ReadFaceRecordFile(name, &record)) return false;
  if (!IsValidFaceRecord(record)) {
    DebugPrint("Face file %s names a part below %d; not listed\n", name, FACE_FIRST_PART_NUMBER);
    return false;
  }
  // IndexOf compares case exactly while the order ignores it, so "Bob.fac" and "bob.fac" are two
  // neighbouring entries. Adding a listed name again only refreshes its record.
  int32_t existing = IndexOf(name);
  if (existing != -1) {
    ItemAt(existing)->record = record;
    return true;
  }
  FaceListItem* item = new FaceListItem();
  std::snprintf(item->name, sizeof(item->name), "%s", name);
  item->record = record;
  for (int32_t i = 0; i < items.Size(); i++) {
    // The new item goes before the first name that sorts after it. With "adam.fac" and "carl.fac"
    // listed, "Bob.fac" stops at i = 1 and is put after item 0. Index 0 has no item before it,
    // hence the separate front case.
    if (AsciiCompareNoCase(ItemAt(i)->name, name) > 0) {
      if (i == 0) {
        items.AddToFront(item);
      } else {
        items.AddAfter(items.At(i - 1), item);
      }
      return true;
    }
  }
  items.Add(item);
  return true;
}

const char* FaceSettings::GetName(int32_t index) const {
  FaceListItem* item = ItemAt(index);
  return item ? item->name : "";
}

int32_t FaceSettings::IndexOf(const char* name) const {
  if (!name) return -1;
  for (int32_t i = 0; i < items.Size(); i++) {
    if (std::strcmp(ItemAt(i)->name, name) == 0) return i;
  }
  return -1;
}

void FaceSettings::CopyRecord(int32_t index, FaceRecord* destination) const {
  FaceListItem* item = ItemAt(index);
  // A bad index leaves the destination as it was.
  if (!VASSERT(item != nullptr)) return;
  *destination = item->record;
}

bool FaceSettings::GetRecordByName(const char* name, FaceRecord* destination) const {
  int32_t index = IndexOf(name);
  // The file must still be there, yet the record comes from the list, so a file changed since the
  // last Scan or AddFace gives its earlier contents.
  if (index == -1 || !FaceExists(name)) return false;
  CopyRecord(index, destination);
  return true;
}

void FaceSettings::DeleteAt(int32_t index) {
  FaceListItem* item = ItemAt(index);
  if (!VASSERT(item != nullptr)) return;
  items.Remove(item);
  // Both paths are built before the item is deleted, because they read the name stored inside it.
  std::string facePath = ResolvedFacePath(item->name, true);
  std::string voicePath;
  bool hasVoice = MakeVoicePath(item->name, voicePath);
  delete item;
  // The results of the removals are ignored: a face may have no voice file, and the entry has left
  // the list either way.
  if (!facePath.empty()) std::remove(facePath.c_str());
  if (hasVoice) std::remove(ResolveWritePath(voicePath).c_str());
}

void FaceSettings::DeleteByName(const char* name) {
  int32_t index = IndexOf(name);
  if (!VASSERT(index != -1)) return;
  DeleteAt(index);
}

void FaceSettings::Clear() {
  // The list holds plain pointers, so it is emptied right after the items are deleted; an index
  // used in between would reach freed memory.
  for (int32_t i = items.Size() - 1; i >= 0; i--) delete items.At(i);
  items.Clear();
}
