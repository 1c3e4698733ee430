// Card texts come from outside (the settings file's stacked test deals): any bytes must give cards
// or nothing, never a crash, a read past the text or a write past the deck.
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/cards/card.h"
#include "games/cards/logicaldeck.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/resourceinifile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NullApplication app;
  if (size < 4) return 0;
  // Four bytes choose the deck, the number of hands and cards and the order; the rest is both a
  // card text read directly and the settings whose "Settings" keys FuzzHand0.. hold the hands.
  int32_t kind = data[0] % 20 - 1, hands = data[1] % 8, cards = data[2] % 70;
  bool interleaved = data[3] & 1;
  std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
  for (int32_t n = 0; n < 40; ++n) {
    int32_t rank = 0, suit = 0;
    ParseCardText(text.c_str(), n, &rank, &suit);
  }
  ResourceIniFile settings(data + 4, size - 4);
  settings.SetSection("Settings");
  app.poIniFile = &settings;
  pApp = &app;
  LogicalDeck deck;
  deck.Build(kind);
  deck.ArrangeFromIni(hands, cards, "Fuzz", interleaved);
  while (!deck.IsEmpty()) deck.DealCard();
  app.poIniFile = nullptr;
  return 0;
}
