// Resource archives (.prf or ZIP): read with every count and offset checked, and written.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gexlib/platform/object.h"

// A resource archive: the program's own ".prf" format (an indexed file of entries named by type and
// number) or a ZIP archive (a path ending in ".zip" or ".pod"), whose member names carry the number
// and the type ("2300099.tex"). Archives are outside input: every count, offset and size is checked
// against the file, a bad entry is reported and left out, and the good ones are still found.
class PRF : public Object {
 public:
  // One entry of the index; offset and size are those of the stored bytes (for a ".prf" archive
  // with names, the stored name included; for a ZIP member, the local header's offset and the
  // compressed size).
  struct Entry {
    uint32_t type = 0;
    int32_t number = 0;
    uint32_t offset = 0;
    uint32_t size = 0;
    // ZIP members only.
    uint16_t method = 0;
    uint16_t flags = 0;
    uint32_t uncompressedSize = 0;
  };

  PRF();
  ~PRF() override;

  // Opens the archive and reads its index; false when the file does not open or holds no readable
  // index (the object then finds nothing). `mode` is the fopen mode ("rb", or "rb+" to edit).
  bool Open(const char* path, const char* mode = "rb");
  void Close();

  // Index of the entry in the sorted index, or -1.
  int32_t FindEntry(uint32_t type, int32_t number) const;
  bool HasEntry(uint32_t type, int32_t number) const;
  // Positions the archive's own file at the entry's data and gives its offset and length (for a
  // ZIP member: the local header's offset and the compressed length). Null when it is missing.
  FILE* OpenEntry(uint32_t type, int32_t number, int32_t* offset, int32_t* length);
  // The entry's bytes (decompressed for a deflated ZIP member) in new memory; false with no data
  // when the entry is missing or damaged.
  bool ReadEntry(uint32_t type, int32_t number, std::unique_ptr<uint8_t[]>* data, int32_t* size);

  // Writing (".prf" only; on a ZIP archive each reports an assertion and does nothing).
  bool Create(const char* path);
  bool AddFile(const char* sourcePath, uint32_t type, int32_t number, const char* name);
  bool AddFileFrom(FILE* source, uint32_t type, int32_t number, const char* name);
  bool AddData(const void* bytes, int32_t byteCount, uint32_t type, int32_t number,
               const char* name);
  bool DeleteEntry(uint32_t type, int32_t number);
  // Writes every entry of an exportable type to "<number>.<ext>" in the current folder; the number
  // of entries looked at.
  int32_t ExportEntries();

  bool IsZip() const { return format_ == FORMAT_ZIP; }
  const std::string& GetPath() const { return path_; }
  bool HasNames() const { return namesFlag_ != 0; }
  // The index in file order, as read (bad entries left out).
  const std::vector<Entry>& GetEntries() const { return entries_; }

  static constexpr int32_t FORMAT_PRF = 0;
  static constexpr int32_t FORMAT_ZIP = 1;

 private:
  bool ReadIndex();
  bool ReadZipDirectory();
  void SortIndex();
  bool ReadZipMember(const Entry& entry, std::unique_ptr<uint8_t[]>* data, int32_t* size);
  bool LocateNamedData(const Entry& entry, uint32_t* offset, uint32_t* length);
  bool WriteIndexAndHeader(uint32_t indexOffset);
  bool AppendEntry(FILE* source, const void* bytes, int32_t byteCount, uint32_t type,
                   int32_t number, const char* name);
  bool RefuseOnZip();

  int32_t format_ = FORMAT_PRF;
  FILE* file_ = nullptr;
  int64_t fileLength_ = 0;
  std::string path_;
  uint32_t namesFlag_ = 0;
  std::vector<Entry> entries_;
  std::vector<Entry> sorted_;
};

// One raw-deflate decompression of a whole buffer. Zero when the stream ended with the output it
// declared; otherwise zlib's error (a stream that did not finish within the buffer is a buffer
// error). `outputSize` is in: the buffer's size, out: the bytes produced.
int InflateRaw(uint8_t* output, uint32_t* outputSize, const uint8_t* input, uint32_t inputSize);
