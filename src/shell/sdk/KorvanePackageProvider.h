/*
 * Owns the SDK's parts as members and lends them out by reference, so a reference is good only
 * while the provider lives. The order of the members matters: the constructor wires later parts to
 * earlier ones, and the session calls work on the client inside _servicesCommon.
 */
#pragma once

#include <memory>

#include "core/preferences/EnginePreferences.h"
#include "engine/host/Host.h"
#include "game/model/Forward.h"
#include "runtime/net/NetPackage.h"
#include "runtime/services/ServicesCommonPackage.h"
#include "runtime/services/compliance/CompliancePackage.h"
#include "runtime/services/varo/VaroService.h"
#include "runtime/threading/EngineThreadDispatcher.h"
#include "runtime/web/EngineWebClient.h"
#include "shell/sdk/IKorvanePackageProvider.h"

namespace Skerrow::Game {

/// Puts the Korvane SDK together, once for the whole run.
class KorvanePackageProvider final : public IKorvanePackageProvider {
public:
    // Both arguments are kept by reference and read again by AppId(), so they must outlive the
    // provider.
    KorvanePackageProvider(const GameServerData& gameServerData, const DeploymentSettings& settings);

    // Static, so the constructor can hand it to the network status as a plain function before the
    // object is complete.
    static Engine::Reachability CheckInternetReachability() { return Engine::Host::Current().Reachability(); }

    Korvane::Core::Util::PreferencesBase& Preferences() override { return _preferences; }
    Korvane::Core::Util::ThreadDispatcherBase& ThreadDispatcher() override { return _threadDispatcher; }
    Korvane::Core::Util::IHeartBeat& HeartBeat() override { return *_heartBeat; }
    const Korvane::Core::Net::NetSettings& NetSettings() const override { return _netSettings; }
    Korvane::Core::Net::WebClientBase& WebClient() override { return _webClient; }
    Korvane::Core::Net::NetPackageBase& NetPackage() override { return _netPackage; }
    // Belongs to _netPackage, which took ownership of it in the constructor.
    Korvane::Core::Net::NetStatusBase& NetStatus() override { return _netPackage.NetStatus(); }
    Korvane::Kdk::Services::Common::ServicesCommonPackageBase& ServicesCommon() override { return _servicesCommon; }
    Korvane::Kdk::Services::Compliance::CompliancePackageBase& CompliancePackage() override { return _compliance; }
    Korvane::Kdk::Services::Varo::IVaroService& VaroService() override { return _varoService; }

    const std::string& AppId() const override;
    std::int64_t Kid() const override;
    void OnUserAuthenticated(std::int64_t kid, std::int64_t userId, const std::string& token,
                             Base::TimeSpan tokenExpiresIn) override;

private:
    Korvane::Kdk::Services::Common::ServicesSettings MakeServicesSettings();

    const GameServerData& _gameServerData;
    const DeploymentSettings& _settings;

    // Each is built from those above it.
    Korvane::Core::EngineUtil::EnginePreferences _preferences;
    // Members are destroyed in reverse order, so the dispatcher outlives the web client, the
    // network package and the services that were given it.
    Korvane::Core::EngineUtil::EngineThreadDispatcher _threadDispatcher;
    const Korvane::Core::Net::NetSettings _netSettings;
    Korvane::Core::Net::EngineWebClient _webClient;
    Korvane::Core::Net::NetPackage _netPackage;
    const std::shared_ptr<Korvane::Core::Util::IHeartBeat> _heartBeat;
    Korvane::Kdk::Services::Common::ServicesCommonPackage _servicesCommon;
    Korvane::Kdk::Services::Compliance::CompliancePackage _compliance;
    Korvane::Kdk::Services::Varo::VaroService _varoService;

    // Has its initialiser here and not in the constructor's list. It must stay below
    // _servicesCommon, since it is bound to that member's client.
    Korvane::Kdk::Services::Common::ServiceClientBase& _serviceClient = _servicesCommon.Client();
};

}  // namespace Skerrow::Game
