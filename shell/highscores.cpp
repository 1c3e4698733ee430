// The high-score files and the shell's services over them: making a game's file with its default
// rows, reading the current table and entering the seats' results when a game ends.

#include "shell/highscores.h"

#include <algorithm>
#include <cstring>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/util.h"
#include "shell/gamefiles.h"
#include "shell/highscoresdialog.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Fills the stock-face field of the computer characters, whose rows carry a character id instead.
constexpr StockFace kNoStockFace{0, 0, 0};

constexpr StockFace Face(int32_t index) {
  return GetStockFace(index);
}

}  // namespace

// Eight of the shell's computer characters and thirty-eight made-up players with a stock face that
// suits the name.
const DefaultHighScoreEntry kDefaultHighScoreEntries[NUM_DEFAULT_HIGH_SCORES] = {
    {"Quillo", 0, kNoStockFace},  {"Morva", 1, kNoStockFace},  {"Zub", 2, kNoStockFace},
    {"Trevant", 3, kNoStockFace}, {"Ollund", 4, kNoStockFace}, {"Vespin", 5, kNoStockFace},
    {"Grissa", 6, kNoStockFace},  {"Kesto", 7, kNoStockFace},  {"Linnea", -1, Face(0)},
    {"Osei", -1, Face(1)},        {"Kwame", -1, Face(2)},      {"Tobias", -1, Face(3)},
    {"Greta", -1, Face(4)},       {"Kenji", -1, Face(5)},      {"Bertram", -1, Face(6)},
    {"Maren", -1, Face(7)},       {"Amara", -1, Face(8)},      {"Hilde", -1, Face(9)},
    {"Ravi", -1, Face(10)},       {"Sunniva", -1, Face(12)},   {"Mei", -1, Face(13)},
    {"Felix", -1, Face(14)},      {"Idris", -1, Face(15)},     {"Nadia", -1, Face(16)},
    {"Dario", -1, Face(18)},      {"Elodie", -1, Face(19)},    {"Rosalind", -1, Face(20)},
    {"Tomasz", -1, Face(21)},     {"Kofi", -1, Face(22)},      {"Priya", -1, Face(24)},
    {"Ewan", -1, Face(25)},       {"Mateo", -1, Face(26)},     {"Bastian", -1, Face(27)},
    {"Agnes", -1, Face(28)},      {"Zora", -1, Face(29)},      {"Yusuf", -1, Face(30)},
    {"Ilse", -1, Face(31)},       {"Rory", -1, Face(33)},      {"Talia", -1, Face(36)},
    {"Noor", -1, Face(37)},       {"Malik", -1, Face(38)},     {"Petra", -1, Face(40)},
    {"Imani", -1, Face(44)},      {"Gustav", -1, Face(45)},    {"Anouk", -1, Face(49)},
    {"Hana", -1, Face(52)},
};

// Numbers go out little-endian at fixed offsets, so the file does not depend on the machine's byte
// order. HighScoreRowFromBytes must use the same offsets.
void HighScoreRowToBytes(const HighScoreRow& row, uint8_t out[HIGH_SCORE_ROW_BYTES]) {
  // Clearing first leaves zeros behind the name, so what memory holds after its terminator does
  // not reach the file.
  std::memset(out, 0, HIGH_SCORE_ROW_BYTES);
  std::memcpy(out, row.name, strnlen(row.name, PLAYER_NAME_SIZE - 1));
  StoreLEInt32(out + 52, row.score);
  StoreLEInt32(out + 56, row.seatType);
  StoreLEInt32(out + 60, row.characterId);
  StoreLEInt32(out + 64, row.stockFace.view);
  StoreLEInt32(out + 68, row.stockFace.otherView);
  StoreLEInt32(out + 72, row.stockFace.faceCode);
  FaceRecordToBytes(row.face, out + 76);
}

void HighScoreRowFromBytes(const uint8_t in[HIGH_SCORE_ROW_BYTES], HighScoreRow& row) {
  std::memcpy(row.name, in, PLAYER_NAME_SIZE);
  row.name[PLAYER_NAME_SIZE - 1] = '\0';
  row.score = LoadLEInt32(in + 52);
  row.seatType = LoadLEInt32(in + 56);
  row.characterId = LoadLEInt32(in + 60);
  row.stockFace = {LoadLEInt32(in + 64), LoadLEInt32(in + 68), LoadLEInt32(in + 72)};
  FaceRecordFromBytes(in + 76, &row.face);
}

// The size is measured against all the tables, not just the one asked for, so a file cut short is
// refused even when this table is whole. With three tables 4560 bytes are needed, and table 2
// starts at byte 3040. Bytes beyond the last table do no harm.
bool ParseHighScoreTable(const uint8_t* data, std::size_t size, int32_t table, int32_t numTables,
                         HighScoreRow rows[HIGH_SCORE_ROWS]) {
  if (table < 0 || table >= numTables || !data) return false;
  // The test above leaves numTables at 1 or more, so the cast cannot turn a negative number into a
  // huge size.
  if (size < std::size_t(numTables) * HIGH_SCORE_TABLE_BYTES) return false;
  const uint8_t* start = data + std::size_t(table) * HIGH_SCORE_TABLE_BYTES;
  for (int32_t r = 0; r < HIGH_SCORE_ROWS; ++r)
    HighScoreRowFromBytes(start + std::size_t(r) * HIGH_SCORE_ROW_BYTES, rows[r]);
  return true;
}

// The table number must be 0 or more; there is no upper limit, because the file grows to fit.
void ReplaceHighScoreTable(std::vector<uint8_t>& file, int32_t table,
                           const HighScoreRow rows[HIGH_SCORE_ROWS]) {
  const std::size_t start = std::size_t(table) * HIGH_SCORE_TABLE_BYTES;
  // New bytes are zero. MakeDefaultHighScoreFile relies on this growth: it starts with an empty
  // vector and adds one table after another.
  if (file.size() < start + HIGH_SCORE_TABLE_BYTES) file.resize(start + HIGH_SCORE_TABLE_BYTES);
  for (int32_t r = 0; r < HIGH_SCORE_ROWS; ++r)
    HighScoreRowToBytes(rows[r], file.data() + start + std::size_t(r) * HIGH_SCORE_ROW_BYTES);
}

std::vector<uint8_t> MakeDefaultHighScoreFile(RoomInterface* game,
                                              const std::function<int32_t()>& pick) {
  std::vector<uint8_t> file;
  const int32_t tables = game->GetNumHighScoreTables();
  for (int32_t t = 0; t < tables; ++t) {
    HighScoreRow rows[HIGH_SCORE_ROWS];
    // A table names each made-up player once: a name drawn again gives way to the next unused.
    static_assert(NUM_DEFAULT_HIGH_SCORES >= HIGH_SCORE_ROWS);
    // Starts afresh for each table, so a name may turn up again in the next one.
    bool used[NUM_DEFAULT_HIGH_SCORES] = {};
    for (int32_t r = 0; r < HIGH_SCORE_ROWS; ++r) {
      // An answer outside the list counts as 0. If 45 is drawn and already used, the search wraps
      // round to 0 and goes on from there; it ends because ten rows cannot use up 46 entries.
      int32_t index = pick();
      if (index < 0 || index >= NUM_DEFAULT_HIGH_SCORES) index = 0;
      while (used[index]) index = (index + 1) % NUM_DEFAULT_HIGH_SCORES;
      used[index] = true;
      const DefaultHighScoreEntry& entry = kDefaultHighScoreEntries[index];
      HighScoreRow& row = rows[r];
      // Clears what the entry does not set, such as the face, since the whole row goes into the
      // file.
      std::memset(&row, 0, sizeof row);
      std::memcpy(row.name, entry.name, PLAYER_NAME_SIZE);
      // The score depends on the table and row only, not on the name drawn.
      row.score = game->GetDefaultHighScore(t, r);
      row.seatType = entry.characterId != -1 ? SEAT_COMPUTER : SEAT_HUMAN_STOCK_FACE;
      row.characterId = entry.characterId;
      row.stockFace = entry.stockFace;
    }
    ReplaceHighScoreTable(file, t, rows);
  }
  return file;
}

// An example where higher is better: the rows begin 100, 90, 80. Seat 0 with 95 takes row 1; seat
// 1 with 97 then takes row 1 as well and pushes seat 0 down, so the ranks end as 2 and 1.
bool EnterHighScores(HighScoreRow rows[HIGH_SCORE_ROWS], const HighScoreSeats& seats,
                     int32_t ranks[HIGH_SCORE_ROWS]) {
  bool changed = false;
  for (int32_t s = 0; s < seats.count && s < HIGH_SCORE_ROWS; ++s) {
    const int32_t score = seats.score(s);
    // Ranks from this seat on are left untouched, so the caller sets them to -1 beforehand, as
    // UpdateHighScores does.
    if (score < 0) break;
    // As long as better answers false for equal scores, a result enters below the rows it ties
    // with and the older one keeps its place.
    int32_t j = 0;
    while (j < HIGH_SCORE_ROWS && !seats.better(score, rows[j].score)) ++j;
    if (j == HIGH_SCORE_ROWS) {
      ranks[s] = -1;
      continue;
    }
    // Goes from the bottom up, so each row is copied before it is overwritten.
    for (int32_t r = HIGH_SCORE_ROWS - 1; r > j; --r) rows[r] = rows[r - 1];
    rows[j].score = score;
    // The slot still holds the row that just moved down. Its character id must go, because fill
    // sets one only for a computer character.
    rows[j].characterId = -1;
    seats.fill(s, rows[j]);
    ranks[s] = j;
    changed = true;
    // Earlier seats at row j or below moved down with their rows; one that was in row 9 has
    // dropped out.
    for (int32_t e = s - 1; e >= 0; --e) {
      if (ranks[e] < 0 || ranks[e] < j) continue;
      if (++ranks[e] >= HIGH_SCORE_ROWS) ranks[e] = -1;
    }
  }
  return changed;
}

// The stem may hold no slash, backslash or "..", which keeps the path inside the data folder.
// Callers take an empty path as failure.
std::string HighScoreFilePath(RoomInterface* game) {
  const char* stem = game ? game->GetHighScoreFileName() : nullptr;
  if (!stem || !*stem || std::strpbrk(stem, "/\\") || std::strstr(stem, "..")) return "";
  return std::string("data\\") + stem + ".hs";
}

namespace {

// Must match the folder in HighScoreFilePath, since it is made before the file is written there.
constexpr const char* kHighScoreFolder = "data";

// The current game's registration when it keeps high scores.
RoomInterface* HighScoreGame() {
  RoomInterface* game = shell ? shell->GetCurrentRoomInterface() : nullptr;
  return game && game->HasHighScores() ? game : nullptr;
}

// A negative answer counts as table 0. One that is too high is passed on, and ParseHighScoreTable
// refuses it.
int32_t CurrentTable(RoomInterface* game) {
  int32_t table = game->GetCurrentHighScoreTable();
  return table > 0 ? table : 0;
}

// The whole file of the current game, made with default rows when missing. A file shorter than
// its tables is kept as "<name>.bak" and made again; one that cannot be read is left alone.
bool LoadHighScoreFile(RoomInterface* game, std::vector<uint8_t>& bytes) {
  const std::string path = HighScoreFilePath(game);
  if (path.empty()) return false;
  const std::size_t whole = std::size_t(game->GetNumHighScoreTables()) * HIGH_SCORE_TABLE_BYTES;
  // The first pass makes the file if it is missing or short, and the second reads it back. If that
  // fails too, the loop ends instead of making the file over and over.
  for (int attempt = 0; attempt < 2; ++attempt) {
    StoredRead read = ReadGameFile(path, HIGH_SCORE_MAX_FILE_BYTES, true, bytes);
    if (read == StoredRead::kRead && bytes.size() >= whole) return true;
    // Tested before anything is written, so default rows do not replace a file that exists but
    // could not be read.
    if (read == StoredRead::kUnreadable || read == StoredRead::kTooLarge) {
      DebugPrint("High scores: %s cannot be read and is left as it is\n", path.c_str());
      return false;
    }
    if (attempt == 1) break;
    if (read == StoredRead::kRead) {
      DebugPrint("High scores: %s holds %zu of %zu bytes; made again\n", path.c_str(), bytes.size(),
                 whole);
      // If the copy fails, the short file stays as it is, because making it again would lose the
      // rows it still holds.
      if (!CopyFileTo(path.c_str(), (path + ".bak").c_str(), false)) return false;
    }
    // The shell is not null here, since HighScoreGame found the game through it.
    shell->GenerateHighScoreFiles(shell->GetCurrentRoomNum());
  }
  ReportAssertion("false", __FILE__, __LINE__);
  return false;
}

}  // namespace

// For -1 this goes through all games and ends with a message; any other number makes that one
// game's file without one. It does not look for an existing file, so LoadHighScoreFile makes its
// backup first.
void Shell::GenerateHighScoreFiles(int32_t game) {
  const int32_t first = game == -1 ? 0 : game;
  const int32_t last = game == -1 ? GetNumberOfGames() - 1 : game;
  for (int32_t g = first; g <= last; ++g) {
    RoomInterface* registration = GetRoomInterface(g);
    if (!registration || !registration->HasHighScores()) continue;
    std::string path = HighScoreFilePath(registration);
    std::vector<uint8_t> file =
        MakeDefaultHighScoreFile(registration, [] { return RandomInt(NUM_DEFAULT_HIGH_SCORES); });
    // The first failure ends the run: later games get no file, and the closing message does not
    // appear.
    if (path.empty() || !MakeGameFolder(kHighScoreFolder) || !WriteGameFile(path, file)) {
      ReportAssertion("false", __FILE__, __LINE__);
      return;
    }
  }
  if (game == -1) ShellMessageBox("High Score files generated!", "Message", kMbOk);
}

bool Shell::ReadHighScores(HighScoreRow* rows, int32_t count) {
  RoomInterface* game = HighScoreGame();
  if (!rows || count < 1 || count > HIGH_SCORE_ROWS || !game) return false;
  std::vector<uint8_t> bytes;
  // Parsed into a local table first, so the caller's rows stay untouched on failure. A count of 3
  // then copies the top three rows.
  HighScoreRow table[HIGH_SCORE_ROWS];
  if (!LoadHighScoreFile(game, bytes) ||
      !VASSERT(ParseHighScoreTable(bytes.data(), bytes.size(), CurrentTable(game),
                                   game->GetNumHighScoreTables(), table)))
    return false;
  std::memcpy(rows, table, sizeof(HighScoreRow) * std::size_t(count));
  return true;
}

namespace {

// The seat's name and face in the row it took; the fields its seat type does not use keep what
// the slot held.
void FillFromSeat(Shell* from, int32_t seat, HighScoreRow& row) {
  Player* player = from->players[seat];
  const GameSettings* settings = player->GetGameSettings();
  std::memset(row.name, 0, sizeof row.name);
  std::string name = from->GetPlayerName(seat);
  // At most one byte less than the field is copied into the cleared name, so a long name is cut
  // but still ends in a zero.
  std::memcpy(row.name, name.data(), std::min(name.size(), sizeof row.name - 1));
  // Only this branch sets a character id; the human branches below rely on EnterHighScores having
  // set it to -1.
  if (settings->seatType == SEAT_COMPUTER) {
    row.seatType = SEAT_COMPUTER;
    row.characterId = player->m_characterId;
    return;
  }
  // A face file that cannot be read shows the player's stock face, as the seat itself does.
  if (settings->seatType == SEAT_HUMAN_FACE_FILE &&
      ReadFaceRecordFile(settings->faceFile, &row.face)) {
    row.seatType = SEAT_HUMAN_FACE_FILE;
    return;
  }
  row.seatType = SEAT_HUMAN_STOCK_FACE;
  row.stockFace = GetStockFace(settings->stockFace);
}

}  // namespace

// Reads the whole file, changes the current table in memory and writes everything back, so the
// game's other tables survive.
void Shell::UpdateHighScores() {
  RoomInterface* game = HighScoreGame();
  if (!game) return;
  std::vector<uint8_t> bytes;
  HighScoreRow rows[HIGH_SCORE_ROWS];
  const int32_t table = CurrentTable(game);
  if (!LoadHighScoreFile(game, bytes) ||
      !VASSERT(ParseHighScoreTable(bytes.data(), bytes.size(), table, game->GetNumHighScoreTables(),
                                   rows)))
    return;
  // Only this game's results are new; a seat that gets no place shows none.
  for (int32_t& rank : highScoreRanks) rank = -1;
  HighScoreSeats seats;
  seats.count = std::min(GetMaxPlayersInAnyGame(), numSeats);
  // The functions hold plain pointers to the game and the shell; that is enough, as seats is gone
  // when this method returns.
  seats.score = [game](int32_t seat) { return game->GetSeatScore(seat); };
  seats.better = [game](int32_t a, int32_t b) { return game->IsBetterScore(a, b); };
  seats.fill = [this](int32_t seat, HighScoreRow& row) { FillFromSeat(this, seat, row); };
  // When no row changed the ranks are all -1 and the file needs no writing.
  if (!EnterHighScores(rows, seats, highScoreRanks)) return;
  ReplaceHighScoreTable(bytes, table, rows);
  if (!WriteGameFile(HighScoreFilePath(game), bytes)) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  // Comes after the write, so that a tag reading the file again finds the new rows.
  if (room && room->GetHighScoreTag()) room->GetHighScoreTag()->Refresh(true);
}
