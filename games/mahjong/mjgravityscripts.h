// Rezorav Ezozedu's sequences and dialogs: the removal of a group (its fade or its special
// effect, the falling tiles and the closing columns, step by step), the fall of a dragged tile,
// and the final-score and play-again dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "gexlib/gexdialogbox.h"
#include "gexlib/gexscript.h"
#include "gexlib/gexview.h"

// The effect pictures, by tile set where the sets differ.
constexpr int32_t MJG_VIEW_HIGHLIGHT[2] = {3005030, 3005040};
constexpr int32_t MJG_VIEW_ORB[2] = {3005035, 3005045};
constexpr int32_t MJG_VIEW_LARGE_HIGHLIGHT = 3005032;
constexpr int32_t MJG_VIEW_HUGE_HIGHLIGHT = 3005034;  // more than 15 tiles
constexpr int32_t MJG_VIEW_LARGE_ORB[2] = {3005033, 3005043};
constexpr int32_t MJG_VIEW_BURSTS[2][2] = {{3005031, 3005036}, {3005041, 3005041}};
// An effect stands this far up and left of its tile.
constexpr int32_t MJG_EFFECT_DX = -45;
constexpr int32_t MJG_EFFECT_DY = -35;

class MJGravityRemoveTilesScript : public gexScript {
 public:
  enum : int32_t {
    START = 0,
    GONE = 1,
    SPECIAL_EFFECT = 2,
    SETTLE_PREPARE = 3,
    SETTLE_APPLY = 4,
    DONE = 5
  };

  void ChangeState() override;

 private:
  void Start();
  void FadeRemovedTiles();
  void PlaySpecialEffect();
  void PlaySpecialSound();
  void WaitForGroup();
  void PrepareSettleStep();
  void ApplySettleStep();
  void Finish();
  gexActor* MakeEffect(std::unique_ptr<gexActor>& slot, int32_t view, int32_t x, int32_t y,
                       int32_t priority);

  bool closingSoundPlayed_ = false;
  bool fallingSoundPlayed_ = false;
  bool closing_ = false;
  int32_t specialStep_ = 0;
  std::array<std::unique_ptr<gexActor>, 25> highlights_;
  std::array<std::unique_ptr<gexActor>, 25> orbs_;
};

class MJGravityDropDraggedTileScript : public gexScript {
 public:
  enum : int32_t { START = 0, CHECK = 1, STEP = 2, DONE = 3 };
  void ChangeState() override;
};

class MJGravityFinalScoreDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600243;
  enum { BUTTON_OK = 0 };
  MJGravityFinalScoreDialog() : gexDialogBox(true, nullptr) { SetBackground(BACKGROUND, 0); }
  void CreateControls() override;
  void OnButton(int32_t id) override;
};

class MJGravityReplayGameDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600243;
  enum { CHOICE_NEW = 0, CHOICE_SAME = 1, BUTTON_OK = 100, BUTTON_LEAVE = 101, CHOICE_GROUP = 10 };
  MJGravityReplayGameDialog() : gexDialogBox(true, nullptr) { SetBackground(BACKGROUND, 0); }
  void CreateControls() override;
  void OnButton(int32_t id) override;
};
