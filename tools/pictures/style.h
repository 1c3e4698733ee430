// The product's visual language for every drawn picture: one palette, radii, shadows and fonts.
#pragma once

#include <cstdint>

// Recipes take their colours from here, never from literals of their own, so that a screen made in
// one issue sits beside a screen made in another.
namespace style {

struct Rgb {
  uint8_t red, green, blue;
};

constexpr Rgb kInk{0x2B, 0x2A, 0x33};         // body text on light panels
constexpr Rgb kPaper{0xF6, 0xEB, 0xDD};       // dialog panels, plaques
constexpr Rgb kPaperShade{0xE8, 0xD6, 0xC1};  // panel gradients, inactive tabs
constexpr Rgb kEtched{191, 157, 139};         // separators, with a white line below-right
constexpr Rgb kFrame{0x9C, 0x74, 0x60};       // panel borders
constexpr Rgb kTeal{0x1F, 0x6F, 0x78};        // primary buttons, title bars
constexpr Rgb kTealLight{0x3F, 0xA7, 0xA3};   // highlighted state
constexpr Rgb kSaffron{0xF2, 0xA5, 0x41};     // accents, stars, score digits, focus rings
constexpr Rgb kCoral{0xE4, 0x57, 0x2E};       // warnings, the red of cards and tiles
constexpr Rgb kFeltCentre{0x1E, 0x6B, 0x45}, kFeltEdge{0x14, 0x53, 0x2F};
constexpr Rgb kWoodLight{0x8A, 0x5A, 0x36}, kWoodDark{0x5E, 0x3B, 0x22};
constexpr Rgb kNightTop{0x14, 0x21, 0x3D}, kNightBottom{0x0B, 0x12, 0x26};
// The eight colours of the arcade games' pieces (Orbelle's tiles and stars): far apart in hue and
// in lightness, so that shapes carry what colour alone cannot.
constexpr Rgb kPieceColors[8] = {
    {0xE2, 0x3D, 0x3A},  // ruby
    {0xF2, 0x8C, 0x28},  // orange
    {0xF4, 0xD0, 0x3F},  // gold
    {0x4C, 0xB9, 0x4A},  // green
    {0x27, 0xB8, 0xC4},  // turquoise
    {0x3D, 0x6F, 0xE4},  // blue
    {0x9B, 0x5B, 0xD8},  // violet
    {0xEC, 0x6A, 0xB0},  // rose
};
constexpr Rgb kStarlight{0xFF, 0xF4, 0xD6};                             // lit stars and their lines
constexpr Rgb kIvory{0xFB, 0xF5, 0xE6}, kIvoryShade{0xEE, 0xE2, 0xC6};  // mahjong tile faces
constexpr Rgb kTileSide{0xD8, 0xC4, 0x9C}, kTileSideDark{0xB9, 0x9E, 0x72};     // their depth
constexpr Rgb kSandstone{0xF0, 0xE0, 0xBD}, kSandstoneShade{0xE0, 0xCA, 0x9C};  // Egyptian tiles
constexpr Rgb kJade{0x2E, 0x85, 0x4F};   // the green of bamboo and dragons on tiles
constexpr Rgb kLapis{0x23, 0x4E, 0x8C};  // the blue of the Egyptian tiles' motifs
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kBlack{0x00, 0x00, 0x00};

// Geometry, in pixels.
constexpr double kPanelRadius = 10;
constexpr double kPanelFrameWidth = 2;
constexpr double kButtonRadius = 8;

// A soft drop shadow: offset, blur radius and opacity of black.
struct Shadow {
  double dx, dy, blur, opacity;
};
constexpr Shadow kButtonShadow{0, 2, 3, 0.35};
constexpr Shadow kTitleShadow{0, 4, 8, 0.40};

// Fonts (Debian fonts-comfortaa, fonts-dejavu-core, and fonts-arphic-ukai for the characters on
// mahjong tiles).
constexpr const char* kTitleFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* kTextFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kTextBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kDigitsFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
constexpr const char* kCjkFont = "/usr/share/fonts/truetype/arphic/ukai.ttc";

}  // namespace style
