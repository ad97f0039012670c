#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/signals/FriendSignals.h"
#include "ui/table/avatars/Avatar.h"
#include "ui/toolkit/popups/SkerrowPopup.h"
#include "ui/toolkit/text/FadingText.h"
#include "ui/toolkit/tooltips/TooltipBehaviour.h"

namespace Skerrow::Game::Views {

class MainScreenData;

/// The notice of a friend's challenge. It does not wait for other popups, only for the end of an attack; during the
/// tutorial the challenge is declined unseen.
class ChallengeInvitationView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<SkerrowPopup> Popup;
        Engine::Handle<Engine::Text> NicknameText;
        Engine::Handle<FacebookTools::Avatar> Avatar;
        Engine::Handle<Engine::Button> AcceptButton;
        Engine::Handle<Engine::Button> CancelButton;
    };

    explicit ChallengeInvitationView(Look look) : _look(std::move(look)) {}
    void Initialize(Engine::SignalBus& signalBus, FadingText& fadingText, MyUserData& myUserData,
                    TooltipBehaviour& tooltip, MainScreenData& mainScreenData, ChallengeManager& challengeManager,
                    TutorialData& tutorialData);

    bool Shown() const { return _look.Popup->State() == PopupState::Shown; }
    /// An invitation is open, but its notice is not up yet.
    bool Scheduled() const;
    /// As the decline button does.
    void Decline() { Answer(ChallengeAnswerType::Reject); }

    void OnChallengeReceived(const ChallengeInvitationReceivedSignal& signal);
    void OnChallengeAnswerConfirm(const ChallengeInvitationAnswerConfirmedSignal& signal);

private:
    void Answer(ChallengeAnswerType answer);
    void Track(ChallengeAction action, const Challenge& challenge);
    Engine::Vector3 AcceptButtonPosition() const {
        return _look.AcceptButton->RectTransform().WorldPoint(Engine::Anchor::Top);
    }

    Look _look;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Handle<FadingText> _fadingText;
    MyUserData* _myUserData = nullptr;
    Engine::Handle<TooltipBehaviour> _tooltip;
    MainScreenData* _mainScreenData = nullptr;
    ChallengeManager* _challengeManager = nullptr;
    TutorialData* _tutorialData = nullptr;
};

}  // namespace Skerrow::Game::Views
