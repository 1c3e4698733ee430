/*
 * Runs the cribbage square on top of SquareGame and shows a written score beside each line.
 * Placing the flip pile's card turns the next one from the stock; once the square is full, the
 * card on that pile serves as the starter. Moves, undos and option changes end in ShowLineScores,
 * which works the points out afresh from the cards on the table. The text boxes belong to the main
 * plane and are found again by id.
 */
#include "games/solitaire/games/cribsquare.h"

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
#include "gexlib/platform/debug.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

using namespace SolRowNames;

// clang-format off
// Pile number = 4 x row + column.
constexpr SolPileRow kCribSquareRows[] = {
    {0, 15, TABLEAU, {100, 178, 256, 334}, {30, 143, 256, 369}, DOWN, true, 1, BUILD_ANY, EMPTY_ANY,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, O},
    {16, 16, FLIP, 482, 98, DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD,
     false, 0, 0, O},
    {17, 17, WASTE, 524, 224, DOWN, true, 4, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, false,
     0, 0, O},
};
constexpr SolPileTable kCribSquare = {kCribSquareRows};
// clang-format on

}  // namespace

const SolPileClass kCribSquarePiles = {&MakeSolPile<CribSquareHand>, 18, &kCribSquare};

CribSquareHand::CribSquareHand() : SolTableHand(kCribSquare) {}

void CribSquareHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  // Undo also takes cards off piles, and a deal in the middle of it would turn a card nobody asked
  // for, so nothing is dealt while undoing is set.
  if (!solGame || solGame->undoing || kind != PILE_FLIP || !solGame->stock) return;
  solGame->stock->DealCards();
  solGame->stock->Refresh();
}

namespace {

constexpr SquareShape kShape = {CRIB_GRID_CELLS, CRIB_FLIP, CRIB_WASTE, CRIB_WASTE_CAPACITY};
constexpr int32_t kOptionScoringSummary = 1;
constexpr int32_t kTextFont = 4;
constexpr int32_t kTextWidth = 54;
constexpr int32_t kTextHeight = 77;
constexpr int32_t kTextPriority = 100;
constexpr int32_t kTextAlignment = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;
// Texts 0-3 above the columns, 4 unused, 5-8 left of the rows, 9 the heels line.
constexpr int32_t kHeelsText = 4;
struct TextPlace {
  int32_t id, x, y, line;
};
constexpr TextPlace kPlaces[CRIB_SUMMARY_TEXTS] = {
    {CRIB_COLUMN_TEXT_ID, 100, 1, 4},     {CRIB_COLUMN_TEXT_ID + 1, 158, 1, 5},
    {CRIB_COLUMN_TEXT_ID + 2, 216, 1, 6}, {CRIB_COLUMN_TEXT_ID + 3, 274, 1, 7},
    {CRIB_HEELS_TEXT_ID, 422, 17, -1},    {CRIB_ROW_TEXT_ID, 44, 80, 0},
    {CRIB_ROW_TEXT_ID + 1, 44, 161, 1},   {CRIB_ROW_TEXT_ID + 2, 44, 242, 2},
    {CRIB_ROW_TEXT_ID + 3, 44, 323, 3},
};

std::string SummaryOf(const CribLineScore& score) {
  std::string text;
  for (const CribTextPiece& piece : DescribeCribLine(score)) {
    if (!text.empty()) text += "\n";
    const std::string format = GetShellString(piece.id);
    // Negative points mark a piece whose string has no number to fill in.
    text += piece.points < 0 ? format : FillNumbers(format, &piece.points, 1);
  }
  return text;
}

}  // namespace

CribSquare::CribSquare() : SquareGame(SOL_CRIBSQUARE, kShape, GetCribSquareLayout()) {
  MakeTexts();
}

CribSquare::~CribSquare() {
  for (gexText* text : texts)
    if (text) text->Hide();
}

bool CribSquare::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(GetCribSquareLayout(), GetSquareLimits(kShape), state, size, read) ==
         SolBlockFault::kNone;
}

void CribSquare::MakeTexts() {
  gexPlane* main = shell ? shell->pMainPlane : nullptr;
  if (!main) return;
  for (int32_t k = 0; k < CRIB_SUMMARY_TEXTS; ++k) {
    const TextPlace& place = kPlaces[k];
    texts[k] = main->GetText(place.id);
    // A text left on the plane by an earlier game is taken over as it is; only a new one needs its
    // colours and margins and starts hidden.
    if (texts[k]) continue;
    texts[k] = main->AddText(nullptr, place.id, "", kTextFont, kTextWidth, kTextHeight, place.x,
                             place.y, kTextPriority, kTextAlignment);
    texts[k]->SetBackColor(255, 238, 196);
    texts[k]->SetOutlineColor(0, 0, 0);
    texts[k]->SetMargins(3, 3);
    texts[k]->Hide();
  }
}

void CribSquare::ReadOptions() {
  SquareGame::ReadOptions();
  scoringSummary = GetOption(kOptionScoringSummary);
  ShowLineScores();
}

void CribSquare::AfterMove() {
  SquareGame::AfterMove();
  ShowLineScores();
}

void CribSquare::Undo() {
  Solitaire_Game::Undo();
  ShowLineScores();
}

void CribSquare::OptionsChanged() {
  SquareGame::OptionsChanged();
  ShowLineScores();
}

void CribSquare::FinishSquare() {
  SolHand* flip = GetHand(CRIB_FLIP);
  // The flip pile may already hold the starter, because removing its last placed card deals the
  // next one; a second deal would cover it.
  if (flip && flip->Size() == 0 && stock) stock->DealCards();
}

bool CribSquare::IsWon() {
  return gameOver && GetScore() >= CRIB_WINNING_SCORE;
}

bool CribSquare::IsLineComplete(int32_t line) {
  for (int32_t slot = 0; slot < CRIB_STARTER_SLOT; ++slot)
    if (GetHand(GetCribLineCell(line, slot))->Size() == 0) return false;
  // Four filled cells complete a line during play; after the end the starter must be there too.
  return !gameOver || GetHand(CRIB_FLIP)->Size() > 0;
}

// The four cells fill the first slots and the flip pile's top card the last; an empty cell leaves
// a default card in its slot.
CribLineScore CribSquare::ScoreLine(int32_t line) {
  SolRuleCard cards[CRIB_LINE_CARDS];
  for (int32_t slot = 0; slot < CRIB_STARTER_SLOT; ++slot)
    if (SolCard* card = GetHand(GetCribLineCell(line, slot))->GetCard(0))
      cards[slot] = {card->GetRank(), card->GetSuit()};
  if (SolCard* starter = GetHand(CRIB_FLIP)->GetTopCard())
    cards[CRIB_STARTER_SLOT] = {starter->GetRank(), starter->GetSuit()};
  return ScoreCribLine(cards, gameOver);
}

// During play a jack on the flip pile is just the next card to place, so it earns nothing before
// gameOver.
bool CribSquare::HasHeels() {
  SolCard* starter = GetHand(CRIB_FLIP)->GetTopCard();
  return gameOver && starter && starter->GetRank() == CRIB_RANK_JACK;
}

int32_t CribSquare::GetScore() {
  if (!gameOver && NothingToUndo()) return 0;
  int32_t total = HasHeels() ? CRIB_HEELS_POINTS : 0;
  // Unfinished lines add nothing to the total, though ShowLineScores describes them as well.
  for (int32_t line = 0; line < CRIB_LINES; ++line)
    if (IsLineComplete(line)) total += ScoreLine(line).Total();
  return total;
}

void CribSquare::ShowLineScores() {
  // Before the first move the texts are shown blank and no pile is read.
  const bool untouchedGame = !gameOver && NothingToUndo();
  for (int32_t k = 0; k < CRIB_SUMMARY_TEXTS; ++k) {
    gexText* text = texts[k];
    if (!text) continue;
    if (!scoringSummary) {
      text->Hide();
      continue;
    }
    if (untouchedGame) {
      text->SetText("");
      text->Show();
    } else if (k != kHeelsText) {
      text->SetText(SummaryOf(ScoreLine(kPlaces[k].line)).c_str());
      text->Show();
    }
  }
  gexText* heels = texts[kHeelsText];
  if (scoringSummary && !untouchedGame && heels && HasHeels()) {
    heels->SetText(GetShellString("SID_SOLITAIRE_HEELS_2POINTS").c_str());
    heels->Show();
  }
}
