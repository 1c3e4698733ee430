/*
 * Reads the written data files back and compares them with what the build still holds in memory.
 * CheckDictionary, CheckSayings and CheckLists go through the game's own readers and stop at the
 * first mismatch, except that blocked and unknown list words are all reported before CheckLists
 * gives up. CheckWithHunspell tests a sample of the built words with an outside program instead.
 * CheckDictionary and CheckLists set the program folder to the output folder before they load the
 * dictionary, so its files must have been written by then.
 */
#include "tools/worddata/checks.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

#include "games/words/model/kzdict.h"
#include "games/words/model/proverbsfile.h"
#include "games/words/model/puzzlefit.h"
#include "games/words/model/wordlistfiles.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/storedfile.h"

extern char** environ;

namespace {

constexpr int kPicksPerLength = 20;
constexpr std::size_t kHunspellSampleStep = 50;
constexpr std::size_t kMaxReadBack = 64 * 1024 * 1024;

// Tallies for one length, or for all lengths together. Every stored word counts in tier 2,
// whatever its bits, so tier2 is also the number of words.
struct LengthCounts {
  int tier0 = 0;
  int tier1 = 0;
  int tier2 = 0;
  int pickable = 0;
  int classA = 0;
  int classB = 0;
  int restricted = 0;

  void Add(uint8_t flags) {
    tier0 += (flags & DICT_TIER0) != 0;
    tier1 += (flags & DICT_TIER1) != 0;
    ++tier2;
    // The same condition that PicksFit demands of a picked word: the tier-1 class-B bit set and
    // the restricted bit clear.
    pickable += (flags & DICT_TIER1_B) && !(flags & DICT_RESTRICTED);
    classA += (flags & DICT_TIER2_A) != 0;
    classB += (flags & DICT_TIER2_B) != 0;
    restricted += (flags & DICT_RESTRICTED) != 0;
  }
  void Print(const char* label) const {
    std::printf("  %-6s %6d %6d %7d %9d %7d %7d %10d\n", label, tier0, tier1, tier2, pickable,
                classA, classB, restricted);
  }
};

// The format must hold exactly one %s, which takes the detail. Messages put together by the caller
// are passed as the detail of a plain "%s", so that a percent sign in the data is not read as a
// format. The answer is false so that a check can return it directly.
bool Fail(const char* format, const std::string& detail) {
  std::fprintf(stderr, "worddata: ");
  std::fprintf(stderr, format, detail.c_str());
  std::fprintf(stderr, "\n");
  return false;
}

// Every entry of every page of a length, in page order, through the dictionary's own page reads.
bool WalkLength(WordDictionary& dictionary, int length, std::map<std::string, uint8_t>* words) {
  // ReadPage takes an index that starts at 0 for the shortest length, while PageCount takes the
  // length itself.
  const int16_t lengthIndex = static_cast<int16_t>(length - DICT_MIN_LENGTH);
  for (int32_t page = 0; page < dictionary.PageCount(static_cast<int16_t>(length)); ++page) {
    DictPage view(dictionary.ReadPage(static_cast<uint16_t>(page), lengthIndex), length);
    if (!view.IsValid() || view.Count() == 0)
      return Fail("%s has an empty or corrupt page", DictFileName(length));
    for (int entry = 0; entry < view.Count(); ++entry) {
      // emplace refuses a key that is already there, which catches a word stored twice on one page
      // or on two pages of the length.
      if (!words->emplace(view.Word(entry), view.Flags(entry)).second)
        return Fail("\"%s\" is stored twice", view.Word(entry));
    }
  }
  return true;
}

// Draws 20 words from the dictionary's random picker and looks each up in the map that WalkLength
// filled, so the picker is held to the bits really stored. Repeated picks are allowed.
bool PicksFit(WordDictionary& dictionary, int length, const std::map<std::string, uint8_t>& words) {
  for (int pick = 0; pick < kPicksPerLength; ++pick) {
    const char* word = dictionary.PickRandomWord(static_cast<int16_t>(length), 0, PICK_TIER1);
    if (!word) return Fail("no tier-1 word of %s could be picked", DictFileName(length));
    auto found = words.find(word);
    if (std::strlen(word) != static_cast<std::size_t>(length) || found == words.end() ||
        !(found->second & DICT_TIER1_B) || (found->second & DICT_RESTRICTED))
      return Fail("the pick \"%s\" is not a pickable tier-1 word", word);
  }
  return true;
}

bool ReadBack(const std::string& path, std::string* bytes) {
  if (ReadStoredFile(path, kMaxReadBack, bytes) == StoredRead::kRead) return true;
  return Fail("%s cannot be read back", path);
}

// Runs a program with its arguments (never through a shell), its output into a file.
bool RunProgram(const std::vector<std::string>& arguments, const std::string& outputPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output goes to the file, which is created or emptied first. Its standard
  // error stays that of this process, so its own messages remain visible.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  // The array borrows the strings' storage, so the arguments must not change until the child has
  // been started. The closing null pointer marks the end of the list.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawnp looks the program up in PATH and returns the error number itself, with 0 for
  // success.
  int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return Fail("%s cannot be started", arguments[0]);
  int status = 0;
  // A child ended by a signal counts as failed, as does one that exits with a code other than 0.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return Fail("%s failed", arguments[0]);
  return true;
}

}  // namespace

bool SayingFits(const std::string& saying) {
  std::string shown = saying;
  // Everything from the last period on is dropped before measuring: "Well begun. Half done" is
  // measured as "Well begun". A saying without a period is measured whole.
  std::size_t period = shown.rfind('.');
  if (period != std::string::npos) shown.resize(period);
  return WillTextFit(shown, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE);
}

// The whole entry is measured, including a parenthesised hint, and not just the parts that
// ListWordParts finds.
bool ListWordFits(const std::string& word) {
  std::string shown = word;
  return WillTextFit(shown, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE);
}

bool CheckDictionary(const std::string& folder, const DictionaryWords& built,
                     const WordSources& sources) {
  SetProgramFolder(folder);
  WordDictionary dictionary;
  if (!dictionary.Load(DICT_MAX_MEMORY_LIMIT))
    return Fail("the dictionary in %s does not load", folder);
  std::map<std::string, uint8_t> stored;
  std::printf("Dictionary: words per length (tier 1 B = tier-1 class-B words not restricted)\n");
  std::printf("  %-6s %6s %6s %7s %9s %7s %7s %10s\n", "length", "tier 0", "tier 1", "tier 2",
              "tier 1 B", "class A", "class B", "restricted");
  LengthCounts total;
  for (int length = DICT_MIN_LENGTH; length <= DICT_MAX_LENGTH; ++length) {
    std::map<std::string, uint8_t> words;
    if (!WalkLength(dictionary, length, &words)) return false;
    LengthCounts counts;
    for (const auto& [word, flags] : words) {
      // A restricted word may carry tier-2 bits, but none of these five.
      if ((flags & DICT_RESTRICTED) &&
          (flags & (DICT_TIER0 | DICT_TIER1 | DICT_TIER0_B | DICT_TIER1_A | DICT_TIER1_B)))
        return Fail("the restricted word \"%s\" is in tier 0 or 1", word);
      counts.Add(flags);
      total.Add(flags);
    }
    // Printed before the test below, so that a length with too few pickable words still shows its
    // counts.
    counts.Print(std::to_string(length).c_str());
    if (counts.pickable < WORDDATA_MIN_PICKABLE_WORDS)
      return Fail("%s has too few tier-1 class-B words for the random picks", DictFileName(length));
    if (!PicksFit(dictionary, length, words)) return false;
    stored.insert(words.begin(), words.end());
  }
  total.Print("all");
  // Comparing the whole maps catches missing words, extra words and changed bits at once.
  if (stored != built.flags)
    return Fail("%s", "the stored words or bits differ from the built ones");
  // The maps above came from walking the pages. This loop asks IsWord, so that the lookup a game
  // uses is tried on every source word too.
  for (const std::string& word : sources.words) {
    if (!dictionary.IsWord(word.c_str(), 0, 2))
      return Fail("the source word \"%s\" is not found", word);
  }
  return true;
}

bool CheckSayings(const std::string& path, const std::vector<std::string>& sayings,
                  const BlockedWords& blocked) {
  std::string bytes;
  if (!ReadBack(path, &bytes)) return false;
  auto info = std::make_unique<ProverbsInfo>();
  ParseProverbsBlock(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), info.get());
  // The count is compared first, because the loop below runs over the built sayings and would not
  // notice extra ones in the file.
  if (UsableProverbCount(*info) != static_cast<int32_t>(sayings.size()))
    return Fail("%s holds another number of sayings", path);
  std::string text;
  for (std::size_t i = 0; i < sayings.size(); ++i) {
    // Sayings are compared by position, so the file must keep the order of the vector.
    if (!GetProverbText(*info, static_cast<int32_t>(i), &text) || text != sayings[i])
      return Fail("\"%s\" does not read back", sayings[i]);
    if (!SayingFits(text)) return Fail("\"%s\" does not fit Hangman's board", text);
    // MakeSayings does not look for blocked words, so a saying that holds one stops the build
    // here.
    const std::string word = blocked.FirstIn(text);
    if (!word.empty()) return Fail("%s", "\"" + text + "\" holds the blocked word " + word);
  }
  return true;
}

bool CheckLists(const std::string& folder, const std::vector<ListCategory>& categories,
                const std::vector<BuiltList>& lists, const WordSources& sources,
                const BlockedWords& blocked) {
  std::string bytes;
  if (!ReadBack(folder + "/" + std::to_string(WORDLIST_FIRST_RESOURCE) + ".KCF", &bytes))
    return false;
  auto storedCategories =
      ParseCategoryRecords(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (storedCategories.size() != categories.size()) return Fail("%s", "the categories differ");
  if (!ReadBack(folder + "/" + std::to_string(WORDLIST_FIRST_RESOURCE) + ".KIF", &bytes))
    return false;
  auto records = ParseIndexRecords(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  // The loop below pairs records and lists by position, so it needs equal counts and the same
  // order.
  if (records.size() != lists.size()) return Fail("%s", "the index holds another number of lists");

  WordDictionary dictionary;
  SetProgramFolder(folder);
  if (!dictionary.Load(DICT_MAX_MEMORY_LIMIT))
    return Fail("the dictionary in %s does not load", folder);
  std::map<int32_t, std::pair<int, int>> perCategory;
  bool allKnown = true;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const BuiltList& list = lists[i];
    const WordListIndexRecord& record = records[i];
    int32_t number = 0;
    std::string type;
    if (record.title != list.recipe.title || record.category != list.recipe.category ||
        record.wordCount != static_cast<int32_t>(list.words.size()) ||
        !ParseResourceWordFileName(record.fileName, &number, &type) || number != list.recipe.number)
      return Fail("the index record of \"%s\" does not read back", list.recipe.title);
    // The name to open is made from the number parsed out of the record, which was just found
    // equal to the recipe's.
    if (!ReadBack(folder + "/" + std::to_string(number) + ".KWL", &bytes)) return false;
    auto words = ParseResourceWords(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                    record.wordCount);
    if (words != list.words) return Fail("the words of \"%s\" do not read back", list.recipe.title);
    int fitting = 0;
    bool known = true;
    for (const std::string& word : words) {
      fitting += ListWordFits(word);
      // FirstIn gets the whole entry, while ListWordParts below leaves out the hint. A hint may
      // therefore hold a word the dictionary lacks, but not a blocked one.
      const std::string shown = blocked.FirstIn(word);
      if (!shown.empty())
        known =
            Fail("%s", list.recipe.title + ": \"" + word + "\" holds the blocked word " + shown);
      for (const std::string& part : ListWordParts(word)) {
        // One-letter parts pass unchecked, such as the "s" when "cat's cradle" splits into cat, s
        // and cradle. Names are looked up with the capitals of the entry.
        if (part.size() < 2 || dictionary.IsWord(part.c_str(), 0, 2) || sources.names.count(part))
          continue;
        known =
            Fail("\"%s\" is neither in the dictionary nor a name", list.recipe.title + ": " + word);
      }
    }
    // Every unknown word of every list is reported before the build fails.
    allKnown = allKnown && known;
    // Lists of the word search category are exempt from Hangman's minimum. Any other list needs 10
    // fitting entries, however many more do not fit.
    if (list.recipe.category != WORDLIST_WORD_SEARCH_CATEGORY &&
        fitting < WORDDATA_MIN_FITTING_WORDS)
      return Fail("\"%s\" has too few words that fit Hangman's board", list.recipe.title);
    perCategory[list.recipe.category].first += 1;
    perCategory[list.recipe.category].second += static_cast<int>(words.size());
  }
  if (!allKnown) return false;
  std::printf("Word lists: %zu lists in %zu categories\n", lists.size(), categories.size());
  for (const ListCategory& category : categories) {
    // A category without lists gets a fresh pair of zeros here and is printed with 0 lists and 0
    // words.
    auto counts = perCategory[category.id];
    std::printf("  %3d %-22s %3d lists %5d words\n", category.id, category.name.c_str(),
                counts.first, counts.second);
  }
  return true;
}

// Needs the hunspell program in PATH and its en_US dictionary; without them the check fails. The
// two temporary files lie in the output folder.
bool CheckWithHunspell(const std::string& folder, const DictionaryWords& built,
                       const WordSources& sources) {
  const std::string samplePath = folder + "/hunspell-sample.txt";
  const std::string rejectedPath = folder + "/hunspell-rejected.txt";
  std::ofstream sample(samplePath);
  std::size_t tierOne = 0;
  std::size_t sampled = 0;
  for (const auto& [word, flags] : built.flags) {
    if (!(flags & DICT_TIER1) || !sources.americanSpellings.count(word)) continue;
    // Only words that passed the filter above are counted, so the step runs over the candidates:
    // of 101, the 1st, 51st and 101st are sampled.
    if (tierOne++ % kHunspellSampleStep == 0) {
      sample << word << "\n";
      ++sampled;
    }
  }
  // Closing writes out the buffered words, which hunspell must find in the file when it starts.
  sample.close();
  // With -l hunspell prints only the words it does not accept, so empty output means that the
  // whole sample passed.
  if (!RunProgram({"hunspell", "-d", "en_US", "-l", samplePath}, rejectedPath)) return false;
  std::ifstream rejected(rejectedPath);
  std::string word;
  std::string rejectedWords;
  while (rejected >> word) rejectedWords += " " + word;
  // Both files are removed before the verdict, so a rejected word does not leave them among the
  // data.
  std::remove(samplePath.c_str());
  std::remove(rejectedPath.c_str());
  if (!rejectedWords.empty()) return Fail("hunspell rejects tier-1 words:%s", rejectedWords);
  std::printf("Hunspell (en_US) accepts all %zu sampled tier-1 words\n", sampled);
  return true;
}
