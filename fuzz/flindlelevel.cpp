// A Flindle level file is outside input: a loose file beats the archives. Any bytes must load as
// a board whose counts and links hold, whose pieces lie in rows 0 to 10, and whose first shots
// land without losing a piece.
#include "games/flindle/model/flindlelevel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "games/flindle/model/flindlebot.h"
#include "games/flindle/model/flindlehost.h"

namespace {

// Serves the fuzz input as the level text. The seed is the input's length, so a failing input
// replays with the same random draws.
class BytesHost : public FlindleSeededHost {
 public:
  BytesHost(const uint8_t* data, size_t size)
      : FlindleSeededHost(uint32_t(size)), text_(reinterpret_cast<const char*>(data), size) {}
  // The level number is ignored and the load always succeeds, so whichever level is asked for gets
  // the same bytes.
  bool LoadLevelText(int32_t, std::string& text) override {
    text = text_;
    return true;
  }

 private:
  std::string text_;
};

void CheckBoard(const FlindleBoard& board) {
  int32_t total = 0;
  for (FlindleCell c = 0; c < FLINDLE_CELLS; ++c) {
    total += board.IsOccupied(c);
    for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d) {
      const FlindleCell n = board.Neighbour(c, d);
      // Kinds are compared only once both cells are known to be occupied. A link must be set
      // exactly when they match: a missing link aborts as surely as a stray one.
      const bool same =
          board.IsOccupied(c) && board.IsOccupied(n) && board.KindAt(c) == board.KindAt(n);
      if (board.Link(c, d) != same) std::abort();
    }
  }
  if (total != board.PiecesOnBoard()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BytesHost host(data, size);
  FlindleSettings settings;
  settings.firstBoard = "100";
  settings.randomMidChance = 0;
  // Each pass starts from a fresh chain and board, with the board count preset to 0, 4 or 13, so
  // nothing carries over between levels.
  for (int32_t level : {1, 5, 14}) {
    FlindleLevelChain chain;
    chain.boardName = "100";
    FlindleOpenLevel open;
    FlindleBoard board;
    board.SetBoardCount(level - 1);
    LoadNextFlindleBoard(board, chain, open, settings, host, true);
    CheckBoard(board);
    if (board.IsDeadZoneOccupied() || board.OrderSize() > FLINDLE_ORDER_SIZE) std::abort();
    const FlindleAimTable aims = BuildFlindleAimTable(board.PlayRect());
    for (int32_t shot = 0; shot < 3 && board.PiecesOnBoard() > 0; ++shot) {
      const FlindleTarget target = PrecalcAim(board, aims, ChooseFlindleAim(board, aims, 35));
      const int32_t before = board.PiecesOnBoard();
      const FlindleLanding landing =
          LandFlindlePiece(board, target.cell, board.TakeShot(host), target.stop);
      // The shot itself adds one piece, so with 20 before and 3 removed, 18 must remain.
      if (board.PiecesOnBoard() != before + 1 - landing.RemovedCount()) std::abort();
      CheckBoard(board);
    }
  }
  return 0;
}
