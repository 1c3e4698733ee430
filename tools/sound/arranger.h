// The arranger that composes a score into the notes of a song, in the style the score names.
#pragma once

#include <string>

#include "tools/sound/arrangement.h"
#include "tools/sound/score.h"

// Composes the score into notes. Every style has its own arranger: the melody grows from the
// score's motifs over its chords the same way in all of them (repeats, sequences that follow the
// harmony, half and full cadences, ornaments on a section's return), while the accompaniment, the
// bass line and the drums are the style's own. The arrangement is deterministic: one score, one
// song.
bool Arrange(const Score& score, Arrangement& out, std::string& error);

// The style names a score may use.
const char* const* ArrangerStyles();
