/*
 * Turns an arrangement into a loop file by way of two outside programs. RenderSong extends the
 * song with WithLeadInAndOut, writes it as MIDI, has fluidsynth render it, cuts the loop out of
 * the middle, blends its start, sets the level, and writes a WAV file or has lame encode an MP3.
 * The intermediate files share the work folder and the song's name, and the steps stop at the
 * first failure.
 */
#include "tools/sound/render.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "tools/sound/midi_file.h"
#include "tools/sound/wave_file.h"

extern char** environ;

namespace {

constexpr int kRate = 44100;
constexpr int kPaddingController = 110;
constexpr double kSeamBlendSeconds =
    0.05;  // undefined in General MIDI: only keeps the file running

// The arrangement as it is rendered: its last bars, the loop itself, then its first bars again
// (what really follows the loop's last sample when it repeats).
Arrangement WithLeadInAndOut(const Arrangement& song, double leadInBeats) {
  // Copying the song first carries over the tempo and the programs; only notes and controls are
  // rebuilt.
  Arrangement render = song;
  render.notes.clear();
  render.controls.clear();
  // The beat at which the copied ending starts. With a 64-beat song and an 8-beat lead-in it is
  // 56: a note at 60 is placed at 4 and at 68, and a note at 2 is placed at 10 and at 74.
  const double from = song.lengthBeats - leadInBeats;
  for (const Note& note : song.notes) {
    Note shifted = note;
    shifted.beat += leadInBeats;
    render.notes.push_back(shifted);
    if (note.beat + note.length > from) {
      Note tail = note;
      tail.beat = note.beat - from;
      // A note already sounding when the lead-in starts keeps only its remaining part: beat 55
      // with length 3 becomes beat 0 with length 2. The length must be shortened before the beat
      // is reset.
      if (tail.beat < 0.0) tail.length += tail.beat, tail.beat = 0.0;
      if (tail.length > 0.01) render.notes.push_back(tail);
    }
    if (note.beat < leadInBeats) {
      Note again = note;
      again.beat += leadInBeats + song.lengthBeats;
      render.notes.push_back(again);
    }
  }
  for (const Control& control : song.controls) {
    Control shifted = control;
    // Controls at beat 0 are channel settings and stay there, so that they already hold during the
    // lead-in.
    if (control.beat > 0.0) shifted.beat += leadInBeats;
    render.controls.push_back(shifted);
    if (control.beat > from) {
      Control early = control;
      early.beat -= from;
      render.controls.push_back(early);
    }
    if (control.beat < leadInBeats && control.beat > 0.0) {
      Control again = control;
      again.beat += leadInBeats + song.lengthBeats;
      render.controls.push_back(again);
    }
  }
  // A last event one beat after the lead-out, so that the file does not end with the final note.
  render.controls.push_back({0, 2 * leadInBeats + song.lengthBeats + 1.0, kPaddingController, 0});
  return render;
}

// Silence has no logarithm, so it is reported as -200.
double Dbfs(double linear) {
  return linear > 0.0 ? 20.0 * std::log10(linear) : -200.0;
}

}  // namespace

// The arguments reach the program directly, without a shell, so a path with spaces needs no
// quoting. The list must hold at least the program name. A program ended by a signal counts as
// failed, like one with a non-zero exit code.
bool RunProgram(const std::vector<std::string>& arguments, std::string& error) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (spawned != 0) {
    error = "cannot start " + arguments[0];
    return false;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = arguments[0] + " failed";
    return false;
  }
  return true;
}

bool RenderSong(const Arrangement& arrangement, const std::string& name, const std::string& out,
                const RenderOptions& options, std::string& error) {
  const double loopSeconds = arrangement.lengthBeats * arrangement.SecondsPerBeat();
  if (loopSeconds < kShortestSongSeconds || loopSeconds > kLongestSongSeconds) {
    error = name + " lasts " + std::to_string(loopSeconds) + " s; songs last 30 to 90 s";
    return false;
  }
  // Two bars, and at least three seconds, cover the longest release and the reverb's tail.
  double leadInBeats = 2 * options.barBeats;
  while (leadInBeats * arrangement.SecondsPerBeat() < 3.0) leadInBeats += options.barBeats;
  // The lead-in cannot be longer than the song it is copied from; this also keeps the start of the
  // copied ending from going negative.
  leadInBeats = std::min(leadInBeats, arrangement.lengthBeats);

  const std::string midiPath = options.workFolder + "/" + name + ".mid";
  const std::string rawPath = options.workFolder + "/" + name + ".raw.wav";
  {
    const std::string midi = WriteMidi(WithLeadInAndOut(arrangement, leadInBeats));
    // The enclosing block closes the stream, and so flushes it, before fluidsynth opens the file.
    std::ofstream file(midiPath, std::ios::binary | std::ios::trunc);
    if (!file.write(midi.data(), std::streamsize(midi.size()))) {
      error = "cannot write " + midiPath;
      return false;
    }
  }
  if (!RunProgram({"fluidsynth", "-ni", "-q", "-F", rawPath, "-T", "wav", "-O", "float", "-r",
                   std::to_string(kRate), "-g", "0.5", options.soundFont, midiPath},
                  error)) {
    return false;
  }
  SampleBuffer raw;
  if (!ReadWaveFile(rawPath, raw, error)) return false;
  std::remove(rawPath.c_str());
  if (raw.rate != kRate) {
    error = "fluidsynth rendered at " + std::to_string(raw.rate) + " Hz";
    return false;
  }

  SampleBuffer loop;
  loop.rate = kRate;
  loop.channels = raw.channels;
  // The loop starts right after the lead-in. Offset and length are both rounded to whole frames.
  const size_t first = size_t(std::lround(leadInBeats * arrangement.SecondsPerBeat() * kRate));
  const size_t frames = size_t(std::lround(loopSeconds * kRate));
  loop.samples.assign(frames * size_t(loop.channels), 0.0f);
  const size_t channels = size_t(raw.channels);
  // Reads past the end of the render count as silence, so a short render cannot lead to an access
  // out of bounds.
  auto rawAt = [&](size_t frame, size_t channel) {
    const size_t index = frame * channels + channel;
    return index < raw.samples.size() ? raw.samples[index] : 0.0f;
  };
  // The synthesiser starts events on its own block grid, so the repeat's opening is not sample for
  // sample the rendered continuation of the loop's end. Over the first frames the loop therefore
  // blends from that continuation into its own opening: the sample after the last one is then the
  // one the synthesiser played there.
  const size_t blend = size_t(kSeamBlendSeconds * kRate);
  for (size_t frame = 0; frame < frames; ++frame) {
    for (size_t channel = 0; channel < channels; ++channel) {
      float value = rawAt(first + frame, channel);
      if (frame < blend) {
        // Frame 0 is taken wholly from the continuation, and from frame 2205 (50 ms) on the loop
        // is purely its own.
        const float weight = float(frame) / float(blend);
        value = weight * value + (1.0f - weight) * rawAt(first + frames + frame, channel);
      }
      loop.samples[frame * channels + channel] = value;
    }
  }

  double sum = 0.0, peak = 0.0;
  for (float sample : loop.samples)
    sum += double(sample) * sample, peak = std::max(peak, double(std::fabs(sample)));
  const double rms = std::sqrt(sum / double(std::max<size_t>(1, loop.samples.size())));
  // Leaving here also keeps the divisions by rms and peak below away from zero.
  if (peak <= 1e-5) {
    error = name + " rendered silence";
    return false;
  }
  // The smaller gain wins, so a song with high peaks stays below the RMS target. With an rms of
  // 0.05 and a peak of 0.8 the candidates are 2.0 and about 0.63, and 0.63 is used.
  const double gain = std::min(std::pow(10.0, kMusicRmsDbfs / 20.0) / rms,
                               std::pow(10.0, kMusicPeakDbfs / 20.0) / peak);
  for (float& sample : loop.samples) sample = float(sample * gain);
  std::printf("%s: %.1f s, %g bpm, peak %.1f dBFS, rms %.1f dBFS\n", name.c_str(), loopSeconds,
              arrangement.tempo, Dbfs(peak * gain), Dbfs(rms * gain));

  const bool mp3 = out.size() > 4 && out.compare(out.size() - 4, 4, ".mp3") == 0;
  if (!mp3) return WriteWaveFile(out, loop, error);
  const std::string wavePath = options.workFolder + "/" + name + ".loop.wav";
  if (!WriteWaveFile(wavePath, loop, error)) return false;
  // Encoding goes to a neighbouring file that is renamed only on success, so a failed run leaves
  // an earlier output in place.
  const std::string temporary = out + ".tmp";
  const bool encoded = RunProgram({"lame", "--quiet", "-b", std::to_string(options.bitrateKbps),
                                   "-m", "j", "-q", "7", wavePath, temporary},
                                  error);
  std::remove(wavePath.c_str());
  if (!encoded) return false;
  if (std::rename(temporary.c_str(), out.c_str()) != 0) {
    error = "cannot rename " + temporary;
    return false;
  }
  return true;
}
