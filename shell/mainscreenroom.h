// The main screen (room 1000): the game buttons, their overlaps and the cross-fading title.
#pragma once

#include <cstdint>
#include <vector>

#include "gexlib/gexbutton.h"
#include "shell/screenroom.h"

class gexProp;
class gexView;

// The title's cross-fade: the alphas of the two title views and the cels they show, at a time
// in milliseconds since the current fade period started. Periods last 4080 ms: the title holds
// its cel, fades to the next one in 1020 ms, holds it, and fades back to the title view.
struct TitleFade {
  static constexpr uint32_t kHoldMs = 1020;
  static constexpr uint32_t kPeriodMs = 4 * kHoldMs;

  int32_t titleCel = 0, nextTitleCel = 0;
  uint8_t titleAlpha = 255, nextAlpha = 0;
  // True when the period is over: the caller starts the next one now.
  bool Step(uint32_t elapsedMs, int32_t lastCel);
};

// Room 1000: the screen from which a player picks a game, the face editor or the sibling
// product. Everything it shows comes from the shell's answers: its picture, its buttons (each
// placed by its picture's cel offsets), and the title whose cels cross-fade one into the next.
class MainScreenRoom : public ScreenRoom {
 public:
  MainScreenRoom();
  ~MainScreenRoom() override;

  void Init() override;
  void Doit() override;
  // Under a menu, a dialog or a message box the title goes on fading, rather than standing
  // half-way between two slogans until it closes.
  void ModalDoit() override;
  void MessageBoxDoit() override;
  void OnButton(int32_t id) override;
  bool WantsMenuBar() override { return Screens()->HasMainScreen(); }

  int32_t GetNumButtons() const { return int32_t(buttons.size()); }
  gexButton* GetButtonAt(int32_t index) const;
  gexView* GetOverlay() const { return overlay; }
  gexView* GetTitle() const { return title; }
  gexView* GetTitleNext() const { return titleNext; }

 private:
  void MakeButtons();
  void MakeDecorations();
  void RunTitleFade();

  std::vector<gexButton*> buttons;  // controls of the main plane, which deletes them
  gexProp* animation = nullptr;
  gexProp* decoration = nullptr;
  gexView* overlay = nullptr;
  gexView* title = nullptr;
  gexView* titleNext = nullptr;
  TitleFade fade;
  uint32_t fadeStartMs = 0;
  uint32_t lastFadeRepaintMs = 0;
};

// The main screen while it exists; its buttons ask it about the other buttons.
extern MainScreenRoom* gMainScreenRoom;

// A main-screen button: a roll-over button that knows its neighbours. Where the pictures of two
// buttons overlap, a point inside both belongs to neither, and the face-editor button shows the
// room's overlay while the pointer is on it.
class MainScreenRoomButton : public gexRolloverButton {
 public:
  MainScreenRoomButton(int32_t index, int32_t press, int32_t hover, int32_t alternateHover)
      : gexRolloverButton(press, hover, alternateHover), buttonIndex(index) {}

  void HandleEvent(gexEvent* event) override;
  void SetState(int32_t newState) override;

 private:
  int32_t buttonIndex;
};
