/*
 * Reads resources by type and number from two archive formats, a native one and ZIP, and also
 * builds and edits the native one. Opening or creating fills entries_ in index order; SortIndex
 * copies that into sorted_, which look-ups search, so a change to entries_ has to be followed by
 * SortIndex. A read goes from FindEntry to the entry's offset, then past a stored name or a ZIP
 * local header to the bytes. Edits write the data first and then a fresh index behind it and the
 * header. Everything shares the one stream file_ and its position, so each step seeks before it
 * transfers.
 */
#include "gexlib/platform/prf.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/storedfile.h"

namespace {

// ".prf" layout: a 24-byte header, the entries' bytes, then the index (count, names flag, 16-byte
// entries). Fields are 32-bit words in the archive's byte order.
constexpr std::size_t PRF_HEADER_BYTES = 24;
constexpr std::size_t PRF_INDEX_HEAD_BYTES = 8;
constexpr std::size_t PRF_ENTRY_BYTES = 16;
// Zero bytes written after the last entry and counted in the index size. With one entry the index
// is 8 + 16 + 16 = 40 bytes: it has room for 2 entries, but the stored count of 1 decides.
constexpr std::size_t PRF_INDEX_SPARE_BYTES = 16;
constexpr uint32_t PRF_VERSION = 2;
constexpr uint32_t PRF_OLD_VERSION = 1;
constexpr uint32_t PRF_INITIAL_SIZE = 64;
// Version 1 packs the count and the names flag into 16 bits each.
constexpr std::size_t PRF_OLD_INDEX_HEAD_BYTES = 4;
constexpr std::size_t PRF_COPY_CHUNK = 16384;
// Includes the terminating zero, so a stored name has at most 259 characters.
constexpr std::size_t PRF_MAX_NAME = 260;

// The fields in file order; ReadIndex loads them as words[0] to words[5].
struct PrfHeader {
  uint32_t byteOrder;
  char magic[4];
  uint32_t version;
  uint32_t initialSize;
  uint32_t indexSize;
  uint32_t indexOffset;
};
static_assert(sizeof(PrfHeader) == PRF_HEADER_BYTES);

// ZIP records used: the end of the central directory, central directory entries, local headers.
constexpr uint32_t ZIP_END_SIGNATURE = 0x06054b50;
constexpr uint32_t ZIP_CENTRAL_SIGNATURE = 0x02014b50;
constexpr uint32_t ZIP_LOCAL_SIGNATURE = 0x04034b50;
constexpr std::size_t ZIP_END_BYTES = 22;
constexpr std::size_t ZIP_CENTRAL_BYTES = 46;
constexpr std::size_t ZIP_LOCAL_BYTES = 30;
constexpr std::size_t ZIP_MAX_COMMENT = 65535;
constexpr uint16_t ZIP_STORED = 0;
constexpr uint16_t ZIP_DEFLATED = 8;
constexpr uint16_t ZIP_FLAG_ENCRYPTED = 1;
// With this bit the sizes follow the data, so the local header's size field need not match the
// directory's.
constexpr uint16_t ZIP_FLAG_DESCRIPTOR = 8;
// Deflate cannot expand data more than about 1032 to 1; a declared size beyond that (or beyond
// what a resource can hold) is a lie, and no buffer is made for it.
constexpr uint64_t ZIP_MAX_RATIO = 1032;
// 256 MiB, which also keeps a size plus its 4 padding bytes within 32 bits and the size itself
// within int32_t.
constexpr uint32_t ZIP_MAX_UNCOMPRESSED = 256u * 1024u * 1024u;
const uint32_t UNREACHABLE_TYPE = 0x203F3F3F;  // "??? "

// Reverses the four bytes: 0x01000000 becomes 1.
uint32_t Swap32(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  ByteWriter(out).WriteUInt32(v);
}

// The type is four characters in reading order, never byte-reversed.
void PutType(std::vector<uint8_t>& out, uint32_t type) {
  Put32(out, type);
}

// Takes the lowest byte first, so 0x20584554 gives "TEX ". The result is always four characters
// long, with '?' for unprintable ones; DeleteEntry indexes it on that ground.
std::string TypeText(uint32_t type) {
  std::string text(4, ' ');
  for (int i = 0; i < 4; ++i) {
    char c = static_cast<char>((type >> (8 * i)) & 0xFF);
    text[i] = (c >= 32 && c < 127) ? c : '?';
  }
  return text;
}

// A short read counts as failure, and a read of zero bytes succeeds if the seek does. The stream
// is left behind the bytes read.
bool ReadAt(FILE* file, int64_t offset, void* buffer, std::size_t bytes) {
  if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return false;
  return std::fread(buffer, 1, bytes, file) == bytes;
}

// The text must be longer than the tail, so a path that is just ".zip" does not match.
bool EndsWithNoCase(const std::string& text, const char* tail) {
  std::size_t n = std::strlen(tail);
  return text.size() > n && AsciiEqualsNoCase(std::string_view(text).substr(text.size() - n), tail);
}

// Number first, then type. SortIndex and FindEntry must use this same order, or the binary search
// misses entries.
bool EntryLess(const PRF::Entry& a, const PRF::Entry& b) {
  if (a.number != b.number) return a.number < b.number;
  return a.type < b.type;
}

// Number and type from a ZIP member's name: "<folders>/2300099.tex" is ('TEX ', 2300099).
bool ParseMemberName(const std::string& name, uint32_t* type, int32_t* number) {
  std::size_t slash = name.find_last_of("/\\");
  std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
  std::size_t dot = file.rfind('.');
  if (dot == std::string::npos) return false;
  int64_t value = 0;
  // Only the leading digits count, so "12abc.tex" has number 12. The limit is tested after each
  // digit, which keeps value far from overflowing: 2147483647 passes and 2147483648 is refused.
  for (std::size_t i = 0; i < dot && file[i] >= '0' && file[i] <= '9'; ++i) {
    value = value * 10 + (file[i] - '0');
    if (value > INT32_MAX) return false;
  }
  std::string extension = file.substr(dot + 1);
  // A value of 0 means no leading digits or the number 0, which is reserved for entries that must
  // not be found.
  if (value == 0 || extension.size() < 3) return false;
  // Short extensions are padded with spaces and long ones cut to four characters: "tex" becomes
  // "TEX ", "wave" becomes "WAVE".
  char chars[4] = {' ', ' ', ' ', ' '};
  for (std::size_t i = 0; i < 4 && i < extension.size(); ++i) chars[i] = AsciiToUpper(extension[i]);
  *type = MakeResourceType(chars);
  *number = static_cast<int32_t>(value);
  return true;
}

}  // namespace

// On entry *outputSize is the room in output, on return the bytes produced, also after a failed
// inflate. Z_OK means that the whole stream was decoded.
int InflateRaw(uint8_t* output, uint32_t* outputSize, const uint8_t* input, uint32_t inputSize) {
  z_stream stream;
  std::memset(&stream, 0, sizeof stream);
  // Negative window bits select raw deflate without a zlib header or checksum, as ZIP members
  // store it; 15 allows the full 32 KiB window.
  int result = inflateInit2(&stream, -15);
  if (result != Z_OK) return result;
  stream.next_in = const_cast<Bytef*>(input);
  stream.avail_in = inputSize;
  stream.next_out = output;
  stream.avail_out = *outputSize;
  // Z_FINISH asks for everything in one call, since all input and all output room are already
  // there.
  result = inflate(&stream, Z_FINISH);
  *outputSize = static_cast<uint32_t>(stream.total_out);
  inflateEnd(&stream);
  if (result == Z_STREAM_END) return Z_OK;
  // Z_OK here would mean that the stream has not ended, so it is turned into an error to keep it
  // apart from success.
  return result == Z_OK ? Z_BUF_ERROR : result;
}

PRF::PRF() = default;

PRF::~PRF() {
  Close();
}

// Clearing file_ makes repeated calls harmless. A stream obtained from OpenEntry is closed with
// it. path_ and format_ keep their values.
void PRF::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  fileLength_ = 0;
  namesFlag_ = 0;
  entries_.clear();
  sorted_.clear();
}

// Any archive already open is closed first, even if the new one then fails to open. A null mode
// means reading.
bool PRF::Open(const char* path, const char* mode) {
  Close();
  path_ = path ? path : "";
  if (path_.size() > 258) path_.resize(258);
  // The ending alone picks the format; the content is not consulted.
  format_ =
      (EndsWithNoCase(path_, ".zip") || EndsWithNoCase(path_, ".pod")) ? FORMAT_ZIP : FORMAT_PRF;
  // Archives are read in place; only the archive builder opens one to change it.
  const bool reading = !mode || std::strcmp(mode, "rb") == 0;
  file_ = reading ? OpenStoredFileStream(ResolvePath(path_))
                  : std::fopen(ResolvePath(path_).c_str(), mode);
  if (!file_) return false;
  if (std::fseek(file_, 0, SEEK_END) == 0) fileLength_ = std::ftell(file_);
  // A failed ftell gives -1. As 0 the length makes both readers turn the file down, whereas -1
  // cast to uint64_t would let every range check pass.
  if (fileLength_ < 0) fileLength_ = 0;
  bool read = format_ == FORMAT_ZIP ? ReadZipDirectory() : ReadIndex();
  // Drops entries read before the failure. sorted_ is still empty from Close, so look-ups find
  // nothing.
  if (!read) {
    entries_.clear();
    return false;
  }
  SortIndex();
  return true;
}

// Fills entries_ from the header and index. A bad header or index range fails the whole archive,
// while a single entry with a bad range is only left out.
bool PRF::ReadIndex() {
  uint8_t raw[PRF_HEADER_BYTES];
  if (!ReadAt(file_, 0, raw, sizeof raw)) {
    DebugPrint("PRF %s: the file is shorter than its header.\n", path_.c_str());
    return false;
  }
  uint32_t words[6];
  for (int i = 0; i < 6; ++i) words[i] = LoadLE32(raw + 4 * i);
  // Tested before any swapping, so this recognises version 1 only in the byte order that LoadLE32
  // reads.
  bool oldLayout = words[2] == PRF_OLD_VERSION;
  // In version 1 only the low 16 bits of the first word serve as the byte-order mark.
  if (oldLayout) words[0] &= 0xFFFF;
  // The mark is 1 when the orders agree; from the other order it loads as 0x01000000. Any value
  // but 1 is treated as swapped.
  bool swapped = words[0] != 1;
  if (swapped) {
    // Word 1 is left out because it is text, which has no byte order.
    for (int i : {0, 2, 3, 4, 5}) words[i] = Swap32(words[i]);
    if (words[2] == PRF_OLD_VERSION) {
      DebugPrint("PRF %s: a version-1 archive in the other byte order is not readable.\n",
                 path_.c_str());
      return false;
    }
  }
  // Widened to 64 bits so that the sum below cannot wrap: in 32 bits 0xFFFFFFF0 + 0x20 would give
  // 0x10 and pass.
  uint64_t indexSize = words[4];
  uint64_t indexOffset = words[5];
  std::size_t headBytes = oldLayout ? PRF_OLD_INDEX_HEAD_BYTES : PRF_INDEX_HEAD_BYTES;
  // The lower bound on indexSize also keeps the subtraction that computes room from going below
  // zero.
  if (indexOffset + indexSize > static_cast<uint64_t>(fileLength_) || indexSize < headBytes) {
    DebugPrint("PRF %s: the index (%u bytes at %u) lies outside the file of %lld bytes.\n",
               path_.c_str(), words[4], words[5], static_cast<long long>(fileLength_));
    return false;
  }
  // Allocated only after the range check, so a false size cannot ask for more than the file's
  // length.
  std::vector<uint8_t> index(indexSize);
  if (!ReadAt(file_, static_cast<int64_t>(indexOffset), index.data(), index.size())) {
    DebugPrint("PRF %s: the index could not be read.\n", path_.c_str());
    return false;
  }
  uint32_t count = 0;
  if (oldLayout) {
    count = LoadLE16(index.data());
    namesFlag_ = LoadLE16(index.data() + 2);
  } else {
    count = LoadLE32(index.data());
    namesFlag_ = LoadLE32(index.data() + 4);
    if (swapped) {
      count = Swap32(count);
      namesFlag_ = Swap32(namesFlag_);
    }
  }
  // Whole entries that fit behind the index head. The spare bytes count too, so room may exceed
  // the true count.
  uint64_t room = (indexSize - headBytes) / PRF_ENTRY_BYTES;
  if (count > room) {
    DebugPrint("PRF %s: the index claims %u entries but holds %llu.\n", path_.c_str(), count,
               static_cast<unsigned long long>(room));
    // Keeps the loop below inside the index buffer.
    count = static_cast<uint32_t>(room);
  }
  entries_.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* p = index.data() + headBytes + i * PRF_ENTRY_BYTES;
    Entry entry;
    // Not swapped even in an archive of the other byte order, as the type is stored as characters.
    entry.type = LoadLE32(p);
    if (oldLayout) {
      // Version 1 numbers have 16 bits, 0 to 65535. Offset and size sit at bytes 8 and 12 in both
      // layouts.
      entry.number = LoadLE16(p + 4);
    } else {
      uint32_t number = LoadLE32(p + 4);
      entry.number = static_cast<int32_t>(swapped ? Swap32(number) : number);
    }
    entry.offset = swapped ? Swap32(LoadLE32(p + 8)) : LoadLE32(p + 8);
    entry.size = swapped ? Swap32(LoadLE32(p + 12)) : LoadLE32(p + 12);
    if (static_cast<uint64_t>(entry.offset) + entry.size > static_cast<uint64_t>(fileLength_)) {
      DebugPrint("PRF %s: entry %d.%s (%u bytes at %u) lies outside the file; left out.\n",
                 path_.c_str(), entry.number, TypeText(entry.type).c_str(), entry.size,
                 entry.offset);
      continue;
    }
    entries_.push_back(entry);
  }
  return true;
}

// Finds the end record, then walks the central directory it points to. A directory that breaks off
// early still yields the members before the break.
bool PRF::ReadZipDirectory() {
  if (fileLength_ < static_cast<int64_t>(ZIP_END_BYTES)) {
    DebugPrint("ZIP %s: the file is too short for a ZIP archive.\n", path_.c_str());
    return false;
  }
  // The end record is the last 22 bytes, or sits before a comment that runs to the file's end.
  int64_t tailBytes = std::min<int64_t>(fileLength_, ZIP_END_BYTES + ZIP_MAX_COMMENT);
  std::vector<uint8_t> tail(static_cast<std::size_t>(tailBytes));
  if (!ReadAt(file_, fileLength_ - tailBytes, tail.data(), tail.size())) return false;
  int64_t endAt = -1;
  // Searches backwards from the last place where a whole end record fits.
  for (int64_t i = tailBytes - static_cast<int64_t>(ZIP_END_BYTES); i >= 0; --i) {
    const uint8_t* p = tail.data() + i;
    if (LoadLE32(p) != ZIP_END_SIGNATURE) continue;
    // The record's comment must end exactly at the file's end, so signature bytes that merely
    // occur inside a comment or member data are passed over.
    if (i + static_cast<int64_t>(ZIP_END_BYTES) + LoadLE16(p + 20) != tailBytes) continue;
    endAt = i;
    break;
  }
  if (endAt < 0) {
    DebugPrint("ZIP %s: no end-of-directory record.\n", path_.c_str());
    return false;
  }
  const uint8_t* end = tail.data() + endAt;
  uint32_t count = LoadLE16(end + 10);
  uint64_t directorySize = LoadLE32(end + 12);
  uint64_t directoryOffset = LoadLE32(end + 16);
  // Position in the file rather than in tail: with 100000 bytes, a tail of 65557 and endAt 65535
  // it is 99978, which is 22 before the end.
  uint64_t endOffset = static_cast<uint64_t>(fileLength_ - tailBytes + endAt);
  // The directory has to end at or before the end record, which also bounds the buffer allocated
  // next.
  if (directoryOffset + directorySize > endOffset) {
    DebugPrint("ZIP %s: the central directory (%llu bytes at %llu) lies outside the file.\n",
               path_.c_str(), static_cast<unsigned long long>(directorySize),
               static_cast<unsigned long long>(directoryOffset));
    return false;
  }
  std::vector<uint8_t> directory(static_cast<std::size_t>(directorySize));
  if (!directory.empty() &&
      !ReadAt(file_, static_cast<int64_t>(directoryOffset), directory.data(), directory.size()))
    return false;
  std::size_t at = 0;
  for (uint32_t i = 0; i < count; ++i) {
    if (at + ZIP_CENTRAL_BYTES > directory.size() ||
        LoadLE32(directory.data() + at) != ZIP_CENTRAL_SIGNATURE) {
      DebugPrint("ZIP %s: the central directory ends after %u of %u records.\n", path_.c_str(), i,
                 count);
      break;
    }
    const uint8_t* record = directory.data() + at;
    // The fixed 46 bytes are followed by name, extra field and comment, whose lengths are at 28,
    // 30 and 32.
    std::size_t nameLength = LoadLE16(record + 28);
    std::size_t recordBytes =
        ZIP_CENTRAL_BYTES + nameLength + LoadLE16(record + 30) + LoadLE16(record + 32);
    if (at + recordBytes > directory.size()) {
      DebugPrint("ZIP %s: record %u runs past the central directory.\n", path_.c_str(), i);
      break;
    }
    std::string name(reinterpret_cast<const char*>(record + ZIP_CENTRAL_BYTES), nameLength);
    // Advanced before the member is judged, so that the continue below moves on to the next
    // record.
    at += recordBytes;
    Entry entry;
    entry.flags = LoadLE16(record + 8);
    entry.method = LoadLE16(record + 10);
    // For a ZIP, size is the compressed size and offset points to the local header, not to the
    // data.
    entry.size = LoadLE32(record + 20);
    entry.uncompressedSize = LoadLE32(record + 24);
    entry.offset = LoadLE32(record + 42);
    // An emptied name fails to parse, so the member becomes unreachable below.
    if (name.size() >= PRF_MAX_NAME) {
      VASSERT(false);
      name.clear();
    }
    if (!ParseMemberName(name, &entry.type, &entry.number)) {
      // Kept, but no resource has number 0, so it is never found.
      VASSERT(false);
      entry.type = UNREACHABLE_TYPE;
      entry.number = 0;
    }
    // The local header's name and extra lengths are not known yet, so this is a minimum;
    // ReadZipMember checks the exact range.
    if (static_cast<uint64_t>(entry.offset) + ZIP_LOCAL_BYTES + entry.size > directoryOffset) {
      DebugPrint("ZIP %s: member %s lies outside the archive's data; left out.\n", path_.c_str(),
                 name.c_str());
      continue;
    }
    entries_.push_back(entry);
  }
  return true;
}

void PRF::SortIndex() {
  // entries_ itself keeps its order, which is the order WriteIndexAndHeader stores.
  sorted_ = entries_;
  // Stable, so that of one type and number stored twice the earlier is the one found.
  std::stable_sort(sorted_.begin(), sorted_.end(), EntryLess);
}

// Returns a position in sorted_, not in entries_, or -1. It holds only until the next SortIndex.
int32_t PRF::FindEntry(uint32_t type, int32_t number) const {
  Entry key;
  key.type = type;
  key.number = number;
  auto it = std::lower_bound(sorted_.begin(), sorted_.end(), key, EntryLess);
  // lower_bound gives the first entry not below the key, which may be a different one.
  if (it == sorted_.end() || it->type != type || it->number != number) return -1;
  return static_cast<int32_t>(it - sorted_.begin());
}

bool PRF::HasEntry(uint32_t type, int32_t number) const {
  return FindEntry(type, number) >= 0;
}

// With the names flag set, an entry's bytes begin with a zero-terminated name that its size
// includes. For "a.tex" that is 6 bytes, so an entry of 100 bytes at 24 has 94 bytes of data at
// 30.
bool PRF::LocateNamedData(const Entry& entry, uint32_t* offset, uint32_t* length) {
  *offset = entry.offset;
  *length = entry.size;
  if (!namesFlag_) return true;
  char name[PRF_MAX_NAME];
  // The terminator must lie within the entry and within 260 bytes. An entry of size 0 has none and
  // fails.
  std::size_t limit = std::min<std::size_t>(entry.size, sizeof name);
  if (!ReadAt(file_, entry.offset, name, limit)) return false;
  const void* zero = std::memchr(name, 0, limit);
  if (!zero) {
    DebugPrint("PRF %s: entry %d.%s has no end to its stored name.\n", path_.c_str(), entry.number,
               TypeText(entry.type).c_str());
    return false;
  }
  uint32_t nameBytes = static_cast<uint32_t>(static_cast<const char*>(zero) - name) + 1;
  *offset += nameBytes;
  *length -= nameBytes;
  return true;
}

// Returns the archive's own stream, placed at *offset. PRF keeps ownership, so the caller must not
// close it, must stop after *length bytes, and loses the position with the next call that reads or
// writes the archive.
FILE* PRF::OpenEntry(uint32_t type, int32_t number, int32_t* offset, int32_t* length) {
  int32_t found = FindEntry(type, number);
  if (!file_ || found < 0) return nullptr;
  const Entry& entry = sorted_[found];
  uint32_t dataOffset = entry.offset, dataLength = entry.size;
  if (!IsZip() && !LocateNamedData(entry, &dataOffset, &dataLength)) return nullptr;
  if (std::fseek(file_, static_cast<long>(dataOffset), SEEK_SET) != 0) return nullptr;
  *offset = static_cast<int32_t>(dataOffset);
  *length = static_cast<int32_t>(dataLength);
  return file_;
}

bool PRF::ReadEntry(uint32_t type, int32_t number, std::unique_ptr<uint8_t[]>* data,
                    int32_t* size) {
  // Cleared first, so every failure below leaves no data and size 0.
  data->reset();
  *size = 0;
  int32_t found = FindEntry(type, number);
  if (!file_ || found < 0) return false;
  const Entry entry = sorted_[found];
  if (IsZip()) return ReadZipMember(entry, data, size);
  uint32_t offset = 0, length = 0;
  // The size is returned as int32_t, hence the limit.
  if (!LocateNamedData(entry, &offset, &length) || length > INT32_MAX) return false;
  // An empty entry still gets a buffer, so success always means a non-null pointer. Unlike ZIP
  // members, no zero bytes are added.
  std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[length ? length : 1]);
  if (!bytes) return false;
  if (!ReadAt(file_, offset, bytes.get(), length)) {
    DebugPrint("PRF %s: entry %d.%s could not be read.\n", path_.c_str(), number,
               TypeText(type).c_str());
    return false;
  }
  *data = std::move(bytes);
  *size = static_cast<int32_t>(length);
  return true;
}

bool PRF::ReadZipMember(const Entry& entry, std::unique_ptr<uint8_t[]>* data, int32_t* size) {
  std::string what = std::to_string(entry.number) + "." + TypeText(entry.type);
  uint8_t local[ZIP_LOCAL_BYTES];
  if (!ReadAt(file_, entry.offset, local, sizeof local) || LoadLE32(local) != ZIP_LOCAL_SIGNATURE) {
    DebugPrint("ZIP %s: member %s has no local header.\n", path_.c_str(), what.c_str());
    return false;
  }
  // Uses the local header's own name and extra lengths, as the extra field may differ from the
  // directory's. A header at 0 with the name "2300099.tex" and no extra field puts the data at 0 +
  // 30 + 11 = 41.
  uint64_t dataOffset =
      entry.offset + ZIP_LOCAL_BYTES + LoadLE16(local + 26) + LoadLE16(local + 28);
  uint32_t localCompressed = LoadLE32(local + 18);
  if (!(entry.flags & ZIP_FLAG_DESCRIPTOR) && localCompressed != entry.size) {
    DebugPrint("ZIP %s: member %s: local and central sizes differ.\n", path_.c_str(), what.c_str());
    return false;
  }
  if (dataOffset + entry.size > static_cast<uint64_t>(fileLength_)) {
    DebugPrint("ZIP %s: member %s runs past the end of the file.\n", path_.c_str(), what.c_str());
    return false;
  }
  if (entry.flags & ZIP_FLAG_ENCRYPTED) {
    DebugPrint("ZIP %s: member %s is encrypted.\n", path_.c_str(), what.c_str());
    return false;
  }
  bool stored = entry.method == ZIP_STORED;
  if (!stored && entry.method != ZIP_DEFLATED) {
    DebugPrint("ZIP %s: member %s uses compression method %u.\n", path_.c_str(), what.c_str(),
               entry.method);
    return false;
  }
  // A stored member has equal sizes. For deflate, 10 packed bytes may declare at most 10 * 1032 +
  // 64 = 10384; the product is taken in 64 bits so that it cannot wrap.
  if (stored ? entry.uncompressedSize != entry.size
             : (entry.uncompressedSize > ZIP_MAX_UNCOMPRESSED ||
                entry.uncompressedSize > static_cast<uint64_t>(entry.size) * ZIP_MAX_RATIO + 64)) {
    DebugPrint("ZIP %s: member %s declares %u bytes from %u; refused.\n", path_.c_str(),
               what.c_str(), entry.uncompressedSize, entry.size);
    return false;
  }
  // Four zero bytes follow the data, so a text member ends in a zero byte.
  std::unique_ptr<uint8_t[]> packed(new (std::nothrow) uint8_t[entry.size + 4]());
  if (!packed || !ReadAt(file_, static_cast<int64_t>(dataOffset), packed.get(), entry.size)) {
    DebugPrint("ZIP %s: member %s could not be read.\n", path_.c_str(), what.c_str());
    return false;
  }
  // Stored bytes are already the resource, so the buffer is handed over without a copy.
  if (stored) {
    *data = std::move(packed);
    *size = static_cast<int32_t>(entry.size);
    return true;
  }
  std::unique_ptr<uint8_t[]> unpacked(new (std::nothrow) uint8_t[entry.uncompressedSize + 4]());
  if (!unpacked) return false;
  // The room given to InflateRaw leaves out the 4 padding bytes, so they stay zero.
  uint32_t produced = entry.uncompressedSize;
  int result = InflateRaw(unpacked.get(), &produced, packed.get(), entry.size);
  if (result != Z_OK || produced != entry.uncompressedSize) {
    // A damaged member is not handed out undecoded as if it were the resource.
    DebugPrint("ZIP %s: member %s does not inflate (zlib %d, %u of %u bytes).\n", path_.c_str(),
               what.c_str(), result, produced, entry.uncompressedSize);
    return false;
  }
  *data = std::move(unpacked);
  *size = static_cast<int32_t>(produced);
  return true;
}

// True tells the caller to stop: ZIP archives are only read, and the editing methods ask this
// first.
bool PRF::RefuseOnZip() {
  if (!IsZip()) return false;
  VASSERT(false);
  return true;
}

bool PRF::Create(const char* path) {
  Close();
  path_ = path ? path : "";
  format_ =
      (EndsWithNoCase(path_, ".zip") || EndsWithNoCase(path_, ".pod")) ? FORMAT_ZIP : FORMAT_PRF;
  // Has to come before the fopen below, whose "wb+" would empty an existing ZIP file.
  if (RefuseOnZip()) return false;
  // The '+' allows reading back, which DeleteEntry needs to move data.
  file_ = std::fopen(ResolveWritePath(path_).c_str(), "wb+");
  if (!file_) return false;
  // Entries added later therefore start with a stored name, even if it is empty.
  namesFlag_ = 1;
  // The placeholder entry can never be found: no resource has number 0.
  Entry placeholder;
  placeholder.offset = PRF_HEADER_BYTES;
  entries_.push_back(placeholder);
  if (!WriteIndexAndHeader(PRF_HEADER_BYTES)) return false;
  SortIndex();
  return true;
}

// Writes version 2, whichever version was opened, from the decoded values in entries_. indexOffset
// must lie at or past the end of all entry data, or the index overwrites it.
bool PRF::WriteIndexAndHeader(uint32_t indexOffset) {
  std::vector<uint8_t> index;
  Put32(index, static_cast<uint32_t>(entries_.size()));
  Put32(index, namesFlag_);
  for (const Entry& entry : entries_) {
    PutType(index, entry.type);
    Put32(index, static_cast<uint32_t>(entry.number));
    Put32(index, entry.offset);
    Put32(index, entry.size);
  }
  index.resize(index.size() + PRF_INDEX_SPARE_BYTES, 0);
  std::vector<uint8_t> header;
  Put32(header, 1);
  for (char c : {'P', 'R', 'F', '\0'}) header.push_back(static_cast<uint8_t>(c));
  Put32(header, PRF_VERSION);
  Put32(header, PRF_INITIAL_SIZE);
  Put32(header, static_cast<uint32_t>(index.size()));
  Put32(header, indexOffset);
  static_assert(PRF_INDEX_HEAD_BYTES + PRF_ENTRY_BYTES + PRF_INDEX_SPARE_BYTES == 40);
  if (std::fseek(file_, indexOffset, SEEK_SET) != 0 ||
      std::fwrite(index.data(), 1, index.size(), file_) != index.size())
    return false;
  if (std::fseek(file_, 0, SEEK_SET) != 0 ||
      std::fwrite(header.data(), 1, header.size(), file_) != header.size())
    return false;
  std::fflush(file_);
  // The file is never shortened, so after a deletion the old, larger length still holds.
  fileLength_ = std::max<int64_t>(fileLength_, indexOffset + static_cast<int64_t>(index.size()));
  return true;
}

bool PRF::AppendEntry(FILE* source, const void* bytes, int32_t byteCount, uint32_t type,
                      int32_t number, const char* name) {
  if (RefuseOnZip() || !file_) return false;
  // Replaces an entry of the same type and number. The result is ignored because finding none is
  // the usual case.
  DeleteEntry(type, number);
  uint32_t offset = PRF_HEADER_BYTES;
  // New data goes behind the furthest entry, over the old index, which is written again after it.
  for (const Entry& entry : entries_) offset = std::max(offset, entry.offset + entry.size);
  if (std::fseek(file_, offset, SEEK_SET) != 0) return false;
  uint32_t written = 0;
  if (namesFlag_) {
    std::string stored = name ? name : "";
    if (stored.size() >= PRF_MAX_NAME) stored.resize(PRF_MAX_NAME - 1);
    // The terminating zero is written and counted as well, so a null name takes one byte.
    if (std::fwrite(stored.c_str(), 1, stored.size() + 1, file_) != stored.size() + 1) return false;
    written += static_cast<uint32_t>(stored.size() + 1);
  }
  if (source) {
    uint8_t chunk[PRF_COPY_CHUNK];
    std::size_t got = 0;
    // Copies from the source's current position to its end; byteCount plays no part here.
    while ((got = std::fread(chunk, 1, sizeof chunk, source)) > 0) {
      if (std::fwrite(chunk, 1, got, file_) != got) return false;
      written += static_cast<uint32_t>(got);
    }
  } else if (byteCount > 0) {
    if (std::fwrite(bytes, 1, byteCount, file_) != static_cast<std::size_t>(byteCount))
      return false;
    written += static_cast<uint32_t>(byteCount);
  }
  Entry entry;
  entry.type = type;
  entry.number = number;
  entry.offset = offset;
  entry.size = written;
  entries_.push_back(entry);
  SortIndex();
  // The new index starts right behind the data just written.
  return WriteIndexAndHeader(offset + written);
}

bool PRF::AddFile(const char* sourcePath, uint32_t type, int32_t number, const char* name) {
  if (RefuseOnZip()) return false;
  FILE* source = std::fopen(ResolvePath(sourcePath ? sourcePath : "").c_str(), "rb");
  if (!source) {
    DebugPrint("Error opening file: %s.\n", sourcePath ? sourcePath : "");
    return false;
  }
  // The source is closed here because it was opened here; AddFileFrom leaves its caller's stream
  // open.
  bool added = AddFileFrom(source, type, number, name);
  std::fclose(source);
  return added;
}

bool PRF::AddFileFrom(FILE* source, uint32_t type, int32_t number, const char* name) {
  if (!source) return false;
  return AppendEntry(source, nullptr, 0, type, number, name);
}

// A byteCount of 0 or less stores an entry without data, holding just its name if names are kept.
bool PRF::AddData(const void* bytes, int32_t byteCount, uint32_t type, int32_t number,
                  const char* name) {
  return AppendEntry(nullptr, bytes, byteCount, type, number, name);
}

// Removes the first match in entries_, closes the gap it leaves and writes the index again.
// Returns false when there is no match.
bool PRF::DeleteEntry(uint32_t type, int32_t number) {
  if (RefuseOnZip() || !file_) return false;
  auto victim = std::find_if(entries_.begin(), entries_.end(),
                             [&](const Entry& e) { return e.type == type && e.number == number; });
  if (victim == entries_.end()) return false;
  std::string typeText = TypeText(type);
  DebugPrint("Deleteing resource %d type '%c%c%c%c'.\n", number, typeText[0], typeText[1],
             typeText[2], typeText[3]);
  // Copied out because erase invalidates the iterator.
  uint32_t gapStart = victim->offset, gapSize = victim->size;
  entries_.erase(victim);
  // Computed without the victim: if that was the last entry, dataEnd is not past gapStart and the
  // loop below moves nothing.
  uint32_t dataEnd = PRF_HEADER_BYTES;
  for (const Entry& entry : entries_) dataEnd = std::max(dataEnd, entry.offset + entry.size);
  // Move every byte after the gap down over it, in chunks.
  uint8_t chunk[PRF_COPY_CHUNK];
  // Works upwards and reads each chunk before writing it lower down, so overlapping ranges stay
  // intact. With a gap of 50 at 100 and data up to 400, bytes 150 to 399 move to 100 to 349.
  for (uint32_t from = gapStart + gapSize; from < dataEnd;) {
    std::size_t n = std::min<std::size_t>(sizeof chunk, dataEnd - from);
    if (!ReadAt(file_, from, chunk, n)) return false;
    // The seek is also needed between a read and a write on the same stream.
    if (std::fseek(file_, from - gapSize, SEEK_SET) != 0 || std::fwrite(chunk, 1, n, file_) != n)
      return false;
    from += static_cast<uint32_t>(n);
  }
  // In that example the data now ends at 350; if nothing lay behind the gap, the end stays as
  // computed.
  uint32_t newEnd = dataEnd > gapStart ? dataEnd - gapSize : dataEnd;
  // Offsets follow the moved bytes: an entry at 150 now starts at 100.
  for (Entry& entry : entries_)
    if (entry.offset > gapStart) entry.offset -= gapSize;
  SortIndex();
  return WriteIndexAndHeader(std::max<uint32_t>(newEnd, PRF_HEADER_BYTES));
}

// Writes entries of the listed types to files named number and extension. Returns how many entries
// were looked at, including those skipped or not written.
int32_t PRF::ExportEntries() {
  struct ExportType {
    uint32_t type;
    const char* extension;
  };
  auto pack = [](const char* t) { return MakeResourceType(t); };
  const ExportType table[] = {{pack("WAVE"), "WAV"}, {pack("PAL "), "PAL"}, {pack("SYNC"), "RLS"},
                              {pack("FONT"), "FNT"}, {pack("PLYR"), "PLY"}, {pack("WAZ "), "WAZ"},
                              {pack("SONG"), "SNG"}, {pack("TEX "), "TEX"}, {pack("CPLY"), "CPL"}};
  const uint32_t sync = pack("SYNC");
  int32_t looked = 0;
  for (const Entry& entry : entries_) {
    ++looked;
    const ExportType* match = nullptr;
    for (const ExportType& candidate : table)
      if (candidate.type == entry.type) match = &candidate;
    // Number 0 marks placeholders and unreadable ZIP names, which hold no resource.
    if (!match || entry.number == 0) continue;
    std::unique_ptr<uint8_t[]> data;
    int32_t size = 0;
    if (!ReadEntry(entry.type, entry.number, &data, &size)) continue;
    // SYNC data is exported with the bytes of each 16-bit unit exchanged. With 5 bytes, 0 and 1
    // and then 2 and 3 trade places, and byte 4 stays.
    if (entry.type == sync)
      for (int32_t i = 0; i + 1 < size; i += 2) std::swap(data[i], data[i + 1]);
    std::string name = std::to_string(entry.number) + "." + match->extension;
    DebugPrint("%s\n", name.c_str());
    // The name is relative, so the file lands in the user's folder.
    FILE* out = std::fopen(ResolveWritePath(name).c_str(), "wb");
    if (!out) continue;
    std::fwrite(data.get(), 1, static_cast<std::size_t>(size), out);
    std::fclose(out);
  }
  return looked;
}
