// The word lists: the catalogue of built-in and player lists, their categories and one loaded list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/words/model/wordlistfiles.h"
#include "games/words/model/wordsearchletters.h"
#include "gexlib/gexlib.h"

// A handle on the one catalogue of the program: the first handle loads it, the last frees it. Its
// sources are the KIF resources 3307000 to 3307009, then every ".\data\WordLists\*.kif" in name
// order (the player's own lists are in user.kif).
class AvailableWordLists : public gexObject {
 public:
  AvailableWordLists();
  ~AvailableWordLists() override;

  // Rebuilds the catalogue; without reload, a catalogue already loaded stays. Always true.
  bool Load(bool reload);
  std::vector<std::string> GetTitles(bool reload);
  int32_t GetCount() const;
  // The first list of that title and category; category -1 never matches. -1 when none.
  int32_t FindList(const char* title, int32_t category) const;
  int32_t FindListByFileName(const char* fileName) const;
  // Out of range: null, null, -1 and 0.
  const char* GetTitle(int32_t index) const;
  const char* GetFileName(int32_t index) const;
  int32_t GetCategory(int32_t index) const;
  int32_t GetWordCount(int32_t index) const;
  // The titles of every list of the category at that index of the category table, in catalogue
  // order; empty when the index is out of range.
  std::vector<std::string> GetTitlesInCategory(int32_t categoryIndex) const;
  bool IsUserList(int32_t index) const;

  // Writes the player's list (asking first before it replaces one of the same title) and reloads
  // the catalogue. The word file is written whole before the index names it.
  bool CreateUserList(const char* title, const std::vector<std::string>& words);
  // Removes the list's record from user.kif (the file itself with its only record) and its word
  // file, and reloads the catalogue.
  bool DeleteUserList(const char* title);
  // The first name of the pattern (one "%i", default "user%i.kwl") with 0 to 9999 that nothing in
  // the word-list folder takes.
  bool MakeUserFileName(std::string* name, const char* pattern = nullptr);
};

// A handle on the one category table: KCF resources 3307000 to 3307009, then every
// ".\data\WordLists\*.kcf" in name order; the first record of an id wins.
class WordListCategories : public gexObject {
 public:
  WordListCategories();
  ~WordListCategories() override;

  bool Load(bool reload);
  std::vector<std::string> GetNames(bool reload);
  int32_t GetCount() const;
  const char* GetName(int32_t index) const;
  int32_t FindByName(const char* name) const;
  // Lists of the catalogue in the category at that index; 0 out of range.
  int32_t CountLists(int32_t index) const;
  int32_t FindById(int32_t id) const;
  int32_t GetId(int32_t index) const;
  bool HasId(int32_t id) const;
};

// One loaded list, its words in memory. Holds the catalogue for as long as it lives.
class WordList : public gexObject {
 public:
  WordList() = default;
  ~WordList() override = default;

  bool LoadByTitle(const char* title, int32_t category);
  bool LoadByIndex(int32_t index);
  bool LoadRandom();
  bool LoadNext();
  // Reads up to count words of the list's word file (a resource "<number>.<type>", or the player's
  // "user%i.kwl" in the word-list folder); the words read replace the old ones. False, the old
  // words kept, when the file is missing, empty or named otherwise.
  bool LoadFile(const char* fileName, int32_t count);
  void Unload();

  // Null while no list is loaded; null with an assertion for an index out of range.
  virtual const char* GetWord(int32_t index);
  // Empty, -1, 0 and 0 while no list is loaded.
  const char* GetTitle() const;
  int32_t GetIndex() const { return index_; }
  // The words read, which is the catalogue's count unless the file held fewer lines.
  int32_t GetWordCount() const { return static_cast<int32_t>(words_.size()); }
  int32_t GetCategory() const;

 protected:
  std::string* StoredWord(int32_t index);

 private:
  AvailableWordLists catalogue_;
  int32_t index_ = -1;
  bool loaded_ = false;
  std::vector<std::string> words_;
};

// A list whose words are given as letters only.
class WordSearchWordList : public WordList {
 public:
  // The stored word keeps only its letters A-Z and a-z, for this and later calls.
  const char* GetWord(int32_t index) override;
};
