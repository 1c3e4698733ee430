// Settings read from an 'INI ' resource instead of a file, with the same typed reads as on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gexlib/platform/VIniFile.h"

// A read-only ini text held in memory, as an 'INI ' resource carries it (face parts, level lists).
//
// The text: lines separated by any run of carriage returns and line feeds; leading blanks ignored;
// ";" starts a comment; "[name]" starts a section (text after ']' ignored); "key = value" is an
// entry whose key loses its trailing blanks and whose value loses its leading blanks only. Sections
// and keys compare without regard to ASCII case. A line longer than INI_RESOURCE_MAX_LINE
// characters is cut there; the text ends at its first NUL byte.
class ResourceIniFile : public VIniFile {
 public:
  static constexpr std::size_t INI_RESOURCE_MAX_LINE = 260;

  // The text is copied; the object holds it for its life. An empty text gives an object that is not
  // loaded and whose every read gives the default.
  explicit ResourceIniFile(std::string_view text);
  ResourceIniFile(const uint8_t* bytes, std::size_t size);
  ~ResourceIniFile() override;

  bool IsLoaded() const { return !text.empty(); }

  // Selects a section; the remembered position of the previous one is forgotten unless the name is
  // the same (ignoring case).
  bool SetSection(const char* name);

  int GetString(const char* key, const char* defaultValue, char* buffer, int capacity) override;
  // Writing is not supported: reports an assertion, changes nothing and answers false.
  bool SetString(const char* key, const char* value) override;

 private:
  static constexpr std::size_t NO_POSITION = static_cast<std::size_t>(-1);

  // The next line from the read position (cut to the line limit) and the position after the run of
  // line ends that follows it; an empty line means the end of the text (or a text that starts with
  // a line end).
  std::string_view ReadLine();
  bool FindSection();
  bool FindKey(std::string_view key, std::string_view& value);

  std::string text;
  std::size_t readPosition = 0;
  std::size_t sectionPosition = NO_POSITION;
};
