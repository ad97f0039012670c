#pragma once

#include "engine/maths/Color.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Something seen in a rectangle: an image or a label.
class Graphic : public Widget {
public:
    /// Multiplies all that the graphic shows.
    Engine::Color Color() const { return _color; }
    Graphic& SetColor(Engine::Color color);
    float Alpha() const { return _color.A; }
    Graphic& SetAlpha(float alpha) { return SetColor(_color.WithAlpha(alpha)); }

    /// Whether the pointer stops at its rectangle, however transparent. Images begin so, and labels do not.
    bool BlocksPointer() const { return _blocksPointer; }
    Graphic& SetBlocksPointer(bool blocks);

protected:
    explicit Graphic(bool blocksPointer) : _blocksPointer(blocksPointer) {}

private:
    Engine::Color _color;
    bool _blocksPointer;
};

}  // namespace Engine
