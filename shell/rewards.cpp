/*
 * Works out reward values, formats money, keeps the ranked top list and picks the seat that may
 * comment. The functions share no state: callers pass in the games, definitions, rows or seats. A
 * product reward's value is read from the definitions block, while a game reward's level comes
 * from a registered game and goes through RewardValueFromLevel.
 */
#include "shell/rewards.h"

#include <cstdio>
#include <cstring>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"

// Negative ids count as game rewards too.
bool IsGameReward(int32_t id) {
  return id < FIRST_PRODUCT_REWARD;
}

int32_t RewardValueFromLevel(int32_t level) {
  int32_t n = level / 100;
  int32_t r = level % 100;
  int64_t low = 0;
  int64_t high = 1000;
  if (n >= 1) {
    // Levels beyond 2^30 would overflow; they are no real level, so the range stops growing.
    low = 1000LL << (n < 30 ? n : 30);
    high = 2 * low;
  }
  // Level 250 has the range 4000 to 8000 and lies 50% into it: 6000, so the value is 60. Level 50
  // lies in the first range, 0 to 1000, and is worth 5.
  int64_t v = low + (high - low) * r / 100;
  return static_cast<int32_t>(v / 100);
}

int32_t GetRewardValue(int32_t id, bool negate, const uint8_t* definitions, RewardGames& games) {
  if (!IsGameReward(id)) {
    int32_t record = id - FIRST_PRODUCT_REWARD;
    if (!definitions || record >= NUM_REWARD_DEFINITIONS) {
      ReportAssertion("false", __FILE__, __LINE__);
      return 0;
    }
    // Id 10002 is record 2, so its value starts at byte 2 * 380 + 356 = 1116.
    const uint8_t* p =
        definitions + record * REWARD_DEFINITION_SIZE + REWARD_DEFINITION_VALUE_OFFSET;
    int32_t value = LoadLEInt32(p);
    return negate ? -value : value;
  }
  for (int32_t game = 0; game < games.GetNumGameRooms(); ++game) {
    if (!games.HasRegistration(game)) continue;
    int32_t level = games.GetRewardLevel(game, id);
    if (level > 0) return RewardValueFromLevel(level);
  }
  ReportAssertion("false", __FILE__, __LINE__);
  return 0;
}

void FormatMoney(char* buffer, std::size_t capacity, int32_t value) {
  if (!VASSERT(buffer && capacity > 0)) return;
  char digits[16];
  // Widened before the sign is dropped, since the lowest int32_t has no positive counterpart.
  std::snprintf(digits, sizeof(digits), "%lld",
                value < 0 ? -static_cast<long long>(value) : static_cast<long long>(value));
  char grouped[24];
  std::size_t length = std::strlen(digits);
  std::size_t out = 0;
  for (std::size_t i = 0; i < length; ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one before the 2
    // and one before the 5.
    if (i > 0 && (length - i) % 3 == 0) grouped[out++] = ',';
    grouped[out++] = digits[i];
  }
  grouped[out] = '\0';
  std::snprintf(buffer, capacity, "TB %s%s.00", value < 0 ? "-" : "", grouped);
}

bool UpdateRewardTop(RewardTopRow (&rows)[REWARD_TOP_ROWS], const RewardTopEntry& entry) {
  if (!VASSERT(entry.name)) return false;
  int32_t j = REWARD_TOP_ROWS;
  for (int32_t i = 0; i < REWARD_TOP_ROWS; ++i) {
    if (std::strncmp(rows[i].name, entry.name, sizeof(rows[i].name)) == 0) {
      j = i;
      break;
    }
  }
  // Only rows down to the player's own are compared, so a lower total never moves a player down.
  // An equal total does not displace a row either.
  int32_t last = j < REWARD_TOP_ROWS - 1 ? j : REWARD_TOP_ROWS - 1;
  int32_t k = -1;
  for (int32_t i = 0; i <= last; ++i) {
    if (rows[i].total < entry.total) {
      k = i;
      break;
    }
  }
  if (k < 0) return false;
  if (j == REWARD_TOP_ROWS) j = REWARD_TOP_ROWS - 1;
  // Runs upwards from the old row so that no row is overwritten before it is copied. A player
  // rising from row 6 to row 2 pushes rows 2 to 5 into 3 to 6.
  for (int32_t i = j; i > k; --i) rows[i] = rows[i - 1];
  RewardTopRow& row = rows[k];
  std::memset(&row, 0, sizeof(row));
  std::snprintf(row.name, sizeof(row.name), "%s", entry.name);
  row.total = entry.total;
  row.characterId = -1;
  row.kind = entry.kind;
  if (entry.kind == 2) {
    row.stockFace = entry.stockFace;
  } else if (entry.faceRecord) {
    std::memcpy(row.faceRecord, entry.faceRecord, FACE_RECORD_SIZE);
  } else {
    ReportAssertion("false", __FILE__, __LINE__);
  }
  return true;
}

int32_t GetFirstHumanSeatThatCanComment(const CommentSeat* seats, int32_t occupied) {
  for (int32_t s = 0; s < occupied; ++s)
    if (seats[s].human) return seats[s].canComment ? s : -1;
  return -1;
}

int32_t GetCommentingHumanSeat(const CommentSeat* seats, int32_t occupied, int32_t activeSeat) {
  int32_t humans = 0;
  for (int32_t s = 0; s < occupied; ++s) humans += seats[s].human ? 1 : 0;
  if (humans == 0) return -1;
  // An activeSeat outside the occupied seats counts as none.
  if (humans > 1 && activeSeat >= 0 && activeSeat < occupied)
    return seats[activeSeat].human ? activeSeat : -1;
  return GetFirstHumanSeatThatCanComment(seats, occupied);
}
