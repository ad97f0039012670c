/*
 * Builds the panel in which the player picks a decoration and confirms it. The option buttons sit
 * in a row that fits its content, and the panel listens to that row and adapts its own width. The
 * finished controls are then handed to one BuildPanel component on the panel's object.
 */
#include "scenes/meta/islands/BuildPanelLook.h"

#include "base/Format.h"
#include "engine/ui/LayoutItem.h"
#include "scenes/kit/Kit.h"
#include "ui/meta/islands/IslandRules.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Engine;
using Views::BuildPanel;
using Views::BuildPanelOption;

constexpr Vector2 OptionSize{280, 226};
constexpr Vector2 ConfirmSize{280, 120};
// A lower limit for the width, applied when the row of options is short.
constexpr float NarrowestPanel = 500;

BuildPanelOption& AddOption(Parent row, int skin) {
    Button& button = Kit::AddPictureButton(row, Base::Format("Skin{0}", skin), "main/option", Place::Sized(OptionSize));
    // The negative inset lets the marker stick out by 10 units on every side of the button. It is
    // added before the icon and so lies beneath it.
    Image& marker = Ui::AddImage(button, "Marker", "main/option-selected", Place::Fill(-10));
    // The marker covers the whole button, so it must let the pointer through or it would take the
    // taps.
    marker.SetBlocksPointer(false);
    Image& icon = Ui::AddIcon(button, "Icon", {}, Place::Center({208, 208}, {0, 8}));
    return button.Object().AddComponent<BuildPanelOption>(button, icon, marker);
}

Text& AddPriceTag(Image& panel) {
    Image& tag = Ui::AddImage(panel, "Price", "main/meter-plate", Place::Around(Anchor::Top, {14, -2}, {340, 84}));
    Ui::AddIcon(tag, "Coin", "icon/coin", Place::Around(Anchor::Left, {14, 0}, {104, 104}));
    return Kit::AddLabel(tag, "Cost", "", 52, Place::Fill({72, 0, 28, 0}));
}

}  // namespace

BuildPanel& AddBuildPanel(Parent parent) {
    Image& panel =
        Kit::AddPanel(parent, "BuildPanel", Kit::PanelKind::Paper, Place::At(Anchor::Bottom, {0, 16}, {1000, 472}));
    // The width of 0 is only a start, as the row takes its width from the options. The height is
    // fixed to that of an option.
    LayoutGroup& row = Ui::AddRow(panel, "Options", Place::At(Anchor::Top, {0, -64}, {0, OptionSize.Y}),
                                  {.Spacing = 32, .FitsWidth = true});
    // A repair has one option, and a panel to match.
    panel.Follow(row.RectTransform().OnSizeChange, [&panel, &row] {
        // One option gives 280 + 96 = 376, which is raised to 500. Three options with their two
        // gaps give 904 + 96 = 1000.
        panel.RectTransform().SetWidth(std::max(row.RectTransform().Width() + 96, NarrowestPanel));
    });
    std::vector<Handle<BuildPanelOption>> options;
    // Skins are numbered from 1 while the list starts at 0, so the option for skin 1 is at index
    // 0.
    for (int skin = 1; skin <= Views::IslandRules::SkinCount; ++skin) options.emplace_back(AddOption(row, skin));

    Button& confirm = Kit::AddButton(row, "Confirm", "icon/hammer", "GO!", Tone::Go,
                                     Place::Around(Anchor::BottomLeft, {0, -78}, ConfirmSize));
    // The button is a child of the row only to be placed relative to it. Without this the row
    // would lay it out as one more option and grow wider.
    confirm.Object().AddComponent<LayoutItem>().SetIgnored(true);
    Text& prompt = Ui::AddText(panel, "Prompt", "CHOOSE A DECORATION", FontSize::Large, TextStyles::Heading,
                               Place::Around(Anchor::Bottom, {0, 102}, {880, 80}));

    return panel.Object().AddComponent<BuildPanel>(BuildPanel::Parts{
        .PanelParent = panel.RectTransform(),
        .ConfirmButton = confirm,
        .PromptTransform = prompt.Transform(),
        .CostText = AddPriceTag(panel),
        .OptionsParent = row.RectTransform(),
        .Options = std::move(options),
        .OffClickDetector = panel.Object().AddComponent<OffClickDetector>(),
    });
}

}  // namespace Skerrow::Game::Scenes
