#pragma once

#include "base/Owner.h"
#include "game/model/ads/ISkerrowAdManager.h"
#include "game/protocol/Forward.h"

namespace Skerrow::Game::Controllers {

/// Pauses the socket's keep-alive for as long as an ad is on the screen.
class AdsController : private Base::Owner {
public:
    AdsController(ISkerrowAdManager& adManager, SkerrowTransportClient& transportClient);

private:
    void OnEvent(AdManagerEventType event, const AdResult& result, const AdParameters& parameters);

    SkerrowTransportClient& _transportClient;
};

}  // namespace Skerrow::Game::Controllers
