#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::Screens {

/// Plays the covering and uncovering clips of the animator on its object, and calls back when one has ended.
class LoadingAnimationsManager : public Engine::Component {
public:
    /// The animator's bool that switches between the two.
    static constexpr std::string_view AnimatorStateParameter = "State";

    LoadingAnimationsManager(std::string inAnimationName, std::string outAnimationName);

    // A callback runs in every frame for which its finished clip stays current.
    void Show(std::function<void()> callback);
    void Hide(std::function<void()> callback);

    // For clips that report their end themselves.
    void ShowComplete();
    void HideComplete();

private:
    void OnUpdate() override;

    Engine::Animator& _animator;
    std::string _inAnimationName;
    std::string _outAnimationName;
    std::function<void()> _onShowCallback;
    std::function<void()> _onHideCallback;
};

}  // namespace Skerrow::Game::Views::Screens
