/*
 * Shows single cards that can be pressed, clicked and dragged, and stacks of equal cards with
 * shadow edges. A card's setters just store values; Show turns them into a picture and cel, so it
 * has to follow them for a change to appear. StockDisplay::Layout builds a stack from card
 * displays it creates on demand and keeps for the next call, and the queries for the top and next
 * card go by which displays are visible. A static flag shared by the card displays tells them that
 * one is held with the left button.
 */
#include "games/cards/carddisplay.h"

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/debug.h"

// The first step is zero, so the lowest card lies exactly at the stack's position. One full round
// adds up to (-1, -3), so the top of a 52-card stack ends up at (-4, -12).
const CardStackStep kCardStackSteps[CARD_STACK_STEPS] = {
    {0, 0},  {-1, -1}, {1, 0}, {0, -1},  {-1, 1}, {1, 0},  {0, -1},
    {-1, 0}, {0, -1},  {1, 1}, {-1, -1}, {1, 0},  {-1, 0},
};

bool CardDisplay::cardHeld = false;

CardDisplay::CardDisplay(int32_t ownerValueIn, gexPlane* onPlane) : ownerValue(ownerValueIn) {
  plane = onPlane ? onPlane : (GEXshell ? GEXshell->pMainPlane : nullptr);
  SetDraggable(true);
  gexProp::Init();
}

int32_t CardDisplay::GetPicture() {
  return GetCardPicture(cardCode, faceDown, pictureOffset);
}

int32_t CardDisplay::GetCel() {
  return GetCardCel(cardCode, pictureOffset, faceDown);
}

void CardDisplay::Show() {
  if (cardCode == CARD_EMPTY) {
    Hide();
    return;
  }
  // Both getters are virtual, so a subclass can swap the artwork without replacing Show.
  SetView(GetPicture());
  SetCel(GetCel());
  gexActor::Show();
}

void CardDisplay::OnLeftDown(gexEvent* event) {
  if (IsPressed() || !ContainsEvent(event)) return;
  Press(event);
  event->claimed = 1;
  cardHeld = true;
  if (!draggable) return;
  // Saved before SetPriority overwrites the old priority; subclasses can read these values to put
  // the card back.
  dragStartX = GetOriginX();
  dragStartY = GetOriginY();
  dragStartPriority = GetPriority();
  SetPriority(GetDragPriority());
}

void CardDisplay::OnMouseMove(gexEvent* event) {
  if (ContainsEvent(event)) event->claimed = 1;
  if (IsLeftHeld()) DragTo(event);
}

void CardDisplay::OnLeftUp(gexEvent* event) {
  Release(event);
  if (ContainsEvent(event)) event->claimed = 1;
  // Runs wherever the button comes up, even off the card, and while cardHeld is still true, so a
  // handler sees IsCardHeld() return true.
  OnLeftClick();
  cardHeld = false;
}

void CardDisplay::OnRightDown(gexEvent* event) {
  // cardHeld is shared, so a left press on one card blocks right presses on the others too.
  if (IsPressed() || cardHeld || !ContainsEvent(event)) return;
  // A right press is a click at once: nothing stays pressed.
  Press(event);
  leftHeld = 0;
  rightHeld = 0;
  event->claimed = 1;
  OnRightClick();
}

StockDisplay::StockDisplay(int32_t valueIn) : value(valueIn) {}

StockDisplay::~StockDisplay() {
  for (CardDisplay* display : cardDisplays) delete display;
  for (gexView* shadow : shadows) delete shadow;
}

// Layout calls this for each display it lacks. An override can supply a subclass; the stack
// deletes what is returned.
CardDisplay* StockDisplay::CreateCardDisplay(gexPlane* onPlane) {
  return new CardDisplay(0, onPlane);
}

void StockDisplay::SumOffsets(int32_t steps, int32_t* dx, int32_t* dy) {
  *dx = 0;
  *dy = 0;
  for (int32_t i = 0; i < steps; ++i) {
    *dx += kCardStackSteps[i % CARD_STACK_STEPS].dx;
    *dy += kCardStackSteps[i % CARD_STACK_STEPS].dy;
  }
}

// Displays and shadows from earlier calls are reused, so new ones are made only when the stack
// outgrows its largest size so far.
void StockDisplay::Layout(int32_t cardCount, CardCode code) {
  if (cardCount > MAX_CARDS) {
    ReportAssertion("count <= MAX_DECK_SIZE", __FILE__, __LINE__);
    cardCount = MAX_CARDS;
  }
  int32_t x = GetX(), y = GetY(), dx = 0, dy = 0;
  for (int32_t i = 0; i < cardCount; ++i) {
    dx += kCardStackSteps[i % CARD_STACK_STEPS].dx;
    dy += kCardStackSteps[i % CARD_STACK_STEPS].dy;
    if (i == int32_t(cardDisplays.size())) cardDisplays.push_back(CreateCardDisplay(plane));
    CardDisplay* display = cardDisplays[size_t(i)];
    display->SetCardCode(code);
    display->SetPictureOffset(value);
    // Cards get priorities above the one the shadows are created with: in a stack at priority 10
    // the first three cards get 11, 12 and 13.
    display->SetPriority(priority + i + 1);
    display->MoveTo(x + dx, y + dy);
    display->Show();
    if (i == int32_t(shadows.size())) {
      auto* shadow = new gexView();
      shadow->SetPlane(plane);
      shadow->InitWithView(CARD_STACK_SHADOW_PICTURE, 0, 0, priority, -1);
      shadows.push_back(shadow);
    }
    gexView* shadow = shadows[size_t(i)];
    shadow->MoveTo(x + dx - 2, y + dy - 1);
    // The lowest card has no card beneath it, so its shadow stays hidden.
    shadow->SetVisible(i > 0);
  }
  for (size_t i = size_t(cardCount); i < cardDisplays.size(); ++i) cardDisplays[i]->Hide();
  for (size_t i = size_t(cardCount); i < shadows.size(); ++i) shadows[i]->Hide();
  gexActor::Show();
}

// Layout shows cards from index 0 up without gaps, so the highest visible index plus one is the
// count; -1 for none gives a count of 0.
int32_t StockDisplay::HighestVisible() {
  for (int32_t i = int32_t(cardDisplays.size()) - 1; i >= 0; --i)
    if (cardDisplays[size_t(i)]->IsVisible()) return i;
  return -1;
}

int32_t StockDisplay::GetTopCardX() {
  int32_t top = HighestVisible();
  return top >= 0 ? cardDisplays[size_t(top)]->GetX() : GetX();
}

int32_t StockDisplay::GetTopCardY() {
  int32_t top = HighestVisible();
  return top >= 0 ? cardDisplays[size_t(top)]->GetY() : GetY();
}

int32_t StockDisplay::GetVisibleCount() {
  return HighestVisible() + 1;
}

int32_t StockDisplay::GetNextCardX() {
  int32_t dx, dy;
  // The card at index n stands at the sum of the first n + 1 steps. With two cards visible, three
  // steps give (0, -1).
  SumOffsets(GetVisibleCount() + 1, &dx, &dy);
  return GetX() + dx;
}

int32_t StockDisplay::GetNextCardY() {
  int32_t dx, dy;
  SumOffsets(GetVisibleCount() + 1, &dx, &dy);
  return GetY() + dy;
}

CardDisplay* StockDisplay::GetTopCardDisplay() {
  int32_t top = HighestVisible();
  if (top >= 0) return cardDisplays[size_t(top)];
  ReportAssertion("false", __FILE__, __LINE__);
  return cardDisplays.empty() ? nullptr : cardDisplays[0];
}

void StockDisplay::Hide() {
  for (CardDisplay* display : cardDisplays) display->Hide();
  for (gexView* shadow : shadows) shadow->Hide();
  gexActor::Hide();
}

void StockDisplay::MoveTo(int32_t x, int32_t y) {
  // The distance must be taken before gexActor::MoveTo changes the stack's own origin.
  int32_t dx = x - GetOriginX(), dy = y - GetOriginY();
  for (CardDisplay* display : cardDisplays)
    display->MoveTo(display->GetOriginX() + dx, display->GetOriginY() + dy);
  for (gexView* shadow : shadows)
    shadow->MoveTo(shadow->GetOriginX() + dx, shadow->GetOriginY() + dy);
  gexActor::MoveTo(x, y);
}

bool StockDisplay::ContainsEvent(gexEvent* event) {
  for (CardDisplay* display : cardDisplays)
    if (display->ContainsEvent(event)) return true;
  return false;
}

void StockDisplay::OnLeftDown(gexEvent* event) {
  if (!event->claimed && IsVisible() && CanClick()) Press(event);
}

void StockDisplay::OnLeftUp(gexEvent* event) {
  // A click needs an earlier press and a release over one of the cards. IsPressed is read before
  // the base handler gets the release.
  if (ContainsEvent(event) && IsPressed() && CanClick()) {
    event->claimed = 1;
    OnClick();
  }
  gexActor::OnLeftUp(event);
}
