#include "runtime/services/ServiceSession.h"

#include "core/results/Preconditions.h"
#include "core/util/TimeUtil.h"

namespace Korvane::Kdk::Services::Common {

using namespace Core::ErrorHandling;

ServiceSession::ServiceSession(std::string password, Common::Kid kid, Common::Snid snid, Common::Snuid snuid,
                               std::optional<std::int64_t> deviceIdentifier) {
    if (!Preconditions::False(kid == Common::Kid(), "The Kid passed in cannot be a default Kid")) return;
    _password = std::move(password);
    _kid = kid;
    _snid = snid;
    _snuid = std::move(snuid);
    _deviceIdentifier = deviceIdentifier;
}

void ServiceSession::SetToken(std::string token, Base::DateTime expires) {
    _token = std::move(token);
    _expires = expires;
    TokenSet.Raise();
}

bool ServiceSession::Ready() const {
    return HasToken() && _expires >= Core::Util::TimeUtil::CurrentDateTime();
}

void ServiceSession::SetPlayerId(Pid playerId) {
    const Pid previous = PlayerId();
    _playerId = playerId;
    if (playerId != previous) PidChanged.Raise();
}

}  // namespace Korvane::Kdk::Services::Common
