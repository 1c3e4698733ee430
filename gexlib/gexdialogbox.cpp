#include "gexlib/gexdialogbox.h"

#include "gexlib/gexevent.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"

namespace {

gexPlane* MainPlaneOr(gexPlane* parent) {
  if (parent) return parent;
  return GEXshell ? GEXshell->pMainPlane : nullptr;
}

constexpr int32_t kTitleHeight = 20;
constexpr int32_t kTitleAlignment = TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE;
// The title band's text: inside the panel's frame, as high as the band less its edge.
constexpr int32_t kBandTitleMargin = 3;
constexpr int32_t kBandTitleHeight = 25;

}  // namespace

gexDialogBox::gexDialogBox(bool modal, gexPlane* parentPlane)
    : gexPlane(modal, MainPlaneOr(parentPlane), GEX_DIALOG_WIDTH, GEX_DIALOG_HEIGHT) {}

gexDialogBox::~gexDialogBox() {
  delete title;
  title = nullptr;
}

void gexDialogBox::HandleEvent(gexEvent* event) {
  gexPlane::HandleEvent(event);
  if (claimsAllEvents) event->claimed = 1;
}

void gexDialogBox::Center(int16_t dx, int16_t dy) {
  gexPlane* main = GEXshell ? GEXshell->pMainPlane : nullptr;
  int32_t mainWidth = main ? main->GetWidth() : (GEXshell ? GEXshell->GetMainWidth() : 0);
  int32_t mainHeight = main ? main->GetHeight() : (GEXshell ? GEXshell->GetMainHeight() : 0);
  MoveTo((mainWidth - GetWidth()) / 2 + dx, (mainHeight - GetHeight()) / 2 + dy);
  if (title) title->SetWidth(GetWidth());
}

void gexDialogBox::SetTitle(const char* string, int32_t font, int32_t x, int32_t y) {
  if (!title) {
    title = new gexText();
    title->SetPlane(this);
  }
  title->Setup(string, font, GetWidth() - 20, kTitleHeight, x + 7, y + 3, 3, kTitleAlignment, -1);
  title->Show();
}

gexText* gexDialogBox::AddTitleText(int32_t id, const char* text, int32_t font, int32_t priority) {
  const int32_t width = GetWidth() > 2 * kBandTitleMargin ? GetWidth() - 2 * kBandTitleMargin : 0;
  return AddText(nullptr, id, text ? text : "", font, width, kBandTitleHeight, kBandTitleMargin,
                 kBandTitleMargin, priority, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
}

void gexDialogBox::AddHLine(int32_t x, int32_t y, int32_t length) {
  int32_t r, g, b;
  GEXshell->GetShadowColor(&r, &g, &b);
  AddRect(nullptr, -1, length, 1, x, y, 1, uint8_t(r), uint8_t(g), uint8_t(b), 0, 0, 0);
  GEXshell->GetHighlightColor(&r, &g, &b);
  AddRect(nullptr, -1, length, 1, x + 1, y + 1, 1, uint8_t(r), uint8_t(g), uint8_t(b), 0, 0, 0);
}

void gexDialogBox::AddVLine(int32_t x, int32_t y, int32_t length) {
  int32_t r, g, b;
  GEXshell->GetShadowColor(&r, &g, &b);
  AddRect(nullptr, -1, 1, length, x, y, 1, uint8_t(r), uint8_t(g), uint8_t(b), 0, 0, 0);
  GEXshell->GetHighlightColor(&r, &g, &b);
  AddRect(nullptr, -1, 1, length, x + 1, y, 1, uint8_t(r), uint8_t(g), uint8_t(b), 0, 0, 0);
}
