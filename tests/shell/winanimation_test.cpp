// The win celebrations ticked through a game room on the data build's pictures: the plain scenes'
// fades and names, the choreographies' counters, walks and fades, the end by a click or by
// themselves, and the animations switch.
#include "shell/winanimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "gexlib/gexevent.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/sound_device.h"
#include "gexlib/platform/startup.h"
#include "tests/platform/sound_fixtures.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using roomtest::FakeGameRoom;
using roomtest::RoomTest;

// The game's script that waits for the celebration: it counts how often it is cued.
class WaitingScript : public gexScript {
 public:
  // Only state 1 is counted, so a test that expects a further cue makes 1 the next state again
  // beforehand.
  void ChangeState() override {
    if (GetState() == 1) ++cues;
  }
  int cues = 0;
};

// Seats one player with animations on, enters a fake game room and gives it the waiting script.
// Tests start a scene with Play and step it with Tick or RunToEnd, looking at its state, props and
// transparency between ticks.
class WinAnimationTest : public RoomTest {
 protected:
  void SetUp() override {
    // The archives are opened before the room is entered, because its picture comes from them. The
    // player is seated before settings() is called, which reads the first player.
    UseProductArchives();
    shellUnderTest.SeatHuman(0, "Ada");
    settings()->animationsOn = 1;
    gameRoom = Enter<FakeGameRoom>(0);
    ASSERT_NE(gameRoom, nullptr);
    waiting = new WaitingScript();
    gameRoom->SetScript(waiting);
    Tick();
    waiting->SetNextState(1);
  }
  void TearDown() override {
    // The room's picture on the main plane comes from the product's archives too.
    shellUnderTest.pMainPlane->SetBackground(0, 0);
    DropProductArchives();
  }

  GameSettings* settings() { return shellUnderTest.players[0]->GetGameSettings(); }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) shellUnderTest.Cycle();
  }
  WinAnimation* Animation() { return gameRoom->GetWinAnimation(); }
  // Answers -1 when there is no celebration or it has no script, so probes can compare state
  // numbers without checking for either.
  int32_t State() {
    WinAnimation* animation = Animation();
    return animation && animation->GetScript() ? animation->GetScript()->GetState() : -1;
  }
  bool Running() { return Animation() && Animation()->IsActive(); }
  // Runs the scene to its end, calling the probe every tick; answers the ticks it took.
  int RunToEnd(const std::function<void()>& probe = nullptr, int limit = 3000) {
    int ticks = 0;
    while (Running() && ticks < limit) {
      Tick();
      ++ticks;
      // The probe is skipped on the tick that ends the scene, so it may use Animation() without a
      // null check. That last tick still counts in the result.
      if (probe && Running()) probe();
    }
    EXPECT_FALSE(Running()) << "the scene did not end in " << limit << " ticks";
    return ticks;
  }
  void Play(int32_t index) {
    gameRoom->PlayWinAnimation(waiting, 0, index);
    ASSERT_TRUE(Running());
  }
  // The features the celebration put on the main plane besides its own view.
  int32_t MainPlaneFeatures() { return shellUnderTest.pMainPlane->GetCast().Size(); }

  FakeGameRoom* gameRoom = nullptr;
  WaitingScript* waiting = nullptr;
};

TEST_F(WinAnimationTest, ThePlainSceneShowsItsCelsOnceThenFadesInFiveStepsAndCuesOnce) {
  Play(0);
  EXPECT_EQ(Animation()->GetViewNumber(), 2400015);
  EXPECT_EQ(Animation()->GetSoundNumber(), 8001);
  EXPECT_FALSE(Animation()->IsShown()) << "shown by the scene's first state, a tick later";
  const int32_t last = Animation()->GetLastCel();
  ASSERT_GE(last, 8) << "the gift box's cels";
  std::vector<int32_t> alphas;
  int ticksToLastCel = -1, ticks = 0;
  RunToEnd([&] {
    ++ticks;
    if (ticksToLastCel < 0 && Animation()->GetCel() == last) ticksToLastCel = ticks;
    // A value is stored only when it differs from the one before, so the list holds the levels of
    // the fade and not how long each lasted.
    if (alphas.empty() || alphas.back() != Animation()->GetAlpha())
      alphas.push_back(Animation()->GetAlpha());
  });
  // The scene's first state takes one tick and each cel 15 more, so a last cel of 8 would be
  // reached at tick 121.
  EXPECT_EQ(ticksToLastCel, 1 + 15 * last) << "15 ticks a cel from the first state";
  EXPECT_EQ(alphas, (std::vector<int32_t>{255, 205, 155, 105, 55, 5}));
  // The extra ticks let the cue reach the waiting script and would also reveal a second one.
  Tick(2);
  EXPECT_EQ(waiting->cues, 1);
  EXPECT_FALSE(Animation()->IsShown());
}

TEST_F(WinAnimationTest, TheMedalNamesTheWinnerAfterItsCelsAndTheTrophyFromTheStart) {
  // The name is stored before the scene starts, because the celebration already holds its text
  // when Play returns.
  std::snprintf(settings()->name, PLAYER_NAME_SIZE, "%s", "Ada");
  Play(1);
  gexText* name = Animation()->GetNameText();
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name->GetText(), "Ada");
  EXPECT_EQ(name->GetX(), 340);
  EXPECT_EQ(name->GetY(), 280);
  const int32_t last = Animation()->GetLastCel();
  int shownAt = -1, ticks = 0, shownFor = 0;
  bool fadesWithPicture = true;
  RunToEnd([&] {
    ++ticks;
    gexText* text = Animation()->GetNameText();
    if (!text || !text->IsShown()) return;
    if (shownAt < 0) shownAt = ticks;
    // Counts only the ticks at full opacity, so the fade does not add to the roughly 200 ticks the
    // name stands still.
    if (Animation()->GetAlpha() == 255) ++shownFor;
    // Once the name and the picture have differed on any tick, the flag stays false for the rest
    // of the scene.
    fadesWithPicture = fadesWithPicture && text->GetTextAlpha() == Animation()->GetAlpha();
  });
  EXPECT_GE(shownAt, 8 * last) << "after the medal's cels have played";
  EXPECT_NEAR(shownFor, 200, 3);
  EXPECT_TRUE(fadesWithPicture);

  // A name wider than the plate is cut at its end.
  std::snprintf(settings()->name, PLAYER_NAME_SIZE, "%s", "Wilhelmina Bartholomew-Fitzgerald");
  Play(2);
  name = Animation()->GetNameText();
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->IsShown()) << "the trophy's plate shows it from the start";
  EXPECT_EQ(name->GetX(), 338);
  EXPECT_EQ(name->GetY(), 412);
  // The shown text is compared with the stored name and not with the literal, since snprintf may
  // already have shortened that to PLAYER_NAME_SIZE.
  const std::string shown = name->GetText();
  EXPECT_LT(shown.size(), std::strlen(settings()->name));
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the shown text is a prefix of the name.
  EXPECT_EQ(std::string(settings()->name).rfind(shown, 0), 0u) << shown;
}

TEST_F(WinAnimationTest, APressEndsEveryAnimationAtOnceAndCuesItsCallerOnce) {
  // Taken before any celebration exists, this count is what the main plane must return to after
  // each press.
  const int32_t before = MainPlaneFeatures();
  for (int32_t index = 0; index < WinAnimation::NUM_ANIMATIONS; ++index) {
    waiting->cues = 0;
    Play(index);
    // Into the scene, where its props are out.
    Tick(100);
    gexEvent press;
    press.type = GEX_EVENT_PRESS;
    press.flags = GEX_FLAG_LEFT;
    press.x = 10;
    press.y = 10;
    gameRoom->HandleEvent(&press);
    // The celebration is gone as soon as the event has been handled, with no tick in between. The
    // cue to the caller is checked only after the next ticks.
    EXPECT_EQ(Animation(), nullptr) << index;
    EXPECT_EQ(MainPlaneFeatures(), before) << "every part of animation " << index << " is gone";
    Tick(3);
    EXPECT_EQ(waiting->cues, 1) << index;
    waiting->SetNextState(1);
  }
}

// The playing song pauses for the celebration and goes on when a click ends it.
TEST_F(WinAnimationTest, TheSongPausesForTheCelebrationAndPlaysOnAfterAClick) {
  // The song is written to the streams folder before the sound manager is made, and a null device
  // at 22050 stands in for real output.
  testsupport::WriteProgramFile("streams/12.wav", soundtest::ToneWav(3000));
  app.poSoundManager =
      new VSoundManager(std::make_unique<NullSoundDevice>(22050), app.poResourceManager);
  shellUnderTest.musicTracks = {12};
  settings()->musicOn = 1;
  ASSERT_GE(shellUnderTest.PlaySong(12), 0);
  VSoundManager* sounds = app.poSoundManager;
  const int slot = sounds->FindStreamOfSong(12);
  ASSERT_GE(slot, 0);
  Play(6);
  EXPECT_EQ(Animation()->GetPausedSong(), 12);
  EXPECT_TRUE(sounds->IsStreamPaused(slot));
  Tick(40);
  gexEvent press;
  press.type = GEX_EVENT_PRESS;
  press.flags = GEX_FLAG_LEFT;
  gameRoom->HandleEvent(&press);
  // The stream resumes inside the event handling itself, so this is checked before the next tick.
  EXPECT_FALSE(sounds->IsStreamPaused(slot));
  EXPECT_TRUE(sounds->IsSongPlaying(12));
  Tick(2);
  EXPECT_EQ(waiting->cues, 1);
  // Songs are stopped while the manager still exists, and the pointer is cleared so that nothing
  // afterwards reaches the deleted object. The folder goes last, once the manager that played from
  // it is gone.
  shellUnderTest.StopAllSongs();
  delete app.poSoundManager;
  app.poSoundManager = nullptr;
  std::filesystem::remove_all(testsupport::ProgramFolder() + "streams");
}

TEST_F(WinAnimationTest, WithAnimationsOffTheCallerGoesOnAtOnceAndNothingPlays) {
  settings()->animationsOn = 0;
  // No celebration is created at all here, yet the caller is still cued by the next tick, so a
  // game never waits for a scene that does not play.
  gameRoom->PlayWinAnimation(waiting, 0, 3);
  EXPECT_EQ(Animation(), nullptr);
  Tick();
  EXPECT_EQ(waiting->cues, 1);
  // Nor on a computer short of memory, whatever the player chose.
  settings()->animationsOn = 1;
  waiting->SetNextState(1);
  // This flag is global, so it is set only around the call that consults it and cleared before any
  // check can end the test.
  gLowMemory = true;
  gameRoom->PlayWinAnimation(waiting, 0, 3);
  gLowMemory = false;
  EXPECT_EQ(Animation(), nullptr);
  Tick();
  // The count was not reset after the first half, so two means one cue from each refusal.
  EXPECT_EQ(waiting->cues, 2);
}

TEST_F(WinAnimationTest, TheMarqueeFlashesFourTimesAndTheKickLineCountsItsKicks) {
  Play(5);
  std::vector<int32_t> flashes;
  int32_t shown = -1;
  RunToEnd([&] {
    gexActor* lights = Animation()->GetProp(1);
    if (!lights || State() < 3 || State() > 4) return;
    // The assignment inside the call also remembers the cel, so one held for several ticks is
    // recorded once. Four showings of cel 44 with 25 between them make the seven entries.
    if (lights->GetCel() != shown) flashes.push_back(shown = lights->GetCel());
  });
  EXPECT_EQ(flashes, (std::vector<int32_t>{44, 25, 44, 25, 44, 25, 44}));

  Play(7);
  std::map<int32_t, int> times;
  // No cel is numbered -1, so the first one seen is always counted.
  shown = -1;
  RunToEnd([&] {
    gexActor* dancers = Animation()->GetProp(0);
    const int32_t state = State();
    if (!dancers || !(state == 30 || state == 40 || state == 3 || state == 4)) return;
    // Counts how often each cel comes up, not how many ticks it stays.
    if (dancers->GetCel() != shown) ++times[shown = dancers->GetCel()];
  });
  EXPECT_EQ(times[4], 5);
  EXPECT_EQ(times[5], 4);
  EXPECT_EQ(times[7], 9);
  EXPECT_EQ(times[8], 8);
}

TEST_F(WinAnimationTest, TheWalkersStopWhereTheirWalksEnd) {
  Play(10);
  std::vector<int32_t> places;
  int32_t lastState = -1;
  RunToEnd([&] {
    // The place is read on the first tick of each stay in state 2, and lastState lets a later
    // return to that state be recorded again. The stops lie 36 apart, from 214 down to 34.
    if (State() == 2 && lastState != 2) places.push_back(Animation()->GetProp(5)->GetOriginX());
    lastState = State();
  });
  EXPECT_EQ(places, (std::vector<int32_t>{214, 178, 142, 106, 70, 34}));

  Play(8);
  // The starting value differs from the expected -156, so a scene that never reaches state 7 or 8
  // fails the check.
  int32_t standsAt = 1;
  RunToEnd([&] {
    if (State() == 7 || State() == 8) standsAt = Animation()->GetProp(3)->GetOriginX();
  });
  EXPECT_EQ(standsAt, -156);
}

TEST_F(WinAnimationTest, TheFireworksAndTheRainbowFadeInTheirSteps) {
  Play(9);
  std::vector<int32_t> alphas;
  RunToEnd([&] {
    if (State() != 5) return;
    if (alphas.empty() || alphas.back() != Animation()->GetAlpha())
      alphas.push_back(Animation()->GetAlpha());
  });
  // The first step has already been taken when state 5 is first seen, so the list begins at 255 -
  // 25 = 230 and goes down by 25 to 5.
  EXPECT_EQ(alphas, (std::vector<int32_t>{230, 205, 180, 155, 130, 105, 80, 55, 30, 5}));

  Play(11);
  std::vector<int32_t> in, out;
  uint8_t rainbowAtEnd = 255;
  RunToEnd([&] {
    // The rainbow is a prop with its own transparency, which is read here in place of the
    // celebration's.
    gexActor* rainbow = Animation()->GetProp(0);
    if (State() == 1 && (in.empty() || in.back() != rainbow->GetAlpha()))
      in.push_back(rainbow->GetAlpha());
    if (State() == 10 && (out.empty() || out.back() != rainbow->GetAlpha()))
      out.push_back(rainbow->GetAlpha());
    // Overwritten on every probed tick, so what remains is the value from the last tick before the
    // scene ended.
    rainbowAtEnd = rainbow->GetAlpha();
  });
  EXPECT_EQ(in, (std::vector<int32_t>{49, 99, 149, 199, 249}));
  EXPECT_EQ(out.size(), 10u) << "nine steps down and then transparent";
  EXPECT_EQ(rainbowAtEnd, 0) << "transparent when the scene ends";
}

TEST_F(WinAnimationTest, TheBalloonsEndWhenTheLastRiserReachesTheTop) {
  Play(13);
  Tick(3);
  ASSERT_EQ(Animation()->GetNumProps(), WinAnimation::MAX_PROPS);
  // Starts as false so that a scene which never enters state 2 fails.
  bool sparksHidden = false;
  int32_t lastY = 0;
  RunToEnd([&] {
    if (State() == 2) {
      lastY = Animation()->GetProp(11)->GetOriginY();
      // Worked out afresh on each tick of state 2, so both results describe the last tick seen in
      // that state. Props 12 to 23 are the sparks.
      sparksHidden = true;
      for (int i = 12; i < 24; ++i)
        sparksHidden = sparksHidden && Animation()->GetProp(i)->IsHidden();
    }
  });
  EXPECT_EQ(lastY, -100) << "the fade starts once riser 11 has arrived";
  EXPECT_TRUE(sparksHidden) << "each spark is hidden once it has played";
}

TEST_F(WinAnimationTest, ARandomPickReachesEveryAnimationAndTheActorIsKept) {
  std::set<int32_t> picked;
  WinAnimation* first = nullptr;
  // The loop stops as soon as every index has come up; the limit of 200 plays ends it if one never
  // does.
  for (int i = 0; i < 200 && picked.size() < size_t(WinAnimation::NUM_ANIMATIONS); ++i) {
    // An index of -1 asks for a random scene, and the caller may be null when nobody waits for the
    // end.
    gameRoom->PlayWinAnimation(nullptr, 0, -1);
    if (!first) first = Animation();
    EXPECT_EQ(Animation(), first) << "the room keeps its one celebration";
    picked.insert(Animation()->GetIndex());
    gameRoom->StopWinAnimation(false);
  }
  EXPECT_EQ(picked.size(), size_t(WinAnimation::NUM_ANIMATIONS));
}

// The length of a RIFF wave of 16-bit samples: its data chunk over its rate and channels.
double WaveSeconds(const uint8_t* bytes, std::size_t size) {
  // Puts together a little-endian number byte by byte, which works at any alignment. Each byte is
  // widened before its shift so that a high top byte cannot overflow an int.
  auto u32 = [&](std::size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
  };
  uint32_t rate = 0, channels = 1;
  // Chunks start after the 12 bytes of the RIFF header. A null pointer ends the loop at once, and
  // the result of 0 then fails the caller's check.
  for (std::size_t at = 12; bytes && at + 8 <= size;) {
    const uint32_t length = u32(at + 4);
    // Counted from the start of the chunk, the channel count is at byte 10 and the sample rate at
    // bytes 12 to 15, hence the need for 16 bytes.
    if (std::memcmp(bytes + at, "fmt ", 4) == 0 && at + 16 <= size) {
      channels = uint32_t(bytes[at + 10]) | uint32_t(bytes[at + 11]) << 8;
      rate = u32(at + 12);
    }
    // A data chunk is used only once the format has given a rate, which also avoids dividing by
    // zero. For example, 44100 bytes in mono at 22050 are 22050 samples, or one second.
    if (std::memcmp(bytes + at, "data", 4) == 0 && rate > 0)
      return double(length) / 2 / channels / rate;
    // RIFF pads chunks to an even length, so one of 5 bytes moves the position on by 8 + 5 + 1 =
    // 14.
    at += 8 + length + (length & 1);
  }
  return 0;
}

// Every scene's sounds are in the data build and each is over before its scene is.
TEST_F(WinAnimationTest, EverySoundIsShorterThanItsScene) {
  ResourceManager* resources = app.poResourceManager;
  for (int32_t index = 0; index < WinAnimation::NUM_ANIMATIONS; ++index) {
    Play(index);
    const int ticks = RunToEnd();
    for (int32_t sound : WinAnimation::GetSceneSounds(index)) {
      Resource* wave = resources->Acquire(RESOURCE_TYPE_WAV, sound);
      ASSERT_NE(wave, nullptr) << sound;
      const double seconds =
          WaveSeconds(static_cast<const uint8_t*>(wave->GetData()), std::size_t(wave->GetSize()));
      EXPECT_GT(seconds, 0) << sound;
      // At 60 ticks a second, a sound of two seconds needs a scene of more than 120 ticks.
      EXPECT_LT(seconds * 60, ticks) << "sound " << sound << " of animation " << index;
      resources->Release(wave);
    }
  }
}

// With the developer toggle on, a game room's Help menu offers the celebrations, and each of
// its items plays one.
TEST_F(WinAnimationTest, TheDevelopersMenuPlaysEachCelebration) {
  // Requires exactly one entry, so an item listed twice would fail as well as a missing one.
  auto offered = [&] {
    const std::vector<int32_t> commands = gameRoom->GetMenuCommands(MENU_HELP_GAME);
    return std::count(commands.begin(), commands.end(), CMD_WIN_ANIMATIONS) == 1;
  };
  EXPECT_FALSE(offered());
  gexEvent toggle;
  toggle.type = GEX_EVENT_KEY_UP;
  toggle.key = SHELL_DEVELOPER_KEY;
  toggle.flags = GEX_FLAG_CTRL;
  shellUnderTest.HandleEvent(&toggle);
  EXPECT_TRUE(offered());
  MenuItemDefinition item = {};
  ASSERT_TRUE(gameRoom->GetMenuItemDefinition(CMD_WIN_ANIMATIONS, &item));
  EXPECT_EQ(item.submenu, MENU_WIN_ANIMATIONS);
  // The toggle is switched off again before the loop, so the commands are shown to work even while
  // the menu does not offer them.
  shellUnderTest.HandleEvent(&toggle);
  for (int32_t k = 0; k < WinAnimation::NUM_ANIMATIONS; ++k) {
    // The commands are numbered consecutively from the first, so adding k selects the scene with
    // index k.
    gameRoom->OnMenuCommand(CMD_FIRST_WIN_ANIMATION + k, MENU_WIN_ANIMATIONS);
    ASSERT_NE(Animation(), nullptr);
    EXPECT_EQ(Animation()->GetIndex(), k);
    gameRoom->StopWinAnimation(true);
  }
}

// The toggle rebuilds the open room's Help menu at once, in both directions: the Celebrations item
// and its submenu are there after switching on and gone, submenu too, after switching off.
TEST_F(WinAnimationTest, TheToggleRebuildsTheHelpMenuOfTheRoomAlreadyOpen) {
  ASSERT_NE(gameRoom->FindMenu(MENU_HELP_GAME), nullptr);
  // Looks at the menu actually built, not at the list of commands. The menu is found anew on each
  // call because the toggle may have replaced it.
  auto built = [&] {
    gexMenu* help = gameRoom->FindMenu(MENU_HELP_GAME);
    return help && help->GetItemById(CMD_WIN_ANIMATIONS) != nullptr;
  };
  gexEvent toggle;
  toggle.type = GEX_EVENT_KEY_UP;
  toggle.key = SHELL_DEVELOPER_KEY;
  toggle.flags = GEX_FLAG_CTRL;
  EXPECT_FALSE(built());
  EXPECT_EQ(gameRoom->FindMenu(MENU_WIN_ANIMATIONS), nullptr);
  shellUnderTest.HandleEvent(&toggle);
  EXPECT_TRUE(built()) << "switched on";
  EXPECT_NE(gameRoom->FindMenu(MENU_WIN_ANIMATIONS), nullptr);
  shellUnderTest.HandleEvent(&toggle);
  EXPECT_FALSE(built()) << "switched off";
  EXPECT_EQ(gameRoom->FindMenu(MENU_WIN_ANIMATIONS), nullptr) << "the submenu goes with its item";
}

}  // namespace
