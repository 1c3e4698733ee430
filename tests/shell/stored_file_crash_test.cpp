// A writer killed at any moment leaves the old file or the new one, whole: each round forks a child
// that writes the file over and over and kills it after a random wait.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>

#include "shell/highscores.h"
#include "tests/shell/game_files_fixture.h"

namespace {

using gamefiles::GameFilesTest;

constexpr int kRounds = 40;
constexpr int kLongestWaitUs = 12000;

// Runs `write` in a child until it is killed, kRounds times; after each kill `check` looks at the
// file.
void KillWritersAtRandom(const std::function<void(int)>& write,
                         const std::function<void(int round)>& check) {
  std::mt19937 random(25);
  std::uniform_int_distribution<int> wait(0, kLongestWaitUs);
  for (int round = 0; round < kRounds; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int n = 0;; ++n) write(n);
    }
    ::usleep(useconds_t(wait(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself in round " << round;
    check(round);
  }
}

TEST_F(GameFilesTest, KillingTheSaveWriterNeverDamagesTheSave) {
  dialog.name = "Evening";
  gameRoom->state.assign(1 << 20, 0xAA);
  ASSERT_TRUE(saver.OnSaveButton(dialog));
  const std::string path = "user3\\fake0.sav";
  const std::string first = Read(path);
  gameRoom->state.assign(1 << 20, 0x55);
  dialog.listed = {{"Evening", path}};
  ASSERT_TRUE(saver.SaveGame(dialog, true));
  const std::string second = Read(path);
  ASSERT_NE(first, second);

  KillWritersAtRandom(
      [&](int n) {
        gameRoom->state.assign(1 << 20, n % 2 ? 0xAA : 0x55);
        saver.SaveGame(dialog, true);
      },
      [&](int round) {
        const std::string now = Read(path);
        EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size();
      });
}

TEST_F(GameFilesTest, KillingTheHighScoreWriterNeverDamagesTheTables) {
  shellUnderTest.GenerateHighScoreFiles(0);
  const std::string path = "data\\fakegame.hs";
  const std::string before = Read(path);
  KillWritersAtRandom(
      [&](int n) {
        Game()->scores = {10000 + n};
        shellUnderTest.UpdateHighScores();
      },
      [&](int round) {
        const std::string now = Read(path);
        ASSERT_EQ(now.size(), before.size()) << "round " << round;
        // Only table 1 changes; its rows stay in order.
        EXPECT_EQ(now.substr(0, HIGH_SCORE_TABLE_BYTES), before.substr(0, HIGH_SCORE_TABLE_BYTES));
        EXPECT_EQ(now.substr(2 * HIGH_SCORE_TABLE_BYTES),
                  before.substr(2 * HIGH_SCORE_TABLE_BYTES));
        HighScoreRow rows[HIGH_SCORE_ROWS];
        ASSERT_TRUE(ParseHighScoreTable(reinterpret_cast<const uint8_t*>(now.data()), now.size(), 1,
                                        3, rows));
        for (int32_t r = 1; r < HIGH_SCORE_ROWS; ++r)
          EXPECT_GE(rows[r - 1].score, rows[r].score) << "round " << round << " row " << r;
      });
  HighScoreRow top;
  ASSERT_TRUE(shellUnderTest.ReadHighScores(&top, 1));
  EXPECT_GE(top.score, 10000) << "no writer ever finished";
}

}  // namespace
