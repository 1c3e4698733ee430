// Shared libraries opened while the program runs, for parts that few runs use.
#pragma once

#include <initializer_list>
#include <vector>

// Shared libraries opened while the program runs (dlopen) rather than when it starts, for parts
// that few runs use and that would otherwise load hundreds of libraries before the window: the
// movie decoder and the print stack. The libraries of a set are opened together and count as open
// only when every one of them and every function asked for was found.
class LibrarySet {
 public:
  LibrarySet() = default;
  ~LibrarySet();
  LibrarySet(const LibrarySet&) = delete;
  LibrarySet& operator=(const LibrarySet&) = delete;

  // Opens the libraries by their file names (with the major version, as the package installs
  // them), each after those it needs; false with a debug line when one is missing.
  bool Open(std::initializer_list<const char*> fileNames);
  // Closes them, latest first. Functions found before must not be called after.
  void Close();
  bool IsOpen() const { return !handles_.empty(); }

  // Looks a function up in the open libraries; false with a debug line when none has it.
  template <typename Function>
  bool Find(const char* name, Function* function) const {
    void* address = FindSymbol(name);
    *function = reinterpret_cast<Function>(address);
    return address != nullptr;
  }

 private:
  void* FindSymbol(const char* name) const;

  std::vector<void*> handles_;
};
