/*
 * Sorts blocklist entries by their asterisks into whole words, prefixes, suffixes and inner parts,
 * then tests words against the four groups. Texts are first cut into lower-case letter runs, which
 * go through the same test one by one. Matching is byte for byte, on entries kept as they were
 * added.
 */
#include "games/words/model/blocklist.h"

#include <fstream>

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::vector<std::string> LetterRuns(const std::string& text) {
  std::vector<std::string> runs;
  std::string run;
  for (char c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z') {
      run += c;
    } else if (!run.empty()) {
      runs.push_back(run);
      run.clear();
    }
  }
  // A text that ends in a letter has no separator after its last run, so that run is stored here.
  if (!run.empty()) runs.push_back(run);
  return runs;
}

bool Blocklist::Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    Add(line);
  }
  return true;
}

void Blocklist::Add(const std::string& entry) {
  if (entry.empty()) return;
  const bool open = entry.front() == '*';
  const bool closed = entry.back() == '*';
  std::string word = entry.substr(open ? 1 : 0);
  // For a lone "*" both flags come from the same character and nothing is left to pop.
  if (closed && !word.empty()) word.pop_back();
  // An empty part would be found in every word, so "*" and "**" are dropped.
  if (word.empty()) return;
  if (open && closed) {
    parts_.push_back(word);
  } else if (open) {
    suffixes_.push_back(word);
  } else if (closed) {
    prefixes_.push_back(word);
  } else {
    words_.insert(word);
  }
}

bool Blocklist::Blocks(const std::string& word) const {
  if (words_.count(word)) return true;
  for (const std::string& prefix : prefixes_) {
    // compare stops at the word's end, so a word shorter than the prefix cannot match.
    if (word.compare(0, prefix.size(), prefix) == 0) return true;
  }
  for (const std::string& suffix : suffixes_) {
    if (EndsWith(word, suffix)) return true;
  }
  for (const std::string& part : parts_) {
    if (word.find(part) != std::string::npos) return true;
  }
  return false;
}

std::string Blocklist::FirstBlockedIn(const std::string& text) const {
  for (const std::string& word : LetterRuns(text)) {
    if (Blocks(word)) return word;
  }
  return std::string();
}
