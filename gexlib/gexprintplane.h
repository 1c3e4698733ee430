// Printing off-screen: a canvas that never reaches the screen, and the white page painted on it.
#pragma once

#include <cstdint>

#include "gexlib/gexplane.h"
#include "gexlib/platform/window.h"

// An off-screen canvas: a frame buffer that planes paint into like the window's, with nothing
// that reaches a screen. Printing takes its pixels from here.
class PrintCanvas : public VWindow {
 public:
  void EraseRect(const Rect&) override {}
  void PresentRect(const Rect&) override {}
  void EnterFullScreen() override {}
  void LeaveFullScreen(bool) override {}
  void ToggleFullScreen() override {}
  bool CanToggleFullScreen() override { return false; }
  bool IsFullScreen() override { return false; }
  void DestroyHostWindow() override {}
};

// A white page of features laid out for printing. It joins the shell's planes as a child of the
// main plane, but paints into its own canvas, so it never shows on the screen and, since events
// go only to planes of the window's canvas, never receives input.
class gexPrintPlane : public gexPlane {
 public:
  gexPrintPlane(int32_t width, int32_t height);
  ~gexPrintPlane() override;
};
