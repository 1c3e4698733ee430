/*
 * Converts typed settings to and from the text that a subclass's GetString and SetString exchange
 * with the store. A typed read passes its default along as text, so a default and a stored value
 * go through the same buffer and the same conversion. A typed write formats its value and hands it
 * to SetString. Open and SetSectionName only record names for the subclass to use.
 */
#include "gexlib/platform/VIniFile.h"

#include <charconv>
#include <limits>

namespace {

// Buffer capacities of the typed reads; a value longer than its capacity arrives cut, as the
// settings file has always been read.
constexpr int INI_INT_CAPACITY = 31;
// Ten characters and the terminator: 2147483647 just fits.
constexpr int INI_LONG_CAPACITY = 11;
// Five characters and the terminator, enough for 65535, the longest text SetShort writes.
constexpr int INI_SHORT_CAPACITY = 6;
constexpr int INI_BYTE_CAPACITY = 6;
constexpr int INI_FLOAT_CAPACITY = 64;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Fixed notation needs at most 47 characters here: a sign, 39 digits, the point and six decimals.
// One byte is held back for the terminator, which to_chars does not write.
std::string FormatFloat(float value) {
  char text[INI_FLOAT_CAPACITY];
  auto [end, error] = std::to_chars(text, text + sizeof text - 1, static_cast<double>(value),
                                    std::chars_format::fixed, 6);
  if (error != std::errc()) return "0.000000";
  *end = '\0';
  return text;
}

}  // namespace

int32_t IniTextToInt(const char* text) {
  if (!text) return 0;
  while (IsBlank(*text)) ++text;
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  int64_t magnitude = 0;
  // One more than the largest int32_t, so that -2147483648 can still be reached.
  constexpr int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
  for (; IsDigit(*text); ++text) {
    magnitude = magnitude * 10 + (*text - '0');
    // Clamping at each digit keeps the 64-bit product from overflowing, however many digits
    // follow: 99999999999 stays at 2147483648 and is lowered to 2147483647 below.
    if (magnitude > limit) magnitude = limit;
  }
  int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

float IniTextToFloat(const char* text) {
  if (!text) return 0.0f;
  while (IsBlank(*text)) ++text;
  // from_chars takes a minus but no plus, so the plus is skipped here. "+-5" keeps its plus and
  // therefore reads as 0, not -5.
  if (*text == '+' && text[1] != '-') ++text;
  const char* end = text;
  while (*end) ++end;
  float value = 0.0f;
  auto [stop, error] = std::from_chars(text, end, value);
  if (error == std::errc::result_out_of_range) {
    return text[0] == '-' ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
  }
  if (error != std::errc() || stop == text) return 0.0f;
  return value;
}

VIniFile::VIniFile() = default;

VIniFile::VIniFile(const char* path, const char* section) {
  Open(path, section);
}

VIniFile::~VIniFile() = default;

bool VIniFile::Open(const char* path, const char* section) {
  filePath = path ? path : "";
  sectionName = section ? section : "";
  return true;
}

void VIniFile::SetSectionName(const char* section) {
  sectionName = section ? section : "";
}

bool VIniFile::GetBool(const char* key, bool defaultValue) {
  // Any non-zero number is true; a word such as "true" converts to 0 and reads as false.
  return GetInt(key, defaultValue ? 1 : 0) != 0;
}

int32_t VIniFile::GetInt(const char* key, int32_t defaultValue) {
  char value[INI_INT_CAPACITY] = {};
  GetString(key, std::to_string(defaultValue).c_str(), value, sizeof value);
  return IniTextToInt(value);
}

int32_t VIniFile::GetLong(const char* key, int32_t defaultValue) {
  char value[INI_LONG_CAPACITY] = {};
  GetString(key, std::to_string(defaultValue).c_str(), value, sizeof value);
  return IniTextToInt(value);
}

int16_t VIniFile::GetShort(const char* key, int16_t defaultValue) {
  char value[INI_SHORT_CAPACITY] = {};
  GetString(key, std::to_string(static_cast<uint16_t>(defaultValue)).c_str(), value, sizeof value);
  // Going through uint16_t undoes SetShort: a stored 65535 comes back as -1.
  return static_cast<int16_t>(static_cast<uint16_t>(IniTextToInt(value)));
}

uint8_t VIniFile::GetByte(const char* key, uint8_t defaultValue) {
  char value[INI_BYTE_CAPACITY] = {};
  GetString(key, std::to_string(defaultValue).c_str(), value, sizeof value);
  // Keeps the low eight bits, so the -1 that SetByte stores for 255 reads back as 255.
  return static_cast<uint8_t>(IniTextToInt(value));
}

float VIniFile::GetFloat(const char* key, float defaultValue) {
  char value[INI_FLOAT_CAPACITY] = {};
  GetString(key, FormatFloat(defaultValue).c_str(), value, sizeof value);
  return IniTextToFloat(value);
}

bool VIniFile::SetBool(const char* key, bool value) {
  return SetString(key, value ? "1" : "0");
}

bool VIniFile::SetInt(const char* key, int32_t value) {
  return SetString(key, std::to_string(value).c_str());
}

bool VIniFile::SetLong(const char* key, int32_t value) {
  return SetString(key, std::to_string(value).c_str());
}

bool VIniFile::SetShort(const char* key, int16_t value) {
  return SetString(key, std::to_string(static_cast<uint16_t>(value)).c_str());
}

bool VIniFile::SetByte(const char* key, uint8_t value) {
  return SetString(key, std::to_string(static_cast<int8_t>(value)).c_str());
}

bool VIniFile::SetFloat(const char* key, float value) {
  return SetString(key, FormatFloat(value).c_str());
}
