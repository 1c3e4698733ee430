// Reward checklists and ledgers are files a player can change: any bytes must load as a checklist
// (or start a new one) and read back as ledger pages without a crash. The first byte chooses which
// file the rest becomes.
#include "shell/rewardfiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/scratch_folder.h"
#include "gexlib/platform/path.h"
#include "shell/player.h"

namespace {

const std::string& Scratch() {
  return fuzzsupport::ScratchFolder("rewards");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static bool ready = [] {
    SetProgramFolder(Scratch().c_str());
    return true;
  }();
  (void)ready;
  const bool ledger = data[0] % 2 != 0;
  fuzzsupport::WriteScratch(Scratch(), ledger ? "rled7.log" : "rchk7.log", data + 1, size - 1);
  Player player;
  player.SetFileName("user7.log");
  Rewards rewards(&player);
  rewards.Load(&player);
  std::vector<RewardLedgerEntry> entries;
  rewards.ReadLedgerPages(3, &entries);
  if (ledger) rewards.AddReward(5, 0);
  return 0;
}
