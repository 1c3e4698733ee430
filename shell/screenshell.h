// The screen shell: the door by which the shell's own screens reach the game shell.
#pragma once

#include <cstdint>
#include <string>

// What the shell's own screens (main screen, intro movies, credits, exit screen) ask of the game
// shell: the product's answers, with the game shell's defaults, and the few services they call.
// The game shell answers these with its own operations of the same names; the screens reach it
// through GetScreenShell, which is null-safe (a screen without a shell gets the defaults).
struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
};

class ScreenShell {
 public:
  static constexpr int32_t MAIN_SCREEN_ROOM = 1000;
  static constexpr int32_t INTRO_MOVIE_ROOM = 1001;
  static constexpr int32_t CREDITS_ROOM = 1002;
  static constexpr int32_t EXIT_SCREEN_ROOM = 1100;
  static constexpr int32_t WEB_LINK_BUTTON_ID = 2000;
  static constexpr int32_t FACE_EDITOR_BUTTON_ID = 2001;
  static constexpr int32_t OTHER_PLATFORM_CODE = 3;

  virtual ~ScreenShell() = default;

  // The main screen.
  virtual bool HasMainScreen() { return true; }
  virtual int32_t GetMainScreenRoom() { return MAIN_SCREEN_ROOM; }
  virtual int32_t GetMainScreenPicture() { return 0; }
  virtual int32_t GetNumMainScreenButtons() { return 0; }
  virtual int32_t GetMainScreenButtonView(int32_t /*index*/) { return 0; }
  virtual int32_t GetMainScreenButtonCel(int32_t /*index*/) { return 0; }
  virtual int32_t GetMainScreenButtonId(int32_t /*index*/) { return 0; }
  virtual int32_t GetMainScreenButtonRolloverSound(int32_t /*index*/) { return 0; }
  virtual int32_t GetMainScreenButtonAltRolloverSound(int32_t /*index*/) { return 0; }
  virtual int32_t GetMainScreenButtonPressSound(int32_t /*index*/) { return 0; }
  virtual ScreenPoint GetMainScreenButtonPosition(int32_t /*index*/) { return {}; }
  virtual int32_t GetMainScreenRolloverView() { return 0; }
  virtual int32_t GetMainScreenRolloverCel(int32_t /*index*/) { return 0; }
  virtual int32_t GetMainScreenTitleView() { return 0; }
  virtual ScreenPoint GetMainScreenTitlePosition() { return {}; }
  virtual int32_t GetMainScreenTitlePriority() { return 0; }
  virtual int32_t GetMainScreenOverlayView() { return 0; }
  // The index of the face-editor button (id 2001), else 0.
  int32_t GetFaceEditorButtonIndex();
  virtual int32_t GetMainScreenAnimationView() { return 0; }
  virtual int32_t GetMainScreenAnimationSpeed() { return 300; }
  virtual int32_t GetMainScreenPropView() { return 0; }
  virtual bool CyclesMainScreenProp() { return true; }
  virtual ScreenPoint GetMainScreenPropPosition() { return {}; }
  virtual int32_t GetMainScreenPropPriority() { return 0; }
  virtual int32_t GetMainScreenMusic() { return 0; }
  virtual int32_t GetCreditsMusic() { return 0; }

  // The credits and the exit screen.
  virtual int32_t GetCreditsPicture() { return 0; }
  virtual int32_t GetCreditsTextView() { return 0; }
  virtual int32_t GetCreditsOverlayView() { return 0; }
  virtual ScreenPoint GetCreditsStartPosition() { return {}; }
  virtual ScreenPoint GetCreditsRestartPosition() { return GetCreditsStartPosition(); }
  virtual int32_t GetCreditsScrollStep() { return 0; }
  virtual int32_t GetCreditsScrollDelay() { return 0; }
  virtual int32_t GetExitScreenPicture() { return 2500000; }
  virtual int32_t GetExitScreenSeconds() { return 0; }

  // The intro movies' file names, and the room that follows them (the setting "Room").
  virtual std::string GetParentCompanyMovie() { return ""; }
  virtual std::string GetCompanyMovie() { return ""; }
  virtual std::string GetProductMovie() { return ""; }
  virtual int32_t GetRoomAfterIntro() { return GetMainScreenRoom(); }

  // Services.
  virtual std::string GetString(const char* key) { return key; }
  virtual int32_t GetPlatformCode() { return 0; }
  virtual void SelectGame(int32_t /*id*/) {}
  virtual void OpenWebPage(const char* /*url*/) {}
  virtual std::string GetPlayURL() { return ""; }
  // Seat 0's kind (0 empty, 1 computer, 2 human with a stock face, 3 human with a face file)
  // and face file.
  virtual int32_t GetSignedInSeatType() { return 0; }
  virtual std::string GetSignedInFaceFile() { return ""; }
  virtual bool NoHumansInGame() { return true; }
  virtual void ReinitSeats() {}
  virtual void ShowFaceEditor(const char* /*faceFile*/) {}
  // As the room's sign-in: at start-up, from the sign-in command, for a game and variation, for a
  // seat.
  virtual void ShowLoginDialog(bool /*atStart*/, bool /*signIn*/, int32_t /*game*/,
                               int32_t /*variation*/, bool /*forSeat*/) {}
  virtual void PlayBackgroundMusic(int32_t /*song*/) {}
  // Makes the sound manager and gives it to the application (the intro room's end).
  virtual void CreateSoundManager() {}
};

ScreenShell* GetScreenShell();
// Installed by the game shell; null restores the defaults.
void SetScreenShell(ScreenShell* screens);
