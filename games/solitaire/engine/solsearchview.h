// The developer's search inspection view: every pile of one search state drawn as cards on the
// shell's main plane, a line of moves and win counts, and buttons that step the state's playout.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/solitaire/model/engine/solsearchframe.h"
#include "games/solitaire/model/engine/solsearchlayouts.h"
#include "gexlib/gexbutton.h"

class CardDisplay;
class gexText;
class gexView;

// One search pile as card pictures over an outline, with the card count of a stock or waste.
class SolStackDisplay {
 public:
  static constexpr int32_t OUTLINE_PICTURE = 27759;
  static constexpr int32_t OUTLINE_MARGIN = 5;
  static constexpr int32_t COUNT_TEXT_ID = 1001003;
  static constexpr int32_t OUTLINE_ID = 1001204;
  // The pyramid's apex, and the distances between its rows and between neighbours in a row.
  static constexpr int32_t PYRAMID_X = 311, PYRAMID_Y = 31, PYRAMID_STEP = 30;

  SolStackDisplay();
  ~SolStackDisplay();
  SolStackDisplay(const SolStackDisplay&) = delete;
  SolStackDisplay& operator=(const SolStackDisplay&) = delete;

  void Draw(const SolStack& stack, int32_t x, int32_t y);
  const CardDisplay* CardView(int32_t entry) const { return cardViews_[entry]; }
  const gexText* CountText() const { return countText_; }
  const gexView* OutlineView() const { return outlineView_; }

 private:
  std::array<CardDisplay*, SOL_STACK_CAPACITY> cardViews_;
  gexView* outlineView_;
  gexText* countText_;
};

class SolSearchDisplay;

// Next, All and Undo of the inspection view.
class SolSearchButton : public gexButton {
 public:
  enum Command : int32_t { NEXT = 4, ALL = 5, UNDO = 6 };
  static constexpr int32_t PICTURE = 3300200;

  SolSearchButton(SolSearchDisplay* display, Command command)
      : display_(display), command_(command) {}
  void Click() override;

 private:
  SolSearchDisplay* display_;
  Command command_;
};

// One search state's display, laid out by its row of the layout table. It owns the state.
class SolSearchDisplay {
 public:
  SolSearchDisplay(const SolSearchLayout& layout, std::unique_ptr<SolPlayoutSearch> state);
  ~SolSearchDisplay();
  SolSearchDisplay(const SolSearchDisplay&) = delete;
  SolSearchDisplay& operator=(const SolSearchDisplay&) = delete;

  // Deals the first game and draws it.
  void Start();
  void Draw();
  // Counts the game that just ended, says so in a message box and deals the next.
  void OnGameOver();
  // One move of the chooser (a position saved first, for Undo); a game that is over is counted
  // and a new one dealt instead.
  void Next();
  // Plays the game to its end.
  void All();
  // Back to the position before the last Next.
  void Undo();
  // Puts Undo, Next and All on the main plane.
  void AddButtons();

  SolPlayoutSearch& State() { return *state_; }
  int32_t Wins() const { return wins_; }
  int32_t Losses() const { return losses_; }
  const gexText* StatusText() const { return statusText_; }
  const SolStackDisplay& StackDisplay(int32_t place) const { return *stacks_[place]; }

 private:
  const SolSearchLayout& layout_;
  std::unique_ptr<SolPlayoutSearch> state_;
  std::vector<std::unique_ptr<SolStackDisplay>> stacks_;
  gexText* statusText_;
  SolSnapshotStore snapshots_;
  int32_t wins_ = 0;
  int32_t losses_ = 0;
};
