/*
 * Builds a print dialog and runs it as a modal loop. RunPrintDialog creates the dialog, has it
 * make its controls, then drives shell frames until OnButton marks it finished or the shell quits.
 * The list rows follow the printer vector, with the PDF entry last, and OnButton relies on that
 * order to turn the selected row back into a printer name. The result goes into the caller's
 * PrintChoice, which must outlive the loop.
 */
#include "gexlib/gexprintdialog.h"

#include "gexlib/gexbutton.h"
#include "gexlib/gexlistbox.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"

namespace {

constexpr int32_t kWidth = 360, kHeight = 240;
constexpr int32_t kListX = 20, kListY = 64, kListWidth = 320, kRowHeight = 20, kRows = 5;
constexpr int32_t kFont = GEX_DEFAULT_FONT, kSelectedFont = 69, kDisabledFont = 66;

}  // namespace

gexPrintDialog::gexPrintDialog(PrintChoice* printChoice, std::vector<std::string> printerNames,
                               const gexPrintDialogPictures& dialogPictures)
    : gexDialogBox(true, nullptr),
      choice(printChoice),
      printers(std::move(printerNames)),
      pictures(dialogPictures) {}

void gexPrintDialog::CreateControls() {
  SetSize(kWidth, kHeight);
  if (pictures.background) {
    SetBackground(pictures.background, 0);
    AddTitleText(-1, "Print", pictures.titleFont ? pictures.titleFont : kFont, 3);
  } else {
    SetBackgroundColor(0xF6, 0xEB, 0xDD);
    SetTitle("Print", kFont, 0, 12);
  }
  AddText(nullptr, -1, "Printer:", kFont, 200, 20, kListX, kListY - 24, 10);
  // The outline lies one pixel outside the list on each side: 322 by 102 at (19, 63) around a list
  // of 320 by 100 at (20, 64).
  AddRect(nullptr, -1, kListWidth + 2, kRows * kRowHeight + 2, kListX - 1, kListY - 1, 9, 0x9C,
          0x74, 0x60, 0, 0, 0);
  // The last 16 pixels of the width hold the arrows and thumb, which leaves rows 304 wide. The
  // list is 5 * 20 = 100 high, so the forward arrow sits at y 84 and the track runs from 16 to 68.
  const int32_t arrowX = kListWidth - 16;
  destinations = AddListBox(nullptr, GEX_DESTINATIONS, pictures.listBackground, kListX, kListY, 10,
                            2, pictures.arrow, arrowX, kRows * kRowHeight - 16,
                            pictures.backArrow ? pictures.backArrow : pictures.arrow, arrowX, 0,
                            pictures.thumb, arrowX, 16, kRows * kRowHeight - 32, 0, 0, arrowX,
                            kRows * kRowHeight, 0, 0, arrowX, kRowHeight, kRows, kFont,
                            kSelectedFont, kDisabledFont, 0, 0, 0, pictures.highlight);
  for (const std::string& printer : printers) destinations->AddItem(nullptr, printer.c_str());
  // Must stay the last item, since OnButton takes an index equal to the printer count as PDF.
  destinations->AddItem(nullptr, GEX_SAVE_AS_PDF);
  // The choice made so far: its printer, or saving as PDF.
  int32_t selected = choice && !choice->printer.empty()
                         ? destinations->FindItem(choice->printer.c_str())
                         : destinations->GetNumItems() - 1;
  // A negative search result falls back to the first row.
  if (selected < 0) selected = 0;
  destinations->SetSelectedIndex(selected, true);
  AddButton(nullptr, GEX_OK, pictures.button, 150, 190, 10, "OK", kFont, kSelectedFont,
            kDisabledFont, -1, 13);
  AddButton(nullptr, GEX_CANCEL, pictures.button, 250, 190, 10, "Cancel", kFont, kSelectedFont,
            kDisabledFont, -1, 27);
}

void gexPrintDialog::OnButton(int32_t id) {
  if (finished) return;
  if (id == GEX_OK && choice && destinations) {
    const int32_t selected = destinations->GetSelectedIndex();
    // With two printers, rows 0 and 1 are printers and row 2 is PDF. No selection also means PDF,
    // which is stored as an empty printer name.
    const bool toPdf = selected < 0 || selected >= static_cast<int32_t>(printers.size());
    choice->printer = toPdf ? "" : printers[selected];
    accepted = true;
  }
  if (id == GEX_OK || id == GEX_CANCEL) {
    finished = true;
    Hide();
  }
}

bool RunPrintDialog(PrintChoice* choice, void* context) {
  if (!GEXshell || !context) return false;
  auto* dialog =
      new gexPrintDialog(choice, ListPrinters(), *static_cast<gexPrintDialogPictures*>(context));
  dialog->CreateControls();
  dialog->Center(0, 0);
  dialog->Show();
  while (!dialog->IsFinished() && !GEXshell->IsQuitting()) {
    GEXshell->DoFrame();
    GEXshell->WaitForNextFrame();
  }
  // Read before the delete; it is still false if the shell quit before OK.
  const bool accepted = dialog->IsAccepted();
  delete dialog;
  return accepted;
}
