#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

struct Look;

/// Draws the graphics at and below its object, parents first and siblings in order, as one thing in the world.
/// Its own layer and sorting order count for all of them. It takes no input; for that there is `Canvas`.
class Surface : public Renderer {
public:
    Surface();

    Engine::RectTransform& RectTransform() const { return _rectTransform; }
    Bounds LocalBounds() const override;

protected:
    void Draw(DrawList& list) override;

private:
    void DrawObject(DrawList& list, const GameObject& object, Look look, Vector3 shift) const;

    Engine::RectTransform& _rectTransform;
};

}  // namespace Engine
