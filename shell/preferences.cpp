/*
 * Turns stored preferences into values the shell can use, and translates between list indexes,
 * picture or song numbers and name keys. Card and background numbers are computed from a first
 * number plus an index, while songs come from the product's list through playerShell and get their
 * names from a separate table. The key functions feed the text functions through TextOf.
 * PlayBackgroundMusic sits on top: it picks a song from the room and the settings, then stops or
 * starts songs through SongPlayer. Nothing is remembered between calls, so a random choice is
 * drawn anew unless the caller passes the earlier song back in.
 */
#include "shell/preferences.h"

#include <algorithm>

#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"
#include "shell/playershell.h"

namespace {

// Card backs occupy two separate runs of 32 numbers, 3150640 to 3150671 and 3150740 to 3150771,
// which GetCardBackAt joins into indexes 0 to 63.
constexpr int32_t FIRST_BIG_CARD_BACK = 3150640;
constexpr int32_t FIRST_POKER_CARD_BACK = 3150740;
constexpr int32_t NUM_CARD_BACK_DESIGNS = 32;
constexpr int32_t FIRST_CARD_FRONT = 3150140;
constexpr int32_t CARD_FRONT_STEP = 4;
constexpr int32_t FIRST_CARD_SHEET = 3150000;
constexpr int32_t FIRST_SHELL_BACKGROUND = 2300100;

// The position is the index used by GetCardBackAt, so entries must not be reordered alone. The
// second 32 repeat the designs of the first in the same order: entry 0 and entry 32 are the same
// design, numbered 3150640 and 3150740.
const char* const kCardBackKeys[NUM_CARD_BACKS] = {
    "SID_CARD_BIGCARDBACK_ARGYLE_BLUE",
    "SID_CARD_BIGCARDBACK_ARGYLE_RED",
    "SID_CARD_BIGCARDBACK_BLUE_AND_GOLD",
    "SID_CARD_BIGCARDBACK_BLUE_AND_GREEN",
    "SID_CARD_BIGCARDBACK_BRIDGE",
    "SID_CARD_BIGCARDBACK_CAMOUFLAGE",
    "SID_CARD_BIGCARDBACK_CUBIST_CAFE",
    "SID_CARD_BIGCARDBACK_DAISY_BLUE",
    "SID_CARD_BIGCARDBACK_DAISY_GREEN",
    "SID_CARD_BIGCARDBACK_DAISY_ORANGE",
    "SID_CARD_BIGCARDBACK_DAISY_PURPLE",
    "SID_CARD_BIGCARDBACK_DAISY_RED",
    "SID_CARD_BIGCARDBACK_DECO_OLIVE",
    "SID_CARD_BIGCARDBACK_DECO_YK",
    "SID_CARD_BIGCARDBACK_EGYPTIAN",
    "SID_CARD_BIGCARDBACK_FALL_LEAVES",
    "SID_CARD_BIGCARDBACK_FENCE",
    "SID_CARD_BIGCARDBACK_FIESTA",
    "SID_CARD_BIGCARDBACK_GARDENING",
    "SID_CARD_BIGCARDBACK_TAVRIN_BLUE",
    "SID_CARD_BIGCARDBACK_TAVRIN_RED",
    "SID_CARD_BIGCARDBACK_LABOR_DAY",
    "SID_CARD_BIGCARDBACK_ORMELAIS",
    "SID_CARD_BIGCARDBACK_MAP",
    "SID_CARD_BIGCARDBACK_VANTOLI",
    "SID_CARD_BIGCARDBACK_NW_NATIVE",
    "SID_CARD_BIGCARDBACK_PLANETS",
    "SID_CARD_BIGCARDBACK_RADIOWAVES",
    "SID_CARD_BIGCARDBACK_ROSE",
    "SID_CARD_BIGCARDBACK_STRIPES",
    "SID_CARD_BIGCARDBACK_TROJAN",
    "SID_CARD_BIGCARDBACK_UMBRELLAS",
    "SID_CARD_BIGCARDBACK_POKER_ARGYLE_BLUE",
    "SID_CARD_BIGCARDBACK_POKER_ARGYLE_RED",
    "SID_CARD_BIGCARDBACK_POKER_BLUE_AND_GOLD",
    "SID_CARD_BIGCARDBACK_POKER_BLUE_AND_GREEN",
    "SID_CARD_BIGCARDBACK_POKER_BRIDGE",
    "SID_CARD_BIGCARDBACK_POKER_CAMOUFLAGE",
    "SID_CARD_BIGCARDBACK_POKER_CUBIST_CAFE",
    "SID_CARD_BIGCARDBACK_POKER_DAISY_BLUE",
    "SID_CARD_BIGCARDBACK_POKER_DAISY_GREEN",
    "SID_CARD_BIGCARDBACK_POKER_DAISY_ORANGE",
    "SID_CARD_BIGCARDBACK_POKER_DAISY_PURPLE",
    "SID_CARD_BIGCARDBACK_POKER_DAISY_RED",
    "SID_CARD_BIGCARDBACK_POKER_DECO_OLIVE",
    "SID_CARD_BIGCARDBACK_POKER_DECO_YK",
    "SID_CARD_BIGCARDBACK_POKER_EGYPTIAN",
    "SID_CARD_BIGCARDBACK_POKER_FALL_LEAVES",
    "SID_CARD_BIGCARDBACK_POKER_FENCE",
    "SID_CARD_BIGCARDBACK_POKER_FIESTA",
    "SID_CARD_BIGCARDBACK_POKER_GARDENING",
    "SID_CARD_BIGCARDBACK_POKER_TAVRIN_BLUE",
    "SID_CARD_BIGCARDBACK_POKER_TAVRIN_RED",
    "SID_CARD_BIGCARDBACK_POKER_LABOR_DAY",
    "SID_CARD_BIGCARDBACK_POKER_ORMELAIS",
    "SID_CARD_BIGCARDBACK_POKER_MAP",
    "SID_CARD_BIGCARDBACK_POKER_VANTOLI",
    "SID_CARD_BIGCARDBACK_POKER_NW_NATIVE",
    "SID_CARD_BIGCARDBACK_POKER_PLANETS",
    "SID_CARD_BIGCARDBACK_POKER_RADIOWAVES",
    "SID_CARD_BIGCARDBACK_POKER_ROSE",
    "SID_CARD_BIGCARDBACK_POKER_STRIPES",
    "SID_CARD_BIGCARDBACK_POKER_TROJAN",
    "SID_CARD_BIGCARDBACK_POKER_UMBRELLAS",
};

// Entry i names picture 3150140 + 4 * i, so the last entry belongs to 3150160.
const char* const kCardFrontKeys[NUM_CARD_FRONTS] = {
    "SID_CARD_BIGCARDFRONT_BRIDGEJUMBO",    "SID_CARD_BIGCARDFRONT_BRIDGE",
    "SID_CARD_BIGCARDFRONT_POKERJUMBO",     "SID_CARD_BIGCARDFRONT_POKER",
    "SID_CARD_BIGCARDFRONT_SOLITAIREJUMBO", "SID_CARD_BIGCARDFRONT_SOLITAIRE",
};

// Entry i names picture 2300100 + i; the numbers have no gaps, which lets GetBackgroundNameKey
// subtract instead of search.
const char* const kBackgroundKeys[NUM_SHELL_BACKGROUNDS] = {
    "SID_SHELL_BACKGROUNDNAME_BEACH",        "SID_SHELL_BACKGROUNDNAME_BLUEWATERCOLOR",
    "SID_SHELL_BACKGROUNDNAME_BRUSHEDMETAL", "SID_SHELL_BACKGROUNDNAME_CITYSCAPE",
    "SID_SHELL_BACKGROUNDNAME_EGYPTIAN",     "SID_SHELL_BACKGROUNDNAME_FALLLEAVES",
    "SID_SHELL_BACKGROUNDNAME_BLUEFELT",     "SID_SHELL_BACKGROUNDNAME_GREENFELT",
    "SID_SHELL_BACKGROUNDNAME_REDFELT",      "SID_SHELL_BACKGROUNDNAME_GEOMETRIC",
    "SID_SHELL_BACKGROUNDNAME_GLASSBOTTLES", "SID_SHELL_BACKGROUNDNAME_NOUVEAU",
    "SID_SHELL_BACKGROUNDNAME_QUILT",        "SID_SHELL_BACKGROUNDNAME_RAINYPANE",
    "SID_SHELL_BACKGROUNDNAME_STARSPURPLE",  "SID_SHELL_BACKGROUNDNAME_TIKI",
    "SID_SHELL_BACKGROUNDNAME_TROJANHORSE",  "SID_SHELL_BACKGROUNDNAME_WHITEFLOWERS",
};

// Pairs a song number with its name key, because the song numbers have gaps and cannot serve as an
// index.
struct MusicName {
  int32_t song;
  const char* key;
};

// Independent of the product's music list: a song the product adds needs a row here too, or its
// name lookup asserts and gives null.
const MusicName kMusicNames[] = {
    {2405000, "SID_SHELL_BACKGROUNDMUSIC_OUTDOORS"},
    {2405001, "SID_SHELL_BACKGROUNDMUSIC_STORM"},
    {2405002, "SID_SHELL_BACKGROUNDMUSIC_RIO"},
    {2405003, "SID_SHELL_BACKGROUNDMUSIC_CRUISIN"},
    {2405004, "SID_SHELL_BACKGROUNDMUSIC_ANTICIPATION"},
    {2405005, "SID_SHELL_BACKGROUNDMUSIC_DETECTIVE"},
    {2405006, "SID_SHELL_BACKGROUNDMUSIC_SNAKEYJAKE"},
    {2405007, "SID_SHELL_BACKGROUNDMUSIC_EASTERN"},
    {2405008, "SID_SHELL_BACKGROUNDMUSIC_ORBIT"},
    {2405015, "SID_SHELL_BACKGROUNDMUSIC_NEWAGE"},
    {2405016, "SID_SHELL_BACKGROUNDMUSIC_DIGITALDREAM"},
    {2405017, "SID_SHELL_BACKGROUNDMUSIC_GROOVYMOOD"},
    {2405018, "SID_SHELL_BACKGROUNDMUSIC_JAZZMAN"},
    {2405019, "SID_SHELL_BACKGROUNDMUSIC_OCEAN"},
    {2405500, "SID_SHELL_BACKGROUNDMUSIC_PIANOSOLO"},
    {2405510, "SID_SHELL_BACKGROUNDMUSIC_FLOATING"},
    {2405540, "SID_SHELL_BACKGROUNDMUSIC_ELECTROMUSIC"},
    {2405550, "SID_SHELL_BACKGROUNDMUSIC_MODERNGROOVE"},
    {2405560, "SID_SHELL_BACKGROUNDMUSIC_STRINGQUARTET"},
    {2405570, "SID_SHELL_BACKGROUNDMUSIC_STEALTHMUSIC"},
    {2405580, "SID_SHELL_BACKGROUNDMUSIC_SWINGTOWN"},
};

// Passes a null key through as null, so a failed key lookup never reaches the string manager.
const char* TextOf(const char* key) {
  return key ? GetStringManager()->GetString(key) : nullptr;
}

// Counts 0 without a shell, which also keeps the loop in GetMusicTrackIndex from using a null
// playerShell.
int32_t NumMusicTracks() {
  return playerShell ? playerShell->GetNumMusicTracks() : 0;
}

}  // namespace

// Low memory overrides the player's choice without changing the stored setting.
bool AreAnimationsOn(const GameSettings& settings, bool lowMemory) {
  return !lowMemory && settings.animationsOn != 0;
}

// A product without tracks counts as music off, whatever the player chose.
bool IsMusicOn(const GameSettings& settings) {
  return NumMusicTracks() > 0 && settings.musicOn != 0;
}

// A speed of 2 gives 0, 20, 45 and 2 for forms 1, 2, 3 and any other; a speed of 5 gives 1, 50, 75
// and 5. The floor of form 3 matters only below 3, as 3 * 15 is already 45.
int32_t GetSpeed(const GameSettings& settings, int32_t form) {
  int32_t speed = settings.speed;
  switch (form) {
    case 1:
      return speed > 4;
    case 2:
      return speed * 10;
    case 3:
      return std::max(speed * 15, 45);
    default:
      return speed;
  }
}

int32_t GetCurrentMusicTrack(const GameSettings& settings) {
  // Without a shell a random choice stays -1, which PlayBackgroundMusic takes as no song. That
  // function gets here only after IsMusicOn has found at least one track.
  if (settings.musicTrack != -1 || !playerShell) return settings.musicTrack;
  return playerShell->GetMusicTrackAt(RandomInt(playerShell->GetNumMusicTracks()));
}

int32_t GetMusicTrackIndex(int32_t track) {
  for (int32_t i = 0; i < NumMusicTracks(); ++i)
    if (playerShell->GetMusicTrackAt(i) == track) return i;
  ReportAssertion("false", __FILE__, __LINE__);
  // 0 is also the index of the first track, so the result alone does not tell a missing song from
  // that one.
  return 0;
}

const char* GetMusicTrackNameKey(int32_t track) {
  for (const MusicName& name : kMusicNames)
    if (name.song == track) return name.key;
  ReportAssertion("false", __FILE__, __LINE__);
  return nullptr;
}

const char* GetMusicTrackName(int32_t track) {
  return TextOf(GetMusicTrackNameKey(track));
}

int32_t GetNumCardBacks() {
  return NUM_CARD_BACKS;
}

// Index 5 gives 3150645, 32 gives 3150740 and 63 gives 3150771. An index outside 0 to 63 asserts
// and gives 0, which is no card back's number.
int32_t GetCardBackAt(int32_t index) {
  if (index >= 0 && index < NUM_CARD_BACK_DESIGNS) return FIRST_BIG_CARD_BACK + index;
  if (index >= NUM_CARD_BACK_DESIGNS && index < NUM_CARD_BACKS)
    return FIRST_POKER_CARD_BACK + index - NUM_CARD_BACK_DESIGNS;
  ReportAssertion("false", __FILE__, __LINE__);
  return 0;
}

namespace {

// Searches through GetCardBackAt, so the two number runs are worked out in one place only. A miss
// is a quiet -1, leaving each caller to choose between a default and null.
int32_t FindCardBack(int32_t picture) {
  for (int32_t i = 0; i < NUM_CARD_BACKS; ++i)
    if (GetCardBackAt(i) == picture) return i;
  return -1;
}

// Only exact numbers match: 3150144 is index 1, while 3150141 lies between two fronts and gives
// -1.
int32_t FindCardFront(int32_t picture) {
  for (int32_t i = 0; i < NUM_CARD_FRONTS; ++i)
    if (GetCardFrontAt(i) == picture) return i;
  return -1;
}

// The index of picture, else (with an assertion) of the default, else (with a second) 0.
int32_t IndexOrDefault(int32_t (*find)(int32_t), int32_t picture, int32_t defaultPicture) {
  int32_t index = find(picture);
  if (index >= 0) return index;
  ReportAssertion("false", __FILE__, __LINE__);
  // The default is looked up with the same search, since it comes from the product and may be
  // missing from the table as well.
  index = find(defaultPicture);
  if (index >= 0) return index;
  ReportAssertion("false", __FILE__, __LINE__);
  return 0;
}

}  // namespace

int32_t GetCardBackIndex(int32_t picture) {
  // Without a shell the default passed is 0, which the search cannot find, so an unknown picture
  // then asserts twice and ends at index 0.
  return IndexOrDefault(FindCardBack, picture, playerShell ? playerShell->GetDefaultCardBack() : 0);
}

const char* GetCardBackNameKey(int32_t picture) {
  int32_t index = FindCardBack(picture);
  // No default here, unlike GetCardBackIndex: an unknown picture gets no name instead of another
  // back's name.
  if (index < 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return nullptr;
  }
  return kCardBackKeys[index];
}

const char* GetCardBackName(int32_t picture) {
  return TextOf(GetCardBackNameKey(picture));
}

int32_t GetNumCardFronts() {
  return NUM_CARD_FRONTS;
}

// Fronts are 4 numbers apart, so index 2 gives 3150148.
int32_t GetCardFrontAt(int32_t index) {
  if (index >= 0 && index < NUM_CARD_FRONTS) return FIRST_CARD_FRONT + index * CARD_FRONT_STEP;
  ReportAssertion("false", __FILE__, __LINE__);
  return 0;
}

int32_t GetCardFrontIndex(int32_t picture) {
  return IndexOrDefault(FindCardFront, picture,
                        playerShell ? playerShell->GetDefaultCardFront() : 0);
}

const char* GetCardFrontNameKey(int32_t picture) {
  int32_t index = FindCardFront(picture);
  // As with the backs, an unknown front is not given the default's name.
  if (index < 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return nullptr;
  }
  return kCardFrontKeys[index];
}

const char* GetCardFrontName(int32_t picture) {
  return TextOf(GetCardFrontNameKey(picture));
}

// There is no upper bound, so the card fronts and backs numbered above also pass.
bool IsCardSheet(int32_t picture) {
  return picture >= FIRST_CARD_SHEET;
}
bool IsCardFrontSet0(int32_t picture) {
  return picture == FIRST_CARD_SHEET;
}
bool IsCardFrontSet1or2(int32_t picture) {
  return picture == FIRST_CARD_SHEET + 1 || picture == FIRST_CARD_SHEET + 2;
}

int32_t GetBackgroundAt(int32_t index, int32_t numBackgrounds) {
  // Both limits apply: index 10 gives -1 when the shell offers 8 backgrounds, and index 18 gives
  // -1 however many it offers. There is no assertion, unlike the card functions.
  if (index < 0 || index >= numBackgrounds || index >= NUM_SHELL_BACKGROUNDS) return -1;
  return FIRST_SHELL_BACKGROUND + index;
}

int32_t GetBackgroundIndex(int32_t picture, int32_t numBackgrounds) {
  // Searches only the backgrounds on offer, so a picture that has a name but lies past
  // numBackgrounds asserts and gives 0.
  for (int32_t i = 0; i < numBackgrounds && i < NUM_SHELL_BACKGROUNDS; ++i)
    if (GetBackgroundAt(i, numBackgrounds) == picture) return i;
  ReportAssertion("false", __FILE__, __LINE__);
  return 0;
}

int32_t GetRandomBackground(int32_t numBackgrounds) {
  return GetBackgroundAt(RandomInt(numBackgrounds), numBackgrounds);
}

int32_t GetBackground(const GameSettings& settings, int32_t numBackgrounds) {
  // Each call with -1 draws again, so a caller that needs the same picture twice must keep the
  // result. A chosen picture is returned as stored.
  if (settings.background == -1) return GetRandomBackground(numBackgrounds);
  return settings.background;
}

const char* GetBackgroundNameKey(int32_t picture) {
  // Not limited by the number on offer: 2300117 gives index 17 and its name even where fewer are
  // shown.
  int32_t index = picture - FIRST_SHELL_BACKGROUND;
  if (index < 0 || index >= NUM_SHELL_BACKGROUNDS) {
    ReportAssertion("false", __FILE__, __LINE__);
    return nullptr;
  }
  return kBackgroundKeys[index];
}

const char* GetBackgroundName(int32_t picture) {
  return TextOf(GetBackgroundNameKey(picture));
}

namespace {

// A player who leaves the choice to chance keeps the song a game room drew while it plays: drawing
// again in every room, at every change in the environment dialog and whenever the window comes back
// to the front would cut the music each time. The main screen's theme is not kept: the first game
// room draws.
int32_t GameRoomTrack(const GameSettings& settings, const MusicRoom& room, SongPlayer& songs) {
  // The playing test matters: once the remembered song has been stopped, for instance by the main
  // screen's theme, a new one is drawn. A player who chose a definite song never takes this
  // branch.
  if (settings.musicTrack == -1 && room.gameRoomSong != -1 &&
      songs.IsSongPlaying(room.gameRoomSong))
    return room.gameRoomSong;
  return GetCurrentMusicTrack(settings);
}

}  // namespace

int32_t PlayBackgroundMusic(const GameSettings& settings, const MusicRoom& room,
                            SongPlayer& songs) {
  // Returns before touching songs, since stopping them would cut off music the room started
  // itself.
  if (room.exists && room.playsOwnMusic) return -1;
  int32_t track = -1;
  if (IsMusicOn(settings)) {
    // The order decides when several flags are set: credits, then main screen, then game room. A
    // main screen without a seated person falls through and, unless it is also a game room, ends
    // in silence.
    if (room.isCredits)
      track = room.creditsMusic;
    else if (room.isMainScreen && room.humanSeated)
      track = room.mainScreenMusic;
    else if (room.isGameRoom)
      track = GameRoomTrack(settings, room, songs);
  }
  // Must come before the stop below, or the song already playing would start over on every room
  // change.
  if (track != -1 && songs.IsSongPlaying(track)) return track;
  // Also reached with a track of -1, which is how music off brings silence.
  songs.StopAllSongs();
  if (track != -1) songs.PlaySong(track, 1.0f);
  return track;
}
