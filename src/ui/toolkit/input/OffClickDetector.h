#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::UI {

/// Reports a press that selects nothing at or under its object; so give a panel's background a `Selectable`.
class OffClickDetector : public Engine::Component {
public:
    struct Options {
        /// Looks at the release instead of the press.
        bool UseMouseUp = false;
        /// Looks after all updates of the frame.
        bool CheckLate = false;
    };

    OffClickDetector() = default;
    explicit OffClickDetector(Options options) : _options(options) {}

    Base::Event<> OnOffClick;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Check();

    Options _options;
};

}  // namespace Skerrow::Helpers::UI
