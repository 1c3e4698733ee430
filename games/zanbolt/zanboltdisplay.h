// Zanbolt's screen: the world of each tick shown through views of the main plane: the field with
// its backdrop, the side panel with the player's face, name, score and lives, the sector screen,
// the paddle, balls, blocks, pills, the laser shot and the obstacles.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "games/zanbolt/model/zanboltpictures.h"
#include "games/zanbolt/model/zanboltrecord.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

// The buttons of the screen.
constexpr int32_t ZANBOLT_BUTTON_SECTOR = 3601001;  // + sector
constexpr int32_t ZANBOLT_BUTTON_NEW_GAME = 3601005;
constexpr int32_t ZANBOLT_BUTTON_CONTINUE = 3601006;

class ZanboltDisplay {
 public:
  ZanboltDisplay();
  ~ZanboltDisplay();

  void Build();
  // One frame of the world as it stands.
  void Refresh();
  // Every view of a ball, block, pill, shot and obstacle goes.
  void ClearDynamicViews();
  void PlaceFace();
  void OnButton(int32_t id);
  // The developer's readout of the ball speed, on or off.
  void ToggleBallSpeed() { showBallSpeed_ = !showBallSpeed_; }
  bool IsBallSpeedShown() const { return speed_ && speed_->IsVisible(); }

 private:
  void ShowTheme(int32_t sector);
  void ShowPanel(const ZanboltGameState& game);
  void ShowScreens(const ZanboltGameState& game);
  void ShowLights(const ZanboltWorldState& w);
  void ShowLaunchArrow(const ZanboltWorldState& w);
  void ShowPaddle(const ZanboltWorldState& w);
  void ShowBalls(const ZanboltWorldState& w);
  void ShowBlocks(const ZanboltWorldState& w, bool animationsOn);
  void ShowPills(const ZanboltWorldState& w);
  void ShowLaser(const ZanboltWorldState& w);
  void ShowObstacles(const ZanboltWorldState& w);

  std::unique_ptr<gexView> backdrop_, overlay_, panel_, faceFrame_, pauseSign_, gameOver_, title_,
      paddle_;
  std::unique_ptr<gexText> name_, score_, speed_;
  bool showBallSpeed_ = false;
  std::array<std::unique_ptr<gexView>, 10> lives_;
  std::array<std::unique_ptr<gexButton>, ZANBOLT_SECTORS> sectorButtons_;
  std::array<std::unique_ptr<gexView>, ZANBOLT_SECTORS> sectorOverlays_;
  std::array<std::unique_ptr<gexView>, ZANBOLT_SECTOR_BADGES> sectorBadges_;
  std::unique_ptr<gexView> sectorsPanel_, winAnimation_;
  std::unique_ptr<gexButton> newGame_, continue_;
  std::array<std::unique_ptr<gexView>, ZANBOLT_MAX_BALLS> balls_;
  std::array<std::unique_ptr<gexView>, ZANBOLT_MAX_BLOCKS> blocks_;
  std::array<std::unique_ptr<gexView>, ZANBOLT_MAX_POWERPILLS> pills_;
  std::unique_ptr<gexView> laser_, launchArrow_;
  std::array<std::unique_ptr<gexView>, ZANBOLT_SECTORS> lights_;
  std::array<std::unique_ptr<gexView>, ZANBOLT_MAX_OBSTACLES> obstacles_, obstacleEffects_;
  int32_t theme_ = -1;
};
