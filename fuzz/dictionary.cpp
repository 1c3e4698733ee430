// Dictionary files come from the data folder: any bytes as the file of one length must load or be
// refused, and every look-up and pick through them must end, never reading past a page or a word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/scratch_folder.h"
#include "games/words/model/dictfile.h"
#include "games/words/model/kzdict.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/random.h"

namespace {

// A file of one word ("mmm") for a length: what every length but the fuzzed one holds.
std::vector<uint8_t> BaseFile(int length) {
  std::vector<uint8_t> file;
  BuildDictFile(length, {{std::string(static_cast<std::size_t>(length), 'm'), 0xFF}}, &file);
  return file;
}

void WriteLength(const std::string& folder, int length, const uint8_t* data, size_t size) {
  fuzzsupport::WriteScratch(folder, DictFileName(length).c_str(), data, size);
}

const std::string& Folder() {
  static const std::string folder = [] {
    const std::string made = fuzzsupport::ScratchFolder("dictionary");
    for (int length = DICT_MIN_LENGTH; length <= DICT_MAX_LENGTH; ++length) {
      std::vector<uint8_t> file = BaseFile(length);
      WriteLength(made, length, file.data(), file.size());
    }
    return made;
  }();
  return folder;
}

void Probe(WordDictionary& dictionary, int length, const uint8_t* data, size_t size) {
  const std::string probe(static_cast<std::size_t>(length), 'm');
  dictionary.IsWord(probe.c_str(), 0, 2);
  dictionary.IsClassBWord(probe.c_str(), 0, true, 1);
  dictionary.IsClassAWord(probe.c_str(), static_cast<int16_t>(length), 0);
  if (size >= static_cast<size_t>(length)) {
    std::string word(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    dictionary.IsWord(word.c_str(), 0, 2);
  }
  // Picks of a length held in memory are cheap enough to run to their limit.
  if (length <= DICT_MAX_MEMORY_LIMIT) {
    const char* word = dictionary.PickRandomWord(static_cast<int16_t>(length), 0, PICK_TIER1);
    if (word && std::strlen(word) != static_cast<size_t>(length)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NullApplication app;
  static Random random(1);
  app.poRandom = &random;
  pApp = &app;
  if (size < 1) return 0;
  const std::string& folder = Folder();
  SetProgramFolder(folder + "/");
  const int length = DICT_MIN_LENGTH + data[0] % DICT_NUM_LENGTHS;
  WriteLength(folder, length, data + 1, size - 1);
  {
    WordDictionary dictionary;
    if (dictionary.Load(DICT_MAX_MEMORY_LIMIT)) Probe(dictionary, length, data + 1, size - 1);
  }
  std::vector<uint8_t> base = BaseFile(length);
  WriteLength(folder, length, base.data(), base.size());
  return 0;
}
