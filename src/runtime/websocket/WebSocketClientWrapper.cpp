/*
 * Adapts a `WebSocketClient` to `WebSocketBase`. `Connect` creates the client and passes its
 * events on as the wrapper's own; the other calls go to that client as long as there is one.
 * Without it, sends and closes are dropped and the state reads `Closed`.
 */
#include "runtime/websocket/WebSocketClientWrapper.h"

#include "core/results/Preconditions.h"

namespace Korvane::Core::WebSocket {

WebSocketClientWrapper::~WebSocketClientWrapper() {
    Dispose();
}

void WebSocketClientWrapper::Connect(const std::string& url, const std::vector<std::string>& protocols) {
    _websocket = std::make_unique<WebSocketClient>(url, protocols);
    // The handlers are tied before `ConnectAsync` starts, so that no early event is missed. They
    // capture `this` and must not outlive the wrapper.
    _clientTies.Follow(_websocket->OnOpen, [this] { OnOpen.Raise({}); });
    _clientTies.Follow(_websocket->OnMessage, [this](const auto& message) { ForwardMessage(message); });
    _clientTies.Follow(_websocket->OnClose, [this](const auto& close) { OnClose.Raise(close); });
    // The client's error message is not passed on, as `WebSocketErrorEvent` has no field for it.
    _clientTies.Follow(_websocket->OnError, [this] { OnError.Raise({}); });
    _websocket->ConnectAsync();
}

void WebSocketClientWrapper::Send(const std::string& data) {
    if (CheckHasClient()) _websocket->Send(data);
}

void WebSocketClientWrapper::Send(const Bytes& data) {
    if (CheckHasClient()) _websocket->Send(data);
}

void WebSocketClientWrapper::Close(std::uint16_t code, const std::string& reason) {
    if (CheckHasClient()) _websocket->CloseAsync(code, reason);
}

ReadyState WebSocketClientWrapper::ReadyState() const {
    return CheckHasClient() ? _websocket->ReadyState() : WebSocket::ReadyState::Closed;
}

void WebSocketClientWrapper::Dispose() {
    // The member is null before `Close` runs, so a repeated or nested `Dispose` does nothing.
    if (const auto client = std::exchange(_websocket, nullptr)) client->Close();
}

bool WebSocketClientWrapper::CheckHasClient() const {
    return ErrorHandling::Preconditions::NotNull(_websocket, "websocket");
}

void WebSocketClientWrapper::ForwardMessage(const WebSocketClientMessageArgs& message) {
    // Only `Binary` reads `RawData`; every other opcode goes on as text from `Data`.
    if (message.Type == WebSocketClientOpcode::Binary) return OnMessage.Raise({message.RawData});
    OnMessage.Raise({message.Data});
}

}  // namespace Korvane::Core::WebSocket
