/*
 * Runs ten-pin bowling for up to four seats on one shared table, with a score card and a score
 * sheet for each seat. AfterMove counts the covered pins and asks the current bowler's card
 * whether the ball is over; EndBall then records and draws it, and either leaves the rack
 * standing, resets the table or passes to NextTurn. The piles are remade many times in a game
 * while the cards, the sheets and currentBowler live on. The sheets draw on the shell's main plane
 * and stay empty without it.
 */
#include "games/solitaire/games/bowling.h"

#include <string>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soleuchre.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/timer.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kBowlingRows[] = {
    {0, 0, TABLEAU, 270, 360, DOWN, false, 4, BUILD_NOTHING, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD,
     false, 0, 0, O},
    {1, 2, TABLEAU, {225, 315}, 246, DOWN, false, 4, BUILD_NOTHING, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, O},
    {3, 5, TABLEAU, {181, 271, 361}, 132, DOWN, false, 4, BUILD_NOTHING, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, O},
    {6, 9, TABLEAU, {138, 228, 318, 408}, 19, DOWN, false, 4, BUILD_NOTHING, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, O},
    {10, 10, FLIP, 555, 55, DOWN, false, 1, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD,
     false, 0, 0, O},
    {11, 12, FOUNDATION, 41, {120, 323}, DOWN, true, 3, BUILD_ANY, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, O},
};
constexpr SolPileTable kBowling = {kBowlingRows};
// clang-format on

bool IsPin(const SolHand* pile) {
  return pile->GetIndex() < BowlingHand::PINS;
}

}  // namespace

const SolPileClass kBowlingPiles = {&MakeSolPile<BowlingHand>, 13, &kBowling};

BowlingHand::BowlingHand() : SolTableHand(kBowling) {}

// The first ball pile takes any card until it is full, and the second takes none before that. The
// flip pile and a full ball pile end in false.
bool BowlingHand::CanAccept(SolCard* card) {
  if (!card || !solGame) return false;
  if ((GetIndex() == FIRST_SIDE || GetIndex() == SECOND_SIDE) && Size() < capacity) {
    SolHand* first = solGame->GetHand(FIRST_SIDE);
    return GetIndex() == FIRST_SIDE || (first && first->Size() >= first->capacity);
  }
  if (!IsPin(this)) return false;
  // Rank alone decides on a started pin; no size check is needed, since a 52-card deck has only
  // four cards of a rank.
  if (SolCard* bottom = GetCard(0)) return card->GetRank() == bottom->GetRank();
  // An empty pin keeps the ranks rising strictly with the pin number.
  for (int32_t i = 0; i < PINS; ++i) {
    SolHand* pin = solGame->GetHand(i);
    SolCard* bottom = pin ? pin->GetCard(0) : nullptr;
    if (!bottom || i == GetIndex()) continue;
    // Equal ranks are refused on both sides, so a rank can start only one pin. With a 7 on pin 3
    // and a 10 on pin 6, an empty pin 4 takes an 8 or a 9, though the 9 leaves an empty pin 5 no
    // card that fits.
    if (i < GetIndex() && bottom->GetRank() >= card->GetRank()) return false;
    if (i > GetIndex() && bottom->GetRank() <= card->GetRank()) return false;
  }
  return true;
}

void BowlingHand::AdvancePosition() {
  if (kind == PILE_FOUNDATION) SolTableHand::AdvancePosition();
}

namespace {

constexpr int32_t kOptionHoldTwoCards = 0;
constexpr int32_t kSheetX = 471, kSheetY = 400;
constexpr int32_t kSheetPriority = 1;
// Ids on the main plane: the sheets, the marker, the names and each sheet's marks.
constexpr int32_t kSheetId = 1000100;
constexpr int32_t kMarkerId = 1000104;
constexpr int32_t kNameId = 1000110;
constexpr int32_t kMarkId = 1000120;
constexpr int32_t kNameFont = 115;
constexpr int32_t kNameWidth = 75, kNameHeight = 25, kNameDx = 8, kNameDy = 5;
constexpr int32_t kNameLetters = 3;
constexpr int32_t kMarkFont = 21;
constexpr int32_t kMarkHeight = 12;
constexpr int32_t kBallMarkDy = 17, kScoreDy = 33;
constexpr int32_t kFrameDx = 59, kFrameStep = 25, kSecondBallDx = 71;
constexpr int32_t kTenthBallDx[BOWL_MOST_BALLS] = {289, 302, 315};
constexpr uint32_t kBlinkMs = 300;

uint32_t NowMs() {
  if (pApp && pApp->poTimer) return pApp->poTimer->GetMilliseconds();
  Timer clock;
  return clock.GetMilliseconds();
}

int32_t BallSlot(int32_t f, int32_t b) {
  return 3 * f + b;
}

// For the tenth frame 3f + 2 would be slot 29, its third ball, so its score goes to slot 30. Frame
// 4 has its balls in 12 and 13 and its score in 14.
int32_t ScoreSlot(int32_t f) {
  return f == BOWL_LAST_FRAME ? BOWL_MARK_SLOTS - 1 : 3 * f + 2;
}

}  // namespace

// Views and texts are looked up by id before they are added: they stay on the plane after a sheet
// is destroyed, and the seat's next sheet takes them over. Without a main plane the pointers stay
// null, which the other methods allow for.
BowlingScoreSheet::BowlingScoreSheet(int32_t seatIndex, bool shown) : seat(seatIndex) {
  gexPlane* main = shell ? shell->pMainPlane : nullptr;
  if (!main) return;
  view = main->GetView(kSheetId + seat);
  if (!view) {
    view = main->AddView(nullptr, kSheetId + seat, BOWL_SHEET_PICTURE, kSheetX, kSheetY, 0);
    view->MoveTo(kSheetX, kSheetY + seat * view->GetHeight());
    view->SetPriority(kSheetPriority);
  }
  for (int32_t slot = 0; slot < BOWL_MARK_SLOTS; ++slot) {
    // A stride of 32 keeps the seats' 31 slots apart: seat 0 ends at 1000150 and seat 1 starts at
    // 1000152.
    const int32_t id = kMarkId + seat * 32 + slot;
    marks[slot] = main->GetText(id);
    if (!marks[slot])
      marks[slot] = main->AddText(nullptr, id, "", kMarkFont, 11, kMarkHeight, GetOriginX(),
                                  GetOriginY(), GetPriority() + 1);
    marks[slot]->Hide();
  }
  ShowName();
  SetShown(shown);
}

BowlingScoreSheet::~BowlingScoreSheet() {
  SetShown(false);
}

int32_t BowlingScoreSheet::GetOriginX() const {
  return view ? view->GetX() : kSheetX;
}

int32_t BowlingScoreSheet::GetOriginY() const {
  return view ? view->GetY() : kSheetY;
}

int32_t BowlingScoreSheet::GetPriority() const {
  return view ? view->GetPriority() : kSheetPriority;
}

void BowlingScoreSheet::ShowName() {
  gexPlane* main = shell ? shell->pMainPlane : nullptr;
  if (!main) return;
  if (!name) {
    name = main->GetText(kNameId + seat);
    if (!name)
      name = main->AddText(nullptr, kNameId + seat, "", kNameFont, kNameWidth, kNameHeight,
                           GetOriginX() + kNameDx, GetOriginY() + kNameDy, GetPriority() + 1);
  }
  // A sheet stands for every lane; an empty seat's sheet has no bowler to name.
  const std::string bowler = seat < shell->NumPlayersInGame() && !shell->IsPlayerEmpty(seat)
                                 ? shell->GetPlayerName(seat).substr(0, kNameLetters)
                                 : "";
  name->SetText(bowler.c_str());
}

void BowlingScoreSheet::ClearMarks() {
  for (gexText* mark : marks) {
    if (!mark) continue;
    mark->SetText("");
    mark->Hide();
  }
}

// Hiding also wipes the marks, and WriteMark writes nothing on a hidden sheet, so a sheet shown
// again starts blank.
void BowlingScoreSheet::SetShown(bool shown) {
  if (view) view->SetVisible(shown);
  if (name) name->SetVisible(shown);
  if (!shown) ClearMarks();
}

void BowlingScoreSheet::WriteMark(int32_t slot, const char* text, int32_t x, int32_t y,
                                  int32_t width) {
  gexText* mark = GetMark(slot);
  // A mark once written stays as it is.
  if (!mark || mark->IsVisible() || !view || !view->IsVisible()) return;
  mark->SetWidth(width);
  mark->MoveTo(x, y);
  mark->SetText(text);
  mark->Show();
}

void BowlingScoreSheet::ShowBall(const BowlingCard& card, int32_t f, int32_t b) {
  const BowlingFrame& frame = card.GetFrameData(f);
  int32_t x = GetOriginX();
  if (f == BOWL_LAST_FRAME) {
    x += kTenthBallDx[b];
  } else {
    // A strike goes into the second ball's column. In frame 2 a first ball of 4 stands 59 + 50 =
    // 109 from the sheet's left edge, and one more, 110, as the frame does not add up to ten.
    x += (b == 0 && !frame.IsStrike() ? kFrameDx : kSecondBallDx) + kFrameStep * f;
    if (frame.pins[0] + frame.pins[1] != BOWL_PINS) ++x;
  }
  WriteMark(BallSlot(f, b), card.GetBallMark(f, b).c_str(), x, GetOriginY() + kBallMarkDy, 11);
  ShowFrameScores(card);
}

// One ball can settle earlier frames as well, because strikes and spares wait for the balls after
// them, so all frames are gone through each time.
void BowlingScoreSheet::ShowFrameScores(const BowlingCard& card) {
  for (int32_t f = 0; f < BOWL_FRAMES; ++f) {
    if (!card.GetFrameData(f).scored) continue;
    const int32_t score = card.GetFrameScore(f);
    const int32_t digits = score < 10 ? 1 : score < 100 ? 2 : 3;
    // A score of 87 in frame 3 has two digits: it is written 59 + 75 + 6 = 140 from the sheet's
    // left edge, 22 wide.
    const int32_t dx = digits == 1 ? 12 : digits == 2 ? 6 : 4;
    WriteMark(ScoreSlot(f), std::to_string(score).c_str(),
              GetOriginX() + kFrameDx + kFrameStep * f + dx, GetOriginY() + kScoreDy, 11 * digits);
  }
}

Bowling::Bowling() : SolVariantGame(SOL_BOWLING) {
  SetupBowlers();
}

Bowling::~Bowling() {
  for (BowlingScoreSheet* sheet : sheets) delete sheet;
  if (turnMarker) turnMarker->Hide();
}

bool Bowling::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(GetBowlingLayout(), GetBowlingLimits(), state, size, read) ==
         SolBlockFault::kNone;
}

// The count is held between 1 and BOWL_MOST_BOWLERS because it bounds the use of cards and sheets
// and NextTurn divides by it. Without a shell one bowler plays.
void Bowling::SetupBowlers() {
  const int32_t seated = shell ? shell->NumPlayersInGame() : 1;
  numBowlers = seated < 1 ? 1 : seated > BOWL_MOST_BOWLERS ? BOWL_MOST_BOWLERS : seated;
}

void Bowling::ReadOptions() {
  holdTwoCards = GetOption(kOptionHoldTwoCards);
  drawCount = 1;
  stockSize = 52;
}

// Runs after each making of the piles, so that the option reaches the new ones; with it on, a ball
// pile is full at two cards.
void Bowling::ApplyBallCapacity() {
  for (int32_t p : {BOWL_FIRST_BALL_PILE, BOWL_SECOND_BALL_PILE})
    if (SolHand* pile = Pile(p)) pile->capacity = holdTwoCards ? 2 : BOWL_BALL_PILE_CAPACITY;
}

void Bowling::CreateHands() {
  SolVariantGame::CreateHands();
  ApplyBallCapacity();
  ResetBowlers();
  currentBowler = 0;
  PlaceTurnMarker();
}

void Bowling::ResetBowlers() {
  for (int32_t seat = 0; seat < BOWL_MOST_BOWLERS; ++seat) {
    cards[seat].Reset();
    const bool shown = seat < numBowlers && shell && shell->IsPlayerHuman(seat);
    if (!sheets[seat]) sheets[seat] = new BowlingScoreSheet(seat, shown);
    sheets[seat]->ShowName();
    // Marks left visible from an earlier game would stop WriteMark from writing the new ones.
    sheets[seat]->ClearMarks();
    sheets[seat]->SetShown(shown);
  }
}

void Bowling::PlaceTurnMarker() {
  gexPlane* main = shell ? shell->pMainPlane : nullptr;
  BowlingScoreSheet* sheet = sheets[currentBowler];
  if (!main || !sheet) return;
  if (!turnMarker) {
    turnMarker = main->GetView(kMarkerId);
    if (!turnMarker) turnMarker = main->AddView(nullptr, kMarkerId, BOWL_MARKER_PICTURE, 0, 0, 0);
  }
  turnMarker->SetPriority(sheet->GetPriority() + 1);
  turnMarker->MoveTo(sheet->GetOriginX(), sheet->GetOriginY());
  turnMarker->Show();
  // Restarting the blink time leaves the marker steady for a full 300 ms on its new sheet.
  markerTimeMs = NowMs();
}

SolHand* Bowling::GetStockTargetHand() {
  return Pile(BOWL_FLIP);
}

void Bowling::BeginDeal() {
  // Nothing is dealt: the table starts empty with all 52 cards in the stock.
  dealing = false;
}

void Bowling::EndDeal() {
  dealing = false;
  EnableUndo(false);
  if (stock) stock->Refresh();
  StampTime(true);
}

bool Bowling::IsOnPinOrBallPile(SolCard* card) {
  const int32_t pile = card && card->pile ? card->pile->GetIndex() : -1;
  return (pile >= 0 && pile < BOWL_PINS) || pile == BOWL_FIRST_BALL_PILE ||
         pile == BOWL_SECOND_BALL_PILE;
}

// The pins answer as foundations and the ball piles as tableau, the reverse of their kinds in
// kBowlingRows. A card already on either stays where it is, and -1 means that no pile takes it.
int32_t Bowling::FindFoundationFor(SolCard* card) {
  if (!card || IsOnPinOrBallPile(card)) return -1;
  for (int32_t i = 0; i < BOWL_PINS; ++i) {
    SolCard* bottom = Pile(i)->GetCard(0);
    if (bottom && bottom->GetRank() == card->GetRank()) return i;
  }
  for (int32_t i = 0; i < BOWL_PINS; ++i)
    if (Pile(i)->CanAccept(card)) return i;
  return -1;
}

int32_t Bowling::FindTableauFor(SolCard* card) {
  if (!card || IsOnPinOrBallPile(card)) return -1;
  for (int32_t p : {BOWL_FIRST_BALL_PILE, BOWL_SECOND_BALL_PILE})
    if (Pile(p)->CanAccept(card)) return p;
  return -1;
}

// Ending a ball clears the undo records, so the base check alone would take a fresh rack in a
// later frame for an untouched game.
bool Bowling::NothingToUndo() {
  return Solitaire_Game::NothingToUndo() && cards[0].GetFrame() == 0;
}

void Bowling::AfterMove() {
  int32_t covered = 0;
  for (int32_t i = 0; i < BOWL_PINS; ++i) covered += Pile(i)->Size() > 0;
  SolHand* first = Pile(BOWL_FIRST_BALL_PILE);
  SolHand* second = Pile(BOWL_SECOND_BALL_PILE);
  // Fullness is read before EndBall, which can remake the piles these pointers came from.
  const bool firstFull = first->Size() >= first->capacity;
  const bool secondFull = second->Size() >= second->capacity;
  // No ball is taken back: undo stays off while the bowlers bowl.
  EnableUndo(false);
  if (!gameOver && cards[currentBowler].BallEnds(covered == BOWL_PINS, firstFull, secondFull))
    EndBall();
  // EndBall may just have ended the game. The base AfterMove runs only then, after the first
  // bowler's final score has been set.
  if (gameOver) {
    score = cards[0].GetFrameScore(BOWL_LAST_FRAME);
    Solitaire_Game::AfterMove();
  }
  UpdateHints();
}

void Bowling::EndBall() {
  BowlingCard& card = cards[currentBowler];
  int32_t covered = 0;
  for (int32_t i = 0; i < BOWL_PINS; ++i) covered += Pile(i)->Size() > 0;
  // Frame and ball are kept before the card moves on, so that the marks go to the ball just
  // bowled.
  const int32_t frame = card.GetFrame();
  const int32_t ball = card.GetBall();
  // RecordBall stands first so that the ball is recorded even without a shell; its result only
  // decides on the sound.
  if (card.RecordBall(card.CountPinsForBall(covered)) && shell) shell->PlayWav(BOWL_STRIKE_SOUND);
  sheets[currentBowler]->ShowBall(card, frame, ball);
  ClearUndoRecords();
  // A finished turn passes to the next bowler. Otherwise the same bowler goes on, against the pins
  // as they stand unless the card asks for a fresh rack.
  if (!card.AdvanceBall()) {
    NextTurn();
  } else if (card.NeedsFreshRack()) {
    ResetTable();
  }
}

// With the counter at 0 and the cards' histories empty, an undo cannot reach back into a ball
// already scored.
void Bowling::ClearUndoRecords() {
  deck->moveCounter = 0;
  for (int32_t i = 0; i < deck->Size(); ++i) deck->GetCard(i)->ClearUndoHistory();
}

void Bowling::NextTurn() {
  for (int32_t seat = 0; seat < numBowlers; ++seat) {
    std::string line = GetShellString("SID_SOLITAIRE_BOWLERSSCORE_FORMAT");
    line = FillNumbers(line, &seat, 1);
    for (int32_t f = 0; f < BOWL_FRAMES; ++f)
      line += std::to_string(cards[seat].GetFrameScore(f)) + " ";
    DebugPrint("%s\n", line.c_str());
  }
  ResetTable();
  // With three bowlers, seat 2 passes to seat 0.
  currentBowler = (currentBowler + 1) % numBowlers;
  PlaceTurnMarker();
  // The last seat bowls last in each round, so its complete card means that the others are
  // complete too.
  if (cards[numBowlers - 1].IsComplete()) gameOver = true;
}

void Bowling::ResetTable() {
  PrepareDeck(true);
  CreateStock();
  // The base version is called directly, because Bowling::CreateHands would also reset the score
  // cards and give the turn back to seat 0.
  SolVariantGame::CreateHands();
  ApplyBallCapacity();
  if (stock) stock->Refresh();
}

// Only seat 0's score decides the win, however many bowl.
bool Bowling::IsWon() {
  return GetFinalScore() >= BOWL_WINNING_SCORE;
}

int32_t Bowling::GetFinalScore() {
  return cards[0].GetLatestScore();
}

void Bowling::Animate() {
  if (numBowlers <= 1 || !turnMarker || !sheets[currentBowler]) return;
  const uint32_t now = NowMs();
  // The unsigned subtraction gives the right elapsed time even when the clock wraps past its
  // 32-bit maximum.
  if (now - markerTimeMs < kBlinkMs) return;
  turnMarker->SetVisible(!turnMarker->IsVisible());
  markerTimeMs = now;
}

void Bowling::OptionsChanged() {
  Solitaire_Game::OptionsChanged();
  // Once the game is under way the ball piles on the table keep their capacity; ResetTable gives
  // the next ones whatever holdTwoCards then says.
  if (NothingToUndo()) ApplyBallCapacity();
}

void Bowling::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetBowlingLayout(), {numBowlers}, buffer);
}

void Bowling::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(GetBowlingLayout(), GetBowlingLimits(), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  // The saved number of bowlers replaces the one SetupBowlers took from the seats, and NextTurn
  // goes by it from here on.
  numBowlers = state.counters[0];
  RestoreVariantTable(buffer, state);
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}
