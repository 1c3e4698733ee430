// Redived Izivi's dialogs: the score at the end of a game, the replay choices after it and the
// layout chooser with its preview.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/mahjong/mahjongenddialogs.h"
#include "games/mahjong/mjclassicdisplay.h"
#include "games/mahjong/mjclassicroom.h"
#include "games/mahjong/model/mjclassiclayoutlist.h"
#include "gexlib/gexdialogbox.h"
#include "gexlib/gexlistbox.h"

class RolloverHelpBox;

// The chooser's list: the built-in layouts in one colour, the player's own in the ink of text.
class LoadLayoutListBox : public gexListBox {
 public:
  explicit LoadLayoutListBox(const std::vector<MahjongLayoutEntry>* entries) : entries_(entries) {}
  void DrawItem(int32_t item, int32_t row) override;

 private:
  const std::vector<MahjongLayoutEntry>* entries_;
};

class MJMahjongScoreDialog : public MahjongScoreDialog {
 public:
  // Why a game ended on the clock, under the title.
  static constexpr int32_t TEXT_ENDING = 20;

  // With advance, OK leads on to the replay dialog.
  explicit MJMahjongScoreDialog(bool advance);
  void CreateControls() override;
  void OnButton(int32_t id) override;

 private:
  void AddMahjongSeatRow(int32_t seat, int32_t y);

  bool advance_;
};

class MJMahjongReplayDialog
    : public MahjongGameReplayDialog<MJReplayChoice, mjMahjongGame,
                                     &MJMahjongGame::IsReplayChoiceEnabled,
                                     &MJMahjongGame::ChooseReplay, &MJMahjongGame::LeaveAfterGame> {
 public:
  MJMahjongReplayDialog();
};

class LoadLayoutDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600245;
  static constexpr int32_t PREVIEW_FRAME = 3005111;
  enum { BUTTON_OK = 1, BUTTON_CANCEL = 2, BUTTON_DELETE = 4, LIST = 10, TEXT_NAME = 11 };

  LoadLayoutDialog();
  ~LoadLayoutDialog() override;
  void CreateControls() override;
  void OnButton(int32_t id) override;
  void OnListBoxSelect(int32_t id) override;
  void HandleEvent(gexEvent* event) override;

  // The layouts the list shows, in its order.
  const std::vector<MahjongLayoutEntry>& GetEntries() const { return entries_; }
  int32_t GetSelectedRow() const;
  void SelectRow(int32_t row);
  RolloverHelpBox* GetHelpBox() const { return helpBox_; }
  gexListBox* GetList() const { return list_; }

 private:
  void FillList();
  // Up, Down, Page Up, Page Down, Home and End move the selection; false for any other key.
  bool MoveSelection(int32_t key);
  void ShowPreview(int32_t row);
  void DeleteSelected();

  std::vector<MahjongLayoutEntry> entries_;
  gexListBox* list_ = nullptr;
  RolloverHelpBox* helpBox_ = nullptr;
  MahjongTileTable savedTiles_{};
  std::array<std::unique_ptr<MahjongTileDisplay>, MAHJONG_MAXTILES> preview_;
};
