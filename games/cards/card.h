// Card codes: one 16-bit value per playing card of every deck, with their texts, orders and
// pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A card's rank in the low byte and its suit in the high byte. Whether an ace is 1 or 14 belongs
// to the deck; the two codes are different cards to every comparison.
using CardCode = uint16_t;

// An empty slot of a card array, and no card at all (a card shown face down, or not yet known).
constexpr CardCode CARD_EMPTY = 0;
constexpr CardCode CARD_NONE = 0xFFFF;

// The largest card array any operation accepts.
constexpr int32_t MAX_DECK_SIZE = 1024;

// Suits of a card code. Two-joker decks give their jokers suits 1 and 2, the one-joker deck suit 0.
constexpr int32_t CARD_SUIT_ANY = 0;
constexpr int32_t CARD_SUIT_CLUBS = 1;
constexpr int32_t CARD_SUIT_DIAMONDS = 2;
constexpr int32_t CARD_SUIT_HEARTS = 3;
constexpr int32_t CARD_SUIT_SPADES = 4;
constexpr int32_t CARD_SUIT_TRUMP = 5;   // the tarot's trumps, ranks 1-21
constexpr int32_t CARD_SUIT_EXCUSE = 6;  // the tarot's excuse, rank 1

// Ranks; in the French naming 11 is the valet, 12 the cavalier, 13 the dame and 14 the roi.
constexpr int32_t CARD_RANK_ACE_LOW = 1;
constexpr int32_t CARD_RANK_JACK = 11;
constexpr int32_t CARD_RANK_QUEEN = 12;
constexpr int32_t CARD_RANK_KING = 13;
constexpr int32_t CARD_RANK_ACE_HIGH = 14;
constexpr int32_t CARD_RANK_JOKER = 15;

// The buffer FormatCardName writes into, terminator included.
constexpr std::size_t CARD_NAME_BUFFER_SIZE = 16;

// On a card sheet: the two jokers' cels, after the 52 cards (clubs, diamonds, hearts, spades, each
// from the two to the ace).
constexpr int32_t CARD_SHEET_CEL_JOKER_SUIT2 = 52;
constexpr int32_t CARD_SHEET_CEL_JOKER_SUIT1 = 53;
constexpr int32_t CARD_SHEET_CELS = 54;

CardCode MakeCardCode(int32_t rank, int32_t suit);
int32_t GetRank(CardCode code);
int32_t GetSuit(CardCode code);
CardCode WithRank(CardCode code, int32_t rank);
CardCode WithSuit(CardCode code, int32_t suit);
// False for the empty slot and for no card.
bool IsCardCode(CardCode code);
// 1 for clubs and spades, else 0: every other suit (also none, trumps and the excuse) counts red.
int32_t IsBlackCard(CardCode code);
bool IsBlack(CardCode code);
bool IsRed(CardCode code);

// The short card text: the rank ("A", "2" .. "10", "J", "Q", "K", "Jo"; in French "1" .. "10",
// "V", "C", "D", "R", and every trump its number), then the suit letter (C, D, H, S, T, E; none
// for suit 0). Writes at most CARD_NAME_BUFFER_SIZE bytes.
void FormatCardName(char* buffer, int32_t rank, int32_t suit, bool french);
// The text of the string id SID_CARD_ followed by the short card text ("SID_CARD_%s").
std::string GetCardName(int32_t rank, int32_t suit, bool french);
// Rank and suit of card n (from 0) of a blank-separated card text such as "10H AS aS JoC 21T"
// ("A" the high ace, "a" the low one, "JoA" the suitless joker). Both start at 0: past the end of
// the text they stay 0; a character that names no rank or suit, or a text that ends after the
// rank, is reported and leaves that part 0.
void ParseCardText(const char* text, int32_t n, int32_t* rank, int32_t* suit);

// Card arrays: caller-owned arrays of capacity n whose cards stand packed at the front, the first
// empty slot ending the list. The examined cards are those before the first empty slot or n. A suit
// of 0 given to a query matches every suit.
void ClearCards(CardCode* values, int32_t n);
void CopyCards(CardCode* dst, const CardCode* src, int32_t n);
// The cards before the first empty slot, at most MAX_DECK_SIZE.
int32_t CountCodes(const CardCode* values);
// 5n passes over the n - 1 neighbouring pairs, each pair swapped on a coin toss of the shell's
// random numbers.
void ScrambleCards(CardCode* values, int32_t n);
// The place 1-4 of a suit in a hand sorted with alternating colours and the trump suit last; the
// flags choose between the two orders the other suits can take.
int32_t GetSuitSortOrder(int32_t suit, int32_t trump, bool flagA, bool flagB);
void SortCards(CardCode* values, int32_t n);
void SortCardsForTrump(CardCode* values, int32_t n, int32_t trump);
void SortCardsBySuitOrder(CardCode* values, int32_t n, int32_t first, int32_t second, int32_t third,
                          int32_t fourth);
void SortCardsByRank(CardCode* values, int32_t n);
// Descending by rank, empty slots moved to the front.
void SortCardsByRankDescending(CardCode* values, int32_t n);
// Stores the card in the first empty slot; a full array is reported and left alone.
void AppendCard(CardCode* values, int32_t n, CardCode code);
// Insert before the first empty entry or the first entry the card belongs before (ascending, or
// descending); the last entry of a full array falls off. No such place is reported.
void InsertCardByRank(CardCode* values, int32_t n, CardCode code);
void InsertCardByRankDescending(CardCode* values, int32_t n, CardCode code);
// Moves entries index .. n - 2 up by one (the last entry falls off) and stores the card at index.
int32_t InsertCardAt(CardCode* values, int32_t n, CardCode code, int32_t index);
// Inserts right behind the first entry equal to `after`, or at the first empty slot met before it.
void InsertCardAfter(CardCode* values, int32_t n, CardCode code, CardCode after);
// Removes the first entry equal to the card, moving the entries behind it down: n - 1; n, with
// nothing changed, when the card is absent.
int32_t RemoveCard(CardCode* values, int32_t n, CardCode code);
// The last card by CountCards with suit 0; too few cards are reported and give 0.
CardCode RemoveLastCard(CardCode* values, int32_t n);
CardCode GetLastCard(const CardCode* values, int32_t n);
CardCode GetSecondLastCard(const CardCode* values, int32_t n);
// The index of the first examined card of that rank and suit (0 matches any), else -1.
int32_t FindCard(const CardCode* values, int32_t n, int32_t rank, int32_t suit);
bool HasCard(const CardCode* values, int32_t n, int32_t rank, int32_t suit);
// The empty code is reported and is never held.
bool HasCardCode(const CardCode* values, int32_t n, CardCode code);
// The rank of the k-th highest (lowest) card of the suit, k from 1; 0 when there are fewer. They
// look at a sorted copy of at most MAX_DECK_SIZE entries; a larger n is reported.
int32_t GetNthHighestRankOfSuit(int32_t k, const CardCode* values, int32_t n, int32_t suit);
int32_t GetHighestRankOfSuit(const CardCode* values, int32_t n, int32_t suit);
int32_t GetNthLowestRankOfSuit(int32_t k, const CardCode* values, int32_t n, int32_t suit);
int32_t GetLowestRankOfSuit(const CardCode* values, int32_t n, int32_t suit);
int32_t SumRanksOfSuit(const CardCode* values, int32_t n, int32_t suit);
int32_t CountCardsInRankRange(const CardCode* values, int32_t n, int32_t suit, int32_t low,
                              int32_t high);
// The tarot's range, ranks 1-21.
int32_t CountCardsRank1To21(const CardCode* values, int32_t n, int32_t suit);
// Ranks 1-14; with suit 0 the jokers are counted too.
int32_t CountCards(const CardCode* values, int32_t n, int32_t suit);
int32_t CountRank(const CardCode* values, int32_t n, int32_t rank);

// Ordering predicates: whether card a belongs after card b. An empty slot belongs after every card.
bool IsAfterBySuit(CardCode a, CardCode b);
bool IsAfterByRank(CardCode a, CardCode b);
// The suits named first to fourth take the order values 4 to 1 (any other suit 0), the higher
// value after; tarot trumps come after every other card, the excuse after every plain card.
bool IsAfterBySuitOrder(CardCode a, CardCode b, int32_t first, int32_t second, int32_t third,
                        int32_t fourth);
// The suit orders of hands sorted for a trump suit (1-4, 5 as 4); any other trump sorts by suit.
bool IsAfterForTrump(CardCode a, CardCode b, int32_t trump);
// Whether a beats b in a trick led in `lead` (0: none), and with a trump suit (0: none).
bool BeatsWithLead(CardCode a, CardCode b, int32_t lead);
bool BeatsWithLeadAndTrump(CardCode a, CardCode b, int32_t lead, int32_t trump);

// The picture of a card: the shell's card back for a face-down card or no card; otherwise the
// card-front set of the current game (moved by `offset`): a card sheet holds every card as a cel,
// any other set one picture per card (spades, clubs, diamonds, hearts, from the ace).
int32_t GetCardPicture(CardCode code, bool faceDown = false, int32_t offset = 0);
// The cel of a card within its picture: `backCel` for the back, 0 for a one-card picture.
int32_t GetCardCel(CardCode code, int32_t backCel = 0, bool faceDown = false);
