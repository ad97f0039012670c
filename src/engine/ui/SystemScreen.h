#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {

class Button;

/// Marks a screen that stands for one of the system's own. While it is active the game under it gets neither presses
/// nor the back key.
class SystemScreen : public Component {
public:
    /// The back key clicks that button.
    explicit SystemScreen(Handle<Button> closeButton);

    /// The one that came up last; null while none is active.
    static SystemScreen* Topmost();

    void Back();

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Button> _closeButton;
};

}  // namespace Engine
