// The card table's primitives: the card actor, the pile list and the deck list, and the packed
// card byte of deal orders and saved games.
#pragma once

#include <cstdint>

#include "games/cards/card.h"
#include "gexlib/gexlist.h"
#include "gexlib/gexview.h"

// A card actor's suits; spades and clubs are black, diamonds and hearts red. Card codes number
// the suits differently (clubs 1, diamonds 2, hearts 3, spades 4).
constexpr int32_t CARD_ACTOR_SPADES = 0;
constexpr int32_t CARD_ACTOR_CLUBS = 1;
constexpr int32_t CARD_ACTOR_DIAMONDS = 2;
constexpr int32_t CARD_ACTOR_HEARTS = 3;

// The picture a game puts on a card in place of its face (an empty gap); a card showing it keeps
// it when turned face up.
constexpr int32_t CARD_GAP_PICTURE = 27760;

// The card-code suit of an actor suit and back; any other value is reported and gives 4.
int32_t ToCardCodeSuit(int32_t actorSuit);
int32_t FromCardCodeSuit(int32_t codeSuit);

// A drawable, movable playing card: its rank (1-13, 14 for an ace counted high), its actor suit,
// its face and back pictures, the pile that holds it and whether it lies face up. The deck owns
// its cards; a card owns nothing.
class TavrinCard : public gexActor {
 public:
  TavrinCard() = default;
  ~TavrinCard() override = default;

  void SetFacePicture(int32_t picture) { facePicture = picture; }
  int32_t GetFacePicture() const { return facePicture; }
  void SetBackPicture(int32_t picture) { backPicture = picture; }
  int32_t GetBackPicture() const { return backPicture; }
  void SetRank(int32_t newRank) { rank = newRank; }
  int32_t GetRank() const { return rank; }
  void SetSuit(int32_t newSuit) { suit = newSuit; }
  int32_t GetSuit() const { return suit; }
  // The pile holding the card, -1 in the deck or the stock.
  void SetHandIndex(int32_t index) { handIndex = index; }
  int32_t GetHandIndex() const { return handIndex; }
  bool IsFaceUp() const { return faceUp; }
  // Set while the card lies in a pile rather than the deck or the stock.
  void SetInPlay(bool on) { inPlay = on; }
  bool IsInPlay() const { return inPlay; }

  // rank | suit << 4.
  uint8_t GetPackedCode() const;
  // Rank and suit from a packed byte, and the face picture of that card in the current card-front
  // set; a byte naming no card (rank outside 1-14, suit above 3) is reported and changes nothing.
  bool SetFromPackedCode(uint8_t packed);
  // The card's face in the current card-front set (so a change of fronts shows at the next turn),
  // unless it shows the gap picture.
  void ShowFace();
  // The back, or with the ShowAllHands debug setting the face.
  void ShowBack();
  // Face down and out of play.
  void Clear();

 private:
  CardCode GetCode() const;

  bool inPlay = false;
  int32_t facePicture = 0;
  int32_t backPicture = 0;
  int32_t rank = 0;
  int32_t suit = 0;
  int32_t handIndex = -1;
  bool faceUp = false;
};

// The kinds of pile.
enum PileKind : int32_t {
  PILE_TABLEAU = 0,
  PILE_FOUNDATION = 1,
  PILE_WASTE = 2,
  PILE_FLIP = 3,
  PILE_RESERVE = 4,
};

// How a pile fans its cards; any other value does not fan.
constexpr int32_t HAND_FAN_DOWN = 0;
constexpr int32_t HAND_FAN_RIGHT = 1;
constexpr int32_t HAND_FAN_NONE = -1;
// The step of the next position: down for a pile fanned down, right for one fanned right.
constexpr int32_t HAND_STEP_DOWN = 17;
constexpr int32_t HAND_STEP_RIGHT = 20;

// A pile: an ordered list of cards (index 0 the bottom) with a position, a fanning rule and a
// kind. A pile does not own its cards. Its fields are read and written by the games directly.
class Hand : public gexList {
 public:
  Hand() = default;
  ~Hand() override = default;

  void SetIndex(int32_t newIndex) { index = newIndex; }
  int32_t GetIndex() const { return index; }
  void SetKind(int32_t newKind) { kind = newKind; }
  int32_t GetKind() const { return kind; }
  void SetBaseX(int32_t x) { baseX = x; }
  int32_t GetBaseX() const { return baseX; }
  void SetBaseY(int32_t y) { baseY = y; }
  int32_t GetBaseY() const { return baseY; }
  void SetFanDirection(int32_t direction) { fanDirection = direction; }
  int32_t GetFanDirection() const { return fanDirection; }
  void SetFanned(bool on) { spread = on; }
  bool IsFanned() const { return spread; }

  // Moves the next position one step on (or back).
  virtual void AdvancePosition();
  virtual void RetreatPosition();
  // The drawing priority for the next card put on the pile.
  virtual int32_t GetNextPriority() { return Size() + 5; }

  int32_t nextX = 0;
  int32_t nextY = 0;
  // How many cards the deal puts face down before it turns cards up, and face up (the variants).
  int32_t faceDownQuota = 0;
  int32_t faceUpQuota = 0;
  int32_t faceDownDealt = 0;
  int32_t baseX = 0;
  int32_t baseY = 0;
  int32_t fanDirection = HAND_FAN_DOWN;
  int32_t kind = PILE_TABLEAU;
  // Each new card advances the next position (a spread pile); else the pile is squared or untidy.
  bool spread = false;
  // The pile's number in its game.
  int32_t index = 0;
};

// The cards of a game, which it owns, with the index of the next card to deal (-1 once all are
// dealt) and a shuffle.
class TavrinDeck : public gexList {
 public:
  TavrinDeck() = default;
  // Deletes every card it holds.
  ~TavrinDeck() override;

  // Puts the card in front of the list (so the card added first ends at the highest index) with
  // its rank (1-13, an ace made 14 when aceHigh) and suit (0-3), the face picture of that card
  // (an ace made high keeps the ace's picture) and the shell's card back, and attaches it. A rank
  // or suit out of range is reported and the card is not taken.
  bool AddCard(TavrinCard* card, int32_t rank, int32_t suit, bool aceHigh);
  // The card at the top index, which then goes down by one; with no card left to deal, reported,
  // null.
  TavrinCard* DealTopCard();
  void SetTopIndex(int32_t index) { topIndex = index; }
  int32_t GetTopIndex() const { return topIndex; }
  // Five Fisher-Yates passes over all cards with the shell's random numbers.
  virtual void Shuffle();

 private:
  int32_t topIndex = -1;
};
