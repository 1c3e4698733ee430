// Word Search: the six command buttons, four states each.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  static const char* const kLabels[6] = {"New Puzzle", "Choose List", "Scramble",
                                         "Find Word",  "Clear",       "Solve"};
  // Cels run button by button, so a cel's index is button * 4 + state: "Find Word" takes 12 to 15.
  for (int button = 0; button < 6; ++button) {
    CelOptions options;
    // Columns come from button % 3 and rows from button / 3. Button 4 gets x 346 + 40 = 386 and y
    // 486 - 78 = 408.
    options.xOffset = wsart::kButtonColumns[button % 3] - wsart::kButtonOriginX;
    options.yOffset = wsart::kButtonRows[button / 3] - wsart::kButtonOriginY;
    for (int state = 0; state < 4; ++state)
      maker.AddCel(
          wsart::kButtonWidth, wsart::kButtonHeight,
          [=](cairo_t* cr) { wsart::CommandButton(cr, state, kLabels[button]); }, options);
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(20002, "Word Search: the six command buttons, four states each.", Make);
