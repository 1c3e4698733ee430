/*
 * Plays the game without a screen by acting as both its host and its player. Each Tick makes a
 * move if one is due, runs the cued game step and then advances the turn clocks. The host
 * callbacks log what happens and cue the next step, which keeps the game moving until the replay
 * dialog shows.
 */
#include "games/mahjong/model/mjclassicdriver.h"

#include <utility>

namespace {

// The room script enters its first step ten ticks after the room opens.
constexpr int32_t kFirstStepTicks = 10;

}  // namespace

// Members are built in the order of their declaration, so random_ does not exist yet while game_
// is constructed with this host.
MJHeadlessGame::MJHeadlessGame(MahjongLayoutFiles files, std::string classicName,
                               MJDriverSettings settings)
    : settings_(std::move(settings)),
      game_(state_, *this, std::move(files), std::move(classicName)),
      random_(std::make_unique<Random>(settings_.seed)) {}

int32_t MJHeadlessGame::RandomInt(int32_t n) {
  // For n of 0 or less nothing is drawn, so the random sequence does not advance.
  return n > 0 ? static_cast<int32_t>(random_->NextBelow(uint32_t(n))) : 0;
}

void MJHeadlessGame::Enter() {
  state_.Reset();
  random_->Seed(settings_.seed);
  CueGameStep(kFirstStepTicks);
}

bool MJHeadlessGame::Replay(MJReplayChoice choice, int32_t maxTicks) {
  game_.ChooseReplay(choice);
  return RunToReplay(maxTicks);
}

bool MJHeadlessGame::RunToReplay(int32_t maxTicks) {
  replayShown_ = false;
  for (int32_t tick = 0; tick < maxTicks && !replayShown_ && !left_; ++tick) Tick();
  return replayShown_;
}

void MJHeadlessGame::Tick() {
  ++ticks_;
  MakeMove();
  if (cueAt_ >= 0 && ticks_ >= cueAt_) {
    // Cleared before the step, because GameStep may cue the next one and a later reset would lose
    // it. The phase is logged first for the same reason: the step can change it.
    cueAt_ = -1;
    phases_.push_back(state_.GetGamePhase());
    game_.GameStep();
  }
  if (!state_.IsNoMoveYet())
    for (int32_t seat = 0; seat < settings_.players; ++seat) game_.TimerTick(seat);
}

void MJHeadlessGame::MakeMove() {
  const int32_t seat = state_.GetCurrentPlayer();
  if (state_.GetGamePhase() != MJPHASE_PLAY || game_.IsBusy() || seat == settings_.idleSeat ||
      (game_.UseTimer() && game_.IsPaused(seat))) {
    // The countdown restarts whenever the seat cannot move, so with 30 ticks the move comes on the
    // 30th playable tick in a row.
    thinkLeft_ = settings_.thinkTicks;
    return;
  }
  if (--thinkLeft_ > 0) return;
  thinkLeft_ = settings_.thinkTicks;
  if (settings_.useHintCommand) {
    game_.ShowHint();
    game_.RemoveHintedPair();
    return;
  }
  state_.ClearSelection();
  if (!game_.FindMatch()) return;
  const int32_t first = state_.GetSelectedTile(0);
  const int32_t second = state_.GetSelectedTile(1);
  // The found pair is deselected again so that the two clicks select and match the tiles as a
  // player's would.
  state_.ClearSelection();
  game_.ClickTile(first);
  game_.ClickTile(second);
}

void MJHeadlessGame::AnimateRemoval(int32_t first, int32_t second) {
  matches_.push_back({state_.GetMatchesMade(), state_.GetCurrentPlayer(), first, second,
                      state_.GetTile(first).face, state_.GetTile(second).face});
  CueGameStep(settings_.removalTicks);
}

void MJHeadlessGame::PlayWinAnimation() {
  celebrated_ = true;
  CueGameStep(settings_.celebrationTicks);
}

void MJHeadlessGame::OpenLayoutChooser() {
  // The player takes the layout of the settings at once, as the chooser's OK does.
  state_.SetGamePhase(MJPHASE_DEAL);
  // A delay of 0 leaves the step to Tick instead of calling GameStep from inside a callback.
  CueGameStep(0);
}

void MJHeadlessGame::ShowScore(bool advance) {
  // Without `advance` neither the phase nor the cue changes.
  if (!advance) return;
  state_.SetGamePhase(MJPHASE_REPLAY);
  CueGameStep(0);
}

MJMahjongStatistics* MJHeadlessGame::GetStatistics(int32_t seat) {
  return seat >= 0 && seat < settings_.players ? &statistics_[size_t(seat)] : nullptr;
}
