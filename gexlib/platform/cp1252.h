// Windows-1252, the code page of every text the program stores, types and draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One table serves both directions: the text renderer's byte-to-Unicode look-up and the window's
// Unicode-to-byte conversion of typed text.

// The code point of a byte; bytes the code page leaves unused (0x81, 0x8D, 0x8F, 0x90, 0x9D) give
// CP1252_NO_CHARACTER.
constexpr uint32_t CP1252_NO_CHARACTER = 0xFFFE;
uint32_t Cp1252ToUnicode(uint8_t byte);

// The byte of a code point, or -1 when the code page has none for it.
int UnicodeToCp1252(uint32_t codePoint);

// Decodes the UTF-8 sequence at text[*at] (of size bytes) and moves *at past it; false, with *at
// unchanged, for a malformed, overlong, surrogate or cut-off sequence.
bool DecodeUtf8(const char* text, std::size_t size, std::size_t* at, uint32_t* codePoint);
// Windows-1252 text as UTF-8, the encoding of everything the desktop is handed (window titles,
// system message boxes, file names, the terminal). Bytes the code page leaves unused become
// U+FFFD, the replacement character.
std::string Windows1252ToUtf8(std::string_view text);

// One byte's UTF-8, written to `out` without allocating (the debug output uses it while the
// allocator itself reports); answers the number of bytes, 1 to 3.
int Windows1252ByteToUtf8(uint8_t byte, char out[3]);

// The plain letter of an accented Windows-1252 letter; every other byte unchanged.
uint8_t FoldAccent(uint8_t c);
