// The signed-in player's solitaire block, through the shell.

#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/model/engine/solplayerdata.h"
#include "gexlib/platform/debug.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/shell.h"
#include "shell/util.h"

// Null without a shell or a signed-in player. The accessors below pass the pointer on untested, so
// the model functions they call receive that null.
uint8_t* GetSolitaireBlock() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? player->GetGameData(SOL_GAME_INDEX) : nullptr;
}

// A stored type out of range is reported and read as type 0, so callers can use the result as a
// table index.
int32_t GetSolitaireGameType() {
  const int32_t type = GetStoredGameType(GetSolitaireBlock());
  if (!IsSolitaireType(type)) {
    ReportAssertion("false", "solroom", __LINE__);
    return 0;
  }
  return type;
}

// Replaces a bad type by 0 rather than refusing it, and answers whether the save worked, not
// whether the type was valid.
bool SetSolitaireGameType(int32_t type) {
  if (!IsSolitaireType(type)) {
    ReportAssertion("false", "solroom", __LINE__);
    type = 0;
  }
  SetStoredGameType(GetSolitaireBlock(), type);
  return SaveSolitairePlayer();
}

bool SaveSolitairePlayer() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player && shell->SavePlayer(player);
}

bool GetSolitaireOption(int32_t type, int32_t bit) {
  return TestOptionBit(GetSolitaireBlock(), type, bit);
}

// Changes the block without saving it; a caller setting several options, such as ApplySettings,
// calls SaveSolitairePlayer once afterwards.
void SetSolitaireOption(int32_t type, int32_t bit, bool on) {
  ChangeOptionBit(GetSolitaireBlock(), type, bit, on);
}

int32_t GetSolitaireGamesPlayed(int32_t type) {
  return GetGamesPlayedIn(GetSolitaireBlock(), type);
}

// Like the options, the count is not saved here.
void SetSolitaireGamesPlayed(int32_t type, int32_t played) {
  SetGamesPlayedIn(GetSolitaireBlock(), type, played);
}

int32_t GetSolitaireGamesWon(int32_t type) {
  return GetGamesWonIn(GetSolitaireBlock(), type);
}

void SetSolitaireGamesWon(int32_t type, int32_t won) {
  SetGamesWonIn(GetSolitaireBlock(), type, won);
}

int32_t GetArcadeBest(int32_t type) {
  if (!IsArcadeType(type)) {
    ReportAssertion("false", "solroominterface", __LINE__);
    return 0;
  }
  return GetArcadeBestIn(GetSolitaireBlock(), type);
}

// Unlike the setters for games played and won, this one saves at once.
void SetArcadeBest(int32_t type, int32_t score) {
  if (!IsArcadeType(type)) {
    ReportAssertion("false", "solroominterface", __LINE__);
    return;
  }
  SetArcadeBestIn(GetSolitaireBlock(), type, score);
  SaveSolitairePlayer();
}

std::string GetSolitaireGameName(int32_t type) {
  if (!IsSolitaireType(type)) {
    ReportAssertion("false", "solroominterface", __LINE__);
    return "";
  }
  return GetShellString(GetTypeNameKey(type));
}

// Speed 0 stands in when nobody is signed in.
int32_t GetSolitaireSpeed() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  return player ? GetSpeed(*player->GetGameSettings(), 0) : 0;
}
