#pragma once

#include <ranges>
#include <vector>

#include "engine/maths/Color.h"
#include "engine/scene/GameObject.h"

namespace Engine {
class Canvas;
class Graphic;
}  // namespace Engine

namespace Skerrow::Game::Views::Tutorial {

/// Darkens everything but what the player is to look at.
///
/// Its veil lies between the world and the interface. Things in the world are lifted over it by moving them to another
/// layer, while the graphics of the canvas, which are over it anyway, are darkened one by one.
class TutorialDimmerView : public Engine::Component {
public:
    static constexpr Engine::Color GraphicDimMultiplier{0.5f, 0.5f, 0.5f, 1};
    static constexpr int VeilSortingOrder = 1000;

    /// The veil is the first renderer under its object; `underUILayer` must be drawn over that.
    explicit TutorialDimmerView(Engine::Layer underUILayer);

    void Initialize();

    /// The canvas whose graphics are darkened.
    void SetCanvas(Engine::Canvas& canvas);

    /// Replaces the last dimming. Each exemption is an object, a view (null for none) or a list of views, in the world
    /// or on the canvas, and stays bright with all that is under it.
    template <class... Exemptions>
    void Dim(const Exemptions&... exemptions) {
        ObjectList objects;
        (Collect(objects, exemptions), ...);
        DimExcept(objects);
    }

    void UnDim();

private:
    using ObjectList = std::vector<const Engine::GameObject*>;

    struct ExemptObject {
        Engine::Handle<Engine::GameObject> Object;
        Engine::Layer PreviousLayer;
    };

    struct DimmedGraphic {
        Engine::Handle<Engine::Graphic> Graphic;
        Engine::Color PreviousColor;
    };

    static void Collect(ObjectList& objects, const Engine::GameObject& object) { objects.push_back(&object); }
    static void Collect(ObjectList& objects, const Engine::Component& view) { objects.push_back(&view.Object()); }
    static void Collect(ObjectList& objects, const Engine::Component* view) {
        if (view) Collect(objects, *view);
    }
    static void Collect(ObjectList& objects, const std::ranges::range auto& list) {
        for (const auto& item : list) Collect(objects, item);
    }

    void DimExcept(const ObjectList& exempt);
    void Lift(const Engine::GameObject& root);
    void DimGraphicsExcept(const ObjectList& exempt);

    Engine::Layer _underUILayer;
    Engine::Handle<Engine::Canvas> _canvas;
    std::vector<ExemptObject> _exemptObjectData;
    std::vector<DimmedGraphic> _dimmedGraphicData;
};

}  // namespace Skerrow::Game::Views::Tutorial
