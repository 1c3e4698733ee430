// Saved games: the .sav file's bytes and the shell's handler that names, writes, lists and
// restores them for the save and restore dialog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gexlib/gexlib.h"
#include "shell/player.h"

// The .sav file, little-endian: the header (game byte, name, screen picture), one seat record per
// seat of the shell, int32 B and the signed-in player's block of the game, int32 R and the room's
// state. Then the check: the four bytes "VSCK" and the CRC-32 of every byte before them, so that a
// damaged file is told from a sound one; a file that ends with the state has no check and is read
// as it stands.
constexpr int32_t SAVE_NAME_CHARS = 20;
constexpr std::size_t SAVE_NAME_BYTES = SAVE_NAME_CHARS + 1;
constexpr int32_t SAVE_PICTURE_WIDTH = 213;
constexpr int32_t SAVE_PICTURE_HEIGHT = 160;
constexpr std::size_t SAVE_PICTURE_BYTES =
    std::size_t(SAVE_PICTURE_WIDTH) * SAVE_PICTURE_HEIGHT * 4;
constexpr std::size_t SAVE_HEADER_BYTES = 1 + SAVE_NAME_BYTES + SAVE_PICTURE_BYTES;
constexpr std::size_t SAVE_SEAT_RECORD_BYTES = 76;
constexpr int32_t MAX_SAVES_PER_GAME = 100;
// Far beyond what any game stores; a larger size marks a damaged or hostile file.
constexpr int32_t SAVE_MAX_BLOCK_BYTES = 1 << 20;
constexpr int32_t SAVE_MAX_STATE_BYTES = 64 << 20;
constexpr std::size_t SAVE_CHECK_BYTES = 8;

// The first 136,342 bytes: enough for the dialog's list and preview.
struct SaveHeader {
  int8_t game;                          // the room number of the game
  char name[SAVE_NAME_BYTES];           // zero-terminated
  uint8_t picture[SAVE_PICTURE_BYTES];  // the captured screen, 4 bytes a pixel
};
static_assert(sizeof(SaveHeader) == SAVE_HEADER_BYTES);
static_assert(SAVE_HEADER_BYTES == 136342);

// One seat as it was when the game was saved; an empty seat is all zeros.
struct SeatRecord {
  uint8_t kind;  // the seat type: 0 empty, 1 computer, 2 or 3 human
  uint8_t zero[3];
  int32_t characterId;
  char name[PLAYER_NAME_SIZE];
  char playerFile[PLAYER_FILE_NAME_SIZE];  // a human's player file, else zeros
};
static_assert(sizeof(SeatRecord) == SAVE_SEAT_RECORD_BYTES);
static_assert(offsetof(SeatRecord, characterId) == 4);
static_assert(offsetof(SeatRecord, name) == 8);
static_assert(offsetof(SeatRecord, playerFile) == 60);

// A whole saved game as read.
struct SavedGame {
  SaveHeader header;
  std::vector<SeatRecord> seats;
  std::vector<uint8_t> block;
  std::vector<uint8_t> state;
};

// The file's bytes with their check. The name and the seats' texts are written zero-padded, cut to
// their fields.
std::vector<uint8_t> BuildSaveFile(const SaveHeader& header, const std::vector<SeatRecord>& seats,
                                   const std::vector<uint8_t>& block,
                                   const std::vector<uint8_t>& state);

// Reads the header and `seatCount` seat records from the start of the bytes; false when they are
// cut short or a seat's kind is not one of the four. Texts without a terminator are cut.
bool ParseSaveStart(const uint8_t* data, std::size_t size, int32_t seatCount, SaveHeader& header,
                    std::vector<SeatRecord>& seats);
// Reads a whole saved game; false (with a debug line saying why) for a file cut at any point, a
// block or state size that is negative, larger than what follows or above its cap, a seat of an
// unknown kind, or a check that does not match the bytes before it. Of a file without the check,
// more than a check's bytes after the state are ignored; fewer, or a check's worth, are the
// remains of a damaged check.
bool ParseSaveFile(const uint8_t* data, std::size_t size, int32_t seatCount, SavedGame& out);

// Whether a seat record's player file name is one the program makes: "user0.log" to
// "user99.log" or "guest.log". Anything else could name a file outside the player files.
bool IsSeatPlayerFileName(const char* name);

// The player's folder in the user's folder, named like the player's file without its extension
// ("user3") and made when missing; empty when the player has no file the program made or the
// folder cannot be made.
std::string MakePlayerFolder(const Player* player);

// What the handler needs of the save and restore dialog while it is open.
class SaveRestoreControls {
 public:
  virtual ~SaveRestoreControls() = default;
  // The text of the name field.
  virtual std::string GetSaveName() = 0;
  virtual int32_t GetNumListed() = 0;
  // The path of the listed save of that name, compared without regard to case; empty when none.
  virtual std::string FindListedPath(const std::string& name) = 0;
  // The path of the selected save; empty when none is selected.
  virtual std::string GetSelectedPath() = 0;
  // The captured screen, SAVE_PICTURE_BYTES bytes; null for none.
  virtual const uint8_t* GetCapturedPicture() = 0;
  virtual void Hide() = 0;
};

// The shell's saved-game handler: every operation works on the current room and its game, and on
// the signed-in player's folder, named like the player's file without its extension ("user3").
class GameSaver : public gexObject {
 public:
  // "<short name><n>.sav" of the current game.
  std::string MakeSaveFileName(int32_t n);
  // The signed-in player's folder (made when missing), a backslash and the name; empty without a
  // signed-in player with a player file.
  std::string AddPlayerFolder(const std::string& name);
  // The path of the first save number whose name nothing holds yet; empty when all 100 are taken.
  std::string NewSaveFileName();
  // Whether the dialog lists this file of the player's folder, and under which name: a save of the
  // current game whose first seat is the signed-in player and which the room accepts. A file of
  // that name that cannot be opened or read whole is left out, with *unreadable set.
  bool ListSavedGame(const char* fileName, std::string* outName, bool* unreadable = nullptr);
  // The header for the dialog's preview; false when it cannot be read or belongs to another game.
  bool ReadSaveHeader(const std::string& path, SaveHeader* header);

  // The dialog's buttons.
  bool OnSaveButton(SaveRestoreControls& dialog);
  bool OnRestoreButton(SaveRestoreControls& dialog);
  bool OnDeleteButton(SaveRestoreControls& dialog);

  // Writes the game under the name field's name: over the listed save of that name when
  // overwrite, else under a new file name. False when nothing was written.
  bool SaveGame(SaveRestoreControls& dialog, bool overwrite);
  // Reads the selected save back into the game. Nothing changes unless the whole file was read
  // and fits the game and its players.
  bool RestoreGame(SaveRestoreControls& dialog);
  int32_t GetNumRestoredPlayers() const { return restoredPlayers; }
  // Says, in one message, that the saves of these paths cannot be read, naming their files.
  void ReportUnreadable(const std::vector<std::string>& paths);

 private:
  std::vector<SeatRecord> MakeSeatRecords();
  // The seats whose saved human is gone (a player file that is not one of ours, cannot be loaded
  // or now holds another name).
  // A seat whose player file is there but cannot be read puts its path in *unreadable instead.
  std::vector<int32_t> FindMissingPlayers(const std::vector<SeatRecord>& seats,
                                          std::string* unreadable);
  void RestoreSeats(const std::vector<SeatRecord>& seats, const std::vector<int32_t>& missing);
  void ReportUnusable();

  int32_t restoredPlayers = 1;
  std::vector<uint8_t> fileBytes;
};
