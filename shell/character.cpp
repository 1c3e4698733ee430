#include "shell/character.h"

#include <cstdio>

#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/debug.h"

namespace {

const StockFace kStockFacesA[NUM_STOCK_FACES_A] = {
    {1012027, 1012027, 0},    {1012016, 1012016, 0},    {1012039, 1012040, 1383},
    {1012002, 1012002, 1383}, {1012001, 1012001, 1383}, {1012003, 1012003, 1383},
    {1012004, 1012005, 1383}, {1012006, 1012007, 1383}, {1012008, 1012009, 1383},
    {1012010, 1012011, 1383}, {1012012, 1012012, 0},    {1012013, 1012014, 1383},
    {1012015, 1012015, 1383}, {1012017, 1012018, 1383}, {1012019, 1012020, 1383},
    {1012021, 1012022, 1383}, {1012023, 1012024, 1383}, {1012025, 1012025, 0},
    {1012026, 1012026, 1383}, {1012028, 1012029, 1383}, {1012030, 1012031, 1383},
    {1012032, 1012032, 1383}, {1012033, 1012034, 1383}, {1012035, 1012035, 1383},
    {1012036, 1012036, 1383}, {1012037, 1012037, 1383}, {1012038, 1012038, 1383},
    {1012041, 1012042, 1383}, {1012044, 1012045, 1383}, {1012046, 1012047, 1383},
    {1012048, 1012048, 1383}, {1012049, 1012049, 1383}, {1012050, 1012050, 1383},
    {1012051, 1012051, 1383}, {1012052, 1012052, 1383}, {1012053, 1012053, 1383},
    {1012054, 1012054, 1383}, {1012055, 1012055, 1383}, {1012056, 1012057, 1383},
    {1012058, 1012058, 1383}, {1012059, 1012059, 1383}, {1012060, 1012060, 1383},
    {1012061, 1012061, 1383}, {1012062, 1012062, 1383}, {1012063, 1012063, 1383},
    {1012064, 1012064, 1383}, {1012065, 1012065, 1383}, {1012066, 1012066, 1383},
    {1012067, 1012067, 1383}, {1012068, 1012068, 1383}, {1012069, 1012069, 1383},
    {1012070, 1012070, 1383}, {1012071, 1012071, 1383},
};

const StockFace kStockFacesB[NUM_STOCK_FACES_B] = {
    {1012072, 1012072, 1012043}, {1012073, 1012073, 1012043}, {1012074, 1012074, 1012043},
    {1012075, 1012075, 1012043}, {1012076, 1012076, 1012043}, {1012077, 1012077, 1012043},
    {1012078, 1012078, 1012043}, {1012079, 1012079, 1012043}, {1012080, 1012080, 1012043},
    {1012081, 1012081, 1012043}, {1012082, 1012082, 1012043}, {1012083, 1012083, 1012043},
    {1012084, 1012084, 1012043}, {1012085, 1012085, 1012043}, {1012086, 1012086, 1012043},
    {1012087, 1012087, 1012043}, {1012088, 1012088, 1012043}, {1012089, 1012089, 1012043},
    {1012090, 1012090, 1012043}, {1012091, 1012091, 1012043}, {1012092, 1012092, 1012043},
    {1012093, 1012093, 1012043}, {1012094, 1012094, 1012043}, {1012095, 1012095, 1012043},
    {1012096, 1012096, 1012043}, {1012097, 1012097, 1012043}, {1012098, 1012098, 1012043},
    {1012099, 1012099, 1012043}, {1012100, 1012100, 1012043}, {1012101, 1012101, 1012043},
    {1012102, 1012102, 1012043}, {1012103, 1012103, 1012043}, {1012104, 1012104, 1012043},
    {1012105, 1012105, 1012043}, {1012106, 1012106, 1012043}, {1012107, 1012107, 1012043},
    {1012108, 1012108, 1012043},
};

// Room menu commands of character indexes 0 to 32: three runs of command ids.
int32_t CommandOfIndex(int32_t index) {
  if (index <= 12) return 100076 + index;
  if (index <= 18) return 100103 + (index - 13);
  return 100089 + (index - 19);
}

// Ids 0 to 32 are the computer characters, 33 to 42 the human voices and 43 nobody, in the
// order of the voice names.
const char* const kCharacterNameKeys[NUM_CHARACTER_NAMES] = {
    "SID_SHELL_QUILLO",
    "SID_SHELL_MORVA",
    "SID_SHELL_ZUB",
    "SID_SHELL_TREVANT",
    "SID_SHELL_OLLUND",
    "SID_SHELL_VESPIN",
    "SID_SHELL_GRISSA",
    "SID_SHELL_KESTO",
    "SID_SHELL_FENNA",
    "SID_SHELL_ZORPLE",
    "SID_SHELL_SLOGRIN",
    "SID_SHELL_GRUMMOCK",
    "SID_SHELL_DRAVIK",
    "SID_SHELL_AMBRELLE",
    "SID_SHELL_KARSTA",
    "SID_SHELL_DORRIK",
    "SID_SHELL_SOLLAN",
    "SID_SHELL_ZIRRA",
    "SID_SHELL_MALDO",
    "SID_SHELL_ULLETTE",
    "SID_SHELL_RUFFO",
    "SID_SHELL_CORVELLA",
    "SID_SHELL_LUKO",
    "SID_SHELL_BRINNA",
    "SID_SHELL_TEODRIC",
    "SID_SHELL_ORLENA",
    "SID_SHELL_PEMBERT",
    "SID_SHELL_SKIPPO",
    "SID_SHELL_DELPHA",
    "SID_SHELL_ROZZIE",
    "SID_SHELL_GINGLE",
    "SID_SHELL_GLIMMO",
    "SID_SHELL_WISHKA",
    "SID_SHELL_HUMAN_VOICE_MALE_1",
    "SID_SHELL_HUMAN_VOICE_MALE_2",
    "SID_SHELL_HUMAN_VOICE_MALE_3",
    "SID_SHELL_HUMAN_VOICE_MALE_4",
    "SID_SHELL_HUMAN_VOICE_MALE_5",
    "SID_SHELL_HUMAN_VOICE_FEMALE_1",
    "SID_SHELL_HUMAN_VOICE_FEMALE_2",
    "SID_SHELL_HUMAN_VOICE_FEMALE_3",
    "SID_SHELL_HUMAN_VOICE_FEMALE_4",
    "SID_SHELL_HUMAN_VOICE_FEMALE_5",
    "SID_SHELL_NOBODY",
};

const CharacterArt kCharacterArt[NUM_CHARACTER_ART_ROWS] = {
    {0, 1, 2200100, 4},  {6, 1, 2200300, 4},  {2, 0, 2200400, 4},  {3, 1, 2200500, 4},
    {4, 1, 2200600, 4},  {7, 0, 2200700, 4},  {5, 0, 2200800, 4},  {12, 0, 2200900, 4},
    {8, 0, 2201000, 4},  {9, 0, 2201100, 4},  {11, 0, 2201200, 3}, {10, 0, 2201300, 3},
    {13, 0, 2204000, 4}, {1, 0, 2204600, 4},  {14, 0, 2204100, 4}, {15, 0, 2204200, 4},
    {16, 0, 2204300, 4}, {17, 0, 2204400, 4}, {18, 0, 2204500, 4}, {19, 1, 2205000, 4},
    {20, 1, 2205100, 4}, {21, 1, 2205200, 4}, {22, 1, 2205300, 4}, {23, 1, 2205400, 4},
    {24, 1, 2205500, 4}, {25, 1, 2205600, 4}, {26, 1, 2205700, 4}, {27, 1, 2205800, 4},
    {28, 1, 2205900, 4}, {29, 1, 2203000, 4}, {30, 0, 2203100, 4}, {31, 0, 2203200, 4},
    {32, 0, 2203300, 4},
};

constexpr int32_t NUM_SITUATION_ROWS = 33;
constexpr int32_t NUM_SITUATION_COLUMNS = 12;

// The characters' own situations. Only the characters whose lines this product carries have
// rows; every other row is "none" until their lines arrive.
const int32_t kNoSituations[NUM_SITUATION_COLUMNS] = {-1, -1, -1, -1, -1, -1,
                                                      -1, -1, -1, -1, -1, -1};
const int32_t kSituationsOf1[NUM_SITUATION_COLUMNS] = {111, 11,  211, 311,  601,  501,
                                                       801, 701, 901, 5001, 6023, 6024};
const int32_t kSituationsOf19[NUM_SITUATION_COLUMNS] = {100, 0,  200, 300, -1,   -1,
                                                        -1,  -1, -1,  -1,  6001, 6002};

const int32_t* SituationRow(int32_t characterIndex) {
  if (characterIndex == 1) return kSituationsOf1;
  if (characterIndex == 19) return kSituationsOf19;
  return kNoSituations;
}

// The column of each generic code; columns 8 and 9 have no code.
int32_t SituationColumn(int32_t code) {
  switch (code) {
    case 1028:
      return 0;
    case 1026:
      return 1;
    case 1012:
      return 2;
    case 1014:
      return 3;
    case 1096:
      return 4;
    case 1128:
      return 5;
    case 1063:
      return 6;
    case 1046:
      return 7;
    case 1185:
      return 10;
    case 1186:
      return 11;
    default:
      return -1;
  }
}

}  // namespace

int32_t GetNumStockFacesA() {
  return NUM_STOCK_FACES_A;
}
int32_t GetNumStockFacesB() {
  return NUM_STOCK_FACES_B;
}
int32_t GetNumStockFaces() {
  return NUM_STOCK_FACES;
}

StockFace GetStockFace(int32_t index) {
  if (index >= 0 && index < NUM_STOCK_FACES_A) return kStockFacesA[index];
  if (index >= NUM_STOCK_FACES_A && index < NUM_STOCK_FACES)
    return kStockFacesB[index - NUM_STOCK_FACES_A];
  return {0, 0, 0};
}

int32_t GetStockFaceIndex(const StockFace& record) {
  for (int32_t i = 0; i < NUM_STOCK_FACES; ++i) {
    StockFace face = GetStockFace(i);
    if (face.view == record.view && face.otherView == record.otherView &&
        face.faceCode == record.faceCode)
      return i;
  }
  return 0;
}

int32_t GetStockFaceView(int32_t index, bool facing) {
  StockFace face = GetStockFace(index);
  return facing ? face.view : face.otherView;
}

int32_t GetNumAICharacters() {
  return 0;
}
int32_t GetNumCharacters() {
  return GetNumAICharacters();
}
int32_t GetCharacterId(int32_t) {
  return -1;
}
bool AllowDuplicateCharacters() {
  return true;
}

int32_t GetCharacterIndex(int32_t id) {
  for (int32_t i = 0; i < GetNumCharacters(); ++i)
    if (GetCharacterId(i) == id) return i;
  ReportAssertion("false", __FILE__, __LINE__);
  return -1;
}

int32_t FindCharacterIndex(int32_t id) {
  for (int32_t i = 0; i < GetNumAICharacters(); ++i)
    if (GetCharacterId(i) == id) return i;
  ReportAssertion("false", __FILE__, __LINE__);
  return 0;
}

int32_t GetCharacterCommand(int32_t index) {
  if (index < 0 || index >= NUM_CHARACTER_COMMANDS) return -1;
  return CommandOfIndex(index);
}

int32_t GetCharacterForCommand(int32_t command) {
  for (int32_t i = 0; i < NUM_CHARACTER_COMMANDS; ++i)
    if (CommandOfIndex(i) == command) return i;
  return -1;
}

const char* GetCharacterNameKey(int32_t id) {
  if (id < 0 || id >= NUM_CHARACTER_NAMES) return nullptr;
  return kCharacterNameKeys[id];
}

const char* GetCharacterName(int32_t id) {
  const char* key = GetCharacterNameKey(id);
  return key ? GetStringManager()->GetString(key) : "";
}

void CopyCharacterName(int32_t id, char* buffer) {
  if (!VASSERT(buffer)) return;
  std::snprintf(buffer, 52, "%s", GetCharacterName(id));
}

int32_t GetCharacterSituation(int32_t code, int32_t characterIndex) {
  int32_t column = SituationColumn(code);
  if (column < 0 || characterIndex < 0 || characterIndex >= NUM_SITUATION_ROWS) return -1;
  return SituationRow(characterIndex)[column];
}

int32_t FindCharacterArtRow(int32_t id) {
  for (int32_t row = 0; row < NUM_CHARACTER_ART_ROWS; ++row)
    if (kCharacterArt[row].characterId == id) return row;
  ReportAssertion("false", __FILE__, __LINE__);
  return 0;
}

const CharacterArt& GetCharacterArt(int32_t row) {
  if (!VASSERT(row >= 0 && row < NUM_CHARACTER_ART_ROWS)) return kCharacterArt[0];
  return kCharacterArt[row];
}

int32_t GetCharacterBodyView(int32_t id, bool alternate) {
  const CharacterArt& art = kCharacterArt[FindCharacterArtRow(id)];
  return art.bodyPicture + (art.twoPictures == 1 && !alternate ? 1 : 0);
}

int32_t GetCharacterArtFlag(int32_t id) {
  return kCharacterArt[FindCharacterArtRow(id)].twoPictures;
}
