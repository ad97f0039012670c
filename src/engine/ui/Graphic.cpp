/*
 * Stores the tint and pointer blocking that all graphics share.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

Graphic& Graphic::SetColor(Engine::Color color) {
    _color = color;
    return *this;
}

Graphic& Graphic::SetBlocksPointer(bool blocks) {
    _blocksPointer = blocks;
    return *this;
}

}  // namespace Engine
