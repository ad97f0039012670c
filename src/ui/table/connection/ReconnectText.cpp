/*
 * Keeps a label hidden until a signal reports Connecting, and hides it again on any other state;
 * the text is set afresh on each signal.
 */
#include "ui/table/connection/ReconnectText.h"

#include "engine/scene/GameObject.h"

namespace Skerrow::Game::Views::Screens {

ReconnectText::ReconnectText(Engine::Handle<Engine::Text> text) : _text(text) {}

void ReconnectText::Initialize() {
    Object().SetActive(false);
}

void ReconnectText::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    _text->SetText(OverrideText.empty() ? "RECONNECTING..." : OverrideText);
    Object().SetActive(signal.State == ConnectionState::Connecting);
}

}  // namespace Skerrow::Game::Views::Screens
