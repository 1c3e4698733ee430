// The drawing of the win celebrations: their colours, the shared shapes (stars, confetti,
// sparkles, bursts, balloons, trophies, the cartoon figure) and one maker per picture.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/pictures/canvas.h"

// The celebrations play over the 800 x 600 main plane; most scenes are laid out in the 640 x 480
// area at (80, 60). Their cels are mostly transparent and trimmed (the offsets keep them in
// place), and each picture snaps its colours to one palette so that its runs stay flat.
namespace celebration {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;
constexpr CelOptions kTrimmed{true, true};

// The celebrations' colours beside the product's palette.
constexpr style::Rgb kGold{0xE8, 0xB5, 0x3A}, kGoldDark{0xA8, 0x74, 0x1A},
    kGoldLight{0xFF, 0xE3, 0x8E};
constexpr style::Rgb kVelvet{0x9E, 0x1B, 0x2F}, kVelvetDark{0x5C, 0x0E, 0x1A};
constexpr style::Rgb kSky{0x6C, 0xB8, 0xE6}, kBlue{0x3E, 0x7C, 0xC4}, kPurple{0x7B, 0x4F, 0xA0};
constexpr style::Rgb kGreen{0x5A, 0xA3, 0x5A}, kPink{0xE8, 0x6F, 0xA0}, kOrange{0xF0, 0x84, 0x2C};
constexpr style::Rgb kLemon{0xF7, 0xE0, 0x4A}, kMint{0x7F, 0xD6, 0xB2}, kCream{0xFB, 0xF1, 0xD6};
constexpr style::Rgb kWoodMid{0x74, 0x4A, 0x2C};
// The four skin tones of the product's faces.
constexpr style::Rgb kSkins[4] = {
    {0xF4, 0xCF, 0xA8}, {0xDB, 0xA5, 0x6E}, {0xA8, 0x70, 0x47}, {0x6E, 0x47, 0x2C}};
// Bright colours for confetti, balloons and bursts, in the order they are handed out.
extern const style::Rgb kFestive[8];

// A colour between two (t = 0 the first, 1 the second).
style::Rgb Mix(style::Rgb a, style::Rgb b, double t);
// A palette under construction: each colour with its shades toward black and white.
class Palette {
 public:
  Palette& Add(style::Rgb colour);
  Palette& AddShades(style::Rgb colour);
  const std::vector<style::Rgb>& Colours() const { return colours_; }

 private:
  std::vector<style::Rgb> colours_;
};
// The product's ink, paper, teal, saffron and coral with their shades, white and black.
Palette BasePalette();

// A seeded generator for the scenes' scattered things, so that every build draws the same.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double Uniform();  // [0, 1)
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  int Below(int n) { return int(Uniform() * n); }

 private:
  uint32_t state_;
};

// Shapes.
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, double turn);
void Star(cairo_t* cr, double x, double y, double size, style::Rgb fill, double alpha = 1.0);
// A four-pointed glint with a soft halo.
void Sparkle(cairo_t* cr, double x, double y, double size, style::Rgb colour, double alpha = 1.0);
// A confetti piece: a small turning rectangle, `turn` in radians, `flip` (0-1) its foreshortening.
void ConfettiPiece(cairo_t* cr, double x, double y, double size, double turn, double flip,
                   style::Rgb colour, double alpha = 1.0);
// A curling streamer from (x, y) of the given length and waviness.
void Streamer(cairo_t* cr, double x, double y, double length, double angle, double wave,
              double phase, style::Rgb colour, double alpha = 1.0);
// A firework burst at `age` (0 the bang, 1 faded out): rays of sparks with trailing dots.
void Burst(cairo_t* cr, double x, double y, double radius, double age, int rays, style::Rgb colour,
           style::Rgb second, uint32_t seed);
// A balloon of the given colour with its knot and a string swaying by `sway` (-1 to 1); (x, y) the
// top-left of its box of 56 x 150.
void Balloon(cairo_t* cr, double x, double y, style::Rgb colour, double sway);
// A trophy cup on its plinth, base centred at (x, y), `size` its height; `shine` (0-1) a light
// band sweeping across, -1 for none. The plinth's cream plate (140 x 28 at full size, 12 to 40
// pixels above the base) stays plain for a name.
void Trophy(cairo_t* cr, double x, double y, double size, double shine);
// A gold medal of radius r centred at (x, y) with a cream plate across it, turned by `turn`.
void Medal(cairo_t* cr, double x, double y, double r, double turn, double shine);

// The cartoon figure of the scenes: soft flat shapes with one darker outline. Angles in degrees,
// 0 straight down for limbs; the body leans by `lean`. (x, y) is the point between the hips.
struct Figure {
  double x = 0, y = 0, scale = 1;
  double lean = 0;  // the whole figure turns about the hips
  double headTilt = 0;
  double upperArm[2] = {15, -15}, foreArm[2] = {0, 0};  // left, right
  double thigh[2] = {8, -8}, shin[2] = {0, 0};
  int facing = 0;      // -1 left, 0 the viewer, 1 right
  int mouth = 0;       // 0 smile, 1 open laugh, 2 "o"
  bool blink = false;  // eyes closed (a happy squint)
  style::Rgb shirt = style::kTeal, trousers = style::kInk, skin = kSkins[0];
  style::Rgb hair = kWoodMid;
  int hairStyle = 0;  // 0 short, 1 curls, 2 bun, 3 cap
  bool skirt = false;
  bool bowTie = false;
  bool nearArm = true;  // false leaves out the arm nearer the viewer of a figure in profile
  bool arms = true;     // false leaves out both (the picture draws them itself)
};
void DrawFigure(cairo_t* cr, const Figure& figure);
// An arm drawn by hand through its joints: a thick line of the sleeve's colour with its outline.
void Sleeve(cairo_t* cr, const std::vector<std::pair<double, double>>& joints, style::Rgb fill,
            double width);
// The colours a figure may use, for a picture's palette.
void AddFigureColours(Palette& palette, const Figure& figure);

// Makers of the celebrations' pictures, by resource number.
void MakeGiftBox(PictureMaker& maker);                          // 2400015
void MakeMedal(PictureMaker& maker);                            // 2400010
void MakeTrophy(PictureMaker& maker);                           // 2400013
void MakePartyBunting(PictureMaker& maker);                     // 2400003
void MakePartyConfetti(PictureMaker& maker);                    // 2400004
void MakeBannerPlane(PictureMaker& maker);                      // 2400098
void MakeStarDust(PictureMaker& maker);                         // 2400099
void MakeMarqueeBoard(PictureMaker& maker);                     // 2400032
void MakeMarqueeLights(PictureMaker& maker);                    // 2400033
void MakeGalleryStill(PictureMaker& maker, int painting);       // 2400034 + painting
void MakeGalleryTransition(PictureMaker& maker, int painting);  // 2400105 + painting
void MakeGalleryEasel(PictureMaker& maker);                     // 2400042
void MakeGalleryCover(PictureMaker& maker);                     // 2400043
void MakeAcrobat(PictureMaker& maker);                          // 2400048
void MakeAwardsPresenter(PictureMaker& maker);                  // 2400054
void MakeAwardsLectern(PictureMaker& maker);                    // 2400055
void MakeAwardsWinner(PictureMaker& maker);                     // 2400056
void MakeAwardsHand(PictureMaker& maker);                       // 2400057
void MakeRainbow(PictureMaker& maker);                          // 2400058
void MakeTwirlingStar(PictureMaker& maker);                     // 2400059
void MakeStrikerTent(PictureMaker& maker);                      // 2400060
void MakeStrikerTower(PictureMaker& maker);                     // 2400061
void MakeStrikerBulbs(PictureMaker& maker);                     // 2400062
void MakeStrikerSign(PictureMaker& maker, bool lit);            // 2400063 dark, 2400064 lit
void MakeStrikerPuck(PictureMaker& maker);                      // 2400065
void MakeStrikerBell(PictureMaker& maker, bool ringing);        // 2400066 still, 2400067 ringing
void MakeStrikerMallet(PictureMaker& maker);                    // 2400068
void MakeRisingBalloon(PictureMaker& maker, int balloon);       // 2400069 + balloon
void MakeConfettiPop(PictureMaker& maker, int pop);             // 2400081 + pop
void MakeFallingStreamers(PictureMaker& maker);                 // 2400093
void MakeKickLine(PictureMaker& maker);                         // 2400094
void MakeStagePelmet(PictureMaker& maker);                      // 2400095
void MakeStageCurtain(PictureMaker& maker, bool left);          // 2400096 left, 2400097 right
void MakeRockets(PictureMaker& maker);                          // 2400100
void MakeTown(PictureMaker& maker);                             // 2400101
void MakeFireworkBurst(PictureMaker& maker, int which);  // 2400102, 2400103, 2400104 (finale)

}  // namespace celebration
