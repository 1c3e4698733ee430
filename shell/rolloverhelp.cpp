/*
 * Finds the control under an event in a table of rows and puts that control's help string into the
 * box.
 */
#include "shell/rolloverhelp.h"

#include "gexlib/gexevent.h"
#include "gexlib/gexfeature.h"
#include "gexlib/gextext.h"
#include "shell/util.h"

bool RolloverHelpBox::Follow(gexEvent* event) {
  if (!event || event->type == GEX_EVENT_KEY) return false;
  for (const Row& row : rows) {
    if (row.control && !row.control->IsHidden() && row.control->ContainsEvent(event)) {
      // Moves within one control, or between rows that share a text id, leave the text alone.
      if (helpId != row.textId) SetHelp(row.textId);
      return true;
    }
  }
  if (event->type == GEX_EVENT_MOVE && !helpId.empty()) SetHelp("");
  return false;
}

void RolloverHelpBox::SetHelp(const std::string& textId) {
  helpId = textId;
  if (gexText* text = GetHelpText())
    text->SetText(textId.empty() ? "" : GetShellString(textId.c_str()).c_str());
}
