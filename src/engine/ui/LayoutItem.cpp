/*
 * Holds per-axis limits and an ignore flag for the group above; each setter invalidates the
 * layout, even if the value is unchanged.
 */
#include "engine/ui/LayoutItem.h"

namespace Engine {

LayoutItem& LayoutItem::SetWidth(const Limits& limits) {
    _width = limits;
    InvalidateLayout();
    return *this;
}

LayoutItem& LayoutItem::SetHeight(const Limits& limits) {
    _height = limits;
    InvalidateLayout();
    return *this;
}

LayoutItem& LayoutItem::SetIgnored(bool ignored) {
    _ignored = ignored;
    InvalidateLayout();
    return *this;
}

}  // namespace Engine
