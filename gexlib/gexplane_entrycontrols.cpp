// The plane's factories, look-ups and removals of edit boxes and spin boxes.
#include "gexlib/gexeditbox.h"
#include "gexlib/gexplane.h"

// Builds, finds and removes the controls that take typed or stepped values. Both factories
// register the control and give it this plane before Setup, then show it last, when its values are
// in place. Edit boxes and spin boxes live in separate registries, so the text helpers, which go
// through GetEditBox, reach edit boxes only.
gexEditBox* gexPlane::AddEditBox(gexEditBox* box, int32_t id, int32_t backgroundView, int32_t x,
                                 int32_t y, int32_t font, const char* text, int32_t width,
                                 int32_t height, int32_t textOffsetX, int32_t textOffsetY,
                                 int32_t priority, int32_t maxLength, int32_t alignment) {
  if (!box) box = new gexEditBox();
  registries[REGISTRY_EDIT_BOX].Add(box);
  box->SetPlane(this);
  box->Setup(backgroundView, x, y, font, text, width, height, textOffsetX, textOffsetY, priority,
             alignment, id);
  // Setup has no parameter for the length limit, so it is set separately, after the starting text
  // has been handed over.
  box->SetMaxLength(maxLength);
  box->Show();
  return box;
}

// The starting text comes from the caller and is passed on beside minimum, maximum and step;
// nothing here derives it from the range or checks it against them.
gexSpinBox* gexPlane::AddSpinBox(gexSpinBox* box, int32_t id, int32_t backgroundView, int32_t x,
                                 int32_t y, int32_t priority, int32_t decrementView,
                                 int32_t decrementX, int32_t decrementY, int32_t incrementView,
                                 int32_t incrementX, int32_t incrementY, const char* text,
                                 int32_t font, int32_t disabledFont, int32_t textWidth,
                                 int32_t textHeight, int32_t textX, int32_t textY, int32_t minimum,
                                 int32_t maximum, int32_t step, int32_t alignment) {
  if (!box) box = new gexSpinBox();
  registries[REGISTRY_SPIN_BOX].Add(box);
  box->SetPlane(this);
  box->Setup(backgroundView, x, y, priority, decrementView, decrementX, decrementY, incrementView,
             incrementX, incrementY, text, font, disabledFont, textWidth, textHeight, textX, textY,
             minimum, maximum, step, alignment, id);
  box->Show();
  return box;
}

gexEditBox* gexPlane::GetEditBox(int32_t id) const {
  return dynamic_cast<gexEditBox*>(FindControl(REGISTRY_EDIT_BOX, id));
}

// A null result means there is no such edit box, so test it before using the string.
const char* gexPlane::GetEditBoxText(int32_t id) const {
  gexEditBox* box = GetEditBox(id);
  return box ? box->GetText() : nullptr;
}

// Does nothing when the id is unknown, whereas GetEditBoxText reports that case with null.
void gexPlane::SetEditBoxText(int32_t id, const char* string) {
  if (gexEditBox* box = GetEditBox(id)) box->SetText(string);
}

gexSpinBox* gexPlane::GetSpinBox(int32_t id) const {
  return dynamic_cast<gexSpinBox*>(FindControl(REGISTRY_SPIN_BOX, id));
}

void gexPlane::DeleteEditBox(gexEditBox* box, int32_t id) {
  DeleteControl(REGISTRY_EDIT_BOX, box, id);
}

// Takes the spin box's own id; an edit box with the same number is in another registry.
void gexPlane::DeleteSpinBox(gexSpinBox* box, int32_t id) {
  DeleteControl(REGISTRY_SPIN_BOX, box, id);
}
