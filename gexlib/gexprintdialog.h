// The engine's own print dialog (CUPS printers and "Save as PDF") and the loop that runs it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gexlib/gexdialogbox.h"
#include "gexlib/platform/PrintJob.h"

class gexListBox;

// The pictures the print dialog is drawn with; the shell gives its own dialog pictures.
struct gexPrintDialogPictures {
  int32_t button = 0;          // OK and Cancel, four button cels
  int32_t listBackground = 0;  // behind the destinations; 0 for none
  int32_t arrow = 0;           // the list's forward (down) arrow
  int32_t backArrow = 0;       // its back (up) arrow; 0 for the forward arrow's picture
  int32_t thumb = 0;
  int32_t highlight = 0;  // behind the chosen destination; 0 for none
};

// The engine's own print dialog, in place of the system's: it lists the printers CUPS reports and
// "Save as PDF", and fills the print choice when the player confirms (OK is button 0 with Enter,
// Cancel button 1 with Escape).
class gexPrintDialog : public gexDialogBox {
 public:
  static constexpr int32_t GEX_OK = 0;
  static constexpr int32_t GEX_CANCEL = 1;
  static constexpr int32_t GEX_DESTINATIONS = 2;
  static constexpr const char* GEX_SAVE_AS_PDF = "Save as PDF";

  gexPrintDialog(PrintChoice* choice, std::vector<std::string> printerNames,
                 const gexPrintDialogPictures& pictures);

  void CreateControls() override;
  void OnButton(int32_t id) override;
  void OnListBoxSelect(int32_t /*id*/) override {}

  bool IsFinished() const { return finished; }
  bool IsAccepted() const { return accepted; }
  gexListBox* GetDestinations() const { return destinations; }

 private:
  PrintChoice* choice;
  std::vector<std::string> printers;
  gexPrintDialogPictures pictures;
  gexListBox* destinations = nullptr;
  bool finished = false;
  bool accepted = false;
};

// A print-dialog function for SetPrintDialog (its context a gexPrintDialogPictures): shows the
// dialog over the current screen and runs the engine's frames until the player closes it.
bool RunPrintDialog(PrintChoice* choice, void* pictures);
