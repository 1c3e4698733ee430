// The settings file on disk, such as Vararu.ini: plain ini text that may also be edited by hand.
#pragma once

#include <cstddef>
#include <string>

#include "gexlib/platform/VIniFile.h"

// A settings file on disk, such as "Vararu.ini" in the program folder. The file is read once, at
// the first read or write, and every later read answers from that copy; a write changes the copy
// and puts it whole in the file's place.
//
// A file that is there but cannot be read (no permission, not a regular file, larger than
// MAX_SETTINGS_FILE_BYTES) is never written: the program runs on the defaults and on what it
// changes during the run, and says so once, in a message box.
//
// The file is plain ini text: "[Section]" headers, "key=value" entries, ";" comments. Sections and
// keys are found without regard to ASCII case; blanks around keys and values are not part of them.
// A missing file, section or key gives the default. A write replaces the key's line, or adds it at
// the end of its section, or adds the section at the end of the file (making the file when needed),
// keeps every other line as it was, and lands through a temporary file renamed over the old one.
class IniFile : public VIniFile {
 public:
  // Settings files hold a few dozen short lines; anything near this size is not one.
  static constexpr std::size_t MAX_SETTINGS_FILE_BYTES = 1 << 20;

  IniFile();
  IniFile(const char* path, const char* section);
  ~IniFile() override;

  int GetString(const char* key, const char* defaultValue, char* buffer, int capacity) override;
  // False when the file cannot be written, or when the key or value would not survive as one line
  // (an empty key, a key with '=' or starting with '[' or ';', a line break in either).
  bool SetString(const char* key, const char* value) override;
  bool Open(const char* path, const char* section) override;

 private:
  // Reads the file into the copy the first time it is needed.
  void Load();

  bool loaded = false;
  // False for a file that is there and could not be read: it is never written.
  bool writable = true;
  std::string content;
};
