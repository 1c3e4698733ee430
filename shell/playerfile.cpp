/*
 * Packs a player's settings, the product block and the per-game blocks into one byte sequence and
 * unpacks them again. WriteGameSettings and ReadGameSettings mirror each other over a fixed record
 * layout, so an offset changed in one must change in the other. Parsing walks the file strictly
 * front to back, because a block's place is known only from the sizes before it. BuildPlayerFile
 * emits the same order, and WriteFileReplacing puts the finished bytes on disk.
 */
#include "shell/playerfile.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/util.h"

namespace {

// A stored size and the bytes it announces; false for a negative size or one the file cannot hold.
bool TakeSizedBlock(ByteReader& reader, const char* what, int32_t& size, const uint8_t*& bytes) {
  // The remaining count tested below is taken after the size itself is read: with 10 bytes left,
  // the size uses 4 and a block of at most 6 is accepted. A size of 0 passes and gives an empty
  // block.
  if (!reader.ReadInt32(size)) {
    DebugPrint("Player file: ends before the size of the %s\n", what);
    return false;
  }
  if (size < 0 || static_cast<std::size_t>(size) > reader.Remaining()) {
    DebugPrint("Player file: the %s claims %d bytes, %zu remain\n", what, size, reader.Remaining());
    return false;
  }
  bytes = reader.Take(static_cast<std::size_t>(size));
  return true;
}

}  // namespace

void WriteGameSettings(const GameSettings& s, uint8_t* out) {
  // Clearing first gives the gaps between fields, such as bytes 606 and 607, a fixed value;
  // otherwise the caller's uninitialised buffer would reach the file.
  std::memset(out, 0, GAME_SETTINGS_SIZE);
  StoreLEInt32(out + 0, s.seatType);
  std::memcpy(out + 4, s.name, PLAYER_NAME_SIZE);
  std::memcpy(out + 56, s.faceFile, FACE_FILE_NAME_SIZE);
  StoreLEInt32(out + 84, s.stockFace);
  out[88] = s.animationsOn;
  out[89] = s.soundOn;
  out[90] = s.speechOn;
  out[91] = s.speed;
  out[92] = s.attitude;
  std::memcpy(out + 93, s.playersPerGame, MAX_PLAYER_GAMES);
  std::memcpy(out + 349, s.opponentChoice, MAX_PLAYER_GAMES);
  out[605] = s.musicOn;
  StoreLEInt32(out + 608, s.musicVolume);
  StoreLEInt32(out + 612, s.musicTrack);
  std::memcpy(out + 616, s.showGettingStarted, MAX_PLAYER_GAMES);
  out[872] = s.rewardsPanelOpen;
  StoreLEInt32(out + 876, s.cardBack);
  StoreLEInt32(out + 880, s.cardFront);
  StoreLEInt32(out + 884, s.background);
  out[888] = s.backgroundNoiseOn;
  // 892 to 899 stay zero: the run-time addresses are no data.
}

void ReadGameSettings(const uint8_t* in, GameSettings& s) {
  // Members without a stored counterpart stay zero, since only the offsets below are loaded.
  std::memset(&s, 0, sizeof(s));
  s.seatType = LoadLEInt32(in + 0);
  std::memcpy(s.name, in + 4, PLAYER_NAME_SIZE);
  std::memcpy(s.faceFile, in + 56, FACE_FILE_NAME_SIZE);
  s.stockFace = LoadLEInt32(in + 84);
  s.animationsOn = in[88];
  s.soundOn = in[89];
  s.speechOn = in[90];
  s.speed = in[91];
  s.attitude = in[92];
  std::memcpy(s.playersPerGame, in + 93, MAX_PLAYER_GAMES);
  std::memcpy(s.opponentChoice, in + 349, MAX_PLAYER_GAMES);
  s.musicOn = in[605];
  s.musicVolume = LoadLEInt32(in + 608);
  s.musicTrack = LoadLEInt32(in + 612);
  std::memcpy(s.showGettingStarted, in + 616, MAX_PLAYER_GAMES);
  s.rewardsPanelOpen = in[872];
  s.cardBack = LoadLEInt32(in + 876);
  s.cardFront = LoadLEInt32(in + 880);
  s.background = LoadLEInt32(in + 884);
  s.backgroundNoiseOn = in[888];
}

bool ParsePlayerFile(const uint8_t* data, std::size_t size, const PlayerFileLayout& layout,
                     PlayerFileContents& out) {
  ByteReader reader(data, size);
  int32_t stored = 0;
  const uint8_t* bytes = nullptr;

  // A false return can leave out partly filled, as earlier blocks are stored before a later one
  // fails.
  if (!TakeSizedBlock(reader, "settings record", stored, bytes)) return false;
  out.settingsRead = stored == GAME_SETTINGS_SIZE;
  if (out.settingsRead) {
    ReadGameSettings(bytes, out.settings);
  } else {
    DebugPrint("Player file: settings record of %d bytes skipped\n", stored);
  }

  if (!TakeSizedBlock(reader, "product block", stored, bytes)) return false;
  out.productRead = stored == layout.productSize;
  // Unlike a skipped game, a skipped product block still gets its expected length, filled with
  // zeros.
  out.product.assign(static_cast<std::size_t>(layout.productSize), 0);
  if (out.productRead && stored > 0) std::memcpy(out.product.data(), bytes, stored);

  std::size_t games = layout.gameSizes.size();
  out.games.assign(games, {});
  out.gameRead.assign(games, false);
  for (std::size_t g = 0; g < games; ++g) {
    char what[48];
    std::snprintf(what, sizeof(what), "block of game %zu", g);
    if (!TakeSizedBlock(reader, what, stored, bytes)) return false;
    // The reader has already moved past this block, so skipping it leaves the next game's size in
    // place. A game that expects 0 bytes and finds 0 counts as read, so test gameRead and not
    // whether the block is empty.
    if (stored != layout.gameSizes[g]) continue;
    out.games[g].assign(bytes, bytes + stored);
    out.gameRead[g] = true;
  }
  return true;
}

std::vector<uint8_t> BuildPlayerFile(const GameSettings& settings,
                                     const std::vector<uint8_t>& product,
                                     const std::vector<std::vector<uint8_t>>& games) {
  std::vector<uint8_t> out;
  ByteWriter writer(out);
  uint8_t record[GAME_SETTINGS_SIZE];
  WriteGameSettings(settings, record);
  writer.WriteInt32(GAME_SETTINGS_SIZE);
  writer.WriteBytes(record, sizeof record);
  writer.WriteInt32(static_cast<int32_t>(product.size()));
  writer.WriteBytes(product.data(), product.size());
  // Games are identified only by position, so a game without data still needs its entry; an empty
  // block is written as a size of 0.
  for (const std::vector<uint8_t>& block : games) {
    writer.WriteInt32(static_cast<int32_t>(block.size()));
    writer.WriteBytes(block.data(), block.size());
  }
  return out;
}

bool WriteFileReplacing(const char* path, const std::vector<uint8_t>& bytes) {
  // The resolved path, not the one passed in, is written and named in the debug line.
  std::string target = ResolveWritePath(path);
  if (!ReplaceFileContents(target, bytes.data(), bytes.size())) {
    DebugPrint("Player file: cannot write %s\n", target.c_str());
    return false;
  }
  return true;
}
