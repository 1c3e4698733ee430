// The environment dialog: the signed-in player's animations, sounds, intro movies, speed and
// background music.
#pragma once

#include <cstdint>

#include "gexlib/gexlistbox.h"
#include "shell/applydialog.h"

// One row of the music list: a track, or -1 for a random one.
class MusicListText : public gexListBoxItem {
 public:
  int32_t track = -1;
};

// The dialog. Which controls exist follows the shell: background noise, the intro movies,
// computer characters' speech and attitude, the speed, and either a music list (two or more
// tracks) or a volume slider (one track). OK and Apply store the choices in the signed-in
// player's file; the intro-movie choice goes to the settings file at once.
class EnvironmentDialog : public ApplyDialog {
 public:
  static constexpr int32_t BACKGROUND = 3600215;
  enum ControlId : int32_t {
    CHECK_SPEECH = 3,
    CHECK_ANIMATIONS = 4,
    CHECK_NOISE = 5,
    CHECK_SOUNDS = 6,
    CHECK_MOVIE = 7,
    SLIDER_ATTITUDE = 9,
    SLIDER_SPEED = 10,
    LIST_MUSIC = 11,
    CHECK_MUSIC = 12,
    SLIDER_VOLUME = 13,
  };
  static constexpr int32_t HELP_BOX = 200;
  static constexpr int32_t SLIDER_STEPS = 10;

  EnvironmentDialog();
  ~EnvironmentDialog() override;

  void CreateControls() override;
  void Apply() override { ApplySettings(); }
  void Close() override;
  virtual int32_t GetSpeedGroupY() { return 161; }
  virtual void LoadSettings();
  virtual void ApplySettings();
  virtual void OnSettingsApplied() {}

 private:
  void AddCheck(int32_t id, const char* label, int32_t x, int32_t y);
  void AddSliderRow(int32_t id, const char* label, const char* low, const char* high, int32_t y);
  void AddMusicControls(int32_t tracks);
  void FillMusicList();
  void SetRolloverRows();
};

// The speed slider reads from slow (0) to fast (10); a player's stored speed counts the other way.
int32_t SpeedToSlider(int32_t storedSpeed);
int32_t SliderToSpeed(int32_t sliderValue);
