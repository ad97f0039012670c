#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/signals/ConnectionSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Screens {

class RenderTextureLoadingView;

/// Explains why the game cannot connect. Where the player can do something about it, a press anywhere does that: open
/// the page of the update, or sign up again after a refused sign-up.
class WebLoginErrorView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<Engine::Text> TitleText;
        Engine::Handle<Engine::Text> ContentText;
        /// With its caption among its children.
        Engine::Handle<Engine::Button> Button;
    };

    explicit WebLoginErrorView(Look look);

    void Initialize(RenderTextureLoadingView& renderTextureLoadingView, TutorialData& tutorialData,
                    MyUserData& userData, Engine::SignalBus& signalBus);

    void OnWebError(const ConnectionErrorSignal& signal);
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    void OnUpdate() override;

    void Explain(std::string_view title, std::string_view content);
    void Offer(std::string_view caption, std::function<void()> action);
    void OfferUpdate(const std::string& address);
    void TryAgain();

    Look _look;
    Engine::Handle<RenderTextureLoadingView> _renderTextureLoadingView;
    TutorialData* _tutorialData = nullptr;
    MyUserData* _userData = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    /// What a press does; empty when it does nothing.
    std::function<void()> _action;
};

}  // namespace Skerrow::Game::Views::Screens
