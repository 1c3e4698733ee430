/*
 * Packs a card's rank and suit into one 16-bit code and works on such codes: texts, arrays, sort
 * orders, trick comparisons and pictures. The array functions change the caller's array in place,
 * and those that go through ExaminedCount take the first empty slot as the end of the list. The
 * sorts share one exchange sort and differ in the predicate they give it; the inserts by rank use
 * the same rank predicate. Bad arguments go to ReportAssertion, and the code behind it supplies a
 * fallback such as 0 or -1. Pictures and string lookups depend on the global shell, with fallbacks
 * while it is null.
 */
#include "games/cards/card.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"
#include "shell/preferences.h"
#include "shell/shell.h"

// Both parts are cut to a byte so that neither spills into the other. The queen of hearts, rank 12
// and suit 3, becomes 12 + 3 * 256 = 780. Rank 0 with suit 0 gives CARD_EMPTY, so a real card
// needs at least one of them nonzero.
CardCode MakeCardCode(int32_t rank, int32_t suit) {
  return CardCode((rank & 0xFF) | (suit & 0xFF) << 8);
}

int32_t GetRank(CardCode code) {
  return code & 0xFF;
}

int32_t GetSuit(CardCode code) {
  return code >> 8;
}

CardCode WithRank(CardCode code, int32_t rank) {
  return MakeCardCode(rank, GetSuit(code));
}

CardCode WithSuit(CardCode code, int32_t suit) {
  return MakeCardCode(GetRank(code), suit);
}

bool IsCardCode(CardCode code) {
  return code != CARD_EMPTY && code != CARD_NONE;
}

int32_t IsBlackCard(CardCode code) {
  int32_t suit = GetSuit(code);
  return suit == CARD_SUIT_CLUBS || suit == CARD_SUIT_SPADES ? 1 : 0;
}

bool IsBlack(CardCode code) {
  return IsBlackCard(code) == 1;
}

bool IsRed(CardCode code) {
  return IsBlackCard(code) == 0;
}

// --- Texts ---------------------------------------------------------------------------------------

namespace {

const char* SuitLetter(int32_t suit) {
  static const char* const kLetters[] = {"", "C", "D", "H", "S", "T", "E"};
  return suit >= 1 && suit <= CARD_SUIT_EXCUSE ? kLetters[suit] : "";
}

// A null result tells FormatCardName to print the rank as a number.
const char* RankLetters(int32_t rank, int32_t suit, bool french) {
  if (french) {
    // Tested before the ranks, since trumps 11 to 14 would otherwise get the letters of the court
    // cards.
    if (suit == CARD_SUIT_TRUMP) return nullptr;
    switch (rank) {
      case CARD_RANK_JACK:
        return "V";
      case CARD_RANK_QUEEN:
        return "C";
      case CARD_RANK_KING:
        return "D";
      case CARD_RANK_ACE_HIGH:
        return "R";
      default:
        return nullptr;
    }
  }
  switch (rank) {
    case CARD_RANK_ACE_LOW:
    case CARD_RANK_ACE_HIGH:
      return "A";
    case CARD_RANK_JACK:
      return "J";
    case CARD_RANK_QUEEN:
      return "Q";
    case CARD_RANK_KING:
      return "K";
    case CARD_RANK_JOKER:
      return "Jo";
    default:
      return nullptr;
  }
}

// The rank of the letter at text[*p], moving *p over a second character it uses; 0 (reported)
// for a character that names no rank.
int32_t ParseRank(const char* text, std::size_t* p) {
  // The English and French letters are read alike, without a flag: R is 14 like A, D is 13 like K,
  // C is 12 like Q and V is 11 like J. C and D are also suit letters; the position in the text
  // tells them apart.
  char c = text[*p];
  // Looks ahead only when the current character is not the terminator, so the read stays within
  // the text.
  char next = c ? text[*p + 1] : 0;
  if (c >= '1' && c <= '9') {
    if (next >= '0' && next <= '9') {
      // Leaves *p on the second character used, because the caller expects the suit letter one
      // place further on. For "10H" it ends on the '0'.
      ++*p;
      return (c - '0') * 10 + (next - '0');
    }
    return c - '0';
  }
  switch (c) {
    case 'A':
    case 'R':
      return CARD_RANK_ACE_HIGH;
    case 'C':
    case 'Q':
      return CARD_RANK_QUEEN;
    case 'D':
    case 'K':
      return CARD_RANK_KING;
    case 'V':
      return CARD_RANK_JACK;
    case 'J':
      if (next == 'o') {
        ++*p;
        return CARD_RANK_JOKER;
      }
      return CARD_RANK_JACK;
    case 'a':
      return CARD_RANK_ACE_LOW;
    default:
      ReportAssertion("FALSE", __FILE__, __LINE__);
      return 0;
  }
}

// The suit of a suit letter; 0 (reported) for any other character, the end of the text included.
int32_t ParseSuit(char c) {
  switch (c) {
    case 'A':
      // This 0 is a valid answer, the suitless joker's "JoA", and is not reported.
      return CARD_SUIT_ANY;
    case 'C':
      return CARD_SUIT_CLUBS;
    case 'D':
      return CARD_SUIT_DIAMONDS;
    case 'H':
      return CARD_SUIT_HEARTS;
    case 'S':
      return CARD_SUIT_SPADES;
    case 'T':
      return CARD_SUIT_TRUMP;
    case 'E':
      return CARD_SUIT_EXCUSE;
    default:
      ReportAssertion("FALSE", __FILE__, __LINE__);
      return 0;
  }
}

}  // namespace

void FormatCardName(char* buffer, int32_t rank, int32_t suit, bool french) {
  const char* letters = RankLetters(rank, suit, french);
  if (letters)
    std::snprintf(buffer, CARD_NAME_BUFFER_SIZE, "%s%s", letters, SuitLetter(suit));
  else
    std::snprintf(buffer, CARD_NAME_BUFFER_SIZE, "%d%s", int(rank), SuitLetter(suit));
}

std::string GetCardName(int32_t rank, int32_t suit, bool french) {
  char name[CARD_NAME_BUFFER_SIZE];
  FormatCardName(name, rank, suit, french);
  // The prefix has 9 characters and the name at most 15, so with the terminator 25 of the 32 bytes
  // are used. The queen of hearts gives "SID_CARD_QH", in French "SID_CARD_CH".
  char key[CARD_NAME_BUFFER_SIZE + 16];
  std::snprintf(key, sizeof key, "SID_CARD_%s", name);
  // Without a shell the key itself stands in for the text.
  return shell ? shell->LookUpString(key).str() : std::string(key);
}

void ParseCardText(const char* text, int32_t n, int32_t* rank, int32_t* suit) {
  *rank = 0;
  *suit = 0;
  if (!text) return;
  std::size_t p = 0;
  while (text[p] && n > 0) {
    // Each blank counts as the end of one card, so cards must be parted by exactly one blank. For
    // card 1 of "10H AS" the loop stops at index 4, the 'A'.
    if (text[p] == ' ') --n;
    ++p;
  }
  if (!text[p]) return;
  *rank = ParseRank(text, &p);
  *suit = ParseSuit(text[p + 1]);
}

// --- Card arrays ---------------------------------------------------------------------------------

namespace {

bool MatchesSuit(CardCode code, int32_t suit) {
  return suit == CARD_SUIT_ANY || GetSuit(code) == suit;
}

// The number of examined entries: those before the first empty slot, at most n.
int32_t ExaminedCount(const CardCode* values, int32_t n) {
  int32_t count = 0;
  while (count < n && values[count] != CARD_EMPTY) ++count;
  return count;
}

// The exchange sort every card sort uses: n passes over the n - 1 neighbouring pairs, a pair
// swapped when the predicate says the first belongs after the second.
template <typename SwapWhen>
void ExchangeSort(CardCode* values, int32_t n, SwapWhen swapWhen) {
  // The number of passes is fixed instead of running until nothing is swapped. The loop therefore
  // ends even with a predicate that swaps equal cards, as the descending sort's does. The cost
  // grows with the square of n.
  for (int32_t pass = 0; pass < n; ++pass)
    for (int32_t i = 0; i + 1 < n; ++i)
      if (swapWhen(values[i], values[i + 1])) std::swap(values[i], values[i + 1]);
}

// Inserts the card before the first entry that is empty or that it goes before; no such place
// within n is reported.
template <typename GoesBefore>
void InsertWhere(CardCode* values, int32_t n, CardCode code, GoesBefore goesBefore) {
  for (int32_t i = 0; i < n; ++i) {
    // An equal entry does not stop the search, so with the rank predicates a new card lands behind
    // its equals.
    if (values[i] == CARD_EMPTY || goesBefore(values[i])) {
      InsertCardAt(values, n, code, i);
      return;
    }
  }
  ReportAssertion("false", __FILE__, __LINE__);
}

// The index of the card `fromLast` places before the end (1 the last) by CountCards with suit 0;
// too few cards are reported and give -1.
int32_t IndexFromLast(const CardCode* values, int32_t n, int32_t fromLast) {
  // The count is used as an index, which holds for a packed list of cards with ranks 1 to 15, the
  // ranks CountCards takes in. With three cards, fromLast 1 gives index 2 and fromLast 2 gives
  // index 1.
  int32_t count = CountCards(values, n, CARD_SUIT_ANY);
  if (count < fromLast) {
    ReportAssertion("false", __FILE__, __LINE__);
    return -1;
  }
  return count - fromLast;
}

}  // namespace

void ClearCards(CardCode* values, int32_t n) {
  for (int32_t i = 0; i < n; ++i) values[i] = CARD_EMPTY;
}

void CopyCards(CardCode* dst, const CardCode* src, int32_t n) {
  for (int32_t i = 0; i < n; ++i) dst[i] = src[i];
}

// No capacity is passed, so the array must contain an empty slot or have MAX_DECK_SIZE entries;
// otherwise the scan would run past its end.
int32_t CountCodes(const CardCode* values) {
  return ExaminedCount(values, MAX_DECK_SIZE);
}

// Empty slots among the n entries are moved like cards, so n should be the number of cards if the
// list is to stay packed.
void ScrambleCards(CardCode* values, int32_t n) {
  for (int32_t pass = 0; pass < 5 * n; ++pass)
    for (int32_t i = 0; i + 1 < n; ++i)
      if (RandomInt(2) == 0) std::swap(values[i], values[i + 1]);
}

// With both flags false, the places equal the order values IsAfterForTrump uses for trumps 1 to 5.
// With clubs as trump they give diamonds 1, spades 2, hearts 3 and clubs 4. A flag exchanges
// places 1 and 2 and nothing else: flagA counts when diamonds or hearts are trump, flagB in the
// other rows.
int32_t GetSuitSortOrder(int32_t suit, int32_t trump, bool flagA, bool flagB) {
  if (suit < CARD_SUIT_CLUBS || suit > CARD_SUIT_SPADES) {
    ReportAssertion("false", __FILE__, __LINE__);
    return 0;
  }
  // Rows by trump (clubs, diamonds, hearts, any other), columns clubs, diamonds, hearts, spades.
  int32_t orders[4][4] = {
      {4, flagB ? 2 : 1, 3, flagB ? 1 : 2},
      {flagA ? 2 : 1, 4, flagA ? 1 : 2, 3},
      {flagA ? 2 : 1, flagA ? 1 : 2, 4, 3},
      {flagB ? 1 : 2, flagB ? 2 : 1, 3, 4},
  };
  // Trumps 1 to 3 take rows 0 to 2. Spades, the tarot's trump suit and no trump share the last
  // row, where spades stand last.
  int32_t row = trump >= CARD_SUIT_CLUBS && trump <= CARD_SUIT_HEARTS ? trump - 1 : 3;
  return orders[row][suit - 1];
}

void SortCards(CardCode* values, int32_t n) {
  ExchangeSort(values, n, IsAfterBySuit);
}

void SortCardsForTrump(CardCode* values, int32_t n, int32_t trump) {
  ExchangeSort(values, n, [trump](CardCode a, CardCode b) { return IsAfterForTrump(a, b, trump); });
}

void SortCardsBySuitOrder(CardCode* values, int32_t n, int32_t first, int32_t second, int32_t third,
                          int32_t fourth) {
  ExchangeSort(values, n, [=](CardCode a, CardCode b) {
    return IsAfterBySuitOrder(a, b, first, second, third, fourth);
  });
}

void SortCardsByRank(CardCode* values, int32_t n) {
  ExchangeSort(values, n, IsAfterByRank);
}

void SortCardsByRankDescending(CardCode* values, int32_t n) {
  // Negating the predicate also turns round its rule for empty slots: ranks 5, empty, 9 become
  // empty, 9, 5. Functions that stop at the first empty slot would then see no cards, so pass the
  // number of cards as n when the result is to be used as a list.
  ExchangeSort(values, n, [](CardCode a, CardCode b) { return !IsAfterByRank(a, b); });
}

void AppendCard(CardCode* values, int32_t n, CardCode code) {
  for (int32_t i = 0; i < n; ++i) {
    if (values[i] == CARD_EMPTY) {
      values[i] = code;
      return;
    }
  }
  ReportAssertion("false", __FILE__, __LINE__);
}

void InsertCardByRank(CardCode* values, int32_t n, CardCode code) {
  // The entry is the first argument here and the second in the descending version. That exchange
  // alone turns the direction, while empty slots are caught earlier, in InsertWhere.
  InsertWhere(values, n, code, [code](CardCode entry) { return IsAfterByRank(entry, code); });
}

void InsertCardByRankDescending(CardCode* values, int32_t n, CardCode code) {
  InsertWhere(values, n, code, [code](CardCode entry) { return IsAfterByRank(code, entry); });
}

int32_t InsertCardAt(CardCode* values, int32_t n, CardCode code, int32_t index) {
  if (index < 0 || index >= n) {
    ReportAssertion("false", __FILE__, __LINE__);
    return index;
  }
  // Runs from the end down so that each entry is copied before it is overwritten. Inserting at
  // index 1 of A, B, C, empty gives A, new, B, C.
  for (int32_t i = n - 1; i > index; --i) values[i] = values[i - 1];
  values[index] = code;
  return index;
}

void InsertCardAfter(CardCode* values, int32_t n, CardCode code, CardCode after) {
  for (int32_t i = 0; i < n; ++i) {
    if (values[i] == CARD_EMPTY) {
      values[i] = code;
      return;
    }
    if (values[i] == after) {
      // Found in the last slot, there is no room behind it.
      if (i + 1 == n) break;
      InsertCardAt(values, n, code, i + 1);
      return;
    }
  }
  ReportAssertion("false", __FILE__, __LINE__);
}

int32_t RemoveCard(CardCode* values, int32_t n, CardCode code) {
  for (int32_t i = 0; i < n; ++i) {
    if (values[i] != code) continue;
    // Moves the whole capacity and not just the cards, then clears the last slot, which would
    // otherwise hold a second copy of a full array's last card. One entry goes per call, so
    // duplicates stay.
    for (int32_t j = i; j + 1 < n; ++j) values[j] = values[j + 1];
    values[n - 1] = CARD_EMPTY;
    // This is the capacity less one, not the number of cards left; a result equal to n means the
    // card was not found.
    return n - 1;
  }
  return n;
}

CardCode RemoveLastCard(CardCode* values, int32_t n) {
  int32_t last = IndexFromLast(values, n, 1);
  if (last < 0) return CARD_EMPTY;
  CardCode code = values[last];
  values[last] = CARD_EMPTY;
  return code;
}

CardCode GetLastCard(const CardCode* values, int32_t n) {
  int32_t last = IndexFromLast(values, n, 1);
  return last < 0 ? CARD_EMPTY : values[last];
}

CardCode GetSecondLastCard(const CardCode* values, int32_t n) {
  int32_t secondLast = IndexFromLast(values, n, 2);
  return secondLast < 0 ? CARD_EMPTY : values[secondLast];
}

int32_t FindCard(const CardCode* values, int32_t n, int32_t rank, int32_t suit) {
  int32_t count = ExaminedCount(values, n);
  // Rank 0 and suit 0 both match anything, so a search for 0 and 0 finds the first card of a list
  // that is not empty.
  for (int32_t i = 0; i < count; ++i)
    if ((rank == 0 || GetRank(values[i]) == rank) && MatchesSuit(values[i], suit)) return i;
  return -1;
}

bool HasCard(const CardCode* values, int32_t n, int32_t rank, int32_t suit) {
  return FindCard(values, n, rank, suit) != -1;
}

bool HasCardCode(const CardCode* values, int32_t n, CardCode code) {
  // Split into rank 0 and suit 0, the empty code would match any card, so it is turned away first.
  if (code == CARD_EMPTY) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  // A code with suit 0, such as the suitless joker's, matches that rank in every suit.
  return HasCard(values, n, GetRank(code), GetSuit(code));
}

namespace {

// The rank of the k-th card of the suit in a sorted copy (empty entries skipped); 0 when fewer.
int32_t NthRankOfSuit(int32_t k, const CardCode* values, int32_t n, int32_t suit, bool highest) {
  if (k <= 0) {
    ReportAssertion("n > 0", __FILE__, __LINE__);
    return 0;
  }
  if (n > MAX_DECK_SIZE) {
    ReportAssertion("maxCount <= MAX_DECK_SIZE", __FILE__, __LINE__);
    n = MAX_DECK_SIZE;
  }
  if (n <= 0) return 0;
  CardCode copy[MAX_DECK_SIZE];
  // Sorting a copy keeps the caller's order. All n entries are taken, so cards behind an empty
  // slot count here, unlike in the functions that use ExaminedCount.
  CopyCards(copy, values, n);
  if (highest)
    SortCardsByRankDescending(copy, n);
  else
    SortCardsByRank(copy, n);
  for (int32_t i = 0; i < n; ++i) {
    // Empty slots stand at the front after the descending sort and at the end after the ascending
    // one, so they are skipped and do not end the loop.
    if (copy[i] == CARD_EMPTY || !MatchesSuit(copy[i], suit)) continue;
    // Cards of equal rank count one by one: of the ranks 14, 14 and 10 the second highest is 14.
    if (--k == 0) return GetRank(copy[i]);
  }
  return 0;
}

}  // namespace

int32_t GetNthHighestRankOfSuit(int32_t k, const CardCode* values, int32_t n, int32_t suit) {
  return NthRankOfSuit(k, values, n, suit, true);
}

int32_t GetHighestRankOfSuit(const CardCode* values, int32_t n, int32_t suit) {
  return NthRankOfSuit(1, values, n, suit, true);
}

int32_t GetNthLowestRankOfSuit(int32_t k, const CardCode* values, int32_t n, int32_t suit) {
  return NthRankOfSuit(k, values, n, suit, false);
}

int32_t GetLowestRankOfSuit(const CardCode* values, int32_t n, int32_t suit) {
  return NthRankOfSuit(1, values, n, suit, false);
}

// Ranks are added as stored: a low ace adds 1, a high ace 14 and a joker 15.
int32_t SumRanksOfSuit(const CardCode* values, int32_t n, int32_t suit) {
  int32_t count = ExaminedCount(values, n), sum = 0;
  for (int32_t i = 0; i < count; ++i)
    if (MatchesSuit(values[i], suit)) sum += GetRank(values[i]);
  return sum;
}

int32_t CountCardsInRankRange(const CardCode* values, int32_t n, int32_t suit, int32_t low,
                              int32_t high) {
  int32_t count = ExaminedCount(values, n), found = 0;
  for (int32_t i = 0; i < count; ++i) {
    int32_t rank = GetRank(values[i]);
    if (MatchesSuit(values[i], suit) && rank >= low && rank <= high) ++found;
  }
  return found;
}

int32_t CountCardsRank1To21(const CardCode* values, int32_t n, int32_t suit) {
  return CountCardsInRankRange(values, n, suit, 1, 21);
}

int32_t CountCards(const CardCode* values, int32_t n, int32_t suit) {
  int32_t found = CountCardsInRankRange(values, n, suit, 1, CARD_RANK_ACE_HIGH);
  // A joker that carries suit 1 or 2 is not counted as a club or a diamond; it counts only when
  // every suit is asked for.
  if (suit == CARD_SUIT_ANY) found += CountRank(values, n, CARD_RANK_JOKER);
  return found;
}

int32_t CountRank(const CardCode* values, int32_t n, int32_t rank) {
  int32_t count = ExaminedCount(values, n), found = 0;
  for (int32_t i = 0; i < count; ++i)
    if (GetRank(values[i]) == rank) ++found;
  return found;
}

// --- Orders --------------------------------------------------------------------------------------

bool IsAfterBySuit(CardCode a, CardCode b) {
  // Testing b first makes two empty slots compare as not after each other, so a sort leaves them
  // in place. The other orders begin the same way.
  if (b == CARD_EMPTY) return false;
  if (a == CARD_EMPTY) return true;
  if (GetSuit(a) != GetSuit(b)) return GetSuit(a) > GetSuit(b);
  return GetRank(a) > GetRank(b);
}

bool IsAfterByRank(CardCode a, CardCode b) {
  if (b == CARD_EMPTY) return false;
  if (a == CARD_EMPTY) return true;
  if (GetRank(a) != GetRank(b)) return GetRank(a) > GetRank(b);
  return GetSuit(a) > GetSuit(b);
}

bool IsAfterBySuitOrder(CardCode a, CardCode b, int32_t first, int32_t second, int32_t third,
                        int32_t fourth) {
  if (b == CARD_EMPTY) return false;
  if (a == CARD_EMPTY) return true;
  bool aTrump = GetSuit(a) == CARD_SUIT_TRUMP, bTrump = GetSuit(b) == CARD_SUIT_TRUMP;
  if (aTrump || bTrump) {
    // Reached when at least one card is a trump: a lone trump comes last, and two trumps go by
    // rank.
    if (aTrump != bTrump) return aTrump;
    return GetRank(a) > GetRank(b);
  }
  bool aExcuse = GetSuit(a) == CARD_SUIT_EXCUSE, bExcuse = GetSuit(b) == CARD_SUIT_EXCUSE;
  // Trumps are settled by now, so the excuse ends up between the plain cards and the trumps. Two
  // excuses count as equal.
  if (aExcuse || bExcuse) return aExcuse && !bExcuse;
  auto orderValue = [&](int32_t suit) {
    if (suit == CARD_SUIT_ANY) return 0;
    if (suit == first) return 4;
    if (suit == second) return 3;
    if (suit == third) return 2;
    if (suit == fourth) return 1;
    return 0;
  };
  int32_t aValue = orderValue(GetSuit(a)), bValue = orderValue(GetSuit(b));
  if (aValue != bValue) return aValue > bValue;
  return GetRank(a) > GetRank(b);
}

bool IsAfterForTrump(CardCode a, CardCode b, int32_t trump) {
  switch (trump) {
    case CARD_SUIT_CLUBS:
      return IsAfterBySuitOrder(a, b, CARD_SUIT_CLUBS, CARD_SUIT_HEARTS, CARD_SUIT_SPADES,
                                CARD_SUIT_DIAMONDS);
    case CARD_SUIT_DIAMONDS:
      return IsAfterBySuitOrder(a, b, CARD_SUIT_DIAMONDS, CARD_SUIT_SPADES, CARD_SUIT_HEARTS,
                                CARD_SUIT_CLUBS);
    case CARD_SUIT_HEARTS:
      return IsAfterBySuitOrder(a, b, CARD_SUIT_HEARTS, CARD_SUIT_SPADES, CARD_SUIT_DIAMONDS,
                                CARD_SUIT_CLUBS);
    case CARD_SUIT_SPADES:
    case CARD_SUIT_TRUMP:
      return IsAfterBySuitOrder(a, b, CARD_SUIT_SPADES, CARD_SUIT_HEARTS, CARD_SUIT_CLUBS,
                                CARD_SUIT_DIAMONDS);
    default:
      return IsAfterBySuit(a, b);
  }
}

bool BeatsWithLead(CardCode a, CardCode b, int32_t lead) {
  // Between different suits only a card of the led suit wins. If neither card follows the lead,
  // the answer is false whichever comes first, so a should be the challenger and b the card now
  // winning.
  if (lead != 0 && GetSuit(a) != GetSuit(b)) return GetSuit(a) == lead;
  return IsAfterBySuit(a, b);
}

bool BeatsWithLeadAndTrump(CardCode a, CardCode b, int32_t lead, int32_t trump) {
  // Within one suit the rank decides, for trumps too. Without a lead, different suits fall back on
  // the order of their numbers.
  if (lead == 0 || GetSuit(a) == GetSuit(b)) return IsAfterBySuit(a, b);
  if (trump == 0) return GetSuit(a) == lead;
  // The trump tests come before the lead test, so a trump beats a card of the led suit. With
  // hearts led and clubs trump, the two of clubs beats the ace of hearts.
  if (GetSuit(a) == trump) return true;
  if (GetSuit(b) == trump) return false;
  return GetSuit(a) == lead;
}

// --- Pictures ------------------------------------------------------------------------------------

namespace {

// The first pictures of the card-front sets that are not card sheets, and of the old joker set.
constexpr int32_t FRONT_SET_27127 = 27127;
constexpr int32_t FRONT_SET_27694 = 27694;
constexpr int32_t FRONT_SET_3150000 = 3150000;
constexpr int32_t FRONT_SET_3150001 = 3150001;
constexpr int32_t FRONT_SET_3150002 = 3150002;
constexpr int32_t FRONT_SET_3150003 = 3150003;
constexpr int32_t JOKER_SET_2800 = 2800;

// The joker of suit 2 (or of suit 1) of a card-front set: a picture of the joker set, or the
// sheet itself.
int32_t JokerPicture(int32_t suit, int32_t front, int32_t offset) {
  bool second = suit == CARD_SUIT_DIAMONDS;
  int32_t base = shell ? shell->GetJokerPictureBase() : 0;
  switch (front) {
    case FRONT_SET_27127:
      // The joker set holds its pictures in pairs, suit 2 first and suit 1 right behind. The
      // offset is not added to these pictures; it moves only a card sheet.
      return base + (second ? 6 : 7);
    case FRONT_SET_27694:
      return base + (second ? 2 : 3);
    case FRONT_SET_3150000:
    case FRONT_SET_3150002:
      return base + (second ? 8 : 9);
    case FRONT_SET_3150001:
      return base + (second ? 10 : 11);
    case FRONT_SET_3150003:
      return base + (second ? 4 : 5);
    case JOKER_SET_2800:
      return base + (second ? 0 : 1);
    default:
      break;
  }
  // A front listed among the card fronts is taken as a sheet with its jokers on it, and GetCardCel
  // picks the cel. An unlisted front is reported and gets the first pair of the joker set.
  for (int32_t i = 0; i < GetNumCardFronts(); ++i)
    if (GetCardFrontAt(i) == front) return offset + front;
  ReportAssertion("false", __FILE__, __LINE__);
  return base + (second ? 0 : 1);
}

// The first picture of a suit's block in a set of one picture per card.
int32_t SuitBlock(int32_t suit) {
  switch (suit) {
    case CARD_SUIT_SPADES:
      return 0;
    case CARD_SUIT_CLUBS:
      return 13;
    case CARD_SUIT_DIAMONDS:
      return 26;
    case CARD_SUIT_HEARTS:
      return 39;
    default:
      ReportAssertion("false", __FILE__, __LINE__);
      return 0;
  }
}

}  // namespace

int32_t GetCardPicture(CardCode code, bool faceDown, int32_t offset) {
  if (code == CARD_NONE || faceDown) return shell ? shell->GetCardBack() : 0;
  int32_t front = shell ? shell->GetGameCardFront() : 0;
  int32_t rank = GetRank(code), suit = GetSuit(code);
  // Jokers leave before the block arithmetic, where rank 15 would run past the 13 pictures of its
  // suit.
  if (rank == CARD_RANK_JOKER && (suit == CARD_SUIT_CLUBS || suit == CARD_SUIT_DIAMONDS))
    return JokerPicture(suit, front, offset);
  int32_t picture = offset + front;
  if (IsCardSheet(picture)) return picture;
  bool ace = rank == CARD_RANK_ACE_LOW || rank == CARD_RANK_ACE_HIGH;
  // Both ace codes take the first picture of the block. The queen of clubs is 13 + 11 = 24
  // pictures after the set's first one.
  return picture + SuitBlock(suit) + (ace ? 0 : rank - 1);
}

int32_t GetCardCel(CardCode code, int32_t backCel, bool faceDown) {
  if (code == CARD_NONE || faceDown) return backCel;
  // Asks for the picture with offset 0, so the game's own front decides whether there is a sheet,
  // whatever offset the caller draws with.
  if (!IsCardSheet(GetCardPicture(code))) return 0;
  int32_t rank = GetRank(code), suit = GetSuit(code);
  // Must come before the formula, which would give the joker of suit 1 cel 13, the two of
  // diamonds.
  if (rank == CARD_RANK_JOKER) {
    if (suit == CARD_SUIT_DIAMONDS) return CARD_SHEET_CEL_JOKER_SUIT2;
    if (suit == CARD_SUIT_CLUBS) return CARD_SHEET_CEL_JOKER_SUIT1;
    ReportAssertion("false", __FILE__, __LINE__);
    return 0;
  }
  // The ace stands at the end of its suit on a sheet, so the low ace is counted as 14.
  if (rank == CARD_RANK_ACE_LOW) rank = CARD_RANK_ACE_HIGH;
  // Clubs 0-12, diamonds 13-25, hearts 26-38, spades 39-51, each from the two to the ace.
  int32_t cel = suit * 13 + rank - 15;
  // Checks suit and rank and not the result, because a wrong pair can still give a cel in range:
  // suit 0 with rank 20 would give 5.
  bool onSheet = suit >= CARD_SUIT_CLUBS && suit <= CARD_SUIT_SPADES && rank >= 2 &&
                 rank <= CARD_RANK_ACE_HIGH;
  if (!onSheet) {
    ReportAssertion("false", __FILE__, __LINE__);
    return 0;
  }
  return cel;
}
