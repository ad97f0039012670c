/*
 * Multiplies its clamped alpha into the tint passed to Restyle; while disabled it leaves the look
 * alone, though BlocksPointer keeps its value.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/maths/Scalar.h"

namespace Engine {

CanvasGroup& CanvasGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
    return *this;
}

CanvasGroup& CanvasGroup::SetBlocksPointer(bool blocks) {
    _blocksPointer = blocks;
    return *this;
}

void CanvasGroup::Restyle(Look& look) const {
    if (IsEnabled()) look.Tint.A *= _alpha;
}

}  // namespace Engine
