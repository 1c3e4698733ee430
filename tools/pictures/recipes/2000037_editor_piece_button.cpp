// Face editor: a piece's thumbnail button, four states.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  for (int state = 0; state < 4; ++state)
    maker.AddCel(editorart::kSlotWidth, editorart::kSlotHeight, [=](cairo_t* cr) {
      canvas::RoundedRect(cr, 0.5, 0.5, editorart::kSlotWidth - 1, editorart::kSlotHeight - 1, 6);
      const style::Rgb fill =
          state == 1 ? style::kPaperShade : (state == 3 ? style::kWhite : style::kPaper);
      // State 2 shares state 0's paper fill and is told apart only by its 0.45 opacity; states 1
      // and 3 change the colour and stay fully opaque.
      canvas::SetColor(cr, fill, state == 2 ? 0.45 : 1.0);
      cairo_fill(cr);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(2000037, "Face editor: a piece's thumbnail button, four states.", Make);
