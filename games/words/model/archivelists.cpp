/*
 * Follows the archive's index to the word files it names: each file name yields a resource type
 * and number, and the words read under them join the record's title and category, while an entry
 * that fails on the way is skipped without ending the walk.
 */
#include "games/words/model/archivelists.h"

#include <memory>

#include "games/words/model/wordlistfiles.h"
#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/prf.h"
#include "gexlib/platform/resource.h"

std::vector<ArchiveWordList> ReadArchiveWordLists(const std::string& archivePath) {
  std::vector<ArchiveWordList> lists;
  PRF archive;
  if (!archive.Open(archivePath.c_str())) return lists;
  constexpr uint32_t kIndexType = MakeResourceType('K', 'I', 'F', ' ');
  std::unique_ptr<uint8_t[]> bytes;
  int32_t size = 0;
  if (!archive.ReadEntry(kIndexType, WORDLIST_FIRST_RESOURCE, &bytes, &size)) return lists;
  for (const WordListIndexRecord& record : ParseIndexRecords(bytes.get(), size)) {
    int32_t number = 0;
    std::string type;
    // The length is tested before the resize below, which would otherwise cut a longer type down
    // to four characters and perhaps match a different resource.
    if (!ParseResourceWordFileName(record.fileName, &number, &type) || type.size() > 4) continue;
    // Resource types have four characters, so "abc" becomes "ABC ", padded like the index type
    // above.
    type.resize(4, ' ');
    for (char& c : type) c = AsciiToUpper(c);
    std::unique_ptr<uint8_t[]> words;
    int32_t wordsSize = 0;
    if (!archive.ReadEntry(MakeResourceType(type[0], type[1], type[2], type[3]), number, &words,
                           &wordsSize))
      continue;
    lists.push_back(
        {record.title, record.category,
         ParseResourceWords(words.get(), static_cast<std::size_t>(wordsSize), record.wordCount)});
  }
  return lists;
}
