#include "games/solitaire/solvariantgame.h"

#include "games/solitaire/model/solvariants.h"
#include "games/solitaire/solhand.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"

SolVariantGame::SolVariantGame(int32_t gameType)
    : type(gameType), piles(std::size_t(GetHandCount(gameType)), nullptr) {}

SolVariantGame::~SolVariantGame() {
  for (SolHand* pile : piles) delete pile;
}

void SolVariantGame::CreateHands() {
  for (std::size_t i = 0; i < piles.size(); ++i) {
    SolHand*& pile = piles[i];
    if (!pile) {
      pile = MakePile();
      pile->Setup(int32_t(i));
    } else {
      pile->Clear();
    }
    pile->nextX = pile->homeX;
    pile->nextY = pile->homeY;
    pile->faceDownDealt = 0;
    if (!KeepsSlotShadows(type)) pile->HideShadows();
    if (pile->baseMarker) pile->baseMarker->Hide();
  }
}

SolHand* SolVariantGame::GetHand(int32_t index) {
  return index >= 0 && std::size_t(index) < piles.size() ? piles[std::size_t(index)] : nullptr;
}

int32_t SolVariantGame::GetSaveSize() {
  return GetVariantSaveBytes(type);
}

void SolVariantGame::SaveVariantBlock(const SolVariantLayout& layout,
                                      const std::vector<int32_t>& counters, uint8_t* block) {
  if (!block) return;
  SolVariantState state;
  for (SolHand* pile : piles) {
    std::vector<int32_t> cards;
    for (int32_t k = 0; pile && k < pile->Size(); ++k)
      cards.push_back(deck->IndexOf(pile->GetCard(k)));
    state.piles.push_back(cards);
    state.nextX.push_back(pile ? pile->nextX : 0);
    state.nextY.push_back(pile ? pile->nextY : 0);
  }
  state.counters = counters;
  WriteVariantState(layout, state, block);
  SaveCommonState(block + GetVariantOwnBytes(type));
}

bool SolVariantGame::ReadVariantBlock(const SolVariantLayout& layout,
                                      const SolVariantLimits& limits, const uint8_t* block,
                                      SolVariantState& state) {
  const SolBlockFault fault =
      ::ReadVariantBlock(layout, limits, block, std::size_t(GetSaveSize()), state);
  if (fault == SolBlockFault::kNone) return true;
  // The room refuses such a block before the game is touched; this is the last guard.
  DebugPrint("Solitaire: saved game refused: %s\n", DescribeBlockFault(fault));
  ReportAssertion("false", "solgames", __LINE__);
  return false;
}

void SolVariantGame::RestoreVariantTable(const uint8_t* block, const SolVariantState& state) {
  Solitaire_Game::RestoreGame(block);
  RestoreCommonState(block + GetVariantOwnBytes(type));
  dealing = true;
  for (std::size_t p = 0; p < piles.size() && p < state.piles.size(); ++p) {
    for (int32_t card : state.piles[p]) piles[p]->AddCards(deck->GetCard(card));
    piles[p]->nextX = state.nextX[p];
    piles[p]->nextY = state.nextY[p];
  }
  dealing = false;
}
