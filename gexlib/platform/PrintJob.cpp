/*
 * Prints by drawing pages with cairo onto a PDF surface, then either renames that PDF into place
 * or hands it to CUPS. BeginDoc settles the destination, paper and margins and creates the
 * surface; BeginPage sets up coordinates in printer pixels; the drawing calls work in them and
 * return false unless a page is open; EndPage emits the page and EndDoc finishes the file. A job
 * reaches cairo and CUPS through the function table in lib, which is null until BeginDoc sets it.
 * The dialog and the print folder are process-wide, shared by all jobs.
 */
#include "gexlib/platform/PrintJob.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/print_library.h"
#include "gexlib/platform/window.h"

const PaperSize kPaperA4{"A4", 210.0, 297.0};
const PaperSize kPaperLetter{"Letter", 215.9, 279.4};

namespace {

PrintDialogFunction gPrintDialog = nullptr;
void* gPrintDialogContext = nullptr;
std::string gPrintFolder;

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;

// Millimetres go through inches to 1/300 inch: 210 mm is 210 / 25.4 * 300 = 2480.3 before
// rounding.
int32_t MmToPrinterPixels(double mm) {
  return PrintRound(mm / kMmPerInch * PrintJob::kPrinterDpi);
}

// Keeps only what is safe in a file name: letters, digits, '-' and '_'; the rest becomes '_'.
std::string SafeFileStem(const std::string& name) {
  std::string stem;
  // Works on bytes, so a character of two bytes in UTF-8 becomes two underscores. "Score 5/6"
  // gives "Score_5_6", and the stem is cut at 64 bytes.
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_';
    stem += plain ? c : '_';
    if (stem.size() >= 64) break;
  }
  return stem.empty() ? std::string("print") : stem;
}

// A name in the folder that no file holds yet: "<stem>.pdf", "<stem>-2.pdf", ...
std::string FreePdfName(const std::string& folder, const std::string& stem) {
  std::string base = folder.empty() ? std::string(".") : folder;
  if (base.back() != '/') base += '/';
  // The first candidate has no number and the last is "-999"; when all of those exist, the current
  // time in seconds forms the name instead.
  for (int n = 1; n < 1000; ++n) {
    std::string path = base + stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".pdf";
    if (access(path.c_str(), F_OK) != 0) return path;
  }
  return base + stem + "-" + std::to_string(static_cast<long>(time(nullptr))) + ".pdf";
}

}  // namespace

const PaperSize& PaperForLocale(const char* localeName) {
  if (!localeName) return kPaperA4;
  const char* underscore = strchr(localeName, '_');
  if (!underscore) return kPaperA4;
  static const char* const kLetterTerritories[] = {"US", "CA", "MX", "PH", "CL", "CO", "VE", "CR",
                                                   "GT", "PA", "SV", "DO", "PR", "NI", "HN", "BZ"};
  // The character after the two letters must end the territory, so "en_US" and "en_US.UTF-8" give
  // Letter while "en_USX" falls through to A4. It is read only after both letters matched, which
  // keeps the index inside the string.
  for (const char* territory : kLetterTerritories)
    if (strncmp(underscore + 1, territory, 2) == 0 &&
        (underscore[3] == '\0' || underscore[3] == '.' || underscore[3] == '@'))
      return kPaperLetter;
  return kPaperA4;
}

const PaperSize& PaperForEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = getenv(variable);
    // The first variable that is set and not empty decides alone: LC_ALL=C gives A4 even when LANG
    // is "en_US", because "C" has no territory.
    if (value && *value) return PaperForLocale(value);
  }
  return kPaperA4;
}

std::vector<std::string> ListPrinters() {
  std::vector<std::string> printers;
  const PrintFunctions* lib = GetPrintFunctions();
  if (!lib) return printers;
  cups_dest_t* dests = nullptr;
  const int count = lib->cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    // CUPS lists a saved instance of a printer as a further destination under the same name;
    // skipping instances keeps a name from appearing twice.
    if (dests[i].instance) continue;
    if (dests[i].is_default)
      printers.insert(printers.begin(), dests[i].name);
    else
      printers.emplace_back(dests[i].name);
  }
  // The names were copied into strings above, so the list does not depend on the destinations
  // after they are freed.
  lib->cupsFreeDests(count, dests);
  return printers;
}

// The context is handed to the dialog as it is on every BeginDoc, so what it points to must stay
// valid while the dialog is installed. A null dialog makes BeginDoc take the default choice.
void SetPrintDialog(PrintDialogFunction dialog, void* context) {
  gPrintDialog = dialog;
  gPrintDialogContext = context;
}

void SetPrintFolder(const std::string& folder) {
  gPrintFolder = folder;
}

const std::string& GetPrintFolder() {
  // The user's folder, made when missing: the program folder is never written.
  if (gPrintFolder.empty()) gPrintFolder = ResolveWritePath("");
  return gPrintFolder;
}

PrintJob::PrintJob() : paper(kPaperA4) {}

PrintJob::~PrintJob() {
  // A document never ended is thrown away, as a spooler aborts it.
  if (surface) Abort();
}

// Drops the document and deletes its partial file. The context goes before the surface it draws
// on, and finishing the surface closes the file before it is unlinked. Every member is reset, so a
// second call does nothing.
void PrintJob::Abort() {
  if (cr) lib->cairo_destroy(cr);
  cr = nullptr;
  if (surface) {
    lib->cairo_surface_finish(surface);
    lib->cairo_surface_destroy(surface);
  }
  surface = nullptr;
  pageOpen = false;
  if (!outputPath.empty()) unlink(outputPath.c_str());
  outputPath.clear();
}

bool PrintJob::BeginDoc(const char* documentName, int32_t orientation) {
  // A document still open from an earlier BeginDoc is discarded together with its unfinished file.
  if (surface) Abort();
  lib = GetPrintFunctions();
  if (!lib) {
    DebugPrint("StartDoc: printing is not installed\n");
    return false;
  }
  savedPath.clear();
  documentTitle = documentName ? documentName : "";
  choice = PrintChoice{};
  const std::vector<std::string> printers = ListPrinters();
  if (!printers.empty()) choice.printer = printers.front();
  choice.orientation = orientation;
  // Cancelling leaves nothing to undo, since no file or surface exists yet. The dialog may change
  // the printer, the PDF path and the orientation, so all three are read only after it returns.
  if (gPrintDialog && !gPrintDialog(&choice, gPrintDialogContext)) return false;
  if (choice.orientation != PRINT_PORTRAIT && choice.orientation != PRINT_LANDSCAPE)
    choice.orientation = PRINT_PORTRAIT;

  paper = PaperForEnvironment();
  double widthMm = paper.widthMm, heightMm = paper.heightMm;
  double left = kPdfMarginMm, top = kPdfMarginMm, right = kPdfMarginMm, bottom = kPdfMarginMm;
  if (!choice.printer.empty()) {
    // The printer's own default paper and margins, when it reports them.
    cups_dest_t* dests = nullptr;
    const int count = lib->cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    cups_dest_t* dest = lib->cupsGetDest(choice.printer.c_str(), nullptr, count, dests);
    // A name from the dialog may match no destination; the list must be freed on this path too.
    if (!dest) {
      lib->cupsFreeDests(count, dests);
      DebugPrint("Printer %s is not known.\n", choice.printer.c_str());
      return false;
    }
    cups_dinfo_t* info = lib->cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    cups_size_t size;
    if (info && lib->cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size) &&
        size.width > 0 && size.length > 0) {
      // CUPS gives media sizes in hundredths of a millimetre: a width of 21000 is 210.0 mm. When
      // there is no usable answer, the locale's paper and the PDF margins set above remain.
      widthMm = size.width / 100.0;
      heightMm = size.length / 100.0;
      left = size.left / 100.0;
      right = size.right / 100.0;
      top = size.top / 100.0;
      bottom = size.bottom / 100.0;
    }
    if (info) lib->cupsFreeDestInfo(info);
    lib->cupsFreeDests(count, dests);
  }
  // Width and height swap and each margin moves one side on, so A4 becomes 297 by 210 mm. Margins
  // of left 3, top 4, right 5 and bottom 6 become top 3, right 4, bottom 5 and left 6. The copies
  // are needed because the assignments overwrite values that later ones read.
  if (choice.orientation == PRINT_LANDSCAPE) {
    std::swap(widthMm, heightMm);
    // Turning the sheet a quarter clockwise: the old left margin is now at the top.
    const double oldLeft = left, oldTop = top, oldRight = right, oldBottom = bottom;
    top = oldLeft;
    right = oldTop;
    bottom = oldRight;
    left = oldBottom;
  }
  physicalWidth = MmToPrinterPixels(widthMm);
  physicalHeight = MmToPrinterPixels(heightMm);
  marginLeft = MmToPrinterPixels(left);
  marginTop = MmToPrinterPixels(top);
  marginRight = MmToPrinterPixels(right);
  marginBottom = MmToPrinterPixels(bottom);

  if (choice.printer.empty()) {
    // Cairo writes to a ".tmp" name beside the target, and EndDoc renames it, so the final name
    // never holds a half-written document. Sharing a folder also lets a plain rename do the move.
    const std::string target = choice.pdfPath.empty()
                                   ? FreePdfName(GetPrintFolder(), SafeFileStem(documentTitle))
                                   : choice.pdfPath;
    choice.pdfPath = target;
    outputPath = target + ".tmp";
  } else {
    char pattern[] = "/tmp/vararu-print-XXXXXX";
    // mkstemp creates the file under a unique name. Only the name is needed, as cairo opens the
    // file itself, so the descriptor is closed at once.
    const int fd = mkstemp(pattern);
    if (fd < 0) {
      DebugPrint("StartDoc\n");
      return false;
    }
    close(fd);
    outputPath = pattern;
  }
  // A PDF surface is measured in points of 1/72 inch: A4 portrait is about 595.3 by 841.9.
  surface = lib->cairo_pdf_surface_create(outputPath.c_str(), widthMm / kMmPerInch * kPointsPerInch,
                                          heightMm / kMmPerInch * kPointsPerInch);
  // Cairo returns an error surface rather than null on failure, so the status has to be asked;
  // Abort then releases that surface and removes the file.
  if (lib->cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    DebugPrint("StartDoc\n");
    Abort();
    return false;
  }
  if (!documentTitle.empty())
    lib->cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, documentTitle.c_str());
  cr = lib->cairo_create(surface);
  return true;
}

bool PrintJob::BeginPage() {
  if (!cr) return false;
  if (pageOpen) {
    DebugPrint("StartPage\n");
    return false;
  }
  pageOpen = true;
  // Printer pixels of the printable area: the origin at its top-left, 300 to the inch.
  lib->cairo_identity_matrix(cr);
  // One printer pixel is 72 / 300 = 0.24 points. The translation follows the scale and is
  // therefore in printer pixels: a margin of 59 moves the origin by 14.16 points.
  lib->cairo_scale(cr, kPointsPerInch / kPrinterDpi, kPointsPerInch / kPrinterDpi);
  lib->cairo_translate(cr, marginLeft, marginTop);
  return true;
}

bool PrintJob::EndPage() {
  if (!cr || !pageOpen) {
    DebugPrint("EndPage\n");
    return false;
  }
  lib->cairo_show_page(cr);
  pageOpen = false;
  return true;
}

// Closes the PDF and delivers it. A page still open is ended first, so its content is not lost,
// and afterwards the job can begin another document whether or not this one succeeded.
bool PrintJob::EndDoc() {
  if (!surface) {
    DebugPrint("EndDoc\n");
    return false;
  }
  if (pageOpen) EndPage();
  lib->cairo_destroy(cr);
  cr = nullptr;
  lib->cairo_surface_finish(surface);
  // Finishing writes the rest of the PDF, so a write error may show only now; the status must be
  // read after that and before the surface is destroyed.
  const bool written = lib->cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  lib->cairo_surface_destroy(surface);
  surface = nullptr;
  bool ok = written;
  if (ok && choice.printer.empty()) {
    // On success the temporary name is gone and savedPath names the file; on failure savedPath
    // stays empty.
    ok = rename(outputPath.c_str(), choice.pdfPath.c_str()) == 0;
    if (ok) savedPath = choice.pdfPath;
  } else if (ok) {
    const char* title = documentTitle.empty() ? "Vararu" : documentTitle.c_str();
    // cupsPrintFile returns the job number, or 0 when the job was not accepted.
    ok = lib->cupsPrintFile(choice.printer.c_str(), outputPath.c_str(), title, 0, nullptr) > 0;
  }
  if (!ok) DebugPrint("EndDoc\n");
  // The temporary file is removed after any failure and after every printer job; a PDF that was
  // kept has already been renamed away from this name.
  if (!outputPath.empty() && (!ok || !choice.printer.empty())) unlink(outputPath.c_str());
  outputPath.clear();
  return ok;
}

bool PrintJob::GetScale(float* x, float* y) {
  // 300 / 96 = 3.125 printer pixels for each screen pixel, the same on both axes.
  const float scale = static_cast<float>(kPrinterDpi / kScreenDpi);
  if (x) *x = scale;
  if (y) *y = scale;
  return true;
}

bool PrintJob::GetPageMetrics(int32_t* printableWidth, int32_t* printableHeight,
                              int32_t* outPhysicalWidth, int32_t* outPhysicalHeight,
                              int32_t* offsetX, int32_t* offsetY) {
  if (!surface) return false;
  // Valid from BeginDoc until EndDoc, and any pointer may be null. A physical width of 2480 with
  // margins of 59 on both sides leaves 2362 printable.
  if (printableWidth) *printableWidth = physicalWidth - marginLeft - marginRight;
  if (printableHeight) *printableHeight = physicalHeight - marginTop - marginBottom;
  if (outPhysicalWidth) *outPhysicalWidth = physicalWidth;
  if (outPhysicalHeight) *outPhysicalHeight = physicalHeight;
  if (offsetX) *offsetX = marginLeft;
  if (offsetY) *offsetY = marginTop;
  return true;
}

// Places the source on the page, copies it there in printer pixels, then reports the place in
// screen pixels through the destination: an edge at 625 comes back as 625 / 3.125 = 200, with
// fractions cut off. That conversion happens only on success, so after false the rectangle must
// not be read as screen pixels.
bool PrintJob::PrintImage(VWindow* canvas, const Rect& source, Rect* destination, int32_t mode,
                          int32_t flags) {
  if (!cr || !pageOpen || !canvas) return false;
  Rect local;
  Rect* d = destination ? destination : &local;
  if (!PlaceOnPage(source, d, mode) || !AlignRect(d, flags)) return false;
  if (!CopyPixels(canvas, source, *d)) return false;
  float sx = 0, sy = 0;
  GetScale(&sx, &sy);
  *d = {static_cast<int32_t>(d->left / sx), static_cast<int32_t>(d->top / sy),
        static_cast<int32_t>(d->right / sx), static_cast<int32_t>(d->bottom / sy)};
  return true;
}

bool PrintJob::CopyPixels(VWindow* canvas, const Rect& source, const Rect& destination) {
  FrameBuffer* frame = canvas->GetFrameBuffer();
  // The row copy below moves four bytes per pixel, so no other frame-buffer format can be used.
  if (!frame || frame->GetBytesPerPixel() != 4) return false;
  if (source.Width() > canvas->GetClientWidth() || source.Height() > canvas->GetClientHeight())
    return false;
  Rect bounds = frame->GetBounds();
  Rect inside;
  // The intersection must equal the source, meaning it lies wholly inside the frame buffer; a
  // source that is partly outside is refused, not clipped, and the row copy stays within the
  // pixels.
  if (source.IsEmpty() || destination.IsEmpty() || !IntersectRects(source, bounds, &inside) ||
      !(inside == source))
    return false;
  const int32_t w = source.Width(), h = source.Height();
  cairo_surface_t* image = lib->cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  if (lib->cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    lib->cairo_surface_destroy(image);
    return false;
  }
  // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards, or it
  // may draw from stale contents. Rows are copied one by one because the stride may exceed w * 4.
  lib->cairo_surface_flush(image);
  uint8_t* pixels = lib->cairo_image_surface_get_data(image);
  const int stride = lib->cairo_image_surface_get_stride(image);
  // Frame-buffer pixels are blue, green, red, alpha in memory: cairo's RGB24 on a little-endian
  // machine, whose top byte it ignores.
  for (int32_t row = 0; row < h; ++row)
    memcpy(pixels + static_cast<size_t>(row) * stride,
           frame->GetPixelRow(source.top + row) + source.left, static_cast<size_t>(w) * 4);
  lib->cairo_surface_mark_dirty(image);

  // Save and restore confine the clip and the image scale to this image; later drawing is back in
  // plain printer pixels.
  lib->cairo_save(cr);
  lib->cairo_rectangle(cr, destination.left, destination.top, destination.Width(),
                       destination.Height());
  lib->cairo_clip(cr);
  lib->cairo_translate(cr, destination.left, destination.top);
  // Stretches the image over the destination: 200 source pixels across 625 printer pixels scale by
  // 3.125. The translation comes first, so the image's corner lands on the destination's.
  lib->cairo_scale(cr, static_cast<double>(destination.Width()) / w,
                   static_cast<double>(destination.Height()) / h);
  lib->cairo_set_source_surface(cr, image, 0, 0);
  // The filter belongs to the current source pattern, so it can be set only after the image has
  // become the source.
  lib->cairo_pattern_set_filter(lib->cairo_get_source(cr), CAIRO_FILTER_GOOD);
  lib->cairo_paint(cr);
  lib->cairo_restore(cr);
  lib->cairo_surface_destroy(image);
  // A cairo context keeps its first error and ignores later calls, so one check at the end covers
  // the whole sequence.
  if (lib->cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    DebugPrint("StretchDIBits Failed.\n");
    return false;
  }
  return true;
}

// Takes red, green and blue from the low three bytes, red highest: 0xFF8000 becomes 1.0, 0.502 and
// 0. The top byte is ignored. Callers test cr beforehand.
void PrintJob::SetColour(uint32_t colour) {
  lib->cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                            (colour & 0xFF) / 255.0);
}

// DrawText and MeasureText both select the font here, so a width is measured with the face and
// size that will be drawn.
void PrintJob::SetFont(double size, bool bold) {
  lib->cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                              bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  lib->cairo_set_font_size(cr, size);
}

bool PrintJob::DrawText(double x, double baseline, const std::string& text, double size, bool bold,
                        uint32_t colour) {
  if (!cr || !pageOpen) return false;
  // Glyphs, not pixels: the PDF keeps the text, so it prints sharp and can be searched.
  SetFont(size, bold);
  SetColour(colour);
  lib->cairo_move_to(cr, x, baseline);
  // Cairo takes UTF-8, while the text arrives in Windows-1252; the measurement makes the same
  // conversion.
  lib->cairo_show_text(cr, Windows1252ToUtf8(text).c_str());
  return lib->cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

double PrintJob::MeasureText(const std::string& text, double size, bool bold) {
  // Without an open document there is no context to measure with, so the base class answers
  // instead.
  if (!cr) return VPrintJob::MeasureText(text, size, bold);
  SetFont(size, bold);
  cairo_text_extents_t extents;
  lib->cairo_text_extents(cr, Windows1252ToUtf8(text).c_str(), &extents);
  // The advance is how far the pen moves, so blanks at the end count, which the ink width would
  // leave out.
  return extents.x_advance;
}

bool PrintJob::DrawLine(double x0, double y0, double x1, double y1, double width, uint32_t colour) {
  if (!cr || !pageOpen) return false;
  SetColour(colour);
  // The width is in printer pixels, centred on the line: 3 is 0.01 inch on paper.
  lib->cairo_set_line_width(cr, width);
  lib->cairo_move_to(cr, x0, y0);
  lib->cairo_line_to(cr, x1, y1);
  lib->cairo_stroke(cr);
  return lib->cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

bool PrintJob::DrawRect(double x, double y, double width, double height, double lineWidth,
                        uint32_t colour) {
  if (!cr || !pageOpen) return false;
  SetColour(colour);
  lib->cairo_rectangle(cr, x, y, width, height);
  // A positive line width draws an outline, half of it outside the rectangle; zero or less fills
  // the rectangle. Either call also clears the path, so nothing carries over into the next shape.
  if (lineWidth > 0) {
    lib->cairo_set_line_width(cr, lineWidth);
    lib->cairo_stroke(cr);
  } else {
    lib->cairo_fill(cr);
  }
  return lib->cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}
