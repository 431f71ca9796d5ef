/*
 * Builds the office window with its grid of cards, then the sale-by-quality panel above it, and
 * links the two both ways: the panel knows its office and the office knows its panel. Presses go
 * straight to methods of these windows through listeners bound here. Both sell buttons start
 * disabled, and the window code has to enable them. Build must run before Wire, which adds the
 * busy overlay.
 */
#include "game/scene/OfficeBuilder.h"

#include <string>

#include "engine/widgets/LayoutGroup.h"
#include "game/data/GlobalData.h"
#include "game/scene/TeamBuilder.h"
#include "game/scene/UiParts.h"
#include "game/ui/LoadDataWindow.h"

namespace {

constexpr engine::Color kTick{1, 0.85f, 0.3f, 1};

UI::OfficeExchange& ExchangePanel(engine::GameObject& canvas, UI::Office& office) {
  auto& panel = UiParts::LayeredWindow<UI::OfficeExchange>(canvas, "OfficeExchange", {140, 460, 800, 1000});
  engine::GameObject& root = panel.Owner();
  panel.office = &office;
  UiParts::Label(root, "title", "按品质出售", {40, 30, 720, 80}, 48);
  // The array maps a quality to its tick field, quality 1 at index 0. It has five entries, so
  // kQualities must not exceed 5.
  engine::Ref<engine::GameObject>* ticks[] = {&panel.L1Image, &panel.L2Image, &panel.L3Image, &panel.L4Image,
                                              &panel.L5Image};
  for (int q = 1; q <= UI::Office::kQualities; ++q) {
    // Rows are 120 apart: quality 1 is at 140 and quality 5 at 620, ending at 720, above the price
    // line at 760.
    const float y = 140 + static_cast<float>(q - 1) * 120;
    // A quality with no entry in the table gets an empty caption instead of a null dereference.
    const std::string* name = Data::GlobalData::ItemQuality.Find(q);
    engine::Button& button =
        UiParts::CaptionedButton(root, "quality" + std::to_string(q), name ? *name : "", {100, y, 600, 100});
    const std::string tickName = "L" + std::to_string(q) + "Image";
    engine::Image& tick = UiParts::Picture(button.Owner(), tickName, "", {530, 25, 50, 50}, kTick);
    tick.Owner().SetActive(false);
    *ticks[q - 1] = &tick.Owner();
    // ChangeSelect counts from 0, so the button of quality 3 passes 2. The loop variable q is
    // captured by value, or the buttons would not keep their own numbers.
    button.AddListener([&panel, q] { panel.ChangeSelect(q - 1); });
  }
  UiParts::Label(root, "priceCaption", "总价", {100, 760, 200, 70}, 40);
  panel.PriceText = &UiParts::Label(root, "PriceText", "0", {300, 760, 400, 70}, 40);
  panel.exchangeBtn = &UiParts::CaptionedButton(root, "exchangeBtn", "出售", {440, 860, 300, 110});
  // No quality is ticked yet and the price is 0, so there is nothing to sell.
  panel.exchangeBtn->interactable = false;
  panel.exchangeBtn->AddListener([&panel] { panel.SellSelectQuality(); });
  UiParts::CaptionedButton(root, "closeBtn", "关闭", {60, 860, 300, 110}).AddListener([&panel] { panel.Close(); });
  UiParts::StartHiddenWithLayer(panel);
  return panel;
}

}  // namespace

OfficeBuilder::Windows OfficeBuilder::Build(engine::GameObject& canvas) {
  TeamBuilder::RegisterTemplates();
  auto& office = UiParts::LayeredWindow<UI::Office>(canvas, "Office", {40, 160, 1000, 1600});
  engine::GameObject& root = office.Owner();
  UiParts::Label(root, "title", "办事处", {40, 30, 500, 80}, 52);
  UiParts::Label(root, "goldCaption", "总价", {560, 30, 160, 80}, 40);
  office.Gold = &UiParts::Label(root, "Gold", "0", {720, 30, 240, 80}, 40);
  engine::GameObject& list = UiParts::ScrollColumn(root, "officeScrollRect", "contentOfficeItemList",
                                                   {20, 140, 960, 1260}, 20);
  // ScrollColumn's content already carries a layout group, which is switched here from a column to
  // a grid. Four cells of 200 take 800 of the 960 width and leave 160 for gaps.
  auto& grid = *list.GetComponent<engine::LayoutGroup>();
  grid.kind = engine::LayoutGroup::Kind::Grid;
  grid.cellSize = {200, 260};
  grid.columns = 4;
  office.contentOfficeItemList = &list;
  office.exchangeBtn = &UiParts::CaptionedButton(root, "exchangeBtn", "出售", {690, 1450, 280, 110});
  office.exchangeBtn->interactable = false;
  office.exchangeBtn->AddListener([&office] { office.Sell(); });
  UiParts::CaptionedButton(root, "closeBtn", "关闭", {30, 1450, 280, 110}).AddListener([&office] { office.Close(); });
  // The button is kept in a local because the panel it opens does not exist yet; its listener is
  // added once ExchangePanel has returned.
  engine::Button& panelButton = UiParts::CaptionedButton(root, "exchangePanelBtn", "按品质出售", {360, 1450, 280, 110});
  UiParts::StartHiddenWithLayer(office);

  // Made after the office, so that the panel and its dimming layer lie above the office window.
  UI::OfficeExchange& exchange = ExchangePanel(canvas, office);
  office.officeExchange = &exchange;
  panelButton.AddListener([&exchange] { exchange.Open(); });
  return {office, exchange};
}

void OfficeBuilder::Wire(const Windows& windows, UI::LoadDataWindow& busy) { windows.office.loadDataWindow = &busy; }
