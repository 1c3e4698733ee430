// The panel's titles, one per cel: level, round, round winner, level complete, game over, the
// game-over line and the draw.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  const auto title = [&](const char* text) {
    maker.AddCel(kPanelWidth, 120, [=](cairo_t* cr) {
      CentredText(cr, text, kPanelWidth / 2.0, 70, 44, style::kSaffron);
    });
  };
  title("Level");
  title("Round");
  title("Round Winner");
  // Level complete, with the labels over the level's, the shots' and the time's numbers.
  maker.AddCel(kPanelWidth, 320, [](cairo_t* cr) {
    CentredText(cr, "Level Complete", kPanelWidth / 2.0, 70, 44, style::kSaffron);
    CentredText(cr, "Shots", 469, 115, 22, style::kWhite);
    CentredText(cr, "Level", 163, 155, 22, style::kWhite);
    CentredText(cr, "Time", 372, 253, 22, style::kWhite);
    CentredText(cr, ":", 372, 289, 28, style::kWhite);
  });
  title("Game Over");
  maker.AddCel(kPanelWidth, 230, [](cairo_t* cr) {
    CentredText(cr, "You reached level", kPanelWidth / 2.0, 190, 24, style::kWhite);
  });
  title("It's a Draw");
}

}  // namespace

VARARU_PICTURE_RECIPE(2518, "Flindle panel titles", Make);
