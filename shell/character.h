// The shell's side of the seat characters: the computer characters' commands, names and figures,
// and their own situations. This product has none: its seats show stock faces and built faces.
#pragma once

#include <cstdint>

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

// The figures of the computer characters: per character id, its body picture, whether a second
// picture (number + 1) shows it facing left, and its number of blink variants.
struct CharacterArt {
  int32_t characterId;
  int32_t twoPictures;
  int32_t bodyPicture;
  int32_t blinkVariants;
};
constexpr int32_t NUM_CHARACTER_ART_ROWS = 33;

// The row of a character id; an assertion and 0 when none.
int32_t FindCharacterArtRow(int32_t id);
const CharacterArt& GetCharacterArt(int32_t row);
// The body picture, + 1 when the figure has a second picture and alternate is false.
int32_t GetCharacterBodyView(int32_t id, bool alternate);
int32_t GetCharacterArtFlag(int32_t id);

// A character's own situation number for one of the generic codes 1012, 1014, 1026, 1028, 1046,
// 1063, 1096, 1128, 1185 and 1186; -1 for any other code, a character without its own form or an
// index outside the table.
int32_t GetCharacterSituation(int32_t code, int32_t characterIndex);
