/*
 * Builds switches, tabs, badges, input fields, bars and spinners out of toolkit images and
 * buttons. The pictures and measures are chosen here, while the changing state belongs to a
 * component that is handed the parts it drives. Those parts therefore have to exist before the
 * component is added. The loading bar is a progress bar with such a component on its track, and
 * the badge that follows a provider is a plain badge with one on its root.
 */
#include "scenes/kit/Controls.h"

#include <utility>

#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Panels.h"
#include "ui/toolkit/widgets/ButtonInformer.h"

namespace Skerrow::Game::Scenes::Kit {
namespace {

using Engine::Assets::GetSprite;

// The rim of the track that stays visible around the fill. `AddLoadingBar` places the fill anew
// and has to keep to the same inset.
constexpr float BarInset = 8;

// The index serves only for the name. The two display states pair a sprite with an offset, and the
// caption's rectangle is handed over with them for the component to move.
Tab& AddTab(Parent row, int index, const std::string& caption) {
    const Engine::ButtonLook look{.DisabledGreyscale = 0.6f};
    Engine::Button& button = Ui::AddButton(row, Base::Format("Tab{0}", index), "ui/tab", Place::Sized(), look);
    button.Object().AddComponent<ButtonInformer>();
    Engine::Text& label = AddLabel(button, "Caption", caption, FontSize::Body, Place::Fill({20, 0}));
    return button.Object().AddComponent<StandardTab>(StandardTab::DisplayData{GetSprite("ui/tab"), {0, -10}},
                                                     StandardTab::DisplayData{GetSprite("ui/tab-active"), {0, -2}},
                                                     label.RectTransform());
}

}  // namespace

MechanicalToggle& AddToggle(Parent parent, std::string name, const Placement& placement) {
    constexpr float Travel = 60;
    Engine::Button& button =
        Ui::AddButton(parent, std::move(name), "ui/toggle-off", placement, Engine::ButtonLook::Unchanging());
    button.Object().AddComponent<ButtonInformer>();

    // The handle starts on the left at -60, the off position, with the caption on the free side at
    // 46.
    Engine::Image& handle = Ui::AddIcon(button, "Handle", "ui/toggle-handle", Place::Center({112, 112}, {-Travel, 0}));
    Engine::Text& label = AddLabel(button, "Caption", "", FontSize::Small, Place::Center({90, 60}, {46, 0}));
    // Puts the caption behind the handle, which slides across the place where it stands.
    label.Transform().SetAsFirstSibling();

    // Both states use the same handle sprite, because it is the track that changes its picture.
    auto& toggle = button.Object().AddComponent<MechanicalToggle>(MechanicalToggle::Look{
        .Handle = handle,
        .Text = label,
        .HandleExtent = Travel,
        .OffParams = {"OFF", handle.Sprite()},
        .OnParams = {"ON", handle.Sprite()},
    });
    // The component is given the handle and the words; this adds what it is not given, the track's
    // sprite and the side of the caption. When the handle is at 60, the caption moves to -46, so
    // the two do not overlap at rest.
    toggle.Follow(toggle.OnToggle, [&track = button.Object().GetComponent<Engine::Image>(), &label](bool on) {
        track.SetSprite(GetSprite(on ? "ui/toggle-on" : "ui/toggle-off"));
        label.RectTransform().SetAnchoredPosition({on ? -46.0f : 46.0f, 0});
    });
    return toggle;
}

SimpleTabManager& AddTabs(Parent parent, std::string name, const std::vector<std::string>& captions,
                          const Placement& placement) {
    auto& row =
        Ui::AddRow(parent, std::move(name), placement, {.Spacing = 12, .ExpandsWidth = true, .ExpandsHeight = true});
    std::vector<Engine::Handle<Tab>> tabs;
    // The count of tabs so far is taken before the new one is stored, so three captions give
    // "Tab0", "Tab1" and "Tab2". The order of the captions is also the order in the manager.
    for (const std::string& caption : captions) tabs.emplace_back(AddTab(row, static_cast<int>(tabs.size()), caption));
    return row.Object().AddComponent<SimpleTabManager>(std::move(tabs));
}

Badge AddBadge(Parent parent, std::string_view text) {
    Engine::Image& badge =
        Ui::AddIcon(parent, "Badge", "ui/badge", Place::Around(Anchor::TopRight, {-14, -14}, {72, 64}));
    // The root is the badge itself and not the parent, so switching it off hides the picture and
    // the count together.
    return {badge.Object(), AddLabel(badge, "Count", text, 38, Place::Fill({10, 0}))};
}

BadgeBehaviour& AddBadge(Parent parent, BadgeProviderBehaviour& provider) {
    // Without a text the count starts blank, and the behaviour is given the label to fill in.
    const Badge badge = AddBadge(parent);
    return badge.Root.AddComponent<BadgeBehaviour>(badge.Count, provider);
}

Engine::InputField& AddInputField(Parent parent, std::string name, std::string placeholder, const Placement& placement,
                                  Lines lines, std::optional<float> fontSize) {
    // One choice sets several values: many lines start at the top left in size 40 with 30 of
    // padding above and below, one line is centred in height in size 50 with 12. A font size from
    // the caller replaces only the 40 or 50.
    const bool many = lines == Lines::Many;
    return Ui::AddInputField(parent, std::move(name), "ui/input", placement,
                             {.Placeholder = std::move(placeholder),
                              .FontSize = fontSize.value_or(many ? 40.0f : 50.0f),
                              .Style = TextStyles::Body,
                              .Alignment = many ? Anchor::TopLeft : Anchor::Left,
                              .Padding = {36, many ? 30.0f : 12.0f},
                              .MultiLine = many});
}

Engine::Image& AddProgressBar(Parent parent, std::string name, Tone tone, const Placement& placement) {
    Engine::Image& track = Ui::AddImage(parent, std::move(name), "ui/progress-track", placement);
    // Only `Gold` has a fill of its own; any other tone gets the standard one.
    return Ui::AddImage(track, "Fill", tone == Tone::Gold ? "ui/progress-fill-gold" : "ui/progress-fill",
                        Place::Fill(BarInset));
}

LoadingBar& AddLoadingBar(Parent parent, std::string name, const Placement& placement) {
    Engine::Image& fill = AddProgressBar(parent, std::move(name), Tone::Gold, placement);
    // Takes the fill off the full stretch and pins it to the left edge with no width, so that it
    // grows to the right.
    fill.RectTransform().Place(Place::Left(0, BarInset));

    // The fill's parent is the track, which carries the component. The sprite for a full bar is
    // the one that `AddProgressBar` uses for tones other than `Gold`.
    auto& bar = fill.Transform().Parent()->Object().AddComponent<StandardLoadingBar>(StandardLoadingBar::Look{
        .FillImage = fill,
        .FillSprite = fill.Sprite(),
        .FullFillSprite = GetSprite("ui/progress-fill"),
        .MinimumFillRatio = 0.12f,
    });
    // Starts the bar empty through the component itself, so its picture and its state agree from
    // the beginning.
    bar.SetFill(0);
    return bar;
}

Engine::Image& AddSpinner(Parent parent, std::string name, Engine::Color color, const Placement& placement) {
    // The pivot is moved to the centre whatever the caller's placement says; otherwise the ring
    // would swing around an edge or a corner.
    Engine::Image& spinner = Ui::AddIcon(parent, std::move(name), "ui/spinner", placement.PivotAt(Anchor::Center));
    // A whole turn ends at the angle where it began, and the linear ease keeps the speed even, so
    // the loop shows no seam. Unscaled time keeps it turning while the game's time is slowed or
    // stopped.
    Engine::Tweens::Turn(spinner.Transform(), {0, 0, -360}, 1)
        .SetEase(Engine::Ease::Linear)
        .LoopForever()
        .Unscaled()
        .Start(spinner);
    return spinner.SetColor(color);
}

}  // namespace Skerrow::Game::Scenes::Kit
