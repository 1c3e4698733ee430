// The shell dialogs' group box that holds a roll-over help text.
#pragma once

#include <cstdint>

#include "gexlib/gexgroupbox.h"

class gexPlane;
class gexText;

// A group box with a help text inside, which the shell's dialogs set as the pointer moves over
// their controls. The box owns the text: it is shown, hidden and deleted with the box.
class HelpGroupBox : public gexGroupBox {
 public:
  HelpGroupBox();
  ~HelpGroupBox() override;

  void Show() override;
  void Hide() override;

  // Registers the box with the plane's group boxes under id, frames it and places its empty help
  // text at the offset within it, one priority above the frame.
  void Create(gexPlane* onPlane, int32_t x, int32_t y, int32_t newPriority, int32_t width,
              int32_t height, uint8_t highlightRed, uint8_t highlightGreen, uint8_t highlightBlue,
              uint8_t shadowRed, uint8_t shadowGreen, uint8_t shadowBlue, const char* newCaption,
              int32_t newCaptionFont, int32_t textOffsetX, int32_t textOffsetY, int32_t textWidth,
              int32_t textHeight, int32_t textFont, bool isFilled, int32_t newId);

  gexText* GetHelpText() const { return helpText; }

 private:
  gexText* helpText;
};
