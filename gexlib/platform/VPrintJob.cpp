/*
 * Works out where a rect of screen pixels lands on a printed page, and breaks text into lines that
 * fit a width. PlaceOnPage scales the rect to printer pixels, AlignRect then moves it without
 * resizing, and GetScreenPlacement runs both in that order and divides the result back to screen
 * pixels. The scale, the page metrics and the text widths come from the virtual methods of the
 * concrete job.
 */
#include "gexlib/platform/VPrintJob.h"

#include "gexlib/platform/debug.h"

namespace {

struct PageMetrics {
  int32_t printableWidth = 0;
  int32_t printableHeight = 0;
  int32_t physicalWidth = 0;
  int32_t physicalHeight = 0;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
};

bool ReadMetrics(VPrintJob* job, PageMetrics* m) {
  return job->GetPageMetrics(&m->printableWidth, &m->printableHeight, &m->physicalWidth,
                             &m->physicalHeight, &m->offsetX, &m->offsetY);
}

}  // namespace

int32_t VPrintJob::GetPageWidth() {
  PageMetrics m;
  float sx = 0, sy = 0;
  // The test on sx also guards the division. With 4800 printable pixels and a scale of 6.25 the
  // page is 768 screen pixels wide.
  if (!ReadMetrics(this, &m) || !GetScale(&sx, &sy) || sx <= 0) return 0;
  return PrintRound(m.printableWidth / sx);
}

int32_t VPrintJob::GetPageHeight() {
  PageMetrics m;
  float sx = 0, sy = 0;
  if (!ReadMetrics(this, &m) || !GetScale(&sx, &sy) || sy <= 0) return 0;
  return PrintRound(m.printableHeight / sy);
}

bool VPrintJob::PlaceOnPage(const Rect& source, Rect* destination, int32_t mode) {
  // Modes 6 to 9 name no placement and are refused with those below 1, before the destination is
  // touched.
  if (mode < PRINT_PLACE_DESTINATION ||
      (mode > PRINT_PLACE_FIT_HEIGHT && mode < PRINT_PLACE_PERCENT)) {
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  if (!destination) return false;
  float sx = 0, sy = 0;
  if (!GetScale(&sx, &sy)) return false;
  Rect& d = *destination;
  const double w = source.right - source.left;
  const double h = source.bottom - source.top;
  // Every mode but the plain destination scales the source: an empty one has no proportions (and
  // would divide by zero), so it is refused.
  if (mode != PRINT_PLACE_DESTINATION && (w <= 0 || h <= 0)) return false;
  switch (mode) {
    case PRINT_PLACE_DESTINATION:
      d = {PrintRound(d.left * sx), PrintRound(d.top * sy), PrintRound(d.right * sx),
           PrintRound(d.bottom * sy)};
      return true;
    case PRINT_PLACE_FIT_PAGE: {
      PageMetrics m;
      if (!ReadMetrics(this, &m)) return false;
      const double byHeight = m.printableHeight / h;
      const double byWidth = m.printableWidth / w;
      // The smaller ratio is the one at which both sides fit: 800 x 600 on a printable 4800 x 6400
      // gives 6 by width and about 10.7 by height, so the result is 4800 x 3600.
      const double s = byHeight < byWidth ? byHeight : byWidth;
      d.right = PrintRound(w * s) + d.left;
      d.bottom = PrintRound(h * s) + d.top;
      return true;
    }
    case PRINT_PLACE_ACTUAL_SIZE:
      // Top and left are scaled first because bottom and right are built on the scaled values.
      d.top = PrintRound(d.top * sy);
      d.bottom = PrintRound(h * sy) + d.top;
      d.left = PrintRound(d.left * sx);
      d.right = PrintRound(w * sx) + d.left;
      return true;
    case PRINT_PLACE_FIT_WIDTH: {
      // Taken while the destination is still in screen pixels. A source of 800 x 600 and a
      // destination 400 wide give 0.5, so the height is 300 screen pixels, or 1875 printer pixels
      // at a scale of 6.25.
      const double f = (d.right - d.left) / w;
      d.top = PrintRound(d.top * sy);
      d.bottom = d.top + PrintRound(h * f * sy);
      d.left = PrintRound(d.left * sx);
      d.right = PrintRound(d.right * sx);
      return true;
    }
    case PRINT_PLACE_FIT_HEIGHT: {
      const double f = (d.bottom - d.top) / h;
      d.left = PrintRound(d.left * sx);
      d.right = d.left + PrintRound(w * f * sx);
      d.top = PrintRound(d.top * sy);
      d.bottom = PrintRound(d.bottom * sy);
      return true;
    }
    default: {
      // The mode itself is the percentage: 150 gives a factor of 1.5.
      const double percent = mode / 100.0;
      d.left = PrintRound(d.left * sx);
      d.top = PrintRound(d.top * sy);
      d.right = PrintRound(w * sx * percent) + d.left;
      d.bottom = PrintRound(h * sy * percent) + d.top;
      return true;
    }
  }
}

bool VPrintJob::AlignRect(Rect* destination, int32_t flags) {
  if (!destination) return true;
  PageMetrics m;
  ReadMetrics(this, &m);
  Rect& d = *destination;
  // The size is taken once, before any move, so several flags can follow one another. On one axis
  // the last flag applied wins: top with bottom ends at the bottom.
  const int32_t width = d.right - d.left;
  const int32_t height = d.bottom - d.top;
  auto setTop = [&](int32_t top) {
    d.top = top;
    d.bottom = top + height;
  };
  auto setLeft = [&](int32_t left) {
    d.left = left;
    d.right = left + width;
  };
  if (flags & PRINT_ALIGN_TOP) setTop(0);
  if (flags & PRINT_ALIGN_BOTTOM) setTop(m.printableHeight - height);
  if (flags & PRINT_ALIGN_LEFT) setLeft(0);
  if (flags & PRINT_ALIGN_RIGHT) setLeft(m.printableWidth - width);
  // The second term is half the unprintable space, and the offset turns a physical position into a
  // printable one. With heights of 6400 printable, 6600 physical and 1400 for the rect, and an
  // offset of 50, top is 2500 + 100 - 50 = 2550. That is 2600 on the paper, which puts the middle
  // at 3300.
  if (flags & PRINT_ALIGN_CENTER_V)
    setTop(PrintRound(m.printableHeight / 2.0 - height / 2.0) +
           PrintRound((m.physicalHeight - m.printableHeight) / 2.0) - m.offsetY);
  if (flags & PRINT_ALIGN_CENTER_H)
    setLeft(PrintRound(m.printableWidth / 2.0 - width / 2.0) +
            PrintRound((m.physicalWidth - m.printableWidth) / 2.0) - m.offsetX);
  return true;
}

bool VPrintJob::GetScreenPlacement(const Rect& source, Rect* destination, int32_t mode,
                                   int32_t flags) {
  Rect local;
  // A caller that passes null learns only whether the placement works. The rect is meaningful only
  // after a true answer, since the steps write into it as they go.
  Rect* d = destination ? destination : &local;
  if (!PlaceOnPage(source, d, mode) || !AlignRect(d, flags)) return false;
  float sx = 0, sy = 0;
  if (!GetScale(&sx, &sy) || sx <= 0 || sy <= 0) return false;
  *d = {PrintRound(d->left / sx), PrintRound(d->top / sy), PrintRound(d->right / sx),
        PrintRound(d->bottom / sy)};
  return true;
}

std::vector<std::string> WrapPrintText(VPrintJob* job, const std::string& text, double size,
                                       bool bold, double width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    // Runs of spaces count as one break, and leading or trailing ones vanish; a text of spaces
    // alone gives no lines.
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string longer = line.empty() ? word : line + " " + word;
    // The first word of a line is taken unmeasured. Without the test for an empty line, a word
    // wider than the width would push an empty line ahead of itself.
    if (!line.empty() && job->MeasureText(longer, size, bold) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    at = end;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
