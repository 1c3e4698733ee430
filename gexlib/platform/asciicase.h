// Case folding for names (archives, files, resource types, string keys). Only ASCII letters fold,
// so the answer never depends on the user's locale: under a Turkish locale "I" still matches "i".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr char AsciiToLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char AsciiToUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// <0, 0 or >0 as a and b compare after folding.
constexpr int AsciiCompareNoCase(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char ca = static_cast<unsigned char>(AsciiToLower(a[i]));
    unsigned char cb = static_cast<unsigned char>(AsciiToLower(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

constexpr bool AsciiEqualsNoCase(std::string_view a, std::string_view b) {
  return AsciiCompareNoCase(a, b) == 0;
}

inline std::string AsciiLowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiToLower(c);
  return out;
}
