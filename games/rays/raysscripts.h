// Rays' timed sequences: the light sweep that opens a game, a shot with its result, the check of a
// guess, and the replay of every ray after a game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/rays/model/raysstate.h"
#include "gexlib/gexscript.h"
#include "gexlib/gexview.h"

class RaysBoardDisplay;
class RaysEdgeDisplay;

// Each runs as the room script's sub-script (its caller), which goes on with the game's next step
// when the sequence clears itself.

// Light spreads from the centre over every board, the spots flash, and the light recedes.
class RaysStartGameScript : public gexScript {
 public:
  explicit RaysStartGameScript(gexScript* caller);
  void ChangeState() override;

 private:
  void LightBlock(bool on);
  int32_t step_ = 0;
};

// A ray is fired: the edge charges, the launcher sweeps, the board flashes, the result shows at
// the spot where the ray ended and the spots take their arrows and numbers.
class RaysShootRayScript : public gexScript {
 public:
  RaysShootRayScript(gexScript* caller, int32_t player, int32_t edge, int32_t index);
  ~RaysShootRayScript() override;
  void ChangeState() override;
  // Leaves the board as the last state would and ends the script at once; the script is gone
  // when this returns.
  void Finish();

 private:
  RaysBoardDisplay* Board() const;
  RaysEdgeDisplay* Spot(const RaysSpot& spot) const;
  RaysPoint GetLaunchPosition() const;
  void PlaceTags(int32_t step);
  // The corners and the ornaments at rest after charging.
  void RestEdge();

  int32_t player_;
  RaysSpot fired_;
  RaysSpot exit_;
  int32_t result_ = 1;
  std::unique_ptr<gexActor> launcher_;
  std::unique_ptr<gexActor> glow_;
  std::unique_ptr<gexActor> boardFlash_;
  std::unique_ptr<gexActor> resultMarker_;
  std::unique_ptr<gexActor> spotMarker_;
  int32_t sounds_[2] = {-1, -1};
  int32_t step_ = 0;
};

// A guess is checked: right, wrong or the last node found; a skip goes straight on.
class RaysGuessScript : public gexScript {
 public:
  explicit RaysGuessScript(gexScript* caller) : gexScript(caller) {}
  void ChangeState() override;
};

// After a game every ray is replayed in the order fired, player by player within each turn: its
// path is drawn on the revealed board and a light runs along it, the nodes it meets glowing.
class RaysAttractModeScript : public gexScript {
 public:
  explicit RaysAttractModeScript(gexScript* caller);
  ~RaysAttractModeScript() override;
  void ChangeState() override;

  // The picture of path square i (straight or one of the four corners).
  int32_t GetSegmentView(int32_t i) const;
  // The direction after a corner of that picture for a light moving in dir.
  static int32_t GetTurnAtCorner(int32_t view, int32_t dir);
  int32_t GetPlayer() const { return player_; }
  int32_t GetTurn() const { return turn_; }
  int32_t GetDrawnSteps() const { return drawn_; }

 private:
  void NextRay();
  void StartSprite();
  void StepSprite();
  RaysBoardDisplay* Board() const;
  RaysPoint GetSpritePosition() const;
  void HighlightNode(int32_t square);
  void HighlightNodesAtStep(int32_t step);
  void RestoreHighlights();
  gexActor* Segment(int32_t i);

  int32_t player_ = -1;
  int32_t turn_ = 0;
  RaysSpot entry_;
  RaysSpot exit_;
  RaysTrace trace_;
  RaysPoint path_[RAYS_MAX_PATH];
  int32_t drawn_ = 0;  // path squares drawn: all of a ray that left, all but the last of a stop
  RaysRayNode nodes_[RAYS_MAX_RAY_NODES];
  int32_t nodeCount_ = 0;
  std::vector<std::unique_ptr<gexActor>> segments_;
  std::unique_ptr<gexActor> sprite_;
  std::unique_ptr<gexActor> flash_;
  int32_t index_ = -1;  // the sprite's path square; -1 the entry spot, drawn_ the exit spot
  int32_t dir_ = 0;
  int32_t sx_ = 1;
  int32_t sy_ = 1;
  bool forward_ = true;
  int32_t numNodes_ = 0;
  std::vector<int32_t> highlighted_;  // node numbers lit for the ray
};
