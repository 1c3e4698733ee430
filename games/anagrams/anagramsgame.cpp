/*
 * Connects the rules of Anagrams to the shell's random numbers and sounds, and to the signed-in
 * player's data.
 */
#include "games/anagrams/anagramsgame.h"

#include "gexlib/gexscript.h"
#include "gexlib/platform/random.h"
#include "shell/player.h"
#include "shell/shell.h"

AnagramsRoom* anagramsRoom = nullptr;
AnagramsDisplay* anagramsDisplay = nullptr;

int32_t AnagramsShellHost::RandomInt(int32_t n) {
  // The :: picks the global function; without it the method would call itself.
  return n <= 0 ? 0 : ::RandomInt(n);
}

void AnagramsShellHost::PlaySceneSound(int32_t sound) {
  PlayAnagramsSound(sound);
}

void AnagramsShellHost::PlayLine(int32_t sound) {
  line_ = sound;
  // The script is set back first, because without a shell or a sound the next call cues it at
  // once.
  if (lineScript) lineScript->SetNextState(0);
  PlayAnagramsSound(sound, lineScript);
}

void AnagramsShellHost::StopLines() {
  if (shell && line_) shell->StopSound(line_, false);
  line_ = 0;
}

uint8_t* GetSignedInAnagramsBlock() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(ANAGRAMS_GAME_INDEX) : nullptr;
}

AnagramsPlayerData ReadSignedInAnagramsData() {
  return ReadAnagramsPlayerData(GetSignedInAnagramsBlock());
}

void WriteSignedInAnagramsData(const AnagramsPlayerData& data) {
  WriteAnagramsPlayerData(data, GetSignedInAnagramsBlock());
}

void PlayAnagramsSound(int32_t sound, gexScript* cue) {
  if (!shell || sound <= 0) {
    // The cue is still released, so a waiting script goes on.
    if (cue) cue->Wait(0);
    return;
  }
  shell->PlayWav(sound, cue, false, 5, 1, 1.0f, 0.5f, nullptr);
}
