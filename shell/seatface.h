// A seat's face drawn on a dialog: a stock face's whole picture or a made face read from its file.
#pragma once

#include <cstdint>
#include <memory>

class MienwrightFace;
class Player;
class gexEvent;
class gexPlane;
class gexView;

// The face a seat shows on the settings dialog's players page, drawn as the face dialogs draw
// their faces: a stock face is the last cel of its picture (the whole face), a made face the face
// file's layers. A computer seat shows the stock face its room gives it (the player's face
// override); one without such a face, and a made face whose file cannot be read, show nothing. The
// views belong to this object, which must go before its plane.
class SeatFace {
 public:
  SeatFace(gexPlane* plane, const Player& player);
  ~SeatFace();
  SeatFace(const SeatFace&) = delete;
  SeatFace& operator=(const SeatFace&) = delete;

  void MoveTo(int32_t x, int32_t y);
  void SetPriority(int32_t priority);
  void Show();
  void Hide();
  bool IsShown() const { return shown; }
  bool ContainsEvent(gexEvent* event) const;
  // What it shows: a stock picture, a made face, or nothing.
  bool ShowsStockFace() const { return stockView != nullptr; }
  bool ShowsMadeFace() const { return madeFace != nullptr; }
  gexView* GetStockView() const { return stockView; }
  int32_t GetX() const { return x; }
  int32_t GetY() const { return y; }

 private:
  gexView* stockView = nullptr;
  std::unique_ptr<MienwrightFace> madeFace;
  int32_t x = 0;
  int32_t y = 0;
  bool shown = false;
};
