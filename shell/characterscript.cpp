/*
 * Runs a seated character's figure as a state machine: resting, blinking, habits and spoken lines.
 * ChangeState rejects seats that show nothing and hands each remaining state to one handler, which
 * draws one step and names the next state with a wait, or cues it at once. The handlers share
 * m_frames and m_frameIndex, so one sequence runs at a time. A line goes from waiting its turn
 * through introduction, sound, mouth and ending to Finish, which wakes the script held in
 * m_notify. CharacterAnimationCycle moves the figure beside the mouth when a line has a tag.
 */
#include "shell/characterscript.h"

#include <algorithm>
#include <cstring>

#include "gexlib/gexshell.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/startup.h"
#include "shell/character.h"
#include "shell/face.h"
#include "shell/mienwrightdialog.h"
#include "shell/plaque.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/stockfaces.h"

namespace {

// Ticks run at 60 a second, as CorrectMouthWait reckons them, so this is a little over 8 seconds.
constexpr int32_t REST_TICKS = 500;
constexpr int32_t BLINK_WAIT_TICKS = 180;
constexpr int32_t POSE_STEP_TICKS = 3;
constexpr int32_t LINE_TAG_POLL_TICKS = 2;
// The characters whose lines have an introduction and an ending of their own.
constexpr int32_t POSING_CHARACTER = 2;
// The posing character's first cel also selects its pose: cel 70 divided by 32 is 2, which makes
// picture 2200405. Below 32 the line has no pose.
constexpr int32_t POSE_FIRST_CEL = 32;
constexpr int32_t POSE_PICTURE = 2200403;
constexpr int32_t BOWING_CHARACTER = 30;
constexpr int32_t BOW_PICTURE = 2203102;
constexpr int32_t HABIT_LINE_PRIORITY = 5;

// The stock faces' blinks.
constexpr uint8_t kBlinkL1[] = {1, 5, 2, 5, 1, 5};
// One cel held for 60 ticks, a full second, where the other lists flick through several cels.
constexpr uint8_t kBlinkL2[] = {3, 60};
constexpr uint8_t kBlinkL3[] = {1, 5, 2, 5, 3, 5, 2, 5, 1, 5, 7, 5, 8, 5, 7, 5};
constexpr uint8_t kBlinkL4[] = {4, 5, 5, 5, 6, 5, 5, 5, 4, 5, 7, 5, 8, 5, 7, 5};
constexpr uint8_t kBlinkL5[] = {3, 5, 4, 5, 3, 5};
constexpr uint8_t kBlinkL6[] = {5, 15, 6, 15, 7, 15, 8, 15};
constexpr uint8_t kBlinkL7[] = {3, 15, 4, 15, 3, 15, 4, 15, 3, 15, 4, 15};
constexpr uint8_t kBlinkL8[] = {4, 5, 5, 5, 4, 5};
constexpr uint8_t kBlinkL9[] = {5, 5, 6, 5, 5, 5};

// The array's length comes from its type, so a list can be edited without keeping a count: 6 bytes
// give 3 pairs. The result points at the array, which therefore has to outlive it, as the
// constants above do.
template <size_t N>
StockBlink BlinkList(const uint8_t (&pairs)[N]) {
  return {pairs, int32_t(N / 2)};
}

int Draw(int n) {
  return RandomInt(n);
}

bool IsHumanSeat(int32_t seatType) {
  return seatType == SEAT_HUMAN_STOCK_FACE || seatType == SEAT_HUMAN_FACE_FILE;
}

// A stock face, or a computer seat that shows one (a product without characters of its own seats
// its computer players so): it blinks as the face does and has none of a character's habits.
bool ShowsStockFace(Player* player) {
  const int32_t seatType = player->GetGameSettings()->seatType;
  return seatType == SEAT_HUMAN_STOCK_FACE ||
         (seatType == SEAT_COMPUTER && player->m_faceOverride != -1);
}

}  // namespace

// The picture decides which lists are possible and the draw picks among them; a null draw acts as
// 0 and takes the first choice. Pictures 1012041 and 1012042 use the long list one time in three.
// The four pictures with an empty result do not blink, and ShowStockFrames then goes straight back
// to rest.
StockBlink ChooseStockBlink(int32_t picture, int (*draw)(int)) {
  auto pick = [draw](int n) { return draw ? draw(n) : 0; };
  switch (picture) {
    case 1012012:
    case 1012016:
    case 1012025:
    case 1012027:
      return {};
    case 1012038:
      return pick(2) == 0 ? BlinkList(kBlinkL3) : BlinkList(kBlinkL4);
    case 1012041:
    case 1012042:
      return pick(3) == 0 ? BlinkList(kBlinkL2) : BlinkList(kBlinkL1);
    case 1012049: {
      int32_t which = pick(3);
      return which == 0   ? BlinkList(kBlinkL1)
             : which == 1 ? BlinkList(kBlinkL5)
                          : BlinkList(kBlinkL6);
    }
    case 1012050:
      return pick(2) == 0 ? BlinkList(kBlinkL1) : BlinkList(kBlinkL7);
    case 1012053:
      return pick(2) == 0 ? BlinkList(kBlinkL1) : BlinkList(kBlinkL9);
    case 1012065:
      return pick(2) == 0 ? BlinkList(kBlinkL1) : BlinkList(kBlinkL8);
    default:
      return BlinkList(kBlinkL1);
  }
}

// Compares the ticks planned for the frames before index with the ticks the sound has played, and
// lengthens or shortens this frame to close the gap. With 10 planned and a frame of 5 ticks, a
// position of 200 ms is 12 played, so the frame gets 3. At 100 ms, 6 played, it gets the 4 missing
// ticks on top, as far as the hold limit allows.
int32_t CorrectMouthWait(const TrackFrames& frames, int32_t index, int32_t positionMs, bool* skip) {
  if (skip) *skip = false;
  int32_t played = positionMs * 60 / 1000;
  int32_t planned = 0;
  for (int32_t i = 0; i < index && i < frames.count; ++i) planned += PairTicks(frames, i);
  int32_t ticks = index < frames.count ? PairTicks(frames, index) : 0;
  if (planned > played) {
    ticks += std::min(planned - played, MOUTH_MAX_HOLD_TICKS);
  } else if (played > planned) {
    ticks -= played - planned;
    if (ticks < 0) {
      // Still negative means that even leaving the frame out does not catch up. A small shortfall
      // becomes a wait of 0; from MOUTH_SKIP_TICKS on, the caller is told to go on at once.
      if (skip) *skip = ticks <= -MOUTH_SKIP_TICKS;
      ticks = 0;
    }
  }
  return ticks;
}

CharacterScript::CharacterScript(Character* character) : m_character(character) {}

CharacterScript::~CharacterScript() = default;

// The pointer is cleared before the wait is set, so one notify is not woken twice. Negative ticks
// drop the script without waking it.
void CharacterScript::ReleaseNotify(int32_t ticks) {
  gexScript* notify = m_notify;
  m_notify = nullptr;
  if (notify && ticks >= 0) notify->Wait(ticks);
}

bool CharacterScript::SoundPlays() const {
  VSoundManager* sound = pApp ? pApp->poSoundManager : nullptr;
  return sound && m_character->m_lineSound &&
         sound->GetChannelOfResource(m_character->m_lineSound) != -1;
}

// The test at the top is what lets the handlers use m_character and its player without checking
// them. A character on the face editor's plane is exempt from the room's refusal to show
// characters, but an empty seat is not.
void CharacterScript::ChangeState() {
  Character* c = m_character;
  Player* player = c ? c->GetPlayer() : nullptr;
  bool onEditor = gFaceEditor && c && c->GetPlaque() && c->GetPlaque()->GetPlane() == gFaceEditor;
  if (!player || player->IsEmpty() || (!onEditor && room && !room->ShowsCharacters())) {
    // Nothing is drawn; a script waiting for this character still goes on.
    ReleaseNotify(0);
    SetNextStateAndWait(CHARACTER_REST, REST_TICKS);
    return;
  }
  switch (state) {
    case CHARACTER_REST:
      Rest();
      break;
    case CHARACTER_BLINK:
      StartBlink();
      break;
    case CHARACTER_FRAMES:
      ShowFrames();
      break;
    case CHARACTER_HABIT:
      StartHabit();
      break;
    case CHARACTER_HABIT_START:
      StartHabitLine();
      break;
    case CHARACTER_HABIT_FRAMES:
      ShowHabitFrames();
      break;
    case CHARACTER_WAIT_TURN:
      WaitTurn();
      break;
    case CHARACTER_INTRO:
      PlayIntro();
      break;
    case CHARACTER_INTRO_FRAMES:
      StepIntro();
      break;
    case CHARACTER_SOUND:
      StartSound();
      break;
    case CHARACTER_MOUTH:
      ShowMouth();
      break;
    case CHARACTER_ENDING:
      PlayEnding();
      break;
    case CHARACTER_ENDING_FRAMES:
      StepEnding();
      break;
    case CHARACTER_DONE:
      Finish();
      break;
    case CHARACTER_STOCK_BLINK:
      ChooseStockFrames();
      break;
    case CHARACTER_STOCK_FRAMES:
      ShowStockFrames();
      break;
    default:
      break;
  }
}

// Human seats and stock faces go to a blink, 180 to 359 ticks away. Other seats have one chance in
// 30 of a habit at each rest, provided memory is not low and the attitude setting is above 0.
void CharacterScript::Rest() {
  Player* player = m_character->GetPlayer();
  int32_t seatType = player->GetGameSettings()->seatType;
  if ((shell && shell->IsCurrentRoom(SHELL_LINE_VIEWER_ROOM)) || m_character->IsHidden()) {
    SetNextStateAndWait(CHARACTER_REST, REST_TICKS);
  } else if (!IsHumanSeat(seatType) && !ShowsStockFace(player) && Draw(30) == 0 && !gLowMemory &&
             shell && shell->GetAttitude() > 0) {
    Cue(CHARACTER_HABIT);
  } else {
    SetNextStateAndWait(CHARACTER_BLINK, BLINK_WAIT_TICKS + Draw(BLINK_WAIT_TICKS));
  }
}

void CharacterScript::StartBlink() {
  Player* player = m_character->GetPlayer();
  int32_t seatType = player->GetGameSettings()->seatType;
  if (ShowsStockFace(player)) {
    SetNextStateAndWait(CHARACTER_STOCK_BLINK, BLINK_WAIT_TICKS + Draw(BLINK_WAIT_TICKS));
    return;
  }
  // A face from a file has no character row of its own, so the number of variants is taken from
  // FACE_BLINK_CHARACTER, the same character BlinkAs is given below.
  int32_t row = seatType == SEAT_HUMAN_FACE_FILE ? FACE_BLINK_CHARACTER : player->m_characterId;
  int32_t variants = GetCharacterArt(FindCharacterArtRow(row)).blinkVariants;
  // Favours variant 0: it is taken outright three times in four and can be drawn again in the
  // fourth. With 3 variants it comes up 5 times in 6.
  int32_t variant = Draw(4) == 0 ? Draw(variants) : 0;
  bool started = seatType == SEAT_HUMAN_FACE_FILE
                     ? m_character->BlinkAs(FACE_BLINK_CHARACTER, variant, nullptr)
                     : m_character->Blink(variant, nullptr);
  // A blink without frames (no track, blinks off) leaves the figure at rest.
  if (!started) SetNextStateAndWait(CHARACTER_REST, BLINK_WAIT_TICKS);
}

// Shows one pair per call and comes back to the same state after that pair's ticks. When the pairs
// run out, the waiting script is released and the figure returns to its resting look.
void CharacterScript::ShowFrames() {
  Player* player = m_character->GetPlayer();
  int32_t seatType = player->GetGameSettings()->seatType;
  if (m_frameIndex < m_frames.count) {
    int32_t cel = m_frames.pairs[m_frameIndex * 2];
    m_character->m_shown = 1;
    if (seatType == SEAT_HUMAN_FACE_FILE) {
      if (MienwrightFace* face = m_character->GetFace())
        face->ShowMouthFrame(cel, m_character->m_expression);
    } else if (seatType == SEAT_COMPUTER) {
      CharacterPart* figure = m_character->GetFigure();
      CharacterPart* overlay = m_character->GetOverlay();
      int32_t picture = m_character->GetFigurePicture();
      figure->SetView(picture);
      // The picture's last cel is the still figure; the moving cel of the same picture is laid
      // over it.
      figure->SetCel(figure->GetLastCel());
      overlay->SetView(picture);
      overlay->SetCel(cel);
      overlay->Show();
    } else {
      // A stock face has no frames of this kind; its blinks are states 14 and 15.
      ReportAssertion("false", __FILE__, __LINE__);
      ReleaseNotify(0);
      SetNextStateAndWait(CHARACTER_REST, REST_TICKS);
      return;
    }
    int32_t ticks = PairTicks(m_frames, m_frameIndex);
    ++m_frameIndex;
    SetNextStateAndWait(CHARACTER_FRAMES, ticks);
    return;
  }
  ReleaseNotify(0);
  m_character->Show(true, 0);
  Cue(CHARACTER_REST);
}

void CharacterScript::StartHabit() {
  Player* player = m_character->GetPlayer();
  const CharacterArt& art = GetCharacterArt(FindCharacterArtRow(player->m_characterId));
  int32_t habits = GetNumHabits(art);
  if (habits == 0) {
    // At the next tick: a generator that keeps drawing habits must not recurse here.
    SetNextStateAndWait(CHARACTER_REST, 0);
    return;
  }
  // The first draw picks the habit and the second one of its variants, so a habit with many
  // variants is no likelier than one with few.
  const HabitEntry& habit = art.habits[Draw(habits)];
  if (!m_character->PlayHabit(habit.first, Draw(habit.variants), nullptr, -1, 0))
    SetNextStateAndWait(CHARACTER_REST, BLINK_WAIT_TICKS);
}

// Speaks only when another situation is to follow the habit. The habit's frames start without
// waiting for this sound, and m_situationAfter is kept because ShowHabitFrames needs it at the
// end.
void CharacterScript::StartHabitLine() {
  if (m_situationAfter != -1 && shell) {
    int32_t voice = m_character->GetVoice();
    if (shell->HasLine(voice, SITUATION_I_GOT_WHAPPED)) {
      int32_t line = shell->ChooseLine(voice, SITUATION_I_GOT_WHAPPED);
      if (line != -1)
        shell->PlayWav(line, nullptr, true, CHARACTER_LINE_PRIORITY, 1, 1.0f, m_character->m_pan,
                       &m_character->m_lineSound);
    }
  }
  Cue(CHARACTER_HABIT_FRAMES);
}

void CharacterScript::ShowHabitFrames() {
  CharacterPart* figure = m_character->GetFigure();
  CharacterPart* overlay = m_character->GetOverlay();
  Player* player = m_character->GetPlayer();
  if (m_frameIndex < m_frames.count) {
    int32_t flag = GetCharacterArtFlag(player->m_characterId);
    // With art flag 1 the view facing left is stored one number above the right one. Other flags
    // use the same picture both ways.
    figure->SetView(m_habitPicture + (flag == 1 && !m_character->FacesRight() ? 1 : 0));
    figure->SetCel(m_frames.pairs[m_frameIndex * 2]);
    overlay->Hide();
    m_character->m_shown = 1;
    int32_t ticks = PairTicks(m_frames, m_frameIndex);
    ++m_frameIndex;
    if (m_habitSound != 0 && shell && shell->IsSoundOn()) {
      shell->PlayWav(m_habitSound, nullptr, false, HABIT_LINE_PRIORITY, 1, 1.0f, 0.5f, nullptr);
    }
    // Cleared on the first frame even when the sound is off, so the habit sounds at most once and
    // does not start late if sound is switched on midway.
    m_habitSound = 0;
    SetNextStateAndWait(CHARACTER_HABIT_FRAMES, ticks);
    return;
  }
  if (m_situationAfter != -1 && shell) {
    int32_t line = shell->ChooseLine(m_character->GetVoice(), m_situationAfter);
    // Cleared before the line is spoken, so the same habit does not ask for its follow-up again.
    m_situationAfter = -1;
    if (line != -1) {
      m_lineId = line;
      m_character->SpeakLine(line, -1, nullptr, 0, true);
      return;
    }
  }
  ReleaseNotify(0);
  m_character->Show(true, 0);
  Cue(CHARACTER_BLINK);
}

// Polls with a wait of 0 rather than cueing itself, which gives the other character a chance to
// finish between two looks.
void CharacterScript::WaitTurn() {
  Player* player = m_character->GetPlayer();
  if (shell && shell->IsOtherCharacterTalking(player->m_seat)) {
    SetNextStateAndWait(CHARACTER_WAIT_TURN, 0);
    return;
  }
  Cue(CHARACTER_INTRO);
}

// Two characters get a lead-in, and only on computer seats. The bow is a single picture held for 3
// ticks; the pose is stepped cel by cel in StepIntro. Everyone else goes to the sound at once.
void CharacterScript::PlayIntro() {
  Player* player = m_character->GetPlayer();
  CharacterPart* figure = m_character->GetFigure();
  CharacterPart* overlay = m_character->GetOverlay();
  bool computer = player->GetGameSettings()->seatType == SEAT_COMPUTER;
  int32_t id = player->m_characterId;
  int32_t firstCel = m_frames.count > 0 ? m_frames.pairs[0] : 0;
  if (computer && id == BOWING_CHARACTER) {
    figure->SetView(BOW_PICTURE);
    overlay->Hide();
    SetNextStateAndWait(CHARACTER_SOUND, POSE_STEP_TICKS);
  } else if (computer && id == POSING_CHARACTER && firstCel >= POSE_FIRST_CEL) {
    figure->SetView(POSE_PICTURE + firstCel / POSE_FIRST_CEL);
    figure->SetCel(0);
    overlay->Hide();
    SetNextStateAndWait(CHARACTER_INTRO_FRAMES, POSE_STEP_TICKS);
  } else {
    Cue(CHARACTER_SOUND);
  }
}

// Plays the pose from cel 0 up to its last cel and leaves m_frameIndex alone, so the mouth still
// begins where it was set.
void CharacterScript::StepIntro() {
  CharacterPart* figure = m_character->GetFigure();
  if (figure->GetCel() < figure->GetLastCel()) {
    figure->SetCel(figure->GetCel() + 1);
    SetNextStateAndWait(CHARACTER_INTRO_FRAMES, POSE_STEP_TICKS);
    return;
  }
  Cue(CHARACTER_SOUND);
}

// The sound starts before any mouth frame because ShowMouth times itself by the sound's channel.
// The length returned by PlayWav matters only for a line without frames.
void CharacterScript::StartSound() {
  int32_t lengthTicks = 0;
  if (shell) {
    lengthTicks = shell->PlayWav(m_lineId, nullptr, m_compressed != 0, CHARACTER_LINE_PRIORITY, 1,
                                 1.0f, m_character->m_pan, &m_character->m_lineSound);
  }
  if (m_frames.count == 0) {
    // The sound's own length stands for the frames; a sound that cannot play ends the line now.
    if (lengthTicks > 0) {
      SetNextStateAndWait(CHARACTER_DONE, lengthTicks);
    } else {
      Cue(CHARACTER_DONE);
    }
    return;
  }
  if (m_character->m_lineTag != 0) {
    CharacterPart* figure = m_character->GetFigure();
    int32_t flag = GetCharacterArtFlag(m_character->GetPlayer()->m_characterId);
    figure->SetView(m_character->m_lineTag + (flag == 1 && !m_character->FacesRight() ? 1 : 0));
    // The cycle gets the picture number without the shift for facing left, so both directions read
    // the same track and keep the same timing.
    figure->SetCycle(new CharacterAnimationCycle(m_character, m_character->m_lineTag, 0, nullptr));
  }
  Cue(CHARACTER_MOUTH);
}

// The mouth is drawn on the overlay. Without a line tag the figure is set to its still cel
// underneath; with one, the figure is left alone because the tag's cycle is moving it.
void CharacterScript::DrawMouthFrame(int32_t cel) {
  Player* player = m_character->GetPlayer();
  int32_t seatType = player->GetGameSettings()->seatType;
  CharacterPart* figure = m_character->GetFigure();
  CharacterPart* overlay = m_character->GetOverlay();
  m_character->m_shown = 1;
  if (seatType == SEAT_HUMAN_FACE_FILE) {
    if (MienwrightFace* face = m_character->GetFace())
      face->ShowMouthFrame(cel, m_character->m_expression);
    return;
  }
  if (seatType == SEAT_HUMAN_STOCK_FACE) return;
  int32_t flag = GetCharacterArtFlag(player->m_characterId);
  bool left = flag == 1 && !m_character->FacesRight();
  if (m_character->m_lineTag == 0) {
    int32_t picture = m_character->GetFigurePicture();
    figure->SetView(picture);
    figure->SetCel(figure->GetLastCel());
    overlay->SetView(picture);
  } else {
    overlay->SetView(m_character->m_lineTag + (left ? 1 : 0));
  }
  overlay->SetCel(cel);
  overlay->Show();
}

// Goes on while frames remain and the sound has a channel, so whichever stops first ends the
// mouth. Each pass draws a frame and then corrects its wait against the channel's position, which
// keeps errors from adding up over a long line.
void CharacterScript::ShowMouth() {
  int32_t seatType = m_character->GetPlayer()->GetGameSettings()->seatType;
  if (seatType == SEAT_HUMAN_STOCK_FACE ||
      (seatType == SEAT_HUMAN_FACE_FILE && !m_character->CanSpeak())) {
    // No mouth to move: the line ends as one whose sound stopped.
    ReportAssertion("false", __FILE__, __LINE__);
    m_frameIndex = m_frames.count;
  }
  if (m_frameIndex < m_frames.count && SoundPlays()) {
    DrawMouthFrame(m_frames.pairs[m_frameIndex * 2]);
    VSoundManager* sound = pApp->poSoundManager;
    int32_t position =
        sound->GetChannelPosition(sound->GetChannelOfResource(m_character->m_lineSound));
    bool skip = false;
    int32_t ticks = CorrectMouthWait(m_frames, m_frameIndex, position, &skip);
    ++m_frameIndex;
    if (skip) {
      // The frame just drawn is too late to hold, so the next one replaces it at once.
      Cue(CHARACTER_MOUTH);
    } else {
      SetNextStateAndWait(CHARACTER_MOUTH, ticks);
    }
    return;
  }
  CharacterPart* figure = m_character->GetFigure();
  if (m_character->m_lineTag != 0 && figure->GetCycle()) {
    // The sound or the frames have ended but the tag's animation has not. Moving the index to the
    // end keeps the mouth still while the state polls every 2 ticks for the cycle to go away.
    m_frameIndex = m_frames.count;
    SetNextStateAndWait(CHARACTER_MOUTH, LINE_TAG_POLL_TICKS);
    return;
  }
  Cue(CHARACTER_ENDING);
}

// Mirrors PlayIntro: the same characters and the same first cel choose the picture, but the pose
// starts at its last cel and StepEnding runs it back to 0. The tag can be cleared here because
// ShowMouth comes this way only once the figure has no tagged cycle left.
void CharacterScript::PlayEnding() {
  m_character->m_lineTag = 0;
  Player* player = m_character->GetPlayer();
  CharacterPart* figure = m_character->GetFigure();
  CharacterPart* overlay = m_character->GetOverlay();
  bool computer = player->GetGameSettings()->seatType == SEAT_COMPUTER;
  int32_t id = player->m_characterId;
  int32_t firstCel = m_frames.count > 0 ? m_frames.pairs[0] : 0;
  if (computer && id == BOWING_CHARACTER) {
    figure->SetView(BOW_PICTURE);
    overlay->Hide();
    SetNextStateAndWait(CHARACTER_DONE, POSE_STEP_TICKS);
  } else if (computer && id == POSING_CHARACTER && firstCel >= POSE_FIRST_CEL) {
    figure->SetView(POSE_PICTURE + firstCel / POSE_FIRST_CEL);
    figure->SetCel(figure->GetLastCel());
    overlay->Hide();
    SetNextStateAndWait(CHARACTER_ENDING_FRAMES, POSE_STEP_TICKS);
  } else {
    Cue(CHARACTER_DONE);
  }
}

void CharacterScript::StepEnding() {
  CharacterPart* figure = m_character->GetFigure();
  if (figure->GetCel() > 0) {
    figure->SetCel(figure->GetCel() - 1);
    SetNextStateAndWait(CHARACTER_ENDING_FRAMES, POSE_STEP_TICKS);
    return;
  }
  Cue(CHARACTER_DONE);
}

// Puts the figure to rest before waking the waiting script, with m_finishing set just for the
// duration of Show.
void CharacterScript::Finish() {
  gexScript* notify = m_notify;
  m_notify = nullptr;
  m_character->m_finishing = 1;
  m_character->Show(true, 0);
  m_character->m_finishing = 0;
  int32_t remaining = 0;
  if (m_waitTicks > 0) {
    int32_t now = shell ? shell->GetTimerTicks() : m_startTick;
    // The promised wait counts from the start of the line. With 120 ticks asked and 90 gone, 30
    // remain; a line that ran longer leaves 0. Without a shell there is no clock, so the whole
    // wait is used.
    remaining = std::max(0, m_waitTicks - (now - m_startTick));
  }
  if (notify) notify->Wait(remaining);
  Cue(CHARACTER_BLINK);
}

// A computer seat takes its face from m_faceOverride and a human seat from its game settings.
// Facing is part of the look-up, so the blink is chosen by the picture for that side.
void CharacterScript::ChooseStockFrames() {
  Player* player = m_character->GetPlayer();
  const int32_t stockFace = player->GetGameSettings()->seatType == SEAT_COMPUTER
                                ? player->m_faceOverride
                                : player->GetGameSettings()->stockFace;
  int32_t picture = GetStockFaceView(stockFace, m_character->FacesRight());
  StockBlink blink = ChooseStockBlink(picture, Draw);
  m_frames.count = blink.count;
  // An empty blink may carry no pointer, hence the test before the copy. The longest list has 8
  // pairs, far below what m_frames holds.
  if (blink.count > 0) std::memcpy(m_frames.pairs, blink.pairs, size_t(blink.count) * 2);
  m_frameIndex = 0;
  Cue(CHARACTER_STOCK_FRAMES);
}

// Changes the overlay's cel but not its view, so the cels belong to the picture the overlay
// already shows.
void CharacterScript::ShowStockFrames() {
  if (m_frameIndex < m_frames.count) {
    CharacterPart* overlay = m_character->GetOverlay();
    overlay->SetCel(m_frames.pairs[m_frameIndex * 2]);
    overlay->Show();
    m_character->m_shown = 1;
    int32_t ticks = PairTicks(m_frames, m_frameIndex);
    ++m_frameIndex;
    SetNextStateAndWait(CHARACTER_STOCK_FRAMES, ticks);
    return;
  }
  m_character->Show(true, 0);
  Cue(CHARACTER_REST);
}

// The line tag's cycle.

CharacterAnimationCycle::CharacterAnimationCycle(Character* character, int32_t picture,
                                                 int32_t offset, gexScript* caller)
    : gexCycle(caller), m_character(character) {
  // A track that cannot be read leaves the count at 0, and Doit then ends the cycle on its first
  // call. Otherwise the deadline for leaving frame 0 is set here, while Init shows that frame.
  ReadTrack(picture + offset, &m_frames);
  if (m_frames.count > 0 && GEXshell) {
    m_nextStep = GEXshell->GetGameTick() + PairTicks(m_frames, 0);
    m_stepSet = true;
  }
}

void CharacterAnimationCycle::Init(gexProp* prop, bool hide) {
  gexCycle::Init(prop, hide);
  if (m_frames.count > 0 && client) client->SetCel(m_frames.pairs[0]);
}

// Answering true uses up the deadline, so a caller has to set a new one before the next step can
// come due. Without a shell or a deadline it answers false.
bool CharacterAnimationCycle::IsTimeToStep() {
  if (!m_stepSet || !GEXshell || GEXshell->GetGameTick() < m_nextStep) return false;
  m_stepSet = false;
  return true;
}

// Advances at most one frame per call. The last frame keeps its full ticks too, since the end is
// noticed only when its deadline has passed.
void CharacterAnimationCycle::Doit() {
  if (!client) return;
  if (m_frames.count == 0) {
    CycleDone();
    return;
  }
  if (!IsTimeToStep()) return;
  ++m_index;
  if (m_index >= m_frames.count) {
    CycleDone();
    return;
  }
  m_character->m_shown = 1;
  client->SetCel(m_frames.pairs[m_index * 2]);
  // Counted from the current tick and not from the old deadline, so a late call shifts the rest of
  // the animation instead of rushing through it.
  m_nextStep = GEXshell->GetGameTick() + PairTicks(m_frames, m_index);
  m_stepSet = true;
}
