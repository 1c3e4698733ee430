/*
 * Opens the print dialog with a given list of printers and works it by clicks and keys, checking
 * what ends up in the caller's PrintChoice. The choice goes in as the preselection, and is written
 * when the dialog is accepted. An empty printer name stands for saving as PDF.
 */
#include "gexlib/gexprintdialog.h"

#include <gtest/gtest.h>

#include "gexlib/gexlistbox.h"
#include "tests/engine/control_fixture.h"

namespace enginetest {
namespace {

using namespace controlpictures;

class PrintDialogTest : public ControlTest {
 protected:
  // The dialog keeps working on the caller's choice, so that object must live as long as the
  // dialog. The caller also deletes the dialog.
  gexPrintDialog* Open(std::vector<std::string> printers, PrintChoice* choice) {
    gexPrintDialogPictures pictures;
    pictures.button = kTab;
    pictures.arrow = kScrollArrow;
    pictures.thumb = kScrollThumb;
    pictures.highlight = kHighlightBar;
    auto* dialog = new gexPrintDialog(choice, std::move(printers), pictures);
    dialog->CreateControls();
    dialog->Center(0, 0);
    dialog->Show();
    return dialog;
  }
  // Events in the dialog's own coordinates.
  bool SendTo(gexPlane* dialog, int32_t type, int32_t x, int32_t y, int32_t flags,
              uint8_t key = 0) {
    TestEvent event(type, x, y, flags, dialog);
    event.key = key;
    dialog->HandleEvent(&event);
    return event.claimed != 0;
  }
  // Needs both events, since the buttons act on a press followed by a release.
  void ClickIn(gexPlane* dialog, int32_t x, int32_t y) {
    SendTo(dialog, GEX_EVENT_PRESS, x, y, GEX_FLAG_LEFT);
    SendTo(dialog, GEX_EVENT_RELEASE, x, y, GEX_FLAG_LEFT);
  }
  // Rows start at y = 64 and are 20 high; the 10 aims at the middle. Row 2 is clicked at y = 64 +
  // 40 + 10 = 114.
  void ClickRow(gexPlane* dialog, int32_t row) { ClickIn(dialog, 40, 64 + row * 20 + 10); }
  void ClickOk(gexPlane* dialog) { ClickIn(dialog, 160, 195); }
  void ClickCancel(gexPlane* dialog) { ClickIn(dialog, 260, 195); }
};

TEST_F(PrintDialogTest, ListsThePrintersAndSavingAsPdf) {
  PrintChoice choice;
  choice.printer = "Lab";
  gexPrintDialog* dialog = Open({"Office", "Lab"}, &choice);
  gexListBox* list = dialog->GetDestinations();
  // Two printers plus the PDF entry, which comes last at index 2.
  ASSERT_EQ(list->GetNumItems(), 3);
  EXPECT_STREQ(list->GetItemText(2), gexPrintDialog::GEX_SAVE_AS_PDF);
  EXPECT_EQ(list->GetSelectedIndex(), 1) << "the choice so far";
  ClickOk(dialog);
  EXPECT_TRUE(dialog->IsFinished());
  EXPECT_TRUE(dialog->IsAccepted());
  EXPECT_EQ(choice.printer, "Lab");
  delete dialog;
}

TEST_F(PrintDialogTest, ChoosingPdfOrCancelling) {
  struct {
    const char* what;
    int32_t row;
    bool ok;
    const char* printer;
  } cases[] = {{"save as PDF", 2, true, ""},
               {"another printer", 0, true, "Office"},
               {"cancel", 2, false, "Lab"}};
  // The choice starts as "Lab" each time. The cancel case also selects row 2 first, so it shows
  // that a selection alone does not touch the choice.
  for (const auto& c : cases) {
    PrintChoice choice;
    choice.printer = "Lab";
    gexPrintDialog* dialog = Open({"Office", "Lab"}, &choice);
    ClickRow(dialog, c.row);
    if (c.ok) {
      ClickOk(dialog);
    } else {
      ClickCancel(dialog);
    }
    EXPECT_TRUE(dialog->IsFinished()) << c.what;
    EXPECT_EQ(dialog->IsAccepted(), c.ok) << c.what;
    EXPECT_EQ(choice.printer, c.printer) << c.what;
    delete dialog;
  }
}

TEST_F(PrintDialogTest, WithoutPrintersSavesAsPdfOnEnter) {
  PrintChoice choice;
  gexPrintDialog* dialog = Open({}, &choice);
  EXPECT_EQ(dialog->GetDestinations()->GetNumItems(), 1);
  // With no printer to match, the PDF entry is the only row and is already selected, so Enter can
  // accept at once.
  EXPECT_EQ(dialog->GetDestinations()->GetSelectedIndex(), 0);
  SendTo(dialog, GEX_EVENT_KEY, 0, 0, GEX_FLAG_CTRL, 13);
  EXPECT_TRUE(dialog->IsAccepted());
  // The name was empty from the start, so IsAccepted above is what proves that the key worked.
  EXPECT_EQ(choice.printer, "");
  delete dialog;
}

}  // namespace
}  // namespace enginetest
