/*
 * Provides the building blocks for art in the world: scaled spaces, pivots, pictures, labels and
 * emitters. An art space scales its children down from canvas units, and each picture's own scale
 * cancels the renderer's conversion to world units, so that numbers from a layout can be used
 * directly. The setters of Prop return the same object for chaining.
 */
#include "scenes/meta/islands/Props.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Ui.h"
#include "scenes/meta/MainMenuStage.h"
#include "ui/toolkit/effects/ParticleRestarter.h"

namespace Skerrow::Game::Scenes {

namespace Props {

using namespace Engine;

// The reference may point to a temporary, as in AddProp(...).At(...), so callers keep a copy of
// the Prop and not a reference.
const Prop& Prop::At(Vector2 position) const {
    Pivot.SetLocalPosition(WithZ(position));
    return *this;
}

// This replaces any earlier zoom rather than multiplying it. The pivot's scale stays 1.
const Prop& Prop::Zoomed(float zoom) const {
    Picture.Transform().SetLocalScale(Vector3::One * (SpriteRenderer::CanvasUnitsPerWorldUnit * zoom));
    return *this;
}

const Prop& Prop::Tinted(Color color) const {
    Picture.SetColor(color);
    return *this;
}

// The division cancels the factor in Zoomed: at zoom 1, a size of {800, 980} covers 800 by 980
// canvas units. Another zoom multiplies it.
const Prop& Prop::Sized(Vector2 size) const {
    Picture.SetFit(SpriteFit::Sliced).SetSize(size / SpriteRenderer::CanvasUnitsPerWorldUnit);
    return *this;
}

Vector3 ToWorldUnits(Vector2 point) {
    return WithZ(point / MainMenuStage::CanvasUnitsPerWorldUnit);
}

GameObject& AddArtSpace(Parent parent, std::string name) {
    GameObject& space = parent.Object.AddChild(std::move(name));
    space.Transform().SetLocalScale(Vector3::One / MainMenuStage::CanvasUnitsPerWorldUnit);
    return space;
}

Transform& AddPivot(Parent parent, std::string name, Vector2 position) {
    return parent.Object.AddChild(std::move(name)).Transform().SetLocalPosition(WithZ(position));
}

// Even the natural size needs Zoomed(1), since without it the picture would stay in the renderer's
// smaller units.
Prop AddProp(Parent parent, std::string name, Ui::Picture picture, int order) {
    Transform& pivot = AddPivot(parent, std::move(name));
    return Prop{pivot, pivot.Object().AddChild("Picture").AddComponent<SpriteRenderer>(picture.Sprite, order)}.Zoomed(
        1);
}

Text& AddLabel(Parent parent, std::string name, float fontSize, const TextStyle& style, int order, Vector2 position,
               float width) {
    Text& label = Ui::AddWorldText(parent, std::move(name), "", fontSize, style, width);
    label.Object().GetComponent<Surface>().SetSortingOrder(order);
    label.Transform().SetLocalPosition(WithZ(position));
    return label;
}

ParticleEmitter& AddEmitter(Parent parent, std::string name, ParticleSettings settings, int order, Vector2 position) {
    GameObject& object = AddPivot(parent, std::move(name), position).Object();
    object.AddComponent<ParticleRestarter>();
    return object.AddComponent<ParticleEmitter>(std::move(settings), order);
}

std::vector<Sprite> Pictures(std::initializer_list<std::string_view> keys) {
    std::vector<Sprite> pictures;
    for (const std::string_view key : keys) pictures.push_back(Assets::GetSprite(key));
    return pictures;
}

}  // namespace Props

}  // namespace Skerrow::Game::Scenes
