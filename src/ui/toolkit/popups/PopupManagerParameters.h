#pragma once

#include <algorithm>
#include <string>

#include "engine/scene/Camera.h"
#include "ui/toolkit/Namespaces.h"

namespace Tarnwick::Popups {

/// Where the canvas of the popups is drawn.
struct PopupCanvasInfo {
    int Depth = 0;
    int Layer = 0;
};

/// The settings of a game that lets the popup library make its canvas.
struct PopupManagerParameters {
    struct Resolution {
        int Width = 1920;
        int Height = 1080;
    };

    void Validate() {
        ReferenceResolution.Width = std::max(ReferenceResolution.Width, 1);
        ReferenceResolution.Height = std::max(ReferenceResolution.Height, 1);
    }

    PopupCanvasInfo CanvasInfo;
    Resolution ReferenceResolution;
    Engine::Handle<Engine::Camera> Camera;
    /// Names the set of popup classes.
    std::string Assembly;
};

}  // namespace Tarnwick::Popups
