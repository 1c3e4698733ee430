/*
 * Turns a game in progress into the bytes of a save file and back. Saving gathers the header, seat
 * records, the signed-in player's block and the room's state into one buffer, then appends a CRC
 * that covers them. Reading checks that CRC and each size before it hands out any part. GameSaver
 * sits on top and talks to the dialog through SaveRestoreControls, and to the game through the
 * globals shell and room. A restore settles its tests and questions first and only then changes
 * seats, settings and room, in that order.
 */
#include "shell/savegame.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/window.h"
#include "shell/gamefiles.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// The buffer of the last save is kept for the next one, so that saving does not fault in fresh
// pages each time; a larger one is let go.
constexpr std::size_t kKeptSaveBytes = 8 << 20;

// Only human seats carry a player file. Stored kinds 2 and 3 pass here, 0 (empty) and 1 (computer)
// do not.
bool IsHumanKind(int32_t kind) {
  return kind == SEAT_HUMAN_STOCK_FACE || kind == SEAT_HUMAN_FACE_FILE;
}

// Copies a field read from outside into a text buffer of the same size, cut before its last byte.
template <std::size_t N>
void CopyCut(char (&to)[N], const uint8_t* from) {
  // Copies N bytes whatever the text's length, so the caller must have N bytes at `from`.
  // ReadStart ensures this by taking whole records first.
  std::memcpy(to, from, N);
  to[N - 1] = '\0';
}

// A text written into a field of N bytes: cut to N - 1 characters, zero-padded.
template <std::size_t N>
void WriteText(ByteWriter& writer, const char (&text)[N]) {
  // Zeroed first, so the bytes after a short text are written as zeros and equal texts give equal
  // file bytes.
  uint8_t field[N] = {};
  // strnlen stops at N - 1, so a text without a terminator is not read past its field.
  std::size_t length = strnlen(text, N - 1);
  std::memcpy(field, text, length);
  writer.WriteBytes(field, N);
}

template <std::size_t N>
void SetText(char (&to)[N], const std::string& text) {
  // The zero fill also supplies the terminator, since at most N - 1 characters are copied over it.
  // A 30-character save name keeps its first 20 in the 21-byte field.
  std::memset(to, 0, N);
  std::memcpy(to, text.data(), text.size() < N - 1 ? text.size() : N - 1);
}

// A stored size and the bytes it announces, refused when negative, beyond the file or the cap.
bool TakeSized(ByteReader& reader, const char* what, int32_t cap, std::vector<uint8_t>& out) {
  int32_t size = 0;
  if (!reader.ReadInt32(size)) {
    DebugPrint("Saved game: ends before the size of the %s\n", what);
    return false;
  }
  // The sign is tested before the casts, which would turn -1 into a huge count. These tests come
  // before any allocation, so a false size cannot make `out` grow beyond the cap or the file.
  if (size < 0 || size > cap || static_cast<std::size_t>(size) > reader.Remaining()) {
    DebugPrint("Saved game: the %s claims %d bytes, %zu remain\n", what, size, reader.Remaining());
    return false;
  }
  // The size was compared with Remaining above, so these bytes are there to take. A size of 0 is
  // valid and leaves `out` empty.
  const uint8_t* bytes = reader.Take(static_cast<std::size_t>(size));
  out.assign(bytes, bytes + size);
  return true;
}

// Marks the start of the 8-byte trailer; the CRC follows in the other four bytes.
constexpr uint8_t kCheckTag[4] = {'V', 'S', 'C', 'K'};

uint32_t CheckOf(const uint8_t* data, std::size_t size) {
  // With a null buffer crc32 returns the start value that the calls below continue from.
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most 4 GiB a call; a save is far smaller, but the loop costs nothing.
  while (size > 0) {
    // Pieces are at most 1 GiB, which fits zlib's uInt. Feeding the previous result back in gives
    // the same CRC as one call over the whole buffer.
    const uInt piece = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
    crc = crc32(crc, data, piece);
    data += piece;
    size -= piece;
  }
  return static_cast<uint32_t>(crc);
}

// Appends the check of everything written so far.
void AppendCheck(std::vector<uint8_t>& bytes) {
  // Must be computed before the tag is written: the CRC covers neither the tag nor itself, and
  // ParseSaveFile recomputes it over the same range.
  const uint32_t check = CheckOf(bytes.data(), bytes.size());
  ByteWriter writer(bytes);
  writer.WriteBytes(kCheckTag, sizeof kCheckTag);
  writer.WriteUInt32(check);
}

bool EndsWithCheckTag(const uint8_t* data, std::size_t size) {
  // The size test comes first, or the subtraction would point in front of a short buffer.
  return size >= SAVE_CHECK_BYTES &&
         std::memcmp(data + size - SAVE_CHECK_BYTES, kCheckTag, sizeof kCheckTag) == 0;
}

// The most a saved game's file may hold with this many seats.
std::size_t SaveFileLimit(int32_t seatCount) {
  // Used as the reading limit. The 8 stands for the two int32 sizes. With 4 seats: 136,342 + 304 +
  // 8 + 1,048,576 + 67,108,864 + 8 = 68,294,102 bytes. A negative seat count is taken as 0.
  return SAVE_HEADER_BYTES + std::size_t(seatCount > 0 ? seatCount : 0) * SAVE_SEAT_RECORD_BYTES +
         8 + SAVE_MAX_BLOCK_BYTES + SAVE_MAX_STATE_BYTES + SAVE_CHECK_BYTES;
}

// The largest player count over the shell's games, not that of the current one. It fixes where the
// block starts in a file (with 4 seats, its size is at byte 136,342 + 304 = 136,646), so writer
// and reader must use the same count.
int32_t SeatCount() {
  return shell ? shell->GetMaxPlayersInAnyGame() : 0;
}

// Merges three cases into null: no shell, nobody signed in, or an empty player. Callers need only
// one test.
Player* SignedInPlayer() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player && !player->IsEmpty() ? player : nullptr;
}

// Both arguments are string keys, not finished text. The result is the id of the button pressed,
// to be compared with kIdYes.
int Ask(const char* text, const char* caption, uint32_t style) {
  return ShellMessageBox(GetShellString(text).c_str(), GetShellString(caption).c_str(), style);
}

}  // namespace

namespace {

// The header and the seat records; a null picture is written as zeros.
void WriteSaveStart(ByteWriter& writer, int8_t game, const char (&name)[SAVE_NAME_BYTES],
                    const uint8_t* picture, const std::vector<SeatRecord>& seats) {
  // The order and widths here are the file layout. ReadStart takes the same fields at fixed
  // offsets, so the two must change together.
  writer.WriteUInt8(static_cast<uint8_t>(game));
  WriteText(writer, name);
  if (picture) {
    writer.WriteBytes(picture, SAVE_PICTURE_BYTES);
  } else {
    writer.WriteZeros(SAVE_PICTURE_BYTES);
  }
  for (const SeatRecord& seat : seats) {
    writer.WriteUInt8(seat.kind);
    // Padding after the kind byte, which puts characterId at offset 4 of the record. The record
    // then adds up to 1 + 3 + 4 + 52 + 16 = 76 bytes.
    writer.WriteZeros(3);
    writer.WriteInt32(seat.characterId);
    WriteText(writer, seat.name);
    WriteText(writer, seat.playerFile);
  }
}

}  // namespace

std::vector<uint8_t> BuildSaveFile(const SaveHeader& header, const std::vector<SeatRecord>& seats,
                                   const std::vector<uint8_t>& block,
                                   const std::vector<uint8_t>& state) {
  std::vector<uint8_t> out;
  out.reserve(SAVE_HEADER_BYTES + seats.size() * SAVE_SEAT_RECORD_BYTES + 8 + block.size() +
              state.size());
  ByteWriter writer(out);
  WriteSaveStart(writer, header.game, header.name, header.picture, seats);
  // Each variable part is preceded by its own size, which TakeSized reads back.
  writer.WriteInt32(static_cast<int32_t>(block.size()));
  writer.WriteBytes(block.data(), block.size());
  writer.WriteInt32(static_cast<int32_t>(state.size()));
  writer.WriteBytes(state.data(), state.size());
  // Has to be last, as the check covers whatever is in `out` at this moment.
  AppendCheck(out);
  return out;
}

namespace {

// The reading side of WriteSaveStart. It leaves the reader just behind the last seat record, where
// ParseSaveFile goes on with the block.
bool ReadStart(ByteReader& reader, int32_t seatCount, SaveHeader& header,
               std::vector<SeatRecord>& seats) {
  const uint8_t* head = reader.Take(SAVE_HEADER_BYTES);
  if (!head) {
    DebugPrint("Saved game: the header is cut short\n");
    return false;
  }
  header.game = static_cast<int8_t>(head[0]);
  CopyCut(header.name, head + 1);
  std::memcpy(header.picture, head + 1 + SAVE_NAME_BYTES, SAVE_PICTURE_BYTES);
  // Replaces whatever the vector held. With a seatCount of 0 the loop does not run, and only the
  // header is read.
  seats.assign(static_cast<std::size_t>(seatCount > 0 ? seatCount : 0), SeatRecord{});
  for (SeatRecord& seat : seats) {
    const uint8_t* record = reader.Take(SAVE_SEAT_RECORD_BYTES);
    if (!record) {
      DebugPrint("Saved game: the seat records are cut short\n");
      return false;
    }
    seat.kind = record[0];
    // Offsets inside the 76-byte record: kind at 0, character at 4, name at 8, player file at 60.
    seat.characterId = LoadLEInt32(record + 4);
    CopyCut(seat.name, record + 8);
    CopyCut(seat.playerFile, record + 60);
    // The kind is unsigned, so this one comparison refuses everything but 0 to 3. Later code
    // chooses how to fill a seat by this value.
    if (seat.kind > SEAT_HUMAN_FACE_FILE) {
      DebugPrint("Saved game: a seat of kind %d\n", seat.kind);
      return false;
    }
  }
  return true;
}

}  // namespace

bool ParseSaveStart(const uint8_t* data, std::size_t size, int32_t seatCount, SaveHeader& header,
                    std::vector<SeatRecord>& seats) {
  ByteReader reader(data, size);
  return ReadStart(reader, seatCount, header, seats);
}

// On false `out` may already hold the parts read before the failure, so it is to be used only
// after true.
bool ParseSaveFile(const uint8_t* data, std::size_t size, int32_t seatCount, SavedGame& out) {
  // A null buffer is handled as an empty file, which then fails at the header.
  if (!data) size = 0;
  const bool checked = EndsWithCheckTag(data, size);
  // The trailer is kept out of the reader's range, so Remaining below counts only bytes between
  // the state and the check.
  const std::size_t layoutSize = checked ? size - SAVE_CHECK_BYTES : size;
  // The stored CRC lies 4 bytes past layoutSize, behind the tag. It is compared before any field
  // is looked at.
  if (checked && CheckOf(data, layoutSize) != LoadLE32(data + layoutSize + 4)) {
    DebugPrint("Saved game: the check does not match the file's bytes\n");
    return false;
  }
  ByteReader reader(data, layoutSize);
  if (!ReadStart(reader, seatCount, out.header, out.seats) ||
      !TakeSized(reader, "game block", SAVE_MAX_BLOCK_BYTES, out.block) ||
      !TakeSized(reader, "room state", SAVE_MAX_STATE_BYTES, out.state))
    return false;
  // Past the state: nothing, or of a file without the check, more than a check's worth that does
  // not start as one.
  const std::size_t rest = reader.Remaining();
  // Finds a check that is followed by further bytes, which EndsWithCheckTag misses because it
  // looks only at the last 8.
  const bool checkFollows = rest >= sizeof kCheckTag &&
                            std::memcmp(data + layoutSize - rest, kCheckTag, sizeof kCheckTag) == 0;
  // A sound file that loses its last 3 bytes no longer ends with the check; 5 bytes are left after
  // the state and it is refused. Without a check, 0 bytes left is accepted, and so are 20 that do
  // not begin with the tag. With a check nothing may be left over.
  if (checked ? rest != 0 : rest > 0 && (rest <= SAVE_CHECK_BYTES || checkFollows)) {
    DebugPrint("Saved game: %zu bytes between the state and the end are no check\n", rest);
    return false;
  }
  return true;
}

// Compares with the names PlayerFileName makes, rather than parsing the text, so the match is
// exact: "user07.log" or "user3.log.bak" is not accepted.
bool IsSeatPlayerFileName(const char* name) {
  if (std::strcmp(name, GUEST_PLAYER_FILE) == 0) return true;
  for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n) {
    if (PlayerFileName(n) == name) return true;
  }
  return false;
}

std::string GameSaver::MakeSaveFileName(int32_t n) {
  RoomInterface* registration = shell ? shell->GetCurrentRoomInterface() : nullptr;
  // Without a room registration or a short name the prefix is empty, and number 7 gives just
  // "7.sav".
  const char* prefix =
      registration && registration->GetShortName() ? registration->GetShortName() : "";
  char name[64];
  std::snprintf(name, sizeof name, "%s%d%s", prefix, n, ".sav");
  return name;
}

std::string MakePlayerFolder(const Player* player) {
  // The player's file name is the folder's: only one the program made, so that it stays one
  // folder of the program's own.
  std::string folder = player ? player->GetFileName() : "";
  // Must precede the erase below: a name that passes has an extension, while rfind on a name
  // without a dot would give npos and make erase throw.
  if (!IsSeatPlayerFileName(folder.c_str())) return "";
  folder.erase(folder.rfind('.'));
  if (!MakeGameFolder(folder)) {
    DebugPrint("Player folder %s cannot be made\n", folder.c_str());
    return "";
  }
  return folder;
}

// Creates the folder as a side effect, so merely listing saves makes it too.
std::string GameSaver::AddPlayerFolder(const std::string& name) {
  Player* player = SignedInPlayer();
  if (!player) {
    ReportAssertion("!IsEmpty()", __FILE__, __LINE__);
    return "";
  }
  const std::string folder = MakePlayerFolder(player);
  return folder.empty() ? "" : folder + "\\" + name;
}

std::string GameSaver::NewSaveFileName() {
  // Numbers freed by a deletion are used again: with 0 and 2 taken, the path of 1 is returned.
  // Empty is also the result when the folder cannot be made.
  for (int32_t n = 0; n < MAX_SAVES_PER_GAME; ++n) {
    std::string path = AddPlayerFolder(MakeSaveFileName(n));
    if (path.empty()) return "";
    // Anything of that name, even one we cannot read, stays as it is.
    if (!GameFileNameTaken(path)) return path;
  }
  return "";
}

bool GameSaver::ListSavedGame(const char* fileName, std::string* outName, bool* unreadable) {
  if (unreadable) *unreadable = false;
  Player* player = SignedInPlayer();
  // The name is appended to the folder, so one with a slash or backslash is refused; it could lead
  // elsewhere.
  if (!fileName || !player || std::strpbrk(fileName, "/\\")) return false;
  std::string path = AddPlayerFolder(fileName);
  if (path.empty()) return false;
  // Read whole, so that a save listed is one that can be restored as it was written.
  std::vector<uint8_t> bytes;
  const int32_t seats = SeatCount();
  const StoredRead read = ReadGameFile(path, SaveFileLimit(seats), true, bytes);
  // A missing number is the normal case while the dialog tries all 100, so it does not count as
  // unreadable.
  if (read == StoredRead::kMissing) return false;
  // On the heap, because the picture alone takes 136,320 bytes.
  auto save = std::make_unique<SavedGame>();
  if (read != StoredRead::kRead || !ParseSaveFile(bytes.data(), bytes.size(), seats, *save)) {
    DebugPrint("Saved game: %s cannot be read\n", path.c_str());
    if (unreadable) *unreadable = true;
    return false;
  }
  const SaveHeader* header = &save->header;
  const std::vector<SeatRecord>& records = save->seats;
  // Happens when the seat count is 0; the tests below need records[0].
  if (records.empty()) return false;
  // Saves of the other games share the folder.
  if (header->game != shell->GetCurrentRoomNum()) return false;
  // Seat 0 must be a human with the signed-in player's present name. The comparison is exact, so
  // saves made under an earlier name are not listed.
  if (!IsHumanKind(records[0].kind) ||
      std::strcmp(records[0].name, player->GetGameSettings()->name) != 0)
    return false;
  if (!room || !room->CanListSavedGame(path.c_str())) return false;
  if (outName) *outName = header->name;
  return true;
}

// Meant for a quick preview: only the header is parsed, so the CRC, which needs the whole file, is
// not tested here. ListSavedGame has done that for the rows of the dialog.
bool GameSaver::ReadSaveHeader(const std::string& path, SaveHeader* header) {
  std::vector<uint8_t> bytes;
  if (!header || !shell || ReadGameFile(path, SAVE_HEADER_BYTES, false, bytes) != StoredRead::kRead)
    return false;
  // Parsed into a copy, so the caller's header keeps its contents when the file is refused.
  auto read = std::make_unique<SaveHeader>();
  std::vector<SeatRecord> none;
  if (!ParseSaveStart(bytes.data(), bytes.size(), 0, *read, none)) return false;
  if (read->game != shell->GetCurrentRoomNum()) {
    DebugPrint("Saved game: %s belongs to game %d\n", path.c_str(), read->game);
    return false;
  }
  std::memcpy(header, read.get(), sizeof(SaveHeader));
  return true;
}

// False has two meanings, told apart by the dialog's state. Still shown, the save was refused or
// called off before writing; hidden, SaveGame failed. SaveRestoreDialog::OnSave relies on this, so
// a new question or early return belongs before Hide.
bool GameSaver::OnSaveButton(SaveRestoreControls& dialog) {
  std::string name = dialog.GetSaveName();
  bool overwrite = false;
  // An existing name is looked for before the count is tested, because overwriting needs no new
  // file and stays possible with 100 saves listed.
  if (!dialog.FindListedPath(name).empty()) {
    if (Ask("SID_SHELL_SAVEDGAMEEXISTS", "SID_SHELL_DUPLICATEGAMENAME", kMbYesNo) != kIdYes)
      return false;
    overwrite = true;
  } else if (dialog.GetNumListed() >= MAX_SAVES_PER_GAME) {
    Ask("SID_SHELL_TOOMANYSAVEDGAMES", "SID_SHELL_SAVEGAME", kMbOk);
    return false;
  }
  if (name.empty()) {
    Ask("SID_SHELL_MUSTNAMEGAME", "SID_SHELL_SAVEGAME", kMbOk);
    return false;
  }
  // Asked while the dialog is still up: every file name of the game may be taken although the
  // list shows fewer saves (saves of another player sharing the folder, files that are no saves).
  if (!overwrite && NewSaveFileName().empty()) {
    Ask("SID_SHELL_TOOMANYSAVEDGAMES", "SID_SHELL_SAVEGAME", kMbOk);
    return false;
  }
  dialog.Hide();
  // Brings the screen up to date without the dialog before the writing starts.
  if (pApp && pApp->poWindow) pApp->poWindow->FlushAndPresentAll();
  return SaveGame(dialog, overwrite);
}

std::vector<SeatRecord> GameSaver::MakeSeatRecords() {
  // Sized by SeatCount, not by the current game's seats. Records without a player keep their
  // zeros, which read back as empty seats.
  std::vector<SeatRecord> records(static_cast<std::size_t>(SeatCount()), SeatRecord{});
  for (int32_t s = 0; s < int32_t(records.size()) && s < shell->numSeats; ++s) {
    Player* player = shell->players[s];
    if (!player || player->IsEmpty()) continue;
    SeatRecord& record = records[size_t(s)];
    const GameSettings* settings = player->GetGameSettings();
    record.kind = static_cast<uint8_t>(settings->seatType);
    record.characterId = player->m_characterId;
    SetText(record.name, settings->name);
    // Computer seats leave the field zeroed; FindMissingPlayers does not look at it for them.
    if (IsHumanKind(settings->seatType)) SetText(record.playerFile, player->GetFileName());
  }
  return records;
}

bool GameSaver::SaveGame(SaveRestoreControls& dialog, bool overwrite) {
  Player* player = SignedInPlayer();
  if (!shell || !room || !player) return false;
  std::string name = dialog.GetSaveName();
  // Overwriting reuses the listed file's path, so the save keeps its number.
  std::string path = overwrite ? dialog.FindListedPath(name) : NewSaveFileName();
  // With every file name taken no save may replace one of them.
  if (path.empty()) return false;
  const int32_t game = shell->GetCurrentRoomNum();
  char saveName[SAVE_NAME_BYTES];
  SetText(saveName, name);
  const int32_t blockSize = shell->GetSizeOfGameSpecificSettings(game);
  const uint8_t* block = player->GetGameData(game);
  // A negative size from the room is taken as no state.
  const int32_t stateSize = std::max(0, room->GetSaveStateSize());

  // The file is made in one buffer, the room writing its state in place.
  fileBytes.clear();
  // The buffer was cleared, not freed, so its capacity from the last save is used again.
  ByteWriter writer(fileBytes);
  WriteSaveStart(writer, static_cast<int8_t>(game), saveName, dialog.GetCapturedPicture(),
                 MakeSeatRecords());
  writer.WriteInt32(blockSize);
  // Without a block, zeros of the same length are written, so the size announced above still
  // holds.
  if (block) {
    writer.WriteBytes(block, std::size_t(blockSize));
  } else {
    writer.WriteZeros(std::size_t(blockSize));
  }
  writer.WriteInt32(stateSize);
  // Kept as an index, since the resize may move the buffer and a pointer taken before it would
  // dangle.
  const std::size_t stateAt = fileBytes.size();
  fileBytes.resize(stateAt + std::size_t(stateSize));
  // SaveState is given no size: it must stay within the GetSaveStateSize bytes reserved above. It
  // has to run before AppendCheck, or the CRC would cover the zeros of the resize.
  if (stateSize > 0) room->SaveState(fileBytes.data() + stateAt);
  AppendCheck(fileBytes);
  const bool written = WriteGameFile(path, fileBytes);
  // Swapping with an empty vector gives the memory back; clear would keep it. The limit is 8 MiB.
  if (fileBytes.capacity() > kKeptSaveBytes) std::vector<uint8_t>().swap(fileBytes);
  return written;
}

bool GameSaver::OnRestoreButton(SaveRestoreControls& dialog) {
  return RestoreGame(dialog);
}

// Does not ask for confirmation; SaveRestoreDialog::OnDelete does so before calling.
bool GameSaver::OnDeleteButton(SaveRestoreControls& dialog) {
  std::string path = dialog.GetSelectedPath();
  if (!path.empty()) RemoveGameFile(path);
  return true;
}

void GameSaver::ReportUnusable() {
  Ask("SID_SHELL_RESTORECHANGESIZE", "SID_GENERIC_RESTORE", kMbOk);
}

void GameSaver::ReportUnreadable(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  std::string names;
  for (const std::string& path : paths) names += (names.empty() ? "" : ", ") + ResolvePath(path);
  // One path and several paths use different texts; the names are joined with ", " for either.
  const char* format =
      paths.size() == 1 ? "SID_SHELL_SAVEDAMAGED_FORMAT" : "SID_SHELL_SAVESDAMAGED_FORMAT";
  ShellMessageBox(FormatWithText(GetShellString(format), names).c_str(),
                  GetShellString("SID_GENERIC_RESTORE").c_str(), kMbOk);
}

// Loads each saved human's player file on trial. If "user3.log" is absent, or loads with another
// name, the seat is missing. If it exists but does not load, it is reported as unreadable instead.
// A name the program does not make counts as missing without being opened.
std::vector<int32_t> GameSaver::FindMissingPlayers(const std::vector<SeatRecord>& seats,
                                                   std::string* unreadable) {
  std::vector<int32_t> missing;
  for (int32_t s = 0; s < int32_t(seats.size()); ++s) {
    const SeatRecord& record = seats[size_t(s)];
    if (!IsHumanKind(record.kind)) continue;
    // A throwaway player, so the seated ones stay untouched while the restore can still be
    // refused.
    Player scratch;
    if (IsSeatPlayerFileName(record.playerFile) && !scratch.Load(record.playerFile) &&
        GameFileNameTaken(record.playerFile)) {
      // The player is there, only their file cannot be read: nobody was deleted.
      if (unreadable->empty()) *unreadable = record.playerFile;
      continue;
    }
    if (!IsSeatPlayerFileName(record.playerFile) || !scratch.Load(record.playerFile) ||
        std::strcmp(scratch.GetGameSettings()->name, record.name) != 0)
      missing.push_back(s);
  }
  return missing;
}

// Runs after the player has agreed, and changes the seats in place. It walks the shell's seats,
// not the records: a seat beyond the records is emptied.
void GameSaver::RestoreSeats(const std::vector<SeatRecord>& seats,
                             const std::vector<int32_t>& missing) {
  restoredPlayers = 0;
  for (int32_t s = 0; s < shell->numSeats; ++s) {
    Player* player = shell->players[s];
    if (!player) continue;
    const SeatRecord* record = s < int32_t(seats.size()) ? &seats[size_t(s)] : nullptr;
    if (!record || record->kind == SEAT_EMPTY) {
      player->Reset(s, SEAT_EMPTY);
      continue;
    }
    // Counts computers as well as humans; RestoreGame stores the total as the game's player count.
    ++restoredPlayers;
    bool gone = false;
    for (int32_t seat : missing) gone = gone || seat == s;
    if (record->kind == SEAT_COMPUTER || gone) {
      player->Reset(s, SEAT_COMPUTER);
      // A computer standing in for a missing human gets a newly picked character; a saved computer
      // keeps its own.
      player->SetCharacterId(gone ? shell->PickComputerCharacter(1) : record->characterId);
      if (gone) continue;
    } else {
      player->Load(record->playerFile);
      player->m_seat = s;
    }
    // Copies the whole fixed-size field. The text is terminated, because CopyCut set its last byte
    // to zero on reading.
    std::memcpy(player->GetGameSettings()->name, record->name, PLAYER_NAME_SIZE);
  }
}

bool GameSaver::RestoreGame(SaveRestoreControls& dialog) {
  const std::string path = dialog.GetSelectedPath();
  if (!shell || !room || path.empty()) return false;
  // A finished game has nothing to lose, so it is replaced without asking.
  if (!room->IsGameOver() &&
      Ask("SID_SHELL_CONFIRMRESTORE", "SID_SHELL_RESTOREGAME", kMbYesNo) != kIdYes)
    return false;
  const int32_t seatCount = SeatCount();
  std::vector<uint8_t> bytes;
  const StoredRead read = ReadGameFile(path, SaveFileLimit(seatCount), true, bytes);
  if (read == StoredRead::kMissing) return false;

  // A damaged file is named and left as it is: no part of it is restored.
  const int32_t game = shell->GetCurrentRoomNum();
  auto save = std::make_unique<SavedGame>();
  if (read != StoredRead::kRead || !ParseSaveFile(bytes.data(), bytes.size(), seatCount, *save)) {
    ReportUnreadable({path});
    return false;
  }
  if (save->header.game != game) {
    DebugPrint("Saved game: %s belongs to game %d\n", path.c_str(), save->header.game);
    return false;
  }
  // RestoreGameSettings and RestoreState get bare pointers without sizes, so lengths must be
  // settled here. The block has to match exactly; the state's length is compared here only for
  // rooms with a fixed size, and AcceptsSavedState is given both lengths.
  if (int32_t(save->block.size()) != shell->GetSizeOfGameSpecificSettings(game) ||
      (room->HasFixedSaveSize() && int32_t(save->state.size()) != room->GetSaveStateSize()) ||
      !room->AcceptsSavedState(save->block.data(), save->block.size(), save->state.data(),
                               save->state.size())) {
    Ask(room->GetRefusedSaveTextId(), "SID_GENERIC_RESTORE", kMbOk);
    return false;
  }

  std::string unreadablePlayer;
  // Done before anything is changed, because its outcome can still end the restore.
  std::vector<int32_t> missing = FindMissingPlayers(save->seats, &unreadablePlayer);
  if (!unreadablePlayer.empty()) {
    ShellMessageBox(FormatWithText(GetShellString("SID_SHELL_RESTOREUNREADABLEPLAYER_FORMAT"),
                                   ResolvePath(unreadablePlayer))
                        .c_str(),
                    GetShellString("SID_GENERIC_RESTORE").c_str(), kMbOk);
    return false;
  }
  if (!missing.empty()) {
    // The signed-in player's own seat can never go to a computer, nor can any seat without
    // computer characters to take it.
    bool replaceable = shell->GetNumCharacters() > 0;
    for (int32_t seat : missing)
      replaceable = replaceable && seat != 0 && !room->AcceptsSavedSeat(seat);
    if (!replaceable) {
      // The save stays: the player may bring the other player back, or delete it in the dialog.
      Ask("SID_SHELL_RESTOREDELETEDPLAYER", "SID_SHELL_PLAYERDELETED", kMbOk);
      return false;
    }
    Ask("SID_SHELL_REPLACINGDELETEDPLAYER", "SID_SHELL_PLAYERDELETED", kMbOk);
  }

  // The last refusal lies behind; from here on the running game is overwritten and there is no way
  // back.
  dialog.Hide();
  RestoreSeats(save->seats, missing);
  // Needs the count RestoreSeats has just made. The signed-in player is fetched after the seats
  // were refilled, and the bound keeps the index inside playersPerGame.
  if (Player* signedIn = shell->GetSignedInPlayer(); signedIn && game < MAX_PLAYER_GAMES)
    signedIn->GetGameSettings()->playersPerGame[game] = static_cast<int8_t>(restoredPlayers);
  room->StopWinAnimation(true);
  StopAllSounds();
  // The settings go in before the room's state, so RestoreState runs with those of the saved game
  // in place.
  shell->RestoreGameSettings(game, save->block.data());
  room->RestoreState(save->state.data());
  room->SetQuietMode(false);
  room->SetRestoredGame(true);
  return true;
}
