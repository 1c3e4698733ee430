// Crosswords tests' world: catalogue and clue lists as resources in memory, a recording shell and
// view, and a puzzle made from rows of letters ('.' black).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/crosswords/model/crosswordgame.h"
#include "games/words/model/wordlistfiles.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"

namespace xwtest {

// Answers the game from plain fields that a test sets beforehand, and records what the game asks
// for so that the test can check it afterwards. Nothing here calls back into the game: a test
// closes an announcement or the getting-started window itself, through the game's own methods.
class FakeShell : public CrossWordShell {
 public:
  // Seat 0 is human in every game; seat 1 joins only when twoPlayers is set, and that is what
  // makes it a two-player game.
  bool IsPlayerHuman(int seat) override { return seat == 0 || (seat == 1 && twoPlayers); }
  std::string GetPlayerName(int seat) override { return seat == 0 ? "Ann" : "Bob"; }
  CrossWordPlayerData GetPlayerData(int seat) override { return data[seat]; }
  void StorePlayerData(int seat, const CrossWordPlayerData& stored) override {
    data[seat] = stored;
    ++saves[seat];
  }
  std::string GetText(const char* key) override {
    // Only the turn text needs a real pattern, because a test checks the name filled into it. Any
    // other key comes back as its own text.
    return std::string(key) == "SID_CROSSWORDS_TURN" ? "It is %s's turn." : key;
  }
  void PlaySound(int32_t sound) override { sounds.push_back(sound); }
  void ShowMessage(const std::string& text, const std::string&) override {
    messages.push_back(text);
  }
  bool AskYesNo(const std::string&, const std::string&) override {
    ++questions;
    return yes;
  }
  // Shares the list with ShowMessage, so messages.back() is the newest of both kinds.
  void AnnounceTurn(const std::string& text, const std::string&) override {
    messages.push_back(text);
  }
  // While this returns false the game goes straight on to the first turn; true makes it wait for
  // OnGettingStartedClosed.
  bool ShowGettingStarted() override { return gettingStartedOpens; }
  void PlayWinAnimation() override { ++wins; }
  void ShowFinalScore(int32_t score0, int32_t score1) override {
    finalScores.push_back({score0, score1});
  }
  void OpenChooseDialog(int32_t index) override { chooseOpened.push_back(index); }
  void Print() override {}

  bool twoPlayers = false;
  bool gettingStartedOpens = false;
  bool yes = true;
  CrossWordPlayerData data[2];
  int saves[2] = {0, 0};
  int questions = 0;
  int wins = 0;
  std::vector<int32_t> sounds;
  std::vector<std::string> messages;
  std::vector<std::vector<int32_t>> finalScores;
  std::vector<int32_t> chooseOpened;
};

// Holds the paused flag and draws nothing. Tests may set the flag directly to see that keys are
// ignored meanwhile.
class FakeView : public CrossWordView {
 public:
  void Refresh(bool) override {}
  void Pause() override { paused = true; }
  void Resume() override { paused = false; }
  bool IsPaused() const override { return paused; }
  bool paused = false;
};

// The records of a grid given as rows ('.' black), each clued by its number and direction.
inline std::vector<CrossWordClueRecord> RecordsOf(const std::vector<std::string>& rows) {
  // The numbering comes from the model's own code, and only the clue text is made up here: 1
  // across becomes "Clue 1a" and 1 down "Clue 1d".
  std::vector<CrossWordClueRecord> records = NumberClueRecords(rows);
  for (auto& record : records)
    record.text = "Clue " + std::to_string(record.number) + (record.direction ? "d" : "a");
  return records;
}

// A resource manager and a seeded generator of the test's own, and the catalogue it fills.
class CrossWordWorld : public testing::Test {
 protected:
  // The global application is saved before it is replaced, so that the destructor can put it back
  // for the next test.
  CrossWordWorld() : previous_(pApp) {
    app_.poResourceManager = new ResourceManager("crossword-tests");
    app_.poRandom = new Random(7);
    pApp = &app_;
  }
  ~CrossWordWorld() override {
    // Members of derived fixtures are already gone here, so nothing of theirs outlives the
    // manager. The pointers are cleared because app_ is destroyed after this body and must not
    // find freed objects.
    delete app_.poResourceManager;
    delete app_.poRandom;
    app_.poResourceManager = nullptr;
    app_.poRandom = nullptr;
    pApp = previous_;
  }
  void AddResource(uint32_t type, int32_t number, const std::string& bytes) {
    app_.poResourceManager->AddResource(
        new Resource(type, number, bytes.data(), int32_t(bytes.size()), app_.poResourceManager));
  }
  void AddClueList(int32_t number, const std::string& bytes) {
    uint32_t type = 0;
    // Name builds its file names from the same type constant, which is how a name leads back to
    // the resource stored here.
    PackResourceType(CROSSWORD_CLUE_LIST_TYPE, &type);
    AddResource(type, number, bytes);
  }
  // The rows must not be empty and must all be as long as the first, which gives the width. A
  // failed ASSERT leaves only this helper; the calling test runs on without the puzzle.
  void AddGrid(int32_t number, const std::vector<std::string>& rows) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(
        WriteClueList(int32_t(rows.size()), int32_t(rows[0].size()), 0, RecordsOf(rows), &bytes));
    AddClueList(number, std::string(bytes.begin(), bytes.end()));
  }
  // Index records at resource 3302000 + slot: (title, clue-list number, category, difficulty).
  void AddIndex(int slot, const std::vector<WordListIndexRecord>& records) {
    std::vector<uint8_t> bytes;
    for (const auto& record : records) AppendIndexRecord(record, &bytes);
    // The type is four characters long, so the space at its end belongs to it. The slot sets the
    // resource number, and with it the place of these records in the joined index.
    AddResource(MakeResourceType("KIF "), CROSSWORD_FIRST_RESOURCE + slot,
                std::string(bytes.begin(), bytes.end()));
  }
  void AddCategories(int slot, const std::vector<WordListCategoryRecord>& records) {
    std::vector<uint8_t> bytes;
    for (const auto& record : records) AppendCategoryRecord(record, &bytes);
    AddResource(MakeResourceType("KCF "), CROSSWORD_FIRST_RESOURCE + slot,
                std::string(bytes.begin(), bytes.end()));
  }
  static std::string Name(int32_t number) {
    return std::to_string(number) + "." + CROSSWORD_CLUE_LIST_TYPE;
  }

 private:
  NullApplication app_;
  VApplication* previous_;
};

}  // namespace xwtest
