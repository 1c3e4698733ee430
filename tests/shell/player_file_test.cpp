/*
 * Saves and loads Player objects through real files and checks both the bytes on disk and the
 * state in memory. A file is a chain of length-prefixed parts: the settings record, the product
 * data, then one block for each of 16 games. Each test first creates a FixedPlayerShell, which
 * supplies the block sizes and defaults and counts in resets how often a game's defaults are asked
 * for. Most tests take a good file from Save, change bytes at known offsets and load the result
 * into another Player. The rest cover defaults, copying between players and finding a file by the
 * player's name.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gexlib/platform/util.h"
#include "shell/player.h"
#include "shell/playerfile.h"
#include "tests/support/player_shell.h"
#include "tests/support/program_folder.h"

namespace {

using testsupport::FixedPlayerShell;
using testsupport::ReadFile;
using testsupport::WriteProgramFile;

// 4 + 900 bytes of settings and 4 + 1 of product data put the first game block at 909. The
// remaining 2036 bytes are 16 lengths of 4 bytes and 1972 bytes of game data.
constexpr std::size_t kProductFileSize = 2945;

// Reads little-endian whatever the host's byte order. Each byte passes through uint8_t because a
// signed char such as 0x9B would extend its sign over the higher bytes; the top byte is widened to
// uint32_t so that the shift by 24 stays clear of int's sign bit.
int32_t Int32At(const std::string& bytes, std::size_t at) {
  return static_cast<int32_t>(static_cast<uint8_t>(bytes[at]) |
                              static_cast<uint8_t>(bytes[at + 1]) << 8 |
                              static_cast<uint8_t>(bytes[at + 2]) << 16 |
                              static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24);
}

// The shift is done on the unsigned value, so negative sizes are written in two's complement: -900
// becomes 7C FC FF FF.
void PutInt32(std::string& bytes, std::size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
}

// A human whose every field holds a value of its own, so a field written at the wrong offset or
// width shows up in the byte comparison.
void FillKnownRecord(Player& player) {
  // Reset has to come first: it writes the defaults and makes the blocks, so it would undo
  // settings made before it.
  player.Reset(0, SEAT_HUMAN_FACE_FILE);
  GameSettings& s = *player.GetGameSettings();
  std::strcpy(s.name, "Ada Lovelace");
  std::strcpy(s.faceFile, "0000042.fac");
  s.stockFace = 17;
  s.animationsOn = 0;
  s.soundOn = 1;
  s.speechOn = 0;
  s.speed = 7;
  s.attitude = 9;
  s.playersPerGame[0] = 2;
  s.playersPerGame[15] = 4;
  // The first and last of the 256 entries are set, which pins both ends of the array in the file.
  s.opponentChoice[0] = 1;
  s.opponentChoice[255] = 1;
  s.musicOn = 0;
  s.musicVolume = 8;
  s.musicTrack = 2405019;
  s.showGettingStarted[3] = 0;
  s.rewardsPanelOpen = 1;
  s.cardBack = 3150745;
  s.cardFront = 3150152;
  s.background = 2300107;
  s.backgroundNoiseOn = 1;
  player.GetProductData()[0] = 0x5A;
  player.SetFileName("user3.log");
}

TEST(PlayerFileTest, WritesEveryFieldAtItsOffset) {
  FixedPlayerShell shell;
  Player player;
  FillKnownRecord(player);
  ASSERT_TRUE(player.Save());
  std::string file = ReadFile("user3.log");
  // This has to be an ASSERT: the loop below indexes the string by fixed offsets and must not run
  // past a short file.
  ASSERT_EQ(file.size(), kProductFileSize);

  struct Field {
    std::size_t offset;  // in the file: the record starts at 4
    std::vector<uint8_t> bytes;
  };
  std::string name = "Ada Lovelace";
  std::string face = "0000042.fac";
  // Offsets after "4 +" count within the record, and the gaps between them give the widths: the
  // name runs from 4 to 56, so 52 bytes, and each per-game table takes 256. At 605 stands the
  // one-byte music switch with two padding bytes, because the volume is aligned to 608. The last
  // eight bytes, from 892, hold run-time addresses and are written as zeros.
  const Field fields[] = {
      {0, {0x84, 0x03, 0, 0}},  // 900
      {4 + 0, {3, 0, 0, 0}},
      {4 + 4, std::vector<uint8_t>(name.begin(), name.end())},
      {4 + 4 + 12, {0}},
      {4 + 56, std::vector<uint8_t>(face.begin(), face.end())},
      {4 + 84, {17, 0, 0, 0}},
      {4 + 88, {0, 1, 0, 7, 9}},
      {4 + 93, {2}},
      {4 + 93 + 1, {2}},  // game 1's minimum
      {4 + 93 + 15, {4}},
      {4 + 93 + 16, {0}},
      {4 + 349, {1}},
      {4 + 349 + 255, {1}},
      {4 + 605, {0, 0, 0}},
      {4 + 608, {8, 0, 0, 0}},
      {4 + 612, {0x9B, 0xB2, 0x24, 0x00}},  // 2405019
      {4 + 616, {1, 1, 1, 0, 1}},
      {4 + 616 + 16, {0}},
      {4 + 872, {1, 0, 0, 0}},
      {4 + 876, {0x99, 0x13, 0x30, 0x00}},  // 3150745
      {4 + 880, {0x48, 0x11, 0x30, 0x00}},  // 3150152
      {4 + 884, {0xCB, 0x18, 0x23, 0x00}},  // 2300107
      {4 + 888, {1, 0, 0, 0}},
      {4 + 892, {0, 0, 0, 0, 0, 0, 0, 0}},
      {904, {1, 0, 0, 0, 0x5A}},
      {909, {60, 0, 0, 0, 1}},            // game 0's size, then its defaults
      {909 + 64, {0xA8, 0x02, 0, 0, 2}},  // game 1: 680
  };
  for (const Field& field : fields) {
    for (std::size_t i = 0; i < field.bytes.size(); ++i)
      EXPECT_EQ(static_cast<uint8_t>(file[field.offset + i]), field.bytes[i])
          << "file offset " << field.offset + i;
  }
  // The blocks follow one another: the last is Word Search's 60 bytes.
  EXPECT_EQ(Int32At(file, kProductFileSize - 64), 60);
}

TEST(PlayerFileTest, LoadsWhatItSaved) {
  FixedPlayerShell shell;
  Player written;
  FillKnownRecord(written);
  // Game 12's block has 276 bytes, so index 275 is its last; a block copied one byte short would
  // lose this value.
  written.GetGameData(12)[275] = 0xEE;
  ASSERT_TRUE(written.Save());

  Player read;
  ASSERT_TRUE(read.Load("user3.log"));
  // The whole struct is compared, padding included, so Load has to restore each byte and not just
  // the named fields.
  EXPECT_EQ(std::memcmp(read.GetGameSettings(), written.GetGameSettings(), sizeof(GameSettings)),
            0);
  EXPECT_EQ(read.GetProductData()[0], 0x5A);
  EXPECT_EQ(read.GetGameData(12)[275], 0xEE);
  EXPECT_STREQ(read.GetFileName(), "user3.log");
  // One request for each of the 16 games came from FillKnownRecord. A Load whose block sizes all
  // match adds none.
  EXPECT_EQ(shell.resets, 16) << "only the writer's Reset asks for defaults";
}

// Every preference the dialogs can change comes back from the file with its value.
TEST(PlayerFileTest, KeepsEveryPreference) {
  FixedPlayerShell shell;
  Player player;
  player.Reset(0, SEAT_HUMAN_STOCK_FACE);
  player.SetFileName("user0.log");
  GameSettings& s = *player.GetGameSettings();
  s.animationsOn = 0;
  s.soundOn = 0;
  s.speechOn = 0;
  s.speed = 10;
  s.attitude = 0;
  s.musicOn = 0;
  s.musicVolume = 1;
  // -1 is a legitimate stored value for the track and the background, so it must come back
  // unchanged and not be pulled into a range.
  s.musicTrack = -1;
  s.cardBack = 3150771;
  s.cardFront = 3150160;
  s.background = -1;
  s.backgroundNoiseOn = 1;
  s.rewardsPanelOpen = 1;
  // Neighbouring games get different values, 1, 2, 3, 4, 1 and so on, so a shift by one entry
  // would show.
  for (int g = 0; g < 16; ++g) {
    s.playersPerGame[g] = static_cast<int8_t>(g % 4 + 1);
    s.showGettingStarted[g] = g % 2;
  }
  ASSERT_TRUE(player.Save());

  Player restarted;
  ASSERT_TRUE(restarted.Load("user0.log"));
  EXPECT_EQ(std::memcmp(restarted.GetGameSettings(), &s, sizeof(GameSettings)), 0);
}

TEST(PlayerFileTest, RunTimeAddressBytesNeverMatter) {
  FixedPlayerShell shell;
  Player player;
  FillKnownRecord(player);
  ASSERT_TRUE(player.Save());
  std::string file = ReadFile("user3.log");
  // File offsets 896 to 903 are the record's last eight bytes. Whatever stands there, the loaded
  // settings must equal the writer's, since an address from another run means nothing in this one.
  for (std::size_t at = 896; at < 904; ++at) file[at] = static_cast<char>(0xCD);
  WriteProgramFile("user4.log", file);

  Player read;
  ASSERT_TRUE(read.Load("user4.log"));
  EXPECT_EQ(std::memcmp(read.GetGameSettings(), player.GetGameSettings(), sizeof(GameSettings)), 0);
}

TEST(PlayerFileTest, MigratesABlockOfAnotherSize) {
  FixedPlayerShell shell;
  Player player;
  FillKnownRecord(player);
  player.GetGameData(2)[0] = 0x77;
  player.GetGameData(4)[0] = 0x66;
  ASSERT_TRUE(player.Save());
  std::string current = ReadFile("user3.log");

  // The same file as a newer program with a larger block for game 3 would have written it.
  std::size_t game3 = 909 + (4 + 60) + (4 + 680) + (4 + 32);
  // game3 is 909 + 64 + 684 + 36 = 1693, the position of game 3's length. Checking for 64 there
  // proves that the splice below cuts at a block boundary.
  ASSERT_EQ(Int32At(current, game3), 64);
  std::string newer = current.substr(0, game3);
  // 0x48 is 72, eight bytes more than this program expects. The explicit length 4 is needed
  // because the literal contains null bytes, at which a plain conversion to std::string would
  // stop.
  newer += std::string("\x48\0\0\0", 4) + std::string(72, '\x31');
  newer += current.substr(game3 + 4 + 64);
  WriteProgramFile("user3.log", newer);

  Player read;
  // Filling the record already counted 16 requests, so the counter starts again to show those of
  // the Load alone.
  shell.resets = 0;
  ASSERT_TRUE(read.Load("user3.log"));
  EXPECT_EQ(shell.resets, 1);
  // The shell fills a game's block with the game's number plus one, hence 4 for game 3. The first
  // and last bytes show that nothing of the 0x31 filling is left.
  EXPECT_EQ(read.GetGameData(3)[0], 4) << "game 3 takes its defaults";
  EXPECT_EQ(read.GetGameData(3)[63], 4);
  EXPECT_EQ(read.GetGameData(2)[0], 0x77) << "the other blocks are kept";
  EXPECT_EQ(read.GetGameData(4)[0], 0x66);
  EXPECT_STREQ(read.GetGameSettings()->name, "Ada Lovelace");

  // Load itself brings the file up to this layout: the rewritten file has the normal size again,
  // and the bytes it replaced go to the .bak file.
  std::string rewritten = ReadFile("user3.log");
  EXPECT_EQ(rewritten.size(), kProductFileSize);
  EXPECT_EQ(Int32At(rewritten, game3), 64);
  EXPECT_EQ(ReadFile("user3.log.bak"), newer) << "the newer layout is kept beside it";
}

TEST(PlayerFileTest, SettingsRecordOfAnotherSizeTakesDefaultsAndKeepsBlocks) {
  FixedPlayerShell shell;
  Player player;
  FillKnownRecord(player);
  player.GetGameData(0)[0] = 0x42;
  ASSERT_TRUE(player.Save());
  std::string file = ReadFile("user3.log");
  // The length 0x380 is 896, so the record loses its last four bytes and the product part follows
  // directly. The parts are still found, since each is located by the length before it.
  std::string shorter = std::string("\x80\x03\0\0", 4) + file.substr(4, 896) + file.substr(904);
  WriteProgramFile("user5.log", shorter);

  Player read;
  ASSERT_TRUE(read.Load("user5.log"));
  // A record of the wrong size is not read in part: even the name, whose bytes are intact, gives
  // way to the default, and Load still succeeds.
  EXPECT_STREQ(read.GetGameSettings()->name, "");
  EXPECT_EQ(read.GetGameSettings()->speed, 3);
  EXPECT_EQ(read.GetGameData(0)[0], 0x42);
}

TEST(PlayerFileTest, RefusesEveryTruncatedFile) {
  FixedPlayerShell shell;
  Player player;
  FillKnownRecord(player);
  ASSERT_TRUE(player.Save());
  std::string whole = ReadFile("user3.log");
  ASSERT_EQ(whole.size(), kProductFileSize);

  // The reader refuses every length short of the whole file ...
  PlayerFileLayout layout{1, testsupport::kProductGameBlockSizes};
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(whole.data());
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // A new object for each length keeps a previous attempt's parts from taking part in the next.
    PlayerFileContents contents;
    ASSERT_FALSE(ParsePlayerFile(bytes, length, layout, contents)) << length << " bytes";
  }
  // ... and a player loading such a file stays as it was, at the edges of every part.
  Player reader;
  reader.Reset(1, SEAT_HUMAN_STOCK_FACE);
  std::strcpy(reader.GetGameSettings()->name, "Unchanged");
  reader.SetFileName("user1.log");
  // The cuts fall inside the first length (3), right after it (4), around the record's end (903,
  // 904), inside and after the product length (907, 908), before any game block (909), inside game
  // 0's length (912) and inside game 1's data (1000). 2880 is one byte short of the last block's
  // start at 2881, and 2944 one byte short of the whole.
  const std::size_t lengths[] = {0, 3, 4, 903, 904, 907, 908, 909, 912, 1000, 2880, 2944};
  for (std::size_t length : lengths) {
    WriteProgramFile("cut.log", whole.substr(0, length));
    ASSERT_FALSE(reader.Load("cut.log")) << length << " bytes";
  }
  // Checked once after all the failed loads: Load may replace the settings, the file name and the
  // blocks only when the whole file has been accepted.
  EXPECT_STREQ(reader.GetGameSettings()->name, "Unchanged");
  EXPECT_STREQ(reader.GetFileName(), "user1.log");
  EXPECT_NE(reader.GetGameData(0), nullptr);
}

TEST(PlayerFileTest, RefusesHostileSizes) {
  FixedPlayerShell shell;
  Player player;
  FillKnownRecord(player);
  ASSERT_TRUE(player.Save());
  std::string whole = ReadFile("user3.log");

  struct Case {
    const char* what;
    std::size_t offset;
    int32_t size;
  };
  // Each row overwrites one length field and leaves the file's total size alone. Adding the 4-byte
  // prefix to 0x7FFFFFFF would overflow an int32_t, so a length has to be compared with the bytes
  // that remain. The last row claims 61 bytes where 60 are left.
  const Case cases[] = {
      {"negative record size", 0, -900},
      {"record larger than the file", 0, 0x7FFFFFFF},
      {"negative product size", 904, -1},
      {"product larger than the file", 904, 5000},
      {"negative game size", 909, -60},
      {"last game larger than its bytes", kProductFileSize - 64, 61},
  };
  for (const Case& c : cases) {
    std::string bad = whole;
    PutInt32(bad, c.offset, c.size);
    WriteProgramFile("bad.log", bad);
    // A new reader for each row, so a name changed by one bad file cannot hide behind the next.
    Player reader;
    reader.Reset(1, SEAT_HUMAN_STOCK_FACE);
    std::strcpy(reader.GetGameSettings()->name, "Unchanged");
    EXPECT_FALSE(reader.Load("bad.log")) << c.what;
    EXPECT_STREQ(reader.GetGameSettings()->name, "Unchanged") << c.what;
  }
}

TEST(PlayerFileTest, BringsOutsideValuesIntoRange) {
  FixedPlayerShell shell;
  struct Case {
    const char* what;
    void (*change)(GameSettings&);
    void (*check)(const GameSettings&);
  };
  // Each row spoils one field in memory and looks at it after a Save and a Load, so the limits
  // hold for the round trip as a whole. Numbers go to the nearest limit, such as stock face 90 to
  // 89. A name without a terminator loses its last character, 52 to 51, whereas a face file
  // without one is emptied.
  const Case cases[] = {
      {"unterminated name", [](GameSettings& s) { std::memset(s.name, 'x', sizeof(s.name)); },
       [](const GameSettings& s) { EXPECT_EQ(std::strlen(s.name), 51u); }},
      {"unterminated face file",
       [](GameSettings& s) { std::memset(s.faceFile, 'f', sizeof(s.faceFile)); },
       [](const GameSettings& s) { EXPECT_STREQ(s.faceFile, ""); }},
      {"seat type above", [](GameSettings& s) { s.seatType = 9; },
       [](const GameSettings& s) { EXPECT_EQ(s.seatType, SEAT_HUMAN_FACE_FILE); }},
      {"seat type below", [](GameSettings& s) { s.seatType = -4; },
       [](const GameSettings& s) { EXPECT_EQ(s.seatType, SEAT_EMPTY); }},
      {"speed", [](GameSettings& s) { s.speed = 200; },
       [](const GameSettings& s) { EXPECT_EQ(s.speed, 10); }},
      {"attitude", [](GameSettings& s) { s.attitude = 11; },
       [](const GameSettings& s) { EXPECT_EQ(s.attitude, 10); }},
      {"stock face above", [](GameSettings& s) { s.stockFace = 90; },
       [](const GameSettings& s) { EXPECT_EQ(s.stockFace, 89); }},
      {"stock face below", [](GameSettings& s) { s.stockFace = -1; },
       [](const GameSettings& s) { EXPECT_EQ(s.stockFace, 0); }},
      {"face file up a folder", [](GameSettings& s) { std::strcpy(s.faceFile, "../x.fac"); },
       [](const GameSettings& s) {
         // A face file has to be a plain name ending in .fac; one with a folder in it is dropped.
         // The seat then falls back to a stock face, as there is no file left for it to show.
         EXPECT_STREQ(s.faceFile, "");
         EXPECT_EQ(s.seatType, SEAT_HUMAN_STOCK_FACE);
       }},
      {"face file in a folder", [](GameSettings& s) { std::strcpy(s.faceFile, "a\\b.fac"); },
       [](const GameSettings& s) { EXPECT_STREQ(s.faceFile, ""); }},
      {"face file of another kind", [](GameSettings& s) { std::strcpy(s.faceFile, "x.log"); },
       [](const GameSettings& s) { EXPECT_STREQ(s.faceFile, ""); }},
      {"plain face file", [](GameSettings& s) { std::strcpy(s.faceFile, "Mine.FAC"); },
       [](const GameSettings& s) {
         // The extension is compared without regard to case, and the name keeps its own spelling.
         EXPECT_STREQ(s.faceFile, "Mine.FAC");
         EXPECT_EQ(s.seatType, SEAT_HUMAN_FACE_FILE);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    FillKnownRecord(player);
    c.change(*player.GetGameSettings());
    ASSERT_TRUE(player.Save());
    Player read;
    ASSERT_TRUE(read.Load("user3.log"));
    c.check(*read.GetGameSettings());
  }
}

TEST(PlayerFileTest, SaveAndLoadFailures) {
  FixedPlayerShell shell;
  Player player;
  player.Reset(0, SEAT_HUMAN_STOCK_FACE);
  EXPECT_FALSE(player.Save()) << "no file name";
  EXPECT_FALSE(player.Load("missing.log"));
  EXPECT_FALSE(player.Load("a-name-too-long-for-the-player.log"));
  EXPECT_FALSE(player.Load(nullptr));
  // None of the three failed loads may touch the player, so the seat type set by Reset is still
  // there.
  EXPECT_EQ(player.GetGameSettings()->seatType, SEAT_HUMAN_STOCK_FACE);

  // Missing folders are made on the way; a file standing where a folder should be is not.
  testsupport::WriteProgramFile("notafolder", "a file");
  player.SetFileName("notafolder/user1.log");
  EXPECT_FALSE(player.Save());

  Player copy;
  // The player's file could not be written, so CopyFrom has nothing to read and the copy ends up
  // without blocks. Save must refuse before it creates the file, because a file lacking its blocks
  // could not be loaded again.
  copy.CopyFrom(player);
  copy.SetFileName("user1.log");
  EXPECT_FALSE(copy.Save()) << "a copy without blocks writes no file";
  EXPECT_FALSE(FileExists("user1.log"));
}

// A file put together by hand, byte by byte, reads into the fields the table names.
TEST(PlayerFileTest, ReadsAHandMadeFile) {
  FixedPlayerShell shell;
  // Zero filling supplies what is not set below, including the terminator after "Grace" and the
  // cleared showGettingStarted[3]. As Save takes no part here, an offset that Save and Load both
  // got wrong would show, which a round trip would hide.
  std::string file(kProductFileSize, '\0');
  PutInt32(file, 0, 900);
  PutInt32(file, 4 + 0, 2);
  std::memcpy(&file[4 + 4], "Grace", 5);
  PutInt32(file, 4 + 84, 53);
  file[4 + 91] = 8;
  file[4 + 92] = 1;
  file[4 + 93 + 4] = 2;
  file[4 + 349 + 7] = 1;
  file[4 + 605] = 1;
  PutInt32(file, 4 + 608, 9);
  PutInt32(file, 4 + 612, 2405500);
  file[4 + 616 + 2] = 1;
  PutInt32(file, 4 + 876, 3150640);
  PutInt32(file, 4 + 880, 3150156);
  PutInt32(file, 4 + 884, -1);
  file[4 + 888] = 1;
  PutInt32(file, 904, 1);
  file[908] = 7;
  std::size_t at = 909;
  for (int32_t size : testsupport::kProductGameBlockSizes) {
    PutInt32(file, at, size);
    // The first byte of each block is marked from its size: 680 gives 0x80 + 80 = 208. Being above
    // 127, the mark also shows that the data is read back as unsigned bytes.
    file[at + 4] = static_cast<char>(0x80 + size % 100);
    at += 4 + size;
  }
  // Ending exactly at the file size confirms that the block sizes and the constant at the top
  // agree.
  ASSERT_EQ(at, kProductFileSize);
  WriteProgramFile("user8.log", file);

  Player player;
  ASSERT_TRUE(player.Load("user8.log"));
  const GameSettings& s = *player.GetGameSettings();
  EXPECT_EQ(s.seatType, SEAT_HUMAN_STOCK_FACE);
  EXPECT_STREQ(s.name, "Grace");
  EXPECT_EQ(s.stockFace, 53);
  EXPECT_EQ(s.speed, 8);
  EXPECT_EQ(s.attitude, 1);
  EXPECT_EQ(s.playersPerGame[4], 2);
  EXPECT_EQ(s.opponentChoice[7], 1);
  EXPECT_EQ(s.musicOn, 1);
  EXPECT_EQ(s.musicVolume, 9);
  EXPECT_EQ(s.musicTrack, 2405500);
  EXPECT_EQ(s.showGettingStarted[2], 1);
  EXPECT_EQ(s.showGettingStarted[3], 0);
  EXPECT_EQ(s.cardBack, 3150640);
  EXPECT_EQ(s.cardFront, 3150156);
  EXPECT_EQ(s.background, -1);
  EXPECT_EQ(s.backgroundNoiseOn, 1);
  EXPECT_EQ(player.GetProductData()[0], 7);
  EXPECT_EQ(player.GetGameData(1)[0], 0x80 + 80);   // 680 bytes
  EXPECT_EQ(player.GetGameData(12)[0], 0x80 + 76);  // 276 bytes
}

TEST(PlayerTest, ResetWritesTheDefaults) {
  FixedPlayerShell shell;
  shell.resets = 0;
  Player player;
  player.Reset(2, SEAT_HUMAN_STOCK_FACE);
  const GameSettings& s = *player.GetGameSettings();
  EXPECT_EQ(player.m_seat, 2);
  EXPECT_EQ(player.m_characterId, -1);
  EXPECT_EQ(player.m_faceOverride, -1);
  EXPECT_STREQ(player.GetFileName(), "");
  EXPECT_EQ(s.seatType, SEAT_HUMAN_STOCK_FACE);
  EXPECT_EQ(s.animationsOn, 1);
  EXPECT_EQ(s.soundOn, 1);
  EXPECT_EQ(s.speechOn, 1);
  EXPECT_EQ(s.speed, 3);
  EXPECT_EQ(s.attitude, 5);
  EXPECT_EQ(s.musicOn, 1);
  EXPECT_EQ(s.musicVolume, 5);
  EXPECT_EQ(s.musicTrack, 2405510) << "the first track of the music list";
  EXPECT_EQ(s.cardBack, 3150659);
  EXPECT_EQ(s.cardFront, 3150140);
  EXPECT_EQ(s.background, -1);
  EXPECT_EQ(s.backgroundNoiseOn, 0);
  // The defaults differ by game: game 0 starts with 1 player and game 1 with 2. The tables have
  // 256 entries but only 16 games, so entries from 16 on stay 0.
  EXPECT_EQ(s.playersPerGame[0], 1);
  EXPECT_EQ(s.playersPerGame[1], 2);
  EXPECT_EQ(s.playersPerGame[16], 0);
  EXPECT_EQ(s.showGettingStarted[15], 1);
  EXPECT_EQ(s.showGettingStarted[16], 0);
  EXPECT_EQ(shell.resets, 16);
  EXPECT_NE(player.GetProductData(), nullptr);
  // The value comes from the shell, which is asked once for each game; g + 1 proves that each
  // block got its own game's defaults.
  for (int g = 0; g < 16; ++g) EXPECT_EQ(player.GetGameData(g)[0], g + 1);
  EXPECT_EQ(player.GetGameData(16), nullptr);
}

TEST(PlayerTest, CurrentGameBlockFollowsTheRoom) {
  FixedPlayerShell shell;
  Player player;
  player.Reset(0, SEAT_HUMAN_STOCK_FACE);
  shell.currentRoom = 5;
  // -1 stands for the game of the room the shell is in. Room 1000 is not a game, so the answer is
  // then null and callers have to check for it.
  EXPECT_EQ(player.GetGameData(-1), player.GetGameData(5));
  shell.currentRoom = 1000;
  EXPECT_EQ(player.GetGameData(-1), nullptr);
}

TEST(PlayerTest, CopyOfAComputerPlayerHasNoBlocks) {
  FixedPlayerShell shell;
  Player computer;
  computer.Reset(1, SEAT_COMPUTER);
  computer.SetCharacterId(4);
  Player copy;
  copy.CopyFrom(computer);
  // A computer player has no file to read. The copy takes the character number, and with it the
  // character's name, but has neither game blocks nor product data.
  EXPECT_EQ(copy.m_characterId, 4);
  EXPECT_STREQ(copy.GetGameSettings()->name, "Character 4");
  EXPECT_EQ(copy.GetGameData(0), nullptr);
  EXPECT_EQ(copy.GetProductData(), nullptr);
}

TEST(PlayerTest, CopyOfAHumanReadsItsFile) {
  FixedPlayerShell shell;
  Player human;
  FillKnownRecord(human);
  ASSERT_TRUE(human.Save());
  // Changed after the Save, so the file and the object differ; the copy shows the file's name,
  // which means that unsaved settings do not travel with a copy.
  std::strcpy(human.GetGameSettings()->name, "Changed but not saved");
  Player copy;
  copy.CopyFrom(human);
  EXPECT_STREQ(copy.GetGameSettings()->name, "Ada Lovelace");
  EXPECT_NE(copy.GetGameData(0), nullptr);
  // The copy keeps the file, so that it can be saved and copied on in its turn.
  EXPECT_STREQ(copy.GetFileName(), human.GetFileName());
  Player second;
  second.CopyFrom(copy);
  EXPECT_STREQ(second.GetFileName(), human.GetFileName());
  EXPECT_NE(second.GetGameData(0), nullptr);
}

TEST(PlayerFileTest, FindsTheFirstFileWithTheName) {
  FixedPlayerShell shell;
  // The ASSERT inside the lambda leaves only the lambda when it fails, not the test.
  auto write = [](int number, const char* name) {
    Player player;
    player.Reset(0, SEAT_HUMAN_STOCK_FACE);
    std::strcpy(player.GetGameSettings()->name, name);
    player.SetFileName(PlayerFileName(number).c_str());
    ASSERT_TRUE(player.Save());
  };
  write(2, "Grace");
  write(7, "Ada");
  write(9, "Ada");
  write(99, "Host");
  // A damaged earlier file with the name is passed over.
  std::string damaged = ReadFile("user7.log").substr(0, 1200);
  // The 1200 bytes contain the whole settings record with the name "Ada" and end inside game 1's
  // block. A search that looked at the name alone would answer user4.log instead of user7.log.
  WriteProgramFile("user4.log", damaged);

  struct Case {
    const char* name;
    bool found;
    const char* file;
    int number;
  };
  // Two files hold "Ada", and the lower number, 7, wins. The comparison minds case, so "ada" finds
  // nothing.
  const Case cases[] = {
      {"Ada", true, "user7.log", 7},    {"Grace", true, "user2.log", 2},
      {"Host", true, "user99.log", 99}, {"ada", false, "", -1},
      {"Nobody", false, "", -1},
  };
  for (const Case& c : cases) {
    // The buffer starts with text so that a failed search is seen to empty it and not merely leave
    // it alone.
    char file[PLAYER_FILE_NAME_SIZE] = "junk";
    EXPECT_EQ(FindPlayerFile(c.name, file), c.found) << c.name;
    EXPECT_STREQ(file, c.file) << c.name;
    EXPECT_EQ(FindPlayerFileNumber(c.name), c.number) << c.name;
  }
  char file[PLAYER_FILE_NAME_SIZE];
  EXPECT_FALSE(FindPlayerFile(nullptr, file));
  EXPECT_EQ(FindPlayerFileNumber(nullptr), -1);
}

}  // namespace
