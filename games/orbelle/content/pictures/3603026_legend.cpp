// Orbelle's legend: the board's pieces drawn as in the game, each beside a line on what it does.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

// Paints a help page as a single cel: a title, then seven rows with icons on a dark strip to the
// left and text to the right. Make lays down the strips first, then goes through the rows, passing
// each one's origin to a small drawing function and its text to Lines. Row numbers are written out
// in both calls, so a row that moves needs both changed. Tiles come from the shared painting
// helpers; other icons are drawn here by hand.
constexpr int kWidth = 420;
constexpr int kHeight = 560;
constexpr double kIconX = 22;
constexpr double kTextX = 146;
constexpr double kRowTop = 70;
// Row n starts at 70 + 68 n. Row 6 starts at 478 and its strip ends at 534, inside the height of
// 560; an eighth row would run off the foot.
constexpr double kRowStep = 68;

// A tile of the game at (x, y), the top left of its 50 x 50 view.
void Tile(cairo_t* cr, double x, double y, int shape, int color) {
  // The body and symbol helpers take no position, so the origin is moved to the tile and put back
  // afterwards.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  PaintTileBody(cr, style::kPieceColors[color]);
  PaintSymbol(cr, shape, style::kPieceColors[color]);
  cairo_restore(cr);
}

// A plain well without the room's gradient and light edge. It adds kFaceX itself, so callers pass
// the corner of the view, as for Tile.
void Well(cairo_t* cr, double x, double y) {
  canvas::RoundedRect(cr, x + kFaceX, y + kFaceX, kFaceSize, kFaceSize, kFaceRadius);
  canvas::SetColor(cr, kWell);
  cairo_fill(cr);
}

// Gathers the lines into one path and fills it once. Baselines fall at y + 18, 34 and 50, so three
// lines fit a strip 58 high. Nothing wraps: each string must fit between x = 146 and the page's
// edge at 420.
void Lines(cairo_t* cr, double y, std::initializer_list<const char*> lines) {
  canvas::SelectFont(cr, style::kTextFont, 12.5);
  double baseline = y + 18;
  for (const char* line : lines) {
    cairo_move_to(cr, kTextX, baseline);
    cairo_text_path(cr, line);
    baseline += 16;
  }
  canvas::SetColor(cr, style::kInk);
  cairo_fill(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, [](cairo_t* cr) {
    CentredText(cr, "Orbelle", style::kTitleFont, 28, kWidth / 2.0, 44, 1.5);
    canvas::SetColor(cr, style::kTeal);
    cairo_fill(cr);
    auto strip = [cr](int row) {
      const double y = kRowTop + row * kRowStep;
      canvas::RoundedRect(cr, 14, y - 2, 118, kRowStep - 10, 9);
      canvas::SetColor(cr, Darker(style::kNightTop, 0.1));
      cairo_fill(cr);
    };
    for (int row = 0; row < 7; ++row) strip(row);
    // Calls draw with the top left of the row's icons; for row 2 that is (22, 70 + 136 + 2) = (22,
    // 208).
    auto icons = [cr](int row, auto draw) { draw(kIconX, kRowTop + row * kRowStep + 2); };
    icons(0, [cr](double x, double y) {
      // The three tiles act out the rule: the first two share colour 0, the last two share shape
      // 1.
      Tile(cr, x - 8, y, 0, 0);
      Tile(cr, x + 26, y, 1, 0);
      Tile(cr, x + 60, y, 1, 5);
    });
    Lines(cr, kRowTop + 0 * kRowStep,
          {"Lay tiles beside tiles. Every tile", "it touches must share its colour",
           "or its shape."});
    icons(1, [cr](double x, double y) {
      Well(cr, x + 8, y);
      cairo_save(cr);
      cairo_translate(cr, x + 8, y);
      const double c = kCel / 2.0;
      Glow(cr, c, c, 19, style::kPieceColors[3], 0.7);
      StarPath(cr, c, c + 0.5, 13.5, 5.6, 5);
      canvas::SetColor(cr, style::kPieceColors[3]);
      cairo_fill(cr);
      cairo_restore(cr);
      // Colour 3 again, as the star's, since the text speaks of a tile of its colour.
      Tile(cr, x + 50, y, 8, 3);
    });
    Lines(cr, kRowTop + 1 * kRowStep,
          {"Cover a star with a tile of its", "colour. The level's stars light",
           "up its constellation."});
    icons(2, [cr](double x, double y) {
      Well(cr, x + 28, y);
      cairo_arc(cr, x + 53, y + 25, 16, 0, 2 * M_PI);
      canvas::SetColor(cr, kSignalGreen, 0.8);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      Glow(cr, x + 53, y + 25, 8, kSignalGreen, 0.8);
    });
    Lines(cr, kRowTop + 2 * kRowStep,
          {"Hidden stars lie under empty", "squares: the detector pings when",
           "a tile lands near one."});
    icons(3, [cr](double x, double y) {
      cairo_save(cr);
      cairo_translate(cr, x + 28, y);
      const int colors[4] = {0, 3, 5, 2};
      for (int quarter = 0; quarter < 4; ++quarter) {
        cairo_save(cr);
        // The clip uses up the face's path, so the quarter starts from an empty one and is cut to
        // the tile's outline. The restore lifts the clip before the next quarter.
        FaceRect(cr);
        cairo_clip(cr);
        QuarterPath(cr, quarter);
        canvas::SetColor(cr, style::kPieceColors[colors[quarter]]);
        cairo_fill(cr);
        cairo_restore(cr);
      }
      cairo_arc(cr, kCel / 2.0, kCel / 2.0, 4.2, 0, 2 * M_PI);
      canvas::SetColor(cr, style::kWhite);
      cairo_fill(cr);
      cairo_restore(cr);
    });
    Lines(cr, kRowTop + 3 * kRowStep,
          {"A many-coloured tile matches by", "the colour of each side. Right-",
           "click it in the rack to turn it."});
    icons(4, [cr](double x, double y) {
      cairo_save(cr);
      cairo_translate(cr, x + 28, y);
      PaintTileBody(cr, Mix(kSlate, style::kBlack, 0.2));
      Glow(cr, kCel / 2.0, kCel / 2.0, 13, kLaserRed, 0.9);
      cairo_arc(cr, kCel / 2.0, kCel / 2.0, 6.5, 0, 2 * M_PI);
      canvas::SetColor(cr, kLaserRed);
      cairo_fill(cr);
      cairo_restore(cr);
    });
    Lines(cr, kRowTop + 4 * kRowStep,
          {"A laser takes one tile off the", "board; lay it on the tile."});
    icons(5, [cr](double x, double y) {
      for (int i = 0; i < 5; ++i) {
        canvas::RoundedRect(cr, x - 4 + i * 21, y + 14, 19, 19, 4);
        // The step of 3 gives colours 0, 3, 6, 1 and 4, five different ones, to show that a full
        // line need not match.
        canvas::SetColor(cr, style::kPieceColors[(i * 3) % 8]);
        cairo_fill(cr);
      }
      cairo_move_to(cr, x - 6, y + 23.5);
      cairo_line_to(cr, x + 104, y + 23.5);
      canvas::SetColor(cr, style::kWhite, 0.9);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    });
    Lines(cr, kRowTop + 5 * kRowStep,
          {"Fill a row or a column and it", "clears: you win a re-rack too."});
    icons(6, [cr](double x, double y) {
      for (int lamp = 0; lamp < 5; ++lamp) {
        const double lx = x + 4 + lamp * 18, ly = y + 24;
        // Three of the five lamps are lit; the others get a glow of zero strength.
        Glow(cr, lx, ly, 8, style::kSaffron, lamp < 3 ? 0.7 : 0.0);
        cairo_arc(cr, lx, ly, 4, 0, 2 * M_PI);
        canvas::SetColor(cr, lamp < 3 ? style::kSaffron : Darker(style::kSaffron, 0.7));
        cairo_fill(cr);
      }
    });
    Lines(cr, kRowTop + 6 * kRowStep,
          {"Re-racks left. R draws a new rack;", "Ctrl+Z takes back the last tile."});
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3603026, "Orbelle legend", Make);
