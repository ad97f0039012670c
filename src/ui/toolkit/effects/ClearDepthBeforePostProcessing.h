#pragma once

#include "base/Subscription.h"
#include "ui/toolkit/Namespaces.h"

namespace Engine {
class Graphics;
}

namespace Skerrow::Helpers::Rendering {

/// While it exists, each camera wipes the depth buffer once it has drawn its objects.
class ClearDepthBeforePostProcessing {
public:
    explicit ClearDepthBeforePostProcessing(Engine::Graphics& graphics);

private:
    Base::Subscription _scriptablePass;
};

}  // namespace Skerrow::Helpers::Rendering
