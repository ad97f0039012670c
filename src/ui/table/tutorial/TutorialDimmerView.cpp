/*
 * Darkens the screen around chosen objects and puts everything back afterwards. Dimming first
 * undoes the previous one, then shows the veil, moves exempt renderers to the layer above it and
 * darkens the remaining canvas graphics. Old layers and colours are kept in two lists, which UnDim
 * plays back and empties.
 */
#include "ui/table/tutorial/TutorialDimmerView.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/table/connection/ReconnectPopupView.h"
#include "ui/table/connection/ReconnectText.h"
#include "ui/table/loading/LoadingTexture.h"

namespace Skerrow::Game::Views::Tutorial {

namespace {

/// A loading can come at any moment of a lesson, and has nothing to do with it.
bool BelongsToLoadingScreen(const Engine::GameObject& object) {
    return object.FindInParents<Screens::LoadingTexture>() || object.FindInParents<Screens::ReconnectPopupView>() ||
           object.FindInParents<ReconnectText>();
}

}  // namespace

TutorialDimmerView::TutorialDimmerView(Engine::Layer underUILayer) : _underUILayer(underUILayer) {}

void TutorialDimmerView::Initialize() {
    Object().GetInChildren<Engine::Renderer>().SetSortingOrder(VeilSortingOrder);
    Object().SetActive(false);
}

void TutorialDimmerView::SetCanvas(Engine::Canvas& canvas) {
    _canvas = canvas;
}

void TutorialDimmerView::UnDim() {
    // The active flag of the object doubles as the record that a dimming is in force.
    if (!Object().IsActive()) return;
    Object().SetActive(false);

    for (const auto& [graphic, color] : _dimmedGraphicData) {
        // A graphic may have been destroyed during the lesson, so its handle is tested first.
        if (graphic) graphic->SetColor(color);
    }
    _dimmedGraphicData.clear();

    for (const auto& [object, layer] : _exemptObjectData) {
        if (object) object->SetLayer(layer);
    }
    _exemptObjectData.clear();
}

void TutorialDimmerView::DimExcept(const ObjectList& exempt) {
    // Without this, darkened colours would be saved as the originals: 1 would become 0.5, then
    // 0.25, and never return to 1.
    UnDim();
    Object().SetActive(true);
    for (const Engine::GameObject* object : exempt) Lift(*object);
    if (_canvas) DimGraphicsExcept(exempt);
}

void TutorialDimmerView::Lift(const Engine::GameObject& root) {
    for (const Engine::Renderer* renderer : root.FindAllInChildren<Engine::Renderer>()) {
        Engine::GameObject& object = renderer->Object();
        // Exemptions may overlap. A second entry would store the lifted layer as the previous one,
        // and the restore would end on it.
        if (object.Layer() == _underUILayer) continue;
        _exemptObjectData.push_back({object, object.Layer()});
        object.SetLayer(_underUILayer);
    }
}

void TutorialDimmerView::DimGraphicsExcept(const ObjectList& exempt) {
    for (Engine::Graphic* graphic : _canvas->Object().FindAllInChildren<Engine::Graphic>()) {
        const auto holdsGraphic = [&](const Engine::GameObject* root) {
            return graphic->Transform().IsWithin(root->Transform());
        };
        if (std::ranges::any_of(exempt, holdsGraphic) || BelongsToLoadingScreen(graphic->Object())) continue;
        _dimmedGraphicData.push_back({graphic, graphic->Color()});
        // The multiplier's alpha is 1, so transparency is kept.
        graphic->SetColor(graphic->Color() * GraphicDimMultiplier);
    }
}

}  // namespace Skerrow::Game::Views::Tutorial
