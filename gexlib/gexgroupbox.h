// The dialogs' group box: an etched double frame with its caption set into the top edge.
#pragma once

#include <cstdint>

#include "gexlib/gexfeature.h"
#include "gexlib/gexrect.h"

class gexGroupBox;
class gexText;

// One of the group box's two frames: a rect whose top edge leaves a gap for the caption.
class gexGroupBoxOutline : public gexRect {
 public:
  explicit gexGroupBoxOutline(gexGroupBox* owner) : box(owner) {}
  ~gexGroupBoxOutline() override = default;

  void Draw(const Rect& dirty) override;

 private:
  gexGroupBox* box;
};

// The etched frame that groups controls in dialogs: a light frame on a dark one offset by one
// pixel, optionally filled, with a caption centred on the top edge in a gap of the frames.
class gexGroupBox : public gexFeature {
 public:
  gexGroupBox() = default;
  ~gexGroupBox() override;

  void Init() override;
  void MoveTo(int32_t x, int32_t y) override;
  void SetPriority(int32_t newPriority) override;
  void Hide() override;
  void Show() override;
  void SetSize(int32_t width, int32_t height) override;

  void Setup(const char* newCaption, int32_t font, int32_t width, int32_t height, int32_t x,
             int32_t y, int32_t newPriority, uint8_t highlightRed, uint8_t highlightGreen,
             uint8_t highlightBlue, uint8_t shadowRed, uint8_t shadowGreen, uint8_t shadowBlue,
             bool isFilled, int32_t newId);
  void SetFilled(bool flag);
  bool IsFilled() const { return filled != 0; }
  void SetHighlightColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetHighlightColorPacked(uint32_t packedBGR);
  void SetShadowColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetShadowColorPacked(uint32_t packedBGR);
  void SetFillColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetFillColorPacked(uint32_t packedBGR);
  void SetCaption(const char* newCaption);
  const char* GetCaption() const { return caption; }
  gexText* GetCaptionText() const { return captionText; }
  void SetCaptionFont(int32_t font);
  void SetCaptionPriority(int32_t p);
  void SetCaptionBackColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetCaptionBackColorPacked(uint32_t packedBGR);
  gexGroupBoxOutline* GetHighlightFrame() const { return highlightFrame; }
  gexGroupBoxOutline* GetShadowFrame() const { return shadowFrame; }

 protected:
  void SizeCaption();
  void SetPartPriorities(int32_t newPriority);

  uint8_t fillColor[3] = {221, 221, 221};
  uint8_t highlightColor[3] = {251, 251, 251};
  uint8_t shadowColor[3] = {161, 161, 161};
  gexGroupBoxOutline* highlightFrame = nullptr;
  gexGroupBoxOutline* shadowFrame = nullptr;
  gexText* captionText = nullptr;
  char* caption = nullptr;
  int32_t captionFont = -1;
  uint8_t filled = 1;
};
