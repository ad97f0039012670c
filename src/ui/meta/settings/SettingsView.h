/*
 * Declares a popup view that takes its widgets as one bundle at construction and its data sources
 * later, through Initialize. The methods that take a signal bring outside changes in: a login
 * status goes straight to ShowLogin, while nickname and legal document updates have handlers of
 * their own. The badge number is offered through an override of the base class, so holders of the
 * base type can ask for it.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/signals/AccountSignals.h"
#include "game/model/signals/LegalSignals.h"
#include "game/model/signals/SocialLoginSignals.h"
#include "ui/toolkit/popups/SkerrowPopup.h"
#include "ui/toolkit/widgets/Badges.h"
#include "ui/toolkit/widgets/Toggles.h"

namespace Skerrow::Game {
// A declaration is enough here, because this header only takes references and keeps a pointer.
class IKorvanePackageProvider;
}

namespace Skerrow::Game::Views {

class FeedbackView;

/// The settings popup. Its badge counts what wants attention: a name never chosen, and changed legal documents.
class SettingsView : public BadgeProviderBehaviour {
public:
    struct Look {
        Engine::Handle<SkerrowPopup> Popup;
        Engine::Handle<GenericToggle> SoundToggle;
        Engine::Handle<GenericToggle> MusicToggle;
        Engine::Handle<GenericToggle> NotificationsToggle;
        Engine::Handle<Engine::Button> FeedbackButton;
        Engine::Handle<Engine::Button> TutorialButton;
        Engine::Handle<Engine::Button> ChangeNameButton;
        Engine::Handle<Engine::Button> FacebookLoginButton;
        Engine::Handle<Engine::Button> FacebookLogoutButton;
        Engine::Handle<Engine::Button> LegalButton;
        Engine::Handle<Engine::GameObject> TosPpUpdateBadge;
        Engine::Handle<Engine::Text> KidText;
    };

    explicit SettingsView(Look look) : _look(std::move(look)) {}
    // The four pointer fields are null until this runs, so it comes before any use of them. The
    // settings, the tutorial data and the feedback view have no field here, unlike the other four
    // arguments.
    void Initialize(MyUserData& userData, Engine::SignalBus& signalBus, IKorvanePackageProvider& packageProvider,
                    TosPpModel& tosPpModel, SettingsData& settingsData, TutorialData& tutorialData,
                    FeedbackView& feedbackView);

    void Show();
    int CurrentBadge() const override;

    void FacebookStatus(const FacebookStatusSignal& signal) { ShowLogin(signal.IsLoggedIn); }
    void OnNicknameChangeResponse(const NicknameChangeResponseSignal& signal);
    void OnTosPPUpdated(const TosPpUpdateSignal& signal);

private:
    void BindToggles(SettingsData& settingsData);
    void LogIn();
    void ShowLogin(bool isLoggedIn);
    void RefreshLegalBadge();

    Look _look;
    // These are plain pointers without ownership; what they point to must outlive the view.
    MyUserData* _userData = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    IKorvanePackageProvider* _packageProvider = nullptr;
    TosPpModel* _tosPpModel = nullptr;
};

}  // namespace Skerrow::Game::Views
