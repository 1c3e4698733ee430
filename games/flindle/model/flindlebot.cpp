/*
 * Plays a level by itself: for each shot it tries the aims on copies of the board, fires the best
 * one and adds up the time a player would need. ScoreFlindleAim rates the outcome of one aim,
 * ChooseFlindleAim picks among them, and PlayFlindleLevel applies the choice to the real board and
 * pushes the pile when enough ticks have passed. Only the current piece is considered, not the two
 * waiting behind it.
 */
#include "games/flindle/model/flindlebot.h"

#include <climits>
#include <cstdlib>

#include "games/flindle/model/flindlelevel.h"

namespace {

// One removed piece outweighs even six neighbours of the same kind, 100 against 6 * 12 = 72.
constexpr int32_t kRemovedWeight = 100;
constexpr int32_t kSameNeighbourWeight = 12;
constexpr int32_t kOtherNeighbourWeight = 3;
constexpr int32_t kDepthWeight = 4;
constexpr int32_t kDeadZoneScore = INT_MIN / 2;
constexpr int32_t kGlideSteps = 5;
constexpr int32_t kTicksPerStep = 2;
constexpr int32_t kRemovalTicks = 24;

int32_t NeighbourScore(const FlindleBoard& board, FlindleCell cell, int32_t kind) {
  int32_t score = 0;
  for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d) {
    const FlindleCell n = board.Neighbour(cell, d);
    if (!board.IsOccupied(n)) continue;
    score += board.KindAt(n) == kind ? kSameNeighbourWeight : -kOtherNeighbourWeight;
  }
  return score;
}

}  // namespace

int32_t ScoreFlindleAim(const FlindleBoard& board, const FlindleAimTable& aims, int32_t aim,
                        int32_t kind) {
  const FlindleTarget target = PrecalcAim(board, aims, aim);
  if (target.cell == FLINDLE_NO_CELL) return kDeadZoneScore;
  // Landing changes the board it is given, so the trial runs on a copy.
  FlindleBoard after = board;
  const FlindleLanding landing = LandFlindlePiece(after, target.cell, kind, target.stop);
  if (landing.deadZone) return kDeadZoneScore;
  if (after.PiecesOnBoard() == 0) return INT_MAX / 2;
  int32_t score = kRemovedWeight * landing.RemovedCount();
  // A piece that stays should sit with its own colour and high in the pile.
  if (after.IsOccupied(landing.cell))
    score += NeighbourScore(after, landing.cell, after.KindAt(landing.cell)) -
             kDepthWeight * (FlindleRowOf(landing.cell) - after.TopRow());
  // Removing three pieces with the lowest row at 5 scores 300 - 20 = 280. A piece staying in row 4
  // under a ceiling at row 0, with two like neighbours and one other, scores 24 - 3 - 16, and a
  // lowest row of 4 brings that to -11.
  return score - kDepthWeight * after.LowestRow();
}

int32_t ChooseFlindleAim(const FlindleBoard& board, const FlindleAimTable& aims, int32_t fromAim) {
  int32_t best = FLINDLE_AIM_CENTER, bestScore = INT_MIN;
  for (int32_t aim = 0; aim < FLINDLE_AIMS; ++aim) {
    const int32_t score = ScoreFlindleAim(board, aims, aim, board.Slots().current);
    // Equal scores go to the aim closest to the present one, which saves turning time. Even a dead
    // zone score beats the starting INT_MIN, so the result is always an aim that was tried.
    if (score > bestScore ||
        (score == bestScore && std::abs(aim - fromAim) < std::abs(best - fromAim)))
      best = aim, bestScore = score;
  }
  return best;
}

int32_t FlindlePushIntervalTicks(const FlindleBoard& board) {
  const int32_t seconds =
      board.CeilingSeconds() > 0 ? board.CeilingSeconds() : FlindlePushSeconds(board.BoardCount());
  return seconds * 60;
}

FlindlePlayResult PlayFlindleLevel(FlindleBoard& board, FlindleHost& host,
                                   int32_t pushIntervalTicks, const FlindlePlayObserver& observer) {
  const FlindleAimTable aims = BuildFlindleAimTable(board.PlayRect());
  FlindlePlayResult result;
  int32_t aim = FLINDLE_AIM_CENTER;
  int32_t sinceLastPush = 0;
  const auto notify = [&observer](FlindlePlayEvent event, const FlindleBoard& shown,
                                  const FlindleLanding* landing) {
    if (observer) observer(event, shown, landing);
  };
  while (result.shots < FLINDLE_BOT_SHOT_LIMIT) {
    const int32_t chosen = ChooseFlindleAim(board, aims, aim);
    const FlindleTarget target = PrecalcAim(board, aims, chosen);
    // Turning by 10 aims and a flight of 30 steps cost 20 + 2 * 35 = 90 ticks on top of the look
    // time.
    int32_t ticks = FLINDLE_BOT_LOOK_TICKS + kTicksPerStep * std::abs(chosen - aim) +
                    kTicksPerStep * (target.steps + kGlideSteps);
    aim = chosen;
    const int32_t kind = board.TakeShot(host);
    ++result.shots;
    if (observer) {
      FlindleBoard landed = board;
      landed.PlacePiece(target.cell, kind);
      notify(FlindlePlayEvent::kLanded, landed, nullptr);
    }
    // The landing removes matched and falling pieces in one go. This copy allows the stage between
    // to be shown, with the match gone and the loose pieces still hanging.
    FlindleBoard before = board;
    const FlindleLanding landing = LandFlindlePiece(board, target.cell, kind, target.stop);
    if (landing.effect == FlindleEffect::kMatch || landing.effect == FlindleEffect::kWildCard) {
      ticks += kRemovalTicks;
      if (observer) {
        before.PlacePiece(landing.cell, kind);
        for (const FlindleRemoved& removed : landing.matched) before.ClearPiece(removed.cell);
        notify(FlindlePlayEvent::kRemoved, before, &landing);
        if (!landing.falling.empty()) notify(FlindlePlayEvent::kFell, board, &landing);
      }
    } else if (landing.effect != FlindleEffect::kNone) {
      notify(FlindlePlayEvent::kEffect, board, &landing);
    }
    result.ticks += ticks;
    if (landing.deadZone) return result;
    // Tested before the push, which would give a cleared two-player board a new row.
    if (board.PiecesOnBoard() == 0) {
      result.cleared = true;
      return result;
    }
    sinceLastPush += ticks;
    // Pushes happen between shots, never during one. The counter restarts at 0, so ticks beyond
    // the interval are not carried over, and it restarts even if PushDown refuses.
    if (sinceLastPush > pushIntervalTicks) {
      sinceLastPush = 0;
      if (board.PushDown(host)) {
        ++result.pushes;
        notify(FlindlePlayEvent::kPush, board, nullptr);
      }
      // A push can itself end the round by moving pieces from row 10 into row 11.
      if (board.IsDeadZoneOccupied()) return result;
    }
  }
  return result;
}
