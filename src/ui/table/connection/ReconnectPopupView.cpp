#include "ui/table/connection/ReconnectPopupView.h"

#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "game/model/app/LoadingData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/SceneSignals.h"
#include "ui/table/loading/LoadingTexture.h"

namespace Skerrow::Game::Views::Screens {

ReconnectPopupView::ReconnectPopupView(Engine::Handle<Engine::Button> reconnectButton)
    : _reconnectButton(reconnectButton) {}

void ReconnectPopupView::Initialize(Engine::SignalBus& signalBus, LoadingTexture& loadingTexture,
                                    LoadingData& loadingData) {
    _loadingTexture = loadingTexture;
    _loadingData = &loadingData;

    Keep(signalBus.Subscribe<ConnectionStateChangeSignal>(
        [this](const ConnectionStateChangeSignal& signal) { OnConnectionStateChange(signal.State); }));
    Follow(loadingData.OnLoadingStateChange, [this](LoadingState state) {
        if (state == LoadingState::NotLoading) _loadingTexture->ResetIndex();
    });
    // A switch covers this scene only to unload it, and the tutorial drops the socket on purpose just before its own.
    Keep(signalBus.Subscribe<SceneChangeInitiateSignal>([this] {
        _isLeaving = true;
        Close();
    }));
    Follow(_reconnectButton->OnClick, [&signalBus] { signalBus.Fire<ConnectionFlowStartSignal>(); });
    Object().SetActive(false);
}

void ReconnectPopupView::OnDestroy() {
    _loadingData->EndLoading(this);
}

void ReconnectPopupView::OnConnectionStateChange(ConnectionState state) {
    if (_isLeaving) return;
    switch (state) {
        case ConnectionState::NotConnected: return Open();
        case ConnectionState::Connecting: _reconnectButton->Object().SetActive(false); return;
        case ConnectionState::Connected: return Close();
    }
}

void ReconnectPopupView::Open() {
    Object().SetActive(true);
    _reconnectButton->Object().SetActive(true);

    // The texture leaves first: from among the earlier siblings it would otherwise end up over the popup.
    _loadingTexture->SetNewIndex(*Transform().Parent(), INT32_MAX);
    _loadingTexture->Transform().SetSiblingIndex(Transform().SiblingIndex());
    _loadingData->BeginLoading(this);
}

void ReconnectPopupView::Close() {
    Object().SetActive(false);
    _loadingData->EndLoading(this);
}

}  // namespace Skerrow::Game::Views::Screens
