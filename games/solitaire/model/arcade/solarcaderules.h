// The timed arcade games' rules on plain values: each type's rounds and thresholds, the round
// advance and the end of a game, the king-ace neighbours, and the round scores of Tritowers, Fun
// and Zip.
#pragma once

#include <cstdint>

// What sets one arcade type's game of rounds apart.
struct SolArcadeRules {
  int32_t rounds = 0;
  // The total a game must reach by the end of round rounds - 1 to go on.
  int32_t threshold = 0;
  // The game is won with a total above this.
  int32_t winAbove = 0;
  // TakeTwo counts a win at the end of any round; the others only at the last.
  bool winsAnyRound = false;
  // Cards the stock starts every round with.
  int32_t stockCards = 0;
  // Bytes of the type's saved game.
  int32_t saveBytes = 0;
};

// Null outside the arcade types.
const SolArcadeRules* GetArcadeRules(int32_t type);

// The round the next deal plays after `previous` (0 before the first deal): a game that missed the
// threshold, or played its last round, starts again at round 1.
int32_t NextArcadeRound(int32_t type, int32_t previous, int32_t total);
// Whether the round that just ended, with the total it brought, ends the game.
bool ArcadeRoundEndsGame(int32_t type, int32_t round, int32_t total, bool forced);
bool IsArcadeWon(int32_t type, int32_t round, int32_t total);

// What the standings between rounds say of the mark: the total the game must reach to go on (or to
// be won) and how the round just played stands against it.
struct SolArcadeMark {
  enum Kind : int32_t {
    // Nothing to say (a game resigned above its mark).
    NONE,
    // The mark lies ahead: `mark` by the end of round `byRound` lets round `forRound` be played.
    AHEAD,
    // The mark lies ahead and the total already passed it.
    AHEAD_REACHED,
    // The round just played met its mark; `forRound` is next, and `winMark` wins the game.
    REACHED,
    // The game ended short of `mark` (for round `forRound`) by `shortBy`.
    MISSED,
    // The last round was played: `mark` wins the game, reached or missed by `shortBy`.
    WIN_REACHED,
    WIN_MISSED,
  };
  Kind kind = NONE;
  int32_t mark = 0;
  int32_t byRound = 0;
  int32_t forRound = 0;
  int32_t winMark = 0;
  int32_t shortBy = 0;
};
// `played` is the round that just ended (before a game's end sets the last round), `total` the
// total with that round's score in it, `ended` whether the game ended with it.
SolArcadeMark GetArcadeMark(int32_t type, int32_t played, int32_t total, bool ended);

// Ranks one apart, or king and ace.
bool AreNeighbourRanks(int32_t a, int32_t b);

// Tritowers: 100 x (1 + ... + n) for every run of n cards, 5000 x (1 + ... + p) for p peaks
// cleared, less 100 a stock draw.
int32_t TritowersRoundScore(const int32_t* runs, int32_t count, int32_t peaks, int32_t draws);

// Fun: 100 x the total of every hand (a busted hand's total is 0) and 10000 for each hand of 21.
int32_t FunRoundScore(const int32_t* totals, int32_t hands);

// What a round of Zip scores.
struct SolZipTally {
  // The totals of the hands still holding cards.
  int32_t handTotals = 0;
  int32_t cardsPlayed = 0;
  int32_t handsOf21 = 0;
  int32_t fiveCardHands = 0;
  int32_t busts = 0;
};
int32_t ZipRoundScore(const SolZipTally& tally);
