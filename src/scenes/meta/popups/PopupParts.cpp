/*
 * Supplies the pieces that the popups share: frames in a holder, columns, the host, rays, lists
 * with their placeholders, and the base of a row. A column popup is a held popup whose existing
 * children are taken out of the layout before the layout is added, so that just what callers add
 * later is stacked. The host is kept out of it in the same way.
 */
#include "scenes/meta/popups/PopupParts.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutItem.h"

namespace Skerrow::Game::Scenes {
namespace {

// An ignored child keeps the place it was given, and takes no room among the others.
void LeaveOutOfLayout(Engine::GameObject& object) {
    object.AddComponent<Engine::LayoutItem>().SetIgnored(true);
}

}  // namespace

// The options' name goes to the popup, and the holder gets it with a suffix: "Revenge" sits inside
// "RevengeView".
HeldPopup AddHeldPopup(Parent parent, const Kit::PopupOptions& options) {
    Engine::GameObject& holder = Ui::AddRect(parent, options.Name + "View").Object();
    return {holder, Kit::AddPopup(holder, options)};
}

HeldPopup AddColumnPopup(Parent parent, const Kit::PopupOptions& options) {
    const HeldPopup popup = AddHeldPopup(parent, options);
    Engine::GameObject& root = popup.Frame.Root;
    // The children at this point are the frame's own parts. This has to happen before callers add
    // theirs, which would otherwise be left out as well.
    for (const Engine::Transform* trim : root.Transform().Children()) LeaveOutOfLayout(trim->Object());
    root.AddComponent<Engine::LayoutGroup>(
        Engine::Axis::Y, Engine::LayoutOptions{.Spacing = 22, .Padding = {70, 125, 70, 80}, .FitsHeight = true});
    return popup;
}

// Her centre is half her height, 252, above the top edge, so her picture rests on that edge. The
// popup goes down by 0.4 of her height, about 202, and this replaces any position it had.
void AddHost(const Kit::PopupFrame& frame, Ui::Picture expression) {
    constexpr Engine::Vector2 Size{420, 504};
    Engine::Image& host =
        Ui::AddIcon(frame.Root, "Merrin", std::move(expression), Place::Around(Anchor::Top, {0, Size.Y / 2}, Size));
    // First among the siblings means drawn behind them, and so behind the title.
    host.Transform().SetAsFirstSibling();
    // She joins after AddColumnPopup has dealt with the frame's parts, so she has to be left out
    // here or a column would stack her.
    LeaveOutOfLayout(host.Object());
    Engine::RectTransform::Of(frame.Root).SetAnchoredPosition({0, -Size.Y * 0.4f});
}

// The pivot in the middle makes a line that is scaled or turned do so about its own centre.
Placement Line(float height) {
    return Place::Top(height).PivotAt(Anchor::Center);
}

Engine::Image& AddRays(Parent parent, float size, Engine::Vector2 offset) {
    Engine::Image& rays = Ui::AddIcon(parent, "Rays", "fx/rays", Place::Center({size, size}, offset));
    // A full turn in 24 seconds is 15 degrees a second. The linear ease keeps the speed even, so
    // that no pause shows where one turn meets the next.
    Engine::Tweens::Turn(rays.Transform(), {0, 0, -360}, 24).SetEase(Engine::Ease::Linear).LoopForever().Start(rays);
    return rays.SetColor(Palette::Gold);
}

// The rays are added first to lie behind the icon, and reach well past it: an icon of 200 gets
// rays of 380.
void AddShiningIcon(Parent parent, Ui::Picture icon, float size, Engine::Vector2 offset) {
    AddRays(parent, size * 1.9f, offset);
    Ui::AddIcon(parent, "Icon", std::move(icon), Place::Center({size, size}, offset));
}

Engine::ScrollView& AddList(Parent parent, const Placement& placement) {
    Engine::Image& well = Kit::AddPanel(parent, "Well", Kit::PanelKind::Inset, placement);
    return Ui::AddScrollList(well, "List", Place::Fill({12, 8}), {.Padding = {0, 6}, .ExpandsWidth = true});
}

Engine::GameObject& AddPlaceholder(Parent well, std::string name, Ui::Picture icon, std::string_view text,
                                   Engine::Vector2 offset) {
    // The height holds the icon of 220 at the top and the text of 140 at the bottom, with 20
    // between them.
    Engine::RectTransform& root = Ui::AddRect(well, std::move(name), Place::Center({660, 380}, offset));
    Ui::AddIcon(root, "Icon", std::move(icon), Place::At(Anchor::Top, {}, {220, 220}));
    Ui::AddParagraph(root, "Text", text, 48, TextStyles::Muted, Place::Bottom(140));
    return root.Object();
}

Views::RowBackground& MakeRow(Engine::GameObject& row, std::string name, float height) {
    // Sets a height but no width; AddList makes its lists stretch their rows.
    Engine::RectTransform::Of(row.SetName(std::move(name))).Place(Place::Sized({0, height}));
    Engine::Image& background = Ui::AddImage(row, "Background", "main/row-middle");
    return background.Object().AddComponent<Views::RowBackground>(Views::RowBackground::Sprites{
        .Cap = Ui::Picture("main/row-cap").Sprite,
        .Middle = background.Sprite(),
        .Alone = Ui::Picture("main/row-alone").Sprite,
    });
}

}  // namespace Skerrow::Game::Scenes
