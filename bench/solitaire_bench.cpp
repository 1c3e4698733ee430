// The solitaire table's work on every pointer move while a card is dragged (hints and drop markers
// on a two-deck table of 29 piles), the stock's look for a playable card, the winnable-deal
// search's cost per try beside the try itself, and ElevenUp's hint refresh.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "games/solitaire/arcade/elevenup.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solsearch.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solplayerdata.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "shell/player.h"
#include "shell/shell.h"

namespace {

constexpr int32_t kColumns = 20;
constexpr int32_t kWastePile = 20;
constexpr int32_t kPiles = 29;

// A game of the shell's table with the solitaire block's size and nothing else.
class BlockOnlyGame : public RoomInterface {
 public:
  explicit BlockOnlyGame(int32_t size) : size_(size) {}
  Room* CreateRoom() override { return nullptr; }
  std::string GetGameName() override { return ""; }
  const char* GetShortName() override { return ""; }
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 1; }
  int32_t GetGameDataSize() override { return size_; }
  const MenuItemDefinition* GetGamesMenuEntry() override { return nullptr; }

 private:
  int32_t size_;
};

// Sixteen games, the twelfth with the solitaire block, and a signed-in player.
class BenchShell : public Shell {
 public:
  BenchShell() : Shell(800, 600) {
    for (int32_t i = 0; i < 16; ++i)
      games.push_back(std::make_unique<BlockOnlyGame>(i == SOL_GAME_INDEX ? 276 : 4));
    numSeats = 1;
    players = new Player*[1];
    players[0] = &player;
  }
  ~BenchShell() override { players[0] = nullptr; }
  RoomInterface* GetRoomInterface(int32_t game) override {
    return game >= 0 && game < 16 ? games[size_t(game)].get() : nullptr;
  }
  int32_t GetNumberOfGames() override { return 16; }
  int32_t GetNumGameRooms() override { return 16; }
  bool SavePlayer(Player*) override { return true; }

  std::vector<std::unique_ptr<RoomInterface>> games;
  Player player;
};

// Twenty columns building down in alternating colours, a waste and eight foundations: the size of
// the largest two-deck table.
class BenchPile : public SolHand {
 public:
  void Setup(int32_t pileIndex) override {
    SetIndex(pileIndex);
    const bool column = pileIndex < kColumns;
    SetKind(column ? PILE_TABLEAU : pileIndex == kWastePile ? PILE_WASTE : PILE_FOUNDATION);
    baseX = column ? 10 + 39 * pileIndex : 40 + 80 * (pileIndex - kWastePile);
    baseY = column ? 140 : 20;
    spread = column;
    capacity = 104;
    buildRule = column ? BUILD_DOWN_OTHER_COLOR : BUILD_UP_IN_SUIT;
    emptyRule = column ? EMPTY_ANY : EMPTY_ACE;
    moveRule = column ? MOVE_RUNS : MOVE_TOP_CARD;
    takeRule = column ? TAKE_ANYWHERE : TAKE_NEVER;
    CreateOutline(!column, true);
  }
};

class BenchTable : public Solitaire_Game {
 public:
  BenchTable() {
    for (int32_t i = 0; i < kPiles; ++i) {
      piles[i] = new BenchPile();
      piles[i]->Setup(i);
    }
  }
  ~BenchTable() override {
    for (SolHand* pile : piles) delete pile;
  }
  SolHand* GetHand(int32_t index) override {
    return index >= 0 && index < kPiles ? piles[index] : nullptr;
  }
  SolHand* GetStockTargetHand() override { return piles[kWastePile]; }
  // Shuffled cards dealt into the columns; the last `inStock` stay in the stock.
  void Lay(int32_t inStock) {
    deck->Shuffle();
    dealing = true;
    for (int32_t i = deck->Size() - 1; i >= inStock; --i) {
      SolHand* pile = piles[i % kColumns];
      SolCard* card = deck->GetCard(i);
      pile->AddCards(card);
      card->MoveTo(pile->nextX, pile->nextY);
      pile->AdvancePosition();
      card->ShowFace();
    }
    dealing = false;
    deck->SetTopIndex(deck->GetLastIndex());
    CreateStock();
    stock->SetCount(inStock);
    stock->SetDrawCount(3);
    UpdateDropMarkers(nullptr);
  }
  SolHand* piles[kPiles] = {};
};

// The application, the shell and the signed-in player playing a type, the two-deck type 38 unless
// another is named.
struct Table {
  explicit Table(int32_t type = SOL_COLORADO) {
    pApp = &app;
    app.poRandom = new Random(11);
    app.poResourceManager = new ResourceManager("solitaire-bench");
    product = std::make_unique<BenchShell>();
    product->gexShell::Init();
    product->player.Reset(0, SEAT_HUMAN_STOCK_FACE);
    uint8_t* block = product->player.GetGameData(SOL_GAME_INDEX);
    SetStoredGameType(block, type);
    ChangeOptionBit(block, type, SOL_OPTION_SHOW_PLAYABLE, true);
    if (type == SOL_COLORADO) table = new BenchTable();
  }
  ~Table() {
    delete table;
    product.reset();
    delete app.poResourceManager;
    delete app.poRandom;
    pApp = nullptr;
  }
  NullApplication app;
  std::unique_ptr<BenchShell> product;
  BenchTable* table = nullptr;
};

void BM_UpdateHintsWhileDragging(benchmark::State& state) {
  Table bench;
  bench.table->Lay(0);
  SolCard* card = bench.table->piles[3]->GetTopCard();
  card->StartDrag(card->GetOriginX() + 5, card->GetOriginY() + 5);
  card->dragging = true;
  for (auto _ : state) {
    bench.table->UpdateHints();
    bench.table->UpdateDropMarkers(card);
  }
}
BENCHMARK(BM_UpdateHintsWhileDragging)->Unit(benchmark::kMicrosecond);

void BM_StockHasPlayableCard(benchmark::State& state) {
  Table bench;
  bench.table->Lay(24);
  for (auto _ : state) benchmark::DoNotOptimize(bench.table->StockHasPlayableCard());
}
BENCHMARK(BM_StockHasPlayableCard)->Unit(benchmark::kMicrosecond);

// A search whose tries always fail and cost nothing, cancelled after a hundred of them: what is
// left is the driver's own work per try: its clock reads and the count it shows.
class FailingSearch : public SolitaireSearchState {
 public:
  bool TryDeal() override {
    if (++tries == kTries) solGame->searchCancelled = true;
    return false;
  }
  static constexpr int32_t kTries = 100;
  int32_t tries = 0;
};

class SearchingTable : public BenchTable {
 public:
  bool WantsWinnableDeal() override { return true; }
  SolitaireSearchState* CreateSearchState() override { return new FailingSearch(); }
};

void BM_SearchDriverOverheadPerTry(benchmark::State& state) {
  Table bench;
  delete bench.table;
  bench.table = new SearchingTable();
  bench.table->Lay(0);
  for (auto _ : state) {
    SolSearchTask search(kSolSearchLimits);
    search.Start();
    for (SolSearchResult result = SOL_SEARCH_RUNNING; result == SOL_SEARCH_RUNNING;)
      result = search.Step();
  }
  state.counters["per_try"] =
      benchmark::Counter(double(state.iterations()) * FailingSearch::kTries,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchDriverOverheadPerTry)->Unit(benchmark::kMillisecond);

// A hint refresh of ElevenUp on the hardest diamond for its search: every card free, the aces and
// twos of the deck and two threes, so nearly every choice of up to five partners stays under
// eleven; the flip card is a five.
void BM_ElevenUpPlayability(benchmark::State& state) {
  Table bench(SOL_ELEVENUP);
  auto* game = new ElevenUp();
  game->CreateHands();
  SolSlotHand* picture = game->GetPicture();
  const SolSlotLayout& diamond = picture->GetLayout();
  auto cardOf = [game](int32_t rank) {
    for (int32_t i = 0; i < game->deck->Size(); ++i) {
      SolCard* card = game->deck->GetCard(i);
      if (card->GetRank() == rank && !card->IsInPlay()) return card;
    }
    return static_cast<SolCard*>(nullptr);
  };
  game->dealing = true;
  for (int32_t slot = 0; slot < diamond.count; ++slot) {
    SolCard* card = cardOf(slot < 16 ? 1 : slot < 20 ? 2 : 3);
    picture->AddCards(card);
    card->MoveTo(diamond.slots[slot].x, diamond.slots[slot].y);
    card->ShowFace();
  }
  SolCard* flip = cardOf(5);
  game->GetFlipPile()->AddCards(flip);
  flip->ShowFace();
  game->dealing = false;
  game->UpdateDropMarkers(nullptr);
  for (auto _ : state) game->UpdateHints();
  delete game;
}
BENCHMARK(BM_ElevenUpPlayability)->Unit(benchmark::kMicrosecond);

}  // namespace
