// One Flindle board on the screen: the rules' board with its shooter and the piece in flight, the
// views that show them, and the effects a landing plays out before the board may fire again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "games/flindle/model/flindleboard.h"
#include "games/flindle/model/flindlehost.h"
#include "games/flindle/model/flindlelevel.h"
#include "games/flindle/model/flindlematch.h"
#include "games/flindle/model/flindleshooter.h"
#include "games/flindle/model/flindleshot.h"
#include "gexlib/gexrect.h"
#include "gexlib/gexview.h"

// Pictures of the game.
enum FlindleView : int32_t {
  FLINDLE_VIEW_BOARD_SPACE = 2449,
  FLINDLE_VIEW_GLOW = 2450,
  FLINDLE_VIEW_PIECES_MARBLED = 2451,
  FLINDLE_VIEW_SPECIALS = 2452,
  FLINDLE_VIEW_SHOOTER = 2453,
  FLINDLE_VIEW_EXPLOSION = 2460,  // and 2461, 2462
  FLINDLE_VIEW_SHOOTER_LIT = 2469,
  FLINDLE_VIEW_TOUCH = 2507,
  FLINDLE_VIEW_BURST = 2508,
  FLINDLE_VIEW_PIECES_SOLID = 2509,
  FLINDLE_VIEW_WIPEOUT_FADE = 2510,
  FLINDLE_VIEW_WIPEOUT_LEFT = 2511,
  FLINDLE_VIEW_WIPEOUT_RIGHT = 2512,
  FLINDLE_VIEW_WIPEOUT = 2514,
  FLINDLE_VIEW_BOARD_STARS = 2521,
  FLINDLE_VIEW_LIGHT = 2522,
  FLINDLE_VIEW_CEILING_SHAFT = 2523,
  FLINDLE_VIEW_SPIN_SOLID = 2532,
  FLINDLE_VIEW_SPIN_MARBLED = 2533,
  FLINDLE_VIEW_SPIN_WILD = 2534,
};

// Sounds of the game.
enum FlindleSound : int32_t {
  FLINDLE_SOUND_FIRE = 3014400,
  FLINDLE_SOUND_WIPEOUT = 3014401,
  FLINDLE_SOUND_WILDCARD = 3014402,
  FLINDLE_SOUND_MATCH = 3014403,
  FLINDLE_SOUND_FALL = 3014404,
  FLINDLE_SOUND_MATCH_WON = 3014405,
  FLINDLE_SOUND_BONUS_CREDIT = 3014406,
  FLINDLE_SOUND_CREDIT_SPENT = 3014407,
  FLINDLE_SOUND_BOMB = 3014408,
  FLINDLE_SOUND_DEAD_ZONE = 3014420,
  FLINDLE_SOUND_BOUNCE = 3014421,
  FLINDLE_SOUND_PUSH = 3014422,
  FLINDLE_SOUND_STICK = 3014423,
  FLINDLE_SOUND_LEVEL_DONE = 3014424,
  FLINDLE_SOUND_WARNING = 3014425,
  FLINDLE_SOUND_CHAIN_DONE = 3014426,
  FLINDLE_SOUND_PENALTY = 3014427,
  FLINDLE_SOUND_ROUND_WON = 3014428,
  FLINDLE_SOUND_GAME_OVER = 3014429,
  FLINDLE_SOUND_DRAW = 3014030,
};

constexpr int32_t FLINDLE_CELS_PER_COLOUR = 24;
constexpr int32_t FLINDLE_FRAMES = 12;
constexpr int32_t FLINDLE_GLOW_CELS = 14;
constexpr int32_t FLINDLE_SHOOTER_CELS = FLINDLE_AIMS;
constexpr int32_t FLINDLE_LIGHTS = 5;

// The developers' overlays a board can show over its pile.
enum class FlindleOverlay : int32_t {
  kCellOutlines,
  kRowOutlines,
  kCellHitRects,
  kRowHitRects,
  kPlayArea,
  kAimGuide,     // where the current aim would land the current piece
  kLandingCell,  // the cell under the flying piece, step by step
  kCount,
};

// What a board tells the game: the dead zone reached, a draw, penalty pieces for the other board,
// sounds, and a one-player board cleared.
class FlindleBoardView;
struct FlindleRemovalStyle;

class FlindleBoardEvents {
 public:
  virtual ~FlindleBoardEvents() = default;
  virtual void OnDeadZone(int32_t seat) = 0;
  virtual void OnDraw() = 0;
  virtual void PassPenalty(int32_t seat, int32_t count) = 0;
  virtual void OnBoardCleared(int32_t seat) = 0;
  virtual void PlaySound(int32_t sound) = 0;
  // The other board of a two-player game, or null.
  virtual FlindleBoardView* OtherView(int32_t seat) = 0;
};

class FlindleBoardView {
 public:
  FlindleBoardView(int32_t x, int32_t y, int32_t seat, bool solo, FlindleHost& host,
                   FlindleBoardEvents& events, const FlindleSettings& settings);
  ~FlindleBoardView();

  FlindleBoard& Board() { return board_; }
  const FlindleBoard& Board() const { return board_; }
  FlindleShooter& Shooter() { return shooter_; }
  bool IsBusy() const { return busy_; }
  bool IsIdle() const { return idle_; }
  bool IsFlying() const { return flight_.has_value(); }
  int32_t Seat() const { return board_.Seat(); }
  void SetPushPending() { pushPending_ = true; }
  bool IsPushPending() const { return pushPending_; }
  bool HasEffects() const { return !effects_.empty(); }
  // Neither firing, nor idle, nor playing an effect: a push may come now.
  bool IsQuiet() const { return !busy_ && !idle_ && effects_.empty(); }

  // Level flow.
  void LoadNextBoard(FlindleLevelChain& chain, bool restart);
  void CopyBoardFrom(const FlindleBoardView& other);
  void StartPlay() { idle_ = false; }
  void Stop();
  void Reset();
  void DimPieces();
  // The developers' key: every piece taken away (not while a shot is on its way).
  void ClearBoard();
  void SetPieceSet(int32_t set);
  void SetBoardStyle(int32_t style);
  // The ceiling one row down; `chained` when the other board's push made this one.
  void PushDown(bool chained);
  // The developers' keys: the ceiling one row up, every row's shift toggled.
  void PushUp();
  void ShiftAllRows();
  void LoseWarning();
  void ResetWarnings();
  int32_t LightsLit() const { return lights_; }

  void ToggleOverlay(FlindleOverlay overlay);
  bool IsOverlayOn(FlindleOverlay overlay) const { return overlays_[size_t(overlay)]; }
  // The outline rectangles the overlays show now.
  size_t OutlinesShown() const { return outlines_.size(); }
  bool IsAimGuideShown() const { return aimGuide_->IsVisible(); }
  bool IsLandingCellShown() const { return debugCell_->IsVisible(); }
  // The opacity a lying piece is drawn with.
  uint8_t PieceAlpha(FlindleCell cell) const { return cellViews_[cell]->GetAlpha(); }
  uint8_t NextPieceAlpha() const { return next2_->GetAlpha(); }

  // Input: a key press or release (true when the shooter took it), the pointer's x and a click for
  // mouse control.
  bool KeyDown(int32_t key, int32_t now);
  bool KeyUp(int32_t key);
  void PointerMoved(int32_t x) { pointerX_ = x; }
  void Click(int32_t now);
  // Fires the current piece at the shooter's aim; false while the board may not fire.
  bool Fire(int32_t now);

  // Once a tick while the game is not paused.
  void Tick(int32_t now);

 private:
  struct Effect;
  void Build();
  void Sync();
  void SyncSlots();
  void ShowCell(FlindleCell cell);
  void ShowPieceView(gexView& view, int32_t kind, int32_t frame, bool spinning);
  int32_t PiecePicture(int32_t kind, bool spinning) const;
  int32_t PieceCel(int32_t kind, int32_t frame, bool hinted, bool spinning) const;
  void Land(int32_t now);
  void PlayLanding(const FlindleLanding& landing);
  // A match's removal, its bursts and its falling pieces, after that many ticks.
  void PlayMatch(const FlindleLanding& landing, int32_t delay);
  // Turns the shooter of a board on mouse control by how the pointer moved since the last tick.
  void SteerWithMouse(int32_t now);
  // An effect's sound and penalty pieces, as it shows.
  void Cue(const Effect& effect);
  // A wild card's fade or a sweep is still playing: the next shot waits for it.
  bool HoldsBusy() const;
  void AddRemoval(const FlindleRemoved& removed, int32_t delay, const FlindleRemovalStyle& style);
  // A sound after a number of ticks.
  void AddCue(int32_t delay, int32_t sound);
  void AddBurst(int32_t picture, int32_t cels, FlindlePoint at, int32_t priority, int32_t delay,
                int32_t ticksPerCel);
  void TickEffects();
  // One tick of a penalty piece's arrival; true when it is over.
  bool TickArrival(Effect& glow);
  // The ceiling one row down; `chained` when the other board's push made this one.
  void PlacePenalty();
  void PlaceLights();
  void PlaceOutlines();
  void UpdateAimGuide();
  void ShowLandingCell();
  std::unique_ptr<gexView> MakeView(int32_t picture, int32_t cel, FlindlePoint at,
                                    int32_t priority);

  FlindleBoard board_;
  FlindleShooter shooter_;
  FlindleAimTable aims_;
  FlindleHost& host_;
  FlindleBoardEvents& events_;
  const FlindleSettings& settings_;
  FlindleOpenLevel open_;
  std::optional<FlindleLiveFlight> flight_;
  int32_t flyingKind_ = FLINDLE_EMPTY;
  int32_t flyingFrame_ = 0;
  bool busy_ = false;
  bool idle_ = true;
  bool pushPending_ = false;
  bool dimmed_ = false;
  int32_t lights_ = FLINDLE_LIGHTS;
  int32_t pieceSet_ = 0;
  int32_t boardStyle_ = 0;
  int32_t pointerX_ = -1;
  int32_t lastPointerX_ = -1;
  // The rotation frame each lying piece shows.
  std::array<int32_t, FLINDLE_CELLS> frames_{};
  // The opacity of each lying piece while it arrives as a penalty piece.
  std::array<uint8_t, FLINDLE_CELLS> appear_;
  // A waiting piece fades in; the glow behind it fades out.
  int32_t appearAlpha_ = 255;
  int32_t appearTicks_ = 0;  // since the second waiting piece was made

  std::unique_ptr<gexView> boardView_, backPlate_, frameView_, frontPlate_, overlay_, shaft_;
  std::array<std::unique_ptr<gexView>, FLINDLE_LIGHTS> lightViews_;
  std::array<std::unique_ptr<gexView>, FLINDLE_CELLS> cellViews_;
  std::unique_ptr<gexView> current_, next_, next2_, glow_, flying_, shooterView_, touch_;
  int32_t touchTicks_ = -1;
  std::vector<std::unique_ptr<Effect>> effects_;
  std::array<bool, size_t(FlindleOverlay::kCount)> overlays_{};
  std::vector<std::unique_ptr<gexRect>> outlines_;
  std::unique_ptr<gexView> aimGuide_;
  std::unique_ptr<gexRect> debugCell_;
};
