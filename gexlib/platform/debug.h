#pragma once

// Diagnostics every part of the program reports through. Assertions never stop the program: the
// caller checks, reports and goes on with its own recovery.

// Logs "Assert: <expression>\t<source>\t<line>\n" (and shows a box when ShowAsserts is on). The
// source is the file's path within the project without its extension ("gexlib/platform/random").
// Always returns true.
bool ReportAssertion(const char* expression, const char* sourceFile, int line);

// printf-style trace line to the debugger output (stderr) and, with DebugStringToFile,
// DEBUGLOG.TXT.
void DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Sends an already formatted text to the same places as DebugPrint.
void WriteDebugString(const char* text);

// Evaluates to true when the condition holds; else reports it and evaluates to false, so that a
// caller can write `if (!VASSERT(index < count)) return 0;`.
#define VASSERT(condition) \
  ((condition) ? true : (ReportAssertion(#condition, __FILE__, __LINE__), false))
