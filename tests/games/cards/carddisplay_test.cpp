/*
 * Drives single cards and stock stacks on the fixture's shown main plane and reads back their
 * picture, cel, place, priority and visibility. Mouse events go in through the plane's
 * HandleEvent, so a test names only a point, not a display. Whether a card is held is asked of the
 * CardDisplay class, not of one display, so a left press needs its release before other cards can
 * be tried. The displays are locals of each test and are gone before TearDown takes the plane
 * down.
 */
#include "games/cards/carddisplay.h"

#include <gtest/gtest.h>

#include "tests/games/cards/cards_fixture.h"

namespace {

using cardtest::TestEvent;

CardCode C(int32_t rank, int32_t suit) {
  return MakeCardCode(rank, suit);
}

// A card display that takes clicks and counts them.
class ClickableCard : public CardDisplay {
 public:
  explicit ClickableCard(gexPlane* onPlane) : CardDisplay(7, onPlane) {}
  bool CanClick() override { return true; }
  void OnLeftClick() override { ++leftClicks; }
  void OnRightClick() override { ++rightClicks; }
  int leftClicks = 0;
  int rightClicks = 0;
};

class CardDisplayTest : public cardtest::CardsTest {
 protected:
  void SetUp() override {
    // The base set-up creates the resource manager that AddPicture writes to, so it comes first.
    cardtest::CardsTest::SetUp();
    AddCardPictures();
    AddPicture(CARD_STACK_SHADOW_PICTURE, cardtest::SolidCels(1, 12, 15));
  }
  void Send(int32_t type, int32_t x, int32_t y, int32_t flags) {
    TestEvent event(type, x, y, flags);
    main->HandleEvent(&event);
  }
};

TEST_F(CardDisplayTest, ShowsTheFaceTheBackOrNothing) {
  CardDisplay display(3, nullptr);
  EXPECT_EQ(display.GetPlane(), main);
  EXPECT_EQ(display.GetOwnerValue(), 3);
  display.Show();
  EXPECT_TRUE(display.IsVisible()) << "no card shows the back";
  EXPECT_EQ(display.GetView(), cardtest::kDefaultBack);
  display.SetPictureOffset(2);
  display.Show();
  EXPECT_EQ(display.GetCel(), 2) << "the back shows the picture offset as its cel";
  display.SetCardCode(C(9, 2));
  display.SetPictureOffset(0);
  display.Show();
  EXPECT_EQ(display.GetView(), cardtest::kDefaultFront);
  // Suit 2 skips the 13 cels of suit 1, and rank 9 lies 7 after rank 2: cel 20 of the sheet.
  EXPECT_EQ(display.GetCel(), 13 + 7);
  display.SetFaceDown(true);
  display.SetPictureOffset(1);
  display.Show();
  EXPECT_EQ(display.GetView(), cardtest::kDefaultBack);
  EXPECT_EQ(display.GetCel(), 1);
  // The empty code isn't the same as having no card: the new display above showed its back, this
  // one shows nothing.
  display.SetCardCode(CARD_EMPTY);
  display.Show();
  EXPECT_FALSE(display.IsVisible()) << "the empty code stays hidden";
}

TEST_F(CardDisplayTest, DragsWithTheLeftButtonAndClicksOnRelease) {
  ClickableCard card(main);
  card.SetCardCode(C(12, 3));
  card.MoveTo(100, 200);
  card.SetPriority(20);
  card.Show();
  // The press takes the card 3 right of and 5 below its corner, and the drag keeps that distance:
  // 153 - 3 = 150, 245 - 5 = 240. The move carries no button flag, so the drag goes on by the held
  // state alone.
  Send(GEX_EVENT_PRESS, 103, 205, GEX_FLAG_LEFT);
  EXPECT_TRUE(CardDisplay::IsCardHeld());
  EXPECT_EQ(card.GetPriority(), CardDisplay::DEFAULT_DRAG_PRIORITY);
  Send(GEX_EVENT_MOVE, 153, 245, 0);
  EXPECT_EQ(card.GetX(), 150);
  EXPECT_EQ(card.GetY(), 240);
  // The release also moves the card, to 163 - 3 = 160, and still counts as one click after a drag
  // of 60 pixels.
  Send(GEX_EVENT_RELEASE, 163, 255, GEX_FLAG_LEFT);
  EXPECT_EQ(card.GetX(), 160);
  EXPECT_EQ(card.GetY(), 250);
  EXPECT_EQ(card.leftClicks, 1);
  EXPECT_FALSE(CardDisplay::IsCardHeld());
  // A right press is a click at once and leaves nothing pressed.
  Send(GEX_EVENT_PRESS, 162, 252, GEX_FLAG_RIGHT);
  EXPECT_EQ(card.rightClicks, 1);
  EXPECT_FALSE(card.IsPressed());
  // A card that takes no clicks takes no press.
  CardDisplay still(0, main);
  still.SetCardCode(C(2, 1));
  still.MoveTo(400, 400);
  still.Show();
  Send(GEX_EVENT_PRESS, 402, 402, GEX_FLAG_LEFT);
  EXPECT_FALSE(CardDisplay::IsCardHeld());
  EXPECT_FALSE(still.IsPressed());
}

TEST_F(CardDisplayTest, ARightPressWhileACardIsHeldDoesNothing) {
  ClickableCard held(main), other(main);
  held.SetCardCode(C(3, 1));
  held.MoveTo(10, 10);
  held.Show();
  other.SetCardCode(C(4, 1));
  other.MoveTo(300, 10);
  other.Show();
  // The cards are 10 x 14 and far apart, so each point hits one card. The same right press is sent
  // again after the release, which shows that the held card stopped it and not the place.
  Send(GEX_EVENT_PRESS, 12, 12, GEX_FLAG_LEFT);
  ASSERT_TRUE(CardDisplay::IsCardHeld());
  Send(GEX_EVENT_PRESS, 302, 12, GEX_FLAG_RIGHT);
  EXPECT_EQ(other.rightClicks, 0);
  Send(GEX_EVENT_RELEASE, 12, 12, GEX_FLAG_LEFT);
  Send(GEX_EVENT_PRESS, 302, 12, GEX_FLAG_RIGHT);
  EXPECT_EQ(other.rightClicks, 1);
}

// A stack that counts the clicks on it.
class ClickableStock : public StockDisplay {
 public:
  ClickableStock() : StockDisplay(1) {}
  bool CanClick() override { return true; }
  void OnClick() override { ++clicks; }
  int clicks = 0;
};

TEST_F(CardDisplayTest, StockLaysOutAnUntidyStackWithShadows) {
  ClickableStock stock;
  stock.Init();
  stock.MoveTo(300, 200);
  stock.SetPriority(40);
  stock.Layout(5, CARD_NONE);
  EXPECT_EQ(stock.GetVisibleCount(), 5);
  // The fifth card sits at the sum of the first five steps; one more would go at six.
  EXPECT_EQ(stock.GetTopCardX(), 300 - 1);
  EXPECT_EQ(stock.GetTopCardY(), 200 - 1);
  EXPECT_EQ(stock.GetNextCardX(), 300);
  EXPECT_EQ(stock.GetNextCardY(), 199);
  CardDisplay* top = stock.GetTopCardDisplay();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->GetPriority(), 45);
  EXPECT_EQ(top->GetView(), cardtest::kDefaultBack);
  EXPECT_EQ(top->GetCel(), 1) << "the stack's value is the back's cel";

  // Moving the stack takes the laid-out cards along with no new Layout: the top card keeps its
  // step of -1, -1.
  stock.MoveTo(310, 220);
  EXPECT_EQ(stock.GetTopCardX(), 310 - 1);
  EXPECT_EQ(stock.GetTopCardY(), 220 - 1);

  Send(GEX_EVENT_PRESS, 312, 222, GEX_FLAG_LEFT);
  Send(GEX_EVENT_RELEASE, 312, 222, GEX_FLAG_LEFT);
  EXPECT_EQ(stock.clicks, 1);

  stock.Layout(0, CARD_NONE);
  EXPECT_EQ(stock.GetVisibleCount(), 0);
  EXPECT_TRUE(stock.IsVisible()) << "the stack itself stays shown";
  EXPECT_EQ(stock.GetTopCardX(), 310);
  std::string report = cardtest::Reported([&] { top = stock.GetTopCardDisplay(); });
  EXPECT_NE(report.find("Assert: false"), std::string::npos);
  EXPECT_NE(top, nullptr) << "the first card display answers";
  // The count is reported and then cut to MAX_CARDS, so the call still lays out a full stack.
  report = cardtest::Reported([&] { stock.Layout(StockDisplay::MAX_CARDS + 1, C(6, 4)); });
  EXPECT_NE(report.find("Assert: count <= MAX_DECK_SIZE"), std::string::npos);
  EXPECT_EQ(stock.GetVisibleCount(), StockDisplay::MAX_CARDS) << "a stack holds at most a deck";
  stock.Layout(2, C(6, 4));
  stock.Hide();
  EXPECT_EQ(stock.GetVisibleCount(), 0);
  EXPECT_FALSE(stock.IsVisible());
}

// Each card of a laid-out stack has its shadow two pixels left and one up under it, but the
// first; every card and shadow beyond the count is hidden.
TEST_F(CardDisplayTest, StockShadowsDrawTheStacksEdge) {
  StockDisplay stock(0);
  stock.Init();
  stock.MoveTo(100, 100);
  // The larger layout comes first, so that there are shadows to hide when the stack shrinks to
  // three.
  stock.Layout(13, C(2, 1));
  stock.Layout(3, C(2, 1));
  int32_t shown = 0, hidden = 0, atEdge = 0;
  for (int32_t i = 0; i < main->GetCast().Size(); ++i) {
    auto* view = dynamic_cast<gexView*>(main->GetCast().At(i));
    if (!view || view->GetView() != CARD_STACK_SHADOW_PICTURE) continue;
    view->IsVisible() ? ++shown : ++hidden;
    // Cards two and three sit 1 left of the stack or level with it, and their shadows 2 further
    // left, at 97 or 98.
    if (view->IsVisible() && (view->GetX() == 100 - 1 - 2 || view->GetX() == 100 + 0 - 2)) ++atEdge;
  }
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(hidden, 11);
  EXPECT_EQ(atEdge, 2);
}

}  // namespace
