/*
 * Keeps a word list as fixed-size records grouped by word length, and writes such a file from
 * lists of words. Load reads the bytes and hands them to Parse, which checks the whole file before
 * it stores anything. Count and Record then answer from the stored counts, offsets and record
 * bytes without checking the content again. The offsets stay as the header gives them, counted
 * from the start of the file, although the header itself is not kept.
 */
#include "games/anagrams/model/anagramswordfile.h"

#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/storedfile.h"

namespace {

bool IsWordLetters(const char* letters, int32_t length) {
  for (int32_t i = 0; i < length; ++i)
    if (letters[i] < 'a' || letters[i] > 'z') return false;
  return true;
}

// Returns false whatever the message, so a caller can report and leave in one statement. The error
// pointer may be null.
bool Refuse(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

}  // namespace

bool AnagramsWordFile::Parse(const uint8_t* data, std::size_t size, std::string* error) {
  // Emptied first, and filled only after the last check, so a refused file leaves neither old nor
  // half-read words behind.
  Clear();
  if (!data || size < ANAGRAMS_HEADER_BYTES) return Refuse(error, "the header is cut short");
  if (size > ANAGRAMS_MAX_FILE_BYTES) return Refuse(error, "the file is too large");
  int32_t counts[ANAGRAMS_NUM_LENGTHS];
  int32_t offsets[ANAGRAMS_NUM_LENGTHS];
  for (int32_t i = 0; i < ANAGRAMS_NUM_LENGTHS; ++i) {
    // Each length takes 8 header bytes: for the four-letter words (i = 1) the offset is at byte 8
    // and the count at byte 12.
    offsets[i] = LoadLEInt32(data + 8 * i);
    counts[i] = LoadLEInt32(data + 8 * i + 4);
    const int32_t length = i + ANAGRAMS_MIN_LENGTH;
    const std::string which = "the " + std::to_string(length) + "-letter records";
    if (counts[i] < 0) return Refuse(error, which + " have a negative count");
    // Without records the offset is not checked and may hold any value.
    if (counts[i] == 0) continue;
    // 64-bit sums: a hostile count times the record size does not wrap.
    const int64_t end = int64_t(offsets[i]) + int64_t(counts[i]) * (length + 1);
    // Record subtracts the header size from the offset, so an offset inside the header would point
    // before the block. Ten three-letter records at offset 32 end at 32 + 10 * 4 = 72, so the file
    // needs at least 72 bytes.
    if (offsets[i] < int32_t(ANAGRAMS_HEADER_BYTES) || end > int64_t(size))
      return Refuse(error, which + " lie outside the file");
    for (int32_t r = 0; r < counts[i]; ++r) {
      const char* letters = reinterpret_cast<const char*>(data) + offsets[i] + r * (length + 1);
      if (!IsWordLetters(letters, length))
        return Refuse(error, which + " hold a character that is not a letter a to z");
    }
  }
  block_.assign(data + ANAGRAMS_HEADER_BYTES, data + size);
  for (int32_t i = 0; i < ANAGRAMS_NUM_LENGTHS; ++i) {
    counts_[i] = counts[i];
    offsets_[i] = offsets[i];
  }
  loaded_ = true;
  return true;
}

bool AnagramsWordFile::Load(const std::string& path, std::string* error) {
  // Done before the read, so a missing or unreadable file also drops the words of an earlier load.
  Clear();
  std::string bytes;
  switch (ReadStoredFile(ResolvePath(path), ANAGRAMS_MAX_FILE_BYTES, &bytes)) {
    case StoredRead::kRead:
      break;
    case StoredRead::kMissing:
      return Refuse(error, path + " is missing");
    case StoredRead::kTooLarge:
      return Refuse(error, path + " is too large");
    case StoredRead::kUnreadable:
      return Refuse(error, path + " cannot be read");
  }
  std::string why;
  if (!Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &why))
    return Refuse(error, path + ": " + why);
  return true;
}

void AnagramsWordFile::Clear() {
  loaded_ = false;
  for (int32_t i = 0; i < ANAGRAMS_NUM_LENGTHS; ++i) counts_[i] = offsets_[i] = 0;
  block_.clear();
}

int32_t AnagramsWordFile::Count(int32_t length) const {
  if (length < ANAGRAMS_MIN_LENGTH || length > ANAGRAMS_MAX_LENGTH) return 0;
  return counts_[Index(length)];
}

// Nothing is checked here: the length must be 3 to 6 and i from 0 to Count(length) - 1. With
// four-letter records at offset 72, record 2 starts at 72 - 32 + 2 * 5 = 50 in the block. The
// pointer holds until the next Parse, Load or Clear.
const char* AnagramsWordFile::Record(int32_t length, int32_t i) const {
  return block_.data() + offsets_[Index(length)] - ANAGRAMS_HEADER_BYTES + i * (length + 1);
}

bool BuildAnagramsWordFile(const std::vector<std::string> (&words)[ANAGRAMS_NUM_LENGTHS],
                           std::vector<uint8_t>* file) {
  file->clear();
  ByteWriter out(*file);
  int32_t offset = int32_t(ANAGRAMS_HEADER_BYTES);
  for (int32_t i = 0; i < ANAGRAMS_NUM_LENGTHS; ++i) {
    out.WriteInt32(offset);
    out.WriteInt32(int32_t(words[i].size()));
    // The offsets are worked out before any word is written. They agree with the records because
    // the second loop refuses a word whose length differs from its list's.
    offset += int32_t(words[i].size()) * (i + ANAGRAMS_MIN_LENGTH + 1);
  }
  for (int32_t i = 0; i < ANAGRAMS_NUM_LENGTHS; ++i) {
    for (const std::string& word : words[i]) {
      if (int32_t(word.size()) != i + ANAGRAMS_MIN_LENGTH ||
          !IsWordLetters(word.data(), int32_t(word.size())))
        return false;
      out.WriteBytes(word.data(), word.size());
      out.WriteUInt8(0);
    }
  }
  return true;
}
