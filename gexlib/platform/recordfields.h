// Stored records described once: a record's field list, written as a template over an Io, walks
// its fields in order through the size counter (for the static_assert on its size), the writer or
// the reader below, so the three can never disagree on the layout.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "gexlib/platform/littleendian.h"

struct RecordSizeCounter {
  std::size_t bytes = 0;
  constexpr void I32(const int32_t&) { bytes += 4; }
  constexpr void U8(const uint8_t&) { bytes += 1; }
  constexpr void F64(const double&) { bytes += 8; }
  constexpr void Pad(std::size_t count) { bytes += count; }
  template <std::size_t N>
  constexpr void Bytes(const uint8_t (&)[N]) {
    bytes += N;
  }
};

// The stored size of a T as its field list counts it.
template <class T, void (*Fields)(RecordSizeCounter&, const T&)>
constexpr std::size_t StoredRecordSize() {
  RecordSizeCounter counter;
  const T value{};
  Fields(counter, value);
  return counter.bytes;
}

// Writes every field; padding as zeros, byte arrays as they are.
struct RecordWriter {
  ByteWriter& out;
  void I32(const int32_t& value) { out.WriteInt32(value); }
  void U8(const uint8_t& value) { out.WriteUInt8(value); }
  void F64(const double& value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    out.WriteUInt32(uint32_t(bits));
    out.WriteUInt32(uint32_t(bits >> 32));
  }
  void Pad(std::size_t count) { out.WriteZeros(count); }
  template <std::size_t N>
  void Bytes(const uint8_t (&bytes)[N]) {
    out.WriteBytes(bytes, N);
  }
};

// Reads every field; a short input leaves `ok` false (the caller then drops what was read).
struct RecordReader {
  ByteReader& in;
  bool ok = true;
  void I32(int32_t& value) { ok = in.ReadInt32(value) && ok; }
  void U8(uint8_t& value) { ok = in.ReadUInt8(value) && ok; }
  void F64(double& value) {
    uint32_t low = 0, high = 0;
    ok = in.ReadUInt32(low) && in.ReadUInt32(high) && ok;
    value = std::bit_cast<double>(uint64_t(high) << 32 | low);
  }
  void Pad(std::size_t count) { ok = in.Take(count) != nullptr && ok; }
  template <std::size_t N>
  void Bytes(uint8_t (&bytes)[N]) {
    ok = in.ReadBytes(bytes, N) && ok;
  }
};
