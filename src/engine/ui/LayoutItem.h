#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace Engine {

/// Tells the layout group above its object what the object's placement cannot say.
class LayoutItem : public Widget {
public:
    /// Each value that is set replaces what the group would work out.
    struct Limits {
        std::optional<float> Min;
        std::optional<float> Preferred;
        std::optional<float> Flexible;
    };

    const Limits& Along(Axis axis) const { return axis == Axis::X ? _width : _height; }
    LayoutItem& SetWidth(const Limits& limits);
    LayoutItem& SetHeight(const Limits& limits);

    /// The group leaves an ignored object, such as a background or a badge, where it was placed.
    bool IsIgnored() const { return _ignored; }
    LayoutItem& SetIgnored(bool ignored);

private:
    Limits _width;
    Limits _height;
    bool _ignored = false;
};

}  // namespace Engine
