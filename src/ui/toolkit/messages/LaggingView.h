#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::UI::General {

/// The sign that blinks while the connection is slow.
class LaggingView : public Engine::Component {
public:
    LaggingView();

    void Initialize(Engine::SignalBus& signalBus);

private:
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }

    Engine::CanvasGroup& _canvasGroup;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::UI::General
