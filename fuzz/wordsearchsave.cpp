// A Word Search saved game comes from a saved-game file: any bytes must be refused whole or give
// a game that saves to a block it restores again unchanged, and whose every word can be found.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "games/wordsearch/model/wsheadless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeadlessWordSearch ws(static_cast<uint32_t>(size));
  ws.lists.lists.push_back({"Animals", {"bear", "lion", "tiger"}});
  ws.shell.humans[1] = size % 2 == 0;
  if (!ws.game.Restore(data, size)) return 0;
  const std::vector<uint8_t> saved = ws.game.Save();
  HeadlessWordSearch again(1);
  again.lists.lists = ws.lists.lists;
  again.shell.humans[1] = ws.shell.humans[1];
  if (!again.game.Restore(saved.data(), saved.size()) || again.game.Save() != saved) std::abort();

  // Every placed word lies where the block says: a selection from its start to its end finds it.
  for (int turn = 0; turn < 200 && !ws.game.IsSolved(); ++turn) {
    const WordSearchPuzzleWord* next = nullptr;
    for (const WordSearchPuzzleWord* word : ws.game.GetPuzzle().GetPlacedWords()) {
      if (!word->IsFound()) {
        next = word;
        break;
      }
    }
    if (!next) std::abort();
    if (!ws.SelectWord(*next, turn % 2 == 1)) ws.game.AdvanceClocks(60 * 1000);
  }
  ws.game.OnCommand(WS_CMD_SCRAMBLE);
  return 0;
}
