// The characters' recorded lines: how a line is numbered and found among the resources, and the
// memory of which lines each voice has said, so that a character uses every alternative once
// before it repeats itself.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/linetables.h"

// Lip-sync and animation tracks ('CDS ' resources) are pairs of bytes (cel, ticks to show it).
constexpr uint32_t LINE_TRACK_TYPE = 0x20534443u;  // 'CDS '
constexpr uint32_t LINE_COUNT_TYPE = 0x20434C43u;  // 'CLC '
constexpr int32_t MAX_TRACK_BYTES = 1024;
constexpr int32_t MAX_TRACK_PAIRS = MAX_TRACK_BYTES / 2;
// Line numbers stop below 99; a table row holds 128 played marks.
constexpr int32_t MAX_LINES_PER_SITUATION = 99;
constexpr int32_t PLAYED_ROW_BYTES = 16;

// A track read from its resource: the pairs and their count.
struct TrackFrames {
  uint8_t pairs[MAX_TRACK_BYTES] = {};
  int32_t count = 0;
};
// Reads 'CDS ' number into frames. A missing or empty track, one over 1,024 bytes and one of odd
// length (a pair cut in half) are refused: false, with frames emptied.
bool ReadTrack(int32_t number, TrackFrames* frames);
// Whether a track of that many bytes can be played.
inline bool IsPlayableTrackSize(int32_t bytes) {
  return bytes > 0 && bytes <= MAX_TRACK_BYTES && bytes % 2 == 0;
}

// voice x 1,000,000 + situation x 100 + line.
int32_t MakeLineId(int32_t voice, int32_t situation, int32_t line);
// The line id of line 0 of a (voice, situation), with the assertions on both.
int32_t GetLineBase(int32_t voice, int32_t situation);
// Each output may be null.
void SplitLineId(int32_t id, int32_t* voice, int32_t* situation, int32_t* line);
// The 'CLC ' count of a (voice, situation): 0 when missing, brought into 0 to 99.
int32_t GetLineCount(int32_t voice, int32_t situation);
// A line exists when its 'CDS ' track can be played.
bool LineExists(int32_t lineId);

const Situation& GetSituationRow(int32_t row);
int32_t GetNumSituations();
int32_t GetNumVoices();
// The voice id of that name ignoring case; -1 when none.
int32_t FindVoiceByName(const char* name);
// Null when no voice has the id.
const char* GetVoiceName(int32_t id);

// The line memory: one table of played marks per voice the shell offers.
class CharacterLines {
 public:
  // Makes one zeroed table for each of the voices and sorts the situations by id, keeping table
  // order among equal ids. Without voices the memory stays empty and answers false; the table
  // look-ups work either way (in table order).
  bool Init(const std::vector<int32_t>& voiceIds);
  void Free();

  int32_t GetLineCountOfRow(int32_t voice, int32_t row) const;
  // Some line below the count is unplayed and exists.
  bool IsAvailable(int32_t voice, int32_t situation) const;
  bool IsPlayed(int32_t voice, int32_t situation, int32_t line) const;
  void MarkPlayed(int32_t voice, int32_t situation, int32_t line);
  void ClearPlayed(int32_t voice, int32_t situation);
  void ClearAllPlayed();
  // Some line below the count exists, played or not.
  bool HasLine(int32_t voice, int32_t situation) const;
  // An unplayed existing line at random, marked played; when none is left the situation's marks
  // are cleared first. -1, after an assertion, when the pair has no line at all. draw(n) answers a
  // number below n.
  int32_t ChooseLine(int32_t voice, int32_t situation, int (*draw)(int));

  // The first row with the id, else the "NO_SITUATION" row.
  const Situation& FindSituation(int32_t id) const;
  int32_t FindSituationIndex(int32_t id) const;
  const Situation& FindSituationByName(const char* name) const;
  const char* GetSituationName(int32_t id) const { return FindSituation(id).name; }
  int32_t GetPlayedTableSize() const { return NUM_SITUATIONS * PLAYED_ROW_BYTES; }
  int32_t GetNumTables() const { return int32_t(voices.size()); }

 private:
  // The played marks of a (voice, situation), null without a table.
  uint8_t* Row(int32_t voice, int32_t situation);
  const uint8_t* Row(int32_t voice, int32_t situation) const;

  std::vector<int32_t> voices;
  std::vector<std::vector<uint8_t>> played;
  // Indexes into the situation table, sorted by id once the memory is in use.
  std::vector<int32_t> order;
};
