/*
 * Resolves the card back and card front by falling through from what the current room or game
 * forces, to the signed-in player's setting, to the product's default.
 */
#include "gexlib/platform/debug.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"

namespace {

// The signed-in player's settings; an empty seat 0 is reported and its record still answers.
const GameSettings* SignedInSettings(Shell& owner) {
  Player* player = owner.GetSignedInPlayer();
  if (!player) return nullptr;
  if (player->IsEmpty()) ReportAssertion("!IsEmpty()", __FILE__, __LINE__);
  return player->GetGameSettings();
}

}  // namespace

int32_t Shell::GetCardBack() {
  if (Room* current = GetCurrentRoom()) {
    int32_t forced = current->GetForcedCardBack();
    // Zero means the room forces nothing, so a room cannot force picture 0.
    if (forced != 0) return forced;
  }
  const GameSettings* settings = SignedInSettings(*this);
  return settings ? settings->cardBack : GetDefaultCardBack();
}

// Ignores any set the game forces; GetGameCardFront checks that first and ends here otherwise.
int32_t Shell::GetCardFront() {
  const GameSettings* settings = SignedInSettings(*this);
  return settings ? settings->cardFront : GetDefaultCardFront();
}

int32_t Shell::GetGameCardFront() {
  if (IsGameRoom(-1)) {
    RoomInterface* game = GetCurrentRoomInterface();
    if (game && game->GetCardFrontSet() != 0) return game->GetCardFrontSet();
  }
  return GetCardFront();
}
