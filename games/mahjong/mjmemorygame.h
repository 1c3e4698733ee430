// Raziriz Edodiv's controller: it runs the game step the state holds each time the room script
// calls it, hands the timed parts of a turn (the deal, the peek, the comparison of two turned
// tiles, the removal of a pair) to short step scripts, records the statistics when a game ends and
// copies the state to and from a saved game.
#pragma once

#include <cstdint>

// The sounds of a turn, by tile set (0 Chinese, 1 Egyptian).
constexpr int32_t MJMSOUND_FLIP[2] = {3103, 3102};
constexpr int32_t MJMSOUND_PEEK_OVER = 4026;

class MJMemoryGame {
 public:
  void Init() { busy_ = false; }
  // Stops what runs, starts a new game and runs its first step at once.
  void NewGame();
  void Advance();
  void RecordStatistics();
  // The state as the last step left it.
  void SaveGame(uint8_t* buffer) const;
  // False, and the game left as it was, when the block is not one this game can play on.
  bool RestoreGame(const uint8_t* buffer);

  // Set while the peek, a comparison or a removal runs: the tiles take no clicks meanwhile.
  bool IsBusy() const { return busy_; }
  void SetBusy(bool busy) { busy_ = busy; }

 private:
  bool busy_ = false;
};
