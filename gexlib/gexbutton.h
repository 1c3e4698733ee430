// Push buttons: a cel per state, a label, hot keys and auto-repeat; roll-over buttons also sound.
#pragma once

#include <cstdint>

#include "gexlib/gexscript.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/rect.h"

class gexText;

// Button states; the picture shows one cel per state.
enum gexButtonState : int32_t {
  GEX_BUTTON_NORMAL = 0,
  GEX_BUTTON_PRESSED = 1,
  GEX_BUTTON_DISABLED = 2,
  GEX_BUTTON_HIGHLIGHTED = 3,
};

// The shell's developer toggle: while it is on, roll-over buttons play their alternate hover
// sound.
extern uint8_t gDeveloperToggle;

// The engine's push button: an actor showing the cel of its state, with an optional label over
// the opaque part of its picture, up to three hot keys, optional auto-repeat while held, and a
// left-click and a right-click command that it reports to its plane.
class gexButton : public gexActor {
 public:
  static constexpr int32_t GEX_HOT_KEY_FEEDBACK_MS = 100;

  gexButton();
  ~gexButton() override;

  virtual void Click();
  virtual void RightClick();
  virtual void SetView(int32_t number);
  virtual void Enable();
  virtual void Disable();
  virtual void SetEnabled(bool flag);
  virtual void SetState(int32_t newState);
  virtual void SetLabel(const char* labelText, int32_t normalFont, int32_t highlightedFont,
                        int32_t disabledFont, int32_t fourthFont, int32_t xMargin, int32_t yMargin);
  virtual void SetLabelText(const char* labelText);
  virtual void SetLabelTextToFit(const char* labelText);
  virtual void PlaceLabel();
  virtual void UpdateCel();

  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;
  void OnRightDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void OnRightUp(gexEvent* event) override;
  void OnMouseMove(gexEvent* event) override;
  void OnKey(gexEvent* event) override;
  bool AcceptsKey(gexEvent* event) override;
  void MoveTo(int32_t x, int32_t y) override;
  void SetPriority(int32_t newPriority) override;
  void Hide() override;
  void Show() override;

  void SetCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t highlighted);
  void SetDefaultCels() { SetCels(0, 1, 2, 3); }
  int32_t GetState() const { return state; }
  bool IsEnabled() const { return enabled != 0; }
  void LockCel() { celLocked = 1; }
  void UnlockCel() { celLocked = 0; }
  bool IsCelLocked() const { return celLocked != 0; }
  void SetHotKey(char c);
  void SetHotKey2(char c);
  void SetHotKey3(char c) { hotKeys[2] = c; }
  char GetHotKey() const { return hotKeys[0]; }
  void SetRepeat(int32_t delayTicks, int32_t intervalTicks);
  int32_t GetRepeatDelay() const { return repeatDelay; }
  int32_t GetRepeatInterval() const { return repeatInterval; }
  void SetAcceptsDoubleClick(bool flag) { acceptsDoubleClick = flag ? 1 : 0; }
  bool AcceptsDoubleClick() const { return acceptsDoubleClick != 0; }
  void SetAcceptsRightClick(bool flag) { acceptsRightClick = flag ? 1 : 0; }
  bool AcceptsRightClick() const { return acceptsRightClick != 0; }
  void SetAlpha(uint8_t a);
  void SetLabelPlain(const char* labelText, int32_t normalFont, int32_t highlightedFont,
                     int32_t disabledFont, int32_t fourthFont) {
    SetLabel(labelText, normalFont, highlightedFont, disabledFont, fourthFont, 0, 0);
  }
  const char* GetLabelText() const;
  int32_t GetLabelFont() const;
  gexText* GetLabel() const { return label; }
  const Rect& GetLabelRect() const { return labelRect; }
  void OffsetLabel(int32_t dx, int32_t dy);
  void SetLabelHighlighted(bool flag);
  void SetLabelAlignment(int32_t flags);
  void SetLabelMargins(int32_t x, int32_t y);
  void SetLabelLineHeight(int32_t height);

 protected:
  void ComputeLabelRect();
  void SetLabelFont(int32_t labelFont);
  void StartRepeat(bool right);
  void ReportState(int32_t reported);

  gexText* label = nullptr;
  int32_t state = GEX_BUTTON_NORMAL;
  int32_t cels[4] = {0, 1, 2, 3};
  uint8_t enabled = 1;
  char hotKeys[3] = {0, 0, 0};
  int32_t repeatDelay = -1;
  int32_t repeatInterval = -1;
  uint8_t celLocked = 0;
  uint8_t acceptsRightClick = 0;
  uint8_t acceptsDoubleClick = 1;
  Rect labelRect;
  int32_t normalFont = 2;
  int32_t fourthFont = 2;
  int32_t disabledFont = 2;
  int32_t highlightedFont = 2;
  int32_t labelAlignment = 0x30;
};

// A button that sounds when the pointer comes onto it and when it is pressed from there.
class gexRolloverButton : public gexButton {
 public:
  gexRolloverButton(int32_t press = 0, int32_t hover = 0, int32_t alternateHover = 0)
      : pressSound(press), hoverSound(hover), alternateHoverSound(alternateHover) {}

  void SetState(int32_t newState) override;
  void SetSounds(int32_t press, int32_t hover, int32_t alternateHover);

 protected:
  int32_t pressSound;
  int32_t hoverSound;
  int32_t alternateHoverSound;
};

// Repeats a held button's command: first after the repeat delay, then every delay plus interval.
class gexButtonRepeatScript : public gexScript {
 public:
  explicit gexButtonRepeatScript(bool rightButton) : right(rightButton ? 1 : 0) {}
  void ChangeState() override;

 private:
  uint8_t right;
};
