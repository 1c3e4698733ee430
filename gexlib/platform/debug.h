// Diagnostics every part of the program reports through. Assertions never stop the program: the
// caller checks, reports and goes on with its own recovery.
#pragma once

// Logs "Assert: <expression>\t<source>\t<line>\n" and, when the settings file says ShowAsserts (any
// non-zero integer), shows a message box through the installed hook. The source is the file's path
// within the project without its extension ("gexlib/platform/random"). Always returns true.
bool ReportAssertion(const char* expression, const char* sourceFile, int line);

// printf-style trace line to DEBUGLOG.TXT in the user's folder with DebugStringToFile, and to the
// terminal (stderr, as UTF-8) only while the debug switch is on, so that a player who starts the
// program from a terminal sees nothing of it. A line of DEBUG_LINE_CAPACITY - 1 characters or more
// is reported as an assertion and printed cut to that length.
void DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Prints a fixed text through the debug print; a '%' in it is printed as it stands.
void DebugPrintText(const char* text);

// Sends an already formatted text to the same places as DebugPrint.
void WriteDebugString(const char* text);

// The debug switch: the command line's --debug turns it on, the tests too (they read the output).
// Off by default; resetting the debug output leaves it as it is.
void SetDebugOutputToTerminal(bool on);
bool IsDebugOutputToTerminal();

constexpr int DEBUG_LINE_CAPACITY = 2048;

// Shows an assertion's box with an OK button and waits for it (text, caption "Assert"). The SDL
// layer installs the system's box, later the engine its own; with none installed nothing is shown.
using AssertionBoxHook = void (*)(const char* text, const char* caption);
void SetAssertionBoxHook(AssertionBoxHook hook);

// Forgets the DebugStringToFile answer and closes DEBUGLOG.TXT, so that the next line asks the
// settings file again. Part of resetting the process-wide switches at start-up.
void ResetDebugOutput();

// Evaluates to true when the condition holds; else reports it and evaluates to false, so that a
// caller can write `if (!VASSERT(index < count)) return 0;`.
#define VASSERT(condition) \
  ((condition) ? true : (ReportAssertion(#condition, __FILE__, __LINE__), false))
