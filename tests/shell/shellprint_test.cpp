/*
 * Runs the shell's page printing through a table of cases that vary the print job factory, the
 * dialog's answer and the signed-in player's file. Each case lays out a page holding one
 * rectangle, then checks that the return value, the layout count, the PDF on disk and the logged
 * message box tell the same story. The player's file decides the folder the PDF is looked for in,
 * and a refused print has to leave neither file nor box.
 */
#include "shell/shellprint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gexlib/gexprintplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/platform/PrintJob.h"
#include "gexlib/platform/path.h"
#include "tests/shell/room_fixture.h"

namespace {

using roomtest::RoomTest;

// Stands in for the player at the print dialog: saves as PDF in the print folder, or cancels.
bool SaveAsPdf(PrintChoice* choice, void*) {
  choice->printer.clear();
  return true;
}
bool Cancel(PrintChoice*, void*) {
  return false;
}

struct PrintCase {
  const char* what;
  bool hasPrintJob;
  PrintDialogFunction dialog;
  const char* playerFile;  // the signed-in player's file; empty for none
  bool printed;
  const char* folder;  // of the user's folder, where the PDF lands
};

class ShellPrintTest : public RoomTest, public testing::WithParamInterface<PrintCase> {
 protected:
  // The dialog function is set through a free function and outlives the fixture, so it is taken
  // back here before another test prints.
  ~ShellPrintTest() override { SetPrintDialog(nullptr, nullptr); }
};

TEST_P(ShellPrintTest, PrintsOnePageAndSaysWhereThePdfWent) {
  const PrintCase& c = GetParam();
  // Left unset, the factory stays as the room fixture made it, which the case without printing
  // relies on.
  if (c.hasPrintJob) app.printJobs = [] { return new PrintJob; };
  SetPrintDialog(c.dialog, nullptr);
  if (c.playerFile[0]) {
    shellUnderTest.SeatHuman(0, "Ann");
    shellUnderTest.players[0]->SetFileName(c.playerFile);
  }
  app.strings.Add(
      {{"SID_SHELL_PRINT_SAVED_TITLE", "Print"}, {"SID_SHELL_PRINT_SAVED_FORMAT", "Saved as %s."}});

  int32_t laidOut = 0;
  const bool printed = PrintShellPage("Puzzle", [&](VPrintJob* job, int32_t width, int32_t height) {
    ++laidOut;
    EXPECT_GT(width, 0);
    EXPECT_GT(height, width) << "portrait";
    auto* page = new gexPrintPlane(width, height);
    gexRect* square = page->AddRect(nullptr, 1, 50, 50, 10, 10, 1, 0, 0, 0, 200, 0, 0);
    Rect placed{};
    EXPECT_TRUE(square->Print(job, &placed, PRINT_PLACE_ACTUAL_SIZE, PRINT_ALIGN_CENTER_H));
    delete page;
  });

  EXPECT_EQ(printed, c.printed) << c.what;
  EXPECT_EQ(laidOut, c.printed ? 1 : 0) << c.what << ": laid out only on a page that began";
  // With the folder "user3/" this resolves user3/Puzzle.pdf; an empty folder puts Puzzle.pdf
  // straight into the user's folder.
  const std::string pdf = ResolveWritePath(std::string(c.folder) + "Puzzle.pdf");
  ASSERT_EQ(std::filesystem::exists(pdf), c.printed) << c.what << ": " << pdf;
  const std::string saidSaved = "box Print: Saved as " + pdf + ".";
  EXPECT_EQ(std::count(log.begin(), log.end(), saidSaved), c.printed ? 1 : 0) << c.what;
  if (c.printed) {
    std::ifstream file(pdf, std::ios::binary);
    std::string head(5, '\0');
    file.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-") << c.what;
  } else {
    // The search may only match at position 0, so any result but 0 means the line is no message
    // box.
    for (const std::string& line : log) EXPECT_NE(line.rfind("box ", 0), 0u) << c.what << line;
  }
}

// Cases are named by index because their descriptions contain spaces, which GoogleTest does not
// accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShellPrintTest,
    testing::Values(
        PrintCase{"in the player's folder", true, SaveAsPdf, "user3.log", true, "user3/"},
        PrintCase{"in the user's folder without a player", true, SaveAsPdf, "", true, ""},
        PrintCase{"a player file the program did not make", true, SaveAsPdf, "../x.log", true, ""},
        PrintCase{"the dialog cancelled", true, Cancel, "user3.log", false, "user3/"},
        PrintCase{"no printing installed", false, SaveAsPdf, "user3.log", false, "user3/"}),
    [](const testing::TestParamInfo<PrintCase>& info) { return std::to_string(info.index); });

}  // namespace
