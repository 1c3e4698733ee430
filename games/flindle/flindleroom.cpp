/*
 * Runs the Flindle room: its panel of announcements and results, its input, its clocks, its saved
 * games and its settings. Doit is the heartbeat, moving the panel, the pointer, the boards and the
 * push clock on by one tick. Key and pointer events go to the panel's button or to the boards,
 * depending on the pause, modal dialogs and what the panel shows. The room owns the panel and the
 * game, while the script decides when panels appear and play starts or stops. Settings and saved
 * games pass through the signed-in player's data block and a buffer of five numbers.
 */
#include "games/flindle/flindleroom.h"

#include <algorithm>
#include <string>

#include "games/flindle/model/flindleplayerdata.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexmenu.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/window.h"
#include "shell/gettingstarted.h"
#include "shell/plaque.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/seatcharacter.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kCommandOnePlayer = 3014002;
constexpr int32_t kCommandTwoPlayers = 3014003;
constexpr int32_t kFlindleMenu = 3014004;
constexpr int32_t kKeyEnter = 13;
constexpr int32_t kKeyEscape = 27;
// The control drop lists' items: the arrow keys and Space, "A", "D" and "S", the mouse.
constexpr int32_t kControlItems[3] = {3014008, 3014009, 3014010};

// The panel's parts.
constexpr int32_t kPanelPriority = 9000;
constexpr int32_t kTitlePriority = 9020;
constexpr int32_t kTextPriority = 9030;
constexpr int32_t kButtonPriority = 9010;
constexpr int32_t kBadgePriority = 9100;
constexpr int32_t kWinnerPriority = 9200;
constexpr FlindlePoint kPanelPlace{80, 115};
// The note under a level's number, between it and the button.
constexpr int32_t kNoteFont = 145, kNoteWidth = 560, kNoteHeight = 44;
constexpr FlindlePoint kNotePlace{120, 362};
constexpr FlindlePoint kButtonPlace{320, 440};
constexpr int32_t kWinnerCel = 8;
constexpr int32_t kBadgeRoundCel = 7;
constexpr int32_t kBadgeWinnerCel = 9;
constexpr int32_t kBadgeLoserCel = 10;
constexpr int32_t kBadgeBelowBoard = 200;

// The credit indicator.
// Under the player's character, left of the board.
constexpr FlindlePoint kCreditPlace{40, 470};
constexpr int32_t kCreditSpacing = 30;

// The seats' characters: one player beside the board, two players under theirs.
constexpr FlindlePoint kSoloCharacter{78, 74};
constexpr FlindlePoint kDuoCharacter[2] = {{3, 427}, {691, 427}};

// The options of the game page.
enum FlindleOption : int32_t {
  // These ids link a radio group on the game page to its rows in kRolloverRows, so both have to
  // change together.
  FLINDLE_OPTION_BALLS = 1,
  FLINDLE_OPTION_BOARD = 2,
  FLINDLE_OPTION_START = 3,
  FLINDLE_OPTION_TWO_PLAYER = 4,
  FLINDLE_OPTION_HELP = 5,
};

// The order counts: UpdateSettingsRollover goes by row index, taking rows 4 to 6 as the start
// levels and 7 and up as the two-player kinds. A row put in before them shifts both limits.
constexpr SettingsRolloverRow kRolloverRows[] = {
    {FLINDLE_OPTION_BALLS, 0, 'R', "SID_FLINDO_ROLLOVER1"},
    {FLINDLE_OPTION_BALLS, 1, 'R', "SID_FLINDO_ROLLOVER2"},
    {FLINDLE_OPTION_BOARD, 0, 'R', "SID_FLINDO_ROLLOVER3"},
    {FLINDLE_OPTION_BOARD, 1, 'R', "SID_FLINDO_ROLLOVER4"},
    {FLINDLE_OPTION_START, 0, 'R', "SID_FLINDO_ROLLOVER5"},
    {FLINDLE_OPTION_START, 1, 'R', "SID_FLINDO_ROLLOVER6"},
    {FLINDLE_OPTION_START, 2, 'R', "SID_FLINDO_ROLLOVER7"},
    {FLINDLE_OPTION_TWO_PLAYER, 0, 'R', "SID_FLINDO_ROLLOVER8"},
    {FLINDLE_OPTION_TWO_PLAYER, 1, 'R', "SID_FLINDO_ROLLOVER9"},
};
constexpr int32_t kRolloverCount = int32_t(sizeof kRolloverRows / sizeof kRolloverRows[0]);

bool MusicOn() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player && IsMusicOn(*player->GetGameSettings());
}

// Sets a view up without showing it; the panel and the room show it when it is wanted.
std::unique_ptr<gexView> MakeHidden(int32_t picture, int32_t cel, FlindlePoint at,
                                    int32_t priority) {
  auto view = std::make_unique<gexView>();
  view->InitWithView(picture, at.x, at.y, priority, -1);
  view->SetCel(cel);
  return view;
}

bool TwoPlayersSeated() {
  return shell && shell->NumPlayersInGame() == 2;
}

}  // namespace

// The panel.

FlindlePanel::FlindlePanel() {
  background_ = MakeHidden(FLINDLE_VIEW_PANEL, 0, kPanelPlace, kPanelPriority);
  title_ = MakeHidden(FLINDLE_VIEW_TITLES, 0, kPanelPlace, kTitlePriority);
  subtitle_ = MakeHidden(FLINDLE_VIEW_TITLES, 0, kPanelPlace, kTitlePriority);
  for (auto& badge : seatBadges_)
    badge = MakeHidden(FLINDLE_VIEW_BADGES, 0, {0, 0}, kBadgePriority);
  winnerMark_ = MakeHidden(FLINDLE_VIEW_BADGES, kWinnerCel, {0, 0}, kWinnerPriority);
  for (auto& text : texts_) {
    text = std::make_unique<gexText>();
    text->Setup("", 38, 10, 10, 0, 0, kTextPriority, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE, -1);
    text->Hide();
  }
  note_ = std::make_unique<gexText>();
  note_->Setup("", kNoteFont, kNoteWidth, kNoteHeight, kNotePlace.x, kNotePlace.y, kTextPriority,
               TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE, -1);
  note_->Hide();
  button_ = std::make_unique<gexButton>();
  button_->InitWithView(FLINDLE_VIEW_BUTTONS, kButtonPlace.x, kButtonPlace.y, kButtonPriority,
                        FLINDLE_PANEL_BUTTON_ID);
  button_->SetDefaultCels();
  button_->SetState(GEX_BUTTON_NORMAL);
  button_->Hide();
}

void FlindlePanel::HideAll() {
  background_->Hide();
  title_->Hide();
  subtitle_->Hide();
  for (auto& badge : seatBadges_) badge->Hide();
  winnerMark_->Hide();
  for (auto& text : texts_) text->Hide();
  note_->Hide();
  button_->Hide();
}

// Begins a new panel by hiding the parts of the one before, so callers must add their numbers,
// badges and button after this call. A titleCel of -1 is for pictures shown without a title.
void FlindlePanel::ShowBackground(int32_t picture, int32_t titleCel) {
  HideAll();
  background_->SetView(picture);
  background_->LoadView();
  background_->MoveTo(kPanelPlace.x, kPanelPlace.y);
  background_->Show();
  if (titleCel >= 0) {
    title_->SetCel(titleCel);
    title_->Show();
  }
}

// Callers count the buttons without the empty cel, so ShowButton(2, 3) uses cels 3 and 4. State
// and Enable are set anew because the one button serves all these panels.
void FlindlePanel::ShowButton(int32_t normal, int32_t pressed) {
  // Cel 0 of the picture is empty: the buttons' own cels follow it.
  button_->SetCels(normal + 1, pressed + 1, normal + 1, normal + 1);
  button_->MoveTo(kButtonPlace.x, kButtonPlace.y);
  button_->SetState(GEX_BUTTON_NORMAL);
  button_->Enable();
  button_->Show();
}

// i picks one of the shared texts. Two numbers on the same panel need different slots, or the
// second replaces the first.
void FlindlePanel::ShowNumber(int32_t i, int32_t value, int32_t font, int32_t width, int32_t height,
                              int32_t x, int32_t y) {
  gexText& text = *texts_[i];
  text.SetFont(font);
  text.SetWidth(width);
  text.SetHeight(height);
  text.MoveTo(x, y);
  text.SetText(std::to_string(value).c_str());
  text.Show();
}

void FlindlePanel::ShowWinnerMark(FlindlePoint at) {
  winnerMark_->MoveTo(at.x, at.y + kBadgeBelowBoard);
  blinkTicks_ = 0;
  winnerMark_->SetAlpha(255);
  winnerMark_->Show();
}

// The mark is bright for 20 ticks and dim for 20. The 20th call finds blinkTicks_ at 19 and dims
// it, and the 40th brings it back and starts over. Hiding the mark ends the blinking, and
// ShowWinnerMark restarts the count.
void FlindlePanel::Tick() {
  if (!winnerMark_->IsShown()) return;
  if (blinkTicks_++ == 19) winnerMark_->SetAlpha(32);
  if (blinkTicks_ >= 40) {
    winnerMark_->SetAlpha(255);
    blinkTicks_ = 0;
  }
}

void FlindlePanel::ShowPaused() {
  ShowBackground(FLINDLE_VIEW_PAUSED, -1);
}

// Stopping the song here lets StartClock play it afresh at normal pace, even if the level before
// ended at a faster one. An empty note leaves its text hidden.
void FlindlePanel::ShowLevelStart(int32_t level, const std::string& note) {
  if (flindleRoom) flindleRoom->StopSongs();
  ShowBackground(FLINDLE_VIEW_PANEL, 0);
  ShowNumber(0, level, 38, 640, 58, 80, 296);
  if (!note.empty()) {
    note_->SetText(note.c_str());
    note_->Show();
  }
  ShowButton(0, 1);
}

// Does more than draw: it may also add a credit, so it should be called once for a finished level.
// The seconds must be below 60, since they are split into two digits.
void FlindlePanel::ShowLevelComplete(int32_t level, int32_t shots, int32_t minutes,
                                     int32_t seconds) {
  if (flindleRoom) flindleRoom->StopSongs();
  ShowBackground(FLINDLE_VIEW_PANEL, 3);
  ShowNumber(0, level, 41, 145, 28, 171, 287);
  ShowNumber(1, shots, 41, 144, 30, 477, 247);
  // The digits have boxes of their own in the picture. 12 minutes fill slots 2 and 3 with 1 and 2,
  // while 7 minutes leave slot 2 hidden; 5 seconds show as 0 and 5. Hundreds of minutes are
  // dropped.
  if (minutes >= 10) ShowNumber(2, minutes / 10 % 10, 41, 35, 31, 378, 388);
  ShowNumber(3, minutes % 10, 41, 33, 31, 414, 388);
  ShowNumber(4, seconds / 10, 41, 34, 31, 458, 388);
  ShowNumber(5, seconds % 10, 41, 34, 31, 493, 388);
  // The bonus goes into the room's credits before UpdateCredits redraws the markers. Level 13 is
  // in both lists, so it gives a credit and also plays the chain sound.
  if (level == 7 || level == 10 || level == 13 || level == 16) {
    if (flindleRoom) {
      flindleRoom->SetCredits(flindleRoom->Credits() + 1);
      flindleRoom->UpdateCredits();
    }
    PlayFlindleSound(FLINDLE_SOUND_BONUS_CREDIT);
  }
  PlayFlindleSound(level == 4 || level == 13 ? FLINDLE_SOUND_CHAIN_DONE : FLINDLE_SOUND_LEVEL_DONE);
}

void FlindlePanel::ShowGameOver(int32_t level) {
  if (flindleRoom) flindleRoom->StopSongs();
  ShowBackground(FLINDLE_VIEW_PANEL, 4);
  subtitle_->SetCel(5);
  subtitle_->Show();
  ShowNumber(0, level, 41, 640, 31, 80, 337);
  ShowButton(2, 3);
  PlayFlindleSound(FLINDLE_SOUND_GAME_OVER);
}

void FlindlePanel::ShowRound(int32_t round) {
  ShowBackground(FLINDLE_VIEW_PANEL, 1);
  ShowNumber(0, round, 38, 640, 58, 80, 296);
  ShowButton(0, 1);
}

void FlindlePanel::ShowDraw() {
  if (flindleRoom) flindleRoom->StopSongs();
  ShowBackground(FLINDLE_VIEW_PANEL, 6);
  ShowButton(6, 7);
  PlayFlindleSound(FLINDLE_SOUND_DRAW);
}

// A badge goes to a seat with a round won so far, the blinking mark to the winner of this round
// alone. At one round each, both boards carry a badge and one carries the mark.
void FlindlePanel::ShowRoundWinner(FlindlePoint board0, bool won0, FlindlePoint board1, bool won1,
                                   int32_t winner) {
  if (flindleRoom) flindleRoom->StopSongs();
  ShowBackground(FLINDLE_VIEW_PANEL, 2);
  const FlindlePoint boards[2] = {board0, board1};
  const bool won[2] = {won0, won1};
  for (int32_t s = 0; s < 2; ++s) {
    if (!won[s]) continue;
    seatBadges_[s]->SetCel(kBadgeRoundCel);
    seatBadges_[s]->MoveTo(boards[s].x, boards[s].y + kBadgeBelowBoard);
    seatBadges_[s]->Show();
    if (s == winner) ShowWinnerMark(boards[s]);
  }
  ShowButton(4, 5);
  PlayFlindleSound(FLINDLE_SOUND_ROUND_WON);
}

void FlindlePanel::ShowMatchWinner(FlindlePoint board0, int32_t won0, FlindlePoint board1,
                                   int32_t won1, int32_t winner) {
  if (flindleRoom) flindleRoom->StopSongs();
  ShowBackground(FLINDLE_VIEW_PANEL, 4);
  const FlindlePoint boards[2] = {board0, board1};
  const int32_t won[2] = {won0, won1};
  // A winner other than 1 is taken as seat 0, so both indexes stay within the arrays.
  const int32_t w = winner == 1 ? 1 : 0, loser = 1 - w;
  seatBadges_[w]->SetCel(kBadgeWinnerCel);
  seatBadges_[w]->MoveTo(boards[w].x, boards[w].y + kBadgeBelowBoard);
  seatBadges_[w]->Show();
  ShowWinnerMark(boards[w]);
  // The loser gets a badge for a single round won; after a match of two rounds to none its board
  // stays bare.
  if (won[loser] == 1) {
    seatBadges_[loser]->SetCel(kBadgeLoserCel);
    seatBadges_[loser]->MoveTo(boards[loser].x, boards[loser].y + kBadgeBelowBoard);
    seatBadges_[loser]->Show();
  }
  ShowButton(2, 3);
  PlayFlindleSound(FLINDLE_SOUND_MATCH_WON);
}

void FlindlePanel::ShowSuddenDeath() {
  ShowBackground(FLINDLE_VIEW_SUDDEN_DEATH, -1);
  ShowButton(0, 1);
}

void FlindlePanel::ShowSuddenDeathWinner(FlindlePoint board0, FlindlePoint board1, int32_t winner) {
  if (flindleRoom) flindleRoom->StopSongs();
  ShowBackground(FLINDLE_VIEW_SUDDEN_DEATH_WINNER, -1);
  ShowWinnerMark(winner == 1 ? board1 : board0);
  ShowButton(2, 3);
  PlayFlindleSound(FLINDLE_SOUND_MATCH_WON);
}

// The room.

FlindleRoom::FlindleRoom() {
  flindleRoom = this;
  SetPicture(FLINDLE_VIEW_ROOM);
}

// The script goes first, because its states use the game and the panel. flindleRoom is cleared
// last, so it still points here while they are taken down.
FlindleRoom::~FlindleRoom() {
  SetScript(nullptr);
  game_.reset();
  panel_.reset();
  if (flindleRoom == this) flindleRoom = nullptr;
}

void FlindleRoom::Init() {
  PuzzleRoom::Init();
  if (shell) shell->SetWindowTitle(GetShellString("SID_FLINDO_FLINDLE").c_str());
  panel_ = std::make_unique<FlindlePanel>();
  creditLabel_ = MakeHidden(FLINDLE_VIEW_CREDITS, 0, kCreditPlace, 1000);
  for (int32_t i = 0; i < FLINDLE_CREDIT_MARKERS; ++i)
    creditMarkers_[i] = MakeHidden(
        FLINDLE_VIEW_CREDITS, 1, {kCreditPlace.x + kCreditSpacing * i, kCreditPlace.y + 30}, 1100);
  UpdateMenuItems();
  // There is no game yet, so this sets the flag and the menu command and skips the hint.
  SetPauseAllowed(false);
  SetScript(new FlindleRoomScript());
  // As every game room does: the dialog greets the player as the room opens, unless switched off.
  ShowGettingStarted(false, true);
}

// Makes the game object once and reuses it; game_->NewGame replaces the boards. The script calls
// this, and so does RestoreState, which then writes the saved counts over the fresh ones.
void FlindleRoom::NewGame() {
  if (!game_) game_ = std::make_unique<FlindleGame>();
  HideCredits();
  game_->NewGame();
  clock_.running = false;
  SetPauseAllowed(false);
  timerRunning_ = false;
  timerTicks_ = 0;
  // The characters follow the boards: beside the one board, under the two.
  if (shell)
    for (int32_t seat = 0; seat < 2; ++seat)
      if (Character* character = shell->GetCharacter(seat))
        character->MoveTo(GetCharacterX(seat), GetCharacterY(seat));
}

void FlindleRoom::PositionPlaqueName(Plaque* plaque, Character* /*character*/) {
  gexText* name = plaque ? plaque->GetNameText() : nullptr;
  if (name) name->MoveTo(plaque->GetX() + 5, plaque->GetY() + 5);
}

int32_t FlindleRoom::GetCharacterX(int32_t seat) {
  return TwoPlayersSeated() ? kDuoCharacter[seat == 1 ? 1 : 0].x : kSoloCharacter.x;
}

int32_t FlindleRoom::GetCharacterY(int32_t seat) {
  return TwoPlayersSeated() ? kDuoCharacter[seat == 1 ? 1 : 0].y : kSoloCharacter.y;
}

// Needs board 0 with its level loaded, since the push interval comes from it. From here on the
// game counts as running: pausing is allowed, and a restart asks first.
void FlindleRoom::StartClock() {
  FlindleBoardView* board = game_ ? game_->GetBoard(0) : nullptr;
  if (!board) return;
  clock_.Start(FlindlePushIntervalFor(board->Board()));
  timerTicks_ = 0;
  timerRunning_ = true;
  game_->SetGameOver(false);
  SetPauseAllowed(true);
  UpdateMusic();
}

// Keeps timerTicks_, which the level-complete panel still reads after play has stopped.
void FlindleRoom::StopPlay() {
  SetPauseAllowed(false);
  clock_.running = false;
  timerRunning_ = false;
}

// Keeps the flag, the menu command and the on-screen hint in step, so change them through here and
// not one by one.
void FlindleRoom::SetPauseAllowed(bool allowed) {
  pauseAllowed_ = allowed;
  EnableCommand(FLINDLE_COMMAND_PAUSE, allowed);
  if (game_) game_->ShowPauseHint(allowed);
}

void FlindleRoom::TogglePauseFromMenu() {
  if (pauseAllowed_ && game_ && !(GEXshell && GEXshell->GetModalPlane())) game_->TogglePause(true);
}

// Credits beyond FLINDLE_CREDIT_MARKERS are kept in credits_ but add no marker.
void FlindleRoom::UpdateCredits() {
  creditLabel_->Show();
  for (int32_t i = 0; i < FLINDLE_CREDIT_MARKERS; ++i) {
    if (i < credits_)
      creditMarkers_[i]->Show();
    else
      creditMarkers_[i]->Hide();
  }
}

void FlindleRoom::HideCredits() {
  creditLabel_->Hide();
  for (auto& marker : creditMarkers_) marker->Hide();
}

int32_t FlindleRoom::CreditMarkersShown() const {
  return int32_t(std::count_if(creditMarkers_.begin(), creditMarkers_.end(),
                               [](const auto& marker) { return marker->IsShown(); }));
}

void FlindleRoom::StopSongs() {
  if (MusicOn() && GEXshell) GEXshell->StopAllSongs();
}

// A song that is already playing is left alone, with its current pace; one that has to be started
// begins at 1.0.
void FlindleRoom::UpdateMusic() {
  if (!GEXshell) return;
  if (!MusicOn()) {
    GEXshell->StopAllSongs();
  } else if (!GEXshell->IsSongPlaying(FLINDLE_SONG)) {
    GEXshell->PlaySong(FLINDLE_SONG, 1.0f);
  }
}

// Starts the script's wait of 5 ticks, after which it enters the state the last step named. The
// panel is hidden first, so it is gone before that state draws its own.
void FlindleRoom::PressPanelButton() {
  panel_->HideAll();
  if (script) script->Wait(5);
}

void FlindleRoom::OnButton(int32_t id) {
  if (id == FLINDLE_PANEL_BUTTON_ID) {
    PressPanelButton();
    return;
  }
  Room::OnButton(id);
}

// Works in order of rank: a modal dialog blocks everything, then come Escape, the Ctrl keys, the
// panel's button and the boards. A key that presses the button returns at once, so the same stroke
// does not also fire a ball.
void FlindleRoom::HandleKeys(gexEvent* event) {
  const bool modal = GEXshell && GEXshell->GetModalPlane();
  if (modal) return;
  const bool typed = event->type == GEX_EVENT_KEY;
  // Ctrl with a letter arrives as 1 to 26, Ctrl+A being 1. Engine keys are left out because their
  // codes are not characters.
  const bool control = typed && (event->flags & GEX_FLAG_CTRL) && event->key >= 1 &&
                       event->key <= 26 && !(event->flags & GEX_FLAG_ENGINE_KEY);
  if (typed && event->key == kKeyEscape) {
    if (pauseAllowed_ && game_) game_->TogglePause(true);
    event->claimed = 1;
    return;
  }
  // 13 is both Ctrl+M and Enter, so it goes on to the panel's button. The other Ctrl keys end here
  // whether or not cheats are enabled, and so do not reach the boards.
  if (control && event->key != kKeyEnter) {
    if (cheatsEnabled_) HandleDeveloperKey(event->key);
    return;
  }
  if (!game_) return;
  // The panel's button answers Enter and the seats' fire keys.
  if (panel_->IsButtonShown() && typed) {
    bool press = event->key == kKeyEnter;
    for (int32_t seat = 0; seat < game_->BoardsInPlay() && !press; ++seat) {
      // Compared without regard to case, so a fire key of 'S' is also met by a typed 's'. A fire
      // key of 0 matches nothing.
      const int32_t fire = game_->GetBoard(seat)->Shooter().FireKey();
      press = fire != 0 && std::tolower(event->key) == std::tolower(fire);
    }
    if (press) {
      PressPanelButton();
      event->claimed = 1;
      return;
    }
  }
  if (game_->IsPaused()) return;
  // Both boards are offered the key, even when the first takes it, so two players can share the
  // keyboard. Letters come as typed events; a key-down event counts only when it carries the
  // engine flag.
  for (int32_t seat = 0; seat < game_->BoardsInPlay(); ++seat) {
    FlindleBoardView* board = game_->GetBoard(seat);
    bool taken = false;
    if (event->type == GEX_EVENT_KEY_UP)
      taken = board->KeyUp(event->key);
    else if (event->type == GEX_EVENT_KEY_DOWN && (event->flags & GEX_FLAG_ENGINE_KEY))
      taken = board->KeyDown(event->key, now_);
    else if (typed && !control)
      taken = board->KeyDown(event->key, now_);
    if (taken) event->claimed = 1;
  }
}

// key is the letter's place in the alphabet, so 2 is B and 25 is Y. Reached only with cheats
// enabled. The credit keys work in one-player games, because a match has no credits to change.
void FlindleRoom::HandleDeveloperKey(int32_t key) {
  if (!game_) return;
  const bool solo = !game_->IsTwoPlayer();
  // Ctrl+B, L, R, S, V, W and Y each switch one overlay on every board.
  struct OverlayKey {
    int32_t key;
    FlindleOverlay overlay;
  };
  static constexpr OverlayKey kOverlayKeys[] = {
      {2, FlindleOverlay::kCellHitRects}, {12, FlindleOverlay::kAimGuide},
      {18, FlindleOverlay::kPlayArea},    {19, FlindleOverlay::kCellOutlines},
      {22, FlindleOverlay::kRowHitRects}, {23, FlindleOverlay::kRowOutlines},
      {25, FlindleOverlay::kLandingCell},
  };
  for (const OverlayKey& entry : kOverlayKeys) {
    if (entry.key != key) continue;
    for (int32_t seat = 0; seat < game_->BoardsInPlay(); ++seat)
      game_->GetBoard(seat)->ToggleOverlay(entry.overlay);
    return;
  }
  switch (key) {
    case 3:  // Ctrl+C
      if (solo) {
        ++credits_;
        UpdateCredits();
        PlayFlindleSound(FLINDLE_SOUND_BONUS_CREDIT);
      }
      break;
    case 5:  // Ctrl+E
      for (int32_t seat = 0; seat < game_->BoardsInPlay(); ++seat)
        game_->GetBoard(seat)->ClearBoard();
      break;
    case 6:  // Ctrl+F
      for (int32_t seat = 0; seat < game_->BoardsInPlay(); ++seat) game_->GetBoard(seat)->PushUp();
      break;
    case 14:  // Ctrl+N
      // Asks for the same push as the clock does, without restarting the clock.
      for (int32_t seat = 0; seat < game_->BoardsInPlay(); ++seat)
        game_->GetBoard(seat)->SetPushPending();
      break;
    case 16:  // Ctrl+P
      game_->TogglePause(false);
      break;
    case 24:  // Ctrl+X
      if (solo) {
        if (credits_ != 0) PlayFlindleSound(FLINDLE_SOUND_CREDIT_SPENT);
        credits_ = std::max(0, credits_ - 1);
        UpdateCredits();
      }
      break;
    case 26:  // Ctrl+Z
      for (int32_t seat = 0; seat < game_->BoardsInPlay(); ++seat)
        game_->GetBoard(seat)->ShiftAllRows();
      break;
    default:
      break;
  }
}

void FlindleRoom::HandleEvent(gexEvent* event) {
  if (event && !event->claimed) {
    const bool key = event->type == GEX_EVENT_KEY || event->type == GEX_EVENT_KEY_DOWN ||
                     event->type == GEX_EVENT_KEY_UP;
    if (key) HandleKeys(event);
    // The pause is tested after the keys were handled, so an Escape that has just paused the game
    // already counts.
    if (game_ && !game_->IsPaused() && !(GEXshell && GEXshell->GetModalPlane())) {
      for (int32_t seat = 0; seat < game_->BoardsInPlay(); ++seat) {
        FlindleBoardView* board = game_->GetBoard(seat);
        if (board->Shooter().Control() != FLINDLE_CONTROL_MOUSE) continue;
        if (event->type == GEX_EVENT_MOVE) board->PointerMoved(event->x);
        // The shooter is moved to the click before it fires, so the ball leaves from where the
        // pointer is now. While a panel is shown, presses do not reach the boards.
        if (event->type == GEX_EVENT_PRESS && !panel_->IsShown() && event->y < 575) {
          board->PointerMoved(event->x);
          board->Click(now_);
        }
      }
    }
  }
  Room::HandleEvent(event);
}

// Hides the pointer while a mouse-steered board is busy. A pause, a panel, a modal dialog, a lost
// foreground or the keepPointerVisible setting each bring it back, and Doit calls this before its
// pause check so that they do so at once.
void FlindleRoom::UpdatePointer() {
  bool hide = game_ && !game_->IsPaused() && !game_->Settings().keepPointerVisible &&
              !(panel_ && panel_->IsShown()) && GEXshell && !GEXshell->GetModalPlane() &&
              GEXshell->IsAppInForeground();
  bool steering = false;
  for (int32_t seat = 0; hide && seat < game_->BoardsInPlay(); ++seat) {
    FlindleBoardView* board = game_->GetBoard(seat);
    steering =
        steering || (board->Shooter().Control() == FLINDLE_CONTROL_MOUSE && !board->IsIdle());
  }
  if (GEXshell) GEXshell->SetPointerShown(!(hide && steering));
}

// The pointer and the panel move on during a pause, as does now_; the timer, the boards and the
// push clock stand still. The boards go before the clock, so an event that stops the clock in this
// tick also holds back its push.
void FlindleRoom::Doit() {
  Room::Doit();
  ++now_;
  if (panel_) panel_->Tick();
  UpdatePointer();
  if (!game_ || game_->IsPaused()) return;
  if (timerRunning_) ++timerTicks_;
  game_->Tick(now_);
  bool warn = false;
  if (clock_.Tick(warn)) {
    for (int32_t seat = 0; seat < game_->BoardsInPlay(); ++seat)
      game_->GetBoard(seat)->SetPushPending();
    // Start rearms the warnings, which Tick leaves spent, and takes the interval anew from board
    // 0. In a match both ceilings thus follow one clock.
    clock_.Start(FlindlePushIntervalFor(game_->GetBoard(0)->Board()));
  } else if (warn) {
    game_->WarnAllBoards();
  }
}

bool FlindleRoom::GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) {
  return GetMenuBarWithGameMenu(kFlindleMenu, x, y, entries);
}

void FlindleRoom::OnMenuCommand(int32_t command, int32_t menu) {
  if (command == FLINDLE_COMMAND_PAUSE) {
    TogglePauseFromMenu();
    return;
  }
  Room::OnMenuCommand(command, menu);
}

// The command for the current number of players is disabled, leaving the switch to the other one.
void FlindleRoom::UpdateMenuItems() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  if (!player || player->IsEmpty()) return;
  const bool one = player->GetGameSettings()->playersPerGame[FLINDLE_GAME_INDEX] == 1;
  EnableCommand(kCommandOnePlayer, !one);
  EnableCommand(kCommandTwoPlayers, one);
}

bool FlindleRoom::IsGameOver() {
  return !game_ || game_->IsGameOver();
}

// The question comes up only for an unconfirmed restart of a running game, and any answer but yes
// leaves the game untouched. EndGame clears the pause and the panel before the script is sent to
// FLINDLE_NEW_GAME.
void FlindleRoom::StartNewGame(bool confirmed) {
  if (!confirmed && !IsGameOver() &&
      ShellMessageBox(GetShellString("SID_GENERIC_CONFIRMRESTART").c_str(),
                      GetShellString("SID_FLINDO_FLINDLE").c_str(), kMbYesNo) != kIdYes)
    return;
  PuzzleRoom::StartNewGame(confirmed);
  if (game_) game_->EndGame();
  if (script) script->Cue(FLINDLE_NEW_GAME);
}

// Writes five little-endian 32-bit numbers, so the buffer needs 20 bytes. The level is stored as a
// board count: level 5 in play has a count of 5 and is saved as 4, and level 5 still being
// announced has a count of 4 and is saved as it is.
void FlindleRoom::SaveState(uint8_t* buffer) {
  if (!buffer) return;
  int32_t level = 1;
  if (game_ && !game_->IsTwoPlayer() && game_->GetBoard(0)) {
    const int32_t count = game_->GetBoard(0)->Board().BoardCount();
    // A level whose board is loaded is played again from its start.
    level = game_->LevelStage() != FLINDLE_LEVEL_ANNOUNCED ? count - 1 : count;
  }
  const int32_t values[5] = {credits_, level, 1, game_ ? game_->RoundsWon(0) : 0,
                             game_ ? game_->RoundsWon(1) : 0};
  for (int32_t i = 0; i < 5; ++i) StoreLE32(buffer + 4 * i, uint32_t(values[i]));
}

// The size is tested first, so a block of another length is not read. The options are then taken
// into a scratch block as a trial, which leaves the player's own data unchanged.
bool FlindleRoom::AcceptsSavedState(const uint8_t* block, std::size_t blockSize,
                                    const uint8_t* /*state*/, std::size_t /*stateSize*/) {
  uint8_t scratch[FLINDLE_PLAYER_DATA_BYTES] = {};
  return blockSize == std::size_t(FLINDLE_PLAYER_DATA_BYTES) &&
         TakeSavedFlindleOptions(block, scratch);
}

// NewGame has to run first, because it builds the boards and resets the credits and rounds that
// the saved values then replace.
void FlindleRoom::RestoreState(const uint8_t* buffer) {
  if (!buffer) return;
  if (game_) game_->EndGame();
  NewGame();
  // A saved game is the user's file: every count is held within what a game can reach.
  credits_ = std::clamp(LoadLEInt32(buffer), 0, FLINDLE_MAX_CREDITS);
  // The top is one below the highest level, since the announcement and the next load go one
  // further than this count.
  const int32_t level = std::clamp(LoadLEInt32(buffer + 4), 0, FLINDLE_MAX_LEVEL_NUMBER - 1);
  game_->GetBoard(0)->Board().SetBoardCount(level);
  if (FlindleBoardView* other = game_->IsTwoPlayer() ? game_->GetBoard(1) : nullptr)
    other->Board().SetBoardCount(std::clamp(LoadLEInt32(buffer + 8), 0, FLINDLE_MAX_LEVEL_NUMBER));
  const bool two = TwoPlayersSeated();
  // A seat comes back with at most one round, since two wins end a match.
  for (int32_t seat = 0; seat < 2; ++seat)
    game_->SetRoundsWon(seat, two ? std::clamp(LoadLEInt32(buffer + 12 + 4 * seat), 0, 1) : 0);
  game_->SetPlayerCount(two ? 2 : 1);
  game_->SetGameOver(false);
  if (Player* player = shell ? shell->GetSignedInPlayer() : nullptr)
    player->GetGameSettings()->playersPerGame[FLINDLE_GAME_INDEX] = int8_t(two ? 2 : 1);
  UpdateMenuItems();
  flindleRestartLevel = false;
  // Only the counts were kept: the level is played from its beginning, and the player is told.
  if (!two) announceNote_ = FormatShellText("SID_FLINDO_RESTORED", {std::to_string(level + 1)});
  // Goes straight to the announcement: FLINDLE_NEW_GAME would call NewGame and lose the restored
  // counts.
  if (script) script->Cue(FLINDLE_ANNOUNCE);
}

// Takes the level from SaveState, so the note agrees with what is saved. The 1 added turns a saved
// count of 4 into level 5.
std::string FlindleRoom::GetSaveNote() {
  if (!game_ || game_->IsTwoPlayer()) return "";
  uint8_t saved[20];
  SaveState(saved);
  return FormatShellText("SID_FLINDO_SAVENOTE", {std::to_string(LoadLEInt32(saved + 4) + 1)});
}

// Hands the note out and empties it, so it appears on one announcement and not on those after it.
std::string FlindleRoom::TakeAnnounceNote() {
  std::string note;
  note.swap(announceNote_);
  return note;
}

// The settings dialog.

void FlindleRoom::CreateSettingsControls(gexTab* /*gamePage*/, gexTab* /*playersPage*/,
                                         SettingsDialog* dialog, int32_t /*baseId*/) {
  // The number of seated players decides whether the page offers the kind of match or the starting
  // level. GetOptionRadio must later be asked for the same group.
  if (!dialog) return;
  settings_ = dialog;
  const FlindlePlayerData data = ReadFlindlePlayerData(GetSignedInFlindleBlock());
  static const char* const kBalls[] = {"SID_FLINDO_SOLIDBALLS", "SID_FLINDO_MARBLEDBALLS"};
  static const char* const kBoards[] = {"SID_FLINDO_SPACE", "SID_FLINDO_STARS"};
  static const char* const kStarts[] = {"SID_GENERIC_SKILLBEGINNER",
                                        "SID_GENERIC_SKILLINTERMEDIATE", "SID_GENERIC_SKILLEXPERT"};
  static const char* const kKinds[] = {"SID_FLINDO_SUDDENDEATH", "SID_FLINDO_2OF3"};
  dialog->AddOptionRadioGroupFromIds(FLINDLE_OPTION_BALLS,
                                     GetShellString("SID_FLINDO_BALLTYPE").c_str(), 12, 78, 243, 2,
                                     kBalls, 124);
  dialog->AddOptionRadioGroupFromIds(FLINDLE_OPTION_BOARD,
                                     GetShellString("SID_FLINDO_BOARDTYPE").c_str(), 12, 181, 243,
                                     2, kBoards, 124);
  if (TwoPlayersSeated()) {
    dialog->AddOptionRadioGroupFromIds(FLINDLE_OPTION_TWO_PLAYER,
                                       GetShellString("SID_FLINDO_2PLAYERGAME").c_str(), 267, 78,
                                       243, 2, kKinds, -1);
    dialog->SetOptionRadio(FLINDLE_OPTION_TWO_PLAYER, data.twoPlayerGame);
  } else {
    dialog->AddOptionRadioGroupFromIds(FLINDLE_OPTION_START,
                                       GetShellString("SID_FLINDO_SOLOSTARTLEVEL").c_str(), 267, 78,
                                       243, 3, kStarts, -1);
    dialog->SetOptionRadio(FLINDLE_OPTION_START, data.soloStartLevel);
  }
  settingsHelp_ = dialog->AddOptionHelpBox(FLINDLE_OPTION_HELP, 12, 294, 497, 3, nullptr);
  dialog->SetOptionRadio(FLINDLE_OPTION_BALLS, data.pieceSet);
  dialog->SetOptionRadio(FLINDLE_OPTION_BOARD, data.boardStyle);
  // The game page and the players page share controls_, and the first of them built for a dialog
  // loads it. Loading again for the same dialog would undo choices not yet applied.
  if (dialog != controlsDialog_) {
    LoadControlChoices();
    controlsDialog_ = dialog;
  }
}

void FlindleRoom::LoadControlChoices() {
  const FlindlePlayerData data = ReadFlindlePlayerData(GetSignedInFlindleBlock());
  controls_ = {data.control[0], data.control[1]};
}

// Starts from the stored data, so fields without a control in the dialog keep their values. The
// block is written before the game is told, because ApplyControls and LoadOptions read it back.
void FlindleRoom::ApplySettings(SettingsDialog* dialog, int32_t /*baseId*/) {
  uint8_t* block = GetSignedInFlindleBlock();
  if (!dialog || !block) return;
  FlindlePlayerData data = ReadFlindlePlayerData(block);
  data.pieceSet = dialog->GetOptionRadio(FLINDLE_OPTION_BALLS) == 1 ? 1 : 0;
  data.boardStyle = dialog->GetOptionRadio(FLINDLE_OPTION_BOARD) == 1 ? 1 : 0;
  // Just the group on show is read; the other option keeps its stored value.
  if (TwoPlayersSeated())
    data.twoPlayerGame = dialog->GetOptionRadio(FLINDLE_OPTION_TWO_PLAYER) == 0 ? 0 : 1;
  else
    data.soloStartLevel = std::clamp(dialog->GetOptionRadio(FLINDLE_OPTION_START), 0, 2);
  data.control[0] = controls_[0];
  data.control[1] = controls_[1];
  WriteFlindlePlayerData(data, block);
  if (shell && shell->GetSignedInPlayer()) shell->SavePlayer(shell->GetSignedInPlayer());
  if (!game_) return;
  game_->SetPieceSet(data.pieceSet);
  game_->SetBoardStyle(data.boardStyle);
  game_->ApplyControls();
  game_->LoadOptions();
}

// Compares the dialog with the stored block, so it must be asked before ApplySettings writes the
// new choice.
bool FlindleRoom::SettingsNeedNewGame(SettingsDialog* dialog, int32_t /*baseId*/) {
  if (!dialog) return false;
  const FlindlePlayerData data = ReadFlindlePlayerData(GetSignedInFlindleBlock());
  if (TwoPlayersSeated())
    return dialog->GetOptionRadio(FLINDLE_OPTION_TWO_PLAYER) != data.twoPlayerGame;
  return dialog->GetOptionRadio(FLINDLE_OPTION_START) != data.soloStartLevel;
}

void FlindleRoom::AddPlayersPageControls(gexTab* playersPage, SettingsDialog* dialog,
                                         int32_t baseId) {
  // Can be called again for the same page: lists already there are kept and just have their
  // selection set, which is how OnSettingsDropListSelect refreshes them.
  if (!dialog || !playersPage) return;
  if (dialog != controlsDialog_) {
    LoadControlChoices();
    controlsDialog_ = dialog;
  }
  playersPage_ = playersPage;
  for (int32_t seat = 0; seat < 2; ++seat) {
    const int32_t listId = baseId + 1000 + seat, labelId = baseId + 1002 + seat;
    gexDropListButton* list = dialog->GetDropListButton(listId);
    gexText* label = dialog->GetText(labelId);
    Player* copy = dialog->GetCopy(seat);
    // A seat without a player loses its list and label. They are taken off the page before they
    // are deleted, so the page does not keep pointers to them.
    if (!copy || copy->IsEmpty()) {
      if (list) {
        playersPage->RemovePageFeature(list);
        dialog->DeleteDropListButton(list, listId);
      }
      if (label) {
        playersPage->RemovePageFeature(label);
        dialog->DeleteText(label, labelId);
      }
      continue;
    }
    if (!list) {
      const SeatPoint at = dialog->GetSeatPosition(seat);
      list = dialog->AddDropListButton(nullptr, listId, 3300209, at.x + 105, at.y + 85, 1,
                                       3014006 + seat, true, "", 31, 31, 66, -1);
      playersPage->AddPageFeature(list);
      label = dialog->AddText(nullptr, labelId, GetShellString("SID_FLINDO_CONTROL_COLON").c_str(),
                              72, 180, 20, at.x + 107, at.y + 63, 3, 5);
      playersPage->AddPageFeature(label);
    }
    list->SelectItem(kControlItems[std::clamp(controls_[seat], 0, 2)], false);
  }
}

void FlindleRoom::OnSettingsDropListSelect(SettingsDialog* dialog, int32_t baseId, int32_t item,
                                           int32_t controlId) {
  const int32_t seat = controlId - (baseId + 1000);
  if (seat < 0 || seat > 1) return;
  const int32_t* found = std::find(std::begin(kControlItems), std::end(kControlItems), item);
  if (found == std::end(kControlItems)) return;
  const int32_t value = int32_t(found - kControlItems);
  // The two seats never share a control: the other seat takes this one's old choice.
  if (controls_[1 - seat] == value) controls_[1 - seat] = controls_[seat];
  controls_[seat] = value;
  // Selects anew in both lists, since the other seat's choice may have changed as well.
  if (dialog && playersPage_) AddPlayersPageControls(playersPage_, dialog, baseId);
}

void FlindleRoom::UpdateSettingsRollover(gexEvent* event, gexText* helpText) {
  // On the players page the seats' control lists explain themselves.
  if (controlsDialog_ && helpText && event) {
    bool onList = false;
    for (int32_t seat = 0; seat < 2; ++seat) {
      // Lists are created under baseId + 1000 + seat, so these ids find them when the page was
      // built with a baseId of 50.
      gexDropListButton* list = controlsDialog_->GetDropListButton(1050 + seat);
      onList = onList || (list && list->IsShown() && list->ContainsEvent(event));
    }
    helpText->SetFont(35);
    helpText->SetText(onList ? GetShellString("SID_FLINDO_ROLLOVER_CONTROLS").c_str() : "");
  }
  if (!settings_ || !settingsHelp_) return;
  const int32_t row =
      settings_->UpdateOptionRollover(settingsHelp_, event, kRolloverRows, kRolloverCount, true);
  if (row < 0) return;
  // The two-player kinds always restart; the start levels only a game in progress.
  const bool restarts = row >= 7 || (row >= 4 && !IsGameOver());
  std::string text = GetShellString(kRolloverRows[row].help);
  if (restarts) text += " " + GetShellString("SID_GENERIC_OPTIONWILLRESTART");
  settingsHelp_->SetFont(restarts ? 65 : 35);
  settingsHelp_->SetText(text.c_str());
}

// The pointers are the dialog's, so they are dropped before it closes. Clearing controlsDialog_
// also makes the next dialog load the stored controls, which discards choices that were not
// applied.
void FlindleRoom::CloseSettingsDialog(int32_t result) {
  settings_ = nullptr;
  controlsDialog_ = nullptr;
  playersPage_ = nullptr;
  settingsHelp_ = nullptr;
  PuzzleRoom::CloseSettingsDialog(result);
}

void FlindleRoom::FillGettingStarted(GettingStartedDialog* dialog) {
  if (!dialog) return;
  static const struct {
    const char* text;
    int32_t lines;
  } kHints[] = {{"SID_FLINDO_GETTINGSTARTED1", 2},
                {"SID_FLINDO_GETTINGSTARTED2", 4},
                {"SID_FLINDO_GETTINGSTARTED3", 3},
                {"SID_FLINDO_GETTINGSTARTED4", 5},
                {"SID_FLINDO_GETTINGSTARTED5", 3}};
  // Numbers the hints from 0 in the order of the table; a hint's line count must suit the length
  // of its text.
  int32_t index = 0;
  for (const auto& hint : kHints)
    dialog->AddBulletItem(GetShellString(hint.text).c_str(), index++, hint.lines);
  PuzzleRoom::FillGettingStarted(dialog);
}
