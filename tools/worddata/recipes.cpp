/*
 * Parses the hand-made text sources and turns each recipe into the words of its list. The three
 * readers trim every line, skip blank ones and those that start with #, and answer false with a
 * message on a line they cannot use. BuildListWords begins with the recipe's own words, gathers
 * candidates from WordNet through ListText, ranks them and fills the list up to its limit.
 * ListWordParts settles what counts as a word inside an entry, and the checks on the finished
 * lists use it too.
 */
#include "tools/worddata/recipes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "gexlib/platform/asciicase.h"

namespace {

// Also removes a carriage return, so files with Windows line ends read the same.
std::string Trim(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string Lower(std::string text) {
  for (char& c : text) c = AsciiToLower(c);
  return text;
}

bool HasLowerCase(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The longest line of the board holds 14 letters.
constexpr std::size_t kLongestPart = 14;

// Single words come first, then the commonest.
struct Candidate {
  std::size_t parts;
  // The largest size among the parts, so the rarest part decides; a smaller size means a commoner
  // word.
  int size;
  int tagCount;
  std::string text;
};

// A WordNet lemma as a list word, or an empty text when it does not fit the list: letters, blanks
// and hyphens only; a common noun in lower case, an instance a name; every part common enough and
// none restricted.
std::string ListText(const std::string& lemma, bool instance, int sizeLimit,
                     const WordSources& sources, const DictionaryWords& dictionary, int* size) {
  std::string text = lemma;
  std::replace(text.begin(), text.end(), '_', ' ');
  for (char c : text) {
    if (!IsLetter(c) && c != ' ' && c != '-') return "";
  }
  // Only the first letter is looked at: "French horn" is refused among hyponyms, and a lemma in
  // lower case is refused among instances.
  const bool capital = text[0] >= 'A' && text[0] <= 'Z';
  if (capital != instance) return "";
  *size = 0;
  for (const std::string& part : ListWordParts(text)) {
    // Abbreviations ("US", "HI") are no words to guess.
    if (part.size() > kLongestPart || !HasLowerCase(part)) return "";
    // The dictionary and the sizes are asked in lower case, but the names with the part's own
    // capitals.
    const std::string lower = Lower(part);
    auto flags = dictionary.flags.find(lower);
    if (flags != dictionary.flags.end() && (flags->second & DICT_RESTRICTED)) return "";
    int partSize = sources.SizeOf(lower);
    auto name = sources.names.find(part);
    // For an instance the smaller of the two sizes counts: a part of word size 70 and name size 10
    // passes a limit of 35.
    if (instance && name != sources.names.end()) partSize = std::min(partSize, name->second);
    if (partSize > sizeLimit) return "";
    *size = std::max(*size, partSize);
  }
  return text;
}

}  // namespace

bool ReadCategories(const std::string& path, std::vector<ListCategory>* categories) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "worddata: %s is missing\n", path.c_str());
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    std::size_t blank = line.find(' ');
    if (blank == std::string::npos) {
      std::fprintf(stderr, "worddata: %s: \"%s\" is not \"<id> <name>\"\n", path.c_str(),
                   line.c_str());
      return false;
    }
    // atoi stops at the blank, so "12 Wild animals" gives the id 12, and everything after the
    // first blank is the name.
    categories->push_back({std::atoi(line.c_str()), Trim(line.substr(blank + 1))});
  }
  return true;
}

bool ReadSayings(const std::string& path, bool withAuthors, std::vector<std::string>* sayings) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "worddata: %s is missing\n", path.c_str());
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (withAuthors) {
      // Trim has already taken the outer blanks, so "Know thyself |" no longer holds the bar
      // between two blanks and is refused.
      std::size_t bar = line.find(" | ");
      if (bar == std::string::npos) {
        std::fprintf(stderr, "worddata: %s: \"%s\" names no author\n", path.c_str(), line.c_str());
        return false;
      }
      line = Trim(line.substr(0, bar));
    }
    sayings->push_back(line);
  }
  return true;
}

bool ReadListRecipe(const std::string& path, int32_t number, ListRecipe* recipe) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "worddata: %s is missing\n", path.c_str());
    return false;
  }
  recipe->number = number;
  bool inWords = false;
  std::string line;
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    // After the "words:" line every line is an entry, even one that looks like "title: x", so that
    // section must come last.
    if (inWords) {
      recipe->words.push_back(line);
      continue;
    }
    // A line without a colon is taken as a key with an empty value, so a bare "words" also opens
    // the word section.
    std::size_t colon = line.find(':');
    const std::string key = colon == std::string::npos ? line : line.substr(0, colon);
    const std::string value = colon == std::string::npos ? "" : Trim(line.substr(colon + 1));
    std::istringstream fields(value);
    if (key == "title") {
      recipe->title = value;
    } else if (key == "category") {
      recipe->category = std::atoi(value.c_str());
    } else if (key == "size") {
      recipe->size = std::atoi(value.c_str());
    } else if (key == "hyponyms" || key == "instances") {
      // "<lemma> <sense>", the lemma's words joined as WordNet joins them.
      ListRecipe::Source source;
      source.instances = key == "instances";
      std::vector<std::string> words;
      for (std::string word; fields >> word;) words.push_back(word);
      // The last field is the sense and all those before it form the lemma: "musical instrument 1"
      // becomes musical_instrument with sense 1. One field alone cannot give both.
      if (words.size() < 2) {
        std::fprintf(stderr, "worddata: %s: \"%s\" names no sense\n", path.c_str(), line.c_str());
        return false;
      }
      source.sense = std::atoi(words.back().c_str());
      words.pop_back();
      for (const std::string& word : words)
        source.lemma += (source.lemma.empty() ? "" : "_") + word;
      recipe->sources.push_back(source);
    } else if (key == "except") {
      // Stored in lower case because BuildListWords looks the candidates up that way.
      std::string word;
      while (std::getline(fields, word, ',')) recipe->except.insert(Lower(Trim(word)));
    } else if (key == "words") {
      inWords = true;
    } else {
      std::fprintf(stderr, "worddata: %s: unknown line \"%s\"\n", path.c_str(), line.c_str());
      return false;
    }
  }
  // The category starts at -1, so a recipe that never gives one is caught here.
  if (recipe->title.empty() || recipe->category < 0) {
    std::fprintf(stderr, "worddata: %s needs a title and a category\n", path.c_str());
    return false;
  }
  return true;
}

bool BuildListWords(const ListRecipe& recipe, const WordNet& wordnet, const WordSources& sources,
                    const DictionaryWords& dictionary, std::vector<std::string>* words) {
  std::map<std::string, std::string> chosen;  // lower-cased text to text
  // The recipe's own words go in first. emplace keeps the first text of a key, so their spelling
  // wins over WordNet's, and the limit below does not cut them.
  for (const std::string& word : recipe.words) chosen.emplace(Lower(word), word);

  std::vector<Candidate> candidates;
  for (const ListRecipe::Source& source : recipe.sources) {
    // An offset of 0 means that WordNet has no such noun or sense.
    const uint32_t root = wordnet.NounSense(source.lemma, source.sense);
    if (root == 0) {
      std::fprintf(stderr, "worddata: %s: WordNet has no noun %s of sense %d\n",
                   recipe.title.c_str(), source.lemma.c_str(), source.sense);
      return false;
    }
    const std::set<uint32_t> below =
        source.instances ? wordnet.InstancesBelow(root) : wordnet.NounsBelow(root);
    for (uint32_t offset : below) {
      for (const std::string& lemma : wordnet.Noun(offset)->lemmas) {
        int size = 0;
        std::string text =
            ListText(lemma, source.instances, recipe.size, sources, dictionary, &size);
        if (text.empty() || recipe.except.count(Lower(text))) continue;
        // A word whose common senses lie elsewhere ("painter" among the mammals) is left out, and
        // so is a phrase that the tagged texts never met ("basket ash").
        if (!source.instances && !below.count(wordnet.NounSense(lemma, 1)) &&
            !below.count(wordnet.NounSense(lemma, 2)))
          continue;
        const std::size_t parts = ListWordParts(text).size();
        const int tagCount = wordnet.TagCount(lemma);
        if (parts > 1 && tagCount == 0) continue;
        candidates.push_back({parts, size, tagCount, text});
      }
    }
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    // Parts and size sort upwards. The tag counts are swapped between the two sides, so the higher
    // count comes first, and the text settles ties so that the order is fixed. A single word of
    // size 35 thus precedes a two-word phrase of size 10.
    return std::tie(a.parts, a.size, b.tagCount, a.text) <
           std::tie(b.parts, b.size, a.tagCount, b.text);
  });
  for (const Candidate& candidate : candidates) {
    // The size of the map is tested, not the number of candidates tried, so one that is already
    // chosen uses up no place: after 98 own words, two new ones still fit.
    if (chosen.size() >= WORDDATA_MAX_LIST_WORDS) break;
    chosen.emplace(Lower(candidate.text), candidate.text);
  }
  words->clear();
  // The map is ordered by its lower-cased keys, which gives the sorting that ignores case.
  for (const auto& [key, text] : chosen) words->push_back(text);
  return true;
}

// "New York (city)" gives New and York, and "jack-in-the-box" gives jack, in, the and box. An
// opening parenthesis that is never closed hides the rest of the text.
std::vector<std::string> ListWordParts(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    // A closing parenthesis without an opening one is ignored; a depth below 0 would hide the
    // letters after it.
    if (c == ')' && depth > 0) --depth;
    if (depth == 0 && IsLetter(c)) {
      part.push_back(c);
    } else if (!part.empty()) {
      parts.push_back(part);
      part.clear();
    }
  }
  // A part that runs to the end of the text has no separator after it to store it in the loop.
  if (!part.empty()) parts.push_back(part);
  return parts;
}
