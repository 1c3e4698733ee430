/*
 * Holds the timed sequences that play on top of the room's script: the opening sweep, a ray being
 * shot, the check of a guess and the endless replay after a game. Each ChangeState does one step
 * and picks the next, either after a wait or when an animation given "this" as its caller has
 * finished. The first three finish through EndSubScript, and the shot and the guess set the game's
 * next stage just before it. The replay has no end of its own and runs until it is removed. All of
 * them read the rules from raysState and draw through raysDisplay.
 */
#include "games/rays/raysscripts.h"

#include "games/rays/raysdisplay.h"
#include "games/rays/raysgame.h"
#include "games/rays/raysroom.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kAnimationPriority = 100;
constexpr int32_t kSoundSweep = 3607010;   // to 3607012
constexpr int32_t kSoundLaunch = 3607015;  // to 3607017
constexpr int32_t kSoundTravel = 3607018;  // to 3607020
constexpr int32_t kSoundResult = 3607021;
constexpr int32_t kSoundFlash = 3607022;
constexpr int32_t kSoundCharge = 3607023;
constexpr int32_t kSoundReplayTurn = 3607030;
constexpr int32_t kSoundReplayStop = 3607031;

// Dereferences without a test, so a sequence may only run while the game's state exists.
RaysState& State() {
  return *raysState;
}

// Ends the sequence: the room script goes on with the game at its next tick. Nothing of the
// script may be touched after this.
void EndSubScript() {
  if (raysRoom && raysRoom->GetScript()) raysRoom->GetScript()->SetScript(nullptr);
}

// The caller owns the actor, so a script's pictures go when the script does.
std::unique_ptr<gexActor> MakeHiddenActor(int32_t picture, int32_t priority) {
  auto actor = std::make_unique<gexActor>();
  actor->InitWithView(picture, 0, 0, priority, -1);
  actor->Hide();
  return actor;
}

void Place(gexView* view, RaysPoint at) {
  view->MoveTo(at.x, at.y);
  view->Show();
}

// Directions run 0 up, 2 left, 4 down and 6 right, as the segment views and exit edges below show;
// adding 4 turns one round.
bool IsVertical(int32_t dir) {
  return dir == 0 || dir == 4;
}

// Without a signed-in player the answer is no. Otherwise animations must be on and the speed
// setting at least 2.
bool AnimationsWanted() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (!player) return false;
  const GameSettings& settings = *player->GetGameSettings();
  return AreAnimationsOn(settings, false) && GetSpeed(settings, 0) >= 2;
}

}  // namespace

// The start of a game.

RaysStartGameScript::RaysStartGameScript(gexScript* caller) : gexScript(caller) {
  if (!raysDisplay) return;
  raysDisplay->GetButton(RAYS_BUTTON_SHOW_SOLUTION)->Hide();
  raysDisplay->GetButton(RAYS_BUTTON_NEW_GAME)->Hide();
}

// Changes a centred block that grows with step_: step 1 covers columns and rows 4 to 5, step 2
// covers 3 to 6, and step 5 covers 0 to 9. Nodes inside it are hidden in both directions of the
// sweep, on or off.
void RaysStartGameScript::LightBlock(bool on) {
  for (int32_t p = 0; p < State().GetNumPlayersInGame(); ++p) {
    RaysBoardDisplay* board = raysDisplay->GetBoard(p);
    for (int32_t sq = 0; sq < RAYS_GRIDSIZE; ++sq) {
      const RaysPoint at = RaysState::IndexToSpot(sq);
      if (at.x < 5 - step_ || at.x > 4 + step_ || at.y < 5 - step_ || at.y > 4 + step_) continue;
      RaysBoardSquareDisplay* square = board->GetSquare(sq);
      square->SetCycle(nullptr);
      square->SetView(on ? RAYS_VIEW_LIT : RAYS_VIEW_SQUARE);
      square->SetCel(0);
      square->Show();
      if (!State().IsNodeAt(p, sq)) continue;
      const int32_t node = State().GetNodeNumber(p, sq);
      if (!VASSERT(node > 0 && node <= RAYS_MAXNODES)) continue;
      // Node numbers start at 1, while the actors and overlays are indexed from 0.
      board->GetNodeActor(node - 1)->SetCycle(nullptr);
      board->GetNodeActor(node - 1)->Hide();
      board->GetNodeOverlay(node - 1)->Hide();
    }
  }
}

void RaysStartGameScript::ChangeState() {
  switch (state) {
    case 0:
      step_ = 1;
      SetNextStateAndWait(1, 0);
      raysDisplay->Refresh();
      PlayRaysSound(kSoundSweep + RandomInt(3));
      break;
    case 1:
      LightBlock(true);
      ++step_;
      // The state repeats with step_ 1 to 5, then moves on when the count reaches 6. State 3 does
      // the same to put the lights out.
      SetNextStateAndWait(step_ < 6 ? 1 : 2, 7);
      break;
    case 2:
      SetNextState(3);
      for (int32_t p = 0; p < State().GetNumPlayersInGame(); ++p)
        for (int32_t edge = 0; edge < RAYS_NUMEDGES; ++edge)
          for (int32_t index = 0; index < RAYS_GRID_X; ++index) {
            // All spots flash together, but only the first one reports back. If each did, the
            // script would be woken once for every spot.
            const bool first = p == 0 && edge == 0 && index == 0;
            raysDisplay->GetBoard(p)
                ->GetEdge(edge, index)
                ->PlaySpotFlash(0, first ? this : nullptr);
          }
      PlayRaysSound(kSoundFlash);
      // The block starts small again, so the squares go dark from the middle outwards.
      step_ = 1;
      break;
    case 3:
      LightBlock(false);
      ++step_;
      SetNextStateAndWait(step_ < 6 ? 3 : 4, 7);
      break;
    default:
      EndSubScript();
      break;
  }
}

// A shot.

RaysShootRayScript::RaysShootRayScript(gexScript* caller, int32_t player, int32_t edge,
                                       int32_t index)
    : gexScript(caller), player_(player), fired_{edge, index}, exit_{edge, index} {
  // The pictures are made hidden up front, so Finish can stop and hide all five at any point of
  // the sequence.
  launcher_ = MakeHiddenActor(RAYS_VIEW_LAUNCHER, kAnimationPriority);
  glow_ = MakeHiddenActor(RAYS_VIEW_LAUNCHER_GLOW, kAnimationPriority);
  boardFlash_ = MakeHiddenActor(RAYS_VIEW_BOARD_FLASH, kAnimationPriority);
  resultMarker_ = MakeHiddenActor(RAYS_VIEW_RESULT + edge, kAnimationPriority);
  spotMarker_ = MakeHiddenActor(RAYS_VIEW_SPOT_MARKER, kAnimationPriority - 1);
}

RaysShootRayScript::~RaysShootRayScript() = default;

RaysBoardDisplay* RaysShootRayScript::Board() const {
  return raysDisplay->GetBoard(player_);
}

RaysEdgeDisplay* RaysShootRayScript::Spot(const RaysSpot& spot) const {
  return Board()->GetEdge(spot.edge, spot.index);
}

// The launcher sits just outside the firing edge. With the board's origin at 100, 50, edge 0 gives
// 100, 35 and edge 2 gives 100, 365.
RaysPoint RaysShootRayScript::GetLaunchPosition() const {
  static constexpr RaysPoint kOffset[RAYS_NUMEDGES] = {{0, -15}, {-15, 0}, {0, 315}, {315, 0}};
  gexView* under = Board()->GetUnderBoard();
  return {under->GetOriginX() + kOffset[fired_.edge].x,
          under->GetOriginY() + kOffset[fired_.edge].y};
}

void RaysShootRayScript::PlaceTags(int32_t step) {
  // The numbers slide out from the spot to their place.
  static constexpr RaysPoint kSlide[RAYS_NUMEDGES] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  const RaysSpot spots[2] = {fired_, exit_};
  // Result 1 means the ray came out at another spot, so both ends get a number; otherwise only the
  // firing spot does.
  for (int32_t i = 0; i < (result_ == 1 ? 2 : 1); ++i) {
    const RaysSpot& spot = spots[i];
    RaysEdgeDisplay* display = Spot(spot);
    // Step 0 is the resting state, where the spot draws its own tag.
    if (step == 0) {
      display->Update(true);
      continue;
    }
    const RaysPoint tag = display->GetTagPosition();
    gexActor* arrow = display->GetTagArrow();
    arrow->SetCel(0);
    // The offset is three pixels a step. On edge 0 the arrow starts 12 pixels below its place at
    // step 4, then 9, 6 and 3, before step 0 settles it.
    Place(arrow, {tag.x + 3 * step * kSlide[spot.edge].x, tag.y + 3 * step * kSlide[spot.edge].y});
  }
}

// Puts the corners and ornaments back to rest, whether the charging has finished or Finish has cut
// it short.
void RaysShootRayScript::RestEdge() {
  for (int32_t i = 0; i < 4; ++i) {
    Board()->GetCorner(i)->SetCycle(nullptr);
    Board()->GetCorner(i)->SetCel(0);
  }
  for (int32_t i = 0; i < 2; ++i) {
    raysDisplay->GetOrnament(i)->SetCycle(nullptr);
    raysDisplay->GetOrnament(i)->SetCel(0);
  }
}

void RaysShootRayScript::ChangeState() {
  // The result and the exit spot are looked up afresh at every step, from the firing spot and the
  // current turn.
  result_ = State().GetSpotResult(player_, fired_.edge, fired_.index);
  RaysSpot entry;
  State().FindSpotByTurn(player_, State().GetTurn(), &entry, &exit_, false);
  const bool left = result_ == 1;
  switch (state) {
    case 0:
      if (!AnimationsWanted()) {
        // Without animations the sequence goes straight to state 10, which only moves the game on
        // to guessing.
        SetNextStateAndWait(10, 0);
        break;
      }
      Place(spotMarker_.get(), Spot(fired_)->GetSpotPosition());
      SetNextStateAndWait(1, 15);
      break;
    case 1: {
      // The corners at both ends of the firing edge and the two ornaments charge up.
      static constexpr int32_t kCorners[RAYS_NUMEDGES][2] = {{0, 1}, {0, 2}, {2, 3}, {1, 3}};
      // No wait is given: the second ornament's animation has this script as its caller and brings
      // on state 2 when it ends. The other animations report to nobody.
      SetNextState(2);
      for (int32_t corner : kCorners[fired_.edge])
        PlayRaysCelsOnce(Board()->GetCorner(corner), 10, nullptr);
      PlayRaysCelsOnce(raysDisplay->GetOrnament(0), 10, nullptr);
      PlayRaysCelsOnce(raysDisplay->GetOrnament(1), 10, this);
      PlayRaysSound(kSoundCharge);
      break;
    }
    case 2: {
      const bool sideways = fired_.edge == 1 || fired_.edge == 3;
      launcher_->SetView(RAYS_VIEW_LAUNCHER + (sideways ? 1 : 0));
      // A random first cel, from 0 up to and including the last one, so the launcher doesn't start
      // alike each time.
      launcher_->SetCel(RandomInt(launcher_->GetLastCel() + 1));
      launcher_->SetCycle(new gexCycleForward());
      Place(launcher_.get(), GetLaunchPosition());
      // The glow gathers on the spot itself.
      const RaysPoint spot = Spot(fired_)->GetSpotPosition();
      glow_->SetCel(RandomInt(glow_->GetLastCel() + 1));
      glow_->SetCycle(new gexCycleForward());
      // The centre is 15 pixels into the spot and half the glow's size is taken off. A glow 50
      // wide therefore starts 10 to the left of the spot.
      Place(glow_.get(),
            {spot.x + 15 - glow_->GetWidth() / 2, spot.y + 15 - glow_->GetHeight() / 2});
      // The chosen sound is remembered, so that state 4 or Finish stops the very one that was
      // started.
      sounds_[0] = kSoundLaunch + RandomInt(3);
      PlayRaysSound(sounds_[0]);
      SetNextStateAndWait(3, 60);
      break;
    }
    case 3: {
      RestEdge();
      spotMarker_->SetCycleSpeed(7);
      spotMarker_->SetCycle(new gexCycleForward());
      RaysBatteryDisplay* battery = raysDisplay->GetPlayer(player_)->GetBattery();
      const int32_t turn = State().GetTurn();
      // With a limit the battery has a cell for each ray: turn 1 uses cell 0, and a turn outside
      // the limit touches none. Without a limit, cell 0 alone stands for the battery and swings
      // once.
      if (State().IsRayLimitOn() && turn >= 1 && turn <= State().GetRayLimit()) {
        PlayRaysCelsOnce(battery->GetCell(turn - 1), 4, nullptr);
      } else if (!State().IsRayLimitOn()) {
        battery->GetCell(0)->SetCycleSpeed(8);
        battery->GetCell(0)->SetCycle(new gexCycleOscillateOnce());
      }
      SetNextStateAndWait(4, 60);
      break;
    }
    case 4: {
      launcher_->SetCycle(nullptr);
      launcher_->Hide();
      glow_->SetCycle(nullptr);
      glow_->Hide();
      gexView* under = Board()->GetUnderBoard();
      boardFlash_->SetCel(0);
      boardFlash_->SetCycleSpeed(2);
      boardFlash_->SetCycle(new gexCycleForward());
      Place(boardFlash_.get(), {under->GetOriginX(), under->GetOriginY()});
      SetNextStateAndWait(5, 30);
      spotMarker_->SetCycle(nullptr);
      spotMarker_->Hide();
      if (GEXshell && sounds_[0] >= 0) GEXshell->StopSound(sounds_[0], true);
      sounds_[1] = kSoundTravel + RandomInt(3);
      PlayRaysSound(sounds_[1]);
      break;
    }
    case 5: {
      boardFlash_->SetCycle(nullptr);
      boardFlash_->Hide();
      // The result shows where the ray ended: at the exit if it left the board, otherwise back at
      // the firing spot.
      const RaysSpot& ended = left ? exit_ : fired_;
      const RaysPoint at = Spot(ended)->GetSpotPosition();
      resultMarker_->SetView(RAYS_VIEW_RESULT + ended.edge);
      resultMarker_->SetCel(0);
      Place(resultMarker_.get(), {at.x - 50, at.y - 45});
      // The next state is set before the animation that will call back, so the wake-up finds state
      // 6 waiting.
      SetNextState(6);
      PlayRaysCelsOnce(resultMarker_.get(), 3, this);
      if (GEXshell && sounds_[1] >= 0) GEXshell->StopSound(sounds_[1], true);
      PlayRaysSound(kSoundResult);
      break;
    }
    case 6:
      SetNextStateAndWait(7, 15);
      break;
    case 7:
      SetNextState(8);
      // Flash 1 marks a ray that got out and flash 2 one that did not. When two spots flash, only
      // the firing spot wakes the script.
      Spot(fired_)->PlaySpotFlash(left ? 1 : 2, this);
      if (left) Spot(exit_)->PlaySpotFlash(1, nullptr);
      resultMarker_->Hide();
      spotMarker_->Hide();
      PlayRaysSound(kSoundFlash);
      break;
    case 8:
      SetNextStateAndWait(9, 15);
      Spot(fired_)->Update(false);
      if (left) Spot(exit_)->Update(false);
      // Starts the slide of the numbers: state 9 runs for steps 4, 3, 2, 1 and 0, and the -1 that
      // follows leads to state 10.
      step_ = 4;
      break;
    case 9:
      PlaceTags(step_);
      --step_;
      SetNextStateAndWait(step_ < 0 ? 10 : 9, 3);
      break;
    default:
      // The stage is set first, because ending the sequence may destroy this script and lets the
      // room go on with the game.
      State().SetGameStage(RAYS_GS_GUESS);
      EndSubScript();
      break;
  }
}

// Cuts the show short from any state and leaves the board as the full sequence would. It looks up
// the result itself, as it can't rely on how far ChangeState has got.
void RaysShootRayScript::Finish() {
  result_ = State().GetSpotResult(player_, fired_.edge, fired_.index);
  RaysSpot entry;
  State().FindSpotByTurn(player_, State().GetTurn(), &entry, &exit_, false);
  RestEdge();
  for (gexActor* actor :
       {launcher_.get(), glow_.get(), boardFlash_.get(), resultMarker_.get(), spotMarker_.get()}) {
    actor->SetCycle(nullptr);
    actor->Hide();
  }
  // A negative entry means no sound was started for that part of the show.
  for (int32_t sound : sounds_)
    if (GEXshell && sound >= 0) GEXshell->StopSound(sound, false);
  // The spots as the ray left them, with their numbers.
  PlaceTags(0);
  State().SetGameStage(RAYS_GS_GUESS);
  EndSubScript();
}

// A guess.

void RaysGuessScript::ChangeState() {
  // The second visit only closes the turn; the checking is all done in state 0.
  if (state != 0) {
    State().SetGameStage(RAYS_GS_ENDTURN);
    EndSubScript();
    return;
  }
  RaysState& rules = State();
  // An incomplete guess counts as skipped: it is not checked, makes no sound, and the turn ends at
  // once.
  if (!rules.IsReadyToGuess()) {
    SetNextStateAndWait(1, 0);
    return;
  }
  int32_t sound = RAYS_SOUND_WRONG;
  if (rules.CheckGuess()) {
    sound = RAYS_SOUND_RIGHT;
    const int32_t p = rules.GetCurrentPlayer();
    // The puzzle is solved only when the number of correct guesses equals the number of nodes:
    // with five nodes, four right is still just a right guess.
    if (rules.GetNumCorrectGuesses(p) == rules.GetNumNodes()) {
      rules.SetSolved(p, true);
      raysDisplay->Refresh();
      sound = RAYS_SOUND_SOLVED;
    }
  }
  PlayRaysSound(sound);
  // Solving holds the turn for 180 so that it can be enjoyed; a right or wrong guess goes on
  // without delay.
  SetNextStateAndWait(1, sound == RAYS_SOUND_SOLVED ? 180 : 0);
  // Set on every checked guess, so a flag from an earlier solution is cleared, and set before
  // Refresh so that the display can draw by it.
  rules.SetJustSolved(sound == RAYS_SOUND_SOLVED);
  raysDisplay->Refresh();
}

// The replay.

RaysAttractModeScript::RaysAttractModeScript(gexScript* caller)
    : gexScript(caller), numNodes_(raysState ? raysState->GetNumNodes() : RAYS_MAXNODES) {
  sprite_ = MakeHiddenActor(RAYS_VIEW_SPRITE, RAYS_PRIORITY_UNDERBOARD + 2);
  flash_ = MakeHiddenActor(RAYS_VIEW_ENTRY_FLASH, RAYS_PRIORITY_UNDERBOARD + 1);
}

// Needs the display to be alive still, which is why the room ends its scripts before it deletes
// the display.
RaysAttractModeScript::~RaysAttractModeScript() {
  // The nodes go back to their own glow.
  if (raysDisplay && raysState) RestoreHighlights();
}

// Before the first ray player_ can be negative. Board 0 then stands in, so the destructor is fine
// even if no ray was replayed.
RaysBoardDisplay* RaysAttractModeScript::Board() const {
  return raysDisplay->GetBoard(player_ < 0 ? 0 : player_);
}

// The segments are a pool that grows on demand and is reused from ray to ray; a new one stays
// hidden until it is placed.
gexActor* RaysAttractModeScript::Segment(int32_t i) {
  while (int32_t(segments_.size()) <= i)
    segments_.push_back(MakeHiddenActor(RAYS_VIEW_SEGMENT, RAYS_PRIORITY_UNDERBOARD + 1));
  return segments_[size_t(i)].get();
}

// Works on the board of the current player_, so it must run before player_ changes, or the wrong
// board's nodes would be reset.
void RaysAttractModeScript::RestoreHighlights() {
  RaysBoardDisplay* board = Board();
  for (int32_t node : highlighted_) {
    gexActor* actor = board->GetNodeActor(node - 1);
    actor->SetCel(0);
    actor->SetCycle(new gexCycleForward());
    board->GetNodeOverlay(node - 1)->SetCel(0);
  }
  highlighted_.clear();
}

void RaysAttractModeScript::HighlightNode(int32_t square) {
  const int32_t node = State().GetNodeNumber(player_, square);
  if (!VASSERT(node > 0 && node <= numNodes_ && node <= RAYS_MAXNODES)) return;
  // A node can be met more than once on the way, and on the way back again; listing it once is
  // enough.
  for (int32_t lit : highlighted_)
    if (lit == node) return;
  RaysBoardDisplay* board = Board();
  gexActor* actor = board->GetNodeActor(node - 1);
  actor->SetCycle(nullptr);
  actor->SetCel(17);
  board->GetNodeOverlay(node - 1)->SetCel(1);
  highlighted_.push_back(node);
}

void RaysAttractModeScript::HighlightNodesAtStep(int32_t step) {
  // The number of nodes met may be larger than the array that lists them, so only the stored ones
  // are read.
  const int32_t listed = nodeCount_ < RAYS_MAX_RAY_NODES ? nodeCount_ : RAYS_MAX_RAY_NODES;
  for (int32_t i = 0; i < listed; ++i)
    if (step == -1 || nodes_[i].step == step) HighlightNode(nodes_[i].square);
}

// Picks the picture of a square from the direction the ray comes in and the direction it goes out.
// Down then left and right then up both use view +2, because the same corner serves both ways of
// travel.
int32_t RaysAttractModeScript::GetSegmentView(int32_t i) const {
  const int32_t in =
      i == 0 ? RaysState::GetEntryDirection(entry_.edge)
             : RaysState::GetDirBetween(path_[i - 1].x, path_[i - 1].y, path_[i].x, path_[i].y);
  int32_t out = in;
  // For a stopped ray the last drawn square can still look one further, since path_[drawn_] holds
  // the square where it stopped.
  if (i < drawn_ - 1 || (i == drawn_ - 1 && trace_.result != 1 && trace_.events > 1)) {
    out = RaysState::GetDirBetween(path_[i].x, path_[i].y, path_[i + 1].x, path_[i + 1].y);
  } else if (trace_.result == 1) {
    // The exit edge gives the final direction: edge 3, on the right, gives 6.
    out = 2 * exit_.edge;
  }
  if (in == out) return IsVertical(in) ? RAYS_VIEW_SEGMENT : RAYS_VIEW_SEGMENT + 1;
  if ((in == 4 && out == 2) || (in == 6 && out == 0)) return RAYS_VIEW_SEGMENT + 2;
  if ((in == 0 && out == 2) || (in == 6 && out == 4)) return RAYS_VIEW_SEGMENT + 3;
  if ((in == 0 && out == 6) || (in == 2 && out == 4)) return RAYS_VIEW_SEGMENT + 4;
  return RAYS_VIEW_SEGMENT + 5;
}

// Turns the sprite by the picture it stands on, so it works both ways without the path. On view
// +2, direction 6 becomes 0; coming back as 4 it becomes 2, the reverse of 6. Directions that
// don't meet the bend stay as they are.
int32_t RaysAttractModeScript::GetTurnAtCorner(int32_t view, int32_t dir) {
  switch (view - RAYS_VIEW_SEGMENT) {
    case 2:
      return dir == 6 ? 0 : dir == 4 ? 2 : dir;
    case 3:
      return dir == 6 ? 4 : dir == 0 ? 2 : dir;
    case 4:
      return dir == 2 ? 4 : dir == 0 ? 6 : dir;
    case 5:
      return dir == 2 ? 0 : dir == 4 ? 6 : dir;
    default:
      return dir;
  }
}

RaysPoint RaysAttractModeScript::GetSpritePosition() const {
  RaysPoint at;
  // Index -1 is the entry spot and drawn_ the exit spot; the values between are squares of the
  // path.
  if (index_ < 0) {
    at = Board()->GetEdge(entry_.edge, entry_.index)->GetSpotPosition();
  } else if (index_ >= drawn_) {
    at = Board()->GetEdge(exit_.edge, exit_.index)->GetSpotPosition();
  } else {
    at = Board()->GetSquarePosition(RaysState::SpotToIndex(path_[index_]));
  }
  // Each square is crossed on a 3 by 3 grid, 10 pixels apart. The middle, 1, adds nothing, while 0
  // and 2 shift by 10 either way.
  return {at.x + 10 * sx_ - 10, at.y + 10 * sy_ - 10};
}

void RaysAttractModeScript::NextRay() {
  const int32_t players = State().GetNumPlayersInGame();
  // This has to come before player_ moves on, because it clears the previous ray's board.
  RestoreHighlights();
  if (++player_ >= players) player_ = 0;
  // The turn advances when the players wrap round. With two players and three turns the order is
  // turn 1 for both, then 2, then 3, then turn 1 again.
  if (player_ == 0 && ++turn_ > State().GetTurn()) turn_ = 1;
  nodeCount_ = 0;
  sprite_->Hide();
  flash_->Hide();
  for (auto& segment : segments_) {
    segment->SetCycle(nullptr);
    segment->Hide();
  }
  if (!State().FindSpotByTurn(player_, turn_, &entry_, &exit_, false)) {
    // This player fired no ray in this turn, so the next pair is tried without a pause.
    SetNextStateAndWait(0, 0);
    return;
  }
  trace_ = State().ShootRay(player_, entry_.edge, entry_.index, path_, RAYS_MAX_PATH, nodes_,
                            RAYS_MAX_RAY_NODES, &nodeCount_);
  // The trace may count more steps than path_ has room for, so only the stored ones are drawn.
  const int32_t steps = trace_.steps < RAYS_MAX_PATH ? trace_.steps : RAYS_MAX_PATH;
  if (steps == 0 || (steps == 1 && trace_.result == -1 && trace_.events == 1)) {
    // Stopped at the edge: a flash at the spot, every node that stopped it lit.
    static constexpr RaysPoint kFlashOffset[RAYS_NUMEDGES] = {
        {-15, 0}, {0, -15}, {-15, -30}, {-30, -15}};
    const RaysPoint spot = Board()->GetEdge(entry_.edge, entry_.index)->GetSpotPosition();
    flash_->SetCel(0);
    Place(flash_.get(),
          {spot.x + kFlashOffset[entry_.edge].x, spot.y + kFlashOffset[entry_.edge].y});
    // The flash wakes the script when it is done, and state 0 moves straight on to the next ray.
    SetNextState(0);
    PlayRaysCelsOnce(flash_.get(), 16, this);
    HighlightNodesAtStep(-1);
    PlayRaysSound(kSoundReplayStop);
    return;
  }
  // A stopped ray is drawn without the square where it stopped.
  drawn_ = trace_.result == -1 ? steps - 1 : steps;
  for (int32_t i = 0; i < drawn_; ++i) {
    gexActor* segment = Segment(i);
    segment->SetView(GetSegmentView(i));
    segment->SetCel(0);
    segment->SetCycleSpeed(6);
    segment->SetCycle(new gexCycleForward());
    Place(segment, Board()->GetSquarePosition(RaysState::SpotToIndex(path_[i])));
  }
  index_ = -1;
  SetNextStateAndWait(1, 30);
}

void RaysAttractModeScript::StartSprite() {
  // Up to the first square there is no earlier square to compare with, so the direction comes from
  // the entry edge.
  dir_ = index_ < 1 ? RaysState::GetEntryDirection(entry_.edge)
                    : RaysState::GetDirBetween(path_[index_ - 1].x, path_[index_ - 1].y,
                                               path_[index_].x, path_[index_].y);
  sx_ = sy_ = 1;
  forward_ = true;
  sprite_->SetCel(IsVertical(dir_) ? 1 : 0);
  Place(sprite_.get(), GetSpritePosition());
  SetNextStateAndWait(2, 10);
}

// Moves the sprite one place, 10 pixels, and keeps the script in state 2 until the ray is over.
// Three moves cross a square.
void RaysAttractModeScript::StepSprite() {
  bool turned = false;
  int32_t turnStep = index_;
  // Turns happen only in the middle of a drawn square, so the sprite follows the bend instead of
  // cutting across it.
  if (sx_ == 1 && sy_ == 1 && index_ >= 0 && index_ < drawn_) {
    const int32_t view = GetSegmentView(index_);
    const int32_t next = GetTurnAtCorner(view, dir_);
    turned = next != dir_;
    dir_ = next;
  }
  const RaysPoint& step = RaysState::GetDirStep(dir_);
  sx_ += step.x;
  sy_ += step.y;
  // Leaving the 3 by 3 grid means moving to the next square, or to the one before on the way back.
  if (sx_ < 0 || sx_ > 2 || sy_ < 0 || sy_ > 2) {
    index_ += forward_ ? 1 : -1;
    if (forward_ && trace_.result == -1 && index_ == drawn_) {
      // The light comes back from where the ray was stopped.
      turnStep = drawn_;
      forward_ = false;
      index_ = drawn_ - 1;
      sx_ = sy_ = 1;
      dir_ = (dir_ + 4) % RAYS_DIR_NUMDIRS;
      turned = true;
    } else if ((forward_ && index_ > drawn_) || (!forward_ && index_ < -1)) {
      sprite_->Hide();
      SetNextStateAndWait(0, 60);
      return;
    } else {
      // The sprite enters the new square on the opposite side: a column of 3 becomes 0, and -1
      // becomes 2.
      sx_ = sx_ < 0 ? 2 : sx_ > 2 ? 0 : sx_;
      sy_ = sy_ < 0 ? 2 : sy_ > 2 ? 0 : sy_;
    }
  }
  if (turned) {
    // Nodes light up at the square where they bend the ray, together with the sound of the turn.
    HighlightNodesAtStep(turnStep);
    PlayRaysSound(kSoundReplayTurn);
  }
  sprite_->SetCel(IsVertical(dir_) ? 1 : 0);
  Place(sprite_.get(), GetSpritePosition());
  SetNextStateAndWait(2, 2);
}

void RaysAttractModeScript::ChangeState() {
  // With the game's objects gone no new state is set, so the replay simply stops.
  if (!raysState || !raysDisplay) return;
  switch (state) {
    case 0:
      NextRay();
      break;
    case 1:
      StartSprite();
      break;
    default:
      StepSprite();
      break;
  }
}
