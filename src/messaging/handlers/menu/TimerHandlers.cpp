/*
 * Stores the server's timer values for starts and revenges, and announces a gain only when the
 * amount has grown. Both handlers go through FillNetworkData, which writes the values in any case
 * and reports the growth. A gain in starts also refreshes the main screen's status.
 */
#include "messaging/handlers/menu/TimerHandlers.h"

#include "engine/di/SignalBus.h"
#include "game/model/signals/MainScreenSignals.h"
#include "game/model/user/MyUserData.h"

namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu {
namespace {

/// True if the amount has grown.
bool FillNetworkData(TimerProperty& timer, int amount, std::int64_t nextSeconds, std::int64_t periodSeconds,
                     HandlerLog& log) {
    // Read before SetAmount replaces it. Going from 2 to 3 returns true; going from 3 to 3, or
    // from 3 to 1, returns false.
    const int before = timer.Amount();
    log("Amount:{0} NextSeconds:{1} PeriodSeconds:{2}", amount, nextSeconds, periodSeconds);
    timer.Period = Base::TimeSpan::FromSeconds(periodSeconds);
    timer.SetLastRemainingTime(Base::TimeSpan::FromSeconds(nextSeconds));
    timer.SetAmount(amount);
    return amount > before;
}

}  // namespace

void StartTimerHandler::HandleValue(const Wire::StartTimerResponse& response) {
    // The timer has been updated even when this returns; only the signals are left out.
    if (!FillNetworkData(UserData.Start, response.start(), response.next_start(), response.start_period(), Log)) return;
    SignalBus.Fire(TimerGainSignal{.TimerProperty = UserData.Start});
    SignalBus.Fire(MainScreenStatusRefreshSignal{.Status = MainScreenStatus::Start});
}

void RevengeTimerHandler::HandleValue(const Wire::RevengeTimerResponse& response) {
    if (FillNetworkData(UserData.Revenge, response.revenge(), response.next_revenge(), response.revenge_period(),
                        Log)) {
        SignalBus.Fire(TimerGainSignal{.TimerProperty = UserData.Revenge});
    }
}

}  // namespace Skerrow::Game::Controllers::Network::Socket::Handler::Menu
