// Windows-1252, the code page of every text the program stores, types and draws.
#pragma once

#include <cstddef>
#include <cstdint>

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
