/*
 * Turns a voice, a situation and a line number into one resource id, reads the track and count
 * stored under such ids, and remembers in bits which lines were said. The free functions go to the
 * resource manager on each call and keep nothing between calls. CharacterLines adds the state:
 * voices and played run in parallel, one table of marks per voice, and order serves the search by
 * situation id. Init has to come before marks can stick; without tables Row answers null, lines
 * count as unplayed and marking does nothing. ChooseLine ties it together: count, marks and track
 * decide which line is usable.
 */
#include "shell/characterlines.h"

#include <algorithm>
#include <cstring>

#include "gexlib/platform/application.h"
#include "gexlib/platform/asciicase.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"

namespace {

ResourceManager* Resources() {
  return pApp ? pApp->poResourceManager : nullptr;
}

// The size of a resource, 0 when it is missing.
int32_t ResourceSize(uint32_t type, int32_t number) {
  // Each successful Acquire is paired with one Release on the way out, so only the size leaves
  // this function, no pointer into the resource. A resource that has no data counts as size 0.
  ResourceManager* resources = Resources();
  if (!resources || !resources->IsAvailable(type, number)) return 0;
  Resource* resource = resources->Acquire(type, number);
  if (!resource) return 0;
  int32_t size = resource->GetData() ? resource->GetSize() : 0;
  resources->Release(resource);
  return size;
}

}  // namespace

// The count is zeroed before the first look-up, so each later refusal leaves frames empty. A track
// of 6 bytes gives a count of 3 pairs.
bool ReadTrack(int32_t number, TrackFrames* frames) {
  if (!VASSERT(frames)) return false;
  frames->count = 0;
  ResourceManager* resources = Resources();
  if (!resources || !resources->IsAvailable(LINE_TRACK_TYPE, number)) return false;
  Resource* track = resources->Acquire(LINE_TRACK_TYPE, number);
  if (!track) return false;
  const uint8_t* data = track->GetData();
  int32_t size = data ? track->GetSize() : 0;
  bool playable = IsPlayableTrackSize(size);
  // The size check must come before the copy: it is what keeps size within the 1,024 bytes of
  // pairs.
  if (playable) {
    std::memcpy(frames->pairs, data, size_t(size));
    frames->count = size / 2;
  } else if (size > 0) {
    ReportAssertion("false", __FILE__, __LINE__);
    DebugPrint("Track %d of %d bytes refused\n", number, size);
  }
  resources->Release(track);
  return playable;
}

// Voice 12 and situation 345 give 12,034,500. The two limits keep the fields apart: situation
// 10000 would add 1,000,000 and read as the next voice. Voice 999 with situation 9999 is
// 999,999,900, which still fits 32 bits.
int32_t GetLineBase(int32_t voice, int32_t situation) {
  VASSERT(voice < 1000);
  VASSERT(situation < 10000);
  return voice * 1000000 + situation * 100;
}

int32_t MakeLineId(int32_t voice, int32_t situation, int32_t line) {
  VASSERT(line < MAX_LINES_PER_SITUATION);
  return GetLineBase(voice, situation) + line;
}

void SplitLineId(int32_t id, int32_t* voice, int32_t* situation, int32_t* line) {
  if (voice) *voice = id / 1000000;
  if (situation) *situation = id / 100 % 10000;
  if (line) *line = id % 100;
}

int32_t GetLineCount(int32_t voice, int32_t situation) {
  int32_t base = GetLineBase(voice, situation);
  ResourceManager* resources = Resources();
  if (!resources || !resources->IsAvailable(LINE_COUNT_TYPE, base)) return 0;
  Resource* resource = resources->Acquire(LINE_COUNT_TYPE, base);
  if (!resource) return 0;
  int32_t count = 0;
  if (resource->GetData() && resource->GetSize() >= 4) {
    const uint8_t* b = resource->GetData();
    count = LoadLEInt32(b);
  }
  resources->Release(resource);
  // A count beyond the line numbers would mark bits past the situation's row.
  if (count < 0 || count > MAX_LINES_PER_SITUATION) {
    DebugPrint("Line count %d of %d brought into 0 to %d\n", count, base, MAX_LINES_PER_SITUATION);
    count = std::clamp(count, 0, MAX_LINES_PER_SITUATION);
  }
  return count;
}

bool LineExists(int32_t lineId) {
  return IsPlayableTrackSize(ResourceSize(LINE_TRACK_TYPE, lineId));
}

// A row outside the table reports an assertion and answers row 0, so the reference is valid for
// any argument.
const Situation& GetSituationRow(int32_t row) {
  if (row < 0 || row >= NUM_SITUATIONS) {
    ReportAssertion("false", __FILE__, __LINE__);
    return kSituations[0];
  }
  return kSituations[row];
}

int32_t GetNumSituations() {
  return NUM_SITUATIONS;
}

int32_t GetNumVoices() {
  return NUM_VOICES;
}

int32_t FindVoiceByName(const char* name) {
  if (!name) return -1;
  for (const Voice& voice : kVoices)
    if (AsciiEqualsNoCase(voice.name, name)) return voice.id;
  return -1;
}

const char* GetVoiceName(int32_t id) {
  for (const Voice& voice : kVoices)
    if (voice.id == id) return voice.name;
  return nullptr;
}

// Starts from Free, so a second call drops the old marks. The tables are made in the order of
// voiceIds, and Row depends on that: a voice's place in voices is also its place in played.
bool CharacterLines::Init(const std::vector<int32_t>& voiceIds) {
  Free();
  if (voiceIds.empty()) return false;
  voices = voiceIds;
  played.assign(voices.size(), std::vector<uint8_t>(size_t(GetPlayedTableSize()), 0));
  order.resize(NUM_SITUATIONS);
  for (int32_t i = 0; i < NUM_SITUATIONS; ++i) order[size_t(i)] = i;
  // Stable, so that rows sharing an id stay in table order. The binary search then lands on the
  // same first row that the linear search finds before Init.
  std::stable_sort(order.begin(), order.end(),
                   [](int32_t a, int32_t b) { return kSituations[a].id < kSituations[b].id; });
  return true;
}

void CharacterLines::Free() {
  voices.clear();
  played.clear();
  order.clear();
}

// Answers a row of kSituations, not a place in order. An unknown id gives row 0, so its marks
// share that row's 16 bytes.
int32_t CharacterLines::FindSituationIndex(int32_t id) const {
  if (order.empty()) {
    for (int32_t i = 0; i < NUM_SITUATIONS; ++i)
      if (kSituations[i].id == id) return i;
    return 0;
  }
  auto first = std::lower_bound(order.begin(), order.end(), id, [](int32_t row, int32_t wanted) {
    return kSituations[row].id < wanted;
  });
  return first != order.end() && kSituations[*first].id == id ? *first : 0;
}

const Situation& CharacterLines::FindSituation(int32_t id) const {
  return kSituations[FindSituationIndex(id)];
}

const Situation& CharacterLines::FindSituationByName(const char* name) const {
  if (name) {
    for (const Situation& situation : kSituations)
      if (AsciiEqualsNoCase(situation.name, name)) return situation;
  }
  return kSituations[0];
}

int32_t CharacterLines::GetLineCountOfRow(int32_t voice, int32_t row) const {
  if (row < 0 || row >= NUM_SITUATIONS) {
    ReportAssertion("false", __FILE__, __LINE__);
    return 0;
  }
  return GetLineCount(voice, kSituations[row].id);
}

uint8_t* CharacterLines::Row(int32_t voice, int32_t situation) {
  return const_cast<uint8_t*>(static_cast<const CharacterLines*>(this)->Row(voice, situation));
}

// The table is chosen by voice and the offset by situation row: row 3 begins at byte 48. A voice
// that Init was not given reports an assertion and falls back to the first table.
const uint8_t* CharacterLines::Row(int32_t voice, int32_t situation) const {
  if (voices.empty()) return nullptr;
  auto found = std::find(voices.begin(), voices.end(), voice);
  size_t table = 0;
  if (found == voices.end()) {
    ReportAssertion("false", __FILE__, __LINE__);
  } else {
    table = size_t(found - voices.begin());
  }
  return played[table].data() + FindSituationIndex(situation) * PLAYED_ROW_BYTES;
}

bool CharacterLines::IsPlayed(int32_t voice, int32_t situation, int32_t line) const {
  const uint8_t* row = Row(voice, situation);
  if (!row || line < 0 || line >= PLAYED_ROW_BYTES * 8) return false;
  return (row[line / 8] >> (line % 8)) & 1;
}

void CharacterLines::MarkPlayed(int32_t voice, int32_t situation, int32_t line) {
  uint8_t* row = Row(voice, situation);
  if (!row || line < 0 || line >= PLAYED_ROW_BYTES * 8) return;
  row[line / 8] = uint8_t(row[line / 8] | (1 << (line % 8)));
}

void CharacterLines::ClearPlayed(int32_t voice, int32_t situation) {
  if (uint8_t* row = Row(voice, situation)) std::memset(row, 0, PLAYED_ROW_BYTES);
}

void CharacterLines::ClearAllPlayed() {
  for (std::vector<uint8_t>& table : played) std::fill(table.begin(), table.end(), 0);
}

bool CharacterLines::IsAvailable(int32_t voice, int32_t situation) const {
  int32_t count = GetLineCount(voice, situation);
  for (int32_t n = 0; n < count; ++n) {
    // The mark is tested first because it is a memory read, while LineExists has to acquire the
    // track.
    if (!IsPlayed(voice, situation, n) && LineExists(MakeLineId(voice, situation, n))) return true;
  }
  return false;
}

bool CharacterLines::HasLine(int32_t voice, int32_t situation) const {
  int32_t count = GetLineCount(voice, situation);
  for (int32_t n = 0; n < count; ++n)
    if (LineExists(MakeLineId(voice, situation, n))) return true;
  return false;
}

// The second IsAvailable tells a situation that was merely used up from one with no playable line.
// Past this point at least one usable line exists, so the search below ends with a valid number.
int32_t CharacterLines::ChooseLine(int32_t voice, int32_t situation, int (*draw)(int)) {
  if (!IsAvailable(voice, situation)) {
    ClearPlayed(voice, situation);
    if (!IsAvailable(voice, situation)) {
      ReportAssertion("false", __FILE__, __LINE__);
      return -1;
    }
  }
  int32_t count = GetLineCount(voice, situation);
  VASSERT(count);
  auto usable = [&](int32_t k) {
    return k >= 0 && k < count && !IsPlayed(voice, situation, k) &&
           LineExists(MakeLineId(voice, situation, k));
  };
  int32_t chosen = -1;
  for (int32_t draws = 0; draws < 1000 && chosen < 0; ++draws) {
    int32_t k = draw ? draw(count) : 0;
    if (usable(k)) chosen = k;
  }
  // A generator that keeps missing still ends: the first usable line is taken.
  for (int32_t k = 0; chosen < 0 && k < count; ++k)
    if (usable(k)) chosen = k;
  MarkPlayed(voice, situation, chosen);
  return GetLineBase(voice, situation) + chosen;
}
