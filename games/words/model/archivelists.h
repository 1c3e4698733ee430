// The built-in word lists read straight from the word-list archive, for the developer tools that
// play the word games without the engine's resource managers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ArchiveWordList {
  std::string title;
  int32_t category = 0;
  std::vector<std::string> words;
};

// Every list of the index record set of the archive whose word file it holds, in index order;
// empty when the archive cannot be opened or has no index.
std::vector<ArchiveWordList> ReadArchiveWordLists(const std::string& archivePath);
