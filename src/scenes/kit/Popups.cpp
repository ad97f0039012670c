/*
 * Puts popups, drop notifications, dimmers and tooltips together from the kit's panels and the
 * toolkit's behaviours. Both kinds of popup get their state from `AddPopupState` and then a
 * display behaviour of their own, so the rules for closing are the same for both. The frame that
 * comes back refers to the parts just built, for the caller to fill the content and to connect
 * further close buttons.
 */
#include "scenes/kit/Popups.h"

#include <utility>

#include "engine/ui/LayoutItem.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Panels.h"
#include "ui/toolkit/input/OffClickDetector.h"
#include "ui/toolkit/popups/SkerrowPopupDisplayBehaviours.h"

namespace Skerrow::Game::Scenes::Kit {
namespace {

SkerrowPopup& AddPopupState(Engine::GameObject& root, const PopupRules& rules) {
    // A root from `AddPanel` already has one, but the bare rectangle of a drop notification does
    // not.
    if (!root.FindComponent<Engine::Selectable>()) root.AddComponent<Engine::Selectable>();
    // Both rules must hold: a popup that is not closable gets no detector, even if it asks to
    // close on a click outside.
    if (rules.Closable && rules.ClosesOnOffClick) root.AddComponent<OffClickDetector>();
    return root.AddComponent<SkerrowPopup>(rules.Closable);
}

}  // namespace

PopupFrame AddPopup(Parent parent, const PopupOptions& options) {
    const bool titled = !options.Title.empty();
    Engine::Image& panel = AddPanel(parent, options.Name, PanelKind::Framed, Place::Center(options.Size));
    // The members are built in the order written, so the title and the close button come after the
    // content and lie over it. With a title the content starts at 115, about 24 below the part of
    // the ribbon that hangs into the panel; without one it starts at 70.
    const PopupFrame frame{
        .Root = panel.Object(),
        .Popup = MakePopup(panel.Object(), options.Rules),
        .Content = Ui::AddRect(panel, "Content", Place::Fill({60, titled ? 115.0f : 70.0f, 60, 75})),
        .Title = titled ? &AddTitle(panel, options.Title, options.Ribbon) : nullptr,
        .Close = options.Rules.Closable ? &AddCloseButton(panel) : nullptr,
    };
    // Building the cross does not connect it; the popup has to be told that this button closes it.
    if (frame.Close) frame.Popup.AddCloseButton(*frame.Close);
    return frame;
}

SkerrowPopup& MakePopup(Engine::GameObject& root, const PopupRules& rules) {
    SkerrowPopup& popup = AddPopupState(root, rules);
    // The behaviour takes the opposite of `Dims`, hence the negation, here and for drop
    // notifications.
    root.AddComponent<StandardSkerrowPopupDisplayBehaviour>(!rules.Dims);
    return popup;
}

PopupFrame AddDropNotification(Parent parent, std::string name, Engine::Vector2 size, const PopupRules& rules) {
    constexpr float Gap = 30;
    // The root is 30 higher than the panel, which stands at its bottom: for a height of 200 the
    // root has 230. The gap at the top thus belongs to the root and moves along with the panel.
    Engine::GameObject& root =
        Ui::AddRect(parent, std::move(name), Place::At(Anchor::Top, {}, {size.X, size.Y + Gap})).Object();
    Engine::Image& panel = AddPanel(root, "Panel", PanelKind::Paper, Place::Bottom(size.Y));
    SkerrowPopup& popup = AddPopupState(root, rules);
    root.AddComponent<SkerrowDropNotificationPopupDisplayBehaviour>(!rules.Dims);
    return {.Root = root, .Popup = popup, .Content = Ui::AddRect(panel, "Content", Place::Fill({36, 30, 36, 42}))};
}

Dimmer& AddDimmer(Parent parent) {
    // The alpha of 0 makes the dimmer start out fully transparent; it is also switched off below,
    // so it takes no presses until it is used.
    constexpr Engine::Color Dusk = Engine::Color::FromHex(0x12152E, 0);
    Engine::GameObject& backdrop = Ui::AddHitArea(parent, "Dimmer").Object();
    Engine::RectTransform::Of(backdrop).SetCoversWindow(true);
    backdrop.GetComponent<Engine::Image>().SetColor(Dusk);
    return backdrop.SetActive(false).AddComponent<Dimmer>();
}

TooltipBehaviour& AddTooltip(Parent parent, const TooltipShape& shape) {
    constexpr float StayDuration = 2.5f;
    constexpr float TailLength = 36;

    // The tail has room above as well as below, so that the text stays centred when the bubble is flipped.
    const Engine::LayoutOptions hugging{.Padding = {36, TailLength + 30}, .FitsWidth = true, .FitsHeight = true};
    // The pivot lies at the bottom, as far along as the tail, so placing the tooltip puts the end
    // of its tail on the target and not its middle.
    auto& root = Ui::AddColumn(parent, "Tooltip", Place::Center({}).PivotAt({shape.TailAt, 0}), hugging);

    Engine::Image& bubble = Ui::AddImage(root, "Bubble", "ui/tooltip", Place::Fill({0, TailLength}));
    // Takes the bubble out of the column, which would otherwise stack it with the text. The text
    // and the padding alone decide the size, and the bubble stretches to match.
    bubble.Object().AddComponent<Engine::LayoutItem>().SetIgnored(true);
    const Engine::Sprite tail = Ui::Picture("ui/tooltip-tail").Sprite;
    // Both anchors share one point on the bubble's lower edge, so the tail keeps its sprite's size
    // however wide the bubble gets.
    Ui::AddImage(
        bubble, "Tail", tail,
        {.AnchorMin = {shape.TailAt, 0}, .AnchorMax = {shape.TailAt, 0}, .Pivot = tail.Pivot, .SizeDelta = tail.Size});

    Engine::Text& text = Ui::AddText(root, "Text", "", 40, TextStyles::Body, Place::Sized({shape.MaxTextWidth, 0}));
    // Wrapping makes a long text grow in height and not beyond `MaxTextWidth`; the column then
    // fits its own height to it.
    text.SetFit(Engine::TextFit::Wrap);
    return root.Object().AddComponent<TooltipBehaviour>(bubble.Transform(), text, StayDuration);
}

}  // namespace Skerrow::Game::Scenes::Kit
