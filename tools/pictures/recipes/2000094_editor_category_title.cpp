// Face editor: the category title, one cel per category.

#include "tools/pictures/editor_art.h"

namespace {

void Make(PictureMaker& maker) {
  // The array order is the cel order, so "Head" is cel 0 and "Facial Hair" is cel 9; moving an
  // entry renumbers cels.
  static const char* const kTitles[10] = {"Head",  "Body", "Eyes",    "Brows",   "Nose",
                                          "Mouth", "Hair", "Clothes", "Glasses", "Facial Hair"};
  for (const char* title : kTitles) {
    maker.AddCel(
        editorart::kWidth, editorart::kHeight,
        [title](cairo_t* cr) {
          canvas::SelectFont(cr, style::kTitleFont, 18);
          canvas::SetColor(cr, style::kTeal);
          // Here 22 is the baseline the letters stand on, measured on the full editor-sized cel.
          cairo_move_to(cr, 96, 22);
          cairo_show_text(cr, title);
        },
        editorart::kPlaced);
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(2000094, "Face editor: the category title, one cel per category.", Make);
