#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/web/WebHeaders.h"

namespace Testing {

/// A request as the server saw it.
struct ReceivedRequest {
    /// Empty when it is absent.
    std::string Header(std::string_view name) const { return Headers.Find(name).value_or(""); }

    std::string Method;
    std::string Target;  ///< The path and the query.
    Korvane::Core::Net::WebHeaders Headers;
    std::string Body;  ///< Unpacked, if it came gzipped.
};

/// What the server does with a request.
struct HttpReply {
    int Status = 200;
    std::string Body = "{}";
    Korvane::Core::Net::WebHeaders Headers;
    bool Dropped = false;  ///< The connection breaks before the body.
    bool Held = false;     ///< Nothing is sent until `ReleaseHeld`.
};

/// A real HTTP server on a free local port, which notes every request and answers as it is told.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    /// "http://127.0.0.1:PORT/" and the path.
    std::string Url(std::string_view path = {}) const;
    int Port() const;

    /// Queued replies are used first, once each and in order.
    void Enqueue(HttpReply reply);

    /// For all other requests. A handler runs on one of the server's threads.
    void Always(HttpReply reply);
    void Handle(std::function<HttpReply(const ReceivedRequest&)> handler);

    /// Sends the replies that are held, and holds no more.
    void ReleaseHeld();

    std::vector<ReceivedRequest> Requests() const;
    ReceivedRequest LastRequest() const;

private:
    class Implementation;

    std::unique_ptr<Implementation> _server;
};

}  // namespace Testing
