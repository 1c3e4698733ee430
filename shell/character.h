// The shell's side of the seat characters: the computer characters' commands, names and figures,
// and their own situations. This product has none: its seats show stock faces and built faces.
#pragma once

#include <cstdint>

#include "shell/linetables.h"
#include "shell/stockfaces.h"

constexpr int32_t NUM_CHARACTER_COMMANDS = 33;
constexpr int32_t NUM_CHARACTER_NAMES = 44;

int32_t GetNumAICharacters();
int32_t GetNumCharacters();
// -1 for every index: there are no computer characters.
int32_t GetCharacterId(int32_t index);
bool AllowDuplicateCharacters();
// The index whose id is id among the characters; an assertion and -1 when none.
int32_t GetCharacterIndex(int32_t id);
// The same search; an assertion and 0 when none (callers index arrays with it).
int32_t FindCharacterIndex(int32_t id);

// The Room's character menu command of index 0 to 32; -1 outside.
int32_t GetCharacterCommand(int32_t index);
// The index whose command this is; -1 when none.
int32_t GetCharacterForCommand(int32_t command);

// The string key of a character's name for ids 0 to 43, else null.
const char* GetCharacterNameKey(int32_t id);
// The name's text; an empty text outside the ids.
const char* GetCharacterName(int32_t id);
// Copies the name, at most 51 characters and the terminator.
void CopyCharacterName(int32_t id, char* buffer);

// The figures of the computer characters, one row per character id: its body picture, whether a
// second picture (number + 1) shows it facing left, its number of blink variants and up to 20
// habits (short animations), each a first animation number and a count of variants. A habit list
// ends at an entry whose first number is 0.
struct HabitEntry {
  int32_t first;
  int32_t variants;
  char name[36];
};
static_assert(sizeof(HabitEntry) == 44);
constexpr int32_t MAX_HABITS = 20;
struct CharacterArt {
  int32_t characterId;
  int32_t twoPictures;
  int32_t bodyPicture;
  int32_t blinkVariants;
  HabitEntry habits[MAX_HABITS];
};
static_assert(sizeof(CharacterArt) == 896);
constexpr int32_t NUM_CHARACTER_ART_ROWS = 33;

// The row of a character id; an assertion and 0 when none.
int32_t FindCharacterArtRow(int32_t id);
const CharacterArt& GetCharacterArt(int32_t row);
// The body picture, + 1 when the figure has a second picture and alternate is false.
int32_t GetCharacterBodyView(int32_t id, bool alternate);
int32_t GetCharacterArtFlag(int32_t id);
// The number of habits of a row (those before the first empty entry).
int32_t GetNumHabits(const CharacterArt& art);
// The habit of that name in a row; null when the row has none.
const HabitEntry* FindHabit(const CharacterArt& art, const char* name);

// A character's own situation number for one of the generic codes 1012, 1014, 1026, 1028, 1046,
// 1063, 1096, 1128, 1185 and 1186; -1 for any other code, a character without its own form or an
// index outside the table.
int32_t GetCharacterSituation(int32_t code, int32_t characterIndex);
