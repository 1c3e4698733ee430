// The engine shell: the frame loop at 60 ticks a second, the planes, room switches and sound calls.
#pragma once

#include <cstdint>

#include "gexlib/gexlib.h"
#include "gexlib/gexlist.h"
#include "gexlib/platform/window_events.h"

class Resource;
class VWindow;
class gexButton;
class gexEvent;
class gexFeature;
class gexMenu;
class gexPlane;
class gexScript;
class gexShell;

// Resource types of the sounds the shell plays.
constexpr uint32_t GEX_SOUND_TYPE_WAV = 0x20564157u;  // 'WAV '
constexpr uint32_t GEX_SOUND_TYPE_MP3 = 0x2033504Du;  // 'MP3 '

// What the main window hands to the engine: input goes to the event builders with the window's
// canvas, window requests to the shell.
class gexWindowEvents : public WindowEvents {
 public:
  explicit gexWindowEvents(gexShell* owner) : shell(owner) {}
  void SetCanvas(VWindow* window) { canvas = window; }
  VWindow* GetCanvas() const { return canvas; }

  void PostMouseMoveEvent(int32_t x, int32_t y) override;
  void PostMouseButtonEvent(int32_t x, int32_t y, bool right, bool down) override;
  void PostWheelEvent(int32_t x, int32_t y, int32_t delta) override;
  void PostKeyEvent(int32_t key, bool down, bool up) override;
  void PostSpecialKeyEvent(int32_t virtualKey, bool down, bool up) override;
  void PostMenuCommand(int32_t commandId) override;
  void RequestQuit() override;
  void QuitWithoutQuestion() override;
  bool CanToggleFullScreen() override;
  bool IsModalPlaneUp() override;
  void SoundActivate(bool active) override;

 private:
  gexShell* shell;
  VWindow* canvas = nullptr;
};

// The engine's application object: it owns the planes list and the main plane, keeps the game
// tick, runs the frame loop at 60 game ticks a second, hands input to the current room, performs
// room switches between ticks and forwards the sound calls to the sound manager. The product's
// Shell derives from it and answers the product questions.
class gexShell : public gexObject {
 public:
  static constexpr int32_t GEX_TICKS_PER_SECOND = 60;
  static constexpr int32_t GEX_NO_ROOM = -1;
  static constexpr int32_t GEX_EXIT_ROOM = 1100;
  static constexpr int32_t GEX_ALWAYS_PLAYS_PRIORITY = 11;  // plays even with sound off
  static constexpr int32_t GEX_TITLE_CHARS = 255;
  static constexpr int32_t GEX_QUIT_QUESTION_CHARS = 127;

  gexShell(int32_t mainWidth, int32_t mainHeight);
  ~gexShell() override;

  // Makes the main plane (and with it the window), connects the window's input and reads the
  // engine's debug switches.
  virtual void Init();
  // Runs frames until the quit flag is set, resting between ticks.
  void Run();
  // One frame: the due game cycles, then one message pump.
  virtual void DoFrame();
  // Sleeps until the timer's next tick. A loop that waits for an answer (a message box, a dialog
  // of its own) rests here between its turns, as the run loop does between frames, instead of
  // spinning a core; input then waits at most one tick.
  void WaitForNextFrame();
  // The entry of every input event.
  virtual void HandleEvent(gexEvent* event);
  virtual void OnFileDropped(const char* /*path*/) {}

  // Product texts and questions; the product's Shell answers them.
  virtual const char* GetString(const char* key) { return key; }
  // GetString copied into the buffer, cut to maxChars - 1 characters.
  virtual char* CopyString(const char* key, char* buffer, int32_t maxChars);
  virtual const char* GetKeyName(int32_t /*keyCode*/) { return ""; }
  // Two %s: the product title, then the text.
  virtual const char* GetTitleFormat() { return "%s - %s"; }
  // One %s: the product name.
  virtual const char* GetConfirmQuitFormat() { return "Quit %s?"; }
  virtual const char* GetQuitCaption() { return "Quit"; }
  // True when the program is quitting or the exit screen has been requested.
  virtual bool ConfirmQuit(bool force);
  virtual void SetPausedForPrompt(bool /*paused*/) {}
  // Requests a switch to the room; it happens at the start of the next game cycle.
  virtual void NewRoom(int32_t room);
  virtual bool IsSoundOn() { return true; }
  virtual int32_t GetMenuHoverSound() { return 0; }
  virtual int32_t GetMenuHoverSoundAlt() { return 0; }
  virtual int32_t GetMenuPressSound() { return 0; }
  virtual bool OnMenuBarBuilt() { return true; }
  virtual bool PrepareMenu(gexMenu* /*menu*/, int32_t /*menuId*/) { return true; }
  // A menu label's text by its string id; the base shell has no table and answers the number.
  virtual const char* GetStringById(int32_t stringId);
  // Menu and drop-list pictures (TEX numbers; the list of menu pictures ends with 0) and fonts.
  virtual int32_t GetMenuView(int32_t /*index*/) { return 0; }
  virtual int32_t GetMenuViewAlt(int32_t /*index*/) { return 0; }
  virtual int32_t GetMenuFont() { return 2; }
  virtual int32_t GetMenuHighlightFont() { return 2; }
  virtual int32_t GetMenuDisabledFont() { return 2; }
  virtual int32_t GetMenuSubmenuView() { return 3300009; }
  virtual int32_t GetMenuCheckView() { return 3300010; }
  // Colours of the etched lines of dialog boxes, as red, green and blue.
  virtual void GetShadowColor(int32_t* red, int32_t* green, int32_t* blue) {
    *red = 191, *green = 157, *blue = 139;
  }
  virtual void GetHighlightColor(int32_t* red, int32_t* green, int32_t* blue) {
    *red = 255, *green = 255, *blue = 255;
  }
  virtual void OnModalBegin() {}
  virtual void OnModalEnd() {}
  // In the first plane of `planes` whose saved modal plane is oldPlane, stores newPlane instead.
  virtual bool ReplaceSavedModal(gexPlane* oldPlane, gexPlane* newPlane);
  // Told by a button at every press, release and pointer move it handles.
  virtual void OnButtonState(gexButton* /*button*/, int32_t /*state*/) {}
  // A question box (the product shows its own once a room exists): style and answer as the
  // system's message boxes.
  virtual int32_t ShowMessage(const char* text, const char* caption, uint32_t style);
  // Whether Alt+Enter may switch the display mode now.
  virtual bool CanToggleFullScreen();

  // Sound. PlayWav and PlayMp3 return the sound's length in ticks, 0 when it does not play; a cue
  // script advances when the sound has played (at once when it cannot play).
  virtual int32_t PlayWav(int32_t resourceID, gexScript* cueScript = nullptr,
                          bool bCompressed = false, int32_t priority = 5, int32_t loopCount = 0,
                          float volume = 1.0f, float pan = 0.5f, Resource** outResource = nullptr);
  virtual int32_t PlayMp3(int32_t resourceID, gexScript* cueScript = nullptr,
                          bool bCompressed = false, int32_t priority = 5, int32_t loopCount = 0,
                          float volume = 1.0f, float pan = 0.5f, Resource** outResource = nullptr);
  virtual void StopAllSongs();
  virtual bool StopsSongsOnRoomChange() { return true; }
  // Ends the current room; the product's Shell then makes and starts the new one.
  virtual void SwitchRoom(int32_t room);

  int32_t PlaySound(uint32_t type, int32_t resourceID, gexScript* cueScript, bool bCompressed,
                    int32_t priority, int32_t loopCount, float volume, float pan,
                    Resource** outResource);
  void StopSound(int32_t resourceID, bool cue);
  void StopSoundResource(Resource* resource, bool cue);
  void StopChannel(int32_t channel, bool cue);
  bool IsSoundPlaying(int32_t resourceID);
  bool IsSoundResourcePlaying(Resource* resource);
  void StopAllSounds(bool cue);
  // A medley number starts its medley; returns the stream.
  int32_t PlaySong(int32_t song, float volume = 1.0f);
  bool IsSongPlaying(int32_t song);
  bool IsAnySongPlaying();
  int32_t GetPlayingSong();
  void PauseSong(int32_t song);
  void ResumeSong(int32_t song);
  void ResumeAllSongs();
  void StopSong(int32_t song);
  void SetSongVolume(int32_t song, float volume);
  float GetSongVolume(int32_t song);
  void SetSongSpeed(int32_t song, float factor);
  float GetSongSpeed(int32_t song);
  void ScaleSongSpeed(int32_t song, float factor);
  // A deleted script is forgotten by the channels that would cue it.
  void ForgetSoundScript(gexScript* script);

  // Rooms.
  int32_t GetCurrentRoomNum() const { return curRoom; }
  int32_t GetNextRoomNum() const { return nextRoom; }
  int32_t GetPreviousRoomNum() const { return prevRoom; }
  void SetCurrentRoomNum(int32_t room) { curRoom = room; }
  void ChangeRoom(int32_t room);
  bool IsQuitting() const { return quit != 0; }
  bool IsLeaving() const { return quit != 0 || nextRoom == GEX_EXIT_ROOM; }

  // Planes.
  void AddPlane(gexPlane* plane);
  void RemovePlane(gexPlane* plane);
  void DisposePlaneAndChildren(gexPlane* plane);
  void SetModalPlane(gexPlane* plane);
  gexPlane* GetModalPlane() const { return modalPlane; }
  void SetCapturePlane(gexPlane* plane) { capturePlane = plane; }
  gexPlane* GetCapturePlane() const { return capturePlane; }
  // The capture plane, else the modal plane, else FindPlaneAt.
  gexPlane* FindEventPlane(int32_t x, int32_t y, VWindow* canvas);
  // The topmost shown plane of the canvas holding the point (edges included), else the bottom one.
  gexPlane* FindPlaneAt(int32_t x, int32_t y, VWindow* canvas);
  int32_t GetMainWidth() const { return mainWidth; }
  int32_t GetMainHeight() const { return mainHeight; }

  void SetScript(gexScript* newScript);
  gexScript* GetScript() const { return script; }
  void SetKeyHandler(gexFeature* feature) { keyHandler = feature; }
  gexFeature* GetKeyHandler() const { return keyHandler; }
  int32_t GetGameTick() const { return gameTick; }
  int32_t GetTimerTicks();
  // Null shows the product title alone.
  void SetWindowTitle(const char* text);
  void SetDoubleClicks(bool on) { doubleClicks = on ? 1 : 0; }
  bool GetDoubleClicks() const { return doubleClicks != 0; }
  // The mouse pointer over the program's window, for games steered by the mouse: shown or hidden
  // (shown again whenever the room changes), moved to a point of the main plane (false when the
  // desktop does not allow it), and whether the program is in the foreground.
  void SetPointerShown(bool shown);
  bool MovePointer(int32_t x, int32_t y);
  bool IsAppInForeground();
  gexWindowEvents* GetWindowEvents() { return &windowEvents; }
  // The frame-rate figures of the last update ("%d doits.   OD%s %li"), made while the room shows
  // its frame-rate text.
  const char* GetFrameRateText() const { return frameRateText; }

  // The engine's debug switches of the settings file.
  struct DebugSwitches {
    bool runFullSpeed = false;
    bool showFrameRate = false;
    bool showBuildVersion = false;
    bool showMousePosition = false;
    bool logSoundNumbers = false;
    bool fullScreenRedraw = false;
    bool showMemoryStats = false;
    int32_t directDrawRefreshRate = 0;
  };
  DebugSwitches debug;

  gexList planes;  // every registered plane, bottom first
  gexPlane* pMainPlane = nullptr;
  int32_t lastTicks = 0;
  int32_t ticks = 0;
  int32_t gameTick = 0;
  uint8_t quit = 0;

 protected:
  // One game cycle of a frame.
  void RunGameCycle();
  void DeleteDisposedPlanes();
  void UpdateFrameRate();
  void UpdateMousePosition();
  // Sleeps until the timer's next tick.
  void WaitForNextTick();

  gexScript* script = nullptr;
  int32_t nextRoom = GEX_NO_ROOM;
  int32_t prevRoom = GEX_NO_ROOM;
  int32_t curRoom = GEX_NO_ROOM;
  gexFeature* keyHandler = nullptr;
  gexPlane* modalPlane = nullptr;
  gexPlane* capturePlane = nullptr;
  int32_t mainWidth;
  int32_t mainHeight;
  uint8_t doubleClicks = 1;
  gexWindowEvents windowEvents{this};
  char frameRateText[64] = {};
};

// The one engine shell; set by its constructor and cleared by its destructor.
extern gexShell* GEXshell;

// The figures of the frame-rate text: cycles per second over the elapsed ticks and the overdraw
// percentage (0 when nothing was painted).
void FormatFrameRateText(char* buffer, int32_t size, int32_t cycles, int32_t elapsedTicks,
                         bool fullScreenRedraw, int64_t spritePixels, int64_t dirtyPixels);
