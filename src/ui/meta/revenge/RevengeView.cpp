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
    _rows.Clear();
    for (int index = 0; index < total; ++index) {
        _rows.Append().Bind(std::make_shared<RevengeEntry>(attackers[index]), index, total);
    }
    _look.EmptyListPlaceholder->SetActive(attackers.empty());
    ScrollUtils::StopAndResetScroll(*_look.List);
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

}  // namespace Skerrow::Game::Views
