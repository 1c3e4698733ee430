// The tutorial player: a room's table of steps in chapters, with its bar, controls and pointers.
#pragma once

#include <cstdint>
#include <vector>

#include "gexlib/gexbutton.h"

class Room;
class Tutorial;
class gexPlane;
class gexProp;
class gexRect;
class gexScript;
class gexView;

// What a row of the tutorial does once the room has shown its step.
enum TutorialAction : int32_t {
  // Stays until a control or a chapter button moves on.
  TUTORIAL_ACTION_WAIT = 0,
  // Waits param ticks (at least one), then runs the next row, which must not be a delay too.
  TUTORIAL_ACTION_DELAY = 1,
  // The room's tutorial character speaks line param, then the next row runs.
  TUTORIAL_ACTION_SPEAK = 2,
  // The room's section-end hook, then the row waits for Next.
  TUTORIAL_ACTION_END_SECTION_WITH_ACTION = 3,
  // Waits for Next.
  TUTORIAL_ACTION_END_SECTION = 4,
  // The room's tutorial action, then the next row runs.
  TUTORIAL_ACTION_DO = 5,
};

// A row of the room's table. Consecutive rows of one chapter id form a chapter; a row of chapter 0
// ends the table, and the row before it is the tutorial's last screen, which runs no action.
struct TutorialRow {
  int32_t chapter;
  int32_t step;
  int32_t action;
  int32_t param;
  // The millisecond clock when the row last started (0 cleared); the player writes it.
  uint32_t startTick;
};
static_assert(sizeof(TutorialRow) == 20);

// Where the room wants a pointer: kind 1, 2 or 3 chooses its picture, 0 none; the point is where
// the pointer's tip goes, in main-plane pixels.
struct TutorialPointer {
  int32_t x;
  int32_t y;
  int32_t kind;
};

// What the tutorial asks of the character that speaks its lines.
class TutorialSpeaker {
 public:
  virtual ~TutorialSpeaker() = default;
  // Speaks the line and cues the script when it is over.
  virtual void SpeakTutorialLine(int32_t line, gexScript* cue) = 0;
  virtual bool IsTalking() = 0;
};

constexpr int32_t TUTORIAL_MAX_CHAPTERS = 6;
// A table whose end row is not found within this many rows is refused.
constexpr int32_t TUTORIAL_MAX_ROWS = 1000;
constexpr int32_t TUTORIAL_NUM_POINTERS = 10;
constexpr int32_t TUTORIAL_NUM_CONTROLS = 4;
// The controls' indexes.
constexpr int32_t TUTORIAL_NEXT = 100;
constexpr int32_t TUTORIAL_BACK = 101;
constexpr int32_t TUTORIAL_PAUSE = 102;
constexpr int32_t TUTORIAL_STOP = 103;
// The chapter bar's width: the chapter buttons share it, the progress bar fills it.
constexpr int32_t TUTORIAL_BAR_WIDTH = 680;
// Back passes over rows that started no longer ago than this.
constexpr uint32_t TUTORIAL_BACK_SKIP_MS = 2000;

// A button of the tutorial: a chapter button (index 0 to 5), drawn as five nested frames whose
// colours tell the chapter's state, or a control (index 100 to 103) with its own picture.
class TutorialButton : public gexButton {
 public:
  // The frames' colour schemes.
  enum Scheme : int32_t {
    SCHEME_OTHER = 0,
    SCHEME_CURRENT = 1,
    SCHEME_PRESSED = 2,
    SCHEME_PASSED = 3,
  };
  static constexpr int32_t NUM_FRAMES = 5;

  TutorialButton(Tutorial* owner, int32_t buttonIndex);
  ~TutorialButton() override;

  void MoveTo(int32_t x, int32_t y) override;
  void SetPriority(int32_t newPriority) override;
  void Hide() override;
  void Show() override;
  void SetSize(int32_t width, int32_t height) override;
  void Click() override;
  void SetState(int32_t newState) override;

  // Joins the plane with its frames, at (x, y) and the priority.
  void Attach(gexPlane* onPlane, int32_t viewNumber, int32_t x, int32_t y, int32_t newPriority);
  bool IsChapterButton() const { return index < TUTORIAL_NEXT; }
  int32_t GetIndex() const { return index; }
  gexRect* GetFrame(int32_t i) const { return frames[i]; }
  int32_t GetScheme() const { return scheme; }

 private:
  void ApplyScheme();

  Tutorial* tutorial;
  int32_t index;
  int32_t scheme = SCHEME_OTHER;
  gexRect* frames[NUM_FRAMES] = {};
};

// Runs a room's tutorial over the room: the room picture gives way to the tutorial's, a bar of
// chapter buttons with a progress bar, the Next, Back, Pause and Stop controls (one of them
// glowing when it is the one to press) and up to ten pointers. For each row the room shows the
// step; then the row's action runs. The room owns the player and drives it (Room::StartTutorial,
// StepTutorial, AdvanceTutorial, StopTutorial).
class Tutorial {
 public:
  // The player for the room's table; null, with an assertion, for a table the player refuses: none,
  // no chapter, or no end row within TUTORIAL_MAX_ROWS rows. A table of more than six chapters
  // plays its first six (an assertion says so); the last row of the sixth is then its end.
  static Tutorial* Create(Room* room);
  ~Tutorial();
  Tutorial(const Tutorial&) = delete;
  Tutorial& operator=(const Tutorial&) = delete;

  // Runs the current row.
  void Doit();
  // Moves to the next row unless the current row is the last.
  void NextRow();
  // The chapter id of the first row with the step id; an assertion and 0 when none.
  int32_t ChapterOfStep(int32_t step) const;
  // Runs the first row of the n-th chapter.
  void GoToChapter(int32_t n);
  void StepForward();
  void StepBack();
  void Pause(bool on);
  // The glow of one control (100 to 103) blinks; any other value puts out every glow.
  void ShowControls(int32_t which);
  void ShowPointers();
  // Clears every row's start tick and the delay counter.
  void ClearTicks();

  int32_t GetCurrentRow() const { return itemIndex; }
  bool IsAtEnd() const { return IsLastRow(itemIndex); }
  int32_t GetNumChapters() const { return numChapters; }
  // An assertion and 0 when there is no n-th chapter.
  int32_t GetChapterId(int32_t n) const;
  // The rows of the n-th chapter, the tutorial's last row not counted.
  int32_t GetNumChapterRows(int32_t n) const;
  // -1 at the last row.
  int32_t GetCurrentChapterId() const;
  int32_t GetCurrentStepId() const;
  // The chapter of a row (its index among the chapters) and the row's index within it.
  int32_t GetChapterIndexOfRow(int32_t row) const;
  int32_t GetIndexInChapter(int32_t row) const;
  bool IsPaused() const { return paused != 0; }
  int32_t GetDelayCounter() const { return delayCounter; }
  int32_t GetSectionWidth() const { return sectionWidth; }
  Room* GetRoom() const { return room; }

  gexRect* GetProgress() const { return progress; }
  gexView* GetBar() const { return bar; }
  int32_t GetNumChapterButtons() const { return static_cast<int32_t>(chapterButtons.size()); }
  TutorialButton* GetChapterButton(int32_t i) const { return chapterButtons[i]; }
  TutorialButton* GetControl(int32_t which) const { return controls[which - TUTORIAL_NEXT]; }
  gexProp* GetGlow(int32_t which) const { return glows[which - TUTORIAL_NEXT]; }
  gexPlane* GetPointerPlane(int32_t i) const { return pointerPlanes[i]; }

 private:
  Tutorial(Room* owner, TutorialRow* rows, int32_t runningRows, int32_t chapters);
  void BuildChapterButtons(gexPlane* main);
  void BuildControls(gexPlane* main);
  void BuildPointers(gexPlane* main);
  bool IsLastRow(int32_t row) const { return row + 1 >= numRows; }
  // Moves on one row, never past the last.
  void Advance();
  // The row after the current one, which every row but the last has.
  const TutorialRow& NextRowOf(int32_t row) const { return table[row + 1]; }
  int32_t FirstRowOfChapter(int32_t n) const;
  bool IsBusy() const;
  void SetProgressWidth(int32_t width);
  void RunAction(TutorialRow& row);

  Room* room;
  TutorialRow* table;
  // The rows that run: the table's rows before its end, or before a seventh chapter.
  int32_t numRows;
  int32_t numChapters;
  int32_t sectionWidth;
  int32_t itemIndex = 0;
  int32_t savedPicture = 0;
  uint8_t paused = 0;
  int32_t delayCounter = 0;
  gexView* bar = nullptr;
  gexRect* progress = nullptr;
  std::vector<TutorialButton*> chapterButtons;
  TutorialButton* controls[TUTORIAL_NUM_CONTROLS] = {};
  gexProp* glows[TUTORIAL_NUM_CONTROLS] = {};
  gexPlane* pointerPlanes[TUTORIAL_NUM_POINTERS] = {};
};
