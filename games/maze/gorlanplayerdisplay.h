// The seats' own views on the maze screen: each player's face plate, badge, portrait, colour
// marker, ornaments, status icons, thrown weapon and bite view; the monster's plate that fills the
// empty seat of a one-player Greek Vessik game; and the rising numbers of a score change.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "games/maze/model/gorlanstate.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"

// Where a seat's things stand; a point not used by the game and theme is (0, 0).
struct GorlanSeatLayout {
  GorlanPoint character{0, 0};
  GorlanPoint topOrnament{0, 0};
  GorlanPoint sideOrnament{0, 0};
  GorlanPoint portrait{0, 0};
  GorlanPoint badge{0, 0};
};
GorlanSeatLayout GetSeatLayout(const GorlanState& state, int32_t seat);

// A status icon's place: two columns of three slots beside the seat's plate.
GorlanPoint GetIndicatorPosition(int32_t theme, int32_t seat, int32_t slot);
// The time an icon of the indicator group still shows for the player (0: it goes). Timed groups
// count ticks; counted groups (shields, weapons) give 15 a count over 45, at most 105; flag groups
// (walking on water, the Creature's anger) stand at 50000 while the flag is set.
int32_t GetIndicatorTime(const GorlanState& state, int32_t player, int32_t group);
// The cel of a status icon: a four-cel tick for the timed groups, twice as fast in the last second.
int32_t GetIndicatorCel(int32_t group, int32_t time);
// The one-player Vessik round goal beside the bonus: nothing during the countdown, the round's
// goal over the score the round began with in rounds 1 and 2, the three goals together in round 3.
int32_t GetRoundGoalShown(const GorlanState& state);
// "+5" for a gain, "-0" for nothing and "-12" for a loss.
std::string FloatingScoreText(int32_t points);

// The icon actors of one seat: a flying icon keeps its motion until it lands on its slot.
class GorlanStatusIcon : public gexActor {
 public:
  bool IsFlying() const { return GetMotion() != nullptr; }
  void FlyTo(GorlanPoint from, GorlanPoint to);
};

class GorlanPlayerDisplay {
 public:
  explicit GorlanPlayerDisplay(GorlanState& state) : state_(state) {}

  // Makes the seat's views, hidden; the seat's face stands at its place from now on.
  void Init(int32_t seat);
  // Places and shows the seat's plate, face, badge, portrait, marker and ornaments for the game
  // and theme; frame is the maze frame's priority.
  void Show(int32_t framePriority);
  void Hide();
  int32_t Seat() const { return seat_; }

  void ShowThrownWeapon();
  void HideThrownWeapon();
  // The bite view over the piece while the other player is a vampire; pieceX/Y and priority are
  // the piece's.
  void ShowVampireBite(int32_t x, int32_t y, int32_t piecePriority);
  void HideVampireBite();
  // Gorlan's colour marker by the name takes the exit marker's frame.
  void SetMarkerCel(int32_t cel);

  GorlanStatusIcon& Icon(int32_t i) { return *icons_[i]; }
  const gexView& PlaqueBackground() const { return *plaque_; }
  const gexView& Badge() const { return *badge_; }
  const gexView& Portrait() const { return *portrait_; }
  const gexView& ColourMarker() const { return *marker_; }
  const gexView& TopOrnament() const { return *topOrnament_; }
  const gexView& SideOrnament() const { return *sideOrnament_; }
  const gexActor& Weapon() const { return *weapon_; }
  const gexProp& VampireProp() const { return *vampire_; }

 private:
  int32_t PlaquePicture() const;

  GorlanState& state_;
  int32_t seat_ = 0;
  std::unique_ptr<gexView> plaque_, portrait_, marker_, badge_, topOrnament_, sideOrnament_;
  std::unique_ptr<gexActor> weapon_;
  std::unique_ptr<gexProp> vampire_;
  std::array<std::unique_ptr<GorlanStatusIcon>, MAZE_MAX_INDICATORS> icons_;
};

// The monster's plate in the empty second seat, with the face ground behind it.
class GorlanMonsterPlaque : public gexView {
 public:
  ~GorlanMonsterPlaque() override;
  void Init() override;
  void Show(const GorlanState& state, int32_t framePriority);
  void Hide() override;
  const gexView* Companion() const { return companion_.get(); }

 private:
  std::unique_ptr<gexView> companion_;
};

// One of five texts started together: the middle one in the player's colour, four one pixel off
// around it in the outline's font, rising one pixel every six ticks for 90 ticks.
class GorlanFloatingScore : public gexText {
 public:
  explicit GorlanFloatingScore(int32_t index) : index_(index) {}
  void Start(const GorlanState& state, int32_t seat, int32_t points);
  void Tick();
  void Stop();
  bool IsActive() const { return active_; }

 private:
  int32_t index_;
  int32_t life_ = 0;
  int32_t subPixelY_ = 0;
  bool active_ = false;
};
