// The settings file on disk, such as Vararu.ini: plain ini text that may also be edited by hand.
#pragma once

#include "gexlib/platform/VIniFile.h"

// A settings file on disk, such as "Vararu.ini" in the program folder. Every read and write goes
// straight to the file, so an edit by hand takes effect at the next read.
//
// The file is plain ini text: "[Section]" headers, "key=value" entries, ";" comments. Sections and
// keys are found without regard to ASCII case; blanks around keys and values are not part of them.
// A missing file, section or key gives the default. A write replaces the key's line, or adds it at
// the end of its section, or adds the section at the end of the file (making the file when needed),
// keeps every other line as it was, and lands through a temporary file renamed over the old one.
class IniFile : public VIniFile {
 public:
  IniFile();
  IniFile(const char* path, const char* section);
  ~IniFile() override;

  int GetString(const char* key, const char* defaultValue, char* buffer, int capacity) override;
  // False when the file cannot be written, or when the key or value would not survive as one line
  // (an empty key, a key with '=' or starting with '[' or ';', a line break in either).
  bool SetString(const char* key, const char* value) override;
};
