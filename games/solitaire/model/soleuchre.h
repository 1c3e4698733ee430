// Euchre's rules without the table: the bowers, which suit a card belongs to once trump is made,
// who takes a trick, whether a card may answer a lead, and what a hand is worth.
#pragma once

#include <cstdint>

#include "games/solitaire/model/solrules.h"

constexpr int32_t EUCHRE_NO_TRUMP = -1;
constexpr int32_t EUCHRE_RANK_JACK = 11;
constexpr int32_t EUCHRE_TRICKS = 5;
// A side with more points than this has won the game.
constexpr int32_t EUCHRE_GAME_POINTS = 9;

// The other suit of the trump's colour (spades and clubs pair, diamonds and hearts), whose jack is
// the left bower; -1 for a suit outside 0-3.
int32_t GetEuchreLeftBowerSuit(int32_t trump);
// The suit the card plays as: the left bower belongs to trump.
int32_t GetEuchrePlaySuit(const SolRuleCard& card, int32_t trump);
// The card's worth within its play suit: right bower 20, left bower 19, ace 14, else its rank.
int32_t GetEuchrePlayRank(const SolRuleCard& card, int32_t trump);
// Whether the player's card takes the trick against North's; the leader's card wins when neither
// follows the other's suit and neither is trump.
bool PlayerTakesEuchreTrick(const SolRuleCard& player, const SolRuleCard& north, int32_t trump,
                            bool playerLed);
// Whether `card` may answer a lead of `led` (a play suit) from a hand of `count` cards: a card of
// the led suit must be played while the hand holds one.
bool MayAnswerEuchreLead(const SolRuleCard& card, int32_t led, const SolRuleCard* hand,
                         int32_t count, int32_t trump);

// The points a hand adds; the player always made trump.
struct EuchreHandPoints {
  int32_t player = 0;
  int32_t north = 0;
};
EuchreHandPoints ScoreEuchreHand(int32_t tricksWon, bool alone);
