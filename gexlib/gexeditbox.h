// Text entry: the one-line edit box with its caret, and the spin box that steps a number.
#pragma once

#include <cstdint>

#include "gexlib/gexbutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

// Characters an edit box leaves to the plane's other features.
enum : uint8_t { GEX_CHAR_ENTER = 13, GEX_CHAR_ESCAPE = 27 };

// The one-line text entry: a text with a blinking caret over a background picture (or a framed
// rectangle), limited in characters and optionally in pixels. Every change of its text, typed or
// set by the program, is reported to the plane (OnEditBoxChange).
class gexEditBox : public gexText {
 public:
  static constexpr int32_t GEX_MAX_EDIT_CHARS = 2048;
  static constexpr int32_t GEX_EDIT_PRIORITY = 1000;

  gexEditBox();
  ~gexEditBox() override;

  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;
  void OnRightDown(gexEvent* event) override;
  void OnKey(gexEvent* event) override;
  bool AcceptsKey(gexEvent* event) override;
  void Init() override;
  // Moves the text only; the background stays.
  void MoveTo(int32_t x, int32_t y) override;
  void Hide() override;
  void Show() override;
  void SetText(const char* newText) override;

  void Setup(int32_t backgroundViewNumber, int32_t x, int32_t y, int32_t newFont,
             const char* newText, int32_t width, int32_t height, int32_t textOffsetX,
             int32_t textOffsetY, int32_t newPriority, int32_t newAlignment, int32_t newId);
  void SetMaxLength(int32_t characters);
  int32_t GetMaxLength() const { return maxLength; }
  bool SetMaxWidth(int32_t pixels);
  void Enable();
  void Disable();
  bool IsEnabled() const { return enabled != 0; }
  void TrimBlanks();
  void SetSelectionColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetSelectionColorPacked(uint32_t packedBGR);
  void DeleteBackgroundRect();
  int32_t GetUserValue() const { return userValue; }
  void SetUserValue(int32_t value) { userValue = value; }
  uint8_t GetUserFlag() const { return userFlag; }
  void SetUserFlag(uint8_t flag) { userFlag = flag; }
  void SetUserFlag2(uint8_t flag) { userFlag2 = flag; }
  gexView* GetBackgroundView() const { return backgroundView; }
  gexRect* GetBackgroundRect() const { return backgroundRect; }
  gexProp* GetCaretHolder() const { return caretHolder; }

 private:
  void PressAt(gexEvent* event);
  void InsertCharacter(uint8_t character);
  void RemoveAt(int32_t index);

  uint8_t enabled = 1;
  int32_t maxLength = 0;
  int32_t maxWidth = 0;
  gexView* backgroundView = nullptr;
  gexRect* backgroundRect = nullptr;
  gexProp* caretHolder = nullptr;
  uint8_t userFlag2 = 0;
  int32_t userValue = 0;
  uint8_t userFlag = 0;
  uint8_t selectionColor[3] = {60, 120, 200};
};

class gexSpinBox;

// An arrow of a spin box: direction 0 steps up, 1 steps down.
class gexSpinBoxButton : public gexButton {
 public:
  gexSpinBoxButton(gexSpinBox* owner, int32_t buttonDirection)
      : box(owner), direction(buttonDirection) {}
  void Click() override;

 private:
  gexSpinBox* box;
  int32_t direction;
};

// A number field with two arrows that step the value by a fixed amount between a minimum and a
// maximum; each new value is reported to the plane (OnSpinBoxChange).
class gexSpinBox : public gexFeature {
 public:
  static constexpr int32_t GEX_STEP_UP = 0;
  static constexpr int32_t GEX_STEP_DOWN = 1;

  gexSpinBox();
  ~gexSpinBox() override;

  virtual void Step(int32_t direction);

  void SetPriority(int32_t newPriority) override;
  void Hide() override;
  void Show() override;
  bool ContainsPoint(int32_t x, int32_t y) override;

  void Setup(int32_t backgroundViewNumber, int32_t x, int32_t y, int32_t newPriority,
             int32_t decrementView, int32_t decrementX, int32_t decrementY, int32_t incrementView,
             int32_t incrementX, int32_t incrementY, const char* text, int32_t font,
             int32_t newDisabledFont, int32_t textWidth, int32_t textHeight, int32_t textX,
             int32_t textY, int32_t newMinimum, int32_t newMaximum, int32_t newStep,
             int32_t alignment, int32_t newId);
  // Stored as given, not clamped.
  void SetValue(int32_t newValue);
  int32_t GetValue() const { return value; }
  void SetMinimum(int32_t n) { minimum = n; }
  void Enable();
  void Disable();

  gexButton* GetIncrementButton() const { return increment; }
  gexButton* GetDecrementButton() const { return decrement; }
  gexText* GetValueText() const { return valueText; }

 private:
  gexProp* background;
  gexSpinBoxButton* increment;
  gexSpinBoxButton* decrement;
  gexText* valueText = nullptr;
  int32_t value = 0;
  int32_t minimum = 0;
  int32_t maximum = 0;
  int32_t step = 1;
  int32_t normalFont = 0;
  int32_t disabledFont = 0;
};
