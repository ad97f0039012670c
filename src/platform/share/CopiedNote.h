#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Ui.h"
#include "platform/share/DesktopShareSdk.h"

namespace Platform {

/// Says for a moment where the share stand-in has put its text.
class CopiedNote : public Engine::Component {
public:
    CopiedNote(Engine::Handle<Engine::GameObject> root, Engine::Handle<Engine::Text> label);
    void Initialize(DesktopShareSdk& sdk);

private:
    void Show(bool wasCopied);

    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<Engine::Text> _label;
    Engine::OwnedTween _stay;
};

}  // namespace Platform
