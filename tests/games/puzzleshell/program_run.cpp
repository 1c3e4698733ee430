/*
 * Starts the program inside a test and feeds it frames and keys. RunProgram hands a
 * ScriptedStartup to GameMain, and its Run plays the test's steps in place of the usual loop. The
 * frame and key helpers work on the global shell and main window, so they belong inside those
 * steps.
 */
#include "tests/games/puzzleshell/program_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "games/puzzleshell/puzzleshell.h"
#include "gexlib/platform/sdl/sdl_window.h"
#include "gexlib/platform/startup.h"
#include "gexlib/platform/util.h"
#include "tests/support/program_folder.h"

namespace programtest {

std::string ProgramMachine::GetRuntimeFolder() {
  return testsupport::ProgramFolder();
}

ScriptedStartup::ScriptedStartup(std::function<void()> steps)
    : ShellStartup(::CreateShell), steps_(std::move(steps)) {}

void ScriptedStartup::Run() {
  // SDL's dummy video driver never gives the window the focus a desktop would.
  gAppActive = true;
  ran_ = true;
  steps_();
  // Set after the steps, so that the shell is still running for their frames.
  shell->quit = 1;
}

void CopyBuiltProgram(const std::string& folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(VARARU_GAME_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name == "streams" || entry.path().extension() == ".avi" || name.ends_with(".log") ||
        name == "DEBUGLOG.TXT")
      continue;
    fs::copy(entry.path(), folder + "/" + name, fs::copy_options::recursive);
  }
}

bool RunProgram(const std::string& folder, const std::function<void()>& steps) {
  ProgramMachine machine(folder);
  ScriptedStartup startup(steps);
  testing::internal::CaptureStderr();
  GameMain(startup, machine);
  // Ends the capture; the text is dropped.
  testing::internal::GetCapturedStderr();
  return startup.Ran();
}

bool RunFramesUntil(const std::function<bool()>& done) {
  // 600 frames of 17 ms make about 10.2 seconds, plus the time the frames take.
  for (int frame = 0; frame < 600; ++frame) {
    shell->DoFrame();
    if (done()) return true;
    SleepMs(17);
  }
  return false;
}

void RunFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    shell->DoFrame();
    SleepMs(17);
  }
}

void Type(const std::string& text) {
  // The cast keeps characters above 127 from turning into negative key codes.
  for (char c : text) Window::Main()->GetEvents()->PostKeyEvent(uint8_t(c), false, false);
}

void PressKey(int32_t virtualKey) {
  Window::Main()->GetEvents()->PostKeyEvent(virtualKey, false, false);
}

}  // namespace programtest
