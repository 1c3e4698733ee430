/*
 * Reads the player's options from their stored block and supplies random draws, from the shared
 * generator in the base host or from the generator object a seeded host owns.
 */
#include "games/zanbolt/model/zanbolthost.h"

#include <algorithm>

#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/random.h"

ZanboltOptions ClampZanboltOptions(ZanboltOptions options) {
  options.controller = std::clamp(options.controller, 0, 2);
  options.sensitivity = std::clamp(options.sensitivity, 0, 2);
  options.skill = std::clamp(options.skill, 0, 2);
  return options;
}

ZanboltOptions ReadZanboltOptions(const uint8_t* block, std::size_t size) {
  ZanboltOptions options;
  ByteReader in(block, size);
  // A short block keeps the defaults 0, 0, 1; checking the size before the first read means no
  // option is taken from a partial block.
  if (size < ZANBOLT_PLAYER_BLOCK_BYTES) return options;
  in.ReadInt32(options.controller);
  in.ReadInt32(options.sensitivity);
  in.ReadInt32(options.skill);
  return ClampZanboltOptions(options);
}

int32_t ZanboltHost::RandomInt(int32_t n) {
  return ::RandomInt(n);
}

ZanboltSeededHost::ZanboltSeededHost(uint32_t seed, ZanboltOptions options)
    : random_(std::make_unique<Random>(seed)), options_(options) {}

ZanboltSeededHost::~ZanboltSeededHost() = default;

int32_t ZanboltSeededHost::RandomInt(int32_t n) {
  // As the shell's RandomInt: 0 gives 0, and the rules never ask with a negative limit.
  if (n <= 0) return 0;
  // The guard above matters to this cast: -1 would become 4294967295 as a limit.
  return int32_t(random_->NextBelow(uint32_t(n)));
}

void ZanboltSeededHost::Reseed(uint32_t seed) {
  random_->Seed(seed);
}
