/*
 * Checks that two websocket classes turn what arrives from below into socket events. Handlers
 * append each event to one string, which the tests compare. Messages are raised directly on the
 * wrapper's client, or passed as JSON through the plugin callback bridge, so no server takes part.
 */
#include <gmock/gmock.h>

#include "core/plugins/PluginCallbackBridge.h"
#include "runtime/websocket/WebSocketClientWrapper.h"
#include "runtime/websocket/WebSocketJavascript.h"
#include "support/host/HostFixture.h"

namespace {

using namespace Korvane::Core::WebSocket;

struct WebSocketTest : testing::Test, Testing::HostFixture, Base::Owner {
    void Listen(WebSocketBase& socket) {
        const auto asText = [](const std::string& text) { return "text " + text; };
        const auto asBytes = [](const Bytes& bytes) { return "bytes " + std::string(bytes.begin(), bytes.end()); };
        Follow(socket.OnOpen, [this] { Heard += "open"; });
        Follow(socket.OnError, [this] { Heard += "error"; });
        Follow(socket.OnClose, [this](const auto& close) { Heard += std::to_string(close.Code) + close.Reason; });
        Follow(socket.OnMessage, [=, this](const auto& message) { Heard += message.Data.Match(asText, asBytes); });
    }

    std::string Heard;
};

TEST_F(WebSocketTest, TheWrapperPassesOnItsClientsMessages) {
    WebSocketClientWrapper socket;
    Listen(socket);
    // Sending before Connect does nothing and leaves the state Closed.
    socket.Send("ignored");
    EXPECT_EQ(socket.ReadyState(), ReadyState::Closed);
    socket.Connect("ws://host", {});
    EXPECT_EQ(socket.ReadyState(), ReadyState::Connecting);
    // Both messages carry a text and bytes, and the opcode alone decides which one is passed on.
    socket.Client()->OnMessage.Raise({WebSocketClientOpcode::Text, "a", {'b'}});
    socket.Client()->OnMessage.Raise({WebSocketClientOpcode::Binary, "a", {'b'}});
    EXPECT_EQ(Heard, "text abytes b");
}

TEST_F(WebSocketTest, ThePagesRepliesBecomeEventsUntilDisposal) {
    WebSocketJavascript socket;
    Listen(socket);
    socket.Connect("ws://host", {});
    // The id is copied now, so the last reply can still be addressed to this socket after
    // disposal.
    const auto reply = [&, id = socket.Reference().value()](const std::string& data) {
        auto& bridge = Korvane::Core::EngineUtil::PluginCallbackBridge::Instance();
        bridge.InvokeCallback(R"({"callbackId":")" + id + R"(","data":)" + data + "}");
        // Hands back what was heard and empties it, so each expectation sees the events of its own
        // reply only.
        return std::exchange(Heard, "");
    };
    EXPECT_EQ(reply(R"({"eventType":1})"), "open");
    EXPECT_EQ(reply(R"({"eventType":2,"type":"byte[]","data":"aGk="})"), "bytes hi");
    EXPECT_EQ(reply(R"({"eventType":2,"type":"other","data":"hi"})"), "");
    EXPECT_EQ(reply(R"({"eventType":3,"code":1001,"reason":"bye","wasClean":true})"), "1001bye");
    // A close code has 16 bits, so 70000 is over the limit of 65535 and the event is discarded.
    EXPECT_EQ(reply(R"({"eventType":3,"code":70000,"reason":"bye","wasClean":true})"), "");
    EXPECT_EQ(reply(R"({"eventType":7})"), "");
    socket.Dispose();
    EXPECT_EQ(reply(R"({"eventType":4})"), "");
}

}  // namespace
