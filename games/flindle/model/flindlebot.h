// A greedy Flindle player for the level checker and the developer tool: it tries every aim on a
// copy of the board and fires where the landing does the most good; a level is played with it
// shot by shot, the ceiling coming down at the level's pace.
#pragma once

#include <cstdint>
#include <functional>

#include "games/flindle/model/flindleboard.h"
#include "games/flindle/model/flindlematch.h"
#include "games/flindle/model/flindleshot.h"

class FlindleHost;

// How good a landing of `kind` at an aim is; higher is better.
int32_t ScoreFlindleAim(const FlindleBoard& board, const FlindleAimTable& aims, int32_t aim,
                        int32_t kind);
// The best aim for the board's current piece; ties go to the aim nearest `fromAim`.
int32_t ChooseFlindleAim(const FlindleBoard& board, const FlindleAimTable& aims, int32_t fromAim);

// Ticks a shot takes: turning the aim, flying, gliding in, and a removal's effect when there is
// one, with the moment a player takes to look.
constexpr int32_t FLINDLE_BOT_LOOK_TICKS = 30;
constexpr int32_t FLINDLE_BOT_SHOT_LIMIT = 400;

enum class FlindlePlayEvent : int32_t { kLanded, kRemoved, kFell, kEffect, kPush };

struct FlindlePlayResult {
  bool cleared = false;
  int32_t shots = 0;
  int32_t pushes = 0;
  int32_t ticks = 0;
};

// Plays a loaded one-player board to its end: cleared, the dead zone reached, or the shot limit.
// The ceiling comes down every `pushIntervalTicks` of play. The observer, when given, sees the
// board after every landing, removal, fall, other effect and push.
using FlindlePlayObserver =
    std::function<void(FlindlePlayEvent, const FlindleBoard&, const FlindleLanding*)>;
FlindlePlayResult PlayFlindleLevel(FlindleBoard& board, FlindleHost& host,
                                   int32_t pushIntervalTicks,
                                   const FlindlePlayObserver& observer = {});
// The push interval of a board's level in ticks: its own ceiling, else the level's default.
int32_t FlindlePushIntervalTicks(const FlindleBoard& board);
