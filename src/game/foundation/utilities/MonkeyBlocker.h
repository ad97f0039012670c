#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers {

/// Guards against rapid repeated taps: a click on any button of a group switches the whole group off for a while.
class MonkeyBlocker : public Engine::Component {
public:
    using ButtonGroup = std::vector<Engine::Handle<Engine::Button>>;

    MonkeyBlocker(const std::vector<ButtonGroup>& selectableGroups, float seconds);

private:
    Engine::Routine Block(ButtonGroup group);

    float _seconds;
};

}  // namespace Skerrow::Helpers
