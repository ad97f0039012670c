#include "ui/table/connection/ReconnectPopupView.h"

#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "game/model/app/ConnectionData.h"
#include "game/model/app/LoadingData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/SceneSignals.h"
#include "ui/table/loading/LoadingTexture.h"

namespace Skerrow::Game::Views::Screens {

ReconnectPopupView::ReconnectPopupView(Engine::Handle<Engine::Button> reconnectButton)
    : _reconnectButton(reconnectButton) {}

void ReconnectPopupView::Initialize(Engine::SignalBus& signalBus, LoadingTexture& loadingTexture,
                                    LoadingData& loadingData, const ConnectionData& connectionData,
                                    const TutorialData& tutorialData) {
    _loadingTexture = loadingTexture;
    _loadingData = &loadingData;
    _connectionData = &connectionData;
    _tutorialData = &tutorialData;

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
    Keep(signalBus.Subscribe<SceneChangeCompleteSignal>([this] { OnSceneStarted(); }));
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

void ReconnectPopupView::OnSceneStarted() {
    // A loss during the switch to this scene came before the popup could hear of it. The tutorial is played while it
    // logs in silently, so there no connection is no loss; a replay that has ended says so once the scene has started.
    const bool isLost = _connectionData->State() == ConnectionState::NotConnected;
    if (isLost && _tutorialData->State() == TutorialState::Inactive && !_isLeaving) Open();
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
