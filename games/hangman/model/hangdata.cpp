/*
 * Turns the player block and the saved state into fixed little-endian byte layouts and back, and
 * holds the puzzle helpers that the checks and the game share. Writers zero the buffer and then
 * put each field at its offset. Both readers go through LoadStoredPlayerData but treat bad options
 * differently: a player block has them mended one by one, while a saved state is filled into a
 * local copy, judged by IsStateValid and refused as a whole. A new or moved field has to be
 * changed in the offsets, the writer, the loader and the checks together.
 */
#include "games/hangman/model/hangdata.h"

#include <cstring>
#include <string>

#include "gexlib/platform/littleendian.h"

namespace {

// Offsets of the player block.
constexpr std::size_t kSkillOffset = 8;
// Four counters stand here in a row, 4 bytes each: classicPlayed at 12, classicSolved at 16,
// challengePlayed at 20 and challengeHighScore at 24, ending where kH2hPlayedOffset begins.
constexpr std::size_t kClassicPlayedOffset = 12;
constexpr std::size_t kH2hPlayedOffset = 28;
constexpr std::size_t kH2hWonOffset = 68;
constexpr std::size_t kH2hTiedOffset = 108;
constexpr std::size_t kShowdownPlayedOffset = 148;
constexpr std::size_t kShowdownWonOffset = 168;
constexpr std::size_t kShowdownTiedOffset = 188;
constexpr std::size_t kShowdownHighScoreOffset = 208;
// These offsets are the stored format, so moving one misreads blocks already written. The check
// ties the last array to the block's end: 208 + 4 * 5 = 228.
static_assert(kShowdownHighScoreOffset + 4 * HM_NUM_SHOWDOWN_SIZES == HANGMAN_PLAYER_DATA_SIZE);
static_assert(HANGMAN_CLEARED_END == kShowdownWonOffset + 4 * (HM_NUM_SHOWDOWN_SIZES - 1));

// Offsets of the saved state.
constexpr std::size_t kPuzzleOffset = 1;
constexpr std::size_t kGuessedOffset = 61;
constexpr std::size_t kMissesOffset = 87;
constexpr std::size_t kScoreOffset = 88;
constexpr std::size_t kWordListOffset = 100;
constexpr std::size_t kPuzzleOverOffset = 104;
constexpr std::size_t kUsedWordsOffset = 109;
constexpr std::size_t kCurrentPlayerOffset = 209;
// Three seats use bytes 210 to 212. Bytes 213 to 215 belong to no field and stay 0 from the memset
// in WriteHangmanSaveState.
constexpr std::size_t kShowdownMissesOffset = 210;
constexpr std::size_t kTotalScoreOffset = 216;
constexpr std::size_t kRoundOffset = 228;
constexpr std::size_t kBonusLettersOffset = 231;
constexpr std::size_t kLoseNextTurnOffset = 236;
constexpr std::size_t kReadyToSolveOffset = 239;
constexpr std::size_t kComputerTurnOffset = 242;
constexpr std::size_t kOptionsOffset = 244;
static_assert(kOptionsOffset + HANGMAN_PLAYER_DATA_SIZE == HANGMAN_SAVE_STATE_SIZE);
static_assert(kUsedWordsOffset + HM_NUM_USED_WORDS == kCurrentPlayerOffset);

void StoreCounters(uint8_t* out, const int32_t* values, int count) {
  for (int i = 0; i < count; ++i) StoreLEInt32(out + 4 * i, values[i]);
}

// Counters are never negative; a damaged one counts from 0 again.
void LoadCounters(const uint8_t* in, int32_t* values, int count) {
  for (int i = 0; i < count; ++i) {
    int32_t value = LoadLEInt32(in + 4 * i);
    values[i] = value < 0 ? 0 : value;
  }
}

// Flags must be exactly 0 or 1, because code such as GetNumLettersGuessed counts entries equal to
// 1; a stored 2 would be true in one place and uncounted in another.
bool IsFlag(uint8_t value) {
  return value <= 1;
}

bool AreFlags(const uint8_t* values, int count) {
  for (int i = 0; i < count; ++i)
    if (!IsFlag(values[i])) return false;
  return true;
}

bool IsStoredScore(int32_t value) {
  return value >= 0 && value <= HM_MAX_STORED_SCORE;
}

// Gives the bound for currentPlayer: seats 0 and 1 in Head to Head, 0 to 2 in Showdown, and seat 0
// alone otherwise.
int SeatsOf(uint8_t variation) {
  switch (variation) {
    case HM_HEADTOHEAD:
      return 2;
    case HM_SHOW:
      return 3;
    default:
      return 1;
  }
}

// A puzzle as the game lays it out: a text the board rule leaves as it is, or a random dictionary
// word of up to a whole line of letters (the one kind of puzzle the rule does not lay out).
bool IsLaidOutPuzzle(const std::string& puzzle) {
  // An empty text passes here; whether the state may be without a puzzle is decided in
  // IsPlayConsistent.
  if (puzzle.empty()) return true;
  // WillTextFit may rearrange the string it is given, so it works on a copy. If the copy comes
  // back unchanged, the stored text was already laid out.
  std::string laidOut = puzzle;
  if (WillTextFit(laidOut, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE))
    return laidOut == puzzle;
  if (puzzle.size() > static_cast<std::size_t>(HM_NUM_LETTERS_PER_LINE)) return false;
  for (char c : puzzle)
    if (HangmanLetterIndex(c) < 0) return false;
  return true;
}

// Each letter is compared with the ones before it, so an index may appear once, while HM_NONE may
// repeat. The HM_NONE test comes first because 255 would fail the range test. For example 4, 255,
// 4 fails at the third entry.
bool AreBonusLettersValid(const uint8_t* letters) {
  for (int i = 0; i < HM_NUM_BONUS_LETTERS; ++i) {
    if (letters[i] == HM_NONE) continue;
    if (letters[i] >= HM_NUM_LETTERS) return false;
    for (int j = 0; j < i; ++j)
      if (letters[j] == letters[i]) return false;
  }
  return true;
}

bool IsRoundValid(const HangmanSaveState& s) {
  switch (s.variation) {
    // With numPuzzles 2, rounds 1 to 3 are valid: OnPuzzleSolved and OnPuzzleLost raise the round
    // before the end of the game is checked.
    case HM_HEADTOHEAD:
      // The round counts on past the last puzzle when it is played.
      return s.round >= 1 && s.round <= s.options.numPuzzles + 1;
    case HM_SHOW:
      return s.round >= 1 && s.round <= s.options.numRounds;
    default:
      return s.round == 1;
  }
}

// A puzzle still in play must be there, and neither solved nor out of misses.
bool IsPlayConsistent(const HangmanSaveState& s) {
  if (s.puzzleFinished || s.gameOver) return true;
  // Without a puzzle the state is accepted only with puzzleOver set, as after a new Head to Head
  // game whose first puzzle has not been entered.
  if (s.puzzle[0] == 0) return s.puzzleOver != 0;
  if (IsHangmanPuzzleSolved(s.puzzle, s.guessed)) return false;
  // Showdown keeps its misses per seat in showdownMisses, so the shared limit below does not apply
  // to it.
  if (s.variation == HM_SHOW) return true;
  // This is the same limit as in HangmanGame::GetNumMissesTillOver and has to change with it;
  // otherwise a game could be saved that does not load again.
  int allowed = s.variation == HM_CHALLENGE ? HM_MAX_MISSES : s.options.numMisses;
  return s.missesMade < allowed;
}

// The puzzle must be zero-terminated before this is called, since it is turned into a string here.
// Variation and options are checked first because the later bounds for seat, round and misses are
// derived from them.
bool IsStateValid(const HangmanSaveState& s) {
  if (s.variation >= HM_NUM_VARIATIONS || !AreHangmanOptionsValid(s.options)) return false;
  if (!IsLaidOutPuzzle(s.puzzle)) return false;
  if (!AreFlags(s.guessed, HM_NUM_LETTERS)) return false;
  // The stored byte is signed, so 200 arrives as -56 and is refused here.
  if (s.missesMade < 0 || s.missesMade > HM_NUM_LETTERS) return false;
  for (int seat = 0; seat < HM_NUM_SEATS; ++seat) {
    if (!IsStoredScore(s.score[seat]) || !IsStoredScore(s.totalScore[seat])) return false;
    if (s.showdownMisses[seat] > 3) return false;
  }
  if (s.wordListIndex < -1) return false;
  if (!IsFlag(s.puzzleOver) || !IsFlag(s.gameOver) || !IsFlag(s.puzzleFinished)) return false;
  // The counter is the number of puzzles begun minus 1, so a run of at most 100 words gives 0 to
  // 99, or HM_NONE before the first puzzle.
  if (s.challengeCounter != HM_NONE && s.challengeCounter >= HM_NUM_USED_WORDS) return false;
  if (s.challengeTarget > HM_NUM_USED_WORDS) return false;
  if (s.currentPlayer >= SeatsOf(s.variation)) return false;
  if (!IsRoundValid(s)) return false;
  if (s.firstPlayer != HM_NONE && s.firstPlayer >= HM_NUM_SEATS) return false;
  if (s.doubleBonusCell != HM_NONE && s.doubleBonusCell >= HM_NUM_CELLS) return false;
  if (!AreBonusLettersValid(s.bonusLetters)) return false;
  if (!AreFlags(s.loseNextTurn, HM_NUM_SEATS) || !AreFlags(s.readyToSolve, HM_NUM_SEATS))
    return false;
  if (s.computerTurn > 1 && s.computerTurn != HM_NONE) return false;
  if (!IsFlag(s.letterPlayed)) return false;
  return IsPlayConsistent(s);
}

}  // namespace

// Upper and lower case give the same index, so 'q' and 'Q' are both 16. Callers use the result to
// index arrays and must test for -1 first.
int HangmanLetterIndex(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  return -1;
}

// Characters that are not letters are skipped, so a text with no letter at all would count as
// solved at once; CheckEnteredPuzzle turns such a text away. Reading stops at the terminator or
// after HM_NUM_CELLS characters.
bool IsHangmanPuzzleSolved(const char* puzzle, const uint8_t* guessed) {
  if (!puzzle || puzzle[0] == 0) return false;
  for (int i = 0; i < HM_NUM_CELLS && puzzle[i]; ++i) {
    int letter = HangmanLetterIndex(puzzle[i]);
    if (letter >= 0 && !guessed[letter]) return false;
  }
  return true;
}

// The ranges match the mending in ReadHangmanPlayerData and the statistics arrays: even sizes 2 to
// 20 give ten Head to Head slots, multiples of 3 from 3 to 15 give five Showdown slots. Only
// options are looked at here, no counters.
bool AreHangmanOptionsValid(const HangmanPlayerData& d) {
  return IsFlag(d.allowSameLetter) && d.numMisses >= 1 && d.numMisses <= HM_MAX_MISSES &&
         IsFlag(d.autoMisses) && d.environment < HM_NUM_ENVIRONMENTS && d.puzzleType <= HM_WORDS &&
         d.numPuzzles >= 2 && d.numPuzzles <= 20 && d.numPuzzles % 2 == 0 && d.numRounds >= 3 &&
         d.numRounds <= 15 && d.numRounds % 3 == 0 && d.skill >= HM_BEGINNER &&
         d.skill <= HM_EXPERT;
}

// 2 puzzles give index 0 and 20 give 9. Values outside are clamped, so 0 gives 0 and 40 gives 9,
// and the result can index the arrays directly.
int HeadToHeadIndex(int numPuzzles) {
  int index = numPuzzles / 2 - 1;
  return index < 0 ? 0 : (index >= HM_NUM_H2H_SIZES ? HM_NUM_H2H_SIZES - 1 : index);
}

// Clamped in the same way: 3 rounds give index 0, 15 give 4.
int ShowdownIndex(int numRounds) {
  int index = numRounds / 3 - 1;
  return index < 0 ? 0 : (index >= HM_NUM_SHOWDOWN_SIZES ? HM_NUM_SHOWDOWN_SIZES - 1 : index);
}

void WriteHangmanPlayerData(const HangmanPlayerData& d, uint8_t* out) {
  // The buffer must hold HANGMAN_PLAYER_DATA_SIZE bytes. Zeroing it first gives byte 7, which no
  // field uses, a fixed value, so equal records produce equal blocks.
  std::memset(out, 0, HANGMAN_PLAYER_DATA_SIZE);
  out[0] = d.allowSameLetter;
  out[1] = d.numMisses;
  out[2] = d.autoMisses;
  out[3] = d.environment;
  out[4] = d.puzzleType;
  out[5] = d.numPuzzles;
  out[6] = d.numRounds;
  StoreLEInt32(out + kSkillOffset, d.skill);
  StoreLEInt32(out + kClassicPlayedOffset, d.classicPlayed);
  StoreLEInt32(out + kClassicPlayedOffset + 4, d.classicSolved);
  StoreLEInt32(out + kClassicPlayedOffset + 8, d.challengePlayed);
  StoreLEInt32(out + kClassicPlayedOffset + 12, d.challengeHighScore);
  StoreCounters(out + kH2hPlayedOffset, d.h2hPlayed, HM_NUM_H2H_SIZES);
  StoreCounters(out + kH2hWonOffset, d.h2hWon, HM_NUM_H2H_SIZES);
  StoreCounters(out + kH2hTiedOffset, d.h2hTied, HM_NUM_H2H_SIZES);
  StoreCounters(out + kShowdownPlayedOffset, d.showdownPlayed, HM_NUM_SHOWDOWN_SIZES);
  StoreCounters(out + kShowdownWonOffset, d.showdownWon, HM_NUM_SHOWDOWN_SIZES);
  StoreCounters(out + kShowdownTiedOffset, d.showdownTied, HM_NUM_SHOWDOWN_SIZES);
  StoreCounters(out + kShowdownHighScoreOffset, d.showdownHighScore, HM_NUM_SHOWDOWN_SIZES);
}

namespace {

// The block's fields as they are stored, counters as well as options.
HangmanPlayerData LoadStoredPlayerData(const uint8_t* in) {
  // Options are taken over unchecked, because the two callers differ: ReadHangmanPlayerData
  // replaces bad ones, ReadHangmanSaveState rejects the state. Negative counters become 0 for
  // both.
  HangmanPlayerData d;
  d.allowSameLetter = in[0];
  d.numMisses = in[1];
  d.autoMisses = in[2];
  d.environment = in[3];
  d.puzzleType = in[4];
  d.numPuzzles = in[5];
  d.numRounds = in[6];
  d.skill = LoadLEInt32(in + kSkillOffset);
  // The array order must follow the four writes in WriteHangmanPlayerData, as the counters are
  // told apart by position alone.
  int32_t classic[4];
  LoadCounters(in + kClassicPlayedOffset, classic, 4);
  d.classicPlayed = classic[0];
  d.classicSolved = classic[1];
  d.challengePlayed = classic[2];
  d.challengeHighScore = classic[3];
  LoadCounters(in + kH2hPlayedOffset, d.h2hPlayed, HM_NUM_H2H_SIZES);
  LoadCounters(in + kH2hWonOffset, d.h2hWon, HM_NUM_H2H_SIZES);
  LoadCounters(in + kH2hTiedOffset, d.h2hTied, HM_NUM_H2H_SIZES);
  LoadCounters(in + kShowdownPlayedOffset, d.showdownPlayed, HM_NUM_SHOWDOWN_SIZES);
  LoadCounters(in + kShowdownWonOffset, d.showdownWon, HM_NUM_SHOWDOWN_SIZES);
  LoadCounters(in + kShowdownTiedOffset, d.showdownTied, HM_NUM_SHOWDOWN_SIZES);
  LoadCounters(in + kShowdownHighScoreOffset, d.showdownHighScore, HM_NUM_SHOWDOWN_SIZES);
  return d;
}

}  // namespace

HangmanPlayerData ReadHangmanPlayerData(const uint8_t* in) {
  const HangmanPlayerData defaults;
  HangmanPlayerData d = LoadStoredPlayerData(in);
  if (!IsFlag(d.allowSameLetter)) d.allowSameLetter = defaults.allowSameLetter;
  if (d.numMisses < 1 || d.numMisses > HM_MAX_MISSES) d.numMisses = defaults.numMisses;
  if (!IsFlag(d.autoMisses)) d.autoMisses = defaults.autoMisses;
  if (d.environment >= HM_NUM_ENVIRONMENTS) d.environment = defaults.environment;
  if (d.puzzleType > HM_WORDS) d.puzzleType = defaults.puzzleType;
  // An odd number in range is replaced too: 7 becomes the default 2, since the statistics have
  // slots only for even sizes.
  if (d.numPuzzles < 2 || d.numPuzzles > 20 || d.numPuzzles % 2) d.numPuzzles = defaults.numPuzzles;
  if (d.numRounds < 3 || d.numRounds > 15 || d.numRounds % 3) d.numRounds = defaults.numRounds;
  if (d.skill < HM_BEGINNER || d.skill > HM_EXPERT) d.skill = defaults.skill;
  return d;
}

void WriteHangmanSaveState(const HangmanSaveState& s, uint8_t* out) {
  std::memset(out, 0, HANGMAN_SAVE_STATE_SIZE);
  out[0] = s.variation;
  std::memcpy(out + kPuzzleOffset, s.puzzle, HM_NUM_CELLS);
  std::memcpy(out + kGuessedOffset, s.guessed, HM_NUM_LETTERS);
  // Stored as a raw byte; ReadHangmanSaveState casts it back to int8_t, so the sign survives.
  out[kMissesOffset] = static_cast<uint8_t>(s.missesMade);
  StoreCounters(out + kScoreOffset, s.score, HM_NUM_SEATS);
  StoreLEInt32(out + kWordListOffset, s.wordListIndex);
  out[kPuzzleOverOffset] = s.puzzleOver;
  out[kPuzzleOverOffset + 1] = s.gameOver;
  out[kPuzzleOverOffset + 2] = s.puzzleFinished;
  out[kPuzzleOverOffset + 3] = s.challengeCounter;
  out[kPuzzleOverOffset + 4] = s.challengeTarget;
  std::memcpy(out + kUsedWordsOffset, s.usedWords, HM_NUM_USED_WORDS);
  out[kCurrentPlayerOffset] = s.currentPlayer;
  std::memcpy(out + kShowdownMissesOffset, s.showdownMisses, HM_NUM_SEATS);
  StoreCounters(out + kTotalScoreOffset, s.totalScore, HM_NUM_SEATS);
  out[kRoundOffset] = s.round;
  out[kRoundOffset + 1] = s.firstPlayer;
  out[kRoundOffset + 2] = s.doubleBonusCell;
  std::memcpy(out + kBonusLettersOffset, s.bonusLetters, HM_NUM_BONUS_LETTERS);
  std::memcpy(out + kLoseNextTurnOffset, s.loseNextTurn, HM_NUM_SEATS);
  std::memcpy(out + kReadyToSolveOffset, s.readyToSolve, HM_NUM_SEATS);
  out[kComputerTurnOffset] = s.computerTurn;
  out[kComputerTurnOffset + 1] = s.letterPlayed;
  WriteHangmanPlayerData(s.options, out + kOptionsOffset);
}

bool ReadHangmanSaveState(const uint8_t* in, std::size_t size, HangmanSaveState* state) {
  // A longer buffer is accepted and its extra bytes are ignored.
  if (!in || !state || size < HANGMAN_SAVE_STATE_SIZE) return false;
  HangmanSaveState s;
  s.variation = in[0];
  // The puzzle field must hold its terminator.
  if (!std::memchr(in + kPuzzleOffset, 0, HM_NUM_CELLS)) return false;
  std::memcpy(s.puzzle, in + kPuzzleOffset, HM_NUM_CELLS);
  std::memcpy(s.guessed, in + kGuessedOffset, HM_NUM_LETTERS);
  s.missesMade = static_cast<int8_t>(in[kMissesOffset]);
  for (int seat = 0; seat < HM_NUM_SEATS; ++seat) {
    // Scores are loaded raw and not through LoadCounters, so a negative one reaches IsStoredScore
    // and refuses the state where a counter would be turned into 0.
    s.score[seat] = LoadLEInt32(in + kScoreOffset + 4 * seat);
    s.totalScore[seat] = LoadLEInt32(in + kTotalScoreOffset + 4 * seat);
  }
  s.wordListIndex = LoadLEInt32(in + kWordListOffset);
  s.puzzleOver = in[kPuzzleOverOffset];
  s.gameOver = in[kPuzzleOverOffset + 1];
  s.puzzleFinished = in[kPuzzleOverOffset + 2];
  s.challengeCounter = in[kPuzzleOverOffset + 3];
  s.challengeTarget = in[kPuzzleOverOffset + 4];
  std::memcpy(s.usedWords, in + kUsedWordsOffset, HM_NUM_USED_WORDS);
  s.currentPlayer = in[kCurrentPlayerOffset];
  std::memcpy(s.showdownMisses, in + kShowdownMissesOffset, HM_NUM_SEATS);
  s.round = in[kRoundOffset];
  s.firstPlayer = in[kRoundOffset + 1];
  s.doubleBonusCell = in[kRoundOffset + 2];
  std::memcpy(s.bonusLetters, in + kBonusLettersOffset, HM_NUM_BONUS_LETTERS);
  std::memcpy(s.loseNextTurn, in + kLoseNextTurnOffset, HM_NUM_SEATS);
  std::memcpy(s.readyToSolve, in + kReadyToSolveOffset, HM_NUM_SEATS);
  s.computerTurn = in[kComputerTurnOffset];
  s.letterPlayed = in[kComputerTurnOffset + 1];
  // The options of a state are read strictly: a state is used whole or not at all.
  s.options = LoadStoredPlayerData(in + kOptionsOffset);
  // Everything so far went into the local s, so a refusal leaves the caller's state as it was.
  if (!IsStateValid(s)) return false;
  *state = s;
  return true;
}
