/*
 * Checks that saved games are written to a fixed byte layout, read back, and refused when cut,
 * altered or out of range, and that saving, listing, restoring and deleting them treat the files
 * and the running game as they should. The first group needs no running game: KnownSave builds a
 * small two-seat save, a test changes bytes at known offsets, and ParseSaveFile accepts or refuses
 * the result. The second group drives the fixture's saver through a dialog; room, players, queued
 * answers and message log are shared within a test, so the order of steps matters. Both groups
 * strip the trailing check where a changed byte has to reach another rule.
 */
#include "shell/savegame.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/platform/storedfile.h"
#include "tests/shell/game_files_fixture.h"

namespace {

using gamefiles::GameFilesTest;

// Writes the low byte first whatever the host's byte order, so 5 becomes 05 00 00 00. The cast to
// uint32_t comes before the shift, so -1 becomes FF FF FF FF. The vector must already hold four
// bytes from that offset; nothing is appended.
void PutInt32(std::vector<uint8_t>& bytes, std::size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(uint32_t(value) >> (8 * i));
}

// Copies no terminator, so the text ends where it should only if the bytes behind it are already
// zero.
void PutText(std::vector<uint8_t>& bytes, std::size_t at, const char* text) {
  std::memcpy(bytes.data() + at, text, std::strlen(text));
}

// A save of game 7 with a human and a computer seat, a 3-byte block and a 5-byte state.
struct KnownSave {
  KnownSave() : header(std::make_unique<SaveHeader>()) {
    // Cleared before any field is set, so the unused bytes of the name and picture are known zeros
    // and whole headers can be compared with memcmp. Of the picture, the first and last bytes are
    // marked, so a shift by one byte would lose a mark.
    std::memset(header.get(), 0, sizeof(SaveHeader));
    header->game = 7;
    std::strcpy(header->name, "Evening");
    header->picture[0] = 0x11;
    header->picture[SAVE_PICTURE_BYTES - 1] = 0x22;
    SeatRecord human = {};
    human.kind = SEAT_HUMAN_STOCK_FACE;
    human.characterId = -1;
    std::strcpy(human.name, "Ada");
    std::strcpy(human.playerFile, "user3.log");
    SeatRecord computer = {};
    computer.kind = SEAT_COMPUTER;
    computer.characterId = 5;
    std::strcpy(computer.name, "Quillo");
    seats = {human, computer};
  }
  // Reads the members at the time of the call, so a test may change a part, such as the block, and
  // build again.
  std::vector<uint8_t> Build() const { return BuildSaveFile(*header, seats, block, state); }
  // The file as a program without the check wrote it.
  std::vector<uint8_t> Plain() const {
    // The check stands last in the file, so dropping its bytes leaves header, seats, block and
    // state as they were. Tests that alter bytes start from this form, since the CRC would
    // otherwise refuse the change and hide whether the rule under test works.
    std::vector<uint8_t> bytes = Build();
    bytes.resize(bytes.size() - SAVE_CHECK_BYTES);
    return bytes;
  }

  // Held on the heap because the picture brings the header to 136342 bytes.
  std::unique_ptr<SaveHeader> header;
  std::vector<SeatRecord> seats;
  std::vector<uint8_t> block = {0xA1, 0xA2, 0xA3};
  std::vector<uint8_t> state = {1, 2, 3, 4, 5};
};

TEST(SaveFileTest, WritesEveryFieldAtItsOffset) {
  KnownSave save;
  // Header, two seats of 76 bytes, then a size with 3 block bytes and a size with 5 state bytes:
  // 136510 in all. The offsets are plain numbers, not taken from the structs, so a moved field or
  // new padding fails here.
  std::vector<uint8_t> expected(136342 + 2 * 76 + 4 + 3 + 4 + 5, 0);
  expected[0] = 7;
  PutText(expected, 1, "Evening");
  expected[22] = 0x11;
  expected[22 + 136319] = 0x22;
  // A seat has its kind at 0, character at 4, name at 8 and player file at 60; the second seat
  // starts 76 bytes on, at 136418. The kinds are given as 2 and 1, so renumbering the seat
  // constants would fail too.
  expected[136342] = 2;
  PutInt32(expected, 136342 + 4, -1);
  PutText(expected, 136342 + 8, "Ada");
  PutText(expected, 136342 + 60, "user3.log");
  expected[136418] = 1;
  PutInt32(expected, 136418 + 4, 5);
  PutText(expected, 136418 + 8, "Quillo");
  PutInt32(expected, 136494, 3);
  expected[136498] = 0xA1, expected[136499] = 0xA2, expected[136500] = 0xA3;
  PutInt32(expected, 136501, 5);
  for (int i = 0; i < 5; ++i) expected[136505 + i] = uint8_t(i + 1);
  // The check: its tag and the CRC-32 of every byte before it.
  const uint32_t crc = uint32_t(crc32(0, expected.data(), uInt(expected.size())));
  // Appended after the CRC was taken, which therefore covers the first 136510 bytes and not the
  // tag.
  for (char c : {'V', 'S', 'C', 'K'}) expected.push_back(uint8_t(c));
  for (int i = 0; i < 4; ++i) expected.push_back(uint8_t(crc >> (8 * i)));
  std::vector<uint8_t> built = save.Build();
  // The sizes must agree first, since the loop indexes both vectors by the length of one.
  ASSERT_EQ(built.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(built[i], expected[i]) << "offset " << i;

  auto read = std::make_unique<SavedGame>();
  // Parses the bytes made by hand, not the built ones, so reader and writer are each held to the
  // layout and cannot share a mistake. The 2 is the number of seats, which the file itself does
  // not state.
  ASSERT_TRUE(ParseSaveFile(expected.data(), expected.size(), 2, *read));
  EXPECT_EQ(std::memcmp(&read->header, save.header.get(), sizeof(SaveHeader)), 0);
  EXPECT_STREQ(read->seats[0].playerFile, "user3.log");
  EXPECT_EQ(read->seats[1].characterId, 5);
  EXPECT_EQ(read->block, save.block);
  EXPECT_EQ(read->state, save.state);
}

TEST(SaveFileTest, RefusesAFileCutAnywhere) {
  KnownSave save;
  const std::vector<uint8_t> whole = save.Plain();
  auto read = std::make_unique<SavedGame>();
  // The uncut file has to parse, or the refusals below would prove nothing about the cuts.
  ASSERT_TRUE(ParseSaveFile(whole.data(), whole.size(), 2, *read));
  struct Cut {
    const char* where;
    std::size_t length;
  };
  // The cuts fall inside the parts and on their borders. At 136494 the seats are complete but no
  // byte of the block size is left; 136496 leaves two of its four bytes, 136499 one of three block
  // bytes, 136507 two of five state bytes.
  const Cut cuts[] = {
      {"empty", 0},
      {"in the name", 10},
      {"in the picture", 70000},
      {"end of header", 136342},
      {"in a seat", 136400},
      {"before the block size", 136494},
      {"in the block size", 136496},
      {"in the block", 136499},
      {"before the state size", 136501},
      {"in the state size", 136503},
      {"in the state", 136507},
      {"one byte short", whole.size() - 1},
  };
  for (const Cut& cut : cuts)
    EXPECT_FALSE(ParseSaveFile(whole.data(), cut.length, 2, *read)) << cut.where;
}

TEST(SaveFileTest, RefusesHostileSizesAndKinds) {
  KnownSave save;
  struct Case {
    const char* what;
    std::size_t offset;
    int32_t value;
  };
  // A block size of 4 swallows the first byte of the state size. The state size is then read from
  // 136502 as 00 00 00 01, which is 16777216, with four bytes left in the file. A state size of 6
  // is one more than the five bytes present.
  const Case cases[] = {
      {"negative block", 136494, -1},
      {"block beyond the file", 136494, 4},
      {"block above the cap", 136494, SAVE_MAX_BLOCK_BYTES + 1},
      {"negative state", 136501, -5},
      {"state beyond the file", 136501, 6},
      {"state above the cap", 136501, SAVE_MAX_STATE_BYTES + 1},
  };
  auto read = std::make_unique<SavedGame>();
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = save.Plain();
    PutInt32(bad, c.offset, c.value);
    EXPECT_FALSE(ParseSaveFile(bad.data(), bad.size(), 2, *read)) << c.what;
  }
  // A block at its cap is read, one above it refused, though the file holds the bytes.
  save.block.assign(size_t(SAVE_MAX_BLOCK_BYTES), 0x7E);
  std::vector<uint8_t> large = save.Plain();
  EXPECT_TRUE(ParseSaveFile(large.data(), large.size(), 2, *read));
  PutInt32(large, 136494, SAVE_MAX_BLOCK_BYTES + 1);
  large.push_back(0);
  EXPECT_FALSE(ParseSaveFile(large.data(), large.size(), 2, *read));

  std::vector<uint8_t> kind = save.Plain();
  // The kind of the second seat; the first stays valid, so checking one seat would not be enough.
  kind[136342 + 76] = 4;
  EXPECT_FALSE(ParseSaveFile(kind.data(), kind.size(), 2, *read)) << "seat of kind 4";
}

TEST(SaveFileTest, CutsTextsWithoutTerminator) {
  KnownSave save;
  std::vector<uint8_t> bytes = save.Plain();
  // The three fills cover whole fields of 21, 52 and 16 bytes and leave no zero in them. The
  // reader has to give up the last byte of each for a terminator, which leaves 20, 51 and 15
  // characters; otherwise strlen would run on into the next field.
  std::memset(bytes.data() + 1, 'n', 21);
  std::memset(bytes.data() + 136342 + 8, 'a', 52);
  std::memset(bytes.data() + 136342 + 60, 'f', 16);
  auto read = std::make_unique<SavedGame>();
  ASSERT_TRUE(ParseSaveFile(bytes.data(), bytes.size(), 2, *read));
  EXPECT_EQ(std::string(read->header.name), std::string(20, 'n'));
  EXPECT_EQ(std::strlen(read->seats[0].name), 51u);
  EXPECT_EQ(std::strlen(read->seats[0].playerFile), 15u);
}

// A save whose bytes changed anywhere after it was written is refused whole, even where every
// field stays within its range; a save written without the check reads as it stands.
TEST(SaveFileTest, TheCheckRefusesAnyChangedByte) {
  KnownSave save;
  const std::vector<uint8_t> sound = save.Build();
  auto read = std::make_unique<SavedGame>();
  ASSERT_TRUE(ParseSaveFile(sound.data(), sound.size(), 2, *read));
  const std::size_t check = sound.size() - SAVE_CHECK_BYTES;
  struct Case {
    const char* what;
    std::size_t offset;  // the byte whose lowest bit is flipped
  };
  // The flips leave plausible values: game 7 becomes 6, character 5 becomes 4, so no range rule
  // objects and the CRC has to tell. In the tag, 'S' becomes 'R', and the file must not pass for a
  // save without the check that has eight bytes trailing.
  const Case flips[] = {{"the game", 0},           {"the name", 3},         {"the picture", 9000},
                        {"a seat's name", 136350}, {"a character", 136422}, {"the block", 136499},
                        {"the state", 136507},     {"the tag", check + 1},  {"the CRC", check + 6}};
  for (const Case& c : flips) {
    std::vector<uint8_t> bytes = sound;
    bytes[c.offset] ^= 1;
    EXPECT_FALSE(ParseSaveFile(bytes.data(), bytes.size(), 2, *read)) << c.what;
  }
  // Cuts of 1 to 7 bytes leave part of the check, down to a bare 'V'. Cutting all eight would give
  // the valid file of Plain(), so the loop stops short of that.
  for (std::size_t cut = 1; cut < SAVE_CHECK_BYTES; ++cut)
    EXPECT_FALSE(ParseSaveFile(sound.data(), sound.size() - cut, 2, *read))
        << "the check cut by " << cut;
  std::vector<uint8_t> longer = sound;
  longer.push_back(0);
  EXPECT_FALSE(ParseSaveFile(longer.data(), longer.size(), 2, *read)) << "a byte after the check";

  const std::vector<uint8_t> plain = save.Plain();
  ASSERT_TRUE(ParseSaveFile(plain.data(), plain.size(), 2, *read)) << "written without the check";
  EXPECT_EQ(read->state, save.state);
  std::vector<uint8_t> trailing = plain;
  // Appends twenty bytes that look nothing like the tag. With the damaged checks above, this means
  // the reader may neither ignore every tail nor refuse every tail.
  trailing.resize(plain.size() + 20, 0x33);
  EXPECT_TRUE(ParseSaveFile(trailing.data(), trailing.size(), 2, *read))
      << "bytes after the state of a save without the check";
}

TEST(SaveFileTest, OnlyThePlayerFilesOfTheProgramAreSeatFiles) {
  for (const char* good : {"user0.log", "user42.log", "user99.log", "guest.log"})
    EXPECT_TRUE(IsSeatPlayerFileName(good)) << good;
  // The name is read out of a save and may hold anything, so paths have to fail as well as near
  // misses: 100 is one above the highest number, and 07 is not how 7 is written.
  for (const char* bad :
       {"", "user100.log", "user07.log", "user-1.log", "../user3.log", "user3.log/", "USER3.LOG",
        "user3.log.bak", "guest", "/etc/passwd", "Faces\\0000001.fac"})
    EXPECT_FALSE(IsSeatPlayerFileName(bad)) << bad;
}

TEST_F(GameFilesTest, SaveThenRestoreGivesBackTheStateTheBlockAndTheSeats) {
  Player* ada = shellUnderTest.players[0];
  std::memcpy(ada->GetGameData(0), "\x01\x02\x03\x04", 4);
  // The values run 0, 7, 14 and so on without repeating in the room's 32 bytes, so a shifted or
  // partly restored state cannot compare equal.
  for (std::size_t i = 0; i < gameRoom->state.size(); ++i) gameRoom->state[i] = uint8_t(i * 7);
  const std::vector<uint8_t> savedState = gameRoom->state;
  dialog.name = "Evening";
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  EXPECT_EQ(dialog.hides, 1);
  const std::string path = "user3\\fake0.sav";
  ASSERT_TRUE(std::filesystem::exists(NativePath(path)));

  // The game goes on: its state, block and seats change.
  gameRoom->state.assign(gameRoom->state.size(), 0);
  std::memcpy(ada->GetGameData(0), "\x09\x09\x09\x09", 4);
  // Empties Bea's seat, so her name and file below can come only from the save.
  shellUnderTest.players[1]->Reset(1, SEAT_EMPTY);
  gameRoom->SetQuietMode(true);

  dialog.selected = path;
  // Queued before the call, because the question over a game in progress is put during it.
  boxes.answers = {kIdYes};
  ASSERT_TRUE(saver.OnRestoreButton(dialog));
  EXPECT_EQ(gameRoom->state, savedState);
  EXPECT_EQ(std::memcmp(ada->GetGameData(0), "\x01\x02\x03\x04", 4), 0);
  EXPECT_EQ(shellUnderTest.SeatNames(), (std::vector<std::string>{"Ada", "Bea", "-", "-"}));
  EXPECT_STREQ(shellUnderTest.players[1]->GetFileName(), "user5.log");
  EXPECT_EQ(saver.GetNumRestoredPlayers(), 2);
  EXPECT_EQ(ada->GetGameSettings()->playersPerGame[0], 2);
  EXPECT_TRUE(gameRoom->IsRestoredGame());
  EXPECT_FALSE(gameRoom->IsQuietMode());
  // One hide from the save and one from the restore.
  EXPECT_EQ(dialog.hides, 2);
}

TEST_F(GameFilesTest, ListsOnlyTheSignedInPlayersSavesOfThisGame) {
  dialog.name = "Mine";
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  std::string name;
  EXPECT_TRUE(saver.ListSavedGame("fake0.sav", &name));
  EXPECT_EQ(name, "Mine");
  auto header = std::make_unique<SaveHeader>();
  ASSERT_TRUE(saver.ReadSaveHeader("user3\\fake0.sav", header.get()));
  EXPECT_EQ(header->picture[100], 0x5C);

  // The same file seen from the other game: neither listed nor previewed.
  std::string bytes = Read("user3\\fake0.sav");
  // The first byte of the file is its game number.
  bytes[0] = 1;
  testsupport::WriteProgramFile("user3/other0.sav", bytes);
  EXPECT_FALSE(saver.ListSavedGame("other0.sav", &name));
  EXPECT_FALSE(saver.ReadSaveHeader("user3\\other0.sav", header.get()));
  // Another player's save in the folder.
  bytes = Read("user3\\fake0.sav");
  // Four bytes put "Bob" and its terminator over the first seat's "Ada", the signed-in player.
  std::memcpy(&bytes[136342 + 8], "Bob", 4);
  testsupport::WriteProgramFile("user3/fake1.sav", bytes);
  EXPECT_FALSE(saver.ListSavedGame("fake1.sav", &name));
  // A file name with a folder in it, and a room that lists nothing.
  EXPECT_FALSE(saver.ListSavedGame("../user3/fake0.sav", &name));
  // The same fake0.sav was listed at the start of the test, so this refusal rests on the room
  // alone.
  gameRoom->listsSaves = false;
  EXPECT_FALSE(saver.ListSavedGame("fake0.sav", &name));
}

TEST_F(GameFilesTest, AnsweringYesToTheSameNameOverwritesThatSave) {
  dialog.name = "Morning";
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  dialog.name = "Evening";
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  // Filled in after both saves, so that the next attempt finds its name in the list.
  dialog.listed = {{"Morning", "user3\\fake0.sav"}, {"Evening", "user3\\fake1.sav"}};
  dialog.selected = "user3\\fake0.sav";
  const std::string morning = Read("user3\\fake0.sav");

  // No keeps both; Yes replaces the save of that name, whichever one is selected.
  gameRoom->state.assign(gameRoom->state.size(), 0x44);
  // Differs from the listed name in case alone, and still counts as the same name; the new
  // spelling is what the file then holds.
  dialog.name = "EVENING";
  boxes.answers = {kIdNo};
  EXPECT_FALSE(saver.OnSaveButton(dialog));
  boxes.answers = {kIdYes};
  EXPECT_TRUE(saver.OnSaveButton(dialog));
  EXPECT_EQ(log[log.size() - 1], "box SID_SHELL_DUPLICATEGAMENAME: SID_SHELL_SAVEDGAMEEXISTS");
  EXPECT_EQ(Read("user3\\fake0.sav"), morning);
  const std::string evening = Read("user3\\fake1.sav");
  EXPECT_EQ(evening.substr(1, 8), std::string("EVENING\0", 8));
  // The last byte of the state, which stands right before the check.
  EXPECT_EQ(uint8_t(evening[evening.size() - 1 - SAVE_CHECK_BYTES]), 0x44);
  EXPECT_FALSE(std::filesystem::exists(NativePath("user3\\fake2.sav")));
}

TEST_F(GameFilesTest, NeverWritesMoreThanAHundredSavesNorOverAnyFile) {
  // With 99 listed, the first free number from 0.
  for (int n : {0, 1, 2, 4})
    testsupport::WriteProgramFile("user3/fake" + std::to_string(n) + ".sav", "x");
  // Numbers 0, 1, 2 and 4 are taken, so the gap at 3 has to be filled rather than 5 used.
  dialog.name = "Fifth";
  dialog.listedCount = 99;
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  EXPECT_TRUE(std::filesystem::exists(NativePath("user3\\fake3.sav")));

  // 100 listed: refused.
  dialog.listedCount = 100;
  EXPECT_FALSE(saver.OnSaveButton(dialog));
  EXPECT_EQ(log.back(), "box SID_SHELL_SAVEGAME: SID_SHELL_TOOMANYSAVEDGAMES");

  // Every name taken, though fewer are listed: refused, and no file changes.
  for (int n = 0; n < 100; ++n)
    if (!std::filesystem::exists(NativePath("user3\\fake" + std::to_string(n) + ".sav")))
      testsupport::WriteProgramFile("user3/fake" + std::to_string(n) + ".sav", "x");
  // Three listed saves would leave room for more, so the refusal has to come from finding
  // fake0.sav to fake99.sav all in use.
  dialog.listedCount = 3;
  log.clear();
  EXPECT_FALSE(saver.OnSaveButton(dialog));
  EXPECT_EQ(log, (roomtest::Log{"box SID_SHELL_SAVEGAME: SID_SHELL_TOOMANYSAVEDGAMES"}));
  EXPECT_EQ(Read("user3\\fake99.sav"), "x");
  EXPECT_EQ(Read("user3\\fake0.sav"), "x");

  // An empty name is refused too.
  dialog.name = "";
  // The hundred files are still there, so the box about the name shows that an empty name is
  // refused before a free file is looked for.
  dialog.listedCount = 0;
  EXPECT_FALSE(saver.OnSaveButton(dialog));
  EXPECT_EQ(log.back(), "box SID_SHELL_SAVEGAME: SID_SHELL_MUSTNAMEGAME");
}

// Whatever is wrong with a save, the game is left exactly as it was.
TEST_F(GameFilesTest, AnUnusableSaveChangesNothing) {
  dialog.name = "Evening";
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  const std::string whole = Read("user3\\fake0.sav");
  // The sizes are changed in a save without the check, which only the room's rules refuse.
  const std::string plain = whole.substr(0, whole.size() - SAVE_CHECK_BYTES);
  // The fixture has four seats, which puts the block size at 136342 + 304 = 136646. Its block is 4
  // bytes long, so the state size follows at 136654.
  const std::size_t blockSize = 136342 + 4 * 76;
  const std::size_t stateSize = blockSize + 4 + 4;
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;  // the box shown, or null for none
  };
  std::string otherGame = plain;
  otherGame[0] = 1;
  std::string blockOfAnotherSize = plain;
  // Lowers the size from 4 to 3 and takes out one block byte, so the file stays well formed and
  // only the comparison with the expected block size can refuse it.
  blockOfAnotherSize[blockSize] = 3;
  blockOfAnotherSize.erase(blockSize + 4, 1);
  std::string longerState = plain + "z";
  // The state was 32 bytes, so the size becomes 33 and matches the added "z".
  longerState[stateSize] = char(plain.size() - stateSize - 4 + 1);
  std::string hugeState = plain;
  // Sets the top byte of the size, turning 32 into 0x7F000020, or 2130706464. The value is still
  // positive, so a test for negative sizes would not catch it.
  hugeState[stateSize + 3] = 0x7F;
  std::string changedState = whole;
  changedState[stateSize + 4 + 2] ^= 0x10;
  const char* kChanged = "box SID_GENERIC_RESTORE: SID_SHELL_RESTORECHANGESIZE";
  const char* kDamaged = "box SID_GENERIC_RESTORE: SID_SHELL_SAVEDAMAGED_FORMAT";
  const Case cases[] = {
      {"cut in the header", whole.substr(0, 5000), kDamaged},
      {"cut in the seats", whole.substr(0, 136342 + 100), kDamaged},
      {"cut in the block", whole.substr(0, blockSize + 6), kDamaged},
      {"cut in the state", plain.substr(0, plain.size() - 3), kDamaged},
      {"cut in the check", whole.substr(0, whole.size() - 3), kDamaged},
      {"a bit changed in the state", changedState, kDamaged},
      {"another game's", otherGame, nullptr},
      {"block of another size", blockOfAnotherSize, kChanged},
      {"state of another size", longerState, kChanged},
      {"state larger than the file", hugeState, kDamaged},
  };
  // With the game over no question is asked, so the log holds nothing but the box about the save
  // itself.
  gameRoom->gameOver = true;
  // Block and state now differ from the saved ones, so even a partial restore would show.
  std::memcpy(shellUnderTest.players[0]->GetGameData(0), "\x05\x06\x07\x08", 4);
  gameRoom->state.assign(gameRoom->state.size(), 0x61);
  for (const Case& c : cases) {
    testsupport::WriteProgramFile("user3/bad.sav", c.bytes);
    dialog.selected = "user3\\bad.sav";
    log.clear();
    EXPECT_FALSE(saver.RestoreGame(dialog)) << c.what;
    EXPECT_EQ(log, c.message ? roomtest::Log{c.message} : roomtest::Log{}) << c.what;
    EXPECT_EQ(gameRoom->restores, 0) << c.what;
    EXPECT_EQ(gameRoom->state, std::vector<uint8_t>(32, 0x61)) << c.what;
    EXPECT_EQ(std::memcmp(shellUnderTest.players[0]->GetGameData(0), "\x05\x06\x07\x08", 4), 0);
    // The one hide belongs to the save at the start; a failed restore leaves the dialog open.
    EXPECT_EQ(dialog.hides, 1) << c.what;
  }
  // No to the question over a game in progress restores nothing either.
  gameRoom->gameOver = false;
  // This save is intact, so the answer alone stops the restore.
  dialog.selected = "user3\\fake0.sav";
  boxes.answers = {kIdNo};
  EXPECT_FALSE(saver.RestoreGame(dialog));
  EXPECT_EQ(log.back(), "box SID_SHELL_RESTOREGAME: SID_SHELL_CONFIRMRESTORE");
  EXPECT_EQ(gameRoom->restores, 0);
}

TEST_F(GameFilesTest, ASaveWhoseHumanIsGoneIsReportedAndKept) {
  dialog.name = "Evening";
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  gameRoom->gameOver = true;
  dialog.selected = "user3\\fake0.sav";
  // Without the file's check, so that a changed seat reaches the players' look-up.
  const std::string save = Read(dialog.selected).substr(0, Read(dialog.selected).size() - 8);
  struct Case {
    const char* what;
    void (*change)(std::string& save);
  };
  const Case cases[] = {
      {"player file deleted",
       [](std::string&) { std::filesystem::remove(NativePath("user5.log")); }},
      {"player file of another player",
       [](std::string&) {
         // Writes a readable user5.log that belongs to Cyd, while the seat in the save says Bea:
         // finding the file is not enough, the name in it must match too. The case before deleted
         // the file, so this one creates it anew.
         Player other;
         other.Reset(0, SEAT_HUMAN_STOCK_FACE);
         std::strcpy(other.GetGameSettings()->name, "Cyd");
         other.SetFileName("user5.log");
         ASSERT_TRUE(other.Save());
       }},
      {"a name that is no player file",
       [](std::string& bytes) { std::memcpy(&bytes[136342 + 76 + 60], "../user3.log", 13); }},
  };
  for (const Case& c : cases) {
    // Each case starts from the same save bytes, though what an earlier case did to user5.log
    // stays on disk.
    std::string bytes = save;
    c.change(bytes);
    testsupport::WriteProgramFile("user3/fake0.sav", bytes);
    log.clear();
    EXPECT_FALSE(saver.RestoreGame(dialog)) << c.what;
    EXPECT_EQ(log, (roomtest::Log{"box SID_SHELL_PLAYERDELETED: SID_SHELL_RESTOREDELETEDPLAYER"}))
        << c.what;
    EXPECT_EQ(Read(dialog.selected), bytes) << c.what;
    EXPECT_EQ(gameRoom->restores, 0) << c.what;
  }
}

// A seat's player whose file is there but cannot be read was not deleted: the save is refused
// with that said, and neither the save nor the player's file changes.
TEST_F(GameFilesTest, ASaveWhosePlayerFileCannotBeReadIsNotCalledDeleted) {
  dialog.name = "Evening";
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  gameRoom->gameOver = true;
  dialog.selected = "user3\\fake0.sav";
  const std::string save = Read(dialog.selected);
  const std::string bea = Read("user5.log");
  struct Case {
    const char* what;
    // A std::function rather than a plain pointer, since the second case captures bea.
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"cut short", [] { testsupport::WriteProgramFile("user5.log", "\x01\x02"); }},
      {"refused by the system",
       [&bea] {
         // The case before left two bytes in this file. With the full contents back, the injected
         // error is the one thing wrong.
         testsupport::WriteProgramFile("user5.log", bea);
         SetStoredFileFault([](const std::string& path, StoredAccess access) {
           // Returns the error to report, or 0 to let the access through. Writes are not blocked,
           // so a restore that rewrote the player's file would be noticed by the comparison below.
           return access == StoredAccess::kRead && path.ends_with("/user5.log") ? EACCES : 0;
         });
       }},
  };
  for (const Case& c : cases) {
    c.spoil();
    const std::string spoilt = Read("user5.log");
    log.clear();
    EXPECT_FALSE(saver.RestoreGame(dialog)) << c.what;
    SetStoredFileFault(nullptr);
    EXPECT_EQ(log,
              (roomtest::Log{"box SID_GENERIC_RESTORE: SID_SHELL_RESTOREUNREADABLEPLAYER_FORMAT"}))
        << c.what;
    EXPECT_EQ(Read(dialog.selected), save) << c.what;
    EXPECT_EQ(Read("user5.log"), spoilt) << c.what;
    EXPECT_EQ(gameRoom->restores, 0) << c.what;
  }
}

TEST_F(GameFilesTest, ADeletedSaveIsGoneAndAnAbsentSelectionDoesNothing) {
  dialog.name = "Evening";
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  // Nothing has been selected yet.
  EXPECT_FALSE(saver.OnRestoreButton(dialog));
  dialog.selected = "user3\\fake0.sav";
  EXPECT_TRUE(saver.OnDeleteButton(dialog));
  EXPECT_FALSE(std::filesystem::exists(NativePath(dialog.selected)));
  // The selection still names the deleted file, so this meets a missing file and not an empty
  // selection.
  EXPECT_FALSE(saver.RestoreGame(dialog));
  EXPECT_EQ(gameRoom->restores, 0);
}

TEST_F(GameFilesTest, AVariableStateRestoresWhateverSizeTheFileHolds) {
  gameRoom->fixedSize = false;
  gameRoom->state.assign(48, 0x2A);
  dialog.name = "Long";
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  // The room now answers another size; its state is read back as the file holds it.
  gameRoom->state.assign(48, 0);
  // The file holds 48 bytes and the room now reports 64; with a variable size the file's 48
  // decide.
  gameRoom->reportedSize = 64;
  gameRoom->gameOver = true;
  dialog.selected = "user3\\fake0.sav";
  ASSERT_TRUE(saver.RestoreGame(dialog));
  EXPECT_EQ(gameRoom->state, std::vector<uint8_t>(48, 0x2A));
  // Under a fixed size the same file is refused, as 48 is not the reported 64.
  gameRoom->fixedSize = true;
  EXPECT_FALSE(saver.RestoreGame(dialog));
}

}  // namespace
