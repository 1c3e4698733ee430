// The base of every dialog: a 640 x 480 plane with an optional title, centring and etched lines.
#pragma once

#include <cstdint>

#include "gexlib/gexplane.h"

class gexText;

// A 640 x 480 child plane of the main plane that every dialog derives from: an optional title
// line, centring on the main plane, etched separator lines, and CreateControls, in which each
// dialog builds its background and controls.
class gexDialogBox : public gexPlane {
 public:
  static constexpr int32_t GEX_DIALOG_WIDTH = 640;
  static constexpr int32_t GEX_DIALOG_HEIGHT = 480;

  // A null parent is the engine shell's main plane. The dialog starts hidden at (0, 0).
  gexDialogBox(bool modal, gexPlane* parentPlane);
  ~gexDialogBox() override;

  void HandleEvent(gexEvent* event) override;
  virtual void CreateControls() {}

  void Center(int16_t dx, int16_t dy);
  void SetTitle(const char* string, int32_t font, int32_t x, int32_t y);
  // The title in the panel's title band, as every dialog of the product has it: the band's width
  // less its margins, from the panel's top, centred both ways. The panel is the plane, sized by its
  // background picture, so SetBackground comes first.
  gexText* AddTitleText(int32_t id, const char* text, int32_t font, int32_t priority);
  gexText* GetTitle() const { return title; }
  void AddHLine(int32_t x, int32_t y, int32_t length);
  void AddVLine(int32_t x, int32_t y, int32_t length);
  void SetClaimsAllEvents(bool flag) { claimsAllEvents = flag ? 1 : 0; }
  bool ClaimsAllEvents() const { return claimsAllEvents != 0; }

 protected:
  gexText* title = nullptr;
  uint8_t claimsAllEvents = 0;
};
