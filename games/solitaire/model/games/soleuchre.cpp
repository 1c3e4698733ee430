/*
 * Decides Euchre tricks and legal answers, scores hands and describes the saved block. A card is
 * first turned into its play suit and play rank, which is where the left bower changes suit; the
 * trick and answer rules compare those values and not the printed suit. The counters in the
 * layout, their limits and the EuchreCounter enum share one order and have to change together.
 */
#include "games/solitaire/model/games/soleuchre.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kSuits = 4;
constexpr int32_t kRightBower = 20;
constexpr int32_t kLeftBower = 19;
constexpr int32_t kMarch = 5;
constexpr int32_t kMadeIt = 3;
constexpr int32_t kPositionsOffset = 8;
constexpr int32_t kTrumpOffset = 72;
static_assert(kTrumpOffset == kPositionsOffset + 8 * EUCHRE_PILES);
// The six counters use 10 bytes, and two gap bytes make 12.
static_assert(kTrumpOffset + 12 + 1364 == 1448);
// A side passes 9 points by at most 4 in one hand.
constexpr int32_t kMostPoints = EUCHRE_GAME_POINTS + 4;

bool IsTrumpSuit(int32_t trump) {
  return trump >= 0 && trump < kSuits;
}

bool IsLeftBower(const SolRuleCard& card, int32_t trump) {
  return IsTrumpSuit(trump) && card.rank == EUCHRE_RANK_JACK &&
         card.suit == GetEuchreLeftBowerSuit(trump);
}

}  // namespace

// Flipping the lowest bit swaps 0 with 1 and 2 with 3, so trump 2 gives 3.
int32_t GetEuchreLeftBowerSuit(int32_t trump) {
  // Suits 0 and 1 are black, 2 and 3 red.
  return IsTrumpSuit(trump) ? trump ^ 1 : EUCHRE_NO_TRUMP;
}

int32_t GetEuchrePlaySuit(const SolRuleCard& card, int32_t trump) {
  return IsLeftBower(card, trump) ? trump : card.suit;
}

// With trump 0 the jack of suit 1 ranks 19 and beats the ace of trumps at 14. The ace is raised
// from 1 to 14 so that it beats the king.
int32_t GetEuchrePlayRank(const SolRuleCard& card, int32_t trump) {
  if (card.rank == EUCHRE_RANK_JACK && card.suit == trump) return kRightBower;
  if (IsLeftBower(card, trump)) return kLeftBower;
  return card.rank == SOL_RANK_ACE ? SOL_RANK_ACE_HIGH : card.rank;
}

bool PlayerTakesEuchreTrick(const SolRuleCard& player, const SolRuleCard& north, int32_t trump,
                            bool playerLed) {
  const int32_t playerSuit = GetEuchrePlaySuit(player, trump);
  const int32_t northSuit = GetEuchrePlaySuit(north, trump);
  const bool playerTrumps = playerSuit == trump;
  const bool northTrumps = northSuit == trump;
  // A lone trump wins whatever the ranks. Past this line both cards are trumps or neither is, so
  // ranks are compared only within one suit.
  if (playerTrumps != northTrumps) return playerTrumps;
  if (playerSuit == northSuit)
    return GetEuchrePlayRank(player, trump) > GetEuchrePlayRank(north, trump);
  return playerLed;
}

// Slots of rank 0 are ignored, so cards already gone do not bind the player. A left bower counts
// as trump: it must answer a trump lead and does not oblige the player to follow its printed suit.
bool MayAnswerEuchreLead(const SolRuleCard& card, int32_t led, const SolRuleCard* hand,
                         int32_t count, int32_t trump) {
  bool canFollow = false;
  for (int32_t i = 0; i < count; ++i)
    canFollow = canFollow || (hand[i].rank > 0 && GetEuchrePlaySuit(hand[i], trump) == led);
  return !canFollow || GetEuchrePlaySuit(card, trump) == led;
}

EuchreHandPoints ScoreEuchreHand(int32_t tricksWon, bool alone) {
  if (tricksWon >= kMarch) return alone ? EuchreHandPoints{4, 0} : EuchreHandPoints{2, 0};
  if (tricksWon >= kMadeIt && !alone) return {1, 0};
  return {0, 2};
}

const SolVariantLayout& GetEuchreLayout() {
  // Slots are listed in byte order, not pile order: the up-card at 0, North's card at 1, the
  // player's five at 2 to 6, the played card at 7.
  static const SolVariantLayout layout = {
      SOL_EUCHRESOL,
      EUCHRE_PILES,
      {{0, EUCHRE_UP_CARD, 1, 1},
       {1, EUCHRE_NORTH, 1, 1},
       {2, 0, EUCHRE_PLAYER_CARDS, 1},
       {7, EUCHRE_PLAYED, 1, 1}},
      kPositionsOffset,
      {{kTrumpOffset, 2},
       {kTrumpOffset + 2, 2},
       {kTrumpOffset + 4, 2},
       {kTrumpOffset + 6, 2},
       {kTrumpOffset + 8, 1},
       {kTrumpOffset + 9, 1}},
  };
  return layout;
}

SolVariantLimits GetEuchreLimits() {
  SolVariantLimits limits;
  limits.capacities.assign(EUCHRE_PILES, 1);
  // Trump may be -1, for none made yet, up to 3; the tricks reach 5, each side's points 13, and
  // both flags are 0 or 1.
  limits.counterMin = {EUCHRE_NO_TRUMP, 0, 0, 0, 0, 0};
  limits.counterMax = {kSuits - 1, EUCHRE_TRICKS, kMostPoints, kMostPoints, 1, 1};
  return limits;
}
