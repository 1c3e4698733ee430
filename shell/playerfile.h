// Player files as bytes: parsed with every stored size checked, built, and written via a temp file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/player.h"

// The player file's bytes: int32 900 and the settings record, int32 P and the product block, then
// for each game of the table its int32 size and block (little-endian).

// The sizes the program expects, taken from the shell.
struct PlayerFileLayout {
  int32_t productSize = 0;
  std::vector<int32_t> gameSizes;
};

struct PlayerFileContents {
  GameSettings settings;
  // False when the stored record had another size: the caller writes defaults.
  bool settingsRead = false;
  bool productRead = false;
  std::vector<uint8_t> product;
  // Games whose stored size differed have an empty block here and gameRead false.
  std::vector<std::vector<uint8_t>> games;
  std::vector<bool> gameRead;
};

// Reads a whole player file into `out`; false (with a debug line saying why) when a stored size is
// negative or larger than the bytes that follow it, that is for any truncated or hostile file.
// Blocks of another size are skipped; bytes after the last game's block are ignored.
bool ParsePlayerFile(const uint8_t* data, std::size_t size, const PlayerFileLayout& layout,
                     PlayerFileContents& out);

// The file's bytes for a record and its blocks; the record's run-time address bytes are zeros.
std::vector<uint8_t> BuildPlayerFile(const GameSettings& settings,
                                     const std::vector<uint8_t>& product,
                                     const std::vector<std::vector<uint8_t>>& games);

// Writes bytes to a temporary file beside path and renames it over path.
bool WriteFileReplacing(const char* path, const std::vector<uint8_t>& bytes);
