// The maze screen's item view with its glow, the knock-out animation over a piece or a monster,
// and the cycle that replays a run of cels for ever.
#pragma once

#include <cstdint>
#include <memory>

#include "games/maze/model/gorlanstate.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexview.h"

// Steps forward to the target cel, then starts again at cel 0, until it is removed.
class GorlanRepeatCycle : public gexCycleForwardTo {
 public:
  explicit GorlanRepeatCycle(int32_t target) : gexCycleForwardTo(target, nullptr) {}
  void Doit() override;
  void CycleDone() override;
};

// Where an item and its glow go: the priority of the wall view of the item's grid point, and the
// pieces the glow follows while a taken item glows.
struct GorlanItemPlacement {
  int32_t wallPriority = 0;
  // The highest priority among the pieces shown; a glowing item that leaves the maze shows over
  // the piece that took it.
  int32_t topPiecePriority = 0;
  // The piece of the player an item for the opponent is heading to, or none.
  const gexView* targetPiece = nullptr;
};

// One item of the maze with the glow it shows while it is being taken.
class GorlanObjectDisplay : public gexActor {
 public:
  GorlanObjectDisplay() = default;
  ~GorlanObjectDisplay() override;

  // The item picture sheet, hidden, with its glow one above it.
  void Init(const GorlanState& state, int32_t index);
  // Draws the item of cell (x, y) as the state holds it; an empty cell hides the display.
  void Draw(const GorlanState& state, int32_t x, int32_t y, const GorlanItemPlacement& place);
  void Hide() override;
  bool FilterEvent(gexEvent* /*event*/) override { return false; }

  int32_t GetIndex() const { return index_; }
  const gexView& Glow() const { return *glow_; }

 private:
  int32_t index_ = -1;
  std::unique_ptr<gexView> glow_;
};

// Stars or a dazed figure over a knocked-out piece or monster, looping until stopped.
class GorlanKODisplay : public gexProp {
 public:
  GorlanKODisplay() = default;
  ~GorlanKODisplay() override;

  // Made hidden on the piece's knock-out picture.
  void Init(int32_t picture, int32_t priority);
  void Start(int32_t who, bool isMonster, int32_t picture, GorlanPoint at, int32_t priority);
  void Stop();
  bool FilterEvent(gexEvent* /*event*/) override { return false; }

  int32_t GetWho() const { return who_; }
  bool IsMonster() const { return isMonster_; }
  bool IsFree() const { return who_ < 0; }

 private:
  int32_t who_ = -1;
  bool isMonster_ = false;
};
