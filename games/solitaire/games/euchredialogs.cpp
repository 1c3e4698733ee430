/*
 * Turns button presses in the three dialogs into calls on the running Euchre game. A bid either
 * orders the up-card's suit as trump or passes on to the choice of another suit, and the
 * standings' button starts the next hand. The dialogs keep no game state: they write trump and the
 * lone bid into the game, which also shows and hides them. Controls are made when missing and
 * reused after that, so each opening must bring them back to a fresh state.
 */
#include "games/solitaire/games/euchredialogs.h"

#include <string>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/games/euchresol.h"
#include "games/solitaire/model/games/soleuchre.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "shell/util.h"

namespace {

constexpr int32_t kTitleFont = 73;
constexpr int32_t kLabelFont = 31;
constexpr int32_t kButtonPicture = 3300222;
constexpr int32_t kOkPicture = 3300229;
constexpr int32_t kCheckBoxPicture = 3300201;
// The character code of the Enter key, handed to the OK button as its key.
constexpr int32_t kEnterKey = 13;
// Read together with the next array, by suit: spades at 28, 30, clubs at 88, 99, diamonds at 28,
// 99 and hearts at 88, 30, a square of two by two.
constexpr int32_t kSuitButtonX[4] = {28, 88, 28, 88};
constexpr int32_t kSuitButtonY[4] = {30, 99, 99, 30};

EuchreSol* Euchre() {
  // Null when no game runs or another game does; each button handler tests for that.
  return dynamic_cast<EuchreSol*>(solGame);
}

}  // namespace

SolPassTakeOrAloneDialog::SolPassTakeOrAloneDialog() : gexDialogBox(false, nullptr) {}

SolPassTakeOrAloneDialog::~SolPassTakeOrAloneDialog() {
  DeleteText(nullptr, TITLE);
  DeleteCheckBox(nullptr, ALONE);
  for (int32_t id : {PASS, ORDER_UP}) DeleteButton(nullptr, id);
}

// Runs at each showing of the bid, so every control is looked up first and added only once.
void SolPassTakeOrAloneDialog::CreateControls() {
  SetTitleBarHeight(20);
  SetBackground(EUCHRE_BID_PICTURE, 0);
  if (!GetText(TITLE))
    AddTitleText(TITLE, GetShellString("SID_SOLITAIRE_CHOOSETRUMP").c_str(), kTitleFont, 1);
  if (!GetCheckBox(ALONE))
    AddCheckBox(nullptr, ALONE, kCheckBoxPicture, 15, 34, 6,
                GetShellString("SID_SOLITAIRE_DOUBLESTAKES").c_str(), kLabelFont, -1, 7, 4, 20, 0);
  if (!GetButton(ORDER_UP))
    AddButton(nullptr, ORDER_UP, kButtonPicture, 31, 58, 3,
              GetShellString("SID_SOLITAIRE_ORDERITUP").c_str(), kLabelFont);
  if (!GetButton(PASS))
    AddButton(nullptr, PASS, kButtonPicture, 31, 88, 3, GetShellString("SID_GENERIC_PASS").c_str(),
              kLabelFont);
}

void SolPassTakeOrAloneDialog::Open() {
  Show();
  if (gexCheckBox* box = GetCheckBox(ALONE)) box->Show();
  for (int32_t id : {PASS, ORDER_UP})
    if (gexButton* button = GetButton(id)) {
      button->Enable();
      button->Show();
    }
}

void SolPassTakeOrAloneDialog::OnButton(int32_t id) {
  EuchreSol* game = Euchre();
  if (!game || (id != PASS && id != ORDER_UP)) return;
  gexCheckBox* box = GetCheckBox(ALONE);
  const bool goesAlone = box && box->IsChecked();
  // The dialog is reused, so a tick left here would carry over into the next hand's bid.
  if (goesAlone) box->Uncheck();
  if (id == PASS) {
    // Stored now because the suit choice that follows calls MakeTrump with false, which leaves
    // this flag as it is.
    if (goesAlone) game->alone = true;
    // Close first, then show: closing the bid also hides the pick-trump dialog.
    game->CloseEuchreDialog(EUCHRE_DIALOG_BID);
    game->ShowEuchreDialog(EUCHRE_DIALOG_PICK_TRUMP);
    return;
  }
  SolCard* upCard = game->GetHand(EUCHRE_UP_CARD)->GetTopCard();
  if (!upCard) return;
  // Trump must be set before the dialog closes, since closing draws the trump indicator and hides
  // an up-card of another suit.
  game->MakeTrump(upCard->GetSuit(), goesAlone);
  game->CloseEuchreDialog(EUCHRE_DIALOG_BID);
  game->UpdateHints();
}

SolPickTrumpDialog::SolPickTrumpDialog() : gexDialogBox(true, nullptr) {}

SolPickTrumpDialog::~SolPickTrumpDialog() {
  DeleteText(nullptr, TITLE);
  for (int32_t suit = 0; suit < 4; ++suit) DeleteButton(nullptr, FIRST_SUIT + suit);
}

void SolPickTrumpDialog::CreateControls() {
  SetBackground(EUCHRE_PICK_TRUMP_PICTURE, 0);
  if (!GetText(TITLE))
    AddTitleText(TITLE, GetShellString("SID_SOLITAIRE_CHOOSETRUMP").c_str(), kTitleFont, 1);
  for (int32_t suit = 0; suit < 4; ++suit)
    if (!GetButton(FIRST_SUIT + suit))
      AddButton(nullptr, FIRST_SUIT + suit, EUCHRE_SUIT_PICTURES[suit], kSuitButtonX[suit],
                kSuitButtonY[suit], 3);
}

void SolPickTrumpDialog::Open(int32_t upCardSuit) {
  Show();
  for (int32_t suit = 0; suit < 4; ++suit) {
    gexButton* button = GetButton(FIRST_SUIT + suit);
    if (!button) continue;
    // With hearts (3) turned up, button 4 is disabled. The other branch must enable its button
    // again, because an earlier hand may have disabled it. A value that is no suit leaves all four
    // open.
    if (suit == upCardSuit) {
      button->Disable();
    } else {
      button->Enable();
    }
    button->Show();
  }
}

void SolPickTrumpDialog::OnButton(int32_t id) {
  EuchreSol* game = Euchre();
  const int32_t suit = id - FIRST_SUIT;
  // The title's id 0 gives -1 and is dropped. The range matters later, as the suit indexes the
  // four suit pictures.
  if (!game || suit < 0 || suit >= 4) return;
  game->MakeTrump(suit, false);
  game->CloseEuchreDialog(EUCHRE_DIALOG_PICK_TRUMP);
  game->UpdateHints();
}

SolEuchreStandingsDialog::SolEuchreStandingsDialog() : gexDialogBox(true, nullptr) {}

SolEuchreStandingsDialog::~SolEuchreStandingsDialog() {
  DeleteText(nullptr, TITLE);
  DeleteButton(nullptr, OK);
  // Headings use ids 2 to 6 and numbers 10 to 15; the loop also passes over 7 to 9, which this
  // dialog does not create.
  for (int32_t id = FIRST_HEAD; id < FIRST_NUMBER + NUMBERS; ++id) DeleteText(nullptr, id);
}

void SolEuchreStandingsDialog::SetStandings(int32_t tricksWon, bool alone, int32_t yourPoints,
                                            int32_t northPoints) {
  SetBackground(EUCHRE_STANDINGS_PICTURE, 0);
  if (!GetText(TITLE))
    AddTitleText(TITLE, GetShellString("SID_SOLITAIRE_CURRENTSTANDINGS").c_str(), kTitleFont, 1);
  if (!GetButton(OK))
    AddButton(nullptr, OK, kOkPicture, 87, 132, 3, GetShellString("SID_GENERIC_OK").c_str(), 72, -1,
              -1, -1, kEnterKey);
  struct Head {
    const char* id;
    int32_t x, y, width, height;
  };
  const Head heads[] = {{"SID_SOLITAIRE_TRICKSWON", 80, 38, 60, 30},
                        {"SID_SOLITAIRE_POINTSWON", 140, 38, 60, 30},
                        {"SID_SOLITAIRE_TOTALPOINTS", 200, 38, 60, 30},
                        {"SID_SOLITAIRE_YOU", 15, 73, 80, 15},
                        {"SID_SOLITAIRE_NORTH", 15, 100, 80, 15}};
  for (int32_t k = 0; k < 5; ++k) {
    const Head& head = heads[k];
    if (!GetText(FIRST_HEAD + k))
      AddText(nullptr, FIRST_HEAD + k, GetShellString(head.id).c_str(), kLabelFont, head.width,
              head.height, head.x, head.y, 10);
  }
  // The same call with the same values that scored the hand, so these points match what the totals
  // already contain.
  const EuchreHandPoints hand = ScoreEuchreHand(tricksWon, alone);
  const int32_t numbers[NUMBERS] = {
      tricksWon, EUCHRE_TRICKS - tricksWon, hand.player, hand.north, yourPoints, northPoints};
  for (int32_t k = 0; k < NUMBERS; ++k) {
    // Even entries are the player's row, odd ones North's, and each pair moves one column right.
    // Entry 3, North's points for the hand, lands at 91 + 60 = 151, 100.
    const int32_t x = 91 + 60 * (k / 2), y = k % 2 == 0 ? 73 : 100;
    const std::string text = std::to_string(numbers[k]);
    if (gexText* number = GetText(FIRST_NUMBER + k)) {
      number->SetText(text.c_str());
    } else {
      AddText(nullptr, FIRST_NUMBER + k, text.c_str(), kLabelFont, 75, 15, x, y, 10);
    }
  }
}

void SolEuchreStandingsDialog::OnButton(int32_t id) {
  EuchreSol* game = Euchre();
  if (!game || id != OK) return;
  game->CloseEuchreDialog(EUCHRE_DIALOG_STANDINGS);
  // The next hand is dealt; the points carry over.
  game->StartNewDeal();
}
