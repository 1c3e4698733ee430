// The program folder and the one place where the program's Windows-style paths become Linux paths.
#pragma once

#include <string>
#include <string_view>

// Every relative path the program opens is relative to the program folder (the executable's
// folder). Paths are written as the program's data and settings name them (".\streams\12.wav",
// "data\x.hs"); backslashes become '/', and each component that does not exist as spelled is looked
// up without regard to ASCII case, so "DATA\Foo.HS" finds "data/foo.hs".

// The folder of the running executable, from /proc/self/exe, with a trailing '/'.
std::string ExecutableFolder();

// The program folder, absolute, with a trailing '/'. Until set it is the executable's folder.
const std::string& GetProgramFolder();
void SetProgramFolder(std::string_view folder);

// Drive-letter paths ("e:\\data\\x.prf") name the data disc: start-up maps the disc's letter onto
// its mount folder. A letter with no folder maps to nothing, so its paths are never found.
void SetDriveFolder(char letter, std::string_view folder);

// Backslashes to '/', doubled separators folded; no file-system access.
std::string ToNativeSeparators(std::string_view path);

// The native path of an existing file or folder, found case-insensitively; for a path that does not
// exist, the existing leading folders are resolved and the rest is kept as spelled, so the answer
// can be used to create a file. Relative paths are taken from the program folder.
std::string ResolvePath(std::string_view path);
