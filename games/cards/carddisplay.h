// Card displays: a card actor showing one card code that can be pressed, clicked and dragged, and
// a stack of them.
#pragma once

#include <cstdint>
#include <vector>

#include "games/cards/card.h"
#include "gexlib/gexview.h"

class gexPlane;

// The stack shadow drawn under every card of an untidy stack, a little up and to the left.
constexpr int32_t CARD_STACK_SHADOW_PICTURE = 3150701;

// A card actor that shows one card code with the card pictures: no card (CARD_NONE) shows the
// back, the empty code hides it. For the back the picture offset is the cel shown; for the face it
// moves the card-front set.
class CardDisplay : public gexActor {
 public:
  static constexpr int32_t DEFAULT_DRAG_PRIORITY = 500;

  // Shows no card, face up, draggable, attached to the plane (the shell's main plane for none).
  CardDisplay(int32_t ownerValue, gexPlane* onPlane);
  ~CardDisplay() override = default;

  void OnLeftDown(gexEvent* event) override;
  void OnRightDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void OnRightUp(gexEvent* /*event*/) override {}
  void OnMouseMove(gexEvent* event) override;
  bool AcceptsLeftPress(gexEvent* /*event*/) override { return CanClick(); }
  bool AcceptsRightPress(gexEvent* /*event*/) override { return CanClick() && !cardHeld; }
  // Takes the picture and cel of its card and shows it; the empty code hides it instead.
  void Show() override;
  virtual bool CanClick() { return false; }
  virtual void OnRightClick() {}
  virtual void OnLeftClick() {}
  virtual int32_t GetPicture();
  virtual int32_t GetCel();
  virtual int32_t GetDragPriority() { return DEFAULT_DRAG_PRIORITY; }

  void SetCardCode(CardCode code) { cardCode = code; }
  CardCode GetCardCode() const { return cardCode; }
  void SetFaceDown(bool down) { faceDown = down; }
  bool IsFaceDown() const { return faceDown; }
  void SetPictureOffset(int32_t offset) { pictureOffset = offset; }
  int32_t GetPictureOffset() const { return pictureOffset; }
  int32_t GetOwnerValue() const { return ownerValue; }
  // Whether some card display is pressed with the left button.
  static bool IsCardHeld() { return cardHeld; }

 protected:
  // Where and at which priority the last drag began.
  int32_t dragStartX = 0;
  int32_t dragStartY = 0;
  int32_t dragStartPriority = 0;

 private:
  static bool cardHeld;
  int32_t ownerValue;
  CardCode cardCode = CARD_NONE;
  bool faceDown = false;
  int32_t pictureOffset = 0;
};

// A pile shown as a slightly untidy stack of card displays with shadows. The stack itself has no
// picture: its position and priority place the cards, which it owns.
class StockDisplay : public gexActor {
 public:
  static constexpr int32_t MAX_CARDS = MAX_DECK_SIZE;

  explicit StockDisplay(int32_t value);
  ~StockDisplay() override;

  void OnLeftDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  // Moves every card and shadow by the same distance as the stack.
  void MoveTo(int32_t x, int32_t y) override;
  void Hide() override;
  // True over any of its cards.
  bool ContainsEvent(gexEvent* event) override;
  virtual bool CanClick() { return false; }
  virtual void OnClick() {}
  virtual CardDisplay* CreateCardDisplay(gexPlane* onPlane);

  // Shows count cards of the code, each a step of the stack's jitter on from the one below it, and
  // the shadows that draw the stack's edge; everything beyond them is hidden.
  void Layout(int32_t cardCount, CardCode code);
  // The highest visible card, or the stack itself when none is visible.
  int32_t GetTopCardX();
  int32_t GetTopCardY();
  int32_t GetVisibleCount();
  // Where one more card would go.
  int32_t GetNextCardX();
  int32_t GetNextCardY();
  // The highest visible card display; with none visible, reported, the first one (or null).
  CardDisplay* GetTopCardDisplay();
  int32_t GetValue() const { return value; }

 private:
  // The jitter summed over its first `steps` entries.
  static void SumOffsets(int32_t steps, int32_t* dx, int32_t* dy);
  int32_t HighestVisible();

  int32_t value;
  std::vector<CardDisplay*> cardDisplays;
  std::vector<gexView*> shadows;
};

// The untidy stack's jitter, 13 steps taken in turn.
struct CardStackStep {
  int32_t dx, dy;
};
constexpr int32_t CARD_STACK_STEPS = 13;
extern const CardStackStep kCardStackSteps[CARD_STACK_STEPS];
