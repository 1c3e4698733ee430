// The stock: the face-down pile a click turns cards from, drawn as a slightly untidy stack of card
// backs of its height; the undealt cards themselves stay in the deck.
#pragma once

#include <array>
#include <cstdint>

#include "games/cards/carddisplay.h"

class gexEvent;
class gexView;

// One card back of the stack, dragged above the table when it is.
class SolCardDisplay : public CardDisplay {
 public:
  static constexpr int32_t DRAG_PRIORITY = 1060;
  explicit SolCardDisplay(gexPlane* onPlane) : CardDisplay(0, onPlane) {}
  int32_t GetDragPriority() override { return DRAG_PRIORITY; }
};

// The stock of a table with one. It counts the cards left; a click deals the next draw count of
// them from the deck's top index onto the pile the game names, one move for the whole click.
class SolStock : public gexActor {
 public:
  static constexpr int32_t MAX_VIEWS = 1024;

  SolStock() = default;
  // Deletes its card and shadow views.
  ~SolStock() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  // Hides every card and shadow view, then the stock.
  void Hide() override;

  void SetPosition(int32_t newX, int32_t newY);
  int32_t GetPositionX() const { return x; }
  int32_t GetPositionY() const { return y; }
  void SetCount(int32_t n) { count = n; }
  int32_t GetCount() const { return count; }
  void SetDrawCount(int32_t n) { numCardsToGet = n; }
  int32_t GetDrawCount() const { return numCardsToGet; }
  bool IsDealing() const { return dealing; }

  // Whether a click may deal now.
  bool CanDeal();
  // One click's cards onto the game's stock target.
  void DealCards();
  // Turns the waste back into the stock, one move.
  void ResetFromWaste();
  // Hides an empty stock (telling the game), else lays out and shows its stack.
  void Refresh();
  void LayoutCards();
  SolCardDisplay* CreateCardDisplay();
  SolCardDisplay* GetCardView(int32_t i) const { return cardViews[size_t(i)]; }
  gexView* GetShadowView(int32_t i) const { return shadowViews[size_t(i)]; }

 private:
  // Deals what one click gives; false when the deck held only cards already in play.
  bool DealFromDeck();
  void AfterArcadeClick();

  std::array<SolCardDisplay*, MAX_VIEWS> cardViews = {};
  std::array<gexView*, MAX_VIEWS> shadowViews = {};
  int32_t x = 0;
  int32_t y = 0;
  bool dealing = false;
  int32_t numCardsToGet = 1;
  int32_t count = 0;
  bool pressed = false;
};
