#include "shell/rewards.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// From 100 on, each further hundred doubles the starting value (20, 40, 80), and the remainder
// adds its share of that range, rounded down. Level 250 is 40 plus 50 hundredths of 40, so 60;
// level 199 is 20 plus 19.8, so 39. Below 100 the value is a tenth of the level.
TEST(RewardValueTest, LevelsDoubleTheirRange) {
  const struct {
    int32_t level;
    int32_t value;
  } cases[] = {{0, 0},    {50, 5},   {99, 9},   {100, 20}, {150, 30},
               {199, 39}, {200, 40}, {250, 60}, {300, 80}, {1000, 10240}};
  for (const auto& c : cases) EXPECT_EQ(RewardValueFromLevel(c.level), c.value) << c.level;
  // Ids below 10000 belong to games; from 10000 on, the rest of the id is an index into the
  // product's definitions.
  EXPECT_TRUE(IsGameReward(9999));
  EXPECT_FALSE(IsGameReward(10000));
}

// Game 1 has the higher level for reward 7 but no registration. Were it asked, the reward would be
// worth 80 (level 300) and not the 30 that game 2's level 150 gives.
class TwoGames : public RewardGames {
 public:
  int32_t GetNumGameRooms() override { return 3; }
  bool HasRegistration(int32_t game) override { return game != 1; }
  int32_t GetRewardLevel(int32_t game, int32_t id) override {
    auto found = levels.find({game, id});
    // Level 0 stands for a game that does not know the reward, and the search goes on or ends with
    // a value of 0.
    return found == levels.end() ? 0 : found->second;
  }
  std::map<std::pair<int32_t, int32_t>, int32_t> levels = {{{1, 7}, 300}, {{2, 7}, 150}};
};

TEST(RewardValueTest, ProductAndGameRewards) {
  std::vector<uint8_t> definitions(REWARD_DEFINITIONS_SIZE, 0);
  // Records are 380 bytes long with the value at offset 356, low byte first, so the value of id
  // 10005 starts at byte 5 * 380 + 356 = 2256.
  uint8_t* value5 = definitions.data() + 5 * 380 + 356;
  value5[0] = 0xE8;  // 1000
  value5[1] = 0x03;
  TwoGames games;
  EXPECT_EQ(GetRewardValue(10005, false, definitions.data(), games), 1000);
  // The flag turns the same value negative.
  EXPECT_EQ(GetRewardValue(10005, true, definitions.data(), games), -1000);
  EXPECT_EQ(GetRewardValue(10006, false, definitions.data(), games), 0);
  EXPECT_EQ(GetRewardValue(10300, false, definitions.data(), games), 0) << "past the block";
  // Without a definitions block a product reward is worth nothing, and the null pointer is not
  // read.
  EXPECT_EQ(GetRewardValue(10005, false, nullptr, games), 0);
  EXPECT_EQ(GetRewardValue(7, false, definitions.data(), games), 30)
      << "the game without a registration is not asked";
  EXPECT_EQ(GetRewardValue(8, false, definitions.data(), games), 0) << "no game knows it";
}

TEST(FormatMoneyTest, GroupsEveryThreeDigits) {
  const struct {
    int32_t value;
    const char* text;
  } cases[] = {
      {0, "TB 0.00"},
      {999, "TB 999.00"},
      {1000, "TB 1,000.00"},
      {1001, "TB 1,001.00"},
      {999999, "TB 999,999.00"},
      {1000000, "TB 1,000,000.00"},
      {1000001, "TB 1,000,001.00"},
      {1234567890, "TB 1,234,567,890.00"},
      {-1234, "TB -1,234.00"},
      {INT32_MIN, "TB -2,147,483,648.00"},
  };
  for (const auto& c : cases) {
    char buffer[32];
    FormatMoney(buffer, sizeof(buffer), c.value);
    EXPECT_STREQ(buffer, c.text);
  }
  // Six bytes hold five characters and the terminator, so "TB 123,456.00" is cut to "TB 12" and
  // stays a valid string.
  char tiny[6];
  FormatMoney(tiny, sizeof(tiny), 123456);
  EXPECT_STREQ(tiny, "TB 12");
}

// A list of ten rows named "P0" .. "P9" with totals 1000, 900, ... 100.
struct TopList {
  TopList() {
    // Zeroing the rows first leaves the face records empty, which lets a face left behind in a
    // reused row be noticed.
    std::memset(rows, 0, sizeof(rows));
    for (int i = 0; i < REWARD_TOP_ROWS; ++i) {
      std::snprintf(rows[i].name, sizeof(rows[i].name), "P%d", i);
      rows[i].total = 1000 - 100 * i;
      rows[i].kind = 2;
      rows[i].characterId = -1;
    }
  }
  std::string Names() const {
    std::string names;
    for (const RewardTopRow& row : rows) names += std::string(row.name) + " ";
    return names;
  }
  RewardTopRow rows[REWARD_TOP_ROWS];
};

// The totals stand 100 apart, which makes each place easy to work out: 750 falls between P2 (800)
// and P3 (700), so P6 takes the fourth row, P3 to P5 move down one and P6's old row at 400
// disappears. P4 offers exactly the 600 it already has, and an equal total counts as no change.
TEST(RewardTopTest, FilesPlayersByTotal) {
  const struct {
    const char* what;
    const char* name;
    int32_t total;
    bool changed;
    const char* names;
  } cases[] = {
      {"a member moves up, the rows between shift, its old row goes", "P6", 750, true,
       "P0 P1 P2 P6 P3 P4 P5 P7 P8 P9 "},
      {"a newcomer beating only the last row replaces it", "New", 150, true,
       "P0 P1 P2 P3 P4 P5 P6 P7 P8 New "},
      {"a newcomer at the top pushes the last row out", "New", 5000, true,
       "New P0 P1 P2 P3 P4 P5 P6 P7 P8 "},
      {"a newcomer below every row changes nothing", "New", 50, false,
       "P0 P1 P2 P3 P4 P5 P6 P7 P8 P9 "},
      {"a member whose total did not grow stays", "P4", 600, false,
       "P0 P1 P2 P3 P4 P5 P6 P7 P8 P9 "},
      {"the last member grows into its own row", "P9", 150, true, "P0 P1 P2 P3 P4 P5 P6 P7 P8 P9 "},
  };
  for (const auto& c : cases) {
    TopList list;
    RewardTopEntry entry{c.name, c.total, 2, {1012016, 1012016, 0}, nullptr};
    EXPECT_EQ(UpdateRewardTop(list.rows, entry), c.changed) << c.what;
    EXPECT_EQ(list.Names(), c.names) << c.what;
  }
}

TEST(RewardTopTest, RowCarriesTheFace) {
  TopList list;
  uint8_t face[FACE_RECORD_SIZE];
  // Byte i holds i + 1, so any byte of the record can be checked by its place: byte 75 must be 76.
  for (int i = 0; i < FACE_RECORD_SIZE; ++i) face[i] = static_cast<uint8_t>(i + 1);
  RewardTopEntry built{"Built", 2000, 3, {0, 0, 0}, face};
  ASSERT_TRUE(UpdateRewardTop(list.rows, built));
  EXPECT_EQ(list.rows[0].kind, 3);
  EXPECT_EQ(list.rows[0].characterId, -1);
  EXPECT_EQ(std::memcmp(list.rows[0].faceRecord, face, FACE_RECORD_SIZE), 0);

  // The higher total puts this entry in the first row and pushes the built face down to the
  // second, so both the move of a record and the clearing of the reused row are seen.
  RewardTopEntry stock{"Stock", 3000, 2, {1012039, 1012040, 1383}, nullptr};
  ASSERT_TRUE(UpdateRewardTop(list.rows, stock));
  EXPECT_EQ(list.rows[0].stockFace.otherView, 1012040);
  EXPECT_EQ(list.rows[0].faceRecord[0], 0) << "a reused row keeps no old face";
  EXPECT_EQ(list.rows[1].faceRecord[75], 76);
}

// A seat is a pair: whether a human sits there, then whether that human may comment. With one
// human the active seat does not matter. With several, the active seat decides, and -1 falls back
// to the first human; in the last case that is seat 0, who may not, so the answer is -1 although
// seat 2 may.
TEST(CommentSeatTest, WhoMayComment) {
  const CommentSeat none[] = {{false, false}, {false, false}};
  const CommentSeat oneHuman[] = {{false, false}, {true, true}};
  const CommentSeat quietHuman[] = {{true, false}, {false, false}};
  const CommentSeat twoHumans[] = {{true, false}, {false, false}, {true, true}};
  const struct {
    const char* what;
    const CommentSeat* seats;
    int32_t occupied;
    int32_t active;
    int32_t seat;
  } cases[] = {
      {"no human", none, 2, -1, -1},
      {"one human who may", oneHuman, 2, 0, 1},
      {"one human who may not", quietHuman, 2, -1, -1},
      {"several, a computer's turn", twoHumans, 3, 1, -1},
      {"several, a human's turn", twoHumans, 3, 2, 2},
      {"several, no turn: the first human decides", twoHumans, 3, -1, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetCommentingHumanSeat(c.seats, c.occupied, c.active), c.seat) << c.what;
}

}  // namespace
