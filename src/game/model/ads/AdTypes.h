#pragma once

#include "base/Enum.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Ads {

NAMED_ENUM(AdType, None, Interstitial, Rewarded, Banner);

/// What a rewarded ad pays.
NAMED_ENUM(SkerrowAdType, Energy);

NAMED_ENUM(AdManagerEventType, Request, Load, LoadFail, Trigger, Show, ShowFail, Dismiss, Reward, Impression);

}  // namespace Skerrow::Game::Models::Ads
