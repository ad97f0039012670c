/*
 * Ties each new widget to its object's rectangle and has the layouts looked at again.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/LayoutGroup.h"

namespace Engine {

Widget::Widget() : _rectTransform(Engine::RectTransform::Of(Object())) {
    _rectTransform._widgets.push_back(this);
    InvalidateLayout();
}

void Widget::InvalidateLayout() {
    LayoutGroup::Invalidate();
}

}  // namespace Engine
