// Print: the chosen printer's row of the destinations list.

#include "tools/pictures/dialog_art.h"

namespace {
void Make(PictureMaker& maker) {
  dialogart::MakeRowHighlight(maker, 320, 20);
}
}  // namespace

VARARU_PICTURE_RECIPE(3300210, "Print: the chosen printer's row of the destinations list.", Make);
