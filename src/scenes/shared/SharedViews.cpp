/*
 * Builds small views for use in more than one scene: avatars, messages, the lag icon and rising
 * texts. A function lays out the picture or text, then adds the view to the object that should
 * move or fade as a whole, which for a plate or a banner is the background and not the text in it.
 * Texts start empty.
 */
#include "scenes/shared/SharedViews.h"

#include <utility>

#include "scenes/kit/Kit.h"

namespace Skerrow::Game::Scenes {
namespace {

/// Centred on a height that is given as a share of the parent's.
Placement AtHeight(float share, Engine::Vector2 size) {
    // Equal anchors make a point rather than a stretch, so the size stays fixed while the height
    // follows the parent: 0.52 in a parent 2000 high is 40 above the middle.
    return {.AnchorMin = {0.5f, share}, .AnchorMax = {0.5f, share}, .SizeDelta = size};
}

}  // namespace

Avatar& AddAvatar(Parent parent, std::string name, const Placement& placement, Ui::Picture defaultPicture) {
    // A share of the avatar's size, so the ring keeps its proportions at any scale. At 184 across,
    // the picture is inset by about 12 on each side and is about 160 wide.
    constexpr float Rim = 0.065f;
    Engine::RectTransform& root = Ui::AddRect(parent, std::move(name), placement);
    Engine::Image& picture =
        Ui::AddIcon(root, "Picture", defaultPicture, {.AnchorMin = {Rim, Rim}, .AnchorMax = {1 - Rim, 1 - Rim}});
    // Added after the picture, so that the ring covers its edge.
    Ui::AddIcon(root, "Frame", "ui/avatar-frame");
    // The icon above took a copy of the default picture, so its sprite can be moved out here. The
    // view keeps it apart from the image, whose sprite may change.
    return root.Object().AddComponent<Avatar>(picture, std::move(defaultPicture.Sprite));
}

MidScreenMessageView& AddMidScreenMessage(Parent parent) {
    Engine::Text& text = Kit::AddPlate(parent, "MidScreenMessage", "", FontSize::Large, AtHeight(0.52f, {1000, 130}));
    return text.Transform().Parent()->Object().AddComponent<MidScreenMessageView>(text);
}

FancyMidScreenMessageView& AddFancyMidScreenMessage(Parent parent) {
    constexpr float RolledUp = 200;
    Engine::Image& banner =
        Ui::AddImage(parent, "FancyMidScreenMessage", "ui/panel-dark", AtHeight(0.505f, {920, 196}));
    Engine::Text& text = Kit::AddLabel(banner, "Text", "", FontSize::Large, Place::Center({840, 150}, {0, 4}));
    return banner.Object().AddComponent<FancyMidScreenMessageView>(text, RolledUp);
}

LaggingView& AddLaggingView(Parent parent, const Placement& placement) {
    return Ui::AddIcon(parent, "Lagging", "icon/lag", placement).Object().AddComponent<LaggingView>();
}

FadingText& AddFadingText(Parent parent, std::string name, float fontSize) {
    constexpr float RiseDistance = 140;
    // The box has no width; the text is centred on its point however long it gets.
    Engine::Text& text = Kit::AddLabel(parent, std::move(name), "", fontSize, Place::Center({0, fontSize}));
    return text.Object().AddComponent<FadingText>(text, RiseDistance);
}

FadingText& AddWorldFadingText(Parent parent, std::string name, float fontSize, float riseDistance) {
    Engine::Text& text = Ui::AddWorldText(parent, std::move(name), "", fontSize, TextStyles::Gold);
    text.Object().GetComponent<Engine::Surface>().SetSortingOrder(SortingOrder::Effects);
    return text.Object().AddComponent<FadingText>(text, riseDistance, false);
}

}  // namespace Skerrow::Game::Scenes
