// A seat's figure: a computer character drawn from two parts, a stock face, or a built face, with
// its name plaque, its lines and its lip-sync script.
#pragma once

#include <cstdint>

#include "gexlib/gexview.h"

class Character;
class CharacterScript;
class CommentButton;
class MienwrightFace;
class Plaque;
class Player;
class Resource;
class RevengeButton;
class gexEvent;
class gexPlane;
class gexScript;

// What a game or the shell asks a seat to say.
struct LineRequest {
  int32_t speaker;
  int32_t situation;
  int32_t secondSituation;  // -1 none
  int32_t reserved;
  double chance;      // of the second situation, 0.0 to 1.0
  double importance;  // 0.0 to 1.0
};

// The threshold of the pixel hit test: only the painted figure takes clicks.
constexpr uint8_t CHARACTER_HIT_ALPHA = 80;
constexpr int32_t CHARACTER_WIDTH = 100;
constexpr int32_t CHARACTER_HEIGHT = 84;
constexpr int32_t CHARACTER_LINE_PRIORITY = 11;

// One of the two props of a figure; it passes presses to the room.
class CharacterPart : public gexProp {
 public:
  explicit CharacterPart(Character* owner) : m_character(owner) {}

  void HandleEvent(gexEvent* event) override;
  void OnLeftDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void OnRightDown(gexEvent* event) override;
  void OnRightUp(gexEvent* event) override;
  Character* GetCharacter() const { return m_character; }

 private:
  Character* m_character;
};

// Whether a line is said, by the signed-in player's attitude (0 to 10) and the line's importance:
// importance above 0.5 raises the chance toward certainty, below lowers it toward never; said when
// chance x 256 is above the draw (0 to 255).
bool AttitudeAllowsLine(int32_t attitude, double importance, int32_t draw);
// The attitude ratio after the importance, 0.0 to 1.0.
double AttitudeRatio(int32_t attitude, double importance);

class Character : public gexObject {
 public:
  Character();
  ~Character() override;

  void Init(Player* player, gexPlane* plane, bool decorated, bool revengeAllowed,
            bool commentsAllowed);
  void MoveTo(int32_t x, int32_t y);
  void SetPriority(int32_t priority);
  int32_t GetPriority() const;
  int32_t GetX() const;
  int32_t GetY() const;
  int32_t GetWidth() const { return CHARACTER_WIDTH; }
  int32_t GetHeight() const { return CHARACTER_HEIGHT; }
  void Show(bool force, int32_t plaqueView);
  void Hide(bool stopLine);
  bool IsHidden() const;
  bool ContainsEvent(gexEvent* event) const;
  bool FacesRight() const;

  bool IsSpeaking() const;
  bool IsTalking() const;
  bool IsBlinking() const;
  bool IsPlayingHabit() const;

  void DoLipSyncComplete(const LineRequest& request, gexScript* script, int32_t waitTicks,
                         int32_t addressee, bool allowHandOver);
  bool DoLipSyncCharacterToCharacter(gexScript* script, int32_t situation, int32_t waitTicks);
  // Each answers whether it started; a refused one has let the script go on.
  bool SpeakLine(int32_t lineId, int32_t situation, gexScript* script, int32_t waitTicks,
                 bool compressed);
  bool PlayHabit(int32_t first, int32_t variant, gexScript* script, int32_t situationAfter,
                 int32_t sound);
  bool Blink(int32_t variant, gexScript* script);
  bool BlinkAs(int32_t characterId, int32_t variant, gexScript* script);
  void StopLine(bool resume);
  int32_t PlayRevenge(gexScript* script, bool speakAfter);
  void Comment(bool good);
  bool CanSpeak() const;
  int32_t GetCommentCount() const { return m_commentCount; }
  void CountComment(bool good);
  void ResetCommentCount();
  // The first animation and variant count of the character's habit of that name.
  bool GetHabit(const char* name, int32_t* first, int32_t* count) const;

  // The voice the character speaks with: a face-file human's face voice, else the character id.
  int32_t GetVoice() const;
  // The figure's picture for the facing.
  int32_t GetFigurePicture() const;

  Player* GetPlayer() const { return m_player; }
  CharacterPart* GetFigure() const { return m_figure; }
  CharacterPart* GetOverlay() const { return m_overlay; }
  MienwrightFace* GetFace() const { return m_face; }
  CharacterScript* GetScript() const;
  RevengeButton* GetRevengeButton() const { return m_revengeButton; }
  CommentButton* GetCommentButton(bool left) const { return left ? m_commentLeft : m_commentRight; }
  bool IsDecorated() const { return m_decorated != 0; }
  int32_t GetSeatType() const;

  uint8_t m_mirrored = 0;
  uint8_t m_habitsOn = 1;
  uint8_t m_blinksOn = 1;
  int32_t m_plaqueView = 0;
  int32_t m_expression = 0;
  int32_t m_lineTag = 0;
  Resource* m_lineSound = nullptr;
  uint8_t m_finishing = 0;
  float m_pan = 0.5f;
  uint8_t m_shown = 0;

 private:
  bool HasScript() const;
  int32_t ScriptState() const;
  // Loads a track into the script and schedules its state; false when refused.
  bool StartTrack(int32_t number, gexScript* script, int32_t state);
  void ShowStockFace(bool force, int32_t stockFace);
  void ShowComputerFigure(bool force);
  void ShowCommentButtons();
  void SayComment(Character* speaker, int32_t situation, int32_t expression);

  Player* m_player = nullptr;
  CharacterPart* m_overlay = nullptr;
  CharacterPart* m_figure = nullptr;
  MienwrightFace* m_face = nullptr;
  Plaque* m_plaque = nullptr;
  RevengeButton* m_revengeButton = nullptr;
  CommentButton* m_commentLeft = nullptr;
  CommentButton* m_commentRight = nullptr;
  uint8_t m_decorated = 0;
  uint8_t m_revengeAllowed = 0;
  uint8_t m_commentsAllowed = 0;
  int32_t m_commentLimit = 2;
  int32_t m_commentCount = 0;
  int32_t m_commentSince = 0;
  uint8_t m_lastCommentGood = 1;

 public:
  Plaque* GetPlaque() const { return m_plaque; }
};
