// The voice tool of the data build: speaks lines with espeak-ng and writes each as the game's line
// resources, and turns readable tables of (cel, ticks) pairs into timed tracks.
//
//   voicelines fixture <folder>        the test voice set: a few lines in a few voices
//   voicelines speak <list> <folder>   the lines of a list: "<voice> <situation> <espeak voice>
//                                      <text>" a line, numbered in order per (voice, situation)
//   voicelines tracks <table> <folder> each line "<number> <cel> <ticks> ..." as <number>.CDS
//   voicelines sounds <table> <folder> each line "<number> <espeak voice> <text>" spoken as
//                                      <number>.wav, a sound effect resource of its own
//
// A line becomes <id>.WAV (16-bit PCM), <id>.WAZ (IMA-ADPCM) and <id>.CDS, its mouth track: one
// pair per phoneme that espeak reports, the phoneme's mouth shape (1 to 14, 0 at rest) and the
// ticks (60 a second) until the next, so that the ticks add up to the sound's length. Each
// (voice, situation) gets <base>.CLC, its line count. The names are the loose-file names the
// resource manager looks for.

#include <espeak-ng/speak_lib.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gexlib/platform/littleendian.h"
#include "shell/linetables.h"

namespace {

constexpr int kTicksPerSecond = 60;
// IMA-ADPCM of one channel in 512-byte blocks (libsndfile's choice below 32 kHz) holds 1,017
// samples a block; both files are padded to whole blocks so that they last exactly as long.
constexpr int kAdpcmBlockSamples = 1017;
constexpr int kMaxPairs = 512;
constexpr int kFadeMs = 5;
constexpr double kPeak = 0.708;  // -3 dBFS

struct LineSpec {
  int voice;
  int situation;
  std::string espeakVoice;
  std::string text;
};

// The fixture: two human voices and one computer character, one situation with two lines.
const LineSpec kFixture[] = {
    {33, 6000, "en+m3", "Hello! This is how I sound."},
    {33, 6000, "en+m3", "Nice to meet you. Shall we play?"},
    {33, 1079, "en+m3", "Hi, I am glad to play with you."},
    {38, 6000, "en+f3", "Hello there, do you like my voice?"},
    {38, 1074, "en+f3", "Oh! That tickles."},
    {19, 1079, "en+m1", "Good evening. Let the game begin."},
};

struct Speech {
  int rate = 22050;
  std::vector<short> samples;
  // Phonemes in order: start in milliseconds and espeak's name.
  std::vector<std::pair<int, std::string>> phonemes;
};

Speech* gSpeech = nullptr;

int OnSynth(short* wav, int count, espeak_EVENT* events) {
  if (wav && count > 0) gSpeech->samples.insert(gSpeech->samples.end(), wav, wav + count);
  for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
    if (e->type != espeakEVENT_PHONEME) continue;
    char name[9] = {};
    std::memcpy(name, e->id.string, 8);
    gSpeech->phonemes.push_back({e->audio_position, name});
  }
  return 0;
}

// The mouth shape of an espeak phoneme (the face pictures' mouth cels): 1 a small opening, 2 lips
// pressed, 3 f and v, 4 the tongue's tip, 5 a, 6 ah, 7 ee, 8 o, 9 oo, 10 s, 11 r, 12 sh, 13 eh,
// 14 i; 0 the rest shape for pauses.
int MouthShape(const std::string& phoneme) {
  static const std::map<std::string, int> kShapes = {
      {"p", 2},   {"b", 2},   {"m", 2},  {"f", 3},  {"v", 3},   {"l", 4},   {"T", 4},  {"D", 4},
      {"t", 4},   {"d", 4},   {"n", 4},  {"a", 5},  {"a#", 5},  {"aI", 5},  {"aU", 5}, {"A:", 6},
      {"A@", 6},  {"0", 6},   {"i:", 7}, {"i", 7},  {"i@", 7},  {"O:", 8},  {"O@", 8}, {"oU", 8},
      {"O", 8},   {"OI", 8},  {"u:", 9}, {"U", 9},  {"w", 9},   {"U@", 9},  {"s", 10}, {"z", 10},
      {"r", 11},  {"r-", 11}, {"S", 12}, {"Z", 12}, {"tS", 12}, {"dZ", 12}, {"E", 13}, {"e@", 13},
      {"eI", 13}, {"3:", 13}, {"V", 13}, {"I", 14}, {"I2", 14}, {"I#", 14}, {"@", 1},  {"@2", 1},
      {"@5", 1},  {"k", 1},   {"g", 1},  {"h", 1},  {"N", 1},   {"j", 1},
  };
  if (phoneme.empty() || phoneme[0] == '_') return 0;
  auto found = kShapes.find(phoneme);
  if (found != kShapes.end()) return found->second;
  std::string base = phoneme;
  while (!base.empty() && (base.back() == ';' || base.back() == '\'' || base.back() == ','))
    base.pop_back();
  found = kShapes.find(base);
  return found != kShapes.end() ? found->second : 1;
}

bool Speak(const LineSpec& line, Speech* speech, std::string& error) {
  gSpeech = speech;
  if (espeak_SetVoiceByName(line.espeakVoice.c_str()) != EE_OK) {
    error = "espeak has no voice " + line.espeakVoice;
    return false;
  }
  espeak_SetParameter(espeakRATE, 160, 0);
  if (espeak_Synth(line.text.c_str(), line.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                   nullptr, nullptr) != EE_OK ||
      espeak_Synchronize() != EE_OK) {
    error = "espeak cannot speak \"" + line.text + "\"";
    return false;
  }
  if (speech->samples.empty()) {
    error = "espeak made no sound of \"" + line.text + "\"";
    return false;
  }
  return true;
}

// Clean ends (short fades), a peak at -3 dBFS, and whole ADPCM blocks of silence at the end.
void Finish(Speech& speech) {
  std::vector<short>& s = speech.samples;
  int peak = 1;
  for (short v : s) peak = std::max(peak, std::abs(int(v)));
  double gain = kPeak * 32767.0 / peak;
  size_t fade = size_t(speech.rate * kFadeMs / 1000);
  for (size_t i = 0; i < s.size(); ++i) {
    double g = gain;
    if (i < fade) g *= double(i) / fade;
    if (s.size() - 1 - i < fade) g *= double(s.size() - 1 - i) / fade;
    s[i] = short(std::lround(std::clamp(s[i] * g, -32767.0, 32767.0)));
  }
  size_t padded = (s.size() + kAdpcmBlockSamples - 1) / kAdpcmBlockSamples * kAdpcmBlockSamples;
  s.resize(padded, 0);
}

int Ticks(double ms) {
  return int(std::lround(ms * kTicksPerSecond / 1000.0));
}

// The mouth track: the tick boundaries of the phonemes, rounded, so that the pairs add up to the
// sound's length in ticks; a pause before the first phoneme rests.
std::vector<uint8_t> MouthTrack(const Speech& speech) {
  double totalMs = speech.samples.size() * 1000.0 / speech.rate;
  std::vector<std::pair<int, int>> segments;  // (start tick, shape)
  segments.push_back({0, 0});
  for (const auto& [ms, name] : speech.phonemes) {
    int start = std::min(Ticks(ms), Ticks(totalMs));
    int shape = MouthShape(name);
    if (segments.back().first == start) {
      segments.back().second = shape;
    } else if (segments.back().second != shape) {
      segments.push_back({start, shape});
    }
  }
  segments.push_back({Ticks(totalMs), 0});
  std::vector<uint8_t> pairs;
  for (size_t i = 0; i + 1 < segments.size(); ++i) {
    int ticks = segments[i + 1].first - segments[i].first;
    while (ticks > 0) {
      int part = std::min(ticks, 255);
      pairs.push_back(uint8_t(segments[i].second));
      pairs.push_back(uint8_t(part));
      ticks -= part;
    }
  }
  if (int(pairs.size()) > kMaxPairs * 2) pairs.resize(kMaxPairs * 2);
  return pairs;
}

bool WriteBytes(const std::string& path, const void* data, size_t size, std::string& error) {
  std::string temporary = path + ".tmp";
  FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0) {
    error = "cannot write " + path;
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + temporary;
    return false;
  }
  return true;
}

bool WriteSound(const std::string& path, const Speech& speech, int format, std::string& error) {
  SF_INFO info = {};
  info.samplerate = speech.rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | format;
  std::string temporary = path + ".tmp";
  SNDFILE* file = sf_open(temporary.c_str(), SFM_WRITE, &info);
  if (!file) {
    error = "cannot write " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  sf_count_t written =
      sf_write_short(file, speech.samples.data(), sf_count_t(speech.samples.size()));
  sf_close(file);
  if (written != sf_count_t(speech.samples.size()) ||
      std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

int LineBase(int voice, int situation) {
  return voice * 1000000 + situation * 100;
}

bool KnownLine(const LineSpec& line) {
  bool voice = false, situation = false;
  for (const Voice& v : kVoices) voice = voice || (v.id == line.voice && v.id >= 0);
  for (const Situation& s : kSituations) situation = situation || s.id == line.situation;
  return voice && situation && line.situation >= 0;
}

// Starts espeak-ng; its sample rate, or 0 with the error.
int StartEspeak(std::string& error) {
  int rate =
      espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, espeakINITIALIZE_PHONEME_EVENTS);
  if (rate <= 0) {
    error = "espeak-ng cannot start (is espeak-ng-data installed?)";
    return 0;
  }
  espeak_SetSynthCallback(OnSynth);
  return rate;
}

bool MakeLines(const std::vector<LineSpec>& lines, const std::string& folder, std::string& error) {
  const int rate = StartEspeak(error);
  if (rate == 0) return false;
  std::map<int, int> counts;
  for (const LineSpec& line : lines) {
    if (!KnownLine(line)) {
      error = "voice " + std::to_string(line.voice) + " or situation " +
              std::to_string(line.situation) + " is not in the line tables";
      return false;
    }
    int base = LineBase(line.voice, line.situation);
    int number = counts[base]++;
    if (number >= 99) {
      error = "more than 99 lines of " + std::to_string(base);
      return false;
    }
    Speech speech;
    speech.rate = rate;
    if (!Speak(line, &speech, error)) return false;
    Finish(speech);
    std::string stem = folder + "/" + std::to_string(base + number);
    std::vector<uint8_t> track = MouthTrack(speech);
    if (!WriteSound(stem + ".WAV", speech, SF_FORMAT_PCM_16, error) ||
        !WriteSound(stem + ".WAZ", speech, SF_FORMAT_IMA_ADPCM, error) ||
        !WriteBytes(stem + ".CDS", track.data(), track.size(), error))
      return false;
  }
  for (const auto& [base, count] : counts) {
    uint8_t bytes[4];
    StoreLEInt32(bytes, int32_t(count));
    if (!WriteBytes(folder + "/" + std::to_string(base) + ".CLC", bytes, 4, error)) return false;
  }
  espeak_Terminate();
  return true;
}

bool ReadLineList(const std::string& path, std::vector<LineSpec>& lines, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string row;
  while (std::getline(in, row)) {
    if (row.empty() || row[0] == '#') continue;
    std::istringstream fields(row);
    LineSpec line = {-1, -1, "", ""};
    fields >> line.voice >> line.situation >> line.espeakVoice;
    std::getline(fields >> std::ws, line.text);
    if (line.espeakVoice.empty() || line.text.empty()) {
      error = "bad line in " + path + ": " + row;
      return false;
    }
    lines.push_back(line);
  }
  return true;
}

bool MakeTracks(const std::string& path, const std::string& folder, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string row;
  while (std::getline(in, row)) {
    if (row.empty() || row[0] == '#') continue;
    std::istringstream fields(row);
    long number = 0;
    fields >> number;
    std::vector<uint8_t> pairs;
    long value = 0;
    while (fields >> value) {
      if (value < 0 || value > 255) {
        error = "a value of " + row + " is outside 0 to 255";
        return false;
      }
      pairs.push_back(uint8_t(value));
    }
    if (number <= 0 || pairs.empty() || pairs.size() % 2 != 0 || pairs.size() > kMaxPairs * 2) {
      error = "bad track: " + row;
      return false;
    }
    if (!WriteBytes(folder + "/" + std::to_string(number) + ".CDS", pairs.data(), pairs.size(),
                    error))
      return false;
  }
  return true;
}

// Numbered sounds: "<number> <espeak voice> <text>" a line, each spoken as <number>.wav.
bool MakeSounds(const std::string& path, const std::string& folder, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  const int rate = StartEspeak(error);
  if (rate == 0) return false;
  std::string row;
  while (std::getline(in, row)) {
    if (row.empty() || row[0] == '#') continue;
    std::istringstream fields(row);
    long number = 0;
    LineSpec line = {-1, -1, "", ""};
    fields >> number >> line.espeakVoice;
    std::getline(fields >> std::ws, line.text);
    if (number <= 0 || line.espeakVoice.empty() || line.text.empty()) {
      error = "bad line in " + path + ": " + row;
      return false;
    }
    Speech speech;
    speech.rate = rate;
    if (!Speak(line, &speech, error)) return false;
    Finish(speech);
    if (!WriteSound(folder + "/" + std::to_string(number) + ".wav", speech, SF_FORMAT_PCM_16,
                    error))
      return false;
  }
  espeak_Terminate();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  std::string error;
  bool ok = false;
  if (command == "fixture" && argc == 3) {
    ok = MakeLines(std::vector<LineSpec>(std::begin(kFixture), std::end(kFixture)), argv[2], error);
  } else if (command == "speak" && argc == 4) {
    std::vector<LineSpec> lines;
    ok = ReadLineList(argv[2], lines, error) && MakeLines(lines, argv[3], error);
  } else if (command == "tracks" && argc == 4) {
    ok = MakeTracks(argv[2], argv[3], error);
  } else if (command == "sounds" && argc == 4) {
    ok = MakeSounds(argv[2], argv[3], error);
  } else {
    std::fprintf(stderr,
                 "usage: voicelines fixture <folder> | speak <list> <folder> | tracks <table> "
                 "<folder> | sounds <table> <folder>\n");
    return 2;
  }
  if (!ok) {
    std::fprintf(stderr, "voicelines: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
