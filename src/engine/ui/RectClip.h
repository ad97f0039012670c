#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Hides what its object's children show outside its rectangle, from the eye and from the pointer.
class RectClip : public Widget {
private:
    void Restyle(Look& look) const override { look.Clips = IsEnabled(); }
};

}  // namespace Engine
