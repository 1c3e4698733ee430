#pragma once

#include <cstdint>
#include <string>

#include "gexlib/gexshell.h"

// STAND-IN between the engine shell and the game shell: the game shell speaks in std::string and
// answers its start-up with a result, the engine shell in C texts and without one. This layer keeps
// both sets of names until the game shell adopts the engine's directly.
class EngineShellStandIn : public gexShell {
 public:
  EngineShellStandIn(int32_t mainWidth, int32_t mainHeight) : gexShell(mainWidth, mainHeight) {}
  ~EngineShellStandIn() override;

  void Init() override { InitShell(); }
  // Makes the main plane (its canvas becomes the application's window); false without one.
  virtual bool InitShell();

  const char* GetString(const char* key) override { return Keep(0, GetShellText(key)); }
  const char* GetKeyName(int32_t keyCode) override { return Keep(1, GetShellKeyName(keyCode)); }
  const char* GetTitleFormat() override { return Keep(2, GetShellTitleFormat()); }
  const char* GetConfirmQuitFormat() override { return Keep(3, GetShellConfirmQuitFormat()); }
  const char* GetQuitCaption() override { return Keep(4, GetShellQuitCaption()); }

  virtual std::string GetShellText(const char* key) = 0;
  virtual std::string GetShellKeyName(int32_t keyCode) = 0;
  virtual std::string GetShellTitleFormat() = 0;
  virtual std::string GetShellConfirmQuitFormat() = 0;
  virtual std::string GetShellQuitCaption() = 0;
  // The product name the quit question names.
  virtual std::string GetQuitProductName() { return ""; }

  // One game cycle as the frame loop runs it (tests drive the shell with it).
  void RunGameCycle() { gexShell::RunGameCycle(); }

 private:
  const char* Keep(int32_t slot, std::string text) {
    kept[slot] = std::move(text);
    return kept[slot].c_str();
  }
  std::string kept[5];
};
