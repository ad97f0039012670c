/*
 * Logs every ad manager event and pauses the transport client's stability when an ad is triggered,
 * until the ad is dismissed or fails to show.
 */
#include "shell/ads/AdsController.h"

#include "base/Format.h"
#include "game/foundation/logging/Logger.h"
#include "game/protocol/client/SkerrowTransportClient.h"

namespace Skerrow::Game::Controllers {

AdsController::AdsController(ISkerrowAdManager& adManager, SkerrowTransportClient& transportClient)
    : _transportClient(transportClient) {
    Follow(adManager.Event, std::bind_front(&AdsController::OnEvent, this));
}

void AdsController::OnEvent(AdManagerEventType event, const AdResult&, const AdParameters& parameters) {
    Logging::Logger::Info(Base::Format("AdManagerEvent:{0} - AdType:{1}", event, parameters.AdType));
    if (event == AdManagerEventType::Trigger) _transportClient.PauseStability(this);
    // A failed show ends the pause as well, since an ad that never appeared brings no dismissal to
    // wait for.
    if (event == AdManagerEventType::Dismiss || event == AdManagerEventType::ShowFail) {
        _transportClient.UnpauseStability(this);
    }
}

}  // namespace Skerrow::Game::Controllers
