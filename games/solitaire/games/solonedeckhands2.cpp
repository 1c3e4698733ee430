#include "games/solitaire/games/solonedeckhands2.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "gexlib/platform/debug.h"

namespace {

using Value = SolRowValue;

// The columns take cards only as the game pairs them off; nothing sets where they may go. The
// foundation lies below the player's portrait in the top-right corner, which would hide it.
// clang-format off
constexpr SolPileRow kBaronessRows[] = {
    {0, 4, PILE_TABLEAU, {37, 130, 223, 316, 409}, 102, SOL_FAN_DOWN, true, 13, BUILD_NOTHING,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {5, 5, PILE_FOUNDATION, 702, 130, SOL_FAN_DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    {6, 7, PILE_TABLEAU, {502, 595}, 102, SOL_FAN_DOWN, true, 1, BUILD_NOTHING, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
};
// clang-format on
constexpr SolPileTable kBaroness = {kBaronessRows, 25, 20};

// clang-format off
constexpr SolPileRow kBetsyRows[] = {
    {0, 0, PILE_FLIP, 193, 173, SOL_FAN_DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
    {1, 4, PILE_FOUNDATION, 467, {20, 136, 252, 368}, SOL_FAN_DOWN, false, 13, BUILD_UP, EMPTY_ANY,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kBetsy = {kBetsyRows, 25, 20};

// The clock's own acceptance decides every drop, so no pile needs an empty rule.
// clang-format off
constexpr SolPileRow kClockRows[] = {
    {0, 11, PILE_TABLEAU, {462, 554, 596, 553, 462, 362, 262, 170, 128, 171, 262, 362},
     {25, 98, 226, 354, 429, 450, 427, 354, 226, 98, 25, 2}, SOL_FAN_NONE, true, 13, BUILD_ANY,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 4, 0, SOL_VIEWS_BOTH},
    {12, 12, PILE_WASTE, 675, 425, SOL_FAN_DOWN, true, 4, BUILD_NOTHING, EMPTY_NOTHING, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {13, 13, PILE_FLIP, 417, 226, SOL_FAN_NONE, true, 1, BUILD_ANY, EMPTY_NOTHING, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kClock = {kClockRows};

// clang-format off
constexpr SolPileRow kFourSeasonsRows[] = {
    {0, 4, PILE_TABLEAU, {400, 260, 400, 540, 400}, {60, 200, 200, 200, 340}, SOL_FAN_DOWN, false,
     15, BUILD_DOWN, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 1, SOL_VIEW_OUTLINE},
    {5, 5, PILE_FLIP, 45, 170, SOL_FAN_DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    {6, 9, PILE_FOUNDATION, {260, 540, 260, 540}, {60, 60, 340, 340}, SOL_FAN_DOWN, false, 13,
     BUILD_UP_IN_SUIT, EMPTY_RANK, TAKE_NEVER, MOVE_TOP_CARD, true, 0, {1, 0, 0, 0},
     SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kFourSeasons = {kFourSeasonsRows};

// The game pairs the cards itself, so no pile sets a build, empty or take rule; the foundation
// keeps its cards as every foundation does.
// clang-format off
constexpr SolPileRow kPyramidRows[] = {
    {0, 0, PILE_TABLEAU, 351, 26, SOL_FAN_DOWN, true, PyramidHand::PLACES, BUILD_NOTHING,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, PyramidHand::PLACES, SOL_VIEWS_NONE},
    {1, 7, PILE_RESERVE, {110, 192, 274, 356, 438, 520, 602}, 390, SOL_FAN_DOWN, true, 1,
     BUILD_NOTHING, EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, SOL_VIEWS_NONE},
    {8, 8, PILE_FLIP, 627, 19, SOL_FAN_DOWN, false, 24, BUILD_NOTHING, EMPTY_NOTHING, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {9, 9, PILE_WASTE, 720, 155, SOL_FAN_DOWN, true, 23, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {10, 10, PILE_FOUNDATION, 58, 54, SOL_FAN_DOWN, false, 52, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kPyramid = {kPyramidRows};

// clang-format off
// Every column lies 10 px left of x 146, 227, ..., 635, so that the last one ends left of the
// player's portrait in the table's top right corner.
constexpr SolPileRow kScorpionRows[] = {
    {0, 6, PILE_TABLEAU, {136, 217, 299, 380, 462, 544, 625}, 3, SOL_FAN_DOWN, true, 24,
     BUILD_DOWN_IN_SUIT, EMPTY_ANY, TAKE_ANYWHERE, MOVE_ANY, true, {2, 2, 2, 2, 0, 0, 0},
     {5, 5, 5, 5, 7, 7, 7}, SOL_VIEW_OUTLINE},
};
// clang-format on
constexpr SolPileTable kScorpion = {kScorpionRows, 17, 20, 2};

// The top row ends left of the player's portrait in the table's top right corner.
// clang-format off
constexpr SolPileRow kSeaHavenRows[] = {
    {0, 9, PILE_TABLEAU, {10, 88, 166, 244, 323, 401, 480, 558, 636, 714}, 130, SOL_FAN_DOWN, true,
     18, BUILD_DOWN_IN_SUIT, EMPTY_KING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 5,
     SOL_VIEW_OUTLINE},
    {10, 13, PILE_RESERVE, {197, 275, 353, 431}, 10, SOL_FAN_DOWN, true, 1, BUILD_ANY, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {14, 17, PILE_FOUNDATION, {10, 88, 540, 618}, 10, SOL_FAN_DOWN, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kSeaHaven = {kSeaHavenRows};

constexpr SolRowValue kShamrockFour = {30, 155, 280, 405};
constexpr SolRowValue kShamrockFive = {30, 155, 280, 405, 530};
// clang-format off
constexpr SolPileRow kShamrockRows[] = {
    {0, 3, PILE_TABLEAU, kShamrockFour, 29, SOL_FAN_RIGHT, true, 3, BUILD_UP_OR_DOWN, EMPTY_NOTHING,
     TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 3, SOL_VIEWS_NONE},
    {4, 8, PILE_TABLEAU, kShamrockFive, 141, SOL_FAN_RIGHT, true, 3, BUILD_UP_OR_DOWN,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 3, SOL_VIEWS_NONE},
    {9, 13, PILE_TABLEAU, kShamrockFive, 253, SOL_FAN_RIGHT, true, 3, BUILD_UP_OR_DOWN,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, {3, 3, 3, 3, 1}, SOL_VIEWS_NONE},
    {14, 17, PILE_TABLEAU, kShamrockFour, 365, SOL_FAN_RIGHT, true, 3, BUILD_UP_OR_DOWN,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 3, SOL_VIEWS_NONE},
    {18, 21, PILE_FOUNDATION, 719, SOL_RIGHT_FOUNDATION_YS, SOL_FAN_DOWN, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_RANK, TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kShamrock = {kShamrockRows};

// The cells: six columns on each of four rows, pile = 6 x row + column.
// clang-format off
// The foundation rows fan nine cards right: they start at x 540 below the player's portrait (not
// at x 635 from y 11, where the portrait and the window's edge would hide their cards), and the
// flip pile and the stock wait under them.
constexpr SolPileRow kSlideRows[] = {
    {0, 23, PILE_TABLEAU, {38, 117, 197, 277, 357, 437}, {6, 118, 230, 341}, SOL_FAN_DOWN, false, 1,
     BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {24, 24, PILE_FLIP, 600, 425, SOL_FAN_DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {25, 25, PILE_WASTE, 10, 460, SOL_FAN_RIGHT, true, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_NONE},
    {26, 30, PILE_FOUNDATION, 540, {115, 165, 215, 265, 315}, SOL_FAN_RIGHT, true, 9, BUILD_NOTHING,
     EMPTY_NOTHING, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_NONE},
};
// clang-format on
constexpr SolPileTable kSlide = {kSlideRows};

// clang-format off
constexpr SolPileRow kSpiderRows[] = {
    {0, 6, PILE_TABLEAU, {129, 212, 295, 378, 461, 545, 628}, 9, SOL_FAN_DOWN, true, 25, BUILD_DOWN,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_WHOLE_RUNS, false, 2, 1, SOL_VIEW_OUTLINE},
};
// clang-format on
constexpr SolPileTable kSpider = {kSpiderRows, 17, 20, 2};

// clang-format off
// The columns lie 20 px left of x 78 to 648, so that the last ends left of the player's portrait.
constexpr SolPileRow kStrategyRows[] = {
    {0, 7, PILE_TABLEAU, {58, 139, 221, 302, 384, 465, 547, 628}, 10, SOL_FAN_DOWN, true, 13,
     BUILD_ANY, EMPTY_ANY, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, true, 0, 0, SOL_VIEW_OUTLINE},
    {8, 8, PILE_FLIP, 365, 395, SOL_FAN_DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {9, 12, PILE_FOUNDATION, {92, 182, 474, 566}, 393, SOL_FAN_DOWN, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 1, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kStrategy = {kStrategyRows};

constexpr SolRowValue kTripletsColumns = {20, 150, 280, 410, 540, 670};
// clang-format off
constexpr SolPileRow kTripletsRows[] = {
    {0, 5, PILE_TABLEAU, kTripletsColumns, 113, SOL_FAN_RIGHT, true, 3, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 3, SOL_VIEWS_NONE},
    {6, 11, PILE_TABLEAU, kTripletsColumns, 232, SOL_FAN_RIGHT, true, 3, BUILD_NOTHING,
     EMPTY_NOTHING, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, {3, 3, 3, 3, 3, 2},
     SOL_VIEWS_NONE},
    {12, 17, PILE_TABLEAU, kTripletsColumns, 351, SOL_FAN_RIGHT, true, 3, BUILD_NOTHING,
     EMPTY_NOTHING, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, {3, 3, 3, 3, 3, 2},
     SOL_VIEWS_NONE},
    {18, 18, PILE_FOUNDATION, 340, 468, SOL_FAN_DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kTriplets = {kTripletsRows};

// clang-format off
// The foundations lie down the right edge below the player's portrait (from y 118, not 38), which
// would cover the first of them.
constexpr SolPileRow kYukonRows[] = {
    {0, 6, PILE_TABLEAU, {71, 153, 235, 317, 399, 481, 563}, 6, SOL_FAN_DOWN, true, 27,
     BUILD_DOWN_OTHER_SUIT, EMPTY_KING, TAKE_ANYWHERE, MOVE_ANY, false, Value::PlusPile(0),
     {1, 5, 5, 5, 5, 5, 5}, SOL_VIEW_OUTLINE},
    {7, 10, PILE_FOUNDATION, 711, SOL_RIGHT_FOUNDATION_YS, SOL_FAN_NONE, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kYukon = {kYukonRows, 17, 20, 2};

constexpr SolTypePileClass kOneDeckClasses2[] = {
    {SOL_BARONESS, {&MakeSolPile<BaronessHand>, 8, &kBaroness}},
    {SOL_BETSY, {&MakeSolPile<BetsyHand>, 5, &kBetsy}},
    {SOL_CLOCK, {&MakeSolPile<ClockHand>, 14, &kClock}},
    {SOL_FOURSEASONS, {&MakeSolPile<FourSeasonsHand>, 10, &kFourSeasons}},
    {SOL_PYRAMID, {&MakeSolPile<PyramidHand>, 11, &kPyramid}},
    {SOL_SCORPION, {&MakeSolPile<ScorpionHand>, 7, &kScorpion}},
    {SOL_SEAHAVEN, {&MakeSolPile<SeaHavenHand>, 18, &kSeaHaven}},
    {SOL_SHAMROCK, {&MakeSolPile<ShamrockHand>, 22, &kShamrock}},
    {SOL_SLIDE, {&MakeSolPile<SlideHand>, 31, &kSlide}},
    {SOL_SPIDER, {&MakeSolPile<SpiderHand>, 7, &kSpider}},
    {SOL_STRATEGY, {&MakeSolPile<StrategyHand>, 13, &kStrategy}},
    {SOL_TRIPLETS, {&MakeSolPile<TripletsHand>, 19, &kTriplets}},
    {SOL_YUKON, {&MakeSolPile<YukonHand>, 11, &kYukon}},
};

SolHand* Pile(int32_t index) {
  return solGame ? solGame->GetHand(index) : nullptr;
}

// The stock deals the next card once the flip pile's card has been placed.
void RefillFlipPileFromStock(const SolHand* hand) {
  if (solGame && !solGame->undoing && hand->kind == PILE_FLIP && StockHasCards()) DealFromStock();
}

// The pyramid's rows: their y and the x of their first place; each next place lies 80 further
// right.
constexpr int32_t kPyramidRowCount = 7;
constexpr int32_t kPyramidRowY[kPyramidRowCount] = {26, 71, 111, 151, 191, 231, 271};
constexpr int32_t kPyramidApexX = 351;
constexpr int32_t kPyramidPlaceStep = 80;
constexpr int32_t kPyramidWasteStep = 14;
constexpr int32_t kPyramidPileStep = 15;

}  // namespace

bool GetPyramidPlace(int32_t place, int32_t* x, int32_t* y) {
  if (place < 0 || place >= PyramidHand::PLACES) return false;
  int32_t row = 0;
  while (place >= (row + 1) * (row + 2) / 2) ++row;
  const int32_t first = row * (row + 1) / 2;
  *x = kPyramidApexX - kPyramidPlaceStep / 2 * row + kPyramidPlaceStep * (place - first);
  *y = kPyramidRowY[row];
  return true;
}

BaronessHand::BaronessHand() : SolTableHand(kBaroness) {}

BetsyHand::BetsyHand() : SolTableHand(kBetsy) {}

bool BetsyHand::CanAccept(SolCard* card) {
  // Foundation p builds by p ranks.
  return !IsBuriedIn(card, PILE_FLIP) && AcceptsByRankStep(this, card, index);
}

ClockHand::ClockHand() : SolTableHand(kClock) {}

bool ClockHand::CanAccept(SolCard* card) {
  return card && !ComesFrom(card, PILE_WASTE) && card->GetRank() == index + 1;
}

void ClockHand::AddCards(SolCard* card) {
  if (card && index == KINGS && solGame && !solGame->dealing) {
    SolHand* centre = Pile(CENTRE);
    if (centre) centre->RemoveCards(card);
    // A king from an hour while the centre still holds its card brings no new one.
    if (centre && centre->Size() == 0 && StockHasCards()) DealFromStock();
  }
  SolHand::AddCards(card);
}

void ClockHand::RemoveCards(SolCard* card) {
  if (!card) return;
  if ((solGame && solGame->undoing) || card->GetRank() == index + 1) {
    SolHand::RemoveCards(card);
    return;
  }
  // A card dealt face down under the hour leaves without turning the hour's next card up.
  Remove(card);
  if (spread) RetreatPosition();
  if (SolCard* top = GetTopCard(); top && index != CENTRE) top->ShowBack();
  Relayout(-1);
}

FourSeasonsHand::FourSeasonsHand() : SolTableHand(kFourSeasons) {}

bool FourSeasonsHand::CanAccept(SolCard* card) {
  if (kind == PILE_FLIP && card && card->pile) return false;
  return !IsBuriedIn(card, PILE_FLIP) && SolHand::CanAccept(card);
}

PyramidHand::PyramidHand() : SolTableHand(kPyramid) {}

void PyramidHand::Setup(int32_t pileIndex) {
  SolTableHand::Setup(pileIndex);
  if (pileIndex == FLIP && solGame && solGame->GetRuleFlag(OPTION_NO_WASTE))
    CreateOutline(true, false);
}

void PyramidHand::AdvancePosition() {
  Step(1);
}

void PyramidHand::RetreatPosition() {
  Step(-1);
}

void PyramidHand::Step(int32_t sign) {
  if (!spread) return;
  // The pyramid's next place follows from its card count.
  if (index == PYRAMID) {
    GetPyramidPlace(Size(), &nextX, &nextY);
    return;
  }
  const int32_t down = kind == PILE_WASTE ? kPyramidWasteStep : kPyramidPileStep;
  if (fanDirection == HAND_FAN_DOWN) nextY += sign * down;
  if (fanDirection == HAND_FAN_RIGHT) nextX += sign * HAND_STEP_RIGHT;
}

void PyramidHand::AddCards(SolCard* card) {
  if (!card || !solGame) return;
  if (solGame->undoing) {
    AddCardWhileUndoing(card);
  } else {
    AddCardForMove(card);
  }
  Relayout(-1);
}

void PyramidHand::AddCardWhileUndoing(SolCard* card) {
  card->SetInPlay(true);
  if (card->pile && card->pile->kind == PILE_FOUNDATION) solGame->score--;
  Add(card);
  card->SetHandIndex(index);
  if (index == PYRAMID) {
    card->SetPriority(card->savedPriority);
    card->MoveTo(card->savedX, card->savedY);
  } else {
    card->SetPriority(GetNextPriority());
    card->MoveTo(nextX, nextY);
  }
  card->ShowFace();
  AdvancePosition();
  if (card->pile) card->pile->RemoveCards(card);
  DebugPrint("Undoing into hand number %d.\n", index);
  card->pile = this;
}

namespace {

void ClearSelectionOf(const SolCard* card) {
  if (card && solGame->selectedCards[0] == card) solGame->ClearSelection();
}

// Once the stock is out, an even number of cards besides the kings on the foundation means every
// pair is complete, so the game looks for an end.
bool PairsComplete(const SolHand* foundation) {
  if (StockHasCards()) return false;
  int32_t paired = 0;
  for (int32_t i = 0; i < foundation->Size(); ++i)
    paired += foundation->GetCard(i)->GetRank() != SOL_RANK_KING;
  return paired % 2 == 0;
}

}  // namespace

void PyramidHand::PassOnOlderFlipCard() {
  if (solGame->GetRuleFlag(OPTION_NO_WASTE)) {
    ClearSelectionOf(GetTopCard());
    return;
  }
  SolCard* older = GetCard(0);
  if (SolHand* waste = Pile(WASTE)) waste->AddCards(older);
  RemoveCards(older);
}

void PyramidHand::AddCardForMove(SolCard* card) {
  const bool dealing = solGame->dealing;
  if (index == FLIP && Size() > 0) PassOnOlderFlipCard();
  if (index == WASTE) {
    const SolHand* flip = Pile(FLIP);
    ClearSelectionOf(flip ? flip->GetCard(0) : nullptr);
    ClearSelectionOf(GetTopCard());
  }
  card->SetInPlay(true);
  if (!dealing) card->PushUndoRecord();
  Add(card);
  // A restore lays its cards out with the count it restored.
  if (kind == PILE_FOUNDATION && !dealing) solGame->score++;
  card->SetHandIndex(index);
  card->pile = this;
  card->savedPriority = card->GetPriority();
  card->SetPriority(GetNextPriority());
  if (!dealing) {
    card->savedX = card->GetOriginX();
    card->savedY = card->GetOriginY();
    card->MoveTo(nextX, nextY);
    AdvancePosition();
    card->ShowFace();
  }
  if (kind == PILE_FOUNDATION && (solGame->IsWon() || PairsComplete(this)))
    solGame->SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void PyramidHand::RemoveCards(SolCard* card) {
  if (!card) return;
  Remove(card);
  RetreatPosition();
  if (SolCard* top = GetTopCard()) top->ShowFace();
  Relayout(-1);
}

ScorpionHand::ScorpionHand() : SolTableHand(kScorpion) {}

SeaHavenHand::SeaHavenHand() : SolTableHand(kSeaHaven) {}

ShamrockHand::ShamrockHand() : SolTableHand(kShamrock) {}

void ShamrockHand::AddCards(SolCard* card) {
  if (card) StartFoundationsAt(this, card);
  SolHand::AddCards(card);
}

void ShamrockHand::AdvancePosition() {
  nextX += HAND_STEP_RIGHT;
}

void ShamrockHand::RetreatPosition() {
  nextX -= HAND_STEP_RIGHT;
}

SlideHand::SlideHand() : SolTableHand(kSlide) {}

bool SlideHand::CanAccept(SolCard* card) {
  return kind == PILE_TABLEAU && Size() == 0 && ComesFrom(card, PILE_FLIP);
}

void SlideHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  RefillFlipPileFromStock(this);
}

int32_t SlideHand::GetNextPriority() {
  return SolTableHand::GetNextPriority() + (kind == PILE_FOUNDATION ? 10 * index : 0);
}

SpiderHand::SpiderHand() : SolTableHand(kSpider) {}

StrategyHand::StrategyHand() : SolTableHand(kStrategy) {}

bool StrategyHand::CanAccept(SolCard* card) {
  const bool waitsForAllCards =
      kind == PILE_FOUNDATION || (kind == PILE_TABLEAU && ComesFrom(card, PILE_TABLEAU));
  if (waitsForAllCards) {
    const SolHand* flip = Pile(FLIP);
    if (StockHasCards() || (flip && flip->Size() > 0)) return false;
  }
  return SolHand::CanAccept(card);
}

void StrategyHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  RefillFlipPileFromStock(this);
}

TripletsHand::TripletsHand() : SolTableHand(kTriplets) {}

void TripletsHand::AddCards(SolCard* card) {
  SolHand::AddCards(card);
  CheckWonAfterFoundationCard(this);
}

void TripletsHand::AdvancePosition() {
  nextX += HAND_STEP_RIGHT;
}

void TripletsHand::RetreatPosition() {
  nextX -= HAND_STEP_RIGHT;
}

YukonHand::YukonHand() : SolTableHand(kYukon) {}

const SolPileClass* FindOneDeckPileClass2(int32_t type) {
  return FindPileClassIn(kOneDeckClasses2, type);
}
