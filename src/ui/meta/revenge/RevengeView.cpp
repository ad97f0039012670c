/*
 * Rebuilds the attacker list each time a result signal arrives, and keeps the meter and its
 * countdown in step with the player's revenges. The amount and the time are read from MyUserData
 * whenever they are needed, so Initialize has to come first.
 */
#include "ui/meta/revenge/RevengeView.h"

#include "game/model/user/MyUserData.h"
#include "ui/meta/revenge/RevengeEntryView.h"
#include "ui/meta/widgets/SegmentMeter.h"
#include "ui/meta/widgets/TimeTexts.h"
#include "ui/toolkit/layout/ScrollUtils.h"

namespace Skerrow::Game::Views {

void RevengeView::Initialize(Engine::Pool<RevengeEntryView>& entryPool, MyUserData& userData) {
    _rows.SetPool(entryPool);
    _userData = &userData;
}

void RevengeView::OnReceivedRevengeData(const ActiveRevengesResultSignal& signal) {
    const auto& attackers = signal.RevengeUserDataList;
    const int total = static_cast<int>(attackers.size());

    _look.Popup->ShowSelf();
    _entries.clear();
    _entries.reserve(attackers.size());
    // Each attacker gets a new entry, so a state set on an earlier one, such as Disabled, is not
    // carried over.
    for (const auto& attacker : attackers) _entries.push_back(std::make_shared<RevengeEntry>(attacker));
    // The callback looks into _entries by index, so they must be filled before this call and keep
    // their order while the rows are shown.
    _rows.Show(*_look.List, total,
               [this, total](RevengeEntryView& row, int index) { row.Bind(_entries[index], index, total); });
    _look.EmptyListPlaceholder->SetActive(attackers.empty());
    ScrollUtils::StopAndResetScroll(*_look.List);
    // The opening popup takes the current amount at once; later changes go through
    // OnRevengeAmountRefresh and are animated.
    _look.Meter->JumpTo(_userData->Revenge.Amount());
}

void RevengeView::OnRevengeAmountRefresh() {
    _look.Meter->AnimateTo(_userData->Revenge.Amount());
}

void RevengeView::OnStatusRefresh(const MainScreenStatusRefreshSignal& signal) {
    if (signal.Status == MainScreenStatus::Revenge) OnRevengeAmountRefresh();
}

void RevengeView::OnUpdate() {
    _look.RemainingTimeText->SetText(_look.Meter->IsFull() ? "FULL"
                                                           : TimeTexts::InMinutes(_userData->Revenge.RemainingTime()));
}

void RevengeView::OnLateUpdate() {
    _rows.Refresh();
}

}  // namespace Skerrow::Game::Views
