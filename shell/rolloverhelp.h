// The shell dialogs' roll-over help: a help group box whose text follows the control under the
// pointer.
#pragma once

#include <string>
#include <vector>

#include "shell/helpgroupbox.h"

class gexEvent;
class gexFeature;

// A help box with a table of controls and the string ids of their help texts. The dialog hands it
// every event but keys; the first shown control of the table under the event sets its text, and a
// mouse move over none of them empties it.
class RolloverHelpBox : public HelpGroupBox {
 public:
  struct Row {
    gexFeature* control;  // null rows are skipped
    std::string textId;
  };

  void SetRows(std::vector<Row> newRows) { rows = std::move(newRows); }
  // Answers whether a control of the table took the event.
  bool Follow(gexEvent* event);
  // The string id shown, empty for none.
  const std::string& GetHelpId() const { return helpId; }

 private:
  void SetHelp(const std::string& textId);

  std::vector<Row> rows;
  std::string helpId;
};
