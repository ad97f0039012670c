/*
 * Builds the SDK's parts in dependency order in the constructor, then starts the periodic network
 * check. A login arrives later through OnUserAuthenticated(), which puts a session into the
 * service client and tells the listeners; Kid() reads the account back from that client.
 */
#include "shell/sdk/KorvanePackageProvider.h"

#include "core/util/TimeUtil.h"
#include "game/model/app/DeploymentSettings.h"
#include "game/model/app/GameServerData.h"
#include "runtime/net/ReachabilityNetStatus.h"

namespace Skerrow::Game {

namespace Common = Korvane::Kdk::Services::Common;
namespace Net = Korvane::Core::Net;

namespace {

Net::NetSettings MakeNetSettings(const DeploymentSettings& settings) {
    Net::NetSettings::Builder builder;
    builder.ActiveCheckUrl = settings.ServiceHost;
    return builder.Build();
}

}  // namespace

KorvanePackageProvider::KorvanePackageProvider(const GameServerData& gameServerData, const DeploymentSettings& settings)
    : _gameServerData(gameServerData),
      _settings(settings),
      _netSettings(MakeNetSettings(settings)),
      _webClient(_netSettings, _threadDispatcher),
      _netPackage(
          _webClient, _threadDispatcher, _netSettings,
          std::make_unique<Net::ReachabilityNetStatus>(CheckInternetReachability, _netSettings, _threadDispatcher)),
      _heartBeat(_threadDispatcher.GenerateHeartBeat()),
      _servicesCommon(_netPackage, MakeServicesSettings()),
      _compliance(_servicesCommon, _preferences),
      _varoService(_servicesCommon.Client(), _servicesCommon.Settings()) {
    _netPackage.NetStatus().StartPeriodicCheck();
}

// Runs in the middle of the constructor's initialiser list, so it may use only members declared
// above _servicesCommon. It needs the two data references and the address of _threadDispatcher.
Common::ServicesSettings KorvanePackageProvider::MakeServicesSettings() {
    Common::ServicesSettings::Builder builder;
    builder.KorvaneAppId = AppId();
    builder.ThreadDispatcher = &_threadDispatcher;
    builder.KorvaneServiceUrl = _settings.ServiceUrl;
    return builder.Build();
}

const std::string& KorvanePackageProvider::AppId() const {
    return _settings.ServiceAppIds.For(_gameServerData.IsServerwiseProduction());
}

std::int64_t KorvanePackageProvider::Kid() const {
    // Held in a local, so the null test and the read concern the same session.
    const Common::SessionPtr session = _serviceClient.Session();
    return session ? session->Kid().Value() : -1;
}

void KorvanePackageProvider::OnUserAuthenticated(std::int64_t kid, std::int64_t userId, const std::string& token,
                                                 Base::TimeSpan tokenExpiresIn) {
    const auto session = std::make_shared<Common::ServiceSession>("", Common::Kid(kid), Common::Snid::Tarnwick,
                                                                  Common::Snuid(std::to_string(userId)));
    // The lifetime is relative and the session wants a moment: an hour's token received at 12:00
    // gets 13:00.
    session->SetToken(token, Korvane::Core::Util::TimeUtil::CurrentDateTime() + tokenExpiresIn);
    session->SetPlayerId(Common::Pid(kid));
    _serviceClient.SetSession(session);
    // Raised last, because a listener may call the services at once, as VaroController does, and
    // needs the finished session in place.
    OnKorvaneAuthenticate.Raise();
}

}  // namespace Skerrow::Game
