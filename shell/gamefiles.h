// The shell's game files from outside the program's control (saved games, high-score files), by
// the program's own paths, over the stored-file layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "gexlib/platform/storedfile.h"

// Game files are named by the program's own paths ("user3\anag0.sav", "data\grav.hs"), resolved as
// the player files are: read whole with a size limit before anything is made of their bytes,
// written beside the old file and renamed over it.

// Reads the file into bytes. With wholeFile the file must hold at most maxBytes; without, at most
// the first maxBytes are read (a header). Folders, pipes and devices are kUnreadable, and a pipe
// never blocks the read.
StoredRead ReadGameFile(const std::string& path, std::size_t maxBytes, bool wholeFile,
                        std::vector<uint8_t>& bytes);

// Writes the whole content to a temporary file beside path, flushes it to the disk and renames it
// over path: an interrupted write leaves the old file or the new one, never a mix.
bool WriteGameFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Makes the folder unless it exists; true when it is there afterwards.
bool MakeGameFolder(const std::string& path);
bool RemoveGameFile(const std::string& path);
// Whether anything (a file, a folder, a pipe, a dangling link) has that name.
bool GameFileNameTaken(const std::string& path);
// The time the file was last written; false when there is no such file to ask.
bool GetGameFileTime(const std::string& path, std::time_t* modified);
