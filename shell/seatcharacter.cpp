/*
 * Draws one seat's figure, as a body with an overlay above it or as a built face, and decides
 * whether and which line it speaks. Init builds the parts; Show then hides them and brings up what
 * the seat type calls for. A request passes through DoLipSyncComplete, which filters it and picks
 * a line, to SpeakLine, which loads the track into the figure's script. Talking, blinking and
 * habits share that script and its state, so starting one ends another. A waiting gexScript
 * travels with the request and is told to go on when nothing plays.
 */
#include "shell/seatcharacter.h"

#include <algorithm>
#include <cstring>

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/timer.h"
#include "shell/character.h"
#include "shell/characterscript.h"
#include "shell/face.h"
#include "shell/mienwrightdialog.h"
#include "shell/plaque.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// The revenge habits and the sounds they play with, drawn by range per habit.
const char* const kRevengeHabits[3] = {"BOXING_GLOVE", "ELECTRIC_SHOCK", "PIE_IN_FACE"};
constexpr int32_t kRevengeSounds[11] = {2300608, 2300609, 2300610, 2300611, 2300612, 2300613,
                                        2300614, 2300615, 2300616, 2300617, 2300618};
// First and last index into kRevengeSounds for the habits of kRevengeHabits, in the same order.
// Kind 0 draws from indexes 3 to 7, which are 2300611 to 2300615. A change to one of the three
// tables has to keep the others in step.
constexpr int32_t kRevengeSoundRange[3][2] = {{3, 7}, {8, 10}, {0, 2}};
// Comments of one kind counted within this many ticks draw a response.
constexpr int32_t COMMENT_WINDOW_TICKS = 18000;

bool IsHuman(int32_t seatType) {
  return seatType == SEAT_HUMAN_STOCK_FACE || seatType == SEAT_HUMAN_FACE_FILE;
}

// Gives 0 without a shell, so a Character can be constructed before there is one; its constructor
// comes here through ResetCommentCount.
int32_t TimerTicks() {
  return shell ? shell->GetTimerTicks() : 0;
}

const char* SituationName(int32_t situation) {
  return shell ? shell->lines.GetSituationName(situation) : "";
}

// Takes the pointer by reference and clears it, so Init can run again, and the destructor after
// it, without deleting a feature twice.
template <typename T>
void DeleteFeature(T*& feature) {
  delete feature;
  feature = nullptr;
}

}  // namespace

// Moves the attitude's share of 10 toward 1 for importance above 0.5 and toward 0 below it. A base
// of 0.5 becomes 0.75 at importance 0.75 and 0.25 at importance 0.25. Importance 0.5 leaves the
// base alone, while 1.0 gives 1 and 0.0 gives 0 whatever the attitude.
double AttitudeRatio(int32_t attitude, double importance) {
  double ratio = std::clamp(attitude, 0, PLAYER_MAX_ATTITUDE) / 10.0;
  if (importance > 0.5) {
    double increment = (importance - 0.5) / 0.5;
    ratio = ratio + (1.0 - ratio) * increment;
    DebugPrint("     increment ratio: %f\t incremented attitudeRatio: %f\n", increment, ratio);
  } else {
    double decrement = (0.5 - importance) / 0.5;
    ratio = ratio - ratio * decrement;
    DebugPrint("     decrement ratio: %f\t decremented attitudeRatio: %f\n", decrement, ratio);
  }
  return ratio;
}

// A ratio of 0.5 gives 128, so draws 0 to 127 pass. A ratio of 1 gives 256, above the highest draw
// of 255 that the caller makes, so such a line is not turned down here.
bool AttitudeAllowsLine(int32_t attitude, double importance, int32_t draw) {
  // Strictly above the draw: with "at least", a draw of 0 would let a line through at attitude 0.
  return AttitudeRatio(attitude, importance) * 256.0 > double(draw);
}

// The parts.

void CharacterPart::HandleEvent(gexEvent* event) {
  // Init gives the script to the figure and not to the overlay, so of the two parts only the
  // figure cuts a line short.
  if (event && IsVisible() && GetScript() && event->type == GEX_EVENT_PRESS &&
      m_character->IsTalking()) {
    // A press on a seat button keeps the line going.
    if (event->claimed && event->key == SEAT_BUTTON_KEY) return;
    // During the tutorial a press leaves the line running. Otherwise the forced Show ends it by
    // way of Hide and StopLine.
    if (!(room && room->IsTutorialRunning())) {
      m_character->m_lineTag = 0;
      m_character->Show(true, 0);
    }
  }
  gexProp::HandleEvent(event);
}

// This handler and the three after it claim the event before the room hears of it, so the room's
// handler receives an event that is already claimed.
void CharacterPart::OnLeftDown(gexEvent* event) {
  Press(event);
  event->claimed = 1;
  if (room) room->OnCharacterLeftDown(event, m_character);
}

void CharacterPart::OnLeftUp(gexEvent* event) {
  event->claimed = 1;
  Release(event);
  if (room) room->OnCharacterLeftUp(event, m_character);
}

void CharacterPart::OnRightDown(gexEvent* event) {
  Press(event);
  event->claimed = 1;
  if (room) room->OnCharacterRightDown(event, m_character);
}

void CharacterPart::OnRightUp(gexEvent* event) {
  event->claimed = 1;
  Release(event);
  if (room) room->OnCharacterRightUp(event, m_character);
}

// The layers of a built face report to the figure that owns them, as its two parts do.
static void InstallFaceHooks() {
  // One set of hooks serves all faces, because the owner comes as an argument. The first Character
  // installs it and later ones return here.
  static bool installed = false;
  if (installed) return;
  installed = true;
  FaceOwnerHooks hooks;
  hooks.isTalking = [](Character* owner) { return owner->IsTalking(); };
  hooks.showForced = [](Character* owner) { owner->Show(true, 0); };
  hooks.onLeftDown = [](gexEvent* event, Character* owner) {
    if (room) room->OnCharacterLeftDown(event, owner);
  };
  hooks.onRightDown = [](gexEvent* event, Character* owner) {
    if (room) room->OnCharacterRightDown(event, owner);
  };
  hooks.onLeftUp = [](gexEvent* event, Character* owner) {
    if (room) room->OnCharacterLeftUp(event, owner);
  };
  hooks.onRightUp = [](gexEvent* event, Character* owner) {
    if (room) room->OnCharacterRightUp(event, owner);
  };
  // Reads gFaceEditor when called and not when installed, so the hook follows the pointer as it
  // changes.
  hooks.editorPlane = []() -> gexPlane* { return gFaceEditor; };
  SetFaceOwnerHooks(hooks);
}

// The character.

Character::Character() {
  InstallFaceHooks();
  ResetCommentCount();
}

// The figure owns its features and its face and deletes them here. The line's sound belongs to the
// shell's sound handling: it is stopped, and only while there is a shell and m_finishing is clear.
Character::~Character() {
  if (m_lineSound && shell && !m_finishing) shell->StopSoundResource(m_lineSound, false);
  m_lineSound = nullptr;
  DeleteFeature(m_commentLeft);
  DeleteFeature(m_commentRight);
  DeleteFeature(m_revengeButton);
  DeleteFeature(m_plaque);
  delete m_face;
  m_face = nullptr;
  DeleteFeature(m_figure);
  DeleteFeature(m_overlay);
}

// Can be called again for another player: the parts, plaque and buttons made before are deleted
// first, but the face is created once and kept. Without a plane the shell's main plane is used.
// Buttons are made only for a decorated figure with a shell.
void Character::Init(Player* player, gexPlane* plane, bool decorated, bool revengeAllowed,
                     bool commentsAllowed) {
  m_player = player;
  DeleteFeature(m_figure);
  DeleteFeature(m_overlay);
  if (!plane && shell) plane = shell->pMainPlane;
  // The overlay carries the blinking eyes and the mouth over the whole figure, so it lies above.
  auto makePart = [this, plane](int32_t priority) {
    CharacterPart* part = new CharacterPart(this);
    part->SetPlane(plane);
    part->Init();
    part->SetPriority(priority);
    part->SetPixelHitTest(true);
    part->SetHitAlphaThreshold(CHARACTER_HIT_ALPHA);
    part->Hide();
    return part;
  };
  m_figure = makePart(110);
  m_overlay = makePart(111);
  CharacterScript* script = new CharacterScript(this);
  m_figure->SetScript(script);
  script->SetNextStateAndWait(CHARACTER_REST, 0);
  m_mirrored = 0;

  if (!m_face) {
    m_face = new MienwrightFace();
    m_face->CreateViews(plane, this);
    m_face->SetPriority(110);
    m_face->HideAll();
  }
  GameSettings* settings = player ? player->GetGameSettings() : nullptr;
  // A face file that cannot be read changes the player's own settings to a stock face, so later
  // checks of the seat type, as in Show and GetVoice, do not go back to that file.
  if (settings && settings->seatType == SEAT_HUMAN_FACE_FILE &&
      !m_face->ReadFaceFile(settings->faceFile)) {
    DebugPrint("Face file \"%s\" cannot be read; the seat shows a ready-made face\n",
               settings->faceFile);
    std::memset(settings->faceFile, 0, sizeof(settings->faceFile));
    settings->seatType = SEAT_HUMAN_STOCK_FACE;
  }

  DeleteFeature(m_plaque);
  m_plaque = new Plaque(this, plane);
  m_plaque->Init();
  // The plaque lies 200 above the figure and the buttons 201, which puts the buttons over the
  // plaque.
  m_plaque->SetPriority(GetPriority() + 200);
  m_decorated = decorated ? 1 : 0;
  m_revengeAllowed = revengeAllowed ? 1 : 0;
  m_commentsAllowed = commentsAllowed ? 1 : 0;
  m_plaqueView = 0;

  DeleteFeature(m_revengeButton);
  DeleteFeature(m_commentLeft);
  DeleteFeature(m_commentRight);
  if (!m_decorated || !shell) return;
  // Comment buttons take the place of the revenge button, so a seat gets one kind, the other or
  // none.
  bool commentButtons =
      shell->HasCommentButtons() && room && room->UsesCommentButtons() && m_commentsAllowed;
  if (shell->HasCharacterHabits() && m_revengeAllowed && GetSeatType() == SEAT_COMPUTER &&
      !commentButtons) {
    m_revengeButton = new RevengeButton(this);
    m_revengeButton->SetPlane(plane);
    m_revengeButton->Init();
    m_revengeButton->SetPriority(GetPriority() + 201);
  }
  if (commentButtons) {
    int32_t seat = player ? player->m_seat : 0;
    for (bool left : {true, false}) {
      // A reference, so the assignment below stores into the member that left selects.
      CommentButton*& button = left ? m_commentLeft : m_commentRight;
      button = new CommentButton(this, left);
      button->SetPlane(plane);
      button->Init();
      // Two keys a seat: seat 0 gets '1' and '2', seat 1 gets '3' and '4'.
      button->SetHotKey(char((left ? '1' : '2') + 2 * seat));
      button->SetPriority(GetPriority() + 201);
    }
  }
}

// Read from the player's settings at each call, so a changed seat is seen at once. No player
// counts as an empty seat.
int32_t Character::GetSeatType() const {
  return m_player ? m_player->GetGameSettings()->seatType : SEAT_EMPTY;
}

CharacterScript* Character::GetScript() const {
  return m_figure ? static_cast<CharacterScript*>(m_figure->GetScript()) : nullptr;
}

bool Character::HasScript() const {
  return GetScript() != nullptr;
}

int32_t Character::ScriptState() const {
  CharacterScript* script = GetScript();
  return script ? script->GetState() : -1;
}

void Character::MoveTo(int32_t x, int32_t y) {
  if (m_figure) m_figure->MoveTo(x, y);
  if (m_overlay) m_overlay->MoveTo(x, y);
  if (m_face) {
    m_face->SetPosition(x, y);
    // Show uses Refresh to bring a face up, so here it is called only for one that already shows.
    if (m_face->AnyShown()) m_face->Refresh();
  }
  if (m_plaque && room) {
    room->PositionPlaque(m_plaque, this);
    room->PositionPlaqueName(m_plaque, this);
    room->PositionPlaqueScore(m_plaque, this);
  }
  if (m_revengeButton && room && m_player) {
    m_revengeButton->MoveTo(room->GetRevengeButtonX(m_player->m_seat),
                            room->GetRevengeButtonY(m_player->m_seat));
    // Init makes the button for a computer's seat only, but the seat type is read again here, and
    // the button hides if the seat is no longer a computer's.
    if (GetSeatType() == SEAT_COMPUTER) {
      m_revengeButton->Show();
    } else {
      m_revengeButton->Hide();
    }
  }
}

// Keeps the offsets between the parts: with a figure at 110 the overlay gets 111, the plaque 310
// and the revenge button 311. The comment buttons get theirs in ShowCommentButtons.
void Character::SetPriority(int32_t priority) {
  if (m_figure) m_figure->SetPriority(priority);
  if (m_overlay) m_overlay->SetPriority(priority + 1);
  if (m_face) m_face->SetPriority(priority);
  if (!m_decorated) return;
  if (m_plaque) m_plaque->SetPriority(priority + 200);
  if (m_revengeButton) m_revengeButton->SetPriority(priority + 201);
}

int32_t Character::GetPriority() const {
  return m_figure ? m_figure->GetPriority() : 0;
}

int32_t Character::GetX() const {
  return m_figure ? m_figure->GetOriginX() : 0;
}

int32_t Character::GetY() const {
  return m_figure ? m_figure->GetOriginY() : 0;
}

// The figure looks toward the middle of the main plane: on a plane 800 wide, a centre at 300 faces
// right and one at 400 or more faces left. m_mirrored turns the answer round. Without a figure or
// a plane the answer starts as right.
bool Character::FacesRight() const {
  bool right = true;
  if (m_figure && shell && shell->pMainPlane) {
    int32_t centre = m_figure->GetOriginX() + CHARACTER_WIDTH / 2;
    right = centre < shell->pMainPlane->GetWidth() / 2;
  }
  return m_mirrored ? !right : right;
}

// Where twoPictures is 1, the left-facing picture is the one after bodyPicture; other art uses
// bodyPicture for both directions.
int32_t Character::GetFigurePicture() const {
  if (!m_player) return 0;
  const CharacterArt& art = GetCharacterArt(FindCharacterArtRow(m_player->m_characterId));
  return art.bodyPicture + (art.twoPictures == 1 && !FacesRight() ? 1 : 0);
}

// With stopLine false the script keeps its state, so a habit, blink or line survives the hiding.
// An unforced Show relies on this.
void Character::Hide(bool stopLine) {
  m_shown = 1;
  if (stopLine) StopLine(true);
  if (m_figure) m_figure->Hide();
  if (m_overlay) m_overlay->Hide();
  if (m_plaque) m_plaque->Hide();
  if (m_face) m_face->HideAll();
  if (m_revengeButton) m_revengeButton->Hide();
}

// A face-file seat shows through m_face while its figure stays hidden, so asking the figure would
// give the wrong answer.
bool Character::IsHidden() const {
  if (GetSeatType() == SEAT_HUMAN_FACE_FILE) return !m_face || m_face->AllHidden();
  return !m_figure || m_figure->IsHidden();
}

bool Character::ContainsEvent(gexEvent* event) const {
  if (!event) return false;
  return (m_overlay && m_overlay->IsVisible() && m_overlay->ContainsEvent(event)) ||
         (m_figure && m_figure->IsVisible() && m_figure->ContainsEvent(event)) ||
         (m_face && m_face->ContainsEvent(event));
}

// Both parts use the same view, the figure with its last cel and the overlay with cel 0. The parts
// are not checked for null, because Show has done so.
void Character::ShowStockFace(bool force, int32_t stockFace) {
  int32_t picture = GetStockFaceView(stockFace, FacesRight());
  if (force || m_figure->GetView() != picture) m_figure->SetView(picture);
  m_figure->SetCel(m_figure->GetLastCel());
  if (force || m_overlay->GetView() != picture) m_overlay->SetView(picture);
  m_overlay->SetCel(0);
  m_figure->Show();
  m_overlay->Show();
}

// Unless forced, a running animation is left alone: a habit keeps the views of both parts, a blink
// or a line keeps the overlay's. During a habit the overlay also stays hidden, as the Hide call in
// Show left it.
void Character::ShowComputerFigure(bool force) {
  bool habit = IsPlayingHabit();
  int32_t picture = GetFigurePicture();
  if (force || !habit) {
    m_figure->SetCycle(nullptr);
    m_figure->SetView(picture);
    m_figure->SetCel(m_figure->GetLastCel());
  }
  if (force || !(habit || IsBlinking() || IsTalking())) {
    m_overlay->SetCycle(nullptr);
    m_overlay->SetView(picture);
    m_overlay->SetCel(0);
  }
  m_figure->Show();
  if (force || !habit) m_overlay->Show();
  SetPriority(GetPriority());
}

// Hiding first keeps parts of a former seat type from staying on screen. With force the current
// line is stopped and the views are set afresh. A plaqueView of 0 keeps the one given last.
void Character::Show(bool force, int32_t plaqueView) {
  m_shown = 1;
  Hide(force);
  if (!m_player || !m_figure || !m_overlay) return;
  const GameSettings* settings = m_player->GetGameSettings();
  switch (settings->seatType) {
    case SEAT_EMPTY:
      if (m_decorated && m_plaque && room && room->ShowsEmptySeatPlaques()) m_plaque->Refresh(0);
      return;
    case SEAT_HUMAN_FACE_FILE:
      if (m_face) m_face->Refresh();
      if (m_revengeButton) m_revengeButton->Hide();
      break;
    case SEAT_HUMAN_STOCK_FACE:
      ShowStockFace(force, settings->stockFace);
      if (m_revengeButton) m_revengeButton->Hide();
      break;
    default:
      // A computer player with an m_faceOverride other than -1 appears with that stock face, and
      // SpeakLine, PlayHabit and Blink then refuse to act for it.
      if (m_player->m_faceOverride == -1) {
        ShowComputerFigure(force);
      } else {
        ShowStockFace(force, m_player->m_faceOverride);
      }
      if (m_revengeButton) m_revengeButton->Show();
      break;
  }
  if (plaqueView != 0) m_plaqueView = plaqueView;
  if (m_decorated && m_plaque) m_plaque->Refresh(m_plaqueView);
  ShowCommentButtons();
}

// Reads m_player without a check, so it has to be called after Show has made sure there is one.
void Character::ShowCommentButtons() {
  bool shown = m_commentsAllowed && !(room && room->IsTutorialRunning()) && shell &&
               shell->HasCommentButtons() && room && room->UsesCommentButtons() &&
               (IsHuman(GetSeatType()) || m_player->m_faceOverride == -1);
  for (CommentButton* button : {m_commentLeft, m_commentRight}) {
    if (!button) continue;
    if (!shown) {
      button->Hide();
      continue;
    }
    gexText* score = m_plaque ? m_plaque->GetScoreText() : nullptr;
    // The button goes just above the score text: a score at 320 puts it at 321. Without a score
    // text it goes 10 above the plaque. This replaces the priority set in Init.
    button->SetPriority(score ? score->GetPriority() + 1
                              : (m_plaque ? m_plaque->GetPriority() : 0) + 10);
    button->Show();
  }
}

// Begins at CHARACTER_WAIT_TURN, the state SpeakLine enters, so a line counts as soon as it is
// accepted; IsTalking begins at CHARACTER_INTRO. Both are range tests and depend on the order of
// the state values.
bool Character::IsSpeaking() const {
  int32_t state = ScriptState();
  return state >= CHARACTER_WAIT_TURN && state <= CHARACTER_DONE;
}

bool Character::IsTalking() const {
  int32_t state = ScriptState();
  return state >= CHARACTER_INTRO && state <= CHARACTER_DONE;
}

bool Character::IsBlinking() const {
  return ScriptState() == CHARACTER_FRAMES;
}

bool Character::IsPlayingHabit() const {
  int32_t state = ScriptState();
  return state == CHARACTER_HABIT_START || state == CHARACTER_HABIT_FRAMES;
}

// A computer needs a commenting human seat, a face-file player needs a face that can speak, and
// other seats cannot. DoLipSyncComplete and SpeakLine ask this for humans only, so computers still
// speak in rooms without comment buttons.
bool Character::CanSpeak() const {
  if (!shell || !shell->HasCommentButtons() || !room || !room->UsesCommentButtons()) return false;
  switch (GetSeatType()) {
    case SEAT_COMPUTER:
      return shell->GetFirstCommentingHumanSeat() != -1;
    case SEAT_HUMAN_FACE_FILE:
      return m_face && m_face->CanSpeak();
    default:
      return false;
  }
}

// A face file brings its own voice, read from the file at each call. Other seats use the character
// id, and -1 means there is no player.
int32_t Character::GetVoice() const {
  if (!m_player) return -1;
  const GameSettings* settings = m_player->GetGameSettings();
  if (settings->seatType == SEAT_HUMAN_FACE_FILE) return ReadFaceVoice(settings->faceFile);
  return m_player->m_characterId;
}

// Turns a request into a spoken line or into silence. The silent exits go through goOn, which
// gives the script its wait of waitTicks. When a line does start, SpeakLine stores the script as
// m_notify instead.
void Character::DoLipSyncComplete(const LineRequest& given, gexScript* script, int32_t waitTicks,
                                  int32_t /*addressee*/, bool allowHandOver) {
  auto goOn = [script, waitTicks] {
    if (script) script->Wait(waitTicks);
  };
  DebugPrint("DoLipSyncComplete() called.\t");
  LineRequest request = given;
  if (request.situation == -1) {
    DebugPrint("     situation: NO_SITUATION.\t");
  } else {
    DebugPrint("     situation: %s.\t", SituationName(request.situation));
  }
  if (request.secondSituation == -1) {
    DebugPrint(" situation: NO_SITUATION.\n");
  } else {
    DebugPrint(" situation: %s.\n", SituationName(request.secondSituation));
  }
  if (!shell || !m_player) return goOn();
  // SITUATION_CHOOSE_VOICE is let through with speech off, but a room in quiet mode silences it
  // too.
  if ((!shell->IsSpeechOn() && request.situation != SITUATION_CHOOSE_VOICE) ||
      (room && room->IsQuietMode()))
    return goOn();
  bool remapped = shell->RemapLineRequest(&request);
  // The call stands left of the ||, so the second remapping runs even when the first has already
  // changed the request.
  remapped = shell->RemapLineRequestAfter(&request) || remapped;
  if (remapped) {
    DebugPrint("MAPPED TO: %s\n", SituationName(request.situation));
    // Remapping both situations to -1 drops a line quietly, while a request that was empty from
    // the start reaches the assertion below.
    if (request.situation == -1 && request.secondSituation == -1) return goOn();
  }
  if (IsHuman(GetSeatType()) && !CanSpeak()) return goOn();
  if (request.situation == -1 && request.secondSituation == -1) {
    ReportAssertion("false", __FILE__, __LINE__);
    return goOn();
  }
  int32_t attitude = shell->GetAttitude();
  DebugPrint("     attitudeRatio: %f\t importance: %f\t", attitude / 10.0, request.importance);
  if (!AttitudeAllowsLine(attitude, request.importance, RandomInt(256))) {
    DebugPrint("DoLipSyncComplete() exit early based on line importance.\n");
    return goOn();
  }
  int32_t voice = GetVoice();
  int32_t situation = request.situation;
  // The greater the chance, the likelier the second situation: at 0.25, draws 0 to 64 of 256 take
  // it and 65 to 255 keep the first. It is also taken when the first is -1 or has no line in this
  // voice.
  if (request.secondSituation != -1 &&
      (request.situation == -1 || !shell->HasLine(voice, request.situation) ||
       !(RandomInt(256) / 256.0 > request.chance)))
    situation = request.secondSituation;
  if (!shell->HasLine(voice, situation)) {
    DebugPrint("DoLipSyncComplete() exit early because no line is available.\n");
    return goOn();
  }
  // When the situation has a counterpart for this voice, one time in four another computer
  // character is asked to speak that instead. The script goes along with it, so nothing more may
  // be done with it here.
  if (allowHandOver) {
    int32_t own = GetCharacterSituation(situation, voice);
    if (own != -1 && RandomInt(4) == 0 && DoLipSyncCharacterToCharacter(script, own, waitTicks))
      return;
  }
  int32_t line = shell->ChooseLine(voice, situation);
  if (line == -1) {
    ReportAssertion("false", __FILE__, __LINE__);
    return goOn();
  }
  if (GetSeatType() == SEAT_COMPUTER && room) m_lineTag = room->GetLineTag(this, situation);
  SpeakLine(line, situation, script, waitTicks, true);
}

bool Character::DoLipSyncCharacterToCharacter(gexScript* script, int32_t situation,
                                              int32_t waitTicks) {
  if (situation == -1 || !shell || !m_player) return false;
  int32_t seats = std::min(shell->GetMaxPlayersInAnyGame(), shell->numSeats);
  int32_t partner = room ? room->GetPartnerSeat(m_player->m_seat) : -1;
  // Draws up to 20 random seats and does not search them in order, so it can fail although a
  // fitting seat exists; the caller then goes on with its own line.
  for (int32_t draw = 0; draw < 20 && seats > 0; ++draw) {
    int32_t seat = RandomInt(seats);
    Player* other = shell->players[seat];
    if (!other || other->GetGameSettings()->seatType != SEAT_COMPUTER || seat == m_player->m_seat ||
        other->m_faceOverride != -1 || seat == partner)
      continue;
    Character* speaker = shell->GetCharacter(seat);
    if (!speaker) continue;
    DebugPrint("DoLipSyncCharacterToCharacter() transferring line to ctc character.\n");
    LineRequest request = {other->m_characterId, -1, situation, 0, 1.0, 1.0};
    // The other speaker takes over the script and lets it go on even if it stays silent, so the
    // result is true either way. Hand-over remains allowed, so the line may pass to yet another
    // seat.
    speaker->DoLipSyncComplete(request, script, waitTicks, m_player->m_characterId, true);
    return true;
  }
  return false;
}

// The common start of blinks and habits. The track and the fields are filled before the state is
// set, so the script finds them ready when it enters that state. If the track cannot be read, the
// waiting script goes on at once.
bool Character::StartTrack(int32_t number, gexScript* script, int32_t state) {
  CharacterScript* lipSync = GetScript();
  if (!lipSync || !ReadTrack(number, &lipSync->m_frames)) {
    if (script) script->Wait(0);
    return false;
  }
  lipSync->m_frameIndex = 0;
  lipSync->m_notify = script;
  lipSync->m_startTick = TimerTicks();
  lipSync->SetNextStateAndWait(state, 0);
  return true;
}

// Returns true only once the track is loaded and the state is set. It repeats the speech and seat
// checks of DoLipSyncComplete, so a direct call is held to them as well.
bool Character::SpeakLine(int32_t lineId, int32_t situation, gexScript* script, int32_t waitTicks,
                          bool compressed) {
  auto goOn = [script, waitTicks] {
    if (script) script->Wait(waitTicks);
    return false;
  };
  if (!shell || !m_player) return goOn();
  if (!shell->IsSpeechOn() && situation != SITUATION_CHOOSE_VOICE && !shell->AlwaysSpeaks(this))
    return goOn();
  CharacterScript* lipSync = GetScript();
  if (!lipSync) {
    ReportAssertion("false", __FILE__, __LINE__);
    return goOn();
  }
  if (IsHuman(GetSeatType()) && !CanSpeak()) return goOn();
  if (m_player->m_faceOverride != -1) return goOn();
  // The forced Show reaches StopLine, which sets m_expression to 0, so the expression chosen by
  // SayComment is carried across the call.
  int32_t expression = m_expression;
  Show(true, 0);
  m_expression = expression;
  if (!ReadTrack(lineId, &lipSync->m_frames)) {
    DebugPrint("Line %d has no lip-sync track to play\n", lineId);
    return goOn();
  }
  lipSync->m_lineId = lineId;
  lipSync->m_frameIndex = 0;
  // Must come after the forced Show, whose StopLine releases the script of the former line. Stored
  // earlier, this script would be released before its own line began.
  lipSync->m_notify = script;
  lipSync->m_waitTicks = waitTicks;
  lipSync->m_startTick = TimerTicks();
  lipSync->m_compressed = compressed ? 1 : 0;
  lipSync->SetNextStateAndWait(CHARACTER_WAIT_TURN, 0);
  return true;
}

bool Character::PlayHabit(int32_t first, int32_t variant, gexScript* script, int32_t situationAfter,
                          int32_t sound) {
  if (!m_habitsOn) {
    if (script) script->Wait(0);
    return false;
  }
  // Habits being switched off is an ordinary refusal, but a seat that does not show its computer
  // character is a caller's mistake and fails the assertion. In both cases the script goes on
  // without a wait.
  if (!m_player || m_player->m_faceOverride != -1 || !HasScript() ||
      GetSeatType() != SEAT_COMPUTER) {
    ReportAssertion("false", __FILE__, __LINE__);
    if (script) script->Wait(0);
    return false;
  }
  Show(true, 0);
  CharacterScript* lipSync = GetScript();
  lipSync->m_habitPicture = first;
  lipSync->m_situationAfter = situationAfter;
  lipSync->m_habitSound = sound;
  // The number first names the habit's picture and, with the variant added, its track: first 500
  // and variant 2 read track 502.
  return StartTrack(first + variant, script, CHARACTER_HABIT_START);
}

bool Character::Blink(int32_t variant, gexScript* script) {
  // Unlike PlayHabit, this turns a wrong seat down without an assertion, so a caller need not
  // check the seat first.
  if (!m_blinksOn || !m_player || m_player->m_faceOverride != -1 ||
      GetSeatType() != SEAT_COMPUTER) {
    if (script) script->Wait(0);
    return false;
  }
  Show(true, 0);
  return StartTrack(GetCharacterBodyView(m_player->m_characterId, true) + variant, script,
                    CHARACTER_FRAMES);
}

// Plays the blink of the given character on this figure. It checks neither the player nor the seat
// type, which is left to the caller.
bool Character::BlinkAs(int32_t characterId, int32_t variant, gexScript* script) {
  if (!m_blinksOn) {
    if (script) script->Wait(0);
    return false;
  }
  Show(true, 0);
  return StartTrack(GetCharacterBodyView(characterId, true) + variant, script, CHARACTER_FRAMES);
}

// Ends whatever the script is playing and puts it back to rest. The waiting script is released
// with 0 if resume is set and with -1 if not. While m_finishing is set the sound is left alone and
// its pointer is kept.
void Character::StopLine(bool resume) {
  m_expression = 0;
  if (m_lineSound && shell && !m_finishing) {
    shell->StopSoundResource(m_lineSound, false);
    m_lineSound = nullptr;
  }
  CharacterScript* lipSync = GetScript();
  if (!lipSync) return;
  lipSync->ReleaseNotify(resume ? 0 : -1);
  lipSync->SetNextStateAndWait(CHARACTER_REST, 0);
}

// On false the outputs are left untouched. Either pointer may be null when the caller does not
// need that value.
bool Character::GetHabit(const char* name, int32_t* first, int32_t* count) const {
  if (!m_player) return false;
  const HabitEntry* habit =
      FindHabit(GetCharacterArt(FindCharacterArtRow(m_player->m_characterId)), name);
  if (!habit) return false;
  if (first) *first = habit->first;
  if (count) *count = habit->variants;
  return true;
}

// Returns 0 if the character lacks the habit drawn, and otherwise the habit's first number, even
// when PlayHabit has refused to play it.
int32_t Character::PlayRevenge(gexScript* script, bool speakAfter) {
  int32_t kind = RandomInt(3);
  int32_t first = 0, count = 0;
  if (!GetHabit(kRevengeHabits[kind], &first, &count)) return 0;
  int32_t sound =
      kRevengeSounds[RandomRange(kRevengeSoundRange[kind][0], kRevengeSoundRange[kind][1])];
  PlayHabit(first, RandomInt(count), script,
            speakAfter ? SITUATION_RESPOND_HATE_ME : int32_t(SITUATION_NONE), sound);
  return first;
}

// A change of kind sets the count to 0 and not to 1: good, good, bad, bad runs 1, 2, 0, 1. At a
// count of 0 the kind is not compared, so that comment is counted.
void Character::CountComment(bool good) {
  if ((good ? 1 : 0) != m_lastCommentGood && m_commentCount != 0) {
    m_commentCount = 0;
  } else {
    ++m_commentCount;
  }
  m_lastCommentGood = good ? 1 : 0;
}

void Character::ResetCommentCount() {
  m_commentCount = 0;
  m_lastCommentGood = 1;
  // Draws a new limit of 2, 3 or 4 at each reset. The time window also starts here and not at the
  // first comment.
  m_commentLimit = RandomInt(3) + 2;
  m_commentSince = TimerTicks();
}

void Character::SayComment(Character* speaker, int32_t situation, int32_t expression) {
  if (!speaker) return;
  LineRequest request = {
      speaker->GetPlayer() ? speaker->GetPlayer()->m_seat : 0, situation, -1, 0, 0.0, 1.0};
  // Set before the call, because SpeakLine picks the expression up from the speaker. The request
  // carries no script and no hand-over, so no other character speaks in this one's place.
  speaker->m_expression = expression;
  speaker->DoLipSyncComplete(request, nullptr, 0, -1, false);
}

// On a human seat the player speaks, and enough comments of one kind draw an answer from a random
// computer seat. On a computer seat the character is the one spoken to: it takes revenge, or the
// first commenting human speaks and the character may answer.
void Character::Comment(bool good) {
  if (!shell || !m_player) return;
  std::string caption = GetShellString("SID_SHELL_MIENWRIGHT");
  if (!shell->IsSpeechOn()) {
    ShellMessageBox(GetShellString("SID_SHELL_SPEECHOFF").c_str(), caption.c_str(), kMbOk);
    return;
  }
  if (!CanSpeak()) {
    ShellMessageBox(GetShellString("SID_SHELL_MIENWRIGHT_CANNOT_SPEAK").c_str(), caption.c_str(),
                    kMbOk);
    return;
  }
  // Stands after the refusals above, so a comment that cannot be made cuts nobody off.
  shell->InterruptTalkingCharacters();
  if (IsHuman(GetSeatType())) {
    SayComment(this, good ? SITUATION_POSITIVE_HAPPY : SITUATION_NEGATIVE_SAD, good ? 1 : 2);
    if (shell->GetNumAICharacters() <= 0) return;
    CountComment(good);
    int32_t elapsed = TimerTicks() - m_commentSince;
    // A comment made after the window has run out only starts a new count and draws no response,
    // even if it reaches the limit.
    if (elapsed > COMMENT_WINDOW_TICKS) {
      ResetCommentCount();
    } else if (m_commentCount >= m_commentLimit) {
      int32_t seat = shell->RandomComputerSeat();
      if (Character* responder = seat >= 0 ? shell->GetCharacter(seat) : nullptr) {
        DebugPrint(">>>>> %s responds to %s\n", responder->GetPlayer()->GetGameSettings()->name,
                   m_player->GetGameSettings()->name);
        SayComment(responder, good ? SITUATION_RESPOND_MANY_HAPPY : SITUATION_RESPOND_MANY_SAD, 0);
      }
      ResetCommentCount();
    }
    return;
  }
  // Draws 0 and 1 out of 0 to 3 pass, so where habits exist half of the bad comments lead to
  // revenge in place of the exchange below.
  if (!good && RandomInt(4) <= 1 && shell->HasCharacterHabits()) {
    PlayRevenge(nullptr, true);
    return;
  }
  int32_t humanSeat = shell->GetFirstCommentingHumanSeat();
  Character* human = humanSeat >= 0 ? shell->GetCharacter(humanSeat) : nullptr;
  if (human) {
    // What the human says depends on the character spoken to, hence this figure's character id and
    // not the human's.
    int32_t own = GetCharacterSituation(
        good ? SITUATION_USER_LOVE_MYSELF : SITUATION_USER_HATE_MYSELF, m_player->m_characterId);
    // A good comment gives expression 1. A bad one gives 2 if the shell lets comments set the
    // expression, and otherwise 0.
    int32_t expression = good || shell->CommentSetsExpression() ? (good ? 1 : 2) : 0;
    SayComment(human, own, expression);
  }
  if (shell->HasCommentResponses()) {
    int32_t response = shell->UsesSecondCommentResponses()
                           ? (good ? SITUATION_RESPOND_GOOD_FOR_ME : SITUATION_RESPOND_BAD_FOR_ME)
                           : (good ? SITUATION_RESPOND_LOVE_ME : SITUATION_RESPOND_HATE_ME);
    SayComment(this, response, 0);
  }
}
