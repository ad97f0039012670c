#pragma once

#include <string>

#include "base/Enum.h"
#include "game/model/Forward.h"

// Invitation links: sharing one, and being started by one.

namespace Skerrow::Game::Models::Signals {

struct DeeplinkInviteSuccessSignal {
    std::string Platform;
    std::string AdId;
    std::string UserId;
};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

NAMED_ENUM(ShareTarget, WhatsApp, Messenger, Sms, Twitter, Other);

NAMED_ENUM(InvitePanelEventType, Show, Share, Dismiss);

/// Why the invitation panel is open.
NAMED_ENUM(InviteContext, Leaderboard, NeedStarts, NeedStartsPostGame);

struct InvitePanelSignal {
    InvitePanelEventType Event = InvitePanelEventType::Show;
    Signals::ShareTarget ShareTarget = Signals::ShareTarget::WhatsApp;
    InviteContext Context = InviteContext::Leaderboard;
};

}  // namespace Skerrow::Game::Views::Signals

namespace Skerrow::Game::Controllers::Signals {

/// The web login has succeeded, so an invitation that started the application can be reported.
struct FriendInviteSignal {};

struct SendDeeplinkRequestSignal {
    std::string Label;
};

struct SendDeeplinkAdjustRequestSignal {
    std::string AdId;
};

}  // namespace Skerrow::Game::Controllers::Signals
