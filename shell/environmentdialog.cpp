/*
 * Builds the settings dialog from what the shell offers, loads the signed-in player's settings
 * into its controls and writes them back on Apply. CreateControls makes the controls, then the
 * help rows, and calls LoadSettings last, since both later steps look controls up by id. Optional
 * controls may be absent: loading passes over them, and applying leaves their settings alone.
 * Applying fills the settings, calls the OnSettingsApplied hook, saves the player and then
 * refreshes the music.
 */
#include "shell/environmentdialog.h"

#include <string>

#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gexslider.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/startup.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/rolloverhelp.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "shell/util.h"

namespace {

constexpr const char* kSkipMovieKey = "SkipMovie";
constexpr int32_t kLabelFont = 72;
constexpr int32_t kTextFont = 31;

// Gives 0 without a shell, so no music controls are made and loops over the tracks do not run.
int32_t NumTracks() {
  return shell ? shell->GetNumMusicTracks() : 0;
}

}  // namespace

// Mirrors the value within 0 to 10: a stored speed of 3 puts the slider at 7, and SliderToSpeed
// turns 7 back into 3. The two must stay each other's inverse, or opening the dialog and pressing
// OK would change the speed.
int32_t SpeedToSlider(int32_t storedSpeed) {
  return EnvironmentDialog::SLIDER_STEPS - storedSpeed;
}

int32_t SliderToSpeed(int32_t sliderValue) {
  return EnvironmentDialog::SLIDER_STEPS - sliderValue;
}

EnvironmentDialog::EnvironmentDialog() {
  SetBackground(BACKGROUND, 0);
  SetClaimsAllEvents(true);
}

EnvironmentDialog::~EnvironmentDialog() {
  ForgetShellDialog(this);
}

void EnvironmentDialog::AddCheck(int32_t id, const char* label, int32_t x, int32_t y) {
  AddCheckBox(nullptr, id, 3300201, x, y, 2, GetShellString(label).c_str(), kTextFont, 69, 66, -1,
              20, 0);
}

// The whole row hangs from y: for y = 71 the slider is at 71, its label at 73 and the two captions
// at 114.
void EnvironmentDialog::AddSliderRow(int32_t id, const char* label, const char* low,
                                     const char* high, int32_t y) {
  AddText(nullptr, -1, GetShellString(label).c_str(), kLabelFont, 212, 20, 283, y + 2, 2,
          TEXT_ALIGN_DEFAULT);
  AddSlider(nullptr, id, 3300211, 281, y, 2, 3300212, 20, -2, 198, 1, 0, SLIDER_STEPS);
  AddText(nullptr, -1, GetShellString(low).c_str(), kTextFont, 61, 15, 288, y + 43, 2,
          TEXT_ALIGN_DEFAULT);
  AddText(nullptr, -1, GetShellString(high).c_str(), kTextFont, 100, 15, 392, y + 43, 2,
          TEXT_ALIGN_RIGHT | TEXT_ALIGN_TOP);
}

void EnvironmentDialog::CreateControls() {
  AddRect(nullptr, -1, 1, 342, 259, 35, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 1, 342, 260, 36, 1, 255, 255, 255, 0, 0, 0);
  AddRect(nullptr, -1, 514, 1, 3, 384, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 514, 1, 4, 385, 1, 255, 255, 255, 0, 0, 0);
  AddText(nullptr, 0, GetShellString("SID_SHELL_ENVIRONMENT").c_str(), 73, 505, 25, 5, 3, 1,
          TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  AddOkCancelApply(224, 392, 2);

  // The general group: a row for each box, counted even where a box is not made.
  const bool noise = shell && shell->HasBackgroundNoise();
  AddCheck(CHECK_ANIMATIONS, "SID_SHELL_ANIMATIONS", 14, 57);
  AddCheck(CHECK_SOUNDS, "SID_SHELL_SOUNDEFFECTS", 14, 57 + 25);
  // Rows are 25 pixels apart. With the noise box the movie box sits at 57 + 75 = 132; without it
  // the movie box moves up to 107.
  if (noise) AddCheck(CHECK_NOISE, "SID_SHELL_BACKGROUNDNOISE", 14, 57 + 50);
  if (shell && shell->HasIntroMovie())
    AddCheck(CHECK_MOVIE, "SID_SHELL_SHOWINTROMOVIE", 14, 57 + 75 - (noise ? 0 : 25));
  AddGroupBox(nullptr, -1, GetShellString("SID_SHELL_GENERAL").c_str(), kLabelFont, 243,
              noise ? 117 : 92, 9, 44, 1, 191, 157, 139, 255, 255, 255, false);

  if (shell && shell->GetNumAICharacters() > 0) {
    AddCheck(CHECK_SPEECH, "SID_SHELL_CHARACTERSPEECH", 281, 50);
    AddSliderRow(SLIDER_ATTITUDE, "SID_SHELL_ATTITUDE", "SID_SHELL_SERIOUS", "SID_SHELL_TALKATIVE",
                 71);
    AddGroupBox(nullptr, -1, "", kLabelFont, 243, 100, 267, 44, 1, 191, 157, 139, 255, 255, 255,
                false);
  }
  // Unlike the other optional groups, the speed is also shown when there is no shell.
  if (!shell || shell->HasSpeedSetting()) {
    // A derived dialog can move the group by overriding this; the frame follows, starting 8 pixels
    // above the row (153 for 161).
    const int32_t y = GetSpeedGroupY();
    AddSliderRow(SLIDER_SPEED, "SID_SHELL_SPEED", "SID_SHELL_SLOW", "SID_SHELL_FAST", y);
    AddGroupBox(nullptr, -1, "", kLabelFont, 243, 81, 267, y - 8, 1, 191, 157, 139, 255, 255, 255,
                false);
  }
  if (NumTracks() > 0) AddMusicControls(NumTracks());

  helpBox = new RolloverHelpBox();
  helpBox->Create(this, 9, 284, 1, 243, 83, 191, 157, 139, 255, 255, 255,
                  GetShellString("SID_GENERIC_HELP").c_str(), kLabelFont, 10, 10, 227, 71, 35,
                  false, HELP_BOX);
  helpBox->Show();
  // Needs helpBox and all the controls, so it comes after both.
  SetRolloverRows();
  LoadSettings();
}

void EnvironmentDialog::AddMusicControls(int32_t tracks) {
  AddCheck(CHECK_MUSIC, "SID_SHELL_BACKGROUNDMUSIC", 281, tracks >= 2 ? 244 : 251);
  if (tracks >= 2) {
    // Vertical, its thumb on the track between the arrows.
    AddListBox(nullptr, LIST_MUSIC, 3300216, 272, 242, 1, 0, 3300203, 206, 120, 3300204, 206, 20,
               3300207, 206, 36, 102, 206, 36, 16, 84, 7, 24, 200, 16, 6, kTextFont, 69, 66, 0, 0,
               0, 3300217);
    // With a list there is no volume slider, so ApplySettings leaves the stored volume untouched.
    return;
  }
  AddSliderRow(SLIDER_VOLUME, "SID_SHELL_VOLUME", "SID_SHELL_LOW", "SID_SHELL_HIGH", 271);
  AddGroupBox(nullptr, -1, "", kLabelFont, 243, 100, 267, 244, 1, 191, 157, 139, 255, 255, 255,
              false);
}

void EnvironmentDialog::SetRolloverRows() {
  const bool someGames = shell && shell->IsMusicChoiceForSomeGames();
  helpBox->SetRows({
      {GetButton(BUTTON_OK), "SID_SHELL_ENVIRONMENT_ROLLOVER_OK"},
      {GetButton(BUTTON_CANCEL), "SID_SHELL_ENVIRONMENT_ROLLOVER_CANCEL"},
      {GetButton(BUTTON_APPLY), "SID_SHELL_ENVIRONMENT_ROLLOVER_APPLY"},
      {GetCheckBox(CHECK_SPEECH), "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEECH"},
      {GetCheckBox(CHECK_ANIMATIONS), "SID_SHELL_ENVIRONMENT_ROLLOVER_ANIMATIONS"},
      {GetCheckBox(CHECK_MUSIC), "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC"},
      {GetCheckBox(CHECK_NOISE), "SID_SHELL_ENVIRONMENT_ROLLOVER_NOISE"},
      {GetCheckBox(CHECK_SOUNDS), "SID_SHELL_ENVIRONMENT_ROLLOVER_SOUNDS"},
      {GetCheckBox(CHECK_MOVIE), "SID_SHELL_ENVIRONMENT_ROLLOVER_MOVIE"},
      {GetSlider(SLIDER_ATTITUDE), "SID_SHELL_ENVIRONMENT_ROLLOVER_ATTITUDE"},
      {GetSlider(SLIDER_SPEED), "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEED"},
      {GetSlider(SLIDER_VOLUME), "SID_SHELL_ENVIRONMENT_ROLLOVER_VOLUME"},
      {GetListBox(LIST_MUSIC), someGames ? "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC_CHOICE_SOMEGAMES"
                                         : "SID_SHELL_ENVIRONMENT_ROLLOVER_MUSIC_CHOICE"},
  });
}

// Empties the list before filling it, so that calling LoadSettings again does not double the rows.
// Without the list it reports an assertion and returns.
void EnvironmentDialog::FillMusicList() {
  gexListBox* music = GetListBox(LIST_MUSIC);
  if (!music) {
    ReportAssertion("GetListBox(ED_LISTBOX_BACKGROUDMUSIC)", __FILE__, __LINE__);
    return;
  }
  music->RemoveAllItems();
  for (int32_t i = 0; i < NumTracks(); ++i) {
    auto* row = new MusicListText();
    row->track = shell->GetMusicTrackAt(i);
    row->SetText(shell->GetMusicTrackName(row->track).c_str());
    music->AddItemObject(row);
  }
  music->SortItems();
  // The random choice stays last, after the sorting.
  auto* random = new MusicListText();
  // The row keeps its default track of -1, so a stored -1 selects it in LoadSettings.
  random->SetText(GetShellString("SID_SHELL_RANDOM").c_str());
  music->AddItemObject(random);
}

namespace {

// A box that was not made is skipped, so callers need not know which boxes exist.
void SetCheck(gexPlane* plane, int32_t id, bool on) {
  gexCheckBox* box = plane->GetCheckBox(id);
  if (!box) return;
  if (on) {
    box->Check();
  } else {
    box->Uncheck();
  }
}

// A missing box reads as unchecked. For an optional box the caller must therefore test that it
// exists before storing the answer, or the setting would be switched off.
bool IsChecked(gexPlane* plane, int32_t id) {
  gexCheckBox* box = plane->GetCheckBox(id);
  return box && box->IsChecked();
}

void SetSlider(gexPlane* plane, int32_t id, int32_t value) {
  if (gexSlider* slider = plane->GetSlider(id)) slider->SetValue(value, true);
}

}  // namespace

// Without a signed-in player's settings or a shell, the controls stay as they were made.
void EnvironmentDialog::LoadSettings() {
  const GameSettings* settings = SignedInSettings();
  if (!settings || !shell) return;
  const int32_t tracks = NumTracks();
  // The list has to be filled before the stored track can be looked for in it below.
  if (tracks >= 2) FillMusicList();
  SetCheck(this, CHECK_SPEECH, settings->speechOn != 0);
  SetCheck(this, CHECK_ANIMATIONS, AreAnimationsOn(*settings, gLowMemory));
  SetCheck(this, CHECK_SOUNDS, settings->soundOn != 0);
  SetCheck(this, CHECK_MUSIC, IsMusicOn(*settings));
  SetCheck(this, CHECK_NOISE, settings->backgroundNoiseOn != 0);
  SetCheck(this, CHECK_MOVIE, shell->IsPlayMoviesOn());
  if (gexListBox* music = GetListBox(LIST_MUSIC)) {
    for (int32_t i = 0; i < music->GetNumItems(); ++i) {
      // Compared by track because sorting has changed the order of the rows. A stored track that
      // is not in the list selects nothing.
      if (static_cast<MusicListText*>(music->GetItem(i))->track == settings->musicTrack)
        music->SetSelectedIndex(i, true);
    }
    // The music a game plays for itself is chosen while that game is open.
    const bool choosable = shell->IsGameRoom(-1) && room && !room->PlaysOwnMusic();
    // The list is disabled but not removed, so ApplySettings still finds it.
    if (!choosable) music->Disable();
  }
  SetSlider(this, SLIDER_VOLUME, settings->musicVolume);
  SetSlider(this, SLIDER_ATTITUDE, settings->attitude);
  SetSlider(this, SLIDER_SPEED, SpeedToSlider(GetSpeed(*settings, 0)));
}

// Copies the controls into the player's settings. Optional controls are tested first; the
// animation and sound boxes are not, because CreateControls makes them in all cases.
void EnvironmentDialog::ApplySettings() {
  GameSettings* settings = SignedInSettings();
  if (!settings || !shell) return;
  if (GetCheckBox(CHECK_SPEECH)) settings->speechOn = IsChecked(this, CHECK_SPEECH) ? 1 : 0;
  settings->animationsOn = IsChecked(this, CHECK_ANIMATIONS) ? 1 : 0;
  if (gexListBox* music = GetListBox(LIST_MUSIC)) {
    // With no row chosen (a stored track the list lacks) the stored track stays.
    if (auto* row = static_cast<MusicListText*>(music->GetItem(music->GetSelectedIndex())))
      settings->musicTrack = row->track;
  }
  if (gexSlider* volume = GetSlider(SLIDER_VOLUME)) settings->musicVolume = volume->GetValue();
  if (GetCheckBox(CHECK_MUSIC)) settings->musicOn = IsChecked(this, CHECK_MUSIC) ? 1 : 0;
  if (GetCheckBox(CHECK_NOISE)) settings->backgroundNoiseOn = IsChecked(this, CHECK_NOISE) ? 1 : 0;
  settings->soundOn = IsChecked(this, CHECK_SOUNDS) ? 1 : 0;
  if (gexSlider* attitude = GetSlider(SLIDER_ATTITUDE))
    settings->attitude = uint8_t(attitude->GetValue());
  if (gexSlider* speed = GetSlider(SLIDER_SPEED))
    settings->speed = uint8_t(SliderToSpeed(speed->GetValue()));
  if (GetCheckBox(CHECK_MOVIE)) {
    const bool play = IsChecked(this, CHECK_MOVIE);
    // The key says the opposite of the box: a checked box stores 0, an unchecked one stores 1.
    if (pApp && pApp->poIniFile) pApp->poIniFile->SetInt(kSkipMovieKey, play ? 0 : 1);
    shell->SetPlayMovies(play);
  }
  // Called when the fields are filled but not yet saved, so settings that an override changes are
  // saved with the rest.
  OnSettingsApplied();
  shell->SavePlayer(shell->GetSignedInPlayer());
  shell->PlayBackgroundMusic();
  // The room is told last, after the player is saved and the shell has been asked to play its
  // music.
  if (room) room->UpdateMusic();
}

// The room closes the dialog if there is one; otherwise the dialog disposes of itself.
void EnvironmentDialog::Close() {
  if (room) {
    room->CloseEnvironmentDialog();
  } else {
    Dispose();
  }
}
