/*
 * Runs the TCP transport against a local echo server, and against a fake socket where the network
 * has to be unreachable. The tests follow a connection through refusal, success, overlapping
 * writes, the peer's close and disposal. Most failures arrive as error results inside a completed
 * task, so the messages are compared through one helper; reading before any connection is the
 * exception and throws.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "runtime/tcp/SocketException.h"
#include "runtime/tcp/TcpTransport.h"
#include "support/runtime/EchoServer.h"

namespace {

using namespace Korvane::Core::Net;
using Korvane::Core::ErrorHandling::Result;
using Testing::EchoServer;

ReadBuffer NewBuffer() {
    return std::make_shared<std::vector<std::uint8_t>>(1024);
}

template <class T>
std::string MessageOf(const Base::Task<T>& task) {
    // Waits for the task. An operation that succeeded has no error info, so value() then throws
    // and the test fails.
    return task.Result().ErrorInfo().value().Message();
}

// Collects until the wanted size is reached, since one read may return less than asked for. A
// count of zero means that the peer has closed and ends the loop early.
std::string ReadText(TcpTransport& transport, std::size_t size) {
    std::string text;
    const ReadBuffer buffer = NewBuffer();
    while (text.size() < size) {
        // Offset 24 plus 1000 bytes fills the 1024-byte buffer exactly, and a transport that
        // ignored the offset would return the wrong text.
        const int count = transport.Read(buffer, 24, 1000).Result().BytesRead();
        if (count == 0) break;
        text.append(buffer->begin() + 24, buffer->begin() + 24 + count);
    }
    return text;
}

TEST(TcpTransportTest, ConnectsAfterARefusalAndEchoesOverlappingWritesInOrder) {
    const EchoServer server;
    const int closedPort = EchoServer::ClosedPort();
    TcpTransport transport;
    EXPECT_EQ(
        MessageOf(transport.Connect("127.0.0.1", closedPort)),
        Base::Format("Error connecting to 127.0.0.1:{0}, error code : 10061, socket error code : ConnectionRefused",
                     closedPort));
    EXPECT_THROW(transport.Read(NewBuffer(), 0, 1), Base::InvalidOperationException);
    // The same transport is used again after the refusal, so a failed connect must leave it able
    // to connect.
    ASSERT_TRUE(transport.Connect("localhost", server.Port()).Result().IsSuccessful());

    std::string sent;
    std::vector<Base::Task<Result<>>> writes;
    for (int i = 0; i < 1000; ++i) {
        // Some are larger than the socket's buffer, so they go out in pieces.
        const std::string frame = std::to_string(i) + std::string(i % 250 == 0 ? 2'000'000 : 20, 'a' + i % 26);
        // The writes are not awaited, so many are pending at once, and their bytes must still
        // leave in call order. Frames 0, 250, 500 and 750 carry two million characters each.
        writes.push_back(transport.Write(frame));
        sent += frame;
    }
    // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both strings of over
    // eight million characters.
    EXPECT_TRUE(ReadText(transport, sent.size()) == sent);
    for (const auto& write : writes) EXPECT_TRUE(write.Result().IsSuccessful());
}

TEST(TcpTransportTest, SeesThePeersCloseAndStaysConnectedUntilDisposed) {
    const EchoServer server(3);
    TcpTransport transport;
    transport.Connect("127.0.0.1", server.Port()).Wait();
    transport.Write("abc");
    EXPECT_EQ(ReadText(transport, 3), "abc");
    const auto end = transport.Read(NewBuffer(), 0, 10);
    EXPECT_TRUE(end.Result().IsSuccessful());
    // The peer's close is a successful read of zero bytes, not an error, and Connected stays true
    // until the transport is disposed.
    EXPECT_EQ(end.Result().BytesRead(), 0);
    EXPECT_TRUE(transport.Connected());
}

TEST(TcpTransportTest, DisposingFailsAPendingReadAndAllThatFollows) {
    const EchoServer server;
    TcpTransport transport;
    transport.Connect("127.0.0.1", server.Port()).Wait();
    const auto pending = transport.Read(NewBuffer(), 0, 10);
    transport.Dispose();
    EXPECT_EQ(MessageOf(pending), "Error reading 10 bytes from the input stream.");
    EXPECT_FALSE(transport.Connected());
    // After disposal a call returns an error result, whereas a read on a transport that was never
    // connected throws.
    EXPECT_EQ(MessageOf(transport.Read(NewBuffer(), 0, 10)), "TcpTransport is disposed");
    EXPECT_EQ(MessageOf(transport.Write("abc")), "TcpTransport is disposed");
    EXPECT_EQ(MessageOf(transport.Connect("127.0.0.1", server.Port())), "TcpTransport is disposed");
}

TEST(TcpTransportTest, EveryBadConnectEndsWithAResult) {
    EXPECT_EQ(MessageOf(TcpTransport().Connect("", 1)), "Exception occured attempting to connect to :1");
    TcpTransport transport;
    // The port is above 65535, the highest that TCP has.
    EXPECT_EQ(MessageOf(transport.Connect("127.0.0.1", 70000)), "Error connecting to 127.0.0.1:70000");
    // The temporary transport is destroyed at the end of this statement, possibly with the connect
    // still under way; its task must complete all the same.
    const auto dropped = TcpTransport().Connect("127.0.0.1", EchoServer::ClosedPort());
    EXPECT_FALSE(dropped.Result().IsSuccessful());
}

struct UnreachableSocket : TcpWrapperBase {
    bool Connected() const override { return false; }
    // Throws directly instead of returning a faulted task, so the transport has to handle both
    // ways of failing.
    Base::Task<> BeginConnect(IPAddresses, int) override { throw SocketException::FromErrno(ENETUNREACH); }
    Base::Task<int> Read(ReadBuffer, int, int) override { return Base::CanceledTask<int>(); }
    Base::Task<> Write(std::vector<std::uint8_t>) override { return Base::CanceledTask(); }
    void Close() override {}
};

struct UnreachableFactory : TcpWrapperFactoryBase {
    std::shared_ptr<TcpWrapperBase> CreateNewTcpClient() override { return std::make_shared<UnreachableSocket>(); }
};

TEST(TcpTransportTest, TriesIPv6OnceWhereIPv4IsUnreachable) {
    TcpTransport transport(std::make_shared<UnreachableFactory>());
    // The fake socket reports nothing but ENETUNREACH, which appears as root code 10051. The 10047
    // in front therefore comes from the transport's own IPv6 attempt for an address that is IPv4
    // only.
    EXPECT_EQ(MessageOf(transport.Connect("127.0.0.1", 9)),
              "Error connecting to 127.0.0.1:9 with IP List : 127.0.0.1,, error code : 10047, "
              "socket error code : AddressFamilyNotSupported, root error code : 10051");
}

}  // namespace
