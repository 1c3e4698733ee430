// Little-endian fixed-width fields: the one reader and writer of every stored file's byte layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Loads and stores at a known place, for records whose size was checked before.
inline uint16_t LoadLE16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t LoadLE32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline int32_t LoadLEInt32(const uint8_t* p) {
  return static_cast<int32_t>(LoadLE32(p));
}

inline void StoreLE16(uint8_t* p, uint16_t value) {
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}

inline void StoreLE32(uint8_t* p, uint32_t value) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline void StoreLEInt32(uint8_t* p, int32_t value) {
  StoreLE32(p, static_cast<uint32_t>(value));
}

// Reads fields in order from a buffer and refuses to read past its end: a read that does not fit
// fails and leaves the position where it was.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(data ? size : 0) {}
  explicit ByteReader(const std::vector<uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}

  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return size_ - position_; }

  bool ReadUInt8(uint8_t& value) {
    const uint8_t* p = Take(1);
    if (p) value = p[0];
    return p != nullptr;
  }
  bool ReadUInt16(uint16_t& value) {
    const uint8_t* p = Take(2);
    if (p) value = LoadLE16(p);
    return p != nullptr;
  }
  bool ReadUInt32(uint32_t& value) {
    const uint8_t* p = Take(4);
    if (p) value = LoadLE32(p);
    return p != nullptr;
  }
  bool ReadInt32(int32_t& value) {
    const uint8_t* p = Take(4);
    if (p) value = LoadLEInt32(p);
    return p != nullptr;
  }
  bool ReadBytes(void* out, std::size_t count) {
    const uint8_t* p = Take(count);
    if (p && count) std::memcpy(out, p, count);
    return p != nullptr;
  }
  // The next count bytes, or null when fewer remain.
  const uint8_t* Take(std::size_t count) {
    if (Remaining() < count) return nullptr;
    const uint8_t* p = data_ + position_;
    position_ += count;
    return p;
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// Appends fields in order to a byte vector.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

  void WriteUInt8(uint8_t value) { out_.push_back(value); }
  void WriteUInt16(uint16_t value) {
    uint8_t bytes[2];
    StoreLE16(bytes, value);
    out_.insert(out_.end(), bytes, bytes + 2);
  }
  void WriteUInt32(uint32_t value) {
    uint8_t bytes[4];
    StoreLE32(bytes, value);
    out_.insert(out_.end(), bytes, bytes + 4);
  }
  void WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
  void WriteBytes(const void* bytes, std::size_t count) {
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    out_.insert(out_.end(), p, p + count);
  }
  void WriteZeros(std::size_t count) { out_.insert(out_.end(), count, 0); }

 private:
  std::vector<uint8_t>& out_;
};
