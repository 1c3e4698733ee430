/*
 * Draws the game: turns the shared world record into pictures on the shell's screen and sends
 * button presses back as commands. Build makes the lasting views hidden, and Refresh then reads
 * the record and shows, moves or hides views to match, writing nothing to that record. Views for
 * balls, blocks, pills, the shot and obstacles live in slots with the same index as their record
 * entries, made on first need and dropped when the entry goes out of play. Build must run before
 * Refresh has any effect, since Refresh returns while there is no backdrop.
 */
#include "games/zanbolt/zanboltdisplay.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "games/zanbolt/model/zanboltstate.h"
#include "games/zanbolt/zanboltgame.h"
#include "games/zanbolt/zanboltroom.h"
#include "gexlib/gexshell.h"
#include "shell/player.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Higher priorities lie over lower ones, so pills (100) fall behind blocks (600) while balls
// (1000) pass in front of both. Several views add an index to their base, so a new base needs room
// above it for those indexes.
constexpr int32_t kBackdropPriority = 5;
constexpr int32_t kPillPriority = 100;
constexpr int32_t kBlockPriority = 600;
constexpr int32_t kBreakingBlockPriority = 900;
constexpr int32_t kBallPriority = 1000;
constexpr int32_t kObstaclePriority = 1010;
// Bombs lie under the other obstacles, each effect just over its obstacle.
constexpr int32_t kBombPriority = 1008;
constexpr int32_t kLaserPriority = 1025;
constexpr int32_t kPaddlePriority = 1050;
// The scene's foreground lies over everything in the field, under the side panel.
constexpr int32_t kOverlayPriority = 1200;
constexpr int32_t kPanelPriority = 1300;
constexpr int32_t kPanelTextPriority = 1304;
constexpr int32_t kFacePriority = 1308;
constexpr int32_t kScreenPriority = 5000;
// The overlays draw the sector buttons' emblems and light, so they lie just over the buttons.
constexpr int32_t kSectorOverlayPriority = 5001;
constexpr int32_t kWinAnimationPriority = 5010;
// The place of both the face frame and the player's character; the character has the higher
// priority (1308 over 1304) and so lies over its frame.
constexpr int32_t kFaceX = 660, kFaceY = 9;
constexpr int32_t kLightPriority = 10;
constexpr int32_t kLaunchArrowPriority = 1005;

// Adding a half and cutting off the fraction rounds halves up for coordinates from zero upwards:
// 12.5 gives 13 and 12.4 gives 12.
int32_t Round(double v) {
  return int32_t(v + 0.5);
}

// The display's views only show: a click or key goes on to the buttons and the room beneath.
class NoEventView : public gexView {
 public:
  bool FilterEvent(gexEvent* /*event*/) override { return false; }
};

// The view comes back hidden and owned by the caller, so nothing appears until a Refresh step
// shows it. The id of -1 is shared by all these views, as they are not told apart by id.
std::unique_ptr<gexView> MakeView(int32_t picture, int32_t x, int32_t y, int32_t priority) {
  auto view = std::make_unique<NoEventView>();
  view->InitWithView(picture, x, y, priority, -1);
  view->Hide();
  return view;
}

std::unique_ptr<gexButton> MakeButton(int32_t picture, int32_t x, int32_t y, int32_t id) {
  auto button = std::make_unique<gexButton>();
  button->InitWithView(picture, x, y, kScreenPriority, id);
  button->SetDefaultCels();
  button->SetState(GEX_BUTTON_NORMAL);
  button->Hide();
  return button;
}

std::unique_ptr<gexText> MakeText(int32_t font, int32_t width, int32_t height, int32_t x, int32_t y,
                                  int32_t alignment = TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE) {
  auto text = std::make_unique<gexText>();
  text->Setup("", font, width, height, x, y, kPanelTextPriority, alignment, -1);
  return text;
}

// A view placed, with its picture and cel, and shown; moved only when its place changes.
void Show(gexView& view, int32_t picture, int32_t cel, int32_t x, int32_t y) {
  // The cel is compared only after the picture is set, so a picture change that alters the current
  // cel is still followed by the cel asked for.
  if (view.GetView() != picture) view.SetView(picture);
  if (view.GetCel() != cel) view.SetCel(cel);
  if (view.GetOriginX() != x || view.GetOriginY() != y) view.MoveTo(x, y);
  view.Show();
}

// A view of the sector screen as its rules have it this frame.
void Show(gexView& view, const ZanboltPictureCel& look, int32_t x, int32_t y) {
  // For a look that is not shown, its picture and cel are not read and the view keeps what it had.
  if (look.shown)
    Show(view, look.picture, look.cel, x, y);
  else
    view.Hide();
}

void SetShown(gexView& view, bool shown) {
  if (shown)
    view.Show();
  else
    view.Hide();
}

// Only a button that is shown but not enabled gets the disabled state; a hidden one goes back to
// normal, so it does not carry a disabled look into its next appearance.
void ShowButton(gexButton& button, bool shown, bool enabled) {
  SetShown(button, shown);
  button.SetState(!shown || enabled ? GEX_BUTTON_NORMAL : GEX_BUTTON_DISABLED);
}

// A dynamic element's view, made when the element comes into play.
gexView& Need(std::unique_ptr<gexView>& slot, int32_t picture, int32_t priority) {
  // Picture and priority count only when the view is made here. For a view that already exists
  // they are ignored, so callers pass the picture to Show again, and ShowBlocks corrects the
  // priority itself.
  if (!slot) slot = MakeView(picture, 0, 0, priority);
  return *slot;
}

bool InIntro(int32_t phase) {
  return phase == ZANBOLT_PHASE_LEVEL_INTRO || phase == ZANBOLT_PHASE_PAUSED_INTRO;
}

// A negative alpha from the fade rules means "leave the view's alpha as it is"; whether the view
// is shown is set in either case.
void FadeIn(gexView& view, const ZanboltWorldState& w, int32_t fadeEnd) {
  const ZanboltSceneFade fade = GetZanboltSceneFade(w, fadeEnd);
  if (fade.alpha >= 0) view.SetAlpha(uint8_t(fade.alpha));
  SetShown(view, fade.shown);
}

}  // namespace

ZanboltDisplay::ZanboltDisplay() = default;
ZanboltDisplay::~ZanboltDisplay() = default;

// Creates the lasting views and buttons; the win animation and the views of moving things and
// blocks come later, on demand. The overlay starts with picture 0 because ShowTheme gives it the
// picture of the sector.
void ZanboltDisplay::Build() {
  if (GEXshell && shell) GEXshell->SetWindowTitle(GetShellString("SID_ZANBOLT_ZANBOLT").c_str());
  PlaceFace();
  backdrop_ = MakeView(ZANBOLT_PICTURE_ROOM, 0, 0, kBackdropPriority);
  overlay_ = MakeView(0, 0, 0, kOverlayPriority);
  panel_ = MakeView(ZANBOLT_PICTURE_PANEL, 0, 0, kPanelPriority);
  faceFrame_ = MakeView(GetZanboltFaceFramePicture(-1), kFaceX, kFaceY, kPanelTextPriority);
  name_ = MakeText(145, 120, 34, 649, 106);
  score_ = MakeText(149, 120, 28, 649, 250);
  speed_ = MakeText(145, 180, 25, 650, 280, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
  for (auto& life : lives_) life = MakeView(ZANBOLT_PICTURE_LIFE, 653, 190, kPanelTextPriority);
  paddle_ = MakeView(GetZanboltPaddlePicture(ZANBOLT_PADDLE_NORMAL), 0, 0, kPaddlePriority);
  pauseSign_ = MakeView(ZANBOLT_PICTURE_PAUSE_SIGN, 0, 0, kScreenPriority);
  gameOver_ = MakeView(ZANBOLT_PICTURE_GAME_OVER, 0, 0, kScreenPriority);
  title_ = MakeView(ZANBOLT_PICTURE_SECTOR_TITLE, 0, 0, kScreenPriority);
  newGame_ = MakeButton(ZANBOLT_PICTURE_NEW_GAME, 240, 330, ZANBOLT_BUTTON_NEW_GAME);
  continue_ = MakeButton(ZANBOLT_PICTURE_CONTINUE, 240, 390, ZANBOLT_BUTTON_CONTINUE);
  launchArrow_ = MakeView(ZANBOLT_PICTURE_LAUNCH_ARROW, 0, 0, kLaunchArrowPriority);
  for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i)
    lights_[size_t(i)] = MakeView(ZANBOLT_PICTURE_LIGHT + i, 0, 0, kLightPriority + i);
  sectorsPanel_ = MakeView(ZANBOLT_PICTURE_SECTORS_PANEL, ZANBOLT_SECTORS_PANEL_X,
                           ZANBOLT_SECTORS_PANEL_Y, kScreenPriority);
  for (int32_t i = 0; i < ZANBOLT_SECTOR_BADGES; ++i)
    sectorBadges_[size_t(i)] = MakeView(ZANBOLT_PICTURE_SECTOR_BADGE,
                                        ZANBOLT_SECTOR_BADGE_X + ZANBOLT_SECTOR_BADGE_STEP * i,
                                        ZANBOLT_SECTOR_BADGE_Y, kScreenPriority);
  for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i) {
    sectorButtons_[size_t(i)] =
        MakeButton(ZANBOLT_PICTURE_SECTOR_BUTTON + i, ZANBOLT_SECTOR_BUTTON_X[i],
                   ZANBOLT_SECTOR_BUTTON_Y[i], ZANBOLT_BUTTON_SECTOR + i);
    sectorOverlays_[size_t(i)] =
        MakeView(ZANBOLT_PICTURE_SECTOR_OVERLAY + i, ZANBOLT_SECTOR_BUTTON_X[i],
                 ZANBOLT_SECTOR_BUTTON_Y[i], kSectorOverlayPriority);
  }
}

// Seat 0's character is placed only when a human sits there; without a shell, a human or a
// character nothing is moved.
void ZanboltDisplay::PlaceFace() {
  if (!shell || !shell->IsPlayerHuman(0)) return;
  if (Character* character = shell->GetCharacter(0)) {
    character->MoveTo(kFaceX, kFaceY);
    character->SetPriority(kFacePriority);
    character->Show(false, 0);
  }
}

// Drops the views that mirror record entries but not the record itself, so the next Refresh makes
// again those still in play. The lasting views from Build stay.
void ZanboltDisplay::ClearDynamicViews() {
  for (auto& view : balls_) view.reset();
  for (auto& view : blocks_) view.reset();
  for (auto& view : pills_) view.reset();
  laser_.reset();
  for (auto& view : obstacles_) view.reset();
  for (auto& view : obstacleEffects_) view.reset();
}

void ZanboltDisplay::OnButton(int32_t id) {
  if (!zanboltState) return;
  ZanboltState& state = *zanboltState;
  const int32_t phase = state.gameState.worldState.phase;
  if (id >= ZANBOLT_BUTTON_SECTOR && id < ZANBOLT_BUTTON_SECTOR + ZANBOLT_SECTORS) {
    // The sector buttons are visible through the whole range from sector choice to sector done,
    // but a press counts only while the choice is open. The id less its base is the sector, so
    // base + 2 starts sector 2 with a timer of 80.
    if (phase == ZANBOLT_PHASE_SECTOR_CHOICE)
      state.EnterSectorStart(80, id - ZANBOLT_BUTTON_SECTOR);
  } else if (id == ZANBOLT_BUTTON_NEW_GAME) {
    state.NewGame();
    state.EnterSectorChoice(15);
  } else if (id == ZANBOLT_BUTTON_CONTINUE) {
    // Continuing goes through the same start as a new game but plays on in the same field, and
    // there is no sector choice afterwards.
    state.StartNewGame(true);
  }
}

void ZanboltDisplay::Refresh() {
  if (!zanboltState || !backdrop_) return;
  if (zanboltRoom) zanboltRoom->UpdateHighScoreTag(false);
  const ZanboltGameState& game = zanboltState->gameState;
  const ZanboltWorldState& w = game.worldState;
  // Level 0 means no level and is mapped to -1 here, because GetSector would answer 5 for it,
  // which is no sector to pick pictures by.
  ShowTheme(w.level == 0 ? -1 : ZanboltState::GetSector(w.level));
  // A new level's overlay fades in during its intro, then its backdrop.
  FadeIn(*overlay_, w, ZANBOLT_OVERLAY_FADE_END);
  // The backdrop's visibility must be settled before ShowPaddle runs, since the paddle is shown
  // only while the backdrop is.
  FadeIn(*backdrop_, w, ZANBOLT_BACKDROP_FADE_END);
  ShowPanel(game);
  ShowScreens(game);
  ShowLights(w);
  ShowLaunchArrow(w);
  const bool animationsOn = !zanboltRoom || zanboltRoom->GetHost().AreAnimationsOn();
  ShowPaddle(w);
  ShowBalls(w);
  ShowBlocks(w, animationsOn);
  ShowPills(w);
  ShowLaser(w);
  ShowObstacles(w);
}

void ZanboltDisplay::ShowTheme(int32_t sector) {
  // Refresh calls this each time, so the pictures are set only when the sector differs from the
  // remembered one.
  if (sector == theme_) return;
  theme_ = sector;
  if (zanboltRoom) zanboltRoom->SetPicture(GetZanboltRoomPicture(sector));
  backdrop_->SetView(GetZanboltBackdropPicture(sector));
  overlay_->SetView(GetZanboltOverlayPicture(sector));
  faceFrame_->SetView(GetZanboltFaceFramePicture(sector));
}

void ZanboltDisplay::ShowPanel(const ZanboltGameState& game) {
  panel_->Show();
  faceFrame_->Show();
  name_->SetTextToFit(shell ? shell->GetPlayerName(0).c_str() : "");
  name_->Show();
  score_->SetText(std::to_string(game.score).c_str());
  score_->SetVisible(game.worldState.phase != ZANBOLT_PHASE_IDLE);
  speed_->SetVisible(showBallSpeed_);
  if (showBallSpeed_) {
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.2f", game.worldState.ballSpeed);
    speed_->SetText(FormatShellText("SID_ZANBOLT_BALLSPEED_FORMAT", {speed}).c_str());
  }
  // The loop runs over the views that exist, so lives beyond their number are counted in the
  // record but not drawn.
  for (int32_t i = 0; i < int32_t(lives_.size()); ++i) {
    gexView& life = *lives_[size_t(i)];
    if (i >= game.lives) {
      life.Hide();
      continue;
    }
    // Rows of three; seven or more lives in staggered rows of three over two.
    int32_t x = 653 + 40 * (i % 3), y = 190 + 15 * (i / 3);
    // With seven lives, icons 0 to 2 stand at x 653, 693 and 733 on y 185, icons 3 and 4 between
    // them at x 673 and 713 on y 195, and icon 5 starts the next row at x 653, y 205. The 553
    // makes up for the column number of 3 or 4 in the lower row.
    if (game.lives >= 7) {
      const bool upper = i % 5 < 3;
      x = (upper ? 653 : 553) + 40 * (i % 5);
      y = (upper ? 185 : 195) + 20 * (i / 5);
    }
    Show(life, ZANBOLT_PICTURE_LIFE, 0, x, y);
  }
}

void ZanboltDisplay::ShowScreens(const ZanboltGameState& game) {
  const int32_t phase = game.worldState.phase;
  // These range tests, and the one for choosing below, rely on the order of the phase constants:
  // the paused phases, the running phases and the sector phases must each stay together. A phase
  // inserted inside a range would take on its screens.
  const bool paused =
      phase >= ZANBOLT_PHASE_PAUSED_INTRO && phase <= ZANBOLT_PHASE_PAUSED_WIND_DOWN;
  const bool running = phase >= ZANBOLT_PHASE_LEVEL_INTRO && phase <= ZANBOLT_PHASE_WIND_DOWN;
  if (paused || running)
    Show(*pauseSign_, ZANBOLT_PICTURE_PAUSE_SIGN, paused ? 1 : 0, 0, 0);
  else
    pauseSign_->Hide();
  ShowButton(*newGame_, phase == ZANBOLT_PHASE_GAME_OVER || phase == ZANBOLT_PHASE_GAME_WON, true);
  ShowButton(*continue_, phase == ZANBOLT_PHASE_GAME_OVER, true);
  const bool choosing = phase >= ZANBOLT_PHASE_SECTOR_CHOICE && phase <= ZANBOLT_PHASE_SECTOR_DONE;
  int32_t buttonCels[ZANBOLT_SECTORS];
  for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i) {
    gexButton& button = *sectorButtons_[size_t(i)];
    ShowButton(button, choosing, !game.sectorDone[i]);
    // The cel is read after ShowButton has set the state, because the sector screen's rules take
    // the buttons' current cels to pick the overlays that lie on them.
    buttonCels[i] = button.GetCel();
  }
  const ZanboltSectorScreen screen = GetZanboltSectorScreen(game, buttonCels);
  for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i)
    Show(*sectorOverlays_[size_t(i)], screen.overlays[i], ZANBOLT_SECTOR_BUTTON_X[i],
         ZANBOLT_SECTOR_BUTTON_Y[i]);
  Show(*title_, screen.title, 0, 0);
  // The win animation gets its view the first time the rules show it; from then on the view is
  // kept and merely hidden when not wanted.
  if (screen.winAnimation.shown && !winAnimation_)
    winAnimation_ = MakeView(ZANBOLT_PICTURE_WIN_ANIMATION, 0, 0, kWinAnimationPriority);
  if (winAnimation_) Show(*winAnimation_, screen.winAnimation, 0, 0);
  Show(*sectorsPanel_, screen.sectorsPanel, ZANBOLT_SECTORS_PANEL_X, ZANBOLT_SECTORS_PANEL_Y);
  for (int32_t i = 0; i < ZANBOLT_SECTOR_BADGES; ++i)
    Show(*sectorBadges_[size_t(i)], screen.badges[i],
         ZANBOLT_SECTOR_BADGE_X + ZANBOLT_SECTOR_BADGE_STEP * i, ZANBOLT_SECTOR_BADGE_Y);
  SetShown(*gameOver_, phase == ZANBOLT_PHASE_GAME_OVER);
}

void ZanboltDisplay::ShowLights(const ZanboltWorldState& w) {
  for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i) {
    gexView& light = *lights_[size_t(i)];
    // A light's strength is used directly as its alpha. Below 1 it is hidden, and it is capped at
    // 255 because a value such as 300 would wrap to 44 in a byte.
    if (w.lights[i] < 1) {
      light.Hide();
      continue;
    }
    light.SetAlpha(uint8_t(std::min(w.lights[i], 255)));
    light.Show();
  }
}

// Where the ball will set off, while the serve waits and as it goes.
void ZanboltDisplay::ShowLaunchArrow(const ZanboltWorldState& w) {
  // The arrow outlasts the serve by a few ticks: the timer runs on below zero and the arrow goes
  // once it is under -11. In a paused game it stays in place.
  if ((w.phase != ZANBOLT_PHASE_PLAY && w.phase != ZANBOLT_PHASE_PAUSED_PLAY) || w.timer < -11) {
    launchArrow_->Hide();
    return;
  }
  const double middle = w.top + (w.bottom - w.top) / 2;
  const double below = zanboltState->GetLowestBlockBottomNearCentre() + 23;
  // The arrow sits at mid-field, or 23 below the lowest block near the centre if that is further
  // down.
  const double v = below >= middle ? below : middle;
  // Three stretches of six ticks a cel as the timer falls: 131 to 108 gives cels 0 to 3, 107 to 12
  // loops through cels 4 to 11, and 11 to -11 gives 12 to 15. At 60, 47 / 6 = 7 gives cel 11, and
  // at 59 the loop is back at 4. A timer above 131 gives zero or less, which the clamp below holds
  // at 0.
  const int32_t cel = w.timer >= 108  ? (131 - w.timer) / 6
                      : w.timer >= 12 ? ((107 - w.timer) / 6) % 8 + 4
                                      : (12 - w.timer) / 6 + 12;
  Show(*launchArrow_, ZANBOLT_PICTURE_LAUNCH_ARROW,
       std::clamp(cel, 0, ZANBOLT_LAUNCH_ARROW_CELS - 1),
       Round(w.left + (w.right - w.left) / 2) - 43, Round(v) - 41);
}

void ZanboltDisplay::ShowPaddle(const ZanboltWorldState& w) {
  const ZanboltPaddle& p = w.paddle;
  // Lost means a wind-down with no ball left; a wind-down with balls still in the record, as after
  // a cleared level, does not break the paddle.
  const bool lost =
      (w.phase == ZANBOLT_PHASE_WIND_DOWN || w.phase == ZANBOLT_PHASE_PAUSED_WIND_DOWN) &&
      zanboltState->CountBalls() == 0;
  // During the intro the paddle waits until the timer has fallen to 120.
  const bool shown = w.level != 0 && w.phase != ZANBOLT_PHASE_GAME_OVER &&
                     w.phase != ZANBOLT_PHASE_GAME_WON && backdrop_->IsVisible() &&
                     !(InIntro(w.phase) && w.timer >= 121);
  if (!shown) {
    paddle_->Hide();
    return;
  }
  int32_t picture = GetZanboltPaddlePicture(p.mode), cel = 0;
  const bool dud = p.mode >= ZANBOLT_PADDLE_DUD && p.mode <= ZANBOLT_PADDLE_DUD_NARROW;
  // The first matching case wins, so the order matters: catch mode is settled first, then a laser
  // still cooling down, then the touch of a ball, then the breaking paddle. A laser paddle with no
  // cooldown falls through to the later cases.
  if (p.mode == ZANBOLT_PADDLE_CATCH) {
    // With the timer below zero, the idle catch paddle cycles cels 0, 1 and 2, five ticks each: at
    // -7 it shows 7 / 5 = 1. A running cooldown shows cel 3 instead.
    cel = p.catchCooldown > 0 ? 3 : w.timer < 0 ? ((-w.timer) % 15) / 5 : 0;
  } else if (p.mode == ZANBOLT_PADDLE_LASER && p.laserCooldown != 0) {
    cel = p.laserCooldown >= 11 ? 2 : p.laserCooldown >= 8 ? 3 : p.laserCooldown >= 5 ? 4 : 5;
  } else if (p.catchCooldown > 0) {
    cel = dud ? 3 : 1;
  } else if (lost && w.timer <= 117) {
    picture = ZANBOLT_PICTURE_PADDLE_BREAK;
    // The break starts at timer 117 with cel 0 and moves on every three ticks, reaching cel 7 at
    // 96 and staying there.
    cel = std::min((117 - w.timer) / 3, 7);
  } else {
    cel = dud ? 2 : 0;
  }
  // A mode that has no picture of its own is drawn with the normal paddle's, keeping the cel
  // chosen above.
  if (picture == 0) picture = GetZanboltPaddlePicture(ZANBOLT_PADDLE_NORMAL);
  Show(*paddle_, picture, std::clamp(cel, 0, ZANBOLT_PADDLE_CELS - 1), Round(p.x - 75),
       Round(p.y - ZANBOLT_PADDLE_PICTURE_HALF_HEIGHT));
}

void ZanboltDisplay::ShowBalls(const ZanboltWorldState& w) {
  // Here the phase alone decides: balls disappear for the whole wind-down even if some are still
  // valid in the record.
  const bool lost = w.phase == ZANBOLT_PHASE_WIND_DOWN || w.phase == ZANBOLT_PHASE_PAUSED_WIND_DOWN;
  for (int32_t i = 0; i < ZANBOLT_MAX_BALLS; ++i) {
    const ZanboltBall& ball = w.balls[i];
    auto& slot = balls_[size_t(i)];
    if (!ball.IsValid() || lost) {
      slot.reset();
      continue;
    }
    const int32_t picture = GetZanboltBallPicture(ball.kind);
    // A heavy ball turns through cels 0 to 2, two ticks each, so age 4 shows cel 2; its flash is
    // cel 3. Other balls have just a resting cel 0 and a flash cel 1.
    const int32_t cel = ball.kind == ZANBOLT_BALL_HEAVY
                            ? (ball.flashTicks < 1 ? (ball.ageTicks / 2) % 3 : 3)
                            : (ball.flashTicks < 1 ? 0 : 1);
    gexView& view = Need(slot, picture, kBallPriority);
    Show(view, picture, cel, Round(ball.x - 42.5), Round(ball.y - 42.5));
    // Must follow Show, which makes the view visible: a captured ball keeps its view and place but
    // is hidden.
    SetShown(view, ball.state != ZANBOLT_BALLSTATE_CAPTURED);
  }
}

void ZanboltDisplay::ShowBlocks(const ZanboltWorldState& w, bool animationsOn) {
  for (int32_t i = 0; i < ZANBOLT_MAX_BLOCKS; ++i) {
    const ZanboltBlock& block = w.blocks[i];
    auto& slot = blocks_[size_t(i)];
    // A new level's blocks pop in one by one during its intro.
    const bool drawn = block.IsInUse() && block.state != ZANBOLT_BLOCKSTATE_HIDDEN &&
                       !(InIntro(w.phase) && w.timer > block.animSeed);
    if (!drawn) {
      slot.reset();
      continue;
    }
    // The wear frame picks the picture while the block is intact; type 3107 goes on using it
    // afterwards, while other types change to frame 0.
    const bool worn =
        ZanboltBlock::HasWearPictures(block.type) && (block.IsIntact() || block.type == 3107);
    const int32_t picture = GetZanboltBlockPicture(block.type, worn ? block.GetWearFrame() : 0);
    gexView& view = Need(slot, picture, kBlockPriority + i);
    const int32_t cel = block.GetCel(animationsOn);
    // A negative cel means no change, so the view keeps the cel it is showing.
    Show(view, picture, cel < 0 ? view.GetCel() : cel,
         Round(block.x - ZanboltBlock::GetHalfWidth(block.type)),
         Round(block.y - ZanboltBlock::GetHalfHeight(block.type)));
    const int32_t priority = (block.IsBreaking() ? kBreakingBlockPriority : kBlockPriority) + i;
    // Need sets a priority only on creation, so a block that starts breaking while in view has to
    // be raised here, by 300, and one that is whole again goes back down.
    if (view.GetPriority() != priority) view.SetPriority(priority);
  }
}

void ZanboltDisplay::ShowPills(const ZanboltWorldState& w) {
  for (int32_t i = 0; i < ZANBOLT_MAX_POWERPILLS; ++i) {
    const ZanboltPowerPill& pill = w.powerpills[i];
    auto& slot = pills_[size_t(i)];
    if (pill.state == 0) {
      slot.reset();
      continue;
    }
    const int32_t picture = GetZanboltPillPicture(pill.kind);
    // The pill's state is zero when the slot is free and otherwise drives the animation, one cel
    // for each 16 of it: 40 / 16 gives step 2, wrapped at the number of cels.
    Show(Need(slot, picture, kPillPriority), picture, (pill.state / 16) % ZANBOLT_PILL_CELS,
         Round(pill.x - 16.5), Round(pill.y - 16.5));
  }
}

void ZanboltDisplay::ShowLaser(const ZanboltWorldState& w) {
  // Only the first shot slot is drawn, with a single view; state 2 picks cel 1 and any other state
  // in use picks cel 0.
  const ZanboltLaserShot& shot = w.lasershots[0];
  if (shot.state == 0) {
    laser_.reset();
    return;
  }
  Show(Need(laser_, ZANBOLT_PICTURE_LASER, kLaserPriority), ZANBOLT_PICTURE_LASER,
       shot.state == 2 ? 1 : 0, Round(shot.x - 25), Round(shot.y - 25));
}

void ZanboltDisplay::ShowObstacles(const ZanboltWorldState& w) {
  for (int32_t i = 0; i < ZANBOLT_MAX_OBSTACLES; ++i) {
    const ZanboltObstacle& o = w.obstacles[i];
    auto& slot = obstacles_[size_t(i)];
    auto& effectSlot = obstacleEffects_[size_t(i)];
    if (!o.IsValid()) {
      slot.reset();
      effectSlot.reset();
      continue;
    }
    const int32_t x = Round(o.x - ZanboltObstacle::GetHalfWidth(o.kind)),
                  y = Round(o.y - ZanboltObstacle::GetHalfHeight(o.kind));
    // A bomb's explosion is placed as a drifter's, so that one picture serves both.
    const bool bomb = o.GetCategory() == ZANBOLT_OBSTACLECATEGORY_BOMB;
    const int32_t priority = bomb ? kBombPriority : kObstaclePriority;
    // The look has a main part and an effect, each able to be hidden on its own. Both views exist
    // as long as the obstacle is valid, and both are dropped together above.
    const ZanboltObstacleLook look = GetZanboltObstacleLook(o);
    Show(Need(slot, look.main.picture, priority), look.main, x, y);
    Show(Need(effectSlot, look.effect.picture, priority + 1), look.effect,
         bomb ? Round(o.x - ZanboltObstacle::GetHalfWidth(1)) : x,
         bomb ? Round(o.y - ZanboltObstacle::GetHalfHeight(1)) : y);
  }
}
