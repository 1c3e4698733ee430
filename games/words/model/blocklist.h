// The words a family game never shows: the data build's blocklist (data/worddata/blocklist.txt),
// read by the word data's tools, which keep these words out of every word list, answer, clue and
// saying they write, and by the tests that hold the built archives to it.
#pragma once

#include <set>
#include <string>
#include <vector>

class Blocklist {
 public:
  // One entry a line; '#' starts a comment line. "word*", "*word" and "*word*" block every word
  // that begins with, ends with or holds the word. False when the file cannot be read.
  bool Read(const std::string& path);
  void Add(const std::string& entry);
  // The word in lower case.
  bool Blocks(const std::string& word) const;
  // The first word of a text (its runs of letters, lower-cased) that the list blocks, else empty.
  std::string FirstBlockedIn(const std::string& text) const;

 private:
  std::set<std::string> words_;
  std::vector<std::string> prefixes_;
  std::vector<std::string> suffixes_;
  std::vector<std::string> parts_;
};

// The runs of letters a to z of a text, lower-cased ("Don't" gives "don" and "t").
std::vector<std::string> LetterRuns(const std::string& text);
