/*
 * Turns pointer presses and drags into an integer value and places the thumb for a value set by
 * code. A ruler press or a drag step moves the thumb, ValueFromThumb reads the value from its
 * place, and NotifyChanged then tells the plane. In the other direction SetValue stores a clamped
 * value and PlaceThumb finds its pixel. Both parts point back to the slider, which owns them and
 * holds the shared track and limits. Setup has to come before either direction is used, since it
 * supplies that track and those limits.
 */
#include "gexlib/gexslider.h"

#include <algorithm>
#include <cstdlib>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/debug.h"

namespace {

int32_t Clamp(int32_t v, int32_t low, int32_t high) {
  return std::max(low, std::min(v, high));
}

}  // namespace

bool gexSliderThumb::FilterEvent(gexEvent* event) {
  return slider->IsEnabled() && gexProp::FilterEvent(event);
}

void gexSliderThumb::Grab(int32_t offsetX, int32_t offsetY) {
  leftHeld = 1;
  dragOffsetX = offsetX;
  dragOffsetY = offsetY;
}

void gexSliderThumb::OnLeftDown(gexEvent* event) {
  event->claimed = 1;
  Grab(event->x - originX, event->y - originY);
}

void gexSliderThumb::OnLeftUp(gexEvent* event) {
  Release(event);
  event->claimed = 1;
}

void gexSliderThumb::OnMouseMove(gexEvent* event) {
  if (!leftHeld) return;
  if (slider->IsHorizontal()) {
    MoveTo(event->x - dragOffsetX, originY);
  } else {
    MoveTo(originX, event->y - dragOffsetY);
  }
  slider->ValueFromThumb();
  slider->NotifyChanged();
  event->claimed = 1;
}

void gexSliderThumb::MoveTo(int32_t x, int32_t y) {
  if (slider->IsHorizontal()) {
    x = Clamp(x, slider->GetTrackStart(), slider->GetTrackEnd());
  } else {
    y = Clamp(y, slider->GetTrackStart(), slider->GetTrackEnd());
  }
  gexProp::MoveTo(x, y);
}

bool gexSliderRuler::FilterEvent(gexEvent* event) {
  if (!slider->IsEnabled()) return false;
  // A press that falls on the thumb is refused here and left to the thumb itself; otherwise the
  // ruler would shift the thumb before the drag began.
  if (event->type == GEX_EVENT_PRESS && slider->GetThumb()->ContainsEvent(event)) return false;
  return gexView::FilterEvent(event);
}

void gexSliderRuler::OnLeftDown(gexEvent* event) {
  // The press is left unclaimed; the thumb is held from here, so moves drag it until the release.
  gexSliderThumb* thumb = slider->GetThumb();
  if (slider->IsHorizontal()) {
    // The thumb's far edge goes to the pointer, unless the clamp in MoveTo holds it back. Grab
    // below therefore measures from the origin really reached: with a width of 10, a press at 50
    // gives origin 40 and offset 10, and a move to 55 gives 45.
    thumb->MoveTo(event->x - thumb->GetWidth(), thumb->GetOriginY());
  } else {
    thumb->MoveTo(thumb->GetOriginX(), event->y - thumb->GetHeight());
  }
  thumb->Grab(event->x - thumb->GetOriginX(), event->y - thumb->GetOriginY());
  slider->ValueFromThumb();
  slider->NotifyChanged();
}

gexSlider::gexSlider() : thumb(new gexSliderThumb(this)), ruler(new gexSliderRuler(this)) {}

gexSlider::~gexSlider() {
  delete thumb;
  delete ruler;
}

void gexSlider::Setup(int32_t rulerView, int32_t x, int32_t y, int32_t newPriority,
                      int32_t thumbView, int32_t thumbCrossOffset, int32_t trackStart,
                      int32_t trackEnd, int32_t newOrientation, int32_t newMinimum,
                      int32_t newMaximum, int32_t newId) {
  Init();
  SetId(newId);
  SetPriority(newPriority);
  orientation = newOrientation;
  minimum = newMinimum;
  maximum = newMaximum;
  ruler->SetPlane(plane);
  ruler->InitWithView(rulerView, x, y, newPriority, -1);
  ruler->Show();
  // The slider's own rect is the ruler's, so it can be found under the pointer.
  rect = ruler->GetRect();
  thumb->SetPlane(plane);
  if (IsHorizontal()) {
    trackStartX = x + trackStart, trackEndX = x + trackEnd;
    trackStartY = trackEndY = 0;
    thumb->InitWithView(thumbView, 0, y + thumbCrossOffset, newPriority + 1, -1);
  } else {
    trackStartY = y + trackStart, trackEndY = y + trackEnd;
    trackStartX = trackEndX = 0;
    thumb->InitWithView(thumbView, x + thumbCrossOffset, 0, newPriority + 1, -1);
  }
  thumb->Show();
}

double gexSlider::Scale() const {
  const double range = std::abs(maximum - minimum);
  const double pixels = GetTrackEnd() - GetTrackStart() + 1;
  // Equal limits give a huge scale, so the division in ValueFromThumb yields 0 and the value is
  // the minimum.
  if (range == 0) return pixels == 0 ? 0 : 1e300;
  return pixels / range;
}

void gexSlider::ValueFromThumb() {
  const double scale = Scale();
  if (scale == 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  const int32_t along = IsHorizontal() ? thumb->GetOriginX() : thumb->GetOriginY();
  // Counting the pixel the thumb stands on lets the end of the track reach the maximum: 100 pixels
  // for limits 0 and 50 make a scale of 2, so the first pixel gives 1 / 2 = 0 and the last 100 / 2
  // = 50.
  const double position = along - GetTrackStart() + 1;
  // The thumb is not placed again, so it stays with the pointer instead of jumping to the value's
  // own pixel.
  SetValue(minimum + static_cast<int32_t>(position / scale), false);
}

void gexSlider::PlaceThumb() {
  const int32_t d = std::abs(minimum - value);
  int32_t position;
  // The maximum is sent straight to the last pixel, because d * Scale() would land one past it: 50
  // * 2 = 100 on a track whose offsets end at 99.
  if (minimum + d == maximum) {
    position = GetTrackEnd();
  } else {
    position = GetTrackStart() + static_cast<int32_t>(d * Scale());
  }
  if (IsHorizontal()) {
    thumb->SetX(position);
  } else {
    thumb->SetY(position);
  }
}

void gexSlider::SetValue(int32_t newValue, bool placeThumb) {
  if (newValue == value) {
    if (placeThumb) PlaceThumb();
    return;
  }
  const int32_t low = std::min(minimum, maximum), high = std::max(minimum, maximum);
  value = Clamp(newValue, low, high);
  if (placeThumb) PlaceThumb();
  if (plane) plane->OnSliderValueSet(id);
  OnValueChanged();
}

void gexSlider::SetThumbOffset(int32_t pixels, bool updateValue) {
  if (IsHorizontal()) {
    thumb->SetX(GetTrackStart() + pixels);
  } else {
    thumb->SetY(GetTrackStart() + pixels);
  }
  if (updateValue) ValueFromThumb();
}

int32_t gexSlider::GetThumbOffset() const {
  return (IsHorizontal() ? thumb->GetOriginX() : thumb->GetOriginY()) - GetTrackStart();
}

void gexSlider::NotifyChanged() {
  if (plane) plane->OnSliderChanged(id);
}

void gexSlider::MoveTo(int32_t x, int32_t y) {
  const int32_t dx = x - ruler->GetOriginX(), dy = y - ruler->GetOriginY();
  ruler->MoveTo(x, y);
  thumb->MoveTo(thumb->GetOriginX() + dx, thumb->GetOriginY() + dy);
  gexFeature::MoveTo(ruler->GetRect().left, ruler->GetRect().top);
}

void gexSlider::SetPriority(int32_t newPriority) {
  gexFeature::SetPriority(newPriority);
  ruler->SetPriority(newPriority);
  thumb->SetPriority(newPriority + 1);
}

void gexSlider::Hide() {
  gexFeature::Hide();
  ruler->Hide();
  thumb->Hide();
}

void gexSlider::Show() {
  gexFeature::Show();
  ruler->Show();
  thumb->Show();
}

bool gexSlider::ContainsPoint(int32_t x, int32_t y) {
  return ruler->ContainsPoint(x, y);
}

void gexSlider::SetExtra(int32_t a, int32_t b, int32_t c, int32_t d) {
  extra[0] = a, extra[1] = b, extra[2] = c, extra[3] = d;
}
