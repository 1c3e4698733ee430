// The slider: a thumb dragged along a track, its place mapped onto a value between two limits.
#pragma once

#include <cstdint>

#include "gexlib/gexview.h"

class gexSlider;

// The slider's draggable part.
class gexSliderThumb : public gexProp {
 public:
  explicit gexSliderThumb(gexSlider* owner) : slider(owner) {}

  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void OnMouseMove(gexEvent* event) override;
  // The coordinate along the slider's axis is always clamped to the track.
  void MoveTo(int32_t x, int32_t y) override;

  // Marks the thumb pressed with a grab offset along the axis, as a press on the ruler does.
  void Grab(int32_t offsetX, int32_t offsetY);

 private:
  gexSlider* slider;
};

// The picture the thumb runs on; a press on it sends the thumb there.
class gexSliderRuler : public gexView {
 public:
  explicit gexSliderRuler(gexSlider* owner) : slider(owner) {}

  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;

 private:
  gexSlider* slider;
};

// A horizontal or vertical value slider: the thumb's position along its track maps onto an integer
// value between a minimum and a maximum and back. Every change of the value is reported to the
// plane (OnSliderValueSet), and every drag step and ruler press as well (OnSliderChanged).
class gexSlider : public gexFeature {
 public:
  gexSlider();
  ~gexSlider() override;

  virtual void Enable() { enabled = 1; }
  virtual void Disable() { enabled = 0; }
  virtual void OnValueChanged() {}

  void MoveTo(int32_t x, int32_t y) override;
  void SetPriority(int32_t newPriority) override;
  void Hide() override;
  void Show() override;
  bool ContainsPoint(int32_t x, int32_t y) override;

  void Setup(int32_t rulerView, int32_t x, int32_t y, int32_t newPriority, int32_t thumbView,
             int32_t thumbCrossOffset, int32_t trackStart, int32_t trackEnd, int32_t newOrientation,
             int32_t newMinimum, int32_t newMaximum, int32_t newId);
  void SetValue(int32_t newValue, bool placeThumb);
  int32_t GetValue() const { return value; }
  int32_t GetMinimum() const { return minimum; }
  int32_t GetMaximum() const { return maximum; }
  void SetThumbOffset(int32_t pixels, bool updateValue);
  int32_t GetThumbOffset() const;
  void ValueFromThumb();
  void PlaceThumb();
  bool IsEnabled() const { return enabled != 0; }
  bool IsHorizontal() const { return orientation == 1; }
  void SetExtra(int32_t a, int32_t b, int32_t c, int32_t d);
  const int32_t* GetExtra() const { return extra; }

  gexSliderThumb* GetThumb() const { return thumb; }
  gexSliderRuler* GetRuler() const { return ruler; }
  // The track along the axis, in plane coordinates.
  int32_t GetTrackStart() const { return IsHorizontal() ? trackStartX : trackStartY; }
  int32_t GetTrackEnd() const { return IsHorizontal() ? trackEndX : trackEndY; }
  // Reports a drag step or a ruler press to the plane.
  void NotifyChanged();

 private:
  // Track pixels per unit of value; 0 for a track of no pixels.
  double Scale() const;

  gexSliderThumb* thumb;
  gexSliderRuler* ruler;
  int32_t minimum = -1;
  int32_t maximum = -1;
  int32_t value = -1;
  int32_t trackStartX = 0;
  int32_t trackEndX = 0;
  int32_t trackStartY = 0;
  int32_t trackEndY = 0;
  uint8_t enabled = 1;
  int32_t extra[4] = {-1, -1, -1, -1};
  int32_t orientation = 1;
};
