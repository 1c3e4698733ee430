/*
 * Fills and runs two result dialogs from the GorlanState they hold by reference: one for a round
 * in either theme, one for a single race. CreateControls builds the controls once, most of them
 * hidden, and has to run before ShowResult, which picks pictures, places and texts for the current
 * players and outcome. In the round dialog ShowResult hands each seat to ShowSeat, which also
 * starts a GorlanEndRoundCycle on the seat's figure when animations are on. Doit then runs the
 * twinkle, and OnButton hides the dialog and resets its controls so the next ShowResult can reuse
 * them.
 */
#include "games/maze/gorlanscoredialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gexlib/gexbutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"
#include "shell/util.h"

namespace {

constexpr int32_t kEnterKey = 13;
constexpr int32_t kThemeStep = 50;
constexpr int32_t kTextFont = 31;
// The race result's lines stand on a light panel: the maze's own dark text face.
constexpr int32_t kSimpleFont = 72;
constexpr int32_t kCenter = TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE;

// Vessik's round result: pictures of the Greek theme; the Haunted ones lie kThemeStep higher.
constexpr int32_t kBackground = 3602500;
constexpr int32_t kContinueButton = 3602501;
constexpr int32_t kGreekResult = 3602503;
constexpr int32_t kGoalPose = 3602510;
constexpr int32_t kPlayerPose = 3602520;
// The base itself is already the last Greek pose (3602520 + 11), so the round added here has to be
// at least 1; ShowResult clamps it.
constexpr int32_t kGreekRound = 3602531;  // plus the round
constexpr int32_t kPlaque = 3602552;
constexpr int32_t kHauntedResult = 3602553;
constexpr int32_t kLoseBehind = 3602555;
constexpr int32_t kLoseAbove = 3602556;
constexpr int32_t kTwinkle = 3602557;
constexpr int32_t kHauntedRound = 3602558;
constexpr int32_t kHauntedPose = 3602570;

// A higher priority stands in front. One lose view (5) lies behind the result (20) and the pose
// (25), the other (30) before them, and the round (200) is in front of everything else.
constexpr int32_t kRoundPriority = 200;
constexpr int32_t kPlaquePriority = 50;
constexpr int32_t kTextPriority = 10;
constexpr int32_t kResultPriority = 20;
constexpr int32_t kPosePriority = 25;
constexpr int32_t kLoseBehindPriority = 5;
constexpr int32_t kLoseAbovePriority = 30;
constexpr int32_t kTwinklePriority = 40;
constexpr int32_t kGreekButtonCels[4] = {3, 4, 5, 6};
constexpr int32_t kRoundTicks = 20;
// Both twinkle times are counted in calls of GorlanScoreDialog::Doit, not read from a clock.
constexpr int32_t kTwinkleTicks = 20;
constexpr int32_t kTwinkleRest = 180;

// Gorlan's race result.
constexpr int32_t kSimpleBackground = 3602600;
constexpr int32_t kSimpleButton = 3602601;
constexpr int32_t kSimpleResult = 3602602;
constexpr int32_t kTitleMissed = 3602603;
constexpr int32_t kTitleBeatGoal = 3602604;
constexpr int32_t kTitleWinner = 3602605;  // plus the winner's seat
constexpr int32_t kSoloPiece = 3602610;    // + colour
// Seat 1 as the winner with colour 2 gives 3602615 + 10 + 5 + 2 = 3602632. Colours have to stay
// below 5, or they run into the next group.
constexpr int32_t kRacePiece = 3602615;    // + 10 * seat + 5 * won + colour
constexpr int32_t kSimpleX = 207, kSimpleY = 139;
constexpr int32_t kTitlePriority = 10;
constexpr int32_t kPiecePriority = 15;
constexpr int32_t kLinePriority = 20;
constexpr int32_t kTicksPerSecond = 60;

// The Haunted round result's points: plaques (1, 2), result pictures without and with the goal
// beaten (3 to 6), lose views (7, 8), the twinkle (9, 10) and the poses (11 to 22: seat, six per
// gender, two more when the goal was beaten, four for the winner).
constexpr GorlanPoint kHauntedPoints[23] = {
    {0, 0},    {317, 255}, {63, 255},  {271, 242}, {169, 242}, {264, 215}, {162, 215}, {259, 59},
    {157, 59}, {275, 58},  {173, 58},  {287, 180}, {186, 180}, {272, 156}, {169, 156}, {276, 60},
    {175, 60}, {279, 189}, {178, 189}, {271, 166}, {168, 166}, {273, 60},  {172, 60}};

// Greek pictures carry their place in their own offsets; only the poses stand apart by seat.
GorlanPoint TablePoint(bool haunted, int32_t index) {
  if (index < 0 || index > 22) return {0, 0};
  if (haunted) return kHauntedPoints[index];
  // The pose index is 11 + seat plus even steps, so an odd index means seat 0, which stands 120 to
  // the right of seat 1.
  if (index >= 11) return index % 2 == 1 ? GorlanPoint{120, 0} : GorlanPoint{0, 0};
  return {0, 0};
}

// Null is let through, so ResetControls can pass a control pointer that is still null.
void SetShown(gexFeature* feature, bool shown) {
  if (!feature) return;
  if (shown)
    feature->Show();
  else
    feature->Hide();
}

// Controls are reused from one result to the next, so cel, place and priority are set every time,
// and the picture only when it differs. The cel comes after the picture because it counts within
// that picture.
void PlaceView(gexView* view, int32_t picture, int32_t cel, GorlanPoint at, int32_t priority) {
  if (!view) return;
  if (view->GetView() != picture) view->SetView(picture);
  view->SetCel(cel);
  view->MoveTo(at.x, at.y);
  view->SetPriority(priority);
  view->Show();
}

gexText* AddHiddenText(gexDialogBox& dialog, int32_t font, int32_t width, int32_t height,
                       int32_t priority) {
  gexText* text = dialog.AddText(nullptr, -1, "", font, width, height, 0, 0, priority, kCenter);
  text->Hide();
  return text;
}

void PlaceText(gexText* text, const std::string& value, GorlanPoint at, int32_t width,
               int32_t height, int32_t priority) {
  text->SetWidth(width);
  text->SetHeight(height);
  text->MoveTo(at.x, at.y);
  text->SetPriority(priority);
  // The box has its new size by now; the text is fitted to it, so this has to follow SetWidth and
  // SetHeight.
  text->SetTextToFit(value.c_str());
  text->Show();
}

gexProp* AddHiddenProp(gexDialogBox& dialog, int32_t picture, GorlanPoint at, int32_t priority) {
  gexProp* prop = dialog.AddProp(nullptr, -1, picture, at.x, at.y, priority);
  prop->Hide();
  return prop;
}

gexView* AddHiddenView(gexDialogBox& dialog, int32_t picture, int32_t priority) {
  gexView* view = dialog.AddView(nullptr, -1, picture, 0, 0, priority);
  view->Hide();
  return view;
}

gexButton* AddCloseButton(gexDialogBox& dialog, int32_t picture) {
  gexButton* button =
      dialog.AddButton(nullptr, 0, picture, 0, 0, 1, nullptr, -1, -1, -1, -1, char(kEnterKey));
  button->SetDefaultCels();
  button->SetState(GEX_BUTTON_NORMAL);
  return button;
}

std::string Format(GorlanHost& host, const char* id, const std::vector<std::string>& values) {
  return FormatText(host.GetShellString(id), values);
}

void StopCycle(gexProp* prop) {
  if (prop) prop->SetCycle(nullptr);
}

}  // namespace

// --- The pose cycle ---

GorlanEndRoundCycle::GorlanEndRoundCycle(GorlanState& state, int32_t seat, bool isWinner,
                                         bool beatGoal)
    : state_(state), beatGoal_(beatGoal), isWinner_(isWinner), seat_(seat) {}

// Starts a run from one cel to another, in either direction. It needs the client and lastCel that
// the base's Init sets up. The target is clamped to the picture's cels, and the direction is taken
// after the start cel is set, since it compares the target with where the client now stands.
void GorlanEndRoundCycle::PlayFrom(int32_t from, int32_t to, int32_t ticks) {
  client->SetCycleSpeed(ticks);
  client->SetCel(from);
  target = std::clamp(to, 0, lastCel);
  direction = target >= client->GetCel() ? 1 : -1;
}

void GorlanEndRoundCycle::Init(gexProp* prop, bool hideWhenDone) {
  gexCycleForwardTo::Init(prop, hideWhenDone);
  if (!prop) return;
  const bool haunted = state_.GetMazeTheme() == MAZE_MT_HAUNTED;
  // Later lines override earlier ones. In Greek, a figure that beat the goal without winning steps
  // every 10 ticks and the others every 20. In Haunted the winner takes 20 and the others 10,
  // except that seat 1 in a one-player game takes 5 when its beatGoal_ is set, even as the winner.
  int32_t ticks = haunted || (beatGoal_ && !isWinner_) ? 10 : 20;
  if (haunted && isWinner_) ticks = 20;
  if (haunted && seat_ == 1 && state_.GetNumPlayersInGame() == 1 && beatGoal_) ticks = 5;
  PlayFrom(0, lastCel, ticks);
}

// As the base's step, but the target cel stays for its step time before this cycle's own
// CycleDone chooses what follows.
void GorlanEndRoundCycle::Doit() {
  if (!active || !client) return;
  if (client->GetCel() == target) {
    if (IsTimeToStep()) CycleDone();
    return;
  }
  const int32_t next = NextCel();
  if (next == client->GetCel()) return;
  // The step is cut off at the target in both directions; a cel that passed it would miss the
  // equality test above, and the run would not end there.
  client->SetCel(direction > 0 ? std::min(next, target) : std::max(next, target));
}

// Chooses the next run each time one ends. Haunted figures repeat the whole picture until the game
// is over, then play one closing run and finish. Greek figures never finish: the winner swings
// between two cels after its first full run, and the others repeat from cel 0. The game-over state
// is read afresh at each end, while playedOnce_ stays set for the life of the cycle.
void GorlanEndRoundCycle::CycleDone() {
  constexpr int32_t kSwingLow = 4, kSwingHigh = 7;
  const bool firstEnd = !playedOnce_;
  playedOnce_ = true;
  if (state_.GetMazeTheme() == MAZE_MT_HAUNTED) {
    if (!state_.IsGameOver()) {
      PlayFrom(0, lastCel, client->GetCycleSpeed());
      return;
    }
    if (!firstEnd) {
      // Deletes this cycle: nothing of it may be touched after this line.
      gexCycle::CycleDone();
      return;
    }
    // The closing run normally covers just the last two cels. Seat 1 in a one-player game goes
    // back further: to lastCel - 3 with beatGoal_ set, otherwise through the whole picture. The
    // clamp below covers pictures with too few cels.
    int32_t from = lastCel - 1;
    if (seat_ == 1 && state_.GetNumPlayersInGame() == 1) from = beatGoal_ ? lastCel - 3 : 0;
    PlayFrom(std::max(from, 0), lastCel, 10);
    return;
  }
  if (!isWinner_ || lastCel <= kSwingLow) {
    PlayFrom(0, lastCel, client->GetCycleSpeed());
    return;
  }
  // With lastCel 9 the winner plays 0 to 9, then 4 to 7, then 6 down to 4, then 5 to 7, and so on.
  // Each swing starts one cel inside the end just reached, so an end cel is not shown twice in a
  // row.
  const int32_t high = std::min(kSwingHigh, lastCel);
  if (firstEnd)
    PlayFrom(kSwingLow, high, 10);
  else if (client->GetCel() >= high)
    PlayFrom(high - 1, kSwingLow, 10);
  else
    PlayFrom(kSwingLow + 1, high, 10);
}

// --- Vessik's round result ---

GorlanScoreDialog::GorlanScoreDialog(GorlanState& state)
    : gexDialogBox(true, nullptr), state_(state) {}

void GorlanScoreDialog::CreateControls() {
  const int32_t theme = IsHaunted() ? kThemeStep : 0;
  SetBackground(kBackground + theme, 0);
  round_ = AddProp(nullptr, -1, kGreekRound + 1, 0, 0, 1);
  continue_ = AddCloseButton(*this, kContinueButton + theme);
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
    Seat& s = seats_[seat];
    s.plaque = AddHiddenProp(*this, kPlaque, {0, 0}, kPlaquePriority);
    s.name = AddHiddenText(*this, kTextFont, 80, 16, kTextPriority);
    s.score = AddHiddenText(*this, kTextFont, 100, 12, kTextPriority);
    s.bonus = AddHiddenText(*this, kTextFont, 100, 12, kTextPriority);
    s.result = AddHiddenView(*this, kGreekResult + theme, kResultPriority);
    // The picture and place given here are only starting values; ShowSeat sets both before the
    // pose is shown.
    s.pose = AddHiddenProp(*this, kHauntedPose, {250 - 150 * seat, 70}, kPosePriority);
    s.lose[0] = AddHiddenView(*this, kLoseBehind, kLoseBehindPriority);
    s.lose[1] = AddHiddenView(*this, kLoseAbove, kLoseAbovePriority);
  }
  twinkle_ = AddHiddenProp(*this, kTwinkle, {0, 0}, kTwinklePriority);
}

void GorlanScoreDialog::ShowResult() {
  const bool haunted = IsHaunted();
  const int32_t theme = haunted ? kThemeStep : 0;
  const int32_t players = state_.GetNumPlayersInGame();
  // The table's points are the dialog's own in both themes: both stand in the screen's middle.
  Center(0, 0);
  continue_->MoveTo(0, 0);
  continue_->SetView(kContinueButton + theme);
  if (haunted)
    continue_->SetDefaultCels();
  else
    continue_->SetCels(kGreekButtonCels[0], kGreekButtonCels[1], kGreekButtonCels[2],
                       kGreekButtonCels[3]);
  continue_->SetState(GEX_BUTTON_NORMAL);
  continue_->Show();

  // The flag passed to HasBeatenGoal selects the seat: false for seat 0, true for seat 1.
  const std::array<bool, MAZE_MAX_PLAYERS> beat = {state_.HasBeatenGoal(false),
                                                   state_.HasBeatenGoal(true)};
  // Stays -1 until the game is over, so no seat takes the winner's pose after an earlier round.
  // With one player, seat 1 stands for the goal and wins when seat 0 has not beaten it.
  int32_t winner = -1;
  if (state_.IsGameOver()) winner = players == 1 ? (beat[0] ? 0 : 1) : state_.GetWinner();

  // Haunted keeps all rounds as cels of one picture, Greek has a picture for each. Round 2 is cel
  // 1 of 3602558 in Haunted and cel 0 of 3602533 in Greek.
  const int32_t round = std::clamp(state_.GetRound(), 1, MAZE_NUM_ROUNDS);
  if (haunted) {
    PlaceView(round_, kHauntedRound, round - 1, {0, 0}, kRoundPriority);
    StopCycle(round_);
  } else {
    PlaceView(round_, kGreekRound + round, 0, {0, 0}, kRoundPriority);
    round_->SetCycleSpeed(kRoundTicks);
    round_->SetCycle(new gexCycleForward());
  }
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) ShowSeat(seat, beat[seat], winner);

  if (haunted && state_.Host().AreAnimationsOn())
    twinkle_->MoveTo(TablePoint(true, 9 + (beat[0] ? 1 : 0)).x,
                     TablePoint(true, 9 + (beat[0] ? 1 : 0)).y);
  // Starts hidden with the count at zero, so the first twinkle comes a full kTwinkleRest after the
  // result appears.
  twinkle_->Hide();
  twinkleTicks_ = 0;
  Show();
}

// Sets up one side of the result. A seat without a player still gets its result picture and a
// pose, the goal's; only its plaque and texts are hidden.
void GorlanScoreDialog::ShowSeat(int32_t seat, bool beat, int32_t winner) {
  const bool haunted = IsHaunted();
  const int32_t theme = haunted ? kThemeStep : 0;
  const bool hasPlayer = seat < state_.GetNumPlayersInGame();
  Seat& s = seats_[seat];
  // Haunted uses the same two pictures for both seats and tells them apart by place: seat 1 with
  // the goal beaten takes point 3 + 1 + 2 = 6, {162, 215}. Greek has separate pictures for each
  // seat.
  if (haunted)
    PlaceView(s.result, kHauntedResult + (beat ? 1 : 0), 0,
              TablePoint(true, 3 + seat + 2 * (beat ? 1 : 0)), kResultPriority);
  else
    PlaceView(s.result, kGreekResult + (beat ? 1 : 0) + 2 * seat, 0, {0, 0}, kResultPriority);

  if (hasPlayer) {
    ShowSeatTexts(seat, beat);
  } else {
    for (gexFeature* f : {static_cast<gexFeature*>(s.plaque), static_cast<gexFeature*>(s.name),
                          static_cast<gexFeature*>(s.score), static_cast<gexFeature*>(s.bonus)})
      f->Hide();
  }

  const bool isWinner = winner == seat;
  const int32_t pose = isWinner ? 2 : beat ? 1 : 0;
  // The old cycle goes before the picture changes; with animations off no new one replaces it, and
  // it would keep moving the cel.
  StopCycle(s.pose);
  if (hasPlayer) {
    const int32_t gender = state_.GetPieceGender(seat) == MAZE_BOY ? 1 : 0;
    // A pose has two colours of three pictures each; a larger value would reach into the other
    // gender's pictures or past the last pose.
    const int32_t colour = std::clamp(state_.GetPieceColor(seat), 0, 1);
    // A winning boy of colour 1 in seat 0 takes point 11 + 0 + 6 + 4 = 21, {273, 60}, and picture
    // 3602520 + 6 + 3 + 2 = 3602531, or 3602581 in Haunted.
    const int32_t index = 11 + seat + 6 * gender + (isWinner ? 4 : beat ? 2 : 0);
    PlaceView(s.pose, kPlayerPose + theme + 6 * gender + 3 * colour + pose, 0,
              TablePoint(haunted, index), kPosePriority);
  } else {
    PlaceView(s.pose, kGoalPose + theme + pose, 0, {0, 0}, kPosePriority);
  }
  // Without animations the figure stands still on its final cel.
  if (!state_.Host().AreAnimationsOn())
    s.pose->SetCel(s.pose->GetLastCel());
  else
    s.pose->SetCycle(new GorlanEndRoundCycle(state_, seat, isWinner, beat));

  for (gexView* lose : s.lose) {
    // Each lose view is placed with its own picture and priority, so the pair keeps enclosing the
    // pose from behind and in front.
    if (haunted && !beat)
      PlaceView(lose, lose->GetView(), 0, TablePoint(true, 7 + seat), lose->GetPriority());
    else
      lose->Hide();
  }
}

void GorlanScoreDialog::ShowSeatTexts(int32_t seat, bool beat) {
  Seat& s = seats_[seat];
  GorlanHost& host = state_.Host();
  const std::string name = host.GetPlayerName(seat);
  const std::string score =
      Format(host, "SID_MAZE_SCOREFORMAT", {std::to_string(state_.GetPlayerScore(seat))});
  const std::string bonus =
      Format(host, "SID_MAZE_BONUSFORMAT", {std::to_string(state_.GetPlayerExitBonus(seat))});
  // Haunted texts are placed relative to the seat's plaque and one priority above it: for seat 0
  // the plaque is at {317, 255} and the name at {333, 266}.
  if (IsHaunted()) {
    const GorlanPoint at = TablePoint(true, 1 + seat);
    PlaceView(s.plaque, kPlaque, 0, at, kPlaquePriority);
    const int32_t above = kPlaquePriority + 1;
    PlaceText(s.name, name, {at.x + 16, at.y + 11}, 90, 16, above);
    PlaceText(s.score, score, {at.x + 25, at.y + 25}, 100, 12, above);
    PlaceText(s.bonus, bonus, {at.x + 25, at.y + 37}, 100, 12, above);
    return;
  }
  s.plaque->Hide();
  // Greek has no plaque. The three lines lie 14 apart, and the whole block sits 13 lower when the
  // goal was beaten.
  const GorlanPoint at = {seat == 0 ? 212 : 87, beat ? 232 : 219};
  PlaceText(s.name, name, at, 106, 20, kTextPriority);
  PlaceText(s.score, score, {at.x, at.y + 14}, 106, 20, kTextPriority);
  PlaceText(s.bonus, bonus, {at.x, at.y + 28}, 106, 20, kTextPriority);
}

// Runs the Haunted twinkle. After kTwinkleRest calls it appears at cel 0, holds each cel for
// kTwinkleTicks calls and hides after the last. One counter serves both phases, so it is cleared
// at every change.
void GorlanScoreDialog::Doit() {
  gexDialogBox::Doit();
  if (!IsShown() || !IsHaunted() || !twinkle_ || !state_.Host().AreAnimationsOn()) return;
  ++twinkleTicks_;
  if (twinkle_->IsVisible()) {
    if (twinkleTicks_ < kTwinkleTicks) return;
    twinkleTicks_ = 0;
    if (twinkle_->GetCel() >= twinkle_->GetLastCel())
      twinkle_->Hide();
    else
      twinkle_->SetCel(twinkle_->GetCel() + 1);
  } else if (twinkleTicks_ >= kTwinkleRest) {
    twinkleTicks_ = 0;
    twinkle_->SetCel(0);
    twinkle_->Show();
  }
}

void GorlanScoreDialog::OnButton(int32_t id) {
  if (!VASSERT(id == BUTTON_CONTINUE)) return;
  Hide();
  ResetControls();
}

// Stops the cycles so that nothing keeps animating in a hidden dialog. The plaques and result
// views are left as they are, because ShowSeat places or hides them on each showing.
void GorlanScoreDialog::ResetControls() {
  for (Seat& s : seats_) {
    StopCycle(s.pose);
    for (gexFeature* f : {static_cast<gexFeature*>(s.pose), static_cast<gexFeature*>(s.name),
                          static_cast<gexFeature*>(s.score), static_cast<gexFeature*>(s.bonus),
                          static_cast<gexFeature*>(s.lose[0]), static_cast<gexFeature*>(s.lose[1])})
      SetShown(f, false);
  }
  SetShown(twinkle_, false);
  StopCycle(round_);
  StopCycle(continue_);
}

// --- Gorlan's race result ---

GorlanSimpleScoreDialog::GorlanSimpleScoreDialog(GorlanState& state)
    : gexDialogBox(true, nullptr), state_(state) {}

// Splits the time left under the goal into minutes, seconds and hundredths; a time over the goal
// gives zeros. With 7200 goal ticks and 3455 elapsed, 3745 remain: 1 minute, 62 % 60 = 2 seconds,
// and 25 ticks * 10 / 6 = 41 hundredths. The hundredths are rounded down and reach 98 at most.
GorlanSimpleScoreDialog::Margin GorlanSimpleScoreDialog::UnderGoal(int32_t goalTicks,
                                                                   int32_t elapsedTicks) {
  const int32_t m = std::max(goalTicks - elapsedTicks, 0);
  const int32_t minute = 60 * kTicksPerSecond;
  return {m / minute, (m / kTicksPerSecond) % 60, (m % kTicksPerSecond) * 10 / 6};
}

void GorlanSimpleScoreDialog::CreateControls() {
  SetBackground(kSimpleBackground, 0);
  result_ = AddProp(nullptr, -1, kSimpleResult, 0, 0, 1);
  ok_ = AddCloseButton(*this, kSimpleButton);
  title_ = AddHiddenProp(*this, kTitleMissed, {0, 0}, kTitlePriority);
  for (gexView*& piece : pieces_) piece = AddHiddenView(*this, kSoloPiece, kPiecePriority);
  for (gexText*& line : lines_) line = AddHiddenText(*this, kSimpleFont, 80, 16, kTextPriority);
}

void GorlanSimpleScoreDialog::ShowLine(int32_t line, const std::string& text, int32_t x, int32_t y,
                                       int32_t width) {
  PlaceText(lines_[line], text, {x, y}, width, 20, kLinePriority);
}

void GorlanSimpleScoreDialog::ShowPiece(int32_t seat, int32_t picture) {
  // A picture number below 1 means no piece for this seat.
  if (picture < 1) {
    pieces_[seat]->Hide();
    return;
  }
  PlaceView(pieces_[seat], picture, 0, {0, 0}, kPiecePriority);
}

void GorlanSimpleScoreDialog::ShowResult() {
  MoveTo(kSimpleX, kSimpleY);
  ok_->SetState(GEX_BUTTON_NORMAL);
  ok_->Show();
  result_->SetCel(result_->GetLastCel());
  result_->Show();
  GorlanHost& host = state_.Host();
  const int32_t winner = state_.GetWinner();
  // Everything is hidden first because the branches below show different sets: two pieces for a
  // race of two, one for a lone player who won, none for one who missed the goal.
  for (gexText* line : lines_) line->Hide();
  for (gexView* piece : pieces_) piece->Hide();
  if (state_.GetNumPlayersInGame() == 2) {
    // A negative winner is shown as seat 0. Used as it is, -1 would make the loser seat 2 and pick
    // the picture before the first winner title.
    const int32_t shown = winner < 0 ? 0 : winner;
    const int32_t loser = 1 - shown;
    // Seat 0's texts stand on the right and seat 1's on the left, whoever won; the loser's name
    // lies lower, on its own side.
    const int32_t winnerX = shown == 0 ? 195 : 30;
    ShowLine(0, Format(host, "SID_MAZE_WIN_FORMAT_SM", {host.GetPlayerName(shown)}), winnerX, 111,
             160);
    ShowLine(1, Format(host, "SID_MAZE_WIN_FORMAT_END", {}), winnerX, 131, 160);
    ShowLine(2, host.GetPlayerName(loser), loser == 0 ? 195 : 30, 171, 160);
    PlaceView(title_, kTitleWinner + shown, 0, {0, 0}, kTitlePriority);
    for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat)
      ShowPiece(seat,
                kRacePiece + 10 * seat + 5 * (seat == shown ? 1 : 0) + state_.GetPieceColor(seat));
  } else {
    const int32_t x = 92;
    const std::string name = host.GetPlayerName(0);
    // With one player, winner 0 means the goal time was beaten; any other value shows the
    // missed-goal texts.
    if (winner == 0) {
      const Margin m = UnderGoal(state_.GetGoalTime(), state_.GetRoundTime());
      // Seconds and hundredths are padded to two digits and minutes are not, so the values above
      // go in as 1, 02 and 41.
      const auto two = [](int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
      ShowLine(0, Format(host, "SID_MAZE_WIN_FORMAT_SM", {name}), x, 147, 200);
      ShowLine(1,
               Format(host, "SID_MAZE_UNDERGOAL_FORMAT",
                      {std::to_string(m.minutes), two(m.seconds), two(m.hundredths)}),
               x, 167, 200);
      ShowLine(2, Format(host, "SID_MAZE_UNDERGOAL_REMAINDER", {}), x, 187, 200);
      PlaceView(title_, kTitleBeatGoal, 0, {0, 0}, kTitlePriority);
      ShowPiece(0, kSoloPiece + state_.GetPieceColor(0));
    } else {
      ShowLine(0, Format(host, "SID_MAZE_FINISHEDMAZE_FORMAT", {name}), x, 147, 200);
      ShowLine(1, Format(host, "SID_MAZE_DIDNTBEATGOAL", {}), x, 167, 200);
      ShowLine(2, Format(host, "SID_MAZE_DIDNTBEATGOAL2", {}), x, 187, 200);
      PlaceView(title_, kTitleMissed, 0, {0, 0}, kTitlePriority);
    }
  }
  Show();
}

void GorlanSimpleScoreDialog::OnButton(int32_t id) {
  if (!VASSERT(id == BUTTON_OK)) return;
  Hide();
  ResetControls();
}

// The result picture and the button are not hidden here; ShowResult sets them up again each time.
void GorlanSimpleScoreDialog::ResetControls() {
  for (gexText* line : lines_) SetShown(line, false);
  for (gexView* piece : pieces_) SetShown(piece, false);
  SetShown(title_, false);
}
