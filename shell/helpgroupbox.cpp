/*
 * Keeps a help text in step with the group box that owns it: the constructor makes it, Create
 * places it on the box's plane, and Show, Hide and the destructor pass on to it.
 */
#include "shell/helpgroupbox.h"

#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"

// Made here and not in Create, because Show and Hide use the pointer without a test.
HelpGroupBox::HelpGroupBox() : helpText(new gexText()) {}

HelpGroupBox::~HelpGroupBox() {
  delete helpText;
}

void HelpGroupBox::Show() {
  gexGroupBox::Show();
  helpText->Show();
}

void HelpGroupBox::Hide() {
  gexGroupBox::Hide();
  helpText->Hide();
}

void HelpGroupBox::Create(gexPlane* onPlane, int32_t x, int32_t y, int32_t newPriority,
                          int32_t width, int32_t height, uint8_t highlightRed,
                          uint8_t highlightGreen, uint8_t highlightBlue, uint8_t shadowRed,
                          uint8_t shadowGreen, uint8_t shadowBlue, const char* newCaption,
                          int32_t newCaptionFont, int32_t textOffsetX, int32_t textOffsetY,
                          int32_t textWidth, int32_t textHeight, int32_t textFont, bool isFilled,
                          int32_t newId) {
  // Without a plane neither the text nor the box is set up.
  if (!onPlane) return;
  // The text is set up first: the plane's factory shows the box, and with it the text.
  helpText->SetPlane(onPlane);
  // The offsets count from the box's corner: a box at x 100 with an offset of 8 has its text at
  // 108.
  helpText->Setup("", textFont, textWidth, textHeight, x + textOffsetX, y + textOffsetY,
                  newPriority + 1, TEXT_ALIGN_DEFAULT, -1);
  onPlane->AddGroupBox(this, newId, newCaption, newCaptionFont, width, height, x, y, newPriority,
                       highlightRed, highlightGreen, highlightBlue, shadowRed, shadowGreen,
                       shadowBlue, isFilled);
}
