// File and process helpers of the platform layer. Paths are the program's own (Windows-style,
// relative to the program folder) and go through ResolvePath.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

void SleepMs(uint32_t milliseconds);

// The length in bytes of an open file (its position stays); -1 for no file or one without a length.
int64_t GetFileLength(FILE* file);

// The length of the file, or -1 when it cannot be opened for reading.
int64_t GetFileSizeByName(const char* path);

// Copies a regular file whole; with failIfExists an existing new path is left alone and the answer
// is false. The copy lands under its name only when complete, with its modes as ReplaceFileContents
// gives them.
bool CopyFileTo(const char* existingPath, const char* newPath, bool failIfExists);

// Writes the whole content beside the file (a native path) and renames it over the old one, so that
// a crash or a full disk leaves either the old file or the new one, never half of one. The new file
// keeps the old one's mode while that lets the owner read and write it, and otherwise gets the
// mode the user's umask gives new files. Temporaries that writes cut off a minute or more ago are
// removed from the folder first.
bool ReplaceFileContents(const std::string& nativePath, const void* data, std::size_t size);

// Removes what writes cut off by a kill or a crash left behind: the temporaries of
// ReplaceFileContents and CopyFileTo in the folder (a native path) and the folders within it, two
// levels down, never following a link. Only files of the user running the program go, and unless
// anyAge only those of a minute or more (younger ones may belong to a write still going on).
void RemoveLeftTemporaries(const std::string& nativeFolder, bool anyAge);

// True when the path names an existing file or folder.
bool FileExists(const char* path);

// Starts another program with no arguments (never through a shell); relative paths are taken from
// the program folder. True when it was started.
bool RunProgram(const char* path);

// The file address ("file:///...") of an absolute native path: every byte but the letters, digits,
// "-._~" and the slashes is percent-encoded, so a folder named with '#', '%', '?' or a blank still
// names the file and no part of it reads as an anchor or a query.
std::string FileAddressOf(const std::string& nativePath);

// Asks the desktop to open a file (relative to the program folder) or an address ("https://...",
// "mailto:...") with its associated program, through xdg-open and never a shell, its output kept
// off the terminal. False when xdg-open cannot start or ends with a failure within a second and a
// half (no program for the document); true when it succeeded or is still at work then.
bool OpenDocument(const char* fileOrAddress);

// In place: each doubled backslash becomes one (scanning once, so three in a row become two; the
// two at the start of a network path stay), then trailing spaces are removed. Null texts are left
// alone.
void NormalizePath(char* path);
void NormalizePath(std::string& path);

// NormalizePath, then a final backslash unless there is one; an empty result becomes "\". The char
// form needs room for one more character within capacity and answers false (unchanged) without it.
void EnsureTrailingBackslash(std::string& folder);
bool EnsureTrailingBackslash(char* folder, std::size_t capacity);
