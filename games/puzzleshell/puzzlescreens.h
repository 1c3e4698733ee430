#pragma once

#include "shell/screenshell.h"

// This product's answers for the shell's own screens: the main screen's picture, title and 22
// buttons, the credits and the exit screen, the main-screen music and the intro movies' names.
class PuzzleScreens : public ScreenShell {
 public:
  static constexpr int32_t kNumButtons = 22;
  static constexpr int32_t kPressSound = 3600200;

  int32_t GetMainScreenPicture() override { return 3600100; }
  int32_t GetNumMainScreenButtons() override { return kNumButtons; }
  // For an index of 22 or more these answer -1.
  int32_t GetMainScreenButtonView(int32_t index) override;
  int32_t GetMainScreenButtonId(int32_t index) override;
  int32_t GetMainScreenButtonRolloverSound(int32_t index) override;
  int32_t GetMainScreenButtonPressSound(int32_t index) override;
  int32_t GetMainScreenTitleView() override { return 3000105; }
  int32_t GetMainScreenMusic() override { return 2405011; }
  int32_t GetCreditsMusic() override { return 2405011; }

  int32_t GetCreditsPicture() override { return 3600096; }
  int32_t GetCreditsTextView() override { return 3600095; }
  ScreenPoint GetCreditsStartPosition() override { return {0, 300}; }
  ScreenPoint GetCreditsRestartPosition() override { return {0, 605}; }
  int32_t GetCreditsScrollStep() override { return 1; }
  int32_t GetCreditsScrollDelay() override { return 5; }
  int32_t GetExitScreenSeconds() override { return 5; }
};
