/*
 * Keeps a deck as a flat array of card codes and a top index that walks down it as cards are
 * dealt. Build fills the array and sets the count; Shuffle and ArrangeFromIni then only reorder
 * what is there, so stacking has to follow the shuffle or the shuffle undoes it. Dealing lowers
 * the top index without erasing the code, and AddCard writes into the place this frees.
 */
#include "games/cards/logicaldeck.h"

#include <cstdio>
#include <utility>

#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"

LogicalDeck::LogicalDeck() = default;

// When the array is full the card is dropped and count stays as it was.
void LogicalDeck::Append(CardCode code) {
  if (VASSERT(count < MAX_DECK_SIZE)) cards[count++] = code;
}

// The copies loop is innermost, so equal cards lie side by side: ranks 9 to 14 with two copies
// give 4 * 6 * 2 = 48 cards.
void LogicalDeck::AddPack(int32_t low, int32_t high, int32_t copies) {
  for (int32_t suit = CARD_SUIT_CLUBS; suit <= CARD_SUIT_SPADES; ++suit)
    for (int32_t rank = low; rank <= high; ++rank)
      for (int32_t copy = 0; copy < copies; ++copy) Append(MakeCardCode(rank, suit));
}

void LogicalDeck::Build(int32_t newKind) {
  kind = newKind;
  count = 0;
  auto packs = [this](int32_t number, int32_t low, int32_t high) {
    for (int32_t i = 0; i < number; ++i) AddPack(low, high, 1);
  };
  auto withJokers = [this]() {
    AddPack(2, CARD_RANK_ACE_HIGH, 1);
    Append(MakeCardCode(CARD_RANK_JOKER, CARD_SUIT_CLUBS));
    Append(MakeCardCode(CARD_RANK_JOKER, CARD_SUIT_DIAMONDS));
  };
  switch (newKind) {
    case DECK_KIND_52_ACES_HIGH:
    case DECK_KIND_104_ACES_HIGH:
      packs(newKind == DECK_KIND_52_ACES_HIGH ? 1 : 2, 2, CARD_RANK_ACE_HIGH);
      break;
    case DECK_KIND_208:
    case DECK_KIND_312:
    case DECK_KIND_416:
      // The kinds are numbered 2, 3 and 4, so this gives 4, 6 and 8 packs; it relies on their
      // values staying consecutive.
      packs(2 * (newKind - DECK_KIND_208) + 4, 1, CARD_RANK_KING);
      break;
    case DECK_KIND_52:
    case DECK_KIND_104:
      packs(newKind == DECK_KIND_52 ? 1 : 2, 1, CARD_RANK_KING);
      break;
    case DECK_KIND_53:
      AddPack(2, CARD_RANK_ACE_HIGH, 1);
      Append(MakeCardCode(CARD_RANK_JOKER, CARD_SUIT_ANY));
      break;
    case DECK_KIND_54:
      withJokers();
      break;
    case DECK_KIND_NONE_9:
    case DECK_KIND_NONE_10:
    case DECK_KIND_NONE_11:
      break;
    case DECK_KIND_41:
      AddPack(1, 10, 1);
      Append(MakeCardCode(CARD_RANK_JOKER, CARD_SUIT_CLUBS));
      break;
    case DECK_KIND_108:
      withJokers();
      withJokers();
      break;
    case DECK_KIND_TAROT:
      AddPack(1, CARD_RANK_ACE_HIGH, 1);
      // With the 4 * 14 suit cards, the 21 trumps and the excuse bring the deck to 78.
      for (int32_t trump = 1; trump <= 21; ++trump) Append(MakeCardCode(trump, CARD_SUIT_TRUMP));
      Append(MakeCardCode(CARD_RANK_ACE_LOW, CARD_SUIT_EXCUSE));
      break;
    case DECK_KIND_32:
    case DECK_KIND_32_SECOND:
      AddPack(7, CARD_RANK_ACE_HIGH, 1);
      break;
    case DECK_KIND_48_DOUBLED:
      AddPack(9, CARD_RANK_ACE_HIGH, 2);
      break;
    default:
      ReportAssertion("false", __FILE__, __LINE__);
      break;
  }
  // A kind without cards gives -1 here, which IsEmpty and DealCard take as nothing left to deal.
  topIndex = count - 1;
}

CardCode LogicalDeck::DealCard() {
  // SetTopIndex stores any index unchecked, so both ends are tested before the array is read.
  if (topIndex < 0 || topIndex >= count) {
    ReportAssertion("FALSE", __FILE__, __LINE__);
    return CARD_EMPTY;
  }
  return cards[topIndex--];
}

// The count never grows here. After three deals from 52 cards the top index is 48, so the card
// goes into place 49, over the code dealt from there.
bool LogicalDeck::AddCard(int32_t rank, int32_t suit) {
  if (topIndex + 1 >= count || topIndex < -1) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  cards[++topIndex] = MakeCardCode(rank, suit);
  return true;
}

// Dealt cards are mixed in too: without resetTop the top index stays, and the places still to deal
// may then hold codes that were dealt before.
void LogicalDeck::Shuffle(bool resetTop, Random* generator) {
  for (int32_t i = count - 1; i >= 1; --i) {
    int32_t j = generator ? int32_t(generator->NextBelow(uint32_t(i + 1))) : RandomInt(i + 1);
    std::swap(cards[i], cards[j]);
  }
  if (resetTop) topIndex = count - 1;
}

bool LogicalDeck::MoveCardTo(CardCode code, int32_t position) {
  if (position < 0 || position >= count) {
    ReportAssertion("(0<=pos) && (pos<numCards)", __FILE__, __LINE__);
    return false;
  }
  // The search starts at the bottom, so a spare copy is found before one already stacked near the
  // top.
  for (int32_t i = 0; i < count; ++i) {
    if (cards[i] != code) continue;
    cards[i] = cards[position];
    cards[position] = code;
    return true;
  }
  DebugPrint("problem arranging deck\n");
  return false;
}

void LogicalDeck::PlaceStackedCard(const char* text, int32_t card, int32_t position,
                                   bool retryAces) {
  int32_t rank = 0, suit = 0;
  ParseCardText(text, card, &rank, &suit);
  // A joker may come without a suit; for other cards a missing rank or suit leaves the place as it
  // is.
  if (!((rank != 0 && suit != 0) || rank == CARD_RANK_JOKER)) return;
  if (MoveCardTo(MakeCardCode(rank, suit), position) || !retryAces) return;
  bool ace = rank == CARD_RANK_ACE_HIGH || rank == CARD_RANK_ACE_LOW;
  int32_t otherAce = rank == CARD_RANK_ACE_HIGH ? CARD_RANK_ACE_LOW : CARD_RANK_ACE_HIGH;
  if (ace && MoveCardTo(MakeCardCode(otherAce, suit), position)) return;
  ReportAssertion("success", __FILE__, __LINE__);
}

void LogicalDeck::ArrangeFromIni(int32_t hands, int32_t cardsPerHand, const char* prefix,
                                 bool interleaved) {
  if (hands > MAX_STACKED_HANDS) {
    ReportAssertion("nHands <= 5", __FILE__, __LINE__);
    hands = MAX_STACKED_HANDS;
  }
  if (hands <= 0 || cardsPerHand <= 0) return;
  // The product is taken in 64 bits so that large arguments cannot overflow it. Too many cards are
  // reported, but the stacking still runs until the places are used up.
  if (int64_t(hands) * cardsPerHand > count)
    ReportAssertion("nHands * nCardsPerHand <= numCards", __FILE__, __LINE__);
  char texts[MAX_STACKED_HANDS][STACKED_HAND_TEXT_SIZE] = {};
  VIniFile* settings = pApp ? pApp->poIniFile : nullptr;
  for (int32_t h = 0; h < hands && settings; ++h) {
    char key[STACKED_HAND_TEXT_SIZE];
    std::snprintf(key, sizeof key, "%sHand%d", prefix ? prefix : "", int(h));
    settings->GetString(key, "", texts[h], STACKED_HAND_TEXT_SIZE);
  }
  // Every place visited takes the next place down from the top, whether a card went there or not;
  // the stacking stops at the bottom of the deck.
  int32_t position = count - 1;
  // With 52 cards and two hands of five, interleaved hand 0 takes places 51, 49, 47, 45 and 43;
  // otherwise it takes 51 to 47 and hand 1 starts at 46.
  if (interleaved) {
    for (int32_t c = 0; c < cardsPerHand; ++c)
      for (int32_t h = 0; h < hands; ++h) {
        if (position < 0) return;
        PlaceStackedCard(texts[h], c, position--, true);
      }
  } else {
    for (int32_t h = 0; h < hands; ++h)
      for (int32_t c = 0; c < cardsPerHand; ++c) {
        if (position < 0) return;
        PlaceStackedCard(texts[h], c, position--, false);
      }
  }
}
