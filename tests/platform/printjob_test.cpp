/*
 * Tests printing in two layers. PageJob supplies fixed page metrics to VPrintJob, so its placement
 * arithmetic can be checked without output. The PdfPrinting tests run a real PrintJob through
 * BeginDoc, BeginPage, drawing, EndPage and EndDoc, with a dialog callback choosing the PDF path,
 * and several inspect the file with pdfinfo or pdftotext. The dialog, the print folder and the
 * locale variable are process-wide, so the fixture clears the dialog and LocaleScope restores the
 * locale.
 */
#include "gexlib/platform/PrintJob.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "gexlib/platform/VPrintJob.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/null_window.h"
#include "tests/support/program_folder.h"

namespace {

// A job on a page of given metrics and scale, printing nowhere.
class PageJob : public VPrintJob {
 public:
  // A physical size of 0 means the sheet is as large as its printable area. The six metrics are
  // stored in the order in which GetPageMetrics hands them out: printable size, sheet size, then
  // the offset of the printable area.
  PageJob(float scale, int32_t printableW, int32_t printableH, int32_t physicalW = 0,
          int32_t physicalH = 0, int32_t offX = 0, int32_t offY = 0)
      : scale_(scale), metrics_{printableW,
                                printableH,
                                physicalW ? physicalW : printableW,
                                physicalH ? physicalH : printableH,
                                offX,
                                offY} {}
  bool PrintImage(VWindow*, const Rect&, Rect*, int32_t, int32_t) override { return false; }
  bool GetScale(float* x, float* y) override {
    if (x) *x = scale_;
    if (y) *y = scale_;
    return true;
  }
  // With hasMetrics off the call fails and leaves the outputs untouched, which stands for a
  // printer that cannot describe its page.
  bool GetPageMetrics(int32_t* pw, int32_t* ph, int32_t* w, int32_t* h, int32_t* ox,
                      int32_t* oy) override {
    if (!hasMetrics) return false;
    if (pw) *pw = metrics_[0];
    if (ph) *ph = metrics_[1];
    if (w) *w = metrics_[2];
    if (h) *h = metrics_[3];
    if (ox) *ox = metrics_[4];
    if (oy) *oy = metrics_[5];
    return true;
  }
  bool hasMetrics = true;

 private:
  float scale_;
  int32_t metrics_[6];
};

// One row of the placement table. Source and destinationIn are in screen pixels and scale is
// printer pixels per screen pixel.
struct PlacementCase {
  const char* what;
  float scale;
  Rect source;
  Rect destinationIn;
  // Modes 1 to 5 are the given rectangle, fit page, actual size, fit width and fit height. Larger
  // values such as 50 or 135 are percentages, while 0, 7 and negative values are refused.
  int32_t mode;
  // Alignment bits, applied after placement: 1 left, 2 right, 4 top, 8 bottom, and 0x10 with 0x20
  // to centre both ways. With 0 the rectangle stays where it was placed.
  int32_t flags;
  bool placed;
  Rect destinationOut;  // printer pixels
};

// A printable area of 4800 x 6000 on a 5100 x 6600 sheet whose printable area starts at (100, 200):
// not centred, so centring on the paper differs from centring on the printable area.
class PlacementTable : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTable, PlacesAndAligns) {
  const PlacementCase& c = GetParam();
  PageJob job(c.scale, 4800, 6000, 5100, 6600, 100, 200);
  // PlaceOnPage reads the corner or size it needs from this rectangle and overwrites it with the
  // result, so it works on a copy of the case.
  Rect d = c.destinationIn;
  // The && keeps AlignRect from running on a rectangle that was refused. After a refusal only the
  // return value is checked, not the rectangle.
  const bool placed = job.PlaceOnPage(c.source, &d, c.mode) && job.AlignRect(&d, c.flags);
  EXPECT_EQ(placed, c.placed);
  if (c.placed) {
    EXPECT_EQ(d.left, c.destinationOut.left);
    EXPECT_EQ(d.top, c.destinationOut.top);
    EXPECT_EQ(d.right, c.destinationOut.right);
    EXPECT_EQ(d.bottom, c.destinationOut.bottom);
  }
}

// Results are rounded to the nearest printer pixel: at 6.25, the edges 10 and 30 become 62.5 and
// 187.5, hence 63 and 188. Fit page takes the smaller ratio: 100 x 400 gives 48 and 15, so 1500 x
// 6000, and its corner (7, 9) is used unscaled. Actual size scales the corner too: (2, 4) becomes
// (13, 25), and 100 x 80 becomes 625 x 500. Fit width derives the height from the source: 100 wide
// at scale 2 is 200, and a 200 x 100 source then gives a height of 100.
INSTANTIATE_TEST_SUITE_P(
    Modes, PlacementTable,
    testing::Values(
        PlacementCase{"destination",
                      6.25f,
                      {0, 0, 10, 10},
                      {10, 20, 30, 41},
                      1,
                      0,
                      true,
                      {63, 125, 188, 256}},
        PlacementCase{
            "fit page, height limits", 6.25f, {0, 0, 400, 300}, {}, 2, 0, true, {0, 0, 4800, 3600}},
        PlacementCase{"fit page keeps the given corner",
                      6.25f,
                      {0, 0, 100, 400},
                      {7, 9, 0, 0},
                      2,
                      0,
                      true,
                      {7, 9, 1507, 6009}},
        PlacementCase{
            "actual size", 6.25f, {50, 50, 150, 130}, {2, 4, 0, 0}, 3, 0, true, {13, 25, 638, 525}},
        PlacementCase{
            "fit width", 2.0f, {0, 0, 200, 100}, {10, 10, 110, 0}, 4, 0, true, {20, 20, 220, 120}},
        PlacementCase{
            "fit height", 2.0f, {0, 0, 200, 100}, {10, 10, 0, 60}, 5, 0, true, {20, 20, 220, 120}},
        PlacementCase{"percent 135", 1.0f, {0, 0, 100, 100}, {}, 135, 0, true, {0, 0, 135, 135}},
        PlacementCase{"percent 50 at a corner",
                      6.25f,
                      {0, 0, 100, 60},
                      {4, 8, 0, 0},
                      50,
                      0,
                      true,
                      {25, 50, 338, 238}},
        PlacementCase{"align top left",
                      1.0f,
                      {0, 0, 100, 50},
                      {30, 40, 0, 0},
                      3,
                      1 | 4,
                      true,
                      {0, 0, 100, 50}},
        PlacementCase{"align bottom right",
                      1.0f,
                      {0, 0, 100, 50},
                      {},
                      3,
                      2 | 8,
                      true,
                      {4700, 5950, 4800, 6000}},
        // Centred on the sheet: 2350 + 150 - 100 across, 2975 + 300 - 200 down.
        PlacementCase{"centre on the paper",
                      1.0f,
                      {0, 0, 100, 50},
                      {},
                      3,
                      0x10 | 0x20,
                      true,
                      {2400, 3075, 2500, 3125}},
        PlacementCase{"mode 0 refused", 1.0f, {0, 0, 10, 10}, {}, 0, 0, false, {}},
        PlacementCase{"mode 7 refused", 1.0f, {0, 0, 10, 10}, {}, 7, 0, false, {}},
        PlacementCase{"negative mode refused", 1.0f, {0, 0, 10, 10}, {}, -3, 0, false, {}},
        PlacementCase{"fit page of an empty source", 1.0f, {5, 5, 5, 50}, {}, 2, 0, false, {}},
        PlacementCase{"fit width of a source without height",
                      1.0f,
                      {0, 5, 50, 5},
                      {0, 0, 10, 0},
                      4,
                      0,
                      false,
                      {}},
        PlacementCase{"percent of an empty source", 1.0f, {0, 0, 0, 0}, {}, 100, 0, false, {}}));

// The printable size is divided by the scale: 4800 / 6.25 = 768 and 6000 / 6.25 = 960. Without
// metrics both answers are 0.
TEST(PrintPage, PageSizeInScreenPixels) {
  PageJob job(6.25f, 4800, 6000);
  EXPECT_EQ(job.GetPageWidth(), 768);
  EXPECT_EQ(job.GetPageHeight(), 960);
  job.hasMetrics = false;
  EXPECT_EQ(job.GetPageWidth(), 0);
  EXPECT_EQ(job.GetPageHeight(), 0);
}

TEST(PrintPage, ScreenPlacementConvertsBack) {
  PageJob job(6.25f, 4800, 6000, 4800, 6000);
  Rect d{};
  ASSERT_TRUE(job.GetScreenPlacement({0, 0, 400, 300}, &d, 2, 0x20));
  // 4800 x 3600 printer pixels are 768 x 576 on the screen, centred across.
  EXPECT_EQ(d.left, 0);
  EXPECT_EQ(d.right, 768);
  EXPECT_EQ(d.bottom, 576);
  // The destination is optional. A null pointer still reports whether the placement is possible.
  EXPECT_TRUE(job.GetScreenPlacement({0, 0, 100, 100}, nullptr, 3, 0));
  EXPECT_FALSE(job.GetScreenPlacement({0, 0, 0, 100}, &d, 2, 0));
}

// The territory is the part after the underscore, up to a "." or "@". It has to match as a whole,
// so "en_USX" does not count as US. A locale without a territory, an empty one and a null pointer
// all give A4.
TEST(PrintPaper, FollowsTheLocaleTerritory) {
  struct {
    const char* locale;
    const char* paper;
  } cases[] = {{"en_US.UTF-8", "Letter"}, {"fr_CA", "Letter"},
               {"es_MX.utf8", "Letter"},  {"en_GB.UTF-8", "A4"},
               {"de_DE@euro", "A4"},      {"C", "A4"},
               {"POSIX", "A4"},           {nullptr, "A4"},
               {"en_USX", "A4"},          {"", "A4"}};
  for (const auto& c : cases)
    EXPECT_STREQ(PaperForLocale(c.locale).name, c.paper) << (c.locale ? c.locale : "(none)");
}

// pdfinfo's answer for one key, such as "Pages" or "Page size".
std::string PdfInfo(const std::string& path, const std::string& key) {
  // If pdfinfo is missing or fails, its message is discarded and the answer is an empty string, so
  // the comparison in the test fails.
  std::string command = "pdfinfo '" + path + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  char line[512];
  std::string value;
  while (fgets(line, sizeof line, pipe)) {
    std::string text(line);
    // The match must be at the start of the line and include the colon, so that a key such as
    // "Page" would not pick up the "Pages" line.
    if (text.rfind(key + ":", 0) == 0) {
      value = text.substr(key.size() + 1);
      value.erase(0, value.find_first_not_of(' '));
      // Cuts the trailing newline and spaces. For a blank value the search gives npos, and npos +
      // 1 is 0, so the whole text is erased.
      value.erase(value.find_last_not_of("\n ") + 1);
    }
  }
  pclose(pipe);
  return value;
}

// Stands in for the print dialog. An empty printer name selects PDF output, and the context must
// point to a std::string holding the path, which has to stay alive while the dialog can be called.
// Returning true accepts the choice.
bool ChoosePdf(PrintChoice* choice, void* context) {
  choice->printer.clear();
  choice->pdfPath = *static_cast<std::string*>(context);
  return true;
}

// Returning false is how a dialog reports that the user cancelled.
bool Cancel(PrintChoice*, void*) {
  return false;
}

// A locale for the paper, set for one test and put back.
class LocaleScope {
 public:
  explicit LocaleScope(const char* locale) {
    const char* old = getenv("LC_ALL");
    // The value is copied because the setenv below may invalidate the pointer from getenv. A null
    // saved_ records that the variable was not set, which differs from being set to an empty
    // string.
    if (old) saved_ = std::make_unique<std::string>(old);
    setenv("LC_ALL", locale, 1);
  }
  ~LocaleScope() {
    if (saved_)
      setenv("LC_ALL", saved_->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }

 private:
  std::unique_ptr<std::string> saved_;
};

class PdfPrinting : public testing::Test {
 protected:
  void SetUp() override {
    canvas.Create(200, 100);
    FrameBuffer* frame = canvas.GetFrameBuffer();
    frame->FillRect(0, 0, 199, 99, 0xFF2050A0u, kDrawOpaque);
  }
  // The tests pass pointers to their local strings as context, so the dialog must not stay
  // registered after a test ends.
  void TearDown() override { SetPrintDialog(nullptr, nullptr); }

  NullWindow canvas;
};

TEST_F(PdfPrinting, WritesEveryPageOnTheLocalesPaper) {
  struct {
    const char* locale;
    int32_t orientation;
    const char* size;
  } cases[] = {{"en_GB.UTF-8", PRINT_PORTRAIT, "595.276 x 841.89 pts (A4)"},
               {"en_US.UTF-8", PRINT_PORTRAIT, "612 x 792 pts (letter)"},
               {"de_DE.UTF-8", PRINT_LANDSCAPE, "841.89 x 595.276 pts (A4)"}};
  for (const auto& c : cases) {
    // Set before BeginDoc, because the paper follows the locale. LC_ALL takes precedence over the
    // other locale variables, so the rest of the environment has no influence.
    LocaleScope locale(c.locale);
    std::string path = testsupport::ProgramFolder() + "puzzle-" + c.locale + ".pdf";
    SetPrintDialog(ChoosePdf, &path);
    PrintJob job;
    ASSERT_TRUE(job.BeginDoc("Puzzle", c.orientation)) << c.locale;
    for (int page = 0; page < 2; ++page) {
      ASSERT_TRUE(job.BeginPage());
      Rect d{};
      // The canvas is twice as wide as high, wider in shape than even the landscape page, so the
      // width limits the fit in each case. The result is in screen pixels, and rounding may shift
      // it by one.
      EXPECT_TRUE(job.PrintImage(&canvas, {0, 0, 200, 100}, &d, 2, 0x20));
      // Fit to the page's width, in screen pixels.
      EXPECT_NEAR(d.right - d.left, job.GetPageWidth(), 1);
      ASSERT_TRUE(job.EndPage());
    }
    ASSERT_TRUE(job.EndDoc());
    EXPECT_EQ(job.GetSavedPath(), path);
    EXPECT_EQ(PdfInfo(path, "Pages"), "2") << c.locale;
    EXPECT_EQ(PdfInfo(path, "Page size"), c.size) << c.locale;
  }
}

TEST_F(PdfPrinting, DrawsTextAndLinesIntoThePdf) {
  LocaleScope locale("en_GB.UTF-8");
  std::string path = testsupport::ProgramFolder() + "drawn.pdf";
  SetPrintDialog(ChoosePdf, &path);
  PrintJob job;
  EXPECT_FALSE(job.DrawText(0, 0, "early", 40, false, 0)) << "no page yet";
  ASSERT_TRUE(job.BeginDoc("Drawn", PRINT_PORTRAIT));
  ASSERT_TRUE(job.BeginPage());
  // Windows-1252 text comes out as the same letters.
  EXPECT_TRUE(job.DrawText(300, 300, "Caf\xE9 clue", 50, true, 0));
  const double narrow = job.MeasureText("ii", 50, false), wide = job.MeasureText("WWWW", 50, false);
  EXPECT_GT(narrow, 0);
  // Four letters against two would give a ratio of exactly 2 in a fixed-width font. Exceeding it
  // requires the widths of the individual letters.
  EXPECT_GT(wide, narrow * 2);
  EXPECT_TRUE(job.DrawLine(300, 600, 1500, 600, 6, 0));
  EXPECT_TRUE(job.DrawRect(300, 900, 600, 600, 4, 0));
  EXPECT_TRUE(job.DrawRect(1200, 900, 600, 600, 0, 0x808080));
  ASSERT_TRUE(job.EndPage());
  ASSERT_TRUE(job.EndDoc());
  // The "-" sends the extracted text to standard output. It arrives as UTF-8, where the single
  // byte E9 drawn above has become the two bytes C3 A9.
  FILE* pipe = popen(("pdftotext '" + path + "' - 2>/dev/null").c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string text;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
  pclose(pipe);
  EXPECT_NE(text.find("Caf\xC3\xA9 clue"), std::string::npos) << text;
}

TEST_F(PdfPrinting, WithoutAFileNameSavesInThePrintFolder) {
  SetPrintFolder(testsupport::ProgramFolder());
  std::string none;
  SetPrintDialog(ChoosePdf, &none);
  // The empty path makes the job build a file name from the title, with the space and the slash
  // turned into underscores. The second round uses the same title while the first file still
  // exists, so it gets the suffix "-2". The order of these names therefore matters.
  for (const char* expected : {"Word_Search_1.pdf", "Word_Search_1-2.pdf"}) {
    PrintJob job;
    ASSERT_TRUE(job.BeginDoc("Word Search/1", PRINT_PORTRAIT));
    ASSERT_TRUE(job.BeginPage());
    EXPECT_TRUE(job.PrintImage(&canvas, {0, 0, 100, 100}, nullptr, 3, 0));
    ASSERT_TRUE(job.EndPage());
    ASSERT_TRUE(job.EndDoc());
    // The document's name cannot lead the file out of the folder.
    EXPECT_EQ(job.GetSavedPath(), testsupport::ProgramFolder() + expected);
    EXPECT_EQ(PdfInfo(job.GetSavedPath(), "Pages"), "1");
  }
}

// Follows one job through its states. Calls made too early fail without spoiling the job, refused
// images leave the page usable, and a second EndDoc fails because no document is open any more. A
// null title is accepted.
TEST_F(PdfPrinting, RefusesWhatItCannotPrint) {
  std::string path = testsupport::ProgramFolder() + "refused.pdf";
  SetPrintDialog(ChoosePdf, &path);
  PrintJob job;
  EXPECT_FALSE(job.BeginPage());
  EXPECT_FALSE(job.PrintImage(&canvas, {0, 0, 10, 10}, nullptr, 3, 0));
  ASSERT_TRUE(job.BeginDoc(nullptr, PRINT_PORTRAIT));
  EXPECT_FALSE(job.PrintImage(&canvas, {0, 0, 10, 10}, nullptr, 3, 0)) << "no page begun";
  ASSERT_TRUE(job.BeginPage());
  Rect d{};
  EXPECT_FALSE(job.PrintImage(&canvas, {0, 0, 0, 100}, &d, 2, 0)) << "empty source";
  EXPECT_FALSE(job.PrintImage(&canvas, {0, 0, 300, 100}, &d, 3, 0)) << "wider than the canvas";
  EXPECT_FALSE(job.PrintImage(&canvas, {150, 0, 250, 50}, &d, 3, 0)) << "outside the canvas";
  // The right edge is exclusive: 200 is allowed on a canvas 200 wide, while 250 above was not.
  EXPECT_TRUE(job.PrintImage(&canvas, {150, 0, 200, 50}, &d, 3, 0));
  EXPECT_TRUE(job.EndPage());
  EXPECT_TRUE(job.EndDoc());
  EXPECT_FALSE(job.EndDoc());
}

TEST_F(PdfPrinting, CancelledOrAbandonedLeavesNoFile) {
  std::string path = testsupport::ProgramFolder() + "abandoned.pdf";
  SetPrintDialog(Cancel, nullptr);
  {
    PrintJob job;
    EXPECT_FALSE(job.BeginDoc("x", PRINT_PORTRAIT));
  }
  SetPrintDialog(ChoosePdf, &path);
  {
    // The job is destroyed with its page and document still open, so its destructor has to abandon
    // the output. Both the final path and its ".tmp" neighbour must then read as empty.
    PrintJob job;
    ASSERT_TRUE(job.BeginDoc("x", PRINT_PORTRAIT));
    ASSERT_TRUE(job.BeginPage());
  }
  EXPECT_EQ(testsupport::ReadFile(path), "");
  EXPECT_EQ(testsupport::ReadFile(path + ".tmp"), "");
}

}  // namespace
