#include "gexlib/platform/debug.h"

#include <cstdarg>
#include <cstdio>
#include <string>

bool ReportAssertion(const char* expression, const char* sourceFile, int line) {
  std::string source = sourceFile ? sourceFile : "";
  std::size_t dot = source.rfind('.');
  if (dot != std::string::npos && source.find('/', dot) == std::string::npos) source.resize(dot);
  DebugPrint("Assert: %s\t%s\t%i\n", expression, source.c_str(), line);
  return true;
}

void DebugPrint(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (length >= 2047) ReportAssertion("nBuf < 2047", "shell/util", 129);
  WriteDebugString(buffer);
}

void WriteDebugString(const char* text) {
  std::fputs(text, stderr);
}
