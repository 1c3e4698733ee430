// One pile of a solitaire table whose rules are data: its kind, capacity, build, empty, move and
// take rules, and how it lays its cards out (spread by a step, or stacked a little askew). A pile
// registers with the open game (solgame.h) and asks it whether a deal, an undo or a drag is under
// way, so the sources include each other's headers; this header knows the card by a forward
// declaration only.
#pragma once

#include <array>
#include <cstdint>

#include "games/cards/tavrincard.h"
#include "games/solitaire/model/engine/solrules.h"

class SolCard;
class gexView;

// Pictures of the empty piles and of the stack shadow under an untidy pile.
constexpr int32_t SOL_OUTLINE_TABLEAU = 3100070;
constexpr int32_t SOL_OUTLINE_FOUNDATION = 3100065;
constexpr int32_t SOL_OUTLINE_WASTE = 3100066;
constexpr int32_t SOL_OUTLINE_FLIP = 3100064;
constexpr int32_t SOL_OUTLINE_RESERVE = 3100067;
constexpr int32_t SOL_SHADOW_PICTURE = 3150701;
constexpr int32_t SOL_MAX_SHADOWS = 1024;

// A pile of a table. Each game type's pile class fills the rule fields for a pile number in Setup;
// the game moves cards between piles only through AddCards and RemoveCards, which keep the undo
// records (outside a deal) and the layout. The pile registers itself with the current game as it
// is made; it does not own its cards.
class SolHand : public Hand {
 public:
  SolHand();
  // Deletes the pile's views; the cards stay with the deck.
  ~SolHand() override;

  // Sets the pile number and every rule field of pile `pileIndex`, then calls CreateOutline.
  virtual void Setup(int32_t /*pileIndex*/) {}
  // The home and next positions from the base position, and the views asked for.
  virtual void CreateOutline(bool makeBaseMarker, bool makeOutline);
  // An outline that marks a redeal shows the arrow while one is left and is plain after.
  void ShowRedealMark(bool turnLeft);
  // May the card, with the run it carries, be put on this pile now.
  virtual bool CanAccept(SolCard* card);
  // Squares a pile with a base marker again from `from` (-1 the whole pile).
  virtual void Relayout(int32_t from);
  // Puts the card and its run on the pile: a move records its undo, a deal only takes the card,
  // and an undo puts it back where it came from.
  virtual void AddCards(SolCard* card);
  virtual void RemoveCards(SolCard* card);
  void AdvancePosition() override { Hand::AdvancePosition(); }
  void RetreatPosition() override { Hand::RetreatPosition(); }
  int32_t GetNextPriority() override { return Hand::GetNextPriority(); }
  // The pair games' fixed slots; (-1, -1) when the layout has none.
  virtual void GetFreeSlotPosition(int32_t* x, int32_t* y);
  virtual void LinkCovers(SolCard* /*card*/) {}
  virtual int32_t GetSlotPriority(SolCard* /*card*/) { return 0; }

  // Null outside 0 to count - 1, and for the top of an empty pile.
  SolCard* GetCard(int32_t i) const;
  SolCard* GetTopCard() const;
  bool FitsEmptyRule(SolCard* card) const;
  bool FitsBuildRule(SolCard* top, SolCard* card) const;
  bool IsRankUp(SolCard* top, SolCard* card) const;
  bool IsRankDown(SolCard* top, SolCard* card) const;
  static bool IsSameSuit(SolCard* a, SolCard* b);
  static bool IsOtherColor(SolCard* a, SolCard* b);
  // The take rule of the card's pile, seen from this pile.
  bool AllowsMoveFrom(SolCard* card) const;
  // May the card (of this pile) be lifted with the cards above it.
  bool CanLiftRun(SolCard* card) const;
  // The untidy layout of a pile that is not spread.
  void ComputeMessyPosition();
  void PlaceShadow();
  void HideShadows();
  // The rank an empty pile takes (0 any), shown on a foundation's outline when it is an ace or a
  // king.
  void SetEmptyRank(int32_t rank);
  // Every foundation of the current game starts from the card's rank; answers the pile count.
  int32_t SetFoundationBaseRank(SolCard* card);
  // The rule fields as the rules see them.
  SolPileRules GetRules() const;
  gexView* GetShadow(int32_t k) const {
    return k >= 0 && k < SOL_MAX_SHADOWS ? shadows[k] : nullptr;
  }

  // Present on the squared piles; its presence is what makes Relayout act.
  gexView* baseMarker = nullptr;
  // The empty pile's picture, drawn under the pile.
  gexView* outline = nullptr;
  bool wrap = false;
  int32_t capacity = 0;
  int32_t buildRule = BUILD_NOTHING;
  int32_t rankStep = 1;
  int32_t emptyRule = EMPTY_NOTHING;
  int32_t emptyRank = 0;
  int32_t moveRule = MOVE_TOP_CARD;
  int32_t homeX = 0;
  int32_t homeY = 0;
  int32_t takeRule = TAKE_ANYWHERE;

 private:
  void AddCardsWhileUndoing(SolCard* card);
  void AddCardsForMove(SolCard* card);
  // Puts a card of a run on top of this pile at its next position, face up.
  void StackRunCard(SolCard* card);
  void LayNextPosition();

  std::array<gexView*, SOL_MAX_SHADOWS> shadows = {};
};
