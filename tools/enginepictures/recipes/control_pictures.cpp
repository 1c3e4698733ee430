// Plain pictures for the tests of the engine's controls (see control_pictures.h): solid cels of
// exact sizes, one grey per cel.

#include "tools/enginepictures/control_pictures.h"

#include "tools/pictures/canvas.h"

namespace {

using namespace controlpictures;

// Draws each test picture as solid cels, whose grey rises by 25 from 30 with the cel's index. The
// Make functions only choose a cel count and a size from the shared header, and the recipes at the
// end tie each to its picture number. Those numbers are written out there, so they must be kept
// equal to the header's constants by hand.
void AddGreyCels(PictureMaker& maker, int count, int width, int height) {
  for (int c = 0; c < count; c++) {
    maker.AddCel(width, height, [c, width, height](cairo_t* cr) {
      const double grey = CelGrey(c) / 255.0;
      cairo_set_source_rgb(cr, grey, grey, grey);
      cairo_rectangle(cr, 0, 0, width, height);
      cairo_fill(cr);
    });
  }
}

// Greys run from 30 to 205; the checked half starts at cel 4 with 130.
void MakeCheckBox(PictureMaker& m) {
  AddGreyCels(m, 8, kCheckBoxSize, kCheckBoxSize);
}
void MakeTab(PictureMaker& m) {
  AddGreyCels(m, 2, kTabWidth, kTabHeight);
}
void MakeScrollArrow(PictureMaker& m) {
  AddGreyCels(m, 4, kScrollArrowSize, kScrollArrowSize);
}
// A picture with a single cel has grey 30, so such pictures differ from each other in size, not
// colour.
void MakeScrollThumb(PictureMaker& m) {
  AddGreyCels(m, 1, kScrollThumbSize, kScrollThumbSize);
}
void MakeListBackground(PictureMaker& m) {
  AddGreyCels(m, 1, kListWidth, kListHeight);
}
void MakeHighlightBar(PictureMaker& m) {
  AddGreyCels(m, 1, kHighlightWidth, kHighlightHeight);
}
void MakeSliderRuler(PictureMaker& m) {
  AddGreyCels(m, 1, kSliderRulerWidth, kSliderRulerHeight);
}
void MakeSliderThumb(PictureMaker& m) {
  AddGreyCels(m, 1, kSliderThumbWidth, kSliderThumbHeight);
}
void MakeSpinButton(PictureMaker& m) {
  AddGreyCels(m, 4, kSpinButtonWidth, kSpinButtonHeight);
}
void MakeEditBackground(PictureMaker& m) {
  AddGreyCels(m, 1, kEditWidth, kEditHeight);
}

// Menu cels differ in height, so they cannot go through AddGreyCels, which takes one size for the
// whole picture.
void AddMenuCels(PictureMaker& maker, int width) {
  // The index is the cel number: cel 4, the top edge, is 6 high with grey 130, and cel 6, the
  // separator, is 8 high with grey 180.
  const int heights[7] = {kMenuItemHeight, kMenuItemHeight, kMenuItemHeight,     kMenuItemHeight,
                          kMenuEdgeHeight, kMenuEdgeHeight, kMenuSeparatorHeight};
  for (int c = 0; c < 7; c++) {
    // The array is captured by reference, so the drawing must happen before this function returns.
    maker.AddCel(width, heights[c], [c, width, &heights](cairo_t* cr) {
      const double grey = CelGrey(c) / 255.0;
      cairo_set_source_rgb(cr, grey, grey, grey);
      cairo_rectangle(cr, 0, 0, width, heights[c]);
      cairo_fill(cr);
    });
  }
}
void MakeMenuNarrow(PictureMaker& m) {
  AddMenuCels(m, kMenuNarrowWidth);
}
void MakeMenuWide(PictureMaker& m) {
  AddMenuCels(m, kMenuWideWidth);
}
// The submenu arrow and the check mark share this: greys 30, 55 and 80 for normal, highlighted and
// disabled.
void MakeMenuMark(PictureMaker& m) {
  AddGreyCels(m, 3, kMenuMarkSize, kMenuMarkSize);
}

VARARU_PICTURE_RECIPE(9990101, "test check box", MakeCheckBox);
VARARU_PICTURE_RECIPE(9990102, "test tab", MakeTab);
VARARU_PICTURE_RECIPE(9990103, "test scroll arrow", MakeScrollArrow);
VARARU_PICTURE_RECIPE(9990104, "test scroll thumb", MakeScrollThumb);
VARARU_PICTURE_RECIPE(9990105, "test list background", MakeListBackground);
VARARU_PICTURE_RECIPE(9990106, "test highlight bar", MakeHighlightBar);
VARARU_PICTURE_RECIPE(9990107, "test slider ruler", MakeSliderRuler);
VARARU_PICTURE_RECIPE(9990108, "test slider thumb", MakeSliderThumb);
VARARU_PICTURE_RECIPE(9990109, "test spin button", MakeSpinButton);
VARARU_PICTURE_RECIPE(9990110, "test edit background", MakeEditBackground);
VARARU_PICTURE_RECIPE(9990111, "test narrow menu", MakeMenuNarrow);
VARARU_PICTURE_RECIPE(9990112, "test wide menu", MakeMenuWide);
VARARU_PICTURE_RECIPE(9990113, "test submenu arrow", MakeMenuMark);
VARARU_PICTURE_RECIPE(9990114, "test check mark", MakeMenuMark);

}  // namespace
