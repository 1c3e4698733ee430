// Crosswords' own dialogs: choosing a puzzle by difficulty, size and set, the two-player final
// score with the next puzzle's choice, and the player count before the game starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/crosswords/model/crosswordcluelist.h"
#include "gexlib/gexdialogbox.h"
#include "gexlib/gexlistbox.h"
#include "gexlib/gextext.h"
#include "shell/gameselect.h"

// The choose dialog's control ids.
enum CrossWordChooseControl : int32_t {
  CROSSWORD_CHOOSE_OK = 150,
  CROSSWORD_CHOOSE_CANCEL = 151,
  CROSSWORD_CHOOSE_CLEAR = 152,
  CROSSWORD_DIFFICULTY_GROUP = 153,
  CROSSWORD_CHOOSE_EASY = 158,
  CROSSWORD_CHOOSE_MEDIUM = 160,
  CROSSWORD_CHOOSE_HARD = 162,
  CROSSWORD_SIZE_13 = 163,
  CROSSWORD_SIZE_15 = 164,
  CROSSWORD_SIZE_BONUS = 165,
  CROSSWORD_SIZE_GROUP = 166,
  CROSSWORD_FIRST_SET = 167,
  CROSSWORD_SET_GROUP = 174,
  CROSSWORD_TITLE_LIST = 191,
  CROSSWORD_DIFFICULTY_BOX = 192,
  CROSSWORD_SIZE_BOX = 193,
  CROSSWORD_SET_BOX = 194,
};

// A title row: completed puzzles in the completed font.
class CrossWordTitleListBoxText : public gexListBoxText {
 public:
  explicit CrossWordTitleListBoxText(gexListBox* owner) : gexListBoxText(owner) {}
  void SetRow(const char* rowText, int32_t rowFont, uint32_t backColour, int32_t rowPriority,
              bool selected) override;
};

class CrossWordTitleListBox : public gexListBox {
 public:
  gexListBoxText* CreateRowText() override;
};

// The help line: the text of the control under the pointer.
class CrossWordChooseHelpText : public gexText {
 public:
  void Register(gexFeature* control, const char* text);
  void HandleEvent(gexEvent* event) override;

 private:
  std::vector<std::pair<gexFeature*, std::string>> controls_;
};

class CrossWordChooseCWDlg : public gexDialogBox {
 public:
  CrossWordChooseCWDlg();
  void CreateControls() override;
  void SelectPuzzle(int32_t index);
  void RefreshList();
  void OnCheckBox(int32_t id) override;
  void OnButton(int32_t id) override;
  void HandleEvent(gexEvent* event) override;
  // The category the checked buttons name ("Easy 13x13").
  std::string CheckedCategory() const;
  int32_t CheckedId(int32_t group) const;

 private:
  void Check(int32_t id, int32_t group);

  bool busy_ = false;
  CrossWordAvailableClueLists catalogue_;
  CrossWordCategories categories_;
  CrossWordChooseHelpText* help_ = nullptr;
};

// The two-player final score: both names and scores, and how to go on.
class CrossWordEnd2PlayerDlg : public gexDialogBox {
 public:
  enum { SAME = 187, RANDOM = 188, CHOOSE = 189, CHOICE_GROUP = 156, OK = 150, CANCEL = 151 };
  CrossWordEnd2PlayerDlg();
  void CreateControls() override;
  void ShowScores(const std::string& name0, int32_t score0, const std::string& name1,
                  int32_t score1);
  void OnButton(int32_t id) override;
};

// One or two players, before Crosswords starts.
class CrosswordsGameSelectDialog : public GameSelectDialog {
 public:
  CrosswordsGameSelectDialog();
  ~CrosswordsGameSelectDialog() override;
  void CreateControls() override;
  void OnButton(int32_t id) override;
};
// The open player-count dialog; null while none is open.
extern CrosswordsGameSelectDialog* gCrosswordsGameSelectDialog;
