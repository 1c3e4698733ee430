/*
 * Keeps one dictionary file per word length, the short lengths whole in memory and the longer ones
 * as open descriptors read page by page. ReadPage hides that difference: Find walks the tree
 * through it from page 0, and PickRandomWord draws pages from it at random. The IsWord family
 * prepares a lower-case copy and leaves search and flag test to Find. Pages from files share one
 * buffer, so a page pointer must not be kept across another read. Load has to succeed before any
 * lookup finds a word.
 */
#include "games/words/model/kzdict.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/storedfile.h"

namespace {

// Whole files are read in pieces of at most this many bytes.
constexpr std::size_t kLoadPieceBytes = 30000;
// The folders a dictionary file is looked for in, in turn.
const char* const kDictFolders[] = {".\\", "data\\"};
// IsClassBWord refuses texts of this many characters or more before copying them.
constexpr std::size_t kClassBTextLimit = 20;

// The first folder with the file wins. The caller owns the descriptor and gets -1 when no folder
// has it.
int OpenDictFile(int length) {
  for (const char* folder : kDictFolders) {
    int fd = OpenStoredFile(ResolvePath(std::string(folder) + DictFileName(length)));
    if (fd >= 0) return fd;
  }
  return -1;
}

// Reads the whole file into bytes, in pieces; false when a read delivers nothing before the end.
bool ReadWhole(int fd, uint8_t* bytes, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    // pread takes its offset from filled, so a short read simply continues where it stopped. A
    // 70,000-byte file takes reads of 30,000, 30,000 and 10,000 when none falls short.
    ssize_t got = ::pread(fd, bytes + filled, std::min(kLoadPieceBytes, size - filled),
                          static_cast<off_t>(filled));
    if (got < 0 && errno == EINTR) continue;
    // A read of 0 bytes means the file ended before the size measured earlier, which counts as a
    // failure too.
    if (got <= 0) return false;
    filled += static_cast<std::size_t>(got);
  }
  return true;
}

// The lower-cased first `count` characters of a text (to its end when shorter).
std::string LowerCopy(const char* text, std::size_t count) {
  std::string copy(text, strnlen(text, count));
  for (char& c : copy) c = AsciiToLower(c);
  return copy;
}

// Collects the bits the question needs and asks for all of them at once. Tier 1 with wantB needs
// 0x80 | 0x08 = 0x88, so an entry with just 0x08 fails.
bool FlagsFit(uint8_t flags, bool wantA, bool wantB, bool allowRestricted, uint8_t tier) {
  if ((flags & DICT_RESTRICTED) && !allowRestricted) return false;
  uint8_t required = 0;
  if (tier == 0) {
    // Tier 0 has no bit for class A, so wantA has no effect here.
    required = wantB ? DICT_TIER0_B : DICT_TIER0;
  } else if (tier == 1) {
    required = DICT_TIER1 | (wantA ? DICT_TIER1_A : 0) | (wantB ? DICT_TIER1_B : 0);
  } else {
    // Without a wanted class nothing is required, and every word that passed the restricted test
    // belongs to tier 2.
    required = (wantA ? DICT_TIER2_A : 0) | (wantB ? DICT_TIER2_B : 0);
  }
  return (flags & required) == required;
}

bool PickFits(uint8_t flags, int16_t pick) {
  if ((flags & DICT_RESTRICTED) && !(pick & PICK_ALLOW_RESTRICTED)) return false;
  const bool whole = (pick & PICK_WHOLE_TIER) != 0;
  // Tier 0 is tested first and wins when both tier bits are set. Without PICK_WHOLE_TIER a word
  // needs the tier's class B bit; with it, plain membership is enough.
  if (pick & PICK_TIER0) return (flags & DICT_TIER0_B) || (whole && (flags & DICT_TIER0));
  if (pick & PICK_TIER1) return (flags & DICT_TIER1_B) || (whole && (flags & DICT_TIER1));
  return whole || (flags & DICT_TIER2_B);
}

}  // namespace

WordDictionary::WordDictionary() {
  // 0 is a valid descriptor, so closed slots are marked with -1.
  std::fill(std::begin(openFiles), std::end(openFiles), -1);
  std::fill(std::begin(fileSizes), std::end(fileSizes), 0);
}

WordDictionary::~WordDictionary() {
  Unload();
}

bool WordDictionary::Load(int16_t limit) {
  // A loaded dictionary keeps its limit even if another is asked for; changing it takes an Unload
  // first.
  if (memoryPages[0]) return true;
  if (limit < DICT_MIN_MEMORY_LIMIT || limit > DICT_MAX_MEMORY_LIMIT) return false;
  for (int length = DICT_MIN_LENGTH; length <= DICT_MAX_LENGTH; ++length) {
    if (!LoadLength(length, limit)) {
      // The lengths read so far go too: a dictionary is usable whole or not at all.
      loadedLimit = limit;
      // Unload returns at once while loadedLimit is 0, so the limit is set just before it.
      // Otherwise the files and pages gathered so far would stay behind.
      Unload();
      return false;
    }
  }
  loadedLimit = limit;
  return true;
}

bool WordDictionary::LoadLength(int length, int16_t limit) {
  int fd = OpenDictFile(length);
  if (fd < 0) {
    DebugPrintText("***** ERROR: Dictionary file not found!!! *****\n\n");
    ReportAssertion("false", __FILE__, __LINE__);
    return false;
  }
  struct stat info;
  const int64_t maxBytes = int64_t{DICT_MAX_PAGES} * DictPageSize(length);
  // The bound keeps every page number within 16 bits, and at 954 bytes a page the largest size,
  // 62,521,344, also fits the 32-bit fileSizes.
  if (::fstat(fd, &info) != 0 || info.st_size > maxBytes) {
    DebugPrint("Dictionary: %s is larger than its pages can number\n",
               DictFileName(length).c_str());
    ::close(fd);
    return false;
  }
  const std::size_t size = static_cast<std::size_t>(info.st_size);
  // Stored for both kinds of length, since PageCount needs it for files that stay open as well.
  fileSizes[length - DICT_MIN_LENGTH] = static_cast<int32_t>(size);
  if (length > limit) {
    // With limit 5, lengths 6 to 15 fill slots 0 to 9; with limit 7, lengths 8 to 15 fill slots 0
    // to 7 and the last two stay -1. The descriptor now belongs to the table and is closed by
    // Unload.
    openFiles[length - (limit + 1)] = fd;
    return true;
  }
  std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[std::max<std::size_t>(size, 1)]);
  if (!bytes) {
    ReportAssertion("\"Not enough memory to load dictionary!\"", __FILE__, __LINE__);
    ::close(fd);
    return false;
  }
  bool read = ReadWhole(fd, bytes.get(), size);
  ::close(fd);
  if (!read) return false;
  // Done once here for pages in memory; pages from open files get it after each read.
  ForceDictPageTerminators(bytes.get(), size, length);
  memoryPages[length - DICT_MIN_LENGTH] = std::move(bytes);
  return true;
}

void WordDictionary::Unload() {
  if (loadedLimit == 0) return;
  for (auto& page : memoryPages) page.reset();
  for (int& fd : openFiles) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  std::fill(std::begin(fileSizes), std::end(fileSizes), 0);
  loadedLimit = 0;
  pageBuffer.reset();
}

uint8_t* WordDictionary::PageBuffer() {
  // Sized for the longest words' page, so one buffer serves all lengths.
  if (!pageBuffer) pageBuffer.reset(new uint8_t[DICT_MAX_PAGE_SIZE]());
  return pageBuffer.get();
}

// Gives a page with count 0, in which a search finds neither an entry nor a child. It clears the
// shared buffer, so a word still pointing there is lost.
const uint8_t* WordDictionary::EmptyPage() {
  uint8_t* buffer = PageBuffer();
  std::memset(buffer, 0, DICT_MAX_PAGE_SIZE);
  return buffer;
}

int32_t WordDictionary::PageCount(int16_t length) const {
  if (length < DICT_MIN_LENGTH || length > DICT_MAX_LENGTH) return 0;
  // The division drops a partial page at the end, and gives 0 while unloaded because the sizes are
  // cleared.
  return fileSizes[length - DICT_MIN_LENGTH] / DictPageSize(length);
}

const uint8_t* WordDictionary::ReadPage(uint16_t page, int16_t lengthIndex) {
  const int length = lengthIndex + DICT_MIN_LENGTH;
  if (!IsLoaded() || length < DICT_MIN_LENGTH || length > DICT_MAX_LENGTH) return EmptyPage();
  const std::size_t pageSize = static_cast<std::size_t>(DictPageSize(length));
  const std::size_t offset = page * pageSize;
  if (IsInMemory(length)) {
    PageBuffer();
    const uint8_t* memory = memoryPages[lengthIndex].get();
    if (!memory || offset + pageSize > static_cast<std::size_t>(fileSizes[lengthIndex]))
      return EmptyPage();
    return memory + offset;
  }
  uint8_t* buffer = PageBuffer();
  const int fd = openFiles[length - (loadedLimit + 1)];
  ssize_t got = fd >= 0 ? ::pread(fd, buffer, pageSize, static_cast<off_t>(offset)) : -1;
  std::size_t filled = got > 0 ? static_cast<std::size_t>(got) : 0;
  // Whatever a short or failed read did not deliver becomes zero, so bytes of the previous page
  // cannot show through. A page wholly past the end therefore has count 0.
  std::memset(buffer + filled, 0, DICT_MAX_PAGE_SIZE - filled);
  ForceDictPageTerminators(buffer, pageSize, length);
  return buffer;
}

bool WordDictionary::Find(const char* word, int16_t lengthIndex, bool wantA, bool wantB,
                          bool allowRestricted, uint8_t tier) {
  const int length = lengthIndex + DICT_MIN_LENGTH;
  if (!IsLoaded() || !word || length < DICT_MIN_LENGTH || length > DICT_MAX_LENGTH) return false;
  // Looking one character past the length tells a longer word from an exact one without reading
  // further.
  if (strnlen(word, static_cast<std::size_t>(length) + 1) != static_cast<std::size_t>(length))
    return false;
  // A tree is never deeper than its pages are many: a walk that goes on longer has met a loop.
  const int32_t pages = PageCount(static_cast<int16_t>(length));
  uint16_t page = 0;
  for (int32_t visited = 0; visited < pages; ++visited) {
    DictPage view(ReadPage(page, lengthIndex), length);
    DictStep step = SearchDictPage(view, word);
    // A word is stored once, so the flags of this entry settle the answer and the walk ends either
    // way.
    if (step.found) return FlagsFit(view.Flags(step.entry), wantA, wantB, allowRestricted, tier);
    // 0 means there is no further page. A child that names its own page or lies past the file's
    // whole pages can come just from damaged data, and ends the search as not found.
    if (step.child == 0 || step.child == page || step.child >= pages) return false;
    page = step.child;
  }
  return false;
}

// With length 0, "Cat" is copied as "cat" and looked up under index 1.
bool WordDictionary::IsWord(const char* word, int16_t length, uint8_t tier) {
  if (!word || length < 0) return false;
  std::string copy = LowerCopy(word, length == 0 ? std::strlen(word) : std::size_t(length));
  if (copy.size() > DICT_MAX_LENGTH) return false;
  // A single letter gives index -1, which Find turns back into length 1 and refuses; an empty text
  // fails the same way.
  return Find(copy.c_str(), static_cast<int16_t>(copy.size() - DICT_MIN_LENGTH), false, false, true,
              tier);
}

bool WordDictionary::IsClassBWord(const char* word, int16_t minLength, bool allowRestricted,
                                  uint8_t tier) {
  if (!word) return false;
  const std::size_t letters = strnlen(word, kClassBTextLimit);
  // strnlen stops at the limit, so a result equal to it means the text has that many characters or
  // more.
  if (letters >= kClassBTextLimit || static_cast<int>(letters) < minLength) return false;
  std::string copy = LowerCopy(word, letters);
  if (copy.size() > DICT_MAX_LENGTH) return false;
  return Find(copy.c_str(), static_cast<int16_t>(copy.size() - DICT_MIN_LENGTH), false, true,
              allowRestricted, tier);
}

bool WordDictionary::IsClassAWord(const char* word, int16_t length, uint8_t tier) {
  if (!word || length > DICT_MAX_LENGTH || length < DICT_MIN_LENGTH) return false;
  // Takes the first length characters of a longer text. A shorter one gives a shorter copy, which
  // Find refuses because its length does not match.
  std::string copy = LowerCopy(word, static_cast<std::size_t>(length));
  return Find(copy.c_str(), static_cast<int16_t>(length - DICT_MIN_LENGTH), true, false, false,
              tier);
}

const char* WordDictionary::PickRandomWord(int16_t lenStart, int16_t lenEnd, int16_t flags) {
  int span = 1;
  if (lenEnd != 0 && lenEnd < lenStart) {
    // After the report the span is still 1, so a reversed range is treated as lenStart alone.
    ReportAssertion("!lenEnd || (lenEnd >= lenStart)", __FILE__, __LINE__);
  } else if (lenEnd != 0) {
    span = lenEnd - lenStart + 1;
  }
  if (lenStart > DICT_MAX_LENGTH || lenEnd > DICT_MAX_LENGTH) return nullptr;
  if (lenStart < DICT_MIN_LENGTH || !IsLoaded()) return nullptr;
  for (int32_t draw = 0; draw < DICT_MAX_PICK_DRAWS; ++draw) {
    // For 4 to 6 letters the span is 3 and the draw adds 0, 1 or 2 to 4.
    const int length = lenStart + RandomInt(span);
    // Pages are drawn evenly whatever they hold, so a word on a page with few entries comes up
    // more often than one on a full page.
    const uint16_t page = static_cast<uint16_t>(RandomInt(PageCount(static_cast<int16_t>(length))));
    DictPage view(ReadPage(page, static_cast<int16_t>(length - DICT_MIN_LENGTH)), length);
    const int count = view.Count();
    // An empty or corrupt page uses up one draw, so even a file full of them cannot keep the loop
    // going forever.
    if (count == 0) continue;
    const int entry = RandomInt(count);
    // A word cut short by a zero inside its record is no word of this length.
    if (PickFits(view.Flags(entry), flags) &&
        strnlen(view.Word(entry), static_cast<std::size_t>(length)) ==
            static_cast<std::size_t>(length))
      return view.Word(entry);
  }
  return nullptr;
}
