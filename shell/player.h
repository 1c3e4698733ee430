// Players in seats: the 900-byte settings record, its sanitising, and the player files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gexlib/gexlib.h"

// The kinds of seat, the first field of a seat's settings.
enum SeatType : int32_t {
  SEAT_EMPTY = 0,
  SEAT_COMPUTER = 1,
  SEAT_HUMAN_STOCK_FACE = 2,
  SEAT_HUMAN_FACE_FILE = 3,
};

constexpr int32_t MAX_PLAYER_GAMES = 256;
constexpr int32_t PLAYER_NAME_SIZE = 52;
constexpr int32_t FACE_FILE_NAME_SIZE = 28;
constexpr int32_t PLAYER_FILE_NAME_SIZE = 16;
constexpr int32_t PLAYER_MAX_SPEED = 10;
constexpr int32_t PLAYER_MAX_ATTITUDE = 10;

// The 900-byte record at the head of every player file. The members sit at the offsets the file
// uses (checked below), but the file is always read and written field by field, little-endian.
struct GameSettings {
  int32_t seatType;
  char name[PLAYER_NAME_SIZE];
  char faceFile[FACE_FILE_NAME_SIZE];
  int32_t stockFace;
  uint8_t animationsOn;
  uint8_t soundOn;
  uint8_t speechOn;
  uint8_t speed;
  uint8_t attitude;
  int8_t playersPerGame[MAX_PLAYER_GAMES];
  uint8_t opponentChoice[MAX_PLAYER_GAMES];
  uint8_t musicOn;
  uint8_t pad606[2];
  int32_t musicVolume;
  int32_t musicTrack;
  uint8_t showGettingStarted[MAX_PLAYER_GAMES];
  uint8_t rewardsPanelOpen;
  uint8_t pad873[3];
  int32_t cardBack;
  int32_t cardFront;
  int32_t background;
  uint8_t backgroundNoiseOn;
  uint8_t pad889[3];
  // Once two run-time addresses; they carry no data, are written as zeros and ignored on reading.
  uint8_t runTimeAddresses[8];
};

static_assert(sizeof(GameSettings) == 900);
static_assert(offsetof(GameSettings, name) == 4);
static_assert(offsetof(GameSettings, faceFile) == 56);
static_assert(offsetof(GameSettings, stockFace) == 84);
static_assert(offsetof(GameSettings, animationsOn) == 88);
static_assert(offsetof(GameSettings, attitude) == 92);
static_assert(offsetof(GameSettings, playersPerGame) == 93);
static_assert(offsetof(GameSettings, opponentChoice) == 349);
static_assert(offsetof(GameSettings, musicOn) == 605);
static_assert(offsetof(GameSettings, musicVolume) == 608);
static_assert(offsetof(GameSettings, musicTrack) == 612);
static_assert(offsetof(GameSettings, showGettingStarted) == 616);
static_assert(offsetof(GameSettings, rewardsPanelOpen) == 872);
static_assert(offsetof(GameSettings, cardBack) == 876);
static_assert(offsetof(GameSettings, cardFront) == 880);
static_assert(offsetof(GameSettings, background) == 884);
static_assert(offsetof(GameSettings, backgroundNoiseOn) == 888);
static_assert(offsetof(GameSettings, runTimeAddresses) == 892);

constexpr int32_t GAME_SETTINGS_SIZE = 900;

// The record's stored form, field by field, and back. The reader takes exactly 900 bytes.
void WriteGameSettings(const GameSettings& settings, uint8_t* out);
void ReadGameSettings(const uint8_t* in, GameSettings& settings);

// Brings a record read from outside within the ranges the program relies on: both names are
// terminated, seat type, speed, attitude and stock face are clamped, and a face-file name that is
// not a plain "*.fac" name is dropped (a seat that relied on it shows a stock face instead).
void SanitizeGameSettings(GameSettings& settings);

// True for a plain file name ending in ".fac": no folder separator, no "..".
bool IsPlainFaceFileName(const char* name);

// The player files: "user%d.log" for the numbers 0 to 99, the guest's and the host's.
constexpr int32_t MAX_PLAYER_FILES = 100;
std::string PlayerFileName(int32_t number);
extern const char* const GUEST_PLAYER_FILE;
extern const char* const HOST_PLAYER_FILE;

// Whether a player is held in memory under this file name, and letting it go (a deleted player).
bool IsPlayerFileHeld(const char* fileName);
void ForgetHeldPlayerFile(const char* fileName);

// The first of "user0.log" to "user99.log" that loads and whose player has exactly this name; its
// file name goes to outFileName (PLAYER_FILE_NAME_SIZE bytes), empty when none is found.
bool FindPlayerFile(const char* name, char* outFileName);
// The same search, answering the file's number or -1.
int32_t FindPlayerFileNumber(const char* name);

class Character;
class gexPlane;

// What sits in one seat: an empty seat, a computer character or a human, with the settings record,
// the product block, one block per game and the seat's figure. A human's record lives in a player
// file. The reward ledger is left out: this product keeps it off.
class Player : public gexObject {
 public:
  Player();
  ~Player() override;

  virtual void ClearGameStatistics(int32_t game);
  virtual void SetDefaultProductSettings() {}

  void Reset(int32_t seat, int32_t seatType);
  void SetDefaultSettings();
  void ResetGameData(int32_t game);
  void FreeData();

  // Reads a player file; false, with the player unchanged, when it cannot be opened or is not a
  // whole player file. A file with a game block of another size takes that game's defaults and is
  // written again at once, after its old form was kept beside it as "<name>.bak".
  bool Load(const char* fileName);
  // Writes the player file (a temporary file renamed over the old one); false without a file name
  // or when it cannot be written.
  bool Save();
  // For a player whose file cannot be written: the player is held in memory under its file name
  // for the rest of the run, Load reads it from there and a failed Save updates it. A later Save
  // that reaches the file lets it go.
  void HoldInMemory();
  void CopyFrom(const Player& other);

  // Builds the seat's figure on the plane (the main plane when null): a character id other than
  // -1 seats that computer character. In a game room the figure goes to the room's place for the
  // seat and is shown when the room shows characters.
  void SetUp(int32_t characterId, gexPlane* plane, bool decorated, bool revengeAllowed,
             bool commentsAllowed);
  void DeleteCharacter();
  Character* GetCharacter() const { return m_character; }
  bool IsTalking() const;
  bool IsSpeaking() const;
  void SetPlaqueScoreText(const char* text);
  void SetPlaqueScore(int32_t number);

  void SetCharacterId(int32_t id);
  void SetOpponentChoice(int32_t characterId, uint8_t value);
  uint8_t GetOpponentChoice(int32_t characterId);

  GameSettings* GetGameSettings() { return &m_settings; }
  const GameSettings* GetGameSettings() const { return &m_settings; }
  // The block of a game (-1: the current room's game); null when the player has no blocks.
  uint8_t* GetGameData(int32_t game);
  uint8_t* GetProductData() { return m_productBlock.empty() ? nullptr : m_productBlock.data(); }
  bool IsEmpty() const { return m_settings.seatType == SEAT_EMPTY; }

  const char* GetFileName() const { return m_fileName; }
  void SetFileName(const char* fileName);

  int32_t m_seat = 0;
  int32_t m_characterId = -1;
  int32_t m_faceOverride = -1;

 private:
  char m_fileName[PLAYER_FILE_NAME_SIZE] = {};
  Character* m_character = nullptr;
  GameSettings m_settings;
  std::vector<uint8_t> m_productBlock;
  // One block per game; empty (no array) for a copied player, whose blocks are absent.
  std::vector<std::vector<uint8_t>> m_gameBlocks;
};
