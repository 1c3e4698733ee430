// The shell's printing: the engine's print dialog in the shell's pictures, PDFs in the signed-in
// player's folder, and one page printed and announced in one call.
#pragma once

#include <cstdint>
#include <functional>

class VPrintJob;

// Makes the engine's print dialog, drawn with the shell's dialog pictures, the one every print
// job asks where to print.
void InstallShellPrintDialog();

// Lays out and prints the page through the job; width and height are the page's printable size in
// screen pixels.
using PagePrinter = std::function<void(VPrintJob* job, int32_t width, int32_t height)>;

// Prints one portrait page through the application's print job: the print dialog asks where to,
// PDFs go to the signed-in player's folder (the user's folder without one), and a page kept as a
// PDF is announced with its path. The page is laid out only once the document and the page have
// begun, so a cancelled dialog leaves the screen as it was. False when nothing was printed.
bool PrintShellPage(const char* documentName, const PagePrinter& printPage);
