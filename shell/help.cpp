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

namespace {

// The page in the user's folder that forwards to the topic.
constexpr char kForwardPage[] = "help-topic.html";

std::string HelpForwardPage(const std::string& address) {
  // The address is a file address of letters, digits, "%", "/", ".", "-", "_", "~", ":" and "#"
  // only (FileAddressOf), so it goes into the attributes and the script as it is.
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
         "<meta http-equiv=\"refresh\" content=\"0; url=" +
         address +
         "\">\n"
         "<script>location.replace(\"" +
         address +
         "\");</script>\n"
         "</head><body><p><a href=\"" +
         address + "\">" + address + "</a></p></body></html>\n";
}

}  // namespace

void Shell::ShowHelpTopic(int32_t topic) {
  std::string name = GetShellString("SID_PUZZLE_WINDOWSHELP");
  if (name.empty()) name = gProductTexts.helpFileName;
  std::string document = ResolvePath(name.c_str());
  // The desktop's viewer would open behind a full-screen window; the window comes back to full
  // screen when it has the focus again.
  if (pApp && pApp->poWindow) pApp->poWindow->LeaveFullScreen(false);
  bool opened = false;
  if (FileExists(document.c_str())) {
    // xdg-open drops the "#topic-..." of a file address outside a desktop environment, and the
    // help would open at its top; a page without one that forwards to the topic opens it on any
    // desktop. Where the user's folder cannot take the page, the address goes as it is.
    const std::string address = HelpTopicAddress(document, topic);
    const std::string page = HelpForwardPage(address);
    const std::string forward = ResolveWritePath(kForwardPage);
    const bool written = ReplaceFileContents(forward, page.data(), page.size());
    opened = OpenDocument(written ? forward.c_str() : address.c_str());
  }
  if (!opened) {
    std::string text = FormatWithText(GetShellString("SID_SHELL_HELP_WHERE_FORMAT"), document);
    ShellMessageBox(text.c_str(), gProductTexts.applicationName, kMbOk);
  }
}
