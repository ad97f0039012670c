#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "base/TimeSpan.h"

namespace Korvane::Core::Util {
class IHeartBeat;
class PreferencesBase;
class ThreadDispatcherBase;
}  // namespace Korvane::Core::Util

namespace Korvane::Core::Net {
class NetPackageBase;
class NetStatusBase;
class WebClientBase;
struct NetSettings;
}  // namespace Korvane::Core::Net

namespace Korvane::Kdk::Services {
namespace Common {
class ServicesCommonPackageBase;
}

namespace Compliance {
class CompliancePackageBase;
}

namespace Varo {
class IVaroService;
}
}  // namespace Korvane::Kdk::Services

namespace Skerrow::Game {

/// The game's way to the pieces of the Korvane SDK, and to its service session.
class IKorvanePackageProvider {
public:
    virtual ~IKorvanePackageProvider() = default;

    /// A web login has opened a new service session.
    Base::Event<> OnKorvaneAuthenticate;

    virtual Korvane::Core::Util::PreferencesBase& Preferences() = 0;
    virtual Korvane::Core::Util::ThreadDispatcherBase& ThreadDispatcher() = 0;
    virtual Korvane::Core::Util::IHeartBeat& HeartBeat() = 0;
    virtual const Korvane::Core::Net::NetSettings& NetSettings() const = 0;
    virtual Korvane::Core::Net::WebClientBase& WebClient() = 0;
    virtual Korvane::Core::Net::NetPackageBase& NetPackage() = 0;
    virtual Korvane::Core::Net::NetStatusBase& NetStatus() = 0;
    virtual Korvane::Kdk::Services::Common::ServicesCommonPackageBase& ServicesCommon() = 0;
    virtual Korvane::Kdk::Services::Compliance::CompliancePackageBase& CompliancePackage() = 0;
    virtual Korvane::Kdk::Services::Varo::IVaroService& VaroService() = 0;

    /// The game's numeric id at the service platform, for the servers in use.
    virtual const std::string& AppId() const = 0;
    /// The player's account at the service platform; -1 until there is a session.
    virtual std::int64_t Kid() const = 0;

    virtual void OnUserAuthenticated(std::int64_t kid, std::int64_t userId, const std::string& token,
                                     Base::TimeSpan tokenExpiresIn) = 0;
};

}  // namespace Skerrow::Game
