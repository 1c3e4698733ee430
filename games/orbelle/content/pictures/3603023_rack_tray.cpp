// Orbelle's rack tray on the right-hand panel: the game's name and the ten sockets of the rack.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

// Paints the title, the tray and ten sockets into one screen cel. The two tables are read in
// parallel: entry n of each gives the top left of slot n's tile view, not of the socket itself,
// which is set in by kFaceX less a margin.
constexpr int kRackX[10] = {664, 715, 689, 638, 740, 664, 715, 689, 638, 740};
// From the bottom up the rows hold 2, 3, 2 and 3 slots, 51 apart, with the pairs shifted by about
// half a slot.
constexpr int kRackY[10] = {255, 255, 204, 204, 204, 153, 153, 102, 102, 102};

void Make(PictureMaker& maker) {
  AddScreenCel(maker, [](cairo_t* cr) {
    // The title, lettered with a star over its first letter.
    cairo_save(cr);
    // The shadow draws the lettering on a context of its own, so its text, size and place must
    // match the call below.
    canvas::SoftShadow(cr, kScreenWidth, kScreenHeight, style::kTitleShadow, [](cairo_t* c) {
      CentredText(c, "Orbelle", style::kTitleFont, 34, 710, 62, 1.5);
      cairo_fill(c);
    });
    CentredText(cr, "Orbelle", style::kTitleFont, 34, 710, 62, 1.5);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 36, 0, 64);
    canvas::AddStop(gold, 0.0, Lighter(style::kSaffron, 0.45));
    canvas::AddStop(gold, 1.0, style::kSaffron);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    cairo_restore(cr);
    Glow(cr, 656, 30, 9, style::kStarlight, 0.8);
    StarPath(cr, 656, 30, 5.5, 2.2, 5);
    canvas::SetColor(cr, style::kStarlight);
    cairo_fill(cr);
    // The tray behind the sockets.
    canvas::RoundedRect(cr, 630, 94, 166, 218, 14);
    canvas::SetColor(cr, Darker(kSlate, 0.45), 0.85);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kTeal, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int slot = 0; slot < 10; ++slot) {
      // The socket is 1.5 larger than a tile's face on each side, so its edge shows round a tile
      // lying in it.
      const double x = kRackX[slot] + kFaceX - 1.5, y = kRackY[slot] + kFaceX - 1.5;
      canvas::RoundedRect(cr, x, y, kFaceSize + 3, kFaceSize + 3, kFaceRadius + 1);
      cairo_pattern_t* socket = cairo_pattern_create_linear(0, y, 0, y + kFaceSize);
      canvas::AddStop(socket, 0.0, Darker(kWell, 0.55));
      canvas::AddStop(socket, 1.0, Darker(kWell, 0.1));
      cairo_set_source(cr, socket);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(socket);
      canvas::SetColor(cr, style::kTealLight, 0.35);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3603023, "Orbelle rack tray", Make);
