/*
 * Shows the board game and turns mouse input into moves. The rules and the tile data live in
 * gOrbelleGame and gOrbelleState; the views here read that state afresh on each Update and keep
 * only presentation of their own, such as selection, dragging and highlights. Init builds the
 * features and starts the panels sliding in; the panel's arrival cues ShowPlayfield, which does
 * the first Refresh. After a change of state, Refresh brings tiles, stars, lines and buttons into
 * step with it. Flares and explosions share one effect prop, so a new one cancels the last, and
 * IsBusy reports true until glides, slides and effects have come to rest.
 */
#include "games/orbelle/orbelledisplay.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "games/orbelle/model/orbellegame.h"
#include "games/orbelle/model/orbellestate.h"
#include "games/orbelle/orbelleroom.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexline.h"
#include "gexlib/gexmotion.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/startup.h"
#include "shell/character.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/room.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

// The scripts and tile views reach the display through this pointer and test it for null before
// use.
OrbelleDisplay* gOrbelleDisplay = nullptr;

namespace {

constexpr int32_t kBoardLeft = 60;
constexpr int32_t kBoardTop = 11;
constexpr int32_t kSquarePitch = 42;
constexpr int32_t kRackX[OB_RACK_SLOTS] = {664, 715, 689, 638, 740, 664, 715, 689, 638, 740};
constexpr int32_t kRackY[OB_RACK_SLOTS] = {255, 255, 204, 204, 204, 153, 153, 102, 102, 102};
constexpr int32_t kStarOffset = 36;
// Width of the rim of a tile view that does not count as a hit in ContainsPoint.
constexpr int32_t kInside = 8;
constexpr int32_t kHighlightOffset = 4;
constexpr int32_t kHighlightSize = 41;
// Line ids are first * OB_MAX_STARS + second, so each id that UpdateLines makes lies below this
// bound.
constexpr int32_t kMaxLineId = OB_MAX_STARS * OB_MAX_STARS;
constexpr uint32_t kNameColor = 0x41A5F2;  // blue, green, red

// The picture number of a colour: lasers and multicoloured tiles read as 0.
int32_t PictureColor(int32_t color) {
  // The result is added to picture numbers and used as a cel, so the no-colour value must not get
  // through.
  return color == OB_NO_COLOR ? 0 : color;
}

const GameSettings* PlayerSettings() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameSettings() : nullptr;
}

// With no shell or no signed-in player there are no settings, and animations count as off. Effects
// then go straight to their last state and tiles jump instead of gliding.
bool AnimationsOn() {
  const GameSettings* settings = PlayerSettings();
  return settings && AreAnimationsOn(*settings, gLowMemory);
}

int32_t PlayerSpeed() {
  const GameSettings* settings = PlayerSettings();
  return settings ? GetSpeed(*settings, 0) : 0;
}

bool PlayableSquaresOn() {
  return gOrbelleState && gOrbelleState->GetSettings().bPlayableSquares != 0;
}

gexPlane* MainPlane() {
  return shell ? shell->pMainPlane : nullptr;
}

// The background animations: picture 3603500 + i, how it cycles and its ticks per cel.
enum class Motion { kNone, kRandom, kForward, kPause };
// least and most bound the random rest between passes and are read for kPause alone; the other
// rows leave them at 0.
struct BackgroundAnimation {
  Motion motion;
  int32_t speed;
  int32_t least;
  int32_t most;
};
constexpr BackgroundAnimation kBackground[OB_NUM_BACKGROUND_ANIMATIONS] = {
    {Motion::kNone, 15, 0, 0},     {Motion::kRandom, 20, 0, 0},   {Motion::kRandom, 60, 0, 0},
    {Motion::kPause, 10, 30, 120}, {Motion::kForward, 7, 0, 0},   {Motion::kRandom, 660, 0, 0},
    {Motion::kPause, 15, 15, 45},  {Motion::kForward, 20, 0, 0},  {Motion::kForward, 15, 0, 0},
    {Motion::kForward, 15, 0, 0},  {Motion::kForward, 40, 0, 0},  {Motion::kPause, 10, 60, 180},
    {Motion::kPause, 10, 30, 120}, {Motion::kPause, 10, 30, 120}, {Motion::kPause, 10, 30, 120},
    {Motion::kForward, 20, 0, 0},  {Motion::kForward, 20, 0, 0},  {Motion::kForward, 10, 0, 0},
};
// Listed out of number order where the room stacks them: 3603506 is made before 3603505.
constexpr int32_t kBackgroundOrder[OB_NUM_BACKGROUND_ANIMATIONS] = {
    0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// Makes a new cycle for each call, to be handed to one prop. kNone gives null, which leaves the
// prop still.
gexCycle* MakeCycle(const BackgroundAnimation& animation) {
  switch (animation.motion) {
    case Motion::kRandom:
      return new gexCycleRandom();
    case Motion::kForward:
      return new gexCycleForward();
    case Motion::kPause:
      return new OrbelleCycleForwardWithPause(animation.least, animation.most);
    case Motion::kNone:
      break;
  }
  return nullptr;
}

// Replays a tile's idle animation in bursts: two to four times, then three to ten seconds' rest.
class OrbelleTileAnimateDone : public gexScript {
 public:
  explicit OrbelleTileAnimateDone(OrbelleTileDisplay* view) : view_(view) {}
  // State 1 chooses the wait and state 2 plays. count_ holds the plays left after the next one: if
  // 2 is drawn, the tile rests, plays, then plays twice more with no wait, three times in all,
  // before a new rest is drawn.
  void ChangeState() override {
    switch (state) {
      case 0:
        SetNextState(1);
        break;
      case 1:
        if (count_ > 0) {
          --count_;
          SetNextStateAndWait(2, 0);
        } else {
          count_ = RandomRange(1, 3);
          SetNextStateAndWait(2, RandomRange(180, 600));
        }
        break;
      case 2:
        // The cycle started here is given this script, and its end cues state 1. If the view
        // declines to play, for instance while it is dragged, no cycle starts and the loop stands
        // still until Update cues state 1 again.
        view_->PauseIdleAnimation(false);
        SetNextState(1);
        break;
      default:
        ReportAssertion("false", __FILE__, __LINE__);
        break;
    }
  }

 private:
  OrbelleTileDisplay* view_;
  int32_t count_ = 0;
};

// The opening: once the rack's panel has slid in, the playfield comes alive.
class OrbelleRackMoveScript : public gexScript {
 public:
  // State 0 only sets up the next state; the cue comes from the motion that SlideIn gives the
  // panel frame.
  void ChangeState() override {
    if (state == 0) {
      SetNextState(1);
    } else if (state == 1 && gOrbelleDisplay) {
      gOrbelleDisplay->ShowPlayfield();
    }
  }
};

// Now and then sends the green light up the panel's edge, as the launcher's cycle cues it.
class OrbelleGreenLineScript : public gexScript {
 public:
  void ChangeState() override {
    if (state != 0 && state != 1) {
      ReportAssertion("false", __FILE__, __LINE__);
      return;
    }
    gexActor* light = gOrbelleDisplay ? gOrbelleDisplay->GetGreenLight() : nullptr;
    // One pass of the launcher in eight sends the light.
    if (RandomRange(0, 7) == 0 && light) Launch(light);
    SetNextState(1);
  }

 private:
  static void Launch(gexActor* light) {
    // The last run left the light at the top and faded, so position and alpha are both put back
    // before it starts again.
    light->MoveTo(635, 305);
    light->SetMotion(new gexMotionTo(nullptr, 635, 35, true));
    light->SetAlpha(255);
    light->SetCycleSpeed(light->GetMoveSpeed());
    // The climb from y 305 to 35 is 270 pixels. With the move speed of 2 and step of 9 from
    // ShowPlayfield this is 270 / 18 / 2, which gives 7 in whole numbers. Both values divide here,
    // so they must be set and above zero before a launch.
    const int32_t fade = 270 / (light->GetMoveSpeed() * light->GetStepSize()) / 2;
    light->SetCycle(new gexCycleFade(nullptr, uint8_t(fade), true, gexCycleFade::GEX_FADE_OUT));
    light->Show();
  }
};

// An effect on the shared effect prop: its own states from 2 on, 7 to cancel it and 1 at rest.
class OrbelleEffectScript : public gexScript {
 public:
  explicit OrbelleEffectScript(const char* missingProp) : missingProp_(missingProp) {}
  // Deals with states 1 and 7 before Step is asked, so a derived effect must not use those numbers
  // for its own stages.
  void ChangeState() override {
    gexProp* prop = static_cast<gexProp*>(client);
    if (!prop) {
      ReportAssertion(missingProp_, __FILE__, __LINE__);
      return;
    }
    if (state == 1) return;
    // A cancelled effect comes to rest without calling CheckLevelOver; only Finish does that.
    // Whoever cancels is expected to put another effect in its place or leave the check to someone
    // else.
    if (state == 7) {
      prop->SetCycle(nullptr);
      prop->Hide();
      Cancel();
      state = 1;
      return;
    }
    if (!Step(prop)) ReportAssertion("false", __FILE__, __LINE__);
  }

 protected:
  // The effect's own states; false for a state it does not have.
  virtual bool Step(gexProp* prop) = 0;
  // For an effect that has set something going besides the shared prop and must stop it.
  virtual void Cancel() {}
  // The prop is put away and the effect is over: the rules may go on.
  void Finish(gexProp* prop) {
    prop->SetCycle(nullptr);
    prop->Hide();
    // At rest before the check, so that the display no longer counts as busy.
    state = 1;
    if (gOrbelleGame) gOrbelleGame->CheckLevelOver();
  }
  // Plays the prop's picture once from its first cel; its end cues this script.
  void PlayOnce(gexProp* prop, int32_t picture, int32_t dx, int32_t dy, int32_t speed) {
    prop->SetView(picture);
    prop->MoveTo(prop->GetOriginX() + dx, prop->GetOriginY() + dy);
    prop->SetPriority(OrbelleDisplay::EFFECT_PRIORITY);
    prop->SetCycleSpeed(speed);
    prop->SetCel(0);
    prop->SetCycle(new gexCycleForwardToEnd(this));
    prop->Show();
  }

 private:
  const char* missingProp_;
};

// The flare of a star just covered, then the constellation's star lights up.
class OrbelleStarFlareScript : public OrbelleEffectScript {
 public:
  OrbelleStarFlareScript(int32_t color, gexProp* star)
      : OrbelleEffectScript("poFlare"), color_(color), star_(star) {}

 protected:
  // The flare plays first, then the constellation's star, each cueing the next state as its cycle
  // ends. With animations off or no star to light, state 6 is cued at once, so the effect still
  // ends through Finish and the level check is still made.
  bool Step(gexProp* flare) override {
    switch (state) {
      case 0:
      case 2:
      case 3:
        PlayOnce(flare, OB_PIC_FLARE + color_, -34, -37, 10);
        if (AnimationsOn() && star_) {
          SetNextState(5);
        } else {
          Cue(6);
        }
        return true;
      case 5:
        // The flare is put away before the star plays. star_ needs no null test here, because
        // state 5 is chosen only when there is a star.
        flare->SetCycle(nullptr);
        flare->Hide();
        star_->SetCycleSpeed(7);
        star_->SetCel(1);
        star_->SetCycle(new gexCycleForwardToEnd(this));
        SetNextState(6);
        return true;
      case 6:
        // Cel 0 is also what UpdateStars gives a collected star, so the next Refresh leaves its
        // look unchanged.
        if (star_) star_->SetCel(0);
        Finish(flare);
        return true;
      default:
        return false;
    }
  }
  // The star's cycle would otherwise run on and cue this script after the effect prop has passed
  // to another one.
  void Cancel() override {
    if (!star_) return;
    star_->SetCycle(nullptr);
    star_->SetCel(0);
  }

 private:
  int32_t color_;
  gexProp* star_;
};

// The burst of a tile a laser removes.
class OrbelleStarExplosionScript : public OrbelleEffectScript {
 public:
  explicit OrbelleStarExplosionScript(int32_t color)
      : OrbelleEffectScript("poExplosion"), color_(color) {}

 protected:
  bool Step(gexProp* burst) override {
    switch (state) {
      case 0:
      case 2:
        // With animations off the burst is skipped, but state 6 still runs Finish, which lets the
        // rules go on.
        Cue(AnimationsOn() ? 4 : 6);
        return true;
      case 4: {
        // Picks one of two sets of pictures at random. They need different vertical offsets, -58
        // and -42, to sit on the same square.
        const bool high = RandomRange(0, 1) == 0;
        PlayOnce(burst, (high ? OB_PIC_EXPLOSION_HIGH : OB_PIC_EXPLOSION_LOW) + color_, -48,
                 high ? -58 : -42, 5);
        SetNextState(6);
        return true;
      }
      case 6:
        Finish(burst);
        return true;
      default:
        return false;
    }
  }

 private:
  int32_t color_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The cycle with a rest between passes.

void OrbelleCycleForwardWithPause::CycleDone() {
  // The rest is made by slowing the client: its speed is saved and replaced with a random one, so
  // the next step is simply a long time coming. A prop of speed 10 with bounds 30 and 120 holds
  // its last cel for a wait drawn from that range, then goes back to 10. Saving at each pass keeps
  // a speed changed in between.
  restoredSpeed = client->GetCycleSpeed();
  paused = true;
  client->SetCycleSpeed(RandomRange(least, most));
}

void OrbelleCycleForwardWithPause::Doit() {
  if (!active) return;
  if (!paused) {
    gexCycleForward::Doit();
    return;
  }
  // During the rest this tests against the random speed that CycleDone set. When it has run out,
  // the next pass starts from cel 0 at the old speed.
  if (!IsTimeToStep()) return;
  client->SetCel(0);
  paused = false;
  client->SetCycleSpeed(restoredSpeed);
}

// ---------------------------------------------------------------------------------------------
// The tile views.

OrbelleTileDisplay::OrbelleTileDisplay() {
  for (gexProp*& quarter : quarters) quarter = new gexProp();
  backing = new gexView();
  highlight = new gexRect();
}

OrbelleTileDisplay::~OrbelleTileDisplay() {
  for (gexProp* quarter : quarters) delete quarter;
  delete backing;
  delete highlight;
}

// Must run before the view is used: it sets the index and location that Tile and HomePoint depend
// on, and the script that Update cues. Every part starts hidden, and Update shows those the tile
// needs.
void OrbelleTileDisplay::Setup(int32_t index, int32_t location) {
  iIndex = index;
  iLocation = location;
  gexPlane* plane = MainPlane();
  for (gexProp* quarter : quarters) {
    quarter->SetPlane(plane);
    // Within a view the backing lies lowest, the quarters above it and the view itself on top;
    // SetPriority keeps the same distances.
    quarter->InitWithView(OB_PIC_QUARTERS, 0, 0, PRIORITY - 1, -1);
    quarter->Hide();
  }
  backing->SetPlane(plane);
  backing->InitWithView(OB_PIC_BACKING, 0, 0, PRIORITY - 2, -1);
  backing->Hide();
  highlight->SetPlane(plane);
  highlight->Setup(kHighlightSize, kHighlightSize, 0, 0, DRAG_PRIORITY + 4, -1);
  highlight->SetFillColor(255, 255, 255);
  highlight->SetOutlineColor(255, 255, 255);
  highlight->SetAlpha(64);
  highlight->Hide();
  // The view's own script, so that it steps with the view and goes with it.
  SetScript(new OrbelleTileAnimateDone(this));
  int32_t x = 0, y = 0;
  HomePoint(&x, &y);
  MoveTo(x, y);
  SetPriority(PRIORITY);
}

// Gives a reference into the live record, not a copy, so a change of state shows here before
// Update has redrawn anything. Board indices run row by row: iIndex / OB_COLUMNS is the row and
// the remainder the column. With no state or a bad index it gives the default tile.
const OrbelleTile& OrbelleTileDisplay::Tile() const {
  static const OrbelleTile kNone = kDefaultTile;
  if (!gOrbelleState) return kNone;
  const OrbelleStateRecord& r = gOrbelleState->Record();
  if (iLocation == LOCATION_BOARD && iIndex >= 0 && iIndex < OB_SQUARES)
    return r.aBoard[iIndex / OB_COLUMNS][iIndex % OB_COLUMNS];
  if (iLocation == LOCATION_RACK && OrbelleState::IsRackIndexValid(iIndex)) return r.aRack[iIndex];
  return kNone;
}

void OrbelleTileDisplay::HomePoint(int32_t* x, int32_t* y) const {
  if (iLocation == LOCATION_BOARD) {
    OrbelleDisplay::GetSquarePosition(iIndex / OB_COLUMNS, iIndex % OB_COLUMNS, x, y);
  } else {
    OrbelleDisplay::GetRackSlotPosition(iIndex, x, y);
  }
}

void OrbelleTileDisplay::MoveTo(int32_t x, int32_t y) {
  // Called while rect still holds the old place, before the lines below overwrite it.
  Invalidate();
  originX = x;
  originY = y;
  rect = {x, y, x + SIZE, y + SIZE};
  for (gexProp* quarter : quarters) quarter->MoveTo(x, y);
  backing->MoveTo(x, y);
  highlight->MoveTo(x + kHighlightOffset, y + kHighlightOffset);
}

// Moves the whole stack of parts together. Raising only the view would leave its face and backing
// among the other tiles.
void OrbelleTileDisplay::SetPriority(int32_t newPriority) {
  gexActor::SetPriority(newPriority);
  for (gexProp* quarter : quarters) quarter->SetPriority(newPriority - 1);
  backing->SetPriority(newPriority - 2);
  // A dragged tile covers the square it would go to, so the light of a playable square lies over
  // every tile, the dragged one too.
  highlight->SetPriority(std::max(newPriority, DRAG_PRIORITY) + 4);
}

void OrbelleTileDisplay::Hide() {
  gexActor::Hide();
  ShowParts(false);
}

// Brings back the view alone. Which parts belong on screen depends on the tile, so Update has to
// follow.
void OrbelleTileDisplay::Show() {
  gexActor::Show();
}

// Hiding also ends the quarters' cycles. Passing true only records the flag, since showing the
// right parts is left to Update.
void OrbelleTileDisplay::ShowParts(bool shown) {
  partsShown = shown ? 1 : 0;
  if (!shown) {
    for (gexProp* quarter : quarters) {
      quarter->SetCycle(nullptr);
      quarter->Hide();
    }
    backing->Hide();
    highlight->Hide();
  }
}

bool OrbelleTileDisplay::ContainsPoint(int32_t x, int32_t y) {
  // Both ends are included: a view at x 60 takes points from x 68 on. A hidden view is never hit.
  return IsVisible() && x >= rect.left + kInside && x <= rect.right - kInside &&
         y >= rect.top + kInside && y <= rect.bottom - kInside;
}

bool OrbelleTileDisplay::IsHighlightShown() const {
  return highlight->IsVisible();
}

int32_t OrbelleTileDisplay::GetHighlightPriority() const {
  return highlight->GetPriority();
}

// Quarter 0 doubles as the whole face of a single-coloured tile, so its picture stands for the
// tile; 0 means that no face is visible.
int32_t OrbelleTileDisplay::GetShownPicture() const {
  return quarters[0]->IsVisible() ? quarters[0]->GetView() : 0;
}

void OrbelleTileDisplay::ShowHighlight(bool on) {
  if (on) {
    highlight->Show();
  } else {
    highlight->Hide();
  }
}

// Does nothing when the tile is not selected, so its idle animation is not restarted for no
// reason.
void OrbelleTileDisplay::Deselect() {
  if (!bSelected) return;
  bSelected = 0;
  Update();
}

// Redraws the view from Tile() and bSelected. A multicoloured tile uses all four quarters; any
// other tile uses quarter 0 for its whole face and, on the board, the backing.
void OrbelleTileDisplay::Update() {
  const OrbelleTile& tile = Tile();
  if (tile.iKind == OB_KIND_NONE || tile.iColor == OB_CLEARED || tile.iColor == OB_EMPTY) {
    ShowParts(false);
    return;
  }
  partsShown = 1;
  const int32_t color = PictureColor(tile.iColor);
  if (tile.IsMulti()) {
    backing->Hide();
    const int32_t colors[4] = {tile.iTop, tile.iRight, tile.iBottom, tile.iLeft};
    for (int32_t i = 0; i < 4; ++i) {
      quarters[i]->SetCycle(nullptr);
      quarters[i]->SetView(OB_PIC_QUARTERS + i);
      // Each quarter has its own picture, and the colour picks the cel within it.
      quarters[i]->SetCel(colors[i]);
      quarters[i]->MoveTo(originX, originY);
      quarters[i]->Show();
    }
    // The quarters have no selected picture as the other tiles do, so the highlight marks the
    // selection instead.
    ShowHighlight(bSelected != 0);
    return;
  }
  // These may still be showing from a multicoloured tile that was here before.
  for (int32_t i = 1; i < 4; ++i) quarters[i]->Hide();
  ShowHighlight(false);
  // Pictures are numbered in tens by kind: kind 2 in colour 3 is OB_PIC_TILES + 23. Colours
  // therefore have to stay below 10.
  int32_t picture = OB_PIC_TILES + 10 * tile.iKind + color;
  if (tile.iKind == OB_KIND_STAR)
    picture = tile.iColor == OB_HIDDEN_STAR ? OB_PIC_HIDDEN_STAR : OB_PIC_VISIBLE_STAR + color;
  if (bSelected) picture += OB_PIC_SELECTED;
  gexProp* face = quarters[0];
  face->SetCycle(nullptr);
  face->SetView(picture);
  face->SetCel(0);
  face->MoveTo(originX, originY);
  backing->SetCel(color);
  const bool star = tile.iKind == OB_KIND_STAR;
  // A hidden star is drawn only once the level is complete; until then its face stays off, so the
  // square gives nothing away.
  const bool hiddenUntilEnd =
      star && tile.iColor == OB_HIDDEN_STAR && gOrbelleState && !gOrbelleState->IsLevelComplete();
  if (hiddenUntilEnd) {
    face->Hide();
  } else {
    face->Show();
  }
  if (iLocation == LOCATION_BOARD && !star) {
    backing->Show();
  } else {
    backing->Hide();
  }
  if (!AnimationsOn()) return;
  if (star && tile.iColor != OB_HIDDEN_STAR) {
    // A random speed for each star keeps them from twinkling in step.
    face->SetCycleSpeed(RandomRange(7, 15));
    face->SetCycle(new gexCycleRandom());
  } else if (!star && tile.iColor >= 0 && tile.iColor < OB_NUM_COLORS) {
    // Enters the script at the state that chooses a wait. With no plays left over it draws a
    // random rest, so tiles refreshed together do not all start at once.
    script->Cue(1);
  }
}

// Stops the animation or plays it once. The two sides differ: any single-coloured tile can be
// stopped, but only a plain one can be started.
void OrbelleTileDisplay::PauseIdleAnimation(bool stop) {
  const OrbelleTile& tile = Tile();
  const bool colored = tile.iColor >= 0 && tile.iColor < OB_NUM_COLORS;
  if (!AnimationsOn() || tile.IsMulti() || !colored || bDragging) return;
  gexProp* face = quarters[0];
  if (stop) {
    face->SetCycle(nullptr);
    face->SetCel(0);
    return;
  }
  if (!tile.IsPlain()) return;
  face->SetCycleSpeed(1);
  face->SetCel(0);
  // The end of this cycle cues the tile's script, which is what keeps the bursts going. The track
  // is chosen by kind, in tens like the pictures.
  face->SetCycle(new gexCycleSync(OB_TRACK_IDLE + 10 * tile.iKind, script));
}

void OrbelleTileDisplay::GlideTo(int32_t x, int32_t y) {
  if (!AnimationsOn()) {
    SetMotion(nullptr);
    MoveTo(x, y);
    SetPriority(PRIORITY);
    return;
  }
  // The longer of the two axes decides the step. At speed setting 0, 360 pixels give 360 / 18 = 20
  // a step; at setting 3 they give 360 / 30 = 12, so a higher setting glides more slowly. Short
  // ways are held to at least 5: 50 / 18 would be only 2.
  const int32_t distance = std::max(std::abs(x - originX), std::abs(y - originY));
  const int32_t divisor = 18 + 4 * PlayerSpeed();
  SetStepSize(std::max(distance / divisor, 5));
  SetMoveSpeed(1);
  // Above the other tiles until it is home.
  SetPriority(DRAG_PRIORITY);
  SetMotion(new gexMotionTo(nullptr, x, y));
}

// Puts a raised tile back among the others once it rests at home. The base class steps the motion
// first, so the drop can happen in the same call in which the glide ends.
void OrbelleTileDisplay::Doit() {
  gexActor::Doit();
  if (motion || bDragging || GetPriority() == PRIORITY) return;
  int32_t x = 0, y = 0;
  HomePoint(&x, &y);
  if (originX == x && originY == y) SetPriority(PRIORITY);
}

// Board squares are left out because the press may be placing the selected tile: OnLeftDown of the
// square asks which rack tile is selected, and letting go first would lose the answer.
void OrbelleTileDisplay::HandleEvent(gexEvent* event) {
  // A press anywhere but on this selected rack tile or on a board square lets the tile go.
  if (event->type == GEX_EVENT_PRESS && bSelected && !ContainsEvent(event) && gOrbelleDisplay &&
      !gOrbelleDisplay->IsOverSquare(event->x, event->y))
    Deselect();
  gexActor::HandleEvent(event);
}

// A press on a filled rack slot starts a drag. A press on a board square places the selected rack
// tile, if there is one. Nothing happens while the game takes no moves.
void OrbelleTileDisplay::OnLeftDown(gexEvent* event) {
  if (!gOrbelleGame || !gOrbelleDisplay || !gOrbelleGame->AcceptsMoves()) return;
  if (iLocation == LOCATION_RACK) {
    if (Tile().iColor == OB_EMPTY) return;
    StartDrag(event);
    event->claimed = 1;
    return;
  }
  if (iLocation != LOCATION_BOARD) return;
  const int32_t slot = gOrbelleDisplay->GetSelectedRackTile();
  if (slot < 0) return;
  ShowHighlight(false);
  if (gOrbelleGame->PlaceTile(slot, iIndex / OB_COLUMNS, iIndex % OB_COLUMNS, true)) {
    // Only a successful placement lets go of the selection. After a refused one the tile stays
    // selected, so another square can be tried.
    if (OrbelleTileDisplay* rack = gOrbelleDisplay->GetRackView(slot)) rack->Deselect();
    event->claimed = 1;
  }
}

void OrbelleTileDisplay::StartDrag(gexEvent* event) {
  Press(event);
  // Keeps the tile at the same place under the pointer: a tile at x 664 pressed at x 680 has dragX
  // -16, so moving the pointer to 700 puts the tile at 684.
  dragX = originX - event->x;
  dragY = originY - event->y;
  // Has to come before bDragging is set, since PauseIdleAnimation returns early for a dragged tile
  // and the animation would run on.
  PauseIdleAnimation(true);
  bDragging = 1;
  // The tile may have been caught while gliding home; that motion would pull it away from the
  // pointer.
  SetMotion(nullptr);
  SetPriority(DRAG_PRIORITY);
}

void OrbelleTileDisplay::OnMouseMove(gexEvent* event) {
  // While the right button is held the tiles keep still.
  if (rightHeld) return;
  if (bDragging) MoveTo(event->x + dragX, event->y + dragY);
  if (iLocation == LOCATION_BOARD) UpdatePlayableHighlight(event);
}

// Each board view judges only itself, on every mouse move, so a square goes dark by itself once
// the pointer or the dragged tile has left it.
void OrbelleTileDisplay::UpdatePlayableHighlight(gexEvent* event) {
  if (!gOrbelleDisplay || !gOrbelleGame || !PlayableSquaresOn()) {
    ShowHighlight(false);
    return;
  }
  // A selected tile is judged at the pointer and comes before a dragged one. With neither, slot
  // stays -1, GetRackView gives null and the highlight goes off.
  int32_t slot = gOrbelleDisplay->GetSelectedRackTile();
  int32_t x = event->x, y = event->y;
  if (slot < 0) {
    slot = gOrbelleDisplay->GetDraggedRackTile();
    // A dragged tile lands where its middle is, so that is the square it lights.
    if (OrbelleTileDisplay* dragged = gOrbelleDisplay->GetRackView(slot)) {
      x = dragged->GetOriginX() + SIZE / 2;
      y = dragged->GetOriginY() + SIZE / 2;
    }
  }
  const bool playable =
      slot >= 0 && ContainsPoint(x, y) && gOrbelleGame->AcceptsMoves() &&
      gOrbelleGame->CanPlaceTile(slot, iIndex / OB_COLUMNS, iIndex % OB_COLUMNS, nullptr);
  ShowHighlight(playable);
}

void OrbelleTileDisplay::OnLeftUp(gexEvent* event) {
  if (!bDragging) {
    Release(event);
    return;
  }
  Drop(event);
}

void OrbelleTileDisplay::Drop(gexEvent* event) {
  // Cleared first, because while it is set neither the idle animation nor the return to normal
  // priority can go ahead.
  bDragging = 0;
  Release(event);
  if (!gOrbelleDisplay || !gOrbelleGame) return;
  gOrbelleDisplay->HideHighlights();
  int32_t column = -1, row = -1;
  // The middle of the tile, not the pointer, decides the square, which matches what the highlight
  // promised during the drag.
  gOrbelleDisplay->FindSquareAt(originX + SIZE / 2, originY + SIZE / 2, &column, &row);
  if (row >= 0 && gOrbelleGame->PlaceTile(iIndex, row, column, false)) {
    bSelected = 0;
    return;
  }
  int32_t x = 0, y = 0;
  HomePoint(&x, &y);
  // A refused drop selects the tile only if the pointer was let go over the tile's own slot. That
  // makes a plain click, a drag that goes nowhere, the way to select; letting go elsewhere clears
  // the selection and sends the tile home.
  bSelected = event->x >= x && event->x < x + SIZE && event->y >= y && event->y < y + SIZE;
  GlideTo(x, y);
  Update();
}

void OrbelleTileDisplay::OnRightDown(gexEvent* event) {
  Press(event);
}

void OrbelleTileDisplay::OnRightUp(gexEvent* event) {
  // rightHeld is read before Release ends the press. Only a multicoloured rack tile can be turned.
  const bool turns = rightHeld && iLocation == LOCATION_RACK && Tile().IsMulti();
  Release(event);
  if (!turns || !gOrbelleState || !gOrbelleDisplay) return;
  gOrbelleState->RotateRackTile(iIndex);
  gOrbelleDisplay->Refresh(false, false);
}

// ---------------------------------------------------------------------------------------------
// The display.

OrbelleDisplay::OrbelleDisplay() {
  // aiStarOrder[k] is the star that lights up as number k. It must hold each index once, or some
  // star views would never be placed.
  for (int32_t i = 0; i < OB_MAX_STARS; ++i) aiStarOrder[i] = i;
}

OrbelleDisplay::~OrbelleDisplay() {
  // The features are the main plane's, which the room's end clears; the script is the display's.
  if (GetGreenLight()) greenLight->SetCycle(nullptr);
  delete greenLineScript;
}

// Square at row 2, column 3 lies at x 60 + 42 * 3 = 186 and y 11 + 42 * 2 = 95. Off the board the
// answer is 0, 0, so callers have to check the range if that matters.
void OrbelleDisplay::GetSquarePosition(int32_t row, int32_t column, int32_t* x, int32_t* y) {
  *x = 0;
  *y = 0;
  if (!OrbelleState::IsOnBoard(row, column)) return;
  *x = kBoardLeft + kSquarePitch * column;
  *y = kBoardTop + kSquarePitch * row;
}

void OrbelleDisplay::GetRackSlotPosition(int32_t slot, int32_t* x, int32_t* y) {
  *x = 0;
  *y = 0;
  if (!OrbelleState::IsRackIndexValid(slot)) return;
  *x = kRackX[slot];
  *y = kRackY[slot];
}

void OrbelleDisplay::PlaceCharacter() {
  if (!shell) return;
  if (!shell->IsPlayerHuman(0)) {
    ReportAssertion("shell->IsPlayerHuman(0)", __FILE__, __LINE__);
    return;
  }
  Character* character = shell->GetCharacter(0);
  if (!character) return;
  character->MoveTo(663, 470);
  character->SetPriority(12);
  character->Hide(false);
}

// Everything is created hidden or still empty, to be filled in by ShowPlayfield. That method and
// Refresh use the tile views and both texts without a null test, so all of them must exist before
// the panel arrives.
void OrbelleDisplay::Init() {
  gexPlane* plane = MainPlane();
  if (!plane) return;
  PlaceCharacter();
  effect = plane->AddProp(nullptr, -1, OB_PIC_FLARE, 0, 0, EFFECT_PRIORITY);
  effect->Hide();
  if (room) room->SetPicture(OB_PIC_ROOM);
  plane->AddView(nullptr, OB_PIC_OVERLAY, OB_PIC_OVERLAY, 0, 0, 1);
  rerackCounter = plane->AddView(nullptr, OB_PIC_RERACK_COUNTER, OB_PIC_RERACK_COUNTER, 0, 0, 12);
  rerackCounter->Hide();
  SlideIn();
  AddBackgroundAnimations();
  for (int32_t i = 0; i < OB_SQUARES; ++i) {
    aBoardViews[i] = static_cast<OrbelleTileDisplay*>(
        plane->AddActor(new OrbelleTileDisplay(), -1, 0, 0, 0, OrbelleTileDisplay::PRIORITY));
    aBoardViews[i]->Setup(i, OrbelleTileDisplay::LOCATION_BOARD);
  }
  for (int32_t i = 0; i < OB_RACK_SLOTS; ++i) {
    aRackViews[i] = static_cast<OrbelleTileDisplay*>(
        plane->AddActor(new OrbelleTileDisplay(), -1, 0, 0, 0, OrbelleTileDisplay::PRIORITY));
    aRackViews[i]->Setup(i, OrbelleTileDisplay::LOCATION_RACK);
  }
  // Stars are placed later, by UpdateStars, because their positions depend on the constellation.
  for (gexProp*& star : aStarViews) {
    star = plane->AddProp(nullptr, -1, OB_PIC_STAR, 0, 0, STAR_PRIORITY);
    star->Hide();
  }
  scoreText = plane->AddText(nullptr, -1, "0", 90, 105, 18, 663, 452, 12,
                             TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  scoreText->Hide();
  nameText = plane->AddText(nullptr, -1, "", 90, 105, 18, 663, 554, 12,
                            TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  nameText->Hide();
}

void OrbelleDisplay::SlideIn() {
  gexPlane* plane = MainPlane();
  const bool animations = AnimationsOn();
  // Without animations 400 pixels exceed the whole way of 180, so the pieces arrive in a single
  // step but still through a motion, and the arrival cue comes in either case.
  const int32_t step = animations ? 15 : 400;
  auto slide = [&](gexActor* piece, int32_t fromX, int32_t pieceStep, gexScript* cue) {
    piece->SetStepSize(pieceStep);
    piece->SetMoveSpeed(2);
    piece->MoveTo(fromX, 0);
    piece->SetMotion(new gexMotionTo(cue, 0, 0));
    return piece;
  };
  slide(plane->AddActor(nullptr, OB_PIC_RACK_TRAY, OB_PIC_RACK_TRAY, 180, 0, 9), 180, step,
        nullptr);
  panelFrame = plane->AddActor(nullptr, OB_PIC_PANEL_FRAME, OB_PIC_PANEL_FRAME, 180, 0, 10);
  // Only the panel frame carries the cue; one arrival is enough, as the other pieces on the right
  // travel the same distance at the same step.
  gexScript* arrival = new OrbelleRackMoveScript();
  panelFrame->SetScript(arrival);
  slide(panelFrame, 180, step, arrival);
  slide(plane->AddActor(nullptr, OB_PIC_PANEL_BACK, OB_PIC_PANEL_BACK, 180, 0, 5), 180, step,
        nullptr);
  button = plane->AddButton(nullptr, OB_BUTTON, OB_BUTTON_START, 180, 0, 12, "", 31, 31, 31, 31);
  slide(button, 180, step, nullptr);
  leftPiece = plane->AddActor(nullptr, OB_PIC_LEFT_PIECE, OB_PIC_LEFT_PIECE, -92, 0, 2);
  // 92 pixels in steps of 8 take 12 steps, the same as 180 in steps of 15, so the left piece
  // arrives together with the right side.
  slide(leftPiece, -92, animations ? 8 : 400, nullptr);
}

void OrbelleDisplay::AddBackgroundAnimations() {
  gexPlane* plane = MainPlane();
  const bool animations = AnimationsOn();
  for (int32_t i : kBackgroundOrder) {
    const BackgroundAnimation& animation = kBackground[i];
    // The id is the picture number, which lets FlashStarDetector find the first of them later.
    // Without animations the pictures are still added but stand still.
    gexProp* prop = plane->AddProp(nullptr, OB_PIC_DETECTOR + i, OB_PIC_DETECTOR + i, 0, 0, 1);
    prop->SetCycleSpeed(animation.speed);
    if (animations) prop->SetCycle(MakeCycle(animation));
  }
}

void OrbelleDisplay::ShowPlayfield() {
  // Runs once; a second pass would add the glows, the launcher and the text again.
  if (playfieldShown) return;
  // IsBusy reports the display as busy until this is set, so it comes before the level check at
  // the end.
  playfieldShown = true;
  gexPlane* plane = MainPlane();
  const bool animations = AnimationsOn();
  for (int32_t picture : {OB_PIC_GLOW_A, OB_PIC_GLOW_B}) {
    gexProp* glow = plane->AddProp(nullptr, picture, picture, 0, 0, 3);
    glow->SetCycleSpeed(10);
    if (animations) glow->SetCycle(new gexCycleOscillate());
  }
  if (!greenLineScript) {
    greenLineScript = new OrbelleGreenLineScript();
    // The script has no client feature to step it, so Doit of the display steps it instead.
    greenLineScript->Init(nullptr);
  }
  gexProp* launcher =
      plane->AddProp(nullptr, OB_PIC_LIGHT_LAUNCHER, OB_PIC_LIGHT_LAUNCHER, 0, 0, 9);
  launcher->SetCycleSpeed(60);
  if (animations) launcher->SetCycle(new gexCycleReverseWithCue(greenLineScript));
  greenLight = plane->AddActor(nullptr, OB_PIC_GREEN_LIGHT, OB_PIC_GREEN_LIGHT, 635, 305, 30);
  greenLight->SetMoveSpeed(2);
  // 540 / 60 = 9 pixels a step, which covers the 270 pixels of the climb in 30 steps.
  greenLight->SetStepSize(2 * 270 / 60);
  greenLight->Hide();
  scoreText->Show();
  nameText->Show();
  constellationText = plane->AddText(nullptr, -1, "", 91, 175, 15, 248, 545, 1,
                                     TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  // In saffron, the accent of the name plate's brass.
  constellationText->SetFont(91, -1, kNameColor);
  constellationText->Show();
  Refresh(false, false);
  if (gOrbelleGame) gOrbelleGame->CheckLevelOver();
}

void OrbelleDisplay::Doit() {
  UpdateScore(true);
  if (greenLineScript) greenLineScript->Doit();
}

// Rolls the shown number one step towards the score; the text itself holds the count. From 0 to 60
// it goes by 5 until 50 are left, then by 2, and a rest of 1 or 2 is taken whole so that it cannot
// overshoot. Falling scores mirror this. A score of 0, or animate false, is shown at once. The
// step that reaches the score still returns false; the call after it returns true.
bool OrbelleDisplay::UpdateScore(bool animate) {
  if (!scoreText || !gOrbelleState) return true;
  const int32_t score = gOrbelleState->Record().iScore;
  const int32_t shown = std::atoi(scoreText->GetText() ? scoreText->GetText() : "0");
  if (!animate || score == 0) {
    if (shown != score || !animate) scoreText->SetNumber(score);
    return true;
  }
  if (shown == score) return true;
  const int32_t d = score - shown;
  int32_t step = d;
  if (d > 2) step = d >= 51 ? 5 : 2;
  if (d < -2) step = d <= -51 ? -5 : -2;
  scoreText->SetNumber(shown + step);
  return false;
}

bool OrbelleDisplay::IsScoreShown() const {
  if (!scoreText || !gOrbelleState) return true;
  return std::atoi(scoreText->GetText() ? scoreText->GetText() : "0") ==
         gOrbelleState->Record().iScore;
}

// Busy while a tile moves, the effect is in any state but 1, the opening pieces slide or the
// playfield is not yet shown.
bool OrbelleDisplay::IsBusy() const {
  for (const OrbelleTileDisplay* view : aBoardViews)
    if (view && view->IsMoving()) return true;
  for (const OrbelleTileDisplay* view : aRackViews)
    if (view && view->IsMoving()) return true;
  if (effect && effect->GetScript() && effect->GetScript()->GetState() != 1) return true;
  return (leftPiece && leftPiece->GetMotion()) || (panelFrame && panelFrame->GetMotion()) ||
         !playfieldShown;
}

void OrbelleDisplay::FlashStarDetector(int32_t count) {
  gexPlane* plane = MainPlane();
  // This is entry 0 of the background animations, the one with no cycle of its own, so nothing
  // else is interrupted.
  gexProp* detector = plane ? plane->GetProp(OB_PIC_DETECTOR) : nullptr;
  if (!detector) return;
  detector->SetCycleSpeed(count == 3 ? 9 : 15);
  detector->SetCel(0);
  detector->SetCycle(new gexCycleForwardCount(count));
}

// With three stars collected this is the view of aiStarOrder[2]. The count must already include
// the new star when a flare is started, or the star before it would light up.
gexProp* OrbelleDisplay::GetLastCollectedStarView() const {
  if (!gOrbelleState) return nullptr;
  const int32_t collected = gOrbelleState->Record().iNumStars;
  if (collected < 1 || collected > OB_MAX_STARS) return nullptr;
  return aStarViews[aiStarOrder[collected - 1]];
}

// State 7 puts the prop away and brings the script to rest.
void OrbelleDisplay::CancelEffect() {
  if (effect && effect->GetScript()) effect->GetScript()->Cue(7);
}

void OrbelleDisplay::StartStarFlare(int32_t row, int32_t column) {
  if (!gOrbelleState || !gOrbelleState->IsStarSquare(row, column) || !effect) return;
  if (OrbelleTileDisplay* view = GetBoardView(row, column)) view->PauseIdleAnimation(true);
  CancelEffect();
  const int32_t color = gOrbelleState->Square(row, column).iColor;
  int32_t x = 0, y = 0;
  GetSquarePosition(row, column, &x, &y);
  // Placed before the script is set, because PlayOnce offsets the picture from this position.
  effect->MoveTo(x, y);
  effect->SetScript(new OrbelleStarFlareScript(color, GetLastCollectedStarView()));
}

void OrbelleDisplay::StartExplosion(int32_t row, int32_t column) {
  if (!gOrbelleState || !effect) return;
  CancelEffect();
  // The colour is read from the square, so the explosion has to be started while the tile is still
  // there. A multicoloured tile bursts in the colour of a random quarter.
  const OrbelleTile& tile = gOrbelleState->Square(row, column);
  int32_t color = tile.iColor;
  if (tile.IsMulti()) {
    const int32_t quarters[4] = {tile.iTop, tile.iRight, tile.iBottom, tile.iLeft};
    color = quarters[RandomInt(4)];
  }
  int32_t x = 0, y = 0;
  GetSquarePosition(row, column, &x, &y);
  effect->MoveTo(x, y);
  effect->SetScript(new OrbelleStarExplosionScript(PictureColor(color)));
}

OrbelleTileDisplay* OrbelleDisplay::GetBoardView(int32_t row, int32_t column) const {
  return OrbelleState::IsOnBoard(row, column) ? aBoardViews[row * OB_COLUMNS + column] : nullptr;
}

OrbelleTileDisplay* OrbelleDisplay::GetRackView(int32_t slot) const {
  return OrbelleState::IsRackIndexValid(slot) ? aRackViews[slot] : nullptr;
}

void OrbelleDisplay::SnapRackTile(int32_t slot) {
  OrbelleTileDisplay* view = GetRackView(slot);
  if (!view) return;
  int32_t x = 0, y = 0;
  GetRackSlotPosition(slot, &x, &y);
  // A glide still under way would carry the tile off again after the jump. Priority is set by hand
  // because the glide that raised it is cut short.
  view->SetMotion(nullptr);
  view->MoveTo(x, y);
  view->SetPriority(OrbelleTileDisplay::PRIORITY);
}

void OrbelleDisplay::MoveBoardViewTo(int32_t row, int32_t column, int32_t x, int32_t y) {
  if (OrbelleTileDisplay* view = GetBoardView(row, column)) view->MoveTo(x, y);
}

// Pairs with MoveBoardViewTo: a view put down elsewhere first is seen travelling to its square.
void OrbelleDisplay::GlideBoardViewHome(int32_t row, int32_t column) {
  OrbelleTileDisplay* view = GetBoardView(row, column);
  if (!view) return;
  int32_t x = 0, y = 0;
  GetSquarePosition(row, column, &x, &y);
  view->GlideTo(x, y);
}

// The column comes before the row here, the reverse of the other methods. Both are -1 when no
// square is hit; otherwise the first hit, counting row by row, wins.
void OrbelleDisplay::FindSquareAt(int32_t x, int32_t y, int32_t* column, int32_t* row) {
  *column = -1;
  *row = -1;
  for (int32_t i = 0; i < OB_SQUARES; ++i) {
    if (aBoardViews[i] && aBoardViews[i]->ContainsPoint(x, y)) {
      *column = i % OB_COLUMNS;
      *row = i / OB_COLUMNS;
      return;
    }
  }
}

bool OrbelleDisplay::IsOverSquare(int32_t x, int32_t y) {
  int32_t column = -1, row = -1;
  FindSquareAt(x, y, &column, &row);
  return row >= 0;
}

int32_t OrbelleDisplay::GetSelectedRackTile() const {
  for (int32_t i = 0; i < OB_RACK_SLOTS; ++i)
    if (aRackViews[i] && aRackViews[i]->IsSelected()) return i;
  return -1;
}

int32_t OrbelleDisplay::GetDraggedRackTile() const {
  for (int32_t i = 0; i < OB_RACK_SLOTS; ++i)
    if (aRackViews[i] && aRackViews[i]->IsDragging()) return i;
  return -1;
}

int32_t OrbelleDisplay::GetRackIndexOf(const OrbelleTileDisplay* view) const {
  for (int32_t i = 0; i < OB_RACK_SLOTS; ++i)
    if (view && aRackViews[i] == view) return i;
  return -1;
}

gexProp* OrbelleDisplay::GetStarView(int32_t index) const {
  return index >= 0 && index < OB_MAX_STARS ? aStarViews[index] : nullptr;
}

void OrbelleDisplay::HideHighlights() {
  for (OrbelleTileDisplay* view : aBoardViews)
    if (view) view->ShowHighlight(false);
}

// A full refresh also resets the star order, hides old lines, renews the constellation's name and
// sets the score without rolling. reshuffle has an effect only together with full. Returns false,
// with nothing changed, when there is no state or no plane.
bool OrbelleDisplay::Refresh(bool full, bool reshuffle) {
  if (!gOrbelleState || !MainPlane()) return false;
  const OrbelleStateRecord& r = gOrbelleState->Record();
  if (room) room->UpdateHighScoreTag(false);
  if (Character* character = shell ? shell->GetCharacter(0) : nullptr) character->Show(false, 0);
  if (full && shell && shell->GetSignedInPlayer()) shell->GetSignedInPlayer()->SetPlaqueScore(0);
  if (nameText && shell && shell->GetSignedInPlayer())
    nameText->SetText(shell->GetSignedInPlayer()->GetGameSettings()->name);

  if (button) {
    button->SetView(gOrbelleState->IsGameOver() ? OB_BUTTON_NEW_GAME : OB_BUTTON_RERACK);
    const bool reracks = r.iRerackCredits > 0;
    // The rerack button needs a credit; as the new game button it is always enabled.
    if (reracks || button->GetView() != OB_BUTTON_RERACK) {
      button->Enable();
    } else {
      button->Disable();
    }
  }
  if (room) {
    room->EnableCommand(OB_COMMAND_RERACK, r.iRerackCredits > 0);
    room->EnableCommand(OB_COMMAND_UNDO, gOrbelleState->IsUndoAvailable());
  }
  if (rerackCounter) {
    if (r.iRerackCredits > 0) {
      // Cels count from 0, so one credit shows cel 0. With none the counter is hidden, which keeps
      // -1 from being used.
      rerackCounter->SetCel(r.iRerackCredits - 1);
      rerackCounter->Show();
    } else {
      rerackCounter->Hide();
    }
  }
  for (OrbelleTileDisplay* view : aBoardViews) {
    // Stops the old animation and resets its cel before Update picks a picture, since the tile on
    // this square may have changed.
    view->PauseIdleAnimation(true);
    view->Update();
  }
  for (OrbelleTileDisplay* view : aRackViews) {
    view->PauseIdleAnimation(true);
    view->Update();
  }
  UpdateStars(full, reshuffle);
  UpdateLines(full);
  if (full) {
    if (constellationText) {
      const int32_t name = gOrbelleState->GetConstellationNameNumber();
      std::string text =
          name < 0 ? "" : GetShellStringNumbered("SID_ORBELLE_CONSTELLATION_NAME", name);
      // toupper is undefined for negative values, which a plain char above 127 can be, hence the
      // cast.
      for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
      constellationText->SetText(text.c_str());
    }
    UpdateScore(false);
  }
  return true;
}

void OrbelleDisplay::UpdateStars(bool full, bool reshuffle) {
  const OrbelleStateRecord& r = gOrbelleState->Record();
  const int32_t stars = gOrbelleState->GetNumStarsInConstellation(-1);
  if (full) {
    for (int32_t i = 0; i < OB_MAX_STARS; ++i) aiStarOrder[i] = i;
    // Only the first entries, one for each star of this constellation, are mixed. The rest keep
    // their own index, so the order still holds every index once and the unused views are the ones
    // hidden below.
    if (reshuffle && stars > 1) ShuffleRecords(aiStarOrder, stars, sizeof(int32_t));
  }
  const int32_t collected = std::clamp(r.iNumStars, 0, OB_MAX_STARS);
  const int32_t needed = std::clamp(r.rLevelParams.iStarsToCollect, 0, OB_MAX_STARS);
  for (int32_t k = 0; k < OB_MAX_STARS; ++k) {
    gexProp* view = aStarViews[aiStarOrder[k]];
    if (!view) continue;
    if (k >= stars) {
      view->Hide();
      continue;
    }
    int32_t x = 0, y = 0;
    gOrbelleState->GetStarPosition(aiStarOrder[k], &x, &y);
    // Star positions are the points where the lines meet; the picture's origin lies 36 pixels up
    // and to the left of that.
    view->MoveTo(x - kStarOffset, y - kStarOffset);
    // A star that lights up in a flare keeps its flare running.
    if (!view->GetCycle()) view->SetCel(k >= collected && k < needed ? 1 : 0);
    view->Show();
  }
}

// Joins linked stars that are both lit. With 2 collected, 5 needed and 7 in all, numbers 0, 1, 5
// and 6 are lit, so a link from 1 to 5 is drawn at once and one from 1 to 2 waits for the next
// star.
void OrbelleDisplay::UpdateLines(bool full) {
  gexPlane* plane = MainPlane();
  const OrbelleStateRecord& r = gOrbelleState->Record();
  if (full) {
    // The same ids stand for other stars once the constellation or its order changes, so old lines
    // are hidden first. A partial refresh only adds lines.
    for (int32_t id = 0; id <= kMaxLineId; ++id)
      if (gexLine* line = plane->GetLine(id)) line->Hide();
  }
  const int32_t stars = gOrbelleState->GetNumStarsInConstellation(-1);
  const int32_t collected = std::clamp(r.iNumStars, 0, OB_MAX_STARS);
  const int32_t needed = std::clamp(r.rLevelParams.iStarsToCollect, 0, OB_MAX_STARS);
  auto lit = [&](int32_t k) { return k < collected || k >= needed; };
  for (int32_t j = 0; j < stars; ++j) {
    for (int32_t k = 0; k < stars; ++k) {
      if (!lit(j) || !lit(k) || !gOrbelleState->AreStarsLinked(aiStarOrder[j], aiStarOrder[k]))
        continue;
      int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      gOrbelleState->GetStarPosition(aiStarOrder[j], &x1, &y1);
      gOrbelleState->GetStarPosition(aiStarOrder[k], &x2, &y2);
      // Gives each ordered pair its own id, so a later refresh finds the line again instead of
      // adding another over it.
      const int32_t id = j * OB_MAX_STARS + k;
      gexLine* line = plane->GetLine(id);
      if (!line) {
        line = plane->AddLine(nullptr, id, x1, y1, x2, y2, STAR_PRIORITY, 255, 255, 255, 255, 4);
      } else {
        // A line kept from an earlier constellation may have ended elsewhere.
        line->SetEnds(x1, y1, x2, y2);
      }
      line->Show();
    }
  }
}
