// The window without a screen, which records what it was asked to present for headless checks.
#pragma once

#include <vector>

#include "gexlib/platform/window.h"

// A window with no screen: it records what it was asked to present, so headless runs and tests can
// check what would have reached the screen.
class NullWindow : public VWindow {
 public:
  void EraseRect(const Rect& rect) override { erased.push_back(rect); }
  void PresentRect(const Rect& rect) override { presented.push_back(rect); }
  void EnterFullScreen() override {}
  void LeaveFullScreen(bool) override {}
  void ToggleFullScreen() override {}
  bool CanToggleFullScreen() override { return false; }
  bool IsFullScreen() override { return false; }
  bool MovePointer(int32_t viewX, int32_t viewY) override {
    pointerMoves.push_back({viewX, viewY});
    return true;
  }

  std::vector<Rect> presented;
  std::vector<Rect> erased;
  struct Point {
    int32_t x, y;
  };
  std::vector<Point> pointerMoves;
};
