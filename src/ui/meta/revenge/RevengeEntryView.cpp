/*
 * Ties a pooled row to one shared RevengeEntry and keeps it current in two ways: state changes
 * arrive by subscription, and the countdown is read on each update. Expiry is written back to the
 * entry, whose state in turn decides whether the button works.
 */
#include "ui/meta/revenge/RevengeEntryView.h"

#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "game/model/signals/RaidSignals.h"
#include "ui/meta/widgets/TimeTexts.h"

namespace Skerrow::Game::Views {

void RevengeEntryView::Initialize(Engine::SignalBus& signalBus) {
    // The entry is read at the click and not here, so one handler serves whatever entry the row
    // holds later.
    Follow(_look.RevengeButton->OnClick, [this, &signalBus] { signalBus.Fire(RevengeRequestSignal{_revengeEntry}); });
}

void RevengeEntryView::Bind(std::shared_ptr<RevengeEntry> entry, int index, int total) {
    _revengeEntry = std::move(entry);
    _stateSubscription = _revengeEntry->OnStateChange.Subscribe([this] { RefreshState(); });

    const RevengeUserData& attacker = *_revengeEntry->User;
    _look.Background->SetPlace(index, total);
    _look.Avatar->SetFacebookUid(attacker.FacebookId());
    _look.Text->SetLiteral(attacker.Name() +
                           (attacker.BlockedAttack ? " TRIED TO ATTACK YOUR ISLAND" : " ATTACKED YOUR ISLAND"));
    RefreshState();
    RefreshTimer();
}

void RevengeEntryView::OnDespawned() {
    // The subscription goes before the entry, because RefreshState uses the entry without a null
    // check.
    _stateSubscription = {};
    _revengeEntry.reset();
}

void RevengeEntryView::RefreshState() {
    const RevengeEntryState state = _revengeEntry->State();
    Object().SetActive(state != RevengeEntryState::Hidden);
    _look.RevengeButton->SetInteractable(state == RevengeEntryState::Active);
}

void RevengeEntryView::RefreshTimer() {
    // A row has no entry before Bind and after OnDespawned, and an update may still come then.
    if (!_revengeEntry) return;

    const Base::TimeSpan remaining = _revengeEntry->TimeUntilExpiration();
    // Exactly zero already counts as expired.
    if (remaining > Base::TimeSpan::Zero()) {
        _look.TimerText->SetText(TimeTexts::ExpiresIn(remaining));
    } else {
        _revengeEntry->SetState(RevengeEntryState::Disabled);
        _look.TimerText->SetText("EXPIRED");
    }
}

}  // namespace Skerrow::Game::Views
