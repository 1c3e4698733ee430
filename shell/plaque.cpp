/*
 * Shows a seat's name plate with its texts, badge and up to three small tags, and runs the seat's
 * revenge and comment buttons. Init builds the parts hidden; Refresh later picks the picture, sets
 * the name, lays out the tags and places the badge. Doit drives the flash: while the plaque's
 * character is the room's active one, it flips m_lit on a timer and calls Refresh. The plaque owns
 * and deletes its parts, but only points at its character.
 */
#include "shell/plaque.h"

#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/timer.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// The help box's paper, as the shell's tool tips.
constexpr uint8_t kHelpFill[3] = {252, 248, 199};
constexpr int32_t HELP_WIDTH = 125;
constexpr int32_t HELP_PRIORITY = 1000;

template <typename T>
void DeleteFeature(T*& feature) {
  delete feature;
  feature = nullptr;
}

bool InGameRoom() {
  return shell && room && shell->IsGameRoom(-1);
}

}  // namespace

uint32_t SystemMilliseconds() {
  return pApp && pApp->poTimer ? pApp->poTimer->GetMilliseconds() : ReadMonotonicMilliseconds();
}

// The row is the number of tags, the column the place among them. Neighbours stand 18 apart around
// 51: two tags get 42 and 60. A count or place out of range gives 0.
int32_t PlaqueTagOffsetX(int32_t count, int32_t place) {
  static constexpr int32_t kOffsets[3][3] = {{51, 0, 0}, {42, 60, 0}, {33, 51, 69}};
  if (count < 1 || count > MAX_PLAQUE_TAGS || place < 0 || place >= count) return 0;
  return kOffsets[count - 1][place];
}

// The division drops the remainder, so the box grows in whole steps: 22 characters give 20, 23
// give 40 and 50 give 60.
int32_t PlaqueTagHelpHeight(int32_t textLength) {
  return textLength / 23 * 20 + 20;
}

// Tags.

PlaqueTag::~PlaqueTag() {
  DeleteFeature(m_helpText);
  DeleteFeature(m_helpFrame);
}

void PlaqueTag::Setup(int32_t picture, const char* helpText) {
  gexPlane* plane = m_plaque->GetPlane();
  SetPlane(plane);
  InitWithView(picture, 0, 0, m_plaque->GetPriority() + 5, -1);
  SetCel(0);
  if (helpText && *helpText) {
    m_help = helpText;
    m_helpFrame = new gexRect();
    m_helpFrame->SetPlane(plane);
    m_helpFrame->Setup(HELP_WIDTH, PlaqueTagHelpHeight(int32_t(m_help.size())), 0, 0, HELP_PRIORITY,
                       -1);
    m_helpFrame->SetFillColor(kHelpFill[0], kHelpFill[1], kHelpFill[2]);
    m_helpFrame->Hide();
    m_helpText = new gexText();
    m_helpText->SetPlane(plane);
    // The text lies inside the frame, with 6 less in width and 7 less in height: 50 characters
    // give a frame of 125 by 60 and a text of 119 by 53.
    m_helpText->Setup(m_help.c_str(), PLAQUE_TAG_HELP_FONT, HELP_WIDTH - 6,
                      PlaqueTagHelpHeight(int32_t(m_help.size())) - 7, 0, 0, HELP_PRIORITY + 1,
                      PLAQUE_TEXT_ALIGNMENT, -1);
    m_helpText->Hide();
  }
  Hide();
}

void PlaqueTag::OnMouseMove(gexEvent* event) {
  if (!m_helpFrame || !event) return;
  if (IsVisible() && ContainsPoint(event->x, event->y)) {
    if (!IsHelpOpen()) OpenHelp();
  } else if (IsHelpOpen()) {
    CloseHelp();
  }
}

bool PlaqueTag::IsHelpOpen() const {
  return m_helpFrame && m_helpFrame->IsVisible();
}

void PlaqueTag::OpenHelp() {
  if (!m_helpFrame || !m_helpText) return;
  Character* character = m_plaque->GetCharacter();
  int32_t height = PlaqueTagHelpHeight(int32_t(m_help.size()));
  // The box stands beside the figure: on the right it starts 95 past the figure's x, on the left
  // its width of 125 ends it 10 before that x.
  int32_t x = character->FacesRight() ? character->GetX() + 95 : character->GetX() - 135;
  // The bottom edge is fixed 95 below the figure's y, so longer texts grow upwards: with y 200 and
  // height 60 the box spans 235 to 295.
  int32_t y = character->GetY() + 25 + 70 - height;
  m_helpFrame->SetSize(HELP_WIDTH, height);
  m_helpFrame->MoveTo(x, y);
  m_helpFrame->SetPriority(HELP_PRIORITY);
  m_helpFrame->Show();
  m_helpText->SetWidth(HELP_WIDTH - 6);
  m_helpText->SetHeight(height - 7);
  m_helpText->MoveTo(x + 3, y + 4);
  m_helpText->SetPriority(HELP_PRIORITY + 1);
  m_helpText->Show();
}

void PlaqueTag::CloseHelp() {
  if (m_helpFrame) m_helpFrame->Hide();
  if (m_helpText) m_helpText->Hide();
}

void PlaqueTag::Hide() {
  gexView::Hide();
  CloseHelp();
}

// The plaque.

Plaque::Plaque(Character* character, gexPlane* plane) : m_character(character) {
  SetPlane(plane);
  SetPixelHitTest(true);
}

Plaque::~Plaque() {
  DeleteFeature(m_nameText);
  DeleteFeature(m_scoreText);
  DeleteFeature(m_badge);
  for (PlaqueTag*& tag : m_tags) DeleteFeature(tag);
}

// A second call replaces the texts and the badge but leaves the tags. The picture is set before
// the widths are worked out, since they start from GetWidth.
void Plaque::Init() {
  gexProp::Init();
  int32_t picture = room ? room->GetPlaqueView(false) : 0;
  SetView(picture);
  m_lit = 0;
  gexPlane* plane = GetPlane();
  int32_t nameFont = room ? room->GetPlaqueNameFont() : 31;
  int32_t scoreFont = room ? room->GetPlaqueScoreFont() : 31;
  int32_t width = room ? room->GetPlaqueNameWidth(GetWidth()) : GetWidth();
  for (gexText** text : {&m_nameText, &m_scoreText}) {
    DeleteFeature(*text);
    *text = new gexText();
    (*text)->SetPlane(plane);
    (*text)->Setup("", text == &m_nameText ? nameFont : scoreFont, width, PLAQUE_TEXT_HEIGHT, 0, 0,
                   GetPriority() + 2, PLAQUE_TEXT_ALIGNMENT, -1);
    (*text)->Hide();
  }
  DeleteFeature(m_badge);
  m_badge = new gexView();
  m_badge->SetPlane(plane);
  m_badge->Init();
  m_badge->Hide();
  Hide();
}

// The parts keep a fixed order above the plaque: at priority 100 the name gets 102, the score 103
// and the badge 104. Tags get 105 when LayOutTags next runs.
void Plaque::SetPriority(int32_t priority) {
  gexProp::SetPriority(priority);
  if (m_nameText) m_nameText->SetPriority(priority + 2);
  if (m_scoreText) m_scoreText->SetPriority(priority + 3);
  if (m_badge) m_badge->SetPriority(priority + 4);
}

void Plaque::Hide() {
  if (m_character) m_character->m_shown = 1;
  gexProp::Hide();
  if (m_nameText) m_nameText->Hide();
  if (m_scoreText) m_scoreText->Hide();
  if (m_badge) m_badge->Hide();
}

PlaqueTag* Plaque::GetTag(int32_t place) const {
  return place >= 0 && place < MAX_PLAQUE_TAGS ? m_tags[place] : nullptr;
}

int32_t Plaque::GetNumTags() const {
  int32_t count = 0;
  for (PlaqueTag* tag : m_tags) count += tag != nullptr;
  return count;
}

// A viewOverride other than 0 replaces the room's picture and also keeps the badge away. With 0
// the room chooses by m_lit, and a picture of 0 hides the plaque.
void Plaque::Refresh(int32_t viewOverride) {
  if (m_character) m_character->m_shown = 1;
  int32_t picture = viewOverride != 0 ? viewOverride : (room ? room->GetPlaqueView(m_lit != 0) : 0);
  if (picture == 0) {
    Hide();
    return;
  }
  if (GetView() != picture) SetView(picture);
  gexProp::Show();
  if (m_nameText && m_nameText->GetWidth() < 1 && room)
    m_nameText->SetWidth(room->GetPlaqueNameWidth(GetWidth()));
  if (m_scoreText && m_scoreText->GetWidth() < 1 && room)
    m_scoreText->SetWidth(room->GetPlaqueScoreWidth(GetWidth()));
  Player* player = m_character ? m_character->GetPlayer() : nullptr;
  const char* name = player ? player->GetGameSettings()->name : "";
  if (m_nameText) {
    if (name[0]) {
      m_nameText->SetTextToFit(name);
    } else {
      m_nameText->SetTextToFit(GetShellString("SID_SHELL_OPENSEAT").c_str());
    }
  }
  for (gexText* text : {m_nameText, m_scoreText}) {
    if (!text) continue;
    text->SetAlignment(PLAQUE_TEXT_ALIGNMENT);
    text->Show();
  }
  // This must follow Show, because the tags copy the plaque's visibility.
  LayOutTags();
  if (!m_badge) return;
  if (!InGameRoom() || viewOverride != 0) {
    m_badge->Hide();
    return;
  }
  int32_t cel = 0, dy = 0, dx = 0;
  bool dxFromRight = false;
  int32_t badge =
      room->GetPlaqueBadge(shell->GetCurrentRoomNum(), player, &cel, &dy, &dx, &dxFromRight);
  if (badge == 0) {
    m_badge->Hide();
    return;
  }
  m_badge->SetView(badge);
  m_badge->SetCel(cel);
  // The badge goes to the end nearer the middle of the plane. A plaque at 100, 120 wide, on a
  // plane of 800 has its centre at 160, so a badge 30 wide starts at 190, or at 185 with dx 5 and
  // dxFromRight set.
  int32_t centre = GetX() + GetWidth() / 2;
  int32_t x = centre < GetPlane()->GetWidth() / 2
                  ? GetX() + GetWidth() - (m_badge->GetWidth() + (dxFromRight ? dx : 0))
                  : GetX() + dx;
  m_badge->MoveTo(x, GetY() + dy - m_badge->GetHeight());
  m_badge->SetAlpha(m_lit ? 64 : 255);
  m_badge->Show();
}

// Answers the tag's place, or -1 when the picture is already there or no place is free. The loop
// goes on past a free place, since a later one may hold the same picture.
int32_t Plaque::AddTag(int32_t picture, int32_t cel, const char* helpText) {
  int32_t freePlace = -1;
  for (int32_t place = 0; place < MAX_PLAQUE_TAGS; ++place) {
    if (m_tags[place] && m_tags[place]->GetView() == picture) return -1;
    if (!m_tags[place] && freePlace < 0) freePlace = place;
  }
  if (freePlace < 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    return -1;
  }
  PlaqueTag* tag = new PlaqueTag(this);
  m_tags[freePlace] = tag;
  tag->Setup(picture, helpText);
  tag->SetCel(cel);
  LayOutTags();
  return freePlace;
}

// AddTag refuses a picture that is already there, so the first match is enough. The loop takes
// references so that the delete also empties the place.
void Plaque::RemoveTag(int32_t picture) {
  for (PlaqueTag*& tag : m_tags) {
    if (tag && tag->GetView() == picture) {
      DeleteFeature(tag);
      LayOutTags();
      return;
    }
  }
}

// The order counts the tags present, not their places, so a gap closes: tags in places 0 and 2 are
// laid out as the first and second of two, at 42 and 60.
void Plaque::LayOutTags() {
  int32_t count = GetNumTags();
  int32_t order = 0;
  for (PlaqueTag* tag : m_tags) {
    if (!tag) continue;
    tag->MoveTo(GetX() + PlaqueTagOffsetX(count, order), GetY() + PLAQUE_TAG_OFFSET_Y);
    tag->SetPriority(GetPriority() + 5);
    if (IsVisible()) {
      tag->Show();
    } else {
      tag->Hide();
    }
    ++order;
  }
}

void Plaque::Doit() {
  gexProp::Doit();
  if (!InGameRoom() || !IsVisible() || !m_character) return;
  if (room->GetActiveCharacter() == m_character) {
    uint32_t now = SystemMilliseconds();
    uint32_t interval = uint32_t(shell->GetFlashInterval());
    // Unsigned subtraction stays right when the clock wraps: from 4294967291 to 5 it gives 10.
    if (now - m_lastFlash >= interval) {
      m_lastFlash = now;
      m_lit = m_lit ? 0 : 1;
      Refresh(0);
    }
  } else if (m_lit) {
    m_lit = 0;
    Refresh(0);
  }
}

void Plaque::OnLeftDown(gexEvent* event) {
  Press(event);
  event->claimed = 1;
}

void Plaque::OnLeftUp(gexEvent* event) {
  event->claimed = 1;
  Release(event);
  if (room && m_character) room->OnPlaqueLeftUp(event, m_character->GetPlayer());
}

// Seat buttons.

void RevengeButton::Init() {
  InitWithView(REVENGE_BUTTON_VIEW, 0, 0, 0, -1);
  SetDefaultCels();
  Hide();
}

void RevengeButton::OnLeftDown(gexEvent* event) {
  event->claimed = 1;
  event->key = SEAT_BUTTON_KEY;
  if (m_character) m_character->PlayRevenge(nullptr, false);
}

void RevengeButton::OnLeftUp(gexEvent* event) {
  event->claimed = 1;
  Release(event);
}

// The picture depends on the seat type at this moment, so a seat that changes kind needs Init
// again to change it.
void CommentButton::Init() {
  bool computer = m_character && m_character->GetSeatType() == SEAT_COMPUTER;
  int32_t view = shell ? (computer ? shell->GetComputerCommentButtonView(m_left)
                                   : shell->GetHumanCommentButtonView(m_left))
                       : 0;
  InitWithView(view, 0, 0, 0, -1);
  SetDefaultCels();
  Hide();
}

// The place is looked up at each Show, so the button follows the player's seat; without a room or
// player it stays where it was.
void CommentButton::Show() {
  if (room && m_character && m_character->GetPlayer()) {
    int32_t seat = m_character->GetPlayer()->m_seat;
    MoveTo(room->GetCommentButtonX(seat, m_left), room->GetCommentButtonY(seat));
  }
  gexButton::Show();
}

void CommentButton::OnLeftDown(gexEvent* event) {
  event->claimed = 1;
  Press(event);
}

void CommentButton::OnLeftUp(gexEvent* event) {
  event->claimed = 1;
  event->key = SEAT_BUTTON_KEY;
  Release(event);
  if (m_character) m_character->Comment(m_left);
}

void CommentButton::Click() {
  if (m_character) m_character->Comment(m_left);
}
