// The logical deck: card codes without pictures, built by kind, shuffled, dealt and stacked for
// tests.
#pragma once

#include <cstdint>

#include "games/cards/card.h"
#include "gexlib/gexlib.h"

class Random;

// The decks a logical deck builds: suits 1 to 4 in turn, ranks ascending within a suit, a deck of
// several packs repeating the whole pack.
enum DeckKind : int32_t {
  DECK_KIND_52_ACES_HIGH = 0,   // ranks 2-14
  DECK_KIND_104_ACES_HIGH = 1,  // kind 0 twice
  DECK_KIND_208 = 2,            // ranks 1-13, four times
  DECK_KIND_312 = 3,            // six times
  DECK_KIND_416 = 4,            // eight times
  DECK_KIND_52 = 5,             // ranks 1-13
  DECK_KIND_104 = 6,            // kind 5 twice
  DECK_KIND_53 = 7,             // kind 0 and the suitless joker
  DECK_KIND_54 = 8,             // kind 0 and the jokers of suits 1 and 2
  DECK_KIND_NONE_9 = 9,         // kinds 9 to 11 hold no cards
  DECK_KIND_NONE_10 = 10,
  DECK_KIND_NONE_11 = 11,
  DECK_KIND_41 = 12,          // ranks 1-10 and the joker of suit 1
  DECK_KIND_108 = 13,         // kind 8 twice
  DECK_KIND_TAROT = 14,       // ranks 1-14, trumps 1-21, the excuse
  DECK_KIND_32 = 15,          // ranks 7-14
  DECK_KIND_32_SECOND = 16,   // the same as kind 15
  DECK_KIND_48_DOUBLED = 17,  // ranks 9-14, each card twice in a row
  NUM_DECK_KINDS = 18,
};

// The most hands a deck stacks from the settings file, and the longest text read for each.
constexpr int32_t MAX_STACKED_HANDS = 5;
constexpr int32_t STACKED_HAND_TEXT_SIZE = 256;

// A deck of card codes; index count - 1 is the top. A new deck holds no cards and must be built
// before it is dealt from.
class LogicalDeck : public gexObject {
 public:
  LogicalDeck();

  // Fills the deck by its kind and puts the top index on the top card; an unknown kind is reported
  // and leaves the deck empty.
  void Build(int32_t kind);
  void SetTopIndex(int32_t index) { topIndex = index; }
  int32_t GetTopIndex() const { return topIndex; }
  int32_t GetCount() const { return count; }
  int32_t GetKind() const { return kind; }
  // The card at the top index, which then goes down by one; an empty deck is reported and gives 0.
  CardCode DealCard();
  // Puts a card back on top of the deck, into the place above the top index; a deck without a
  // dealt place is reported and left alone.
  bool AddCard(int32_t rank, int32_t suit);
  bool IsEmpty() const { return topIndex < 0; }
  // Fisher-Yates over every card built, with the generator's numbers (the shell's without one);
  // with resetTop the top index goes back to the top card.
  void Shuffle(bool resetTop, Random* generator);
  // Swaps the first card equal to the code into the position; false when the deck holds no such
  // card (traced) or the position lies outside it (reported).
  bool MoveCardTo(CardCode code, int32_t position);
  // Stacks the top of the deck for testing from the settings file's texts "<prefix>Hand0" to
  // "<prefix>Hand4" (card texts, see ParseCardText), so the first card dealt is the first card of
  // hand 0: interleaved, the next is the first card of hand 1, and so on; else hand after hand.
  // Interleaved, an ace the deck holds the other way (1 or 14) is taken instead. Places the deck
  // lacks cards for, more than 5 hands and more cards than the deck holds are reported.
  void ArrangeFromIni(int32_t hands, int32_t cardsPerHand, const char* prefix, bool interleaved);

 private:
  // Adds the ranks low to high of suits 1 to 4, each card `copies` times in a row.
  void AddPack(int32_t low, int32_t high, int32_t copies);
  void Append(CardCode code);
  void PlaceStackedCard(const char* text, int32_t card, int32_t position, bool retryAces);

  CardCode cards[MAX_DECK_SIZE] = {};
  int32_t kind = 0;
  int32_t topIndex = 0;
  int32_t count = 0;
};
