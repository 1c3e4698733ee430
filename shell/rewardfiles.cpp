/*
 * Keeps a player's rewards in two small binary files named after a number from the player's file
 * name. Load fills the balance, total and counters from the checklist; AddReward appends an entry
 * to the ledger, then updates the numbers in memory and writes the checklist again. Both files are
 * read and rewritten whole, with a five-byte tag in front and little-endian integers behind it.
 * File names depend on fileNumber, so GetFileNumber has to run before one is built. AddToBalance,
 * UpdateCounter and SetChecked change memory alone.
 */
#include "shell/rewardfiles.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/storedfile.h"
#include "gexlib/platform/util.h"
#include "shell/player.h"
#include "shell/rewards.h"

namespace {

constexpr char kChecklistTag[REWARD_TAG_BYTES] = {'R', 'E', 'W', 'C', 0};
constexpr char kLedgerTag[REWARD_TAG_BYTES] = {'R', 'E', 'W', 'L', 0};
constexpr int32_t kStartingLevel = 500;

// True means that the file opened, not that its content is right, so callers check size and tag
// themselves. A failed open leaves *data as it was.
bool ReadAll(const std::string& name, std::vector<uint8_t>* data) {
  FILE* file = OpenStoredFileStream(ResolvePath(name));
  if (!file) return false;
  data->clear();
  uint8_t buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
    data->insert(data->end(), buffer, buffer + got);
    // A ledger beyond this is not one of ours.
    if (data->size() > (1u << 24)) break;
  }
  std::fclose(file);
  return true;
}

bool WriteAll(const std::string& name, const std::vector<uint8_t>& data) {
  return ReplaceFileContents(ResolveWritePath(name), data.data(), data.size());
}

// The reported line is the one inside this helper, so the printed text is what tells one failure
// from another.
void Fail(const char* what) {
  DebugPrint("rewards: %s\n", what);
  ReportAssertion("false", "shell/rewards", __LINE__);
}

}  // namespace

Rewards::Rewards(Player* owner) : player(owner) {
  // A shell with rewards gives the values; without one every reward is worth nothing.
  value = [](int32_t, bool) { return 0; };
  // The ledger has four bytes for a time, hence the narrowing.
  clock = [] { return int32_t(std::time(nullptr)); };
}

// Clears fileNumber first, so that a failure leaves no older number behind for the file names.
int32_t Rewards::GetFileNumber() {
  fileNumber = -1;
  if (!player) return -1;
  const char* name = player->GetFileName();
  const char* p = name;
  while (*p && !std::isdigit(uint8_t(*p))) ++p;
  if (!*p) return -1;
  int64_t number = 0;
  const char* start = p;
  while (std::isdigit(uint8_t(*p)) && p - start < 9) number = number * 10 + (*p++ - '0');
  // At most nine digits are taken, which keeps the number within int32_t. "player12.dat" gives 12;
  // "player12", with nothing after the digits, and a run of ten digits both give -1.
  if (!*p || std::isdigit(uint8_t(*p))) return -1;
  fileNumber = int32_t(number);
  return fileNumber;
}

std::string Rewards::ChecklistName() {
  return fileNumber < 0 ? "" : "rchk" + std::to_string(fileNumber) + ".log";
}

std::string Rewards::LedgerName() {
  return fileNumber < 0 ? "" : "rled" + std::to_string(fileNumber) + ".log";
}

// Product reward 10005 gives 10005 % 700 = 205 and so shares a counter with game reward 205.
// Negative ids and game ids from 700 up are reported and give -1, which callers must test before
// indexing.
int32_t Rewards::Index(int32_t id) {
  // Game rewards use their id; product rewards (10000 on) fold into the same range.
  const int32_t index = IsGameReward(id) ? id : id % REWARDS_CHECKLIST_SIZE;
  if (!VASSERT(index >= 0 && index < REWARDS_CHECKLIST_SIZE)) return -1;
  return index;
}

// The tag fills bytes 0 to 4, the balance starts at 5, the total at 9 and the counters at 13; the
// last counter starts at 13 + 4 * 699 = 2809 and ends the file at 2813.
bool Rewards::WriteChecklist() {
  if (fileNumber < 0) return false;
  std::vector<uint8_t> data(size_t(REWARD_CHECKLIST_BYTES), 0);
  std::memcpy(data.data(), kChecklistTag, REWARD_TAG_BYTES);
  StoreLEInt32(data.data() + 5, balance);
  StoreLEInt32(data.data() + 9, total);
  for (int32_t i = 0; i < REWARDS_CHECKLIST_SIZE; ++i)
    StoreLEInt32(data.data() + size_t(13 + 4 * i), counters[i]);
  return WriteAll(ChecklistName(), data);
}

// Level 500 is worth 320, the balance a new checklist starts with. The counters go out as they
// stand in memory, which is why Load zeroes them before it calls this.
bool Rewards::WriteDefaultChecklist() {
  if (GetFileNumber() < 0) return false;
  balance = RewardValueFromLevel(kStartingLevel);
  total = 0;
  return WriteChecklist();
}

// A ledger without entries is the bare tag; entries already in the file are lost.
bool Rewards::WriteEmptyLedger() {
  if (GetFileNumber() < 0) return false;
  std::vector<uint8_t> data(kLedgerTag, kLedgerTag + REWARD_TAG_BYTES);
  return WriteAll(LedgerName(), data);
}

bool Rewards::CreateFiles() {
  return WriteDefaultChecklist() && WriteEmptyLedger();
}

bool Rewards::Load(Player* owner) {
  player = owner;
  if (GetFileNumber() < 0) return false;
  std::vector<uint8_t> data;
  const bool read = ReadAll(ChecklistName(), &data);
  if (!read || data.size() != size_t(REWARD_CHECKLIST_BYTES) ||
      std::memcmp(data.data(), kChecklistTag, REWARD_TAG_BYTES) != 0) {
    if (read)
      DebugPrint("rewards: %s is not a checklist; it starts again\n", ChecklistName().c_str());
    std::memset(counters, 0, sizeof(counters));
    if (!WriteDefaultChecklist()) return false;
    // The defaults are read back from disk, so the fields below are always filled from a file of
    // the full size.
    if (!ReadAll(ChecklistName(), &data) || data.size() != size_t(REWARD_CHECKLIST_BYTES))
      return false;
  }
  balance = LoadLEInt32(data.data() + 5);
  total = LoadLEInt32(data.data() + 9);
  if (balance < 0) balance = 0;
  for (int32_t i = 0; i < REWARDS_CHECKLIST_SIZE; ++i)
    counters[i] = LoadLEInt32(data.data() + size_t(13 + 4 * i));
  return true;
}

// Only gains count towards the total; a negative amount lowers the balance alone. With 320 in
// hand, -400 is reported and leaves 0.
void Rewards::AddToBalance(int32_t amount) {
  balance += amount;
  if (!VASSERT(balance >= 0)) balance = 0;
  if (amount > 0) total += amount;
}

int32_t Rewards::GetCounter(int32_t id) const {
  const int32_t index = Index(id);
  return index < 0 ? 0 : counters[index];
}

// A game reward counts up whatever its flag; a product reward counts up with a flag and down
// without one, stopping at 0.
void Rewards::UpdateCounter(int32_t id, uint8_t flag) {
  const int32_t index = Index(id);
  if (index < 0) return;
  if (flag != 0 || IsGameReward(id)) {
    ++counters[index];
  } else if (counters[index] > 0) {
    --counters[index];
  }
  AddToBalance(value ? value(id, flag != 0) : 0);
}

// Switching on adds one and pays the value; switching off clears the whole count and takes nothing
// back.
void Rewards::SetChecked(int32_t id, bool on) {
  const int32_t index = Index(id);
  if (index < 0) return;
  if (on) {
    ++counters[index];
    AddToBalance(value ? value(id, true) : 0);
  } else {
    counters[index] = 0;
  }
}

bool Rewards::AddReward(int32_t id, uint8_t flag) {
  if (GetFileNumber() < 0) {
    Fail("no file number");
    return false;
  }
  std::vector<uint8_t> ledger;
  if (!ReadAll(LedgerName(), &ledger) || ledger.size() < size_t(REWARD_TAG_BYTES) ||
      std::memcmp(ledger.data(), kLedgerTag, REWARD_TAG_BYTES) != 0) {
    if (!WriteEmptyLedger() || !ReadAll(LedgerName(), &ledger)) {
      Fail("the ledger cannot be opened");
      return false;
    }
  }
  // Entries are whole; a torn tail from an older crash is dropped.
  ledger.resize(size_t(REWARD_TAG_BYTES) + (ledger.size() - REWARD_TAG_BYTES) /
                                               REWARD_LEDGER_ENTRY_BYTES *
                                               REWARD_LEDGER_ENTRY_BYTES);
  const std::size_t at = ledger.size();
  // The entry sets nine bytes; the zero fill covers its three bytes of padding.
  ledger.resize(at + REWARD_LEDGER_ENTRY_BYTES, 0);
  StoreLEInt32(ledger.data() + at, id);
  StoreLEInt32(ledger.data() + at + 4, clock ? clock() : 0);
  ledger[at + 8] = flag;
  // The ledger is written before anything changes in memory, so a failure here leaves counters and
  // balance untouched.
  if (!WriteAll(LedgerName(), ledger)) {
    Fail("the ledger cannot be written");
    return false;
  }
  UpdateCounter(id, flag);
  if (!WriteChecklist()) {
    Fail("the checklist cannot be written");
    return false;
  }
  return true;
}

// With 45 entries there are three pages: the first page returned holds entries 40 to 44 and 15
// zeroed ones, the second holds 20 to 39. Within a page the older entries come first. The result
// counts the whole ledger, even when fewer pages were asked for.
int32_t Rewards::ReadLedgerPages(int32_t pageCount, std::vector<RewardLedgerEntry>* entries) {
  entries->assign(size_t(std::max(0, pageCount)) * REWARD_LEDGER_PAGE, RewardLedgerEntry());
  if (GetFileNumber() < 0) return 0;
  std::vector<uint8_t> ledger;
  if (!ReadAll(LedgerName(), &ledger) || ledger.size() < size_t(REWARD_TAG_BYTES) ||
      std::memcmp(ledger.data(), kLedgerTag, REWARD_TAG_BYTES) != 0)
    return 0;
  const int32_t count = int32_t((ledger.size() - REWARD_TAG_BYTES) / REWARD_LEDGER_ENTRY_BYTES);
  const int32_t pages = (count + REWARD_LEDGER_PAGE - 1) / REWARD_LEDGER_PAGE;
  for (int32_t i = 0; i < pageCount && pages - 1 - i >= 0; ++i) {
    const int32_t first = REWARD_LEDGER_PAGE * (pages - 1 - i);
    for (int32_t k = 0; k < REWARD_LEDGER_PAGE && first + k < count; ++k) {
      const std::size_t at =
          size_t(REWARD_TAG_BYTES) + size_t(first + k) * REWARD_LEDGER_ENTRY_BYTES;
      RewardLedgerEntry& entry = (*entries)[size_t(REWARD_LEDGER_PAGE * i + k)];
      entry.id = LoadLEInt32(ledger.data() + at);
      entry.time = LoadLEInt32(ledger.data() + at + 4);
      entry.flag = ledger[at + 8];
    }
  }
  return count;
}
