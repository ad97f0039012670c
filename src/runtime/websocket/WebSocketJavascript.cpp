/*
 * Carries a socket's calls out to the hosting page and its replies back. `Connect` registers one
 * callback and hands the id it gets to `PageSocket`; sends and closes go out under that id, and
 * `PluginCallback` turns what comes back into events. That id is the shared state: while there is
 * none, sending and closing do nothing, and `Unregister` gives it up on a new `Connect` and on
 * `Dispose`.
 */
#include "runtime/websocket/WebSocketJavascript.h"

#include "base/Encoding.h"
#include "core/collections/CollectionsUtil.h"
#include "core/plugins/PluginCallbackBridge.h"
#include "runtime/websocket/PageSocket.h"

namespace Korvane::Core::WebSocket {
namespace {

using namespace Util::CollectionsUtil;
using EngineUtil::PluginCallbackBridge;

constexpr std::uint16_t NormalClosure = 1000;

// Text passes through as it stands, while bytes arrive as Base64 text. Any other type throws,
// which `RaiseIfWellFormed` relies on to drop the reply.
WebSocketMessageEvent ReadMessage(const Base::Dictionary& reply) {
    const std::string type = GetStringOrThrow(reply, "type");
    if (type == "string") return {GetStringOrThrow(reply, "data")};
    if (type != "byte[]") throw Base::FormatException(Base::Format("Unexpected message data type {0}", type));
    const std::string bytes = Base::Base64Decode(GetStringOrThrow(reply, "data")).value();
    return {Bytes(bytes.begin(), bytes.end())};
}

// The code is read wide and checked before it is narrowed: 65536 would otherwise turn into 0
// unnoticed.
WebSocketCloseEvent ReadClose(const Base::Dictionary& reply) {
    const std::int64_t code = GetLongOrThrow(reply, "code");
    if (!std::in_range<std::uint16_t>(code)) throw Base::OverflowException("The close code is out of range.");
    return {static_cast<std::uint16_t>(code), GetStringOrThrow(reply, "reason"), GetBoolOrThrow(reply, "wasClean")};
}

template <class Payload>
void RaiseIfWellFormed(Base::Event<const Payload&>& event, Payload (*read)(const Base::Dictionary&),
                       const Base::Dictionary& reply) {
    try {
        // The reply is read in full before the event is raised, so subscribers do not see half a
        // message.
        event.Raise(read(reply));
    } catch (...) {
        // The page cannot be told, so a malformed reply is dropped.
    }
}

}  // namespace

WebSocketJavascript::~WebSocketJavascript() {
    Dispose();
}

void WebSocketJavascript::Connect(const std::string& url, const std::vector<std::string>&) {
    Unregister();
    // The id has to exist before the socket is created, since the page replies under it.
    _reference = PluginCallbackBridge::RegisterPluginCallback(
        Guard([this](const EngineUtil::PluginCallbackResult& result) { PluginCallback(result); }), true);
    if (_reference) PageSocket::SocketCreate(*_reference, url);
}

void WebSocketJavascript::Send(const std::string& data) {
    if (_reference) PageSocket::SocketSendString(*_reference, data);
}

void WebSocketJavascript::Send(const Bytes& data) {
    if (_reference) PageSocket::SocketSendBytes(*_reference, data);
}

void WebSocketJavascript::Close(std::uint16_t code, const std::string& reason) {
    if (_reference) PageSocket::SocketClose(*_reference, code, reason);
}

ReadyState WebSocketJavascript::ReadyState() const {
    return PageSocket::SocketState(_reference.value_or(""));
}

// `Close` needs the id, so it comes before `Unregister`. A second call finds no id and does
// nothing, so the destructor may follow an explicit `Dispose`.
void WebSocketJavascript::Dispose() {
    Close(NormalClosure, {});
    Unregister();
}

void WebSocketJavascript::PluginCallback(const EngineUtil::PluginCallbackResult& result) {
    const Base::Dictionary* reply = result.DataAsDictionary();
    if (result.HasError() || !reply) return;
    // The page's number is matched to `EventType` by position, so 2 is a message and 3 a close;
    // reordering the enum would change what replies mean. Numbers outside it end in the default
    // and raise nothing.
    switch (static_cast<EventType>(GetInt(*reply, "eventType"))) {
        case EventType::Open: return OnOpen.Raise({});
        case EventType::Message: return RaiseIfWellFormed(OnMessage, ReadMessage, *reply);
        case EventType::Close: return RaiseIfWellFormed(OnClose, ReadClose, *reply);
        case EventType::Error: return OnError.Raise({});
        default: return;
    }
}

void WebSocketJavascript::Unregister() {
    // The member is emptied before the callback goes, so a repeated call has nothing left to
    // unregister.
    if (const auto reference = std::exchange(_reference, std::nullopt))
        PluginCallbackBridge::UnregisterCallback(*reference);
}

}  // namespace Korvane::Core::WebSocket
