/*
 * Holds the whole state of a mahjong game and converts it to a fixed-size little-endian block and
 * back. Reset and NewGame set a starting point, and small setters with range checks change tiles,
 * selection and seats during play. Save writes the block; Restore reads it into a temporary state,
 * checks that state with the helpers below and replaces the live one only when it passes. A
 * removed tile keeps its record and carries the number of its match in its status, so tables,
 * match count and selection have to agree.
 */
#include "games/mahjong/model/mahjongstate.h"

#include <cstring>
#include <set>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"

namespace {

// GetTile returns this by reference for a bad index, so it has to outlive the call. With face 0 it
// never counts as a standing tile.
const MahjongTileRecord kNoTile{};

// Fills 720 bytes, five for each of the 144 records, in the field order that ReadTable expects;
// the two must change together.
void WriteTable(uint8_t* out, const MahjongTileTable& tiles) {
  for (const MahjongTileRecord& tile : tiles) {
    *out++ = tile.face;
    *out++ = tile.x;
    *out++ = tile.y;
    *out++ = tile.z;
    *out++ = tile.status;
  }
}

void ReadTable(ByteReader& reader, MahjongTileTable& tiles) {
  for (MahjongTileRecord& tile : tiles) {
    reader.ReadUInt8(tile.face);
    reader.ReadUInt8(tile.x);
    reader.ReadUInt8(tile.y);
    reader.ReadUInt8(tile.z);
    reader.ReadUInt8(tile.status);
  }
}

// The cast brings the sign back: 0xFFFF becomes -1, so the range checks in Restore can see
// negative values.
int16_t ReadInt16(ByteReader& reader) {
  uint16_t value = 0;
  reader.ReadUInt16(value);
  return static_cast<int16_t>(value);
}

int32_t ReadInt32(ByteReader& reader) {
  int32_t value = 0;
  reader.ReadInt32(value);
  return value;
}

// A record in the layout is either still empty (never dealt: no face, no place) or a dealt tile
// with a face and a place on the grid.
bool IsEmptyRecord(const MahjongTileRecord& tile) {
  return tile.face == 0 && tile.x == MAHJONG_NO_PLACE && tile.y == MAHJONG_NO_PLACE &&
         tile.z == MAHJONG_NO_PLACE && tile.status == MAHJONG_STATUS_ON_BOARD;
}

// The coordinates are unsigned, so upper bounds are enough. A record with a place but face 0 is
// neither empty nor placed, and fails the table check.
bool IsPlacedTile(const MahjongTileRecord& tile) {
  return IsFace(tile.face) && tile.x < MAHJONG_GRID_COLUMNS && tile.y < MAHJONG_GRID_ROWS &&
         tile.z < MAHJONG_GRID_LAYERS;
}

// Every record empty, placed or out of the layout, no two placed tiles at one place, and the
// removal stamps those of `matches` whole matches: each k from 1 to matches on exactly two tiles
// that match each other.
bool IsPlayableTable(const MahjongTileTable& tiles, int32_t matches) {
  std::set<int32_t> places;
  // Indexed by stamp, 1 to 72; entry 0 stays unused. The caller must pass `matches` no greater
  // than MAHJONG_MAX_MATCHES, or the status test in the loop no longer keeps the index in range.
  std::array<int32_t, MAHJONG_MAX_MATCHES + 1> stamped{};
  std::array<int32_t, MAHJONG_MAX_MATCHES + 1> firstFace{};
  for (const MahjongTileRecord& tile : tiles) {
    if (tile.status == MAHJONG_STATUS_UNUSED || IsEmptyRecord(tile)) continue;
    if (!IsPlacedTile(tile) || tile.status > matches) return false;
    // x and y each fit in a byte, so every place has its own key: x 30, y 17, z 6 gives (6 * 256 +
    // 17) * 256 + 30 = 397598. Removed tiles are entered too, as they keep their places.
    if (!places.insert((tile.z * 256 + tile.y) * 256 + tile.x).second) return false;
    if (tile.status == MAHJONG_STATUS_ON_BOARD) continue;
    // The first tile with a stamp leaves its face for the second to be compared with. A third
    // needs no comparison, because its count of 3 fails the loop below.
    if (++stamped[tile.status] == 1) firstFace[tile.status] = tile.face;
    if (stamped[tile.status] == 2 && !FacesMatch(firstFace[tile.status], tile.face)) return false;
  }
  for (int32_t k = 1; k <= matches; ++k)
    if (stamped[size_t(k)] != 2) return false;
  return true;
}

// Judges one record by itself; Restore compares the pair counts with the board later. The clock is
// in ticks, and MJ_CLOCK_TIME_UP itself is a valid value.
bool IsPlayerRecordValid(const MJMahjongPlayerRecord& player) {
  return player.clock >= MJ_CLOCK_TIME_UP &&
         player.clock <= MJ_MAX_SECONDS_PER_TURN * MJ_TICKS_PER_SECOND && player.timeSpent >= 0 &&
         player.matches >= 0 && player.matches <= MAHJONG_MAX_MATCHES &&
         (player.status == MJPLAYER_PLAYING || player.status == MJPLAYER_DONE) && player.undos >= 0;
}

}  // namespace

void MJMahjongState::Reset() {
  noMoveYet_ = true;
  selected_ = {-1, -1};
  matchesMade_ = 0;
  currentPlayer_ = 0;
  hintsUsed_ = 0;
  reshufflesUsed_ = 0;
  gamePhase_ = MJPHASE_CHOOSE_LAYOUT;
  makerPhase_ = 0;
  undoFloor_ = 0;
  elapsedTicks_ = 0;
  layoutPath_.clear();
  tiles_.fill(MahjongTileRecord{});
  initialTiles_.fill(MahjongTileRecord{});
  players_.fill(MJMahjongPlayerRecord{});
}

// Keeps the layout path, maker phase, initial deal, clocks and the records of seats from
// numPlayers up, all of which Reset would clear. Without sameDeal the old tiles stay in tiles_,
// since nothing is dealt here.
void MJMahjongState::NewGame(bool sameDeal, int32_t numPlayers) {
  currentPlayer_ = 0;
  gamePhase_ = MJPHASE_CHOOSE_LAYOUT;
  for (int32_t p = 0; p < numPlayers && p < MAHJONG_MAXPLAYERS; ++p) {
    MJMahjongPlayerRecord& player = players_[size_t(p)];
    player.timeSpent = 0;
    player.matches = 0;
    player.status = MJPLAYER_PLAYING;
    player.undos = 0;
  }
  if (sameDeal) tiles_ = initialTiles_;
  undoFloor_ = 0;
  elapsedTicks_ = 0;
  noMoveYet_ = true;
  matchesMade_ = 0;
  hintsUsed_ = 0;
  reshufflesUsed_ = 0;
  selected_ = {-1, -1};
}

const MahjongTileRecord& MJMahjongState::GetTile(int32_t tileIndex) const {
  if (!VASSERT(tileIndex >= 0 && tileIndex < MAHJONG_MAXTILES)) return kNoTile;
  return tiles_[size_t(tileIndex)];
}

void MJMahjongState::SetTile(int32_t tileIndex, const MahjongTileRecord& tile) {
  if (VASSERT(tileIndex >= 0 && tileIndex < MAHJONG_MAXTILES)) tiles_[size_t(tileIndex)] = tile;
}

void MJMahjongState::SetTileFace(int32_t tileIndex, uint8_t face) {
  if (VASSERT(tileIndex >= 0 && tileIndex < MAHJONG_MAXTILES))
    tiles_[size_t(tileIndex)].face = face;
}

void MJMahjongState::SetTileStatus(int32_t tileIndex, uint8_t status) {
  if (VASSERT(tileIndex >= 0 && tileIndex < MAHJONG_MAXTILES))
    tiles_[size_t(tileIndex)].status = status;
}

// Looks for status 255 only. A cleared record has status 0, so it is not reported as free.
int32_t MJMahjongState::FindFreeRecord() const {
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i)
    if (tiles_[size_t(i)].status == MAHJONG_STATUS_UNUSED) return i;
  return -1;
}

// Returns the lowest matching index. Unlike MahjongOccupancy::RecordAt it does not ask for a face,
// so a tile that is placed but has no face yet is found too.
int32_t MJMahjongState::FindTileAt(int32_t x, int32_t y, int32_t z) const {
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
    const MahjongTileRecord& tile = tiles_[size_t(i)];
    if (tile.x == x && tile.y == y && tile.z == z && tile.status == MAHJONG_STATUS_ON_BOARD)
      return i;
  }
  return -1;
}

// The face test is needed because a cleared record also has the on-board status: a freshly reset
// table counts 0, not 144.
int32_t MJMahjongState::CountTilesRemaining() const {
  int32_t remaining = 0;
  for (const MahjongTileRecord& tile : tiles_)
    remaining += tile.status == MAHJONG_STATUS_ON_BOARD && tile.face != 0 ? 1 : 0;
  return remaining;
}

int32_t MJMahjongState::GetSelectedTile(int32_t which) const {
  if (!VASSERT(which >= 0 && which < MAHJONG_MAXPLAYERS)) return -1;
  return selected_[size_t(which)];
}

// Any negative index empties the slot and is stored as -1, the only negative value Restore
// accepts.
void MJMahjongState::SetSelectedTile(int32_t tileIndex, int32_t which) {
  if (VASSERT(tileIndex < MAHJONG_MAXTILES && which >= 0 && which < MAHJONG_MAXPLAYERS))
    selected_[size_t(which)] = tileIndex < 0 ? -1 : tileIndex;
}

// Cuts a long path so that one byte is left for the terminating zero, without which Restore would
// refuse the block.
void MJMahjongState::SetLayoutPath(const std::string& path) {
  layoutPath_ = path.substr(0, MJ_LAYOUT_PATH_BYTES - 1);
}

void MJMahjongState::SetCurrentPlayer(int32_t player, int32_t numPlayers) {
  if (VASSERT(player >= 0 && player < numPlayers && player < MAHJONG_MAXPLAYERS))
    currentPlayer_ = static_cast<int16_t>(player);
}

// A negative number means the player whose turn it is. Any other number outside 0 and 1 falls back
// to seat 0, which keeps the index inside the array.
MJMahjongPlayerRecord& MJMahjongState::Player(int32_t player) {
  if (player < 0) player = currentPlayer_;
  if (!VASSERT(player == 0 || player == 1)) player = 0;
  return players_[size_t(player)];
}

const MJMahjongPlayerRecord& MJMahjongState::Player(int32_t player) const {
  return const_cast<MJMahjongState*>(this)->Player(player);
}

// With two players seat 1 wraps to (1 + 1) % 2 = 0. The status is not looked at, so the seat
// returned may already be done.
int32_t MJMahjongState::GetNextPlayer(int32_t numPlayers) const {
  return numPlayers < 2 ? 0 : (currentPlayer_ + 1) % MAHJONG_MAXPLAYERS;
}

bool MJMahjongState::AllPlayersDone(int32_t numPlayers) const {
  for (int32_t p = 0; p < numPlayers && p < MAHJONG_MAXPLAYERS; ++p)
    if (players_[size_t(p)].status != MJPLAYER_DONE) return false;
  return true;
}

// More matches win, then less time: at 36 matches each, times of 900 and 1200 give seat 0. A full
// tie is -1, while 0 for a call without exactly two players is only a fallback.
int32_t MJMahjongState::GetWinner(int32_t numPlayers) const {
  if (!VASSERT(numPlayers == 2)) return 0;
  const MJMahjongPlayerRecord& one = players_[0];
  const MJMahjongPlayerRecord& two = players_[1];
  if (one.matches != two.matches) return one.matches > two.matches ? 0 : 1;
  if (one.timeSpent != two.timeSpent) return one.timeSpent < two.timeSpent ? 0 : 1;
  return -1;
}

void MJMahjongState::Save(uint8_t* block) const {
  // The caller provides at least MJ_STATE_BYTES. Clearing them gives unused bytes a fixed value
  // and supplies the zero after the layout path, which is copied without one.
  std::memset(block, 0, MJ_STATE_BYTES);
  block[MJ_STATE_NO_MOVE_YET] = noMoveYet_ ? 1 : 0;
  StoreLEInt32(block + MJ_STATE_SELECTED, selected_[0]);
  StoreLEInt32(block + MJ_STATE_SELECTED + 4, selected_[1]);
  StoreLEInt32(block + MJ_STATE_MATCHES, matchesMade_);
  StoreLE16(block + MJ_STATE_CURRENT_PLAYER, uint16_t(currentPlayer_));
  StoreLE16(block + MJ_STATE_HINTS, uint16_t(hintsUsed_));
  StoreLE16(block + MJ_STATE_RESHUFFLES, uint16_t(reshufflesUsed_));
  StoreLE16(block + MJ_STATE_UNDO_FLOOR, uint16_t(undoFloor_));
  StoreLEInt32(block + MJ_STATE_ELAPSED, elapsedTicks_);
  std::memcpy(block + MJ_STATE_LAYOUT_PATH, layoutPath_.data(), layoutPath_.size());
  WriteTable(block + MJ_STATE_TILES, tiles_);
  WriteTable(block + MJ_STATE_INITIAL_TILES, initialTiles_);
  StoreLEInt32(block + MJ_STATE_GAME_PHASE, gamePhase_);
  StoreLEInt32(block + MJ_STATE_MAKER_PHASE, makerPhase_);
  for (int32_t p = 0; p < MAHJONG_MAXPLAYERS; ++p) {
    const MJMahjongPlayerRecord& player = players_[size_t(p)];
    uint8_t* out = block + MJ_STATE_PLAYERS + size_t(p) * MJ_PLAYER_RECORD_BYTES;
    StoreLE16(out + 0, uint16_t(player.clock));
    // Bytes 2 and 3 are not used.
    StoreLEInt32(out + 4, player.timeSpent);
    StoreLEInt32(out + 8, player.matches);
    StoreLE16(out + 12, uint16_t(player.status));
    StoreLE16(out + 14, uint16_t(player.undos));
  }
}

// The reads run through the block in sequence, so their order and sizes must match the offsets in
// Save. A failure returns false and leaves the current game untouched.
bool MJMahjongState::Restore(const uint8_t* block, std::size_t size, int32_t numPlayers) {
  if (!block || size != MJ_STATE_BYTES) return false;
  MJMahjongState read;
  ByteReader reader(block, size);
  uint8_t noMoveYet = 0;
  reader.ReadUInt8(noMoveYet);
  reader.Take(3);
  read.selected_[0] = ReadInt32(reader);
  read.selected_[1] = ReadInt32(reader);
  read.matchesMade_ = ReadInt32(reader);
  read.currentPlayer_ = ReadInt16(reader);
  read.hintsUsed_ = ReadInt16(reader);
  read.reshufflesUsed_ = ReadInt16(reader);
  read.undoFloor_ = ReadInt16(reader);
  read.elapsedTicks_ = ReadInt32(reader);
  const uint8_t* path = reader.Take(MJ_LAYOUT_PATH_BYTES);
  // `path` points into the caller's block. The search stops at the field's end, and the text is
  // copied only once a terminator is known to exist.
  const void* pathEnd = std::memchr(path, 0, MJ_LAYOUT_PATH_BYTES);
  ReadTable(reader, read.tiles_);
  ReadTable(reader, read.initialTiles_);
  read.gamePhase_ = ReadInt32(reader);
  read.makerPhase_ = ReadInt32(reader);
  for (MJMahjongPlayerRecord& player : read.players_) {
    player.clock = ReadInt16(reader);
    reader.Take(2);
    player.timeSpent = ReadInt32(reader);
    player.matches = ReadInt32(reader);
    player.status = ReadInt16(reader);
    player.undos = ReadInt16(reader);
  }

  const auto fail = [](const char* field) {
    DebugPrint("Redived Izivi: the saved game's %s is damaged\n", field);
    return false;
  };
  if (noMoveYet > 1) return fail("first-move flag");
  read.noMoveYet_ = noMoveYet != 0;
  if (!pathEnd) return fail("layout path");
  read.layoutPath_.assign(reinterpret_cast<const char*>(path),
                          static_cast<const uint8_t*>(pathEnd) - path);
  // This has to come before the tile table check, which uses the match count to bound its array
  // indexes.
  if (read.matchesMade_ < 0 || read.matchesMade_ > MAHJONG_MAX_MATCHES) return fail("matches");
  if (read.hintsUsed_ < 0 || read.reshufflesUsed_ < 0 || read.elapsedTicks_ < 0)
    return fail("counters");
  if (read.undoFloor_ < 0 || read.undoFloor_ > read.matchesMade_) return fail("undo floor");
  if (read.gamePhase_ < 0 || read.gamePhase_ > MJ_LAST_GAME_PHASE || read.makerPhase_ < 0 ||
      read.makerPhase_ > MJ_LAST_MAKER_PHASE)
    return fail("phase");
  // A save with seat 1 to move is refused for a solo game. The second limit holds the array bound
  // if numPlayers is above 2.
  if (read.currentPlayer_ < 0 || read.currentPlayer_ >= numPlayers ||
      read.currentPlayer_ >= MAHJONG_MAXPLAYERS)
    return fail("current player");
  for (const MJMahjongPlayerRecord& player : read.players_)
    if (!IsPlayerRecordValid(player)) return fail("player record");
  // Each pair a seat takes is a match on the board and an undo takes one back from both, so the
  // seats in the game never count more pairs than the board shows taken. A count above that would
  // grow past the pairs a layout holds as play goes on. A solo game leaves the second seat's
  // record of an earlier game as it was.
  int32_t counted = 0;
  for (int32_t seat = 0; seat < numPlayers && seat < MAHJONG_MAXPLAYERS; ++seat)
    counted += read.players_[size_t(seat)].matches;
  // With 5 matches on the board, seats counting 3 and 2 pass, but 3 and 3 fail.
  if (counted > read.matchesMade_) return fail("player record");
  if (!IsPlayableTable(read.tiles_, read.matchesMade_)) return fail("tile table");
  // Zero matches means that no removal stamp is allowed: NewGame copies this table to the board
  // while setting the match count to 0.
  if (!IsPlayableTable(read.initialTiles_, 0)) return fail("initial deal");
  // A game saved while a removed pair was still on screen has that pair selected: the tiles
  // stamped with the last match, which its next step takes off.
  const auto justRemoved = [&read](const MahjongTileRecord& tile) {
    // Without the test for a count above 0, a count of 0 would equal the on-board status and let
    // an empty record pass as a removed tile.
    return read.gamePhase_ == MJPHASE_PAIR_REMOVED && read.matchesMade_ > 0 &&
           tile.status == read.matchesMade_;
  };
  for (int32_t which = 0; which < MAHJONG_MAXPLAYERS; ++which) {
    const int32_t slot = read.selected_[size_t(which)];
    if (slot == -1) continue;
    // The range test comes first so that the table is only indexed with a valid slot.
    if (slot < 0 || slot >= MAHJONG_MAXTILES ||
        !(IsStanding(read.tiles_[size_t(slot)]) || justRemoved(read.tiles_[size_t(slot)])))
      return fail("selection");
  }
  // The second slot may be filled only beside a first one holding a different tile, so a tile
  // cannot be paired with itself.
  if (read.selected_[1] != -1 &&
      (read.selected_[0] == -1 || read.selected_[0] == read.selected_[1]))
    return fail("selection");
  *this = read;
  return true;
}
