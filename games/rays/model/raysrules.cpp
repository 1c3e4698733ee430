// The game flow: new boards, turns, the set-up, shots, markers and notes, guesses and the end.
#include "games/rays/model/raysstate.h"

namespace {

constexpr const char* kInvalidPlay = "SID_GENERIC_INVALIDPLAY";

// Builds the answer for a click that was not taken: a message id, the invalid-play caption unless
// another is given, and the refusal sound. Callers return it before they change a square, so a
// refused click leaves the board as it was.
RaysClick Refused(const char* message, const char* caption = kInvalidPlay) {
  return {message, caption, RAYS_SOUND_REFUSED};
}

}  // namespace

// Resets everything but the count of games started, then lets NextTurn seat the first player.
// Spots and solved flags must be cleared before that call, since NextTurn passes over a player
// whose spots are all used. Solo play goes from player -1, turn 0 to player 0, turn 1. With two
// players the set-up begins with player 0 while the turn stays 0.
void RaysState::NewBoard() {
  ++record_.gamesStarted;
  record_.turn = 0;
  record_.currentPlayer = -1;
  ClearSquares(-1);
  ClearSpotRecords();
  record_.gaveUp = 0;
  record_.justSolved = 0;
  record_.preGame = 0;
  for (RaysBoard& board : record_.boards) board.solved = 0;
  if (GetNumPlayersInGame() == 1) {
    SetGameStage(RAYS_GS_SHOOT);
    GenerateBoard(false);
  } else {
    SetGameStage(RAYS_GS_SETUP);
  }
  NextTurn();
}

// Hands play to the next player who still has an unused spot, and picks the stage. The turn number
// counts rounds: it rises only when play comes back to player 0, so both players shoot under the
// same number. When player 1 ends the set-up, the loop moves to player 0 and turn 1.
void RaysState::NextTurn() {
  const int32_t players = GetNumPlayersInGame();
  const int32_t last = players - 1;
  // In the set-up player 0 hides the nodes of board 1 first, then player 1 those of board 0.
  if (GetGameStage() == RAYS_GS_SETUP && record_.currentPlayer < last) {
    ++record_.currentPlayer;
    return;
  }
  // Each pass tries one player. More passes than players means that everyone's spots are used up:
  // solo that is 2 passes, with two players 3. The stage then becomes the end of turn instead of
  // shooting.
  int32_t tries = 0;
  do {
    if (record_.currentPlayer == -1 || record_.currentPlayer >= last) {
      record_.currentPlayer = 0;
      ++record_.turn;
    } else {
      record_.currentPlayer = 1;
    }
    ++tries;
  } while (AreAllSpotsUsed(record_.currentPlayer) && tries <= players);
  // With 4 nodes the limit is 8, so turn 8 may still be shot and turn 9 goes straight to the end
  // of the turn.
  const bool outOfRays = IsRayLimitOn() && record_.turn > GetRayLimit();
  SetGameStage(tries > players || outOfRays ? RAYS_GS_ENDTURN : RAYS_GS_SHOOT);
}

// True when the markers on the board make up a whole guess: one for each node, or a single one
// when guessing one at a time.
bool RaysState::IsReadyToGuess() {
  const int32_t stage = GetGameStage();
  if (stage < RAYS_GS_SHOOT || stage > RAYS_GS_ENDTURN) return false;
  const int32_t p = GetCurrentPlayer();
  if (p < 0) return false;
  const int32_t markers = GetNumMarkers(p);
  return markers == GetNumNodes() || (GetGuessType() == RAYS_GT_ONEATATIME && markers == 1);
}

// Answers whether the current guess is right. One at a time, this also flags the marked square as
// guessed, hit or miss, so it is not a pure query. Asking again before the marker is removed gives
// the same answer.
bool RaysState::CheckGuess() {
  const int32_t p = GetCurrentPlayer();
  Check(GetGameStage() >= RAYS_GS_GUESS, "GetGameStage() >= RAYS_GS_GUESS", __LINE__);
  if (p < 0) return false;
  if (GetGuessType() == RAYS_GT_ONEATATIME) {
    const int32_t sq = GetMarkedSquare(p);
    if (sq < 0) return false;
    SetGuessed(p, sq, true);
    return IsNodeAt(p, sq);
  }
  return GetNumCorrectGuesses(p) == GetNumNodes();
}

int32_t RaysState::GetNumCorrectGuesses(int32_t p) {
  if (!CheckPlayer(p, __LINE__)) return 0;
  // Read straight from the flags: the revealed markers of a finished game are guessed squares.
  const uint8_t found = GetGuessType() == RAYS_GT_ONEATATIME
                            ? uint8_t(RAYS_SQ_GUESSED)
                            : uint8_t(RAYS_SQ_MARKER | RAYS_SQ_GUESSED);
  int32_t count = 0;
  for (uint8_t square : record_.boards[p].squares)
    if ((square & RAYS_SQ_NODE) && (square & found)) ++count;
  return count;
}

// Decides from the record whether the game is over. The solved flags must be up to date first,
// because IsWinner reads them. Two solved boards end the game without a winner.
bool RaysState::IsGameDecided() {
  if (IsRayLimitOn() && GetTurn() > GetRayLimit()) return true;
  if (GetGaveUp()) return true;
  const int32_t players = GetNumPlayersInGame();
  if (!AreAllSpotsUsed(-1)) {
    for (int32_t p = 0; p < players; ++p)
      if (IsWinner(p)) return true;
    if (players == 2 && IsSolved(0) && IsSolved(1)) return true;
    return GetGameStage() == RAYS_GS_SOLUTION;
  }
  // With every spot used the player on turn may still guess on after a hit.
  const int32_t p = GetCurrentPlayer();
  // The order matters: CheckGuess flags a square as guessed, so it may run only once a guess is
  // known to be ready.
  if (GetGuessType() == RAYS_GT_ONEATATIME && IsReadyToGuess() && CheckGuess() && p >= 0 &&
      !IsSolved(p))
    return false;
  return true;
}

// Solo, a solved board wins. With two players the opponent's board must be unsolved and the turn
// must be ending, so at most one player can win.
bool RaysState::IsWinner(int32_t p) {
  if (!CheckPlayer(p, __LINE__)) return false;
  if (GetNumPlayersInGame() == 1) return IsSolved(p);
  const int32_t opponent = GetOpponent(p);
  if (!IsSolved(p) || IsSolved(opponent) || GetGameStage() < RAYS_GS_ENDTURN) return false;
  if (AreAllSpotsUsed(opponent)) return true;
  // When player 0 solves, player 1 still has the rest of the round.
  if (GetCurrentPlayer() != 1) return false;
  if (p == 1) return true;
  // Player 0 has solved and player 1 is finishing the round. A hit by player 1 keeps the game
  // open, as it earns another guess; a miss or no marker gives player 0 the win.
  if (GetGuessType() == RAYS_GT_ONEATATIME) return !CheckGuess();
  return true;
}

int32_t RaysState::GetWinner() {
  for (int32_t p = 0; p < GetNumPlayersInGame(); ++p)
    if (IsWinner(p)) return p;
  return -1;
}

bool RaysState::CanShootDuringGuess() {
  // A further ray starts a new turn, so the limit is compared with >=. With a limit of 8, turn 8
  // allows no more rays.
  return GetGameStage() == RAYS_GS_GUESS && GetNumPlayersInGame() == 1 &&
         !(IsRayLimitOn() && GetTurn() >= GetRayLimit());
}

// Turns the markers of both boards into guessed squares once an all-at-once game is decided.
// GetNumCorrectGuesses accepts either flag in this mode, so the score does not change.
void RaysState::RevealGuesses() {
  if (GetGuessType() != RAYS_GT_ALLATONCE || !IsGameDecided()) return;
  for (RaysBoard& board : record_.boards)
    for (uint8_t& square : board.squares)
      if (square & RAYS_SQ_MARKER) square = uint8_t((square & ~RAYS_SQ_MARKER) | RAYS_SQ_GUESSED);
}

RaysTurnEnd RaysState::EndTurn() {
  RaysTurnEnd end;
  const int32_t p = GetCurrentPlayer();
  // The solved flag must be set before IsGameDecided reads it. One at a time, only squares already
  // flagged as guessed count here, so CheckGuess must have run on the last marker beforehand.
  if (p >= 0 && GetNumCorrectGuesses(p) == GetNumNodes()) SetSolved(p, true);
  if (!IsGameDecided()) {
    if (p >= 0 && GetGuessType() == RAYS_GT_ONEATATIME && IsReadyToGuess()) {
      const int32_t sq = GetMarkedSquare(p);
      // A hit lets the player guess again in the same turn.
      if (CheckGuess() && !IsSolved(p)) {
        SetGameStage(RAYS_GS_GUESS);
      } else {
        NextTurn();
      }
      // The marker goes last because CheckGuess finds the guess through it. NextTurn may have
      // changed the player on turn by now, hence the saved p and sq.
      if (sq >= 0) SetMarker(p, sq, false);
    } else {
      NextTurn();
    }
    return end;
  }
  end.decided = true;
  // The losing sound and its wait of 120 ticks go with every ending except a win by player 0.
  const int32_t winner = GetWinner();
  if (!AreAllSpotsUsed(-1) || winner != -1) {
    if (GetNumPlayersInGame() == 1 && winner == 0) {
      SetGameStage(RAYS_GS_CELEBRATE);
    } else {
      SetGameStage(RAYS_GS_GAMEOVER);
      if (winner != 0) end.sound = RAYS_SOUND_LOSE;
    }
  } else {
    SetGameStage(RAYS_GS_GAMEOVER);
    end.sound = RAYS_SOUND_LOSE;
  }
  RevealGuesses();
  end.waitTicks = end.sound == RAYS_SOUND_LOSE ? 120 : 0;
  return end;
}

RaysShot RaysState::CheckShot(int32_t p, int32_t edge, int32_t index) {
  if (GetGameStage() >= RAYS_GS_CELEBRATE) return RaysShot::kGameOver;
  const bool allowed =
      (GetGameStage() == RAYS_GS_SHOOT || CanShootDuringGuess()) && p == GetCurrentPlayer();
  if (!allowed) {
    if (IsRayLimitOn() && GetTurn() == GetRayLimit()) return RaysShot::kOutOfRays;
    return RaysShot::kCannotShootNow;
  }
  // A spot where an earlier ray came out is refused too, since exits carry a turn number like
  // entries.
  if (GetHasRayBeenFiredFromSpot(p, edge, index)) return RaysShot::kAlreadyShot;
  return RaysShot::kAllowed;
}

bool RaysState::Shoot(int32_t p, int32_t edge, int32_t index) {
  const bool fromGuess = GetGameStage() == RAYS_GS_GUESS;
  // A ray fired from the guessing stage needs a turn of its own, as rays are looked up by turn.
  // NextTurn therefore runs before the ray is recorded.
  if (fromGuess) NextTurn();
  ShootRay(p, edge, index);
  return fromGuess;
}

// Toggles the first note along a whole line. Index 3 on the left edge covers squares 30 to 39, on
// the top edge 3, 13 and so on to 93. If any square is bare, all eligible squares get the note;
// otherwise they lose it. With three of ten noted, one click fills the other seven and the next
// clears all ten. Second notes and guessed squares are left alone, and a marker does not stop a
// square from counting as bare.
RaysClick RaysState::MarkLine(int32_t b, int32_t edge, int32_t index) {
  if (!AcceptsEdgeMarking() || !CheckSpot(b, edge, index, __LINE__)) return {};
  // The row of a spot on the left or right edge, the column of one on the top or bottom.
  const bool row = edge == 1 || edge == 3;
  int32_t squares[RAYS_GRID_X];
  for (int32_t i = 0; i < RAYS_GRID_X; ++i)
    squares[i] = row ? index * RAYS_GRID_X + i : i * RAYS_GRID_X + index;
  bool anyBare = false;
  for (int32_t sq : squares)
    if (!HasFirstNote(b, sq) && !HasSecondNote(b, sq) && !IsGuessed(b, sq)) anyBare = true;
  for (int32_t sq : squares) {
    if (HasSecondNote(b, sq) || IsGuessed(b, sq)) continue;
    SetFirstNote(b, sq, anyBare);
  }
  return {};
}

// Places or removes a node in the set-up, and a marker while shooting or guessing. Nodes go on the
// opponent's board, markers on the player's own. The count limit holds back additions only, so a
// full board can still be corrected. With 4 nodes the fourth plays the completion sound and a
// fifth is refused.
RaysClick RaysState::LeftClickSquare(int32_t b, int32_t sq) {
  const int32_t p = GetCurrentPlayer();
  if (!CheckPlayer(b, __LINE__) || !CheckSquare(sq, __LINE__)) return {};
  if (GetGameStage() == RAYS_GS_SETUP) {
    Check(GetNumPlayersInGame() == 2, "raysState->GetNumPlayersInGame() == 2", __LINE__);
    if (b == p) return Refused("SID_RAYS_WRONGBOARDNODES");
    const int32_t placed = GetNumNodesSetOnBoard(b);
    if (!IsNodeAt(b, sq) && placed == GetNumNodes()) return Refused("SID_RAYS_TOOMANYNODES");
    const bool adding = !IsNodeAt(b, sq);
    SetNode(b, sq, adding);
    return {nullptr, nullptr,
            adding && placed + 1 == GetNumNodes() ? RAYS_SOUND_COMPLETE : RAYS_SOUND_NODEPLACED};
  }
  if (GetGameStage() != RAYS_GS_SHOOT && GetGameStage() != RAYS_GS_GUESS) {
    Check(false, "false", __LINE__);
    return {};
  }
  if (b != p) return Refused("SID_RAYS_WRONGBOARDGUESS");
  if (IsGuessed(b, sq)) return Refused("SID_RAYS_ALREADYGUESSED");
  int32_t sound = RAYS_SOUND_MARKERPLACED;
  const bool adding = !IsMarkerAt(b, sq);
  if (GetGuessType() == RAYS_GT_ONEATATIME) {
    // The one marker moves to the square clicked.
    if (adding) ClearMarkers(b);
  } else {
    const int32_t markers = GetNumMarkers(b);
    if (adding && markers >= GetNumNodes()) return Refused("SID_RAYS_TOOMANYMARKERS");
    if (adding && markers + 1 == GetNumNodes()) sound = RAYS_SOUND_COMPLETE;
  }
  SetMarker(b, sq, adding);
  return {nullptr, nullptr, sound};
}

RaysClick RaysState::RightClickSquare(int32_t b, int32_t sq) {
  // Notes belong to the shooting and guessing stages; a right click in the set-up does nothing.
  if (GetGameStage() != RAYS_GS_SHOOT && GetGameStage() != RAYS_GS_GUESS) return {};
  if (!CheckPlayer(b, __LINE__) || !CheckSquare(sq, __LINE__)) return {};
  if (b != GetCurrentPlayer()) return Refused("SID_RAYS_WRONGBOARDMARK");
  if (IsGuessed(b, sq)) return Refused("SID_RAYS_ALREADYGUESSED");
  // CycleNote takes the marker off the square. All at once, a marked square only toggles its
  // second note, so the marker stays.
  if (!IsMarkerAt(b, sq) || GetGuessType() == RAYS_GT_ONEATATIME) {
    CycleNote(b, sq);
  } else {
    SetSecondNote(b, sq, !HasSecondNote(b, sq));
  }
  return {};
}

RaysClick RaysState::RandomBoard() {
  Check(GetNumPlayersInGame() == 2, "raysState->GetNumPlayersInGame() == 2", __LINE__);
  const int32_t b = GetBoardBeingSetUp();
  // This must return before ClearSquares, where a board of -1 would wipe both boards.
  if (GetGameStage() != RAYS_GS_SETUP || b < 0) return {};
  ClearSquares(b);
  GenerateBoard(true);
  return {nullptr, nullptr, RAYS_SOUND_COMPLETE};
}

bool RaysState::IsSetUpComplete() {
  const int32_t b = GetBoardBeingSetUp();
  // The board is tested before the nodes are counted, as counting on board -1 would report an
  // assertion for every square.
  return GetGameStage() == RAYS_GS_SETUP && b >= 0 && GetNumNodesSetOnBoard(b) == GetNumNodes();
}
