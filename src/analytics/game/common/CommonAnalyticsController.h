/*
 * Declares the interface for signals that belong to no single scene; the virtual destructor lets
 * an implementation be deleted through a pointer to this base.
 */
#pragma once

#include "game/model/signals/InviteSignals.h"
#include "game/model/signals/MainScreenSignals.h"

namespace Skerrow::Game::Controllers::Analytics::Common {

/// Reports what can happen in any scene.
class CommonAnalyticsController {
public:
    virtual ~CommonAnalyticsController() = default;

    virtual void OnTimerGain(const TimerGainSignal& signal) = 0;
    virtual void OnIdentityTokenRetrievalError() = 0;
    virtual void InviteFromDeeplinkSuccess(const DeeplinkInviteSuccessSignal& signal) = 0;
};

}  // namespace Skerrow::Game::Controllers::Analytics::Common
