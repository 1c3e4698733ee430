// Help: one HTML document in the program folder, opened at a topic's anchor by the desktop.

#include <cstdio>
#include <string>

#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/util.h"
#include "gexlib/platform/window.h"
#include "shell/shell.h"
#include "shell/util.h"

std::string HelpTopicAddress(const std::string& document, int32_t topic) {
  std::string address = FileAddressOf(document);
  char anchor[32];
  std::snprintf(anchor, sizeof anchor, "#topic-%d", int(topic));
  return address + anchor;
}

void Shell::ShowHelpTopic(int32_t topic) {
  std::string name = GetShellString("SID_PUZZLE_WINDOWSHELP");
  if (name.empty()) name = gProductTexts.helpFileName;
  std::string document = ResolvePath(name.c_str());
  // The desktop's viewer would open behind a full-screen window; the window comes back to full
  // screen when it has the focus again.
  if (pApp && pApp->poWindow) pApp->poWindow->LeaveFullScreen(false);
  if (!FileExists(document.c_str()) || !OpenDocument(HelpTopicAddress(document, topic).c_str())) {
    std::string text = FormatWithText(GetShellString("SID_SHELL_HELP_WHERE_FORMAT"), document);
    ShellMessageBox(text.c_str(), gProductTexts.applicationName, kMbOk);
  }
}
