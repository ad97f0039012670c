#pragma once

#include <optional>

#include "engine/maths/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class DrawList;
struct Sprite;

/// What groups and buttons do to the graphics at and below their objects, while drawing only.
struct Look {
    Color Tint;
    float Greyscale = 0;
    /// Shown by the object's own image instead of its sprite.
    const Sprite* Picture = nullptr;
    /// How far the object's children are lowered.
    float Sink = 0;
    /// Whether the object's children are confined to its rectangle.
    bool Clips = false;
};

/// The room that something wants from a layout, along one axis.
struct Extent {
    float Min = 0;
    float Preferred = 0;
    /// Its share of the room that is left once all have what they prefer.
    float Flexible = 0;
};

/// A part of the user interface; it gives its object a rectangle if that has none.
class Widget : public Component {
public:
    Engine::RectTransform& RectTransform() const { return _rectTransform; }

protected:
    Widget();

    /// Has all layouts looked at again before the frame is drawn.
    static void InvalidateLayout();

private:
    friend class LayoutGroup;
    friend class Surface;

    virtual void Restyle(Look& /*look*/) const {}
    virtual void Draw(DrawList& /*list*/, const Look& /*look*/) {}
    /// The room that its content needs. Widths are settled before heights are asked for.
    virtual std::optional<Extent> Measure(Axis /*axis*/) const { return std::nullopt; }

    Engine::RectTransform& _rectTransform;
};

}  // namespace Engine
