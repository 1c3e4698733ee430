// The program's entry point.
#include <chrono>
#include <thread>

#include "gexlib/platform/application.h"
#include "gexlib/platform/sdl/sdl_startup.h"
#include "gexlib/platform/window.h"

namespace {

// Stands in for the product shell until it exists: it opens the 800 x 600 window, keeps a calm
// parchment background on it and quits when the window is closed.
class StandInShell : public StartupShell, public WindowEvents, public WindowPainter {
 public:
  void CreateShell() override { exists_ = true; }
  // True between CreateShell and DeleteShell; no other method changes the flag.
  bool ShellExists() override { return exists_; }
  std::string GetIniFileName() override { return "Vararu.ini"; }
  void AddLooseFileFolders() override {}
  void AddArchiveFolders() override {}
  void AddLanguageArchives() override {}
  void LoadStringTables() override {}
  void CacheProductStrings() override {
    // Init takes the window title from gTitleBarText, so these have to be set before it runs.
    gApplicationName = "Vararu";
    gTitleBarText = "Vararu";
    gCDIdentifyingFile = "Vararu.ini";
    gHelpFileName = "Vararu.hlp";
  }
  void AddProductArchives() override {}
  void AddExtraArchives() override {}
  void AddCharacterArchives() override {}
  bool IsSingleInstance() override { return true; }
  std::string GetProductPrfFileName() override { return "vararu.prf"; }
  void LoadMienwrightArchives() override {}
  bool Init() override {
    window_ = pApp->CreateWindowObject();
    pApp->poWindow = window_;
    window_->SetTitle(gTitleBarText.c_str());
    window_->SetEvents(this);
    window_->SetPainter(this);
    // On failure the window object stays in window_ and in pApp->poWindow; Shutdown is what
    // deletes it.
    if (!window_->Create(800, 600)) return false;
    window_->InvalidateAll();
    return true;
  }
  void Run() override {
    // The flag is set by RequestQuit or QuitWithoutQuestion, which the message pump can call; the
    // round under way still flushes and sleeps before the loop ends. The sleep holds the loop to
    // about 60 rounds a second.
    while (!quit_) {
      pApp->ProcessMessages();
      window_->FlushDirtyRects();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }
  void Shutdown() override {
    // Cleared before the delete, so the application is not left pointing at a destroyed window.
    if (pApp) pApp->poWindow = nullptr;
    delete window_;
    window_ = nullptr;
  }
  bool IsMemoryDebugOn() override { return false; }
  void DeleteShell() override { exists_ = false; }
  // There is no string table here, so the key itself serves as the text.
  std::string GetShellString(const char* key) override { return key; }

  void PostMouseMoveEvent(int32_t, int32_t) override {}
  void PostMouseButtonEvent(int32_t, int32_t, bool, bool) override {}
  void PostWheelEvent(int32_t, int32_t, int32_t) override {}
  void PostKeyEvent(int32_t, bool, bool) override {}
  void PostSpecialKeyEvent(int32_t, bool, bool) override {}
  void PostMenuCommand(int32_t command) override {
    if (command == -100) window_->ToggleFullScreen();
  }
  void RequestQuit() override { quit_ = true; }
  void QuitWithoutQuestion() override { quit_ = true; }
  bool CanToggleFullScreen() override { return true; }
  bool IsModalPlaneUp() override { return false; }
  void SoundActivate(bool) override {}

  // Paper at the top shading softly down to the paper shade.
  void DrawRectAllPlanes(const Rect& rect) override {
    FrameBuffer* fb = window_->GetFrameBuffer();
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
      // The shade depends on the row's place in the whole frame buffer, not in the rectangle, so a
      // partial repaint matches what surrounds it. In a buffer 600 high, row 300 gives t = 128,
      // and the first channel becomes 246 - 14 * 128 / 256 = 239.
      int32_t t = y * 256 / fb->GetHeight();
      auto mix = [t](int top, int bottom) { return uint32_t(top + (bottom - top) * t / 256); };
      uint32_t colour =
          mix(0xF6, 0xE8) | mix(0xEB, 0xD6) << 8 | mix(0xDD, 0xC1) << 16 | 0xFF000000u;
      fb->FillRect(rect.left, y, rect.right - 1, y, colour, kDrawOpaque);
    }
  }

 private:
  bool exists_ = false;
  bool quit_ = false;
  // Owned by the shell: made in Init, deleted in Shutdown.
  VWindow* window_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  StandInShell shell;
  // Built after the shell and therefore destroyed before it.
  SdlStartupSystem system(argc, argv);
  return GameMain(shell, system);
}
