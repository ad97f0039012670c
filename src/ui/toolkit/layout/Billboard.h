#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::Transforms {

/// Keeps its object turned like the main camera.
class Billboard : public Engine::Component {
private:
    void OnUpdate() override;
};

}  // namespace Skerrow::Helpers::Transforms
