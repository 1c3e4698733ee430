/*
 * Converts between the fixed-layout proverbs block and a list of texts. ParseProverbsBlock copies
 * raw bytes into the block without judging them, so the count and the spans are checked at each
 * lookup, when GetProverbText calls UsableProverbCount and IsProverbSpanInArea. BuildProverbsFile
 * goes the other way and writes the layout the parser expects.
 */
#include "games/words/model/proverbsfile.h"

#include <algorithm>
#include <cstring>

#include "gexlib/platform/littleendian.h"

void ParseProverbsBlock(const uint8_t* bytes, std::size_t size, ProverbsInfo* info) {
  std::memset(info, 0, sizeof *info);
  if (!bytes) return;
  // The count and the entries are little-endian int32, then the text; what is missing stays zero.
  constexpr std::size_t kWordBytes = offsetof(ProverbsInfo, text);
  // The reader sees no more than the 16,004 bytes before the text, so a count or an entry is never
  // read out of the text area.
  ByteReader reader(bytes, std::min(size, kWordBytes));
  bool more = reader.ReadInt32(info->count);
  for (auto& entry : info->entries) {
    // Once a read fails, more stays false and the remaining words keep the zeros of the memset.
    for (int32_t& word : entry) more = more && reader.ReadInt32(word);
  }
  if (size > kWordBytes) {
    std::size_t text = std::min(size - kWordBytes, sizeof info->text);
    std::memcpy(info->text, bytes + kWordBytes, text);
  }
}

bool IsProverbSpanInArea(int32_t start, int32_t end) {
  constexpr int32_t area = static_cast<int32_t>(PROVERBS_TEXT_BYTES);
  return start >= 0 && end >= start && end <= area;
}

int32_t UsableProverbCount(const ProverbsInfo& info) {
  return std::clamp(info.count, 0, PROVERBS_MAX_ENTRIES);
}

bool GetProverbText(const ProverbsInfo& info, int32_t index, std::string* text) {
  text->clear();
  if (index < 0 || index >= UsableProverbCount(info)) return false;
  const int32_t start = info.entries[index][0];
  const int32_t end = info.entries[index][1];
  if (!IsProverbSpanInArea(start, end)) return false;
  // The span check must come first: it bounds both this pointer and the strnlen below. An entry
  // whose start equals its end gives an empty text and still returns true.
  const char* first = reinterpret_cast<const char*>(info.text + start);
  text->assign(first, strnlen(first, static_cast<std::size_t>(end - start)));
  return true;
}

bool BuildProverbsFile(const std::vector<std::string>& texts, std::vector<uint8_t>* file) {
  if (texts.size() > static_cast<std::size_t>(PROVERBS_MAX_ENTRIES)) return false;
  // The texts gather here first, because the entries with their spans come before them in the
  // file.
  std::vector<uint8_t> area;
  std::vector<uint8_t> out;
  ByteWriter writer(out);
  writer.WriteInt32(static_cast<int32_t>(texts.size()));
  for (int32_t i = 0; i < PROVERBS_MAX_ENTRIES; ++i) {
    int32_t start = 0;
    int32_t end = 0;
    if (static_cast<std::size_t>(i) < texts.size()) {
      const std::string& text = texts[static_cast<std::size_t>(i)];
      // Each text ends in a zero in the area too, for readers that stop at one.
      if (area.size() + text.size() + 1 > PROVERBS_TEXT_BYTES) return false;
      // With "AB" and "CDE" the spans are 0 to 2 and 3 to 6: the end leaves out the zero, and the
      // next start lies behind it.
      start = static_cast<int32_t>(area.size());
      end = start + static_cast<int32_t>(text.size());
      area.insert(area.end(), text.begin(), text.end());
      area.push_back(0);
    }
    writer.WriteInt32(start);
    writer.WriteInt32(end);
    writer.WriteInt32(0);
    writer.WriteInt32(0);
  }
  writer.WriteBytes(area.data(), area.size());
  writer.WriteZeros(PROVERBS_TEXT_BYTES - area.size());
  *file = std::move(out);
  return true;
}
