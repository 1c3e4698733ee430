// vararu_worddata <sources folder> <output folder> [--dict <folder>] [--wordnet <folder>]
//
// Makes the word games' data from Debian's word lists and WordNet and the hand-made sources of
// data/worddata: the dictionary files dict2.dat to dict15.dat, the proverbs and quotes files, the
// word lists (the index 3307000.KIF, the categories 3307000.KCF and one <number>.KWL per list) and
// Anagrams' word files ana.dat and obs.dat.
// The same sources give the same bytes. Every file is then read back through the program's own
// readers, and the counts per length, tier and category are printed.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "games/words/model/dictfile.h"
#include "games/words/model/proverbsfile.h"
#include "games/words/model/puzzlefit.h"
#include "games/words/model/wordlistfiles.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/util.h"
#include "tools/worddata/anagramfiles.h"
#include "tools/worddata/checks.h"
#include "tools/worddata/recipes.h"
#include "tools/worddata/worddict.h"
#include "tools/worddata/wordnet.h"
#include "tools/worddata/wordsources.h"

namespace {

// The messages in MakeLists spell out these four limits as numbers, so a change here needs a
// change there.
constexpr std::size_t kMinLists = 60;
constexpr std::size_t kMaxLists = 150;
constexpr std::size_t kMinCategories = 10;
constexpr std::size_t kMaxCategories = 15;
// The random picks of the read-back draw from a fixed seed, so the build says the same each time.
constexpr uint32_t kCheckSeed = 33;

struct Options {
  std::string sources;
  std::string output;
  std::string dict = "/usr/share/dict";
  std::string wordnet = "/usr/share/wordnet";
};

bool ParseOptions(int argc, char** argv, Options* options) {
  std::vector<std::string> plain;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    // An option that comes last has no value and falls through to the plain arguments. "src out
    // --dict" then has three of them and brings up the usage text, as does an unknown option. When
    // an option is given twice, the later value counts.
    if ((argument == "--dict" || argument == "--wordnet") && i + 1 < argc) {
      (argument == "--dict" ? options->dict : options->wordnet) = argv[++i];
    } else {
      plain.push_back(argument);
    }
  }
  if (plain.size() != 2) return false;
  options->sources = plain[0];
  options->output = plain[1];
  return true;
}

// Answers false so that a caller can report and give up in one return statement.
bool Fail(const std::string& message) {
  std::fprintf(stderr, "worddata: %s\n", message.c_str());
  return false;
}

bool Write(const std::string& path, const void* bytes, std::size_t size) {
  // Fail runs only when the file could not be replaced.
  return ReplaceFileContents(path, bytes, size) || Fail("cannot write " + path);
}

bool WriteDictionary(const std::string& folder, const DictionaryWords& words) {
  for (int length = DICT_MIN_LENGTH; length <= DICT_MAX_LENGTH; ++length) {
    std::vector<uint8_t> file;
    // byLength starts with the shortest length, so DICT_MIN_LENGTH has index 0.
    if (!BuildDictFile(length, words.byLength[length - DICT_MIN_LENGTH], &file))
      return Fail("the words of " + DictFileName(length) + " do not make a file");
    if (!Write(folder + "/" + DictFileName(length), file.data(), file.size())) return false;
  }
  return true;
}

// A sayings file: 300 to 1,000 sayings, each once, each fitting Hangman's board.
bool MakeSayings(const std::string& source, bool withAuthors, const std::string& path,
                 std::vector<std::string>* sayings) {
  // The sayings stay with the caller, which later hands them to CheckSayings for the comparison
  // with the file.
  if (!ReadSayings(source, withAuthors, sayings)) return false;
  if (sayings->size() < WORDDATA_MIN_SAYINGS || sayings->size() > WORDDATA_MAX_SAYINGS)
    return Fail(source + " must hold 300 to 1,000 sayings");
  // Sorting a copy brings equal sayings side by side for adjacent_find. The original keeps the
  // order of its source, in which it is written and read back.
  std::vector<std::string> sorted = *sayings;
  std::sort(sorted.begin(), sorted.end());
  auto twice = std::adjacent_find(sorted.begin(), sorted.end());
  if (twice != sorted.end()) return Fail("\"" + *twice + "\" is in " + source + " twice");
  for (const std::string& saying : *sayings) {
    if (!SayingFits(saying)) return Fail("\"" + saying + "\" does not fit Hangman's board");
  }
  std::vector<uint8_t> file;
  if (!BuildProverbsFile(*sayings, &file)) return Fail(source + " holds more text than fits");
  return Write(path, file.data(), file.size());
}

// The recipes of lists/, in name order; each name starts with the list's resource number.
bool ReadRecipes(const std::string& folder, std::vector<ListRecipe>* recipes) {
  std::vector<std::filesystem::path> paths;
  std::error_code error;
  // With the error code a folder that cannot be opened does not throw. The loop then has nothing
  // to visit, and the test after it reports the folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".txt") paths.push_back(entry.path());
  }
  if (error) return Fail("cannot read " + folder);
  // A directory lists its files in no fixed order. Sorting makes the index come out the same each
  // time and puts 3307010_a.txt next to 3307010_b.txt, which the comparison with the last recipe's
  // number relies on.
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths) {
    const std::string name = path.filename().string();
    // atoi stops at the first character that is no digit, so "3307010_birds.txt" gives 3307010. A
    // name with no number in front gives 0 and is refused below.
    const int32_t number = std::atoi(name.c_str());
    if (number <= WORDLIST_LAST_RESOURCE || name.find('_') == std::string::npos)
      return Fail(name + ": a recipe is named <number>_<name>.txt, its number above 3307009");
    if (!recipes->empty() && recipes->back().number == number)
      return Fail(name + ": another recipe has the number " + std::to_string(number));
    ListRecipe recipe;
    if (!ReadListRecipe(path.string(), number, &recipe)) return false;
    recipes->push_back(std::move(recipe));
  }
  return true;
}

// Checks the categories first, since each recipe must name one of them, then builds and writes the
// lists one by one. The category and index files come last, so a recipe that fails leaves both as
// they were, though word files of earlier lists may already be written.
bool MakeLists(const Options& options, const WordNet& wordnet, const WordSources& sources,
               const DictionaryWords& dictionary, std::vector<ListCategory>* categories,
               std::vector<BuiltList>* lists) {
  if (!ReadCategories(options.sources + "/categories.txt", categories)) return false;
  if (categories->size() < kMinCategories || categories->size() > kMaxCategories)
    return Fail("categories.txt must hold 10 to 15 categories");
  std::vector<uint8_t> categoryRecords;
  // Used as a set of the ids seen: first to find doubles, then to look up the category of each
  // recipe.
  std::map<int32_t, bool> ids;
  for (const ListCategory& category : *categories) {
    if (!ids.emplace(category.id, true).second)
      return Fail("the category id " + std::to_string(category.id) + " is used twice");
    AppendCategoryRecord({category.id, category.name}, &categoryRecords);
  }
  std::vector<ListRecipe> recipes;
  if (!ReadRecipes(options.sources + "/lists", &recipes)) return false;
  if (recipes.size() < kMinLists || recipes.size() > kMaxLists)
    return Fail("lists/ must hold 60 to 150 lists");
  std::vector<uint8_t> indexRecords;
  for (ListRecipe& recipe : recipes) {
    // The user category is refused even when categories.txt lists it.
    if (!ids.count(recipe.category) || recipe.category == WORDLIST_USER_CATEGORY)
      return Fail(recipe.title + ": no built-in category has the id " +
                  std::to_string(recipe.category));
    if (recipe.title.size() > WORDLIST_MAX_TITLE_CHARS) return Fail(recipe.title + ": too long");
    BuiltList list;
    if (!BuildListWords(recipe, wordnet, sources, dictionary, &list.words)) return false;
    // The upper limit can still be passed here, because BuildListWords caps what it adds from
    // WordNet but not the recipe's own words.
    if (list.words.size() < WORDDATA_MIN_LIST_WORDS || list.words.size() > WORDDATA_MAX_LIST_WORDS)
      return Fail(recipe.title + ": a list holds 15 to 100 words, not " +
                  std::to_string(list.words.size()));
    const std::string number = std::to_string(recipe.number);
    const std::string data = FormatResourceWords(list.words);
    if (!Write(options.output + "/" + number + ".KWL", data.data(), data.size())) return false;
    // The index gives the file name with a small .kwl, while the file itself is written as .KWL.
    // Records are added in the order of the lists, which CheckLists relies on.
    AppendIndexRecord(
        {recipe.title, number + ".kwl", recipe.category, static_cast<int32_t>(list.words.size())},
        &indexRecords);
    // Moved only now, because the messages and the index record above still read the recipe. The
    // emptied recipe is not used again.
    list.recipe = std::move(recipe);
    lists->push_back(std::move(list));
  }
  const std::string stem = options.output + "/" + std::to_string(WORDLIST_FIRST_RESOURCE);
  // The index is written only when the category file was.
  return Write(stem + ".KCF", categoryRecords.data(), categoryRecords.size()) &&
         Write(stem + ".KIF", indexRecords.data(), indexRecords.size());
}

}  // namespace

// Exits with 2 for wrong arguments, 1 when reading, making or checking fails, and 0 when
// everything has passed.
int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fprintf(stderr,
                 "usage: vararu_worddata <sources folder> <output folder> [--dict <folder>] "
                 "[--wordnet <folder>]\n");
    return 2;
  }
  NullApplication app;
  // Must be in place before the checks run, as their random picks draw from it.
  app.poRandom = new Random(kCheckSeed);
  pApp = &app;
  std::filesystem::create_directories(options.output);
  // An absolute path names the same folder whatever the working folder is; it also becomes the
  // program folder from which the checks load the dictionary.
  options.output = std::filesystem::absolute(options.output).string();

  WordSources sources;
  WordNet wordnet;
  Blocklist blocklist;
  if (!ReadWordSources(options.dict, &sources) || !wordnet.Read(options.wordnet) ||
      !ReadBlocklist(options.sources + "/blocklist.txt", &blocklist))
    return 1;
  // Keeps references to both sources, so they must outlive it.
  const BlockedWords blocked(wordnet, blocklist);
  // This one result is written to the files, decides which WordNet words the lists may take, and
  // is what the files are compared with afterwards.
  const DictionaryWords dictionary = BuildDictionaryWords(sources, wordnet, blocked);
  std::vector<std::string> proverbs;
  std::vector<std::string> quotes;
  std::vector<ListCategory> categories;
  std::vector<BuiltList> lists;
  // Each step runs only if the one before it succeeded, so the first failure ends the work and its
  // message is the last one printed.
  bool made = WriteDictionary(options.output, dictionary) &&
              MakeSayings(options.sources + "/proverbs.txt", false, options.output + "/kzprovs.quo",
                          &proverbs) &&
              MakeSayings(options.sources + "/quotes.txt", true, options.output + "/kzquotes.quo",
                          &quotes) &&
              MakeLists(options, wordnet, sources, dictionary, &categories, &lists);
  // Checking starts only when all the files above are written, since CheckLists also loads the
  // dictionary from the folder. MakeAnagramFiles both writes and checks its own files, and it runs
  // last, after the other checks have passed.
  bool checked = made && CheckDictionary(options.output, dictionary, sources) &&
                 CheckSayings(options.output + "/kzprovs.quo", proverbs, blocked) &&
                 CheckSayings(options.output + "/kzquotes.quo", quotes, blocked) &&
                 CheckLists(options.output, categories, lists, sources, blocked) &&
                 CheckWithHunspell(options.output, dictionary, sources) &&
                 MakeAnagramFiles(options.output, options.sources + "/everyday.txt", sources,
                                  dictionary, blocked);
  if (checked) std::printf("Sayings: %zu proverbs, %zu quotes\n", proverbs.size(), quotes.size());
  // The global pointer is cleared before the random source is deleted, so nothing can reach the
  // freed object through it.
  pApp = nullptr;
  delete app.poRandom;
  app.poRandom = nullptr;
  return checked ? 0 : 1;
}
