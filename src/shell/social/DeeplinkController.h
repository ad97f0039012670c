#pragma once

#include <optional>
#include <string>

#include "base/Owner.h"
#include "game/foundation/persistence/PrefProperty.h"
#include "game/model/Forward.h"

namespace Engine {
class SignalBus;
}

namespace Platform {
class IAttributionSdk;
}

namespace Skerrow::Game::Controllers {

/// Who sent an invitation link, and by which service.
struct FriendDeeplinkParameters {
    std::string Pair() const { return Kid + "_" + Platform; }

    std::string Kid;
    std::string Platform;
};

/// Reports the invitation that brought the player, so that the server can reward whoever sent it.
class DeeplinkController : private Base::Owner {
public:
    DeeplinkController(Engine::SignalBus& signalBus, const CredentialData& credentialData,
                       const Platform::IAttributionSdk& attribution);

    /// After a login. A fresh installation has lost its link on the way through the store, so it reports its
    /// attribution id instead.
    void SendDeeplinkRequestIfNecessary();

    static std::optional<FriendDeeplinkParameters> ParseDeeplink(std::string_view deeplink);

private:
    void SendDeeplinkRequest(const std::string& deeplink);

    Engine::SignalBus& _signalBus;
    const CredentialData& _credentialData;
    const Platform::IAttributionSdk& _attribution;
    PrefBool _freshInstall{"FreshInstallPref", true};
};

}  // namespace Skerrow::Game::Controllers
