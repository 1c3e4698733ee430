// Printing on Linux: the locale's paper, the printers CUPS knows, and the cairo print job.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gexlib/platform/VPrintJob.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
struct PrintFunctions;

// A sheet of paper, in millimetres.
struct PaperSize {
  const char* name;
  double widthMm;
  double heightMm;
};
extern const PaperSize kPaperA4;
extern const PaperSize kPaperLetter;

// Letter for the territories that use it (the part of a locale name after '_', such as "en_US"),
// A4 for every other locale and for none.
const PaperSize& PaperForLocale(const char* localeName);
// The paper of the user's locale: LC_ALL, else LC_PAPER, else LANG.
const PaperSize& PaperForEnvironment();

// Where a document goes: a printer that CUPS reports, or a PDF file.
struct PrintChoice {
  std::string printer;      // empty: save as PDF
  std::string pdfPath;      // the file when saving as PDF; empty: a name in the print folder
  int32_t orientation = 0;  // 1 portrait, 2 landscape, other values as the document asks
};

// Whether cairo and CUPS were loaded: by the first print job or look at the printers, never at
// start-up.
bool ArePrintLibrariesLoaded();

// The printers CUPS knows, the default one first.
std::vector<std::string> ListPrinters();

// Asked by BeginDoc in place of the system print dialog: it fills the choice (which starts with
// the default printer, or with saving as PDF when there is none) and answers false to cancel. The
// engine installs its own print dialog here; without one the default choice is taken.
using PrintDialogFunction = bool (*)(PrintChoice* choice, void* context);
void SetPrintDialog(PrintDialogFunction dialog, void* context);

// The folder PDFs go to when no file is named (the signed-in player's folder); the program folder
// until set.
void SetPrintFolder(const std::string& folder);
const std::string& GetPrintFolder();

// The Linux print job: pages rendered with cairo onto a PDF surface of the locale's paper and
// either kept as the chosen PDF file or handed to CUPS. Printer pixels are 1/300 inch. Cairo and
// CUPS are loaded by the first job, not at start-up.
class PrintJob : public VPrintJob {
 public:
  static constexpr double kPrinterDpi = 300.0;
  static constexpr double kScreenDpi = 96.0;
  // The unprintable border of a PDF page, as an office printer's.
  static constexpr double kPdfMarginMm = 5.0;

  PrintJob();
  ~PrintJob() override;

  bool BeginDoc(const char* documentName, int32_t orientation) override;
  bool BeginPage() override;
  bool EndPage() override;
  bool EndDoc() override;
  bool PrintImage(VWindow* canvas, const Rect& source, Rect* destination, int32_t mode,
                  int32_t flags) override;
  bool GetScale(float* x, float* y) override;
  bool GetPageMetrics(int32_t* printableWidth, int32_t* printableHeight, int32_t* physicalWidth,
                      int32_t* physicalHeight, int32_t* offsetX, int32_t* offsetY) override;

  bool DrawText(double x, double baseline, const std::string& text, double size, bool bold,
                uint32_t colour) override;
  double MeasureText(const std::string& text, double size, bool bold) override;
  bool DrawLine(double x0, double y0, double x1, double y1, double width, uint32_t colour) override;
  bool DrawRect(double x, double y, double width, double height, double lineWidth,
                uint32_t colour) override;

  // After EndDoc: the PDF file kept (empty when the document went to a printer).
  const std::string& GetSavedPath() const { return savedPath; }
  const std::string& GetPrinter() const { return choice.printer; }

 private:
  bool CopyPixels(VWindow* canvas, const Rect& source, const Rect& destination);
  void Abort();
  void SetColour(uint32_t colour);
  void SetFont(double size, bool bold);

  const PrintFunctions* lib = nullptr;  // set by BeginDoc, with cairo and CUPS loaded
  PrintChoice choice;
  PaperSize paper;
  std::string outputPath;  // the file cairo writes (a temporary name until EndDoc)
  std::string savedPath;
  std::string documentTitle;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  bool pageOpen = false;
  // Printer pixels.
  int32_t physicalWidth = 0;
  int32_t physicalHeight = 0;
  int32_t marginLeft = 0;
  int32_t marginTop = 0;
  int32_t marginRight = 0;
  int32_t marginBottom = 0;
};
