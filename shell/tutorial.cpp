/*
 * Runs a room's table of tutorial rows, each naming a chapter, a step and an action. Create
 * measures the table and refuses one without a usable end; Doit then shows the current row,
 * updates the bar and carries out its action. Some actions move itemIndex on at once but do not
 * run the next row, which waits for the next call of Doit. The buttons change itemIndex, paused
 * and delayCounter and mostly finish through Doit, so these have to be set before it is called.
 * The table stays the room's own and also holds each row's start time.
 */
#include "shell/tutorial.h"

#include <algorithm>
#include <span>

#include "gexlib/gexcycle.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/gexscript.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/timer.h"
#include "shell/room.h"

namespace {

// The pictures the room supplies with its tutorial.
constexpr int32_t kRoomPicture = 2300700;
constexpr int32_t kBarPicture = 2300701;
// These three are the first of consecutive pictures: controls and glows add their place counted
// from Next, and a pointer of kind k adds k - 1, so kind 2 uses 3400021.
constexpr int32_t kFirstControlPicture = 2300710;
constexpr int32_t kFirstGlowPicture = 2300720;
constexpr int32_t kFirstPointerPicture = 3400020;
// The chapter buttons' label fonts: another chapter, the current one, highlighted, passed.
constexpr int32_t kOtherFont = 94;
constexpr int32_t kCurrentFont = 95;
constexpr int32_t kHighlightedFont = 96;
constexpr int32_t kPassedFont = 97;

// A higher number lies in front: the progress fill covers the bar, the chapter buttons cover the
// fill, and a glow covers its control.
constexpr int32_t kBarPriority = 10200;
constexpr int32_t kProgressPriority = 10210;
constexpr int32_t kChapterPriority = 10220;
constexpr int32_t kControlPriority = 10301;
constexpr int32_t kGlowPriority = 10310;
constexpr int32_t kPointerPriority = 10100;
constexpr int32_t kProgressX = 5;
constexpr int32_t kProgressY = 576;
constexpr int32_t kProgressHeight = 19;
constexpr int32_t kChapterX = 4;
constexpr int32_t kChapterY = 575;
constexpr int32_t kChapterHeight = 21;
constexpr int32_t kGlowTicksPerCel = 30;
constexpr int32_t kPointerSize = 20;
// A pointer's picture has its tip this far right of and below its top-left corner.
constexpr int32_t kPointerTipX = 50;
constexpr int32_t kPointerTipY = 42;
// Control hot keys: Next on Enter and the blank, Back on the backspace character and the
// engine's Backspace key code, Stop on Escape.
constexpr char kEnter = 13;
constexpr char kBlank = 32;
constexpr char kBackspace = 8;
constexpr char kBackspaceKeyCode = 22;
constexpr char kEscape = 27;

struct Rgb {
  uint8_t red, green, blue;
};

// Frame 1 and frame 2 outlines and frame 4 fill of each scheme; black is none.
struct SchemeColours {
  Rgb frame1;
  Rgb frame2;
  Rgb fill;
};
// Indexed by a button's scheme, so the order of these rows has to follow the SCHEME_ values.
constexpr SchemeColours kSchemes[4] = {
    {{133, 96, 168}, {0, 0, 0}, {0, 0, 0}},
    {{45, 45, 70}, {0, 0, 0}, {0, 0, 0}},
    {{242, 101, 34}, {255, 242, 0}, {255, 242, 0}},
    {{0, 113, 53}, {0, 0, 0}, {0, 0, 0}},
};

bool IsColour(const Rgb& colour) {
  return colour.red != 0 || colour.green != 0 || colour.blue != 0;
}

uint32_t NowMs() {
  Timer timer;
  return timer.GetMilliseconds();
}

gexPlane* MainPlane() {
  return GEXshell ? GEXshell->pMainPlane : nullptr;
}

}  // namespace

// Buttons.

TutorialButton::TutorialButton(Tutorial* owner, int32_t buttonIndex)
    : tutorial(owner), index(buttonIndex) {
  // Only chapter buttons have frames. The controls leave the pointers null, which is why the
  // methods that loop over the frames test each one.
  if (IsChapterButton())
    for (gexRect*& frame : frames) frame = new gexRect();
}

TutorialButton::~TutorialButton() {
  for (gexRect* frame : frames) delete frame;
}

void TutorialButton::Attach(gexPlane* onPlane, int32_t viewNumber, int32_t x, int32_t y,
                            int32_t newPriority) {
  SetPlane(onPlane);
  for (gexRect* frame : frames) {
    if (!frame) continue;
    frame->SetPlane(onPlane);
    frame->Setup(0, 0, x, y, newPriority, -1);
  }
  InitWithView(viewNumber, x, y, newPriority, index);
}

// Frame i is inset by i pixels on each side, so this offset and the 2 * i in SetSize belong
// together. For a button 60 by 21, frame 4 starts 4 pixels in and measures 52 by 13.
void TutorialButton::MoveTo(int32_t x, int32_t y) {
  gexButton::MoveTo(x, y);
  for (int32_t i = 0; i < NUM_FRAMES; ++i)
    if (frames[i]) frames[i]->MoveTo(x + i, y + i);
}

void TutorialButton::SetPriority(int32_t newPriority) {
  // The frames lie under the button, whose label then stands above the innermost fill.
  gexButton::SetPriority(newPriority + NUM_FRAMES);
  for (int32_t i = 0; i < NUM_FRAMES; ++i)
    if (frames[i]) frames[i]->SetPriority(newPriority + i);
}

void TutorialButton::SetSize(int32_t width, int32_t height) {
  gexButton::SetSize(width, height);
  for (int32_t i = 0; i < NUM_FRAMES; ++i)
    if (frames[i]) frames[i]->SetSize(width - 2 * i, height - 2 * i);
}

// Setting the unchanged state again picks the colours anew, because the current chapter may have
// moved since. Doit relies on this when it shows the chapter buttons for every row.
void TutorialButton::Show() {
  SetState(state);
  gexButton::Show();
  for (gexRect* frame : frames)
    if (frame) frame->Show();
}

void TutorialButton::Hide() {
  gexButton::Hide();
  for (gexRect* frame : frames)
    if (frame) frame->Hide();
}

void TutorialButton::SetState(int32_t newState) {
  gexButton::SetState(newState);
  if (IsChapterButton()) ApplyScheme();
}

void TutorialButton::ApplyScheme() {
  int32_t font = kOtherFont;
  switch (state) {
    case GEX_BUTTON_NORMAL: {
      const int32_t chapter = tutorial->GetChapterId(index);
      const int32_t current = tutorial->GetCurrentChapterId();
      // Chapter ids are compared, not positions, so ids have to rise through the table: while
      // chapter 3 is current, 2 is shown as passed and 4 as other.
      if (chapter == current) {
        scheme = SCHEME_CURRENT, font = kCurrentFont;
      } else if (chapter < current) {
        scheme = SCHEME_PASSED, font = kPassedFont;
      } else {
        scheme = SCHEME_OTHER;
      }
      break;
    }
    case GEX_BUTTON_PRESSED:
      scheme = SCHEME_PRESSED;
      break;
    case GEX_BUTTON_HIGHLIGHTED:
      scheme = SCHEME_PRESSED, font = kHighlightedFont;
      break;
    default:
      scheme = SCHEME_OTHER;
      break;
  }
  const SchemeColours& colours = kSchemes[scheme];
  // Wiped first because black outlines are skipped below: without this, the second outline of a
  // two-outline scheme would remain when a one-outline scheme follows.
  for (int32_t i = 0; i < NUM_FRAMES; ++i) {
    frames[i]->ClearOutline();
    frames[i]->SetFillColor(0, 0, 0);
  }
  for (int32_t i : {1, 2}) {
    const Rgb& outline = i == 1 ? colours.frame1 : colours.frame2;
    if (IsColour(outline)) frames[i]->SetOutlineColor(outline.red, outline.green, outline.blue);
  }
  frames[4]->SetFillColor(colours.fill.red, colours.fill.green, colours.fill.blue);
  SetLabelFont(font);
}

void TutorialButton::Click() {
  if (IsChapterButton()) {
    tutorial->ClearTicks();
    tutorial->GoToChapter(index);
    return;
  }
  // Puts out the glow before acting; the action lights one again if the row it reaches calls for
  // it.
  tutorial->ShowControls(0);
  switch (index) {
    case TUTORIAL_NEXT:
      tutorial->StepForward();
      break;
    case TUTORIAL_BACK:
      tutorial->StepBack();
      break;
    case TUTORIAL_PAUSE:
      tutorial->Pause(true);
      break;
    case TUTORIAL_STOP: {
      // Stopping deletes the tutorial and this button with it: nothing of either is touched after.
      Room* owner = tutorial->GetRoom();
      // Chapter 0 marks the table's end, so it names no running row.
      owner->ShowTutorialStep(0, 0);
      owner->StopTutorial();
      return;
    }
    default:
      ReportAssertion("false", __FILE__, __LINE__);
      break;
  }
}

// The player.

Tutorial* Tutorial::Create(Room* owner) {
  if (!VASSERT(owner)) return nullptr;
  // The room gets to prepare before its table is asked for.
  owner->PrepareTutorial();
  std::span<TutorialRow> rows = owner->GetTutorialTable();
  // The end row is looked for within the rows the room gave, and no further than the bound.
  const std::size_t searched = std::min<std::size_t>(rows.size(), TUTORIAL_MAX_ROWS);
  int32_t end = -1;
  for (std::size_t i = 0; i < searched && end < 0; ++i)
    if (rows[i].chapter == 0) end = static_cast<int32_t>(i);
  // Refuses a table with no end row in reach and one that starts with it. Chapters 1, 1, 2, 0 give
  // end = 3 and two chapters. With at least one running row there is at least one chapter, so the
  // constructor never divides by zero.
  if (!VASSERT(end > 0)) return nullptr;
  int32_t chapters = 0;
  for (int32_t i = 0; i < end; ++i) {
    // A chapter is a run of equal numbers, the same rule FirstRowOfChapter uses. A number that
    // returns later starts another chapter: 1, 2, 1 counts as three.
    if (i > 0 && rows[i].chapter == rows[i - 1].chapter) continue;
    if (chapters == TUTORIAL_MAX_CHAPTERS) {
      ReportAssertion("false", __FILE__, __LINE__);
      // One chapter too many cuts the table short at its first row instead of refusing the whole
      // tutorial.
      end = i;
      break;
    }
    ++chapters;
  }
  return new Tutorial(owner, rows.data(), end, chapters);
}

// Keeps a pointer to the room's rows and writes start times into them, so the table must outlive
// the tutorial. The section width is rounded down, and pixels may be left over at the bar's right
// end.
Tutorial::Tutorial(Room* owner, TutorialRow* rows, int32_t runningRows, int32_t chapters)
    : room(owner),
      table(rows),
      numRows(runningRows),
      numChapters(chapters),
      sectionWidth(TUTORIAL_BAR_WIDTH / chapters) {
  // Saved before it is replaced, for the destructor to put back.
  savedPicture = room->GetPicture();
  room->SetPicture(kRoomPicture);
  gexPlane* main = MainPlane();
  bar = new gexView();
  bar->SetPlane(main);
  bar->InitWithView(kBarPicture, 0, 0, kBarPriority, -1);
  bar->Show();
  progress = new gexRect();
  progress->SetPlane(main);
  progress->Setup(0, kProgressHeight, kProgressX, kProgressY, kProgressPriority, -1);
  progress->SetFillColor(116, 174, 168);
  progress->Show();
  // Showing a chapter button already asks this tutorial for chapter ids, so the table, its row
  // count and itemIndex have to be set by now.
  BuildChapterButtons(main);
  BuildControls(main);
  BuildPointers(main);
  ClearTicks();
}

// Each button surrounds its section of the progress bar by one pixel, so neighbours overlap by
// two. With sections 100 wide, button 1 starts at x 104 and is 102 wide, around the section that
// starts at 105.
void Tutorial::BuildChapterButtons(gexPlane* main) {
  for (int32_t i = 0; i < numChapters; ++i) {
    auto* button = new TutorialButton(this, i);
    chapterButtons.push_back(button);
    button->Attach(main, 0, 0, 0, kChapterPriority);
    button->SetSize(sectionWidth + 2, kChapterHeight);
    const char* name = room->GetTutorialChapterName(GetChapterId(i));
    button->SetLabel(name ? name : "", kOtherFont, kOtherFont, kOtherFont, kOtherFont, 0, 0);
    button->MoveTo(kChapterX + i * sectionWidth, kChapterY);
    button->Show();
  }
}

// Controls and glows are stored by id minus TUTORIAL_NEXT. The controls are shown at once, while a
// glow waits for ShowControls.
void Tutorial::BuildControls(gexPlane* main) {
  for (int32_t i = 0; i < TUTORIAL_NUM_CONTROLS; ++i) {
    auto* control = new TutorialButton(this, TUTORIAL_NEXT + i);
    controls[i] = control;
    control->Attach(main, kFirstControlPicture + i, 0, 0, kControlPriority);
    control->Show();
    auto* glow = new gexProp();
    glows[i] = glow;
    glow->SetPlane(main);
    glow->InitWithView(kFirstGlowPicture + i, 0, 0, kGlowPriority, -1);
    glow->SetCycleSpeed(kGlowTicksPerCel);
  }
  controls[TUTORIAL_NEXT - TUTORIAL_NEXT]->SetHotKey(kEnter);
  controls[TUTORIAL_NEXT - TUTORIAL_NEXT]->SetHotKey2(kBlank);
  controls[TUTORIAL_BACK - TUTORIAL_NEXT]->SetHotKey(kBackspace);
  controls[TUTORIAL_BACK - TUTORIAL_NEXT]->SetHotKey2(kBackspaceKeyCode);
  controls[TUTORIAL_STOP - TUTORIAL_NEXT]->SetHotKey(kEscape);
}

// Each pointer gets a plane of its own, so ShowPointers can move and hide them separately. Its
// picture is prop 0, the number ShowPointers asks for.
void Tutorial::BuildPointers(gexPlane* main) {
  for (gexPlane*& plane : pointerPlanes) {
    plane = new gexPlane(false, main, kPointerSize, kPointerSize);
    plane->AddProp(nullptr, 0, kFirstPointerPicture, 0, 0, kPointerPriority);
  }
}

// The room has to be alive still, as it gets its former picture back.
Tutorial::~Tutorial() {
  room->SetPicture(savedPicture);
  delete bar;
  delete progress;
  for (TutorialButton* button : chapterButtons) delete button;
  for (TutorialButton* control : controls) delete control;
  for (gexProp* glow : glows) delete glow;
  for (gexPlane* plane : pointerPlanes) delete plane;
}

// Queries.

int32_t Tutorial::FirstRowOfChapter(int32_t n) const {
  // Starts at -1 so that row 0 opens chapter 0. For chapters 1, 1, 2, 2, n = 1 gives row 2 and n =
  // 2 gives -1.
  int32_t chapter = -1;
  for (int32_t row = 0; row < numRows; ++row) {
    if (row == 0 || table[row].chapter != table[row - 1].chapter) ++chapter;
    if (chapter == n) return row;
  }
  return -1;
}

// Takes a position from 0 and gives the number in the table. A position outside the chapters
// asserts and gives 0.
int32_t Tutorial::GetChapterId(int32_t n) const {
  const int32_t row = n >= 0 ? FirstRowOfChapter(n) : -1;
  if (!VASSERT(row >= 0)) return 0;
  return table[row].chapter;
}

// Counts the changes of chapter up to the row. Rows past the running ones count as part of the
// last chapter.
int32_t Tutorial::GetChapterIndexOfRow(int32_t row) const {
  int32_t chapter = 0;
  for (int32_t i = 1; i <= row && i < numRows; ++i)
    if (table[i].chapter != table[i - 1].chapter) ++chapter;
  return chapter;
}

int32_t Tutorial::GetIndexInChapter(int32_t row) const {
  return row - FirstRowOfChapter(GetChapterIndexOfRow(row));
}

int32_t Tutorial::GetNumChapterRows(int32_t n) const {
  int32_t rows = 0;
  for (int32_t row = 0; row + 1 < numRows; ++row)
    if (GetChapterIndexOfRow(row) == n) ++rows;
  return rows;
}

int32_t Tutorial::GetCurrentChapterId() const {
  return IsAtEnd() ? -1 : table[itemIndex].chapter;
}

int32_t Tutorial::GetCurrentStepId() const {
  return IsAtEnd() ? -1 : table[itemIndex].step;
}

// The first row with that step decides, so a step number should not be shared between chapters.
int32_t Tutorial::ChapterOfStep(int32_t step) const {
  for (int32_t row = 0; row < numRows; ++row)
    if (table[row].step == step) return table[row].chapter;
  ReportAssertion("false", __FILE__, __LINE__);
  return 0;
}

// Either a running script or a speaking character is enough. The room may have no speaker.
bool Tutorial::IsBusy() const {
  TutorialSpeaker* speaker = room->HasTutorialSpeaker();
  return room->IsScriptBusy() || (speaker && speaker->IsTalking());
}

// Running rows.

void Tutorial::Advance() {
  if (!IsLastRow(itemIndex)) ++itemIndex;
}

void Tutorial::NextRow() {
  Advance();
}

void Tutorial::SetProgressWidth(int32_t width) {
  progress->SetSize(width, kProgressHeight);
}

// Can be called repeatedly for the same row, which is how delays count. The room hears of the step
// first, even for the end row, where only the full bar and the glowing Stop follow.
void Tutorial::Doit() {
  TutorialRow& row = table[itemIndex];
  room->ShowTutorialStep(row.chapter, row.step);
  ShowControls(0);
  for (TutorialButton* button : chapterButtons) button->Show();
  if (IsAtEnd()) {
    SetProgressWidth(TUTORIAL_BAR_WIDTH);
    ShowControls(TUTORIAL_STOP);
    return;
  }
  // StepBack reads this to tell rows that have only just run.
  row.startTick = NowMs();
  const int32_t chapter = GetChapterIndexOfRow(itemIndex);
  // Multiplied before dividing, as the fraction alone would round to 0. With sections 100 wide,
  // row 2 of 4 in chapter 1 gives 100 + 100 * 2 / 4 = 150.
  SetProgressWidth(sectionWidth * chapter +
                   sectionWidth * GetIndexInChapter(itemIndex) / GetNumChapterRows(chapter));
  // A paused row is shown with its progress, but its action is not started.
  if (paused) return;
  ShowPointers();
  RunAction(row);
}

void Tutorial::RunAction(TutorialRow& row) {
  const TutorialRow& next = NextRowOf(itemIndex);
  // The actions that need this hand the next row's step to the room, so it must be a different
  // step of the same chapter. After chapter 2 step 5, a row 2/6 qualifies, but 3/6 or 2/5 does
  // not.
  const bool nextStepHere = next.chapter == row.chapter && next.step != row.step;
  switch (row.action) {
    case TUTORIAL_ACTION_WAIT:
      break;
    case TUTORIAL_ACTION_DELAY:
      // The first run only loads the counter, so a param of 3 takes four runs: set to 3, then 2, 1
      // and 0, where the row moves on. A param of 0 or less counts as 1.
      if (delayCounter <= 0) {
        delayCounter = std::max(1, row.param);
      } else if (--delayCounter == 0) {
        Advance();
        VASSERT(table[itemIndex].action != TUTORIAL_ACTION_DELAY);
      }
      // The room runs the row again at the next tick.
      if (VASSERT(room->GetScript())) room->GetScript()->SetNextStateAndWait(1, 0);
      break;
    case TUTORIAL_ACTION_SPEAK: {
      TutorialSpeaker* speaker = room->HasTutorialSpeaker();
      if (!VASSERT(speaker)) break;
      speaker->SpeakTutorialLine(row.param, room->GetScript());
      Advance();
      break;
    }
    case TUTORIAL_ACTION_END_SECTION_WITH_ACTION:
      if (!VASSERT(nextStepHere)) break;
      // Does not advance: the row stays current until Next is pressed, when StepForward starts the
      // room's action.
      room->ReservedHook137(row.chapter, next.step);
      ShowControls(TUTORIAL_NEXT);
      break;
    case TUTORIAL_ACTION_END_SECTION:
      ShowControls(TUTORIAL_NEXT);
      break;
    case TUTORIAL_ACTION_DO:
      if (!VASSERT(nextStepHere)) break;
      room->DoTutorialAction(row.chapter, next.step);
      Advance();
      break;
    default:
      ReportAssertion("false", __FILE__, __LINE__);
      break;
  }
}

void Tutorial::ShowPointers() {
  for (gexPlane* plane : pointerPlanes) plane->Hide();
  if (IsAtEnd()) return;
  // Zeroed, so entries the room leaves alone have kind 0 and are skipped.
  TutorialPointer pointers[TUTORIAL_NUM_POINTERS] = {};
  const TutorialRow& row = table[itemIndex];
  room->GetTutorialPointers(row.chapter, row.step, NextRowOf(itemIndex).step, pointers);
  for (int32_t i = 0; i < TUTORIAL_NUM_POINTERS; ++i) {
    const TutorialPointer& pointer = pointers[i];
    if (pointer.kind < 1 || pointer.kind > 3) continue;
    gexPlane* plane = pointerPlanes[i];
    gexProp* prop = plane->GetProp(0);
    prop->SetView(kFirstPointerPicture + pointer.kind - 1);
    // Shifts the plane so that the tip, not the corner, meets the given point: for 200, 150 the
    // plane goes to 150, 108.
    plane->MoveTo(pointer.x - kPointerTipX, pointer.y - kPointerTipY);
    prop->SetCel(0);
    prop->SetCycle(new gexCycleForward());
    plane->Show();
  }
}

// At most one glow is lit afterwards. An id that is no control, such as 0, just puts them all out.
void Tutorial::ShowControls(int32_t which) {
  for (gexProp* glow : glows) {
    glow->SetCycle(nullptr);
    glow->Hide();
  }
  if (which < TUTORIAL_NEXT || which > TUTORIAL_STOP) return;
  gexProp* glow = glows[which - TUTORIAL_NEXT];
  glow->Show();
  glow->SetCycle(new gexCycleFlash(0, false, true));
}

void Tutorial::ClearTicks() {
  // StepBack takes 0 as long ago, so after this no row is passed over for having just run.
  for (int32_t row = 0; row < numRows; ++row) table[row].startTick = 0;
  delayCounter = 0;
}

// The controls.

void Tutorial::GoToChapter(int32_t n) {
  const int32_t row = n >= 0 ? FirstRowOfChapter(n) : -1;
  if (!VASSERT(row >= 0)) return;
  // Cleared before Doit, which would otherwise show the row without running it.
  paused = 0;
  itemIndex = row;
  delayCounter = 0;
  Doit();
}

void Tutorial::StepForward() {
  // Busy and paused are both noted before PrepareTutorial and the reset below can change them.
  const bool busy = IsBusy();
  room->PrepareTutorial();
  const bool wasPaused = paused != 0;
  paused = 0;
  ClearTicks();
  // While something runs, itemIndex may already name the following row, and after a pause it names
  // the interrupted one. In both cases that row is run as it stands; advancing would skip it.
  if (IsAtEnd() || busy || wasPaused) {
    Doit();
    return;
  }
  const TutorialRow& row = table[itemIndex];
  if (row.action == TUTORIAL_ACTION_END_SECTION_WITH_ACTION) {
    // The room's action goes on from here and runs the next row itself.
    room->DoTutorialAction(row.chapter, NextRowOf(itemIndex).step);
    Advance();
    return;
  }
  Advance();
  // Steps over a single delay, which is enough because RunAction asserts that no delay follows
  // another.
  if (table[itemIndex].action == TUTORIAL_ACTION_DELAY) Advance();
  Doit();
}

void Tutorial::StepBack() {
  room->PrepareTutorial();
  paused = 0;
  const uint32_t now = NowMs();
  // Rows that just ran (started no longer ago than the limit), delays and section ends are not
  // where a player wants to go back to. A cleared start (0) counts as long ago.
  auto passedOver = [&](const TutorialRow& row) {
    return row.action == TUTORIAL_ACTION_DELAY || row.action == TUTORIAL_ACTION_END_SECTION ||
           (row.startTick != 0 && now - row.startTick <= TUTORIAL_BACK_SKIP_MS);
  };
  // Row 0 is accepted whatever it is, and pressing Back there runs it again. From row 5, with a
  // delay at 4, a section end at 3 and an old spoken row at 2, this lands on 2.
  if (itemIndex > 0) {
    --itemIndex;
    while (itemIndex > 0 && passedOver(table[itemIndex])) --itemIndex;
  }
  delayCounter = 0;
  Doit();
}

// Works only while something is running. Passing false does nothing: a pause ends through Next,
// Back or a chapter button.
void Tutorial::Pause(bool on) {
  if (!on || paused || !IsBusy()) return;
  room->PrepareTutorial();
  paused = 1;
  // The running row has already moved on to the next one: the paused row is the one before it.
  if (itemIndex > 0) --itemIndex;
  delayCounter = 0;
  Doit();
  // Has to follow Doit, which puts out the glows.
  ShowControls(TUTORIAL_NEXT);
}
