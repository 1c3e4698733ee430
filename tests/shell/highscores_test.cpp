/*
 * Checks high scores from the bytes of one row up to the drawn board. The first tests need no
 * shell: they compare a row with its stored bytes and enter seats into a table held in memory. The
 * next ones set the game's seat scores, let the shell update its score file and read rows back
 * from it. The board tests put a real dialog set into the shared slot, so that the room's
 * commands, presses and cycles open and close a real board. The last ones draw with the product's
 * archives and read pixels and text widths.
 */
#include "shell/highscores.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/util.h"
#include "gexlib/platform/window.h"
#include "shell/highscoresdialog.h"
#include "shell/shelldialogs.h"
#include "tests/shell/game_files_fixture.h"

namespace {

using gamefiles::GameFilesTest;

// Ten rows scored 1000, 900, ... 100, named by their place.
void FillRows(HighScoreRow rows[HIGH_SCORE_ROWS]) {
  // Row 3, for example, becomes "row3" with 700. Clearing each row first gives the face fields and
  // the rest of the name a known value of zero.
  for (int32_t r = 0; r < HIGH_SCORE_ROWS; ++r) {
    std::memset(&rows[r], 0, sizeof(HighScoreRow));
    std::snprintf(rows[r].name, sizeof rows[r].name, "row%d", r);
    rows[r].score = 1000 - 100 * r;
    rows[r].seatType = SEAT_HUMAN_STOCK_FACE;
    rows[r].characterId = -1;
  }
}

// The expected bytes are written out by hand instead of being read back, so a field moved in both
// the writer and the reader still fails. Numbers are stored low byte first: 1012027 is 0x0F713B
// and gives 3B 71 0F 00, and -2 gives FE FF FF FF.
TEST(HighScoreRowTest, WritesEveryFieldAtItsOffset) {
  HighScoreRow row = {};
  std::strcpy(row.name, "Ada");
  row.score = -2;
  row.seatType = 3;
  row.characterId = 7;
  row.stockFace = {1012027, 1012028, 1383};
  row.face.partNumbers[0] = 1020001;
  row.face.colourSet = 2;
  uint8_t expected[HIGH_SCORE_ROW_BYTES] = {'A', 'd', 'a'};
  // Each entry is an offset followed by the four bytes expected there. Offsets that are not listed
  // stay zero in the expected row.
  const uint8_t fields[][5] = {
      {52, 0xFE, 0xFF, 0xFF, 0xFF},
      {56, 3, 0, 0, 0},
      {60, 7, 0, 0, 0},
      {64, 0x3B, 0x71, 0x0F, 0x00},
      {68, 0x3C, 0x71, 0x0F, 0x00},
      {72, 0x67, 0x05, 0, 0},
      {76, 0x61, 0x90, 0x0F, 0x00},
  };
  for (const auto& field : fields) std::memcpy(expected + field[0], field + 1, 4);
  expected[76 + 48] = 2;  // the face record's colour set
  // The buffer starts without values, so the writer has to set the zero bytes as well, such as
  // those behind the name.
  uint8_t bytes[HIGH_SCORE_ROW_BYTES];
  HighScoreRowToBytes(row, bytes);
  for (std::size_t i = 0; i < HIGH_SCORE_ROW_BYTES; ++i)
    ASSERT_EQ(bytes[i], expected[i]) << "offset " << i;

  HighScoreRow back;
  // The name takes offsets 0 to 51. Filling 3 to 51 overwrites the terminator behind "Ada" and
  // stops just before the score at 52, so the reader must end the name itself after 51 characters.
  std::memset(bytes + 3, 'x', 49);
  HighScoreRowFromBytes(bytes, back);
  EXPECT_EQ(std::strlen(back.name), 51u) << "a name without terminator is cut";
  EXPECT_EQ(back.score, -2);
  EXPECT_EQ(back.stockFace.faceCode, 1383);
  EXPECT_EQ(back.face.partNumbers[0], 1020001);
}

// One run of three seats against the table of FillRows. Ranks count from 0, and -1 stands for a
// seat that is not in the table at the end. A seat beyond the end of the scores list has no score.
struct RankCase {
  const char* name;
  std::vector<int32_t> scores;
  std::vector<int32_t> ranks;      // of seats 0, 1, 2
  std::vector<int32_t> rowScores;  // the table after
  std::vector<std::string> names;  // the rows' names after
  bool changed;
};

class HighScoreRankTest : public ::testing::TestWithParam<RankCase> {};

// Runs EnterHighScores on a plain array with callbacks in place of a game. The fill callback
// writes only a name, so the scores found in the new rows must have been put there by
// EnterHighScores.
TEST_P(HighScoreRankTest, EntersTheSeatsInOrder) {
  const RankCase& c = GetParam();
  HighScoreRow rows[HIGH_SCORE_ROWS];
  FillRows(rows);
  int32_t ranks[HIGH_SCORE_ROWS];
  // Preset to -1, so a seat that never enters reads as unranked even if its rank is not written.
  for (int32_t& rank : ranks) rank = -1;
  HighScoreSeats seats;
  seats.count = 3;
  seats.score = [&](int32_t seat) { return seat < int32_t(c.scores.size()) ? c.scores[seat] : -1; };
  // Better includes equal, which puts a newcomer above the row it ties with: 800 enters at rank 2
  // and moves the old 800 to rank 3.
  seats.better = [](int32_t a, int32_t b) { return a >= b; };
  seats.fill = [](int32_t seat, HighScoreRow& row) {
    std::snprintf(row.name, sizeof row.name, "seat%d", seat);
  };
  EXPECT_EQ(EnterHighScores(rows, seats, ranks), c.changed);
  EXPECT_EQ(std::vector<int32_t>(ranks, ranks + 3), c.ranks);
  std::vector<int32_t> scores;
  std::vector<std::string> names;
  for (const HighScoreRow& row : rows) {
    scores.push_back(row.score);
    names.push_back(row.name);
  }
  EXPECT_EQ(scores, c.rowScores);
  EXPECT_EQ(names, c.names);
}

// Seats enter one after the other, and each entry moves the ranks given before. In the shifting
// case 700 first takes rank 3, then 950 enters at 1 and pushes it to 4. In the falling-out case
// 150 takes rank 9 in place of 100, then 2000 enters at 0 and pushes it off the end, so its rank
// returns to -1. A negative score stops the loop for the seats behind it too: 5000 or 950 after a
// -1 is not entered.
INSTANTIATE_TEST_SUITE_P(
    Cases, HighScoreRankTest,
    ::testing::Values(
        RankCase{"equal_score_enters_above",
                 {800},
                 {2, -1, -1},
                 {1000, 900, 800, 800, 700, 600, 500, 400, 300, 200},
                 {"row0", "row1", "seat0", "row2", "row3", "row4", "row5", "row6", "row7", "row8"},
                 true},
        RankCase{"below_all",
                 {99},
                 {-1, -1, -1},
                 {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
                 {"row0", "row1", "row2", "row3", "row4", "row5", "row6", "row7", "row8", "row9"},
                 false},
        RankCase{"negative_first_seat_enters_nobody",
                 {-1, 5000},
                 {-1, -1, -1},
                 {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
                 {"row0", "row1", "row2", "row3", "row4", "row5", "row6", "row7", "row8", "row9"},
                 false},
        RankCase{"later_seat_above_shifts_the_earlier",
                 {700, 950},
                 {4, 1, -1},
                 {1000, 950, 900, 800, 700, 700, 600, 500, 400, 300},
                 {"row0", "seat1", "row1", "row2", "seat0", "row3", "row4", "row5", "row6", "row7"},
                 true},
        RankCase{"later_seat_below_leaves_the_earlier",
                 {500, 300},
                 {5, 8, -1},
                 {1000, 900, 800, 700, 600, 500, 500, 400, 300, 300},
                 {"row0", "row1", "row2", "row3", "row4", "seat0", "row5", "row6", "seat1", "row7"},
                 true},
        RankCase{"a_later_equal_score_enters_above_the_earlier",
                 {700, 700},
                 {4, 3, -1},
                 {1000, 900, 800, 700, 700, 700, 600, 500, 400, 300},
                 {"row0", "row1", "row2", "seat1", "seat0", "row3", "row4", "row5", "row6", "row7"},
                 true},
        RankCase{"rank_nine_falls_out",
                 {150, 2000},
                 {-1, 0, -1},
                 {2000, 1000, 900, 800, 700, 600, 500, 400, 300, 200},
                 {"seat1", "row0", "row1", "row2", "row3", "row4", "row5", "row6", "row7", "row8"},
                 true},
        RankCase{"a_seat_without_score_ends_the_entering",
                 {700, -1, 950},
                 {3, -1, -1},
                 {1000, 900, 800, 700, 700, 600, 500, 400, 300, 200},
                 {"row0", "row1", "row2", "seat0", "row3", "row4", "row5", "row6", "row7", "row8"},
                 true}),
    [](const ::testing::TestParamInfo<RankCase>& info) { return info.param.name; });

// A file replaced by a newly made one has another inode number, which shows a rewrite even where
// the contents are equal. The struct is zeroed, so a failed stat gives 0.
ino_t Inode(const std::string& path) {
  struct stat info = {};
  ::stat(path.c_str(), &info);
  return info.st_ino;
}

// The file holds three tables one behind the other, and the game's current one is table 1. The
// test compares the file's bytes before and after, table by table.
TEST_F(GameFilesTest, AnUpdateRewritesOnlyTheCurrentTable) {
  // The file is made first, so there are contents to compare with and the later updates find an
  // existing file.
  shellUnderTest.GenerateHighScoreFiles(0);
  const std::string path = NativePath("data\\fakegame.hs");
  const std::string before = testsupport::ReadFile(path);
  ASSERT_EQ(before.size(), 3 * HIGH_SCORE_TABLE_BYTES);

  // Table 1's defaults are 2000 to 1100: a result below them writes nothing.
  Game()->scores = {1000};
  const ino_t inode = Inode(path);
  shellUnderTest.UpdateHighScores();
  EXPECT_EQ(Inode(path), inode) << "the file was written again";
  EXPECT_EQ(shellUnderTest.highScoreRanks[0], -1);

  // Both beat the 1900 in row 1. Seat 0 enters at rank 1, then seat 1 ties with it, enters above
  // and moves it to 2; the old 1900 ends in row 3.
  Game()->scores = {1950, 1950};
  shellUnderTest.players[1]->GetGameSettings()->stockFace = 5;
  shellUnderTest.UpdateHighScores();
  const std::string after = testsupport::ReadFile(path);
  ASSERT_EQ(after.size(), before.size());
  // Tables 0 and 2 must keep their exact bytes, including the entries drawn at random when the
  // file was made.
  EXPECT_EQ(after.substr(0, HIGH_SCORE_TABLE_BYTES), before.substr(0, HIGH_SCORE_TABLE_BYTES));
  EXPECT_EQ(after.substr(2 * HIGH_SCORE_TABLE_BYTES), before.substr(2 * HIGH_SCORE_TABLE_BYTES));
  EXPECT_NE(after.substr(HIGH_SCORE_TABLE_BYTES, HIGH_SCORE_TABLE_BYTES),
            before.substr(HIGH_SCORE_TABLE_BYTES, HIGH_SCORE_TABLE_BYTES));
  EXPECT_EQ(shellUnderTest.highScoreRanks[0], 2);
  EXPECT_EQ(shellUnderTest.highScoreRanks[1], 1);

  HighScoreRow rows[HIGH_SCORE_ROWS];
  ASSERT_TRUE(shellUnderTest.ReadHighScores(rows, HIGH_SCORE_ROWS));
  EXPECT_STREQ(rows[1].name, "Bea");
  EXPECT_EQ(rows[1].score, 1950);
  EXPECT_EQ(rows[1].seatType, SEAT_HUMAN_STOCK_FACE);
  EXPECT_EQ(rows[1].characterId, -1);
  EXPECT_EQ(rows[1].stockFace.view, GetStockFace(5).view);
  EXPECT_STREQ(rows[2].name, "Ada");
  EXPECT_EQ(rows[3].score, 1900);
}

// Only the first seat's face file exists. The second seat's row must change its seat type along
// with the face, or the board would look for a made face that the row does not hold.
TEST_F(GameFilesTest, AFaceFileThatCannotBeReadEntersTheStockFace) {
  const std::string folder = testsupport::ProgramFolder() + "hsfaces";
  std::filesystem::create_directories(folder);
  // The face folder is set through a free function and not through the shell, so the setting
  // outlasts this fixture; the test sets it again at its end.
  SetFaceFolder(folder.c_str());
  FaceRecord face = {};
  face.partNumbers[FACE_HEAD] = 1020100;
  ASSERT_TRUE(WriteFaceRecordFile("0000001.fac", face));
  for (int32_t seat : {0, 1}) {
    GameSettings* settings = shellUnderTest.players[seat]->GetGameSettings();
    settings->seatType = SEAT_HUMAN_FACE_FILE;
    settings->stockFace = 4;
    std::strcpy(settings->faceFile, seat == 0 ? "0000001.fac" : "0000002.fac");
  }
  // Both scores beat the default best of 2000, so the seats take rows 0 and 1, and reading two
  // rows is enough.
  Game()->scores = {5000, 4000};
  shellUnderTest.UpdateHighScores();
  HighScoreRow rows[2];
  ASSERT_TRUE(shellUnderTest.ReadHighScores(rows, 2));
  EXPECT_EQ(rows[0].seatType, SEAT_HUMAN_FACE_FILE);
  EXPECT_EQ(rows[0].face.partNumbers[FACE_HEAD], 1020100);
  EXPECT_EQ(rows[1].seatType, SEAT_HUMAN_STOCK_FACE);
  EXPECT_EQ(rows[1].stockFace.view, GetStockFace(4).view);
  SetFaceFolder("");
}

// Makes the file twice and collects the ten names of each in order as one string. Two different
// strings in the set mean that the second file drew its entries anew.
TEST_F(GameFilesTest, AMissingFileIsMadeWithTheDefaultScoresAndRandomEntries) {
  HighScoreRow rows[HIGH_SCORE_ROWS];
  std::set<std::string> names;
  for (int made = 0; made < 2; ++made) {
    // The whole folder goes, so the read has to make the folder as well as the file.
    std::filesystem::remove_all(NativePath("data"));
    ASSERT_TRUE(shellUnderTest.ReadHighScores(rows, HIGH_SCORE_ROWS));
    std::string rowNames;
    for (int32_t r = 0; r < HIGH_SCORE_ROWS; ++r) {
      EXPECT_EQ(rows[r].score, 2000 - 100 * r);
      bool known = false;
      for (const DefaultHighScoreEntry& entry : kDefaultHighScoreEntries) {
        if (std::strcmp(entry.name, rows[r].name) != 0) continue;
        known = true;
        // The seat type follows from the entry: 2 without a character, 1 with one.
        EXPECT_EQ(rows[r].seatType, entry.characterId == -1 ? 2 : 1) << entry.name;
        EXPECT_EQ(rows[r].stockFace.view, entry.stockFace.view) << entry.name;
      }
      EXPECT_TRUE(known) << rows[r].name;
      rowNames += rows[r].name;
    }
    names.insert(rowNames);
  }
  EXPECT_EQ(names.size(), 2u) << "both files drew the same entries";
}

TEST_F(GameFilesTest, AShortFileIsKeptAndMadeAgainAndAnUnreadableOneIsLeftAlone) {
  std::filesystem::create_directories(NativePath("data"));
  // A row is longer than 124 bytes, so three tables of ten rows need more than 3700 bytes and 2000
  // cannot hold them.
  testsupport::WriteProgramFile("data/fakegame.hs", std::string(2000, 'q'));
  HighScoreRow rows[HIGH_SCORE_ROWS];
  ASSERT_TRUE(shellUnderTest.ReadHighScores(rows, HIGH_SCORE_ROWS));
  EXPECT_EQ(rows[0].score, 2000);
  EXPECT_EQ(Read("data\\fakegame.hs.bak"), std::string(2000, 'q'));
  EXPECT_EQ(Read("data\\fakegame.hs").size(), 3 * HIGH_SCORE_TABLE_BYTES);

  // A folder, a pipe and a file far too large stand where the file should be: each stays.
  const std::string path = NativePath("data\\fakegame.hs");
  // The makers capture nothing, so they fit a plain function pointer. Each puts its obstacle at
  // the score file's path.
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"folder", [](const std::string& at) { std::filesystem::create_directory(at); }},
      {"pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"large",
       [](const std::string&) {
         // One byte above the limit, the smallest size that has to be refused.
         testsupport::WriteProgramFile("data/fakegame.hs",
                                       std::string(HIGH_SCORE_MAX_FILE_BYTES + 1, 'L'));
       }},
  };
  for (const Case& c : cases) {
    const char* what = c.what;
    // Clears what the step before left at the path: first the newly made score file, then the
    // folder, then the pipe.
    std::filesystem::remove_all(path);
    c.make(path);
    // The type is taken before the shell touches the path, and 9999 would top the table, so an
    // update that replaced the obstacle would show as a regular file. Opening a pipe for reading
    // normally blocks until a writer comes, so a reader that simply opened it would hang the test
    // here.
    const auto type = std::filesystem::status(path).type();
    EXPECT_FALSE(shellUnderTest.ReadHighScores(rows, 1)) << what;
    Game()->scores = {9999};
    shellUnderTest.UpdateHighScores();
    EXPECT_EQ(std::filesystem::status(path).type(), type) << what;
  }
  // The large file is a regular file like a proper one, so its type proves nothing; its size shows
  // that it was kept.
  EXPECT_EQ(std::filesystem::file_size(path), HIGH_SCORE_MAX_FILE_BYTES + 1);
}

// The product's board in its shared slot.
class HighScoreBoardTest : public GameFilesTest {
 protected:
  // The shared slot points at a member of this fixture from here on. The destructor has to close
  // the board and point the slot elsewhere before that member is destroyed.
  HighScoreBoardTest() { sharedDialogs = &product; }
  ~HighScoreBoardTest() override {
    product.CloseHighScores();
    sharedDialogs = &dialogs;
  }
  HighScoresDialog* Board() { return product.GetHighScores(); }
  // Seat 0's entry at the top, as a finished game leaves it.
  void EnterAtTheTop(int32_t seatType) {
    // Seat 0 enters at rank 0, which leaves 5000, 2000, 1900 at the top. Seat 1's 1950 then enters
    // at rank 2, the board's third row.
    Game()->scores = {5000, 1950};
    shellUnderTest.players[0]->GetGameSettings()->seatType = seatType;
    shellUnderTest.UpdateHighScores();
  }
  // A left press in the middle of the screen, over the board.
  void Press(gexEvent& event) {
    // Reset on each call, because tests use the same event again after a handler may have claimed
    // it.
    event.claimed = 0;
    event.type = GEX_EVENT_PRESS;
    event.flags = GEX_FLAG_LEFT;
    event.x = 400;
    event.y = 300;
    event.plane = shellUnderTest.pMainPlane;
  }

  ShellDialogs product;
};

// Opens the board the way the menu does and compares its texts with the rows it holds, since the
// default names are drawn at random and cannot be written down here.
TEST_F(HighScoreBoardTest, TheMenuCommandShowsEveryRowWithTheNewEntriesMarked) {
  EnterAtTheTop(SEAT_HUMAN_STOCK_FACE);
  gameRoom->OnMenuCommand(CMD_HIGHSCORES, MENU_FILE_GAME);
  HighScoresDialog* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->IsVisible());
  // The top row has no place number, which is why the loop below skips row 0 before it asks for
  // one.
  EXPECT_EQ(board->GetPositionText(0), nullptr);
  for (int32_t r = 0; r < HIGH_SCORE_ROWS; ++r) {
    EXPECT_TRUE(board->GetNameText(r)->IsVisible()) << r;
    EXPECT_STREQ(board->GetNameText(r)->GetText(), board->GetRow(r).name) << r;
    if (r == 0) continue;
    EXPECT_STREQ(board->GetPositionText(r)->GetText(), std::to_string(r + 1).c_str());
  }
  EXPECT_STREQ(board->GetNameText(0)->GetText(), "Ada");
  EXPECT_STREQ(board->GetScoreText(0)->GetText(), "5,000");
  EXPECT_STREQ(board->GetNameText(2)->GetText(), "Bea");
  // Seat 0's new top row and seat 1's row 3 in the new-entry fonts, no other row.
  EXPECT_EQ(board->GetNameText(0)->GetFont(), HIGH_SCORE_NEW_TOP_ROW_FONT);
  EXPECT_EQ(board->GetScoreText(0)->GetFont(), HIGH_SCORE_NEW_TOP_ROW_FONT);
  for (int32_t r = 1; r < HIGH_SCORE_ROWS; ++r) {
    const int32_t font = r == 2 ? HIGH_SCORE_NEW_ROW_FONT : HIGH_SCORE_ROW_FONT;
    EXPECT_EQ(board->GetNameText(r)->GetFont(), font) << r;
    EXPECT_EQ(board->GetPositionText(r)->GetFont(), font) << r;
  }
  // 0xF2 is the red part of 0xF2A541, the colour the drawing test finds in this frame.
  uint8_t outline[3];
  ASSERT_TRUE(board->GetTopRowFrame()->GetOutlineColor(outline));
  EXPECT_EQ(outline[0], 0xF2);
  EXPECT_TRUE(board->GetFaceFrame()->IsVisible());
  ASSERT_NE(board->GetStockFaceView(), nullptr);
  EXPECT_EQ(board->GetStockFaceView()->GetView(), GetStockFaceView(0, true));

  // A press closes it and goes no further.
  gexEvent press;
  Press(press);
  gameRoom->HandleEvent(&press);
  EXPECT_EQ(Board(), nullptr);
  EXPECT_TRUE(press.claimed);
}

// Each row carries stock face 7 and a made face at once, so what the board shows depends on the
// seat type alone. A computer seat goes by its character, here 58 with face 5, and ignores the 7.
// Types outside the known ones, such as 0, 9 and -3, fall back to face 0. An expected face of -1
// skips the stock face check.
TEST_F(HighScoreBoardTest, TheTopRowShowsTheFaceOfItsSeatType) {
  struct Case {
    int32_t seatType;
    int32_t characterId;
    bool madeFace;
    int32_t stockFace;
  };
  const Case cases[] = {
      {SEAT_HUMAN_STOCK_FACE, -1, false, 7},
      {SEAT_HUMAN_FACE_FILE, -1, true, -1},
      {SEAT_COMPUTER, 58, false, 5},
      {0, -1, false, 0},
      {9, -1, false, 0},
      {-3, -1, false, 0},
  };
  for (const Case& c : cases) {
    HighScoreRow rows[HIGH_SCORE_ROWS];
    FillRows(rows);
    rows[0].seatType = c.seatType;
    rows[0].characterId = c.characterId;
    rows[0].stockFace = GetStockFace(7);
    rows[0].face.partNumbers[FACE_HEAD] = 1020100;
    // Only table 1, the game's current one, gets the rows; the other two stay zero. The file has
    // its full size, so it is not taken for a short one.
    std::vector<uint8_t> file(3 * HIGH_SCORE_TABLE_BYTES, 0);
    ReplaceHighScoreTable(file, 1, rows);
    std::filesystem::create_directories(NativePath("data"));
    testsupport::WriteProgramFile("data/fakegame.hs", std::string(file.begin(), file.end()));
    // The board of the case before is closed, so that the next one is built from the file just
    // written.
    product.CloseHighScores();
    product.ShowHighScores(false, 5);
    ASSERT_NE(Board(), nullptr) << c.seatType;
    EXPECT_EQ(Board()->GetMadeFace() != nullptr, c.madeFace) << c.seatType;
    if (c.stockFace >= 0) {
      ASSERT_NE(Board()->GetStockFaceView(), nullptr);
      EXPECT_EQ(Board()->GetStockFaceView()->GetView(), GetStockFaceView(c.stockFace, true))
          << c.seatType;
    }
  }
}

TEST_F(HighScoreBoardTest, AnUnreadableTableIsReportedAndNoBoardStays) {
  // A folder with the score file's name makes the read fail.
  std::filesystem::create_directories(NativePath("data\\fakegame.hs"));
  // Drops the lines logged while the fixture was set up, so the log can be compared as a whole.
  log.clear();
  gameRoom->ShowHighScores(false, 5);
  EXPECT_EQ(Board(), nullptr);
  EXPECT_EQ(log, (roomtest::Log{"box SID_GENERIC_ERROR: SID_SHELL_HIGHSCORES_FILENOTFOUND"}));
}

// The room's best-score tag over a file that cannot be read: one read and one message while the
// room is open, however often the game asks the tag to show itself; the tag shows the default best.
TEST_F(HighScoreBoardTest, TheTagReadsAnUnreadableFileOnceAndSaysSoOnce) {
  std::filesystem::create_directories(NativePath("data"));
  testsupport::WriteProgramFile("data/fakegame.hs", std::string(HIGH_SCORE_TABLE_BYTES * 3, 'x'));
  int reads = 0;
  // Fails only reads of the score file and counts them; any other access gets 0, no fault. The
  // file itself has its full size, so the failure comes from this hook alone.
  SetStoredFileFault([&reads](const std::string& path, StoredAccess access) {
    if (access != StoredAccess::kRead || !path.ends_with("/fakegame.hs")) return 0;
    ++reads;
    return EACCES;
  });
  log.clear();
  // Frames 0, 50, 100 and 150 pass true and the others false, so neither kind of call may start
  // another read.
  for (int frame = 0; frame < 200; ++frame) gameRoom->UpdateHighScoreTag(frame % 50 == 0);
  // The hook holds a reference to the local counter, so it must be gone before the test returns.
  SetStoredFileFault(nullptr);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(log, (roomtest::Log{"box SID_GENERIC_ERROR: SID_SHELL_HIGHSCORES_FILENOTFOUND"}));
  HighScoresTag* tag = gameRoom->GetHighScoreTag();
  ASSERT_NE(tag, nullptr);
  // The default best of table 1 is 1000 * 2 - 100 * 0 = 2000. Only the end of the tag's text is
  // compared with it.
  const std::string best =
      GroupDigits(Game()->GetDefaultHighScore(Game()->GetCurrentHighScoreTable(), 0));
  const std::string shown = tag->GetText();
  EXPECT_EQ(shown.substr(shown.size() - best.size()), best);
  EXPECT_EQ(testsupport::ReadFile(NativePath("data\\fakegame.hs")),
            std::string(HIGH_SCORE_TABLE_BYTES * 3, 'x'));
}

// The attract mode's script, cycle by cycle: the board's steps, its closing and its return.
TEST_F(HighScoreBoardTest, AttractModeShowsTheBoardInStepsUntilAPress) {
  gameRoom->SetHighScoreAttractMode(true, 0);
  // Counted from the start at 60 cycles a second, the checks fall at 61, 151, 241, 930, 932 and
  // 1232. The board still stands 689 cycles after the third check and is gone at 691, around the
  // 690 cycles that make 11.5 seconds.
  auto run = [&](int ticks) {
    for (int i = 0; i < ticks; ++i) shellUnderTest.Cycle();
  };
  run(61);
  ASSERT_NE(Board(), nullptr) << "the frame one second after the start";
  EXPECT_TRUE(Board()->GetTitle()->IsVisible());
  EXPECT_FALSE(Board()->GetNameText(0)->IsVisible());
  run(90);
  EXPECT_TRUE(Board()->GetNameText(0)->IsVisible());
  EXPECT_FALSE(Board()->GetNameText(1)->IsVisible());
  run(90);
  EXPECT_TRUE(Board()->GetNameText(9)->IsVisible());
  run(689);
  EXPECT_NE(Board(), nullptr);
  run(2);
  EXPECT_EQ(Board(), nullptr) << "closed 11.5 seconds after the other rows";
  run(300);
  EXPECT_NE(Board(), nullptr) << "back five seconds later";

  // In attract mode a press goes on to the room unless the game keeps it.
  gexEvent press;
  Press(press);
  gameRoom->HandleEvent(&press);
  EXPECT_EQ(Board(), nullptr);
  EXPECT_FALSE(press.claimed);
  // The press ends the mode itself and not just this showing. The 2000 cycles that follow are far
  // more than the 300 after which the board came back before.
  EXPECT_FALSE(gameRoom->IsHighScoreAttractMode());
  EXPECT_EQ(gameRoom->GetScript()->GetScript(), nullptr);
  run(2000);
  EXPECT_EQ(Board(), nullptr);

  // The same press is now kept from the room, as the game does not pass it on.
  Game()->passesClick = false;
  gameRoom->SetHighScoreAttractMode(true, 10);
  run(12);
  ASSERT_NE(Board(), nullptr);
  Press(press);
  gameRoom->HandleEvent(&press);
  EXPECT_TRUE(press.claimed);
}

TEST_F(HighScoreBoardTest, AGameThatShowsItsScoresOnceEndsAttractModeItself) {
  Game()->showsOnce = true;
  gameRoom->SetHighScoreAttractMode(true, 0);
  // At 1000 cycles a repeating script would also be between two showings, with the board closed at
  // about 931 and back by 1232. The flag and the empty script are therefore what tell the single
  // showing apart.
  for (int i = 0; i < 1000; ++i) shellUnderTest.Cycle();
  EXPECT_EQ(Board(), nullptr);
  EXPECT_FALSE(gameRoom->IsHighScoreAttractMode());
  EXPECT_EQ(gameRoom->GetScript()->GetScript(), nullptr);

  // A game without high scores gets no script; the flag is still kept.
  Game()->highScores = false;
  gameRoom->SetHighScoreAttractMode(true, 0);
  EXPECT_TRUE(gameRoom->IsHighScoreAttractMode());
  EXPECT_EQ(gameRoom->GetScript()->GetScript(), nullptr);
}

TEST_F(HighScoreBoardTest, TheRoomsEndTakesTheBoardAndTheAttractScriptWithIt) {
  gameRoom->SetHighScoreAttractMode(true, 0);
  // 200 cycles lie inside the showing, after the board has opened and long before it closes by
  // itself.
  for (int i = 0; i < 200; ++i) shellUnderTest.Cycle();
  ASSERT_NE(Board(), nullptr);
  // Set by hand, so the test sees that leaving the room resets the ranks to -1 without a game
  // having been scored.
  shellUnderTest.highScoreRanks[0] = 3;
  Enter(1);
  EXPECT_EQ(Board(), nullptr);
  EXPECT_EQ(shellUnderTest.highScoreRanks[0], -1);
}

// The board drawn from the data build's archives over the game room, a new best score at its top
// and a new entry in row 3; with VARARU_SHOT_DIR set, the frame is written there as
// highscores.ppm to look at.
class HighScoreLookTest : public HighScoreBoardTest {
 protected:
  void SetUp() override {
    UseProductArchives();
    app.strings.Add({{"SID_SHELL_HIGHSCORES_CLICKTOEND", "Click to go on"}});
    // The room's table comes from the archives too: the main plane's picture is made again.
    shellUnderTest.pMainPlane->SetBackground(0, 0);
    // Set before the room is entered, so it is in place when the new room starts. Entering makes a
    // new StateRoom, so the fixture's pointer has to be taken again.
    shellUnderTest.highScoresView = 3600010;
    gameRoom = Enter<gamefiles::StateRoom>(0);
  }
  void TearDown() override {
    // The board and the plane's picture use views from the archives, so both go before the
    // archives are dropped.
    product.CloseHighScores();
    shellUnderTest.pMainPlane->SetBackground(0, 0);
    DropProductArchives();
  }
};

TEST_F(HighScoreLookTest, TheBoardShowsTheNewEntriesInSaffron) {
  Game()->gameName = "Rezorav Ezozedu";
  Game()->tableName = "Classic Tiles";
  shellUnderTest.players[0]->GetGameSettings()->stockFace = 7;
  EnterAtTheTop(SEAT_HUMAN_STOCK_FACE);
  gameRoom->ShowHighScores(false, 5);
  HighScoresDialog* board = Board();
  ASSERT_NE(board, nullptr);
  VWindow* canvas = shellUnderTest.pMainPlane->GetCanvas();
  // Marks the whole plane for drawing and flushes it, so the frame buffer holds the finished board
  // before a pixel is read.
  shellUnderTest.pMainPlane->InvalidateAll();
  canvas->FlushDirtyRects();
  FrameBuffer* frame = canvas->GetFrameBuffer();
  ASSERT_NE(frame, nullptr);
  // Takes coordinates relative to the board and masks off the top byte, so only the colour is
  // compared.
  auto at = [&](int32_t x, int32_t y) {
    return frame->GetPixelRow(board->GetY() + y)[board->GetX() + x] & 0xFFFFFFu;
  };
  // Night blue inside, the new top row's frame in saffron.
  EXPECT_LT(at(40, 250) & 0xFF0000u, 0x300000u);
  EXPECT_EQ(at(400, 101), 0xF2A541u);
  // Row 3's new name has saffron letters, row 4's none.
  auto saffronIn = [&](int32_t row) {
    int count = 0;
    for (int32_t y = 0; y < 24; ++y)
      for (int32_t x = 166; x < 300; ++x) {
        // Rows below the top one are 24 pixels high and start at y 162, so row 2 covers 186 to
        // 209. Columns 166 to 299 lie in the name.
        const uint32_t p = at(x, 162 + (row - 1) * 24 + y);
        // Each matching pixel adds 1. The limits are a range around 0xF2A541, so letter edges
        // blended slightly with the background can count too.
        count += (p >> 16) > 0xD0 && ((p >> 8) & 0xFF) > 0x80 && ((p >> 8) & 0xFF) < 0xC0 &&
                 (p & 0xFF) < 0x70;
      }
    return count;
  };
  EXPECT_GT(saffronIn(2), 20);
  EXPECT_EQ(saffronIn(3), 0);
  WriteShotIfAsked(frame, "highscores");
}

TEST_F(HighScoreLookTest, TheTagShowsTheBestEntryCutFromTheFront) {
  gameRoom->UpdateHighScoreTag(false);
  HighScoresTag* tag = gameRoom->GetHighScoreTag();
  ASSERT_NE(tag, nullptr);
  HighScoreRow best;
  // The best name was drawn at random when the file was made, so it is read back from there.
  ASSERT_TRUE(shellUnderTest.ReadHighScores(&best, 1));
  EXPECT_EQ(tag->GetText(), std::string(best.name) + "   2,000");
  EXPECT_TRUE(tag->IsVisible());
  EXPECT_EQ(tag->GetX(), 500);
  EXPECT_EQ(tag->GetY(), 582);

  // A new best score refreshes it; a name too long for 295 pixels loses its front.
  std::memset(shellUnderTest.players[0]->GetGameSettings()->name, 'W', PLAYER_NAME_SIZE - 1);
  // 9000 beats the default 2000 and takes row 0. The tag is not asked to update again here: the
  // shell's own update has to refresh it.
  Game()->scores = {9000};
  shellUnderTest.UpdateHighScores();
  const std::string text = tag->GetText();
  // Three spaces and "9,000" make 8 characters, and the score must survive the cutting whole.
  EXPECT_EQ(text.substr(text.size() - 8), "   9,000");
  // A full name of 51 characters and the 8 of the score would give 59, so any shorter text has
  // lost part of the name.
  EXPECT_LT(text.size(), std::size_t(51 + 8));
  EXPECT_EQ(text.substr(0, 1), "W");
  EXPECT_LT(tag->GetTextWidth(), 295);
  tag->Hide();
  EXPECT_FALSE(tag->IsVisible());
}

}  // namespace
