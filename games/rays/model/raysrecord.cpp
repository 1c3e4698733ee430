/*
 * Turns the game state and a player's settings and statistics into fixed byte layouts and back.
 * The write and read halves mirror each other field by field, padding included, so a change to one
 * needs the same change in the other. A state record is parsed in full, then checked for ranges
 * and for spots that agree with each other, and is handed out only if everything holds. Player
 * data is treated more leniently: values out of range are pulled into range instead of refusing
 * the block.
 */
#include "games/rays/model/raysrecord.h"

#include <cstring>
#include <limits>
#include <vector>

#include "gexlib/platform/littleendian.h"

namespace {

void WriteBoard(ByteWriter& out, const RaysBoard& board) {
  out.WriteBytes(board.squares, RAYS_GRIDSIZE);
  for (const auto& edge : board.spots)
    for (const RaysSpotRecord& spot : edge) {
      // A spot takes 16 bytes: the kind, three zeros and three 32-bit integers. ReadSpot skips the
      // same three bytes.
      out.WriteUInt8(spot.kind);
      out.WriteZeros(3);
      out.WriteInt32(spot.events);
      out.WriteInt32(spot.result);
      out.WriteInt32(spot.turn);
    }
  out.WriteUInt8(board.solved);
  out.WriteZeros(3);
}

bool IsFlag(uint8_t value) {
  return value <= 1;
}

bool ReadSpot(ByteReader& in, RaysSpotRecord& spot) {
  // The chain stops at the first short read and may leave the spot half filled, so callers must
  // drop the record on false.
  return in.ReadUInt8(spot.kind) && in.Take(3) && in.ReadInt32(spot.events) &&
         in.ReadInt32(spot.result) && in.ReadInt32(spot.turn);
}

bool ReadBoard(ByteReader& in, RaysBoard& board) {
  if (!in.ReadBytes(board.squares, RAYS_GRIDSIZE)) return false;
  for (auto& edge : board.spots)
    for (RaysSpotRecord& spot : edge)
      if (!ReadSpot(in, spot)) return false;
  return in.ReadUInt8(board.solved) && in.Take(3);
}

bool IsPlayableSpot(const RaysSpotRecord& spot, int32_t turn) {
  // Turn 0 marks a spot no ray has used, and its other fields must then be zero as well.
  if (spot.turn == 0) return spot.kind == 0 && spot.events == 0 && spot.result == 0;
  // The upper bound on the turn also keeps IsPlayableBoard's per-turn vectors from being indexed
  // past their end.
  if (spot.turn < 0 || spot.turn > turn || spot.kind > 1) return false;
  if (spot.result != 1 && spot.result != -1) return false;
  // Only a ray that left the grid has an exit spot; every event is a step of the ray's path.
  if (spot.kind == 0 && spot.result != 1) return false;
  return spot.events >= 0 && spot.events <= RAYS_MAX_PATH + 1;
}

bool IsPlayableBoard(const RaysBoard& board, int32_t turn) {
  int32_t nodes = 0;
  int32_t markers = 0;
  for (uint8_t square : board.squares) {
    if (square & ~RAYS_SQ_ALL_FLAGS) return false;
    // A square may hold both a node and a marker and then counts towards both limits.
    nodes += (square & RAYS_SQ_NODE) ? 1 : 0;
    markers += (square & RAYS_SQ_MARKER) ? 1 : 0;
  }
  if (nodes > RAYS_MAXNODES || markers > RAYS_MAXNODES || !IsFlag(board.solved)) return false;
  // One ray a turn: one entry, and one exit exactly when that ray left with the same record.
  std::vector<int32_t> entries(size_t(turn) + 1, 0);
  // Indexed by turn number, hence the extra slot; slot 0 stays unused because spots with turn 0
  // are skipped.
  std::vector<int32_t> exits(size_t(turn) + 1, 0);
  std::vector<const RaysSpotRecord*> entryOf(size_t(turn) + 1, nullptr);
  for (const auto& edge : board.spots)
    for (const RaysSpotRecord& spot : edge) {
      if (!IsPlayableSpot(spot, turn)) return false;
      if (spot.turn == 0) continue;
      if (spot.kind == 1) {
        ++entries[size_t(spot.turn)];
        entryOf[size_t(spot.turn)] = &spot;
      } else {
        ++exits[size_t(spot.turn)];
      }
    }
  for (int32_t t = 1; t <= turn; ++t) {
    if (entries[size_t(t)] > 1 || exits[size_t(t)] > 1) return false;
    const RaysSpotRecord* entry = entryOf[size_t(t)];
    // An entry on turn 3 with result 1 needs exactly one exit on turn 3; with result -1, or with
    // no entry at all, it needs none.
    const int32_t wantedExits = entry && entry->result == 1 ? 1 : 0;
    if (exits[size_t(t)] != wantedExits) return false;
  }
  for (const auto& edge : board.spots)
    for (const RaysSpotRecord& spot : edge) {
      if (spot.turn == 0 || spot.kind != 0) continue;
      // Not null here: the loop above has refused any exit whose turn has no entry. The results
      // need no comparison, as both are already known to be 1.
      const RaysSpotRecord* entry = entryOf[size_t(spot.turn)];
      if (entry->events != spot.events) return false;
    }
  return true;
}

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  return value < low ? low : value > high ? high : value;
}

int32_t NotNegative(int32_t value) {
  return value < 0 ? 0 : value;
}

// Stops at the largest value, since going past it would be signed overflow.
void CountUp(int32_t& counter) {
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

}  // namespace

// The caller provides RAYS_STATE_RECORD_BYTES of room. That many bytes are copied whatever was
// written, so the constant must match the sum of the fields.
void WriteRaysStateRecord(const RaysStateRecord& record, uint8_t* out) {
  std::vector<uint8_t> bytes;
  bytes.reserve(RAYS_STATE_RECORD_BYTES);
  ByteWriter writer(bytes);
  writer.WriteUInt8(record.preGame);
  writer.WriteZeros(3);
  writer.WriteInt32(record.gamesStarted);
  writer.WriteInt32(record.turn);
  writer.WriteInt32(record.currentPlayer);
  writer.WriteUInt8(record.gaveUp);
  writer.WriteUInt8(record.justSolved);
  writer.WriteZeros(2);
  for (const RaysBoard& board : record.boards) WriteBoard(writer, board);
  writer.WriteInt32(record.stage);
  std::memcpy(out, bytes.data(), RAYS_STATE_RECORD_BYTES);
}

// Needs the exact size, and leaves the caller's record untouched on failure because everything is
// read into a local one first.
bool ReadRaysStateRecord(const uint8_t* data, std::size_t size, RaysStateRecord& out) {
  if (!data || size != RAYS_STATE_RECORD_BYTES) return false;
  ByteReader in(data, size);
  RaysStateRecord record;
  bool whole = in.ReadUInt8(record.preGame) && in.Take(3) && in.ReadInt32(record.gamesStarted) &&
               in.ReadInt32(record.turn) && in.ReadInt32(record.currentPlayer) &&
               in.ReadUInt8(record.gaveUp) && in.ReadUInt8(record.justSolved) && in.Take(2);
  for (RaysBoard& board : record.boards) whole = whole && ReadBoard(in, board);
  whole = whole && in.ReadInt32(record.stage);
  if (!whole) return false;
  if (!IsFlag(record.preGame) || !IsFlag(record.gaveUp) || !IsFlag(record.justSolved)) return false;
  // Must come before the board checks, which size their vectors by the turn.
  if (record.gamesStarted < 0 || record.turn < 0 || record.turn > RAYS_MAX_TURN) return false;
  if (record.currentPlayer < -1 || record.currentPlayer >= RAYS_MAX_PLAYERS) return false;
  // This range and the one below rely on the numeric order of the stage values.
  if (record.stage < RAYS_GS_NOGAME || record.stage > RAYS_GS_SOLUTION) return false;
  // A game on its way from its first turn has a player on turn.
  if (record.stage >= RAYS_GS_SETUP && record.stage <= RAYS_GS_ENDTURN && record.currentPlayer < 0)
    return false;
  for (const RaysBoard& board : record.boards)
    if (!IsPlayableBoard(board, record.turn)) return false;
  out = record;
  return true;
}

// Kept apart from reading because the record does not hold the number of players. A current player
// of -1 passes; player 1 in a game for one does not.
bool RaysStateFitsPlayers(const RaysStateRecord& record, int32_t numPlayers) {
  if (record.stage == RAYS_GS_SETUP && numPlayers != 2) return false;
  return record.currentPlayer < numPlayers;
}

// A null block gives default-constructed data. Otherwise 36 bytes are read: options in the first
// 16, then five counters.
RaysPlayerData ReadRaysPlayerData(const uint8_t* block) {
  RaysPlayerData data;
  if (!block) return data;
  data.options.difficulty = Clamp(LoadLEInt32(block), RAYS_PD_EASY, RAYS_PD_CHALLENGING);
  data.options.numNodes = Clamp(LoadLEInt32(block + 4), RAYS_MINNODES, RAYS_MAXNODES);
  data.options.guessType = Clamp(LoadLEInt32(block + 8), RAYS_GT_ALLATONCE, RAYS_GT_ONEATATIME);
  data.options.rayLimit = block[12] != 0 ? 1 : 0;
  data.soloPlayed = NotNegative(LoadLEInt32(block + 16));
  data.soloWon = NotNegative(LoadLEInt32(block + 20));
  data.duoPlayed = NotNegative(LoadLEInt32(block + 24));
  data.duoWon = NotNegative(LoadLEInt32(block + 28));
  data.quickest = NotNegative(LoadLEInt32(block + 32));
  return data;
}

void WriteRaysPlayerData(const RaysPlayerData& data, uint8_t* block) {
  if (!block) return;
  StoreLEInt32(block, data.options.difficulty);
  StoreLEInt32(block + 4, data.options.numNodes);
  StoreLEInt32(block + 8, data.options.guessType);
  block[12] = data.options.rayLimit;
  block[13] = block[14] = block[15] = 0;
  StoreLEInt32(block + 16, data.soloPlayed);
  StoreLEInt32(block + 20, data.soloWon);
  StoreLEInt32(block + 24, data.duoPlayed);
  StoreLEInt32(block + 28, data.duoWon);
  StoreLEInt32(block + 32, data.quickest);
}

void WriteRaysDefaultPlayerData(uint8_t* block) {
  WriteRaysPlayerData(RaysPlayerData(), block);
}

void ClearRaysStatistics(uint8_t* block) {
  // The options in the first 16 bytes survive; a zeroed quickest then means no win recorded yet.
  if (block) std::memset(block + 16, 0, RAYS_PLAYER_DATA_BYTES - 16);
}

void CountRaysGame(RaysPlayerData& data, bool twoPlayers, bool won, int32_t turns) {
  CountUp(twoPlayers ? data.duoPlayed : data.soloPlayed);
  if (!won) return;
  CountUp(twoPlayers ? data.duoWon : data.soloWon);
  // Solo and two-player wins share one quickest value. With 12 stored, a win in 9 turns makes it 9
  // and a win in 15 leaves it; a win with 0 turns is counted but never becomes the quickest.
  if (turns > 0 && (data.quickest == 0 || turns < data.quickest)) data.quickest = turns;
}
