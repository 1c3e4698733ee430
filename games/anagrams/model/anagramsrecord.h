// The stored forms of Anagrams: the player file's 60-byte block and the saved game's 240-byte
// round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/anagrams/model/anagramsrules.h"
#include "games/anagrams/model/anagramsscene.h"

// The player block, little-endian: 0 auto-solve (1), 1 unused (3), 4 win fraction (float),
// 8 talking skulls (1), 9 obscure words (1), 10 unused (2), then for the difficulties 0 to 2 in
// turn: 12 games played, 24 bunches won, 36 best banana time in ticks (0 none), 48 completed games
// (int32 each).
constexpr std::size_t ANAGRAMS_PLAYER_DATA_BYTES = 60;
static_assert(ANAGRAMS_PLAYER_DATA_BYTES == 12 + 4 * 3 * 4);

struct AnagramsPlayerData {
  AnagramsOptions options;
  AnagramsStatistics statistics[ANAGRAMS_NUM_DIFFICULTIES];
};

// Reads a block of a player file: the win fraction takes the nearest of the three allowed values
// (Easy for one that is not a number), the flags read as 0 or 1 and a count below 0 as 0.
AnagramsPlayerData ReadAnagramsPlayerData(const uint8_t* block);
void WriteAnagramsPlayerData(const AnagramsPlayerData& data, uint8_t* block);
void WriteAnagramsDefaultPlayerData(uint8_t* block);
// Zeroes the statistics and keeps the options.
void ClearAnagramsStatistics(uint8_t* block);

// The saved round, little-endian, NUL-terminated words in fields of 7 bytes:
//   0 game over (1), 1 words on the bar n (1), 2 the words (20 x 7; slots n and up zero),
//   142 their kinds (20 x int16), 182 scrambled word, 189 letter pool, 196 typed word (7 each),
//   203 target, 204 total, 205 score (1 each), 206 round-clock ticks, 208 banana-clock ticks
//   (int16 each), 210 bananas won, 211 solved, 212 round ended, 213 auto-solve, 214 win fraction
//   x 100, 215 talking skulls, 216 obscure words (1 each), 217 unused (1), 218 the natives'
//   states, 224 their bananas (3 x int16 each), 230 the monkey's type, 232 banana steps (int16
//   each), 234 unused (2), 236 banana step size (float).
constexpr std::size_t ANAGRAMS_SAVE_BYTES = 240;
static_assert(ANAGRAMS_SAVE_BYTES == 2 + ANAGRAMS_MAX_WORDS * (ANAGRAMS_WORD_CHARS + 2) +
                                         3 * ANAGRAMS_WORD_CHARS + 3 + 2 * 2 + 8 + 6 * 2 + 2 * 2 +
                                         2 + 4);

struct AnagramsSaveRecord {
  uint8_t gameOver = 0;
  AnagramsBar bar;
  AnagramsLetters letters;
  int32_t target = 0;
  int32_t total = 0;
  int32_t score = 0;
  int32_t clockTicks = 0;
  int32_t bananaTicks = 0;
  uint8_t bananasWon = 0;
  uint8_t solved = 0;
  uint8_t roundEnded = 0;
  AnagramsOptions options;
  int32_t nativeStates[ANAGRAMS_NUM_NATIVES] = {};
  int32_t nativeBananas[ANAGRAMS_NUM_NATIVES] = {};
  int32_t monkeyType = 0;
  int32_t bananaSteps = 0;
  float stepSize = 0.0f;
};

// The record of a round and its scene as the save block stores them: a native fetching or eating
// a banana is stored idle (or done, with no banana left), the monkey's pending acts as the acts.
AnagramsSaveRecord MakeAnagramsSaveRecord(const AnagramsRound& round, const AnagramsScene& scene);
void WriteAnagramsSaveRecord(const AnagramsSaveRecord& record, uint8_t* out);
// Reads a block from outside (a saved game): false, with `out` unchanged, unless the bytes are a
// whole block whose every field lies within what a round can reach: flags 0 or 1, up to 20 words
// of 3 to 6 letters, once each, hidden, found or revealed, the total their points and the score
// those of the found ones, a target not above the total, six scrambled letters with a pool and a
// typed word that hold exactly them, clocks within the round, an allowed win fraction, natives'
// states and bananas and the monkey's type of the kinds stored, at most six banana steps and a
// step size that is a number of 0 to 100.
bool ReadAnagramsSaveRecord(const uint8_t* data, std::size_t size, AnagramsSaveRecord& out);
