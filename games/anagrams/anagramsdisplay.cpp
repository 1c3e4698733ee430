/*
 * Puts a round on screen and turns keys, ticks and menu actions into changes of it. round_ holds
 * the letters, words and clock, scene_ the animated figures and skulls_ the talk; the Update and
 * Show methods copy them into views that were made hidden. SetUpBoard has to run first, since it
 * makes those views, and NewGame or RestoreBoardState then fills the round. From there Tick moves
 * the clock and the scene while HandleKey passes letters on. Game over is told to the room, and
 * flashes and countdowns are started in its script; both are skipped when there is no room.
 */
#include "games/anagrams/anagramsdisplay.h"

#include <string>

#include "games/anagrams/anagramsroom.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "shell/player.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

struct Point {
  int32_t x;
  int32_t y;
};

// Every picture of the board and the scene but the small pieces lies at the scene's corner; the
// pictures carry their places as cel offsets.
constexpr Point kCorner{23, 23};
// Also the origin of the pause button and of the scrambled and typed letters, which move along
// when it changes.
constexpr Point kTrayPlace{63, 41};
constexpr Point kClockPlace{203, 60};
constexpr Point kScorePlace{169, 45};
constexpr Point kTargetPlace{106, 45};
constexpr Point kBananaClockPlace{118, 143};
constexpr Point kStartPlace{261, 40};
constexpr Point kStopPlace{261, 79};
constexpr Point kPanelPlace{690, 182};
constexpr Point kNamePlace{698, 267};
constexpr int32_t kNameWidth = 89;
constexpr int32_t kNameHeight = 20;

constexpr int32_t kScenePriority = 30;
constexpr int32_t kBarPriority = 35;
constexpr int32_t kFramePriority = 36;
constexpr int32_t kCountdownPriority = 38;
constexpr int32_t kTrayPriority = 40;
constexpr int32_t kPiecePriority = 45;
constexpr int32_t kBoxPriority = 48;
// Box, tile and glyph of one letter share the same place, so their priorities 48, 50 and 55 must
// keep this order for the letter to stay visible.
constexpr int32_t kTilePriority = 50;
constexpr int32_t kGlyphPriority = 55;
constexpr int32_t kIntroPriority = 25;
constexpr int32_t kLoopPriority = 8;
constexpr int32_t kStillPriority = 9;
constexpr int32_t kDrifterPriority = 2;
constexpr int32_t kBananaPriority = 7;
// In the order UpdateScene draws the figures: the monkey first, then the natives.
constexpr int32_t kFigurePriorities[ANAGRAMS_NUM_FIGURES] = {2, 5, 4, 3};
constexpr int32_t kPanelFramePriority = 1000;
constexpr int32_t kPanelPriority = 1010;

// The bar's two columns of ten words, and where a word's letters stand.
constexpr int32_t kColumnWidth = 124;
constexpr int32_t kRowHeight = 25;
constexpr Point kBarOrigin{40, 165};
constexpr int32_t kBarLetterStep = 18;
constexpr int32_t kScrambledStep = 19;
constexpr int32_t kTypedStep = 17;
constexpr int32_t kDigitStepScore = 9;
constexpr int32_t kDigitStepClock = 16;

// The cels of the tile of a found word fully shown, and of a revealed one.
constexpr int32_t kShownStep = 3;
constexpr int32_t kRevealedCel = 4;
// The pause button's picture holds its four running cels first; the four for a paused round start
// here.
constexpr int32_t kPausedCels = 4;
// The countdown runs from 7 to 0 while the cel runs from 0 to 7, so the picture needs eight cels.
constexpr int32_t kCountdownCels = 7;
// The skulls talk of the time left, not of chatter, in the last 30 seconds.
constexpr int32_t kChatterTicks = 1800;

// Slots fill the left column downwards before the right one: slot 13 is column 1, row 3, at x 124
// + 40 = 164 and y 75 + 165 = 240.
Point SlotPlace(int32_t slot) {
  return {(slot / 10) * kColumnWidth + kBarOrigin.x, (slot % 10) * kRowHeight + kBarOrigin.y};
}

// The view starts hidden, so making the whole board shows nothing until an Update or Show method
// asks for a piece.
std::unique_ptr<gexView> MakeView(int32_t picture, Point at, int32_t priority) {
  auto view = std::make_unique<gexView>();
  view->InitWithView(picture, at.x, at.y, priority, -1);
  view->Hide();
  return view;
}

std::unique_ptr<gexActor> MakeActor(int32_t picture, Point at, int32_t priority) {
  auto actor = std::make_unique<gexActor>();
  actor->InitWithView(picture, at.x, at.y, priority, -1);
  actor->Hide();
  return actor;
}

std::unique_ptr<gexButton> MakeButton(int32_t picture, Point at, int32_t id) {
  auto button = std::make_unique<gexButton>();
  button->InitWithView(picture, at.x, at.y, kPiecePriority, id);
  button->SetDefaultCels();
  button->SetState(GEX_BUTTON_NORMAL);
  button->Hide();
  return button;
}

// The picture is changed before the cel, because the cel number counts within the picture. An
// unchanged picture is not set again.
void ShowAt(gexView* view, int32_t picture, int32_t cel) {
  if (view->GetView() != picture) view->SetView(picture);
  view->SetCel(cel);
  view->Show();
}

void MakeDigits(AnagramsDigits& digits, int32_t picture, Point at, int32_t step) {
  digits.tens = MakeView(picture, at, kPiecePriority);
  digits.ones = MakeView(picture, {at.x + step, at.y}, kPiecePriority);
}

// The shell's random numbers, its sounds and the room's script.
AnagramsRoomScript* RoomScript() {
  return anagramsRoom ? anagramsRoom->GetRoomScript() : nullptr;
}

// Tells the room, not round_, that the game is over or on. Callers that need round_.gameOver to
// hold a value of their own set it themselves.
void SetGameOver(bool over) {
  if (anagramsRoom) anagramsRoom->SetGameOver(over);
}

// A text of the string tables whose "\n" marks a line break.
std::string TextWithBreaks(const char* key) {
  const std::string text = GetShellString(key);
  std::string broken;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a backslash followed by n is replaced, and both characters are consumed. Any other
    // backslash, one at the very end included, is copied as it stands.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      broken += '\n';
      ++i;
    } else {
      broken += text[i];
    }
  }
  return broken;
}

}  // namespace

// There is one view a digit, so value has to lie in 0 to 99: 47 shows cels 4 and 7. Before
// MakeDigits has run the call does nothing.
void AnagramsDigits::Show(int32_t value) {
  if (!tens || !ones) return;
  tens->SetCel(value / 10);
  ones->SetCel(value % 10);
  tens->Show();
  ones->Show();
}

void AnagramsDigits::Hide() {
  if (tens) tens->Hide();
  if (ones) ones->Hide();
}

// Reaching state 0 means that a skull's line has ended. The display is found through the global,
// which may already be null when a script outlives it.
void AnagramsLinesScript::ChangeState() {
  if (state == 0 && anagramsDisplay) anagramsDisplay->OnLineEnded();
}

// Makes no views yet; setUp_ guards the methods that may be called before SetUpBoard. Giving host_
// the script is what lets the end of a line come back through OnLineEnded.
AnagramsDisplay::AnagramsDisplay() {
  anagramsDisplay = this;
  linesScript_.Init(this);
  host_.lineScript = &linesScript_;
}

AnagramsDisplay::~AnagramsDisplay() {
  if (shell) {
    if (Character* character = shell->GetCharacter(0)) character->Hide(true);
  }
  // Another display may have taken over the global in the meantime, and that one must stay
  // reachable.
  if (anagramsDisplay == this) anagramsDisplay = nullptr;
}

// Runs once, from SetUpBoard. Many later methods use these pointers without a null test and rely
// on setUp_ being true only after this has finished.
void AnagramsDisplay::CreateViews() {
  tray_ = MakeView(ANAGRAMS_PIC_TRAY, kTrayPlace, kTrayPriority);
  sceneBackground_ = MakeView(ANAGRAMS_PIC_SCENE, kCorner, kScenePriority);
  intro_ = MakeView(ANAGRAMS_PIC_INTRO, kCorner, kIntroPriority);
  loop_ = MakeView(ANAGRAMS_PIC_LOOP, kCorner, kLoopPriority);
  still_ = MakeView(ANAGRAMS_PIC_STILL, kCorner, kStillPriority);
  banana_ = MakeActor(ANAGRAMS_PIC_BANANA + 3, kCorner, kBananaPriority);
  for (int32_t i = 0; i < ANAGRAMS_NUM_FIGURES; ++i)
    figures_[i] = MakeActor(AnagramsArtOf(i).pictures[0], kCorner, kFigurePriorities[i]);
  for (auto& drifter : drifters_)
    drifter = MakeView(ANAGRAMS_PIC_DRIFTER, kCorner, kDrifterPriority);
  bar_ = MakeView(ANAGRAMS_PIC_BAR, kCorner, kBarPriority);
  for (int32_t slot = 0; slot < ANAGRAMS_MAX_WORDS; ++slot) {
    const Point at = SlotPlace(slot);
    for (int32_t i = 0; i < ANAGRAMS_MAX_LENGTH; ++i) {
      // Letter 2 of slot 0 lies at x 40 + 23 + 36 = 99 and y 165 + 23 = 188.
      const Point letter{at.x + 23 + kBarLetterStep * i, at.y + 23};
      slots_[slot].boxes[i] = MakeView(ANAGRAMS_PIC_BLANK, letter, kBoxPriority);
      slots_[slot].tiles[i] = MakeView(ANAGRAMS_PIC_TILE, letter, kTilePriority);
      slots_[slot].glyphs[i] = MakeView(ANAGRAMS_PIC_GLYPH, letter, kGlyphPriority);
    }
  }
  frame_ = MakeView(ANAGRAMS_PIC_FRAME, kCorner, kFramePriority);
  start_ = MakeButton(ANAGRAMS_PIC_START, kStartPlace, ANAGRAMS_BUTTON_START);
  stop_ = MakeButton(ANAGRAMS_PIC_STOP, kStopPlace, ANAGRAMS_BUTTON_STOP);
  pause_ = MakeButton(ANAGRAMS_PIC_PAUSE, kTrayPlace, ANAGRAMS_BUTTON_PAUSE);
  MakeDigits(score_, ANAGRAMS_PIC_SCORE_DIGITS, kScorePlace, kDigitStepScore);
  MakeDigits(target_, ANAGRAMS_PIC_SCORE_DIGITS, kTargetPlace, kDigitStepScore);
  MakeDigits(clock_, ANAGRAMS_PIC_CLOCK_DIGITS, kClockPlace, kDigitStepClock);
  MakeDigits(bananaClock_, ANAGRAMS_PIC_CLOCK_DIGITS, kBananaClockPlace, kDigitStepClock);
  for (int32_t i = 0; i < ANAGRAMS_MAX_LENGTH; ++i) {
    const Point letter{kTrayPlace.x + 14 + kScrambledStep * i, kTrayPlace.y + 20};
    scrambled_.tiles[i] = MakeView(ANAGRAMS_PIC_TILE, letter, kTilePriority);
    scrambled_.glyphs[i] = MakeView(ANAGRAMS_PIC_GLYPH, letter, kGlyphPriority);
    typed_.glyphs[i] =
        MakeView(ANAGRAMS_PIC_TYPED_GLYPH, {kTrayPlace.x + 19 + kTypedStep * i, kTrayPlace.y + 45},
                 kGlyphPriority);
  }
  countdown_ = MakeView(ANAGRAMS_PIC_COUNTDOWN, kCorner, kCountdownPriority);
  skullViews_[0] = MakeView(ANAGRAMS_PIC_SKULL0_POSE0, kCorner, kPiecePriority);
  skullViews_[1] = MakeView(ANAGRAMS_PIC_SKULL1_POSE0, kCorner, kPiecePriority);
}

// Can be called again for a board that exists: the views and the scene are made once, the rest is
// put back to its starting look. It shows the empty board and loads the words, but starts no
// round.
void AnagramsDisplay::SetUpBoard() {
  round_.paused = false;
  if (!setUp_) {
    CreateViews();
    scene_.Create(host_);
    // Set before the updates below, which return at once while it is false.
    setUp_ = true;
  }
  sceneBackground_->Show();
  bar_->Show();
  frame_->Show();
  start_->SetCel(0);
  start_->Show();
  countdown_->SetCel(0);
  countdown_->Hide();
  bananaClock_.Hide();
  UpdateSkulls();
  UpdateScene();
  round_.bananasWon = false;
  if (GEXroom) {
    GEXroom->DisableCommand(ANAGRAMS_COMMAND_PAUSE);
    GEXroom->DisableCommand(ANAGRAMS_COMMAND_SOLVE);
  }
  ShowPieces(false);
  ShowPlayerPanel();
  const AnagramsOptions options = ReadSignedInAnagramsData().options;
  // Just these two options are needed before a round; NewGame copies the whole set.
  round_.options.talkingSkulls = options.talkingSkulls;
  round_.options.obscureWords = options.obscureWords;
  LoadWordFiles();
}

// A missing common file empties the obscure list as well, so that no words of an earlier load are
// left behind.
void AnagramsDisplay::LoadWordFiles() {
  std::string error;
  if (!common_.Load(ANAGRAMS_COMMON_FILE, &error)) {
    DebugPrint("Anagrams: %s\n", error.c_str());
    obscure_.Clear();
    return;
  }
  // Without the obscure words the game offers only the common ones.
  if (!obscure_.Load(ANAGRAMS_OBSCURE_FILE, &error)) DebugPrint("Anagrams: %s\n", error.c_str());
}

// Replaces the round, after asking if one is in progress and confirmed is false. An answer other
// than Yes leaves the round as it is. The old round is counted before PickPuzzle overwrites it.
void AnagramsDisplay::NewGame(bool confirmed) {
  // A step of 0 or more is what SceneRunsInTick waits for, so this sets the intro going.
  if (scene_.introPlaying) scene_.introStep = 0;
  if (!round_.gameOver) {
    if (!confirmed &&
        ShellMessageBox(TextWithBreaks("SID_ANAGRAMS_NEWGAME").c_str(),
                        GetShellString("SID_ANAGRAMS_GAMEINPROGRESS").c_str(), kMbYesNo) != kIdYes)
      return;
    if (scene_.introPlaying) {
      scene_.introPlaying = false;
      // Giving up a round during the intro ends the intro too, and its picture jumps to the last
      // cel.
      scene_.introCel = ANAGRAMS_INTRO_LAST_CEL;
    }
  }
  if (!round_.statisticsRecorded && !scene_.introPlaying && round_.total > 0) RecordStatistics();
  skulls_.Reset(host_);
  if (AnagramsRoomScript* script = RoomScript()) script->StopCountdown();
  const AnagramsOptions options = ReadSignedInAnagramsData().options;
  round_.options = options;
  if (HasNoPuzzles() || !round_.PickPuzzle(common_, obscure_, host_)) {
    // The word files are missing or hold no puzzle: the board stays empty and says why.
    round_.bar = AnagramsBar();
    // A total of 0 keeps UpdateLetters from showing letters, and keeps the next NewGame from
    // counting this empty round.
    round_.total = 0;
    ShowBoard(false);
    ShellMessageBox(GetShellString("SID_ANAGRAMS_NOWORDS").c_str(),
                    GetShellString("SID_ANAGRAMS_ANAGRAMS").c_str(), kMbOk);
    return;
  }
  for (int32_t& step : flashSteps_) step = 0;
  // During the intro the clock stands still; AnimateScene starts it once the scene reports the
  // intro's end.
  round_.clockRunning = !scene_.introPlaying;
  scene_.Reset();
  scene_.bananaSteps = 0;
  // Half of each native's equal share of the target. The float keeps the fraction: with 3 natives,
  // a target of 15 gives 2.5.
  scene_.stepSize = float(round_.target) / float(2 * ANAGRAMS_NUM_NATIVES);
  countdown_->Hide();
  bananaClock_.Hide();
  UpdatePauseButton();
  ShowBoard(true);
  SetGameOver(false);
  StartMusic();
}

// Songs stop even for a player with music off. With nobody signed in nothing new is played.
void AnagramsDisplay::StartMusic() {
  if (!shell) return;
  shell->StopAllSongs();
  Player* player = shell->GetSignedInPlayer();
  if (player && player->GetGameSettings()->musicOn) shell->PlaySong(ANAGRAMS_SONG, 1.0f);
}

// Returns true when the key changed the letters or found a word. A refused Enter gives false
// although it may have played a sound.
bool AnagramsDisplay::HandleKey(gexEvent* event) {
  if (!event || event->claimed || event->type != GEX_EVENT_KEY || !setUp_) return false;
  int32_t c = event->key;
  if (event->flags & GEX_FLAG_ENGINE_KEY) {
    // Backspace is the one engine key the round takes. Engine keys do not go through the test for
    // control characters below.
    if (c != GEX_KEY_BACKSPACE) return false;
  } else if (c < ' ' && c != 13 && c != 27) {
    // Ctrl+V and the other control characters share bytes with the keys the board takes.
    return false;
  }
  // The round decides what the key means and changes its own letters; the cases below merely bring
  // sound and picture into line. Ctrl+V, byte 22, never gets this far, whereas Enter (13) and
  // Escape (27) do.
  const AnagramsKeyResult result = round_.HandleChar(c);
  switch (result) {
    case AnagramsKeyResult::kIgnored:
      return false;
    case AnagramsKeyResult::kTyped:
    case AnagramsKeyResult::kRemoved:
    case AnagramsKeyResult::kCleared:
      UpdateLetters(!round_.paused);
      return true;
    case AnagramsKeyResult::kFound:
      WordFound(round_.LastEnterWonBananas());
      UpdateLetters(!round_.paused);
      return true;
    case AnagramsKeyResult::kRefused:
      if (round_.LastEnter() == AnagramsEnterResult::kAlreadyFound) {
        PlayAnagramsSound(ANAGRAMS_SOUND_ALREADY_FOUND);
      } else if (round_.LastEnter() == AnagramsEnterResult::kNotAWord) {
        PlayAnagramsSound(ANAGRAMS_SOUND_NOT_A_WORD);
        skulls_.ConsiderTalking(LINE_REFUSED, round_.options.talkingSkulls, round_.clockTicks,
                                host_);
        UpdateSkulls();
      }
      UpdateLetters(!round_.paused);
      return false;
  }
  return false;
}

// Expects round_ to have filled the slot already. The word that wins the bananas takes a separate
// path: all bananas are given, the countdown starts, and neither talk nor the usual handing out
// follows.
void AnagramsDisplay::WordFound(bool wonBananas) {
  const int32_t slot = round_.LastFoundSlot();
  // At step 0 the tile shows without its letter. The letters appear when SetFlashStep brings the
  // slot to kShownStep.
  flashSteps_[slot] = 0;
  UpdateBarWord(slot, !round_.paused);
  if (AnagramsRoomScript* script = RoomScript()) script->StartFlash(slot);
  PlayAnagramsSound(ANAGRAMS_SOUND_FOUND);
  score_.Show(round_.score);
  if (wonBananas) {
    round_.winSceneDone = false;
    scene_.GiveAllBananas();
    if (AnagramsRoomScript* script = RoomScript()) script->StartCountdown();
    return;
  }
  skulls_.ConsiderTalking(LINE_FOUND, round_.options.talkingSkulls, round_.clockTicks, host_);
  UpdateSkulls();
  if (!round_.bananasWon && round_.clockRunning) scene_.HandOutBananas(round_.score, host_);
}

// Ends the round by revealing its words, whether the player asks for it or TimeOut does. A round
// that is over is left alone.
void AnagramsDisplay::SolvePuzzle() {
  if (round_.gameOver) return;
  skulls_.StopTalking(host_);
  // While paused the bar hides its words, so the pause must end first or the solution would stay
  // out of sight.
  if (round_.paused) {
    PlayAnagramsSound(ANAGRAMS_SOUND_BUTTON);
    TogglePause();
  }
  round_.Solve();
  SetGameOver(true);
  RecordStatistics();
  UpdateBarWords();
  UpdateSkulls();
  // Once the bananas are won the monkey no longer times out, and its script is not started.
  if (!round_.bananasWon) {
    scene_.MonkeyTimeOut();
    if (AnagramsRoomScript* script = RoomScript()) script->StartAfterTimeOut();
  }
}

void AnagramsDisplay::TogglePause() {
  // The round may refuse to pause; then skulls, button and words stay as they are.
  if (!round_.TogglePause()) return;
  skulls_.StopTalking(host_);
  UpdateSkulls();
  UpdatePauseButton();
  ShowWords(!round_.paused);
}

void AnagramsDisplay::UpdatePauseButton() {
  if (!pause_) return;
  // Running uses cels 0 to 3 and paused 4 to 7, one for each button state. The menu item is
  // swapped along with them so that both offer the same action.
  const int32_t first = round_.paused ? kPausedCels : 0;
  pause_->SetCels(first, first + 1, first + 2, first + 3);
  pause_->SetCel(first);
  if (GEXroom) {
    if (round_.paused) {
      GEXroom->ReplaceMenuItem(ANAGRAMS_COMMAND_RESUME, ANAGRAMS_COMMAND_PAUSE);
    } else {
      GEXroom->ReplaceMenuItem(ANAGRAMS_COMMAND_PAUSE, ANAGRAMS_COMMAND_RESUME);
    }
  }
}

void AnagramsDisplay::RecordStatistics() {
  uint8_t* block = GetSignedInAnagramsBlock();
  if (!block) return;
  AnagramsPlayerData data = ReadAnagramsPlayerData(block);
  // The round itself says whether it counts. On false neither the player's block nor the saved
  // player is touched, which lets several callers try to record the same round.
  if (!round_.CountInto(data.statistics)) return;
  WriteAnagramsPlayerData(data, block);
  if (shell && shell->GetSignedInPlayer()) shell->SavePlayer(shell->GetSignedInPlayer());
}

// The clock moves before the talk and the scene, so both see the new time and the result of a
// time-out in the same tick.
void AnagramsDisplay::Tick() {
  if (!setUp_) return;
  if (round_.clockRunning) {
    if (round_.options.talkingSkulls) linesScript_.Doit();
    const AnagramsClockEvent event = round_.TickClock();
    clock_.Show(AnagramsClockSeconds(round_.clockTicks));
    if (event == AnagramsClockEvent::kAlarm) {
      if (shell) shell->StopAllSongs();
      PlayAnagramsSound(ANAGRAMS_SOUND_ALARM);
    } else if (event == AnagramsClockEvent::kTimeOut) {
      TimeOut();
    }
    int32_t kind = LINE_CHATTER;
    // From 1800 ticks down the talk turns to the time left, unless earlyFlag is set; at 1801 it is
    // still chatter.
    if (round_.clockTicks <= kChatterTicks && !skulls_.earlyFlag)
      kind = round_.bananasWon ? LINE_HURRY_WON : LINE_HURRY;
    skulls_.ConsiderTalking(kind, round_.options.talkingSkulls, round_.clockTicks, host_);
    UpdateSkulls();
  }
  if (SceneRunsInTick()) AnimateScene();
}

// With autoSolve off this is true whether the clock runs or not. The intro and the unfinished win
// scene matter when autoSolve is on and the clock stands still.
bool AnagramsDisplay::SceneRunsInTick() const {
  const bool introRuns = scene_.introPlaying && scene_.introStep >= 0;
  const bool afterTimeOut = !round_.clockRunning && !round_.options.autoSolve;
  return round_.clockRunning || afterTimeOut || introRuns ||
         (round_.bananasWon && !round_.winSceneDone);
}

// With autoSolve on, SolvePuzzle does the whole ending, the monkey's included. Otherwise the words
// stay hidden, and a round whose bananas are won needs no further scene.
void AnagramsDisplay::TimeOut() {
  if (round_.options.autoSolve) {
    SolvePuzzle();
    return;
  }
  if (round_.bananasWon) return;
  scene_.MonkeyTimeOut();
  if (AnagramsRoomScript* script = RoomScript()) script->StartAfterTimeOut();
}

void AnagramsDisplay::AnimateScene() {
  if (!setUp_) return;
  // True marks the moment play may begin: the letters appear, the room hears that the game is on,
  // and the clock that NewGame held back starts.
  if (scene_.Animate(host_, &round_.winSceneDone)) {
    UpdateLetters(!round_.paused);
    SetGameOver(false);
    round_.clockRunning = true;
  }
  UpdateScene();
}

void AnagramsDisplay::CompletePuzzle() {
  round_.Complete();
  RecordStatistics();
}

void AnagramsDisplay::ShowCountdownStep(int32_t countdown) {
  if (countdown == kCountdownCels) PlayAnagramsSound(ANAGRAMS_SOUND_BANANAS_WON);
  // Countdown 7 plays the sound and shows cel 0; countdown 5 shows cel 2, and 0 shows cel 7
  // together with the banana clock.
  countdown_->SetCel(kCountdownCels - countdown);
  countdown_->Show();
  if (countdown == 0) {
    // clockTicks is the time left, so the difference is the time the player has used.
    round_.bananaTicks = ANAGRAMS_ROUND_TICKS - round_.clockTicks;
    bananaClock_.Show(AnagramsClockSeconds(round_.bananaTicks));
  }
}

// Gives -1 for a slot that is out of range, unused or not found by the player, so such a slot
// cannot be mistaken for one at step 0.
int32_t AnagramsDisplay::GetFlashStep(int32_t slot) const {
  if (slot < 0 || slot >= round_.bar.numWords || round_.bar.slots[slot].kind != WORD_FOUND)
    return -1;
  return flashSteps_[slot];
}

// The step is also the tile's cel. Steps 0 to 2 show the tile alone, and from 3 on the letter lies
// on it.
void AnagramsDisplay::SetFlashStep(int32_t slot, int32_t step) {
  if (slot < 0 || slot >= ANAGRAMS_MAX_WORDS) return;
  flashSteps_[slot] = step;
  UpdateBarWord(slot, !round_.paused);
}

// A finished round writes nothing and leaves the buffer as it was.
void AnagramsDisplay::SaveBoardState(uint8_t* buffer) {
  if (!buffer || round_.gameOver) return;
  WriteAnagramsSaveRecord(MakeAnagramsSaveRecord(round_, scene_), buffer);
}

// Starts an ordinary new round first and then lays the record over it. An unreadable record
// therefore leaves the player with a fresh round and a message, never with a half-restored one.
void AnagramsDisplay::RestoreBoardState(const uint8_t* buffer) {
  AnagramsSaveRecord record;
  const bool readable = ReadAnagramsSaveRecord(buffer, ANAGRAMS_SAVE_BYTES, record);
  // The round being replaced is not counted, and no question is asked.
  SetGameOver(true);
  // NewGame records a round while this is false and asks its question while gameOver is false, so
  // both are settled before the call.
  round_.statisticsRecorded = true;
  NewGame(false);
  if (!readable) {
    ShellMessageBox(GetShellString("SID_ANAGRAMS_BADSAVE").c_str(),
                    GetShellString("SID_ANAGRAMS_ANAGRAMS").c_str(), kMbOk);
    return;
  }
  round_.paused = false;
  round_.bar = record.bar;
  // Found words come back complete, without flashing again.
  for (int32_t slot = 0; slot < ANAGRAMS_MAX_WORDS; ++slot) flashSteps_[slot] = kShownStep;
  round_.letters = record.letters;
  round_.target = record.target;
  round_.total = record.total;
  round_.score = record.score;
  round_.clockTicks = record.clockTicks;
  round_.clockWarned = false;
  round_.bananaTicks = record.bananaTicks;
  round_.bananasWon = record.bananasWon;
  // A win scene saved midway is not played again, and SceneRunsInTick does not wait for it.
  round_.winSceneDone = record.bananasWon;
  round_.solved = record.solved;
  round_.roundEnded = record.roundEnded;
  round_.options = record.options;
  // A round saved after it was won (its bananas won, or solved) was counted, or will be, where it
  // was played: restoring it, as often as the player likes, adds nothing to the statistics. Any
  // other round counts when it ends.
  round_.statisticsRecorded = record.solved || record.roundEnded || record.bananasWon;
  AnagramsPlayerData data = ReadSignedInAnagramsData();
  data.options = record.options;
  // The player's stored options follow the record, so the next NewGame reads the same ones.
  WriteSignedInAnagramsData(data);
  scene_.Restore(record.nativeStates, record.nativeBananas, record.monkeyType, record.bananaSteps,
                 record.stepSize, record.bananasWon);
  // A round that has ended counts as over even if the record's gameOver is not set. The clock test
  // on the next line depends on this value.
  round_.gameOver = record.gameOver || record.roundEnded;
  round_.clockRunning = !round_.gameOver && !round_.solved;
  if (round_.bananasWon) {
    countdown_->SetCel(kCountdownCels);
    bananaClock_.Show(AnagramsClockSeconds(round_.bananaTicks));
  } else {
    countdown_->SetCel(0);
  }
  ShowBoard(true);
  SetGameOver(round_.gameOver);
  // A round that is neither over nor solved waits for the player to resume it.
  if (!round_.gameOver && !round_.solved) TogglePause();
  UpdateScene();
}

void AnagramsDisplay::ShowPlayerPanel() {
  if (!shell) return;
  Character* character = shell->GetCharacter(0);
  if (character) {
    character->SetPriority(kPanelPriority);
    character->MoveTo(kPanelPlace.x, kPanelPlace.y);
    character->Show(false, 0);
  }
  // Frame and name are made at the first call and kept afterwards, as HidePlayerPanel just hides
  // them. The character belongs to the shell and is borrowed here.
  if (!panelFrame_)
    panelFrame_ = MakeView(ANAGRAMS_PIC_PANEL_FRAME, kPanelPlace, kPanelFramePriority);
  panelFrame_->Show();
  if (!panelName_) {
    panelName_ = std::make_unique<gexText>();
    panelName_->Setup("", 73, kNameWidth, kNameHeight, kNamePlace.x, kNamePlace.y, kPanelPriority,
                      TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE, -1);
  }
  Player* player = shell->GetSignedInPlayer();
  panelName_->SetTextToFit(player ? player->GetGameSettings()->name : "");
  panelName_->Show();
}

void AnagramsDisplay::HidePlayerPanel() {
  if (shell) {
    if (Character* character = shell->GetCharacter(0)) character->Hide(true);
  }
  if (panelFrame_) panelFrame_->Hide();
  if (panelName_) panelName_->Hide();
}

// Changes the running round alone; NewGame and RestoreBoardState replace the option with a stored
// one. Switching off also cuts short a line being spoken.
void AnagramsDisplay::SetTalkingSkulls(bool on) {
  round_.options.talkingSkulls = on ? 1 : 0;
  if (!on) {
    skulls_.StopTalking(host_);
    UpdateSkulls();
  }
}

void AnagramsDisplay::OnLineEnded() {
  skulls_.LineEnded();
  UpdateSkulls();
}

// Reads round_.gameOver, so that must be up to date before the call. During the intro of a new
// round neither branch applies and the buttons keep their state until the intro ends.
void AnagramsDisplay::OnGameOverChanged() {
  if (!setUp_) return;
  if (round_.gameOver) {
    EnableButtons(false);
    if (anagramsRoom) anagramsRoom->EnableSaveCommand(false);
  } else if (!scene_.introPlaying) {
    EnableButtons(true);
    if (anagramsRoom) anagramsRoom->EnableSaveCommand(true);
  }
}

gexButton* AnagramsDisplay::GetButton(int32_t id) const {
  switch (id) {
    case ANAGRAMS_BUTTON_START:
      return start_.get();
    case ANAGRAMS_BUTTON_STOP:
      return stop_.get();
    case ANAGRAMS_BUTTON_PAUSE:
      return pause_.get();
    default:
      return nullptr;
  }
}

// Stop and pause are used without a null test, so the views must exist. Start is left out because
// a new game may be asked for at any time.
void AnagramsDisplay::EnableButtons(bool on) {
  for (gexButton* button : {stop_.get(), pause_.get()}) button->SetEnabled(on);
  if (GEXroom) {
    GEXroom->EnableCommand(ANAGRAMS_COMMAND_SOLVE, on);
    GEXroom->EnableCommand(ANAGRAMS_COMMAND_PAUSE, on);
    GEXroom->EnableCommand(ANAGRAMS_COMMAND_RESUME, on);
  }
}

// Hiding covers the tray with its letters, digits and buttons; scene, bar and frame stay. Showing
// does not hide a countdown left from before, which NewGame does itself.
void AnagramsDisplay::ShowPieces(bool on) {
  if (!setUp_) return;
  if (!on) {
    tray_->Hide();
    clock_.Hide();
    score_.Hide();
    target_.Hide();
    UpdateLetters(false);
    stop_->Hide();
    pause_->Hide();
    countdown_->Hide();
    bananaClock_.Hide();
    return;
  }
  tray_->Show();
  clock_.Show(AnagramsClockSeconds(round_.clockTicks));
  score_.Show(round_.score);
  target_.Show(round_.target);
  UpdateLetters(!round_.paused);
  stop_->Show();
  pause_->Show();
  // Enables or disables the buttons and commands for the round now shown.
  OnGameOverChanged();
  if (round_.bananasWon) {
    countdown_->Show();
    bananaClock_.Show(AnagramsClockSeconds(round_.bananaTicks));
  }
}

void AnagramsDisplay::ShowBoard(bool on) {
  UpdateBarWords();
  if (!on)
    for (int32_t slot = 0; slot < ANAGRAMS_MAX_WORDS; ++slot) UpdateBarWord(slot, false);
  ShowPieces(on);
}

void AnagramsDisplay::ShowWords(bool on) {
  for (int32_t slot = 0; slot < ANAGRAMS_MAX_WORDS; ++slot) UpdateBarWord(slot, on);
  score_.Show(round_.score);
  UpdateLetters(on);
}

void AnagramsDisplay::UpdateBarWords() {
  for (int32_t slot = 0; slot < ANAGRAMS_MAX_WORDS; ++slot) UpdateBarWord(slot, !round_.paused);
}

// Brings one slot's views in line with the round. slot must lie in 0 to ANAGRAMS_MAX_WORDS - 1, as
// it is not checked here. With on false, or for a slot beyond numWords, the length becomes 0 and
// the loop hides every view.
void AnagramsDisplay::UpdateBarWord(int32_t slot, bool on) {
  if (!setUp_) return;
  AnagramsWordViews& views = slots_[slot];
  const bool used = on && slot < round_.bar.numWords;
  const AnagramsBarWord& word = round_.bar.slots[slot];
  const int32_t length = used ? word.Length() : 0;
  for (int32_t i = 0; i < ANAGRAMS_MAX_LENGTH; ++i) {
    gexView* box = views.boxes[i].get();
    gexView* tile = views.tiles[i].get();
    gexView* glyph = views.glyphs[i].get();
    if (i >= length) {
      box->Hide();
      tile->Hide();
      glyph->Hide();
      continue;
    }
    box->Show();
    // Glyph cels follow the alphabet, so 'c' gives cel 2; the word must be in lower-case letters.
    const int32_t letter = word.text[i] - 'a';
    switch (word.kind) {
      case WORD_FOUND:
        ShowAt(tile, ANAGRAMS_PIC_TILE, flashSteps_[slot]);
        if (flashSteps_[slot] >= kShownStep) {
          ShowAt(glyph, ANAGRAMS_PIC_GLYPH, letter);
        } else {
          glyph->Hide();
        }
        break;
      case WORD_REVEALED:
        ShowAt(tile, ANAGRAMS_PIC_TILE, kRevealedCel);
        ShowAt(glyph, ANAGRAMS_PIC_GLYPH, letter);
        break;
      // A word not yet found shows its boxes and so gives away its length, but no letters.
      default:
        tile->Hide();
        glyph->Hide();
        break;
    }
  }
}

// Draws the scrambled letters and the typed word together, since typing a letter changes both: it
// leaves the pool and joins the typed word.
void AnagramsDisplay::UpdateLetters(bool on) {
  if (!setUp_) return;
  // During the first round's intro the letters wait for the scene.
  const bool shown = on && !scene_.introPlaying && round_.total > 0;
  for (int32_t i = 0; i < ANAGRAMS_MAX_LENGTH; ++i) {
    const char letter = round_.letters.pool[i];
    if (shown && letter >= 'a' && letter <= 'z') {
      ShowAt(scrambled_.tiles[i].get(), ANAGRAMS_PIC_TILE, kShownStep);
      ShowAt(scrambled_.glyphs[i].get(), ANAGRAMS_PIC_GLYPH, letter - 'a');
    } else if (shown && letter == ANAGRAMS_TAKEN) {
      // A letter in the typed word leaves its tile empty.
      ShowAt(scrambled_.tiles[i].get(), ANAGRAMS_PIC_TILE, kShownStep);
      scrambled_.glyphs[i]->Hide();
    } else {
      // A pool place holding neither a letter nor the taken mark lies past a shorter puzzle's end,
      // or the letters are hidden as a whole.
      scrambled_.tiles[i]->Hide();
      scrambled_.glyphs[i]->Hide();
    }
    const char typed = round_.letters.typed[i];
    if (shown && i < round_.letters.TypedLength()) {
      ShowAt(typed_.glyphs[i].get(), ANAGRAMS_PIC_TYPED_GLYPH, typed - 'a');
    } else {
      typed_.glyphs[i]->Hide();
    }
  }
}

void AnagramsDisplay::UpdateSkulls() {
  if (!setUp_) return;
  static constexpr int32_t kPictures[2][2] = {
      {ANAGRAMS_PIC_SKULL0_POSE0, ANAGRAMS_PIC_SKULL0_POSE1},
      {ANAGRAMS_PIC_SKULL1_POSE0, ANAGRAMS_PIC_SKULL1_POSE1}};
  // The & 1 keeps the index within the two pictures of each skull: pose 3 would use picture 1.
  for (int32_t s = 0; s < 2; ++s)
    ShowAt(skullViews_[s].get(), kPictures[s][skulls_.poses[s] & 1], skulls_.MouthCel(s));
}

void AnagramsDisplay::UpdateScene() {
  if (!setUp_) return;
  // Index 0 is the monkey. The order has to match kFigurePriorities and the art CreateViews took
  // for each figure.
  const AnagramsFigure* figures[ANAGRAMS_NUM_FIGURES] = {&scene_.monkey.figure, &scene_.natives[0],
                                                         &scene_.natives[1], &scene_.natives[2]};
  for (int32_t i = 0; i < ANAGRAMS_NUM_FIGURES; ++i) {
    ShowAt(figures_[i].get(), figures[i]->picture, figures[i]->cel);
    // ShowAt has just shown the monkey, so hiding it must come after.
    if (i == 0 && !scene_.MonkeyShown(round_.gameOver)) figures_[i]->Hide();
  }
  if (scene_.banana.shown) {
    ShowAt(banana_.get(), scene_.banana.picture, scene_.banana.cel);
  } else {
    banana_->Hide();
  }
  ShowAt(intro_.get(), ANAGRAMS_PIC_INTRO, scene_.introCel);
  ShowAt(loop_.get(), ANAGRAMS_PIC_LOOP, scene_.loopCel);
  still_->Show();
  for (int32_t i = 0; i < ANAGRAMS_NUM_DRIFTERS; ++i) {
    // Drifters are the only scene pieces moved here by position; the others change by picture and
    // cel.
    drifters_[i]->MoveTo(scene_.drifters[i].x, scene_.drifters[i].y);
    ShowAt(drifters_[i].get(), ANAGRAMS_PIC_DRIFTER, scene_.drifters[i].cel);
  }
}
