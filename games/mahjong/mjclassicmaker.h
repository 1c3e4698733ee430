// Redived Izivi's layout maker on the screen: the half-tile grid the player clicks to make tiles,
// the tiles dragged, stacked and taken away, the panel with the tile count, the steps of loading,
// clearing and saving a layout and the dialog that names it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "games/mahjong/mjclassicdisplay.h"
#include "games/mahjong/model/mjclassiclayoutlist.h"
#include "games/mahjong/model/mjclassicmaker.h"
#include "gexlib/gexdialogbox.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

class MJLayoutMakerGame;
class MJLayoutMakerDisplay;

extern MJLayoutMakerGame* mjLayoutMaker;
extern MJLayoutMakerDisplay* mjLayoutMakerDisplay;

// The layout maker's menu and its commands.
constexpr int32_t MJMENU_MAKER = 3005006;
constexpr int32_t MJCMD_NEW_LAYOUT = 3005007;
constexpr int32_t MJCMD_LOAD_LAYOUT = 3005008;
constexpr int32_t MJCMD_SAVE_LAYOUT = 3005009;
constexpr int32_t MJCMD_LAYOUT_MAKER = 3005012;

// The maker's steps (the state's maker phase).
enum MJMakerPhase : int32_t {
  MJMAKER_ENTER = 0,
  MJMAKER_LAYOUT_CHOSEN = 1,
  MJMAKER_CHOOSER_CANCELLED = 2,
  MJMAKER_NAMED = 3,
};

// Where a tile held by its centre at the pointer would stand.
struct MahjongCell {
  int32_t x, y, z;
};

// A tile of the layout being made: a blank tile the pointer presses, drags and drops.
class MahjongMakerTile : public MahjongTileDisplay {
 public:
  void ShowRecord(int32_t index, const MahjongTileRecord& record);
  void SetPressed(bool pressed) { pressed_ = pressed; }
  // Follows the pointer, snapping to the place the tile would take.
  void Follow(int32_t px, int32_t py);

  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void OnRightDown(gexEvent* event) override;
  void OnMouseMove(gexEvent* event) override;

 private:
  bool pressed_ = false;
};

// The board under the tiles; a click on it makes a tile.
class MahjongLayoutGrid : public gexView {
 public:
  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;
};

class MJLayoutMakerDisplay {
 public:
  MJLayoutMakerDisplay();
  ~MJLayoutMakerDisplay();

  void Refresh();
  // The cell under a pointer for the tile (-1 a new one); false where no layer is free.
  bool PointToCell(int32_t px, int32_t py, int32_t tile, MahjongCell& cell) const;
  // A press on the grid: a new tile where the pointer is, held by the pointer.
  void PressGrid(int32_t px, int32_t py);
  // The tile released at the pointer: it takes the place there, keeps its old one where no layer
  // is free, or leaves the layout off the board; with `remove` it leaves the layout.
  void DropTile(int32_t tile, int32_t px, int32_t py, bool remove);
  MahjongMakerTile* GetTile(int32_t index) { return tiles_[size_t(index)].get(); }

 private:
  std::array<std::unique_ptr<MahjongMakerTile>, MAHJONG_MAXTILES> tiles_;
  std::unique_ptr<MahjongLayoutGrid> grid_;
  std::unique_ptr<gexView> panel_;
  std::unique_ptr<gexText> count_;
  std::unique_ptr<gexText> instructions_;
};

class LayoutNameDialog : public gexDialogBox {
 public:
  static constexpr int32_t BACKGROUND = 3600243;
  enum { EDIT_NAME = 1, BUTTON_OK = 2, BUTTON_CANCEL = 3 };

  LayoutNameDialog();
  void CreateControls() override;
  void OnButton(int32_t id) override;

 private:
  void ClearName();
};

class MJLayoutMakerGame {
 public:
  MJLayoutMakerGame(MJMahjongState& state, MahjongLayoutFiles files, std::string classicName);
  ~MJLayoutMakerGame();
  MJLayoutMakerGame(const MJLayoutMakerGame&) = delete;
  MJLayoutMakerGame& operator=(const MJLayoutMakerGame&) = delete;

  MJLayoutMakerRules& Rules() { return rules_; }
  const MahjongLayoutFiles& Files() const { return files_; }
  // Runs at every cue of the room script.
  void MakerStep();
  // The layout's tiles taken away (the New Layout command, once confirmed).
  void ClearLayout();
  // The checks, then the name dialog; a layout that fails a check is explained and not saved.
  void SaveLayout();
  // The name dialog's answer: the layout is written under the name to the path at the next step;
  // an empty name (Cancel) writes nothing.
  void NameLayout(const std::string& name, const std::string& path);
  LayoutNameDialog* GetNameDialog() const { return nameDialog_; }

 private:
  void LoadMakerLayout();
  void WriteNamedLayout();

  MJLayoutMakerRules rules_;
  MahjongLayoutFiles files_;
  std::string classicName_;
  LayoutNameDialog* nameDialog_ = nullptr;
  std::string pendingName_;
};
