// A player's figure in its seat: made, placed and shown in the current room.

#include <string>

#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "shell/plaque.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"

void Player::SetUp(int32_t characterId, gexPlane* plane, bool decorated, bool revengeAllowed,
                   bool commentsAllowed) {
  if (!plane && shell) plane = shell->pMainPlane;
  // An id of -1 keeps the present character and seat type.
  if (characterId != -1) {
    m_settings.seatType = SEAT_COMPUTER;
    SetCharacterId(characterId);
  }
  // The old figure goes before the new one is made, otherwise its pointer would be lost.
  DeleteCharacter();
  m_character = new Character();
  m_character->Init(this, plane, decorated, revengeAllowed, commentsAllowed);
  // The figure stays at 0, 0 outside a game room or when the seat is not below the game's maximum.
  int32_t x = 0, y = 0;
  if (shell && room && shell->IsGameRoom(-1)) {
    PlayerCounts counts = {};
    shell->GetPlayerCounts(shell->GetCurrentRoomNum(), &counts, -1);
    if (m_seat >= 0 && m_seat < counts.maxPlayers) {
      x = room->GetCharacterX(m_seat);
      y = room->GetCharacterY(m_seat);
    }
  }
  m_character->MoveTo(x, y);
  // An x of -1 marks a place where the figure is not shown, though it is still made and moved.
  if (room && room->ShowsCharacters() && x != -1) m_character->Show(false, 0);
}

void Player::DeleteCharacter() {
  if (!m_character) return;
  // Speech and display end while the object still exists; the null afterwards makes a second call
  // harmless and IsTalking false.
  m_character->StopLine(false);
  m_character->Hide(false);
  delete m_character;
  m_character = nullptr;
}

bool Player::IsTalking() const {
  return m_character && m_character->IsTalking();
}

bool Player::IsSpeaking() const {
  return m_character && m_character->IsSpeaking();
}

void Player::SetPlaqueScoreText(const char* text) {
  Plaque* plaque = m_character ? m_character->GetPlaque() : nullptr;
  if (!plaque || !plaque->GetScoreText()) {
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  // A null text clears the score.
  plaque->GetScoreText()->SetText(text ? text : "");
}

void Player::SetPlaqueScore(int32_t number) {
  SetPlaqueScoreText(std::to_string(number).c_str());
}
