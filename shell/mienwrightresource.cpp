/*
 * Reads the face part lists from an INI resource in the program's archives into memory and answers
 * lookups by list position. The manager's constructor takes the folder from GetFaceFolder and the
 * resource from pApp's resource manager, so LoadMienwrightArchives has to come first. ReadList
 * fills one list per part type, and each torso entry carries its own clothing in a sublist.
 * Reading shares one INI object whose current section changes from call to call. Once the
 * constructor is done that object is gone and the queries work on the lists alone.
 */
#include "shell/mienwrightresource.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/resourceinifile.h"
#include "gexlib/platform/util.h"
#include "shell/face.h"

namespace {

constexpr int32_t FACE_FOLDER_CHARS = 260;
constexpr const char* FACE_FOLDER_STRING = "SID_SHELL_MIENWRIGHTPATH";
constexpr const char* CLOTHING_SECTION = "CLOTHING";

// The part types that have lists of their own, in the order of the manager's lists.
struct ListType {
  int32_t part;
  const char* section;
};
// A row's index is also the index into the manager's lists. FindTorso, GetCount and GetPart use
// lists[0] for the torsos, so that row has to stay first. Clothing has no row because it hangs
// under its torso.
constexpr ListType kListTypes[] = {
    {FACE_TORSO, "TORSO"},     {FACE_HEAD, "HEAD"},
    {FACE_LEYE, "LEYE"},       {FACE_REYE, "REYE"},
    {FACE_HAIR, "HAIR"},       {FACE_NOSE, "NOSE"},
    {FACE_MOUTH, "MOUTH"},     {FACE_LBROW, "LBROW"},
    {FACE_RBROW, "RBROW"},     {FACE_FACIALHAIR, "FACIALHAIR"},
    {FACE_GLASSES, "GLASSES"},
};
constexpr int32_t kNumLists = int32_t(sizeof(kListTypes) / sizeof(kListTypes[0]));

int32_t ListIndexOf(int32_t part) {
  for (int32_t i = 0; i < kNumLists; i++) {
    if (kListTypes[i].part == part) return i;
  }
  return -1;
}

// The leading decimal number of a token, held at the int32 limits; false when it has none.
bool ParseLeadingInt(const char* text, int32_t* value) {
  errno = 0;
  char* end = nullptr;
  long long number = std::strtoll(text, &end, 10);
  // Text after the digits is ignored, so "12abc" gives 12, while "abc" leaves end at the start and
  // fails.
  if (end == text) return false;
  if (number > INT32_MAX) number = INT32_MAX;
  if (number < INT32_MIN) number = INT32_MIN;
  *value = int32_t(number);
  return true;
}

// A missing key and a stored 0 both read as 0, which callers take as no piece.
int32_t ReadKey(ResourceIniFile* ini, int32_t key) {
  char name[16];
  std::snprintf(name, sizeof(name), "%d", key);
  return ini->GetInt(name, 0);
}

}  // namespace

void SetFaceFolderFromSettings() {
  char folder[FACE_FOLDER_CHARS + 1] = "";
  std::snprintf(folder, sizeof(folder), "%s", GetStringManager()->GetString(FACE_FOLDER_STRING));
  // The program's one settings object, so the file is read once and an unreadable one is told once.
  if (pApp && pApp->poIniFile) {
    char configured[FACE_FOLDER_CHARS + 1] = "";
    pApp->poIniFile->GetString(MW_SETTINGS_KEY, "", configured, sizeof(configured));
    // A configured folder replaces the one from the string table; an empty or absent setting
    // leaves that in place.
    if (configured[0] != '\0') std::snprintf(folder, sizeof(folder), "%s", configured);
  }
  SetFaceFolder(folder);
}

void LoadMienwrightArchives() {
  SetFaceFolderFromSettings();
  AddArchiveFolder(GetFaceFolder());
  for (int32_t base : {MW_PART_BASE, MW_ARCHIVE_BASE}) {
    // Names are added from the highest number down, the whole part range before the archive range,
    // and OpenArchives runs only after the last one.
    for (int32_t n = MW_NUM_ARCHIVES - 1; n >= 0; n--) {
      char name[32];
      std::snprintf(name, sizeof(name), "%d.prf", base + n);
      AddArchiveName(name);
    }
  }
  if (pApp) pApp->OpenArchives();
}

// A torso owns the clothing entries that AddClothingKey put in its sublist, so they go with it.
ResNumber::~ResNumber() {
  for (int32_t i = subList.Size() - 1; i >= 0; i--) delete subList.At(i);
  subList.Clear();
}

// The list owns its pieces: pointers obtained from At are dead after this.
void ResNumberList::Clear() {
  for (int32_t i = items.Size() - 1; i >= 0; i--) delete items.At(i);
  items.Clear();
}

MWResourceManager::MWResourceManager() {
  char path[FACE_FOLDER_CHARS + 32];
  std::snprintf(path, sizeof(path), "%s\\%s", GetFaceFolder(), MW_COPY_NAME);
  // The path and the flag must be set before the first ReadList, because OpenSection calls
  // UpdateCopy, which uses both.
  copyPath = path;
  iniNumber = 0;
  copyUpdated = false;
  for (int32_t i = 0; i < kNumLists; i++) ReadList(kListTypes[i].part, &lists[i]);
  delete ini;
  // Nulled because the destructor deletes it too.
  ini = nullptr;
}

MWResourceManager::~MWResourceManager() {
  delete ini;
}

// Every successful call returns the same object switched to the named section, so a caller that
// goes back to an earlier section must open it again.
ResourceIniFile* MWResourceManager::OpenSection(const char* name) {
  if (!searched) {
    // Set before the search, so a failed search is not repeated by the calls for the other lists.
    searched = true;
    ResourceManager* manager = pApp ? pApp->poResourceManager : nullptr;
    for (int32_t n = MW_NUM_PART_LIST_NUMBERS - 1; manager && n >= 0; n--) {
      // The highest number present wins; the numbers above it are expected to be missing.
      if (!manager->IsAvailable(RESOURCE_TYPE_INI, MW_PART_BASE + n)) continue;
      Resource* resource = manager->Acquire(RESOURCE_TYPE_INI, MW_PART_BASE + n);
      if (!resource) continue;
      const uint8_t* data = resource->GetData();
      int32_t size = resource->GetSize();
      // A resource without data leaves ini null, and the search goes on to the next lower number.
      if (data && size > 0) {
        ini = new ResourceIniFile(data, std::size_t(size));
        iniNumber = MW_PART_BASE + n;
      }
      manager->Release(resource);
      if (ini) break;
    }
  }
  if (!ini || !ini->IsLoaded()) {
    ReportAssertion("face part list resource", __FILE__, __LINE__);
    return nullptr;
  }
  ini->SetSection(name);
  if (!copyUpdated) UpdateCopy();
  return ini;
}

void MWResourceManager::UpdateCopy() {
  // Set first, so the copy is tried once per manager whether or not it succeeds.
  copyUpdated = true;
  ResourceManager* manager = pApp ? pApp->poResourceManager : nullptr;
  if (!manager) return;
  Resource* resource = manager->Acquire(RESOURCE_TYPE_INI, MW_COPIED_INI);
  if (!resource) return;
  const uint8_t* data = resource->GetData();
  int32_t size = resource->GetSize();
  if (data && size > 0 && GetFileSizeByName(copyPath.c_str()) != size) {
    // Another reader's copy only: a failure to write it is not ours to report.
    ReplaceFileContents(ResolveWritePath(copyPath), data, std::size_t(size));
  }
  manager->Release(resource);
}

// Keys run from 1 without gaps: with keys 1, 2 and 4 present, only two pieces are read. Position
// is therefore key minus 1. The part must have a row in kListTypes.
void MWResourceManager::ReadList(int32_t part, ResNumberList* list) {
  int32_t index = ListIndexOf(part);
  ResourceIniFile* section = OpenSection(kListTypes[index].section);
  if (!section) return;
  for (int32_t key = 1; key <= MW_MAX_PIECES; key++) {
    int32_t number = ReadKey(section, key);
    if (number == 0) return;
    ResNumber* piece = new ResNumber(number);
    list->Add(piece);
    if (part != FACE_TORSO) continue;
    char name[16];
    std::snprintf(name, sizeof(name), "%d", key);
    char text[MW_MAX_TORSO_TEXT + 1];
    section->GetString(name, "", text, sizeof(text));
    // A torso's value is read twice, as a number for the piece and as text for the clothing keys
    // that follow it.
    ReadClothing(text, piece);
    // The clothing was read from its own section; the torso keys go on from here.
    section = OpenSection(kListTypes[index].section);
    if (!section) return;
  }
  DebugPrint("Face part list %s is cut at %d pieces\n", kListTypes[index].section, MW_MAX_PIECES);
}

void MWResourceManager::AddClothingKey(ResourceIniFile* clothing, int32_t key, ResNumber* torso) {
  int32_t number = ReadKey(clothing, key);
  // A key without a piece is skipped rather than ending the list, so later clothing moves up a
  // position.
  if (number != 0) torso->subList.Add(new ResNumber(number));
}

// For the text "7 3-5 9" the 7 and the space are passed over, then keys 3, 4, 5 and 9 are looked
// up in the clothing section. The INI is left on that section.
void MWResourceManager::ReadClothing(const char* torsoText, ResNumber* torso) {
  ResourceIniFile* clothing = OpenSection(CLOTHING_SECTION);
  if (!clothing) return;
  const char* p = torsoText;
  while (std::isdigit(static_cast<unsigned char>(*p))) p++;
  if (*p) p++;  // the one separator after the torso's number
  // Keys looked up for this torso, so that a hostile text of many long ranges stays cheap.
  int32_t budget = MW_MAX_PIECES;
  while (*p && budget > 0) {
    while (*p && std::isspace(static_cast<unsigned char>(*p))) p++;
    const char* start = p;
    while (*p && !std::isspace(static_cast<unsigned char>(*p))) p++;
    std::size_t length = std::size_t(p - start);
    // Only trailing white space gives an empty token here.
    if (length == 0) break;
    char token[MW_MAX_TOKEN + 1];
    // p is already past the whole token, so the cut-off rest is dropped and not read as another
    // token.
    if (length > std::size_t(MW_MAX_TOKEN)) length = MW_MAX_TOKEN;
    std::memcpy(token, start, length);
    token[length] = '\0';
    int32_t first = 0, last = 0;
    // A leading hyphen is a minus sign, not a range. "-5" gives first and last -5; first is then
    // raised to 1 and the loop below does not run.
    if (const char* hyphen = std::strchr(token, '-'); hyphen && hyphen != token) {
      // A range with an end missing, such as "4-", is skipped whole.
      if (!ParseLeadingInt(token, &first) || !ParseLeadingInt(hyphen + 1, &last)) continue;
    } else {
      if (!ParseLeadingInt(token, &first)) continue;
      last = first;
    }
    // Keys are numbered from 1; a range can name at most what is left of the budget.
    first = std::max(first, 1);
    // The 64-bit key can step past a last of 2147483647 without overflow. A reversed range such as
    // "5-3" names no key.
    for (int64_t key = first; key <= last && budget > 0; key++, budget--) {
      AddClothingKey(clothing, int32_t(key), torso);
    }
  }
  if (budget == 0)
    DebugPrint("Clothing of torso %d is cut at %d keys\n", torso->resNumber, MW_MAX_PIECES);
}

ResNumberList* MWResourceManager::ListOf(int32_t part) {
  int32_t index = ListIndexOf(part);
  return index < 0 ? nullptr : &lists[index];
}

const ResNumberList* MWResourceManager::ListOf(int32_t part) const {
  int32_t index = ListIndexOf(part);
  return index < 0 ? nullptr : &lists[index];
}

bool MWResourceManager::HasParts() const {
  for (const ResNumberList& list : lists) {
    if (list.Size() > 0) return true;
  }
  return false;
}

// Torsos match on the last five digits of their numbers, so 100012 and 200012 count as the same
// one; the first match in the list wins.
int32_t MWResourceManager::FindTorso(int32_t torso) const {
  const ResNumberList& torsos = lists[0];
  for (int32_t i = 0; i < torsos.Size(); i++) {
    if (torsos.At(i)->resNumber % 100000 == torso % 100000) return i;
  }
  return -1;
}

// The torso matters only for clothing; an unknown torso or part type counts as 0.
int32_t MWResourceManager::GetCount(int32_t part, int32_t torso) const {
  if (part == FACE_CLOTHING) {
    int32_t index = FindTorso(torso);
    return index < 0 ? 0 : lists[0].At(index)->subList.Size();
  }
  const ResNumberList* list = ListOf(part);
  return list ? list->Size() : 0;
}

int32_t MWResourceManager::GetPart(int32_t part, int32_t position, int32_t torso) const {
  if (position < 0) return -1;
  if (part == FACE_CLOTHING) {
    int32_t index = FindTorso(torso);
    if (index < 0) return -1;
    const gexList& clothing = lists[0].At(index)->subList;
    if (position >= clothing.Size()) return -1;
    // The cast holds because AddClothingKey puts nothing but ResNumber objects in this list.
    return static_cast<ResNumber*>(clothing.At(position))->resNumber;
  }
  const ResNumberList* list = ListOf(part);
  if (!list || position >= list->Size()) return -1;
  return list->At(position)->resNumber;
}

// For clothing the position fits only the torso given here, as each torso has its own list.
int32_t MWResourceManager::GetRandomPosition(int32_t part, int32_t torso) const {
  return RandomInt(GetCount(part, torso));
}

// Compares the full number, unlike FindTorso, and returns the first position when a number is
// listed twice.
int32_t MWResourceManager::FindPart(int32_t part, int32_t number, int32_t torso) const {
  int32_t count = GetCount(part, torso);
  if (part != FACE_CLOTHING && !ListOf(part)) return -1;
  for (int32_t position = 0; position < count; position++) {
    if (GetPart(part, position, torso) == number) return position;
  }
  return -1;
}
