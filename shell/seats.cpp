// Starting a game and filling its seats: the checks of the seated players against the game's
// limits, the seating when a game room opens and the questions about who sits where.

#include <cstring>
#include <vector>

#include "gexlib/platform/IniFile.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/messagebox.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/util.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

bool IsHumanKind(int32_t kind) {
  return kind == SEAT_HUMAN_STOCK_FACE || kind == SEAT_HUMAN_FACE_FILE;
}

// A null slot counts as SEAT_EMPTY, so the loops below need no null check of their own. Any other
// kind also proves that the player pointer is not null.
int32_t SeatKind(Player* player) {
  return player ? player->GetGameSettings()->seatType : SEAT_EMPTY;
}

// The seat takes its place in the room with the character (-1 a human's own face).
void TakeSeat(Player* player, int32_t characterId) {
  player->SetUp(characterId, nullptr, true, true, true);
}

}  // namespace

void Shell::SelectGame(int32_t id) {
  if (IsGameRoom(id)) {
    RoomInterface* registration = GetRoomInterface(id);
    // A true result ends the selection here; otherwise the game starts with -1, meaning no
    // particular variation.
    if (registration && registration->SelectVariation()) return;
    StartGame(id, -1);
  } else {
    NewRoom(id);
  }
}

bool Shell::StartGame(int32_t game, int32_t variation) {
  // The room is asked before any seat is touched, so a refusal leaves the seating as it was.
  if (room && !room->ConfirmLeave()) return false;
  RoomInterface* registration = GetRoomInterface(game);
  if (IsGameRoomNumber(game) && registration) {
    PlayerCounts counts = {};
    registration->GetPlayerLimits(&counts, variation);
    int32_t humans = NumHumansInGame();
    if (humans < counts.minHumans) {
      ShellMessageBox(GetShellString("SID_GENERIC_NEEDANOTHERPLAYER").c_str(),
                      GetShellString("SID_GENERIC_OPPONENTREQUIRED").c_str(), kMbOk);
      if (room) room->ShowLoginDialog(false, false, game, variation, false);
      return false;
    }
    if (humans > counts.maxHumans) {
      // The first max-humans humans keep their seats; every seat after the last of them empties.
      int32_t counted = 0;
      int32_t seat = 0;
      // With maxHumans 2 and humans in seats 0, 2 and 3, the count reaches 2 at seat 2 and the
      // loop stops there. Seat 3 and everything after it is then emptied, computers included,
      // while an empty or computer seat before seat 2 stays as it is.
      for (; seat < numSeats; ++seat) {
        if (IsHumanKind(SeatKind(players[seat])) && ++counted >= counts.maxHumans) break;
      }
      // With a limit of zero the loop above stops at the first human, who would then keep the
      // seat. Starting from -1 makes the clearing begin at seat 0.
      if (counts.maxHumans <= 0) seat = -1;
      for (int32_t later = seat + 1; later < numSeats; ++later) {
        if (players[later]) players[later]->Reset(later, SEAT_EMPTY);
      }
    }
  }
  if (registration) registration->StartGame(game, variation);
  NewRoom(game);
  return true;
}

void Shell::GetPlayerCounts(int32_t game, PlayerCounts* counts, int32_t variation) {
  if (!counts) return;
  RoomInterface* registration = game >= 0 && IsGameRoom(game) ? GetRoomInterface(game) : nullptr;
  // Without a registered game only wanted is filled in and the other fields keep what the caller
  // put there. FillSeats and NoComputerFill pass a zeroed struct for that reason.
  if (!VASSERT(registration)) {
    counts->wanted = 4;
    return;
  }
  Player* signedIn = GetSignedInPlayer();
  // The comparison with MAX_PLAYER_GAMES guards the index into playersPerGame; a game beyond it,
  // or nobody signed in, falls back to the game's own minimum.
  counts->wanted = signedIn && game < MAX_PLAYER_GAMES
                       ? signedIn->GetGameSettings()->playersPerGame[game]
                       : registration->GetMinPlayers();
  registration->GetPlayerLimits(counts, variation);
  if (counts->wanted < counts->minPlayers) {
    VASSERT(false);
    counts->wanted = counts->minPlayers;
  } else if (counts->wanted > counts->maxPlayers) {
    VASSERT(false);
    counts->wanted = counts->maxPlayers;
  }
}

// Humans are seated first, in seat order, and computers then take empty seats until wanted is
// reached. With wanted 4, maxHumans 2 and three humans, the third human's seat is emptied, filled
// stands at 2, and the first two empty seats get computers. Returns the number of seats filled.
int32_t Shell::FillSeats() {
  PlayerCounts counts = {};
  GetPlayerCounts(GetCurrentRoomNum(), &counts, -1);
  int32_t filled = 0;
  for (int32_t seat = 0; seat < numSeats; ++seat) {
    Player* player = players[seat];
    if (!player || !IsHumanKind(SeatKind(player))) continue;
    if (filled == counts.maxHumans) {
      player->Reset(seat, SEAT_EMPTY);
    } else {
      TakeSeat(player, -1);
      ++filled;
    }
  }
  if (filled >= counts.wanted || counts.fillWithComputers == 0) return filled;
  for (int32_t seat = 0; seat < numSeats && filled < counts.wanted; ++seat) {
    Player* player = players[seat];
    if (!player) continue;
    int32_t kind = SeatKind(player);
    // The computers of an earlier game must be gone before this runs, for instance through
    // ResetComputerSeats. One still seated trips the assertion and ends the filling.
    if (kind == SEAT_COMPUTER) {
      VASSERT(false);
      break;
    }
    if (kind != SEAT_EMPTY) continue;
    // The count passed includes the seat being filled: with wanted 4 and one seat filled it is 3.
    int32_t character = PickComputerCharacter(counts.wanted - filled);
    player->Reset(seat, SEAT_COMPUTER);
    TakeSeat(player, character);
    ++filled;
  }
  return filled;
}

void Shell::ResetComputerSeats() {
  // Only the kind changes in this pass, so that CompactSeats already finds these seats empty. The
  // full Reset waits until after it and goes by the seating as it then stands.
  for (int32_t seat = 0; seat < numSeats; ++seat) {
    if (players[seat] && SeatKind(players[seat]) == SEAT_COMPUTER)
      players[seat]->GetGameSettings()->seatType = SEAT_EMPTY;
  }
  if (room) room->CompactSeats();
  for (int32_t seat = 0; seat < numSeats; ++seat) {
    if (players[seat] && !IsHumanKind(SeatKind(players[seat])))
      players[seat]->Reset(seat, SEAT_EMPTY);
  }
}

void Shell::ReinitSeats() {
  for (int32_t seat = 0; seat < numSeats; ++seat) {
    if (players[seat]) players[seat]->Reset(seat, SEAT_EMPTY);
  }
}

// Draws a character not yet seated, or gives -1 when there is none to draw. The signed-in player's
// chosen opponents are favoured in proportion to how many of the open seats they could fill.
int32_t Shell::PickComputerCharacter(int32_t seatsToFill) {
  if (seatsToFill <= 0) return -1;
  int32_t fixed = GetFixedCharacter();
  if (fixed != -1) return fixed;
  Player* signedIn = GetSignedInPlayer();
  // Drawing from the lists of characters that qualify ends even when none does.
  std::vector<int32_t> chosen;
  std::vector<int32_t> notChosen;
  for (int32_t i = 0; i < GetNumAICharacters(); ++i) {
    int32_t id = GetCharacterId(i);
    if (IsCharacterSeated(id)) continue;
    bool allowed = signedIn && signedIn->GetOpponentChoice(id) != 0;
    (allowed ? chosen : notChosen).push_back(id);
  }
  int32_t available = int32_t(chosen.size());
  // With three seats to fill and two chosen characters, a draw of 0 or 1 takes the chosen list and
  // 2 the other. Once there are as many chosen characters as seats, the chosen list is certain;
  // with none chosen, it is never used.
  const std::vector<int32_t>& from = RandomInt(seatsToFill) >= available ? notChosen : chosen;
  if (from.empty()) return -1;
  return from[size_t(RandomInt(int32_t(from.size())))];
}

int32_t Shell::RandomComputerSeat() {
  if (NumComputersInGame() == 0) return -1;
  int32_t seats = GetMaxPlayersInAnyGame();
  // Draws range over the largest seat count of any game, so they can hit seats past numSeats or
  // seats without a computer and are then repeated. The limit of 1000 ends the loop, so callers
  // must handle -1.
  for (int32_t draw = 0; draw < 1000 && seats > 0; ++draw) {
    int32_t seat = RandomInt(seats);
    if (seat < numSeats && SeatKind(players[seat]) == SEAT_COMPUTER) return seat;
  }
  return -1;
}

int32_t Shell::NumPlayersInGame() {
  int32_t count = 0;
  for (int32_t seat = 0; seat < numSeats; ++seat) count += SeatKind(players[seat]) != SEAT_EMPTY;
  return count;
}

int32_t Shell::NumHumansInGame() {
  int32_t count = 0;
  for (int32_t seat = 0; seat < numSeats; ++seat) count += IsHumanKind(SeatKind(players[seat]));
  return count;
}

bool Shell::IsPlayerEmpty(int32_t seat) {
  if (!VASSERT(seat >= 0 && seat < numSeats)) return true;
  return SeatKind(players[seat]) == SEAT_EMPTY;
}

// While allComputers is set no seat counts as human here, and IsPlayerComputer claims every
// occupied one. NumHumansInGame ignores the flag and still counts by seat kind.
bool Shell::IsPlayerHuman(int32_t seat) {
  if (!VASSERT(seat >= 0 && seat < numSeats)) return false;
  return IsHumanKind(SeatKind(players[seat])) && !allComputers;
}

bool Shell::IsPlayerComputer(int32_t seat) {
  if (!VASSERT(seat >= 0 && seat < numSeats)) return false;
  int32_t kind = SeatKind(players[seat]);
  return kind == SEAT_COMPUTER || (allComputers && kind != SEAT_EMPTY);
}

std::string Shell::GetPlayerName(int32_t seat) {
  if (!VASSERT(seat >= 0 && seat < numSeats)) return "";
  VASSERT(!IsPlayerEmpty(seat));
  return players[seat] ? players[seat]->GetGameSettings()->name : "";
}

bool Shell::IsCharacterSeated(int32_t characterId) {
  for (int32_t seat = 0; seat < numSeats; ++seat) {
    // Testing the kind first also keeps the null slots away from the dereference that follows.
    if (SeatKind(players[seat]) == SEAT_COMPUTER && players[seat]->m_characterId == characterId)
      return true;
  }
  return false;
}

bool Shell::IsPlayerSeated(const Player* player) {
  for (int32_t seat = 0; seat < numSeats; ++seat) {
    if (player && players[seat] == player) return true;
  }
  return false;
}

bool Shell::IsHumanNameSeated(const char* name) {
  return FindHumanSeatByName(name) != -1;
}

// Names match exactly, upper and lower case included, and the lowest matching seat wins. Computers
// with the same name are passed over.
int32_t Shell::FindHumanSeatByName(const char* name) {
  if (!name) return -1;
  for (int32_t seat = 0; seat < numSeats; ++seat) {
    if (IsHumanKind(SeatKind(players[seat])) &&
        std::strcmp(players[seat]->GetGameSettings()->name, name) == 0)
      return seat;
  }
  return -1;
}

bool Shell::IsPlayerNameInUse(Player* player) {
  if (!player) return false;
  const char* name = player->GetGameSettings()->name;
  SettingsSeats* settings = sharedDialogs ? sharedDialogs->GetSettingsSeats() : nullptr;
  // A name can be taken in the settings dialog before it reaches a seat, so both places are asked.
  return IsHumanNameSeated(name) || (settings && settings->UsesName(name));
}

bool Shell::NoComputerFill(int32_t game) {
  PlayerCounts counts = {};
  GetPlayerCounts(game == -1 ? GetCurrentRoomNum() : game, &counts, -1);
  return counts.fillWithComputers == 0;
}

bool Shell::SavePlayer(Player* player) {
  return player && player->Save();
}

void Shell::OpenWebPage(const char* url) {
  if (!url || !*url) return;
  IniFile info("valdane.inf", "Ident");
  char id[100] = {};
  info.GetString("SubProductID", "", id, sizeof id);
  // Each lookup runs only if the one before left the id empty, and the fixed number at the end
  // ensures that something always follows the '#'.
  if (!id[0]) info.GetString("ProductID", "", id, sizeof id);
  if (!id[0]) std::strcpy(id, "2000");
  std::string address = std::string(url) + "#" + id;
  OpenDocument(address.c_str());
}

void Shell::OpenDocumentFile(const char* path) {
  if (path && *path) OpenDocument(path);
}
