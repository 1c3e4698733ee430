// The player's 80-byte block of a maze game: twenty int32 words, little-endian. Words 0-5 are
// the settings (skill, theme, the two piece colours, the two piece genders), the rest the
// statistics of both games.
#pragma once

#include <cstdint>

#include "games/maze/model/gorlangame.h"

// The block of a new player of the room's game: its default settings, no statistics.
void DefaultMazeBlock(int32_t gameRoom, int32_t words[MAZE_DATA_WORDS]);
// Reads a block from outside. A damaged one (a setting outside the choices of either game, a count
// of games played or won below zero) is refused whole: false, the words untouched. Vessik's
// colours stay the state's to narrow.
bool ReadMazeBlock(const uint8_t* block, int32_t words[MAZE_DATA_WORDS]);
void WriteMazeBlock(const int32_t words[MAZE_DATA_WORDS], uint8_t* block);
