// The reward tag of a game room: the signed-in player's balance and last rewards in the lower
// right corner, opened and closed by its glinting button. Only a shell with rewards on makes it.
#pragma once

#include <cstdint>
#include <string>

#include "gexlib/gexbutton.h"
#include "gexlib/gexscript.h"
#include "gexlib/gexview.h"

class RewardTagDisplay;
class gexText;

// Opens and closes the tag; a glint runs over it every 5 to 14 seconds.
class RewardsOpenButton : public gexButton {
 public:
  explicit RewardsOpenButton(RewardTagDisplay* owner);
  ~RewardsOpenButton() override;

  void Hide() override;
  void Show() override;
  void Click() override;
  // Counts down to the next glint.
  void Doit() override;

  gexProp* GetGlint() const { return glint; }
  int32_t GetCountdown() const { return countdown; }

 private:
  RewardTagDisplay* tag;
  gexProp* glint;
  int32_t countdown;
};

// The box of the last rewards: four lines, the newest first; it opens to all four while the
// pointer is over it and two or more are there.
class RewardsTriggerTextBox : public gexView {
 public:
  static constexpr int32_t NUM_LINES = 4;

  explicit RewardsTriggerTextBox(RewardTagDisplay* owner);
  ~RewardsTriggerTextBox() override;

  bool FilterEvent(gexEvent* event) override;
  void OnMouseMove(gexEvent* event) override;
  void Hide() override;

  void MakeLines();
  void AddTrigger(int32_t rewardId);
  void Refresh(bool expand);
  gexText* GetLine(int32_t i) const { return i >= 0 && i < NUM_LINES ? lines[i] : nullptr; }
  bool IsExpanded() const { return GetCel() == 1; }

 private:
  RewardTagDisplay* tag;
  gexText* lines[NUM_LINES] = {};
};

// The tag. Its own view is the open tag (2600000), or its opening or closing animation.
class RewardTagDisplay : public gexProp {
 public:
  RewardTagDisplay();
  ~RewardTagDisplay() override;

  bool FilterEvent(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void OnMouseMove(gexEvent* event) override;
  void Hide() override;
  // Shows the tag as the stored state and a running animation say.
  void Show() override;

  // Builds the parts, all hidden.
  void Setup();
  void AddTrigger(int32_t rewardId);
  void PlayRewardSound();
  void StartAnimation(bool opening);

  // What the tag shows and stores, from the shell and the signed-in player; a shell with a reward
  // ledger answers the balance.
  virtual bool RewardsOn();
  virtual int32_t GetBalance() { return 0; }
  virtual std::string GetTriggerName(int32_t rewardId);
  virtual int32_t GetTriggerValue(int32_t rewardId);
  bool IsOpen();
  void SetOpen(bool open);

  bool IsAnimating() const { return animating; }
  void SetAnimating(bool on) { animating = on; }
  RewardsOpenButton* GetButton() const { return button; }
  gexText* GetBalanceText() const { return balance; }
  gexView* GetPlate() const { return plate; }
  RewardsTriggerTextBox* GetTriggerBox() const { return triggers; }
  gexView* GetHighlight() const { return highlight; }

 private:
  bool animating = false;
  RewardsOpenButton* button = nullptr;
  gexText* balance = nullptr;
  gexView* plate = nullptr;
  RewardsTriggerTextBox* triggers = nullptr;
  gexView* highlight = nullptr;
};

// The tag's opening or closing: its picture plays once, then the tag shows its new state.
class RewardsOpenTagScript : public gexScript {
 public:
  RewardsOpenTagScript(bool opening, RewardTagDisplay* tag);
  ~RewardsOpenTagScript() override;
  void ChangeState() override;

 private:
  bool opening;
  RewardTagDisplay* tag;
};
