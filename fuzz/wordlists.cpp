// The word lists' index, category and word files are outside input (the player's folder, the
// archives): any bytes must give records whose texts stay in their fields, and a list that names
// its word file in any way must load its words or be refused, never reading or naming a file
// outside the word-list folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/scratch_folder.h"
#include "games/words/model/wordlistfiles.h"
#include "games/words/wordlist.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NullApplication app;
  static Random random(1);
  app.poRandom = &random;
  pApp = &app;
  for (const auto& record : ParseIndexRecords(data, size)) {
    if (record.title.size() > 40 || record.fileName.size() > 22) std::abort();
    int32_t number = 0;
    std::string type;
    if (ParseResourceWordFileName(record.fileName, &number, &type) &&
        (number <= 0 || type.size() > 4))
      std::abort();
  }
  for (const auto& record : ParseCategoryRecords(data, size)) {
    if (record.name.size() > 43) std::abort();
  }
  for (const std::string& word : ParseResourceWords(data, size, 1000)) {
    if (word.find('\r') != std::string::npos) std::abort();
  }
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& word : ParseUserWords(text, 1000)) {
    if (word.size() > WORDLIST_MAX_LINE_CHARS) std::abort();
  }

  // The same bytes as the player's index and as the word files it may name.
  static const std::string folder = fuzzsupport::ScratchFolder("wordlists");
  static const bool made = [] {
    return std::system(("mkdir -p '" + folder + "/data/WordLists'").c_str()) == 0;
  }();
  if (!made) return 0;
  SetProgramFolder(folder + "/");
  const std::string lists = folder + "/data/WordLists";
  fuzzsupport::WriteScratch(lists, "user.kif", data, size);
  fuzzsupport::WriteScratch(lists, "user0.kwl", data, size);
  AvailableWordLists catalogue;
  WordList list;
  for (int32_t index = 0; index < catalogue.GetCount() && index < 50; ++index) {
    if (!list.LoadByIndex(index)) continue;
    for (int32_t word = 0; word < list.GetWordCount(); ++word) {
      if (!list.GetWord(word)) std::abort();
    }
  }
  return 0;
}
