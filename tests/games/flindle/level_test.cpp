/*
 * Follows a level from its text to a playable board: names become resource numbers, texts become a
 * FlindleLevel, and LoadNextFlindleBoard picks a level file, the beginner board or a random one.
 * LevelHost stands in for the resources with a map of texts, so a test decides which files exist.
 * The chain object carries the board name and the next-board flag from one load to the next, while
 * the board carries the count that selects the level; both must be kept between calls. Other tests
 * cover the copy for a second player, the supply of pieces, the settings' limits and the checker
 * run over the level files in the source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "games/flindle/model/flindlehost.h"
#include "games/flindle/model/flindlelevel.h"
#include "games/flindle/model/flindlelevelcheck.h"
#include "gexlib/platform/resourceinifile.h"
#include "tests/games/flindle/flindle_fixture.h"

namespace {

constexpr FlindleCell C(int32_t row, int32_t column) {
  return FlindleCellAt(row, column);
}

// A level file of eleven rows: the given ones, then empty rows.
std::string LevelText(const std::string& name, std::initializer_list<const char*> rows,
                      const std::string& extra) {
  // The section carries the level's name because the reader looks its keys up under that name; a
  // text with another section counts as having none.
  std::string text = "[" + name + "]\n";
  int32_t i = 0;
  // Row keys count from 1 while board rows count from 0, so Row1 fills row 0 and Row11 fills row
  // 10. Row 11, the dead zone, has no key.
  for (const char* row : rows) text += "Row" + std::to_string(++i) + "=" + row + "\n";
  while (i < FLINDLE_LEVEL_ROWS) text += "Row" + std::to_string(++i) + "=--------\n";
  // The extra keys come after the rows and before any other heading, so they belong to the same
  // section.
  return text + extra;
}

// Level files by resource number, and a generator of its own.
class LevelHost : public FlindleSeededHost {
 public:
  // The seed has a default so that tests which do not depend on the draws can leave it out; the
  // same seed repeats the same random boards.
  explicit LevelHost(uint32_t seed = 1) : FlindleSeededHost(seed) {}
  std::map<int32_t, std::string> files;
  bool LoadLevelText(int32_t number, std::string& text) override {
    auto found = files.find(number);
    // A number without an entry is reported as false and leaves the text untouched, which is how a
    // test plays a missing level file.
    if (found == files.end()) return false;
    text = found->second;
    return true;
  }
};

// The leading digits are added to 3014000, so "12x" reads as 12 and gives 3014012. A number too
// large is held at 399, while a name that does not begin with a digit, even for a space or a minus
// sign, gives -1.
TEST(FlindleLevelNames, GiveTheirResourceNumberHeldWithinTheGamesLevels) {
  struct Case {
    const char* name;
    int32_t resource;
  } const kCases[] = {
      {"100", 3014100}, {"7", 3014007}, {"12x", 3014012}, {"99999999999999", 3014399},
      {"None", -1},     {"", -1},       {"-5", -1},       {" 100", -1},
  };
  for (const Case& c : kCases) EXPECT_EQ(FlindleLevelResource(c.name), c.resource) << c.name;
}

// Characters that name no piece are dropped from an order: of "0x9W!B8" only 0, W and B remain,
// hence a size of 3. In the long order the cut at 260 characters includes the six of "Order=",
// which leaves 254. A negative or unreadable ceiling becomes -1, the same as having none, and a
// huge one is held at the maximum.
TEST(FlindleLevelFiles, HostileValuesAreReadWithinBounds) {
  const std::string longOrder(400, '1');
  struct Case {
    const char* what;
    std::string extra;
    int32_t orderSize, ceiling;
  } const kCases[] = {
      {"no order", "", 0, -1},
      {"unknown order characters", "Order=0x9W!B8\nCeiling=30\n", 3, 30},
      // The reader cuts the line at 260 characters.
      {"an order longer than the list", "Order=" + longOrder + "\n", 254, -1},
      {"a negative ceiling", "Order=1\nCeiling=-40\n", 1, -1},
      {"a huge ceiling", "Order=1\nCeiling=99999999999\n", 1, FLINDLE_MAX_CEILING_SECONDS},
      {"a ceiling that is no number", "Order=1\nCeiling=soon\n", 1, -1},
  };
  for (const Case& c : kCases) {
    FlindleLevel level;
    ASSERT_TRUE(ReadFlindleLevel(LevelText("120", {"11"}, c.extra), "120", level)) << c.what;
    EXPECT_EQ(int32_t(level.order.size()), c.orderSize) << c.what;
    EXPECT_EQ(level.ceilingSeconds, c.ceiling) << c.what;
  }
  FlindleLevel level;
  // An empty text has no section for the level, so reading fails instead of giving an empty level.
  EXPECT_FALSE(ReadFlindleLevel("", "120", level));
  ASSERT_TRUE(ReadFlindleLevel(LevelText("120", {}, "Order=0x9W!B8\n"), "120", level));
  EXPECT_EQ(level.order, (std::vector<int32_t>{0, FLINDLE_WILDCARD, FLINDLE_BOMB}));
}

// Each character stands for its own column, so an unknown one leaves that cell empty without
// moving the rest: in "x?B-9 7" the B stays in column 2 and the 7 in column 6. Short texts leave
// the remaining cells empty and characters past the eighth are ignored.
TEST(FlindleLevelRows, ShortLongAndUnknownTextsPlaceOnlyWhatTheyName) {
  FlindleBoard board =
      BoardFromRows({"12", "3456701234567012345", "x?B-9 7", "0000000000000000000000000000000000"});
  EXPECT_EQ(RowsOf(board, 4), "12------\n34567012\n--B---7-\n00000000\n");
  ExpectBoardConsistent(board);
}

// A shifted row meets the right wall at column 7 and an unshifted one the left wall at column 0,
// so P is kept only at that end. The empty first text is there to move the tested row down to row
// 1, which is unshifted. With a P at both ends neither is placed, although the right one alone
// would be.
TEST(FlindleLevelRows, AWipeOutPieceNeedsTheWallOfItsRowAndOnePlayer) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> rows;
    bool solo;
    const char* placed;
  } const kCases[] = {
      {"right wall of a shifted row", {"1234567P"}, true, "1234567P\n--------\n"},
      {"the same text in an unshifted row", {"", "1234567P"}, true, "--------\n1234567-\n"},
      {"left wall of an unshifted row", {"", "P1234567"}, true, "--------\nP1234567\n"},
      {"both ends", {"P123456P"}, true, "-123456-\n--------\n"},
      {"two players", {"1234567P"}, false, "1234567-\n--------\n"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(RowsOf(BoardFromRows(c.rows, c.solo), 2), c.placed) << c.what;
}

// Each load raises the board count by one and uses the new count as the level, so a fresh board
// gets level 1. The chain name stays on the loaded board until the next load moves it to that
// file's NextBoard.
TEST(FlindleLevelChain, LevelOneLoadsLevel100AndFollowsItsNextBoard) {
  LevelHost host;
  host.files[3014100] = LevelText("100", {"11223344"}, "Order=12\nNextBoard=101\n");
  host.files[3014101] = LevelText("101", {"55667700"}, "Order=5\nCeiling=20\n");
  FlindleSettings settings;
  FlindleLevelChain chain;
  FlindleOpenLevel open;
  FlindleBoard board;
  EXPECT_EQ(LoadNextFlindleBoard(board, chain, open, settings, host, false),
            FlindleBoardSource::kLevelFile);
  EXPECT_EQ(RowsOf(board, 1), "11223344\n");
  EXPECT_EQ(board.Slots().current, 1);
  EXPECT_EQ(board.Slots().next, 2);
  board.Clear();
  LoadNextFlindleBoard(board, chain, open, settings, host, false);
  EXPECT_EQ(chain.boardName, "101");
  EXPECT_EQ(board.CeilingSeconds(), 20);
  EXPECT_EQ(board.BoardCount(), 2);
  // A retry reloads the same level.
  board.Clear();
  // The load will raise the count again, so it is set back to 1 for the retry to come out as level
  // 2. The last argument keeps the chain from stepping on.
  board.SetBoardCount(1);
  LoadNextFlindleBoard(board, chain, open, settings, host, true);
  EXPECT_EQ(chain.boardName, "101");
  EXPECT_EQ(RowsOf(board, 1), "55667700\n");
}

TEST(FlindleLevelChain, AMissingFileGivesTheBeginnerBoardWithItsOrder) {
  LevelHost host;
  FlindleSettings settings;
  FlindleLevelChain chain;
  FlindleOpenLevel open;
  FlindleBoard board;
  EXPECT_EQ(LoadNextFlindleBoard(board, chain, open, settings, host, false),
            FlindleBoardSource::kBeginner);
  EXPECT_EQ(RowsOf(board, 2), "00112244\n00112244\n");
  EXPECT_EQ(board.OrderSize(), 8);
  EXPECT_EQ(board.Slots().current, 3);
  // With the flag off, the next load does not try to follow a NextBoard, since no file was read
  // that could have named one. The name still shows the level that was looked for.
  EXPECT_FALSE(chain.useNextBoard);
  EXPECT_EQ(chain.boardName, "100");
}

TEST(FlindleLevelChain, BeginnerBoardFourDealsBombsThenItsOrderThenRandomPieces) {
  LevelHost host;
  FlindleSettings settings;
  FlindleLevelChain chain;
  FlindleOpenLevel open;
  FlindleBoard board;
  // The load raises this to 4, the level under test.
  board.SetBoardCount(3);
  LoadNextFlindleBoard(board, chain, open, settings, host, false);
  EXPECT_EQ(board.Slots().current, FLINDLE_BOMB);
  EXPECT_EQ(board.Slots().next, FLINDLE_BOMB);
  EXPECT_EQ(board.Slots().next2, 3);
  // Each shot moves the slots up by one and draws a new piece into next2, so watching next2 shows
  // the supply in order: bomb, bomb, 3, 2, wildcard. The third shot finds the order used up and
  // draws a random colour.
  board.TakeShot(host);
  EXPECT_EQ(board.Slots().next2, 2);
  board.TakeShot(host);
  EXPECT_EQ(board.Slots().next2, FLINDLE_WILDCARD);
  board.TakeShot(host);
  EXPECT_TRUE(IsFlindleColour(board.Slots().next2));
  EXPECT_EQ(board.Shots(), 3);
}

TEST(FlindleLevelChain, LevelFiveStartsTheMiddleChainUnlessTheDrawTakesARandomBoard) {
  LevelHost host;
  host.files[3014200] = LevelText("200", {"11223344"}, "Order=1\nNextBoard=201\n");
  FlindleSettings settings;
  // A chance of 0 rules the random board out, so the load must take the middle chain, which starts
  // at level 200.
  settings.randomMidChance = 0;
  FlindleLevelChain chain;
  FlindleOpenLevel open;
  FlindleBoard board;
  board.SetBoardCount(4);
  EXPECT_EQ(LoadNextFlindleBoard(board, chain, open, settings, host, false),
            FlindleBoardSource::kLevelFile);
  EXPECT_EQ(chain.boardName, "200");
  // Always random: the chain stays where it was, and no file is followed next time.
  settings.randomMidChance = 101;  // above every draw
  // Clear empties the cells but keeps the board count, so this second load is for level 6.
  board.Clear();
  EXPECT_EQ(LoadNextFlindleBoard(board, chain, open, settings, host, false),
            FlindleBoardSource::kRandom);
  EXPECT_FALSE(chain.useNextBoard);
  // The load moves the name on to the NextBoard of 200 even though the draw then chose a random
  // board.
  EXPECT_EQ(chain.boardName, "201");
  EXPECT_GT(board.PiecesOnBoard(), 0);
  ExpectBoardConsistent(board);
}

TEST(FlindleLevelChain, AFileWithoutItsRowsOrANameWithoutDigitsGivesARandomBoard) {
  LevelHost host;
  // The file exists but lacks Row2 to Row11, so it is turned down as a whole. The result is the
  // beginner board, with no trace of the "11" in row 0.
  host.files[3014100] = "[100]\nRow1=11\nOrder=1\n";
  FlindleSettings settings;
  FlindleLevelChain chain;
  FlindleOpenLevel open;
  FlindleBoard board;
  EXPECT_EQ(LoadNextFlindleBoard(board, chain, open, settings, host, false),
            FlindleBoardSource::kBeginner);
  EXPECT_EQ(RowsOf(board, 1), "00112244\n");

  FlindleBoard duel(68, 27, 0, false);
  // A name without digits has no resource number, so no file can be looked up, and the two-player
  // board is filled with 32 random pieces.
  settings.firstBoard = "first";
  EXPECT_EQ(LoadNextFlindleBoard(duel, chain, open, settings, host, false),
            FlindleBoardSource::kRandom);
  EXPECT_EQ(duel.PiecesOnBoard(), 32);
}

TEST(FlindleLevelChain, TheSecondPlayersBoardMirrorsTheFirst) {
  LevelHost host(4);
  FlindleSettings settings;
  FlindleLevelChain chain;
  FlindleOpenLevel open;
  FlindleBoard first(68, 27, 0, false), second(411, 27, 1, false);
  LoadNextFlindleBoard(first, chain, open, settings, host, false);
  ASSERT_EQ(first.PiecesOnBoard(), 32);
  CopyFlindleBoardFrom(second, first);
  EXPECT_EQ(second.BoardCount(), 1);
  // Mirroring also swaps which rows are shifted: row 0 is shifted on the first board and unshifted
  // on the second. Without that, a down-right link on one side would have no matching down-left
  // link on the other.
  EXPECT_FALSE(second.IsShifted(0));
  for (FlindleCell c = 0; c < FLINDLE_CELLS; ++c) {
    // Column 0 goes to column 7 and column 2 to column 5, in the same row.
    const FlindleCell mirror = C(FlindleRowOf(c), 7 - FlindleColumnOf(c));
    ASSERT_EQ(second.KindAt(mirror), first.KindAt(c));
    EXPECT_EQ(second.Link(mirror, FLINDLE_LEFT), first.Link(c, FLINDLE_RIGHT));
    EXPECT_EQ(second.Link(mirror, FLINDLE_DOWN_LEFT), first.Link(c, FLINDLE_DOWN_RIGHT));
  }
  EXPECT_EQ(second.Slots().current, first.Slots().current);
  EXPECT_EQ(second.Slots().next2, first.Slots().next2);
  // The pieces in the slots are copied, but the second board has no order of its own.
  EXPECT_EQ(second.OrderSize(), 0);
  ExpectBoardConsistent(second);
}

TEST(FlindleSupply, EarlyLevelsDealOnlyColoursOnTheBoard) {
  FlindleSeededHost host(9);
  // Kinds 2 and 5 are the only ones present, so any other kind drawn on levels 1 to 4 is a
  // failure.
  FlindleBoard board = BoardFromRows({"2--5----"});
  for (int32_t level = 1; level <= 4; ++level) {
    board.SetBoardCount(level);
    for (int32_t i = 0; i < 50; ++i) {
      const int32_t kind = board.ChooseRandomKind(host);
      EXPECT_TRUE(kind == 2 || kind == 5) << kind;
    }
  }
  // An empty board has no colours to choose from, so the draw falls back to all of them. The seed
  // is fixed, so whether 200 draws show every colour does not vary between runs.
  FlindleBoard empty;
  empty.SetBoardCount(1);
  bool seen[FLINDLE_COLOURS] = {};
  for (int32_t i = 0; i < 200; ++i) seen[empty.ChooseRandomKind(host)] = true;
  for (bool s : seen) EXPECT_TRUE(s);
}

TEST(FlindleSettingsKeys, AreClampedToWhatTheGameCanUse) {
  // Numbers outside their range are held at the nearest limit: 500 becomes 100 and -3 becomes 0. A
  // key that is present but holds no number reads as 0, not as its default, so the key delay is 0
  // here and 1 where the key is missing.
  ResourceIniFile file(
      "[Settings]\nFlindoCheatCode=Tobrasel\nFlindoRandomI=500\nFlindoRandomH=-3\n"
      "FlindoCredits=100000\nFlindoFirstBoard=300\nFlindoMouseSensitivity=-1\n"
      "FlindoMouseDelay=99999\nFlindoKeyJoyDelay=abc\n");
  file.SetSection("Settings");
  const FlindleSettings read = ReadFlindleSettings(file);
  EXPECT_TRUE(read.cheatsEnabled);
  EXPECT_EQ(read.randomMidChance, 100);
  EXPECT_EQ(read.randomHighChance, 0);
  EXPECT_EQ(read.credits, FLINDLE_MAX_CREDITS);
  EXPECT_EQ(read.firstBoard, "300");
  EXPECT_EQ(read.mouseSensitivity, 0);
  EXPECT_EQ(read.mouseDelay, FLINDLE_MAX_TURN_DELAY);
  EXPECT_EQ(read.keyDelay, 0);

  ResourceIniFile missing("[Settings]\nFlindoCheatCode=tobrasel\n");
  missing.SetSection("Settings");
  const FlindleSettings defaults = ReadFlindleSettings(missing);
  // The two codes differ only in the case of the first letter, so the comparison is
  // case-sensitive.
  EXPECT_FALSE(defaults.cheatsEnabled);
  EXPECT_EQ(defaults.randomMidChance, 65);
  EXPECT_EQ(defaults.credits, 2);
  EXPECT_EQ(defaults.keyDelay, 1);
  EXPECT_TRUE(defaults.firstBoard.empty());
}

TEST(FlindleLevelCheckRules, EachBrokenRuleIsReported) {
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  } const kCases[] = {
      {"a short row", LevelText("150", {"1122"}, "Order=1\nNextBoard=151\n"), "8 characters"},
      {"an unknown character", LevelText("150", {"1122x344"}, "Order=1\nNextBoard=151\n"),
       "holds 'x'"},
      {"a wipe-out piece off the wall", LevelText("150", {"P1223344"}, "Order=1\nNextBoard=151\n"),
       "off the wall"},
      {"a piece in the last row",
       LevelText("150",
                 {"11------", "--------", "--------", "--------", "--------", "--------",
                  "--------", "--------", "--------", "--------", "1-------"},
                 "Order=1\nNextBoard=151\n"),
       "last row"},
      {"a piece not held",
       LevelText("150", {"11------", "--------", "1-------"}, "Order=1\nNextBoard=151\n"),
       "not held"},
      {"no order", LevelText("150", {"11------"}, "NextBoard=151\n"), "no order"},
      {"no next board", LevelText("150", {"11------"}, "Order=1\n"), "no next board"},
      {"another section", "[151]\nRow1=11\n", "no section"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> errors;
    FlindleLevel level;
    EXPECT_FALSE(CheckFlindleLevelFile("150", c.text, level, errors)) << c.what;
    ASSERT_FALSE(errors.empty()) << c.what;
    // Only the first error is compared, so the order of the checks matters. The piece in the last
    // row also hangs free, yet the last-row error has to come before the one about pieces not
    // held.
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << c.what << ": " << errors.front();
  }
}

// Maps each file in the levels folder to its text, keyed by the file name without its extension,
// which serves as the level name. The folder is read from the source tree, so the test needs the
// sources at hand when it runs.
std::map<std::string, std::string> ShippedLevels() {
  std::map<std::string, std::string> texts;
  const std::filesystem::path folder =
      std::filesystem::path(VARARU_SOURCE_DIR) / "games/flindle/content/levels";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    texts[entry.path().stem().string()] = text.str();
  }
  return texts;
}

TEST(FlindleLevelCheckRules, TheShippedLevelsFormTheThreeChains) {
  const FlindleLevelCheck check = CheckFlindleLevels(ShippedLevels());
  for (const std::string& error : check.errors) ADD_FAILURE() << error;
  ASSERT_FALSE(check.levels.empty());
  EXPECT_EQ(check.levels.front().name, "100");
  int32_t chainStarts[3] = {};
  // Records the level number of the first entry met for each chain. Zero means not met yet, which
  // works because levels count from 1.
  for (const FlindleCheckedLevel& level : check.levels)
    if (!chainStarts[level.chain]) chainStarts[level.chain] = level.level;
  EXPECT_EQ(chainStarts[FLINDLE_CHAIN_MIDDLE], 5);
  EXPECT_EQ(chainStarts[FLINDLE_CHAIN_HIGH], 14);
}

TEST(FlindleLevelCheckRules, ChainsThatBreakOffOrLeaveFilesOutAreReported) {
  std::map<std::string, std::string> texts = ShippedLevels();
  // Level 199 names 100 as its next board, but no chain leads to 199. A level has to be reached
  // from a chain's start; pointing into one is not enough.
  texts["199"] = LevelText("199", {"11------"}, "Order=1\nNextBoard=100\n");
  texts["101"] = LevelText("101", {"11------"}, "Order=1\nNextBoard=177\n");
  const FlindleLevelCheck check = CheckFlindleLevels(texts);
  std::string all;
  // The errors are joined and searched as one text, so neither their order nor further errors
  // caused by the broken chain affect the result.
  for (const std::string& error : check.errors) all += error + "\n";
  EXPECT_NE(all.find("names level 177"), std::string::npos) << all;
  EXPECT_NE(all.find("199: is on no chain"), std::string::npos) << all;
}

}  // namespace
