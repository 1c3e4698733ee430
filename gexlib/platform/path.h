// The program and user folders, and the one place where Windows-style paths become Linux paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A relative path names a file of the program: it is read from the user's folder when the file is
// there, else from the program folder (the executable's folder), and it is always written to the
// user's folder, so that the program folder is never written and may be read-only. Paths are
// written as the program's data and settings name them (".\streams\12.wav", "data\x.hs"), in
// Windows-1252 like every text of the program; backslashes become '/', the text becomes UTF-8, and
// each component that does not exist as spelled is looked up without regard to ASCII case, so
// "DATA\Foo.HS" finds "data/foo.hs". Absolute paths are native already and only looked up.

// The folder of the running executable, from /proc/self/exe, with a trailing '/'.
std::string ExecutableFolder();

// The program folder, absolute, with a trailing '/'. Until set it is the executable's folder.
const std::string& GetProgramFolder();
void SetProgramFolder(std::string_view folder);

// The user's folder, absolute, with a trailing '/': "$XDG_DATA_HOME/vararu/" when XDG_DATA_HOME is
// absolute, else "$HOME/.local/share/vararu/". Until set (and after it is set to an empty text) it
// is taken from the environment.
const std::string& GetUserFolder();
void SetUserFolder(std::string_view folder);

// Drive-letter paths ("e:\\data\\x.prf") name the data disc: start-up maps the disc's letter onto
// its mount folder. A letter with no folder maps to nothing, so its paths are never found.
void SetDriveFolder(char letter, std::string_view folder);

// Backslashes to '/', doubled separators folded; no file-system access.
std::string ToNativeSeparators(std::string_view path);

// The native path to read: an existing file or folder, found case-insensitively, in the user's
// folder first and then in the program folder. For a path that exists in neither, the program
// folder's existing leading folders are resolved and the rest is kept as spelled.
std::string ResolvePath(std::string_view path);

// The native path to write (or delete): relative paths land in the user's folder, whose missing
// folders on the way are made (mode 0700); existing components are found case-insensitively, so a
// file keeps its name. Absolute and drive-letter paths resolve as for reading.
std::string ResolveWritePath(std::string_view path);

// One entry of a folder as the program sees it: its name in Windows-1252 and its native path.
struct FolderEntry {
  std::string name;
  std::string nativePath;
};

// The entries of a relative folder in the user's folder and in the program folder together, the
// user's first and each name once (ignoring ASCII case), without "." and ".."; names that
// Windows-1252 cannot hold are left out. False when the folder exists in neither place.
bool ListFolder(std::string_view folder, std::vector<FolderEntry>* entries);
