// The developers' view of a game type's table before its game exists: the type's piles from its
// pile class, laid out empty, with nothing dealt.
#pragma once

#include <cstdint>

#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/games/soltablehand.h"

class SolLayoutGame : public Solitaire_Game {
 public:
  explicit SolLayoutGame(const SolPileClass& piles) : pileClass(piles) {}
  ~SolLayoutGame() override;

  void CreateHands() override { CreateOrResetPiles(pileClass, piles); }
  // Nothing is dealt: the deal ends as it begins.
  void BeginDeal() override { dealing = false; }
  SolHand* GetHand(int32_t index) override;
  // The piles' rule options are the type's option bits, as in the type's game.
  bool GetRuleFlag(int32_t option) override { return GetOption(option); }

 private:
  const SolPileClass& pileClass;
  SolHand* piles[SOL_MAX_PILES] = {};
};
