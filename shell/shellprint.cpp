#include "shell/shellprint.h"

#include <memory>
#include <string>

#include "gexlib/gexprintdialog.h"
#include "gexlib/platform/PrintJob.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/window_events.h"
#include "shell/savegame.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

gexPrintDialogPictures gShellPrintPictures = {
    .button = 3300222,
    .listBackground = 0,
    .arrow = 3300203,
    .backArrow = 3300204,
    .thumb = 3300207,
    .highlight = 3300210,
};

// The signed-in player's folder as a native path; the user's folder without one.
std::string PlayerPrintFolder() {
  const std::string folder = MakePlayerFolder(shell ? shell->GetSignedInPlayer() : nullptr);
  return ResolveWritePath(folder);
}

void AnnounceSavedPdf(const VPrintJob& job) {
  const auto* printJob = dynamic_cast<const PrintJob*>(&job);
  if (!printJob || printJob->GetSavedPath().empty()) return;
  // The path is the desktop's UTF-8; the box draws Windows-1252.
  const std::string text = FormatWithText(GetShellString("SID_SHELL_PRINT_SAVED_FORMAT"),
                                          Utf8ToWindows1252(printJob->GetSavedPath().c_str()));
  ShellMessageBox(text.c_str(), GetShellString("SID_SHELL_PRINT_SAVED_TITLE").c_str(), kMbOk);
}

}  // namespace

void InstallShellPrintDialog() {
  SetPrintDialog(RunPrintDialog, &gShellPrintPictures);
}

bool PrintShellPage(const char* documentName, const PagePrinter& printPage) {
  std::unique_ptr<VPrintJob> job(pApp ? pApp->CreatePrintJob() : nullptr);
  if (!job) return false;
  SetPrintFolder(PlayerPrintFolder());
  // A job deleted before its document ended abandons it, so every early return prints nothing.
  if (!job->BeginDoc(documentName, PRINT_PORTRAIT) || !job->BeginPage()) return false;
  printPage(job.get(), job->GetPageWidth(), job->GetPageHeight());
  if (!job->EndPage() || !job->EndDoc()) return false;
  AnnounceSavedPdf(*job);
  return true;
}
