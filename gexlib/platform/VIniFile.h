// Typed settings (flags, integers, floats) over the string read and write a settings store gives.
#pragma once

#include <cstdint>
#include <string>

#include "gexlib/platform/object.h"

// Settings read and written as typed values over two string operations that a subclass supplies:
// `IniFile` on a file on disk, `ResourceIniFile` on an ini text held in memory.
//
// Typed reads format the default as text, fetch the value into a buffer of a fixed capacity (a
// longer value arrives cut) and convert its leading number; text that is not a number reads as 0. A
// key that is present with an empty value therefore reads as 0, not as the default.
class VIniFile : public Object {
 public:
  VIniFile();
  VIniFile(const char* path, const char* section);
  ~VIniFile() override;

  // Copies both names; no file is touched.
  virtual bool Open(const char* path, const char* section);

  // Copies the value of the key (or the default, or an empty text without one) into the buffer, cut
  // to capacity - 1 characters and terminated; answers the number of characters copied.
  virtual int GetString(const char* key, const char* defaultValue, char* buffer, int capacity) = 0;
  virtual bool SetString(const char* key, const char* value) = 0;

  void SetSectionName(const char* section);
  const std::string& GetPath() const { return filePath; }
  const std::string& GetSectionName() const { return sectionName; }

  bool GetBool(const char* key, bool defaultValue);
  int32_t GetInt(const char* key, int32_t defaultValue);
  int32_t GetLong(const char* key, int32_t defaultValue);
  int16_t GetShort(const char* key, int16_t defaultValue);
  uint8_t GetByte(const char* key, uint8_t defaultValue);
  float GetFloat(const char* key, float defaultValue);

  bool SetBool(const char* key, bool value);
  bool SetInt(const char* key, int32_t value);
  bool SetLong(const char* key, int32_t value);
  // Written as the unsigned 16-bit value: -1 is stored as 65535.
  bool SetShort(const char* key, int16_t value);
  // Written as the signed 8-bit value: 255 is stored as -1.
  bool SetByte(const char* key, uint8_t value);
  // Written with six decimals.
  bool SetFloat(const char* key, float value);

 protected:
  std::string filePath;
  std::string sectionName;
};

// The leading decimal integer of a text: blanks skipped, an optional sign, then digits; 0 when the
// text does not start with a number. Values beyond 32 bits are held at the nearest limit.
int32_t IniTextToInt(const char* text);

// The leading floating-point number of a text in the program's own notation ('.' as the decimal
// point whatever the user's locale); 0 when there is none.
float IniTextToFloat(const char* text);
