// The application over SDL: the event pump, the concrete platform objects, signals, system boxes.
#pragma once

#include <string>

#include "gexlib/platform/PrintJob.h"
#include "gexlib/platform/application.h"

// The application over SDL: it starts SDL's video and events, pumps SDL's queue into the main
// window and makes the platform's concrete objects.
class Application : public VApplication {
 public:
  Application();
  ~Application() override;

  void OpenSettings() override;
  void Shutdown() override;
  // Hands every waiting SDL event to the main window; an inactive application then sleeps 15 ms.
  // A termination signal received since the last call quits without a question.
  void ProcessMessages() override;
  VWindow* CreateWindowObject() override;
  VPrintJob* CreatePrintJob() override { return new PrintJob; }
  VIniFile* CreateIniFile(const char* path, const char* section) override;
  // Joysticks are not used by the program.
  int GetNumJoysticks() override { return 0; }
  // SDL's keyboard state.
  bool IsKeyDown(int32_t virtualKey) const override;
};

// SIGTERM and SIGINT set a flag that the message pump turns into a quit without a question.
void InstallTerminationSignals();
bool TerminationRequested();
void ClearTerminationRequest();
