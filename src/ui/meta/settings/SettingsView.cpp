/*
 * Connects the settings panel's toggles and buttons to the stored settings, the login and the
 * other panels, and works out the badge number for BadgeChange. Initialize makes the connections
 * and must come first, as the other methods use the pointers it keeps. The badge number is not
 * stored, but counted anew from the models whenever it is needed.
 */
#include "ui/meta/settings/SettingsView.h"

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "game/model/app/LegalModels.h"
#include "game/model/app/SettingsData.h"
#include "game/model/app/TutorialData.h"
#include "game/model/user/MyUserData.h"
#include "shell/sdk/IKorvanePackageProvider.h"
#include "ui/meta/settings/FacebookLogin.h"
#include "ui/meta/settings/FeedbackView.h"

namespace Skerrow::Game::Views {

void SettingsView::Initialize(MyUserData& userData, Engine::SignalBus& signalBus,
                              IKorvanePackageProvider& packageProvider, TosPpModel& tosPpModel,
                              SettingsData& settingsData, TutorialData& tutorialData, FeedbackView& feedbackView) {
    _userData = &userData;
    _signalBus = &signalBus;
    _packageProvider = &packageProvider;
    _tosPpModel = &tosPpModel;

    // These calls come after the pointers are set, since RefreshLegalBadge reads _tosPpModel.
    BindToggles(settingsData);
    RefreshLegalBadge();

    Follow(_look.FeedbackButton->OnClick, [feedback = Engine::Handle(feedbackView)] { feedback->Show(); });
    Follow(_look.LegalButton->OnClick, [this] { _signalBus->Fire<LegalPanelSignal>(); });
    // The tutorial data is held by reference, so it has to outlive this handler.
    Follow(_look.TutorialButton->OnClick, [&tutorialData] { tutorialData.SetState(TutorialState::Gameplay); });
    Follow(_look.FacebookLoginButton->OnClick, [this] { LogIn(); });
    Follow(_look.FacebookLogoutButton->OnClick, [this] { _signalBus->Fire(FacebookLogoutSignal{From::Settings}); });
    Follow(_look.ChangeNameButton->OnClick, [this] {
        // The settings are dismissed first, so the name popup does not open over them.
        _look.Popup->Dismiss();
        _signalBus->Fire<OpenNicknameViewSignal>();
    });
}

void SettingsView::Show() {
    _signalBus->Fire<CheckFacebookStatusSignal>();
    // A name can be chosen only once, so the button goes when that is done.
    _look.ChangeNameButton->Object().SetActive(!_userData->NicknameAsked.Value());
    _look.KidText->SetText(Base::Format("PLAYER ID: {0}", _packageProvider->Kid()));
    _look.Popup->ShowSelf();
}

int SettingsView::CurrentBadge() const {
    // A name not chosen yet adds 1 to the legal count: if that is 2, the badge is 3 before the
    // choice and 2 after it.
    return (_userData->NicknameAsked.Value() ? 0 : 1) + _tosPpModel->GetBadgeCount();
}

void SettingsView::OnNicknameChangeResponse(const NicknameChangeResponseSignal& signal) {
    // The number falls only if NicknameAsked already reads true at this point.
    if (signal.Success) BadgeChange.Raise(CurrentBadge());
}

void SettingsView::OnTosPPUpdated(const TosPpUpdateSignal& signal) {
    // Listeners are told only if at least one of the two is False, while the panel's own badge is
    // refreshed in either case.
    if (signal.IsShowPp == UpdateStatus::False || signal.IsShowTos == UpdateStatus::False) {
        BadgeChange.Raise(CurrentBadge());
    }
    RefreshLegalBadge();
}

void SettingsView::BindToggles(SettingsData& settingsData) {
    const auto bind = [this, &settingsData](GenericToggle& toggle, bool state, void (SettingsData::*store)(bool)) {
        // The stored state goes in before the toggle is followed, so that setting it is not
        // written back as if the player had changed it.
        toggle.SetState(state);
        // The handler outlives the local bind, so it copies the setter's pointer; the settings
        // data is only referred to and must live on.
        Follow(toggle.OnToggle, [&settingsData, store](bool active) { (settingsData.*store)(active); });
    };
    bind(*_look.SoundToggle, settingsData.SfxActive(), &SettingsData::SetSfxActive);
    bind(*_look.MusicToggle, settingsData.MusicActive(), &SettingsData::SetMusicActive);
    bind(*_look.NotificationsToggle, settingsData.NotificationsActive(), &SettingsData::SetNotificationsActive);
}

void SettingsView::LogIn() {
    StartFacebookLogin(*_signalBus, *this, From::Settings, [this](bool loggedIn) {
        // A failed login leaves the buttons as they are.
        if (loggedIn) ShowLogin(true);
    });
}

void SettingsView::ShowLogin(bool isLoggedIn) {
    // The two buttons get opposite states, so that just one of them is offered.
    _look.FacebookLogoutButton->Object().SetActive(isLoggedIn);
    _look.FacebookLoginButton->Object().SetActive(!isLoggedIn);
}

void SettingsView::RefreshLegalBadge() {
    _look.TosPpUpdateBadge->SetActive(_tosPpModel->GetBadgeCount() > 0);
}

}  // namespace Skerrow::Game::Views
