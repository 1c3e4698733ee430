/*
 * Plays Hangman without a screen by answering at once whatever the rules would otherwise wait for.
 * The display and the shell call the game's Cue from inside the very call that started an
 * animation, so the game is cued before that call returns. Puzzles come from memory or from an
 * attached dictionary, and draws from the in-memory lists and words go through the shell's seeded
 * generator. A driver starts a variation, runs ticks until the game waits, then plays a letter or
 * answers a dialog marked open.
 */
#include "games/hangman/model/hangheadless.h"

#include "games/words/model/kzdict.h"

void HangmanQuietDisplay::RevealLetters(bool, bool cue) {
  if (cue) game_.Cue();
}

// Steps below 15 give no cue, so a sequence waiting on one is released only from step 15 on.
void HangmanQuietDisplay::PlayWinterCelebration(int step) {
  if (step >= 15) game_.Cue();
}

void HangmanQuietDisplay::MoveSpotlight(bool, bool cue) {
  if (cue) game_.Cue();
}

void HangmanQuietDisplay::RaiseBonusNotice(int cel, const std::string& text) {
  notices.emplace_back(cel, text);
  game_.Cue();
}

int HeadlessHangmanShell::RandomInt(int n) {
  // Returns before drawing, which avoids a modulo by zero and leaves the seeded sequence where it
  // was.
  if (n <= 0) return 0;
  return static_cast<int>(random_() % static_cast<uint32_t>(n));
}

std::string HeadlessHangmanShell::GetPlayerName(int seat) {
  return seat >= 0 && seat < HM_NUM_SEATS ? names[seat] : std::string();
}

HangmanPlayerData HeadlessHangmanShell::GetPlayerData(int seat) {
  return seat >= 0 && seat < HM_NUM_SEATS ? data[seat] : HangmanPlayerData();
}

void HeadlessHangmanShell::StorePlayerData(int seat, const HangmanPlayerData& block) {
  if (seat < 0 || seat >= HM_NUM_SEATS) return;
  data[seat] = block;
  ++saves[seat];
}

std::string HeadlessHangmanShell::GetText(const char* key) {
  auto found = texts.find(key);
  return found == texts.end() ? std::string(key) : found->second;
}

void HeadlessHangmanShell::PlayWinAnimation(int seat) {
  winAnimations.push_back(seat);
  // The game is unknown until SetGame; before that the win is recorded but nothing is cued.
  if (game_) game_->Cue();
}

bool StoredPuzzleSource::LoadRandomList() {
  if (lists.empty()) return false;
  loaded_ = shell_.RandomInt(static_cast<int>(lists.size()));
  return true;
}

bool StoredPuzzleSource::LoadListByIndex(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(lists.size())) return false;
  loaded_ = index;
  return true;
}

int32_t StoredPuzzleSource::GetListCategory() {
  return loaded_ >= 0 ? lists[loaded_].category : 0;
}

std::string StoredPuzzleSource::GetListTitle() {
  return loaded_ >= 0 ? lists[loaded_].title : std::string();
}

int32_t StoredPuzzleSource::GetListWordCount() {
  return loaded_ >= 0 ? static_cast<int32_t>(lists[loaded_].words.size()) : 0;
}

std::string StoredPuzzleSource::GetListWord(int32_t index) {
  if (loaded_ < 0 || index < 0 || index >= GetListWordCount()) return std::string();
  return lists[loaded_].words[index];
}

bool StoredPuzzleSource::GetProverb(int32_t index, std::string* text) {
  if (index < 0 || index >= GetProverbCount()) return false;
  *text = proverbs[index];
  return true;
}

bool StoredPuzzleSource::LoadDictionary() {
  if (!dictionaryReadable) return false;
  // Without a dictionary this reports success, because PickRandomWord then draws from the words
  // map.
  return dictionary ? dictionary->Load(DICT_MAX_MEMORY_LIMIT) : true;
}

void StoredPuzzleSource::UnloadDictionary() {
  if (dictionary) dictionary->Unload();
}

std::string StoredPuzzleSource::PickRandomWord(int length) {
  if (dictionary) {
    const char* word = dictionary->PickRandomWord(static_cast<int16_t>(length), 0, PICK_TIER1);
    return word ? std::string(word) : std::string();
  }
  auto found = words.find(length);
  if (found == words.end() || found->second.empty()) return std::string();
  return found->second[shell_.RandomInt(static_cast<int>(found->second.size()))];
}

std::vector<std::string> HangmanBoardLines(const HangmanGame& game) {
  std::vector<std::string> lines;
  const std::string puzzle = game.GetPuzzle();
  for (std::size_t start = 0; start < puzzle.size(); start += HM_NUM_LETTERS_PER_LINE) {
    std::string line = puzzle.substr(start, HM_NUM_LETTERS_PER_LINE);
    for (char& c : line) {
      int letter = HangmanLetterIndex(c);
      if (letter >= 0 && !game.IsLetterGuessed(letter)) c = '_';
    }
    // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased. The empty line is still pushed, keeping later lines at their board row.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

// Members are built in declaration order, so the game can be handed to the shell only in the body.
HeadlessHangman::HeadlessHangman(uint32_t seed)
    : shell(seed), source(shell), game(shell, source), display(game) {
  shell.SetGame(&game);
  game.SetDisplay(&display);
}

void HeadlessHangman::Start(uint8_t variation) {
  game.SetVariation(variation);
  game.ChangeState(HM_STATE_START);
}

int HeadlessHangman::RunUntilWaiting(int maxTicks) {
  int ticks = 0;
  // A result equal to maxTicks can mean the run was cut short with a state still pending.
  while (game.GetPendingState() >= 0 && !game.IsAwaitingCue() && ticks < maxTicks) {
    game.Tick();
    ++ticks;
  }
  return ticks;
}

void HeadlessHangman::PressNewPuzzleButton() {
  game.OnNewPuzzleButton(game.CurVariation() == HM_CLASSIC);
}
