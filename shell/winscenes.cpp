// The celebration scenes of several pictures (animations 5 to 13): each a function of the
// script's state that starts the scene's cycles, motions and sounds and names the next state.

#include "gexlib/gexcycle.h"
#include "gexlib/gexmotion.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/random.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/winanimation.h"

namespace {

// A play-once cycle that hides its prop at the end.
class PlayOnceThenHide : public gexCycleForwardToEnd {
 public:
  // The flag passed in is dropped and true handed to the base class, so the prop vanishes after
  // its last cel whatever the call asks for.
  void Init(gexProp* prop, bool /*hideWhenDone*/) override {
    gexCycleForwardToEnd::Init(prop, true);
  }
};

// The steps every scene is written in.
class Scene {
 public:
  // A Scene is built afresh for each state and holds just two references, so whatever must last
  // from one state to the next lives in the animation: its props, counter, remembered and alpha.
  Scene(WinAnimationScript& script, WinAnimation& animation) : s(script), a(animation) {}

  // Props are known by the order in which state 0 makes them. Each scene's enum repeats that
  // order, so a Make call added or moved in the middle shifts the index of every prop after it.
  gexActor* P(int32_t i) const { return a.GetProp(i); }
  gexActor* Make(int32_t view, int32_t x, int32_t y, int32_t priority) {
    return a.AddProp(view, x, y, priority);
  }
  // Ticks come first and step size second. This sets the pace of motions; the pace of cels is set
  // apart, through SetCycleSpeed.
  static void Speed(gexActor* p, int32_t ticks, int32_t step) {
    if (!p) return;
    p->SetMoveSpeed(ticks);
    p->SetStepSize(step);
  }
  static void Show(gexActor* p) {
    if (p) p->Show();
  }
  static void Hide(gexActor* p) {
    if (p) p->Hide();
  }
  static void Cel(gexActor* p, int32_t cel) {
    if (p) p->SetCel(cel);
  }
  // Takes the cycle away, so that a cel set by hand afterwards stays put and is not run on by a
  // cycle still in place.
  static void Still(gexActor* p) {
    if (p) p->SetCycle(nullptr);
  }
  // Moves the prop's origin along x, keeping its y.
  static void X(gexActor* p, int32_t x) {
    if (p) p->MoveTo(x, p->GetOriginY());
  }
  static int32_t OriginX(gexActor* p) { return p ? p->GetOriginX() : 0; }
  static void PlaceAgain(gexActor* p, int32_t x, int32_t y, int32_t priority) {
    if (!p) return;
    p->MoveTo(x, y);
    p->SetPriority(priority);
  }

  // With cueing, the script is told when the last cel is reached and goes on to the state named by
  // NextAtCue. Without it the end passes unannounced, and the scene must time it with Next or wait
  // on another prop. When several props start together, let one of them cue.
  void PlaysOnce(gexActor* p, bool cueing) {
    if (p) p->SetCycle(new gexCycleForwardToEnd(cueing ? &s : nullptr));
  }
  void RunsTo(gexActor* p, int32_t cel, bool cueing) {
    if (p) p->SetCycle(new gexCycleForwardTo(cel, cueing ? &s : nullptr));
  }
  void RunsBackToZero(gexActor* p, bool cueing) {
    if (p) p->SetCycle(new gexCycleReverseToZero(cueing ? &s : nullptr));
  }
  // There is no silent form of this one: the script is its listener from the start. The scenes
  // that use it take the cycle off with Still in the state that the cue leads to.
  void LoopsWithCue(gexActor* p) {
    if (p) p->SetCycle(new gexCycleForwardWithCue(&s));
  }
  void MovesTo(gexActor* p, int32_t x, int32_t y, bool cueing) {
    if (p) p->SetMotion(new gexMotionTo(cueing ? &s : nullptr, x, y));
  }

  // Next moves on by the clock, after the given ticks. NextAtCue just names the state, so a cycle
  // or motion started with cueing has to bring the script there.
  void Next(int32_t state, int32_t ticks) { s.SetNextStateAndWait(state, ticks); }
  void NextAtCue(int32_t state) { s.SetNextState(state); }
  static void Sound(int32_t sound) { PlayCelebrationSound(sound); }
  static void StopSound(int32_t sound) {
    if (GEXshell) GEXshell->StopSound(sound, true);
  }
  static void Silence() {
    if (GEXshell) GEXshell->StopAllSounds(false);
  }
  // Ends the celebration; deletes the script, so nothing of the scene may be touched after.
  void Stop() {
    // The room is asked first, so that it ends its own celebration; with no room the actor is
    // stopped directly. Every scene makes this its last call before leaving the switch.
    if (room) {
      room->StopWinAnimation(false);
    } else {
      a.Stop();
    }
  }
  // The main view's alpha counts the fade steps.
  int32_t Alpha() const { return a.GetAlpha(); }
  // Sets the main view's alpha, which serves as the fade's memory between states, and gives the
  // same value to props firstProp up to firstProp + count - 1. The value is cut to 8 bits, so -5
  // would turn into 251: a scene must test for its lowest step before it subtracts.
  void SetAlpha(int32_t alpha, int32_t firstProp, int32_t count) {
    a.SetAlpha(uint8_t(alpha));
    for (int32_t i = firstProp; i < firstProp + count; ++i)
      if (P(i)) P(i)->SetAlpha(uint8_t(alpha));
  }

  WinAnimationScript& s;
  WinAnimation& a;
};

// Animation 5: a marquee sign rises from below, lights its letters, flashes and sinks again.
void MarqueeScene(Scene& sc, int32_t state) {
  enum { kBoard, kLights };
  switch (state) {
    case 0:
      // The board starts low, at y 449, and is the one that moves. The lights are made at its
      // resting place, y 120, and stay hidden until the board has had 90 ticks to get there.
      Scene::Speed(sc.Make(2400032, 80, 449, 59000), 2, 10);
      sc.Make(2400033, 80, 120, 60000);
      Scene::Show(sc.P(kBoard));
      Scene::Sound(8019);
      sc.Next(1, 30);
      break;
    case 1:
      sc.MovesTo(sc.P(kBoard), 80, 120, false);
      sc.Next(2, 90);
      break;
    case 2:
      Scene::Show(sc.P(kLights));
      Scene::Sound(8020);
      sc.LoopsWithCue(sc.P(kLights));
      sc.NextAtCue(3);
      break;
    case 3:
      // The looping cycle must go before the cel is fixed, or it would carry the lights on from
      // cel 44. On later rounds there is no cycle left and this changes nothing.
      Scene::Still(sc.P(kLights));
      Scene::Sound(8021);
      Scene::Cel(sc.P(kLights), 44);
      sc.Next(4, 30);
      break;
    case 4:
      // States 3 and 4 take turns. The counter is 0, 1 and 2 on the first three visits, which show
      // cel 25 and go back; on the fourth it is 3 and the board sinks. So cel 44 and sound 8021
      // come four times, cel 25 three times.
      if (sc.a.counter++ == 3) {
        sc.Next(5, 0);
      } else {
        Scene::Cel(sc.P(kLights), 25);
        sc.Next(3, 30);
      }
      break;
    case 5:
      Scene::Hide(sc.P(kLights));
      sc.MovesTo(sc.P(kBoard), 80, 460, true);
      sc.NextAtCue(6);
      break;
    default:
      Scene::Silence();
      sc.Stop();
      break;
  }
}

// Animation 6: a gallery easel unveils four paintings, each brought in by its own transition.
void GalleryScene(Scene& sc, int32_t state) {
  enum { kStill = 0, kTransition = 4, kFrame = 8, kCover = 9 };
  // Stills are props 0 to 3 and transitions 4 to 7, so painting 2 is still(2), prop 2, and
  // transition(2), prop 6.
  auto still = [&](int32_t i) { return sc.P(kStill + i); };
  auto transition = [&](int32_t i) { return sc.P(kTransition + i); };
  // Brings in painting i over painting i - 1 (the cover for the first).
  auto bringIn = [&](int32_t i, int32_t next) {
    Scene::Show(transition(i));
    sc.LoopsWithCue(transition(i));
    sc.NextAtCue(next);
  };
  // Painting i stands once its transition has played.
  auto settle = [&](int32_t i) {
    // The old picture goes only now, since it has to be seen beneath the transition until the new
    // one covers it. For i = 2 this hides still 1 and transition 2, stops that transition's loop
    // and shows still 2.
    Scene::Hide(i == 0 ? sc.P(kCover) : still(i - 1));
    Scene::Hide(transition(i));
    Scene::Still(transition(i));
    Scene::Show(still(i));
  };
  switch (state) {
    case 0:
      for (int32_t i = 0; i < 4; ++i) sc.Make(2400034 + i, 80, 60, 60000);
      // One priority above the stills, so that a transition plays over the painting it replaces.
      for (int32_t i = 0; i < 4; ++i) sc.Make(2400105 + i, 80, 60, 60001);
      sc.Make(2400042, 80, 60, 59001);
      sc.Make(2400043, 80, 60, 59000);
      Scene::Show(sc.P(kFrame));
      Scene::Show(sc.P(kCover));
      sc.Next(1, 30);
      break;
    case 1:
      Scene::Sound(8014);
      Scene::Sound(8015);
      bringIn(0, 2);
      break;
    case 2:
      Scene::StopSound(8014);
      settle(0);
      // The paintings stand for different times: the first for 120 ticks, the second and third for
      // a single tick before the next transition starts, the last for 210.
      sc.Next(3, 120);
      break;
    case 3:
      Scene::Sound(8016);
      bringIn(1, 4);
      break;
    case 4:
      Scene::StopSound(8016);
      Scene::Sound(8017);
      settle(1);
      sc.Next(5, 1);
      break;
    case 5:
      Scene::Sound(8016);
      bringIn(2, 6);
      break;
    case 6:
      Scene::StopSound(8016);
      settle(2);
      sc.Next(7, 1);
      break;
    case 7:
      Scene::Sound(8018);
      bringIn(3, 8);
      break;
    case 8:
      settle(3);
      sc.Next(9, 210);
      break;
    default:
      Scene::Silence();
      sc.Stop();
      break;
  }
}

// The stage: its pelmet and two curtains, which the kick line slides in and the acrobat and the
// awards stand between.
void MakeStage(Scene& sc, int32_t y0, int32_t left0, int32_t right0, int32_t curtainPriority) {
  // Adds three props in a fixed order: pelmet, left curtain, right curtain. They take the next
  // free indices, so they are 1 to 3 after the dancers in the kick line, but 0 to 2 in the acrobat
  // and awards scenes, whose own props therefore start at 3.
  Scene::Speed(sc.Make(2400095, 0, y0, 60000), 3, 6);
  Scene::Speed(sc.Make(2400096, left0, 0, curtainPriority), 3, 6);
  Scene::Speed(sc.Make(2400097, right0, 0, curtainPriority), 3, 6);
}

// Animation 7: the stage slides together around a kick line that dances and bows.
void KickLineScene(Scene& sc, int32_t state) {
  enum { kDancers, kPelmet, kLeft, kRight };
  gexActor* dancers = sc.P(kDancers);
  switch (state) {
    case 0:
      Scene::Speed(sc.Make(2400094, 0, 209, 60000), 3, 10);
      MakeStage(sc, -103, -103, 103, 59000);
      for (int32_t i = 0; i < 4; ++i) Scene::Show(sc.P(i));
      Scene::Sound(sc.a.GetSoundNumber());
      sc.Next(1, 30);
      break;
    case 1:
      // The four parts start off their places (dancers at y 209, pelmet at y -103, curtains at x
      // -103 and 103) and all meet at origin 0, 0. State 6 sends each back to where it began.
      for (int32_t i = 0; i < 4; ++i) sc.MovesTo(sc.P(i), 0, 0, false);
      sc.Next(2, 90);
      break;
    case 2:
      Scene::Sound(8024);
      sc.RunsTo(dancers, 3, true);
      // The states don't run in number order: 2 leads to 30, 30 and 40 alternate, then 50 leads to
      // 3, and 3 and 4 alternate before 5.
      sc.NextAtCue(30);
      break;
    case 30:
      Scene::Still(dancers);
      Scene::Cel(dancers, 4);
      sc.Next(40, 10);
      break;
    case 40:
      // Visits 0 to 3 show cel 5 and go back to state 30; the fifth, at 4, leaves. The counter is
      // then 5 and is not reset.
      if (sc.a.counter++ == 4) {
        sc.Next(50, 0);
      } else {
        Scene::Cel(dancers, 5);
        sc.Next(30, 10);
      }
      break;
    case 50:
      sc.RunsTo(dancers, 6, true);
      sc.NextAtCue(3);
      break;
    case 3:
      Scene::Still(dancers);
      Scene::Cel(dancers, 7);
      sc.Next(4, 10);
      break;
    case 4:
      // The count runs on from the 5 left by state 40. Values 5 to 12 show cel 8, eight times, and
      // 13 ends the bow, so cel 7 is seen nine times. Changing the limit in state 40 changes the
      // number of rounds here too.
      if (sc.a.counter++ == 13) {
        sc.Next(5, 0);
      } else {
        Scene::Cel(dancers, 8);
        sc.Next(3, 10);
      }
      break;
    case 5:
      if (dancers) dancers->SetCycle(new gexCycleReverseTo(0, &sc.s));
      sc.Next(6, 30);
      break;
    case 6:
      sc.MovesTo(dancers, 0, 209, false);
      sc.MovesTo(sc.P(kPelmet), 0, -103, false);
      sc.MovesTo(sc.P(kLeft), -103, 0, false);
      sc.MovesTo(sc.P(kRight), 103, 0, false);
      // No motion here cues, so the parts get 6 ticks plus the 60 of state 7 to leave before the
      // celebration is ended.
      sc.Next(7, 6);
      break;
    case 7:
      sc.Next(8, 60);
      break;
    default:
      sc.Stop();
      break;
  }
}

// Animation 8: an acrobat on the stage bows, cartwheels, walks, juggles and cartwheels away.
void AcrobatScene(Scene& sc, int32_t state) {
  enum { kAcrobat = 3 };
  gexActor* acrobat = sc.P(kAcrobat);
  switch (state) {
    case 0:
      MakeStage(sc, 0, 0, 0, 60000);
      Scene::Speed(sc.Make(2400048, 129, 60, 60000), 5, 7);
      // The lookup at the top ran before this state made the props, so it has to be done again
      // before the acrobat is used.
      acrobat = sc.P(kAcrobat);
      for (int32_t i = 0; i < 4; ++i) Scene::Show(sc.P(i));
      sc.MovesTo(acrobat, 90, 60, false);
      sc.Next(1, 60);
      break;
    case 1:
      Scene::Cel(acrobat, 1);
      Scene::Speed(acrobat, 2, 8);
      sc.Next(2, 30);
      break;
    case 2:
      sc.MovesTo(acrobat, 111, 60, false);
      Scene::Sound(sc.a.GetSoundNumber());
      sc.Next(3, 30);
      break;
    case 3:
      Scene::Cel(acrobat, 22);
      Scene::X(acrobat, 166);
      if (acrobat) acrobat->SetMoveSpeed(4);
      sc.RunsTo(acrobat, 28, true);
      sc.NextAtCue(4);
      break;
    case 4:
      // Hidden while its origin jumps from 166 to -18, so that the change of place is not seen
      // with the old cel.
      Scene::Hide(acrobat);
      if (acrobat) acrobat->SetMoveSpeed(6);
      Scene::X(acrobat, -18);
      Scene::Show(acrobat);
      Scene::Cel(acrobat, 5);
      sc.MovesTo(acrobat, -54, 60, false);
      sc.Next(5, 6);
      break;
    case 5:
      Scene::Cel(acrobat, 2);
      // The next stride is measured from where the acrobat is at this moment, not from the last
      // target, so a motion still under way shortens it. State 6 then either walks there or, once
      // the target lies beyond -156, stops walking.
      sc.a.remembered = Scene::OriginX(acrobat) - 8;
      sc.Next(6, 4);
      break;
    case 6:
      Scene::Cel(acrobat, 3);
      if (sc.a.remembered < -156) {
        sc.Next(7, 6);
      } else {
        sc.MovesTo(acrobat, sc.a.remembered, 60, false);
        sc.Next(5, 6);
      }
      break;
    case 7:
      // The walk can end a few pixels off, so the acrobat is set on exactly -156. The cartwheels
      // that follow count on this place: -293 and -430 are each 137 further left.
      Scene::X(acrobat, -156);
      Scene::Cel(acrobat, 4);
      sc.Next(8, 6);
      break;
    case 8:
      Scene::Cel(acrobat, 6);
      sc.Next(9, 6);
      break;
    case 9:
      Scene::Cel(acrobat, 7);
      sc.Next(10, 15);
      break;
    case 10:
      sc.RunsTo(acrobat, 28, true);
      sc.NextAtCue(11);
      break;
    case 11:
    case 12:
      // Each cartwheel plays cels 22 to 28 without a motion. The origin jumps by 137 between them,
      // and both changes are made in the same state, so the jump and the return to cel 22 belong
      // together.
      Scene::X(acrobat, state == 11 ? -293 : -430);
      Scene::Cel(acrobat, 22);
      sc.RunsTo(acrobat, 28, true);
      sc.NextAtCue(state + 1);
      break;
    case 13:
      Scene::Hide(acrobat);
      sc.Next(14, 15);
      break;
    default:
      sc.Stop();
      break;
  }
}

// Animation 9: rockets rise over the town and burst, three times and then the finale; it fades.
void FireworksScene(Scene& sc, int32_t state) {
  enum { kRockets, kTown, kBurst1, kBurst2, kFinale };
  switch (state) {
    case 0:
      sc.Make(2400100, 0, 0, 60000);
      sc.Make(2400101, 0, 0, 55000);
      sc.Make(2400102, 110, 60, 50000);
      sc.Make(2400103, 110, 60, 50000);
      sc.Make(2400104, 80, 60, 50000);
      Scene::Sound(8025);
      Scene::Show(sc.P(kRockets));
      Scene::Show(sc.P(kTown));
      // The rockets' one cycle is played in four stretches, to cel 13, 18, 48 and the end, each
      // started by the state that sets off the matching burst.
      sc.RunsTo(sc.P(kRockets), 13, true);
      sc.PlaysOnce(sc.P(kTown), false);
      sc.NextAtCue(1);
      break;
    case 1:
    case 2:
      Scene::Sound(state == 1 ? 8026 : 8027);
      sc.RunsTo(sc.P(kRockets), state == 1 ? 18 : 48, true);
      Scene::Show(sc.P(state == 1 ? kBurst1 : kBurst2));
      sc.PlaysOnce(sc.P(state == 1 ? kBurst1 : kBurst2), false);
      sc.NextAtCue(state + 1);
      break;
    case 3:
      Scene::Sound(8028);
      // Both cycles start here, but just the finale cues, so the fade waits for its last cel and
      // not for the rockets'.
      sc.PlaysOnce(sc.P(kRockets), false);
      Scene::Show(sc.P(kFinale));
      sc.PlaysOnce(sc.P(kFinale), true);
      sc.NextAtCue(4);
      break;
    case 4:
      sc.Next(5, 30);
      break;
    case 5:
      // From 255 the alpha falls by 25 every 7 ticks: 230, 205 and so on, reaching 5 after ten
      // steps. The test stops it there, as one more step would fall below 0 and wrap round to
      // nearly opaque.
      if (sc.Alpha() <= 5) {
        sc.Next(6, 7);
      } else {
        sc.SetAlpha(sc.Alpha() - 25, kRockets, 5);
        sc.Next(5, 7);
      }
      break;
    default:
      Scene::Silence();
      sc.Stop();
      break;
  }
}

// Animation 10: the winner walks up to the lectern, bows, shakes the presenter's hand under the
// flashes, holds up the medal and runs off.
void AwardsScene(Scene& sc, int32_t state) {
  enum { kPresenter = 3, kLectern, kWinner, kHand };
  gexActor* winner = sc.P(kWinner);
  gexActor* hand = sc.P(kHand);
  int32_t& d = sc.a.remembered;
  switch (state) {
    case 0:
      MakeStage(sc, 0, 0, 0, 60000);
      sc.Make(2400054, 70, 60, 50000);
      sc.Make(2400055, 50, 58, 55000);
      Scene::Speed(sc.Make(2400056, 250, 60, 59000), 6, 10);
      Scene::Speed(sc.Make(2400057, 40, 60, 60000), 6, 8);
      // Shows props 0 to 5, up to the winner. The hand, prop 6, stays hidden until state 8.
      for (int32_t i = 0; i <= kWinner; ++i) Scene::Show(sc.P(i));
      Scene::Sound(8029);
      sc.Next(1, 60);
      break;
    case 1:
      // The winner advances 36 to the left per stride: 250, 214, 178, 142, 106, 70, 34. States 1
      // to 3 repeat until the place is below 56, so 34 is the last. The winner is placed first and
      // the stride's cels then play there.
      d = Scene::OriginX(winner) - 36;
      Scene::PlaceAgain(winner, d, 60, 59000);
      Scene::Cel(winner, 1);
      sc.Next(2, 4);
      break;
    case 2:
      sc.RunsTo(winner, 5, true);
      sc.NextAtCue(3);
      break;
    case 3:
      if (d < 56) {
        sc.Next(4, 10);
      } else {
        sc.MovesTo(winner, d, 60, false);
        sc.Next(1, 13);
      }
      break;
    case 4:
      sc.RunsTo(winner, 7, true);
      sc.NextAtCue(5);
      break;
    case 5:
      sc.Next(6, 18);
      break;
    case 6:
    case 7:
      Scene::Cel(winner, state == 6 ? 8 : 7);
      sc.Next(state + 1, 10);
      break;
    case 8:
      Scene::Cel(winner, 8);
      Scene::Show(hand);
      sc.RunsTo(hand, 9, false);
      sc.Next(9, 10);
      break;
    case 9:
      // The hand runs to cel 9 without a cue while the scene waits for the winner to reach cel 13.
      // State 11 then sets both cels outright, so the two are in step again whichever was ahead.
      sc.RunsTo(winner, 13, true);
      sc.NextAtCue(10);
      break;
    case 10:
      sc.Next(11, 10);
      break;
    case 11:
      Scene::Cel(winner, 14);
      Scene::Cel(hand, 12);
      sc.Next(12, 30);
      break;
    case 12:
      if (hand) hand->SetMoveSpeed(2);
      sc.MovesTo(hand, 55, 51, true);
      Scene::Cel(winner, 15);
      sc.NextAtCue(13);
      break;
    case 13:
      sc.Next(14, 10);
      break;
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
      // The handshake, under three flashes of the cameras.
      Scene::Cel(winner, state % 2 == 0 ? 16 : 15);
      // Each flash falls on an even state, together with cel 16; the odd states go back to cel 15.
      // Six states of 10 ticks make the handshake last 60.
      if (state == 14) Scene::Sound(8030);
      if (state == 16) Scene::Sound(8031);
      if (state == 18) Scene::Sound(8032);
      sc.Next(state + 1, 10);
      break;
    case 20:
      sc.MovesTo(hand, 40, 60, true);
      Scene::Cel(winner, 14);
      sc.NextAtCue(21);
      break;
    case 21:
      sc.Next(22, 15);
      break;
    case 22:
      sc.PlaysOnce(hand, false);
      if (winner) winner->SetStepSize(4);
      Scene::Cel(winner, 15);
      sc.Next(23, 6);
      break;
    case 23:
      Scene::PlaceAgain(hand, 40, 60, 60000);
      sc.Next(24, 6);
      break;
    case 24:
      Scene::Sound(8033);
      Scene::Cel(winner, 17);
      if (winner) winner->SetStepSize(10);
      sc.Next(25, 6);
      break;
    case 25:
      sc.PlaysOnce(winner, true);
      sc.NextAtCue(26);
      break;
    case 26:
      if (winner) winner->SetMoveSpeed(2);
      sc.MovesTo(winner, -220, 60, true);
      sc.NextAtCue(27);
      break;
    case 27:
      sc.Next(28, 90);
      break;
    default:
      sc.Stop();
      break;
  }
}

// Animation 11: a rainbow fades in and shimmers, a star twirls over it twice, and it fades away.
void RainbowScene(Scene& sc, int32_t state) {
  enum { kRainbow, kStar };
  gexActor* rainbow = sc.P(kRainbow);
  gexActor* star = sc.P(kStar);
  switch (state) {
    case 0:
      // Kept in the locals at once, as the lookups above were made before the props existed.
      rainbow = sc.Make(2400058, 80, 60, 55000);
      star = sc.Make(2400059, 80, 60, 60000);
      if (rainbow) {
        // Only the prop is made clear here; the main view's alpha stays at its starting value,
        // from which state 1 counts.
        rainbow->SetAlpha(0);
        rainbow->SetCycleSpeed(6);
      }
      if (star) star->SetCycleSpeed(8);
      Scene::Show(rainbow);
      Scene::Sound(8037);
      sc.Next(1, 6);
      break;
    case 1:
      // An exact match, which works because the wrapped steps land on 249. A change to the step of
      // 50 needs a new end value here, or the fade-in would not stop where it should.
      if (sc.Alpha() == 249) {
        sc.Next(100, 7);
      } else {
        // Kept to 8 bits: from 255 the steps are 49, 99, 149, 199 and 249.
        sc.SetAlpha((sc.Alpha() + 50) & 0xFF, kRainbow, 1);
        sc.Next(1, 7);
      }
      break;
    case 100:
      Scene::Sound(8038);
      // The prop is made fully opaque, but the main view stays at 249, and the fade-out in state
      // 10 counts down from there.
      if (rainbow) rainbow->SetAlpha(255);
      sc.PlaysOnce(rainbow, true);
      sc.NextAtCue(2);
      break;
    case 2:
      sc.Next(3, 60);
      break;
    case 3:
    case 6:
      // State 6 is the second twirl: the star is still showing from the first, so it needs neither
      // Show nor the sound again.
      if (state == 3) {
        Scene::Sound(8039);
        Scene::Show(star);
      }
      sc.PlaysOnce(star, true);
      sc.NextAtCue(state + 1);
      break;
    case 4:
    case 7:
      Scene::Cel(star, 0);
      sc.Next(state + 1, 6);
      break;
    case 5:
    case 8:
      // State 4 left the star on cel 0, where a run back to zero would have nothing to play, so it
      // is put on cel 8 first.
      Scene::Cel(star, 8);
      sc.RunsBackToZero(star, true);
      sc.NextAtCue(state + 1);
      break;
    case 9:
      Scene::Hide(star);
      Scene::Sound(8040);
      sc.Next(10, 30);
      break;
    case 10:
      // From 249 nine steps of 25 lead to 24. That is too little for another step, so the prop is
      // set to 0 outright.
      if (sc.Alpha() <= 24) {
        if (rainbow) rainbow->SetAlpha(0);
        sc.Next(11, 7);
      } else {
        sc.SetAlpha(sc.Alpha() - 25, kRainbow, 1);
        sc.Next(10, 7);
      }
      break;
    case 11:
      sc.Next(12, 60);
      break;
    default:
      sc.Stop();
      break;
  }
}

// Animation 12: at the fair's high striker the mallet falls, the puck rings the bell and the sign
// flashes.
void HighStrikerScene(Scene& sc, int32_t state) {
  enum { kTent, kTower, kBulbs, kBellStill, kBellRinging, kSignDark, kSignLit, kPuck, kMallet };
  gexActor* mallet = sc.P(kMallet);
  gexActor* puck = sc.P(kPuck);
  // Swaps the two signs and switches the bulbs with the lit one, so that one sign is in view at a
  // time.
  auto lights = [&](bool lit) {
    Scene::Hide(sc.P(lit ? kSignDark : kSignLit));
    Scene::Show(sc.P(lit ? kSignLit : kSignDark));
    if (lit) {
      Scene::Show(sc.P(kBulbs));
    } else {
      Scene::Hide(sc.P(kBulbs));
    }
  };
  switch (state) {
    case 0: {
      // In the order of the enum, not of the view numbers: the two bells come before the signs.
      // The priorities share the same index, so a change to one list must be made in the other and
      // in the enum.
      const int32_t views[] = {2400060, 2400061, 2400062, 2400066, 2400067,
                               2400063, 2400064, 2400065, 2400068};
      const int32_t priorities[] = {50000, 51000, 52000, 53000, 53000, 54000, 55000, 56000, 60000};
      for (int32_t i = 0; i < 9; ++i) sc.Make(views[i], 80, 60, priorities[i]);
      for (int32_t i : {kTent, kTower, kBellStill, kSignDark, kPuck, kMallet}) Scene::Show(sc.P(i));
      Scene::Sound(8034);
      sc.Next(1, 6);
      break;
    }
    case 1:
      sc.RunsTo(sc.P(kMallet), 11, false);
      sc.RunsTo(sc.P(kPuck), 11, true);
      sc.NextAtCue(2);
      break;
    case 2:
      sc.RunsTo(mallet, 15, true);
      sc.RunsTo(puck, 15, false);
      Scene::Sound(8035);
      sc.NextAtCue(3);
      break;
    case 3:
      // The mallet has to be on cel 15 before the bells are swapped. If a cue comes while it is on
      // another cel, the scene stays in state 3 and waits for the next cue.
      if (mallet && mallet->GetCel() == 15) {
        Scene::Hide(sc.P(kBellStill));
        Scene::Show(sc.P(kBellRinging));
        sc.RunsTo(puck, 18, true);
        sc.PlaysOnce(mallet, false);
        sc.NextAtCue(4);
      } else {
        sc.NextAtCue(3);
      }
      break;
    case 4:
      Scene::Sound(8036);
      lights(true);
      sc.Next(5, 6);
      break;
    case 5:
      sc.PlaysOnce(puck, false);
      lights(false);
      sc.Next(6, 15);
      break;
    default:
      // States 6 to 15 come through here: even ones light the sign, odd ones darken it, 15 ticks
      // each. With state 4 that makes six flashes. State 15 holds the dark sign for 120 ticks, and
      // 16 ends the scene.
      if (state > 15) {
        sc.Stop();
        break;
      }
      lights(state % 2 == 0);
      sc.Next(state + 1, state == 15 ? 120 : 15);
      break;
  }
}

// Animation 13: twelve balloons rise from the middle and drift apart while confetti pops and
// streamers fall; the balloons fade once the last has reached the top.
void BalloonsScene(Scene& sc, int32_t state) {
  // Props 0 to 11 are risers, 12 to 23 sparks and 24 to 26 the falling ones. That is 27 in all,
  // the whole of MAX_PROPS, so a bigger group needs a bigger limit.
  constexpr int32_t kRisers = 12;
  constexpr int32_t kSparks = 12;
  constexpr int32_t kFalling = 3;
  // 800 by 600 stands in when there is no main plane to measure.
  const int32_t width = shell && shell->pMainPlane ? shell->pMainPlane->GetWidth() : 800;
  const int32_t height = shell && shell->pMainPlane ? shell->pMainPlane->GetHeight() : 600;
  switch (state) {
    case 0:
      for (int32_t i = 0; i < kRisers; ++i) {
        const int32_t x = RandomInt(2) != 0 ? 400 + RandomInt(20) : 400 - RandomInt(20);
        // The random part is multiplied by i, so balloon 0 starts exactly at the plane's height
        // while later ones may start further below it and come into view later.
        const int32_t y = height + 4 * i * RandomInt(10);
        gexActor* riser = sc.Make(2400069 + i, x, y, 1990 + RandomInt(20));
        if (!riser) continue;
        riser->Show();
        riser->SetCycleSpeed(RandomInt(15));
        Scene::Speed(riser, 2 * RandomInt(3) + 2, 30);
        riser->SetCel(RandomInt(7));
        riser->SetCycle(new gexCycleOscillate());
      }
      for (int32_t i = 0; i < kSparks; ++i) {
        const int32_t x = RandomRange(-200, 200);
        gexActor* spark = sc.Make(2400081 + i, x, 0, 1990 + RandomInt(20));
        if (!spark) continue;
        spark->Show();
        spark->SetCycleSpeed(10 + RandomInt(6));
        // Drawn in a statement of its own: C++ does not fix the order in which two arguments are
        // worked out, so two draws inside one call could swap their values.
        const int32_t ticks = RandomInt(3);
        Scene::Speed(spark, ticks, RandomInt(3));
      }
      for (int32_t j = 0; j < kFalling; ++j) {
        gexActor* falling = sc.Make(2400093, 80, -200 - 150 * j, 1990 + RandomInt(20));
        if (!falling) continue;
        falling->SetStepSize(30);
        falling->SetCel(RandomInt(3));
        falling->SetCycle(new gexCycleOscillate());
        falling->Show();
      }
      sc.Next(1, 2);
      break;
    case 1:
      // Named before the motions are started, so that the next state is already set whenever the
      // cue comes.
      sc.NextAtCue(2);
      Scene::Sound(sc.a.GetSoundNumber());
      for (int32_t j = 0; j < kFalling; ++j) {
        gexActor* falling = sc.P(kRisers + kSparks + j);
        if (falling) falling->SetMoveSpeed(8 + RandomInt(3));
        sc.MovesTo(falling, 10, 600, false);
      }
      for (int32_t i = 0; i < kRisers; ++i) {
        gexActor* riser = sc.P(i);
        const int32_t x = RandomInt(width);
        // The last balloon alone cues. It moves every 12 ticks where the others get a lower
        // figure, so that they tend to be up before it and the fade.
        if (i == kRisers - 1) {
          if (riser) riser->SetMoveSpeed(12);
          sc.MovesTo(riser, x, -100, true);
        } else {
          if (riser) riser->SetMoveSpeed(4 + RandomInt(4));
          sc.MovesTo(riser, x, -100, false);
        }
      }
      sc.a.SetCycle(new gexCycleForward());
      for (int32_t i = 0; i < kSparks; ++i)
        if (gexActor* spark = sc.P(kRisers + i)) spark->SetCycle(new PlayOnceThenHide());
      break;
    case 2:
      // From 255 five steps of 50 give 205, 155, 105, 55 and 5. The range covers the twelve
      // risers, so sparks and falling props keep their own alpha.
      if (sc.Alpha() <= 5) {
        sc.Next(3, 5);
      } else {
        sc.SetAlpha(sc.Alpha() - 50, 0, kRisers);
        sc.Next(2, 5);
      }
      break;
    default:
      sc.Stop();
      break;
  }
}

}  // namespace

// Called once per state, with the scene picked by the main picture's number. A scene's last state
// may have deleted the script, so after the scene function returns nothing is read from script or
// animation, and a caller must take the same care.
bool RunChoreography(WinAnimationScript& script, WinAnimation& animation, int32_t state) {
  Scene scene(script, animation);
  switch (animation.GetViewNumber()) {
    case 2400032:
      MarqueeScene(scene, state);
      return true;
    case 2400042:
      GalleryScene(scene, state);
      return true;
    case 2400094:
      KickLineScene(scene, state);
      return true;
    case 2400048:
      AcrobatScene(scene, state);
      return true;
    case 2400100:
      FireworksScene(scene, state);
      return true;
    case 2400054:
      AwardsScene(scene, state);
      return true;
    case 2400058:
      RainbowScene(scene, state);
      return true;
    case 2400060:
      HighStrikerScene(scene, state);
      return true;
    case 2400069:
      BalloonsScene(scene, state);
      return true;
    default:
      return false;
  }
}
