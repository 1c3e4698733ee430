// The real program, started and driven by a test's steps on SDL's dummy drivers.
#pragma once

#include <functional>
#include <string>

#include "gexlib/platform/sdl/sdl_startup.h"
#include "shell/shell.h"

// The real program: start-up, archives, settings and the product's shell over the SDL layer on its
// dummy drivers, started from a program folder with its user's folder at $XDG_DATA_HOME. In place
// of a person at the run loop, a test's steps drive it, then it quits and shuts down as usual.
namespace programtest {

// The machine as the program knows it, except that the program lives in the given folder, the
// single-instance lock in the test's folder and no crash guard is laid over the test process.
class ProgramMachine : public SdlStartupSystem {
 public:
  explicit ProgramMachine(std::string folder) : SdlStartupSystem(0, nullptr), folder_(folder) {}
  std::string GetProgramPath() override { return folder_ + "vararu"; }
  std::string GetRuntimeFolder() override;
  void InstallCrashGuard() override {}

 private:
  std::string folder_;
};

// The product's start-up whose run loop runs the steps.
class ScriptedStartup : public ShellStartup {
 public:
  explicit ScriptedStartup(std::function<void()> steps);
  void Run() override;
  // True once the steps had their turn.
  bool Ran() const { return ran_; }

 private:
  std::function<void()> steps_;
  bool ran_ = false;
};

// Copies the built program folder to `folder` (made as needed), without the music and the movies,
// which no run past the skipped intro needs, and without what an earlier run left there.
void CopyBuiltProgram(const std::string& folder);

// Runs the program from `folder` with the steps; its debug output stays off the test's log.
// Answers whether the steps ran.
bool RunProgram(const std::string& folder, const std::function<void()>& steps);

// Real frames, a tick apart, until the condition holds or ten seconds have passed.
bool RunFramesUntil(const std::function<bool()>& done);
// A few frames, so that what was asked happens (room switches, disposals at the end of a cycle).
void RunFrames(int frames);
// Typed characters and keys as the window sends them.
void Type(const std::string& text);
void PressKey(int32_t virtualKey);

}  // namespace programtest
