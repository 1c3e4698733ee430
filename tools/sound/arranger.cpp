#include "tools/sound/arranger.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

// Deterministic on every machine (the standard distributions are not).
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  int Int(int n) { return n <= 0 ? 0 : int(Next() % uint32_t(n)); }
  int Range(int low, int high) { return low + Int(high - low + 1); }
  bool Chance(double p) { return (Next() % 10000) < uint32_t(p * 10000.0); }

 private:
  uint32_t state_;
};

// One bar of the laid-out form.
struct Bar {
  double beat = 0.0;
  const Section* section = nullptr;
  int indexInSection = 0;
  int occurrence = 0;     // how many times this section has played before
  int sectionNumber = 0;  // position of the section in the form
  bool lastOfSection = false;
  std::vector<Chord> chords;
};

struct ChordSpan {
  double beat, length;
  const Chord* chord;
  const Bar* bar;
};

struct Context {
  const Score& score;
  Arrangement& out;
  Rng rng;
  double barBeats;
  std::vector<Bar> bars;
  std::vector<ChordSpan> spans;
  double timingJitter = 0.012;  // beats

  Context(const Score& s, Arrangement& a)
      : score(s), out(a), rng(s.seed), barBeats(s.eighthsPerBar / 2.0) {}

  void Add(int channel, double beat, double length, int pitch, int velocity) {
    if (pitch < 0 || pitch > 127 || length <= 0.0) return;
    const double jitter = channel == kDrumChannel || timingJitter <= 0.0
                              ? 0.0
                              : (rng.Int(201) - 100) / 100.0 * timingJitter;
    out.notes.push_back({channel, std::max(0.0, beat + jitter), length, pitch,
                         std::clamp(velocity + rng.Range(-4, 4), 1, 127)});
  }
  void Drum(double beat, int pitch, int velocity) { Add(kDrumChannel, beat, 0.2, pitch, velocity); }
  void Control(int channel, double beat, int controller, int value) {
    out.controls.push_back({channel, beat, controller, value});
  }
  void Channel(int channel, int program, int volume, int pan, int reverb, int chorus = 0) {
    out.programs[channel] = program;
    Control(channel, 0.0, 7, volume);
    Control(channel, 0.0, 10, pan);
    Control(channel, 0.0, 91, reverb);
    Control(channel, 0.0, 93, chorus);
    Control(channel, 0.0, 11, 127);
  }
  int Tonic(int octaveMidi) const { return octaveMidi + score.tonic; }
};

// --- Harmony helpers --------------------------------------------------------------------------

int PitchClass(int pitch) {
  return ((pitch % 12) + 12) % 12;
}

bool IsChordTone(const Chord& chord, int pitch) {
  for (int interval : chord.intervals) {
    if (PitchClass(chord.root + interval) == PitchClass(pitch)) return true;
  }
  return false;
}

// The chord tone nearest to pitch; ties go in the direction the line is moving.
int NearestChordTone(const Chord& chord, int pitch, int direction) {
  for (int distance = 0; distance < 12; ++distance) {
    const int first = direction >= 0 ? pitch + distance : pitch - distance;
    const int second = direction >= 0 ? pitch - distance : pitch + distance;
    if (IsChordTone(chord, first)) return first;
    if (IsChordTone(chord, second)) return second;
  }
  return pitch;
}

// The lowest pitch of pitch class pc at or above low.
int AtOrAbove(int pc, int low) {
  return low + PitchClass(pc - low);
}

// The chord's tones as pitch classes, at most four: a five-note chord leaves out its fifth.
std::vector<int> ChordPitchClasses(const Chord& chord) {
  std::vector<int> pcs;
  for (int interval : chord.intervals) {
    if (chord.intervals.size() > 4 && interval == 7) continue;
    pcs.push_back(PitchClass(chord.root + interval));
  }
  return pcs;
}

// A close voicing inside [low, high] that moves as little as possible from the previous one.
std::vector<int> Voicing(const Chord& chord, int low, int high, const std::vector<int>& previous) {
  const std::vector<int> pcs = ChordPitchClasses(chord);
  std::vector<int> best;
  double bestCost = 1e9;
  const double centre = previous.empty() ? (low + high) / 2.0 : 0.0;
  for (size_t rotation = 0; rotation < pcs.size(); ++rotation) {
    for (int start = low; start < low + 12; ++start) {
      std::vector<int> candidate;
      int pitch = AtOrAbove(pcs[rotation], start);
      candidate.push_back(pitch);
      for (size_t i = 1; i < pcs.size(); ++i) {
        pitch = AtOrAbove(pcs[(rotation + i) % pcs.size()], pitch + 1);
        candidate.push_back(pitch);
      }
      if (candidate.back() > high) continue;
      double cost = 0.0;
      if (!previous.empty() && previous.size() == candidate.size()) {
        for (size_t i = 0; i < candidate.size(); ++i) cost += std::abs(candidate[i] - previous[i]);
      } else {
        double mean = 0.0;
        for (int p : candidate) mean += p;
        mean /= double(candidate.size());
        cost = std::fabs(mean - (previous.empty() ? centre : previous[previous.size() / 2]));
      }
      if (cost < bestCost) bestCost = cost, best = candidate;
    }
  }
  // A chord with a ninth can span more than the range: let it reach a little higher.
  if (best.empty()) return Voicing(chord, low, high + 3, previous);
  return best;
}

int BassPitch(const Chord& chord, int low) {
  return AtOrAbove(chord.bass, low);
}

// The octave of pitch nearest to near, kept inside [low, high].
int NearestOctave(int pitch, int near, int low, int high) {
  while (pitch - near > 6) pitch -= 12;
  while (near - pitch > 6) pitch += 12;
  while (pitch < low) pitch += 12;
  while (pitch > high) pitch -= 12;
  return pitch;
}

// Whether a melody note may stand on a strong beat over the chord: a chord tone always; a ninth or
// a sixth as colour, unless it rubs a semitone against a chord tone; a long note only as a ninth.
bool RestsOn(const Chord& chord, int pitch, bool longNote) {
  if (IsChordTone(chord, pitch)) return true;
  if (IsChordTone(chord, pitch - 1) || IsChordTone(chord, pitch + 1)) return false;
  const int interval = PitchClass(pitch - chord.root);
  return interval == 2 || (!longNote && interval == 9);
}

// A second bass note for patterns that alternate: the fifth above the bass when the chord has it,
// else the nearest chord tone a fourth to a sixth above (a slash chord's bass is not its root).
int SecondBassNote(const Chord& chord, int bass) {
  for (int interval : {7, 5, 8, 9, 4, 3}) {
    if (IsChordTone(chord, bass + interval)) return bass + interval;
  }
  return bass + 12;
}

// --- Laying out the form ----------------------------------------------------------------------

void LayOut(Context& ctx) {
  std::map<std::string, int> played;
  double beat = 0.0;
  int number = 0;
  for (const std::string& name : ctx.score.form) {
    const Section* section = ctx.score.FindSection(name);
    const int occurrence = played[name]++;
    for (size_t i = 0; i < section->bars.size(); ++i) {
      Bar bar;
      bar.beat = beat;
      bar.section = section;
      bar.indexInSection = int(i);
      bar.occurrence = occurrence;
      bar.sectionNumber = number;
      bar.lastOfSection = i + 1 == section->bars.size();
      bar.chords = section->bars[i];
      ctx.bars.push_back(bar);
      beat += ctx.barBeats;
    }
    ++number;
  }
  ctx.out.lengthBeats = beat;
  for (const Bar& bar : ctx.bars) {
    const double share = ctx.barBeats / double(bar.chords.size());
    for (size_t i = 0; i < bar.chords.size(); ++i) {
      ctx.spans.push_back({bar.beat + share * double(i), share, &bar.chords[i], &bar});
    }
  }
}

const Chord& ChordAt(const Context& ctx, double beat) {
  for (const ChordSpan& span : ctx.spans) {
    if (beat < span.beat + span.length - 1e-6) return *span.chord;
  }
  return *ctx.spans.back().chord;
}

// --- Melody -----------------------------------------------------------------------------------

int ScalePitch(const Score& score, int degree, int tonicPitch) {
  const int step = degree - 1;
  const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
  const int index = step - octave * 7;
  return tonicPitch + octave * 12 + score.scale[size_t(index)];
}

// The scale degree whose pitch class is nearest to the chord's root (for sequences).
int DegreeOfRoot(const Score& score, const Chord& chord) {
  int best = 1, bestDistance = 12;
  for (int degree = 1; degree <= 7; ++degree) {
    const int distance = PitchClass(score.tonic + score.scale[size_t(degree - 1)] - chord.root);
    const int folded = std::min(distance, 12 - distance);
    if (folded < bestDistance) bestDistance = folded, best = degree;
  }
  return best;
}

const std::vector<MotifNote>& MotifFor(const Score& score, const std::string& section) {
  static const std::vector<MotifNote> kDefault = {{1, 2, false}, {3, 2, false}, {5, 3, false},
                                                  {4, 1, false}, {3, 4, false}, {2, 4, false}};
  if (auto found = score.motifs.find(section); found != score.motifs.end()) return found->second;
  if (auto found = score.motifs.find("A"); found != score.motifs.end()) return found->second;
  return kDefault;
}

struct Placed {
  int eighth;  // from the start of the section
  int eighths;
  int degree;
  bool rest;
};

// One phrase of the section: the motif, shaped by the phrase's role.
std::vector<Placed> VaryPhrase(const std::vector<MotifNote>& motif, int phrase, int phrases,
                               int shift, int occurrence, int start, int phraseEighths) {
  std::vector<Placed> notes;
  int at = start;
  for (const MotifNote& note : motif) {
    notes.push_back({at, note.eighths, note.degree + shift, note.rest});
    at += note.eighths;
  }
  // A section's return varies its rhythm: long notes break into a note and a step to the next one.
  if (occurrence % 2 == 1) {
    std::vector<Placed> varied;
    for (size_t i = 0; i < notes.size(); ++i) {
      const Placed& note = notes[i];
      const Placed* next = i + 1 < notes.size() ? &notes[i + 1] : nullptr;
      if (!note.rest && note.eighths >= 3 && next && !next->rest && next->degree != note.degree) {
        const int step = next->degree > note.degree ? 1 : -1;
        varied.push_back({note.eighth, note.eighths - 1, note.degree, false});
        varied.push_back({note.eighth + note.eighths - 1, 1, next->degree - step, false});
      } else {
        varied.push_back(note);
      }
    }
    notes = varied;
  }
  // Phrase endings: the last phrase closes on the tonic, every second one rests on the dominant.
  const bool last = phrase == phrases - 1;
  const bool half = !last && phrase % 2 == 1;
  if (last || half) {
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
      if (it->rest) continue;
      const int target = last ? 1 : 5;
      int best = target;
      for (int candidate = target - 14; candidate <= target + 14; candidate += 7) {
        if (std::abs(candidate - it->degree) < std::abs(best - it->degree)) best = candidate;
      }
      it->degree = best;
      it->eighths = start + phraseEighths - it->eighth;
      break;
    }
  }
  return notes;
}

struct MelodyStyle {
  int channel = 0;
  int centre = 72;  // middle of the melody's range
  int velocity = 84;
  double legato = 0.92;
  int harmony = -1;   // channel for a soft lower third on strong beats, -1 = none
  int doubling = -1;  // channel that doubles the line an octave up, -1 = none
};

void ComposeMelody(Context& ctx, const MelodyStyle& style) {
  const Score& score = ctx.score;
  const int tonicPitch = style.centre - 6 + PitchClass(score.tonic - (style.centre - 6));
  size_t barIndex = 0;
  while (barIndex < ctx.bars.size()) {
    const Bar& first = ctx.bars[barIndex];
    const Section& section = *first.section;
    const std::vector<MotifNote>& motif = MotifFor(score, section.name);
    int motifEighths = 0;
    for (const MotifNote& note : motif) motifEighths += note.eighths;
    const int sectionEighths = int(section.bars.size()) * score.eighthsPerBar;
    const int phrases = std::max(1, sectionEighths / std::max(1, motifEighths));
    const int phraseEighths = sectionEighths / phrases;
    const int homeDegree = DegreeOfRoot(score, ChordAt(ctx, first.beat));
    int previous = ScalePitch(score, 3, tonicPitch);
    for (int phrase = 0; phrase < phrases; ++phrase) {
      const double phraseBeat = first.beat + phrase * phraseEighths * 0.5;
      int shift = 0;
      // Odd phrases answer the first as a sequence that follows the harmony.
      if (phrase % 4 == 1 || phrase % 4 == 3) {
        shift = DegreeOfRoot(score, ChordAt(ctx, phraseBeat)) - homeDegree;
        if (shift > 3) shift -= 7;
        if (shift < -3) shift += 7;
      }
      std::vector<Placed> notes = VaryPhrase(motif, phrase, phrases, shift, first.occurrence,
                                             phrase * phraseEighths, phraseEighths);
      // Keep the phrase inside the range as a whole, so its contour survives.
      double mean = 0.0;
      int count = 0;
      for (const Placed& note : notes) {
        if (!note.rest) mean += ScalePitch(score, note.degree, tonicPitch), ++count;
      }
      int octave = 0;
      if (count > 0) {
        mean /= count;
        octave = int(std::lround((style.centre - mean) / 12.0)) * 12;
      }
      for (const Placed& note : notes) {
        if (note.rest || note.eighth >= phrase * phraseEighths + phraseEighths) continue;
        const double beat = first.beat + note.eighth * 0.5;
        const Chord& chord = ChordAt(ctx, beat);
        int pitch = ScalePitch(score, note.degree, tonicPitch) + octave;
        const bool strong = note.eighth % (score.eighthsPerBar == 6 ? 3 : 4) == 0;
        if ((strong || note.eighths >= 3) && !RestsOn(chord, pitch, note.eighths >= 4))
          pitch = NearestChordTone(chord, pitch, pitch - previous);
        previous = pitch;
        const double length = note.eighths * 0.5 * style.legato;
        // Each phrase swells towards its middle and relaxes into its cadence.
        const double through = double(note.eighth - phrase * phraseEighths) / phraseEighths;
        const int accent =
            (strong ? 6 : 0) + int(std::lround(8.0 * std::sin(3.14159265 * through))) - 4;
        ctx.Add(style.channel, beat, length, pitch, style.velocity + accent);
        if (style.doubling >= 0)
          ctx.Add(style.doubling, beat, length, pitch + 12, style.velocity - 20);
        if (style.harmony >= 0 && strong && note.eighths >= 2) {
          int below = pitch - 3;
          while (!IsChordTone(chord, below) && below > pitch - 10) --below;
          ctx.Add(style.harmony, beat, length, below, style.velocity - 22);
        }
      }
    }
    barIndex += section.bars.size();
  }
}

// --- Styles -----------------------------------------------------------------------------------

void SustainPedal(Context& ctx, int channel) {
  for (const ChordSpan& span : ctx.spans) {
    ctx.Control(channel, span.beat, 64, 0);
    ctx.Control(channel, span.beat + 0.06, 64, 127);
  }
}

// Solo piano: the right hand sings the melody with a third below on strong beats, the left hand
// breaks the chords (flowing eighths in one section, a bass note and soft chords in the next).
void ArrangePiano(Context& ctx) {
  const int program = ctx.score.Instrument("piano", 0);
  ctx.Channel(0, program, 110, 64, 60);
  ctx.Channel(1, program, 96, 64, 60);
  ComposeMelody(ctx, {0, 74, 78, 0.97, 0, -1});
  SustainPedal(ctx, 0);
  SustainPedal(ctx, 1);
  std::vector<int> previous;
  for (const ChordSpan& span : ctx.spans) {
    const std::vector<int> voicing = Voicing(*span.chord, 52, 67, previous);
    previous = voicing;
    const int bass = BassPitch(*span.chord, 36);
    const int eighths = int(std::lround(span.length * 2));
    const bool flowing = span.bar->sectionNumber % 2 == 0;
    if (flowing) {
      static const int kOrder[] = {-1, 0, 1, 2, 1, 0, 1, 2};
      for (int i = 0; i < eighths; ++i) {
        const int index = kOrder[i % 8];
        const int pitch = index < 0 ? bass : voicing[size_t(index) % voicing.size()];
        ctx.Add(1, span.beat + i * 0.5, 0.5, pitch, i == 0 ? 70 : 52);
      }
    } else {
      ctx.Add(1, span.beat, span.length, bass, 70);
      ctx.Add(1, span.beat, span.length, bass + 12, 50);
      for (double beat = 1.0; beat < span.length - 0.01; beat += 1.0) {
        for (int pitch : voicing) ctx.Add(1, span.beat + beat, 0.9, pitch, 46);
      }
    }
  }
}

// Floating: a warm pad holds the chords, a harp or vibraphone ripples through them, a soft bass
// sustains the roots, and a flute-like voice floats the melody over the top. No drums.
void ArrangeFloating(Context& ctx) {
  ctx.Channel(0, ctx.score.Instrument("lead", 73), 92, 70, 90, 20);
  ctx.Channel(1, ctx.score.Instrument("pad", 89), 78, 50, 100, 60);
  ctx.Channel(2, ctx.score.Instrument("arp", 46), 84, 84, 90, 10);
  ctx.Channel(3, ctx.score.Instrument("bass", 35), 88, 64, 60);
  ComposeMelody(ctx, {0, 76, 72, 0.98, -1, -1});
  std::vector<int> previous;
  for (const ChordSpan& span : ctx.spans) {
    const std::vector<int> voicing = Voicing(*span.chord, 55, 72, previous);
    previous = voicing;
    for (int pitch : voicing) ctx.Add(1, span.beat, span.length + 0.05, pitch, 58);
    ctx.Add(3, span.beat, span.length, BassPitch(*span.chord, 36), 66);
    // The ripple climbs two octaves and falls back; on a return it runs the other way.
    std::vector<int> ripple;
    for (int octave = 0; octave < 2; ++octave) {
      for (int pitch : voicing) ripple.push_back(pitch + 12 * octave);
    }
    std::vector<int> cycle = ripple;
    for (size_t i = ripple.size() - 1; i > 1; --i) cycle.push_back(ripple[i - 1]);
    if (span.bar->occurrence % 2 == 1) std::reverse(cycle.begin(), cycle.end());
    const int eighths = int(std::lround(span.length * 2));
    for (int i = 0; i < eighths; ++i) {
      ctx.Add(2, span.beat + i * 0.5, 1.2, cycle[size_t(i) % cycle.size()], i % 2 ? 44 : 54);
    }
  }
}

// Swing: eighths off the beat fall at two thirds of the beat.
void Swing(Arrangement& out) {
  for (Note& note : out.notes) {
    const double beat = std::floor(note.beat + 0.02);
    const double fraction = note.beat - beat;
    if (std::fabs(fraction - 0.5) < 0.04) note.beat = beat + 0.667 + (fraction - 0.5);
  }
}

// Jazz: walking bass, comping piano with rootless voicings, brushes and ride, a horn on the tune.
void ArrangeJazz(Context& ctx) {
  ctx.Channel(0, ctx.score.Instrument("lead", 66), 100, 72, 50);
  ctx.Channel(1, ctx.score.Instrument("comp", 0), 82, 50, 50);
  ctx.Channel(2, ctx.score.Instrument("bass", 32), 110, 60, 30);
  ctx.Channel(kDrumChannel, ctx.score.Instrument("drums", 40), 92, 64, 40);
  ComposeMelody(ctx, {0, 68, 86, 0.85, -1, -1});
  std::vector<int> previous;
  int walk = 41;
  static const std::vector<std::vector<std::pair<double, double>>> kComping = {
      {{0.5, 0.4}, {2.5, 0.9}},
      {{1.5, 0.4}, {3.5, 0.5}},
      {{0.0, 0.9}, {2.5, 0.4}},
      {{1.0, 0.4}, {2.5, 0.4}, {3.5, 0.4}}};
  for (size_t b = 0; b < ctx.bars.size(); ++b) {
    const Bar& bar = ctx.bars[b];
    const Chord& next =
        b + 1 < ctx.bars.size() ? ctx.bars[b + 1].chords.front() : ctx.bars[0].chords.front();
    // Walking bass: root on one, a shape through the chord, a chromatic approach into the next
    // root.
    static const int kShapes[][2] = {{4, 7}, {7, 9}, {-2, -5}, {12, 7}, {2, 4}};
    const int shape = ctx.rng.Int(5);
    for (int beat = 0; beat < 4; ++beat) {
      const Chord& chord = ChordAt(ctx, bar.beat + beat);
      const bool split = bar.chords.size() > 1;
      const Chord& target = split && beat < 2 ? bar.chords[1] : next;
      const int root = NearestOctave(BassPitch(chord, 36), walk, 31, 52);
      int pitch = root;
      if (beat == 3 || (split && beat == 1)) {
        const int goal = NearestOctave(BassPitch(target, 36), walk, 31, 52);
        pitch = goal + (ctx.rng.Chance(0.6) ? -1 : 1);
      } else if (beat > 0) {
        pitch = NearestChordTone(chord, root + kShapes[shape][beat - 1], 1);
      }
      walk = pitch;
      ctx.Add(2, bar.beat + beat, 0.9, pitch, beat == 0 ? 92 : 80);
    }
    for (const ChordSpan& span : ctx.spans) {
      if (span.bar != &bar) continue;
      // Rootless voicing: third, seventh and a colour note, in the piano's middle.
      Chord rootless = *span.chord;
      rootless.intervals.erase(rootless.intervals.begin());
      if (rootless.intervals.size() < 3) rootless.intervals.push_back(14);
      const std::vector<int> voicing = Voicing(rootless, 53, 70, previous);
      previous = voicing;
      for (const auto& [at, length] : kComping[size_t(ctx.rng.Int(int(kComping.size())))]) {
        if (at >= span.length) continue;
        for (int p : voicing) ctx.Add(1, span.beat + at, length, p, 58);
      }
    }
    // Ride pattern with the hi-hat foot on two and four; a fill and a crash at section ends.
    for (int beat = 0; beat < 4; ++beat) {
      ctx.Drum(bar.beat + beat, 51, beat % 2 ? 72 : 60);
      if (beat % 2 == 1) ctx.Drum(bar.beat + beat + 0.5, 51, 52), ctx.Drum(bar.beat + beat, 44, 62);
      ctx.Drum(bar.beat + beat, 36, 28);
      if (ctx.rng.Chance(0.25)) ctx.Drum(bar.beat + beat + 0.5, 38, 30);
    }
    if (bar.lastOfSection) ctx.Drum(bar.beat + 3.5, 38, 70);
    if (bar.indexInSection == 0 && bar.sectionNumber > 0) ctx.Drum(bar.beat, 49, 66);
  }
  Swing(ctx.out);
}

// Ocean: harp rolling like waves, strings swelling and ebbing every two bars, a cello beneath and
// an oboe or flute on the tune; a faint surf under it all.
void ArrangeOcean(Context& ctx) {
  ctx.Channel(0, ctx.score.Instrument("lead", 68), 96, 70, 80);
  ctx.Channel(1, ctx.score.Instrument("strings", 49), 86, 50, 90);
  ctx.Channel(2, ctx.score.Instrument("harp", 46), 96, 80, 80);
  ctx.Channel(3, ctx.score.Instrument("bass", 42), 90, 58, 60);
  const int surf = ctx.score.Instrument("surf", -1);
  if (surf >= 0) ctx.Channel(4, surf, 50, 64, 40);
  ComposeMelody(ctx, {0, 74, 76, 0.98, -1, -1});
  std::vector<int> previous;
  for (const ChordSpan& span : ctx.spans) {
    const std::vector<int> voicing = Voicing(*span.chord, 55, 74, previous);
    previous = voicing;
    for (int p : voicing) ctx.Add(1, span.beat, span.length + 0.05, p, 56);
    const int bass = BassPitch(*span.chord, 36);
    ctx.Add(3, span.beat, span.length, bass, 70);
    const int roll[] = {bass + 12,
                        voicing[0],
                        voicing[1 % voicing.size()],
                        voicing[2 % voicing.size()] + 12,
                        voicing[1 % voicing.size()] + 12,
                        voicing[0] + 12};
    const int eighths = int(std::lround(span.length * 2));
    for (int i = 0; i < eighths; ++i)
      ctx.Add(2, span.beat + i * 0.5, 1.5, roll[i % 6], i ? 48 : 62);
  }
  // The swell: expression rises over a bar and falls over the next.
  const double swell = 2 * ctx.barBeats;
  for (double beat = 0.0; beat < ctx.out.lengthBeats; beat += 0.25) {
    const double phase = std::fmod(beat, swell) / swell;
    const int value = int(70 + 50 * std::sin(3.14159265 * phase));
    ctx.Control(1, beat, 11, value);
  }
  if (surf >= 0) {
    for (double beat = 0.0; beat < ctx.out.lengthBeats; beat += 4 * ctx.barBeats) {
      ctx.Add(4, beat, 4 * ctx.barBeats, 60, 50);
    }
  }
}

// Modern groove: a sixteenth-note pocket of kick, snare and hats, a syncopated finger bass, Rhodes
// stabs, a warm pad on the second section and a lead on the tune.
void ArrangeGroove(Context& ctx) {
  ctx.Channel(0, ctx.score.Instrument("lead", 65), 96, 70, 60, 10);
  ctx.Channel(1, ctx.score.Instrument("keys", 4), 88, 44, 60, 40);
  ctx.Channel(2, ctx.score.Instrument("bass", 33), 112, 64, 20);
  ctx.Channel(3, ctx.score.Instrument("pad", 48), 70, 84, 80);
  ctx.Channel(kDrumChannel, ctx.score.Instrument("drums", 0), 100, 64, 30);
  ComposeMelody(ctx, {0, 72, 84, 0.8, -1, -1});
  static const std::vector<std::vector<double>> kKicks = {
      {0.0, 1.75, 2.5}, {0.0, 0.75, 2.5, 3.25}, {0.0, 2.0, 2.75}, {0.0, 1.5, 2.5, 3.75}};
  static const std::vector<std::pair<double, int>> kBass = {{0.0, 0}, {0.75, 0}, {1.5, 12},
                                                            {2.5, 7}, {3.0, 10}, {3.5, 0}};
  std::vector<int> previous;
  for (const Bar& bar : ctx.bars) {
    const bool full = bar.sectionNumber % 2 == 1;
    for (double kick : kKicks[size_t((bar.indexInSection + bar.sectionNumber) % 4)])
      ctx.Drum(bar.beat + kick, 36, kick == 0.0 ? 100 : 84);
    ctx.Drum(bar.beat + 1, 38, 96);
    ctx.Drum(bar.beat + 3, 38, 100);
    ctx.Drum(bar.beat + 3.75, 38, 34);
    for (double step = 0.0; step < 4.0; step += full ? 0.25 : 0.5) {
      const double offbeat = std::fmod(step, 1.0);
      ctx.Drum(bar.beat + step, 42, offbeat == 0.5 ? 78 : (offbeat == 0.0 ? 64 : 44));
    }
    if (bar.indexInSection % 2 == 1 && !bar.lastOfSection) ctx.Drum(bar.beat + 3.5, 46, 60);
    if (bar.lastOfSection) {
      const int fill[] = {38, 38, 48, 45};
      for (int i = 0; i < 4; ++i) ctx.Drum(bar.beat + 3 + i * 0.25, fill[i], 70 + 6 * i);
    }
    if (bar.indexInSection == 0 && bar.sectionNumber > 0) ctx.Drum(bar.beat, 49, 80);
    for (const auto& [at, interval] : kBass) {
      const Chord& chord = ChordAt(ctx, bar.beat + at);
      const int bass = BassPitch(chord, 33);
      int pitch = interval == 0 || interval == 12 ? bass + interval
                                                  : AtOrAbove(chord.root, bass) + interval;
      if (!IsChordTone(chord, pitch)) pitch = SecondBassNote(chord, bass);
      ctx.Add(2, bar.beat + at, at == 1.5 ? 0.2 : 0.45, pitch, at == 0.0 ? 100 : 86);
    }
  }
  for (const ChordSpan& span : ctx.spans) {
    const std::vector<int> voicing = Voicing(*span.chord, 57, 74, previous);
    previous = voicing;
    const double stabs[][2] = {{0.5, 0.35}, {1.75, 0.2}, {2.0, 0.9}};
    for (const auto& stab : stabs) {
      if (stab[0] >= span.length) continue;
      for (int p : voicing) ctx.Add(1, span.beat + stab[0], stab[1], p, 64);
    }
    if (span.bar->sectionNumber % 2 == 1) {
      for (int p : voicing) ctx.Add(3, span.beat, span.length, p - 12, 50);
    }
  }
}

// String quartet: the first violin has the tune; the second violin and the viola move by the
// smallest steps between chords, the cello carries the bass. Sections alternate long bows with a
// classical pulse of repeated eighths.
void ArrangeQuartet(Context& ctx) {
  ctx.Channel(0, ctx.score.Instrument("violin", 40), 104, 40, 60);
  ctx.Channel(1, ctx.score.Instrument("violin", 40), 88, 58, 60);
  ctx.Channel(2, ctx.score.Instrument("viola", 41), 92, 78, 60);
  ctx.Channel(3, ctx.score.Instrument("cello", 42), 100, 92, 60);
  ctx.timingJitter = 0.02;
  ComposeMelody(ctx, {0, 77, 84, 0.96, -1, -1});
  std::vector<int> previous;
  for (const ChordSpan& span : ctx.spans) {
    Chord inner = *span.chord;
    if (inner.intervals.size() > 3) inner.intervals.erase(inner.intervals.begin() + 2);  // no fifth
    std::vector<int> voicing = Voicing(inner, 55, 71, previous);
    previous = voicing;
    const int viola = voicing.front();
    const int violin2 = voicing.back();
    const int bass = BassPitch(*span.chord, 36);
    const bool pulse = span.bar->sectionNumber % 2 == 1;
    if (pulse) {
      for (double beat = 0.0; beat < span.length - 0.01; beat += 0.5) {
        const int accent = std::fmod(beat, 1.0) == 0.0 ? 62 : 50;
        ctx.Add(1, span.beat + beat, 0.45, violin2, accent);
        ctx.Add(2, span.beat + beat, 0.45, viola, accent);
      }
      for (double beat = 0.0; beat < span.length - 0.01; beat += 1.0) {
        ctx.Add(3, span.beat + beat, 0.9,
                beat == 1.0 || beat == 3.0 ? SecondBassNote(*span.chord, bass) : bass, 74);
      }
    } else {
      ctx.Add(1, span.beat, span.length, violin2, 62);
      ctx.Add(2, span.beat, span.length, viola, 62);
      ctx.Add(3, span.beat, span.length, bass, 74);
    }
  }
}

// Storm: driving string ostinato, low strings pounding the roots, timpani, brass on the theme, a
// choir over the second section, crashes and tom fills between sections.
void ArrangeStorm(Context& ctx) {
  ctx.Channel(0, ctx.score.Instrument("brass", 61), 100, 64, 70);
  ctx.Channel(1, ctx.score.Instrument("strings", 48), 100, 44, 70);
  ctx.Channel(2, ctx.score.Instrument("low", 43), 104, 80, 60);
  ctx.Channel(3, ctx.score.Instrument("timpani", 47), 100, 64, 60);
  ctx.Channel(4, ctx.score.Instrument("choir", 52), 80, 64, 90);
  ctx.Channel(kDrumChannel, ctx.score.Instrument("drums", 48), 96, 64, 50);
  ComposeMelody(ctx, {0, 67, 96, 0.9, -1, -1});
  std::vector<int> previous;
  for (const ChordSpan& span : ctx.spans) {
    const std::vector<int> voicing = Voicing(*span.chord, 50, 66, previous);
    previous = voicing;
    const int bass = BassPitch(*span.chord, 28);
    const int order[] = {0, 1, 2, 1};
    for (double beat = 0.0; beat < span.length - 0.01; beat += 0.5) {
      const int index = order[int(beat * 2) % 4];
      ctx.Add(1, span.beat + beat, 0.45, voicing[size_t(index) % voicing.size()],
              std::fmod(beat, 1.0) == 0.0 ? 88 : 66);
      ctx.Add(2, span.beat + beat, 0.4, bass + (int(beat * 2) % 4 == 2 ? 12 : 0), 86);
    }
    ctx.Add(3, span.beat, 0.9, BassPitch(*span.chord, 40), 100);
    if (span.length > 2.5)
      ctx.Add(3, span.beat + 2, 0.9, SecondBassNote(*span.chord, BassPitch(*span.chord, 40)) - 12,
              84);
    if (span.bar->sectionNumber % 2 == 1) {
      for (int p : voicing) ctx.Add(4, span.beat, span.length, p + 12, 64);
    }
  }
  for (const Bar& bar : ctx.bars) {
    if (bar.indexInSection == 0) ctx.Drum(bar.beat, 49, 96);
    ctx.Drum(bar.beat, 36, 90);
    if (bar.lastOfSection) {
      const int toms[] = {50, 48, 47, 45, 43, 41, 41, 41};
      for (int i = 0; i < 8; ++i) ctx.Drum(bar.beat + 2 + i * 0.25, toms[i], 70 + i * 4);
      for (double roll = 0.0; roll < 2.0; roll += 0.125) {
        ctx.Add(3, bar.beat + roll, 0.12, BassPitch(bar.chords.back(), 40), int(50 + roll * 20));
      }
    }
  }
}

// Electro: four on the floor, claps, pumping offbeat synth bass, a sixteenth arpeggio, a saw lead
// on the tune and a pad under it; the first section holds back the kick.
void ArrangeElectro(Context& ctx) {
  ctx.timingJitter = 0.0;
  ctx.Channel(0, ctx.score.Instrument("lead", 81), 84, 64, 60, 40);
  ctx.Channel(1, ctx.score.Instrument("arp", 80), 62, 40, 60, 30);
  ctx.Channel(2, ctx.score.Instrument("bass", 38), 104, 64, 20);
  ctx.Channel(3, ctx.score.Instrument("pad", 90), 72, 88, 90, 60);
  ctx.Channel(kDrumChannel, ctx.score.Instrument("drums", 25), 104, 64, 30);
  ComposeMelody(ctx, {0, 72, 84, 0.85, -1, -1});
  std::vector<int> previous;
  for (const ChordSpan& span : ctx.spans) {
    const std::vector<int> voicing = Voicing(*span.chord, 60, 76, previous);
    previous = voicing;
    for (int p : voicing) ctx.Add(3, span.beat, span.length, p - 12, 54);
    const int bass = BassPitch(*span.chord, 33);
    for (double beat = 0.0; beat < span.length - 0.01; beat += 0.5) {
      const bool offbeat = std::fmod(beat, 1.0) != 0.0;
      ctx.Add(2, span.beat + beat, 0.4, offbeat ? bass + 12 : bass, offbeat ? 96 : 80);
    }
    const size_t n = voicing.size();
    for (int i = 0; i * 0.25 < span.length - 0.01; ++i) {
      const size_t step = size_t(i) % (2 * n - 2 > 0 ? 2 * n - 2 : 1);
      const size_t index = step < n ? step : 2 * n - 2 - step;
      ctx.Add(1, span.beat + i * 0.25, 0.2, voicing[index] + 12, i % 4 == 0 ? 80 : 60);
    }
  }
  for (const Bar& bar : ctx.bars) {
    const bool full = bar.sectionNumber > 0;
    for (int beat = 0; beat < 4; ++beat) {
      if (full || bar.indexInSection >= int(bar.section->bars.size()) - 2)
        ctx.Drum(bar.beat + beat, 36, 104);
      if (beat % 2 == 1) ctx.Drum(bar.beat + beat, 39, 90);
      ctx.Drum(bar.beat + beat + 0.5, full ? 46 : 42, 70);
      if (full) ctx.Drum(bar.beat + beat + 0.25, 42, 44), ctx.Drum(bar.beat + beat + 0.75, 42, 44);
    }
    if (bar.indexInSection == 0 && bar.sectionNumber > 0) ctx.Drum(bar.beat, 49, 84);
  }
}

// The product's theme: flute and glockenspiel on a bright tune, piano eighths, strings, bass and a
// light kit with a shaker.
void ArrangeTheme(Context& ctx) {
  ctx.Channel(0, ctx.score.Instrument("lead", 73), 100, 60, 60);
  ctx.Channel(1, ctx.score.Instrument("bells", 9), 70, 76, 70);
  ctx.Channel(2, ctx.score.Instrument("piano", 0), 86, 50, 50);
  ctx.Channel(3, ctx.score.Instrument("strings", 48), 74, 84, 80);
  ctx.Channel(4, ctx.score.Instrument("bass", 33), 104, 64, 20);
  ctx.Channel(kDrumChannel, ctx.score.Instrument("drums", 0), 88, 64, 40);
  ComposeMelody(ctx, {0, 76, 90, 0.88, -1, 1});
  std::vector<int> previous;
  for (const ChordSpan& span : ctx.spans) {
    const std::vector<int> voicing = Voicing(*span.chord, 55, 70, previous);
    previous = voicing;
    for (double beat = 0.0; beat < span.length - 0.01; beat += 0.5) {
      const bool down = std::fmod(beat, 1.0) == 0.0;
      for (int p : voicing) ctx.Add(2, span.beat + beat, 0.4, p, down ? 54 : 44);
    }
    for (int p : voicing) ctx.Add(3, span.beat, span.length, p + 12, 50);
    const int bass = BassPitch(*span.chord, 33);
    const int second = SecondBassNote(*span.chord, bass);
    ctx.Add(4, span.beat, 0.9, bass, 96);
    if (span.length > 1.5) ctx.Add(4, span.beat + 1.5, 0.4, second, 76);
    if (span.length > 2.5) ctx.Add(4, span.beat + 2.0, 0.9, bass + 12, 84);
    if (span.length > 3.5) ctx.Add(4, span.beat + 3.5, 0.4, second, 76);
  }
  for (const Bar& bar : ctx.bars) {
    const bool light = bar.sectionNumber % 2 == 0;
    ctx.Drum(bar.beat, 36, 92);
    ctx.Drum(bar.beat + 2.5, 36, 70);
    ctx.Drum(bar.beat + 1, light ? 37 : 38, 80);
    ctx.Drum(bar.beat + 3, light ? 37 : 38, 84);
    for (double beat = 0.0; beat < 4.0; beat += 0.5)
      ctx.Drum(bar.beat + beat, 70, beat == std::floor(beat) ? 50 : 66);
    if (bar.indexInSection == 0 && bar.sectionNumber > 0) ctx.Drum(bar.beat, 49, 76);
    if (bar.lastOfSection) ctx.Drum(bar.beat + 3.5, 38, 70), ctx.Drum(bar.beat + 3.75, 38, 80);
  }
}

// Sections other than the opening one lift the whole band a little, and a section's return is
// played a shade stronger than its first statement, so the form can be heard.
void ShapeSections(Context& ctx) {
  const Section* opening = &ctx.score.sections.front();
  for (Note& note : ctx.out.notes) {
    const size_t index = std::min(ctx.bars.size() - 1, size_t(note.beat / ctx.barBeats));
    const Bar& bar = ctx.bars[index];
    const int lift = (bar.section != opening ? 7 : 0) + (bar.occurrence > 0 ? 3 : 0);
    note.velocity = std::clamp(note.velocity + lift, 1, 127);
  }
}

struct StyleEntry {
  const char* name;
  void (*arrange)(Context&);
  int eighthsPerBar;  // 0 = any
};

const StyleEntry kStyles[] = {
    {"piano", ArrangePiano, 0}, {"floating", ArrangeFloating, 0}, {"jazz", ArrangeJazz, 8},
    {"ocean", ArrangeOcean, 0}, {"groove", ArrangeGroove, 8},     {"quartet", ArrangeQuartet, 0},
    {"storm", ArrangeStorm, 0}, {"electro", ArrangeElectro, 8},   {"theme", ArrangeTheme, 8},
};

}  // namespace

const char* const* ArrangerStyles() {
  static const char* kNames[] = {"piano",   "floating", "jazz",    "ocean", "groove",
                                 "quartet", "storm",    "electro", "theme", nullptr};
  return kNames;
}

bool Arrange(const Score& score, Arrangement& out, std::string& error) {
  for (const StyleEntry& style : kStyles) {
    if (score.style != style.name) continue;
    if (style.eighthsPerBar != 0 && style.eighthsPerBar != score.eighthsPerBar) {
      error = "style " + score.style + " wants 4/4";
      return false;
    }
    out = Arrangement();
    out.tempo = score.tempo;
    Context ctx(score, out);
    LayOut(ctx);
    style.arrange(ctx);
    ShapeSections(ctx);
    return true;
  }
  error = "unknown style '" + score.style + "'";
  return false;
}
