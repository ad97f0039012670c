/*
 * Opens on a result signal with the list of attackers, then follows further signals to move the
 * meter and to close. The list is replaced as a whole by each result, while the countdown text is
 * rewritten on each update.
 */
#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/signals/RaidSignals.h"
#include "game/model/social/RevengeEntry.h"
#include "ui/meta/widgets/ScrolledRows.h"
#include "ui/toolkit/popups/SkerrowPopup.h"

namespace Skerrow::Game::Views {

// Declarations are enough for the handles and references here; the .cpp file includes the full
// types.
class RevengeEntryView;
class SegmentMeter;

/// The popup that lists who has attacked the player, with the meter of the revenges that are left.
class RevengeView : public Engine::Component {
public:
    static constexpr int MaxRevenges = 5;

    struct Look {
        Engine::Handle<SkerrowPopup> Popup;
        Engine::Handle<SegmentMeter> Meter;
        Engine::Handle<Engine::Text> RemainingTimeText;
        Engine::Handle<Engine::ScrollView> List;
        Engine::Handle<Engine::GameObject> EmptyListPlaceholder;
    };

    explicit RevengeView(Look look) : _look(std::move(look)) {}
    void Initialize(Engine::Pool<RevengeEntryView>& entryPool, MyUserData& userData);

    Engine::Transform& RowParent() const { return _look.List->Content().Transform(); }

    void OnReceivedRevengeData(const ActiveRevengesResultSignal& signal);
    void OnRevengeAmountRefresh();
    // Ignores a status other than Revenge, and otherwise does the same as OnRevengeAmountRefresh.
    void OnStatusRefresh(const MainScreenStatusRefreshSignal& signal);
    void OnAttackConfirmed() { _look.Popup->Dismiss(); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    Look _look;
    ScrolledRows<RevengeEntryView> _rows;
    // In the order of the signal's list, which is also the order of the rows.
    std::vector<std::shared_ptr<RevengeEntry>> _entries;
    // Null until Initialize, and read by OnUpdate without a check, so Initialize must run before
    // the first update.
    MyUserData* _userData = nullptr;
};

}  // namespace Skerrow::Game::Views
