// Built faces: the 76-byte face record and its files, the face list, and the face drawn in layers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gexlib/gexlib.h"
#include "gexlib/gexlist.h"
#include "gexlib/gexview.h"

class Character;
class gexEvent;
class gexPlane;

// The twelve part types of a made face, the index into the arrays of a FaceRecord. The names are
// also the section names of the part lists.
enum FacePartType : int32_t {
  FACE_TORSO = 0,
  FACE_CLOTHING = 1,
  FACE_HEAD = 2,
  FACE_LEYE = 3,
  FACE_REYE = 4,
  FACE_HAIR = 5,
  FACE_NOSE = 6,
  FACE_MOUTH = 7,
  FACE_LBROW = 8,
  FACE_RBROW = 9,
  FACE_FACIALHAIR = 10,
  FACE_GLASSES = 11,
};
constexpr int32_t FACE_NUM_PARTS = 12;
// The first number of the face-part pictures; a part number is 0 or at least this.
constexpr int32_t FACE_FIRST_PART_NUMBER = 1020000;
// The record's size on disk, in high-score rows and in reward rows.
constexpr std::size_t FACE_RECORD_BYTES = 76;
// Face file names live in 28-byte fields: 27 characters and the terminating zero.
constexpr std::size_t FACE_NAME_CHARS = 27;
constexpr int32_t FACE_DEFAULT_VOICE = 33;
// The human voices a face speaks with.
constexpr int32_t FACE_FIRST_VOICE = 33;
constexpr int32_t FACE_LAST_VOICE = 42;
constexpr int32_t FACE_RESET_COLOUR_SET = 1;
// The box that the offsets keep every part inside, in pixels.
constexpr int32_t FACE_BOX_WIDTH = 100;
constexpr int32_t FACE_BOX_HEIGHT = 84;

// A made face: the picture of each part, the skin colour set and each part's position offset.
// Stored as 76 little-endian bytes without gaps; the in-memory layout matches but files are
// always read and written field by field through FaceRecordFromBytes and FaceRecordToBytes.
struct FaceRecord {
  int32_t partNumbers[FACE_NUM_PARTS];  // 0 = the part is absent
  int8_t colourSet;                     // cel 0-3 of the torso and head pictures
  int8_t offsetX[FACE_NUM_PARTS];
  int8_t offsetY[FACE_NUM_PARTS];
  uint8_t reserved[3];  // carried along unchanged
};
static_assert(sizeof(FaceRecord) == FACE_RECORD_BYTES, "a face record is 76 bytes");

void FaceRecordFromBytes(const uint8_t bytes[FACE_RECORD_BYTES], FaceRecord* record);
void FaceRecordToBytes(const FaceRecord& record, uint8_t bytes[FACE_RECORD_BYTES]);
// Each part number is 0 or at least FACE_FIRST_PART_NUMBER.
bool IsValidFaceRecord(const FaceRecord& record);

// The face folder: set once at start-up (LoadMienwrightArchives), Windows-style, relative to the
// program folder unless absolute.
void SetFaceFolder(const char* folder);
const char* GetFaceFolder();
// Whether a name can stand for a file of the face folder: 1 to 27 characters, no folder part. Names
// come from player files and other outside input, and must never reach outside the folder.
bool IsFaceFileName(const char* name);
// The face folder, a backslash and the name; empty for a name that IsFaceFileName refuses.
bool MakeFacePath(const char* name, char* path, std::size_t capacity);

// The face file can be opened for reading.
bool FaceExists(const char* name);
// Something stands under the face file's name, readable or not (or the name is no face file's):
// only a name that answers false may be given to a new face.
bool FaceNameTaken(const char* name);
// Reads a face file: exactly 76 bytes, or false (the record is then unchanged).
bool ReadFaceRecordFile(const char* name, FaceRecord* record);
// Writes a face file through a temporary file that is renamed into place.
bool WriteFaceRecordFile(const char* name, const FaceRecord& record);
// The voice number of a face file, made 33 (and written) when it has no voice file yet.
int32_t ReadFaceVoice(const char* name);
void WriteFaceVoice(const char* name, int32_t voice);

// One entry of the face list.
class FaceListItem : public gexObject {
 public:
  char name[FACE_NAME_CHARS + 1] = {};
  FaceRecord record = {};
};

// The face files of the face folder, in ascending order of their names compared without regard to
// case; owns its items.
class FaceSettings : public gexObject {
 public:
  FaceSettings();
  ~FaceSettings() override;

  bool Scan();
  bool AddFace(const char* name);
  int32_t GetCount() const { return items.Size(); }
  const char* GetName(int32_t index) const;
  int32_t IndexOf(const char* name) const;
  bool Contains(const char* name) const { return IndexOf(name) != -1; }
  void CopyRecord(int32_t index, FaceRecord* destination) const;
  bool GetRecordByName(const char* name, FaceRecord* destination) const;
  void DeleteAt(int32_t index);
  void DeleteByName(const char* name);
  void Clear();
  bool HasRejectedFiles() const { return rejectedFiles; }

 private:
  FaceListItem* ItemAt(int32_t index) const;

  gexList items;
  bool rejectedFiles = false;
};

// The character code installs these so that a face's layers report presses on the seat's figure
// to it and to the room; without them a press on a face only marks the held button.
struct FaceOwnerHooks {
  // Whether the owner's animation script runs one of its talking states (7 to 13).
  bool (*isTalking)(Character* owner) = nullptr;
  void (*showForced)(Character* owner) = nullptr;
  void (*onLeftDown)(gexEvent* event, Character* owner) = nullptr;
  void (*onRightDown)(gexEvent* event, Character* owner) = nullptr;
  void (*onLeftUp)(gexEvent* event, Character* owner) = nullptr;
  void (*onRightUp)(gexEvent* event, Character* owner) = nullptr;
  // The face editor's plane: a left release there stays with the editor.
  gexPlane* (*editorPlane)() = nullptr;
};
void SetFaceOwnerHooks(const FaceOwnerHooks& hooks);

// One drawn layer of a face.
class FacialFeature : public gexProp {
 public:
  explicit FacialFeature(Character* owner);

  void HandleEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;
  void OnRightDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void OnRightUp(gexEvent* event) override;
  Character* GetOwner() const { return owner; }

 private:
  Character* owner;
};

// A FaceRecord drawn on a plane as 27 layered views, kept inside the face box, with the mouth, jaw,
// eyes and brows changed by expressions (the lip-sync of a seat's figure).
class MienwrightFace : public gexObject {
 public:
  static constexpr int32_t NUM_VIEWS = 27;
  static constexpr int32_t DEFAULT_BASE_PRIORITY = 10;
  static constexpr int32_t GLASSES_CYCLE_TICKS = 10;

  MienwrightFace();
  ~MienwrightFace() override;
  virtual void Reset();

  void CreateViews(gexPlane* plane, Character* owner);
  void SetPosition(int32_t newX, int32_t newY);
  void SetPriority(int32_t priority);
  void SetPlane(gexPlane* plane);
  void Refresh();
  void SetPart(int32_t part, int32_t number);
  void ClearPart(int32_t part);
  int32_t GetPart(int32_t part) const;
  void SetColourSet(int8_t value);
  int8_t GetColourSet() const { return record.colourSet; }
  int8_t GetOffsetX(int32_t part) const;
  int8_t GetOffsetY(int32_t part) const;
  void MoveOffset(int32_t part, bool horizontal, int32_t delta);
  bool ResetOffsets(int32_t part);
  FacialFeature* GetFirstView(int32_t part) const;
  int32_t GetMinOffsetX(int32_t part) const;
  int32_t GetMaxOffsetX(int32_t part) const;
  int32_t GetMinOffsetY(int32_t part) const;
  int32_t GetMaxOffsetY(int32_t part) const;
  void HidePart(int32_t part);
  void HideAll();
  bool AllHidden() const;
  bool AnyShown() const { return !AllHidden(); }
  bool ContainsEvent(gexEvent* event) const;
  void UpdatePart(int32_t part);
  void SetExpression(int32_t expression, int32_t brow);

  bool IsValid() const { return IsValidFaceRecord(record); }
  // Reads the face file's 76 bytes into the record; false when it cannot be read whole.
  bool LoadFaceFile(const char* name);

  // The names the seat's figure code uses.
  bool ReadFaceFile(const char* name) { return LoadFaceFile(name); }
  void AttachToCharacter(gexPlane* plane, Character* owner) { CreateViews(plane, owner); }
  void MoveTo(int32_t newX, int32_t newY) { SetPosition(newX, newY); }
  void Show() { Refresh(); }
  void Hide() { HideAll(); }
  bool IsHidden() const { return AllHidden(); }
  // Lip-sync frames 1 to 14 pick mouth shapes and 15 to 20 eye states (a blink), any other the
  // rest shape; expression 0 rest, 1 pleased, 2 displeased (the brow moods).
  void ShowMouthFrame(int32_t frame, int32_t expression);
  // A face talks only with a head and a mouth to move.
  bool CanSpeak() const;

  const FaceRecord& GetRecord() const { return record; }
  void SetRecord(const FaceRecord& newRecord) { record = newRecord; }
  FacialFeature* GetViewAt(int32_t index) const;
  int32_t GetX() const { return x; }
  int32_t GetY() const { return y; }

 private:
  struct Limits {
    int32_t minX, maxX, minY, maxY;
  };
  Limits ComputeLimits(int32_t part) const;
  void ClampOffsets(int32_t part);
  void ShowPartPicture(int32_t part, int32_t i, int32_t number);
  void UpdateGlassesCycle(FacialFeature* view);
  void SetPartCels(int32_t part, int32_t cel);

  int32_t x = 0;
  int32_t y = 0;
  int32_t basePriority = DEFAULT_BASE_PRIORITY;
  FaceRecord record = {};
  FacialFeature* views[NUM_VIEWS] = {};
};

// The expression table: what an expression code does to the head, the mouth and the eyes.
struct FaceExpression {
  int32_t jawStep;   // added to the head's picture number
  int32_t mouthCel;  // also the facial hair's cel
  int32_t eyeCel;
};
FaceExpression GetFaceExpression(int32_t expression);
// The views of each part: the first view index and the count.
int32_t GetFaceFirstView(int32_t part);
int32_t GetFaceViewCount(int32_t part);
// The drawing layer of a view, added to the face's base priority.
int32_t GetFaceLayer(int32_t view);
// The picture of the n-th view of a part, as this product's shell answers it.
int32_t GetFacePartView(int32_t number, int32_t index, int32_t count);
