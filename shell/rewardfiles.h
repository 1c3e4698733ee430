// A human player's reward files, the checklist and the ledger, made only when rewards are on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gexlib/gexlib.h"

class Player;

constexpr int32_t REWARDS_CHECKLIST_SIZE = 700;
constexpr int32_t REWARD_TAG_BYTES = 5;
constexpr int32_t REWARD_CHECKLIST_BYTES = REWARD_TAG_BYTES + 4 + 4 + 4 * REWARDS_CHECKLIST_SIZE;
static_assert(REWARD_CHECKLIST_BYTES == 2813);
constexpr int32_t REWARD_LEDGER_ENTRY_BYTES = 12;
constexpr int32_t REWARD_LEDGER_PAGE = 20;

// One logged reward, as the ledger stores it (12 bytes, the last three padding).
struct RewardLedgerEntry {
  int32_t id = 0;
  int32_t time = 0;
  uint8_t flag = 0;
  uint8_t padding[3] = {};
};
static_assert(sizeof(RewardLedgerEntry) == REWARD_LEDGER_ENTRY_BYTES);

// A human player's rewards: the checklist "rchk<N>.log" (balance, total earned, one counter per
// reward) and the ledger "rled<N>.log" (every reward with its time), N from the player's file
// name. Only a shell with rewards switched on makes one; this product keeps them off.
class Rewards : public gexObject {
 public:
  // The value of a reward given with a flag, set by the shell that switches rewards on.
  using ValueFunction = std::function<int32_t(int32_t id, bool flag)>;

  explicit Rewards(Player* player);

  // The first run of digits in the player's file name when a non-digit follows it; -1 otherwise.
  int32_t GetFileNumber();
  // Reads the checklist; a missing, short or mistagged one is written with its defaults first.
  bool Load(Player* player);
  bool CreateFiles();
  bool WriteDefaultChecklist();
  bool WriteEmptyLedger();
  bool AddReward(int32_t id, uint8_t flag);
  // The number of ledger entries; `entries` gets pageCount pages of 20, newest page first, zeros
  // where a page runs short.
  int32_t ReadLedgerPages(int32_t pageCount, std::vector<RewardLedgerEntry>* entries);

  int32_t GetBalance() const { return balance; }
  int32_t GetTotal() const { return total; }
  void AddToBalance(int32_t amount);
  bool IsChecked(int32_t id) const { return GetCounter(id) != 0; }
  void SetChecked(int32_t id, bool on);
  int32_t GetCounter(int32_t id) const;
  void UpdateCounter(int32_t id, uint8_t flag);

  std::string ChecklistName();
  std::string LedgerName();
  void SetValueFunction(ValueFunction function) { value = std::move(function); }
  // Time source for the ledger (seconds since 1970); the clock by default.
  void SetClock(std::function<int32_t()> function) { clock = std::move(function); }

 private:
  bool WriteChecklist();
  static int32_t Index(int32_t id);

  int32_t counters[REWARDS_CHECKLIST_SIZE] = {};
  int32_t balance = 0;
  int32_t total = 0;
  Player* player;
  int32_t fileNumber = -1;
  ValueFunction value;
  std::function<int32_t()> clock;
};
