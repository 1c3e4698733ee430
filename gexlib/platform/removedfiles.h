// Files of the program folder that the player removed. The program folder is never written, so
// removing a file that stands only there is recorded in the user's folder; from then on the file
// is found neither by reading nor by listing its folder, until the program writes one of that name
// again (in the user's folder, which comes first).
#pragma once

#include <string>
#include <string_view>

// Removes the file of a relative path: the user's copy is deleted, and a copy in the program
// folder is recorded as removed. True when no copy is found afterwards.
bool RemoveStoredFile(std::string_view path);

// Whether a native path inside the program folder names a file recorded as removed.
bool IsRemovedFromProgramFolder(const std::string& nativeProgramPath);
