#pragma once

#include "runtime/net/NetPackage.h"
#include "runtime/services/ServicesCommonPackage.h"
#include "runtime/threading/EngineThreadDispatcher.h"
#include "runtime/web/EngineWebClient.h"
#include "support/host/HostFixture.h"
#include "support/runtime/LoopbackHttpServer.h"

namespace Testing {

/// The real dispatcher, web client and packages, composed as the game does it, against a loopback server.
/// It needs a host and a world, and must be gone before they are.
class ServiceStack {
public:
    static constexpr const char* AppId = "5001";
    static constexpr const char* Token = "secret-token";
    static constexpr std::int64_t UserId = 42;

    explicit ServiceStack(const LoopbackHttpServer& server);

    Korvane::Kdk::Services::Common::ServiceClientBase& Client() { return Services.Client(); }

    /// Gives the client a session with a token and a player id.
    Korvane::Kdk::Services::Common::SessionPtr LogIn(std::int64_t userId = UserId);

    Korvane::Core::EngineUtil::EngineThreadDispatcher Dispatcher;
    Korvane::Core::Net::EngineWebClient WebClient;
    Korvane::Core::Net::NetPackage Net;
    Korvane::Kdk::Services::Common::ServicesCommonPackage Services;
};

/// A host, a loopback server and a service stack. A test class derives from it beside `testing::Test`.
class ServiceFixture : public HostFixture {
public:
    /// Runs frames in which no time passes until the task has ended, and gives its result. A test that waits for a
    /// time limit moves the clock itself.
    template <class T>
    T Await(const Base::Task<T>& task) {
        Pump([&] { return task.IsCompleted(); });
        return task.Result();
    }

    /// Ends the stack, the world and the host, and starts new ones on the same data folder.
    void RestartServices();

    LoopbackHttpServer Server;
    std::optional<ServiceStack> Stack{Server};
};

}  // namespace Testing
