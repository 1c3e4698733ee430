/*
 * Keeps a seat's player: a settings record, a product block and one block per game, moved between
 * memory and player files. Reset fills them with defaults; Load parses a file into them, repairs
 * the settings and gives a game its defaults where its block was not read; Save builds the bytes
 * again. Players held for the run sit in one map by file name, which reads consult before the
 * disk. Block sizes and many defaults come from playerShell, so it must be set before a player is
 * reset or loaded.
 */
#include "shell/player.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/util.h"
#include "shell/character.h"
#include "shell/playerfile.h"
#include "shell/playershell.h"
#include "shell/seatcharacter.h"

PlayerShell* playerShell = nullptr;

const char* const GUEST_PLAYER_FILE = "guest.log";
const char* const HOST_PLAYER_FILE = "user99.log";

namespace {

// A player file is about three kilobytes; anything far larger is not one.
constexpr std::size_t MAX_PLAYER_FILE_BYTES = 1 << 20;

PlayerFileLayout CurrentLayout() {
  PlayerFileLayout layout;
  if (!VASSERT(playerShell)) return layout;
  layout.productSize = playerShell->GetSizeOfProductSpecificSettings();
  int32_t games = playerShell->GetNumGameRooms();
  for (int32_t g = 0; g < games; ++g)
    layout.gameSizes.push_back(playerShell->GetSizeOfGameSpecificSettings(g));
  return layout;
}

// The players held in memory for this run, by file name, as the bytes their files would hold.
std::map<std::string, std::vector<uint8_t>>& HeldPlayerFiles() {
  static std::map<std::string, std::vector<uint8_t>> held;
  return held;
}

// The held copy comes first, so a player whose file could not be written is still found. A missing
// file is not reported, since FindPlayerFileNumber tries 100 names and many may be absent.
bool ReadWholeFile(const char* fileName, std::vector<uint8_t>& bytes) {
  const auto held = HeldPlayerFiles().find(fileName);
  if (held != HeldPlayerFiles().end()) {
    bytes = held->second;
    return true;
  }
  std::string read;
  const StoredRead result = ReadStoredFile(ResolvePath(fileName), MAX_PLAYER_FILE_BYTES, &read);
  bytes.assign(read.begin(), read.end());
  if (result == StoredRead::kRead) return true;
  if (result != StoredRead::kMissing) DebugPrint("Player file: cannot read %s\n", fileName);
  return false;
}

template <std::size_t N>
void Terminate(char (&text)[N]) {
  text[N - 1] = '\0';
}

}  // namespace

std::string PlayerFileName(int32_t number) {
  char name[PLAYER_FILE_NAME_SIZE];
  std::snprintf(name, sizeof(name), "user%d.log", number);
  return name;
}

// The name must be terminated. The length test refuses a bare ".fac"; "a.FAC" passes, while
// "a..fac" fails for its two dots.
bool IsPlainFaceFileName(const char* name) {
  std::size_t length = std::strlen(name);
  if (length <= 4 || !AsciiEqualsNoCase(std::string_view(name + length - 4), ".fac")) return false;
  return std::strpbrk(name, "/\\") == nullptr && std::strstr(name, "..") == nullptr;
}

void SanitizeGameSettings(GameSettings& s) {
  // Both names are terminated first because the face-file check and the debug print read them as
  // strings.
  Terminate(s.name);
  Terminate(s.faceFile);
  if (s.seatType < SEAT_EMPTY || s.seatType > SEAT_HUMAN_FACE_FILE) {
    DebugPrint("Player file: seat type %d taken as a stock-face human\n", s.seatType);
    // A type below the range becomes an empty seat, one above it a face-file human: 7 becomes 3,
    // and then 2 further down if no face file is left.
    s.seatType = s.seatType < SEAT_EMPTY ? SEAT_EMPTY : SEAT_HUMAN_FACE_FILE;
  }
  if (s.speed > PLAYER_MAX_SPEED) s.speed = PLAYER_MAX_SPEED;
  if (s.attitude > PLAYER_MAX_ATTITUDE) s.attitude = PLAYER_MAX_ATTITUDE;
  if (s.stockFace < 0) s.stockFace = 0;
  if (s.stockFace >= NUM_STOCK_FACES) s.stockFace = NUM_STOCK_FACES - 1;
  if (s.faceFile[0] && !IsPlainFaceFileName(s.faceFile)) {
    DebugPrint("Player file: face file \"%s\" is not a plain face-file name\n", s.faceFile);
    std::memset(s.faceFile, 0, sizeof(s.faceFile));
  }
  // This has to follow the check of the face file, which may just have cleared the name.
  if (s.seatType == SEAT_HUMAN_FACE_FILE && !s.faceFile[0]) s.seatType = SEAT_HUMAN_STOCK_FACE;
  std::memset(s.runTimeAddresses, 0, sizeof(s.runTimeAddresses));
}

Player::Player() {
  std::memset(&m_settings, 0, sizeof(m_settings));
}

Player::~Player() {
  DeleteCharacter();
  FreeData();
}

void Player::ClearGameStatistics(int32_t game) {
  uint8_t* block = GetGameData(game);
  if (playerShell && block) playerShell->ClearGameStatistics(game, block);
}

void Player::Reset(int32_t seat, int32_t seatType) {
  m_seat = seat;
  m_characterId = -1;
  m_faceOverride = -1;
  m_fileName[0] = '\0';
  SetDefaultSettings();
  // The defaults zero the whole record, so the seat type can only be set after them.
  m_settings.seatType = seatType;
  int32_t games = playerShell ? playerShell->GetNumGameRooms() : 0;
  for (int32_t g = 0; g < games; ++g) ResetGameData(g);
  int32_t productSize = playerShell ? playerShell->GetSizeOfProductSpecificSettings() : 0;
  // The block gets its size and zeros before SetDefaultProductSettings, which a derived class may
  // override to fill it.
  m_productBlock.assign(static_cast<std::size_t>(productSize > 0 ? productSize : 0), 0);
  SetDefaultProductSettings();
}

void Player::SetDefaultSettings() {
  std::memset(&m_settings, 0, sizeof(m_settings));
  GameSettings& s = m_settings;
  s.animationsOn = 1;
  s.soundOn = 1;
  s.speechOn = 1;
  s.speed = 3;
  s.attitude = 5;
  s.musicOn = 1;
  s.musicVolume = 5;
  s.background = -1;
  // Without playerShell the fields below keep the zeros from the start of the method.
  if (!VASSERT(playerShell)) return;
  int32_t games = playerShell->GetNumGameRooms();
  for (int32_t g = 0; g < games && g < MAX_PLAYER_GAMES; ++g) {
    s.playersPerGame[g] = static_cast<int8_t>(playerShell->GetMinPlayers(g));
    s.showGettingStarted[g] = 1;
  }
  s.musicTrack = playerShell->GetMusicTrackAt(0);
  s.cardBack = playerShell->GetDefaultCardBack();
  s.cardFront = playerShell->GetDefaultCardFront();
  s.backgroundNoiseOn = playerShell->IsBackgroundNoiseOnByDefault() ? 1 : 0;
}

void Player::ResetGameData(int32_t game) {
  int32_t games = playerShell ? playerShell->GetNumGameRooms() : 0;
  if (!VASSERT(game >= 0 && game < games)) return;
  // The first call makes room for every game; the other blocks stay empty until their own turn.
  // Load has already sized the list when it calls here.
  if (m_gameBlocks.empty()) m_gameBlocks.resize(static_cast<std::size_t>(games));
  int32_t size = playerShell->GetSizeOfGameSpecificSettings(game);
  std::vector<uint8_t>& block = m_gameBlocks[static_cast<std::size_t>(game)];
  block.assign(static_cast<std::size_t>(size > 0 ? size : 0), 0);
  playerShell->ResetGameSettings(game, block.data());
}

void Player::FreeData() {
  m_productBlock.clear();
  m_gameBlocks.clear();
  std::memset(&m_settings, 0, sizeof(m_settings));
}

void Player::SetFileName(const char* fileName) {
  // Load and CopyFrom hand this player's own name back to it; printing a buffer into itself
  // would empty it.
  const std::string name = fileName ? fileName : "";
  std::snprintf(m_fileName, sizeof(m_fileName), "%s", name.c_str());
}

bool Player::Load(const char* fileName) {
  // A name of 16 or more characters would be cut by SetFileName, and Save would then write to
  // another file.
  if (!fileName || std::strlen(fileName) >= sizeof(m_fileName)) {
    DebugPrint("Player file: name \"%s\" does not fit\n", fileName ? fileName : "(null)");
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(fileName, bytes)) return false;
  PlayerFileLayout layout = CurrentLayout();
  PlayerFileContents contents;
  if (!ParsePlayerFile(bytes.data(), bytes.size(), layout, contents)) {
    DebugPrint("Player file: %s is not a whole player file; nothing taken from it\n", fileName);
    return false;
  }

  SetFileName(fileName);
  FreeData();
  if (contents.settingsRead) {
    m_settings = contents.settings;
    SanitizeGameSettings(m_settings);
  } else {
    SetDefaultSettings();
    ReportAssertion("i == sizeof(GameSettings)", __FILE__, __LINE__);
  }
  m_productBlock = std::move(contents.product);
  if (!contents.productRead) {
    SetDefaultProductSettings();
    ReportAssertion("i == shell->GetSizeOfProductSpecificSettings()", __FILE__, __LINE__);
  }
  bool differs = false;
  m_gameBlocks.assign(layout.gameSizes.size(), {});
  for (std::size_t g = 0; g < layout.gameSizes.size(); ++g) {
    if (contents.gameRead[g]) {
      m_gameBlocks[g] = std::move(contents.games[g]);
    } else {
      ResetGameData(static_cast<int32_t>(g));
      differs = true;
    }
  }
  if (differs) {
    // The file may come from a newer program whose blocks we do not know: keep it before the
    // re-save turns it into this program's layout.
    std::string backup = std::string(fileName) + ".bak";
    if (!CopyFileTo(fileName, backup.c_str(), false))
      DebugPrint("Player file: cannot keep %s\n", backup.c_str());
    // Save needs the file name stored above. Its result does not change the answer, as the player
    // is loaded either way.
    Save();
  }
  return true;
}

bool Player::Save() {
  if (!m_fileName[0]) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  // A player without its blocks (a copy of a computer seat) has nothing a file could hold.
  int32_t count = playerShell ? playerShell->GetNumGameRooms() : 0;
  if (!VASSERT(static_cast<int32_t>(m_gameBlocks.size()) == count)) return false;
  std::vector<uint8_t> bytes = BuildPlayerFile(m_settings, m_productBlock, m_gameBlocks);
  const bool written = WriteFileReplacing(m_fileName, bytes);
  // A written file makes the held copy stale, so it goes and later loads read the disk. After a
  // failed write a held copy takes the new bytes, but a player not yet held is not added;
  // HoldInMemory does that. The answer is false even when the held copy was updated.
  const auto held = HeldPlayerFiles().find(m_fileName);
  if (held != HeldPlayerFiles().end()) {
    if (written)
      HeldPlayerFiles().erase(held);
    else
      held->second = std::move(bytes);
  }
  return written;
}

void Player::HoldInMemory() {
  if (!VASSERT(m_fileName[0])) return;
  const int32_t count = playerShell ? playerShell->GetNumGameRooms() : 0;
  if (!VASSERT(static_cast<int32_t>(m_gameBlocks.size()) == count)) return;
  HeldPlayerFiles()[m_fileName] = BuildPlayerFile(m_settings, m_productBlock, m_gameBlocks);
}

bool IsPlayerFileHeld(const char* fileName) {
  return fileName && HeldPlayerFiles().count(fileName) > 0;
}

void ForgetHeldPlayerFile(const char* fileName) {
  if (fileName) HeldPlayerFiles().erase(fileName);
}

void Player::CopyFrom(const Player& other) {
  m_seat = other.m_seat;
  m_characterId = other.m_characterId;
  DeleteCharacter();
  SetFileName(other.m_fileName);
  // A named player is read again from its file or held copy, so unsaved changes in other do not
  // come along.
  if (m_fileName[0] && Load(m_fileName)) return;
  if (m_fileName[0]) return;
  // A player without a file name brings only its settings; its blocks stay absent, so GetGameData
  // answers null here.
  FreeData();
  m_settings = other.m_settings;
}

void Player::SetCharacterId(int32_t id) {
  if (m_character) m_character->StopLine(true);
  m_characterId = id;
  if (id == -1 || !playerShell) return;
  char name[PLAYER_NAME_SIZE] = {};
  playerShell->CopyCharacterName(id, name);
  Terminate(name);
  // All 52 bytes are copied, so nothing of a longer old name remains behind the new one.
  std::memcpy(m_settings.name, name, sizeof(name));
}

void Player::SetOpponentChoice(int32_t characterId, uint8_t value) {
  int32_t index = FindCharacterIndex(characterId);
  if (index >= 0 && index < MAX_PLAYER_GAMES) m_settings.opponentChoice[index] = value;
}

uint8_t Player::GetOpponentChoice(int32_t characterId) {
  VASSERT(!IsEmpty());
  int32_t index = FindCharacterIndex(characterId);
  return index >= 0 && index < MAX_PLAYER_GAMES ? m_settings.opponentChoice[index] : 0;
}

// The pointer leads into the player's own block, so do not keep it across Reset, Load or FreeData.
// The game -1 needs playerShell; without it the answer is null.
uint8_t* Player::GetGameData(int32_t game) {
  if (game == -1 && playerShell) game = playerShell->GetCurrentRoomNum();
  if (game < 0 || static_cast<std::size_t>(game) >= m_gameBlocks.size()) return nullptr;
  std::vector<uint8_t>& block = m_gameBlocks[static_cast<std::size_t>(game)];
  return block.empty() ? nullptr : block.data();
}

// The lowest number wins and case counts. The search is not read-only: Load writes a file again
// when a game block was not read. The host's file is part of it, as number 99.
int32_t FindPlayerFileNumber(const char* name) {
  if (!name) {
    ReportAssertion("false", __FILE__, __LINE__);
    return -1;
  }
  Player scratch;
  for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n) {
    if (scratch.Load(PlayerFileName(n).c_str()) &&
        std::strcmp(scratch.GetGameSettings()->name, name) == 0)
      return n;
  }
  return -1;
}

bool FindPlayerFile(const char* name, char* outFileName) {
  if (!name || !outFileName) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  int32_t n = FindPlayerFileNumber(name);
  // The buffer gets an empty string when nothing is found, but stays untouched when an argument is
  // null.
  std::snprintf(outFileName, PLAYER_FILE_NAME_SIZE, "%s", n >= 0 ? PlayerFileName(n).c_str() : "");
  return n >= 0;
}
