// Raziriz Edodiv on the screen: a tile actor per grid cell that turns over when clicked, a panel
// per seated player with the score line, six triplet markers, the message panel at the start of
// a grid and the showdown dialog at the end of a game. It is rebuilt from the state and holds no
// game data of its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "games/mahjong/model/mjmemorystate.h"
#include "gexlib/gexdialogbox.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

class gexButton;
class gexScript;

// The pictures of the game.
constexpr int32_t MJMVIEW_TRIPLET_MARKER = 3005000;
constexpr int32_t MJMVIEW_MESSAGE_PANEL = 3005001;
constexpr int32_t MJMVIEW_SHOWDOWN_MARKER = 2300604;
// The tile sets' backs (cel 2), by tile set: Chinese, Egyptian.
constexpr int32_t MJMVIEW_BACKS[2] = {2044, 1050};

struct MJMemoryPoint {
  int32_t x, y;
};

// Where the tile of a cell is drawn on a grid.
MJMemoryPoint MemoryTilePosition(int32_t gridKind, int32_t x, int32_t y);
// Where a seat's figure stands: seat 0 at the top right, seat 1 at the top left.
MJMemoryPoint MemoryCharacterPosition(int32_t seat);
// The face-up cel of a tile shows its face; a face-down tile shows its back.
bool IsMemoryTileFaceUp(const MJMemoryState& state, MJMemoryTile tile);

class MJMemoryTileDisplay : public gexActor {
 public:
  // Shows the cell face up or down at its place on the grid.
  void ShowAt(int32_t x, int32_t y);
  // Shows no cell.
  void Forget();
  int32_t GetColumn() const { return column_; }
  int32_t GetRow() const { return row_; }
  // Plays the pair's removal over the tile; the tile that carries the script plays the pair's
  // sound and cues the script when its animation ends.
  void AnimateRemoval(gexScript* script);

  bool FilterEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;

 private:
  int32_t column_ = -1;
  int32_t row_ = -1;
};

// The cels of a seat's plaque: lit for the player on turn, at rest.
constexpr int32_t MJM_PLAQUE_LIT = 0;
constexpr int32_t MJM_PLAQUE_AT_REST = 1;

// A seat's figure with its plaque and name, and the score line under the name.
class MJMemoryPlayerDisplay {
 public:
  explicit MJMemoryPlayerDisplay(int32_t seat);
  ~MJMemoryPlayerDisplay();

  void UpdateText();
  void ShowCharacter();
  void ShowPlaque(int32_t cel);
  int32_t GetPlaqueCel() const { return plaque_ ? plaque_->GetCel() : -1; }
  const gexText* GetScoreText() const { return score_.get(); }

 private:
  int32_t seat_;
  std::unique_ptr<gexView> plaque_;
  std::unique_ptr<gexText> name_;
  std::unique_ptr<gexText> score_;
};

// The panel that tells who begins a grid and whether the tiles are about to be shown.
class MJMemoryMessageDisplay {
 public:
  MJMemoryMessageDisplay();
  // With a name, who begins; with a round above 0, the round's line.
  void Show(const char* name, int32_t round);
  void HideAll();
  const gexText& GetNameText() const { return *nameText_; }
  const gexText& GetRoundText() const { return *roundText_; }
  bool IsShown() const { return !view_->IsHidden(); }

 private:
  std::unique_ptr<gexView> view_;
  std::unique_ptr<gexText> nameText_;
  std::unique_ptr<gexText> roundText_;
};

class MJMemoryShowdownDialog : public gexDialogBox {
 public:
  static constexpr int32_t BUTTON_OK = 100;
  static constexpr int32_t TEXT_GRID = 100;
  static constexpr int32_t TEXT_TRIPLET_FACTOR = 104;

  MJMemoryShowdownDialog();
  void CreateControls() override;
  void OnButton(int32_t id) override;
  gexButton* GetOkButton() const { return ok_; }
  gexView* GetMarker() const { return marker_; }
  gexText* GetTitle() const { return title_; }

 private:
  void CreateOnePlayerControls();
  void CreateTwoPlayerControls();

  gexButton* ok_ = nullptr;
  gexText* title_ = nullptr;
  gexView* marker_ = nullptr;
};

class MJMemoryDisplay {
 public:
  MJMemoryDisplay();
  ~MJMemoryDisplay();

  void Setup();
  // The room picture, the panels and markers; unless panels only, every tile anew.
  void Refresh(bool panelsOnly);
  void StopAnimations();
  void ShowShowdown();
  // A restored game is not over: its showdown goes.
  void CloseShowdown();

  MJMemoryTileDisplay* FindTileDisplay(MJMemoryTile tile);
  MJMemoryPlayerDisplay* GetPlayerDisplay(int32_t seat);
  MJMemoryMessageDisplay& GetMessageDisplay() { return *message_; }
  MJMemoryShowdownDialog* GetShowdown() const { return showdown_; }
  const gexView& GetTripletMarker(int32_t i) const { return *markers_[size_t(i)]; }
  void PlaceTripletMarkers(int32_t x, int32_t y);

 private:
  std::array<std::unique_ptr<gexView>, MJ_MEMORY_TRIPLET_MARKERS> markers_;
  std::array<std::unique_ptr<MJMemoryPlayerDisplay>, MAHJONG_MAXPLAYERS> players_;
  MJMemoryShowdownDialog* showdown_ = nullptr;
  std::array<std::unique_ptr<MJMemoryTileDisplay>, MJ_MEMORY_CELLS> tiles_;
  std::unique_ptr<MJMemoryMessageDisplay> message_;
};
