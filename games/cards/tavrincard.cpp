/*
 * Ties card actors to card codes, pictures and the deck that owns them. Rank and suit are the
 * card's identity: the code is computed from them whenever a picture is needed, with the suit
 * renumbered on the way. A deck is filled by AddCard, shuffled by moving pointers and dealt by
 * lowering an index, so dealt cards stay in its list while piles refer to them.
 */
#include "games/cards/tavrincard.h"

#include <utility>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"
#include "shell/shell.h"

int32_t ToCardCodeSuit(int32_t actorSuit) {
  switch (actorSuit) {
    case CARD_ACTOR_SPADES:
      return CARD_SUIT_SPADES;
    case CARD_ACTOR_CLUBS:
      return CARD_SUIT_CLUBS;
    case CARD_ACTOR_DIAMONDS:
      return CARD_SUIT_DIAMONDS;
    case CARD_ACTOR_HEARTS:
      return CARD_SUIT_HEARTS;
    default:
      ReportAssertion("false", __FILE__, __LINE__);
      return CARD_SUIT_SPADES;
  }
}

int32_t FromCardCodeSuit(int32_t codeSuit) {
  switch (codeSuit) {
    case CARD_SUIT_CLUBS:
      return CARD_ACTOR_CLUBS;
    case CARD_SUIT_DIAMONDS:
      return CARD_ACTOR_DIAMONDS;
    case CARD_SUIT_HEARTS:
      return CARD_ACTOR_HEARTS;
    case CARD_SUIT_SPADES:
      return CARD_ACTOR_SPADES;
    default:
      ReportAssertion("false", __FILE__, __LINE__);
      // 4 lies outside the actor suits 0 to 3, so AddCard refuses it.
      return 4;
  }
}

namespace {

bool IsActorRank(int32_t rank) {
  return rank >= CARD_RANK_ACE_LOW && rank <= CARD_RANK_ACE_HIGH;
}

bool IsActorSuit(int32_t suit) {
  return suit >= CARD_ACTOR_SPADES && suit <= CARD_ACTOR_HEARTS;
}

}  // namespace

CardCode TavrinCard::GetCode() const {
  return MakeCardCode(rank, ToCardCodeSuit(suit));
}

uint8_t TavrinCard::GetPackedCode() const {
  // The rank must fit in the low four bits: rank 13 with suit 3 (hearts) packs to 13 + 48 = 61.
  return uint8_t(rank | suit << 4);
}

bool TavrinCard::SetFromPackedCode(uint8_t packed) {
  int32_t newRank = packed & 15, newSuit = (packed >> 4) & 15;
  // Both halves are checked before either field is written, so a refused byte cannot leave a
  // half-changed card.
  if (!IsActorRank(newRank) || !IsActorSuit(newSuit)) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  rank = newRank;
  suit = newSuit;
  facePicture = GetCardPicture(GetCode());
  return true;
}

void TavrinCard::ShowFace() {
  faceUp = true;
  CardCode code = GetCode();
  int32_t picture = GetCardPicture(code), faceCel = GetCardCel(code);
  // A card showing the gap keeps its picture, yet it still counts as face up and is shown.
  if (GetView() != CARD_GAP_PICTURE) {
    // The view is compared as well because SetFromPackedCode updates facePicture without touching
    // the view.
    if (picture != facePicture || picture != GetView()) {
      SetView(picture);
      facePicture = picture;
    }
    if (faceCel != GetCel()) SetCel(faceCel);
  }
  Show();
}

void TavrinCard::ShowBack() {
  if (shell && shell->IsShowAllHandsOn()) {
    // The card then really counts as face up, so IsFaceUp returns true.
    ShowFace();
    return;
  }
  faceUp = false;
  if (GetView() != backPicture) SetView(backPicture);
  SetCel(0);
  Show();
}

void TavrinCard::Clear() {
  faceUp = false;
  inPlay = false;
}

// Whether the pile is spread is not checked here; that is left to the caller.
void Hand::AdvancePosition() {
  if (fanDirection == HAND_FAN_DOWN) nextY += HAND_STEP_DOWN;
  if (fanDirection == HAND_FAN_RIGHT) nextX += HAND_STEP_RIGHT;
}

void Hand::RetreatPosition() {
  if (fanDirection == HAND_FAN_DOWN) nextY -= HAND_STEP_DOWN;
  if (fanDirection == HAND_FAN_RIGHT) nextX -= HAND_STEP_RIGHT;
}

TavrinDeck::~TavrinDeck() {
  DeleteAll();
}

bool TavrinDeck::AddCard(TavrinCard* card, int32_t rank, int32_t suit, bool aceHigh) {
  bool rankOk = VASSERT(rank >= 1 && rank <= 14);
  bool suitOk = VASSERT(suit >= 0 && suit <= 3);
  // A refused card never enters the list, so it stays the caller's to delete. The top index is not
  // changed by adding either: it starts at -1 and has to be set before dealing.
  if (!card || !rankOk || !suitOk) return false;
  AddToFront(card);
  card->SetRank(aceHigh && rank == CARD_RANK_ACE_LOW ? CARD_RANK_ACE_HIGH : rank);
  card->SetSuit(suit);
  card->SetFacePicture(GetCardPicture(MakeCardCode(rank, ToCardCodeSuit(suit))));
  card->SetBackPicture(shell ? shell->GetCardBack() : 0);
  card->Init();
  return true;
}

TavrinCard* TavrinDeck::DealTopCard() {
  if (topIndex < 0 || topIndex >= Size()) {
    ReportAssertion("FALSE", __FILE__, __LINE__);
    return nullptr;
  }
  return static_cast<TavrinCard*>(At(topIndex--));
}

// The top index is left alone, so a new deal must set it again.
void TavrinDeck::Shuffle() {
  int32_t count = Size();
  for (int32_t pass = 0; pass < 5; ++pass) {
    for (int32_t k = count - 1; k >= 1; --k) {
      int32_t j = RandomInt(k + 1);
      gexObject* held = At(k);
      SetAt(k, At(j));
      SetAt(j, held);
    }
  }
}
