#include "games/solitaire/engine/solsearch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gexlib/gextext.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace {

// What the tries saw: how many were made, whether the dialog was up during them, what it showed.
struct SearchLog {
  int32_t tries = 0;
  int32_t applied = 0;
  bool dialogUp = true;
  std::string countShown;
};

// A search that wins on try `winAt` (0: never) and presses Escape on try `escapeAt` (0: never).
class TestSearch : public SolitaireSearchState {
 public:
  TestSearch(SearchLog* log, int32_t win, int32_t escape)
      : log_(log), winAt(win), escapeAt(escape) {}
  bool TryDeal() override {
    ++log_->tries;
    auto* dialog = dynamic_cast<SolSearchDialog*>(shell->GetModalPlane());
    log_->dialogUp = log_->dialogUp && dialog && dialog->IsShown();
    if (dialog) log_->countShown = dialog->GetText(SolSearchDialog::TEXT_COUNT)->GetText();
    if (log_->tries == escapeAt && dialog) {
      gexEvent escape;
      escape.type = GEX_EVENT_KEY;
      escape.key = 27;
      escape.plane = dialog;
      dialog->HandleEvent(&escape);
    }
    return log_->tries == winAt;
  }

 private:
  SearchLog* log_;
  int32_t winAt, escapeAt;
};

// The Klondike-like table asking for winnable deals, with its search.
class SearchingKlondike : public soltest::TestKlondike {
 public:
  bool WantsWinnableDeal() override { return wants; }
  SolitaireSearchState* CreateSearchState() override {
    return new TestSearch(&searchLog, winAt, escapeAt);
  }
  void ApplySearchDeal(SolitaireSearchState* state) override {
    ++searchLog.applied;
    appliedState = state;
    // The found order: the deck as built, ace of spades first.
    for (int32_t i = 0; i < deck->Size(); ++i)
      deck->GetCard(i)->SetFromPackedCode(uint8_t((i % 13 + 1) | (i / 13) << 4));
  }
  int32_t GetSearchDifficulty() override { return difficulty; }

  // Off while the room deals its first tables.
  bool wants = false;
  int32_t winAt = 0, escapeAt = 0, difficulty = 2;
  SearchLog searchLog;
  SolitaireSearchState* appliedState = nullptr;
};

class SolSearchTest : public soltest::SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    RegisterSolitaireGameClass(
        SOL_KLONDIKE,
        {[]() -> Solitaire_Game* { return new SearchingKlondike(); }, soltest::kSaveBytes});
    app.strings.Add({{"SID_SOLITIARE_FOUND_FORMAT", "found after %d"},
                     {"SID_SOLITAIRE_DIFFICULTY_COLON", "Difficulty: "},
                     {"SID_SOLITAIRE_HARD", "hard"}});
    ASSERT_NE(OpenRoom(), nullptr);
    Search()->wants = true;
    solGame->searchLimits = kQuick;
  }
  // A new deal through the room script, the search included, until the table is idle again.
  void DealAnew() {
    solGame->StartNewDeal();
    Settle();
  }
  SearchingKlondike* Search() { return dynamic_cast<SearchingKlondike*>(solGame); }
  static constexpr SolSearchLimits kQuick = {8, 60000, 0};
};

TEST_F(SolSearchTest, AWinOnTryKIsDealtAndTheStateGoesWithTheDialog) {
  Search()->winAt = 5;
  EXPECT_EQ(Search()->searchLog.tries, 0);
  DealAnew();
  EXPECT_EQ(Search()->searchLog.tries, 5);
  EXPECT_TRUE(Search()->searchLog.dialogUp);
  EXPECT_EQ(Search()->searchLog.countShown, "5");
  EXPECT_EQ(Search()->searchLog.applied, 1);
  EXPECT_EQ(shell->GetModalPlane(), nullptr);
  EXPECT_EQ(solGame->deck->GetCard(0)->GetPackedCode(), 0x01);
  // Same Deal replays the found order, not the shuffle the search replaced.
  EXPECT_EQ(solGame->dealOrder[0], 0x01);
  EXPECT_TRUE(IsIdle());
}

TEST_F(SolSearchTest, TheDialogShowsTheDifficultyAndTheFoundCount) {
  SolSearchDialog dialog;
  dialog.CreateControls();
  dialog.ShowDifficulty(2);
  EXPECT_STREQ(dialog.GetText(SolSearchDialog::TEXT_DIFFICULTY)->GetText(), "Difficulty: hard");
  testing::internal::CaptureStderr();
  dialog.ShowDifficulty(7);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assert: false"), std::string::npos);
  EXPECT_STREQ(dialog.GetText(SolSearchDialog::TEXT_DIFFICULTY)->GetText(), "Difficulty: ");
  dialog.ShowFound(1);
  EXPECT_STREQ(dialog.GetText(SolSearchDialog::TEXT_COUNT)->GetText(), "found after 1");
  EXPECT_FALSE(dialog.GetButton(SolSearchDialog::BUTTON_CANCEL)->IsEnabled());
}

// Escape during the search: the deal being prepared keeps its own shuffle.
TEST_F(SolSearchTest, EscapeCancelsAndTheShuffledOrderStands) {
  Search()->escapeAt = 3;
  DealAnew();
  EXPECT_EQ(Search()->searchLog.tries, 3);
  EXPECT_EQ(Search()->searchLog.applied, 0);
  EXPECT_TRUE(solGame->searchCancelled);
  EXPECT_TRUE(IsIdle());
  // The kept order is the deal's own shuffle, not the order of the last try.
  uint8_t dealt[52];
  for (int32_t i = 0; i < 52; ++i) dealt[i] = solGame->deck->GetCard(i)->GetPackedCode();
  EXPECT_EQ(std::memcmp(dealt, solGame->dealOrder, 52), 0);
  EXPECT_NE(solGame->dealOrder[0], 0x01);
}

// A search that never wins stops at its budget of tries or of time, says so, and leaves the deal
// its ordinary shuffle.
TEST_F(SolSearchTest, ASearchThatFindsNothingWithinItsBudgetGivesAnOrdinaryDeal) {
  struct Case {
    SolSearchLimits limits;
    int32_t tries;
  } cases[] = {{kQuick, kQuick.maxTries}, {{1000000, 0, 0}, 1}};
  for (const Case& c : cases) {
    log.clear();
    Search()->searchLog = SearchLog();
    solGame->searchLimits = c.limits;
    DealAnew();
    EXPECT_EQ(Search()->searchLog.tries, c.tries);
    EXPECT_EQ(Search()->searchLog.applied, 0);
    EXPECT_TRUE(Asked("SID_SOLITAIRE_SEARCHING"));
    EXPECT_EQ(shell->GetModalPlane(), nullptr);
    EXPECT_TRUE(IsIdle());
    for (int32_t i = 0; i < 52; ++i)
      EXPECT_EQ(solGame->deck->GetCard(i)->GetPackedCode(), solGame->dealOrder[i]) << i;
  }
}

TEST_F(SolSearchTest, NoSearchWithoutTheWinningDealOptionOrForSameDeal) {
  Search()->wants = false;
  DealAnew();
  EXPECT_EQ(Search()->searchLog.tries, 0);
  Search()->wants = true;
  Search()->winAt = 1;
  solGame->sameDealRequested = true;
  solGame->StartNewDeal();
  Settle();
  EXPECT_EQ(Search()->searchLog.tries, 0);
}

}  // namespace
