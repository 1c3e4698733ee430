// The sound-effect maker: a recipe text of layered voices rendered, faded and levelled.
#pragma once

#include <string>

#include "tools/sound/wave_file.h"

// Short sound effects made from a recipe: a text of layers (tones, chirps, noise bursts and the
// family's mallet, bell, wood and thud voices) mixed, faded in and out over 5 ms and scaled so that
// the loudest sample sits at -3 dBFS. tools/sound/README.md describes the recipe lines.
namespace effects {

constexpr int kRate = 44100;
constexpr double kEdgeFadeSeconds = 0.005;
constexpr double kPeakDbfs = -3.0;
// A recipe may sit lower (`peak <dBFS>`), down to this, for sounds that lie under the others.
constexpr double kQuietestPeakDbfs = -40.0;

// Parses and renders a recipe text (mono, kRate). Answers false with a message naming the line.
bool RenderRecipe(const std::string& text, SampleBuffer& out, std::string& error);

// A pitch written as a note name ("C6", "F#4", "Bb3") or as a frequency in Hz ("440").
bool ParsePitch(const std::string& word, double& hz);

}  // namespace effects
