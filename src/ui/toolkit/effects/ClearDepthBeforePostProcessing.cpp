/*
 * Subscribes to the event before post-processing and clears the depth of each pass handed over,
 * until the held subscription goes.
 */
#include "ui/toolkit/effects/ClearDepthBeforePostProcessing.h"

#include "engine/render/Graphics.h"

namespace Skerrow::Helpers::Rendering {

ClearDepthBeforePostProcessing::ClearDepthBeforePostProcessing(Engine::Graphics& graphics)
    : _scriptablePass(graphics.OnBeforePostProcessing.Subscribe([](Engine::CameraPass& pass) { pass.ClearDepth(); })) {}

}  // namespace Skerrow::Helpers::Rendering
