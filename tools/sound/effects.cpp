/*
 * Turns a recipe text into a finished mono sound. RenderRecipe reads the text line by line into a
 * list of layers, with ApplyKey storing the settings, and sizes the buffer only once the whole
 * text has parsed. RenderLayer then picks a voice for each layer, and the voices add their samples
 * onto that one shared buffer, so overlapping layers mix by plain summing. The edge fades follow,
 * and the scaling to the wanted peak comes last, because a fade can lower the sample that was
 * loudest. Noise comes from a seeded generator, so a recipe repeats its noise from run to run.
 */
#include "tools/sound/effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace effects {
namespace {

// A comment starts at a '#' that begins a word, so that sharps ("F#m", "C#5") stay notes.
void StripComment(std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      line.erase(i);
      return;
    }
  }
}

constexpr double kTwoPi = 6.283185307179586;

struct Layer {
  std::string kind;
  double at = 0.0;         // seconds from the start of the sound
  double length = 0.3;     // seconds
  // Only the ratio between layers survives the final scaling: gains of 1 and 0.5 give the same
  // sound as 2 and 1.
  double gain = 1.0;       // linear, before the whole sound is scaled to its peak
  double hz = 440.0;       // pitch (start pitch of a chirp)
  double toHz = 0.0;       // end pitch of a chirp, 0 for a steady tone
  double attack = 0.002;   // seconds
  // The marimba, bell, wood and thud voices read 0 as their own default time instead, so only tone
  // and noise hold.
  double decay = 0.0;      // exponential time constant in seconds, 0 = hold
  double cutoff = 4000.0;  // noise low-pass, Hz
  double highpass = 0.0;   // noise high-pass, Hz
  std::string wave = "sine";
  uint32_t seed = 1;
};

// The phase counts cycles, not radians, and only its fraction matters, so callers may let it grow.
// A triangle passes 0 at a quarter cycle and reaches 1 at half. A name that matches no shape falls
// through to the sine.
double Oscillator(const std::string& wave, double phase) {
  const double t = phase - std::floor(phase);
  if (wave == "square") return t < 0.5 ? 1.0 : -1.0;
  if (wave == "saw") return 2.0 * t - 1.0;
  if (wave == "triangle") return t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
  return std::sin(kTwoPi * t);
}

// Attack ramp, exponential decay, and a 5 ms release at the layer's own end so no layer clicks.
double Envelope(const Layer& layer, double t, double decay) {
  // With the default 2 ms attack the level is 0.5 after 1 ms. An attack of 0 starts at full level
  // and also avoids dividing by zero.
  double level = layer.attack > 0.0 ? std::min(1.0, t / layer.attack) : 1.0;
  if (decay > 0.0) level *= std::exp(-t / decay);
  // In a 0.3 s layer, t = 0.2975 leaves 2.5 ms and so halves the level. The max keeps a time past
  // the end from turning the level negative.
  const double left = layer.length - t;
  if (left < kEdgeFadeSeconds) level *= std::max(0.0, left / kEdgeFadeSeconds);
  return level;
}

// A 32-bit xorshift generator. The state must start non-zero, since zero would only ever produce
// zero again. Next maps the state to a value between -1 and 1.
struct Noise {
  uint32_t state;
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state) / 2147483648.0 - 1.0;
  }
};

// A sum of decaying sine partials: the mallet, bell and wood voices differ only in their tables.
struct Partial {
  double ratio, amplitude, decayScale;
};

void AddPartials(const Layer& layer, const std::vector<Partial>& partials, double baseDecay,
                 std::vector<float>& out) {
  const size_t start = size_t(layer.at * kRate);
  const size_t frames = size_t(layer.length * kRate);
  for (const Partial& partial : partials) {
    const double hz = layer.hz * partial.ratio;
    // A partial at or above half the sample rate would fold back as a false lower pitch, so it is
    // dropped. A marimba note at 3000 Hz keeps its 3.93 partial (11790 Hz) and loses the 9.2 one
    // (27600 Hz).
    if (hz >= kRate / 2.0) continue;
    // A layer that runs past the end of the sound is cut there, and one that starts beyond it adds
    // nothing.
    for (size_t i = 0; i < frames && start + i < out.size(); ++i) {
      // The sine can be taken straight from the time because the pitch is fixed; the gliding
      // voices have to accumulate a phase instead.
      const double t = double(i) / kRate;
      out[start + i] += float(layer.gain * partial.amplitude * std::sin(kTwoPi * hz * t) *
                              Envelope(layer, t, baseDecay * partial.decayScale));
    }
  }
}

// White noise through a one-pole low-pass (and an optional one-pole high-pass).
void AddNoise(const Layer& layer, double decay, std::vector<float>& out) {
  // The multiplication spreads small neighbouring seeds over all 32 bits, and setting the lowest
  // bit guarantees the non-zero state that the generator needs.
  Noise noise{layer.seed * 2654435761u | 1u};
  // The share of the distance to the new input that the filter covers per sample: about 0.43 for
  // the default 4000 Hz. A cutoff of 0 gives 0, which silences the layer.
  const double low = 1.0 - std::exp(-kTwoPi * layer.cutoff / kRate);
  const double high = layer.highpass > 0.0 ? std::exp(-kTwoPi * layer.highpass / kRate) : 0.0;
  double lowState = 0.0, highState = 0.0, previous = 0.0;
  const size_t start = size_t(layer.at * kRate);
  const size_t frames = size_t(layer.length * kRate);
  for (size_t i = 0; i < frames && start + i < out.size(); ++i) {
    lowState += low * (noise.Next() - lowState);
    double value = lowState;
    if (layer.highpass > 0.0) {
      // The high-pass passes on the change in the low-passed signal and lets its own state leak
      // away, so slow drift fades out. The previous input must be updated after this step, or the
      // difference would be zero.
      highState = high * (highState + lowState - previous);
      previous = lowState;
      value = highState;
    }
    out[start + i] += float(layer.gain * value * Envelope(layer, double(i) / kRate, decay));
  }
}

void AddTone(const Layer& layer, std::vector<float>& out) {
  const size_t start = size_t(layer.at * kRate);
  const size_t frames = size_t(layer.length * kRate);
  // Summing the phase sample by sample keeps the wave continuous while the pitch moves. With a
  // chirp from 400 to 1600 Hz, the halfway pitch is 400 * 4^0.5 = 800 Hz.
  double phase = 0.0;
  for (size_t i = 0; i < frames && start + i < out.size(); ++i) {
    const double t = double(i) / kRate;
    // A chirp glides exponentially, so equal times cover equal musical intervals.
    const double hz =
        layer.toHz > 0.0 ? layer.hz * std::pow(layer.toHz / layer.hz, t / layer.length) : layer.hz;
    out[start + i] +=
        float(layer.gain * Oscillator(layer.wave, phase) * Envelope(layer, t, layer.decay));
    phase += hz / kRate;
  }
}

// Low thud: a sine whose pitch falls from 1.6 times the note to the note within 60 ms, with a
// short low-passed noise knock on top.
void AddThud(const Layer& layer, std::vector<float>& out) {
  const size_t start = size_t(layer.at * kRate);
  const size_t frames = size_t(layer.length * kRate);
  const double decay = layer.decay > 0.0 ? layer.decay : 0.12;
  double phase = 0.0;
  for (size_t i = 0; i < frames && start + i < out.size(); ++i) {
    const double t = double(i) / kRate;
    // The extra 60 percent shrinks with a 20 ms time constant, so after 60 ms about 3 percent is
    // left.
    const double hz = layer.hz * (1.0 + 0.6 * std::exp(-t / 0.02));
    out[start + i] += float(layer.gain * std::sin(kTwoPi * phase) * Envelope(layer, t, decay));
    phase += hz / kRate;
  }
  // The knock is a copy, so it keeps the layer's start, attack, seed and high-pass, while its
  // length, cutoff and gain are replaced. A cutoff set on a thud layer therefore has no effect.
  Layer knock = layer;
  knock.length = std::min(layer.length, 0.03);
  knock.cutoff = 400.0;
  knock.gain = layer.gain * 0.8;
  AddNoise(knock, 0.008, out);
}

// The kind has already been checked against kKinds, so the last branch sees only "tone". A new
// kind needs an entry in that list and a branch here; with the entry alone it would sound as a
// tone.
void RenderLayer(const Layer& layer, std::vector<float>& out) {
  if (layer.kind == "marimba") {
    // The partials scale this time: at 0.28 s the second one decays with 0.28 * 0.25 = 0.07 s.
    const double decay = layer.decay > 0.0 ? layer.decay : 0.28;
    // A tuned bar: the fundamental and its fourth and tenth partials, the upper ones dying fast.
    AddPartials(layer, {{1.0, 1.0, 1.0}, {3.93, 0.30, 0.25}, {9.2, 0.08, 0.08}}, decay, out);
    // The strike of the mallet is a noise burst of at most 6 ms, never longer than the layer
    // itself.
    Layer mallet = layer;
    mallet.length = std::min(layer.length, 0.006);
    mallet.cutoff = 3000.0;
    mallet.gain = layer.gain * 0.15;
    AddNoise(mallet, 0.002, out);
  } else if (layer.kind == "bell") {
    const double decay = layer.decay > 0.0 ? layer.decay : 0.9;
    AddPartials(layer,
                {{1.0, 1.0, 1.0},
                 {2.0, 0.45, 0.7},
                 {2.76, 0.35, 0.5},
                 {5.40, 0.18, 0.3},
                 {8.93, 0.08, 0.15}},
                decay, out);
  } else if (layer.kind == "wood") {
    const double decay = layer.decay > 0.0 ? layer.decay : 0.025;
    AddPartials(layer, {{1.0, 1.0, 1.0}, {2.32, 0.45, 0.6}, {4.1, 0.15, 0.3}}, decay, out);
    Layer knock = layer;
    knock.length = std::min(layer.length, 0.008);
    knock.cutoff = 2500.0;
    knock.highpass = 300.0;
    knock.gain = layer.gain * 0.5;
    AddNoise(knock, 0.003, out);
  } else if (layer.kind == "thud") {
    AddThud(layer, out);
  } else if (layer.kind == "noise") {
    AddNoise(layer, layer.decay, out);
  } else {
    AddTone(layer, out);
  }
}

// Accepts the text only if the number uses all of it, so "0.3s" fails, as do "inf" and "nan". The
// value is overwritten even when the answer is false.
bool ParseNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(value);
}

// Stores one key=value setting and answers whether it was valid. The field may already hold the
// bad value when the answer is false, which does no harm because RenderRecipe then gives up.
bool ApplyKey(Layer& layer, const std::string& key, const std::string& value) {
  double number = 0.0;
  if (key == "wave") {
    layer.wave = value;
    return value == "sine" || value == "square" || value == "saw" || value == "triangle";
  }
  // Both keys set the same field, so the later one on a line wins. ParsePitch accepts "0", but the
  // chirp divides by this pitch, hence the extra test.
  if (key == "note" || key == "from") return ParsePitch(value, layer.hz) && layer.hz > 0.0;
  if (key == "to") return ParsePitch(value, layer.toHz) && layer.toHz > 0.0;
  if (!ParseNumber(value, number)) return false;
  if (key == "at")
    layer.at = number;
  else if (key == "length")
    layer.length = number;
  else if (key == "gain")
    layer.gain = number;
  else if (key == "attack")
    layer.attack = number;
  else if (key == "decay")
    layer.decay = number;
  else if (key == "cutoff")
    layer.cutoff = number;
  else if (key == "highpass")
    layer.highpass = number;
  else if (key == "seed")
    layer.seed = uint32_t(number);
  else
    return false;
  return number >= 0.0;
}

const std::vector<std::string> kKinds = {"tone", "noise", "marimba", "bell", "wood", "thud"};

}  // namespace

bool ParsePitch(const std::string& word, double& hz) {
  if (word.empty()) return false;
  // A leading digit means a frequency in Hz, which is then parsed as a whole number text with no
  // note name.
  if (std::isdigit(static_cast<unsigned char>(word[0]))) return ParseNumber(word, hz);
  static const std::map<char, int> kSteps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                             {'G', 7}, {'A', 9}, {'B', 11}};
  const auto step = kSteps.find(word[0]);
  if (step == kSteps.end()) return false;
  int semitone = step->second;
  size_t pos = 1;
  if (pos < word.size() && word[pos] == '#')
    ++semitone, ++pos;
  else if (pos < word.size() && word[pos] == 'b')
    --semitone, ++pos;
  double octave = 0.0;
  if (!ParseNumber(word.substr(pos), octave) || octave < 0 || octave > 9) return false;
  // Octave 4 starts at 60, so A4 is 12 * 5 + 9 = 69 and gives 440 Hz, and C6 is 84 and gives about
  // 1046.5 Hz. A flat may step below its octave: Cb4 is 59, the same as B3.
  const double midi = 12.0 * (octave + 1) + semitone;
  hz = 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
  return true;
}

bool RenderRecipe(const std::string& text, SampleBuffer& out, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  std::vector<Layer> layers;
  // Zero stands for "no length line seen", which is why an explicit length must be above zero.
  double length = 0.0;
  double peakDbfs = kPeakDbfs;
  for (int number = 1; std::getline(lines, line); ++number) {
    StripComment(line);
    std::istringstream words(line);
    std::string command;
    if (!(words >> command)) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (command == "length") {
      std::string value;
      if (!(words >> value) || !ParseNumber(value, length) || length <= 0.0 || length > 10.0) {
        error = where + "length wants seconds between 0 and 10";
        return false;
      }
    } else if (command == "peak") {
      std::string value;
      if (!(words >> value) || !ParseNumber(value, peakDbfs) || peakDbfs > kPeakDbfs ||
          peakDbfs < kQuietestPeakDbfs) {
        error = where + "peak wants dBFS between -40 and -3";
        return false;
      }
    } else if (command == "layer") {
      Layer layer;
      if (!(words >> layer.kind) ||
          std::find(kKinds.begin(), kKinds.end(), layer.kind) == kKinds.end()) {
        error = where + "unknown layer kind";
        return false;
      }
      // Each layer gets its own default seed, so two noise layers do not add up to the same noise
      // twice as loud. It is set before the settings are read so that seed= can replace it.
      layer.seed = uint32_t(layers.size() + 1);
      for (std::string pair; words >> pair;) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos ||
            !ApplyKey(layer, pair.substr(0, equals), pair.substr(equals + 1))) {
          error = where + "bad setting '" + pair + "'";
          return false;
        }
      }
      layers.push_back(layer);
    } else {
      error = where + "unknown command '" + command + "'";
      return false;
    }
  }
  if (layers.empty()) {
    error = "the recipe has no layer";
    return false;
  }
  if (length <= 0.0) {
    // Without a length line the sound lasts until the latest layer end: layers at 0 + 0.3 s and
    // 0.2 + 0.5 s give 0.7 s.
    for (const Layer& layer : layers) length = std::max(length, layer.at + layer.length);
  }
  out.rate = kRate;
  out.channels = 1;
  out.samples.assign(size_t(length * kRate), 0.0f);
  for (const Layer& layer : layers) RenderLayer(layer, out.samples);

  const size_t fade = size_t(kEdgeFadeSeconds * kRate);
  const size_t frames = out.samples.size();
  // The ramp is 220 frames long, and the first and last samples become exactly 0. In a sound
  // shorter than that the two ramps overlap, and the bound on frames keeps both indices inside the
  // buffer.
  for (size_t i = 0; i < fade && i < frames; ++i) {
    const float gain = float(i) / float(fade);
    out.samples[i] *= gain;
    out.samples[frames - 1 - i] *= gain;
  }
  float peak = 0.0f;
  for (float sample : out.samples) peak = std::max(peak, std::fabs(sample));
  // Must come before the division by the peak below.
  if (peak <= 0.0f) {
    error = "the recipe renders silence";
    return false;
  }
  // At -3 dBFS the target is about 0.708, so a mix that peaks at 2.0 is scaled by 0.354. Quiet
  // mixes are raised in the same way.
  const float scale = float(std::pow(10.0, peakDbfs / 20.0)) / peak;
  for (float& sample : out.samples) sample *= scale;
  return true;
}

}  // namespace effects
