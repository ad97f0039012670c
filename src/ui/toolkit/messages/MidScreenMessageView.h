#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Game::Views::UI::General {

/// A line of text that shows for a moment in the middle of the screen; a new one replaces it.
class MidScreenMessageView : public Engine::Component {
public:
    static constexpr float StayDuration = 1;
    static constexpr float FadeInDuration = 0.25f;
    static constexpr float FadeOutDuration = 0.25f;

    /// The anchor of its rectangle is the usual height of a message. All that lies in the rectangle fades as one.
    explicit MidScreenMessageView(Engine::Handle<Engine::Text> text);

    /// The message is rich text.
    void Show(std::string_view message, float duration = StayDuration);
    /// At a height given as a share of the parent's.
    void Show(std::string_view message, float anchorY, float duration);
    void Hide();

    void OnCardMaxSelectionAttempt();
    void OnInvalidMove();
    void OnNoSuitableIslandsFound();
    void OnTakeRevengeError(const TakeRevengeErrorSignal& signal);
    void OnUserHasNoEnergyForChallenge(const ChallengeInvitationErrorToMessageViewSignal& signal);

private:
    void OnStart() override;

    Engine::Handle<Engine::Text> _text;
    Engine::RectTransform& _rectTransform;
    Engine::CanvasGroup& _canvasGroup;
    const float _defaultAnchorY;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::UI::General
