// The shell's reward services: reward values, money texts, the richest players' top list and who
// may comment. This product keeps rewards off, so nothing here reads or writes a reward file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/character.h"

constexpr int32_t FIRST_PRODUCT_REWARD = 10000;
constexpr int32_t NUM_REWARD_DEFINITIONS = 300;
constexpr int32_t REWARD_DEFINITION_SIZE = 380;
constexpr int32_t REWARD_DEFINITION_VALUE_OFFSET = 356;
constexpr int32_t REWARD_DEFINITIONS_SIZE = NUM_REWARD_DEFINITIONS * REWARD_DEFINITION_SIZE;
static_assert(REWARD_DEFINITIONS_SIZE == 114000);

bool IsGameReward(int32_t id);
// The value of a reward level: L / 100 doubles the range, L % 100 moves within it.
int32_t RewardValueFromLevel(int32_t level);

// The games, as far as reward values need them.
class RewardGames {
 public:
  virtual ~RewardGames() = default;
  virtual int32_t GetNumGameRooms() = 0;
  virtual bool HasRegistration(int32_t game) = 0;
  // The registration's reward level for id; 0 or less when it does not know the id.
  virtual int32_t GetRewardLevel(int32_t game, int32_t id) = 0;
};

// A product reward's value from the definitions block (REWARD_DEFINITIONS_SIZE bytes), or a game
// reward's from the first game that knows it; an assertion and 0 for an id nobody knows.
int32_t GetRewardValue(int32_t id, bool negate, const uint8_t* definitions, RewardGames& games);

// "TB 999.00", "TB 1,000.00", "TB 1,234,567.00": digits grouped by threes.
void FormatMoney(char* buffer, std::size_t capacity, int32_t value);

constexpr int32_t REWARD_TOP_ROWS = 10;
constexpr int32_t FACE_RECORD_SIZE = 76;

// A row of the top list, in the layout of a high-score row (152 bytes when stored).
struct RewardTopRow {
  char name[52];
  int32_t total;
  int32_t kind;
  int32_t characterId;
  StockFace stockFace;
  uint8_t faceRecord[FACE_RECORD_SIZE];
};
static_assert(sizeof(RewardTopRow) == 152);
static_assert(offsetof(RewardTopRow, total) == 52);
static_assert(offsetof(RewardTopRow, stockFace) == 64);
static_assert(offsetof(RewardTopRow, faceRecord) == 76);

// One human's standing, as the top list files it.
struct RewardTopEntry {
  const char* name;
  int32_t total;
  int32_t kind;  // 2 a stock face, 3 a face file
  StockFace stockFace;
  const uint8_t* faceRecord;  // FACE_RECORD_SIZE bytes for kind 3
};

// Files one human into the list (descending totals): the player's old row disappears, the rows
// between move down and a newcomer pushes out the last row. True when the list changed.
bool UpdateRewardTop(RewardTopRow (&rows)[REWARD_TOP_ROWS], const RewardTopEntry& entry);

// The seats, as the comment choice needs them.
struct CommentSeat {
  bool human = false;
  bool canComment = false;
};

// The first human among the occupied seats decides: its seat when it may comment now, else -1.
int32_t GetFirstHumanSeatThatCanComment(const CommentSeat* seats, int32_t occupied);
// With several humans and a character whose turn it is (activeSeat, -1 for none), that seat when
// it is human, else -1; otherwise the first human that can comment.
int32_t GetCommentingHumanSeat(const CommentSeat* seats, int32_t occupied, int32_t activeSeat);
