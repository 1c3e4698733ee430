// Word Search's dialogs: choosing a word list, deleting one of the player's lists, the end of a
// two-player game, and making a word list of the player's own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gexlib/gexdialogbox.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gextext.h"

class WordSearchGame;

// A help line for the control under the pointer.
class WordSearchHelpText : public gexText {
 public:
  struct Entry {
    gexFeature* control;
    std::string line;
  };
  void SetEntries(std::vector<Entry> entries) { entries_ = std::move(entries); }
  void HandleEvent(gexEvent* event) override;

 private:
  std::vector<Entry> entries_;
};

// "Choose a Vararu": a category, then one of its lists; OK starts a puzzle from it.
class WordSearchChooseWLDlg : public gexDialogBox {
 public:
  enum { BUTTON_OK = 50, BUTTON_CANCEL = 51, LIST_CATEGORIES = 59, LIST_TITLES = 60 };
  explicit WordSearchChooseWLDlg(WordSearchGame& game);
  void CreateControls() override;
  void OnButton(int32_t id) override;
  void OnListBoxSelect(int32_t id) override;
  // Shows the list of that catalogue index as the choice.
  void SelectList(int32_t index);

 private:
  void FillTitles();
  WordSearchGame& game_;
};

// "Delete Word List": one of the player's own lists, never the one in play.
class WordSearchDeleteWLDlg : public gexDialogBox {
 public:
  enum { BUTTON_CLOSE = 56, BUTTON_DELETE = 57, LIST_TITLES = 60 };
  WordSearchDeleteWLDlg();
  void CreateControls() override;
  void OnButton(int32_t id) override;
  void OnListBoxSelect(int32_t /*id*/) override {}
  // The list in play, which the dialog refuses to delete.
  void SetCurrentTitle(const std::string& title);
  const std::string& GetCurrentTitle() const { return currentTitle_; }

 private:
  std::string currentTitle_;
};

// "Dero Vizozuva - Play Again": the scores and what to play next.
class WordSearchEnd2PlayerDlg : public gexDialogBox {
 public:
  enum {
    BUTTON_OK = 50,
    BUTTON_CANCEL = 51,
    CHOICE_GROUP = 63,
    CHOICE_SAME_PUZZLE = 64,
    CHOICE_SAME_LIST = 65,
    CHOICE_RANDOM = 66,
    CHOICE_SELECT = 67,
  };
  explicit WordSearchEnd2PlayerDlg(WordSearchGame& game);
  void CreateControls() override;
  void OnButton(int32_t id) override;
  void ShowScores(int32_t score0, int32_t score1);

 private:
  WordSearchGame& game_;
};

// The word entry: letters only.
class WordSearchEditBox : public gexEditBox {
 public:
  void OnKey(gexEvent* event) override;
};

// The title entry of a new list: printable characters only.
class WordSearchTitleEditBox : public gexEditBox {
 public:
  void OnKey(gexEvent* event) override;
};

class WordSearchCreateWLDlg;

// "New Word List Title": asks for the title, then saves the list under it.
class WordSearchCreateGetTitleDlg : public gexDialogBox {
 public:
  enum { BUTTON_OK = 50, BUTTON_CANCEL = 51, EDIT_TITLE = 68 };
  explicit WordSearchCreateGetTitleDlg(WordSearchCreateWLDlg& owner);
  void CreateControls() override;
  void HandleEvent(gexEvent* event) override;
  void OnButton(int32_t id) override;

 private:
  WordSearchCreateWLDlg& owner_;
};

// "Create New Word List": words taken from the lists or typed, saved as a list of the player's.
class WordSearchCreateWLDlg : public gexDialogBox {
 public:
  enum {
    BUTTON_ADD_ONE = 52,
    BUTTON_ADD_ALL = 53,
    BUTTON_ADD_TYPED = 54,
    BUTTON_DELETE = 55,
    BUTTON_CLOSE = 56,
    BUTTON_SAVE = 58,
    LIST_GROUPS = 59,
    LIST_LISTS = 60,
    LIST_WORDS = 61,
    LIST_NEW = 62,
    EDIT_WORD = 69,
  };
  WordSearchCreateWLDlg();
  void CreateControls() override;
  void HandleEvent(gexEvent* event) override;
  void OnButton(int32_t id) override;
  void OnListBoxSelect(int32_t id) override;
  void OnEditBoxChange(int32_t id) override;
  void SelectList(int32_t index);
  // Saves the new list under the title; false when nothing was saved.
  bool SetTitleAndSave(const std::string& title);
  std::vector<std::string> GetNewWords() const;
  void UpdateButtons();

 private:
  void FillLists();
  void FillWords();
  void AddWord(const std::string& word, bool sort);
  void OpenTitleDialog();
  void Close();
  bool IsEnabled(int32_t button) const;

  std::string title_;
  int32_t lastEventType_ = 0;
};
