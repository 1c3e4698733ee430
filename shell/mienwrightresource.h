// The face parts' resources: the face folder and archives at start-up, and the part lists.
#pragma once

#include <cstdint>
#include <string>

#include "gexlib/gexlib.h"
#include "gexlib/gexlist.h"

class ResourceIniFile;

// Resource numbers of the face parts.
constexpr int32_t MW_PART_BASE = 1020000;         // face-part archives, part lists and pictures
constexpr int32_t MW_ARCHIVE_BASE = 1000000;      // the further face archives
constexpr int32_t MW_COPIED_INI = 1000001;        // copied to "mienwright.ini" in the face folder
constexpr int32_t MW_NUM_ARCHIVES = 11;           // per base, highest number first
constexpr int32_t MW_NUM_PART_LIST_NUMBERS = 10;  // candidates for the part list, highest first
constexpr const char* MW_COPY_NAME = "mienwright.ini";
constexpr const char* MW_SETTINGS_KEY = "MienwrightPath";
// Limits on what a part list can make us do, so that a broken or hostile resource stays cheap:
// pieces per list (and clothing per torso), characters of a torso's text, characters of a token.
constexpr int32_t MW_MAX_PIECES = 1000;
constexpr int32_t MW_MAX_TORSO_TEXT = 256;
constexpr int32_t MW_MAX_TOKEN = 49;

// Sets the face folder, registers it and the face archives, and opens them; once at start-up.
void LoadMienwrightArchives();
// The face folder from the string id, replaced by a non-empty "MienwrightPath" setting.
void SetFaceFolderFromSettings();

// One piece of a part list; a torso's further items are the clothing that fits it.
class ResNumber : public gexObject {
 public:
  explicit ResNumber(int32_t number) : resNumber(number) {}
  ~ResNumber() override;

  int32_t resNumber;
  gexList subList;  // owned ResNumber items
};

// An owning list of pieces.
class ResNumberList : public gexObject {
 public:
  ~ResNumberList() override { Clear(); }
  void Add(ResNumber* item) { items.Add(item); }
  ResNumber* At(int32_t index) const { return static_cast<ResNumber*>(items.At(index)); }
  int32_t Size() const { return items.Size(); }
  void Clear();

 private:
  gexList items;
};

// The part lists the face editor offers, read from the part-list INI resource.
class MWResourceManager : public gexObject {
 public:
  MWResourceManager();
  ~MWResourceManager() override;

  bool HasParts() const;
  bool HasFaceParts() const { return HasParts(); }
  int32_t GetPart(int32_t part, int32_t position, int32_t torso) const;
  int32_t GetCount(int32_t part, int32_t torso) const;
  int32_t GetRandomPosition(int32_t part, int32_t torso) const;
  int32_t FindPart(int32_t part, int32_t number, int32_t torso) const;
  int32_t FindTorso(int32_t torso) const;
  int32_t GetPartListNumber() const { return iniNumber; }

 private:
  // The list of a part type, null for CLOTHING and other values.
  ResNumberList* ListOf(int32_t part);
  const ResNumberList* ListOf(int32_t part) const;
  ResourceIniFile* OpenSection(const char* name);
  void ReadList(int32_t part, ResNumberList* list);
  void ReadClothing(const char* torsoText, ResNumber* torso);
  void AddClothingKey(ResourceIniFile* ini, int32_t key, ResNumber* torso);
  void UpdateCopy();

  int32_t iniNumber = 0;
  bool copyUpdated = false;
  bool searched = false;
  ResourceIniFile* ini = nullptr;  // the part list while the lists are read
  ResNumberList lists[11];         // TORSO, HEAD, LEYE, REYE, HAIR, NOSE, MOUTH, LBROW, RBROW,
                                   // FACIALHAIR, GLASSES
  std::string copyPath;
};
