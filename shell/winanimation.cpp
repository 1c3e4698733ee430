/*
 * Plays a win scene: a main picture from a fixed table, with its helper features, run by a script.
 * Start picks the row, preloads its resources, builds the parts and hands over to a
 * WinAnimationScript. At each state the script first offers the scene to RunChoreography and, if
 * that declines, steps through RunPlain. Stop tears the scene down, which also lets the script cue
 * whoever started it. The view number, not the index, decides which branch a scene takes.
 */
#include "shell/winanimation.h"

#include "gexlib/gexcycle.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

// Each row holds the view, the sound (0 for none), the ticks per cel and the x and y of the main
// picture. Callers ask for a scene by its place here, so reordering the rows changes what they
// get.
constexpr WinAnimation::Animation kAnimations[WinAnimation::NUM_ANIMATIONS] = {
    {2400015, 8001, 15, 200, 163}, {2400010, 8004, 8, 224, 100}, {2400013, 8004, 8, 261, 87},
    {2400004, 8007, 4, 80, 60},    {2400098, 8012, 8, 0, 0},     {2400032, 8005, 8, 80, 60},
    {2400042, 0, 15, 80, 60},      {2400094, 8023, 8, 80, 60},   {2400048, 8022, 8, 80, 60},
    {2400100, 0, 8, 80, 60},       {2400054, 0, 8, 80, 60},      {2400058, 0, 8, 80, 60},
    {2400060, 0, 8, 80, 60},       {2400069, 8041, 8, 80, 60},
};

// The plain scenes' pictures besides their main one.
constexpr int32_t kPartyBackdrop = 2400003;
constexpr int32_t kCurtainOverlay = 2400099;
constexpr int32_t kMedal = 2400010;
constexpr int32_t kTrophy = 2400013;
constexpr int32_t kParty = 2400004;
constexpr int32_t kCurtains = 2400098;

// The winner's name: on the medal's plate once its cels have played, on the trophy's plate from
// the start.
constexpr int32_t kNameFont = 31;
constexpr uint32_t kNameColour = 0x010101;
constexpr int32_t kNameWidth = 130;
constexpr int32_t kNameHeight = 15;
constexpr int32_t kNamePriority = 2001;
constexpr int32_t kCentred = 0x20 | 0x10;

constexpr int32_t kFadeFloor = 5;
constexpr int32_t kPlainFadeStep = 50;
constexpr int32_t kPlainFadeTicks = 2;
constexpr int32_t kTrophyLoopTicks = 200;
constexpr int32_t kMedalNameTicks = 200;
constexpr int32_t kPartyTailTicks = 60;

// Ranges of pictures of the choreographed scenes, first and count.
struct Range {
  int32_t first;
  int32_t count;
};

// The range {8019, 3} adds 8019, 8020 and 8021.
void AddRange(std::vector<int32_t>& list, Range range) {
  for (int32_t i = 0; i < range.count; ++i) list.push_back(range.first + i);
}

// With no shell or nobody signed in, music counts as off.
bool MusicIsOn() {
  const GameSettings* settings = shell ? shell->GetSignedInSettings() : nullptr;
  return settings && IsMusicOn(*settings);
}

void Preload(uint32_t type, const std::vector<int32_t>& numbers) {
  ResourceManager* resources = pApp ? pApp->poResourceManager : nullptr;
  if (!resources) return;
  for (int32_t number : numbers) resources->Preload(type, number);
}

}  // namespace

// An index outside the table falls back to row 0, so the reference is always to a real row.
const WinAnimation::Animation& WinAnimation::GetAnimation(int32_t i) {
  return kAnimations[i >= 0 && i < NUM_ANIMATIONS ? i : 0];
}

// Lists what Start preloads for the scene, so a picture added to a scene belongs here too. Scenes
// with no case of their own need only their main picture.
std::vector<int32_t> WinAnimation::GetScenePictures(int32_t i) {
  std::vector<int32_t> list;
  switch (GetAnimation(i).view) {
    case kParty:
      list = {kParty, kPartyBackdrop};
      break;
    case kCurtains:
      list = {kCurtains, kCurtainOverlay};
      break;
    case 2400032:
      AddRange(list, {2400032, 2});
      break;
    case 2400042:
      AddRange(list, {2400034, 4});
      AddRange(list, {2400105, 4});
      AddRange(list, {2400042, 2});
      break;
    case 2400094:
      AddRange(list, {2400094, 4});
      break;
    case 2400048:
      AddRange(list, {2400095, 3});
      list.push_back(2400048);
      break;
    case 2400100:
      AddRange(list, {2400100, 5});
      break;
    case 2400054:
      AddRange(list, {2400095, 3});
      AddRange(list, {2400054, 4});
      break;
    case 2400058:
      AddRange(list, {2400058, 2});
      break;
    case 2400060:
      AddRange(list, {2400060, 9});
      break;
    case 2400069:
      AddRange(list, {2400069, 25});
      break;
    default:
      list.push_back(GetAnimation(i).view);
      break;
  }
  return list;
}

std::vector<int32_t> WinAnimation::GetSceneSounds(int32_t i) {
  std::vector<int32_t> list;
  switch (GetAnimation(i).view) {
    case 2400032:
      AddRange(list, {8019, 3});
      break;
    case 2400042:
      AddRange(list, {8014, 5});
      break;
    case 2400094:
      AddRange(list, {8023, 2});
      break;
    case 2400100:
      AddRange(list, {8025, 4});
      break;
    case 2400054:
      AddRange(list, {8029, 5});
      break;
    case 2400058:
      AddRange(list, {8037, 4});
      break;
    case 2400060:
      AddRange(list, {8034, 3});
      break;
    default:
      break;
  }
  // The row's own sound, where the scene plays it.
  const int32_t own = GetAnimation(i).sound;
  // View 2400032 is the exception: its row names 8005, but only 8019 to 8021 are listed for it.
  if (own != 0 && GetAnimation(i).view != 2400032) list.push_back(own);
  return list;
}

WinAnimation::~WinAnimation() {
  // Stop clears the flag, so it is read beforehand. An animation that was idle leaves sounds
  // started by others playing.
  const bool wasActive = active;
  Stop();
  if (wasActive && GEXshell) GEXshell->StopAllSounds(false);
}

gexActor* WinAnimation::GetProp(int32_t i) const {
  return i >= 0 && i < int32_t(props.size()) ? props[size_t(i)] : nullptr;
}

// Returns null once MAX_PROPS props exist, so callers must test the result. The animation owns the
// prop, and the pointer is good only until DeleteSceneParts runs.
gexActor* WinAnimation::AddProp(int32_t view, int32_t x, int32_t y, int32_t newPriority) {
  if (int32_t(props.size()) >= MAX_PROPS) return nullptr;
  auto* prop = new gexActor();
  prop->SetPlane(plane);
  prop->InitWithView(view, x, y, newPriority, -1);
  props.push_back(prop);
  return prop;
}

void WinAnimation::MakeBackdrop() {
  if (!backdrop) {
    backdrop = new gexProp();
    backdrop->SetPlane(plane);
  }
  // The party picture lies one priority behind the main one, at the same 80, 60 as its table row;
  // the curtains' overlay covers from 0, 0.
  const bool curtains = viewNumber == kCurtains;
  backdrop->InitWithView(curtains ? kCurtainOverlay : kPartyBackdrop, curtains ? 0 : 80,
                         curtains ? 0 : 60, MAIN_PRIORITY - 1, -1);
  backdrop->Show();
  if (curtains) {
    // The curtains' overlay plays in front of them, once.
    backdrop->SetPriority(MAIN_PRIORITY + 1);
    backdrop->SetCycle(new gexCycleForwardToEnd());
  }
}

void WinAnimation::MakeNameText() {
  if (!nameText) {
    nameText = new gexText();
    nameText->SetPlane(plane);
    nameText->Setup("", kNameFont, kNameWidth, kNameHeight, 0, 0, kNamePriority, kCentred, -1);
  }
  nameText->SetFont(kNameFont, -1, kNameColour);
  nameText->SetWidth(kNameWidth);
  nameText->SetHeight(kNameHeight);
  nameText->SetTextToFit(winnerName.c_str());
  nameText->SetPriority(kNamePriority);
  nameText->SetAlignment(kCentred);
  nameText->SetAlpha(255);
  // The trophy's name shows at once. The medal's stays hidden until state 1 of RunPlain, after the
  // cels have played.
  if (viewNumber == kTrophy) {
    nameText->MoveTo(338, 412);
    nameText->Show();
  } else {
    nameText->MoveTo(340, 280);
    nameText->Hide();
  }
  // Both name scenes show their picture from the start.
  Show();
}

// Restarting during a scene stops that scene first, which cues its caller before the new one is
// set up. A requested value of -1 draws a scene at random; any other value outside the table plays
// scene 0.
void WinAnimation::Start(gexScript* caller, int32_t seat, int32_t requested) {
  if (active) Stop();
  active = true;
  index = requested == -1 ? RandomInt(NUM_ANIMATIONS) : requested;
  if (index < 0 || index >= NUM_ANIMATIONS) index = 0;
  Init();
  const Animation& row = GetAnimation(index);
  viewNumber = row.view;
  soundNumber = row.sound;
  winnerName.clear();
  // A seat that is out of range or empty leaves the name blank, and the scene still plays.
  if (shell && seat >= 0 && seat < shell->numSeats && shell->players && shell->players[seat])
    winnerName = shell->players[seat]->GetGameSettings()->name;
  counter = 0;
  remembered = 0;
  Preload(RESOURCE_TYPE_TEX, GetScenePictures(index));
  Preload(RESOURCE_TYPE_WAV, GetSceneSounds(index));

  InitWithView(viewNumber, row.x, row.y, MAIN_PRIORITY, -1);
  SetCel(0);
  SetAlpha(255);
  // Hidden until the script shows it. This must come before MakeNameText, which shows the main
  // picture again for the medal and the trophy.
  Hide();
  if (viewNumber == kParty || viewNumber == kCurtains) MakeBackdrop();
  if (viewNumber == kTrophy || viewNumber == kMedal) MakeNameText();
  SetCycleSpeed(row.ticksPerCel);
  // Set last, so that the script's first state finds the view, sound, name text and backdrop
  // ready.
  SetScript(new WinAnimationScript(caller));
}

void WinAnimation::DeleteSceneParts() {
  // Hidden first: a feature that goes leaves its place on the screen to be painted over.
  if (nameText) nameText->Hide();
  delete nameText;
  nameText = nullptr;
  if (backdrop) backdrop->Hide();
  delete backdrop;
  backdrop = nullptr;
  // Emptying the list afterwards keeps GetProp from handing out deleted props.
  for (gexActor* prop : props) {
    prop->Hide();
    delete prop;
  }
  props.clear();
}

void WinAnimation::Stop() {
  Hide();
  // The cycle goes before the script, because a running gexCycleForwardToEnd may hold a pointer to
  // the script as the one to cue.
  SetCycle(nullptr);
  // The script's caller is cued as the script goes: once, whatever ended the scene.
  SetScript(nullptr);
  // A value of -1 means no song was paused. The number is forgotten even when music is now off, so
  // a later Stop does not resume it.
  if (pausedSong != -1 && MusicIsOn() && GEXshell) GEXshell->ResumeSong(pausedSong);
  pausedSong = -1;
  DeleteSceneParts();
  active = false;
}

void PlayCelebrationSound(int32_t sound) {
  if (sound != 0 && shell)
    shell->PlayWav(sound, nullptr, false, WinAnimation::SOUND_PRIORITY, 1, 1.0f, 0.5f, nullptr);
}

namespace {

// Animations 0 to 4: the main picture plays, for two of them with the winner's name, and fades.
void RunPlain(WinAnimationScript& script, WinAnimation& animation, int32_t state) {
  const int32_t view = animation.GetViewNumber();
  switch (state) {
    case 0:
      // Chosen before the cycle or the wait begins, so that whichever cues the script leads to
      // state 1.
      script.SetNextState(1);
      if (view == kTrophy) {
        // This cycle is given no script to cue, so the wait alone ends the trophy's turn. The
        // picture is already visible through MakeNameText.
        animation.SetCycle(new gexCycleForward());
        script.Wait(kTrophyLoopTicks);
      } else {
        animation.Show();
        animation.SetCycle(new gexCycleForwardToEnd(&script));
      }
      PlayCelebrationSound(animation.GetSoundNumber());
      break;
    case 1:
      // The curtains and the party skip the fade and go straight to the closing state, the party
      // after 60 ticks. The medal holds its name for 200 ticks before fading; the remaining scenes
      // begin to fade after 2.
      if (view == kCurtains) {
        script.SetNextStateAndWait(3, 0);
      } else if (view == kParty) {
        script.SetNextStateAndWait(3, kPartyTailTicks);
      } else if (view == kMedal) {
        if (animation.GetNameText()) animation.GetNameText()->Show();
        script.SetNextStateAndWait(2, kMedalNameTicks);
      } else {
        script.SetNextStateAndWait(2, kPlainFadeTicks);
      }
      break;
    case 2:
      // Tested before subtracting: from 255 in steps of 50 the alpha runs 205, 155, 105, 55, 5,
      // and 5 ends the fade. The floor and the step belong together. With a step of 60 the alpha
      // would reach 15, pass this test and wrap round to 211 in the uint8_t.
      if (animation.GetAlpha() <= kFadeFloor) {
        script.SetNextStateAndWait(3, kPlainFadeTicks);
        break;
      }
      animation.SetAlpha(uint8_t(animation.GetAlpha() - kPlainFadeStep));
      // The name copies the picture's alpha so that both fade together.
      if (animation.GetNameText()) animation.GetNameText()->SetAlpha(animation.GetAlpha());
      script.SetNextStateAndWait(2, kPlainFadeTicks);
      break;
    default:
      // Deletes this script: nothing of it may be touched after.
      if (room) {
        // The room is asked to end the scene when there is one; otherwise the animation stops
        // itself.
        room->StopWinAnimation(false);
      } else {
        animation.Stop();
      }
      break;
  }
}

}  // namespace

void WinAnimationScript::ChangeState() {
  // A client that is not a WinAnimation gives null, and the state then does nothing.
  auto* animation = dynamic_cast<WinAnimation*>(GetClient());
  if (!animation) return;
  // True means the choreography has dealt with this state, so RunPlain must not act on it as well.
  // Nothing may follow RunPlain here, since its last state deletes this script.
  if (RunChoreography(*this, *animation, GetState())) return;
  RunPlain(*this, *animation, GetState());
}
