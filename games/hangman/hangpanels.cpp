// The players' panels: faces, plaques, their texts, the turn marker and Showdown's spotlight.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "games/hangman/hangcontrol.h"
#include "games/hangman/hangroom.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexmotion.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "shell/plaque.h"
#include "shell/player.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Beach, Western, Winter, Medieval: Classic and Challenge seat 0, Head to Head seats 0 and 1.
constexpr int32_t kFaceX[3][HM_NUM_ENVIRONMENTS] = {
    {46, 40, 92, 47}, {46, 40, 90, 47}, {673, 669, 90, 662}};
// Rows come from RowOf and columns from Column(). In Head to Head, seat 1 reads row 2: Beach gives
// 673, 160, across the board from seat 0, while Winter gives 90, 225, straight below seat 0's face
// at 90, 31.
constexpr int32_t kFaceY[3][HM_NUM_ENVIRONMENTS] = {
    {160, 175, 105, 60}, {160, 175, 31, 60}, {160, 175, 225, 60}};
constexpr int32_t kPlaqueX[3][HM_NUM_ENVIRONMENTS] = {
    {37, 34, 54, 39}, {37, 34, 52, 39}, {667, 663, 52, 657}};
constexpr int32_t kPlaqueY[3][HM_NUM_ENVIRONMENTS] = {
    {244, 259, 158, 136}, {244, 259, 84, 136}, {244, 259, 278, 136}};
constexpr int32_t kMarkerX[3][HM_NUM_ENVIRONMENTS] = {
    {125, 130, 166, 133}, {125, 130, 166, 133}, {666, 667, 169, 751}};
// ShowTurnMarker reads these as [1 + seat], so Head to Head's seats 0 and 1 take the second and
// third rows.
constexpr int32_t kMarkerY[3][HM_NUM_ENVIRONMENTS] = {
    {224, 229, 96, 94}, {224, 229, 96, 94}, {224, 229, 290, 94}};
// Showdown's three seats: the players on the left and the right stand beside the board, inside
// the window, and the middle one over the board's centre.
constexpr int32_t kShowFaceX[HM_NUM_SEATS] = {45, 371, 697};
constexpr int32_t kShowFaceY[HM_NUM_SEATS] = {58, 2, 58};
constexpr int32_t kShowPlaqueX[HM_NUM_SEATS] = {14, 340, 666};
constexpr int32_t kShowPlaqueY[HM_NUM_SEATS] = {134, 78, 134};
constexpr int32_t kShowNameX[HM_NUM_SEATS] = {45, 370, 697};
constexpr int32_t kShowNameY[HM_NUM_SEATS] = {148, 92, 148};
constexpr int32_t kShowScoreX[HM_NUM_SEATS] = {65, 391, 717};
constexpr int32_t kShowScoreY[HM_NUM_SEATS] = {178, 122, 178};
constexpr int32_t kShowCounterX[HM_NUM_SEATS] = {52, 378, 704};
constexpr int32_t kShowCounterY[HM_NUM_SEATS] = {121, 65, 121};
constexpr int32_t kShowTotalX[HM_NUM_SEATS] = {65, 391, 717};
constexpr int32_t kShowTotalY[HM_NUM_SEATS] = {216, 160, 216};
constexpr int32_t kSpotlightX[HM_NUM_SEATS] = {14, 338, 661};
constexpr int32_t kSpotlightY[HM_NUM_SEATS] = {110, 59, 110};

// Plaque look: Beach, Western, Winter, Medieval, Showdown.
constexpr int32_t kPlaquePictures[HM_NUM_COLUMNS] = {5085, 5076, 5152, 5184, 5231};
constexpr int32_t kPlaqueFonts[HM_NUM_COLUMNS] = {126, 131, 117, 129, 127};
// Western's texts take the plaque's whole width, so that "Misses Left: 10" in its bold face fits.
constexpr int32_t kTextWidth[HM_NUM_COLUMNS] = {101, 110, 168, 104, 100};
constexpr int32_t kTextHeight[HM_NUM_COLUMNS] = {15, 15, 17, 15, 18};
// Name offsets count from the plaque's corner. Showdown has no column here because its texts stand
// at the absolute places above.
constexpr int32_t kNameDx[HM_NUM_ENVIRONMENTS] = {7, 1, 5, 5};
constexpr int32_t kNameDy[HM_NUM_ENVIRONMENTS] = {2, 2, 23, 15};
// Gap between the name's bottom and the score's top; Beach's -1 lets the two overlap by a pixel.
constexpr int32_t kScoreBelow[HM_NUM_ENVIRONMENTS] = {-1, 3, 0, 2};
constexpr int32_t kMissesDx[HM_NUM_ENVIRONMENTS] = {5, 1, 5, 5};
constexpr int32_t kMissesDy[HM_NUM_ENVIRONMENTS] = {30, 36, 56, 49};
constexpr int32_t kTurnMarkers[HM_NUM_COLUMNS] = {5175, 5178, 5155, 5182, 5252};

constexpr int32_t kSpotlightPicture = 5213;
constexpr int32_t kMissCounterPicture = 5214;
constexpr int32_t kMissFlashPicture = 5234;
constexpr int32_t kLoseTurnPicture = 5249;
constexpr int32_t kTotalFont = 127;
// The stock faces and names of Showdown's computer seats (the product has no characters of its
// own to seat).
constexpr int32_t kComputerFaces[HM_NUM_SEATS] = {0, 22, 45};
constexpr const char* kComputerNames[HM_NUM_SEATS] = {"", "SID_HANGMAN_COMPUTER1",
                                                      "SID_HANGMAN_COMPUTER2"};

// The spotlight's wandering path over the stage before the first round.
constexpr int32_t kWanderPoints[][2] = {{0, 0},     {317, 305}, {352, 321}, {394, 315}, {440, 300},
                                        {474, 270}, {493, 221}, {521, 18},  {429, -56}, {366, -36},
                                        {55, 280},  {2, 275},   {-68, 175}, {-110, 32}};

// Walks its points in a loop for ever, taking the next one within 4 pixels of the current one.
class SpotlightMotion : public gexMotion {
 public:
  // The base gets no client here; Doit uses the one in place once the motion is set on the
  // spotlight. The target matches index_ 0, so the first leg leads to the first point.
  SpotlightMotion() : gexMotion(nullptr) { SetTarget(kWanderPoints[0][0], kWanderPoints[0][1]); }
  void Doit() override {
    if (!active || !IsTimeToStep()) return;
    const int32_t x = client->GetOriginX(), y = client->GetOriginY();
    const int32_t dx = targetX - x, dy = targetY - y;
    // Each axis is tested by itself. Reaching a point uses up this step: it just picks the next
    // target, and the move towards it starts with the step after. From the fourteenth point the
    // index wraps to the first.
    if (std::abs(dx) <= 4 && std::abs(dy) <= 4) {
      index_ = (index_ + 1) % static_cast<int>(std::size(kWanderPoints));
      SetTarget(kWanderPoints[index_][0], kWanderPoints[index_][1]);
      return;
    }
    // At least one axis is 5 or more away here, so length is never zero and the step comes to 4
    // pixels. From 0, 0 towards 317, 305 the length is about 440, giving moves of 2.88 and 2.77,
    // both rounded to 3.
    const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
    const double step = std::min<double>(length, 4.0);
    client->MoveTo(x + int32_t(std::lround(dx * step / length)),
                   y + int32_t(std::lround(dy * step / length)));
  }

 private:
  int index_ = 0;
};

// With no shell or nobody signed in, animations count as on.
bool AnimationsOn() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return !player || player->GetGameSettings()->animationsOn != 0;
}

// Falls back to 5 with nobody signed in. MoveSpotlight treats 0 as a wish for no movement.
int32_t Speed() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameSettings()->speed : 5;
}

// Row of the place tables: 0 for a single panel, 1 or 2 for Head to Head's seats. The seat must be
// 0 or 1 there, so callers take it modulo 2.
int RowOf(int variation, int seat) {
  return variation == HM_HEADTOHEAD ? 1 + seat : 0;
}

// Puts the value in place of the first %d by plain replacement, so other percent signs in a
// translated text do no harm. "Score: %d" with 7 would give "Score: 7"; a text without %d comes
// back unchanged.
std::string Formatted(const char* key, int value) {
  std::string text = GetShellString(key);
  std::size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
  return text;
}

}  // namespace

// The game is held by reference and the plane as a bare pointer, so both must outlive this object.
// Props and texts are made later, on first need.
HangmanPlayersInfo::HangmanPlayersInfo(HangmanGame& game, gexPlane* plane)
    : game_(game), plane_(plane) {}

HangmanPlayersInfo::~HangmanPlayersInfo() = default;

// Index into the look tables. Showdown has a column of its own and ignores the environment; the
// tables with HM_NUM_ENVIRONMENTS entries must not be read with it.
int HangmanPlayersInfo::Column() const {
  return game_.CurVariation() == HM_SHOW ? HM_SHOWDOWN_COLUMN : game_.GetEnvironment();
}

int HangmanPlayersInfo::Seats() const {
  switch (game_.CurVariation()) {
    case HM_HEADTOHEAD:
      return 2;
    case HM_SHOW:
      return 3;
    default:
      return 1;
  }
}

// Shared by Layout and the room's own placing, so both put a face at the same spot. The modulo
// keeps a higher seat number inside the tables: seat 2 in Head to Head reads seat 0's row. The
// seat must not be negative.
void HangmanPlayersInfo::GetFacePlace(int column, int variation, int seat, int32_t* x, int32_t* y) {
  if (column == HM_SHOWDOWN_COLUMN) {
    *x = kShowFaceX[seat % HM_NUM_SEATS], *y = kShowFaceY[seat % HM_NUM_SEATS];
    return;
  }
  const int row = RowOf(variation, seat % 2);
  *x = kFaceX[row][column], *y = kFaceY[row][column];
}

// Uses the same row and column rules as GetFacePlace, so face and plaque stay together. Showdown's
// miss flash, lose-turn marker and turn marker are placed from this corner too.
void HangmanPlayersInfo::GetPlaquePlace(int column, int variation, int seat, int32_t* x,
                                        int32_t* y) {
  if (column == HM_SHOWDOWN_COLUMN) {
    *x = kShowPlaqueX[seat % HM_NUM_SEATS], *y = kShowPlaqueY[seat % HM_NUM_SEATS];
    return;
  }
  const int row = RowOf(variation, seat % 2);
  *x = kPlaqueX[row][column], *y = kPlaqueY[row][column];
}

// Classic has no running score, so its text stays empty until ShowSolvedCount fills it. Showdown
// gives the bare number, which suits its score text of 60 pixels; the other two use a translated
// label.
std::string HangmanPlayersInfo::FormatScore(int seat) const {
  switch (game_.CurVariation()) {
    case HM_CLASSIC:
      return "";
    case HM_SHOW:
      return std::to_string(game_.GetScore(seat));
    default:
      return Formatted("SID_HANGMAN_SCORE", game_.GetScore(seat));
  }
}

// Gives a computer seat its stock face and name by writing them into the seat's Player. Empty and
// human seats are left alone, so a person's own name and face are not overwritten. It needs no
// panel object, which lets the room call it during Init.
void HangmanPlayersInfo::DressComputerSeat(int seat) {
  if (!shell || seat < 0 || seat >= HM_NUM_SEATS || seat >= shell->numSeats) return;
  Player* player = shell->players[seat];
  if (!player || shell->IsPlayerEmpty(seat) || shell->IsPlayerHuman(seat)) return;
  player->m_faceOverride = kComputerFaces[seat];
  // A translated name longer than the buffer is cut, and still ends with a zero.
  std::snprintf(player->GetGameSettings()->name, PLAYER_NAME_SIZE, "%s",
                GetShellString(kComputerNames[seat]).c_str());
}

// Places faces and panels anew for the current variation and environment. It may be called
// repeatedly: props and texts that exist already are reused and merely restyled.
void HangmanPlayersInfo::Layout() {
  if (!shell) return;
  if (gHangmanRoom) gHangmanRoom->OnCharactersPlaced();
  const int column = Column();
  const int variation = game_.CurVariation();
  // The loop goes past this game's own seats on purpose, so that a character sitting beyond them
  // is hidden instead of left standing on the scene.
  for (int seat = 0; seat < shell->GetMaxPlayersInAnyGame() && seat < shell->numSeats; ++seat) {
    if (shell->IsPlayerEmpty(seat)) continue;
    Player* player = shell->players[seat];
    Character* character = shell->GetCharacter(seat);
    if (!player || !character) continue;
    if (seat >= Seats()) {
      character->Hide(false);
      continue;
    }
    // Dressing comes before LayoutPanel, which asks the shell for the seat's name.
    if (variation == HM_SHOW) DressComputerSeat(seat);
    int32_t x = 0, y = 0;
    GetFacePlace(column, variation, seat, &x, &y);
    character->MoveTo(x, y);
    character->Show(false, kPlaquePictures[column]);
    LayoutPanel(seat);
  }
  // Last, because in Showdown the marker takes its priority from a name text that LayoutPanel has
  // just set.
  ShowTurnMarker();
}

// Needs a shell and a seat from 0 to 2, since the seat indexes the member arrays directly; Layout
// checks both. Without a plaque nothing is made or changed.
void HangmanPlayersInfo::LayoutPanel(int seat) {
  const int column = Column();
  const bool showdown = column == HM_SHOWDOWN_COLUMN;
  Character* character = shell->GetCharacter(seat);
  Plaque* plaque = character ? character->GetPlaque() : nullptr;
  if (!plaque) return;
  int32_t px = 0, py = 0;
  GetPlaquePlace(column, game_.CurVariation(), seat, &px, &py);
  if (plaque->GetView() != kPlaquePictures[column]) plaque->SetView(kPlaquePictures[column]);
  plaque->MoveTo(px, py);
  // Priorities stack upwards from the character: at 400 the plaque gets 500 and its texts 502,
  // which leaves 501 free for Showdown's turn marker between them.
  plaque->SetPriority(character->GetPriority() + 100);
  const int32_t font = kPlaqueFonts[column];
  const int32_t width = kTextWidth[column], height = kTextHeight[column];
  const int32_t textPriority = plaque->GetPriority() + 2;
  if (gexText* name = plaque->GetNameText()) {
    name->SetFont(font);
    name->SetWidth(width);
    name->SetHeight(height);
    if (showdown) {
      name->MoveTo(kShowNameX[seat], kShowNameY[seat]);
    } else {
      name->MoveTo(px + kNameDx[column], py + kNameDy[column]);
    }
    name->SetPriority(textPriority);
    name->SetAlignment(TEXT_ALIGN_MIDDLE | TEXT_ALIGN_CENTER);
    name->SetTextToFit(shell->GetPlayerName(seat).c_str());
    name->Show();
  }
  if (gexText* score = plaque->GetScoreText()) {
    score->SetFont(font);
    score->SetWidth(showdown ? 60 : width);
    score->SetHeight(height);
    if (showdown) {
      score->MoveTo(kShowScoreX[seat], kShowScoreY[seat]);
    } else {
      // In Beach with one player the plaque is at 37, 244, so the name stands at 44, 246 and the
      // score at 44, 246 + 15 - 1 = 260.
      score->MoveTo(px + kNameDx[column], py + kNameDy[column] + height + kScoreBelow[column]);
    }
    score->SetPriority(textPriority);
    score->SetAlignment(TEXT_ALIGN_MIDDLE | TEXT_ALIGN_CENTER);
    score->SetText(FormatScore(seat).c_str());
    score->Show();
  }
  // Made once per seat and then kept. Font and width are set again below because the environment
  // may have changed since.
  if (!missesLeft_[seat])
    missesLeft_[seat] = plane_->AddText(nullptr, -1, "", font, width, 15, 0, 0, 500,
                                        TEXT_ALIGN_MIDDLE | TEXT_ALIGN_CENTER);
  gexText* misses = missesLeft_[seat];
  misses->SetFont(font);
  misses->SetWidth(width);
  if (!showdown) misses->MoveTo(px + kMissesDx[column], py + kMissesDy[column]);
  misses->SetText(Formatted("SID_HANGMAN_MISSESLEFT", game_.GetNumMissesLeft()).c_str());
  // The game keeps one count of misses left, so it is shown just on the panel of the player whose
  // turn it is. Showdown counts by seat and uses the counter props instead.
  misses->SetVisible(!showdown && seat == game_.GetCurrentPlayer());
  // These four exist only once Showdown has needed them, hence the null checks.
  if (!showdown) {
    if (total_[seat]) total_[seat]->Hide();
    if (missCounter_[seat]) missCounter_[seat]->Hide();
    if (missFlash_[seat]) missFlash_[seat]->Hide();
    if (loseTurn_[seat]) loseTurn_[seat]->Hide();
    return;
  }
  if (!missCounter_[seat])
    missCounter_[seat] = plane_->AddProp(nullptr, -1, kMissCounterPicture, kShowCounterX[seat],
                                         kShowCounterY[seat], 1001);
  // A cycle left from ShowMisses would go on changing the cel, so it is dropped before the seat's
  // count is set. The cel number equals the number of misses.
  missCounter_[seat]->SetCycle(nullptr);
  missCounter_[seat]->SetCycleSpeed(20);
  missCounter_[seat]->SetCel(game_.GetState().showdownMisses[seat]);
  missCounter_[seat]->Show();
  if (!total_[seat])
    total_[seat] = plane_->AddText(nullptr, -1, "0", kTotalFont, 60, 18, kShowTotalX[seat],
                                   kShowTotalY[seat], 550, TEXT_ALIGN_MIDDLE | TEXT_ALIGN_CENTER);
  total_[seat]->SetText(std::to_string(game_.GetState().totalScore[seat]).c_str());
  total_[seat]->Show();
}

// Refreshes the numbers without moving anything. In Classic FormatScore is empty, so this also
// wipes a count written by ShowSolvedCount.
void HangmanPlayersInfo::ShowScores() {
  if (!shell) return;
  for (int seat = 0; seat < Seats() && seat < shell->numSeats; ++seat) {
    if (shell->IsPlayerEmpty(seat)) continue;
    Character* character = shell->GetCharacter(seat);
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    if (plaque && plaque->GetScoreText())
      plaque->GetScoreText()->SetText(FormatScore(seat).c_str());
    if (game_.CurVariation() == HM_SHOW && total_[seat])
      total_[seat]->SetText(std::to_string(game_.GetState().totalScore[seat]).c_str());
  }
}

// Borrows seat 0's score text for the count of solved puzzles; it stays until the next ShowScores
// or Layout rewrites the text.
void HangmanPlayersInfo::ShowSolvedCount() {
  Character* character = shell ? shell->GetCharacter(0) : nullptr;
  Plaque* plaque = character ? character->GetPlaque() : nullptr;
  if (plaque && plaque->GetScoreText())
    plaque->GetScoreText()->SetText(Formatted("SID_HANGMAN_SOLVED", game_.GetScore(0)).c_str());
}

// Outside Showdown both arguments are ignored and the shared count is redrawn. In Showdown one
// seat's counter and flash are updated, or with all set, every seat's counter is redrawn and the
// flashes are hidden.
void HangmanPlayersInfo::ShowMisses(bool all, int seat) {
  if (game_.CurVariation() != HM_SHOW) {
    for (int s = 0; s < Seats(); ++s) {
      if (!missesLeft_[s]) continue;
      missesLeft_[s]->SetText(
          Formatted("SID_HANGMAN_MISSESLEFT", game_.GetNumMissesLeft()).c_str());
      missesLeft_[s]->SetVisible(s == game_.GetCurrentPlayer());
    }
    return;
  }
  // Makes the flashes for the three seats up front, so the loop below can use them without null
  // checks. The counters come from LayoutPanel and may still be missing.
  for (int s = 0; s < HM_NUM_SEATS; ++s) {
    if (missFlash_[s]) continue;
    int32_t px = 0, py = 0;
    GetPlaquePlace(HM_SHOWDOWN_COLUMN, HM_SHOW, s, &px, &py);
    missFlash_[s] = plane_->AddProp(nullptr, -1, kMissFlashPicture, px, py, 550);
    missFlash_[s]->Hide();
  }
  // A negative seat stands for the current player.
  if (seat < 0) seat = game_.GetCurrentPlayer();
  for (int s = 0; s < HM_NUM_SEATS; ++s) {
    if (!all && s != seat) continue;
    gexProp* counter = missCounter_[s];
    gexProp* flash = missFlash_[s];
    const int misses = game_.GetState().showdownMisses[s];
    if (counter) {
      counter->SetCycle(nullptr);
      counter->SetCel(misses);
      counter->Show();
    }
    flash->SetCycle(nullptr);
    if (all || misses == 0) {
      flash->Hide();
      continue;
    }
    // Misses count from 1 and cels from 0: the first miss shows cel 0 and the third cel 2. A
    // fourth passes through cel 3, which is replaced by cel 4 below.
    flash->SetCel(misses - 1);
    flash->Show();
    if (misses >= 4) {
      // The fourth miss: the counter runs back to nothing and the flash blinks.
      if (counter) {
        // The counter was just set to the cel of the miss count, so the backward run starts there.
        // This changes the picture alone; the count in the game's state is left as it is.
        counter->SetCycleSpeed(30);
        counter->SetCycle(new gexCycleReverseTo(0, nullptr));
      }
      flash->SetCel(4);
      flash->SetCycleSpeed(20);
      flash->SetCycle(new gexCycleFlash(5, false, false));
    }
  }
}

// Puts the blinking marker at the current player's panel, or hides it where there is no turn to
// show: in the one-player variations, and in Showdown before a first player is set or once the
// puzzle is over.
void HangmanPlayersInfo::ShowTurnMarker() {
  const int variation = game_.CurVariation();
  const int column = Column();
  if (variation == HM_CLASSIC || variation == HM_CHALLENGE) {
    HideTurnMarker();
    return;
  }
  if (variation == HM_SHOW && (game_.GetState().firstPlayer == HM_NONE || game_.IsPuzzleOver())) {
    HideTurnMarker();
    return;
  }
  const int seat = game_.GetCurrentPlayer();
  int32_t x = 0, y = 0, priority = 501;
  if (variation == HM_SHOW) {
    GetPlaquePlace(column, variation, seat, &x, &y);
    Character* character = shell ? shell->GetCharacter(seat) : nullptr;
    Plaque* plaque = character ? character->GetPlaque() : nullptr;
    // One below the name text and one above the plaque, so the marker covers the plaque but not
    // its writing.
    if (plaque && plaque->GetNameText()) priority = plaque->GetNameText()->GetPriority() - 1;
  } else {
    x = kMarkerX[1 + seat][column], y = kMarkerY[1 + seat][column];
  }
  // Takes the pointer by reference so that a newly made prop lands in the member. Calling it again
  // sets a new flash cycle, so the blink starts over with each turn.
  auto place = [&](gexProp*& marker, int32_t markerX) {
    if (!marker) marker = plane_->AddProp(nullptr, -1, kTurnMarkers[column], 0, 0, priority);
    if (marker->GetView() != kTurnMarkers[column]) marker->SetView(kTurnMarkers[column]);
    marker->MoveTo(markerX, y);
    marker->SetPriority(priority);
    marker->Show();
    marker->SetCycleSpeed(60);
    marker->SetCycle(new gexCycleFlash(0, true, true));
  };
  place(turnMarker_, x);
  // Medieval's panel has a marker on either side: for seat 0 at 133 and 133 - 95 = 38, for seat 1
  // at 751 and 656. Elsewhere a second marker left over is stopped and hidden.
  if (variation == HM_HEADTOHEAD && column == HM_MEDIEVAL) {
    place(turnMarker2_, x - 95);
  } else if (turnMarker2_) {
    turnMarker2_->SetCycle(nullptr);
    turnMarker2_->Hide();
  }
}

void HangmanPlayersInfo::HideTurnMarker() {
  for (gexProp* marker : {turnMarker_, turnMarker2_}) {
    if (!marker) continue;
    marker->SetCycle(nullptr);
    marker->Hide();
  }
}

// Plays the marker 29 pixels above the seat's plaque forward when on, and backward to cel 0 when
// off. Variations other than Showdown and seats out of range are ignored.
void HangmanPlayersInfo::ShowLoseTurnMarker(int seat, bool on) {
  if (seat < 0 || seat >= HM_NUM_SEATS || game_.CurVariation() != HM_SHOW) return;
  int32_t px = 0, py = 0;
  GetPlaquePlace(HM_SHOWDOWN_COLUMN, HM_SHOW, seat, &px, &py);
  if (!loseTurn_[seat]) {
    // Nothing has been shown yet, so there is nothing to take back.
    if (!on) return;
    loseTurn_[seat] = plane_->AddProp(nullptr, -1, kLoseTurnPicture, px, py - 29, 500);
  }
  gexProp* marker = loseTurn_[seat];
  // A hidden marker stays hidden; showing it merely to run it backward would make it appear for a
  // moment.
  if (!on && marker->IsHidden()) return;
  marker->Show();
  if (on) {
    marker->SetCel(0);
    marker->SetCycle(new gexCycleForwardToEnd());
  } else {
    marker->SetCycle(new gexCycleReverseToZero());
  }
}

// Sends the spotlight wandering over the stage or to the current player. The prop is made hidden
// on first use, and a motion still under way is dropped, so the latest call wins.
void HangmanPlayersInfo::MoveSpotlight(bool wander) {
  if (!spotlight_) {
    spotlight_ = plane_->AddActor(nullptr, -1, kSpotlightPicture, 0, 0, 600);
    spotlight_->Hide();
  }
  spotlight_->SetMotion(nullptr);
  const int seat = game_.GetCurrentPlayer() % HM_NUM_SEATS;
  // With animations off or speed 0, wandering shows no spotlight at all, and a move to a seat
  // becomes a jump. The jump sets no motion, so IsSpotlightMoving is false at once and nobody
  // waits for it.
  const bool still = !AnimationsOn() || Speed() == 0;
  spotlight_->Show();
  if (wander) {
    if (still) {
      spotlight_->Hide();
      return;
    }
    spotlight_->SetMoveSpeed(2);
    spotlight_->SetMotion(new SpotlightMotion());
    return;
  }
  if (still) {
    spotlight_->MoveTo(kSpotlightX[seat], kSpotlightY[seat]);
    return;
  }
  spotlight_->SetMoveSpeed(1);
  spotlight_->SetCycleSpeed(2);
  // With movement allowed, the light approaches the seat's spot on a spiral instead of a straight
  // line.
  auto* motion = new gexMotionOrbital(nullptr, kSpotlightX[seat], kSpotlightY[seat]);
  motion->SetSpiral(200, 1.5f, 20, 1);
  spotlight_->SetMotion(motion);
}

// A motion still attached means moving. The wandering one has no end of its own, so this stays
// true until MoveSpotlight is called again.
bool HangmanPlayersInfo::IsSpotlightMoving() const {
  return spotlight_ && spotlight_->GetMotion() != nullptr;
}
