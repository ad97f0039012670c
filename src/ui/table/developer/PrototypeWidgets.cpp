/*
 * Ties toggles, text fields and a button to the shared server and scene data. The server setter
 * shows what is stored, then writes host and port back through Store whenever the toggle flips, a
 * field's edit ends or the component is enabled. The two smaller widgets work on the toggle or
 * button of their own object and keep no state themselves.
 */
#include "ui/table/developer/PrototypeWidgets.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/model/app/GameServerData.h"
#include "game/model/app/SceneData.h"

namespace Skerrow::Game::Views::Testers {

PrototypeServerSetterView::PrototypeServerSetterView(Engine::Handle<Engine::Toggle> toggle,
                                                     Engine::Handle<Engine::InputField> serverAddress,
                                                     Engine::Handle<Engine::InputField> serverPort)
    : _toggle(toggle), _serverAddress(serverAddress), _serverPort(serverPort) {}

void PrototypeServerSetterView::Initialize(GameServerData& gameServerData) {
    _gameServerData = &gameServerData;

    // A stored host that is not empty is what marks the override as on; there is no separate flag.
    const bool isOverridden = !gameServerData.OverrideHost.Value().empty();
    if (isOverridden) {
        _serverAddress->SetText(gameServerData.OverrideHost.Value());
        _serverPort->SetText(Base::ToString(gameServerData.OverridePort.Value()));
    } else {
        // These are only suggestions in the fields; nothing is stored at this point. An empty list
        // leaves its field as it was.
        if (!gameServerData.HostList.empty()) _serverAddress->SetText(gameServerData.HostList.front());
        if (!gameServerData.PortList.empty()) _serverPort->SetText(Base::ToString(gameServerData.PortList.front()));
    }
    // Set silently, so that showing the stored state does not count as a change.
    _toggle->SetOnSilently(isOverridden);

    Follow(_toggle->OnValueChanged, [this] { Refresh(); });
    Follow(_serverAddress->OnEndEdit, [this] { Store(); });
    Follow(_serverPort->OnEndEdit, [this] { Store(); });
}

// OnEnable comes here too, and Store uses _gameServerData, so Initialize must have run before the
// component is enabled.
void PrototypeServerSetterView::Refresh() {
    _serverAddress->Transform().Parent()->Object().SetActive(_toggle->IsOn());
    Store();
}

void PrototypeServerSetterView::Store() {
    _gameServerData->OverrideHost.SetValue(_toggle->IsOn() ? _serverAddress->Content() : "");
    // The port is stored whether the toggle is on or off. Text that is not a number, such as
    // "abc", gives way to the first listed port, and with no list the stored port stays.
    if (const std::optional<int> port = Base::ParseNumber<int>(_serverPort->Content())) {
        _gameServerData->OverridePort.SetValue(*port);
    } else if (!_gameServerData->PortList.empty()) {
        _gameServerData->OverridePort.SetValue(_gameServerData->PortList.front());
    }
}

void PrototypeProductionServerSetter::Initialize(GameServerData& gameServerData) {
    Engine::Toggle& toggle = Object().GetComponent<Engine::Toggle>();
    toggle.SetOnSilently(gameServerData.IsProductionWebOverride.Value());
    // The handler holds a reference, so the server data must outlive this subscription.
    Follow(toggle.OnValueChanged, [&gameServerData](bool on) { gameServerData.IsProductionWebOverride.SetValue(on); });
}

void PrototypeBackToMainMenuButton::Initialize(SceneData& sceneData) {
    Follow(Object().GetComponent<Engine::Button>().OnClick,
           [&sceneData] { sceneData.SwitchScene(SceneType::MainMenu); });
    // Stays hidden until OnGameOver.
    Object().SetActive(false);
}

void PrototypeBackToMainMenuButton::OnGameOver() {
    Object().SetActive(true);
}

}  // namespace Skerrow::Game::Views::Testers
