// The environment, card and background dialogs: what they show of the signed-in player's
// settings and what OK, Apply and Cancel store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/gexlistbox.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gexslider.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/startup.h"
#include "shell/choicedialogs.h"
#include "shell/environmentdialog.h"
#include "shell/preferences.h"
#include "shell/rolloverhelp.h"
#include "shell/screenshell.h"
#include "shell/shelldialogs.h"
#include "tests/platform/sound_fixtures.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using roomtest::FakeGameRoom;
using roomtest::RoomTest;

// A game whose room is the test's own kind.
template <typename R>
class RoomGame : public roomtest::FakeGame {
 public:
  using FakeGame::FakeGame;
  // Makes a new R for each entry, so a flag that a test sets on one room does not carry over to
  // the next.
  Room* CreateRoom() override { return new R(); }
};

// Runs the real ShellDialogs in place of the base fixture's dialogs, with one human, Ada, in seat
// 0. Tests open a dialog through the room, fetch it from product, press its buttons and then read
// the seat's settings and the log.
class PresentationDialogsTest : public RoomTest {
 protected:
  // Replaces the game in that slot by one that creates an R, then enters it. The index is not
  // checked, so it must be a valid slot. The returned room is the entered one; do not use it after
  // entering another.
  template <typename R>
  R* EnterOwn(int32_t game) {
    shellUnderTest.games[size_t(game)] = std::make_unique<RoomGame<R>>(&log, game);
    return Enter<R>(game);
  }

  PresentationDialogsTest() {
    sharedDialogs = &product;
    shellUnderTest.SeatHuman(0, "Ada");
  }
  // Closes the dialogs while the shell and its room still exist, and points sharedDialogs back to
  // the base's object before product, a member, is destroyed after this body.
  ~PresentationDialogsTest() override {
    product.CloseEnvironment();
    product.CloseCards();
    product.CloseBackgrounds();
    shellUnderTest.Cycle();
    sharedDialogs = &dialogs;
  }
  // Points at the live settings of seat 0 and not at a copy, so it shows at once what a dialog
  // stored.
  GameSettings* Settings() { return shellUnderTest.players[0]->GetGameSettings(); }
  // Matches the whole log line, so it depends on the name the constructor gives the player.
  int SavedPlayers() { return int(std::count(log.begin(), log.end(), "save player Ada")); }
  // A null list gives no rows, so a missing list fails a size check instead of crashing.
  static std::vector<std::string> Rows(gexListBox* list) {
    std::vector<std::string> rows;
    for (int32_t i = 0; list && i < list->GetNumItems(); ++i)
      rows.push_back(list->GetItem(i)->GetText());
    return rows;
  }

  ShellDialogs product;
};

// The flag can be set only after the room was entered, which is enough for tests that look at the
// dialog alone.
class SpeedRoom : public FakeGameRoom {
 public:
  bool PlaysOwnMusic() override { return ownMusic; }
  bool ownMusic = false;
};

TEST_F(PresentationDialogsTest, TheSpeedSliderRunsFromSlowToFastAgainstTheStoredSpeed) {
  Enter<FakeGameRoom>(0);
  Settings()->speed = 3;
  room->ShowEnvironmentDialog();
  EnvironmentDialog* dialog = product.GetEnvironment();
  ASSERT_NE(dialog, nullptr);
  gexSlider* speed = dialog->GetSlider(EnvironmentDialog::SLIDER_SPEED);
  ASSERT_NE(speed, nullptr);
  // The slider shows 10 minus the stored speed, so 3 opens at 7, and moving it to 10 stores 0.
  EXPECT_EQ(speed->GetValue(), 7);
  speed->SetValue(10, true);
  dialog->OnButton(EnvironmentDialog::BUTTON_OK);
  EXPECT_EQ(Settings()->speed, 0);
  EXPECT_EQ(SavedPlayers(), 1);
  EXPECT_EQ(product.GetEnvironment(), nullptr);
  // Each row is tried in both directions, so the two conversions must stay exact inverses,
  // including the ends 0 and 10.
  struct Case {
    int32_t stored, slider;
  } cases[] = {{0, 10}, {10, 0}, {5, 5}, {3, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(SpeedToSlider(c.stored), c.slider);
    EXPECT_EQ(SliderToSpeed(c.slider), c.stored);
  }
}

TEST_F(PresentationDialogsTest, ApplyWritesTheIntroMovieSettingAtOnceAndCancelKeepsIt) {
  Enter<FakeGameRoom>(0);
  room->ShowEnvironmentDialog();
  EnvironmentDialog* dialog = product.GetEnvironment();
  gexCheckBox* movie = dialog->GetCheckBox(EnvironmentDialog::CHECK_MOVIE);
  ASSERT_NE(movie, nullptr);
  EXPECT_TRUE(movie->IsChecked()) << "the movies play at start";
  // The stored value is the opposite of the box: an unchecked movie box is written as SkipMovie
  // "1".
  movie->Uncheck();
  dialog->OnButton(EnvironmentDialog::BUTTON_APPLY);
  EXPECT_EQ(app.ini.values["SkipMovie"], "1");
  EXPECT_FALSE(shellUnderTest.IsPlayMoviesOn());
  EXPECT_EQ(product.GetEnvironment(), dialog) << "Apply keeps the dialog";
  // Cancel drops only what changed since Apply. The box is checked again, yet the "1" that Apply
  // wrote must stay.
  movie->Check();
  dialog->OnButton(EnvironmentDialog::BUTTON_CANCEL);
  EXPECT_EQ(app.ini.values["SkipMovie"], "1");
  EXPECT_EQ(product.GetEnvironment(), nullptr);
}

TEST_F(PresentationDialogsTest, TheGeneralGroupLeavesNoGapWithoutBackgroundNoise) {
  Enter<FakeGameRoom>(0);
  room->ShowEnvironmentDialog();
  EnvironmentDialog* dialog = product.GetEnvironment();
  EXPECT_EQ(dialog->GetCheckBox(EnvironmentDialog::CHECK_NOISE), nullptr);
  ASSERT_NE(dialog->GetCheckBox(EnvironmentDialog::CHECK_MOVIE), nullptr);
  // The movie box is tested by its exact height on the dialog, because a row kept free for the
  // absent noise box would push it down.
  EXPECT_EQ(dialog->GetCheckBox(EnvironmentDialog::CHECK_MOVIE)->GetY(), 107);
  EXPECT_EQ(dialog->GetCheckBox(EnvironmentDialog::CHECK_SPEECH), nullptr)
      << "no computer characters, no speech";
  bool general = false;
  // The group box is found by its corner at (9, 44), and then its height must be 92. The flag
  // stays false both when no box has that corner and when the height differs, so a failure can
  // mean either.
  for (int32_t i = 0; i < dialog->GetRegistry(gexPlane::REGISTRY_GROUP_BOX).Size(); ++i) {
    auto* box = static_cast<gexFeature*>(dialog->GetRegistry(gexPlane::REGISTRY_GROUP_BOX).At(i));
    if (box->GetX() == 9 && box->GetY() == 44) general = box->GetHeight() == 92;
  }
  EXPECT_TRUE(general);
}

TEST_F(PresentationDialogsTest, TheMusicListIsSortedWithRandomLastAndOnlyChosenInAGame) {
  // Nine songs and the random row make the ten rows expected below, and put the random row at
  // index 9.
  shellUnderTest.musicTracks = {2405510, 2405018, 2405019, 2405550, 2405560,
                                2405001, 2405500, 2405540, 2405011};
  Settings()->musicTrack = 2405019;
  Settings()->musicOn = 1;
  EnterOwn<SpeedRoom>(0);
  room->ShowEnvironmentDialog();
  EnvironmentDialog* dialog = product.GetEnvironment();
  gexListBox* music = dialog->GetListBox(EnvironmentDialog::LIST_MUSIC);
  ASSERT_NE(music, nullptr);
  std::vector<std::string> rows = Rows(music);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.back(), "SID_SHELL_RANDOM");
  // The last row is left out because the random row stays at the end whatever its text is.
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end() - 1));
  // The rows are sorted by name, so a row's position says nothing about its song; the track
  // carried by the row does.
  auto* chosen = static_cast<MusicListText*>(music->GetItem(music->GetSelectedIndex()));
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->track, 2405019);
  EXPECT_TRUE(music->IsEnabled());
  EXPECT_TRUE(dialog->GetCheckBox(EnvironmentDialog::CHECK_MUSIC)->IsChecked());
  music->SetSelectedIndex(9, true);
  dialog->OnButton(EnvironmentDialog::BUTTON_OK);
  EXPECT_EQ(Settings()->musicTrack, -1);

  // Outside a game room, or in a game with its own music, the list stays, greyed.
  product.CloseEnvironment();
  Enter<roomtest::FakeScreenRoom>(SHELL_MAIN_SCREEN_ROOM);
  room->ShowEnvironmentDialog();
  music = product.GetEnvironment()->GetListBox(EnvironmentDialog::LIST_MUSIC);
  EXPECT_FALSE(music->IsEnabled());
  EXPECT_TRUE(product.GetEnvironment()->GetCheckBox(EnvironmentDialog::CHECK_MUSIC)->IsEnabled());
  product.CloseEnvironment();
  // The flag is set after the room was entered but before the dialog opens, so the dialog has to
  // ask the room when it is shown.
  EnterOwn<SpeedRoom>(1)->ownMusic = true;
  room->ShowEnvironmentDialog();
  EXPECT_FALSE(product.GetEnvironment()->GetListBox(EnvironmentDialog::LIST_MUSIC)->IsEnabled())
      << "a game with music of its own keeps it, as the dialog's help says";
}

// Answers true from the start, unlike SpeedRoom, because the tests using it also look at what
// happens to the music while the room is being entered.
class OwnMusicRoom : public FakeGameRoom {
 public:
  bool PlaysOwnMusic() override { return true; }
};

// The theme belongs to the main screen, but the fixture below also puts it in the music list, so a
// random draw may pick it.
constexpr int32_t kTheme = 2405011, kJazz = 2405018, kOcean = 2405019;

// The product's theme on the main screen.
class ThemeScreens : public ScreenShell {
 public:
  int32_t GetMainScreenMusic() override { return kTheme; }
};

// The songs stream from the program folder through a sound manager without a device of its own.
class BackgroundMusicTest : public PresentationDialogsTest {
 protected:
  // A song that went on without being started again carries this mark on its stream.
  static constexpr uint32_t kMark = 77;

  // The streams must be in the program folder before a test plays them. The base constructor has
  // already seated the player by then.
  BackgroundMusicTest() {
    for (int32_t song : {kTheme, kJazz, kOcean})
      testsupport::WriteProgramFile("streams/" + std::to_string(song) + ".wav",
                                    soundtest::ToneWav(3000));
    // The application holds a plain pointer, so the destructor has to delete the manager and clear
    // it.
    app.poSoundManager =
        new VSoundManager(std::make_unique<NullSoundDevice>(22050), app.poResourceManager);
    shellUnderTest.musicTracks = {kJazz, kOcean, kTheme};
    // The tests ask whether a song survives a change of room, so the shell itself must not stop it
    // on the way.
    shellUnderTest.songsStopOnRoomChange = false;
    SetScreenShell(&screens);
  }
  // The order matters: the dialog and the room go while the sound manager and the screens still
  // exist, the screens are unhooked before that member dies, and the files are removed only after
  // the manager that streams them. The base destructor then runs with poSoundManager already null.
  ~BackgroundMusicTest() override {
    product.CloseEnvironment();
    shellUnderTest.SwitchRoom(-1);
    SetScreenShell(nullptr);
    delete app.poSoundManager;
    app.poSoundManager = nullptr;
    std::filesystem::remove_all(testsupport::ProgramFolder() + "streams");
  }
  VSoundManager* Sounds() { return app.poSoundManager; }
  // The song playing, 0 for silence.
  int32_t Playing() { return Sounds()->GetPlayingSong(); }
  // False both when the song has no stream and when its stream carries no mark, so the tests check
  // Playing() as well to tell silence from a restart.
  bool Kept(int32_t song) {
    const int slot = Sounds()->FindStreamOfSong(song);
    return slot >= 0 && Sounds()->GetStreamUserValue(slot) == kMark;
  }
  ThemeScreens screens;
  // A failed ASSERT_GE leaves only this function; the calling test goes on, without a marked song.
  void PlayMarked(int32_t song) {
    ASSERT_GE(shellUnderTest.PlaySong(song), 0);
    Sounds()->SetStreamUserValue(Sounds()->FindStreamOfSong(song), kMark);
  }
};

// Each row plays an optional song, enters a room and checks what is heard, then makes one change
// in the environment dialog, presses OK and checks again. The mark on the stream tells a song that
// went on from the same song started anew.
TEST_F(BackgroundMusicTest, TheRoomAndTheEnvironmentDialogPlayThePlayersChoice) {
  enum Kind { GAME, OWN_MUSIC, MAIN_SCREEN, MAIN_SCREEN_EMPTY };
  enum Change { NONE, APPLY, MUSIC_OFF, MUSIC_ON, CHOOSE_OCEAN };
  // Differs from 0, which is silence here, from -1, which is a random choice in the settings, and
  // from the songs' numbers.
  constexpr int32_t kAnyTrack = -2;
  struct Case {
    Kind kind;
    bool musicOn;
    int32_t track;
    int32_t before;      // 0: silence
    int32_t afterStart;  // 0: silence; kAnyTrack: one of the music list
    bool kept;
    Change change;
    int32_t afterApply;  // kAnyTrack: the song the room started, uninterrupted
  };
  // In the second row jazz already plays and is the player's choice, so it goes on with its mark,
  // and switching music off then silences it. In a room with its own music the same change leaves
  // the theme running. On the main screen choosing ocean changes nothing audible, as the theme
  // plays there whatever the track.
  const Case cases[] = {
      {GAME, true, kJazz, 0, kJazz, false, CHOOSE_OCEAN, kOcean},
      {GAME, true, kJazz, kJazz, kJazz, true, MUSIC_OFF, 0},
      {GAME, true, kJazz, kTheme, kJazz, false, APPLY, kJazz},
      {GAME, false, kJazz, kTheme, 0, false, MUSIC_ON, kJazz},
      {GAME, true, -1, kTheme, kAnyTrack, false, APPLY, kAnyTrack},
      {GAME, true, -1, 0, kAnyTrack, false, CHOOSE_OCEAN, kOcean},
      {OWN_MUSIC, true, kJazz, kTheme, kTheme, true, MUSIC_OFF, kTheme},
      {OWN_MUSIC, false, kJazz, 0, 0, false, MUSIC_ON, 0},
      {MAIN_SCREEN, true, kJazz, 0, kTheme, false, CHOOSE_OCEAN, kTheme},
      {MAIN_SCREEN, true, kJazz, kTheme, kTheme, true, MUSIC_OFF, 0},
      {MAIN_SCREEN, false, kJazz, kTheme, 0, false, MUSIC_ON, kTheme},
      {MAIN_SCREEN_EMPTY, true, kJazz, kTheme, 0, false, NONE, 0},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index++);
    // Leaves the room and stops the songs before the settings change, so nothing from the previous
    // row is heard in this one.
    shellUnderTest.SwitchRoom(-1);
    shellUnderTest.StopAllSongs();
    shellUnderTest.SeatHuman(0, "Ada");
    Settings()->musicOn = c.musicOn;
    Settings()->musicTrack = c.track;
    // The seat is emptied only after the settings were written, since the row still needs music on
    // to show that the silence comes from the empty seat.
    if (c.kind == MAIN_SCREEN_EMPTY) shellUnderTest.players[0]->Reset(0, SEAT_EMPTY);
    // The song must play before the room is entered, because entering is what decides whether it
    // goes on.
    if (c.before) PlayMarked(c.before);
    if (c.kind == GAME) Enter<FakeGameRoom>(0);
    if (c.kind == OWN_MUSIC) EnterOwn<OwnMusicRoom>(1);
    if (c.kind == MAIN_SCREEN || c.kind == MAIN_SCREEN_EMPTY)
      Enter<roomtest::FakeScreenRoom>(SHELL_MAIN_SCREEN_ROOM);
    ASSERT_NE(room, nullptr);

    const int32_t started = Playing();
    if (c.afterStart == kAnyTrack)
      EXPECT_TRUE(started == kJazz || started == kOcean || started == kTheme) << started;
    else
      EXPECT_EQ(started, c.afterStart);
    // A draw may hit the song that plays; it then goes on, as a chosen one does.
    if (started && !(c.afterStart == kAnyTrack && started == c.before)) {
      EXPECT_EQ(Kept(started), c.kept);
    }
    // Marks whatever plays now, also a song the room has just started, so the check after OK can
    // see whether that stream was left running.
    if (started) Sounds()->SetStreamUserValue(Sounds()->FindStreamOfSong(started), kMark);

    if (c.change == NONE) continue;
    room->ShowEnvironmentDialog();
    EnvironmentDialog* dialog = product.GetEnvironment();
    ASSERT_NE(dialog, nullptr);
    gexCheckBox* music = dialog->GetCheckBox(EnvironmentDialog::CHECK_MUSIC);
    // APPLY matches none of these branches: the dialog is confirmed with OK just as it opened, to
    // show that an unchanged choice does not disturb the song.
    if (c.change == MUSIC_OFF) music->Uncheck();
    if (c.change == MUSIC_ON) music->Check();
    if (c.change == CHOOSE_OCEAN) {
      gexListBox* list = dialog->GetListBox(EnvironmentDialog::LIST_MUSIC);
      // Looks for ocean by its track because the rows are in order of name. On the main screen the
      // list is greyed, but the test can still select in it.
      for (int32_t i = 0; i < list->GetNumItems(); ++i)
        if (static_cast<MusicListText*>(list->GetItem(i))->track == kOcean)
          list->SetSelectedIndex(i, true);
    }
    dialog->OnButton(EnvironmentDialog::BUTTON_OK);
    if (c.afterApply == kAnyTrack) {
      EXPECT_EQ(Playing(), started);
      EXPECT_TRUE(Kept(started)) << "a random choice keeps the song it drew";
    } else {
      EXPECT_EQ(Playing(), c.afterApply);
    }
  }
}

// The song goes on from one game room into the next, and the window's return to the front does
// not start it again.
TEST_F(BackgroundMusicTest, TheSongGoesOnAcrossGameRoomsAndWhenTheWindowComesBack) {
  // Runs once with a chosen song and once with a random one. The second pass starts from the main
  // screen, where the first one ended with the theme playing.
  for (int32_t track : {kJazz, -1}) {
    SCOPED_TRACE(track);
    Settings()->musicOn = 1;
    Settings()->musicTrack = track;
    Enter<FakeGameRoom>(0);
    const int32_t song = Playing();
    ASSERT_NE(song, 0);
    // Marked after the first room, so a restart in the second one would show even if the same song
    // were played again.
    Sounds()->SetStreamUserValue(Sounds()->FindStreamOfSong(song), kMark);
    Enter<FakeGameRoom>(2);
    EXPECT_EQ(Playing(), song);
    EXPECT_TRUE(Kept(song));
    RestartBackgroundMusic();
    EXPECT_TRUE(Kept(song));
    // Only the song is checked and not its mark, since a random draw may already have been the
    // theme, which could then simply go on.
    Enter<roomtest::FakeScreenRoom>(SHELL_MAIN_SCREEN_ROOM);
    EXPECT_EQ(Playing(), kTheme);
  }
}

TEST_F(PresentationDialogsTest, OnAComputerShortOfMemoryAnimationsOpenOffAndOkStoresThem) {
  Enter<FakeGameRoom>(0);
  Settings()->animationsOn = 1;
  // Low memory is set only while the dialog opens, so the box must take its state at that moment.
  // Clearing the global at once also keeps it from later tests.
  gLowMemory = true;
  room->ShowEnvironmentDialog();
  gLowMemory = false;
  EnvironmentDialog* dialog = product.GetEnvironment();
  EXPECT_FALSE(dialog->GetCheckBox(EnvironmentDialog::CHECK_ANIMATIONS)->IsChecked());
  // The player touched nothing, yet OK stores the box as it is shown, so the setting goes from 1
  // to 0.
  dialog->OnButton(EnvironmentDialog::BUTTON_OK);
  EXPECT_EQ(Settings()->animationsOn, 0);
}

// A row of the help boxes' tables: its control under the pointer shows its text.
TEST_F(PresentationDialogsTest, TheHelpFollowsThePointerAndAMoveOverNothingClearsIt) {
  // The controls' places are their pictures'.
  UseProductArchives();
  Enter<FakeGameRoom>(0);
  room->ShowEnvironmentDialog();
  EnvironmentDialog* dialog = product.GetEnvironment();
  // Sends a pointer move to the middle of the control, or to (1, 470), a place clear of the
  // controls, when given null, and returns the id of the help text then shown.
  auto over = [&](gexFeature* control) {
    gexEvent move;
    move.type = GEX_EVENT_MOVE;
    move.x = control ? control->GetX() + control->GetWidth() / 2 : 1;
    move.y = control ? control->GetY() + control->GetHeight() / 2 : 470;
    move.plane = dialog;
    dialog->HandleEvent(&move);
    return dialog->GetHelpBox()->GetHelpId();
  };
  EXPECT_EQ(over(dialog->GetButton(EnvironmentDialog::BUTTON_APPLY)),
            "SID_SHELL_ENVIRONMENT_ROLLOVER_APPLY");
  EXPECT_EQ(over(dialog->GetSlider(EnvironmentDialog::SLIDER_SPEED)),
            "SID_SHELL_ENVIRONMENT_ROLLOVER_SPEED");
  EXPECT_EQ(over(dialog->GetCheckBox(EnvironmentDialog::CHECK_SOUNDS)),
            "SID_SHELL_ENVIRONMENT_ROLLOVER_SOUNDS");
  // Comes after a control that showed its help, so an empty id proves that the old text was
  // cleared.
  EXPECT_EQ(over(nullptr), "");
  product.CloseEnvironment();
  // The main plane gives up its background first, so that it holds no picture when the archives
  // are dropped.
  shellUnderTest.pMainPlane->SetBackground(0, 0);
  DropProductArchives();
}

// The forced picture is not one of the 64 backs in the table, so it could not be shown as a
// selected row.
class ForcedBackRoom : public FakeGameRoom {
 public:
  int32_t GetForcedCardBack() override { return 3101020; }
};

TEST_F(PresentationDialogsTest, TheCardBacksAreListedByNameAndOnlyOkAndApplyStoreTheChoice) {
  Enter<FakeGameRoom>(0);
  Settings()->cardBack = 3150659;
  room->ShowCardsDialog();
  CardsDialog* dialog = product.GetCards();
  ASSERT_NE(dialog, nullptr);
  gexListBox* list = dialog->GetListBox(CardsDialog::LIST);
  ASSERT_NE(list, nullptr);
  std::vector<std::string> rows = Rows(list);
  ASSERT_EQ(rows.size(), 64u);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end())) << "alphabetical, not catalogue order";
  // If the table were already in alphabetical order, the check above would pass without any
  // sorting; this one shows that the dialog does reorder it.
  EXPECT_NE(rows, [] {
    std::vector<std::string> catalogue;
    for (int32_t i = 0; i < GetNumCardBacks(); ++i)
      catalogue.push_back(GetCardBackName(GetCardBackAt(i)));
    return catalogue;
  }());
  auto* chosen = static_cast<CardBacksListText*>(list->GetItem(list->GetSelectedIndex()));
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->picture, 3150659);
  EXPECT_EQ(dialog->GetView(CardsDialog::VIEW_BACK)->GetView(), 3150659);

  // Takes the first row unless that one is already selected, so the choice really changes.
  const int32_t other = list->GetSelectedIndex() == 0 ? 1 : 0;
  const int32_t picked = static_cast<CardBacksListText*>(list->GetItem(other))->picture;
  list->SetSelectedIndex(other, true);
  EXPECT_EQ(dialog->GetView(CardsDialog::VIEW_BACK)->GetView(), picked) << "the preview follows";
  dialog->OnButton(CardsDialog::BUTTON_CANCEL);
  EXPECT_EQ(Settings()->cardBack, 3150659);
  EXPECT_EQ(SavedPlayers(), 0);

  room->ShowCardsDialog();
  dialog = product.GetCards();
  // The row number from the closed dialog still fits, because the new list holds the same backs in
  // the same order.
  dialog->GetListBox(CardsDialog::LIST)->SetSelectedIndex(other, true);
  dialog->OnButton(CardsDialog::BUTTON_APPLY);
  EXPECT_EQ(Settings()->cardBack, picked);
  EXPECT_EQ(SavedPlayers(), 1);
  EXPECT_EQ(product.GetCards(), dialog);
  dialog->OnButton(CardsDialog::BUTTON_OK);
  EXPECT_EQ(product.GetCards(), nullptr);

  // A room that forces its back offers none to choose.
  EnterOwn<ForcedBackRoom>(1);
  room->ShowCardsDialog();
  EXPECT_EQ(product.GetCards()->GetListBox(CardsDialog::LIST), nullptr);
  product.GetCards()->OnButton(CardsDialog::BUTTON_OK);
  // OK must keep the player's own back; the one forced by the room is not written into the
  // settings.
  EXPECT_EQ(Settings()->cardBack, picked);
}

TEST_F(PresentationDialogsTest, TheCardFacesAreRadioButtonsWhereTheShellOffersThem) {
  Enter<FakeGameRoom>(0);
  Settings()->cardFront = 3150148;
  room->ShowCardsDialog();
  CardsDialog* dialog = product.GetCards();
  gexRadioButtonGroup* fronts = dialog->GetRadioButtonGroup(CardsDialog::FRONTS_GROUP);
  ASSERT_NE(fronts, nullptr);
  // The buttons' ids are the picture numbers themselves, so they compare directly with cardFront
  // and need no index. The two used here are the third and fifth fronts of the table.
  EXPECT_EQ(fronts->GetSelectedId(), 3150148);
  fronts->SelectId(3150156);
  dialog->OnButton(CardsDialog::BUTTON_OK);
  EXPECT_EQ(Settings()->cardFront, 3150156);
}

// Only counts the requests and does not call the base, so a test sees how often the room was told
// to take a new background.
class CountingBackgroundRoom : public FakeGameRoom {
 public:
  void UpdateBackground() override { ++updates; }
  int updates = 0;
};

TEST_F(PresentationDialogsTest, TheRandomBackgroundStoresMinusOneAndAnUnchangedOneIsNotRedrawn) {
  auto* game = EnterOwn<CountingBackgroundRoom>(0);
  ASSERT_NE(game, nullptr);
  Settings()->background = 2300103;
  room->ShowBackgroundsDialog();
  BackgroundsDialog* dialog = product.GetBackgrounds();
  ASSERT_NE(dialog, nullptr);
  gexListBox* list = dialog->GetListBox(BackgroundsDialog::LIST);
  std::vector<std::string> rows = Rows(list);
  // The extra row is the random choice, which comes after the sorted names.
  ASSERT_EQ(rows.size(), size_t(NUM_SHELL_BACKGROUNDS + 1));
  EXPECT_EQ(rows.back(), "SID_SHELL_RANDOM");
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end() - 1));
  auto* chosen = static_cast<BackgroundsListText*>(list->GetItem(list->GetSelectedIndex()));
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->picture, 2300103);

  // Nothing has been changed yet, which separates two effects of Apply: the player is saved
  // regardless, but the room is told only of a different background.
  dialog->OnButton(BackgroundsDialog::BUTTON_APPLY);
  EXPECT_EQ(SavedPlayers(), 1) << "Apply writes the player file";
  EXPECT_EQ(game->updates, 0) << "the same background is not taken again";

  list->SetSelectedIndex(list->GetNumItems() - 1, true);
  // A random choice has no picture of its own to preview, so a fixed one stands in for it.
  EXPECT_EQ(dialog->GetView(BackgroundsDialog::VIEW_PREVIEW)->GetView(),
            BackgroundsDialog::RANDOM_PREVIEW);
  EXPECT_STREQ(dialog->GetText(BackgroundsDialog::TEXT_NAME)->GetText(), "SID_SHELL_RANDOM");
  dialog->OnButton(BackgroundsDialog::BUTTON_CANCEL);
  EXPECT_EQ(Settings()->background, 2300103) << "Cancel stores nothing";

  // Cancel closed the dialog, so the dialog and its list must be fetched again; the old pointers
  // are no longer valid.
  room->ShowBackgroundsDialog();
  dialog = product.GetBackgrounds();
  list = dialog->GetListBox(BackgroundsDialog::LIST);
  list->SetSelectedIndex(list->GetNumItems() - 1, true);
  dialog->OnButton(BackgroundsDialog::BUTTON_OK);
  EXPECT_EQ(Settings()->background, -1);
  // The count goes from 0 to 1 here, so neither the unchanged Apply nor the Cancel reached the
  // room.
  EXPECT_EQ(game->updates, 1);
}

// The three dialogs drawn from the data build's pictures: each panel lies paper-coloured under its
// title band. With VARARU_SHOT_DIR set, the frames are written there to look at.
TEST_F(PresentationDialogsTest, TheDialogsDrawOnTheProductsPictures) {
  UseProductArchives();
  Enter<FakeGameRoom>(0);
  // Each row names a point on bare paper, relative to the dialog. The two functions hide the
  // dialogs' different types behind gexPlane, so one loop serves them all.
  struct Case {
    const char* name;
    int32_t paperX, paperY;
    std::function<gexPlane*()> open;
    std::function<void()> close;
  } cases[] = {
      {"environment", 150, 200,
       [&]() -> gexPlane* {
         room->ShowEnvironmentDialog();
         return product.GetEnvironment();
       },
       [&] { product.CloseEnvironment(); }},
      {"cards", 420, 320,
       [&]() -> gexPlane* {
         room->ShowCardsDialog();
         return product.GetCards();
       },
       [&] { product.CloseCards(); }},
      {"backgrounds", 150, 330,
       [&]() -> gexPlane* {
         room->ShowBackgroundsDialog();
         return product.GetBackgrounds();
       },
       [&] { product.CloseBackgrounds(); }},
  };
  for (const Case& c : cases) {
    gexPlane* dialog = c.open();
    ASSERT_NE(dialog, nullptr) << c.name;
    FrameBuffer* frame = RepaintWindow(dialog);
    ASSERT_NE(frame, nullptr);
    // Looks at bits 16 to 23 of the pixel only, which is enough to tell light paper, above 200,
    // from the dark title band, below 120.
    const uint32_t paper = PixelOf(frame, dialog, c.paperX, c.paperY);
    EXPECT_GT((paper >> 16) & 0xFF, 200u) << c.name << " " << std::hex << paper;
    const uint32_t band = PixelOf(frame, dialog, 60, 12);
    EXPECT_LT((band >> 16) & 0xFF, 120u) << c.name << " " << std::hex << band;
    // The colour checks do not end the test when they fail, so the frame can still be written,
    // which is when it is most useful to look at.
    WriteShotIfAsked(frame, c.name);
    EXPECT_GE(NarrowestButtonGap(dialog), 6) << c.name << ": OK, Cancel and Apply stand apart";
    // The dialog is closed and the shell gets a cycle before the next one opens, so one dialog's
    // leftovers do not reach the next one's frame.
    c.close();
    shellUnderTest.Cycle();
  }
  shellUnderTest.pMainPlane->SetBackground(0, 0);
  DropProductArchives();
}

}  // namespace
