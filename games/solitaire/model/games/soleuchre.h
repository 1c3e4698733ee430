// Euchre's rules without the table: the bowers, which suit a card belongs to once trump is made,
// who takes a trick, whether a card may answer a lead, and what a hand is worth.
#pragma once

#include <cstdint>

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: the player's five cards, the up-card, North's cards of the trick, the player's.
constexpr int32_t EUCHRE_PLAYER_CARDS = 5;
constexpr int32_t EUCHRE_UP_CARD = 5;
constexpr int32_t EUCHRE_NORTH = 6;
constexpr int32_t EUCHRE_PLAYED = 7;
constexpr int32_t EUCHRE_PILES = 8;
// North's supply: the deck's cards after the player's five and the up-card.
constexpr int32_t EUCHRE_STOCK_SIZE = 18;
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

// The saved block's own part; its counters are the trump, the tricks won, both sides' points, the
// leader flag and the alone flag.
enum EuchreCounter : int32_t {
  EUCHRE_COUNTER_TRUMP = 0,
  EUCHRE_COUNTER_TRICKS,
  EUCHRE_COUNTER_YOUR_POINTS,
  EUCHRE_COUNTER_NORTH_POINTS,
  EUCHRE_COUNTER_PLAYER_LEADS,
  EUCHRE_COUNTER_ALONE,
};
const SolVariantLayout& GetEuchreLayout();
SolVariantLimits GetEuchreLimits();
