// The screen tests' fixture: a made-up product's answers, placed pictures and the run loop.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gexlib/gexevent.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/tsprite.h"
#include "shell/screenshell.h"
#include "tests/engine/loop_fixture.h"

namespace screenstest {

// The shell answers of a small made-up product: its numbers and what the screens asked of it.
class FakeScreens : public ScreenShell {
 public:
  struct Button {
    int32_t picture, id;
  };
  int32_t GetMainScreenPicture() override { return 0; }
  int32_t GetNumMainScreenButtons() override { return int32_t(buttons.size()); }
  int32_t GetMainScreenButtonView(int32_t i) override { return buttons[size_t(i)].picture; }
  int32_t GetMainScreenButtonId(int32_t i) override { return buttons[size_t(i)].id; }
  int32_t GetMainScreenTitleView() override { return titleView; }
  int32_t GetMainScreenOverlayView() override { return overlayView; }
  int32_t GetCreditsTextView() override { return creditsText; }
  ScreenPoint GetCreditsStartPosition() override { return {0, 10}; }
  ScreenPoint GetCreditsRestartPosition() override { return {0, 605}; }
  int32_t GetCreditsScrollStep() override { return 1; }
  int32_t GetCreditsScrollDelay() override { return 5; }
  int32_t GetExitScreenPicture() override { return exitPicture; }
  int32_t GetExitScreenSeconds() override { return 5; }
  std::string GetParentCompanyMovie() override { return movies[0]; }
  std::string GetCompanyMovie() override { return movies[1]; }
  std::string GetProductMovie() override { return movies[2]; }
  int32_t GetRoomAfterIntro() override { return roomAfterIntro; }
  void SelectGame(int32_t id) override { selected.push_back(id); }
  int32_t GetSignedInSeatType() override { return seatType; }
  std::string GetSignedInFaceFile() override { return faceFile; }
  bool NoHumansInGame() override { return noHumans; }
  void ShowFaceEditor(const char* file) override {
    faceEditorOpened.push_back(file ? file : "(none)");
  }
  void ShowLoginDialog(bool, bool, int32_t, int32_t, bool) override { ++signIns; }
  void CreateSoundManager() override { ++soundManagers; }

  std::vector<Button> buttons;
  int32_t titleView = 0, overlayView = 0, creditsText = 0, exitPicture = 0;
  std::string movies[3] = {"kaw.avi", "valdane.avi", "vararu.avi"};
  int32_t roomAfterIntro = 1000;
  int32_t seatType = 2;
  std::string faceFile;
  bool noHumans = false;
  std::vector<int32_t> selected;
  std::vector<std::string> faceEditorOpened;
  int signIns = 0, soundManagers = 0;
};

// A picture of solid cels placed by their offsets, as the data build places the main screen's:
// each cel is drawn at its place on a transparent field and trimmed, keeping the offsets.
inline std::vector<uint8_t> PlacedPicture(int32_t cels, int32_t x, int32_t y, int32_t width,
                                          int32_t height) {
  TEX builder;
  int32_t fieldWidth = x + width, fieldHeight = y + height;
  std::vector<uint8_t> pixels(size_t(fieldWidth) * fieldHeight * 4, 0);
  for (int32_t cel = 0; cel < cels; ++cel) {
    for (int32_t row = y; row < fieldHeight; ++row)
      for (int32_t column = x; column < fieldWidth; ++column) {
        uint8_t* p = &pixels[(size_t(row) * fieldWidth + column) * 4];
        p[0] = uint8_t(40 * cel + 20);
        p[1] = 90;
        p[2] = 160;
        p[3] = 255;
      }
    builder.AddCel(pixels.data(), fieldWidth, fieldHeight, 4, true, true);
  }
  builder.EncodeCels(4);
  return builder.WriteToVector();
}

// The engine's run loop with a manual clock, the fake answers installed and room factories for
// the shell's screens.
class ScreensTest : public looptest::LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    SetScreenShell(&screens);
  }
  void TearDown() override {
    // The room goes before the answers it reads.
    shell->SwitchRoom(gexShell::GEX_NO_ROOM);
    SetScreenShell(nullptr);
    LoopTest::TearDown();
  }
  void AddPicture(int32_t number, const std::vector<uint8_t>& bytes) {
    app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, number, bytes.data(),
                                                   int32_t(bytes.size()), app.poResourceManager));
  }
  // An event of the main plane at a point of the screen, handed in as the window would.
  void Send(int32_t type, int32_t x, int32_t y) {
    gexEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.flags = GEX_FLAG_LEFT;
    event.plane = main;
    shell->HandleEvent(&event);
  }

  FakeScreens screens;
};

}  // namespace screenstest
