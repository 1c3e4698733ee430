// The clue numbers in the squares' corner: cel n - 1 shows n, up to the most a full grid can hold.

#include <string>

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
constexpr int kMostClues = 180;

void Make(PictureMaker& maker) {
  for (int number = 1; number <= kMostClues; ++number) {
    const std::string text = std::to_string(number);
    const int width = 4 * static_cast<int>(text.size()) + 2;
    maker.AddCel(width, 8, [text](cairo_t* cr) {
      canvas::SelectFont(cr, style::kTextFont, 7.5);
      canvas::SpacedTextPath(cr, text.c_str(), -0.4, 1, 7);
      crosswordart::Fill(cr, style::kInk);
    });
  }
}
}  // namespace

VARARU_PICTURE_RECIPE(3302003, "Crosswords clue numbers", Make);
