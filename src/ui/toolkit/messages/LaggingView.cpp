/*
 * Turns connection signals into a blinking sign. The handlers only switch the object on or off;
 * becoming active starts the fade loop, and becoming inactive kills it.
 */
#include "ui/toolkit/messages/LaggingView.h"

#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/model/signals/ConnectionSignals.h"

namespace Skerrow::Game::Views::UI::General {

LaggingView::LaggingView() : _canvasGroup(Object().AddComponent<Engine::CanvasGroup>()) {}

void LaggingView::Initialize(Engine::SignalBus& signalBus) {
    Keep(signalBus.Subscribe<ConnectionLaggingStateSignal>(
        [this](const ConnectionLaggingStateSignal& signal) { Object().SetActive(signal.IsLagging); }));
    Keep(signalBus.Subscribe<ConnectionStateChangeSignal>([this](const ConnectionStateChangeSignal& signal) {
        // Any state but Connected takes the sign down, whatever the last lagging signal said.
        if (signal.State != ConnectionState::Connected) Object().SetActive(false);
    }));
    Object().SetActive(false);
}

void LaggingView::OnEnable() {
    constexpr float FadeDuration = 1;
    // The last run may have stopped at any alpha, so the blink starts again from transparent.
    _canvasGroup.SetAlpha(0);
    _tween = Engine::Tweens::Fade(_canvasGroup, 1, FadeDuration).LoopForever(Engine::LoopType::Yoyo).Start(*this);
}

}  // namespace Skerrow::Game::Views::UI::General
