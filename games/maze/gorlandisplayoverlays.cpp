// The maze screen's overlays and moving things: darkness with its overlays and ambient life, the
// monsters' places among the walls and the Doctor's potion, the items with their glow, the
// Oracle's hint paths, the flight of a piece and the knock-out animations.
#include <algorithm>
#include <cstdlib>

#include "games/maze/gorlandisplay.h"
#include "games/maze/model/gorlanai.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kOverlayPicture = 3602051;
constexpr int32_t kOverlayAboveTile = 100;
constexpr int32_t kAmbientAboveOverlay = 10;
constexpr int32_t kGreekAmbientBase = 3602060;
constexpr int32_t kHauntedAmbientBase = 3602052;
constexpr int32_t kAmbientKinds = 5;
constexpr int32_t kAmbientChance = 300;
constexpr int32_t kDarkCellsPerAmbient = 30;
constexpr int32_t kPotionPicture = 3602328;
constexpr int32_t kPotionAboveFloor = 100;
constexpr int32_t kHintArrowPicture = 3602306;
constexpr int32_t kGreekHintFloor = 3602206;
constexpr int32_t kGreekHintWater = 3602256;
constexpr int32_t kHintSquaresPerGoal = 3;
constexpr int32_t kPieceKOPicture = 3602020;
constexpr int32_t kGreekMonsterKOBase = 3601921;
constexpr int32_t kHauntedMonsterKOBase = 3602192;
constexpr int32_t kHauntedPieceKOBase = 3602386;
constexpr int32_t kUnderTheMaze = 1600;
constexpr int32_t kNoRoomBelow = 1600;
constexpr int32_t kUnderTile = 45;
constexpr int32_t kOverWallOfCell = 75;
constexpr int32_t kFlightTicksPerCel = 15;
// A thrown piece or monster flies an actor's whole step every tick; a pushed-back one slides ten
// pixels every five ticks; a sparkle plays its cels once, ten ticks each.
constexpr int32_t kFlightStep = 25;
constexpr int32_t kShuntStep = 10;
constexpr int32_t kShuntInterval = 5;
constexpr int32_t kSparklePicture = 3602271;
constexpr int32_t kSparkleCels = 6;
constexpr int32_t kSparkleCelTicks = 10;
constexpr int32_t kLongestWayToSolution = 50;

int32_t Chebyshev(GorlanPoint a, GorlanPoint b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

bool IsMonsterItem(int32_t code) {
  return (code >= MAZE_I_MINOTAUR && code <= MAZE_I_HYDRA) ||
         (code >= MAZE_I_CREATURE && code <= MAZE_I_KILLERPLANT);
}

// A trap door stays unseen until a walking piece springs it, and shows while it opens, closes or
// lands a piece.
bool IsHiddenTrapDoor(const GorlanObject& object) {
  return object.item == MAZE_I_TRAP_DOOR && object.displayFlag == 0 &&
         object.animation.currentCel < 0 && object.state < MAZE_OS_LANDING;
}

}  // namespace

void GorlanDisplay::CreateOverlayViews() {
  for (auto& view : darkOverlays_) view = MakeMazeView(kOverlayPicture, GORLAN_FLOOR_PRIORITY);
  for (auto& view : ambient_) view = MakeMazeView(kGreekAmbientBase, GORLAN_FLOOR_PRIORITY);
  for (auto& view : potions_) view = MakeMazeView(kPotionPicture, GORLAN_FLOOR_PRIORITY);
  for (auto& view : sparkles_) view = MakeMazeView(kSparklePicture, GORLAN_FLOOR_PRIORITY);
  for (auto& row : hints_)
    for (auto& view : row) view = MakeMazeView(kHintArrowPicture, GORLAN_FLOOR_PRIORITY);
  for (int32_t i = 0; i < GORLAN_OBJECT_VIEWS; ++i) {
    objects_[i] = std::make_unique<GorlanObjectDisplay>();
    objects_[i]->Init(state_, i);
  }
  for (auto& ko : ko_) {
    ko = std::make_unique<GorlanKODisplay>();
    ko->Init(kPieceKOPicture, GORLAN_MARKER_PRIORITY);
  }
}

bool GorlanDisplay::IsInGrid(GorlanPoint cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < state_.GetMazeGridWidth() &&
         cell.y < state_.GetMazeGridHeight();
}

int32_t GorlanDisplay::GridIndex(int32_t x, int32_t y) const {
  return x + y * (state_.GetMazeGridWidth() + 1);
}

// --- Darkness ---

void GorlanDisplay::ShowDarkness() {
  HideDarkOverlays();
  if (state_.GetGameType() != MAZE_GT_REGULAR || state_.GetStage() != MAZE_GS_PLAY_START) return;
  darknessShown_ = true;
  for (int32_t y = 0; y < state_.GetMazeGridHeight(); ++y)
    for (int32_t x = 0; x < state_.GetMazeGridWidth(); ++x) {
      const int32_t index = x + y * state_.GetMazeGridWidth();
      if (!state_.IsCellDark(x, y) || !VASSERT(index < GORLAN_DARK_CELLS)) continue;
      const GorlanPoint corner = state_.CellToScreenCorner(x, y);
      PlaceMazeView(*darkOverlays_[index], kOverlayPicture, (x % 3 + y % 3) % 3, corner.x, corner.y,
                    dark_[index]->GetPriority() + kOverlayAboveTile);
    }
}

void GorlanDisplay::HideDarkOverlays() {
  darknessShown_ = false;
  for (auto& view : darkOverlays_)
    if (view) view->Hide();
  for (auto& view : ambient_)
    if (view) view->Hide();
}

bool GorlanDisplay::IsPlayerNear(GorlanPoint cell) const {
  for (int32_t p = 0; p < state_.GetNumPlayersInGame(); ++p)
    if (!state_.HasPlayerFinished(p) && Chebyshev(state_.GetPlayerCellCoords(p), cell) <= 1)
      return true;
  return false;
}

GorlanPoint GorlanDisplay::CellOf(const gexView& view) const {
  const int32_t size = state_.GetCellSize();
  return {(view.GetOriginX() - state_.GetGridLeft()) / size,
          (view.GetOriginY() - state_.GetGridTop()) / size};
}

template <std::size_t N>
std::vector<GorlanPoint> GorlanDisplay::CellsShown(
    const std::array<std::unique_ptr<gexView>, N>& views) const {
  std::vector<GorlanPoint> cells;
  for (const auto& view : views)
    if (view->IsVisible()) cells.push_back(CellOf(*view));
  std::sort(cells.begin(), cells.end(),
            [](GorlanPoint a, GorlanPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  return cells;
}

std::vector<GorlanPoint> GorlanDisplay::AmbientCellsShown() const {
  return CellsShown(ambient_);
}

std::vector<GorlanPoint> GorlanDisplay::WaveCellsShown() const {
  return CellsShown(waves_);
}

int32_t GorlanDisplay::ShownAmbientViews() const {
  return int32_t(std::count_if(ambient_.begin(), ambient_.end(),
                               [](const auto& view) { return view && view->IsVisible(); }));
}

// Now and then something stirs in a dark cell no player is near: eyes blink, a bat flits. Each
// runs its cels once; a player coming near sends it away at once.
void GorlanDisplay::UpdateAmbientAnimations() {
  if (state_.GetGameType() != MAZE_GT_REGULAR || !darknessShown_) return;
  const int32_t width = state_.GetMazeGridWidth();
  const int32_t height = state_.GetMazeGridHeight();
  int32_t dark = 0;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) dark += state_.IsCellDark(x, y) ? 1 : 0;
  const int32_t allowed = std::min(dark / kDarkCellsPerAmbient + 1, GORLAN_AMBIENT_VIEWS);
  for (auto& view : ambient_) {
    if (!view->IsVisible()) continue;
    if (IsPlayerNear(CellOf(*view)) || view->GetCel() >= view->GetLastCel()) {
      view->Hide();
    } else {
      view->SetCel(view->GetCel() + 1);
    }
  }
  int32_t active = ShownAmbientViews();
  const int32_t base =
      state_.GetMazeTheme() == MAZE_MT_GREEK ? kGreekAmbientBase : kHauntedAmbientBase;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      if (!state_.IsCellDark(x, y) || state_.Host().RandomInt(kAmbientChance) != 1) continue;
      if (active >= allowed || IsPlayerNear({x, y})) continue;
      GorlanObject object;
      if (state_.GetMazeGridCellObject(x, y, object) && object.item != MAZE_I_NONE) continue;
      const GorlanPoint corner = state_.CellToScreenCorner(x, y);
      const bool taken = std::any_of(ambient_.begin(), ambient_.end(), [&](const auto& view) {
        return view->IsVisible() && view->GetOriginX() == corner.x &&
               view->GetOriginY() == corner.y;
      });
      if (taken) continue;
      auto free = std::find_if(ambient_.begin(), ambient_.end(),
                               [](const auto& view) { return !view->IsVisible(); });
      if (free == ambient_.end()) return;
      const int32_t index = x + y * width;
      PlaceMazeView(**free, base + state_.Host().RandomInt(kAmbientKinds), 0, corner.x, corner.y,
                    darkOverlays_[index]->GetPriority() + kAmbientAboveOverlay);
      ++active;
    }
}

// --- Monsters ---

int32_t GorlanDisplay::GetMonsterPriority(int32_t index, bool forPiece) const {
  if (forPiece && state_.IsPlayerFlying(index)) return GORLAN_COVER_PRIORITY - 1;
  if (state_.GetStage() == MAZE_GS_GAME_OVER) return kUnderTheMaze;
  const int32_t width = state_.GetMazeGridWidth();
  const int32_t height = state_.GetMazeGridHeight();
  GorlanPoint cell, at, spot;
  int32_t motion;
  if (forPiece) {
    cell = state_.GetPlayerCellCoords(index);
    at = state_.GetPlayerPosition(index);
    spot = state_.CellToScreen(cell.x, cell.y);
    motion = state_.GetPlayerMotion(index);
  } else {
    cell = state_.GetMonsterCell(index);
    at = state_.GetMonsterPosition(index);
    spot = state_.GetMonsterScreenPoint(state_.GetMonsterType(index), cell.x, cell.y);
    motion = state_.GetMonsterDirection(index);
  }
  // Between two cells the figure belongs to the one it is entering when that lies right or
  // below, so that it passes under the walls in front of it.
  if ((motion == MAZE_DIR_LEFT || motion == MAZE_DIR_RIGHT) && at.x > spot.x) ++cell.x;
  if ((motion == MAZE_DIR_UP || motion == MAZE_DIR_DOWN) && at.y > spot.y) ++cell.y;
  if (!forPiece && state_.GetMonsterType(index) == MAZE_I_KILLERPLANT) {
    const GorlanPoint own = state_.GetMonsterCell(index);
    const int32_t tile = TileUnder(own);
    if (tile > 0 && state_.GetMonsterFacing(index) != MAZE_DIR_DOWN) return tile;
    // The plant's leaves reach over the walls of the cells below it.
    cell = {std::min(own.x + 1, width - 1), std::min(own.y + 3, height - 1)};
  }
  if (cell.x < 0 || cell.y < 0 || cell.x > width || cell.y > height) return kNoRoomBelow;
  return GORLAN_WALL_PRIORITY + 2 * GridIndex(cell.x, cell.y) + 2;
}

// Under the darkness of the monster's cell when it is dark, else over the walls of its cell.
int32_t GorlanDisplay::TileUnder(GorlanPoint cell) const {
  if (!IsInGrid(cell)) return 0;
  const gexView& tile =
      *dark_[std::min(cell.x + cell.y * state_.GetMazeGridWidth(), GORLAN_DARK_CELLS - 1)];
  if (state_.GetGameType() == MAZE_GT_REGULAR && tile.IsVisible() &&
      tile.GetPriority() - kUnderTile > 0)
    return tile.GetPriority() - kUnderTile;
  return GORLAN_WALL_PRIORITY + 2 * GridIndex(cell.x, cell.y) + kOverWallOfCell;
}

void GorlanDisplay::UpdateMonster(int32_t which) {
  if (!VASSERT(which >= 0 && which < MAZE_MAX_MONSTERS_IN_ROUND) || !monsters_[which]) return;
  gexView& view = *monsters_[which];
  const int32_t type = state_.GetMonsterType(which);
  const int32_t picture = type > 0 ? state_.GetMonsterView(which) : 0;
  const int32_t stage = state_.GetStage();
  const GorlanPoint cell = state_.GetMonsterCell(which);
  const GorlanPoint previous = monsterCells_[which];
  monsterCells_[which] = cell;
  if (picture <= 0 || stage < MAZE_GS_PLAY_START || stage > 5) {
    HideMonster(which);
    return;
  }
  const bool flying = monsterMotions_[which].active;
  const GorlanPoint at =
      flying ? FlightPosition(true, which) : state_.GetMonsterDrawPosition(which);
  const int32_t priority = flying                 ? GORLAN_COVER_PRIORITY - 1
                           : type == MAZE_I_HYDRA ? TileUnder(cell)
                                                  : GetMonsterPriority(which, false);
  PlaceMazeView(view, picture, state_.GetMonsterCel(which), at.x, at.y, priority);
  gexView& potion = *potions_[which];
  const GorlanPoint shot = state_.GetMonsterBehaviourPoint(which, 1);
  if (type == MAZE_I_DOCTOR && state_.GetMonsterMode(which) == MAZE_MM_SHOT_FLYING && shot.x >= 0 &&
      shot.y >= 0 && IsInGrid(cell)) {
    const int32_t direction = state_.GetMonsterFacing(which);
    PlaceMazeView(potion, kPotionPicture, direction % 2, shot.x - 10, shot.y - 10,
                  GORLAN_FLOOR_PRIORITY + 2 * GridIndex(cell.x, cell.y) + kPotionAboveFloor);
  } else {
    potion.Hide();
  }
  // The Hydra and the plant stay in their cells; a walking monster takes its eyes out of the
  // darkness it leaves and into the one it enters.
  if (type == MAZE_I_HYDRA || type == MAZE_I_KILLERPLANT) return;
  if (IsInGrid(previous) && !(previous == cell)) DrawDarkCell(previous.x, previous.y);
  if (IsInGrid(cell)) DrawDarkCell(cell.x, cell.y);
}

void GorlanDisplay::HideMonster(int32_t which) {
  if (which < 0 || which >= MAZE_MAX_MONSTERS_IN_ROUND) return;
  if (monsters_[which]) monsters_[which]->Hide();
  if (potions_[which]) potions_[which]->Hide();
}

// --- Pieces in flight, falling, shunted and flung ---

void GorlanDisplay::ShowFlight(int32_t player, bool landing) {
  if (player < 0 || player >= MAZE_MAX_PLAYERS) return;
  flights_[player] = {state_.GetTickCount(), landing ? 5 : 3, landing ? 2 : 5};
  ShowPiece(player);
}

// While a take-off or landing runs, the piece shows its cels from wings folded to spread, or
// back; then the state's own cels take over again.
int32_t GorlanDisplay::FlightCel(int32_t seat, int32_t cel) {
  Flight& flight = flights_[seat];
  if (flight.startTick < 0) return cel;
  const int32_t steps = (state_.GetTickCount() - flight.startTick) / kFlightTicksPerCel;
  const int32_t span = std::abs(flight.lastCel - flight.firstCel);
  if (steps < 0 || steps > span) {
    flight = Flight();
    return cel;
  }
  return flight.firstCel + (flight.lastCel > flight.firstCel ? steps : -steps);
}

void GorlanDisplay::ShowFall(int32_t player) {
  if (player < 0 || player >= MAZE_MAX_PLAYERS) return;
  flights_[player] = Flight();
  ShowPiece(player);
}

// Pushed back out of a fire corridor or a crushing wall: the piece slides from where it stands
// to the cell the rules put it back on, ten pixels every five ticks.
void GorlanDisplay::ShuntPiece(int32_t player, GorlanPoint /*to*/) {
  if (player < 0 || player >= MAZE_MAX_PLAYERS || !pieces_[player]) return;
  StartMotion(pieceMotions_[player], *pieces_[player], state_.GetPlayerDrawPosition(player),
              kShuntStep, kShuntInterval);
  ShowPiece(player);
}

// Thrown by the Hydra: the piece or monster flies over the maze a whole step every tick to the
// cell it lands on; the rules knock it out once no one is in the air any more.
void GorlanDisplay::ShowFlung(bool monster, int32_t who, GorlanPoint /*landing*/) {
  if (monster) {
    if (who < 0 || who >= MAZE_MAX_MONSTERS_IN_ROUND || !monsters_[who]) return;
    StartMotion(monsterMotions_[who], *monsters_[who], state_.GetMonsterDrawPosition(who),
                kFlightStep, 1);
    UpdateMonster(who);
  } else if (who >= 0 && who < MAZE_MAX_PLAYERS && pieces_[who]) {
    StartMotion(pieceMotions_[who], *pieces_[who], state_.GetPlayerDrawPosition(who), kFlightStep,
                1);
    ShowPiece(who);
  }
}

void GorlanDisplay::StartMotion(Flight2D& motion, const gexView& view, GorlanPoint target,
                                int32_t pixels, int32_t interval) {
  motion = Flight2D();
  // A view not yet placed starts where it lands.
  const GorlanPoint from = view.IsVisible() ? GorlanPoint{view.GetX(), view.GetY()} : target;
  const int32_t dx = target.x - from.x, dy = target.y - from.y;
  const int32_t distance = std::max(std::abs(dx), std::abs(dy));
  if (distance == 0) return;
  motion.active = true;
  motion.x = float(from.x);
  motion.y = float(from.y);
  motion.stepsLeft = (distance + pixels - 1) / pixels;
  motion.stepX = float(dx) / float(motion.stepsLeft);
  motion.stepY = float(dy) / float(motion.stepsLeft);
  motion.interval = std::max(interval, 1);
  motion.target = target;
}

// Every tick of play: each motion takes its step when its interval is up, and at its end the
// piece or monster is drawn from the state again.
void GorlanDisplay::AdvanceMotions() {
  const auto advance = [](Flight2D& motion) {
    if (!motion.active || ++motion.ticks < motion.interval) return false;
    motion.ticks = 0;
    motion.x += motion.stepX;
    motion.y += motion.stepY;
    if (--motion.stepsLeft <= 0) motion.active = false;
    return true;
  };
  for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat)
    if (advance(pieceMotions_[seat])) ShowPiece(seat);
  for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which)
    if (advance(monsterMotions_[which])) UpdateMonster(which);
  if (sparkleTicks_ >= 0 && ++sparkleTicks_ % kSparkleCelTicks == 0) {
    const int32_t cel = sparkleTicks_ / kSparkleCelTicks;
    for (auto& sparkle : sparkles_) {
      if (!sparkle->IsVisible()) continue;
      if (cel >= kSparkleCels)
        sparkle->Hide();
      else
        sparkle->SetCel(cel);
    }
    if (cel >= kSparkleCels) sparkleTicks_ = -1;
  }
}

bool GorlanDisplay::IsFlying() {
  for (const auto& motion : pieceMotions_)
    if (motion.active) return true;
  for (const auto& motion : monsterMotions_)
    if (motion.active) return true;
  return false;
}

bool GorlanDisplay::IsInFlight(bool monster, int32_t who) const {
  if (who < 0) return false;
  if (monster) return who < MAZE_MAX_MONSTERS_IN_ROUND && monsterMotions_[who].active;
  return who < MAZE_MAX_PLAYERS && pieceMotions_[who].active;
}

GorlanPoint GorlanDisplay::FlightPosition(bool monster, int32_t who) const {
  const Flight2D& motion = monster ? monsterMotions_[who] : pieceMotions_[who];
  return {int32_t(motion.x), int32_t(motion.y)};
}

// The strike's cell and, above the lowest skill, the two cells beside it across the strike: one
// sparkle each, played once through its cels.
void GorlanDisplay::ShowSparkles(GorlanPoint cell, int32_t direction) {
  HideSparkles();
  const bool across = direction == MAZE_DIR_UP || direction == MAZE_DIR_DOWN;
  const GorlanPoint cells[3] = {cell,
                                {cell.x - (across ? 1 : 0), cell.y - (across ? 0 : 1)},
                                {cell.x + (across ? 1 : 0), cell.y + (across ? 0 : 1)}};
  const int32_t count = state_.GetSkillLevel() <= SKILL_POOR ? 1 : 3;
  const int32_t size = state_.GetCellSize();
  for (int32_t i = 0; i < count; ++i) {
    if (!IsInGrid(cells[i])) continue;
    const int32_t floor = GORLAN_FLOOR_PRIORITY + 2 * GridIndex(cells[i].x, cells[i].y);
    PlaceMazeView(*sparkles_[i], kSparklePicture, 0, state_.GetGridLeft() + cells[i].x * size,
                  state_.GetGridTop() + cells[i].y * size, floor + 1);
  }
  sparkleTicks_ = 0;
}

void GorlanDisplay::HideSparkles() {
  for (auto& sparkle : sparkles_)
    if (sparkle) sparkle->Hide();
  sparkleTicks_ = -1;
}

int32_t GorlanDisplay::ShownSparkles() const {
  int32_t shown = 0;
  for (const auto& sparkle : sparkles_)
    if (sparkle && sparkle->IsVisible()) ++shown;
  return shown;
}

// --- Items ---

void GorlanDisplay::UpdateObjects() {
  for (auto& display : objects_) display->Hide();
  if (state_.GetGameType() != MAZE_GT_REGULAR) return;
  GorlanItemPlacement place;
  for (const auto& piece : pieces_)
    if (piece->IsVisible())
      place.topPiecePriority = std::max(place.topPiecePriority, piece->GetPriority());
  int32_t next = 0;
  for (int32_t y = 0; y < state_.GetMazeGridHeight(); ++y)
    for (int32_t x = 0; x < state_.GetMazeGridWidth(); ++x) {
      GorlanObject object;
      if (!state_.GetMazeGridCellObject(x, y, object) || object.item == MAZE_I_NONE ||
          IsMonsterItem(object.item) || IsHiddenTrapDoor(object))
        continue;
      // A maze holds at most as many items as there are views; any more stay unseen.
      if (next >= GORLAN_OBJECT_VIEWS) return;
      place.wallPriority = GORLAN_WALL_PRIORITY + 2 * GridIndex(x, y);
      const int32_t target = object.animation.targetPlayer;
      place.targetPiece = target >= 0 && target < MAZE_MAX_PLAYERS && pieces_[target]->IsVisible()
                              ? pieces_[target].get()
                              : nullptr;
      objects_[next++]->Draw(state_, x, y, place);
    }
}

const GorlanObjectDisplay* GorlanDisplay::ObjectDisplay(int32_t index) const {
  return index >= 0 && index < GORLAN_OBJECT_VIEWS ? objects_[index].get() : nullptr;
}

// --- The Oracle's hint paths ---

// The first squares of the way from the player to each Item left, or to the exit once none is
// left; an arrow on a square points to the next one.
void GorlanDisplay::UpdateHintPaths() {
  const int32_t width = state_.GetMazeGridWidth();
  const bool haunted = state_.GetMazeTheme() == MAZE_MT_HAUNTED;
  const bool items = state_.AreItemsLeft();
  GorlanPoint path[MAZE_MAX_CELLS];
  for (int32_t p = 0; p < state_.GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    if (!HasHintTime(p)) continue;
    state_.ClearHintPath(p);
    int32_t count = 0;
    const auto addWay = [&](int32_t goal, int32_t first, bool keepGoal) {
      const int32_t length =
          state_.FindPathInMaze(path, MAZE_MAX_CELLS, MAZE_FP_PLAYER1 + p, goal, nullptr);
      const int32_t end = keepGoal ? length : length - 1;
      for (int32_t i = first; i < end && i < first + kHintSquaresPerGoal; ++i) {
        if (count >= MAZE_MAX_HINTPATH_SQUARES) return;
        const GorlanPoint to = i + 1 < length ? path[i + 1] : path[i];
        const int32_t direction =
            i + 1 < length ? GorlanState::GetDirectionTowards(path[i].x, path[i].y, to.x, to.y)
                           : GorlanState::GetDirectionTowards(path[i - 1].x, path[i - 1].y,
                                                              path[i].x, path[i].y);
        if (state_.SetHintPathSquare(p, count, path[i].x, path[i].y, direction, true)) ++count;
      }
    };
    if (items) {
      for (int32_t y = 0; y < state_.GetMazeGridHeight(); ++y)
        for (int32_t x = 0; x < width; ++x) {
          GorlanObject object;
          if (state_.GetMazeGridCellObject(x, y, object) && object.item == MAZE_I_ITEM)
            addWay(x + y * width, haunted ? 1 : 0, false);
        }
    } else {
      addWay(p == 0 ? MAZE_FP_LEFT_GATE : MAZE_FP_RIGHT_GATE, 1, true);
    }
  }
}

void GorlanDisplay::UpdateAfterMove() {
  if (state_.GetGameType() != MAZE_GT_REGULAR) return;
  UpdateHintPaths();
  ShowHintPaths();
}

// A piece that entered another cell lights the dark cells around it and lets those it left go
// dark again; while its Oracle runs it finds its way anew from there.
void GorlanDisplay::FollowPieces() {
  bool moved = false;
  bool entered = false;
  for (int32_t p = 0; p < state_.GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    const GorlanPoint cell = state_.GetPlayerCellCoords(p);
    if (cell == pieceCells_[p]) continue;
    RelightAround(pieceCells_[p]);
    RelightAround(cell);
    pieceCells_[p] = cell;
    moved = moved || HasHintTime(p);
    entered = true;
  }
  if (moved) UpdateAfterMove();
  // A race's leader changes as the pieces walk: asked again whenever one enters a cell.
  if (entered) UpdateWhoseWinning();
}

void GorlanDisplay::RelightAround(GorlanPoint cell) {
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const GorlanPoint near{cell.x + dx, cell.y + dy};
      if (IsInGrid(near)) DrawDarkCell(near.x, near.y);
    }
}

bool GorlanDisplay::HasHintTime(int32_t p) const {
  return state_.GetPlayerOracleTicks(p) > 0 && !state_.IsPlayerFlying(p) &&
         !state_.GetPlayerFellThroughTrapDoor(p);
}

bool GorlanDisplay::IsHintFloor(int32_t x, int32_t y) const {
  for (int32_t p = 0; p < state_.GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    const auto& marks = hintMarks_[p];
    if (HasHintTime(p) && std::find(marks.begin(), marks.end(), GorlanPoint{x, y}) != marks.end())
      return true;
  }
  return false;
}

void GorlanDisplay::MarkHintFloor(int32_t x, int32_t y) {
  if (state_.GetGameType() != MAZE_GT_REGULAR || state_.GetMazeTheme() != MAZE_MT_GREEK ||
      !IsInGrid({x, y}))
    return;
  gexView& floor = *floors_[GridIndex(x, y)];
  if (!floor.IsVisible()) return;
  const bool water = state_.IsCellWater(state_.GetCell(x, y));
  floor.SetView(IsHintFloor(x, y) ? (water ? kGreekHintWater : kGreekHintFloor)
                                  : state_.GetFloorView(x, y));
  floor.SetCel(state_.GetFloorCel(x, y));
}

void GorlanDisplay::ShowHintPaths() {
  const bool vessik = state_.GetGameType() == MAZE_GT_REGULAR;
  const bool greek = state_.GetMazeTheme() == MAZE_MT_GREEK;
  for (int32_t p = 0; p < MAZE_MAX_PLAYERS; ++p) {
    std::vector<GorlanPoint> old;
    old.swap(hintMarks_[p]);
    const bool shown = vessik && p < state_.GetNumPlayersInGame() && HasHintTime(p);
    const int32_t length = shown ? state_.GetHintPathLength(p) : 0;
    for (int32_t i = 0; i < length; ++i) {
      const GorlanHintSquare square = state_.GetHintPathSquare(p, i);
      if (!IsInGrid({square.x, square.y})) continue;
      hintMarks_[p].push_back({square.x, square.y});
      if (greek) continue;
      const GorlanPoint corner = state_.CellToScreenCorner(square.x, square.y);
      PlaceMazeView(*hints_[p][hintMarks_[p].size() - 1], kHintArrowPicture,
                    std::clamp(square.value - 1, 0, 3), corner.x, corner.y,
                    GORLAN_FLOOR_PRIORITY + 2 * GridIndex(square.x, square.y) + 1);
    }
    HideHintPath(p, greek ? 0 : int32_t(hintMarks_[p].size()));
    if (!greek) continue;
    for (const GorlanPoint& cell : old) MarkHintFloor(cell.x, cell.y);
    for (const GorlanPoint& cell : hintMarks_[p]) MarkHintFloor(cell.x, cell.y);
  }
}

void GorlanDisplay::HideHintPath(int32_t player, int32_t from) {
  for (int32_t i = std::max(from, 0); i < MAZE_MAX_HINTPATH_SQUARES; ++i) hints_[player][i]->Hide();
}

int32_t GorlanDisplay::ShownHintSquares(int32_t player) const {
  if (player < 0 || player >= MAZE_MAX_PLAYERS) return 0;
  if (state_.GetMazeTheme() == MAZE_MT_GREEK) return int32_t(hintMarks_[player].size());
  return int32_t(std::count_if(hints_[player].begin(), hints_[player].end(),
                               [](const auto& view) { return view->IsVisible(); }));
}

// --- Gorlan's solution ---

// Once the race is over, each player who did not win sees the way from where he stands to the
// solution.
void GorlanDisplay::PaintWaysToSolution() {
  GorlanPoint way[kLongestWayToSolution];
  for (int32_t p = 0; p < state_.GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    if (state_.GetStage() >= MAZE_GS_MAZE_DONE && p == state_.GetFirstFinisher()) continue;
    if (!IsInGrid(state_.GetPlayerCellCoords(p))) continue;
    const int32_t length = state_.FindPathInMaze(way, kLongestWayToSolution, MAZE_FP_PLAYER1 + p,
                                                 MAZE_FP_SOLUTION_PATH, nullptr);
    for (int32_t i = 0; i < length; ++i) PaintSolutionCell(way[i]);
  }
}

// --- Knock-outs ---

int32_t GorlanDisplay::ShownKODisplays() const {
  return int32_t(
      std::count_if(ko_.begin(), ko_.end(), [](const auto& ko) { return ko && ko->IsVisible(); }));
}

const GorlanKODisplay* GorlanDisplay::KODisplay(int32_t index) const {
  return index >= 0 && index < GORLAN_KO_DISPLAYS ? ko_[index].get() : nullptr;
}

// The Haunted pieces look dazed towards the side their player pushes to.
int32_t GorlanDisplay::PieceKOPicture(int32_t seat) const {
  if (state_.GetMazeTheme() != MAZE_MT_HAUNTED) return kPieceKOPicture;
  const int32_t motion = state_.GetPlayerMotion(seat);
  return kHauntedPieceKOBase + 3 * state_.GetPieceGender(seat) +
         (motion == MAZE_DIR_LEFT    ? 1
          : motion == MAZE_DIR_RIGHT ? 2
                                     : 0);
}

void GorlanDisplay::StartKO(int32_t who, bool monster) {
  const int32_t limit = monster ? MAZE_MAX_MONSTERS_IN_ROUND
                                : std::min(state_.GetNumPlayersInGame(), MAZE_MAX_PLAYERS);
  if (who < 0 || who >= limit) return;
  for (const auto& ko : ko_)
    if (ko->GetWho() == who && ko->IsMonster() == monster) return;
  // All four in use: this knock-out goes without its animation.
  auto free = std::find_if(ko_.begin(), ko_.end(), [](const auto& ko) { return ko->IsFree(); });
  if (free == ko_.end()) return;
  const bool haunted = state_.GetMazeTheme() == MAZE_MT_HAUNTED;
  if (monster) {
    const GorlanPoint at = state_.GetMonsterDrawPosition(who);
    (*free)->Start(
        who, true,
        (haunted ? kHauntedMonsterKOBase : kGreekMonsterKOBase) + state_.GetMonsterType(who),
        {at.x + 5, at.y - 10}, monsters_[who]->GetPriority() + 1);
  } else {
    const GorlanPoint at = state_.GetPlayerDrawPosition(who);
    (*free)->Start(who, false, PieceKOPicture(who), {at.x + 5, at.y - 10},
                   pieces_[who]->GetPriority() + 1);
  }
}

void GorlanDisplay::StopKO(int32_t who, bool monster) {
  for (auto& ko : ko_)
    if (ko->GetWho() == who && ko->IsMonster() == monster) ko->Stop();
}

// Every 15 ticks a dazed Haunted piece turns to the side its player now pushes to.
void GorlanDisplay::AnimatePieces() {
  for (auto& ko : ko_) {
    if (ko->IsFree() || ko->IsMonster()) continue;
    const int32_t picture = PieceKOPicture(ko->GetWho());
    if (ko->GetView() != picture) ko->SetView(picture);
  }
  UpdateExitMarkers();
}

void GorlanDisplay::StopKODisplays() {
  for (auto& ko : ko_)
    if (ko) ko->Stop();
}

// Animations whose piece or monster came round are taken down.
void GorlanDisplay::CleanUpKODisplays() {
  for (auto& ko : ko_) {
    if (ko->IsFree()) continue;
    const bool out = ko->IsMonster() ? state_.GetMonsterMode(ko->GetWho()) == MAZE_MM_KNOCKED_OUT
                                     : state_.IsPlayerKOShown(ko->GetWho());
    if (!out) ko->Stop();
  }
}
