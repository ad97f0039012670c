#pragma once

#include "engine/ui/LayoutGroup.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::UI::Layouts {

/// A column with its last child at the top, so that upper rows are drawn over lower ones.
class InvertedOrderVerticalLayoutGroup : public Engine::LayoutGroup {
public:
    explicit InvertedOrderVerticalLayoutGroup(Engine::LayoutOptions options = {}) : LayoutGroup(Engine::Axis::Y) {
        options.Reversed = true;
        SetOptions(options);
    }
};

}  // namespace Skerrow::Helpers::UI::Layouts
