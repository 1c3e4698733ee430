// The reward checklist and ledger files, which only a shell with rewards switched on makes.
#include "shell/rewardfiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gexlib/platform/path.h"
#include "shell/player.h"
#include "shell/rewards.h"
#include "tests/support/program_folder.h"

namespace {

// Each test starts without the checklist and ledger of number 3, so nothing one test wrote reaches
// the next. The digit in "user3.log" is what ties the player to "rchk3.log" and "rled3.log".
class RewardFilesTest : public ::testing::Test {
 protected:
  RewardFilesTest() {
    std::error_code error;
    // The overload with an error_code reports a file that is not there instead of throwing, which
    // is the normal case on a first run.
    for (const char* name : {"rchk3.log", "rled3.log"})
      std::filesystem::remove(ResolvePath(name), error);
    player.SetFileName("user3.log");
  }
  static std::string Read(const char* name) { return testsupport::ReadFile(ResolvePath(name)); }
  Player player;
};

TEST_F(RewardFilesTest, ANewPlayersFilesHoldTheStartingBalanceAndAnEmptyLedger) {
  Rewards rewards(&player);
  ASSERT_TRUE(rewards.CreateFiles());
  const std::string checklist = Read("rchk3.log");
  // An ASSERT, because the copies below read at fixed offsets and would run past a shorter string.
  ASSERT_EQ(checklist.size(), size_t(REWARD_CHECKLIST_BYTES));
  EXPECT_EQ(std::memcmp(checklist.data(), "REWC\0", 5), 0);
  // The layout read here is a five-byte tag, the balance at 5, the total at 9 and zeros from 13
  // on. The total begins at -1 so that a stored 0 is told apart from a copy that did nothing.
  int32_t balance = 0, total = -1;
  std::memcpy(&balance, checklist.data() + 5, 4);
  std::memcpy(&total, checklist.data() + 9, 4);
  EXPECT_EQ(balance, RewardValueFromLevel(500));
  EXPECT_EQ(balance, 320);
  EXPECT_EQ(total, 0);
  EXPECT_EQ(checklist.find_first_not_of('\0', 13), std::string::npos);
  EXPECT_EQ(Read("rled3.log"), std::string("REWL\0", 5));
}

TEST_F(RewardFilesTest, AGameRewardGivenTwiceCountsAndLogsTwice) {
  Rewards rewards(&player);
  ASSERT_TRUE(rewards.CreateFiles());
  rewards.SetValueFunction([](int32_t id, bool) { return id == 12 ? 40 : 0; });
  int32_t now = 1000;
  // The clock steps on at each reading, so the two rewards get the times 1000 and 1001 and their
  // order can be checked.
  rewards.SetClock([&now] { return now++; });
  ASSERT_TRUE(rewards.Load(&player));
  ASSERT_TRUE(rewards.AddReward(12, 0));
  ASSERT_TRUE(rewards.AddReward(12, 0));
  // A second object with no value function and no clock of its own: what it reports can come only
  // from the files.
  Rewards reread(&player);
  ASSERT_TRUE(reread.Load(&player));
  EXPECT_EQ(reread.GetBalance(), 320 + 80);
  EXPECT_EQ(reread.GetTotal(), 80);
  EXPECT_EQ(reread.GetCounter(12), 2);
  std::vector<RewardLedgerEntry> entries;
  EXPECT_EQ(reread.ReadLedgerPages(1, &entries), 2);
  EXPECT_EQ(entries[0].id, 12);
  EXPECT_EQ(entries[0].time, 1000);
  EXPECT_EQ(entries[1].time, 1001);
  EXPECT_EQ(entries[1].flag, 0);
  EXPECT_EQ(Read("rled3.log").size(), size_t(5 + 2 * REWARD_LEDGER_ENTRY_BYTES));
}

TEST_F(RewardFilesTest, LedgerPagesComeNewestFirst) {
  Rewards rewards(&player);
  ASSERT_TRUE(rewards.CreateFiles());
  // With twenty entries to a page, page one holds ids 40 to 44 followed by zeroed slots, and page
  // two holds 20 to 39. Inside a page the older entry comes first. Ids 0 to 19 would need a third
  // page, yet the returned count is still 45.
  for (int32_t id = 0; id < 45; ++id) ASSERT_TRUE(rewards.AddReward(id, 0));
  std::vector<RewardLedgerEntry> entries;
  EXPECT_EQ(rewards.ReadLedgerPages(2, &entries), 45);
  ASSERT_EQ(entries.size(), 40u);
  for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(entries[size_t(k)].id, 40 + k);
  for (int32_t k = 5; k < 20; ++k) EXPECT_EQ(entries[size_t(k)].id, 0);
  for (int32_t k = 0; k < 20; ++k) EXPECT_EQ(entries[size_t(20 + k)].id, 20 + k);
}

TEST_F(RewardFilesTest, AChecklistWithAWrongTagOrLengthStartsAgainFromTheDefaults) {
  // The filler is 0x01 and not zero, so a balance, total or counter wrongly taken from the
  // rejected file would show up as a large number.
  std::string wrongTag(size_t(REWARD_CHECKLIST_BYTES), '\x01');
  wrongTag.replace(0, 5, std::string("RXWC\0", 5));
  std::string shortFile = std::string("REWC\0", 5) + std::string(100, '\x01');
  for (const std::string& contents : {wrongTag, shortFile}) {
    testsupport::WriteProgramFile("rchk3.log", contents);
    Rewards rewards(&player);
    ASSERT_TRUE(rewards.Load(&player));
    EXPECT_EQ(rewards.GetBalance(), 320);
    EXPECT_EQ(rewards.GetTotal(), 0);
    EXPECT_EQ(rewards.GetCounter(5), 0);
    // Load has also written a full-sized checklist over the rejected one.
    EXPECT_EQ(Read("rchk3.log").size(), size_t(REWARD_CHECKLIST_BYTES));
  }
}

TEST_F(RewardFilesTest, APlayerFileNameWithoutANumberTouchesNoFile) {
  // One name has no digits and the other has digits but no ".log"; both must give -1.
  for (const char* name : {"guest.log", "user12"}) {
    player.SetFileName(name);
    Rewards rewards(&player);
    EXPECT_EQ(rewards.GetFileNumber(), -1);
    EXPECT_FALSE(rewards.CreateFiles());
    EXPECT_FALSE(rewards.Load(&player));
  }
  player.SetFileName("user12.log");
  EXPECT_EQ(Rewards(&player).GetFileNumber(), 12);
}

}  // namespace
