// The outline under every pile of the search inspection view, empty or not.

#include "games/cards/content/pictures/card_marks.h"

namespace {

void Make(PictureMaker& maker) {
  cardart::MakeOutline(maker, cardart::kBridge);
}

}  // namespace

VARARU_PICTURE_RECIPE(27759, "Search inspection pile outline", Make);
