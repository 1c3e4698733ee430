/*
 * Chooses what to draw for a block: the picture from its type and wear frame, and the cel within
 * it from class, state, timer and animation ticks. In timed reactions stateTimer counts down, so
 * the formulas subtract it from the length the state began with. Those lengths equal the timers
 * that AdvanceBlockState sets, and both places must change together. Looping animations run on
 * animTicks instead and hold one cel when animations are off.
 */
#include <cstdint>

#include "games/zanbolt/model/zanboltblock.h"
#include "gexlib/platform/debug.h"

namespace {

// A run of consecutive types shown by a run of consecutive pictures, or by one picture when
// `shared`.
struct PictureRun {
  int32_t firstType, lastType, firstPicture;
  bool shared;
};

// The runs don't overlap, so their order is free. Types 3106, 3107, 3108 and 3110 have no run
// because their wear frame picks the picture; their numbers 3601507 to 3601516, 3601518 and
// 3601519 fill the holes between the runs here.
constexpr PictureRun kRuns[] = {
    {1100, 1104, 3601301, false}, {1105, 1110, 3601306, true},  {1111, 1122, 3601307, false},
    {1200, 1204, 3601321, false}, {1205, 1210, 3601326, true},  {1211, 1222, 3601327, false},
    {1300, 1304, 3601341, false}, {1305, 1310, 3601346, true},  {1311, 1322, 3601347, false},
    {1400, 1407, 3601361, false}, {1500, 1501, 3601381, false}, {2100, 2104, 3601401, false},
    {2105, 2110, 3601406, true},  {2111, 2123, 3601407, false}, {2200, 2213, 3601421, false},
    {2300, 2307, 3601442, false}, {2308, 2311, 3601451, false}, {2400, 2416, 3601461, false},
    {2500, 2500, 3601441, false}, {2501, 2501, 3601450, false}, {3100, 3105, 3601501, false},
    {3109, 3109, 3601517, false}, {3111, 3112, 3601520, false}, {4100, 4103, 3601601, false},
    {4104, 4108, 3601611, false}, {4109, 4112, 3601621, false}, {4113, 4113, 3601631, false},
    {4114, 4121, 3601641, false}, {4122, 4124, 3601651, false}, {4125, 4126, 3601661, false},
};

}  // namespace

int32_t GetZanboltBlockPicture(int32_t type, int32_t wearFrame) {
  switch (type) {
    case 3106:
      return wearFrame == 0 ? 3601507 : wearFrame == 1 ? 3601508 : 3601509;
    case 3107:
      return wearFrame == 0 ? 3601510 : wearFrame == 1 ? 3601511 : 3601512;
    case 3108:
      // A frame outside 0..2 counts as 3, so the result stays within 3601513..3601516.
      return 3601513 + (wearFrame >= 0 && wearFrame <= 2 ? wearFrame : 3);
    case 3110:
      return wearFrame == 0 ? 3601518 : 3601519;
    default:
      break;
  }
  // In a plain run the picture advances with the type: 2310 is the third of its run and gets
  // 3601451 + 2 = 3601453. In a shared run 1105 and 1110 both get 3601306.
  for (const PictureRun& run : kRuns)
    if (type >= run.firstType && type <= run.lastType)
      return run.firstPicture + (run.shared ? 0 : type - run.firstType);
  return 0;
}

int32_t ZanboltBlock::GetCel(bool animationsOn) const {
  const int32_t s = stateTimer, a = animTicks;
  const bool ice = type >= 4100 && type <= 4103, egg = type == 4125 || type == 4126;
  switch (GetBlockClass(type)) {
    case 1:
      switch (state) {
        case 1:
          return 0;
        case 5:
        case 9:
          return 1;
        case 15:
          // With a 15-tick timer the cel runs from (15 - 15) / 3 + 2 = 2 to (15 - 1) / 3 + 2 = 6,
          // and state 16 goes on with 7. The 12-tick variant runs 2..5 and goes on with 6.
          return ice ? (15 - s) / 3 + 2 : egg ? (12 - s) / 3 + 2 : 2;
        case 16:
          return ice ? 7 : egg ? 6 : 3;
      }
      break;
    case 2:
    case 3: {
      // Class 2 passes through its cracked state (cel 2), so its later cels sit one further on.
      const int32_t cracked = GetBlockClass(type) == 2 ? 1 : 0;
      switch (state) {
        case 1:
          return 0;
        case 2:
          return 2 + cracked;
        case 5:
        case 9:
          return 1;
        case 6:
        case 10:
          return 3 + cracked;
        case 14:
          // AdvanceBlockState sends only classes 2 and 4 into state 14, so class 3 is not expected
          // here.
          if (cracked) return 2;
          VASSERT(0);
          return 2;
        case 15:
          return 4 + cracked;
        case 16:
          return 5 + cracked;
      }
      break;
    }
    case 4:
      switch (state) {
        case 1:
          return 0;
        case 2:
          return 6;
        case 5:
        case 9:
          return 1;
        case 6:
        case 10:
          return 7;
        case 14:
          // Twelve ticks give cels 2..5, which lead up to the resting cel 6 of state 2; the nine
          // ticks of state 15 give 8..10 before the final 11.
          return (12 - s) / 3 + 2;
        case 15:
          return (9 - s) / 3 + 8;
        case 16:
          return 11;
      }
      break;
    case 5:
      switch (state) {
        case 1:
          return 0;
        case 2:
          return 2;
        case 5:
        case 9:
          return 1;
        case 6:
        case 10:
          return 3;
        case 15:
          return (9 - s) / 3 + 4;
        case 16:
          return 7;
      }
      break;
    case 6:
      switch (state) {
        case 1:
          return 0;
        case 2:
          return 6;
        case 3:
          return 12;
        case 5:
          // Fifteen ticks play cels 1..5, and state 2 then rests on 6. The second hit repeats this
          // six cels further on, with 7..11 and then 12.
          return (15 - s) / 3 + 1;
        case 6:
          return (15 - s) / 3 + 7;
        case 7:
        case 11:
          return 13;
        case 9:
          return 1;
        case 10:
          return 7;
        case 15:
          return (9 - s) / 3 + 14;
        case 16:
          return 17;
      }
      break;
    case 7: {
      // Type 3106 changes its whole picture as it wears, so at rest it shows cel 0 of whichever
      // picture is current. Type 3107 loops through three cels in states 2 and 3, five ticks each.
      const bool cracking = type == 3106;
      switch (state) {
        case 1:
          return 0;
        case 2:
          return cracking ? 0 : !animationsOn ? 2 : (a / 5) % 3 + 2;
        case 3:
          return cracking ? 0 : !animationsOn ? 1 : (a / 5) % 3 + 1;
        case 5:
          return cracking ? (45 - s) / 9 + 1 : 1;
        case 6:
          return cracking ? (27 - s) / 9 + 1 : 0;
        case 7:
        case 11:
        case 10:
          return cracking ? 1 : 0;
        case 9:
          return 1;
        case 15: {
          if (cracking) return (12 - s) / 6 + 2;
          // n rises from 0 to 35. Cels 1, 2 and 3 play twice at five ticks each, then 4 and 5 last
          // three ticks each, and state 16 ends on 6.
          const int32_t n = 36 - s;
          return n <= 4    ? 1
                 : n <= 9  ? 2
                 : n <= 14 ? 3
                 : n <= 19 ? 1
                 : n <= 24 ? 2
                 : n <= 29 ? 3
                 : n <= 32 ? 4
                           : 5;
        }
        case 16:
          return cracking ? 4 : 6;
      }
      break;
    }
    case 8:
      switch (state) {
        case 1:
          return 0;
        case 2:
          return 2;
        case 3:
          return 4;
        case 4:
          return 6;
        case 5:
        case 9:
          return 1;
        case 6:
        case 10:
          return 3;
        case 7:
        case 11:
          return 5;
        case 8:
        case 12:
          return 7;
        case 15:
          return 8;
        case 16:
          return 9;
      }
      break;
    case 9:
      switch (state) {
        case 1:
          return 0;
        case 2:
          return 6;
        case 3:
          return 12;
        case 4:
          return 18;
        case 5:
          // The same scheme as class 6 with one more stage: cels 1..5, 7..11 and 13..17 for the
          // first three hits, with 6, 12 and 18 as the resting cels between them.
          return (15 - s) / 3 + 1;
        case 6:
          return (15 - s) / 3 + 7;
        case 7:
          return (15 - s) / 3 + 13;
        case 8:
        case 12:
          return 19;
        case 9:
          return 1;
        case 10:
          return 7;
        case 11:
          return 13;
        case 15:
          return (9 - s) / 3 + 20;
        case 16:
          return 23;
      }
      break;
    case ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE:
      if (state == 1) {
        if (type == 4123) return animationsOn ? (a / 3) % 75 : 0;
        if (type == 3109) {
          if (!animationsOn) return 0;
          // One loop takes 260 ticks: cel 0 for 100, cel 1 for 100, cel 2 for 30, then 3, 4 and 5
          // for 10 each (k = 23 gives 3).
          const int32_t k = (a / 10) % 26;
          return k < 10 ? 0 : k < 20 ? 1 : k < 23 ? 2 : k - 20;
        }
        return 0;
      }
      if (state == 5) {
        // The timer starts at 75, so the reaction plays cels 75..149 one per tick, right after the
        // 0..74 of the idle loop.
        if (type == 4123) return 150 - s;
        // From the second tick of the 56 the cels run 7 down to 0 three times: at three ticks per
        // cel, then at one tick per cel while s is 31..24, then at three again.
        if (type == 4122 || type == 4124)
          return s < 24 ? (s / 3) % 8 : s < 32 ? s - 24 : ((s - 32) / 3) % 8;
        if (type == 3109) return 7;
        // Only the first hit has this 25-tick sequence of cels 1..5; later hits have a 3-tick
        // timer and show cel 1.
        if (type == 3110 && hits == 1) return (25 - s) / 5 + 1;
        return 1;
      }
      if (state == 9) {
        // A touch that does no damage flashes the block like a hit, without its long reaction:
        // a wheel keeps turning, a gate stays still.
        if (type == 4123) return animationsOn ? (a / 3) % 75 : 0;
        if (type == 4122 || type == 4124) return 0;
        if (type == 3109) return 7;
        return 1;
      }
      break;
    case ZANBOLT_BLOCKCLASS_SPLITTING:
      switch (state) {
        case 1:
          return 0;
        case 5:
        case 9:
          return 1;
        case 13:
          return 2;
      }
      break;
  }
  // A state without a case in its class ends up here, for example 0 or 17, which no class handles.
  VASSERT(0);
  return -1;
}
