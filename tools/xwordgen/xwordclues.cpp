// Clues from WordNet's glosses: the senses of a word in order of use, cut and checked for the
// crossword records.
#include "tools/xwordgen/xwordclues.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace {

// A newspaper clue's length, and the longest clause read at a glance.
constexpr std::size_t kShortChars = 60;
constexpr std::size_t kReadableChars = 72;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t");
  std::size_t end = text.find_last_not_of(" \t,:");
  return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

std::vector<std::string> WordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Where a gloss may be cut short: before a word that opens what qualifies the words before it ("a
// sheltered port | where ships ...", "large marine eel | found in ..."), so that what is kept is a
// whole phrase. "and" and "or" are no such place: they join adjectives as often as nouns.
constexpr const char* kQualifierWords[] = {
    "with",       "of",         "in",        "for",       "that", "which", "who",
    "whose",      "by",         "from",      "to",        "on",   "at",    "into",
    "through",    "over",       "without",   "within",    "when", "where", "while",
    "especially", "containing", "including", "having",    "used", "found", "made",
    "showing",    "consisting", "resulting", "involving", "as",   "such",  "characterized",
    "than",       "because"};
// Words a cut clue may not end on: a phrase would hang from them ("... that feeds on", "... which
// a baby is").
constexpr const char* kHangingWords[] = {
    "a", "an", "the", "and", "or", "but", "nor", "of", "in", "on", "at", "to", "for", "with", "by",
    "from", "into", "onto", "through", "over", "under", "without", "within", "as", "than", "that",
    "which", "who", "whom", "whose", "where", "when", "while", "is", "are", "was", "were", "be",
    "been", "being", "has", "have", "had", "can", "could", "may", "might", "will", "would",
    "should", "must", "do", "does", "not", "no", "very", "more", "most", "less", "its", "their",
    "his", "her", "your", "our", "some", "any", "each", "every", "several", "various", "many",
    "much", "all", "both", "either", "one", "such", "other", "another", "usually", "often",
    "especially", "mainly", "chiefly", "typically", "formerly", "sometimes", "once", "also", "so",
    "used", "made", "found", "noted", "having", "called", "known", "consisting", "containing",
    "including", "intended", "designed", "characterized", "associated", "based", "resulting",
    "involving", "showing", "like", "etc", "between", "among", "around", "about", "against",
    "along", "across", "upon", "after", "before", "during", "toward", "towards", "per", "relating",
    "related", "caused", "derived", "referring", "belonging", "attached", "tending", "compared",
    "except", "rather", "widely", "mostly", "largely", "closely", "commonly", "generally",
    "particularly", "primarily", "partly", "highly", "marked", "agreed",
    // Nouns that only make sense with what follows them ("in the form", "a pair").
    "form", "pair", "series", "number", "kind", "type", "sort", "variety", "group", "set", "part",
    "piece", "portion", "member", "amount", "class", "characteristics", "generation", "quality",
    "state", "act", "process", "result", "study", "branch", "head", "name", "end", "edge", "side",
    "top", "bottom", "center", "rest", "use", "given", "equal", "due", "grown", "proportional",
    "suitable", "important", "similar", "able", "likely", "responsible", "out", "well",
    "performance", "native", "occurring", "corresponding", "tend", "effort", "site"};

// Whether a word ends as adjectives do; after "and" or "or" (where a noun would rarely stop a
// phrase) the looser endings count too.
bool EndsLikeAnAdjective(const std::string& word, bool loose) {
  auto endsWith = [&word](const char* ending) {
    const std::size_t n = std::strlen(ending);
    return word.size() > n + 2 && word.compare(word.size() - n, n, ending) == 0;
  };
  for (const char* ending : {"ous", "ful", "able", "ible", "less", "ical"})
    if (endsWith(ending)) return true;
  if (!loose) return false;
  for (const char* ending : {"al", "ic", "ant", "ent", "ive", "ary"})
    if (endsWith(ending)) return true;
  return false;
}

bool IsOneOf(const std::string& word, const char* const* words, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (word == words[i]) return true;
  return false;
}

// The gloss cut before its last qualifier that leaves at most maxChars, a phrase of two words or
// more that hangs from none of its own, and no clause opened by "where", "whose" or a preposition
// with "which" or "whom" ("in which the flow of a liquid"); empty when there is no such place.
std::string CutBeforeQualifier(const std::string& text, std::size_t maxChars) {
  std::vector<std::pair<std::size_t, std::string>> words;  // start, lower-case letters
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::string word;
    for (std::size_t i = at; i < end; ++i)
      if (std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '-')
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    words.push_back({at, word});
    at = end + 1;
  }
  for (std::size_t i = words.size(); i-- > 2;) {
    if (!IsOneOf(words[i].second, kQualifierWords, std::size(kQualifierWords))) continue;
    const std::string kept = Trim(text.substr(0, words[i].first));
    if (kept.size() > maxChars) continue;
    if (kept.size() < 12) break;
    if (IsOneOf(words[i - 1].second, kHangingWords, std::size(kHangingWords))) continue;
    if (words[i - 1].second == "order" && words[i - 2].second == "in") continue;
    // "... to indicate" and "... propelled" lose what the verb was about.
    if (words[i - 2].second == "to") continue;
    // An adjective without its noun ("... aromatic annual", "... grass and suitable").
    const bool paired = words[i - 2].second == "and" || words[i - 2].second == "or";
    if (EndsLikeAnAdjective(words[i - 1].second, paired)) continue;
    // "... by the male's" leaves the possessive without what it owns.
    if (Trim(text.substr(words[i - 1].first, words[i].first - words[i - 1].first)).ends_with("'s"))
      continue;
    const std::string& last = words[i - 1].second;
    if (last.size() > 3 && last.compare(last.size() - 2, 2, "ed") == 0) continue;
    bool openClause = false;
    for (std::size_t k = 1; k < i; ++k)
      if (words[k].second == "where" || words[k].second == "whose" ||
          ((words[k].second == "which" || words[k].second == "whom") &&
           IsOneOf(words[k - 1].second, kQualifierWords, std::size(kQualifierWords))))
        openClause = true;
    if (openClause) continue;
    return kept;
  }
  return std::string();
}

}  // namespace

bool XwordGlosses::Read(const std::string& folder) {
  for (const char* name : {"noun", "verb", "adj", "adv"}) {
    Part part;
    std::ifstream data(folder + "/data." + name, std::ios::binary);
    std::ifstream index(folder + "/index." + name);
    if (!data || !index) {
      std::fprintf(stderr, "xwordgen: WordNet's %s files are missing in %s\n", name,
                   folder.c_str());
      return false;
    }
    std::stringstream whole;
    whole << data.rdbuf();
    part.data = whole.str();
    std::string line;
    while (std::getline(index, line)) {
      if (line.empty() || line[0] == ' ') continue;
      std::istringstream fields(line);
      std::string lemma, pos;
      int synsets = 0, pointers = 0;
      fields >> lemma >> pos >> synsets >> pointers;
      std::string skip;
      for (int i = 0; i < pointers; ++i) fields >> skip;
      int senses = 0, tagged = 0;
      fields >> senses >> tagged;
      std::vector<long> offsets;
      for (int i = 0; i < synsets; ++i) {
        long offset = 0;
        if (fields >> offset) offsets.push_back(offset);
      }
      part.index[lemma] = {tagged, offsets};
    }
    parts_.push_back(std::move(part));
  }
  return true;
}

std::vector<XwordSense> XwordGlosses::SensesOf(const std::string& lemma) const {
  std::vector<std::pair<int, const std::pair<int, std::vector<long>>*>> found;
  for (std::size_t p = 0; p < parts_.size(); ++p) {
    auto entry = parts_[p].index.find(lemma);
    if (entry != parts_[p].index.end()) found.push_back({static_cast<int>(p), &entry->second});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.second->first > b.second->first; });
  std::vector<XwordSense> senses;
  for (const auto& [p, entry] : found)
    for (long offset : entry->second) {
      const std::string& data = parts_[static_cast<std::size_t>(p)].data;
      if (offset < 0 || static_cast<std::size_t>(offset) >= data.size()) continue;
      const std::size_t end = data.find('\n', static_cast<std::size_t>(offset));
      const std::string line =
          data.substr(static_cast<std::size_t>(offset), end - static_cast<std::size_t>(offset));
      const std::size_t bar = line.find(" | ");
      if (bar == std::string::npos) continue;
      XwordSense sense;
      sense.gloss = line.substr(bar + 3);
      std::istringstream fields(line.substr(0, bar));
      std::string skip, countText;
      fields >> skip >> skip >> skip >> countText;
      const int count = static_cast<int>(std::strtol(countText.c_str(), nullptr, 16));
      for (int i = 0; i < count; ++i) {
        std::string word;
        fields >> word >> skip;
        if (Lower(word) != lemma) sense.synonyms.push_back(word);
      }
      senses.push_back(std::move(sense));
    }
  return senses;
}

bool XwordClueMaker::ReadOverrides(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos) continue;
    overrides_[line.substr(0, bar)] = line.substr(bar + 1);
  }
  return true;
}

bool XwordClueMaker::MentionsAnswer(const std::string& text, const std::string& answer) const {
  const std::string lower = Lower(answer);
  std::vector<std::string> stems = {lower};
  for (const std::string& base : wordnet_.BaseForms(lower)) stems.push_back(base);
  // "happiness" is built on "happ": a shared start of all but the last few letters.
  if (lower.size() >= 6) stems.push_back(lower.substr(0, lower.size() - 3));
  // "briny" is built on "brine" and "happily" on "happy": a closing e or y falls away.
  if (lower.size() >= 5 && (lower.back() == 'e' || lower.back() == 'y'))
    stems.push_back(lower.substr(0, lower.size() - 1));
  for (const std::string& word : WordsOf(text))
    for (const std::string& stem : stems) {
      if (word == stem) return true;
      if (stem.size() >= 4 && word.compare(0, stem.size(), stem) == 0) return true;
      if (word.size() >= 4 && stem.compare(0, word.size(), word) == 0 &&
          word.size() + 2 >= stem.size())
        return true;
    }
  return false;
}

bool XwordClueMaker::Blocked(const std::string& text) const {
  return blocked_ && !blocked_->FirstIn(text).empty();
}

std::string XwordClueMaker::FromGloss(const std::string& gloss, const std::string& answer,
                                      std::size_t maxChars, bool wordCuts) const {
  std::string text = gloss;
  const std::size_t quote = text.find('"');
  if (quote != std::string::npos) text = text.substr(0, quote);
  const std::size_t semicolon = text.find(';');
  if (semicolon != std::string::npos) text = text.substr(0, semicolon);
  // Bracketed usage notes ("(usually plural)") are not part of a clue.
  while (true) {
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) break;
    text.erase(open, close - open + 1);
  }
  std::string cleaned;
  for (char c : Trim(text)) {
    if (c == ' ' && !cleaned.empty() && cleaned.back() == ' ') continue;
    if (static_cast<unsigned char>(c) >= 128 || c == '|') return std::string();
    cleaned += c;
  }
  if (cleaned.size() > maxChars && wordCuts) {
    cleaned = CutBeforeQualifier(cleaned, maxChars);
    if (cleaned.empty()) return std::string();
  }
  // A long gloss is cut at the end of its first clause.
  if (cleaned.size() > maxChars) {
    const std::size_t comma = cleaned.rfind(',', maxChars);
    if (comma == std::string::npos || comma < 20) return std::string();
    cleaned = Trim(cleaned.substr(0, comma));
  }
  if (cleaned.size() < 3 || MentionsAnswer(cleaned, answer) || Blocked(cleaned))
    return std::string();
  cleaned[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(cleaned[0])));
  return cleaned;
}

std::string XwordClueMaker::ClueFor(const std::string& answer, int difficulty, std::size_t maxChars,
                                    std::mt19937& random) const {
  auto override = overrides_.find(answer);
  if (override != overrides_.end())
    return override->second.size() <= maxChars && !Blocked(override->second) ? override->second
                                                                             : std::string();
  const std::vector<XwordSense> senses = glosses_.SensesOf(Lower(answer));
  if (senses.empty()) return std::string();
  std::uniform_int_distribution<int> percent(0, 99);
  if (difficulty > 0 && percent(random) < difficulty * 20) {
    for (const std::string& synonym : senses[0].synonyms) {
      if (synonym.find('_') != std::string::npos || synonym.size() < 3 ||
          !std::islower(static_cast<unsigned char>(synonym[0])) ||
          MentionsAnswer(synonym, answer) || Blocked(synonym))
        continue;
      std::string clue = synonym;
      clue[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(clue[0])));
      return clue;
    }
  }
  std::size_t first = 0;
  if (difficulty == 2 && senses.size() > 1 && percent(random) < 30) first = 1;
  // Clues a solver reads at a glance first, as a newspaper writes them: a whole clause of a
  // newspaper clue's length from any sense, then a gloss cut at a word to that length, then longer
  // clauses, and last any gloss cut at a word to fit the record.
  struct Pass {
    std::size_t chars;
    bool wordCuts;
  };
  const Pass passes[] = {
      {kShortChars, false}, {kShortChars, true}, {kReadableChars, false}, {maxChars, true}};
  for (const Pass& pass : passes)
    for (std::size_t i = 0; i < senses.size(); ++i) {
      const std::string clue = FromGloss(senses[(first + i) % senses.size()].gloss, answer,
                                         std::min(maxChars, pass.chars), pass.wordCuts);
      if (!clue.empty()) return clue;
    }
  return std::string();
}
