/*
 * Draws an etched box from three owned parts: a shadow frame, a highlight frame one pixel up and
 * left of it, and a caption text in the gap of their top edges. Init creates the parts once and
 * afterwards only lays them out again, so moving or resizing an attached box simply reruns it. The
 * frame colours, fill colour, font and caption string are also kept in the box, so they can be set
 * before the parts exist. Each frame asks its owner for the caption's position while drawing, so
 * the caption must be placed and sized for the gap to fit.
 */
#include "gexlib/gexgroupbox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"

namespace {

constexpr int32_t kCaptionInset = 10;  // the caption starts this far right of the box's corner
constexpr int32_t kCaptionPadding = 8;
constexpr int32_t kCaptionRoom = 15;  // the caption is at most the box width less this

}  // namespace

// Without a caption or an outline the base rect does all the drawing. Otherwise the base paints
// with the outline switched off, and each edge is added by hand if the clipped area touches it.
void gexGroupBoxOutline::Draw(const Rect& dirty) {
  gexText* captionText = box ? box->GetCaptionText() : nullptr;
  // SetCaption(nullptr) leaves the old string in the text object, because SizeCaption returns
  // early, so the box's own caption is tested as well.
  bool gap = captionText && captionText->GetText()[0] != '\0' && box->GetCaption();
  if (!gap || !outlined) {
    gexRect::Draw(dirty);
    return;
  }
  if (hidden || !plane) return;
  Rect clip;
  if (!IntersectRects(rect, dirty, &clip)) return;
  // The top row is painted by hand around the gap; everything else as an ordinary rect.
  uint8_t savedOutline[3] = {outlineColor[0], outlineColor[1], outlineColor[2]};
  // The flag must be raised again after the base call, or the next Draw would take the plain path
  // above.
  outlined = 0;
  gexRect::Draw(dirty);
  outlined = 1;
  uint32_t colour = Colour(savedOutline);
  if (clip.bottom == rect.bottom)
    plane->DrawHLine(clip.left, clip.right - 1, rect.bottom - 1, colour, blendMode);
  if (clip.left == rect.left)
    plane->DrawVLine(rect.left, clip.top, clip.bottom - 1, colour, blendMode);
  if (clip.right == rect.right)
    plane->DrawVLine(rect.right - 1, clip.top, clip.bottom - 1, colour, blendMode);
  if (clip.top != rect.top) return;
  // With the whole edge dirty, a caption at x 110 and 58 wide ends the left piece at 107 and
  // starts the right one at 170.
  int32_t cx = captionText->GetX(), cw = captionText->GetWidth();
  int32_t leftEnd = std::min(clip.right - 1, cx - 3);
  if (leftEnd >= clip.left) plane->DrawHLine(clip.left, leftEnd, rect.top, colour, blendMode);
  int32_t rightStart = std::max(clip.left, std::min(clip.right - 1, cx + cw + 2));
  if (rightStart <= clip.right - 1) {
    plane->DrawHLine(rightStart, clip.right - 1, rect.top, colour, blendMode);
  }
}

gexGroupBox::~gexGroupBox() {
  // The string comes from malloc in SetCaption, so it goes back through free.
  std::free(caption);
  caption = nullptr;
  delete captionText;
  captionText = nullptr;
  delete highlightFrame;
  highlightFrame = nullptr;
  delete shadowFrame;
  shadowFrame = nullptr;
}

// The fill flag comes first because Init and the colour setters test it. Size and position go
// straight to the base class, since the overrides here would run Init on an attached box before
// everything is set.
void gexGroupBox::Setup(const char* newCaption, int32_t font, int32_t width, int32_t height,
                        int32_t x, int32_t y, int32_t newPriority, uint8_t highlightRed,
                        uint8_t highlightGreen, uint8_t highlightBlue, uint8_t shadowRed,
                        uint8_t shadowGreen, uint8_t shadowBlue, bool isFilled, int32_t newId) {
  filled = isFilled ? 1 : 0;
  SetCaptionFont(font);
  SetCaption(newCaption);
  gexFeature::SetSize(width, height);
  gexFeature::MoveTo(x, y);
  SetId(newId);
  Init();
  SetPriority(newPriority);
  SetHighlightColor(highlightRed, highlightGreen, highlightBlue);
  SetShadowColor(shadowRed, shadowGreen, shadowBlue);
}

// The cap keeps the caption inside the box: in a box 100 wide it gets at most 85, which from an
// inset of 10 ends 5 short of the right edge.
void gexGroupBox::SizeCaption() {
  if (!captionText || !caption) return;
  captionText->SetText(caption);
  captionText->SetWidth(
      std::min(captionText->GetTextWidth() + kCaptionPadding, GetWidth() - kCaptionRoom));
  captionText->SetHeight(captionText->GetLineHeight() + 1);
}

void gexGroupBox::Init() {
  gexFeature::Init();
  if (!highlightFrame) highlightFrame = new gexGroupBoxOutline(this);
  if (!shadowFrame) shadowFrame = new gexGroupBoxOutline(this);
  if (!captionText) captionText = new gexText();
  highlightFrame->SetPlane(plane);
  shadowFrame->SetPlane(plane);
  captionText->SetPlane(plane);

  // Both frames are one pixel smaller than the box so that the shifted shadow still ends inside
  // it: in a box 100 wide at x 0 the highlight covers columns 0 to 98, the shadow 1 to 99.
  highlightFrame->SetSize(GetWidth() - 1, GetHeight() - 1);
  highlightFrame->MoveTo(GetX(), GetY());
  highlightFrame->Init();
  shadowFrame->SetSize(GetWidth() - 1, GetHeight() - 1);
  shadowFrame->MoveTo(GetX() + 1, GetY() + 1);
  shadowFrame->Init();

  captionText->MoveTo(GetX() + kCaptionInset, GetY() - 5);
  // The font must be set before SizeCaption measures the text; with -1 the text object keeps its
  // own font.
  if (captionFont != -1) captionText->SetFont(captionFont, -1, GEX_DEFAULT_TEXT_COLOR);
  SizeCaption();
  // The final position needs the height found by SizeCaption: a caption 13 high starts 6 rows
  // above the frame's top edge.
  captionText->MoveTo(captionText->GetX(), highlightFrame->GetY() - captionText->GetHeight() / 2);
  if (filled) captionText->SetBackColor(fillColor[0], fillColor[1], fillColor[2]);
  captionText->SetAlignment(0x24);
  captionText->Init();

  if (filled) SetFillColor(fillColor[0], fillColor[1], fillColor[2]);
  SetHighlightColor(highlightColor[0], highlightColor[1], highlightColor[2]);
  SetShadowColor(shadowColor[0], shadowColor[1], shadowColor[2]);
  SetPartPriorities(priority);
  if (IsVisible()) Show();
}

void gexGroupBox::MoveTo(int32_t x, int32_t y) {
  gexFeature::MoveTo(x, y);
  if (attached) Init();
}

void gexGroupBox::SetSize(int32_t width, int32_t height) {
  gexFeature::SetSize(width, height);
  if (attached) Init();
}

void gexGroupBox::SetFilled(bool flag) {
  filled = flag ? 1 : 0;
  if (attached) Init();
}

void gexGroupBox::SetPriority(int32_t newPriority) {
  gexFeature::SetPriority(newPriority);
  SetPartPriorities(newPriority);
}

// The highlight frame lies on the shadow frame, the caption on both.
void gexGroupBox::SetPartPriorities(int32_t newPriority) {
  // For a box priority of 10 the shadow gets 10, the highlight 11 and the caption 12.
  if (highlightFrame) highlightFrame->SetPriority(newPriority + 1);
  if (shadowFrame) shadowFrame->SetPriority(newPriority);
  if (captionText) captionText->SetPriority(newPriority + 2);
}

void gexGroupBox::Show() {
  hidden = 0;
  if (highlightFrame) highlightFrame->Show();
  if (shadowFrame) shadowFrame->Show();
  // An empty caption shows no text, so that its back colour does not cover the top edge.
  if (captionText && caption && *caption) captionText->Show();
}

void gexGroupBox::Hide() {
  hidden = 1;
  if (highlightFrame) highlightFrame->Hide();
  if (shadowFrame) shadowFrame->Hide();
  if (captionText) captionText->Hide();
}

void gexGroupBox::SetHighlightColor(uint8_t red, uint8_t green, uint8_t blue) {
  highlightColor[0] = red, highlightColor[1] = green, highlightColor[2] = blue;
  if (!highlightFrame) return;
  highlightFrame->SetOutlineColor(red, green, blue);
  if (filled) highlightFrame->SetFillColor(0, 0, 0);
}

// Red is in the low byte: 0xC08040 gives red 64, green 128 and blue 192.
void gexGroupBox::SetHighlightColorPacked(uint32_t packedBGR) {
  SetHighlightColor(packedBGR & 0xFF, (packedBGR >> 8) & 0xFF, (packedBGR >> 16) & 0xFF);
}

void gexGroupBox::SetShadowColor(uint8_t red, uint8_t green, uint8_t blue) {
  shadowColor[0] = red, shadowColor[1] = green, shadowColor[2] = blue;
  if (!shadowFrame) return;
  shadowFrame->SetOutlineColor(red, green, blue);
  if (filled) shadowFrame->SetFillColor(fillColor[0], fillColor[1], fillColor[2]);
}

void gexGroupBox::SetShadowColorPacked(uint32_t packedBGR) {
  SetShadowColor(packedBGR & 0xFF, (packedBGR >> 8) & 0xFF, (packedBGR >> 16) & 0xFF);
}

// The colour is kept even while the box is unfilled, so that Init can apply it once filling is
// turned on.
void gexGroupBox::SetFillColor(uint8_t red, uint8_t green, uint8_t blue) {
  fillColor[0] = red, fillColor[1] = green, fillColor[2] = blue;
  if (!filled) return;
  if (shadowFrame) shadowFrame->SetFillColor(red, green, blue);
  if (captionText) captionText->SetBackColor(red, green, blue);
}

void gexGroupBox::SetFillColorPacked(uint32_t packedBGR) {
  SetFillColor(packedBGR & 0xFF, (packedBGR >> 8) & 0xFF, (packedBGR >> 16) & 0xFF);
}

// Keeps a private copy, so the caller's buffer may go away afterwards. With null the frames have
// no gap when next drawn.
void gexGroupBox::SetCaption(const char* newCaption) {
  std::free(caption);
  caption = nullptr;
  if (newCaption) {
    size_t length = std::strlen(newCaption);
    caption = static_cast<char*>(std::malloc(length + 1));
    std::memcpy(caption, newCaption, length + 1);
  }
  SizeCaption();
}

// The text is not measured again here; its size follows at the next SetCaption or Init.
void gexGroupBox::SetCaptionFont(int32_t font) {
  captionFont = font;
  if (captionText) captionText->SetFont(font, -1, GEX_DEFAULT_TEXT_COLOR);
}

// Holds until the next SetPriority or Init, which put the caption two above the box again.
void gexGroupBox::SetCaptionPriority(int32_t p) {
  if (captionText) captionText->SetPriority(p);
}

// The box does not store this colour, so on a filled box the next Init replaces it with the fill
// colour.
void gexGroupBox::SetCaptionBackColor(uint8_t red, uint8_t green, uint8_t blue) {
  if (captionText) captionText->SetBackColor(red, green, blue);
}

void gexGroupBox::SetCaptionBackColorPacked(uint32_t packedBGR) {
  SetCaptionBackColor(packedBGR & 0xFF, (packedBGR >> 8) & 0xFF, (packedBGR >> 16) & 0xFF);
}
