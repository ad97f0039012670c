#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/signals/ConnectionSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Screens {

class RenderTextureLoadingView;

/// Explains why the game cannot connect. When it needs an update, a press anywhere opens the page for that.
class WebLoginErrorView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<Engine::Text> TitleText;
        Engine::Handle<Engine::Text> ContentText;
        /// With its caption among its children.
        Engine::Handle<Engine::Button> Button;
    };

    explicit WebLoginErrorView(Look look);

    void Initialize(RenderTextureLoadingView& renderTextureLoadingView, TutorialData& tutorialData);

    void OnWebError(const ConnectionErrorSignal& signal);
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    void OnUpdate() override;

    void Explain(std::string_view title, std::string_view content);
    void OfferUpdate(const std::string& address);

    Look _look;
    Engine::Handle<RenderTextureLoadingView> _renderTextureLoadingView;
    TutorialData* _tutorialData = nullptr;
    /// Empty when a press has nothing to open.
    std::string _updateAddress;
};

}  // namespace Skerrow::Game::Views::Screens
