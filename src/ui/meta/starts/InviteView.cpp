/*
 * Shows an invitation popup worded for the reason it was opened, and reports through signals how
 * it ended. Three triggers lead to Show: a panel signal, a lack of starts, and arriving from a
 * game with none left. Show stores the context, which later goes out with either a Share or a
 * Dismiss event. The shared flag keeps one showing from reporting both.
 */
#include "ui/meta/starts/InviteView.h"

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "game/model/app/GameServerData.h"
#include "game/model/app/SceneData.h"
#include "game/model/user/MyUserData.h"
#include "shell/sdk/IKorvanePackageProvider.h"
#include "shell/sharing/SharingUtils.h"

namespace Skerrow::Game::Views {

void InviteView::Initialize(GameServerData& gameServerData, IKorvanePackageProvider& packageProvider,
                            Engine::SignalBus& signalBus, MyUserData& userData, SceneData& sceneData) {
    _gameServerData = &gameServerData;
    _packageProvider = &packageProvider;
    _signalBus = &signalBus;
    _userData = &userData;
    _sceneData = &sceneData;

    for (const auto& [target, button] : _look.ShareButtons) {
        Follow(button->OnClick, [this, target = target] { ShareInviteLink(target); });
    }
    Follow(_look.Popup->OnStateChange, [this](PopupState state) { OnPopupStateChange(state); });
}

void InviteView::Show(Context context) {
    _context = context;
    // Cleared for each showing; otherwise a share from last time would silence the Dismiss event
    // of this one.
    _recentlyShared = false;

    const bool needsStarts = context != Context::Leaderboard;
    _look.TitleText->SetText(needsStarts ? "NEED MORE STARTS?" : "INVITE FRIENDS");
    _look.StartText->SetActive(!needsStarts);
    _look.RewardText->SetActive(needsStarts);
    _look.StartIconDescription->SetActive(needsStarts);

    if (context == Context::NeedStartsPostGame) {
        _look.Popup->ShowSelf(PostGamePriority);
    } else {
        _look.Popup->ShowSelf();
    }
}

void InviteView::ShareInviteLink(ShareTarget target) {
    // The fallback comes first, so that the sharing call, the number at the end of the link and
    // the signal all name the target really used.
    if (!SharingUtils::IsShareAvailable(target)) target = ShareTarget::Other;

    // The format puts no slash after the first placeholder, so the web address has to end in one.
    SharingUtils::ShareText(target,
                            Base::Format("Play Skerrovix with me!\n{0}friend/wrap/{1}/{2}", _gameServerData->WebUrl(),
                                         _packageProvider->Kid(), static_cast<int>(target)));
    _signalBus->Fire(
        InvitePanelSignal{.Event = InvitePanelEventType::Share, .ShareTarget = target, .Context = _context});
    // Set before Dismiss, because OnPopupStateChange reads it when the popup reports that it is
    // dismissed.
    _recentlyShared = true;
    _look.Popup->Dismiss();
}

void InviteView::OnShowInvitePanel(const InvitePanelSignal& signal) {
    // The Share and Dismiss events that this view fires have the same signal type, and this test
    // keeps them from reopening the popup.
    if (signal.Event == InvitePanelEventType::Show) Show(Context::Leaderboard);
}

void InviteView::OnInsufficientFunds(const InsufficientFundsSignal& signal) {
    if (signal.Item == Item::Start) Show(Context::NeedStarts);
}

void InviteView::OnStart() {
    // The tutorial can get here before the first login, when the starts are not spent but unknown.
    const bool isOutOfStarts = _userData->CurrentIsland() && _userData->Start.Amount() <= 0;
    // Both conditions matter: running out opens the popup only on the way back from a game, not on
    // arrival from another scene.
    if (_sceneData->PreviousScene == SceneType::Game && isOutOfStarts) Show(Context::NeedStartsPostGame);
}

void InviteView::OnPopupStateChange(PopupState state) {
    if (state != PopupState::Dismissed || _recentlyShared) return;
    _signalBus->Fire(InvitePanelSignal{.Event = InvitePanelEventType::Dismiss, .Context = _context});
}

}  // namespace Skerrow::Game::Views
