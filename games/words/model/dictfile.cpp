/*
 * Builds dictionary files as B-trees and searches them one page at a time. BuildDictFile makes the
 * leaf pages first, lets BuildLevel stack levels until one root is left, and then numbers the
 * pages from the root and writes them out. SearchDictPage does the reverse step: it finds a word
 * in a page or names the child page to read next, and the caller does the descent. Both sides
 * depend on the same byte order of words and on child number 0 meaning no child.
 */
#include "games/words/model/dictfile.h"

#include <cstdio>
#include <cstring>

#include "gexlib/platform/littleendian.h"

namespace {

// For length 7 an entry takes 11 bytes, so the last child sits at 2 + 50 * 11 = 552 and ends the
// 554-byte page.
constexpr int kLastChildOffset(int length) {
  return 2 + DICT_ENTRIES_PER_PAGE * DictEntrySize(length);
}

// A page being built: its entries (child page and word index) and its last child, with children
// named by their place in the build order until the pages are numbered.
struct BuiltPage {
  std::vector<int> children;  // one more than the keys
  std::vector<int> keys;      // indexes into the sorted words
};

// One level of the tree: keys k0..kn-1 between children c0..cn (child -1 stands for none).
struct Level {
  std::vector<int> keys;
  std::vector<int> children;
};

// Splits a level into pages of at most fifty keys, children spread evenly, and returns the level
// above: the keys left between the pages and the pages themselves.
Level BuildLevel(const Level& level, std::vector<BuiltPage>& pages) {
  const int childCount = static_cast<int>(level.children.size());
  // Rounds up, since fifty keys separate 51 children. With 120 words there are 121 children, and
  // (121 + 50) / 51 gives 3 pages.
  const int pageCount = (childCount + DICT_ENTRIES_PER_PAGE) / (DICT_ENTRIES_PER_PAGE + 1);
  Level above;
  int start = 0;
  for (int page = 0; page < pageCount; ++page) {
    // The remainder goes to the first pages one child each: 121 children over 3 pages become 41,
    // 40 and 40.
    int children = childCount / pageCount + (page < childCount % pageCount ? 1 : 0);
    BuiltPage built;
    built.children.assign(level.children.begin() + start,
                          level.children.begin() + start + children);
    built.keys.assign(level.keys.begin() + start, level.keys.begin() + start + children - 1);
    above.children.push_back(static_cast<int>(pages.size()));
    pages.push_back(std::move(built));
    // The key between two pages moves up and is stored in neither of them. In the example the
    // pages keep 40, 39 and 39 keys and 2 go up, which makes 120 again.
    if (page + 1 < pageCount) above.keys.push_back(level.keys[start + children - 1]);
    start += children;
  }
  return above;
}

// Page numbers breadth first from the root, so that the root is page 0.
std::vector<int> NumberPages(const std::vector<BuiltPage>& pages, int root) {
  std::vector<int> numbers(pages.size(), -1);
  std::vector<int> queue{root};
  numbers[root] = 0;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (int child : pages[queue[next]].children) {
      if (child < 0) continue;
      // The queue's size before the push is the child's place in the queue, and that place is its
      // page number.
      numbers[child] = static_cast<int>(queue.size());
      queue.push_back(child);
    }
  }
  return numbers;
}

bool WordsFit(int length, const std::vector<DictWord>& words) {
  if (words.empty()) return false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (static_cast<int>(words[i].word.size()) != length) return false;
    // Words are read back as zero-terminated text, so a zero inside one would cut it short.
    if (words[i].word.find('\0') != std::string::npos) return false;
    // The strict comparison refuses repeated words as well as unsorted ones. Strings compare as
    // unsigned bytes, the same order memcmp gives in Compare, which the binary search relies on.
    if (i > 0 && !(words[i - 1].word < words[i].word)) return false;
  }
  return true;
}

}  // namespace

std::string DictFileName(int length) {
  char name[16];
  std::snprintf(name, sizeof name, "dict%d.dat", length);
  return name;
}

int DictPage::StoredCount() const {
  return LoadLE16(bytes_);
}

// Slots follow the two-byte count: for length 7, entry 3 starts at 2 + 3 * 11 = 35.
const uint8_t* DictPage::Entry(int entry) const {
  return bytes_ + 2 + entry * DictEntrySize(length_);
}

uint16_t DictPage::Child(int entry) const {
  return LoadLE16(Entry(entry));
}

uint8_t DictPage::Flags(int entry) const {
  return Entry(entry)[2];
}

const char* DictPage::Word(int entry) const {
  return reinterpret_cast<const char*>(Entry(entry) + 3);
}

// The last child has its fixed place even in a page that is partly filled, so it is not found
// behind the last used entry.
uint16_t DictPage::LastChild() const {
  return LoadLE16(bytes_ + kLastChildOffset(length_));
}

int DictPage::Compare(const char* word, int entry) const {
  return std::memcmp(word, Word(entry), static_cast<std::size_t>(length_));
}

void ForceDictPageTerminators(uint8_t* bytes, std::size_t size, int length) {
  const std::size_t pageSize = static_cast<std::size_t>(DictPageSize(length));
  // A partial page at the end is left untouched, as its slots may lie outside the buffer.
  for (std::size_t page = 0; page + pageSize <= size; page += pageSize) {
    for (int entry = 0; entry < DICT_ENTRIES_PER_PAGE; ++entry)
      bytes[page + 2 + entry * DictEntrySize(length) + 3 + length] = 0;
  }
}

// Child i leads to the words before entry i, and the last child to those after the final entry. A
// missed search ends beside the gap where the word belongs, so the last comparison picks the
// child. With 3 entries and a word between entries 1 and 2, mid goes 1, then 2, where the word
// sorts before, and the step names Child(2).
DictStep SearchDictPage(const DictPage& page, const char* word) {
  DictStep step;
  const int count = page.Count();
  int low = 0;
  int high = count - 1;
  int mid = 0;
  int order = 0;
  while (high >= low) {
    mid = (low + high) / 2;
    order = page.Compare(word, mid);
    if (order == 0) {
      step.found = true;
      step.entry = mid;
      return step;
    }
    if (order < 0) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  // Without this an empty page would fall through to the child field of an unused slot.
  if (count == 0) return step;
  if (order < 0) {
    step.child = page.Child(mid);
  } else {
    step.child = mid + 1 == count ? page.LastChild() : page.Child(mid + 1);
  }
  return step;
}

bool BuildDictFile(int length, const std::vector<DictWord>& sortedWords,
                   std::vector<uint8_t>* file) {
  if (length < DICT_MIN_LENGTH || length > DICT_MAX_LENGTH || !WordsFit(length, sortedWords))
    return false;
  Level level;
  // n words have n + 1 gaps around them, and at the leaves none of these leads to a page.
  level.children.assign(sortedWords.size() + 1, -1);
  for (std::size_t i = 0; i < sortedWords.size(); ++i) level.keys.push_back(static_cast<int>(i));
  std::vector<BuiltPage> pages;
  // Each pass leaves about one child per 51, until the single child left is the root's index in
  // pages.
  do {
    level = BuildLevel(level, pages);
  } while (level.children.size() > 1);
  // Exactly 65,536 pages still fit, since their numbers end at 65535.
  if (pages.size() > static_cast<std::size_t>(DICT_MAX_PAGES)) return false;

  const std::vector<int> numbers = NumberPages(pages, level.children[0]);
  const std::size_t pageSize = static_cast<std::size_t>(DictPageSize(length));
  // The zero fill also supplies the terminator after each word, because the copy below writes just
  // the letters.
  file->assign(pages.size() * pageSize, 0);
  for (std::size_t built = 0; built < pages.size(); ++built) {
    const BuiltPage& page = pages[built];
    uint8_t* out = file->data() + static_cast<std::size_t>(numbers[built]) * pageSize;
    // 0 can stand for no child because page 0 is the root, which has no parent pointing to it.
    auto number = [&](int child) { return static_cast<uint16_t>(child < 0 ? 0 : numbers[child]); };
    StoreLE16(out, static_cast<uint16_t>(page.keys.size()));
    for (std::size_t i = 0; i < page.keys.size(); ++i) {
      uint8_t* entry = out + 2 + i * static_cast<std::size_t>(DictEntrySize(length));
      const DictWord& word = sortedWords[static_cast<std::size_t>(page.keys[i])];
      StoreLE16(entry, number(page.children[i]));
      entry[2] = word.flags;
      std::memcpy(entry + 3, word.word.data(), static_cast<std::size_t>(length));
    }
    StoreLE16(out + kLastChildOffset(length), number(page.children.back()));
  }
  return true;
}
