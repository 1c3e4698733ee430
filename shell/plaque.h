// The name plate under a seat's figure, its small tags, and the revenge and comment buttons beside
// it.
#pragma once

#include <cstdint>
#include <string>

#include "gexlib/gexbutton.h"
#include "gexlib/gexview.h"

class Character;
class gexEvent;
class gexPlane;
class gexRect;
class gexText;

constexpr int32_t MAX_PLAQUE_TAGS = 3;
constexpr int32_t PLAQUE_TEXT_HEIGHT = 16;
constexpr int32_t PLAQUE_TEXT_ALIGNMENT = 48;
constexpr int32_t PLAQUE_TAG_HELP_FONT = 4;
constexpr int32_t REVENGE_BUTTON_VIEW = 2300607;
// Marks a press on a seat button, so that the figure under it does not cut its line.
constexpr int32_t SEAT_BUTTON_KEY = 'r';

class Plaque;

// The x of the tags of a plaque with count tags (1 to 3), from the plaque's left; the tags lie 35
// below its top.
int32_t PlaqueTagOffsetX(int32_t count, int32_t place);
constexpr int32_t PLAQUE_TAG_OFFSET_Y = 35;
// The height of a tag's help box: 20 per 23 characters of its text, and 20.
int32_t PlaqueTagHelpHeight(int32_t textLength);

// A small picture on a plaque, with its own help box.
class PlaqueTag : public gexView {
 public:
  explicit PlaqueTag(Plaque* plaque) : m_plaque(plaque) {}
  ~PlaqueTag() override;

  void Setup(int32_t picture, const char* helpText);
  void OnMouseMove(gexEvent* event) override;
  void Hide() override;
  void OpenHelp();
  void CloseHelp();
  bool IsHelpOpen() const;
  gexRect* GetHelpFrame() const { return m_helpFrame; }
  gexText* GetHelpText() const { return m_helpText; }

 private:
  Plaque* m_plaque;
  gexRect* m_helpFrame = nullptr;
  gexText* m_helpText = nullptr;
  std::string m_help;
};

class Plaque : public gexProp {
 public:
  Plaque(Character* character, gexPlane* plane);
  ~Plaque() override;

  void Init() override;
  void SetPriority(int32_t priority) override;
  void Hide() override;
  void Refresh(int32_t viewOverride);
  int32_t AddTag(int32_t picture, int32_t cel, const char* helpText);
  void RemoveTag(int32_t picture);
  void Doit() override;
  void OnLeftDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;

  Character* GetCharacter() const { return m_character; }
  gexText* GetNameText() const { return m_nameText; }
  gexText* GetScoreText() const { return m_scoreText; }
  gexView* GetBadge() const { return m_badge; }
  PlaqueTag* GetTag(int32_t place) const;
  int32_t GetNumTags() const;
  bool IsLit() const { return m_lit != 0; }

 private:
  void LayOutTags();

  Character* m_character;
  uint8_t m_lit = 0;
  gexText* m_nameText = nullptr;
  gexText* m_scoreText = nullptr;
  gexView* m_badge = nullptr;
  PlaqueTag* m_tags[MAX_PLAQUE_TAGS] = {};
  uint32_t m_lastFlash = 0;
};

// Beside a computer character: a press plays one of its revenge habits.
class RevengeButton : public gexButton {
 public:
  explicit RevengeButton(Character* character) : m_character(character) {}
  void Init() override;
  void OnLeftDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;

 private:
  Character* m_character;
};

// Under a plaque: left is a good comment, right a bad one.
class CommentButton : public gexButton {
 public:
  CommentButton(Character* character, bool left) : m_character(character), m_left(left) {}
  void Init() override;
  void Show() override;
  void OnLeftDown(gexEvent* event) override;
  void OnLeftUp(gexEvent* event) override;
  void Click() override;
  bool IsLeft() const { return m_left; }

 private:
  Character* m_character;
  bool m_left;
};

// The milliseconds of the timer's clock that the plaque flash and the room's idle time count.
uint32_t SystemMilliseconds();
