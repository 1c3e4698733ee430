// The portable half of printing: placing and aligning a rect of screen pixels on a page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gexlib/platform/object.h"
#include "gexlib/platform/rect.h"

class VWindow;

// Placement modes of a printed rectangle.
enum : int32_t {
  PRINT_PLACE_DESTINATION = 1,  // the destination rect given, in screen pixels
  PRINT_PLACE_FIT_PAGE = 2,     // as large as the printable area allows, proportions kept
  PRINT_PLACE_ACTUAL_SIZE = 3,  // the size it has on the screen
  PRINT_PLACE_FIT_WIDTH = 4,    // the destination's width, proportions kept
  PRINT_PLACE_FIT_HEIGHT = 5,   // the destination's height, proportions kept
  PRINT_PLACE_PERCENT = 10,     // this and above: that percentage of the screen size
};

// Alignment flags, applied in this order; each keeps the rect's size.
enum : int32_t {
  PRINT_ALIGN_TOP = 1,
  PRINT_ALIGN_BOTTOM = 2,
  PRINT_ALIGN_LEFT = 4,
  PRINT_ALIGN_RIGHT = 8,
  PRINT_ALIGN_CENTER_V = 0x10,  // centred on the physical page, not the printable area
  PRINT_ALIGN_CENTER_H = 0x20,
};

// Page orientations for BeginDoc; any other value keeps the printer's own.
enum : int32_t { PRINT_PORTRAIT = 1, PRINT_LANDSCAPE = 2 };

// The portable half of printing: it places a rect of screen pixels on the page and aligns it,
// working in printer pixels; a concrete job adds the printer, the document and the pixel copy.
class VPrintJob : public Object {
 public:
  ~VPrintJob() override = default;

  virtual bool BeginDoc(const char* /*documentName*/, int32_t /*orientation*/) { return false; }
  virtual bool BeginPage() { return false; }
  virtual bool EndPage() { return false; }
  virtual bool EndDoc() { return false; }
  // Prints the source rect (screen pixels) of the canvas, placed and aligned; the destination (or
  // null) comes in as the placement's input and goes out where the pixels landed, in screen pixels.
  virtual bool PrintImage(VWindow* canvas, const Rect& source, Rect* destination, int32_t mode,
                          int32_t flags) = 0;
  // The page's printable size in screen pixels; 0 without page metrics.
  virtual int32_t GetPageWidth();
  virtual int32_t GetPageHeight();
  // The destination comes in in screen pixels and goes out in printer pixels.
  virtual bool PlaceOnPage(const Rect& source, Rect* destination, int32_t mode);
  virtual bool AlignRect(Rect* destination, int32_t flags);
  // Printer dots per inch over screen dots per inch, per axis.
  virtual bool GetScale(float* x, float* y) = 0;
  // Printable width and height, physical width and height, offset of the printable area; all in
  // printer pixels; each pointer may be null.
  virtual bool GetPageMetrics(int32_t* printableWidth, int32_t* printableHeight,
                              int32_t* physicalWidth, int32_t* physicalHeight, int32_t* offsetX,
                              int32_t* offsetY) = 0;

  // Drawing at the printer's resolution: positions and sizes in printer pixels from the printable
  // area's top-left, colours as 0xRRGGBB. A job without a vector page (a test's) answers false and
  // draws nothing.
  // Windows-1252 text with its baseline's left end at (x, baseline), in the sans face, `size`
  // pixels from one line's baseline to the next.
  virtual bool DrawText(double /*x*/, double /*baseline*/, const std::string& /*text*/,
                        double /*size*/, bool /*bold*/, uint32_t /*colour*/ = 0) {
    return false;
  }
  // The advance of the text as DrawText would draw it; a job that cannot measure estimates it
  // from the size.
  virtual double MeasureText(const std::string& text, double size, bool /*bold*/) {
    return static_cast<double>(text.size()) * size * 0.55;
  }
  virtual bool DrawLine(double /*x0*/, double /*y0*/, double /*x1*/, double /*y1*/,
                        double /*width*/, uint32_t /*colour*/ = 0) {
    return false;
  }
  // A rectangle filled (lineWidth 0) or outlined with lines of that width.
  virtual bool DrawRect(double /*x*/, double /*y*/, double /*width*/, double /*height*/,
                        double /*lineWidth*/, uint32_t /*colour*/ = 0) {
    return false;
  }

  // Where the source would land, in screen pixels, without printing.
  bool GetScreenPlacement(const Rect& source, Rect* destination, int32_t mode, int32_t flags);
};

// The text broken at spaces into lines no wider than `width` as the job measures them; a word wider
// than the line stands alone on its own line.
std::vector<std::string> WrapPrintText(VPrintJob* job, const std::string& text, double size,
                                       bool bold, double width);

// x + 0.5 truncated toward zero: the rounding every placement step uses.
inline int32_t PrintRound(double x) {
  return static_cast<int32_t>(x + 0.5);
}
