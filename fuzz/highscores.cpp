// High-score files are outside input: any bytes must give a refused table or ten rows whose names
// are cut to their field, which write back to the same rows and take new results without a read
// past a buffer. The first byte chooses the number of tables (1 to 5) and the table, the rest is
// the file.
#include "shell/highscores.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int32_t tables = data[0] % 5 + 1;
  const int32_t table = data[0] / 5 % 6;
  const uint8_t* file = data + 1;
  const std::size_t fileSize = size - 1;
  HighScoreRow rows[HIGH_SCORE_ROWS];
  if (!ParseHighScoreTable(file, fileSize, table, tables, rows)) {
    if (table < tables && fileSize >= std::size_t(tables) * HIGH_SCORE_TABLE_BYTES) std::abort();
    return 0;
  }
  for (const HighScoreRow& row : rows) {
    if (std::strlen(row.name) >= sizeof row.name) std::abort();
  }

  std::vector<uint8_t> bytes(file, file + fileSize);
  ReplaceHighScoreTable(bytes, table, rows);
  if (bytes.size() != fileSize) std::abort();
  HighScoreRow back[HIGH_SCORE_ROWS];
  if (!ParseHighScoreTable(bytes.data(), bytes.size(), table, tables, back)) std::abort();
  for (int32_t r = 0; r < HIGH_SCORE_ROWS; ++r) {
    if (std::strcmp(back[r].name, rows[r].name) != 0 || back[r].score != rows[r].score ||
        back[r].seatType != rows[r].seatType ||
        std::memcmp(&back[r].face, &rows[r].face, sizeof(FaceRecord)) != 0)
      std::abort();
  }

  // Results enter a table of any scores in order, ranks within the rows.
  HighScoreSeats seats;
  seats.count = 4;
  seats.score = [&](int32_t seat) { return int32_t(data[(seat + 1) % size]) * 37 - 100; };
  seats.better = [](int32_t a, int32_t b) { return a >= b; };
  seats.fill = [](int32_t, HighScoreRow& row) { std::strcpy(row.name, "new"); };
  int32_t ranks[HIGH_SCORE_ROWS];
  for (int32_t& rank : ranks) rank = -1;
  EnterHighScores(rows, seats, ranks);
  for (int32_t rank : ranks) {
    if (rank < -1 || rank >= HIGH_SCORE_ROWS) std::abort();
    if (rank >= 0 && std::strcmp(rows[rank].name, "new") != 0) std::abort();
  }
  return 0;
}
