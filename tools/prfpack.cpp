// Packs, lists, edits and unpacks resource archives for the data build and for developers.
//
//   prfpack pack <archive> <list file>   list lines: "<TYPE> <NUMBER> <file>"; an archive whose
//                                        name ends in .zip or .pod is written as ZIP, others .prf
//   prfpack list <archive>
//   prfpack delete <archive> <TYPE> <NUMBER>
//   prfpack export <archive>             writes the exportable entries into the current folder
//
// The archive is written to a temporary file next to it and renamed into place.
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/prf.h"
#include "gexlib/platform/resource.h"

namespace {

// One entry to pack. ReadList lets through only numbers from 1 to INT32_MAX and refuses a second
// item with the same type and number.
struct Item {
  uint32_t type;
  int32_t number;
  std::string path;
};

// Puts the current folder in front of a relative path without resolving ".." or links. If the
// folder cannot be found out, the path comes back as it was. An empty path turns into the folder
// with a slash, so callers must test for emptiness beforehand.
std::string Absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

// Compares the ending without regard to ASCII case. The length test comes first so that the substr
// start cannot wrap below zero; it also means a path made of the suffix alone does not match.
bool IsZipName(const std::string& path) {
  auto ends = [&](const char* tail) {
    std::size_t n = std::strlen(tail);
    return path.size() > n &&
           AsciiEqualsNoCase(std::string_view(path).substr(path.size() - n), tail);
  };
  return ends(".zip") || ends(".pod");
}

bool ReadWhole(const std::string& path, std::vector<uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Stops at the first bad line with its number. Empty lines are skipped but still counted, so the
// number in a message matches the list file.
bool ReadList(const std::string& listPath, std::vector<Item>* items) {
  std::ifstream in(listPath);
  if (!in) {
    std::fprintf(stderr, "prfpack: cannot read %s\n", listPath.c_str());
    return false;
  }
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string type, path;
    // Held in 64 bits so that the range check sees the real value: 4294967297 would become 1 if it
    // were narrowed first. Text that is not a number leaves 0 here, which the check refuses.
    long long number = 0;
    fields >> type >> number;
    // Takes the rest of the line after the blanks, so a file name may contain spaces.
    std::getline(fields >> std::ws, path);
    Item item{0, static_cast<int32_t>(number), Absolute(path)};
    // The emptiness test is on path, not item.path, because Absolute has already put the folder in
    // front of the latter.
    if (!PackResourceType(type.c_str(), &item.type) || number <= 0 || number > INT32_MAX ||
        path.empty()) {
      std::fprintf(stderr, "prfpack: %s:%d: expected \"<TYPE> <NUMBER> <file>\"\n",
                   listPath.c_str(), lineNumber);
      return false;
    }
    for (const Item& earlier : *items) {
      if (earlier.type == item.type && earlier.number == item.number) {
        std::fprintf(stderr, "prfpack: %s:%d: %d.%s is listed twice\n", listPath.c_str(),
                     lineNumber, item.number, ResourceTypeText(item.type).c_str());
        return false;
      }
    }
    items->push_back(item);
  }
  return true;
}

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  ByteWriter(out).WriteUInt16(static_cast<uint16_t>(v));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  ByteWriter(out).WriteUInt32(v);
}

// Raw deflate of a whole buffer; false when zlib fails.
bool Deflate(const std::vector<uint8_t>& in, std::vector<uint8_t>* out) {
  // Zeroed fields make zlib use its own allocation functions.
  z_stream stream;
  std::memset(&stream, 0, sizeof stream);
  // Negative window bits ask for raw deflate without the zlib header and checksum, which is the
  // form a ZIP member holds.
  if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return false;
  // With room for the worst case, a single deflate call with Z_FINISH can take the whole input.
  // The buffer is cut to the bytes produced afterwards.
  out->resize(deflateBound(&stream, static_cast<uLong>(in.size())));
  stream.next_in = const_cast<Bytef*>(in.data());
  stream.avail_in = static_cast<uInt>(in.size());
  stream.next_out = out->data();
  stream.avail_out = static_cast<uInt>(out->size());
  int result = deflate(&stream, Z_FINISH);
  out->resize(stream.total_out);
  deflateEnd(&stream);
  return result == Z_STREAM_END;
}

// Trailing blanks of the type text are dropped: number 1200 with the text "TEX " becomes
// "1200.tex".
std::string MemberName(const Item& item) {
  std::string type = ResourceTypeText(item.type);
  while (!type.empty() && type.back() == ' ') type.pop_back();
  return std::to_string(item.number) + "." + AsciiLowered(type);
}

// A plain ZIP archive: sizes in the local headers, no data descriptors, no comment; each member
// deflated when that makes it smaller. The time stamp is fixed so that the build is repeatable.
bool WriteZip(const std::string& path, const std::vector<Item>& items) {
  // A DOS date holds the years since 1980 from bit 9, the month from bit 5 and the day below,
  // which gives 33 here.
  constexpr uint32_t DOS_DATE_1980_01_01 = (0 << 9) | (1 << 5) | 1;
  std::vector<uint8_t> body, directory;
  for (const Item& item : items) {
    std::vector<uint8_t> data, packed;
    if (!ReadWhole(item.path, &data)) {
      std::fprintf(stderr, "prfpack: cannot read %s\n", item.path.c_str());
      return false;
    }
    uint32_t crc = static_cast<uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
    // An empty file is stored as it is, since its deflated form cannot be smaller than 0 bytes.
    bool deflated = Deflate(data, &packed) && packed.size() < data.size();
    const std::vector<uint8_t>& stored = deflated ? packed : data;
    std::string name = MemberName(item);
    // Must be taken before the local header is appended. If the first member has a 5-letter name
    // and 100 stored bytes, the second starts at 30 + 5 + 100 = 135.
    uint32_t localOffset = static_cast<uint32_t>(body.size());
    // These ten fields stand in the same order in the local header and in the directory record, so
    // one lambda writes both and they cannot disagree. The CRC and the last size describe the
    // unpacked data.
    auto common = [&](std::vector<uint8_t>& out) {
      Put16(out, 20);  // version needed
      Put16(out, 0);   // flags
      Put16(out, deflated ? 8 : 0);
      Put16(out, 0);  // time
      Put16(out, DOS_DATE_1980_01_01);
      Put32(out, crc);
      Put32(out, static_cast<uint32_t>(stored.size()));
      Put32(out, static_cast<uint32_t>(data.size()));
      Put16(out, static_cast<uint32_t>(name.size()));
      Put16(out, 0);  // extra length
    };
    Put32(body, 0x04034b50);
    common(body);
    body.insert(body.end(), name.begin(), name.end());
    body.insert(body.end(), stored.begin(), stored.end());
    Put32(directory, 0x02014b50);
    Put16(directory, 20);  // version made by
    common(directory);
    Put16(directory, 0);  // comment length
    Put16(directory, 0);  // disk
    Put16(directory, 0);  // internal attributes
    Put32(directory, 0);  // external attributes
    Put32(directory, localOffset);
    directory.insert(directory.end(), name.begin(), name.end());
  }
  std::vector<uint8_t> end;
  Put32(end, 0x06054b50);
  Put16(end, 0);
  Put16(end, 0);
  Put16(end, static_cast<uint32_t>(items.size()));
  Put16(end, static_cast<uint32_t>(items.size()));
  // The directory's size, then its offset. The offset equals the body's size because the directory
  // is written straight after the body.
  Put32(end, static_cast<uint32_t>(directory.size()));
  Put32(end, static_cast<uint32_t>(body.size()));
  Put16(end, 0);
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = true;
  for (const std::vector<uint8_t>* part : {&body, &directory, &end}) {
    if (!part->empty()) ok = ok && std::fwrite(part->data(), 1, part->size(), out) == part->size();
  }
  // fclose comes first in the test so that the file is closed even after a failed write, and so
  // that an error while flushing counts as a failure.
  return std::fclose(out) == 0 && ok;
}

// The archive object is destroyed on return, before Pack renames the file.
bool WritePrf(const std::string& path, const std::vector<Item>& items) {
  PRF archive;
  if (!archive.Create(path.c_str())) return false;
  for (const Item& item : items) {
    if (!archive.AddFile(item.path.c_str(), item.type, item.number, "")) return false;
  }
  return true;
}

int Pack(const std::string& archivePath, const std::string& listPath) {
  std::vector<Item> items;
  if (!ReadList(listPath, &items)) return 1;
  std::string temporary = archivePath + ".tmp";
  // The format is chosen by the final name, since the temporary one ends in .tmp. An existing
  // archive stays as it was until the rename succeeds.
  bool written = IsZipName(archivePath) ? WriteZip(temporary, items) : WritePrf(temporary, items);
  if (!written || std::rename(temporary.c_str(), archivePath.c_str()) != 0) {
    std::fprintf(stderr, "prfpack: cannot write %s\n", archivePath.c_str());
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}

int List(const std::string& archivePath) {
  PRF archive;
  if (!archive.Open(archivePath.c_str(), "rb")) {
    std::fprintf(stderr, "prfpack: %s is not a readable archive\n", archivePath.c_str());
    return 1;
  }
  for (const PRF::Entry& entry : archive.GetEntries()) {
    // Entries numbered 0 are left out of the listing; ReadList refuses that number, so nothing
    // packed from a list is hidden by this.
    if (entry.number == 0) continue;
    std::printf("%s %d %u\n", ResourceTypeText(entry.type).c_str(), entry.number, entry.size);
  }
  return 0;
}

// Works on a copy because the archive is opened for writing and changed in place. A failed
// deletion removes the copy and leaves the original alone. An unknown type returns 2 before a file
// is touched.
int Delete(const std::string& archivePath, const char* typeText, const char* numberText) {
  uint32_t type = 0;
  if (!PackResourceType(typeText, &type)) return 2;
  std::string temporary = archivePath + ".tmp";
  std::vector<uint8_t> bytes;
  if (!ReadWhole(archivePath, &bytes)) return 1;
  {
    // The block closes the stream, so the copy is flushed to disk before PRF opens it.
    std::ofstream copy(temporary, std::ios::binary);
    copy.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  PRF archive;
  bool deleted = archive.Open(temporary.c_str(), "rb+") &&
                 archive.DeleteEntry(type, static_cast<int32_t>(std::atol(numberText)));
  // Closed before the rename, so that the finished file is what moves into place.
  archive.Close();
  if (!deleted || std::rename(temporary.c_str(), archivePath.c_str()) != 0) {
    std::remove(temporary.c_str());
    std::fprintf(stderr, "prfpack: nothing deleted\n");
    return 1;
  }
  return 0;
}

int Export(const std::string& archivePath) {
  PRF archive;
  if (!archive.Open(archivePath.c_str(), "rb")) return 1;
  archive.ExportEntries();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "pack") return Pack(Absolute(args[1]), Absolute(args[2]));
  if (args.size() == 2 && args[0] == "list") return List(Absolute(args[1]));
  // args leaves out the program name, so argv[3] and argv[4] are args[2] and args[3], the type and
  // the number.
  if (args.size() == 4 && args[0] == "delete") return Delete(Absolute(args[1]), argv[3], argv[4]);
  if (args.size() == 2 && args[0] == "export") return Export(Absolute(args[1]));
  std::fprintf(stderr,
               "usage: prfpack pack <archive> <list> | list <archive> | "
               "delete <archive> <TYPE> <NUMBER> | export <archive>\n");
  return 2;
}
