/*
 * Runs the game from one shell object: Run calls DoFrame, which turns elapsed timer ticks into
 * game cycles, and each cycle applies a pending room change, advances the script and the room or
 * modal plane, updates sound, paints and finally deletes disposed planes. Window input comes in
 * while messages are processed and is routed by capture, modal state and position. Requests that
 * would destroy running code, such as a new room or a disposed plane, are only recorded and are
 * carried out at fixed points of a cycle. The sound methods do nothing, or return a neutral value,
 * when there is no sound manager. Scripts waiting for a sound are held in a table indexed by
 * channel, which has to be kept in step with the manager's channels.
 */
#include "gexlib/gexshell.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "gexlib/gexevent.h"
#include "gexlib/gexfeature.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexscript.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/VSoundManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/memory.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/timer.h"
#include "gexlib/platform/tsprite.h"
#include "gexlib/platform/util.h"
#include "gexlib/platform/window.h"

gexShell* GEXshell = nullptr;

namespace {

// Ticks beyond this are dropped, not caught up: five elapsed ticks still give two cycles.
constexpr int32_t kMaxCyclesPerFrame = 2;
constexpr int32_t kStallTicks = 60;  // more elapsed than this runs a single cycle

// The script a sound channel cues when its sound ends. The sound manager keeps a pointer to the
// channel's entry; the entry forgets a script that is deleted before its sound ends.
class ChannelCue : public SoundScript {
 public:
  // The entry is emptied before the script is told, so a second cue for the same sound finds
  // nothing to do.
  void Cue() override {
    gexScript* waiting = script;
    script = nullptr;
    if (waiting) waiting->Wait(0);
  }
  gexScript* script = nullptr;
};
// Indexed by channel number. The entries have static storage, so the pointers handed to the sound
// manager stay valid even after a shell is gone.
ChannelCue gChannelCues[VSoundManager::kChannelCount];

// The frame-rate bookkeeping: cycles run and the tick of the last update.
int32_t gFrameRateCycles = 0;
int32_t gFrameRateTick = 0;

VSoundManager* SoundManager() {
  return pApp ? pApp->poSoundManager : nullptr;
}

// Medleys: a medley number, its member songs, -1; a row starting with -1 ends the table.
constexpr int32_t kMedleyTable[] = {
    2405500, 2405501, 2405502, 2405503, -1,      2405510, 2405511, 2405512, 2405513, 2405514,
    2405515, 2405516, 2405517, 2405518, 2405519, 2405520, -1,      2405530, 2405531, 2405532,
    2405533, 2405534, 2405535, 2405536, 2405536, -1,      2405540, 2405541, 2405542, 2405543,
    -1,      2405550, 2405551, 2405552, 2405553, -1,      2405560, 2405561, 2405562, 2405563,
    2405564, 2405565, -1,      2405570, 2405571, 2405572, 2405573, 2405574, 2405575, -1,
    2405580, 2405581, 2405582, 2405583, 2405584, -1,      -1};

// Fills the medley's members (at most 19 and the closing -1); false for a song that is no medley.
bool FindMedley(int32_t song, int32_t* list, int32_t capacity) {
  // row stands on a medley number and members just behind it. Looking up 2405510 first skips the
  // row of 2405500 up to its -1, then matches and copies 2405511 to 2405520. The table needs its
  // second closing -1, because the walk ends only on a row that starts with one.
  const int32_t* row = kMedleyTable;
  while (*row != -1) {
    const int32_t* members = row + 1;
    if (*row == song) {
      // Stopping at capacity - 1 keeps a slot free for the closing -1, so capacity must be at
      // least 1. A longer row is cut.
      int32_t n = 0;
      for (; members[n] != -1 && n < capacity - 1; n++) list[n] = members[n];
      list[n] = -1;
      return true;
    }
    while (*members != -1) members++;
    row = members + 1;
  }
  return false;
}

// A format with its %s filled from the texts in order; any other '%' stays, so a product text can
// never make the formatting read arguments it was not given.
std::string FillFormat(const char* format, const char* first, const char* second) {
  // "%s: 100%% %s" with "A" and "B" gives "A: 100% B". Inserted texts are not scanned again, so a
  // "%s" inside one stays as it is, and so does a third "%s" in the format. Reading p[1] is fine
  // on the last character, since it is then the closing zero.
  std::string out;
  const char* texts[2] = {first, second};
  int filled = 0;
  for (const char* p = format ? format : ""; *p; p++) {
    if (p[0] == '%' && p[1] == '%') {
      out.push_back('%');
      p++;
    } else if (p[0] == '%' && p[1] == 's' && filled < 2) {
      // A null text counts as empty but still uses up its place, so the second text never moves
      // into the first "%s".
      out += texts[filled] ? texts[filled] : "";
      filled++;
      p++;
    } else {
      out.push_back(*p);
    }
  }
  return out;
}

// The buffer must hold chars + 1 bytes, because the closing zero comes after up to chars
// characters.
void CopyCut(const std::string& text, char* buffer, size_t chars) {
  size_t n = std::min(text.size(), chars);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
}

}  // namespace

void FormatFrameRateText(char* buffer, int32_t size, int32_t cycles, int32_t elapsedTicks,
                         bool fullScreenRedraw, int64_t spritePixels, int64_t dirtyPixels) {
  if (!buffer || size <= 0) return;
  // The division is done in double so that a partial second counts: 90 cycles in one and a half
  // seconds' worth of ticks give 60. Without elapsed ticks the rate is 0 instead of a division by
  // zero.
  int32_t perSecond =
      elapsedTicks > 0 ? int32_t(cycles / (elapsedTicks / double(gexShell::GEX_TICKS_PER_SECOND)))
                       : 0;
  // An update without any painted pixel has no overdraw to speak of.
  long overdraw = dirtyPixels > 0 ? long(spritePixels * 100 / dirtyPixels) : 0;
  // Overdraw is a percentage: 300 sprite pixels drawn for 200 dirty ones read as 150. snprintf
  // cuts the line if the buffer is too small.
  std::snprintf(buffer, size_t(size), "%d doits.   OD%s %li", perSecond,
                fullScreenRedraw ? "FS" : "DR", overdraw);
}

// ---------------------------------------------------------------------------------------------
// The window's input.

void gexWindowEvents::PostMouseMoveEvent(int32_t x, int32_t y) {
  ::PostMouseMoveEvent(x, y);
}

// The leading :: picks the free function; the plain name would find this method first.
void gexWindowEvents::PostMouseButtonEvent(int32_t x, int32_t y, bool right, bool down) {
  ::PostMouseButtonEvent(canvas, x, y, right, down);
}

void gexWindowEvents::PostWheelEvent(int32_t x, int32_t y, int32_t delta) {
  ::PostWheelEvent(canvas, x, y, delta);
}

void gexWindowEvents::PostKeyEvent(int32_t key, bool down, bool up) {
  ::PostKeyEvent(canvas, key, down, up);
}

void gexWindowEvents::PostSpecialKeyEvent(int32_t virtualKey, bool down, bool up) {
  ::PostSpecialKeyEvent(canvas, virtualKey, down, up);
}

void gexWindowEvents::PostMenuCommand(int32_t commandId) {
  ::PostMenuCommand(commandId);
}

// The player may refuse, so the shell can still be running afterwards.
void gexWindowEvents::RequestQuit() {
  shell->ConfirmQuit(false);
}

// Sets the quit flag at once, without the exit room; Run leaves its loop after the current frame.
void gexWindowEvents::QuitWithoutQuestion() {
  shell->ConfirmQuit(true);
}

bool gexWindowEvents::CanToggleFullScreen() {
  return shell->CanToggleFullScreen();
}

bool gexWindowEvents::IsModalPlaneUp() {
  return shell->GetModalPlane() != nullptr;
}

void gexWindowEvents::SoundActivate(bool active) {
  VSoundManager* sound = SoundManager();
  if (!sound) return;
  if (active) {
    sound->Activate();
    sound->ResumeAllSongs();
  } else {
    sound->Deactivate();
    sound->PauseAllSongs();
  }
}

// ---------------------------------------------------------------------------------------------
// Life.

gexShell::gexShell(int32_t newMainWidth, int32_t newMainHeight)
    : mainWidth(newMainWidth), mainHeight(newMainHeight) {
  // The room pointer, the counters and the cue table are globals that outlive a shell, so a new
  // shell has to reset what an earlier one left in them.
  GEXshell = this;
  GEXroom = nullptr;
  gFrameRateCycles = 0;
  gFrameRateTick = 0;
  for (ChannelCue& cue : gChannelCues) cue.script = nullptr;
  ResetEventBuilders();
}

gexShell::~gexShell() {
  // The room goes first, while the main plane still exists for its features to leave. With
  // GEX_NO_ROOM the main plane is not cleared in there, which is why that follows below.
  gexShell::SwitchRoom(GEX_NO_ROOM);
  gexPlane* mainPlane = pMainPlane;
  // Cleared before the plane is emptied and deleted, so code run by those destructors finds no
  // main plane instead of a half-destroyed one.
  pMainPlane = nullptr;
  // What the last room left on the main plane goes with it.
  if (mainPlane) mainPlane->Clear();
  delete mainPlane;
  SetScript(nullptr);
  gShellMemoryDebugOn = false;
  // A shell created later may already have taken the global over; then it is left alone.
  if (GEXshell == this) GEXshell = nullptr;
}

void gexShell::Init() {
  gameTick = GetTimerTicks();
  pMainPlane = new gexPlane(false, nullptr, mainWidth, mainHeight);
  if (VWindow* canvas = pMainPlane->GetCanvas()) {
    // Kept with the application as well, so that SetWindowTitle can reach the window when there is
    // no main plane.
    if (pApp) pApp->poWindow = canvas;
    // The canvas is set before the handler is attached, because the handler passes it on with the
    // events it posts.
    windowEvents.SetCanvas(canvas);
    canvas->SetEvents(&windowEvents);
  }
  VIniFile* ini = pApp ? pApp->poIniFile : nullptr;
  // Without an ini file the debug settings keep the values they already have.
  if (!ini) return;
  debug.runFullSpeed = ini->GetBool("RunFullSpeed", false);
  debug.showFrameRate = ini->GetBool("ShowFrameRate", false);
  debug.showBuildVersion = ini->GetBool("ShowBuildVersion", false);
  debug.showMousePosition = ini->GetBool("ShowMousePosition", false);
  debug.logSoundNumbers = ini->GetBool("LogSoundNumbers", false);
  debug.fullScreenRedraw = ini->GetBool("FullScreenRedraw", false);
  debug.showMemoryStats = ini->GetBool("ShowMemoryStats", false);
  debug.directDrawRefreshRate = ini->GetInt("DirectDrawRefreshRate", 0);
  gRefreshRate = debug.directDrawRefreshRate;
  gShellMemoryDebugOn = debug.showMemoryStats;
}

void gexShell::Run() {
  while (!quit) {
    DoFrame();
    // Tested again so that quitting is not held up by one more sleep.
    if (!quit) WaitForNextTick();
  }
}

int32_t gexShell::GetTimerTicks() {
  // Without a timer the count stays 0, so at normal speed DoFrame sees no tick pass and only
  // processes messages.
  return pApp && pApp->poTimer ? int32_t(pApp->poTimer->GetTicks()) : 0;
}

// An idle screen must cost next to nothing: rather than spinning on the clock, the loop sleeps
// until the tick after the one this frame read. Input waits at most one tick for its frame.
void gexShell::WaitForNextTick() {
  // If the clock has already moved on during the frame, the next frame is due and starts without a
  // sleep.
  if (debug.runFullSpeed || GetTimerTicks() != ticks) return;
  WaitForNextFrame();
}

void gexShell::WaitForNextFrame() {
  if (!pApp || !pApp->poTimer) return;
  uint32_t now = pApp->poTimer->GetMilliseconds();
  // Sixty ticks a second are 3 ticks every 50 ms. At 100 ms the tick is 300 / 50 = 6, and tick 7
  // begins at (350 + 2) / 3 = 117 ms, a wait of 17. The + 2 rounds up; rounded down to 116 ms, the
  // loop would wake while tick 6 still lasts.
  uint32_t tick = now * 3u / 50u;
  uint32_t nextTickMs = ((tick + 1u) * 50u + 2u) / 3u;
  uint32_t wait = nextTickMs - now;
  // Near the millisecond count's wrap-around the arithmetic above is off; one tick is the most.
  if (wait == 0 || wait > 17u) wait = 1;
  SleepMs(wait);
}

// ---------------------------------------------------------------------------------------------
// The frame.

void gexShell::DoFrame() {
  // ticks is stored even in frames that run no cycle, so time spent inactive is not made up when
  // the application comes back.
  lastTicks = ticks;
  ticks = GetTimerTicks();
  if (ticks < lastTicks) {
    // The clock went backwards. At zero both counts restart together and no tick has passed;
    // otherwise exactly one tick is taken as elapsed, so the game goes on instead of waiting for
    // the old count to be reached.
    if (ticks <= 0) {
      ticks = 0;
      lastTicks = 0;
    } else {
      lastTicks = ticks - 1;
    }
  }
  if ((ticks == lastTicks && !debug.runFullSpeed) || !gAppActive) {
    if (pApp) pApp->ProcessMessages();
    return;
  }
  int32_t cycles = ticks - lastTicks;
  // Zero elapsed ticks get here only at full speed, where each frame still runs one cycle. After a
  // long stall, one cycle is run rather than the maximum.
  if (cycles <= 0 || cycles > kStallTicks) cycles = 1;
  cycles = std::min(cycles, kMaxCyclesPerFrame);
  // Set back so that the cycles end exactly on ticks. From 100 to 105, two cycles run: gameTick
  // becomes 103 and the cycles see 104 and 105. At full speed with no tick elapsed, the same tick
  // is run again.
  gameTick = ticks - cycles;
  for (int32_t i = 0; i < cycles; i++) RunGameCycle();
  UpdateFrameRate();
  UpdateMousePosition();
  if (pApp) pApp->ProcessMessages();
}

void gexShell::RunGameCycle() {
  gFrameRateCycles++;
  gameTick++;
  // Done before anything else in the cycle runs, so a room that calls NewRoom from its own Doit is
  // not deleted underneath itself.
  if (nextRoom != GEX_NO_ROOM) ChangeRoom(nextRoom);
  if (script) script->Doit();
  if (GEXroom) {
    if (modalPlane) {
      modalPlane->Doit();
      // Tested again because the modal plane's Doit may have ended the room. While a plane is
      // modal the room gets ModalDoit in place of Doit.
      if (GEXroom) GEXroom->ModalDoit();
    } else {
      GEXroom->Doit();
    }
  }
  if (VSoundManager* sound = SoundManager()) sound->Update();
  // Painting follows the scripts, room and sound, so all changes of one cycle reach the window
  // together.
  for (int32_t i = 0; i < planes.Size(); i++) {
    gexPlane* plane = static_cast<gexPlane*>(planes.At(i));
    if (debug.fullScreenRedraw && !plane->GetParent() && plane->IsShown()) plane->InvalidateAll();
    if (VWindow* canvas = plane->GetCanvas()) canvas->FlushDirtyRects();
  }
  // Left to the very end, when no loop over the planes is still using them.
  DeleteDisposedPlanes();
}

void gexShell::DeleteDisposedPlanes() {
  for (int32_t i = 0; i < planes.Size();) {
    gexPlane* plane = static_cast<gexPlane*>(planes.At(i));
    if (plane->IsDisposed()) {
      delete plane;  // it leaves the list itself
      // Deleting a plane may take others off the list too and shifts the indices, so the search
      // starts over.
      i = 0;
    } else {
      i++;
    }
  }
}

void gexShell::UpdateFrameRate() {
  // Measures over at least one second; the real elapsed ticks go into the formula, so a late
  // update does not inflate the rate.
  if (ticks < gFrameRateTick + GEX_TICKS_PER_SECOND) return;
  if (gexText* text = GEXroom ? GEXroom->GetFrameRateText() : nullptr) {
    FormatFrameRateText(frameRateText, int32_t(sizeof frameRateText), gFrameRateCycles,
                        ticks - gFrameRateTick, debug.fullScreenRedraw, gSpritePixelsDrawn,
                        gDirtyPixelsRepainted);
    text->SetText(frameRateText);
    // The size is taken after the text is set, since it is measured from the new text.
    text->SetWidth(text->GetTextWidth() + 8);
    text->SetHeight(text->GetLineHeight() + 2);
    gSpritePixelsDrawn = 0;
    gDirtyPixelsRepainted = 0;
  }
  gFrameRateTick = ticks;
  gFrameRateCycles = 0;
}

void gexShell::UpdateMousePosition() {
  if (!GEXroom || !pMainPlane) return;
  gexText* texts[3];
  for (int32_t i = 0; i < 3; i++) {
    texts[i] = GEXroom->GetMousePositionText(i);
    // The display works only as a full set: if one of the three texts is missing, none is updated.
    if (!texts[i]) return;
  }
  VWindow* canvas = pMainPlane->GetCanvas();
  int32_t screenX = 0, screenY = 0, clientX = 0, clientY = 0;
  if (!canvas || !canvas->GetCursorPosition(&screenX, &screenY, &clientX, &clientY)) return;
  // Removes the view's offset within the window. The dialog position is then counted from the
  // modal plane's origin, and equals the client position when no plane is modal.
  clientX -= canvas->GetViewRect().left;
  clientY -= canvas->GetViewRect().top;
  int32_t dialogX = clientX, dialogY = clientY;
  if (modalPlane) {
    dialogX -= modalPlane->GetX();
    dialogY -= modalPlane->GetY();
  }
  char line[48];
  std::snprintf(line, sizeof line, " Screen: %i,%i", int(screenX), int(screenY));
  texts[0]->SetText(line);
  std::snprintf(line, sizeof line, " Client: %i,%i", int(clientX), int(clientY));
  texts[1]->SetText(line);
  std::snprintf(line, sizeof line, " Dialog: %i,%i", int(dialogX), int(dialogY));
  texts[2]->SetText(line);
}

// ---------------------------------------------------------------------------------------------
// Rooms.

void gexShell::NewRoom(int32_t room) {
  // Takes effect at the start of the next cycle. A later call before then replaces the request,
  // and GEX_NO_ROOM withdraws it.
  nextRoom = room;
}

void gexShell::ChangeRoom(int32_t room) {
  prevRoom = curRoom;
  curRoom = room;
  // Cleared before the switch, not after it, so that a NewRoom call made during the switch
  // survives for the next cycle. Likewise prevRoom and curRoom already hold their new values by
  // then.
  nextRoom = GEX_NO_ROOM;
  SwitchRoom(room);
}

void gexShell::SetPointerShown(bool shown) {
  if (VWindow* canvas = pMainPlane ? pMainPlane->GetCanvas() : nullptr)
    canvas->SetPointerShown(shown);
}

bool gexShell::MovePointer(int32_t x, int32_t y) {
  VWindow* canvas = pMainPlane ? pMainPlane->GetCanvas() : nullptr;
  // The position is relative to the main plane; its origin is added to get the canvas position.
  return canvas && canvas->MovePointer(x + pMainPlane->GetX(), y + pMainPlane->GetY());
}

bool gexShell::IsAppInForeground() {
  VWindow* canvas = pMainPlane ? pMainPlane->GetCanvas() : nullptr;
  // With no window to ask, the application counts as being in front.
  return !canvas || canvas->IsForeground();
}

void gexShell::SwitchRoom(int32_t room) {
  // A room that hid the pointer never leaves it hidden, however it ends.
  SetPointerShown(true);
  // This tears down the old room only; no new one is created here, and GEXroom is null when it
  // returns.
  if (GEXroom) {
    if (VSoundManager* sound = SoundManager()) {
      sound->StopAllChannels();
      // Emptied before the room is deleted, since a waiting script may be deleted along with it.
      for (ChannelCue& cue : gChannelCues) cue.script = nullptr;
      if (StopsSongsOnRoomChange()) StopAllSongs();
    }
    gexRoom* old = GEXroom;
    // GEXroom still points to the room during its destructor, so features being destroyed can
    // reach it.
    delete old;
    GEXroom = nullptr;
    if (room != GEX_NO_ROOM && pMainPlane) pMainPlane->Clear();
    gexList& unattached = UnattachedFeatures();
    // Takes the first entry each time rather than counting, so the loop stays correct if deleting
    // one feature removes others. Each is off the list before it is deleted.
    while (unattached.Size() > 0) {
      gexObject* feature = unattached.At(0);
      unattached.Remove(feature);
      delete feature;
    }
  }
  if (pApp) pApp->PurgeResources(0);
  for (int32_t i = 0; i < planes.Size(); i++) {
    if (VWindow* canvas = static_cast<gexPlane*>(planes.At(i))->GetCanvas()) {
      // Areas marked during the teardown are dropped, so the emptied screen is not painted for
      // them.
      canvas->ClearDirtyRects();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Events and planes.

void gexShell::HandleEvent(gexEvent* event) {
  bool keyEvent = event->type == GEX_EVENT_KEY_DOWN || event->type == GEX_EVENT_KEY_UP ||
                  event->type == GEX_EVENT_KEY;
  // A key handler takes keyboard events exclusively: the room does not see them, even if the
  // handler ignores them. Other events still reach the room.
  if (keyHandler && keyEvent) {
    keyHandler->HandleEvent(event);
    return;
  }
  if (GEXroom) GEXroom->HandleEvent(event);
}

bool gexShell::ReplaceSavedModal(gexPlane* oldPlane, gexPlane* newPlane) {
  for (int32_t i = 0; i < planes.Size(); i++) {
    gexPlane* plane = static_cast<gexPlane*>(planes.At(i));
    // If C has saved B, replacing B by A makes C hold A, so it does not refer to B once that is
    // gone. Only the first match is changed, and false means no plane had saved oldPlane. A null
    // oldPlane would match the first plane that has nothing saved.
    if (plane->GetSavedModalPlane() == oldPlane) {
      plane->SetSavedModalPlane(newPlane);
      return true;
    }
  }
  return false;
}

void gexShell::AddPlane(gexPlane* plane) {
  // The order of adding matters: FindPlaneAt searches from the end, so a plane added later wins
  // where planes overlap.
  planes.Add(plane);
}

void gexShell::RemovePlane(gexPlane* plane) {
  planes.Remove(plane);
}

void gexShell::DisposePlaneAndChildren(gexPlane* plane) {
  if (!plane) return;
  // The index runs straight on, so this relies on Dispose leaving the list as it is; planes leave
  // it in DeleteDisposedPlanes.
  for (int32_t i = 0; i < planes.Size(); i++) {
    gexPlane* child = static_cast<gexPlane*>(planes.At(i));
    if (child->GetParent() == plane) child->Dispose();
  }
  plane->Dispose();
}

void gexShell::SetModalPlane(gexPlane* plane) {
  modalPlane = plane;
  if (plane) {
    // FindEventPlane prefers the capturing plane to the modal one, so a capture left in place
    // would keep drawing the mouse to a plane behind the dialog.
    capturePlane = nullptr;
    OnModalBegin();
    plane->ResetHighlights();
  } else {
    // Reached only for null. Replacing one modal plane directly by another calls OnModalBegin
    // again without an OnModalEnd between them.
    OnModalEnd();
  }
}

gexPlane* gexShell::FindEventPlane(int32_t x, int32_t y, VWindow* canvas) {
  if (capturePlane) return capturePlane;
  if (modalPlane) return modalPlane;
  return FindPlaneAt(x, y, canvas);
}

gexPlane* gexShell::FindPlaneAt(int32_t x, int32_t y, VWindow* canvas) {
  for (int32_t i = planes.Size() - 1; i >= 0; i--) {
    gexPlane* plane = static_cast<gexPlane*>(planes.At(i));
    if (plane->GetCanvas() != canvas || !plane->IsShown()) continue;
    const Rect& r = plane->GetRect();
    // All four edges belong to the plane, right and bottom included.
    if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom) return plane;
  }
  // A point outside all planes falls to the first one in the list, whatever its canvas. Null is
  // returned only when there are no planes, so callers must allow for it.
  return planes.Size() > 0 ? static_cast<gexPlane*>(planes.At(0)) : nullptr;
}

void gexShell::SetScript(gexScript* newScript) {
  ReplaceScript(script, newScript, this);
}

// ---------------------------------------------------------------------------------------------
// Texts and questions.

char* gexShell::CopyString(const char* key, char* buffer, int32_t iMaxChars) {
  if (!buffer || iMaxChars <= 0) return buffer;
  const char* pcTemp = GetString(key);
  if (!pcTemp) pcTemp = "";
  VASSERT(strlen(pcTemp) <= (unsigned int)iMaxChars);
  // iMaxChars is the size of the buffer, closing zero included: with 8, at most seven characters
  // are copied. A key without a string gives an empty text.
  CopyCut(pcTemp, buffer, size_t(iMaxChars - 1));
  return buffer;
}

void gexShell::SetWindowTitle(const char* text) {
  VWindow* canvas = pMainPlane ? pMainPlane->GetCanvas() : (pApp ? pApp->poWindow : nullptr);
  if (!canvas) return;
  if (!text) {
    canvas->SetTitle(gTitleBarText.c_str());
    return;
  }
  char title[GEX_TITLE_CHARS + 1];
  // The first "%s" of the format takes the standing title, the second the given text; a long
  // result is cut to GEX_TITLE_CHARS.
  CopyCut(FillFormat(GetTitleFormat(), gTitleBarText.c_str(), text), title, GEX_TITLE_CHARS);
  canvas->SetTitle(title);
}

int32_t gexShell::ShowMessage(const char* text, const char* caption, uint32_t style) {
  return SystemMessageBox(text, caption, style);
}

bool gexShell::CanToggleFullScreen() {
  return GEXroom != nullptr;
}

bool gexShell::ConfirmQuit(bool force) {
  // Once quit is set, further calls agree without asking again.
  if (quit || force) {
    quit = 1;
  } else {
    SetPausedForPrompt(true);
    char question[GEX_QUIT_QUESTION_CHARS + 1];
    CopyCut(FillFormat(GetConfirmQuitFormat(), gApplicationName.c_str(), nullptr), question,
            GEX_QUIT_QUESTION_CHARS);
    if (ShowMessage(question, GetQuitCaption(), kMbYesNo) == kIdYes) {
      // A yes in an ordinary room leads to the exit room first; only a yes given there ends the
      // loop.
      if (curRoom == GEX_EXIT_ROOM) {
        quit = 1;
      } else {
        NewRoom(GEX_EXIT_ROOM);
      }
    }
  }
  SetPausedForPrompt(false);
  // True means that quitting is under way, which includes an exit room requested but not yet
  // entered.
  return quit || nextRoom == GEX_EXIT_ROOM;
}

// ---------------------------------------------------------------------------------------------
// Sound.

int32_t gexShell::PlayWav(int32_t resourceID, gexScript* cueScript, bool bCompressed,
                          int32_t priority, int32_t loopCount, float volume, float pan,
                          Resource** outResource) {
  return PlaySound(GEX_SOUND_TYPE_WAV, resourceID, cueScript, bCompressed, priority, loopCount,
                   volume, pan, outResource);
}

int32_t gexShell::PlayMp3(int32_t resourceID, gexScript* cueScript, bool bCompressed,
                          int32_t priority, int32_t loopCount, float volume, float pan,
                          Resource** outResource) {
  return PlaySound(GEX_SOUND_TYPE_MP3, resourceID, cueScript, bCompressed, priority, loopCount,
                   volume, pan, outResource);
}

int32_t gexShell::PlaySound(uint32_t type, int32_t resourceID, gexScript* cueScript,
                            bool bCompressed, int32_t priority, int32_t loopCount, float volume,
                            float pan, Resource** outResource) {
  if (outResource) *outResource = nullptr;
  // A cue script must be released on each path that plays nothing, or it would wait for a sound
  // that never ends. Sounds of GEX_ALWAYS_PLAYS_PRIORITY play even with sound switched off.
  if (!IsSoundOn() && priority != GEX_ALWAYS_PLAYS_PRIORITY) {
    if (cueScript) cueScript->Wait(0);
    return 0;
  }
  VSoundManager* sound = SoundManager();
  int channel = -1;
  if (sound) {
    channel = type == GEX_SOUND_TYPE_MP3
                  ? sound->PlayMP3(resourceID, priority, loopCount, volume, pan, outResource)
                  : sound->PlayWave(resourceID, priority, bCompressed, loopCount, volume, pan,
                                    outResource);
  }
  if (debug.logSoundNumbers) {
    DebugPrint(
        "Shell PlaySound(): soundIndex = %d, resourceID = %d, bCompressed = %d, priority = %d\n",
        channel, resourceID, bCompressed ? 1 : 0, priority);
    if (channel == -1) DebugPrint(">>> Sound not playing.");
  }
  // Also catches a missing sound manager, since channel is still -1 then; below this point sound
  // is not null.
  if (channel < 0 || channel >= VSoundManager::kChannelCount) {
    if (cueScript) cueScript->Wait(0);
    return 0;
  }
  gChannelCues[channel].script = cueScript;
  // Without a cue script the channel's pointer is cleared, so a script left from an earlier sound
  // is not cued by this one.
  sound->SetChannelScript(channel, cueScript ? &gChannelCues[channel] : nullptr);
  // Milliseconds to ticks: 1500 ms are 90. With the timer at 1003 and the game tick at 1000, the
  // script then waits 93 ticks. The product is formed in 64 bits so that a long sound cannot
  // overflow it.
  int32_t length = int32_t(int64_t(sound->GetChannelLength(channel)) * 60 / 1000);
  // By the timer, so that the script advances when the sound has played even while the game tick
  // lags behind.
  if (cueScript) cueScript->Wait(length + GetTimerTicks() - gameTick);
  return length;
}

void gexShell::ForgetSoundScript(gexScript* forgotten) {
  // To be called before a script is deleted, or a later cue would use a dangling pointer. The loop
  // does not stop at the first match, because one script can be waiting on several channels.
  for (ChannelCue& cue : gChannelCues) {
    if (cue.script == forgotten) cue.script = nullptr;
  }
}

void gexShell::StopChannel(int32_t channel, bool cue) {
  VSoundManager* sound = SoundManager();
  if (!sound || channel < 0 || channel >= VSoundManager::kChannelCount) return;
  if (sound->IsChannelFree(channel)) return;
  gexScript* cueScript = nullptr;
  // The table entry counts only while the manager still points to it; otherwise the channel has no
  // script of ours to cue.
  if (sound->GetChannelScript(channel) == &gChannelCues[channel]) {
    cueScript = gChannelCues[channel].script;
  }
  // Detached before the channel is stopped, so that stopping cannot cue the script itself. The cue
  // argument alone decides that, and with false the script keeps the wait it already has.
  gChannelCues[channel].script = nullptr;
  sound->SetChannelScript(channel, nullptr);
  sound->StopChannel(channel, true);
  if (cue && cueScript) cueScript->Wait(0);
}

void gexShell::StopSound(int32_t resourceID, bool cue) {
  // A sound that is not playing gives channel -1, which StopChannel ignores.
  if (VSoundManager* sound = SoundManager()) StopChannel(sound->GetChannelOfSound(resourceID), cue);
}

void gexShell::StopSoundResource(Resource* resource, bool cue) {
  if (VSoundManager* sound = SoundManager())
    StopChannel(sound->GetChannelOfResource(resource), cue);
}

bool gexShell::IsSoundPlaying(int32_t resourceID) {
  VSoundManager* sound = SoundManager();
  return sound && sound->GetChannelOfSound(resourceID) != -1;
}

bool gexShell::IsSoundResourcePlaying(Resource* resource) {
  VSoundManager* sound = SoundManager();
  return sound && sound->GetChannelOfResource(resource) != -1;
}

void gexShell::StopAllSounds(bool cue) {
  VSoundManager* sound = SoundManager();
  if (!sound) return;
  // Each round stops one channel; the bound keeps a channel that refuses to stop from hanging us.
  for (int i = 0; i <= VSoundManager::kChannelCount; i++) {
    Resource* playing = sound->GetPlayingResource();
    if (!playing) return;
    StopSoundResource(playing, cue);
  }
}

void gexShell::StopAllSongs() {
  if (VSoundManager* sound = SoundManager()) sound->StopAllSongs();
}

int32_t gexShell::PlaySong(int32_t song, float volume) {
  VSoundManager* sound = SoundManager();
  if (!sound) return -1;
  int32_t members[VSoundManager::kMedleyListSize];
  // A medley is started under its own number together with its member list; an ordinary song
  // passes no list.
  if (FindMedley(song, members, VSoundManager::kMedleyListSize)) {
    return sound->PlaySong(song, members, 0, volume, 0.5f);
  }
  return sound->PlaySong(song, nullptr, 0, volume, 0.5f);
}

bool gexShell::IsSongPlaying(int32_t song) {
  VSoundManager* sound = SoundManager();
  return sound && sound->IsSongPlaying(song);
}

bool gexShell::IsAnySongPlaying() {
  // Song number 0 stands for no song, so it cannot be used for a real one.
  return GetPlayingSong() != 0;
}

int32_t gexShell::GetPlayingSong() {
  VSoundManager* sound = SoundManager();
  return sound ? sound->GetPlayingSong() : 0;
}

void gexShell::PauseSong(int32_t song) {
  if (VSoundManager* sound = SoundManager()) sound->PauseSong(song);
}

void gexShell::ResumeSong(int32_t song) {
  if (VSoundManager* sound = SoundManager()) sound->ResumeSong(song);
}

void gexShell::ResumeAllSongs() {
  if (VSoundManager* sound = SoundManager()) sound->ResumeAllSongs();
}

void gexShell::StopSong(int32_t song) {
  if (VSoundManager* sound = SoundManager()) sound->StopSong(song);
}

void gexShell::SetSongVolume(int32_t song, float volume) {
  VSoundManager* sound = SoundManager();
  if (!sound) return;
  int slot = sound->FindStreamOfSong(song);
  // The volume belongs to the running stream: for a song without one, the call has no effect and
  // is not remembered.
  if (slot != -1) sound->SetStreamVolume(slot, volume);
}

float gexShell::GetSongVolume(int32_t song) {
  VSoundManager* sound = SoundManager();
  int slot = sound ? sound->FindStreamOfSong(song) : -1;
  // A missing manager also leaves slot at -1, so sound is not touched when null. 1.0 is the answer
  // for a song without a stream, not a measured volume.
  return slot == -1 ? 1.0f : sound->GetStreamVolume(slot);
}

void gexShell::SetSongSpeed(int32_t song, float factor) {
  VSoundManager* sound = SoundManager();
  if (!sound) return;
  int slot = sound->FindStreamOfSong(song);
  // As with the volume, the song must already have a stream, so the speed has to be set after
  // PlaySong.
  if (slot != -1) sound->SetStreamSpeed(slot, factor);
}

float gexShell::GetSongSpeed(int32_t song) {
  VSoundManager* sound = SoundManager();
  int slot = sound ? sound->FindStreamOfSong(song) : -1;
  return slot == -1 ? 1.0f : sound->GetStreamSpeed(slot);
}

void gexShell::ScaleSongSpeed(int32_t song, float factor) {
  VSoundManager* sound = SoundManager();
  if (!sound) return;
  int slot = sound->FindStreamOfSong(song);
  if (slot != -1) sound->ScaleStreamSpeed(slot, factor);
}

const char* gexShell::GetStringById(int32_t stringId) {
  // The text for 4021 is simply "4021". The buffer is shared by all calls, so a result lasts only
  // until the next one and must be copied to be kept; 16 characters hold any 32-bit number with
  // its sign.
  static char number[16];
  snprintf(number, sizeof number, "%d", stringId);
  return number;
}
