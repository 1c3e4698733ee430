// zanbolt_levelc: compiles Zanbolt's readable level sources into the level tables the game reads.
//
//   zanbolt_levelc <out.cpp> <pills.txt> <sector file>...
//
// A source line is one entry or one macro (a `#` starts a comment):
//
//   collection <n> <code>[x<count>] ...   (pills file) the power pills of level n of every sector
//   level <number> <name ...>             starts a level; `end` closes it
//   block <type> <x> <y> [<pill>]         one entry
//   row <types> <x> <y> <dx> <count>      count entries from (x, y), dx apart
//   grid <types> <x> <y> <dx> <dy> <columns> <rows>
//   key <character> <type>                the type a character of a map stands for
//   map <x> <y> <dx> <dy> ... end         one line of characters per row; `.` and ` ` are empty
//   shape <name> ... end                  (outside levels) entries relative to an origin
//   stamp <name> <x> <y>                  the shape's entries placed at (x, y)
//   mirror                                the level's entries so far mirrored about the middle
//   pill auto <seed>                      the rest of the level's collection spread over its
//                                         breakable blocks without a pill, in a shuffled order
//                                         (a `block` line's own pill, 0 too, stays as written)
//
// <types> is one type or a comma-separated list that the entries take in turn. Any malformed line
// stops the compiler with its file and line.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "games/zanbolt/model/zanboltblock.h"
#include "gexlib/platform/util.h"

namespace {

// Levels are numbered from 1, and the collection rule takes them in runs of 12, so 48 levels make
// four runs sharing the same twelve collections.
constexpr int32_t kLevels = 48;
constexpr int32_t kLevelsPerSector = 12;
// Mirrored x of an entry: the field's table x runs 11..555 around its middle, 283.
constexpr int32_t kMirrorSum = 566;
constexpr int32_t kMaxPillCode = 12;

// In a level x and y are field positions; in a shape they are offsets that `stamp` adds to its own
// x and y. Write puts out the first four members in this order.
struct Entry {
  int32_t type, x, y, pill;
  bool ownPill = false;  // placed by a `block` line, whose pill (0 too) `pill auto` keeps
};

// `defined` is set by the `level` line, and both the check for a level given twice and Write's
// check for a missing one go by it.
struct Level {
  std::string name;
  std::vector<Entry> entries;
  bool defined = false;
};

// Thrown for a bad source or a file that cannot be read or written. `where` is a path, or path and
// line joined by a colon; main prints the text and exits with 1.
class Failure {
 public:
  Failure(std::string where, std::string what) : text(std::move(where) + ": " + std::move(what)) {}
  std::string text;
};

// Splits on white space after cutting the line at its first `#`, even one in the middle of a word,
// so no name or key can hold that character. A blank or comment line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line.substr(0, line.find('#')));
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// The whole text must be a decimal number: `12a` and an empty text fail. A number too large for
// strtol comes back as the limit of long and falls to the range check. `value` is written only on
// success, so callers' defaults survive a failure.
bool ParseInt(const std::string& text, int32_t& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || parsed < -100000 || parsed > 100000) return false;
  value = int32_t(parsed);
  return true;
}

// A small generator of its own, so that a seed spreads the pills the same way on every machine.
class Shuffler {
 public:
  // Unsigned arithmetic wraps the same way everywhere, and the odd multiplier gives different
  // seeds different starting states.
  explicit Shuffler(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  // Returns 0 to n - 1 for n of at least 1. The upper 24 bits of the state are taken as a fraction
  // of 2^24 and scaled by n: with n = 10, a value of 0x800000 is one half and gives 5. The low
  // bits are dropped because they repeat soonest in such a generator.
  uint32_t Below(uint32_t n) {
    state_ = state_ * 1664525u + 1013904223u;
    return uint32_t((uint64_t(state_ >> 8) * n) >> 24);
  }

 private:
  uint32_t state_;
};

// The ID is checked first so that the two lookups after it only see valid types. A block with a
// nonzero obstacle kind does not count, whatever its class.
bool IsBreakable(int32_t type) {
  return ZanboltBlock::IsValidID(type) &&
         ZanboltBlock::GetBlockClass(type) != ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE &&
         ZanboltBlock::GetObstacleKind(type) == 0;
}

// Call ReadPills first, then ReadLevels once per file, then Write. `pill auto` spends the
// collections while its line is being read, so they must be there already. Levels and shapes
// gather across files, so a later file may stamp a shape from an earlier one.
class Compiler {
 public:
  void ReadPills(const std::string& path) {
    ForEachLine(path, [&](const std::string& where, const std::vector<std::string>& w) {
      int32_t n = 0;
      if (w[0] != "collection" || w.size() < 3 || !ParseInt(w[1], n) || n < 1 ||
          n > kLevelsPerSector)
        throw Failure(where, "expected: collection <1..12> <code>[x<count>] ...");
      // An accepted line adds at least one pill, so a collection that is not empty has been given
      // before.
      if (!collections_[n].empty()) throw Failure(where, "collection " + w[1] + " given twice");
      for (size_t i = 2; i < w.size(); ++i) {
        const size_t x = w[i].find('x');
        // `3x2` splits at the x into code 3 and count 2 and adds 3 twice; a plain `3` has no x and
        // keeps the count of 1.
        int32_t code = 0, count = 1;
        if (!ParseInt(w[i].substr(0, x), code) || code < 1 || code > kMaxPillCode ||
            (x != std::string::npos && (!ParseInt(w[i].substr(x + 1), count) || count < 1)))
          throw Failure(where, "a pill is <code 1..12>[x<count>], not '" + w[i] + "'");
        for (int32_t k = 0; k < count; ++k) collections_[n].push_back(code);
      }
    });
  }

  // Reads one file as a small state machine. At most one of `level` and `shape` is set, and
  // `inMap` is true only within a level. The first handler below gets a line's words, the second
  // sees the raw line before it and takes the rows of a map for itself.
  void ReadLevels(const std::string& path) {
    Level* level = nullptr;
    std::map<char, int32_t> keys;
    std::string shapeName;
    std::vector<Entry>* shape = nullptr;
    bool inMap = false;
    ForEachLine(
        path,
        [&](const std::string& where, const std::vector<std::string>& w) {
          if (inMap) {  // its `end`: the rows were read as they stand
            inMap = false;
            return;
          }
          const std::string& op = w[0];
          if (op == "level") {
            int32_t n = 0;
            if (level || shape) throw Failure(where, "level inside a level or shape");
            if (w.size() < 3 || !ParseInt(w[1], n) || n < 1 || n > kLevels)
              throw Failure(where, "expected: level <1..48> <name>");
            if (levels_[n].defined) throw Failure(where, "level " + w[1] + " given twice");
            level = &levels_[n];
            level->defined = true;
            levelNumber_ = n;
            for (size_t i = 2; i < w.size(); ++i) level->name += (i > 2 ? " " : "") + w[i];
            // Keys belong to one level, so each level has to name its own characters again.
            keys.clear();
            return;
          }
          if (op == "shape") {
            if (level || shape || w.size() != 2) throw Failure(where, "expected: shape <name>");
            // Looked up with count because the [] below creates the shape, after which it would
            // look as if given before.
            if (shapes_.count(w[1])) throw Failure(where, "shape " + w[1] + " given twice");
            shapeName = w[1];
            shape = &shapes_[shapeName];
            return;
          }
          if (op == "end") {
            // Closes whichever of the two is open. A map's `end` never gets this far, as the
            // `inMap` test above takes it.
            if (w.size() != 1 || (!level && !shape)) throw Failure(where, "end without a start");
            if (level) Finish(where, *level);
            level = nullptr;
            shape = nullptr;
            return;
          }
          // The entry words below add to the open level or shape alike; `map`, `mirror` and `pill`
          // insist on a level.
          std::vector<Entry>* into = level ? &level->entries : shape;
          if (!into) throw Failure(where, "'" + op + "' outside a level or shape");
          if (op == "block") {
            int32_t type = 0, x = 0, y = 0, pill = 0;
            if ((w.size() != 4 && w.size() != 5) || !ParseType(w[1], type) || !ParseInt(w[2], x) ||
                !ParseInt(w[3], y) || (w.size() == 5 && !ParsePill(w[4], pill)))
              throw Failure(where, "expected: block <type> <x> <y> [<pill 0..12>]");
            // The last member is true even when no pill was written, so `block` without a pill is
            // how a source keeps a block empty under `pill auto`.
            into->push_back({type, x, y, pill, true});
          } else if (op == "row" || op == "grid") {
            const bool grid = op == "grid";
            std::vector<int32_t> types;
            // The numbers after the types, in the order written: x, y, dx, count for a row and x,
            // y, dx, dy, columns, rows for a grid. So v[3] is a row's count but a grid's dy.
            int32_t v[6] = {};
            const size_t want = grid ? 8 : 6;
            bool ok = w.size() == want && ParseTypes(w[1], types);
            for (size_t i = 2; ok && i < want; ++i) ok = ParseInt(w[i], v[i - 2]);
            if (!ok)
              throw Failure(where, grid
                                       ? "expected: grid <types> <x> <y> <dx> <dy> <columns> <rows>"
                                       : "expected: row <types> <x> <y> <dx> <count>");
            const int32_t columns = grid ? v[4] : v[3], rows = grid ? v[5] : 1;
            const int32_t dy = grid ? v[3] : 0;
            if (columns < 1 || rows < 1 || columns * rows > 200)
              throw Failure(where, "a row or grid holds 1..200 entries");
            // Runs on from one row to the next rather than starting afresh: types 5,7 in three
            // columns give 5 7 5, then 7 5 7.
            size_t next = 0;
            for (int32_t r = 0; r < rows; ++r)
              for (int32_t c = 0; c < columns; ++c)
                into->push_back({types[next++ % types.size()], v[0] + c * v[2], v[1] + r * dy, 0});
          } else if (op == "key") {
            int32_t type = 0;
            if (w.size() != 3 || w[1].size() != 1 || w[1] == "." || !ParseType(w[2], type))
              throw Failure(where, "expected: key <character> <type>");
            // Rows look their keys up as they are read, so a key must stand before the map that
            // uses it. Giving a character again changes later maps only.
            keys[w[1][0]] = type;
          } else if (op == "map") {
            if (!level) throw Failure(where, "map outside a level");
            if (w.size() != 5 || !ParseInt(w[1], mapState_.x) || !ParseInt(w[2], mapState_.y) ||
                !ParseInt(w[3], mapState_.dx) || !ParseInt(w[4], mapState_.dy))
              throw Failure(where, "expected: map <x> <y> <dx> <dy>, its rows, end");
            mapRow_ = 0;
            inMap = true;
            // Points at a local of ReadLevels, so it is good only during this call; the raw
            // handler uses it only while `inMap` holds.
            mapKeys_ = &keys;
            mapLevel_ = level;
          } else if (op == "stamp") {
            int32_t x = 0, y = 0;
            if (w.size() != 4 || !ParseInt(w[2], x) || !ParseInt(w[3], y))
              throw Failure(where, "expected: stamp <shape> <x> <y>");
            const auto found = shapes_.find(w[1]);
            if (found == shapes_.end()) throw Failure(where, "no shape " + w[1] + " before here");
            // The pill and its `ownPill` mark come along, so a shape's `block` lines keep their
            // pills wherever they are stamped. An entry at (20, 0) stamped at (100, 50) lands on
            // (120, 50).
            for (const Entry& e : found->second)
              into->push_back({e.type, e.x + x, e.y + y, e.pill, e.ownPill});
          } else if (op == "mirror") {
            if (!level || w.size() != 1) throw Failure(where, "expected: mirror (inside a level)");
            // The count is fixed beforehand so that the loop does not mirror its own copies, and
            // each entry is copied out because push_back may move the vector's storage.
            const size_t count = level->entries.size();
            for (size_t i = 0; i < count; ++i) {
              const Entry e = level->entries[i];
              // An entry at x 100 gets a twin at 466, while one at 283 would land on itself and is
              // left single. Twins carry no pill, since a copied one would be taken from the
              // collection a second time, but `pill auto` may give them one.
              if (e.x * 2 != kMirrorSum)
                level->entries.push_back({e.type, kMirrorSum - e.x, e.y, 0});
            }
          } else if (op == "pill") {
            int32_t seed = 0;
            if (!level || w.size() != 3 || w[1] != "auto" || !ParseInt(w[2], seed))
              throw Failure(where, "expected: pill auto <seed>");
            // Sees only the entries read so far, so this line belongs after the level's blocks,
            // maps and `mirror`.
            SpreadPills(where, *level, uint32_t(seed));
          } else {
            throw Failure(where, "unknown word '" + op + "'");
          }
        },
        [&](const std::string& where, const std::string& raw) {
          // The rows of a map are read as they stand, characters and all.
          if (!inMap) return false;
          // Leading spaces stay, as a character's place in the line is its column. A blank or
          // comment line inside a map is not skipped: it counts as an empty row and moves the next
          // ones down.
          std::string text = raw.substr(0, raw.find('#'));
          while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
          // Handing `end` back lets the word handler close the map.
          if (Words(text).size() == 1 && Words(text)[0] == "end") return false;
          for (size_t c = 0; c < text.size(); ++c) {
            const char ch = text[c];
            if (ch == '.' || ch == ' ') continue;
            const auto key = mapKeys_->find(ch);
            if (key == mapKeys_->end())
              throw Failure(where, std::string("no key for '") + ch + "' in this level");
            // With `map 11 40 32 20`, a character in column 2 of row 1, both counted from 0, lands
            // on x 11 + 2 * 32 = 75 and y 40 + 20 = 60.
            mapLevel_->entries.push_back({key->second, mapState_.x + int32_t(c) * mapState_.dx,
                                          mapState_.y + mapRow_ * mapState_.dy, 0});
          }
          ++mapRow_;
          return true;
        });
    if (level || shape || inMap) throw Failure(path, "the file ends inside a level, shape or map");
  }

  // Checks that every level is there, builds the whole text in memory and only then replaces the
  // file, so a missing level leaves the old output alone.
  void Write(const std::string& path) {
    for (int32_t n = 1; n <= kLevels; ++n)
      if (!levels_[n].defined) throw Failure(path, "level " + std::to_string(n) + " is missing");
    std::string out =
        "// Made by zanbolt_levelc from data/zanbolt/levels: the 48 designed levels.\n"
        "#include \"games/zanbolt/model/zanboltlevels.h\"\n\nnamespace {\n\n";
    for (int32_t n = 1; n <= kLevels; ++n) {
      out += "// " + std::to_string(n) + ": " + levels_[n].name + "\n";
      out += "constexpr int32_t kLevel" + std::to_string(n) + "[] = {\n";
      for (const Entry& e : levels_[n].entries)
        out += "    " + std::to_string(e.type) + ", " + std::to_string(e.x) + ", " +
               std::to_string(e.y) + ", " + std::to_string(e.pill) + ",\n";
      // The -1 stands where the next entry's type would be and ends the table, which carries no
      // count.
      out += "    -1};\n\n";
    }
    out += "constexpr const char* kNames[] = {\n";
    for (int32_t n = 1; n <= kLevels; ++n) out += "    \"" + levels_[n].name + "\",\n";
    out += "};\n\n}  // namespace\n\nconst ZanboltLevelSet& ZanboltBuiltInLevels() {\n";
    out += "  static const ZanboltLevelSet set = {{\n";
    for (int32_t n = 1; n <= kLevels; ++n) out += "      kLevel" + std::to_string(n) + ",\n";
    out += "  }};\n  return set;\n}\n\n";
    out += "const char* ZanboltLevelName(int32_t level) {\n";
    out += "  return level >= 1 && level <= ZANBOLT_LEVELS ? kNames[level - 1] : \"\";\n}\n";
    if (!ReplaceFileContents(path.c_str(), reinterpret_cast<const uint8_t*>(out.data()),
                             out.size()))
      throw Failure(path, "cannot write");
  }

 private:
  template <typename OnWords>
  void ForEachLine(const std::string& path, OnWords onWords) {
    ForEachLine(path, onWords, [](const std::string&, const std::string&) { return false; });
  }

  // Offers each line to `onRaw` first, and a true result means it is dealt with. Lines without
  // words are dropped, so `onWords` can rely on w[0].
  template <typename OnWords, typename OnRaw>
  void ForEachLine(const std::string& path, OnWords onWords, OnRaw onRaw) {
    std::ifstream in(path);
    if (!in) throw Failure(path, "cannot read");
    std::string line;
    for (int32_t number = 1; std::getline(in, line); ++number) {
      const std::string where = path + ":" + std::to_string(number);
      if (onRaw(where, line)) continue;
      const std::vector<std::string> words = Words(line);
      if (words.empty()) continue;
      onWords(where, words);
    }
  }

  static bool ParseType(const std::string& text, int32_t& type) {
    return ParseInt(text, type) && ZanboltBlock::IsValidID(type);
  }
  static bool ParseTypes(const std::string& text, std::vector<int32_t>& types) {
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
      int32_t type = 0;
      if (!ParseType(part, type)) return false;
      types.push_back(type);
    }
    // Row and grid take an index modulo the size of this list, so it must not be empty.
    return !types.empty();
  }
  static bool ParsePill(const std::string& text, int32_t& pill) {
    return ParseInt(text, pill) && pill >= 0 && pill <= kMaxPillCode;
  }

  void SpreadPills(const std::string& where, Level& level, uint32_t seed) {
    // Level 12 gives 11 % 12 + 1 = 12 and level 13 starts again at 1. This is a copy, as pills are
    // struck off it below while other levels still need the collection.
    std::vector<int32_t> wanted = collections_[(levelNumber_ - 1) % kLevelsPerSector + 1];
    for (const Entry& e : level.entries) {
      if (e.pill == 0) continue;
      const auto found = std::find(wanted.begin(), wanted.end(), e.pill);
      if (found == wanted.end())
        throw Failure(where, "pill " + std::to_string(e.pill) + " is not in this collection");
      // Strikes off one pill per entry, not every pill of that code: with `3x2` in the collection
      // and one 3 placed by hand, one 3 is left to spread.
      wanted.erase(found);
    }
    std::vector<size_t> candidates;
    for (size_t i = 0; i < level.entries.size(); ++i)
      if (level.entries[i].pill == 0 && !level.entries[i].ownPill &&
          IsBreakable(level.entries[i].type))
        candidates.push_back(i);
    if (candidates.size() < wanted.size())
      throw Failure(where, "fewer breakable blocks than pills to spread");
    Shuffler shuffler(seed);
    // A Fisher-Yates shuffle from the end. Candidates start in entry order, so adding or moving a
    // breakable entry can change the spread even under the same seed.
    for (size_t i = candidates.size(); i > 1; --i)
      std::swap(candidates[i - 1], candidates[shuffler.Below(uint32_t(i))]);
    for (size_t i = 0; i < wanted.size(); ++i) level.entries[candidates[i]].pill = wanted[i];
  }

  void Finish(const std::string& where, const Level& level) {
    if (level.entries.empty()) throw Failure(where, "a level without blocks");
  }

  // Slot 0 stays unused here and in `levels_`, so that the sources' numbers from 1 serve as
  // indices.
  std::vector<int32_t> collections_[kLevelsPerSector + 1];
  Level levels_[kLevels + 1];
  // A std::map keeps its elements in place as others are added, so ReadLevels can hold a pointer
  // to the open shape.
  std::map<std::string, std::vector<Entry>> shapes_;
  int32_t levelNumber_ = 0;
  // The map being read.
  std::map<char, int32_t>* mapKeys_ = nullptr;
  Level* mapLevel_ = nullptr;
  struct {
    int32_t x, y, dx, dy;
  } mapState_{};
  int32_t mapRow_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: zanbolt_levelc <out.cpp> <pills.txt> <sector file>...\n");
    return 2;
  }
  try {
    Compiler compiler;
    compiler.ReadPills(argv[2]);
    for (int i = 3; i < argc; ++i) compiler.ReadLevels(argv[i]);
    // Comes last, so a failure in any source ends the run before the output file is touched.
    compiler.Write(argv[1]);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "zanbolt_levelc: %s\n", failure.text.c_str());
    return 1;
  }
  return 0;
}
