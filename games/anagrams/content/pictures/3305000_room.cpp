// The Anagrams room: a bright island day, sky and sea behind the scene's window, golden sand,
// jungle leaves round the edges and the game's carved name under the board.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 800, 212);
    canvas::SetVerticalGradient(cr, 212, Mix(kSky, style::kTeal, 0.25), kSky);
    cairo_fill(cr);
    Circle(cr, 600, 90, 26);
    Fill(cr, Mix(style::kSaffron, style::kWhite, 0.55));
    for (int i = 0; i < 3; ++i) {
      canvas::EllipsePath(cr, 420 + 90 * i, 70 + 22 * (i % 2), 34, 10);
      Fill(cr, style::kWhite, 0.7);
    }
    cairo_rectangle(cr, 0, 205, 800, 50);
    canvas::SetVerticalGradient(cr, 0, style::kTeal, kSea);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 250, 800, 350);
    canvas::SetVerticalGradient(cr, 0, kSand, kSandShade);
    cairo_fill(cr);
    // Jungle on the left and the right.
    for (int i = 0; i < 18; ++i) {
      Leaf(cr, -10, 40 + 33 * i, -0.5 + 0.06 * (i % 5), 80, 16, i % 2 ? kLeaf : kLeafDark);
      Leaf(cr, 810, 30 + 33 * i, M_PI + 0.5 - 0.06 * (i % 5), 90, 18, i % 2 ? kLeaf : kLeafLight);
    }
    PalmTree(cr, 752, 600, 330, -30);
    // The name, carved under the board.
    WoodPlate(cr, 40, 500, 262, 62, 14);
    CentredText(cr, "Anagrams", 171, 530, 30, kBanana);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3305000, "Anagrams room", Make);
