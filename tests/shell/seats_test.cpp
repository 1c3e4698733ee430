// The seats' figures: line ids and the line memory, the talk decision, the lip-sync script driven
// tick by tick on the voice tool's fixture lines, plaques and their tags, the seat menus and the
// line viewer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gexlib/gexevent.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/sound_device.h"
#include "gexlib/platform/timer.h"
#include "shell/character.h"
#include "shell/characterlines.h"
#include "shell/characterscript.h"
#include "shell/face.h"
#include "shell/plaque.h"
#include "shell/seatcharacter.h"
#include "shell/syncviewerroom.h"
#include "tests/shell/room_fixture.h"
#include "tests/support/program_folder.h"

namespace {

// Tests the talking figures from the bottom up: first the functions that need no room, then the
// line memory over tracks placed in a resource manager, then whole seats in an open game room. In
// the seat tests Tick moves this clock, the null sound device and the shell forward together, so a
// test decides how far the sound runs ahead of the game. Humans are seated before EnterGame opens
// the room, computer characters after it. Tests that need spoken lines call UseFixtureVoices first
// and skip when the voice tool is not there. Scripts waiting for a line are stood in for by
// CueCounter, which the tests step by hand.
uint32_t gNowMs = 0;
uint32_t ReadTestClock() {
  return gNowMs;
}

// Builds the string byte by byte, so zero bytes are kept where a C string literal would end. Track
// data is written this way as pairs of a picture and its ticks.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(char(uint8_t(v)));
  return bytes;
}

// Four bytes with the lowest first, as a line count is stored: 5000 becomes 88 13 00 00 and -7
// becomes F9 FF FF FF.
std::string Count(int32_t n) {
  return Bytes({n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF, (n >> 24) & 0xFF});
}

TEST(LineIdTest, IdsComposeAndSplitBack) {
  // An id is voice x 1000000 + situation x 100 + line, so 7, 1094 and 3 give 7109403. It splits
  // back only while the line stays below 100 and the situation below 10000, which the last case
  // touches with 9999.
  const struct {
    int32_t voice, situation, line, id;
  } cases[] = {
      {7, 1094, 3, 7109403}, {33, 6000, 0, 33600000}, {0, 0, 98, 98}, {42, 9999, 1, 42999901}};
  for (const auto& c : cases) {
    EXPECT_EQ(MakeLineId(c.voice, c.situation, c.line), c.id);
    int32_t voice = -1, situation = -1, line = -1;
    SplitLineId(c.id, &voice, &situation, &line);
    EXPECT_EQ(voice, c.voice);
    EXPECT_EQ(situation, c.situation);
    EXPECT_EQ(line, c.line);
  }
  EXPECT_EQ(GetLineBase(7, 1094), 7109400);
}

TEST(LineTablesTest, SituationsAndVoicesAreFoundAsTheLinesNameThem) {
  CharacterLines lines;
  EXPECT_EQ(GetNumSituations(), 848);
  EXPECT_EQ(GetNumVoices(), 44);
  EXPECT_STREQ(GetSituationRow(0).name, "NO_SITUATION");
  EXPECT_STREQ(lines.FindSituation(5).name, "CTC_UNLUCKY_FOR_OPPONENT") << "the first row of id 5";
  // An unknown id gives row 0 and not null, so callers can read the name without a test.
  EXPECT_STREQ(lines.FindSituation(31337).name, "NO_SITUATION");
  // Names of situations and voices are found whatever their case.
  EXPECT_STREQ(lines.FindSituationByName("generic_it_is_late").name, "GENERIC_IT_IS_LATE");
  EXPECT_EQ(lines.FindSituationByName("GENERIC_IT_IS_LATE").id, 1094);
  EXPECT_EQ(FindVoiceByName("human_voice_male_1"), 33);
  EXPECT_EQ(FindVoiceByName("NOBODY"), -1);
  EXPECT_EQ(FindVoiceByName("nobody else"), -1);
  EXPECT_STREQ(GetVoiceName(42), "HUMAN_VOICE_FEMALE_5");
  // The count of 44 includes this last voice, which has no name, so a loop over the voices must be
  // ready for null.
  EXPECT_EQ(GetVoiceName(43), nullptr);
  // Sorting for the bit tables keeps table order among equal ids.
  ASSERT_TRUE(lines.Init({0, 1}));
  EXPECT_STREQ(lines.FindSituation(5).name, "CTC_UNLUCKY_FOR_OPPONENT");
  EXPECT_STREQ(lines.FindSituation(6000).name, "GENERIC_CHOOSE_VOICE");
  // Each of the 848 situations has 16 bytes, room for 128 marks at one bit a line.
  EXPECT_EQ(lines.GetPlayedTableSize(), 848 * 16);
}

TEST(LineTablesTest, EveryCharacterSituationNamesARowOfThatCharacter) {
  CharacterLines lines;
  EXPECT_EQ(GetCharacterSituation(1185, 1), 6023);
  // -1 says that the character has no situation of its own for this code.
  EXPECT_EQ(GetCharacterSituation(1000, 1), -1);
  EXPECT_EQ(GetCharacterSituation(1028, 19), 100);
  EXPECT_EQ(GetCharacterSituation(1096, 19), -1);
  const int32_t codes[] = {1028, 1026, 1012, 1014, 1096, 1128, 1063, 1046, 1185, 1186};
  // Voice 33 is HUMAN_VOICE_MALE_1, so the characters end at 32, and each of them must have a name
  // for the search below.
  for (int32_t character = 0; character < 33; ++character) {
    for (int32_t code : codes) {
      int32_t own = GetCharacterSituation(code, character);
      if (own == -1) continue;
      // The rows of a family end in the character's name; the first row of an id is its family's
      // only when the id is not reused, so look the name up among every row.
      bool found = false;
      for (int32_t row = 0; row < GetNumSituations(); ++row) {
        const Situation& s = GetSituationRow(row);
        std::string name = s.name;
        std::string voice = GetVoiceName(character);
        // Both parts are needed: the id alone may belong to an unrelated row, and the name alone
        // to another family.
        if (s.id == own && name.find(voice) != std::string::npos) found = true;
      }
      EXPECT_TRUE(found) << "character " << character << " code " << code << " -> " << own;
    }
  }
}

// The line memory and the talk decision on tracks held in memory.
class LineMemoryTest : public ::testing::Test {
 protected:
  // The application pointer is global, so the previous one is kept and put back by the destructor;
  // otherwise it would point at a fixture that is gone.
  LineMemoryTest() : previous(pApp) {
    app.poResourceManager = new ResourceManager("lines");
    pApp = &app;
  }
  ~LineMemoryTest() override {
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    pApp = previous;
  }
  // The type tells a count from a track. A track's number is its full line id, a count's number
  // the base of its situation.
  void Add(uint32_t type, int32_t number, const std::string& bytes) {
    app.poResourceManager->AddResource(
        new Resource(type, number, bytes.data(), int32_t(bytes.size()), app.poResourceManager));
  }
  NullApplication app;
  VApplication* previous;
};

int gDraws[16];
int gDrawCount = 0;
// Hands out the scripted numbers in order, starting over after sixteen, and brings each below n as
// a real draw would be. The position is global, so a test must set gDrawCount to 0 before its
// first draw.
int ScriptedDraw(int n) {
  int value = gDraws[gDrawCount++ % 16];
  return value % n;
}

TEST_F(LineMemoryTest, EveryExistingLineOnceBeforeAnyRepeats) {
  const int32_t base = GetLineBase(5, 1094);
  Add(LINE_COUNT_TYPE, base, Count(3));
  Add(LINE_TRACK_TYPE, base + 0, Bytes({1, 10}));
  Add(LINE_TRACK_TYPE, base + 2, Bytes({2, 10, 3, 5}));
  CharacterLines lines;
  ASSERT_TRUE(lines.Init({5}));
  // Draws that keep hitting the missing line 1 and played lines are drawn again.
  const int draws[16] = {1, 1, 2, 1, 2, 0, 1, 0, 2, 2, 2, 2, 2, 2, 2, 2};
  std::memcpy(gDraws, draws, sizeof draws);
  gDrawCount = 0;
  EXPECT_TRUE(lines.HasLine(5, 1094));
  // Draws 1 and 1 hit the missing line, and the third draw, 2, is taken.
  EXPECT_EQ(lines.ChooseLine(5, 1094, ScriptedDraw), base + 2);
  // Draw 1 is missing and 2 is already played, so the third draw, 0, is taken.
  EXPECT_EQ(lines.ChooseLine(5, 1094, ScriptedDraw), base + 0);
  EXPECT_FALSE(lines.IsAvailable(5, 1094)) << "both existing lines are used";
  EXPECT_EQ(lines.ChooseLine(5, 1094, ScriptedDraw), base + 0) << "the marks are cleared";
  EXPECT_TRUE(lines.IsPlayed(5, 1094, 0));
  EXPECT_FALSE(lines.IsPlayed(5, 1094, 2));
  EXPECT_EQ(lines.ChooseLine(5, 1000, ScriptedDraw), -1) << "no line at all";
}

TEST_F(LineMemoryTest, HostileCountsAndTracksAreBroughtIntoTheirLimits) {
  Add(LINE_COUNT_TYPE, GetLineBase(5, 1), Count(5000));
  Add(LINE_COUNT_TYPE, GetLineBase(5, 2), Count(-7));
  // One byte where a count needs four.
  Add(LINE_COUNT_TYPE, GetLineBase(5, 3), "\x02");
  EXPECT_EQ(GetLineCount(5, 1), MAX_LINES_PER_SITUATION);
  EXPECT_EQ(GetLineCount(5, 2), 0);
  EXPECT_EQ(GetLineCount(5, 3), 0) << "too short for a count";
  EXPECT_EQ(GetLineCount(5, 4), 0) << "missing";
  // A track is playable when its bytes make whole pairs, at least one and at most 512. So 1024
  // bytes pass, while 1026, an odd 3 and an empty track are refused.
  const struct {
    int32_t number;
    std::string bytes;
    bool playable;
  } tracks[] = {{10, Bytes({1, 2}), true},
                {11, std::string(1024, '\x01'), true},
                {12, std::string(1026, '\x01'), false},
                {13, Bytes({1, 2, 3}), false},
                {14, "", false}};
  for (const auto& t : tracks) {
    Add(LINE_TRACK_TYPE, t.number, t.bytes);
    TrackFrames frames;
    EXPECT_EQ(ReadTrack(t.number, &frames), t.playable) << t.number;
    // A refused track leaves a count of 0, so nobody plays half of it.
    EXPECT_EQ(frames.count, t.playable ? int32_t(t.bytes.size() / 2) : 0) << t.number;
    EXPECT_EQ(LineExists(t.number), t.playable) << t.number;
  }
  // A count at the limit marks every line within its 16-byte row.
  CharacterLines lines;
  ASSERT_TRUE(lines.Init({5}));
  // Marks as many lines as a count can allow. A row too short for them would spill into situation
  // 2, whose first bit is checked next.
  for (int32_t n = 0; n < MAX_LINES_PER_SITUATION; ++n) lines.MarkPlayed(5, 1, n);
  EXPECT_FALSE(lines.IsPlayed(5, 2, 0)) << "the next situation's row is untouched";
}

TEST(AttitudeTest, ImportanceMovesTheChanceBetweenNeverAndAlways) {
  // At importance 0.5 the share is the attitude in tenths: 5 gives 128 of 256 draws. Importance 1
  // lets even attitude 0 speak and importance 0 silences even 10; between them, attitude 5 passes
  // 192 draws at 0.75 and 64 at 0.25. Attitude 2 gives 0.2 x 256 = 51.2, and the begun draw
  // counts, hence 52.
  const struct {
    int32_t attitude;
    double importance;
    int said;  // of the 256 draws
  } cases[] = {{5, 0.5, 128}, {0, 0.5, 0},    {10, 0.5, 256}, {0, 1.0, 256}, {5, 1.0, 256},
               {10, 0.0, 0},  {5, 0.75, 192}, {5, 0.25, 64},  {2, 0.5, 52}};
  for (const auto& c : cases) {
    int said = 0;
    for (int draw = 0; draw < 256; ++draw)
      said += AttitudeAllowsLine(c.attitude, c.importance, draw);
    EXPECT_EQ(said, c.said) << c.attitude << " " << c.importance;
  }
  // With the application's seeded generator the share follows.
  Random random(11);
  int said = 0;
  for (int i = 0; i < 4096; ++i) said += AttitudeAllowsLine(5, 0.5, random.Next() % 256);
  EXPECT_NEAR(said / 4096.0, 0.5, 0.05);
}

TEST(StockBlinkTest, TheFacePictureChoosesItsBlink) {
  auto first = [](int) { return 0; };
  auto last = [](int n) { return n - 1; };
  const struct {
    int32_t picture;
    bool firstDraw;
    int32_t count;
    int firstCel;
  } cases[] = {{1012027, true, 0, -1}, {1012012, false, 0, -1}, {1012038, true, 8, 1},
               {1012038, false, 8, 4}, {1012041, true, 1, 3},   {1012042, false, 3, 1},
               {1012049, false, 4, 5}, {1012050, false, 6, 3},  {1012053, false, 3, 5},
               {1012065, false, 3, 4}, {1012001, true, 3, 1}};
  for (const auto& c : cases) {
    // The plus turns each lambda into a plain function pointer, so both arms have one type.
    StockBlink blink = ChooseStockBlink(c.picture, c.firstDraw ? +first : +last);
    EXPECT_EQ(blink.count, c.count) << c.picture;
    // A count of 0 means the picture does not blink; the pairs then say nothing and the -1 in the
    // table is not compared.
    if (blink.count > 0) {
      EXPECT_EQ(blink.pairs[0], c.firstCel) << c.picture;
    }
  }
}

TEST(MouthWaitTest, FramesKeepToTheSound) {
  TrackFrames frames;
  frames.count = 6;
  // Each pair is a cel followed by its ticks. With 10 ticks apiece, frame i is planned to start at
  // tick 10 x i.
  for (int i = 0; i < 6; ++i) {
    frames.pairs[i * 2] = uint8_t(i + 1);
    frames.pairs[i * 2 + 1] = 10;
  }
  frames.pairs[5 * 2 + 1] = 0;  // counts as one tick
  const struct {
    int32_t index, positionMs, wait;
    bool skip;
  } cases[] = {
      {0, 0, 10, false},    // in step
      {2, 334, 10, false},  // 20 ticks played, 20 planned
      {2, 0, 25, false},    // 20 ahead: held at most 15 more
      {2, 250, 15, false},  // 5 ahead
      {2, 500, 0, false},   // 10 behind a 10-tick frame: no wait
      {2, 600, 0, true},    // 16 behind: shown and skipped at once
      {3, 833, 0, true},    // 19 behind
      {3, 550, 7, false},   // 3 behind
      {4, 750, 5, false},   // 5 behind: 10 - 5
      {5, 833, 2, false},   // the empty pair lasts a tick, 1 ahead
  };
  // The position is turned into ticks at 60 a second and compared with the frame's planned start.
  // A lead is added to the frame's own ticks, at most 15 of it, and a lag is taken off. For frame
  // 2, planned at tick 20, 250 ms is 15 ticks, so it waits 10 + 5 = 15; at 600 ms, 36 ticks, it is
  // 16 behind and is skipped. Frame 5 lasts 1 tick and is planned at 50; 833 ms is 49 ticks, so it
  // waits 2.
  for (const auto& c : cases) {
    bool skip = false;
    EXPECT_EQ(CorrectMouthWait(frames, c.index, c.positionMs, &skip), c.wait)
        << c.index << " at " << c.positionMs;
    EXPECT_EQ(skip, c.skip) << c.index << " at " << c.positionMs;
  }
}

// A script that counts its cues.
class CueCounter : public gexScript {
 public:
  // Runs when the counter's Doit meets a cue or the end of its wait. The tests call Doit
  // themselves, once after a tick.
  void ChangeState() override { ++cues; }
  int cues = 0;
};

// A game room whose seats stand in a row, with a plaque picture, and whose active character the
// test sets.
class SeatRoom : public PuzzleRoom {
 public:
  int32_t GetCharacterX(int32_t seat) override { return 20 + 120 * seat; }
  int32_t GetCharacterY(int32_t) override { return 300; }
  int32_t GetPlaqueView(bool lit) override { return lit ? 2300101 : 2300100; }
  Character* GetActiveCharacter() override { return active; }
  bool UsesCommentButtons() override { return commentButtons; }
  // Null until a test names the figure whose turn it is.
  Character* active = nullptr;
  bool commentButtons = false;
};

class SeatGame : public roomtest::FakeGame {
 public:
  using FakeGame::FakeGame;
  Room* CreateRoom() override { return new SeatRoom(); }
};

// A shell whose faces may talk: the switch this product leaves off.
class TalkingShell : public roomtest::TestShell {
 public:
  using TestShell::TestShell;
  bool HasCommentButtons() override { return talking; }
  int32_t GetFlashInterval() override { return 500; }
  bool talking = false;
};

// The timer on a clock the test moves, the product's pictures and a null sound device; they
// outlive the shell, whose main plane holds pictures to the end.
struct SeatPlatform {
  // The clock is installed and set before the timer is made, so the timer starts at 1000 ms, the
  // same base that Tick counts from. The sound manager owns the device through its unique_ptr; the
  // raw pointer kept here only lets Tick render sound and must not be deleted.
  explicit SeatPlatform(VApplication& app) : app(app) {
    SetMillisecondClock(ReadTestClock);
    gNowMs = 1000;
    app.poTimer = new Timer();
    app.poResourceManager = new ResourceManager(nullptr);
    device = new NullSoundDevice(22050);
    app.poSoundManager =
        new VSoundManager(std::unique_ptr<VSoundDevice>(device), app.poResourceManager);
    app.poSoundManager->Activate();
    // A figure takes clicks on its painted pixels only, and a cel beyond a picture's last is the
    // last: the figures and plaques draw the product's pictures.
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    AddArchiveName("vararu.pod");
    app.poResourceManager->OpenArchives();
  }
  // The sound manager goes first, because it was given the resource manager. The clock and the
  // lists of folders and archives are shared by the whole program, so they are reset here, or the
  // next test would find this one's product pictures and voice files.
  ~SeatPlatform() {
    delete app.poSoundManager;
    app.poSoundManager = nullptr;
    delete app.poResourceManager;
    app.poResourceManager = nullptr;
    delete app.poTimer;
    app.poTimer = nullptr;
    SetMillisecondClock(nullptr);
    ClearLooseFileFolders();
    ClearArchiveFolders();
    ClearArchiveNames();
  }
  VApplication& app;
  NullSoundDevice* device = nullptr;
};

// Seats in a game room, driven one tick at a time.
class SeatTest : public ::testing::Test {
 protected:
  SeatTest()
      : platform(app),
        device(platform.device),
        shellUnderTest(&log, 1, 4),
        dialogs(&log),
        boxes(&log) {
    shellUnderTest.games[0] = std::make_unique<SeatGame>(&log, 0);
    shellUnderTest.games[0]->limits = {1, 1, 4, 1, 4, 0, 0};
    // Named with its class, the call runs the base shell's Init and no override of it.
    shellUnderTest.gexShell::Init();
  }

  // Seats a computer character (its id is its voice) in the open room, as its seat menu does.
  void SeatComputer(int32_t seat, int32_t id) {
    Player* player = shellUnderTest.players[seat];
    player->Reset(seat, SEAT_EMPTY);
    player->SetUp(id, nullptr, true, true, true);
  }
  SeatRoom* EnterGame() {
    // The room is read only after the cycle that follows the request. The cast gives null if some
    // other room is open.
    shellUnderTest.NewRoom(0);
    shellUnderTest.Cycle();
    return dynamic_cast<SeatRoom*>(room);
  }
  // The voice tool's fixture lines as loose resources; false when the tool is not built.
  bool UseFixtureVoices() {
    // Checks first that the tool can be run, then lets it write its lines into a folder beside the
    // program's files. Any non-zero result of either command gives false, and the caller skips its
    // test. SeatPlatform's destructor takes the folder off the search list again.
    std::string tool = std::string(VARARU_TOOLS_DIR) + "/voicelines";
    std::string folder = testsupport::ProgramFolder() + "voices";
    if (std::system(("test -x '" + tool + "'").c_str()) != 0) return false;
    if (std::system(
            ("mkdir -p '" + folder + "' && '" + tool + "' fixture '" + folder + "'").c_str()) != 0)
      return false;
    AddLooseFileFolder(".\\voices");
    return true;
  }
  // One game tick: the clock, the sound device (lagMs more of sound when the sound runs ahead)
  // and a game cycle.
  void Tick(int32_t extraSoundMs = 0) {
    // The sound is kept as a running total and only the frames still due are rendered, so rounding
    // does not add up: the first tick is due 367 frames, the second 368, together the 735 of two
    // sixtieths of a second.
    soundMs += 1000.0 / 60 + extraSoundMs;
    int32_t frames = int32_t(soundMs * 22050 / 1000) - rendered;
    if (frames > 0) device->Render(frames);
    rendered += frames > 0 ? frames : 0;
    ++tick;
    // Worked out from the tick count and not by adding, for the same reason: 1016, 1033, then 1050
    // ms.
    gNowMs = 1000 + uint32_t(tick * 1000 / 60);
    // The cycle comes last, so the scripts see the clock and the sound position of this tick.
    shellUnderTest.Cycle();
  }
  CharacterScript* Script(int32_t seat) {
    // The seat must be taken, since an empty one has no figure to ask.
    return shellUnderTest.players[seat]->GetCharacter()->GetScript();
  }

  // The members are built in this order and destroyed in reverse, so the shell is gone before the
  // platform deletes the managers, and the platform before the application whose pointers it
  // clears.
  shelltest::TestApplication app;
  SeatPlatform platform;
  NullSoundDevice* device;
  testsupport::FixedPlayerShell playerTables;
  roomtest::Log log;
  TalkingShell shellUnderTest;
  roomtest::RecordingDialogs dialogs;
  roomtest::ScriptedBoxes boxes;
  double soundMs = 0;
  int32_t rendered = 0;
  int32_t tick = 0;
};

TEST_F(SeatTest, EverySeatedPlayerStandsAtItsPlaceWithItsPlaque) {
  shellUnderTest.SeatHuman(0, "Ada");
  // A human with an empty name still has a figure and a plaque; only the name on the plaque
  // differs.
  shellUnderTest.SeatHuman(1, "");
  SeatRoom* seats = EnterGame();
  ASSERT_NE(seats, nullptr);
  for (int32_t seat = 0; seat < 2; ++seat) {
    Character* character = shellUnderTest.GetCharacter(seat);
    ASSERT_NE(character, nullptr) << seat;
    EXPECT_EQ(character->GetX(), 20 + 120 * seat);
    EXPECT_EQ(character->GetY(), 300);
    EXPECT_FALSE(character->IsHidden());
    Plaque* plaque = character->GetPlaque();
    // For seat 0 the figure at (20, 300) puts the plaque at (18, 384), its name at x 26 and its
    // score at y 406.
    EXPECT_EQ(plaque->GetX(), 18 + 120 * seat) << "two left of the figure";
    EXPECT_EQ(plaque->GetY(), 384) << "under its 84 pixels";
    EXPECT_EQ(plaque->GetNameText()->GetX(), plaque->GetX() + 8);
    EXPECT_EQ(plaque->GetScoreText()->GetY(), plaque->GetY() + 22);
    EXPECT_TRUE(plaque->IsVisible());
  }
  EXPECT_STREQ(shellUnderTest.GetCharacter(0)->GetPlaque()->GetNameText()->GetText(), "Ada");
  EXPECT_STREQ(shellUnderTest.GetCharacter(1)->GetPlaque()->GetNameText()->GetText(),
               "SID_SHELL_OPENSEAT")
      << "a seat without a name is open";
  shellUnderTest.players[0]->SetPlaqueScore(1234);
  EXPECT_STREQ(shellUnderTest.GetCharacter(0)->GetPlaque()->GetScoreText()->GetText(), "1234");
  EXPECT_EQ(shellUnderTest.GetCharacter(2), nullptr) << "an empty seat has no figure";
}

TEST_F(SeatTest, TagsFillThreePlacesAndLayOutByTheirCount) {
  shellUnderTest.SeatHuman(0, "Ada");
  EnterGame();
  Plaque* plaque = shellUnderTest.GetCharacter(0)->GetPlaque();
  const int32_t x = plaque->GetX(), y = plaque->GetY();
  // AddTag returns the place taken, or -1 when the picture is already on the plaque or the three
  // places are full.
  EXPECT_EQ(plaque->AddTag(501, 0, nullptr), 0);
  EXPECT_EQ(plaque->GetTag(0)->GetOriginX(), x + 51);
  EXPECT_EQ(plaque->AddTag(501, 0, nullptr), -1) << "the picture is there already";
  EXPECT_EQ(plaque->AddTag(502, 0, std::string(46, 'h').c_str()), 1);
  // Adding a tag moves those already there. Tags stand 18 apart around x + 51: one at 51, two at
  // 42 and 60, three at 33, 51 and 69.
  EXPECT_EQ(plaque->GetTag(0)->GetOriginX(), x + 42);
  EXPECT_EQ(plaque->GetTag(1)->GetOriginX(), x + 60);
  // The 46 letters make two lines of 23.
  EXPECT_EQ(plaque->GetTag(1)->GetHelpFrame()->GetHeight(), 60) << "46 / 23 x 20 + 20";
  EXPECT_EQ(plaque->AddTag(503, 0, nullptr), 2);
  const int32_t expected[3] = {33, 51, 69};
  for (int32_t place = 0; place < 3; ++place) {
    EXPECT_EQ(plaque->GetTag(place)->GetOriginX(), x + expected[place]);
    EXPECT_EQ(plaque->GetTag(place)->GetOriginY(), y + 35);
  }
  EXPECT_EQ(plaque->AddTag(504, 0, nullptr), -1) << "a fourth";
  EXPECT_EQ(plaque->GetNumTags(), 3);
  shellUnderTest.UpdateOtherPlaques(502, 1);
  EXPECT_EQ(plaque->GetNumTags(), 2);
  EXPECT_EQ(plaque->GetTag(0)->GetOriginX(), x + 42);
  // Taking 502 away empties place 1, but the third tag keeps place 2 and only moves on the screen.
  // Places are therefore not packed, and code walking them must expect a gap.
  EXPECT_EQ(plaque->GetTag(2)->GetOriginX(), x + 60);
}

TEST_F(SeatTest, TheActivePlaqueFlashesEveryHalfSecondAndStopsWhenTheTurnPasses) {
  shellUnderTest.SeatHuman(0, "Ada");
  shellUnderTest.SeatHuman(1, "Bo");
  SeatRoom* seats = EnterGame();
  Plaque* first = shellUnderTest.GetCharacter(0)->GetPlaque();
  // Set after the room is open, so the flash starts with the first tick.
  seats->active = shellUnderTest.GetCharacter(0);
  std::vector<bool> lit;
  for (int i = 0; i < 6; ++i) {
    for (int t = 0; t < 15; ++t) Tick();  // a quarter of a second
    lit.push_back(first->IsLit());
  }
  // The samples fall every 250 ms against a flash interval of 500. The flash begins one tick in,
  // so the sample at 500 ms still sees the first lit half second, and the next two see the dark
  // one.
  EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false, true, true}));
  EXPECT_EQ(first->GetView(), 2300101);
  seats->active = shellUnderTest.GetCharacter(1);
  // A single tick is enough: the plaque does not wait for its interval to run out.
  Tick();
  EXPECT_FALSE(first->IsLit()) << "unlit at once";
  EXPECT_EQ(first->GetView(), 2300100);
}

TEST_F(SeatTest, AStockFaceBlinksOverItsWholeFace) {
  shellUnderTest.SeatHuman(0, "Ada");
  // Has to be chosen before the room opens, because the figure is made from it then.
  shellUnderTest.players[0]->GetGameSettings()->stockFace = 4;  // 1012001: blink list L1
  EnterGame();
  Character* character = shellUnderTest.GetCharacter(0);
  EXPECT_EQ(character->GetFigure()->GetView(), 1012001);
  // The blink is drawn on the overlay, which must lie over the figure or the cels would be hidden.
  EXPECT_GT(character->GetOverlay()->GetPriority(), character->GetFigure()->GetPriority());
  std::vector<int32_t> cels;
  // The pause before a blink is not fixed, so the loop allows 800 ticks, over 13 seconds, and
  // stops at the third cel.
  for (int t = 0; t < 800 && cels.size() < 3; ++t) {
    Tick();
    // A cel stays up for several ticks, so it is noted only when it differs from the last one. The
    // list is then the order of cels and not their durations.
    if (Script(0)->GetState() == CHARACTER_STOCK_FRAMES &&
        (cels.empty() || cels.back() != character->GetOverlay()->GetCel()))
      cels.push_back(character->GetOverlay()->GetCel());
  }
  EXPECT_EQ(cels, (std::vector<int32_t>{1, 2, 1}));
}

// A computer seat that shows a stock face (as a product without characters of its own seats its
// computer players) blinks as that face does and never starts a character's habits.
TEST_F(SeatTest, AComputerSeatShowingAStockFaceRestsWithoutHabits) {
  shellUnderTest.SeatHuman(0, "Ada");
  shellUnderTest.players[0]->GetGameSettings()->attitude = 1;
  EnterGame();
  SeatComputer(1, 19);
  shellUnderTest.players[1]->m_faceOverride = 4;
  // Failed program assertions are printed to stderr, so the text is caught and searched: a habit
  // started for this seat would show as one from the shell's sources.
  testing::internal::CaptureStderr();
  bool blinked = false;
  // More than five minutes of game time, so a rare choice of the resting script has many chances
  // to come up.
  for (int t = 0; t < 20000; ++t) {
    Tick();
    blinked = blinked || Script(1)->GetState() == CHARACTER_STOCK_FRAMES;
  }
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(blinked);
  // (The fixture has no character names, which the string table asserts about.)
  EXPECT_EQ(output.find("Assert: false\tshell/"), std::string::npos) << output;
}

TEST_F(SeatTest, RefusedRequestsStillLetTheWaitingScriptGoOn) {
  // 1030 bytes is over the 1024 a track may have, so this line exists as a resource but cannot be
  // played.
  app.poResourceManager->AddResource(new Resource(
      LINE_TRACK_TYPE, 19100001, std::string(1030, '\x01').data(), 1030, app.poResourceManager));
  shellUnderTest.SeatHuman(0, "Ada");
  EnterGame();
  SeatComputer(1, 19);
  Character* human = shellUnderTest.GetCharacter(0);
  Character* computer = shellUnderTest.GetCharacter(1);
  struct Case {
    const char* name;
    std::function<void(gexScript*)> ask;
  };
  // Each request is refused for a different reason. Whoever asks hands over a script that stands
  // still until it is cued, so a refusal that only returned would stop the game for good.
  const Case cases[] = {
      {"a human without comment buttons",
       [&](gexScript* s) {
         shellUnderTest.SayLine({0, 6000, -1, 0, 0.0, 1.0}, s, 3, false);
       }},
      {"no line for the situation",
       [&](gexScript* s) {
         shellUnderTest.SayLine({1, 1079, -1, 0, 0.0, 1.0}, s, 3, false);
       }},
      {"a seat outside the table",
       [&](gexScript* s) {
         shellUnderTest.SayLine({9, 1079, -1, 0, 0.0, 1.0}, s, 3, false);
       }},
      {"an over-long track", [&](gexScript* s) { computer->SpeakLine(19100001, 1, s, 3, true); }},
      {"a missing track", [&](gexScript* s) { computer->SpeakLine(19100002, 1, s, 3, true); }},
      {"a blink without frames", [&](gexScript* s) { human->BlinkAs(13, 0, s); }},
      {"a habit of a human", [&](gexScript* s) { human->PlayHabit(2200110, 0, s, -1, 0); }},
  };
  for (const Case& c : cases) {
    CueCounter waiting;
    c.ask(&waiting);
    // Five ticks cover the wait of 3 that most requests pass along.
    for (int t = 0; t < 5; ++t) {
      Tick();
      waiting.Doit();
    }
    EXPECT_GE(waiting.cues, 1) << c.name;
  }
}

TEST_F(SeatTest, TheMouthFollowsTheFixtureLineAndTheCallerGoesOnAfterItsWait) {
  if (!UseFixtureVoices()) GTEST_SKIP() << "the voice tool is not built";
  EnterGame();
  SeatComputer(0, 19);
  Character* character = shellUnderTest.GetCharacter(0);
  const int32_t line = MakeLineId(19, 1079, 0);
  TrackFrames track;
  ASSERT_TRUE(ReadTrack(line, &track));
  CueCounter waiting;
  const int32_t waitTicks = 300;  // longer than the line
  // The caller passes a wait of its own; the line and that wait run side by side.
  ASSERT_TRUE(character->SpeakLine(line, 1079, &waiting, waitTicks, true));
  Tick();
  EXPECT_EQ(Script(0)->GetState(), CHARACTER_MOUTH) << "states 6, 7 and 9 pass at once";
  EXPECT_TRUE(character->IsTalking());
  // Tick by tick the frame shown is the pair whose span holds the sound's position.
  int32_t ticks = 0;
  // The limit of 400 ends the loop if the mouth state is never left.
  while (Script(0)->GetState() == CHARACTER_MOUTH && ticks < 400) {
    // The script's index already points at the next frame, so the one on show is one less, and -1
    // means none has been shown yet.
    int32_t index = Script(0)->m_frameIndex - 1;
    int32_t start = 0;
    // Adds up the frames before this one to get the tick at which it is due. The checks below
    // allow one tick to either side of its span.
    for (int32_t i = 0; i < index; ++i) start += PairTicks(track, i);
    EXPECT_TRUE(character->GetOverlay()->IsVisible());
    if (index >= 0) {
      EXPECT_GE(ticks, start - 1) << "frame " << index << " shown early";
      EXPECT_LE(ticks, start + PairTicks(track, index)) << "frame " << index << " shown late";
    }
    Tick();
    ++ticks;
    waiting.Doit();
  }
  int32_t sum = 0;
  for (int32_t i = 0; i < track.count; ++i) sum += PairTicks(track, i);
  EXPECT_NEAR(ticks, sum, 2) << "the line lasts as long as its frames";
  // The end of the line does not cue a caller whose own wait is longer.
  EXPECT_EQ(waiting.cues, 0) << "the caller waits for its 300 ticks";
  // Goes on from the ticks already spent up to 305, just past the wait, and the caller must have
  // been cued once and not a second time for the line's end.
  for (int t = ticks; t < waitTicks + 5; ++t) {
    Tick();
    waiting.Doit();
  }
  EXPECT_EQ(waiting.cues, 1);
  EXPECT_FALSE(character->IsTalking());
}

TEST_F(SeatTest, ALateSoundShortensAndSkipsFrames) {
  if (!UseFixtureVoices()) GTEST_SKIP() << "the voice tool is not built";
  EnterGame();
  SeatComputer(0, 19);
  Character* character = shellUnderTest.GetCharacter(0);
  const int32_t line = MakeLineId(19, 1079, 0);
  TrackFrames track;
  ASSERT_TRUE(ReadTrack(line, &track));
  ASSERT_TRUE(character->SpeakLine(line, 1079, nullptr, 0, true));
  Tick();
  // Counts the tick that started the line.
  int32_t ticks = 1;
  // The sound runs twice as fast as the game ticks: the frames keep up by skipping.
  while (character->IsTalking() && ticks < 400) {
    // 17 ms on top of the usual 16.7 makes nearly 34 ms of sound in a tick.
    Tick(17);
    ++ticks;
  }
  int32_t sum = 0;
  for (int32_t i = 0; i < track.count; ++i) sum += PairTicks(track, i);
  // At double speed the line should take about half its planned ticks; the bounds of a third and
  // two thirds leave room for start and end.
  EXPECT_LT(ticks, sum * 2 / 3) << "the frames end with the sound";
  EXPECT_GT(ticks, sum / 3);
}

TEST_F(SeatTest, ASecondSpeakerWaitsItsTurn) {
  if (!UseFixtureVoices()) GTEST_SKIP() << "the voice tool is not built";
  EnterGame();
  SeatComputer(0, 19);
  SeatComputer(1, 19);
  Character* figures[2] = {shellUnderTest.GetCharacter(0), shellUnderTest.GetCharacter(1)};
  // Both requests are accepted before any tick runs. Who speaks first is settled in the scripts,
  // not in SpeakLine.
  for (Character* figure : figures)
    ASSERT_TRUE(figure->SpeakLine(MakeLineId(19, 1079, 0), 1079, nullptr, 0, true));
  Tick();
  // Whichever the room steps first speaks; the other waits in state 6.
  Character* first = figures[0]->IsTalking() ? figures[0] : figures[1];
  Character* second = first == figures[0] ? figures[1] : figures[0];
  ASSERT_TRUE(first->IsTalking());
  EXPECT_EQ(second->GetScript()->GetState(), CHARACTER_WAIT_TURN);
  int32_t ticks = 0;
  while (first->IsTalking() && ticks < 400) {
    EXPECT_EQ(second->GetScript()->GetState(), CHARACTER_WAIT_TURN) << ticks;
    Tick();
    ++ticks;
  }
  // Shows that the first speaker really held the turn for a line's length, so the waiting seen in
  // the loop means something.
  EXPECT_GT(ticks, 100);
  // The turn is handed on in the tick after the first one stops.
  Tick();
  EXPECT_TRUE(second->IsTalking()) << "its turn comes when the first is done";
}

TEST_F(SeatTest, AFaceFileHumanSpeaksWithItsFaceVoiceWhenFacesTalk) {
  if (!UseFixtureVoices()) GTEST_SKIP() << "the voice tool is not built";
  shellUnderTest.talking = true;
  FaceRecord record = {};
  record.partNumbers[FACE_HEAD] = 1020100;
  record.partNumbers[FACE_MOUTH] = 1020700;
  ASSERT_TRUE(WriteFaceRecordFile("talker.fac", record));
  // 99 is not a human voice, so reading gives 33, the first of them, and the figure can still
  // speak.
  WriteFaceVoice("talker.fac", 99);
  EXPECT_EQ(ReadFaceVoice("talker.fac"), 33) << "a voice file naming no human voice";
  shellUnderTest.SeatHuman(0, "Ada");
  GameSettings* settings = shellUnderTest.players[0]->GetGameSettings();
  // The seat is turned into a face file seat after SeatHuman and before the room opens.
  settings->seatType = SEAT_HUMAN_FACE_FILE;
  std::snprintf(settings->faceFile, FACE_FILE_NAME_SIZE, "talker.fac");
  SeatRoom* seats = EnterGame();
  // Two switches must be on for a human to speak here, this one of the room and the shell's
  // talking. With the room's left off, the request is refused, as an earlier test shows.
  seats->commentButtons = true;
  Character* character = shellUnderTest.GetCharacter(0);
  ASSERT_TRUE(character->CanSpeak());
  EXPECT_EQ(character->GetVoice(), 33);
  CueCounter waiting;
  shellUnderTest.SayLine({0, 1079, -1, 0, 0.0, 1.0}, &waiting, 0, false);
  Tick();
  EXPECT_TRUE(character->IsTalking());
  EXPECT_EQ(Script(0)->m_lineId, MakeLineId(33, 1079, 0));
  for (int t = 0; t < 300 && character->IsTalking(); ++t) {
    Tick();
    waiting.Doit();
  }
  // With a wait of 0 the caller goes on when the line is over, and is cued just once.
  EXPECT_EQ(waiting.cues, 1);
}

TEST_F(SeatTest, ClickingAnotherSeatSignsAHumanIntoIt) {
  shellUnderTest.SeatHuman(0, "Ada");
  shellUnderTest.SeatHuman(1, "Bo");
  EnterGame();
  Character* own = shellUnderTest.GetCharacter(0);
  Character* other = shellUnderTest.GetCharacter(1);
  gexEvent event;
  event.type = GEX_EVENT_RELEASE;
  event.flags = GEX_FLAG_LEFT;
  // A point well inside the figure, on its painted pixels.
  event.x = own->GetX() + 50;
  event.y = own->GetY() + 40;
  room->OnCharacterLeftUp(&event, own);
  EXPECT_EQ(std::count(log.begin(), log.end(), "login 00 -1 -1 1"), 0) << "its own seat";
  // Only x changes, because both figures stand at the same height.
  event.x = other->GetX() + 50;
  room->OnCharacterLeftUp(&event, other);
  EXPECT_EQ(std::count(log.begin(), log.end(), "login 00 -1 -1 1"), 1);
  EXPECT_EQ(room->GetSeatBeingChanged(), shellUnderTest.players[1]);
  event.x = other->GetX() + 1;
  event.y = other->GetY() + 1;
  room->OnCharacterLeftUp(&event, other);
  // The count stays at 1 from the click before: the corner pixel is not painted, so the click does
  // not reach the figure.
  EXPECT_EQ(std::count(log.begin(), log.end(), "login 00 -1 -1 1"), 1) << "a corner off the face";
}

TEST(SeatMenuTest, TheLimitsChooseTheMenu) {
  // Read the rows against each other: a fifth number of 4 instead of 1 brings in the entries for
  // real players, a seventh of 1 those for characters. A third seated player, above the limit of
  // 2, adds the entry that clears a seat.
  const struct {
    PlayerCounts counts;
    int32_t seated;
    int32_t menu;
  } cases[] = {
      {{2, 2, 4, 1, 4, 0, 0}, 2, MENU_SEAT_REAL},
      {{2, 2, 4, 1, 1, 0, 1}, 2, MENU_SEAT_CHARACTERS},
      {{2, 2, 4, 1, 4, 0, 1}, 2, MENU_SEAT_REAL_CHARACTERS},
      {{2, 2, 4, 1, 4, 0, 0}, 3, MENU_SEAT_CLEAR_REAL},
      {{2, 2, 4, 1, 1, 0, 1}, 3, MENU_SEAT_CLEAR_CHARACTERS},
      {{2, 2, 4, 1, 4, 0, 1}, 3, MENU_SEAT_CLEAR_REAL_CHARACTERS},
  };
  for (const auto& c : cases) EXPECT_EQ(Room::GetCharacterMenu(c.counts, c.seated), c.menu);
}

class LineViewerTest : public roomtest::RoomTest {};

TEST_F(LineViewerTest, ListsEverySituationAndStepsNowhereWithoutCharacters) {
  SyncViewerRoom* viewer = Enter<SyncViewerRoom>(SHELL_LINE_VIEWER_ROOM);
  ASSERT_NE(viewer, nullptr);
  EXPECT_FALSE(viewer->WantsMenuBar());
  gexListBox* situations = viewer->GetSituationList();
  // One item for each row of the table, repeated ids included, so an item's index is also its row
  // number.
  ASSERT_EQ(situations->GetNumItems(), 848);
  EXPECT_STREQ(situations->GetItemText(0), "NO_SITUATION");
  EXPECT_STREQ(situations->GetItemText(847), GetSituationRow(847).name);
  situations->SetSelectedIndex(5, true);
  EXPECT_EQ(viewer->GetLineList()->GetNumItems(), 0) << "no character, no lines";
  // With no characters loaded there is nothing to step to, and the index must stay at 0 in both
  // directions.
  for (int32_t button : {1, 2, 3, 4, 5}) {
    viewer->OnButton(button);
    EXPECT_EQ(viewer->GetCharacterIndex(), 0) << button;
  }
  viewer->OnButton(SYNC_MODE_BLINKS);
  // Changing the mode refills the same list, so the 848 situations give way to a single entry, and
  // to none for the habits of absent characters.
  ASSERT_EQ(situations->GetNumItems(), 1);
  EXPECT_STREQ(situations->GetItemText(0), "<blinks>");
  viewer->OnButton(SYNC_MODE_HABITS);
  EXPECT_EQ(situations->GetNumItems(), 0);
  // Button 0 leaves the viewer; the room is looked at after the next cycle.
  viewer->OnButton(0);
  shellUnderTest.Cycle();
  EXPECT_EQ(shellUnderTest.GetCurrentRoomNum(), shellUnderTest.GetMainScreenRoom());
}

}  // namespace
