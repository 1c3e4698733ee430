/*
 * Runs the animation around the Anagrams board one tick at a time, as picture and cel numbers.
 * Animate moves the intro on, then the monkey, then the natives in order of kind, then the loop
 * and the drifters. Monkey and natives meet in shared fields: pending counts bananas sent for and
 * not yet eaten, ready tells the natives they may begin, and holder lets one of them eat at a
 * time. HandOutBananas, GiveAllBananas and MonkeyTimeOut set states and counts that later ticks
 * play out. Create comes before Reset or Restore, because it assigns the kinds that pick each
 * figure's art.
 */
#include "games/anagrams/model/anagramsscene.h"

namespace {

// The figures' pictures with their cel counts, and the lists each state draws its sequences from.
const AnagramsFigureArt kArt[ANAGRAMS_NUM_FIGURES] = {
    {3, {11064, 11049, 11050}, {23, 39, 45}, {0, 29, 35}, {1, 1, 1}, {{11064}, {11049}, {11050}}},
    {7,
     {11051, 11025, 11026, 11027, 11028, 11029, 11030},
     {1, 18, 16, 14, 17, 17, 19},
     {},
     {3, 2, 3},
     {{11026, 11027, 11030}, {11026, 11028}, {11025, 11029, 11030}}},
    {6,
     {11052, 11031, 11032, 11033, 11034, 11035},
     {1, 2, 4, 28, 25, 27},
     {},
     {3, 1, 2},
     {{11031, 11034, 11035}, {11032}, {11033, 11034}}},
    {4, {11053, 11036, 11037, 11042}, {1, 13, 4, 10}, {}, {1, 1, 1}, {{11042}, {11036}, {11037}}},
};

// Figures move a cel every fifth tick; the intro every tenth.
constexpr int32_t kCelTicks = 5;
constexpr int32_t kIntroTicks = 10;
// A figure at rest starts a sequence of its own by chance, once it has rested this long.
constexpr int32_t kRestTicks = 180;
constexpr int32_t kIdleChance = 300;
// Bounds of the drifters' walk, both ends included: Animate clamps each move to them.
constexpr int32_t kDrifterLeft = 323;
constexpr int32_t kDrifterRight = 623;
constexpr int32_t kDrifterTop = 53;
constexpr int32_t kDrifterBottom = 423;

int32_t BasePicture(int32_t kind) {
  return AnagramsArtOf(kind).pictures[0];
}

// The kind must be set already, since it selects the base picture. state, bananas and tickCounter
// are kept; callers that need them changed do so themselves.
void ResetFigure(AnagramsFigure& figure) {
  figure.picture = BasePicture(figure.kind);
  figure.cel = 0;
  figure.numSteps = 0;
  figure.currentStep = 0;
  figure.animating = false;
}

// A sequence of up to three steps drawn from a list, about `budget` cels long.
void StartSequence(AnagramsFigure& figure, int32_t list, int32_t budget, AnagramsHost& host) {
  const AnagramsFigureArt& art = AnagramsArtOf(figure.kind);
  // For a native, list 0 is idling, 1 the lost game and 2 the moment after eating. For the monkey
  // they are idling, after the win and after the time-out.
  const int32_t n = art.listSizes[list];
  figure.numSteps = 0;
  // A step is drawn as long as the budget is not below zero, so the last one may overrun it: with
  // 20 to spend, a 10-cel step played twice leaves 0 and another step still follows. Three is the
  // size of the steps array.
  while (budget >= 0 && figure.numSteps < 3) {
    AnagramsStep& step = figure.steps[figure.numSteps];
    step.picture = art.lists[list][host.RandomInt(n)];
    step.startCel = art.StartCelOf(step.picture);
    step.totCels = art.CelsOf(step.picture);
    const int32_t length = step.totCels - step.startCel;
    // Short loops repeat more: 10 cels give 30 / 10 = 3, so one to three rounds, while 28 cels
    // give a single round. The listed pictures run for 2 to 28 cels, which keeps the quotient at 1
    // or more.
    step.repeats = host.RandomInt(length > 0 ? 30 / length : 0) + 1;
    budget -= step.repeats * length;
    ++figure.numSteps;
  }
  figure.currentStep = 0;
  figure.picture = figure.steps[0].picture;
  figure.cel = figure.steps[0].startCel;
  figure.animating = true;
}

// Replaces whatever the figure was playing with one picture, run from cel 0 to totCels - 1.
// tickCounter goes on undisturbed, so the first cel may last less than five ticks.
void OneStep(AnagramsFigure& figure, int32_t picture, int32_t totCels, int32_t repeats) {
  figure.steps[0] = {picture, repeats, 0, totCels};
  figure.numSteps = 1;
  figure.currentStep = 0;
  figure.picture = picture;
  figure.cel = 0;
  figure.animating = true;
}

// The end of a step of a figure at rest or idle: the step again, the next one, or rest. True
// when the whole sequence has ended.
bool EndOfStep(AnagramsFigure& figure) {
  AnagramsStep& step = figure.steps[figure.currentStep];
  // repeats counts the current round too: 3 plays the step three times, going 3, 2, 1, and moves
  // on when it reaches 0.
  if (--step.repeats > 0) {
    figure.cel = step.startCel;
    return false;
  }
  if (++figure.currentStep < figure.numSteps) {
    figure.picture = figure.steps[figure.currentStep].picture;
    figure.cel = figure.steps[figure.currentStep].startCel;
    return false;
  }
  // The rest period is measured from here; kRestTicks must pass before the next sequence of its
  // own.
  figure.tickCounter = 0;
  figure.numSteps = 0;
  figure.animating = false;
  return true;
}

// One eating step of a native: take the banana, chew, and put it away.
void EatStep(AnagramsFigure& native, AnagramsScene& scene, AnagramsSceneHost& host) {
  const int32_t kind = native.kind;
  // Counts eating beats, one for each fifth tick. It doubles as the cel of the banana in hand.
  int32_t& p = native.eatingProgress;
  if (p == 0) {
    scene.banana.picture = ANAGRAMS_PIC_BANANA + 3 * kind;
    // ResetFigure clears animating, so it is set again below; without it AnimateNative would take
    // the native for one at rest and the eating would stop.
    ResetFigure(native);
    native.animating = true;
    native.eatingStarted = true;
  }
  // Four beats show the banana alone, then the native begins to chew. Its count was already
  // lowered when it was sent, so bananas at 0 means that this is the last one and the closing
  // picture plays instead.
  if (p == 4) {
    if (native.bananas > 0) {
      OneStep(native, ANAGRAMS_PIC_EATING + 3 * kind, 8, 3);
    } else {
      OneStep(native, ANAGRAMS_PIC_DONE + 3 * kind, kind == 3 ? 10 : 6, 1);
    }
    native.eatingStarted = false;
    host.PlaySceneSound(ANAGRAMS_EATING_SOUND);
  }
  // Kind 1 shows banana cels 0 to 8 and kind 3 shows 0 to 10; the beat after that ends the meal.
  if (p <= kind + 7) {
    scene.banana.cel = p;
    scene.banana.shown = true;
    ++p;
    return;
  }
  // Frees the turn. A native later in this tick's loop can already take it.
  scene.holder = 0;
  scene.banana.shown = false;
  --scene.monkey.pending;
  native.state = native.bananas > 0 ? NATIVE_ATE : NATIVE_DONE;
  // Once the bananas are won, a native goes on until it has none. Taking the next one puts pending
  // back where it was, so the monkey's act keeps waiting.
  if (native.bananas > 0 && scene.bananasWon) {
    native.state = NATIVE_SENT;
    --native.bananas;
    ++scene.monkey.pending;
  } else if (scene.monkey.pending == 0 && scene.monkey.type == MONKEY_WATCHING) {
    scene.monkey.type = MONKEY_IDLE;
  }
}

// At rest, a native either claims the banana or may start a sequence by chance. When animating, it
// moves on every fifth tick: eating has its own beat, and other states run to the end of the step,
// where the state decides what follows.
void AnimateNative(AnagramsFigure& native, AnagramsScene& scene, AnagramsSceneHost& host) {
  ++native.tickCounter;
  if (!native.animating) {
    if (native.state == NATIVE_SENT) {
      // Both conditions matter: one banana sprite serves all three natives, and the monkey must
      // have finished its own movement.
      if (scene.holder == 0 && scene.monkey.ready) {
        scene.holder = native.kind;
        native.eatingProgress = 0;
        native.animating = true;
        native.state = NATIVE_EATING;
      }
    } else if ((native.state == NATIVE_LOST || native.state == NATIVE_IDLE) &&
               host.RandomInt(kIdleChance) == 1 && native.tickCounter > kRestTicks) {
      StartSequence(native, native.state == NATIVE_LOST ? 1 : 0, host.RandomInt(35) + 15, host);
    }
    return;
  }
  if (native.tickCounter % kCelTicks != 0) return;
  if (native.state == NATIVE_EATING) {
    EatStep(native, scene, host);
    // EatStep may have ended the meal and changed the state. In that case the chewing picture runs
    // on to its last cel by the ordinary path below.
    if (native.state == NATIVE_EATING) {
      if (native.numSteps == 0) return;
      // EatStep clears this flag when chewing starts, which holds cel 0 for that beat. The loop
      // then wraps to cel 1, so cel 0 is not seen again.
      if (!native.eatingStarted) {
        native.eatingStarted = true;
        return;
      }
      // The chewing loops round until the banana is gone.
      const int32_t next = native.cel + 1;
      native.cel = next < native.steps[native.currentStep].totCels ? next : 1;
      return;
    }
  }
  if (native.numSteps == 0) {
    native.animating = false;
    return;
  }
  const int32_t next = native.cel + 1;
  if (next < native.steps[native.currentStep].totCels) {
    native.cel = next;
    return;
  }
  // A native sent for a banana in the middle of a sequence finishes the current step, and any
  // remaining steps are dropped.
  switch (native.state) {
    case NATIVE_IDLE:
    case NATIVE_LOST:
      if (EndOfStep(native)) ResetFigure(native);
      break;
    case NATIVE_ATE:
      // The state turns idle at once, so the rest of this sequence is stepped through by the idle
      // case above.
      StartSequence(native, 2, host.RandomInt(35) + 15, host);
      native.state = NATIVE_IDLE;
      break;
    case NATIVE_SENT:
      // Rest, so that the next tick takes the banana when it is free.
      ResetFigure(native);
      break;
    case NATIVE_DONE:
      // The last cel of its last banana stays.
      native.numSteps = 0;
      native.animating = false;
      break;
    default:
      break;
  }
}

void StartWinAct(AnagramsScene& scene) {
  // The act plays all 39 cels. Later sequences use the art's start cel, 29, and so repeat just
  // cels 29 to 38.
  OneStep(scene.monkey.figure, ANAGRAMS_PIC_MONKEY_WIN, 39, 1);
  scene.monkey.type = MONKEY_WON;
  scene.monkey.ready = false;
}

void StartTimeOutAct(AnagramsScene& scene) {
  OneStep(scene.monkey.figure, ANAGRAMS_PIC_MONKEY_TIMEOUT, 45, 1);
  // No banana is pending when the act starts, so natives sent or eating have finished by now;
  // those that ate everything keep their last cel.
  for (AnagramsFigure& native : scene.natives)
    if (native.state != NATIVE_DONE) native.state = NATIVE_LOST;
  scene.monkey.type = MONKEY_TIMED_OUT;
  scene.monkey.ready = false;
}

void StartMonkeySequence(AnagramsScene& scene, AnagramsHost& host) {
  AnagramsMonkey& monkey = scene.monkey;
  const int32_t list = monkey.type == MONKEY_WON ? 1 : monkey.type == MONKEY_TIMED_OUT ? 2 : 0;
  StartSequence(monkey.figure, list, host.RandomInt(35) + 25, host);
  // Natives wait while the monkey moves, and MonkeyShown relies on the same flag.
  monkey.ready = false;
}

// An act waits for the bananas handed out to be eaten, then plays.
bool StartPendingAct(AnagramsScene& scene) {
  if (scene.monkey.pending > 0) return false;
  if (scene.monkey.type == MONKEY_WIN_PENDING) {
    StartWinAct(scene);
    return true;
  }
  if (scene.monkey.type == MONKEY_TIMEOUT_PENDING) {
    StartTimeOutAct(scene);
    return true;
  }
  return false;
}

// winSceneDone may be null. It is set to true here and not cleared, so the caller clears it before
// relying on it.
void AnimateMonkey(AnagramsScene& scene, AnagramsSceneHost& host, bool* winSceneDone) {
  AnagramsMonkey& monkey = scene.monkey;
  AnagramsFigure& figure = monkey.figure;
  ++figure.tickCounter;
  if (!figure.animating) {
    // Reached when the last native finishes after the monkey has come to rest; the act then starts
    // on the monkey's next turn.
    if (StartPendingAct(scene)) return;
    const bool mayStart = monkey.type == MONKEY_WON || monkey.type == MONKEY_TIMED_OUT ||
                          (monkey.type == MONKEY_IDLE && !scene.introPlaying);
    // The draw comes before the rest check, so a random number is used up even on ticks too early
    // to start anything.
    if (mayStart && host.RandomInt(kIdleChance) == 1 && figure.tickCounter > kRestTicks)
      StartMonkeySequence(scene, host);
    return;
  }
  if (figure.tickCounter % kCelTicks != 0 || figure.numSteps == 0) return;
  const int32_t next = figure.cel + 1;
  if (next < figure.steps[figure.currentStep].totCels) {
    figure.cel = next;
    return;
  }
  // These types react to bananas or wait for an act. Coming to rest sets ready, which lets the
  // natives eat; an act starts instead if nothing is pending, and ready then stays false.
  if (monkey.type >= MONKEY_WATCHING) {
    figure.animating = false;
    figure.numSteps = 0;
    if (!StartPendingAct(scene)) monkey.ready = true;
    return;
  }
  // Set at the end of any step in this state, so the later loops after the win act set it as well.
  if (monkey.type == MONKEY_WON && winSceneDone) *winSceneDone = true;
  if (!EndOfStep(figure)) return;
  monkey.ready = true;
  if (monkey.type == MONKEY_IDLE) {
    figure.picture = ANAGRAMS_PIC_MONKEY;
    figure.cel = 0;
  } else {
    // After an act the monkey rests on the first cel of its loop, 29 for the win and 35 for the
    // time-out, not on its base picture.
    figure.picture =
        monkey.type == MONKEY_WON ? ANAGRAMS_PIC_MONKEY_WIN : ANAGRAMS_PIC_MONKEY_TIMEOUT;
    figure.cel = AnagramsArtOf(0).StartCelOf(figure.picture);
  }
}

int32_t Step(AnagramsHost& host) {
  static constexpr int32_t kMoves[] = {-2, -1, 0, 1, 2};
  return kMoves[host.RandomInt(5)];
}

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  return value < low ? low : value > high ? high : value;
}

}  // namespace

// pictures, cels and startCels are parallel arrays. An unlisted picture counts as one cel,
// starting at 0.
int32_t AnagramsFigureArt::CelsOf(int32_t picture) const {
  for (int32_t i = 0; i < numPictures; ++i)
    if (pictures[i] == picture) return cels[i];
  return 1;
}

int32_t AnagramsFigureArt::StartCelOf(int32_t picture) const {
  for (int32_t i = 0; i < numPictures; ++i)
    if (pictures[i] == picture) return startCels[i];
  return 0;
}

const AnagramsFigureArt& AnagramsArtOf(int32_t kind) {
  // A kind out of range gets the monkey's art rather than a read past the table.
  return kArt[kind >= 0 && kind < ANAGRAMS_NUM_FIGURES ? kind : 0];
}

void AnagramsScene::Create(AnagramsSceneHost& host) {
  monkey = AnagramsMonkey();
  monkey.figure.kind = 0;
  for (int32_t i = 0; i < ANAGRAMS_NUM_NATIVES; ++i) {
    natives[i] = AnagramsFigure();
    natives[i].kind = i + 1;
  }
  for (AnagramsDrifter& drifter : drifters)
    drifter = {host.RandomInt(300) + kDrifterLeft, host.RandomInt(250) + kDrifterTop, 6};
  introCel = 0;
  // Comes after the kinds are set, as the base pictures depend on them.
  Reset();
}

// bananaSteps and stepSize keep their values here, and HandOutBananas works from both. The intro
// fields are kept too.
void AnagramsScene::Reset() {
  ResetFigure(monkey.figure);
  monkey.type = MONKEY_IDLE;
  monkey.pending = 0;
  monkey.ready = true;
  for (AnagramsFigure& native : natives) {
    ResetFigure(native);
    native.state = NATIVE_IDLE;
    native.bananas = ANAGRAMS_BANANAS_PER_NATIVE;
    native.eatingProgress = 0;
    native.eatingStarted = false;
  }
  banana.shown = false;
  holder = 0;
  bananasWon = false;
}

bool AnagramsScene::Animate(AnagramsSceneHost& host, bool* winSceneDone) {
  ++tickCounter;
  bool introEnded = false;
  // A negative introStep holds the intro still. From step 0, sixteen beats show cels 0 to 15, and
  // the seventeenth goes back to cel 0 and reports the end.
  if (introPlaying && introStep >= 0 && tickCounter % kIntroTicks == 0) {
    holder = 0;
    if (introStep >= ANAGRAMS_INTRO_LAST_CEL) {
      introStep = 0;
      introPlaying = false;
      introEnded = true;
    }
    introCel = introStep++;
  }
  // The monkey goes first, so that natives see a change of ready within the same tick.
  AnimateMonkey(*this, host, winSceneDone);
  for (AnagramsFigure& native : natives) AnimateNative(native, *this, host);
  if (tickCounter % kCelTicks == 0) {
    loopCel = (loopCel + 1) % ANAGRAMS_LOOP_CELS;
    for (AnagramsDrifter& drifter : drifters) {
      drifter.x = Clamp(drifter.x + Step(host), kDrifterLeft, kDrifterRight);
      drifter.y = Clamp(drifter.y + Step(host), kDrifterTop, kDrifterBottom);
      drifter.cel = Clamp(drifter.cel + Step(host), 0, ANAGRAMS_DRIFTER_CELS - 1);
    }
  }
  return introEnded;
}

void AnagramsScene::HandOutBananas(int32_t score, AnagramsSceneHost& host) {
  // With a stepSize of 100 and no steps given, a score of 250 hands out two bananas and a score of
  // exactly 200 hands out one. Each round makes one more native ineligible, so the loop ends even
  // when stepSize is 0.
  while (float(score) > float(bananaSteps + 1) * stepSize) {
    ++bananaSteps;
    // The banana goes to a free native with the most left: with 2, 1 and 2, the draw is between
    // the first and the third.
    int32_t most = 0;
    for (const AnagramsFigure& native : natives)
      if (native.state != NATIVE_SENT && native.state != NATIVE_EATING && native.bananas > most)
        most = native.bananas;
    int32_t choices[ANAGRAMS_NUM_NATIVES];
    int32_t n = 0;
    for (int32_t i = 0; i < ANAGRAMS_NUM_NATIVES; ++i)
      if (most > 0 && natives[i].state != NATIVE_SENT && natives[i].state != NATIVE_EATING &&
          natives[i].bananas == most)
        choices[n++] = i;
    if (n == 0) {
      // Nobody is free, so the step is given back and stays owed until a later call.
      --bananaSteps;
      return;
    }
    AnagramsFigure& native = natives[choices[host.RandomInt(n)]];
    native.state = NATIVE_SENT;
    --native.bananas;
    ++monkey.pending;
    monkey.type = MONKEY_WATCHING;
  }
}

void AnagramsScene::GiveAllBananas() {
  for (AnagramsFigure& native : natives) {
    // Natives already sent or eating are skipped, since bananasWon makes EatStep send them again
    // while they have bananas.
    if (native.state >= NATIVE_SENT || native.bananas <= 0) continue;
    native.state = NATIVE_SENT;
    --native.bananas;
    ++monkey.pending;
  }
  monkey.type = MONKEY_WIN_PENDING;
  monkey.ready = false;
  bananasWon = true;
  // A movement under way is allowed to finish; its end sets ready or starts the act. Otherwise the
  // base picture plays once to reach that point.
  if (monkey.figure.animating) return;
  OneStep(monkey.figure, ANAGRAMS_PIC_MONKEY, 23, 1);
}

void AnagramsScene::MonkeyTimeOut() {
  if (monkey.type == MONKEY_TIMED_OUT) return;
  monkey.type = MONKEY_TIMEOUT_PENDING;
  monkey.ready = false;
  if (!monkey.figure.animating) OneStep(monkey.figure, ANAGRAMS_PIC_MONKEY, 23, 1);
}

void AnagramsScene::Restore(const int32_t (&nativeStates)[ANAGRAMS_NUM_NATIVES],
                            const int32_t (&nativeBananas)[ANAGRAMS_NUM_NATIVES],
                            int32_t monkeyType, int32_t steps, float size, bool won) {
  monkey.pending = 0;
  for (int32_t i = 0; i < ANAGRAMS_NUM_NATIVES; ++i) {
    AnagramsFigure& native = natives[i];
    ResetFigure(native);
    native.state = nativeStates[i];
    native.bananas = nativeBananas[i];
    native.eatingProgress = 0;
    native.eatingStarted = false;
    // pending is rebuilt from the states, so that it agrees with them.
    if (native.state == NATIVE_SENT || native.state == NATIVE_EATING) ++monkey.pending;
    if (native.state == NATIVE_DONE) {
      // The last cel of the closing picture, which has 10 cels for kind 3 and 6 for the others,
      // just as the meal leaves it.
      native.picture = ANAGRAMS_PIC_DONE + 3 * native.kind;
      native.cel = native.kind == 3 ? 9 : 5;
    }
  }
  AnagramsFigure& figure = monkey.figure;
  ResetFigure(figure);
  monkey.type = monkeyType;
  monkey.ready = true;
  if (monkeyType == MONKEY_TIMED_OUT || monkeyType == MONKEY_WON) {
    figure.picture =
        monkeyType == MONKEY_WON ? ANAGRAMS_PIC_MONKEY_WIN : ANAGRAMS_PIC_MONKEY_TIMEOUT;
    figure.cel = AnagramsArtOf(0).StartCelOf(figure.picture);
  }
  introCel = 0;
  banana.shown = false;
  holder = 0;
  bananaSteps = steps;
  stepSize = size;
  bananasWon = won;
  introPlaying = false;
  introStep = -1;
}

bool AnagramsScene::MonkeyShown(bool gameOver) const {
  if (monkey.type == MONKEY_WON || monkey.type == MONKEY_TIMED_OUT) return true;
  // Before an act the monkey is visible just while it moves; at rest it is hidden.
  return !monkey.ready && !gameOver && !introPlaying;
}
