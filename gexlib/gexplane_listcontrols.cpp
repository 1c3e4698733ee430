// The plane's factories, look-ups and removals of scroll boxes, list boxes and drop lists.
#include "gexlib/gexlistbox.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexplane.h"

// A null box makes the factory create a plain gexScrollBox, while a caller that wants a derived
// class passes its own instance. Either way the box is registered and given its plane before Setup
// runs, and it is shown only once Setup has placed it. The id is second here but goes last to
// Setup.
gexScrollBox* gexPlane::AddScrollBox(gexScrollBox* box, int32_t id, int32_t backgroundView,
                                     int32_t x, int32_t y, int32_t priority, int32_t orientation,
                                     int32_t forwardView, int32_t forwardX, int32_t forwardY,
                                     int32_t backView, int32_t backX, int32_t backY,
                                     int32_t thumbView, int32_t thumbCrossOffset,
                                     int32_t trackStart, int32_t trackEnd, int32_t frameX,
                                     int32_t frameY, int32_t frameWidth, int32_t frameHeight) {
  if (!box) box = new gexScrollBox();
  registries[REGISTRY_SCROLL_BOX].Add(box);
  box->SetPlane(this);
  box->Setup(backgroundView, x, y, priority, orientation, forwardView, forwardX, forwardY, backView,
             backX, backY, thumbView, thumbCrossOffset, trackStart, trackEnd, frameX, frameY,
             frameWidth, frameHeight, id);
  box->Show();
  return box;
}

// Takes the same steps as AddScrollBox, but files the box under the list box registry, so
// GetListBox looks for it there. The arguments after the frame describe the rows: their offset,
// size, count, fonts and colours. They are passed on in the order received, so a change to this
// long list must be made in Setup's call as well.
gexListBox* gexPlane::AddListBox(
    gexListBox* box, int32_t id, int32_t backgroundView, int32_t x, int32_t y, int32_t priority,
    int32_t orientation, int32_t forwardView, int32_t forwardX, int32_t forwardY, int32_t backView,
    int32_t backX, int32_t backY, int32_t thumbView, int32_t thumbCrossOffset, int32_t trackStart,
    int32_t trackEnd, int32_t frameX, int32_t frameY, int32_t frameWidth, int32_t frameHeight,
    int32_t rowOffsetX, int32_t rowOffsetY, int32_t rowWidth, int32_t rowHeight, int32_t rows,
    int32_t normalFont, int32_t selectedFont, int32_t disabledFont, uint8_t backRed,
    uint8_t backGreen, uint8_t backBlue, int32_t highlightView) {
  if (!box) box = new gexListBox();
  registries[REGISTRY_LIST_BOX].Add(box);
  box->SetPlane(this);
  box->Setup(backgroundView, x, y, priority, orientation, forwardView, forwardX, forwardY, backView,
             backX, backY, thumbView, thumbCrossOffset, trackStart, trackEnd, frameX, frameY,
             frameWidth, frameHeight, rowOffsetX, rowOffsetY, rowWidth, rowHeight, rows, normalFont,
             selectedFont, disabledFont, backRed, backGreen, backBlue, highlightView, id);
  box->Show();
  return box;
}

// The cast yields null both when FindControl gives null and when the control it gives is not a
// scroll box, so callers must test the result.
gexScrollBox* gexPlane::GetScrollBox(int32_t id) const {
  return dynamic_cast<gexScrollBox*>(FindControl(REGISTRY_SCROLL_BOX, id));
}

// Null when the list box registry gives no gexListBox for the id.
gexListBox* gexPlane::GetListBox(int32_t id) const {
  return dynamic_cast<gexListBox*>(FindControl(REGISTRY_LIST_BOX, id));
}

// Passes both the pointer and the id on to DeleteControl, limited to the list box registry.
void gexPlane::DeleteListBox(gexListBox* box, int32_t id) {
  DeleteControl(REGISTRY_LIST_BOX, box, id);
}

gexDropListButton* gexPlane::AddDropListButton(gexDropListButton* button, int32_t id,
                                               int32_t viewNumber, int32_t x, int32_t y,
                                               int32_t priority, int32_t menuId, bool showSelection,
                                               const char* labelText, int32_t normalFont,
                                               int32_t highlightedFont, int32_t disabledFont,
                                               int32_t fourthFont) {
  // menuId and showSelection are used only for a button created here. A caller that passes its own
  // button must have constructed it with them already.
  if (!button) button = new gexDropListButton(menuId, 2, showSelection);
  registries[REGISTRY_DROP_LIST].Add(button);
  button->SetPlane(this);
  button->InitWithView(viewNumber, x, y, priority, id);
  // A normalFont of -1 means a button without a label: labelText and the other fonts are then
  // ignored.
  if (normalFont != -1)
    button->SetLabel(labelText, normalFont, highlightedFont, disabledFont, fourthFont, 0, 0);
  button->Show();
  return button;
}

// Null when the drop list registry gives no gexDropListButton for the id.
gexDropListButton* gexPlane::GetDropListButton(int32_t id) const {
  return dynamic_cast<gexDropListButton*>(FindControl(REGISTRY_DROP_LIST, id));
}

void gexPlane::DeleteDropListButton(gexDropListButton* button, int32_t id) {
  DeleteControl(REGISTRY_DROP_LIST, button, id);
}
