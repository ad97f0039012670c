#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::UI::General {

/// A message on a banner that unrolls across the table.
class FancyMidScreenMessageView : public Engine::Component {
public:
    static constexpr float StayDuration = 1;

    /// The banner is its own rectangle, which grows from `startWidth` to the width that it has now.
    FancyMidScreenMessageView(Engine::Handle<Engine::Text> text, float startWidth);

    void Initialize(MyUserData& userData) { _userData = &userData; }

    void Show(std::string_view message) { Show(message, _defaultAnchorY, StayDuration); }
    /// At a height given as a share of the parent's.
    void Show(std::string_view message, float anchorY, float stayDuration);
    void Hide();

    /// Tells a new player how the game is won.
    void ShowGoalToPlayers();

private:
    void OnStart() override;

    Engine::Handle<Engine::Text> _text;
    Engine::RectTransform& _rectTransform;
    Engine::CanvasGroup& _canvasGroup;
    const float _startWidth;
    const float _endWidth;
    const float _defaultAnchorY;
    MyUserData* _userData = nullptr;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::UI::General
