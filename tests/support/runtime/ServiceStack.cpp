#include "support/runtime/ServiceStack.h"

#include "runtime/net/ReachabilityNetStatus.h"

namespace Testing {
namespace {

using namespace Korvane::Core;
using namespace Korvane::Core::Net;
using namespace Korvane::Kdk::Services::Common;

std::unique_ptr<NetStatusBase> StatusOfHost(Util::ThreadDispatcherBase& dispatcher) {
    const auto reachability = [] { return Engine::Host::Current().Reachability(); };
    return std::make_unique<ReachabilityNetStatus>(reachability, NetSettings(), dispatcher);
}

ServicesSettings SettingsFor(const LoopbackHttpServer& server, Util::ThreadDispatcherBase& dispatcher) {
    ServicesSettings::Builder builder;
    builder.KorvaneAppId = ServiceStack::AppId;
    builder.KorvaneServiceUrl = server.Url();
    builder.ThreadDispatcher = &dispatcher;
    return builder.Build();
}

}  // namespace

ServiceStack::ServiceStack(const LoopbackHttpServer& server)
    : WebClient(NetSettings(), Dispatcher),
      Net(WebClient, Dispatcher, NetSettings(), StatusOfHost(Dispatcher)),
      Services(Net, SettingsFor(server, Dispatcher)) {
    Net.NetStatus().StartPeriodicCheck();
}

SessionPtr ServiceStack::LogIn(std::int64_t userId) {
    const auto session = std::make_shared<ServiceSession>("", Kid(userId), Snid::Tarnwick, Snuid("700"));
    session->SetToken(Token, Base::Clock::UtcNow() + Base::TimeSpan::FromHours(1));
    session->SetPlayerId(Pid(userId));
    Client().SetSession(session);
    return session;
}

void ServiceFixture::RestartServices() {
    Stack.reset();
    Restart();
    Stack.emplace(Server);
}

}  // namespace Testing
