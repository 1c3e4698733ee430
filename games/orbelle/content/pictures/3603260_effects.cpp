// Orbelle's effects: the burst of a tile that a laser takes (two throws, low and high, in each of
// the eight colours) and the flare of a star as a tile covers it.

#include <array>

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

// Registration ties each picture number to a small template method, which passes the number to one
// dispatcher. The dispatcher picks burst or flare from the number's range and turns the remainder
// into a colour. Both makers add one cel per step of a time t that ends at exactly 1, and all they
// draw follows from t and fixed inputs, so a cel never depends on the one before it.
constexpr int32_t kBurstLow = 3603260;
constexpr int32_t kBurstHigh = 3603270;
constexpr int32_t kFlare = 3603280;
// An offset of 9 lies past the 8 colours, which is how the flare maker knows to use starlight.
constexpr int32_t kHiddenFlare = kFlare + 9;
constexpr int kBurstCels = 10;
constexpr int kFlareCels = 8;

// Shards of the tile fly out from its middle and fall; the high throw sends them up first.
void MakeBurst(PictureMaker& maker, int color, bool high) {
  const int width = 146, height = high ? 166 : 134;
  const double cx = 73, cy = high ? 83 : 67;
  const style::Rgb tint = style::kPieceColors[color];
  for (int cel = 0; cel < kBurstCels; ++cel) {
    maker.AddCel(
        width, height,
        [=](cairo_t* cr) {
          const double t = (cel + 1.0) / kBurstCels;
          if (cel < 4) Glow(cr, cx, cy, 20 + 16 * t, Lighter(tint, 0.6), 0.9 * (1 - cel / 4.0));
          // Reseeding alike in each cel gives a shard the same angle, speed and size throughout,
          // so it seems to fly. The number of draws per shard must not depend on the cel, or later
          // shards would jump about.
          Dice dice(uint32_t(color * 31 + (high ? 7 : 3)));
          for (int shard = 0; shard < 22; ++shard) {
            const double angle = dice.Between(0, 2 * M_PI);
            const double speed = dice.Between(30, 62);
            const double lift = high ? dice.Between(20, 46) : dice.Between(0, 14);
            const double x = cx + std::cos(angle) * speed * t;
            // Lift is linear while the fall grows with t squared: a lift of 46 peaks near t =
            // 0.48, about 11 pixels up, and ends 2 pixels down (-46 + 48), outward throw aside.
            const double y = cy + std::sin(angle) * speed * t * 0.8 - lift * t + 48 * t * t;
            const double size = dice.Between(2.5, 5.5) * (1.15 - 0.5 * t);
            const double spin = dice.Between(0, M_PI) + t * 4;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, spin);
            cairo_rectangle(cr, -size / 2, -size / 2, size, size * 0.7);
            canvas::SetColor(cr, shard % 3 == 0 ? Lighter(tint, 0.5) : tint, 1.0 - 0.7 * t * t);
            cairo_fill(cr);
            cairo_restore(cr);
          }
          for (int spark = 0; spark < 8; ++spark) {
            const double angle = spark * M_PI / 4 + 0.3;
            const double r = 12 + 40 * t;
            if (cel < 7)
              Sparkle(cr, cx + std::cos(angle) * r, cy + std::sin(angle) * r * 0.8,
                      4 * (1 - t) + 1.5, 0.9 * (1 - t));
          }
        },
        CelOptions{true, true});
  }
}

// A ring that widens and rays that turn as the star is taken, in the star's colour (starlight for
// a hidden star).
void MakeFlare(PictureMaker& maker, int color) {
  const style::Rgb tint = color < kNumColors ? style::kPieceColors[color] : style::kStarlight;
  const double cx = 59, cy = 62;
  for (int cel = 0; cel < kFlareCels; ++cel) {
    maker.AddCel(
        118, 124,
        [=](cairo_t* cr) {
          const double t = (cel + 1.0) / kFlareCels;
          // Reaches 0 at t = 1 and scales each alpha below, so the last cel shows nothing.
          const double fade = 1.0 - t * t;
          Glow(cr, cx, cy, 16 + 30 * t, Lighter(tint, 0.5), 0.85 * fade);
          cairo_arc(cr, cx, cy, 8 + 44 * t, 0, 2 * M_PI);
          canvas::SetColor(cr, Lighter(tint, 0.3), 0.9 * fade);
          cairo_set_line_width(cr, 3.5 * (1 - t) + 1);
          cairo_stroke(cr);
          StarPath(cr, cx, cy, 20 + 34 * t, 2.2, 8, t * 0.9);
          canvas::SetColor(cr, style::kWhite, 0.7 * fade);
          cairo_fill(cr);
          StarPath(cr, cx, cy, 12 * (1 - 0.5 * t), 5 * (1 - 0.5 * t), 5);
          canvas::SetColor(cr, Lighter(tint, 0.7), fade);
          cairo_fill(cr);
        },
        CelOptions{true, true});
  }
}

// Each test checks only a lower bound, so the highest range must come first: 3603273 fails the
// first test, passes the second and becomes a high burst in colour 3.
void MakeEffect(PictureMaker& maker, int32_t number) {
  if (number >= kFlare) return MakeFlare(maker, number - kFlare);
  if (number >= kBurstHigh) return MakeBurst(maker, number - kBurstHigh, true);
  MakeBurst(maker, number - kBurstLow, false);
}

// The size must match the writes, 3 * 8 + 1 = 25; a spare slot would stay 0 and be registered as a
// number.
constexpr auto kNumbers = [] {
  std::array<int32_t, 3 * kNumColors + 1> numbers{};
  std::size_t n = 0;
  for (int color = 0; color < kNumColors; ++color) {
    numbers[n++] = kBurstLow + color;
    numbers[n++] = kBurstHigh + color;
    numbers[n++] = kFlare + color;
  }
  numbers[n++] = kHiddenFlare;
  return numbers;
}();

template <int32_t Number>
struct Effect {
  static void Make(PictureMaker& maker) { MakeEffect(maker, Number); }
};

const int registered = RegisterEach<Effect, kNumbers>("Orbelle effect");

}  // namespace
