#pragma once

// Registers the town's card templates: "BuildCard" and "ChartCard" (a district's story cards),
// "TownCardA" (a card of the town's message log) and "townAvatar" (a portrait on the map).
class TownCardsBuilder {
 public:
  static void RegisterTemplates();
};
