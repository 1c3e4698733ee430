#include "shell/shelldialogs.h"

#include "shell/logindialog.h"
#include "shell/mienwrightresource.h"

ShellDialogs::~ShellDialogs() {
  CloseLogin();
}

int32_t ShellDialogs::RunLogin(bool atStart, bool signIn, int32_t game, int32_t variation,
                               bool forSeat) {
  if (!login) {
    login = new LoginDialog(atStart, signIn, game, variation, forSeat);
    login->CreateControls();
    login->Center(0, 0);
  }
  return login->Run();
}

void ShellDialogs::CloseLogin() {
  if (!login) return;
  login->Dispose();
  login = nullptr;
}

bool ShellDialogs::HasFaceParts() {
  MWResourceManager parts;
  return parts.HasFaceParts();
}

void ShellDialogs::RunFaceEditor(const char* /*faceFile*/) {
  // The face editor is not built yet: the sign-in comes back at once.
  CloseFaceEditor();
}

void ShellDialogs::CloseFaceEditor() {
  if (login) {
    login->RefreshMadeFaces();
    login->Run();
  }
}

void InstallShellDialogs() {
  static ShellDialogs dialogs;
  sharedDialogs = &dialogs;
}
