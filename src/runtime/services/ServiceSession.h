#pragma once

#include <memory>

#include "base/DateTime.h"
#include "base/Event.h"
#include "runtime/services/Identifiers.h"

namespace Korvane::Kdk::Services::Common {

/// A logged-in user's ids, and the access token. Nothing here refreshes the token.
class ServiceSession {
public:
    /// With a zero `kid` it fails a precondition and stays empty.
    ServiceSession(std::string password, Common::Kid kid, Common::Snid snid, Common::Snuid snuid,
                   std::optional<std::int64_t> deviceIdentifier = {});

    const std::string& Password() const { return _password; }
    Common::Kid Kid() const { return _kid; }
    Common::Snid Snid() const { return _snid; }
    const Common::Snuid& Snuid() const { return _snuid; }
    std::optional<std::int64_t> DeviceIdentifier() const { return _deviceIdentifier; }

    bool HasToken() const { return _token.has_value(); }
    const std::optional<std::string>& Token() const { return _token; }
    Base::DateTime Expires() const { return _expires; }
    void SetToken(std::string token, Base::DateTime expires);

    /// It has a token that has not expired.
    bool Ready() const;

    bool HasPlayerId() const { return _playerId.has_value(); }
    Pid PlayerId() const { return _playerId.value_or(Pid()); }
    void SetPlayerId(Pid playerId);

    Base::Event<> TokenSet;
    Base::Event<> PidChanged;

private:
    std::string _password;
    Common::Kid _kid;
    Common::Snid _snid{};
    Common::Snuid _snuid;
    std::optional<std::int64_t> _deviceIdentifier;
    std::optional<std::string> _token;
    Base::DateTime _expires;
    std::optional<Pid> _playerId;
};

using SessionPtr = std::shared_ptr<ServiceSession>;

}  // namespace Korvane::Kdk::Services::Common
