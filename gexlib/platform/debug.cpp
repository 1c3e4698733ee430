#include "gexlib/platform/debug.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/path.h"

namespace {

struct DebugOutputState {
  bool settingRead = false;
  bool toFile = false;
  FILE* logFile = nullptr;
  // The log is opened once: a user's folder that cannot take it is not asked again at every line.
  bool logOpenFailed = false;
  // Opening the log allocates, and the allocator reports a refill here: such a line is not
  // written, or the open would start again inside itself.
  bool openingLog = false;
  // Reading the setting may itself print (or assert); such a line must not ask again.
  bool readingSetting = false;
};

DebugOutputState& Output() {
  static DebugOutputState state;
  return state;
}

bool& ToTerminal() {
  static bool on = false;
  return on;
}

// Converted piece by piece on the stack: the allocator reports through here while it refills, so
// allocating would start it over.
void PutUtf8(const char* text, FILE* out) {
  char buffer[256];
  std::size_t used = 0;
  for (const char* c = text; *c; ++c) {
    if (used + 3 > sizeof buffer) {
      std::fwrite(buffer, 1, used, out);
      used = 0;
    }
    used += std::size_t(Windows1252ByteToUtf8(static_cast<uint8_t>(*c), buffer + used));
  }
  std::fwrite(buffer, 1, used, out);
}

AssertionBoxHook& BoxHook() {
  static AssertionBoxHook hook = nullptr;
  return hook;
}

bool SettingsFileExists() {
  return pApp && pApp->poIniFile;
}

// The setting is asked once the settings file exists and then kept for the run.
bool LogToFile() {
  DebugOutputState& state = Output();
  if (state.settingRead || state.readingSetting || !SettingsFileExists()) return state.toFile;
  state.readingSetting = true;
  state.toFile = pApp->poIniFile->GetBool("DebugStringToFile", false);
  state.readingSetting = false;
  state.settingRead = true;
  return state.toFile;
}

void AppendToLog(const char* text) {
  DebugOutputState& state = Output();
  if (!state.logFile) {
    if (state.logOpenFailed || state.openingLog) return;
    state.openingLog = true;
    state.logFile = std::fopen(ResolveWritePath("DEBUGLOG.TXT").c_str(), "w");
    state.openingLog = false;
    state.logOpenFailed = !state.logFile;
    if (!state.logFile) return;
  }
  std::fputs(text, state.logFile);
  // Flushed per line, so that the log survives a crash.
  std::fflush(state.logFile);
}

}  // namespace

bool ReportAssertion(const char* expression, const char* sourceFile, int line) {
  std::string source = sourceFile ? sourceFile : "";
  // A compiler cache may hand the compiler relative paths ("../../shell/player.cpp"); the report
  // names the file from the source root either way.
  while (source.starts_with("../") || source.starts_with("./"))
    source.erase(0, source.find('/') + 1);
  std::size_t dot = source.rfind('.');
  if (dot != std::string::npos && source.find('/', dot) == std::string::npos) source.resize(dot);
  const char* text = expression ? expression : "";
  DebugPrint("Assert: %s\t%s\t%i\n", text, source.c_str(), line);
  if (SettingsFileExists() && pApp->poIniFile->GetInt("ShowAsserts", 0) != 0 && BoxHook()) {
    char message[DEBUG_LINE_CAPACITY];
    std::snprintf(message, sizeof message, "%s\n%s\nLine: %i", text, source.c_str(), line);
    BoxHook()(message, "Assert");
  }
  return true;
}

void DebugPrint(const char* format, ...) {
  if (!format) return;
  char buffer[DEBUG_LINE_CAPACITY];
  va_list args;
  va_start(args, format);
  int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (length < 0) buffer[0] = '\0';
  if (length >= DEBUG_LINE_CAPACITY - 1) ReportAssertion("nBuf < 2047", "shell/util", 129);
  WriteDebugString(buffer);
}

void DebugPrintText(const char* text) {
  DebugPrint("%s", text ? text : "");
}

void WriteDebugString(const char* text) {
  if (!text) return;
  if (ToTerminal()) PutUtf8(text, stderr);
  if (LogToFile()) AppendToLog(text);
}

void SetDebugOutputToTerminal(bool on) {
  ToTerminal() = on;
}

bool IsDebugOutputToTerminal() {
  return ToTerminal();
}

void SetAssertionBoxHook(AssertionBoxHook hook) {
  BoxHook() = hook;
}

void ResetDebugOutput() {
  DebugOutputState& state = Output();
  if (state.logFile) std::fclose(state.logFile);
  state = DebugOutputState();
}
