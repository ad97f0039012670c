/*
 * Builds the surfaces that screens stand on, and the texts that lie on them. A panel's kind or a
 * ribbon's tone is turned into a sprite key, and ribbons and plates put their text on through
 * `AddLabel`, which is why they return the label and not the picture. Backdrops alone go on
 * working after they are built: they fit themselves again whenever their area changes size.
 */
#include "scenes/kit/Panels.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "scenes/kit/Layers.h"

namespace Skerrow::Game::Scenes::Kit {
namespace {

const char* KeyOf(PanelKind kind) {
    switch (kind) {
        case PanelKind::Paper: return "ui/panel-paper";
        case PanelKind::Dark: return "ui/panel-dark";
        case PanelKind::Inset: return "ui/inset";
        // `Framed` ends here, and so would a new kind that is given no case of its own.
        default: return "ui/panel";
    }
}

}  // namespace

Engine::Canvas& AddOverlayCanvas(Engine::GameObject& root, int cameraOrder) {
    auto& camera = root.AddChild("Camera").AddComponent<Engine::Camera>();
    // With no layers the camera draws no scene objects, just its canvas. Clearing only the depth
    // keeps what the cameras of lower order have already drawn.
    camera.SetOrder(cameraOrder).SetLayers({}).SetClearMode(Engine::ClearMode::DepthOnly);
    return Ui::AddCanvas(root, "Canvas", camera);
}

Engine::Image& AddBackdrop(Parent parent, std::string name, Ui::Picture picture) {
    // The area keeps to the parent's size and the picture inside it may outgrow it, so the
    // picture's own size cannot disturb the measuring.
    Engine::RectTransform& area = Ui::AddRect(parent, std::move(name));
    Engine::Image& image = Ui::AddImage(area, "Picture", std::move(picture), Place::Center({}));

    const auto cover = [&area, &image] {
        const Engine::Vector2 natural = image.Sprite().Size;
        const Engine::Vector2 ratio = area.Size() / natural;
        // The larger ratio wins, so no side is left bare. A picture of 1000 by 2000 in an area of
        // 1080 by 2400 has ratios of 1.08 and 1.2; it becomes 1200 by 2400 and spills 60 over each
        // side.
        image.RectTransform().SetSize(natural * std::max(ratio.X, ratio.Y));
    };
    image.Follow(area.OnSizeChange, cover);
    // The event tells only of later changes, so the first fit is made by hand.
    cover();
    return image;
}

void AddBackdropSides(Engine::Image& backdrop, const Ui::Picture& sides) {
    backdrop.SetMirroredBeside(sides.Sprite, CopiesBeside);
    backdrop.RectTransform().SetReachesBeyond(true);
}

Engine::Image& AddPanel(Parent parent, std::string name, PanelKind kind, const Placement& placement) {
    Engine::Image& panel = Ui::AddImage(parent, std::move(name), KeyOf(kind), placement);
    // `MakePopup` finds this one on a panel and adds no second.
    panel.Object().AddComponent<Engine::Selectable>();
    return panel;
}

Engine::Text& AddRibbon(Parent parent, std::string name, std::string_view title, Tone tone,
                        const Placement& placement) {
    Engine::Image& ribbon = Ui::AddImage(parent, std::move(name), TonedKey("ui/ribbon", tone), placement);
    // The inset of 32 at the bottom lifts the text 16 above the middle of the ribbon's picture.
    return AddLabel(ribbon, "Text", title, FontSize::Title, Place::Fill({100, 0, 100, 32}));
}

Engine::Text& AddTitle(Engine::Image& panel, std::string_view title, Tone tone) {
    // It leaves the corners free for a close button.
    const Placement astride = Place::Top(RibbonHeight, {100, -RibbonHeight * 0.4f, 100, 0});
    // Of the ribbon's 152, 0.4 or about 61 stands above the panel's edge and about 91 hangs into
    // it. Popups leave room for that part above their content.
    return AddRibbon(panel, "Title", title, tone, astride);
}

Engine::Text& AddPlate(Parent parent, std::string name, std::string_view text, float fontSize,
                       const Placement& placement) {
    Engine::Image& plate = Ui::AddImage(parent, std::move(name), "ui/plate", placement);
    // A plate is only for reading, so presses go through it to what lies beneath.
    plate.SetBlocksPointer(false);
    return AddLabel(plate, "Text", text, fontSize, Place::Fill({28, 0}));
}

Engine::Text& AddLabel(Parent parent, std::string name, std::string_view text, float fontSize,
                       const Placement& placement) {
    return Ui::AddText(parent, std::move(name), text, fontSize, TextStyles::Label, placement);
}

Engine::Text& AddBodyText(Parent parent, std::string name, std::string_view text, const Placement& placement,
                          float fontSize) {
    return Ui::AddParagraph(parent, std::move(name), text, fontSize, TextStyles::Body, placement);
}

}  // namespace Skerrow::Game::Scenes::Kit
