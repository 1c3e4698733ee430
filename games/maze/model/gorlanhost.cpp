/*
 * Answers what the maze state asks of the game around it. Random draws come from the program's
 * generator or, in the seeded host, from one it owns. Rule and display steps pass to the attached
 * rules, whose pointer is tested on each call because it starts out null.
 */
#include "games/maze/model/gorlanhost.h"

#include "gexlib/platform/random.h"

int32_t GorlanHost::RandomInt(int32_t n) {
  // The leading :: reaches the global function; without it this method would call itself.
  return ::RandomInt(n);
}

int32_t GorlanHost::GetSettingWord(int32_t index) {
  if (index < 0 || index >= MAZE_SETTING_WORDS) return 0;
  return settings_[index];
}

void GorlanHost::SetSettingWord(int32_t index, int32_t value) {
  // A write outside the array is dropped, just as a read there gives 0.
  if (index < 0 || index >= MAZE_SETTING_WORDS) return;
  settings_[index] = value;
}

void GorlanHost::EndPower(int32_t player) {
  if (rules_) rules_->EndPower(player);
}

void GorlanHost::ScoreEvent(int32_t player, int32_t item, bool hurt, int32_t event) {
  if (rules_) rules_->ScoreEvent(player, item, hurt, event);
}

bool GorlanHost::IsInKillerPlantReach(int32_t player) {
  return rules_ && rules_->IsInKillerPlantReach(player);
}

void GorlanHost::EndKnockOutDisplay(int32_t player) {
  if (rules_) rules_->EndKnockOutDisplay(player);
}

void GorlanHost::UpdateAfterMove() {
  if (rules_) rules_->UpdateAfterMove();
}

bool GorlanHost::IsDisplayPaused() {
  return rules_ && rules_->IsDisplayPaused();
}

GorlanSeededHost::GorlanSeededHost(uint32_t seed, int32_t room, int32_t players)
    : random_(std::make_unique<Random>(seed)), room_(room), players_(players) {}

GorlanSeededHost::~GorlanSeededHost() = default;

int32_t GorlanSeededHost::RandomInt(int32_t n) {
  // As the shell's RandomInt: 0 gives 0, and the rules never ask with a negative limit.
  if (n <= 0) return 0;
  return int32_t(random_->NextBelow(uint32_t(n)));
}

void GorlanSeededHost::Reseed(uint32_t seed) {
  random_->Seed(seed);
}
