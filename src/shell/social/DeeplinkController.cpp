/*
 * Turns an invitation link into signals. A link from the host's event goes straight to
 * SendDeeplinkRequest(); the launch link waits for SendDeeplinkRequestIfNecessary(), which needs a
 * known user. ParseDeeplink() then reads the link, and one that does not match fires nothing.
 */
#include "shell/social/DeeplinkController.h"

#include <cstdint>
#include <limits>

#include "base/Text.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Host.h"
#include "game/foundation/logging/Logger.h"
#include "game/foundation/utilities/RegexUtils.h"
#include "game/model/signals/InviteSignals.h"
#include "game/model/user/CredentialData.h"
#include "platform/attribution/IAttributionSdk.h"

namespace Skerrow::Game::Controllers {

DeeplinkController::DeeplinkController(Engine::SignalBus& signalBus, const CredentialData& credentialData,
                                       const Platform::IAttributionSdk& attribution)
    : _signalBus(signalBus), _credentialData(credentialData), _attribution(attribution) {
    Follow(Engine::Host::Current().OnDeepLink, [this](const std::string& url) { SendDeeplinkRequest(url); });
}

void DeeplinkController::SendDeeplinkRequestIfNecessary() {
    const std::string& url = Engine::Host::Current().Settings().LaunchUrl;
    Logging::Logger::Info("Deeplink: " + Base::EscapeControls(url));
    if (_credentialData.UserId.Value() <= 0) return;

    const std::string adId = _attribution.AdId();
    // The flag is cleared only once there is an attribution id to send. Without one the launch
    // link is tried instead, and a later login gets another chance to report the id.
    if (_freshInstall.Value() && !adId.empty()) {
        _freshInstall.SetValue(false);
        _signalBus.Fire(SendDeeplinkAdjustRequestSignal{.AdId = adId});
    } else {
        SendDeeplinkRequest(url);
    }
}

void DeeplinkController::SendDeeplinkRequest(const std::string& deeplink) {
    const std::optional<FriendDeeplinkParameters> invitation = ParseDeeplink(deeplink);
    if (!invitation) return;

    _signalBus.Fire(SendDeeplinkRequestSignal{.Label = invitation->Pair()});
    _signalBus.Fire(DeeplinkInviteSuccessSignal{.Platform = invitation->Platform,
                                                .AdId = _attribution.AdId(),
                                                .UserId = std::to_string(_credentialData.UserId.Value())});
    Logging::Logger::Info("DeeplinkParsed:" + invitation->Pair());
}

std::optional<FriendDeeplinkParameters> DeeplinkController::ParseDeeplink(std::string_view deeplink) {
    // With the second pattern wrap/12345/2 gives account 12345 and platform 2, and Pair() joins
    // them as 12345_2. It also takes the slashes in their escaped form, %2F.
    static const Base::Regex Patterns[] = {
        Base::Regex("adj_label.*[^0-9]+([0-9]+)_([0-9])"),
        Base::Regex(R"(wrap(?:\/|%2F)([0-9]+)(?:\/|%2F)([0-9]))"),
    };
    // An account id is a positive 64-bit number. A longer one is no invitation, and would be sent and logged whole.
    constexpr std::size_t LongestId = std::numeric_limits<std::int64_t>::digits10 + 1;
    const auto match = RegexUtils::MatchMultipleRegexInOrder(deeplink, Patterns);
    // digits10 is 18 here, so the limit is 19 digits, the length of the largest value,
    // 9223372036854775807. The id stays text throughout.
    if (!match || match->at(1).size() > LongestId) return std::nullopt;
    return FriendDeeplinkParameters{.Kid = match->at(1), .Platform = match->at(2)};
}

}  // namespace Skerrow::Game::Controllers
