// Hand-made archive bytes for the archive tests: the exact layouts, written field by field.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace archivebytes {

// Writes the low byte first, so 0xBEEF becomes EF BE. Bits above the lowest 16 are dropped
// silently, so counts and lengths passed here must stay below 65536.
inline void Put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// The value 1 becomes 01 00 00 00, or 00 00 00 01 when swapped, because the shifts then run 24,
// 16, 8, 0 instead of 0, 8, 16, 24.
inline void Put32(std::string& out, uint32_t v, bool swapped = false) {
  for (int i = 0; i < 4; ++i) {
    int shift = swapped ? 8 * (3 - i) : 8 * i;
    out.push_back(static_cast<char>((v >> shift) & 0xFF));
  }
}

// The type must point to at least four readable characters, as exactly four are copied whatever
// they hold.
struct PrfItem {
  const char* type;  // four characters
  int32_t number;
  std::string data;
};

// A version-2 ".prf" archive without names, optionally in the other byte order.
inline std::string MakePrf(const std::vector<PrfItem>& items, bool swapped = false) {
  std::string body;
  std::vector<uint32_t> offsets;
  for (const PrfItem& item : items) {
    // Offsets count from the start of the archive, and the header takes 24 bytes: six fields of
    // four. With a first item of 10 bytes, the items start at 24 and 34. The offset has to be
    // taken before the data is appended.
    offsets.push_back(24 + static_cast<uint32_t>(body.size()));
    body += item.data;
  }
  std::string index;
  Put32(index, static_cast<uint32_t>(items.size()), swapped);
  Put32(index, 0, swapped);
  for (std::size_t i = 0; i < items.size(); ++i) {
    index.append(items[i].type, 4);
    Put32(index, static_cast<uint32_t>(items[i].number), swapped);
    Put32(index, offsets[i], swapped);
    Put32(index, static_cast<uint32_t>(items[i].data.size()), swapped);
  }
  std::string out;
  Put32(out, 1, swapped);
  // The explicit length keeps the zero byte that ends the tag. The tag is text, so it stays the
  // same in both byte orders.
  out.append("PRF\0", 4);
  Put32(out, 2, swapped);
  Put32(out, 64, swapped);
  Put32(out, static_cast<uint32_t>(index.size()), swapped);
  // The index follows the data, so its position is the header size plus the body size, and its own
  // length is 8 bytes plus 16 for each item.
  Put32(out, 24 + static_cast<uint32_t>(body.size()), swapped);
  return out + body + index;
}

// The old layout: 16-bit count and names flag, 16-bit numbers.
inline std::string MakeOldPrf(const std::vector<PrfItem>& items) {
  std::string body;
  std::string index;
  Put16(index, static_cast<uint32_t>(items.size()));
  Put16(index, 0);
  for (const PrfItem& item : items) {
    index.append(item.type, 4);
    Put16(index, static_cast<uint32_t>(item.number));
    Put16(index, 0xBEEF);  // unused
    // The body grows only after this line, so its size is still the start of this item. Each entry
    // takes 16 bytes, as in the newer layout, but the index starts with 4 bytes instead of 8.
    Put32(index, 24 + static_cast<uint32_t>(body.size()));
    Put32(index, static_cast<uint32_t>(item.data.size()));
    body += item.data;
  }
  std::string out;
  Put32(out, 0xABCD0001);  // only the low half is the byte-order mark
  out.append("PRF\0", 4);
  Put32(out, 1);
  Put32(out, 64);
  Put32(out, static_cast<uint32_t>(index.size()));
  Put32(out, 24 + static_cast<uint32_t>(body.size()));
  return out + body + index;
}

inline std::string RawDeflate(const std::string& data) {
  z_stream stream;
  std::memset(&stream, 0, sizeof stream);
  // Negative window bits make zlib write a bare deflate stream without its header and checksum,
  // which is the form a ZIP member holds.
  deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  // The bound is the worst-case size for these settings, so one deflate call with Z_FINISH can
  // complete the stream. It has to be asked for after deflateInit2.
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  // Drops the unused tail, leaving just the bytes that deflate wrote.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

struct ZipItem {
  ZipItem(std::string memberName, std::string memberData, bool deflate = false)
      : name(std::move(memberName)), data(std::move(memberData)), deflated(deflate) {}
  std::string name;
  std::string data;  // what the member holds once read
  bool deflated = false;
  // Overrides for hostile archives; 0 keeps the true value.
  uint32_t declaredUncompressed = 0;
  // An empty string means no override, so this field cannot ask for a member with no stored bytes.
  std::string storedOverride;  // bytes stored in place of the (compressed) data
};

// Builds the local headers with their data and the central directory side by side in one pass,
// then joins them with the end record. The comment's length is written as 16 bits, so it must stay
// below 65536 bytes.
inline std::string MakeZip(const std::vector<ZipItem>& items, const std::string& comment = "") {
  std::string body, directory;
  for (const ZipItem& item : items) {
    std::string stored = item.deflated ? RawDeflate(item.data) : item.data;
    // The checksum and default uncompressed size still describe the item's data, while the stored
    // size follows the override.
    if (!item.storedOverride.empty()) stored = item.storedOverride;
    uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(item.data.data()),
                                               static_cast<uInt>(item.data.size())));
    uint32_t uncompressed = item.declaredUncompressed ? item.declaredUncompressed
                                                      : static_cast<uint32_t>(item.data.size());
    // Taken before the local header is appended, so the directory entry points at that header.
    uint32_t offset = static_cast<uint32_t>(body.size());
    // Both headers share this run of 26 bytes, from the version needed to the length of the extra
    // field. Writing it through one lambda keeps the two copies of each member identical.
    auto common = [&](std::string& out) {
      Put16(out, 20);
      Put16(out, 0);
      Put16(out, item.deflated ? 8 : 0);
      Put16(out, 0);
      // A packed DOS date with day 1, month 1 and year 0, which is 1 January 1980. Zero would mean
      // month 0 and day 0.
      Put16(out, 0x21);
      Put32(out, crc);
      Put32(out, static_cast<uint32_t>(stored.size()));
      Put32(out, uncompressed);
      Put16(out, static_cast<uint32_t>(item.name.size()));
      Put16(out, 0);
    };
    Put32(body, 0x04034b50);
    common(body);
    body += item.name + stored;
    Put32(directory, 0x02014b50);
    Put16(directory, 20);
    common(directory);
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, 0);
    Put32(directory, 0);
    Put32(directory, offset);
    directory += item.name;
  }
  std::string end;
  Put32(end, 0x06054b50);
  Put16(end, 0);
  Put16(end, 0);
  Put16(end, static_cast<uint32_t>(items.size()));
  Put16(end, static_cast<uint32_t>(items.size()));
  Put32(end, static_cast<uint32_t>(directory.size()));
  // The directory comes straight after the members, so the body size is its offset.
  Put32(end, static_cast<uint32_t>(body.size()));
  Put16(end, static_cast<uint32_t>(comment.size()));
  return body + directory + end + comment;
}

}  // namespace archivebytes
