// The shade over a card of Take Two's wall or Eleven Up's diamond that another card still covers,
// even where only a corner of the covering card lies on it: the card stays readable, darker than
// the free cards around it.

#include "games/cards/content/pictures/card_marks.h"

namespace {

void Make(PictureMaker& maker) {
  const cardart::CardSize card = cardart::kBridge;
  maker.AddCel(card.width, card.height, [card](cairo_t* cr) {
    canvas::RoundedRect(cr, 0.5, 0.5, card.width - 1, card.height - 1, cardart::kCornerRadius);
    canvas::SetColor(cr, cardart::kCardBlack, 0.42);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3606010, "Solitaire: shade of a covered card", Make);
