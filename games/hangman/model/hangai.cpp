/*
 * Chooses letters and solve attempts for the computer seats by comparing the partly shown words
 * with small tables of words, suffixes and letter frequencies. Analyse rebuilds two parallel
 * tables, words_ with the answer and pattern_ with a blank for each unguessed letter, and the
 * rules read these. ChooseLetter tries the rules in a fixed order and needs an Analyse made since
 * the last guess, while DecideSolveAttempt runs its own. A rule answers with a letter index from 0
 * to 25, or -1 to pass the choice on.
 */
#include "games/hangman/model/hangai.h"

#include <cstring>

#include "games/hangman/model/hanggame.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr const char* kTwoLetterWords[] = {"of", "to", "in", "is", "it", "on",
                                           "as", "so", "be", "we", "by"};
constexpr const char* kThreeLetterWords[] = {"the", "and", "are", "you", "can", "her",
                                             "was", "has", "him", "his", "for"};
constexpr const char* kSuffixes[] = {"ing", "ings", "ion", "ions", "tions"};
// Holds all 26 letters once, so FrequencyRule(false) finds something as long as one letter is
// unguessed. ChooseLetter relies on that as its last resort.
constexpr const char kFrequencyOrder[] = "etaonirsdhlcufpmwybgvkxjqz";
constexpr const char kVowelOrder[] = "eaoiu";
constexpr const char kLevel2Openers[] = "rstlne";

// Percent of the letters shown above which a seat is ready to solve, by level 1 to 3.
constexpr double kReadyPercent[] = {95, 80, 60};

bool IsLetter(char c) {
  return c >= 'a' && c <= 'z';
}

bool IsVowel(char c) {
  // The test for 0 is needed because strchr also finds the terminator, which would make the end of
  // a string a vowel.
  return c != 0 && std::strchr("aeiou", c) != nullptr;
}

// Neither a letter nor the blank that stands for one.
bool IsPunctuation(char c) {
  return !IsLetter(c) && c != ' ';
}

int Blanks(const char* word) {
  int blanks = 0;
  for (const char* c = word; *c; ++c) blanks += *c == ' ' ? 1 : 0;
  return blanks;
}

}  // namespace

// Takes either an index or a lowercase character; the ranges 0 to 25 and 97 to 122 do not overlap.
// Anything else is reported as guessed, so it will not be chosen.
bool HangmanAI::WasLetterGuessed(int letter) const {
  if (letter >= 'a' && letter <= 'z') letter -= 'a';
  if (!VASSERT(letter > -1 && letter < HM_NUM_LETTERS)) return true;
  return game_.IsLetterGuessed(letter);
}

// Gives the index of a letter that is still free, and -1 for guessed letters and non-letters
// alike, so rules can pass characters without checking them.
int HangmanAI::Unguessed(char letter) const {
  return IsLetter(letter) && !game_.IsLetterGuessed(letter - 'a') ? letter - 'a' : -1;
}

void HangmanAI::Analyse() {
  numWords_ = 0;
  solvedMark_ = 0;
  skill_ = game_.GetSkillLevel();
  std::memset(words_, 0, sizeof(words_));
  std::memset(pattern_, 0, sizeof(pattern_));
  const char* puzzle = game_.GetPuzzle();
  int length = 0;
  auto endWord = [&]() {
    // Empty words are not counted, so two spaces in a row make no entry.
    if (length > 0 && numWords_ < HM_AI_MAX_WORDS) ++numWords_;
    length = 0;
  };
  for (int i = 0; i < HM_NUM_CELLS && puzzle[i]; ++i) {
    if (puzzle[i] == ' ') {
      endWord();
      continue;
    }
    // Words past the 30th are ignored and longer ones keep their first 15 characters, which leaves
    // the terminator set by memset in place.
    if (numWords_ >= HM_AI_MAX_WORDS || length >= HM_AI_WORD_BYTES - 1) continue;
    char c = puzzle[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    words_[numWords_][length++] = c;
  }
  endWord();
  numLetters_ = 0;
  numRevealed_ = 0;
  for (int w = 0; w < numWords_; ++w) {
    char* word = words_[w];
    // Punctuation other than the hyphen and the apostrophe ends a word ("stop!" is "stop").
    for (char* c = word; *c; ++c) {
      // Digits count as punctuation here too. A word that begins with such a character becomes an
      // empty string but keeps its place in the tables, so the rules have to cope with length 0.
      if (IsPunctuation(*c) && *c != '-' && *c != '\'') {
        *c = 0;
        break;
      }
    }
    // Both tables keep the same offsets, which lets OneMissingLetterRule look up a blank's letter
    // in words_.
    std::memcpy(pattern_[w], word, HM_AI_WORD_BYTES);
    for (char* c = pattern_[w]; *c; ++c) {
      if (!IsLetter(*c)) continue;
      ++numLetters_;
      if (game_.IsLetterGuessed(*c - 'a')) {
        ++numRevealed_;
      } else {
        *c = ' ';
      }
    }
  }
  VASSERT(numLetters_ != 0);
  // Counts positions, not different letters: "hello" with only l guessed is 2 of 5, or 40 percent.
  // A puzzle without letters gives 0 instead of a division by zero.
  percentRevealed_ = numLetters_ ? numRevealed_ * 100.0 / numLetters_ : 0;
}

int HangmanAI::CountBlanks() const {
  int blanks = 0;
  for (int w = 0; w < numWords_; ++w) blanks += Blanks(pattern_[w]);
  return blanks;
}

bool HangmanAI::UpdateReadyToSolve() {
  const int seat = game_.GetCurrentPlayer();
  // The mark belongs to the seat and is kept by the game, so a ready seat stays ready without
  // meeting the threshold again.
  if (game_.GetState().readyToSolve[seat]) return true;
  const int level = Level() < 1 ? 1 : (Level() > 3 ? 3 : Level());
  // The comparison is strict: at level 3, 3 of 5 letters is exactly 60 percent and not enough,
  // while 4 of 5 is. A single blank left suffices at any level.
  if (CountBlanks() == 1 || percentRevealed_ > kReadyPercent[level - 1]) {
    game_.MarkReadyToSolve(seat);
    return true;
  }
  return false;
}

// Reads the answer itself, as a seat ready to solve knows it, and takes the free letter with the
// highest count times value. On a tie the one that comes first in the puzzle stays.
int HangmanAI::BestScoringLetter() const {
  int best = -1;
  int bestPoints = 0;
  const char* puzzle = game_.GetPuzzle();
  for (int i = 0; i < HM_NUM_CELLS && puzzle[i]; ++i) {
    int letter = HangmanLetterIndex(puzzle[i]);
    if (letter < 0 || game_.IsLetterGuessed(letter)) continue;
    int points =
        game_.CountLetterInPuzzle(static_cast<char>('a' + letter)) * HangmanLetterValue(letter);
    if (best < 0 || points > bestPoints) {
      best = letter;
      bestPoints = points;
    }
  }
  return best;
}

// Can return -1, for example at level 3 when e was guessed and missed; ChooseLetter then goes on
// to its rules.
int HangmanAI::OpeningLetter() {
  HangmanShellServices& shell = game_.GetShell();
  switch (Level()) {
    case 3:
      return Unguessed('e');
    case 2:
      return Unguessed(kLevel2Openers[shell.RandomInt(6)]);
    default:
      return Unguessed(static_cast<char>('a' + shell.RandomInt(HM_NUM_LETTERS)));
  }
}

int HangmanAI::OneLetterWordRule() const {
  for (int w = 0; w < numWords_; ++w) {
    if (std::strlen(words_[w]) != 1 || !IsLetter(words_[w][0])) continue;
    int letter = Unguessed('a');
    return letter >= 0 ? letter : Unguessed('i');
  }
  return -1;
}

// The first fitting word in table order wins: for "i" and a blank the offer is n, then s once n is
// guessed, then t.
int HangmanAI::TwoLetterWordRule() const {
  for (int w = 0; w < numWords_; ++w) {
    const char* p = pattern_[w];
    if (std::strlen(p) != 2 || Blanks(p) != 1) continue;
    for (const char* word : kTwoLetterWords) {
      if (p[0] == word[0] && Unguessed(word[1]) >= 0) return word[1] - 'a';
      if (p[1] == word[1] && Unguessed(word[0]) >= 0) return word[0] - 'a';
    }
  }
  return -1;
}

// Two shown letters must match in place: t, blank, e fits "the" and gives h.
int HangmanAI::ThreeLetterWordRule() const {
  for (int w = 0; w < numWords_; ++w) {
    const char* p = pattern_[w];
    if (std::strlen(p) != 3 || Blanks(p) != 1) continue;
    for (const char* word : kThreeLetterWords) {
      if (p[0] == word[0] && p[1] == word[1] && Unguessed(word[2]) >= 0) return word[2] - 'a';
      if (p[0] == word[0] && p[2] == word[2] && Unguessed(word[1]) >= 0) return word[1] - 'a';
      if (p[1] == word[1] && p[2] == word[2] && Unguessed(word[0]) >= 0) return word[0] - 'a';
    }
  }
  return -1;
}

int HangmanAI::OneMissingLetterRule() {
  // The last blank of the puzzle may be in a word of any length; otherwise only words of four
  // characters or more count. The letter is then taken from the answer, not guessed.
  const std::size_t minLength = CountBlanks() == 1 ? 1 : 4;
  // A beginner sees it in a category puzzle one time in ten.
  if (game_.GetPuzzleType() == HM_CATEGORIES && Level() == 1 && game_.GetShell().RandomInt(10) != 5)
    return -1;
  for (int w = 0; w < numWords_; ++w) {
    const char* p = pattern_[w];
    if (std::strlen(p) < minLength || Blanks(p) != 1) continue;
    const char* blank = std::strchr(p, ' ');
    return Unguessed(words_[w][blank - p]);
  }
  return -1;
}

int HangmanAI::ApostropheRule() const {
  for (int w = 0; w < numWords_; ++w) {
    const char* p = pattern_[w];
    const int length = static_cast<int>(std::strlen(p));
    for (int i = 0; i < length; ++i) {
      if (p[i] != '\'') continue;
      const int after = length - i - 1;
      int letter = -1;
      // Goes by position alone. One blank after the apostrophe suggests s, then t; a blank
      // followed by more characters suggests r, then v; a blank in second place, as in "we'r" plus
      // a blank, suggests e.
      if (after == 1 && p[i + 1] == ' ') {
        letter = Unguessed('s');
        if (letter < 0) letter = Unguessed('t');
      } else if (after >= 1 && p[i + 1] == ' ') {
        letter = Unguessed('r');
        if (letter < 0) letter = Unguessed('v');
      } else if (after >= 2 && p[i + 2] == ' ') {
        letter = Unguessed('e');
      }
      if (letter >= 0) return letter;
    }
  }
  return -1;
}

int HangmanAI::VowelRule() const {
  for (int w = 0; w < numWords_; ++w) {
    const char* p = pattern_[w];
    if (std::strlen(p) <= 1) continue;
    bool showsVowel = false;
    for (const char* c = p; *c; ++c) showsVowel = showsVowel || IsVowel(*c);
    if (showsVowel) continue;
    for (const char* v = kVowelOrder; *v; ++v)
      if (Unguessed(*v) >= 0) return *v - 'a';
    // The q test below can be skipped because u is among the vowels that have all been guessed.
    return -1;
  }
  for (int w = 0; w < numWords_; ++w)
    if (std::strchr(pattern_[w], 'q')) return Unguessed('u');
  return -1;
}

// A word's tail fits a suffix when every letter it shows is the suffix's, each blank stands where
// the suffix has a letter not guessed yet, and it shows one letter at least.
int HangmanAI::SuffixRule() const {
  for (const char* suffix : kSuffixes) {
    const std::size_t n = std::strlen(suffix);
    for (int w = 0; w < numWords_; ++w) {
      const char* p = pattern_[w];
      const std::size_t length = std::strlen(p);
      // At least one character must precede the suffix, so "ing" alone does not match. For "go",
      // blank, "n", blank the tail fits "ing" and the first blank gives i.
      if (length <= n) continue;
      const char* tail = p + length - n;
      bool fits = true;
      int shown = 0;
      int firstBlank = -1;
      for (std::size_t i = 0; i < n && fits; ++i) {
        if (tail[i] == ' ') {
          fits = Unguessed(suffix[i]) >= 0;
          if (firstBlank < 0) firstBlank = static_cast<int>(i);
        } else {
          fits = tail[i] == suffix[i];
          ++shown;
        }
      }
      if (fits && shown > 0 && firstBlank >= 0) return suffix[firstBlank] - 'a';
    }
  }
  return -1;
}

// A blank two places after anything but a vowel means vowels may still be missing: c, a, blank
// says no, while a, t, blank says yes. The character between is not looked at.
bool HangmanAI::VowelsLookComplete() const {
  for (int w = 0; w < numWords_; ++w) {
    const char* p = pattern_[w];
    const int length = static_cast<int>(std::strlen(p));
    for (int j = 0; j + 2 < length; ++j)
      if (!IsVowel(p[j]) && p[j + 2] == ' ') return false;
  }
  return true;
}

int HangmanAI::FrequencyRule(bool skipVowels) const {
  const bool vowelsDone = skipVowels && VowelsLookComplete();
  for (const char* c = kFrequencyOrder; *c; ++c) {
    if (vowelsDone && IsVowel(*c)) continue;
    if (Unguessed(*c) >= 0) return *c - 'a';
  }
  return -1;
}

int HangmanAI::ChooseLetter() {
  int letter = UpdateReadyToSolve() ? BestScoringLetter() : -1;
  if (numRevealed_ == 0) {
    int opener = OpeningLetter();
    // While no letter is shown, the opener replaces even the letter of a seat that is ready to
    // solve.
    if (opener >= 0) letter = opener;
  }
  if (letter < 0) letter = OneLetterWordRule();
  if (letter < 0) letter = TwoLetterWordRule();
  if (letter < 0) letter = ThreeLetterWordRule();
  if (letter < 0) letter = OneMissingLetterRule();
  if (letter < 0) letter = ApostropheRule();
  if (letter < 0) letter = VowelRule();
  if (letter < 0) letter = SuffixRule();
  if (letter < 0) letter = FrequencyRule(true);
  // The first pass may have skipped vowels and found nothing; this one allows them, so it fails
  // only when the whole alphabet is used up.
  if (letter < 0) letter = FrequencyRule(false);
  if (!VASSERT(letter >= 0 && !WasLetterGuessed(letter))) return 0;
  return letter;
}

void HangmanAI::DecideSolveAttempt() {
  Analyse();
  int result = 0;
  if (UpdateReadyToSolve()) {
    result = 1;
  } else {
    HangmanShellServices& shell = game_.GetShell();
    const int level = Level();
    // Chances are drawn only for a seat that is not ready, which leaves above 50 up to 95 percent
    // at level 1 and above 75 up to 80 at level 2, with 10 chances in 100 of a wrong attempt.
    // Level 3 has 1 in 200 between 50 and 60.
    if ((level == 1 && percentRevealed_ > 50) || (level == 2 && percentRevealed_ > 75)) {
      result = shell.RandomInt(100) < 10 ? 2 : 0;
    } else if (level >= 3 && percentRevealed_ > 50) {
      result = shell.RandomInt(200) == 5 ? 2 : 0;
    }
  }
  // Set before the game is told, so HasSolved is already true inside ResolveSolveAttempt. The next
  // Analyse clears it.
  if (result == 1) solvedMark_ = 1;
  game_.ResolveSolveAttempt(result);
}
