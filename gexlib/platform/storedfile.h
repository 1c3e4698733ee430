// The stored-file layer: opening, reading and replacing the files the program keeps, never waiting.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

// Reading the files the program keeps and reads back (settings, players, faces, reward files,
// archives) from native paths. Opening never waits on what stands in a file's place: the open does
// not block and anything but a regular file (a FIFO, a device, a folder) is refused at once. A
// missing file is told from one that is there and cannot be read, because only a missing one may
// be made anew.

enum class StoredRead { kRead, kMissing, kUnreadable, kTooLarge };

// A descriptor open for reading a regular file, or -1 with errno set: ENOENT for a missing file,
// EINVAL for one that is not a regular file, the open's own error otherwise.
int OpenStoredFile(const std::string& nativePath);

// The same as a stdio stream ("rb"), or null with errno set.
std::FILE* OpenStoredFileStream(const std::string& nativePath);

// The whole file into bytes; a file over maxBytes is not read and answers kTooLarge.
StoredRead ReadStoredFile(const std::string& nativePath, std::size_t maxBytes, std::string* bytes);

// True when anything at all stands under the name, readable or not (a dangling link included):
// only a name that answers false is free for a new file.
bool StoredNameTaken(const std::string& nativePath);

// Makes the open of a path for reading, or the write of a file at a path (ReplaceFileContents),
// fail with the errno the fault answers (0 goes on as usual). Tests use it to show unreadable files
// and folders that cannot be written also where they run as root, for whom a mode of 000 still
// reads and writes.
enum class StoredAccess { kRead, kWrite };
using StoredFileFault = std::function<int(const std::string& nativePath, StoredAccess access)>;
void SetStoredFileFault(StoredFileFault fault);
// The errno the fault answers for the access, 0 without one.
int StoredFileFaultFor(const std::string& nativePath, StoredAccess access);
