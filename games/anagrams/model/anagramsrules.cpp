/*
 * Builds an Anagrams puzzle and plays its round. A six-letter word is drawn, the words it spells
 * fill the bar, and letters and bar are shuffled; the points on the bar then set the total and the
 * target. Keys move letters between the pool and the typed word until Enter looks it up on the bar
 * and scores it. A tick function runs the clock, and solving or completing ends the round, which
 * is counted once in the statistics. Options must be in place before the puzzle is picked, since
 * they decide the obscure words and the target.
 */
#include "games/anagrams/model/anagramsrules.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Each shuffle step swaps one place, taken in turn, with a random one, so 50 steps visit each of
// the six letters at least eight times and 60 steps each of up to 20 slots at least three times.
constexpr int32_t kLetterShuffles = 50;
constexpr int32_t kBarShuffles = 60;
// The obscure words a length may offer, and the share of common letters on the bar.
constexpr std::size_t kObscureCandidates = 20;
constexpr double kCommonShare = 0.6;
// With this many common words the bar takes no obscure word.
constexpr int16_t kEnoughCommonWords = 19;
// How often a puzzle word is drawn before one that does not fit the bar is played all the same.
constexpr int32_t kPuzzleDraws = 50;

constexpr int32_t kEnter = 13;
constexpr int32_t kBackspace = 22;
constexpr int32_t kEscape = 27;

// Resets all the counts first and skips anything outside 'a' to 'z', which would index past the
// table.
void CountLetters(const char* letters, int32_t length, int32_t (&counts)[26]) {
  for (int32_t& count : counts) count = 0;
  for (int32_t i = 0; i < length; ++i)
    if (letters[i] >= 'a' && letters[i] <= 'z') ++counts[letters[i] - 'a'];
}

// Stops at the largest int32, as a signed overflow is undefined and a negative count would be read
// back as 0.
void CountUp(int32_t& counter) {
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

// The candidates of one length: the first fitting obscure words in file order.
std::vector<std::string> ObscureCandidates(const AnagramsWordFile& obscure, int32_t length,
                                           const int32_t (&available)[26]) {
  std::vector<std::string> words;
  // Stops at 20 fitting words, so later words of a long file are never offered, however often they
  // would fit.
  for (int32_t r = 0; r < obscure.Count(length) && words.size() < kObscureCandidates; ++r) {
    const char* record = obscure.Record(length, r);
    if (AnagramsFits(record, length, available)) words.emplace_back(record, std::size_t(length));
  }
  return words;
}

}  // namespace

int32_t AnagramsDifficulty(float winFraction) {
  if (winFraction <= 0.34f) return 0;
  return winFraction > 0.57f ? 2 : 1;
}

float AnagramsFractionOf(int32_t difficulty) {
  if (difficulty <= 0) return ANAGRAMS_EASY_FRACTION;
  return difficulty == 1 ? ANAGRAMS_MEDIUM_FRACTION : ANAGRAMS_DIFFICULT_FRACTION;
}

int32_t AnagramsBarWord::Length() const {
  return int32_t(strnlen(text, ANAGRAMS_WORD_CHARS - 1));
}

bool AnagramsBar::Add(const char* letters, int32_t length) {
  if (numWords >= ANAGRAMS_MAX_WORDS || length < 1 || length > ANAGRAMS_MAX_LENGTH) return false;
  // The new word starts as all zeros, so copying at most six letters leaves it terminated and
  // `letters` itself needs no terminator.
  AnagramsBarWord word;
  std::memcpy(word.text, letters, std::size_t(length));
  if (Find(word.text) >= 0) return false;
  slots[numWords++] = word;
  return true;
}

int32_t AnagramsBar::Find(const char* text) const {
  for (int32_t i = 0; i < numWords; ++i)
    if (std::strncmp(slots[i].text, text, ANAGRAMS_WORD_CHARS) == 0) return i;
  return -1;
}

int32_t AnagramsBar::TotalPoints() const {
  int32_t points = 0;
  for (int32_t i = 0; i < numWords; ++i) points += slots[i].Points();
  return points;
}

int32_t AnagramsBar::FoundPoints() const {
  int32_t points = 0;
  for (int32_t i = 0; i < numWords; ++i)
    if (slots[i].kind == WORD_FOUND) points += slots[i].Points();
  return points;
}

// Exchanges the texts only and hides both words, so it suits a bar not yet in play; later it would
// lose found words while the score kept their points.
void AnagramsBar::SwapWords(int32_t i, int32_t j) {
  std::swap(slots[i].text, slots[j].text);
  slots[i].kind = slots[j].kind = WORD_HIDDEN;
}

// Works on a copy of the counts, so the caller can test many words against one table. With the
// letters of "planet", "tent" fails at its second 't', where the count is already 0.
bool AnagramsFits(const char* letters, int32_t length, const int32_t (&available)[26]) {
  int32_t left[26];
  std::memcpy(left, available, sizeof left);
  for (int32_t i = 0; i < length; ++i) {
    const int32_t c = letters[i] - 'a';
    if (c < 0 || c >= 26 || left[c]-- == 0) return false;
  }
  return true;
}

// Shows whether a puzzle word suits the bar before the bar is filled, since the count there stops
// at its limit.
int32_t CountCommonSubWords(const char* letters, const AnagramsWordFile& common) {
  int32_t available[26];
  CountLetters(letters, ANAGRAMS_MAX_LENGTH, available);
  int32_t words = 0;
  for (int32_t length = ANAGRAMS_MIN_LENGTH; length <= ANAGRAMS_MAX_LENGTH; ++length)
    for (int32_t r = 0; r < common.Count(length); ++r)
      words += AnagramsFits(common.Record(length, r), length, available) ? 1 : 0;
  return words;
}

int32_t FindSubWords(const char* letters, const AnagramsWordFile& common,
                     const AnagramsWordFile& obscure, bool includeObscure, AnagramsHost& host,
                     AnagramsBar* bar) {
  *bar = AnagramsBar();
  int32_t available[26];
  CountLetters(letters, ANAGRAMS_MAX_LENGTH, available);
  int32_t onBar = 0;
  for (int32_t length = ANAGRAMS_MIN_LENGTH; length <= ANAGRAMS_MAX_LENGTH; ++length) {
    for (int32_t r = 0; r < common.Count(length); ++r) {
      const char* record = common.Record(length, r);
      // Only words really added count towards onBar. Lengths rise, so when the bar fills up it is
      // the longest words that are left out.
      if (AnagramsFits(record, length, available) && bar->Add(record, length)) onBar += length;
    }
  }
  if (!includeObscure || !obscure.IsLoaded() || bar->numWords >= kEnoughCommonWords) return onBar;

  std::vector<std::string> candidates[ANAGRAMS_NUM_LENGTHS];
  for (int32_t i = 0; i < ANAGRAMS_NUM_LENGTHS; ++i)
    candidates[i] = ObscureCandidates(obscure, i + ANAGRAMS_MIN_LENGTH, available);
  // With 30 common letters the limit is 30 / 0.6 = 50, which leaves at most 20 letters to obscure
  // words.
  const int32_t limit = int32_t(double(onBar) / kCommonShare);
  while (onBar < limit) {
    // Each pass also has one chance in twenty of stopping early, so the number of obscure words
    // varies even where more would fit.
    if (bar->numWords >= ANAGRAMS_MAX_WORDS || host.RandomInt(20) == 1) break;
    // Counts the lengths that still fit, starting from three letters: with 5 letters left, room is
    // 3 and lengths 3 to 5 may be drawn; with 2 left nothing fits and the loop ends.
    int32_t room = limit - onBar - 2;
    if (room < 1) break;
    if (room > ANAGRAMS_NUM_LENGTHS) room = ANAGRAMS_NUM_LENGTHS;
    // The length is drawn among those that still fit and have a word left, so that no draw is
    // wasted on an empty list; when none has, none ever will.
    int32_t drawable[ANAGRAMS_NUM_LENGTHS];
    int32_t count = 0;
    for (int32_t k = 0; k < room; ++k)
      if (!candidates[k].empty()) drawable[count++] = k;
    if (count == 0) break;
    std::vector<std::string>& list = candidates[drawable[host.RandomInt(count)]];
    const auto chosen = list.begin() + host.RandomInt(int32_t(list.size()));
    if (bar->Add(chosen->data(), int32_t(chosen->size()))) onBar += int32_t(chosen->size());
    // A drawn word leaves its list even if the bar refused it as a duplicate, so each pass
    // shortens a list and the loop must end. The erase comes last because it invalidates `chosen`.
    list.erase(chosen);
  }
  return onBar;
}

// The float 0.8 is slightly above 0.8, so 30 points give just over 24 and round up to 25.
// Computing in single precision could change such targets.
int32_t AnagramsTarget(int32_t total, float winFraction) {
  return int32_t(std::ceil(double(total) * double(winFraction)));
}

// Rounding up keeps 0 for a clock that has run out: 5400 and 5341 ticks both show 90, 5340 shows
// 89 and a single tick still shows 1.
int32_t AnagramsClockSeconds(int32_t ticks) {
  if (ticks <= 0) return 0;
  return (ticks + ANAGRAMS_TICKS_PER_SECOND - 1) / ANAGRAMS_TICKS_PER_SECOND;
}

std::string AnagramsBananaTimeText(int32_t ticks) {
  if (ticks <= 0) return "";
  const int32_t seconds = ticks / ANAGRAMS_TICKS_PER_SECOND;
  // Cuts off rather than rounds: 754 ticks leave 34 after 12 seconds, and 34 * 100 / 60 is 56.
  const int32_t hundredths =
      (ticks - ANAGRAMS_TICKS_PER_SECOND * seconds) * 100 / ANAGRAMS_TICKS_PER_SECOND;
  if (seconds == 0 && hundredths == 0) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%d.%02d secs", seconds, hundredths);
  return text;
}

// Clears the whole typed field, not just its first byte, because the saved form demands zeros up
// to the end of the field.
void AnagramsLetters::Refill() {
  std::memcpy(pool, scrambled, sizeof pool);
  std::memset(typed, 0, sizeof typed);
}

bool AnagramsLetters::Type(char letter) {
  const int32_t length = TypedLength();
  if (length >= ANAGRAMS_MAX_LENGTH) return false;
  char* place = std::strchr(pool, letter);
  // strchr would find the terminator for letter 0 and a used place for the mark, so both are
  // refused here.
  if (!place || letter == 0 || letter == ANAGRAMS_TAKEN) return false;
  *place = ANAGRAMS_TAKEN;
  typed[length] = letter;
  return true;
}

// Letters may change places in the pool: after typing 'a' and 'c' from "abcdef" it is "-b-def",
// and two removals make it "cbadef".
char AnagramsLetters::Backspace() {
  const int32_t length = TypedLength();
  if (length == 0) return 0;
  const char letter = typed[length - 1];
  typed[length - 1] = 0;
  // Which letters the pool holds matters, not where they stand.
  char* place = std::strchr(pool, ANAGRAMS_TAKEN);
  if (place) *place = letter;
  return letter;
}

int32_t AnagramsLetters::TypedLength() const {
  return int32_t(strnlen(typed, ANAGRAMS_MAX_LENGTH));
}

// Fails before changing anything when there is no six-letter record. On success all scores, clocks
// and flags of the last round are reset except gameOver, which the caller must clear before keys
// are taken.
bool AnagramsRound::PickPuzzle(const AnagramsWordFile& common, const AnagramsWordFile& obscure,
                               AnagramsHost& host) {
  const int32_t puzzles = common.Count(ANAGRAMS_MAX_LENGTH);
  if (puzzles <= 0) return false;
  // The common file holds every common word, so a six-letter one may spell more words than the
  // bar holds, or only a handful: such a word is drawn again while the draws last.
  const char* record = nullptr;
  // At least one draw is made, so `record` is set after the loop; if none of the 50 suits, the
  // last one drawn is played.
  for (int32_t draw = 0; draw < kPuzzleDraws; ++draw) {
    record = common.Record(ANAGRAMS_MAX_LENGTH, host.RandomInt(puzzles));
    const int32_t words = CountCommonSubWords(record, common);
    if (words >= ANAGRAMS_MIN_PUZZLE_WORDS && words <= ANAGRAMS_MAX_PUZZLE_WORDS) break;
  }
  char word[ANAGRAMS_WORD_CHARS] = {};
  std::memcpy(word, record, ANAGRAMS_MAX_LENGTH);
  // Has to run before the bar is shuffled and the total taken. The letters may be in any order, as
  // only their counts matter.
  FindSubWords(word, common, obscure, options.obscureWords != 0, host, &bar);
  for (int32_t i = 0; i < kLetterShuffles; ++i)
    std::swap(word[i % ANAGRAMS_MAX_LENGTH], word[host.RandomInt(ANAGRAMS_MAX_LENGTH)]);
  if (bar.numWords > 0) {
    for (int32_t i = 0; i < kBarShuffles; ++i) {
      // Mixes the slots, which were filled by length and in file order and would otherwise hint at
      // the words.
      const int32_t b = host.RandomInt(bar.numWords);
      if (b != i) bar.SwapWords(i % bar.numWords, b);
    }
  }
  std::memcpy(letters.scrambled, word, sizeof word);
  letters.Refill();
  total = bar.TotalPoints();
  // Uses the total just computed, so the obscure words on the bar raise the target too.
  target = AnagramsTarget(total, options.winFraction);
  score = 0;
  clockTicks = ANAGRAMS_ROUND_TICKS;
  clockRunning = clockWarned = false;
  bananaTicks = 0;
  bananasWon = winSceneDone = paused = solved = roundEnded = statisticsRecorded = false;
  return true;
}

// With auto-solve off, keys still work after the clock has run out or while it is stopped; words
// then score but win no bananas.
bool AnagramsRound::TakesKeys() const {
  if (gameOver || solved) return false;
  return !options.autoSolve || clockRunning;
}

AnagramsKeyResult AnagramsRound::HandleChar(int32_t c) {
  if (!TakesKeys()) return AnagramsKeyResult::kIgnored;
  // Folds capitals before the letter test, as the pool holds lower case only.
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  if (c >= 'a' && c <= 'z')
    return letters.Type(char(c)) ? AnagramsKeyResult::kTyped : AnagramsKeyResult::kIgnored;
  switch (c) {
    case kEnter:
      return Enter();
    case kBackspace:
      return letters.Backspace() ? AnagramsKeyResult::kRemoved : AnagramsKeyResult::kIgnored;
    case kEscape:
      letters.Refill();
      return AnagramsKeyResult::kCleared;
    default:
      return AnagramsKeyResult::kIgnored;
  }
}

// Sets the three values behind LastEnter and its companions afresh each time, so read them before
// the next Enter. Score grows only with a word turned to found, which keeps it equal to the bar's
// FoundPoints.
AnagramsKeyResult AnagramsRound::Enter() {
  lastFoundSlot_ = -1;
  lastWonBananas_ = false;
  const int32_t slot = letters.TypedLength() ? bar.Find(letters.typed) : -1;
  if (letters.TypedLength() == 0) {
    lastEnter_ = AnagramsEnterResult::kEmpty;
  } else if (slot < 0) {
    lastEnter_ = AnagramsEnterResult::kNotAWord;
  } else if (bar.slots[slot].kind != WORD_HIDDEN) {
    lastEnter_ = AnagramsEnterResult::kAlreadyFound;
  } else {
    lastEnter_ = AnagramsEnterResult::kFound;
    lastFoundSlot_ = slot;
    bar.slots[slot].kind = WORD_FOUND;
    score += bar.slots[slot].Points();
    // Reaching the target exactly wins, but only while the clock runs.
    if (!bananasWon && score >= target && clockRunning) {
      bananasWon = true;
      winSceneDone = false;
      lastWonBananas_ = true;
    }
  }
  // The letters return to the pool whatever the outcome, so a refused word has to be typed again
  // from the start.
  letters.Refill();
  return lastEnter_ == AnagramsEnterResult::kFound ? AnagramsKeyResult::kFound
                                                   : AnagramsKeyResult::kRefused;
}

// Call once a tick. A full clock of 5400 reaches 0 on tick 5400 and reports the time-out on the
// next, after which it is stopped and reports nothing more.
AnagramsClockEvent AnagramsRound::TickClock() {
  if (!clockRunning) return AnagramsClockEvent::kNone;
  if (clockTicks <= 0) {
    clockTicks = 0;
    clockRunning = false;
    return AnagramsClockEvent::kTimeOut;
  }
  --clockTicks;
  if (clockTicks <= ANAGRAMS_WARNING_TICKS && !clockWarned) {
    clockWarned = true;
    return AnagramsClockEvent::kNone;
  }
  return clockTicks == ANAGRAMS_ALARM_TICKS ? AnagramsClockEvent::kAlarm
                                            : AnagramsClockEvent::kNone;
}

// Found words keep their kind and the score stays as it was, so revealed words earn nothing.
void AnagramsRound::Solve() {
  for (int32_t i = 0; i < bar.numWords; ++i)
    if (bar.slots[i].kind == WORD_HIDDEN) bar.slots[i].kind = WORD_REVEALED;
  paused = false;
  clockRunning = false;
  gameOver = true;
  roundEnded = true;
}

bool AnagramsRound::TogglePause() {
  if (gameOver || solved) return false;
  paused = !paused;
  // A clock that ran out stays stopped, so that its time-out comes once.
  clockRunning = !paused && clockTicks > 0;
  return true;
}

// Sets solved but not gameOver; solved alone already shuts out keys and pausing.
void AnagramsRound::Complete() {
  clockRunning = false;
  solved = true;
  roundEnded = true;
}

// The difficulty comes from the round's own options, so they must not change between picking the
// puzzle and counting it.
bool AnagramsRound::CountInto(AnagramsStatistics (&statistics)[ANAGRAMS_NUM_DIFFICULTIES]) {
  if (statisticsRecorded) return false;
  AnagramsStatistics& counts = statistics[AnagramsDifficulty(options.winFraction)];
  CountUp(counts.played);
  if (bananasWon) {
    CountUp(counts.bunchesWon);
    // A best time of 0 stands for none, so the first win is taken whatever its time, and a time of
    // 0 is never stored as a record.
    if (bananaTicks > 0 && (counts.bestBananaTicks == 0 || bananaTicks < counts.bestBananaTicks))
      counts.bestBananaTicks = bananaTicks;
  }
  if (score == total) CountUp(counts.completed);
  statisticsRecorded = true;
  return true;
}
