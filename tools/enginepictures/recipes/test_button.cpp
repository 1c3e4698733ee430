// The engine's test button (see test_pictures.h): the product's button look at a test's size.

#include "tools/enginepictures/test_pictures.h"
#include "tools/pictures/canvas.h"

namespace {

void MakeButton(PictureMaker& maker) {
  using namespace testpictures;
  // Normal, pressed, disabled, highlighted.
  const style::Rgb faces[4] = {
      style::kTeal, {0x19, 0x5A, 0x61}, {0x8C, 0x9E, 0xA0}, style::kTealLight};
  for (const style::Rgb& face : faces) {
    maker.AddCel(kButtonWidth, kButtonHeight, [face](cairo_t* cr) {
      // Square corners of whole pixels: the opaque bounds the label fills are exact.
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
      double inner = kButtonWidth - 2 * kButtonBorder, high = kButtonHeight - 2 * kButtonBorder;
      cairo_pattern_t* gradient =
          cairo_pattern_create_linear(0, kButtonBorder, 0, kButtonBorder + high);
      canvas::AddStop(gradient, 0, face);
      canvas::AddStop(gradient, 1,
                      style::Rgb{uint8_t(face.red * 0.88), uint8_t(face.green * 0.88),
                                 uint8_t(face.blue * 0.88)});
      cairo_rectangle(cr, kButtonBorder, kButtonBorder, inner, high);
      cairo_set_source(cr, gradient);
      cairo_fill(cr);
      cairo_pattern_destroy(gradient);
      canvas::SetColor(cr, style::kWhite, 0.35);
      cairo_rectangle(cr, kButtonBorder, kButtonBorder, inner, 1);
      cairo_fill(cr);
    });
  }
}
VARARU_PICTURE_RECIPE(9990005, "test push button", MakeButton);

}  // namespace
