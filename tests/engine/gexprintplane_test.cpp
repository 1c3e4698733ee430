/*
 * Checks planes made for printing: they paint on a canvas of their own, and their features can be
 * printed to a job. A test job records the source rect and one pixel instead of printing, which
 * shows both the placing and whether painting came first. The last test runs a real job into a PDF
 * file and reads its page size back.
 */
#include "gexlib/gexprintplane.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "gexlib/gexrect.h"
#include "gexlib/platform/PrintJob.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/program_folder.h"

namespace enginetest {
namespace {

// A job at scale 1 on a 1000 x 1000 page that keeps the colour of the canvas's pixel at the
// middle of what it was asked to print.
class PeekJob : public VPrintJob {
 public:
  bool PrintImage(VWindow* canvas, const Rect& source, Rect* destination, int32_t mode,
                  int32_t flags) override {
    // Placing comes before aligning, since the flags shift a rect that already has its size. If
    // either fails, nothing is recorded.
    if (!PlaceOnPage(source, destination, mode) || !AlignRect(destination, flags)) return false;
    lastSource = source;
    // For the source (100, 50, 140, 80) this is row 65, pixel 120. It is read during the call, so
    // paint still pending at that moment would be missed.
    middle = canvas->GetFrameBuffer()->GetPixelRow((source.top + source.bottom) /
                                                   2)[(source.left + source.right) / 2];
    return true;
  }
  bool GetScale(float* x, float* y) override {
    *x = *y = 1.0f;
    return true;
  }
  bool GetPageMetrics(int32_t* pw, int32_t* ph, int32_t* w, int32_t* h, int32_t* ox,
                      int32_t* oy) override {
    // Callers may pass null for values they don't need.
    for (int32_t* p : {pw, ph, w, h})
      if (p) *p = 1000;
    for (int32_t* p : {ox, oy})
      if (p) *p = 0;
    return true;
  }
  Rect lastSource;
  uint32_t middle = 0;
};

class PrintPlaneTest : public EngineTest {};

TEST_F(PrintPlaneTest, PaintsWhiteIntoItsOwnCanvasOnly) {
  main->SetBackgroundColor(10, 20, 30);
  RepaintAll();
  auto* page = new gexPrintPlane(300, 200);
  EXPECT_TRUE(page->IsShown());
  ASSERT_NE(page->GetCanvas(), Canvas());
  page->AddRect(nullptr, 5, 40, 30, 100, 50, 1, 0, 0, 0, 200, 0, 0);
  page->GetCanvas()->FlushDirtyRects();
  FrameBuffer* paper = page->GetCanvas()->GetFrameBuffer();
  EXPECT_EQ(paper->GetPixelRow(10)[10], Pixel(255, 255, 255));
  EXPECT_EQ(paper->GetPixelRow(199)[299], Pixel(255, 255, 255));
  // The box covers 100..140 by 50..80; the same point is checked in the window below and must
  // still show the main plane's colour there.
  EXPECT_EQ(paper->GetPixelRow(60)[110], Pixel(200, 0, 0));
  // On top of the shell's planes, yet the window's canvas is repainted from its own planes.
  RepaintAll();
  EXPECT_EQ(PixelAt(110, 60), Pixel(10, 20, 30));
  delete page;
}

TEST_F(PrintPlaneTest, PrintsAFeaturesPixelsBroughtUpToDate) {
  auto* page = new gexPrintPlane(300, 200);
  gexRect* box = page->AddRect(nullptr, 5, 40, 30, 100, 50, 1, 0, 0, 0, 0, 0, 200);
  PeekJob job;
  Rect d{};
  // Nothing was flushed yet: printing paints the pending rects first.
  ASSERT_TRUE(box->Print(&job, &d, 3, 0));
  EXPECT_EQ(job.lastSource, (Rect{100, 50, 140, 80}));
  EXPECT_EQ(job.middle, Pixel(0, 0, 200));
  EXPECT_EQ(d, (Rect{0, 0, 40, 30}));
  // A clip rect's negative edges stand for the feature's own.
  Rect clip{-1, 60, 120, -1};
  // The left edge becomes 100 and the bottom 80, both from the box, while the 60 and 120 given are
  // kept.
  ASSERT_TRUE(box->Print(&job, nullptr, 3, 0, &clip));
  EXPECT_EQ(job.lastSource, (Rect{100, 60, 120, 80}));
  Rect placed{};
  ASSERT_TRUE(box->GetPrintRect(&job, &placed, 3, 0x20));
  // The flag centres across the page: (1000 - 40) / 2 = 480.
  EXPECT_EQ(placed, (Rect{480, 0, 520, 30}));
  delete page;
}

// Runs the pdfinfo tool and returns what follows its "Page size:" label, without leading blanks or
// the newline. The result is empty if the tool can't be started or prints no such line.
std::string PdfPageSize(const std::string& path) {
  FILE* pipe = popen(("pdfinfo '" + path + "' 2>/dev/null").c_str(), "r");
  if (!pipe) return "";
  char line[512];
  std::string size;
  while (fgets(line, sizeof line, pipe)) {
    std::string text(line);
    if (text.rfind("Page size:", 0) == 0) size = text.substr(text.find_first_not_of(' ', 10));
  }
  pclose(pipe);
  if (!size.empty() && size.back() == '\n') size.pop_back();
  return size;
}

// Answers in place of the print dialog: an empty printer name selects PDF. The path argument must
// point to a std::string that is alive when the job asks.
bool SaveAs(PrintChoice* choice, void* path) {
  choice->printer.clear();
  choice->pdfPath = *static_cast<std::string*>(path);
  return true;
}

TEST_F(PrintPlaneTest, APrintedPlaneBecomesAPdfPage) {
  // Set before the job begins, so that the expected A4 does not depend on the locale of the
  // machine.
  setenv("LC_ALL", "en_GB.UTF-8", 1);
  std::string path = testsupport::ProgramFolder() + "plane.pdf";
  SetPrintDialog(SaveAs, &path);
  PrintJob job;
  ASSERT_TRUE(job.BeginDoc("Plane", PRINT_PORTRAIT));
  ASSERT_TRUE(job.BeginPage());
  auto* page = new gexPrintPlane(job.GetPageWidth(), 300);
  gexRect* title = page->AddRect(nullptr, 1, job.GetPageWidth(), 100, 0, 0, 1, 0, 0, 0, 0, 90, 0);
  gexRect* body = page->AddRect(nullptr, 2, 200, 200, 50, 100, 1, 0, 0, 0, 90, 0, 0);
  Rect d{};
  ASSERT_TRUE(title->Print(&job, &d, 3, 0));
  // Only the top edge is given; the body is to be placed right under the title, and its top must
  // come back unchanged.
  Rect below{0, d.bottom, 0, 0};
  ASSERT_TRUE(body->Print(&job, &below, 3, 0x20));
  EXPECT_EQ(below.top, d.bottom);
  ASSERT_TRUE(job.EndPage());
  ASSERT_TRUE(job.EndDoc());
  delete page;
  // The callback holds a pointer to the local path, so it must be taken out before the test
  // returns.
  SetPrintDialog(nullptr, nullptr);
  unsetenv("LC_ALL");
  EXPECT_EQ(PdfPageSize(path), "595.276 x 841.89 pts (A4)");
}

}  // namespace
}  // namespace enginetest
