// The shell's stored files that come from outside the program's control (saved games, high-score
// files): read whole with a size limit before anything is made of their bytes, written beside the
// old file and renamed over it. Paths are the program's own ("user3\anag0.sav", "data\grav.hs")
// and go through the same path resolution as the player files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class StoredRead {
  kRead,        // the bytes are in the buffer
  kMissing,     // no file of that name
  kUnreadable,  // there is something of that name, but not a file we can read: never replace it
  kTooLarge,    // a whole-file read of more than the limit: not one of ours
};

// Reads the file into bytes. With wholeFile the file must hold at most maxBytes; without, at most
// the first maxBytes are read (a header). Folders, pipes and devices are kUnreadable, and a pipe
// never blocks the read.
StoredRead ReadStoredFile(const std::string& path, std::size_t maxBytes, bool wholeFile,
                          std::vector<uint8_t>& bytes);

// Writes the whole content to a temporary file beside path, flushes it to the disk and renames it
// over path: an interrupted write leaves the old file or the new one, never a mix.
bool WriteStoredFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Makes the folder unless it exists; true when it is there afterwards.
bool MakeStoredFolder(const std::string& path);
bool RemoveStoredFile(const std::string& path);
// Whether anything (a file, a folder, a pipe) has that name.
bool StoredNameExists(const std::string& path);
