/*
 * Looks for a winnable deal in short slices, so the game loop keeps running between them. Start
 * opens the dialog and creates the search state, Step is then called each frame until it returns
 * something other than running, and ApplyFound copies a found deal into the deck. Cancel travels
 * through the game's searchCancelled flag, which the dialog sets and Step reads. The task owns
 * both dialog and state, and Close frees them together.
 */
#include "games/solitaire/engine/solsearch.h"

#include <chrono>
#include <string>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// The index is the difficulty level, 0 to 4, the same range ShowDifficulty checks.
const char* const kDifficultyKeys[5] = {"SID_SOLITAIRE_EASY", "SID_SOLITAIRE_FAIRLYEASY",
                                        "SID_SOLITAIRE_HARD", "SID_SOLITAIRE_VERYHARD",
                                        "SID_SOLITAIRE_ALMOSTIMPOSSIBLE"};

using Clock = std::chrono::steady_clock;

// A steady clock never jumps when the system time is changed; only differences between two
// readings mean anything.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
      .count();
}

void HideTableForSearch(Solitaire_Game* game) {
  game->HideHintMarkers();
  if (game->stock) game->stock->Hide();
  for (int32_t i = 0; i < game->GetHandCount(-1); ++i) {
    SolHand* hand = game->GetHand(i);
    if (hand && hand->baseMarker) hand->baseMarker->Hide();
  }
}

}  // namespace

void SolSearchDialog::CreateControls() {
  SetBackground(BACKGROUND, 0);
  Center(0, 0);
  const int32_t width = GetWidth(), height = GetHeight();
  AddTitleText(TEXT_HEADING, GetShellString("SID_SOLITAIRE_SEARCHING").c_str(), 73, 1);
  AddText(nullptr, TEXT_COUNT_LABEL, GetShellString("SID_SOLITAIRE_HANDS_CHECKED_COLON").c_str(),
          31, 150, 16, 40, 39, 1, TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE);
  AddText(nullptr, TEXT_COUNT, "", 31, 200, 16, 150, 39, 1, TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE);
  AddText(nullptr, TEXT_DIFFICULTY, "", 31, width - 10, 47, 5, 58, 1,
          TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  AddText(nullptr, TEXT_ESCAPE, GetShellString("SID_SOLITAIRE_ESCAPE_SEARCH").c_str(), 31,
          width - 10, 32, 5, 96, 1, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  gexButton* cancel = AddButton(nullptr, BUTTON_CANCEL, 3300222, 0, 0, 1,
                                GetShellString("SID_GENERIC_CANCEL").c_str(), 72, 75, 74, -1, 27);
  if (cancel) cancel->MoveTo((width - cancel->GetWidth()) / 2, height - 48);
}

// Only raises the flag. Deleting the dialog here would destroy it while its own handler is
// running, so Step does the closing.
void SolSearchDialog::OnButton(int32_t /*id*/) {
  if (solGame) solGame->searchCancelled = true;
}

void SolSearchDialog::SetCount(int32_t count) {
  SetTextById(TEXT_COUNT, std::to_string(count).c_str());
}

void SolSearchDialog::ShowDifficulty(int32_t level) {
  std::string line = GetShellString("SID_SOLITAIRE_DIFFICULTY_COLON");
  if (level >= 0 && level < 5) {
    line += GetShellString(kDifficultyKeys[level]);
  } else {
    ReportAssertion("false", __FILE__, __LINE__);
  }
  SetTextById(TEXT_DIFFICULTY, line.c_str());
}

void SolSearchDialog::ShowFound(int32_t count) {
  SetTextById(TEXT_COUNT,
              FillNumbers(GetShellString("SID_SOLITIARE_FOUND_FORMAT"), &count, 1).c_str());
  if (gexButton* cancel = GetButton(BUTTON_CANCEL)) cancel->Disable();
}

void Solitaire_Game::SearchWinnableDeal() {
  searchPending = WantsWinnableDeal();
}

// Fills the deck from its end: in a 52-card deck, deal entry 0 goes to card 51. The deck must hold
// at least SEARCH_DECK_SIZE cards, or nothing is changed.
void Solitaire_Game::ApplySearchDeal(SolitaireSearchState* state) {
  const int32_t last = deck->Size() - 1;
  if (!state || last + 1 < SEARCH_DECK_SIZE) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  for (int32_t i = 0; i < SEARCH_DECK_SIZE; ++i) {
    const SearchCard code = state->Deal()[i];
    // The game's suits: 0 spades, 1 clubs, 2 diamonds, 3 hearts.
    const int32_t suit = solsearch::GetSuit(code) % 4;
    // The rank takes the low four bits and the suit the bits above: rank 12 of suit 2 is 12 | 32 =
    // 44. The remainder above folds suit 5 to 1.
    deck->GetCard(last - i)->SetFromPackedCode(uint8_t(solsearch::GetRank(code) | suit << 4));
  }
}

SolSearchTask::~SolSearchTask() {
  Close();
}

bool SolSearchTask::Start() {
  Solitaire_Game* game = solGame;
  if (!game || !game->WantsWinnableDeal()) return false;
  dialog_ = new SolSearchDialog();
  dialog_->CreateControls();
  dialog_->Show();
  dialog_->SetCount(0);
  dialog_->ShowDifficulty(game->GetSearchDifficulty());
  // A cancel left from an earlier search would otherwise end this one at its first Step.
  game->searchCancelled = false;
  state_ = game->CreateSearchState();
  HideTableForSearch(game);
  startMs_ = NowMs();
  tries_ = 0;
  return true;
}

SolSearchResult SolSearchTask::Step() {
  Solitaire_Game* game = solGame;
  if (!game || !state_ || game->searchCancelled) return SOL_SEARCH_CANCELLED;
  const int64_t sliceStart = NowMs();
  SolSearchResult result = SOL_SEARCH_RUNNING;
  // Time is checked after a try, so each slice makes at least one. With a 10 ms slice and 4 ms
  // tries, the third try ends at 12 ms and closes the slice. A win is taken before the limits are
  // tested, so the last permitted try can still succeed.
  while (result == SOL_SEARCH_RUNNING) {
    dialog_->SetCount(++tries_);
    if (state_->TryDeal()) {
      result = SOL_SEARCH_FOUND;
      break;
    }
    // A cancel seen between two tries ends the slice at once.
    if (game->searchCancelled) {
      result = SOL_SEARCH_CANCELLED;
      break;
    }
    const int64_t now = NowMs();
    if (tries_ >= limits_.maxTries || now - startMs_ >= limits_.maxMilliseconds) {
      result = SOL_SEARCH_GAVE_UP;
    } else if (now - sliceStart >= limits_.sliceMilliseconds) {
      break;
    }
  }
  if (result == SOL_SEARCH_RUNNING) return result;
  const int64_t elapsed = NowMs() - startMs_;
  DebugPrint("iterations: %d, time = %d ms\n", tries_, int32_t(elapsed));
  if (result == SOL_SEARCH_FOUND) {
    // The state is kept here, because ApplyFound still needs its deal.
    dialog_->ShowFound(tries_);
  } else if (result == SOL_SEARCH_CANCELLED) {
    Close();
  } else {
    // Close leaves tries_ alone, so the message can still report the count.
    Close();
    const std::string text = FillNumbers(GetShellString("SID_SOLITAIRE_SEARCH_FAILED"), &tries_, 1);
    ShellMessageBox(text.c_str(), GetShellString("SID_SOLITAIRE_SEARCHING").c_str(), 0);
  }
  return result;
}

void SolSearchTask::ApplyFound() {
  if (solGame && state_) {
    // The deck must hold the found deal before KeepDealOrder records it, and Close must wait until
    // the state has been read.
    solGame->ApplySearchDeal(state_);
    solGame->KeepDealOrder();
  }
  Close();
}

// Clearing the pointers makes a second call harmless, as when the destructor follows ApplyFound.
void SolSearchTask::Close() {
  delete state_;
  state_ = nullptr;
  delete dialog_;
  dialog_ = nullptr;
}
