// The pictures the engine's tests draw and hit-test: numbers reserved for tests, drawn by the data
// build into a tests-only folder (never the product's archives), and the exact colours they hold.
#pragma once

#include <cstdint>

namespace testpictures {

struct Colour {
  uint8_t red, green, blue;
};

// 800 x 600, opaque: the top half one colour, the bottom half another.
constexpr int32_t kBackground = 9990001;
constexpr Colour kBackgroundTop{40, 80, 120};
constexpr Colour kBackgroundBottom{60, 100, 20};

// 200 x 100, opaque, whose cel carries the offset (100, 50).
constexpr int32_t kOffsetPicture = 9990002;
constexpr Colour kOffsetColour{230, 210, 190};
constexpr int32_t kOffsetX = 100;
constexpr int32_t kOffsetY = 50;

// 21 x 21 white disc: alpha 200 within radius 5 of the centre, 100 out to radius 10, 0 outside.
constexpr int32_t kDisc = 9990003;
constexpr uint8_t kDiscInnerAlpha = 200;
constexpr uint8_t kDiscOuterAlpha = 100;

// Four 8 x 8 opaque cels: red, green, blue, yellow.
constexpr int32_t kStrip = 9990004;
constexpr Colour kStripColours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};

// A 40 x 20 push button in the product's look, four cels (normal, pressed, disabled,
// highlighted): a rounded teal face inside a fully transparent border of kButtonBorder pixels, so
// that its opaque bounds (where the label goes) start kButtonBorder pixels in.
constexpr int32_t kButton = 9990005;
constexpr int32_t kButtonWidth = 40;
constexpr int32_t kButtonHeight = 20;
constexpr int32_t kButtonBorder = 3;

// The folder of the tools' output folder that holds them, as "<number>.TEX".
constexpr const char* kFolder = "testpictures";

}  // namespace testpictures
