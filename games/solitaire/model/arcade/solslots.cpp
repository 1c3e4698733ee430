#include "games/solitaire/model/arcade/solslots.h"

namespace {

constexpr int32_t N = SOL_NO_SLOT;

// Six rows alternating six and five slots, 80 pixels apart and 25 down; each slot lies under the
// two slots of the next row that overlap it.
constexpr SolSlot kTakeTwoSlots[SOL_TAKETWO_SLOTS] = {
    {162, 182, {N, 6}},   {242, 182, {6, 7}},   {322, 182, {7, 8}},   {402, 182, {8, 9}},
    {482, 182, {9, 10}},  {562, 182, {10, N}},  {202, 207, {11, 12}}, {282, 207, {12, 13}},
    {362, 207, {13, 14}}, {442, 207, {14, 15}}, {522, 207, {15, 16}}, {162, 232, {N, 17}},
    {242, 232, {17, 18}}, {322, 232, {18, 19}}, {402, 232, {19, 20}}, {482, 232, {20, 21}},
    {562, 232, {21, N}},  {202, 257, {22, 23}}, {282, 257, {23, 24}}, {362, 257, {24, 25}},
    {442, 257, {25, 26}}, {522, 257, {26, 27}}, {162, 282, {N, 28}},  {242, 282, {28, 29}},
    {322, 282, {29, 30}}, {402, 282, {30, 31}}, {482, 282, {31, 32}}, {562, 282, {32, N}},
    {202, 307, {N, N}},   {282, 307, {N, N}},   {362, 307, {N, N}},   {442, 307, {N, N}},
    {522, 307, {N, N}},
};

// Rows of 1, 4, 5, 6, 4 and 2 slots, 30 down. The third row leaves gaps at x 282 and 442, so
// slots 12 and 13 of the fourth row lie over slots 2 and 3 of the second.
constexpr SolSlot kElevenUpSlots[SOL_ELEVENUP_SLOTS] = {
    {362, 185, {2, 3}},   {202, 215, {5, 6}},   {322, 215, {12, 7}},  {402, 215, {7, 13}},
    {522, 215, {8, 9}},   {162, 245, {10, 11}}, {242, 245, {11, 12}}, {362, 245, {N, N}},
    {482, 245, {13, 14}}, {562, 245, {14, 15}}, {122, 275, {N, 16}},  {202, 275, {16, 17}},
    {282, 275, {17, N}},  {442, 275, {N, 18}},  {522, 275, {18, 19}}, {602, 275, {19, N}},
    {162, 305, {N, 20}},  {242, 305, {20, N}},  {482, 305, {N, 21}},  {562, 305, {21, N}},
    {202, 335, {N, N}},   {522, 335, {N, N}},
};

constexpr SolSlotLayout kTakeTwo = {kTakeTwoSlots, SOL_TAKETWO_SLOTS};
constexpr SolSlotLayout kElevenUp = {kElevenUpSlots, SOL_ELEVENUP_SLOTS};

constexpr int32_t kElevenUpRowPoints[SOL_ELEVENUP_ROWS] = {600, 500, 400, 300, 200, 100};
constexpr int32_t kElevenPoints = 1500;
constexpr int32_t kDrawPenalty = 200;
constexpr int32_t kSequencePoints = 500;
constexpr int32_t kPairPoints = 3000;
constexpr int32_t kEmptyPictureBonus = 10000;

}  // namespace

const SolSlotLayout& GetTakeTwoLayout() {
  return kTakeTwo;
}

const SolSlotLayout& GetElevenUpLayout() {
  return kElevenUp;
}

int32_t FindSlotAt(const SolSlotLayout& layout, int32_t x, int32_t y) {
  for (int32_t s = 0; s < layout.count; ++s)
    if (layout.slots[s].x == x && layout.slots[s].y == y) return s;
  return SOL_NO_SLOT;
}

int32_t ElevenUpRowAt(int32_t y) {
  const int32_t offset = y - SOL_ELEVENUP_TOP;
  if (offset < 0 || offset % SOL_ELEVENUP_ROW_STEP != 0) return -1;
  const int32_t row = offset / SOL_ELEVENUP_ROW_STEP;
  return row < SOL_ELEVENUP_ROWS ? row : -1;
}

bool IsTakeTwoPair(int32_t a, int32_t b) {
  return a == b;
}

bool IsTakeTwoSequence(int32_t a, int32_t b) {
  const int32_t low = a < b ? a : b, high = a < b ? b : a;
  return high - low == 1 || (low == 1 && high == 13);
}

bool CanMakeEleven(int32_t rank, int32_t flipRank, const int32_t* freeRanks, int32_t count) {
  if (flipRank > 0 && rank + flipRank == SOL_ELEVEN) return true;
  const int32_t room = SOL_ELEVEN - rank;
  if (room <= 0 || !freeRanks) return false;
  // sums[k] holds bit s when k of the free cards add up to s; sums above the room never count, so
  // the search is linear in the cards rather than in their combinations.
  const uint32_t fits = (2u << room) - 1;
  uint32_t sums[SOL_ELEVEN_MAX_PARTNERS + 1] = {1};
  for (int32_t i = 0; i < count; ++i) {
    const int32_t r = freeRanks[i];
    if (r < 1 || r > room) continue;
    for (int32_t k = SOL_ELEVEN_MAX_PARTNERS; k >= 1; --k) sums[k] |= (sums[k - 1] << r) & fits;
  }
  uint32_t reached = 0;
  for (int32_t k = 1; k <= SOL_ELEVEN_MAX_PARTNERS; ++k) reached |= sums[k];
  if (reached >> room & 1) return true;
  const int32_t withFlip = room - flipRank;
  return flipRank > 0 && withFlip >= 1 && (reached >> withFlip & 1);
}

int32_t ElevenUpRoundScore(int32_t elevens, const int32_t rowsRemoved[SOL_ELEVENUP_ROWS],
                           bool pictureEmpty, int32_t stockDraws) {
  int32_t score = kElevenPoints * elevens - kDrawPenalty * stockDraws;
  for (int32_t row = 0; row < SOL_ELEVENUP_ROWS; ++row)
    score += kElevenUpRowPoints[row] * rowsRemoved[row];
  return pictureEmpty ? score + kEmptyPictureBonus : score;
}

int32_t TakeTwoRoundScore(int32_t sequences, int32_t pairs, bool pictureEmpty) {
  const int32_t score = kSequencePoints * sequences + kPairPoints * pairs;
  return pictureEmpty ? score + kEmptyPictureBonus : score;
}
