#pragma once

// Registers the offer card template "ShopCard" both town shops make their offers from: the
// quality frame with the icon, the name, quantity and price labels, and the buy button; a press
// on the card's surface is a press of the buy button.
class ShopCardBuilder {
 public:
  // The card's size: the cells of the shops' grids.
  static constexpr float Width = 280;
  static constexpr float Height = 420;
  static void RegisterTemplates();
};
