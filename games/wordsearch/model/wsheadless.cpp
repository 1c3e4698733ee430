/*
 * Runs the game without a display: the view, shell and list source record what the rules ask for
 * and answer from plain members. The view listens to its own three clocks, so a shown clock that
 * starts or stops also shows or hides the grid and switches the menu item. HeadlessWordSearch ties
 * the parts together over one random engine and a tick counter that moves only when it is read,
 * which makes a run depend on the seed and the calls made.
 */
#include "games/wordsearch/model/wsheadless.h"

#include <algorithm>

#include "gexlib/platform/asciicase.h"

// The returned function keeps a reference to the engine, so the engine must outlive it. Both
// bounds are included, and reversed bounds are swapped because the distribution requires low <=
// high.
WordSearchPuzzle::RandomRangeFunction WordSearchRandomRange(std::mt19937& random) {
  return [&random](int low, int high) {
    if (high < low) std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(random);
  };
}

WordSearchQuietView::WordSearchQuietView(WordSearchGame& game) : game_(game) {
  for (WordSearchClock& clock : clocks_) clock.SetListener(this);
}

void WordSearchQuietView::Refresh(bool rebuild, bool) {
  ++refreshes;
  const bool twoPlayer = game_.IsTwoPlayer();
  clocks_[WS_CLOCK_PLAYER0].SetShown(twoPlayer);
  clocks_[WS_CLOCK_PLAYER1].SetShown(twoPlayer);
  // The one-player clock shows only when the timer option is on; a game of two shows the other two
  // clocks whatever the option says.
  clocks_[WS_CLOCK_ONE_PLAYER].SetShown(!twoPlayer && game_.GetOptions().useTimer);
  // Without a rebuild the rows, the selection and the recorded lines stay as they are.
  if (!rebuild) return;
  rows.clear();
  for (const WordSearchPuzzleWord* word : game_.GetPuzzle().GetPlacedWords())
    rows.push_back(word->GetText());
  std::sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
    return AsciiCompareNoCase(a, b) < 0;
  });
  selectedRow = rows.empty() ? -1 : 0;
  // The lines come back from the puzzle's found words in list order, which may differ from the
  // order in which DrawLine added them.
  lines.clear();
  for (const WordSearchPuzzleWord* word : game_.GetPuzzle().GetPlacedWords()) {
    if (!word->IsFound()) continue;
    int endRow = 0, endColumn = 0;
    game_.GetPuzzle().GetEnd(*word, &endRow, &endColumn);
    lines.push_back({word->GetFoundBy(), word->GetRow(), word->GetColumn(), endRow, endColumn});
  }
}

void WordSearchQuietView::HideGrid() {
  const WordSearchStateRecord& state = game_.GetState();
  // A solved puzzle, or one on which both players have passed, stays visible although its clock
  // stops.
  if (game_.IsSolved() || (state.players[0].turnPassed && state.players[1].turnPassed)) return;
  gridHidden = true;
}

void WordSearchQuietView::SelectNextUnfoundWord() {
  if (selectedRow < 0) return;
  const int count = static_cast<int>(rows.size());
  // The search begins at the selected row itself, so an unfound word stays selected. With 4 rows
  // and row 2 found, it tries 3, 0 and 1; when all are found the selection does not change.
  for (int step = 0; step < count; ++step) {
    const int row = (selectedRow + step) % count;
    const WordSearchPuzzleWord* word = game_.GetPuzzle().FindWordByText(rows[row]);
    if (!word) return;
    if (!word->IsFound()) {
      selectedRow = row;
      return;
    }
  }
}

std::string WordSearchQuietView::GetSelectedWordText() {
  return selectedRow >= 0 && selectedRow < static_cast<int>(rows.size()) ? rows[selectedRow] : "";
}

void WordSearchQuietView::DrawLine(int player, int startRow, int startColumn, int endRow,
                                   int endColumn) {
  lines.push_back({player, startRow, startColumn, endRow, endColumn});
}

// Hiding a cell that is not the marked one changes nothing, so a late hide cannot remove a newer
// mark. DrawSelection treats its line the same way.
void WordSearchQuietView::SetStartMark(int row, int column, bool show) {
  if (show)
    startMark = {row, column};
  else if (startMark == std::make_pair(row, column))
    startMark = {-1, -1};
}

void WordSearchQuietView::DrawSelection(int startRow, int startColumn, int endRow, int endColumn,
                                        bool show) {
  const std::vector<int> line = {startRow, startColumn, endRow, endColumn};
  if (show)
    selectionLine = line;
  else if (selectionLine == line)
    selectionLine.clear();
}

void WordSearchQuietView::ShowEndDialog(int32_t score0, int32_t score1) {
  endScores = {score0, score1};
}

void WordSearchQuietView::OnShownClockStarted(WordSearchClock&) {
  ShowGrid();
  ShowPauseItem();
}

void WordSearchQuietView::OnShownClockStopped(WordSearchClock&) {
  HideGrid();
  ShowResumeItem();
}

// The seat indexes arrays of two, so it must be 0 or 1.
void WordSearchHeadlessShell::StorePlayerData(int seat, const WordSearchPlayerData& block) {
  data[seat] = block;
  ++saves[seat];
}

// The rules' own texts in English, as the game's string table gives them to the room.
std::string WordSearchHeadlessShell::GetText(const char* key) {
  static const std::pair<const char*, const char*> kTexts[] = {
      {"SID_WORDSEARCHES_MSG_TURN_FORMAT", "It is %s's turn."},
      {"SID_WORDSEARCHES_MSG_TURN_CAPTION", "Start Turn"},
      {"SID_WORDSEARCHES_MSG_NEWPUZZLE", "Are you sure you want to start a new puzzle?"},
      {"SID_WORDSEARCHES_MENU_CHOOSEPUZZLE", "Choose Vararu"},
      {"SID_WORDSEARCHES_MSG_SCRAMBLEFAILED", "Couldn't scramble puzzle.\nTry again?"},
      {"SID_WORDSEARCHES_MSG_SCRAMBLEFAILED_CAPTION", "Scramble Failed"},
  };
  for (const auto& [id, text] : kTexts)
    if (std::string(id) == key) return text;
  // An unknown key comes back as its own text, so it can be recognised in the recorded messages.
  return key;
}

void WordSearchHeadlessShell::ShowMessage(const std::string& text, const std::string& caption) {
  messages.emplace_back(text, caption);
}

bool WordSearchHeadlessShell::AskYesNo(const std::string& text, const std::string&) {
  // The question is recorded even when no answer is queued; each queued answer serves one
  // question, front first.
  questions.push_back(text);
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

bool WordSearchMemoryLists::LoadRandom(WordSearchListWords* list, int32_t* index) {
  // An empty catalogue must be refused before the draw, whose upper bound would otherwise be -1.
  // The outputs are then left untouched.
  if (lists.empty()) return false;
  *index = std::uniform_int_distribution<int32_t>(0, int32_t(lists.size()) - 1)(random_);
  *list = lists[*index];
  return true;
}

bool WordSearchMemoryLists::LoadByIndex(int32_t index, WordSearchListWords* list) {
  if (index < 0 || index >= static_cast<int32_t>(lists.size())) return false;
  *list = lists[index];
  return true;
}

std::string WordSearchMemoryLists::GetTitle(int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(lists.size()) ? lists[index].title : "";
}

// The match is exact, case included, and the first of several equal titles wins.
int32_t WordSearchMemoryLists::FindByTitle(const std::string& title) {
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if (lists[i].title == title) return static_cast<int32_t>(i);
  }
  return -1;
}

// The members are built in the order they are declared: the engine and shell before the game that
// uses them, and the view after the game it refers to. That is why the view is attached here in
// the body. The tick function captures this object, so the object must stay where it was built.
HeadlessWordSearch::HeadlessWordSearch(uint32_t seed)
    : random(seed), game(shell, lists, WordSearchRandomRange(random), [this]() {
        // With ticksPerRead at 0 the time would stand still, and a scramble could then end only by
        // succeeding.
        ticks += ticksPerRead;
        return ticks;
      }) {
  game.SetView(&view);
}

bool HeadlessWordSearch::SelectWord(const WordSearchPuzzleWord& word, bool fromEnd) {
  int endRow = 0, endColumn = 0;
  game.GetPuzzle().GetEnd(word, &endRow, &endColumn);
  const int player = std::max(game.GetState().currentPlayer, 0);
  // Starting from the end passes the same two cells in reverse order.
  if (fromEnd)
    return game.OnSelection(player, endRow, endColumn, word.GetRow(), word.GetColumn(), false);
  return game.OnSelection(player, word.GetRow(), word.GetColumn(), endRow, endColumn, false);
}
