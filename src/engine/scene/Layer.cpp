/*
 * Gives each new layer name the next free number, counting up from Default at 0.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Exception.h"
#include "base/Format.h"

namespace Engine {

Layer LayerNamed(std::string_view name) {
    constexpr size_t MostLayers = 32;
    static std::vector<std::string> names{"Default"};

    const size_t index = std::ranges::find(names, name) - names.begin();
    // A new name finds index 32 only when all 32 are taken; known names still resolve.
    if (index == MostLayers) throw Base::InvalidOperationException(Base::Format("No room for the layer {0}", name));
    if (index == names.size()) names.emplace_back(name);
    return static_cast<Layer>(index);
}

}  // namespace Engine
