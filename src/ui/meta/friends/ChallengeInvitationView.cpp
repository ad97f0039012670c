/*
 * Takes a friend's challenge from its arrival to its answer. An arriving challenge fills the popup
 * and queues its showing with MainScreenData; the buttons lead to Answer, which passes the choice
 * to ChallengeManager. Answer closes nothing itself: the popup is hidden, or its queued showing
 * cancelled, when the confirmation signal arrives. The open invitation is kept by the manager, not
 * here.
 */
#include "ui/meta/friends/ChallengeInvitationView.h"

#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "game/model/app/TutorialData.h"
#include "game/model/challenges/ChallengeManager.h"
#include "game/model/user/MyUserData.h"
#include "ui/meta/friends/StartSpentText.h"
#include "ui/meta/state/MainScreenData.h"

namespace Skerrow::Game::Views {
namespace {

// Together with the view it identifies the queued showing, so queueing and cancelling must use the
// same tag.
constexpr const char* ShowTag = "Show";

}  // namespace

void ChallengeInvitationView::Initialize(Engine::SignalBus& signalBus, FadingText& fadingText, MyUserData& myUserData,
                                         TooltipBehaviour& tooltip, MainScreenData& mainScreenData,
                                         ChallengeManager& challengeManager, TutorialData& tutorialData) {
    _signalBus = &signalBus;
    _fadingText = fadingText;
    _myUserData = &myUserData;
    _tooltip = tooltip;
    _mainScreenData = &mainScreenData;
    _challengeManager = &challengeManager;
    _tutorialData = &tutorialData;

    // The handlers use the pointers set above, which are null until then.
    Follow(_look.AcceptButton->OnClick, [this] { Answer(ChallengeAnswerType::Accept); });
    Follow(_look.CancelButton->OnClick, [this] { Decline(); });
}

bool ChallengeInvitationView::Scheduled() const {
    return !Shown() && _challengeManager->CurrentReceivedChallengeInvitation;
}

void ChallengeInvitationView::OnChallengeReceived(const ChallengeInvitationReceivedSignal& signal) {
    // Any table that the tutorial's scenes meet is its own lesson, so an accepted challenge would seat the newcomer
    // at a game that nobody shows. The lesson outlasts the invitation, and the friend is better told at once.
    if (_tutorialData->State() != TutorialState::Inactive) {
        return _challengeManager->RespondToReceivedChallengeInvitation(signal.Challenge, ChallengeAnswerType::Reject);
    }

    // The popup is filled before it is queued, so it is ready whenever the action runs.
    _look.NicknameText->SetLiteral(signal.Challenge->From.Name());
    _look.Avatar->SetFacebookUid(signal.Challenge->From.FacebookId());

    // A new invitation replaces the one before, and so does its place in the queue.
    _mainScreenData->CancelActionOnContext(*this, ShowTag);
    _mainScreenData->PerformOnContext(
        *this, ShowTag, [](MainScreenState state) { return state != MainScreenState::AttackRaid; },
        [this] { _look.Popup->Show(); });
}

void ChallengeInvitationView::OnChallengeAnswerConfirm(const ChallengeInvitationAnswerConfirmedSignal& signal) {
    // A timeout involves no button, so it is tracked here, while Answer tracks accepts and
    // declines.
    if (signal.Type == ChallengeAnswerType::Timeout) Track(ChallengeAction::Timeout, *signal.Challenge);

    if (Shown()) {
        // The text takes its place from the accept button, so it is shown before the popup is
        // hidden.
        if (signal.Type == ChallengeAnswerType::Accept) _fadingText->Show(AcceptButtonPosition(), 3, StartSpentText());
        _look.Popup->Hide();
    } else if (Scheduled()) {
        _mainScreenData->CancelActionOnContext(*this, ShowTag);
    }
}

void ChallengeInvitationView::Answer(ChallengeAnswerType answer) {
    const ChallengePtr invitation = _challengeManager->CurrentReceivedChallengeInvitation;
    if (!invitation) return;

    const bool accepts = answer == ChallengeAnswerType::Accept;
    // Only accepting needs a start. With 0 left, the tooltip appears, nothing is tracked or sent,
    // and the invitation stays open, so the player can still decline.
    if (accepts && _myUserData->Start.Amount() <= 0) {
        _tooltip->Show(this, {.Text = "NOT ENOUGH START", .Position = AcceptButtonPosition(), .OverrideDuration = 5});
        return;
    }
    // A rejection is tracked as Cancel. The automatic one during the tutorial does not come
    // through here and is not tracked by this view.
    Track(accepts ? ChallengeAction::Accept : ChallengeAction::Cancel, *invitation);
    _challengeManager->RespondToReceivedChallengeInvitation(invitation, answer);
}

void ChallengeInvitationView::Track(ChallengeAction action, const Challenge& challenge) {
    _signalBus->Fire(ChallengeKtrackSignal{action, Base::ToString(challenge.From.UserId)});
}

}  // namespace Skerrow::Game::Views
