#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gexlib/gextext.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace {

using soltest::kWaste;

class SolRoomTest : public soltest::SolitaireTest {
 protected:
  SolHand* Pile(int32_t index) { return Game()->piles[index]; }
  // A point on the visible part of a card: its top strip.
  static int32_t X(SolCard* card) { return card->GetOriginX() + 20; }
  static int32_t Y(SolCard* card) { return card->GetOriginY() + 6; }
};

// The table played through the window's events: a run dragged onto an empty column, a card sent
// home with a right click, the moves undone with the menu command, and the stock turned one and
// three at a time.
TEST_F(SolRoomTest, AHeadlessRoomPlaysDragsRightClicksUndoesAndTurnsTheStock) {
  ASSERT_NE(OpenRoom(), nullptr);
  EXPECT_EQ(solShell->GetCurrentRoomNum(), SOL_GAME_INDEX);
  Lay({{0, "-9C KS QH JS"}, {1, ""}, {2, "-4D AD"}});
  SolCard* king = FindCard("KS");
  Drag(X(king), Y(king), Pile(1)->homeX + 20, Pile(1)->homeY + 6);
  Settle();
  ASSERT_EQ(Pile(1)->Size(), 3);
  EXPECT_EQ(Pile(1)->GetCard(0), king);
  EXPECT_EQ(FindCard("JS")->GetOriginY(), Pile(1)->homeY + 2 * HAND_STEP_DOWN);
  EXPECT_TRUE(FindCard("9C")->IsFaceUp());
  EXPECT_TRUE(solGame->undoButton->IsEnabled());

  SolCard* ace = FindCard("AD");
  RightClick(X(ace), Y(ace));
  Settle();
  EXPECT_EQ(ace->pile, Pile(soltest::kFirstFoundation));
  EXPECT_EQ(solGame->score, 1);

  roomSol->OnMenuCommand(SOL_CMD_UNDO, -1);
  Settle();
  EXPECT_EQ(ace->pile, Pile(2));
  EXPECT_FALSE(FindCard("4D")->IsFaceUp());
  EXPECT_EQ(solGame->score, 0);
  roomSol->OnMenuCommand(SOL_CMD_UNDO, -1);
  Settle();
  EXPECT_EQ(Pile(0)->Size(), 4);
  EXPECT_EQ(Pile(1)->Size(), 0);
  EXPECT_FALSE(FindCard("9C")->IsFaceUp());
  EXPECT_FALSE(solGame->undoButton->IsEnabled());

  SolStock* stock = solGame->stock;
  const int32_t before = stock->GetCount();
  for (int32_t draw : {1, 3}) {
    stock->SetDrawCount(draw);
    const int32_t waste = Pile(kWaste)->Size();
    Click(stock->GetPositionX() + 10, stock->GetPositionY() + 10);
    Settle();
    EXPECT_EQ(Pile(kWaste)->Size(), waste + draw) << draw;
    EXPECT_TRUE(Pile(kWaste)->GetTopCard()->IsFaceUp());
  }
  EXPECT_EQ(stock->GetCount(), before - 4);
  // The waste stacks its cards a little askew about its home.
  EXPECT_LE(std::abs(Pile(kWaste)->GetTopCard()->GetOriginX() - Pile(kWaste)->homeX), 3);
}

// A double click arrives as a press with the double flag, a release and a right press: the card
// goes home as with a right click.
TEST_F(SolRoomTest, ADoubleClickSendsTheCardOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{0, "5S AC"}});
  SolCard* ace = FindCard("AC");
  Send(GEX_EVENT_PRESS, X(ace), Y(ace), GEX_FLAG_LEFT | GEX_FLAG_DOUBLE);
  Send(GEX_EVENT_RELEASE, X(ace), Y(ace), GEX_FLAG_LEFT);
  Send(GEX_EVENT_PRESS, X(ace), Y(ace), GEX_FLAG_RIGHT | GEX_FLAG_DOUBLE);
  Send(GEX_EVENT_RELEASE, X(ace), Y(ace), GEX_FLAG_RIGHT);
  Settle();
  EXPECT_EQ(ace->pile->GetKind(), PILE_FOUNDATION);
}

TEST_F(SolRoomTest, ACardDraggedOutOfTheWindowFliesBackAtOnce) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{0, "KS"}, {1, "QH"}});
  SolCard* queen = FindCard("QH");
  const int32_t homeX = queen->GetOriginX();
  Send(GEX_EVENT_PRESS, X(queen), Y(queen), GEX_FLAG_LEFT);
  Send(GEX_EVENT_MOVE, X(queen) + 30, Y(queen) + 30, GEX_FLAG_LEFT);
  EXPECT_TRUE(queen->dragging);
  Send(GEX_EVENT_MOVE, 900, 200, GEX_FLAG_LEFT);
  EXPECT_FALSE(queen->dragging);
  EXPECT_FALSE(solGame->moveInProgress);
  EXPECT_EQ(queen->GetOriginX(), homeX);
  EXPECT_EQ(queen->pile, Pile(1));
}

TEST_F(SolRoomTest, CardsTakeNoClicksWhileTheTableIsBusy) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{0, "5S AC"}});
  SolCard* ace = FindCard("AC");
  solGame->inputLocked = true;
  RightClick(X(ace), Y(ace));
  Settle();
  EXPECT_EQ(ace->pile, Pile(0));
  solGame->inputLocked = false;
  solGame->GameOver(true, false);
  RightClick(X(ace), Y(ace));
  Settle();
  EXPECT_EQ(ace->pile, Pile(0));
}

TEST_F(SolRoomTest, RollOverHelpNamesPilesAndCountsTheStock) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{0, "KS QH"}});
  gexText* help = roomSol->GetHelpText();
  SetOption(SOL_OPTION_ROLLOVER_HELP, false);
  Send(GEX_EVENT_MOVE, X(FindCard("QH")), Y(FindCard("QH")), 0);
  EXPECT_FALSE(help->IsVisible());
  SetOption(SOL_OPTION_ROLLOVER_HELP, true);
  Send(GEX_EVENT_MOVE, X(FindCard("QH")), Y(FindCard("QH")), 0);
  EXPECT_TRUE(help->IsVisible());
  EXPECT_STREQ(help->GetText(), "SID_SOLITAIRE_TABLEAU");
  EXPECT_EQ(help->GetX(), Pile(0)->homeX - 2);
  SolStock* stock = solGame->stock;
  Send(GEX_EVENT_MOVE, stock->GetPositionX() + 10, stock->GetPositionY() + 10, 0);
  EXPECT_STREQ(help->GetText(), "SID_SOLITAIRE_CARDS_FORMAT");
  // The waste counts its cards instead of naming itself, over its outline only.
  SolHand* waste = Pile(kWaste);
  Send(GEX_EVENT_MOVE, waste->homeX + 30, waste->homeY + 50, 0);
  EXPECT_EQ(help->GetY(), waste->homeY - 19);
  Send(GEX_EVENT_MOVE, 790, 400, 0);
  EXPECT_FALSE(help->IsVisible());
}

TEST_F(SolRoomTest, UndoDoesNothingInAnArcadeGame) {
  SelectType(SOL_ZIP);
  ASSERT_NE(OpenRoom(), nullptr);
  EXPECT_FALSE(solGame->undoButton->IsVisible());
  solGame->deck->moveCounter = 3;
  solGame->deck->GetCard(0)->PushUndoRecord();
  solGame->Undo();
  EXPECT_EQ(solGame->deck->moveCounter, 3);
  EXPECT_EQ(solGame->deck->GetCard(0)->GetUndoRecord(0).moveNumber, 3);
  EXPECT_FALSE(solGame->undoing);
}

TEST_F(SolRoomTest, TheRoomTakesTheTypeAndTheArcadeCardBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  EXPECT_EQ(roomSol->GetForcedCardBack(), 0);
  EXPECT_EQ(roomSol->GetPicture(), SOL_ROOM_PICTURE);
  EXPECT_FALSE(roomSol->ShowsCharacters());
  solShell->SwitchRoom(-1);
  SelectType(SOL_ZIP);
  ASSERT_NE(OpenRoom(), nullptr);
  EXPECT_EQ(roomSol->GetForcedCardBack(), SOL_ARCADE_CARD_BACK);
  EXPECT_EQ(solShell->GetCardBack(), SOL_ARCADE_CARD_BACK);
  EXPECT_TRUE(roomSol->ShowsCharacters());
  EXPECT_TRUE(roomSol->HasOwnBackground());
}

// The shell's own dialogs (getting started, settings, leaving) name the further game being played;
// the timed games keep the name of Solitaire Arcade, and so do the rooms of other games.
TEST_F(SolRoomTest, TheShellsDialogsNameTheFurtherGameBeingPlayed) {
  ASSERT_NE(OpenRoom(), nullptr);
  EXPECT_EQ(NameOfPlayedGame(SOL_GAME_INDEX), GetSolitaireGameName(SOL_KLONDIKE));
  solShell->SwitchRoom(-1);
  SelectType(SOL_ZIP);
  ASSERT_NE(OpenRoom(), nullptr);
  char product[260] = {};
  solShell->GetGameName(SOL_GAME_INDEX, product, sizeof product);
  EXPECT_EQ(NameOfPlayedGame(SOL_GAME_INDEX), product);
  EXPECT_NE(NameOfPlayedGame(SOL_GAME_INDEX), GetSolitaireGameName(SOL_ZIP));
}

// A type no class plays yet opens an empty felt table that waits, titled with the type's name.
TEST_F(SolRoomTest, ATypeWithoutAClassOpensAnEmptyTable) {
  SelectType(SOL_TRITOWERS);
  solShell->NewRoom(SOL_GAME_INDEX);
  Cycles(30);
  ASSERT_NE(roomSol, nullptr);
  EXPECT_EQ(solGame, nullptr);
  EXPECT_TRUE(roomSol->IsGameOver());
  EXPECT_EQ(roomSol->GetSaveStateSize(), 0);
  EXPECT_EQ(roomSol->GetPicture(), SOL_ROOM_PICTURE);
  roomSol->OnMenuCommand(SOL_CMD_UNDO, -1);
  roomSol->StartNewGame(true);
  Send(GEX_EVENT_MOVE, 100, 100, 0);
}

}  // namespace
