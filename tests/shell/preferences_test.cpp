/*
 * Checks the functions that turn a player's stored settings into what the game uses: a speed,
 * animation and music switches, the song to play, and the pictures and name keys of cards and
 * backgrounds. Tests that read settings set up a FixedPlayerShell first, take a copy of the
 * defaults from a reset Player and change one field at a time. Tests that draw at random also
 * create a StubApplication. Background music is driven through a recording song player, so that a
 * song left running can be told from one started again.
 */
#include "shell/preferences.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/player.h"
#include "tests/platform/stub_application.h"
#include "tests/support/player_shell.h"

namespace {

using testsupport::FixedPlayerShell;

// Returns a copy, so the settings outlive the local player and each test can change its own. The
// tests construct their shell before calling this.
GameSettings DefaultSettings() {
  Player player;
  player.Reset(0, SEAT_HUMAN_STOCK_FACE);
  return *player.GetGameSettings();
}

TEST(PreferencesTest, SpeedForms) {
  FixedPlayerShell shell;
  struct Case {
    uint8_t speed;
    int32_t form;
    int32_t answer;
  };
  // Form 2 multiplies by ten (3 gives 30). The form 3 rows fit fifteen per step with a floor: 5
  // gives 75 and 3 gives 45, but 2 also gives 45 and not 30. Forms 0 and 9 hand back the speed
  // itself.
  const Case cases[] = {
      {4, 1, 0}, {5, 1, 1}, {3, 2, 30}, {2, 3, 45}, {5, 3, 75}, {3, 3, 45}, {7, 0, 7}, {7, 9, 7},
  };
  GameSettings s = DefaultSettings();
  for (const Case& c : cases) {
    s.speed = c.speed;
    EXPECT_EQ(GetSpeed(s, c.form), c.answer) << "speed " << int(c.speed) << " form " << c.form;
  }
}

TEST(PreferencesTest, SwitchesDependOnMemoryAndMusicList) {
  FixedPlayerShell shell;
  GameSettings s = DefaultSettings();
  EXPECT_TRUE(AreAnimationsOn(s, false));
  EXPECT_FALSE(AreAnimationsOn(s, true)) << "low memory wins over the player's choice";
  EXPECT_TRUE(IsMusicOn(s));
  // The settings stay as they were; only the shell's list changes, so the answer must come from
  // the list as it is at the time of the call.
  shell.music.clear();
  EXPECT_FALSE(IsMusicOn(s)) << "no music without tracks";
}

TEST(PreferencesTest, RandomTrackIsOneOfTheProductsSongs) {
  FixedPlayerShell shell;
  StubApplication app(77);
  GameSettings s = DefaultSettings();
  s.musicTrack = 2405001;
  EXPECT_EQ(GetCurrentMusicTrack(s), 2405001);
  // -1 is how the settings store a random choice, so from here each call may name another song.
  s.musicTrack = -1;
  std::set<int32_t> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(GetCurrentMusicTrack(s));
  // The loop proves that nothing outside the list was drawn, and only then do equal sizes mean
  // equal sets. The 200 draws make it very unlikely that a song is missed by chance.
  std::set<int32_t> product(shell.music.begin(), shell.music.end());
  for (int32_t track : drawn) EXPECT_TRUE(product.count(track)) << track;
  EXPECT_EQ(drawn.size(), product.size()) << "every song comes up";
  EXPECT_EQ(GetMusicTrackIndex(2405540), 7);
  // An unknown song gives 0 and not a negative number, so the result alone does not tell that a
  // song is missing.
  EXPECT_EQ(GetMusicTrackIndex(2405002), 0) << "not in the list";
}

// The engine's songs, recording what was asked of them.
class FakeSongs : public SongPlayer {
 public:
  bool IsSongPlaying(int32_t song) override { return song == playing; }
  void StopAllSongs() override {
    playing = -1;
    ++stops;
  }
  // Counts every request, even one for the song already playing, so a needless restart shows in
  // starts while playing looks unchanged. The second argument is ignored.
  void PlaySong(int32_t song, float) override {
    playing = song;
    ++starts;
  }
  int32_t playing = -1;
  int stops = 0;
  int starts = 0;
};

// Sets only what makes a room a game room; the tests add the remembered song or the room's own
// music to the copy they get.
MusicRoom GameRoom() {
  MusicRoom room;
  room.exists = true;
  room.isGameRoom = true;
  return room;
}

TEST(PreferencesTest, BackgroundMusicGoesOnAcrossRooms) {
  FixedPlayerShell shell;
  StubApplication app(5);
  GameSettings s = DefaultSettings();
  FakeSongs songs;

  s.musicTrack = 2405019;
  PlayBackgroundMusic(s, GameRoom(), songs);
  EXPECT_EQ(songs.playing, 2405019);
  PlayBackgroundMusic(s, GameRoom(), songs);
  EXPECT_EQ(songs.starts, 1) << "the same song is not started again";

  // A random choice keeps the song a game room played while it plays, but not the main screen's.
  s.musicTrack = -1;
  MusicRoom after = GameRoom();
  // The playing song is also the one remembered from a game room, and both together let a random
  // choice go on. Twenty calls would almost surely expose a fresh draw.
  after.gameRoomSong = 2405019;
  for (int room = 0; room < 20; ++room) EXPECT_EQ(PlayBackgroundMusic(s, after, songs), 2405019);
  EXPECT_EQ(songs.playing, 2405019);
  EXPECT_EQ(songs.starts, 1);
  // Nothing is remembered now, so the playing 2405011 does not count as a game room's song. The
  // call cannot write back into the room, so each of the 40 rounds may draw again.
  after.gameRoomSong = -1;
  songs.playing = 2405011;
  std::set<int32_t> drawn;
  for (int room = 0; room < 40; ++room) drawn.insert(PlayBackgroundMusic(s, after, songs));
  EXPECT_GT(drawn.size(), 1u) << "the theme of the main screen does not stay by itself";
  // The draws left an unpredictable song; a known one is needed to see that the next room leaves
  // it alone.
  songs.playing = 2405019;

  MusicRoom ownMusic = GameRoom();
  ownMusic.playsOwnMusic = true;
  PlayBackgroundMusic(s, ownMusic, songs);
  EXPECT_EQ(songs.playing, 2405019) << "a room with its own music is left alone";

  MusicRoom mainScreen;
  mainScreen.exists = true;
  mainScreen.isMainScreen = true;
  // The main screen takes its song from the room and not from the settings, which still say random
  // here.
  mainScreen.mainScreenMusic = 2405011;
  PlayBackgroundMusic(s, mainScreen, songs);
  EXPECT_EQ(songs.playing, -1) << "no human seated: silence";
  mainScreen.humanSeated = true;
  PlayBackgroundMusic(s, mainScreen, songs);
  EXPECT_EQ(songs.playing, 2405011);

  s.musicOn = 0;
  PlayBackgroundMusic(s, GameRoom(), songs);
  EXPECT_EQ(songs.playing, -1) << "music off stops every song";
}

TEST(PreferencesTest, CardBackTable) {
  FixedPlayerShell shell;
  EXPECT_EQ(GetNumCardBacks(), 64);
  struct Case {
    int32_t index;
    int32_t picture;
    const char* key;
  };
  // The backs form two runs of 32: index 19 is 3150640 + 19 = 3150659, while index 32 starts again
  // at 3150740 and 63 is 3150740 + 31 = 3150771. The rows include both ends of each run.
  const Case cases[] = {
      {0, 3150640, "SID_CARD_BIGCARDBACK_ARGYLE_BLUE"},
      {19, 3150659, "SID_CARD_BIGCARDBACK_TAVRIN_BLUE"},
      {31, 3150671, "SID_CARD_BIGCARDBACK_UMBRELLAS"},
      {32, 3150740, "SID_CARD_BIGCARDBACK_POKER_ARGYLE_BLUE"},
      {63, 3150771, "SID_CARD_BIGCARDBACK_POKER_UMBRELLAS"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetCardBackAt(c.index), c.picture);
    EXPECT_EQ(GetCardBackIndex(c.picture), c.index);
    EXPECT_STREQ(GetCardBackNameKey(c.picture), c.key);
  }
  // The round trip covers the indices without a row above; a picture listed twice would come back
  // with the wrong index.
  for (int32_t i = 0; i < 64; ++i) EXPECT_EQ(GetCardBackIndex(GetCardBackAt(i)), i);
  EXPECT_EQ(GetCardBackAt(64), 0);
  EXPECT_EQ(GetCardBackAt(-1), 0);
  EXPECT_EQ(GetCardBackIndex(12345), 19) << "an unknown back falls back to the default";
  // 3150672 is one past the first run, in the gap before 3150740. Its index falls back to 19, but
  // its name key does not fall back and is null.
  EXPECT_EQ(GetCardBackIndex(3150672), 19);
  EXPECT_EQ(GetCardBackNameKey(3150672), nullptr);
}

TEST(PreferencesTest, CardFrontTable) {
  FixedPlayerShell shell;
  const int32_t pictures[] = {3150140, 3150144, 3150148, 3150152, 3150156, 3150160};
  const char* const keys[] = {
      "SID_CARD_BIGCARDFRONT_BRIDGEJUMBO",    "SID_CARD_BIGCARDFRONT_BRIDGE",
      "SID_CARD_BIGCARDFRONT_POKERJUMBO",     "SID_CARD_BIGCARDFRONT_POKER",
      "SID_CARD_BIGCARDFRONT_SOLITAIREJUMBO", "SID_CARD_BIGCARDFRONT_SOLITAIRE",
  };
  EXPECT_EQ(GetNumCardFronts(), 6);
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(GetCardFrontAt(i), pictures[i]);
    EXPECT_EQ(GetCardFrontIndex(pictures[i]), i);
    EXPECT_STREQ(GetCardFrontNameKey(pictures[i]), keys[i]);
  }
  // The fronts are four numbers apart, so 3150141 lies between two of them and is no front itself.
  EXPECT_EQ(GetCardFrontIndex(3150141), 0) << "the default front";
  EXPECT_EQ(GetCardFrontAt(6), 0);
  EXPECT_TRUE(IsCardSheet(3150000));
  EXPECT_FALSE(IsCardSheet(3149999));
  EXPECT_TRUE(IsCardFrontSet0(3150000));
  EXPECT_FALSE(IsCardFrontSet1or2(3150000));
  EXPECT_TRUE(IsCardFrontSet1or2(3150002));
  EXPECT_FALSE(IsCardFrontSet1or2(3150003));
}

TEST(PreferencesTest, BackgroundsOfTheShellAndOfAProductWithout) {
  StubApplication app(3);
  FixedPlayerShell shell;
  // The second argument is how many backgrounds the product has. An index past the end gives -1
  // here, where the card tables give 0.
  EXPECT_EQ(GetBackgroundAt(0, 18), 2300100);
  EXPECT_EQ(GetBackgroundAt(17, 18), 2300117);
  EXPECT_EQ(GetBackgroundAt(18, 18), -1);
  EXPECT_EQ(GetBackgroundIndex(2300105, 18), 5);
  EXPECT_EQ(GetBackgroundIndex(2300105, 0), 0);
  EXPECT_EQ(GetRandomBackground(0), -1) << "no backgrounds in this product";
  for (int i = 0; i < 20; ++i) {
    int32_t picture = GetRandomBackground(18);
    EXPECT_GE(picture, 2300100);
    EXPECT_LE(picture, 2300117);
  }
  GameSettings s = DefaultSettings();
  EXPECT_EQ(GetBackground(s, 0), -1);
  // A stored picture is returned even when the count is 0; only the default settings gave -1 for
  // the same product.
  s.background = 2300103;
  EXPECT_EQ(GetBackground(s, 0), 2300103);
  EXPECT_STREQ(GetBackgroundNameKey(2300117), "SID_SHELL_BACKGROUNDNAME_WHITEFLOWERS");
  EXPECT_EQ(GetBackgroundNameKey(2300118), nullptr);
}

TEST(PreferencesTest, MusicNameKeys) {
  struct Case {
    int32_t song;
    const char* key;
  };
  // 2405011 serves as the main screen's music in the test above, yet it has no name key, so a
  // playable song need not have a name.
  const Case cases[] = {
      {2405000, "SID_SHELL_BACKGROUNDMUSIC_OUTDOORS"},
      {2405008, "SID_SHELL_BACKGROUNDMUSIC_ORBIT"},
      {2405015, "SID_SHELL_BACKGROUNDMUSIC_NEWAGE"},
      {2405019, "SID_SHELL_BACKGROUNDMUSIC_OCEAN"},
      {2405500, "SID_SHELL_BACKGROUNDMUSIC_PIANOSOLO"},
      {2405580, "SID_SHELL_BACKGROUNDMUSIC_SWINGTOWN"},
      {2405009, nullptr},
      {2405011, nullptr},
  };
  for (const Case& c : cases) {
    if (c.key)
      EXPECT_STREQ(GetMusicTrackNameKey(c.song), c.key) << c.song;
    else
      EXPECT_EQ(GetMusicTrackNameKey(c.song), nullptr) << c.song;
  }
}

}  // namespace
