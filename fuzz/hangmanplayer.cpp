// The Hangman block of a player file is outside input: any 228 bytes must read as options the game
// offers and counters that are never negative, and write back to what was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "games/hangman/model/hangdata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t block[HANGMAN_PLAYER_DATA_SIZE] = {};
  std::memcpy(block, data, size < sizeof block ? size : sizeof block);
  const HangmanPlayerData read = ReadHangmanPlayerData(block);
  if (!AreHangmanOptionsValid(read) || read.classicPlayed < 0 || read.showdownHighScore[4] < 0)
    std::abort();
  uint8_t written[HANGMAN_PLAYER_DATA_SIZE];
  WriteHangmanPlayerData(read, written);
  if (!(ReadHangmanPlayerData(written) == read)) std::abort();
  return 0;
}
