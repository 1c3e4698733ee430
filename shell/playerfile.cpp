#include "shell/playerfile.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/util.h"

namespace {

// Reads little-endian values from a buffer, refusing to read past its end.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Remaining() const { return size_ - position_; }
  bool ReadInt32(int32_t& value) {
    if (Remaining() < 4) return false;
    const uint8_t* p = data_ + position_;
    value =
        static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                             static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
    position_ += 4;
    return true;
  }
  // The next count bytes, or null when fewer remain.
  const uint8_t* Take(std::size_t count) {
    if (Remaining() < count) return nullptr;
    const uint8_t* p = data_ + position_;
    position_ += count;
    return p;
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

void PutInt32(std::vector<uint8_t>& out, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 24));
}

void PutInt32At(uint8_t* out, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  out[0] = static_cast<uint8_t>(v);
  out[1] = static_cast<uint8_t>(v >> 8);
  out[2] = static_cast<uint8_t>(v >> 16);
  out[3] = static_cast<uint8_t>(v >> 24);
}

int32_t GetInt32At(const uint8_t* in) {
  return static_cast<int32_t>(static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
                              static_cast<uint32_t>(in[2]) << 16 |
                              static_cast<uint32_t>(in[3]) << 24);
}

// A stored size and the bytes it announces; false for a negative size or one the file cannot hold.
bool TakeSizedBlock(ByteReader& reader, const char* what, int32_t& size, const uint8_t*& bytes) {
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
  std::memset(out, 0, GAME_SETTINGS_SIZE);
  PutInt32At(out + 0, s.seatType);
  std::memcpy(out + 4, s.name, PLAYER_NAME_SIZE);
  std::memcpy(out + 56, s.faceFile, FACE_FILE_NAME_SIZE);
  PutInt32At(out + 84, s.stockFace);
  out[88] = s.animationsOn;
  out[89] = s.soundOn;
  out[90] = s.speechOn;
  out[91] = s.speed;
  out[92] = s.attitude;
  std::memcpy(out + 93, s.playersPerGame, MAX_PLAYER_GAMES);
  std::memcpy(out + 349, s.opponentChoice, MAX_PLAYER_GAMES);
  out[605] = s.musicOn;
  PutInt32At(out + 608, s.musicVolume);
  PutInt32At(out + 612, s.musicTrack);
  std::memcpy(out + 616, s.showGettingStarted, MAX_PLAYER_GAMES);
  out[872] = s.rewardsPanelOpen;
  PutInt32At(out + 876, s.cardBack);
  PutInt32At(out + 880, s.cardFront);
  PutInt32At(out + 884, s.background);
  out[888] = s.backgroundNoiseOn;
  // 892 to 899 stay zero: the run-time addresses are no data.
}

void ReadGameSettings(const uint8_t* in, GameSettings& s) {
  std::memset(&s, 0, sizeof(s));
  s.seatType = GetInt32At(in + 0);
  std::memcpy(s.name, in + 4, PLAYER_NAME_SIZE);
  std::memcpy(s.faceFile, in + 56, FACE_FILE_NAME_SIZE);
  s.stockFace = GetInt32At(in + 84);
  s.animationsOn = in[88];
  s.soundOn = in[89];
  s.speechOn = in[90];
  s.speed = in[91];
  s.attitude = in[92];
  std::memcpy(s.playersPerGame, in + 93, MAX_PLAYER_GAMES);
  std::memcpy(s.opponentChoice, in + 349, MAX_PLAYER_GAMES);
  s.musicOn = in[605];
  s.musicVolume = GetInt32At(in + 608);
  s.musicTrack = GetInt32At(in + 612);
  std::memcpy(s.showGettingStarted, in + 616, MAX_PLAYER_GAMES);
  s.rewardsPanelOpen = in[872];
  s.cardBack = GetInt32At(in + 876);
  s.cardFront = GetInt32At(in + 880);
  s.background = GetInt32At(in + 884);
  s.backgroundNoiseOn = in[888];
}

bool ParsePlayerFile(const uint8_t* data, std::size_t size, const PlayerFileLayout& layout,
                     PlayerFileContents& out) {
  ByteReader reader(data, size);
  int32_t stored = 0;
  const uint8_t* bytes = nullptr;

  if (!TakeSizedBlock(reader, "settings record", stored, bytes)) return false;
  out.settingsRead = stored == GAME_SETTINGS_SIZE;
  if (out.settingsRead) {
    ReadGameSettings(bytes, out.settings);
  } else {
    DebugPrint("Player file: settings record of %d bytes skipped\n", stored);
  }

  if (!TakeSizedBlock(reader, "product block", stored, bytes)) return false;
  out.productRead = stored == layout.productSize;
  out.product.assign(static_cast<std::size_t>(layout.productSize), 0);
  if (out.productRead && stored > 0) std::memcpy(out.product.data(), bytes, stored);

  std::size_t games = layout.gameSizes.size();
  out.games.assign(games, {});
  out.gameRead.assign(games, false);
  for (std::size_t g = 0; g < games; ++g) {
    char what[48];
    std::snprintf(what, sizeof(what), "block of game %zu", g);
    if (!TakeSizedBlock(reader, what, stored, bytes)) return false;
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
  PutInt32(out, GAME_SETTINGS_SIZE);
  std::size_t at = out.size();
  out.resize(at + GAME_SETTINGS_SIZE);
  WriteGameSettings(settings, out.data() + at);
  PutInt32(out, static_cast<int32_t>(product.size()));
  out.insert(out.end(), product.begin(), product.end());
  for (const std::vector<uint8_t>& block : games) {
    PutInt32(out, static_cast<int32_t>(block.size()));
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

bool WriteFileReplacing(const char* path, const std::vector<uint8_t>& bytes) {
  std::string target = ResolveWritePath(path);
  if (!ReplaceFileContents(target, bytes.data(), bytes.size())) {
    DebugPrint("Player file: cannot write %s\n", target.c_str());
    return false;
  }
  return true;
}
