// Anagrams' saved round and player block are outside input: a save block is refused or reads as
// a round within its ranges that writes back to the same bytes; a player block always reads as
// allowed options and counts not below zero.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "games/anagrams/model/anagramsrecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= ANAGRAMS_PLAYER_DATA_BYTES) {
    const AnagramsPlayerData player = ReadAnagramsPlayerData(data);
    const float f = player.options.winFraction;
    if (f != ANAGRAMS_EASY_FRACTION && f != ANAGRAMS_MEDIUM_FRACTION &&
        f != ANAGRAMS_DIFFICULT_FRACTION)
      std::abort();
    for (const AnagramsStatistics& s : player.statistics)
      if (s.played < 0 || s.bunchesWon < 0 || s.bestBananaTicks < 0 || s.completed < 0)
        std::abort();
  }
  AnagramsSaveRecord record;
  if (!ReadAnagramsSaveRecord(data, size, record)) return 0;
  if (record.bar.numWords > ANAGRAMS_MAX_WORDS || record.score > record.total ||
      record.target > record.total || record.clockTicks > ANAGRAMS_ROUND_TICKS)
    std::abort();
  uint8_t again[ANAGRAMS_SAVE_BYTES];
  WriteAnagramsSaveRecord(record, again);
  AnagramsSaveRecord reread;
  if (!ReadAnagramsSaveRecord(again, sizeof again, reread) || reread.score != record.score ||
      std::memcmp(reread.letters.pool, record.letters.pool, sizeof reread.letters.pool) != 0)
    std::abort();
  return 0;
}
