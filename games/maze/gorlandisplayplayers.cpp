// The seats' side of the maze screen: faces and plates, head-up texts, status icons, the exit
// markers' frames, rising scores, thrown weapons and the vampire's bite.
#include <algorithm>
#include <cstdio>
#include <string>

#include "games/maze/gorlandisplay.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kFramePriority = 2000;
constexpr int32_t kFloatingPriority = 5000;
// Every head-up text stands on a light plate or banner: Greek Vessik's in the ink label font,
// Gorlan's and Haunted Vessik's in the maze's own rounded faces, dark enough for the light.
constexpr int32_t kFont = 72;
constexpr int32_t kGorlanFont = 156;
constexpr int32_t kHauntedFont = 157;
constexpr int32_t kLeftMiddle = TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE;
constexpr int32_t kRightMiddle = TEXT_ALIGN_RIGHT | TEXT_ALIGN_MIDDLE;
constexpr int32_t kCentred = TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE;
constexpr int32_t kMarkerCels = 5;
// The line under the round's number on the second seat's plate.
constexpr int32_t kAskX = 146, kAskY = 52, kAskWidth = 137;

// Box, place and alignment of a head-up text, then its text, shown.
void Put(gexText& text, const std::string& line, int32_t x, int32_t y, int32_t width,
         int32_t height, int32_t alignment, bool fit = false) {
  text.SetWidth(width);
  text.SetHeight(height);
  text.SetAlignment(alignment);
  text.MoveTo(x, y);
  if (fit)
    text.SetTextToFit(line.c_str());
  else
    text.SetText(line.c_str());
  text.Show();
}

std::string Format(const std::string& format, int32_t value) {
  char line[128];
  std::snprintf(line, sizeof line, format.c_str(), value);
  return line;
}

}  // namespace

void GorlanDisplay::CreatePlayerViews() {
  const bool vessik = state_.GetGameType() == MAZE_GT_REGULAR;
  if (GEXshell)
    GEXshell->SetWindowTitle(
        state_.Host().GetShellString(vessik ? "SID_MAZE_VESSIK" : "SID_MAZE_GORLAN").c_str());
  CreatePlayerDisplays();
  monsterPlaque_ = std::make_unique<GorlanMonsterPlaque>();
  monsterPlaque_->InitWithView(3602272, 0, 0, 0, -1);
  for (int32_t i = 0; i < GORLAN_FLOATING_SCORES; ++i) {
    auto score = std::make_unique<GorlanFloatingScore>(i);
    // Each start sets the seat's colour font.
    score->Setup("", kFont, 60, 20, 0, 0, kFloatingPriority, kCentred, -1);
    score->Hide();
    floating_[i] = std::move(score);
  }
  whoseWinning_ = MakeHeadUpText(200, 60, 300, 3, kCentred);
  for (int32_t p = 0; p < MAZE_MAX_PLAYERS; ++p) {
    names_[p] = MakeHeadUpText(130, 24, 0, 0, kCentred);
    scores_[p] = MakeHeadUpText(130, 24, 0, 0, kCentred);
    bonusTexts_[p] = MakeHeadUpText(130, 24, 0, 0, kCentred);
  }
  currentBonusLabel_ = MakeHeadUpText(150, 20, 332, 5, kLeftMiddle);
  bonus_ = MakeHeadUpText(150, 20, 325, 25, kCentred);
  roundGoalLabel_ = MakeHeadUpText(150, 20, 335, 45, kLeftMiddle);
  roundGoal_ = MakeHeadUpText(150, 20, 325, 65, kCentred);
  roundAsk_ = MakeHeadUpText(kAskWidth, 20, kAskX, kAskY, kCentred);
}

// One display per seated player; the second seat of a one-player game has none.
void GorlanDisplay::CreatePlayerDisplays() {
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
    playerDisplays_[seat].reset();
    if (seat >= state_.GetNumPlayersInGame()) continue;
    playerDisplays_[seat] = std::make_unique<GorlanPlayerDisplay>(state_);
    playerDisplays_[seat]->Init(seat);
  }
}

GorlanPlayerDisplay* GorlanDisplay::PlayerDisplay(int32_t seat) const {
  return seat >= 0 && seat < MAZE_MAX_PLAYERS ? playerDisplays_[seat].get() : nullptr;
}

GorlanPoint GorlanDisplay::GetSeatPosition(int32_t seat) {
  return GetSeatLayout(state_, seat).character;
}

void GorlanDisplay::ShowPlayerDisplays() {
  const bool vessik = state_.GetGameType() == MAZE_GT_REGULAR;
  const bool greek = state_.GetMazeTheme() == MAZE_MT_GREEK;
  const bool alone = state_.GetNumPlayersInGame() == 1;
  for (auto& display : playerDisplays_)
    if (display) display->Show(kFramePriority);
  if (vessik && greek && alone)
    monsterPlaque_->Show(state_, kFramePriority);
  else
    monsterPlaque_->Hide();
}

// The seats changed, or a player's name or piece did: the displays are made again.
void GorlanDisplay::UpdatePlaques() {
  for (auto& display : playerDisplays_)
    if (display) display->Hide();
  CreatePlayerDisplays();
  ShowPlayerDisplays();
  UpdateIndicators();
}

// --- Head-up texts ---

int32_t GorlanDisplay::HeadUpFont() const {
  if (state_.GetGameType() == MAZE_GT_SIMPLE) return kGorlanFont;
  return state_.GetMazeTheme() == MAZE_MT_HAUNTED ? kHauntedFont : kFont;
}

void GorlanDisplay::UpdateScores() {
  bonus_->Hide();
  currentBonusLabel_->Hide();
  for (int32_t p = 0; p < MAZE_MAX_PLAYERS; ++p) {
    names_[p]->Hide();
    scores_[p]->Hide();
    bonusTexts_[p]->Hide();
  }
  roundGoalLabel_->Hide();
  roundGoal_->Hide();
  UpdateRoundAsk();
  GorlanHost& host = state_.Host();
  const int32_t players = std::min(state_.GetNumPlayersInGame(), MAZE_MAX_PLAYERS);
  const int32_t font = HeadUpFont();
  for (auto* text : {names_[0].get(), names_[1].get(), scores_[0].get(), scores_[1].get(),
                     bonusTexts_[0].get(), bonusTexts_[1].get(), currentBonusLabel_.get(),
                     bonus_.get(), roundGoalLabel_.get(), roundGoal_.get(), whoseWinning_.get()})
    text->SetFont(font);
  if (state_.GetGameType() != MAZE_GT_REGULAR) {
    for (int32_t p = 0; p < players; ++p)
      Put(*names_[p], host.GetPlayerName(p), 528 - 414 * p, 13, 160, 24,
          p == 0 ? kRightMiddle : kLeftMiddle, true);
    return;
  }
  const std::string bonusFormat = host.GetShellString("SID_MAZE_PLAYERBONUS_FORMAT");
  for (int32_t p = 0; p < players; ++p) {
    const int32_t x = 520 - 370 * p;
    const int32_t align = p == 0 ? kRightMiddle : kLeftMiddle;
    Put(*names_[p], host.GetPlayerName(p), x, 9, 130, 24, align, true);
    Put(*scores_[p], std::to_string(state_.GetPlayerScore(p)), x, 33, 130, 24, align);
    Put(*bonusTexts_[p], Format(bonusFormat, state_.GetPlayerExitBonus(p)), x, 57, 130, 24, align);
  }
  Put(*currentBonusLabel_, host.GetShellString("SID_MAZE_CURRENTBONUS"), 332, 5, 150, 20,
      kLeftMiddle);
  UpdateCurrentBonusText();
  if (players != 1) return;
  Put(*roundGoalLabel_, host.GetShellString("SID_MAZE_ROUNDGOAL"), 335, 45, 150, 20, kLeftMiddle);
  Put(*roundGoal_, std::to_string(GetRoundGoalShown(state_)), 325, 65, 150, 20, kCentred);
}

bool GorlanDisplay::IsPlaying(int32_t gameType, int32_t players) const {
  const int32_t stage = state_.GetStage();
  return state_.GetGameType() == gameType && state_.GetNumPlayersInGame() == players &&
         (stage == MAZE_GS_PLAY_START || stage == MAZE_GS_PLAY);
}

// Alone in Vessik the second seat's plate, under the round's number, says what the round asks: the
// stars left to gather, and once the last is taken, where the exit opened.
void GorlanDisplay::UpdateRoundAsk() {
  if (!IsPlaying(MAZE_GT_REGULAR, 1)) {
    roundAsk_->Hide();
    return;
  }
  GorlanHost& host = state_.Host();
  const int32_t left = state_.CountItemsLeft();
  Put(*roundAsk_,
      left > 0 ? Format(host.GetShellString("SID_MAZE_STARSLEFT_FORMAT"), left)
               : host.GetShellString("SID_MAZE_EXITOPEN"),
      kAskX, kAskY, kAskWidth, 20, kCentred, true);
}

void GorlanDisplay::UpdateCurrentBonusText() {
  if (state_.GetGameType() != MAZE_GT_REGULAR) return;
  Put(*bonus_, std::to_string(state_.GetRoundBonus()), 325, 25, 150, 20, kCentred);
}

// Shown while two players race in Gorlan; the round's end takes it down.
void GorlanDisplay::UpdateWhoseWinning() {
  if (!IsPlaying(MAZE_GT_SIMPLE, 2)) {
    whoseWinning_->Hide();
    return;
  }
  GorlanHost& host = state_.Host();
  whoseWinning_->SetFont(HeadUpFont());
  const std::string leader = state_.GetLeaderName();
  const std::string nobody = host.GetShellString("SID_MAZE_NOONELEADS");
  char line[160];
  std::snprintf(line, sizeof line, host.GetShellString("SID_MAZE_WHOSEWINNING_FORMAT").c_str(),
                leader.c_str());
  whoseWinning_->SetText(leader == nobody ? nobody.c_str() : line);
  whoseWinning_->Show();
}

// --- Rising scores ---

void GorlanDisplay::ShowFloatingScore(int32_t player, int32_t points) {
  if (player < 0 || player >= MAZE_MAX_PLAYERS) return;
  // Five free texts in a row make one outlined number; without them the change rises unseen.
  for (int32_t first = 0; first + 5 <= GORLAN_FLOATING_SCORES; first += 5) {
    const bool free = std::none_of(floating_.begin() + first, floating_.begin() + first + 5,
                                   [](const auto& score) { return score->IsActive(); });
    if (!free) continue;
    for (int32_t i = first; i < first + 5; ++i) floating_[i]->Start(state_, player, points);
    return;
  }
}

void GorlanDisplay::MoveFloatingScores() {
  for (auto& score : floating_) score->Tick();
}

void GorlanDisplay::ResetFloatingScores() {
  for (auto& score : floating_)
    if (score) score->Stop();
}

// --- Status icons ---

void GorlanDisplay::FlyIndicator(int32_t player, int32_t slot, int32_t kind) {
  GorlanPlayerDisplay* display = PlayerDisplay(player);
  if (!display || slot < 0 || slot >= MAZE_MAX_INDICATORS) return;
  // The icon of the slot's place in the walk of UpdateIndicators: the first one not yet flying.
  for (int32_t i = 0; i < MAZE_MAX_INDICATORS; ++i) {
    GorlanStatusIcon& icon = display->Icon(i);
    if (icon.IsFlying()) continue;
    const GorlanPoint piece = state_.GetPlayerDrawPosition(player);
    icon.SetView(state_.GetIndicatorView(kind));
    icon.SetCel(0);
    icon.FlyTo({piece.x, piece.y - 10}, GetIndicatorPosition(state_.GetMazeTheme(), player, slot));
    UpdateIndicators();
    return;
  }
}

void GorlanDisplay::UpdateIndicators() {
  for (int32_t p = 0; p < MAZE_MAX_PLAYERS; ++p) {
    GorlanPlayerDisplay* display = PlayerDisplay(p);
    if (!display) continue;
    const bool playing = p < state_.GetNumPlayersInGame();
    int32_t next = 0;
    for (int32_t slot = 0; slot < MAZE_MAX_INDICATORS && next < MAZE_MAX_INDICATORS; ++slot) {
      if (display->Icon(next).IsFlying()) {
        ++next;
        continue;
      }
      const int32_t kind = playing ? state_.GetPlayerIndicator(p, slot) : 0;
      if (kind == 0) continue;
      const int32_t group = state_.GetItemIndicator(kind);
      const int32_t time = GetIndicatorTime(state_, p, group);
      if (time == 0) {
        state_.SetPlayerIndicator(p, slot, 0);
        continue;
      }
      GorlanStatusIcon& icon = display->Icon(next++);
      const GorlanPoint at = GetIndicatorPosition(state_.GetMazeTheme(), p, slot);
      const int32_t picture = state_.GetIndicatorView(kind);
      if (picture > 0 && icon.GetView() != picture) icon.SetView(picture);
      icon.SetCel(GetIndicatorCel(group, time));
      icon.MoveTo(at.x, at.y);
      icon.Show();
    }
    for (; next < MAZE_MAX_INDICATORS; ++next)
      if (!display->Icon(next).IsFlying()) display->Icon(next).Hide();
  }
}

// --- Exit markers ---

void GorlanDisplay::UpdateExitMarkers() {
  const bool gorlan = state_.GetGameType() == MAZE_GT_SIMPLE;
  const bool open = state_.IsExitOpen() && state_.GetStage() >= MAZE_GS_PLAY_START;
  for (int32_t p = 0; p < std::min(state_.GetNumPlayersInGame(), MAZE_MAX_PLAYERS); ++p) {
    const int32_t frame = markerFrames_[p];
    if (gorlan && playerDisplays_[p]) playerDisplays_[p]->SetMarkerCel(frame);
    if (open) {
      if (!exitMarkers_[p]->IsVisible()) ShowExitOpen();
      exitMarkers_[p]->SetCel(frame);
    }
    markerFrames_[p] = frame + 1 >= kMarkerCels ? 0 : frame + 1;
  }
}

// --- Thrown weapons and the bite ---

void GorlanDisplay::MoveProjectile(int32_t player) {
  if (GorlanPlayerDisplay* display = PlayerDisplay(player)) display->ShowThrownWeapon();
}

void GorlanDisplay::HideProjectile(int32_t player) {
  if (GorlanPlayerDisplay* display = PlayerDisplay(player)) display->HideThrownWeapon();
}

void GorlanDisplay::ShowVampireVictim(int32_t victim, bool on) {
  GorlanPlayerDisplay* display = PlayerDisplay(victim);
  if (!display) return;
  if (on)
    UpdateVampireBite(victim);
  else
    display->HideVampireBite();
}

// The bite view rides on the victim's piece while the other player is a vampire still in the maze.
void GorlanDisplay::UpdateVampireBite(int32_t victim) {
  GorlanPlayerDisplay* display = PlayerDisplay(victim);
  if (!display) return;
  const int32_t vampire = 1 - victim;
  if (state_.GetNumPlayersInGame() != 2 || !state_.IsPlayerVampire(vampire) ||
      state_.HasPlayerFinished(vampire) || !pieces_[victim]->IsVisible()) {
    display->HideVampireBite();
    return;
  }
  const gexView& piece = *pieces_[victim];
  display->ShowVampireBite(piece.GetOriginX(), piece.GetOriginY(), piece.GetPriority());
}
