// Plain pictures of known sizes for the tests of the engine's controls, in the tests-only folder.
#pragma once

#include <cstdint>

// Cel c of each is filled with the grey CelGrey(c) (the menu's item cels with the colours below),
// so a test can tell cels apart by a pixel.
namespace controlpictures {

constexpr uint8_t CelGrey(int32_t cel) {
  return static_cast<uint8_t>(30 + cel * 25);
}

// Check box and radio button: 8 cels of 16 x 16 (unchecked normal, pressed, disabled, highlighted,
// then the same checked).
constexpr int32_t kCheckBox = 9990101;
constexpr int32_t kCheckBoxSize = 16;

// Tab: cel 0 (selected) and cel 1 (not selected), 60 x 20.
constexpr int32_t kTab = 9990102;
constexpr int32_t kTabWidth = 60;
constexpr int32_t kTabHeight = 20;

// Scroll arrow: four button cels of 16 x 16.
constexpr int32_t kScrollArrow = 9990103;
constexpr int32_t kScrollArrowSize = 16;

// Scroll thumb: 16 x 16.
constexpr int32_t kScrollThumb = 9990104;
constexpr int32_t kScrollThumbSize = 16;

// List box background: 200 x 100.
constexpr int32_t kListBackground = 9990105;
constexpr int32_t kListWidth = 200;
constexpr int32_t kListHeight = 100;

// Highlight bar behind a selected row: 180 x 20.
constexpr int32_t kHighlightBar = 9990106;
constexpr int32_t kHighlightWidth = 180;
constexpr int32_t kHighlightHeight = 20;

// Slider ruler 120 x 10 and slider thumb 10 x 20.
constexpr int32_t kSliderRuler = 9990107;
constexpr int32_t kSliderRulerWidth = 120;
constexpr int32_t kSliderRulerHeight = 10;
constexpr int32_t kSliderThumb = 9990108;
constexpr int32_t kSliderThumbWidth = 10;
constexpr int32_t kSliderThumbHeight = 20;

// Spin button: four button cels of 14 x 10.
constexpr int32_t kSpinButton = 9990109;
constexpr int32_t kSpinButtonWidth = 14;
constexpr int32_t kSpinButtonHeight = 10;

// Edit-box background: 150 x 24.
constexpr int32_t kEditBackground = 9990110;
constexpr int32_t kEditWidth = 150;
constexpr int32_t kEditHeight = 24;

// Menu backgrounds of two widths: cels 0 to 3 item states (20 high), 4 top edge and 5 bottom edge
// (6 high), 6 separator (8 high).
constexpr int32_t kMenuNarrow = 9990111;
constexpr int32_t kMenuNarrowWidth = 100;
constexpr int32_t kMenuWide = 9990112;
constexpr int32_t kMenuWideWidth = 160;
constexpr int32_t kMenuItemHeight = 20;
constexpr int32_t kMenuEdgeHeight = 6;
constexpr int32_t kMenuSeparatorHeight = 8;

// Submenu arrow and check mark: three cels (normal, highlighted, disabled) of 8 x 8.
constexpr int32_t kMenuArrow = 9990113;
constexpr int32_t kMenuCheck = 9990114;
constexpr int32_t kMenuMarkSize = 8;

}  // namespace controlpictures
