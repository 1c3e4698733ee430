/*
 * Converts Anagrams state between memory and two fixed little-endian byte layouts. The player
 * block is read leniently, with odd values bent to usable ones, while the saved round is read
 * strictly and refused whole at the first value out of range. Saving takes two steps: a live round
 * and its scene are first reduced to a plain record, which is then laid out as bytes. Loading ends
 * at the record, cross-checked with the bar's and the letters' own methods. Readers and writers
 * name the same offsets separately, so a change to one side needs the other.
 */
#include "games/anagrams/model/anagramsrecord.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "gexlib/platform/littleendian.h"

namespace {

// Each entry starts a run of three int32 counts, one for each difficulty d, at offset + 4 * d: the
// bunches won on Difficult lie at 24 + 4 * 2 = 32.
constexpr std::size_t kDifficultyOffsets[] = {12, 24, 36, 48};
// Shares its index with kPercents: entry 1 is 0.55 here and 55 there. Reordering one table alone
// would load saved rounds at another difficulty.
constexpr float kFractions[ANAGRAMS_NUM_DIFFICULTIES] = {
    ANAGRAMS_EASY_FRACTION, ANAGRAMS_MEDIUM_FRACTION, ANAGRAMS_DIFFICULT_FRACTION};
// The block stores the fraction as a whole percentage.
constexpr uint8_t kPercents[ANAGRAMS_NUM_DIFFICULTIES] = {33, 55, 80};
constexpr float kMaxStepSize = 100.0f;

// Takes the four bytes as raw bits, so the result can be NaN or infinite and the callers have to
// test it.
float LoadFloat(const uint8_t* p) {
  return std::bit_cast<float>(LoadLE32(p));
}

void StoreFloat(uint8_t* p, float value) {
  StoreLE32(p, std::bit_cast<uint32_t>(value));
}

int32_t NotNegative(int32_t value) {
  return value < 0 ? 0 : value;
}

// A stored 0.5 lies 0.17 from Easy, 0.05 from Medium and 0.3 from Difficult, so it becomes 0.55.
// The strict comparison lets the earlier fraction win a tie.
float NearestFraction(float value) {
  if (!std::isfinite(value)) return ANAGRAMS_EASY_FRACTION;
  float best = kFractions[0];
  for (float fraction : kFractions)
    if (std::fabs(value - fraction) < std::fabs(value - best)) best = fraction;
  return best;
}

// The cast restores the sign, so stored bytes FF FF read as -1 and the callers' tests for values
// below 0 can catch them.
int16_t LoadInt16(const uint8_t* p) {
  return int16_t(LoadLE16(p));
}

// A word field: up to six letters 'a' to 'z', then zeros to its end.
bool ReadWordField(const uint8_t* p, int32_t minLength, int32_t maxLength, char* out) {
  int32_t length = 0;
  while (length < ANAGRAMS_MAX_LENGTH && p[length] >= 'a' && p[length] <= 'z') ++length;
  if (length < minLength || length > maxLength) return false;
  // Anything but zeros after the word refuses the field: "cat", 0, "x" fails. As a word has at
  // most six letters, this also guarantees the terminator in the seventh byte.
  for (int32_t i = length; i < ANAGRAMS_WORD_CHARS; ++i)
    if (p[i] != 0) return false;
  std::memcpy(out, p, ANAGRAMS_WORD_CHARS);
  return true;
}

// Six pool characters, each a letter or the mark of a typed one.
bool ReadPool(const uint8_t* p, char* out) {
  for (int32_t i = 0; i < ANAGRAMS_MAX_LENGTH; ++i)
    if (!((p[i] >= 'a' && p[i] <= 'z') || p[i] == ANAGRAMS_TAKEN)) return false;
  if (p[ANAGRAMS_MAX_LENGTH] != 0) return false;
  std::memcpy(out, p, ANAGRAMS_WORD_CHARS);
  return true;
}

// The pool's letters and the typed ones are the six letters, each as often.
bool LettersAgree(const AnagramsLetters& letters) {
  // The counts are indexed by letter - 'a' without a range test, so all three fields must have
  // passed ReadWordField or ReadPool first. Scrambled "planet" agrees with pool "-lan-t" and typed
  // "pe", as every count returns to 0.
  int32_t counts[26] = {};
  int32_t taken = 0;
  for (int32_t i = 0; i < ANAGRAMS_MAX_LENGTH; ++i) {
    ++counts[letters.scrambled[i] - 'a'];
    if (letters.pool[i] == ANAGRAMS_TAKEN) {
      ++taken;
    } else {
      --counts[letters.pool[i] - 'a'];
    }
  }
  if (taken != letters.TypedLength()) return false;
  for (int32_t i = 0; i < letters.TypedLength(); ++i) --counts[letters.typed[i] - 'a'];
  for (int32_t count : counts)
    if (count != 0) return false;
  return true;
}

bool IsFlag(uint8_t value) {
  return value <= 1;
}

// A banana on its way is not part of the saved form, so the state is settled by what the native
// has left: with 2 bananas it is stored idle, with 0 done.
int32_t StoredNativeState(const AnagramsFigure& native) {
  if (native.state == NATIVE_SENT || native.state == NATIVE_EATING)
    return native.bananas > 0 ? NATIVE_IDLE : NATIVE_DONE;
  return native.state;
}

int32_t StoredMonkeyType(int32_t type) {
  if (type == MONKEY_WIN_PENDING) return MONKEY_WON;
  return type == MONKEY_TIMEOUT_PENDING ? MONKEY_TIMED_OUT : type;
}

}  // namespace

// Needs 60 readable bytes, or null, which gives the default options and zero statistics. Any
// nonzero flag byte counts as set, unlike in the saved round, where a flag above 1 refuses the
// block.
AnagramsPlayerData ReadAnagramsPlayerData(const uint8_t* block) {
  AnagramsPlayerData data;
  if (!block) return data;
  data.options.autoSolve = block[0] != 0;
  data.options.winFraction = NearestFraction(LoadFloat(block + 4));
  data.options.talkingSkulls = block[8] != 0;
  data.options.obscureWords = block[9] != 0;
  for (int32_t d = 0; d < ANAGRAMS_NUM_DIFFICULTIES; ++d) {
    AnagramsStatistics& s = data.statistics[d];
    s.played = NotNegative(LoadLEInt32(block + kDifficultyOffsets[0] + 4 * d));
    s.bunchesWon = NotNegative(LoadLEInt32(block + kDifficultyOffsets[1] + 4 * d));
    s.bestBananaTicks = NotNegative(LoadLEInt32(block + kDifficultyOffsets[2] + 4 * d));
    s.completed = NotNegative(LoadLEInt32(block + kDifficultyOffsets[3] + 4 * d));
  }
  return data;
}

void WriteAnagramsPlayerData(const AnagramsPlayerData& data, uint8_t* block) {
  if (!block) return;
  // Clears the unused bytes among the first 12 so that nothing stale is stored; the loop below
  // overwrites all the rest, 12 to 59.
  std::memset(block, 0, 12);
  block[0] = data.options.autoSolve;
  StoreFloat(block + 4, data.options.winFraction);
  block[8] = data.options.talkingSkulls;
  block[9] = data.options.obscureWords;
  for (int32_t d = 0; d < ANAGRAMS_NUM_DIFFICULTIES; ++d) {
    const AnagramsStatistics& s = data.statistics[d];
    StoreLEInt32(block + kDifficultyOffsets[0] + 4 * d, s.played);
    StoreLEInt32(block + kDifficultyOffsets[1] + 4 * d, s.bunchesWon);
    StoreLEInt32(block + kDifficultyOffsets[2] + 4 * d, s.bestBananaTicks);
    StoreLEInt32(block + kDifficultyOffsets[3] + 4 * d, s.completed);
  }
}

void WriteAnagramsDefaultPlayerData(uint8_t* block) {
  WriteAnagramsPlayerData(AnagramsPlayerData(), block);
}

// Works on the bytes directly, so the options keep their exact stored form. A zero best time means
// that there is none yet.
void ClearAnagramsStatistics(uint8_t* block) {
  if (block) std::memset(block + 12, 0, ANAGRAMS_PLAYER_DATA_BYTES - 12);
}

// The round's clockRunning, clockWarned, paused, winSceneDone and statisticsRecorded have no place
// in the record, so whoever restores a round has to set them.
AnagramsSaveRecord MakeAnagramsSaveRecord(const AnagramsRound& round, const AnagramsScene& scene) {
  AnagramsSaveRecord record;
  record.gameOver = round.gameOver;
  record.bar = round.bar;
  record.letters = round.letters;
  record.target = round.target;
  record.total = round.total;
  record.score = round.score;
  record.clockTicks = round.clockTicks;
  record.bananaTicks = round.bananaTicks;
  record.bananasWon = round.bananasWon;
  record.solved = round.solved;
  record.roundEnded = round.roundEnded;
  record.options = round.options;
  for (int32_t i = 0; i < ANAGRAMS_NUM_NATIVES; ++i) {
    record.nativeStates[i] = StoredNativeState(scene.natives[i]);
    record.nativeBananas[i] = scene.natives[i].bananas;
  }
  record.monkeyType = StoredMonkeyType(scene.monkey.type);
  record.bananaSteps = scene.bananaSteps;
  record.stepSize = scene.stepSize;
  return record;
}

// Fills exactly 240 bytes at `out`, which must have room for them. Clearing first leaves the
// unused bytes and the words of empty slots zero.
void WriteAnagramsSaveRecord(const AnagramsSaveRecord& record, uint8_t* out) {
  std::memset(out, 0, ANAGRAMS_SAVE_BYTES);
  out[0] = record.gameOver;
  out[1] = uint8_t(record.bar.numWords);
  for (int32_t i = 0; i < ANAGRAMS_MAX_WORDS; ++i) {
    if (i < record.bar.numWords)
      std::memcpy(out + 2 + ANAGRAMS_WORD_CHARS * i, record.bar.slots[i].text, ANAGRAMS_WORD_CHARS);
    StoreLE16(out + 142 + 2 * i, uint16_t(record.bar.slots[i].kind));
  }
  std::memcpy(out + 182, record.letters.scrambled, ANAGRAMS_WORD_CHARS);
  std::memcpy(out + 189, record.letters.pool, ANAGRAMS_WORD_CHARS);
  std::memcpy(out + 196, record.letters.typed, ANAGRAMS_WORD_CHARS);
  // Points fit a byte: a full bar of 20 six-letter words is worth 20 * 5 = 100.
  out[203] = uint8_t(record.target);
  out[204] = uint8_t(record.total);
  out[205] = uint8_t(record.score);
  StoreLE16(out + 206, uint16_t(record.clockTicks));
  StoreLE16(out + 208, uint16_t(record.bananaTicks));
  out[210] = record.bananasWon;
  out[211] = record.solved;
  out[212] = record.roundEnded;
  out[213] = record.options.autoSolve;
  // The cast cuts off decimals, yet the three allowed fractions come out as exactly 33, 55 and 80,
  // the values the reader accepts. Another fraction would make a block that it refuses.
  out[214] = uint8_t(record.options.winFraction * 100.0f);
  out[215] = record.options.talkingSkulls;
  out[216] = record.options.obscureWords;
  for (int32_t i = 0; i < ANAGRAMS_NUM_NATIVES; ++i) {
    StoreLE16(out + 218 + 2 * i, uint16_t(record.nativeStates[i]));
    StoreLE16(out + 224 + 2 * i, uint16_t(record.nativeBananas[i]));
  }
  StoreLE16(out + 230, uint16_t(record.monkeyType));
  StoreLE16(out + 232, uint16_t(record.bananaSteps));
  StoreFloat(out + 236, record.stepSize);
}

bool ReadAnagramsSaveRecord(const uint8_t* data, std::size_t size, AnagramsSaveRecord& out) {
  // The size must match exactly, which lets every fixed offset below be read without a further
  // bounds test.
  if (!data || size != ANAGRAMS_SAVE_BYTES) return false;
  AnagramsSaveRecord record;
  record.gameOver = data[0];
  if (!IsFlag(record.gameOver) || data[1] > ANAGRAMS_MAX_WORDS) return false;
  record.bar.numWords = data[1];
  for (int32_t i = 0; i < record.bar.numWords; ++i) {
    AnagramsBarWord& word = record.bar.slots[i];
    char text[ANAGRAMS_WORD_CHARS];
    if (!ReadWordField(data + 2 + ANAGRAMS_WORD_CHARS * i, ANAGRAMS_MIN_LENGTH, ANAGRAMS_MAX_LENGTH,
                       text))
      return false;
    // numWords already counts slots not yet filled, so only a match in a slot before i is a
    // duplicate.
    if (record.bar.Find(text) >= 0 && record.bar.Find(text) < i) return false;
    std::memcpy(word.text, text, sizeof text);
    word.kind = LoadInt16(data + 142 + 2 * i);
    if (word.kind < WORD_HIDDEN || word.kind > WORD_REVEALED) return false;
  }
  // The order matters: LettersAgree runs last because it relies on the three fields holding only
  // letters, taken marks and closing zeros.
  if (!ReadWordField(data + 182, ANAGRAMS_MAX_LENGTH, ANAGRAMS_MAX_LENGTH,
                     record.letters.scrambled) ||
      !ReadPool(data + 189, record.letters.pool) ||
      !ReadWordField(data + 196, 0, ANAGRAMS_MAX_LENGTH, record.letters.typed) ||
      !LettersAgree(record.letters))
    return false;
  record.target = data[203];
  record.total = data[204];
  record.score = data[205];
  // Total and score are recomputed from the words and their kinds, so a block cannot claim points
  // that its bar does not hold.
  if (record.total != record.bar.TotalPoints() || record.score != record.bar.FoundPoints() ||
      record.target > record.total)
    return false;
  record.clockTicks = LoadInt16(data + 206);
  record.bananaTicks = LoadInt16(data + 208);
  if (record.clockTicks < 0 || record.clockTicks > ANAGRAMS_ROUND_TICKS || record.bananaTicks < 0 ||
      record.bananaTicks > ANAGRAMS_ROUND_TICKS)
    return false;
  record.bananasWon = data[210];
  record.solved = data[211];
  record.roundEnded = data[212];
  record.options.autoSolve = data[213];
  record.options.talkingSkulls = data[215];
  record.options.obscureWords = data[216];
  // Byte 214 is skipped because it holds the percentage, which is matched against kPercents next.
  for (std::size_t i = 210; i <= 216; ++i)
    if (i != 214 && !IsFlag(data[i])) return false;
  int32_t difficulty = -1;
  for (int32_t d = 0; d < ANAGRAMS_NUM_DIFFICULTIES; ++d)
    if (data[214] == kPercents[d]) difficulty = d;
  if (difficulty < 0) return false;
  record.options.winFraction = kFractions[difficulty];
  for (int32_t i = 0; i < ANAGRAMS_NUM_NATIVES; ++i) {
    record.nativeStates[i] = LoadInt16(data + 218 + 2 * i);
    record.nativeBananas[i] = LoadInt16(data + 224 + 2 * i);
    // The writer stores a native on its way to a banana or eating one as idle or done.
    const int32_t state = record.nativeStates[i];
    if (state < NATIVE_IDLE || state > NATIVE_DONE || state == NATIVE_SENT ||
        state == NATIVE_EATING)
      return false;
    if (record.nativeBananas[i] < 0 || record.nativeBananas[i] > ANAGRAMS_BANANAS_PER_NATIVE)
      return false;
  }
  record.monkeyType = LoadInt16(data + 230);
  record.bananaSteps = LoadInt16(data + 232);
  record.stepSize = LoadFloat(data + 236);
  if (record.monkeyType < MONKEY_IDLE || record.monkeyType > MONKEY_WATCHING) return false;
  if (record.bananaSteps < 0 || record.bananaSteps > ANAGRAMS_MAX_BANANA_STEPS) return false;
  // NaN would pass both range comparisons, since each is false for it, so the finite test is
  // needed as well.
  if (!std::isfinite(record.stepSize) || record.stepSize < 0.0f || record.stepSize > kMaxStepSize)
    return false;
  // The only write to `out`, made once every test has passed, so a refused block leaves the
  // caller's record whole.
  out = record;
  return true;
}
