// WAV files for the sound tool: float sample buffers read from and written to disk.
#pragma once

#include <string>
#include <vector>

// Sample data as the sound tool works on it: interleaved float samples in -1..1.
struct SampleBuffer {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // frames x channels, interleaved

  size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// Reads a RIFF WAVE file of 16-bit PCM or 32-bit float samples (fluidsynth writes either). Answers
// false with a message in error for anything else, short or corrupt.
bool ReadWaveFile(const std::string& path, SampleBuffer& out, std::string& error);

// Writes 16-bit PCM, clipping to full scale, through a temporary file renamed into place.
bool WriteWaveFile(const std::string& path, const SampleBuffer& buffer, std::string& error);
