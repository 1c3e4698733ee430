#include "shell/character.h"

#include <cstdio>

#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/debug.h"

namespace {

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
