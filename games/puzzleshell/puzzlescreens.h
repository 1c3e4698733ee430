// This product's answers to the shell's own screens: main screen, credits, exit and intro movies.
#pragma once

#include "shell/screenshell.h"

// What the shell's own screens ask, answered by this product: the product's values from
// PuzzleShell's tables, the services from the running product shell (none in a headless test, where
// the screens' defaults stand).
class PuzzleScreens : public ScreenShell {
 public:
  int32_t GetMainScreenPicture() override;
  int32_t GetNumMainScreenButtons() override;
  // For an index of 22 or more these answer -1.
  int32_t GetMainScreenButtonView(int32_t index) override;
  int32_t GetMainScreenButtonId(int32_t index) override;
  int32_t GetMainScreenButtonRolloverSound(int32_t index) override;
  int32_t GetMainScreenButtonAltRolloverSound(int32_t index) override;
  int32_t GetMainScreenButtonPressSound(int32_t index) override;
  int32_t GetMainScreenTitleView() override;
  int32_t GetMainScreenMusic() override;
  int32_t GetCreditsMusic() override;

  int32_t GetCreditsPicture() override;
  int32_t GetCreditsTextView() override;
  ScreenPoint GetCreditsStartPosition() override { return {0, 300}; }
  ScreenPoint GetCreditsRestartPosition() override { return {0, 605}; }
  int32_t GetCreditsScrollStep() override;
  int32_t GetCreditsScrollDelay() override;
  int32_t GetExitScreenSeconds() override;

  std::string GetParentCompanyMovie() override;
  std::string GetCompanyMovie() override;
  std::string GetProductMovie() override;
  int32_t GetRoomAfterIntro() override;

  std::string GetString(const char* key) override;
  void SelectGame(int32_t id) override;
  void OpenWebPage(const char* url) override;
  std::string GetPlayURL() override;
  int32_t GetSignedInSeatType() override;
  std::string GetSignedInFaceFile() override;
  bool NoHumansInGame() override;
  void ReinitSeats() override;
  void ShowFaceEditor(const char* faceFile) override;
  void ShowLoginDialog(bool atStart, bool signIn, int32_t game, int32_t variation,
                       bool forSeat) override;
  void PlayBackgroundMusic(int32_t song) override;
  void CreateSoundManager() override;
};
