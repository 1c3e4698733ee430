// The letter keyboard, the new-puzzle button, the miss marks, the figure in each environment and
// Showdown's bonus markers.
#include <algorithm>

#include "games/hangman/hangcontrol.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexview.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

// Beach, Western, Winter, Medieval.
constexpr int32_t kFigurePictures[HM_NUM_ENVIRONMENTS] = {5081, 5074, 5032, 5220};
// Indexed by environment, like the pictures. The Medieval zeros are where Layout first puts the
// knight; DragonCycle::Play then moves it to 80, 80.
constexpr int32_t kFigureX[HM_NUM_ENVIRONMENTS] = {79, 80, 441, 0};
constexpr int32_t kFigureY[HM_NUM_ENVIRONMENTS] = {45, 70, 105, 0};
// Showdown does not use these places: Layout puts its button at 0, 0 in any environment.
constexpr int32_t kNewPuzzleX[HM_NUM_ENVIRONMENTS] = {150, 151, 147, 0};
constexpr int32_t kNewPuzzleY[HM_NUM_ENVIRONMENTS] = {88, 120, 114, 0};
// New game, next puzzle; Showdown last.
constexpr int32_t kNewGamePictures[HM_NUM_COLUMNS] = {5080, 5073, 5151, 5212, 5232};
constexpr int32_t kNextPuzzlePictures[HM_NUM_COLUMNS] = {5176, 5177, 5161, 5179, 5233};
constexpr int32_t kShowdownLetters = 5160;
constexpr int32_t kWesternMarks[HM_MAX_MISSES] = {5043, 5045, 5044, 5044, 5045, 5043, 5045,
                                                  5043, 5044, 5045, 5043, 5045, 5044};
// Read together with the next table by miss number: the first mark stands at 107, 252 and the
// second at 662, 252, so the marks alternate between left and right. The thirteenth is on the left
// again.
constexpr int32_t kMedievalMarkX[HM_MAX_MISSES] = {107, 662, 76,  693, 45,  724, 107,
                                                   662, 76,  693, 45,  724, 76};
constexpr int32_t kMedievalMarkY[HM_MAX_MISSES] = {252, 252, 221, 221, 252, 252, 313,
                                                   313, 282, 282, 313, 313, 343};
// The last two markers share a picture.
constexpr int32_t kBonusMarkerPictures[HM_NUM_BONUS_LETTERS] = {5237, 5238, 5239, 5240, 5240};
constexpr int32_t kCelebrationPictures[4] = {5035, 5040, 5041, 5042};

// The Medieval scene: the scroll behind the board, the dragon and the castle gate.
constexpr int32_t kScrollPicture = 5211;
constexpr int32_t kDragonPicture = 5215;
constexpr int32_t kGatePicture = 5219;
// The knight: idle, a miss, the win, the loss.
constexpr int32_t kKnightIdle = 5220;
constexpr int32_t kKnightMiss = 5216;
constexpr int32_t kKnightWin = 5217;
constexpr int32_t kKnightLose = 5218;
constexpr int32_t kDragonSound = 3304025;
constexpr int32_t kDragonSoundPriority = 10;
constexpr int32_t kWinSound = 3304027;
constexpr int32_t kCheerSound = 3304028;

// In Showdown, Layout adds the letter's index, which gives 709 to 734 for 26 letters and stays
// below the bonus markers.
constexpr int32_t kLetterPriority = 709;
constexpr int32_t kNewPuzzlePriority = 27;
constexpr int32_t kMissMarkPriority = 22;
// The first part's priority; the thirteen parts take 18 to 30.
constexpr int32_t kFigurePriority = 18;
constexpr int32_t kBonusMarkerPriority = 800;
constexpr int32_t kCelebrationPriority = 50;

// The figure's stages by misses allowed (rows 1 to 13) and misses made (columns 1 to 13).
constexpr int kStages[HM_MAX_MISSES][HM_MAX_MISSES] = {
    {13},
    {6, 13},
    {4, 9, 13},
    {3, 6, 9, 13},
    {2, 4, 6, 9, 13},
    {2, 4, 6, 8, 10, 13},
    {2, 4, 6, 8, 10, 12, 13},
    {2, 3, 4, 6, 7, 8, 10, 13},
    {2, 3, 4, 6, 7, 8, 10, 12, 13},
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 13},
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13},
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
};
// Differs from the five-miss row above in the fourth miss alone, which gives stage 8 instead of 9.
constexpr int kWinterFiveStages[5] = {2, 4, 6, 8, 13};
// How far the snowman melts at each stage.
constexpr int kSnowmanIncrements[HM_MAX_MISSES] = {1, 5, 1, 1, 12, 5, 1, 1, 7, 1, 4, 2, 3};

int32_t LetterPicture(int environment, int i) {
  switch (environment) {
    case HM_BEACH:
      return 5086 + i;
    case HM_WESTERN:
      // The pictures run on without a gap except for letter 18, which has its own number: letter
      // 17 is 5063, letter 18 is 5154 and letter 19 is 5064.
      return i < 18 ? 5046 + i : (i == 18 ? 5154 : 5045 + i);
    case HM_WINTER:
      return 5006 + i;
    default:
      return 5185 + i;
  }
}

int32_t MissMarkPicture(int environment, int i) {
  switch (environment) {
    case HM_BEACH:
      // The numbers do not follow the misses: mark 0 is 5162, marks 1 to 8 are 5167 to 5174, and
      // marks 9 to 12 are 5163 to 5166.
      return i == 0 ? 5162 : (i <= 8 ? 5166 + i : 5154 + i);
    case HM_WESTERN:
      return kWesternMarks[i];
    case HM_WINTER:
      return 5138 + i;
    default:
      return 5181;
  }
}

// Beach and Winter put all their marks at one point, where each has its own picture. Western sets
// them 41 apart, so mark 2 stands at 201. The index must be below HM_MAX_MISSES, since the
// Medieval tables are read unchecked.
void MissMarkPlace(int environment, int i, int32_t* x, int32_t* y) {
  switch (environment) {
    case HM_BEACH:
      *x = 81, *y = 4;
      break;
    case HM_WESTERN:
      *x = 119 + 41 * i, *y = 45;
      break;
    case HM_WINTER:
      *x = 80, *y = 60;
      break;
    default:
      *x = kMedievalMarkX[i], *y = kMedievalMarkY[i];
      break;
  }
}

bool AnimationsOn() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  // With no shell or nobody signed in, animations are on.
  return !player || player->GetGameSettings()->animationsOn != 0;
}

void PlayEffect(int32_t sound) {
  if (shell) shell->PlayWav(sound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
}

}  // namespace

// Gives the stage from 0 to 13 that the figure has reached. With 7 misses allowed, the third miss
// gives stage 6; the last allowed miss gives 13 in every row, so the figure is complete exactly
// when the misses run out.
int HangmanFigureStages(int allowed, int made, bool winter) {
  if (made <= 0) return 0;
  allowed = std::clamp(allowed, 1, HM_MAX_MISSES);
  // Cells to the right of a row's last entry are zero, so a count above the allowed one must not
  // reach the table.
  if (made > allowed) return HM_MAX_MISSES;
  if (winter && allowed == 5) return kWinterFiveStages[made - 1];
  return kStages[allowed - 1][made - 1];
}

// Adds up the steps of the stages reached: stage 4 gives 1 + 5 + 1 + 1 = 8, and stage 13 gives 44.
// SetSnowmanStage limits the result to the picture's last cel.
int HangmanSnowmanCel(int stages) {
  int cel = 0;
  for (int i = 0; i < std::clamp(stages, 0, HM_MAX_MISSES); ++i) cel += kSnowmanIncrements[i];
  return cel;
}

// ---- Buttons

void HangButton::Click() {
  // Layout gives each button its letter's character as id, so the id is the guess.
  game_.PlayLetter(static_cast<char>(GetId()));
}

void HangButton::Disable() {
  // A button already disabled is left untouched, even if its letter has been guessed since.
  // UpdateLetters and DisableLetter therefore set the look of guessed letters themselves.
  if (!IsEnabled()) return;
  gexButton::Disable();
  // A letter not guessed keeps its look: it only takes no clicks.
  const int letter = GetId() - 'a';
  if (!game_.IsLetterGuessed(letter)) {
    // The cel must be unlocked to take the normal look and locked again to keep it. The enabled
    // flag is cleared last, so the button stays off whatever SetState has done.
    UnlockCel();
    SetState(GEX_BUTTON_NORMAL);
    LockCel();
    enabled = 0;
  }
}

void HangButton::Enable() {
  // Disable may have locked the cel, and the lock has to go before the button can change its look.
  UnlockCel();
  gexButton::Enable();
}

void NewPuzzleButton::Click() {
  // Classic starts a new game through the room; the other variations leave it to the game what
  // comes next.
  if (game_.CurVariation() == HM_CLASSIC) {
    if (room) room->StartNewGame(false);
    return;
  }
  game_.OnNewPuzzleButton(false);
}

// ---- The knight

DragonCycle::DragonCycle(HangController& controller, bool startSound) : controller_(controller) {
  direction = 1;
  // A sound still running from an earlier cycle is kept instead of being started over.
  if (startSound && !controller_.IsDragonSoundPlaying()) controller_.StartDragonSound();
}

void DragonCycle::Init(gexProp* prop, bool hideWhenDone) {
  // The base has to take the prop first, because Play works on client.
  gexCycle::Init(prop, hideWhenDone);
  Play(kKnightIdle);
}

void DragonCycle::Play(int32_t picture) {
  if (client->GetView() != picture) client->SetView(picture);
  client->MoveTo(80, 80);
  client->SetCel(0);
  // Read after the view is set, since the count of cels belongs to the picture.
  lastCel = client->GetLastCel();
}

void DragonCycle::Doit() {
  if (!active || !IsTimeToStep()) return;
  const int32_t view = client->GetView();
  const int32_t next = client->GetCel() + 1;
  if (view == kKnightIdle) {
    // A pending animation waits for the idle loop to come round to its first cel.
    if (client->GetCel() == 0 && (missFlag || winFlag || loseFlag)) {
      // A win goes before a loss and a loss before a miss, so misses still waiting are dropped
      // when the puzzle ends: CycleDone clears all the flags.
      Play(winFlag ? kKnightWin : loseFlag ? kKnightLose : kKnightMiss);
    } else {
      client->SetCel(next > lastCel ? 0 : next);
    }
    return;
  }
  if (view == kKnightMiss) {
    // The sound belongs to the fifth cel of the animation, not to the moment of the guess.
    if (next == 4) controller_.PlayMissSound();
    if (next <= lastCel) {
      client->SetCel(next);
      return;
    }
    // One run is played for each miss. With two pending, the first run leaves one and keeps the
    // flag; Play puts the idle loop on cel 0, so the next step starts the second run.
    if (--pendingMisses <= 0) {
      pendingMisses = 0;
      missFlag = 0;
    }
    Play(kKnightIdle);
    return;
  }
  // The win and loss animations run once and then end the cycle, unlike the miss, which returns to
  // idle.
  if (next > lastCel) {
    CycleDone();
    return;
  }
  client->SetCel(next);
  if (view == kKnightWin) {
    // The dragon and its sound stop here, in the middle of the win animation, before the win sound
    // starts.
    if (next == 16) {
      controller_.StopDragon();
      controller_.StopDragonSound();
      PlayEffect(kWinSound);
    }
    if (next == 23) PlayEffect(kCheerSound);
  } else {
    if (next == 4) controller_.PlayMissSound();
    if (next == 9) controller_.StopDragon();
  }
}

void DragonCycle::CycleDone() {
  // The outcome is read from the picture, before the flags are cleared and the cycle is taken off
  // the knight.
  const bool won = client->GetView() == kKnightWin;
  const bool lost = client->GetView() == kKnightLose;
  active = 0;
  missFlag = winFlag = loseFlag = 0;
  // Copies on the stack, because the members are gone once the cycle is deleted below.
  HangController& controller = controller_;
  gexProp* knight = client;
  controller.StopDragonSound();
  if (lost) knight->Hide();
  // Deletes this cycle: nothing of it may be touched after this line.
  knight->SetCycle(nullptr);
  if (won || lost) controller.OnDragonDone(won);
}

// ---- The controller

HangController::HangController(HangmanGame& game, HangmanScreen& screen, gexPlane* plane)
    : game_(game), screen_(screen), plane_(plane) {}

HangController::~HangController() {
  StopDragonSound();
}

int HangController::Column() const {
  return InShowdown() ? HM_SHOWDOWN_COLUMN : Environment();
}

bool HangController::IsFinished() const {
  // A finished puzzle does not end a Challenge game, so there only the end of the game counts.
  return game_.IsGameOver() || (game_.IsPuzzleFinished() && game_.CurVariation() != HM_CHALLENGE);
}

// Creates what does not exist yet and dresses the same views again on later calls, so it can be
// run whenever the environment or the variation changes. Views the new column has no use for are
// hidden, not deleted.
void HangController::Layout() {
  const int column = Column();
  const int environment = Environment();
  if (!newPuzzle_) {
    newPuzzle_ = static_cast<NewPuzzleButton*>(plane_->AddButton(
        new NewPuzzleButton(game_), -1, kNewGamePictures[column], 0, 0, kNewPuzzlePriority));
    newPuzzle_->SetHotKey(13);
  }
  newPuzzle_->SetView(game_.IsNextPuzzleShown() ? kNextPuzzlePictures[column]
                                                : kNewGamePictures[column]);
  // Showdown's button stands on the stage's floor whatever the environment.
  newPuzzle_->MoveTo(InShowdown() ? 0 : kNewPuzzleX[environment],
                     InShowdown() ? 0 : kNewPuzzleY[environment]);
  UpdateNewPuzzleButton();

  for (int i = 0; i < HM_NUM_LETTERS; ++i) {
    const int32_t picture = InShowdown() ? kShowdownLetters : LetterPicture(environment, i);
    // Showdown and Winter set the letters 24 apart, so letter 2 stands at 56 or 83. The other
    // environments put all the buttons at one point, each with its own picture.
    const int32_t x = InShowdown()               ? 8 + 24 * i
                      : environment == HM_WINTER ? 35 + 24 * i
                      : environment == HM_BEACH  ? 76
                                                 : 80;
    const int32_t y = InShowdown()                ? 386
                      : environment == HM_WINTER  ? 532
                      : environment == HM_BEACH   ? 47
                      : environment == HM_WESTERN ? 70
                                                  : 60;
    if (!letters_[i]) {
      letters_[i] = static_cast<HangButton*>(
          plane_->AddButton(new HangButton(game_), 'a' + i, picture, x, y, kLetterPriority));
    }
    HangButton* button = letters_[i];
    // A cel locked by Disable would otherwise survive the change of picture.
    button->UnlockCel();
    if (button->GetView() != picture) button->SetView(picture);
    if (InShowdown()) {
      // In Showdown all letters share one picture with four cels each: letter 2 uses cels 8 to 11.
      button->SetCels(4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3);
    } else {
      button->SetDefaultCels();
    }
    button->SetPriority(kLetterPriority + (InShowdown() ? i : 0));
    button->MoveTo(x, y);
    button->UpdateCel();
    button->Show();
  }

  for (int i = 0; i < HM_MAX_MISSES; ++i) {
    if (!missMarks_[i]) missMarks_[i] = plane_->AddProp(nullptr, -1, 5162, 0, 0, kMissMarkPriority);
    gexProp* mark = missMarks_[i];
    // An animation still running would go on changing the cel set below.
    mark->SetCycle(nullptr);
    if (InShowdown()) {
      mark->Hide();
      continue;
    }
    int32_t x = 0, y = 0;
    MissMarkPlace(environment, i, &x, &y);
    const int32_t picture = MissMarkPicture(environment, i);
    if (mark->GetView() != picture) mark->SetView(picture);
    mark->MoveTo(x, y);
    // Marks of misses already made stand at the end of their animation, the others at its start.
    mark->SetCel(i < game_.GetNumLettersMissed() ? mark->GetLastCel() : 0);
  }

  for (int i = 0; i < HM_MAX_MISSES; ++i) {
    if (!figure_[i]) figure_[i] = plane_->AddProp(nullptr, -1, 5081, 0, 0, kFigurePriority);
    gexProp* part = figure_[i];
    part->SetCycle(nullptr);
    if (InShowdown()) {
      part->Hide();
      continue;
    }
    if (part->GetView() != kFigurePictures[environment])
      part->SetView(kFigurePictures[environment]);
    part->SetCycleSpeed(4);
    // Each part is drawn over the ones before it (a face over its head).
    part->SetPriority(kFigurePriority + i);
    part->MoveTo(kFigureX[environment], kFigureY[environment]);
    // Beach and Western build the figure from thirteen parts, one cel each. Winter and Medieval
    // use part 0 alone and animate it, so the other parts stay hidden.
    part->SetCel(environment == HM_WINTER || environment == HM_MEDIEVAL ? 0 : i);
    if (i > 0 && (environment == HM_WINTER || environment == HM_MEDIEVAL)) part->Hide();
  }
  if (environment == HM_MEDIEVAL && !InShowdown()) {
    LayoutScene();
  } else {
    DeleteScene();
    StopDragonSound();
  }
  laidOutColumn_ = column;
}

void HangController::LayoutScene() {
  if (!scroll_) scroll_ = plane_->AddView(nullptr, -1, kScrollPicture, 193, 15, 21);
  if (!dragon_) {
    dragon_ = plane_->AddProp(nullptr, -1, kDragonPicture, 80, 80, 2);
    dragon_->SetCycleSpeed(6);
  }
  if (!gate_) {
    gate_ = plane_->AddProp(nullptr, -1, kGatePicture, 0, 0, 19);
    gate_->SetCycleSpeed(6);
    // Set only when the gate is created, so it runs once to cel 4 and does not repeat on later
    // layouts.
    gate_->SetCycle(new gexCycleForwardTo(4, nullptr));
  }
  scroll_->Show();
  dragon_->Show();
  gate_->Show();
  // A dragon already moving is not restarted, and a finished game leaves it still.
  if (!dragon_->GetCycle() && !IsFinished()) dragon_->SetCycle(new gexCycleForward());
}

// Hides the scene but keeps its views, which LayoutScene shows again. The dragon's cycle is
// removed so that LayoutScene finds none and starts it anew.
void HangController::DeleteScene() {
  for (gexView* view : {static_cast<gexView*>(scroll_), static_cast<gexView*>(dragon_),
                        static_cast<gexView*>(gate_)})
    if (view) view->Hide();
  if (dragon_) dragon_->SetCycle(nullptr);
}

void HangController::StopDragon() {
  if (dragon_) dragon_->SetCycle(nullptr);
}

bool HangController::IsDragonSoundPlaying() const {
  return dragonSound_ != 0 && shell && shell->IsSoundPlaying(kDragonSound);
}

void HangController::StartDragonSound() {
  if (!shell || !shell->IsSoundOn() || game_.IsGameOver()) return;
  dragonSound_ =
      shell->PlayWav(kDragonSound, nullptr, false, kDragonSoundPriority, 0, 1.0f, 0.5f, nullptr);
  // A zero handle is stored as -1, because zero means not started in this class. StopDragonSound
  // then still stops the sound, which it finds by its number and not by the handle.
  if (dragonSound_ == 0) dragonSound_ = -1;
}

void HangController::StopDragonSound() {
  if (dragonSound_ != 0 && shell) shell->StopSound(kDragonSound, false);
  dragonSound_ = 0;
}

void HangController::PlayMissSound() {
  game_.PlayGameSound(HM_EVENT_MISS);
}

void HangController::StartKnight() {
  gexProp* knight = figure_[0];
  // The old cycle is removed before the new one is made, so two never drive the knight.
  knight->SetCycle(nullptr);
  knight->Show();
  // The knight may stand idle after the end, but in silence. A finished puzzle in Challenge still
  // has the sound, because the game goes on.
  const bool sound =
      !game_.IsGameOver() && (!game_.IsPuzzleFinished() || game_.CurVariation() == HM_CHALLENGE);
  knight->SetCycle(new DragonCycle(*this, sound));
  if (dragon_) {
    dragon_->Show();
    if (!dragon_->GetCycle()) dragon_->SetCycle(new gexCycleForward());
  }
}

void HangController::HideFigure() {
  if (figure_[0]) {
    figure_[0]->SetCycle(nullptr);
    figure_[0]->Hide();
  }
  StopDragon();
  StopDragonSound();
}

void HangController::OnDragonDone(bool won) {
  // In Head to Head the game is cued when the win animation has ended, so it can wait for the
  // knight. A loss or another variation needs no cue from here.
  if (won && game_.CurVariation() == HM_HEADTOHEAD) game_.Cue();
}

void HangController::UpdateNewPuzzleButton() {
  if (!newPuzzle_) return;
  const int column = Column();
  switch (game_.GetNewPuzzleButton()) {
    case HangmanButton::Hidden:
      newPuzzle_->Hide();
      return;
    case HangmanButton::NewGame:
      newPuzzle_->SetView(kNewGamePictures[column]);
      break;
    case HangmanButton::NextPuzzle:
      newPuzzle_->SetView(kNextPuzzlePictures[column]);
      break;
  }
  newPuzzle_->SetDefaultCels();
  newPuzzle_->Enable();
  newPuzzle_->Show();
}

void HangController::UpdateLetters() {
  const uint8_t variation = game_.CurVariation();
  // Head to Head and Showdown leave the letters as they are once the puzzle is over.
  if ((variation == HM_HEADTOHEAD || variation == HM_SHOW) && game_.IsPuzzleOver()) return;
  // An empty puzzle string means there is nothing to guess in yet, so the letters stay off.
  const bool playing =
      game_.GetPuzzle()[0] != 0 && !game_.IsGameOver() && !game_.IsPuzzleFinished();
  for (int i = 0; i < HM_NUM_LETTERS; ++i) {
    if (!letters_[i]) continue;
    // A guessed letter stays enabled where the game allows it to be played again.
    if (playing && (!game_.IsLetterGuessed(i) || game_.AllowsSameLetter())) {
      letters_[i]->Enable();
    } else {
      letters_[i]->Disable();
      // A guessed letter shows its disabled look even when its button was disabled before.
      if (game_.IsLetterGuessed(i)) {
        letters_[i]->UnlockCel();
        letters_[i]->SetState(GEX_BUTTON_DISABLED);
      }
    }
  }
}

void HangController::DisableLetters() {
  for (int i = 0; i < HM_NUM_LETTERS; ++i) DisableLetter(i);
}

// Needs the same extra step as UpdateLetters: a guessed letter gets its disabled look even if
// Disable returned early.
void HangController::DisableLetter(int index) {
  HangButton* button = letters_[index];
  if (!button) return;
  button->Disable();
  if (game_.IsLetterGuessed(index)) {
    button->UnlockCel();
    button->SetState(GEX_BUTTON_DISABLED);
  }
}

// A key does what a click on the letter does, and only while that button could be clicked. False
// tells the caller that the key was not used.
bool HangController::HandleKey(char key) {
  const int letter = HangmanLetterIndex(key);
  if (letter < 0 || !letters_[letter] || !letters_[letter]->IsEnabled() ||
      letters_[letter]->IsHidden())
    return false;
  letters_[letter]->Click();
  return true;
}

void HangController::ShowFigureParts(int count) {
  for (int i = 0; i < HM_MAX_MISSES; ++i) {
    if (!figure_[i]) continue;
    // A count of 3 shows parts 0 to 2 and hides the rest; 0 hides the whole figure.
    if (i < count) {
      figure_[i]->SetCel(i);
      figure_[i]->Show();
    } else {
      figure_[i]->Hide();
    }
  }
}

void HangController::ResetFigure(bool full) {
  if (!InShowdown()) UpdateLetters();
  // In Challenge the marks and the figure carry over from one puzzle to the next unless a full
  // reset is asked for.
  if (InShowdown() || (game_.CurVariation() == HM_CHALLENGE && !full)) return;
  const int environment = Environment();
  for (int i = 0; i < HM_MAX_MISSES; ++i) {
    gexProp* mark = missMarks_[i];
    if (!mark) continue;
    mark->SetCycle(nullptr);
    mark->SetCel(i < game_.GetNumLettersMissed() ? mark->GetLastCel() : 0);
    // Only as many marks are shown as misses are allowed.
    mark->SetVisible(i < game_.GetNumMissesTillOver());
  }
  for (int i = 0; i < HM_MAX_MISSES; ++i)
    if (figure_[i]) figure_[i]->SetCycle(nullptr);
  if (environment == HM_WINTER || environment == HM_MEDIEVAL) {
    // Hides all parts first; the single animated one is shown again below.
    ShowFigureParts(0);
    figure_[0]->SetCel(0);
    if (environment == HM_MEDIEVAL) {
      figure_[0]->SetView(kKnightIdle);
      StartKnight();
    } else {
      figure_[0]->Show();
    }
    return;
  }
  ShowFigureParts(
      HangmanFigureStages(game_.GetNumMissesTillOver(), game_.GetNumLettersMissed(), false));
}

void HangController::SetSnowmanStage(bool animate) {
  const int stages =
      HangmanFigureStages(game_.GetNumMissesTillOver(), game_.GetNumLettersMissed(), true);
  // The sum of the steps may pass the end of the picture, so it is held to the last cel.
  const int target = std::min(HangmanSnowmanCel(stages), figure_[0]->GetLastCel());
  figure_[0]->Show();
  if (animate && AnimationsOn()) {
    figure_[0]->SetCycleSpeed(4);
    // Runs on from the cel already shown, so each miss melts the snowman from where the last one
    // left it.
    figure_[0]->SetCycle(new gexCycleForwardTo(target, nullptr));
  } else {
    figure_[0]->SetCycle(nullptr);
    figure_[0]->SetCel(target);
  }
}

// Call it after the game has counted the miss, since the stage and the default mark come from that
// count. Without animation it sets the final state at once, which RefreshFigure uses to rebuild
// the scene.
void HangController::AddMiss(bool animate, int index) {
  const int made = game_.GetNumLettersMissed();
  if (made <= 0 || InShowdown()) return;
  // A negative index stands for the latest miss: after three misses that is mark 2.
  if (index < 0) index = made - 1;
  switch (Environment()) {
    case HM_WINTER:
      SetSnowmanStage(animate);
      break;
    case HM_MEDIEVAL:
      if (animate) {
        // Null when the knight has no cycle or one of another kind.
        auto* knight = dynamic_cast<DragonCycle*>(figure_[0]->GetCycle());
        if (knight && game_.IsOutOfMisses()) {
          // The last miss plays the loss in place of the miss animation. Both are only requested
          // here; Doit starts them when the idle loop reaches its first cel.
          knight->loseFlag = 1;
        } else if (knight) {
          ++knight->pendingMisses;
          knight->missFlag = 1;
        } else {
          // The cycle plays the sound at its own cel, so without it the sound has to come from
          // here.
          PlayMissSound();
        }
      }
      break;
    default:
      ShowFigureParts(HangmanFigureStages(game_.GetNumMissesTillOver(), made, false));
      break;
  }
  if (index >= HM_MAX_MISSES || !missMarks_[index]) return;
  gexProp* mark = missMarks_[index];
  mark->Show();
  if (animate && AnimationsOn()) {
    mark->SetCel(0);
    mark->SetCycle(new gexCycleForwardToEnd());
  } else {
    mark->SetCel(mark->GetLastCel());
  }
}

// Rebuilds letters, marks and figure from the game's counts alone, whatever was on show before.
// Layout must have run, because the marks and parts are used without a null check.
void HangController::RefreshFigure(bool animate) {
  UpdateLetters();
  const int environment = Environment();
  const int made = game_.GetNumLettersMissed();
  if (InShowdown()) {
    for (int i = 0; i < HM_MAX_MISSES; ++i) {
      if (missMarks_[i]) missMarks_[i]->Hide();
      if (figure_[i]) figure_[i]->Hide();
    }
  } else {
    for (int i = 0; i < HM_MAX_MISSES; ++i) {
      gexProp* mark = missMarks_[i];
      mark->SetCycle(nullptr);
      mark->SetCel(i < made ? mark->GetLastCel() : 0);
      mark->SetVisible(i < game_.GetNumMissesTillOver());
      figure_[i]->SetCycle(nullptr);
      if (environment == HM_BEACH || environment == HM_WESTERN) figure_[i]->Hide();
      // Relies on Winter and Medieval being numbered after Beach and Western.
      if (i > 0 && environment >= HM_WINTER) figure_[i]->Hide();
    }
    if (environment == HM_WINTER) {
      figure_[0]->SetCel(0);
      figure_[0]->Show();
    } else if (environment == HM_MEDIEVAL) {
      figure_[0]->SetView(kKnightIdle);
      figure_[0]->SetCel(0);
      if (IsFinished()) {
        StopDragon();
        StopDragonSound();
        figure_[0]->Show();
      } else if (made == 0 || animate || figure_[0]->IsShown()) {
        // A knight hidden while misses stand is not brought back by an unanimated refresh.
        StartKnight();
      }
    }
    // Replays the misses without animation. In Medieval this sets the marks alone, because the
    // knight reacts only to animated misses.
    for (int i = 0; i < made && i < HM_MAX_MISSES; ++i) AddMiss(false, i);
  }
  if (IsFinished()) {
    if (environment == HM_MEDIEVAL && !InShowdown()) {
      StopDragon();
      // The cycle goes first, or it would overwrite the final pose set below.
      figure_[0]->SetCycle(nullptr);
      if (game_.IsPuzzleSolved()) {
        figure_[0]->SetView(kKnightWin);
        figure_[0]->MoveTo(80, 80);
        figure_[0]->SetCel(figure_[0]->GetLastCel());
        figure_[0]->Show();
      } else {
        figure_[0]->Hide();
      }
    }
    // A solved puzzle shows the snowman whole again, whatever the replayed misses made of it.
    if (environment == HM_WINTER && !InShowdown() && game_.IsPuzzleSolved()) figure_[0]->SetCel(0);
    DisableLetters();
  } else if (game_.CurVariation() == HM_CHALLENGE && game_.IsPuzzleFinished()) {
    // Between two Challenge puzzles the letters are off, while the figure is left as it stands.
    DisableLetters();
  }
}

void HangController::OnSolved() {
  if (Environment() != HM_MEDIEVAL || InShowdown()) return;
  auto* knight = figure_[0] ? dynamic_cast<DragonCycle*>(figure_[0]->GetCycle()) : nullptr;
  if (knight) {
    // The win is played when the idle loop comes round, and CycleDone then calls OnDragonDone.
    knight->winFlag = 1;
  } else {
    // Without the knight's animation the puzzle ends at once.
    OnDragonDone(true);
  }
}

// Called with a rising step. Step 0 starts the four props, and later steps keep them at the
// figure's place without restarting them.
void HangController::PlayWinterCelebration(int step) {
  for (int i = 0; i < 4; ++i) {
    if (!celebration_[i])
      celebration_[i] =
          plane_->AddProp(nullptr, -1, kCelebrationPictures[i], 0, 0, kCelebrationPriority);
    celebration_[i]->MoveTo(figure_[0]->GetOriginX(), figure_[0]->GetOriginY());
    celebration_[i]->Show();
    if (step == 0) {
      celebration_[i]->SetCycleSpeed(6);
      celebration_[i]->SetCycle(new gexCycleForward());
    }
  }
  // From step 15 on the melting runs backwards to cel 0, so the snowman grows whole again.
  if (step >= 15) {
    figure_[0]->SetCycleSpeed(0);
    figure_[0]->SetCycle(new gexCycleReverseTo(0, nullptr));
  }
}

bool HangController::IsMelting() const {
  // True while any cycle is on the figure, also when it runs backwards in the celebration.
  return figure_[0] && figure_[0]->GetCycle() != nullptr;
}

void HangController::EndWinterCelebration() {
  for (gexProp* prop : celebration_) {
    if (!prop) continue;
    prop->SetCycle(nullptr);
    prop->Hide();
  }
  // Puts back the speed Layout gave the figure, which the celebration had set to 0.
  if (figure_[0]) figure_[0]->SetCycleSpeed(4);
}

// Markers are placed relative to the letter buttons, so Layout has to come first and this again
// after the letters move.
void HangController::PlaceBonusMarkers() {
  for (int i = 0; i < HM_NUM_BONUS_LETTERS; ++i) {
    if (!bonusMarkers_[i])
      bonusMarkers_[i] =
          plane_->AddProp(nullptr, -1, kBonusMarkerPictures[i], 0, 0, kBonusMarkerPriority);
    gexProp* marker = bonusMarkers_[i];
    marker->SetCycle(nullptr);
    const int letter = game_.GetBonusLetter(i);
    // An index beyond the letters, or a letter without a button, leaves the marker hidden.
    if (letter >= HM_NUM_LETTERS || !letters_[letter]) {
      marker->Hide();
      continue;
    }
    marker->MoveTo(letters_[letter]->GetOriginX() - 38, letters_[letter]->GetOriginY() - 30);
    // A bonus letter already guessed shows its marker at the end of the animation; one not yet
    // guessed stays hidden at the start, so that it gives nothing away.
    if (game_.IsLetterGuessed(letter)) {
      marker->SetCel(marker->GetLastCel());
      marker->Show();
    } else {
      marker->SetCel(0);
      marker->Hide();
    }
  }
}

void HangController::ShowBonusMarker(int index) {
  // An index out of range or a marker not yet created is ignored.
  gexProp* marker = index >= 0 && index < HM_NUM_BONUS_LETTERS ? bonusMarkers_[index] : nullptr;
  if (!marker) return;
  marker->Show();
  marker->SetCel(0);
  marker->SetCycle(new gexCycleForwardToEnd());
}
