#pragma once

#include <optional>

#include "base/Owner.h"
#include "base/Value.h"
#include "runtime/websocket/WebSocketBase.h"

namespace Korvane::Core::EngineUtil {
class PluginCallbackResult;
}

namespace Korvane::Core::WebSocket {

/// A socket of a hosting web page, whose replies come through the plugin callback bridge.
class WebSocketJavascript final : public WebSocketBase, private Base::Owner {
public:
    ~WebSocketJavascript() override;

    void Connect(const std::string& url, const std::vector<std::string>& protocols) override;
    void Send(const std::string& data) override;
    void Send(const Bytes& data) override;
    void Close(std::uint16_t code, const std::string& reason) override;
    WebSocket::ReadyState ReadyState() const override;
    void Dispose() override;

    /// The id under which the page replies, from `Connect` until `Dispose`.
    const std::optional<std::string>& Reference() const { return _reference; }

private:
    enum class EventType { Unknown, Open, Message, Close, Error };

    void PluginCallback(const EngineUtil::PluginCallbackResult& result);
    void Unregister();

    std::optional<std::string> _reference;
};

}  // namespace Korvane::Core::WebSocket
