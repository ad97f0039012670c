#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Fades the graphics at and below its object together.
class CanvasGroup : public Widget {
public:
    float Alpha() const { return _alpha; }
    CanvasGroup& SetAlpha(float alpha);

    /// When false, the pointer passes through all of them.
    bool BlocksPointer() const { return _blocksPointer; }
    CanvasGroup& SetBlocksPointer(bool blocks);

private:
    void Restyle(Look& look) const override;

    float _alpha = 1;
    bool _blocksPointer = true;
};

}  // namespace Engine
