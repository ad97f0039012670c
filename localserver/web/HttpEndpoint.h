#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "localserver/net/Network.h"
#include "localserver/web/Http.h"

namespace LocalServer {

/// Speaks HTTP on the connections it is given, one request each, without a thread: a request is parsed and answered
/// only once all of it has arrived.
class HttpEndpoint {
public:
    /// Giving no response leaves the request hanging until the client gives up.
    using Handler = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    static constexpr std::size_t LongestHead = 8 << 10;
    static constexpr std::size_t LongestBody = 4 << 20;
    static constexpr std::size_t InboxLimit = LongestHead + LongestBody;

    explicit HttpEndpoint(Handler handler);
    ~HttpEndpoint();

    void Accept(std::shared_ptr<Connection> connection) { _exchanges.push_back({std::move(connection)}); }
    void Serve();
    bool IsServing() const;

private:
    class Codec;

    struct Exchange {
        std::shared_ptr<Connection> Socket;
        std::optional<std::size_t> Size;  // Of the whole request, once its head is in.
        bool IsLeftHanging = false;
    };

    static void ReadHead(Exchange& exchange);
    void Answer(Exchange& exchange);

    std::unique_ptr<Codec> _codec;
    std::list<Exchange> _exchanges;
};

}  // namespace LocalServer
