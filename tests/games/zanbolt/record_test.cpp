// The saved record: its byte layout, the refusal of implausible records, and a restored game that
// plays on exactly as the saved one.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "games/zanbolt/model/zanboltautopilot.h"
#include "games/zanbolt/model/zanboltstate.h"
#include "gexlib/platform/littleendian.h"
#include "tests/games/zanbolt/zanbolt_fixture.h"

namespace {

using zanbolttest::PlayWorld;

// Saves game states to bytes and reads them back, checking single offsets, refusals and the play
// that follows. The autopilot and a seeded host make a run repeatable, so two games can be
// compared by one hash at the end. The random generator belongs to the host and not to the record,
// which is why both sides of a comparison are reseeded alike. New games are set up in a fixed
// order: Init, sector start, level setup, level intro, then ticks.
constexpr int32_t kTwoBlocks[] = {1100, 300, 60, 7, 1105, 200, 120, 0, -1};

// Doubles are stored little-endian, with the low half at the offset and the high half four bytes
// later.
double LoadDouble(const std::vector<uint8_t>& bytes, size_t offset) {
  return std::bit_cast<double>(uint64_t(LoadLE32(&bytes[offset + 4])) << 32 |
                               LoadLE32(&bytes[offset]));
}

// Each field gets a value unlike its neighbours', so a shifted or swapped field shows up at its
// offset. A change to any of these offsets would make records already saved unreadable.
TEST(ZanboltRecordTest, FieldsSitAtTheirStoredPositions) {
  PlayWorld world(kTwoBlocks, 29, 2);
  ZanboltGameState& r = world.state.gameState;
  ZanboltWorldState& w = r.worldState;
  r.score = 0x01020304;
  r.continued = 1;
  r.lives = 7;
  // Level 29 belongs to neither of these sectors. A record whose level lies in a finished sector
  // is refused, and this one has to decode at the end of the test.
  r.sectorDone[0] = r.sectorDone[3] = 1;
  r.sensitivity = 1;
  r.controller = 2;
  w.timer = -3;
  w.ballSpeed = 6.5;
  w.balls[1].x = 123.5;
  w.balls[2].ageTicks = 9;
  // Writing to the last slot of an array checks its start and its slot size together, since an
  // error of one byte per slot would grow to 149 bytes here.
  w.blocks[149].hits = 77;
  w.blocks[3].childIndex[1] = 148;
  w.paddle.targetX = 250.25;
  w.paddle.laserCooldown = 11;
  w.powerpills[9].fallSpeed = 5;
  w.lasershots[0].burstTicks = 3;
  w.obstacles[29].mirrored = 1;
  w.obstacles[29].startedInBlock = 1;
  w.obstacles[29].explosionStyle = 2;
  w.obstacles[29].outerBottom = -4.5;
  w.obstacles[0].hitFlashTicks = 8;
  w.quietTicks = 99;
  w.lights[1] = 200;
  w.fadingLight = 2;
  w.fadeDown = 1;
  w.lightTicks = 555;
  r.cheatsEnabled = r.hitAllRequest = r.hitHalfRequest = 1;

  const std::vector<uint8_t> bytes = world.state.SaveState();
  ASSERT_EQ(bytes.size(), ZANBOLT_RECORD_BYTES);
  const struct {
    size_t offset;
    int32_t value;
  } ints[] = {
      {0, 0x01020304},
      {8, 7},
      {16, 2},
      {20, 1},
      {24, 2},
      {32, ZANBOLT_PHASE_PLAY},
      {36, -3},
      {40, 2},
      {56, 29},
      {96 + 2 * 64 + 56, 9},
      {288 + 0 * 112 + 8, 1100},
      {288 + 3 * 112 + 28, 148},
      {288 + 149 * 112 + 0, 149},
      {288 + 149 * 112 + 104, 77},
      {17088 + 0, ZANBOLT_PADDLE_NORMAL},
      {17088 + 36, 11},
      {17560 + 40, 3},
      {17608 + 0 * 160 + 144, 8},
      {17608 + 29 * 160 + 156, 2},
      {22408, 99},
      {22412, 10},
      {22416 + 4, 200},
      {22432, 2},
      {22440, 555},
  };
  // An offset is the array's start, plus index times slot size, plus the field's place in the
  // slot. The hits of block 149 sit at 288 + 149 * 112 + 104 = 17080, and the paddle starts 8
  // bytes later at 17088.
  for (const auto& f : ints) EXPECT_EQ(LoadLEInt32(&bytes[f.offset]), f.value) << f.offset;
  const struct {
    size_t offset;
    double value;
  } doubles[] = {
      {48, 6.5},
      {64, 36},
      {72, 603},
      {80, 36},
      {88, 536},
      {96 + 64 + 8, 123.5},
      {17088 + 40, 250.25},
      {17088 + 16, 505},
      {17160 + 9 * 40 + 32, 5},
      {17608 + 29 * 160 + 104, -4.5},
  };
  for (const auto& f : doubles) EXPECT_DOUBLE_EQ(LoadDouble(bytes, f.offset), f.value) << f.offset;
  const struct {
    size_t offset;
    uint8_t value;
  } bytesAt[] = {{4, 1},
                 {5, 0},
                 {12, 1},
                 {13, 0},
                 {15, 1},
                 {28, 0},
                 {17608 + 29 * 160 + 64, 1},
                 {17608 + 29 * 160 + 78, 1},
                 {22436, 1},
                 {22444, 1},
                 {22445, 1},
                 {22446, 1},
                 {22447, 0}};
  // Flags take one byte each. The zeros checked beside them show that a flag does not spill into
  // the next byte, and 22447 is padding that completes the 22448 bytes.
  for (const auto& f : bytesAt) EXPECT_EQ(bytes[f.offset], f.value) << f.offset;

  ZanboltGameState read;
  ASSERT_TRUE(DecodeZanboltRecord(bytes.data(), bytes.size(), read));
  // Encoding the decoded record again must give the same bytes, which also covers the fields not
  // listed above.
  EXPECT_EQ(EncodeZanboltRecord(read), bytes);
}

// Played for a while, so that there is something of everything in the record.
std::vector<uint8_t> PlayedRecord() {
  // The fixed seed gives the same 2000 ticks on every run, so the cases below start from one known
  // record.
  ZanboltSeededHost host(11);
  ZanboltState state(host);
  state.Init();
  state.EnterSectorStart(0, 0);
  state.SetupLevel(1, false);
  state.EnterLevelIntro(240);
  for (int32_t tick = 0; tick < 2000; ++tick) {
    DriveZanboltAutopilot(state);
    state.Tick();
  }
  return state.SaveState();
}

TEST(ZanboltRecordTest, ImplausibleRecordsAreRefusedWhole) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  using Change = std::function<void(ZanboltGameState&)>;
  // Each case spoils one thing in a record known to be good, so the refusal can have no other
  // cause. Many values sit just past their limit, such as level 49, skill 3 or child slot 150.
  const struct {
    const char* what;
    Change change;
  } cases[] = {
      {"a position not a number", [](ZanboltGameState& r) { r.worldState.balls[0].x = nan; }},
      {"an infinite position", [](ZanboltGameState& r) { r.worldState.paddle.targetX = inf; }},
      {"a block far outside", [](ZanboltGameState& r) { r.worldState.blocks[0].x = 1e300; }},
      {"an angle of a full turn", [](ZanboltGameState& r) { r.worldState.balls[2].angle = 360; }},
      {"a ball speed past the top", [](ZanboltGameState& r) { r.worldState.ballSpeed = 25; }},
      {"a pill falling up", [](ZanboltGameState& r) { r.worldState.powerpills[3].fallSpeed = -1; }},
      {"a huge outline", [](ZanboltGameState& r) { r.worldState.obstacles[4].outerTop = -1e9; }},
      {"a moved wall", [](ZanboltGameState& r) { r.worldState.left = 35; }},
      {"phase 12", [](ZanboltGameState& r) { r.worldState.phase = 12; }},
      {"level 49", [](ZanboltGameState& r) { r.worldState.level = 49; }},
      {"play with no level", [](ZanboltGameState& r) { r.worldState.level = 0; }},
      {"a level on the sector screen",
       [](ZanboltGameState& r) { r.worldState.phase = ZANBOLT_PHASE_SECTOR_CHOICE; }},
      {"a level of a finished sector", [](ZanboltGameState& r) { r.sectorDone[0] = 1; }},
      {"a level beyond its sector's run", [](ZanboltGameState& r) { r.worldState.level = 12; }},
      {"block state 18", [](ZanboltGameState& r) { r.worldState.blocks[1].state = 18; }},
      {"an unknown type in use", [](ZanboltGameState& r) { r.worldState.blocks[0].type = 1099; }},
      {"a child beyond the slots",
       [](ZanboltGameState& r) { r.worldState.blocks[0].childIndex[0] = 150; }},
      {"a block its own child",
       [](ZanboltGameState& r) { r.worldState.blocks[5].childIndex[1] = 5; }},
      {"a block in another's slot", [](ZanboltGameState& r) { r.worldState.blocks[7].index = 8; }},
      {"pill code 13", [](ZanboltGameState& r) { r.worldState.blocks[0].pill = 13; }},
      {"100 lives", [](ZanboltGameState& r) { r.lives = 100; }},
      {"negative lives", [](ZanboltGameState& r) { r.lives = -1; }},
      {"a negative score", [](ZanboltGameState& r) { r.score = -5; }},
      {"skill 3", [](ZanboltGameState& r) { r.skill = 3; }},
      {"controller -1", [](ZanboltGameState& r) { r.controller = -1; }},
      {"obstacle state 3", [](ZanboltGameState& r) { r.worldState.obstacles[9].state = 3; }},
      {"obstacle kind 17", [](ZanboltGameState& r) { r.worldState.obstacles[9].kind = 17; }},
      {"an obstacle of no kind in use",
       [](ZanboltGameState& r) {
         // Both fields are set because it is the combination that is refused: a slot in use must
         // have a kind.
         r.worldState.obstacles[9].state = 1;
         r.worldState.obstacles[9].kind = 0;
       }},
      {"ball kind 0", [](ZanboltGameState& r) { r.worldState.balls[1].kind = 0; }},
      {"ball state 4", [](ZanboltGameState& r) { r.worldState.balls[1].state = 4; }},
      {"facing 8", [](ZanboltGameState& r) { r.worldState.obstacles[2].facing = 8; }},
      {"paddle mode 13", [](ZanboltGameState& r) { r.worldState.paddle.mode = 13; }},
      {"a light past full", [](ZanboltGameState& r) { r.worldState.lights[3] = 256; }},
      {"light 4 fading", [](ZanboltGameState& r) { r.worldState.fadingLight = 4; }},
      {"a flag of 2", [](ZanboltGameState& r) { r.hitAllRequest = 2; }},
  };
  const std::vector<uint8_t> good = PlayedRecord();
  ZanboltGameState base;
  ASSERT_TRUE(DecodeZanboltRecord(good.data(), good.size(), base));
  // Several cases rely on level 1 still being played after the 2000 ticks: finishing sector 0 is
  // only a contradiction while the level belongs to it.
  ASSERT_EQ(base.worldState.level, 1);
  for (const auto& c : cases) {
    ZanboltGameState changed = base;
    c.change(changed);
    // Encoding does not judge the values, so a spoiled state can be turned into bytes; the refusal
    // comes when they are read.
    const std::vector<uint8_t> bytes = EncodeZanboltRecord(changed);
    ZanboltSeededHost host(3);
    ZanboltState state(host);
    state.Init();
    const uint64_t before = state.Hash();
    EXPECT_FALSE(state.RestoreState(bytes.data(), bytes.size())) << c.what;
    // An equal hash shows that a refused record leaves the running game as it was, with no fields
    // copied before the fault was found.
    EXPECT_EQ(state.Hash(), before) << c.what;
  }
  ZanboltGameState read;
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  // The length has to match exactly: one byte short, one byte over and a null pointer with the
  // right length are all refused.
  EXPECT_FALSE(DecodeZanboltRecord(good.data(), good.size() - 1, read));
  EXPECT_FALSE(DecodeZanboltRecord(longer.data(), longer.size(), read));
  EXPECT_FALSE(DecodeZanboltRecord(nullptr, ZANBOLT_RECORD_BYTES, read));
  // Padding is not part of the record: it is read past and written as zeros.
  std::vector<uint8_t> padded = good;
  // Only the padding byte is changed, so the record still decodes, and encoding it gives back the
  // original zero.
  padded[22447] = 0xAB;
  ASSERT_TRUE(DecodeZanboltRecord(padded.data(), padded.size(), read));
  EXPECT_EQ(EncodeZanboltRecord(read), good);
}

// Plays `ticks` ticks with the autopilot from the generator's seed `seed`.
uint64_t PlayOn(ZanboltState& state, ZanboltSeededHost& host, uint32_t seed, int32_t ticks) {
  // Reseeding here makes the result depend only on the state and the seed, whatever the host drew
  // before.
  host.Reseed(seed);
  for (int32_t tick = 0; tick < ticks; ++tick) {
    DriveZanboltAutopilot(state);
    state.Tick();
  }
  return state.Hash();
}

// The original plays 3000 more ticks after the save, and the restored copy plays the same number
// from seed 77 in another host. A field the record failed to carry would send the two games apart
// if it affects play, and the final hash would differ.
TEST(ZanboltRecordTest, ARestoredGamePlaysOnAsTheSavedOne) {
  for (const int32_t saveAt : {300, 2500, 6000, 9000}) {
    ZanboltSeededHost host(21);
    ZanboltState state(host);
    state.Init();
    state.EnterSectorStart(0, 0);
    state.SetupLevel(1, false);
    state.EnterLevelIntro(240);
    PlayOn(state, host, 21, saveAt);
    const std::vector<uint8_t> saved = state.SaveState();
    const uint64_t played = PlayOn(state, host, 77, 3000);

    ZanboltSeededHost otherHost(5);
    ZanboltState restored(otherHost);
    restored.Init();
    ASSERT_TRUE(restored.RestoreState(saved.data(), saved.size())) << saveAt;
    // Saving straight after the restore separates a fault in reading the record from one that only
    // appears in later play.
    EXPECT_EQ(restored.SaveState(), saved);
    EXPECT_EQ(PlayOn(restored, otherHost, 77, 3000), played) << saveAt;
  }
}

// A game saved at any moment of play can be restored: the rules never leave what the restore
// accepts.
TEST(ZanboltRecordTest, EveryRecordAGameReachesIsRestorable) {
  // The four runs start at levels spread over the sectors and use all three skills, so different
  // blocks and obstacles come into play.
  const struct {
    int32_t level, skill;
    uint32_t seed;
  } runs[] = {{1, 2, 1}, {13, 0, 2}, {25, 1, 3}, {40, 2, 4}};
  for (const auto& run : runs) {
    ZanboltOptions options;
    options.skill = run.skill;
    ZanboltSeededHost host(run.seed, options);
    ZanboltState state(host);
    state.Init();
    state.EnterSectorStart(0, ZanboltState::GetSector(run.level));
    state.SetupLevel(run.level, false);
    state.EnterLevelIntro(240);
    for (int32_t tick = 0; tick < 15000; ++tick) {
      // At the sector screen the test itself picks the first unfinished sector, so the run goes on
      // into new levels. With every sector done nothing is picked and the ticks simply continue.
      if (state.gameState.worldState.phase == ZANBOLT_PHASE_SECTOR_CHOICE)
        for (int32_t s = 0; s < ZANBOLT_SECTORS; ++s)
          if (!state.gameState.sectorDone[s]) {
            state.EnterSectorStart(80, s);
            break;
          }
      DriveZanboltAutopilot(state);
      state.Tick();
      // Checking one tick in 50 gives 300 checks in a run of 15000 ticks.
      if (tick % 50 == 0) {
        ASSERT_TRUE(IsPlausibleZanboltRecord(state.gameState)) << run.level << " " << tick;
      }
    }
  }
}

TEST(ZanboltRecordTest, OneSeedGivesOneGame) {
  const auto play = [](uint32_t seed) {
    ZanboltSeededHost host(seed);
    ZanboltState state(host);
    state.Init();
    state.EnterSectorStart(0, 1);
    state.SetupLevel(13, false);
    state.EnterLevelIntro(240);
    return PlayOn(state, host, seed, 4000);
  };
  EXPECT_EQ(play(8), play(8));
  // A second seed must give another hash; otherwise a hash that ignored the play would pass the
  // line above.
  EXPECT_NE(play(8), play(9));
}

TEST(ZanboltOptionsTest, OptionsReadFromThePlayerBlockAreClamped) {
  std::vector<uint8_t> block;
  ByteWriter out(block);
  // Seven values make a block of 28 bytes. The first three are out of range on purpose: 5 becomes
  // 2, -3 becomes 0 and 7 becomes 2.
  for (int32_t value : {5, -3, 7, 1, 2, 3, 4}) out.WriteInt32(value);
  const ZanboltOptions clamped = ReadZanboltOptions(block.data(), block.size());
  EXPECT_EQ(clamped.controller, 2);
  EXPECT_EQ(clamped.sensitivity, 0);
  EXPECT_EQ(clamped.skill, 2);
  // One byte short of the full block gives the defaults for everything, even though the first
  // three values are still complete in those 27 bytes.
  const ZanboltOptions defaults = ReadZanboltOptions(block.data(), 27);
  EXPECT_EQ(defaults.controller, 0);
  EXPECT_EQ(defaults.sensitivity, 0);
  EXPECT_EQ(defaults.skill, 1);
}

}  // namespace
