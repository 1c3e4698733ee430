#include "shell/savegame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/window.h"
#include "shell/gamefiles.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// The buffer of the last save is kept for the next one, so that saving does not fault in fresh
// pages each time; a larger one is let go.
constexpr std::size_t kKeptSaveBytes = 8 << 20;

bool IsHumanKind(int32_t kind) {
  return kind == SEAT_HUMAN_STOCK_FACE || kind == SEAT_HUMAN_FACE_FILE;
}

// Copies a field read from outside into a text buffer of the same size, cut before its last byte.
template <std::size_t N>
void CopyCut(char (&to)[N], const uint8_t* from) {
  std::memcpy(to, from, N);
  to[N - 1] = '\0';
}

// A text written into a field of N bytes: cut to N - 1 characters, zero-padded.
template <std::size_t N>
void WriteText(ByteWriter& writer, const char (&text)[N]) {
  uint8_t field[N] = {};
  std::size_t length = strnlen(text, N - 1);
  std::memcpy(field, text, length);
  writer.WriteBytes(field, N);
}

template <std::size_t N>
void SetText(char (&to)[N], const std::string& text) {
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
  if (size < 0 || size > cap || static_cast<std::size_t>(size) > reader.Remaining()) {
    DebugPrint("Saved game: the %s claims %d bytes, %zu remain\n", what, size, reader.Remaining());
    return false;
  }
  const uint8_t* bytes = reader.Take(static_cast<std::size_t>(size));
  out.assign(bytes, bytes + size);
  return true;
}

int32_t SeatCount() {
  return shell ? shell->GetMaxPlayersInAnyGame() : 0;
}

Player* SignedInPlayer() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player && !player->IsEmpty() ? player : nullptr;
}

int Ask(const char* text, const char* caption, uint32_t style) {
  return ShellMessageBox(GetShellString(text).c_str(), GetShellString(caption).c_str(), style);
}

}  // namespace

namespace {

// The header and the seat records; a null picture is written as zeros.
void WriteSaveStart(ByteWriter& writer, int8_t game, const char (&name)[SAVE_NAME_BYTES],
                    const uint8_t* picture, const std::vector<SeatRecord>& seats) {
  writer.WriteUInt8(static_cast<uint8_t>(game));
  WriteText(writer, name);
  if (picture) {
    writer.WriteBytes(picture, SAVE_PICTURE_BYTES);
  } else {
    writer.WriteZeros(SAVE_PICTURE_BYTES);
  }
  for (const SeatRecord& seat : seats) {
    writer.WriteUInt8(seat.kind);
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
  writer.WriteInt32(static_cast<int32_t>(block.size()));
  writer.WriteBytes(block.data(), block.size());
  writer.WriteInt32(static_cast<int32_t>(state.size()));
  writer.WriteBytes(state.data(), state.size());
  return out;
}

namespace {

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
  seats.assign(static_cast<std::size_t>(seatCount > 0 ? seatCount : 0), SeatRecord{});
  for (SeatRecord& seat : seats) {
    const uint8_t* record = reader.Take(SAVE_SEAT_RECORD_BYTES);
    if (!record) {
      DebugPrint("Saved game: the seat records are cut short\n");
      return false;
    }
    seat.kind = record[0];
    seat.characterId = LoadLEInt32(record + 4);
    CopyCut(seat.name, record + 8);
    CopyCut(seat.playerFile, record + 60);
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

bool ParseSaveFile(const uint8_t* data, std::size_t size, int32_t seatCount, SavedGame& out) {
  ByteReader reader(data, size);
  return ReadStart(reader, seatCount, out.header, out.seats) &&
         TakeSized(reader, "game block", SAVE_MAX_BLOCK_BYTES, out.block) &&
         TakeSized(reader, "room state", SAVE_MAX_STATE_BYTES, out.state);
}

bool IsSeatPlayerFileName(const char* name) {
  if (std::strcmp(name, GUEST_PLAYER_FILE) == 0) return true;
  for (int32_t n = 0; n < MAX_PLAYER_FILES; ++n) {
    if (PlayerFileName(n) == name) return true;
  }
  return false;
}

std::string GameSaver::MakeSaveFileName(int32_t n) {
  RoomInterface* registration = shell ? shell->GetCurrentRoomInterface() : nullptr;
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
  if (!IsSeatPlayerFileName(folder.c_str())) return "";
  folder.erase(folder.rfind('.'));
  if (!MakeGameFolder(folder)) {
    DebugPrint("Player folder %s cannot be made\n", folder.c_str());
    return "";
  }
  return folder;
}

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
  for (int32_t n = 0; n < MAX_SAVES_PER_GAME; ++n) {
    std::string path = AddPlayerFolder(MakeSaveFileName(n));
    if (path.empty()) return "";
    // Anything of that name, even one we cannot read, stays as it is.
    if (!GameFileNameTaken(path)) return path;
  }
  return "";
}

bool GameSaver::ListSavedGame(const char* fileName, std::string* outName) {
  Player* player = SignedInPlayer();
  if (!fileName || !player || std::strpbrk(fileName, "/\\")) return false;
  std::string path = AddPlayerFolder(fileName);
  std::vector<uint8_t> bytes;
  const int32_t seats = SeatCount();
  if (path.empty() ||
      ReadGameFile(path, SAVE_HEADER_BYTES + std::size_t(seats) * SAVE_SEAT_RECORD_BYTES, false,
                   bytes) != StoredRead::kRead)
    return false;
  auto header = std::make_unique<SaveHeader>();
  std::vector<SeatRecord> records;
  if (!ParseSaveStart(bytes.data(), bytes.size(), seats, *header, records) || records.empty())
    return false;
  // Saves of the other games share the folder.
  if (header->game != shell->GetCurrentRoomNum()) return false;
  if (!IsHumanKind(records[0].kind) ||
      std::strcmp(records[0].name, player->GetGameSettings()->name) != 0)
    return false;
  if (!room || !room->CanListSavedGame(path.c_str())) return false;
  if (outName) *outName = header->name;
  return true;
}

bool GameSaver::ReadSaveHeader(const std::string& path, SaveHeader* header) {
  std::vector<uint8_t> bytes;
  if (!header || !shell || ReadGameFile(path, SAVE_HEADER_BYTES, false, bytes) != StoredRead::kRead)
    return false;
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

bool GameSaver::OnSaveButton(SaveRestoreControls& dialog) {
  std::string name = dialog.GetSaveName();
  bool overwrite = false;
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
  if (pApp && pApp->poWindow) pApp->poWindow->FlushAndPresentAll();
  return SaveGame(dialog, overwrite);
}

std::vector<SeatRecord> GameSaver::MakeSeatRecords() {
  std::vector<SeatRecord> records(static_cast<std::size_t>(SeatCount()), SeatRecord{});
  for (int32_t s = 0; s < int32_t(records.size()) && s < shell->numSeats; ++s) {
    Player* player = shell->players[s];
    if (!player || player->IsEmpty()) continue;
    SeatRecord& record = records[size_t(s)];
    const GameSettings* settings = player->GetGameSettings();
    record.kind = static_cast<uint8_t>(settings->seatType);
    record.characterId = player->m_characterId;
    SetText(record.name, settings->name);
    if (IsHumanKind(settings->seatType)) SetText(record.playerFile, player->GetFileName());
  }
  return records;
}

bool GameSaver::SaveGame(SaveRestoreControls& dialog, bool overwrite) {
  Player* player = SignedInPlayer();
  if (!shell || !room || !player) return false;
  std::string name = dialog.GetSaveName();
  std::string path = overwrite ? dialog.FindListedPath(name) : NewSaveFileName();
  // With every file name taken no save may replace one of them.
  if (path.empty()) return false;
  const int32_t game = shell->GetCurrentRoomNum();
  char saveName[SAVE_NAME_BYTES];
  SetText(saveName, name);
  const int32_t blockSize = shell->GetSizeOfGameSpecificSettings(game);
  const uint8_t* block = player->GetGameData(game);
  const int32_t stateSize = std::max(0, room->GetSaveStateSize());

  // The file is made in one buffer, the room writing its state in place.
  fileBytes.clear();
  ByteWriter writer(fileBytes);
  WriteSaveStart(writer, static_cast<int8_t>(game), saveName, dialog.GetCapturedPicture(),
                 MakeSeatRecords());
  writer.WriteInt32(blockSize);
  if (block) {
    writer.WriteBytes(block, std::size_t(blockSize));
  } else {
    writer.WriteZeros(std::size_t(blockSize));
  }
  writer.WriteInt32(stateSize);
  const std::size_t stateAt = fileBytes.size();
  fileBytes.resize(stateAt + std::size_t(stateSize));
  if (stateSize > 0) room->SaveState(fileBytes.data() + stateAt);
  const bool written = WriteGameFile(path, fileBytes);
  if (fileBytes.capacity() > kKeptSaveBytes) std::vector<uint8_t>().swap(fileBytes);
  return written;
}

bool GameSaver::OnRestoreButton(SaveRestoreControls& dialog) {
  return RestoreGame(dialog);
}

bool GameSaver::OnDeleteButton(SaveRestoreControls& dialog) {
  std::string path = dialog.GetSelectedPath();
  if (!path.empty()) RemoveGameFile(path);
  return true;
}

void GameSaver::ReportUnusable() {
  Ask("SID_SHELL_RESTORECHANGESIZE", "SID_GENERIC_RESTORE", kMbOk);
}

std::vector<int32_t> GameSaver::FindMissingPlayers(const std::vector<SeatRecord>& seats) {
  std::vector<int32_t> missing;
  for (int32_t s = 0; s < int32_t(seats.size()); ++s) {
    const SeatRecord& record = seats[size_t(s)];
    if (!IsHumanKind(record.kind)) continue;
    Player scratch;
    if (!IsSeatPlayerFileName(record.playerFile) || !scratch.Load(record.playerFile) ||
        std::strcmp(scratch.GetGameSettings()->name, record.name) != 0)
      missing.push_back(s);
  }
  return missing;
}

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
    ++restoredPlayers;
    bool gone = false;
    for (int32_t seat : missing) gone = gone || seat == s;
    if (record->kind == SEAT_COMPUTER || gone) {
      player->Reset(s, SEAT_COMPUTER);
      player->SetCharacterId(gone ? shell->PickComputerCharacter(1) : record->characterId);
      if (gone) continue;
    } else {
      player->Load(record->playerFile);
      player->m_seat = s;
    }
    std::memcpy(player->GetGameSettings()->name, record->name, PLAYER_NAME_SIZE);
  }
}

bool GameSaver::RestoreGame(SaveRestoreControls& dialog) {
  const std::string path = dialog.GetSelectedPath();
  if (!shell || !room || path.empty()) return false;
  if (!room->IsGameOver() &&
      Ask("SID_SHELL_CONFIRMRESTORE", "SID_SHELL_RESTOREGAME", kMbYesNo) != kIdYes)
    return false;
  const int32_t seatCount = SeatCount();
  const std::size_t limit = SAVE_HEADER_BYTES + std::size_t(seatCount) * SAVE_SEAT_RECORD_BYTES +
                            8 + SAVE_MAX_BLOCK_BYTES + SAVE_MAX_STATE_BYTES;
  std::vector<uint8_t> bytes;
  const StoredRead read = ReadGameFile(path, limit, true, bytes);
  if (read == StoredRead::kMissing || read == StoredRead::kUnreadable) return false;

  const int32_t game = shell->GetCurrentRoomNum();
  auto save = std::make_unique<SavedGame>();
  if (read == StoredRead::kTooLarge ||
      !ParseSaveFile(bytes.data(), bytes.size(), seatCount, *save)) {
    ReportUnusable();
    return false;
  }
  if (save->header.game != game) {
    DebugPrint("Saved game: %s belongs to game %d\n", path.c_str(), save->header.game);
    return false;
  }
  if (int32_t(save->block.size()) != shell->GetSizeOfGameSpecificSettings(game) ||
      (room->HasFixedSaveSize() && int32_t(save->state.size()) != room->GetSaveStateSize()) ||
      !room->AcceptsSavedState(save->block.data(), save->block.size(), save->state.data(),
                               save->state.size())) {
    Ask(room->GetRefusedSaveTextId(), "SID_GENERIC_RESTORE", kMbOk);
    return false;
  }

  std::vector<int32_t> missing = FindMissingPlayers(save->seats);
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

  dialog.Hide();
  RestoreSeats(save->seats, missing);
  if (Player* signedIn = shell->GetSignedInPlayer(); signedIn && game < MAX_PLAYER_GAMES)
    signedIn->GetGameSettings()->playersPerGame[game] = static_cast<int8_t>(restoredPlayers);
  room->StopWinAnimation(true);
  StopAllSounds();
  shell->RestoreGameSettings(game, save->block.data());
  room->RestoreState(save->state.data());
  room->SetQuietMode(false);
  room->SetRestoredGame(true);
  return true;
}
